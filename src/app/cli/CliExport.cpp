/*
 * Implements the export subcommand. It parses the arguments into one input project, one output
 * kind with its file name and an optional affiliate ID. It then loads the project into a fresh
 * ResultsTable through FileCommands and hands the table to the Save routine for that kind. Bad
 * arguments or a load failure return 2 with one line on err, a save failure returns 1, and success
 * prints the written file name and returns 0.
 */
#include "app/cli/CliCommands.h"

#include "export/FileCommands.h"
#include "export/MarketplaceLinks.h"
#include "table/ResultsTable.h"

#include <QMap>

// export IN.qvp (--csv OUT | --txt OUT | --asins OUT | --report OUT) [--affiliate ID]
//
// Loads a project file and writes what the window's Save commands (or the
// HTML report) write for that table, under the same forced extension; prints
// the name written.
int CliExport(const QStringList &arguments, CliStreams &streams)
{
    // Every argument error goes through here, so each message carries the subcommand prefix and
    // the status is 2.
    const auto bad = [&](const QString &text) {
        streams.err << "quilvane-cli export: " << text << "\n";
        return 2;
    };
    // Output option -> the file type its Save command writes.
    static const QMap<QString, QString> outputs = {
        {QStringLiteral("--csv"), QStringLiteral("csv")},
        {QStringLiteral("--txt"), QStringLiteral("txt")},
        {QStringLiteral("--asins"), QStringLiteral("asins")},
        {QStringLiteral("--report"), QStringLiteral("report")},
    };
    QString input;
    QString filetype;
    QString output;
    QString affiliate;
    bool affiliateGiven = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const bool isOutput = outputs.contains(argument);
        // An output option and --affiliate both take the next argument as their value, and i is
        // advanced past it.
        if (isOutput || argument == u"--affiliate") {
            if (i + 1 >= arguments.size())
                return bad(argument + QStringLiteral(" needs a value"));
            const QString &value = arguments.at(++i);
            if (!isOutput) {
                affiliate = value;
                affiliateGiven = true;
                continue;
            }
            // A second output option is refused, even when it is the same kind, e.g. --csv a --csv
            // b.
            if (!filetype.isEmpty())
                return bad(QStringLiteral("give only one output"));
            filetype = outputs.value(argument);
            output = value;
        } else if (argument.startsWith(u"--")) {
            return bad(QStringLiteral("unknown option ") + argument);
        } else if (input.isEmpty()) {
            input = argument;
        } else {
            return bad(QStringLiteral("only one project file can be exported"));
        }
    }
    if (input.isEmpty())
        return bad(QStringLiteral("no project file given"));
    if (filetype.isEmpty())
        return bad(QStringLiteral("no output given (--csv, --txt, --asins or --report OUT)"));
    // A given but blank or space-only ID is rejected here. An absent --affiliate reaches
    // MarketplaceLinks::affiliateId below with affiliateGiven false.
    if (affiliateGiven && affiliate.trimmed().isEmpty())
        return bad(QStringLiteral("--affiliate needs a non-empty ID"));

    ResultsTable table;
    const FileResult loaded = FileCommands::Load(input, table);
    if (!loaded.ok())
        return bad(loaded.message);

    const QString affiliateId = MarketplaceLinks::affiliateId(affiliateGiven, affiliate);
    // The asins kind is saved without an affiliate ID; csv and txt share SaveValues, which
    // receives the file type text.
    const FileResult saved = filetype == u"asins" ? FileCommands::SaveASINs(table, output)
        : filetype == u"report"                   ? FileCommands::SaveReport(table, output, affiliateId)
                                                  : FileCommands::SaveValues(table, filetype, output, affiliateId);
    // Load errors count as bad input (2), while save errors count as failed work (1).
    if (!saved.ok()) {
        streams.err << "quilvane-cli export: " << saved.message << "\n";
        return 1;
    }
    streams.out << saved.fileName << "\n";
    return 0;
}
