/*
 * Parses the shared search options into a SearchForm. The form starts from the US site, department
 * aps, relevance sort and the first rating and discount items. Options it does not know pass
 * through in rest for the calling subcommand. Parsing stops at the first error and keeps its
 * message, and choices are checked against the lists SearchChoices offers and the domains WebHosts
 * knows. After the loop, --exact may rewrite the phrase, and the department's label is looked up
 * for the caller.
 */
#include "app/cli/CliSearchOptions.h"

#include "common/SearchChoices.h"
#include "common/WebHosts.h"

namespace {

// The item of a list whose code is code; empty when none.
QString itemWithCode(const QStringList &items, const QString &code)
{
    // Linear search over each item's code; the first match wins, so a duplicated code resolves to
    // the earlier item.
    for (const QString &item : items)
        if (SearchChoices::itemCode(item) == code)
            return item;
    return {};
}

QStringList codesOf(const QStringList &items)
{
    QStringList codes;
    for (const QString &item : items)
        codes.append(SearchChoices::itemCode(item));
    return codes;
}

} // namespace

CliSearchOptions CliSearchOptions::parse(const QStringList &arguments)
{
    CliSearchOptions options;
    SearchForm &form = options.form;
    form.siteDomain = WebHosts::UsDomain;
    form.departmentCode = QStringLiteral("aps");
    form.sortCode = QStringLiteral("relevancerank");
    form.ratingItem = SearchChoices::ratingItems().first();
    form.discountItem = SearchChoices::discountItems().first();
    bool phraseGiven = false;
    bool exact = false;

    static const QStringList valued = {
        QStringLiteral("--site"), QStringLiteral("--phrase"), QStringLiteral("--department"), QStringLiteral("--sort"),
        QStringLiteral("--price-low"), QStringLiteral("--price-high"), QStringLiteral("--rating"), QStringLiteral("--discount")};
    // The loop condition ends parsing at the first error, so later arguments are neither checked
    // nor added to rest.
    for (qsizetype i = 0; i < arguments.size() && options.error.isEmpty(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--exact") {
            exact = true;
            continue;
        }
        // An unknown argument goes to rest without taking the value after it, so "--pages 3"
        // arrives there as two entries.
        if (!valued.contains(argument)) {
            options.rest.append(argument);
            continue;
        }
        if (i + 1 >= arguments.size()) {
            options.error = argument + QStringLiteral(" needs a value");
            break;
        }
        const QString &value = arguments.at(++i);
        if (argument == u"--site") {
            // On a bad site the error is set, and the loop stops after this pass.
            if (!WebHosts::instance().siteDomains().contains(value))
                options.error = QStringLiteral("unknown site \"") + value + QStringLiteral("\" (use ") +
                                WebHosts::instance().siteDomains().join(QStringLiteral(" or ")) + QLatin1Char(')');
            form.siteDomain = value;
        } else if (argument == u"--phrase") {
            form.phrase = value;
            phraseGiven = true;
        } else if (argument == u"--department") {
            if (itemWithCode(SearchChoices::departmentItems(), value).isEmpty())
                options.error = QStringLiteral("unknown department \"") + value + QStringLiteral("\" (one of: ") +
                                codesOf(SearchChoices::departmentItems()).join(QStringLiteral(", ")) + QLatin1Char(')');
            form.departmentCode = value;
        } else if (argument == u"--sort") {
            if (itemWithCode(SearchChoices::sortItems(), value).isEmpty())
                options.error = QStringLiteral("unknown sort \"") + value + QStringLiteral("\" (one of: ") +
                                codesOf(SearchChoices::sortItems()).join(QStringLiteral(", ")) + QLatin1Char(')');
            form.sortCode = value;
        } else if (argument == u"--price-low") {
            form.priceLow = value;
        } else if (argument == u"--price-high") {
            form.priceHigh = value;
        } else if (argument == u"--rating") {
            // The item is built from the value and then looked up: --rating 3 gives "Greater > 3",
            // which is valid only if that exact text is in the list.
            form.ratingItem = QStringLiteral("Greater > ") + value;
            if (!SearchChoices::ratingItems().contains(form.ratingItem))
                options.error = QStringLiteral("--rating expects 1, 2, 3 or 4");
        } else if (argument == u"--discount") {
            // In the same way, --discount 25 gives "25% off or more".
            form.discountItem = value + QStringLiteral("% off or more");
            if (!SearchChoices::discountItems().contains(form.discountItem))
                options.error = QStringLiteral("--discount expects 10, 25, 50, 70, 80 or 90");
        }
    }
    // A missing --phrase is reported only when no earlier error was found.
    if (options.error.isEmpty() && !phraseGiven)
        options.error = QStringLiteral("--phrase is required");
    // This runs after the loop, even when an error is set. When exactMatchPhrase returns no value,
    // the phrase stays as given.
    if (exact) {
        if (const std::optional<QString> phrase = SearchAddress::exactMatchPhrase(form.phrase, true))
            form.phrase = *phrase;
    }
    // The label comes from the item whose code matches the final departmentCode, which is aps by
    // default.
    options.departmentLabel = SearchChoices::itemLabel(itemWithCode(SearchChoices::departmentItems(), form.departmentCode));
    return options;
}
