/*
 * Tests the routines from TextRoutines in two ways: fixed rows for each routine, and comparison
 * with the step-by-step versions in the naive namespace, on random short texts and on long inputs.
 * The naive versions use 1-based positions, where pos gives 0 for not found and copy returns empty
 * for counts of zero or less, and they delete from the front of the text as they search. Each
 * random round builds one markup text, tag, pattern and trim text, checks every routine against
 * its naive twin, then asks one ElementWalker for several suffixes of the same text.
 */
#include "common/TextRoutines.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The routines are specified by delete-from-the-front algorithms; the library
// rewrites them with moving indices. The naive versions below follow the
// original step by step and the differential tests compare the two on many
// short texts made of the characters that matter.
namespace naive {

// Folds only A to Z; every other character, Latin-1 letters included, is left as it is.
QString lower(const QString &s)
{
    QString out = s;
    for (QChar &c : out) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return out;
}

// 1-based position of the first occurrence, 0 when absent; an empty sub gives 1 because indexOf
// finds it at 0.
qsizetype pos(const QString &sub, const QString &s)
{
    return s.indexOf(sub) + 1;
}

// 1-based substring of at most count characters; a count of zero or less, or a start past the end,
// gives an empty string, so callers can pass pos(...) - 1 when pos found nothing.
QString copy(const QString &s, qsizetype index1, qsizetype count)
{
    if (count <= 0 || index1 > s.size())
        return {};
    return s.mid(index1 - 1, count);
}

// Tries start positions from the end down; an empty sub matches at once, giving the text's length,
// or 0 for empty text.
qsizetype lastPos(const QString &sub, const QString &s)
{
    for (qsizetype p = s.size(); p >= 1; --p) {
        if (copy(s, p, sub.size()) == sub)
            return p;
    }
    return 0;
}

// Finds the first element named tag, matching markers without regard to ASCII case, by deleting
// from the front of a lowered copy and adding up in counter how far the deletions reach. For "x<b
// class=k>one</b>two" with tag b: the opening is at 2, both copies lose "x<", the closing is then
// found at 14, and 14 + 1 + 2 = 17 characters behind a new "<" give "<b class=k>one</b>".
QString tags(const QString &s, const QString &tag, bool inner)
{
    QString text = s;
    QString search = lower(s);
    const QString open = u'<' + tag;
    const QString close = u"</" + tag;
    const qsizetype p = pos(open, search);
    // Without an opening the inner form is the whole text, while the outer form carries on from
    // the first character.
    if (inner && p == 0)
        return s;
    text.remove(0, p);
    search.remove(0, p);
    qsizetype depth = 1;
    qsizetype counter = 0;
    // An opening found before the next closing deepens the nesting; anything else, a missing
    // closing included, ends one level, so the loop always finishes.
    while (depth > 0) {
        const qsizetype a = pos(open, search);
        const qsizetype b = pos(close, search);
        if (a != 0 && a < b) {
            ++depth;
            search.remove(0, a);
            counter += a;
        } else {
            --depth;
            search.remove(0, b);
            counter += b;
        }
    }
    // The cut assumes the closing is exactly "</tag>": for "plain" with tag a nothing is found,
    // counter stays 0 and the result is "<pla".
    QString element = u'<' + copy(text, 1, counter + tag.size() + 2);
    if (!inner)
        return element;
    // The inner form drops everything through the first > and everything from the last "</" on.
    element.remove(0, pos(QStringLiteral(">"), element));
    return copy(element, 1, lastPos(QStringLiteral("</"), element) - 1);
}

// Skips leading spaces and any character from U+00A0 to U+00FF, but only trailing spaces; the scan
// stops at the first other character, so a Latin-1 letter behind a tab stays. The middle part then
// goes through the library's TrimControls.
QString myTrim(const QString &s)
{
    if (s.isEmpty())
        return {};
    qsizetype i = 1;
    while (i <= s.size() && (s[i - 1] == u' ' || (s[i - 1].unicode() >= 0xA0 && s[i - 1].unicode() <= 0xFF)))
        ++i;
    qsizetype j = s.size();
    while (j >= 1 && s[j - 1] == u' ')
        --j;
    if (i > j)
        return {};
    return TrimControls(copy(s, i, j - i + 1));
}

// Without any > the trimmed text is returned. Otherwise it collects the trimmed text after each >
// up to the next <, joined without separators; text with no < after it gives an empty piece
// because copy gets a count of -1. A bare > inside text starts another piece: "<a>x > y</a>" gives
// "x > y" and then "y", hence "x > yy".
QString parseOutData(const QString &data)
{
    QString d = myTrim(data);
    if (pos(QStringLiteral(">"), d) == 0)
        return d;
    QString result;
    while (pos(QStringLiteral(">"), d) > 0) {
        d.remove(0, pos(QStringLiteral(">"), d));
        result += myTrim(copy(d, 1, pos(QStringLiteral("<"), d) - 1));
    }
    return result;
}

// Removes the left-most case-folded occurrence and searches again from the start, so occurrences
// joined by a removal go too: "aAbB" with ab becomes "aB" and then empty.
QString deleteSub(const QString &sub, const QString &s)
{
    QString out = s;
    if (sub.isEmpty())
        return out;
    while (pos(lower(sub), lower(out)) > 0)
        out.remove(pos(lower(sub), lower(out)) - 1, sub.size());
    return out;
}

// Each pass takes the first < and the first > of the whole text and removes the span only when >
// is not before <. Passes stop once their count exceeds the remaining length, which ends the loop
// when nothing can be removed and also cuts dense markup short: "<><><><><><>" shrinks to 10, 8,
// 6, 4 and 2 characters, and after the fifth removal the count 4 exceeds 2, leaving "<>".
QString stripHtml(const QString &input)
{
    QString s = input;
    qsizetype passes = 0;
    while (pos(QStringLiteral("<"), s) > 0) {
        const qsizetype a = pos(QStringLiteral("<"), s);
        const qsizetype b = pos(QStringLiteral(">"), s);
        if (b - a + 1 > 0)
            s.remove(a - 1, b - a + 1);
        if (passes > s.size())
            break;
        ++passes;
    }
    return s;
}

// Matches ASCII letters without case; replacements go into result, never back into rest, so
// inserted text is not searched again.
QString replace(const QString &s, const QString &oldPattern, const QString &newPattern)
{
    if (oldPattern.isEmpty())
        return s;
    QString rest = s;
    QString result;
    while (pos(lower(oldPattern), lower(rest)) > 0) {
        const qsizetype p = pos(lower(oldPattern), lower(rest));
        result += copy(rest, 1, p - 1) + newPattern;
        rest.remove(0, p - 1 + oldPattern.size());
    }
    return result + rest;
}

} // namespace naive

class TestTextRoutines final : public QObject
{
    Q_OBJECT

private:
    // Length is drawn from 0 to maxLength inclusive, so empty texts come up too; each character is
    // picked from alphabet.
    static QString randomText(QRandomGenerator &random, QStringView alphabet, int maxLength)
    {
        QString text;
        const int length = random.bounded(maxLength + 1);
        for (int i = 0; i < length; ++i)
            text += alphabet[random.bounded(int(alphabet.size()))];
        return text;
    }

private Q_SLOTS:
    void lastPos_data();
    void lastPos();
    void elementTags_data();
    void elementTags();
    void myTrim_data();
    void myTrim();
    void parseOutData_data();
    void parseOutData();
    void deletesub_data();
    void deletesub();
    void stripHtml_data();
    void stripHtml();
    void stripNumber_data();
    void stripNumber();
    void cleanText_data();
    void cleanText();
    void removeNewLines_data();
    void removeNewLines();
    void myReplace_data();
    void myReplace();
    void matchesNaiveDefinitions();
    void longInputsKeepTheirShape();
};

// Expected values are 1-based start positions of the right-most occurrence; overlaps count, so
// "aa" in "aaa" is at 2.
void TestTextRoutines::lastPos_data()
{
    QTest::addColumn<QString>("sub");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("expected");
    QTest::newRow("right-most closing marker") << u"</"_s << u"a</b></c"_s << qsizetype(6);
    QTest::newRow("absent") << u"x"_s << u"abc"_s << qsizetype(0);
    QTest::newRow("empty sub gives the length") << QString() << u"abc"_s << qsizetype(3);
    QTest::newRow("empty sub in empty text") << QString() << QString() << qsizetype(0);
    QTest::newRow("case matters") << u"B"_s << u"abc"_s << qsizetype(0);
    QTest::newRow("occurrence at the very end") << u"bc"_s << u"abcbc"_s << qsizetype(4);
    QTest::newRow("overlapping occurrences") << u"aa"_s << u"aaa"_s << qsizetype(2);
    QTest::newRow("sub longer than text") << u"abcd"_s << u"abc"_s << qsizetype(0);
}

void TestTextRoutines::lastPos()
{
    QFETCH(QString, sub);
    QFETCH(QString, text);
    QFETCH(qsizetype, expected);
    QCOMPARE(LastPos(sub, text), expected);
}

// Each row gives the outer form from ParseBTags and the inner form from ParseITags. The cut-off
// rows follow from the outer form always ending tag.size() + 2 characters after the matched
// closing's <, so a longer tag sharing the prefix, or a closing with attributes, is cut part-way.
void TestTextRoutines::elementTags_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("outer");
    QTest::addColumn<QString>("inner");
    QTest::newRow("element with attributes") << u"x<b class=k>one</b>two"_s << u"b"_s
                                             << u"<b class=k>one</b>"_s << u"one"_s;
    QTest::newRow("inner markup kept") << u"<td>a<b>x</b></td>"_s << u"td"_s << u"<td>a<b>x</b></td>"_s
                                       << u"a<b>x</b>"_s;
    QTest::newRow("no opening marker, closing present")
        << u"no tag here </a> end"_s << u"a"_s << u"<no tag here </a>"_s << u"no tag here </a> end"_s;
    QTest::newRow("no markers at all") << u"plain"_s << u"a"_s << u"<pla"_s << u"plain"_s;
    QTest::newRow("nested same name") << u"<b>x<b>y</b>z</b>"_s << u"b"_s << u"<b>x<b>y</b>z</b>"_s
                                      << u"x<b>y</b>z"_s;
    QTest::newRow("tag name is a prefix of another") << u"<abbr>t</abbr><a>u</a>"_s << u"a"_s
                                                     << u"<abbr>t</ab"_s << u"t"_s;
    QTest::newRow("markers ignore case") << u"<TD Class=x>V</TD>"_s << u"td"_s << u"<TD Class=x>V</TD>"_s
                                         << u"V"_s;
    // With no closing, counter stays 0, so the outer form is the opening plus one character and
    // the inner form is empty.
    QTest::newRow("opening without closing") << u"<td>abc"_s << u"td"_s << u"<td>a"_s << QString();
    QTest::newRow("closing tag with attributes is cut short")
        << u"<a>t</a >rest"_s << u"a"_s << u"<a>t</a "_s << u"t"_s;
    QTest::newRow("inner tags of other names kept")
        << u"<b>one<I>two</I></b>"_s << u"b"_s << u"<b>one<I>two</I></b>"_s << u"one<I>two</I>"_s;
}

void TestTextRoutines::elementTags()
{
    QFETCH(QString, text);
    QFETCH(QString, tag);
    QFETCH(QString, outer);
    QFETCH(QString, inner);
    QCOMPARE(ParseBTags(text, tag), outer);
    QCOMPARE(ParseITags(text, tag), inner);
}

void TestTextRoutines::myTrim_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("spaces both ends") << u"  ab c  "_s << u"ab c"_s;
    QTest::newRow("leading Latin-1 letter goes") << u"\u00e9t\u00e9"_s << u"t\u00e9"_s;
    QTest::newRow("leading no-break space goes") << u"\u00a0$5"_s << u"$5"_s;
    QTest::newRow("trailing no-break space stays") << u"x\u00a0"_s << u"x\u00a0"_s;
    QTest::newRow("control characters go by the final trim") << u"\tx\r\n"_s << u"x"_s;
    QTest::newRow("Latin-1 after a control character stays") << u"\t\u00e9x"_s << u"\u00e9x"_s;
    QTest::newRow("everything skipped") << u" \u00a0\u00ff "_s << QString();
    QTest::newRow("characters above Latin-1 stay") << u"\u0100x"_s << u"\u0100x"_s;
}

void TestTextRoutines::myTrim()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(MyTrim(text), expected);
}

void TestTextRoutines::parseOutData_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("expected");
    QTest::newRow("pieces joined without space") << u"<a>Hello</a> <b>World</b>"_s << u"HelloWorld"_s;
    QTest::newRow("link text") << u"<a href=x>Deluxe Kit</a>"_s << u"Deluxe Kit"_s;
    QTest::newRow("no markup is only trimmed") << u"\u00a0 plain text "_s << u"plain text"_s;
    QTest::newRow("trailing text without tag dropped") << u"<i>a</i>b"_s << u"a"_s;
    QTest::newRow("text before the first tag dropped") << u"lead<i>a</i>"_s << u"a"_s;
    QTest::newRow("a bare > in text repeats the tail")
        << u"<a>x > y</a>"_s << u"x > yy"_s;
    QTest::newRow("pieces trimmed one by one") << u"<span> 4.5 </span><span>\u00a0out of 5</span>"_s
                                               << u"4.5out of 5"_s;
}

void TestTextRoutines::parseOutData()
{
    QFETCH(QString, data);
    QFETCH(QString, expected);
    QCOMPARE(ParseOutData(data), expected);
}

// "left-most first decides overlaps": removing "aba" at 1 from "ababa" leaves "ba", which no
// longer holds the pattern.
void TestTextRoutines::deletesub_data()
{
    QTest::addColumn<QString>("sub");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("joined occurrences go too") << u"ab"_s << u"aAbB"_s << QString();
    QTest::newRow("ignores case") << u"<BR>"_s << u"a<br>b<Br>c"_s << u"abc"_s;
    QTest::newRow("empty sub deletes nothing") << QString() << u"abc"_s << u"abc"_s;
    QTest::newRow("left-most first decides overlaps") << u"aba"_s << u"ababa"_s << u"ba"_s;
    QTest::newRow("nested joins") << u"xy"_s << u"xxxyyy"_s << QString();
    QTest::newRow("no occurrence") << u"zz"_s << u"abc"_s << u"abc"_s;
    QTest::newRow("case of the text kept") << u"a"_s << u"AbaB"_s << u"bB"_s;
}

void TestTextRoutines::deletesub()
{
    QFETCH(QString, sub);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(::deletesub(sub, text), expected);
}

void TestTextRoutines::stripHtml_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("tags removed") << u"<b>12.50</b>"_s << u"12.50"_s;
    QTest::newRow("> before < stops everything") << u"5 > 3 <b>x</b>"_s << u"5 > 3 <b>x</b>"_s;
    QTest::newRow("unclosed tag stays") << u"a<b>c<d"_s << u"ac<d"_s;
    QTest::newRow("first > of the whole text") << u"a<b<c>d>e"_s << u"ad>e"_s;
    QTest::newRow("stray > after a removed tag stops") << u"<i>x>y<b>z</b>"_s << u"x>y<b>z</b>"_s;
    QTest::newRow("pass limit leaves tags in dense markup") << u"<><><><><><>"_s << u"<>"_s;
    QTest::newRow("no tags") << u"plain"_s << u"plain"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestTextRoutines::stripHtml()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(StripHTML(text), expected);
}

// The rows give -1 whenever the text, once its tags are stripped, is not a strict decimal; a lone
// point still reads as 0.
void TestTextRoutines::stripNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("number in bold") << u"<b>12.50</b>"_s << 12.5;
    QTest::newRow("currency sign") << u"$12.50"_s << -1.0;
    QTest::newRow("thousands separator") << u"1,000"_s << -1.0;
    QTest::newRow("empty") << QString() << -1.0;
    QTest::newRow("lone point") << u"."_s << 0.0;
    QTest::newRow("link cell with hidden text") << u"<a href=x>42</a>"_s << 42.0;
    QTest::newRow("trailing blank fails") << u"<b>3 </b>"_s << -1.0;
    QTest::newRow("marker text") << u"NA"_s << -1.0;
}

void TestTextRoutines::stripNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(StripNumber(text), expected);
}

// The rows keep ASCII digits, and points too when type is exactly "decimal"; digits are taken from
// anywhere, so "4.5 out of 5 stars" gives "4.55".
void TestTextRoutines::cleanText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("expected");
    QTest::newRow("price as decimal") << u"$1,234.56"_s << u"decimal"_s << u"1234.56"_s;
    QTest::newRow("price as integer") << u"$1,234.56"_s << u"integer"_s << u"123456"_s;
    QTest::newRow("rating text as decimal") << u"4.5 out of 5 stars"_s << u"decimal"_s << u"4.55"_s;
    QTest::newRow("no digits") << u"abc"_s << u"integer"_s << QString();
    QTest::newRow("type compared exactly") << u"12"_s << u"Integer"_s << QString();
    QTest::newRow("all points stay") << u"1.2.3"_s << u"decimal"_s << u"1.2.3"_s;
    QTest::newRow("only points") << u"a.b."_s << u"decimal"_s << u".."_s;
    QTest::newRow("non-ASCII digits dropped") << u"\u0661\u0662 3"_s << u"integer"_s << u"3"_s;
}

void TestTextRoutines::cleanText()
{
    QFETCH(QString, text);
    QFETCH(QString, type);
    QFETCH(QString, expected);
    QCOMPARE(CleanText(text, type), expected);
}

void TestTextRoutines::removeNewLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Every CR and LF goes, whatever their order or pairing.
    QTest::newRow("mixed line ends") << u"a\r\nb\nc\r"_s << u"abc"_s;
    QTest::newRow("LF CR pair") << u"a\n\rb"_s << u"ab"_s;
    QTest::newRow("no line ends") << u"a b"_s << u"a b"_s;
}

void TestTextRoutines::removeNewLines()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(RemoveNewLines(text), expected);
}

void TestTextRoutines::myReplace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("oldPattern");
    QTest::addColumn<QString>("newPattern");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ignores case") << u"Href=x HREF=y"_s << u"href="_s << u"src="_s << u"src=x src=y"_s;
    QTest::newRow("inserted text not searched again") << u"aa"_s << u"a"_s << u"aa"_s << u"aaaa"_s;
    QTest::newRow("left to right without overlap") << u"aaa"_s << u"aa"_s << u"b"_s << u"ba"_s;
    QTest::newRow("empty pattern changes nothing") << u"abc"_s << QString() << u"x"_s << u"abc"_s;
    // Only ASCII letters compare without case, so the capital E with acute is not matched by the
    // small one.
    QTest::newRow("only ASCII letters fold") << u"\u00c9t\u00e9"_s << u"\u00e9"_s << u"e"_s
                                             << u"\u00c9te"_s;
}

void TestTextRoutines::myReplace()
{
    QFETCH(QString, text);
    QFETCH(QString, oldPattern);
    QFETCH(QString, newPattern);
    QFETCH(QString, expected);
    QCOMPARE(::myReplace(text, oldPattern, newPattern), expected);
}

void TestTextRoutines::matchesNaiveDefinitions()
{
    // A fixed seed gives every run the same texts, so a failing input can be reproduced.
    QRandomGenerator random(20261212);
    // The alphabets hold the characters the routines react to: markers, letters in both cases, and
    // the characters MyTrim skips.
    const QString markup = QStringLiteral("<>/abAB x");
    const QString trimChars = QStringLiteral(" \u00a0\u00e9\tx<>");
    // The empty tag name turns the markers into bare < and </.
    const QStringList tagNames = {u"a"_s, u"b"_s, u"ab"_s, QString()};
    for (int round = 0; round < 40000; ++round) {
        const QString text = randomText(random, markup, 16);
        const QString tag = tagNames[random.bounded(int(tagNames.size()))];
        // sub may be empty, which covers the empty-pattern paths of LastPos, deletesub and
        // myReplace.
        const QString sub = randomText(random, u"abAB<", 3);
        const QString trimText = randomText(random, trimChars, 8);
        const auto context = [&] { return qPrintable(u"text «" + text + u"» tag «" + tag + u"» sub «" + sub + u'»'); };

        QVERIFY2(LastPos(sub, text) == naive::lastPos(sub, text), context());
        QVERIFY2(ParseBTags(text, tag) == naive::tags(text, tag, false), context());
        QVERIFY2(ParseITags(text, tag) == naive::tags(text, tag, true), context());
        QVERIFY2(MyTrim(trimText) == naive::myTrim(trimText), qPrintable(trimText));
        QVERIFY2(ParseOutData(text) == naive::parseOutData(text), context());
        QVERIFY2(ParseOutData(trimText) == naive::parseOutData(trimText), qPrintable(trimText));
        QVERIFY2(::deletesub(sub, text) == naive::deleteSub(sub, text), context());
        QVERIFY2(StripHTML(text) == naive::stripHtml(text), context());
        QVERIFY2(::myReplace(text, sub, u"<A"_s) == naive::replace(text, sub, u"<A"_s), context());

        // One walker answering for several suffixes, asked from the front backwards
        // and forwards, as the table cell loop and the list loop ask it.
        const QString lowered = AsciiLower(text);
        ElementWalker walker(text, lowered, tag);
        // An offset of text.size() gives an empty suffix, where the naive outer form is just "<"
        // and the inner form is empty.
        for (qsizetype from : {qsizetype(text.size() / 2), qsizetype(0), text.size(), qsizetype(text.size() / 3)}) {
            const QString suffix = text.mid(from);
            QVERIFY2(walker.outer(from) == naive::tags(suffix, tag, false), context());
            QVERIFY2(walker.inner(from) == naive::tags(suffix, tag, true), context());
        }
    }
}

// Long inputs with deep nesting or many tags, where the moving indices and
// remembered searches matter most, against the naive definitions.
void TestTextRoutines::longInputsKeepTheirShape()
{
    // The matching closing is the last one, so the outer form is the whole text and the inner form
    // drops the first "<b>" and the final "</b>".
    const int depth = 3000;
    const QString nested = QString(u"<b>x"_s).repeated(depth) + QString(u"</b>"_s).repeated(depth);
    QCOMPARE(ParseBTags(nested, u"b"), nested);
    QCOMPARE(ParseITags(nested, u"b"), nested.mid(3, nested.size() - 7));

    // Each removal of "ab" joins the next a and b, so all 6000 characters go, with the pattern
    // given in upper case.
    const QString joined = QString(u"a"_s).repeated(depth) + QString(u"b"_s).repeated(depth);
    QCOMPARE(::deletesub(u"AB", joined), QString());

    // Dense markup runs into the pass limit before every tag is gone.
    const QString cells = QString(u"<td>1</td>"_s).repeated(depth);
    // Each pass removes one tag of 4 or 5 characters from 30000, so the pass count overtakes the
    // remaining length before all 6000 tags are gone: the first half comes out bare while the tail
    // keeps its tags.
    const QString stripped = StripHTML(cells);
    QCOMPARE(stripped, naive::stripHtml(cells));
    QVERIFY(stripped.startsWith(QString(u"1"_s).repeated(depth / 2)));
    QVERIFY(stripped.endsWith(u"</td>"_s));
    // ParseOutData takes the piece after each >, which is "1" after an opening and empty after a
    // closing, so all 3000 digits come back.
    QCOMPARE(ParseOutData(cells), QString(u"1"_s).repeated(depth));
}

QTEST_APPLESS_MAIN(TestTextRoutines)
#include "tst_textroutines.moc"
