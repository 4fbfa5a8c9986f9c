/*
 * Tests how result cells are compared and how columns are sorted. MyCompare and MyHTMLCompare are
 * checked pair by pair in both argument orders. TableSorter::sort is checked on one filled column,
 * and its order is compared against DataGridRawCompare. Further tests cover refusals on the hidden
 * column, header clicks that keep SortState's column, order and header colour, and sorting under a
 * row filter. Every table comes from tableWithColumn and is read back through columnCells.
 */
#include "table/CellCompare.h"
#include "table/ResultsTable.h"
#include "table/SortState.h"
#include "table/TableSorter.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Wraps shown in anchor markup pointing at address, so the comparers can be tested on link cells
// whose visible text and markup order differently.
QString link(const QString &address, const QString &shown)
{
    return u"<a href=\""_s + address + u"\">"_s + shown + u"</a>"_s;
}

// A results table whose column col holds the given cells, one product per row.
ResultsTable tableWithColumn(int col, const QStringList &cells)
{
    ResultsTable table;
    for (int i = 0; i < cells.size(); ++i) {
        // Every other cell in the row stays empty, so only col and the hidden column carry data.
        QStringList row(ResultsTable::StandardColumnCount);
        // Each row gets a distinct hidden value (P0, P1, ...), so any reordering of rows shows up
        // in the hidden column.
        row[ResultsTable::HiddenCol] = u"<Z>http://host/dp/P%1</Z>"_s.arg(i);
        row[col] = cells[i];
        table.appendRow(row);
    }
    return table;
}

QStringList columnCells(const ResultsTable &table, int col)
{
    QStringList cells;
    // Starts at 1 because row 0 is not an appended product row; the filter test gets a rowCount of
    // 6 after five appends. The list holds only the product cells, top to bottom.
    for (int row = 1; row < table.rowCount(); ++row)
        cells.append(table.cell(col, row));
    return cells;
}

} // namespace

// Each slot runs as a test function, and a slot ending in _data supplies the rows for the slot of
// the same stem.
class TestSorting final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void compare_data();
    void compare();
    void sortColumn_data();
    void sortColumn();
    void sortMatchesPairComparison();
    void hiddenColumnNeverSorts();
    void firstClickSortsDescendingThenToggles();
    void sortedHeaderKeepsFilterColour();
    void sortWhileFilteredKeepsHiddenRows();
};

void TestSorting::compare_data()
{
    // When true, a row is checked with MyHTMLCompare; when false, with MyCompare. The expected
    // value is the sign only: -1, 0 or 1.
    QTest::addColumn<bool>("visibleText");
    QTest::addColumn<QString>("str1");
    QTest::addColumn<QString>("str2");
    QTest::addColumn<int>("expected");
    QTest::newRow("MyCompare: larger price") << false << u"19.99"_s << u"5.00"_s << 1;
    QTest::newRow("MyCompare: smaller price") << false << u"5.00"_s << u"19.99"_s << -1;
    // 007 and 7 compare equal, so numeric cells compare by value rather than by their characters.
    QTest::newRow("MyCompare: leading zeros compare by value") << false << u"007"_s << u"7"_s << 0;
    QTest::newRow("MyCompare: number above NA") << false << u"5.00"_s << u"NA"_s << 1;
    QTest::newRow("MyCompare: NA below number") << false << u"NA"_s << u"0"_s << -1;
    QTest::newRow("MyCompare: NA before not-extracted (capital first)") << false << u"NA"_s << u"not-extracted"_s << -1;
    // A leading minus makes the cell text, and text ranks below every number, so -5 sorts under 3.
    QTest::newRow("MyCompare: negative is text, below numbers") << false << u"-5"_s << u"3"_s << -1;
    QTest::newRow("MyCompare: negative compares as text with text") << false << u"-5"_s << u"NA"_s << -1;
    QTest::newRow("MyCompare: text against negative") << false << u"NA"_s << u"-5"_s << 1;
    QTest::newRow("MyCompare: identical texts") << false << u"NA"_s << u"NA"_s << 0;
    QTest::newRow("MyCompare: empty below text") << false << QString() << u"NA"_s << -1;
    QTest::newRow("MyCompare: lone point is zero") << false << u"."_s << u"NA"_s << 1;
    QTest::newRow("MyCompare: minus zero is zero") << false << u"-0"_s << u"0"_s << 0;
    QTest::newRow("MyCompare: minus zero below one") << false << u"-0"_s << u"1"_s << -1;
    // The expected 1 shows the comparison goes on past the shared prefix "Wireless Mouse ", where
    // P follows M.
    QTest::newRow("MyCompare: texts equal in their first twelve units") << false << u"Wireless Mouse Pad"_s << u"Wireless Mouse Mat"_s << 1;
    // The count 120 inside the link is compared as a number against 99.
    QTest::newRow("MyCompare: review link by its count") << false << link(u"http://h/product-reviews/B1"_s, u"120"_s) << u"99"_s << 1;
    QTest::newRow("MyCompare: thousands separator is text") << false << u"1,000"_s << u"5"_s << -1;
    // Neither shown text is numeric, so the markup decides: address BZ comes after BA, even though
    // AAA comes before ZZZ.
    QTest::newRow("MyCompare: non-numeric links compare their markup") << false
        << link(u"http://h/dp/BZ"_s, u"AAA"_s) << link(u"http://h/dp/BA"_s, u"ZZZ"_s) << 1;
    // The order is case-sensitive with capitals first, so Z comes before a.
    QTest::newRow("MyHTMLCompare: upper case before lower case") << true << u"Zebra"_s << u"apple"_s << -1;
    QTest::newRow("MyHTMLCompare: case decides between equal letters") << true << u"Apple"_s << u"apple"_s << -1;
    QTest::newRow("MyHTMLCompare: identical") << true << u"apple"_s << u"apple"_s << 0;
    QTest::newRow("MyHTMLCompare: numbers are text here") << true << u"10"_s << u"9"_s << -1;
    // MyHTMLCompare compares the text between the tags, so A before B wins over the addresses z
    // and a.
    QTest::newRow("MyHTMLCompare: visible text decides, not the address") << true
        << link(u"http://z"_s, u"A"_s) << link(u"http://a"_s, u"B"_s) << -1;
}

void TestSorting::compare()
{
    QFETCH(bool, visibleText);
    QFETCH(QString, str1);
    QFETCH(QString, str2);
    QFETCH(int, expected);
    const auto compare = visibleText ? MyHTMLCompare : MyCompare;
    QCOMPARE(compare(str1, str2), expected);
    // The swapped call must negate the result, so a row expecting 0 also demands symmetry.
    QCOMPARE(compare(str2, str1), -expected);
}

void TestSorting::sortColumn_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QStringList>("expected");
    // Descending gives 19.99, 5.00, NA, so NA always sits below numbers.
    const QStringList prices = {u"5.00"_s, u"NA"_s, u"19.99"_s};
    QTest::newRow("Sale Price descending") << int(ResultsTable::SalePriceCol) << prices << true
                                           << QStringList{u"19.99"_s, u"5.00"_s, u"NA"_s};
    QTest::newRow("Sale Price ascending") << int(ResultsTable::SalePriceCol) << prices << false
                                          << QStringList{u"NA"_s, u"5.00"_s, u"19.99"_s};
    // Ascending gives NA, not-extracted, 120: text stays below the number, and NA comes before
    // not-extracted because capitals come first.
    const QStringList ranks = {u"not-extracted"_s, u"120"_s, u"NA"_s};
    QTest::newRow("Rank ascending") << int(ResultsTable::RankCol) << ranks << false
                                    << QStringList{u"NA"_s, u"not-extracted"_s, u"120"_s};
    QTest::newRow("Rank descending") << int(ResultsTable::RankCol) << ranks << true
                                     << QStringList{u"120"_s, u"not-extracted"_s, u"NA"_s};
    QTest::newRow("Title ascending, case-sensitive")
        << int(ResultsTable::TitleCol) << QStringList{u"apple"_s, u"Zebra"_s, u"Apple"_s} << false
        << QStringList{u"Apple"_s, u"Zebra"_s, u"apple"_s};
    // Title uses text order, so 10 and 100 both come before 9.
    QTest::newRow("Title compares digits as text")
        << int(ResultsTable::TitleCol) << QStringList{u"9"_s, u"10"_s, u"100"_s} << false
        << QStringList{u"10"_s, u"100"_s, u"9"_s};
    QTest::newRow("Category ascending")
        << int(ResultsTable::CategoryCol) << QStringList{u"toys"_s, u"Books"_s, u"Electronics"_s} << false
        << QStringList{u"Books"_s, u"Electronics"_s, u"toys"_s};
    const QString reviews10 = link(u"http://h/product-reviews/A"_s, u"10"_s);
    const QString reviews9 = link(u"http://h/product-reviews/B"_s, u"9"_s);
    QTest::newRow("Reviews by the count inside the link")
        << int(ResultsTable::ReviewsCol) << QStringList{reviews9, u"NA"_s, reviews10} << true
        << QStringList{reviews10, reviews9, u"NA"_s};
    // 4.5 and 04.50 are equal by value, and the expected list keeps them in input order. Equal
    // cells therefore keep their relative order under a descending sort.
    QTest::newRow("Rating with leading zeros keeps equal cells in order")
        << int(ResultsTable::RatingCol) << QStringList{u"4.5"_s, u"04.50"_s, u"3"_s} << true
        << QStringList{u"4.5"_s, u"04.50"_s, u"3"_s};
}

void TestSorting::sortColumn()
{
    QFETCH(int, col);
    QFETCH(QStringList, cells);
    QFETCH(bool, descending);
    QFETCH(QStringList, expected);
    ResultsTable table = tableWithColumn(col, cells);
    // sort returns true for a column it accepts.
    QVERIFY(TableSorter::sort(table, col, descending ? Qt::DescendingOrder : Qt::AscendingOrder));
    QCOMPARE(columnCells(table, col), expected);
}

// The per-sort keys must order rows exactly as the pair comparison would.
void TestSorting::sortMatchesPairComparison()
{
    // The mix covers empty and lone-point cells, exponent, currency and comma forms, negatives,
    // links and shared prefixes, plus "ab\0", which differs from "ab" only by an embedded null
    // character.
    const QStringList mixed = {
        u"12"_s,  u"NA"_s,   u"-3"_s, u"not-extracted"_s, u"0.5"_s,     u"1e2"_s,
        u""_s,    u"007"_s,  u"7"_s,  link(u"http://x"_s, u"40"_s), u"abc"_s, u"."_s,
        u"$5"_s,  u"Zed"_s,  u"1,5"_s, link(u"http://y"_s, u"n/a"_s), u"-0"_s, u"Wireless B"_s,
        u"Wireless A"_s, u"Wireless"_s, u"Wireles"_s, u"Wireless Mouse"_s, u"Wireless Mous"_s, u"ab\0"_s, u"ab"_s,
    };
    // Both a numeric-style column and a text column are sorted each way.
    for (int col : {int(ResultsTable::SalePriceCol), int(ResultsTable::TitleCol)}) {
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            ResultsTable table = tableWithColumn(col, mixed);
            QVERIFY(TableSorter::sort(table, col, order));
            // Only neighbouring rows are checked. Ascending needs each pair to be at most 0 and
            // descending at least 0, and a failure message shows the two cells.
            for (int row = 1; row + 1 < table.rowCount(); ++row) {
                const int result = DataGridRawCompare(table, col, row, row + 1);
                if (order == Qt::AscendingOrder)
                    QVERIFY2(result <= 0, qPrintable(table.cell(col, row) + u" / "_s + table.cell(col, row + 1)));
                else
                    QVERIFY2(result >= 0, qPrintable(table.cell(col, row) + u" / "_s + table.cell(col, row + 1)));
            }
        }
    }
}

void TestSorting::hiddenColumnNeverSorts()
{
    ResultsTable table = tableWithColumn(ResultsTable::RankCol, {u"3"_s, u"1"_s, u"2"_s});
    // Snapshot of the distinct hidden values P0 to P2, used to prove nothing moved.
    const QStringList before = columnCells(table, ResultsTable::HiddenCol);
    QVERIFY(!TableSorter::sort(table, ResultsTable::HiddenCol, Qt::AscendingOrder));
    SortState state;
    QVERIFY(!TableSorter::headerClicked(table, table, state, ResultsTable::HiddenCol));
    // A column index equal to columnCount is out of range and is refused like the hidden column.
    QVERIFY(!TableSorter::sort(table, table.columnCount(), Qt::AscendingOrder));
    QCOMPARE(columnCells(table, ResultsTable::HiddenCol), before);
    // The refused click leaves the state without a sort column, which reads as -1.
    QCOMPARE(state.column(), -1);
}

void TestSorting::firstClickSortsDescendingThenToggles()
{
    ResultsTable table = tableWithColumn(ResultsTable::RankCol, {u"1"_s, u"3"_s, u"2"_s});
    SortState state;
    // The first click on a column sorts it descending and records it in state.
    QVERIFY(TableSorter::headerClicked(table, table, state, ResultsTable::RankCol));
    QCOMPARE(state.column(), int(ResultsTable::RankCol));
    QCOMPARE(state.order(), Qt::DescendingOrder);
    QCOMPARE(columnCells(table, ResultsTable::RankCol), (QStringList{u"3"_s, u"2"_s, u"1"_s}));

    // A second click on the same column flips the order to ascending and re-sorts.
    QVERIFY(TableSorter::headerClicked(table, table, state, ResultsTable::RankCol));
    QCOMPARE(state.order(), Qt::AscendingOrder);
    QCOMPARE(columnCells(table, ResultsTable::RankCol), (QStringList{u"1"_s, u"2"_s, u"3"_s}));

    // Another column starts descending again.
    QVERIFY(TableSorter::headerClicked(table, table, state, ResultsTable::TitleCol));
    QCOMPARE(state.column(), int(ResultsTable::TitleCol));
    QCOMPARE(state.order(), Qt::DescendingOrder);
}

void TestSorting::sortedHeaderKeepsFilterColour()
{
    ResultsTable dataGrid = tableWithColumn(ResultsTable::RatingCol, {u"4"_s, u"5"_s});
    ResultsTable tempGrid = tableWithColumn(ResultsTable::RatingCol, {u"1"_s, u"2"_s});
    // Only the visible table's Rating header carries the filter colour.
    dataGrid.setHeaderFilterColour(ResultsTable::RatingCol, true);
    SortState state;
    // DataGridCanSort sets sortHeaderColour from the given table's header: Filter for the marked
    // Rating column, None for Title.
    QVERIFY(state.DataGridCanSort(dataGrid, ResultsTable::RatingCol));
    QCOMPARE(state.sortHeaderColour(), HeaderColour::Filter);
    QVERIFY(state.DataGridCanSort(dataGrid, ResultsTable::TitleCol));
    QCOMPARE(state.sortHeaderColour(), HeaderColour::None);
    // The scratch table sorts, but the colour still follows the visible table.
    QVERIFY(TableSorter::headerClicked(tempGrid, dataGrid, state, ResultsTable::RatingCol));
    QCOMPARE(state.sortHeaderColour(), HeaderColour::Filter);
    // tempGrid's own cells were reordered descending, as on a first click.
    QCOMPARE(columnCells(tempGrid, ResultsTable::RatingCol), (QStringList{u"2"_s, u"1"_s}));
}

void TestSorting::sortWhileFilteredKeepsHiddenRows()
{
    ResultsTable table = tableWithColumn(ResultsTable::RankCol, {u"1"_s, u"NA"_s, u"3"_s, u"NA"_s, u"2"_s});
    // The filter hides the two rows whose rank is NA.
    table.setRowFilter([](const QStringList &cells) { return cells[ResultsTable::RankCol] != u"NA"_s; });
    QVERIFY(TableSorter::sort(table, ResultsTable::RankCol, Qt::DescendingOrder));
    // Only the visible rows are read back, sorted descending.
    QCOMPARE(columnCells(table, ResultsTable::RankCol), (QStringList{u"3"_s, u"2"_s, u"1"_s}));
    table.clearRowFilter();
    // After clearing the filter, both NA rows are still present, and the row count is still six.
    QCOMPARE(columnCells(table, ResultsTable::RankCol).count(u"NA"_s), 2);
    QCOMPARE(table.rowCount(), 6);
}

// Runs the test object without a GUI application.
QTEST_GUILESS_MAIN(TestSorting)
#include "tst_sorting.moc"
