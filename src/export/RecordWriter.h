#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Appends records of the record stream to a byte array: each record is the
// signature "TPF0", its class name, an empty object name, typed properties and
// two closing zero bytes. Values take the smallest encoding that holds them:
// integers 0x02/0x03/0x04, ASCII strings 0x06/0x0C, other strings 0x14 (UTF-8)
// when that is shorter than twice their length in UTF-16 units, else 0x12.
//
// Names are written as given and must be ASCII of at most 255 bytes; the writer
// never fails.
class RecordWriter final
{
public:
    explicit RecordWriter(QByteArray &out) : m_out(out) {}

    void beginRecord(QByteArrayView className);
    void writeInteger(QByteArrayView name, qint32 value);
    void writeString(QByteArrayView name, const QString &value);
    void writeBoolean(QByteArrayView name, bool value);
    void endRecord();

    // The type byte each encoding rule picks, exposed for the codec's own checks.
    static char integerType(qint32 value);
    static char stringType(const QString &value);

private:
    void writeShortName(QByteArrayView name);
    void writeLength(quint32 length);

    QByteArray &m_out;
};
