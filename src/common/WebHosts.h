#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// Every web host the program talks to or links to, in one place.
//
// The two marketplace sites are known by their bare domain (the item text of
// the site list); each has a web host that the built addresses use. Both front
// ends can point a domain or the maker's host elsewhere (--host DOMAIN=HOST:PORT,
// --maker-host HOST:PORT): that is how tests, the offline demo and users behind
// a proxy reach other servers. Nothing else about hosts is configurable.
class WebHosts final
{
public:
    static inline const QString UsDomain = QStringLiteral("amazon.com");
    static inline const QString UkDomain = QStringLiteral("amazon.co.uk");

    // The one instance the program uses.
    static WebHosts &instance();

    // The site domains in the order of the site list.
    QStringList siteDomains() const { return {UsDomain, UkDomain}; }

    // The web host (possibly with ":port") for a site domain; unknown domains
    // fall back to "www." + domain.
    QString webHost(const QString &siteDomain) const;
    QString usWebHost() const { return webHost(UsDomain); }
    QString ukWebHost() const { return webHost(UkDomain); }

    QString imageHost() const { return m_imageHost; }
    QString makerHost() const { return m_makerHost; }
    QString searchEngineHost() const { return m_searchEngineHost; }
    QString searchEngineAdsHost() const { return m_searchEngineAdsHost; }
    QString reportScriptHost() const { return m_reportScriptHost; }

    // Overrides from the command line. Returns false (and changes nothing) when
    // the value is not of the form DOMAIN=HOST[:PORT] or HOST[:PORT].
    bool overrideSiteHost(const QString &domainEqualsHost);
    bool overrideMakerHost(const QString &hostAndPort);
    void overrideSiteHost(const QString &domain, const QString &hostAndPort);

    // Applies every --host and --maker-host option found in arguments; returns
    // an error text for the first malformed one, or an empty text.
    QString applyCommandLine(const QStringList &arguments);

    // Back to the built-in hosts (tests).
    void reset();

private:
    WebHosts();
    static bool isHostAndPort(const QString &value);

    QMap<QString, QString> m_siteHosts;
    QString m_imageHost;
    QString m_makerHost;
    QString m_searchEngineHost;
    QString m_searchEngineAdsHost;
    QString m_reportScriptHost;
};
