#pragma once

#include "export/FileResult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Whole-file writes and reads for the file commands. A write goes through
// QSaveFile and only replaces the target when every byte reached the disk, so
// a failed save leaves an existing file as it was. A read refuses files too
// large to be one of ours instead of allocating for them.
class SafeFile final
{
public:
    static constexpr qint64 MaxReadSize = qint64(1) << 30;

    static FileResult write(const QString &fileName, QByteArrayView bytes);
    static FileResult read(const QString &fileName, QByteArray &bytes);
};
