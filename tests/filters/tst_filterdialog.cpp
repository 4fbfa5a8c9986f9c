/*
 * Drives the filter dialog, TFilterForm, with real mouse clicks and key presses over the fixture's
 * five-product table. Dialog shows the form without making it modal and seeds its grid. Its edit,
 * pick and composeRow helpers open a cell editor by double click, choose a drop-down entry and
 * type into the Value cell. typeKeys answers each warning box with a ModalAnswerer and collects
 * the texts. The tests cover the grid model, the layout and resizing, when Add, Remove, Ok and
 * Cancel change and apply the filter list, the Compare Type list per column and the isNumber mark
 * it leaves, the key checks, and the deleteFiltersButtonState signals that closing sends.
 */
#include "FilterWidgetsFixture.h"

#include "filters/FilterGrid.h"
#include "filters/widgets/FilterGridDelegate.h"
#include "filters/widgets/FilterGridModel.h"
#include "filters/widgets/FilterGridView.h"
#include "support/ModalAnswerer.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace FilterWidgetsFixture;

namespace {

using Rows = QList<FilterRow>;

// Returns grid text, not a FilterGrid: the header row first, then one line of three cells for each
// FilterRow, as setGrid takes it.
QList<QStringList> gridOf(const Rows &rows)
{
    QList<QStringList> grid = {FilterGrid::standardHeaders()};
    for (const FilterRow &row : rows)
        grid.append({row.column, row.compareType, row.value});
    return grid;
}

// Types keys into a widget one by one; the warnings they raise are answered
// and collected. A warning box takes the focus and so may end the cell's
// editor: later keys then go to the grid, as they would for the user.
QStringList typeKeys(QWidget *widget, const QList<int> &keys)
{
    QStringList warnings;
    // Tracks the editor, so that once a warning box has closed it, later keys go to the grid
    // instead of a deleted widget.
    QPointer<QWidget> editor(widget);
    QWidget *grid = widget;
    // Walks up the parents to the FilterGridView; if the widget is not inside one, grid ends as
    // null.
    while (grid && !qobject_cast<FilterGridView *>(grid))
        grid = grid->parentWidget();
    for (int key : keys) {
        QWidget *target = editor ? editor.data() : grid;
        // A new answerer for each key, so each key's warning is answered and read on its own.
        ModalAnswerer answer(QMessageBox::Ok, 400);
        // Keys below 0x100 are sent as characters so they carry text; other keys, such as
        // Backspace and the arrows, go as Qt::Key values.
        if (key < 0x100 && key != Qt::Key_Backspace)
            QTest::keyClick(target, char(key));
        else
            QTest::keyClick(target, Qt::Key(key));
        if (answer.answered())
            warnings.append(answer.text());
        else if (QApplication::activeModalWidget())
            return warnings << u"<unanswered>"_s;
    }
    return warnings;
}

// The dialog shown (not modally, so the test keeps control) over a filled table.
struct Dialog : Window
{
    explicit Dialog(const Rows &rows = {}, bool filled = true)
        : Window(filled)
    {
        // Rows replace the grid only when given; with none, the grid stays as the form built it.
        if (!rows.isEmpty())
            grid().setGrid(gridOf(rows));
        form->show();
        (void)QTest::qWaitForWindowExposed(form.get());
    }

    FilterGridView *view() const { return form->filterGridView(); }
    FilterGridModel *model() const { return form->filterGridModel(); }
    // Test rows count from 1 like the grid's rows, so row 1 is model row 0.
    QModelIndex cell(int row, int col) const { return model()->index(row - 1, col); }

    // Starts editing a cell the way a user does, with a double click (a key
    // would run the key check).
    QWidget *edit(int row, int col)
    {
        // A single click first makes the cell current; the double click then opens its editor,
        // which openEditor returns, or null if none opened.
        view()->setFocus();
        const QPoint centre = view()->visualRect(cell(row, col)).center();
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, centre);
        return view()->openEditor();
    }

    // Opens a drop-down list cell and picks an entry with the mouse.
    bool pick(int row, int col, const QString &entry)
    {
        auto *list = qobject_cast<QComboBox *>(edit(row, col));
        // Waits for the popup, since the drop-down opens its list on its own once the editor
        // starts.
        if (!list || !QTest::qWaitFor([list] { return list->view()->isVisible(); }))
            return false;
        const int i = list->findText(entry);
        if (i < 0)
            return false;
        QAbstractItemView *popup = list->view();
        QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(popup->model()->index(i, 0)).center());
        // Clicking an entry commits and closes the editor, so success also means that no editor is
        // left open.
        return !view()->openEditor();
    }

    // The entries of a row's Compare Type list, as its editor builds them.
    QStringList compareTypeList(int row)
    {
        auto *list = qobject_cast<QComboBox *>(edit(row, FilterGrid::CompareTypeCol));
        QStringList entries;
        if (!list)
            return entries;
        for (int i = 0; i < list->count(); ++i)
            entries.append(list->itemText(i));
        QTest::qWait(20); // the list opens first; close it and the editor again
        list->hidePopup();
        view()->commitOpenEditor();
        return entries;
    }

    // Fills a row as a user does: picks its Column and Compare Type, then types
    // into its Value. Returns the warnings the typing raised.
    QStringList composeRow(int row, const QString &column, const QString &compareType, const QList<int> &keys)
    {
        // Column is picked first because picking a Column empties the row's Compare Type.
        if (!pick(row, FilterGrid::ColumnCol, column) || !pick(row, FilterGrid::CompareTypeCol, compareType))
            return {u"<no pick>"_s};
        QWidget *value = edit(row, FilterGrid::ValueCol);
        return value ? typeKeys(value, keys) : QStringList{u"<no editor>"_s};
    }

    // Looks the button up by object name; null if the form has none.
    QPushButton *button(const char *name) const { return form->findChild<QPushButton *>(QString::fromLatin1(name)); }
};

} // namespace

class TestFilterDialog final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void modelFollowsTheList()
    {
        FilterGrid grid;
        FilterGridModel model(grid);
        // The tester checks the model's consistency on each change and reports failures through
        // QtTest.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // An empty grid shows one blank row.
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), u"Compare Type"_s);
        QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
        // Value is not editable while the row has no compare type, and setData on it is refused.
        QVERIFY(!(model.flags(model.index(0, 2)) & Qt::ItemIsEditable));
        QVERIFY(!model.setData(model.index(0, 2), u"5"_s));

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.setData(model.index(0, 0), u"Title"_s));
        QVERIFY(model.setData(model.index(0, 1), u"Contains"_s));
        QVERIFY(model.flags(model.index(0, 2)) & Qt::ItemIsEditable);
        QVERIFY(model.setData(model.index(0, 2), u"usb"_s));
        // One dataChanged for each accepted setData.
        QCOMPARE(changed.size(), 3);

        // Changing the Column empties Compare Type but keeps the value, and Value is locked again.
        QVERIFY(model.setData(model.index(0, 0), u"Rank"_s));
        QCOMPARE(grid.filterRows(), (Rows{{u"Rank"_s, QString(), u"usb"_s}}));
        QVERIFY(!(model.flags(model.index(0, 2)) & Qt::ItemIsEditable));

        grid.setGrid(gridOf({{u"Rank"_s, u"Less than"_s, u"5"_s}, {u"Title"_s, u"Contains"_s, u"a"_s}}));
        model.reload();
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(1, 2).data().toString(), u"a"_s);
        // clearValue takes a model row, so model row 1 clears grid row 2.
        model.clearValue(1);
        QCOMPARE(grid.filterRow(2).value, QString());
    }

    void layout()
    {
        QWidget mainWindow;
        mainWindow.setGeometry(100, 80, 701, 555);
        Window w;
        TFilterForm form(w.filters, w.table, w.sortState, &mainWindow);
        QCOMPARE(form.windowTitle(), u"Data Filters"_s);
        QCOMPARE(form.minimumSize(), QSize(370, 400));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect main = mainWindow.frameGeometry();
        const QRect mine = form.frameGeometry();
        // The form is centred on its parent's frame, using integer halves of both sizes.
        QCOMPARE(mine.topLeft(), QPoint(main.left() + main.width() / 2 - mine.width() / 2,
                                        main.top() + main.height() / 2 - mine.height() / 2));

        auto *save = form.findChild<QPushButton *>(u"FilterSaveBtn"_s);
        auto *open = form.findChild<QPushButton *>(u"FilterOpenBtn"_s);
        QCOMPARE(save->text(), u"Save"_s);
        QCOMPARE(open->text(), u"Open"_s);
        FilterGridView *grid = form.filterGridView();
        // The Save and Open buttons sit above the grid, and the bottom panel below it.
        QVERIFY(save->geometry().bottom() < grid->geometry().top());
        auto *bottom = form.findChild<QWidget *>(u"BottomPanel"_s);
        QCOMPARE(bottom->height(), 43);
        QVERIFY(grid->geometry().bottom() < bottom->geometry().top());
        QStringList captions;
        int lastX = -1;
        // Each bottom button must lie to the right of the one before, in this order.
        for (const char *name : {"AddBtn", "RemoveBtn", "OkBtn", "CancelBtn"}) {
            auto *b = bottom->findChild<QPushButton *>(QString::fromLatin1(name));
            QVERIFY(b->x() > lastX);
            lastX = b->x();
            captions.append(b->text());
        }
        QCOMPARE(captions, (QStringList{u"Add"_s, u"Remove"_s, u"Ok"_s, u"Cancel"_s}));
        QCOMPARE(grid->horizontalHeader()->isHidden(), false);
        QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), u"Value"_s);

        // The grid grows with the window; only Value widens.
        QCOMPARE(grid->columnWidth(0), 100);
        QCOMPARE(grid->columnWidth(1), 120);
        const int valueWidth = grid->columnWidth(2);
        const int gridHeight = grid->height();
        form.resize(form.width() + 200, form.height() + 100);
        // QTRY because the columns are resized only after the layout handles the resize; the 200
        // extra pixels all go to Value, and the extra 100 to the grid's height.
        QTRY_COMPARE(grid->columnWidth(2), valueWidth + 200);
        QCOMPARE(grid->columnWidth(0), 100);
        QCOMPARE(grid->height(), gridHeight + 100);
        QCOMPARE(bottom->height(), 43);

        // The remove menu opens under the button.
        auto *remove = bottom->findChild<QPushButton *>(u"RemoveBtn"_s);
        form.RemoveBtnClick();
        QMenu *popup = form.removePopup();
        QVERIFY(popup->isVisible());
        // The menu's top left is the button's bottom left, in global coordinates.
        QCOMPARE(popup->pos(), remove->mapToGlobal(remove->rect().bottomLeft()));
        QStringList items;
        for (QAction *a : popup->actions())
            items.append(a->isSeparator() ? u"-"_s : a->text());
        QCOMPARE(items, (QStringList{u"Remove Selected Filter"_s, u"-"_s, u"Remove ALL Filters"_s}));
        popup->close();
    }

    // Add appends a row only when the last row has a Column, a Compare Type and a Value; an empty
    // list counts as its one blank row, so it stays at 1.
    void addNeedsACompleteLastRow_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<int>("rowsAfter");
        QTest::newRow("empty list") << Rows{} << 1;
        QTest::newRow("no column") << Rows{{QString(), u"Contains"_s, u"x"_s}} << 1;
        QTest::newRow("no compare type") << Rows{{u"Title"_s, QString(), u"x"_s}} << 1;
        QTest::newRow("no value") << Rows{{u"Title"_s, u"Contains"_s, QString()}} << 1;
        QTest::newRow("complete first row, incomplete last")
            << Rows{{u"Title"_s, u"Contains"_s, u"x"_s}, {u"Rank"_s, QString(), QString()}} << 2;
        QTest::newRow("complete") << Rows{{u"Title"_s, u"Contains"_s, u"x"_s}} << 2;
    }

    void addNeedsACompleteLastRow()
    {
        QFETCH(Rows, rows);
        QFETCH(int, rowsAfter);
        Dialog d(rows);
        QTest::mouseClick(d.button("AddBtn"), Qt::LeftButton);
        QCOMPARE(d.grid().filterRows().size(), rowsAfter);
        QCOMPARE(d.model()->rowCount(), rowsAfter);
    }

    void columnPickEmptiesCompareTypeAndKeepsValue()
    {
        Dialog d({{u"Title"_s, u"Contains"_s, u"usb"_s}});
        QVERIFY(d.form->filterGridDelegate()->showsDropDown(d.cell(1, 1)));
        // Picking Rank empties Compare Type but keeps usb as the value.
        QVERIFY(d.pick(1, FilterGrid::ColumnCol, u"Rank"_s));
        QCOMPARE(d.rows(), (Rows{{u"Rank"_s, QString(), u"usb"_s}}));
        QCOMPARE(d.cell(1, 1).data().toString(), QString());

        // The row's Compare Type list now offers the numeric compare types.
        QVERIFY(d.pick(1, FilterGrid::CompareTypeCol, u"Less than"_s));
        QCOMPARE(d.rows(), (Rows{{u"Rank"_s, u"Less than"_s, u"usb"_s}}));
        // Building the Rank row's Compare Type list sets isNumber.
        QVERIFY(d.form->isNumber());
    }

    void columnListOffersTwelveNamesAndNoTyping()
    {
        Dialog d;
        auto *list = qobject_cast<QComboBox *>(d.edit(1, FilterGrid::ColumnCol));
        QVERIFY(list);
        // The Column list takes no typed text; only its twelve names can be chosen.
        QVERIFY(!list->isEditable());
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names.append(list->itemText(i));
        QCOMPARE(names, (QStringList{u"Rank"_s, u"Category"_s, u"Product ID"_s, u"Title"_s, u"Top 100"_s,
                                     u"List Price"_s, u"Sale Price"_s, u"Savings"_s, u"Savings %"_s, u"Comm"_s,
                                     u"Rating"_s, u"Reviews"_s}));
        // All twelve names show without scrolling.
        QCOMPARE(list->maxVisibleItems(), 12);
        // While the Column is edited, the row's empty Compare Type shows its button.
        QVERIFY(d.form->filterGridDelegate()->showsDropDown(d.cell(1, 1)));
        list->hidePopup();
        d.view()->commitOpenEditor();
        // After a commit with no pick, the empty Compare Type loses its button; the Column keeps
        // one, and Value has none.
        QVERIFY(!d.form->filterGridDelegate()->showsDropDown(d.cell(1, 1)));
        QVERIFY(d.form->filterGridDelegate()->showsDropDown(d.cell(1, 0)));
        QVERIFY(!d.form->filterGridDelegate()->showsDropDown(d.cell(1, 2)));
        // Closing the list without a pick leaves the Column empty.
        QVERIFY(d.rows().first().column.isEmpty());
    }

    void dropDownButtonOpensTheList()
    {
        Dialog d({{u"Title"_s, u"Contains"_s, u"usb"_s}});
        const QRect cell = d.view()->visualRect(d.cell(1, FilterGrid::CompareTypeCol));
        // A single click on the drop-down area of the cell opens its editor and its list at once.
        QTest::mouseClick(d.view()->viewport(), Qt::LeftButton, {},
                          FilterGridDelegate::dropDownRect(cell).center());
        auto *list = qobject_cast<QComboBox *>(d.view()->openEditor());
        QVERIFY(list);
        QTRY_VERIFY(list->view()->isVisible());
        QCOMPARE(list->currentText(), u"Contains"_s);
        // The click that opened the list picked nothing.
        QCOMPARE(d.rows(), (Rows{{u"Title"_s, u"Contains"_s, u"usb"_s}}));
        list->hidePopup();
        d.view()->commitOpenEditor();

        // A Value cell has no button: a click there only selects it.
        const QRect value = d.view()->visualRect(d.cell(1, FilterGrid::ValueCol));
        QTest::mouseClick(d.view()->viewport(), Qt::LeftButton, {}, FilterGridDelegate::dropDownRect(value).center());
        QVERIFY(!d.view()->openEditor());
        QCOMPARE(d.view()->currentIndex(), d.cell(1, FilterGrid::ValueCol));
    }

    void compareTypeListPerRow_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("numeric");
        const QStringList text = {u"Contains"_s, u"Does not contain"_s};
        const QStringList numbers = {u"Equal to"_s,          u"Greater than"_s,     u"Less than"_s,
                                     u"Greater or equal to"_s, u"Less or equal to"_s, u"Not equal to"_s};
        QTest::newRow("Title") << u"Title"_s << text << false;
        QTest::newRow("Top 100") << u"Top 100"_s << numbers << true;
        QTest::newRow("no column") << QString() << QStringList() << false;
    }

    void compareTypeListPerRow()
    {
        QFETCH(QString, column);
        QFETCH(QStringList, entries);
        QFETCH(bool, numeric);
        // Row 1's list is built first and leaves the opposite mark behind.
        Dialog d({{numeric ? u"Title"_s : u"Rank"_s, QString(), QString()}, {column, QString(), QString()}});
        // Title's list has 2 entries and Rank's has 6.
        QCOMPARE(d.compareTypeList(1).size(), numeric ? 2 : 6);
        QCOMPARE(d.form->isNumber(), !numeric);
        QCOMPARE(d.compareTypeList(2), entries);
        QCOMPARE(d.form->isNumber(), numeric);
    }

    void top100FiltersNothing()
    {
        Dialog d;
        // Top 100 raises no warning for a digit.
        QCOMPARE(d.composeRow(1, u"Top 100"_s, u"Greater than"_s, {'5'}), QStringList());
        QTest::mouseClick(d.button("OkBtn"), Qt::LeftButton);
        QVERIFY(!d.form->isVisible());
        QCOMPARE(d.rows(), (Rows{{u"Top 100"_s, u"Greater than"_s, u"5"_s}}));
        // The row is applied, so the table counts as filtering, yet every product stays and no
        // header takes the filter colour.
        QVERIFY(d.table.isFiltering());
        QCOMPARE(titles(d.table), allTitles());
        QVERIFY(orangeHeaders(d.table).isEmpty());
    }

    // Each case picks a Column and a Compare Type, then types keys into Value. Numeric rows take
    // only digits: a point, a minus or Backspace raises Invalid number. Characters in the cleaned
    // set raise Invalid Character in both kinds of row. After a warning the stored value is empty,
    // whatever was typed before it.
    void keyCheck_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("compareType");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QString>("valueAfter");
        const QString invalidNumber = u"Invalid number, please enter numbers only"_s;
        const QString invalidCharacter = u"Invalid Character"_s;
        QTest::newRow("digits in a numeric row") << u"Reviews"_s << u"Greater than"_s << QList<int>{'1', '2'}
                                                 << QStringList() << u"12"_s;
        QTest::newRow("5 then a point") << u"Sale Price"_s << u"Greater than"_s << QList<int>{'5', '.'}
                                        << QStringList{invalidNumber} << QString();
        QTest::newRow("minus sign") << u"Rank"_s << u"Less than"_s << QList<int>{'-'} << QStringList{invalidNumber}
                                    << QString();
        QTest::newRow("backspace") << u"Rank"_s << u"Less than"_s << QList<int>{'4', '2', int(Qt::Key_Backspace)}
                                   << QStringList{invalidNumber} << QString();
        QTest::newRow("arrow after an invalid key warns again")
            << u"Rating"_s << u"Equal to"_s << QList<int>{'x', int(Qt::Key_Left)}
            << QStringList{invalidNumber, invalidNumber} << QString();
        QTest::newRow("forbidden character in a numeric row")
            << u"Rating"_s << u"Equal to"_s << QList<int>{'4', '<'} << QStringList{invalidCharacter} << QString();
        // Letters, blanks and digits all pass in a text row.
        QTest::newRow("words in a text row") << u"Title"_s << u"Contains"_s << QList<int>{'u', 's', 'b', ' ', '3'}
                                             << QStringList() << u"usb 3"_s;
        QTest::newRow("forbidden character in a text row")
            << u"Title"_s << u"Contains"_s << QList<int>{'a', '*'} << QStringList{invalidCharacter} << QString();
        QTest::newRow("equals sign") << u"Category"_s << u"Does not contain"_s << QList<int>{'='}
                                     << QStringList{invalidCharacter} << QString();
    }

    void keyCheck()
    {
        QFETCH(QString, column);
        QFETCH(QString, compareType);
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, warnings);
        QFETCH(QString, valueAfter);
        Dialog d;
        // Picking the Compare Type builds the row's list, which sets isNumber.
        QCOMPARE(d.composeRow(1, column, compareType, keys), warnings);
        // Commits the editor if it is still open, so the typed text reaches the grid before it is
        // read.
        d.view()->commitOpenEditor();
        QCOMPARE(d.rows().first().value, valueAfter);
    }

    void typingBeforeACompareTypeIsRefused()
    {
        Dialog d({{u"Rank"_s, QString(), QString()}});
        d.view()->setFocus();
        // The Value cell is current but not being edited, so the key reaches the view's own check.
        d.view()->setCurrentIndex(d.cell(1, FilterGrid::ValueCol));
        QCOMPARE(typeKeys(d.view(), {'5'}),
                 QStringList{u"You must select a compare type before adding a value"_s});
        // The refused key opens no editor.
        QVERIFY(!d.view()->openEditor());
        QCOMPARE(d.rows().first().value, QString());
    }

    void numericListLeavesItsMarkOnTextRows()
    {
        // Row 2 is a text row whose Compare Type list was never opened: the
        // numeric list of row 1, built last, still decides what may be typed.
        Dialog d({{u"Rank"_s, QString(), QString()}, {u"Title"_s, u"Contains"_s, QString()}});
        QVERIFY(d.pick(1, FilterGrid::CompareTypeCol, u"Less than"_s));
        auto *value = qobject_cast<QLineEdit *>(d.edit(2, FilterGrid::ValueCol));
        QVERIFY(value);
        // Row 2 is Title with Contains, yet it refuses a letter, because the last list built was
        // row 1's numeric one.
        QCOMPARE(typeKeys(value, {'a'}), QStringList{u"Invalid number, please enter numbers only"_s});
        d.view()->commitOpenEditor();
        QCOMPARE(d.rows().at(1).value, QString());

        // Opening that row's own list lets letters in.
        QCOMPARE(d.compareTypeList(2).size(), 2);
        value = qobject_cast<QLineEdit *>(d.edit(2, FilterGrid::ValueCol));
        QVERIFY(value);
        QCOMPARE(typeKeys(value, {'a'}), QStringList());
    }

    void okOnTheEmptyListClearsEveryFilter()
    {
        Dialog d({{u"Reviews"_s, u"Greater than"_s, u"100"_s}});
        // Applies Reviews > 100, which leaves two products, then sorts by Reviews; the sort
        // header's colour is expected to be cleared below.
        d.form->SetFilters();
        d.sortState.DataGridCanSort(d.table, ResultsTable::ReviewsCol);
        QCOMPARE(titles(d.table).size(), 2);
        d.grid().setCell(FilterGrid::ValueCol, 1, QString()); // one row without a Value: the empty list
        QSignalSpy applied(d.form.get(), &TFilterForm::filtersApplied);
        QTest::mouseClick(d.button("OkBtn"), Qt::LeftButton);
        QVERIFY(!d.form->isVisible());
        // Ok emits filtersApplied once.
        QCOMPARE(applied.size(), 1);
        // Ok on the empty list turns filtering off, shows every product, clears all header colours
        // including the sort one, and leaves one blank row.
        QVERIFY(!d.table.isFiltering());
        QCOMPARE(titles(d.table), allTitles());
        QVERIFY(orangeHeaders(d.table).isEmpty());
        QCOMPARE(d.sortState.sortHeaderColour(), HeaderColour::None);
        QCOMPARE(d.grid().gridRows(), gridOf(Rows{FilterRow()}));
    }

    void cancelKeepsEditsForTheNextApplication()
    {
        Dialog d;
        QCOMPARE(d.composeRow(1, u"Title"_s, u"Contains"_s, {'u', 's', 'b'}), QStringList());
        // The Value editor is still open when Cancel is pressed.
        QVERIFY(d.view()->openEditor());
        // Cancel while the editor is still open: what was typed is kept.
        QTest::mouseClick(d.button("CancelBtn"), Qt::LeftButton);
        QVERIFY(!d.form->isVisible());
        QVERIFY(!d.table.isFiltering());
        QCOMPARE(titles(d.table), allTitles());
        QCOMPARE(d.rows(), (Rows{{u"Title"_s, u"Contains"_s, u"usb"_s}}));

        // A later quick filter click applies it together with its own row.
        d.filters.GridPMCheckClick(7, 1, true, d.table); // ReviewsPM "Greater > 50"
        // Only USB cable has a Title containing usb and more than 50 reviews; USB hub's NA reviews
        // fail.
        QCOMPARE(titles(d.table), QStringList{u"USB cable"_s});

        // Shown again, the dialog shows the list as it now is.
        d.form->show();
        // The quick filter added a second row, on Reviews.
        QCOMPARE(d.model()->rowCount(), 2);
        QCOMPARE(d.cell(2, 0).data().toString(), u"Reviews"_s);
    }

    void opensOnlyOverATableWithData()
    {
        Window empty(false);
        // Over a table with no products, DataFiltersBtnClick returns false and shows nothing.
        QVERIFY(!empty.form->DataFiltersBtnClick());
        QVERIFY(!empty.form->isVisible());

        Window full;
        bool wasModal = false;
        // DataFiltersBtnClick does not return while the form is open modally, so a timer checks
        // from inside that loop that the form is the active modal widget, then presses Cancel.
        QTimer::singleShot(50, full.form.get(), [&] {
            wasModal = QApplication::activeModalWidget() == full.form.get();
            full.form->findChild<QPushButton *>(u"CancelBtn"_s)->click();
        });
        QVERIFY(full.form->DataFiltersBtnClick());
        QVERIFY(wasModal);
        QVERIFY(!full.form->isVisible());
    }

    void removeSelectedRows_data()
    {
        QTest::addColumn<QList<int>>("selectedRows");
        QTest::addColumn<Rows>("left");
        const Rows three = {{u"Title"_s, u"Contains"_s, u"usb"_s},
                            {u"Rating"_s, u"Greater than"_s, u"3"_s},
                            {u"Reviews"_s, u"Greater than"_s, u"50"_s}};
        QTest::newRow("middle row") << QList<int>{2} << Rows{three[0], three[2]};
        QTest::newRow("first and last") << QList<int>{1, 3} << Rows{three[1]};
        // Removing every row leaves one blank row.
        QTest::newRow("every row") << QList<int>{1, 2, 3} << Rows{FilterRow()};
    }

    void removeSelectedRows()
    {
        QFETCH(QList<int>, selectedRows);
        QFETCH(Rows, left);
        Dialog d({{u"Title"_s, u"Contains"_s, u"usb"_s},
                  {u"Rating"_s, u"Greater than"_s, u"3"_s},
                  {u"Reviews"_s, u"Greater than"_s, u"50"_s}});
        QItemSelectionModel *selection = d.view()->selectionModel();
        selection->clear();
        // row % 3 picks a different column for each row, so any cell of a row selects that row for
        // removal.
        for (int row : selectedRows)
            selection->select(d.cell(row, row % 3), QItemSelectionModel::Select);
        d.form->RemoveSelectedFilter1Click();
        QCOMPARE(d.rows(), left);
        QCOMPARE(d.model()->rowCount(), int(left.size()));
        // Applied at once.
        QVERIFY(d.table.isFiltering());
        // The expected result: a separate table and TableFilters with the remaining rows applied
        // through SetFilters; the dialog's table must show the same titles.
        FilterGrid expected;
        expected.setGrid(gridOf(left));
        TableFilters reference(u"NA"_s);
        reference.filterGrid() = expected;
        ResultsTable table;
        table.SetDataGrid(u"FULL"_s, 900);
        fill(table);
        reference.SetFilters(table);
        QCOMPARE(titles(d.table), titles(table));
    }

    void removeAllAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No keeps everything") << false;
        QTest::newRow("Yes empties and applies") << true;
    }

    void removeAllAsksFirst()
    {
        QFETCH(bool, yes);
        const Rows rows = {{u"Reviews"_s, u"Greater than"_s, u"100"_s}};
        Dialog d(rows);
        d.form->SetFilters();
        // The answerer is set up before the trigger, so the question box is answered when it
        // appears.
        ModalAnswerer answer(yes ? QMessageBox::Yes : QMessageBox::No);
        // The menu's last action is Remove ALL Filters.
        d.form->removePopup()->actions().last()->trigger();
        QVERIFY(answer.answered());
        QCOMPARE(answer.text(), u"Clear all filters?"_s);
        QCOMPARE(answer.icon(), QMessageBox::Question);
        // The table counts as filtering after either answer.
        QVERIFY(d.table.isFiltering());
        if (yes) {
            QVERIFY(d.grid().isEmptyList());
            QCOMPARE(titles(d.table), allTitles());
        } else {
            QCOMPARE(d.rows(), rows);
            QCOMPARE(titles(d.table).size(), 2);
        }
    }

    // Closing sends true when the row was applied and false when it was not; with a first row
    // lacking a value, nothing is sent.
    void closingSetsTheDeleteFiltersButton_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<bool>("apply");
        QTest::addColumn<QList<bool>>("states");
        QTest::newRow("applied row") << Rows{{u"Title"_s, u"Contains"_s, u"usb"_s}} << true << QList<bool>{true};
        QTest::newRow("row not applied") << Rows{{u"Title"_s, u"Contains"_s, u"usb"_s}} << false
                                         << QList<bool>{false};
        QTest::newRow("first row without a value") << Rows{{u"Title"_s, u"Contains"_s, QString()}} << true
                                                    << QList<bool>{};
    }

    void closingSetsTheDeleteFiltersButton()
    {
        QFETCH(Rows, rows);
        QFETCH(bool, apply);
        QFETCH(QList<bool>, states);
        Dialog d(rows);
        if (apply)
            d.form->SetFilters();
        QSignalSpy spy(d.form.get(), &TFilterForm::deleteFiltersButtonState);
        d.form->close();
        QVERIFY(!d.form->isVisible());
        QList<bool> got;
        // Each signal's first argument is the button state.
        for (const QList<QVariant> &args : spy)
            got.append(args.first().toBool());
        QCOMPARE(got, states);
    }
};

// QTEST_MAIN rather than the guiless form, because these tests show widgets and open message
// boxes.
QTEST_MAIN(TestFilterDialog)
#include "tst_filterdialog.moc"
