#pragma once

#include <QString>
#include <QStringView>

// The working text w of the page extractors: a window onto a page text that
// the cutting rules shorten from the front (and sometimes from the back).
// It never copies: the window moves over the page and over the page's
// ASCII-lowered copy, so cutting a whole page costs time linear in its length.
//
// Markers are found ignoring the case of A-Z unless Exact is asked for; a
// marker searched ignoring case must be given in lower case.
class WorkingText final
{
public:
    enum class Case { Ignore, Exact };

    // lowered is AsciiLower(text); both must outlive the working text.
    WorkingText(QStringView text, QStringView lowered);

    QStringView view() const { return m_text.mid(m_start, m_end - m_start); }
    QStringView loweredView() const { return m_lowered.mid(m_start, m_end - m_start); }
    QString toString() const { return view().toString(); }
    qsizetype size() const { return m_end - m_start; }
    bool isEmpty() const { return m_end == m_start; }
    // Offset of the window in the page, for callers that keep their own indices.
    qsizetype start() const { return m_start; }

    // 0-based index of the first occurrence of marker in the window, or -1.
    qsizetype find(QStringView marker, Case c = Case::Ignore) const;
    bool contains(QStringView marker, Case c = Case::Ignore) const { return find(marker, c) >= 0; }

    // cut to M: drops through the first character of the first M; nothing when absent.
    void cutTo(QStringView marker, Case c = Case::Ignore);
    // cut past M: drops through the last character of the first M; when absent
    // the first (length of M - 1) characters.
    void cutPast(QStringView marker, Case c = Case::Ignore);
    // text before M: empty when M is absent.
    QStringView textBefore(QStringView marker, Case c = Case::Ignore) const;
    // Shrinks the window to the text before M (empty when absent).
    void keepBefore(QStringView marker, Case c = Case::Ignore);

    // The extractors' common reading: cut to M, cut to ">", and the trimmed
    // text before the next "<", that is the text that follows the tag holding M.
    QString takeTagText(QStringView marker, Case c = Case::Ignore);

    void dropFirst(qsizetype count);
    void keepFirst(qsizetype count);

private:
    QStringView m_text;
    QStringView m_lowered;
    qsizetype m_start = 0;
    qsizetype m_end = 0;
};
