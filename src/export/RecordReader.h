#pragma once

#include "export/Record.h"

#include <QByteArrayView>
#include <QString>

// Reads a record stream one record at a time, treating the bytes as hostile:
// every length is checked against the bytes that remain before anything is
// decoded or allocated, nesting is bounded, and each step consumes input, so a
// damaged or foreign stream ends in an error, never in a crash or a hang.
//
// Top-level integer, string and boolean properties are decoded; every other
// value kind (lists, sets, collections, binary data, floating point numbers,
// identifiers) and any child objects are stepped over, so records that a caller
// does not need can simply be read and ignored.
class RecordReader final
{
public:
    explicit RecordReader(QByteArrayView data) : m_data(data) {}

    // Fewer than two bytes remain: the stream is over.
    bool atEnd() const { return m_data.size() - m_pos < 2; }

    // Reads the next record. On malformed bytes returns false and error() says
    // what and where; the reader then stays failed.
    bool readRecord(Record &record);

    QString error() const { return m_error; }
    qsizetype position() const { return m_pos; }

private:
    bool fail(const QString &what);
    bool need(qsizetype count);
    bool readByte(quint8 &value);
    bool readUInt32(quint32 &value);
    bool readShortText(QByteArrayView &text);
    bool readObjectBody(Record *record, int depth);
    bool readValue(Record::Value *value, int depth);
    bool readInteger(quint8 type, Record::Value *value);

    QByteArrayView m_data;
    qsizetype m_pos = 0;
    QString m_error;
};
