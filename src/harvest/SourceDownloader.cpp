#include "harvest/SourceDownloader.h"

#include "common/RunState.h"
#include "harvest/FetchReply.h"

#include <QHostAddress>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QPointer>
#include <QStringDecoder>

namespace {

// The system's proxy settings, except for this machine itself, which no proxy
// can reach.
class SystemProxyFactory final : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        const QString host = query.peerHostName();
        if (host == QLatin1String("localhost") || QHostAddress(host).isLoopback())
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return systemProxyForQuery(query);
    }
};

class SourceReply final : public FetchReply
{
public:
    explicit SourceReply(QNetworkReply *reply) : m_reply(reply)
    {
        reply->setParent(this);
        connect(reply, &QNetworkReply::readyRead, this, &SourceReply::pump);
        connect(reply, &QNetworkReply::finished, this, &SourceReply::pump);
    }

protected:
    void stop() override
    {
        if (!m_reply)
            return;
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }

private:
    bool opened() const { return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid(); }

    void pump()
    {
        if (m_reply->isFinished() && !opened()) {
            finish({false, {}, {}, 0});
            return;
        }
        for (;;) {
            // A chunk joins the page only while no stop is requested, so Abort
            // leaves out the chunk that arrived after it.
            if (runState().abort >= 1)
                break;
            if (m_reply->bytesAvailable() > 0) {
                m_text += SourceDownloader::pageText(m_reply->read(SourceDownloader::ChunkSize));
                continue;
            }
            if (!m_reply->isFinished())
                return; // the rest of the body is still on its way
            break;
        }
        finish({true, m_text, {}, m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()});
    }

    QPointer<QNetworkReply> m_reply;
    QString m_text;
};

} // namespace

SourceDownloader::SourceDownloader(QObject *parent) : QObject(parent)
{
    m_manager.setProxyFactory(new SystemProxyFactory);
    m_manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

QString SourceDownloader::pageText(QByteArray bytes)
{
    // A zero byte would end the text early; only the byte itself goes. The
    // code page has one character per byte, so chunks decode on their own.
    bytes.removeIf([](char c) { return c == '\0'; });
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

QString SourceDownloader::agentName()
{
    return QStringLiteral("SoftApp") + runState().tuid;
}

FetchReply *SourceDownloader::DownloadSource(const QString &Url)
{
    QNetworkRequest request{QUrl(Url)};
    request.setHeader(QNetworkRequest::UserAgentHeader, agentName());
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    return new SourceReply(m_manager.get(request));
}
