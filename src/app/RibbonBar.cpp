/*
 * Lays out the ribbon as one horizontal row. Each addGroup inserts a captioned group and a
 * separator just before a trailing stretch, and remembers that group's button row, so addButton
 * and addMenuButton append to the latest group. setTrailingWidget goes after the stretch, at the
 * right edge. A group must exist before any button is added, since makeButton writes into
 * m_currentButtons.
 */
#include "app/RibbonBar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

RibbonBar::RibbonBar(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("MainRibbon"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette p = palette();
    // lighter(112) brightens the window colour by 12%. The auto-filled background is what makes
    // the frame paint it.
    p.setColor(QPalette::Window, p.color(QPalette::Window).lighter(112));
    setPalette(p);
    m_groups = new QHBoxLayout(this);
    m_groups->setContentsMargins(4, 2, 4, 2);
    m_groups->setSpacing(2);
    // This stretch starts as the only item, and addGroup relies on it staying the last one.
    m_groups->addStretch(1);
}

void RibbonBar::addGroup(const QString &caption)
{
    auto *group = new QFrame(this);
    group->setObjectName(QStringLiteral("RibbonGroup_") + caption);
    group->setFrameShape(QFrame::NoFrame);
    auto *column = new QVBoxLayout(group);
    column->setContentsMargins(4, 0, 4, 0);
    column->setSpacing(0);
    m_currentButtons = new QHBoxLayout;
    m_currentButtons->setSpacing(1);
    column->addLayout(m_currentButtons);
    auto *label = new QLabel(caption, group);
    label->setAlignment(Qt::AlignCenter);
    QPalette lp = label->palette();
    lp.setColor(QPalette::WindowText, lp.color(QPalette::WindowText).darker(135));
    label->setPalette(lp);
    column->addWidget(label);

    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    // Groups go before the stretch that pushes the picture to the right.
    const int at = m_groups->count() - 1;
    m_groups->insertWidget(at, group);
    m_groups->insertWidget(at + 1, separator);
}

QToolButton *RibbonBar::makeButton()
{
    auto *button = new QToolButton(this);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(32, 32));
    button->setAutoRaise(true);
    button->setMinimumWidth(54);
    m_currentButtons->addWidget(button);
    return button;
}

QToolButton *RibbonBar::addButton(QAction *action)
{
    QToolButton *button = makeButton();
    // The button takes its text, icon and enabled state from the action. It copies the action's
    // object name so it can be found under the same name.
    button->setDefaultAction(action);
    button->setObjectName(action->objectName());
    return button;
}

QToolButton *RibbonBar::addMenuButton(const QString &caption, const QIcon &icon, QMenu *menu,
                                      const QString &objectName)
{
    QToolButton *button = makeButton();
    button->setText(caption);
    button->setIcon(icon);
    button->setMenu(menu);
    // InstantPopup opens the menu on any click, since this button has no action of its own.
    button->setPopupMode(QToolButton::InstantPopup);
    button->setObjectName(objectName);
    return button;
}

void RibbonBar::setTrailingWidget(QWidget *widget)
{
    // Added after the stretch, the widget sits at the far right, centred vertically.
    m_groups->addWidget(widget, 0, Qt::AlignRight | Qt::AlignVCenter);
}
