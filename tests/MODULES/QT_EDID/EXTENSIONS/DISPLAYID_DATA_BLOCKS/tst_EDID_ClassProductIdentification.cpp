/*
 * Checks the DisplayID product identification block (tag 0x00) through
 * CLASS_PRODUCT_IDENTIFICATION_BLOCK. Its payload is a three-byte manufacturer ID, a 16-bit
 * little-endian product code, a 32-bit little-endian serial number, a week byte and a year byte
 * counted from 2000. Then comes a string length byte and the product string, so the fixed part is
 * twelve bytes. Decode rows read each field and write back without edits, Setters rows change ID,
 * year, week and string before writing, and NewBlock builds blocks from nothing.
 */
#include <QtTest>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassProductIdentification.h"
#include "TestData.h"

class TST_EDID_CLASS_PRODUCT_IDENTIFICATION : public QObject
{
    Q_OBJECT

private slots:
    void Decode_data();
    void Decode();
    void Setters_data();
    void Setters();
    void NewBlock();
};

void TST_EDID_CLASS_PRODUCT_IDENTIFICATION::Decode_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("code");
    QTest::addColumn<uint>("serial");
    QTest::addColumn<int>("week");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written"); // UpdateRawData without edits

    // Worked example: 41 42 43 is "ABC", 34 12 is 0x1234, E8 03 00 00 is 1000, and the week is 5.
    // Year byte 17 (23) gives 2023, and string length 3 takes "XYZ".
    const QByteArray example = Hex("00 00 0F 41 42 43 34 12 E8 03 00 00 05 17 03 58 59 5A");
    QTest::newRow("worked example") << example << "ABC" << 0x1234 << 1000u << 5 << 2023 << "XYZ" << example;
    // Year byte FF is 2000 + 255 = 2255, and string length 0 gives an empty string.
    const QByteArray year2255 = Hex("00 00 0C 58 59 5A 00 00 FF FF FF FF 00 FF 00");
    QTest::newRow("year byte FF, serial FFFFFFFF")
        << year2255 << "XYZ" << 0 << 0xFFFFFFFFu << 0 << 2255 << "" << year2255;
    // The second header byte 03 is kept on write back, and a zero byte does not end the ID: all
    // three bytes become characters.
    const QByteArray zeroInId = Hex("00 03 0C 41 00 43 00 00 00 00 00 00 00 00 00");
    QTest::newRow("zero byte inside the ID is kept")
        << zeroInId << QString::fromUtf8("A\0C", 3) << 0 << 0u << 0 << 2000 << "" << zeroInId;
    // The string length runs past the payload: only the bytes the payload
    // holds are taken, and the block writes back as it was.
    const QByteArray shortString = Hex("00 00 0E 41 42 43 00 00 00 00 00 00 00 00 05 58 59");
    QTest::newRow("string length past the payload")
        << shortString << "ABC" << 0 << 0u << 0 << 2000 << "XY" << shortString;
    // Fields the payload is too short for keep their defaults.
    QTest::newRow("payload of 4 bytes: the product code is cut")
        << Hex("00 00 04 41 42 43 34") << "ABC" << 0 << 0u << 0 << 2000 << ""
        << Hex("00 00 0C 41 42 43 00 00 00 00 00 00 00 00 00");
    // The length byte 0F promises more than the five payload bytes present. The ID and product
    // code decode, the rest keep defaults, and, as with the 4-byte row, the block is written back
    // with length 0C and zeros.
    QTest::newRow("length byte longer than the data")
        << Hex("00 00 0F 41 42 43 34 12") << "ABC" << 0x1234 << 0u << 0 << 2000 << ""
        << Hex("00 00 0C 41 42 43 34 12 00 00 00 00 00 00 00");
    // Without a length byte the ID reads as three NUL characters, and the year reads as 2000 from
    // a year byte of 0.
    QTest::newRow("header only") << Hex("00 00") << QString::fromUtf8("\0\0\0", 3) << 0 << 0u << 0 << 2000
                                 << "" << Hex("00 00 0C 00 00 00 00 00 00 00 00 00 00 00 00");
}

void TST_EDID_CLASS_PRODUCT_IDENTIFICATION::Decode()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, id);
    QFETCH(int, code);
    QFETCH(uint, serial);
    QFETCH(int, week);
    QFETCH(int, year);
    QFETCH(QString, text);
    QFETCH(QByteArray, written);

    CLASS_PRODUCT_IDENTIFICATION_BLOCK product(block);
    QVERIFY(product.IsValid());
    QCOMPARE(product.GetManufacturerId(), id);
    QCOMPARE(int(product.GetProductCode()), code);
    QCOMPARE(uint(product.GetSerialNumber()), serial);
    QCOMPARE(product.GetWeekOfManufacture(), week);
    QCOMPARE(product.GetYearOfManufacture(), year);
    QCOMPARE(product.GetProductIdString(), text);
    product.UpdateRawData();
    QCOMPARE(ToHex(product.GetRawData()), ToHex(written));
}

void TST_EDID_CLASS_PRODUCT_IDENTIFICATION::Setters_data()
{
    QTest::addColumn<QByteArray>("block"); // empty: a new block
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("week");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("payload");

    // A loaded twelve-byte block with ID "XYZ", week 1, year byte 17 and no string.
    const QByteArray loaded = Hex("00 00 0C 58 59 5A 00 00 00 00 00 00 01 17 00");
    // A two-character ID is padded with a zero byte to three; year 2023 is written as 17 and week
    // 5 as 05.
    QTest::newRow("short ID on a new block")
        << QByteArray() << "AB" << 2023 << 5 << "" << Hex("41 42 00 00 00 00 00 00 00 05 17 00");
    QTest::newRow("short ID on a loaded block is padded with zeros")
        << loaded << "AB" << 2023 << 1 << "" << Hex("41 42 00 00 00 00 00 00 00 01 17 00");
    // Only the first three bytes of the ID are written, though GetManufacturerId still returns all
    // four characters.
    QTest::newRow("long ID is cut to three bytes")
        << loaded << "ABCD" << 2023 << 1 << "" << Hex("41 42 43 00 00 00 00 00 00 01 17 00");
    // The ID is taken as UTF-8 bytes, so "é" fills two of the three bytes with C3 A9.
    QTest::newRow("ID of one two-byte character")
        << loaded << QString::fromUtf8("é") << 2023 << 1 << "" << Hex("C3 A9 00 00 00 00 00 00 00 01 17 00");
    // Week 300 keeps its low byte, 300 − 256 = 44 (2C), and year 1999 is written as FF, one below
    // the 2000 base; GetYearOfManufacture must still return 1999.
    QTest::newRow("year 1999 and week 300")
        << loaded << "XYZ" << 1999 << 300 << "" << Hex("58 59 5A 00 00 00 00 00 00 2C FF 00");
    // The product string is written as UTF-8 after its byte count, so "é" becomes 02 C3 A9.
    QTest::newRow("string of one non-ASCII character")
        << loaded << "XYZ" << 2023 << 1 << QString::fromUtf8("é")
        << Hex("58 59 5A 00 00 00 00 00 00 01 17 02 C3 A9");
    // Setting an empty string drops the loaded "XYZ" and writes length 00, shrinking the payload
    // from 15 to 12 bytes.
    QTest::newRow("empty string") << Hex("00 00 0F 41 42 43 34 12 E8 03 00 00 05 17 03 58 59 5A") << "ABC"
                                  << 2023 << 5 << "" << Hex("41 42 43 34 12 E8 03 00 00 05 17 00");
}

void TST_EDID_CLASS_PRODUCT_IDENTIFICATION::Setters()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, id);
    QFETCH(int, year);
    QFETCH(int, week);
    QFETCH(QString, text);
    QFETCH(QByteArray, payload);

    CLASS_PRODUCT_IDENTIFICATION_BLOCK product =
        block.isEmpty() ? CLASS_PRODUCT_IDENTIFICATION_BLOCK() : CLASS_PRODUCT_IDENTIFICATION_BLOCK(block);
    product.SetManufacturerId(id);
    product.SetYearOfManufacture(year);
    product.SetWeekOfManufacture(week);
    product.SetProductIdString(text);
    QCOMPARE(product.GetManufacturerId(), id); // the text field keeps the whole ID
    QCOMPARE(product.GetYearOfManufacture(), year);
    // GetPayloadBytes covers only the twelve fixed bytes, so it is checked against the start of
    // the expected payload; the full raw data adds a header whose length byte is the payload size.
    QCOMPARE(ToHex(product.GetPayloadBytes()), ToHex(payload.left(12)));
    product.UpdateRawData();
    QCOMPARE(ToHex(product.GetRawData()),
             ToHex(Hex("00 00") + QByteArray(1, char(payload.size())) + payload));
}

void TST_EDID_CLASS_PRODUCT_IDENTIFICATION::NewBlock()
{
    CLASS_PRODUCT_IDENTIFICATION_BLOCK product;
    QVERIFY(product.GetRawData().isEmpty());
    QCOMPARE(int(product.GetTag()), 0x00);
    QCOMPARE(int(product.GetRevision()), 0);
    product.UpdateRawData();
    // A new block writes tag 0, revision 0, length 12 and twelve zero bytes.
    QCOMPARE(ToHex(product.GetRawData()), ToHex(Hex("00 00 0C") + QByteArray(12, '\0')));

    // As the wizard builds it.
    CLASS_PRODUCT_IDENTIFICATION_BLOCK wizard;
    wizard.SetManufacturerId(QStringLiteral("DEL"));
    wizard.SetProductCode(0xA07A);
    wizard.SetSerialNumber(0x01020304);
    wizard.SetRevision(1);
    wizard.SetHeaderFlags(3);
    wizard.UpdateRawData();
    // Revision 1 and header flags 3 share the second header byte: 3 << 3 | 1 = 0x19. DEL is
    // written as 44 45 4C, and the code and serial are little-endian, 7A A0 and 04 03 02 01.
    QCOMPARE(ToHex(wizard.GetRawData()), QStringLiteral("00 19 0C 44 45 4C 7A A0 04 03 02 01 00 00 00"));
    QCOMPARE(int(wizard.GetProductCode()), 0xA07A);
    QCOMPARE(uint(wizard.GetSerialNumber()), 0x01020304u);
}

QTEST_GUILESS_MAIN(TST_EDID_CLASS_PRODUCT_IDENTIFICATION)
#include "tst_EDID_ClassProductIdentification.moc"
