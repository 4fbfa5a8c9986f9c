/*
 * Widget tests that drive the quick filter drop-down menus in the results grid header with real
 * mouse clicks. Grid extends the fixture's Window, which provides the table, sort state, filters
 * and dialog form. It wires a results model, a grid view and the QuickFilterPopups to the view's
 * drop-down header, and it resyncs the check marks whenever the dialog applies filters. The tests
 * open menus from the header buttons, click items, apply dialog rows through the form, and then
 * check four things: the filter rows, the visible titles, the orange headers and the checked menu
 * items. Each test builds its own Grid, so no window or popup outlives a test.
 */
#include "FilterWidgetsFixture.h"

#include "filters/FilterGrid.h"
#include "filters/widgets/QuickFilterPopups.h"
#include "table/ResultsTableModel.h"
#include "table/widgets/DropDownHeaderView.h"
#include "table/widgets/ResultsGridView.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace FilterWidgetsFixture;

namespace {

using Rows = QList<FilterRow>;

// The main window's results grid with its header menus.
struct Grid : Window
{
    // Members are built in declaration order after the Window base, so the table, sortState and
    // filters already exist. The view also exists before popups takes its address as the parent.
    ResultsTableModel model{table};
    ResultsGridView view;
    QuickFilterPopups popups{table, sortState, filters, &view};

    Grid()
    {
        // The model is attached before connecting, because the popups hook into the view's
        // drop-down header.
        view.setResultsModel(&model);
        popups.connectHeader(view.dropDownHeader());
        // After the dialog applies filters, syncChecks updates the check marks so they match the
        // new rows.
        QObject::connect(form.get(), &TFilterForm::filtersApplied, &popups, &QuickFilterPopups::syncChecks);
        // The view is sized and shown so that the header sections and their drop-down buttons have
        // geometry that mouse clicks can hit.
        view.resize(1000, 300);
        view.show();
    }

    DropDownHeaderView *header() const { return view.dropDownHeader(); }

    // Clicks the drop-down button of a header; returns the menu that opened.
    QMenu *clickDropDown(int col)
    {
        // The click goes to the centre of the section's drop-down button. The menu it opens, if
        // any, is the application's active popup, and the cast gives null when none opened.
        QTest::mouseClick(header()->viewport(), Qt::LeftButton, {}, header()->dropDownRect(col).center());
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    // Opens the column's menu from its header and clicks the item with caption.
    bool clickItem(int col, const QString &caption)
    {
        QMenu *menu = clickDropDown(col);
        if (!menu)
            return false;
        for (QAction *action : menu->actions())
            if (action->text() == caption) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                // A click that triggers an item closes the menu, so a menu still visible means the
                // click did nothing.
                return !menu->isVisible();
            }
        // No item had the caption, so the menu is closed to keep it from staying as the active
        // popup for the next step.
        menu->close();
        return false;
    }

    // The captions of the checked items of a menu.
    QStringList checkedItems(const QString &menuName) const
    {
        QStringList checked;
        // Menus are looked up by object name, the same name that allCheckedItems reads back.
        for (QAction *action : popups.menu(menuName)->actions())
            if (action->isChecked())
                checked.append(action->text());
        return checked;
    }

    QStringList allCheckedItems() const
    {
        QStringList checked;
        for (QMenu *menu : popups.menus())
            for (const QString &caption : checkedItems(menu->objectName()))
                checked.append(menu->objectName() + u": "_s + caption);
        return checked;
    }
};

} // namespace

class TestQuickFilter final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menusHoldTheThresholdsAsCheckItems()
    {
        Grid g;
        // There is one menu for each of the eight numeric result columns, in column order.
        QCOMPARE(g.popups.menus().size(), 8);
        QStringList names;
        for (QMenu *menu : g.popups.menus())
            names.append(menu->objectName());
        QCOMPARE(names, (QStringList{u"RankPM"_s, u"listPricePM"_s, u"salePricePM"_s, u"savingsPM"_s,
                                     u"SavePercentPM"_s, u"CommPM"_s, u"RatingsPM"_s, u"ReviewsPM"_s}));
        QStringList rank;
        for (QAction *action : g.popups.menu(u"RankPM"_s)->actions()) {
            // Every Rank item must be checkable, because the check mark shows which threshold is
            // applied.
            QVERIFY(action->isCheckable());
            rank.append(action->text());
        }
        QCOMPARE(rank, (QStringList{u"Less < 5"_s, u"Less < 50"_s, u"Less < 100"_s, u"Less < 250"_s, u"Less < 500"_s,
                                    u"Less < 750"_s, u"Less < 1000"_s, u"Less < 2000"_s, u"Less < 5000"_s}));
        QCOMPARE(g.popups.menu(u"RatingsPM"_s)->actions().first()->text(), u"Greater > 1"_s);
    }

    void headerButtonOpensItsColumnsMenu_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Rank") << int(ResultsTable::RankCol) << u"RankPM"_s;
        // Text columns have no quick filter menu, so clicking their button must not open a popup.
        QTest::newRow("Category") << int(ResultsTable::CategoryCol) << QString();
        QTest::newRow("Product ID") << int(ResultsTable::ProductIdCol) << QString();
        QTest::newRow("Title") << int(ResultsTable::TitleCol) << QString();
        QTest::newRow("List Price") << int(ResultsTable::ListPriceCol) << u"listPricePM"_s;
        QTest::newRow("Sale Price") << int(ResultsTable::SalePriceCol) << u"salePricePM"_s;
        QTest::newRow("Savings") << int(ResultsTable::SavingsCol) << u"savingsPM"_s;
        QTest::newRow("Savings %") << int(ResultsTable::SavingsPercentCol) << u"SavePercentPM"_s;
        QTest::newRow("Comm") << int(ResultsTable::CommCol) << u"CommPM"_s;
        QTest::newRow("Rating") << int(ResultsTable::RatingCol) << u"RatingsPM"_s;
        QTest::newRow("Reviews") << int(ResultsTable::ReviewsCol) << u"ReviewsPM"_s;
    }

    void headerButtonOpensItsColumnsMenu()
    {
        QFETCH(int, column);
        QFETCH(QString, menu);
        Grid g;
        QMenu *opened = g.clickDropDown(column);
        if (menu.isEmpty()) {
            QVERIFY(!opened);
            return;
        }
        QVERIFY(opened);
        QCOMPARE(opened->objectName(), menu);
        // Top-left corner 16 pixels left of the section's right edge, at its
        // bottom, unless the menu would leave the screen there.
        const int right = g.header()->sectionViewportPosition(column) + g.header()->sectionSize(column);
        const QPoint point = g.header()->mapToGlobal(QPoint(right - 16, g.header()->height()));
        const QRect screen = opened->screen()->availableGeometry();
        // The menu's right edge may reach the screen's last pixel but no further, so x is capped
        // at right() − width + 1. For example, a 200 px wide menu on a screen spanning x 0 to 1919
        // is capped at x 1720.
        QCOMPARE(opened->pos(), QPoint(std::min(point.x(), screen.right() - opened->width() + 1), point.y()));
        opened->close();
    }

    void hiddenColumnOpensNothing()
    {
        Grid g;
        // The hidden column never opens a menu: the call returns false and no popup becomes
        // active.
        QVERIFY(!g.popups.DataGridFixedDropDownClick(ResultsTable::HiddenCol, QPoint(10, 10)));
        QVERIFY(!QApplication::activePopupWidget());
    }

    void checkReplaceAndUncheckInOneMenu()
    {
        Grid g;
        // Counts filtersChanged emissions; the first click must emit it exactly once.
        QSignalSpy changed(&g.popups, &QuickFilterPopups::filtersChanged);

        // On the empty list the first item click fills the blank row rather than adding one.
        QVERIFY(g.clickItem(ResultsTable::ReviewsCol, u"Greater > 50"_s));
        QCOMPARE(g.rows(), (Rows{{u"Reviews"_s, u"Greater than"_s, u"50"_s}}));
        QCOMPARE(g.allCheckedItems(), QStringList{u"ReviewsPM: Greater > 50"_s});
        QCOMPARE(titles(g.table), (QStringList{u"USB cable"_s, u"HDMI cable"_s, u"Mouse"_s, u"Keyboard"_s}));
        QCOMPARE(orangeHeaders(g.table), QList<int>{ResultsTable::ReviewsCol});
        // The model shows only the rows that the filter leaves visible in the table.
        QCOMPARE(g.model.rowCount(), 4);
        QCOMPARE(changed.size(), 1);

        // Another item of the same menu replaces the row's value, and only the new item stays
        // checked.
        QVERIFY(g.clickItem(ResultsTable::ReviewsCol, u"Greater > 100"_s));
        QCOMPARE(g.rows(), (Rows{{u"Reviews"_s, u"Greater than"_s, u"100"_s}}));
        QCOMPARE(g.allCheckedItems(), QStringList{u"ReviewsPM: Greater > 100"_s});
        QCOMPARE(titles(g.table), (QStringList{u"USB cable"_s, u"Keyboard"_s}));

        // Clicking the checked item unchecks it. Because that removes the only row, the list
        // resets, every title shows again and no header stays orange.
        QVERIFY(g.clickItem(ResultsTable::ReviewsCol, u"Greater > 100"_s));
        QVERIFY(g.grid().isEmptyList());
        QVERIFY(g.allCheckedItems().isEmpty());
        QCOMPARE(titles(g.table), allTitles());
        QVERIFY(orangeHeaders(g.table).isEmpty());
    }

    void quickFilterOverwritesTheDialogsRow()
    {
        Grid g;
        // Loads a row as the dialog would. Its value 75 matches one of the Reviews menu
        // thresholds.
        g.grid().setGrid({FilterGrid::standardHeaders(), {u"Reviews"_s, u"Greater than"_s, u"75"_s}});
        // Applied behind the menus' back: the mark is there once the menu opens.
        g.filters.SetFilters(g.table);
        QMenu *menu = g.clickDropDown(ResultsTable::ReviewsCol);
        QVERIFY(menu);
        QCOMPARE(g.allCheckedItems(), QStringList{u"ReviewsPM: Greater > 75"_s});
        menu->close();

        // The quick filter overwrites the dialog's row, which has the same column and compare
        // type, instead of adding a second Reviews row.
        QVERIFY(g.clickItem(ResultsTable::ReviewsCol, u"Greater > 10"_s));
        QCOMPARE(g.rows(), (Rows{{u"Reviews"_s, u"Greater than"_s, u"10"_s}}));
        QCOMPARE(g.allCheckedItems(), QStringList{u"ReviewsPM: Greater > 10"_s});
    }

    void uncheckingRemovesOnlyItsOwnRow()
    {
        Grid g;
        g.grid().setGrid({FilterGrid::standardHeaders(), {u"Title"_s, u"Contains"_s, u"USB"_s}});
        // OkBtnClick applies the dialog's rows to the table before any menu is used.
        g.form->OkBtnClick();
        QVERIFY(g.clickItem(ResultsTable::RatingCol, u"Greater > 3"_s));
        QCOMPARE(g.rows(), (Rows{{u"Title"_s, u"Contains"_s, u"USB"_s}, {u"Rating"_s, u"Greater than"_s, u"3"_s}}));
        QCOMPARE(titles(g.table), (QStringList{u"USB cable"_s, u"USB hub"_s}));

        // Unchecking removes only the Rating row. The Title filter keeps hiding rows and keeps its
        // header orange.
        QVERIFY(g.clickItem(ResultsTable::RatingCol, u"Greater > 3"_s));
        QCOMPARE(g.rows(), (Rows{{u"Title"_s, u"Contains"_s, u"USB"_s}}));
        QVERIFY(g.allCheckedItems().isEmpty());
        QCOMPARE(titles(g.table), (QStringList{u"USB cable"_s, u"USB hub"_s}));
        QCOMPARE(orangeHeaders(g.table), QList<int>{ResultsTable::TitleCol});
    }

    void dialogRowsShowTheirCheckMarks_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QStringList>("checked");
        // A dialog row checks an item only when its column, compare type and value all match that
        // item.
        QTest::newRow("a threshold") << Rows{{u"Sale Price"_s, u"Greater than"_s, u"25"_s}}
                                     << QStringList{u"salePricePM: Greater > 25"_s};
        // A value of 30 is not among the Sale Price thresholds, so nothing is checked.
        QTest::newRow("not a threshold") << Rows{{u"Sale Price"_s, u"Greater than"_s, u"30"_s}} << QStringList();
        // A "Less than" row does not match a menu that filters with "Greater than".
        QTest::newRow("another compare type") << Rows{{u"Sale Price"_s, u"Less than"_s, u"25"_s}} << QStringList();
        QTest::newRow("rank keeps small ranks") << Rows{{u"Rank"_s, u"Less than"_s, u"100"_s}}
                                                << QStringList{u"RankPM: Less < 100"_s};
        QTest::newRow("two menus")
            << Rows{{u"Rating"_s, u"Greater than"_s, u"4"_s}, {u"Reviews"_s, u"Greater than"_s, u"1000"_s}}
            << QStringList{u"RatingsPM: Greater > 4"_s, u"ReviewsPM: Greater > 1000"_s};
    }

    void dialogRowsShowTheirCheckMarks()
    {
        QFETCH(Rows, rows);
        QFETCH(QStringList, checked);
        Grid g;
        // The standard header row comes first, because setGrid reads the first list as the header.
        QList<QStringList> grid = {FilterGrid::standardHeaders()};
        for (const FilterRow &row : rows)
            grid.append({row.column, row.compareType, row.value});
        g.grid().setGrid(grid);
        g.form->OkBtnClick();
        QCOMPARE(g.allCheckedItems(), checked);
    }

    void checkingAnItemOverwritesAnUnmatchedDialogValue()
    {
        Grid g;
        g.grid().setGrid({FilterGrid::standardHeaders(), {u"Sale Price"_s, u"Greater than"_s, u"30"_s}});
        g.form->OkBtnClick();
        // The dialog value 30 matches no item, yet the click still overwrites it with 50 rather
        // than adding a row.
        QVERIFY(g.clickItem(ResultsTable::SalePriceCol, u"Greater > 50"_s));
        QCOMPARE(g.rows(), (Rows{{u"Sale Price"_s, u"Greater than"_s, u"50"_s}}));
        QCOMPARE(titles(g.table), QStringList{u"Mouse"_s});
    }

    void deleteFilters_data()
    {
        QTest::addColumn<bool>("filtered");
        QTest::newRow("no filters") << false;
        QTest::newRow("quick and dialog filters") << true;
    }

    void deleteFilters()
    {
        QFETCH(bool, filtered);
        Grid g;
        if (filtered) {
            g.grid().setGrid({FilterGrid::standardHeaders(), {u"Title"_s, u"Contains"_s, u"cable"_s}});
            g.form->OkBtnClick();
            QVERIFY(g.clickItem(ResultsTable::RankCol, u"Less < 50"_s));
            QCOMPARE(titles(g.table), (QStringList{u"USB cable"_s, u"HDMI cable"_s}));
            // Sorting by a column while filters are on gives the sort header the filter colour;
            // clearing must set it back to none.
            g.sortState.DataGridCanSort(g.table, ResultsTable::TitleCol);
            QCOMPARE(g.sortState.sortHeaderColour(), HeaderColour::Filter);
        }
        // ClearFilterBtnClick drops the dialog and quick filters together. It turns filtering off
        // and leaves the grid as a header and one blank row.
        g.popups.ClearFilterBtnClick();
        QVERIFY(!g.table.isFiltering());
        QVERIFY(g.grid().isEmptyList());
        QCOMPARE(g.grid().rowCount(), 2);
        QCOMPARE(titles(g.table), allTitles());
        // All five rows of the fixture table are back in the model.
        QCOMPARE(g.model.rowCount(), 5);
        QVERIFY(orangeHeaders(g.table).isEmpty());
        QVERIFY(g.allCheckedItems().isEmpty());
        QCOMPARE(g.sortState.sortHeaderColour(), HeaderColour::None);
    }
};

// Needs a full application object, because the tests show widgets and open popup menus.
QTEST_MAIN(TestQuickFilter)
#include "tst_quickfilter.moc"
