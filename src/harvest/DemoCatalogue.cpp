/*
 * The constructor reads catalogue.json once into topics and fallback page names, and any failure
 * is kept as m_error. Answering a search is then a chain of lookups. readSearch() splits the query
 * into department, phrase, sort and page, topicFor() picks a topic, pageFor() maps it to a file
 * name, and pageBytes() reads that file from the folder. Nothing changes after construction.
 */
#include "harvest/DemoCatalogue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>

namespace {

const QString RelevanceSort = QStringLiteral("relevancerank");

// Keeps only the non-empty strings of an array; a value that is not an array gives an empty list.
QStringList stringList(const QJsonValue &value)
{
    QStringList list;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &item : array)
        if (item.isString() && !item.toString().isEmpty())
            list.append(item.toString());
    return list;
}

QString decoded(const QByteArray &piece)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(piece));
}

// The phrase ends where the first condition piece starts; a phrase that
// itself holds ",p_8:" is cut there too, which the real marketplace would
// not read any better.
qsizetype phraseEnd(const QByteArray &rh, qsizetype from)
{
    qsizetype end = rh.size();
    // The earliest of the three markers wins. For "i:aps,k:novels,p_36:100-,p_8:2", reading from
    // after ",k:" stops at ",p_36:" and gives "novels".
    for (const char *piece : {",p_36:", ",p_72:", ",p_8:"}) {
        const qsizetype at = rh.indexOf(piece, from);
        if (at >= 0 && at < end)
            end = at;
    }
    return end;
}

} // namespace

DemoCatalogue::DemoCatalogue(const QString &folder)
    : m_folder(folder)
{
    read();
}

void DemoCatalogue::read()
{
    QFile file(m_folder + QStringLiteral("/catalogue.json"));
    // On either read failure m_topics stays empty and the error text says why.
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("the sample page catalogue cannot be read: ") + file.errorString();
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!document.isObject()) {
        m_error = QStringLiteral("the sample page catalogue is not valid: ") + parseError.errorString();
        return;
    }
    const QJsonObject root = document.object();
    m_noMatchPage = root.value(QLatin1String("noMatch")).toString();
    m_pastLastPage = root.value(QLatin1String("pastLastPage")).toString();
    const QJsonArray topics = root.value(QLatin1String("topics")).toArray();
    for (const QJsonValue &value : topics) {
        const QJsonObject object = value.toObject();
        Topic topic;
        for (const QString &keyword : stringList(object.value(QLatin1String("keywords"))))
            topic.keywords.append(keyword.toLower());
        topic.departments = stringList(object.value(QLatin1String("departments")));
        const QJsonObject sorts = object.value(QLatin1String("sorts")).toObject();
        for (auto it = sorts.constBegin(); it != sorts.constEnd(); ++it) {
            const QStringList pages = stringList(it.value());
            // A sort code with no usable pages is not stored, so pageFor() falls back to the
            // relevance pages for it.
            if (!pages.isEmpty())
                topic.pagesBySort.insert(it.key(), pages);
        }
        // A topic counts only with keywords and relevance pages, the fallback pageFor() relies on.
        if (!topic.keywords.isEmpty() && topic.pagesBySort.contains(RelevanceSort))
            m_topics.append(topic);
    }
    // Any one of the three missing makes the catalogue invalid, and start() then refuses to
    // listen.
    if (m_topics.isEmpty() || m_noMatchPage.isEmpty() || m_pastLastPage.isEmpty())
        m_error = QStringLiteral("the sample page catalogue names no usable pages");
}

DemoCatalogue::Search DemoCatalogue::readSearch(const QByteArray &query)
{
    Search search;
    for (const QByteArray &parameter : query.split('&')) {
        if (parameter.startsWith("rh=")) {
            const QByteArray rh = parameter.mid(3);
            // "rh=i:aps,k:garden%20hose&sort=relevancerank&page=2" gives department "aps", phrase
            // "garden hose", sort "relevancerank" and page 2. A later duplicate parameter
            // overwrites an earlier one.
            const qsizetype phraseAt = rh.indexOf(",k:");
            const QByteArray department = phraseAt >= 0 ? rh.left(phraseAt) : rh;
            if (department.startsWith("i:"))
                search.departmentCode = decoded(department.mid(2));
            if (phraseAt >= 0) {
                const qsizetype from = phraseAt + 3;
                search.phrase = decoded(rh.mid(from, phraseEnd(rh, from) - from)).remove(QLatin1Char('"'));
            }
        } else if (parameter.startsWith("sort=")) {
            search.sortCode = decoded(parameter.mid(5));
        } else if (parameter.startsWith("page=")) {
            bool ok = false;
            const int page = parameter.mid(5).toInt(&ok);
            // "page=0", "page=-3" and "page=x" all read as page 1.
            search.page = ok && page >= 1 ? page : 1;
        }
    }
    return search;
}

const DemoCatalogue::Topic *DemoCatalogue::topicFor(const Search &search) const
{
    const QString phrase = search.phrase.toLower();
    const Topic *found = nullptr;
    // Keywords match as substrings, so "hose" selects a topic for "garden hoses". The first
    // matching topic in file order is kept as the fallback. A match whose departments include the
    // code returns at once; an empty code never does, since stringList() drops empty strings.
    for (const Topic &topic : m_topics) {
        const bool matches = std::any_of(topic.keywords.cbegin(), topic.keywords.cend(),
                                         [&phrase](const QString &keyword) { return phrase.contains(keyword); });
        if (!matches)
            continue;
        if (topic.departments.contains(search.departmentCode))
            return &topic;
        if (!found)
            found = &topic;
    }
    return found;
}

QString DemoCatalogue::pageFor(const Search &search) const
{
    const Topic *topic = topicFor(search);
    if (!topic)
        return m_noMatchPage;
    // An unknown or empty sort code gets the relevance pages, which every stored topic has.
    const QStringList pages = topic->pagesBySort.value(search.sortCode, topic->pagesBySort.value(RelevanceSort));
    // With two pages, page 3 gets the past-last page and page 2 gets pages.at(1).
    if (search.page > pages.size())
        return m_pastLastPage;
    return pages.at(search.page - 1);
}

QByteArray DemoCatalogue::pageBytes(const QString &fileName) const
{
    // Names come from the catalogue, never from a request; still, nothing
    // outside the folder is read.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')))
        return {};
    QFile file(m_folder + QLatin1Char('/') + fileName);
    // An unreadable file gives empty bytes, which searchPage() turns into a 404.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
