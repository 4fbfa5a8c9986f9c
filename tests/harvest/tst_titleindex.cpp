/*
 * Checks that one TitleIndex kept across a search's pages decides duplicates as a fresh read of
 * the Title column would. Each case writes page 1 into two tables and applies the same change to
 * both. Page 2 is then written once through the kept index and once with none, and the added
 * titles and the whole tables must match. A second test shows that an index filled from one table
 * is not used for another, even one possibly built at the same address.
 */
#include "common/RunState.h"
#include "harvest/ResultRowWriter.h"
#include "harvest/TitleIndex.h"
#include "table/ResultsTable.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Writes one row per title. With a null index the writer has no kept index to consult, and that
// run serves as the fresh read. The title also goes into the hidden address, so every written row
// has data there.
void writePage(ResultsTable &table, const QStringList &titles, TitleIndex *index)
{
    ResultRowWriter writer(table, index);
    for (const QString &title : titles) {
        ResultRowWriter::Row row;
        row.hidden = u"<Z>http://x/dp/"_s + title + u"</Z>"_s;
        row.rank = u"not-extracted"_s;
        row.title = title;
        row.listPrice = u"1.00"_s;
        row.salePrice = u"NA"_s;
        writer.write(row);
    }
}

// Clears the row filter first so hidden rows are compared too. This also drops any filter that
// change() set.
QList<QStringList> allRows(ResultsTable &table)
{
    table.clearRowFilter();
    QList<QStringList> rows;
    for (int row = 0; row < table.rowCount(); ++row)
        rows.append(table.rowCells(row));
    return rows;
}

// Data rows start at 1, and a title that is not found gives 0, the header row.
int rowOfTitle(const ResultsTable &table, const QString &title)
{
    for (int row = 1; row < table.rowCount(); ++row)
        if (table.cell(ResultsTable::TitleCol, row) == title)
            return row;
    return 0;
}

// What the user or the search may do to the table between two pages.
void change(ResultsTable &table, const QString &what)
{
    const auto hideTitle = [&table](const QString &title) {
        table.setRowFilter([title](const QStringList &cells) { return cells[ResultsTable::TitleCol] != title; });
    };
    if (what == u"sorted") {
        table.reorderRows({3, 2, 1});
    } else if (what == u"row deleted") {
        table.removeRows({rowOfTitle(table, u"Rake"_s)});
    } else if (what == u"filter hides a row") {
        hideTitle(u"Shovel"_s);
    } else if (what == u"filter set and cleared") {
        hideTitle(u"Shovel"_s);
        table.clearRowFilter();
    } else if (what == u"title edited") {
        table.setCell(ResultsTable::TitleCol, rowOfTitle(table, u"Hose"_s), u"Hose reel"_s);
    } else if (what == u"other column edited") {
        table.setCell(ResultsTable::RankCol, 1, u"123"_s);
    } else if (what == u"header renamed") {
        table.setCell(ResultsTable::TitleCol, 0, u"Name"_s);
    } else if (what == u"rank write hides a row") {
        // Writing the rank through the stored row makes this filter hide Rake, a change made
        // outside the Title column.
        table.setRowFilter([](const QStringList &cells) { return cells[ResultsTable::RankCol] != u"hide"; });
        const ResultsTable::RowId rake = table.rowId(rowOfTitle(table, u"Rake"_s));
        table.setStoredCell(rake, ResultsTable::RankCol, u"hide"_s);
    } else if (what == u"table emptied") {
        table.SetDataGrid(u"FULL"_s, 800);
    }
}

} // namespace

// A search keeps one title index over its pages; whatever happens to the
// table between pages, its duplicate decisions must be those of a fresh read
// of the Title column.
class tst_TitleIndex final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Initialises run state once for the whole class, before any row is written.
    void initTestCase() { runState().initialise(u"/tmp/quilvane"_s); }
    void keptIndexDecidesLikeAFreshRead_data();
    void keptIndexDecidesLikeAFreshRead();
    void indexOfAnotherTableIsNotUsed();
};

void tst_TitleIndex::keptIndexDecidesLikeAFreshRead_data()
{
    QTest::addColumn<QString>("between");
    QTest::addColumn<QStringList>("secondPageAdds");
    const QString kept = u"Spade"_s; // "Title" repeats the header, the rest page 1
    QTest::newRow("nothing") << QString() << QStringList{kept};
    QTest::newRow("sorted") << u"sorted"_s << QStringList{kept};
    // Deleting Rake frees its title, so RAKE is added while the other repeats stay out.
    QTest::newRow("row deleted") << u"row deleted"_s << QStringList{u"RAKE"_s, kept};
    // A title hidden by a filter does not block its repeat, whereas a filter that is set and then
    // cleared does.
    QTest::newRow("filter hides a row") << u"filter hides a row"_s << QStringList{u"shovel"_s, kept};
    QTest::newRow("filter set and cleared") << u"filter set and cleared"_s << QStringList{kept};
    // The edited title no longer matches hose, so hose is added.
    QTest::newRow("title edited") << u"title edited"_s << QStringList{u"hose"_s, kept};
    QTest::newRow("other column edited") << u"other column edited"_s << QStringList{kept};
    // Without a Title header no title cell is written and only the page's own
    // repeats are left out.
    QTest::newRow("header renamed") << u"header renamed"_s << QStringList(5, QString());
    QTest::newRow("rank write hides a row") << u"rank write hides a row"_s << QStringList{u"RAKE"_s, kept};
    // After emptying, the only titles left out are Title, which repeats the header, and SPADE,
    // which repeats a title within the page.
    QTest::newRow("table emptied") << u"table emptied"_s
                                   << QStringList{u"hose"_s, u"RAKE"_s, u"shovel"_s, kept};
}

void tst_TitleIndex::keptIndexDecidesLikeAFreshRead()
{
    QFETCH(QString, between);
    QFETCH(QStringList, secondPageAdds);
    const QStringList first{u"Hose"_s, u"Rake"_s, u"Shovel"_s};
    const QStringList second{u"hose"_s, u"RAKE"_s, u"shovel"_s, u"Title"_s, u"Spade"_s, u"SPADE"_s};

    ResultsTable kept;
    TitleIndex index;
    writePage(kept, first, &index);
    change(kept, between);
    // The first product of an emptied table fills its blank row.
    const int before = kept.hasDataInHiddenColumn() ? kept.totalRowCount() : 1;
    writePage(kept, second, &index);

    ResultsTable fresh;
    writePage(fresh, first, nullptr);
    change(fresh, between);
    writePage(fresh, second, nullptr);

    QStringList added;
    // Rows from before onward are page 2's additions. totalRowCount includes filtered rows, and
    // allRows clears the filter before reading.
    for (int row = 0; row < kept.totalRowCount() - before; ++row)
        added.append(allRows(kept).at(before + row).at(ResultsTable::TitleCol));
    QCOMPARE(added, secondPageAdds);
    // Comparing whole tables also checks that the index path writes the same cells in the same
    // places.
    QCOMPARE(allRows(kept), allRows(fresh));
}

// Hose reaches the new table although the destroyed table held it, so the index does not carry
// that table's titles over. Rake written to another table does not block rake here. HOSE still
// repeats this table's own Hose, which leaves two items with rake in row 2.
void tst_TitleIndex::indexOfAnotherTableIsNotUsed()
{
    TitleIndex index;
    {
        ResultsTable gone;
        writePage(gone, {u"Hose"_s}, &index);
    }
    ResultsTable table; // may sit where the first one was
    writePage(table, {u"Hose"_s}, &index);
    QCOMPARE(table.itemCount(), 1);
    ResultsTable other;
    writePage(other, {u"Rake"_s}, &index);
    writePage(table, {u"rake"_s, u"HOSE"_s}, &index);
    QCOMPARE(table.itemCount(), 2);
    QCOMPARE(table.cell(ResultsTable::TitleCol, 2), u"rake"_s);
}

QTEST_MAIN(tst_TitleIndex)
#include "tst_titleindex.moc"
