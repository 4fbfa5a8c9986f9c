/*
 * Times sorting and filtering on the shared 100,000-row table with no model or view attached. Each
 * sort iteration reshuffles the rows untimed, then sorts one column descending; the filter
 * benchmark reapplies a fixed three-condition grid to the same table each iteration.
 */
#include "filters/TableFilters.h"
#include "table/ResultsTable.h"
#include "table/TableSorter.h"

#include "HundredThousandRows.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

#include <algorithm>
#include <numeric>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

using HundredThousandRows::makeTable;
using HundredThousandRows::shuffle;

void sortBy(benchmark::State &state, int col)
{
    ResultsTable table = makeTable();
    // A fixed seed gives every run the same sequence of shuffles, so timings compare across runs.
    QRandomGenerator random(7);
    for (auto _ : state) {
        state.PauseTiming();
        shuffle(table, random);
        state.ResumeTiming();
        // Only this call is timed.
        TableSorter::sort(table, col, Qt::DescendingOrder);
        benchmark::DoNotOptimize(table.rowCount());
    }
}

void BM_SortBySalePrice(benchmark::State &state)
{
    sortBy(state, ResultsTable::SalePriceCol);
}

void BM_SortByTitle(benchmark::State &state)
{
    sortBy(state, ResultsTable::TitleCol);
}

void BM_ApplyThreeRowFilterList(benchmark::State &state)
{
    ResultsTable table = makeTable();
    TableFilters filters(u"NA"_s);
    filters.filterGrid().setGrid({
        FilterGrid::standardHeaders(),
        {u"Sale Price"_s, u"Greater than"_s, u"10"_s},
        {u"Title"_s, u"Contains"_s, u"usb cable"_s},
        {u"Reviews"_s, u"Greater than"_s, u"100"_s},
    });
    for (auto _ : state) {
        filters.SetFilters(table);
        benchmark::DoNotOptimize(table.itemCount());
    }
    // Reports the visible rows left by the last apply.
    state.counters["shown"] = double(table.itemCount());
}

} // namespace

BENCHMARK(BM_SortBySalePrice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByTitle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyThreeRowFilterList)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
