/*
 * Tests, without widgets, how TableFilters applies its grid rows to a ResultsTable. They check
 * which products stay visible, which headers turn orange, which quick filter items are checked,
 * the item counts, rows appended while filtering, menu check clicks through GridPMCheckClick, and
 * ClearAllFilters together with a SortState. The table holds five products whose numeric cells
 * include plain numbers, "NA" and "not-extracted", and whose reviews are wrapped in links. init
 * rebuilds both the table and the filters before every test, so the shared members carry no state
 * from one test to the next.
 */
#include "filters/FilterNumberReading.h"
#include "filters/QuickFilterMenus.h"
#include "filters/TableFilters.h"
#include "table/ResultsTable.h"
#include "table/SortState.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

using Rows = QList<FilterRow>;
using Checks = QList<QPair<int, int>>; // (menu, item)

// Values follow the order of quickFilterMenus, so each name is that menu's index: RankPM is 0 and
// ReviewsPM is 7.
enum Menu { RankPM, listPricePM, salePricePM, savingsPM, SavePercentPM, CommPM, RatingsPM, ReviewsPM };

QString reviewsLink(const QString &count)
{
    // The review count sits inside a link. The cases below expect it to be compared as a number
    // all the same, for example 150 passing "Greater than 100".
    return u"<a href=\"http://h/product-reviews/B\">"_s + count + u"</a>"_s;
}

QStringList product(const QString &title, const QString &rank, const QString &salePrice, const QString &rating,
                    const QString &reviews)
{
    // The row is sized to the standard column count; cells not set below stay empty.
    QStringList row(ResultsTable::StandardColumnCount);
    row[ResultsTable::HiddenCol] = u"<Z>http://h/dp/"_s + title + u"</Z>"_s;
    row[ResultsTable::RankCol] = rank;
    row[ResultsTable::CategoryCol] = u"Electronics"_s;
    row[ResultsTable::TitleCol] = title;
    row[ResultsTable::SalePriceCol] = salePrice;
    row[ResultsTable::RatingCol] = rating;
    // "NA" is stored without a link, so the Reviews column also covers the not-available marker.
    row[ResultsTable::ReviewsCol] = reviews == u"NA"_s ? reviews : reviewsLink(reviews);
    return row;
}

// Five products covering numbers, "NA" and "not-extracted".
void fill(ResultsTable &table)
{
    // Values per product are rank, sale price, rating and reviews: USB cable 3/9.99/4.5/150, HDMI
    // cable 40/25.00/3/100, USB hub NA/NA/4/NA, Mouse not-extracted/60/2.5/60 and Keyboard
    // 700/30/NA/2000.
    table.appendRow(product(u"USB cable"_s, u"3"_s, u"9.99"_s, u"4.5"_s, u"150"_s));
    table.appendRow(product(u"HDMI cable"_s, u"40"_s, u"25.00"_s, u"3"_s, u"100"_s));
    table.appendRow(product(u"USB hub"_s, u"NA"_s, u"NA"_s, u"4"_s, u"NA"_s));
    table.appendRow(product(u"Mouse"_s, u"not-extracted"_s, u"60"_s, u"2.5"_s, u"60"_s));
    table.appendRow(product(u"Keyboard"_s, u"700"_s, u"30"_s, u"NA"_s, u"2000"_s));
}

const QStringList allTitles = {u"USB cable"_s, u"HDMI cable"_s, u"USB hub"_s, u"Mouse"_s, u"Keyboard"_s};

QStringList titles(const ResultsTable &table)
{
    QStringList result;
    // Row 0 is the header. The expectations show that rowCount and cell cover only the rows the
    // filters leave visible, so this lists the shown titles in order.
    for (int row = 1; row < table.rowCount(); ++row)
        result.append(table.cell(ResultsTable::TitleCol, row));
    return result;
}

QList<int> orangeHeaders(const ResultsTable &table)
{
    QList<int> cols;
    for (int col = 0; col < table.columnCount(); ++col)
        if (table.headerHasFilterColour(col))
            cols.append(col);
    return cols;
}

// Walks every item of every menu in menu order, then item order, so expected Checks must be listed
// in that order.
Checks checked(const TableFilters &filters)
{
    Checks result;
    const QList<QuickFilterMenu> &menus = quickFilterMenus();
    for (int menu = 0; menu < menus.size(); ++menu)
        for (int item = 0; item < menus[menu].thresholds.size(); ++item)
            if (filters.checks().isChecked(menu, item))
                result.append({menu, item});
    return result;
}

void setRows(TableFilters &filters, const Rows &rows)
{
    filters.filterGrid().setFilterRows(rows);
}

// A check item click as the menu reports it: index now shows `checked`.
void click(TableFilters &filters, ResultsTable &table, int menu, int index, bool checked)
{
    // `checked` is the item's new state: true applies the threshold and false removes that menu's
    // row.
    filters.GridPMCheckClick(menu, index, checked, table);
}

} // namespace

class TestTableFilters final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void setFilters_data();
    void setFilters();
    void itemCountFollowsFilters();
    void rowsAddedWhileFilteringAreTestedAtOnce();
    void reapplyingBringsRowsBack();
    void quickFilterClicks();
    void quickFilterKeepsDialogRows();
    void quickFilterOverwritesUnmatchedDialogValue();
    void quickFilterAppliesEditsNotYetApplied();
    void clearAllFilters();

private:
    ResultsTable m_table;
    // "NA" is the not-available marker, and the C locale makes values such as "9.99" parse with a
    // dot.
    TableFilters m_filters{u"NA"_s, FilterNumberReading(QLocale::c())};
};

void TestTableFilters::init()
{
    // init runs before each test, so every test starts from the five products and a fresh, empty
    // filter list.
    m_table = ResultsTable();
    fill(m_table);
    m_filters = TableFilters(u"NA"_s, FilterNumberReading(QLocale::c()));
}

void TestTableFilters::setFilters_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QList<int>>("orange");
    QTest::addColumn<Checks>("checks");
    const int reviews = ResultsTable::ReviewsCol;
    // HDMI cable's 100 is not greater than 100 and USB hub's NA fails. The threshold 100 is item 3
    // of the Reviews menu.
    QTest::newRow("Reviews > 100 hides 100 and NA, checks Greater > 100")
        << Rows{{u"Reviews"_s, u"Greater than"_s, u"100"_s}} << QStringList{u"USB cable"_s, u"Keyboard"_s}
        << QList<int>{reviews} << Checks{{ReviewsPM, 3}};
    // 150 is not a menu threshold, so nothing is checked, and USB cable's 150 is not greater than
    // 150.
    QTest::newRow("Reviews > 150 filters but checks nothing")
        << Rows{{u"Reviews"_s, u"Greater than"_s, u"150"_s}} << QStringList{u"Keyboard"_s} << QList<int>{reviews}
        << Checks{};
    QTest::newRow("empty list shows every row") << Rows{FilterRow()} << allTitles << QList<int>{} << Checks{};
    // A "Top 100" row hides no product and colours no header.
    QTest::newRow("Top 100 changes nothing")
        << Rows{{u"Top 100"_s, u"Greater than"_s, u"5"_s}} << allTitles << QList<int>{} << Checks{};
    // 25.00 is not greater than 25 and NA fails, which leaves Mouse (60) and Keyboard (30). The
    // threshold 25 is item 2 of the Sale Price menu.
    QTest::newRow("dialog row Sale Price > 25 checks Greater > 25")
        << Rows{{u"Sale Price"_s, u"Greater than"_s, u"25"_s}} << QStringList{u"Mouse"_s, u"Keyboard"_s}
        << QList<int>{int(ResultsTable::SalePriceCol)} << Checks{{salePricePM, 2}};
    QTest::newRow("dialog row Sale Price > 30 checks nothing")
        << Rows{{u"Sale Price"_s, u"Greater than"_s, u"30"_s}} << QStringList{u"Mouse"_s}
        << QList<int>{int(ResultsTable::SalePriceCol)} << Checks{};
    // Ranks 3 and 40 pass. The NA and not-extracted ranks are hidden along with 700.
    QTest::newRow("Rank Less than with its own compare type checks Less < 50")
        << Rows{{u"Rank"_s, u"Less than"_s, u"50"_s}} << QStringList{u"USB cable"_s, u"HDMI cable"_s}
        << QList<int>{int(ResultsTable::RankCol)} << Checks{{RankPM, 1}};
    // As expected here, the not-extracted rank of Mouse passes "Greater than 50" while NA does
    // not. The menu uses "Less than", so no item matches.
    QTest::newRow("Rank Greater than matches no menu")
        << Rows{{u"Rank"_s, u"Greater than"_s, u"50"_s}} << QStringList{u"Mouse"_s, u"Keyboard"_s}
        << QList<int>{int(ResultsTable::RankCol)} << Checks{};
    // The rows combine: "usb" keeps both USB products, and their ratings 4.5 and 4 are above 3.
    // Both filtered columns turn orange.
    QTest::newRow("text and numeric rows combine")
        << Rows{{u"Title"_s, u"Contains"_s, u"usb"_s}, {u"Rating"_s, u"Greater than"_s, u"3"_s}}
        << QStringList{u"USB cable"_s, u"USB hub"_s}
        << QList<int>{int(ResultsTable::TitleCol), int(ResultsTable::RatingCol)} << Checks{{RatingsPM, 2}};
    // Both Reviews rows apply, so the stricter one decides what shows, and each row checks its own
    // item.
    QTest::newRow("two rows matching one menu check both items")
        << Rows{{u"Reviews"_s, u"Greater than"_s, u"10"_s}, {u"Reviews"_s, u"Greater than"_s, u"100"_s}}
        << QStringList{u"USB cable"_s, u"Keyboard"_s} << QList<int>{reviews}
        << Checks{{ReviewsPM, 0}, {ReviewsPM, 3}};
}

void TestTableFilters::setFilters()
{
    QFETCH(Rows, rows);
    QFETCH(QStringList, shown);
    QFETCH(QList<int>, orange);
    QFETCH(Checks, checks);
    // The Comm header is already orange beforehand. SetFilters must clear colours for columns
    // without a row, which is why Comm never appears in the expected lists.
    m_table.setHeaderFilterColour(ResultsTable::CommCol, true); // left over from an earlier list
    setRows(m_filters, rows);
    m_filters.SetFilters(m_table);
    // Filtering stays on even when the list is empty.
    QVERIFY(m_table.isFiltering());
    QCOMPARE(titles(m_table), shown);
    QCOMPARE(orangeHeaders(m_table), orange);
    QCOMPARE(checked(m_filters), checks);
}

void TestTableFilters::itemCountFollowsFilters()
{
    QCOMPARE(m_table.itemCount(), 5);
    setRows(m_filters, {{u"Reviews"_s, u"Greater than"_s, u"100"_s}});
    m_filters.SetFilters(m_table);
    QCOMPARE(m_table.itemCount(), 2);
    // itemCount counts the visible products, while rowCount also includes the header: 2 items and
    // 3 rows.
    QCOMPARE(m_table.rowCount(), 3);
    setRows(m_filters, {{u"Title"_s, u"Contains"_s, u"nothing like this"_s}});
    m_filters.SetFilters(m_table);
    QCOMPARE(m_table.itemCount(), 0);
    SortState sortState;
    // ClearAllFilters brings the count back to all five products.
    m_filters.ClearAllFilters(m_table, sortState);
    QCOMPARE(m_table.itemCount(), 5);
}

void TestTableFilters::rowsAddedWhileFilteringAreTestedAtOnce()
{
    setRows(m_filters, {{u"Reviews"_s, u"Greater than"_s, u"100"_s}});
    m_filters.SetFilters(m_table);
    // appendRow returns the row where the new product shows: 0 when the active filter hides it (3
    // reviews), and 3 for 300 reviews, after the two rows already visible.
    QCOMPARE(m_table.appendRow(product(u"Few reviews"_s, u"1"_s, u"5"_s, u"5"_s, u"3"_s)), 0);
    QCOMPARE(m_table.appendRow(product(u"Many reviews"_s, u"2"_s, u"5"_s, u"5"_s, u"300"_s)), 3);
    QCOMPARE(titles(m_table), (QStringList{u"USB cable"_s, u"Keyboard"_s, u"Many reviews"_s}));
    QCOMPARE(m_table.itemCount(), 3);
}

void TestTableFilters::reapplyingBringsRowsBack()
{
    // Products hidden by a stricter list must come back when a looser one is applied, so hiding
    // never drops data.
    setRows(m_filters, {{u"Reviews"_s, u"Greater than"_s, u"1000"_s}});
    m_filters.SetFilters(m_table);
    QCOMPARE(titles(m_table), QStringList{u"Keyboard"_s});
    setRows(m_filters, {{u"Reviews"_s, u"Greater than"_s, u"50"_s}});
    m_filters.SetFilters(m_table);
    QCOMPARE(titles(m_table), (QStringList{u"USB cable"_s, u"HDMI cable"_s, u"Mouse"_s, u"Keyboard"_s}));
}

void TestTableFilters::quickFilterClicks()
{
    // "Greater > 50" on the empty list fills the first row.
    click(m_filters, m_table, ReviewsPM, 1, true);
    QCOMPARE(m_filters.filterGrid().filterRows(), (Rows{{u"Reviews"_s, u"Greater than"_s, u"50"_s}}));
    QCOMPARE(checked(m_filters), (Checks{{ReviewsPM, 1}}));
    QCOMPARE(titles(m_table), (QStringList{u"USB cable"_s, u"HDMI cable"_s, u"Mouse"_s, u"Keyboard"_s}));

    // "Greater > 100" replaces it: still one row, only the new item checked.
    click(m_filters, m_table, ReviewsPM, 3, true);
    QCOMPARE(m_filters.filterGrid().filterRows(), (Rows{{u"Reviews"_s, u"Greater than"_s, u"100"_s}}));
    QCOMPARE(checked(m_filters), (Checks{{ReviewsPM, 3}}));
    QCOMPARE(titles(m_table), (QStringList{u"USB cable"_s, u"Keyboard"_s}));

    // A second menu adds its own row.
    click(m_filters, m_table, RankPM, 1, true);
    QCOMPARE(m_filters.filterGrid().filterRows(),
             (Rows{{u"Reviews"_s, u"Greater than"_s, u"100"_s}, {u"Rank"_s, u"Less than"_s, u"50"_s}}));
    // RankPM sorts before ReviewsPM because checked() walks menus by index.
    QCOMPARE(checked(m_filters), (Checks{{RankPM, 1}, {ReviewsPM, 3}}));
    QCOMPARE(titles(m_table), QStringList{u"USB cable"_s});

    // Unchecking removes just that menu's row.
    click(m_filters, m_table, RankPM, 1, false);
    QCOMPARE(m_filters.filterGrid().filterRows(), (Rows{{u"Reviews"_s, u"Greater than"_s, u"100"_s}}));

    // Unchecking the last row's item resets the list: every row shown, filtering
    // still on, no orange header.
    click(m_filters, m_table, ReviewsPM, 3, false);
    QVERIFY(m_filters.filterGrid().isEmptyList());
    QCOMPARE(checked(m_filters), Checks{});
    QCOMPARE(titles(m_table), allTitles);
    QCOMPARE(orangeHeaders(m_table), QList<int>{});
    // Unlike ClearAllFilters, a reset by unchecking leaves filtering switched on.
    QVERIFY(m_table.isFiltering());
}

void TestTableFilters::quickFilterKeepsDialogRows()
{
    setRows(m_filters, {{u"Title"_s, u"Contains"_s, u"usb"_s}, {u"Reviews"_s, u"Greater than"_s, u"75"_s}});
    m_filters.SetFilters(m_table);
    // The dialog value 75 is a Reviews threshold (item 2), so applying the rows checks it.
    QCOMPARE(checked(m_filters), (Checks{{ReviewsPM, 2}}));
    // "Greater > 10" overwrites the dialog row's value.
    click(m_filters, m_table, ReviewsPM, 0, true);
    QCOMPARE(m_filters.filterGrid().filterRows(),
             (Rows{{u"Title"_s, u"Contains"_s, u"usb"_s}, {u"Reviews"_s, u"Greater than"_s, u"10"_s}}));
    // Only USB cable has "usb" in its title and more than 10 reviews; USB hub's NA fails.
    QCOMPARE(titles(m_table), QStringList{u"USB cable"_s});
    // Unchecking it removes only the Reviews row; the Title filter stays.
    click(m_filters, m_table, ReviewsPM, 0, false);
    QCOMPARE(m_filters.filterGrid().filterRows(), (Rows{{u"Title"_s, u"Contains"_s, u"usb"_s}}));
    QCOMPARE(titles(m_table), (QStringList{u"USB cable"_s, u"USB hub"_s}));
    QCOMPARE(orangeHeaders(m_table), QList<int>{int(ResultsTable::TitleCol)});
}

void TestTableFilters::quickFilterOverwritesUnmatchedDialogValue()
{
    setRows(m_filters, {{u"Sale Price"_s, u"Greater than"_s, u"30"_s}});
    m_filters.SetFilters(m_table);
    QCOMPARE(checked(m_filters), Checks{});
    click(m_filters, m_table, salePricePM, 0, true);
    // Item 0 of the Sale Price menu is 5. The unmatched value 30 is overwritten with it rather
    // than a row being added.
    QCOMPARE(m_filters.filterGrid().filterRows(), (Rows{{u"Sale Price"_s, u"Greater than"_s, u"5"_s}}));
    QCOMPARE(checked(m_filters), (Checks{{salePricePM, 0}}));
}

// Rows edited in the dialog and left with Cancel take effect at the next click.
void TestTableFilters::quickFilterAppliesEditsNotYetApplied()
{
    // Item 3 is "Greater > 100", which fills the empty list's first row.
    click(m_filters, m_table, ReviewsPM, 3, true);
    FilterGrid &grid = m_filters.filterGrid();
    // Row 1 is complete, so a row 2 can be inserted. Its cells are edited without SetFilters, so
    // the visible titles do not change yet.
    QVERIFY(grid.InsertNewFilter());
    grid.setCell(FilterGrid::ColumnCol, 2, u"Title"_s);
    grid.setCell(FilterGrid::CompareTypeCol, 2, u"Does not contain"_s);
    grid.setCell(FilterGrid::ValueCol, 2, u"keyboard"_s);
    QCOMPARE(titles(m_table), (QStringList{u"USB cable"_s, u"Keyboard"_s}));
    // A click applies the whole grid, including the pending "Does not contain keyboard" row, which
    // hides Keyboard. The Ratings row is appended as a fourth grid row after the header and the
    // two existing rows.
    click(m_filters, m_table, RatingsPM, 0, true);
    QCOMPARE(titles(m_table), QStringList{u"USB cable"_s});
    QCOMPARE(m_filters.filterGrid().rowCount(), 4);
}

void TestTableFilters::clearAllFilters()
{
    // A sort state is needed to check that clearing resets the sort header colour.
    SortState sortState;
    // On a table without filters: nothing hidden, the list stays empty.
    m_filters.ClearAllFilters(m_table, sortState);
    QVERIFY(!m_table.isFiltering());
    QVERIFY(m_filters.filterGrid().isEmptyList());
    QCOMPARE(titles(m_table), allTitles);

    click(m_filters, m_table, ReviewsPM, 3, true);
    // Replaces the quick filter's single row with a dialog-style list of two rows and applies it.
    setRows(m_filters, {{u"Reviews"_s, u"Greater than"_s, u"100"_s}, {u"Title"_s, u"Contains"_s, u"usb"_s}});
    m_filters.SetFilters(m_table);
    // Sorting by a filtered column succeeds and gives the sort header the filter colour.
    QVERIFY(sortState.DataGridCanSort(m_table, ResultsTable::ReviewsCol));
    QCOMPARE(sortState.sortHeaderColour(), HeaderColour::Filter);

    m_filters.ClearAllFilters(m_table, sortState);
    QVERIFY(!m_table.isFiltering());
    QCOMPARE(titles(m_table), allTitles);
    QCOMPARE(orangeHeaders(m_table), QList<int>{});
    QCOMPARE(checked(m_filters), Checks{});
    QCOMPARE(sortState.sortHeaderColour(), HeaderColour::None);
    // The filter list is left with its single default row.
    QCOMPARE(m_filters.filterGrid().filterRows(), Rows{FilterRow()});
}

// Runs the tests under a core application without widgets.
QTEST_GUILESS_MAIN(TestTableFilters)
#include "tst_tablefilters.moc"
