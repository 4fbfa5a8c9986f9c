// Building and writing the HTML report and the CSV product list of a
// 65,535-row table: both walk every visible cell once.
#include "export/ProductListWriter.h"
#include "export/ReportBuilder.h"
#include "table/ResultsTable.h"

#include "BigResultsTable.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

// Shared by all three benchmarks as the item count per iteration, matching the rows of
// bigResultsTable.
constexpr int Rows = 65535;

// The page alone, without the disk.
void BM_BuildReportPage(benchmark::State &state)
{
    const ResultsTable &table = bigResultsTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReportBuilder::page(table, QStringLiteral("me-20")).toUtf8());
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_BuildReportPage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveReport(benchmark::State &state)
{
    const ResultsTable &table = bigResultsTable();
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("report.html"));
    // Each iteration rewrites the same file in a temporary directory that is removed when the
    // function returns.
    for (auto _ : state)
        if (!ReportBuilder::save(table, name, QStringLiteral("me-20")).ok())
            state.SkipWithError("report not written");
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_SaveReport)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveProductList(benchmark::State &state)
{
    const ResultsTable &table = bigResultsTable();
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("list.csv"));
    // Same pattern as BM_SaveReport: one file overwritten per iteration, rows counted as items.
    for (auto _ : state)
        if (!ProductListWriter::save(table, name, QStringLiteral("me-20")).ok())
            state.SkipWithError("list not written");
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_SaveProductList)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
