/*
 * Holds a block whose whole payload is text. The payload member keeps the bytes, text keeps their
 * UTF-8 reading, and UpdateTextFromData and UpdateDataFromText copy one into the other. SetText
 * and SetData change one side only. UpdateRawData moves the text into the payload first, so data
 * set without a following UpdateTextFromData is replaced by the old text's bytes whenever that
 * text differs from the new data's reading.
 */
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassSerialNumberAndGeneralPurposeAscii.h"

CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII::CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII(
    Bool serialNumber)
    : CLASS_ABSTRACT_DATA_BLOCK(), isSerialNumber(serialNumber)
{
    SetTag(isSerialNumber ? TAG_SERIAL_NUMBER : TAG_ASCII_STRING);
    SetRevision(0);
}

CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII::CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII(
    const QByteArray& data)
    : CLASS_ABSTRACT_DATA_BLOCK(data), isSerialNumber(false)
{
    // The kind follows the tag, so any tag other than 0x0A makes an ASCII string block, an invalid
    // block included.
    isSerialNumber = (GetTag() == TAG_SERIAL_NUMBER);
    if (GetTag() == TAG_SERIAL_NUMBER || GetTag() == TAG_ASCII_STRING)
    {
        // mid() stops at the end of the data when it is shorter than the
        // length byte says.
        payload = data.mid(HEADER_SIZE, GetPayloadLength());
        UpdateTextFromData();
    }
    else
    {
        valid = false;
    }
}

CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII::~CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII() = default;

QString CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII::GetText() const
{
    return text;
}

void CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII::SetText(const QString& newText)
{
    text = newText;
}

QByteArray CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII::GetData() const
{
    return payload;
}

void CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII::SetData(const QByteArray& data)
{
    payload = data;
}

void CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII::UpdateTextFromData()
{
    text = QString::fromUtf8(payload);
}

void CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII::UpdateDataFromText()
{
    if (text != QString::fromUtf8(payload))
    {
        payload = text.toUtf8();
    }
}

void CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII::UpdateRawData()
{
    UpdateDataFromText();
    // The length byte always comes from the payload actually written.
    SetPayloadLength(payload.size());
    SetTag(isSerialNumber ? TAG_SERIAL_NUMBER : TAG_ASCII_STRING);
    BuildRawData(payload);
}
