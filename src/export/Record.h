#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

// Type bytes of the record stream's typed values. The writer only produces
// Int8..Int32, String, LString, Utf8String, WString, False and True; the reader
// also knows how to step over the others when a record it does not need
// carries them.
enum class RecordValueType : quint8 {
    Null = 0x00,
    List = 0x01,
    Int8 = 0x02,
    Int16 = 0x03,
    Int32 = 0x04,
    Extended = 0x05,
    String = 0x06,
    Ident = 0x07,
    False = 0x08,
    True = 0x09,
    Binary = 0x0A,
    Set = 0x0B,
    LString = 0x0C,
    Nil = 0x0D,
    Collection = 0x0E,
    Single = 0x0F,
    Currency = 0x10,
    Date = 0x11,
    WString = 0x12,
    Int64 = 0x13,
    Utf8String = 0x14,
    Double = 0x15,
};

// One record of a record stream, as the reader hands it out: the class name and
// the typed properties in file order. Names are views into the bytes being read,
// so a Record is only valid while those bytes live; values are decoded copies.
struct Record final
{
    struct Value
    {
        enum class Kind { Integer, String, Boolean, Other };
        Kind kind = Kind::Other;
        qint64 integer = 0;
        bool boolean = false;
        QString string;
    };

    struct Property
    {
        QByteArrayView name;
        Value value;
    };

    QByteArrayView className;
    QList<Property> properties;

    // The first property of that name, or nullptr.
    const Value *find(QByteArrayView name) const
    {
        for (const Property &p : properties)
            if (p.name == name)
                return &p.value;
        return nullptr;
    }
};
