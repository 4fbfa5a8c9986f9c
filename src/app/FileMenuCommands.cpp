/*
 * Runs each file command against the main form's data grid through FileCommands. Each call returns
 * a FileResult that finish turns into a warning box, an error box, or a new working folder. The
 * three save commands share saveWithDialog and pass a lambda that writes once a name has been
 * chosen. The two open commands ask for a project file directly. runState().WorkingDir is both
 * each dialog's start folder and what a successful result replaces.
 */
#include "app/FileMenuCommands.h"

#include "app/FileDialogs.h"
#include "app/SearchPanel.h"
#include "app/TMainForm.h"
#include "common/RunState.h"
#include "common/TextRoutines.h"
#include "dialogs/DesktopServices.h"
#include "export/FileCommands.h"
#include "export/FileResult.h"
#include "filters/widgets/QuickFilterPopups.h"
#include "table/widgets/ResultsGridView.h"

#include <QCheckBox>
#include <QLineEdit>

void FileMenuCommands::finish(const FileResult &result)
{
    // Only Done changes the working folder. A refusal or failure leaves it as it was, so the next
    // dialog opens where the last successful one ended.
    switch (result.status) {
    case FileResult::Status::Refused:
        ShowWarningMessage(result.message);
        return;
    case FileResult::Status::Failed:
        ShowErrorMessage(result.message);
        return;
    case FileResult::Status::Done:
        // The run state must hold the new folder before SaveWorkingDir runs, because that call
        // takes no folder argument.
        runState().WorkingDir = result.workingDir;
        m_form.SaveWorkingDir();
        return;
    }
}

QString FileMenuCommands::affiliateId() const
{
    const SearchPanel *panel = m_form.searchPanel();
    // The ID is trimmed of control characters, but the writers receive it only while the checkbox
    // is ticked; otherwise they get an empty string.
    const QString id = TrimControls(panel->AmazonIDEdit->text());
    return panel->useID->isChecked() ? id : QString();
}

void FileMenuCommands::saveWithDialog(const FileCommands::SaveDialog &dialog,
                                      const std::function<FileResult(const QString &)> &write)
{
    // The check comes before the dialog, so the user is never asked for a name for a save that
    // would be refused.
    const FileResult check = FileCommands::checkCanSave(m_form.dataGrid());
    if (!check.ok()) {
        finish(check);
        return;
    }
    const QString chosen =
        FileDialogs::askSaveFileName(&m_form, dialog.filter, dialog.proposedName, runState().WorkingDir);
    // A cancel shows nothing and leaves the working folder unchanged.
    if (chosen.isEmpty())
        return;
    finish(write(chosen));
}

void FileMenuCommands::SaveValues(const QString &filetype)
{
    // The lambda captures by reference. That holds because saveWithDialog calls it before
    // returning.
    saveWithDialog(FileCommands::saveDialog(filetype), [&](const QString &chosen) {
        return FileCommands::SaveValues(m_form.dataGrid(), filetype, chosen, affiliateId());
    });
}

void FileMenuCommands::SaveASINs()
{
    saveWithDialog(FileCommands::asinsDialog(),
                   [&](const QString &chosen) { return FileCommands::SaveASINs(m_form.dataGrid(), chosen); });
}

void FileMenuCommands::ReportBtnClick()
{
    saveWithDialog(FileCommands::reportDialog(), [&](const QString &chosen) {
        return FileCommands::SaveReport(m_form.dataGrid(), chosen, affiliateId());
    });
}

void FileMenuCommands::LoadProjectFile()
{
    // Answering yes abandons the load so the user can save first. A no, or a grid that needs no
    // question, goes on to the open dialog.
    if (FileCommands::mustAskBeforeLoading(m_form.dataGrid()) && AskYesNo(FileCommands::loadQuestion()))
        return; // the user saves first
    const QString chosen =
        FileDialogs::askOpenFileName(&m_form, FileCommands::projectFilter(), runState().WorkingDir);
    if (chosen.isEmpty())
        return;
    const FileResult result = FileCommands::Load(chosen, m_form.dataGrid());
    if (result.ok()) {
        // The loaded table brings its own rows; the old table's filters go with it.
        m_form.quickFilters()->ClearAllFilters();
        m_form.DataGrid()->applyColumnWidths();
    }
    finish(result);
}

void FileMenuCommands::AppendProjectFile()
{
    const QString chosen =
        FileDialogs::askOpenFileName(&m_form, FileCommands::projectFilter(), runState().WorkingDir);
    if (chosen.isEmpty())
        return;
    // Unlike Load, a successful append keeps the current quick filters and column widths.
    finish(FileCommands::Append(chosen, m_form.dataGrid(), m_form.tempGrid()));
}
