#ifndef EDID_CLASSDISPLAYINTERFACE_H
#define EDID_CLASSDISPLAYINTERFACE_H

// DisplayID Display Interface Data block (tag 0x0F, 10 payload bytes).
//
//   payload 0   bits 7-4 interface type; bits 3-0 the analog sub-type for
//               interface type 0, the number of links for the others
//   payload 1   interface version, bits 7-4 major, bits 3-0 minor
//   payload 2-4 RGB, YCbCr 4:4:4 and YCbCr 4:2:2 colour depth bits
//   payload 5   bits 2-0 content protection, bits 7-3 carried through
//   payload 6   content protection version, bits 7-4 major, bits 3-0 minor
//   payload 7   bits 7-6 spread spectrum type, bits 5-4 reserved, given back as read,
//               bits 3-0 spread percentage in tenths of a percent
//   payload 8-9 interface attributes

#include <QBitArray>
#include <QByteArray>
#include <QVersionNumber>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

struct T_DISPLAY_INTERFACE_DATA
{
    Bool hasHdmi = false; // interface type 7 or 8; not stored in the block
    SDWord interfaceType = 0;
    QVersionNumber interfaceVersion;
    SDWord analogSubType = 0; // type 0 only: 0-2, 3 for any other code
    SDWord numberOfLinks = 0;
    QBitArray rgbDepths = QBitArray(6);
    QBitArray ycbcr444Depths = QBitArray(6);
    QBitArray ycbcr422Depths = QBitArray(5);
    SDWord contentProtection = 0;
    QVersionNumber contentProtectionVersion;
    SDWord spreadSpectrumType = 0;
    float spreadPercentage = 0.0F;
    QBitArray firstAttributes = QBitArray(5);
    QBitArray secondAttributes = QBitArray(3);
};

class CLASS_DISPLAY_INTERFACE : public CLASS_ABSTRACT_DATA_BLOCK
{
public:
    enum
    {
        TAG = 0x0F,
        PAYLOAD_SIZE = 10,
        ANALOG_SUB_TYPE_OTHER = 3
    };

    CLASS_DISPLAY_INTERFACE();
    // Any tag is accepted. A payload whose length byte is not 10, or that the
    // data does not hold whole, is not copied: the record decodes from zeros.
    explicit CLASS_DISPLAY_INTERFACE(const QByteArray& data);
    ~CLASS_DISPLAY_INTERFACE() override;

    T_DISPLAY_INTERFACE_DATA DecodeDisplayInterfaceData() const;
    // The ten payload bytes of the record. Bits that are not part of the
    // record (byte 5 bits 7-3) and an analog sub-type code above 2 that the
    // record still reads as 3 come from the stored bytes.
    QByteArray EncodeDisplayInterfaceData() const;
    T_DISPLAY_INTERFACE_DATA GetDisplayInterfaceData() const;
    void SetDisplayInterfaceData(const T_DISPLAY_INTERFACE_DATA& data);
    QByteArray GetPayloadBytes() const;
    // Takes the first 10 bytes; missing bytes become 0.
    void SetPayloadBytes(const QByteArray& bytes);

    void UpdateRawData();

private:
    Byte storedBytes[PAYLOAD_SIZE];
    T_DISPLAY_INTERFACE_DATA record;
};

#endif // EDID_CLASSDISPLAYINTERFACE_H
