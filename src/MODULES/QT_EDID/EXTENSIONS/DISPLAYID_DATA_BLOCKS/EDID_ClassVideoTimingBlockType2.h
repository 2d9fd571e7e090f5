#ifndef EDID_CLASSVIDEOTIMINGBLOCKTYPE2_H
#define EDID_CLASSVIDEOTIMINGBLOCKTYPE2_H

// DisplayID Type II detailed timing block (tag 0x04): 11-byte descriptors with
// horizontal values in units of 8 pixels.
//
//   bytes 0-2  pixel clock in units of 10 kHz, minus 1 (little-endian)
//   byte 3     bit 7 preferred; bits 6-5 3D stereo support; bit 4 interlaced;
//              bit 3 H sync positive; bit 2 V sync positive
//   byte 4     bits 7-0 of H active / 8 - 1
//   byte 5     bit 0 bit 8 of H active / 8 - 1; bits 7-1 H blank / 8 - 1
//   byte 6     bits 3-0 H sync width / 8 - 1; bits 7-4 H front porch / 8 - 1
//   byte 7     bits 7-0 of V active - 1
//   byte 8     bits 3-0 bits 11-8 of V active - 1
//   byte 9     V blank - 1
//   byte 10    bits 3-0 V sync width - 1; bits 7-4 V front porch - 1

#include <QList>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_Format.h"

class CLASS_VIDEO_TIMING_BLOCK_TYPE2 : public CLASS_ABSTRACT_DATA_BLOCK
{
public:
    static constexpr Byte TAG = 0x04;
    static constexpr Byte DEFAULT_REVISION = 0;
    static constexpr SDWord DESCRIPTOR_SIZE = 11;

    struct T_DESCRIPTOR
    {
        Byte bytes[DESCRIPTOR_SIZE] = {};
    };

    struct T_TIMING
    {
        double pixelClock = 0.0; // Hz
        Bool preferred = false;
        SDWord stereo3dSupport = 0; // 0-3
        Bool interlaced = false;
        SDWord hActive = 0; // pixels, multiples of 8 after decoding
        SDWord hSyncWidth = 0;
        SDWord hFrontPorch = 0;
        SDWord hBackPorch = 0;
        SDWord vActive = 0; // lines
        SDWord vSyncWidth = 0;
        SDWord vFrontPorch = 0;
        SDWord vBackPorch = 0;
        Bool vSyncPositive = false;
        Bool hSyncPositive = false;

        // The descriptor's bits that no field holds, in place: the reserved
        // byte 3 bits 1-0 and byte 8 bits 7-4. The encoder writes them back.
        T_DESCRIPTOR reserved;

        bool operator==(const T_TIMING& other) const;
        bool operator!=(const T_TIMING& other) const { return !(*this == other); }
    };

    CLASS_VIDEO_TIMING_BLOCK_TYPE2();
    // The whole block, header included. A block of another tag is invalid and
    // has no timings; payload bytes that do not fill a whole descriptor are
    // ignored.
    explicit CLASS_VIDEO_TIMING_BLOCK_TYPE2(const QByteArray& data);
    ~CLASS_VIDEO_TIMING_BLOCK_TYPE2() override;

    QList<T_TIMING> GetTimings() const;
    void SetTimings(const QList<T_TIMING>& newTimings);
    QList<T_DESCRIPTOR> GetDescriptors() const;
    void SetDescriptors(const QList<T_DESCRIPTOR>& newDescriptors);

    T_TIMING DecodeTimingDescriptor(const T_DESCRIPTOR& descriptor) const;
    // The clock and the horizontal values are rounded to their nearest step
    // (10 kHz, 8 pixels); every value is cut to its field.
    T_DESCRIPTOR EncodeTimingDescriptor(const T_TIMING& timing) const;
    void UpdateRawData();
    void GetPreferredFormat(T_FORMAT_PARAMETERS& format) const;

private:
    QList<T_DESCRIPTOR> descriptors;
    QList<T_TIMING> timings;
};

#endif // EDID_CLASSVIDEOTIMINGBLOCKTYPE2_H
