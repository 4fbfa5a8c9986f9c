#pragma once

#include "export/FileCommands.h"

#include <QString>

#include <functional>

struct FileResult;
class TMainForm;

// The Save and Open menus' file commands and the two export buttons, as the
// window runs them: refuse an empty table, ask for a file name, call the core
// writer or reader, show its message, and keep the working folder.
class FileMenuCommands final
{
public:
    explicit FileMenuCommands(TMainForm &form) : m_form(form) {}

    void SaveValues(const QString &filetype); // "qvp", "csv" or "txt"
    void LoadProjectFile();
    void AppendProjectFile();
    void SaveASINs();
    void ReportBtnClick();

private:
    // Shows a refusal or failure; on success stores and saves the working folder.
    void finish(const FileResult &result);
    QString affiliateId() const;
    // The save commands' common road: refuse an empty table, ask for the name,
    // write, finish.
    void saveWithDialog(const FileCommands::SaveDialog &dialog,
                        const std::function<FileResult(const QString &)> &write);

    TMainForm &m_form;
};
