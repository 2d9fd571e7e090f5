#ifndef EDID_CLASSVIDEOTIMINGBLOCKTYPE1_H
#define EDID_CLASSVIDEOTIMINGBLOCKTYPE1_H

// DisplayID Type I detailed timing block (tag 0x03): 20-byte descriptors.
//
//   bytes 0-2    pixel clock in units of 10 kHz, minus 1
//   byte 3       bit 7 preferred; bits 6-5 3D stereo support; bit 4 interlaced;
//                bits 3-0 aspect code
//   bytes 4-5    H active - 1          bytes 12-13  V active - 1
//   bytes 6-7    H blank - 1           bytes 14-15  V blank - 1
//   bytes 8-9    H front porch - 1 (bits 14-0), bit 15 H sync positive
//   bytes 16-17  V front porch - 1 (bits 14-0), bit 15 V sync positive
//   bytes 10-11  H sync width - 1      bytes 18-19  V sync width - 1
// Two-byte values are little-endian. The records hold back porches where the
// descriptor holds blanks: back porch = blank - front porch - sync width.

#include <QList>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_Format.h"

class CLASS_VIDEO_TIMING_BLOCK_TYPE1 : public CLASS_ABSTRACT_DATA_BLOCK
{
public:
    static constexpr Byte TAG = 0x03;
    static constexpr Byte DEFAULT_REVISION = 1;
    static constexpr SDWord DESCRIPTOR_SIZE = 20;

    struct T_DESCRIPTOR
    {
        Byte bytes[DESCRIPTOR_SIZE] = {};
    };

    struct T_TIMING
    {
        // Hz, 10,000 to 167,772,160,000: 64 bits, so no clock wraps.
        QWord pixelClock = 0;
        Bool preferred = false;
        SDWord stereo3dSupport = 0; // 2-bit code, 0-3
        Bool interlaced = false;
        T_ASPECT_RATIO aspectRatio = ASPECT_5_4;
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
        // The descriptor's bits that no field holds, in place: byte 3 bits
        // 3-0 when they hold a reserved aspect code (9-15, read as not
        // defined). The encoder writes them back.
        T_DESCRIPTOR reserved;

        bool operator==(const T_TIMING& other) const;
        bool operator!=(const T_TIMING& other) const { return !(*this == other); }
    };

    CLASS_VIDEO_TIMING_BLOCK_TYPE1();
    // The whole block, header included. A block of another tag is invalid and
    // has no timings; payload bytes that do not fill a whole descriptor are
    // ignored.
    explicit CLASS_VIDEO_TIMING_BLOCK_TYPE1(const QByteArray& data);
    ~CLASS_VIDEO_TIMING_BLOCK_TYPE1() override;

    QList<T_TIMING> GetTimings() const;
    // Replaces the timings only; the descriptors and the raw bytes follow at
    // the next UpdateRawData.
    void SetTimings(const QList<T_TIMING>& newTimings);
    QList<T_DESCRIPTOR> GetDescriptors() const;
    void SetDescriptors(const QList<T_DESCRIPTOR>& newDescriptors);

    T_TIMING DecodeTimingDescriptor(const T_DESCRIPTOR& descriptor) const;
    // Values are cut to their fields; the clock is rounded to the nearest
    // 10 kHz step.
    T_DESCRIPTOR EncodeTimingDescriptor(const T_TIMING& timing) const;
    // Encodes the timings into the descriptors, the payload and the raw bytes;
    // the revision and the header flags stay.
    void UpdateRawData();
    // Fills the format from the first preferred timing; leaves it untouched
    // when no timing is preferred.
    void GetPreferredFormat(T_FORMAT_PARAMETERS& format) const;

    // DisplayID aspect code (0-15) to aspect ratio and back: codes 9-15 read
    // as not defined, a ratio without a code (21:9) is written as code 8.
    static T_ASPECT_RATIO AspectRatioOfCode(Byte code);
    static Byte CodeOfAspectRatio(T_ASPECT_RATIO ratio);

private:
    QList<T_DESCRIPTOR> descriptors;
    QList<T_TIMING> timings;
};

#endif // EDID_CLASSVIDEOTIMINGBLOCKTYPE1_H
