/*
 * Tests ResultsTable, the grid of product rows under header row 0, and ResultsTableModel, the item
 * model that shows its visible data rows. productRow builds a twelve-cell product row: hidden
 * addresses in column 0, the ID as a link in column 3, the title in 4, the price in 5 and 6, and a
 * review link in 11. The cases pin the empty-table rule of a header plus one blank row, header
 * lookup, column widths, item counting, bulk versus single removal, row filters, stable row IDs
 * and CellText parsing. Several run QAbstractItemModelTester, so every table change must produce
 * consistent model signals.
 */
#include "table/CellText.h"
#include "table/ResultsTable.h"
#include "table/ResultsTableModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Column 0 holds two hidden parts, the product address and then an image address; title and price
// are parameters so filters can tell rows apart.
QStringList productRow(const QString &asin, const QString &title = QStringLiteral("Thing"),
                       const QString &price = QStringLiteral("9.99"))
{
    const QString address = QStringLiteral("http://www.amazon.com/dp/") + asin;
    return {CellText::makeHidden(address) + CellText::makeHidden(QStringLiteral("http://img/x.jpg")),
            QStringLiteral("not-extracted"),
            QStringLiteral("Books"),
            CellText::makeLink(address, asin),
            title,
            price,
            price,
            QStringLiteral("0.00"),
            QStringLiteral("0"),
            QStringLiteral("0.40"),
            QStringLiteral("4.5"),
            CellText::makeLink(QStringLiteral("http://www.amazon.com/product-reviews/") + asin, QStringLiteral("12"))};
}

} // namespace

class tst_ResultsTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsAsTheEmptyTable();
    void getColIndex_data();
    void getColIndex();
    void sharedWidth_data();
    void sharedWidth();
    void colsResetKeepsRows();
    void rowRuleAndItemCount();
    void emptyTableTests();
    void removingEveryRowLeavesOneEmptyRow();
    void filterHidesRowsAndTestsNewOnes();
    void removingManyRowsMatchesRemovingThemOneByOne_data();
    void removingManyRowsMatchesRemovingThemOneByOne();
    void reorderUnderFilterKeepsHiddenRows();
    void rowIdsFollowTheirRows();
    void storedCellWriteRetestsTheFilter();
    void cellText_data();
    void cellText();
    void modelFollowsTable();
};

void tst_ResultsTable::startsAsTheEmptyTable()
{
    const ResultsTable table;
    // A fresh table already holds a header row and one blank data row: two rows, zero items.
    QCOMPARE(table.rowCount(), 2);
    QCOMPARE(table.columnCount(), 12);
    for (int col = 0; col < 12; ++col)
        QVERIFY(table.cell(col, 1).isEmpty());
    QCOMPARE(table.header(0), QString());
    QCOMPARE(table.header(8), QStringLiteral("Savings %"));
    QCOMPARE(table.itemCount(), 0);
    // Column 0, the hidden column, starts with width 0.
    QCOMPARE(table.columnWidth(0), 0);
}

void tst_ResultsTable::getColIndex_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("expected");
    // GetColIndex is expected to trim blanks, ignore case and match substrings, returning the
    // first header that contains the text; "savings" thus hits column 7 before "Savings %" in
    // column 8.
    QTest::newRow("lower case finds the first match") << QStringLiteral("savings") << 7;
    QTest::newRow("exact Savings %") << QStringLiteral("Savings %") << 8;
    QTest::newRow("blanks around Rank") << QStringLiteral("  Rank\t") << 1;
    QTest::newRow("no such header") << QStringLiteral("Reviews Link") << -1;
    QTest::newRow("empty never matches") << QString() << -1;
    QTest::newRow("substring") << QStringLiteral("price") << 5;
}

void tst_ResultsTable::getColIndex()
{
    QFETCH(QString, title);
    QFETCH(int, expected);
    QCOMPARE(ResultsTable().GetColIndex(title), expected);
}

void tst_ResultsTable::sharedWidth_data()
{
    QTest::addColumn<int>("gridWidth");
    QTest::addColumn<int>("expected");
    // A narrow grid gives a negative shared width, which the table clamps to 0 when it applies it,
    // as the loop below checks.
    QTest::newRow("768 px grid") << 768 << 51;
    QTest::newRow("exact division") << 765 << 51;
    QTest::newRow("too narrow rounds towards minus infinity") << 400 << -2;
}

void tst_ResultsTable::sharedWidth()
{
    QFETCH(int, gridWidth);
    QFETCH(int, expected);
    QCOMPARE(ResultsTable::sharedColumnWidth(gridWidth, 12), expected);
    ResultsTable table;
    // FULL is expected to give columns 0 to 4 fixed widths and every later column the shared
    // width.
    table.SetDataGrid(QStringLiteral("FULL"), gridWidth);
    const int widths[] = {0, 90, 70, 80, 150};
    for (int col = 0; col < 5; ++col)
        QCOMPARE(table.columnWidth(col), widths[col]);
    for (int col = 5; col < 12; ++col)
        QCOMPARE(table.columnWidth(col), std::max(expected, 0));
}

void tst_ResultsTable::colsResetKeepsRows()
{
    ResultsTable table;
    table.appendRow(productRow(QStringLiteral("B000000001")));
    table.appendRow(productRow(QStringLiteral("B000000002")));
    table.setColumnWidth(4, 300);
    table.setCell(1, 0, QStringLiteral("Changed"));
    // COLS is expected to keep the product rows but restore header texts and widths, undoing both
    // setColumnWidth(4, 300) and the edited header cell at column 1, row 0.
    table.SetDataGrid(QStringLiteral("COLS"), 768);
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.cell(3, 2), productRow(QStringLiteral("B000000002")).at(3));
    QCOMPARE(table.columnWidth(4), 150);
    QCOMPARE(table.header(1), QStringLiteral("Rank"));
}

void tst_ResultsTable::rowRuleAndItemCount()
{
    ResultsTable table;
    // appendRow returns the row the product took: the first fills the blank row 1 without growing
    // the table, the second adds row 2.
    QCOMPARE(table.appendRow(productRow(QStringLiteral("B000000001"))), 1);
    QCOMPARE(table.rowCount(), 2);
    QCOMPARE(table.itemCount(), 1);
    QCOMPARE(table.appendRow(productRow(QStringLiteral("B000000002"))), 2);
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.itemCount(), 2);
    QCOMPARE(table.cell(4, 2), QStringLiteral("Thing"));

    // A row without its hidden cell does not count as data.
    ResultsTable odd;
    QStringList noHidden = productRow(QStringLiteral("B1"));
    // With column 0 cleared the row is still stored, but itemCount ignores it.
    noHidden[0].clear();
    odd.appendRow(noHidden);
    QCOMPARE(odd.itemCount(), 0);
}

void tst_ResultsTable::emptyTableTests()
{
    ResultsTable table;
    QVERIFY(!table.hasDataInHiddenColumn());
    QVERIFY(table.isEmptyForExport());
    QVERIFY(!table.holdsData());
    table.appendRow(productRow(QStringLiteral("B1")));
    QVERIFY(table.hasDataInHiddenColumn());
    QVERIFY(!table.isEmptyForExport());
    QVERIFY(table.holdsData());
    // Only a heading row: no data for the prompts.
    table.setCell(1, 1, QString());
    QVERIFY(!table.holdsData());
}

void tst_ResultsTable::removingEveryRowLeavesOneEmptyRow()
{
    ResultsTable table;
    for (int i = 0; i < 4; ++i)
        table.appendRow(productRow(QStringLiteral("B%1").arg(i)));
    // removeRows takes row numbers: removing rows 1 and 3 of B0 to B3 leaves B1 and B3 as rows 1
    // and 2.
    table.removeRows({1, 3});
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.cell(4, 1), QStringLiteral("Thing"));
    QVERIFY(table.cell(3, 1).contains(QStringLiteral("B1")));
    QVERIFY(table.cell(3, 2).contains(QStringLiteral("B3")));
    // Unordered and repeated numbers are expected to remove each row once; removing the last
    // products leaves the single blank row.
    table.removeRows({2, 1, 2});
    QCOMPARE(table.rowCount(), 2);
    QVERIFY(table.cell(0, 1).isEmpty());
    QCOMPARE(table.itemCount(), 0);
    // Usable again: the next product fills row 1.
    QCOMPARE(table.appendRow(productRow(QStringLiteral("B9"))), 1);
    QCOMPARE(table.rowCount(), 2);
}

void tst_ResultsTable::removingManyRowsMatchesRemovingThemOneByOne_data()
{
    QTest::addColumn<bool>("filtered");
    QTest::addColumn<int>("step"); // every step-th visible row goes
    QTest::newRow("every other row") << false << 2;
    QTest::newRow("every row") << false << 1;
    QTest::newRow("every third row under a filter") << true << 3;
    QTest::newRow("every shown row under a filter") << true << 1;
}

void tst_ResultsTable::removingManyRowsMatchesRemovingThemOneByOne()
{
    QFETCH(bool, filtered);
    QFETCH(int, step);
    // Both tables get 150 products whose titles cycle t0 to t6, so the filter on t3 hides every
    // seventh product.
    auto make = [&] {
        ResultsTable table;
        for (int i = 0; i < 150; ++i)
            table.appendRow(productRow(QStringLiteral("B%1").arg(i), QStringLiteral("t%1").arg(i % 7)));
        if (filtered)
            table.setRowFilter([](const QStringList &cells) { return cells[4] != QLatin1String("t3"); });
        return table;
    };
    ResultsTable many = make();
    ResultsTable single = make();
    ResultsTableModel model(many);
    // The tester watches the bulk-removed table's model, so the bulk path must emit consistent
    // removal signals.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QList<int> rows;
    for (int row = 1; row < many.rowCount(); row += step)
        rows.append(row);
    // Asserting the list exceeds ResultsTable::SmallRemoval keeps every case above that threshold,
    // so large removals are compared.
    QVERIFY(rows.size() > ResultsTable::SmallRemoval);
    many.removeRows(rows);
    // Removing from the last row upward keeps the remaining numbers valid for the one-by-one
    // table.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        single.removeRows({*it});
    // The model shows each visible row except header row 0.
    QCOMPARE(model.rowCount(), many.rowCount() - 1);
    for (ResultsTable *table : {&many, &single})
        table->clearRowFilter();
    QCOMPARE(many.rowCount(), single.rowCount());
    for (int row = 1; row < many.rowCount(); ++row)
        QCOMPARE(many.rowCells(row), single.rowCells(row));
}

void tst_ResultsTable::filterHidesRowsAndTestsNewOnes()
{
    ResultsTable table;
    table.appendRow(productRow(QStringLiteral("B1"), QStringLiteral("cheap"), QStringLiteral("5")));
    table.appendRow(productRow(QStringLiteral("B2"), QStringLiteral("dear"), QStringLiteral("50")));
    // Only rows priced over 10 show; appendRow then returns 0 for a hidden product and the next
    // shown row number otherwise.
    table.setRowFilter([](const QStringList &cells) { return cells[5].toDouble() > 10; });
    QCOMPARE(table.rowCount(), 2);
    QCOMPARE(table.cell(4, 1), QStringLiteral("dear"));
    QCOMPARE(table.itemCount(), 1);
    QCOMPARE(table.appendRow(productRow(QStringLiteral("B3"), QStringLiteral("cheap too"), QStringLiteral("1"))), 0);
    QCOMPARE(table.appendRow(productRow(QStringLiteral("B4"), QStringLiteral("dearer"), QStringLiteral("90"))), 2);
    QCOMPARE(table.rowCount(), 3);
    table.clearRowFilter();
    QCOMPARE(table.rowCount(), 5);
    QCOMPARE(table.cell(4, 3), QStringLiteral("cheap too"));

    // A filter that hides everything never lets a product overwrite another.
    table.setRowFilter([](const QStringList &) { return false; });
    // With everything hidden only the header row counts.
    QCOMPARE(table.rowCount(), 1);
    QCOMPARE(table.itemCount(), 0);
    table.appendRow(productRow(QStringLiteral("B5")));
    table.clearRowFilter();
    // B5 was still stored: header plus B1 to B5 make six rows.
    QCOMPARE(table.rowCount(), 6);
}

void tst_ResultsTable::reorderUnderFilterKeepsHiddenRows()
{
    ResultsTable table;
    for (const char *title : {"a", "hidden", "b", "c"})
        table.appendRow(productRow(QStringLiteral("B"), QString::fromLatin1(title)));
    table.setRowFilter([](const QStringList &cells) { return cells[4] != QLatin1String("hidden"); });
    // reorderRows gives the new order of the visible rows: a, b, c at rows 1 to 3 become c, a, b,
    // while the hidden row keeps its stored slot 2.
    table.reorderRows({3, 1, 2});
    QCOMPARE(table.cell(4, 1), QStringLiteral("c"));
    QCOMPARE(table.cell(4, 2), QStringLiteral("a"));
    QCOMPARE(table.cell(4, 3), QStringLiteral("b"));
    table.clearRowFilter();
    QCOMPARE(table.rowCount(), 5);
    QCOMPARE(table.cell(4, 2), QStringLiteral("hidden"));
}

void tst_ResultsTable::rowIdsFollowTheirRows()
{
    ResultsTable table;
    // Row IDs are nonzero for stored rows and 0 for the header, a row number out of range, or
    // before any append.
    QCOMPARE(table.lastAppendedRowId(), ResultsTable::RowId(0));
    QHash<QString, ResultsTable::RowId> ids;
    for (const char *title : {"a", "hidden", "b", "c"}) {
        table.appendRow(productRow(QStringLiteral("B"), QString::fromLatin1(title)));
        ids.insert(QString::fromLatin1(title), table.lastAppendedRowId());
    }
    QCOMPARE(ids.size(), 4);
    QVERIFY(!ids.values().contains(0));
    QCOMPARE(table.rowId(1), ids[QStringLiteral("a")]); // the first product took the empty row
    QCOMPARE(table.rowId(0), ResultsTable::RowId(0));
    QCOMPARE(table.rowId(9), ResultsTable::RowId(0));

    table.setRowFilter([](const QStringList &cells) { return cells[4] != QLatin1String("hidden"); });
    table.reorderRows({3, 1, 2});
    // After the reorder, visible row 2 is "a".
    table.removeRows({2}); // "a"
    QVERIFY(!table.containsRow(ids[QStringLiteral("a")]));
    // A removed ID reads as an empty cell and refuses writes.
    QCOMPARE(table.storedCell(ids[QStringLiteral("a")], 4), QString());
    QVERIFY(!table.setStoredCell(ids[QStringLiteral("a")], 1, QStringLiteral("7")));
    for (const char *title : {"hidden", "b", "c"})
        QCOMPARE(table.storedCell(ids[QString::fromLatin1(title)], 4), QString::fromLatin1(title));
    QCOMPARE(table.rowId(1), ids[QStringLiteral("c")]);
    QCOMPARE(table.rowId(2), ids[QStringLiteral("b")]);

    // Emptying the table gives its blank row a new ID.
    table.clearRowFilter();
    table.removeRows({1, 2, 3});
    QCOMPARE(table.rowCount(), 2);
    QVERIFY(table.rowId(1) != 0);
    for (const ResultsTable::RowId id : std::as_const(ids))
        QVERIFY(!table.containsRow(id));
}

void tst_ResultsTable::storedCellWriteRetestsTheFilter()
{
    ResultsTable table;
    ResultsTableModel model(table);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Rows wait with "extracting..." in their Rank cell while it is looked up.
    table.setRowFilter([](const QStringList &cells) {
        return cells[1] != QLatin1String("extracting...") && cells[1].toInt() < 100;
    });
    QList<ResultsTable::RowId> ids;
    for (const char *title : {"a", "b", "c"}) {
        QStringList cells = productRow(QStringLiteral("B"), QString::fromLatin1(title));
        cells[1] = QStringLiteral("extracting...");
        // Each product is hidden on arrival, so appendRow returns 0 and the model stays empty.
        QCOMPARE(table.appendRow(cells), 0);
        ids.append(table.lastAppendedRowId());
    }
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(table.storedCell(ids[2], 1), QStringLiteral("extracting..."));

    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // A hidden row that now passes shows up in its place among the shown rows.
    QVERIFY(table.setStoredCell(ids[2], 1, QStringLiteral("30")));
    QVERIFY(table.setStoredCell(ids[0], 1, QStringLiteral("10")));
    QCOMPARE(inserted.size(), 2);
    QCOMPARE(inserted.at(1).at(1).toInt(), 0); // "a" went in before "c"
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.cell(4, 1), QStringLiteral("a"));
    QCOMPARE(table.cell(4, 2), QStringLiteral("c"));
    // One that fails stays hidden and keeps its value.
    QVERIFY(table.setStoredCell(ids[1], 1, QStringLiteral("500")));
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.storedCell(ids[1], 1), QStringLiteral("500"));
    // A shown row that still passes changes in place; one that fails goes.
    QVERIFY(table.setStoredCell(ids[2], 1, QStringLiteral("40")));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(table.cell(1, 2), QStringLiteral("40"));
    // "NA" converts to 0 with toInt, which passes the < 100 test, so the row stays shown.
    QVERIFY(table.setStoredCell(ids[0], 1, QStringLiteral("NA")) && table.rowCount() == 3);
    // "extracting..." fails the filter, so this row leaves the model.
    QVERIFY(table.setStoredCell(ids[0], 1, QStringLiteral("extracting...")));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(table.rowCount(), 2);
    QCOMPARE(table.cell(4, 1), QStringLiteral("c"));
    QCOMPARE(model.rowCount(), 1);

    table.clearRowFilter();
    QCOMPARE(table.rowCount(), 4);
    // Hidden row b kept the "500" written while it failed the filter.
    QCOMPARE(table.cell(1, 2), QStringLiteral("500"));
}

void tst_ResultsTable::cellText_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("address");
    // parseLink is expected to accept only a cell that is exactly one link; displayText shows its
    // text, blanks hidden-column markup and leaves other markup as literal text.
    QTest::newRow("link") << QStringLiteral("<a href=\"http://x/dp/B1\">B1</a>") << QStringLiteral("B1")
                          << QStringLiteral("http://x/dp/B1");
    QTest::newRow("hidden column") << QStringLiteral("<Z>http://a</Z><Z>http://b</Z>") << QString() << QString();
    QTest::newRow("markup in a title stays text") << QStringLiteral("<b>Bold</b> & <i>x</i>")
                                                  << QStringLiteral("<b>Bold</b> & <i>x</i>") << QString();
    QTest::newRow("link with extra text is plain") << QStringLiteral("x<a href=\"u\">t</a>")
                                                   << QStringLiteral("x<a href=\"u\">t</a>") << QString();
    QTest::newRow("NA reviews") << QStringLiteral("NA") << QStringLiteral("NA") << QString();
}

void tst_ResultsTable::cellText()
{
    QFETCH(QString, cell);
    QFETCH(QString, shown);
    QFETCH(QString, address);
    QCOMPARE(CellText::displayText(cell), shown);
    const auto link = CellText::parseLink(cell);
    QCOMPARE(link ? link->address : QString(), address);
}

void tst_ResultsTable::modelFollowsTable()
{
    ResultsTable table;
    ResultsTableModel model(table);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Model row 0 is table row 1, so a fresh table shows one blank row.
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 12);
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Product ID"));

    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    table.appendRow(productRow(QStringLiteral("B000000001"))); // fills the blank row 1 in place
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(inserted.size(), 0);
    QCOMPARE(changed.size(), 1);
    table.appendRow(productRow(QStringLiteral("B000000002")));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(inserted.size(), 1);
    const QModelIndex asin = model.index(1, 3);
    QCOMPARE(asin.data().toString(), QStringLiteral("B000000002"));
    QVERIFY(asin.data(ResultsTableModel::IsLinkRole).toBool());
    QCOMPARE(asin.data(ResultsTableModel::LinkAddressRole).toString(),
             QStringLiteral("http://www.amazon.com/dp/B000000002"));
    // Hidden-column text displays as empty.
    QCOMPARE(model.index(0, 0).data().toString(), QString());
    QVERIFY(!(model.flags(asin) & Qt::ItemIsEditable));

    table.setHeaderFilterColour(6, true);
    QVERIFY(model.headerData(6, Qt::Horizontal, ResultsTableModel::HeaderFilterColourRole).toBool());
    table.setRowFilter([](const QStringList &cells) { return cells[3].contains(QLatin1String("02")); });
    // The filter keeps only the row whose ID contains "02".
    QCOMPARE(model.rowCount(), 1);
    table.removeRows({1});
    QCOMPARE(model.rowCount(), 0); // the hidden row is still there
    table.clearRowFilter();
    QCOMPARE(model.rowCount(), 1);
    table.SetDataGrid(QStringLiteral("FULL"), 768);
    // FULL resets the layout but keeps the single remaining product.
    QCOMPARE(model.rowCount(), 1);
}

QTEST_GUILESS_MAIN(tst_ResultsTable)
#include "tst_resultstable.moc"
