/*
 * Checks CLASS_VIDEO_TIMING_BLOCK_TYPE6, which turns a data block tagged 0x13 into a list of
 * T_TIMING records and writes such a list back as bytes. Rows are built from two hex descriptors:
 * UHD, which has extra bytes (17 bytes), and FHD, which has none (14 bytes). Block wraps them in a
 * three-byte header whose byte 2 is the payload length, and UhdTiming and FhdTiming give the
 * records each descriptor must decode to. Decode and Validity construct from bytes and read the
 * result, Encode goes the other way through SetTimings, EncodeTimings and UpdateRawData, and
 * RoundTrip hands input and expected output to the shared VerifyRebuild helper.
 */
#include <QtTest>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType6.h"
#include "DisplayIdTimingTestSupport.h"
#include "TestData.h"

// Together with Q_DECLARE_METATYPE, this lets T_TIMING and QList<T_TIMING> be used as QTest data
// columns and QFETCH types.
typedef CLASS_VIDEO_TIMING_BLOCK_TYPE6::T_TIMING T_TIMING;
Q_DECLARE_METATYPE(T_TIMING)

char* toString(const T_TIMING& t)
{
    // QCOMPARE prints this text for two T_TIMING values that differ; the detailed sizes are
    // formatted by DetailedSizesText.
    return QTest::toString(QStringLiteral("clock %1 pref %2 stereo %3 int %4 aspect %5 ")
                               .arg(t.pixelClock)
                               .arg(t.preferred)
                               .arg(t.stereo3dSupport)
                               .arg(t.interlaced)
                               .arg(double(t.aspectRatio)) +
                           DetailedSizesText(t) +
                           QStringLiteral(" extra %1 size %2 image %3 multiplier %4")
                               .arg(t.extraBytesPresent)
                               .arg(t.sizeMultiplier)
                               .arg(t.verticalImageBaseSize)
                               .arg(t.aspectMultiplier));
}

namespace
{
// 3840 x 2160 at 594 MHz, preferred, with the three extra bytes (aspect
// multiplier 148, image base size 400 mm, size multiplier 3).
const char* const UHD = "4F 10 C9 FF 8E 6F 88 2F AF 02 57 59 07 29 94 8F 21";
// 1920 x 1080 interlaced at 148.5 MHz, without extra bytes.
const char* const FHD = "13 44 02 7F 07 37 04 17 57 01 2B 2C 03 84";

QByteArray Block(Byte byte1, const QByteArray& payload)
{
    // Byte 1 is passed through as given, so RoundTrip can check that a non-zero value such as 0xA8
    // is rebuilt as read.
    return DataBlock(0x13, byte1, payload);
}

T_TIMING UhdTiming()
{
    // These eight sizes also feed PreferredFormat: 3840 + 88 + 176 + 296 = 4400 and 2160 + 10 + 8
    // + 72 = 2250 are the totals it expects.
    T_TIMING t;
    t.pixelClock = 594000000;
    t.preferred = true;
    t.stereo3dSupport = 1;
    t.aspectRatio = 1.734375f;
    SetDetailedSizes(t, 3840, 88, 176, 296, 2160, 10, 8, 72);
    t.vSyncPositive = true;
    t.hSyncPositive = true;
    t.sizeMultiplier = 3;
    t.verticalImageBaseSize = 400;
    t.aspectMultiplier = 148;
    t.extraBytesPresent = true;
    return t;
}

T_TIMING FhdTiming()
{
    // Without extra bytes the decoder reports -1 for the three extra-byte fields and for the
    // aspect ratio, and extraBytesPresent keeps its default.
    T_TIMING t;
    t.pixelClock = 148500000;
    t.interlaced = true;
    t.aspectRatio = -1.0f;
    SetDetailedSizes(t, 1920, 44, 88, 148, 1080, 5, 4, 36);
    t.sizeMultiplier = -1;
    t.verticalImageBaseSize = -1;
    t.aspectMultiplier = -1;
    return t;
}
} // namespace

class TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE6 : public QObject
{
    Q_OBJECT

private slots:
    void Decode_data();
    void Decode();
    void RoundTrip_data();
    void RoundTrip();
    void Encode_data();
    void Encode();
    void Validity_data();
    void Validity();
    void DefaultBlock();
    void PreferredFormat();
};

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE6::Decode_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<T_TIMING>>("timings");
    QTest::newRow("17-byte then 14-byte descriptor")
        << Block(0x00, Hex(UHD) + Hex(FHD)) << QList<T_TIMING>{UhdTiming(), FhdTiming()};

    T_TIMING big = FhdTiming();
    // The U suffix is needed because this value is above the signed 32-bit range.
    big.pixelClock = 4194304000U;
    big.vActive = 4320;
    QTest::newRow("largest clock, V active 4320")
        << Block(0x00, Hex("FF FF 3F 7F 07 DF 10 17 57 01 2B 2C 03 84")) << QList<T_TIMING>{big};

    // The length byte claims a second descriptor the data does not hold.
    QByteArray cut = Block(0x00, Hex(UHD) + Hex("13 44 02 7F 07"));
    // The payload holds 17 + 5 = 22 bytes, but byte 2 now claims 31, the length of UHD plus FHD;
    // only the complete UHD descriptor is expected back.
    cut[2] = char(31);
    QTest::newRow("length beyond the data") << cut << QList<T_TIMING>{UhdTiming()};

    // A descriptor that announces extra bytes the payload does not have.
    QTest::newRow("extra bytes cut short")
        << Block(0x00, Hex(FHD) + Hex("13 44 42 7F 07 37 04 17 57 01 2B 2C 03 84"))
        << QList<T_TIMING>{FhdTiming()};
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE6::Decode()
{
    QFETCH(QByteArray, data);
    QFETCH(QList<T_TIMING>, timings);
    CLASS_VIDEO_TIMING_BLOCK_TYPE6 block(data);
    // Every row is valid, including the two whose length or extra bytes run short; the incomplete
    // descriptor is simply not produced.
    QVERIFY(block.IsValid());
    QCOMPARE(block.GetTimings().size(), timings.size());
    for (int i = 0; i < timings.size(); ++i)
    {
        QCOMPARE(block.GetTimings().at(i), timings.at(i));
    }
    // GetDescriptors is expected to hold one entry per decoded timing.
    QCOMPARE(block.GetDescriptors().size(), timings.size());
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE6::RoundTrip_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("timings");
    QTest::addColumn<QByteArray>("expected");
    // UHD (17 bytes) plus FHD (14 bytes) makes the 31-byte payload, and header byte 1 is 0xA8 to
    // show that it survives the rebuild.
    const QByteArray both = Block(0xA8, Hex(UHD) + Hex(FHD));
    QTest::newRow("31-byte payload") << both << 2 << both;
    // Every field at its largest.
    const QByteArray big = Block(0x00, Hex("FF FF FF FF BF FF BF FF FF FF FF FF FF EF FF FF FF"));
    QTest::newRow("every bit set") << big << 1
                                   << Block(0x00, Hex("FF FF FF FF BF FF BF FF FF FF FF FF FF EF FF FF FF"));
    // Byte 4 and 6 bit 6 and byte 13 bit 4 are reserved and come back.
    QTest::newRow("reserved bits come back")
        << Block(0x00, Hex("13 44 02 7F 47 37 44 17 57 01 2B 2C 03 94")) << 1
        << Block(0x00, Hex("13 44 02 7F 47 37 44 17 57 01 2B 2C 03 94"));
    // The three bytes behind FHD are not rebuilt, so the expected output holds FHD alone.
    QTest::newRow("trailing bytes dropped")
        << Block(0x00, Hex(FHD) + Hex("01 02 03")) << 1 << Block(0x00, Hex(FHD));
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE6::RoundTrip()
{
    QFETCH(QByteArray, data);
    QFETCH(int, timings);
    QFETCH(QByteArray, expected);
    // The shared helper takes the input bytes, the number of timings they must decode to, and the
    // bytes the rebuild must produce.
    VerifyRebuild<CLASS_VIDEO_TIMING_BLOCK_TYPE6>(data, timings, expected);
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE6::Encode_data()
{
    QTest::addColumn<T_TIMING>("timing");
    QTest::addColumn<QByteArray>("payload");
    T_TIMING t = UhdTiming();
    // 594000499 Hz is 594000.499 kHz, which rounds to 594000 kHz, the value UHD holds, so the
    // bytes equal UHD unchanged.
    t.pixelClock = 594000499;
    QTest::newRow("clock rounded down to the kHz") << t << Hex(UHD);
    // 593999500 Hz is 593999.5 kHz, which rounds up to 594000.
    t.pixelClock = 593999500;
    QTest::newRow("clock rounded up to the kHz") << t << Hex(UHD);
    t = FhdTiming();
    // Without the flag the extra values are not written.
    t.aspectMultiplier = 99;
    t.sizeMultiplier = 4;
    t.verticalImageBaseSize = 9;
    QTest::newRow("extra values ignored without the flag") << t << Hex(FHD);
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE6::Encode()
{
    QFETCH(T_TIMING, timing);
    QFETCH(QByteArray, payload);
    CLASS_VIDEO_TIMING_BLOCK_TYPE6 block;
    // A default-constructed block has header byte 1 at 0, which is why the expected bytes use
    // Block(0x00, ...).
    block.SetTimings({timing});
    QCOMPARE(block.EncodeTimings().size(), 1);
    // GetRawData is compared only after UpdateRawData has written the timings set above into the
    // block.
    block.UpdateRawData();
    QCOMPARE(ToHex(block.GetRawData()), ToHex(Block(0x00, payload)));
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE6::Validity_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("timings");
    // 3 header bytes + 13 payload bytes = 16, one short of the 17 that the next row accepts.
    QTest::newRow("16 bytes") << Block(0x00, Hex(FHD).left(13)) << false << 0;
    QTest::newRow("17 bytes") << Block(0x00, Hex(FHD)) << true << 1;
    QByteArray wrongTag = Block(0x00, Hex(FHD));
    wrongTag[0] = char(0x03);
    QTest::newRow("wrong tag") << wrongTag << false << 0;
    // Enough bytes, but a length byte of 0: nothing to decode.
    QByteArray noLength = Block(0x00, Hex(FHD));
    noLength[2] = char(0);
    QTest::newRow("length byte 0") << noLength << true << 0;
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE6::Validity()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, valid);
    QFETCH(int, timings);
    CLASS_VIDEO_TIMING_BLOCK_TYPE6 block(data);
    QCOMPARE(block.IsValid(), valid);
    QCOMPARE(block.GetTimings().size(), timings);
    // The raw data stays equal to the input bytes whether or not the block is valid.
    QCOMPARE(block.GetRawData(), data);
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE6::DefaultBlock()
{
    // A default block is expected to be the bare header: tag 0x13 with byte 1 and the length both
    // 0.
    VerifyEmptyDefaultBlock<CLASS_VIDEO_TIMING_BLOCK_TYPE6>(0x13, 0, Hex("13 00 00"));
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE6::PreferredFormat()
{
    // FHD comes first, but only the UHD timing is flagged preferred, so the format is taken from
    // it.
    CLASS_VIDEO_TIMING_BLOCK_TYPE6 block(Block(0x00, Hex(FHD) + Hex(UHD)));
    T_FORMAT_PARAMETERS format;
    block.GetPreferredFormat(format);
    QCOMPARE(format.pixelClock, quint64(594000000));
    QCOMPARE(format.hTotal, Word(4400));
    QCOMPARE(format.vTotal, Word(2250));
    // 594 MHz / (4400 × 2250) = 60 Hz, held as 60000; the line rate below is 594 MHz / 4400 =
    // 135000.
    QCOMPARE(format.refreshRate, DWord(60000));
    QCOMPARE(format.lineRate, DWord(135000));
    QCOMPARE(format.aspectRatio, ASPECT_16_9);
    QCOMPARE(format.scanType, SCAN_TYPE_PROGRESSIVE);
    QCOMPARE(format.source, FORMAT_SOURCE_DISPLAYID);

    // No preferred timing: the record is left as it was.
    CLASS_VIDEO_TIMING_BLOCK_TYPE6 plain(Block(0x00, Hex(FHD)));
    T_FORMAT_PARAMETERS untouched;
    untouched.hActive = 77;
    plain.GetPreferredFormat(untouched);
    QCOMPARE(untouched.hActive, Word(77));
    // The default pixelClock of 0 also stays, so nothing at all was written into the record.
    QCOMPARE(untouched.pixelClock, quint64(0));
}

QTEST_GUILESS_MAIN(TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE6)
#include "tst_EDID_ClassVideoTimingBlockType6.moc"
