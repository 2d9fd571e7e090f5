/*
 * Tests how CLASS_EDID reads and writes the chromaticity, timing and 18-byte descriptor fields of
 * an EDID base block, using Qt Test data-driven slots. Each *_data slot fills a table of loaded
 * bytes, a record or an EdidOperation, and the expected bytes or trace texts. The matching slot
 * builds a CLASS_EDID from EdidBase() patched by the fixture helpers, runs the getter or setter,
 * and compares the raw block, the decoded record and the traces that TraceCapture holds. Setter
 * rows check that only a field's own bits change, and that reserved bits, padding and values with
 * no code come out as expected. Getter rows check which bytes decode to which numbers, and that a
 * refused call leaves its output as it was.
 */
#include <QtTest>

#include "EDID_TestFixtures.h"
#include "TraceCapture.h"

namespace
{
// Prefix that every expected trace line begins with: the source path, a space, then the function
// name and "() Line ". The refusal and invalid-EDID tests compare only this prefix and never the
// line number, so moving code inside a function does not break them.
const QString EDID_SOURCE = QStringLiteral("MODULES\\QT_EDID\\EDID_Class.cpp ");

// EdidBase with descriptor position replaced by the given 18 bytes.
QByteArray WithDescriptor(const QByteArray& base, int position, const char* hex)
{
    // The base block's four 18-byte descriptors start at byte 54. Positions 0-3 therefore map to
    // bytes 54, 72, 90 and 108. Position 1 is byte 72, the offset that several slots below use
    // directly.
    return PatchedAt(base, 54 + 18 * position, Hex(hex));
}

// What is changed in a range limits record between reading and writing.
enum T_RANGE_EDIT
{
    // No edit: the record goes back exactly as it was read, so the setter must reproduce the
    // loaded bytes.
    RANGE_EDIT_NONE,
    RANGE_EDIT_CLOCK,          // maximum pixel clock 170 -> 180 MHz
    RANGE_EDIT_MIN_V_RATE,     // minimum vertical rate -> 51 Hz
    RANGE_EDIT_PREFERRED_16_9, // preferred aspect ratio -> 16:9
};

// Builds a QBitArray of the given size with all bits clear except the listed indexes. Every listed
// index must be below size, as QBitArray::setBit requires.
QBitArray Bits(int size, const QList<int>& set)
{
    QBitArray bits(size);
    for (int bit : set)
    {
        bits.setBit(bit);
    }
    return bits;
}

// Fills only the four fields that the setter rows choose; vActive keeps the record's default.
CLASS_EDID::T_STANDARD_TIMING Standard(bool used, DWord hActive, DWord rate, T_ASPECT_RATIO aspect)
{
    CLASS_EDID::T_STANDARD_TIMING timing;
    timing.used = used;
    timing.hActive = hActive;
    timing.refreshRate = rate;
    timing.aspectRatio = aspect;
    return timing;
}

// Rates are in Hz and kHz and the clock in MHz. As the rows below use it, videoTimingSupport 0 is
// default GTF, 1 is secondary GTF, 2 is range limits only and 3 is CVT. On EDID 1.4 these are
// written as byte 10 values 00, 02, 01 and 04.
CLASS_EDID::T_RANGE_LIMITS Limits(Word minV, Word maxV, Word minH, Word maxH, Word clock, SDWord support)
{
    CLASS_EDID::T_RANGE_LIMITS limits;
    limits.minVerticalRate = minV;
    limits.maxVerticalRate = maxV;
    limits.minHorizontalRate = minH;
    limits.maxHorizontalRate = maxH;
    limits.maxPixelClock = clock;
    limits.videoTimingSupport = support;
    return limits;
}

// On EDID 1.4 this form is written as bytes 10-17 04 11 01 40 C0 30 00 3C. 11 is version 1,
// revision 1. 01 40 give (1 * 256 + 64) * 8 = 2560 pixels per line. C0 sets the first two aspect
// flags. 30 is preferred aspect code 1 with reduced blanking. 3C is 60 Hz.
CLASS_EDID::T_RANGE_LIMITS CvtLimits()
{
    CLASS_EDID::T_RANGE_LIMITS limits = Limits(50, 75, 30, 83, 170, 3);
    limits.cvtVersion = 1;
    limits.cvtRevision = 1;
    limits.additionalPixelClockPrecision = 0;
    limits.maxActivePixelsPerLine = 2560;
    limits.supportedAspectRatios = Bits(5, {0, 1});
    limits.preferredAspectRatio = ASPECT_16_9;
    limits.reducedCvtBlanking = true;
    limits.preferredVerticalRefreshRate = 60;
    return limits;
}

// A point whose index is 0 is treated as an unused slot, as ColorPointRead and ColorPointSlots
// show.
CLASS_EDID::T_COLOR_POINT Point(Byte index, double x, double y, float gamma)
{
    CLASS_EDID::T_COLOR_POINT point;
    point.whitePointIndex = index;
    point.x = x;
    point.y = y;
    point.gamma = gamma;
    return point;
}

// The rows show supported indexes 0-4 mapped in reverse onto bits 4-0 of the code's third byte.
// Index 0 is bit 4 (0x10) and index 4 is bit 0, so {1, 4} gives 0x09.
CLASS_EDID::T_CVT_CODE Cvt(Word lines, T_ASPECT_RATIO aspect, SDWord preferred, const QList<int>& supported)
{
    CLASS_EDID::T_CVT_CODE code;
    code.addressableLines = lines;
    code.aspectRatio = aspect;
    code.preferredVerticalRate = preferred;
    code.supportedVerticalRates = Bits(5, supported);
    return code;
}

// An edit of descriptor position 1 the way an editor makes it: its kind's
// getter, a change of the record, its kind's setter.
template <class T_RECORD>
EdidOperation Edit(Bool (CLASS_EDID::*get)(T_RECORD&, const Byte&) const,
                   void (CLASS_EDID::*set)(const T_RECORD&, const Byte&),
                   const std::function<void(T_RECORD&)>& change)
{
    // The two member pointers and the change are captured by value, so the operation outlives this
    // call and can be stored in a data row.
    return [get, set, change](CLASS_EDID& e)
    {
        // Value-initialised, so any field the getter does not fill starts at zero. The setter then
        // writes zeros for such fields, which the secondary GTF row of DescriptorEdits relies on.
        T_RECORD record{};
        // On failure QVERIFY records the failure and returns from the lambda, so the setter never
        // runs with a record that was not read.
        QVERIFY((e.*get)(record, 1));
        change(record);
        (e.*set)(record, 1);
    };
}

// Takes red, green, blue and white, each as x then y. The list must hold at least eight values.
CLASS_EDID::T_CHROMATICITY Chromaticity(const QList<double>& v)
{
    CLASS_EDID::T_CHROMATICITY c;
    c.redX = v.at(0);
    c.redY = v.at(1);
    c.greenX = v.at(2);
    c.greenY = v.at(3);
    c.blueX = v.at(4);
    c.blueY = v.at(5);
    c.whiteX = v.at(6);
    c.whiteY = v.at(7);
    return c;
}
} // namespace

// Qt Test object. QTest runs its private slots in declaration order, and each Name_data slot fills
// the table that the slot Name reads with QFETCH, once per row.
class TST_EDID_CLASS_DESCRIPTORS : public QObject
{
    Q_OBJECT

private slots:
    void ChromaticityWrite_data();
    void ChromaticityWrite();
    void ChromaticityRead();
    void EstablishedTimings_data();
    void EstablishedTimings();
    void ManufacturerTimings_data();
    void ManufacturerTimings();
    void StandardTimingRead_data();
    void StandardTimingRead();
    void ComputeStandardTimingAspectAbove3();
    void StandardTimingKeepsItsBytes_data();
    void StandardTimingKeepsItsBytes();
    void FieldSetters_data();
    void FieldSetters();
    void DescriptorType_data();
    void DescriptorType();
    void DescriptorIndexes();
    void DescriptorGetterRefusals_data();
    void DescriptorGetterRefusals();
    void TextGetters_data();
    void TextGetters();
    void RangeLimitsRead_data();
    void RangeLimitsRead();
    void ColorPointRead();
    void ColorPointSlots_data();
    void ColorPointSlots();
    void RangeLimitsKeptBytes_data();
    void RangeLimitsKeptBytes();
    void RangeLimitsEdited_data();
    void RangeLimitsEdited();
    void CodeDescriptorsRead();
    void DescriptorEdits_data();
    void DescriptorEdits();
    void InvalidEdidGuard_data();
    void InvalidEdidGuard();
    void DescriptorBytes();
};

// ---------------------------------------------------------------------------
// Chromaticity
// ---------------------------------------------------------------------------

void TST_EDID_CLASS_DESCRIPTORS::ChromaticityWrite_data()
{
    // "values" is the eight coordinates in Chromaticity() order; "bytes" is the expected content
    // of bytes 25-34: two bytes of packed low bits, then eight high bytes.
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QByteArray>("bytes");
    // Each value is scaled by 1024 and rounded: 0.64 gives 655.36, stored as 655. ChromaticityRead
    // reads these same bytes back as 655/1024.
    QTest::newRow("wizard values") << QList<double>{0.64, 0.33, 0.3, 0.6, 0.15, 0.06, 0.313, 0.329}
                                   << Hex("EE 95 A3 54 4C 99 26 0F 50 54");
    QTest::newRow("all 0") << QList<double>(8, 0.0) << Hex("00 00 00 00 00 00 00 00 00 00");
    // 1.0 scales to 1024, one above the 10-bit maximum. It is capped at 1023, so every low-bit
    // pair is 11 and every high byte is FF.
    QTest::newRow("all 1.0 capped") << QList<double>(8, 1.0) << Hex("FF FF FF FF FF FF FF FF FF FF");
    // 0.9995 * 1024 = 1023.488, which rounds down to 1023 without reaching the cap.
    QTest::newRow("0.9995 stores 1023") << QList<double>(8, 0.9995) << Hex("FF FF FF FF FF FF FF FF FF FF");
    // 0.99952 * 1024 = 1023.50, which rounds up to 1024 and is then capped back to 1023.
    QTest::newRow("0.99952 capped") << QList<double>(8, 0.99952) << Hex("FF FF FF FF FF FF FF FF FF FF");
    // Negative values, even -5.0, give 0 in both the packed low bits and the high bytes.
    QTest::newRow("negative gives 0")
        << QList<double>{-0.1, 0, 0, 0, 0, 0, 0, -5.0} << Hex("00 00 00 00 00 00 00 00 00 00");
    // 64.0 * 1024 = 65536 is capped like 1.0. Red x comes out as 1023: bits 7-6 of byte 25 set
    // (C0) and byte 27 FF, while every other coordinate stays 0.
    QTest::newRow("64.0 does not wrap")
        << QList<double>{64.0, 0, 0, 0, 0, 0, 0, 0} << Hex("C0 00 FF 00 00 00 00 00 00 00");
    // 0.5/1024 scales to exactly 0.5, which rounds up to 1. White y's low bits sit in bits 1-0 of
    // byte 26, hence 01 there and 00 in its high byte.
    QTest::newRow("half rounds up") << QList<double>{0, 0, 0, 0, 0, 0, 0, 0.5 / 1024.0}
                                    << Hex("00 01 00 00 00 00 00 00 00 00");
}

void TST_EDID_CLASS_DESCRIPTORS::ChromaticityWrite()
{
    QFETCH(QList<double>, values);
    QFETCH(QByteArray, bytes);
    CLASS_EDID edid(EdidBase());
    edid.SetDisplayChromacityCoordinates(Chromaticity(values));
    // Only the ten chromaticity bytes are compared. The checksum check then shows that the setter
    // also updated the checksum after writing them.
    QCOMPARE(ToHex(RawData(edid).mid(25, 10)), ToHex(bytes));
    QVERIFY(edid.IsChecksumCorrect());
}

void TST_EDID_CLASS_DESCRIPTORS::ChromaticityRead()
{
    // The same ten bytes the "wizard values" row writes. Reading must give the rounded codes over
    // 1024, not the typed 0.64 and so on.
    const QByteArray bytes = PatchedAt(EdidBase(), 25, Hex("EE 95 A3 54 4C 99 26 0F 50 54"));
    CLASS_EDID edid(bytes);
    CLASS_EDID::T_CHROMATICITY c;
    // Red x is read as byte 27 (A3 = 163) times 4, plus bits 7-6 of byte 25 (EE gives 3): 655. The
    // other seven coordinates follow the same pattern.
    QVERIFY(edid.GetDisplayChromacityCoordinates(c));
    QCOMPARE(c.redX, 655.0 / 1024.0);
    QCOMPARE(c.redY, 338.0 / 1024.0);
    QCOMPARE(c.greenX, 307.0 / 1024.0);
    QCOMPARE(c.greenY, 614.0 / 1024.0);
    QCOMPARE(c.blueX, 154.0 / 1024.0);
    QCOMPARE(c.blueY, 61.0 / 1024.0);
    QCOMPARE(c.whiteX, 321.0 / 1024.0);
    QCOMPARE(c.whiteY, 337.0 / 1024.0);
    // Written back, the values give the same bytes.
    edid.SetDisplayChromacityCoordinates(c);
    QCOMPARE(RawData(edid), bytes);

    // All bits set decode to 1023/1024, the largest value the field holds, never 1.0.
    CLASS_EDID full(PatchedAt(EdidBase(), 25, Hex("FF FF FF FF FF FF FF FF FF FF")));
    QVERIFY(full.GetDisplayChromacityCoordinates(c));
    QCOMPARE(c.redX, 1023.0 / 1024.0);
    QCOMPARE(c.whiteY, 1023.0 / 1024.0);
}

// ---------------------------------------------------------------------------
// Established and standard timings
// ---------------------------------------------------------------------------

void TST_EDID_CLASS_DESCRIPTORS::EstablishedTimings_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("value");
    QTest::addColumn<QString>("after");
    // Index 0 is bit 7 of byte 35, counting down to index 7 at bit 0. Indexes 8-15 use byte 36 the
    // same way, and index 16 is bit 7 of byte 37 alone.
    QTest::newRow("0") << "" << 0 << true << "35=80";
    QTest::newRow("7") << "" << 7 << true << "35=01";
    QTest::newRow("8") << "" << 8 << true << "36=80";
    QTest::newRow("15") << "" << 15 << true << "36=01";
    // Bits 6-0 of byte 37 belong to the manufacturer timings, so setting index 16 ORs 80 into 05
    // to give 85.
    QTest::newRow("16 keeps bits 6-0") << "37=05" << 16 << true << "37=85";
    // Clearing index 2 removes bit 5 of byte 35: FF becomes DF.
    QTest::newRow("clear 2") << "35=FF" << 2 << false << "35=DF";
    QTest::newRow("clear 16") << "37=FF" << 16 << false << "37=7F";
    // Indexes above 16 or below 0 leave the bytes as they are, and the slot checks that they emit
    // no trace either.
    QTest::newRow("17 changes nothing") << "35=12" << 17 << true << "35=12";
    QTest::newRow("-1 changes nothing") << "35=12" << -1 << true << "35=12";
}

void TST_EDID_CLASS_DESCRIPTORS::EstablishedTimings()
{
    QFETCH(QString, before);
    QFETCH(int, index);
    QFETCH(bool, value);
    QFETCH(QString, after);
    CLASS_EDID edid(Patched(EdidBase(), before));
    TraceCapture capture;
    edid.SetEstablishedTiming(index, value);
    QCOMPARE(RawData(edid), Patched(EdidBase(), after));
    // The getter must give false for an index outside 0-16, and otherwise the value just written.
    const bool inRange = index >= 0 && index <= 16;
    QCOMPARE(edid.IsEstablishedTimingSetted(index), inRange && value);
    // Neither in-range writes nor ignored indexes produce a trace.
    QCOMPARE(capture.Count(), 0);
}

// Byte 37 bits 6-0: one bit at a time, and bit 7 (established timing 16)
// kept by the setter.
void TST_EDID_CLASS_DESCRIPTORS::ManufacturerTimings_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("timings");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("read");
    // Bit n of the value lands in bit n of byte 37, for n from 0 to 6.
    QTest::newRow("bit 0") << "37=00" << 0x01 << "37=01" << 0x01;
    QTest::newRow("bit 1") << "37=00" << 0x02 << "37=02" << 0x02;
    QTest::newRow("bit 2") << "37=00" << 0x04 << "37=04" << 0x04;
    QTest::newRow("bit 3") << "37=00" << 0x08 << "37=08" << 0x08;
    QTest::newRow("bit 4") << "37=00" << 0x10 << "37=10" << 0x10;
    QTest::newRow("bit 5") << "37=00" << 0x20 << "37=20" << 0x20;
    QTest::newRow("bit 6") << "37=00" << 0x40 << "37=40" << 0x40;
    // Bit 7 of the argument is dropped, because that bit of byte 37 is established timing 16.
    QTest::newRow("bit 7 of the value ignored") << "37=00" << 0x80 << "37=00" << 0x00;
    // 0x55 written over 80 gives D5: the new bits 6-0, with bit 7 taken from the byte.
    QTest::newRow("established bit 7 kept") << "37=80" << 0x55 << "37=D5" << 0x55;
    QTest::newRow("cleared, bit 7 kept") << "37=FF" << 0x00 << "37=80" << 0x00;
}

void TST_EDID_CLASS_DESCRIPTORS::ManufacturerTimings()
{
    QFETCH(QString, before);
    QFETCH(int, timings);
    QFETCH(QString, after);
    QFETCH(int, read);
    CLASS_EDID edid(Patched(EdidBase(), before));
    TraceCapture capture;
    edid.SetManufacturerTimings(Byte(timings));
    QCOMPARE(RawData(edid), Patched(EdidBase(), after));
    // The getter returns bits 6-0 only, so after the row that leaves 80 in byte 37 it reads 0.
    QCOMPARE(int(edid.GetManufacturerTimings()), read);
    // Established timing 16 must follow bit 7 of the expected byte, showing that the two fields
    // share byte 37 without disturbing each other.
    QCOMPARE(edid.IsEstablishedTimingSetted(16), (Byte(Patched(EdidBase(), after).at(37)) & 0x80u) != 0);
    QCOMPARE(capture.Count(), 0);
}

void TST_EDID_CLASS_DESCRIPTORS::StandardTimingRead_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<bool>("used");
    QTest::addColumn<int>("hActive");
    QTest::addColumn<int>("vActive");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("aspect");
    QTest::addColumn<QStringList>("traces");
    // A code decodes as hActive = (first byte + 31) * 8, the aspect from bits 7-6 of the second
    // byte and the rate from its bits 5-0 plus 60. D1 C0 gives (209 + 31) * 8 = 1920, aspect bits
    // 11 (16:9), 0 + 60 = 60 Hz, and 1920 * 9 / 16 = 1080 lines.
    QTest::newRow("D1 C0") << Hex("D1 C0") << true << 1920 << 1080 << 60 << int(ASPECT_16_9) << QStringList{};
    QTest::newRow("81 80") << Hex("81 80") << true << 1280 << 1024 << 60 << int(ASPECT_5_4) << QStringList{};
    QTest::newRow("61 40") << Hex("61 40") << true << 1024 << 768 << 60 << int(ASPECT_4_3) << QStringList{};
    // Aspect bits 00 are read as 16:10, so 1600 pixels give 1000 lines.
    QTest::newRow("A9 00") << Hex("A9 00") << true << 1600 << 1000 << 60 << int(ASPECT_16_10)
                           << QStringList{};
    // Bits 5-0 = 0F add 15 to 60, giving 75 Hz.
    QTest::newRow("D1 CF") << Hex("D1 CF") << true << 1920 << 1080 << 75 << int(ASPECT_16_9) << QStringList{};
    // 01 41 and 01 01 decode fully but are marked unused: the record still holds 256 pixels and
    // the lines of its aspect.
    QTest::newRow("01 41 unused") << Hex("01 41") << false << 256 << 192 << 60 << int(ASPECT_4_3)
                                  << QStringList{};
    QTest::newRow("01 01 unused") << Hex("01 01") << false << 256 << 160 << 60 << int(ASPECT_16_10)
                                  << QStringList{};
    // A first byte of 00 is reserved. The getter still returns true, but it zeroes the numbers,
    // sets the aspect to undefined and traces the reserved value.
    QTest::newRow("reserved 00") << Hex("00 40") << false << 0 << 0 << 0 << int(ASPECT_UNDEFINED)
                                 << QStringList{"Value of horizontal adressable pixel reserved: 0"};
}

void TST_EDID_CLASS_DESCRIPTORS::StandardTimingRead()
{
    QFETCH(QByteArray, code);
    QFETCH(bool, used);
    QFETCH(int, hActive);
    QFETCH(int, vActive);
    QFETCH(int, rate);
    QFETCH(int, aspect);
    QFETCH(QStringList, traces);
    // Entries are two bytes each from byte 38, so entry 7, the last of eight, is bytes 52-53.
    CLASS_EDID edid(PatchedAt(EdidBase(), 38 + 2 * 7, code));
    TraceCapture capture;
    // Filled with values no row expects, so every compared field must have been written by the
    // getter.
    CLASS_EDID::T_STANDARD_TIMING timing = Standard(true, 1, 1, ASPECT_64_27);
    QVERIFY(edid.GetStandardTimingParameters(timing, 7));
    QCOMPARE(timing.used, used);
    QCOMPARE(int(timing.hActive), hActive);
    QCOMPARE(int(timing.vActive), vActive);
    QCOMPARE(int(timing.refreshRate), rate);
    QCOMPARE(int(timing.aspectRatio), aspect);
    QCOMPARE(capture.Texts(), traces);
    if (!traces.isEmpty())
    {
        // The prefix shows that the trace is emitted inside ComputeStandardTiming, which the
        // getter reaches to decode the two bytes.
        QVERIFY(capture.Messages().first().startsWith(EDID_SOURCE + "ComputeStandardTiming() Line "));
    }

    capture.Clear();
    // Index 8 is past the eight entries and is refused with a trace of its own.
    QVERIFY(!edid.GetStandardTimingParameters(timing, 8));
    QCOMPARE(capture.Texts(), QStringList{"Unknown standard timing index: 8"});
    // The refused call leaves the record as the previous successful read filled it.
    QCOMPARE(int(timing.hActive), hActive);
}

void TST_EDID_CLASS_DESCRIPTORS::ComputeStandardTimingAspectAbove3()
{
    TraceCapture capture;
    // Aspect code 4 is above the 0-3 that two bits can hold, so no ratio is known and vActive
    // cannot be derived; it comes out as 0.
    const CLASS_EDID::T_STANDARD_TIMING timing = CLASS_EDID::ComputeStandardTiming(0xD1, 4, 0);
    QCOMPARE(timing.vActive, DWord(0));
    QCOMPARE(timing.aspectRatio, ASPECT_UNDEFINED);
    // The same trace text is expected twice from this single call.
    QCOMPARE(capture.Texts(), (QStringList{"Unable to retrieve a known aspect ratio with byte: 4",
                                           "Unable to retrieve a known aspect ratio with byte: 4"}));
}

void TST_EDID_CLASS_DESCRIPTORS::StandardTimingKeepsItsBytes_data()
{
    QTest::addColumn<QByteArray>("code");
    // What is changed in the decoded record before it is written back.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QByteArray>("written");
    // StandardTimingRead reads 01 41 and 01 01 as unused 256-pixel timings that differ only in
    // aspect. The decoded record alone therefore does not pin down the bytes, and unchanged rows
    // must return the exact loaded code, reserved 00 codes included.
    QTest::newRow("01 41 unused") << Hex("01 41") << "" << Hex("01 41");
    QTest::newRow("01 81 unused") << Hex("01 81") << "" << Hex("01 81");
    QTest::newRow("01 C1 unused") << Hex("01 C1") << "" << Hex("01 C1");
    QTest::newRow("01 01 unused") << Hex("01 01") << "" << Hex("01 01");
    QTest::newRow("00 00 reserved") << Hex("00 00") << "" << Hex("00 00");
    QTest::newRow("00 40 reserved") << Hex("00 40") << "" << Hex("00 40");
    QTest::newRow("D1 C0 used") << Hex("D1 C0") << "" << Hex("D1 C0");
    QTest::newRow("FF FF used") << Hex("FF FF") << "" << Hex("FF FF");
    // Making an unused or reserved entry used writes the full code for the new values.
    QTest::newRow("01 41 made used") << Hex("01 41") << "used 1920 60 16:9" << Hex("D1 C0");
    QTest::newRow("00 00 made used") << Hex("00 00") << "used 1920 60 16:9" << Hex("D1 C0");
    // An unused entry whose aspect changes is rewritten: 16:10 takes aspect bits 00, giving 01 01.
    QTest::newRow("01 C1 given another aspect") << Hex("01 C1") << "16:10" << Hex("01 01");
    QTest::newRow("D1 C0 given 75 Hz") << Hex("D1 C0") << "75 Hz" << Hex("D1 CF");
    // Any 256-pixel 61 Hz code has first byte 01 and rate bits 000001, the pattern that 01 01, 01
    // 41, 01 81 and 01 C1 share as unused. The setter cannot write it as a used timing and puts 01
    // 01.
    QTest::newRow("01 41 given 256 at 61 Hz") << Hex("01 41") << "used 256 61" << Hex("01 01");
}

void TST_EDID_CLASS_DESCRIPTORS::StandardTimingKeepsItsBytes()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, change);
    QFETCH(QByteArray, written);
    // Applies the row's change to a decoded record; an empty change leaves the record as it was
    // read.
    const auto edit = [&change](CLASS_EDID::T_STANDARD_TIMING& timing)
    {
        if (change == QLatin1String("used 1920 60 16:9"))
        {
            timing.used = true;
            timing.hActive = 1920;
            timing.refreshRate = 60;
            timing.aspectRatio = ASPECT_16_9;
        }
        else if (change == QLatin1String("16:10"))
        {
            timing.aspectRatio = ASPECT_16_10;
        }
        else if (change == QLatin1String("75 Hz"))
        {
            timing.refreshRate = 75;
        }
        else if (change == QLatin1String("used 256 61"))
        {
            timing.used = true;
            timing.refreshRate = 61;
        }
    };

    // Base block entry 5, written back onto zero bytes 38-53.
    CLASS_EDID loaded(PatchedAt(EdidBase(), 38 + 2 * 5, code));
    // Reading from the loaded block and writing to a separate one means the written bytes can only
    // come from the record, not from bytes left in place.
    CLASS_EDID::T_STANDARD_TIMING timing;
    QVERIFY(loaded.GetStandardTimingParameters(timing, 5));
    edit(timing);
    // All eight entries are zeroed, so any non-zero byte outside entry 5 would show that the
    // setter touched another entry.
    CLASS_EDID rebuilt(PatchedAt(EdidBase(), 38, QByteArray(16, '\0')));
    rebuilt.SetStandardTimingParameters(timing, 5);
    // Entry 5 is bytes 48-49, the 11th and 12th of the 16 compared, hence ten zero bytes before it
    // and four after.
    QCOMPARE(ToHex(RawData(rebuilt).mid(38, 16)),
             ToHex(QByteArray(10, '\0') + written + QByteArray(4, '\0')));

    // Entry 4 of a standard timing identifiers descriptor; the other five
    // are written whatever happens to this one.
    const QByteArray descriptor = Hex("00 00 00 FA 00 D1 C0 81 80 61 40 A9 00") + code + Hex("D1 CF 0A");
    // Layout: the 00 00 00 FA 00 header, entries 0-3, the row's code as entry 4, entry 5 D1 CF and
    // a closing 0A, 18 bytes in all.
    CLASS_EDID withDescriptor(PatchedAt(EdidBase(), 54 + 18 * 2, descriptor));
    QList<CLASS_EDID::T_STANDARD_TIMING> timings;
    QVERIFY(withDescriptor.GetAdditionnalStandardTimings(timings, 2));
    QCOMPARE(timings.size(), 6);
    edit(timings[4]);
    // With all four descriptors zeroed, the header, the five other codes and the 0A must all come
    // from the setter.
    CLASS_EDID template_(PatchedAt(EdidBase(), 54, QByteArray(72, '\0')));
    template_.SetAdditionnalStandardTimings(timings, 2);
    QCOMPARE(ToHex(RawData(template_).mid(54 + 18 * 2, 18)),
             ToHex(Hex("00 00 00 FA 00 D1 C0 81 80 61 40 A9 00") + written + Hex("D1 CF 0A")));
}

// ---------------------------------------------------------------------------
// Setters of this range: bytes written, traces, refusals
// ---------------------------------------------------------------------------

void TST_EDID_CLASS_DESCRIPTORS::FieldSetters_data()
{
    QTest::addColumn<QByteArray>("base");
    QTest::addColumn<EdidOperation>("operation");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QStringList>("traces");

    const QByteArray base = EdidBase();
    const QByteArray rev3 = EdidBase(3);
    // Non-zero bytes 0-1 make position 2 a detailed timing. Rows that write over it show what a
    // setter does to a descriptor of another kind: none of the 77s remains.
    const QByteArray filled =
        WithDescriptor(base, 2, "77 77 77 77 77 77 77 77 77 77 77 77 77 77 77 77 77 77");
    // A row gives the starting block, the call, the expected block and the exact trace texts, none
    // by default.
    auto row = [](const char* name, const QByteArray& from, EdidOperation operation, const QByteArray& to,
                  const QStringList& traces = QStringList())
    { QTest::newRow(name) << from << operation << to << traces; };
    // A refused row expects the block unchanged and exactly one trace.
    auto refused = [](const char* name, const QByteArray& from, EdidOperation operation, const QString& trace)
    { QTest::newRow(name) << from << operation << from << QStringList{trace}; };

    // Standard timings
    row(
        "standard 1920 75 Hz 16:9", base,
        [](CLASS_EDID& e) { e.SetStandardTimingParameters(Standard(true, 1920, 75, ASPECT_16_9), 0); },
        Patched(base, "38=D1 39=CF"));
    // Writing an unused record puts back the unused code whatever the entry held, so entry 7
    // returns to the base block's bytes.
    row(
        "standard unused whatever it holds", Patched(base, "52=D1 53=C0"),
        [](CLASS_EDID& e) { e.SetStandardTimingParameters(Standard(false, 7, 7, ASPECT_15_9), 7); }, base);
    // 15:9 has no code in the entry's two aspect bits. The setter traces and writes bits 00, the
    // 16:10 code, so D1 00.
    row("standard 15:9 written as 16:10", base,
        [](CLASS_EDID& e) { e.SetStandardTimingParameters(Standard(true, 1920, 60, ASPECT_15_9), 1); },
        Patched(base, "40=D1 41=00"), {"Unable to convert the aspect ratio"});
    // Smallest code: 256 / 8 - 31 = 1. 4:3 is bits 01 and 60 Hz adds 0, giving 40.
    row(
        "standard smallest", base,
        [](CLASS_EDID& e) { e.SetStandardTimingParameters(Standard(true, 256, 60, ASPECT_4_3), 2); },
        Patched(base, "42=01 43=40"));
    // Largest code: 2288 / 8 - 31 = 255 = FF. 123 - 60 = 63 = 3F, and the 16:10 bits are 00.
    row(
        "standard largest", base,
        [](CLASS_EDID& e) { e.SetStandardTimingParameters(Standard(true, 2288, 123, ASPECT_16_10), 2); },
        Patched(base, "42=FF 43=3F"));
    // A timing without a code is written as the unused code 01 01, over
    // whatever the entry held, as in a standard timing identifiers
    // descriptor.
    const QByteArray entry0Used = Patched(base, "38=D1 39=C0");
    // 1001 is not a multiple of 8, so no first byte gives it. The entry is written as the unused
    // code over the used D1 C0.
    row("standard 1001 pixels written unused", entry0Used,
        [](CLASS_EDID& e) { e.SetStandardTimingParameters(Standard(true, 1001, 60, ASPECT_4_3), 0); }, base,
        {"The standard timing cannot be encoded: 1001 pixels at 60 Hz"});
    // 248 would need a first byte of 0, the reserved value.
    row("standard 248 pixels written unused", entry0Used,
        [](CLASS_EDID& e) { e.SetStandardTimingParameters(Standard(true, 248, 60, ASPECT_4_3), 0); }, base,
        {"The standard timing cannot be encoded: 248 pixels at 60 Hz"});
    // 2296 would need a first byte of 256, one past FF.
    row("standard 2296 pixels written unused", entry0Used,
        [](CLASS_EDID& e) { e.SetStandardTimingParameters(Standard(true, 2296, 60, ASPECT_4_3), 0); }, base,
        {"The standard timing cannot be encoded: 2296 pixels at 60 Hz"});
    // Rates outside 60-123 do not fit the six rate bits; 124 Hz below is refused the same way.
    row("standard 59 Hz written unused", entry0Used,
        [](CLASS_EDID& e) { e.SetStandardTimingParameters(Standard(true, 1920, 59, ASPECT_16_9), 0); }, base,
        {"The standard timing cannot be encoded: 1920 pixels at 59 Hz"});
    row("standard 124 Hz written unused", entry0Used,
        [](CLASS_EDID& e) { e.SetStandardTimingParameters(Standard(true, 1920, 124, ASPECT_16_9), 0); }, base,
        {"The standard timing cannot be encoded: 1920 pixels at 124 Hz"});
    // 256 pixels at 61 Hz is refused whatever the aspect, 16:9 here and 4:3 in the next row,
    // because its code falls on the unused pattern.
    row("standard 256 pixels at 61 Hz written unused", entry0Used,
        [](CLASS_EDID& e) { e.SetStandardTimingParameters(Standard(true, 256, 61, ASPECT_16_9), 0); }, base,
        {"The standard timing cannot be encoded: 256 pixels at 61 Hz"});
    // Entry 7 starts as 00 00, the reserved code; the refused timing still leaves the unused code
    // the base block holds there.
    row("standard 256 pixels at 61 Hz over zero bytes", Patched(base, "52=00 53=00"),
        [](CLASS_EDID& e) { e.SetStandardTimingParameters(Standard(true, 256, 61, ASPECT_4_3), 7); }, base,
        {"The standard timing cannot be encoded: 256 pixels at 61 Hz"});
    // Position 8 is refused with the block untouched; the trace text is matched exactly as the
    // setter emits it.
    refused(
        "standard index 8", base,
        [](CLASS_EDID& e) { e.SetStandardTimingParameters(Standard(true, 1920, 60, ASPECT_16_9), 8); },
        "Unkonwn timing index");

    // Text descriptors
    row(
        "product name ABC at 1 keeps byte 4", Patched(base, "76=33"),
        [](CLASS_EDID& e) { e.SetDisplayProductName("ABC", 1); },
        WithDescriptor(Patched(base, "76=33"), 1, "00 00 00 FC 33 41 42 43 0A 20 20 20 20 20 20 20 20 20"));
    // Over another kind of descriptor the setter starts from a blank one:
    // nothing of a detailed timing stays in the reserved bytes.
    row(
        "product name over a timing starts from a blank descriptor", base,
        [](CLASS_EDID& e) { e.SetDisplayProductName("", 0); },
        WithDescriptor(base, 0, "00 00 00 FC 00 0A 20 20 20 20 20 20 20 20 20 20 20 20"));
    // Twelve characters leave byte 17 for the line feed, thirteen fill bytes 5-17 with no line
    // feed, and fourteen do not fit and are refused.
    row(
        "product name of 12", base, [](CLASS_EDID& e) { e.SetDisplayProductName("ABCDEFGHIJKL", 3); },
        WithDescriptor(base, 3, "00 00 00 FC 00 41 42 43 44 45 46 47 48 49 4A 4B 4C 0A"));
    row(
        "product name of 13", base, [](CLASS_EDID& e) { e.SetDisplayProductName("ABCDEFGHIJKLM", 3); },
        WithDescriptor(base, 3, "00 00 00 FC 00 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D"));
    refused(
        "product name of 14", base, [](CLASS_EDID& e) { e.SetDisplayProductName("ABCDEFGHIJKLMN", 3); },
        "Wrong size for the product name");
    // É is Latin-1 C9 and is stored as one byte. Text with a character outside Latin-1 is refused
    // whole rather than partly written.
    row(
        "product name Latin-1", base,
        [](CLASS_EDID& e) { e.SetDisplayProductName(QString::fromUtf8("Écran"), 3); },
        WithDescriptor(base, 3, "00 00 00 FC 00 C9 63 72 61 6E 0A 20 20 20 20 20 20 20"));
    refused(
        "product name outside Latin-1", base,
        [](CLASS_EDID& e) { e.SetDisplayProductName(QString::fromUtf8("画面"), 3); },
        "The descriptor text holds a character outside Latin-1");
    // Positions run from 0 to 3; 4 is refused with an index trace.
    refused(
        "product name position 4", base, [](CLASS_EDID& e) { e.SetDisplayProductName("A", 4); },
        "Descriptor index out of range: 4");
    // A serial number shorter than 13 characters ends with a line feed.
    row(
        "serial number ABC", base, [](CLASS_EDID& e) { e.SetDisplayProductSerialNumber("ABC", 0); },
        WithDescriptor(base, 0, "00 00 00 FF 00 41 42 43 0A 20 20 20 20 20 20 20 20 20"));
    // Twelve characters end with the line feed in byte 17, as for product names.
    row(
        "serial number of 12", base,
        [](CLASS_EDID& e) { e.SetDisplayProductSerialNumber("ABCDEFGHIJKL", 0); },
        WithDescriptor(base, 0, "00 00 00 FF 00 41 42 43 44 45 46 47 48 49 4A 4B 4C 0A"));
    row(
        "serial number of 13", base,
        [](CLASS_EDID& e) { e.SetDisplayProductSerialNumber("ABCDEFGHIJKLM", 0); },
        WithDescriptor(base, 0, "00 00 00 FF 00 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D"));
    refused(
        "serial number of 14", base,
        [](CLASS_EDID& e) { e.SetDisplayProductSerialNumber("ABCDEFGHIJKLMN", 0); },
        "Wrong size for the serial number string");
    refused(
        "serial number outside Latin-1", base,
        [](CLASS_EDID& e) { e.SetDisplayProductSerialNumber(QString::fromUtf8("€1"), 0); },
        "The descriptor text holds a character outside Latin-1");
    // The alphanumeric data string uses tag FE and the same text layout: text, a line feed, then
    // blanks.
    row(
        "data string", base, [](CLASS_EDID& e) { e.SetAlphanumericDataStringDescriptor("LG", 2); },
        WithDescriptor(base, 2, "00 00 00 FE 00 4C 47 0A 20 20 20 20 20 20 20 20 20 20"));
    refused(
        "data string of 14", base,
        [](CLASS_EDID& e) { e.SetAlphanumericDataStringDescriptor("ABCDEFGHIJKLMN", 2); },
        "Wrong size for the alphanumeric data string");
    // The text's digits are the first of bytes 5-17; the bytes after them
    // are zeros.
    const QByteArray dummy = WithDescriptor(base, 2, "00 00 00 10 00 11 22 33 44 55 66 77 88 99 AA BB CC DD");
    // Over a detailed timing the setter writes the whole dummy form, with tag 10 and the digits,
    // and none of the 77s remains.
    row(
        "dummy 0102 over a timing", filled, [](CLASS_EDID& e) { e.SetDummyDescriptor("0102", 2); },
        WithDescriptor(base, 2, "00 00 00 10 00 01 02 00 00 00 00 00 00 00 00 00 00 00"));
    row(
        "dummy 0102", dummy, [](CLASS_EDID& e) { e.SetDummyDescriptor("0102", 2); },
        WithDescriptor(base, 2, "00 00 00 10 00 01 02 00 00 00 00 00 00 00 00 00 00 00"));
    row(
        "dummy empty", dummy, [](CLASS_EDID& e) { e.SetDummyDescriptor("", 2); },
        WithDescriptor(base, 2, "00 00 00 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
    // An odd number of digits is padded on the right: ABC becomes AB C0.
    row(
        "dummy odd digit count", dummy, [](CLASS_EDID& e) { e.SetDummyDescriptor("ABC", 2); },
        WithDescriptor(base, 2, "00 00 00 10 00 AB C0 00 00 00 00 00 00 00 00 00 00 00"));
    // 26 digits fill the 13 bytes exactly; 27 are one digit too many and are refused.
    row(
        "dummy of 26 zeros", filled, [](CLASS_EDID& e) { e.SetDummyDescriptor(QString(26, '0'), 2); },
        WithDescriptor(base, 2, "00 00 00 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
    refused(
        "dummy of 27", filled, [](CLASS_EDID& e) { e.SetDummyDescriptor(QString(27, '0'), 2); },
        "Wrong size for the dummy descriptor");
    // A single non-hex digit refuses the whole text and leaves the old bytes.
    refused(
        "dummy not hexadecimal", dummy, [](CLASS_EDID& e) { e.SetDummyDescriptor("0g", 2); },
        "The dummy descriptor data is not hexadecimal: 0g");

    // Range limits
    row(
        "range limits 1.4 default GTF", filled,
        [](CLASS_EDID& e) { e.SetDisplayRangeLimits(Limits(50, 75, 30, 83, 170, 0), 2); },
        WithDescriptor(base, 2, "00 00 00 FD 00 32 4B 1E 53 11 00 0A 20 20 20 20 20 20"));
    // With default GTF, 50, 75, 30 and 83 go into bytes 5-8 as 32 4B 1E 53, and 170 MHz is stored
    // in 10 MHz units as 11. A 300 Hz maximum does not fit a byte, so on 1.4 flag bits 1-0 = 10
    // add 255 to it: 300 - 255 = 45 = 2D.
    row(
        "range limits 1.4 max vertical 300", base,
        [](CLASS_EDID& e) { e.SetDisplayRangeLimits(Limits(50, 300, 30, 83, 170, 0), 1); },
        WithDescriptor(base, 1, "00 00 00 FD 02 32 2D 1E 53 11 00 0A 20 20 20 20 20 20"));
    // Both vertical rates over 255 set bits 1-0 to 11, and both horizontal ones set bits 3-2 to
    // 11, giving 0F. 256 and 510 kHz are stored as 01 and FF.
    row(
        "range limits 1.4 both vertical 300", base,
        [](CLASS_EDID& e) { e.SetDisplayRangeLimits(Limits(300, 300, 256, 510, 170, 0), 1); },
        WithDescriptor(base, 1, "00 00 00 FD 0F 2D 2D 01 FF 11 00 0A 20 20 20 20 20 20"));
    // 165 MHz is rounded up to the next 10 MHz, 170, so byte 9 is still 11.
    row(
        "range limits clock rounded up", base,
        [](CLASS_EDID& e) { e.SetDisplayRangeLimits(Limits(50, 75, 30, 83, 165, 0), 1); },
        WithDescriptor(base, 1, "00 00 00 FD 00 32 4B 1E 53 11 00 0A 20 20 20 20 20 20"));
    // 2550 MHz is 255 units, the largest byte. 2551 would need 256 and is refused in the next row.
    row(
        "range limits clock 2550", base,
        [](CLASS_EDID& e) { e.SetDisplayRangeLimits(Limits(50, 75, 30, 83, 2550, 0), 1); },
        WithDescriptor(base, 1, "00 00 00 FD 00 32 4B 1E 53 FF 00 0A 20 20 20 20 20 20"));
    refused(
        "range limits clock 2551", base,
        [](CLASS_EDID& e) { e.SetDisplayRangeLimits(Limits(50, 75, 30, 83, 2551, 0), 1); },
        "Maximum pixel clock out of range: 2551");
    // 511 exceeds 255 + 255, the most a rate reaches with its offset.
    refused(
        "range limits 1.4 rate 511", base,
        [](CLASS_EDID& e) { e.SetDisplayRangeLimits(Limits(50, 511, 30, 83, 170, 0), 1); },
        "Rate out of range for the range limits of this EDID version: 511");
    // EDID 1.3 has no offset flags, so its rates stop at 255, as the next row's FF shows.
    refused(
        "range limits 1.3 rate 300", rev3,
        [](CLASS_EDID& e) { e.SetDisplayRangeLimits(Limits(50, 300, 30, 83, 170, 0), 1); },
        "Rate out of range for the range limits of this EDID version: 300");
    row(
        "range limits 1.3 rate 255", rev3,
        [](CLASS_EDID& e) { e.SetDisplayRangeLimits(Limits(50, 255, 30, 83, 170, 0), 1); },
        WithDescriptor(rev3, 1, "00 00 00 FD 00 32 FF 1E 53 11 00 0A 20 20 20 20 20 20"));
    // On 1.4, support 2 is written as byte 10 = 01, followed by 0A and blanks.
    row(
        "range limits only 1.4", base,
        [](CLASS_EDID& e) { e.SetDisplayRangeLimits(Limits(50, 75, 30, 83, 170, 2), 1); },
        WithDescriptor(base, 1, "00 00 00 FD 00 32 4B 1E 53 11 01 0A 20 20 20 20 20 20"));
    // EDID 1.3 has no code for range limits only or for CVT, so both are written as default GTF 00
    // with its padding.
    row(
        "range limits only on 1.3 is default GTF", rev3,
        [](CLASS_EDID& e) { e.SetDisplayRangeLimits(Limits(50, 75, 30, 83, 170, 2), 1); },
        WithDescriptor(rev3, 1, "00 00 00 FD 00 32 4B 1E 53 11 00 0A 20 20 20 20 20 20"));
    // The full CVT form: byte 10 = 04, then the eight bytes traced in CvtLimits().
    row(
        "range limits CVT 1.4", base, [](CLASS_EDID& e) { e.SetDisplayRangeLimits(CvtLimits(), 1); },
        WithDescriptor(base, 1, "00 00 00 FD 00 32 4B 1E 53 11 04 11 01 40 C0 30 00 3C"));
    row(
        "range limits CVT on 1.3 is default GTF", rev3,
        [](CLASS_EDID& e) { e.SetDisplayRangeLimits(CvtLimits(), 1); },
        WithDescriptor(rev3, 1, "00 00 00 FD 00 32 4B 1E 53 11 00 0A 20 20 20 20 20 20"));
    // Secondary GTF writes byte 10 = 02 and a zero byte 11, then the start break frequency, C, M
    // (low byte first, so 0x1234 gives 34 12), K and J.
    row(
        "range limits secondary GTF over a timing: byte 11 zero", filled,
        [](CLASS_EDID& e)
        {
            CLASS_EDID::T_RANGE_LIMITS limits = Limits(50, 75, 30, 83, 170, 1);
            limits.gtfStartBreakFrequency = 0x12;
            limits.gtfC = 0x28;
            limits.gtfM = 0x1234;
            limits.gtfK = 0x80;
            limits.gtfJ = 0x14;
            e.SetDisplayRangeLimits(limits, 2);
        },
        WithDescriptor(base, 2, "00 00 00 FD 00 32 4B 1E 53 11 02 00 12 28 34 12 80 14"));
    // A minimum over 255 needs the minimum offset, which these rows accept only together with the
    // maximum offset. A maximum under 255 is therefore refused, 200 here and 254 next.
    refused(
        "range limits 1.4 min vertical 300 max 200", filled,
        [](CLASS_EDID& e) { e.SetDisplayRangeLimits(Limits(300, 200, 30, 83, 170, 0), 2); },
        "Minimum rate above 255 with a maximum rate below 255: 300 > 200");
    refused(
        "range limits 1.4 min vertical 300 max 254", filled,
        [](CLASS_EDID& e) { e.SetDisplayRangeLimits(Limits(300, 254, 30, 83, 170, 0), 2); },
        "Minimum rate above 255 with a maximum rate below 255: 300 > 254");
    // A maximum of 255 with both offsets is stored as 0.
    row(
        "range limits 1.4 min horizontal 256 max 255", base,
        [](CLASS_EDID& e) { e.SetDisplayRangeLimits(Limits(1, 241, 256, 255, 1060, 0), 1); },
        WithDescriptor(base, 1, "00 00 00 FD 0C 01 F1 01 00 6A 00 0A 20 20 20 20 20 20"));
    {
        // Loaded bytes: flags 0C give minimum 257 kHz and maximum 255 kHz;
        // written back with another clock, the rates keep their bytes.
        const QByteArray reversed =
            WithDescriptor(base, 1, "00 00 00 FD 0C 30 A5 02 00 11 00 0A 20 20 20 20 20 20");
        QTest::newRow("range limits loaded min horizontal 257 max 255, clock edited")
            << reversed
            << EdidOperation(
                   [](CLASS_EDID& e)
                   {
                       // The getter reads 02 with the minimum offset as 257 and 00 with the
                       // maximum offset as 255, and traces the reversed pair. That read is where
                       // the row's single expected trace comes from; the write adds none.
                       CLASS_EDID::T_RANGE_LIMITS limits;
                       QVERIFY(e.GetDisplayRangeLimits(limits, 1));
                       QCOMPARE(limits.minHorizontalRate, Word(257));
                       QCOMPARE(limits.maxHorizontalRate, Word(255));
                       limits.maxPixelClock = 180;
                       e.SetDisplayRangeLimits(limits, 1);
                   })
            << WithDescriptor(base, 1, "00 00 00 FD 0C 30 A5 02 00 12 00 0A 20 20 20 20 20 20")
            << QStringList{"Min horizontal freq > max horizontal freq."};
    }

    // Colour point
    row(
        "colour point one white point", filled,
        [](CLASS_EDID& e) {
            // 0.313 and 0.329 scale to 321 and 337: high bytes 50 and 54, with low bits 01 and 01
            // packed as 05 in byte 6. Gamma 2.2 is stored as 2.2 * 100 - 100 = 120 = 78. Index 0
            // makes the second point five zero bytes.
            e.SetColorPoint({Point(1, 0.313, 0.329, 2.2f), Point(0, 0.5, 0.5, 1.0f)}, 2);
        },
        WithDescriptor(base, 2, "00 00 00 FB 00 01 05 50 54 78 00 00 00 00 00 0A 20 20"));
    row(
        "colour point limits", base,
        [](CLASS_EDID& e) {
            // 1.0 and 0.9996 both reach the 1023 cap, so the high bytes are FF and the low bits 11
            // 11 pack as 0F. Gamma 1.8 gives 80 = 50. -0.001 gives 0, and gamma 3.6 would be 260,
            // capped at FF.
            e.SetColorPoint({Point(2, 1.0, 0.9996, 1.8f), Point(3, -0.001, 0.0, 3.6f)}, 2);
        },
        WithDescriptor(base, 2, "00 00 00 FB 00 02 0F FF FF 50 03 00 00 00 FF 0A 20 20"));
    refused(
        "colour point list of three", base,
        [](CLASS_EDID& e) {
            // Exactly two points are accepted; three are refused.
            e.SetColorPoint({Point(1, 0, 0, 2.2f), Point(1, 0, 0, 2.2f), Point(1, 0, 0, 2.2f)}, 2);
        },
        "Wrong size for the color point list");
    refused(
        "colour point gamma 0.9", base,
        [](CLASS_EDID& e) {
            // Gamma 0.9 would be 0.9 * 100 - 100 = -10 in the byte's 100-based form, so it is
            // refused.
            e.SetColorPoint({Point(1, 0, 0, 0.9f), Point(0, 0, 0, 0.0f)}, 2);
        },
        "The gamma value must be 1.00 or more");

    // Standard timing identification
    const QList<CLASS_EDID::T_STANDARD_TIMING> six = {
        Standard(true, 1920, 60, ASPECT_16_9),  Standard(true, 1280, 60, ASPECT_5_4),
        Standard(true, 1024, 60, ASPECT_4_3),   Standard(false, 0, 0, ASPECT_UNDEFINED),
        Standard(true, 1600, 60, ASPECT_16_10), Standard(true, 1920, 75, ASPECT_16_9)};
    // The unused fourth entry is written as 01 01, and the byte after the six codes is 0A.
    row(
        "six standard timings", base, [six](CLASS_EDID& e) { e.SetAdditionnalStandardTimings(six, 3); },
        WithDescriptor(base, 3, "00 00 00 FA 00 D1 C0 81 80 61 40 01 01 A9 00 D1 CF 0A"));
    // The descriptor holds exactly six entries; a list of five is refused.
    refused(
        "five standard timings", base,
        [six](CLASS_EDID& e) { e.SetAdditionnalStandardTimings(six.mid(0, 5), 3); },
        "Wrong size for the standard timing list");
    QList<CLASS_EDID::T_STANDARD_TIMING> bad = six;
    // 4000 pixels has no code, so entry 2 becomes 01 01 with a trace while the other five are
    // written as given.
    bad[2] = Standard(true, 4000, 60, ASPECT_4_3);
    row("a standard timing without a code is written unused, the other five as they are", base,
        [bad](CLASS_EDID& e) { e.SetAdditionnalStandardTimings(bad, 3); },
        WithDescriptor(base, 3, "00 00 00 FA 00 D1 C0 81 80 01 01 01 01 A9 00 D1 CF 0A"),
        {"The standard timing cannot be encoded: 4000 pixels at 60 Hz"});
    QList<CLASS_EDID::T_STANDARD_TIMING> wide = six;
    // 21:9 has no two-bit code. D1 still gives 1920 pixels, but the second byte's aspect bits
    // become 00 and 60 Hz adds 0, so 00.
    wide[0] = Standard(true, 1920, 60, ASPECT_21_9);
    row("standard timing aspect without a code", base,
        [wide](CLASS_EDID& e) { e.SetAdditionnalStandardTimings(wide, 3); },
        WithDescriptor(base, 3, "00 00 00 FA 00 D1 00 81 80 61 40 01 01 A9 00 D1 CF 0A"),
        {"Unable to convert the aspect ratio"});

    // Colour management, CVT codes, established timings III
    row(
        "colour management", base,
        [](CLASS_EDID& e) {
            // The version byte 03 is written first, then six words low byte first, in the order
            // red a3, red a2, green a3, green a2, blue a3, blue a2. So 0x1234 gives 34 12 and
            // 0xFFFF gives FF FF.
            e.SetColorManagementData({0x1234, 2, 3, 4, 5, 0xFFFF}, 3);
        },
        WithDescriptor(base, 3, "00 00 00 F9 00 03 34 12 02 00 03 00 04 00 05 00 FF FF"));
    row(
        "CVT codes", base,
        [](CLASS_EDID& e)
        {
            // 1080 lines are stored as 1080 / 2 - 1 = 539 = 21B: 1B in the first byte, 2 in the
            // second byte's high nibble, with 16:9 adding 04 to give 24. The third byte holds
            // preferred rate 1 in bits 6-5 (20) and indexes 1 and 4 as bits 3 and 0, so 29. 8192
            // lines are stored as FFF.
            e.SetCvt3ByteCodeDescriptor({Cvt(1080, ASPECT_16_9, 1, {1, 4}), Cvt(2, ASPECT_4_3, 0, {}),
                                         Cvt(8192, ASPECT_15_9, 3, {0, 1, 2, 3, 4}),
                                         Cvt(1200, ASPECT_16_10, 2, {0})},
                                        3);
        },
        WithDescriptor(base, 3, "00 00 00 F8 00 01 1B 24 29 00 00 00 FF FC 7F 57 28 50"));
    // The reserved bits of each code (second byte bits 1-0, third byte bit
    // 7) stay as they stand.
    const QByteArray reservedCvt =
        WithDescriptor(base, 3, "00 00 00 F8 00 01 1B 27 A9 00 03 80 FF FF FF 57 2B D0");
    // The same four codes are written over bytes whose reserved bits are set. The second bytes'
    // bits 1-0 (27 rather than 24) and the third bytes' bit 7 (A9, 80, FF, D0) survive, so the
    // block is unchanged.
    row(
        "CVT codes keep reserved bits", reservedCvt,
        [](CLASS_EDID& e)
        {
            e.SetCvt3ByteCodeDescriptor({Cvt(1080, ASPECT_16_9, 1, {1, 4}), Cvt(2, ASPECT_4_3, 0, {}),
                                         Cvt(8192, ASPECT_15_9, 3, {0, 1, 2, 3, 4}),
                                         Cvt(1200, ASPECT_16_10, 2, {0})},
                                        3);
        },
        reservedCvt);
    refused(
        "three CVT codes", base,
        [](CLASS_EDID& e)
        {
            // The descriptor takes exactly four codes; three are refused.
            e.SetCvt3ByteCodeDescriptor(
                {Cvt(2, ASPECT_4_3, 0, {}), Cvt(2, ASPECT_4_3, 0, {}), Cvt(2, ASPECT_4_3, 0, {})}, 3);
        },
        "Wrong size for the cvt data list");
    // Byte 5 is written as 0A, and flag 0 is bit 7 of byte 6. The 77s of the detailed timing are
    // all replaced.
    row(
        "established timings III flag 0", filled,
        [](CLASS_EDID& e) { e.SetEstablishedTimings3(Bits(44, {0}), 2); },
        WithDescriptor(base, 2, "00 00 00 F7 00 0A 80 00 00 00 00 00 00 00 00 00 00 00"));
    row(
        "established timings III flag 43", base,
        [](CLASS_EDID& e) {
            // Flag n sits in byte 6 + n / 8 at bit 7 - n % 8. Flag 9 is bit 6 of byte 7 (40), and
            // flag 43, the last, is bit 4 of byte 11 (10).
            e.SetEstablishedTimings3(Bits(44, {9, 43}), 2);
        },
        WithDescriptor(base, 2, "00 00 00 F7 00 0A 00 40 00 00 00 10 00 00 00 00 00 00"));
    // The array must hold 44 flags; 43 are refused.
    refused(
        "established timings III of 43 bits", base,
        [](CLASS_EDID& e) { e.SetEstablishedTimings3(Bits(43, {0}), 2); },
        "Wrong size for the bit array of established timing III");
}

void TST_EDID_CLASS_DESCRIPTORS::FieldSetters()
{
    QFETCH(QByteArray, base);
    QFETCH(EdidOperation, operation);
    QFETCH(QByteArray, expected);
    QFETCH(QStringList, traces);
    CLASS_EDID edid(base);
    // Every row starts from a valid block, so a refusal comes from the setter's own checks and not
    // from the invalid-EDID guard that InvalidEdidGuard covers.
    QVERIFY(edid.IsValid());
    TraceCapture capture;
    operation(edid);
    // Comparing hex strings makes a failing row print the differing bytes in readable form.
    QCOMPARE(ToHex(RawData(edid)), ToHex(expected));
    QCOMPARE(capture.Texts(), traces);
    // Accepted and refused rows alike must end with a correct checksum.
    QVERIFY(edid.IsChecksumCorrect());
}

// ---------------------------------------------------------------------------
// Descriptor kinds and the getters' shared tests
// ---------------------------------------------------------------------------

void TST_EDID_CLASS_DESCRIPTORS::DescriptorType_data()
{
    QTest::addColumn<QByteArray>("descriptor");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("type");
    // Rows give only the leading bytes; the slot pads them with zeros to 18. Non-zero bytes 0-1
    // mark a detailed timing and give false. Otherwise the tag in byte 3 picks the kind, and byte
    // 2 does not matter.
    QTest::newRow("product name") << Hex("00 00 00 FC 00 41 42 43 0A") << true << 3;
    QTest::newRow("all zero") << Hex("00") << true << 10;
    QTest::newRow("timing 01 1D") << Hex("01 1D") << false << 10;
    QTest::newRow("timing 00 1D") << Hex("00 1D 00 FC") << false << 10;
    QTest::newRow("timing 1D 00") << Hex("1D 00 00 FC") << false << 10;
    QTest::newRow("byte 2 set still typed") << Hex("00 00 05 FC") << true << 3;
    QTest::newRow("dummy") << Hex("00 00 00 10") << true << 9;
    QTest::newRow("0F") << Hex("00 00 00 0F") << true << 10;
    QTest::newRow("F6") << Hex("00 00 00 F6") << true << 10;
    QTest::newRow("F7") << Hex("00 00 00 F7") << true << 8;
    QTest::newRow("FF") << Hex("00 00 00 FF") << true << 0;
}

void TST_EDID_CLASS_DESCRIPTORS::DescriptorType()
{
    QFETCH(QByteArray, descriptor);
    QFETCH(bool, result);
    QFETCH(int, type);
    // Pads the row's bytes with zeros to a full 18-byte descriptor.
    descriptor.append(QByteArray(18 - descriptor.size(), '\0'));
    CLASS_EDID edid(PatchedAt(EdidBase(), 54 + 18 * 3, descriptor));
    // Preset to another kind, so the rows show that the getter writes a type, 10, even when it
    // returns false for a detailed timing.
    CLASS_EDID::T_DISPLAY_DESCRIPTOR_TYPE found = CLASS_EDID::DISPLAY_RANGE_LIMITS;
    QCOMPARE(edid.GetDescriptorType(3, found), result);
    QCOMPARE(int(found), type);
}

void TST_EDID_CLASS_DESCRIPTORS::DescriptorIndexes()
{
    // Position 0 keeps the base block's detailed timing. Positions 1-3 become range limits, a
    // product name and a serial number.
    QByteArray bytes = WithDescriptor(EdidBase(), 1, "00 00 00 FD 00 32 4B 1E 53 11 00 0A 20 20 20 20 20 20");
    bytes = WithDescriptor(bytes, 2, "00 00 00 FC 00 41 0A 20 20 20 20 20 20 20 20 20 20 20");
    bytes = WithDescriptor(bytes, 3, "00 00 00 FF 00 41 0A 20 20 20 20 20 20 20 20 20 20 20");
    CLASS_EDID edid(bytes);
    TraceCapture capture;
    // Each kind maps to the positions that hold it, and to an empty list when no position does.
    QCOMPARE(edid.GetDescriptorIndexes(CLASS_EDID::DISPLAY_PRODUCT_NAME), QList<SDWord>{2});
    QCOMPARE(edid.GetDescriptorIndexes(CLASS_EDID::DISPLAY_RANGE_LIMITS), QList<SDWord>{1});
    QCOMPARE(edid.GetDescriptorIndexes(CLASS_EDID::DUMMY_DESCRIPTOR), QList<SDWord>{});
    QCOMPARE(edid.GetDescriptorIndexes(CLASS_EDID::UNKNOWN_DESCRIPTOR), (QList<SDWord>{0, 1, 2, 3}));
    // The timing in slot 0 has byte 3 = 0x18: a kind whose tag is 0x18 would count it.
    CLASS_EDID::T_DISPLAY_DESCRIPTOR_TYPE type;
    // Position 0 is a detailed timing, so no type is reported for it.
    QVERIFY(!edid.GetDescriptorType(0, type));
    // Position 4 is out of range. Its trace is the only one expected, so the index lookups above
    // must trace nothing.
    QVERIFY(!edid.GetDescriptorType(4, type));
    QCOMPARE(capture.Texts(), QStringList{"Descriptor index out of range: 4"});
}

void TST_EDID_CLASS_DESCRIPTORS::DescriptorGetterRefusals_data()
{
    QTest::addColumn<QByteArray>("descriptor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("getter");
    QTest::addColumn<EdidOperation>("operation");
    QTest::addColumn<QString>("trace");

    // Wraps a text getter in an operation that expects false and the output string left as
    // "untouched".
    auto text = [](Bool (CLASS_EDID::*getter)(QString&, const Byte&) const, int position)
    {
        return EdidOperation(
            [getter, position](CLASS_EDID& e)
            {
                QString out = QStringLiteral("untouched");
                QVERIFY(!(e.*getter)(out, Byte(position)));
                QCOMPARE(out, QStringLiteral("untouched"));
            });
    };
    const QByteArray name = Hex("00 00 00 FC 00 41 42 43 0A 20 20 20 20 20 20 20 20 20");
    const QByteArray zero(18, '\0');
    // Non-zero bytes 0-1 make this a detailed timing. The name getter refuses it with the header
    // trace, not a tag trace.
    const QByteArray timing = Hex("02 3A 80 18 71 38 2D 40 58 2C 45 00 50 D0 21 00 00 1E");

    QTest::newRow("serial on a name")
        << name << 2 << "GetDisplayProductSerialNumber" << text(&CLASS_EDID::GetDisplayProductSerialNumber, 2)
        << "Wrong data type tag for a serial number: FC";
    // An all-zero descriptor has the right header but tag 00, which the dummy getter refuses; its
    // trace prints the tag as 0.
    QTest::newRow("dummy on zeros") << zero << 2 << "GetDummyDescriptor"
                                    << text(&CLASS_EDID::GetDummyDescriptor, 2)
                                    << "Wrong number data type tag for Dummy Descriptor: 0";
    QTest::newRow("name on a timing")
        << timing << 2 << "GetDisplayProductName" << text(&CLASS_EDID::GetDisplayProductName, 2)
        << "Wrong value for the flag head and reserved bytes";
    QTest::newRow("data string on a name") << name << 2 << "GetAlphanumericDataStringDescriptor"
                                           << text(&CLASS_EDID::GetAlphanumericDataStringDescriptor, 2)
                                           << "Wrong number data type tag for alphanumeric string: FC";
    // The descriptor sits at position 2 but the getter asks for 4, so the index trace is expected.
    QTest::newRow("name at position 4")
        << name << 2 << "GetDisplayProductName" << text(&CLASS_EDID::GetDisplayProductName, 4)
        << "Descriptor index out of range: 4";
    // Each structured getter below must return false and leave its output as it was: the preset
    // clock 77, the empty lists, the 9s and the 3-bit array's size.
    QTest::newRow("range limits on a name") << name << 2 << "GetDisplayRangeLimits"
                                            << EdidOperation(
                                                   [](CLASS_EDID& e)
                                                   {
                                                       CLASS_EDID::T_RANGE_LIMITS limits;
                                                       limits.maxPixelClock = 77;
                                                       QVERIFY(!e.GetDisplayRangeLimits(limits, 2));
                                                       QCOMPARE(limits.maxPixelClock, Word(77));
                                                   })
                                            << "Wrong number data type tag for display range limit: FC";
    QTest::newRow("colour point on a name") << name << 2 << "GetColorPoint"
                                            << EdidOperation(
                                                   [](CLASS_EDID& e)
                                                   {
                                                       QList<CLASS_EDID::T_COLOR_POINT> points;
                                                       QVERIFY(!e.GetColorPoint(points, 2));
                                                       QVERIFY(points.isEmpty());
                                                   })
                                            << "Wrong number data type tag for color point: FC";
    QTest::newRow("standard timings on a name")
        << name << 2 << "GetAdditionnalStandardTimings"
        << EdidOperation(
               [](CLASS_EDID& e)
               {
                   QList<CLASS_EDID::T_STANDARD_TIMING> timings;
                   QVERIFY(!e.GetAdditionnalStandardTimings(timings, 2));
                   QVERIFY(timings.isEmpty());
               })
        << "Wrong number data type tag for standard timing: FC";
    QTest::newRow("colour management on a name")
        << name << 2 << "GetColorManagementData"
        << EdidOperation(
               [](CLASS_EDID& e)
               {
                   CLASS_EDID::T_COLOR_MANAGEMENT data{9, 9, 9, 9, 9, 9};
                   QVERIFY(!e.GetColorManagementData(data, 2));
                   QCOMPARE(data.redA3, Word(9));
               })
        << "Wrong number data type tag for color management: FC";
    QTest::newRow("CVT codes on a name") << name << 2 << "GetCvt3ByteCodeDescriptor"
                                         << EdidOperation(
                                                [](CLASS_EDID& e)
                                                {
                                                    QList<CLASS_EDID::T_CVT_CODE> codes;
                                                    QVERIFY(!e.GetCvt3ByteCodeDescriptor(codes, 2));
                                                    QVERIFY(codes.isEmpty());
                                                })
                                         << "Wrong number data type tag for CVT 3 bytes code: FC";
    // The FA descriptor is a well-formed standard timing descriptor, but it is the wrong kind for
    // this getter.
    QTest::newRow("established timings III on FA")
        << Hex("00 00 00 FA 00 01 01 01 01 01 01 01 01 01 01 01 01 0A") << 2 << "GetEstablishedTimings3"
        << EdidOperation(
               [](CLASS_EDID& e)
               {
                   QBitArray flags(3);
                   QVERIFY(!e.GetEstablishedTimings3(flags, 2));
                   QCOMPARE(flags.size(), 3);
               })
        << "Wrong number data type tag for Established timing part 3: FA";
}

void TST_EDID_CLASS_DESCRIPTORS::DescriptorGetterRefusals()
{
    QFETCH(QByteArray, descriptor);
    QFETCH(int, position);
    QFETCH(QString, getter);
    QFETCH(EdidOperation, operation);
    QFETCH(QString, trace);
    CLASS_EDID edid(PatchedAt(EdidBase(), 54 + 18 * position, descriptor));
    TraceCapture capture;
    operation(edid);
    QCOMPARE(capture.Texts(), QStringList{trace});
    // The getter column names the function expected in the trace prefix. Dump prints every
    // captured line if the check fails.
    QVERIFY2(capture.Messages().first().startsWith(EDID_SOURCE + getter + "() Line "),
             qPrintable(capture.Dump()));
}

void TST_EDID_CLASS_DESCRIPTORS::TextGetters_data()
{
    QTest::addColumn<QByteArray>("descriptor");
    QTest::addColumn<QString>("text");
    // Bytes 5-17 are read up to the first line feed.
    QTest::newRow("name ABC") << Hex("00 00 00 FC 00 41 42 43 0A 20 20 20 20 20 20 20 20 20") << "ABC";
    QTest::newRow("name keeps spaces before the line feed")
        << Hex("00 00 00 FC 00 41 20 0A 20 20 20 20 20 20 20 20 20 20") << "A ";
    // Without a line feed, all 13 bytes are the text.
    QTest::newRow("name without line feed")
        << Hex("00 00 00 FC 00 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D") << "ABCDEFGHIJKLM";
    // Bytes are read as Latin-1, so C9 is É.
    QTest::newRow("name Latin-1") << Hex("00 00 00 FC 00 C9 0A 20 20 20 20 20 20 20 20 20 20 20")
                                  << QString::fromUtf8("É");
    // The reserved bytes 2 and 4 are not the getters' business.
    QTest::newRow("name with byte 2 set")
        << Hex("00 00 01 FC 00 41 42 43 0A 20 20 20 20 20 20 20 20 20") << "ABC";
    QTest::newRow("name with bytes 2 and 4 set")
        << Hex("00 00 FF FC FF 41 42 43 0A 20 20 20 20 20 20 20 20 20") << "ABC";
    QTest::newRow("serial with byte 2 set")
        << Hex("00 00 80 FF 00 41 42 43 0A 20 20 20 20 20 20 20 20 20") << "ABC";
    QTest::newRow("data string with byte 2 set")
        << Hex("00 00 04 FE 00 41 42 43 0A 20 20 20 20 20 20 20 20 20") << "ABC";
    // The dummy getter gives the 13 bytes as 26 lower-case hex digits, whatever byte 2 holds.
    QTest::newRow("dummy with byte 2 set")
        << Hex("00 00 10 10 00 00 01 02 03 04 05 06 07 08 09 0A 0B FF") << "000102030405060708090a0bff";
    QTest::newRow("serial to its line feed")
        << Hex("00 00 00 FF 00 41 42 43 0A 20 20 20 20 20 20 20 20 20") << "ABC";
    // With no line feed, zero bytes are kept as NUL characters, so the text is é followed by
    // twelve of them.
    QTest::newRow("serial Latin-1 with zeros") << Hex("00 00 00 FF 00 E9 00 00 00 00 00 00 00 00 00 00 00 00")
                                               << QString::fromUtf8("é") + QString(12, QChar(0));
    QTest::newRow("data string to its line feed")
        << Hex("00 00 00 FE 00 41 42 43 0A 20 20 20 20 20 20 20 20 20") << "ABC";
    QTest::newRow("data string of 13")
        << Hex("00 00 00 FE 00 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D") << "ABCDEFGHIJKLM";
    // The blank in byte 16 is kept: eleven characters and the blank before the line feed.
    QTest::newRow("data string with a blank before its line feed")
        << Hex("00 00 00 FE 00 42 31 37 33 52 54 4E 30 33 2E 30 20 0A") << "B173RTN03.0 ";
    QTest::newRow("data string with zero bytes")
        << Hex("00 00 00 FE 00 41 42 00 43 44 00 00 00 00 00 00 00 00")
        << QStringLiteral("AB") + QChar(0) + QStringLiteral("CD") + QString(8, QChar(0));
    QTest::newRow("dummy") << Hex("00 00 00 10 00 00 01 02 03 04 05 06 07 08 09 0A 0B FF")
                           << "000102030405060708090a0bff";
}

void TST_EDID_CLASS_DESCRIPTORS::TextGetters()
{
    QFETCH(QByteArray, descriptor);
    QFETCH(QString, text);
    const QByteArray bytes = PatchedAt(EdidBase(), 54 + 18 * 2, descriptor);
    CLASS_EDID edid(bytes);
    QString out;
    bool read = false;
    // The tag byte picks the getter. Any other tag goes to the dummy getter, which only the tag-10
    // rows reach.
    switch (Byte(descriptor.at(3)))
    {
    case 0xFC:
        read = edid.GetDisplayProductName(out, 2);
        break;
    case 0xFF:
        read = edid.GetDisplayProductSerialNumber(out, 2);
        break;
    case 0xFE:
        read = edid.GetAlphanumericDataStringDescriptor(out, 2);
        break;
    default:
        read = edid.GetDummyDescriptor(out, 2);
        break;
    }
    QVERIFY(read);
    QCOMPARE(out, text);
    // A text read from a serial number or a dummy descriptor writes back the
    // same bytes.
    if (Byte(descriptor.at(3)) == 0xFF)
    {
        edid.SetDisplayProductSerialNumber(out, 2);
        QCOMPARE(RawData(edid), bytes);
    }
    // So does a data string ending in a line feed and blanks, or none.
    if (Byte(descriptor.at(3)) == 0xFE)
    {
        edid.SetAlphanumericDataStringDescriptor(out, 2);
        QCOMPARE(RawData(edid), bytes);
    }
    else if (Byte(descriptor.at(3)) == 0x10)
    {
        // The lower-case digits written back give the same bytes as were read.
        edid.SetDummyDescriptor(out, 2);
        QCOMPARE(RawData(edid), bytes);
    }
}

// ---------------------------------------------------------------------------
// Range limits, colour point and code descriptors read
// ---------------------------------------------------------------------------

void TST_EDID_CLASS_DESCRIPTORS::RangeLimitsRead_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QByteArray>("descriptor");
    QTest::addColumn<QList<int>>("rates"); // min V, max V, min H, max H, clock, support
    QTest::addColumn<QStringList>("traces");
    // 1.4 with no flags: the plain bytes, with clock 11 read as 170 MHz.
    QTest::newRow("1.4 default GTF") << 4 << Hex("00 00 00 FD 00 32 4B 1E 53 11 00 0A 20 20 20 20 20 20")
                                     << QList<int>{50, 75, 30, 83, 170, 0} << QStringList{};
    QTest::newRow("1.4 max vertical offset")
        << 4 << Hex("00 00 00 FD 02 32 2D 1E 53 11 00 0A 20 20 20 20 20 20")
        << QList<int>{50, 300, 30, 83, 170, 0} << QStringList{};
    // On 1.3, byte 4 carries no offsets, so max V is read as 2D = 45. The getter traces that the
    // minimum of 50 is above it, yet still returns true.
    QTest::newRow("1.3 ignores byte 4")
        << 3 << Hex("00 00 00 FD 02 32 2D 1E 53 11 00 0A 20 20 20 20 20 20")
        << QList<int>{50, 45, 30, 83, 170, 0} << QStringList{"Min vertical rate > max vertical rate."};
    // Flag 0F adds 255 to all four rates: 2D gives 300, 01 gives 256 and FF gives 510.
    QTest::newRow("1.4 both offsets") << 4 << Hex("00 00 00 FD 0F 2D 2D 01 FF 11 00 0A 20 20 20 20 20 20")
                                      << QList<int>{300, 300, 256, 510, 170, 0} << QStringList{};
    // Flag 05 sets only the minimum offsets (bits 1-0 = 01 and 3-2 = 01), a pattern that adds
    // nothing to either rate.
    QTest::newRow("1.4 minimum flag alone")
        << 4 << Hex("00 00 00 FD 05 32 4B 1E 53 11 00 0A 20 20 20 20 20 20")
        << QList<int>{50, 75, 30, 83, 170, 0} << QStringList{};
    // Reversed horizontal rates are read as stored, with a trace; clock FF gives 2550 MHz.
    QTest::newRow("reversed horizontal")
        << 4 << Hex("00 00 00 FD 00 32 4B 53 1E FF 00 0A 20 20 20 20 20 20")
        << QList<int>{50, 75, 83, 30, 2550, 0} << QStringList{"Min horizontal freq > max horizontal freq."};
    QTest::newRow("1.4 range limits only")
        << 4 << Hex("00 00 00 FD 00 32 4B 1E 53 11 01 0A 20 20 20 20 20 20")
        << QList<int>{50, 75, 30, 83, 170, 2} << QStringList{};
    // On 1.3, byte 10 values 01 and 04 are read as support 0, while 02 is secondary GTF in both
    // versions.
    QTest::newRow("1.3 range limits only is 0")
        << 3 << Hex("00 00 00 FD 00 32 4B 1E 53 11 01 0A 20 20 20 20 20 20")
        << QList<int>{50, 75, 30, 83, 170, 0} << QStringList{};
    QTest::newRow("1.3 CVT is 0") << 3 << Hex("00 00 00 FD 00 32 4B 1E 53 11 04 11 01 40 C0 30 00 3C")
                                  << QList<int>{50, 75, 30, 83, 170, 0} << QStringList{};
    QTest::newRow("1.3 secondary GTF") << 3 << Hex("00 00 00 FD 00 32 4B 1E 53 11 02 00 12 28 34 12 80 14")
                                       << QList<int>{50, 75, 30, 83, 170, 1} << QStringList{};
    QTest::newRow("1.4 CVT") << 4 << Hex("00 00 00 FD 00 32 4B 1E 53 11 04 11 01 40 C0 30 00 3C")
                             << QList<int>{50, 75, 30, 83, 170, 3} << QStringList{};
}

void TST_EDID_CLASS_DESCRIPTORS::RangeLimitsRead()
{
    QFETCH(int, revision);
    QFETCH(QByteArray, descriptor);
    QFETCH(QList<int>, rates);
    QFETCH(QStringList, traces);
    // Byte 72 is descriptor position 1.
    CLASS_EDID edid(PatchedAt(EdidBase(revision), 72, descriptor));
    TraceCapture capture;
    CLASS_EDID::T_RANGE_LIMITS limits;
    // Preset to values that no row's bytes give, so the checks below show which form's fields the
    // getter writes and which it leaves.
    limits.gtfM = 7;
    limits.cvtVersion = 9;
    QVERIFY(edid.GetDisplayRangeLimits(limits, 1));
    QCOMPARE((QList<int>{limits.minVerticalRate, limits.maxVerticalRate, limits.minHorizontalRate,
                         limits.maxHorizontalRate, limits.maxPixelClock, limits.videoTimingSupport}),
             rates);
    QCOMPARE(capture.Texts(), traces);
    // The fields of the other forms are left as they were.
    if (limits.videoTimingSupport == 1)
    {
        // Bytes 12-17, 12 28 34 12 80 14, give start break 12, C 28, M 1234 (low byte first), K 80
        // and J 14.
        QCOMPARE(
            (QList<int>{limits.gtfStartBreakFrequency, limits.gtfC, limits.gtfM, limits.gtfK, limits.gtfJ}),
            (QList<int>{0x12, 0x28, 0x1234, 0x80, 0x14}));
        QCOMPARE(limits.cvtVersion, Word(9));
    }
    else if (limits.videoTimingSupport == 3)
    {
        // The CVT bytes must decode back to exactly the fields that CvtLimits() sets.
        const CLASS_EDID::T_RANGE_LIMITS cvt = CvtLimits();
        QCOMPARE(limits.cvtVersion, cvt.cvtVersion);
        QCOMPARE(limits.cvtRevision, cvt.cvtRevision);
        QCOMPARE(limits.additionalPixelClockPrecision, cvt.additionalPixelClockPrecision);
        QCOMPARE(limits.maxActivePixelsPerLine, cvt.maxActivePixelsPerLine);
        QCOMPARE(limits.supportedAspectRatios, cvt.supportedAspectRatios);
        QCOMPARE(limits.preferredAspectRatio, cvt.preferredAspectRatio);
        QCOMPARE(limits.reducedCvtBlanking, true);
        QCOMPARE(limits.standardCvtBlanking, false);
        QCOMPARE(limits.horizontalShrink || limits.horizontalStretch || limits.verticalShrink ||
                     limits.verticalStretch,
                 false);
        QCOMPARE(limits.preferredVerticalRefreshRate, Word(60));
        QCOMPARE(limits.gtfM, Word(7));
    }
    else
    {
        QCOMPARE(limits.gtfM, Word(7));
        QCOMPARE(limits.cvtVersion, Word(9));
    }
}

void TST_EDID_CLASS_DESCRIPTORS::ColorPointRead()
{
    // Byte 6 = 75: its low nibble 5 packs x and y low bits 01 and 01, and the high nibble is not
    // part of either value. So 50 and 54 make 321 and 337, and 78 is gamma 2.20.
    CLASS_EDID edid(WithDescriptor(EdidBase(), 2, "00 00 00 FB 00 01 75 50 54 78 00 00 00 00 00 0A 20 20"));
    QList<CLASS_EDID::T_COLOR_POINT> points;
    QVERIFY(edid.GetColorPoint(points, 2));
    // Both slots are listed; the unused second one with index 0.
    QCOMPARE(points.size(), 2);
    QCOMPARE(points.at(1).whitePointIndex, Byte(0));
    QCOMPARE(points.at(0).whitePointIndex, Byte(1));
    QCOMPARE(points.at(0).x, 321.0 / 1024.0);
    QCOMPARE(points.at(0).y, 337.0 / 1024.0);
    // QCOMPARE on floats is fuzzy, so 2.2f matches the 120 + 100 over 100 that the byte encodes.
    QCOMPARE(points.at(0).gamma, 2.2f);

    // Both points, one of them with the gamma byte FF: written back unchanged.
    const QByteArray both =
        WithDescriptor(EdidBase(), 2, "00 00 00 FB 00 01 7F 50 54 FF 02 03 FF FF 50 0A 20 20");
    // The first point's byte 6 holds 7F and its gamma byte FF. The second point's low bits 03 give
    // x = FF * 4 = 1020 and y = 1023, and 50 gives gamma 1.8.
    CLASS_EDID full(both);
    points.clear();
    QVERIFY(full.GetColorPoint(points, 2));
    QCOMPARE(points.size(), 2);
    QCOMPARE(points.at(1).x, 1020.0 / 1024.0);
    QCOMPARE(points.at(1).y, 1023.0 / 1024.0);
    QCOMPARE(points.at(1).gamma, 1.8f);
    // Writing back must keep the high nibble of byte 6 and the FF gamma, so the block comes out
    // byte for byte the same.
    full.SetColorPoint(points, 2);
    QCOMPARE(ToHex(RawData(full)), ToHex(both));
}

void TST_EDID_CLASS_DESCRIPTORS::ColorPointSlots_data()
{
    QTest::addColumn<QString>("descriptor");
    QTest::addColumn<QList<int>>("indexes");
    // Each slot keeps its place: a point used only in the second slot is
    // read as the second entry and written back there.
    QTest::newRow("second slot only")
        << "00 00 00 FB 00 00 00 00 00 00 02 05 4F 55 78 0A 20 20" << QList<int>({0, 2});
    // Used first slot, unused second slot: read as indexes 1 and 0.
    QTest::newRow("first slot only") << "00 00 00 FB 00 01 05 4F 55 78 00 00 00 00 00 0A 20 20"
                                     << QList<int>({1, 0});
    QTest::newRow("both slots") << "00 00 00 FB 00 01 05 4F 55 78 02 0A 50 54 6E 0A 20 20"
                                << QList<int>({1, 2});
    // With no slot used, the list still holds two entries, both with index 0.
    QTest::newRow("no slot used") << "00 00 00 FB 00 00 00 00 00 00 00 00 00 00 00 0A 20 20"
                                  << QList<int>({0, 0});
}

void TST_EDID_CLASS_DESCRIPTORS::ColorPointSlots()
{
    QFETCH(QString, descriptor);
    QFETCH(QList<int>, indexes);
    // qPrintable turns the row's text back into the char string that WithDescriptor parses.
    const QByteArray bytes = WithDescriptor(EdidBase(), 1, qPrintable(descriptor));
    CLASS_EDID loaded(bytes);
    QList<CLASS_EDID::T_COLOR_POINT> points;
    QVERIFY(loaded.GetColorPoint(points, 1));
    QList<int> read;
    for (const CLASS_EDID::T_COLOR_POINT& point : points)
        read << point.whitePointIndex;
    QCOMPARE(read, indexes);
    // Written onto a template whose descriptor 1 is all zero.
    CLASS_EDID saved(WithDescriptor(EdidBase(), 1, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
    // Written onto zeros, each slot's bytes must match the loaded ones. An unused point is written
    // in its own place, never dropped or moved into the first slot.
    saved.SetColorPoint(points, 1);
    QCOMPARE(ToHex(RawData(saved).mid(72, 18)), ToHex(bytes.mid(72, 18)));
}

void TST_EDID_CLASS_DESCRIPTORS::RangeLimitsKeptBytes_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("descriptor");
    QTest::addColumn<QString>("expected"); // empty: the descriptor itself
    // Bytes 0-9 shared by every row: header FD, no flags, 50-75 Hz, 30-83 kHz and 170 MHz.
    const char* limits = "00 00 00 FD 00 32 4B 1E 53 11 ";
    // A row's descriptor is these bytes plus its tail of bytes 10-17. Every row here leaves
    // "expected" empty, so the slot expects the loaded descriptor back unchanged.
    auto row = [limits](const char* name, int revision, const char* tail, const char* expected = "")
    {
        const QString written = QString::fromLatin1(expected);
        QTest::newRow(name) << revision << QString::fromLatin1(limits) + QString::fromLatin1(tail)
                            << (written.isEmpty() ? written : QString::fromLatin1(limits) + written);
    };
    // Byte 10 and the padding of the forms without parameters, as read.
    row("1.3 byte 10 = 01", 3, "01 0A 20 20 20 20 20 20");
    row("1.3 byte 10 = 01, zero padding", 3, "01 00 00 00 00 00 00 00");
    // On 1.3, byte 10 = 04 reads as default GTF, yet the CVT bytes after it are kept when nothing
    // else changes.
    row("1.3 byte 10 = 04 (no CVT in 1.3)", 3, "04 11 01 40 C0 30 00 3C");
    row("1.3 default GTF, zero padding", 3, "00 00 00 00 00 00 00 00");
    row("1.4 default GTF, zero padding", 4, "00 00 00 00 00 00 00 00");
    row("1.4 default GTF, line feed then zeros", 4, "00 0A 00 00 00 00 00 00");
    row("1.4 range limits only, zero padding", 4, "01 00 00 00 00 00 00 00");
    row("1.4 range limits only, repeated line feeds", 4, "01 0A 0A 0A 0A 0A 0A 0A");
    // 08 is not a support value the rows define; written back, it stays as read.
    row("1.4 reserved byte 10 = 08", 4, "08 0A 20 20 20 20 20 20");
    row("1.4 reserved byte 10 = 03, zero padding", 4, "03 00 00 00 00 00 00 00");
    // The secondary curve's reserved byte 11.
    row("secondary GTF, byte 11 = 5A", 4, "02 5A 12 28 34 12 80 14");
    row("1.3 secondary GTF, byte 11 = 0A", 3, "02 0A 12 28 34 12 80 14");
    // CVT: reserved bits one at a time (byte 14 bits 2-0, byte 15 bits 2-0,
    // byte 16 bits 3-0).
    row("CVT byte 14 bit 0", 4, "04 11 01 40 C1 30 00 3C");
    row("CVT byte 14 bit 1", 4, "04 11 01 40 C2 30 00 3C");
    row("CVT byte 14 bit 2", 4, "04 11 01 40 C4 30 00 3C");
    row("CVT byte 15 bit 0", 4, "04 11 01 40 C0 31 00 3C");
    row("CVT byte 15 bit 1", 4, "04 11 01 40 C0 32 00 3C");
    row("CVT byte 15 bit 2", 4, "04 11 01 40 C0 34 00 3C");
    row("CVT byte 16 bit 0", 4, "04 11 01 40 C0 30 01 3C");
    row("CVT byte 16 bit 1", 4, "04 11 01 40 C0 30 02 3C");
    row("CVT byte 16 bit 2", 4, "04 11 01 40 C0 30 04 3C");
    row("CVT byte 16 bit 3", 4, "04 11 01 40 C0 30 08 3C");
    // CVT: the preferred aspect codes 5-7 (byte 15 bits 7-5) are reserved.
    row("CVT preferred code 5", 4, "04 11 01 40 C0 B0 00 3C");
    // Bits 7-5 of byte 15 hold preferred codes 5, 6 and 7 in B0, D0 and F7, and each must be kept
    // as read.
    row("CVT preferred code 6", 4, "04 11 01 40 C0 D0 00 3C");
    row("CVT preferred code 7", 4, "04 11 01 40 C0 F7 00 3C");
}

void TST_EDID_CLASS_DESCRIPTORS::RangeLimitsEdited_data()
{
    QTest::addColumn<int>("revision");        // of the EDID read
    QTest::addColumn<int>("writtenRevision"); // of the EDID written
    QTest::addColumn<QString>("descriptor");
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("expected");
    // Byte 4 of an EDID 1.3 defines no bit: it stays while the rates do.
    const char* read13[8] = {"00 00 00 FD 01 32 4B 1E 53 11 00 0A 20 20 20 20 20 20",
                             "00 00 00 FD 02 32 4B 1E 53 11 00 0A 20 20 20 20 20 20",
                             "00 00 00 FD 04 32 4B 1E 53 11 00 0A 20 20 20 20 20 20",
                             "00 00 00 FD 08 32 4B 1E 53 11 00 0A 20 20 20 20 20 20",
                             "00 00 00 FD 10 32 4B 1E 53 11 00 0A 20 20 20 20 20 20",
                             "00 00 00 FD 20 32 4B 1E 53 11 00 0A 20 20 20 20 20 20",
                             "00 00 00 FD 40 32 4B 1E 53 11 00 0A 20 20 20 20 20 20",
                             "00 00 00 FD 80 32 4B 1E 53 11 00 0A 20 20 20 20 20 20"};
    // The same eight descriptors with the clock changed from 11 to 12, that is 170 to 180 MHz.
    const char* clock13[8] = {"00 00 00 FD 01 32 4B 1E 53 12 00 0A 20 20 20 20 20 20",
                              "00 00 00 FD 02 32 4B 1E 53 12 00 0A 20 20 20 20 20 20",
                              "00 00 00 FD 04 32 4B 1E 53 12 00 0A 20 20 20 20 20 20",
                              "00 00 00 FD 08 32 4B 1E 53 12 00 0A 20 20 20 20 20 20",
                              "00 00 00 FD 10 32 4B 1E 53 12 00 0A 20 20 20 20 20 20",
                              "00 00 00 FD 20 32 4B 1E 53 12 00 0A 20 20 20 20 20 20",
                              "00 00 00 FD 40 32 4B 1E 53 12 00 0A 20 20 20 20 20 20",
                              "00 00 00 FD 80 32 4B 1E 53 12 00 0A 20 20 20 20 20 20"};
    // Two rows per bit, one unchanged and one with the clock edited; byte 4 must stay in both.
    for (int bit = 0; bit < 8; ++bit)
    {
        QTest::newRow(qPrintable(QStringLiteral("1.3 byte 4 bit %1 unchanged").arg(bit)))
            << 3 << 3 << read13[bit] << int(RANGE_EDIT_NONE) << read13[bit];
        QTest::newRow(qPrintable(QStringLiteral("1.3 byte 4 bit %1, clock edited").arg(bit)))
            << 3 << 3 << read13[bit] << int(RANGE_EDIT_CLOCK) << clock13[bit];
    }
    // No control shows byte 4 of an EDID 1.3: it stays through a rate edit.
    QTest::newRow("1.3 byte 4 FF, minimum vertical rate edited")
        << 3 << 3 << "00 00 00 FD FF 32 4B 1E 53 11 00 0A 20 20 20 20 20 20" << int(RANGE_EDIT_MIN_V_RATE)
        << "00 00 00 FD FF 33 4B 1E 53 11 00 0A 20 20 20 20 20 20";
    // Written as an EDID 1.4, bits 3-0 would be offsets: byte 4 is rebuilt.
    QTest::newRow("1.3 byte 4 02 written as 1.4")
        << 3 << 4 << "00 00 00 FD 02 32 4B 1E 53 11 00 0A 20 20 20 20 20 20" << int(RANGE_EDIT_NONE)
        << "00 00 00 FD 00 32 4B 1E 53 11 00 0A 20 20 20 20 20 20";
    // EDID 1.4: bits 7-4 are reserved and stay through any edit.
    QTest::newRow("1.4 byte 4 bit 4, minimum vertical rate edited")
        << 4 << 4 << "00 00 00 FD 10 32 4B 1E 53 11 00 0A 20 20 20 20 20 20" << int(RANGE_EDIT_MIN_V_RATE)
        << "00 00 00 FD 10 33 4B 1E 53 11 00 0A 20 20 20 20 20 20";
    QTest::newRow("1.4 byte 4 bit 5, minimum vertical rate edited")
        << 4 << 4 << "00 00 00 FD 20 32 4B 1E 53 11 00 0A 20 20 20 20 20 20" << int(RANGE_EDIT_MIN_V_RATE)
        << "00 00 00 FD 20 33 4B 1E 53 11 00 0A 20 20 20 20 20 20";
    QTest::newRow("1.4 byte 4 bit 6, minimum vertical rate edited")
        << 4 << 4 << "00 00 00 FD 40 32 4B 1E 53 11 00 0A 20 20 20 20 20 20" << int(RANGE_EDIT_MIN_V_RATE)
        << "00 00 00 FD 40 33 4B 1E 53 11 00 0A 20 20 20 20 20 20";
    QTest::newRow("1.4 byte 4 bit 7, minimum vertical rate edited")
        << 4 << 4 << "00 00 00 FD 80 32 4B 1E 53 11 00 0A 20 20 20 20 20 20" << int(RANGE_EDIT_MIN_V_RATE)
        << "00 00 00 FD 80 33 4B 1E 53 11 00 0A 20 20 20 20 20 20";
    // F3 is reserved bits 7-4 plus bits 1-0 = 11, both vertical rates over 255. Min V 51 no longer
    // needs its offset, so bit 0 clears (F2) and 51 is written as 33. Max V keeps 2D with its
    // offset, still 300.
    QTest::newRow("1.4 byte 4 F3 (vertical offsets), minimum vertical rate edited")
        << 4 << 4 << "00 00 00 FD F3 2D 2D 1E 53 11 00 0A 20 20 20 20 20 20" << int(RANGE_EDIT_MIN_V_RATE)
        << "00 00 00 FD F2 33 2D 1E 53 11 00 0A 20 20 20 20 20 20";
    // CVT: a reserved preferred aspect code stays through another edit and
    // goes when an aspect is chosen.
    QTest::newRow("CVT preferred code 5, clock edited")
        << 4 << 4 << "00 00 00 FD 00 32 4B 1E 53 11 04 11 01 40 C0 B0 00 3C" << int(RANGE_EDIT_CLOCK)
        << "00 00 00 FD 00 32 4B 1E 53 12 04 11 01 40 C0 B0 00 3C";
    // E0 holds preferred code 7, and a clock edit keeps it.
    QTest::newRow("CVT preferred code 7, clock edited")
        << 4 << 4 << "00 00 00 FD 00 32 4B 1E 53 11 04 11 01 40 C0 E0 00 3C" << int(RANGE_EDIT_CLOCK)
        << "00 00 00 FD 00 32 4B 1E 53 12 04 11 01 40 C0 E0 00 3C";
    // Choosing 16:9 writes code 1 into bits 7-5, so E0 becomes 20; the reduced-blanking bit was 0
    // and stays 0.
    QTest::newRow("CVT preferred code 7, 16:9 chosen")
        << 4 << 4 << "00 00 00 FD 00 32 4B 1E 53 11 04 11 01 40 C0 E0 00 3C" << int(RANGE_EDIT_PREFERRED_16_9)
        << "00 00 00 FD 00 32 4B 1E 53 11 04 11 01 40 C0 20 00 3C";
}

void TST_EDID_CLASS_DESCRIPTORS::RangeLimitsEdited()
{
    QFETCH(int, revision);
    QFETCH(int, writtenRevision);
    QFETCH(QString, descriptor);
    QFETCH(int, edit);
    QFETCH(QString, expected);
    CLASS_EDID loaded(WithDescriptor(EdidBase(revision), 1, qPrintable(descriptor)));
    CLASS_EDID::T_RANGE_LIMITS limits;
    QVERIFY(loaded.GetDisplayRangeLimits(limits, 1));
    switch (edit)
    {
    case RANGE_EDIT_CLOCK:
        limits.maxPixelClock = 180;
        break;
    case RANGE_EDIT_MIN_V_RATE:
        limits.minVerticalRate = static_cast<Word>(51);
        break;
    case RANGE_EDIT_PREFERRED_16_9:
        limits.preferredAspectRatio = ASPECT_16_9;
        break;
    default:
        break;
    }
    // Written over the loaded bytes, in an EDID of the written revision.
    CLASS_EDID saved(EdidBase(writtenRevision));
    // The loaded bytes are laid down first because the setter keeps reserved bits from the bytes
    // it writes over. Laying them into a block of another revision is what lets the 1.3-to-1.4 row
    // show byte 4 rebuilt.
    saved.SetDescriptorBytes(Hex(qPrintable(descriptor)), 1);
    saved.SetDisplayRangeLimits(limits, 1);
    QByteArray written;
    // Only position 1's 18 bytes are compared, so the rest of the block does not matter here.
    QVERIFY(saved.GetDescriptorBytes(written, 1));
    QCOMPARE(ToHex(written), expected);
}

void TST_EDID_CLASS_DESCRIPTORS::RangeLimitsKeptBytes()
{
    QFETCH(int, revision);
    QFETCH(QString, descriptor);
    QFETCH(QString, expected);
    const QByteArray bytes = WithDescriptor(EdidBase(revision), 1, qPrintable(descriptor));
    CLASS_EDID loaded(bytes);
    CLASS_EDID::T_RANGE_LIMITS limits;
    QVERIFY(loaded.GetDisplayRangeLimits(limits, 1));
    // Written over the loaded bytes.
    CLASS_EDID saved(bytes);
    saved.SetDisplayRangeLimits(limits, 1);
    // An empty "expected" stands for the loaded descriptor, bytes 72-89 of the block.
    const QByteArray want = expected.isEmpty() ? bytes.mid(72, 18) : Hex(qPrintable(expected));
    QCOMPARE(ToHex(RawData(saved).mid(72, 18)), ToHex(want));

    // Another support chosen: the loaded form no longer applies, the form
    // is written whole.
    limits.videoTimingSupport = limits.videoTimingSupport == 1 ? 0 : 1;
    // The secondary GTF parameters are set in every case. They give known bytes when the new
    // support is 1, and must not appear when it is 0.
    limits.gtfStartBreakFrequency = 0x12;
    limits.gtfC = 0x28;
    limits.gtfM = 0x1234;
    limits.gtfK = 0x80;
    limits.gtfJ = 0x14;
    CLASS_EDID changed(bytes);
    changed.SetDisplayRangeLimits(limits, 1);
    // Bytes 82-89 are bytes 10-17 of the descriptor at 72.
    const QByteArray form = RawData(changed).mid(82, 8);
    // Switching to secondary GTF writes 02, a zero byte 11 and the parameters. Switching to
    // default GTF writes 00, 0A and six blanks, whatever padding was loaded.
    QCOMPARE(ToHex(form), limits.videoTimingSupport == 1 ? QStringLiteral("02 00 12 28 34 12 80 14")
                                                         : QStringLiteral("00 0A 20 20 20 20 20 20"));
}

void TST_EDID_CLASS_DESCRIPTORS::CodeDescriptorsRead()
{
    // Four code descriptors fill all four positions. The CVT one at position 2 ends with D0: its
    // fourth code's third byte, with reserved bit 7 set.
    QByteArray bytes = WithDescriptor(EdidBase(), 0, "00 00 00 FA 00 D1 C0 81 80 61 40 01 01 A9 00 D1 CF 0A");
    bytes = WithDescriptor(bytes, 1, "00 00 00 F9 00 03 34 12 02 00 03 00 04 00 05 00 FF FF");
    bytes = WithDescriptor(bytes, 2, "00 00 00 F8 00 01 1B 24 29 00 00 00 FF FC 7F 57 28 D0");
    bytes = WithDescriptor(bytes, 3, "00 00 00 F7 00 0A 80 40 00 00 00 10 00 00 00 00 00 00");
    CLASS_EDID edid(bytes);

    QList<CLASS_EDID::T_STANDARD_TIMING> timings;
    QVERIFY(edid.GetAdditionnalStandardTimings(timings, 0));
    QCOMPARE(timings.size(), 6);
    QCOMPARE(timings.at(0).hActive, DWord(1920));
    QCOMPARE(timings.at(0).vActive, DWord(1080));
    // The fourth entry, 01 01, reads as unused.
    QVERIFY(!timings.at(3).used);
    QCOMPARE(timings.at(5).refreshRate, DWord(75));

    CLASS_EDID::T_COLOR_MANAGEMENT data;
    QVERIFY(edid.GetColorManagementData(data, 1));
    QCOMPARE((QList<int>{data.redA3, data.redA2, data.greenA3, data.greenA2, data.blueA3, data.blueA2}),
             (QList<int>{0x1234, 2, 3, 4, 5, 0xFFFF}));

    QList<CLASS_EDID::T_CVT_CODE> codes;
    QVERIFY(edid.GetCvt3ByteCodeDescriptor(codes, 2));
    QCOMPARE(codes.size(), 4);
    QCOMPARE(codes.at(0).addressableLines, Word(1080));
    QCOMPARE(codes.at(0).aspectRatio, ASPECT_16_9);
    // Bits 6-5 of the third byte, 29, give preferred rate 1.
    QCOMPARE(codes.at(0).preferredVerticalRate, 1);
    QCOMPARE(codes.at(0).supportedVerticalRates, Bits(5, {1, 4}));
    QCOMPARE(codes.at(1).addressableLines, Word(2));
    // FF FC store 4095, and (4095 + 1) * 2 = 8192 lines.
    QCOMPARE(codes.at(2).addressableLines, Word(8192));
    QCOMPARE(codes.at(2).aspectRatio, ASPECT_15_9);
    QCOMPARE(codes.at(2).preferredVerticalRate, 3);
    // A reserved bit 7 is not part of the preferred rate.
    QCOMPARE(codes.at(3).addressableLines, Word(1200));
    QCOMPARE(codes.at(3).preferredVerticalRate, 2);
    QCOMPARE(codes.at(3).supportedVerticalRates, Bits(5, {0}));

    QBitArray flags;
    QVERIFY(edid.GetEstablishedTimings3(flags, 3));
    // 80, 40 and 10 in bytes 6, 7 and 11 give flags 0, 9 and 43.
    QCOMPARE(flags, Bits(44, {0, 9, 43}));

    // Written back onto a zero template, with their fixed bytes, the four
    // descriptors come out unchanged.
    CLASS_EDID rebuilt(PatchedAt(EdidBase(), 54, QByteArray(72, '\0')));
    // Each setter writes its own header, tag and version or revision byte onto the zero template,
    // so whole descriptors can be compared.
    rebuilt.SetAdditionnalStandardTimings(timings, 0);
    rebuilt.SetColorManagementData(data, 1);
    rebuilt.SetCvt3ByteCodeDescriptor(codes, 2);
    rebuilt.SetEstablishedTimings3(flags, 3);
    // The expected block keeps everything loaded except the CVT code's reserved bit 7: D0 becomes
    // 50. The zero template had that bit clear, and FieldSetters shows reserved bits kept only
    // from the bytes being written over.
    QByteArray expected = bytes;
    expected[54 + 18 * 2 + 17] = char(0x50); // the reserved bit 7 of a CVT code is not kept
    // WithChecksum makes the expected block's checksum account for the hand-changed byte.
    QCOMPARE(ToHex(RawData(rebuilt)), ToHex(WithChecksum(expected)));
}

// An edited record is written over the loaded bytes (what the advanced mode
// does when the user changes a descriptor): the fields' bits change, every
// other bit stays.
void TST_EDID_CLASS_DESCRIPTORS::DescriptorEdits_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QByteArray>("loaded");
    QTest::addColumn<EdidOperation>("edit");
    QTest::addColumn<QByteArray>("expected");
    // A row gives the base block's revision, the 18 loaded bytes, the edit and the 18 expected
    // bytes.
    auto row = [](const QString& name, int revision, const char* loaded, const EdidOperation& edit,
                  const char* expected)
    { QTest::newRow(qPrintable(name)) << revision << Hex(loaded) << edit << Hex(expected); };
    // A reserved bit (or all bits of a padding byte: mask FF) flipped in
    // both the loaded and the expected bytes, one row each.
    struct T_BITS
    {
        // Offset of the byte within the 18-byte descriptor.
        int byte;
        // Bits of that byte that the edit must carry through.
        Byte mask;
        // True gives one row per set bit of the mask; false gives one row flipping the whole mask,
        // as for padding.
        bool oneAtATime;
    };
    // Adds one row per flip, each with the same flip in the loaded and the expected bytes, so the
    // setter must keep it. A mask of F0 one at a time gives four rows, flipping 10, 20, 40 and 80.
    auto bitRows = [](const QString& name, int revision, const char* loaded, const EdidOperation& edit,
                      const char* expected, const QList<T_BITS>& places)
    {
        for (const T_BITS& place : places)
        {
            QList<Byte> flips;
            if (place.oneAtATime)
            {
                for (int bit = 0; bit < 8; ++bit)
                    if ((place.mask >> bit) & 1u)
                        flips << Byte(1u << bit);
            }
            else
            {
                flips << place.mask;
            }
            for (Byte flip : flips)
            {
                QByteArray in = Hex(loaded);
                QByteArray out = Hex(expected);
                // XOR rather than OR, so a bit that is set in the plain bytes is tested as
                // cleared.
                in[place.byte] = char(Byte(in.at(place.byte)) ^ flip);
                out[place.byte] = char(Byte(out.at(place.byte)) ^ flip);
                // The name adds the byte and a two-digit flip, as in "product name, D typed, byte
                // 2 ^ 01", which keeps row names unique.
                QTest::newRow(qPrintable(QStringLiteral("%1, byte %2 ^ %3")
                                             .arg(name)
                                             .arg(place.byte)
                                             .arg(flip, 2, 16, QLatin1Char('0'))))
                    << revision << in << edit << out;
            }
        }
    };
    // Bytes 2 and 4 of a display descriptor, each bit tested on its own.
    const T_BITS byte2 = {2, 0xFF, true};
    const T_BITS byte4 = {4, 0xFF, true};
    // Whole-byte flips for every byte from first to last, used for padding after the fields.
    auto padding = [](int first, int last)
    {
        QList<T_BITS> places;
        for (int k = first; k <= last; ++k)
            places.append({k, 0xFF, false});
        return places;
    };

    // ----- Text descriptors: the text owns bytes 5-17 -----
    const EdidOperation nameD =
        Edit<QString>(&CLASS_EDID::GetDisplayProductName, &CLASS_EDID::SetDisplayProductName,
                      [](QString& t) { t += QLatin1Char('D'); });
    // Appending D to ABC moves the line feed from byte 8 to byte 9, and any bits set in bytes 2
    // and 4 stay.
    bitRows("product name, D typed", 4, "00 00 00 FC 00 41 42 43 0A 20 20 20 20 20 20 20 20 20", nameD,
            "00 00 00 FC 00 41 42 43 44 0A 20 20 20 20 20 20 20 20", {byte2, byte4});
    row("product name with byte 2 = 01, D typed", 4, "00 00 01 FC 00 41 42 43 0A 20 20 20 20 20 20 20 20 20",
        nameD, "00 00 01 FC 00 41 42 43 44 0A 20 20 20 20 20 20 20 20");
    const EdidOperation serialD =
        Edit<QString>(&CLASS_EDID::GetDisplayProductSerialNumber, &CLASS_EDID::SetDisplayProductSerialNumber,
                      [](QString& t) { t += QLatin1Char('D'); });
    bitRows("serial number, D typed", 4, "00 00 00 FF 00 53 4E 31 0A 20 20 20 20 20 20 20 20 20", serialD,
            "00 00 00 FF 00 53 4E 31 44 0A 20 20 20 20 20 20 20 20", {byte2, byte4});
    // A 12-character serial plus D fills all 13 bytes, replacing the line feed in byte 17 with 44.
    row("serial number of 12, D typed", 4, "00 00 00 FF 00 41 42 43 44 45 46 47 48 49 4A 4B 4C 0A", serialD,
        "00 00 00 FF 00 41 42 43 44 45 46 47 48 49 4A 4B 4C 44");
    const EdidOperation stringD = Edit<QString>(&CLASS_EDID::GetAlphanumericDataStringDescriptor,
                                                &CLASS_EDID::SetAlphanumericDataStringDescriptor,
                                                [](QString& t) { t += QLatin1Char('D'); });
    bitRows("data string, D typed", 4, "00 00 00 FE 00 41 42 0A 20 20 20 20 20 20 20 20 20 20", stringD,
            "00 00 00 FE 00 41 42 44 0A 20 20 20 20 20 20 20 20 20", {byte2, byte4});

    // ----- Dummy: the digits own bytes 5-17 -----
    const auto dummy = [](const char* text)
    {
        // The edit replaces the whole digit text rather than appending to it.
        const QString hex = QString::fromLatin1(text);
        return Edit<QString>(&CLASS_EDID::GetDummyDescriptor, &CLASS_EDID::SetDummyDescriptor,
                             [hex](QString& t) { t = hex; });
    };
    // All 13 bytes of this dummy hold data, so each row shows which of them become zeros.
    const char* dummyLoaded = "00 00 00 10 00 11 22 33 44 55 66 77 88 99 AA BB CC DD";
    // An empty text zeros bytes 5-17, and 00 does the same.
    row("dummy cleared", 4, dummyLoaded, dummy(""), "00 00 00 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    row("dummy 00", 4, dummyLoaded, dummy("00"), "00 00 00 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    // 0011 writes 00 11; the bytes after the digits become zeros and are not kept from the loaded
    // ones.
    row("dummy 0011", 4, dummyLoaded, dummy("0011"), "00 00 00 10 00 00 11 00 00 00 00 00 00 00 00 00 00 00");
    // 26 digits replace all 13 bytes; only the first differs from the loaded value.
    row("dummy first byte typed over", 4, dummyLoaded, dummy("002233445566778899aabbccdd"),
        "00 00 00 10 00 00 22 33 44 55 66 77 88 99 AA BB CC DD");
    bitRows("dummy, 01 typed", 4, "00 00 00 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00", dummy("01"),
            "00 00 00 10 00 01 00 00 00 00 00 00 00 00 00 00 00 00", {byte2, byte4});

    // ----- Range limits -----
    const auto range = [](const std::function<void(CLASS_EDID::T_RANGE_LIMITS&)>& change)
    {
        return Edit<CLASS_EDID::T_RANGE_LIMITS>(&CLASS_EDID::GetDisplayRangeLimits,
                                                &CLASS_EDID::SetDisplayRangeLimits, change);
    };
    // Clock 170 to 180 MHz writes 12 in byte 9; min V 50 to 51 writes 33 in byte 5.
    const EdidOperation clock180 = range([](CLASS_EDID::T_RANGE_LIMITS& l) { l.maxPixelClock = 180; });
    const EdidOperation minV51 = range([](CLASS_EDID::T_RANGE_LIMITS& l) { l.minVerticalRate = 51; });
    // Every value a control takes is written, with the offsets of EDID 1.4.
    row("range limits 1.4, max V 241 and min H 256", 4,
        "00 00 00 FD 00 01 F0 FF FF 6A 01 0A 20 20 20 20 20 20",
        range(
            [](CLASS_EDID::T_RANGE_LIMITS& l)
            {
                // 241 fits a byte as F1, with no vertical offset. Min H 256 needs the minimum
                // horizontal offset, so the loaded max of FF = 255 takes the maximum offset too
                // and is stored as 00: flags 0C.
                l.maxVerticalRate = 241;
                l.minHorizontalRate = 256;
            }),
        "00 00 00 FD 0C 01 F1 01 00 6A 01 0A 20 20 20 20 20 20");
    // A 300 Hz maximum writes flag 02 and 2D.
    row("range limits 1.4, max V 300", 4, "00 00 00 FD 00 32 4B 1E 53 11 00 0A 20 20 20 20 20 20",
        range([](CLASS_EDID::T_RANGE_LIMITS& l) { l.maxVerticalRate = 300; }),
        "00 00 00 FD 02 32 2D 1E 53 11 00 0A 20 20 20 20 20 20");
    // All four rates back under 256 clear every offset flag: 0F becomes 00.
    row("range limits 1.4, offsets cleared", 4, "00 00 00 FD 0F 2D 2D 01 FF 11 00 0A 20 20 20 20 20 20",
        range(
            [](CLASS_EDID::T_RANGE_LIMITS& l)
            {
                l.minVerticalRate = 50;
                l.maxVerticalRate = 75;
                l.minHorizontalRate = 30;
                l.maxHorizontalRate = 83;
            }),
        "00 00 00 FD 00 32 4B 1E 53 11 00 0A 20 20 20 20 20 20");
    // The flag pattern 01 (reserved) stays while its rates do.
    row("range limits 1.4, vertical flags 01, clock edited", 4,
        "00 00 00 FD 01 32 4B 1E 53 11 00 0A 20 20 20 20 20 20", clock180,
        "00 00 00 FD 01 32 4B 1E 53 12 00 0A 20 20 20 20 20 20");
    // Horizontal flag pattern 01 (04 in byte 4) stays while the rates it covers are unchanged,
    // even though min V is edited.
    row("range limits 1.4, horizontal flags 01, min V edited", 4,
        "00 00 00 FD 04 32 4B 1E 53 11 00 0A 20 20 20 20 20 20", minV51,
        "00 00 00 FD 04 33 4B 1E 53 11 00 0A 20 20 20 20 20 20");
    // A plain default-GTF descriptor and the same with the clock edited, the base of the flip rows
    // below.
    const char* gtf14 = "00 00 00 FD 00 32 4B 1E 53 11 00 0A 20 20 20 20 20 20";
    const char* gtf14Clock = "00 00 00 FD 00 32 4B 1E 53 12 00 0A 20 20 20 20 20 20";
    // On 1.4, byte 4 bits 7-4 are reserved and bytes 11-17 are padding. Each is flipped in turn
    // and must survive a clock edit.
    bitRows("range limits 1.4, clock edited", 4, gtf14, clock180, gtf14Clock,
            QList<T_BITS>{byte2, {4, 0xF0, true}} + padding(11, 17));
    bitRows("range limits 1.4, min V edited", 4, gtf14, minV51,
            "00 00 00 FD 00 33 4B 1E 53 11 00 0A 20 20 20 20 20 20", {{4, 0xF0, true}});
    // The undefined support value 08 stays through a clock edit.
    row("range limits 1.4, reserved byte 10 = 08, clock edited", 4,
        "00 00 00 FD 00 32 4B 1E 53 11 08 0A 20 20 20 20 20 20", clock180,
        "00 00 00 FD 00 32 4B 1E 53 12 08 0A 20 20 20 20 20 20");
    // In an EDID 1.3 no control shows byte 4.
    bitRows("range limits 1.3, min V edited", 3, gtf14, minV51,
            "00 00 00 FD 00 33 4B 1E 53 11 00 0A 20 20 20 20 20 20", {byte2, byte4});
    // 1.3 with byte 10 = 01 and zero padding: the loaded form is kept as read around the new
    // clock.
    row("range limits 1.3, byte 10 = 01, clock edited", 3,
        "00 00 00 FD 00 32 4B 1E 53 11 01 00 00 00 00 00 00 00", clock180,
        "00 00 00 FD 00 32 4B 1E 53 12 01 00 00 00 00 00 00 00");
    // The padding after range limits only is kept byte for byte.
    bitRows("range limits only, clock edited", 4, "00 00 00 FD 00 32 4B 1E 53 11 01 0A 20 20 20 20 20 20",
            clock180, "00 00 00 FD 00 32 4B 1E 53 12 01 0A 20 20 20 20 20 20", padding(11, 17));
    // Byte 11, the reserved byte of the secondary form, is tested bit by bit.
    bitRows("range limits secondary GTF, clock edited", 4,
            "00 00 00 FD 00 32 4B 1E 53 11 02 00 12 28 34 12 80 14", clock180,
            "00 00 00 FD 00 32 4B 1E 53 12 02 00 12 28 34 12 80 14", {{11, 0xFF, true}});
    // Reserved CVT bits tested one at a time: byte 14 bits 2-0, byte 15 bits 2-0 and byte 16 bits
    // 3-0.
    bitRows("range limits CVT, clock edited", 4, "00 00 00 FD 00 32 4B 1E 53 11 04 11 01 40 C0 30 00 3C",
            clock180, "00 00 00 FD 00 32 4B 1E 53 12 04 11 01 40 C0 30 00 3C",
            {{14, 0x07, true}, {15, 0x07, true}, {16, 0x0F, true}});
    // Another form picked: laid down whole.
    row("range limits, default GTF with zero padding, secondary GTF picked", 4,
        "00 00 00 FD 00 32 4B 1E 53 11 00 00 00 00 00 00 00 00",
        range(
            [](CLASS_EDID::T_RANGE_LIMITS& l)
            {
                // Picking secondary GTF writes its whole form: 02, a zero byte 11, start break 12,
                // and zeros for the parameters left at the value-initialised record's 0.
                l.videoTimingSupport = 1;
                l.gtfStartBreakFrequency = 0x12;
            }),
        "00 00 00 FD 00 32 4B 1E 53 11 02 00 12 00 00 00 00 00");
    // Picking range limits only drops the secondary form, reserved 5A included, and writes 01, 0A
    // and blanks.
    row("range limits, secondary GTF, range limits only picked", 4,
        "00 00 00 FD 00 32 4B 1E 53 11 02 5A 12 28 34 12 80 14",
        range([](CLASS_EDID::T_RANGE_LIMITS& l) { l.videoTimingSupport = 2; }),
        "00 00 00 FD 00 32 4B 1E 53 11 01 0A 20 20 20 20 20 20");

    // ----- Colour point: first gamma 2.20 -> 2.30 -----
    const auto points = [](const std::function<void(QList<CLASS_EDID::T_COLOR_POINT>&)>& change)
    {
        return Edit<QList<CLASS_EDID::T_COLOR_POINT>>(&CLASS_EDID::GetColorPoint, &CLASS_EDID::SetColorPoint,
                                                      change);
    };
    // Gamma 2.3 gives 230 - 100 = 130 = 82 in byte 9. 2.3f * 100 falls just short of 230, and the
    // row expects 82, so the value is rounded rather than truncated.
    const EdidOperation gamma = points([](QList<CLASS_EDID::T_COLOR_POINT>& p) { p[0].gamma = 2.3f; });
    // The reserved high nibbles of bytes 6 and 11 and the padding bytes 15-17 must survive the
    // edit.
    bitRows("colour point, first gamma edited", 4, "00 00 00 FB 00 01 05 4F 55 78 02 05 4F 55 6E 0A 20 20",
            gamma, "00 00 00 FB 00 01 05 4F 55 82 02 05 4F 55 6E 0A 20 20",
            QList<T_BITS>{byte2, byte4, {6, 0xF0, true}, {11, 0xF0, true}} + padding(15, 17));
    // F5: the second point's reserved nibble F stays.
    row("colour point, second low bits F5, first gamma edited", 4,
        "00 00 00 FB 00 01 05 4F 55 78 02 F5 4F 55 6E 0A 20 20", gamma,
        "00 00 00 FB 00 01 05 4F 55 82 02 F5 4F 55 6E 0A 20 20");
    // An unused second point, index 00, keeps its coordinate and gamma bytes.
    row("colour point, second not used, its bytes stay", 4,
        "00 00 00 FB 00 01 05 4F 55 78 00 05 4F 55 6E 0A 20 20", gamma,
        "00 00 00 FB 00 01 05 4F 55 82 00 05 4F 55 6E 0A 20 20");
    // Marking the second point unused writes only its index, 00; its other four bytes stay.
    row("colour point, second set to not used", 4, "00 00 00 FB 00 01 05 4F 55 78 02 05 4F 55 6E 0A 20 20",
        points([](QList<CLASS_EDID::T_COLOR_POINT>& p) { p[1].whitePointIndex = 0; }),
        "00 00 00 FB 00 01 05 4F 55 78 00 05 4F 55 6E 0A 20 20");
    // Giving the point an index again writes 03 and leaves the kept bytes as they were.
    row("colour point, second used again", 4, "00 00 00 FB 00 01 05 4F 55 78 00 05 4F 55 6E 0A 20 20",
        points([](QList<CLASS_EDID::T_COLOR_POINT>& p) { p[1].whitePointIndex = 3; }),
        "00 00 00 FB 00 01 05 4F 55 78 03 05 4F 55 6E 0A 20 20");

    // ----- Standard timing identifiers: entry 0 60 -> 75 Hz -----
    const EdidOperation rate75 = Edit<QList<CLASS_EDID::T_STANDARD_TIMING>>(
        &CLASS_EDID::GetAdditionnalStandardTimings, &CLASS_EDID::SetAdditionnalStandardTimings,
        [](QList<CLASS_EDID::T_STANDARD_TIMING>& t) { t[0].refreshRate = 75; });
    // Entry 0 at 75 Hz changes C0 to CF; the closing 0A in byte 17 is flipped whole and kept.
    bitRows("standard timings, entry 0 edited", 4, "00 00 00 FA 00 D1 C0 81 80 61 40 01 01 01 01 01 01 0A",
            rate75, "00 00 00 FA 00 D1 CF 81 80 61 40 01 01 01 01 01 01 0A",
            QList<T_BITS>{byte2, byte4} + padding(17, 17));

    // ----- Colour management: red a3 -> 1234h -----
    const EdidOperation redA3 = Edit<CLASS_EDID::T_COLOR_MANAGEMENT>(
        &CLASS_EDID::GetColorManagementData, &CLASS_EDID::SetColorManagementData,
        [](CLASS_EDID::T_COLOR_MANAGEMENT& d) { d.redA3 = 0x1234; });
    // Bytes 6-7 change to 34 12, and byte 5, the version, is flipped whole and kept as loaded.
    bitRows("colour management, red a3 edited", 4, "00 00 00 F9 00 03 11 22 33 44 55 66 77 88 99 AA BB CC",
            redA3, "00 00 00 F9 00 03 34 12 33 44 55 66 77 88 99 AA BB CC",
            QList<T_BITS>{byte2, byte4} + padding(5, 5));

    // ----- CVT codes: code 0's 50 Hz support ticked -----
    const EdidOperation cvt50 = Edit<QList<CLASS_EDID::T_CVT_CODE>>(
        &CLASS_EDID::GetCvt3ByteCodeDescriptor, &CLASS_EDID::SetCvt3ByteCodeDescriptor,
        [](QList<CLASS_EDID::T_CVT_CODE>& c) { c[0].supportedVerticalRates.setBit(0); });
    // Index 0, 50 Hz, is bit 4 of the third byte: 29 becomes 39. Each code's reserved bits (second
    // byte bits 1-0, third byte bit 7) and byte 5 must stay.
    bitRows("CVT codes, code 0 50 Hz ticked", 4, "00 00 00 F8 00 01 1B 24 29 00 00 00 00 00 00 00 00 00",
            cvt50, "00 00 00 F8 00 01 1B 24 39 00 00 00 00 00 00 00 00 00",
            QList<T_BITS>{byte2,
                          byte4,
                          {7, 0x03, true},
                          {8, 0x80, true},
                          {10, 0x03, true},
                          {11, 0x80, true},
                          {13, 0x03, true},
                          {14, 0x80, true},
                          {16, 0x03, true},
                          {17, 0x80, true}} +
                padding(5, 5));

    // ----- Established timings III: flag 0 ticked -----
    const EdidOperation flag0 =
        Edit<QBitArray>(&CLASS_EDID::GetEstablishedTimings3, &CLASS_EDID::SetEstablishedTimings3,
                        [](QBitArray& f) { f.setBit(0); });
    // Flag 0 sets bit 7 of byte 6. Byte 11 bits 3-0 after flag 43, byte 5 and bytes 12-17 are all
    // kept.
    bitRows("established timings III, flag 0 ticked", 4,
            "00 00 00 F7 00 0A 00 00 00 00 00 00 00 00 00 00 00 00", flag0,
            "00 00 00 F7 00 0A 80 00 00 00 00 00 00 00 00 00 00 00",
            QList<T_BITS>{byte2, byte4, {11, 0x0F, true}} + padding(5, 5) + padding(12, 17));
}

void TST_EDID_CLASS_DESCRIPTORS::DescriptorEdits()
{
    QFETCH(int, revision);
    QFETCH(QByteArray, loaded);
    QFETCH(EdidOperation, edit);
    QFETCH(QByteArray, expected);
    CLASS_EDID edid(EdidBase(revision));
    // The loaded bytes go into position 1 of a block of the row's revision, so the edit's getter
    // and setter work over exactly those bytes.
    edid.SetDescriptorBytes(loaded, 1);
    TraceCapture capture;
    edit(edid);
    QByteArray written;
    QVERIFY(edid.GetDescriptorBytes(written, 1));
    QCOMPARE(ToHex(written), ToHex(expected));
    // Every edit must leave the block with a correct checksum.
    QVERIFY(edid.IsChecksumCorrect());
}

void TST_EDID_CLASS_DESCRIPTORS::InvalidEdidGuard_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<EdidOperation>("operation");
    // The row name and the function column are the same string, which the slot matches against the
    // trace prefix.
    auto row = [](const char* function, EdidOperation operation)
    { QTest::newRow(function) << QString::fromLatin1(function) << operation; };
    // Each row calls one getter or setter with arguments that a valid block would accept; the
    // getters must also return false.
    row("SetDisplayChromacityCoordinates",
        [](CLASS_EDID& e) { e.SetDisplayChromacityCoordinates(Chromaticity(QList<double>(8, 0.5))); });
    row("GetDisplayChromacityCoordinates",
        [](CLASS_EDID& e)
        {
            CLASS_EDID::T_CHROMATICITY c;
            QVERIFY(!e.GetDisplayChromacityCoordinates(c));
        });
    row("SetEstablishedTiming", [](CLASS_EDID& e) { e.SetEstablishedTiming(0, true); });
    row("IsEstablishedTimingSetted", [](CLASS_EDID& e) { QVERIFY(!e.IsEstablishedTimingSetted(0)); });
    row("SetManufacturerTimings", [](CLASS_EDID& e) { e.SetManufacturerTimings(0x7F); });
    // On an invalid block the manufacturer timings read as 0.
    row("GetManufacturerTimings", [](CLASS_EDID& e) { QCOMPARE(e.GetManufacturerTimings(), Byte(0)); });
    row("GetStandardTimingParameters",
        [](CLASS_EDID& e)
        {
            CLASS_EDID::T_STANDARD_TIMING timing;
            QVERIFY(!e.GetStandardTimingParameters(timing, 0));
        });
    row("SetStandardTimingParameters",
        [](CLASS_EDID& e) { e.SetStandardTimingParameters(Standard(true, 1920, 60, ASPECT_16_9), 0); });
    row("SetDisplayProductName", [](CLASS_EDID& e) { e.SetDisplayProductName("A", 1); });
    row("GetDisplayProductName",
        [](CLASS_EDID& e)
        {
            QString text;
            QVERIFY(!e.GetDisplayProductName(text, 1));
        });
    row("SetDisplayProductSerialNumber", [](CLASS_EDID& e) { e.SetDisplayProductSerialNumber("A", 1); });
    row("GetDisplayProductSerialNumber",
        [](CLASS_EDID& e)
        {
            QString text;
            QVERIFY(!e.GetDisplayProductSerialNumber(text, 1));
        });
    row("SetAlphanumericDataStringDescriptor",
        [](CLASS_EDID& e) { e.SetAlphanumericDataStringDescriptor("A", 1); });
    row("GetAlphanumericDataStringDescriptor",
        [](CLASS_EDID& e)
        {
            QString text;
            QVERIFY(!e.GetAlphanumericDataStringDescriptor(text, 1));
        });
    row("SetDummyDescriptor", [](CLASS_EDID& e) { e.SetDummyDescriptor("00", 1); });
    row("GetDummyDescriptor",
        [](CLASS_EDID& e)
        {
            QString text;
            QVERIFY(!e.GetDummyDescriptor(text, 1));
        });
    row("SetDisplayRangeLimits",
        [](CLASS_EDID& e) { e.SetDisplayRangeLimits(Limits(50, 75, 30, 83, 170, 0), 1); });
    row("GetDisplayRangeLimits",
        [](CLASS_EDID& e)
        {
            CLASS_EDID::T_RANGE_LIMITS limits;
            QVERIFY(!e.GetDisplayRangeLimits(limits, 1));
        });
    row("SetColorPoint",
        [](CLASS_EDID& e) {
            e.SetColorPoint({Point(1, 0, 0, 2.2f), Point(0, 0, 0, 0)}, 1);
        });
    row("GetColorPoint",
        [](CLASS_EDID& e)
        {
            QList<CLASS_EDID::T_COLOR_POINT> points;
            QVERIFY(!e.GetColorPoint(points, 1));
        });
    // Lists of the accepted sizes (six timings, four codes, 44 bits), so any refusal here comes
    // from the invalid-EDID guard.
    row("SetAdditionnalStandardTimings",
        [](CLASS_EDID& e) { e.SetAdditionnalStandardTimings(QList<CLASS_EDID::T_STANDARD_TIMING>(6), 1); });
    row("GetAdditionnalStandardTimings",
        [](CLASS_EDID& e)
        {
            QList<CLASS_EDID::T_STANDARD_TIMING> timings;
            QVERIFY(!e.GetAdditionnalStandardTimings(timings, 1));
        });
    row("SetColorManagementData", [](CLASS_EDID& e) { e.SetColorManagementData({1, 2, 3, 4, 5, 6}, 1); });
    row("GetColorManagementData",
        [](CLASS_EDID& e)
        {
            CLASS_EDID::T_COLOR_MANAGEMENT data;
            QVERIFY(!e.GetColorManagementData(data, 1));
        });
    row("SetCvt3ByteCodeDescriptor",
        [](CLASS_EDID& e) { e.SetCvt3ByteCodeDescriptor(QList<CLASS_EDID::T_CVT_CODE>(4), 1); });
    row("GetCvt3ByteCodeDescriptor",
        [](CLASS_EDID& e)
        {
            QList<CLASS_EDID::T_CVT_CODE> codes;
            QVERIFY(!e.GetCvt3ByteCodeDescriptor(codes, 1));
        });
    row("SetEstablishedTimings3", [](CLASS_EDID& e) { e.SetEstablishedTimings3(QBitArray(44), 1); });
    row("GetEstablishedTimings3",
        [](CLASS_EDID& e)
        {
            QBitArray flags;
            QVERIFY(!e.GetEstablishedTimings3(flags, 1));
        });
}

void TST_EDID_CLASS_DESCRIPTORS::InvalidEdidGuard()
{
    QFETCH(QString, function);
    QFETCH(EdidOperation, operation);
    // The base block passed through BrokenChecksum, so every call must trace "Invalid EDID" once
    // and change nothing.
    const QByteArray bytes = BrokenChecksum(EdidBase());
    CLASS_EDID edid(bytes);
    TraceCapture capture;
    operation(edid);
    // Exactly one trace per call, so the guard stops the call before any other check traces.
    QCOMPARE(capture.Texts(), QStringList{"Invalid EDID"});
    QVERIFY2(capture.Messages().first().startsWith(EDID_SOURCE + function + "() Line "),
             qPrintable(capture.Dump()));
    // The raw bytes, checksum included, stay as loaded after setters as well as getters.
    QCOMPARE(RawData(edid), bytes);
}

// ---------------------------------------------------------------------------
// Raw descriptor bytes
// ---------------------------------------------------------------------------

void TST_EDID_CLASS_DESCRIPTORS::DescriptorBytes()
{
    // A manufacturer-specific descriptor (tag 0x0F) is read and written as
    // its 18 bytes; the checksum follows.
    const char* manufacturer = "00 00 00 0F 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D";
    // Tag 0F has no getter of its own here; GetDescriptorBytes returns the 18 stored bytes as they
    // are.
    CLASS_EDID source(WithDescriptor(EdidBase(), 2, manufacturer));
    QByteArray bytes;
    QVERIFY(source.GetDescriptorBytes(bytes, 2));
    QCOMPARE(bytes, Hex(manufacturer));

    CLASS_EDID target(EdidBase());
    // Written to position 3, the bytes replace descriptor 3 and the checksum is updated, as
    // WithChecksum does for the expected block.
    target.SetDescriptorBytes(bytes, 3);
    QCOMPARE(RawData(target), WithChecksum(WithDescriptor(EdidBase(), 3, manufacturer)));
    QVERIFY(target.IsChecksumCorrect());

    // Wrong size or position: traced, nothing written.
    TraceCapture capture;
    // Snapshot taken before three calls that must all be refused.
    const QByteArray before = RawData(target);
    // 17 bytes: the wrong size.
    target.SetDescriptorBytes(bytes.left(17), 1);
    // Position 4 does not exist.
    target.SetDescriptorBytes(bytes, 4);
    // The getter at position 4 returns false as well.
    QVERIFY(!target.GetDescriptorBytes(bytes, 4));
    QCOMPARE(RawData(target), before);
    // One trace for each of the three refused calls.
    QCOMPARE(capture.Count(), 3);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication with no GUI. The .moc include
// compiles the meta-object code for the Q_OBJECT class declared in this .cpp.
QTEST_GUILESS_MAIN(TST_EDID_CLASS_DESCRIPTORS)
#include "tst_EDID_ClassDescriptors.moc"
