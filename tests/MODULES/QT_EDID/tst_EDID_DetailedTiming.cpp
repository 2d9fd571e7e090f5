/*
 * Checks decoding and encoding of 18-byte detailed timing descriptors against fixed byte strings.
 * Most tests decode DTD_1080P or a variant of it through Decode, which calls
 * DecodeDetailedTimingBytes with the name "NAME". They then either compare fields or pass the
 * record to EncodeDetailedTimingBytes and compare the 18 bytes it writes.
 * ComputeDetailedTimingRates is checked on its own. The refusal tests also require the encoder to
 * leave its output buffer as it was when it rejects a field.
 */
#include <QtTest>

#include "MODULES/QT_EDID/EDID_DetailedTiming.h"
#include "TestData.h"

namespace
{
// Pixel clock 0x3A02 = 14850 × 10 kHz = 148.5 MHz. Lines have 1920 active plus 280 blanking
// pixels, and there are 1080 active plus 45 blanking lines. Byte 17 = 0x1E sets sync type 3 with
// both polarities positive.
const char* DTD_1080P = "02 3A 80 18 71 38 2D 40 58 2C 45 00 50 D0 21 00 00 1E";

// Decodes into a fresh record. The decoder gets only a pointer, so the array must hold the whole
// descriptor. The name argument comes back as format.name.
T_DETAILED_TIMING Decode(const QByteArray& bytes)
{
    T_DETAILED_TIMING timing;
    DecodeDetailedTimingBytes(reinterpret_cast<const Byte*>(bytes.constData()), QStringLiteral("NAME"),
                              timing);
    return timing;
}

// Decodes again on each call, so every test can change its own copy.
T_DETAILED_TIMING Timing1080p()
{
    return Decode(Hex(DTD_1080P));
}
} // namespace

// QTest runs each private slot as a test. A slot ending in _data supplies the rows for the slot of
// the same name.
class TST_EDID_DETAILED_TIMING : public QObject
{
    Q_OBJECT

private slots:
    void Decode1080p();
    void DecodeFlags_data();
    void DecodeFlags();
    void Rates_data();
    void Rates();
    void RoundTrip_data();
    void RoundTrip();
    void EncodeUsesPorchesNotBlanking();
    void EncodeIgnoresScanType();
    void EncodeRefusesValuesThatDoNotFit_data();
    void EncodeRefusesValuesThatDoNotFit();
    void EncodeFieldMaxima();
};

void TST_EDID_DETAILED_TIMING::Decode1080p()
{
    const T_DETAILED_TIMING t = Timing1080p();
    const T_FORMAT_PARAMETERS& f = t.format;
    QCOMPARE(f.pixelClock, QWord(148500000));
    QCOMPARE(f.hActive, Word(1920));
    QCOMPARE(t.hBlanking, Word(280));
    QCOMPARE(f.vActive, Word(1080));
    QCOMPARE(t.vBlanking, Word(45));
    QCOMPARE(f.hFrontPorch, Word(88));
    QCOMPARE(f.hSync, Word(44));
    // The back porch is not stored in the bytes. It is what remains of the blanking: 280 − 88 − 44
    // = 148, and vertically 45 − 4 − 5 = 36.
    QCOMPARE(f.hBackPorch, Word(148));
    QCOMPARE(f.vFrontPorch, Word(4));
    QCOMPARE(f.vSync, Byte(5));
    QCOMPARE(f.vBackPorch, Word(36));
    // Totals add active and blanking: 1920 + 280 = 2200 and 1080 + 45 = 1125.
    QCOMPARE(f.hTotal, Word(2200));
    QCOMPARE(f.vTotal, Word(1125));
    // Line rate is in Hz: 148500000 / 2200 = 67500. Refresh is in millihertz: 67500 / 1125 = 60
    // Hz, stored as 60000.
    QCOMPARE(f.lineRate, DWord(67500));
    QCOMPARE(f.refreshRate, DWord(60000));
    // Image size comes from bytes 12–14. 0x50 with the high nibble 2 of 0x21 gives 0x250 = 592;
    // 0xD0 with the low nibble 1 gives 0x1D0 = 464.
    QCOMPARE(t.hImageSize, Word(592));
    QCOMPARE(t.vImageSize, Word(464));
    QCOMPARE(t.hBorder, Word(0));
    QCOMPARE(t.vBorder, Word(0));
    QVERIFY(!t.interlaced);
    QCOMPARE(t.stereoMode, 0);
    QCOMPARE(t.syncType, 3);
    QCOMPARE(f.vSyncPositive, Byte(1));
    QCOMPARE(f.hSyncPositive, Byte(1));
    QCOMPARE(f.scanType, SCAN_TYPE_PROGRESSIVE);
    // These values are set by the decoder, not read from the bytes. The aspect ratio matches
    // 1920:1080 = 16:9 rather than the 592:464 image size.
    QCOMPARE(f.aspectRatio, ASPECT_16_9);
    QCOMPARE(f.family, FORMAT_FAMILY_COMPUTER);
    QCOMPARE(f.tableRow, Byte(255));
    QCOMPARE(f.pixelRepetition, Byte(1));
    QCOMPARE(f.interlaced, Word(0));
    QCOMPARE(f.vActive2, Word(0));
    QCOMPARE(f.name, QStringLiteral("NAME"));
}

void TST_EDID_DETAILED_TIMING::DecodeFlags_data()
{
    // Each row overwrites only byte 17 of the 1080p descriptor and lists the flags expected from
    // it.
    QTest::addColumn<int>("byte17");
    QTest::addColumn<bool>("interlaced");
    QTest::addColumn<int>("stereo");
    QTest::addColumn<int>("sync");
    QTest::addColumn<int>("vPositive");
    QTest::addColumn<int>("hPositive");
    QTest::newRow("00") << 0x00 << false << 0 << 0 << 0 << 0;
    QTest::newRow("interlaced") << 0x80 << true << 0 << 0 << 0 << 0;
    QTest::newRow("stereo 1 is bit 0") << 0x01 << false << 1 << 0 << 0 << 0;
    QTest::newRow("stereo 2") << 0x20 << false << 2 << 0 << 0 << 0;
    // Stereo mode takes bits 6–5 as its high two bits and bit 0 as its low bit. 0x20 sets bits 6–5
    // to 01, giving 2; 0x61 sets them to 11 plus bit 0, giving 7.
    QTest::newRow("stereo 7") << 0x61 << false << 7 << 0 << 0 << 0;
    // Sync type is bits 4–3, V polarity is bit 2 and H polarity is bit 1. 0x16 gives 10, 1, 1;
    // 0x0C gives 01, 1, 0.
    QTest::newRow("sync 2, polarities") << 0x16 << false << 0 << 2 << 1 << 1;
    QTest::newRow("sync 1, v only") << 0x0C << false << 0 << 1 << 1 << 0;
}

void TST_EDID_DETAILED_TIMING::DecodeFlags()
{
    QFETCH(int, byte17);
    QFETCH(bool, interlaced);
    QFETCH(int, stereo);
    QFETCH(int, sync);
    QFETCH(int, vPositive);
    QFETCH(int, hPositive);
    QByteArray bytes = Hex(DTD_1080P);
    // Only the flags byte changes, so any difference in the result comes from the flags.
    bytes[17] = char(byte17);
    const T_DETAILED_TIMING t = Decode(bytes);
    QCOMPARE(t.interlaced, interlaced);
    // The scan type follows the interlace bit: set gives SCAN_TYPE_INTERLACED_3, clear gives
    // progressive.
    QCOMPARE(t.format.scanType, interlaced ? SCAN_TYPE_INTERLACED_3 : SCAN_TYPE_PROGRESSIVE);
    QCOMPARE(t.stereoMode, stereo);
    QCOMPARE(t.syncType, sync);
    QCOMPARE(int(t.format.vSyncPositive), vPositive);
    QCOMPARE(int(t.format.hSyncPositive), hPositive);
}

void TST_EDID_DETAILED_TIMING::Rates_data()
{
    // Both results are truncated integers: line rate in Hz and refresh in millihertz.
    QTest::addColumn<qulonglong>("clock");
    QTest::addColumn<int>("hTotal");
    QTest::addColumn<int>("vTotal");
    QTest::addColumn<uint>("lineRate");
    QTest::addColumn<uint>("refreshRate");
    // 25175000 / 800 = 31468.75 truncates to 31468. The expected 59940 is 25175000000 / 420000
    // truncated, one more than the truncated line rate alone gives (31468000 / 525 = 59939).
    QTest::newRow("640x480 remainder term adds 1") << 25175000ull << 800 << 525 << 31468u << 59940u;
    // 27000000 / 858 = 31468.5 and 858 × 525 = 450450 pixels per frame, so 720x480p gives the same
    // rates as 640x480.
    QTest::newRow("720x480p") << 27000000ull << 858 << 525 << 31468u << 59940u;
    QTest::newRow("1080p60") << 148500000ull << 2200 << 1125 << 67500u << 60000u;
    // A total of 0 counts as 1, so there is no division by zero: 10000 / 1 = 10000 Hz and 10000 ×
    // 1000 = 10000000 mHz.
    QTest::newRow("zero totals count as 1") << 10000ull << 0 << 0 << 10000u << 10000000u;
}

void TST_EDID_DETAILED_TIMING::Rates()
{
    QFETCH(qulonglong, clock);
    QFETCH(int, hTotal);
    QFETCH(int, vTotal);
    QFETCH(uint, lineRate);
    QFETCH(uint, refreshRate);
    DWord line = 0;
    DWord refresh = 0;
    ComputeDetailedTimingRates(clock, Word(hTotal), Word(vTotal), line, refresh);
    QCOMPARE(line, DWord(lineRate));
    QCOMPARE(refresh, DWord(refreshRate));
}

void TST_EDID_DETAILED_TIMING::RoundTrip_data()
{
    // Each row must come back byte for byte after a decode and an encode, including values that no
    // ordinary mode uses.
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("1080p") << Hex(DTD_1080P);
    QTest::newRow("1080i field values") << Hex("01 1D 80 18 71 1C 16 20 58 2C 25 00 C4 8E 21 00 00 9E");
    // Bytes of 0xFF fill every packed field to its widest value. Byte 17 = 0x7F sets every flag
    // except interlace.
    QTest::newRow("wide fields and borders") << Hex("FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF 12 34 7F");
    // Bytes 3–4 give only 16 pixels of H blanking, while front porch 88 plus sync 44 is already
    // 132. The round trip must still return these exact bytes.
    QTest::newRow("porches beyond blanking") << Hex("02 3A 80 10 70 38 2D 40 58 2C 45 00 50 D0 21 00 00 1E");
    // Clock bytes 00 01 read little-endian as 0x0100 = 256 × 10 kHz = 2.56 MHz, with every other
    // field zero.
    QTest::newRow("clock 00 01") << Hex("00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
}

void TST_EDID_DETAILED_TIMING::RoundTrip()
{
    QFETCH(QByteArray, bytes);
    const T_DETAILED_TIMING timing = Decode(bytes);
    // Filled with 0x55 rather than zeros, so any byte the encoder does not write shows up in the
    // comparison.
    QByteArray out(18, char(0x55));
    QString refusal;
    QVERIFY2(EncodeDetailedTimingBytes(timing, reinterpret_cast<Byte*>(out.data()), refusal),
             qPrintable(refusal));
    // Compared as hex text so that a failure prints readable bytes.
    QCOMPARE(ToHex(out), ToHex(bytes));
}

void TST_EDID_DETAILED_TIMING::EncodeUsesPorchesNotBlanking()
{
    T_DETAILED_TIMING timing = Timing1080p();
    // These blanking and total values disagree with the porches. The encoder must derive blanking
    // from the porches (88 + 44 + 148 = 280 and 4 + 5 + 36 = 45), so these values must not reach
    // the bytes.
    timing.hBlanking = 999;
    timing.vBlanking = 7;
    timing.format.hTotal = 1;
    QByteArray out(18, '\0');
    QString refusal;
    QVERIFY(EncodeDetailedTimingBytes(timing, reinterpret_cast<Byte*>(out.data()), refusal));
    const T_DETAILED_TIMING back = Decode(out);
    QCOMPARE(back.hBlanking, Word(280));
    QCOMPARE(back.vBlanking, Word(45));
}

void TST_EDID_DETAILED_TIMING::EncodeIgnoresScanType()
{
    T_DETAILED_TIMING timing = Timing1080p();
    // The scan type says interlaced but the boolean says not. Bit 7 of byte 17 must follow the
    // boolean.
    timing.format.scanType = SCAN_TYPE_INTERLACED_3;
    timing.interlaced = false;
    QByteArray out(18, '\0');
    QString refusal;
    QVERIFY(EncodeDetailedTimingBytes(timing, reinterpret_cast<Byte*>(out.data()), refusal));
    QCOMPARE(int(Byte(out.at(17)) & 0x80), 0);
}

void TST_EDID_DETAILED_TIMING::EncodeRefusesValuesThatDoNotFit_data()
{
    // Each row names one field, a value too wide for its packed bits, and the exact refusal text.
    // For blanking rows the text reports the resulting sum.
    QTest::addColumn<QString>("field");
    QTest::addColumn<qlonglong>("value");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("clock 0") << "pixelClock" << 0ll
                             << "Pixel clock out of range for a detailed timing descriptor: 0";
    // The clock is stored in 10 kHz units. 9999 Hz would encode as 0 units, and 655360000 is 65536
    // units, one past 16 bits.
    QTest::newRow("clock below 10 kHz")
        << "pixelClock" << 9999ll << "Pixel clock out of range for a detailed timing descriptor: 9999";
    QTest::newRow("clock 655.36 MHz")
        << "pixelClock" << 655360000ll
        << "Pixel clock out of range for a detailed timing descriptor: 655360000";
    // Active sizes and image sizes are 12-bit fields, so 4096 is the first value that does not
    // fit.
    QTest::newRow("H active 4096") << "hActive" << 4096ll
                                   << "H active does not fit in a detailed timing descriptor: 4096";
    QTest::newRow("V active 4096") << "vActive" << 4096ll
                                   << "V active does not fit in a detailed timing descriptor: 4096";
    // H front porch and H sync have 10 bits, so 1024 is one past their maximum.
    QTest::newRow("H front porch 1024")
        << "hFrontPorch" << 1024ll << "H front porch does not fit in a detailed timing descriptor: 1024";
    QTest::newRow("H sync 1024") << "hSync" << 1024ll
                                 << "H sync does not fit in a detailed timing descriptor: 1024";
    // The encoder sums the porches: 88 + 44 + 3964 = 4096, one past the 12-bit blanking field. The
    // refusal therefore names H blanking rather than the back porch.
    QTest::newRow("H blanking 4096") << "hBackPorch" << 3964ll
                                     << "H blanking does not fit in a detailed timing descriptor: 4096";
    // V front porch and V sync have 6 bits each, so 64 is the first value refused.
    QTest::newRow("V front porch 64")
        << "vFrontPorch" << 64ll << "V front porch does not fit in a detailed timing descriptor: 64";
    QTest::newRow("V sync 64") << "vSync" << 64ll
                               << "V sync does not fit in a detailed timing descriptor: 64";
    // 4 + 5 + 4087 = 4096, which exceeds the 12-bit V blanking field.
    QTest::newRow("V blanking 4096") << "vBackPorch" << 4087ll
                                     << "V blanking does not fit in a detailed timing descriptor: 4096";
    QTest::newRow("H image 4096") << "hImageSize" << 4096ll
                                  << "H image size does not fit in a detailed timing descriptor: 4096";
    QTest::newRow("V image 4096") << "vImageSize" << 4096ll
                                  << "V image size does not fit in a detailed timing descriptor: 4096";
    // Borders are single bytes, so 256 is refused.
    QTest::newRow("H border 256") << "hBorder" << 256ll
                                  << "H border does not fit in a detailed timing descriptor: 256";
    QTest::newRow("V border 256") << "vBorder" << 256ll
                                  << "V border does not fit in a detailed timing descriptor: 256";
    // Stereo mode has 3 bits and sync type 2, so 8 and 4 are the first values refused.
    QTest::newRow("stereo 8") << "stereoMode" << 8ll
                              << "Stereo mode does not fit in a detailed timing descriptor: 8";
    QTest::newRow("sync type 4") << "syncType" << 4ll
                                 << "Sync type does not fit in a detailed timing descriptor: 4";
    // -1 is reported as itself, not as a wrapped unsigned value.
    QTest::newRow("negative stereo") << "stereoMode" << -1ll
                                     << "Stereo mode does not fit in a detailed timing descriptor: -1";
}

void TST_EDID_DETAILED_TIMING::EncodeRefusesValuesThatDoNotFit()
{
    QFETCH(QString, field);
    QFETCH(qlonglong, value);
    QFETCH(QString, refusal);
    T_DETAILED_TIMING t = Timing1080p();
    T_FORMAT_PARAMETERS& f = t.format;
    // Maps each field name to a setter that writes the row's value, cast to the field's type. The
    // setters capture t, f and value by reference, so calling one changes this test's record.
    const QMap<QString, std::function<void()>> setters = {
        {"pixelClock", [&] { f.pixelClock = QWord(value); }},
        {"hActive", [&] { f.hActive = Word(value); }},
        {"vActive", [&] { f.vActive = Word(value); }},
        {"hFrontPorch", [&] { f.hFrontPorch = Word(value); }},
        {"hSync", [&] { f.hSync = Word(value); }},
        {"hBackPorch", [&] { f.hBackPorch = Word(value); }},
        {"vFrontPorch", [&] { f.vFrontPorch = Word(value); }},
        {"vSync", [&] { f.vSync = Byte(value); }},
        {"vBackPorch", [&] { f.vBackPorch = Word(value); }},
        {"hImageSize", [&] { t.hImageSize = Word(value); }},
        {"vImageSize", [&] { t.vImageSize = Word(value); }},
        {"hBorder", [&] { t.hBorder = Word(value); }},
        {"vBorder", [&] { t.vBorder = Word(value); }},
        {"stereoMode", [&] { t.stereoMode = SDWord(value); }},
        {"syncType", [&] { t.syncType = SDWord(value); }},
    };
    // A misspelt field name in the data fails here instead of encoding the unchanged 1080p record.
    QVERIFY(setters.contains(field));
    setters.value(field)();
    QByteArray out(18, char(0x55));
    QString text;
    QVERIFY(!EncodeDetailedTimingBytes(t, reinterpret_cast<Byte*>(out.data()), text));
    QCOMPARE(text, refusal);
    // A refused encode leaves all 18 bytes as they were.
    QCOMPARE(out, QByteArray(18, char(0x55)));
}

void TST_EDID_DETAILED_TIMING::EncodeFieldMaxima()
{
    // Every field at its largest value is accepted and read back unchanged.
    T_DETAILED_TIMING t;
    T_FORMAT_PARAMETERS& f = t.format;
    // 65535 × 10 kHz, the largest clock the 16-bit field holds.
    f.pixelClock = 655350000;
    f.hActive = 4095;
    f.vActive = 4095;
    f.hFrontPorch = 1023;
    f.hSync = 1023;
    // The back porches make each blanking sum reach exactly 12 bits: 1023 + 1023 + 2049 = 4095 and
    // 63 + 63 + 3969 = 4095.
    f.hBackPorch = 4095 - 2046;
    f.vFrontPorch = 63;
    f.vSync = 63;
    f.vBackPorch = 4095 - 126;
    t.hImageSize = 4095;
    t.vImageSize = 4095;
    t.hBorder = 255;
    t.vBorder = 255;
    t.stereoMode = 7;
    t.syncType = 3;
    f.vSyncPositive = 1;
    f.hSyncPositive = 1;
    // With interlace, stereo 7, sync type 3 and both polarities set, byte 17 is 0xFF too, so all
    // 18 bytes are all ones.
    t.interlaced = true;
    QByteArray out(18, '\0');
    QString refusal;
    QVERIFY2(EncodeDetailedTimingBytes(t, reinterpret_cast<Byte*>(out.data()), refusal), qPrintable(refusal));
    QCOMPARE(ToHex(out), ToHex(Hex("FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF")));
}

QTEST_GUILESS_MAIN(TST_EDID_DETAILED_TIMING)
#include "tst_EDID_DetailedTiming.moc"
