/*
 * Sends address and folder opening either to an opener installed by tests or to QDesktopServices.
 * It also builds modal message boxes with fixed object names, each parented by MessageBoxParent.
 */
#include "dialogs/DesktopServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace {

std::function<void(const QString &, bool)> &testOpener()
{
    // A single opener is shared by ShowWebpage and ShowFileExplorer; it stays empty unless a test
    // sets one.
    static std::function<void(const QString &, bool)> opener;
    return opener;
}

const QString BoxTitle = QStringLiteral("Quilvane");

} // namespace

void SetDesktopOpenerForTests(std::function<void(const QString &address, bool isFolder)> opener)
{
    testOpener() = std::move(opener);
}

QWidget *MessageBoxParent()
{
    // The order of preference is an open modal dialog, then the active window, then a visible
    // top-level widget named MainForm. A nullptr result leaves the box without a parent.
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->objectName() == QLatin1String("MainForm"))
            return top;
    return nullptr;
}

void ShowWebpage(const QString &URL)
{
    if (testOpener()) {
        testOpener()(URL, false);
        return;
    }
    // The result of openUrl is discarded, so a failure to open goes unreported.
    QDesktopServices::openUrl(QUrl(URL));
}

void ShowFileExplorer(const QString &dir)
{
    if (testOpener()) {
        testOpener()(dir, true);
        return;
    }
    // fromLocalFile turns the path into a file URL, so the desktop handler opens the folder.
    QDesktopServices::openUrl(QUrl::fromLocalFile(dir));
}

void ShowWarningMessage(const QString &msg)
{
    QMessageBox box(QMessageBox::Warning, BoxTitle, msg, QMessageBox::Ok, MessageBoxParent());
    // The object names let tests find each kind of box among the top-level widgets.
    box.setObjectName(QStringLiteral("WarningMessage"));
    box.exec();
}

void ShowErrorMessage(const QString &msg)
{
    QMessageBox box(QMessageBox::Critical, BoxTitle, msg, QMessageBox::Ok, MessageBoxParent());
    box.setObjectName(QStringLiteral("ErrorMessage"));
    box.exec();
}

bool AskYesNo(const QString &question)
{
    QMessageBox box(QMessageBox::Question, BoxTitle, question, QMessageBox::Yes | QMessageBox::No,
                    MessageBoxParent());
    box.setObjectName(QStringLiteral("Question"));
    // No is the default button, so pressing Return without choosing answers false.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
