#pragma once

#include <QString>

class QWidget;

// The save and open dialogs of the file commands. They are Qt's own dialogs
// (the same on every desktop, and drivable in tests), start in a given folder
// and take filters in the "Description|pattern|..." form. An empty result
// means the user cancelled.
namespace FileDialogs {

QString askSaveFileName(QWidget *parent, const QString &filter, const QString &proposedName,
                        const QString &startFolder);
QString askOpenFileName(QWidget *parent, const QString &filter, const QString &startFolder);

} // namespace FileDialogs
