#ifndef EDID_CLASSVIDEOTIMINGRANGE_H
#define EDID_CLASSVIDEOTIMINGRANGE_H

// DisplayID Video Timing Range Limits block (tag 0x09, 15 payload bytes).
//
//   payload 0-2    minimum pixel clock, 10 kHz units, little-endian
//   payload 3-5    maximum pixel clock, 10 kHz units, little-endian
//   payload 6, 7   minimum, maximum horizontal frequency, kHz
//   payload 8-9    minimum horizontal blanking, pixels
//   payload 10, 11 minimum, maximum vertical rate, Hz
//   payload 12-13  minimum vertical blanking, lines
//   payload 14     bit 7 interlaced, bit 6 CVT standard blanking, bit 5 CVT
//                  reduced blanking, bit 4 discrete frequency, bits 3-0
//                  carried through

#include <QByteArray>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

struct T_VIDEO_TIMING_RANGE_DATA
{
    double minimumPixelClock = 0.0;        // MHz
    double maximumPixelClock = 0.0;        // MHz
    SDWord minimumHorizontalFrequency = 0; // kHz
    SDWord maximumHorizontalFrequency = 0; // kHz
    SDWord minimumHorizontalBlanking = 0;  // pixels
    SDWord minimumVerticalRate = 0;        // Hz
    SDWord maximumVerticalRate = 0;        // Hz
    SDWord minimumVerticalBlanking = 0;    // lines
    Bool discreteFrequency = false;
    Bool cvtReducedBlanking = false;
    Bool cvtStandardBlanking = false;
    Bool interlaced = false;
};

class CLASS_VIDEO_TIMING_RANGE : public CLASS_ABSTRACT_DATA_BLOCK
{
public:
    enum
    {
        TAG = 0x09,
        PAYLOAD_SIZE = 15
    };

    CLASS_VIDEO_TIMING_RANGE();
    // Any tag is accepted. A payload whose length byte is not 15, or that the
    // data does not hold whole, is not copied: the record decodes from zeros.
    explicit CLASS_VIDEO_TIMING_RANGE(const QByteArray& data);
    ~CLASS_VIDEO_TIMING_RANGE() override;

    void DecodeVideoTimingRangeData();
    // Pixel clocks are written to the nearest 10 kHz.
    void EncodeVideoTimingRangeData();
    T_VIDEO_TIMING_RANGE_DATA GetVideoTimingRangeData() const;
    void SetVideoTimingRangeData(const T_VIDEO_TIMING_RANGE_DATA& data);
    QByteArray GetPayloadBytes() const;
    // Takes the first 15 bytes; missing bytes become 0.
    void SetPayloadBytes(const QByteArray& bytes);

    void UpdateRawData();

private:
    Byte storedBytes[PAYLOAD_SIZE];
    T_VIDEO_TIMING_RANGE_DATA record;
};

#endif // EDID_CLASSVIDEOTIMINGRANGE_H
