// The colour characteristics editor: primary and white point rows, the
// colour space combo, the header flags and the loads that trace.

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/GUI_Resources.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassColorCharacteristics.h"
#include "TestData.h"
#include "TraceCapture.h"

namespace
{
// The colour space combo has no caption to search by, so it is found as the first combo with at
// least nine items whose first item reads "RGB - IEC 61966-2.1"; nullptr when none matches.
QComboBox* ColorSpaceCombo(QWidget* editor)
{
    for (QComboBox* combo : editor->findChildren<QComboBox*>())
        if (combo->count() >= 9 && combo->itemText(0) == QStringLiteral("RGB - IEC 61966-2.1"))
            return combo;
    return nullptr;
}

// Clicks the button the given number of times, then pumps once so the queued work of all clicks
// has run before the caller looks at rows or signals.
void Click(QWidget* editor, const QString& text, int times = 1)
{
    QPushButton* button = FindByText<QPushButton>(editor, text);
    for (int i = 0; i < times; ++i)
        button->click();
    Pump();
}

// The check box that stands left of the label with the text.
QCheckBox* CheckLeftOf(QWidget* editor, const QString& text)
{
    // Only horizontal layouts with at least two items are looked at; the label must be their
    // second item and match the whole text. Gives nullptr when no line matches or its first item
    // is not a check box.
    for (QHBoxLayout* line : editor->findChildren<QHBoxLayout*>())
    {
        if (line->count() < 2)
            continue;
        auto* label = qobject_cast<QLabel*>(line->itemAt(1)->widget());
        if (label != nullptr && label->text() == text)
            return qobject_cast<QCheckBox*>(line->itemAt(0)->widget());
    }
    return nullptr;
}

// Two white points and three primaries, spatial colour, 1976 flag, CC ID 3.
const char* const FULL_BLOCK = "02 99 10 32 8A 41 52 9A 92 25 99 F0 0E 40 01 50 00 00 FF";
} // namespace

// Most tests build the editor on a new empty block; the load tests pass nullptr and supply the
// block through SLOT_UpdateColorCharacteristics.
class TestColorCharacteristics : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before every test function.
    void initTestCase() { InitDezaResources(); }
    void rowDeleteButton();
    void limitsOfRows();
    void primariesDisableColorSpace();
    void loadMakesRows();
    void loadWriteGivesBytes_data();
    void loadWriteGivesBytes();
    void blockWithoutWhitePointKeepsItsBytes();
    void editsAreWritten_data();
    void editsAreWritten();
    void reloadEnablesColorSpace();
    void headerFlags_data();
    void headerFlags();
    void writeOfRows();
    void shortListTraces();
};

// After one added row the only tool button is that row's delete button, so findChild returns it.
void TestColorCharacteristics::rowDeleteButton()
{
    CLASS_GUI_COLOR_CHARACTERISTICS editor(new CLASS_COLOR_CHARACTERISTICS(), nullptr);
    Click(&editor, QStringLiteral("Add White point"));
    QToolButton* button = editor.findChild<QToolButton*>();
    QVERIFY(button != nullptr);
    // The cross icon scaled to 10 x 10, icon only, without a frame.
    QVERIFY(!button->icon().isNull());
    QCOMPARE(button->iconSize(), QSize(10, 10));
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QCOMPARE(button->styleSheet(),
             QStringLiteral("QToolButton {background-color: transparent; border-style: none;}"));
}

// Eight clicks leave seven primary rows and sixteen leave fifteen white point rows, and the spy
// counts 7 + 15 = 22: a click past the limit adds no row and emits no change.
void TestColorCharacteristics::limitsOfRows()
{
    CLASS_GUI_COLOR_CHARACTERISTICS editor(new CLASS_COLOR_CHARACTERISTICS(), nullptr);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    Click(&editor, QStringLiteral("Add Primary"), 8);
    QCOMPARE(editor.GetPrimaryRowCount(), 7);
    Click(&editor, QStringLiteral("Add White point"), 16);
    QCOMPARE(editor.GetWhitePointRowCount(), 15);
    QCOMPARE(changed.count(), 22);
}

// The colour space combo stays disabled while any primary row exists and is enabled again only
// once the last one is gone.
void TestColorCharacteristics::primariesDisableColorSpace()
{
    CLASS_GUI_COLOR_CHARACTERISTICS editor(new CLASS_COLOR_CHARACTERISTICS(), nullptr);
    QComboBox* colorSpace = ColorSpaceCombo(&editor);
    QVERIFY(colorSpace->isEnabled());
    Click(&editor, QStringLiteral("Add Primary"), 2);
    QVERIFY(!colorSpace->isEnabled());
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    // Deleting through the slot leaves one primary row, so the combo is still disabled.
    editor.SLOT_DeletePrimaryWidget(0);
    QVERIFY(!colorSpace->isEnabled());
    // The remaining row's delete button, through its queued click.
    Pump();
    QList<QToolButton*> buttons = editor.findChildren<QToolButton*>();
    QCOMPARE(buttons.size(), 1);
    buttons.first()->click();
    Pump();
    QCOMPARE(editor.GetPrimaryRowCount(), 0);
    QVERIFY(colorSpace->isEnabled());
    // One change per deletion: the slot call and the button click.
    QCOMPARE(changed.count(), 2);
}

void TestColorCharacteristics::loadMakesRows()
{
    CLASS_GUI_COLOR_CHARACTERISTICS editor(new CLASS_COLOR_CHARACTERISTICS(), nullptr);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    editor.SLOT_UpdateColorCharacteristics(new CLASS_COLOR_CHARACTERISTICS(Hex(FULL_BLOCK)));
    QCOMPARE(editor.GetWhitePointRowCount(), 2);
    QCOMPARE(editor.GetPrimaryRowCount(), 3);
    // One clearing and five additions.
    QCOMPARE(changed.count(), 6);
    // Primaries were loaded, so the combo is disabled just as when they are added by hand.
    QVERIFY(!ColorSpaceCombo(&editor)->isEnabled());
    QVERIFY(FindByText<QLabel>(&editor, QStringLiteral("White point ")) != nullptr);
    QVERIFY(FindByText<QLabel>(&editor, QStringLiteral("Primary ")) != nullptr);
}

// Each row must be loaded and written back unchanged: a full block, a block with a colour space
// byte and one white point, and the lowest and highest 12-bit coordinate codes, 0 and 4095.
void TestColorCharacteristics::loadWriteGivesBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("three primaries, two white points") << Hex(FULL_BLOCK);
    QTest::newRow("colour space 4, one white point") << Hex("02 01 05 01 04 8A 41 52");
    QTest::newRow("colour space code 12 kept") << Hex("02 01 05 81 0C 8A 41 52");
    QTest::newRow("codes 0 and 4095") << Hex("02 01 05 01 00 00 F0 FF");
}

// The block comes from the load, not the constructor; Pump lets the load's queued work finish
// before SaveCurrentConfiguration reads the controls.
void TestColorCharacteristics::loadWriteGivesBytes()
{
    QFETCH(QByteArray, bytes);
    CLASS_GUI_COLOR_CHARACTERISTICS editor(nullptr, nullptr);
    editor.SLOT_UpdateColorCharacteristics(new CLASS_COLOR_CHARACTERISTICS(bytes));
    Pump();
    editor.SaveCurrentConfiguration();
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), ToHex(bytes));
}

// The block is refused for lacking a white point, yet its two primaries and revision are shown;
// revision 2 is the low three bits of byte 1, 0x2A. With no white point row the saved block keeps
// the loaded bytes.
void TestColorCharacteristics::blockWithoutWhitePointKeepsItsBytes()
{
    TraceCapture traces;
    // Two primaries, no white point, revision 2, flags 5.
    const QByteArray bytes = Hex("02 2A 07 20 8A 41 52 9A 92 25");
    CLASS_GUI_COLOR_CHARACTERISTICS editor(nullptr, nullptr);
    editor.SLOT_UpdateColorCharacteristics(new CLASS_COLOR_CHARACTERISTICS(bytes));
    QVERIFY(traces.Contains(QStringLiteral("SLOT_UpdateColorCharacteristics() Line"),
                            QStringLiteral("You must have at least one White Point coordinate")));
    QCOMPARE(editor.GetWhitePointRowCount(), 0);
    QCOMPARE(editor.GetPrimaryRowCount(), 2);
    QCOMPARE(FindByCaption<QSpinBox>(&editor, QStringLiteral("Revision"))->value(), 2);
    editor.SaveCurrentConfiguration();
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), ToHex(bytes));
}

// Worked revision: "no white point loaded, revision 5" turns byte 1 from 0x2A into 0x2D, changing
// only the low three bits. The two short-list rows differ only in the revision: untouched, the
// block keeps its bytes; once the revision is set the editor writes what it shows, which is no row
// at all.
void TestColorCharacteristics::editsAreWritten_data()
{
    // A loaded block, the rows the user deletes (first row each time), the
    // revision set (-1: untouched), the bytes written.
    QTest::addColumn<QByteArray>("loaded");
    QTest::addColumn<int>("whitePointsDeleted");
    QTest::addColumn<int>("primariesDeleted");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("both white points deleted")
        << Hex(FULL_BLOCK) << 2 << 0 << -1 << Hex("02 99 0A 30 8A 41 52 9A 92 25 99 F0 0E");
    QTest::newRow("both white points and a primary deleted, revision 3")
        << Hex(FULL_BLOCK) << 2 << 1 << 3 << Hex("02 9B 07 20 9A 92 25 99 F0 0E");
    QTest::newRow("every row deleted: colour space byte")
        << Hex(FULL_BLOCK) << 2 << 3 << -1 << Hex("02 99 02 00 00");
    QTest::newRow("one white point deleted")
        << Hex(FULL_BLOCK) << 1 << 0 << -1 << Hex("02 99 0D 31 8A 41 52 9A 92 25 99 F0 0E 00 00 FF");
    QTest::newRow("no white point loaded, revision 5")
        << Hex("02 2A 07 20 8A 41 52 9A 92 25") << 0 << 0 << 5 << Hex("02 2D 07 20 8A 41 52 9A 92 25");
    QTest::newRow("no white point loaded, a primary deleted")
        << Hex("02 2A 07 20 8A 41 52 9A 92 25") << 0 << 1 << -1 << Hex("02 2A 04 10 9A 92 25");
    QTest::newRow("short list untouched keeps its bytes")
        << Hex("02 01 08 03 00 8A 41 52 9A 92 25") << 0 << 0 << -1 << Hex("02 01 08 03 00 8A 41 52 9A 92 25");
    QTest::newRow("short list, revision 2: what is shown")
        << Hex("02 01 08 03 00 8A 41 52 9A 92 25") << 0 << 0 << 2 << Hex("02 02 02 00 00");
}

// Row 0 is deleted each time, so later rows move up; white points go before primaries. The
// revision is set after the deletions and the Pump, and -1 leaves the spin box alone.
void TestColorCharacteristics::editsAreWritten()
{
    QFETCH(QByteArray, loaded);
    QFETCH(int, whitePointsDeleted);
    QFETCH(int, primariesDeleted);
    QFETCH(int, revision);
    QFETCH(QByteArray, written);
    CLASS_GUI_COLOR_CHARACTERISTICS editor(nullptr, nullptr);
    editor.SLOT_UpdateColorCharacteristics(new CLASS_COLOR_CHARACTERISTICS(loaded));
    Pump();
    // The last white point can be deleted: the block holds 0 to 15.
    for (int i = 0; i < whitePointsDeleted; ++i)
        editor.SLOT_DeleteWhitePointWidget(0);
    for (int i = 0; i < primariesDeleted; ++i)
        editor.SLOT_DeletePrimaryWidget(0);
    Pump();
    if (revision >= 0)
        FindByCaption<QSpinBox>(&editor, QStringLiteral("Revision"))->setValue(revision);
    editor.SaveCurrentConfiguration();
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), ToHex(written));
}

// Loading a block without primaries into an editor that showed three re-enables the colour space
// combo, but only after Pump; that block's colour space code 4 shows as "DCI-P3 (SMPTE-431-2)".
void TestColorCharacteristics::reloadEnablesColorSpace()
{
    CLASS_GUI_COLOR_CHARACTERISTICS editor(nullptr, nullptr);
    editor.SLOT_UpdateColorCharacteristics(new CLASS_COLOR_CHARACTERISTICS(Hex(FULL_BLOCK)));
    QVERIFY(!ColorSpaceCombo(&editor)->isEnabled());
    const QByteArray withoutPrimaries = Hex("02 01 05 01 04 8A 41 52");
    editor.SLOT_UpdateColorCharacteristics(new CLASS_COLOR_CHARACTERISTICS(withoutPrimaries));
    Pump();
    QVERIFY(ColorSpaceCombo(&editor)->isEnabled());
    QCOMPARE(ColorSpaceCombo(&editor)->currentText(), QStringLiteral("DCI-P3 (SMPTE-431-2)"));
    editor.SaveCurrentConfiguration();
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), ToHex(withoutPrimaries));
}

// Byte 1 holds the 1976 flag in bit 7, the CC ID in bits 6-3 and the revision, 1 for a new block,
// in bits 2-0: CC ID 15 with the flag gives 0x80 | 15 << 3 | 1 = 0xF9, and CC ID 8 alone gives 8
// << 3 | 1 = 0x41.
void TestColorCharacteristics::headerFlags_data()
{
    QTest::addColumn<int>("ccId");
    QTest::addColumn<bool>("cie1976");
    QTest::addColumn<int>("byte1");
    QTest::newRow("CC ID 15 and 1976") << 15 << true << 0xF9;
    QTest::newRow("1976 alone") << 0 << true << 0x81;
    QTest::newRow("CC ID 1") << 1 << false << 0x09;
    QTest::newRow("CC ID 8") << 8 << false << 0x41;
}

void TestColorCharacteristics::headerFlags()
{
    QFETCH(int, ccId);
    QFETCH(bool, cie1976);
    QFETCH(int, byte1);
    CLASS_GUI_COLOR_CHARACTERISTICS editor(new CLASS_COLOR_CHARACTERISTICS(), nullptr);
    Click(&editor, QStringLiteral("Add White point"));
    FindByCaption<QSpinBox>(&editor, QStringLiteral("CC ID"))->setValue(ccId);
    CheckLeftOf(&editor, QStringLiteral("Uses 1976 CIE (x, y) coordinates"))->setChecked(cie1976);
    editor.SaveCurrentConfiguration();
    // The byte goes through Byte before int, so values from 0x80 up compare as 0x81 or 0xF9 rather
    // than as a negative char.
    QCOMPARE(static_cast<int>(static_cast<Byte>(editor.GetDataBlock()->GetRawData().at(1))), byte1);
    // Loaded back: the same CC ID and check box.
    CLASS_GUI_COLOR_CHARACTERISTICS again(nullptr, nullptr);
    // Loading the written bytes into a second editor checks that both header fields read back as
    // they were set.
    again.SLOT_UpdateColorCharacteristics(
        new CLASS_COLOR_CHARACTERISTICS(editor.GetDataBlock()->GetRawData()));
    QCOMPARE(FindByCaption<QSpinBox>(&again, QStringLiteral("CC ID"))->value(), ccId);
    QCOMPARE(CheckLeftOf(&again, QStringLiteral("Uses 1976 CIE (x, y) coordinates"))->isChecked(), cie1976);
}

void TestColorCharacteristics::writeOfRows()
{
    CLASS_GUI_COLOR_CHARACTERISTICS editor(new CLASS_COLOR_CHARACTERISTICS(), nullptr);
    Click(&editor, QStringLiteral("Add White point"));
    // A new white point row has two double spin boxes, X then Y, each with four decimals and a top
    // of 0.9999.
    QList<QDoubleSpinBox*> spins = editor.findChildren<QDoubleSpinBox*>();
    QCOMPARE(spins.size(), 2);
    QCOMPARE(spins.at(0)->decimals(), 4);
    QCOMPARE(spins.at(0)->maximum(), 0.9999);
    QCOMPARE(spins.at(0)->toolTip(), QStringLiteral("X, 0.000 to 0.999 +/- 0.0001"));
    spins.at(0)->setValue(0.3127);
    spins.at(1)->setValue(0.329);
    // Index 2 of the colour space combo is written as colour space byte 02.
    ColorSpaceCombo(&editor)->setCurrentIndex(2);
    editor.SaveCurrentConfiguration();
    // Codes: 0.3127 x 4096 = 1280.8 -> 0x500; 0.329 x 4096 = 1347.6 -> 0x543.
    // Temporal colour (spatial unchecked), 0 primaries, 1 white point;
    // colour space 2; revision 1.
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), ToHex(Hex("02 01 05 81 02 00 35 54")));
}

void TestColorCharacteristics::shortListTraces()
{
    TraceCapture traces;
    // Three white points announced, two entries: the block decodes none.
    const QByteArray bytes = Hex("02 01 08 03 00 8A 41 52 9A 92 25");
    CLASS_GUI_COLOR_CHARACTERISTICS editor(nullptr, nullptr);
    editor.SLOT_UpdateColorCharacteristics(new CLASS_COLOR_CHARACTERISTICS(bytes));
    // The load traces the corruption and creates no white point row.
    QVERIFY(traces.Contains(QStringLiteral("SLOT_UpdateColorCharacteristics() Line"),
                            QStringLiteral("Color Characteristics data is corrupted")));
    QCOMPARE(editor.GetWhitePointRowCount(), 0);
    // Without a white point row the block keeps its bytes.
    editor.SaveCurrentConfiguration();
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), ToHex(bytes));
}

QTEST_MAIN(TestColorCharacteristics)
#include "tst_GUI_ClassColorCharacteristics.moc"
