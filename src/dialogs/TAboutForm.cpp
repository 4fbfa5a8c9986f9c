/*
 * Builds the frameless About dialog: a clickable picture, title and version lines, two panels of
 * links, and Resources and Close buttons. Texts that depend on the run state and the maker host
 * are filled by FormShow. The constructor calls FormShow, and showEvent repeats it before each
 * showing, followed by centring over the owner. Every link, whether in a panel, behind the picture
 * or on the Resources button, opens through ShowWebpage instead of the label's own link handling.
 */
#include "dialogs/TAboutForm.h"

#include "common/RunState.h"
#include "common/WebHosts.h"
#include "dialogs/AboutPicture.h"
#include "dialogs/ClickableLabel.h"
#include "dialogs/DesktopServices.h"
#include "dialogs/DialogCentring.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int Margin = 12;
constexpr int PictureHeight = 240;

QString link(const QString &address, const QString &text)
{
    // Both the address and the visible text are HTML-escaped, so a quote or "<" in either cannot
    // break the anchor markup.
    return QStringLiteral("<a href=\"") + address.toHtmlEscaped() + QStringLiteral("\">") + text.toHtmlEscaped() +
           QStringLiteral("</a>");
}

// A sunken panel holding one rich-text label whose links open in the browser.
QLabel *addPanel(QVBoxLayout *layout, const QString &objectName, const QString &heading, QWidget *parent)
{
    // Each widget is created with a parent, so Qt's object tree deletes it. The body's object name
    // is objectName plus "Text".
    auto *panel = new QFrame(parent);
    panel->setObjectName(objectName);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(10, 8, 10, 8);
    auto *headingLabel = new QLabel(heading, panel);
    QFont bold = headingLabel->font();
    bold.setBold(true);
    headingLabel->setFont(bold);
    auto *body = new QLabel(panel);
    body->setObjectName(objectName + QStringLiteral("Text"));
    body->setWordWrap(true);
    body->setTextFormat(Qt::RichText);
    body->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // With external opening off, a click arrives only as linkActivated, which goes through
    // ShowWebpage and its test opener.
    body->setOpenExternalLinks(false);
    QObject::connect(body, &QLabel::linkActivated, body, [](const QString &address) { ShowWebpage(address); });
    panelLayout->addWidget(headingLabel);
    panelLayout->addWidget(body);
    layout->addWidget(panel);
    return body;
}

} // namespace

// The frameless hint removes the title bar; paintEvent draws the edge that replaces it.
TAboutForm::TAboutForm(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("About Quilvane"));
    setFixedSize(FormWidth, FormHeight);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->setSpacing(8);

    m_image = new ClickableLabel(this);
    m_image->setObjectName(QStringLiteral("Image1"));
    // The picture is as wide as the inside of the form: FormWidth less both margins.
    m_image->setPixmap(AboutPicture(QSize(FormWidth - 2 * Margin, PictureHeight)));
    m_image->setToolTip(QStringLiteral("Quilvane resources"));
    connect(m_image, &ClickableLabel::clicked, this, &TAboutForm::Image1Click);
    layout->addWidget(m_image);

    auto *titleLabel = new QLabel(TitleText, this);
    titleLabel->setObjectName(QStringLiteral("TitleLabel"));
    QFont titleFont = titleLabel->font();
    titleFont.setBold(true);
    titleLabel->setFont(titleFont);
    layout->addWidget(titleLabel);

    m_versionLabel = new QLabel(VersionPrefix, this);
    m_versionLabel->setObjectName(QStringLiteral("VersionLabel"));
    layout->addWidget(m_versionLabel);

    m_creditsLabel = addPanel(layout, QStringLiteral("CreditsPanel"), QStringLiteral("Credits"), this);
    m_iconsLabel = addPanel(layout, QStringLiteral("IconsPanel"), QStringLiteral("Icons and artwork"), this);
    layout->addStretch();

    auto *resourcesBtn = new QPushButton(ResourcesText, this);
    resourcesBtn->setObjectName(QStringLiteral("ResourcesBtn"));
    connect(resourcesBtn, &QPushButton::clicked, this, &TAboutForm::ResourcesBtnClick);
    auto *closeBtn = new QPushButton(CloseText, this);
    closeBtn->setObjectName(QStringLiteral("CloseBtn"));
    closeBtn->setDefault(true);
    connect(closeBtn, &QPushButton::clicked, this, &TAboutForm::CloseBtnClick);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(resourcesBtn);
    buttons->addWidget(closeBtn);
    layout->addLayout(buttons);
    // Called here so the texts and position are set before the first showing; showEvent calls it
    // again each time.
    FormShow();
}

TAboutForm::~TAboutForm() = default;

QString TAboutForm::makerHomeAddress()
{
    // Built from the current maker host on every call, so an override given with --maker-host
    // appears in the links.
    return QStringLiteral("http://") + WebHosts::instance().makerHost() + QLatin1Char('/');
}

void TAboutForm::fillCredits()
{
    // Read at each showing: the maker host may have been moved on the command line.
    const RunState &state = runState();
    m_creditsLabel->setText(QStringLiteral("Quilvane is made by The Quilvane team.<br>") +
                            QStringLiteral("Website: ") + link(makerHomeAddress(), WebHosts::instance().makerHost()) +
                            QStringLiteral("<br>Help videos: ") + link(state.HelpURL, QStringLiteral("Help")) +
                            QStringLiteral(" \u00b7 Members: ") + link(state.LoginURL, QStringLiteral("Login")) +
                            QStringLiteral(" \u00b7 ") + link(state.ResourcesURL, QStringLiteral("Resources")));
    m_iconsLabel->setText(QStringLiteral("The icons, the logo and this picture are drawn in code by The Quilvane "
                                         "team: ") +
                          link(makerHomeAddress(), WebHosts::instance().makerHost()) +
                          QStringLiteral("<br>The windows are built with the Qt toolkit: ") +
                          link(QtAddress, QStringLiteral("www.qt.io")));
}

void TAboutForm::FormShow()
{
    // The constructor shows VersionPrefix alone; the version number is appended only here.
    m_versionLabel->setText(VersionPrefix + runState().SOFTVERSION);
    fillCredits();
    // Centring again at each showing keeps the dialog over its owner even if the owner has moved.
    CentreOverOwner(this);
}

void TAboutForm::showEvent(QShowEvent *event)
{
    FormShow();
    // The texts may have changed since the layout was last worked out.
    layout()->activate();
    QDialog::showEvent(event);
}

void TAboutForm::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // Without a title bar the dialog needs its own edge to stand out from the
    // main window behind it.
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid).lighter(180));
    // The -1 adjustments keep the right and bottom lines of the one-pixel outline inside the
    // widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TAboutForm::Image1Click()
{
    // The resources address is read from the run state at click time, the same way as in
    // ResourcesBtnClick.
    ShowWebpage(runState().ResourcesURL);
}

void TAboutForm::ResourcesBtnClick()
{
    ShowWebpage(runState().ResourcesURL);
}

void TAboutForm::CloseBtnClick()
{
    // reject closes the dialog with the Rejected result and does nothing else.
    reject();
}
