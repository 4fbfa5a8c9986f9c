#include "common/WebHosts.h"

#include <QRegularExpression>

WebHosts &WebHosts::instance()
{
    // A function-local static is built on first use, and every later call returns the same object.
    static WebHosts hosts;
    return hosts;
}

WebHosts::WebHosts()
{
    reset();
}

// Assigning the whole map drops every earlier override, including entries for extra domains.
void WebHosts::reset()
{
    m_siteHosts = {{UsDomain, QStringLiteral("www.amazon.com")}, {UkDomain, QStringLiteral("www.amazon.co.uk")}};
    m_imageHost = QStringLiteral("m.media-amazon.com");
    m_makerHost = QStringLiteral("www.quilvane.com");
    m_searchEngineHost = QStringLiteral("www.google.com");
    m_searchEngineAdsHost = QStringLiteral("adwords.google.com");
    m_reportScriptHost = QStringLiteral("www.datatables.net");
}

QString WebHosts::webHost(const QString &siteDomain) const
{
    // Trimming and lowering the domain matches the lower-case keys that overrideSiteHost stores,
    // so mixed case or surrounding blanks still find the entry.
    const QString key = siteDomain.trimmed().toLower();
    const auto it = m_siteHosts.constFind(key);
    if (it != m_siteHosts.constEnd())
        return it.value();
    return QStringLiteral("www.") + key;
}

bool WebHosts::isHostAndPort(const QString &value)
{
    // The pattern is anchored at both ends, so a space, a path or a scheme anywhere in the value
    // makes it fail; the domain side goes through the same check.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9.-]+(:[0-9]{1,5})?$"));
    return pattern.match(value).hasMatch();
}

bool WebHosts::overrideSiteHost(const QString &domainEqualsHost)
{
    const qsizetype equals = domainEqualsHost.indexOf(QLatin1Char('='));
    // An index of 0 (nothing before "=") or -1 (no "=") is refused.
    if (equals <= 0)
        return false;
    const QString domain = domainEqualsHost.left(equals).trimmed().toLower();
    const QString host = domainEqualsHost.mid(equals + 1).trimmed();
    if (!isHostAndPort(domain) || !isHostAndPort(host))
        return false;
    overrideSiteHost(domain, host);
    return true;
}

void WebHosts::overrideSiteHost(const QString &domain, const QString &hostAndPort)
{
    // This overload checks nothing and lowers only the domain; insert replaces any earlier host
    // for the same domain.
    m_siteHosts.insert(domain.toLower(), hostAndPort);
}

bool WebHosts::overrideMakerHost(const QString &hostAndPort)
{
    const QString host = hostAndPort.trimmed();
    if (!isHostAndPort(host))
        return false;
    m_makerHost = host;
    return true;
}

QString WebHosts::applyCommandLine(const QStringList &arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        QString option;
        QString value;
        // equals is used only by the second branch, where the startsWith test guarantees the first
        // "=". For example, "--host=a=b:1" gives option "--host" and value "a=b:1", which
        // overrideSiteHost then splits into "a" and "b:1".
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (argument == QLatin1String("--host") || argument == QLatin1String("--maker-host")) {
            option = argument;
            if (i + 1 >= arguments.size())
                return option + QStringLiteral(" needs a value");
            // Advancing i consumes the value, so the loop does not read it again; a value that
            // looks like another option is still taken as the value.
            value = arguments.at(++i);
        } else if (argument.startsWith(QLatin1String("--maker-host=")) ||
                   argument.startsWith(QLatin1String("--host="))) {
            option = argument.left(equals);
            value = argument.mid(equals + 1);
        } else {
            continue;
        }
        // The first bad value stops the walk, but options before it have already been applied.
        if (option == QLatin1String("--host") && !overrideSiteHost(value))
            return QStringLiteral("--host expects DOMAIN=HOST:PORT, got \"") + value + QLatin1Char('"');
        if (option == QLatin1String("--maker-host") && !overrideMakerHost(value))
            return QStringLiteral("--maker-host expects HOST:PORT, got \"") + value + QLatin1Char('"');
    }
    // Empty text means every option was accepted; arguments that are not host options are skipped.
    return {};
}
