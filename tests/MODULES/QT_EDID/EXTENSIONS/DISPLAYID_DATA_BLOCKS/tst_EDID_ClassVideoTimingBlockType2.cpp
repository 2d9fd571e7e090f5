/*
 * Checks the type 2 class video timing data block (tag 0x04) both ways: 11-byte descriptors decode
 * to T_TIMING records, records encode back to the same bytes, and whole blocks rebuild with their
 * header kept and partial descriptors dropped. Each data-driven slot pairs a _data table with a
 * body that hands the row to a shared Verify helper. PreferredFormat checks how the preferred
 * timing becomes a format record, with rates derived from the clock and the totals.
 */
#include <QtTest>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType2.h"
#include "DisplayIdTimingTestSupport.h"
#include "TestData.h"

typedef CLASS_VIDEO_TIMING_BLOCK_TYPE2::T_TIMING T_TIMING;
// Lets T_TIMING be a column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(T_TIMING)

char* toString(const T_TIMING& t)
{
    // QCOMPARE on two T_TIMING values calls this overload to print both sides when they differ;
    // the clock shows one decimal and the sizes come from DetailedSizesText.
    return QTest::toString(QStringLiteral("clock %1 pref %2 stereo %3 int %4 ")
                               .arg(t.pixelClock, 0, 'f', 1)
                               .arg(t.preferred)
                               .arg(t.stereo3dSupport)
                               .arg(t.interlaced) +
                           DetailedSizesText(t));
}

namespace
{
// 1920 x 1080, H blank 160, 148.5 MHz, 3D stereo support 2, both polarities
// positive.
const char* const FHD = "01 3A 00 4C EF 26 53 37 04 2C 34";

// Expected record for the FHD bytes. The horizontal sizes add up to 1920 + 32 + 48 + 80 = 2080 and
// the vertical ones to 1080 + 5 + 4 + 36 = 1125, the totals PreferredFormat expects.
T_TIMING FhdTiming()
{
    T_TIMING t;
    t.pixelClock = 148500000.0;
    t.stereo3dSupport = 2;
    SetDetailedSizes(t, 1920, 32, 48, 80, 1080, 5, 4, 36);
    t.vSyncPositive = true;
    t.hSyncPositive = true;
    return t;
}
} // namespace

class TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE2 : public QObject
{
    Q_OBJECT

private slots:
    void Decode_data();
    void Decode();
    void Encode_data();
    void Encode();
    void RoundTrip_data();
    void RoundTrip();
    void WrongTagIsInvalid();
    void DefaultBlock();
    void PreferredFormat();
};

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE2::Decode_data()
{
    QTest::addColumn<QByteArray>("descriptor");
    QTest::addColumn<T_TIMING>("timing");
    QTest::newRow("1920x1080, stereo 2") << Hex(FHD) << FhdTiming();

    // Bytes 4-10 match FHD, so the sizes are kept and only the clock and flags change.
    T_TIMING t = FhdTiming();
    // Clock bytes FF FF FF give 2^24 steps of 10 kHz; the zero clock bytes of the last row give
    // one step, 10000 Hz.
    t.pixelClock = 167772160000.0;
    t.preferred = true;
    t.stereo3dSupport = 0;
    t.interlaced = true;
    t.vSyncPositive = false;
    t.hSyncPositive = false;
    // Bits 1-0 of byte 3 and bits 7-4 of byte 8 are not read.
    QTest::newRow("largest clock, flags, unread bits set") << Hex("FF FF FF 93 EF 26 53 37 F4 2C 34") << t;

    T_TIMING big;
    big.pixelClock = 10000.0;
    // Horizontal sizes are spelled as multiples of 8, the step the encoder rounds to.
    SetDetailedSizes(big, 512 * 8, 16 * 8, 16 * 8, 128 * 8 - 32 * 8, 4096, 16, 16, 256 - 32);
    QTest::newRow("largest sizes") << Hex("00 00 00 00 FF FF FF FF 0F FF FF") << big;
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE2::Decode()
{
    QFETCH(QByteArray, descriptor);
    QFETCH(T_TIMING, timing);
    // The descriptor goes in a tag 0x04 block with header byte 0x00 and must yield exactly this
    // one timing.
    VerifySingleTiming<CLASS_VIDEO_TIMING_BLOCK_TYPE2>(DataBlock(0x04, 0x00, descriptor), timing);
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE2::Encode_data()
{
    QTest::addColumn<T_TIMING>("timing");
    QTest::addColumn<QByteArray>("descriptor");
    QTest::newRow("1920x1080: bytes 4-6 EF 26 53") << FhdTiming() << Hex(FHD);

    T_TIMING t = FhdTiming();
    // 0.4 Hz below 148.5 MHz still rounds to the same 10 kHz step, so the bytes match FHD.
    t.pixelClock = 148499999.6;
    QTest::newRow("clock rounded to the nearest 10 kHz") << t << Hex(FHD);

    t = FhdTiming();
    t.hActive = 1916; // 239.5 eights
    QTest::newRow("H active to the nearest 8 pixels") << t << Hex(FHD);

    t = FhdTiming();
    // Adding 2048 sets one more bit of the stored width: only byte 5 changes, from 26 to 27.
    t.hActive = 2048 + 1920;
    QTest::newRow("H active bit 8") << t << Hex("01 3A 00 4C EF 27 53 37 04 2C 34");
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE2::Encode()
{
    QFETCH(T_TIMING, timing);
    QFETCH(QByteArray, descriptor);
    VerifyEncoding<CLASS_VIDEO_TIMING_BLOCK_TYPE2>(timing, descriptor);
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE2::RoundTrip_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("timings");
    QTest::addColumn<QByteArray>("expected");
    // Two 11-byte descriptors, payload length 22; the unread bits of the second are clear, so the
    // rebuild matches byte for byte, header byte 0x0A included.
    const QByteArray two = DataBlock(0x04, 0x0A, Hex(FHD) + Hex("FF FF FF 90 EF 26 53 37 04 2C 34"));
    QTest::newRow("two descriptors, header kept") << two << 2 << two;
    QTest::newRow("trailing byte dropped")
        << DataBlock(0x04, 0x00, Hex(FHD) + Hex("77")) << 1 << DataBlock(0x04, 0x00, Hex(FHD));
    // Bytes the block does not hold give no timing.
    QByteArray cut = DataBlock(0x04, 0x00, Hex(FHD) + Hex("01 02 03"));
    // Byte 2 is the payload length. 22 claims two descriptors but only 14 payload bytes exist, so
    // one timing is read and the rebuild holds just that descriptor.
    cut[2] = char(22);
    QTest::newRow("length beyond the data") << cut << 1 << DataBlock(0x04, 0x00, Hex(FHD));
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE2::RoundTrip()
{
    QFETCH(QByteArray, data);
    QFETCH(int, timings);
    QFETCH(QByteArray, expected);
    VerifyRebuild<CLASS_VIDEO_TIMING_BLOCK_TYPE2>(data, timings, expected);
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE2::WrongTagIsInvalid()
{
    // Tag 0x03 with a well-formed descriptor must be rejected.
    VerifyWrongTag<CLASS_VIDEO_TIMING_BLOCK_TYPE2>(DataBlock(0x03, 0x00, Hex(FHD)));
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE2::DefaultBlock()
{
    // A default block has tag 0x04 and revision 0, and with no timings it rebuilds to the header
    // alone with length 0.
    VerifyEmptyDefaultBlock<CLASS_VIDEO_TIMING_BLOCK_TYPE2>(0x04, 0, Hex("04 00 00"));
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE2::PreferredFormat()
{
    T_TIMING t = FhdTiming();
    t.preferred = true;
    CLASS_VIDEO_TIMING_BLOCK_TYPE2 block;
    block.SetTimings({t});
    T_FORMAT_PARAMETERS format;
    block.GetPreferredFormat(format);
    QCOMPARE(format.pixelClock, quint64(148500000));
    QCOMPARE(format.hTotal, Word(2080));
    // The refresh rate below is clock / (hTotal × vTotal) = 148500000 / 2340000.
    QCOMPARE(format.vTotal, Word(1125));
    // 63.4615... Hz in double arithmetic, truncated to millihertz.
    QCOMPARE(format.refreshRate, DWord(63461));
    QCOMPARE(format.lineRate, DWord(71393));
    // The type 2 timing gives an undefined aspect ratio; interlaced is false here, so the scan is
    // progressive.
    QCOMPARE(format.aspectRatio, ASPECT_UNDEFINED);
    QCOMPARE(format.scanType, SCAN_TYPE_PROGRESSIVE);
    QCOMPARE(format.source, FORMAT_SOURCE_DISPLAYID);
    // Back porch 80 is the last horizontal size passed to SetDetailedSizes in FhdTiming.
    QCOMPARE(format.hBackPorch, Word(80));

    // Zero totals: rate 0, no division by zero.
    T_TIMING empty;
    empty.preferred = true;
    block.SetTimings({empty});
    block.GetPreferredFormat(format);
    QCOMPARE(format.refreshRate, DWord(0));
}

QTEST_GUILESS_MAIN(TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE2)
#include "tst_EDID_ClassVideoTimingBlockType2.moc"
