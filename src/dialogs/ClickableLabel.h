#pragma once

#include <QLabel>

// A label that acts as a link or a picture button: clicked() on a left click
// released inside it, and on Return, Enter or Space when it has keyboard focus
// (so keyboard users can follow it too). Shows the hand cursor.
class ClickableLabel final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClickableLabel)

public:
    explicit ClickableLabel(QWidget *parent = nullptr);
    explicit ClickableLabel(const QString &text, QWidget *parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
