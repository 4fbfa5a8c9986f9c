#pragma once

#include <QString>

#include <functional>

class QWidget;

// The small shared routines every window uses to talk to the user and the
// desktop: warning boxes, the Yes/No question, and opening addresses and
// folders with the system's default handler (nothing is reported when that
// fails).

void ShowWebpage(const QString &URL);
void ShowFileExplorer(const QString &dir);
void ShowWarningMessage(const QString &msg);
void ShowErrorMessage(const QString &msg);
// true for Yes.
bool AskYesNo(const QString &question);

// Tests replace what ShowWebpage and ShowFileExplorer do (nothing is opened);
// pass an empty function to go back to the desktop.
void SetDesktopOpenerForTests(std::function<void(const QString &address, bool isFolder)> opener);

// The window message boxes belong to (the active window, else the main window).
QWidget *MessageBoxParent();
