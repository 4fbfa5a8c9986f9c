#pragma once

#include <QString>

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

    TMainForm &m_form;
};
