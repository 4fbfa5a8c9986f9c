#pragma once

#include <QStatusBar>

class QLabel;
class QProgressBar;

// The status bar: panel 0 (150 px) item count, panel 1 (150 px) search total
// or rank progress, panel 2 (200 px) page progress, panel 3 the progress bar,
// hidden except while a search or a rank run is in progress.
class MainStatusBar final : public QStatusBar
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainStatusBar)

public:
    explicit MainStatusBar(QWidget *parent = nullptr);

    QString panelText(int panel) const;
    void setPanelText(int panel, const QString &text);
    void clearPanels();
    QProgressBar *progressBar() const { return m_progress; }

private:
    QLabel *m_panels[3] = {};
    QProgressBar *m_progress = nullptr;
};
