/*
 * Implements the extract subcommand. Site, category and affiliate options go into a SearchContext
 * with rank extraction off, and each named page file is read as Windows-1252 text. Each page is
 * run through the list-layout extractor, and through the table-layout extractor when the first one
 * reports table results. All pages feed one ResultsTable. The output is a JSON object: its codes
 * array holds one status per page, in file order, and its rows array holds the table's rows.
 */
#include "app/cli/CliCommands.h"

#include "common/WebHosts.h"
#include "harvest/ListLayoutExtractor.h"
#include "harvest/SearchContext.h"
#include "harvest/TableLayoutExtractor.h"
#include "table/ResultsTable.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

// extract FILE... [--site D] [--category LABEL] [--affiliate ID]
//
// Runs the result page extractors over saved pages, in order, into one table
// that starts empty, and prints the status word of each page and the rows.
int CliExtract(const QStringList &arguments, CliStreams &streams)
{
    SearchContext context;
    context.extractRank = false;
    QStringList files;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const bool takesValue = argument == u"--site" || argument == u"--category" || argument == u"--affiliate";
        if (takesValue) {
            if (i + 1 >= arguments.size()) {
                streams.err << "quilvane-cli extract: " << argument << " needs a value\n";
                return 2;
            }
            const QString &value = arguments.at(++i);
            if (argument == u"--site") {
                // The site must be one WebHosts knows; the error lists every known domain joined
                // by " or ".
                if (!WebHosts::instance().siteDomains().contains(value)) {
                    streams.err << "quilvane-cli extract: unknown site \"" << value << "\" (use "
                                << WebHosts::instance().siteDomains().join(QStringLiteral(" or ")) << ")\n";
                    return 2;
                }
                context.siteDomain = value;
            } else if (argument == u"--category") {
                context.category = value;
            } else {
                // An empty value after --affiliate is accepted here as given.
                context.useAffiliateId = true;
                context.affiliateIdText = value;
            }
        } else if (argument.startsWith(u"--")) {
            streams.err << "quilvane-cli extract: unknown option " << argument << "\n";
            return 2;
        } else {
            files.append(argument);
        }
    }
    if (files.isEmpty()) {
        streams.err << "quilvane-cli extract: no page file given\n";
        return 2;
    }

    // Read every file before touching the table, so a bad name costs nothing.
    QList<QString> pages;
    for (const QString &name : files) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            streams.err << "quilvane-cli extract: cannot read " << name << ": " << file.errorString() << "\n";
            return 2;
        }
        // Decoded as a download is: Windows-1252, zero bytes dropped.
        QByteArray bytes = file.readAll();
        // Every NUL byte is dropped before decoding, so the bytes a, NUL, b decode as "ab".
        bytes.removeIf([](char c) { return c == '\0'; });
        QStringDecoder decoder("windows-1252");
        pages.append(decoder.decode(bytes));
    }

    ResultsTable table;
    QJsonArray codes;
    for (const QString &page : pages) {
        // The list extractor runs first. Only when its code is TableResults is the same page run
        // again through the table extractor, and that second code is the one recorded.
        ExtractionResult result = ExtractAmazonItems(page, context, table);
        if (result.code == ExtractionResult::TableResults)
            result = ExtractAmazonItemsTable(page, context, table);
        codes.append(result.code);
    }

    QJsonArray rows;
    // When the hidden column holds no data, the rows array stays empty. The loop starts at row 1,
    // so row 0 is never printed: a rowCount of 3 gives two rows.
    if (table.hasDataInHiddenColumn()) {
        for (int row = 1; row < table.rowCount(); ++row)
            rows.append(QJsonArray::fromStringList(table.rowCells(row)));
    }
    QJsonObject document;
    document.insert(QStringLiteral("codes"), codes);
    document.insert(QStringLiteral("rows"), rows);
    // The whole document is written at once, indented, and flushed before status 0 is returned. A
    // page that yields no rows still only shows up as its code.
    streams.out << QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented));
    streams.out.flush();
    return 0;
}
