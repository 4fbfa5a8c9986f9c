// Cost of the shared text routines on result-page-sized texts: every routine
// must stay linear, so the 1 MB case costs about ten times the 100 KB case.
#include "common/TextRoutines.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace {

// Markup-heavy text shaped like a result page: nested lists and divs, links,
// prices, ratings and line breaks.
QString pageLikeText(qsizetype bytes)
{
    const QString entry = QStringLiteral(
        "<li id=\"result_7\" class=\"s-result-item\">\r\n<div class=\"a-row\"><div class=\"a-column\">"
        "<a class=\"a-link-normal s-access-detail-page\" href=\"/dp/B00ABCDEF1\"><h2>Deluxe Kit &amp; "
        "Case</h2></a></div>\n<span class=\"a-color-price\">$1,234.56</span> <span "
        "class=\"a-text-strike\">$1,499.99</span><b>x</b><i class=\"a-icon-star\"><span>4.5 out of 5 "
        "stars</span></i><a href=\"/product-reviews/B00ABCDEF1\">1,024</a></div></li>\n");
    QString text = QStringLiteral("<html><body><ul>");
    // The loop can overshoot by less than one entry, so reserving bytes + entry.size() lets every
    // append fit without reallocation.
    text.reserve(bytes + entry.size());
    while (text.size() < bytes)
        text += entry;
    return text;
}

// Both texts are built once on first use; any request up to 100 KB gets the small one and anything
// larger the 1 MB one, so only these two sizes are meaningful.
const QString &page(qsizetype bytes)
{
    static const QString small = pageLikeText(100 * 1024);
    static const QString large = pageLikeText(1024 * 1024);
    return bytes <= 100 * 1024 ? small : large;
}

template <typename Routine>
void run(benchmark::State &state, Routine routine)
{
    const QString &text = page(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(routine(text));
    // Multiplies by sizeof(QChar), so throughput is in UTF-16 bytes: the 100 KB text counts as
    // about 200 KB per iteration.
    state.SetBytesProcessed(state.iterations() * text.size() * qsizetype(sizeof(QChar)));
}

void BM_LastPos(benchmark::State &state)
{
    // Each lambda returns the routine's result so DoNotOptimize keeps the call from being removed.
    run(state, [](const QString &t) { return LastPos(u"<html>", t); });
}
void BM_ParseBTags(benchmark::State &state)
{
    run(state, [](const QString &t) { return ParseBTags(t, u"ul"); });
}
void BM_ParseITags(benchmark::State &state)
{
    run(state, [](const QString &t) { return ParseITags(t, u"div"); });
}
void BM_MyTrim(benchmark::State &state)
{
    run(state, [](const QString &t) { return MyTrim(t); });
}
void BM_ParseOutData(benchmark::State &state)
{
    run(state, [](const QString &t) { return ParseOutData(t); });
}
void BM_deletesub(benchmark::State &state)
{
    run(state, [](const QString &t) { return deletesub(u"<SPAN", t); });
}
void BM_StripHTML(benchmark::State &state)
{
    run(state, [](const QString &t) { return StripHTML(t); });
}
void BM_StripNumber(benchmark::State &state)
{
    run(state, [](const QString &t) { return StripNumber(t); });
}
void BM_CleanText(benchmark::State &state)
{
    run(state, [](const QString &t) { return CleanText(t, u"decimal"); });
}
void BM_RemoveNewLines(benchmark::State &state)
{
    run(state, [](const QString &t) { return RemoveNewLines(t); });
}
void BM_myReplace(benchmark::State &state)
{
    run(state, [](const QString &t) { return myReplace(t, u"HREF=", u"src="); });
}

} // namespace

// Expands after "->" into the two sizes page() serves and microsecond units, so every routine runs
// at both sizes.
#define QV_SIZES Arg(100 * 1024)->Arg(1024 * 1024)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_LastPos)->QV_SIZES;
BENCHMARK(BM_ParseBTags)->QV_SIZES;
BENCHMARK(BM_ParseITags)->QV_SIZES;
BENCHMARK(BM_MyTrim)->QV_SIZES;
BENCHMARK(BM_ParseOutData)->QV_SIZES;
BENCHMARK(BM_deletesub)->QV_SIZES;
BENCHMARK(BM_StripHTML)->QV_SIZES;
BENCHMARK(BM_StripNumber)->QV_SIZES;
BENCHMARK(BM_CleanText)->QV_SIZES;
BENCHMARK(BM_RemoveNewLines)->QV_SIZES;
BENCHMARK(BM_myReplace)->QV_SIZES;

// Supplies main, which runs each routine at both sizes.
BENCHMARK_MAIN();
