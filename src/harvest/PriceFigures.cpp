/*
 * Holds the price arithmetic. A text is read as a number only when it is non-empty and not the
 * marker, and computation is in long double. formatFixed turns the result back into text: it
 * rounds to whole units of the last decimal and places the separator itself.
 */
#include "harvest/PriceFigures.h"

#include "common/RunState.h"
#include "common/StrictDecimal.h"
#include "common/TextRoutines.h"

#include <cfenv>
#include <cmath>
#include <optional>

namespace PriceFigures {

namespace {

// nearbyint rounds in the current mode, which is to nearest with ties to even
// unless someone changed it; say so rather than rely on it.
long double roundHalfEven(long double value)
{
    const int previous = std::fegetround();
    if (previous != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const long double rounded = std::nearbyint(value);
    if (previous != FE_TONEAREST)
        std::fesetround(previous);
    return rounded;
}

std::optional<long double> readPrice(const QString &price)
{
    if (price.isEmpty() || price == runState().nothingText)
        return std::nullopt;
    return ReadStrictDecimal(price);
}

} // namespace

QString cleanPrice(QStringView cut)
{
    const qsizetype dash = cut.indexOf(u'-');
    const QString digits = CleanText(dash >= 0 ? cut.left(dash) : cut, u"decimal");
    return digits.isEmpty() ? runState().nothingText : digits;
}

Savings savings(const QString &listPrice, const QString &salePrice, QChar decimalSeparator)
{
    Savings result{runState().nothingText, runState().nothingText};
    const std::optional<long double> list = readPrice(listPrice);
    const std::optional<long double> sale = readPrice(salePrice);
    if (!list || !sale || *list == 0)
        return result;
    // The difference is rounded to cents before the percentage is taken. For example, list 19.99
    // and sale 14.99 give 5.00, and 5 / 19.99 * 100 = 25.01 rounds to 25.
    long double d = roundHalfEven((*list - *sale) * 100) / 100;
    // A sale price above the list price also gives a positive amount.
    if (d < 0)
        d = -d;
    const long double percent = roundHalfEven(d / *list * 100);
    result.amount = formatFixed(d, 2, decimalSeparator);
    result.percent = formatFixed(percent, 0, decimalSeparator);
    return result;
}

QString commission(const QString &price, QChar decimalSeparator)
{
    const std::optional<long double> value = readPrice(price);
    if (!value)
        return {};
    return formatFixed(*value * CommissionRate, 2, decimalSeparator);
}

QString formatFixed(long double value, int decimals, QChar decimalSeparator)
{
    long double scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // The value is scaled to whole units of the last decimal. For example, 0.125 with two decimals
    // is 12.5 units, which rounds half-even to 12. The digits "12" are padded to "012", and the
    // separator goes before the last two, giving 0.12.
    const long double units = roundHalfEven(value * scale);
    // Whole units fit a 64-bit integer for every real price; beyond that (only
    // absurd page texts get there) the digits come from the general formatter.
    if (!std::isfinite(units) || std::fabs(units) >= 9e18L) {
        QString text = QString::number(double(value), 'f', decimals);
        return text.replace(u'.', decimalSeparator);
    }
    const long long whole = std::llround(units);
    // The sign is set aside so that padding and the separator apply to the digits alone.
    const bool negative = whole < 0;
    const unsigned long long magnitude = negative ? 0ULL - (unsigned long long)whole : (unsigned long long)whole;
    QString digits = QString::number(magnitude);
    if (decimals > 0) {
        if (digits.size() <= decimals)
            digits = QString(decimals + 1 - digits.size(), u'0') + digits;
        digits.insert(digits.size() - decimals, decimalSeparator);
    }
    return negative ? u'-' + digits : digits;
}

} // namespace PriceFigures
