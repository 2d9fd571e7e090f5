// The DisplayID section header editor and the product identification editor.

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayIdHeader.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayIdProductIdentification.h"
#include "TestData.h"

namespace
{
// Strips the three bytes that come before the payload in the raw blocks used here, so later checks
// can index payload offsets directly (offset 11 below is the description length byte).
QByteArray Payload(const CLASS_ABSTRACT_DATA_BLOCK* block)
{
    return block->GetRawData().mid(3);
}
} // namespace

// Each private slot is one Qt Test case; a slot paired with a slot named with a _data suffix runs
// once per row that the _data slot adds, and reads the row through QFETCH.
class TestDisplayIdHeader : public QObject
{
    Q_OBJECT

private slots:
    void newHeader();
    void setVersion_data();
    void setVersion();
    void setProductType_data();
    void setProductType();
    void setExtensionCount_data();
    void setExtensionCount();
    void choosingReserved();

    void productNewWrite();
    void productLoadWrite_data();
    void productLoadWrite();
    void productFields();
    void productEmissions();
    void productDescriptionLimitedInBytes();
};

// A new header reports version 1.3, product type 0 and no extensions. The combo lists codes 0 to
// 7, with 7 as the one fixed "Reserved" item. The spin maxima of 15 and 255 keep the version
// within a nibble and the extension count within a byte.
void TestDisplayIdHeader::newHeader()
{
    CLASS_DISPLAY_ID_HEADER header;
    QCOMPARE(header.GetVersion(), QVersionNumber(1, 3));
    QCOMPARE(header.GetProductType(), 0);
    QCOMPARE(header.GetExtensionCount(), 0);
    QComboBox* combo = FindByCaption<QComboBox>(&header, QStringLiteral("Product Type"));
    QVERIFY(combo != nullptr);
    QCOMPARE(combo->count(), 8);
    QCOMPARE(combo->itemText(2), QStringLiteral("Display panel or other transducer, LCD or PDP module, etc"));
    QCOMPARE(combo->itemText(7), QStringLiteral("Reserved"));
    QCOMPARE(FindByCaption<QSpinBox>(&header, QStringLiteral("Version"))->maximum(), 15);
    QCOMPARE(FindByCaption<QSpinBox>(&header, QStringLiteral("Extension Count"))->maximum(), 255);
}

// These rows cover normalisation. A missing minor becomes 0, an empty version becomes 0.0, and a
// major above 15 is clamped to 15 while the minor is kept, so 20.3 reads back as 15.3.
void TestDisplayIdHeader::setVersion_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<QVersionNumber>("expected");
    QTest::newRow("1.3") << QVersionNumber(1, 3) << QVersionNumber(1, 3);
    QTest::newRow("empty") << QVersionNumber() << QVersionNumber(0, 0);
    QTest::newRow("one segment") << QVersionNumber(2) << QVersionNumber(2, 0);
    QTest::newRow("above 15") << QVersionNumber(20, 3) << QVersionNumber(15, 3);
    QTest::newRow("nibbles 15.15") << QVersionNumber(15, 15) << QVersionNumber(15, 15);
}

void TestDisplayIdHeader::setVersion()
{
    QFETCH(QVersionNumber, version);
    QFETCH(QVersionNumber, expected);
    CLASS_DISPLAY_ID_HEADER header;
    header.SetVersion(version);
    QCOMPARE(header.GetVersion(), expected);
}

// The expected column is what GetProductType returns, and text is the combo's current text. Codes
// 8 to 15 have no fixed item and show as "Reserved (n)". The values 16 and -1 are rejected: they
// read back as -1 with an empty current text.
void TestDisplayIdHeader::setProductType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << 0 << QStringLiteral("Extension");
    QTest::newRow("6") << 6 << 6 << QStringLiteral("Direct Drive monitor");
    QTest::newRow("7") << 7 << 7 << QStringLiteral("Reserved");
    // Codes 8-15 of the nibble are kept and given back.
    QTest::newRow("8") << 8 << 8 << QStringLiteral("Reserved (8)");
    QTest::newRow("15") << 15 << 15 << QStringLiteral("Reserved (15)");
    QTest::newRow("16 is no code") << 16 << -1 << QString();
    QTest::newRow("-1 is no code") << -1 << -1 << QString();
}

void TestDisplayIdHeader::setProductType()
{
    QFETCH(int, type);
    QFETCH(int, expected);
    QFETCH(QString, text);
    CLASS_DISPLAY_ID_HEADER header;
    // SetProductType called from code must not emit SIGNAL_ConfigurationChanged. The count is
    // checked after Pump, so a queued emission would be caught too.
    QSignalSpy changed(&header, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    header.SetProductType(type);
    QCOMPARE(header.GetProductType(), expected);
    QCOMPARE(FindByCaption<QComboBox>(&header, QStringLiteral("Product Type"))->currentText(), text);
    // Shown again after another code: still given back.
    header.SetProductType(3);
    header.SetProductType(type);
    QCOMPARE(header.GetProductType(), expected);
    Pump();
    QCOMPARE(changed.count(), 0);
}

// The extension count is clamped to 0 to 255: -1 reads back as 0, and 300 reads back as 255.
void TestDisplayIdHeader::setExtensionCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("255") << 255 << 255;
    QTest::newRow("-1 (invalid extension)") << -1 << 0;
    QTest::newRow("300") << 300 << 255;
}

void TestDisplayIdHeader::setExtensionCount()
{
    QFETCH(int, count);
    QFETCH(int, expected);
    CLASS_DISPLAY_ID_HEADER header;
    header.SetExtensionCount(count);
    QCOMPARE(header.GetExtensionCount(), expected);
}

// Picking the fixed "Reserved" item in the combo, as a user would, maps to code 7 and not to a
// "Reserved (n)" code.
void TestDisplayIdHeader::choosingReserved()
{
    CLASS_DISPLAY_ID_HEADER header;
    QComboBox* combo = FindByCaption<QComboBox>(&header, QStringLiteral("Product Type"));
    combo->setCurrentIndex(combo->findText(QStringLiteral("Reserved")));
    QCOMPARE(header.GetProductType(), 7);
}

void TestDisplayIdHeader::productNewWrite()
{
    // Writing a new empty block without touching any field gives the 15-byte default. Its third
    // byte, 0x0C, matches its 12 payload bytes.
    CLASS_DISPLAYID_PRODUCT_IDENTIFICATION editor(new CLASS_PRODUCT_IDENTIFICATION_BLOCK(), nullptr);
    editor.SLOT_WriteProductIdentification();
    // Empty vendor ID, product 0, serial 0, week 0, year 2000 (byte 0), no
    // string; revision 0, flags 0.
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()),
             ToHex(Hex("00 00 0C 00 00 00 00 00 00 00 00 00 00 00 00")));
}

// Each row is a whole block that must survive a load and a write byte for byte. The rows include
// vendor and description bytes that are not valid UTF-8, the largest product, serial and year
// values, and a second byte of 0xFF that carries revision and flags. The third byte becomes 0x0E
// when two description bytes follow, and 0x0F when three follow.
void TestDisplayIdHeader::productLoadWrite_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("full fields") << Hex("00 0A 0F 41 42 43 34 12 78 56 34 12 05 14 03 58 59 5A");
    QTest::newRow("product 65535, serial 4294967295, year 2255")
        << Hex("00 00 0C 41 42 43 FF FF FF FF FF FF 35 FF 00");
    QTest::newRow("vendor bytes that are not UTF-8") << Hex("00 00 0C FF FE 41 01 00 00 00 00 00 01 02 00");
    QTest::newRow("string that is not UTF-8") << Hex("00 00 0E 41 42 43 01 00 00 00 00 00 01 02 02 C3 28");
    QTest::newRow("revision 7 flags 31") << Hex("00 FF 0C 41 42 43 01 00 00 00 00 00 01 02 00");
}

void TestDisplayIdHeader::productLoadWrite()
{
    QFETCH(QByteArray, bytes);
    // The editor is built with no block, so the written bytes can come only from the loaded block.
    // Pump lets queued events from the load run before the write reads the fields.
    CLASS_DISPLAYID_PRODUCT_IDENTIFICATION editor(nullptr, nullptr);
    editor.SLOT_UpdateProductIdentification(new CLASS_PRODUCT_IDENTIFICATION_BLOCK(bytes));
    Pump();
    editor.SLOT_WriteProductIdentification();
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), ToHex(bytes));
}

// Traced write: vendor "ABC" gives 41 42 43, and product code 0x1234 is stored little-endian as 34
// 12. The serial 4294967295 gives FF FF FF FF, and week 52 gives 0x34. Year 2255 is stored as 2255
// - 2000 = 0xFF, followed by length 03 and "Mon" as 4D 6F 6E. The serial is a QDoubleSpinBox
// because 4294967295 is outside the int range that QSpinBox holds.
void TestDisplayIdHeader::productFields()
{
    CLASS_DISPLAYID_PRODUCT_IDENTIFICATION editor(new CLASS_PRODUCT_IDENTIFICATION_BLOCK(), nullptr);
    QLineEdit* vendor = FindByCaption<QLineEdit>(&editor, QStringLiteral("Vendor ID"));
    QCOMPARE(vendor->maxLength(), 3);
    // With maxLength 3, QLineEdit drops the fourth character, so "ABCD" is kept as "ABC".
    vendor->setText(QStringLiteral("ABCD"));
    QCOMPARE(vendor->text(), QStringLiteral("ABC"));
    FindByCaption<QSpinBox>(&editor, QStringLiteral("Product Code"))->setValue(0x1234);
    FindByCaption<QDoubleSpinBox>(&editor, QStringLiteral("Serial number"))->setValue(4294967295.0);
    FindByCaption<QSpinBox>(&editor, QStringLiteral("Week"))->setValue(52);
    QSpinBox* year = FindByCaption<QSpinBox>(&editor, QStringLiteral("Year of Manufacture"));
    // The year spin covers 2000 to 2255, the range that one byte counting from 2000 can hold.
    QCOMPARE(year->minimum(), 2000);
    QCOMPARE(year->maximum(), 2255);
    year->setValue(2255);
    FindByCaption<QLineEdit>(&editor, QStringLiteral("Description"))->setText(QStringLiteral("Mon"));
    editor.SLOT_WriteProductIdentification();
    QCOMPARE(ToHex(Payload(editor.GetDataBlock())),
             ToHex(Hex("41 42 43 34 12 FF FF FF FF 34 FF 03 4D 6F 6E")));
}

void TestDisplayIdHeader::productEmissions()
{
    CLASS_DISPLAYID_PRODUCT_IDENTIFICATION editor(new CLASS_PRODUCT_IDENTIFICATION_BLOCK(), nullptr);
    // Edits to the vendor ID and week emit nothing. Only description text changes emit
    // SIGNAL_ConfigurationChanged, and that emission is queued, so it is counted only after Pump.
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    FindByCaption<QLineEdit>(&editor, QStringLiteral("Vendor ID"))->setText(QStringLiteral("XYZ"));
    FindByCaption<QSpinBox>(&editor, QStringLiteral("Week"))->setValue(3);
    Pump();
    QCOMPARE(changed.count(), 0);
    QLineEdit* description = FindByCaption<QLineEdit>(&editor, QStringLiteral("Description"));
    description->setText(QStringLiteral("a"));
    QCOMPARE(changed.count(), 0); // queued
    Pump();
    QCOMPARE(changed.count(), 1);
    // Each distinct text change adds one more emission.
    description->setText(QStringLiteral("ab"));
    Pump();
    QCOMPARE(changed.count(), 2);
    // A load that changes the text emits through the same connection.
    editor.SLOT_UpdateProductIdentification(
        new CLASS_PRODUCT_IDENTIFICATION_BLOCK(Hex("00 00 0E 41 42 43 01 00 00 00 00 00 01 02 02 51 52")));
    Pump();
    QCOMPARE(changed.count(), 3);
}

void TestDisplayIdHeader::productDescriptionLimitedInBytes()
{
    CLASS_DISPLAYID_PRODUCT_IDENTIFICATION editor(new CLASS_PRODUCT_IDENTIFICATION_BLOCK(), nullptr);
    QLineEdit* description = FindByCaption<QLineEdit>(&editor, QStringLiteral("Description"));
    QCOMPARE(description->maxLength(), 233);
    // 200 two-byte characters: 400 bytes, the length byte holds the count of
    // bytes, so the text is cut to 116 characters (232 bytes).
    description->setText(QString(200, QChar(0x00E9)));
    Pump();
    // A 117th two-byte character would make 234 bytes, over the 233 limit, so 116 characters is
    // the longest text that fits.
    QCOMPARE(description->text().size(), 116);
    editor.SLOT_WriteProductIdentification();
    // Payload offset 11 is the description length byte. It follows 3 vendor bytes, 2 product
    // bytes, 4 serial bytes, and the week and year bytes.
    QCOMPARE(static_cast<Byte>(Payload(editor.GetDataBlock()).at(11)), Byte(232));
    // 233 ASCII characters fit.
    description->setText(QString(233, QLatin1Char('x')));
    Pump();
    QCOMPARE(description->text().size(), 233);
}

QTEST_MAIN(TestDisplayIdHeader)
#include "tst_GUI_ClassDisplayIdHeader.moc"
