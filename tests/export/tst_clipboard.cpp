/*
 * Tests the exporters over a three-product ResultsTable built from ExportFixtures rows. Selections
 * are lists of (column, row) pairs, where row 0 is the header and rows 1 to 3 hold the Kettle,
 * Toaster and Mixer. copyTexts runs one of four ClipboardTexts functions, picked by index, on each
 * selection. The other cases cover putting text on the clipboard, the product web search, and
 * saving the IDs of the visible rows to a file.
 */
#include "export/ClipboardTexts.h"
#include "export/ExportFixtures.h"
#include "export/FileCommands.h"
#include "export/ProductIdListWriter.h"
#include "export/WebLookups.h"
#include "table/CellSelection.h"
#include "table/ResultsTable.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

// Registered so CellSelection can be used as a QTest data column.
Q_DECLARE_METATYPE(CellSelection)

using namespace Qt::StringLiterals;
using ExportFixtures::productRow;

namespace {

const QString Us = u"www.amazon.com"_s;

// Three products: the first two written with the affiliate tag, the second
// without a review count.
void threeProducts(ResultsTable &table)
{
    // Kettle and Toaster carry the tag me-20, and Toaster has no review count, so its reviews cell
    // is "NA".
    ExportFixtures::fill(table, {productRow(Us, u"B000000001"_s, u"Kettle"_s, u"12"_s, u"me-20"_s),
                                 productRow(Us, u"B000000002"_s, u"Toaster"_s, {}, u"me-20"_s),
                                 productRow(Us, u"B000000003"_s, u"Mixer"_s, u"7"_s)});
}

// Each pair is (column, row), in that order.
CellSelection cells(std::initializer_list<std::pair<int, int>> colRow)
{
    CellSelection selection;
    for (const auto &[col, row] : colRow)
        selection.select(col, row);
    return selection;
}

} // namespace

class TestClipboard final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copyTexts_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<CellSelection>("selection");
        QTest::addColumn<QString>("text");
        // The order of this enum must match the copies array in copyTexts, because the value is
        // used as an index into it.
        enum { Items, Ids, ProductLinks, ReviewLinks };
        // Cells fall in rows 3, 1, 1 and 2. The output holds one ID per distinct row, in row
        // order, each followed by CRLF.
        QTest::newRow("four cells in three rows give three IDs in table order")
            << int(Ids) << cells({{4, 3}, {1, 1}, {5, 1}, {2, 2}})
            << u"B000000001\r\nB000000002\r\nB000000003\r\n"_s;
        // The cells are given in reverse, yet the output follows column order: column 4 (title)
        // comes before column 5 (list price).
        QTest::newRow("title and list price: each cell followed by a tab")
            << int(Items) << cells({{5, 3}, {4, 3}}) << u"Mixer\t19.99\t\r\n"_s;
        // Column 0 holds two <Z>-wrapped addresses. Its copied text is the two addresses joined
        // with nothing between them, and the anchor in column 3 gives its text.
        QTest::newRow("link cells give their text, the hidden column its addresses run together")
            << int(Items) << cells({{0, 3}, {3, 3}})
            << u"http://www.amazon.com/dp/B000000003http://m.media-amazon.com/images/B000000003.jpg\tB000000003\t\r\n"_s;
        QTest::newRow("product links keep the stored affiliate tag")
            << int(ProductLinks) << cells({{3, 1}, {3, 3}})
            << u"http://www.amazon.com/dp/B000000001/?tag=me-20\r\nhttp://www.amazon.com/dp/B000000003\r\n"_s;
        // Row 2's reviews cell is "NA", so its line stays empty.
        QTest::newRow("NA reviews give an empty line")
            << int(ReviewLinks) << cells({{11, 1}, {11, 2}})
            << u"http://www.amazon.com/product-reviews/B000000001/?tag=me-20\r\n\r\n"_s;
        QTest::newRow("header cells are not data") << int(Ids) << cells({{3, 0}}) << QString();
        QTest::newRow("nothing selected") << int(Items) << CellSelection() << QString();
    }

    void copyTexts()
    {
        QFETCH(int, command);
        QFETCH(CellSelection, selection);
        QFETCH(QString, text);
        ResultsTable table;
        threeProducts(table);
        using Copy = QString (*)(const ResultsTable &, const CellSelection &);
        const Copy copies[] = {ClipboardTexts::selectedItems, ClipboardTexts::selectedProductIds,
                               ClipboardTexts::selectedProductLinks, ClipboardTexts::selectedReviewLinks};
        QCOMPARE(copies[command](table, selection), text);
    }

    void noSelectionLeavesClipboardUnchanged()
    {
        QGuiApplication::clipboard()->setText(u"before"_s);
        ResultsTable table;
        threeProducts(table);
        // An empty text is refused with false, and the clipboard keeps its earlier contents.
        QVERIFY(!ClipboardTexts::putOnClipboard(ClipboardTexts::selectedProductIds(table, CellSelection())));
        QCOMPARE(QGuiApplication::clipboard()->text(), u"before"_s);
        // A single cell in row 2 copies just that row's ID.
        QVERIFY(ClipboardTexts::putOnClipboard(ClipboardTexts::selectedProductIds(table, cells({{1, 2}}))));
        QCOMPARE(QGuiApplication::clipboard()->text(), u"B000000002\r\n"_s);
    }

    void searchForSelectedProduct()
    {
        ResultsTable empty;
        QCOMPARE(WebLookups::searchForSelectedProduct(empty, cells({{1, 1}})).warning, u"Table is empty."_s);

        ResultsTable table;
        threeProducts(table);
        // The cells are in rows 3 and 2; the value comes from row 2 and is put into a Google
        // search address.
        const WebLookups::Search search = WebLookups::searchForSelectedProduct(table, cells({{7, 3}, {2, 2}}));
        QVERIFY(search.warning.isEmpty());
        QCOMPARE(search.value, u"B000000002"_s);
        QCOMPARE(search.address, u"http://www.google.com/#q=B000000002"_s);
        // A header cell gives no search address.
        QVERIFY(WebLookups::searchForSelectedProduct(table, cells({{3, 0}})).address.isEmpty());
        QCOMPARE(WebLookups::keywordToolAddress(), u"https://adwords.google.com/select/KeywordToolExternal"_s);
    }

    void productIdListHoldsVisibleRows()
    {
        ResultsTable table;
        threeProducts(table);
        // The filter hides the row with "NA" reviews (row 2), so only rows 1 and 3 are written.
        table.setRowFilter([](const QStringList &c) { return c.value(ResultsTable::ReviewsCol) != u"NA"_s; });
        QCOMPARE(ProductIdListWriter::toBytes(table), QByteArray("B000000001\r\nB000000003\r\n"));

        QTemporaryDir dir;
        // The name given ends in .csv, but the list is saved under the same name ending in .txt,
        // and no .csv file is created.
        const FileResult result = FileCommands::SaveASINs(table, dir.filePath(u"list.csv"_s));
        QVERIFY2(result.ok(), qPrintable(result.message));
        QCOMPARE(result.fileName, dir.filePath(u"list.txt"_s));
        QVERIFY(!QFile::exists(dir.filePath(u"list.csv"_s)));

        ResultsTable empty;
        // An empty table gives a message instead of a file.
        QCOMPARE(FileCommands::SaveASINs(empty, dir.filePath(u"e"_s)).message, u"The data table is empty"_s);
        QCOMPARE(FileCommands::asinsDialog().proposedName, u"asins.txt"_s);
    }
};

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
