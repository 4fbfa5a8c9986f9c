#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The offline demo marketplace's choice of sample page for a search: which
// page of which sample search answers a search address.
//
// The catalogue file (catalogue.json beside the pages) lists topics, each
// with the keywords that select it, the departments it belongs to and its
// pages per sort code. A search gets the first topic whose keyword occurs in
// its phrase, letter case ignored (a topic of the chosen department wins over
// one that is not); the pages of the chosen sort code (those of relevance,
// "relevancerank", when the topic has none for it); the page past the last
// page beyond them;
// and the "did not match any products" page for a phrase that selects no
// topic. Pure lookups over a folder's files: no network, no state besides the
// catalogue read once.
class DemoCatalogue final
{
public:
    // The parts of a search address that choose the page.
    struct Search
    {
        QString departmentCode;
        QString phrase; // percent-decoded, without double quotes
        QString sortCode;
        int page = 1;   // 1 when the address has no usable page number
    };

    // folder holds catalogue.json and the pages it names (":/demo/marketplace"
    // for the bundled ones). A missing or unreadable catalogue leaves the
    // catalogue invalid; errorText() says why.
    explicit DemoCatalogue(const QString &folder);

    bool isValid() const { return m_error.isEmpty(); }
    QString errorText() const { return m_error; }

    // The query of a search address (the text after "?"), read the way the
    // address builder writes it: "rh=i:<dept>,k:<phrase>[,p_36:..][,p_72:..]
    // [,p_8:..]&sort=<code>[&page=N]". Anything missing reads as empty.
    static Search readSearch(const QByteArray &query);

    // The file name of the page that answers search.
    QString pageFor(const Search &search) const;

    // The bytes of a page named by pageFor(); empty when it cannot be read.
    QByteArray pageBytes(const QString &fileName) const;

private:
    struct Topic
    {
        QStringList keywords;
        QStringList departments;
        QMap<QString, QStringList> pagesBySort;
    };

    void read();
    const Topic *topicFor(const Search &search) const;

    QString m_folder;
    QString m_error;
    QList<Topic> m_topics;
    QString m_noMatchPage;
    QString m_pastLastPage;
};
