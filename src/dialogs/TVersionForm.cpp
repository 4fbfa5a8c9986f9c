/*
 * Builds and runs the new-version dialog: a fixed-size tool window with a highlighted title band,
 * the explanation, the installed and available version lines, a link-styled clickable label and a
 * default Close button. Each show refills the two version lines from the run state and centres the
 * window before the base show runs. Clicking the link opens the updates address in the browser,
 * hides the dialog and then calls m_endProgram. That action defaults to leaving the event loop and
 * can be replaced through setEndProgram.
 */
#include "dialogs/TVersionForm.h"

#include "common/RunState.h"
#include "dialogs/ClickableLabel.h"
#include "dialogs/DesktopServices.h"
#include "dialogs/DialogCentring.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int FormWidth = 440;
constexpr int FormHeight = 224;

// Default action for m_endProgram; setEndProgram falls back to it when given an empty function.
void endApplication()
{
    // exit() leaves the event loop without sending close events; quit() would
    // close the windows first and so run the main window's save prompt.
    QCoreApplication::exit(0);
}

// Names the label so findChild can reach it; the parent takes ownership.
QLabel *makeLabel(const QString &objectName, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    return label;
}

} // namespace

TVersionForm::TVersionForm(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_endProgram(endApplication)
{
    setObjectName(QStringLiteral("VersionForm"));
    setWindowTitle(Caption);
    setFixedSize(FormWidth, FormHeight);

    auto *titlePanel = new QFrame(this);
    titlePanel->setObjectName(QStringLiteral("TitlePanel"));
    titlePanel->setFrameShape(QFrame::StyledPanel);
    titlePanel->setAutoFillBackground(true);
    QPalette titlePalette = titlePanel->palette();
    // The band takes the highlight colours of the current palette, so it follows the platform
    // theme instead of fixed colours.
    titlePalette.setColor(QPalette::Window, titlePalette.color(QPalette::Highlight));
    titlePalette.setColor(QPalette::WindowText, titlePalette.color(QPalette::HighlightedText));
    titlePanel->setPalette(titlePalette);
    auto *titleLabel = makeLabel(QStringLiteral("TitleLabel"), TitleText, titlePanel);
    QFont titleFont = titleLabel->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    titleLabel->setFont(titleFont);
    auto *titleLayout = new QHBoxLayout(titlePanel);
    titleLayout->setContentsMargins(12, 8, 12, 8);
    titleLayout->addWidget(titleLabel);

    auto *infoLabel = makeLabel(QStringLiteral("InfoLabel"), InfoText, this);
    infoLabel->setWordWrap(true);
    m_installedLabel = makeLabel(QStringLiteral("InstalledLabel"), InstalledPrefix, this);
    m_availableLabel = makeLabel(QStringLiteral("AvailableLabel"), AvailablePrefix, this);

    // A clickable label instead of a push button, styled with the palette's link colour so it
    // looks like a hyperlink.
    m_versionsLabel = new ClickableLabel(LinkText, this);
    m_versionsLabel->setObjectName(QStringLiteral("VersionsLabel"));
    m_versionsLabel->setStyleSheet(
        QStringLiteral("QLabel { color: palette(link); font-weight: bold; text-decoration: underline; }"));
    m_versionsLabel->setAlignment(Qt::AlignCenter);
    connect(m_versionsLabel, &ClickableLabel::clicked, this, &TVersionForm::VersionsLabelClick);

    m_cancelBtn = new QPushButton(CloseText, this);
    m_cancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // Default button: Enter closes the dialog.
    m_cancelBtn->setDefault(true);
    connect(m_cancelBtn, &QPushButton::clicked, this, &TVersionForm::CancelBtnClick);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(14, 4, 14, 0);
    body->setSpacing(6);
    body->addWidget(infoLabel);
    body->addSpacing(4);
    body->addWidget(m_installedLabel);
    body->addWidget(m_availableLabel);
    body->addSpacing(4);
    body->addWidget(m_versionsLabel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 10);
    layout->addWidget(titlePanel);
    layout->addLayout(body);
    layout->addStretch();
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(14, 0, 14, 0);
    buttonRow->addStretch();
    buttonRow->addWidget(m_cancelBtn);
    layout->addLayout(buttonRow);
}

TVersionForm::~TVersionForm() = default;

QString TVersionForm::updatesAddress()
{
    return runState().DownloadURL + QStringLiteral("?s=quilvane&ver=") + runState().SOFTVERSION;
}

void TVersionForm::setEndProgram(std::function<void()> endProgram)
{
    // Keeps m_endProgram always callable, so VersionsLabelClick never invokes an empty function.
    m_endProgram = endProgram ? std::move(endProgram) : std::function<void()>(endApplication);
}

void TVersionForm::FormShow()
{
    m_installedLabel->setText(InstalledPrefix + runState().SOFTVERSION);
    m_availableLabel->setText(AvailablePrefix + runState().SOFTCHECKEDVERSION);
    CentreOverOwner(this);
}

void TVersionForm::showEvent(QShowEvent *event)
{
    // Runs before the base handler so the version lines and the position are set before the window
    // appears.
    FormShow();
    QDialog::showEvent(event);
}

void TVersionForm::VersionsLabelClick()
{
    ShowWebpage(updatesAddress());
    // The page is handed to the browser and the dialog hidden before the program ends, since the
    // default ending leaves the event loop without closing any window.
    hide();
    m_endProgram();
}

void TVersionForm::CancelBtnClick()
{
    // reject() hides the dialog; the program keeps running.
    reject();
}
