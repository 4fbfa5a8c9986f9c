#pragma once

#include <QString>
#include <QStringView>

// Reading the pieces of a results table cell written as a link
// (<a href="address">shown text</a>) the way every exporter does, so that a
// cell that is not quite a link gives the same answer everywhere.
namespace LinkCell {

// The text after the first ">" (the whole text when there is none) up to the
// next "<"; empty when no "<" follows. "NA" gives "".
QString shownText(QStringView cell);

// The text between the first and the second double quote; empty without them.
QString quotedAddress(QStringView cell);

// The text after the first "href", from the next double quote to the one after
// it; empty when the cell has no such address.
QString hrefAddress(QStringView cell);

// The cell holds "href=" in any letter case.
bool isLink(QStringView cell);

} // namespace LinkCell
