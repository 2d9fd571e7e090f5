/*
 * Holds the vendor-specific payload both as bytes and as hexadecimal text, and the text wins.
 * UpdateRawData rebuilds the bytes from the text, so bytes given to SetData reach the raw block
 * only after UpdateTextFromData has copied them into the text.
 */
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVendorSpecificData.h"

CLASS_VENDOR_SPECIFIC_DATA::CLASS_VENDOR_SPECIFIC_DATA() : CLASS_ABSTRACT_DATA_BLOCK()
{
    SetTag(TAG);
    SetRevision(1);
    SetHeaderFlags(16);
}

CLASS_VENDOR_SPECIFIC_DATA::CLASS_VENDOR_SPECIFIC_DATA(const QByteArray& data)
    : CLASS_ABSTRACT_DATA_BLOCK(data)
{
    if (GetTag() == TAG)
    {
        // Only the length the header gives is kept as payload.
        payload = data.mid(HEADER_SIZE, GetPayloadLength());
        UpdateTextFromData();
    }
    else
    {
        valid = false;
    }
}

CLASS_VENDOR_SPECIFIC_DATA::~CLASS_VENDOR_SPECIFIC_DATA() = default;

QByteArray CLASS_VENDOR_SPECIFIC_DATA::GetData() const
{
    return payload;
}

void CLASS_VENDOR_SPECIFIC_DATA::SetData(const QByteArray& data)
{
    payload = data;
}

QString CLASS_VENDOR_SPECIFIC_DATA::GetDataText() const
{
    return text;
}

void CLASS_VENDOR_SPECIFIC_DATA::SetDataText(const QString& newText)
{
    text = newText;
}

void CLASS_VENDOR_SPECIFIC_DATA::UpdateTextFromData()
{
    text = QString::fromLatin1(payload.toHex());
}

void CLASS_VENDOR_SPECIFIC_DATA::UpdateDataFromText()
{
    payload = QByteArray::fromHex(text.toUtf8());
}

void CLASS_VENDOR_SPECIFIC_DATA::UpdateRawData()
{
    // Text such as "a1b2" becomes the two bytes 0xA1 0xB2 before the payload length is set.
    UpdateDataFromText();
    SetPayloadLength(payload.size());
    SetTag(TAG);
    BuildRawData(payload);
}
