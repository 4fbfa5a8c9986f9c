/*
 * Polls every 20 ms, until a time limit, for an active modal widget of the expected class. It
 * records the widget's title and text, plus the icon for a message box, and closes it with the
 * chosen button's value. wait runs the event loop until an answer arrives or shortly past the
 * deadline.
 */
#include "support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QTest>

ModalAnswerer::ModalAnswerer(QMessageBox::StandardButton button, int timeLimitMs, const char *expectedClass,
                             QObject *parent)
    : QObject(parent), m_button(button), m_expectedClass(expectedClass)
{
    m_deadline = QDateTime::currentMSecsSinceEpoch() + timeLimitMs;
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    m_timer.start();
}

bool ModalAnswerer::wait()
{
    // This is clamped at zero once the deadline has passed. The extra 50 ms still leaves time for
    // a last poll.
    const int left = int(qMax<qint64>(0, m_deadline - QDateTime::currentMSecsSinceEpoch()));
    return QTest::qWaitFor([this] { return m_answered; }, left + 50);
}

void ModalAnswerer::poll()
{
    if (QDateTime::currentMSecsSinceEpoch() > m_deadline) {
        m_timer.stop();
        return;
    }
    QWidget *modal = QApplication::activeModalWidget();
    // Modals of other classes are left open and polling continues.
    if (!modal || !modal->inherits(m_expectedClass.constData()))
        return;
    m_title = modal->windowTitle();
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        m_text = box->text();
        m_icon = box->icon();
        // A box that lacks this button is closed with the button's value as its result.
        if (QAbstractButton *button = box->button(m_button))
            button->click();
        else
            box->done(m_button);
    } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
        m_text = m_title;
        dialog->done(m_button);
    } else {
        m_text = m_title;
        modal->close();
    }
    m_answered = true;
    ++m_count;
    if (!m_repeat)
        m_timer.stop();
}
