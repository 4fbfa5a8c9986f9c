/*
 * Polls every 20 ms, until a time limit, for an active modal file dialog. On the first one it
 * records the dialog's folder, name filters and proposed name. It then types the given name and
 * presses Return, or rejects the dialog when the name is empty or no name box is found.
 */
#include "support/FileDialogAnswerer.h"

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

FileDialogAnswerer::FileDialogAnswerer(QString fileName, int timeLimitMs, QObject *parent)
    : QObject(parent)
    , m_fileName(std::move(fileName))
{
    m_deadline = QDateTime::currentMSecsSinceEpoch() + timeLimitMs;
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &FileDialogAnswerer::poll);
    m_timer.start();
}

void FileDialogAnswerer::poll()
{
    if (QDateTime::currentMSecsSinceEpoch() > m_deadline) {
        m_timer.stop();
        return;
    }
    auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    if (!dialog)
        return;
    // Stopping first means each answerer handles only one dialog, even if another appears later.
    m_timer.stop();
    m_answered = true;
    m_startFolder = dialog->directory().absolutePath();
    m_nameFilters = dialog->nameFilters();
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    m_proposedName = edit ? edit->text() : QString();
    if (m_fileName.isEmpty() || !edit) {
        dialog->reject();
        return;
    }
    edit->setText(m_fileName);
    QTest::keyClick(edit, Qt::Key_Return);
}
