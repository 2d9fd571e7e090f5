#ifndef UTILS_NUMBERMANIPULATION_H
#define UTILS_NUMBERMANIPULATION_H

// Free conversions of integers between byte arrays, hexadecimal text, bit
// arrays and a 6-bit character encoding. They keep no state. Hexadecimal text
// is the lower-case text of QByteArray::toHex(): two digits per byte, most
// significant digit first, no separators.

#include <QBitArray>
#include <QByteArray>
#include <QString>

#include "MODULES/QT_TYPES/TYPES_Global.h"

// Appends the low byte of the value, then its high byte.
void AppendWordLittleEndian(Word value, QByteArray& target);

// Reads up to two bytes from index on as one big-endian number into *value
// (0 first). Fewer bytes are read when the array ends earlier; nothing when
// index lies at or beyond its end.
void ReadBigEndianValue(const QByteArray& source, DWord index, DWord count, Word* value);

// Reads the two bytes that start at the digit offset of source's hexadecimal
// text (the offset counts digits: offset 1 reads the value straddling the
// first and second bytes). 0 when the second pair lies beyond the text.
Word ReadWordFromHex(const QByteArray& source, DWord digitOffset);

// Reads four bytes, most significant first, from the byte offset of source's
// hexadecimal text (here the offset counts bytes). 0 when the fourth pair lies
// beyond the text.
DWord ReadDWordFromHex(const QByteArray& source, DWord byteOffset);

// The four bytes of the value, low byte first when littleEndian, else high
// byte first.
QByteArray ConvertDWordToByteArray(DWord value, Bool littleEndian);

QByteArray ReverseByteArray(const QByteArray& source);

// 32 bits, bit i of the array set when bit i of the value is set.
QBitArray ConvertDWordToQBitArray(DWord value);

// The inverse of ConvertDWordToQBitArray; an array that does not hold exactly
// 32 bits is traced and gives 0.
DWord ConvertQBitArrayToDWord(const QBitArray& bits);

// The character of the first byte's 6-bit value (its code plus 32); an empty
// holder gives the grave accent.
QByteArray EncodeSixBitChar(const QByteArray& holder);

// Encodes the first length bytes of source in groups of three bytes as four
// characters of 6 bits each (uuencoding's mapping, without its length
// character and line breaks), a last short group completed with zero bytes.
// The characters replace those of target from position 0 on and extend it
// where it is shorter. length is limited to the size of source. Returns the
// number of characters written.
DWord SplitInSixBitGroups(const QByteArray& source, DWord length, QByteArray& target);

// Appends byteCount bytes read from pairs of hexadecimal digits of hexText
// (either case). False, and nothing appended, when the text holds fewer than
// 2 x byteCount characters or one of those pairs is not two hexadecimal
// digits. Characters beyond 2 x byteCount are ignored.
Bool ConvertHexStringToByteArray(const QString& hexText, Byte byteCount, QByteArray& target);

#endif // UTILS_NUMBERMANIPULATION_H
