/*
 * Checks CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII, which handles two DisplayID text blocks
 * whose whole payload is the text. These are the serial number block (tag 0x0A) and the general
 * purpose ASCII string block (tag 0x0B). Load rows decode a block, read GetText and write back
 * without edits, while Write rows set new text on a new or loaded block. On writing, the length
 * byte follows the bytes actually present, and bytes that are not valid UTF-8 are written back as
 * loaded until SetText changes the text.
 */
#include <QtTest>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassSerialNumberAndGeneralPurposeAscii.h"
#include "TestData.h"

class TST_EDID_CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII : public QObject
{
    Q_OBJECT

private slots:
    void Load_data();
    void Load();
    void Write_data();
    void Write();
};

void TST_EDID_CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII::Load_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written"); // UpdateRawData without edits

    QTest::newRow("serial number") << Hex("0A 00 03 31 32 33") << true << "123" << Hex("0A 00 03 31 32 33");
    // The second header byte 29 holds revision and flags and must be written back as loaded.
    QTest::newRow("ASCII string keeps revision and flags")
        << Hex("0B 29 02 41 42") << true << "AB" << Hex("0B 29 02 41 42");
    QTest::newRow("empty payload") << Hex("0B 00 00") << true << "" << Hex("0B 00 00");
    // Length 05 with only two data bytes gives "AB", and the write uses the real size, 02.
    QTest::newRow("length past the data") << Hex("0A 00 05 41 42") << true << "AB" << Hex("0A 00 02 41 42");
    // Bytes that are not UTF-8 are kept while the text is not edited.
    QTest::newRow("Latin-1 byte survives") << Hex("0B 00 03 E9 41 00") << true
                                           << QString::fromUtf8("\xEF\xBF\xBD"
                                                                "A\0",
                                                                5)
                                           << Hex("0B 00 03 E9 41 00");
    // Tag 0x0C is neither of the two kinds, so IsValid is false, GetText is empty, and the raw
    // bytes are compared without a write.
    QTest::newRow("tag 0x0C is refused") << Hex("0C 00 02 41 42") << false << "" << Hex("0C 00 02 41 42");
}

void TST_EDID_CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII::Load()
{
    QFETCH(QByteArray, block);
    QFETCH(bool, valid);
    QFETCH(QString, text);
    QFETCH(QByteArray, written);

    CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII ascii(block);
    QCOMPARE(ascii.IsValid(), valid);
    QCOMPARE(ascii.GetText(), text);
    if (valid)
    {
        ascii.UpdateRawData();
    }
    QCOMPARE(ToHex(ascii.GetRawData()), ToHex(written));
}

void TST_EDID_CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII::Write_data()
{
    QTest::addColumn<QByteArray>("block"); // empty: new blocks of both kinds
    QTest::addColumn<bool>("serialNumber");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("new ASCII string") << QByteArray() << false << "AB" << Hex("0B 00 02 41 42");
    QTest::newRow("new serial number") << QByteArray() << true << "1" << Hex("0A 00 01 31");
    QTest::newRow("new, empty text") << QByteArray() << true << "" << Hex("0A 00 00");
    QTest::newRow("non-ASCII text in UTF-8")
        << QByteArray() << false << QString::fromUtf8("é") << Hex("0B 00 02 C3 A9");
    // A loaded block keeps its own tag; the bool column is used only when no block is given.
    QTest::newRow("loaded serial number keeps its tag")
        << Hex("0A 00 03 31 32 33") << true << "XY" << Hex("0A 00 02 58 59");
    // Once edited, the text is encoded as UTF-8, so the loaded Latin-1 byte E9 is gone.
    QTest::newRow("edited Latin-1 text is rewritten")
        << Hex("0B 00 02 E9 41") << false << "A" << Hex("0B 00 01 41");
    // The length byte keeps only the low 8 bits of 300, 300 − 256 = 44 (2C), while all 300 text
    // bytes are written.
    QTest::newRow("300 characters: length byte 44")
        << QByteArray() << false << QString(300, QLatin1Char('x')) << Hex("0B 00 2C") + QByteArray(300, 'x');
}

void TST_EDID_CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII::Write()
{
    QFETCH(QByteArray, block);
    QFETCH(bool, serialNumber);
    QFETCH(QString, text);
    QFETCH(QByteArray, written);

    // The bool constructor picks the tag of a new block, 0x0A for a serial number and 0x0B
    // otherwise, and leaves the block without raw bytes until UpdateRawData.
    CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII ascii =
        block.isEmpty() ? CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII(serialNumber)
                        : CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII(block);
    if (block.isEmpty())
    {
        QVERIFY(ascii.GetRawData().isEmpty());
        QCOMPARE(int(ascii.GetTag()), serialNumber ? 0x0A : 0x0B);
    }
    ascii.SetText(text);
    ascii.UpdateRawData();
    QCOMPARE(ToHex(ascii.GetRawData()), ToHex(written));
    QCOMPARE(ascii.GetText(), text);
}

QTEST_GUILESS_MAIN(TST_EDID_CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII)
#include "tst_EDID_ClassSerialNumberAndGeneralPurposeAscii.moc"
