/*
 * Unit tests for the filter list model and the helpers around it, run without a GUI. Each test
 * builds its own FilterGrid, usually through gridOf, and checks a few things: how an empty list is
 * kept, how rows are inserted, appended and removed, how picking a column resets the compare type,
 * and how a grid loads from file cells. Other tests cover deleting selected rows through
 * DeleteGridRows, the compare type lists, the fixed quick filter menu table, the header-to-menu
 * mapping and caption parsing. Row 0 of a grid is the header, so filter rows start at row 1 and
 * the expected row counts include the header.
 */
#include "filters/FilterGrid.h"
#include "filters/FilterNames.h"
#include "filters/QuickFilterMenus.h"
#include "table/CellSelection.h"
#include "table/ResultsTable.h"
#include "table/RowDeletion.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

using Rows = QList<FilterRow>;

// Loads the rows through setFilterRows and returns the grid by value, so each data-driven case can
// set up its starting list in one expression.
FilterGrid gridOf(const Rows &rows)
{
    FilterGrid grid;
    grid.setFilterRows(rows);
    return grid;
}

// A default FilterRow with all cells empty; the tests expect an empty list to hold exactly this
// one row.
const FilterRow blank;

} // namespace

class TestFilterGrid final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyList();
    void insertNewFilter_data();
    void insertNewFilter();
    void appendFilter_data();
    void appendFilter();
    void removeFilter_data();
    void removeFilter();
    void pickingAColumnEmptiesTheCompareType();
    void gridFromFile_data();
    void gridFromFile();
    void deleteSelectedFilterRows_data();
    void deleteSelectedFilterRows();
    void compareTypeLists_data();
    void compareTypeLists();
    void quickFilterMenus();
    void menuForHeader_data();
    void menuForHeader();
    void thresholdOfCaption_data();
    void thresholdOfCaption();
};

void TestFilterGrid::emptyList()
{
    FilterGrid grid;
    QVERIFY(grid.isEmptyList());
    // Two rows: the header at row 0 and the single blank filter row at row 1.
    QCOMPARE(grid.rowCount(), 2);
    QCOMPARE(grid.headers(), (QStringList{u"Column"_s, u"Compare Type"_s, u"Value"_s}));
    QCOMPARE(grid.filterRows(), Rows{blank});
    // A row with a Column and Compare Type but no Value still counts as empty.
    grid.setCell(FilterGrid::ColumnCol, 1, u"Title"_s);
    grid.setCell(FilterGrid::CompareTypeCol, 1, u"Contains"_s);
    QVERIFY(grid.isEmptyList());
    grid.setCell(FilterGrid::ValueCol, 1, u"usb"_s);
    QVERIFY(!grid.isEmptyList());
    // SetFilterGrid throws away the filled row and goes back to the one blank row, even though the
    // list was no longer empty.
    grid.SetFilterGrid();
    QCOMPARE(grid.filterRows(), Rows{blank});
}

void TestFilterGrid::insertNewFilter_data()
{
    QTest::addColumn<FilterRow>("last");
    QTest::addColumn<bool>("added");
    // Only a last row with Column, Compare Type and Value all filled lets InsertNewFilter add a
    // row; any missing cell makes it return false and leave the list as it is.
    QTest::newRow("empty list") << blank << false;
    QTest::newRow("no column") << FilterRow{QString(), u"Contains"_s, u"x"_s} << false;
    QTest::newRow("no compare type") << FilterRow{u"Title"_s, QString(), u"x"_s} << false;
    QTest::newRow("no value") << FilterRow{u"Title"_s, u"Contains"_s, QString()} << false;
    QTest::newRow("complete") << FilterRow{u"Title"_s, u"Contains"_s, u"x"_s} << true;
}

void TestFilterGrid::insertNewFilter()
{
    QFETCH(FilterRow, last);
    QFETCH(bool, added);
    FilterGrid grid = gridOf({{u"Rank"_s, u"Less than"_s, u"5"_s}, last});
    QCOMPARE(grid.InsertNewFilter(), added);
    // Header plus the Rank row plus `last` gives 3; a successful insert adds a fourth row, at
    // index 3, which must be blank.
    QCOMPARE(grid.rowCount(), added ? 4 : 3);
    if (added)
        QCOMPARE(grid.filterRow(3), blank);
}

void TestFilterGrid::appendFilter_data()
{
    QTest::addColumn<Rows>("before");
    QTest::addColumn<FilterRow>("written");
    QTest::addColumn<Rows>("after");
    const FilterRow reviews50{u"Reviews"_s, u"Greater than"_s, u"50"_s};
    const FilterRow reviews100{u"Reviews"_s, u"Greater than"_s, u"100"_s};
    const FilterRow title{u"Title"_s, u"Contains"_s, u"usb"_s};
    // A blank single row is filled in place rather than kept as an extra empty row ahead of the
    // new one.
    QTest::newRow("empty list: first row written") << Rows{blank} << reviews50 << Rows{reviews50};
    // A row with the same Column and Compare Type gets its Value replaced, so one filter per
    // column and compare type is kept.
    QTest::newRow("same column and compare type: value replaced")
        << Rows{title, reviews50} << reviews100 << Rows{title, reviews100};
    QTest::newRow("dialog row overwritten too")
        << Rows{{u"Reviews"_s, u"Greater than"_s, u"75"_s}} << FilterRow{u"Reviews"_s, u"Greater than"_s, u"10"_s}
        << Rows{{u"Reviews"_s, u"Greater than"_s, u"10"_s}};
    // Same column but a different compare type does not match, so a new row is appended after the
    // existing one.
    QTest::newRow("other compare type: new row")
        << Rows{{u"Reviews"_s, u"Less than"_s, u"75"_s}} << reviews50
        << Rows{{u"Reviews"_s, u"Less than"_s, u"75"_s}, reviews50};
    // The last row has a Column but no Compare Type or Value, so it is overwritten instead of a
    // third row being added.
    QTest::newRow("incomplete last row is filled instead of adding one")
        << Rows{title, {u"Rank"_s, QString(), QString()}} << reviews50 << Rows{title, reviews50};
    // The lone row has no Value, so it is not searched for a match; the written row replaces it
    // whole, even though its column differs.
    QTest::newRow("first row without value: no search, last row taken")
        << Rows{{u"Title"_s, u"Contains"_s, QString()}} << reviews50 << Rows{reviews50};
}

void TestFilterGrid::appendFilter()
{
    QFETCH(Rows, before);
    QFETCH(FilterRow, written);
    QFETCH(Rows, after);
    FilterGrid grid = gridOf(before);
    grid.AppendFilter(written.column, written.compareType, written.value);
    QCOMPARE(grid.filterRows(), after);
}

void TestFilterGrid::removeFilter_data()
{
    QTest::addColumn<Rows>("before");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Rows>("after");
    const FilterRow title{u"Title"_s, u"Contains"_s, u"usb"_s};
    const FilterRow rating3{u"Rating"_s, u"Greater than"_s, u"3"_s};
    const FilterRow rank250{u"Rank"_s, u"Less than"_s, u"250"_s};
    // The caption's threshold "3" is compared with the Value of rows whose Column and Compare Type
    // match the arguments; only such a row is removed.
    QTest::newRow("only the matching row goes") << Rows{title, rating3} << u"Greater > 3"_s << Rows{title};
    // When two rows match, only the first one found goes and the later duplicate stays.
    QTest::newRow("first of two equal rows goes")
        << Rows{rating3, title, rating3} << u"Greater > 3"_s << Rows{title, rating3};
    QTest::newRow("no match removes nothing") << Rows{title, rating3} << u"Greater > 4"_s << Rows{title, rating3};
    // A list of one row is reset to the blank row, even though its Title row does not match the
    // Rating caption.
    QTest::newRow("a single row is reset whatever it holds") << Rows{title} << u"Greater > 3"_s << Rows{blank};
    QTest::newRow("Rank caption") << Rows{title, rank250} << u"Less < 250"_s << Rows{title};
}

void TestFilterGrid::removeFilter()
{
    QFETCH(Rows, before);
    QFETCH(QString, caption);
    QFETCH(Rows, after);
    FilterGrid grid = gridOf(before);
    // The column and compare type come from the caption's first word: "Less" captions belong to
    // Rank with "Less than", and the rest to Rating with "Greater than".
    const bool rank = caption.startsWith(u"Less"_s);
    grid.RemoveFilter(rank ? u"Rank"_s : u"Rating"_s, rank ? u"Less than"_s : u"Greater than"_s, caption);
    QCOMPARE(grid.filterRows(), after);
}

void TestFilterGrid::pickingAColumnEmptiesTheCompareType()
{
    FilterGrid grid = gridOf({{u"Title"_s, u"Contains"_s, u"usb"_s}});
    // Picking the column a row already has leaves its compare type and value alone, and the value
    // stays editable.
    grid.pickColumn(1, u"Title"_s);
    QCOMPARE(grid.filterRow(1), (FilterRow{u"Title"_s, u"Contains"_s, u"usb"_s}));
    QVERIFY(grid.canEditValue(1));
    // A different column clears the compare type, because the old one may not fit the new column.
    // The value is kept but cannot be edited until a compare type is chosen.
    grid.pickColumn(1, u"Rank"_s);
    QCOMPARE(grid.filterRow(1), (FilterRow{u"Rank"_s, QString(), u"usb"_s}));
    QVERIFY(!grid.canEditValue(1));
}

void TestFilterGrid::gridFromFile_data()
{
    QTest::addColumn<QList<QStringList>>("cells");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<Rows>("rows");
    // setGrid treats the first list as the header row and every later list as one filter row.
    QTest::newRow("header and one row")
        << QList<QStringList>{FilterGrid::standardHeaders(), {u"Reviews"_s, u"Greater than"_s, u"100"_s}}
        << FilterGrid::standardHeaders() << Rows{{u"Reviews"_s, u"Greater than"_s, u"100"_s}};
    QTest::newRow("the file's header is kept")
        << QList<QStringList>{{u"A"_s, u"B"_s, u"C"_s}, {u"x"_s, u"y"_s, u"z"_s}}
        << QStringList{u"A"_s, u"B"_s, u"C"_s} << Rows{{u"x"_s, u"y"_s, u"z"_s}};
    // Each row is cut or padded to three cells: "d" is dropped and the short row {"e"} gets two
    // empty cells.
    QTest::newRow("extra cells dropped, missing ones empty")
        << QList<QStringList>{FilterGrid::standardHeaders(), {u"a"_s, u"b"_s, u"c"_s, u"d"_s}, {u"e"_s}}
        << FilterGrid::standardHeaders() << Rows{{u"a"_s, u"b"_s, u"c"_s}, {u"e"_s, QString(), QString()}};
    QTest::newRow("header only is the empty list")
        << QList<QStringList>{FilterGrid::standardHeaders()} << FilterGrid::standardHeaders() << Rows{blank};
    // With no cells at all, the grid falls back to the standard headers and one blank row, just as
    // an empty grid does.
    QTest::newRow("nothing at all is the empty list")
        << QList<QStringList>{} << FilterGrid::standardHeaders() << Rows{blank};
}

void TestFilterGrid::gridFromFile()
{
    QFETCH(QList<QStringList>, cells);
    QFETCH(QStringList, headers);
    QFETCH(Rows, rows);
    FilterGrid grid;
    grid.setGrid(cells);
    QCOMPARE(grid.headers(), headers);
    QCOMPARE(grid.filterRows(), rows);
    // What a filter file writes reads back the same.
    FilterGrid copy;
    // Feeding gridRows back into setGrid must give the same cells, so a saved filter file reads
    // back unchanged.
    copy.setGrid(grid.gridRows());
    QCOMPARE(copy.gridRows(), grid.gridRows());
}

void TestFilterGrid::deleteSelectedFilterRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("selectedRows");
    QTest::addColumn<QStringList>("remainingValues");
    // Selection rows are grid rows, where 1 is the first filter row; deleting rows 1 and 3 of
    // v1..v3 leaves only v2.
    QTest::newRow("first and last of three") << 3 << QList<int>{1, 3} << QStringList{u"v2"_s};
    // Deleting every row still leaves one blank row, never a grid with only a header.
    QTest::newRow("all of them leave one blank row") << 3 << QList<int>{1, 2, 3} << QStringList{QString()};
    QTest::newRow("nothing selected") << 2 << QList<int>{} << QStringList{u"v1"_s, u"v2"_s};
}

void TestFilterGrid::deleteSelectedFilterRows()
{
    QFETCH(int, rows);
    QFETCH(QList<int>, selectedRows);
    QFETCH(QStringList, remainingValues);
    Rows filterRows;
    // Each row gets the value v1, v2, … so the surviving rows can be told apart by value alone.
    for (int i = 1; i <= rows; ++i)
        filterRows.append({u"Rank"_s, u"Less than"_s, u"v%1"_s.arg(i)});
    FilterGrid grid = gridOf(filterRows);
    CellSelection selection;
    for (int row : selectedRows)
        selection.select(FilterGrid::ValueCol, row);
    QCOMPARE(DeleteGridRows(grid, selection), DeleteRowsOutcome::Done);
    QStringList values;
    for (const FilterRow &row : grid.filterRows())
        values.append(row.value);
    QCOMPARE(values, remainingValues);
    // Deleting rows must not touch the header row.
    QCOMPARE(grid.headers(), FilterGrid::standardHeaders());
}

void TestFilterGrid::compareTypeLists_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("numeric");
    const QStringList text = {u"Contains"_s, u"Does not contain"_s};
    const QStringList numeric = {u"Equal to"_s,           u"Greater than"_s,      u"Less than"_s,
                                 u"Greater or equal to"_s, u"Less or equal to"_s, u"Not equal to"_s};
    // Text columns get the two "contain" compare types, numeric ones get the six comparisons, and
    // an empty column gets none and is not numeric.
    QTest::newRow("Category") << u"Category"_s << text << false;
    QTest::newRow("Product ID") << u"Product ID"_s << text << false;
    QTest::newRow("Title") << u"Title"_s << text << false;
    QTest::newRow("Rank") << u"Rank"_s << numeric << true;
    QTest::newRow("Top 100") << u"Top 100"_s << numeric << true;
    QTest::newRow("Reviews") << u"Reviews"_s << numeric << true;
    QTest::newRow("empty") << QString() << QStringList() << false;
}

void TestFilterGrid::compareTypeLists()
{
    QFETCH(QString, column);
    QFETCH(QStringList, expected);
    QFETCH(bool, numeric);
    QCOMPARE(FilterNames::compareTypesFor(column), expected);
    QCOMPARE(FilterNames::offersNumericCompareTypes(column), numeric);
}

void TestFilterGrid::quickFilterMenus()
{
    // The global scope qualifier picks the free function, because this test slot has the same
    // name.
    const QList<QuickFilterMenu> &menus = ::quickFilterMenus();
    QStringList names;
    for (const QuickFilterMenu &menu : menus)
        names.append(menu.name);
    QCOMPARE(names, (QStringList{u"RankPM"_s, u"listPricePM"_s, u"salePricePM"_s, u"savingsPM"_s,
                                 u"SavePercentPM"_s, u"CommPM"_s, u"RatingsPM"_s, u"ReviewsPM"_s}));
    // A caption is the compare word, the sign and the threshold. Rank's item 0 has threshold 5 and
    // item 8 has threshold 5000, giving "Less < 5" and "Less < 5000".
    QCOMPARE(menus[0].caption(0), u"Less < 5"_s);
    QCOMPARE(menus[0].caption(8), u"Less < 5000"_s);
    QCOMPARE(menus[0].compareType, u"Less than"_s);
    QCOMPARE(menus[4].column, u"Savings %"_s);
    QCOMPARE(menus[4].thresholds, (QStringList{u"10"_s, u"25"_s, u"50"_s, u"75"_s, u"80"_s, u"90"_s}));
    QCOMPARE(menus[7].caption(3), u"Greater > 100"_s);
    // A caption whose threshold is not in the menu's list gives -1.
    QCOMPARE(menus[7].itemWithCaption(u"Greater > 150"_s), -1);
    // Every menu after Rank filters with "Greater than"; Rank alone uses "Less than".
    for (const QuickFilterMenu &menu : menus.mid(1))
        QCOMPARE(menu.compareType, u"Greater than"_s);
}

void TestFilterGrid::menuForHeader_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("menu");
    // Column numbers are ResultsTable columns. The hidden column 0 and the three text columns have
    // no menu (-1), the numeric columns map in order to menus 0 to 7, and a column outside the
    // table also gives -1.
    QTest::newRow("hidden column") << 0 << -1;
    QTest::newRow("Rank") << 1 << 0;
    QTest::newRow("Category") << 2 << -1;
    QTest::newRow("Product ID") << 3 << -1;
    QTest::newRow("Title") << 4 << -1;
    QTest::newRow("List Price") << 5 << 1;
    QTest::newRow("Sale Price") << 6 << 2;
    QTest::newRow("Savings") << 7 << 3;
    QTest::newRow("Savings %") << 8 << 4;
    QTest::newRow("Comm") << 9 << 5;
    QTest::newRow("Rating") << 10 << 6;
    QTest::newRow("Reviews") << 11 << 7;
    QTest::newRow("outside the table") << -1 << -1;
}

void TestFilterGrid::menuForHeader()
{
    QFETCH(int, column);
    QFETCH(int, menu);
    // A default ResultsTable is enough, because the mapping depends only on the column layout.
    const ResultsTable table;
    QCOMPARE(QuickFilterMenuForColumn(table, column), menu);
}

void TestFilterGrid::thresholdOfCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("threshold");
    // The expected threshold is the text after the last blank, or the whole caption when it has no
    // blank, as in "5".
    QTest::newRow("Less") << u"Less < 250"_s << u"250"_s;
    QTest::newRow("Greater") << u"Greater > 1000"_s << u"1000"_s;
    QTest::newRow("one blank") << u"Greater 5"_s << u"5"_s;
    QTest::newRow("no blank") << u"5"_s << u"5"_s;
}

void TestFilterGrid::thresholdOfCaption()
{
    QFETCH(QString, caption);
    QFETCH(QString, threshold);
    QCOMPARE(ThresholdOfCaption(caption), threshold);
}

// Runs the tests under a core application without widgets, since nothing here needs a window.
QTEST_GUILESS_MAIN(TestFilterGrid)
#include "tst_filtergrid.moc"
