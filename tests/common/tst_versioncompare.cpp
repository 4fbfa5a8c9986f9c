/*
 * Checks the two version helpers with Qt's data-driven tests. CompareVersions gets pairs of dotted
 * versions; each row says whether the pair can be compared at all and, if it can, which side is
 * newer. ReadVersionAnswer gets raw service answers against a running 3.0.0.4. Each row gives the
 * text it must keep as the checked version and whether that text counts as newer. Rejected inputs
 * show where an answer stops being read as a version.
 */
#include "common/VersionCompare.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestVersionCompare final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void compareVersions_data();
    void compareVersions();
    void readAnswer_data();
    void readAnswer();
};

void TestVersionCompare::compareVersions_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    // When comparable is false, CompareVersions must return an empty optional, and order is then
    // never read, so those rows put 0 there.
    QTest::addColumn<bool>("comparable");
    QTest::addColumn<int>("order");

    QTest::newRow("last part one higher") << u"3.0.0.5"_s << u"3.0.0.4"_s << true << 1;
    QTest::newRow("same version") << u"3.0.0.4"_s << u"3.0.0.4"_s << true << 0;
    QTest::newRow("last part one lower") << u"3.0.0.3"_s << u"3.0.0.4"_s << true << -1;
    // Parts are compared as numbers: 10 > 4 gives 1, whereas comparing "10" and "4" as text would
    // put "10" first and give -1.
    QTest::newRow("two-digit part is a number, not a digit string") << u"3.0.0.10"_s << u"3.0.0.4"_s << true << 1;
    QTest::newRow("shorter but newer") << u"3.1"_s << u"3.0.0.4"_s << true << 1;
    QTest::newRow("shorter and older") << u"2.9"_s << u"3.0.0.4"_s << true << -1;
    QTest::newRow("missing parts count as zero") << u"3.0"_s << u"3.0.0.0"_s << true << 0;
    QTest::newRow("extra part makes it newer") << u"3.0.0.4.1"_s << u"3.0.0.4"_s << true << 1;
    QTest::newRow("single number") << u"4"_s << u"3.9.9.9"_s << true << 1;
    QTest::newRow("leading zeros do not count") << u"3.0.0.05"_s << u"3.0.0.5"_s << true << 0;
    QTest::newRow("earlier part decides before later") << u"3.1.0.0"_s << u"3.0.9.99"_s << true << 1;
    // Both parts overflow a 64-bit integer, which holds about 19 digits. The row still expects the
    // 24-digit part to rank above the 23-digit one.
    QTest::newRow("part wider than any machine integer")
        << u"3.0.0.123456789012345678901234"_s << u"3.0.0.99999999999999999999999"_s << true << 1;
    // This string is exactly 32 characters long. The next row adds one digit to make 33, and that
    // alone turns it into no version.
    QTest::newRow("32 characters is a version") << u"1.2.3.4.5.6.7.8.9.10.11.12.13.14"_s << u"1"_s << true << 1;

    QTest::newRow("33 characters is not") << u"1.2.3.4.5.6.7.8.9.10.11.12.13.140"_s << u"1"_s << false << 0;
    // An empty value on either side, the answer or the running version, gives no result rather
    // than an order.
    QTest::newRow("empty") << QString() << u"3.0.0.4"_s << false << 0;
    QTest::newRow("empty running version") << u"3.0.0.5"_s << QString() << false << 0;
    QTest::newRow("letters") << u"3.0.0.5b"_s << u"3.0.0.4"_s << false << 0;
    QTest::newRow("markup") << u"<html>"_s << u"3.0.0.4"_s << false << 0;
    QTest::newRow("leading dot") << u".3"_s << u"3.0.0.4"_s << false << 0;
    QTest::newRow("trailing dot") << u"3.0."_s << u"3.0.0.4"_s << false << 0;
    QTest::newRow("two dots in a row") << u"3..0"_s << u"3.0.0.4"_s << false << 0;
    QTest::newRow("sign") << u"+3.1"_s << u"3.0.0.4"_s << false << 0;
    QTest::newRow("inner blank") << u"3.0 .5"_s << u"3.0.0.4"_s << false << 0;
    // These characters are digits to Unicode but not ASCII digits, and they are refused.
    QTest::newRow("non-ASCII digits") << u"\u0663.\u0661"_s << u"3.0.0.4"_s << false << 0;
}

void TestVersionCompare::compareVersions()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(bool, comparable);
    QFETCH(int, order);
    const std::optional<int> result = CompareVersions(left, right);
    QCOMPARE(result.has_value(), comparable);
    if (comparable) {
        QCOMPARE(*result, order);
        // Swapping the arguments must negate the result, so each comparable row is checked in both
        // directions.
        QCOMPARE(*CompareVersions(right, left), -order);
    }
}

void TestVersionCompare::readAnswer_data()
{
    QTest::addColumn<QString>("answer");
    // checked is the text that is kept after reading the answer, whether or not it turned out to
    // be a version.
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("newer");

    QTest::newRow("newer") << u"3.0.0.5"_s << u"3.0.0.5"_s << true;
    QTest::newRow("same") << u"3.0.0.4"_s << u"3.0.0.4"_s << false;
    QTest::newRow("older") << u"3.0.0.3"_s << u"3.0.0.3"_s << false;
    QTest::newRow("line breaks around") << u"\r\n3.0.0.5\r\n"_s << u"3.0.0.5"_s << true;
    // Blanks, tabs and a NUL character at either end are all stripped before the version is read.
    QTest::newRow("blanks, tabs and a zero byte around") << u" \t3.0.0.5\u0000 "_s << u"3.0.0.5"_s << true;
    QTest::newRow("non-breaking space around") << u"\u00a03.0.0.5\u00a0"_s << u"3.0.0.5"_s << true;
    QTest::newRow("two-digit build") << u"3.0.0.10\n"_s << u"3.0.0.10"_s << true;
    QTest::newRow("empty") << QString() << QString() << false;
    // An answer of only line breaks trims to nothing, so the kept text is empty and not newer.
    QTest::newRow("only line breaks") << u"\r\n\r\n"_s << QString() << false;
    // The answer is not cut at the inner line break. The whole text is kept and, with its newline,
    // is not a version, so it is not newer.
    QTest::newRow("second line is not read as part of the version") << u"3.0.0.5\nbeta"_s << u"3.0.0.5\nbeta"_s
                                                                     << false;
    // The kept text is the first 32 characters: "<html><body>" is 12 and "Service unavailable," is
    // 20.
    QTest::newRow("markup page is kept only in part")
        << u"<html><body>Service unavailable, try again later</body></html>"_s
        << u"<html><body>Service unavailable,"_s << false;
    // Cut at 32 characters as well; a version followed by prose is not read as newer.
    QTest::newRow("version followed by too much text") << u"3.0.0.5 is out now, with many fixes"_s
                                                       << u"3.0.0.5 is out now, with many fi"_s << false;
}

void TestVersionCompare::readAnswer()
{
    QFETCH(QString, answer);
    QFETCH(QString, checked);
    QFETCH(bool, newer);
    const VersionAnswer result = ReadVersionAnswer(answer, u"3.0.0.4"_s);
    QCOMPARE(result.checkedVersion, checked);
    QCOMPARE(result.newer, newer);
}

QTEST_GUILESS_MAIN(TestVersionCompare)
#include "tst_versioncompare.moc"
