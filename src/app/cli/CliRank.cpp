#include "app/cli/CliCommands.h"

#include "harvest/ProductRank.h"
#include "harvest/SourceDownloader.h"

#include <QFile>

// rank FILE
//
// Prints the sales rank that a product page saved in FILE yields: digits, or
// "NA" when the page has no readable rank.
int CliRank(const QStringList &arguments, CliStreams &streams)
{
    if (arguments.size() != 1 || arguments.first().startsWith(QLatin1String("--"))) {
        streams.err << "quilvane-cli rank: expects exactly one product page file\n";
        return 2;
    }
    const QString &name = arguments.first();
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        streams.err << "quilvane-cli rank: cannot read " << name << ": " << file.errorString() << "\n";
        return 2;
    }
    streams.out << GetProductRank(SourceDownloader::pageText(file.readAll())) << "\n";
    return 0;
}
