#ifndef EDID_CLASSDISPLAYPARAMETERS_H
#define EDID_CLASSDISPLAYPARAMETERS_H

// DisplayID Display Parameters block (tag 0x01, 12 payload bytes).
//
//   payload 0-1   horizontal image size, tenths of a millimetre
//   payload 2-3   vertical image size, tenths of a millimetre
//   payload 4-5   horizontal pixel count
//   payload 6-7   vertical pixel count
//   payload 8     feature flags, bit 0 de-interlacing ... bit 7 audio on video
//   payload 9     gamma x 100 - 100
//   payload 10    aspect ratio x 100 - 100
//   payload 11    bits 7-4 overall colour depth - 1, bits 3-0 device depth - 1
//
// Fractional values are written to the nearest step, so an unedited block
// writes back the bytes it was loaded from.

#include <QByteArray>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

struct T_DISPLAY_PARAMETERS_DATA
{
    float horizontalImageSize = 0.0F; // millimetres
    float verticalImageSize = 0.0F;   // millimetres
    SDWord horizontalPixelCount = 0;
    SDWord verticalPixelCount = 0;
    Bool deInterlacing = false;
    Bool aiSupport = false;
    Bool fixedPixelFormat = false;
    Bool fixedTiming = false;
    Bool displayPowerManagement = false;
    Bool audioInputOverride = false;
    Bool separateAudioInputs = false;
    Bool audioSupportOnVideoInterface = false;
    SDWord overallColorDepth = 0; // 1-16
    SDWord deviceColorDepth = 0;  // 1-16
    double gamma = 0.0;
    double aspectRatio = 0.0;
};

class CLASS_DISPLAY_PARAMETERS_BLOCK : public CLASS_ABSTRACT_DATA_BLOCK
{
public:
    enum
    {
        TAG = 0x01,
        PAYLOAD_SIZE = 12
    };

    CLASS_DISPLAY_PARAMETERS_BLOCK();
    // Any tag is accepted. A payload whose length byte is not 12, or that the
    // data does not hold whole, is not copied: the record decodes from zeros.
    explicit CLASS_DISPLAY_PARAMETERS_BLOCK(const QByteArray& data);
    ~CLASS_DISPLAY_PARAMETERS_BLOCK() override;

    void DecodeDisplayParametersData();
    void EncodeDisplayParametersData();
    T_DISPLAY_PARAMETERS_DATA GetDisplayParametersData() const;
    void SetDisplayParametersData(const T_DISPLAY_PARAMETERS_DATA& data);
    QByteArray GetPayloadBytes() const;
    // Takes the first 12 bytes; missing bytes become 0.
    void SetPayloadBytes(const QByteArray& bytes);

    void UpdateRawData();

private:
    Byte storedBytes[PAYLOAD_SIZE];
    T_DISPLAY_PARAMETERS_DATA record;
};

#endif // EDID_CLASSDISPLAYPARAMETERS_H
