/*
 * Tests how rows of the filter grid become FilterConditions and how those conditions accept or
 * reject one results row. conditionTexts checks the column and condition text built for each grid
 * row: each row that is kept adds its own condition, then a !NA condition on the same column,
 * while rows naming Top 100, no column or a wrongly cased name add nothing. evaluation fills one
 * row with the given cells and asks FilterConditionSet::accepts, covering numeric and text
 * compares, link cells, cleaned characters, several rows on one or two columns, and cells that are
 * empty, NA or no number. numberReading checks FilterNumberReading alone under English and German
 * locales.
 */
#include "filters/FilterConditionSet.h"
#include "filters/FilterGrid.h"
#include "filters/FilterNumberReading.h"
#include "table/ResultsTable.h"

#include <QTest>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

using Rows = QList<FilterRow>;
using Texts = QList<QPair<int, QString>>; // (column, condition text)
using Cells = QList<QPair<int, QString>>; // (column, cell)

// Wraps the rows in a FilterGrid through setFilterRows.
FilterGrid gridOf(const Rows &rows)
{
    FilterGrid grid;
    grid.setFilterRows(rows);
    return grid;
}

// Conditions as SetFilters builds them for the standard results table, read
// with the C locale so the cases do not depend on the machine's.
FilterConditionSet conditionsFor(const Rows &rows)
{
    const ResultsTable table;
    // NA is the marker the !NA condition added after each row refers to; under the C locale a
    // comma is the thousands separator and the point is the decimal mark.
    return FilterConditionSet::fromFilterRows(gridOf(rows), table, u"NA"_s, FilterNumberReading(QLocale::c()));
}

// Builds a cell in the linked form the table stores, so the tests can check that conditions read
// the shown text and not the address.
QString link(const QString &address, const QString &shown)
{
    return u"<a href=\""_s + address + u"\">"_s + shown + u"</a>"_s;
}

} // namespace

class TestFilterConditions final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void conditionTexts_data();
    void conditionTexts();
    void evaluation_data();
    void evaluation();
    void numberReading_data();
    void numberReading();
};

void TestFilterConditions::conditionTexts_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<Texts>("expected");
    const int title = ResultsTable::TitleCol;
    const int reviews = ResultsTable::ReviewsCol;
    // Each row that is kept is followed by this condition on the same column, which rejects the NA
    // marker.
    const QString na = u"!NA"_s;
    QTest::newRow("Title contains, blank kept")
        << Rows{{u"Title"_s, u"Contains"_s, u"usb cable"_s}} << Texts{{title, u"\"*usb cable*\""_s}, {title, na}};
    QTest::newRow("Title does not contain")
        << Rows{{u"Title"_s, u"Does not contain"_s, u"usb"_s}} << Texts{{title, u"\"!*usb*\""_s}, {title, na}};
    QTest::newRow("Title without compare type does not contain")
        << Rows{{u"Title"_s, QString(), u"usb"_s}} << Texts{{title, u"\"!*usb*\""_s}, {title, na}};
    QTest::newRow("Category contains") << Rows{{u"Category"_s, u"Contains"_s, u"Toys"_s}}
                                       << Texts{{int(ResultsTable::CategoryCol), u"\"*Toys*\""_s},
                                                {int(ResultsTable::CategoryCol), na}};
    QTest::newRow("Product ID contains") << Rows{{u"Product ID"_s, u"Contains"_s, u"B00"_s}}
                                         << Texts{{int(ResultsTable::ProductIdCol), u"\"*B00*\""_s},
                                                  {int(ResultsTable::ProductIdCol), na}};
    QTest::newRow("Equal to") << Rows{{u"Reviews"_s, u"Equal to"_s, u"100"_s}}
                              << Texts{{reviews, u"=100"_s}, {reviews, na}};
    QTest::newRow("Greater than") << Rows{{u"Reviews"_s, u"Greater than"_s, u"100"_s}}
                                  << Texts{{reviews, u">100"_s}, {reviews, na}};
    QTest::newRow("Less than") << Rows{{u"Reviews"_s, u"Less than"_s, u"100"_s}}
                               << Texts{{reviews, u"<100"_s}, {reviews, na}};
    QTest::newRow("Greater or equal to") << Rows{{u"Reviews"_s, u"Greater or equal to"_s, u"100"_s}}
                                         << Texts{{reviews, u">=100"_s}, {reviews, na}};
    QTest::newRow("Less or equal to") << Rows{{u"Reviews"_s, u"Less or equal to"_s, u"100"_s}}
                                      << Texts{{reviews, u"<=100"_s}, {reviews, na}};
    QTest::newRow("Not equal to") << Rows{{u"Reviews"_s, u"Not equal to"_s, u"100"_s}}
                                  << Texts{{reviews, u"!100"_s}, {reviews, na}};
    QTest::newRow("numeric without compare type is the value alone")
        << Rows{{u"Reviews"_s, QString(), u"100"_s}} << Texts{{reviews, u"100"_s}, {reviews, na}};
    QTest::newRow("Savings is column 7, not Savings %")
        << Rows{{u"Savings"_s, u"Greater than"_s, u"5"_s}}
        << Texts{{int(ResultsTable::SavingsCol), u">5"_s}, {int(ResultsTable::SavingsCol), na}};
    QTest::newRow("Savings % is column 8")
        << Rows{{u"Savings %"_s, u"Greater than"_s, u"50"_s}}
        << Texts{{int(ResultsTable::SavingsPercentCol), u">50"_s}, {int(ResultsTable::SavingsPercentCol), na}};
    QTest::newRow("asterisk cleaned from a text value")
        << Rows{{u"Title"_s, u"Contains"_s, u"5*"_s}} << Texts{{title, u"\"*5*\""_s}, {title, na}};
    QTest::newRow("seven characters cleaned, = and ! kept")
        << Rows{{u"Rank"_s, u"Equal to"_s, u"*?^<1>&;=!"_s}}
        << Texts{{int(ResultsTable::RankCol), u"=1=!"_s}, {int(ResultsTable::RankCol), na}};
    // Top 100 adds no condition at all, not even the !NA one.
    QTest::newRow("Top 100 adds nothing") << Rows{{u"Top 100"_s, u"Greater than"_s, u"5"_s}} << Texts{};
    QTest::newRow("empty column adds nothing") << Rows{{QString(), u"Contains"_s, u"x"_s}} << Texts{};
    // Matching is case-sensitive: title names no column.
    QTest::newRow("column name matched exactly") << Rows{{u"title"_s, u"Contains"_s, u"x"_s}} << Texts{};
    // Rows keep their order and each gets its own !NA, so one column can appear four times.
    QTest::newRow("rows in order, same column twice")
        << Rows{{u"Sale Price"_s, u"Greater than"_s, u"10"_s}, {u"Sale Price"_s, u"Less than"_s, u"50"_s}}
        << Texts{{int(ResultsTable::SalePriceCol), u">10"_s},
                 {int(ResultsTable::SalePriceCol), na},
                 {int(ResultsTable::SalePriceCol), u"<50"_s},
                 {int(ResultsTable::SalePriceCol), na}};
}

void TestFilterConditions::conditionTexts()
{
    QFETCH(Rows, rows);
    QFETCH(Texts, expected);
    Texts built;
    const FilterConditionSet set = conditionsFor(rows);
    // Pairs each column with its condition text in the set's order, so order and duplicates both
    // count in the comparison.
    for (const FilterCondition &condition : set.conditions())
        built.append({condition.column(), condition.conditionText()});
    QCOMPARE(built, expected);
}

void TestFilterConditions::evaluation_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<bool>("passes");
    const int reviews = ResultsTable::ReviewsCol;
    const int title = ResultsTable::TitleCol;
    const int rank = ResultsTable::RankCol;
    const Rows reviewsOver100 = {{u"Reviews"_s, u"Greater than"_s, u"100"_s}};
    QTest::newRow("Reviews > 100 keeps 101") << reviewsOver100 << Cells{{reviews, u"101"_s}} << true;
    QTest::newRow("Reviews > 100 hides 100") << reviewsOver100 << Cells{{reviews, u"100"_s}} << false;
    // NA fails through the added !NA condition.
    QTest::newRow("Reviews > 100 hides NA") << reviewsOver100 << Cells{{reviews, u"NA"_s}} << false;
    QTest::newRow("Reviews > 100 compares 1000 as a number") << reviewsOver100 << Cells{{reviews, u"1000"_s}} << true;
    // Only the link's text, 150, is compared.
    QTest::newRow("Reviews > 100 reads the link's text")
        << reviewsOver100 << Cells{{reviews, link(u"http://h/product-reviews/B1"_s, u"150"_s)}} << true;
    // Blanks around the cell are ignored, so  150  reads as 150.
    QTest::newRow("Reviews > 100 ignores blanks around the cell") << reviewsOver100 << Cells{{reviews, u" 150 "_s}} << true;

    const Rows ratingIs4 = {{u"Rating"_s, u"Equal to"_s, u"4"_s}};
    QTest::newRow("Rating = 4 keeps 4") << ratingIs4 << Cells{{int(ResultsTable::RatingCol), u"4"_s}} << true;
    // Equal to and Not equal to treat 4 and 4.0 as different, while <= below treats 100.0 as equal
    // to 100.
    QTest::newRow("Rating = 4 rejects 4.0") << ratingIs4 << Cells{{int(ResultsTable::RatingCol), u"4.0"_s}} << false;
    const Rows ratingNot4 = {{u"Rating"_s, u"Not equal to"_s, u"4"_s}};
    QTest::newRow("Rating != 4 keeps 4.0") << ratingNot4 << Cells{{int(ResultsTable::RatingCol), u"4.0"_s}} << true;
    QTest::newRow("Rating != 4 hides 4") << ratingNot4 << Cells{{int(ResultsTable::RatingCol), u"4"_s}} << false;
    QTest::newRow("value alone tests equality")
        << Rows{{u"Rating"_s, QString(), u"4"_s}} << Cells{{int(ResultsTable::RatingCol), u"4"_s}} << true;
    // Blanks inside the typed value are removed, so 1 00 is read as 100.
    QTest::newRow("blanks in a numeric value are ignored")
        << Rows{{u"Reviews"_s, u"Equal to"_s, u"1 00"_s}} << Cells{{reviews, u"100"_s}} << true;
    QTest::newRow(">= keeps the bound")
        << Rows{{u"Reviews"_s, u"Greater or equal to"_s, u"100"_s}} << Cells{{reviews, u"100"_s}} << true;
    QTest::newRow("<= keeps the bound")
        << Rows{{u"Reviews"_s, u"Less or equal to"_s, u"100"_s}} << Cells{{reviews, u"100.0"_s}} << true;
    QTest::newRow("<= hides above")
        << Rows{{u"Reviews"_s, u"Less or equal to"_s, u"100"_s}} << Cells{{reviews, u"100.01"_s}} << false;

    const Rows titleUsbCable = {{u"Title"_s, u"Contains"_s, u"usb cable"_s}};
    // Contains ignores case, so usb cable matches USB Cable.
    QTest::newRow("contains ignores case") << titleUsbCable << Cells{{title, u"Long USB Cable 2m"_s}} << true;
    // The blank in the value must be in the cell too, so usbcable does not match.
    QTest::newRow("contains keeps the blank") << titleUsbCable << Cells{{title, u"usbcable"_s}} << false;
    QTest::newRow("5* cleaned to 5 matches a 5")
        << Rows{{u"Title"_s, u"Contains"_s, u"5*"_s}} << Cells{{title, u"Pack of 5"_s}} << true;
    // The cleaned value 5 does not occur in Pack *, so the asterisk was not kept as a pattern.
    QTest::newRow("5* cleaned to 5 does not match an asterisk")
        << Rows{{u"Title"_s, u"Contains"_s, u"5*"_s}} << Cells{{title, u"Pack *"_s}} << false;
    const Rows titleNoCompare = {{u"Title"_s, QString(), u"usb"_s}};
    // A row with no compare type works as Does not contain: a title holding usb is hidden.
    QTest::newRow("empty compare type hides matches") << titleNoCompare << Cells{{title, u"USB hub"_s}} << false;
    QTest::newRow("empty compare type keeps others") << titleNoCompare << Cells{{title, u"HDMI hub"_s}} << true;
    // NA contains no usb, yet the added !NA condition still rejects it.
    QTest::newRow("a Title of NA fails the not-available condition")
        << Rows{{u"Title"_s, u"Does not contain"_s, u"usb"_s}} << Cells{{title, u"NA"_s}} << false;
    // dp occurs only in the link's address, not its text, so the row fails.
    QTest::newRow("contains reads the link's text, not its address")
        << Rows{{u"Product ID"_s, u"Contains"_s, u"dp"_s}}
        << Cells{{int(ResultsTable::ProductIdCol), link(u"http://h/dp/B00X1"_s, u"B00X1"_s)}} << false;
    // | ( ) and double quotes are matched as themselves, not as pattern syntax.
    QTest::newRow("bar is a plain character")
        << Rows{{u"Title"_s, u"Contains"_s, u"a|b"_s}} << Cells{{title, u"a"_s}} << false;
    QTest::newRow("bar matches itself")
        << Rows{{u"Title"_s, u"Contains"_s, u"a|b"_s}} << Cells{{title, u"xa|by"_s}} << true;
    QTest::newRow("parentheses are plain characters")
        << Rows{{u"Title"_s, u"Contains"_s, u"(x)"_s}} << Cells{{title, u"x"_s}} << false;
    QTest::newRow("double quotes are plain characters")
        << Rows{{u"Title"_s, u"Contains"_s, u"say \"hi\""_s}} << Cells{{title, u"they say \"hi\" twice"_s}} << true;
    QTest::newRow("double quotes must be there")
        << Rows{{u"Title"_s, u"Contains"_s, u"say \"hi\""_s}} << Cells{{title, u"say hi"_s}} << false;

    const Rows priceBetween = {{u"Sale Price"_s, u"Greater than"_s, u"10"_s},
                               {u"Sale Price"_s, u"Less than"_s, u"50"_s}};
    const int price = ResultsTable::SalePriceCol;
    // Both conditions on Sale Price must hold, so only a price between 10 and 50 passes.
    QTest::newRow("two rows on one column: inside") << priceBetween << Cells{{price, u"25.00"_s}} << true;
    QTest::newRow("two rows on one column: below") << priceBetween << Cells{{price, u"5"_s}} << false;
    QTest::newRow("two rows on one column: above") << priceBetween << Cells{{price, u"60"_s}} << false;
    // 500 reviews passes its row, but hdmi fails the Title row, so the whole row fails.
    QTest::newRow("rows on two columns combine with AND")
        << Rows{{u"Reviews"_s, u"Greater than"_s, u"100"_s}, {u"Title"_s, u"Contains"_s, u"usb"_s}}
        << Cells{{reviews, u"500"_s}, {title, u"hdmi"_s}} << false;

    // Top 100 adds no condition, so even an NA rank passes.
    QTest::newRow("Top 100 changes nothing")
        << Rows{{u"Top 100"_s, u"Greater than"_s, u"5"_s}} << Cells{{rank, u"NA"_s}} << true;
    // An empty cell and not-extracted are no numbers and are compared with the value as text: an
    // empty string sorts before 5, so > 5 fails and < 5 passes, and not-extracted sorts after 100,
    // so < 100 fails and > 100 passes.
    QTest::newRow("empty cell fails Greater than")
        << Rows{{u"Rank"_s, u"Greater than"_s, u"5"_s}} << Cells{{rank, QString()}} << false;
    QTest::newRow("empty cell passes Less than")
        << Rows{{u"Rank"_s, u"Less than"_s, u"5"_s}} << Cells{{rank, QString()}} << true;
    QTest::newRow("not-extracted fails Less than")
        << Rows{{u"Rank"_s, u"Less than"_s, u"100"_s}} << Cells{{rank, u"not-extracted"_s}} << false;
    QTest::newRow("not-extracted passes Greater than")
        << Rows{{u"Rank"_s, u"Greater than"_s, u"100"_s}} << Cells{{rank, u"not-extracted"_s}} << true;
    // -50 is not read as a number, since a sign is refused (see numberReading); as text - sorts
    // before 5, so > 5 fails.
    QTest::newRow("a negative cell compares as text")
        << Rows{{u"Savings"_s, u"Greater than"_s, u"5"_s}} << Cells{{int(ResultsTable::SavingsCol), u"-50"_s}} << false;
    // Under the C locale 1,000 is read as 1000, which is greater than 999.
    QTest::newRow("thousands separator is skipped")
        << Rows{{u"Reviews"_s, u"Greater than"_s, u"999"_s}} << Cells{{reviews, u"1,000"_s}} << true;
    // b is no number, so A is compared with it as text and sorts before it.
    QTest::newRow("a value that is no number compares as text")
        << Rows{{u"Rank"_s, u"Less than"_s, u"b"_s}} << Cells{{rank, u"A"_s}} << true;
    // With no rows there are no conditions, and every row passes.
    QTest::newRow("no rows passes everything") << Rows{} << Cells{{rank, u"NA"_s}} << true;
}

void TestFilterConditions::evaluation()
{
    QFETCH(Rows, rows);
    QFETCH(Cells, cells);
    QFETCH(bool, passes);
    // Every other cell stays empty; column 0 gets a hidden address, as a filled table row has.
    QStringList row(ResultsTable::StandardColumnCount);
    row[0] = u"<Z>http://h/dp/B1</Z>"_s;
    for (const auto &[col, text] : cells)
        row[col] = text;
    // The conditions are built anew from the grid rows for each case.
    QCOMPARE(conditionsFor(rows).accepts(row), passes);
}

void TestFilterConditions::numberReading_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("expected");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // An empty optional means the text is not read as a number.
    const std::optional<double> none;
    QTest::newRow("digits") << english << u"120"_s << std::optional<double>(120);
    QTest::newRow("decimal point") << english << u"19.99"_s << std::optional<double>(19.99);
    QTest::newRow("English thousands") << english << u"1,000.5"_s << std::optional<double>(1000.5);
    QTest::newRow("German decimal comma") << german << u"19,99"_s << std::optional<double>(19.99);
    // German reads 19,99 with its decimal comma, and a lone point is still read as a decimal
    // point.
    QTest::newRow("point stays a point in German") << german << u"19.99"_s << std::optional<double>(19.99);
    QTest::newRow("two points") << english << u"1.2.3"_s << none;
    // Mixing both marks gives no number, so German 1.234,5 is refused.
    QTest::newRow("point and comma in German") << german << u"1.234,5"_s << none;
    // A sign is refused; this is why a negative cell is compared as text in evaluation.
    QTest::newRow("sign") << english << u"-5"_s << none;
    QTest::newRow("empty") << english << QString() << none;
    QTest::newRow("lone point") << english << u"."_s << none;
    QTest::newRow("marker") << english << u"na"_s << none;
    // A blank inside the text is refused here, while condition values have their blanks removed
    // before they are read.
    QTest::newRow("inner blank") << english << u"1 0"_s << none;
}

void TestFilterConditions::numberReading()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(std::optional<double>, expected);
    QCOMPARE(FilterNumberReading(locale).read(text), expected);
}

QTEST_GUILESS_MAIN(TestFilterConditions)
#include "tst_filterconditions.moc"
