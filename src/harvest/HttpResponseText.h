#pragma once

#include <QByteArray>
#include <QString>

class QNetworkReply;

// How the HTTP clients turn a response into text.

// The response's status line as the server would send it, for example
// "HTTP/1.1 404 Not Found"; empty when no response arrived.
QString HttpStatusLine(const QNetworkReply &reply);

// body decoded by the charset that the Content-Type header declares; without
// a usable declaration, by the byte order mark or meta charset of the page
// (UTF-8 when it has neither), and as ISO-8859-1 when the page names a
// charset the converter does not know, so that no byte is lost.
QString DecodeByDeclaredCharset(const QByteArray &body, const QByteArray &contentType);
