// Save and load of a full 65,535-row project, the largest table a project
// file of the original layout can address. Reports throughput and the
// process's peak resident memory (VmHWM) after each benchmark.
#include "export/ProjectFile.h"
#include "table/ResultsTable.h"

#include "BigResultsTable.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Matches bigResultsTable; a loaded table reports Rows + 1 rows, which the load check expects.
constexpr int Rows = 65535;

// Reads the peak resident size from /proc/self/status: "VmHWM:   204800 kB" loses its prefix, is
// trimmed, and its first token 204800 divided by 1024 gives 200 MB. Returns 0 when the file cannot
// be opened or has no such line.
double peakResidentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

void BM_SaveProject(benchmark::State &state)
{
    const ResultsTable &table = bigResultsTable();
    // The temporary directory and the file saved in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("big.qvp"));
    qint64 size = 0;
    for (auto _ : state) {
        const FileResult result = ProjectFile::save(table, name);
        if (!result.ok())
            state.SkipWithError("save failed");
        // Each save overwrites the same file; size keeps the last one for the throughput and
        // file_MB counters.
        size = QFile(name).size();
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["file_MB"] = double(size) / (1024.0 * 1024.0);
    state.counters["peak_RSS_MB"] = peakResidentMegabytes();
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadProject(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("big.qvp"));
    // The file is written once, untimed, before the loop; if that fails the benchmark stops
    // without iterating.
    if (!ProjectFile::save(bigResultsTable(), name).ok()) {
        state.SkipWithError("save failed");
        return;
    }
    const qint64 size = QFile(name).size();
    for (auto _ : state) {
        ResultsTable table;
        const FileResult result = ProjectFile::load(name, table);
        // A load that reports success yet yields a different row count is treated as a failure
        // too.
        if (!result.ok() || table.rowCount() != Rows + 1)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(table.rowCount());
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["peak_RSS_MB"] = peakResidentMegabytes();
}
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
