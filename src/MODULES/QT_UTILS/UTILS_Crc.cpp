/*
 * Computes three table-driven cyclic redundancy checks over byte arrays, with the lookup tables
 * built at compile time from each polynomial and spot-checked by static assertions. Each check has
 * a one-argument form that supplies its initial register value and a two-argument form that folds
 * the array into a register the caller passes; empty data returns that register unchanged.
 */
#include "MODULES/QT_UTILS/UTILS_Crc.h"

#include <array>

namespace
{
// The 256-entry tables follow from each polynomial by the standard
// construction and are built at compile time: reflected (least significant
// bit first) for the 32-bit check, most significant bit first for the 8-bit
// and 16-bit checks.
constexpr std::array<DWord, 256> BuildCrc32Table()
{
    std::array<DWord, 256> table{};
    for (DWord entry = 0; entry < 256; ++entry)
    {
        DWord value = entry;
        for (int bit = 0; bit < 8; ++bit)
        {
            // One shift per bit, least significant first, folding in the reflected polynomial
            // whenever a 1 leaves; entry 1 gives 0x77073096, as asserted below.
            value = (value & 1) != 0 ? (value >> 1) ^ 0xEDB88320u : value >> 1;
        }
        table[entry] = value;
    }
    return table;
}

constexpr std::array<Byte, 256> BuildCrc8Table()
{
    std::array<Byte, 256> table{};
    for (unsigned entry = 0; entry < 256; ++entry)
    {
        unsigned value = entry;
        for (int bit = 0; bit < 8; ++bit)
        {
            // Most significant bit first; the mask keeps the register to 8 bits.
            value = (value & 0x80) != 0 ? ((value << 1) ^ 0x07) & 0xFF : (value << 1) & 0xFF;
        }
        table[entry] = static_cast<Byte>(value);
    }
    return table;
}

constexpr std::array<Word, 256> BuildCrc16Table()
{
    std::array<Word, 256> table{};
    for (unsigned entry = 0; entry < 256; ++entry)
    {
        // The byte enters the top of the 16-bit register before its eight shifts.
        unsigned value = entry << 8;
        for (int bit = 0; bit < 8; ++bit)
        {
            value = (value & 0x8000) != 0 ? ((value << 1) ^ 0x1021) & 0xFFFF : (value << 1) & 0xFFFF;
        }
        table[entry] = static_cast<Word>(value);
    }
    return table;
}

constexpr std::array<DWord, 256> CRC32_TABLE = BuildCrc32Table();
constexpr std::array<Byte, 256> CRC8_TABLE = BuildCrc8Table();
constexpr std::array<Word, 256> CRC16_TABLE = BuildCrc16Table();

// Spot checks of the construction against published table entries.
static_assert(CRC32_TABLE[1] == 0x77073096u && CRC32_TABLE[255] == 0x2D02EF8Du, "CRC-32 table");
static_assert(CRC8_TABLE[1] == 0x07 && CRC8_TABLE[255] == 0xF3, "CRC-8 table");
static_assert(CRC16_TABLE[1] == 0x1021 && CRC16_TABLE[255] == 0x1EF0, "CRC-16 table");
} // namespace

DWord Crc32(const QByteArray& data)
{
    return Crc32(0xFFFFFFFFu, data);
}

DWord Crc32(DWord start, const QByteArray& data)
{
    DWord crc = start;
    for (const char byte : data)
    {
        // The low register byte, mixed with the input byte, picks the table entry; the register
        // then moves down one byte.
        crc = (crc >> 8) ^ CRC32_TABLE[(crc ^ static_cast<Byte>(byte)) & 0xFF];
    }
    return crc;
}

Byte Crc8(const QByteArray& data)
{
    return Crc8(0, data);
}

Byte Crc8(Byte start, const QByteArray& data)
{
    Byte crc = start;
    for (const char byte : data)
    {
        // The register is one byte wide, so the mixed value is itself the index; one 0x01 byte
        // from 0 gives 0x07.
        crc = CRC8_TABLE[crc ^ static_cast<Byte>(byte)];
    }
    return crc;
}

Word Crc16(const QByteArray& data)
{
    return Crc16(0, data);
}

Word Crc16(Word start, const QByteArray& data)
{
    Word crc = start;
    for (const char byte : data)
    {
        // The top register byte mixes with the input byte; from 0, a single 0x01 byte gives
        // CRC16_TABLE[1], which is 0x1021.
        crc = static_cast<Word>(((crc << 8) ^ CRC16_TABLE[((crc >> 8) & 0xFF) ^ static_cast<Byte>(byte)]) &
                                0xFFFF);
    }
    return crc;
}
