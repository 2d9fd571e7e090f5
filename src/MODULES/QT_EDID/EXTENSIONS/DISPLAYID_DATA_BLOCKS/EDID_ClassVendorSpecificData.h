#ifndef EDID_CLASSVENDORSPECIFICDATA_H
#define EDID_CLASSVENDORSPECIFICDATA_H

// DisplayID Vendor-specific block (tag 0x7F): a 3-byte vendor ID followed by
// vendor data. The payload is kept as bytes and as hexadecimal text; the
// editor edits the text and UpdateRawData turns it back into the payload.

#include <QByteArray>
#include <QString>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_VENDOR_SPECIFIC_DATA : public CLASS_ABSTRACT_DATA_BLOCK
{
public:
    enum
    {
        TAG = 0x7F
    };

    // Revision 1, header flags 16 (header byte 1 = 0x81).
    CLASS_VENDOR_SPECIFIC_DATA();
    // Bytes of another tag than 0x7F leave the block invalid with an empty
    // payload and text.
    explicit CLASS_VENDOR_SPECIFIC_DATA(const QByteArray& data);
    ~CLASS_VENDOR_SPECIFIC_DATA() override;

    QByteArray GetData() const;
    void SetData(const QByteArray& data);
    QString GetDataText() const;
    void SetDataText(const QString& text);

    // Two lower-case hexadecimal digits per byte, no separators.
    void UpdateTextFromData();
    // QByteArray::fromHex of the text: non-digits are skipped and digits pair
    // from the end of the text.
    void UpdateDataFromText();
    void UpdateRawData();

private:
    QByteArray payload;
    QString text;
};

#endif // EDID_CLASSVENDORSPECIFICDATA_H
