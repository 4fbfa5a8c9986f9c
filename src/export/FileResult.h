#pragma once

#include <QString>

// The outcome of a file command, for the window to show: nothing (done), a
// warning box (refused, e.g. an empty table) or an error box (failed). On
// success fileName is the file written or read and workingDir its folder with
// a trailing separator, which the caller stores as WorkingDir and saves.
struct FileResult final
{
    enum class Status { Done, Refused, Failed };

    Status status = Status::Done;
    QString message;
    QString fileName;
    QString workingDir;

    bool ok() const { return status == Status::Done; }

    static FileResult done(const QString &fileName);
    static FileResult refused(const QString &message) { return {Status::Refused, message, {}, {}}; }
    static FileResult failed(const QString &message) { return {Status::Failed, message, {}, {}}; }
};
