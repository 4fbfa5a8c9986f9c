/*
 * Serves pages through one QNetworkAccessManager. get() builds a request with fixed headers and a
 * redirect limit. Each network reply is owned by a MainHttpReply, which turns the finished reply
 * into a FetchResult. The manager keeps one cookie jar for the client's whole life and uses no
 * proxy.
 */
#include "harvest/MainHttpClient.h"

#include "harvest/FetchReply.h"
#include "harvest/HttpResponseText.h"

#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>

namespace {

class MainHttpReply final : public FetchReply
{
public:
    explicit MainHttpReply(QNetworkReply *reply) : m_reply(reply)
    {
        // Parented to this object, the network reply is destroyed together with the FetchReply.
        reply->setParent(this);
        connect(reply, &QNetworkReply::finished, this, &MainHttpReply::onFinished);
    }

protected:
    void stop() override
    {
        if (!m_reply)
            return;
        // Disconnecting first means the finished signal that abort emits does not reach
        // onFinished.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }

private:
    void onFinished()
    {
        FetchResult result;
        result.httpStatus = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray body = m_reply->readAll();
        if (m_reply->error() == QNetworkReply::NoError) {
            result.ok = true;
            result.text = DecodeByDeclaredCharset(body, m_reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
        } else if (result.httpStatus >= 300 && m_reply->error() != QNetworkReply::TooManyRedirectsError) {
            result.errorText = HttpStatusLine(*m_reply);
        } else {
            result.errorText = m_reply->errorString();
        }
        finish(std::move(result));
    }

    QPointer<QNetworkReply> m_reply;
};

} // namespace

MainHttpClient::MainHttpClient(QObject *parent) : QObject(parent)
{
    m_manager.setCookieJar(new QNetworkCookieJar(&m_manager));
    m_manager.setProxy(QNetworkProxy::NoProxy);
    m_manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

QNetworkCookieJar *MainHttpClient::cookieJar() const
{
    return m_manager.cookieJar();
}

FetchReply *MainHttpClient::get(const QString &url)
{
    QNetworkRequest request{QUrl(url)};
    request.setMaximumRedirectsAllowed(MaximumRedirects);
    request.setHeader(QNetworkRequest::UserAgentHeader, UserAgent);
    request.setRawHeader("Accept", Accept.toLatin1());
    return new MainHttpReply(m_manager.get(request));
}
