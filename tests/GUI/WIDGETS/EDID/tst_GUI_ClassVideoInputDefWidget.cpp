// The video input definition editor: analog and digital records, the
// enabling by kind of input, the rows shown by revision, reserved codes.

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVideoInputDefWidget.h"
#include "TestData.h"

// Analog: signal level, blank setup, separate, composite, sync on green,
// serration. Digital: bit depth, interface, DFP.
typedef QList<int> T_ANALOG;
// Flags are written as 0 or 1. Analog and Digital turn any nonzero entry into true, and Fields
// turns true back into 1, so only 0/1 flags compare equal after a round trip.
typedef QList<int> T_DIGITAL;

namespace
{
// Reads the list by position in the T_ANALOG order, so it needs all six entries.
CLASS_EDID::T_ANALOG_VIDEO_INPUT Analog(const T_ANALOG& a)
{
    CLASS_EDID::T_ANALOG_VIDEO_INPUT r;
    r.signalLevel = a.at(0);
    r.blankToBlackSetup = DWord(a.at(1));
    r.separateSync = a.at(2) != 0;
    r.compositeSyncOnHorizontal = a.at(3) != 0;
    r.syncOnGreen = a.at(4) != 0;
    r.serration = a.at(5) != 0;
    return r;
}

T_ANALOG Fields(const CLASS_EDID::T_ANALOG_VIDEO_INPUT& r)
{
    return {r.signalLevel,  int(r.blankToBlackSetup),
            r.separateSync, r.compositeSyncOnHorizontal,
            r.syncOnGreen,  r.serration};
}

// Three entries in T_DIGITAL order: bit depth code, interface code, DFP flag.
CLASS_EDID::T_DIGITAL_VIDEO_INPUT Digital(const T_DIGITAL& d)
{
    CLASS_EDID::T_DIGITAL_VIDEO_INPUT r;
    r.colorBitDepth = d.at(0);
    r.interfaceType = d.at(1);
    r.dfpCompatible = d.at(2) != 0;
    return r;
}

T_DIGITAL Fields(const CLASS_EDID::T_DIGITAL_VIDEO_INPUT& r)
{
    return {r.colorBitDepth, r.interfaceType, r.dfpCompatible};
}

// Listed in T_ANALOG order. These are used both to check that analog controls follow the kind of
// input and, in DfpCheck, to rule out the analog check boxes.
const char* const ANALOG_CAPTIONS[] = {"Signal Level",   "Blank Setup Expected", "Separate Sync",
                                       "Composite Sync", "Sync On Green",        "Serration"};

QWidget* Control(QWidget* editor, const char* caption)
{
    return FindByCaption<QWidget>(editor, QString::fromUtf8(caption));
}

// The DFP check shares its cells with the bit depth combo: it is the check
// box that no analog caption names.
QCheckBox* DfpCheck(QWidget* editor)
{
    // Starts from every check box in the editor and removes each one found by an analog caption.
    QList<QCheckBox*> checks = editor->findChildren<QCheckBox*>();
    for (const char* caption : ANALOG_CAPTIONS)
    {
        checks.removeAll(FindByCaption<QCheckBox>(editor, QString::fromUtf8(caption)));
    }
    // Null unless exactly one check box is left.
    return checks.size() == 1 ? checks.at(0) : nullptr;
}
} // namespace

class TestVideoInputDefWidget : public QObject
{
    Q_OBJECT

private slots:
    void newEditor();
    void setAndGet_data();
    void setAndGet();
    void otherSideKept();
    void displayModeSignal();
    void revisionRows();
    void reservedBitsOfEdid13_data();
    void reservedBitsOfEdid13();
    void describeInput_data();
    void describeInput();
};

void TestVideoInputDefWidget::newEditor()
{
    CLASS_VIDEO_INPUT_DEF_WIDGET editor(QStringLiteral("Video Input Definition"));
    QCOMPARE(editor.metaObject()->className(), "CLASS_VIDEO_INPUT_DEF_WIDGET");
    QCOMPARE(editor.GetTitle(), QStringLiteral("Video Input Definition"));
    // The outputs are filled with nonzero values, so the all-zero results prove the getter
    // overwrote each field.
    bool digital = false;
    CLASS_EDID::T_ANALOG_VIDEO_INPUT analog = Analog({3, 1, 1, 1, 1, 1});
    CLASS_EDID::T_DIGITAL_VIDEO_INPUT digitalInput = Digital({5, 5, 1});
    editor.GetVideoInputDefinition(digital, analog, digitalInput);
    // A new editor is digital, so all six analog controls are disabled.
    QVERIFY(digital);
    QCOMPARE(Fields(analog), (T_ANALOG{0, 0, 0, 0, 0, 0}));
    QCOMPARE(Fields(digitalInput), (T_DIGITAL{0, 0, 0}));
    for (const char* caption : ANALOG_CAPTIONS)
    {
        QVERIFY2(!Control(&editor, caption)->isEnabled(), caption);
    }
    auto* bitDepth = FindByCaption<QComboBox>(&editor, QStringLiteral("Color Bit Depth (1.4)"));
    auto* interfaces = FindByCaption<QComboBox>(&editor, QStringLiteral("Interface (1.4)"));
    QVERIFY(bitDepth->isEnabled() && !bitDepth->isHidden());
    QVERIFY(interfaces->isEnabled() && !interfaces->isHidden());
    // The item index equals the code: bit depth code 6 is "16 Bits" at index 6, and interface code
    // 5 is "DisplayPort" at index 5. So codes 7 and 6 are the first that no item carries, as the
    // reserved rows of setAndGet_data use.
    QCOMPARE(bitDepth->count(), 7);
    QCOMPARE(bitDepth->itemText(6), QStringLiteral("16 Bits"));
    QCOMPARE(interfaces->count(), 6);
    QCOMPARE(interfaces->itemText(5), QStringLiteral("DisplayPort"));
    auto* level = FindByCaption<QComboBox>(&editor, QStringLiteral("Signal Level"));
    QCOMPARE(level->count(), 4);
    QCOMPARE(level->itemText(3), QStringLiteral("0.700 : 0.000 Vpp"));
    // The 1.3 DFP row starts hidden while the 1.4 combos are shown.
    QVERIFY(FindByText<QLabel>(&editor, QStringLiteral("VESA DFP 1.x compatible (1.3)"))->isHidden());
    QCOMPARE(FindByCaption<QRadioButton>(&editor, QStringLiteral("Digital"))->toolTip(),
             QStringLiteral("The input is a digital video signal interface"));
    QCOMPARE(level->toolTip(), QStringLiteral("Signal level standard: Video : Sync"));
}

void TestVideoInputDefWidget::setAndGet_data()
{
    QTest::addColumn<bool>("isDigital");
    QTest::addColumn<T_ANALOG>("analog");
    QTest::addColumn<T_DIGITAL>("digital");
    QTest::addColumn<QString>("reservedItem"); // the extra combo item, when one is made
    // One analog field at a time: each lands in the field of its own name.
    QTest::newRow("separate sync") << false << T_ANALOG{0, 0, 1, 0, 0, 0} << T_DIGITAL{0, 0, 0} << "";
    QTest::newRow("composite sync") << false << T_ANALOG{0, 0, 0, 1, 0, 0} << T_DIGITAL{0, 0, 0} << "";
    QTest::newRow("sync on green") << false << T_ANALOG{0, 0, 0, 0, 1, 0} << T_DIGITAL{0, 0, 0} << "";
    QTest::newRow("serration") << false << T_ANALOG{0, 0, 0, 0, 0, 1} << T_DIGITAL{0, 0, 0} << "";
    QTest::newRow("blank setup") << false << T_ANALOG{0, 1, 0, 0, 0, 0} << T_DIGITAL{0, 0, 0} << "";
    QTest::newRow("signal level 1") << false << T_ANALOG{1, 0, 0, 0, 0, 0} << T_DIGITAL{0, 0, 0} << "";
    QTest::newRow("signal level 3, all flags")
        << false << T_ANALOG{3, 1, 1, 1, 1, 1} << T_DIGITAL{0, 0, 0} << "";
    // Bit depth code 2 and interface code 5 give "8 Bits" and "DisplayPort", as describeInput_data
    // confirms.
    QTest::newRow("8 bits DisplayPort") << true << T_ANALOG{0, 0, 0, 0, 0, 0} << T_DIGITAL{2, 5, 0} << "";
    QTest::newRow("16 bits HDMI-a") << true << T_ANALOG{0, 0, 0, 0, 0, 0} << T_DIGITAL{6, 2, 0} << "";
    QTest::newRow("DFP") << true << T_ANALOG{0, 0, 0, 0, 0, 0} << T_DIGITAL{0, 0, 1} << "";
    // Codes no item carries are shown as reserved items and come back unchanged.
    QTest::newRow("reserved bit depth 7")
        << true << T_ANALOG{0, 0, 0, 0, 0, 0} << T_DIGITAL{7, 1, 0} << "Reserved (7)";
    QTest::newRow("reserved interface 6")
        << true << T_ANALOG{0, 0, 0, 0, 0, 0} << T_DIGITAL{1, 6, 0} << "Reserved (6)";
}

void TestVideoInputDefWidget::setAndGet()
{
    QFETCH(bool, isDigital);
    QFETCH(T_ANALOG, analog);
    QFETCH(T_DIGITAL, digital);
    QFETCH(QString, reservedItem);
    CLASS_VIDEO_INPUT_DEF_WIDGET editor(QStringLiteral("Video Input Definition"));
    editor.SetVideoInputDefinition(isDigital, Analog(analog), Digital(digital));
    Pump();
    // Preset to the opposite kind, so the comparison proves the getter set it.
    bool digitalRead = !isDigital;
    CLASS_EDID::T_ANALOG_VIDEO_INPUT analogRead;
    CLASS_EDID::T_DIGITAL_VIDEO_INPUT digitalRead2;
    editor.GetVideoInputDefinition(digitalRead, analogRead, digitalRead2);
    QCOMPARE(digitalRead, isDigital);
    // Only the fields of the chosen kind are compared; otherSideKept covers the other side.
    if (isDigital)
    {
        QCOMPARE(Fields(digitalRead2), digital);
    }
    else
    {
        QCOMPARE(Fields(analogRead), analog);
    }
    for (const char* caption : ANALOG_CAPTIONS)
    {
        QCOMPARE(Control(&editor, caption)->isEnabled(), !isDigital);
    }
    QCOMPARE(Control(&editor, "Color Bit Depth (1.4)")->isEnabled(), isDigital);
    QCOMPARE(Control(&editor, "Interface (1.4)")->isEnabled(), isDigital);
    QCOMPARE(DfpCheck(&editor)->isEnabled(), isDigital);
    // For rows without a reserved code, reservedItem is empty. The check then asks that no combo
    // shows an empty current text, so every code lands on some item.
    QStringList items;
    for (auto* combo : editor.findChildren<QComboBox*>())
    {
        items.append(combo->currentText());
    }
    QCOMPARE(items.contains(reservedItem), !reservedItem.isEmpty());
}

// Setting one kind leaves the other kind's controls as they were, and the
// getter still reports them.
void TestVideoInputDefWidget::otherSideKept()
{
    CLASS_VIDEO_INPUT_DEF_WIDGET editor(QStringLiteral("Video Input Definition"));
    // The third call passes zeros for the digital side, yet the getter still returns the {3, 4, 1}
    // set by the second call. Setting an analog record does not write the digital controls.
    editor.SetVideoInputDefinition(false, Analog({2, 1, 0, 1, 0, 1}), Digital({0, 0, 0}));
    editor.SetVideoInputDefinition(true, Analog({0, 0, 0, 0, 0, 0}), Digital({3, 4, 1}));
    editor.SetVideoInputDefinition(false, Analog({1, 0, 1, 0, 1, 0}), Digital({0, 0, 0}));
    // Preset true so that reading false is proven to come from the getter.
    bool digital = true;
    CLASS_EDID::T_ANALOG_VIDEO_INPUT analog;
    CLASS_EDID::T_DIGITAL_VIDEO_INPUT digitalInput;
    editor.GetVideoInputDefinition(digital, analog, digitalInput);
    QVERIFY(!digital);
    QCOMPARE(Fields(analog), (T_ANALOG{1, 0, 1, 0, 1, 0}));
    QCOMPARE(Fields(digitalInput), (T_DIGITAL{3, 4, 1}));
}

void TestVideoInputDefWidget::displayModeSignal()
{
    CLASS_VIDEO_INPUT_DEF_WIDGET editor(QStringLiteral("Video Input Definition"));
    QSignalSpy spy(&editor, &CLASS_VIDEO_INPUT_DEF_WIDGET::SIGNAL_ChangeDisplayMode);
    // The setter emits at once, even when the kind does not change.
    editor.SetVideoInputDefinition(true, Analog({0, 0, 0, 0, 0, 0}), Digital({0, 0, 0}));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    editor.SetVideoInputDefinition(false, Analog({0, 0, 0, 0, 0, 0}), Digital({0, 0, 0}));
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    // A click reaches the editor on a later pass, also on the checked radio.
    auto* digitalRadio = FindByCaption<QRadioButton>(&editor, QStringLiteral("Digital"));
    auto* analogRadio = FindByCaption<QRadioButton>(&editor, QStringLiteral("Analog"));
    // The second setter already checked the analog radio, yet the click still emits once events
    // run.
    analogRadio->click();
    QCOMPARE(spy.size(), 2);
    Pump();
    QCOMPARE(spy.size(), 3);
    QCOMPARE(spy.at(2).at(0).toBool(), false);
    digitalRadio->click();
    Pump();
    QCOMPARE(spy.size(), 4);
    QCOMPARE(spy.at(3).at(0).toBool(), true);
    // Clicking digital unchecks analog and moves the enabling to the digital controls.
    QVERIFY(!analogRadio->isChecked());
    QVERIFY(Control(&editor, "Interface (1.4)")->isEnabled());
    QVERIFY(!Control(&editor, "Serration")->isEnabled());
}

void TestVideoInputDefWidget::revisionRows()
{
    CLASS_VIDEO_INPUT_DEF_WIDGET editor(QStringLiteral("Video Input Definition"));
    editor.SetVideoInputDefinition(true, Analog({0, 0, 0, 0, 0, 0}), Digital({4, 3, 1}));
    QList<QWidget*> rows14 = {FindByText<QLabel>(&editor, QStringLiteral("Color Bit Depth (1.4)")),
                              FindByText<QLabel>(&editor, QStringLiteral("Interface (1.4)")),
                              Control(&editor, "Color Bit Depth (1.4)"), Control(&editor, "Interface (1.4)")};
    QList<QWidget*> rows13 = {FindByText<QLabel>(&editor, QStringLiteral("VESA DFP 1.x compatible (1.3)")),
                              DfpCheck(&editor)};
    // False, true, false checks both directions of each switch.
    for (bool edid14 : {false, true, false})
    {
        editor.SetEdid14(edid14);
        for (QWidget* w : rows14)
        {
            // The 1.4 combos and labels are shown only for 1.4, and the 1.3 DFP row only for 1.3.
            QCOMPARE(w->isHidden(), !edid14);
        }
        for (QWidget* w : rows13)
        {
            QCOMPARE(w->isHidden(), edid14);
        }
        // Hidden rows are still read.
        bool digital = false;
        CLASS_EDID::T_ANALOG_VIDEO_INPUT analog;
        CLASS_EDID::T_DIGITAL_VIDEO_INPUT digitalInput;
        editor.GetVideoInputDefinition(digital, analog, digitalInput);
        // Switching revision neither clears nor rewrites any digital field.
        QCOMPARE(Fields(digitalInput), (T_DIGITAL{4, 3, 1}));
    }
}

void TestVideoInputDefWidget::reservedBitsOfEdid13_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("byte20");
    // Loaded EDID 1.3 byte 20 = C3 (digital, reserved bits 6 and 1, DFP);
    // then one user action; byte 20 as the data model writes it.
    QTest::newRow("nothing touched") << "none" << 0xC3;
    // Unchecking DFP clears only bit 0: 0xC3 becomes 0xC2, and the reserved bits 6 and 1 survive.
    QTest::newRow("DFP unchecked") << "dfp" << 0xC2;
    // Switching to analog and back keeps digital and DFP but drops the reserved bits: 0xC3 becomes
    // 0x81.
    QTest::newRow("analog then digital picked") << "analog,digital" << 0x81;
}

void TestVideoInputDefWidget::reservedBitsOfEdid13()
{
    QFETCH(QString, action);
    QFETCH(int, byte20);
    QByteArray block(128, '\0');
    block.replace(0, 20, Hex("00 FF FF FF FF FF FF 00 46 D2 00 00 00 00 00 00 00 00 01 03"));
    block[20] = char(0xC3);
    const CLASS_EDID loaded(WithChecksum(block));
    CLASS_EDID::T_DIGITAL_VIDEO_INPUT digital;
    // The loaded record must parse as digital before the editor is filled from it.
    QVERIFY(loaded.GetDigitalVideoInputDefinition(digital));
    CLASS_VIDEO_INPUT_DEF_WIDGET editor(QStringLiteral("Video Input Definition"));
    // Shows the 1.3 rows, where the DFP box is visible.
    editor.SetEdid14(false);
    editor.SetVideoInputDefinition(true, CLASS_EDID::T_ANALOG_VIDEO_INPUT(), digital);
    Pump();
    for (const QString& step : action.split(QLatin1Char(',')))
    {
        if (step == QStringLiteral("dfp"))
        {
            // With a digital input the DFP box is the only enabled check box.
            QCheckBox* dfp = nullptr;
            for (QCheckBox* check : editor.findChildren<QCheckBox*>())
                if (check->isEnabled())
                    dfp = check;
            // The DFP box must start checked, since the loaded byte sets DFP; otherwise the click
            // would not test clearing it.
            QVERIFY(dfp != nullptr && dfp->isChecked());
            dfp->click();
        }
        else if (step == QStringLiteral("analog"))
            FindByCaption<QRadioButton>(&editor, "Analog")->click();
        else if (step == QStringLiteral("digital"))
            FindByCaption<QRadioButton>(&editor, "Digital")->click();
        Pump();
    }
    bool isDigital = false;
    CLASS_EDID::T_ANALOG_VIDEO_INPUT analogBack;
    CLASS_EDID::T_DIGITAL_VIDEO_INPUT digitalBack;
    editor.GetVideoInputDefinition(isDigital, analogBack, digitalBack);
    QVERIFY(isDigital);
    // The saved block starts from 0x80, so the other bits of byte 20 come from what
    // SetDigitalVideoInputDefinition writes for digitalBack.
    block[20] = char(0x80);
    CLASS_EDID saved(WithChecksum(block));
    saved.SetDigitalVideoInputDefinition(digitalBack);
    QByteArray bytes;
    saved.GetRawData(bytes);
    QCOMPARE(Byte(bytes.at(20)), Byte(byte20));
}

void TestVideoInputDefWidget::describeInput_data()
{
    QTest::addColumn<bool>("isDigital");
    QTest::addColumn<bool>("edid14");
    QTest::addColumn<T_DIGITAL>("digital");
    QTest::addColumn<QString>("text");
    // For an analog input the text ignores both revision and digital fields.
    QTest::newRow("analog, 1.4") << false << true << T_DIGITAL{2, 5, 1} << "an analog input";
    QTest::newRow("analog, 1.3") << false << false << T_DIGITAL{2, 5, 1} << "an analog input";
    QTest::newRow("1.4, 8 bits DisplayPort")
        << true << true << T_DIGITAL{2, 5, 1} << "color bit depth \"8 Bits\", interface \"DisplayPort\"";
    QTest::newRow("1.4, undefined") << true << true << T_DIGITAL{0, 0, 0}
                                    << "color bit depth \"Undefined\", interface \"Undefined\"";
    // On 1.4 the text quotes the combos' item texts, including the reserved items made for codes 7
    // and 6.
    QTest::newRow("1.4, reserved codes") << true << true << T_DIGITAL{7, 6, 0}
                                         << "color bit depth \"Reserved (7)\", interface \"Reserved (6)\"";
    // On 1.3 only the DFP box is described, whatever the bit depth and interface codes.
    QTest::newRow("1.3, DFP") << true << false << T_DIGITAL{2, 5, 1} << "\"VESA DFP 1.x compatible\" checked";
    QTest::newRow("1.3, no DFP") << true << false << T_DIGITAL{2, 5, 0}
                                 << "\"VESA DFP 1.x compatible\" not checked";
}

void TestVideoInputDefWidget::describeInput()
{
    QFETCH(bool, isDigital);
    QFETCH(bool, edid14);
    QFETCH(T_DIGITAL, digital);
    QFETCH(QString, text);
    CLASS_VIDEO_INPUT_DEF_WIDGET editor(QStringLiteral("Video Input Definition"));
    editor.SetEdid14(edid14);
    editor.SetVideoInputDefinition(isDigital, Analog({0, 0, 0, 0, 0, 0}), Digital(digital));
    QCOMPARE(editor.DescribeInput(), text);
}

QTEST_MAIN(TestVideoInputDefWidget)
#include "tst_GUI_ClassVideoInputDefWidget.moc"
