// The text editors (product serial number, general purpose ASCII string) and
// the hex editors (vendor-specific, CTA data).

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassAdditionalCeaData.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassGeneralPurposeAsciiString.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassProductSerialNumber.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassVendorSpecific.h"
#include "TestData.h"

namespace
{
// Both text editors use this block type. A block made with true is written starting 0A and one
// made with false starting 0B, as textWrites_data shows, so the bool must match the editor it is
// handed to.
typedef CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII T_TEXT_BLOCK;

// Returns the first QLineEdit, in findChildren order, that has a validator and is neither the
// Vendor ID edit nor the inner edit of a spin box. It returns nullptr when none is left. The tests
// treat what it returns as the hex payload edit of the vendor-specific and CTA editors.
QLineEdit* HexEdit(QWidget* editor)
{
    // Spin boxes hold line edits of their own, and the vendor ID has a
    // validator as well: those are not meant.
    QLineEdit* vendorId = FindByCaption<QLineEdit>(editor, QStringLiteral("Vendor ID"));
    for (QLineEdit* edit : editor->findChildren<QLineEdit*>())
        if (edit->validator() != nullptr && edit != vendorId &&
            qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) == nullptr)
            return edit;
    return nullptr;
}
} // namespace

class TestTextAndHexEditors : public QObject
{
    Q_OBJECT

private slots:
    void textWrites_data();
    void textWrites();
    void textTyping();
    void textLimitInBytes_data();
    void textLimitInBytes();
    void textLoad();

    void vendorWrites_data();
    void vendorWrites();
    void vendorLoadWrite_data();
    void vendorLoadWrite();
    void hexEmissions();
    void ctaWrites_data();
    void ctaWrites();
};

// Each row gives the editor, the text put into its QTextEdit and the whole block expected after
// saving. The third byte counts the text's UTF-8 bytes: "123" gives 03 then 31 32 33, "é" gives 02
// then C3 A9, and an empty text leaves only the three header bytes.
void TestTextAndHexEditors::textWrites_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("serial, empty") << true << QString() << Hex("0A 00 00");
    QTest::newRow("serial, digits") << true << QStringLiteral("123") << Hex("0A 00 03 31 32 33");
    // A line break is stored as the single byte 0A, so the count is 03 for three characters.
    QTest::newRow("ASCII, line break") << false << QStringLiteral("a\nb") << Hex("0B 00 03 61 0A 62");
    QTest::newRow("ASCII, UTF-8") << false << QStringLiteral("\u00e9") << Hex("0B 00 02 C3 A9");
}

void TestTextAndHexEditors::textWrites()
{
    QFETCH(bool, serial);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    CLASS_DISPLAYID_TEXT_BLOCK_EDITOR* editor = nullptr;
    if (serial)
        editor = new CLASS_PRODUCT_SERIAL_NUMBER_GUI(new T_TEXT_BLOCK(true), nullptr);
    else
        editor = new CLASS_GENERAL_PURPOSE_ASCII_STRING_GUI(new T_TEXT_BLOCK(false), nullptr);
    editor->findChild<QTextEdit*>()->setPlainText(text);
    // Pump runs queued events, so the editor has finished reacting to the new text before the save
    // reads it.
    Pump();
    // The save writes the controls into the held block, which GetDataBlock then returns for the
    // byte comparison.
    editor->SaveCurrentConfiguration();
    QCOMPARE(ToHex(editor->GetDataBlock()->GetRawData()), ToHex(bytes));
    delete editor;
}

void TestTextAndHexEditors::textTyping()
{
    CLASS_PRODUCT_SERIAL_NUMBER_GUI editor(new T_TEXT_BLOCK(true), nullptr);
    QTextEdit* edit = editor.findChild<QTextEdit*>();
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    // 247 one-byte characters stay under the 248-byte limit, so nothing is trimmed and exactly one
    // change is emitted once the queue is pumped.
    edit->setPlainText(QString(247, QLatin1Char('a')));
    Pump();
    QCOMPARE(changed.count(), 1);
    // The 248th character fits; the 249th is removed again.
    edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, QStringLiteral("bc"));
    Pump();
    QCOMPARE(edit->toPlainText(), QString(247, QLatin1Char('a')) + QStringLiteral("b"));
    // The cursor ends at the end of the kept text, at 248, and is not left past the removed
    // character.
    QCOMPARE(edit->textCursor().position(), 248);
}

// Each row gives the text as it stands right after an edit, the cursor position where that edit
// ended, and what must remain. The limit is 248 UTF-8 bytes, and any excess is cut from just
// before the cursor.
void TestTextAndHexEditors::textLimitInBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("expected");
    QTest::newRow("248 ASCII characters stay")
        << QString(248, QLatin1Char('x')) << 248 << QString(248, QLatin1Char('x'));
    // 200 two-byte characters are 400 bytes: 124 of them (248 bytes) stay.
    QTest::newRow("two-byte characters counted in bytes")
        << QString(200, QChar(0x00E9)) << 200 << QString(124, QChar(0x00E9));
    // Ten characters pasted after 245: the first three of them stay.
    QTest::newRow("paste at the end") << QString(245, QLatin1Char('a')) + QStringLiteral("0123456789") << 255
                                      << QString(245, QLatin1Char('a')) + QStringLiteral("012");
    // Pasted in the middle: the characters just before the cursor go.
    QTest::newRow("paste in the middle") << QStringLiteral("0123456789") + QString(245, QLatin1Char('a'))
                                         << 10 << QStringLiteral("012") + QString(245, QLatin1Char('a'));
}

void TestTextAndHexEditors::textLimitInBytes()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, expected);
    CLASS_GENERAL_PURPOSE_ASCII_STRING_GUI editor(new T_TEXT_BLOCK(false), nullptr);
    QTextEdit* edit = editor.findChild<QTextEdit*>();
    // The text as if typed or pasted with the cursor where the edit ended.
    QSignalBlocker blocker(edit);
    edit->setPlainText(text);
    QTextCursor textCursor = edit->textCursor();
    textCursor.setPosition(cursor);
    edit->setTextCursor(textCursor);
    // Unblocking before the manual textChanged means the editor sees one change only, with the
    // text and cursor already in place, and trims once.
    blocker.unblock();
    emit edit->textChanged();
    Pump();
    QCOMPARE(edit->toPlainText(), expected);
    // Whatever the row, the trimmed text must fit in 248 UTF-8 bytes.
    QVERIFY(edit->toPlainText().toUtf8().size() <= 248);
}

void TestTextAndHexEditors::textLoad()
{
    CLASS_GENERAL_PURPOSE_ASCII_STRING_GUI editor(new T_TEXT_BLOCK(false), nullptr);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    // A carriage return and bytes that are not UTF-8 come back unchanged.
    const QByteArray bytes = Hex("0B 13 05 61 0D 62 C3 28");
    // The slot emits nothing at once. Its one change signal is queued and arrives only when events
    // are pumped.
    editor.SLOT_UpdateGeneralPurposeAsciiString(new T_TEXT_BLOCK(bytes));
    QCOMPARE(changed.count(), 0);
    Pump();
    QCOMPARE(changed.count(), 1);
    // Saving after the load writes the raw bytes back, header included. The carriage return and
    // the invalid UTF-8 pair are not altered by the trip through the text edit.
    editor.SaveCurrentConfiguration();
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), ToHex(bytes));
}

// Each row gives the Vendor ID text, the digits typed into the hex edit and the payload expected
// after the three header bytes. The Vendor ID always takes three bytes, padded with 20 when
// shorter, followed by one byte per two hex digits.
void TestTextAndHexEditors::vendorWrites_data()
{
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("new editor") << QStringLiteral("   ") << QString() << Hex("20 20 20");
    QTest::newRow("ABC 0102") << QStringLiteral("ABC") << QStringLiteral("0102") << Hex("41 42 43 01 02");
    // Two digits make a byte: an odd count gives the last whole bytes (none
    // here) until the field is left, when it is refused.
    QTest::newRow("ABC 102") << QStringLiteral("ABC") << QStringLiteral("102") << Hex("41 42 43");
    QTest::newRow("short ID padded with blanks")
        << QStringLiteral("A") << QStringLiteral("ff") << Hex("41 20 20 FF");
    QTest::newRow("empty ID padded") << QString() << QStringLiteral("0a") << Hex("20 20 20 0A");
    // The euro sign has no Latin-1 byte, so the row expects 3F in its place while A and B stay 41
    // 42.
    QTest::newRow("outside Latin-1") << QStringLiteral("\u20acAB") << QString() << Hex("3F 41 42");
}

void TestTextAndHexEditors::vendorWrites()
{
    QFETCH(QString, vendor);
    QFETCH(QString, digits);
    QFETCH(QByteArray, payload);
    CLASS_VENDOR_SPECIFIC_GUI editor(new CLASS_VENDOR_SPECIFIC_DATA(), nullptr);
    QLineEdit* vendorEdit = FindByCaption<QLineEdit>(&editor, QStringLiteral("Vendor ID"));
    // A new editor starts with three blanks as its Vendor ID, which is why the "new editor" row
    // writes 20 20 20.
    QCOMPARE(vendorEdit->text(), QStringLiteral("   "));
    vendorEdit->setText(vendor);
    HexEdit(&editor)->setText(digits);
    // The comparison below builds the expected block as 7F 00, then one byte holding the payload
    // size, then the payload. For example, "ABC" with "0102" gives 05 then 41 42 43 01 02.
    editor.SaveCurrentConfiguration();
    // Revision 0 and flags 0 from the spins, not the block's 1 and 16.
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()),
             ToHex(Hex("7F 00") + QByteArray(1, static_cast<char>(payload.size())) + payload));
}

void TestTextAndHexEditors::vendorLoadWrite_data()
{
    // Each row is a whole block that must survive a load followed by a save, byte for byte.
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("vendor and data") << Hex("7F 81 06 00 00 1B 01 02 FF");
    QTest::newRow("vendor bytes above 0x7F") << Hex("7F 00 04 C1 FE 80 01");
    QTest::newRow("vendor ID only") << Hex("7F 00 03 41 42 43");
    // 3 vendor bytes plus 245 data bytes make 248, which is why the length byte reads F8.
    QTest::newRow("245 data bytes fill the payload") << Hex("7F 00 F8 41 42 43") + QByteArray(245, '\x5A');
}

void TestTextAndHexEditors::vendorLoadWrite()
{
    QFETCH(QByteArray, bytes);
    // Built with no block: the load below supplies the one the save writes into.
    CLASS_VENDOR_SPECIFIC_GUI editor(nullptr, nullptr);
    editor.SLOT_UpdateProductSerialNumber(new CLASS_VENDOR_SPECIFIC_DATA(bytes));
    Pump();
    editor.SaveCurrentConfiguration();
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), ToHex(bytes));
}

void TestTextAndHexEditors::hexEmissions()
{
    CLASS_VENDOR_SPECIFIC_GUI vendor(new CLASS_VENDOR_SPECIFIC_DATA(), nullptr);
    QSignalSpy vendorChanged(&vendor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    // Editing the Vendor ID is not counted as a change, even after pumping.
    FindByCaption<QLineEdit>(&vendor, QStringLiteral("Vendor ID"))->setText(QStringLiteral("XYZ"));
    Pump();
    QCOMPARE(vendorChanged.count(), 0);
    QLineEdit* data = HexEdit(&vendor);
    QCOMPARE(data->toolTip(), QStringLiteral("HEX string"));
    // The validator drops "g". Each of the two accepted digits queues one emission, which the Pump
    // below delivers, giving 2.
    QTest::keyClicks(data, QStringLiteral("0g1"));
    QCOMPARE(data->text(), QStringLiteral("01"));
    QCOMPARE(vendorChanged.count(), 0); // queued
    Pump();
    QCOMPARE(vendorChanged.count(), 2);

    CLASS_ADDITIONAL_CEA_DATA_GUI cta(new CLASS_ADDITIONAL_CEA_DATA_BLOCKS(), nullptr);
    QSignalSpy ctaChanged(&cta, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    // The CTA editor behaves like the vendor editor: two accepted digits, two emissions.
    QTest::keyClicks(HexEdit(&cta), QStringLiteral("ab"));
    Pump();
    QCOMPARE(ctaChanged.count(), 2);
    // A load that changes the text emits too.
    cta.SLOT_UpdateAdditionalCeaData(new CLASS_ADDITIONAL_CEA_DATA_BLOCKS(Hex("81 00 02 E2 00")));
    Pump();
    QCOMPARE(ctaChanged.count(), 3);
}

// Each row gives the digits typed and the whole block written. The third byte counts whole payload
// bytes, and an odd last digit is not written: "abc" yields only the header.
void TestTextAndHexEditors::ctaWrites_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("a b c: odd, no whole byte yet") << QStringLiteral("abc") << Hex("81 00 00");
    QTest::newRow("a b c d") << QStringLiteral("abcd") << Hex("81 00 02 AB CD");
    QTest::newRow("empty") << QString() << Hex("81 00 00");
    // Upper-case digits are accepted as written, and reloading shows them in lower case.
    QTest::newRow("upper case") << QStringLiteral("E200C0") << Hex("81 00 03 E2 00 C0");
}

void TestTextAndHexEditors::ctaWrites()
{
    QFETCH(QString, digits);
    QFETCH(QByteArray, bytes);
    CLASS_ADDITIONAL_CEA_DATA_GUI editor(new CLASS_ADDITIONAL_CEA_DATA_BLOCKS(), nullptr);
    QVERIFY(FindByText<QLabel>(&editor, QStringLiteral("Payload (Hex string)")) != nullptr);
    HexEdit(&editor)->setText(digits);
    editor.SaveCurrentConfiguration();
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), ToHex(bytes));
    // Loaded back: the same bytes as two lower-case digits each.
    CLASS_ADDITIONAL_CEA_DATA_GUI again(nullptr, nullptr);
    again.SLOT_UpdateAdditionalCeaData(new CLASS_ADDITIONAL_CEA_DATA_BLOCKS(bytes));
    // toHex gives two lower-case digits per byte. mid(3) skips the header, so the edit must show
    // exactly the payload.
    QCOMPARE(HexEdit(&again)->text(), QString::fromLatin1(bytes.mid(3).toHex()));
}

QTEST_MAIN(TestTextAndHexEditors)
#include "tst_GUI_ClassProductSerialNumber.moc"
