/*
 * Holds one 128-byte CEA-861 extension block and reads and builds its data blocks, detailed
 * timings and trailing descriptors in place. Byte 2 is the DTD offset: data blocks lie from byte 4
 * up to it, detailed timings start at it, and byte 127 is the checksum. Readers go through
 * WalkDataBlocks to find a header and copy out its payload. Builders assemble a payload and pass
 * it through InsertDataBlock and InsertBytes, which move the counted detailed timings up and
 * advance byte 2. runningSize counts what every insertion would need, so a caller compares
 * GetCurrentSize with 128 after building.
 */
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"

#include <cstring>

#include "MODULES/QT_EDID/EDID_Helpers.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"
#include "MODULES/QT_TRACES/TRACES_Message.h"

namespace
{
const Byte CEA_BLOCK_TAG = 0x02;
const Byte CEA_REVISION = 3;
// Byte 127 is the checksum: no data block and no descriptor byte may reach it.
const SDWord CHECKSUM_BYTE = 127;
// The collection starts at byte 4; positions count from there.
const SDWord COLLECTION_START = 4;
// A detailed timing starting later than byte 109 would overlap the checksum.
const SDWord LAST_DTD_START = 109;
const SDWord DTD_SIZE = 18;
// What GetCurrentSize reports at least once a block was refused, so that a
// caller's space check (below 129) fails instead of saving without the block.
const SDWord REFUSED_SIZE = 129;
} // namespace

// ----- Static code maps --------------------------------------------------------

const QMap<SDWord, SDWord> CLASS_EXTENSION_CEA_861::extendedTagMap = {
    {0, 0},  {1, 1},  {2, 2},  {3, 3},   {4, 5},   {5, 6},   {6, 7},
    {7, 13}, {8, 14}, {9, 15}, {10, 17}, {11, 19}, {12, 20}, {13, 32}};

// Maps the audio format code in byte 0 bits 6-3 to a format number. Code 15 is decoded through
// audioExtensionTypeMap instead, so its entry here only names the unknown format 24.
const QMap<SDWord, SDWord> CLASS_EXTENSION_CEA_861::audioFormatCodeMap = {
    {1, 1}, {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},   {7, 7},  {8, 8},
    {9, 9}, {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}, {15, 24}};

// Maps the extension type in byte 2 bits 7-3 of a code-15 descriptor to formats 15-23. The encoder
// looks it up backwards, and type 9 or any unlisted type reads as format 24.
const QMap<SDWord, SDWord> CLASS_EXTENSION_CEA_861::audioExtensionTypeMap = {
    {4, 15}, {5, 16}, {6, 17}, {7, 18}, {8, 19}, {10, 20}, {11, 21}, {12, 22}, {13, 23}};

const QMap<SDWord, SDWord> CLASS_EXTENSION_CEA_861::videoCapabilityOverscanMap = {
    {0, 0}, {1, 1}, {2, 2}, {3, 3}};

const QMap<SDWord, SDWord> CLASS_EXTENSION_CEA_861::speakerCodeMap = {
    {0, 0},   {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},   {7, 7},
    {8, 8},   {9, 9},   {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}, {15, 15},
    {16, 16}, {17, 17}, {18, 18}, {19, 19}, {20, 20}, {21, 21}, {22, 22}, {23, 23},
    {24, 24}, {25, 25}, {26, 26}, {27, 27}, {28, 28}, {29, 29}, {30, 30}, {31, 31}};

const QMap<SDWord, SDWord> CLASS_EXTENSION_CEA_861::hdrDynamicMetadataTypeMap = {
    {1, 1}, {2, 2}, {3, 3}, {4, 4}};

const QMap<SDWord, SDWord> CLASS_EXTENSION_CEA_861::vesaTransferCharacteristicMap = {
    {0, 0}, {1, 1}, {2, 2}, {3, 3}};

const QMap<SDWord, SDWord> CLASS_EXTENSION_CEA_861::vesaDisplayDeviceMapA = {
    {0, 0}, {1, 1}, {2, 2}, {3, 3},   {4, 4},   {5, 5},  {6, 6},
    {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}};
const QMap<SDWord, SDWord> CLASS_EXTENSION_CEA_861::vesaDisplayDeviceMapB = {{0, 0}, {1, 1}, {2, 2}};
const QMap<SDWord, SDWord> CLASS_EXTENSION_CEA_861::vesaDisplayDeviceMapC = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
const QMap<SDWord, SDWord> CLASS_EXTENSION_CEA_861::vesaDisplayDeviceMapD = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
const QMap<SDWord, SDWord> CLASS_EXTENSION_CEA_861::vesaDisplayDeviceMapE = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
const QMap<SDWord, SDWord> CLASS_EXTENSION_CEA_861::vesaDisplayDeviceMapF = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
// Keys 0 and 3 both give 0 here, so a reverse lookup of 0 through MapKey finds key 0, the first in
// ascending order.
const QMap<SDWord, SDWord> CLASS_EXTENSION_CEA_861::vesaDisplayDeviceMapG = {{0, 0}, {1, 1}, {2, 2}, {3, 0}};
const QMap<SDWord, SDWord> CLASS_EXTENSION_CEA_861::vesaDisplayDeviceMapH = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
const QMap<SDWord, SDWord> CLASS_EXTENSION_CEA_861::vesaDisplayDeviceMapI = {{0, 0}, {1, 1}, {2, 2}};
const QMap<SDWord, SDWord> CLASS_EXTENSION_CEA_861::vesaDisplayDeviceMapJ = {
    {0, 0}, {1, 1}, {2, 2}, {3, 3},   {4, 4},   {5, 5},  {6, 6},
    {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}};

// ----- Construction and frame ----------------------------------------------------

CLASS_EXTENSION_CEA_861::CLASS_EXTENSION_CEA_861(const QByteArray& bytes)
    : CLASS_ABSTRACT_EXTENSION(bytes), dataBlockCollection(nullptr), dtdCount(0), runningSize(5)
{
    // Zeroed first so that an input shorter than 128 bytes leaves the rest 0. A longer input is
    // cut; either way the size test fails, since it looks at inputData.
    std::memset(block, 0, sizeof(block));
    const qsizetype count = qMin<qsizetype>(bytes.size(), sizeof(block));
    if (count > 0)
        std::memcpy(block, bytes.constData(), static_cast<size_t>(count));
    dataBlockCollection = block + COLLECTION_START;
    const SDWord failure = RunValidityTest();
    // The only place the valid flag is set: later edits and CheckValidity leave it as construction
    // found it.
    valid = failure < 0;
    if (!valid)
        errorCode = failure;
    // Runs even on an invalid block; GetDtdOffset then traces and returns -1, and counting starts
    // at byte 4.
    CountDetailedTimingDescriptors();
}

CLASS_EXTENSION_CEA_861::~CLASS_EXTENSION_CEA_861() = default;

T_EXTENSION_TYPE CLASS_EXTENSION_CEA_861::GetExtensionType()
{
    return CEA_EXT;
}

SDWord CLASS_EXTENSION_CEA_861::RunValidityTest() const
{
    // Tests run in this order and the first failure's code is returned, -1 when all pass: size
    // exactly 128, tag 0x02, revision exactly 3, then all 128 bytes summing to 0 modulo 256.
    if (inputData.size() != 128)
        return EXTENSION_ERROR_SIZE;
    if (block[0] != CEA_BLOCK_TAG)
        return EXTENSION_ERROR_TAG;
    if (block[1] != CEA_REVISION)
        return EXTENSION_ERROR_REVISION;
    Byte sum = 0;
    for (Byte value : block)
        sum = static_cast<Byte>(sum + value);
    if (sum != 0)
        return EXTENSION_ERROR_CHECKSUM;
    return -1;
}

Bool CLASS_EXTENSION_CEA_861::CheckValidity()
{
    const SDWord failure = RunValidityTest();
    if (failure < 0)
        return true;
    // Only the error code is updated; a block that passes leaves the previous error code in place.
    errorCode = failure;
    return false;
}

void CLASS_EXTENSION_CEA_861::GetRawData(QByteArray& out) const
{
    // All 128 bytes, checksum included, as they stand after any edits.
    out = QByteArray(reinterpret_cast<const char*>(block), sizeof(block));
}

void CLASS_EXTENSION_CEA_861::UpdateChecksum()
{
    Byte sum = 0;
    for (SDWord i = 0; i < CHECKSUM_BYTE; ++i)
        sum = static_cast<Byte>(sum + block[i]);
    // The checksum makes the 128-byte sum 0: when bytes 0-126 sum to 0x37 it is 0xC9, and when
    // they sum to 0 the 0x100 wraps to 0.
    block[CHECKSUM_BYTE] = static_cast<Byte>(0x100 - sum);
}

SDWord CLASS_EXTENSION_CEA_861::GetRevisionNumber() const
{
    if (!valid)
    {
        TRACE_ERROR(QStringLiteral("Invalid block."));
        return -1;
    }
    return block[1];
}

void CLASS_EXTENSION_CEA_861::SetRevisionNumber(SDWord revision)
{
    // Only the low 8 bits are kept; GetRevisionNumber reads the value back only while the block is
    // valid.
    block[1] = static_cast<Byte>(revision & 0xFF);
    UpdateChecksum();
}

SDWord CLASS_EXTENSION_CEA_861::GetDtdOffset() const
{
    if (!valid)
    {
        TRACE_ERROR(QStringLiteral("Invalid block."));
        return -1;
    }
    return block[2];
}

void CLASS_EXTENSION_CEA_861::SetDtdOffset(SDWord offset)
{
    // Byte 127 is not recomputed here; the next call that runs UpdateChecksum includes the new
    // offset.
    block[2] = static_cast<Byte>(offset & 0xFF);
}

SDWord CLASS_EXTENSION_CEA_861::GetNumberOfNativeDetailedTiming() const
{
    if (!valid)
    {
        TRACE_ERROR(QStringLiteral("Invalid block."));
        return -1;
    }
    return block[3] & 0x0F;
}

void CLASS_EXTENSION_CEA_861::SetNumberOfNativeDetailedTiming(DWord count)
{
    // Only bits 3-0 change; the four support flags in bits 7-4 stay.
    block[3] = static_cast<Byte>((block[3] & 0xF0) | (count & 0x0F));
    UpdateChecksum();
}

Bool CLASS_EXTENSION_CEA_861::GetMonitorSupport(T_MONITOR_SUPPORT& out) const
{
    if (!valid)
    {
        TRACE_ERROR(QStringLiteral("Invalid block."));
        return false;
    }
    out.underscan = (block[3] & 0x80) != 0;
    out.basicAudio = (block[3] & 0x40) != 0;
    out.ycbcr444 = (block[3] & 0x20) != 0;
    out.ycbcr422 = (block[3] & 0x10) != 0;
    out.nativeDtdCount = GetNumberOfNativeDetailedTiming();
    return true;
}

void CLASS_EXTENSION_CEA_861::SetMonitorSupport(const T_MONITOR_SUPPORT& support)
{
    // Rebuilds the whole byte, so a nativeDtdCount above 15 keeps only its low 4 bits: 17 is
    // written as 1.
    block[3] = static_cast<Byte>((support.underscan ? 0x80 : 0) | (support.basicAudio ? 0x40 : 0) |
                                 (support.ycbcr444 ? 0x20 : 0) | (support.ycbcr422 ? 0x10 : 0) |
                                 (support.nativeDtdCount & 0x0F));
    UpdateChecksum();
}

// ----- Data block walk -------------------------------------------------------------

Byte CLASS_EXTENSION_CEA_861::CollectionByte(SDWord position) const
{
    // Positions count from byte 4. Anything before it, or at the checksum and beyond, reads as 0,
    // so a length that runs past byte 126 yields zeros instead of reading outside the array;
    // position 123 is byte 127 and gives 0.
    const SDWord at = position + COLLECTION_START;
    if (at < COLLECTION_START || at >= CHECKSUM_BYTE)
        return 0;
    return dataBlockCollection[position];
}

template <typename VISIT> Bool CLASS_EXTENSION_CEA_861::WalkDataBlocks(VISIT visit) const
{
    // A DTD offset of 0 means there is no data block collection: the walk reports false, and some
    // callers then set offset to 1.
    const SDWord d = block[2];
    if (d == 0)
        return false;
    SDWord p = 0;
    // Stops at the DTD offset or at the checksum, whichever comes first; a visitor that returns
    // false ends the walk early.
    while (p + COLLECTION_START < d && p + COLLECTION_START < CHECKSUM_BYTE)
    {
        // Header 0x43 is tag 2 with 3 payload bytes, so the next header is 4 bytes further on.
        const Byte header = dataBlockCollection[p];
        if (!visit(p, header))
            break;
        // A header with length 0 is a one-byte block.
        p += (header & 0x1F) + 1;
    }
    return true;
}

SDWord CLASS_EXTENSION_CEA_861::BlockOui(SDWord position) const
{
    // Only the OUI bytes that the block's length covers count; a block too
    // short for all three reads the missing ones as 0.
    const SDWord length = CollectionByte(position) & 0x1F;
    // A length of 2 takes bytes 1 and 2 as the low and middle bytes and leaves the high byte 0.
    SDWord oui = 0;
    for (SDWord i = 0; i < 3; ++i)
    {
        if (i < length)
            oui |= static_cast<SDWord>(CollectionByte(position + 1 + i)) << (8 * i);
    }
    return oui;
}

Bool CLASS_EXTENSION_CEA_861::IsBlockWithTagPresent(SDWord tag, SDWord* offset, SDWord* length, SDWord oui,
                                                    SDWord index) const
{
    if (!valid)
    {
        TRACE_ERROR(QStringLiteral("Invalid block."));
        return false;
    }
    SDWord count = 0;
    Bool found = false;
    const Bool walked = WalkDataBlocks(
        [&](SDWord p, Byte header)
        {
            // Each visit returns true to keep walking; it returns false only once the wanted match
            // is found.
            if ((header >> 5) != tag)
                return true;
            if (tag == CEA_TAG_VENDOR_SPECIFIC)
            {
                const SDWord blockOui = BlockOui(p);
                // An oui of -1 matches any vendor-specific block except the HDMI 1.4b and HDMI
                // Forum ones; any other value must equal the block's OUI exactly.
                const Bool matches =
                    oui == -1 ? (blockOui != OUI_HDMI_14B && blockOui != OUI_HDMI_FORUM) : blockOui == oui;
                if (!matches)
                    return true;
            }
            // index counts matching blocks only: index 1 is the second matching block, whatever
            // lies between.
            if (count++ != index)
                return true;
            // offset is the first payload byte, relative to byte 4, and length is the header's
            // 5-bit payload length.
            if (offset)
                *offset = p + 1;
            if (length)
                *length = header & 0x1F;
            found = true;
            return false;
        });
    // offset becomes 1 when byte 2 is 0; when the walk ran but found nothing, offset is left
    // untouched.
    if (!walked && offset)
        *offset = 1;
    return found;
}

Bool CLASS_EXTENSION_CEA_861::IsBlockWithExtendedTagPresent(SDWord kind, SDWord* offset, SDWord* length,
                                                            SDWord index) const
{
    if (!valid)
    {
        TRACE_ERROR(QStringLiteral("Invalid block."));
        return false;
    }
    // A kind without an extended tag (CEA_EXT_UNKNOWN among them) matches no block.
    const SDWord extendedTag = MapValue(extendedTagMap, kind, -1);
    SDWord count = 0;
    Bool found = false;
    const Bool walked = WalkDataBlocks(
        [&](SDWord p, Byte header)
        {
            // A length-0 header has no room for an extended tag, and a kind that maps to no tag
            // skips every block.
            const SDWord blockLength = header & 0x1F;
            // A tag-7 header with length 0 carries no extended tag.
            if ((header >> 5) != CEA_TAG_EXTENDED || blockLength < 1 || extendedTag < 0)
                return true;
            // Here offset points at the extended tag byte and length includes it, so the body is
            // length - 1 bytes.
            if (CollectionByte(p + 1) != extendedTag)
                return true;
            if (count++ != index)
                return true;
            if (offset)
                *offset = p + 1;
            if (length)
                *length = blockLength;
            found = true;
            return false;
        });
    if (!walked && offset)
        *offset = 1;
    return found;
}

// Appends each data block's tag and a kind in block order; the kind tells vendor-specific and
// extended blocks apart, and both lists are appended to, not cleared.
void CLASS_EXTENSION_CEA_861::GetPresentBlocks(QList<T_DATA_BLOCK_TAG>& tags, QList<SDWord>& kinds) const
{
    WalkDataBlocks(
        [&](SDWord p, Byte header)
        {
            const SDWord tag = header >> 5;
            // A tag 0 or tag 6 header ends the whole listing, not just that block.
            if (tag == 0 || tag == 6)
                return false;
            SDWord kind = 0;
            if (tag == CEA_TAG_VENDOR_SPECIFIC)
            {
                const SDWord oui = BlockOui(p);
                // Vendor-specific blocks are told apart by OUI; non-extended tags other than
                // vendor-specific get kind 0.
                kind = oui == OUI_HDMI_14B
                           ? CEA_VENDOR_HDMI_14B
                           : (oui == OUI_HDMI_FORUM ? CEA_VENDOR_HDMI_FORUM : CEA_VENDOR_OTHER);
            }
            else if (tag == CEA_TAG_EXTENDED)
            {
                // An extended tag byte that no map entry names, or a length-0 header, gives
                // CEA_EXT_UNKNOWN.
                kind = (header & 0x1F) >= 1 ? MapKey(extendedTagMap, CollectionByte(p + 1), CEA_EXT_UNKNOWN)
                                            : static_cast<SDWord>(CEA_EXT_UNKNOWN);
            }
            tags.append(static_cast<T_DATA_BLOCK_TAG>(tag));
            kinds.append(kind);
            return true;
        });
}

Bool CLASS_EXTENSION_CEA_861::IsVendorBlockPresent(SDWord oui) const
{
    Bool found = false;
    WalkDataBlocks(
        [&](SDWord p, Byte header)
        {
            // An exact OUI match, unlike the -1 rule of IsBlockWithTagPresent; there is no
            // validity test, so an invalid block is walked too.
            if ((header >> 5) == CEA_TAG_VENDOR_SPECIFIC && BlockOui(p) == oui)
            {
                found = true;
                return false;
            }
            return true;
        });
    return found;
}

Bool CLASS_EXTENSION_CEA_861::HasHDMI() const
{
    if (!valid)
    {
        TRACE_ERROR(QStringLiteral("Invalid block."));
        return false;
    }
    // This walk ignores byte 2: it looks at the first vendor-specific header.
    SDWord p = 0;
    for (;;)
    {
        // Starts at position 0 and follows the lengths itself; a length-0 header met before any
        // vendor-specific one ends the search with false.
        const Byte header = CollectionByte(p);
        const SDWord length = header & 0x1F;
        if ((header >> 5) == CEA_TAG_VENDOR_SPECIFIC)
        {
            // The three OUI bytes must end before the checksum: a vendor header at position 120
            // (byte 124) gives false.
            if (p + 3 + COLLECTION_START >= CHECKSUM_BYTE)
                return false;
            // Only the first vendor-specific block decides: an HDMI Forum block placed first gives
            // false even with an HDMI 1.4b block behind it.
            return BlockOui(p) == OUI_HDMI_14B;
        }
        if (length == 0)
            return false;
        p += length + 1;
        if (p > 121)
            return false;
    }
}

Bool CLASS_EXTENSION_CEA_861::IsVesaVideoTimingBlockPresent() const
{
    SDWord offset = 0;
    SDWord length = 0;
    return IsBlockWithExtendedTagPresent(CEA_EXT_VESA_VIDEO_TIMING, &offset, &length, 0);
}

Bool CLASS_EXTENSION_CEA_861::IsInfoFrameBlockPresent() const
{
    SDWord offset = 0;
    SDWord length = 0;
    return IsBlockWithExtendedTagPresent(CEA_EXT_INFOFRAME, &offset, &length, 0);
}

Bool CLASS_EXTENSION_CEA_861::IsDataBlockPresent(SDWord tag, SDWord kind) const
{
    SDWord offset = 0;
    SDWord length = 0;
    // An extended tag is looked up by kind. Any other tag passes oui -1, so a vendor-specific tag
    // finds only blocks outside the two HDMI OUIs.
    if (tag == CEA_TAG_EXTENDED)
        return IsBlockWithExtendedTagPresent(kind, &offset, &length, 0);
    return IsBlockWithTagPresent(tag, &offset, &length, -1, 0);
}

// ----- Insertion and size -------------------------------------------------------------

void CLASS_EXTENSION_CEA_861::InsertData(SDWord length, const void* bytes)
{
    // The result of InsertBytes is dropped, and the checksum is not recomputed here.
    InsertBytes(length, static_cast<const Byte*>(bytes));
}

Bool CLASS_EXTENSION_CEA_861::InsertBytes(SDWord length, const Byte* bytes)
{
    // Refused before runningSize changes: a negative length, or a non-empty insertion without
    // bytes.
    if (length < 0 || (length > 0 && bytes == nullptr))
        return false;
    // More bytes than a whole block can never fit; refused before any sum so
    // a huge length cannot overflow. The running size still says "too big".
    if (length > 127)
    {
        runningSize = qMax(runningSize, static_cast<SDWord>(REFUSED_SIZE));
        return false;
    }
    // The running size says what the block would need, whether or not it fits.
    runningSize += length;
    const SDWord d = GetDtdOffset();
    // An invalid block gives -1 here, with a trace, so nothing is written.
    if (d < 0)
        return false;
    const SDWord dtdBytes = DTD_SIZE * dtdCount;
    // The new bytes and the moved timings must end before byte 127. With byte 2 at 30, four
    // timings (72 bytes) and 20 new bytes, 30 + 20 + 72 = 122 fits.
    if (d < COLLECTION_START || d + length + dtdBytes > CHECKSUM_BYTE)
        return false;
    // The detailed timings move up behind the new bytes.
    std::memmove(block + d + length, block + d, static_cast<size_t>(dtdBytes));
    // The timings have already moved up, through memmove because source and destination overlap;
    // the timings carried are the dtdCount counted ones.
    if (length > 0)
        std::memcpy(block + d, bytes, static_cast<size_t>(length));
    // The DTD offset now follows the new data block; the checksum is left to the caller, and
    // InsertDataBlock recomputes it.
    block[2] = static_cast<Byte>(d + length);
    return true;
}

SDWord CLASS_EXTENSION_CEA_861::GetCurrentSize() const
{
    // Starts at 5 and grows with every insertion attempt, written or not; after a refusal it is at
    // least 129.
    return runningSize;
}

// ----- Helpers for the block readers and builders ------------------------------------

Bool CLASS_EXTENSION_CEA_861::FindBlockPayload(SDWord tag, SDWord oui, SDWord index,
                                               QByteArray& payload) const
{
    SDWord offset = 0;
    SDWord length = 0;
    if (!IsBlockWithTagPresent(tag, &offset, &length, oui, index))
        return false;
    // offset is relative to byte 4, and the end is cut at the checksum: a header at position 120
    // with length 10 gives a payload of bytes 125-126 only.
    const SDWord start = offset + COLLECTION_START;
    const SDWord end = qMin(start + length, CHECKSUM_BYTE);
    payload = QByteArray(reinterpret_cast<const char*>(block + start), qMax<SDWord>(0, end - start));
    return true;
}

Bool CLASS_EXTENSION_CEA_861::FindExtendedBlockPayload(SDWord kind, SDWord index, QByteArray& payload) const
{
    SDWord offset = 0;
    SDWord length = 0;
    if (!IsBlockWithExtendedTagPresent(kind, &offset, &length, index))
        return false;
    // The extended tag byte is at offset; the body follows it.
    const SDWord start = offset + COLLECTION_START + 1;
    const SDWord end = qMin(offset + COLLECTION_START + length, CHECKSUM_BYTE);
    payload = QByteArray(reinterpret_cast<const char*>(block + start), qMax<SDWord>(0, end - start));
    return true;
}

void CLASS_EXTENSION_CEA_861::RefuseBlock(SDWord payloadSize, const char* caller)
{
    TraceError(BuildTraceMessage(
                   TRACE_SOURCE_FILE, caller, __LINE__,
                   QStringLiteral("Data block too long: %1 payload bytes, at most 31.").arg(payloadSize)),
               0);
    // Counts the refused block with its header and keeps the size at least 129: at 40 with a
    // 35-byte payload it becomes 129.
    runningSize = qMax(runningSize + payloadSize + 1, REFUSED_SIZE);
}

Bool CLASS_EXTENSION_CEA_861::InsertDataBlock(Byte tag, const QByteArray& payload, const char* caller)
{
    const SDWord size = static_cast<SDWord>(payload.size());
    if (size > MAX_DATA_BLOCK_PAYLOAD)
    {
        RefuseBlock(size, caller);
        return false;
    }
    QByteArray bytes;
    bytes.reserve(size + 1);
    // Tag in bits 7-5, payload length in bits 4-0: tag 2 with 6 bytes gives 0x46.
    bytes.append(static_cast<char>(((tag & 0x07) << 5) | size));
    bytes.append(payload);
    const Bool written =
        InsertBytes(static_cast<SDWord>(bytes.size()), reinterpret_cast<const Byte*>(bytes.constData()));
    // Recomputed whether or not the bytes went in, so byte 127 matches the block's bytes either
    // way.
    UpdateChecksum();
    return written;
}

Bool CLASS_EXTENSION_CEA_861::InsertExtendedDataBlock(SDWord kind, const QByteArray& body, const char* caller)
{
    QByteArray payload;
    payload.reserve(body.size() + 1);
    // An unmapped kind writes extended tag 0. The tag byte counts in the payload, so the body has
    // one byte less room than a plain block.
    payload.append(static_cast<char>(MapValue(extendedTagMap, kind, 0)));
    payload.append(body);
    return InsertDataBlock(CEA_TAG_EXTENDED, payload, caller);
}

Byte CLASS_EXTENSION_CEA_861::PayloadByte(const QByteArray& payload, SDWord at)
{
    if (at < 0 || at >= payload.size())
        return 0;
    return static_cast<Byte>(payload.at(at));
}

// An unmapped key gives missing: -1 in the extended tag lookup, 0 in InsertExtendedDataBlock.
SDWord CLASS_EXTENSION_CEA_861::MapValue(const QMap<SDWord, SDWord>& map, SDWord key, SDWord missing)
{
    const auto found = map.constFind(key);
    return found == map.constEnd() ? missing : found.value();
}

SDWord CLASS_EXTENSION_CEA_861::MapKey(const QMap<SDWord, SDWord>& map, SDWord value, SDWord missing)
{
    // A linear search in ascending key order, so when two keys share a value the smaller key wins.
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
    {
        if (it.value() == value)
            return it.key();
    }
    return missing;
}

// ----- Detailed timing area --------------------------------------------------------------

void CLASS_EXTENSION_CEA_861::CountDetailedTimingDescriptors()
{
    const SDWord d = GetDtdOffset();
    // A DTD offset of 0-3, or -1 on an invalid block, starts the count at byte 4.
    SDWord start = d > 3 ? d : COLLECTION_START;
    // Slots lie every 18 bytes up to a start of byte 109: from byte 30 they are at 30, 48, 66, 84
    // and 102, so at most five are counted.
    SDWord count = 0;
    // A slot whose pixel clock bytes are both 0 (a display descriptor or
    // padding) ends the list.
    while (start <= LAST_DTD_START && (block[start] != 0 || block[start + 1] != 0))
    {
        ++count;
        start += DTD_SIZE;
    }
    dtdCount = count;
}

// The count found at construction plus the timings AddDetailedTimingDescriptor has written; there
// is no validity test.
SDWord CLASS_EXTENSION_CEA_861::GetNumberOfDetailedTimings() const
{
    return dtdCount;
}

// ----- Audio blocks ------------------------------------------------------------------------

namespace
{
const SDWord SAD_SIZE = 3;
const SDWord AUDIO_FORMAT_UNKNOWN = 24;
const SDWord AUDIO_CODE_EXTENDED = 15;

// Bits 0..count-1 of value into entries 0..count-1 of bits (grown when short).
void SetBitsFromByte(QBitArray& bits, Byte value, SDWord count)
{
    // Only ever grows the array; entries past count keep their earlier values.
    if (bits.size() < count)
        bits.resize(count);
    for (SDWord i = 0; i < count; ++i)
        bits.setBit(i, ((value >> i) & 1) != 0);
}

// Entries 0..count-1 of bits as the low bits of a byte (missing entries 0).
Byte ByteFromBits(const QBitArray& bits, SDWord count)
{
    Byte value = 0;
    for (SDWord i = 0; i < count && i < bits.size(); ++i)
    {
        if (bits.testBit(i))
            value = static_cast<Byte>(value | (1u << i));
    }
    return value;
}

Bool BitAt(const QBitArray& bits, SDWord i)
{
    return i < bits.size() && bits.testBit(i);
}
} // namespace

// Format 0 holds its channel count only, and a reserved extension type
// (format 24 and above) is read in the L-PCM layout without its code.
std::array<Byte, 3> CLASS_EXTENSION_CEA_861::GetAudioFieldBits(DWord format)
{
    // Each mask marks the bits of descriptor bytes 0-2 that the format's fields hold; the other
    // bits travel in reservedBits. L-PCM (format 1) holds code and channels in byte 0, seven rates
    // in byte 1 and three depths in byte 2; format 22 keeps only the four rate bits 0x56 of byte
    // 1.
    if (format == 0)
        return {0x7F, 0x00, 0x00};
    if (format == 1 || format == 14)
        return {0x7F, 0x7F, 0x07};
    if (format <= 13)
        return {0x7F, 0x7F, 0xFF};
    if (format <= 17)
        return {0x7F, 0x1F, 0xFE};
    if (format == 18)
        return {0x7F, 0x7F, 0xF8};
    if (format <= 20)
        return {0x7F, 0x1F, 0xFF};
    if (format == 21)
        return {0x78, 0x7F, 0xFF};
    if (format == 22)
        return {0x78, 0x56, 0xFF};
    if (format == 23)
        return {0xFF, 0xFF, 0xFF};
    // Format 24 and above hold only the channel bits of byte 0, so their code and extension type
    // bits come back through reservedBits.
    return {0x07, 0x7F, 0x07};
}

QList<CLASS_EXTENSION_CEA_861::T_AUDIO_DESCRIPTOR> CLASS_EXTENSION_CEA_861::GetAudioData(SDWord index) const
{
    QList<T_AUDIO_DESCRIPTOR> descriptors;
    QByteArray payload;
    if (!FindBlockPayload(CEA_TAG_AUDIO, -1, index, payload))
        return descriptors;
    // One descriptor per started group of three bytes; bytes the block lacks read as 0.
    for (SDWord at = 0; at < payload.size(); at += SAD_SIZE)
    {
        const Byte b0 = PayloadByte(payload, at);
        const Byte b1 = PayloadByte(payload, at + 1);
        const Byte b2 = PayloadByte(payload, at + 2);
        // Code in bits 6-3 of byte 0, channel count - 1 in bits 2-0: byte 0x15 is code 2 with 6
        // channels.
        const SDWord code = (b0 >> 3) & 0x0F;
        const SDWord channels = (b0 & 0x07) + 1;
        T_AUDIO_DESCRIPTOR sad;
        if (code == 0)
        {
            sad.format = 0;
            sad.maxChannels = channels;
        }
        else if (code == 1)
        {
            sad.format = 1;
            sad.maxChannels = channels;
            SetBitsFromByte(sad.sampleRates, b1, 7);
            SetBitsFromByte(sad.bitDepths, b2, 3);
        }
        else if (code < AUDIO_CODE_EXTENDED)
        {
            sad.format = static_cast<DWord>(MapValue(audioFormatCodeMap, code, AUDIO_FORMAT_UNKNOWN));
            sad.maxChannels = channels;
            SetBitsFromByte(sad.sampleRates, b1, 7);
            // Byte 2 depends on the code: codes 2-8 give a maximum bit rate of 8 times its value,
            // codes 9-13 a raw format-dependent byte, and code 14 a 3-bit profile.
            if (code <= 8)
                sad.maxBitRate = b2 * 8;
            else if (code <= 13)
                sad.formatDependentValue = b2;
            else
                sad.profile = b2 & 0x07;
        }
        else
        {
            // The extension type sits in byte 2 bits 7-3; an unlisted type maps to format 24.
            const SDWord extension = b2 >> 3;
            sad.format = static_cast<DWord>(MapValue(audioExtensionTypeMap, extension, AUDIO_FORMAT_UNKNOWN));
            switch (extension)
            {
            case 4:
            case 5:
            case 6:
            case 8:
            case 10:
                sad.maxChannels = channels;
                // Only rate bits 4-0 count for these types. Frame lengths are byte 2 bits 1 and 2,
                // and the MPEG Surround bit 0 applies to types 8 and 10 only.
                SetBitsFromByte(sad.sampleRates, b1 & 0x1F, 7);
                sad.aacFrameLengths.setBit(0, (b2 & 0x02) != 0);
                sad.aacFrameLengths.setBit(1, (b2 & 0x04) != 0);
                if (extension == 8 || extension == 10)
                    sad.mpegSurround = (b2 & 0x01) != 0;
                break;
            case 7:
                // DRA: channel count and sample rates like the other formats.
                sad.maxChannels = channels;
                SetBitsFromByte(sad.sampleRates, b1, 7);
                break;
            case 11:
                SetBitsFromByte(sad.sampleRates, b1, 7);
                sad.formatDependentValue = b2 & 0x07;
                break;
            case 12:
                // AC-4 names the 44.1, 48, 96 and 192 kHz rates only.
                SetBitsFromByte(sad.sampleRates, b1 & 0x56, 7);
                sad.formatDependentValue = b2 & 0x07;
                break;
            case 13:
                // A 5-bit channel count - 1 spread over three places: b0 = 0xFB with b1 bit 7 set
                // gives 3 + 8 + 16 + 1 = 28 channels.
                sad.maxChannels = (b0 & 0x07) + 8 * (b0 >> 7) + 16 * (b1 >> 7) + 1;
                SetBitsFromByte(sad.sampleRates, b1, 7);
                SetBitsFromByte(sad.bitDepths, b2, 3);
                break;
            default:
                // A reserved extension type: the descriptor is kept, read in
                // the L-PCM layout; its code and type stay in reservedBits.
                TRACE_ERROR(QStringLiteral("Unkwown extension audio type code"));
                sad.maxChannels = channels;
                SetBitsFromByte(sad.sampleRates, b1, 7);
                SetBitsFromByte(sad.bitDepths, b2, 3);
                break;
            }
        }
        const std::array<Byte, 3> held = GetAudioFieldBits(sad.format);
        // The bits outside the format's fields, kept so that AddAudioDataBlock can write them
        // back.
        sad.reservedBits = {static_cast<Byte>(b0 & ~held[0]), static_cast<Byte>(b1 & ~held[1]),
                            static_cast<Byte>(b2 & ~held[2])};
        descriptors.append(sad);
    }
    return descriptors;
}

Bool CLASS_EXTENSION_CEA_861::AddAudioDataBlock(const QList<T_AUDIO_DESCRIPTOR>& descriptors)
{
    QByteArray payload;
    payload.reserve(descriptors.size() * SAD_SIZE);
    for (const T_AUDIO_DESCRIPTOR& sad : descriptors)
    {
        // Unsigned, so that any channel count (INT_MIN included) keeps its low bits.
        const DWord channelCode = static_cast<DWord>(sad.maxChannels) - 1u;
        const Byte channelBits = static_cast<Byte>(channelCode & 0x07);
        const Byte rates = ByteFromBits(sad.sampleRates, 7);
        const Byte depths = ByteFromBits(sad.bitDepths, 3);
        const Byte aacBits = static_cast<Byte>((BitAt(sad.aacFrameLengths, 1) ? 0x04 : 0) |
                                               (BitAt(sad.aacFrameLengths, 0) ? 0x02 : 0));
        const Byte extended = static_cast<Byte>(AUDIO_CODE_EXTENDED << 3);
        // The reverse lookup gives the extension type for formats 15-23, and 0 for every other
        // format.
        const SDWord extension = MapKey(audioExtensionTypeMap, static_cast<SDWord>(sad.format), 0);
        Byte b0 = 0;
        Byte b1 = 0;
        Byte b2 = 0;
        const DWord format = sad.format;
        if (format >= 2 && format <= 14)
        {
            // Formats 2-14 go back through audioFormatCodeMap to the same code.
            const SDWord code = MapKey(audioFormatCodeMap, static_cast<SDWord>(format), 0);
            b0 = static_cast<Byte>(((code & 0x0F) << 3) | channelBits);
            b1 = rates;
            // The bit rate is stored divided by 8, the inverse of the decoder's times 8; any
            // remainder is dropped.
            if (format <= 8)
                b2 = static_cast<Byte>((sad.maxBitRate / 8) & 0xFF);
            else if (format <= 13)
                b2 = static_cast<Byte>(sad.formatDependentValue & 0xFF);
            else
                b2 = static_cast<Byte>(sad.profile & 0x07);
        }
        else if (format == 15 || format == 16 || format == 17 || format == 19 || format == 20)
        {
            b0 = static_cast<Byte>(extended | channelBits);
            b1 = static_cast<Byte>(rates & 0x1F);
            b2 = static_cast<Byte>((extension << 3) | aacBits);
            // MPEG Surround goes into bit 0 only for formats 19 and 20, the types the decoder
            // reads it from.
            if ((format == 19 || format == 20) && sad.mpegSurround)
                b2 = static_cast<Byte>(b2 | 0x01);
        }
        else if (format == 18)
        {
            b0 = static_cast<Byte>(extended | channelBits);
            b1 = rates;
            b2 = static_cast<Byte>(extension << 3);
        }
        else if (format == 21)
        {
            // Format 21 writes no channel bits, matching its held mask 0x78 for byte 0.
            b0 = extended;
            b1 = rates;
            b2 = static_cast<Byte>((extension << 3) | (sad.formatDependentValue & 0x07));
        }
        else if (format == 22)
        {
            b0 = extended;
            b1 = static_cast<Byte>(rates & 0x56);
            b2 = static_cast<Byte>((extension << 3) | (sad.formatDependentValue & 0x07));
        }
        else if (format == 23)
        {
            // 5-bit channel count - 1: bits 2-0 in byte 0, bit 3 in byte 0 bit 7, bit 4 in byte 1 bit 7.
            b0 = static_cast<Byte>(extended | channelBits | (((channelCode >> 3) & 1) << 7));
            // 28 channels give code 27, binary 11011: bits 2-0 (value 3) go in byte 0, bit 3 in
            // byte 0 bit 7, and bit 4 in byte 1 bit 7.
            b1 = static_cast<Byte>(rates | (((channelCode >> 4) & 1) << 7));
            b2 = static_cast<Byte>((extension << 3) | depths);
        }
        else
        {
            // Format 0, 1 and any unknown format: the L-PCM layout with the format's code.
            const Byte code = format == 1 ? 1 : 0;
            // Format 24 and above write code 0 here; their code bits come back from reservedBits,
            // since byte 0's held mask is only 0x07.
            b0 = static_cast<Byte>((code << 3) | channelBits);
            b1 = rates;
            b2 = depths;
        }
        // The bits no field holds for this format come back as they were read.
        const std::array<Byte, 3> held = GetAudioFieldBits(format);
        // Reserved bits are ORed in only outside the held mask, so they cannot overwrite a field
        // just encoded.
        b0 = static_cast<Byte>(b0 | (sad.reservedBits[0] & ~held[0]));
        b1 = static_cast<Byte>(b1 | (sad.reservedBits[1] & ~held[1]));
        b2 = static_cast<Byte>(b2 | (sad.reservedBits[2] & ~held[2]));
        payload.append(static_cast<char>(b0));
        payload.append(static_cast<char>(b1));
        payload.append(static_cast<char>(b2));
    }
    return InsertDataBlock(CEA_TAG_AUDIO, payload, __func__);
}

Bool CLASS_EXTENSION_CEA_861::GetSpeakerAllocation(Bool out[24], SDWord index) const
{
    QByteArray payload;
    if (!FindBlockPayload(CEA_TAG_SPEAKER_ALLOCATION, -1, index, payload))
        return false;
    // Flags whose byte the block lacks keep the caller's values.
    for (SDWord flag = 0; flag < 24; ++flag)
    {
        // Flag n is bit n % 8 of byte n / 8: flag 10 is byte 1, bit 2.
        const SDWord at = flag / 8;
        if (at < payload.size())
            out[flag] = ((PayloadByte(payload, at) >> (flag % 8)) & 1) != 0;
    }
    return true;
}

Bool CLASS_EXTENSION_CEA_861::AddSpeakerAllocationDataBlock(const Bool flags[24])
{
    // Always three bytes, even when the last ones are 0.
    QByteArray payload(3, '\0');
    for (SDWord flag = 0; flag < 24; ++flag)
    {
        if (flags[flag])
            payload[flag / 8] =
                static_cast<char>(static_cast<Byte>(payload.at(flag / 8)) | (1u << (flag % 8)));
    }
    return InsertDataBlock(CEA_TAG_SPEAKER_ALLOCATION, payload, __func__);
}

// ----- Generic vendor-specific blocks ---------------------------------------------------

namespace
{
// OUI from the first three bytes, least significant first; payload after them.
void DecodeVendorBody(const QByteArray& body, CLASS_EXTENSION_CEA_861::T_VENDOR_SPECIFIC& out)
{
    SDWord oui = 0;
    // A body shorter than 3 bytes gives a partial OUI and an empty payload.
    for (SDWord i = 0; i < 3 && i < body.size(); ++i)
        oui |= static_cast<SDWord>(static_cast<Byte>(body.at(i))) << (8 * i);
    out.oui = oui;
    out.payload = body.size() > 3 ? body.mid(3) : QByteArray();
}

QByteArray EncodeVendorBody(const CLASS_EXTENSION_CEA_861::T_VENDOR_SPECIFIC& block)
{
    QByteArray body;
    body.reserve(3 + block.payload.size());
    body.append(static_cast<char>(block.oui & 0xFF));
    body.append(static_cast<char>((block.oui >> 8) & 0xFF));
    body.append(static_cast<char>((block.oui >> 16) & 0xFF));
    body.append(block.payload);
    return body;
}
} // namespace

Bool CLASS_EXTENSION_CEA_861::GetVendorSpecificData(T_VENDOR_SPECIFIC& out, SDWord index) const
{
    QByteArray body;
    // oui -1 skips the HDMI 1.4b and HDMI Forum blocks, so index counts only the other
    // vendor-specific blocks.
    if (!FindBlockPayload(CEA_TAG_VENDOR_SPECIFIC, -1, index, body))
        return false;
    DecodeVendorBody(body, out);
    return true;
}

Bool CLASS_EXTENSION_CEA_861::AddVendorSpecificDataBlock(const T_VENDOR_SPECIFIC& block)
{
    return InsertDataBlock(CEA_TAG_VENDOR_SPECIFIC, EncodeVendorBody(block), __func__);
}

Bool CLASS_EXTENSION_CEA_861::GetVendorSpecificVideo(T_VENDOR_SPECIFIC& out, SDWord index) const
{
    QByteArray body;
    if (!FindExtendedBlockPayload(CEA_EXT_VENDOR_SPECIFIC_VIDEO, index, body))
        return false;
    DecodeVendorBody(body, out);
    return true;
}

Bool CLASS_EXTENSION_CEA_861::AddVendorSpecificVideoDataBlock(const T_VENDOR_SPECIFIC& block)
{
    return InsertExtendedDataBlock(CEA_EXT_VENDOR_SPECIFIC_VIDEO, EncodeVendorBody(block), __func__);
}

Bool CLASS_EXTENSION_CEA_861::GetVendorSpecificAudio(T_VENDOR_SPECIFIC& out, SDWord index) const
{
    QByteArray body;
    if (!FindExtendedBlockPayload(CEA_EXT_VENDOR_SPECIFIC_AUDIO, index, body))
        return false;
    DecodeVendorBody(body, out);
    return true;
}

Bool CLASS_EXTENSION_CEA_861::AddVendorSpecificAudioDataBlock(const T_VENDOR_SPECIFIC& block)
{
    return InsertExtendedDataBlock(CEA_EXT_VENDOR_SPECIFIC_AUDIO, EncodeVendorBody(block), __func__);
}

Bool CLASS_EXTENSION_CEA_861::AddDetailedTimingDescriptor(const T_DETAILED_TIMING& timing)
{
    // Counted up front, whether or not the timing is written.
    runningSize += DTD_SIZE;
    const SDWord d = GetDtdOffset();
    Bool written = false;
    if (d >= COLLECTION_START)
    {
        // The new timing goes right after the counted ones and must start by byte 109, so that its
        // 18 bytes end before the checksum.
        const SDWord position = d + DTD_SIZE * dtdCount;
        if (position <= LAST_DTD_START)
        {
            Byte descriptor[DTD_SIZE] = {};
            QString refusal;
            // A timing the encoder refuses is traced with the encoder's reason and raises the
            // running size to at least 129.
            if (EncodeDetailedTimingBytes(timing, descriptor, refusal))
            {
                std::memcpy(block + position, descriptor, sizeof(descriptor));
                ++dtdCount;
                written = true;
            }
            else
            {
                TRACE_ERROR(refusal);
                runningSize = qMax(runningSize, REFUSED_SIZE);
            }
        }
    }
    // Recomputed on every call, including when nothing was written.
    UpdateChecksum();
    return written;
}

Bool CLASS_EXTENSION_CEA_861::GetDetailedTimingDescriptor(QList<T_DETAILED_TIMING>& out) const
{
    if (!valid)
    {
        TRACE_ERROR(QStringLiteral("Invalid block."));
        return false;
    }
    // The list is appended to, not cleared, and the result reports whether it holds any entry at
    // all, including entries the caller put there.
    SDWord start = block[2] > 3 ? block[2] : COLLECTION_START;
    for (SDWord i = 0; i < dtdCount && start <= LAST_DTD_START; ++i, start += DTD_SIZE)
    {
        T_DETAILED_TIMING timing;
        DecodeDetailedTimingBytes(block + start, QString(), timing);
        out.append(timing);
    }
    return !out.isEmpty();
}

QByteArray CLASS_EXTENSION_CEA_861::GetDescriptorsAfterDetailedTimings() const
{
    // No descriptors when the block is invalid or byte 2 is below 4.
    if (!valid || block[2] < COLLECTION_START)
    {
        return QByteArray();
    }
    const SDWord first = block[2] + DTD_SIZE * dtdCount;
    SDWord end = first;
    // Scans whole 18-byte slots from just after the counted timings; the bytes returned end with
    // the last slot that holds a nonzero byte, and all-zero slots before it are kept. With byte 2
    // at 30 and two timings, slots 66, 84 and 102 are scanned, and a nonzero byte only in slot 84
    // gives 36 bytes.
    for (SDWord start = first; start <= LAST_DTD_START; start += DTD_SIZE)
    {
        for (SDWord i = start; i < start + DTD_SIZE; ++i)
        {
            if (block[i] != 0)
            {
                end = start + DTD_SIZE;
                break;
            }
        }
    }
    return QByteArray(reinterpret_cast<const char*>(block + first), end - first);
}

Bool CLASS_EXTENSION_CEA_861::AddDescriptorsAfterDetailedTimings(const QByteArray& descriptors)
{
    if (descriptors.isEmpty())
    {
        return true;
    }
    // Rounded up to whole slots: 20 bytes take 2 slots and add 36 to the running size.
    const SDWord slotCount = (static_cast<SDWord>(descriptors.size()) + DTD_SIZE - 1) / DTD_SIZE;
    runningSize += DTD_SIZE * slotCount;
    const SDWord d = GetDtdOffset();
    if (d < COLLECTION_START)
    {
        return false;
    }
    const SDWord position = d + DTD_SIZE * dtdCount;
    // The slots must end by byte 127: at position 66, three slots end at 120 and fit.
    if (position + DTD_SIZE * slotCount > LAST_DTD_START + DTD_SIZE)
    {
        return false;
    }
    // Only the given bytes are copied, and dtdCount stays as it is, so these descriptors are not
    // counted as timings.
    std::memcpy(block + position, descriptors.constData(), static_cast<size_t>(descriptors.size()));
    UpdateChecksum();
    return true;
}

// ----- Video blocks --------------------------------------------------------------------------

namespace
{
// One SVD byte: bit 7 marks a native format for VICs 1-64 only (a larger VIC
// uses bit 7 itself).
char SvdByte(const CLASS_EXTENSION_CEA_861::T_VIDEO_DESCRIPTOR& descriptor)
{
    // Native VIC 16 gives 0x90; VIC 200 is written as 0xC8 whatever isNative says.
    Byte value = static_cast<Byte>(descriptor.vic & 0xFF);
    if (descriptor.isNative && descriptor.vic >= 1 && descriptor.vic <= 64)
        value = static_cast<Byte>(value | 0x80);
    return static_cast<char>(value);
}

QByteArray SvdBytes(const QList<CLASS_EXTENSION_CEA_861::T_VIDEO_DESCRIPTOR>& descriptors)
{
    QByteArray bytes;
    bytes.reserve(descriptors.size());
    for (const CLASS_EXTENSION_CEA_861::T_VIDEO_DESCRIPTOR& descriptor : descriptors)
        bytes.append(SvdByte(descriptor));
    return bytes;
}

// SVR codes that name no VIC and no DTD.
Bool IsReservedSvr(Byte svr)
{
    return svr == 0 || svr == 128 || (svr >= 145 && svr <= 192) || svr >= 254;
}
} // namespace

QList<CLASS_EXTENSION_CEA_861::T_VIDEO_DESCRIPTOR> CLASS_EXTENSION_CEA_861::GetVideoData(SDWord index) const
{
    QByteArray payload;
    if (!FindBlockPayload(CEA_TAG_VIDEO, -1, index, payload))
        return {};
    return ComputeVideoDescriptorFromRawData(payload);
}

QList<CLASS_EXTENSION_CEA_861::T_VIDEO_DESCRIPTOR>
CLASS_EXTENSION_CEA_861::GetYcc420VideoData(SDWord index) const
{
    QByteArray body;
    if (!FindExtendedBlockPayload(CEA_EXT_YCC_420_VIDEO, index, body))
        return {};
    return ComputeVideoDescriptorFromRawData(body);
}

QList<CLASS_EXTENSION_CEA_861::T_VIDEO_DESCRIPTOR>
CLASS_EXTENSION_CEA_861::ComputeVideoDescriptorFromRawData(const QByteArray& svdBytes) const
{
    QList<T_VIDEO_DESCRIPTOR> descriptors;
    descriptors.reserve(svdBytes.size());
    for (const char raw : svdBytes)
    {
        const Byte svd = static_cast<Byte>(raw);
        T_VIDEO_DESCRIPTOR descriptor;
        // Codes 129-192 are native VICs 1-64, so 0x90 (144) is native VIC 16; any other code is
        // the VIC itself.
        descriptor.isNative = svd >= 129 && svd <= 192;
        descriptor.vic = descriptor.isNative ? svd - 128u : svd;
        // The reserved codes 0 and 128 name no format; their records keep
        // the byte in place (VIC 0 or 128) and are not traced.
        if (svd == 0 || svd == 128)
        {
            descriptors.append(descriptor);
            continue;
        }
        Bool found = false;
        // An unknown VIC is traced, but its record is still kept with its code.
        descriptor.format = FindCeaFormatByVicAlternate(static_cast<Word>(descriptor.vic), &found);
        if (!found)
            TRACE_ERROR(QStringLiteral("Unknown VIC ") + QString::number(descriptor.vic));
        descriptors.append(descriptor);
    }
    return descriptors;
}

Bool CLASS_EXTENSION_CEA_861::AddVideoDataBlock(const QList<T_VIDEO_DESCRIPTOR>& descriptors)
{
    return InsertDataBlock(CEA_TAG_VIDEO, SvdBytes(descriptors), __func__);
}

Bool CLASS_EXTENSION_CEA_861::AddYcc420VideoDataBlock(const QList<T_VIDEO_DESCRIPTOR>& descriptors)
{
    return InsertExtendedDataBlock(CEA_EXT_YCC_420_VIDEO, SvdBytes(descriptors), __func__);
}

CLASS_EXTENSION_CEA_861::T_420_CAPABILITY_MAP CLASS_EXTENSION_CEA_861::Get420CapabilityMap(SDWord index) const
{
    QByteArray body;
    if (!FindExtendedBlockPayload(CEA_EXT_YCC_420_CAPABILITY_MAP, index, body))
        return T_420_CAPABILITY_MAP();
    return ConvertByteArrayToBitArray(body);
}

Bool CLASS_EXTENSION_CEA_861::Add420CapabilityMapDataBlock(const T_420_CAPABILITY_MAP& map)
{
    return InsertExtendedDataBlock(CEA_EXT_YCC_420_CAPABILITY_MAP, ConvertBitArrayToByteArray(map), __func__);
}

QList<T_FORMAT_PARAMETERS> CLASS_EXTENSION_CEA_861::GetVideoFormatPreference(QList<SDWord>& dtdIndexes,
                                                                             QBitArray& isDtd,
                                                                             SDWord index) const
{
    QList<T_FORMAT_PARAMETERS> formats;
    SDWord offset = 0;
    SDWord length = 0;
    // The block is searched once here for the offset used in traces, then again for the body.
    if (!IsBlockWithExtendedTagPresent(CEA_EXT_VIDEO_FORMAT_PREFERENCE, &offset, &length, index))
        return formats;
    QByteArray body;
    FindExtendedBlockPayload(CEA_EXT_VIDEO_FORMAT_PREFERENCE, index, body);
    // One bit per SVR byte: set for a DTD reference, clear for a format entry, and each clear bit
    // has one entry in the returned list. dtdIndexes is appended to, not cleared.
    isDtd = QBitArray(body.size());
    for (SDWord k = 0; k < body.size(); ++k)
    {
        const Byte svr = static_cast<Byte>(body.at(k));
        // The SVR's byte in the block: the extended tag is at position offset.
        const SDWord octet = offset + 1 + k + COLLECTION_START;
        if (IsReservedSvr(svr))
        {
            TRACE_ERROR(QStringLiteral("Format video identification code reserved by CEA: ") +
                        QString::number(svr) + QStringLiteral(" at octet: ") + QString::number(octet));
            // Kept as a format holding only its raw code, so that each clear
            // bit has its format and the block is written back unchanged.
            T_FORMAT_PARAMETERS raw;
            raw.vic = svr;
            formats.append(raw);
        }
        else if (svr >= 129 && svr <= 144)
        {
            // Codes 129-144 refer to DTDs 1-16: 130 is the second DTD.
            dtdIndexes.append(svr - 128);
            isDtd.setBit(k);
        }
        else
        {
            Bool found = false;
            T_FORMAT_PARAMETERS format = FindCeaFormatByVic(svr, &found);
            if (!found)
            {
                TRACE_ERROR(QStringLiteral("Format unsupported by Quorvia. format video identification: ") +
                            QString::number(svr) + QStringLiteral(" at octet: ") + QString::number(octet));
                // The zeroed format keeps the code it was read from.
                format.vic = svr;
            }
            formats.append(format);
        }
    }
    return formats;
}

Bool CLASS_EXTENSION_CEA_861::AddVideoFormatPreferenceDataBlock(const QList<T_FORMAT_PARAMETERS>& formats,
                                                                const QList<SDWord>& dtdIndexes,
                                                                const QBitArray& isDtd)
{
    QByteArray svrs;
    svrs.reserve(isDtd.size());
    SDWord nextDtd = 0;
    SDWord nextFormat = 0;
    // isDtd sets the order; dtdIndexes and formats are consumed in step, each through its own
    // counter.
    for (SDWord k = 0; k < isDtd.size(); ++k)
    {
        if (isDtd.testBit(k))
        {
            if (nextDtd >= dtdIndexes.size())
            {
                TRACE_ERROR(QStringLiteral("Fewer DTD indexes than DTD entries."));
                // Returns before anything is inserted, so the running size and the block stay as
                // they were.
                return false;
            }
            // Indexes outside 1-16 are clamped: 0 gives 129 and 20 gives 144.
            const SDWord dtdIndex = qBound<SDWord>(1, dtdIndexes.at(nextDtd++), 16);
            svrs.append(static_cast<char>(128 + dtdIndex));
        }
        else
        {
            if (nextFormat >= formats.size())
            {
                TRACE_ERROR(QStringLiteral("Fewer formats than format entries."));
                return false;
            }
            // The VIC's low 8 bits go out as they are, reserved codes included, so a block that
            // was read is written back byte for byte.
            svrs.append(static_cast<char>(formats.at(nextFormat++).vic & 0xFF));
        }
    }
    return InsertExtendedDataBlock(CEA_EXT_VIDEO_FORMAT_PREFERENCE, svrs, __func__);
}

QString CLASS_EXTENSION_CEA_861::GetPreferredFormatName() const
{
    QList<SDWord> dtdIndexes;
    QBitArray isDtd;
    const QList<T_FORMAT_PARAMETERS> formats = GetVideoFormatPreference(dtdIndexes, isDtd, 0);
    SDWord nextDtd = 0;
    SDWord nextFormat = 0;
    for (SDWord k = 0; k < isDtd.size(); ++k)
    {
        if (!isDtd.testBit(k))
        {
            // A clear bit has its format; a reserved code or a VIC without a
            // table row (no active size) names no format: the next entry decides.
            const T_FORMAT_PARAMETERS format = formats.value(nextFormat++);
            if (format.hActive != 0)
                return FormatTimingName(format);
            continue;
        }
        // A DTD entry names the DTD its index designates (1 = the first).
        const SDWord dtdIndex = dtdIndexes.value(nextDtd++, 0);
        QList<T_DETAILED_TIMING> timings;
        if (GetDetailedTimingDescriptor(timings) && dtdIndex >= 1 && dtdIndex <= timings.size())
            return FormatTimingName(timings.at(dtdIndex - 1).format);
    }
    // Empty when no entry names a format or a DTD, or when there is no first video format
    // preference block.
    return QString();
}
