/*
 * Shows Qt's own save or open dialog and returns the chosen path with native separators, or an
 * empty string when the user cancels. Both public functions set the title, mode and object name,
 * then hand off to run, which applies the shared options and runs the dialog modally.
 */
#include "app/FileDialogs.h"

#include "export/FileNaming.h"

#include <QDir>
#include <QFileDialog>

namespace FileDialogs {

namespace {

QString run(QFileDialog &dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // A rejected dialog and an accepted one with no selection both count as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Only the first selected file is used; on Windows the separators become backslashes.
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

} // namespace

QString askSaveFileName(QWidget *parent, const QString &filter, const QString &proposedName,
                        const QString &startFolder)
{
    QFileDialog dialog(parent, QStringLiteral("Save As"), startFolder, QtDialogFilter(filter));
    // The object name lets code find this dialog among its parent's children while it runs.
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(proposedName);
    return run(dialog); // the dialog asks before replacing an existing file
}

QString askOpenFileName(QWidget *parent, const QString &filter, const QString &startFolder)
{
    QFileDialog dialog(parent, QStringLiteral("Open"), startFolder, QtDialogFilter(filter));
    dialog.setObjectName(QStringLiteral("OpenDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile stops the dialog from accepting a name that does not exist.
    dialog.setFileMode(QFileDialog::ExistingFile);
    return run(dialog);
}

} // namespace FileDialogs
