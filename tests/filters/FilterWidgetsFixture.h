/*
 * Builds a five-product ResultsTable and the filtering objects the main window keeps around it,
 * for the dialog and quick-filter tests. product fills the columns a filter can read and wraps the
 * review count in a link unless it is NA. fill appends five rows whose Rank, Sale Price, Rating
 * and Reviews mix numbers, NA and not-extracted, so each kind of cell meets the filters. Window
 * wires a table, a SortState and a TableFilters into a TFilterForm. titles and orangeHeaders read
 * back which products are shown and which headers carry the filter colour.
 */
#pragma once

#include "filters/TableFilters.h"
#include "filters/widgets/TFilterForm.h"
#include "table/ResultsTable.h"
#include "table/SortState.h"

#include <QStringList>

#include <memory>

// A results table of five products and the filtering pieces the main window
// owns around it, for the tests that drive the filter dialog and the quick
// filter menus.
namespace FilterWidgetsFixture {

inline QStringList product(const QString &title, const QString &rank, const QString &salePrice,
                           const QString &rating, const QString &reviews)
{
    QStringList row(ResultsTable::StandardColumnCount);
    // The hidden column holds a product address built from the title.
    row[ResultsTable::HiddenCol] = QStringLiteral("<Z>http://h/dp/") + title + QStringLiteral("</Z>");
    row[ResultsTable::RankCol] = rank;
    row[ResultsTable::CategoryCol] = QStringLiteral("Electronics");
    row[ResultsTable::TitleCol] = title;
    row[ResultsTable::SalePriceCol] = salePrice;
    row[ResultsTable::RatingCol] = rating;
    // A count is stored as a link's text, as in a real reviews cell, so the filters must read the
    // shown number rather than the address.
    row[ResultsTable::ReviewsCol] = reviews == QLatin1String("NA")
        ? reviews
        : QStringLiteral("<a href=\"http://h/product-reviews/B\">") + reviews + QStringLiteral("</a>");
    return row;
}

inline void fill(ResultsTable &table)
{
    table.appendRow(product(QStringLiteral("USB cable"), QStringLiteral("3"), QStringLiteral("9.99"),
                            QStringLiteral("4.5"), QStringLiteral("150")));
    table.appendRow(product(QStringLiteral("HDMI cable"), QStringLiteral("40"), QStringLiteral("25"),
                            QStringLiteral("3"), QStringLiteral("100")));
    table.appendRow(product(QStringLiteral("USB hub"), QStringLiteral("NA"), QStringLiteral("NA"),
                            QStringLiteral("4"), QStringLiteral("NA")));
    table.appendRow(product(QStringLiteral("Mouse"), QStringLiteral("not-extracted"), QStringLiteral("60"),
                            QStringLiteral("2.5"), QStringLiteral("60")));
    table.appendRow(product(QStringLiteral("Keyboard"), QStringLiteral("700"), QStringLiteral("30"),
                            QStringLiteral("NA"), QStringLiteral("2000")));
}

inline QStringList titles(const ResultsTable &table)
{
    QStringList result;
    // Reads from row 1 up to rowCount, leaving out row 0; after filtering, the tests expect only
    // the kept products here.
    for (int row = 1; row < table.rowCount(); ++row)
        result.append(table.cell(ResultsTable::TitleCol, row));
    return result;
}

inline QList<int> orangeHeaders(const ResultsTable &table)
{
    QList<int> cols;
    for (int col = 0; col < table.columnCount(); ++col)
        if (table.headerHasFilterColour(col))
            cols.append(col);
    return cols;
}

inline const QStringList &allTitles()
{
    // Same order as fill appends them, so an unfiltered table compares equal to this list.
    static const QStringList all = {QStringLiteral("USB cable"), QStringLiteral("HDMI cable"),
                                    QStringLiteral("USB hub"), QStringLiteral("Mouse"), QStringLiteral("Keyboard")};
    return all;
}

// The main window's filtering pieces around a filled table, with the dialog.
struct Window
{
    ResultsTable table;
    SortState sortState;
    // NA is the not-available marker, the same one the condition tests pass to FilterConditionSet.
    TableFilters filters{QStringLiteral("NA")};
    std::unique_ptr<TFilterForm> form;

    // The form is created last, after the table is set up and, unless filled is false, given its
    // five products.
    explicit Window(bool filled = true)
    {
        table.SetDataGrid(QStringLiteral("FULL"), 900);
        if (filled)
            fill(table);
        form = std::make_unique<TFilterForm>(filters, table, sortState);
    }

    FilterGrid &grid() { return filters.filterGrid(); }
    QList<FilterRow> rows() const { return filters.filterGrid().filterRows(); }
};

} // namespace FilterWidgetsFixture
