#ifndef TYPES_GLOBAL_H
#define TYPES_GLOBAL_H

// Program-wide integer names. They are fixed width on every platform: much of
// the EDID and timing arithmetic relies on exact 8-, 16- and 32-bit wrap.

#include <cstdint>

typedef bool Bool;
typedef std::uint8_t Byte;
typedef std::uint16_t Word;
typedef std::uint32_t DWord;
typedef std::uint64_t QWord;
typedef std::int8_t SByte;
typedef std::int16_t SWord;
typedef std::int32_t SDWord;

static_assert(sizeof(Byte) == 1 && sizeof(Word) == 2 && sizeof(DWord) == 4 && sizeof(QWord) == 8,
              "program-wide integer names must be fixed width");

#endif // TYPES_GLOBAL_H
