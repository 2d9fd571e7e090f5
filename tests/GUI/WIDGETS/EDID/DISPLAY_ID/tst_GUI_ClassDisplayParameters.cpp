// The display parameters editor and the tiled display topology editor.

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayIdTiledDescriptor.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayParameters.h"
#include "TestData.h"

namespace
{
// Strips the three bytes that come before the payload, so checks can index payload offsets
// directly.
QByteArray Payload(const CLASS_ABSTRACT_DATA_BLOCK* block)
{
    return block->GetRawData().mid(3);
}

// A display parameters block with the given payload.
QByteArray ParametersBlock(const char* payloadHex)
{
    // The prefix's third byte, 0x0C, matches the 12 payload bytes each caller passes. Its second
    // byte is 00, which gives revision and flags 0.
    return Hex("01 00 0C") + Hex(payloadHex);
}

QByteArray TiledBlock(const char* payloadHex)
{
    // The third byte, 0x16, matches the 22 payload bytes in each tiled row.
    return Hex("12 00 16") + Hex(payloadHex);
}

// A tiled payload with every field zero except the vendor ID "ABC". The bezel bit is clear, so it
// serves as a load without bezel information.
const char* const TILED_ZERO = "00 00 00 00 00 00 00 00 00 00 00 00 00 41 42 43 00 00 00 00 00 00";
} // namespace

class TestDisplayParameters : public QObject
{
    Q_OBJECT

private slots:
    void parametersNewWrite();
    void parametersLoadWrite_data();
    void parametersLoadWrite();
    void parametersFeatureBits_data();
    void parametersFeatureBits();
    void parametersDepthsAndSizes();
    void parametersEmitNothing();

    void tiledNewWrite();
    void tiledLoadWrite_data();
    void tiledLoadWrite();
    void tiledFirstByteBits_data();
    void tiledFirstByteBits();
    void tiledBezel();
    void tiledReservedBehaviour();
};

// Stored bytes are offsets from the shown values. Image sizes store value x 10, gamma and aspect
// store (value - 1.00) x 100, and each depth stores value - 1 in a nibble.
void TestDisplayParameters::parametersNewWrite()
{
    CLASS_GUI_DISPLAY_PARAMETERS editor(new CLASS_DISPLAY_PARAMETERS_BLOCK(), nullptr);
    editor.SaveCurrentConfiguration();
    // Image sizes 0.1 mm (stored 1), counts 0, no feature, gamma and aspect
    // 1.00 (stored 0), depths 1 (nibbles 0).
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()),
             ToHex(ParametersBlock("01 00 01 00 00 00 00 00 00 00 00 00")));
}

// Each row must round-trip unchanged. In the first row, 0x04D2 = 1234 gives 123.4 mm, gamma byte
// 0x0D gives 1.13, and aspect byte 0xFF gives 1.00 + 2.55 = 3.55. The third row keeps gamma byte
// 255, which is above the spin's 3.54 maximum.
void TestDisplayParameters::parametersLoadWrite_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("123.4 mm, aspect 3.55, gamma 1.13")
        << ParametersBlock("D2 04 6A 03 80 07 38 04 A5 0D FF 4E");
    QTest::newRow("image size 0 is kept") << ParametersBlock("00 00 00 00 80 07 38 04 00 78 4E 77");
    QTest::newRow("gamma byte 255 (3.55) is kept") << ParametersBlock("10 27 10 27 FF FF FF FF FF FF FF FF");
    QTest::newRow("revision 7 flags 31") << Hex("01 FF 0C 01 00 01 00 00 00 00 00 00 00 00 00");
}

void TestDisplayParameters::parametersLoadWrite()
{
    QFETCH(QByteArray, bytes);
    // The editor starts without a block, so the written bytes can only come from the loaded one.
    CLASS_GUI_DISPLAY_PARAMETERS editor(nullptr, nullptr);
    editor.SLOT_UpdateDisplayParameters(new CLASS_DISPLAY_PARAMETERS_BLOCK(bytes));
    editor.SaveCurrentConfiguration();
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), ToHex(bytes));
}

// Each feature checkbox owns one bit of payload offset 8, from bit 0 to bit 7 in the order listed.
// The checkboxes are found by their text.
void TestDisplayParameters::parametersFeatureBits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("byte");
    QTest::newRow("bit 0") << QStringLiteral("De-Interlacing") << 0x01;
    QTest::newRow("bit 1") << QStringLiteral("Support AI bit") << 0x02;
    QTest::newRow("bit 2") << QStringLiteral("Fixed Pixel Format") << 0x04;
    QTest::newRow("bit 3") << QStringLiteral("Fixed Timing") << 0x08;
    QTest::newRow("bit 4") << QStringLiteral("Display Power Managment (DPM)") << 0x10;
    QTest::newRow("bit 5") << QStringLiteral("Audio input override") << 0x20;
    QTest::newRow("bit 6") << QStringLiteral("Separate audio inputs") << 0x40;
    QTest::newRow("bit 7") << QStringLiteral("Audio support on video interface") << 0x80;
}

void TestDisplayParameters::parametersFeatureBits()
{
    QFETCH(QString, text);
    QFETCH(int, byte);
    CLASS_GUI_DISPLAY_PARAMETERS editor(new CLASS_DISPLAY_PARAMETERS_BLOCK(), nullptr);
    QCheckBox* check = FindByText<QCheckBox>(&editor, text);
    QVERIFY(check != nullptr);
    check->setChecked(true);
    editor.SaveCurrentConfiguration();
    QCOMPARE(static_cast<int>(static_cast<Byte>(Payload(editor.GetDataBlock()).at(8))), byte);
    // Loaded back, only that box is checked.
    editor.SLOT_UpdateDisplayParameters(
        new CLASS_DISPLAY_PARAMETERS_BLOCK(editor.GetDataBlock()->GetRawData()));
    // Counting every checked box after the reload shows that each box is set from its own bit and
    // the others stay clear.
    int checked = 0;
    for (QCheckBox* box : editor.findChildren<QCheckBox*>())
        checked += box->isChecked() ? 1 : 0;
    QCOMPARE(checked, 1);
    QVERIFY(FindByText<QCheckBox>(&editor, text)->isChecked());
}

// Traced: 123.4 mm stores 1234 = D2 04, 6553.5 mm stores 65535 = FF FF, and a pixel count of 65535
// stores FF FF. Gamma 2.2 stores (2.2 - 1) x 100 = 120 = 0x78, and aspect 1.78 stores 78 = 0x4E.
// Depths 16 and 8 store nibbles 15 and 7, giving F7 with the overall depth in the high nibble.
void TestDisplayParameters::parametersDepthsAndSizes()
{
    CLASS_GUI_DISPLAY_PARAMETERS editor(new CLASS_DISPLAY_PARAMETERS_BLOCK(), nullptr);
    FindByCaption<QSpinBox>(&editor, QStringLiteral("Color depth (Overall):"))->setValue(16);
    FindByCaption<QSpinBox>(&editor, QStringLiteral("Color depth (Device):"))->setValue(8);
    FindByCaption<QDoubleSpinBox>(&editor, QStringLiteral("H. Image size:"))->setValue(123.4);
    FindByCaption<QDoubleSpinBox>(&editor, QStringLiteral("V. Image size:"))->setValue(6553.5);
    FindByCaption<QDoubleSpinBox>(&editor, QStringLiteral("H. Pixel count:"))->setValue(65535);
    QDoubleSpinBox* gamma = FindByCaption<QDoubleSpinBox>(&editor, QStringLiteral("Gamma value:"));
    // The gamma spin stops at 3.54, one step below the 3.55 that byte 255 stands for.
    QCOMPARE(gamma->maximum(), 3.54);
    QCOMPARE(gamma->toolTip(), QStringLiteral("1.00 - 3.54"));
    gamma->setValue(2.2);
    FindByCaption<QDoubleSpinBox>(&editor, QStringLiteral("Aspect ratio:"))->setValue(1.78);
    editor.SaveCurrentConfiguration();
    QCOMPARE(ToHex(Payload(editor.GetDataBlock())), ToHex(Hex("D2 04 FF FF FF FF 00 00 00 78 4E F7")));
}

// Neither user edits to a checkbox and a spin nor a full load make this editor emit
// SIGNAL_ConfigurationChanged, even after Pump.
void TestDisplayParameters::parametersEmitNothing()
{
    CLASS_GUI_DISPLAY_PARAMETERS editor(new CLASS_DISPLAY_PARAMETERS_BLOCK(), nullptr);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    FindByText<QCheckBox>(&editor, QStringLiteral("Fixed Timing"))->setChecked(true);
    FindByCaption<QDoubleSpinBox>(&editor, QStringLiteral("Gamma value:"))->setValue(2.0);
    editor.SLOT_UpdateDisplayParameters(
        new CLASS_DISPLAY_PARAMETERS_BLOCK(ParametersBlock("D2 04 6A 03 80 07 38 04 A5 0D FF 4E")));
    Pump();
    QCOMPARE(changed.count(), 0);
}

void TestDisplayParameters::tiledNewWrite()
{
    // The product identification editor writes an empty vendor ID as zero bytes, whereas this
    // editor writes spaces.
    CLASS_DISPLAY_ID_TILED_DESCRIPTOR editor(new CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY(), nullptr);
    editor.SaveCurrentConfiguration();
    // Multiple enclosures, behaviours 0, one tile of 1 x 1 at 1, 1, size
    // 1 x 1, no bezel; the empty vendor ID is written as three blanks.
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()),
             ToHex(TiledBlock("00 00 00 00 00 00 00 00 00 00 00 00 00 20 20 20 00 00 00 00 00 00")));
}

// Each row round-trips through the editor. In "bezel present", first byte 0xC2 is single enclosure
// 0x80, plus bezel 0x40, plus one-tile code 2. The last row keeps a one-tile code that has no
// named combo item.
void TestDisplayParameters::tiledLoadWrite_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("bezel present") << TiledBlock(
        "C2 11 00 00 FF 0E 6F 08 0A 05 06 07 08 41 42 43 34 12 78 56 34 12");
    QTest::newRow("64 x 64 tiles at 64, 64, size 65536")
        << TiledBlock("0B FF FF FF FF FF FF FF 00 00 00 00 00 41 42 43 FF FF FF FF FF FF");
    QTest::newRow("behaviour code 7 kept")
        << TiledBlock("07 00 00 00 00 00 00 00 00 00 00 00 00 41 42 43 00 00 00 00 00 00");
}

void TestDisplayParameters::tiledLoadWrite()
{
    QFETCH(QByteArray, bytes);
    // Pump lets queued events from the load run before the save reads the widgets.
    CLASS_DISPLAY_ID_TILED_DESCRIPTOR editor(nullptr, nullptr);
    editor.UpdateTiledDisplayTopology(new CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY(bytes));
    Pump();
    editor.SaveCurrentConfiguration();
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), ToHex(bytes));
}

// Each row sets one control and expects one value in payload byte 0. Single enclosure gives 0x80
// and bezel gives 0x40. The more-than-one-tile combo index is shifted left by 3 (1 gives 0x08, 2
// gives 0x10), and the one-tile combo index goes in the low three bits.
void TestDisplayParameters::tiledFirstByteBits_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("byte");
    QTest::newRow("single enclosure") << QStringLiteral("single") << 0x80;
    QTest::newRow("bezel information") << QStringLiteral("bezel") << 0x40;
    QTest::newRow("more than one tile, code 1") << QStringLiteral("more1") << 0x08;
    QTest::newRow("more than one tile, code 2") << QStringLiteral("more2") << 0x10;
    QTest::newRow("one tile, code 1") << QStringLiteral("one1") << 0x01;
    QTest::newRow("one tile, code 2") << QStringLiteral("one2") << 0x02;
    QTest::newRow("one tile, code 4") << QStringLiteral("one4") << 0x04;
}

void TestDisplayParameters::tiledFirstByteBits()
{
    QFETCH(QString, what);
    QFETCH(int, byte);
    CLASS_DISPLAY_ID_TILED_DESCRIPTOR editor(new CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY(), nullptr);
    QComboBox* more = FindByCaption<QComboBox>(&editor, QStringLiteral("Behavior with more than 1 tile"));
    QComboBox* one = FindByCaption<QComboBox>(&editor, QStringLiteral("Behavior with one tile"));
    if (what == QStringLiteral("single"))
    {
        // The single-enclosure radio is found by its tool tip text, not by a caption.
        for (QRadioButton* radio : editor.findChildren<QRadioButton*>())
            if (radio->toolTip().contains(QStringLiteral("single physical")))
                radio->setChecked(true);
    }
    else if (what == QStringLiteral("bezel"))
        FindByCaption<QCheckBox>(&editor, QStringLiteral("Bezel Is Present:"))->setChecked(true);
    else if (what.startsWith(QStringLiteral("more")))
        more->setCurrentIndex(what.right(1).toInt());
    else
        one->setCurrentIndex(what.right(1).toInt());
    editor.SaveCurrentConfiguration();
    QCOMPARE(static_cast<int>(static_cast<Byte>(Payload(editor.GetDataBlock()).at(0))), byte);
}

// The bezel spins sit in a container that is hidden while the checkbox is clear. Each pixel label
// shows multiplier x size / 10, so 10 x 25 / 10 gives 25 and 1 x 3 / 10 gives 0.3.
void TestDisplayParameters::tiledBezel()
{
    CLASS_DISPLAY_ID_TILED_DESCRIPTOR editor(new CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY(), nullptr);
    QCheckBox* bezel = FindByCaption<QCheckBox>(&editor, QStringLiteral("Bezel Is Present:"));
    QSpinBox* multiplier = FindByCaption<QSpinBox>(&editor, QStringLiteral("Pixel mulitplier bezel size:"));
    QSpinBox* top = FindByCaption<QSpinBox>(&editor, QStringLiteral("Top bezel size:"));
    QSpinBox* left = FindByCaption<QSpinBox>(&editor, QStringLiteral("Left bezel size:"));
    QVERIFY(multiplier->parentWidget()->isHidden());
    bezel->setChecked(true);
    Pump();
    QVERIFY(!multiplier->parentWidget()->isHidden());

    // Returns the text of the label found under a bezel caption, where index 0 to 3 means top,
    // bottom, right, left. The placeholder text makes a missing label fail the comparison instead
    // of dereferencing null.
    auto pixelText = [&editor](int row)
    {
        const char* const captions[4] = {
            "Top bezel size:", "Bottom bezel size:", "Right bezel size:", "Left bezel size:"};
        QLabel* label = FindByCaption<QLabel>(&editor, QString::fromLatin1(captions[row]));
        return label != nullptr ? label->text() : QStringLiteral("(no label)");
    };
    multiplier->setValue(10);
    top->setValue(25);
    Pump();
    QCOMPARE(pixelText(0), QStringLiteral("25pixels"));
    multiplier->setValue(1);
    left->setValue(3);
    Pump();
    QCOMPARE(pixelText(3), QStringLiteral("0.3pixels"));
    // The multiplier alone does not update the labels.
    multiplier->setValue(2);
    Pump();
    QCOMPARE(pixelText(0), QStringLiteral("25pixels"));

    editor.SaveCurrentConfiguration();
    // Payload offsets 8 to 12 hold the multiplier, then the top, bottom, right and left bezel
    // sizes. So 02 19 00 00 03 means multiplier 2, top 25 and left 3.
    QCOMPARE(ToHex(Payload(editor.GetDataBlock()).mid(8, 5)), ToHex(Hex("02 19 00 00 03")));
    // Unchecked: the bezel fields are written as 0 whatever the spins show.
    bezel->setChecked(false);
    Pump();
    QVERIFY(multiplier->parentWidget()->isHidden());
    editor.SaveCurrentConfiguration();
    QCOMPARE(ToHex(Payload(editor.GetDataBlock()).mid(8, 5)), ToHex(Hex("00 00 00 00 00")));
    // A load without bezel information shows "0.0pixels" and keeps the spins.
    editor.UpdateTiledDisplayTopology(new CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY(TiledBlock(TILED_ZERO)));
    Pump();
    QCOMPARE(pixelText(0), QStringLiteral("0.0pixels"));
    QCOMPARE(top->value(), 25);
}

// A loaded code 7 shows on the one-tile combo as "Reserved (7)". The more-than-one-tile combo has
// 4 items, matching the two bits that index shifted by 3 fills.
void TestDisplayParameters::tiledReservedBehaviour()
{
    CLASS_DISPLAY_ID_TILED_DESCRIPTOR editor(nullptr, nullptr);
    editor.UpdateTiledDisplayTopology(new CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY(
        TiledBlock("07 00 00 00 00 00 00 00 00 00 00 00 00 41 42 43 00 00 00 00 00 00")));
    QComboBox* one = FindByCaption<QComboBox>(&editor, QStringLiteral("Behavior with one tile"));
    QCOMPARE(one->currentText(), QStringLiteral("Reserved (7)"));
    QComboBox* more = FindByCaption<QComboBox>(&editor, QStringLiteral("Behavior with more than 1 tile"));
    QCOMPARE(more->count(), 4);
    QCOMPARE(more->itemText(1), QStringLiteral("Image is displayed"));
    // Once the user picks another code, that code is written.
    one->setCurrentIndex(3);
    editor.SaveCurrentConfiguration();
    QCOMPARE(static_cast<int>(static_cast<Byte>(Payload(editor.GetDataBlock()).at(0))), 0x03);
}

QTEST_MAIN(TestDisplayParameters)
#include "tst_GUI_ClassDisplayParameters.moc"
