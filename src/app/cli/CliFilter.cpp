#include "app/cli/CliCommands.h"

#include "export/FileCommands.h"
#include "filters/FilterFile.h"
#include "filters/TableFilters.h"
#include "table/ResultsTable.h"

#include <QFileInfo>

// filter IN.qvp FILTERS.qvpf --out OUT.qvp|OUT.csv
//
// Loads a project file, applies a filter file's rows to it exactly as the
// filter dialog's "Ok" would, and saves the rows that stay visible as a project
// or CSV file. The saved file's name goes to out, the count of kept rows to err.
int CliFilter(const QStringList &arguments, CliStreams &streams)
{
    const auto bad = [&](const QString &text) {
        streams.err << "quilvane-cli filter: " << text << "\n";
        return 2;
    };
    QStringList files;
    QString output;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--out") {
            if (i + 1 >= arguments.size())
                return bad(QStringLiteral("--out needs a value"));
            if (!output.isEmpty())
                return bad(QStringLiteral("give only one --out"));
            output = arguments.at(++i);
        } else if (argument.startsWith(u"--")) {
            return bad(QStringLiteral("unknown option ") + argument);
        } else {
            files.append(argument);
        }
    }
    if (files.size() != 2)
        return bad(QStringLiteral("give a project file and a filter file"));
    if (output.isEmpty())
        return bad(QStringLiteral("--out FILE.qvp or FILE.csv is required"));
    const QString suffix = QFileInfo(output).suffix().toLower();
    if (suffix != u"qvp" && suffix != u"csv")
        return bad(QStringLiteral("--out must name a .qvp or .csv file"));

    ResultsTable table;
    const FileResult loaded = FileCommands::Load(files.at(0), table);
    if (!loaded.ok())
        return bad(loaded.message);
    TableFilters filters;
    const FileResult read = FilterFile::load(files.at(1), filters.filterGrid(), nullptr);
    if (!read.ok())
        return bad(read.message);

    const int before = table.rowCount() - 1;
    filters.SetFilters(table);
    streams.err << "kept " << (table.rowCount() - 1) << " of " << before << " rows\n";

    const FileResult saved = FileCommands::SaveValues(table, suffix, output, QString());
    if (!saved.ok()) {
        streams.err << "quilvane-cli filter: " << saved.message << "\n";
        return 1;
    }
    streams.out << saved.fileName << "\n";
    return 0;
}
