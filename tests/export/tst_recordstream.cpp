/*
 * Tests the record stream beneath project files. RecordWriter emits records that begin with TPF0
 * and a class name and hold typed, named properties; RecordReader parses them back into Record
 * objects. GridStream maps a GridContent onto one TGridPropIO record followed by one TGridCellIO
 * record per cell. Golden byte checks pin the cell record layout and the integer and string type
 * codes, and round trips check that sizes and every text come back unchanged. Hostile, foreign and
 * truncated inputs must make GridStream::read return false with an error message.
 */
#include "export/GridStream.h"
#include "export/RecordReader.h"
#include "export/RecordWriter.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// One length byte, then the bytes: the form names and short strings take in the stream. Lengths
// over 255 would wrap, so it is used only with short texts.
QByteArray shortText(const QByteArray &text)
{
    return char(text.size()) + text;
}

// Four bytes, least significant first, the form of the 32-bit lengths in the stream.
QByteArray le32(quint32 v)
{
    const char bytes[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
    return QByteArray(bytes, 4);
}

// A filter-like grid: the header row and one filter row with an empty Value.
GridContent filterGrid()
{
    GridContent grid;
    grid.columnCount = 3;
    grid.rowCount = 2;
    grid.columnWidths = {120, 110, 90};
    grid.rowHeights = {22, 22};
    grid.rows = {{QStringLiteral("Column"), QStringLiteral("Compare Type"), QStringLiteral("Value")},
                 {QStringLiteral("Reviews"), QStringLiteral("Greater than"), QString()}};
    return grid;
}

// The bytes of a grid record with the given size and, optionally, extra bytes
// spliced into its property list.
QByteArray gridRecord(qint32 cols, qint32 rows, const QByteArray &extraProperties = {})
{
    QByteArray out;
    RecordWriter writer(out);
    writer.beginRecord("TGridPropIO");
    writer.writeInteger("ColCount", cols);
    writer.writeInteger("RowCount", rows);
    writer.writeBoolean("FullGrid", true);
    out += extraProperties;
    writer.endRecord();
    return out;
}

} // namespace

class TestRecordStream final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void goldenCellRecords()
    {
        // Each cell record opens with TPF0, the length-prefixed class name and a zero byte; tail
        // is HasProp with type byte 0x08 alone, followed by the two zero bytes that close the
        // record.
        const QByteArray header = "TPF0" + shortText("TGridCellIO") + '\0';
        const QByteArray tail = shortText("HasProp") + '\x08' + '\0' + '\0';
        const QByteArray compareType = header + shortText("Col") + '\x02' + '\x01' + shortText("Row") + '\x02'
            + '\0' + shortText("Cell") + '\x06' + shortText("Compare Type") + tail;
        const QByteArray emptyValue = header + shortText("Col") + '\x02' + '\x02' + shortText("Row") + '\x02'
            + '\x01' + tail;
        // Worked sizes: header 4 + 12 + 1 = 17, Col and Row 6 each, Cell 5 + 1 + 13 = 19 and tail
        // 11 give 59; without Cell, 17 + 6 + 6 + 11 = 40.
        QCOMPARE(compareType.size(), 59);
        QCOMPARE(emptyValue.size(), 40);

        const QByteArray stream = GridStream::write(filterGrid());
        QVERIFY(stream.startsWith("TPF0\x0bTGridPropIO"));
        QVERIFY(stream.contains(compareType));
        // The empty Value cell of row 1 is the last record, without "Cell".
        QVERIFY(stream.endsWith(emptyValue));
        // One grid record, plus one cell record for each of the 3 × 2 cells, empty ones included.
        QCOMPARE(stream.count("TPF0"), 1 + 3 * 2);
    }

    // Grid properties come in a fixed order; widths and heights are written as comma-joined
    // decimal strings, and the id as ID.
    void gridRecordFields()
    {
        GridContent grid = filterGrid();
        grid.id = 4242;
        const QByteArray stream = GridStream::write(grid);
        RecordReader reader(stream);
        Record record;
        QVERIFY(reader.readRecord(record));
        QVERIFY(record.className == QByteArrayView("TGridPropIO"));
        QStringList names;
        for (const Record::Property &p : record.properties)
            names.append(QString::fromLatin1(p.name));
        QCOMPARE(names, QStringList({u"ColCount"_s, u"RowCount"_s, u"ColWidths"_s, u"RowHeights"_s, u"FullGrid"_s, u"ID"_s}));
        QCOMPARE(record.find("ColWidths")->string, QStringLiteral("120,110,90"));
        QCOMPARE(record.find("RowHeights")->string, QStringLiteral("22,22"));
        QVERIFY(record.find("FullGrid")->boolean);
        QCOMPARE(record.find("ID")->integer, 4242);
    }

    // Type 0x02 holds one value byte, 0x03 two and 0x04 four, and the writer must pick the
    // smallest that fits: 127 and -128 take one byte, while 32768 already needs four.
    void integerEncoding_data()
    {
        QTest::addColumn<qint32>("value");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("size");
        QTest::newRow("zero") << 0 << 0x02 << 1;
        QTest::newRow("int8 max") << 127 << 0x02 << 1;
        QTest::newRow("int8 min") << -128 << 0x02 << 1;
        QTest::newRow("just above int8") << 128 << 0x03 << 2;
        QTest::newRow("just below int8") << -129 << 0x03 << 2;
        QTest::newRow("int16 max") << 32767 << 0x03 << 2;
        QTest::newRow("row above 32767") << 32768 << 0x04 << 4;
        QTest::newRow("row 65535") << 65535 << 0x04 << 4;
        QTest::newRow("row above 65535") << 70000 << 0x04 << 4;
        QTest::newRow("int32 min") << std::numeric_limits<qint32>::min() << 0x04 << 4;
    }

    void integerEncoding()
    {
        QFETCH(qint32, value);
        QFETCH(int, type);
        QFETCH(int, size);
        QByteArray out;
        RecordWriter writer(out);
        writer.beginRecord("X");
        writer.writeInteger("N", value);
        writer.endRecord();
        // Offset of the type byte: TPF0 (4), the class name X with its length (2), the zero after
        // it (1), and the property name N with its length (2). The total then adds the type byte,
        // the value and two closing zeros.
        const qsizetype typePos = 4 + 2 + 1 + 2;
        QCOMPARE(int(quint8(out[typePos])), type);
        QCOMPARE(out.size(), typePos + 1 + size + 2);

        RecordReader reader(out);
        Record record;
        QVERIFY2(reader.readRecord(record), qPrintable(reader.error()));
        // Read back as 64-bit, so the int32 minimum also checks that the sign is extended
        // correctly.
        QCOMPARE(record.find("N")->integer, qint64(value));
        QVERIFY(reader.atEnd());
    }

    // ASCII-only text takes 0x06 up to 255 characters and 0x0C from 256; the other rows pin which
    // of 0x12 and 0x14 each non-ASCII sample must get.
    void stringEncoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::newRow("ascii") << QStringLiteral("Compare Type") << 0x06;
        QTest::newRow("ascii of 255") << QString(255, QLatin1Char('a')) << 0x06;
        QTest::newRow("ascii of 256") << QString(256, QLatin1Char('a')) << 0x0C;
        QTest::newRow("latin-1") << QStringLiteral("Crème brûlée à la carte") << 0x14;
        QTest::newRow("cyrillic") << QStringLiteral("Привет") << 0x12;
        QTest::newRow("cyrillic with ascii") << QStringLiteral("Чай tea") << 0x14;
        QTest::newRow("cjk") << QStringLiteral("日本語のタイトル") << 0x12;
        QTest::newRow("emoji") << QStringLiteral("😀🎉") << 0x12;
        QTest::newRow("emoji in ascii") << QStringLiteral("Party 🎉 pack") << 0x14;
        QTest::newRow("long cjk") << QString(300, QChar(0x4E2D)) << 0x12;
        // An unpaired surrogate cannot be encoded as UTF-8 without loss; this row requires type
        // 0x12 and an unchanged round trip.
        QTest::newRow("lone surrogate kept") << (u"abc"_s + QChar(0xD800) + u"def"_s) << 0x12;
    }

    void stringEncoding()
    {
        QFETCH(QString, text);
        QFETCH(int, type);
        QByteArray out;
        RecordWriter writer(out);
        writer.beginRecord("X");
        writer.writeString("S", text);
        writer.endRecord();
        QCOMPARE(int(quint8(out[4 + 2 + 1 + 2])), type);
        // stringType is public, so it must name the same type byte the writer actually emits.
        QCOMPARE(int(quint8(RecordWriter::stringType(text))), type);

        RecordReader reader(out);
        Record record;
        QVERIFY2(reader.readRecord(record), qPrintable(reader.error()));
        QCOMPARE(record.find("S")->string, text);
    }

    // A cell marked HasProp is followed by an attribute record full of value
    // kinds the grid never writes; the reader steps over it to the next cell.
    void passesOverAttributeRecords()
    {
        // A grid of two columns and one row; its two cell records surround an attribute record
        // written by hand.
        QByteArray stream = gridRecord(2, 1);
        RecordWriter writer(stream);
        writer.beginRecord("TGridCellIO");
        writer.writeInteger("Col", 0);
        writer.writeInteger("Row", 0);
        writer.writeString("Cell", QStringLiteral("Rank"));
        writer.writeBoolean("HasProp", true);
        writer.endRecord();
        // Each property below uses a different type byte with its own layout, for example a run of
        // short names closed by a zero byte, or a 32-bit length before raw bytes; the reader has
        // to step over every one.
        stream += "TPF0" + shortText("TGridCellPropIO") + '\0';
        stream += shortText("Color") + '\x07' + shortText("clWebOrange");
        stream += shortText("FontStyle") + '\x0B' + shortText("fsBold") + shortText("fsItalic") + '\0';
        stream += shortText("Size") + '\x05' + QByteArray(10, '\x01');
        stream += shortText("Data") + '\x0A' + le32(3) + "abc";
        stream += shortText("Items") + '\x01' + '\x02' + '\x05' + '\x13' + QByteArray(8, '\0') + '\0';
        stream += shortText("Cols") + '\x0E' + '\x02' + '\x00' + '\x01' + shortText("W") + '\x02' + '\x07' + '\0'
            + '\0';
        stream += shortText("HasGraphic") + '\x08' + '\0' + '\0';
        writer.beginRecord("TGridCellIO");
        writer.writeInteger("Col", 1);
        writer.writeInteger("Row", 0);
        writer.writeString("Cell", QStringLiteral("Category"));
        writer.writeBoolean("HasProp", false);
        writer.endRecord();
        stream += '\x07'; // a stray last byte is not a record

        GridContent grid;
        QString error;
        // Both texts land in row 0, so nothing inside the attribute record was taken for a cell.
        QVERIFY2(GridStream::read(stream, grid, &error), qPrintable(error));
        QCOMPARE(grid.rows.value(0), QStringList({u"Rank"_s, u"Category"_s}));
    }

    // Covers a zero column width, empty cells, a 400-character text past the one-byte length, CR
    // LF, tab and quotes, and text needing both non-ASCII string types.
    void roundTripKeepsEveryText()
    {
        GridContent grid;
        grid.columnCount = 4;
        grid.rowCount = 3;
        grid.columnWidths = {0, 90, 70, 80};
        grid.rowHeights = {22, 30, 18};
        grid.rows = {{QString(), u"Rank"_s, u"Title"_s, u"Note"_s},
                     {u"<Z>http://x/dp/A</Z>"_s, u"12"_s, u"Crème – 日本 😀"_s, QString(400, u'x')},
                     {QString(), u"NA"_s, u"Привет"_s, u"a\r\nb\t\"c\""_s}};
        const QByteArray bytes = GridStream::write(grid);
        GridContent back;
        QString error;
        QVERIFY2(GridStream::read(bytes, back, &error), qPrintable(error));
        QCOMPARE(back.columnCount, 4);
        QCOMPARE(back.rowCount, 3);
        QCOMPARE(back.columnWidths, grid.columnWidths);
        QCOMPARE(back.rowHeights, grid.rowHeights);
        QCOMPARE(back.rows, grid.rows);
    }

    // Without FullGrid, read returns a list of cells instead of rows, with positions made relative
    // to the first cell: (3,5) and (4,5) come back as (0,0) and (1,0).
    void partialGridCountsFromFirstCell()
    {
        QByteArray stream;
        RecordWriter writer(stream);
        writer.beginRecord("TGridPropIO");
        writer.writeBoolean("FullGrid", false);
        writer.endRecord();
        for (int i = 0; i < 2; ++i) {
            writer.beginRecord("TGridCellIO");
            writer.writeInteger("Col", 3 + i);
            writer.writeInteger("Row", 5);
            writer.writeString("Cell", QString::number(i));
            writer.writeBoolean("HasProp", false);
            writer.endRecord();
        }
        GridContent grid;
        QString error;
        QVERIFY2(GridStream::read(stream, grid, &error), qPrintable(error));
        QVERIFY(!grid.fullGrid);
        QCOMPARE(grid.cells.size(), 2);
        QCOMPARE(grid.cells[1].col, 1);
        QCOMPARE(grid.cells[1].row, 0);
        QCOMPARE(grid.cells[1].text, QStringLiteral("1"));
    }

    void hostileInputIsAnError_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray valid = GridStream::write(filterGrid());
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("signature only") << QByteArray("TPF0");
        QTest::newRow("foreign: png") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        QTest::newRow("foreign: csv text") << QByteArray("\"Product Link\",\"Category\"\r\n");
        // Thirty bytes end inside the first record, before its property list is closed.
        QTest::newRow("cut inside the grid record") << valid.left(30);
        QTest::newRow("cut inside a cell record") << valid.left(valid.size() - 5);
        // Starting at the second TPF0 drops the grid record, so the stream opens with a cell
        // record.
        QTest::newRow("cell record first") << valid.mid(valid.indexOf("TPF0", 4));
        // These claim lengths far beyond the bytes that follow, counted either in bytes or in
        // two-byte units, and reading must fail.
        QTest::newRow("4 GB string in 100 bytes")
            << gridRecord(1, 1, shortText("ColWidths") + '\x0C' + le32(0xFFFFFFFFu) + QByteArray(40, 'x'));
        QTest::newRow("2 G-unit wide string")
            << gridRecord(1, 1, shortText("ColWidths") + '\x12' + le32(0x7FFFFFFFu) + QByteArray(40, 'x'));
        QTest::newRow("huge binary value") << gridRecord(1, 1, shortText("Blob") + '\x0A' + le32(0x80000000u));
        // Grid sizes that are absurd or negative must be rejected rather than used to size the
        // grid.
        QTest::newRow("claims 2^31 rows") << gridRecord(12, std::numeric_limits<qint32>::max());
        QTest::newRow("negative columns") << gridRecord(-3, 2);
        QTest::newRow("unknown value type") << gridRecord(1, 1, shortText("X") + '\x7F');
        // 100000 nested list openings that never close must produce an error.
        QTest::newRow("lists nested without end") << gridRecord(1, 1, shortText("L") + QByteArray(100000, '\x01'));
        // ColWidths must hold comma-separated integers, and x is not one.
        QTest::newRow("malformed widths") << gridRecord(1, 1, shortText("ColWidths") + '\x06' + shortText("1,x"));
        // A cell at column 5 in a grid only two columns wide.
        QByteArray outside = gridRecord(2, 2);
        RecordWriter writer(outside);
        writer.beginRecord("TGridCellIO");
        writer.writeInteger("Col", 5);
        writer.writeInteger("Row", 0);
        writer.writeBoolean("HasProp", false);
        writer.endRecord();
        QTest::newRow("cell outside the grid") << outside;
        // A cell record with neither Col nor Row.
        QByteArray noPosition = gridRecord(2, 2);
        RecordWriter writer2(noPosition);
        writer2.beginRecord("TGridCellIO");
        writer2.writeString("Cell", QStringLiteral("x"));
        writer2.endRecord();
        QTest::newRow("cell without position") << noPosition;
    }

    void hostileInputIsAnError()
    {
        QFETCH(QByteArray, bytes);
        GridContent grid;
        QString error;
        QVERIFY(!GridStream::read(bytes, grid, &error));
        QVERIFY(!error.isEmpty());
    }

    // Every cut of a valid stream either reads as fewer cells or fails cleanly.
    void everyTruncationIsSafe()
    {
        const QByteArray valid = GridStream::write(filterGrid());
        // Every prefix, from empty to one byte short of the whole stream.
        for (qsizetype length = 0; length < valid.size(); ++length) {
            GridContent grid;
            QString error;
            const bool ok = GridStream::read(valid.left(length), grid, &error);
            // A prefix may still read successfully as fewer cells; when it does not, an error
            // message is required.
            QVERIFY(ok || !error.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestRecordStream)
#include "tst_recordstream.moc"
