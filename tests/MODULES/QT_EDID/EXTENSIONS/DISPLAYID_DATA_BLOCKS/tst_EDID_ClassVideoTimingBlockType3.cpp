/*
 * Checks the type 3 class video timing data block (tag 0x05), whose 3-byte descriptors hold flags,
 * an aspect ratio, a width in steps of 8 and a refresh rate, but no height. Decode and Encode
 * compare single descriptors with T_TIMING records, and PayloadBounds rebuilds whole blocks.
 * CvtRequest checks how BuildCvtRequest derives a height from width and aspect. PreferredFormat
 * ties these together: the preferred descriptor becomes a CVT request whose result fills the
 * format record.
 */
#include <QtTest>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType3.h"
#include "DisplayIdTimingTestSupport.h"
#include "TestData.h"

typedef CLASS_VIDEO_TIMING_BLOCK_TYPE3::T_TIMING T_TIMING;
Q_DECLARE_METATYPE(T_TIMING)

char* toString(const T_TIMING& t)
{
    // Prints every field the Timing helper sets, so a failed QCOMPARE shows which one differs.
    return QTest::toString(QStringLiteral("pref %1 rb %2 aspect %3 H %4 int %5 rate %6")
                               .arg(t.preferred)
                               .arg(t.reducedBlanking)
                               .arg(int(t.aspectRatio))
                               .arg(t.hActive)
                               .arg(t.interlaced)
                               .arg(t.refreshRate));
}

namespace
{
// Wraps a payload in a tag 0x05 block; byte1 is the header byte after the tag.
QByteArray Block(Byte byte1, const QByteArray& payload)
{
    return DataBlock(0x05, byte1, payload);
}

// Fields not passed keep the defaults of T_TIMING.
T_TIMING Timing(Bool preferred, Bool reducedBlanking, T_ASPECT_RATIO aspect, SDWord hActive, Bool interlaced,
                SDWord rate)
{
    T_TIMING t;
    t.preferred = preferred;
    t.reducedBlanking = reducedBlanking;
    t.aspectRatio = aspect;
    t.hActive = hActive;
    t.interlaced = interlaced;
    t.refreshRate = rate;
    return t;
}
} // namespace

class TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE3 : public QObject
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
    void CvtRequest_data();
    void CvtRequest();
    void PreferredFormat();
};

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE3::Decode_data()
{
    QTest::addColumn<QByteArray>("descriptor");
    QTest::addColumn<T_TIMING>("timing");
    // The first Encode row uses the same three bytes, so the pair forms a round trip.
    QTest::newRow("84 EF 3B") << Hex("84 EF 3B") << Timing(true, false, ASPECT_16_9, 1920, false, 60);
    QTest::newRow("formula 010 reads as reduced blanking")
        << Hex("A4 EF 3B") << Timing(true, true, ASPECT_16_9, 1920, false, 60);
    // Width spans 8 to 2048 in steps of 8 and the rate 1 to 128 Hz, as these two rows show at each
    // end.
    QTest::newRow("smallest width, interlaced, 128 Hz")
        << Hex("00 00 FF") << Timing(false, false, ASPECT_1_1, 8, true, 128);
    QTest::newRow("largest width, aspect code 15")
        << Hex("1F FF 00") << Timing(false, true, ASPECT_UNDEFINED, 2048, false, 1);
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE3::Decode()
{
    QFETCH(QByteArray, descriptor);
    QFETCH(T_TIMING, timing);
    // Header byte 0x01 is the revision the default block also reports.
    VerifySingleTiming<CLASS_VIDEO_TIMING_BLOCK_TYPE3>(Block(0x01, descriptor), timing);
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE3::Encode_data()
{
    QTest::addColumn<T_TIMING>("timing");
    QTest::addColumn<QByteArray>("descriptor");
    QTest::newRow("84 EF 3B") << Timing(true, false, ASPECT_16_9, 1920, false, 60) << Hex("84 EF 3B");
    // Decoding reads both 001 and 010 as reduced blanking, but encoding writes 001, so A4 EF 3B
    // does not survive a round trip.
    QTest::newRow("reduced blanking written as 001")
        << Timing(true, true, ASPECT_16_9, 1920, false, 60) << Hex("94 EF 3B");
    QTest::newRow("H active 8") << Timing(false, false, ASPECT_4_3, 8, true, 128) << Hex("02 00 FF");
    QTest::newRow("H active 2048") << Timing(false, false, ASPECT_4_3, 2048, false, 1) << Hex("02 FF 00");
    // 1924 / 8 = 240.5 rounds up to 241 eights; 1923 / 8 = 240.375 rounds down to 240, the value
    // for 1920.
    QTest::newRow("H active to the nearest 8: up")
        << Timing(false, false, ASPECT_4_3, 1924, false, 60) << Hex("02 F0 3B");
    QTest::newRow("H active to the nearest 8: down")
        << Timing(false, false, ASPECT_4_3, 1923, false, 60) << Hex("02 EF 3B");
    // 21:9 has no code of its own and is written like an undefined ratio (compare 88 EF 3B in
    // PreferredFormat).
    QTest::newRow("21:9 has no code")
        << Timing(false, false, ASPECT_21_9, 1920, false, 60) << Hex("08 EF 3B");
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE3::Encode()
{
    QFETCH(T_TIMING, timing);
    QFETCH(QByteArray, descriptor);
    VerifyEncoding<CLASS_VIDEO_TIMING_BLOCK_TYPE3>(timing, descriptor);
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE3::PayloadBounds_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("afterUpdate");
    QTest::newRow("two descriptors, header kept")
        << Block(0x29, Hex("84 EF 3B 02 00 FF")) << Block(0x29, Hex("84 EF 3B 02 00 FF"));
    QTest::newRow("trailing byte dropped") << Block(0x01, Hex("84 EF 3B 02")) << Block(0x01, Hex("84 EF 3B"));
    QByteArray cut = Block(0x01, Hex("84 EF 3B 02"));
    // Length 6 claims two descriptors, but only 4 payload bytes follow, so only the first is kept.
    cut[2] = char(6);
    QTest::newRow("length beyond the data") << cut << Block(0x01, Hex("84 EF 3B"));
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE3::PayloadBounds()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, afterUpdate);
    // The timing count is the number of descriptors left after the rebuild, (size - 3 header
    // bytes) / 3; for the first row (9 - 3) / 3 = 2.
    VerifyRebuild<CLASS_VIDEO_TIMING_BLOCK_TYPE3>(data, (afterUpdate.size() - 3) / 3, afterUpdate);
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE3::WrongTagIsInvalid()
{
    // Tag 0x11 with a well-formed descriptor must be rejected.
    VerifyWrongTag<CLASS_VIDEO_TIMING_BLOCK_TYPE3>(DataBlock(0x11, 0x01, Hex("84 EF 3B")));
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE3::DefaultBlock()
{
    CLASS_VIDEO_TIMING_BLOCK_TYPE3 block;
    QCOMPARE(block.GetTag(), Byte(0x05));
    QCOMPARE(block.GetRevision(), Byte(1));
    // The raw bytes stay empty until UpdateRawData rebuilds them from the timings.
    QVERIFY(block.GetRawData().isEmpty());
    block.SetTimings({Timing(true, false, ASPECT_16_9, 1920, false, 60)});
    block.UpdateRawData();
    // Header: tag 0x05, revision 1, payload length 3.
    QCOMPARE(block.GetRawData(), Hex("05 01 03 84 EF 3B"));
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE3::CvtRequest_data()
{
    QTest::addColumn<T_TIMING>("timing");
    QTest::addColumn<int>("vActive");
    QTest::addColumn<int>("blankingType");
    // vActive is hActive scaled by the ratio: 1920 × 9 / 16 = 1080, 1920 × 10 / 16 = 1200, 1280 ×
    // 4 / 5 = 1024; undefined and 1:1 give 0.
    QTest::newRow("16:9") << Timing(true, false, ASPECT_16_9, 1920, false, 60) << 1080 << 0;
    // Scaled by 3/4, not by a ratio in thousandths (which gives 1439).
    QTest::newRow("4:3") << Timing(true, false, ASPECT_4_3, 1920, false, 60) << 1440 << 0;
    // blankingType is 1 when reducedBlanking is set and 0 otherwise.
    QTest::newRow("16:10 reduced blanking") << Timing(true, true, ASPECT_16_10, 1920, false, 60) << 1200 << 1;
    QTest::newRow("5:4") << Timing(true, false, ASPECT_5_4, 1280, false, 60) << 1024 << 0;
    QTest::newRow("not defined") << Timing(true, false, ASPECT_UNDEFINED, 1920, false, 60) << 0 << 0;
    QTest::newRow("1:1") << Timing(true, false, ASPECT_1_1, 1920, false, 60) << 0 << 0;
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE3::CvtRequest()
{
    QFETCH(T_TIMING, timing);
    QFETCH(int, vActive);
    QFETCH(int, blankingType);
    const T_CVT_PARAMETERS request = CLASS_VIDEO_TIMING_BLOCK_TYPE3::BuildCvtRequest(timing);
    QCOMPARE(int(request.hActive), timing.hActive);
    QCOMPARE(int(request.vActive), vActive);
    // 60 Hz is asked for in millihertz; every row uses 60 Hz.
    QCOMPARE(request.refreshRate, DWord(60000));
    QCOMPARE(int(request.blankingType), blankingType);
    QCOMPARE(request.margin, Word(0));
    QCOMPARE(request.interlaced, timing.interlaced);
    QVERIFY(request.exactClock);
    // A margin of 0, exactClock and hBlankV3 80 are the same in every request checked here.
    QCOMPARE(request.hBlankV3, Word(80));
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE3::PreferredFormat()
{
    // Only the second descriptor is preferred; its width 1920 at 16:9 gives 1080 lines through
    // CVT.
    CLASS_VIDEO_TIMING_BLOCK_TYPE3 block(Block(0x01, Hex("02 00 FF 84 EF 3B")));
    T_FORMAT_PARAMETERS format;
    block.GetPreferredFormat(format);
    QCOMPARE(format.hActive, Word(1920));
    QCOMPARE(format.vActive, Word(1080));
    QCOMPARE(format.source, FORMAT_SOURCE_CVT);

    // An undefined ratio asks for no height: the record stays as it was.
    CLASS_VIDEO_TIMING_BLOCK_TYPE3 undefined(Block(0x01, Hex("88 EF 3B")));
    T_FORMAT_PARAMETERS untouched;
    untouched.hActive = 5;
    undefined.GetPreferredFormat(untouched);
    QCOMPARE(untouched.hActive, Word(5));
    QCOMPARE(untouched.pixelClock, quint64(0));

    // No preferred timing.
    CLASS_VIDEO_TIMING_BLOCK_TYPE3 plain(Block(0x01, Hex("04 EF 3B")));
    // The record from the undefined case is reused, so hActive still at 5 shows nothing was
    // written.
    plain.GetPreferredFormat(untouched);
    QCOMPARE(untouched.hActive, Word(5));
}

QTEST_GUILESS_MAIN(TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE3)
#include "tst_EDID_ClassVideoTimingBlockType3.moc"
