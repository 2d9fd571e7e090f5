/*
 * Keeps the first twelve payload bytes of the product identification block in storedBytes and
 * mirrors them in typed fields. The constructor copies whole fields, and
 * DecodeProductIdentification fills the typed fields and the trailing product ID string from them.
 * Each setter writes its typed field and its stored bytes together. UpdateRawData then sends the
 * twelve stored bytes to the base class, followed by the string bytes when byte 11 is not 0.
 */
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassProductIdentification.h"

#include <cstring>

namespace
{
const SDWord YEAR_BASE = 2000;
}

CLASS_PRODUCT_IDENTIFICATION_BLOCK::CLASS_PRODUCT_IDENTIFICATION_BLOCK()
    : CLASS_ABSTRACT_DATA_BLOCK(), productCode(0), serialNumber(0), yearOfManufacture(0), weekOfManufacture(0)
{
    std::memset(storedBytes, 0, sizeof(storedBytes));
    SetTag(TAG);
    SetRevision(0);
}

CLASS_PRODUCT_IDENTIFICATION_BLOCK::CLASS_PRODUCT_IDENTIFICATION_BLOCK(const QByteArray& data)
    : CLASS_ABSTRACT_DATA_BLOCK(data), productCode(0), serialNumber(0), yearOfManufacture(0),
      weekOfManufacture(0)
{
    std::memset(storedBytes, 0, sizeof(storedBytes));
    // A field is taken only when the payload holds all its bytes; the others
    // keep their zero default.
    static const SDWord FIELD_ENDS[] = {3, 5, 9, 10, 11, 12};
    // Counts the bytes that really follow the header, capped at the length byte. Example: a length
    // byte of 10, with more data held, takes the fields ending at 3, 5, 9 and 10, then stops at
    // the year field. That field stays 0 and reads as 2000.
    const SDWord available = qMin<SDWord>(GetPayloadLength(), qMax<SDWord>(0, rawData.size() - HEADER_SIZE));
    SDWord fieldStart = 0;
    for (SDWord fieldEnd : FIELD_ENDS)
    {
        if (fieldEnd > available)
        {
            break;
        }
        for (SDWord i = fieldStart; i < fieldEnd; ++i)
        {
            storedBytes[i] = PayloadByte(i);
        }
        fieldStart = fieldEnd;
    }
    DecodeProductIdentification();
}

CLASS_PRODUCT_IDENTIFICATION_BLOCK::~CLASS_PRODUCT_IDENTIFICATION_BLOCK() = default;

void CLASS_PRODUCT_IDENTIFICATION_BLOCK::DecodeProductIdentification()
{
    // All three ID bytes are decoded: a zero byte stays a U+0000 character.
    manufacturerId = QString::fromUtf8(reinterpret_cast<const char*>(storedBytes), 3);
    productCode = static_cast<Word>(storedBytes[3] | (storedBytes[4] << 8));
    serialNumber = static_cast<DWord>(storedBytes[5]) | (static_cast<DWord>(storedBytes[6]) << 8) |
                   (static_cast<DWord>(storedBytes[7]) << 16) | (static_cast<DWord>(storedBytes[8]) << 24);
    // With a length byte of 0, the string members keep whatever they held before.
    const SDWord stringLength = storedBytes[11];
    if (stringLength != 0)
    {
        // Only the string bytes the payload really holds are taken.
        const SDWord available =
            qMax<SDWord>(0, qMin<SDWord>(GetPayloadLength(), rawData.size() - HEADER_SIZE) - STORED_SIZE);
        // Example: a length byte of 8 in a 16-byte payload takes only the 4 bytes that follow the
        // stored twelve.
        productIdStringBytes = PayloadBytes(STORED_SIZE, qMin(stringLength, available));
        productIdString = QString::fromUtf8(productIdStringBytes);
    }
    // A year byte of 23 gives 2023; the byte's range spans 2000 to 2255.
    yearOfManufacture = storedBytes[10] + YEAR_BASE;
    weekOfManufacture = storedBytes[9];
}

QString CLASS_PRODUCT_IDENTIFICATION_BLOCK::GetManufacturerId() const
{
    return manufacturerId;
}

Word CLASS_PRODUCT_IDENTIFICATION_BLOCK::GetProductCode() const
{
    return productCode;
}

DWord CLASS_PRODUCT_IDENTIFICATION_BLOCK::GetSerialNumber() const
{
    return serialNumber;
}

SDWord CLASS_PRODUCT_IDENTIFICATION_BLOCK::GetYearOfManufacture() const
{
    return yearOfManufacture;
}

SDWord CLASS_PRODUCT_IDENTIFICATION_BLOCK::GetWeekOfManufacture() const
{
    return weekOfManufacture;
}

QString CLASS_PRODUCT_IDENTIFICATION_BLOCK::GetProductIdString() const
{
    return productIdString;
}

QByteArray CLASS_PRODUCT_IDENTIFICATION_BLOCK::GetPayloadBytes() const
{
    return QByteArray(reinterpret_cast<const char*>(storedBytes), STORED_SIZE);
}

void CLASS_PRODUCT_IDENTIFICATION_BLOCK::SetManufacturerId(const QString& id)
{
    // The whole text is kept as the ID. For an input of "ABCD", GetManufacturerId returns "ABCD",
    // while only the bytes A, B and C are stored and written.
    manufacturerId = id;
    const QByteArray bytes = id.toUtf8();
    for (SDWord i = 0; i < 3; ++i)
    {
        storedBytes[i] = (i < bytes.size()) ? static_cast<Byte>(bytes.at(i)) : Byte(0);
    }
}

void CLASS_PRODUCT_IDENTIFICATION_BLOCK::SetProductCode(Word code)
{
    productCode = code;
    storedBytes[3] = static_cast<Byte>(code & 0xFF);
    storedBytes[4] = static_cast<Byte>(code >> 8);
}

void CLASS_PRODUCT_IDENTIFICATION_BLOCK::SetSerialNumber(DWord serial)
{
    serialNumber = serial;
    for (SDWord i = 0; i < 4; ++i)
    {
        storedBytes[5 + i] = static_cast<Byte>((serial >> (8 * i)) & 0xFF);
    }
}

void CLASS_PRODUCT_IDENTIFICATION_BLOCK::SetYearOfManufacture(SDWord year)
{
    yearOfManufacture = year;
    // Example: 2023 stores 23, and 1999 wraps to 255, which decodes as 2255.
    storedBytes[10] = static_cast<Byte>((static_cast<DWord>(year) - static_cast<DWord>(YEAR_BASE)) & 0xFF);
}

void CLASS_PRODUCT_IDENTIFICATION_BLOCK::SetWeekOfManufacture(SDWord week)
{
    weekOfManufacture = week;
    storedBytes[9] = static_cast<Byte>(static_cast<DWord>(week) & 0xFF);
}

void CLASS_PRODUCT_IDENTIFICATION_BLOCK::SetProductIdString(const QString& text)
{
    productIdString = text;
    productIdStringBytes = text.toUtf8();
    // Byte 11 also tells UpdateRawData whether to append the string bytes, so an empty string
    // drops them.
    storedBytes[11] = static_cast<Byte>(static_cast<DWord>(productIdStringBytes.size()) & 0xFF);
}

void CLASS_PRODUCT_IDENTIFICATION_BLOCK::UpdateRawData()
{
    // GetPayloadBytes leaves the string out; only this payload adds it.
    QByteArray payload(reinterpret_cast<const char*>(storedBytes), STORED_SIZE);
    if (storedBytes[11] != 0)
    {
        payload.append(productIdStringBytes);
    }
    SetPayloadLength(payload.size());
    SetTag(TAG);
    BuildRawData(payload);
}
