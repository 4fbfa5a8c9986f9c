/*
 * Tests DeleteGridRows, which removes each data row touched by a CellSelection from a ResultsTable
 * and reports Done or TableEmpty. tableOfProducts builds tables titled P1, P2, ..., and titles()
 * reads the titles back from row 1 on, so each case is checked by the titles that remain. The
 * cases cover disjoint and repeated selections, rows outside the data, an empty table, deleting
 * down to nothing and deleting under a row filter.
 */
#include "table/CellSelection.h"
#include "table/ResultsTable.h"
#include "table/RowDeletion.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A results table of `count` products whose Title is "P1", "P2", ...
ResultsTable tableOfProducts(int count)
{
    ResultsTable table;
    for (int i = 1; i <= count; ++i) {
        QStringList row(ResultsTable::StandardColumnCount);
        // The filled hidden cell makes each row a product; a row with an empty hidden cell is not
        // counted by itemCount.
        row[ResultsTable::HiddenCol] = u"<Z>http://host/dp/P%1</Z>"_s.arg(i);
        row[ResultsTable::RankCol] = u"not-extracted"_s;
        row[ResultsTable::TitleCol] = u"P%1"_s.arg(i);
        table.appendRow(row);
    }
    return table;
}

QStringList titles(const ResultsTable &table)
{
    QStringList result;
    // Row 0 is the header row, so data rows start at 1.
    for (int row = 1; row < table.rowCount(); ++row)
        result.append(table.cell(ResultsTable::TitleCol, row));
    return result;
}

using Cells = QList<QPair<int, int>>; // (column, row)

} // namespace

class TestDeleteRows final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deleteSelectedRows_data();
    void deleteSelectedRows();
    void emptyTableIsRefused();
    void lastRowGoneLeavesUsableTable();
    void deletesVisibleRowsUnderFilter();
};

void TestDeleteRows::deleteSelectedRows_data()
{
    QTest::addColumn<int>("products");
    QTest::addColumn<Cells>("selected");
    QTest::addColumn<QStringList>("remaining");
    // Removing the only product leaves the single blank row, read back as one empty title.
    QTest::newRow("single row selected") << 1 << Cells{{4, 1}} << QStringList{QString()};
    QTest::newRow("single row, nothing selected") << 1 << Cells{} << QStringList{u"P1"_s};
    // Rows 1, 3 and 5 go; column numbers play no part in which rows are removed.
    QTest::newRow("disjoint cells in three rows")
        << 5 << Cells{{3, 1}, {7, 3}, {1, 5}} << QStringList{u"P2"_s, u"P4"_s};
    QTest::newRow("several cells of one row remove it once")
        << 3 << Cells{{1, 2}, {2, 2}, {11, 2}} << QStringList{u"P1"_s, u"P3"_s};
    // Row 0, row 9 of a three-row table and row -1 are not data rows, so nothing is removed, yet
    // the outcome is still Done.
    QTest::newRow("header and stale rows are not data rows")
        << 3 << Cells{{4, 0}, {4, 9}, {4, -1}} << QStringList{u"P1"_s, u"P2"_s, u"P3"_s};
    // Deleting every product leaves one blank row, as with a single product.
    QTest::newRow("every row selected") << 4 << Cells{{0, 1}, {0, 2}, {5, 3}, {5, 4}} << QStringList{QString()};
}

void TestDeleteRows::deleteSelectedRows()
{
    QFETCH(int, products);
    QFETCH(Cells, selected);
    QFETCH(QStringList, remaining);
    ResultsTable table = tableOfProducts(products);
    CellSelection selection;
    for (const auto &[col, row] : selected)
        selection.select(col, row);

    QCOMPARE(DeleteGridRows(table, selection), DeleteRowsOutcome::Done);
    QCOMPARE(titles(table), remaining);
    // No data row keeps a mark: the rows it pointed at are gone or renumbered.
    for (int row : selection.rows())
        QCOMPARE(row, 0);
}

void TestDeleteRows::emptyTableIsRefused()
{
    ResultsTable table;
    CellSelection selection;
    selection.select(4, 1);
    QCOMPARE(DeleteGridRows(table, selection), DeleteRowsOutcome::TableEmpty);
    QCOMPARE(TableEmptyMessage(), u"Table is empty."_s);
    // An empty table is the header plus one blank row, so the row count stays 2 and the selection
    // is left untouched.
    QCOMPARE(table.rowCount(), 2);
    QVERIFY(selection.isSelected(4, 1));
}

void TestDeleteRows::lastRowGoneLeavesUsableTable()
{
    ResultsTable table = tableOfProducts(2);
    CellSelection selection;
    selection.select(4, 1);
    selection.select(4, 2);
    QCOMPARE(DeleteGridRows(table, selection), DeleteRowsOutcome::Done);
    QCOMPARE(table.rowCount(), 2);
    QCOMPARE(table.columnCount(), int(ResultsTable::StandardColumnCount));
    QCOMPARE(table.header(ResultsTable::TitleCol), u"Title"_s);
    // The remaining row 1 is blank in every one of the standard columns.
    QCOMPARE(table.rowCells(1), QStringList(ResultsTable::StandardColumnCount));
    QCOMPARE(table.itemCount(), 0);
    // A second delete is refused like on a fresh table, and the next search
    // fills row 1 again.
    selection.select(4, 1);
    QCOMPARE(DeleteGridRows(table, selection), DeleteRowsOutcome::TableEmpty);
    QStringList row(ResultsTable::StandardColumnCount);
    row[ResultsTable::HiddenCol] = u"<Z>x</Z>"_s;
    // appendRow returns the row the product landed in, here the blank row 1.
    QCOMPARE(table.appendRow(row), 1);
    QCOMPARE(table.itemCount(), 1);
}

void TestDeleteRows::deletesVisibleRowsUnderFilter()
{
    ResultsTable table = tableOfProducts(5);
    // Shows P2 and P4 only, as visible rows 1 and 2.
    table.setRowFilter([](const QStringList &cells) {
        return cells[ResultsTable::TitleCol] == u"P2"_s || cells[ResultsTable::TitleCol] == u"P4"_s;
    });
    CellSelection selection;
    // Selected rows are visible rows: with P2 and P4 shown, row 2 is P4, so only P4 goes and the
    // hidden P1, P3 and P5 survive.
    selection.select(4, 2);
    QCOMPARE(DeleteGridRows(table, selection), DeleteRowsOutcome::Done);
    QCOMPARE(titles(table), QStringList{u"P2"_s});
    table.clearRowFilter();
    QCOMPARE(titles(table), (QStringList{u"P1"_s, u"P2"_s, u"P3"_s, u"P5"_s}));
}

QTEST_GUILESS_MAIN(TestDeleteRows)
#include "tst_deleterows.moc"
