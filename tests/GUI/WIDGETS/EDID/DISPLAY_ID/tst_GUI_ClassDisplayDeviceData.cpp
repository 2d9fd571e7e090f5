// The display device editor (technology coupling, code lists) and the
// display interface editor (enabling rule, bit arrays, kept codes).

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayDeviceData.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayInterface.h"
#include "TestData.h"

namespace
{
// Drops the three header bytes that DeviceBlock and InterfaceBlock put before the payload, so
// payload indexes start at 0.
QByteArray Payload(const CLASS_ABSTRACT_DATA_BLOCK* block)
{
    return block->GetRawData().mid(3);
}

// A display device block with the given payload; every call here passes 13 payload bytes.
QByteArray DeviceBlock(const char* payloadHex)
{
    return Hex("0C 00 0D") + Hex(payloadHex);
}

// A display interface block with the given payload; every call here passes 10 payload bytes.
QByteArray InterfaceBlock(const char* payloadHex)
{
    return Hex("0F 00 0A") + Hex(payloadHex);
}

// Rows of the sub-technology combo that can be chosen.
QList<int> EnabledRows(QComboBox* combo)
{
    // A row counts only when it is both enabled and selectable, since rows the rule turns off stay
    // in the combo. The combo's model must be a QStandardItemModel.
    QList<int> rows;
    auto* model = qobject_cast<QStandardItemModel*>(combo->model());
    for (int row = 0; row < combo->count(); ++row)
        if (model->item(row)->isEnabled() && model->item(row)->isSelectable())
            rows.append(row);
    return rows;
}

QComboBox* ComboNextTo(QWidget* editor, const char* caption)
{
    return FindByCaption<QComboBox>(editor, QString::fromLatin1(caption));
}

QCheckBox* CheckIn(QWidget* editor, const char* group, const char* text)
{
    // The lookup is confined to the named group box because texts such as "8 bit per primary
    // color" or "16 bit per primary color" occur in more than one group; nullptr when the group is
    // missing.
    QGroupBox* box = FindByText<QGroupBox>(editor, QString::fromLatin1(group));
    return box != nullptr ? FindByText<QCheckBox>(box, QString::fromLatin1(text)) : nullptr;
}
} // namespace

// Covers both DisplayID editors: the device tests come first, the interface tests after.
class TestDisplayDevice : public QObject
{
    Q_OBJECT

private slots:
    void deviceNew();
    void deviceTechnologyRule_data();
    void deviceTechnologyRule();
    void deviceLoadWrite_data();
    void deviceLoadWrite();
    void deviceControls();
    void deviceReservedCodeGoneOnceChanged_data();
    void deviceReservedCodeGoneOnceChanged();
    void deviceSubTechnologyOnlyWithRows_data();
    void deviceSubTechnologyOnlyWithRows();

    void interfaceNew();
    void interfaceEnabling();
    void interfaceLoadWrite_data();
    void interfaceLoadWrite();
    void interfaceBits_data();
    void interfaceBits();
    void interfaceHasHdmiFollowsType_data();
    void interfaceHasHdmiFollowsType();
    void interfaceSpreadWrittenAsShown_data();
    void interfaceSpreadWrittenAsShown();
    void interfaceReservedCodeGoneOncePicked_data();
    void interfaceReservedCodeGoneOncePicked();
};

// A new block shows CRT with Monochrome CRT and enables only sub-technology rows 0, 1, 2 and 15;
// saving writes 13 zero payload bytes.
void TestDisplayDevice::deviceNew()
{
    CLASS_GUI_DISPLAY_DEVICE editor(new CLASS_DISPLAY_DEVICE_BLOCK(), nullptr);
    QComboBox* technology = ComboNextTo(&editor, "Device Technology");
    QComboBox* sub = ComboNextTo(&editor, "Sub-Device Technology");
    QCOMPARE(technology->currentText(), QStringLiteral("CRT"));
    QCOMPARE(technology->count(), 12);
    QCOMPARE(sub->currentText(), QStringLiteral("Monochrome CRT"));
    QCOMPARE(EnabledRows(sub), QList<int>({0, 1, 2, 15}));
    editor.SaveCurrentConfiguration();
    // Aspect ratio 1.00 is stored as 0: every byte 0.
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()),
             ToHex(DeviceBlock("00 00 00 00 00 00 00 00 00 00 00 00 00")));
}

// Rows of the sub-technology combo left enabled after picking each technology. Row 15 is enabled
// for CRT, LCD and plasma alike; for OLED no row is enabled and the earlier selection stays.
void TestDisplayDevice::deviceTechnologyRule_data()
{
    QTest::addColumn<QString>("technology");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QList<int>>("enabled");
    QTest::newRow("LCD") << QStringLiteral("LCD") << QStringLiteral("Passive matrix TN")
                         << QList<int>({3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15});
    QTest::newRow("plasma") << QStringLiteral("Plasma display") << QStringLiteral("AC plasma PDP")
                            << QList<int>({13, 14, 15});
    QTest::newRow("OLED keeps the selection")
        << QStringLiteral("Organic LED/OEL") << QStringLiteral("Monochrome CRT") << QList<int>();
}

void TestDisplayDevice::deviceTechnologyRule()
{
    QFETCH(QString, technology);
    QFETCH(QString, selected);
    QFETCH(QList<int>, enabled);
    CLASS_GUI_DISPLAY_DEVICE editor(new CLASS_DISPLAY_DEVICE_BLOCK(), nullptr);
    QComboBox* technologyCombo = ComboNextTo(&editor, "Device Technology");
    technologyCombo->setCurrentIndex(technologyCombo->findText(technology));
    // A direct connection: the rule has run already.
    QComboBox* sub = ComboNextTo(&editor, "Sub-Device Technology");
    // Checked right after setCurrentIndex, with no Pump.
    QCOMPARE(sub->currentText(), selected);
    QCOMPARE(EnabledRows(sub), enabled);
}

// Each row must be written back byte for byte, including codes outside the tables, shown as
// "Reserved (n)" or "Reserved", and a row whose name calls its other bits carried.
void TestDisplayDevice::deviceLoadWrite_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("technology");
    QTest::addColumn<QString>("sub");
    QTest::newRow("LCD, active matrix IPS") << DeviceBlock("15 5C 80 07 38 04 4E 96 03 1D 1D 38 85")
                                            << QStringLiteral("LCD") << QStringLiteral("Active matrix IPS");
    QTest::newRow("other type (code 0xF)") << DeviceBlock("F0 00 00 00 00 00 00 00 00 00 00 00 00")
                                           << QStringLiteral("Other type") << QStringLiteral("Reserved (16)");
    QTest::newRow("OLED, no sub-technology")
        << DeviceBlock("50 00 00 00 00 00 00 00 00 00 00 00 00") << QStringLiteral("Organic LED/OEL")
        << QStringLiteral("Reserved (16)");
    QTest::newRow("reserved technology 0xB kept")
        << DeviceBlock("B3 00 00 00 00 00 00 00 00 00 00 00 00") << QStringLiteral("Reserved (11)")
        << QStringLiteral("Reserved (16)");
    QTest::newRow("CRT code 9 reads as reserved") << DeviceBlock("09 00 00 00 00 00 00 00 00 00 00 00 00")
                                                  << QStringLiteral("CRT") << QStringLiteral("Reserved");
    QTest::newRow("operating mode 15, rotation 2, sub-pixel 0x20, carried bits")
        << DeviceBlock("21 FB FF FF FF FF FF E6 20 FF FF FF FF") << QStringLiteral("Plasma display")
        << QStringLiteral("AC plasma PDP");
}

void TestDisplayDevice::deviceLoadWrite()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, technology);
    QFETCH(QString, sub);
    CLASS_GUI_DISPLAY_DEVICE editor(nullptr, nullptr);
    editor.SLOT_UpdateDisplayDevice(new CLASS_DISPLAY_DEVICE_BLOCK(bytes));
    // Both combos are checked before Pump, so the load sets them synchronously; Pump then lets
    // queued updates finish before the save.
    QCOMPARE(ComboNextTo(&editor, "Device Technology")->currentText(), technology);
    QCOMPARE(ComboNextTo(&editor, "Sub-Device Technology")->currentText(), sub);
    Pump();
    editor.SaveCurrentConfiguration();
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), ToHex(bytes));
}

// Sets every control of a new block once, and the spy must stay at zero: these edits emit no
// SIGNAL_ConfigurationChanged. Worked byte 7: orientation 1 in bits 7-6, rotation 2 in bits 5-4
// and scan 3 in bits 1-0 give 0x40 | 0x20 | 0x03 = 0x63.
void TestDisplayDevice::deviceControls()
{
    CLASS_GUI_DISPLAY_DEVICE editor(new CLASS_DISPLAY_DEVICE_BLOCK(), nullptr);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    QSpinBox* horizontal = FindByCaption<QSpinBox>(&editor, QStringLiteral("H. Pixel count"));
    QCOMPARE(horizontal->maximum(), 65535);
    horizontal->setValue(65535);
    FindByCaption<QDoubleSpinBox>(&editor, QStringLiteral("H. pitch"))->setValue(0.29);
    FindByCaption<QDoubleSpinBox>(&editor, QStringLiteral("V. pitch"))->setValue(2.55);
    ComboNextTo(&editor, "Rotation capability")->setCurrentIndex(2);
    ComboNextTo(&editor, "Default orientation")->setCurrentIndex(1);
    ComboNextTo(&editor, "Scan direction")->setCurrentIndex(3);
    FindByText<QCheckBox>(&editor, QStringLiteral("Backlight can be controlled"))->setChecked(true);
    FindByText<QCheckBox>(&editor, QStringLiteral("Is white to black"))->setChecked(true);
    FindByCaption<QSpinBox>(&editor, QStringLiteral("Response time"))->setValue(127);
    FindByCaption<QSpinBox>(&editor, QStringLiteral("Color bit depth"))->setValue(15);
    ComboNextTo(&editor, "Sub-pixel layout")->setCurrentIndex(13);
    Pump();
    QCOMPARE(changed.count(), 0);
    editor.SaveCurrentConfiguration();
    // Orientation 1 (bits 7-6), rotation code 2 (bits 5-4), scan 3 (bits
    // 1-0); sub-pixel "Reserved" written as 0xFF.
    QCOMPARE(ToHex(Payload(editor.GetDataBlock())), ToHex(Hex("00 04 FF FF 00 00 00 63 FF 1D FF 0F FF")));
}

// Where the loaded code already shows as the reserved entry, another entry is picked first:
// setting the index a combo already has changes nothing, so only a real change makes the editor
// replace the loaded code. Worked: CRT code 9 ends as 0x03 and LCD code 12 (0x1C) as 0x19, the
// first reserved codes of those tables being 3 and 9; plasma 0x20 with reserved picked ends as
// 0x22.
void TestDisplayDevice::deviceReservedCodeGoneOnceChanged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QString>("payload");
    // Byte 0: technology in bits 7-4, sub-technology in bits 3-0. A code
    // outside the technology's table shows as "Reserved"; picked by the user
    // it is written as the table's first reserved code.
    QTest::newRow("CRT code 9, monochrome then reserved")
        << DeviceBlock("09 00 00 00 00 00 00 00 00 00 00 00 00") << "Sub-Device Technology"
        << QStringList{"Monochrome CRT", "Reserved"} << "03 00 00 00 00 00 00 00 00 00 00 00 00";
    QTest::newRow("LCD code 12, TN then reserved")
        << DeviceBlock("1C 00 00 00 00 00 00 00 00 00 00 00 00") << "Sub-Device Technology"
        << QStringList{"Passive matrix TN", "Reserved"} << "19 00 00 00 00 00 00 00 00 00 00 00 00";
    QTest::newRow("plasma DC, reserved picked")
        << DeviceBlock("20 00 00 00 00 00 00 00 00 00 00 00 00") << "Sub-Device Technology"
        << QStringList{"Reserved"} << "22 00 00 00 00 00 00 00 00 00 00 00 00";
    QTest::newRow("CRT standard, reserved picked")
        << DeviceBlock("01 00 00 00 00 00 00 00 00 00 00 00 00") << "Sub-Device Technology"
        << QStringList{"Reserved"} << "03 00 00 00 00 00 00 00 00 00 00 00 00";
    // Byte 1 bits 7-4: mode 15 reads as 14, "Reserved"; bits 1-0 belong to
    // no control and stay.
    QTest::newRow("operating mode 15, first then reserved")
        << DeviceBlock("00 F3 00 00 00 00 00 00 00 00 00 00 00") << "Operating mode"
        << QStringList{"Direct-view reflective Ambient Lighting", "Reserved"}
        << "00 E3 00 00 00 00 00 00 00 00 00 00 00";
    // Byte 8: a layout outside the table shows as "Reserved", written as FF.
    QTest::newRow("sub-pixel layout 0x20, undefined then reserved")
        << DeviceBlock("00 00 00 00 00 00 00 00 20 00 00 00 00") << "Sub-pixel layout"
        << QStringList{"Undefined", "Reserved"} << "00 00 00 00 00 00 00 00 FF 00 00 00 00";
}

void TestDisplayDevice::deviceReservedCodeGoneOnceChanged()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, caption);
    QFETCH(QStringList, picks);
    QFETCH(QString, payload);
    CLASS_GUI_DISPLAY_DEVICE editor(nullptr, nullptr);
    editor.SLOT_UpdateDisplayDevice(new CLASS_DISPLAY_DEVICE_BLOCK(bytes));
    Pump();
    QComboBox* combo = FindByCaption<QComboBox>(&editor, caption);
    // Each pick is followed by Pump, so its queued handling finishes before the next pick and
    // before the save.
    for (const QString& pick : picks)
    {
        combo->setCurrentIndex(combo->findText(pick));
        Pump();
    }
    editor.SaveCurrentConfiguration();
    QCOMPARE(ToHex(Payload(editor.GetDataBlock())), payload);
}

// enabled holds one entry per technology picked, or, when none is picked, one entry checked right
// after the load.
void TestDisplayDevice::deviceSubTechnologyOnlyWithRows_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("technologies");
    QTest::addColumn<QList<bool>>("enabled");
    // Only CRT, LCD and plasma have sub-technologies; elsewhere the combo
    // offers no row and is disabled.
    const QByteArray crt = DeviceBlock("00 00 00 00 00 00 00 00 00 00 00 00 00");
    QTest::newRow("loaded OLED") << DeviceBlock("50 00 00 00 00 00 00 00 00 00 00 00 00") << QStringList()
                                 << QList<bool>{false};
    QTest::newRow("loaded reserved technology 0xB")
        << DeviceBlock("B3 00 00 00 00 00 00 00 00 00 00 00 00") << QStringList() << QList<bool>{false};
    QTest::newRow("OLED, then LCD picked")
        << crt << QStringList{"Organic LED/OEL", "LCD"} << QList<bool>{false, true};
    QTest::newRow("other type, then plasma picked")
        << crt << QStringList{"Other type", "Plasma display"} << QList<bool>{false, true};
}

void TestDisplayDevice::deviceSubTechnologyOnlyWithRows()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, technologies);
    QFETCH(QList<bool>, enabled);
    CLASS_GUI_DISPLAY_DEVICE editor(nullptr, nullptr);
    editor.SLOT_UpdateDisplayDevice(new CLASS_DISPLAY_DEVICE_BLOCK(bytes));
    Pump();
    QComboBox* technology = ComboNextTo(&editor, "Device Technology");
    QComboBox* sub = ComboNextTo(&editor, "Sub-Device Technology");
    // Load-only rows check the combo once; picking rows start from a CRT block and check it after
    // each pick's Pump.
    if (technologies.isEmpty())
        QCOMPARE(sub->isEnabled(), enabled.at(0));
    for (int i = 0; i < technologies.size(); ++i)
    {
        technology->setCurrentIndex(technology->findText(technologies.at(i)));
        Pump();
        QCOMPARE(sub->isEnabled(), enabled.at(i));
    }
}

// A new block defaults to HDMI-A with "Has HDMI" checked, the analog sub-type disabled and the
// link count enabled. Payload byte 0 holds the type in bits 7-4 and the link count in bits 3-0
// (0x71 is HDMI-A with one link elsewhere in this file), so the default writes 0x70.
void TestDisplayDevice::interfaceNew()
{
    CLASS_GUI_DISPLAY_INTERFACE editor(new CLASS_DISPLAY_INTERFACE(), nullptr);
    QComboBox* type = ComboNextTo(&editor, "Interface type");
    QCOMPARE(type->currentText(), QStringLiteral("HDMI-A"));
    QCOMPARE(type->count(), 16);
    QVERIFY(FindByText<QCheckBox>(&editor, QStringLiteral("Has HDMI"))->isChecked());
    QVERIFY(!ComboNextTo(&editor, "Analog Interface Sub-type")->isEnabled());
    QVERIFY(FindByCaption<QSpinBox>(&editor, QStringLiteral("Number of links format"))->isEnabled());
    editor.SaveCurrentConfiguration();
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()),
             ToHex(InterfaceBlock("70 00 00 00 00 00 00 00 00 00")));
}

// Index 0 of the interface type enables the analog sub-type and disables the link count, and index
// 15 does the reverse; both switches are queued, so each check before Pump still sees the old
// state.
void TestDisplayDevice::interfaceEnabling()
{
    CLASS_GUI_DISPLAY_INTERFACE editor(new CLASS_DISPLAY_INTERFACE(), nullptr);
    QComboBox* type = ComboNextTo(&editor, "Interface type");
    QComboBox* subType = ComboNextTo(&editor, "Analog Interface Sub-type");
    QSpinBox* links = FindByCaption<QSpinBox>(&editor, QStringLiteral("Number of links format"));
    type->setCurrentIndex(0);
    QVERIFY(!subType->isEnabled()); // queued
    Pump();
    QVERIFY(subType->isEnabled());
    QVERIFY(!links->isEnabled());
    type->setCurrentIndex(15);
    Pump();
    QVERIFY(!subType->isEnabled());
    QVERIFY(links->isEnabled());
    // A load of another type switches after the event loop has run.
    editor.SLOT_UpdateDisplayInterface(
        new CLASS_DISPLAY_INTERFACE(InterfaceBlock("02 00 00 00 00 00 00 00 00 00")));
    // The load alone leaves the sub-type disabled; after the event loop has run it is enabled and
    // the loaded sub-type shows as "VESA NAVI-D".
    QVERIFY(!subType->isEnabled());
    Pump();
    QVERIFY(subType->isEnabled());
    QCOMPARE(subType->currentText(), QStringLiteral("VESA NAVI-D"));
}

// Every row must come back unchanged, including a link count of 15, analog sub-type 3 and a row
// with reserved bits set.
void TestDisplayDevice::interfaceLoadWrite_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("DisplayPort, 2 links, depths and attributes")
        << InterfaceBlock("A2 12 3F 0E 1F 01 14 43 1F 05");
    QTest::newRow("link count 15 kept") << InterfaceBlock("AF 00 00 00 00 00 00 00 00 00");
    QTest::newRow("analog sub-type 3 kept") << InterfaceBlock("03 00 00 00 00 00 00 00 00 00");
    QTest::newRow("content protection 7, spread type 3, reserved bits")
        << InterfaceBlock("70 00 FF FF FF FF FF CF FF FF");
}

void TestDisplayDevice::interfaceLoadWrite()
{
    QFETCH(QByteArray, bytes);
    CLASS_GUI_DISPLAY_INTERFACE editor(nullptr, nullptr);
    editor.SLOT_UpdateDisplayInterface(new CLASS_DISPLAY_INTERFACE(bytes));
    // Pump before the save lets the queued type switch started by the load finish.
    Pump();
    editor.SaveCurrentConfiguration();
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), ToHex(bytes));
}

// byte is the payload index and value the single bit the check box sets: in byte 2, 6 bits is 0x01
// and 16 bits 0x20; in byte 8, 3.3 V is 0x01 and 2.8 V 0x08.
void TestDisplayDevice::interfaceBits_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("value");
    QTest::newRow("RGB 6 bits") << "RGB encoding"
                                << "6 bit per primary color" << 2 << 0x01;
    QTest::newRow("RGB 16 bits") << "RGB encoding"
                                 << "16 bit per primary color" << 2 << 0x20;
    QTest::newRow("YCbCr 444 10 bits") << "YCbCr 444 encoding"
                                       << "10 bit per primary color" << 3 << 0x04;
    QTest::newRow("YCbCr 422 8 bits") << "YCbCr 422 encoding"
                                      << "8 bit per primary color" << 4 << 0x01;
    QTest::newRow("YCbCr 422 16 bits") << "YCbCr 422 encoding"
                                       << "16 bit per primary color" << 4 << 0x10;
    QTest::newRow("3.3 V") << "LVDS, Voltage & Color Mapping"
                           << "3.3 V Support" << 8 << 0x01;
    QTest::newRow("2.8 V") << "LVDS, Voltage & Color Mapping"
                           << "2.8 V Support" << 8 << 0x08;
    QTest::newRow("6 bit mode") << "LVDS, Voltage & Color Mapping"
                                << "6 bit compatible mode" << 8 << 0x10;
    QTest::newRow("rising edge") << "Proprietary Digital Interface"
                                 << "Rising Edge" << 9 << 0x01;
    QTest::newRow("DE fixed mode") << "Proprietary Digital Interface"
                                   << "DE Fixed Mode" << 9 << 0x04;
}

void TestDisplayDevice::interfaceBits()
{
    QFETCH(QString, group);
    QFETCH(QString, text);
    QFETCH(int, byte);
    QFETCH(int, value);
    // A new block's payload bytes 2 to 9 are zero, as interfaceNew shows, so the byte equals the
    // one bit checked.
    CLASS_GUI_DISPLAY_INTERFACE editor(new CLASS_DISPLAY_INTERFACE(), nullptr);
    QCheckBox* check = CheckIn(&editor, qPrintable(group), qPrintable(text));
    QVERIFY(check != nullptr);
    check->setChecked(true);
    editor.SaveCurrentConfiguration();
    const QByteArray payload = Payload(editor.GetDataBlock());
    QCOMPARE(static_cast<int>(static_cast<Byte>(payload.at(byte))), value);
}

// hdmi is true for HDMI-A and HDMI-B and false for DisplayPort, whatever is clicked. The payload
// keeps the loaded link count and depth bits; only the type nibble follows the pick, so 0xA1
// becomes 0x81 for HDMI-B.
void TestDisplayDevice::interfaceHasHdmiFollowsType_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("click");
    QTest::addColumn<bool>("hdmi");
    QTest::addColumn<QString>("payload");
    // Payload: DisplayPort with one link, 6, 8 and 10 bits per colour in
    // each encoding.
    const QByteArray displayPort = InterfaceBlock("A1 00 07 07 07 00 00 00 00 00");
    const QByteArray hdmiA = InterfaceBlock("71 00 07 07 07 00 00 00 00 00");
    QTest::newRow("DisplayPort, Has HDMI clicked")
        << displayPort << QString() << true << false << "A1 00 07 07 07 00 00 00 00 00";
    QTest::newRow("HDMI-A, Has HDMI clicked")
        << hdmiA << QString() << true << true << "71 00 07 07 07 00 00 00 00 00";
    QTest::newRow("HDMI-A switched to DisplayPort")
        << hdmiA << QStringLiteral("DisplayPort") << false << false << "A1 00 07 07 07 00 00 00 00 00";
    QTest::newRow("DisplayPort switched to HDMI-B")
        << displayPort << QStringLiteral("HDMI-B") << false << true << "81 00 07 07 07 00 00 00 00 00";
    QTest::newRow("DisplayPort switched to HDMI-A, Has HDMI clicked")
        << displayPort << QStringLiteral("HDMI-A") << true << true << "71 00 07 07 07 00 00 00 00 00";
}

void TestDisplayDevice::interfaceHasHdmiFollowsType()
{
    // "Has HDMI" is not stored: it shows what the interface type says, at
    // once, and the user cannot change it.
    QFETCH(QByteArray, bytes);
    QFETCH(QString, type);
    QFETCH(bool, click);
    QFETCH(bool, hdmi);
    QFETCH(QString, payload);
    CLASS_GUI_DISPLAY_INTERFACE editor(nullptr, nullptr);
    editor.SLOT_UpdateDisplayInterface(new CLASS_DISPLAY_INTERFACE(bytes));
    Pump();
    QCheckBox* hasHdmi = FindByText<QCheckBox>(&editor, QStringLiteral("Has HDMI"));
    // The check box is disabled, so a click changes nothing and the payload never depends on it.
    QVERIFY(!hasHdmi->isEnabled());
    if (!type.isEmpty())
    {
        QComboBox* combo = ComboNextTo(&editor, "Interface type");
        combo->setCurrentIndex(combo->findText(type));
        // Checked before Pump: the check box follows the type at once.
        QCOMPARE(hasHdmi->isChecked(), hdmi);
        Pump();
    }
    if (click)
    {
        hasHdmi->click();
        Pump();
    }
    QCOMPARE(hasHdmi->isChecked(), hdmi);
    editor.SaveCurrentConfiguration();
    QCOMPARE(ToHex(Payload(editor.GetDataBlock())), payload);
    // After the save, the model's hasHdmi must agree with the check box.
    QCOMPARE(editor.GetDataBlock()->GetDisplayInterfaceData().hasHdmi, hdmi);
}

// Byte 7 of the loaded payload is 0x40, down spread at 0 %. Typed 0.25 shows as 0.2 and writes 2
// tenths, 0x40 | 0x02 = 0x42; 1.45 shows as 1.4 and writes 14 tenths, 0x40 | 0x0E = 0x4E.
void TestDisplayDevice::interfaceSpreadWrittenAsShown_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("byte7");
    // The block holds tenths of a percent (byte 7 bits 3-0; down spread in
    // bits 7-6): the spin takes no hundredths.
    QTest::newRow("0.25") << "0.25"
                          << "0.2" << 0x42;
    QTest::newRow("0.05") << "0.05"
                          << "0.0" << 0x40;
    QTest::newRow("1.45") << "1.45"
                          << "1.4" << 0x4E;
}

void TestDisplayDevice::interfaceSpreadWrittenAsShown()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, byte7);
    CLASS_GUI_DISPLAY_INTERFACE editor(nullptr, nullptr);
    editor.SLOT_UpdateDisplayInterface(
        new CLASS_DISPLAY_INTERFACE(InterfaceBlock("A1 00 07 07 07 00 00 40 00 00")));
    Pump();
    QDoubleSpinBox* spin = FindByCaption<QDoubleSpinBox>(&editor, QStringLiteral("Spread Percentage"));
    // selectAll makes the typed text replace the loaded value, and typing with Return goes through
    // the spin box's own parsing and rounding, as a user's input would.
    spin->selectAll();
    QTest::keyClicks(spin, typed);
    QTest::keyClick(spin, Qt::Key_Return);
    Pump();
    QCOMPARE(spin->text(), shown);
    editor.SaveCurrentConfiguration();
    QCOMPARE(static_cast<int>(static_cast<Byte>(Payload(editor.GetDataBlock()).at(7))), byte7);
}

// Each row loads a reserved code, checks the text it shows, picks a defined entry and expects only
// that field to change: content protection 5 becomes HDCP, 1; spread type 3 in bits 7-6 of byte 7
// becomes down spread, 0xC3 turning into 0x43 with bits 3-0 kept.
void TestDisplayDevice::interfaceReservedCodeGoneOncePicked_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("reserved");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("payload");
    QTest::newRow("content protection 5, HDCP picked")
        << InterfaceBlock("A1 00 00 00 00 05 00 00 00 00") << "Supported content protection"
        << "Reserved (5)"
        << "HDCP"
        << "A1 00 00 00 00 01 00 00 00 00";
    QTest::newRow("spread type 3, down spread picked")
        << InterfaceBlock("A1 00 00 00 00 00 00 C3 00 00") << "Spread Spectrum Information"
        << "Reserved (3)"
        << "Down Spread"
        << "A1 00 00 00 00 00 00 43 00 00";
    QTest::newRow("analog sub-type 9, VGA picked")
        << InterfaceBlock("09 00 00 00 00 00 00 00 00 00") << "Analog Interface Sub-type"
        << "Reserved (3)"
        << "15HD/VGA"
        << "00 00 00 00 00 00 00 00 00 00";
}

void TestDisplayDevice::interfaceReservedCodeGoneOncePicked()
{
    // A reserved code shows as an item of its own until the user picks
    // another: then the item is gone and the code cannot come back.
    QFETCH(QByteArray, bytes);
    QFETCH(QString, caption);
    QFETCH(QString, reserved);
    QFETCH(QString, picked);
    QFETCH(QString, payload);
    CLASS_GUI_DISPLAY_INTERFACE editor(nullptr, nullptr);
    editor.SLOT_UpdateDisplayInterface(new CLASS_DISPLAY_INTERFACE(bytes));
    Pump();
    QComboBox* combo = FindByCaption<QComboBox>(&editor, caption);
    QCOMPARE(combo->currentText(), reserved);
    combo->setCurrentIndex(combo->findText(picked));
    Pump();
    // findText gives -1 once the reserved item has been removed from the combo.
    QCOMPARE(combo->findText(reserved), -1);
    editor.SaveCurrentConfiguration();
    QCOMPARE(ToHex(Payload(editor.GetDataBlock())), payload);
}

QTEST_MAIN(TestDisplayDevice)
#include "tst_GUI_ClassDisplayDeviceData.moc"
