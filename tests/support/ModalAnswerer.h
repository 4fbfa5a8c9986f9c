#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

// Answers the next modal dialog that a test expects. Every 20 ms it looks at
// QApplication::activeModalWidget(); the first one that inherits the expected
// class is answered: a message box by clicking the given button, any other
// dialog by closing it with that button's value as its result. Its text (a
// message box's text, else the window title) is kept for the test to check.
// After timeLimitMs without such a dialog it gives up (answered() stays false).
class ModalAnswerer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModalAnswerer)

public:
    explicit ModalAnswerer(QMessageBox::StandardButton button = QMessageBox::Ok, int timeLimitMs = 5000,
                           const char *expectedClass = "QMessageBox", QObject *parent = nullptr);

    bool answered() const { return m_answered; }
    QString text() const { return m_text; }
    QString title() const { return m_title; }
    QMessageBox::Icon icon() const { return m_icon; }
    int answerCount() const { return m_count; }

    // Keep answering every later dialog of that class too (until the time limit).
    void setRepeat(bool repeat) { m_repeat = repeat; }

    // Processes events until a dialog was answered or the time limit passed.
    bool wait();

private:
    void poll();

    QMessageBox::StandardButton m_button;
    QByteArray m_expectedClass;
    QTimer m_timer;
    qint64 m_deadline = 0;
    bool m_answered = false;
    bool m_repeat = false;
    int m_count = 0;
    QString m_text;
    QString m_title;
    QMessageBox::Icon m_icon = QMessageBox::NoIcon;
};
