/*
 * Checks the pure helpers that turn a SearchForm into a search address and read a result count:
 * SearchAddress::build, keyword, pageAddress and exactMatchPhrase, plus
 * ResultCount::ReadResultCount and PagesToRead. Every test is table driven: a _data slot lists
 * named rows, and its partner fetches them and compares the output of one call. init resets
 * WebHosts before each function, so the host part of each address comes from the default table.
 */
#include "harvest/ResultCount.h"
#include "harvest/SearchAddress.h"

#include "common/WebHosts.h"

#include <QTest>

// Lets SearchForm serve as a QTest column type in the _data slots.
Q_DECLARE_METATYPE(SearchForm)

class tst_SearchAddress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { WebHosts::instance().reset(); }

    void buildsAddress_data();
    void buildsAddress();
    void refusesBadInput_data();
    void refusesBadInput();
    void encodesPhrase_data();
    void encodesPhrase();
    void exactMatchPhrase_data();
    void exactMatchPhrase();
    void readsResultCount_data();
    void readsResultCount();
    void pagesToRead_data();
    void pagesToRead();
};

namespace {

// Fills a form with the defaults that add no filter pieces; the "no conditions" row shows that
// they produce only i:aps and the sort.
SearchForm form(const QString &phrase, const QString &low = {}, const QString &high = {})
{
    SearchForm f;
    f.siteDomain = WebHosts::UsDomain;
    f.phrase = phrase;
    f.departmentCode = QStringLiteral("aps");
    f.sortCode = QStringLiteral("relevancerank");
    f.priceLow = low;
    f.priceHigh = high;
    f.ratingItem = QStringLiteral("All");
    f.discountItem = QStringLiteral("All");
    return f;
}

} // namespace

void tst_SearchAddress::buildsAddress_data()
{
    QTest::addColumn<SearchForm>("input");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("priceLow");
    QTest::addColumn<QString>("priceHigh");

    // Prices go in as hundredths, so 10 and 50 become p_36:1000-5000. "Greater > 4" becomes
    // p_72:4-5 and "25% off or more" becomes p_8:25-99. The pieces follow in the order i, k, p_36,
    // p_72, p_8, then the sort.
    SearchForm example = form(QStringLiteral("garden hose"), QStringLiteral("10"), QStringLiteral("50"));
    example.departmentCode = QStringLiteral("garden");
    example.ratingItem = QStringLiteral("Greater > 4");
    example.discountItem = QStringLiteral("25% off or more");
    example.sortCode = QStringLiteral("price");
    QTest::newRow("worked example: every piece in order")
        << example
        << QStringLiteral("http://www.amazon.com/mn/search/?rh=i:garden,k:garden%20hose,p_36:1000-5000,p_72:4-5,p_8:25-99&sort=price")
        << QStringLiteral("10") << QStringLiteral("50");

    QTest::newRow("no conditions") << form(QStringLiteral("usb cable"))
                                   << QStringLiteral("http://www.amazon.com/mn/search/?rh=i:aps,k:usb%20cable&sort=relevancerank")
                                   << QString() << QString();
    // Only the outer whitespace is trimmed; the inner double space stays as %20%20.
    QTest::newRow("phrase trimmed, inner double space kept")
        << form(QStringLiteral("  red  box\t"))
        << QStringLiteral("http://www.amazon.com/mn/search/?rh=i:aps,k:red%20%20box&sort=relevancerank") << QString() << QString();
    // When only one bound is given, the other is filled in (the high one with 9999999, the low one
    // with 0) and reported back, but no p_36 piece is added.
    QTest::newRow("only low price: high filled in, no price piece")
        << form(QStringLiteral("x"), QStringLiteral("10"))
        << QStringLiteral("http://www.amazon.com/mn/search/?rh=i:aps,k:x&sort=relevancerank") << QStringLiteral("10")
        << QStringLiteral("9999999");
    QTest::newRow("only high price: low becomes 0, no price piece")
        << form(QStringLiteral("x"), QString(), QStringLiteral("50"))
        << QStringLiteral("http://www.amazon.com/mn/search/?rh=i:aps,k:x&sort=relevancerank") << QStringLiteral("0")
        << QStringLiteral("50");
    // Once both bounds are present, even a low bound of 0, the price piece appears: 0-5000.
    QTest::newRow("next start after the low bound was filled in")
        << form(QStringLiteral("x"), QStringLiteral("0"), QStringLiteral("50"))
        << QStringLiteral("http://www.amazon.com/mn/search/?rh=i:aps,k:x,p_36:0-5000&sort=relevancerank") << QStringLiteral("0")
        << QStringLiteral("50");
    // Low above high is passed through as given: 9000-500.
    QTest::newRow("low above high is not compared")
        << form(QStringLiteral("x"), QStringLiteral("90"), QStringLiteral("5"))
        << QStringLiteral("http://www.amazon.com/mn/search/?rh=i:aps,k:x,p_36:9000-500&sort=relevancerank")
        << QStringLiteral("90") << QStringLiteral("5");
    SearchForm uk = form(QStringLiteral("tea"));
    uk.siteDomain = WebHosts::UkDomain;
    uk.ratingItem = QStringLiteral("Greater > 1");
    uk.discountItem = QStringLiteral("90% off or more");
    // The UK domain changes only the host; "Greater > 1" maps to p_72:1-5 and "90% off or more" to
    // p_8:90-99.
    QTest::newRow("UK site, rating and discount")
        << uk << QStringLiteral("http://www.amazon.co.uk/mn/search/?rh=i:aps,k:tea,p_72:1-5,p_8:90-99&sort=relevancerank")
        << QString() << QString();
}

void tst_SearchAddress::buildsAddress()
{
    QFETCH(SearchForm, input);
    QFETCH(QString, address);
    QFETCH(QString, priceLow);
    QFETCH(QString, priceHigh);
    const SearchAddress built = SearchAddress::build(input);
    QCOMPARE(built.warning, QString());
    QCOMPARE(built.address, address);
    QCOMPARE(built.priceLow, priceLow);
    QCOMPARE(built.priceHigh, priceHigh);
    // A page address is the built address with "&page=N" appended.
    QCOMPARE(SearchAddress::pageAddress(built.address, 2), address + QStringLiteral("&page=2"));
}

void tst_SearchAddress::refusesBadInput_data()
{
    QTest::addColumn<SearchForm>("input");
    QTest::addColumn<QString>("warning");
    // A blank phrase counts as empty. The low price is checked first, so when both prices are bad
    // only the low one is reported.
    QTest::newRow("empty phrase") << form(QString()) << SearchAddress::EmptyPhraseText;
    QTest::newRow("blank phrase") << form(QStringLiteral(" \t ")) << SearchAddress::EmptyPhraseText;
    // Prices must be whole numbers: "1.5" is refused.
    QTest::newRow("low with a decimal point") << form(QStringLiteral("x"), QStringLiteral("1.5"), QStringLiteral("5"))
                                              << SearchAddress::BadLowPriceText;
    QTest::newRow("both bad: low reported") << form(QStringLiteral("x"), QStringLiteral("a"), QStringLiteral("b"))
                                            << SearchAddress::BadLowPriceText;
    // Prices are not trimmed the way the phrase is, so a trailing blank makes the price invalid.
    QTest::newRow("high with trailing blank") << form(QStringLiteral("x"), QStringLiteral("5"), QStringLiteral("50 "))
                                              << SearchAddress::BadHighPriceText;
    // A bound whose value in hundredths would not fit is refused.
    QTest::newRow("high too large for hundredths")
        << form(QStringLiteral("x"), QStringLiteral("5"), QStringLiteral("999999999999999999")) << SearchAddress::BadHighPriceText;
}

void tst_SearchAddress::refusesBadInput()
{
    QFETCH(SearchForm, input);
    QFETCH(QString, warning);
    const SearchAddress built = SearchAddress::build(input);
    QCOMPARE(built.warning, warning);
    // Every refusal leaves the address empty, alongside the warning.
    QVERIFY(built.address.isEmpty());
}

void tst_SearchAddress::encodesPhrase_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("keyword");
    // Each space becomes %20, never "+". &, #, + and % are escaped, and non-ASCII text is escaped
    // as its UTF-8 bytes.
    QTest::newRow("spaces") << QStringLiteral("a b  c") << QStringLiteral("a%20b%20%20c");
    QTest::newRow("ampersand and hash") << QStringLiteral("salt & pepper #2") << QStringLiteral("salt%20%26%20pepper%20%232");
    QTest::newRow("plus and percent") << QStringLiteral("c++ 100%") << QStringLiteral("c%2B%2B%20100%25");
    QTest::newRow("non-ASCII as UTF-8") << QStringLiteral("caf\u00e9 \u20ac") << QStringLiteral("caf%C3%A9%20%E2%82%AC");
    // Quotes, commas, colons, slashes, "?" and "=" are left as typed.
    QTest::newRow("quotes and others as typed") << QStringLiteral("\"red box\" a,b:c/d?e=f")
                                                << QStringLiteral("\"red%20box\"%20a,b:c/d?e=f");
}

void tst_SearchAddress::encodesPhrase()
{
    QFETCH(QString, phrase);
    QFETCH(QString, keyword);
    QCOMPARE(SearchAddress::keyword(phrase), keyword);
}

void tst_SearchAddress::exactMatchPhrase_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QString>("result"); // "(none)" when nothing changes
    // When the box is checked, the phrase is trimmed, its inner quotes are removed and the whole
    // is wrapped in one pair of quotes; clearing the box strips the quotes. A blank phrase gives
    // std::nullopt, which value_or turns into "(none)".
    QTest::newRow("checked") << QStringLiteral(" red \"big\" box ") << true << QStringLiteral("\"red big box\"");
    QTest::newRow("cleared") << QStringLiteral("\"red big box\"") << false << QStringLiteral("red big box");
    QTest::newRow("empty phrase") << QStringLiteral("  ") << true << QStringLiteral("(none)");
}

void tst_SearchAddress::exactMatchPhrase()
{
    QFETCH(QString, phrase);
    QFETCH(bool, exact);
    QFETCH(QString, result);
    QCOMPARE(SearchAddress::exactMatchPhrase(phrase, exact).value_or(QStringLiteral("(none)")), result);
}

void tst_SearchAddress::readsResultCount_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("count");
    // The count is the number after "of" and before the result word, with its commas removed: "of
    // 1,234 Results" gives "1234".
    QTest::newRow("usual heading")
        << QStringLiteral("<h2 id=\"resultCount\" class=\"x\"><span>Showing 1 - 24 of 1,234 Results</span></h2>")
        << QStringLiteral("1234");
    // The heading and its id are matched in any letter case, and "over" before the number is
    // skipped.
    QTest::newRow("heading in upper case") << QStringLiteral("<H2 ID=\"RESULTCOUNT\"><span>1-16 of over 70,000 results for")
                                           << QStringLiteral("70000");
    QTest::newRow("no of: only the first character goes")
        << QStringLiteral("<h2 id=\"resultCount\"><span>7 Results</span>") << QStringLiteral("7");
    // Without the result word nothing is read, and an empty string comes back.
    QTest::newRow("no result word") << QStringLiteral("<h2 id=\"resultCount\"><span>1 - 24 of 1,234</span>") << QString();
    // Even without the heading, "of 35 results" still reads as 35.
    QTest::newRow("no heading: the first tag is skipped") << QStringLiteral("<p>of 35 results</p>") << QStringLiteral("35");
    QTest::newRow("empty page") << QString() << QString();
}

void tst_SearchAddress::readsResultCount()
{
    QFETCH(QString, page);
    QFETCH(QString, count);
    QCOMPARE(ResultCount::ReadResultCount(page), count);
}

void tst_SearchAddress::pagesToRead_data()
{
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("item");
    // Pages are counted at 24 per page up to the cap that pagesToRead passes, 400: 24 gives 1
    // page, 25 gives 2, and 9600, which is 24 × 400, gives 400.
    QTest::addColumn<int>("pages"); // -1: no number, the search ends with a warning
    const QString all = ResultCount::AllPagesItem;
    QTest::newRow("count 0") << QStringLiteral("0") << all << 0;
    QTest::newRow("count 24") << QStringLiteral("24") << all << 1;
    QTest::newRow("count 25") << QStringLiteral("25") << all << 2;
    QTest::newRow("count 9600") << QStringLiteral("9600") << all << 400;
    // Anything past the cap, including a count too long for any integer type, is clamped to 400.
    QTest::newRow("count 9601 capped") << QStringLiteral("9601") << all << 400;
    QTest::newRow("count beyond any number") << QStringLiteral("123456789012345678901234567890") << all << 400;
    // With "All Pages" and no count there is no number to return, so std::nullopt comes back and
    // shows as -1.
    QTest::newRow("empty count") << QString() << all << -1;
    // A chosen page count is used as is, even when the count is empty or would need fewer pages.
    QTest::newRow("chosen 3, count ignored") << QString() << QStringLiteral("3") << 3;
    QTest::newRow("chosen 10 above count") << QStringLiteral("5") << QStringLiteral("10") << 10;
}

void tst_SearchAddress::pagesToRead()
{
    QFETCH(QString, total);
    QFETCH(QString, item);
    QFETCH(int, pages);
    QCOMPARE(ResultCount::PagesToRead(total, item, 400).value_or(-1), pages);
}

QTEST_GUILESS_MAIN(tst_SearchAddress)
#include "tst_searchaddress.moc"
