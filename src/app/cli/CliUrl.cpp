/*
 * Implements the url subcommand: it parses the shared search options, refuses any leftover
 * argument, builds the address with SearchAddress and prints it to out.
 */
#include "app/cli/CliCommands.h"
#include "app/cli/CliSearchOptions.h"

// url <search options>
//
// Prints the search address that Start builds from these choices.
int CliUrl(const QStringList &arguments, CliStreams &streams)
{
    const CliSearchOptions options = CliSearchOptions::parse(arguments);
    QString error = options.error;
    // Unlike search, url takes no further arguments, so the first leftover one is reported.
    if (error.isEmpty() && !options.rest.isEmpty())
        error = QStringLiteral("unknown argument ") + options.rest.first();
    if (!error.isEmpty()) {
        streams.err << "quilvane-cli url: " << error << "\n";
        return 2;
    }
    const SearchAddress built = SearchAddress::build(options.form);
    if (!built.warning.isEmpty()) {
        streams.err << "quilvane-cli url: " << built.warning << "\n";
        return 2;
    }
    // When the built bounds differ from those given, only a note is printed; the address is still
    // printed and the status stays 0.
    if (built.priceLow != options.form.priceLow || built.priceHigh != options.form.priceHigh)
        streams.err << "quilvane-cli url: note: a price range applies only when both bounds are given\n";
    streams.out << built.address << "\n";
    return 0;
}
