/*
 * Checks the DisplayID block of tag 0x81, whose payload is a run of CTA-861 data blocks.
 * BuildWrapper places such a payload into a 128-byte CTA-861 extension. A loaded block exposes
 * that extension, whether the payload holds audio data, and the payload as bytes and as hex text.
 * UpdateRawData writes the header and payload back. A block of another tag stays invalid and
 * empty.
 */
#include <QtTest>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAdditionalCeaDataBlocks.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "TestData.h"

class TST_EDID_CLASS_ADDITIONAL_CEA_DATA_BLOCKS : public QObject
{
    Q_OBJECT

private slots:
    void Wrapper_data();
    void Wrapper();
    void LoadedBlockWritesItsBytes();
    void TextToPayload();
    void OtherTagIsRefused();
};

void TST_EDID_CLASS_ADDITIONAL_CEA_DATA_BLOCKS::Wrapper_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QByteArray>("wrapper");
    QTest::addColumn<bool>("audio");

    // Header 02 03 0C F1, the four payload bytes at offsets 4-7, zeros up to offset 126, then the
    // checksum: 0x02+0x03+0x0C+0xF1+0x23+0x09+0x07+0x07 = 0x13C, whose low byte 0x3C gives 0x100 -
    // 0x3C = 0xC4.
    QByteArray audio = Hex("02 03 0C F1 23 09 07 07") + QByteArray(118, '\0') + Hex("00 C4");
    QTest::newRow("one audio data block") << Hex("81 00 04 23 09 07 07") << audio << true;
    QByteArray video = Hex("02 03 0C F1 42 10 04") + QByteArray(119, '\0') + Hex("00 00");
    // The checksum makes all 128 bytes sum to 0 modulo 256.
    video[127] = char((256 - (0x02 + 0x03 + 0x0C + 0xF1 + 0x42 + 0x10 + 0x04) % 256) % 256);
    QTest::newRow("video data block only") << Hex("81 00 03 42 10 04") << video << false;
    // The wrapper takes the first 122 payload bytes.
    QByteArray longPayload(130, char(0x01));
    // The 4 header bytes and 122 payload bytes fill offsets 0-125; the last 8 payload bytes are
    // dropped.
    QByteArray cut = Hex("02 03 0C F1") + QByteArray(122, char(0x01)) + Hex("00 00");
    unsigned sum = 0;
    for (int i = 0; i < 127; ++i)
    {
        sum += quint8(cut.at(i));
    }
    cut[127] = char((256 - sum % 256) % 256);
    // The length byte 0x82 = 130 matches the payload.
    QTest::newRow("payload longer than 122 bytes") << Hex("81 00 82") + longPayload << cut << false;
}

void TST_EDID_CLASS_ADDITIONAL_CEA_DATA_BLOCKS::Wrapper()
{
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, wrapper);
    QFETCH(bool, audio);
    // The payload is block.mid(3), everything after the 3-byte DisplayID header.
    QCOMPARE(ToHex(CLASS_ADDITIONAL_CEA_DATA_BLOCKS::BuildWrapper(block.mid(3))), ToHex(wrapper));
    CLASS_ADDITIONAL_CEA_DATA_BLOCKS cea(block);
    QVERIFY(cea.IsValid());
    QVERIFY(cea.GetCeaExtension() != nullptr);
    QVERIFY(cea.GetCeaExtension()->IsValid());
    QCOMPARE(cea.HasAudioData(), audio);
    // GetData gives the whole payload, including all 130 bytes of the last row, not only the part
    // that fits into the wrapper.
    QCOMPARE(ToHex(cea.GetData()), ToHex(block.mid(3)));
}

void TST_EDID_CLASS_ADDITIONAL_CEA_DATA_BLOCKS::LoadedBlockWritesItsBytes()
{
    const QByteArray block = Hex("81 03 04 23 09 07 07");
    CLASS_ADDITIONAL_CEA_DATA_BLOCKS cea(block);
    // The text is the payload in hex with no separators.
    QCOMPARE(cea.GetDataText(), QStringLiteral("23090707"));
    cea.UpdateRawData();
    // The revision byte 03 survives the write.
    QCOMPARE(ToHex(cea.GetRawData()), ToHex(block));
}

void TST_EDID_CLASS_ADDITIONAL_CEA_DATA_BLOCKS::TextToPayload()
{
    CLASS_ADDITIONAL_CEA_DATA_BLOCKS cea;
    QVERIFY(cea.GetCeaExtension() == nullptr);
    QVERIFY(!cea.HasAudioData());
    QCOMPARE(int(cea.GetTag()), 0x81);
    // Spaces in the text are skipped: "4210 04" gives the three bytes 42 10 04.
    cea.SetDataText(QStringLiteral("4210 04"));
    cea.UpdateRawData();
    // The length byte 03 follows the payload that was set as text.
    QCOMPARE(ToHex(cea.GetRawData()), QStringLiteral("81 00 03 42 10 04"));
}

void TST_EDID_CLASS_ADDITIONAL_CEA_DATA_BLOCKS::OtherTagIsRefused()
{
    CLASS_ADDITIONAL_CEA_DATA_BLOCKS cea(Hex("7F 00 04 23 09 07 07"));
    // Tag 0x7F is not 0x81, so none of the payload is decoded.
    QVERIFY(!cea.IsValid());
    QVERIFY(cea.GetCeaExtension() == nullptr);
    QVERIFY(cea.GetData().isEmpty());
    QVERIFY(cea.GetDataText().isEmpty());
}

QTEST_GUILESS_MAIN(TST_EDID_CLASS_ADDITIONAL_CEA_DATA_BLOCKS)
#include "tst_EDID_ClassAdditionalCeaDataBlocks.moc"
