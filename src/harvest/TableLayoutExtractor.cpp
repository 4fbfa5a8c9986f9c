#include "harvest/TableLayoutExtractor.h"

#include "common/RunState.h"
#include "common/TextRoutines.h"
#include "harvest/PriceFigures.h"
#include "harvest/ResultRowWriter.h"
#include "harvest/WorkingText.h"
#include "table/CellText.h"

using Case = WorkingText::Case;

namespace {

QString orNothing(const QString &text)
{
    return text.isEmpty() ? runState().nothingText : text;
}

// The fields of one cell; each step goes on from where the previous one left
// the working text.
ResultRowWriter::Row readCell(const WorkingText &cell, const SearchContext &context, const QString &webHost)
{
    const RunState &state = runState();
    WorkingText w = cell;

    w.cutTo(u"<img");
    w.cutTo(u"href");
    w.cutTo(u"\"", Case::Exact);
    const QString link = TrimControls(w.textBefore(u"\"", Case::Exact));

    const QString linkLowered = AsciiLower(link);
    WorkingText id(link, linkLowered);
    id.keepBefore(u"/ref=");
    id.cutPast(u"/dp/");
    const QString itemNumber = id.toString();

    const QString title = w.takeTagText(u"title");

    QString listPrice = state.nothingText;
    if (w.contains(u"listprice"))
        listPrice = PriceFigures::cleanPrice(w.takeTagText(u"listprice"));
    QString salePrice = state.nothingText;
    if (const qsizetype at = w.find(u"saleprice"); at >= 0) {
        w.dropFirst(at + 1);
        w.cutTo(u">");
        salePrice = PriceFigures::cleanPrice(TrimControls(ParseOutData(w.textBefore(u"</", Case::Exact))));
    }

    QString rating;
    QString reviews;
    if (const qsizetype at = w.find(u"/product-reviews/"); at >= 0) {
        w.dropFirst(at + 1);
        w.cutTo(u"stars");
        w.cutTo(u"title");
        w.cutTo(u"\"", Case::Exact);

        // The title attribute up to its closing quote; the rating is what
        // precedes "out" in it.
        const QStringView view = w.view();
        const qsizetype quotedLength = view.indexOf(u'"') + 1;
        const qsizetype out = w.loweredView().left(quotedLength).indexOf(u"out");
        rating = TrimControls(CleanText(view.left(std::max<qsizetype>(out, 0)), u"decimal"));

        // The count stands last in the cell's table, as "(<a ...>1,234</a>)".
        const qsizetype tableEnd = w.find(u"</table>");
        QStringView r = view.left(tableEnd + 1);
        r = r.left(std::max<qsizetype>(LastPos(u")", r) - 1, 0));
        r = r.left(std::max<qsizetype>(LastPos(u"<", r) - 1, 0));
        r = r.mid(LastPos(u">", r));
        reviews = CleanText(TrimControls(r), u"integer");
    }

    ResultRowWriter::Row row;
    row.hidden = u"<Z>" + link + u"</Z>";
    row.rank = state.notExtractedText;
    row.category = context.category;
    row.productId = CellText::makeLink(link, itemNumber);
    row.title = title;
    row.listPrice = listPrice;
    row.salePrice = salePrice;
    const PriceFigures::Savings savings = PriceFigures::savings(listPrice, salePrice, context.decimalSeparator);
    row.savings = savings.amount;
    row.savingsPercent = savings.percent;
    row.comm = orNothing(PriceFigures::commission(salePrice, context.decimalSeparator));
    row.rating = orNothing(rating);
    reviews = orNothing(reviews);
    row.reviews = reviews == state.nothingText
                      ? reviews
                      : CellText::makeLink(u"http://" + webHost + state.AmazonReviewsURL + itemNumber, reviews);
    return row;
}

} // namespace

ExtractionResult ExtractAmazonItemsTable(QStringView page, const SearchContext &context, ResultsTable &table)
{
    ExtractionResult result;

    const QString lowered = AsciiLower(page);
    WorkingText text(page, lowered);
    text.cutTo(u"<body");
    text.cutPast(u"showing");
    const qsizetype end = text.find(u"search powered by");
    text.keepFirst(end >= 0 ? end + 1 : 0);
    text.cutTo(u"id=\"results\"");

    ElementWalker tables(text.view(), text.loweredView(), u"table");
    const QString cells = TrimControls(tables.inner(0));
    if (cells.isEmpty()) {
        result.code = ExtractionResult::SearchDone;
        return result;
    }

    const QString cellsLowered = AsciiLower(cells);
    const QStringView cellsView(cells);
    const QStringView cellsLoweredView(cellsLowered);
    ElementWalker tableCells(cellsView, cellsLoweredView, u"td");
    const QString webHost = context.webHost();
    ResultRowWriter writer(table, context.titleIndex.get());

    // The page text is consumed from the front by as many characters as each
    // cell's inner markup has, so one cell can be read several times before
    // the front passes it.
    qsizetype offset = 0;
    qsizetype nextTable = FindMarker(cellsLoweredView, u"<table");
    while (nextTable >= 0) {
        if (context.stopRequested && context.stopRequested())
            return result;
        QString copy; // only for a cell that is not a piece of the page
        QString copyLowered;
        WorkingText cell{QStringView(), QStringView()};
        if (const std::optional<ElementWalker::Range> range = tableCells.innerRange(offset)) {
            cell = WorkingText(cellsView.mid(range->start, range->length),
                               cellsLoweredView.mid(range->start, range->length));
        } else {
            copy = tableCells.inner(offset);
            copyLowered = AsciiLower(copy);
            cell = WorkingText(copy, copyLowered);
        }
        // An empty cell would leave the page text as it is and read the same
        // cell for ever; moving on by one character ends that.
        offset += std::max<qsizetype>(cell.size(), 1);

        const int written = writer.write(readCell(cell, context, webHost));
        if (written >= 0)
            ++result.rowsWritten;

        if (offset >= cellsView.size())
            break;
        if (nextTable < offset)
            nextTable = FindMarker(cellsLoweredView, u"<table", offset);
    }
    return result;
}
