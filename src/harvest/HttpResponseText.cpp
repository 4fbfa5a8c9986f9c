/*
 * Turns a Qt network reply into text. The status line is rebuilt from the reply's attributes. The
 * body's decoding tries three sources in order: the charset parameter of Content-Type, then the
 * page's own markers, then Latin-1.
 */
#include "harvest/HttpResponseText.h"

#include <QNetworkReply>
#include <QStringDecoder>

#include <optional>

QString HttpStatusLine(const QNetworkReply &reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return {};
    const bool http2 = reply.attribute(QNetworkRequest::Http2WasUsedAttribute).toBool();
    const QString reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    // Only HTTP/2 is told apart by an attribute, so every other response is labelled HTTP/1.1. For
    // example, status 404 with reason "Not Found" gives "HTTP/1.1 404 Not Found".
    QString line = (http2 ? QStringLiteral("HTTP/2 ") : QStringLiteral("HTTP/1.1 ")) + QString::number(status.toInt());
    if (!reason.isEmpty())
        line += QLatin1Char(' ') + reason;
    return line;
}

namespace {

QByteArray charsetParameter(const QByteArray &contentType)
{
    const QList<QByteArray> parts = contentType.split(';');
    // Part 0 is the media type itself, so the search starts at part 1. For text/html;
    // Charset="utf-8" the name matches after lower-casing and the quotes are stripped, giving
    // utf-8.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray part = parts.at(i).trimmed();
        const qsizetype equals = part.indexOf('=');
        if (equals < 0 || part.left(equals).trimmed().toLower() != "charset")
            continue;
        QByteArray value = part.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

} // namespace

QString DecodeByDeclaredCharset(const QByteArray &body, const QByteArray &contentType)
{
    const QByteArray charset = charsetParameter(contentType);
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.constData());
        // A charset name the decoder does not know leaves it invalid, so the page's own markers
        // are tried next.
        if (decoder.isValid())
            return decoder.decode(body);
    }
    if (const std::optional<QStringConverter::Encoding> fromPage = QStringConverter::encodingForHtml(body)) {
        QStringDecoder decoder(*fromPage);
        return decoder.decode(body);
    }
    return QString::fromLatin1(body);
}
