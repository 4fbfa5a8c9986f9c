/*
 * Turns each data row of the results table into one CSV line of quoted fields, in headerLine's
 * order rather than the table's column order. Columns looks up the column indexes; toBytes reuses
 * one lookup for all rows, while productLine looks them up again for its single row. Product and
 * reviews links are not copied from cells. MarketplaceLinks rebuilds them from the product ID, the
 * site found in each cell's quoted address and the affiliate ID passed in.
 */
#include "export/ProductListWriter.h"

#include "common/TextRoutines.h"
#include "export/LinkCell.h"
#include "export/MarketplaceLinks.h"
#include "export/SafeFile.h"
#include "table/ResultsTable.h"

#include <array>

namespace {

const QString LineEnd = QStringLiteral("\r\n");

// Doubles every double quote and wraps the result in quotes, so ab"c becomes "ab""c" and an empty
// value becomes two quotes.
QString field(const QString &value)
{
    QString escaped = value;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// Column indexes looked up by header name, so one export does not search the header again for
// every row.
struct Columns
{
    int rank, category, productId, title, listPrice, salePrice, savings, savingsPercent, comm, rating, reviews;

    explicit Columns(const ResultsTable &t)
        : rank(t.GetColIndex(QStringLiteral("Rank")))
        , category(t.GetColIndex(QStringLiteral("Category")))
        , productId(t.GetColIndex(QStringLiteral("Product ID")))
        , title(t.GetColIndex(QStringLiteral("Title")))
        , listPrice(t.GetColIndex(QStringLiteral("List Price")))
        , salePrice(t.GetColIndex(QStringLiteral("Sale Price")))
        , savings(t.GetColIndex(QStringLiteral("Savings")))
        , savingsPercent(t.GetColIndex(QStringLiteral("Savings %")))
        , comm(t.GetColIndex(QStringLiteral("Comm")))
        , rating(t.GetColIndex(QStringLiteral("Rating")))
        , reviews(t.GetColIndex(QStringLiteral("Reviews")))
    {
    }
};

QString lineOf(const ResultsTable &table, const Columns &c, int row, const QString &affiliateId)
{
    const auto trimmed = [&](int col) { return TrimControls(table.cell(col, row)); };
    const QString idCell = table.cell(c.productId, row);
    const QString productId = RemoveNewLines(TrimControls(LinkCell::shownText(idCell)));
    const QString productHost = MarketplaceLinks::siteHostOf(LinkCell::quotedAddress(idCell));

    const QString reviewsCell = table.cell(c.reviews, row);
    // A Reviews cell without a link ("NA") has no address to tell the site by;
    // the product's own address does.
    const QString reviewsHost = LinkCell::isLink(reviewsCell)
        ? MarketplaceLinks::siteHostOf(LinkCell::quotedAddress(reviewsCell))
        : productHost;

    // Quotes are removed first, then newlines, then control characters are trimmed, so field() has
    // no quote left to double in the title.
    QString title = table.cell(c.title, row);
    title.remove(QLatin1Char('"'));
    title = TrimControls(RemoveNewLines(title));

    // Category comes before Rank to match the header's Category, Product Rank order. The Reviews
    // field is the cell's shown text, which is empty for a plain NA cell.
    const std::array<QString, 13> fields = {
        MarketplaceLinks::productLink(productHost, productId, affiliateId),
        trimmed(c.category),
        trimmed(c.rank),
        productId,
        title,
        trimmed(c.listPrice),
        trimmed(c.salePrice),
        trimmed(c.savings),
        trimmed(c.savingsPercent),
        trimmed(c.comm),
        trimmed(c.rating),
        TrimControls(LinkCell::shownText(reviewsCell)),
        MarketplaceLinks::reviewsLink(reviewsHost, productId, affiliateId),
    };
    QString line;
    for (const QString &value : fields) {
        // Every field adds at least its two quotes, so line is empty only before the first field
        // and commas fall only between fields.
        if (!line.isEmpty())
            line += QLatin1Char(',');
        line += field(value);
    }
    return line;
}

} // namespace

QString ProductListWriter::headerLine()
{
    return QStringLiteral("\"Product Link\",\"Category\",\"Product Rank\",\"Product ID\",\"Title\",\"List Price\","
                          "\"Sale Price\",\"Savings\",\"Savings %\",\"Commissions\",\"Rating\",\"Reviews\","
                          "\"Reviews Link\"");
}

QString ProductListWriter::productLine(const ResultsTable &table, int row, const QString &affiliateId)
{
    return lineOf(table, Columns(table), row, affiliateId);
}

QByteArray ProductListWriter::toBytes(const ResultsTable &table, const QString &affiliateId)
{
    const Columns columns(table);
    QString text = headerLine() + LineEnd;
    // Row 0 holds the table's own header and is skipped; headerLine supplies the file's header
    // instead.
    for (int row = 1; row < table.rowCount(); ++row)
        text += lineOf(table, columns, row, affiliateId) + LineEnd;
    return text.toUtf8();
}

FileResult ProductListWriter::save(const ResultsTable &table, const QString &fileName, const QString &affiliateId)
{
    return SafeFile::write(fileName, toBytes(table, affiliateId));
}
