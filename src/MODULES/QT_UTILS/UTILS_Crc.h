#ifndef UTILS_CRC_H
#define UTILS_CRC_H

// Table-driven cyclic redundancy checks over a byte array. Each comes in two
// forms: from the check's own initial value, and continuing from a register
// value the caller passes (no final XOR is applied, so the check of two arrays
// one after the other equals the continuing form over the second array started
// from the check of the first).
//
//   Crc32: CRC-32/JAMCRC (reflected polynomial 0xEDB88320, initial 0xFFFFFFFF),
//          the complement of the common CRC-32; "123456789" gives 0x340BC6D9.
//   Crc8:  CRC-8/SMBUS (polynomial 0x07, initial 0); "123456789" gives 0xF4.
//   Crc16: CRC-16/XMODEM (polynomial 0x1021, initial 0); "123456789" gives 0x31C3.

#include <QByteArray>

#include "MODULES/QT_TYPES/TYPES_Global.h"

DWord Crc32(const QByteArray& data);
DWord Crc32(DWord start, const QByteArray& data);
Byte Crc8(const QByteArray& data);
Byte Crc8(Byte start, const QByteArray& data);
Word Crc16(const QByteArray& data);
Word Crc16(Word start, const QByteArray& data);

#endif // UTILS_CRC_H
