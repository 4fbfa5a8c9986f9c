/*
 * Builds record stream bytes in m_out. beginRecord writes the signature, the class name and an
 * empty object name. Each property writer appends a name and a typed value, and endRecord closes
 * the property and child lists. Integers and strings each get the narrowest encoding that holds
 * them, using the type bytes RecordReader decodes.
 */
#include "export/RecordWriter.h"

#include "export/Record.h"

#include <limits>

namespace {

// Four bytes with no terminating zero; beginRecord appends exactly four of them.
const char Signature[] = {'T', 'P', 'F', '0'};

bool isAscii(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

char typeByte(RecordValueType t)
{
    return char(quint8(t));
}

} // namespace

void RecordWriter::writeShortName(QByteArrayView name)
{
    // Names longer than 255 bytes are cut to 255, because their length takes a single byte.
    const qsizetype length = std::min<qsizetype>(name.size(), 255);
    m_out.append(char(quint8(length)));
    m_out.append(name.first(length));
}

void RecordWriter::writeLength(quint32 length)
{
    // Least significant byte first, so 300 is written as 2C 01 00 00.
    const char bytes[4] = {char(length & 0xff), char((length >> 8) & 0xff), char((length >> 16) & 0xff),
                           char((length >> 24) & 0xff)};
    m_out.append(bytes, 4);
}

void RecordWriter::beginRecord(QByteArrayView className)
{
    m_out.append(Signature, 4);
    writeShortName(className);
    m_out.append('\0'); // object name: always empty
}

void RecordWriter::endRecord()
{
    m_out.append('\0'); // end of the property list
    m_out.append('\0'); // end of the (empty) child list
}

char RecordWriter::integerType(qint32 value)
{
    // For example, 100 fits Int8, 200 needs Int16 and 70000 needs Int32.
    if (value >= std::numeric_limits<qint8>::min() && value <= std::numeric_limits<qint8>::max())
        return typeByte(RecordValueType::Int8);
    if (value >= std::numeric_limits<qint16>::min() && value <= std::numeric_limits<qint16>::max())
        return typeByte(RecordValueType::Int16);
    return typeByte(RecordValueType::Int32);
}

void RecordWriter::writeInteger(QByteArrayView name, qint32 value)
{
    writeShortName(name);
    const char type = integerType(value);
    m_out.append(type);
    const quint32 bits = quint32(value);
    const int size = type == typeByte(RecordValueType::Int8) ? 1 : type == typeByte(RecordValueType::Int16) ? 2 : 4;
    // Writes the low bytes of the two's complement form, least significant first; -2 as Int8 is
    // the single byte FE.
    for (int i = 0; i < size; ++i)
        m_out.append(char((bits >> (8 * i)) & 0xff));
}

// Picks the same type byte that writeString writes for the same value.
char RecordWriter::stringType(const QString &value)
{
    if (isAscii(value))
        return typeByte(value.size() <= 255 ? RecordValueType::String : RecordValueType::LString);
    // A lone surrogate has no UTF-8 form; UTF-16 keeps it as it is.
    const bool utf8Shorter = value.isValidUtf16() && value.toUtf8().size() < 2 * value.size();
    return typeByte(utf8Shorter ? RecordValueType::Utf8String : RecordValueType::WString);
}

void RecordWriter::writeString(QByteArrayView name, const QString &value)
{
    writeShortName(name);
    if (isAscii(value)) {
        if (value.size() <= 255) {
            m_out.append(typeByte(RecordValueType::String));
            m_out.append(char(quint8(value.size())));
        } else {
            m_out.append(typeByte(RecordValueType::LString));
            writeLength(quint32(value.size()));
        }
        // ASCII text has the same bytes in Latin-1, one byte per character.
        m_out.append(value.toLatin1());
        return;
    }
    const QByteArray utf8 = value.isValidUtf16() ? value.toUtf8() : QByteArray();
    // UTF-8 is used when it is shorter than UTF-16. café is 5 UTF-8 bytes against 8 in UTF-16. CJK
    // text, at 3 bytes a character against 2, goes to WString.
    if (!utf8.isEmpty() && utf8.size() < 2 * value.size()) {
        m_out.append(typeByte(RecordValueType::Utf8String));
        writeLength(quint32(utf8.size()));
        m_out.append(utf8);
        return;
    }
    m_out.append(typeByte(RecordValueType::WString));
    writeLength(quint32(value.size()));
    const qsizetype start = m_out.size();
    // The buffer grows once to the exact size, then each UTF-16 unit is filled low byte first,
    // then high byte.
    m_out.resize(start + 2 * value.size());
    char *p = m_out.data() + start;
    for (QChar c : value) {
        *p++ = char(c.unicode() & 0xff);
        *p++ = char(c.unicode() >> 8);
    }
}

void RecordWriter::writeBoolean(QByteArrayView name, bool value)
{
    writeShortName(name);
    m_out.append(typeByte(value ? RecordValueType::True : RecordValueType::False));
}
