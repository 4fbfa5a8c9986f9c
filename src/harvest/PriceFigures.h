#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// The figures a result row derives from its prices: the cleaned price texts,
// the savings and savings percentage, and the commission estimate. Shared by
// both result page layouts. Numbers are read with the strict decimal reading
// and computed in extended precision; every rounding is to the nearest value
// with an exact half going to the even neighbour. Nothing here fails: what
// cannot be computed is the "NA" marker (or empty, where the caller decides).
namespace PriceFigures {

// The commission rate on a sale.
inline constexpr long double CommissionRate = 0.04L;

// A cut price text: only what precedes a "-" (a price range keeps its low
// end), then its digits and points; the "NA" marker when nothing is left.
QString cleanPrice(QStringView cut);

struct Savings
{
    QString amount;  // two decimals, or the marker
    QString percent; // whole percent of the list price, or the marker
};

// The absolute difference of the two prices and its share of the list price.
// Both prices must be present, read as numbers, and the list price must not
// be 0; otherwise both figures are the marker.
Savings savings(const QString &listPrice, const QString &salePrice, QChar decimalSeparator);

// 4 % of price with two decimals; empty when price is empty, the marker or
// not a number.
QString commission(const QString &price, QChar decimalSeparator);

// value with exactly `decimals` decimals, rounded half to even.
QString formatFixed(long double value, int decimals, QChar decimalSeparator);

} // namespace PriceFigures
