/*
 * Implements the window's moves: each marker search runs on the window's lowered or exact view,
 * and every cut only shifts m_start or m_end, clamped so the window never grows or inverts.
 */
#include "harvest/WorkingText.h"

#include "common/TextRoutines.h"

#include <algorithm>

WorkingText::WorkingText(QStringView text, QStringView lowered)
    : m_text(text)
    , m_lowered(lowered)
    , m_end(text.size())
{
    Q_ASSERT(text.size() == lowered.size());
}

qsizetype WorkingText::find(QStringView marker, Case c) const
{
    // Case::Ignore searches the ASCII-lowered copy, so a marker holding A-Z would never match
    // there.
    Q_ASSERT(c == Case::Exact || AsciiLower(marker) == marker);
    const QStringView hay = c == Case::Ignore ? loweredView() : view();
    return FindMarker(hay, marker);
}

void WorkingText::cutTo(QStringView marker, Case c)
{
    const qsizetype found = find(marker, c);
    if (found >= 0)
        dropFirst(found + 1);
}

void WorkingText::cutPast(QStringView marker, Case c)
{
    const qsizetype found = find(marker, c);
    // When the marker is absent, a six-character marker still drops the first 5 characters.
    dropFirst(found >= 0 ? found + marker.size() : marker.size() - 1);
}

QStringView WorkingText::textBefore(QStringView marker, Case c) const
{
    const qsizetype found = find(marker, c);
    return found >= 0 ? view().left(found) : QStringView();
}

void WorkingText::keepBefore(QStringView marker, Case c)
{
    const qsizetype found = find(marker, c);
    keepFirst(std::max<qsizetype>(found, 0));
}

QString WorkingText::takeTagText(QStringView marker, Case c)
{
    cutTo(marker, c);
    cutTo(u">");
    return TrimControls(textBefore(u"<"));
}

void WorkingText::dropFirst(qsizetype count)
{
    // Negative counts drop nothing, and the start stops at the end, so dropping past the window
    // leaves it empty rather than inverted.
    m_start = std::min(m_end, m_start + std::max<qsizetype>(count, 0));
}

void WorkingText::keepFirst(qsizetype count)
{
    m_end = std::min(m_end, m_start + std::max<qsizetype>(count, 0));
}
