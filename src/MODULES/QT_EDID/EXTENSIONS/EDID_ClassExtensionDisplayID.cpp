/*
 * Keeps one 128-byte extension block as a fixed byte array copied from the input, checks it by
 * input size, tag byte and whole-block sum, and reads or writes header fields such as the version
 * and revision nibbles, data block size, product type and extension count. Most setters edit the
 * array and then rewrite the two trailing checksums. Validity is stored once, in the constructor,
 * and the getters test that stored flag rather than the current bytes. Data block objects are kept
 * in a list owned by this object unless TakeDataBlocks hands them to the caller.
 */
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionDisplayID.h"

#include <QSet>

#include <cstring>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_TRACES/TRACES_Message.h"

namespace
{
const Byte DISPLAY_ID_TAG = 0x70;

// Byte 3 bits 3-0 to the product type: codes 0-6 are themselves, 7-15 are not
// in the table.
CLASS_EXTENSION_DISPLAY_ID::T_PRODUCT_TYPE ProductTypeOfCode(Byte code)
{
    static const CLASS_EXTENSION_DISPLAY_ID::T_PRODUCT_TYPE table[] = {
        CLASS_EXTENSION_DISPLAY_ID::PRODUCT_EXTENSION_SECTION,
        CLASS_EXTENSION_DISPLAY_ID::PRODUCT_TEST_STRUCTURE,
        CLASS_EXTENSION_DISPLAY_ID::PRODUCT_DISPLAY_PANEL,
        CLASS_EXTENSION_DISPLAY_ID::PRODUCT_STANDALONE_DISPLAY,
        CLASS_EXTENSION_DISPLAY_ID::PRODUCT_TELEVISION_RECEIVER,
        CLASS_EXTENSION_DISPLAY_ID::PRODUCT_REPEATER_TRANSLATOR,
        CLASS_EXTENSION_DISPLAY_ID::PRODUCT_DIRECT_DRIVE_MONITOR};
    if (code < sizeof(table) / sizeof(table[0]))
    {
        return table[code];
    }
    return CLASS_EXTENSION_DISPLAY_ID::PRODUCT_NOT_IN_TABLE;
}
} // namespace

// dataBlockArea points inside blockBytes, so it lives as long as this object and sees every later
// edit to the array.
CLASS_EXTENSION_DISPLAY_ID::CLASS_EXTENSION_DISPLAY_ID(const QByteArray& data)
    : CLASS_ABSTRACT_EXTENSION(data), dataBlockArea(blockBytes + SECTION_START),
      usedSize(HEADER_AND_CHECKSUMS_SIZE)
{
    // Zeroing first means a short input leaves the rest of the array zero. Longer input is cut at
    // BLOCK_SIZE.
    std::memset(blockBytes, 0, sizeof(blockBytes));
    const qsizetype copied = qMin<qsizetype>(data.size(), BLOCK_SIZE);
    if (copied > 0)
    {
        std::memcpy(blockBytes, data.constData(), static_cast<size_t>(copied));
    }
    // The size test checks inputData's size, not the number of bytes copied.
    valid = RunValidityTests();
    // The blocks of an invalid extension get their objects all the same.
    SplitDataBlocks();
}

CLASS_EXTENSION_DISPLAY_ID::~CLASS_EXTENSION_DISPLAY_ID()
{
    // An object listed twice is deleted once.
    QSet<CLASS_ABSTRACT_DATA_BLOCK*> deleted;
    // std::as_const keeps the range loop from detaching the shared list.
    for (CLASS_ABSTRACT_DATA_BLOCK* block : std::as_const(dataBlocks))
    {
        if (block != nullptr && !deleted.contains(block))
        {
            deleted.insert(block);
            delete block;
        }
    }
    dataBlocks.clear();
}

T_EXTENSION_TYPE CLASS_EXTENSION_DISPLAY_ID::GetExtensionType()
{
    return DISPLAY_ID_EXT;
}

Bool CLASS_EXTENSION_DISPLAY_ID::CheckValidity()
{
    return RunValidityTests();
}

Bool CLASS_EXTENSION_DISPLAY_ID::RunValidityTests()
{
    if (inputData.size() != BLOCK_SIZE)
    {
        errorCode = EXTENSION_ERROR_SIZE;
        return false;
    }
    if (blockBytes[0] != DISPLAY_ID_TAG)
    {
        errorCode = EXTENSION_ERROR_TAG;
        return false;
    }
    Byte sum = 0;
    // The sum of all 128 bytes, checksums included, must wrap to zero. For example, bytes
    // totalling 0x300 pass.
    for (Byte value : blockBytes)
    {
        sum = static_cast<Byte>(sum + value);
    }
    if (sum != 0)
    {
        errorCode = EXTENSION_ERROR_CHECKSUM;
        return false;
    }
    // The section checksum (byte 126) is not tested.
    return true;
}

void CLASS_EXTENSION_DISPLAY_ID::GetRawData(QByteArray& data) const
{
    data.clear();
    data.append(reinterpret_cast<const char*>(blockBytes), BLOCK_SIZE);
}

void CLASS_EXTENSION_DISPLAY_ID::SetVersion(DWord version)
{
    // The version takes the high nibble and the revision in the low nibble is kept. For example,
    // version 2 on byte 0x13 gives 0x23.
    blockBytes[1] = static_cast<Byte>((blockBytes[1] & 0x0F) | ((version & 0x0F) << 4));
    UpdateChecksums();
}

void CLASS_EXTENSION_DISPLAY_ID::SetRevision(DWord revision)
{
    blockBytes[1] = static_cast<Byte>((blockBytes[1] & 0xF0) | (revision & 0x0F));
    UpdateChecksums();
}

void CLASS_EXTENSION_DISPLAY_ID::SetExtensionCount(DWord count)
{
    // The checksums follow at the caller's next setter or WriteDataBlocks.
    blockBytes[4] = static_cast<Byte>(count & 0xFF);
}

void CLASS_EXTENSION_DISPLAY_ID::SetProductTypeIdentifier(T_PRODUCT_TYPE type)
{
    // A rejected type leaves byte 3 unchanged, but the checksums are still rewritten below.
    if (type == PRODUCT_NOT_IN_TABLE || type == PRODUCT_INVALID)
    {
        TRACE_ERROR(QStringLiteral("Unvalid value of product type indentifier"));
    }
    else
    {
        blockBytes[3] = static_cast<Byte>((blockBytes[3] & 0xF0) | (static_cast<DWord>(type) & 0x0F));
    }
    UpdateChecksums();
}

QVersionNumber CLASS_EXTENSION_DISPLAY_ID::GetExtensionVersionAndRevision() const
{
    if (!valid)
    {
        TRACE_ERROR(QStringLiteral("Invalid Extension"));
        return QVersionNumber();
    }
    return QVersionNumber(blockBytes[1] >> 4, blockBytes[1] & 0x0F);
}

CLASS_EXTENSION_DISPLAY_ID::T_PRODUCT_TYPE CLASS_EXTENSION_DISPLAY_ID::GetDisplayProductType() const
{
    if (!valid)
    {
        TRACE_ERROR(QStringLiteral("Invalid block"));
        return PRODUCT_INVALID;
    }
    // Codes 7 to 15 come back as PRODUCT_NOT_IN_TABLE.
    return ProductTypeOfCode(static_cast<Byte>(blockBytes[3] & 0x0F));
}

// Unlike GetDisplayProductType, this reads the raw code even when the block is invalid.
Byte CLASS_EXTENSION_DISPLAY_ID::GetProductTypeCode() const
{
    return static_cast<Byte>(blockBytes[3] & 0x0F);
}

void CLASS_EXTENSION_DISPLAY_ID::SetProductTypeCode(Byte code)
{
    blockBytes[3] = static_cast<Byte>((blockBytes[3] & 0xF0) | (code & 0x0F));
    UpdateChecksums();
}

SDWord CLASS_EXTENSION_DISPLAY_ID::GetExtensionCount() const
{
    if (!valid)
    {
        TRACE_ERROR(QStringLiteral("Invalid block"));
        return -1;
    }
    return blockBytes[4];
}

SDWord CLASS_EXTENSION_DISPLAY_ID::GetDataBlocsSize() const
{
    if (!valid)
    {
        TRACE_ERROR(QStringLiteral("Invalid block"));
        return -1;
    }
    return blockBytes[2];
}

Byte CLASS_EXTENSION_DISPLAY_ID::ComputeSectionChecksum() const
{
    Byte sum = 0;
    // Only bytes 1 to 125 are summed. The result is cast to Byte, so a sum of 0 yields 0, not
    // 0x100.
    for (int i = 1; i <= 125; ++i)
    {
        sum = static_cast<Byte>(sum + blockBytes[i]);
    }
    return static_cast<Byte>(0x100 - sum);
}

Byte CLASS_EXTENSION_DISPLAY_ID::ComputeBlockChecksum() const
{
    Byte sum = 0;
    // Byte 126, the section checksum, is part of this sum, so it must be written before this is
    // computed.
    for (int i = 0; i <= 126; ++i)
    {
        sum = static_cast<Byte>(sum + blockBytes[i]);
    }
    return static_cast<Byte>(0x100 - sum);
}

QWord CLASS_EXTENSION_DISPLAY_ID::ComputePixelClock(const Byte* bytes) const
{
    if (bytes == nullptr)
    {
        return 0;
    }
    // The three bytes are read little-endian, then one is added and the result is scaled. For
    // example, 0x0F,0x27,0x00 gives raw 9999 and returns 100000000.
    const QWord raw = QWord(bytes[0]) | (QWord(bytes[1]) << 8) | (QWord(bytes[2]) << 16);
    return (raw + 1) * 10000;
}

void CLASS_EXTENSION_DISPLAY_ID::UpdateChecksums()
{
    // The section checksum goes first because the block checksum covers byte 126.
    blockBytes[126] = ComputeSectionChecksum();
    blockBytes[127] = ComputeBlockChecksum();
}

Bool CLASS_EXTENSION_DISPLAY_ID::AppendDataBlock(CLASS_ABSTRACT_DATA_BLOCK* block)
{
    // Refusing duplicates keeps each object listed once. The destructor still guards against
    // duplicates.
    if (block == nullptr || dataBlocks.contains(block))
    {
        TRACE_ERROR(QStringLiteral("Invalid data block"));
        return false;
    }
    dataBlocks.append(block);
    return true;
}

QList<CLASS_ABSTRACT_DATA_BLOCK*> CLASS_EXTENSION_DISPLAY_ID::TakeDataBlocks()
{
    QList<CLASS_ABSTRACT_DATA_BLOCK*> taken;
    // The swap empties the member list, so the destructor will not delete blocks the caller now
    // owns.
    taken.swap(dataBlocks);
    return taken;
}
