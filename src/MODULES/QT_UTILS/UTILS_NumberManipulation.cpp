/*
 * Stateless helpers that move integers between raw bytes, the lower-case hexadecimal text
 * QByteArray::toHex() gives, 32-entry bit arrays and 6-bit printable characters. The hexadecimal
 * readers re-encode the whole source on each call and parse it two digits at a time through
 * ReadHexPair. ConvertHexStringToByteArray goes the other way, checking with IsHexDigit and
 * converting with HexDigitValue. SplitInSixBitGroups builds each of its characters through
 * EncodeSixBitChar.
 */
#include "MODULES/QT_UTILS/UTILS_NumberManipulation.h"

#include <algorithm>

#include "MODULES/QT_TRACES/TRACES_Message.h"

namespace
{
// Reads up to two hexadecimal digits of the text from the digit offset on.
// False when no digit is left there.
Bool ReadHexPair(const QByteArray& hexText, qint64 digitOffset, Word* value)
{
    *value = 0;
    // A negative or past-the-end offset gives false with *value left at 0. An offset on the last
    // digit reads that one digit alone, because mid returns only what is left.
    if (digitOffset < 0 || digitOffset >= hexText.size())
    {
        return false;
    }
    Bool ok = false;
    const Word read = hexText.mid(digitOffset, 2).toUShort(&ok, 16);
    if (ok)
    {
        *value = read;
    }
    return ok;
}

Bool IsHexDigit(QChar character)
{
    const char16_t code = character.unicode();
    return (code >= u'0' && code <= u'9') || (code >= u'a' && code <= u'f') || (code >= u'A' && code <= u'F');
}

// It is only called after IsHexDigit has accepted the character, so the last branch covers 'A' to
// 'F'.
Byte HexDigitValue(QChar character)
{
    const char16_t code = character.unicode();
    if (code >= u'0' && code <= u'9')
    {
        return static_cast<Byte>(code - u'0');
    }
    if (code >= u'a' && code <= u'f')
    {
        return static_cast<Byte>(code - u'a' + 10);
    }
    return static_cast<Byte>(code - u'A' + 10);
}
} // namespace

void AppendWordLittleEndian(Word value, QByteArray& target)
{
    target.append(static_cast<char>(value & 0xFF));
    target.append(static_cast<char>((value >> 8) & 0xFF));
}

void ReadBigEndianValue(const QByteArray& source, DWord index, DWord count, Word* value)
{
    if (value == nullptr)
    {
        return;
    }
    *value = 0;
    const qint64 size = source.size();
    // At most two bytes fit a Word, so a larger count still reads two, and a count of 0 reads none
    // and leaves 0. Example: for bytes 12 34 56 with index 1 and count 2, 1 + 2 reaches the size
    // 3, toRead becomes 3 - 1 = 2, and the loop gives 0x3456.
    qint64 toRead = qMin<qint64>(count, 2);
    if (static_cast<qint64>(index) + toRead >= size)
    {
        if (static_cast<qint64>(index) >= size)
        {
            return;
        }
        toRead = size - index;
    }
    Word result = 0;
    for (qint64 i = 0; i < toRead; ++i)
    {
        result = static_cast<Word>((result << 8) | static_cast<Byte>(source.at(index + i)));
    }
    *value = result;
}

Word ReadWordFromHex(const QByteArray& source, DWord digitOffset)
{
    const QByteArray hexText = source.toHex();
    Word high = 0;
    Word low = 0;
    // Only the second pair decides failure; if it is present, the first one is too. Example: for
    // bytes 12 34 56 at offset 1, high reads "23" and low reads "45", giving 0x2345.
    ReadHexPair(hexText, digitOffset, &high);
    if (!ReadHexPair(hexText, static_cast<qint64>(digitOffset) + 2, &low))
    {
        return 0;
    }
    return static_cast<Word>((high << 8) | low);
}

DWord ReadDWordFromHex(const QByteArray& source, DWord byteOffset)
{
    const QByteArray hexText = source.toHex();
    // The byte offset is doubled into a digit offset. Only a missing fourth pair returns 0, and
    // since later pairs lie further on, any missing earlier pair means the fourth is missing too.
    // Example: bytes 01 02 03 04 at offset 0 give 0x01020304; at offset 1 the fourth pair is past
    // the text and the result is 0.
    const qint64 start = 2 * static_cast<qint64>(byteOffset);
    DWord result = 0;
    for (qint64 pair = 0; pair < 4; ++pair)
    {
        Word byte = 0;
        if (!ReadHexPair(hexText, start + 2 * pair, &byte) && pair == 3)
        {
            return 0;
        }
        result = (result << 8) | byte;
    }
    return result;
}

QByteArray ConvertDWordToByteArray(DWord value, Bool littleEndian)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
    {
        const char byte = static_cast<char>((value >> (8 * i)) & 0xFF);
        // Byte i holds bits 8i to 8i+7, so 0x11223344 gives 44 33 22 11 little-endian and 11 22 33
        // 44 otherwise.
        bytes[littleEndian ? i : 3 - i] = byte;
    }
    return bytes;
}

QByteArray ReverseByteArray(const QByteArray& source)
{
    QByteArray reversed(source);
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

QBitArray ConvertDWordToQBitArray(DWord value)
{
    QBitArray bits(32);
    for (int i = 0; i < 32; ++i)
    {
        bits.setBit(i, ((value >> i) & 1) != 0);
    }
    return bits;
}

DWord ConvertQBitArrayToDWord(const QBitArray& bits)
{
    if (bits.size() != 32)
    {
        TRACE_ERROR(QStringLiteral("Wrong size for the QBitArray: %1, must be 32").arg(bits.size()));
        return 0;
    }
    DWord value = 0;
    for (int i = 0; i < 32; ++i)
    {
        if (bits.testBit(i))
        {
            value |= DWord(1) << i;
        }
    }
    return value;
}

QByteArray EncodeSixBitChar(const QByteArray& holder)
{
    if (holder.isEmpty())
    {
        return QByteArray(1, '`');
    }
    // A 6-bit value v becomes the code v + 32, so 0 to 63 map to codes 32 to 95. Only the first
    // byte of holder counts.
    return QByteArray(1, static_cast<char>(static_cast<Byte>(static_cast<Byte>(holder.at(0)) + 32)));
}

DWord SplitInSixBitGroups(const QByteArray& source, DWord length, QByteArray& target)
{
    // Never read past the source, whatever length the caller gives.
    const qint64 count = qMin<qint64>(length, source.size());
    qint64 position = 0;
    // The lambda overwrites target in place while it has room and appends past its end. Any
    // characters of target beyond the last one written are kept.
    const auto put = [&target, &position](Byte sixBits)
    {
        const char character = EncodeSixBitChar(QByteArray(1, static_cast<char>(sixBits))).at(0);
        if (position < target.size())
        {
            target[position] = character;
        }
        else
        {
            target.append(character);
        }
        ++position;
    };
    for (qint64 group = 0; group < count; group += 3)
    {
        const Byte b0 = static_cast<Byte>(source.at(group));
        const Byte b1 = group + 1 < count ? static_cast<Byte>(source.at(group + 1)) : 0;
        const Byte b2 = group + 2 < count ? static_cast<Byte>(source.at(group + 2)) : 0;
        // Example: bytes 4D 61 6E give the 6-bit values 19, 22, 5 and 46. A last group of one byte
        // still yields four characters, with its missing bytes read as 0, so the return value is 4
        // for each started group of three.
        put(static_cast<Byte>((b0 >> 2) & 0x3F));
        put(static_cast<Byte>(((b0 << 4) & 0x30) | (b1 >> 4)));
        put(static_cast<Byte>(((b1 << 2) & 0x3C) | (b2 >> 6)));
        put(static_cast<Byte>(b2 & 0x3F));
    }
    return static_cast<DWord>(position);
}

Bool ConvertHexStringToByteArray(const QString& hexText, Byte byteCount, QByteArray& target)
{
    // A byteCount of 0 needs no digits, so it returns true with nothing appended. Example: "1Fa0"
    // with a count of 2 appends 1F, then A0.
    const qsizetype digits = 2 * static_cast<qsizetype>(byteCount);
    if (hexText.size() < digits)
    {
        return false;
    }
    // Check every pair before appending, so a refused text leaves target as it was.
    for (qsizetype i = 0; i < digits; ++i)
    {
        if (!IsHexDigit(hexText.at(i)))
        {
            return false;
        }
    }
    for (qsizetype i = 0; i < digits; i += 2)
    {
        target.append(
            static_cast<char>((HexDigitValue(hexText.at(i)) << 4) | HexDigitValue(hexText.at(i + 1))));
    }
    return true;
}
