#pragma once

#include <QFrame>

class QAction;
class QHBoxLayout;
class QMenu;
class QToolButton;

// A one-tab ribbon: groups of large buttons with the group's caption below
// them, and a picture at the right edge. Buttons run shared QActions, so the
// ribbon, menus and shortcuts always agree on what is enabled.
class RibbonBar final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RibbonBar)

public:
    explicit RibbonBar(QWidget *parent = nullptr);

    // Starts a new group with this caption; later buttons go into it.
    void addGroup(const QString &caption);
    QToolButton *addButton(QAction *action);
    // A large button that only opens a menu.
    QToolButton *addMenuButton(const QString &caption, const QIcon &icon, QMenu *menu, const QString &objectName);
    void setTrailingWidget(QWidget *widget);

private:
    QToolButton *makeButton();

    QHBoxLayout *m_groups = nullptr;
    QHBoxLayout *m_currentButtons = nullptr;
};
