/*
 * Holds the CEA Timing Standard block as a bit array of supported timings. Loading decodes the
 * payload bytes into bits; UpdateRawData encodes the bits back into bytes and rebuilds the header
 * around them.
 */
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassCeaTimingStandard.h"

#include "MODULES/QT_EDID/EDID_Helpers.h"

CLASS_CEA_TIMING_STANDARD::CLASS_CEA_TIMING_STANDARD()
    : CLASS_ABSTRACT_DATA_BLOCK(), supportedTimings(DEFAULT_BIT_COUNT, false)
{
    SetTag(TAG);
    SetRevision(0);
}

CLASS_CEA_TIMING_STANDARD::CLASS_CEA_TIMING_STANDARD(const QByteArray& data)
    : CLASS_ABSTRACT_DATA_BLOCK(data), supportedTimings(DEFAULT_BIT_COUNT, false)
{
    // Empty bytes leave the 64 clear bits from the initializer.
    DecodeData();
}

CLASS_CEA_TIMING_STANDARD::~CLASS_CEA_TIMING_STANDARD() = default;

void CLASS_CEA_TIMING_STANDARD::DecodeData()
{
    if (!rawData.isEmpty())
    {
        // Only the payload bytes the block holds are taken, so a cut-short block gives fewer bits.
        QByteArray payload = rawData.mid(HEADER_SIZE, GetPayloadLength());
        supportedTimings = ConvertByteArrayToBitArray(payload);
    }
}

QBitArray CLASS_CEA_TIMING_STANDARD::GetData() const
{
    return supportedTimings;
}

void CLASS_CEA_TIMING_STANDARD::SetData(const QBitArray& bits)
{
    supportedTimings = bits;
}

void CLASS_CEA_TIMING_STANDARD::UpdateRawData()
{
    const QByteArray payload = ConvertBitArrayToByteArray(supportedTimings);
    // The length is set before BuildRawData, which reads it for the header.
    SetPayloadLength(payload.size());
    SetTag(TAG);
    BuildRawData(payload);
}
