/*
 * Checks the functions that put a readable name on parts of an EDID: an 18-byte detailed timing,
 * an 18-byte base-block descriptor, a CTA data block, a DisplayID data block read in a section of
 * a given version, and the offsets of a CTA extension header and a DisplayID section header. Each
 * test slot has a _data partner whose rows the QtTest runner feeds it one at a time through
 * QFETCH, matched by the column names and types the partner declares. The slots that take bytes
 * copy the row into an EXACT_BYTES and compare the name with the expected text. They then hand the
 * same row to NameEveryPrefix, which calls the function on every shorter copy and checks nothing,
 * so that a sanitizer can catch a read past the end. The two header slots take a plain int offset
 * and skip both steps.
 */
#include <QtTest>

#include <memory>

#include "MODULES/QT_EDID/EDID_PartNames.h"
#include "TestData.h"

// Fixtures marked "real" are taken from EDIDs of ../shared/corpus/real (the
// first eight digits of the file name follow). Expected rates were worked out
// by hand from the clock and the totals, a half rounded up.

namespace
{
// The bytes in a heap buffer of exactly their size, so that AddressSanitizer
// reports any read past their end (a QByteArray of its own keeps a spare
// terminating byte and capacity after its data).
class EXACT_BYTES
{
public:
    // Allocates exactly source.size() bytes and wraps them with QByteArray::fromRawData, which
    // keeps a pointer to the memory rather than taking a copy. The initializers run in declaration
    // order, not list order: buffer is declared first, so its pointer is valid when bytes is built
    // over it. Members are destroyed in reverse order, so bytes goes before buffer. An empty
    // source gives a zero-length new[] and an empty view.
    explicit EXACT_BYTES(const QByteArray& source)
        : buffer(new char[static_cast<size_t>(source.size())]),
          bytes(QByteArray::fromRawData(buffer.get(), source.size()))
    {
        // The view was built before the data arrived; since it shares this memory, bytes shows
        // these copied contents from here on.
        std::copy(source.cbegin(), source.cend(), buffer.get());
    }
    // The reference, and any data read through it, is valid only while this EXACT_BYTES lives,
    // because bytes borrows buffer's memory.
    const QByteArray& Get() const { return bytes; }

private:
    // Owns the memory that bytes points into; holding a unique_ptr makes the class non-copyable,
    // so no copy of the object can end up sharing the raw buffer.
    std::unique_ptr<char[]> buffer;
    // Does not own its data and must never outlive buffer; only Get hands it out.
    QByteArray bytes;
};

// Calls name on every prefix of bytes, each in a buffer of its own size: a
// name of a part cut short is read within the bytes it has.
template <typename NAME> void NameEveryPrefix(const QByteArray& bytes, NAME name)
{
    // Runs from the empty prefix up to and including the whole input, so an 18-byte row makes 19
    // calls, each with its own exactly sized buffer.
    for (qsizetype size = 0; size <= bytes.size(); ++size)
    {
        const EXACT_BYTES prefix(bytes.left(size));
        // The returned name is not compared here; each call only has to finish without reading
        // past its prefix, which AddressSanitizer would report, and Q_UNUSED keeps the discarded
        // result from drawing a warning.
        const QString text = name(prefix.Get());
        Q_UNUSED(text);
    }
}

// A 1920x1080 detailed timing at 60 Hz, shared by the DetailedTiming and BaseDescriptor rows.
// Clock bytes 02 3A, lowest byte first, give 0x3A02 = 14850 steps of 10 kHz, 148.50 MHz. Byte 4 is
// 0x71: its 7 tops byte 2 to H active 0x780 = 1920 and its 1 tops byte 3 to H blanking 0x118 =
// 280, a total of 2200. Byte 7 is 0x40: V active 0x438 = 1080, V blanking 0x02D = 45, a total of
// 1125. 148500000 / (2200 x 1125) = 60.
const char* DTD_1080P = "02 3A 80 18 71 38 2D 40 58 2C 45 00 50 D0 21 00 00 1E";
} // namespace

// Each private slot is a QtTest test function; QtTest runs X_data first to build the table and
// then runs X once for each row.
class TST_EDID_PART_NAMES : public QObject
{
    Q_OBJECT

private slots:
    void DetailedTiming_data();
    void DetailedTiming();
    void BaseDescriptor_data();
    void BaseDescriptor();
    void CeaDataBlock_data();
    void CeaDataBlock();
    void DisplayIdDataBlock_data();
    void DisplayIdDataBlock();
    void CeaExtensionHeaderByte_data();
    void CeaExtensionHeaderByte();
    void DisplayIdSectionHeaderByte_data();
    void DisplayIdSectionHeaderByte();
};

// Rows of raw detailed-timing bytes and the name DetailedTimingName must give. An empty expected
// string is the function's answer for bytes it does not name as a timing.
void TST_EDID_PART_NAMES::DetailedTiming_data()
{
    QTest::addColumn<QByteArray>("dtd");
    QTest::addColumn<QString>("expected");

    // 148.50 MHz over 2200 x 1125.
    QTest::newRow("1080p60") << Hex(DTD_1080P) << "1920x1080 at 60.00 Hz";
    // real 47ae65da: 138.50 MHz over 2080 x 1111 = 59.934 Hz.
    QTest::newRow("real 59.93 Hz") << Hex("1A 36 80 A0 70 38 1F 40 30 20 35 00 DB 0B 11 00 00 1A")
                                   << "1920x1080 at 59.93 Hz";
    // Rounding, not truncation. real 7b62e24b: 139.45 MHz over 2080 x 1174 =
    // 59.9974 Hz; real aefe95bc: 139.43 MHz over 2080 x 1173 = 59.9888 Hz.
    QTest::newRow("real 59.997 rounds to 60.00")
        << Hex("99 36 80 A0 70 38 28 40 30 20 36 00 35 AD 10 00 00 1A") << "1920x1080 at 60.00 Hz";
    // 59.9888 rounds to 59.99 and 59.9974 to 60.00; truncating would give 59.98 and 59.99, so the
    // two rows tell rounding from truncation.
    QTest::newRow("real 59.989 rounds to 59.99")
        << Hex("97 36 80 A0 70 38 28 40 30 20 35 00 35 AE 10 00 00 18") << "1920x1080 at 59.99 Hz";
    // 20 kHz over 400 x 400 = 0.125 Hz exactly: a half goes up.
    QTest::newRow("exact half rounds up")
        << Hex("02 00 90 00 10 90 00 10 00 00 00 00 00 00 00 00 00 00") << "400x400 at 0.13 Hz";
    // Interlaced: 540 lines a field, a frame of 2 x 562 + 1 = 1125 lines;
    // 74.25 MHz over 2200 x 1125 is 30 frames, 60 fields a second.
    // real 072c8486 (VIC 5) and 015ab465 (VIC 20).
    QTest::newRow("real 1080i60") << Hex("01 1D 80 18 71 1C 16 20 58 2C 25 00 56 50 21 00 00 9E")
                                  << "1920x1080i at 60.00 Hz";
    // Same 74.25 MHz clock and 540-line fields as the row above, but byte 3 0xD0 with byte 4's low
    // nibble 2 makes H blanking 0x2D0 = 720, a total of 2640: 74250000 / (2640 x 1125) = 25
    // frames, shown as 50 fields a second.
    QTest::newRow("real 1080i50") << Hex("01 1D 80 D0 72 1C 16 20 10 2C 25 80 50 1D 74 00 00 9E")
                                  << "1920x1080i at 50.00 Hz";
    // No timing.
    QTest::newRow("pixel clock 0") << Hex("00 00 00 FC 00 44 45 4C 4C 0A 20 20 20 20 20 20 20 20") << "";
    // A zero clock, 17 bytes or no bytes all give an empty name; the name is not guessed from the
    // bytes that are present.
    QTest::newRow("cut short: 17 bytes") << Hex("02 3A 80 18 71 38 2D 40 58 2C 45 00 50 D0 21 00 00") << "";
    QTest::newRow("empty") << QByteArray() << "";
    // H total 0 (no active pixels, no blanking): the size alone.
    QTest::newRow("H total 0") << Hex("02 3A 00 00 00 38 2D 40 58 2C 45 00 50 D0 21 00 00 1E") << "0x1080";
    // A zero total would put zero under the rate, and the rows show the rate left out, leaving the
    // size alone. With bytes 2 to 7 all zero the active sizes are 0 as well, hence 0x0.
    QTest::newRow("both totals 0") << Hex("02 3A 00 00 00 00 00 00 58 2C 45 00 50 D0 21 00 00 1E") << "0x0";
    // Bytes 18 and 19 lie past the descriptor; the name equals the plain 1080p one, so only the
    // first 18 bytes are read.
    QTest::newRow("longer array: 18 bytes read")
        << Hex("02 3A 80 18 71 38 2D 40 58 2C 45 00 50 D0 21 00 00 1E FF FF") << "1920x1080 at 60.00 Hz";

    // Byte 4 one bit at a time: bits 7-4 are bits 11-8 of H active, bits 3-0
    // bits 11-8 of H blanking (from 128 active, 24 blanking).
    QTest::newRow("byte 4 bit 0") << Hex("02 3A 80 18 01 38 2D 40 58 2C 45 00 50 D0 21 00 00 1E")
                                  << "128x1080 at 323.53 Hz";
    // Bit 1 adds 0x200 to H blanking: 128 active plus 0x218 = 536 blanking is 664; 148500000 /
    // (664 x 1125) = 198.795, which rounds to 198.80 Hz.
    QTest::newRow("byte 4 bit 1") << Hex("02 3A 80 18 02 38 2D 40 58 2C 45 00 50 D0 21 00 00 1E")
                                  << "128x1080 at 198.80 Hz";
    QTest::newRow("byte 4 bit 2") << Hex("02 3A 80 18 04 38 2D 40 58 2C 45 00 50 D0 21 00 00 1E")
                                  << "128x1080 at 112.24 Hz";
    // With bit 3, blanking 0x818 = 2072 plus 128 active brings the total back to 2200, so the rate
    // is 60.00 Hz again while the width is 128.
    QTest::newRow("byte 4 bit 3") << Hex("02 3A 80 18 08 38 2D 40 58 2C 45 00 50 D0 21 00 00 1E")
                                  << "128x1080 at 60.00 Hz";
    QTest::newRow("byte 4 bit 4") << Hex("02 3A 80 18 10 38 2D 40 58 2C 45 00 50 D0 21 00 00 1E")
                                  << "384x1080 at 323.53 Hz";
    QTest::newRow("byte 4 bit 5") << Hex("02 3A 80 18 20 38 2D 40 58 2C 45 00 50 D0 21 00 00 1E")
                                  << "640x1080 at 198.80 Hz";
    QTest::newRow("byte 4 bit 6") << Hex("02 3A 80 18 40 38 2D 40 58 2C 45 00 50 D0 21 00 00 1E")
                                  << "1152x1080 at 112.24 Hz";
    // Bit 7 makes H active 0x880 = 2176; with 24 blanking the total is 2200 once more, hence 60.00
    // Hz.
    QTest::newRow("byte 4 bit 7") << Hex("02 3A 80 18 80 38 2D 40 58 2C 45 00 50 D0 21 00 00 1E")
                                  << "2176x1080 at 60.00 Hz";
    // Byte 7 one bit at a time: the same for V active and V blanking (from 56
    // active, 45 blanking).
    QTest::newRow("byte 7 bit 0") << Hex("02 3A 80 18 71 38 2D 01 58 2C 45 00 50 D0 21 00 00 1E")
                                  << "1920x56 at 189.08 Hz";
    // Byte 7 bit 0 makes V blanking 0x12D = 301; 56 + 301 = 357 lines, and 148500000 / (2200 x
    // 357) = 189.08 Hz.
    QTest::newRow("byte 7 bit 1") << Hex("02 3A 80 18 71 38 2D 02 58 2C 45 00 50 D0 21 00 00 1E")
                                  << "1920x56 at 110.11 Hz";
    // Bit 2 makes V blanking 0x42D = 1069, and 56 + 1069 gives the 1125 lines of the 60.00 Hz
    // timing.
    QTest::newRow("byte 7 bit 2") << Hex("02 3A 80 18 71 38 2D 04 58 2C 45 00 50 D0 21 00 00 1E")
                                  << "1920x56 at 60.00 Hz";
    QTest::newRow("byte 7 bit 3") << Hex("02 3A 80 18 71 38 2D 08 58 2C 45 00 50 D0 21 00 00 1E")
                                  << "1920x56 at 31.41 Hz";
    QTest::newRow("byte 7 bit 4") << Hex("02 3A 80 18 71 38 2D 10 58 2C 45 00 50 D0 21 00 00 1E")
                                  << "1920x312 at 189.08 Hz";
    QTest::newRow("byte 7 bit 5") << Hex("02 3A 80 18 71 38 2D 20 58 2C 45 00 50 D0 21 00 00 1E")
                                  << "1920x568 at 110.11 Hz";
    QTest::newRow("byte 7 bit 6") << Hex("02 3A 80 18 71 38 2D 40 58 2C 45 00 50 D0 21 00 00 1E")
                                  << "1920x1080 at 60.00 Hz";
    // Bit 7 makes V active 0x838 = 2104; 2104 + 45 = 2149 lines, and 148500000 / (2200 x 2149) =
    // 31.41 Hz.
    QTest::newRow("byte 7 bit 7") << Hex("02 3A 80 18 71 38 2D 80 58 2C 45 00 50 D0 21 00 00 1E")
                                  << "1920x2104 at 31.41 Hz";
    // Byte 17 one bit at a time: only bit 7 (interlaced) changes the name;
    // then the frame holds 2 x 1080 active and 2 x 1125 + 1 lines.
    QTest::newRow("byte 17 bit 0") << Hex("02 3A 80 18 71 38 2D 40 58 2C 45 00 50 D0 21 00 00 01")
                                   << "1920x1080 at 60.00 Hz";
    // Bits 0 to 6 of byte 17 change nothing in the name, so each of these rows keeps the plain
    // 1080p text.
    QTest::newRow("byte 17 bit 1") << Hex("02 3A 80 18 71 38 2D 40 58 2C 45 00 50 D0 21 00 00 02")
                                   << "1920x1080 at 60.00 Hz";
    QTest::newRow("byte 17 bit 2") << Hex("02 3A 80 18 71 38 2D 40 58 2C 45 00 50 D0 21 00 00 04")
                                   << "1920x1080 at 60.00 Hz";
    QTest::newRow("byte 17 bit 3") << Hex("02 3A 80 18 71 38 2D 40 58 2C 45 00 50 D0 21 00 00 08")
                                   << "1920x1080 at 60.00 Hz";
    QTest::newRow("byte 17 bit 4") << Hex("02 3A 80 18 71 38 2D 40 58 2C 45 00 50 D0 21 00 00 10")
                                   << "1920x1080 at 60.00 Hz";
    QTest::newRow("byte 17 bit 5") << Hex("02 3A 80 18 71 38 2D 40 58 2C 45 00 50 D0 21 00 00 20")
                                   << "1920x1080 at 60.00 Hz";
    QTest::newRow("byte 17 bit 6") << Hex("02 3A 80 18 71 38 2D 40 58 2C 45 00 50 D0 21 00 00 40")
                                   << "1920x1080 at 60.00 Hz";
    // With bit 7 set, the 1080 active lines and 1125 total lines of a field make a frame of 2160
    // and 2251 lines: 148500000 / (2200 x 2251) = 29.986 frames, doubled to 59.97 fields a second,
    // and the height shown is the frame's 2160 with an i.
    QTest::newRow("byte 17 bit 7") << Hex("02 3A 80 18 71 38 2D 40 58 2C 45 00 50 D0 21 00 00 80")
                                   << "1920x2160i at 59.97 Hz";
}

// The checked call reads from a buffer exactly as long as the row, then the prefix sweep runs
// every shorter length of the same row.
void TST_EDID_PART_NAMES::DetailedTiming()
{
    QFETCH(QByteArray, dtd);
    QFETCH(QString, expected);
    const EXACT_BYTES bytes(dtd);
    QCOMPARE(DetailedTimingName(bytes.Get()), expected);
    NameEveryPrefix(dtd, [](const QByteArray& b) { return DetailedTimingName(b); });
}

// Rows of an 18-byte base-block descriptor and its name. A nonzero clock in bytes 0 and 1 names a
// detailed timing followed by the DetailedTiming text; a zero clock makes a display descriptor,
// named by its tag in byte 3.
void TST_EDID_PART_NAMES::BaseDescriptor_data()
{
    QTest::addColumn<QByteArray>("descriptor");
    QTest::addColumn<QString>("expected");

    // The same text DetailedTimingName gives for DTD_1080P, with "detailed timing " in front.
    QTest::newRow("detailed timing") << Hex(DTD_1080P) << "detailed timing 1920x1080 at 60.00 Hz";
    QTest::newRow("real interlaced detailed timing")
        << Hex("01 1D 80 18 71 1C 16 20 58 2C 25 00 56 50 21 00 00 9E")
        << "detailed timing 1920x1080i at 60.00 Hz";
    // The three text descriptors (real 04771045, 04bb3973, 213370f2,
    // 015ab465): the text up to its line feed.
    QTest::newRow("real serial number") << Hex("00 00 00 FF 00 54 46 35 45 45 30 30 39 38 35 32 32 0A")
                                        << "display serial number \"TF5EE0098522\"";
    // Thirteen characters fill bytes 5 to 17 with no line feed, and the whole text is kept.
    QTest::newRow("real serial number of 13 characters")
        << Hex("00 00 00 FF 00 42 5A 33 30 36 34 30 34 33 30 34 33 30")
        << "display serial number \"BZ30640430430\"";
    QTest::newRow("real alphanumeric data string")
        << Hex("00 00 00 FE 00 42 4F 45 20 43 51 0A 20 20 20 20 20 20")
        << "alphanumeric data string \"BOE CQ\"";
    QTest::newRow("real product name")
        << Hex("00 00 00 FC 00 53 41 4D 53 55 4E 47 0A 20 20 20 20 20") << "display product name \"SAMSUNG\"";
    // Trailing blanks are dropped even when no line feed ends the text.
    QTest::newRow("product name, trailing blanks without line feed")
        << Hex("00 00 00 FC 00 44 45 4C 4C 20 55 32 34 31 35 20 20 20")
        << "display product name \"DELL U2415\"";
    // Blanks just before the line feed are dropped as well, leaving the four letters.
    QTest::newRow("product name, blanks before the line feed")
        << Hex("00 00 00 FC 00 44 45 4C 4C 20 20 0A 20 20 20 20 20 20") << "display product name \"DELL\"";
    // Bytes after the first line feed, here 0x00, 0xFF, 0x80 and 0x01, do not reach the name, even
    // though some are not printable.
    QTest::newRow("product name, bytes after the line feed ignored")
        << Hex("00 00 00 FC 00 44 45 4C 4C 0A 00 FF 80 01 20 20 20 20") << "display product name \"DELL\"";
    // A blank before the text stays, so in these rows blanks are trimmed on the right only.
    QTest::newRow("product name, leading blank kept")
        << Hex("00 00 00 FC 00 20 44 45 4C 4C 0A 20 20 20 20 20 20 20") << "display product name \" DELL\"";
    // real 1765fd13: byte 0x80 in the text; a text of 0x00 bytes.
    QTest::newRow("real alphanumeric data string, not printable")
        << Hex("00 00 00 FE 00 4B 50 4E 50 4D 80 4E 45 31 34 4E 34 31") << "alphanumeric data string";
    // When the text is all 0x00, empty after trimming, or holds an unprintable byte such as 0x80,
    // the name is the tag's alone, with no quoted text.
    QTest::newRow("product name of zero bytes")
        << Hex("00 00 00 FC 00 00 00 00 00 00 00 00 00 00 00 00 00 00") << "display product name";
    QTest::newRow("empty product name")
        << Hex("00 00 00 FC 00 0A 20 20 20 20 20 20 20 20 20 20 20 20") << "display product name";
    // Ten bytes hold all of DELL and its line feed, yet no text is shown, because the descriptor
    // itself is short of 18 bytes.
    QTest::newRow("product name cut short") << Hex("00 00 00 FC 00 44 45 4C 4C 0A") << "display product name";
    // The other display descriptors by their tag.
    QTest::newRow("real range limits")
        << Hex("00 00 00 FD 00 18 4B 0F 87 3C 00 0A 20 20 20 20 20 20") << "display range limits";
    QTest::newRow("color point data")
        << Hex("00 00 00 FB 00 01 00 00 00 00 00 00 0A 20 20 20 20 20") << "color point data";
    QTest::newRow("standard timing identifiers")
        << Hex("00 00 00 FA 00 D1 C0 01 01 01 01 01 01 01 01 01 01 0A") << "standard timing identifiers";
    QTest::newRow("color management data")
        << Hex("00 00 00 F9 00 03 00 00 00 00 00 00 00 00 00 00 00 00") << "color management data";
    QTest::newRow("CVT 3-byte timing codes")
        << Hex("00 00 00 F8 00 01 7F 21 98 00 00 00 00 00 00 00 00 00") << "CVT 3-byte timing codes";
    QTest::newRow("established timings III")
        << Hex("00 00 00 F7 00 0A 00 00 00 00 00 00 00 00 00 00 00 00") << "established timings III";
    // Tag 0x10 is the dummy descriptor; the manufacturer rows for tags 0x00, 0x02, 0x0A and 0x0F
    // print the tag as two upper-case hex digits.
    QTest::newRow("real dummy") << Hex("00 00 00 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00")
                                << "dummy descriptor";
    QTest::newRow("real manufacturer 0x00") << Hex("00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")
                                            << "manufacturer specified descriptor (tag 0x00)";
    QTest::newRow("real manufacturer 0x02") << Hex("00 00 00 02 00 0C 2D FF 10 3C C8 0C 17 26 C8 20 20 20")
                                            << "manufacturer specified descriptor (tag 0x02)";
    QTest::newRow("manufacturer 0x0A") << Hex("00 00 00 0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00")
                                       << "manufacturer specified descriptor (tag 0x0A)";
    QTest::newRow("real manufacturer 0x0F") << Hex("00 00 00 0F 00 04 88 04 88 01 02 01 02 91 95 03 04 00")
                                            << "manufacturer specified descriptor (tag 0x0F)";
    // 0x11, 0xF6 and 0xAB fall outside the named tags and get the reserved name with their tag in
    // the same hex form.
    QTest::newRow("real reserved 0x11")
        << Hex("00 00 00 11 00 00 00 00 00 00 00 00 00 00 00 00 00 00") << "reserved descriptor tag 0x11";
    QTest::newRow("reserved 0xF6") << Hex("00 00 00 F6 00 00 00 00 00 00 00 00 00 00 00 00 00 00")
                                   << "reserved descriptor tag 0xF6";
    QTest::newRow("reserved 0xAB") << Hex("00 00 00 AB 00 00 00 00 00 00 00 00 00 00 00 00 00 00")
                                   << "reserved descriptor tag 0xAB";
    // Cut short.
    QTest::newRow("detailed timing cut short")
        << Hex("02 3A 80 18 71 38 2D 40") << "detailed timing (cut short)";
    // Eight bytes with a nonzero clock are a timing too short to read; three zero bytes show a
    // display descriptor but not its tag byte.
    QTest::newRow("display descriptor of 3 bytes") << Hex("00 00 00") << "display descriptor (cut short)";
    // Once byte 3 is present the tag alone gives the name, so four bytes name the range limits in
    // full.
    QTest::newRow("range limits of 4 bytes") << Hex("00 00 00 FD") << "display range limits";
    // Fewer than two bytes cannot show whether the clock is zero, so even the kind of descriptor
    // cannot be told.
    QTest::newRow("one byte") << Hex("00") << "descriptor (cut short)";
    QTest::newRow("empty") << QByteArray() << "descriptor (cut short)";
}

// The same two steps as DetailedTiming: an exact-size check of the row, then the prefix sweep.
void TST_EDID_PART_NAMES::BaseDescriptor()
{
    QFETCH(QByteArray, descriptor);
    QFETCH(QString, expected);
    const EXACT_BYTES bytes(descriptor);
    QCOMPARE(BaseDescriptorName(bytes.Get()), expected);
    NameEveryPrefix(descriptor, [](const QByteArray& b) { return BaseDescriptorName(b); });
}

// Rows of a CTA data block starting at its header byte: bits 7 to 5 are the tag and bits 4 to 0
// the count of bytes after the header. For 0x29, tag 1 and length 9 give the audio block.
void TST_EDID_PART_NAMES::CeaDataBlock_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("expected");

    // Tags 1 to 6 (real 015ab465, 04771045).
    QTest::newRow("real audio") << Hex("29 09 07 07 15 07 50 57 07 01") << "Audio Data Block";
    QTest::newRow("real video") << Hex("4B 01 02 03 04 05 90 11 12 13 14 1F") << "Video Data Block";
    QTest::newRow("real speaker allocation") << Hex("83 01 00 00") << "Speaker Allocation Data Block";
    QTest::newRow("VESA transfer characteristic")
        << Hex("A3 00 00 00") << "VESA Display Transfer Characteristic Data Block";
    // Tags 0 and 6 are reserved and named by number: 0x02 is tag 0 with length 2, 0xC2 is tag 6
    // with length 2.
    QTest::newRow("reserved tag 0") << Hex("02 00 00") << "data block of reserved tag 0";
    QTest::newRow("reserved tag 6") << Hex("C2 00 00") << "data block of reserved tag 6";

    // Vendor-specific by OUI (real 03ee1360, 015ab465, 085a8ca7, 92777c59,
    // a58b6578, cfd30d39, 1ab7605c).
    QTest::newRow("real HDMI 1.4b") << Hex("6D 03 0C 00 10 00 B8 3C 20 00 60 01 03 04")
                                    << "HDMI 1.4b Vendor-Specific Data Block";
    QTest::newRow("real HDMI Forum") << Hex("67 D8 5D C4 01 78 80 03")
                                     << "HDMI Forum Vendor-Specific Data Block";
    QTest::newRow("real AMD") << Hex("68 1A 00 00 01 01 30 4B 00") << "AMD Vendor-Specific Data Block";
    QTest::newRow("real NVIDIA") << Hex("65 4B 04 00 01 01") << "NVIDIA Vendor-Specific Data Block";
    QTest::newRow("real ASUS") << Hex("65 6E 0C 00 10 00") << "ASUS Vendor-Specific Data Block";
    QTest::newRow("real Apple") << Hex("70 FA 10 00 00 12 76 31 FC 78 FB FF 02 10 88 62 D3")
                                << "Apple Vendor-Specific Data Block";
    QTest::newRow("Dolby") << Hex("64 46 D0 00 00") << "Dolby Vendor-Specific Data Block";
    QTest::newRow("HDR10+") << Hex("64 8B 84 90 01") << "HDR10+ Vendor-Specific Data Block";
    // Tag 3 reads the OUI from the three bytes after the header, lowest byte first, and prints it
    // most significant byte first with dashes: 2B 1A 00 becomes 00-1A-2B. OUIs that have a name
    // give the named rows above.
    QTest::newRow("other OUI, most significant byte first")
        << Hex("63 2B 1A 00") << "Vendor-Specific Data Block (OUI 00-1A-2B)";
    // The hex digits come out in upper case: EF CD AB prints as AB-CD-EF.
    QTest::newRow("other OUI, upper-case hex")
        << Hex("64 EF CD AB 00") << "Vendor-Specific Data Block (OUI AB-CD-EF)";
    QTest::newRow("real OUI 0") << Hex("67 00 00 00 01 78 80 01")
                                << "Vendor-Specific Data Block (OUI 00-00-00)";
    // 0x62 says two payload bytes, fewer than the three an OUI needs, so the name has no OUI.
    QTest::newRow("no room for the OUI") << Hex("62 03 0C") << "Vendor-Specific Data Block";
    // 0x6D claims 13 payload bytes but only 2 follow in the array, so the OUI is not read.
    QTest::newRow("OUI cut short") << Hex("6D 03 0C") << "Vendor-Specific Data Block";
    // All three OUI bytes are in the array, yet the header's length of 2 ends the block before the
    // third; the declared length, not the array size, bounds the read.
    QTest::newRow("bytes past the length not read") << Hex("62 03 0C 00 10") << "Vendor-Specific Data Block";

    // Header byte one bit at a time: bits 4-0 the length (a VSDB whose OUI
    // needs 3 bytes), bits 7-5 the tag.
    QTest::newRow("header bit 0") << Hex("61 03 0C 00 10 00 B8 3C 20 00 60 01 03 04")
                                  << "Vendor-Specific Data Block";
    QTest::newRow("header bit 1") << Hex("62 03 0C 00 10 00 B8 3C 20 00 60 01 03 04")
                                  << "Vendor-Specific Data Block";
    // 0x61 and 0x62 give lengths 1 and 2, too short for the OUI, while 0x64 and 0x68 give 4 and 8,
    // enough to read it.
    QTest::newRow("header bit 2") << Hex("64 03 0C 00 10 00 B8 3C 20 00 60 01 03 04")
                                  << "HDMI 1.4b Vendor-Specific Data Block";
    QTest::newRow("header bit 3") << Hex("68 03 0C 00 10 00 B8 3C 20 00 60 01 03 04")
                                  << "HDMI 1.4b Vendor-Specific Data Block";
    // 0x70 claims 16 payload bytes where 13 follow; the three OUI bytes are present, so the HDMI
    // name still shows.
    QTest::newRow("header bit 4") << Hex("70 03 0C 00 10 00 B8 3C 20 00 60 01 03 04")
                                  << "HDMI 1.4b Vendor-Specific Data Block";
    // 0x20, 0x40 and 0x80 give tags 1, 2 and 4 with length 0: a block with no payload is still
    // named by its tag.
    QTest::newRow("header bit 5") << Hex("20") << "Audio Data Block";
    QTest::newRow("header bit 6") << Hex("40") << "Video Data Block";
    QTest::newRow("header bit 7") << Hex("80") << "Speaker Allocation Data Block";

    // Extended tags (real 015ab465, 03ee1360, 9abb1f16, 0afa5ca0).
    QTest::newRow("real video capability") << Hex("E2 00 4F") << "Video Capability Data Block";
    QTest::newRow("real HDR10+ video")
        << Hex("E5 01 8B 84 90 01") << "HDR10+ Vendor-Specific Video Data Block";
    QTest::newRow("real Dolby video")
        << Hex("EB 01 46 D0 00 26 16 13 51 59 99 AA") << "Dolby Vendor-Specific Video Data Block";
    // Extended tags 1 and 17 read an OUI from bytes 2 to 4, printed the same way as for tag 3.
    QTest::newRow("other OUI video") << Hex("E4 01 2B 1A 00")
                                     << "Vendor-Specific Video Data Block (OUI 00-1A-2B)";
    // Length 3 covers the extended tag and two bytes, one short of the OUI, so the name has none;
    // the audio row with length 1 below is the same case.
    QTest::newRow("video without OUI") << Hex("E3 01 8B 84") << "Vendor-Specific Video Data Block";
    QTest::newRow("VESA display device") << Hex("E2 02 00") << "VESA Display Device Data Block";
    QTest::newRow("VESA video timing") << Hex("E2 03 00") << "VESA Video Timing Block Extension";
    // Extended tag 4 has a name, with "(reserved)" added to it.
    QTest::newRow("HDMI video") << Hex("E2 04 00") << "HDMI Video Data Block (reserved)";
    QTest::newRow("real colorimetry") << Hex("E3 05 C3 01") << "Colorimetry Data Block";
    QTest::newRow("real HDR static metadata")
        << Hex("E6 06 05 01 60 60 46") << "HDR Static Metadata Data Block";
    QTest::newRow("HDR dynamic metadata") << Hex("E4 07 01 00 01") << "HDR Dynamic Metadata Data Block";
    QTest::newRow("native video resolution") << Hex("E2 08 00") << "Native Video Resolution Data Block";
    QTest::newRow("video format preference") << Hex("E2 0D 81") << "Video Format Preference Data Block";
    QTest::newRow("real 4:2:0 video") << Hex("E3 0E 61 66") << "YCbCr 4:2:0 Video Data Block";
    QTest::newRow("real 4:2:0 capability map")
        << Hex("E3 0F 01 E0") << "YCbCr 4:2:0 Capability Map Data Block";
    QTest::newRow("real Dolby audio")
        << Hex("E6 11 46 D0 00 00 00") << "Dolby Vendor-Specific Audio Data Block";
    QTest::newRow("other OUI audio") << Hex("E4 11 2B 1A 00")
                                     << "Vendor-Specific Audio Data Block (OUI 00-1A-2B)";
    QTest::newRow("audio without OUI") << Hex("E1 11") << "Vendor-Specific Audio Data Block";
    QTest::newRow("real HDMI audio") << Hex("EF 12 04 02 01 0B 03 01 01 0B 03 01 0F 00 00 10")
                                     << "HDMI Audio Data Block";
    QTest::newRow("room configuration") << Hex("E4 13 41 00 00") << "Room Configuration Data Block";
    QTest::newRow("speaker location") << Hex("E3 14 00 00") << "Speaker Location Data Block";
    QTest::newRow("real InfoFrame") << Hex("E3 20 00 03") << "InfoFrame Data Block";
    // A revision byte and one Type VII descriptor: 594 MHz (kHz - 1 =
    // 593999) over 4400 x 2250.
    QTest::newRow("Type VII timing")
        << Hex("F6 22 02 4F 10 09 04 FF 0E 2F 02 AF 80 57 00 6F 08 59 00 07 80 09 00")
        << "DisplayID Type VII Video Timing Data Block: 3840x2160 at 60.00 Hz";
    // The full row above: 0xF6 is tag 7 with length 22, room for the extended tag 0x22, a revision
    // byte and one 20-byte descriptor. Its clock 4F 10 09 is 593999, plus one gives 594000 kHz,
    // and 594000000 / (4400 x 2250) = 60.00 Hz. Cut to nine bytes the descriptor is not whole, so
    // only the block name is left.
    QTest::newRow("Type VII timing cut short")
        << Hex("F6 22 02 4F 10 09 04 FF 0E") << "DisplayID Type VII Video Timing Data Block";
    // 0xE5 gives length 5, so the descriptor lies outside the block even though all its bytes are
    // in the array.
    QTest::newRow("Type VII length too short for a descriptor")
        << Hex("E5 22 02 4F 10 09 04 FF 0E 2F 02 AF 80 57 00 6F 08 59 00 07 80 09 00")
        << "DisplayID Type VII Video Timing Data Block";
    // Type VIII, like Type X in the next row, is named without any timing text, even though its
    // payload is present.
    QTest::newRow("Type VIII timing") << Hex("E3 23 00 10") << "DisplayID Type VIII Video Timing Data Block";
    QTest::newRow("Type X timing") << Hex("E8 2A 00 00 7F 07 37 04 3B")
                                   << "DisplayID Type X Video Timing Data Block";
    QTest::newRow("EDID extension override")
        << Hex("E2 78 03") << "HDMI Forum EDID Extension Override Data Block";
    QTest::newRow("sink capability") << Hex("E4 79 00 00 01") << "HDMI Forum Sink Capability Data Block";
    // Extended tags with no name are printed in decimal followed by "(reserved)": 9, 16, 33, 122
    // and 255 in these rows.
    QTest::newRow("reserved extended 9") << Hex("E2 09 00") << "extended tag 9 data block (reserved)";
    QTest::newRow("reserved extended 16") << Hex("E2 10 00") << "extended tag 16 data block (reserved)";
    QTest::newRow("reserved extended 33") << Hex("E2 21 00") << "extended tag 33 data block (reserved)";
    QTest::newRow("reserved extended 122") << Hex("E2 7A 00") << "extended tag 122 data block (reserved)";
    QTest::newRow("reserved extended 255") << Hex("E2 FF 00") << "extended tag 255 data block (reserved)";
    // 0xE0 has length 0, so byte 1 lies outside the block and is not taken as an extended tag; a
    // lone 0xE3 has no byte 1 at all.
    QTest::newRow("extended of length 0")
        << Hex("E0 05 C3") << "extended data block without its extended tag";
    QTest::newRow("extended header alone") << Hex("E3") << "extended data block without its extended tag";
    // With no header byte there is no tag to name.
    QTest::newRow("empty") << QByteArray() << "data block without its header";
}

// The same two steps as the slots above, on a CTA data block.
void TST_EDID_PART_NAMES::CeaDataBlock()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, expected);
    const EXACT_BYTES bytes(block);
    QCOMPARE(CeaDataBlockName(bytes.Get()), expected);
    NameEveryPrefix(block, [](const QByteArray& b) { return CeaDataBlockName(b); });
}

// DisplayID rows carry the section version as an int, narrowed to Byte for the call. Header byte 0
// is the tag and byte 2 the payload length; the timing types spell out their first timing and
// count the others.
void TST_EDID_PART_NAMES::DisplayIdDataBlock_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("expected");

    // DisplayID 1.x tags (real 92980032, c249c25c, a3e116b3).
    QTest::newRow("product identification")
        << Hex("00 00 03 00 00 00") << 0x13 << "Product Identification Data Block";
    QTest::newRow("real display parameters")
        << Hex("01 00 0C CD 2E 2A 0D 00 14 A0 05 10 78 FF 99") << 0x12 << "Display Parameters Data Block";
    QTest::newRow("real color characteristics") << Hex("02 01 0D 31 F2 8A 4F 23 D4 AB 61 92 0E 01 45 54")
                                                << 0x13 << "Color Characteristics Data Block";
    QTest::newRow("Type II") << Hex("04 00 00") << 0x13 << "Type II Detailed Timing Data Block";
    QTest::newRow("Type III") << Hex("05 00 00") << 0x13 << "Type III Short Timing Data Block";
    QTest::newRow("Type IV") << Hex("06 00 01 10") << 0x13 << "Type IV DMT Timing Data Block";
    QTest::newRow("VESA timing standard") << Hex("07 00 00") << 0x13 << "VESA Timing Standard Data Block";
    QTest::newRow("CEA timing standard") << Hex("08 00 00") << 0x13 << "CEA Timing Standard Data Block";
    QTest::newRow("video timing range") << Hex("09 00 00") << 0x13 << "Video Timing Range Data Block";
    QTest::newRow("product serial number") << Hex("0A 00 00") << 0x13 << "Product Serial Number Data Block";
    QTest::newRow("ASCII string") << Hex("0B 00 00") << 0x13 << "General Purpose ASCII String Data Block";
    QTest::newRow("display device") << Hex("0C 00 00") << 0x13 << "Display Device Data Block";
    QTest::newRow("power sequencing") << Hex("0D 00 00") << 0x13 << "Interface Power Sequencing Data Block";
    QTest::newRow("transfer characteristics")
        << Hex("0E 00 00") << 0x13 << "Transfer Characteristics Data Block";
    QTest::newRow("real display interface")
        << Hex("0F 00 0A A4 14 0E 0E 07 01 20 45 00 00") << 0x13 << "Display Interface Data Block";
    QTest::newRow("stereo display interface")
        << Hex("10 00 00") << 0x13 << "Stereo Display Interface Data Block";
    QTest::newRow("Type V") << Hex("11 00 00") << 0x13 << "Type V Short Timing Data Block";
    QTest::newRow("real tiled display topology")
        << Hex("12 00 16 82 10 00 00 FF 09 3F 0B 00 00 00 00 00 47 53 4D 74 5B 01 01 01 01") << 0x12
        << "Tiled Display Topology Data Block";

    // Type I: 20-byte descriptors, the clock in 10 kHz steps. real 1b97458b:
    // 711.36 MHz over 2080 x 1140; 1462bc99: 660.91 MHz over 2700 x 1485;
    // 47ae65da: 605.00 MHz over 4256 x 2370.
    QTest::newRow("real Type I, one timing")
        << Hex("03 01 14 DF 15 01 84 7F 07 9F 00 2A 00 1F 00 37 04 3B 00 16 00 04 00") << 0x13
        << "Type I Detailed Timing Data Block: 1920x1080 at 300.00 Hz";
    // Length 0x28 = 40 holds two 20-byte descriptors; the first is spelled out and the second
    // counted as "and 1 more timing".
    QTest::newRow("real Type I, two timings")
        << Hex("03 01 28 2A 02 01 88 FF 09 8B 00 25 80 1F 00 9F 05 2C 00 1E 00 07 00"
               "   48 96 00 08 7F 07 9F 00 2F 80 1F 00 37 04 28 00 1A 00 07 00")
        << 0x12 << "Type I Detailed Timing Data Block: 2560x1440 at 164.84 Hz and 1 more timing";
    // 0x3C = 60 bytes make three descriptors, so the count reads "2 more timings", in the plural.
    QTest::newRow("real Type I, three timings")
        << Hex("03 00 3C 53 EC 00 84 FF 0F 9F 00 2F 80 1F 00 FF 08 41 00 02 00 04 00"
               "   59 A0 00 04 1F 0D 9F 00 2F 80 1F 00 61 07 35 00 02 00 04 00"
               "   55 5E 00 04 FF 09 9F 00 2F 80 1F 00 9F 05 28 00 02 00 04 00")
        << 0x13 << "Type I Detailed Timing Data Block: 4096x2304 at 59.98 Hz and 2 more timings";
    // Byte 3 one bit at a time (148.50 MHz over 2200 x 1125): only bit 4
    // (interlaced) changes the name; an interlaced timing holds the frame's
    // lines and shows two fields a frame.
    QTest::newRow("Type I byte 3 bit 0")
        << Hex("03 00 14 01 3A 00 01 7F 07 17 01 57 00 2B 00 37 04 2C 00 03 00 04 00") << 0x13
        << "Type I Detailed Timing Data Block: 1920x1080 at 60.00 Hz";
    // Each value below is stored lowest byte first and one less than its meaning: clock 01 3A 00
    // is 14849, plus one 14850 steps of 10 kHz, 148.50 MHz; 7F 07 and 17 01 give 1920 and 280; 37
    // 04 and 2C 00 give 1080 and 45.
    QTest::newRow("Type I byte 3 bit 1")
        << Hex("03 00 14 01 3A 00 02 7F 07 17 01 57 00 2B 00 37 04 2C 00 03 00 04 00") << 0x13
        << "Type I Detailed Timing Data Block: 1920x1080 at 60.00 Hz";
    QTest::newRow("Type I byte 3 bit 2")
        << Hex("03 00 14 01 3A 00 04 7F 07 17 01 57 00 2B 00 37 04 2C 00 03 00 04 00") << 0x13
        << "Type I Detailed Timing Data Block: 1920x1080 at 60.00 Hz";
    QTest::newRow("Type I byte 3 bit 3")
        << Hex("03 00 14 01 3A 00 08 7F 07 17 01 57 00 2B 00 37 04 2C 00 03 00 04 00") << 0x13
        << "Type I Detailed Timing Data Block: 1920x1080 at 60.00 Hz";
    // Bit 4 makes the 1125 lines a whole frame: 148500000 / (2200 x 1125) = 60 frames, shown as
    // 120 fields a second, with the height kept at 1080 and an i.
    QTest::newRow("Type I byte 3 bit 4")
        << Hex("03 00 14 01 3A 00 10 7F 07 17 01 57 00 2B 00 37 04 2C 00 03 00 04 00") << 0x13
        << "Type I Detailed Timing Data Block: 1920x1080i at 120.00 Hz";
    QTest::newRow("Type I byte 3 bit 5")
        << Hex("03 00 14 01 3A 00 20 7F 07 17 01 57 00 2B 00 37 04 2C 00 03 00 04 00") << 0x13
        << "Type I Detailed Timing Data Block: 1920x1080 at 60.00 Hz";
    QTest::newRow("Type I byte 3 bit 6")
        << Hex("03 00 14 01 3A 00 40 7F 07 17 01 57 00 2B 00 37 04 2C 00 03 00 04 00") << 0x13
        << "Type I Detailed Timing Data Block: 1920x1080 at 60.00 Hz";
    QTest::newRow("Type I byte 3 bit 7")
        << Hex("03 00 14 01 3A 00 80 7F 07 17 01 57 00 2B 00 37 04 2C 00 03 00 04 00") << 0x13
        << "Type I Detailed Timing Data Block: 1920x1080 at 60.00 Hz";
    // Thirteen bytes end inside the first descriptor, so no timing is named.
    QTest::newRow("Type I cut short")
        << Hex("03 00 14 01 3A 00 00 7F 07 17 01 57 00") << 0x13 << "Type I Detailed Timing Data Block";
    // Length 40 promises two descriptors but only 27 bytes follow; the partial second one is
    // neither named nor counted.
    QTest::newRow("Type I second descriptor cut short")
        << Hex("03 00 28 01 3A 00 00 7F 07 17 01 57 00 2B 00 37 04 2C 00 03 00 04 00 01 3A 00 00") << 0x13
        << "Type I Detailed Timing Data Block: 1920x1080 at 60.00 Hz";
    // Two descriptors sit in the array, but length 0x14 = 20 covers only one, so no "more" is
    // added.
    QTest::newRow("Type I bytes past the length not read")
        << Hex("03 00 14 01 3A 00 00 7F 07 17 01 57 00 2B 00 37 04 2C 00 03 00 04 00"
               "   01 3A 00 00 7F 07 17 01 57 00 2B 00 37 04 2C 00 03 00 04 00")
        << 0x13 << "Type I Detailed Timing Data Block: 1920x1080 at 60.00 Hz";
    // Length 0x13 = 19 is one short of a descriptor, so the name has no timing even though all 20
    // bytes of one are present.
    QTest::newRow("Type I without a whole descriptor")
        << Hex("03 00 13 01 3A 00 00 7F 07 17 01 57 00 2B 00 37 04 2C 00 03 00 04 00") << 0x13
        << "Type I Detailed Timing Data Block";
    // The length byte is missing; the tag alone still names the block.
    QTest::newRow("Type I header alone") << Hex("03 00") << 0x13 << "Type I Detailed Timing Data Block";

    // Type VI: 14-byte descriptors, 17 with byte 2 bit 6; the clock in kHz.
    // 148.50 MHz over 2200 x 1125, 74.25 MHz over 1650 x 750.
    QTest::newRow("Type VI") << Hex("13 00 0E 13 44 82 7F 87 37 84 17 57 01 2B 2C 03 04") << 0x13
                             << "Type VI Detailed Timing Data Block: 1920x1080 at 60.00 Hz";
    // The first descriptor's byte 2 is 0x41, with bit 6 set, so it takes 17 bytes and the second
    // 14: 0x1F = 31 in all.
    QTest::newRow("Type VI of 17 then 14 bytes")
        << Hex("13 00 1F 09 22 41 FF 04 CF 02 71 6D 01 27 1D 04 04 00 00 00"
               "   13 44 82 7F 87 37 84 17 57 01 2B 2C 03 04")
        << 0x13 << "Type VI Detailed Timing Data Block: 1280x720 at 60.00 Hz and 1 more timing";
    // Length 14 covers one of the two descriptors in the array.
    QTest::newRow("Type VI bytes past the length not read")
        << Hex("13 00 0E 13 44 82 7F 87 37 84 17 57 01 2B 2C 03 04"
               "   13 44 82 7F 87 37 84 17 57 01 2B 2C 03 04")
        << 0x13 << "Type VI Detailed Timing Data Block: 1920x1080 at 60.00 Hz";
    QTest::newRow("Type VI interlaced") << Hex("13 00 0E 13 44 82 7F 87 37 84 17 57 01 2B 2C 03 84") << 0x13
                                        << "Type VI Detailed Timing Data Block: 1920x1080i at 120.00 Hz";
    // Thirteen descriptor bytes, one short of fourteen, give no timing.
    QTest::newRow("Type VI cut short") << Hex("13 00 0E 13 44 82 7F 87 37 84 17 57 01 2B 2C 03") << 0x13
                                       << "Type VI Detailed Timing Data Block";

    // DisplayID 2.x tags (real 454831b0, 165b4d29, fcd95d90).
    QTest::newRow("real product identification 2.0")
        << Hex("20 00 0C BA 41 59 78 41 00 00 00 00 00 16 00") << 0x20
        << "Product Identification Data Block (DisplayID 2.0)";
    // The two literals join into one string, and the blank before the first closing quote keeps 03
    // and B9 apart.
    QTest::newRow("real display parameters 2.0") << Hex("21 00 1D 70 0D 66 08 80 0C D0 07 00 E0 0A 52 CC 03 "
                                                        "B9 3C C2 0C 00 45 54 40 5E D0 60 D0 1C 23 78")
                                                 << 0x20 << "Display Parameters Data Block (DisplayID 2.0)";
    // Type VII: as Type I with the clock in kHz. 154.76 MHz over 2080 x
    // 1240; 425.20 MHz over 2548 x 1854.
    QTest::newRow("real Type VII")
        << Hex("22 00 14 87 5C 02 05 7F 07 9F 00 2F 80 1F 00 AF 04 27 00 09 00 04 00") << 0x20
        << "Type VII Detailed Timing Data Block: 1920x1200 at 60.00 Hz";
    // 0x50 = 80 bytes are four 20-byte descriptors, one named and three counted.
    QTest::newRow("real Type VII, four timings")
        << Hex("22 00 50 48 98 06 80 8F 09 63 00 31 80 03 00 C7 04 93 02 7F 82 01 00"
               "   1C 97 06 00 8F 09 63 00 31 80 03 00 C7 04 BB 00 A7 80 01 00"
               "   16 E4 07 00 BF 0C 77 00 3B 80 03 00 5F 06 41 00 2D 80 01 00"
               "   BA A5 09 00 5F 0E 63 00 31 80 03 00 2B 07 15 00 0B 80 01 00")
        << 0x20 << "Type VII Detailed Timing Data Block: 2448x1224 at 90.03 Hz and 3 more timings";
    // Byte 1 bits 6-4: bytes a descriptor holds beyond 20 (here 27-byte
    // descriptors, three of them in 81 bytes).
    QTest::newRow("Type VII of 27-byte descriptors")
        << Hex("22 72 51 87 5C 02 05 7F 07 9F 00 2F 80 1F 00 AF 04 27 00 09 00 04 00 00 00 00 00 00 00 00"
               "   87 5C 02 05 7F 07 9F 00 2F 80 1F 00 AF 04 27 00 09 00 04 00 00 00 00 00 00 00 00"
               "   87 5C 02 05 7F 07 9F 00 2F 80 1F 00 AF 04 27 00 09 00 04 00 00 00 00 00 00 00 00")
        << 0x21 << "Type VII Detailed Timing Data Block: 1920x1200 at 60.00 Hz and 2 more timings";
    // Nineteen of the twenty descriptor bytes, so no timing is named.
    QTest::newRow("Type VII cut short")
        << Hex("22 00 14 87 5C 02 05 7F 07 9F 00 2F 80 1F 00 AF 04 27 00 09 00 04") << 0x20
        << "Type VII Detailed Timing Data Block";
    // Type VIII is named without any timing text.
    QTest::newRow("Type VIII") << Hex("23 00 01 10") << 0x20 << "Type VIII Enumerated Timing Code Data Block";
    // Type IX: 6-byte descriptors, sizes and rate minus one.
    QTest::newRow("Type IX") << Hex("24 00 06 00 FF 0E 6F 08 3B") << 0x20
                             << "Type IX Formula-based Timing Data Block: 3840x2160 at 60 Hz";
    // Each 6-byte descriptor holds sizes and rate one less than their meaning: 0x0EFF + 1 = 3840,
    // 0x086F + 1 = 2160, 0x3B + 1 = 60. The rate is whole, so no decimals are shown, and 0x0C = 12
    // bytes make two descriptors.
    QTest::newRow("Type IX, two timings")
        << Hex("24 00 0C 00 FF 0E 6F 08 3B 00 7F 07 37 04 3B") << 0x20
        << "Type IX Formula-based Timing Data Block: 3840x2160 at 60 Hz and 1 "
           "more timing";
    // Five of the six descriptor bytes, so no timing is named.
    QTest::newRow("Type IX cut short")
        << Hex("24 00 06 00 FF 0E 6F 08") << 0x20 << "Type IX Formula-based Timing Data Block";
    QTest::newRow("real dynamic range limits") << Hex("25 01 09 87 5C 02 87 5C 02 28 3C 80") << 0x20
                                               << "Dynamic Video Timing Range Limits Data Block";
    QTest::newRow("real interface features")
        << Hex("26 00 09 07 07 03 00 00 00 50 00 00") << 0x20 << "Display Interface Features Data Block";
    QTest::newRow("stereo display interface 2.0")
        << Hex("27 00 00") << 0x20 << "Stereo Display Interface Data Block (DisplayID 2.0)";
    QTest::newRow("tiled display topology 2.0")
        << Hex("28 00 00") << 0x20 << "Tiled Display Topology Data Block (DisplayID 2.0)";
    // Type X is named without its timing, although its bytes match the Type IX row.
    QTest::newRow("Type X") << Hex("2A 00 06 00 FF 0E 6F 08 3B") << 0x20
                            << "Type X Formula-based Timing Data Block";
    QTest::newRow("real adaptive sync")
        << Hex("2B 00 06 27 00 3C 8F 00 00") << 0x20 << "Adaptive Sync Data Block";
    QTest::newRow("ARVR HMD") << Hex("2C 00 00") << 0x20 << "ARVR HMD Data Block";
    QTest::newRow("ARVR layer") << Hex("2D 00 00") << 0x20 << "ARVR Layer Data Block";
    // Tag 0x2E is tried in a version 0x21 section.
    QTest::newRow("brightness luminance range")
        << Hex("2E 00 00") << 0x21 << "Brightness Luminance Range Data Block";
    // Tag 0x81 is named; 0x80 and 0x82 below are reserved.
    QTest::newRow("real CTA-861 block") << Hex("81 00 10 6F 1A 00 00 03 01 28 3C 00 00 60 49 60 49 3C 00")
                                        << 0x20 << "CTA-861 DisplayID Data Block";

    // Tags keep their meaning in a section of the other version (real
    // a3e116b3: ContainerID in a 1.2 section; 9480959d: adaptive sync in a
    // 1.2 section).
    QTest::newRow("real ContainerID in 1.2")
        << Hex("29 00 10 93 0F CB ED 27 BA 41 2D 8F B5 F0 87 AB 90 63 DE") << 0x12
        << "ContainerID Data Block";
    // Tags 0x29 and 0x2B keep their names in a version 0x12 section.
    QTest::newRow("real adaptive sync in 1.2")
        << Hex("2B 00 06 27 00 3C 78 00 00") << 0x12 << "Adaptive Sync Data Block";
    QTest::newRow("Type I in 2.0")
        << Hex("03 00 14 01 3A 00 00 7F 07 17 01 57 00 2B 00 37 04 2C 00 03 00 04 00") << 0x20
        << "Type I Detailed Timing Data Block: 1920x1080 at 60.00 Hz";
    QTest::newRow("display parameters 2.0 in 1.3")
        << Hex("21 00 00") << 0x13 << "Display Parameters Data Block (DisplayID 2.0)";
    // The vendor-specific tags: the section's version gives the suffix.
    QTest::newRow("0x7F in 1.2") << Hex("7F 81 05 FA 10 00 03 01") << 0x12 << "Vendor-Specific Data Block";
    // For 0x7E and 0x7F the suffix follows the version, not the tag: these rows add "(DisplayID
    // 2.0)" for 0x20 and 0x21 and leave it off for 0x12, 0x13 and 0x1F.
    QTest::newRow("0x7E in 2.0") << Hex("7E 00 03 3A 02 92") << 0x20
                                 << "Vendor-Specific Data Block (DisplayID 2.0)";
    QTest::newRow("0x7E in 1.3") << Hex("7E 00 03 3A 02 92") << 0x13 << "Vendor-Specific Data Block";
    QTest::newRow("0x7F in 2.1") << Hex("7F 00 03 FA 10 00") << 0x21
                                 << "Vendor-Specific Data Block (DisplayID 2.0)";
    // 0x1F, just below 0x20, gets no suffix.
    QTest::newRow("vendor-specific in version 0x1F")
        << Hex("7E 00 00") << 0x1F << "Vendor-Specific Data Block";

    // Reserved tags.
    QTest::newRow("reserved 0x14") << Hex("14 00 00") << 0x13 << "data block of reserved tag 0x14";
    // Reserved tags are printed as two upper-case hex digits: 0x14, 0x1F, 0x2F, 0x7D, 0x80, 0x82,
    // 0xFF and 0xAB in these rows.
    QTest::newRow("reserved 0x1F") << Hex("1F 00 00") << 0x20 << "data block of reserved tag 0x1F";
    QTest::newRow("reserved 0x2F") << Hex("2F 00 00") << 0x20 << "data block of reserved tag 0x2F";
    QTest::newRow("reserved 0x7D") << Hex("7D 00 00") << 0x20 << "data block of reserved tag 0x7D";
    QTest::newRow("reserved 0x80") << Hex("80 00 00") << 0x20 << "data block of reserved tag 0x80";
    QTest::newRow("reserved 0x82") << Hex("82 00 00") << 0x20 << "data block of reserved tag 0x82";
    QTest::newRow("reserved 0xFF") << Hex("FF 00 00") << 0x13 << "data block of reserved tag 0xFF";
    // A single tag byte, with no length byte, is enough for a name, whether the tag is reserved or
    // known; the known timing tag 0x22 then comes without its timing text.
    QTest::newRow("reserved tag alone") << Hex("AB") << 0x13 << "data block of reserved tag 0xAB";
    QTest::newRow("tag alone") << Hex("22") << 0x20 << "Type VII Detailed Timing Data Block";
    // With no tag byte there is nothing to name.
    QTest::newRow("empty") << QByteArray() << 0x13 << "data block without its header";
}

// The lambda captures version by value, so every prefix is named in the same section version as
// the full row.
void TST_EDID_PART_NAMES::DisplayIdDataBlock()
{
    QFETCH(QByteArray, block);
    QFETCH(int, version);
    QFETCH(QString, expected);
    const EXACT_BYTES bytes(block);
    QCOMPARE(DisplayIdDataBlockName(bytes.Get(), static_cast<Byte>(version)), expected);
    NameEveryPrefix(block, [version](const QByteArray& b)
                    { return DisplayIdDataBlockName(b, static_cast<Byte>(version)); });
}

// Offsets into a CTA extension block: 0 to 3 name header bytes, while 4, where a data block sits,
// and the out-of-range -1 and 127 give an empty name.
void TST_EDID_PART_NAMES::CeaExtensionHeaderByte_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("expected");

    QTest::newRow("0") << 0 << "tag";
    QTest::newRow("1") << 1 << "revision";
    QTest::newRow("2") << 2 << "detailed timing offset";
    QTest::newRow("3") << 3 << "support flags and native detailed timing count";
    QTest::newRow("4: a data block") << 4 << "";
    QTest::newRow("-1") << -1 << "";
    QTest::newRow("127") << 127 << "";
}

// The offset is a plain int, so this slot needs no byte buffer and no prefix sweep.
void TST_EDID_PART_NAMES::CeaExtensionHeaderByte()
{
    QFETCH(int, byte);
    QFETCH(QString, expected);
    QCOMPARE(CeaExtensionHeaderByteName(byte), expected);
}

// Offsets 0 to 4 of a DisplayID section header have names; 5, where a data block sits, and -1 give
// an empty name.
void TST_EDID_PART_NAMES::DisplayIdSectionHeaderByte_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("expected");

    QTest::newRow("0") << 0 << "extension tag";
    QTest::newRow("1") << 1 << "version";
    QTest::newRow("2") << 2 << "section length";
    QTest::newRow("3") << 3 << "product type";
    QTest::newRow("4") << 4 << "extension count";
    QTest::newRow("5: a data block") << 5 << "";
    QTest::newRow("-1") << -1 << "";
}

// As with the CTA header, a plain int offset goes straight in and the text is compared.
void TST_EDID_PART_NAMES::DisplayIdSectionHeaderByte()
{
    QFETCH(int, byte);
    QFETCH(QString, expected);
    QCOMPARE(DisplayIdSectionHeaderByteName(byte), expected);
}

// Builds main around a QCoreApplication instead of a QApplication and runs every test slot of the
// class with its rows.
QTEST_GUILESS_MAIN(TST_EDID_PART_NAMES)
#include "tst_EDID_PartNames.moc"
