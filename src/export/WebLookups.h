#pragma once

#include <QString>

class CellSelection;
class ResultsTable;

// The two web look-ups of the table's pop-up menu, as addresses for the caller
// to open (and, for the search, a value for the clipboard).
namespace WebLookups {

struct Search
{
    QString warning; // "Table is empty." when refused
    QString value;   // the product ID searched for; empty: do nothing
    QString address; // http://<search host>/#q=<value>, the value not encoded
};

// "Search Google": the first selected data row's product ID.
Search searchForSelectedProduct(const ResultsTable &table, const CellSelection &selection);

// "Google keyword tool".
QString keywordToolAddress();

} // namespace WebLookups
