#ifndef EDID_CLASSPRODUCTIDENTIFICATION_H
#define EDID_CLASSPRODUCTIDENTIFICATION_H

// DisplayID Product Identification block (tag 0x00).
//
//   payload 0-2   manufacturer ID, three bytes of UTF-8 text
//   payload 3-4   product code, little-endian
//   payload 5-8   serial number, little-endian
//   payload 9     week of manufacture
//   payload 10    year of manufacture - 2000
//   payload 11    product ID string length N
//   payload 12..  N bytes of product ID string, UTF-8
//
// The first 12 payload bytes are kept as stored bytes that the setters update
// together with the typed fields, so an unedited block writes back the bytes it
// was loaded from.

#include <QByteArray>
#include <QString>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_PRODUCT_IDENTIFICATION_BLOCK : public CLASS_ABSTRACT_DATA_BLOCK
{
public:
    enum
    {
        TAG = 0x00,
        STORED_SIZE = 12
    };

    CLASS_PRODUCT_IDENTIFICATION_BLOCK();
    // Any tag is accepted. Payload bytes the block does not hold read as 0;
    // the string takes at most the bytes the payload holds after byte 11.
    explicit CLASS_PRODUCT_IDENTIFICATION_BLOCK(const QByteArray& data);
    ~CLASS_PRODUCT_IDENTIFICATION_BLOCK() override;

    void DecodeProductIdentification();

    QString GetManufacturerId() const;
    Word GetProductCode() const;
    DWord GetSerialNumber() const;
    SDWord GetYearOfManufacture() const;
    SDWord GetWeekOfManufacture() const;
    QString GetProductIdString() const;
    QByteArray GetPayloadBytes() const;

    // The first three UTF-8 bytes of the ID; a shorter ID is padded with zero
    // bytes.
    void SetManufacturerId(const QString& id);
    void SetProductCode(Word code);
    void SetSerialNumber(DWord serial);
    // Stored as year - 2000 modulo 256.
    void SetYearOfManufacture(SDWord year);
    void SetWeekOfManufacture(SDWord week);
    void SetProductIdString(const QString& text);

    void UpdateRawData();

private:
    Byte storedBytes[STORED_SIZE];
    QString manufacturerId;
    Word productCode;
    DWord serialNumber;
    SDWord yearOfManufacture;
    SDWord weekOfManufacture;
    QString productIdString;
    QByteArray productIdStringBytes;
};

#endif // EDID_CLASSPRODUCTIDENTIFICATION_H
