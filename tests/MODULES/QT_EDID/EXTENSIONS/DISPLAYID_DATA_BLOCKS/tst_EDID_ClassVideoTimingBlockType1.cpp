#include <QtTest>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType1.h"
#include "DisplayIdTimingTestSupport.h"
#include "TestData.h"

typedef CLASS_VIDEO_TIMING_BLOCK_TYPE1::T_TIMING T_TIMING;
Q_DECLARE_METATYPE(T_TIMING)

char* toString(const T_TIMING& t)
{
    return QTest::toString(QStringLiteral("clock %1 pref %2 stereo %3 int %4 aspect %5 ")
                               .arg(t.pixelClock)
                               .arg(t.preferred)
                               .arg(t.stereo3dSupport)
                               .arg(t.interlaced)
                               .arg(int(t.aspectRatio)) +
                           DetailedSizesText(t));
}

namespace
{
// 1920 x 1080 at 148.5 MHz, preferred, 16:9, both polarities positive.
const char* const FHD = "01 3A 00 84 7F 07 17 01 57 80 2B 00 37 04 2C 00 03 80 04 00";

T_TIMING FhdTiming()
{
    T_TIMING t;
    t.pixelClock = 148500000;
    t.preferred = true;
    t.aspectRatio = ASPECT_16_9;
    SetDetailedSizes(t, 1920, 44, 88, 148, 1080, 5, 4, 36);
    t.vSyncPositive = true;
    t.hSyncPositive = true;
    return t;
}
} // namespace

class TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE1 : public QObject
{
    Q_OBJECT

private slots:
    void Decode_data();
    void Decode();
    void RoundTrip_data();
    void RoundTrip();
    void EncodeClockToNearestStep_data();
    void EncodeClockToNearestStep();
    void EncodeAspectWithoutCode();
    void DescriptorCount_data();
    void DescriptorCount();
    void WrongTagIsInvalid();
    void DefaultBlock();
    void ThirteenTimingsWrapLengthByte();
    void PreferredFormat();
    void PreferredFormatWithoutPreferredTiming();
    void PreferredFormatOfEmptyTiming();
    void RealBlocksRoundTrip();
};

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE1::Decode_data()
{
    QTest::addColumn<QByteArray>("descriptor");
    QTest::addColumn<T_TIMING>("timing");

    QTest::newRow("1920x1080") << Hex(FHD) << FhdTiming();

    T_TIMING t = FhdTiming();
    t.preferred = false;
    t.stereo3dSupport = 3;
    t.interlaced = true;
    t.aspectRatio = ASPECT_UNDEFINED;
    t.vSyncPositive = false;
    t.hSyncPositive = false;
    // Byte 3 0x79: stereo 3, interlaced, aspect code 9 (not defined).
    QTest::newRow("flags, aspect code 9, negative polarities")
        << Hex("01 3A 00 79 7F 07 17 01 57 00 2B 00 37 04 2C 00 03 00 04 00") << t;

    t = FhdTiming();
    t.pixelClock = 167772160000ULL;
    t.aspectRatio = ASPECT_1_1;
    QTest::newRow("largest clock, above 2^32 Hz")
        << Hex("FF FF FF 80 7F 07 17 01 57 80 2B 00 37 04 2C 00 03 80 04 00") << t;

    T_TIMING big;
    big.pixelClock = 10000;
    big.aspectRatio = ASPECT_5_4;
    SetDetailedSizes(big, 65536, 65536, 32768, 65536 - 32768 - 65536, 65536, 65536, 32768,
                     65536 - 32768 - 65536);
    big.hSyncPositive = true;
    big.vSyncPositive = true;
    QTest::newRow("largest sizes, negative back porch")
        << Hex("00 00 00 01 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF") << big;
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE1::Decode()
{
    QFETCH(QByteArray, descriptor);
    QFETCH(T_TIMING, timing);
    CLASS_VIDEO_TIMING_BLOCK_TYPE1 block(DataBlock(0x03, 0x01, descriptor));
    QVERIFY(block.IsValid());
    const QList<T_TIMING> timings = block.GetTimings();
    QCOMPARE(timings.size(), 1);
    QCOMPARE(timings.first(), timing);
    QCOMPARE(block.GetDescriptors().size(), 1);
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE1::RoundTrip_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("1920x1080") << DataBlock(0x03, 0x01, Hex(FHD));
    // The revision and the flags stay as they were read.
    QTest::newRow("two descriptors, header byte 0xA9") << DataBlock(
        0x03, 0xA9, Hex(FHD) + Hex("FF FF FF 78 7F 07 17 01 57 00 2B 00 37 04 2C 00 03 00 04 00"));
    QTest::newRow("largest values") << DataBlock(
        0x03, 0x00, Hex("FF FF FF 87 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF"));
    QTest::newRow("no descriptor") << DataBlock(0x03, 0x02, QByteArray());
    // Reserved aspect codes read as not defined and come back as stored.
    QTest::newRow("aspect code 9") << DataBlock(
        0x03, 0x01, Hex("01 3A 00 79 7F 07 17 01 57 00 2B 00 37 04 2C 00 03 00 04 00"));
    QTest::newRow("aspect code 15") << DataBlock(
        0x03, 0x01, Hex("01 3A 00 8F 7F 07 17 01 57 00 2B 00 37 04 2C 00 03 00 04 00"));
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE1::RoundTrip()
{
    QFETCH(QByteArray, data);
    CLASS_VIDEO_TIMING_BLOCK_TYPE1 block(data);
    block.UpdateRawData();
    QCOMPARE(ToHex(block.GetRawData()), ToHex(data));
    QCOMPARE(block.GetDescriptors().size(), block.GetTimings().size());
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE1::EncodeClockToNearestStep_data()
{
    QTest::addColumn<quint64>("clock");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("exact") << quint64(148500000) << Hex("01 3A 00");
    // An editor value a hair below the step keeps the step.
    QTest::newRow("one hertz below") << quint64(148499999) << Hex("01 3A 00");
    QTest::newRow("half a step below rounds up") << quint64(148495000) << Hex("01 3A 00");
    QTest::newRow("just under half a step") << quint64(148494999) << Hex("00 3A 00");
    QTest::newRow("largest") << quint64(167772160000ULL) << Hex("FF FF FF");
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE1::EncodeClockToNearestStep()
{
    QFETCH(quint64, clock);
    QFETCH(QByteArray, bytes);
    CLASS_VIDEO_TIMING_BLOCK_TYPE1 block;
    T_TIMING t = FhdTiming();
    t.pixelClock = clock;
    const CLASS_VIDEO_TIMING_BLOCK_TYPE1::T_DESCRIPTOR d = block.EncodeTimingDescriptor(t);
    QCOMPARE(ToHex(DescriptorBytes(d).left(3)), ToHex(bytes));
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE1::EncodeAspectWithoutCode()
{
    CLASS_VIDEO_TIMING_BLOCK_TYPE1 block;
    T_TIMING t = FhdTiming();
    t.aspectRatio = ASPECT_21_9;
    QCOMPARE(block.EncodeTimingDescriptor(t).bytes[3], Byte(0x88));
    QCOMPARE(CLASS_VIDEO_TIMING_BLOCK_TYPE1::AspectRatioOfCode(15), ASPECT_UNDEFINED);
    QCOMPARE(CLASS_VIDEO_TIMING_BLOCK_TYPE1::CodeOfAspectRatio(ASPECT_16_10), Byte(5));
    QCOMPARE(CLASS_VIDEO_TIMING_BLOCK_TYPE1::AspectRatioOfCode(6), ASPECT_64_27);
    // A reserved code read (9) gives way to the code of a ratio set since.
    CLASS_VIDEO_TIMING_BLOCK_TYPE1 loaded(
        DataBlock(0x03, 0x01, Hex("01 3A 00 79 7F 07 17 01 57 00 2B 00 37 04 2C 00 03 00 04 00")));
    T_TIMING changed = loaded.GetTimings().at(0);
    QCOMPARE(changed.aspectRatio, ASPECT_UNDEFINED);
    changed.aspectRatio = ASPECT_16_9;
    QCOMPARE(block.EncodeTimingDescriptor(changed).bytes[3], Byte(0x74));
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE1::DescriptorCount_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("timings");
    QTest::addColumn<int>("lengthAfterUpdate");
    QByteArray two = Hex(FHD) + Hex(FHD);
    QTest::newRow("45-byte payload: trailing bytes dropped")
        << DataBlock(0x03, 0x01, two + Hex("01 02 03 04 05")) << 2 << 40;
    // The length byte claims two descriptors, the data holds one: only what
    // the block holds is decoded.
    QByteArray cut = DataBlock(0x03, 0x01, Hex(FHD));
    cut[2] = char(40);
    QTest::newRow("length beyond the data") << cut << 1 << 20;
    QByteArray partial = DataBlock(0x03, 0x01, two.left(30));
    partial[2] = char(40);
    QTest::newRow("second descriptor cut short") << partial << 1 << 20;
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE1::DescriptorCount()
{
    QFETCH(QByteArray, data);
    QFETCH(int, timings);
    QFETCH(int, lengthAfterUpdate);
    CLASS_VIDEO_TIMING_BLOCK_TYPE1 block(data);
    QCOMPARE(block.GetTimings().size(), timings);
    QCOMPARE(block.GetTimings().first(), FhdTiming());
    block.UpdateRawData();
    QCOMPARE(int(block.GetPayloadLength()), lengthAfterUpdate);
    QCOMPARE(block.GetRawData().size(), 3 + lengthAfterUpdate);
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE1::WrongTagIsInvalid()
{
    const QByteArray data = DataBlock(0x04, 0x01, Hex(FHD));
    QCOMPARE(CLASS_VIDEO_TIMING_BLOCK_TYPE1(data).GetTag(), Byte(0x04));
    VerifyWrongTag<CLASS_VIDEO_TIMING_BLOCK_TYPE1>(data);
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE1::DefaultBlock()
{
    CLASS_VIDEO_TIMING_BLOCK_TYPE1 block;
    QVERIFY(block.IsValid());
    QVERIFY(block.GetRawData().isEmpty());
    QCOMPARE(block.GetTag(), Byte(0x03));
    QCOMPARE(block.GetRevision(), Byte(1));

    // As the wizard builds it: one preferred 16:9 timing.
    block.SetTimings({FhdTiming()});
    QVERIFY(block.GetRawData().isEmpty());
    block.UpdateRawData();
    QCOMPARE(ToHex(block.GetRawData()), ToHex(DataBlock(0x03, 0x01, Hex(FHD))));
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE1::ThirteenTimingsWrapLengthByte()
{
    CLASS_VIDEO_TIMING_BLOCK_TYPE1 block;
    block.SetTimings(QList<T_TIMING>(13, FhdTiming()));
    block.UpdateRawData();
    QCOMPARE(block.GetRawData().size(), 263);
    QCOMPARE(block.GetPayloadLength(), Byte(4));
    QCOMPARE(static_cast<Byte>(block.GetRawData().at(2)), Byte(4));
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE1::PreferredFormat()
{
    // The second timing is the first preferred one.
    T_TIMING other = FhdTiming();
    other.preferred = false;
    other.hActive = 1280;
    CLASS_VIDEO_TIMING_BLOCK_TYPE1 block;
    T_TIMING interlaced = FhdTiming();
    interlaced.interlaced = true;
    T_TIMING later = FhdTiming();
    later.hActive = 640;
    block.SetTimings({other, interlaced, later});

    T_FORMAT_PARAMETERS format;
    format.name = QStringLiteral("kept");
    format.tableRow = 7;
    format.vic = 16;
    format.interlaced = 1;
    block.GetPreferredFormat(format);
    QCOMPARE(format.pixelClock, quint64(148500000));
    QCOMPARE(format.hTotal, Word(2200));
    QCOMPARE(format.vTotal, Word(1125));
    QCOMPARE(format.refreshRate, DWord(60000));
    QCOMPARE(format.lineRate, DWord(67500));
    QCOMPARE(format.hActive, Word(1920));
    QCOMPARE(format.hSync, Word(44));
    QCOMPARE(format.hFrontPorch, Word(88));
    QCOMPARE(format.hBackPorch, Word(148));
    QCOMPARE(format.vActive, Word(1080));
    QCOMPARE(format.vSync, Byte(5));
    QCOMPARE(format.vFrontPorch, Word(4));
    QCOMPARE(format.vBackPorch, Word(36));
    QCOMPARE(format.aspectRatio, ASPECT_16_9);
    QCOMPARE(format.scanType, SCAN_TYPE_INTERLACED_1);
    QCOMPARE(format.interlaced, Word(0));
    QCOMPARE(format.source, FORMAT_SOURCE_DISPLAYID);
    QCOMPARE(format.family, FORMAT_FAMILY_COMPUTER);
    QCOMPARE(format.vSyncPositive, Byte(1));
    QCOMPARE(format.hSyncPositive, Byte(1));
    QCOMPARE(format.pixelRepetition, Byte(1));
    QCOMPARE(format.name, QStringLiteral("kept"));
    QCOMPARE(format.tableRow, Byte(7));
    QCOMPARE(format.vic, Word(16));
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE1::PreferredFormatWithoutPreferredTiming()
{
    T_TIMING t = FhdTiming();
    t.preferred = false;
    CLASS_VIDEO_TIMING_BLOCK_TYPE1 block;
    block.SetTimings({t});
    T_FORMAT_PARAMETERS format;
    format.hActive = 123;
    format.pixelClock = 5;
    block.GetPreferredFormat(format);
    QCOMPARE(format.hActive, Word(123));
    QCOMPARE(format.pixelClock, quint64(5));
    QCOMPARE(format.source, FORMAT_SOURCE_BROADCAST);
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE1::PreferredFormatOfEmptyTiming()
{
    // A preferred timing with zero totals: no division by zero.
    T_TIMING t;
    t.preferred = true;
    t.pixelClock = 1000000;
    CLASS_VIDEO_TIMING_BLOCK_TYPE1 block;
    block.SetTimings({t});
    T_FORMAT_PARAMETERS format;
    block.GetPreferredFormat(format);
    QCOMPARE(format.refreshRate, DWord(0));
    QCOMPARE(format.lineRate, DWord(0));
    QCOMPARE(format.pixelClock, quint64(1000000));
}

void TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE1::RealBlocksRoundTrip()
{
    // Every Type I block of the DisplayID extensions of real EDIDs is written
    // back byte for byte.
    int tested = 0;
    for (const QString& path : CorpusFiles())
    {
        const QByteArray edid = ReadFileBytes(path);
        for (int start = 128; start + 128 <= edid.size(); start += 128)
        {
            const QByteArray extension = edid.mid(start, 128);
            if (static_cast<Byte>(extension.at(0)) != 0x70)
            {
                continue;
            }
            const int sectionEnd = 5 + static_cast<Byte>(extension.at(2));
            int p = 5;
            while (p + 3 <= 126 && p < sectionEnd)
            {
                const Byte tag = static_cast<Byte>(extension.at(p));
                const int length = static_cast<Byte>(extension.at(p + 2));
                if ((tag == 0 && length == 0) || p + 3 + length > 126)
                {
                    break;
                }
                if (tag == 0x03)
                {
                    const QByteArray data = extension.mid(p, 3 + length);
                    // Every whole descriptor comes back unchanged, reserved
                    // aspect codes (9-15) included.
                    const QByteArray expected = data.left(3 + (length / 20) * 20);
                    CLASS_VIDEO_TIMING_BLOCK_TYPE1 block(data);
                    block.UpdateRawData();
                    QCOMPARE(ToHex(block.GetRawData().mid(3)), ToHex(expected.mid(3)));
                    QCOMPARE(block.GetRawData().left(2), data.left(2));
                    ++tested;
                }
                p += 3 + length;
            }
        }
    }
    QVERIFY(tested > 0);
}

QTEST_GUILESS_MAIN(TST_EDID_CLASS_VIDEO_TIMING_BLOCK_TYPE1)
#include "tst_EDID_ClassVideoTimingBlockType1.moc"
