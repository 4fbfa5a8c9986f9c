#include "common/TextRoutines.h"

#include "common/StrictDecimal.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

char16_t foldAscii(char16_t c)
{
    return char16_t(c + (char16_t(c - u'A') < 26 ? (u'a' - u'A') : 0));
}

// The first occurrence of a needle at or after a moving start. The walks below
// ask for "the next marker" after every step; remembering the last answer
// while it still lies ahead keeps the total cost linear instead of rescanning
// the same stretch of page once per step.
class ForwardFinder final
{
public:
    ForwardFinder(QStringView hay, QStringView needle)
        : m_hay(hay)
        , m_needle(needle)
    {
    }

    // 0-based index of the first occurrence starting at or after from, or -1.
    qsizetype next(qsizetype from)
    {
        const bool stillValid = m_searched && from >= m_searchedFrom && (m_found == -1 || m_found >= from);
        if (!stillValid) {
            m_found = m_hay.indexOf(m_needle, from);
            m_searchedFrom = from;
            m_searched = true;
        }
        return m_found;
    }

private:
    QStringView m_hay;
    QStringView m_needle;
    qsizetype m_found = -1;
    qsizetype m_searchedFrom = 0;
    bool m_searched = false;
};

// 1-based position relative to the moving start, 0 when absent: the position
// the delete-from-the-front definitions would see.
qsizetype relativePos(qsizetype index, qsizetype start)
{
    return index < 0 ? 0 : index - start + 1;
}

} // namespace

qsizetype FindMarker(QStringView hay, QStringView marker, qsizetype from)
{
    if (marker.size() < 2 || hay.size() < 64)
        return hay.indexOf(marker, from);
    const char16_t first = marker.front().unicode();
    if (first != u'<' && first != u'/' && first != u'"' && first != u'>')
        return hay.indexOf(marker, from);
    // Markup markers start with a character that is rare in a page: find it
    // with the vectorised single character search and compare the rest in
    // place, several times faster than the general substring search.
    const QStringView rest = marker.mid(1);
    const qsizetype lastStart = hay.size() - marker.size();
    for (qsizetype i = hay.indexOf(marker.front(), from); i >= 0 && i <= lastStart;
         i = hay.indexOf(marker.front(), i + 1)) {
        if (hay.mid(i + 1, rest.size()) == rest)
            return i;
    }
    return -1;
}

QString AsciiLower(QStringView s)
{
    QString lowered(s.size(), Qt::Uninitialized);
    const char16_t *in = s.utf16();
    char16_t *out = reinterpret_cast<char16_t *>(lowered.data());
    const qsizetype n = s.size();
    qsizetype i = 0;
    // Whole pages go through here: a plain loop over the code units, which
    // the compiler is free to vectorise.
    for (; i < n; ++i)
        out[i] = foldAscii(in[i]);
    return lowered;
}

qsizetype LastPos(QStringView subStr, QStringView s)
{
    if (subStr.isEmpty())
        return s.size();
    if (subStr.size() > s.size())
        return 0;
    return s.lastIndexOf(subStr, s.size() - subStr.size()) + 1;
}

ElementWalker::Occurrences::Occurrences(QStringView hay, const QString &needle)
    : m_hay(hay)
    , m_needle(needle)
{
}

qsizetype ElementWalker::Occurrences::firstAtOrAfter(qsizetype from)
{
    while ((m_found.empty() || m_found.back() < from) && m_scannedTo < m_hay.size()) {
        // Scanning always resumes where it stopped, never at `from`, so that a
        // later walk starting further back still sees every occurrence.
        const qsizetype found = FindMarker(m_hay, m_needle, m_scannedTo);
        if (found < 0) {
            m_scannedTo = m_hay.size();
            break;
        }
        m_found.push_back(found);
        m_scannedTo = found + 1;
    }
    const auto it = std::lower_bound(m_found.begin(), m_found.end(), from);
    return it == m_found.end() ? -1 : *it;
}

ElementWalker::ElementWalker(QStringView text, QStringView lowered, QStringView tag)
    : m_text(text)
    , m_lowered(lowered)
    , m_tagSize(tag.size())
    , m_opens(lowered, u'<' + tag.toString())
    , m_closes(lowered, u"</" + tag.toString())
{
}

qsizetype ElementWalker::openingAt(qsizetype from)
{
    return m_opens.firstAtOrAfter(from);
}

ElementWalker::Walk ElementWalker::walk(qsizetype from)
{
    Walk w;
    w.open = m_opens.firstAtOrAfter(from);
    // Both copies lose the characters through the opening "<"; without an
    // opening marker nothing is removed and the walk starts where it was asked.
    w.textStart = w.open < 0 ? from : w.open + 1;

    qsizetype depth = 1;
    qsizetype consumed = 0;
    while (depth > 0) {
        const qsizetype here = w.textStart + consumed;
        const qsizetype a = relativePos(m_opens.firstAtOrAfter(here), here);
        const qsizetype b = relativePos(m_closes.firstAtOrAfter(here), here);
        if (a != 0 && a < b) {
            ++depth;
            consumed += a;
        } else {
            --depth;
            consumed += b;
        }
    }
    w.length = std::min(m_text.size() - w.textStart, consumed + m_tagSize + 2);
    return w;
}

QString ElementWalker::outer(qsizetype from)
{
    const Walk w = walk(from);
    return u'<' + m_text.mid(w.textStart, w.length).toString();
}

std::optional<ElementWalker::Range> ElementWalker::innerRange(qsizetype from)
{
    const Walk w = walk(from);
    if (w.open < 0)
        return Range{from, m_text.size() - from};
    // The element is "<" + text[textStart, textStart + length); its inner part
    // starts after its first ">" and ends before its last "</". Both lie in
    // the text unless the element has no ">" at all.
    const QStringView body = m_text.mid(w.textStart, w.length);
    const qsizetype gt = body.indexOf(u'>');
    if (gt < 0) {
        // The inner part is what precedes the last "</" of "<" + body: empty
        // when body holds no "</", else it begins with that "<".
        if (LastPos(u"</", body) == 0)
            return Range{from, 0};
        return std::nullopt;
    }
    const QStringView inside = body.mid(gt + 1);
    const qsizetype last = LastPos(u"</", inside);
    return Range{w.textStart + gt + 1, last == 0 ? 0 : last - 1};
}

QString ElementWalker::inner(qsizetype from)
{
    if (const std::optional<Range> range = innerRange(from))
        return m_text.mid(range->start, range->length).toString();
    // Only an element without any ">" gets here: its inner part starts with
    // the "<" that the walk put in front, which is not in the text.
    const Walk w = walk(from);
    const QString element = u'<' + m_text.mid(w.textStart, w.length).toString();
    return element.left(LastPos(u"</", element) - 1);
}

QString ParseBTags(QStringView s, QStringView tag)
{
    const QString lowered = AsciiLower(s);
    return ElementWalker(s, lowered, tag).outer(0);
}

QString ParseITags(QStringView s, QStringView tag)
{
    const QString lowered = AsciiLower(s);
    return ElementWalker(s, lowered, tag).inner(0);
}

QString MyTrim(QStringView s)
{
    qsizetype begin = 0;
    while (begin < s.size()) {
        const char16_t c = s[begin].unicode();
        if (c != u' ' && (c < 0xA0 || c > 0xFF))
            break;
        ++begin;
    }
    qsizetype end = s.size();
    while (end > begin && s[end - 1] == u' ')
        --end;
    if (begin >= end)
        return {};
    return TrimControls(s.mid(begin, end - begin));
}

QString ParseOutData(QStringView data)
{
    const QString trimmed = MyTrim(data);
    const QStringView text(trimmed);
    if (!text.contains(u'>'))
        return trimmed;

    QString result;
    ForwardFinder tagStarts(text, u"<");
    qsizetype start = 0;
    for (;;) {
        const qsizetype gt = text.indexOf(u'>', start);
        if (gt < 0)
            break;
        start = gt + 1;
        const qsizetype lt = tagStarts.next(start);
        if (lt >= 0)
            result += MyTrim(text.mid(start, lt - start));
    }
    return result;
}

QString deletesub(QStringView sub, QStringView s)
{
    if (sub.isEmpty() || sub.size() > s.size())
        return s.toString();

    // Deleting the left-most occurrence and searching again from the front
    // removes, at every step, the occurrence that ends first. A text kept as a
    // stack with a matching automaton state per character does the same in
    // one pass: when the top of the stack completes sub it is popped, and the
    // state below it is where the search resumes, so occurrences formed by
    // the join are found as well.
    const QString pattern = AsciiLower(sub);
    const qsizetype m = pattern.size();
    std::vector<qsizetype> failure(size_t(m), 0);
    for (qsizetype i = 1, k = 0; i < m; ++i) {
        while (k > 0 && pattern[i] != pattern[k])
            k = failure[size_t(k - 1)];
        if (pattern[i] == pattern[k])
            ++k;
        failure[size_t(i)] = k;
    }

    QString out;
    out.reserve(s.size());
    std::vector<qsizetype> state;
    state.reserve(size_t(s.size()) + 1);
    state.push_back(0);
    for (const QChar c : s) {
        const QChar folded(foldAscii(c.unicode()));
        qsizetype k = state.back();
        while (k > 0 && pattern[k] != folded)
            k = failure[size_t(k - 1)];
        if (pattern[k] == folded)
            ++k;
        out.append(c);
        state.push_back(k);
        if (k == m) {
            out.chop(m);
            state.resize(state.size() - size_t(m));
        }
    }
    return out;
}

QString StripHTML(QStringView S)
{
    // Each successful pass deletes the first "<" through the first ">" after
    // it; the text before that "<" can hold neither bracket, so it is final.
    // A pass that cannot delete leaves the text as it is for good.
    QString kept;
    qsizetype start = 0;
    qsizetype length = S.size();
    qsizetype passes = 0;
    for (;;) {
        const qsizetype lt = S.indexOf(u'<', start);
        if (lt < 0)
            break;
        const qsizetype gt = S.indexOf(u'>', start);
        if (gt < lt)
            break;
        kept += S.mid(start, lt - start);
        length -= gt - lt + 1;
        start = gt + 1;
        // The pass limit compares the count of earlier passes with the length
        // left after this one.
        if (passes > length)
            break;
        ++passes;
    }
    kept += S.mid(start);
    return kept;
}

double StripNumber(QStringView s)
{
    const std::optional<long double> value = ReadStrictDecimal(StripHTML(s));
    return value ? double(*value) : -1.0;
}

QString CleanText(QStringView s, QStringView ttype)
{
    bool keepPoints = false;
    if (ttype == u"decimal")
        keepPoints = true;
    else if (ttype != u"integer")
        return {};
    QString kept;
    kept.reserve(s.size());
    for (const QChar c : s) {
        if ((c >= u'0' && c <= u'9') || (keepPoints && c == u'.'))
            kept.append(c);
    }
    return kept;
}

QString RemoveNewLines(QStringView s)
{
    // Deleting the LF CR and CR LF pairs and then the lone LFs and CRs leaves
    // exactly the text without any of them.
    QString kept;
    kept.reserve(s.size());
    for (const QChar c : s) {
        if (c != u'\n' && c != u'\r')
            kept.append(c);
    }
    return kept;
}

QString myReplace(QStringView s, QStringView oldPattern, QStringView newPattern)
{
    if (oldPattern.isEmpty())
        return s.toString();
    const QString hay = AsciiLower(s);
    const QString needle = AsciiLower(oldPattern);
    QString result;
    qsizetype start = 0;
    for (;;) {
        const qsizetype found = hay.indexOf(needle, start);
        if (found < 0)
            break;
        result += s.mid(start, found - start);
        result += newPattern;
        start = found + needle.size();
    }
    result += s.mid(start);
    return result;
}

QString TrimControls(QStringView s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && s[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && s[end - 1].unicode() <= 0x20)
        --end;
    return s.mid(begin, end - begin).toString();
}
