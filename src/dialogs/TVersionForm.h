#pragma once

#include <QDialog>

#include <functional>

class ClickableLabel;
class QLabel;
class QPushButton;

// The new-version dialog: a small tool window centred on the main window that
// shows the running and the announced version (run state SOFTVERSION and
// SOFTCHECKEDVERSION, read each time it is shown) and a link to the updates
// page. Created once at start-up and reused.
//
// Following the link opens the updates address for the running version and
// ends the program at once, without the main window's close handling: no save
// prompt, no settings written. Close just hides the dialog.
class TVersionForm final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TVersionForm)

public:
    static inline const QString Caption = QStringLiteral("Software Version Check");
    static inline const QString TitleText = QStringLiteral("New Software Version Available");
    static inline const QString InfoText = QStringLiteral(
        "There is a new version update available for download. Click the link below to learn how to download "
        "and install the latest version.");
    static inline const QString InstalledPrefix = QStringLiteral("Installed Version: ");
    static inline const QString AvailablePrefix = QStringLiteral("Available Version: ");
    static inline const QString LinkText =
        QStringLiteral("Click Here to Close Software and go to the  Download Page");
    static inline const QString CloseText = QStringLiteral("Close");

    // parent is the main window, which the dialog centres on.
    explicit TVersionForm(QWidget *parent = nullptr);
    ~TVersionForm() override;

    // The updates page for the running version:
    // DownloadURL + "?s=quilvane&ver=" + SOFTVERSION.
    static QString updatesAddress();

    // What ending the program does. The default leaves the application's
    // event loop without closing any window; tests put a recorder here.
    void setEndProgram(std::function<void()> endProgram);

    void FormShow();
    void VersionsLabelClick();
    void CancelBtnClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_installedLabel = nullptr;
    QLabel *m_availableLabel = nullptr;
    ClickableLabel *m_versionsLabel = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    std::function<void()> m_endProgram;
};
