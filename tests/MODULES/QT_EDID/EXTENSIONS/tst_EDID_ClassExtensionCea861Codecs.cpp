/*
 * Checks how the CTA-861 extension class reads and writes its data blocks: video, YCbCr 4:2:0
 * video, 4:2:0 capability map, video format preference, audio, speaker allocation and the three
 * vendor-specific kinds. Each case builds an extension from a hand-written collection of data
 * blocks with CeaBlock, or starts from the empty Template and calls an Add method. It then
 * compares the collection bytes (Collection) or the decoded records (Describe, Bits) as text.
 * TraceCapture objects are created after loading, so only the traces of the call under test are
 * counted. The corpus test puts every compared block of real EDIDs through its getter and adder
 * and demands the same bytes back.
 */
#include <QtTest>

#include <limits>

#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "TestData.h"
#include "TraceCapture.h"

typedef CLASS_EXTENSION_CEA_861 CEA;

namespace
{
// The only detailed timing descriptor in the preferred-format cases; the tests expect it to be
// named "1920x1080 60Hz".
const char* DTD_1080P = "02 3A 80 18 71 38 2D 40 58 2C 45 00 50 D0 21 00 00 1E";

// A CTA-861 block whose collection is the given bytes (byte 2 at its end),
// followed by the given descriptors.
QByteArray CeaBlock(const QByteArray& collection, const QByteArray& dtds = QByteArray())
{
    // Extension tag 02 and revision 03; byte 2 is overwritten below, and byte 3 is kept as
    // written.
    QByteArray bytes = Hex("02 03 00 70");
    // Byte 2 is the offset of the first DTD, so it points just past the collection; a 5-byte
    // collection gives 9, an empty one gives 4.
    bytes[2] = static_cast<char>(4 + collection.size());
    bytes += collection + dtds;
    return WithChecksum(bytes);
}

QByteArray Template()
{
    // An extension with no data blocks (byte 2 is 4); every writing test adds its block to this.
    return CeaBlock(QByteArray());
}

// The collection bytes (4 to d-1) of an extension.
QByteArray Collection(const CEA& cea)
{
    QByteArray raw;
    cea.GetRawData(raw);
    // Byte 2 is read unsigned so offsets above 127 stay positive; an offset of 4 gives an empty
    // collection.
    return raw.mid(4, static_cast<unsigned char>(raw.at(2)) - 4);
}

bool SumsToZero(const CEA& cea)
{
    QByteArray raw;
    cea.GetRawData(raw);
    // The bytes are summed as unsigned so negative chars do not skew the total; a valid block sums
    // to a multiple of 256.
    unsigned sum = 0;
    for (char c : raw)
        sum += static_cast<unsigned char>(c);
    return sum % 256 == 0;
}

QString Bits(const QBitArray& bits)
{
    QString text;
    // Bit i becomes character i, so bit 0 is leftmost: "1000000001" means bits 0 and 9.
    for (int i = 0; i < bits.size(); ++i)
        text += bits.testBit(i) ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

QBitArray BitsFrom(const QString& text)
{
    // Inverse of Bits; any character other than '1' gives a clear bit.
    QBitArray bits(text.size());
    for (int i = 0; i < text.size(); ++i)
        bits.setBit(i, text.at(i) == QLatin1Char('1'));
    return bits;
}

// Every field of a short audio descriptor, for readable comparisons.
QString Describe(const CEA::T_AUDIO_DESCRIPTOR& sad)
{
    // The two-argument arg call fills %3 and %4 at once; every field appears, so a change in any
    // one fails the comparison.
    return QStringLiteral("f=%1 ch=%2 sr=%3 bd=%4 br=%5 v=%6 p=%7 aac=%8 ms=%9")
        .arg(sad.format)
        .arg(sad.maxChannels)
        .arg(Bits(sad.sampleRates), Bits(sad.bitDepths))
        .arg(sad.maxBitRate)
        .arg(sad.formatDependentValue)
        .arg(sad.profile)
        .arg(Bits(sad.aacFrameLengths))
        .arg(sad.mpegSurround ? 1 : 0);
}

QStringList Describe(const QList<CEA::T_AUDIO_DESCRIPTOR>& sads)
{
    QStringList texts;
    for (const CEA::T_AUDIO_DESCRIPTOR& sad : sads)
        texts.append(Describe(sad));
    return texts;
}

// "native:vic:hActive:refresh" of each descriptor.
QStringList Describe(const QList<CEA::T_VIDEO_DESCRIPTOR>& svds)
{
    QStringList texts;
    for (const CEA::T_VIDEO_DESCRIPTOR& svd : svds)
        texts.append(QStringLiteral("%1:%2:%3:%4")
                         .arg(svd.isNative ? 1 : 0)
                         .arg(svd.vic)
                         .arg(svd.format.hActive)
                         .arg(svd.format.refreshRate));
    return texts;
}

CEA::T_VIDEO_DESCRIPTOR Svd(bool native, DWord vic)
{
    // Only the native flag and the VIC are set; the format fields keep their default values.
    CEA::T_VIDEO_DESCRIPTOR svd;
    svd.isNative = native;
    svd.vic = vic;
    return svd;
}
} // namespace

class TST_EDID_CLASS_EXTENSION_CEA_861_CODECS : public QObject
{
    Q_OBJECT

private slots:
    void VideoDescriptorsRead_data();
    void VideoDescriptorsRead();
    void VideoBlocksWritten_data();
    void VideoBlocksWritten();
    void CapabilityMap_data();
    void CapabilityMap();
    void FormatPreferenceRead();
    void FormatPreferenceWritten();
    void FormatPreferenceShortLists();
    void FormatPreferenceRoundTrip_data();
    void FormatPreferenceRoundTrip();
    void PreferredFormatName_data();
    void PreferredFormatName();
    void AudioRead_data();
    void AudioRead();
    void AudioWritten_data();
    void AudioWritten();
    void SpeakerAllocation();
    void VendorSpecificWritten_data();
    void VendorSpecificWritten();
    void VendorSpecificRead();
    void AbsentBlocksLeaveOutputs();
    void CorpusBlocksRoundTrip();
};

// ----- Video ------------------------------------------------------------------------------

void TST_EDID_CLASS_EXTENSION_CEA_861_CODECS::VideoDescriptorsRead_data()
{
    QTest::addColumn<QByteArray>("collection");
    QTest::addColumn<bool>("ycc420");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("traces");
    // The reserved bytes 0 and 128 give records without a format, not traced.
    QTest::newRow("native, plain, reserved 0, high VIC")
        << Hex("44 90 04 00 DB") << false
        << QStringList{"1:16:1920:60000", "0:4:1280:60000", "0:0:0:0", "0:219:4096:120000"} << QStringList();
    // 0xC0 is native VIC 64 (192 - 128), but 0xC1 reads as plain VIC 193, so bit 7 is a native
    // flag only up to code 192.
    QTest::newRow("native range ends at 192")
        << Hex("43 81 C0 C1") << false
        << QStringList{"1:1:640:60000", "1:64:1920:100000", "0:193:5120:120000"} << QStringList();
    // 0xFE gives VIC 254, which has no table row: it is traced and still listed with a zeroed
    // format.
    QTest::newRow("unknown VIC traced, still listed; reserved 128 listed")
        << Hex("42 FE 80") << false << QStringList{"0:254:0:0", "0:128:0:0"}
        << QStringList{"Unknown VIC 254"};
    // 0xE3 is an extended-tag header of length 3 and 0x0E selects the 4:2:0 video block; its
    // descriptors follow the tag code.
    QTest::newRow("4:2:0 reserved 128 and 0")
        << Hex("E3 0E 80 00") << true << QStringList{"0:128:0:0", "0:0:0:0"} << QStringList();
    QTest::newRow("4:2:0 video block")
        << Hex("E3 0E 90 61") << true << QStringList{"1:16:1920:60000", "0:97:3840:60000"} << QStringList();
    // Length 1 covers only the tag code, so there are no descriptors.
    QTest::newRow("4:2:0 block with its tag only") << Hex("E1 0E") << true << QStringList() << QStringList();
    // The block ends at its length: the following header is no descriptor.
    QTest::newRow("stops at the block's end")
        << Hex("41 10 42 04 05") << false << QStringList{"0:16:1920:60000"} << QStringList();
}

void TST_EDID_CLASS_EXTENSION_CEA_861_CODECS::VideoDescriptorsRead()
{
    QFETCH(QByteArray, collection);
    QFETCH(bool, ycc420);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, traces);
    CEA cea(CeaBlock(collection));
    // Created after the extension is loaded, so it holds only the getter's traces.
    TraceCapture capture;
    // Index 0 is the first block of the chosen kind.
    const QList<CEA::T_VIDEO_DESCRIPTOR> svds = ycc420 ? cea.GetYcc420VideoData(0) : cea.GetVideoData(0);
    QCOMPARE(Describe(svds), expected);
    QCOMPARE(capture.Texts(), traces);
    if (!traces.isEmpty())
        QVERIFY(capture.Contains(QStringLiteral("ComputeVideoDescriptorFromRawData() Line")));
}

void TST_EDID_CLASS_EXTENSION_CEA_861_CODECS::VideoBlocksWritten_data()
{
    QTest::addColumn<bool>("ycc420");
    QTest::addColumn<QList<CEA::T_VIDEO_DESCRIPTOR>>("svds");
    QTest::addColumn<QByteArray>("expected");
    // 0x41 is a video header of length 1; 0x90 is 0x80 | 16 for native VIC 16.
    QTest::newRow("native 16") << false << QList<CEA::T_VIDEO_DESCRIPTOR>{Svd(true, 16)} << Hex("41 90");
    // Bit 7 would turn VIC 97 into 225: the flag is dropped above VIC 64.
    QTest::newRow("native 97") << false << QList<CEA::T_VIDEO_DESCRIPTOR>{Svd(true, 97)} << Hex("41 61");
    // Native 64 is written as 128 + 64 = 0xC0; plain 200 is 0xC8 with no flag.
    QTest::newRow("native 64, plain 200")
        << false << QList<CEA::T_VIDEO_DESCRIPTOR>{Svd(true, 64), Svd(false, 200)} << Hex("42 C0 C8");
    // An empty list still writes a header, with length 0.
    QTest::newRow("empty") << false << QList<CEA::T_VIDEO_DESCRIPTOR>() << Hex("40");
    // An empty 4:2:0 list still writes the extended header and its tag code, length 1.
    QTest::newRow("4:2:0 empty") << true << QList<CEA::T_VIDEO_DESCRIPTOR>() << Hex("E1 0E");
    QTest::newRow("4:2:0 two") << true << QList<CEA::T_VIDEO_DESCRIPTOR>{Svd(true, 16), Svd(false, 97)}
                               << Hex("E3 0E 90 61");
    // The reserved SVD bytes come back in their places.
    for (const char* block : {"44 90 00 04 80", "42 00 80", "43 80 81 00"})
    {
        // The records come from reading each block, so the writer must put reserved bytes 0 and
        // 128 back where they were read.
        QTest::newRow(qPrintable(QStringLiteral("read back ") + QLatin1String(block)))
            << false << CEA(CeaBlock(Hex(block))).GetVideoData(0) << Hex(block);
    }
    QTest::newRow("4:2:0 read back E4 0E 00 90 80")
        << true << CEA(CeaBlock(Hex("E4 0E 00 90 80"))).GetYcc420VideoData(0) << Hex("E4 0E 00 90 80");
}

void TST_EDID_CLASS_EXTENSION_CEA_861_CODECS::VideoBlocksWritten()
{
    QFETCH(bool, ycc420);
    QFETCH(QList<CEA::T_VIDEO_DESCRIPTOR>, svds);
    QFETCH(QByteArray, expected);
    CEA cea(Template());
    QVERIFY(ycc420 ? cea.AddYcc420VideoDataBlock(svds) : cea.AddVideoDataBlock(svds));
    QCOMPARE(ToHex(Collection(cea)), ToHex(expected));
    QVERIFY(SumsToZero(cea));
    // Four header bytes, the added block and one more byte: the writer adds nothing besides the
    // block.
    QCOMPARE(cea.GetCurrentSize(), 5 + expected.size());
}

void TST_EDID_CLASS_EXTENSION_CEA_861_CODECS::CapabilityMap_data()
{
    QTest::addColumn<QString>("map");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("readBack");
    // Bit 0 is 0x01 in the first byte and bit 9 is 0x02 in the second; reading back gives whole
    // bytes, so the map comes back as 16 bits.
    QTest::newRow("10 bits, 0 and 9")
        << QStringLiteral("1000000001") << Hex("E3 0F 01 02") << QStringLiteral("1000000001000000");
    // An empty map writes only the extended header and tag code, and reads back empty.
    QTest::newRow("empty map") << QString() << Hex("E1 0F") << QString();
    // Bit 7 alone gives 0x80; eight bits fill one byte exactly, so the map reads back unchanged.
    QTest::newRow("8 bits, bit 7") << QStringLiteral("00000001") << Hex("E2 0F 80")
                                   << QStringLiteral("00000001");
}

void TST_EDID_CLASS_EXTENSION_CEA_861_CODECS::CapabilityMap()
{
    QFETCH(QString, map);
    QFETCH(QByteArray, expected);
    QFETCH(QString, readBack);
    CEA cea(Template());
    QVERIFY(cea.Add420CapabilityMapDataBlock(BitsFrom(map)));
    QCOMPARE(ToHex(Collection(cea)), ToHex(expected));
    // Loading the expected bytes tests the reader apart from the writer.
    CEA loaded(CeaBlock(expected));
    QCOMPARE(Bits(loaded.Get420CapabilityMap(0)), readBack);
    // There is no second map block, so index 1 reads as empty.
    QVERIFY(loaded.Get420CapabilityMap(1).isEmpty());
}

void TST_EDID_CLASS_EXTENSION_CEA_861_CODECS::FormatPreferenceRead()
{
    // Header at byte 4, extended tag at byte 5: the SVRs are bytes 6-10.
    CEA cea(CeaBlock(Hex("E6 0D 10 81 C0 FF DC")));
    // The caller's list already holds 7: the getter appends to it instead of clearing it.
    QList<SDWord> dtdIndexes{7};
    // Two set bits, to show that the getter resizes and rewrites the flags instead of keeping
    // them.
    QBitArray isDtd(2, true);
    TraceCapture traces;
    const QList<T_FORMAT_PARAMETERS> formats = cea.GetVideoFormatPreference(dtdIndexes, isDtd, 0);
    // One format per clear bit: reserved codes and VICs without a table row
    // give a zeroed format that keeps the code.
    QCOMPARE(formats.size(), 4);
    // The format of a VIC is its 1/1.001-rate row.
    QCOMPARE(formats.at(0).vic, Word(16));
    QCOMPARE(formats.at(0).refreshRate, DWord(59940));
    QCOMPARE(formats.at(1).vic, Word(192));
    QCOMPARE(formats.at(1).hActive, Word(0));
    QCOMPARE(formats.at(2).vic, Word(255));
    QCOMPARE(formats.at(3).vic, Word(220)); // VIC 220 is not in the table
    QCOMPARE(formats.at(3).hActive, Word(0));
    // 0x81 is DTD code 129, read as DTD index 1 and appended after the caller's 7.
    QCOMPARE(dtdIndexes, (QList<SDWord>{7, 1}));
    // Five SVRs give five flags; only the second entry, 0x81, is a DTD.
    QCOMPARE(Bits(isDtd), QStringLiteral("01000"));
    QCOMPARE(traces.Texts(),
             (QStringList{"Format video identification code reserved by CEA: 192 at octet: 8",
                          "Format video identification code reserved by CEA: 255 at octet: 9",
                          "Format unsupported by Quorvia. format video identification: 220 at octet: 10"}));
    // Each of the three traces carries the location of the reading method.
    QCOMPARE(traces.CountContaining(QStringLiteral("GetVideoFormatPreference() Line")), 3);
}

void TST_EDID_CLASS_EXTENSION_CEA_861_CODECS::FormatPreferenceWritten()
{
    T_FORMAT_PARAMETERS vic16;
    vic16.vic = 16;
    T_FORMAT_PARAMETERS vic219;
    vic219.vic = 219;
    CEA cea(Template());
    // DTD index 20 is written as the last DTD code, 0 as the first.
    QVERIFY(
        cea.AddVideoFormatPreferenceDataBlock({vic16, vic219}, {20, 0}, BitsFrom(QStringLiteral("0110"))));
    QCOMPARE(ToHex(Collection(cea)), ToHex(Hex("E5 0D 10 90 81 DB")));
    QVERIFY(SumsToZero(cea));
}

void TST_EDID_CLASS_EXTENSION_CEA_861_CODECS::FormatPreferenceShortLists()
{
    CEA cea(Template());
    TraceCapture traces;
    // The clear bit asks for a format but the format list is empty, so the block is refused.
    QVERIFY(!cea.AddVideoFormatPreferenceDataBlock({}, {3}, BitsFrom(QStringLiteral("10"))));
    // The set bit asks for a DTD index but the index list is empty, so the block is refused.
    QVERIFY(
        !cea.AddVideoFormatPreferenceDataBlock({T_FORMAT_PARAMETERS()}, {}, BitsFrom(QStringLiteral("01"))));
    // Neither refusal writes a partial block.
    QVERIFY(Collection(cea).isEmpty());
    // Each refusal is traced once.
    QCOMPARE(traces.Count(), 2);
}

// A loaded block, read and added to an empty extension, gives its bytes again.
void TST_EDID_CLASS_EXTENSION_CEA_861_CODECS::FormatPreferenceRoundTrip_data()
{
    QTest::addColumn<QByteArray>("collection");
    QTest::newRow("VIC 4 then reserved 0") << Hex("E3 0D 04 00");
    QTest::newRow("reserved codes, a DTD and VIC 220") << Hex("E6 0D 10 81 C0 FF DC");
    QTest::newRow("reserved 128 and 145 around VIC 97") << Hex("E4 0D 80 61 91");
}

void TST_EDID_CLASS_EXTENSION_CEA_861_CODECS::FormatPreferenceRoundTrip()
{
    QFETCH(QByteArray, collection);
    // Swallows the traces that reserved and unknown codes cause while reading.
    TraceCapture quiet;
    CEA loaded(CeaBlock(collection));
    // Empty outputs, so they hold only the entries of this block when passed to the writer.
    QList<SDWord> dtdIndexes;
    QBitArray isDtd;
    const QList<T_FORMAT_PARAMETERS> formats = loaded.GetVideoFormatPreference(dtdIndexes, isDtd, 0);
    CEA cea(Template());
    QVERIFY(cea.AddVideoFormatPreferenceDataBlock(formats, dtdIndexes, isDtd));
    QCOMPARE(ToHex(Collection(cea)), ToHex(collection));
}

void TST_EDID_CLASS_EXTENSION_CEA_861_CODECS::PreferredFormatName_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("name");
    const QByteArray dtd = Hex(DTD_1080P);
    // VIC 16 comes first and its format is the 59.94 Hz row, which names the result.
    QTest::newRow("VIC first") << CeaBlock(Hex("E3 0D 10 81"), dtd) << QStringLiteral("1920x1080 59.94Hz");
    // 0x81 refers to DTD 1, the 1080p descriptor, which is named with its own 60 Hz rate.
    QTest::newRow("DTD first") << CeaBlock(Hex("E3 0D 81 04"), dtd) << QStringLiteral("1920x1080 60Hz");
    // Without a preference block no name is given, even though a DTD is present.
    QTest::newRow("no block") << CeaBlock(QByteArray(), dtd) << QString();
    // The second DTD does not exist: the next entry decides.
    QTest::newRow("missing DTD skipped")
        << CeaBlock(Hex("E3 0D 82 04"), dtd) << QStringLiteral("1280x720 59.94Hz");
    // A reserved code or a VIC without a table row names no format.
    QTest::newRow("reserved and unknown codes skipped")
        << CeaBlock(Hex("E4 0D 00 DC 04"), dtd) << QStringLiteral("1280x720 59.94Hz");
}

void TST_EDID_CLASS_EXTENSION_CEA_861_CODECS::PreferredFormatName()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, name);
    // The block already holds the DTD, so it is loaded as it is.
    CEA cea(block);
    QCOMPARE(cea.GetPreferredFormatName(), name);
}

// ----- Audio ------------------------------------------------------------------------------

void TST_EDID_CLASS_EXTENSION_CEA_861_CODECS::AudioRead_data()
{
    QTest::addColumn<QByteArray>("collection");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("traceCount");
    auto row = [](const char* name, const char* sads, const QStringList& expected, int traces = 0)
    {
        QByteArray bytes = Hex(sads);
        // The audio tag sits in the top bits and the byte count in the low bits: three SAD bytes
        // give 0x23.
        QByteArray collection(1, static_cast<char>(0x20 | bytes.size()));
        QTest::newRow(name) << collection + bytes << expected << traces;
    };
    // 0x09 is format 1 with a channel field of 1, so 2 channels; 0x07 in byte 1 sets rates 0-2 and
    // in byte 2 bit depths 0-2.
    row("L-PCM", "09 07 07", {"f=1 ch=2 sr=1110000 bd=111 br=0 v=0 p=0 aac=00 ms=0"});
    // 0x15 is format 2 with 6 channels; byte 2, 0x50 = 80, counts 8 kbit/s units, so 640.
    row("AC-3", "15 07 50", {"f=2 ch=6 sr=1110000 bd=000 br=640 v=0 p=0 aac=00 ms=0"});
    // Format code 0: the rate byte 0x7F is not decoded into rates, so they stay clear.
    row("refer to stream header", "07 7F 07", {"f=0 ch=8 sr=0000000 bd=000 br=0 v=0 p=0 aac=00 ms=0"});
    row("One Bit Audio", "49 07 55", {"f=9 ch=2 sr=1110000 bd=000 br=0 v=85 p=0 aac=00 ms=0"});
    row("WMA Pro", "71 07 FB", {"f=14 ch=2 sr=1110000 bd=000 br=0 v=0 p=3 aac=00 ms=0"});
    // Format code 15 uses byte 2 bits 3-7 as an extension type: 0x2E >> 3 = 5, reported as format
    // 16; bits 1 and 2 give both AAC frame-length flags.
    row("HE AAC v2", "7F 07 2E", {"f=16 ch=8 sr=1110000 bd=000 br=0 v=0 p=0 aac=11 ms=0"});
    // 0x32 >> 3 = 6 gives format 17; of the rate byte 0x7F only rates 0-4 are kept.
    row("AAC LC rates 0-4 only", "7A 7F 32", {"f=17 ch=3 sr=1111100 bd=000 br=0 v=0 p=0 aac=10 ms=0"});
    row("DRA", "7D 07 38", {"f=18 ch=6 sr=1110000 bd=000 br=0 v=0 p=0 aac=00 ms=0"});
    // 0x47 >> 3 = 8 gives format 19; bit 0 of byte 2 sets the MPEG Surround flag.
    row("HE AAC + MPEG Surround", "7A 1F 47", {"f=19 ch=3 sr=1111100 bd=000 br=0 v=0 p=0 aac=11 ms=1"});
    row("AAC LC + MPEG Surround", "79 01 51", {"f=20 ch=2 sr=1000000 bd=000 br=0 v=0 p=0 aac=00 ms=1"});
    // Extension type 11 (0x5D >> 3) is format 21; its channel field is 0 and byte 2 bits 0-2 give
    // the value 5.
    row("MPEG-H 3D", "78 7F 5D", {"f=21 ch=0 sr=1111111 bd=000 br=0 v=5 p=0 aac=00 ms=0"});
    // Type 12 is format 22: the rate byte 0x7F keeps only rates 1, 2, 4 and 6, and byte 2 bits 0-2
    // give 2.
    row("AC-4 rates 1, 2, 4, 6", "78 7F 62", {"f=22 ch=0 sr=0110101 bd=000 br=0 v=2 p=0 aac=00 ms=0"});
    // Type 13 is format 23: the top bits of bytes 0 and 1 widen the channel field, so 0xF8 and
    // 0xFE give 24 + 1 = 25 channels.
    row("L-PCM 3D 25 channels", "F8 FE 69", {"f=23 ch=25 sr=0111111 bd=100 br=0 v=0 p=0 aac=00 ms=0"});
    // A reserved extension type is traced and kept, read in the L-PCM layout
    // (format 24); its code and type stay in the reserved bits.
    row("extension type 9 kept", "7F 07 48 09 07 07",
        {"f=24 ch=8 sr=1110000 bd=000 br=0 v=0 p=0 aac=00 ms=0",
         "f=1 ch=2 sr=1110000 bd=111 br=0 v=0 p=0 aac=00 ms=0"},
        1);
    // Type 0 is reserved too: one trace, and the descriptor is kept as format 24.
    row("extension type 0 kept", "7F 07 00", {"f=24 ch=8 sr=1110000 bd=000 br=0 v=0 p=0 aac=00 ms=0"}, 1);
    // A trailing group of one byte: the missing bytes read as 0, not the next block's.
    QTest::newRow("partial group") << Hex("24 09 07 07 15 41 10")
                                   << QStringList{"f=1 ch=2 sr=1110000 bd=111 br=0 v=0 p=0 aac=00 ms=0",
                                                  "f=2 ch=6 sr=0000000 bd=000 br=0 v=0 p=0 aac=00 ms=0"}
                                   << 0;
    // A header of length 0 gives no descriptors.
    QTest::newRow("empty block") << Hex("20") << QStringList() << 0;
}

void TST_EDID_CLASS_EXTENSION_CEA_861_CODECS::AudioRead()
{
    QFETCH(QByteArray, collection);
    QFETCH(QStringList, expected);
    QFETCH(int, traceCount);
    CEA cea(CeaBlock(collection));
    // Created after loading, so only the getter's traces are counted.
    TraceCapture traces;
    QCOMPARE(Describe(cea.GetAudioData(0)), expected);
    QCOMPARE(traces.Count(), traceCount);
    if (traceCount > 0)
        QVERIFY(traces.Contains(QStringLiteral("GetAudioData() Line"),
                                QStringLiteral("Unkwown extension audio type code")));
}

void TST_EDID_CLASS_EXTENSION_CEA_861_CODECS::AudioWritten_data()
{
    QTest::addColumn<QList<CEA::T_AUDIO_DESCRIPTOR>>("sads");
    QTest::addColumn<QByteArray>("expected");
    // Every descriptor that the reader decodes is written back to its bytes.
    const char* sads[] = {"09 07 07", "15 07 50", "49 07 55", "71 07 03", "7F 07 2E", "7A 1F 32", "7D 07 38",
                          "7A 1F 47", "79 01 51", "78 7F 5D", "78 56 62", "F8 FE 69", "FF FF 6F"};
    for (const char* sad : sads)
    {
        // 0x23 is an audio header covering the one 3-byte descriptor.
        CEA source(CeaBlock(Hex("23") + Hex(sad)));
        QTest::newRow(sad) << source.GetAudioData(0) << (Hex("23") + Hex(sad));
    }
    // The bits no field holds for the format, one at a time, come back as
    // they were read; so do whole descriptors of format code 0 and of the
    // reserved extension types.
    const char* reserved[] = {
        // L-PCM: byte 0 bit 7, byte 1 bit 7, byte 2 bits 3-7.
        "89 07 07", "09 87 07", "09 07 0F", "09 07 17", "09 07 27", "09 07 47", "09 07 87",
        // AC-3, One Bit Audio: byte 0 bit 7, byte 1 bit 7.
        "95 07 50", "15 87 50", "C9 07 55", "49 87 55",
        // WMA Pro: byte 0 bit 7, byte 1 bit 7, byte 2 bits 3-7.
        "F1 07 03", "71 87 03", "71 07 0B", "71 07 13", "71 07 23", "71 07 43", "71 07 83",
        // HE AAC v2: byte 0 bit 7, byte 1 bits 5-7, byte 2 bit 0.
        "FF 07 2E", "7F 27 2E", "7F 47 2E", "7F 87 2E", "7F 07 2F",
        // DRA: byte 0 bit 7, byte 1 bit 7, byte 2 bits 0-2.
        "FD 07 38", "7D 87 38", "7D 07 39", "7D 07 3A", "7D 07 3C",
        // HE AAC + MPEG Surround: byte 0 bit 7, byte 1 bits 5-7.
        "FA 1F 47", "7A 3F 47", "7A 5F 47", "7A 9F 47",
        // MPEG-H 3D: byte 0 bits 0-2 and 7, byte 1 bit 7.
        "79 7F 5D", "7A 7F 5D", "7C 7F 5D", "F8 7F 5D", "78 FF 5D",
        // AC-4: byte 0 bits 0-2 and 7, byte 1 bits 0, 3, 5, 7.
        "79 56 62", "7A 56 62", "7C 56 62", "F8 56 62", "78 57 62", "78 5E 62", "78 76 62", "78 D6 62",
        // L-PCM 3D holds every bit.
        "FF FF 6F",
        // Format code 0: every byte as read.
        "87 7F 07", "00 00 01", "00 80 00", "05 12 34", "00 FF FF",
        // Reserved extension types 0, 3, 9, 14 and 31.
        "7F 07 00", "7A 15 1B", "7F 07 48", "79 03 70", "FF FF FF"};
    for (const char* sad : reserved)
    {
        // Each row is the record read from the bytes, so the writer must restore every bit that
        // the reader kept.
        CEA source(CeaBlock(Hex("23") + Hex(sad)));
        QTest::newRow(qPrintable(QStringLiteral("kept ") + QLatin1String(sad)))
            << source.GetAudioData(0) << (Hex("23") + Hex(sad));
    }
    CEA::T_AUDIO_DESCRIPTOR ac3;
    ac3.format = 2;
    ac3.maxChannels = 6;
    ac3.sampleRates = BitsFrom(QStringLiteral("1110000"));
    // 647 / 8 = 80 with the remainder dropped, so byte 2 is 0x50 as for 640.
    ac3.maxBitRate = 647; // truncated to a multiple of 8
    QTest::newRow("AC-3 647 kbit/s") << QList<CEA::T_AUDIO_DESCRIPTOR>{ac3} << Hex("23 15 07 50");
    CEA::T_AUDIO_DESCRIPTOR unknown = ac3;
    // Code 30 has no layout, so it is written as format code 0: byte 0 is 0x05 (channel field 5),
    // and bit depths 1 and 2 give byte 2 = 0x06.
    unknown.format = 30;
    unknown.bitDepths = BitsFrom(QStringLiteral("011"));
    QTest::newRow("unknown format as format 0")
        << QList<CEA::T_AUDIO_DESCRIPTOR>{unknown} << Hex("23 05 07 06");
    // Three 3-byte descriptors make a length of 9, so the header is 0x29.
    QTest::newRow("three descriptors")
        << QList<CEA::T_AUDIO_DESCRIPTOR>{ac3, ac3, ac3} << Hex("29 15 07 50 15 07 50 15 07 50");
    // An empty list writes only the header, 0x20.
    QTest::newRow("empty list") << QList<CEA::T_AUDIO_DESCRIPTOR>() << Hex("20");
    // A channel count of INT_MIN: the count - 1 keeps its low bits (all set).
    CEA::T_AUDIO_DESCRIPTOR lowest = ac3;
    lowest.maxChannels = std::numeric_limits<SDWord>::min();
    QTest::newRow("AC-3 channel count INT_MIN")
        << QList<CEA::T_AUDIO_DESCRIPTOR>{lowest} << Hex("23 17 07 50");
    // Read from bytes so that the record has format 23 and its other fields set.
    QList<CEA::T_AUDIO_DESCRIPTOR> fiveBits = CEA(CeaBlock(Hex("23 F8 FE 69"))).GetAudioData(0);
    QVERIFY(!fiveBits.isEmpty());
    fiveBits[0].maxChannels = std::numeric_limits<SDWord>::min();
    // All five channel bits set: byte 0 becomes 0xFF and byte 1 already has bit 7.
    QTest::newRow("5-bit channel count INT_MIN") << fiveBits << Hex("23 FF FE 69");
}

void TST_EDID_CLASS_EXTENSION_CEA_861_CODECS::AudioWritten()
{
    QFETCH(QList<CEA::T_AUDIO_DESCRIPTOR>, sads);
    QFETCH(QByteArray, expected);
    CEA cea(Template());
    QVERIFY(cea.AddAudioDataBlock(sads));
    QCOMPARE(ToHex(Collection(cea)), ToHex(expected));
    QVERIFY(SumsToZero(cea));
}

void TST_EDID_CLASS_EXTENSION_CEA_861_CODECS::SpeakerAllocation()
{
    Bool flags[24] = {};
    flags[0] = flags[1] = flags[2] = flags[19] = true;
    CEA cea(Template());
    QVERIFY(cea.AddSpeakerAllocationDataBlock(flags));
    // Flags 0-2 give byte 0x07; flag 19 is bit 3 of the third payload byte, 0x08.
    QCOMPARE(ToHex(Collection(cea)), ToHex(Hex("83 07 00 08")));
    QVERIFY(SumsToZero(cea));

    CEA two(CeaBlock(Hex("83 07 00 08 83 FF FF FF")));
    Bool read[24] = {};
    // Index 1 is the second block, whose payload is all ones.
    QVERIFY(two.GetSpeakerAllocation(read, 1));
    for (int i = 0; i < 24; ++i)
        QVERIFY(read[i]);
    QVERIFY(two.GetSpeakerAllocation(read, 0));
    for (int i = 0; i < 24; ++i)
        QCOMPARE(read[i], i <= 2 || i == 19);
    // There is no third allocation block, so the call fails.
    QVERIFY(!two.GetSpeakerAllocation(read, 2));

    // Byte 3 bits 4-7 are reserved: flags 20-23, read and written in place.
    const char* const reservedBlocks[4] = {"83 00 00 10", "83 00 00 20", "83 00 00 40", "83 00 00 80"};
    for (int bit = 0; bit < 4; ++bit)
    {
        // A block with a single reserved bit set, from bit 4 to bit 7 of byte 3.
        CEA reserved(CeaBlock(Hex(reservedBlocks[bit])));
        Bool reservedFlags[24] = {};
        QVERIFY(reserved.GetSpeakerAllocation(reservedFlags, 0));
        for (int i = 0; i < 24; ++i)
            QCOMPARE(reservedFlags[i], i == 20 + bit);
        CEA written(Template());
        QVERIFY(written.AddSpeakerAllocationDataBlock(reservedFlags));
        QCOMPARE(ToHex(Collection(written)), ToHex(Hex(reservedBlocks[bit])));
    }

    // A block of length 1 gives flags 0-7; the others keep the caller's values.
    CEA shortBlock(CeaBlock(Hex("81 05 41 FF")));
    Bool partial[24];
    for (Bool& flag : partial)
        flag = true;
    // Length 1 holds only 0x05 (flags 0 and 2); the following video block is not read as
    // allocation bytes.
    QVERIFY(shortBlock.GetSpeakerAllocation(partial, 0));
    for (int i = 0; i < 24; ++i)
        QCOMPARE(partial[i], i == 0 || i == 2 || i >= 8);
}

// ----- Vendor-specific -----------------------------------------------------------------

void TST_EDID_CLASS_EXTENSION_CEA_861_CODECS::VendorSpecificWritten_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("oui");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("expected");
    // 0x65 is a vendor header of length 5; the OUI is written low byte first, D8 5D C4.
    QTest::newRow("data block, HDMI Forum OUI") << 0 << 0xC45DD8 << Hex("01 02") << Hex("65 D8 5D C4 01 02");
    // Extended header of length 6 with tag code 01 for vendor-specific video.
    QTest::newRow("video block") << 1 << 0xC45DD8 << Hex("01 02") << Hex("E6 01 D8 5D C4 01 02");
    // Tag code 0x11 selects vendor-specific audio; a zero OUI still takes three bytes.
    QTest::newRow("audio block, OUI 0, no payload") << 2 << 0 << QByteArray() << Hex("E4 11 00 00 00");
    // Only the low 24 bits of the OUI are written; 0x7F is dropped.
    QTest::newRow("OUI above 24 bits") << 0 << 0x7F123456 << QByteArray() << Hex("63 56 34 12");
}

void TST_EDID_CLASS_EXTENSION_CEA_861_CODECS::VendorSpecificWritten()
{
    QFETCH(int, kind);
    QFETCH(int, oui);
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, expected);
    CEA::T_VENDOR_SPECIFIC record;
    record.oui = oui;
    record.payload = payload;
    CEA cea(Template());
    // Kind 0, 1 and 2 choose the data, video and audio adders.
    QVERIFY(kind == 0   ? cea.AddVendorSpecificDataBlock(record)
            : kind == 1 ? cea.AddVendorSpecificVideoDataBlock(record)
                        : cea.AddVendorSpecificAudioDataBlock(record));
    QCOMPARE(ToHex(Collection(cea)), ToHex(expected));
    QVERIFY(SumsToZero(cea));
}

void TST_EDID_CLASS_EXTENSION_CEA_861_CODECS::VendorSpecificRead()
{
    // Blocks in order: vendor OUI 0x000C03, vendor 0x332211 with AA BB, video vendor 0x665544,
    // audio vendor 0x030201 with CC, vendor 0xC45DD8.
    CEA cea(CeaBlock(Hex("63 03 0C 00 65 11 22 33 AA BB E4 01 44 55 66 E5 11 01 02 03 CC 63 D8 5D C4")));
    CEA::T_VENDOR_SPECIFIC record;
    // Index 0 skips the 0x000C03 block and finds the 0x332211 one.
    QVERIFY(cea.GetVendorSpecificData(record, 0));
    QCOMPARE(record.oui, 0x332211);
    QCOMPARE(ToHex(record.payload), ToHex(Hex("AA BB")));
    QVERIFY(cea.GetVendorSpecificVideo(record, 0));
    QCOMPARE(record.oui, 0x665544);
    QVERIFY(record.payload.isEmpty());
    QVERIFY(cea.GetVendorSpecificAudio(record, 0));
    QCOMPARE(record.oui, 0x030201);
    QCOMPARE(ToHex(record.payload), ToHex(Hex("CC")));

    // The two HDMI blocks are not counted: there is no second other vendor.
    CEA::T_VENDOR_SPECIFIC untouched;
    untouched.oui = 42;
    untouched.payload = Hex("99");
    // The only other vendor data block besides the two skipped OUIs is index 0, so index 1 fails.
    QVERIFY(!cea.GetVendorSpecificData(untouched, 1));
    // A failed lookup leaves the record as it was.
    QCOMPARE(untouched.oui, 42);
    QCOMPARE(untouched.payload, Hex("99"));

    // A block too short for its OUI: the missing bytes are 0, the payload empty.
    CEA shortBlock(CeaBlock(Hex("62 11 22 41 10")));
    QVERIFY(shortBlock.GetVendorSpecificData(record, 0));
    QCOMPARE(record.oui, 0x2211);
    QVERIFY(record.payload.isEmpty());
}

void TST_EDID_CLASS_EXTENSION_CEA_861_CODECS::AbsentBlocksLeaveOutputs()
{
    // No data blocks at all, so every getter finds nothing.
    CEA cea(Template());
    TraceCapture traces;
    QVERIFY(cea.GetVideoData(0).isEmpty());
    QVERIFY(cea.GetYcc420VideoData(0).isEmpty());
    QVERIFY(cea.GetAudioData(0).isEmpty());
    QVERIFY(cea.Get420CapabilityMap(0).isEmpty());
    QList<SDWord> dtdIndexes{5};
    QBitArray isDtd(3, true);
    QVERIFY(cea.GetVideoFormatPreference(dtdIndexes, isDtd, 0).isEmpty());
    // A missing preference block leaves the caller's lists as they were.
    QCOMPARE(dtdIndexes, QList<SDWord>{5});
    QCOMPARE(isDtd.size(), 3);
    // Only flag 0 starts true, so a write to it would show.
    Bool flags[24] = {true};
    QVERIFY(!cea.GetSpeakerAllocation(flags, 0));
    QVERIFY(flags[0]);
    // A missing block is not traced.
    QCOMPARE(traces.Count(), 0);
}

// ----- Real EDIDs ----------------------------------------------------------------------------

namespace
{
// What the getter of a block kind gives, as text; "" when the kind is not
// one of those compared here.
QString Decoded(const CEA& cea, int tag, int kind, int index)
{
    // Each case gives a text that is empty when the block is not compared, so the caller skips it.
    switch (tag)
    {
    case CEA::CEA_TAG_AUDIO:
        // An audio block with no descriptors joins to "", so it is skipped.
        return Describe(cea.GetAudioData(index)).join(QLatin1Char('|'));
    case CEA::CEA_TAG_VIDEO:
        return Describe(cea.GetVideoData(index)).join(QLatin1Char('|'));
    case CEA::CEA_TAG_SPEAKER_ALLOCATION:
    {
        Bool flags[24] = {};
        QString text =
            cea.GetSpeakerAllocation(flags, index) ? QStringLiteral("found ") : QStringLiteral("absent ");
        for (Bool flag : flags)
            text += flag ? QLatin1Char('1') : QLatin1Char('0');
        return text;
    }
    case CEA::CEA_TAG_VENDOR_SPECIFIC:
    {
        CEA::T_VENDOR_SPECIFIC record;
        // Only vendor blocks of the other kind are compared; the rest give "" and are skipped.
        if (kind != CEA::CEA_VENDOR_OTHER || !cea.GetVendorSpecificData(record, index))
            return QString();
        return QString::number(record.oui) + QLatin1Char(' ') + ToHex(record.payload);
    }
    case CEA::CEA_TAG_EXTENDED:
        // Extended tags are told apart by their kind in the second switch.
        break;
    default:
        return QString();
    }
    CEA::T_VENDOR_SPECIFIC record;
    switch (kind)
    {
    case CEA::CEA_EXT_VENDOR_SPECIFIC_VIDEO:
        // "?" keeps the text non-empty, so a block that its getter does not find is still
        // compared.
        return cea.GetVendorSpecificVideo(record, index) ? QString::number(record.oui) + ToHex(record.payload)
                                                         : "?";
    case CEA::CEA_EXT_VENDOR_SPECIFIC_AUDIO:
        return cea.GetVendorSpecificAudio(record, index) ? QString::number(record.oui) + ToHex(record.payload)
                                                         : "?";
    case CEA::CEA_EXT_YCC_420_VIDEO:
        // The prefix keeps the text non-empty for an empty list, so empty blocks are compared too.
        return QStringLiteral("420 ") + Describe(cea.GetYcc420VideoData(index)).join(QLatin1Char('|'));
    case CEA::CEA_EXT_YCC_420_CAPABILITY_MAP:
        return QStringLiteral("map ") + Bits(cea.Get420CapabilityMap(index));
    case CEA::CEA_EXT_VIDEO_FORMAT_PREFERENCE:
    {
        QList<SDWord> dtdIndexes;
        QBitArray isDtd;
        QStringList vics;
        for (const T_FORMAT_PARAMETERS& format : cea.GetVideoFormatPreference(dtdIndexes, isDtd, index))
            vics.append(QString::number(format.vic));
        QStringList dtds;
        for (SDWord dtd : dtdIndexes)
            dtds.append(QString::number(dtd));
        // Formats, DTD indexes and flags together, so a change in any of them alters the text.
        return QStringLiteral("svr ") + vics.join(',') + " dtd " + dtds.join(',') + " bits " + Bits(isDtd);
    }
    default:
        return QString();
    }
}

// Adds what the getter of the kind gives for the index-th block of source to target.
bool AddDecoded(const CEA& source, int tag, int kind, int index, CEA& target)
{
    // Shared by the three vendor kinds.
    CEA::T_VENDOR_SPECIFIC record;
    if (tag == CEA::CEA_TAG_AUDIO)
        return target.AddAudioDataBlock(source.GetAudioData(index));
    if (tag == CEA::CEA_TAG_VIDEO)
        return target.AddVideoDataBlock(source.GetVideoData(index));
    if (tag == CEA::CEA_TAG_SPEAKER_ALLOCATION)
    {
        Bool flags[24] = {};
        // The adder is called only when the getter finds the block.
        return source.GetSpeakerAllocation(flags, index) && target.AddSpeakerAllocationDataBlock(flags);
    }
    if (tag == CEA::CEA_TAG_VENDOR_SPECIFIC)
        return source.GetVendorSpecificData(record, index) && target.AddVendorSpecificDataBlock(record);
    switch (kind)
    {
    case CEA::CEA_EXT_VENDOR_SPECIFIC_VIDEO:
        return source.GetVendorSpecificVideo(record, index) && target.AddVendorSpecificVideoDataBlock(record);
    case CEA::CEA_EXT_VENDOR_SPECIFIC_AUDIO:
        return source.GetVendorSpecificAudio(record, index) && target.AddVendorSpecificAudioDataBlock(record);
    case CEA::CEA_EXT_YCC_420_VIDEO:
        return target.AddYcc420VideoDataBlock(source.GetYcc420VideoData(index));
    case CEA::CEA_EXT_YCC_420_CAPABILITY_MAP:
        return target.Add420CapabilityMapDataBlock(source.Get420CapabilityMap(index));
    // The caller skips every other extended kind, so only the video format preference reaches
    // this.
    default:
    {
        QList<SDWord> dtdIndexes;
        QBitArray isDtd;
        const QList<T_FORMAT_PARAMETERS> formats = source.GetVideoFormatPreference(dtdIndexes, isDtd, index);
        return target.AddVideoFormatPreferenceDataBlock(formats, dtdIndexes, isDtd);
    }
    }
}
} // namespace

// Every block of the kinds above in the real EDIDs, decoded and added to an
// empty extension, gives its own bytes again. The exceptions are bits that
// the records do not carry: they are accepted only when the rebuilt block
// decodes to the same record (SVD bytes 0 and 128, which name no format; a
// SAD's bits that its format leaves reserved, such as a channel count on an
// MPEG-H 3D descriptor; SAD extension types without a format, which are
// traced and dropped; reserved SVRs; reserved bits of a speaker allocation).
void TST_EDID_CLASS_EXTENSION_CEA_861_CODECS::CorpusBlocksRoundTrip()
{
    int compared = 0;
    int extensions = 0;
    QStringList failures;
    QStringList exceptions;
    QMap<QString, int> perTag;
    for (const QString& path : CorpusFiles())
    {
        const QByteArray edid = ReadFileBytes(path);
        // EDID blocks are 128 bytes; the first is the base block, so extensions start at 128.
        for (int start = 128; start + 128 <= edid.size(); start += 128)
        {
            // Only blocks with the CTA extension tag 0x02 are tested.
            if (static_cast<unsigned char>(edid.at(start)) != 0x02)
                continue;
            CEA cea(edid.mid(start, 128));
            if (!cea.IsValid())
                continue;
            ++extensions;
            // Swallows the traces of reserved and unknown codes in real data.
            TraceCapture quiet;
            QList<CEA::T_DATA_BLOCK_TAG> tags;
            QList<SDWord> kinds;
            // One tag and one kind per block, in the order of the collection.
            cea.GetPresentBlocks(tags, kinds);
            QMap<QPair<int, int>, int> running;
            QByteArray raw;
            cea.GetRawData(raw);
            int position = 0;
            for (int i = 0; i < tags.size(); ++i)
            {
                // The collection is walked alongside the tag list: the header's low five bits give
                // the length, so 0x43 starts a 4-byte block.
                const int length = static_cast<unsigned char>(raw.at(4 + position)) & 0x1F;
                const QByteArray original = raw.mid(4 + position, length + 1);
                position += length + 1;
                const int tag = tags.at(i);
                const int kind = kinds.at(i);
                // Counts earlier blocks of the same tag and kind, giving the index the getters
                // expect.
                const int index = running[qMakePair(tag, kind)]++;
                const QString before = Decoded(cea, tag, kind, index);
                if (before.isEmpty())
                    continue;
                const QString where = QStringLiteral("%1 @%2 tag %3 kind %4: ")
                                          .arg(QFileInfo(path).fileName())
                                          .arg(start)
                                          .arg(tag)
                                          .arg(kind);
                // Blocks that end past byte 126 are cut there by the readers.
                QVERIFY2(4 + position <= 127, qPrintable(where + "reaches the checksum"));
                // A fresh empty extension, so the rebuilt collection holds only this block.
                CEA rebuilt(CeaBlock(QByteArray()));
                QVERIFY2(AddDecoded(cea, tag, kind, index, rebuilt), qPrintable(where + "refused"));
                const QByteArray again = Collection(rebuilt);
                ++perTag[QString::number(tag) + "/" + QString::number(kind)];
                if (again == original)
                    ++compared;
                else if (Decoded(rebuilt, tag, kind, 0) == before)
                    exceptions.append(where + ToHex(original) + " -> " + ToHex(again));
                else
                    failures.append(where + ToHex(original) + " -> " + ToHex(again));
            }
        }
    }
    qInfo() << "extensions" << extensions << "blocks" << perTag << "identical" << compared;
    for (const QString& exception : exceptions)
        qInfo().noquote() << "bits not carried by the record:" << exception;
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    // Requires many identical blocks, so the test cannot pass by skipping every block.
    QVERIFY(compared > 600);
}

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TST_EDID_CLASS_EXTENSION_CEA_861_CODECS)
#include "tst_EDID_ClassExtensionCea861Codecs.moc"
