/*
 * Declares the entry point of each subcommand, each defined in its own source, and gathers them
 * into one table of name, help line and function, which main searches by exact name.
 */
#include "app/cli/CliCommands.h"

// Each subcommand lives in its own Cli<Name>.cpp; add it here to list it.

int CliExtract(const QStringList &arguments, CliStreams &streams);
int CliExport(const QStringList &arguments, CliStreams &streams);
int CliRank(const QStringList &arguments, CliStreams &streams);
int CliUrl(const QStringList &arguments, CliStreams &streams);
int CliSearch(const QStringList &arguments, CliStreams &streams);
int CliFilter(const QStringList &arguments, CliStreams &streams);

// The list is built once, on the first call, as a function-local static, and the same reference is
// returned after that. Its order is both the order --help prints and the order main searches.
const QList<CliCommand> &cliCommands()
{
    // Each usage string is printed as is after two spaces, so it must stay on one line.
    static const QList<CliCommand> commands = {
        {"extract", "extract FILE... [--site D] [--category LABEL] [--affiliate ID]   read saved result pages into rows (JSON)", CliExtract},
        {"export", "export IN.qvp (--csv OUT | --txt OUT | --asins OUT | --report OUT) [--affiliate ID]   write a project's product list, product IDs or HTML report", CliExport},
        {"rank", "rank FILE   print the sales rank a saved product page yields (digits or NA)", CliRank},
        {"url", "url [--site D] --phrase P [--department CODE] [--sort CODE] [--price-low L] [--price-high H] [--rating 1-4] [--discount N] [--exact]   print the search address", CliUrl},
        {"search", "search <url options> [--pages N|all] [--ranks] [--affiliate ID] --out FILE.qvp|FILE.csv   run a whole search and save the table", CliSearch},
        {"filter", "filter IN.qvp FILTERS.qvpf --out OUT.qvp|OUT.csv   apply a filter file to a project and save the rows it keeps", CliFilter},
    };
    return commands;
}
