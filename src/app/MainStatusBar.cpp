/*
 * Builds the status bar from three fixed-width text labels followed by a progress bar that starts
 * hidden. It offers access to the labels by index 0 to 2 and exposes the bar for callers to drive.
 */
#include "app/MainStatusBar.h"

#include <QLabel>
#include <QProgressBar>

MainStatusBar::MainStatusBar(QWidget *parent)
    : QStatusBar(parent)
{
    setObjectName(QStringLiteral("MainStatusBar"));
    setSizeGripEnabled(true);
    // Widths are listed by panel index: panels 0 and 1 are 150 px and panel 2 is 200 px.
    const int widths[3] = {150, 150, 200};
    for (int i = 0; i < 3; ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        m_panels[i]->setFixedWidth(widths[i]);
        m_panels[i]->setContentsMargins(4, 0, 4, 0);
        addWidget(m_panels[i]);
    }
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setTextVisible(false);
    m_progress->setMaximumHeight(14);
    // Only the minimum is fixed here. SearchCommands sets the maximum and value on each progress
    // report.
    m_progress->setMinimum(0);
    m_progress->setVisible(false);
    // Stretch 1 lets the bar take all the width the fixed panels leave.
    addWidget(m_progress, 1);
}

QString MainStatusBar::panelText(int panel) const
{
    // An index outside 0 to 2 gives an empty string, and setPanelText ignores it.
    return panel >= 0 && panel < 3 ? m_panels[panel]->text() : QString();
}

void MainStatusBar::setPanelText(int panel, const QString &text)
{
    if (panel >= 0 && panel < 3)
        m_panels[panel]->setText(text);
}

void MainStatusBar::clearPanels()
{
    for (QLabel *panel : m_panels)
        panel->clear();
}
