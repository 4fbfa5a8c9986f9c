// Feeds arbitrary bytes to the project file reader. Besides not crashing, a
// table that was read must save and read back to the same table: a mismatch
// means the writer loses something the reader accepted.
#include "export/ProductListWriter.h"
#include "export/ProjectFile.h"
#include "table/ResultsTable.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool sameTable(const ResultsTable &a, const ResultsTable &b)
{
    if (a.columnCount() != b.columnCount() || a.rowCount() != b.rowCount())
        return false;
    for (int c = 0; c < a.columnCount(); ++c)
        if (a.columnWidth(c) != b.columnWidth(c))
            return false;
    for (int r = 0; r < a.rowCount(); ++r)
        if (a.rowHeight(r) != b.rowHeight(r) || a.rowCells(r) != b.rowCells(r))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    ResultsTable table;
    QString error;
    if (!ProjectFile::fromBytes(bytes, table, &error))
        return 0;

    ResultsTable again;
    if (!ProjectFile::fromBytes(ProjectFile::toBytes(table), again, &error) || !sameTable(table, again))
        std::abort();

    // Whatever a file held must also export without trouble.
    (void)ProductListWriter::toBytes(table, QStringLiteral("tag-20"));
    ResultsTable target;
    target.appendRow(table.rowCells(1));
    return 0;
}
