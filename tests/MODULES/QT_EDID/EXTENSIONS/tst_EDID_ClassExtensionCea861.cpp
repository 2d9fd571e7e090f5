/*
 * Checks CLASS_EXTENSION_CEA_861, an editor for a 128-byte CTA-861 extension block. It covers
 * validation at construction, header field getters and setters, the walks over the data block
 * collection, the insertion of data blocks and detailed timing descriptors, and the descriptors
 * kept behind those timings. Test blocks come from CeaBlock, which lays out the header, the
 * collection from byte 4, the descriptors behind it and the checksum; byte 2 (d) is the offset
 * where the descriptors start. Raw reads the object's working copy and SumsToZero checks its
 * checksum. GetCurrentSize is followed as a running tally that the insert tests treat as a space
 * check.
 */
#include <QtTest>

#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "TestData.h"
#include "TraceCapture.h"

typedef CLASS_EXTENSION_CEA_861 CEA;

namespace
{
// An 18-byte detailed timing descriptor; InsertMovesDetailedTimings expects
// AddDetailedTimingDescriptor(Timing1080p()) to write exactly these bytes.
const char* DTD_1080P = "02 3A 80 18 71 38 2D 40 58 2C 45 00 50 D0 21 00 00 1E";

// A CTA-861 block: 02 03, byte 2 (the collection's end unless given), byte 3,
// the collection from byte 4, the descriptors behind it, zeros, checksum.
QByteArray CeaBlock(const QByteArray& collection, const QByteArray& dtds = QByteArray(), int d = -1,
                    int flags = 0x70)
{
    QByteArray bytes = Hex("02 03 00 00");
    // By default d is the first byte after the collection: an empty collection gives 4 and a
    // three-byte one gives 7.
    bytes[2] = static_cast<char>(d < 0 ? 4 + collection.size() : d);
    // The default flags 0x70 read back in HeaderFields as underscan off, basic audio on, YCbCr
    // 4:4:4 and 4:2:2 on, and no native DTDs.
    bytes[3] = static_cast<char>(flags);
    bytes += collection + dtds;
    // For the template, bytes 02 03 04 70 sum to 121, so the checksum in byte 127 is 256 - 121 =
    // 0x87, the value TemplateState checks.
    return WithChecksum(bytes);
}

QByteArray Template()
{
    return CeaBlock(QByteArray());
}

QByteArray Raw(const CEA& cea)
{
    QByteArray out;
    cea.GetRawData(out);
    return out;
}

bool SumsToZero(const QByteArray& block)
{
    unsigned sum = 0;
    for (char c : block)
        sum += static_cast<unsigned char>(c);
    // Both conditions must hold: exactly 128 bytes, and a byte sum that is 0 modulo 256.
    return block.size() == 128 && sum % 256 == 0;
}

T_DETAILED_TIMING Timing1080p()
{
    // This timing encodes to DTD_1080P.
    T_DETAILED_TIMING timing;
    timing.format.pixelClock = 148500000;
    timing.format.hActive = 1920;
    timing.format.hFrontPorch = 88;
    timing.format.hSync = 44;
    timing.format.hBackPorch = 148;
    timing.format.vActive = 1080;
    timing.format.vFrontPorch = 4;
    timing.format.vSync = 5;
    timing.format.vBackPorch = 36;
    timing.format.hSyncPositive = 1;
    timing.format.vSyncPositive = 1;
    timing.hImageSize = 592;
    timing.vImageSize = 464;
    timing.syncType = 3;
    return timing;
}
} // namespace

class TST_EDID_CLASS_EXTENSION_CEA_861 : public QObject
{
    Q_OBJECT

private slots:
    void Validity_data();
    void Validity();
    void CheckValidityKeepsValidFlag();
    void InvalidBlockGettersTrace();
    void TemplateState();
    void HeaderFields();
    void FindByTag_data();
    void FindByTag();
    void FindByExtendedTag_data();
    void FindByExtendedTag();
    void PresentBlocks_data();
    void PresentBlocks();
    void OtherWalks();
    void InsertMovesDetailedTimings();
    void InsertRefusedWithoutRoom();
    void InsertRefusesHugeLength();
    void TooLongBlockRefused_data();
    void TooLongBlockRefused();
    void DetailedTimingCount_data();
    void DetailedTimingCount();
    void DetailedTimingsAdded();
    void DetailedTimingsDecoded();
    void DescriptorsAfterDetailedTimings_data();
    void DescriptorsAfterDetailedTimings();
    void DescriptorsAfterDetailedTimingsAdded();
};

void TST_EDID_CLASS_EXTENSION_CEA_861::Validity_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("errorCode");
    const QByteArray good = Template();
    QTest::newRow("template") << good << true << 0;
    // Any size other than 128 gives EXTENSION_ERROR_SIZE, even though a cut block would also have
    // a wrong checksum.
    QTest::newRow("127 bytes") << good.left(127) << false << int(CEA::EXTENSION_ERROR_SIZE);
    QTest::newRow("129 bytes") << good + QByteArray(1, '\0') << false << int(CEA::EXTENSION_ERROR_SIZE);
    QTest::newRow("empty") << QByteArray() << false << int(CEA::EXTENSION_ERROR_SIZE);
    QByteArray tag = good;
    tag[0] = 0x03;
    // The checksum is recomputed, so the tag is the only reason this block fails.
    QTest::newRow("tag 03") << WithChecksum(tag) << false << int(CEA::EXTENSION_ERROR_TAG);
    // Only revision 3, the template's, is accepted.
    for (int revision : {1, 2, 4})
    {
        QByteArray bytes = good;
        bytes[1] = static_cast<char>(revision);
        QTest::newRow(qPrintable(QStringLiteral("revision %1").arg(revision)))
            << WithChecksum(bytes) << false << int(CEA::EXTENSION_ERROR_REVISION);
    }
    QByteArray sum = good;
    // One byte is changed without a new checksum, so only the checksum is wrong.
    sum[50] = 0x01;
    QTest::newRow("byte 50 changed") << sum << false << int(CEA::EXTENSION_ERROR_CHECKSUM);
    QByteArray tagAndSum = good;
    tagAndSum[0] = 0x70;
    QTest::newRow("wrong tag comes before checksum") << tagAndSum << false << int(CEA::EXTENSION_ERROR_TAG);
}

void TST_EDID_CLASS_EXTENSION_CEA_861::Validity()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QFETCH(int, errorCode);
    TraceCapture traces;
    CEA cea(bytes);
    QCOMPARE(cea.IsValid(), valid);
    QCOMPARE(cea.GetErrorCode(), errorCode);
    // The type is CEA_EXT even when the block is invalid.
    QCOMPARE(cea.GetExtensionType(), CEA_EXT);
    QCOMPARE(cea.CheckValidity(), valid);
    // The working copy holds the first 128 bytes, zero-padded.
    QCOMPARE(Raw(cea), (bytes + QByteArray(128, '\0')).left(128));
}

void TST_EDID_CLASS_EXTENSION_CEA_861::CheckValidityKeepsValidFlag()
{
    QByteArray bytes = Template();
    bytes[127] = 0;
    CEA cea(bytes);
    QVERIFY(!cea.IsValid());
    QCOMPARE(cea.GetErrorCode(), int(CEA::EXTENSION_ERROR_CHECKSUM));
    // Recomputing the checksum makes CheckValidity pass, but IsValid and the error code keep the
    // result decided at construction.
    cea.UpdateChecksum();
    QVERIFY(cea.CheckValidity());
    QVERIFY(!cea.IsValid());
    QCOMPARE(cea.GetErrorCode(), int(CEA::EXTENSION_ERROR_CHECKSUM));
}

void TST_EDID_CLASS_EXTENSION_CEA_861::InvalidBlockGettersTrace()
{
    QByteArray bytes = CeaBlock(Hex("42 90 04"));
    // Revision 2 makes the block invalid; WithChecksum below keeps the checksum right, so the
    // revision is the only reason.
    bytes[1] = 2;
    TraceCapture traces;
    CEA cea(WithChecksum(bytes));
    QCOMPARE(traces.CountContaining(QStringLiteral("GetDtdOffset() Line")), 1); // the constructor's DTD count
    // Cleared so that the count below covers only the calls that follow.
    traces.Clear();
    QCOMPARE(cea.GetRevisionNumber(), -1);
    QCOMPARE(cea.GetDtdOffset(), -1);
    QCOMPARE(cea.GetNumberOfNativeDetailedTiming(), -1);
    CEA::T_MONITOR_SUPPORT support;
    support.nativeDtdCount = 9;
    QVERIFY(!cea.GetMonitorSupport(support));
    // A failing getter leaves its outputs untouched: nativeDtdCount stays 9 here, and offset and
    // length stay 77 below.
    QCOMPARE(support.nativeDtdCount, 9);
    SDWord offset = 77;
    SDWord length = 77;
    QVERIFY(!cea.IsBlockWithTagPresent(2, &offset, &length, -1, 0));
    QVERIFY(!cea.IsBlockWithExtendedTagPresent(CEA::CEA_EXT_COLORIMETRY, &offset, &length, 0));
    QCOMPARE(offset, 77);
    QCOMPARE(length, 77);
    // GetVideoData returns an empty list for the invalid block.
    QVERIFY(cea.GetVideoData(0).isEmpty());
    QList<T_DETAILED_TIMING> timings;
    QVERIFY(!cea.GetDetailedTimingDescriptor(timings));
    // The calls above leave eight traces, each with the text "Invalid block.", and the loop checks
    // that each of the seven named functions appears among them.
    QCOMPARE(traces.Texts(), QStringList(8, QStringLiteral("Invalid block.")));
    for (const char* function :
         {"GetRevisionNumber", "GetDtdOffset", "GetNumberOfNativeDetailedTiming", "GetMonitorSupport",
          "IsBlockWithTagPresent", "IsBlockWithExtendedTagPresent", "GetDetailedTimingDescriptor"})
        QVERIFY2(traces.Contains(QStringLiteral("EDID_ClassExtensionCea861.cpp ") + function + "() Line"),
                 function);
    // The walk of the listing runs without a validity test.
    QList<CEA::T_DATA_BLOCK_TAG> tags;
    QList<SDWord> kinds;
    cea.GetPresentBlocks(tags, kinds);
    QCOMPARE(tags, QList<CEA::T_DATA_BLOCK_TAG>{CEA::CEA_TAG_VIDEO});
}

void TST_EDID_CLASS_EXTENSION_CEA_861::TemplateState()
{
    TraceCapture traces;
    CEA cea(Template());
    QVERIFY(cea.IsValid());
    QCOMPARE(static_cast<unsigned char>(Template().at(127)), 0x87u);
    QCOMPARE(cea.GetDtdOffset(), 4);
    QCOMPARE(cea.GetRevisionNumber(), 3);
    QCOMPARE(cea.GetNumberOfDetailedTimings(), 0);
    // On the empty template the running size starts at 5.
    QCOMPARE(cea.GetCurrentSize(), 5);
    QList<CEA::T_DATA_BLOCK_TAG> tags;
    QList<SDWord> kinds;
    cea.GetPresentBlocks(tags, kinds);
    QVERIFY(tags.isEmpty());
    QVERIFY(kinds.isEmpty());
    QCOMPARE(traces.Count(), 0);
}

void TST_EDID_CLASS_EXTENSION_CEA_861::HeaderFields()
{
    CEA cea(Template());
    CEA::T_MONITOR_SUPPORT support;
    QVERIFY(cea.GetMonitorSupport(support));
    QVERIFY(!support.underscan);
    QVERIFY(support.basicAudio);
    QVERIFY(support.ycbcr444);
    QVERIFY(support.ycbcr422);
    QCOMPARE(support.nativeDtdCount, 0);

    support.underscan = true;
    support.basicAudio = false;
    support.nativeDtdCount = 0x13; // cut to 4 bits
    cea.SetMonitorSupport(support);
    QByteArray raw = Raw(cea);
    // 0x70 becomes 0xB3: bit 7 is set for underscan, bit 6 is cleared for basic audio, and 0x13 is
    // cut to 3 in the low four bits. The checksum is rewritten as well.
    QCOMPARE(static_cast<unsigned char>(raw.at(3)), 0xB3u);
    QVERIFY(SumsToZero(raw));
    QCOMPARE(cea.GetNumberOfNativeDetailedTiming(), 3);

    // Only the low four bits of 0x25 are kept, giving 0xB5.
    cea.SetNumberOfNativeDetailedTiming(0x25);
    raw = Raw(cea);
    QCOMPARE(static_cast<unsigned char>(raw.at(3)), 0xB5u);
    QVERIFY(SumsToZero(raw));

    // Stored as one byte, so 0x103 reads back as 3.
    cea.SetRevisionNumber(0x103);
    QCOMPARE(cea.GetRevisionNumber(), 3);
    QVERIFY(SumsToZero(Raw(cea)));

    // Byte 2 alone: the checksum stays as it was.
    cea.SetDtdOffset(0x107);
    raw = Raw(cea);
    // 0x107 is cut to one byte, 7.
    QCOMPARE(raw.at(2), char(7));
    QVERIFY(!SumsToZero(raw));
}

void TST_EDID_CLASS_EXTENSION_CEA_861::FindByTag_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("oui");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");

    // Header 0x63 holds the tag in bits 7-5 (3) and the length in bits 4-0 (3). Offsets count from
    // byte 4, so this header is at 0 and its payload at 1.
    const QByteArray hdmi = CeaBlock(Hex("63 03 0C 00"));
    QTest::newRow("HDMI OUI by its OUI") << hdmi << 3 << 0x000C03 << 0 << true << 1 << 3;
    QTest::newRow("HDMI OUI never with -1") << hdmi << 3 << -1 << 0 << false << 0 << 0;
    // Four vendor blocks with headers at 0, 4, 8 and 13. Their OUIs, read low byte first, are
    // 0xC45DD8, 0x000C03, 0x030201 and 0x223344.
    const QByteArray vendors = CeaBlock(Hex("63 D8 5D C4 63 03 0C 00 64 01 02 03 AA 63 44 33 22"));
    // With oui -1, the OUIs 0x000C03 and 0xC45DD8 are skipped; index 0 is then the block at 8
    // (length 4) and index 1 the block at 13.
    QTest::newRow("third OUI with -1") << vendors << 3 << -1 << 0 << true << 9 << 4;
    QTest::newRow("second third OUI with -1") << vendors << 3 << -1 << 1 << true << 14 << 3;
    QTest::newRow("HDMI Forum by OUI") << vendors << 3 << 0xC45DD8 << 0 << true << 1 << 3;
    QTest::newRow("no second HDMI block") << vendors << 3 << 0x000C03 << 1 << false << 0 << 0;
    // A vendor block too short for its OUI reads the missing bytes as 0.
    QTest::newRow("short vendor block") << CeaBlock(Hex("61 03")) << 3 << 3 << 0 << true << 1 << 1;

    // Header 0x40 is tag 2 with length 0, so the next header, 0x41, sits at offset 1 and its
    // payload at 2.
    const QByteArray emptyVideo = CeaBlock(Hex("40 41 10"));
    QTest::newRow("video block of length 0") << emptyVideo << 2 << -1 << 0 << true << 1 << 0;
    QTest::newRow("next header after length 0") << emptyVideo << 2 << -1 << 1 << true << 2 << 1;
    // oui filters tag 3 only; for tag 2 it has no effect.
    QTest::newRow("oui ignored for other tags") << emptyVideo << 2 << 12345 << 1 << true << 2 << 1;
    // With d = 0 nothing is found, yet offset 1 is still written, which FindByTag checks because
    // byte 2 is 0.
    QTest::newRow("d = 0 ends the walk")
        << CeaBlock(Hex("41 10"), QByteArray(), 0) << 2 << -1 << 0 << false << 1 << 0;
    // With d = 4 byte 4 is the first DTD byte, not a header.
    QTest::newRow("d = 4 examines nothing")
        << CeaBlock(QByteArray(), Hex(DTD_1080P)) << 0 << -1 << 0 << false << 0 << 0;
    // C1 is tag 6 with length 1; the finder steps over it to 41 at 2, with its payload at 3,
    // whereas GetPresentBlocks stops at tag 6.
    QTest::newRow("finders walk past tag 6")
        << CeaBlock(Hex("C1 00 41 10")) << 2 << -1 << 0 << true << 3 << 1;
    // A block whose length runs past d is still found with its length.
    QTest::newRow("length past d") << CeaBlock(Hex("45 10 04"), QByteArray(), 7) << 2 << -1 << 0 << true << 1
                                   << 5;
}

void TST_EDID_CLASS_EXTENSION_CEA_861::FindByTag()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, tag);
    QFETCH(int, oui);
    QFETCH(int, index);
    QFETCH(bool, found);
    QFETCH(int, offset);
    QFETCH(int, length);
    CEA cea(bytes);
    QVERIFY(cea.IsValid());
    SDWord gotOffset = 0;
    SDWord gotLength = 0;
    TraceCapture traces;
    QCOMPARE(cea.IsBlockWithTagPresent(tag, &gotOffset, &gotLength, oui, index), found);
    // The offset is checked only when a block is found, or when d = 0, where the finder still
    // reports 1.
    if (found || bytes.at(2) == 0)
        QCOMPARE(gotOffset, offset);
    if (found)
        QCOMPARE(gotLength, length);
    // Searches on a valid block emit no traces.
    QCOMPARE(traces.Count(), 0);
}

void TST_EDID_CLASS_EXTENSION_CEA_861::FindByExtendedTag_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    // Headers sit at 0 (E0, length 0), 1 (E3), 5 (E2), 8 (E2) and 11 (E3). For tag 7 the offset
    // points at the first payload byte, the extended tag, and the length counts that byte.
    const QByteArray blocks = CeaBlock(Hex("E0 E3 05 C1 00 E2 00 B6 E2 20 00 E3 05 01 02"));
    QTest::newRow("colorimetry 0") << blocks << int(CEA::CEA_EXT_COLORIMETRY) << 0 << true << 2 << 3;
    QTest::newRow("colorimetry 1") << blocks << int(CEA::CEA_EXT_COLORIMETRY) << 1 << true << 12 << 3;
    QTest::newRow("video capability") << blocks << int(CEA::CEA_EXT_VIDEO_CAPABILITY) << 0 << true << 6 << 2;
    QTest::newRow("infoframe (tag 32)") << blocks << int(CEA::CEA_EXT_INFOFRAME) << 0 << true << 9 << 2;
    QTest::newRow("absent kind") << blocks << int(CEA::CEA_EXT_SPEAKER_LOCATION) << 0 << false << 0 << 0;
    // A header E0 carries no extended tag, so it is no video capability block.
    QTest::newRow("E0 is no video capability")
        << CeaBlock(Hex("E0 00")) << int(CEA::CEA_EXT_VIDEO_CAPABILITY) << 0 << false << 0 << 0;
    QTest::newRow("unknown kind matches nothing")
        << blocks << int(CEA::CEA_EXT_UNKNOWN) << 0 << false << 0 << 0;
    QTest::newRow("kind outside the map matches nothing") << blocks << 14 << 0 << false << 0 << 0;
    // Same rule as for plain tags: d = 0 finds nothing but still writes offset 1.
    QTest::newRow("d = 0") << CeaBlock(Hex("E2 05 00"), QByteArray(), 0) << int(CEA::CEA_EXT_COLORIMETRY) << 0
                           << false << 1 << 0;
}

void TST_EDID_CLASS_EXTENSION_CEA_861::FindByExtendedTag()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(bool, found);
    QFETCH(int, offset);
    QFETCH(int, length);
    CEA cea(bytes);
    SDWord gotOffset = 0;
    SDWord gotLength = 0;
    QCOMPARE(cea.IsBlockWithExtendedTagPresent(kind, &gotOffset, &gotLength, index), found);
    if (found || bytes.at(2) == 0)
        QCOMPARE(gotOffset, offset);
    if (found)
        QCOMPARE(gotLength, length);
}

void TST_EDID_CLASS_EXTENSION_CEA_861::PresentBlocks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("tags");
    QTest::addColumn<QList<int>>("kinds");
    // The kind is 0 for most tags. For tag 3 it tells 0x000C03 (1) and 0xC45DD8 (2) apart from
    // other OUIs (0). For tag 7 it is the mapped extended-tag kind, or CEA_EXT_UNKNOWN when the
    // tag is not in the map.
    QTest::newRow("every kind") << CeaBlock(Hex("23 09 07 07 42 90 04 63 03 0C 00 63 D8 5D C4 63 11 22 33 "
                                                "83 01 00 00 A0 E2 00 B6 E2 0F 01 E1 20 E2 13 00 E1 99"))
                                << QList<int>{1, 2, 3, 3, 3, 4, 5, 7, 7, 7, 7, 7}
                                << QList<int>{0, 0, 1, 2, 0, 0, 0, 0, 9, 13, 11, int(CEA::CEA_EXT_UNKNOWN)};
    // E0 has no payload to hold an extended tag, so it is listed as unknown and the walk goes on
    // to 40.
    QTest::newRow("tag 7 without extended tag")
        << CeaBlock(Hex("E0 40")) << QList<int>{7, 2} << QList<int>{int(CEA::CEA_EXT_UNKNOWN), 0};
    // Unlike the finders, the listing stops at tag 6, so the second 41 is never listed.
    QTest::newRow("tag 6 stops the list")
        << CeaBlock(Hex("41 10 C1 00 41 04")) << QList<int>{2} << QList<int>{0};
    // A header byte of 0 ends the list at once.
    QTest::newRow("tag 0 stops the list") << CeaBlock(Hex("00 41 04")) << QList<int>{} << QList<int>{};
    QTest::newRow("d = 0") << CeaBlock(Hex("41 10"), QByteArray(), 0) << QList<int>{} << QList<int>{};
    // The walk never looks at bytes from 127 on, even when d says so.
    QTest::newRow("d beyond the block") << CeaBlock(QByteArray(122, char(0x40)), QByteArray(), 200)
                                        << QList<int>(122, 2) << QList<int>(122, 0);
}

void TST_EDID_CLASS_EXTENSION_CEA_861::PresentBlocks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, tags);
    QFETCH(QList<int>, kinds);
    CEA cea(bytes);
    QList<CEA::T_DATA_BLOCK_TAG> gotTags;
    QList<SDWord> gotKinds;
    cea.GetPresentBlocks(gotTags, gotKinds);
    QList<int> tagValues;
    for (CEA::T_DATA_BLOCK_TAG tag : gotTags)
        tagValues.append(tag);
    QCOMPARE(tagValues, tags);
    // The SDWord list is copied into QList<int> so it compares with the column type.
    QCOMPARE(QList<int>(gotKinds.begin(), gotKinds.end()), kinds);
}

void TST_EDID_CLASS_EXTENSION_CEA_861::OtherWalks()
{
    // The blocks are: video at 0, vendor 0x000C03 at 2, and three tag 7 blocks at 6, 9 and 11.
    CEA cea(CeaBlock(Hex("41 10 63 03 0C 00 E2 00 00 E1 20 E1 03")));
    QVERIFY(cea.IsVendorBlockPresent(0x000C03));
    QVERIFY(!cea.IsVendorBlockPresent(0xC45DD8));
    QVERIFY(cea.HasHDMI());
    QVERIFY(cea.IsInfoFrameBlockPresent());
    QVERIFY(cea.IsVesaVideoTimingBlockPresent());
    QVERIFY(cea.IsDataBlockPresent(2, 0));
    QVERIFY(cea.IsDataBlockPresent(7, CEA::CEA_EXT_VIDEO_CAPABILITY));
    QVERIFY(!cea.IsDataBlockPresent(1, 0));
    QVERIFY(!cea.IsDataBlockPresent(7, CEA::CEA_EXT_COLORIMETRY));

    CEA forumFirst(CeaBlock(Hex("63 D8 5D C4 63 03 0C 00")));
    QVERIFY(!forumFirst.HasHDMI()); // only the first vendor block counts
    CEA none(Template());
    QVERIFY(!none.HasHDMI());
    QVERIFY(!none.IsInfoFrameBlockPresent());
}

void TST_EDID_CLASS_EXTENSION_CEA_861::InsertMovesDetailedTimings()
{
    CEA cea(Template());
    // On the template the DTD goes at byte 4, and d stays 4 because the collection is still empty.
    QVERIFY(cea.AddDetailedTimingDescriptor(Timing1080p()));
    QByteArray raw = Raw(cea);
    QCOMPARE(raw.mid(4, 18), Hex(DTD_1080P));
    QCOMPARE(raw.at(2), char(4));
    QVERIFY(SumsToZero(raw));
    QCOMPARE(cea.GetCurrentSize(), 5 + 18);

    CEA::T_VIDEO_DESCRIPTOR vic16;
    vic16.isNative = true;
    vic16.vic = 16;
    CEA::T_VIDEO_DESCRIPTOR vic4;
    vic4.vic = 4;
    // The header 42 and two SVDs go in at byte 4, moving the DTD to byte 7 and d to 7. vic 16
    // marked native is written as 0x90, that is 16 with bit 7 set.
    QVERIFY(cea.AddVideoDataBlock({vic16, vic4}));
    raw = Raw(cea);
    QCOMPARE(raw.mid(4, 3), Hex("42 90 04"));
    QCOMPARE(raw.mid(7, 18), Hex(DTD_1080P));
    QCOMPARE(raw.at(2), char(7));
    QVERIFY(SumsToZero(raw));
    QCOMPARE(cea.GetNumberOfDetailedTimings(), 1);
    QCOMPARE(cea.GetCurrentSize(), 5 + 18 + 3);

    CEA onTemplate(Template());
    QVERIFY(onTemplate.AddVideoDataBlock({vic16, vic4}));
    raw = Raw(onTemplate);
    QCOMPARE(raw.left(8), Hex("02 03 07 70 42 90 04 00"));
    // 02 + 03 + 07 + 70 + 42 + 90 + 04 sums to 338, which is 82 modulo 256, so byte 127 is 256 -
    // 82 = 0xAE.
    QCOMPARE(static_cast<unsigned char>(raw.at(127)), 0xAEu);
    // 5 + 3 = 8: each insert adds its length to the running size.
    QCOMPARE(onTemplate.GetCurrentSize(), 8);
    QList<CEA::T_DATA_BLOCK_TAG> tags;
    QList<SDWord> kinds;
    onTemplate.GetPresentBlocks(tags, kinds);
    QCOMPARE(tags, QList<CEA::T_DATA_BLOCK_TAG>{CEA::CEA_TAG_VIDEO});
}

void TST_EDID_CLASS_EXTENSION_CEA_861::InsertRefusedWithoutRoom()
{
    // Collection bytes 4-100 used: a 27-byte insertion would reach byte 127.
    const QByteArray bytes = CeaBlock(QByteArray(97, char(0x40)));
    CEA cea(bytes);
    const QByteArray big(27, char(0x11));
    // Refused: the bytes stay as they were, but the running size still grows by 27. The tally
    // started at 5 even though 97 collection bytes were already present.
    cea.InsertData(big.size(), big.constData());
    QCOMPARE(Raw(cea), bytes);
    QCOMPARE(cea.GetCurrentSize(), 5 + 27);
    // 26 bytes end at byte 126 and fit.
    cea.InsertData(26, big.constData());
    QCOMPARE(Raw(cea).mid(101, 26), big.left(26));
    // d moves to 101 + 26 = 127.
    QCOMPARE(Raw(cea).at(2), char(127));
    QCOMPARE(cea.GetCurrentSize(), 5 + 27 + 26);
}

void TST_EDID_CLASS_EXTENSION_CEA_861::InsertRefusesHugeLength()
{
    // A length above a whole block is refused before any sum: the size
    // check must see "too big", not a wrapped small number.
    const QByteArray bytes = CeaBlock(QByteArray());
    const QByteArray payload(200, char(0x22));
    // Each length is above the 128 bytes that could ever fit. The tally then lands between 129 and
    // 1000, large enough to fail the space check but not the raw length added in.
    for (SDWord length : {SDWord(128), SDWord(200), SDWord(0x7fffffff)})
    {
        CEA cea(bytes);
        cea.InsertData(length, payload.constData());
        QCOMPARE(Raw(cea), bytes);
        QVERIFY(cea.GetCurrentSize() >= 129);
        QVERIFY(cea.GetCurrentSize() < 1000);
    }
}

void TST_EDID_CLASS_EXTENSION_CEA_861::TooLongBlockRefused_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("function");
    // The header's five-bit length caps a payload at 31 bytes. That allows 10 three-byte SADs (30)
    // or 31 one-byte SVDs; for the kinds that also hold an extended tag byte, it allows 30 SVDs,
    // 30 SVRs or 240 map bits in 30 bytes. Vendor payloads fit 28 bytes beside the three OUI
    // bytes, or 27 when an extended tag is also present.
    QTest::newRow("10 SADs fit") << 0 << 10 << QString();
    QTest::newRow("11 SADs") << 0 << 11 << QStringLiteral("AddAudioDataBlock");
    QTest::newRow("31 SVDs fit") << 1 << 31 << QString();
    QTest::newRow("32 SVDs") << 1 << 32 << QStringLiteral("AddVideoDataBlock");
    QTest::newRow("30 4:2:0 SVDs fit") << 2 << 30 << QString();
    QTest::newRow("31 4:2:0 SVDs") << 2 << 31 << QStringLiteral("AddYcc420VideoDataBlock");
    QTest::newRow("30 SVRs fit") << 3 << 30 << QString();
    QTest::newRow("31 SVRs") << 3 << 31 << QStringLiteral("AddVideoFormatPreferenceDataBlock");
    QTest::newRow("240 map bits fit") << 4 << 240 << QString();
    QTest::newRow("241 map bits") << 4 << 241 << QStringLiteral("Add420CapabilityMapDataBlock");
    QTest::newRow("28 vendor payload bytes fit") << 5 << 28 << QString();
    QTest::newRow("29 vendor payload bytes") << 5 << 29 << QStringLiteral("AddVendorSpecificDataBlock");
    QTest::newRow("27 vendor video bytes fit") << 6 << 27 << QString();
    QTest::newRow("28 vendor video bytes") << 6 << 28 << QStringLiteral("AddVendorSpecificVideoDataBlock");
    QTest::newRow("28 vendor audio bytes") << 7 << 28 << QStringLiteral("AddVendorSpecificAudioDataBlock");
}

void TST_EDID_CLASS_EXTENSION_CEA_861::TooLongBlockRefused()
{
    QFETCH(int, which);
    QFETCH(int, count);
    QFETCH(QString, function);
    const bool refused = !function.isEmpty();
    CEA cea(Template());
    TraceCapture traces;
    Bool result = false;
    CEA::T_VENDOR_SPECIFIC vendor;
    vendor.oui = 0x123456;
    vendor.payload = QByteArray(count, char(0x55));
    QList<CEA::T_VIDEO_DESCRIPTOR> svds;
    for (int i = 0; i < count; ++i)
    {
        CEA::T_VIDEO_DESCRIPTOR svd;
        svd.vic = 1 + i;
        svds.append(svd);
    }
    switch (which)
    {
    case 0:
        // The descriptors are default-constructed; only their count matters.
        result = cea.AddAudioDataBlock(QList<CEA::T_AUDIO_DESCRIPTOR>(count));
        break;
    case 1:
        result = cea.AddVideoDataBlock(svds);
        break;
    case 2:
        result = cea.AddYcc420VideoDataBlock(svds);
        break;
    case 3:
    {
        QList<T_FORMAT_PARAMETERS> formats(count);
        result = cea.AddVideoFormatPreferenceDataBlock(formats, {}, QBitArray(count));
        break;
    }
    case 4:
        result = cea.Add420CapabilityMapDataBlock(QBitArray(count, true));
        break;
    case 5:
        result = cea.AddVendorSpecificDataBlock(vendor);
        break;
    case 6:
        result = cea.AddVendorSpecificVideoDataBlock(vendor);
        break;
    default:
        result = cea.AddVendorSpecificAudioDataBlock(vendor);
        break;
    }
    QCOMPARE(result, !refused);
    const QByteArray raw = Raw(cea);
    if (refused)
    {
        // A refused block leaves the bytes exactly as in the template.
        QCOMPARE(raw, Template());
        QCOMPARE(traces.Count(), 1);
        QVERIFY2(traces.Contains(function + "() Line", QStringLiteral("Data block too long:")),
                 qPrintable(traces.Dump()));
        // The caller's space check (below 129) now fails.
        QVERIFY(cea.GetCurrentSize() >= 129);
    }
    else
    {
        // The header's length is exactly the number of bytes that follow it.
        const int length = static_cast<unsigned char>(raw.at(4)) & 0x1F;
        // d = 4 + one header byte + the payload length.
        QCOMPARE(raw.at(2), char(4 + 1 + length));
        // Every row that fits reaches the 31-byte limit exactly, except SADs, which stop at 30.
        QCOMPARE(length, 31 - (which == 0 ? 1 : 0));
        QCOMPARE(cea.GetCurrentSize(), 5 + 1 + length);
        QCOMPARE(traces.Count(), 0);
    }
}

void TST_EDID_CLASS_EXTENSION_CEA_861::DetailedTimingCount_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");
    const QByteArray dtd = Hex(DTD_1080P);
    // Two DTDs back to back, starting at d = 6.
    QTest::newRow("two after a block") << CeaBlock(Hex("41 10"), dtd + dtd) << 2;
    // 18 bytes starting 00 00 00 FC form a display descriptor; the count stops there and ignores
    // the DTD after it.
    QTest::newRow("display descriptor ends the list")
        << CeaBlock(Hex("41 10"), dtd + Hex("00 00 00 FC 00") + QByteArray(13, ' ') + dtd) << 1;
    // d = 0 is read as descriptors starting at byte 4.
    QTest::newRow("d = 0 counts from byte 4") << CeaBlock(QByteArray(), dtd, 0) << 1;
    // Six DTDs fill bytes 4-111.
    QTest::newRow("six from byte 4") << CeaBlock(QByteArray(), dtd.repeated(6)) << 6;
    // A descriptor at byte 110 would cover the checksum: not counted.
    QTest::newRow("start 110 not counted") << CeaBlock(QByteArray(106, char(0x40)), dtd.left(17)) << 0;
    // With d = 109 the DTD spans bytes 109-126 and is counted.
    QTest::newRow("start 109 counted") << CeaBlock(QByteArray(105, char(0x40)), dtd) << 1;
}

void TST_EDID_CLASS_EXTENSION_CEA_861::DetailedTimingCount()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    CEA cea(bytes);
    QCOMPARE(cea.GetNumberOfDetailedTimings(), count);
}

void TST_EDID_CLASS_EXTENSION_CEA_861::DetailedTimingsAdded()
{
    CEA cea(Template());
    for (int i = 0; i < 6; ++i)
        QVERIFY(cea.AddDetailedTimingDescriptor(Timing1080p()));
    QByteArray full = Raw(cea);
    QCOMPARE(full.mid(4, 108), Hex(DTD_1080P).repeated(6));
    // A seventh DTD would need bytes 112-129, past the checksum, so it is refused and bytes
    // 112-126 stay 0.
    QVERIFY(!cea.AddDetailedTimingDescriptor(Timing1080p()));
    QCOMPARE(Raw(cea), full);
    QCOMPARE(full.mid(112, 15), QByteArray(15, '\0'));
    QCOMPARE(cea.GetNumberOfDetailedTimings(), 6);
    // 5 + 7 × 18 = 131: the refused seventh still counts in the tally.
    QCOMPARE(cea.GetCurrentSize(), 5 + 7 * 18);

    // A timing the descriptor cannot hold is refused with the codec's reason.
    CEA other(Template());
    T_DETAILED_TIMING tooFast = Timing1080p();
    tooFast.format.pixelClock = 700000000;
    TraceCapture traces;
    // The clock is refused by the descriptor encoding, so nothing is written.
    QVERIFY(!other.AddDetailedTimingDescriptor(tooFast));
    QCOMPARE(Raw(other), Template());
    QCOMPARE(other.GetNumberOfDetailedTimings(), 0);
    QCOMPARE(traces.CountContaining(QStringLiteral("AddDetailedTimingDescriptor() Line")), 1);
    // The refusal pushes the tally to 129 or more, so later space checks fail.
    QVERIFY(other.GetCurrentSize() >= 129);
}

void TST_EDID_CLASS_EXTENSION_CEA_861::DetailedTimingsDecoded()
{
    const QByteArray dtd = Hex(DTD_1080P);
    CEA cea(CeaBlock(Hex("41 10"), dtd + dtd));
    QList<T_DETAILED_TIMING> timings;
    QVERIFY(cea.GetDetailedTimingDescriptor(timings));
    QCOMPARE(timings.size(), 2);
    QCOMPARE(timings.at(1).format.hActive, Word(1920));
    QCOMPARE(timings.at(1).format.pixelClock, QWord(148500000));
    // The refresh rate is derived from the decoded timing, and the name stays empty.
    QCOMPARE(timings.at(1).format.refreshRate, DWord(60000));
    QVERIFY(timings.at(1).format.name.isEmpty());

    CEA empty(Template());
    QList<T_DETAILED_TIMING> none;
    // A block with no DTDs returns false and leaves the list empty.
    QVERIFY(!empty.GetDetailedTimingDescriptor(none));
    QVERIFY(none.isEmpty());
}

// The slots behind the detailed timings that are not detailed timings, up
// to the last one that is not all 0.
void TST_EDID_CLASS_EXTENSION_CEA_861::DescriptorsAfterDetailedTimings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("kept");
    const QByteArray dtd = Hex(DTD_1080P);
    const QByteArray serial = Hex("00 00 00 FF 00 41 42 43 31 32 33 0A 20 20 20 20 20 20");
    const QByteArray dummy = Hex("00 00 00 10 00 00 00 00 00 00 00 00 00 00 00 00 00 01");
    QTest::newRow("none") << CeaBlock(Hex("41 10"), dtd + dtd) << QString();
    QTest::newRow("serial after a timing") << CeaBlock(Hex("41 10"), dtd + serial) << ToHex(serial);
    // Once a slot that is not a timing appears, the DTDs after it are kept as descriptors too.
    QTest::newRow("serial, then a timing")
        << CeaBlock(Hex("41 10"), dtd + serial + dtd) << ToHex(serial + dtd);
    QTest::newRow("serial alone") << CeaBlock(QByteArray(), serial) << ToHex(serial);
    // An all-zero slot is kept because a non-zero slot follows it.
    QTest::newRow("zero slot, then a dummy")
        << CeaBlock(Hex("41 10"), dtd + QByteArray(18, '\0') + dummy) << ToHex(QByteArray(18, '\0') + dummy);
    // With d = 109 the DTD spans bytes 109-126, and the one byte after it cannot hold an 18-byte
    // slot.
    QTest::newRow("bytes after the last whole slot are not a slot")
        << CeaBlock(QByteArray(105, char(0x40)), dtd + Hex("01")) << QString();
    // Here d = 0 means no descriptor area at all, whereas GetNumberOfDetailedTimings reads d = 0
    // as starting at byte 4.
    QTest::newRow("d = 0: no descriptor area") << CeaBlock(QByteArray(), serial, 0) << QString();
}

void TST_EDID_CLASS_EXTENSION_CEA_861::DescriptorsAfterDetailedTimings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kept);
    CEA cea(bytes);
    QCOMPARE(ToHex(cea.GetDescriptorsAfterDetailedTimings()), kept);
}

// Written behind the timings, as they are; refused whole when they do not
// fit, with the running size telling the space check.
void TST_EDID_CLASS_EXTENSION_CEA_861::DescriptorsAfterDetailedTimingsAdded()
{
    const QByteArray dtd = Hex(DTD_1080P);
    const QByteArray serial = Hex("00 00 00 FF 00 41 42 43 31 32 33 0A 20 20 20 20 20 20");
    CEA cea(Template());
    QVERIFY(cea.AddDetailedTimingDescriptor(Timing1080p()));
    // The serial number goes at byte 22, behind the DTD, and the checksum is updated, so the
    // result matches a block built that way.
    QVERIFY(cea.AddDescriptorsAfterDetailedTimings(serial));
    QCOMPARE(Raw(cea), CeaBlock(QByteArray(), dtd + serial));
    QCOMPARE(cea.GetCurrentSize(), 5 + 2 * 18);
    // Empty input succeeds and adds nothing to the tally.
    QVERIFY(cea.AddDescriptorsAfterDetailedTimings(QByteArray()));
    QCOMPARE(cea.GetCurrentSize(), 5 + 2 * 18);

    CEA full(Template());
    for (int i = 0; i < 5; ++i)
        QVERIFY(full.AddDetailedTimingDescriptor(Timing1080p()));
    const QByteArray before = Raw(full);
    // Five DTDs end at byte 93, and two 18-byte descriptors would reach byte 129. They are refused
    // whole, while the tally still grows by 36 to 5 + 7 × 18.
    QVERIFY(!full.AddDescriptorsAfterDetailedTimings(serial + serial));
    QCOMPARE(Raw(full), before);
    QCOMPARE(full.GetCurrentSize(), 5 + 7 * 18);
    // One descriptor, bytes 94-111, still fits although the tally is above 129: this call decides
    // from the bytes, not from the tally.
    QVERIFY(full.AddDescriptorsAfterDetailedTimings(serial));
    QCOMPARE(Raw(full), CeaBlock(QByteArray(), dtd.repeated(5) + serial));
}

QTEST_GUILESS_MAIN(TST_EDID_CLASS_EXTENSION_CEA_861)
#include "tst_EDID_ClassExtensionCea861.moc"
