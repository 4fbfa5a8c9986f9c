/*
 * Checks CellFinder::find on a three-row table whose column 4 holds titles and column 3 the
 * product ID as a link, with column 0 holding the address as hidden text. Each data row gives the
 * search text, case matching, direction, the starting cell and the expected cell or none; find()
 * compares presence first and only then the cell itself.
 */
#include "table/CellFinder.h"
#include "table/CellText.h"
#include "table/ResultsTable.h"

#include <QTest>

using Cell = CellFinder::Cell;
// Lets QTest data rows carry an optional cell; an empty value means no starting cell or no
// expected match.
Q_DECLARE_METATYPE(std::optional<CellFinder::Cell>)

class tst_CellFinder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void find_data();
    void find();

private:
    static ResultsTable table();
};

// appendRow fills rows 1 to 3 with B0001 to B0003; column 0 and column 3 carry the same address,
// so cases can tell visible link text from addresses.
ResultsTable tst_CellFinder::table()
{
    ResultsTable t;
    const auto row = [](const QString &asin, const QString &title) {
        QStringList cells(12);
        cells[0] = CellText::makeHidden(QStringLiteral("http://www.amazon.com/dp/") + asin);
        cells[3] = CellText::makeLink(QStringLiteral("http://www.amazon.com/dp/") + asin, asin);
        cells[4] = title;
        return cells;
    };
    t.appendRow(row(QStringLiteral("B0001"), QStringLiteral("Garden Hose")));
    t.appendRow(row(QStringLiteral("B0002"), QStringLiteral("hose reel")));
    t.appendRow(row(QStringLiteral("B0003"), QStringLiteral("Sprinkler")));
    return t;
}

void tst_CellFinder::find_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<std::optional<Cell>>("from");
    QTest::addColumn<std::optional<Cell>>("expected");

    const std::optional<Cell> none;
    QTest::newRow("first match from nowhere") << QStringLiteral("hose") << false << true << none
                                              << std::optional<Cell>(Cell{4, 1});
    // Case-insensitive "hose" first hits "Garden Hose" in row 1, then "hose reel" in row 2, and
    // from row 2 wraps back to row 1.
    QTest::newRow("next after current") << QStringLiteral("hose") << false << true
                                        << std::optional<Cell>(Cell{4, 1}) << std::optional<Cell>(Cell{4, 2});
    QTest::newRow("wraps to the top") << QStringLiteral("hose") << false << true << std::optional<Cell>(Cell{4, 2})
                                      << std::optional<Cell>(Cell{4, 1});
    QTest::newRow("match case skips Hose") << QStringLiteral("hose") << true << true << none
                                           << std::optional<Cell>(Cell{4, 2});
    // Going backwards from row 1's ID cell wraps round to the last row's ID, B0003.
    QTest::newRow("previous wraps to the bottom") << QStringLiteral("B000") << false << false
                                                  << std::optional<Cell>(Cell{3, 1})
                                                  << std::optional<Cell>(Cell{3, 3});
    // "amazon" occurs only inside link addresses and hidden text, so no match is expected.
    QTest::newRow("link text, not its address") << QStringLiteral("amazon") << false << true << none << none;
    QTest::newRow("hidden column never searched") << QStringLiteral("dp/B0001") << false << true << none << none;
    QTest::newRow("empty text finds nothing") << QString() << false << true << none << none;
}

void tst_CellFinder::find()
{
    QFETCH(QString, text);
    QFETCH(bool, matchCase);
    QFETCH(bool, forward);
    QFETCH(std::optional<Cell>, from);
    QFETCH(std::optional<Cell>, expected);
    const ResultsTable t = table();
    const auto found = CellFinder::find(t, text, matchCase, forward, from);
    QCOMPARE(found.has_value(), expected.has_value());
    // found is dereferenced only after the presence comparison has passed.
    if (expected)
        QVERIFY(*found == *expected);
}

QTEST_GUILESS_MAIN(tst_CellFinder)
#include "tst_cellfinder.moc"
