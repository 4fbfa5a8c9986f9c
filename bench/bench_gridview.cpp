// Sorting and filtering 100,000 rows with the results grid attached: the same
// work as bench_sorting_filtering, plus what the model adapter and the view do
// when the table tells them about it.

#include "filters/TableFilters.h"
#include "table/ResultsTableModel.h"
#include "table/TableSorter.h"
#include "table/widgets/ResultsGridView.h"

#include "HundredThousandRows.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

using namespace Qt::Literals::StringLiterals;

// Members are built in declaration order, so the model is made on an already filled table, and
// destroyed in reverse, so the view goes before the model and the model before the table.
struct AttachedGrid
{
    ResultsTable table = HundredThousandRows::makeTable();
    ResultsTableModel model{table};
    ResultsGridView view;

    AttachedGrid()
    {
        // Attach, size and show, then handle pending events once, so show and layout work are done
        // before any timing starts.
        view.setResultsModel(&model);
        view.resize(1000, 600);
        view.show();
        QCoreApplication::processEvents();
    }
};

void sortAttached(benchmark::State &state, int col)
{
    AttachedGrid grid;
    QRandomGenerator random(7);
    for (auto _ : state) {
        // Shuffling and the events it posts are handled untimed; only the sort and the repaint
        // that follows count.
        state.PauseTiming();
        HundredThousandRows::shuffle(grid.table, random);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        TableSorter::sort(grid.table, col, Qt::DescendingOrder);
        grid.view.viewport()->repaint(); // what the user waits for: the sorted rows on screen
    }
}

void BM_ViewSortBySalePrice(benchmark::State &state)
{
    sortAttached(state, ResultsTable::SalePriceCol);
}

void BM_ViewSortByTitle(benchmark::State &state)
{
    sortAttached(state, ResultsTable::TitleCol);
}

void BM_ViewApplyThreeRowFilterList(benchmark::State &state)
{
    AttachedGrid grid;
    TableFilters filters(u"NA"_s);
    // A header row then three conditions; every iteration reapplies the same grid to the same
    // table.
    filters.filterGrid().setGrid({
        FilterGrid::standardHeaders(),
        {u"Sale Price"_s, u"Greater than"_s, u"10"_s},
        {u"Title"_s, u"Contains"_s, u"usb cable"_s},
        {u"Reviews"_s, u"Greater than"_s, u"100"_s},
    });
    for (auto _ : state) {
        filters.SetFilters(grid.table);
        grid.view.viewport()->repaint();
    }
    // Taken after the loop, so it reports the rows left visible by the last apply.
    state.counters["shown"] = double(grid.table.itemCount());
}

} // namespace

BENCHMARK(BM_ViewSortBySalePrice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewSortByTitle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewApplyThreeRowFilterList)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Uses the offscreen platform unless the environment already chose one, so the view can be
    // shown without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
