/*
 * Checks the type 5 class video timing data block (tag 0x11), whose 7-byte descriptors hold a
 * timing formula, a fractional-rate flag, stereo support, a preferred flag, width, height and
 * refresh rate. Decode and Encode compare single descriptors with T_TIMING records, and
 * PayloadBounds rebuilds whole blocks and drops incomplete descriptors. PreferredFormat checks
 * that BuildCvtRequest turns a timing into a CVT request and that the preferred descriptor's
 * result fills the format record.
 */
#include <QtTest>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType5.h"
#include "DisplayIdTimingTestSupport.h"
#include "TestData.h"

typedef CLASS_VIDEO_TIMING_BLOCK_TYPE5::T_TIMING T_TIMING;
Q_DECLARE_METATYPE(T_TIMING)

char* toString(const T_TIMING& t)
{
    // Prints every field the Timing helper sets, so a failed QCOMPARE shows which one differs.
    return QTest::toString(QStringLiteral("formula %1 fractional %2 stereo %3 pref %4 %5x%6 rate %7")
                               .arg(t.timingFormula)
                               .arg(t.fractionalRate)
                               .arg(t.stereo3dSupport)
                               .arg(t.preferred)
                               .arg(t.hActive)
                               .arg(t.vActive)
                               .arg(t.refreshRate));
}

namespace
{
// Wraps a payload in a tag 0x11 block; byte1 is the header byte after the tag.
QByteArray Block(Byte byte1, const QByteArray& payload)
{
    return DataBlock(0x11, byte1, payload);
}

T_TIMING Timing(SDWord formula, Bool fractional, SDWord stereo, Bool preferred, SDWord h, SDWord v,
                SDWord rate)
{
    T_TIMING t;
    t.timingFormula = formula;
    t.fractionalRate = fractional;
    t.stereo3dSupport = stereo;
    t.preferred = preferred;
    t.hActive = h;
    t.vActive = v;
    t.refreshRate = rate;
    return t;
}
} // namespace

class TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE5 : public QObject
{
    Q_OBJECT

private slots:
    void Decode_data();
    void Decode();
    void Encode_data();
    void Encode();
    void PayloadBounds_data();
    void PayloadBounds();
    void WrongTagIsInvalid();
    void DefaultBlock();
    void PreferredFormat();
};

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE5::Decode_data()
{
    QTest::addColumn<QByteArray>("descriptor");
    QTest::addColumn<T_TIMING>("timing");
    QTest::newRow("formula 3 reads as 2")
        << Hex("03 00 7F 07 37 04 3B") << Timing(2, false, 0, false, 1920, 1080, 60);
    // Byte 1 and bits 3-2 of byte 0 are not read.
    QTest::newRow("flags, byte 1 ignored")
        << Hex("FC AA FF FF FF FF FF") << Timing(0, true, 3, true, 65536, 65536, 256);
    // Sizes and rate decode one above their stored fields: all-zero bytes give 1 × 1 at 1 Hz,
    // all-ones give 65536 × 65536 at 256 Hz.
    QTest::newRow("smallest values") << Hex("01 00 00 00 00 00 00") << Timing(1, false, 0, false, 1, 1, 1);
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE5::Decode()
{
    QFETCH(QByteArray, descriptor);
    QFETCH(T_TIMING, timing);
    VerifySingleTiming<CLASS_VIDEO_TIMING_BLOCK_TYPE5>(Block(0x00, descriptor), timing);
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE5::Encode_data()
{
    QTest::addColumn<T_TIMING>("timing");
    QTest::addColumn<QByteArray>("descriptor");
    QTest::newRow("1920x1080 at 60 Hz, formula 2")
        << Timing(2, false, 0, false, 1920, 1080, 60) << Hex("02 00 7F 07 37 04 3B");
    // Encoding writes byte 1 as 00 and bits 3-2 of byte 0 as 0, so FC AA FF... decodes to this
    // record but encodes back as F0 00 FF....
    QTest::newRow("every flag") << Timing(0, true, 3, true, 65536, 65536, 256) << Hex("F0 00 FF FF FF FF FF");
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE5::Encode()
{
    QFETCH(T_TIMING, timing);
    QFETCH(QByteArray, descriptor);
    VerifyEncoding<CLASS_VIDEO_TIMING_BLOCK_TYPE5>(timing, descriptor);
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE5::PayloadBounds_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("timings");
    QTest::addColumn<QByteArray>("afterUpdate");
    // Formula 3 reads as 2 and is written back as 3 while the timing keeps 2.
    QTest::newRow("03 read as 02, written back as 03")
        << Block(0x00, Hex("03 00 7F 07 37 04 3B")) << 1 << Block(0x00, Hex("03 00 7F 07 37 04 3B"));
    // Two 7-byte descriptors use 14 of the 15 payload bytes; the 15th is dropped and header byte
    // 0x05 is kept.
    QTest::newRow("15 bytes: 2 timings, last byte dropped")
        << Block(0x05, Hex("02 00 7F 07 37 04 3B 82 00 FF 0E 6F 08 3B 99")) << 2
        << Block(0x05, Hex("02 00 7F 07 37 04 3B 82 00 FF 0E 6F 08 3B"));
    QByteArray cut = Block(0x00, Hex("02 00 7F 07 37 04 3B 82 00"));
    // Length 14 claims two descriptors, but only 9 payload bytes follow, so only the first is
    // read.
    cut[2] = char(14);
    QTest::newRow("length beyond the data") << cut << 1 << Block(0x00, Hex("02 00 7F 07 37 04 3B"));
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE5::PayloadBounds()
{
    QFETCH(QByteArray, data);
    QFETCH(int, timings);
    QFETCH(QByteArray, afterUpdate);
    VerifyRebuild<CLASS_VIDEO_TIMING_BLOCK_TYPE5>(data, timings, afterUpdate);
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE5::WrongTagIsInvalid()
{
    // Tag 0x05 with a well-formed type 5 descriptor must be rejected.
    VerifyWrongTag<CLASS_VIDEO_TIMING_BLOCK_TYPE5>(DataBlock(0x05, 0x00, Hex("02 00 7F 07 37 04 3B")));
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE5::DefaultBlock()
{
    // A default block has tag 0x11 and revision 0, and with no timings it rebuilds to the header
    // alone.
    VerifyEmptyDefaultBlock<CLASS_VIDEO_TIMING_BLOCK_TYPE5>(0x11, 0, Hex("11 00 00"));
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE5::PreferredFormat()
{
    // Formula 1 asks for reduced blanking version 3; the fractional flag leaves the requested rate
    // at 60000 mHz.
    const T_CVT_PARAMETERS request =
        CLASS_VIDEO_TIMING_BLOCK_TYPE5::BuildCvtRequest(Timing(1, true, 0, true, 3840, 2160, 60));
    QCOMPARE(request.hActive, Word(3840));
    QCOMPARE(request.vActive, Word(2160));
    QCOMPARE(request.refreshRate, DWord(60000));
    QCOMPARE(request.margin, Word(0));
    QCOMPARE(request.blankingType, DWord(CVT_REDUCED_BLANKING_V3));
    QVERIFY(!request.interlaced);
    QVERIFY(request.exactClock);
    QCOMPARE(request.hBlankV3, Word(80));

    // Only the second descriptor is preferred, so its 3840 × 2160 comes back through CVT.
    CLASS_VIDEO_TIMING_BLOCK_TYPE5 block(Block(0x00, Hex("02 00 7F 07 37 04 3B 82 00 FF 0E 6F 08 3B")));
    T_FORMAT_PARAMETERS format;
    block.GetPreferredFormat(format);
    QCOMPARE(format.hActive, Word(3840));
    QCOMPARE(format.vActive, Word(2160));
    QCOMPARE(format.source, FORMAT_SOURCE_CVT);

    // No descriptor is preferred, so the record keeps hActive 9.
    CLASS_VIDEO_TIMING_BLOCK_TYPE5 plain(Block(0x00, Hex("02 00 7F 07 37 04 3B")));
    T_FORMAT_PARAMETERS untouched;
    untouched.hActive = 9;
    plain.GetPreferredFormat(untouched);
    QCOMPARE(untouched.hActive, Word(9));
}

QTEST_GUILESS_MAIN(TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE5)
#include "tst_EDID_ClassVideoTimingBlockType5.moc"
