/*
 * Checks the search panel's choices and builds the search address from them. An empty phrase or a
 * price that does not read as a whole number stops the build with a warning. Prices become
 * hundredths joined by '-', and the phrase is percent-encoded byte by byte through keyword. Rating
 * and discount conditions are appended only when their lookup gives a non-empty code.
 */
#include "harvest/SearchAddress.h"

#include "common/SearchChoices.h"
#include "common/StrictDecimal.h"
#include "common/TextRoutines.h"
#include "common/WebHosts.h"

#include <limits>

namespace {

// A price in hundredths as the address writes it; nullopt when the edit does
// not read as a whole number or its hundredths do not fit.
std::optional<QString> hundredths(const QString &edit)
{
    const std::optional<long long> value = ReadWholeNumber(edit);
    // The limit keeps value * 100 within long long. For example, "25" becomes "2500".
    constexpr long long limit = std::numeric_limits<long long>::max() / 100;
    if (!value || *value > limit || *value < -limit)
        return std::nullopt;
    return QString::number(*value * 100);
}

} // namespace

QString SearchAddress::keyword(const QString &phrase)
{
    const QString trimmed = TrimControls(phrase);
    QString out;
    // This is a size hint only. One byte takes up to three characters, and a non-ASCII character
    // spans several bytes, so the string may still grow.
    out.reserve(trimmed.size() * 3);
    const QByteArray utf8 = trimmed.toUtf8();
    for (const char byte : utf8) {
        const auto c = static_cast<unsigned char>(byte);
        if (c == ' ') {
            out += QStringLiteral("%20");
        } else if (c >= 0x80 || c == '&' || c == '#' || c == '+' || c == '%') {
            // For example, '&' (0x26) becomes "%26", and 'é' becomes its two UTF-8 bytes,
            // "%C3%A9".
            out += QLatin1Char('%') + QString::number(c, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        } else {
            out += QLatin1Char(byte);
        }
    }
    return out;
}

SearchAddress SearchAddress::build(const SearchForm &form)
{
    SearchAddress result;
    // The price edits are copied before any check, so the caller gets them back even with a
    // warning.
    result.priceLow = form.priceLow;
    result.priceHigh = form.priceHigh;
    if (TrimControls(form.phrase).isEmpty()) {
        result.warning = EmptyPhraseText;
        return result;
    }

    // A one-sided range gets its other bound now and takes effect from the
    // next search, once both edits hold a value.
    QString priceRange;
    // The missing bound is filled in, but priceRange stays empty, so this address carries no price
    // condition.
    if (!form.priceLow.isEmpty() && form.priceHigh.isEmpty()) {
        result.priceHigh = QStringLiteral("9999999");
    } else if (form.priceLow.isEmpty() && !form.priceHigh.isEmpty()) {
        result.priceLow = QStringLiteral("0");
    } else if (!form.priceLow.isEmpty() && !form.priceHigh.isEmpty()) {
        const std::optional<QString> low = hundredths(form.priceLow);
        if (!low) {
            result.warning = BadLowPriceText;
            return result;
        }
        const std::optional<QString> high = hundredths(form.priceHigh);
        if (!high) {
            result.warning = BadHighPriceText;
            return result;
        }
        // For example, low "10" and high "50" give ",p_36:1000-5000".
        priceRange = *low + QLatin1Char('-') + *high;
    }

    QString address = QStringLiteral("http://") + WebHosts::instance().webHost(form.siteDomain) +
                      QStringLiteral("/mn/search/?rh=i:") + form.departmentCode + QStringLiteral(",k:") +
                      keyword(form.phrase);
    if (!priceRange.isEmpty())
        address += QStringLiteral(",p_36:") + priceRange;
    const QString rating = SearchChoices::ratingCode(form.ratingItem);
    if (!rating.isEmpty())
        address += QStringLiteral(",p_72:") + rating;
    const QString discount = SearchChoices::discountCode(form.discountItem);
    if (!discount.isEmpty())
        address += QStringLiteral(",p_8:") + discount;
    // Conditions inside rh are separated by ','. '&' only starts the sort parameter, which is why
    // keyword encodes '&' and '#' in the phrase.
    address += QStringLiteral("&sort=") + form.sortCode;
    result.address = address;
    return result;
}

QString SearchAddress::pageAddress(const QString &address, int page)
{
    // The page parameter goes after the sort parameter, as in "...&sort=x&page=2".
    return address + QStringLiteral("&page=") + QString::number(page);
}

std::optional<QString> SearchAddress::exactMatchPhrase(const QString &phrase, bool exact)
{
    QString trimmed = TrimControls(phrase);
    if (trimmed.isEmpty())
        return std::nullopt;
    // Inner quotes are dropped so that wrapping gives exactly one pair. For example, say "hi"
    // becomes say hi, or "say hi" when exact is set.
    trimmed.remove(QLatin1Char('"'));
    return exact ? QLatin1Char('"') + trimmed + QLatin1Char('"') : trimmed;
}
