#ifndef EDID_CLASSVIDEOTIMINGBLOCKTYPE5_H
#define EDID_CLASSVIDEOTIMINGBLOCKTYPE5_H

// DisplayID Type V short timing block (tag 0x11): 7-byte descriptors that name
// a CVT reduced blanking timing.
//
//   byte 0     bits 1-0 timing formula; bit 4 fractional rate (x 1000/1001);
//              bits 6-5 3D stereo support; bit 7 preferred
//   byte 1     reserved, given back as read
//   bytes 2-3  H active - 1 (little-endian)
//   bytes 4-5  V active - 1 (little-endian)
//   byte 6     refresh rate - 1

#include <QList>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_Format.h"

class CLASS_VIDEO_TIMING_BLOCK_TYPE5 : public CLASS_ABSTRACT_DATA_BLOCK
{
public:
    static constexpr Byte TAG = 0x11;
    static constexpr Byte DEFAULT_REVISION = 0;
    static constexpr SDWord DESCRIPTOR_SIZE = 7;

    struct T_DESCRIPTOR
    {
        Byte bytes[DESCRIPTOR_SIZE] = {};
    };

    struct T_TIMING
    {
        SDWord timingFormula = 0;    // 0-2; a stored 3 reads as 2
        Bool fractionalRate = false; // the rate is multiplied by 1000/1001
        SDWord stereo3dSupport = 0;  // 0-3
        Bool preferred = false;
        SDWord hActive = 0;     // pixels, 1-65536
        SDWord vActive = 0;     // lines, 1-65536
        SDWord refreshRate = 0; // Hz, 1-256

        // The descriptor's bits that no field holds, in place: the reserved
        // byte 0 bits 3-2 and byte 1, and byte 0 bits 1-0 when they hold
        // formula 3 (read as 2). The encoder writes them back.
        T_DESCRIPTOR reserved;

        bool operator==(const T_TIMING& other) const;
        bool operator!=(const T_TIMING& other) const { return !(*this == other); }
    };

    CLASS_VIDEO_TIMING_BLOCK_TYPE5();
    // The whole block, header included. A block of another tag is invalid and
    // has no timings; payload bytes that do not fill a whole descriptor are
    // ignored.
    explicit CLASS_VIDEO_TIMING_BLOCK_TYPE5(const QByteArray& data);
    ~CLASS_VIDEO_TIMING_BLOCK_TYPE5() override;

    QList<T_TIMING> GetTimings() const;
    void SetTimings(const QList<T_TIMING>& newTimings);
    QList<T_DESCRIPTOR> GetDescriptors() const;
    void SetDescriptors(const QList<T_DESCRIPTOR>& newDescriptors);

    T_TIMING DecodeTimingDescriptor(const T_DESCRIPTOR& descriptor) const;
    T_DESCRIPTOR EncodeTimingDescriptor(const T_TIMING& timing) const;
    void UpdateRawData();
    // Fills the format with the CVT reduced blanking v3 timing of the first
    // preferred timing; leaves it untouched when no timing is preferred.
    void GetPreferredFormat(T_FORMAT_PARAMETERS& format) const;
    // The CVT request of one timing (the formula and the fractional rate are
    // not used).
    static T_CVT_PARAMETERS BuildCvtRequest(const T_TIMING& timing);

private:
    QList<T_DESCRIPTOR> descriptors;
    QList<T_TIMING> timings;
};

#endif // EDID_CLASSVIDEOTIMINGBLOCKTYPE5_H
