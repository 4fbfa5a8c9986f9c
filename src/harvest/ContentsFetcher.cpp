/*
 * Each call builds a ContentsReply that owns a private network manager with its own cookie jar,
 * issues one GET, and finishes either with the body decoded by its declared charset or with no
 * text. A single-shot timer limits the wait until the request has gone out; after that, the
 * request's transfer timeout covers stalled data. stop() aborts the reply and schedules the
 * manager for deletion, and the reply, a child of the manager, goes with it.
 */
#include "harvest/ContentsFetcher.h"

#include "harvest/FetchReply.h"
#include "harvest/HttpResponseText.h"

#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace {

class ContentsReply final : public FetchReply
{
public:
    explicit ContentsReply(const QString &url)
    {
        // A manager per call gives a fresh cookie store and closes the
        // connection when it goes.
        m_manager = new QNetworkAccessManager(this);
        m_manager->setCookieJar(new QNetworkCookieJar(m_manager));
        // Redirects are followed except those that go from https to http.
        m_manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);

        QNetworkRequest request{QUrl(url)};
        request.setMaximumRedirectsAllowed(ContentsFetcher::MaximumRedirects);
        request.setHeader(QNetworkRequest::UserAgentHeader, ContentsFetcher::UserAgent);
        // Keeps the request on HTTP/1.1.
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        request.setTransferTimeout(ContentsFetcher::ReadTimeoutMs);
        m_reply = m_manager->get(request);

        m_connectTimer.setSingleShot(true);
        m_connectTimer.setInterval(ContentsFetcher::ConnectTimeoutMs);
        // If the request has not been sent in time, this finishes with the values given here,
        // which carry no text; finish() then calls stop(), which aborts the reply.
        connect(&m_connectTimer, &QTimer::timeout, this, [this] { finish({true, {}, {}, 0}); });
        // Once the request is out, the connect limit no longer applies and only the transfer
        // timeout can end it.
        connect(m_reply, &QNetworkReply::requestSent, &m_connectTimer, &QTimer::stop);
        connect(m_reply, &QNetworkReply::finished, this, &ContentsReply::onFinished);
        m_connectTimer.start();
    }

protected:
    void stop() override
    {
        m_connectTimer.stop();
        if (m_reply) {
            // Aborting emits finished(), so this object is disconnected first and onFinished()
            // does not run during stop().
            m_reply->disconnect(this);
            m_reply->abort();
        }
        if (m_manager)
            m_manager->deleteLater();
    }

private:
    void onFinished()
    {
        FetchResult result;
        result.ok = true;
        result.httpStatus = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // An HTTP error status also sets an error, so such pages give empty text but still report
        // their status.
        if (m_reply->error() == QNetworkReply::NoError)
            result.text = DecodeByDeclaredCharset(m_reply->readAll(),
                                                  m_reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
        finish(std::move(result));
    }

    QPointer<QNetworkAccessManager> m_manager;
    QPointer<QNetworkReply> m_reply;
    QTimer m_connectTimer;
};

} // namespace

FetchReply *ContentsFetcher::MyGetContents(const QString &curl)
{
    return new ContentsReply(curl);
}
