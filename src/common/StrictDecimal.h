#pragma once

#include <QStringView>

#include <optional>

// The strict decimal reading: the whole text must be any number of leading
// spaces, an optional sign, digits with at most one ".", and an optional
// exponent. No thousands separator, currency sign or trailing blank; an empty
// text fails; a lone "." reads as 0. The value is extended precision.
std::optional<long double> ReadStrictDecimal(QStringView text);

// A whole number: optional leading blanks and sign, then digits and nothing
// after them. Used for the price edits and the result count.
std::optional<long long> ReadWholeNumber(QStringView text);
