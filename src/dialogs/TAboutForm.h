#pragma once

#include <QDialog>

class ClickableLabel;
class QLabel;
class QPushButton;

// The About dialog: a window without title bar, 471 by 587 pixels inside,
// centred over the main window each time it is shown. It shows the product
// picture, the title, the running version (run state SOFTVERSION), the
// makers' credits with their links and the credit for the icons. The picture
// and "Resources" open the maker's resources page; every link opens in the
// browser through ShowWebpage. Created once at start-up and reused; Close or
// Esc hides it.
class TAboutForm final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TAboutForm)

public:
    static constexpr int FormWidth = 471;
    static constexpr int FormHeight = 587;
    static inline const QString TitleText = QStringLiteral("Software Title: The Quilvane");
    static inline const QString VersionPrefix = QStringLiteral("Version: ");
    static inline const QString ResourcesText = QStringLiteral("Resources");
    static inline const QString CloseText = QStringLiteral("Close");
    static inline const QString QtAddress = QStringLiteral("https://www.qt.io/");

    // parent is the main window, which the dialog centres over.
    explicit TAboutForm(QWidget *parent = nullptr);
    ~TAboutForm() override;

    // The maker's home page (http:// and the maker host, as the run state's
    // addresses use it).
    static QString makerHomeAddress();

    void FormShow();
    void Image1Click();
    void ResourcesBtnClick();
    void CloseBtnClick();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fillCredits();

    ClickableLabel *m_image = nullptr;
    QLabel *m_versionLabel = nullptr;
    QLabel *m_creditsLabel = nullptr;
    QLabel *m_iconsLabel = nullptr;
};
