// Data block list of the DisplayID extension: the split of the section into
// block objects, their write-back, the used size and the section walks.
#define TRACE_SOURCE_FILE "src/MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionDisplayID.cpp"

#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionDisplayID.h"

#include <cstring>

#include "MODULES/QT_EDID/EDID_Helpers.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAdditionalCeaDataBlocks.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassCeaTimingStandard.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassColorCharacteristics.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayDevice.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayInterface.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayParameters.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassInterfacePowerSequencing.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassProductIdentification.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassSerialNumberAndGeneralPurposeAscii.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassStereoDisplayInterface.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassTiledDisplayTopology.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassTransferCharacteristics.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVendorSpecificData.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVesaTimingStandard.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType1.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType2.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType3.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType4.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType5.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType6.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingRange.h"
#include "MODULES/QT_TRACES/TRACES_Message.h"

namespace
{
// Offsets in the block: the data block area is bytes 5-125, the section
// offsets 0-120 that the walks count in.
const SDWord AREA_START = CLASS_EXTENSION_DISPLAY_ID::SECTION_START;
const SDWord AREA_SIZE = CLASS_EXTENSION_DISPLAY_ID::SECTION_SIZE;
const SDWord AREA_END = AREA_START + AREA_SIZE; // 126, the section checksum
// Header size of a data block. The walks read the tag at +0, the revision in bits 2-0 of +1 and
// the payload length at +2, and step to the next header by length + HEADER.
const SDWord HEADER = CLASS_ABSTRACT_DATA_BLOCK::HEADER_SIZE;

// The object for a block of a known tag, null for any other tag.
CLASS_ABSTRACT_DATA_BLOCK* CreateDataBlock(Byte tag, const QByteArray& bytes)
{
    // The caller owns the returned object. Tags 0x0A and 0x0B build the same class from their own
    // bytes. For an unknown tag the block still takes its room in the area but gets no object.
    switch (tag)
    {
    case 0x00:
        return new CLASS_PRODUCT_IDENTIFICATION_BLOCK(bytes);
    case 0x01:
        return new CLASS_DISPLAY_PARAMETERS_BLOCK(bytes);
    case 0x02:
        return new CLASS_COLOR_CHARACTERISTICS(bytes);
    case 0x03:
        return new CLASS_VIDEO_TIMING_BLOCK_TYPE1(bytes);
    case 0x04:
        return new CLASS_VIDEO_TIMING_BLOCK_TYPE2(bytes);
    case 0x05:
        return new CLASS_VIDEO_TIMING_BLOCK_TYPE3(bytes);
    case 0x06:
        return new CLASS_VIDEO_TIMING_BLOCK_TYPE4(bytes);
    case 0x07:
        return new CLASS_VESA_TIMING_STANDARD(bytes);
    case 0x08:
        return new CLASS_CEA_TIMING_STANDARD(bytes);
    case 0x09:
        return new CLASS_VIDEO_TIMING_RANGE(bytes);
    case 0x0A:
    case 0x0B:
        return new CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII(bytes);
    case 0x0C:
        return new CLASS_DISPLAY_DEVICE_BLOCK(bytes);
    case 0x0D:
        return new CLASS_INTERFACE_POWER_SEQUENCING(bytes);
    case 0x0E:
        return new CLASS_TRANSFER_CHARACTERISTICS(bytes);
    case 0x0F:
        return new CLASS_DISPLAY_INTERFACE(bytes);
    case 0x10:
        return new CLASS_STEREO_DISPlAY_INTERFACE(bytes);
    case 0x11:
        return new CLASS_VIDEO_TIMING_BLOCK_TYPE5(bytes);
    case 0x12:
        return new CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY(bytes);
    case 0x13:
        return new CLASS_VIDEO_TIMING_BLOCK_TYPE6(bytes);
    case 0x7F:
        return new CLASS_VENDOR_SPECIFIC_DATA(bytes);
    case 0x81:
        return new CLASS_ADDITIONAL_CEA_DATA_BLOCKS(bytes);
    default:
        return nullptr;
    }
}

// True when a block header at this section offset lies within bytes 5-125.
Bool HeaderFits(SDWord offset)
{
    // Refuses negative offsets and any header whose last byte would lie past section offset 120
    // (byte 125).
    return offset >= 0 && offset + HEADER <= AREA_SIZE;
}

// The used end of the section: from offset 0, steps over every header whose
// revision or length is not 0, up to the first header whose revision and
// length are both 0. Returns the section offset of that header; passed is set
// when the walk leaves bytes 5-125 first (a header that does not fit counts
// as leaving).
SDWord WalkToUsedEnd(const Byte* area, Bool* passed)
{
    SDWord offset = 0;
    *passed = false;
    while (true)
    {
        if (offset >= AREA_SIZE || !HeaderFits(offset))
        {
            *passed = true;
            return offset;
        }
        // Only the revision bits and the length decide the end; the tag byte is not read. So a
        // header with tag 0 but a revision or length that is not 0 is stepped over.
        const Byte revision = static_cast<Byte>(area[offset + 1] & 0x07);
        const Byte length = area[offset + 2];
        if (revision == 0 && length == 0)
        {
            return offset;
        }
        // A length can be up to 255, so the offset can jump past the area. The next pass then
        // reports passed. Example: a header at 0 with length 10 puts the next header at 10 +
        // HEADER.
        offset += length + HEADER;
    }
}

// Bytes still free after the used end, 0 when the walk left the area.
SDWord FreeBytes(const Byte* area)
{
    Bool passed = false;
    const SDWord end = WalkToUsedEnd(area, &passed);
    // Example: a used end at offset 40 leaves 121 - 40 = 81 free bytes.
    return passed ? 0 : AREA_SIZE - end;
}
} // namespace

void CLASS_EXTENSION_DISPLAY_ID::SplitDataBlocks()
{
    const SDWord sectionSize = blockBytes[2];
    // Byte 2 counts the bytes of the data block area, so 0 means no blocks and the list stays
    // empty.
    if (sectionSize == 0)
    {
        return;
    }
    SDWord p = 0;
    while (HeaderFits(p))
    {
        const Byte tag = dataBlockArea[p];
        const Byte length = dataBlockArea[p + 2];
        // A header with a zero tag and a zero length is padding and ends the split.
        if (tag == 0 && length == 0)
        {
            break;
        }
        const SDWord start = p;
        p += length + HEADER;
        // A block whose payload ends past byte 125 is dropped, and so is every block after it.
        if (p > AREA_SIZE)
        {
            break; // ends past byte 125: dropped with every block after it
        }
        // The block's own header and payload are copied, so the object does not point into
        // blockBytes.
        const QByteArray bytes(reinterpret_cast<const char*>(dataBlockArea + start), length + HEADER);
        CLASS_ABSTRACT_DATA_BLOCK* block = CreateDataBlock(tag, bytes);
        if (block != nullptr)
        {
            dataBlocks.append(block);
        }
        // Stops once the walk reaches the byte count from byte 2. A block that starts below that
        // count but ends past it is still kept, as long as it ends within the area.
        if (p >= sectionSize)
        {
            break;
        }
    }
}

QList<CLASS_ABSTRACT_DATA_BLOCK*> CLASS_EXTENSION_DISPLAY_ID::GetDataBlocks() const
{
    // A copy of the pointer list; the extension still owns the objects it points to.
    return dataBlocks;
}

DWord CLASS_EXTENSION_DISPLAY_ID::GetUsedSize() const
{
    return usedSize;
}

void CLASS_EXTENSION_DISPLAY_ID::WriteDataBlocks()
{
    // An empty list leaves the area and usedSize as they are, but the checksums are still
    // recomputed.
    if (!dataBlocks.isEmpty())
    {
        // Counts the 7 header and checksum bytes. Example: blocks of 20 and 30 raw bytes give a
        // usedSize of 57 and fill section offsets 0-49 (bytes 5-54).
        usedSize = HEADER_AND_CHECKSUMS_SIZE;
        DWord index = 0;
        for (const CLASS_ABSTRACT_DATA_BLOCK* block : std::as_const(dataBlocks))
        {
            // Null entries take no room, and the next block is written where the null one would
            // have gone.
            if (block == nullptr)
            {
                continue;
            }
            const QByteArray raw = block->GetRawData();
            // Only the bytes that fall on bytes 5-125 are written; the used
            // size counts them all, so a size above 128 tells that some were
            // left out.
            for (qsizetype k = 0; k < raw.size(); ++k)
            {
                // Computed in 64 bits so that a large index plus k cannot wrap back into the area.
                const QWord target = static_cast<QWord>(index) + static_cast<QWord>(k);
                if (target >= static_cast<QWord>(AREA_SIZE))
                {
                    break;
                }
                dataBlockArea[target] = static_cast<Byte>(raw.at(k));
            }
            usedSize += static_cast<DWord>(raw.size());
            index += static_cast<DWord>(raw.size());
        }
    }
    // Bytes after the last written block keep their old values; byte 2 is not changed here.
    UpdateChecksums();
}

QList<CLASS_EXTENSION_DISPLAY_ID::T_DATA_BLOCK_TAG> CLASS_EXTENSION_DISPLAY_ID::GetPresentBlocks() const
{
    QList<T_DATA_BLOCK_TAG> tags;
    // `valid` is the base class's validity flag; an invalid extension gives an empty list and a
    // trace.
    if (!valid)
    {
        TRACE_ERROR(QStringLiteral("Invalid block"));
        return tags;
    }
    const SDWord sectionSize = blockBytes[2];
    // Walks header to header from offset 0 while the offset is below byte 2's count and a whole
    // header fits. Every tag is listed, the unknown ones included.
    for (SDWord p = 0; p < sectionSize && HeaderFits(p); p += dataBlockArea[p + 2] + HEADER)
    {
        tags.append(dataBlockArea[p]);
    }
    return tags;
}

Bool CLASS_EXTENSION_DISPLAY_ID::IsBlockPresent(T_DATA_BLOCK_TAG tag, SDWord* position, SDWord* length) const
{
    if (!valid)
    {
        TRACE_ERROR(QStringLiteral("Invalid block"));
        return false;
    }
    if (position == nullptr || length == nullptr)
    {
        return false;
    }
    const SDWord sectionSize = blockBytes[2];
    // The search starts at the caller's *position, which must be a header's section offset, so a
    // caller that wants the whole section sets it to 0 first. On a miss *position holds the last
    // header looked at, or stays as it was when no header was walked.
    for (SDWord p = *position; p < sectionSize && HeaderFits(p); p += dataBlockArea[p + 2] + HEADER)
    {
        *position = p;
        // On a hit, *position becomes the payload's section offset (header offset + HEADER) and
        // *length the payload length.
        if (dataBlockArea[p] == tag)
        {
            *length = dataBlockArea[p + 2];
            *position = p + HEADER;
            return true;
        }
    }
    return false;
}

Bool CLASS_EXTENSION_DISPLAY_ID::IsMultipleBlocksPresent(T_DATA_BLOCK_TAG tag, QList<SDWord>* positions,
                                                         QList<SDWord>* lengths) const
{
    if (!valid)
    {
        TRACE_ERROR(QStringLiteral("Invalid block"));
        return false;
    }
    Bool found = false;
    const SDWord sectionSize = blockBytes[2];
    // The lists are appended to and not cleared, so a caller that passes filled lists gets old and
    // new entries mixed. found becomes true on a match even when both lists are null.
    for (SDWord p = 0; p < sectionSize && HeaderFits(p); p += dataBlockArea[p + 2] + HEADER)
    {
        if (dataBlockArea[p] == tag)
        {
            found = true;
            if (positions != nullptr)
            {
                positions->append(p + HEADER);
            }
            if (lengths != nullptr)
            {
                lengths->append(dataBlockArea[p + 2]);
            }
        }
    }
    return found;
}

Bool CLASS_EXTENSION_DISPLAY_ID::GetOrCreateBlock(T_DATA_BLOCK_TAG tag, Bool search, Byte revision,
                                                  SDWord size, SDWord* position)
{
    // With search false, a new header is always added, even when the tag is already present.
    // *position is both the start of the search and its result.
    if (search)
    {
        SDWord length = 0;
        if (IsBlockPresent(tag, position, &length))
        {
            return true;
        }
    }
    return CreateBlockHeader(tag, revision, size, position);
}

Bool CLASS_EXTENSION_DISPLAY_ID::GetOrCreateBlocks(T_DATA_BLOCK_TAG tag, SDWord index, Byte revision,
                                                   SDWord size, SDWord* position)
{
    // Index -1 forces a new block. Example: with three blocks of the tag, index 1 gives the second
    // block's payload offset, while index 3 or -2 creates a fourth block.
    if (index == -1)
    {
        return CreateBlockHeader(tag, revision, size, position);
    }
    QList<SDWord> positions;
    QList<SDWord> lengths;
    if (IsMultipleBlocksPresent(tag, &positions, &lengths) && index >= 0 && index < positions.size())
    {
        if (position != nullptr)
        {
            *position = positions.at(index);
        }
        return true;
    }
    return CreateBlockHeader(tag, revision, size, position);
}

// Room test: the whole block (size, header included) must fit between the
// used end and byte 125.
Bool CLASS_EXTENSION_DISPLAY_ID::CreateBlockHeader(T_DATA_BLOCK_TAG tag, Byte revision, SDWord size,
                                                   SDWord* position)
{
    // The size counts the header. Example: with 81 free bytes, a size of 81 is accepted and 82 is
    // refused.
    if (position == nullptr || size < HEADER || size > FreeBytes(dataBlockArea))
    {
        return false;
    }
    Bool passed = false;
    // The same walk that FreeBytes runs; the new header is written over the terminating header it
    // stops at.
    const SDWord end = WalkToUsedEnd(dataBlockArea, &passed);
    dataBlockArea[end] = static_cast<Byte>(tag & 0xFF);
    // Keeps bits 7-3 of the second header byte and replaces only the revision bits.
    dataBlockArea[end + 1] = static_cast<Byte>((dataBlockArea[end + 1] & 0xF8) | (revision & 0x07));
    // Only the header is written; the caller fills the payload from the returned *position.
    dataBlockArea[end + 2] = static_cast<Byte>((size - HEADER) & 0xFF);
    *position = end + HEADER;
    return true;
}

// Room test: the moved bytes must stay within bytes 5-125.
Bool CLASS_EXTENSION_DISPLAY_ID::MoveDataToCreateSpace(SDWord size, SDWord start)
{
    Bool passed = false;
    const SDWord end = WalkToUsedEnd(dataBlockArea, &passed);
    // A walk that left bytes 5-125 has no used end inside the area (its end
    // may lie past the block), so nothing can be moved, not even 0 bytes.
    if (passed || size < 0 || size > FreeBytes(dataBlockArea) || start < 0 || start > end)
    {
        TRACE_ERROR(QStringLiteral("Not enough free space"));
        return false;
    }
    // Moves section offsets start to end - 1 up by size. Example: end 40, start 10, size 6 moves
    // offsets 10-39 to 16-45, and offsets 10-15 keep their old bytes for the caller to overwrite.
    std::memmove(dataBlockArea + start + size, dataBlockArea + start, static_cast<size_t>(end - start));
    return true;
}

void CLASS_EXTENSION_DISPLAY_ID::TerminateDataBlocks()
{
    // With a count above 120 the area has no byte left for a terminator, so nothing is written,
    // not even the checksum.
    if (blockBytes[2] > 120)
    {
        return;
    }
    Bool passed = false;
    const SDWord end = WalkToUsedEnd(dataBlockArea, &passed);
    if (!passed)
    {
        // The walk stopped on a header whose revision and length are already 0, so clearing its
        // tag makes all three header bytes 0.
        dataBlockArea[end] = 0;
    }
    // Only the section checksum is refreshed; byte 127 keeps its value.
    blockBytes[126] = ComputeSectionChecksum();
}

SDWord CLASS_EXTENSION_DISPLAY_ID::GetDataBlocksEnd() const
{
    Bool passed = false;
    const SDWord end = WalkToUsedEnd(dataBlockArea, &passed);
    // Gives a block offset, not a section offset. Example: a used end at section offset 40 is byte
    // 45, and a walk that left the area gives 126.
    return passed ? AREA_END : AREA_START + end;
}

SDWord CLASS_EXTENSION_DISPLAY_ID::GetFreeSpace() const
{
    return -FreeBytes(dataBlockArea);
}

QString CLASS_EXTENSION_DISPLAY_ID::GetPreferredFormatName() const
{
    // Blocks are taken in list order. The name comes from the first timing block of type 1, 2, 3,
    // 5 or 6; type 4 and every other block are passed over.
    for (const CLASS_ABSTRACT_DATA_BLOCK* block : std::as_const(dataBlocks))
    {
        if (block == nullptr)
        {
            continue;
        }
        // Reset for each block so that nothing is carried over from an earlier block.
        T_FORMAT_PARAMETERS format = T_FORMAT_PARAMETERS();
        Bool isTimingBlock = true;
        if (const auto* type1 = dynamic_cast<const CLASS_VIDEO_TIMING_BLOCK_TYPE1*>(block))
        {
            type1->GetPreferredFormat(format);
        }
        else if (const auto* type2 = dynamic_cast<const CLASS_VIDEO_TIMING_BLOCK_TYPE2*>(block))
        {
            type2->GetPreferredFormat(format);
        }
        else if (const auto* type3 = dynamic_cast<const CLASS_VIDEO_TIMING_BLOCK_TYPE3*>(block))
        {
            type3->GetPreferredFormat(format);
        }
        else if (const auto* type5 = dynamic_cast<const CLASS_VIDEO_TIMING_BLOCK_TYPE5*>(block))
        {
            type5->GetPreferredFormat(format);
        }
        else if (const auto* type6 = dynamic_cast<const CLASS_VIDEO_TIMING_BLOCK_TYPE6*>(block))
        {
            type6->GetPreferredFormat(format);
        }
        else
        {
            isTimingBlock = false;
        }
        if (isTimingBlock)
        {
            return FormatTimingName(format);
        }
    }
    // An empty string when no block of those types is in the list.
    return QString();
}
