/*
 * Feeds saved sample result pages, decoded from Windows-1252, through the list-layout extractor.
 * When it answers TableResults, the same text goes through the table-layout extractor instead.
 * Every file in a row goes into one table with one SearchContext, like successive pages of one
 * search. Each data row gives the files in order, the code expected for each, and the final item
 * count. Every written row is then checked for empty cells and, except for table-layout pages, for
 * "&amp;" left in the title.
 */
#include "common/RunState.h"
#include "harvest/ListLayoutExtractor.h"
#include "harvest/TableLayoutExtractor.h"
#include "table/ResultsTable.h"

#include <QFile>
#include <QStringDecoder>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The sample marketplace pages (also the offline demo's pages) read as their
// README says, one search after another into the same table.
class TestSamplePagesExtractor final : public QObject
{
    Q_OBJECT

private:
    // An unopenable file gives an empty string, which samplePages rejects through QVERIFY2 with
    // the file name as the message.
    static QString page(const QString &name)
    {
        QFile file(QStringLiteral(QV_DEMO_PAGES_DIR "/") + name);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringDecoder decoder("windows-1252");
        return decoder.decode(file.readAll());
    }

private Q_SLOTS:
    void samplePages_data();
    void samplePages();
};

void TestSamplePagesExtractor::samplePages_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<int>("rows");
    // Both pages fill the same table for a total of 47 items, and the page past the end answers
    // SEARCH_DONE.
    QTest::newRow("garden pages 1 and 2 with a repeated title")
        << QStringList{u"list-garden-hose-p1.html"_s, u"list-garden-hose-p2.html"_s, u"past-last-page.html"_s}
        << QStringList{u"GOOD"_s, u"GOOD"_s, u"SEARCH_DONE"_s} << 47;
    QTest::newRow("electronics") << QStringList{u"list-electronics-headphones-p1.html"_s} << QStringList{u"GOOD"_s}
                                 << 23;
    QTest::newRow("books") << QStringList{u"list-books-novels-p1.html"_s} << QStringList{u"GOOD"_s} << 23;
    QTest::newRow("toys in the table layout") << QStringList{u"table-toys-building-p1.html"_s}
                                              << QStringList{u"GOOD"_s} << 23;
    // A page with no results still answers GOOD, but it writes no rows.
    QTest::newRow("no match") << QStringList{u"no-match-xqzt.html"_s} << QStringList{u"GOOD"_s} << 0;
}

void TestSamplePagesExtractor::samplePages()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, codes);
    QFETCH(int, rows);
    runState().abort = 0;
    ResultsTable table;
    SearchContext context;
    QStringList answered;
    for (const QString &file : files) {
        const QString text = page(file);
        QVERIFY2(!text.isEmpty(), qPrintable(file));
        ExtractionResult result = ExtractAmazonItems(text, context, table);
        // TableResults hands the same text to the table extractor, and that extractor's result
        // replaces the list one in the recorded codes.
        if (result.code == ExtractionResult::TableResults)
            result = ExtractAmazonItemsTable(text, context, table);
        answered.append(result.code);
    }
    QCOMPARE(answered, codes);
    QCOMPARE(table.itemCount(), rows);
    for (int row = 1; row <= rows; ++row) {
        for (const QString &cell : table.rowCells(row))
            QVERIFY(!cell.isEmpty());
        // The "&amp;" check is waived when the first file is a table-layout page.
        QVERIFY(!table.cell(ResultsTable::TitleCol, row).contains(u"&amp;"_s)
                || files.first().startsWith(u"table-"_s));
    }
}

// Only a core application is created, with no GUI.
QTEST_GUILESS_MAIN(TestSamplePagesExtractor)
#include "tst_samplepagesextractor.moc"
