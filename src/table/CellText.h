#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// How the table's cell texts are read for showing: a link cell is exactly
// <a href="ADDRESS">SHOWN</a>; hidden text sits between <Z> and </Z> and is
// never shown; everything else is plain text, shown as it stands (never
// interpreted as markup).
namespace CellText {

struct Link
{
    QString address;
    QString shown;
};

// The parts of a link cell, or nothing when text is not exactly a link cell.
std::optional<Link> parseLink(QStringView text);

// Builds a link cell from its address and shown text.
QString makeLink(const QString &address, const QString &shown);

// Builds hidden text.
QString makeHidden(const QString &text);

// What the grid shows for a cell: the shown text of a link cell, otherwise the
// text with every <Z>...</Z> part removed.
QString displayText(QStringView text);

} // namespace CellText
