#pragma once

#include "harvest/FetchResult.h"
#include "harvest/PageDownloader.h"
#include "harvest/SourceDownloader.h"

#include <QObject>
#include <QPointer>
#include <QString>

class FetchReply;
class TVersionForm;

// The start-up version check. CheckVersion() asks the maker's version service
// (run state VersionURL plus a time-of-day number that keeps caches out) with
// MyDownload and returns at once; when the answer arrives it is kept in the
// run state's SOFTCHECKEDVERSION and, when it names a newer version than
// SOFTVERSION, the new-version dialog opens (modal, without a nested event
// loop). A service that cannot be reached shows MyDownload's warning through
// ShowWarningMessage and nothing else; any other answer that is not a version
// shows nothing.
class VersionCheck final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VersionCheck)

public:
    // form must outlive the check (making the form its parent does that).
    explicit VersionCheck(TVersionForm &form, QObject *parent = nullptr);
    // A check still waiting for its answer is dropped without a message.
    ~VersionCheck() override;

    void CheckVersion();

    // The request address: versionUrl, "&" and the time of day as a fraction
    // of a day (up to 15 significant digits) with its dots removed.
    static QString requestAddress(const QString &versionUrl, int msecsSinceMidnight);

Q_SIGNALS:
    // The answer was handled; newerShown tells whether the dialog opened.
    void checkFinished(bool newerShown);

private:
    void answerArrived(const FetchResult &result);

    TVersionForm &m_form;
    SourceDownloader m_source;
    PageDownloader m_downloader;
    QPointer<FetchReply> m_reply;
    QString m_warning;
};

// Starts a one-off check that cleans up after itself; the main window's first
// activation calls it.
void CheckVersion(TVersionForm &form);
