#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// The shared text routines that cut marketplace pages between markers and
// clean the cut text into numbers.
//
// Positions are 1-based and 0 means "not found". "Ignoring case" folds only the
// ASCII letters A-Z, so positions found in a folded copy are valid in the
// original text. Every routine is a pure function of its arguments and runs in
// time linear in the length of its input (a moving index replaces deleting
// from the front of the text) while giving exactly the results of the
// delete-from-the-front definitions, quirks included.

// Position of the right-most whole occurrence of subStr in s (case matters);
// an empty subStr gives the length of s.
qsizetype LastPos(QStringView subStr, QStringView s);

// The first element named tag (given in lower case) with its markup, from its
// "<" through the ">" of a closing tag written "</tag>". Markers match as
// prefixes ("<a" also opens "<abbr"). Without an opening marker the walk still
// runs from the start of s, so the answer is "<" plus a prefix of s.
QString ParseBTags(QStringView s, QStringView tag);

// The inner markup of the first element named tag; s unchanged when there is none.
QString ParseITags(QStringView s, QStringView tag);

// Skips spaces and U+00A0..U+00FF from the left and spaces from the right, then trims.
QString MyTrim(QStringView s);

// The visible text pieces of a markup fragment, each MyTrim'med, joined with
// nothing between. Text after the last tag that no "<" follows is dropped.
QString ParseOutData(QStringView data);

// s without any occurrence of sub (ignoring case), occurrences formed by joining included.
QString deletesub(QStringView sub, QStringView s);

// S without its tags. Removal stops for good at the first "<" whose tag cannot
// be removed (no ">" after it, or a ">" before it), and after as many passes
// as the remaining text is long; what is left then is returned.
QString StripHTML(QStringView S);

// The number in s once its tags are removed (strict decimal reading), or -1.
double StripNumber(QStringView s);

// The ASCII digits of s ("integer") or digits and points ("decimal"); any other
// ttype gives an empty text.
QString CleanText(QStringView s, QStringView ttype);

// s with its carriage returns and line feeds removed, lines joined directly.
QString RemoveNewLines(QStringView s);

// Every occurrence of oldPattern (ignoring case) replaced by newPattern, left to
// right; inserted text is not searched again. An empty oldPattern changes nothing.
QString myReplace(QStringView s, QStringView oldPattern, QStringView newPattern);

// Trimmed in this program's sense: every character of code U+0020 or below
// removed from both ends.
QString TrimControls(QStringView s);

// s with the ASCII letters A-Z turned into a-z and nothing else changed, so
// that positions in the result are positions in s.
QString AsciiLower(QStringView s);

// 0-based index of the first occurrence of marker in hay at or after from, or
// -1: QStringView::indexOf, faster for markup markers such as "<td" or "/dp/".
qsizetype FindMarker(QStringView hay, QStringView marker, qsizetype from = 0);

// The element walk of ParseBTags and ParseITags over the suffixes of one text,
// for callers that cut many elements out of the same page: the lowered copy
// and the marker positions are made once, and each walk costs only the
// markers it passes. outer(from) is ParseBTags(text.mid(from), tag) and
// inner(from) is ParseITags(text.mid(from), tag).
class ElementWalker final
{
public:
    // lowered is AsciiLower(text) (same length); both views must outlive the walker.
    ElementWalker(QStringView text, QStringView lowered, QStringView tag);

    QString outer(qsizetype from);
    QString inner(qsizetype from);

    // Where inner(from) stands in the text, when it is a piece of it (always,
    // except for an element without any ">"); an empty inner part gives length 0.
    struct Range
    {
        qsizetype start = 0;
        qsizetype length = 0;
    };
    std::optional<Range> innerRange(qsizetype from);

    // 0-based index of the "<" of the first opening marker at or after from, or -1.
    qsizetype openingAt(qsizetype from);

private:
    // Every occurrence of one marker, found lazily from the front.
    class Occurrences final
    {
    public:
        Occurrences(QStringView hay, const QString &needle);
        qsizetype firstAtOrAfter(qsizetype from);

    private:
        QStringView m_hay;
        QString m_needle;
        std::vector<qsizetype> m_found;
        qsizetype m_scannedTo = 0;
    };

    struct Walk
    {
        qsizetype open = -1;     // index of the opening "<", -1 when there is none
        qsizetype textStart = 0; // where the text copy starts after the opening "<" is removed
        qsizetype length = 0;    // characters of the text copy that the element takes
    };
    Walk walk(qsizetype from);

    QStringView m_text;
    QStringView m_lowered;
    qsizetype m_tagSize;
    Occurrences m_opens;
    Occurrences m_closes;
};
