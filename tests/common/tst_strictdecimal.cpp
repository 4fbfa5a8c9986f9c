/*
 * Table-driven checks of the two strict number readers, ReadStrictDecimal and ReadWholeNumber,
 * each of which returns an empty optional when it refuses the text. Every row gives the text,
 * whether it reads, and the value expected when it does.
 */
#include "common/StrictDecimal.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestStrictDecimal final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void strictDecimal_data();
    void strictDecimal();
    void wholeNumber_data();
    void wholeNumber();
};

// The rows allow leading spaces but not tabs, an optional sign, digits around at most one point,
// and an exponent that must carry digits; a point alone reads as zero. Trailing blanks,
// separators, currency signs, spelled-out infinity or NaN, hexadecimal and non-ASCII digits are
// refused.
void TestStrictDecimal::strictDecimal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("plain decimal") << u"12.50"_s << true << 12.5;
    QTest::newRow("leading spaces and sign") << u"   -3.25"_s << true << -3.25;
    QTest::newRow("plus sign") << u"+7"_s << true << 7.0;
    QTest::newRow("exponent") << u"1.5E3"_s << true << 1500.0;
    QTest::newRow("signed lower-case exponent") << u"25e-1"_s << true << 2.5;
    QTest::newRow("point first") << u".5"_s << true << 0.5;
    QTest::newRow("point last") << u"5."_s << true << 5.0;
    QTest::newRow("lone point") << u"."_s << true << 0.0;
    QTest::newRow("signed lone point") << u"-."_s << true << 0.0;
    QTest::newRow("empty") << QString() << false << 0.0;
    QTest::newRow("only spaces") << u"  "_s << false << 0.0;
    QTest::newRow("only a sign") << u"-"_s << false << 0.0;
    QTest::newRow("trailing space") << u"3 "_s << false << 0.0;
    QTest::newRow("thousands separator") << u"1,000"_s << false << 0.0;
    QTest::newRow("currency sign") << u"$12.50"_s << false << 0.0;
    QTest::newRow("two points") << u"1.2.3"_s << false << 0.0;
    QTest::newRow("comma decimal") << u"12,5"_s << false << 0.0;
    QTest::newRow("exponent without digits") << u"1e"_s << false << 0.0;
    QTest::newRow("exponent sign without digits") << u"1e+"_s << false << 0.0;
    QTest::newRow("leading tab") << u"\t1"_s << false << 0.0;
    QTest::newRow("infinity spelled out") << u"inf"_s << false << 0.0;
    QTest::newRow("not a number spelled out") << u"nan"_s << false << 0.0;
    QTest::newRow("hexadecimal") << u"0x10"_s << false << 0.0;
    // A value too large for long double has no result, while one too small to hold reads as zero.
    QTest::newRow("overflow has no value") << u"1e999999"_s << false << 0.0;
    QTest::newRow("underflow reads as zero") << u"1e-999999"_s << true << 0.0;
    QTest::newRow("Arabic-Indic digits") << u"\u0661"_s << false << 0.0;
}

void TestStrictDecimal::strictDecimal()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const std::optional<long double> read = ReadStrictDecimal(text);
    QCOMPARE(read.has_value(), ok);
    // The long double is narrowed to double to match the column; for refused rows the value column
    // is not looked at.
    if (ok)
        QCOMPARE(double(*read), value);
}

void TestStrictDecimal::wholeNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qlonglong>("value");
    QTest::newRow("digits") << u"150"_s << true << 150LL;
    QTest::newRow("leading blanks and sign") << u"  -42"_s << true << -42LL;
    QTest::newRow("plus sign") << u"+8"_s << true << 8LL;
    // The rows cover the full signed 64-bit range and refuse one past the largest, as well as any
    // character other than leading blanks, a sign and ASCII digits.
    QTest::newRow("largest") << u"9223372036854775807"_s << true << 9223372036854775807LL;
    // Written as -max - 1 because the literal 9223372036854775808 does not fit in long long.
    QTest::newRow("smallest") << u"-9223372036854775808"_s << true << (-9223372036854775807LL - 1);
    QTest::newRow("one past largest") << u"9223372036854775808"_s << false << 0LL;
    QTest::newRow("far too large") << u"99999999999999999999999"_s << false << 0LL;
    QTest::newRow("decimal point") << u"1.5"_s << false << 0LL;
    QTest::newRow("trailing blank") << u"12 "_s << false << 0LL;
    QTest::newRow("empty") << QString() << false << 0LL;
    QTest::newRow("sign only") << u" +"_s << false << 0LL;
    QTest::newRow("letters") << u"12a"_s << false << 0LL;
}

void TestStrictDecimal::wholeNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(qlonglong, value);
    const std::optional<long long> read = ReadWholeNumber(text);
    QCOMPARE(read.has_value(), ok);
    if (ok)
        QCOMPARE(*read, value);
}

QTEST_APPLESS_MAIN(TestStrictDecimal)
#include "tst_strictdecimal.moc"
