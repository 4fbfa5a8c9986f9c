/*
 * Parses a little-endian record stream. Each record begins with the TPF0 signature and holds a
 * class name, an object name, named typed properties and nested child objects. readRecord checks
 * the signature and passes control to readObjectBody. readObjectBody fills the Record only at
 * depth 0 and calls readValue for each property. Nested values and child objects are read with a
 * null target, so they are consumed but not kept. Every read goes through need. The first failure
 * is stored in m_error, after which readRecord refuses to go on.
 */
#include "export/RecordReader.h"

namespace {

// Deeper than anything a grid stream holds, far from any stack limit.
constexpr int MaxNesting = 32;

} // namespace

bool RecordReader::fail(const QString &what)
{
    // Only the first failure is kept, so the message names the step that broke rather than a later
    // one.
    if (m_error.isEmpty())
        m_error = what + QStringLiteral(" at byte ") + QString::number(m_pos);
    return false;
}

bool RecordReader::need(qsizetype count)
{
    // Comparing against the bytes remaining, rather than computing m_pos + count, means a huge
    // count cannot overflow the sum.
    if (count < 0 || count > m_data.size() - m_pos)
        return fail(QStringLiteral("unexpected end of data"));
    return true;
}

bool RecordReader::readByte(quint8 &value)
{
    if (!need(1))
        return false;
    value = quint8(m_data[m_pos++]);
    return true;
}

bool RecordReader::readUInt32(quint32 &value)
{
    if (!need(4))
        return false;
    value = 0;
    for (int i = 0; i < 4; ++i)
        value |= quint32(quint8(m_data[m_pos + i])) << (8 * i);
    m_pos += 4;
    return true;
}

bool RecordReader::readShortText(QByteArrayView &text)
{
    quint8 length = 0;
    // The length is a single byte, so a short text runs from 0 to 255 bytes. An empty one ends the
    // property and set lists.
    if (!readByte(length) || !need(length))
        return false;
    text = m_data.sliced(m_pos, length);
    m_pos += length;
    return true;
}

bool RecordReader::readRecord(Record &record)
{
    record.className = {};
    record.properties.clear();
    if (!m_error.isEmpty())
        return false;
    if (!need(4))
        return false;
    if (m_data.sliced(m_pos, 4) != QByteArrayView("TPF0"))
        return fail(QStringLiteral("missing record signature"));
    m_pos += 4;
    return readObjectBody(&record, 0);
}

// Class name, object name, properties, child objects. Only the outermost
// object fills a record; children are read to step over them.
bool RecordReader::readObjectBody(Record *record, int depth)
{
    if (depth > MaxNesting)
        return fail(QStringLiteral("objects nested too deeply"));
    // Only child objects may carry the flags byte; the outermost object starts directly with its
    // class name.
    if (depth > 0) {
        // A child may start with a flags byte; one flag announces its position.
        if (!need(1))
            return false;
        const quint8 first = quint8(m_data[m_pos]);
        if ((first & 0xF0) == 0xF0) {
            ++m_pos;
            // The value that follows flag 0x02 is consumed and dropped. The other flags add no
            // extra bytes here.
            if ((first & 0x02) && !readValue(nullptr, depth + 1))
                return false;
        }
    }
    QByteArrayView className;
    QByteArrayView objectName;
    if (!readShortText(className) || !readShortText(objectName))
        return false;
    if (className.isEmpty())
        return fail(QStringLiteral("empty class name"));
    if (record)
        record->className = className;

    // Properties run until an empty name. The outermost record keeps them in file order; a child
    // only steps over their values.
    for (;;) {
        QByteArrayView name;
        if (!readShortText(name))
            return false;
        if (name.isEmpty())
            break;
        if (record) {
            Record::Property property;
            property.name = name;
            if (!readValue(&property.value, depth + 1))
                return false;
            record->properties.append(std::move(property));
        } else if (!readValue(nullptr, depth + 1)) {
            return false;
        }
    }
    // A zero byte closes the child list. Any other byte starts another child, read one level
    // deeper, so MaxNesting bounds the recursion.
    for (;;) {
        if (!need(1))
            return false;
        if (m_data[m_pos] == 0) {
            ++m_pos;
            return true;
        }
        if (!readObjectBody(nullptr, depth + 1))
            return false;
    }
}

bool RecordReader::readInteger(quint8 type, Record::Value *value)
{
    // Int8, Int16 and Int32 give 1, 2 and 4 bytes. Any other type reaching here gives 8; readValue
    // sends only Int64.
    const int size = type == quint8(RecordValueType::Int8) ? 1 : type == quint8(RecordValueType::Int16) ? 2
        : type == quint8(RecordValueType::Int32) ? 4 : 8;
    if (!need(size))
        return false;
    quint64 bits = 0;
    for (int i = 0; i < size; ++i)
        bits |= quint64(quint8(m_data[m_pos + i])) << (8 * i);
    m_pos += size;
    if (value) {
        // Sign-extend from the encoded width.
        const int shift = 64 - 8 * size;
        value->kind = Record::Value::Kind::Integer;
        value->integer = qint64(bits << shift) >> shift;
    }
    return true;
}

bool RecordReader::readValue(Record::Value *value, int depth)
{
    if (depth > MaxNesting)
        return fail(QStringLiteral("values nested too deeply"));
    // Saved so that an unknown type byte is reported at its own position rather than one byte past
    // it.
    const qsizetype typePos = m_pos;
    quint8 type = 0;
    if (!readByte(type))
        return false;
    using T = RecordValueType;
    switch (T(type)) {
    case T::Null:
    case T::Nil:
        return true;
    case T::False:
    case T::True:
        if (value) {
            value->kind = Record::Value::Kind::Boolean;
            value->boolean = T(type) == T::True;
        }
        return true;
    case T::Int8:
    case T::Int16:
    case T::Int32:
    case T::Int64:
        return readInteger(type, value);
    // Floating point, currency and date values are stepped over by their fixed sizes of 4, 8 or 10
    // bytes, without decoding.
    case T::Single:
        return need(4) && (m_pos += 4, true);
    case T::Currency:
    case T::Date:
    case T::Double:
        return need(8) && (m_pos += 8, true);
    case T::Extended:
        return need(10) && (m_pos += 10, true);
    case T::String:
    case T::Ident: {
        QByteArrayView text;
        if (!readShortText(text))
            return false;
        if (value && T(type) == T::String) {
            value->kind = Record::Value::Kind::String;
            value->string = QString::fromLatin1(text);
        }
        return true;
    }
    case T::LString:
    case T::Utf8String:
    case T::Binary: {
        quint32 length = 0;
        // The 32-bit length is checked against the remaining bytes before slicing. A claimed
        // length larger than the data fails instead of reading past the end.
        if (!readUInt32(length) || !need(qsizetype(length)))
            return false;
        const QByteArrayView bytes = m_data.sliced(m_pos, qsizetype(length));
        m_pos += qsizetype(length);
        if (value && T(type) != T::Binary) {
            value->kind = Record::Value::Kind::String;
            value->string = T(type) == T::LString ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
        }
        return true;
    }
    case T::WString: {
        quint32 units = 0;
        // The count is in UTF-16 units of two bytes each. The string is allocated only after need
        // confirms those bytes exist, so a false count cannot cause a large allocation.
        if (!readUInt32(units) || !need(2 * qsizetype(units)))
            return false;
        if (value) {
            QString text(qsizetype(units), Qt::Uninitialized);
            QChar *out = text.data();
            for (qsizetype i = 0; i < qsizetype(units); ++i)
                out[i] = QChar(char16_t(quint8(m_data[m_pos + 2 * i]) | (quint8(m_data[m_pos + 2 * i + 1]) << 8)));
            value->kind = Record::Value::Kind::String;
            value->string = std::move(text);
        }
        m_pos += 2 * qsizetype(units);
        return true;
    }
    case T::List:
        // List items are full typed values ending at a zero byte. Each successful item consumes at
        // least its type byte, so the loop always moves forward.
        for (;;) {
            if (!need(1))
                return false;
            if (m_data[m_pos] == 0) {
                ++m_pos;
                return true;
            }
            if (!readValue(nullptr, depth + 1))
                return false;
        }
    case T::Set:
        for (;;) {
            QByteArrayView element;
            if (!readShortText(element))
                return false;
            if (element.isEmpty())
                return true;
        }
    case T::Collection:
        for (;;) {
            if (!need(1))
                return false;
            const quint8 next = quint8(m_data[m_pos]);
            if (next == 0) {
                ++m_pos;
                return true;
            }
            // An item may start with an integer order value, which is skipped. The item must then
            // open with a List type byte, followed by name and value pairs ending at an empty
            // name.
            if (next == quint8(T::Int8) || next == quint8(T::Int16) || next == quint8(T::Int32)) {
                ++m_pos;
                if (!readInteger(next, nullptr))
                    return false;
            }
            quint8 listStart = 0;
            if (!readByte(listStart))
                return false;
            if (listStart != quint8(T::List))
                return fail(QStringLiteral("malformed collection item"));
            for (;;) {
                QByteArrayView name;
                if (!readShortText(name))
                    return false;
                if (name.isEmpty())
                    break;
                if (!readValue(nullptr, depth + 1))
                    return false;
            }
        }
    }
    m_pos = typePos;
    return fail(QStringLiteral("unknown value type %1").arg(type, 2, 16, QLatin1Char('0')));
}
