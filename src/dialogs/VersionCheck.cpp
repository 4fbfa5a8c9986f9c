/*
 * Runs one asynchronous version request through the page downloader and turns its answer into
 * run-state data. When the answer names a newer version, it also opens the modal new-version
 * dialog. The downloader's warning signal is kept in m_warning and shown when the answer is
 * handled, while m_reply marks a request in flight.
 */
#include "dialogs/VersionCheck.h"

#include "common/RunState.h"
#include "common/VersionCompare.h"
#include "dialogs/DesktopServices.h"
#include "dialogs/TVersionForm.h"
#include "harvest/FetchReply.h"

#include <QTime>

VersionCheck::VersionCheck(TVersionForm &form, QObject *parent)
    : QObject(parent), m_form(form), m_downloader(m_source)
{
    // Collects the downloader's warning for answerArrived; CheckVersion clears it for each
    // request.
    connect(&m_downloader, &PageDownloader::warning, this, [this](const QString &text) { m_warning = text; });
}

VersionCheck::~VersionCheck()
{
    if (m_reply)
        m_reply->abandon();
}

QString VersionCheck::requestAddress(const QString &versionUrl, int msecsSinceMidnight)
{
    // The C locale keeps the separator a dot whatever the user's settings, so
    // removing dots always leaves a plain number.
    const double fraction = double(msecsSinceMidnight) / (24.0 * 60 * 60 * 1000);
    // Noon is 43200000 ms, fraction 0.5, number "0.5", so the address ends in "&05".
    return versionUrl + QLatin1Char('&') + QString::number(fraction, 'g', 15).remove(QLatin1Char('.'));
}

void VersionCheck::CheckVersion()
{
    // A request already in flight wins; a second call does nothing until its reply finishes or is
    // destroyed.
    if (m_reply)
        return;
    m_warning.clear();
    const QString address =
        requestAddress(runState().VersionURL, QTime::currentTime().msecsSinceStartOfDay());
    m_reply = m_downloader.MyDownload(PageDownloader::NormalMode, address);
    FetchReply *reply = m_reply;
    connect(reply, &FetchReply::finished, this, [this, reply] {
        const FetchResult result = reply->result();
        // Cleared before the queued call, so a CheckVersion made during that gap starts a new
        // request.
        m_reply = nullptr;
        // Leave the network stack's signal before a message box or the dialog opens.
        QMetaObject::invokeMethod(this, [this, result] { answerArrived(result); }, Qt::QueuedConnection);
    });
}

void VersionCheck::answerArrived(const FetchResult &result)
{
    if (!m_warning.isEmpty())
        ShowWarningMessage(m_warning);
    const VersionAnswer answer = ReadVersionAnswer(result.text, runState().SOFTVERSION);
    runState().SOFTCHECKEDVERSION = answer.checkedVersion;
    if (answer.newer) {
        m_form.setWindowModality(Qt::ApplicationModal);
        m_form.show();
        m_form.activateWindow();
    }
    Q_EMIT checkFinished(answer.newer);
}

void CheckVersion(TVersionForm &form)
{
    // The form owns the check, and deleteLater on checkFinished removes it once the answer has
    // been handled.
    auto *check = new VersionCheck(form, &form);
    QObject::connect(check, &VersionCheck::checkFinished, check, &QObject::deleteLater);
    check->CheckVersion();
}
