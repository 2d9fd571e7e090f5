#ifndef EDID_CLASSDISPLAYDEVICE_H
#define EDID_CLASSDISPLAYDEVICE_H

// DisplayID Display Device Data block (tag 0x0C, 13 payload bytes).
//
//   payload 0    bits 7-4 device technology, bits 3-0 sub-technology
//   payload 1    bits 7-4 operating mode, bit 3 backlight may be switched,
//                bit 2 backlight can be controlled, bits 1-0 carried through
//   payload 2-5  horizontal and vertical pixel counts, little-endian
//   payload 6    aspect ratio x 100 - 100
//   payload 7    bits 7-6 orientation, 5-4 rotation, 3-2 zero pixel location,
//                1-0 scan direction
//   payload 8    sub-pixel layout
//   payload 9-10 horizontal and vertical pixel pitch, hundredths of a mm
//   payload 11   bits 3-0 colour bit depth, bits 7-4 carried through
//   payload 12   bit 7 white-to-black response time, bits 6-0 response time
//
// Codes are mapped to record values through fixed tables; several reserved
// codes share a value. The encoder keeps the loaded code whenever the record
// still holds the value that code decodes to, so reserved codes and
// fractional values survive an unedited write-back. A sub-technology value
// outside the technology's table is written as the table's first reserved
// code.

#include <QByteArray>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

struct T_DISPLAY_DEVICE_DATA
{
    // 0 CRT, 1 LCD, 2 plasma, 3 electroluminescent, 4 inorganic LED, 5 OLED,
    // 6 FED, 7 electrophoretic, 8 electrochromic, 9 electromechanical,
    // 10 electrowetting, 11 other type (codes 11-14), 12 code 15.
    SDWord technology = 0;
    // 0-2 CRT kinds, 3-12 LCD kinds, 13-14 plasma kinds, 15 a code not in the
    // table of the technology, 16 a technology without sub-technologies.
    SDWord subTechnology = 0;
    SDWord operatingMode = 0; // 0-14 (code 15 reads as 14)
    Bool backlightMayBeSwitched = false;
    Bool backlightCanBeControlled = false;
    Word horizontalPixelCount = 0;
    Word verticalPixelCount = 0;
    float aspectRatio = 0.0F;
    SDWord defaultOrientation = 0;
    SDWord rotationCapability = 0; // 0, 90 (clockwise), -90 (counterclockwise), 1 (either)
    SDWord zeroPixelLocation = 0;
    SDWord scanDirection = 0;
    SDWord subPixelLayout = 0;         // 0-12, 13 for any other code
    double horizontalPixelPitch = 0.0; // millimetres
    double verticalPixelPitch = 0.0;   // millimetres
    SDWord colorBitDepth = 0;
    Bool whiteToBlackResponseTime = false;
    SDWord responseTime = 0;
};

class CLASS_DISPLAY_DEVICE_BLOCK : public CLASS_ABSTRACT_DATA_BLOCK
{
public:
    enum
    {
        TAG = 0x0C,
        PAYLOAD_SIZE = 13
    };

    CLASS_DISPLAY_DEVICE_BLOCK();
    // Any tag is accepted. A payload whose length byte is not 13, or that the
    // data does not hold whole, is not copied: the record decodes from zeros.
    explicit CLASS_DISPLAY_DEVICE_BLOCK(const QByteArray& data);
    ~CLASS_DISPLAY_DEVICE_BLOCK() override;

    void DecodeDisplayDeviceData();
    // Writes over the stored bytes in place.
    void EncodeDisplayDeviceData();
    T_DISPLAY_DEVICE_DATA GetDisplayDeviceData() const;
    void SetDisplayDeviceData(const T_DISPLAY_DEVICE_DATA& data);
    // Clears the stored bits (mask) of a payload byte, so that the next
    // encoding writes the record's own code for the field they hold (0x00
    // decodes to the first value of each field, whose code is 0), not the
    // loaded one: for a field the user has changed.
    void ForgetLoadedBits(SDWord payloadIndex, Byte mask);
    QByteArray GetPayloadBytes() const;
    // Takes the first 13 bytes; missing bytes become 0.
    void SetPayloadBytes(const QByteArray& bytes);

    void UpdateRawData();

private:
    Byte storedBytes[PAYLOAD_SIZE];
    T_DISPLAY_DEVICE_DATA record;
};

#endif // EDID_CLASSDISPLAYDEVICE_H
