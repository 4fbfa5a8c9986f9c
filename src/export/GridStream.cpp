/*
 * Writes and reads a grid as a record stream: one grid record holding the size, the width and
 * height lists, FullGrid and ID, then one cell record per position, row by row. Reading first
 * checks that the opening record is a grid record. A full grid is then filled into preallocated
 * rows, rejecting any cell outside it. When FullGrid is missing or false, cells are instead
 * collected relative to the first cell record. Every error becomes a false return with an optional
 * message.
 */
#include "export/GridStream.h"

#include "export/RecordReader.h"
#include "export/RecordWriter.h"

namespace {

const QByteArrayView GridClass("TGridPropIO");
const QByteArrayView CellClass("TGridCellIO");

// {64, 80, 120} gives "64,80,120"; an empty list gives an empty string.
QString joinNumbers(const QList<int> &numbers)
{
    QString text;
    text.reserve(numbers.size() * 4);
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(',');
        text += QString::number(numbers[i]);
    }
    return text;
}

// Blank text is an empty list; one bad part fails the whole list, so "64,,80" fails on its empty
// middle part.
bool parseNumbers(const QString &text, QList<int> &numbers)
{
    numbers.clear();
    if (text.trimmed().isEmpty())
        return true;
    const QStringList parts = text.split(QLatin1Char(','));
    numbers.reserve(parts.size());
    for (const QString &part : parts) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (!ok)
            return false;
        numbers.append(n);
    }
    return true;
}

// Fails when the field is absent or not an integer, leaving out untouched.
bool integerOf(const Record &record, QByteArrayView name, qint64 &out)
{
    const Record::Value *v = record.find(name);
    if (!v || v->kind != Record::Value::Kind::Integer)
        return false;
    out = v->integer;
    return true;
}

bool failWith(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

QByteArray GridStream::write(const GridContent &grid)
{
    QByteArray out;
    qsizetype textSize = 0;
    for (const QStringList &row : grid.rows)
        for (const QString &cell : row)
            textSize += cell.size();
    // Only a capacity guess: 128 bytes for the grid record, about 48 per cell record, the texts
    // and a quarter more.
    out.reserve(128 + qsizetype(grid.rowCount) * grid.columnCount * 48 + textSize + textSize / 4);

    RecordWriter writer(out);
    writer.beginRecord(GridClass);
    writer.writeInteger("ColCount", grid.columnCount);
    writer.writeInteger("RowCount", grid.rowCount);
    writer.writeString("ColWidths", joinNumbers(grid.columnWidths));
    writer.writeString("RowHeights", joinNumbers(grid.rowHeights));
    // Written grids are always full; the partial form is only read.
    writer.writeBoolean("FullGrid", true);
    writer.writeInteger("ID", grid.id);
    writer.endRecord();

    for (int row = 0; row < grid.rowCount; ++row) {
        const QStringList *cells = row < grid.rows.size() ? &grid.rows[row] : nullptr;
        for (int col = 0; col < grid.columnCount; ++col) {
            writer.beginRecord(CellClass);
            writer.writeInteger("Col", col);
            writer.writeInteger("Row", row);
            // Missing rows or columns and empty texts still get a cell record, just without a Cell
            // field, so every position is written.
            if (cells && col < cells->size() && !cells->at(col).isEmpty())
                writer.writeString("Cell", cells->at(col));
            writer.writeBoolean("HasProp", false);
            writer.endRecord();
        }
    }
    return out;
}

bool GridStream::read(QByteArrayView data, GridContent &grid, QString *error)
{
    // Reset first so nothing from an earlier read survives; a failure can still leave the grid
    // partly filled.
    grid = GridContent();
    RecordReader reader(data);
    Record record;
    if (!reader.readRecord(record))
        return failWith(error, reader.error());
    if (record.className != GridClass)
        return failWith(error, QStringLiteral("the first record is not a grid record"));

    const Record::Value *full = record.find("FullGrid");
    grid.fullGrid = full && full->kind == Record::Value::Kind::Boolean && full->boolean;
    qint64 columns = 0;
    qint64 rows = 0;
    if (grid.fullGrid) {
        if (!integerOf(record, "ColCount", columns) || !integerOf(record, "RowCount", rows))
            return failWith(error, QStringLiteral("the grid record has no size"));
        // Every cell of a written grid costs dozens of bytes, so a size that the
        // data could not hold is a damaged or hostile file, not a request to
        // allocate.
        if (columns < 1 || rows < 1 || columns * rows > qint64(data.size()))
            return failWith(error, QStringLiteral("the grid size does not fit the data"));
        // Sizes that pass the check: 12 columns by 1000 rows needs at least 12000 bytes of data.
        grid.columnCount = int(columns);
        grid.rowCount = int(rows);
        for (const char *name : {"ColWidths", "RowHeights"}) {
            const Record::Value *v = record.find(name);
            if (!v)
                continue;
            // The first letter tells the two names apart: ColWidths or RowHeights.
            QList<int> &numbers = name[0] == 'C' ? grid.columnWidths : grid.rowHeights;
            if (v->kind != Record::Value::Kind::String || !parseNumbers(v->string, numbers))
                return failWith(error, QStringLiteral("malformed ") + QLatin1String(name));
        }
        // Preallocated with empty texts so a cell record may fill any slot; a later duplicate
        // position overwrites an earlier one.
        grid.rows = QList<QStringList>(grid.rowCount, QStringList(grid.columnCount));
    }

    bool haveOrigin = false;
    qint64 originCol = 0;
    qint64 originRow = 0;
    while (!reader.atEnd()) {
        if (!reader.readRecord(record))
            return failWith(error, reader.error());
        if (record.className != CellClass)
            continue; // attribute records and anything else we do not use
        qint64 col = 0;
        qint64 row = 0;
        if (!integerOf(record, "Col", col) || !integerOf(record, "Row", row))
            return failWith(error, QStringLiteral("a cell record has no position"));
        const Record::Value *text = record.find("Cell");
        if (text && text->kind != Record::Value::Kind::String)
            return failWith(error, QStringLiteral("a cell text is not a string"));
        if (grid.fullGrid) {
            if (col < 0 || row < 0 || col >= columns || row >= rows)
                return failWith(error, QStringLiteral("a cell lies outside the grid"));
            // A cell record without a Cell field gives an empty text.
            grid.rows[int(row)][int(col)] = text ? text->string : QString();
        } else {
            // The first cell record fixes the origin: with the first at (3, 5), a later one at (4,
            // 7) lands at (1, 2).
            if (!haveOrigin) {
                originCol = col;
                originRow = row;
                haveOrigin = true;
            }
            const qint64 c = col - originCol;
            const qint64 r = row - originRow;
            // Cells above or left of the origin, or beyond int range, are dropped without an
            // error.
            if (c >= 0 && r >= 0 && c <= INT_MAX && r <= INT_MAX)
                grid.cells.append({int(c), int(r), text ? text->string : QString()});
        }
    }
    return true;
}
