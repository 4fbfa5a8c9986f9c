/*
 * Renders the header's quick-filter menu and the filter dialog to PNG files, for a person to look
 * at rather than for assertions about content. Each test builds a fixture window with a fixed
 * filter list, shows the widget, opens a popup by simulated input, and grabs the widget. Popups
 * are separate top-level windows that a widget grab leaves out, so each popup is grabbed alone and
 * painted onto the widget's picture at its on-screen offset. initTestCase must succeed first,
 * since it sets the folder every test writes to.
 */
#include "FilterWidgetsFixture.h"

#include "filters/FilterGrid.h"
#include "filters/widgets/FilterGridView.h"
#include "filters/widgets/QuickFilterPopups.h"
#include "table/ResultsTableModel.h"
#include "table/widgets/DropDownHeaderView.h"
#include "table/widgets/ResultsGridView.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace FilterWidgetsFixture;

// Pictures of the header menu and the filter dialog for a person to look at.
// Runs only when QV_SHOTS_DIR names the folder to write them to.
class TestFilterDialogShots final : public QObject
{
    Q_OBJECT

private:
    // Output folder from the environment; each picture is written directly inside it.
    QString m_folder;

private Q_SLOTS:
    void initTestCase()
    {
        m_folder = qEnvironmentVariable("QV_SHOTS_DIR");
        // QSKIP here skips every test in the class, so without the variable nothing is shown or
        // written.
        if (m_folder.isEmpty())
            QSKIP("set QV_SHOTS_DIR to write the pictures");
        // mkpath also creates missing parent folders and succeeds if the folder already exists.
        QVERIFY(QDir().mkpath(m_folder));
    }

    void headerMenuOverTheGrid()
    {
        Window w;
        ResultsTableModel model(w.table);
        ResultsGridView view;
        view.setResultsModel(&model);
        QuickFilterPopups popups(w.table, w.sortState, w.filters, &view);
        popups.connectHeader(view.dropDownHeader());
        // Two filter rows after the header row, so the Reviews column has an active filter when
        // its menu opens.
        w.grid().setGrid({FilterGrid::standardHeaders(), {u"Reviews"_s, u"Greater than"_s, u"100"_s},
                          {u"Title"_s, u"Contains"_s, u"e"_s}});
        // Applies the list to the table so the grid shows filtered rows behind the menu.
        w.filters.SetFilters(w.table);
        view.resize(780, 260);
        view.move(0, 0);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        DropDownHeaderView *header = view.dropDownHeader();
        const int col = ResultsTable::ReviewsCol;
        // Brings the Reviews column into view so its drop-down rectangle lies inside the header
        // viewport and the click lands on it.
        view.scrollTo(model.index(0, col));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, header->dropDownRect(col).center());
        // The menu opens as the active popup; a null here means the click missed the drop-down.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // Gives the popup time to paint before it is grabbed.
        QTest::qWait(50);

        QPixmap picture = view.grab();
        QPainter painter(&picture);
        // menu->pos() is global, so it is mapped into the view's coordinates to place the menu
        // where it appears on screen.
        painter.drawPixmap(view.mapFromGlobal(menu->pos()), menu->grab());
        painter.end();
        QVERIFY(picture.save(m_folder + u"/quickfilter-menu.png"_s));
        menu->close();
    }

    void dialogWithTwoRows()
    {
        Window w;
        w.grid().setGrid({FilterGrid::standardHeaders(), {u"Sale Price"_s, u"Greater than"_s, u"25"_s},
                          {u"Title"_s, u"Contains"_s, u"usb cable"_s}});
        w.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        // Row 1, column 2 selects the Value cell of the Title row, since row 0 of this model is
        // the Sale Price row.
        w.form->filterGridView()->setCurrentIndex(w.form->filterGridView()->model()->index(1, 2));
        QTest::qWait(50);
        QVERIFY(w.form->grab().save(m_folder + u"/filter-dialog.png"_s));

        // The Compare Type list of the Sale Price row, open.
        FilterGridView *grid = w.form->filterGridView();
        grid->setCurrentIndex(grid->model()->index(0, 1));
        grid->edit(grid->currentIndex());
        QWidget *popup = nullptr;
        // Polls until the editor's list opens as a popup, keeping the pointer for the grab and for
        // closing it.
        QVERIFY(QTest::qWaitFor([&] { return (popup = QApplication::activePopupWidget()) != nullptr; }));
        QTest::qWait(50);
        QPixmap picture = w.form->grab();
        QPainter painter(&picture);
        // The popup's top-left corner is taken to global and back into the form's coordinates to
        // find where to paint it.
        painter.drawPixmap(w.form->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
        painter.end();
        QVERIFY(picture.save(m_folder + u"/filter-dialog-list.png"_s));
        popup->close();
    }
};

QTEST_MAIN(TestFilterDialogShots)
#include "tst_filterdialogshots.moc"
