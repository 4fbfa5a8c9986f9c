#include "common/StrictDecimal.h"

#include <charconv>
#include <limits>
#include <string>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

qsizetype skipSpaces(QStringView text, qsizetype i)
{
    while (i < text.size() && text[i] == u' ')
        ++i;
    return i;
}

} // namespace

std::optional<long double> ReadStrictDecimal(QStringView text)
{
    qsizetype i = skipSpaces(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    // The checked text is rebuilt in ASCII for the conversion; from_chars does
    // not take a leading "+" and never depends on the process locale (a ","
    // decimal separator in the user's locale must not change page readings).
    std::string ascii;
    ascii.reserve(size_t(text.size() - i) + 1);
    qsizetype integerDigits = 0;  // significant digits before the point
    qsizetype leadingZeros = 0;   // zeros right after the point before the first significant digit
    bool significantSeen = false;
    bool anyDigit = false;
    bool point = false;
    for (; i < text.size() && (isDigit(text[i]) || (text[i] == u'.' && !point)); ++i) {
        const QChar c = text[i];
        ascii.push_back(char(c.unicode()));
        if (c == u'.') {
            point = true;
            continue;
        }
        anyDigit = true;
        if (c != u'0')
            significantSeen = true;
        if (!point && significantSeen)
            ++integerDigits;
        else if (point && !significantSeen)
            ++leadingZeros;
    }
    if (!anyDigit && !point)
        return std::nullopt;

    long long exponent = 0;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ascii.push_back('e');
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
            negativeExponent = text[i] == u'-';
            ascii.push_back(char(text[i].unicode()));
            ++i;
        }
        const qsizetype digitsStart = i;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            ascii.push_back(char(text[i].unicode()));
            if (exponent < 1000000)
                exponent = exponent * 10 + (text[i].unicode() - u'0');
        }
        if (i == digitsStart)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != text.size())
        return std::nullopt;

    // A lone point (with or without sign) reads as 0.
    if (!anyDigit || !significantSeen)
        return 0.0L;

    long double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too small reads as 0; too large has no value at all.
        const long long magnitude = (integerDigits > 0 ? integerDigits : -leadingZeros) + exponent;
        if (magnitude > 0)
            return std::nullopt;
        return 0.0L;
    }
    if (error != std::errc() || end != ascii.data() + ascii.size())
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<long long> ReadWholeNumber(QStringView text)
{
    qsizetype i = skipSpaces(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    // Accumulate as a negative number so that the smallest value fits too.
    long long value = 0;
    constexpr long long lowest = std::numeric_limits<long long>::min();
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return std::nullopt;
        const int digit = text[i].unicode() - u'0';
        if (value < (lowest + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == lowest)
            return std::nullopt;
        return -value;
    }
    return value;
}
