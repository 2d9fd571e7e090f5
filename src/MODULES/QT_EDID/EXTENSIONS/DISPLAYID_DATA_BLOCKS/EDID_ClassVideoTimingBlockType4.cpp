#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType4.h"

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_DisplayIdTimingCommon.h"

CLASS_VIDEO_TIMING_BLOCK_TYPE4::CLASS_VIDEO_TIMING_BLOCK_TYPE4() : codeType(0)
{
    SetTag(TAG);
    SetRevision(DEFAULT_REVISION);
}

CLASS_VIDEO_TIMING_BLOCK_TYPE4::CLASS_VIDEO_TIMING_BLOCK_TYPE4(const QByteArray& data)
    : CLASS_ABSTRACT_DATA_BLOCK(data), codeType(0)
{
    // A block without codes is valid: its header still tells the code type,
    // and an empty list of either type is written and read back as itself.
    if (GetTag() != TAG || GetPayloadLength() > MAX_CODES)
    {
        valid = false;
        return;
    }
    // Codes only for the payload bytes the block really holds.
    const SDWord count = GetAvailablePayloadSize();
    for (SDWord i = 0; i < count; ++i)
    {
        timingCodes.append(PayloadByte(i));
    }
    codeType = GetHeaderFlags() >> 3;
}

CLASS_VIDEO_TIMING_BLOCK_TYPE4::~CLASS_VIDEO_TIMING_BLOCK_TYPE4() = default;

const QList<SDWord>& CLASS_VIDEO_TIMING_BLOCK_TYPE4::GetTimingCodes() const
{
    return timingCodes;
}

DWord CLASS_VIDEO_TIMING_BLOCK_TYPE4::GetCodeType() const
{
    return codeType;
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE4::SetTimingCodes(const QList<SDWord>& codes)
{
    timingCodes = codes;
    if (codes.size() > MAX_CODES)
    {
        valid = false;
        return;
    }
    valid = true;
    QByteArray payload;
    payload.reserve(codes.size());
    for (SDWord code : codes)
    {
        payload.append(static_cast<char>(static_cast<DWord>(code) & 0xFF));
    }
    StoreTimingPayload(*this, TAG, payload);
}

void CLASS_VIDEO_TIMING_BLOCK_TYPE4::SetCodeType(DWord type)
{
    codeType = type & 0xFF;
    // Header byte 1 bits 5-3 (flags bits 2-0) are reserved and stay.
    SetHeaderFlags(static_cast<Byte>(((type & 0x03) << 3) | (GetHeaderFlags() & 0x07)));
}
