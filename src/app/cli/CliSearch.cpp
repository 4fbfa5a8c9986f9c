/*
 * Implements the search subcommand. CliSearchOptions parses the search-panel choices, the leftover
 * arguments set pages, ranks, affiliate ID and output file, and SearchAddress builds the address.
 * A SearchRun then drives the main HTTP client, the page downloader and the contents fetcher to
 * fill a ResultsTable, inside the application's event loop, which quits when the run emits
 * finished. Warnings and errors are echoed to err and mark the run as troubled. At the end the
 * table is saved with FileCommands.
 */
#include "app/cli/CliCommands.h"
#include "app/cli/CliSearchOptions.h"

#include "common/RunState.h"
#include "export/FileCommands.h"
#include "export/MarketplaceLinks.h"
#include "harvest/ContentsFetcher.h"
#include "harvest/MainHttpClient.h"
#include "harvest/PageDownloader.h"
#include "harvest/ResultCount.h"
#include "harvest/SearchRun.h"
#include "harvest/SourceDownloader.h"
#include "table/ResultsTable.h"

#include <QCoreApplication>
#include <QFileInfo>

// search <search options> [--pages N|all] [--ranks] [--affiliate ID] --out FILE.qvp|FILE.csv
//
// Runs a whole search as Start does (count request, result pages, sales ranks
// when asked) into an empty table and saves the table as a project or CSV
// file. Progress and warnings go to err; the saved file's name to out.
int CliSearch(const QStringList &arguments, CliStreams &streams)
{
    // Used only for argument errors, which all return 2; failures after the run return 1.
    const auto bad = [&](const QString &text) {
        streams.err << "quilvane-cli search: " << text << "\n";
        return 2;
    };
    const CliSearchOptions options = CliSearchOptions::parse(arguments);
    if (!options.error.isEmpty())
        return bad(options.error);

    SearchRequest request;
    // Without --pages, every result page is requested.
    request.maxPagesItem = ResultCount::AllPagesItem;
    request.context.siteDomain = options.form.siteDomain;
    request.context.category = options.departmentLabel;
    QString output;
    // options.rest holds, in order, what the shared parser did not recognise; only --ranks,
    // --pages, --affiliate and --out are valid here.
    for (qsizetype i = 0; i < options.rest.size(); ++i) {
        const QString &argument = options.rest.at(i);
        if (argument == u"--ranks") {
            request.context.extractRank = true;
            continue;
        }
        if (argument != u"--pages" && argument != u"--affiliate" && argument != u"--out")
            return bad(QStringLiteral("unknown argument ") + argument);
        if (i + 1 >= options.rest.size())
            return bad(argument + QStringLiteral(" needs a value"));
        const QString &value = options.rest.at(++i);
        if (argument == u"--pages") {
            bool number = false;
            // The text "all" is checked before the number. So "--pages all" and 1 to 10 are
            // accepted, while 0, 11 or "3x" are rejected.
            const int pages = value.toInt(&number);
            if (value == u"all")
                request.maxPagesItem = ResultCount::AllPagesItem;
            else if (number && pages >= 1 && pages <= 10)
                request.maxPagesItem = QString::number(pages);
            else
                return bad(QStringLiteral("--pages expects 1 to 10 or all"));
        } else if (argument == u"--affiliate") {
            if (value.trimmed().isEmpty())
                return bad(QStringLiteral("--affiliate needs a non-empty ID"));
            request.context.useAffiliateId = true;
            request.context.affiliateIdText = value;
        } else {
            // A repeated --out replaces the earlier value without a message.
            output = value;
        }
    }
    if (output.isEmpty())
        return bad(QStringLiteral("--out FILE.qvp or FILE.csv is required"));
    const QString suffix = QFileInfo(output).suffix().toLower();
    if (suffix != u"qvp" && suffix != u"csv")
        return bad(QStringLiteral("--out must name a .qvp or .csv file"));

    const SearchAddress built = SearchAddress::build(options.form);
    if (!built.warning.isEmpty())
        return bad(built.warning);
    request.address = built.address;

    ResultsTable table;
    table.SetDataGrid(QStringLiteral("FULL"), 800);
    MainHttpClient main;
    SourceDownloader source;
    PageDownloader download(source);
    ContentsFetcher contents;
    SearchRun run(table, main, download, contents);

    // Set by any warning or error, even when rows are saved later, and it makes the exit status 1.
    bool troubled = false;
    const auto report = [&](const QString &text) {
        streams.err << "quilvane-cli search: " << text << "\n";
        streams.err.flush();
        troubled = true;
    };
    QObject::connect(&download, &PageDownloader::warning, &run, report);
    QObject::connect(&run, &SearchRun::warning, &run, report);
    QObject::connect(&run, &SearchRun::error, &run, report);
    // Every status line of the total panel is echoed; lines of other panels are echoed unless they
    // read exactly "Done".
    QObject::connect(&run, &SearchRun::statusText, &run, [&](int panel, const QString &text) {
        if (panel == SearchRun::TotalPanel || text != u"Done") {
            streams.err << text << "\n";
            streams.err.flush();
        }
    });
    // The command runs before the application's event loop; that loop is
    // what the search needs, and it ends with the search.
    QObject::connect(&run, &SearchRun::finished, QCoreApplication::instance(), &QCoreApplication::quit,
                     Qt::QueuedConnection);
    // exec blocks here until the quit queued by finished is delivered through the event loop.
    run.start(request);
    QCoreApplication::exec();

    // An empty table writes nothing and returns 1, even when no warning was seen.
    if (table.isEmptyForExport()) {
        streams.err << "quilvane-cli search: no products found, nothing written\n";
        return 1;
    }
    const QString affiliateId =
        MarketplaceLinks::affiliateId(request.context.useAffiliateId, request.context.affiliateIdText);
    const FileResult saved = FileCommands::SaveValues(table, suffix, output, affiliateId);
    if (!saved.ok()) {
        streams.err << "quilvane-cli search: " << saved.message << "\n";
        return 1;
    }
    streams.out << saved.fileName << "\n";
    // A saved file still gives status 1 when any warning or error was reported or the shared run
    // state records an abort.
    return troubled || runState().abort == 1 ? 1 : 0;
}
