#pragma once

#include <QString>

#include <optional>

// The Start command's checks and the search address it builds from the
// search panel's choices. Pure functions: texts in, texts out.

// The search panel's choices as the lists and edits hold them.
struct SearchForm final
{
    QString siteDomain;   // the site item: a bare marketplace domain
    QString phrase;       // the search phrase as typed
    QString departmentCode;
    QString sortCode;
    QString priceLow;     // the price edits as typed
    QString priceHigh;
    QString ratingItem;   // "All", "Greater > 1", ...
    QString discountItem; // "All", "10% off or more", ...
};

struct SearchAddress final
{
    static inline const QString EmptyPhraseText = QStringLiteral("You must enter a keyword or keyword phrase.");
    static inline const QString BadLowPriceText =
        QStringLiteral("The LOW price value is not a valid number, please enter a number. Example: 10");
    static inline const QString BadHighPriceText =
        QStringLiteral("The HIGH price value is not a valid number, please enter a number. Example: 50");

    QString address;   // the search address without a page number; empty after a warning
    QString warning;   // set when the search must not start
    QString priceLow;  // what the price edits hold afterwards: a one-sided
    QString priceHigh; // range gets its other bound filled in ("0" or "9999999")

    // Checks the choices and builds the address: "http://", the site's web
    // host, "/mn/search/?rh=i:" and the department code, ",k:" and the
    // phrase, the optional price (",p_36:"), rating (",p_72:") and discount
    // (",p_8:") conditions, and "&sort=" with the sort code.
    static SearchAddress build(const SearchForm &form);

    // The address of one result page (pages count from 1).
    static QString pageAddress(const QString &address, int page);

    // The phrase as it goes into the address: trimmed, each space as "%20",
    // and "&", "#", "+", "%" and every non-ASCII character percent-encoded
    // (UTF-8, upper-case hex) so that they cannot end or change the query.
    // Every other character stays as typed.
    static QString keyword(const QString &phrase);

    // What the exact match box does to the phrase: nullopt when the trimmed
    // phrase is empty (nothing changes); otherwise the trimmed phrase without
    // double quotes, enclosed in one pair of them when exact is set.
    static std::optional<QString> exactMatchPhrase(const QString &phrase, bool exact);
};
