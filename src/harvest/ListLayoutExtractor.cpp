/*
 * Reads products from a search result page of the list layout. The page is lower-cased once, and
 * each WorkingText pairs a window of the page with the same window of that lowered copy, so
 * markers are searched in lower case while fields keep the page's case. The page is cut between
 * "showing" and "search powered by" and split into blocks at each "result_" marker. Each block
 * yields a link, an image, a title, prices, a rating and reviews, which ResultRowWriter turns into
 * one row. Rank lookups are only listed, for the caller to make.
 */
#include "harvest/ListLayoutExtractor.h"

#include "common/RunState.h"
#include "common/TextRoutines.h"
#include "harvest/PriceFigures.h"
#include "harvest/ResultRowWriter.h"
#include "harvest/WorkingText.h"
#include "table/CellText.h"
#include "table/ResultsTable.h"

#include <iterator>

using Case = WorkingText::Case;

namespace {

const QString ExtractingText = QStringLiteral("extracting...");

// Both texts pass through cleanPrice before readPrices returns, so each holds digits and points or
// the marker.
struct Prices
{
    QString list;
    QString sale;
};

// The markups that hold a struck-out price inside an anchor list; the marker
// stands at index `at` of w.
void readAnchorPrices(WorkingText w, qsizetype at, Prices &prices)
{
    // The takes run in sequence: the first class-marked text inside the anchor list becomes the
    // list price, and the next one the sale price.
    w.dropFirst(at + 1);
    const QString inner = ParseITags(w.view(), u"a");
    const QString lowered = AsciiLower(inner);
    WorkingText a(inner, lowered);
    prices.list = a.takeTagText(u"class");
    prices.sale = a.takeTagText(u"class");
}

// The price variants, tried in a fixed order: the first whose marker the
// block holds decides, even when it then finds nothing.
Prices readPrices(const WorkingText &block)
{
    Prices prices;
    WorkingText w = block;
    if (const qsizetype at = w.find(u"class=\"newprice\""); at >= 0) {
        // std::size counts the literal's terminating null, hence the -1. The marker is 16
        // characters, so the window starts right after its closing quote.
        w.dropFirst(at + qsizetype(std::size(u"class=\"newprice\"")) - 1);
        // Only text up to the first closing div is kept, so prices of later elements are not read.
        w.keepBefore(u"</div");
        // A struck-out price means there are two prices: the struck one is the list price and the
        // next price-marked text is the sale price. Without it, the single price is the list
        // price.
        if (w.contains(u"<strike")) {
            prices.list = w.takeTagText(u"<strike");
            prices.sale = w.takeTagText(u"price");
        } else {
            prices.list = w.takeTagText(u"price");
        }
    } else if (const qsizetype rsltl = w.find(u"class=\"rsltl\""); rsltl >= 0) {
        readAnchorPrices(w, rsltl, prices);
    } else if (const qsizetype newp = w.find(u"class=\"newp\""); newp >= 0) {
        readAnchorPrices(w, newp, prices);
    } else if (w.contains(u"s-price")) {
        // In this markup the sale price comes first, and the struck list price sits under
        // a-text-strike.
        prices.sale = w.takeTagText(u"s-price");
        prices.list = w.takeTagText(u"a-text-strike");
    } else if (w.contains(u"class=\"subprice\"")) {
        w.cutPast(u"subprice");
        prices.list = w.takeTagText(u"price");
    } else if (w.contains(u"class=\"toelistprice\"") && w.contains(u"class=\"toeourprice\"")) {
        // Through the "t" of the marker: the eighth character.
        const auto dropThroughOurPrice = [](WorkingText &t) {
            t.dropFirst(t.find(u"class=\"toeourprice\"") + 8);
        };
        if (w.contains(u"<strike")) {
            prices.list = w.takeTagText(u"<strike");
            dropThroughOurPrice(w);
            prices.sale = w.takeTagText(u"href", Case::Exact);
        } else {
            dropThroughOurPrice(w);
            prices.list = w.takeTagText(u"href", Case::Exact);
        }
    }
    // Every branch ends here, including the case where no marker matched, so a price that was not
    // found becomes the marker.
    prices.list = PriceFigures::cleanPrice(prices.list);
    prices.sale = PriceFigures::cleanPrice(prices.sale);
    return prices;
}

QString readTitle(const WorkingText &block)
{
    WorkingText w = block;
    QString title;
    // The three markers are tried in order, and each is looked for only when the earlier ones are
    // missing.
    const qsizetype newaps = w.find(u"class=\"newaps\"");
    const qsizetype classTitle = newaps >= 0 ? -1 : w.find(u"class=\"title\"");
    const qsizetype detail = newaps >= 0 || classTitle >= 0 ? -1 : w.find(u"s-access-detail-page");
    if (detail >= 0) {
        // The marker sits inside an anchor's attributes; an anchor opening put
        // in front makes the element search start at that anchor.
        w.dropFirst(detail + 1);
        const QString anchored = u"asdf<a " + w.view().toString();
        const QString lowered = u"asdf<a " + w.loweredView().toString();
        title = ParseOutData(ElementWalker(anchored, lowered, u"a").outer(0));
    } else {
        // At most one of newaps and classTitle is non-negative, so max picks it. With neither, -1
        // + 1 drops nothing and the walk starts at the block's first anchor.
        w.dropFirst(std::max(newaps, classTitle) + 1);
        title = ParseOutData(ElementWalker(w.view(), w.loweredView(), u"a").outer(0));
    }
    title = myReplace(title, u"&quot;", u"\"");
    title = myReplace(title, u"&amp;", u"&");
    title = myReplace(title, u"&lt;", u"<");
    title = myReplace(title, u"&gt;", u">");
    title = myReplace(title, u"&#39;", u"'");
    return title;
}

QString readRating(const WorkingText &block)
{
    const qsizetype stars = block.find(u" out of 5 stars");
    if (stars < 0)
        return runState().nothingText;
    // LastPos is 1-based, so mid starts just after the last ">", or at 0 when there is none. For
    // example, "<span>4.5 out of 5 stars" gives 4.5.
    const QStringView before = block.view().left(stars);
    const QStringView afterLastTag = before.mid(LastPos(u">", before));
    const QString rating = TrimControls(CleanText(afterLastTag, u"decimal"));
    return rating.isEmpty() ? runState().nothingText : rating;
}

QString readReviews(const WorkingText &block)
{
    WorkingText w = block;
    const qsizetype at = w.find(u"/product-reviews/");
    if (at < 0)
        return runState().nothingText;
    // The review count is the review link's text up to the next "<", cleaned as an integer.
    w.dropFirst(at + 1);
    w.cutTo(u">");
    const QString reviews = CleanText(TrimControls(w.textBefore(u"<")), u"integer");
    return reviews.isEmpty() ? runState().nothingText : reviews;
}

} // namespace

ExtractionResult ExtractAmazonItems(QStringView page, const SearchContext &context, ResultsTable &table)
{
    ExtractionResult result;
    const RunState &state = runState();

    const QString lowered = AsciiLower(page);
    WorkingText text(page, lowered);
    // The listing lies between "showing" and "search powered by", and the window keeps the end
    // marker's first character. Without the end marker, keepFirst(0) empties the window and the
    // page answers SearchDone.
    text.cutPast(u"showing");
    const qsizetype end = text.find(u"search powered by");
    text.keepFirst(end >= 0 ? end + 1 : 0);
    // Trimmed: the window loses its blanks and control characters at both ends.
    while (!text.isEmpty() && text.view().front().unicode() <= 0x20)
        text.dropFirst(1);
    while (!text.isEmpty() && text.view().back().unicode() <= 0x20)
        text.keepFirst(text.size() - 1);

    // The table-layout test looks only inside the trimmed window, and runs before the empty test.
    if (text.contains(u"id=\"results\"")) {
        result.code = ExtractionResult::TableResults;
        return result;
    }
    if (text.isEmpty()) {
        result.code = ExtractionResult::SearchDone;
        return result;
    }

    const QString webHost = context.webHost();
    const QString affiliateId = context.affiliateId();
    // The affiliate tag goes on the product and review links but not on plink, the address the
    // rank lookup fetches.
    const QString tagSuffix = affiliateId.isEmpty() ? QString() : u"/?tag=" + affiliateId;
    ResultRowWriter writer(table, context.titleIndex.get());

    const QStringView pageView = text.view();
    const QStringView pageLowered = text.loweredView();
    const QStringView marker = u"result_";
    qsizetype p = FindMarker(pageLowered, marker);
    while (p >= 0) {
        // The stop check runs before each block, so the rows written and lookups listed so far are
        // still returned.
        if (context.stopRequested && context.stopRequested())
            return result;
        // Cut to the marker: the block starts after its "r" and runs to the
        // next marker; the entry after the last marker has no block at all.
        const qsizetype blockStart = p + 1;
        const qsizetype next = pageLowered.indexOf(marker, blockStart);
        const qsizetype blockEnd = next >= 0 ? next : blockStart;
        const WorkingText block(pageView.mid(blockStart, blockEnd - blockStart),
                                pageLowered.mid(blockStart, blockEnd - blockStart));

        WorkingText image = block;
        image.cutPast(u"/images/i/");
        const qsizetype jpg = image.find(u".jpg");
        image.keepFirst(jpg >= 0 ? jpg + 4 : 3);
        // The image path keeps the page's case, because image views the original text; only the
        // host and the /images/I/ prefix are fixed.
        const QString pImage = u"http://" + WebHosts::instance().imageHost() + u"/images/I/" + image.view();

        WorkingText id = block;
        // The ID is the path segment after the first "/dp/" past the block's first href. For
        // example, href="/x/dp/B00ABC/ref" gives B00ABC.
        id.cutTo(u"href");
        id.cutPast(u"/dp/");
        const QString itemNumber = id.textBefore(u"/").toString();
        const QString plink = u"http://" + webHost + state.AmazonItemURL + itemNumber;
        const QString link = plink + tagSuffix;
        const QString rlink = u"http://" + webHost + state.AmazonReviewsURL + itemNumber + tagSuffix;

        ResultRowWriter::Row row;
        // The hidden cell holds the tagged link and the image address, each wrapped in <Z> tags.
        row.hidden = u"<Z>" + link + u"</Z><Z>" + pImage + u"</Z>";
        row.rank = context.extractRank ? ExtractingText : state.notExtractedText;
        row.category = context.category;
        row.productId = CellText::makeLink(link, itemNumber);
        row.title = readTitle(block);
        const Prices prices = readPrices(block);
        row.listPrice = prices.list;
        row.salePrice = prices.sale;
        row.rating = readRating(block);
        const QString reviews = readReviews(block);
        // A missing count stays plain text; a count that was found becomes a link to the tagged
        // reviews page.
        row.reviews = reviews == state.nothingText ? reviews : CellText::makeLink(rlink, reviews);
        const PriceFigures::Savings savings =
            PriceFigures::savings(prices.list, prices.sale, context.decimalSeparator);
        row.savings = savings.amount;
        row.savingsPercent = savings.percent;
        // The commission is estimated on the sale price. It falls back to the list price when the
        // sale price does not read as a number, and to the marker when neither does.
        row.comm = PriceFigures::commission(prices.sale, context.decimalSeparator);
        if (row.comm.isEmpty())
            row.comm = PriceFigures::commission(prices.list, context.decimalSeparator);
        if (row.comm.isEmpty())
            row.comm = state.nothingText;

        // A negative answer from write means no row was added, so only non-negative answers are
        // counted.
        const int written = writer.write(row);
        if (written >= 0)
            ++result.rowsWritten;
        // A lookup is listed for every block, written or not. An unwritten block carries an empty
        // title, row 0 and ID 0.
        if (context.extractRank)
            result.rankLookups.append({plink, written >= 0 ? row.title : QString(), std::max(written, 0),
                                       written >= 0 ? table.lastAppendedRowId() : quint64(0)});
        p = next;
    }
    return result;
}
