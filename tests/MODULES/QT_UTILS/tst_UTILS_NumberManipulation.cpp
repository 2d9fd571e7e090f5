/*
 * Checks the byte, hex-text, bit and six-bit helpers of UTILS_NumberManipulation with data-driven
 * Qt Test slots. Each _data slot declares columns and rows, and QtTest runs the matching slot once
 * per row, which takes the row's values with QFETCH. Byte results are compared as ToHex text on
 * both sides. The bit-array tests wrap their calls in a TraceCapture to count the traces the
 * helpers emit. No state is shared between slots, and every row builds its own inputs.
 */
#include <QtTest>

#include "MODULES/QT_UTILS/UTILS_NumberManipulation.h"
#include "TestData.h"
#include "TraceCapture.h"

class tst_UTILS_NumberManipulation : public QObject
{
    Q_OBJECT

private slots:
    void AppendWordLittleEndian_data();
    void AppendWordLittleEndian();
    void ReadBigEndianValue_data();
    void ReadBigEndianValue();
    void ReadWordFromHex_data();
    void ReadWordFromHex();
    void ReadDWordFromHex_data();
    void ReadDWordFromHex();
    void ConvertDWordToByteArray_data();
    void ConvertDWordToByteArray();
    void ReverseByteArray_data();
    void ReverseByteArray();
    void BitArrayRoundTrip_data();
    void BitArrayRoundTrip();
    void BitArrayWrongSize_data();
    void BitArrayWrongSize();
    void EncodeSixBitChar_data();
    void EncodeSixBitChar();
    void SplitInSixBitGroups_data();
    void SplitInSixBitGroups();
    void ConvertHexStringToByteArray_data();
    void ConvertHexStringToByteArray();
};

// The rows show that the low byte of the word is appended first and that bytes already in the
// target stay in front: 0x0102 after AA BB gives AA BB 02 01.
void tst_UTILS_NumberManipulation::AppendWordLittleEndian_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<Word>("value");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("0x1234") << QByteArray() << Word(0x1234) << Hex("34 12");
    QTest::newRow("low byte only") << QByteArray() << Word(0x00FF) << Hex("FF 00");
    QTest::newRow("high byte only") << QByteArray() << Word(0xFF00) << Hex("00 FF");
    QTest::newRow("appends after existing bytes") << Hex("AA BB") << Word(0x0102) << Hex("AA BB 02 01");
}

void tst_UTILS_NumberManipulation::AppendWordLittleEndian()
{
    QFETCH(QByteArray, target);
    QFETCH(Word, value);
    QFETCH(QByteArray, expected);

    ::AppendWordLittleEndian(value, target);
    QCOMPARE(ToHex(target), ToHex(expected));
}

// The rows pin the clipping rules over the three bytes 12 34 56. At most two bytes are read, so
// count 5 at index 0 gives 0x1234. A read that runs past the end keeps only the bytes that exist,
// so index 2 gives just 0x56. A zero count, an index at or past the end, or an empty source all
// give 0.
void tst_UTILS_NumberManipulation::ReadBigEndianValue_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<DWord>("index");
    QTest::addColumn<DWord>("count");
    QTest::addColumn<Word>("expected");

    const QByteArray bytes = Hex("12 34 56");
    QTest::newRow("index 1 count 2") << bytes << DWord(1) << DWord(2) << Word(0x3456);
    QTest::newRow("index 2 count 2, clipped to the end") << bytes << DWord(2) << DWord(2) << Word(0x56);
    QTest::newRow("index 0 count 5 reads two bytes") << bytes << DWord(0) << DWord(5) << Word(0x1234);
    QTest::newRow("index 0 count 1") << bytes << DWord(0) << DWord(1) << Word(0x12);
    QTest::newRow("count 0") << bytes << DWord(1) << DWord(0) << Word(0);
    QTest::newRow("index at the end") << bytes << DWord(3) << DWord(2) << Word(0);
    QTest::newRow("index far beyond the end") << bytes << DWord(0xFFFFFFFF) << DWord(2) << Word(0);
    QTest::newRow("empty source") << QByteArray() << DWord(0) << DWord(2) << Word(0);
}

void tst_UTILS_NumberManipulation::ReadBigEndianValue()
{
    QFETCH(QByteArray, source);
    QFETCH(DWord, index);
    QFETCH(DWord, count);
    QFETCH(Word, expected);

    // The output starts non-zero, so a row expecting 0 fails if the function leaves the output
    // untouched instead of writing zero.
    Word value = 0xBEEF; // overwritten in every case
    ::ReadBigEndianValue(source, index, count, &value);
    QCOMPARE(value, expected);
}

// Two hex pairs are read from the digit offset, each giving one byte. A pair cut short by the end
// of the text keeps its lone digit, so offset 3 reads "45" and "6" and yields 0x4506. A missing
// second pair makes the whole result 0.
void tst_UTILS_NumberManipulation::ReadWordFromHex_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<DWord>("digitOffset");
    QTest::addColumn<Word>("expected");

    // The hexadecimal text of 12 34 56 is "123456"; the offset counts digits.
    const QByteArray bytes = Hex("12 34 56");
    QTest::newRow("offset 0") << bytes << DWord(0) << Word(0x1234);
    QTest::newRow("offset 1 straddles two bytes") << bytes << DWord(1) << Word(0x2345);
    QTest::newRow("offset 2") << bytes << DWord(2) << Word(0x3456);
    QTest::newRow("offset 3, second pair holds one digit") << bytes << DWord(3) << Word(0x4506);
    QTest::newRow("offset 4, no second pair") << bytes << DWord(4) << Word(0);
    // The largest possible offset must give 0 like any other offset past the text.
    QTest::newRow("offset beyond the text") << bytes << DWord(0xFFFFFFFF) << Word(0);
    QTest::newRow("lower-case digits") << Hex("AB CD") << DWord(0) << Word(0xABCD);
    QTest::newRow("empty source") << QByteArray() << DWord(0) << Word(0);
}

void tst_UTILS_NumberManipulation::ReadWordFromHex()
{
    QFETCH(QByteArray, source);
    QFETCH(DWord, digitOffset);
    QFETCH(Word, expected);

    QCOMPARE(::ReadWordFromHex(source, digitOffset), expected);
}

// Here the offset counts bytes, so offset 1 starts at the third digit and reads the four pairs 34
// 56 78 9A. Four whole pairs must exist after the offset or the result is 0, as the offset 2 row
// and the three-byte source show.
void tst_UTILS_NumberManipulation::ReadDWordFromHex_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<DWord>("byteOffset");
    QTest::addColumn<DWord>("expected");

    const QByteArray bytes = Hex("12 34 56 78 9A");
    QTest::newRow("offset 0") << bytes << DWord(0) << DWord(0x12345678);
    QTest::newRow("offset 1 counts bytes") << bytes << DWord(1) << DWord(0x3456789A);
    QTest::newRow("offset 2, fourth pair beyond the text") << bytes << DWord(2) << DWord(0);
    QTest::newRow("offset far beyond the text") << bytes << DWord(0xFFFFFFFF) << DWord(0);
    QTest::newRow("three bytes only") << Hex("12 34 56") << DWord(0) << DWord(0);
}

void tst_UTILS_NumberManipulation::ReadDWordFromHex()
{
    QFETCH(QByteArray, source);
    QFETCH(DWord, byteOffset);
    QFETCH(DWord, expected);

    QCOMPARE(::ReadDWordFromHex(source, byteOffset), expected);
}

// The flag picks the byte order of the four-byte result: true puts the lowest byte first and false
// the highest, as 0x000000FF shows with FF at either end.
void tst_UTILS_NumberManipulation::ConvertDWordToByteArray_data()
{
    QTest::addColumn<DWord>("value");
    QTest::addColumn<Bool>("littleEndian");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("little endian") << DWord(0x11223344) << true << Hex("44 33 22 11");
    QTest::newRow("big endian") << DWord(0x11223344) << false << Hex("11 22 33 44");
    QTest::newRow("low byte, little endian") << DWord(0x000000FF) << true << Hex("FF 00 00 00");
    QTest::newRow("low byte, big endian") << DWord(0x000000FF) << false << Hex("00 00 00 FF");
}

void tst_UTILS_NumberManipulation::ConvertDWordToByteArray()
{
    QFETCH(DWord, value);
    QFETCH(Bool, littleEndian);
    QFETCH(QByteArray, expected);

    QCOMPARE(ToHex(::ConvertDWordToByteArray(value, littleEndian)), ToHex(expected));
}

void tst_UTILS_NumberManipulation::ReverseByteArray_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("one byte") << Hex("01") << Hex("01");
    QTest::newRow("three bytes") << Hex("01 02 03") << Hex("03 02 01");
}

void tst_UTILS_NumberManipulation::ReverseByteArray()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, expected);

    // Keeping a copy shows that the function returns a reversed array and leaves its argument
    // unchanged.
    const QByteArray original = source;
    QCOMPARE(ToHex(::ReverseByteArray(source)), ToHex(expected));
    QCOMPARE(source, original);
}

// Each row names the bit positions expected to be set, bit 0 being the lowest, so 5 sets bits 0
// and 2. The loop adds one row per single bit, 32 in all, and collects every position for the
// all-ones row.
void tst_UTILS_NumberManipulation::BitArrayRoundTrip_data()
{
    QTest::addColumn<DWord>("value");
    QTest::addColumn<QList<int>>("setBits");

    QTest::newRow("5") << DWord(5) << QList<int>{0, 2};
    QTest::newRow("0") << DWord(0) << QList<int>{};
    QList<int> all;
    for (int bit = 0; bit < 32; ++bit)
    {
        all.append(bit);
        QTest::addRow("bit %d alone", bit) << (DWord(1) << bit) << QList<int>{bit};
    }
    QTest::newRow("all bits") << DWord(0xFFFFFFFF) << all;
}

void tst_UTILS_NumberManipulation::BitArrayRoundTrip()
{
    QFETCH(DWord, value);
    QFETCH(QList<int>, setBits);

    // The capture is created before the calls so any trace they emit is counted; a valid 32-bit
    // round trip must emit none.
    TraceCapture traces;
    const QBitArray bits = ::ConvertDWordToQBitArray(value);
    QCOMPARE(bits.size(), 32);
    for (int bit = 0; bit < 32; ++bit)
    {
        QCOMPARE(bits.testBit(bit), setBits.contains(bit));
    }
    // Converting back must restore the value, so both helpers must use the same bit numbering.
    QCOMPARE(::ConvertQBitArrayToDWord(bits), value);
    QCOMPARE(traces.Count(), 0);
}

// Every size other than 32 is refused: the conversion returns 0 and emits exactly one trace.
void tst_UTILS_NumberManipulation::BitArrayWrongSize_data()
{
    QTest::addColumn<int>("size");

    QTest::newRow("31 bits") << 31;
    QTest::newRow("33 bits") << 33;
    QTest::newRow("empty") << 0;
}

void tst_UTILS_NumberManipulation::BitArrayWrongSize()
{
    QFETCH(int, size);

    TraceCapture traces;
    QCOMPARE(::ConvertQBitArrayToDWord(QBitArray(size, true)), DWord(0));
    QCOMPARE(traces.Count(), 1);
    // The single trace starts with the module path written with backslashes, then names the
    // function and its line, and ends with the text that reports the given size.
    QVERIFY2(
        traces.Messages().first().startsWith(QStringLiteral("MODULES\\QT_UTILS\\UTILS_NumberManipulation")),
        qPrintable(traces.Dump()));
    QVERIFY2(traces.Contains(QStringLiteral("ConvertQBitArrayToDWord() Line ")), qPrintable(traces.Dump()));
    QCOMPARE(traces.Texts(),
             QStringList{QStringLiteral("Wrong size for the QBitArray: %1, must be 32").arg(size)});
}

// The rows show the code as the first byte plus 0x20, kept to one byte: 0x00 gives a blank, 0x21
// gives A, 0x3F gives the underscore and 0xE0 wraps to 0x00. An empty holder gives the grave
// accent, and bytes after the first are ignored.
void tst_UTILS_NumberManipulation::EncodeSixBitChar_data()
{
    QTest::addColumn<QByteArray>("holder");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("empty gives the grave accent") << QByteArray() << QByteArray("`");
    QTest::newRow("0 gives a blank") << Hex("00") << QByteArray(" ");
    QTest::newRow("63") << Hex("3F") << QByteArray("_");
    QTest::newRow("only the first byte counts") << Hex("21 3F") << QByteArray("A");
    QTest::newRow("wraps modulo 256") << Hex("E0") << Hex("00");
}

void tst_UTILS_NumberManipulation::EncodeSixBitChar()
{
    QFETCH(QByteArray, holder);
    QFETCH(QByteArray, expected);

    QCOMPARE(ToHex(::EncodeSixBitChar(holder)), ToHex(expected));
}

// Each group of three source bytes becomes four characters, each a six-bit value plus 0x20. "Man"
// is 4D 61 6E, whose bits split into 19, 22, 5 and 46, written as 3, 6, % and N. A short last
// group is padded with zero bits, so "M" gives 19, 16, 0, 0, which is "30" followed by two blanks.
// The return value counts the characters written.
void tst_UTILS_NumberManipulation::SplitInSixBitGroups_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<DWord>("length");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<DWord>("written");

    QTest::newRow("Man") << QByteArray("Man") << DWord(3) << QByteArray() << QByteArray("36%N") << DWord(4);
    QTest::newRow("M, completed with zero bytes")
        << QByteArray("M") << DWord(1) << QByteArray() << QByteArray("30  ") << DWord(4);
    QTest::newRow("Ma, completed with a zero byte")
        << QByteArray("Ma") << DWord(2) << QByteArray() << QByteArray("36$ ") << DWord(4);
    QTest::newRow("length 0 writes nothing")
        << QByteArray("Man") << DWord(0) << QByteArray("xyz") << QByteArray("xyz") << DWord(0);
    QTest::newRow("only the first length bytes")
        << QByteArray("ManM") << DWord(3) << QByteArray() << QByteArray("36%N") << DWord(4);
    QTest::newRow("two groups") << QByteArray("ManM") << DWord(4) << QByteArray() << QByteArray("36%N30  ")
                                << DWord(8);
    QTest::newRow("zero bytes give blanks")
        << Hex("00 00 00") << DWord(3) << QByteArray() << QByteArray("    ") << DWord(4);
    QTest::newRow("all ones give underscores")
        << Hex("FF FF FF") << DWord(3) << QByteArray() << QByteArray("____") << DWord(4);
    // The written characters overwrite the target from its start: a longer target keeps its tail,
    // and a shorter one grows to fit.
    QTest::newRow("replaces from position 0, keeps the rest")
        << QByteArray("Man") << DWord(3) << QByteArray("ABCDEFG") << QByteArray("36%NEFG") << DWord(4);
    QTest::newRow("replaces and extends a shorter target")
        << QByteArray("Man") << DWord(3) << QByteArray("AB") << QByteArray("36%N") << DWord(4);
    // The length is clipped to the source size. Nothing is written for a zero length or an empty
    // source, and the target is left as it was.
    QTest::newRow("length beyond the source is limited to it")
        << QByteArray("Man") << DWord(6) << QByteArray() << QByteArray("36%N") << DWord(4);
    QTest::newRow("empty source with a length")
        << QByteArray() << DWord(5) << QByteArray("ab") << QByteArray("ab") << DWord(0);
}

void tst_UTILS_NumberManipulation::SplitInSixBitGroups()
{
    QFETCH(QByteArray, source);
    QFETCH(DWord, length);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, expected);
    QFETCH(DWord, written);

    QCOMPARE(::SplitInSixBitGroups(source, length, target), written);
    QCOMPARE(target, expected);
}

// A row passes when the first byteCount digit pairs are all hexadecimal, in either letter case.
// Extra characters are never looked at, so count 0 succeeds even for "zz". Too short a text, a
// blank, a sign or any bad digit makes the call fail.
void tst_UTILS_NumberManipulation::ConvertHexStringToByteArray_data()
{
    QTest::addColumn<QString>("hexText");
    QTest::addColumn<int>("byteCount");
    QTest::addColumn<Bool>("result");
    QTest::addColumn<QByteArray>("appended");

    QTest::newRow("0aFF, 2 bytes") << QStringLiteral("0aFF") << 2 << true << Hex("0A FF");
    QTest::newRow("characters beyond the count are ignored")
        << QStringLiteral("0aFF9z") << 2 << true << Hex("0A FF");
    QTest::newRow("count 0") << QStringLiteral("zz") << 0 << true << QByteArray();
    QTest::newRow("text too short") << QStringLiteral("0aFF") << 3 << false << QByteArray();
    QTest::newRow("zz is not hexadecimal") << QStringLiteral("zz") << 1 << false << QByteArray();
    QTest::newRow("one bad digit") << QStringLiteral("1g") << 1 << false << QByteArray();
    // A failure appends nothing at all, not even the bytes of pairs that were read before the bad
    // one.
    QTest::newRow("a bad pair after a good one appends nothing")
        << QStringLiteral("0aZZ") << 2 << false << QByteArray();
    QTest::newRow("a blank is not a digit") << QStringLiteral(" 1") << 1 << false << QByteArray();
    QTest::newRow("a sign is not a digit") << QStringLiteral("+1") << 1 << false << QByteArray();
    // Builds the 255 lower-case pairs 00 to fe together with the matching bytes, so the largest
    // count in the data is checked against every byte value from 0 to 254.
    QString longText;
    QByteArray longBytes;
    for (int i = 0; i < 255; ++i)
    {
        longText += QStringLiteral("%1").arg(i, 2, 16, QLatin1Char('0'));
        longBytes.append(static_cast<char>(i));
    }
    QTest::newRow("255 bytes") << longText << 255 << true << longBytes;
}

void tst_UTILS_NumberManipulation::ConvertHexStringToByteArray()
{
    QFETCH(QString, hexText);
    QFETCH(int, byteCount);
    QFETCH(Bool, result);
    QFETCH(QByteArray, appended);

    // Starting from the single byte 55 shows that results are appended after what the target
    // already holds, and that a failed call leaves the target as it was.
    QByteArray target = Hex("55");
    QCOMPARE(::ConvertHexStringToByteArray(hexText, static_cast<Byte>(byteCount), target), result);
    QCOMPARE(ToHex(target), ToHex(Hex("55") + appended));
}

// No application object is built, because these helpers need no event loop.
QTEST_APPLESS_MAIN(tst_UTILS_NumberManipulation)
#include "tst_UTILS_NumberManipulation.moc"
