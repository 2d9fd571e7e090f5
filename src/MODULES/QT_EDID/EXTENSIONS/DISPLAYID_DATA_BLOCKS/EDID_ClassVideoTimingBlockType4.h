#ifndef EDID_CLASSVIDEOTIMINGBLOCKTYPE4_H
#define EDID_CLASSVIDEOTIMINGBLOCKTYPE4_H

// DisplayID Type IV timing code block (tag 0x06): one code per payload byte.
// Header byte 1 bits 7-6 tell what the codes are: 0 DMT IDs, 1 CTA-861 VICs,
// 2 HDMI VICs (3 not defined). The raw bytes are rebuilt as soon as the codes
// are set; there is no UpdateRawData.

#include <QList>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"

class CLASS_VIDEO_TIMING_BLOCK_TYPE4 : public CLASS_ABSTRACT_DATA_BLOCK
{
public:
    static constexpr Byte TAG = 0x06;
    static constexpr Byte DEFAULT_REVISION = 1;
    // A block holds at most 247 codes.
    static constexpr SDWord MAX_CODES = 247;

    CLASS_VIDEO_TIMING_BLOCK_TYPE4();
    // The whole block, header included. A block of another tag, or whose
    // payload length is above 247, is invalid and has no codes; a block of
    // no codes is valid and has the code type of its header.
    explicit CLASS_VIDEO_TIMING_BLOCK_TYPE4(const QByteArray& data);
    ~CLASS_VIDEO_TIMING_BLOCK_TYPE4() override;

    // The code list itself (0-255 each).
    const QList<SDWord>& GetTimingCodes() const;
    DWord GetCodeType() const;
    // Replaces the codes. With 247 codes or fewer the block becomes valid and
    // its raw bytes are rebuilt from the low byte of each code; with more it
    // becomes invalid and its raw bytes stay as they were.
    void SetTimingCodes(const QList<SDWord>& codes);
    // Code type := the low eight bits of type; header byte 1 bits 7-6 := its
    // low two bits, bits 5-3 cleared, the revision kept. The raw bytes follow
    // at the next SetTimingCodes.
    void SetCodeType(DWord type);

private:
    QList<SDWord> timingCodes;
    DWord codeType;
};

#endif // EDID_CLASSVIDEOTIMINGBLOCKTYPE4_H
