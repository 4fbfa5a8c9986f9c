// Save and load of a full 65,535-row project, the largest table a project
// file of the original layout can address. Reports throughput and the
// process's peak resident memory (VmHWM) after each benchmark.
#include "export/ProjectFile.h"
#include "table/ResultsTable.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int Rows = 65535;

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

const ResultsTable &bigTable()
{
    static const ResultsTable table = [] {
        ResultsTable t;
        for (int i = 0; i < Rows; ++i) {
            const QString asin = QStringLiteral("B%1").arg(i, 9, 10, QLatin1Char('0'));
            const QString product = QStringLiteral("http://www.amazon.com/dp/") + asin + QStringLiteral("/?tag=me-20");
            t.appendRow({
                QStringLiteral("<Z>") + product + QStringLiteral("</Z><Z>http://m.media-amazon.com/images/I/")
                    + asin + QStringLiteral("._AA160_.jpg</Z>"),
                QString::number(1000 + i),
                QStringLiteral("Home & Kitchen"),
                QStringLiteral("<a href=\"") + product + QStringLiteral("\">") + asin + QStringLiteral("</a>"),
                // Mostly ASCII titles with the odd accented or wide one, as real searches give.
                i % 10 == 0 ? QStringLiteral("Crème brûlée torch set, stainless, refillable – kitchen") + QString::number(i)
                : i % 25 == 0 ? QStringLiteral("電気ケトル 1.2L ステンレス") + QString::number(i)
                              : QStringLiteral("Stainless steel electric kettle with temperature control, 1.7 litre ")
                        + QString::number(i),
                QStringLiteral("49.99"),
                QStringLiteral("39.99"),
                QStringLiteral("10.00"),
                QStringLiteral("20"),
                QStringLiteral("2.40"),
                QStringLiteral("4.5"),
                QStringLiteral("<a href=\"http://www.amazon.com/product-reviews/") + asin
                    + QStringLiteral("/?tag=me-20\">1234</a>"),
            });
        }
        return t;
    }();
    return table;
}

void BM_SaveProject(benchmark::State &state)
{
    const ResultsTable &table = bigTable();
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("big.qvp"));
    qint64 size = 0;
    for (auto _ : state) {
        const FileResult result = ProjectFile::save(table, name);
        if (!result.ok())
            state.SkipWithError("save failed");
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
    if (!ProjectFile::save(bigTable(), name).ok()) {
        state.SkipWithError("save failed");
        return;
    }
    const qint64 size = QFile(name).size();
    for (auto _ : state) {
        ResultsTable table;
        const FileResult result = ProjectFile::load(name, table);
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
