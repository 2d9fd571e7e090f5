/*
 * Checks the DisplayID display parameters block (tag 0x01, twelve-byte payload) through
 * CLASS_DISPLAY_PARAMETERS_BLOCK. It covers decoding into T_DISPLAY_PARAMETERS_DATA, writing an
 * unedited block back byte for byte, and packing a set record into bytes. Image sizes are 16-bit
 * little-endian tenths, and gamma and aspect ratio are one byte each holding value × 100 − 100.
 * The two colour depths are nibbles holding depth − 1. A length byte of 11, or data shorter than
 * the payload, decodes to defaults, and the length-11 block writes back as twelve zero bytes.
 */
#include <QtTest>

#include <limits>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayParameters.h"
#include "TestData.h"

class TST_EDID_CLASS_DISPLAY_PARAMETERS : public QObject
{
    Q_OBJECT

private slots:
    void NewBlock();
    void Decode_data();
    void Decode();
    void UneditedBlockWritesItsBytes_data();
    void UneditedBlockWritesItsBytes();
    void Encode_data();
    void Encode();
};

void TST_EDID_CLASS_DISPLAY_PARAMETERS::NewBlock()
{
    CLASS_DISPLAY_PARAMETERS_BLOCK parameters;
    QVERIFY(parameters.GetRawData().isEmpty());
    // A new block has tag 0x01 and gamma 1.0 but no raw bytes; UpdateRawData then writes the
    // default payload, whose gamma byte is 0 because 1.0 × 100 − 100 = 0.
    QCOMPARE(int(parameters.GetTag()), 0x01);
    QCOMPARE(parameters.GetDisplayParametersData().gamma, 1.0);
    parameters.UpdateRawData();
    QCOMPARE(ToHex(parameters.GetRawData()), ToHex(Hex("01 00 0C") + QByteArray(12, '\0')));
}

void TST_EDID_CLASS_DISPLAY_PARAMETERS::Decode_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");
    QTest::addColumn<int>("pixelsH");
    QTest::addColumn<int>("pixelsV");
    QTest::addColumn<int>("features");
    QTest::addColumn<double>("gamma");
    QTest::addColumn<double>("aspect");
    QTest::addColumn<int>("overallDepth");
    QTest::addColumn<int>("deviceDepth");

    // Worked row: D2 04 is 1234 tenths = 123.4, 2E 16 is 5678 = 567.8, 80 07 is 1920 pixels and 38
    // 04 is 1080. A5 sets feature bits 0, 2, 5 and 7, 78 (120) gives gamma 2.2, 4E (78) gives
    // aspect 1.78, and 77 gives both depths 7 + 1 = 8.
    QTest::newRow("sizes in tenths, gamma 2.2, 16:9, 8 bits")
        << Hex("01 00 0C D2 04 2E 16 80 07 38 04 A5 78 4E 77") << 123.4F << 567.8F << 1920 << 1080 << 0xA5
        << 2.2 << 1.78 << 8 << 8;
    // The maxima: 65535 tenths is 6553.5, byte 255 gives 3.55, and nibble 15 gives depth 16.
    QTest::newRow("all ones") << Hex("01 00 0C FF FF FF FF FF FF FF FF FF FF FF FF") << 6553.5F << 6553.5F
                              << 65535 << 65535 << 0xFF << 3.55 << 3.55 << 16 << 16;
    // This row and the next decode to the defaults shown, gamma and aspect 1.0 and depths 1,
    // instead of reading the bytes that are present.
    QTest::newRow("length byte 11 decodes zeros") << Hex("01 00 0B D2 04 2E 16 80 07 38 04 A5 78 4E") << 0.0F
                                                  << 0.0F << 0 << 0 << 0 << 1.0 << 1.0 << 1 << 1;
    QTest::newRow("data shorter than the payload")
        << Hex("01 00 0C D2 04 2E 16") << 0.0F << 0.0F << 0 << 0 << 0 << 1.0 << 1.0 << 1 << 1;
}

void TST_EDID_CLASS_DISPLAY_PARAMETERS::Decode()
{
    QFETCH(QByteArray, block);
    QFETCH(float, width);
    QFETCH(float, height);
    QFETCH(int, pixelsH);
    QFETCH(int, pixelsV);
    QFETCH(int, features);
    QFETCH(double, gamma);
    QFETCH(double, aspect);
    QFETCH(int, overallDepth);
    QFETCH(int, deviceDepth);

    CLASS_DISPLAY_PARAMETERS_BLOCK parameters(block);
    QVERIFY(parameters.IsValid());
    const T_DISPLAY_PARAMETERS_DATA data = parameters.GetDisplayParametersData();
    QCOMPARE(data.horizontalImageSize, width);
    QCOMPARE(data.verticalImageSize, height);
    QCOMPARE(data.horizontalPixelCount, pixelsH);
    QCOMPARE(data.verticalPixelCount, pixelsV);
    // Feature byte bits 0 to 7 map to these flags in this order; the loop checks each flag against
    // the matching bit of the expected value.
    const bool flags[8] = {data.deInterlacing,          data.aiSupport,
                           data.fixedPixelFormat,       data.fixedTiming,
                           data.displayPowerManagement, data.audioInputOverride,
                           data.separateAudioInputs,    data.audioSupportOnVideoInterface};
    for (int bit = 0; bit < 8; ++bit)
    {
        QCOMPARE(flags[bit], ((features >> bit) & 1) != 0);
    }
    // QCOMPARE on doubles uses Qt's fuzzy comparison, so 2.2 matches (120 + 100) / 100 without
    // exact equality.
    QCOMPARE(data.gamma, gamma);
    QCOMPARE(data.aspectRatio, aspect);
    QCOMPARE(data.overallColorDepth, overallDepth);
    QCOMPARE(data.deviceColorDepth, deviceDepth);
}

// Every value of the fractional bytes and of the image size comes back as it
// was loaded (gamma 1.13 is 112.99... x 100 in double precision).
void TST_EDID_CLASS_DISPLAY_PARAMETERS::UneditedBlockWritesItsBytes_data()
{
    QTest::addColumn<QByteArray>("block");
    // Each of the 256 values sweeps gamma byte 9 upward and aspect byte 10 downward. It also
    // changes the low byte of the horizontal size and the high byte of the vertical size, and all
    // of them must be written back unchanged.
    for (int value = 0; value < 256; ++value)
    {
        QByteArray block = Hex("01 00 0C D2 04 2E 16 80 07 38 04 A5 78 4E 77");
        block[3 + 9] = char(value);
        block[3 + 10] = char(255 - value);
        block[3 + 0] = char(value);
        block[3 + 3] = char(value);
        QTest::newRow(qPrintable(QStringLiteral("byte %1").arg(value))) << block;
    }
    QTest::newRow("length 11: written as 12 zero-based bytes")
        << Hex("01 00 0B D2 04 2E 16 80 07 38 04 A5 78 4E");
}

void TST_EDID_CLASS_DISPLAY_PARAMETERS::UneditedBlockWritesItsBytes()
{
    QFETCH(QByteArray, block);
    CLASS_DISPLAY_PARAMETERS_BLOCK parameters(block);
    parameters.UpdateRawData();
    // A twelve-byte block must come back identical, while the length-11 row becomes the default
    // twelve zero bytes.
    const QByteArray expected = (block.at(2) == 12) ? block : Hex("01 00 0C") + QByteArray(12, '\0');
    QCOMPARE(ToHex(parameters.GetRawData()), ToHex(expected));
}

void TST_EDID_CLASS_DISPLAY_PARAMETERS::Encode_data()
{
    QTest::addColumn<float>("width");
    QTest::addColumn<double>("gamma");
    QTest::addColumn<double>("aspect");
    QTest::addColumn<int>("overallDepth");
    QTest::addColumn<int>("deviceDepth");
    QTest::addColumn<QByteArray>("payload");

    // 1.13 × 100 lands just under 113 in double precision, so getting 13 (0D) in the gamma byte
    // needs rounding to nearest; 0.1 mm becomes 1 tenth, 01 00.
    QTest::newRow("gamma 1.13 is written as 13")
        << 0.1F << 1.13 << 1.0 << 1 << 1 << Hex("01 00 00 00 00 00 00 00 00 0D 00 00");
    // Depths pack overall − 1 into the high nibble and device − 1 into the low one, so 8 and 10
    // give 7 and 9, written as 79.
    QTest::newRow("gamma 2.2, aspect 1.78, depths 8 and 10")
        << 123.4F << 2.2 << 1.78 << 8 << 10 << Hex("D2 04 00 00 00 00 00 00 00 78 4E 79");
    // 6553.54 mm is 65535.4 tenths and rounds to FF FF. 2.204 rounds to 120 (78) and 1.776 to 78
    // (4E), and depths 16 and 1 give F0.
    QTest::newRow("nearest step: 2.204 and 6553.54 mm")
        << 6553.54F << 2.204 << 1.776 << 16 << 1 << Hex("FF FF 00 00 00 00 00 00 00 78 4E F0");
    // -inf rounds to INT_MIN and NaN to 0; "- 100" and "- 1" keep the low bits.
    QTest::newRow("gamma -inf, aspect NaN, depths INT_MIN")
        << 0.1F << -std::numeric_limits<double>::infinity() << std::numeric_limits<double>::quiet_NaN()
        << std::numeric_limits<int>::min() << std::numeric_limits<int>::min()
        << Hex("01 00 00 00 00 00 00 00 00 9C 9C FF");
}

void TST_EDID_CLASS_DISPLAY_PARAMETERS::Encode()
{
    QFETCH(float, width);
    QFETCH(double, gamma);
    QFETCH(double, aspect);
    QFETCH(int, overallDepth);
    QFETCH(int, deviceDepth);
    QFETCH(QByteArray, payload);

    CLASS_DISPLAY_PARAMETERS_BLOCK parameters;
    QVERIFY(parameters.GetRawData().isEmpty());
    // A fresh record leaves every field not set below at its default, so the other payload bytes
    // show what those defaults encode to, zeros here.
    T_DISPLAY_PARAMETERS_DATA data;
    data.horizontalImageSize = width;
    data.gamma = gamma;
    data.aspectRatio = aspect;
    data.overallColorDepth = overallDepth;
    data.deviceColorDepth = deviceDepth;
    parameters.SetDisplayParametersData(data);
    // SetRevision(1) puts 01 into the second header byte, giving 01 01 0C.
    parameters.SetRevision(1);
    parameters.UpdateRawData();
    QCOMPARE(ToHex(parameters.GetRawData()), ToHex(Hex("01 01 0C") + payload));
}

QTEST_GUILESS_MAIN(TST_EDID_CLASS_DISPLAY_PARAMETERS)
#include "tst_EDID_ClassDisplayParameters.moc"
