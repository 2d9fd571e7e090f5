#ifndef EDID_CLASSVIDEOTIMINGBLOCKTYPE6_H
#define EDID_CLASSVIDEOTIMINGBLOCKTYPE6_H

// DisplayID Type VI detailed timing block (tag 0x13): 14-byte descriptors, or
// 17 when byte 2 bit 6 announces the three extra bytes.
//
//   bytes 0-1  bits 15-0 of the pixel clock in kHz, minus 1
//   byte 2     bits 5-0 bits 21-16 of that clock; bit 6 extra bytes present;
//              bit 7 preferred
//   byte 3-4   H active - 1 (14 bits); byte 4 bit 7 H sync positive
//   byte 5-6   V active - 1 (14 bits); byte 6 bit 7 V sync positive
//   byte 7     bits 7-0 of H blank - 1
//   byte 8     bits 7-0 of H front porch - 1
//   byte 9     bits 3-0 bits 11-8 of H blank - 1; bits 7-4 bits 11-8 of
//              H front porch - 1
//   byte 10    H sync width - 1
//   byte 11    V blank - 1
//   byte 12    V front porch - 1
//   byte 13    bits 3-0 V sync width - 1; bits 6-5 3D stereo support;
//              bit 7 interlaced
//   byte 14    aspect multiplier
//   byte 15    bits 7-0 of vertical image base size - 1
//   byte 16    bits 3-0 bits 11-8 of that size - 1; bits 7-4 size multiplier - 1

#include <QList>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_Format.h"

class CLASS_VIDEO_TIMING_BLOCK_TYPE6 : public CLASS_ABSTRACT_DATA_BLOCK
{
public:
    static constexpr Byte TAG = 0x13;
    static constexpr Byte DEFAULT_REVISION = 0;
    static constexpr SDWord SHORT_DESCRIPTOR_SIZE = 14;
    static constexpr SDWord DESCRIPTOR_SIZE = 17;

    // 17 bytes; the last 3 belong to the payload only when byte 2 bit 6 is set.
    struct T_DESCRIPTOR
    {
        Byte bytes[DESCRIPTOR_SIZE] = {};
    };

    struct T_TIMING
    {
        DWord pixelClock = 0; // Hz, a multiple of 1 kHz
        Bool preferred = false;
        SDWord stereo3dSupport = 0; // 0-3
        Bool interlaced = false;
        // Aspect multiplier x 3 / 256 with the extra bytes, -1 without; read
        // only (the encoder writes the aspect multiplier).
        float aspectRatio = 0.0f;
        SDWord hActive = 0;
        SDWord hSyncWidth = 0;
        SDWord hFrontPorch = 0;
        SDWord hBackPorch = 0;
        SDWord vActive = 0;
        SDWord vSyncWidth = 0;
        SDWord vFrontPorch = 0;
        SDWord vBackPorch = 0;
        Bool vSyncPositive = false;
        Bool hSyncPositive = false;
        // The three extra values: -1 when decoded without the extra bytes.
        SDWord sizeMultiplier = 0;        // 1-16
        SDWord verticalImageBaseSize = 0; // mm, 1-4096
        SDWord aspectMultiplier = 0;      // 0-255
        Bool extraBytesPresent = false;

        // The descriptor's bits that no field holds, in place: the reserved
        // bit 6 of bytes 4 and 6 and bit 4 of byte 13. The encoder writes
        // them back.
        T_DESCRIPTOR reserved;

        bool operator==(const T_TIMING& other) const;
        bool operator!=(const T_TIMING& other) const { return !(*this == other); }
    };

    CLASS_VIDEO_TIMING_BLOCK_TYPE6();
    // The whole block, header included. A block of another tag, or of 16
    // bytes or fewer, is invalid and has no timings. Only descriptors that lie
    // whole within the payload are decoded.
    explicit CLASS_VIDEO_TIMING_BLOCK_TYPE6(const QByteArray& data);
    ~CLASS_VIDEO_TIMING_BLOCK_TYPE6() override;

    QList<T_TIMING> GetTimings() const;
    void SetTimings(const QList<T_TIMING>& newTimings);
    QList<T_DESCRIPTOR> GetDescriptors() const;
    void SetDescriptors(const QList<T_DESCRIPTOR>& newDescriptors);

    T_TIMING DecodeTimingDescriptor(const T_DESCRIPTOR& descriptor) const;
    // One descriptor per timing, in order; the clock is rounded to the
    // nearest kHz and every value cut to its field.
    QList<T_DESCRIPTOR> EncodeTimings() const;
    void UpdateRawData();
    void GetPreferredFormat(T_FORMAT_PARAMETERS& format) const;

private:
    T_DESCRIPTOR EncodeTiming(const T_TIMING& timing) const;

    QList<T_DESCRIPTOR> descriptors;
    QList<T_TIMING> timings;
};

#endif // EDID_CLASSVIDEOTIMINGBLOCKTYPE6_H
