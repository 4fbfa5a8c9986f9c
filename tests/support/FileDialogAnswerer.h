#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

// Answers the next modal QFileDialog: types fileName into its name box and
// presses Return (or cancels when fileName is empty). Keeps the dialog's
// start folder and selected name filter for the test to check.
class FileDialogAnswerer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileDialogAnswerer)

public:
    explicit FileDialogAnswerer(QString fileName, int timeLimitMs = 5000, QObject *parent = nullptr);

    bool answered() const { return m_answered; }
    QString startFolder() const { return m_startFolder; }
    QString proposedName() const { return m_proposedName; }
    QStringList nameFilters() const { return m_nameFilters; }

private:
    void poll();

    QString m_fileName;
    QTimer m_timer;
    qint64 m_deadline = 0;
    bool m_answered = false;
    QString m_startFolder;
    QString m_proposedName;
    QStringList m_nameFilters;
};
