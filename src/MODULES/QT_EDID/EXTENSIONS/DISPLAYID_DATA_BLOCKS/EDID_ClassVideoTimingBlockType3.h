#ifndef EDID_CLASSVIDEOTIMINGBLOCKTYPE3_H
#define EDID_CLASSVIDEOTIMINGBLOCKTYPE3_H

// DisplayID Type III short timing block (tag 0x05): 3-byte descriptors that
// name a CVT timing.
//
//   byte 0  bit 7 preferred; bits 6-4 timing formula (001 reduced blanking,
//           000 standard; any non-zero value reads as reduced blanking);
//           bits 3-0 aspect code
//   byte 1  H active / 8 - 1
//   byte 2  bit 7 interlaced; bits 6-0 refresh rate - 1

#include <QList>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_Format.h"

class CLASS_VIDEO_TIMING_BLOCK_TYPE3 : public CLASS_ABSTRACT_DATA_BLOCK
{
public:
    static constexpr Byte TAG = 0x05;
    static constexpr Byte DEFAULT_REVISION = 1;
    static constexpr SDWord DESCRIPTOR_SIZE = 3;

    struct T_DESCRIPTOR
    {
        Byte bytes[DESCRIPTOR_SIZE] = {};
    };

    struct T_TIMING
    {
        Bool preferred = false;
        Bool reducedBlanking = false; // CVT reduced blanking instead of standard blanking
        T_ASPECT_RATIO aspectRatio = ASPECT_5_4;
        SDWord hActive = 0; // pixels, 8-2048 in steps of 8
        Bool interlaced = false;
        SDWord refreshRate = 0; // Hz, 1-128

        // The descriptor's bits that no field holds, in place: byte 0 bits
        // 6-4 when they hold a reserved formula (2-7, read as reduced
        // blanking) and bits 3-0 when they hold a reserved aspect code (9-15,
        // read as not defined). The encoder writes them back.
        T_DESCRIPTOR reserved;

        bool operator==(const T_TIMING& other) const;
        bool operator!=(const T_TIMING& other) const { return !(*this == other); }
    };

    CLASS_VIDEO_TIMING_BLOCK_TYPE3();
    // The whole block, header included. A block of another tag is invalid and
    // has no timings; payload bytes that do not fill a whole descriptor are
    // ignored.
    explicit CLASS_VIDEO_TIMING_BLOCK_TYPE3(const QByteArray& data);
    ~CLASS_VIDEO_TIMING_BLOCK_TYPE3() override;

    QList<T_TIMING> GetTimings() const;
    void SetTimings(const QList<T_TIMING>& newTimings);
    QList<T_DESCRIPTOR> GetDescriptors() const;
    void SetDescriptors(const QList<T_DESCRIPTOR>& newDescriptors);

    T_TIMING DecodeTimingDescriptor(const T_DESCRIPTOR& descriptor) const;
    // H active is rounded to the nearest multiple of 8; values are cut to
    // their fields.
    T_DESCRIPTOR EncodeTimingDescriptor(const T_TIMING& timing) const;
    void UpdateRawData();
    // Fills the format with the CVT timing of the first preferred timing;
    // leaves it untouched when no timing is preferred.
    void GetPreferredFormat(T_FORMAT_PARAMETERS& format) const;
    // The CVT request of one timing. The height is the width scaled by the
    // aspect ratio (1920 at 4:3 asks for 1440); a ratio without width and
    // height terms (not defined, 1:1) asks for height 0, which computes
    // nothing.
    static T_CVT_PARAMETERS BuildCvtRequest(const T_TIMING& timing);

    // DisplayID aspect code (0-15) to aspect ratio and back: codes 9-15 read
    // as not defined, a ratio without a code (21:9) is written as code 8.
    static T_ASPECT_RATIO AspectRatioOfCode(Byte code);
    static Byte CodeOfAspectRatio(T_ASPECT_RATIO ratio);

private:
    QList<T_DESCRIPTOR> descriptors;
    QList<T_TIMING> timings;
};

#endif // EDID_CLASSVIDEOTIMINGBLOCKTYPE3_H
