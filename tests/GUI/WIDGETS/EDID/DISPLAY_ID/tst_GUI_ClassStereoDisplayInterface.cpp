// The DisplayID stereo display interface editor: the method parameter table
// (titles, controls, parameter bytes, method byte count), loads that keep
// codes the controls cannot show, the timing support and its "Timing codes"
// box, the code groups (add, delete, renumber, code types, limits) and their
// emissions.

#include <functional>

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassStereoDisplayInterface.h"
#include "GUI/WIDGETS/EDID/GUI_FormatDisplayName.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_DmtTable.h"
#include "TestData.h"

namespace
{
typedef CLASS_STEREO_DISPLAY_INTERFACE_GUI EDITOR;
typedef CLASS_STEREO_DISPlAY_INTERFACE BLOCK;

// The support combo, found by its caption. Its index decides whether the codes box exists.
QComboBox* SupportCombo(QWidget* editor)
{
    return FindByCaption<QComboBox>(editor, QStringLiteral("3D Stereo Timing Support"));
}

QComboBox* MethodCombo(QWidget* editor)
{
    return FindByCaption<QComboBox>(editor, QStringLiteral("Stereo Interface Method Code"));
}

// The newest parameter box (the one a method change replaced goes at the
// next deferred delete).
QGroupBox* ParameterBox(QWidget* editor)
{
    QGroupBox* newest = nullptr;
    for (QGroupBox* box : editor->findChildren<QGroupBox*>())
        if (box->title().startsWith(QStringLiteral("Stereo Interface Method : ")))
            newest = box;
    return newest;
}

// The "Timing codes" box, or nullptr while the support choice has no such box: indexes 0 and 2, as
// timingSupport shows.
QGroupBox* CodesBox(QWidget* editor)
{
    return FindByText<QGroupBox>(editor, QStringLiteral("Timing codes"));
}

// All group boxes inside the codes box, in findChildren order, or an empty list when the box is
// absent. The tests take index n to be code group n.
QList<QGroupBox*> Groups(QWidget* editor)
{
    QGroupBox* box = CodesBox(editor);
    return box == nullptr ? QList<QGroupBox*>() : box->findChildren<QGroupBox*>();
}

// The controls of one code group, as GroupView collects them.
struct T_GROUP_VIEW
{
    QComboBox* codeType;
    QComboBox* formats;
    QListWidget* list;
    QPushButton* add;
    QPushButton* deleteCode;
    QPushButton* deleteGroup;
};

// The first combo of a group is its code type and the second its format list. Of the two buttons
// labelled "Delete", the first is used to remove a code and the second to remove the whole group.
T_GROUP_VIEW GroupView(QGroupBox* group)
{
    const QList<QComboBox*> combos = group->findChildren<QComboBox*>();
    return T_GROUP_VIEW{combos.at(0),
                        combos.at(1),
                        group->findChild<QListWidget*>(),
                        FindByText<QPushButton>(group, QStringLiteral("Add")),
                        FindByText<QPushButton>(group, QStringLiteral("Delete"), 0),
                        FindByText<QPushButton>(group, QStringLiteral("Delete"), 1)};
}

// The payload of the block the editor writes into a fresh block.
QString WrittenPayload(EDITOR& editor)
{
    // A fresh block first, so the result shows what the controls write and not bytes kept from an
    // earlier block. The editor keeps this fresh block afterwards, so later GetDataBlock calls see
    // it. mid(3) drops the three header bytes.
    editor.SetDataBlock(new BLOCK());
    editor.SaveCurrentConfiguration();
    return ToHex(editor.GetDataBlock()->GetRawData().mid(3));
}

// Byte 1 of the header written into a fresh block. timingSupport shows it going 01, 41, 81, C1 as
// the support index rises.
int WrittenHeaderByte(EDITOR& editor)
{
    editor.SetDataBlock(new BLOCK());
    editor.SaveCurrentConfiguration();
    return static_cast<Byte>(editor.GetDataBlock()->GetRawData().at(1));
}

// Clicks Add in the codes box and pumps, so the new group and its emission are done before the
// caller looks.
void AddGroup(QWidget* editor)
{
    FindByText<QPushButton>(CodesBox(editor), QStringLiteral("Add"))->click();
    Pump();
}

// Picks a row of the group's format combo, clicks Add and pumps. formatIndex is a combo row, not a
// code.
void AddCode(QGroupBox* group, int formatIndex)
{
    const T_GROUP_VIEW view = GroupView(group);
    view.formats->setCurrentIndex(formatIndex);
    view.add->click();
    Pump();
}

// Sets controls inside a parameter box. It is left empty where the defaults are being tested.
typedef std::function<void(QWidget* box)> T_SETUP;
// One method case: its name for the data row, the method combo index, the setup and the expected
// payload. The payload's first byte counts the bytes after it, which are the method code followed
// by the parameters.
struct T_METHOD_CASE
{
    const char* name;
    int methodIndex;
    T_SETUP setup;
    const char* payload;
};

QRadioButton* Radio(QWidget* box, const char* text)
{
    return FindByText<QRadioButton>(box, QString::fromLatin1(text));
}

// Built once and kept static, so methodParameters_data and methodParameters see the same list and
// a row's index picks the same case. Index 6 writes code 06, and index 7 writes FF.
const QList<T_METHOD_CASE>& MethodCases()
{
    static const QList<T_METHOD_CASE> cases = {
        {"0 right eye (new)", 0, {}, "02 00 00"},
        {"0 left eye", 0, [](QWidget* b) { Radio(b, "Transmission on a left-eye image")->setChecked(true); },
         "02 00 01"},
        {"1 right eye", 1, {}, "02 01 00"},
        {"1 left eye", 1, [](QWidget* b) { Radio(b, "Left Half represent left eye view")->setChecked(true); },
         "02 01 01"},
        {"2 pattern", 2,
         [](QWidget* b)
         {
             // The eight spins get 1, 2, 4 up to 128, so each parameter byte is distinct. After
             // method code 02 they give 01 02 04 08 10 20 40 80, and 09 counts all nine bytes.
             const QList<QSpinBox*> spins = b->findChildren<QSpinBox*>();
             for (int i = 0; i < spins.size(); ++i)
                 spins.at(i)->setValue(1 << i);
         },
         "09 02 01 02 04 08 10 20 40 80"},
        {"2 pattern 255 last", 2, [](QWidget* b) { b->findChildren<QSpinBox*>().at(7)->setValue(255); },
         "09 02 00 00 00 00 00 00 00 FF"},
        {"3 new: left eye, no mirroring", 3, {}, "02 03 01"},
        {"3 right eye", 3, [](QWidget* b) { Radio(b, "Carries the Right-eye view")->setChecked(true); },
         "02 03 00"},
        {"3 right eye, left/right mirrored", 3,
         [](QWidget* b)
         {
             // Right eye with mirroring index 1 writes 02, and left eye with mirroring 2 writes
             // 05. This fits the eye as the low bit with the mirroring index above it: 0 + 1×2 and
             // 1 + 2×2.
             Radio(b, "Carries the Right-eye view")->setChecked(true);
             b->findChild<QComboBox*>()->setCurrentIndex(1);
         },
         "02 03 02"},
        {"3 left eye, top/bottom mirrored", 3,
         [](QWidget* b) { b->findChild<QComboBox*>()->setCurrentIndex(2); }, "02 03 05"},
        {"4 new: 2 views", 4, {}, "03 04 02 00"},
        {"4 3 views, interleaving 7", 4,
         [](QWidget* b)
         {
             // Multi-view writes the number of views and then the interleaving code, so 3 and 7
             // follow method code 04 as 03 07.
             FindByCaption<QSpinBox>(b, QStringLiteral("Number of views"))->setValue(3);
             FindByCaption<QSpinBox>(b, QStringLiteral("Interleaving Method Code"))->setValue(7);
         },
         "03 04 03 07"},
        {"5 right eye", 5, {}, "02 05 00"},
        {"5 left eye", 5, [](QWidget* b) { Radio(b, "Top Half represent left eye view")->setChecked(true); },
         "02 05 01"},
        {"6 reserved", 6, {}, "01 06"},
        {"7 proprietary", 7, {}, "01 FF"},
    };
    return cases;
}
} // namespace

class TestStereoDisplayInterface : public QObject
{
    Q_OBJECT

private slots:
    void newEditor();
    void comboItems();
    void methodBoxes_data();
    void methodBoxes();
    void methodParameters_data();
    void methodParameters();
    void loadKeepsWhatControlsCannotShow_data();
    void loadKeepsWhatControlsCannotShow();
    void timingSupport_data();
    void timingSupport();
    void groups();
    void groupCodeTypes();
    void supportChangeRemovesGroups();
    void deleteFirstOfThreeGroups();
    void loadGroups();
    void codeLimits();
    void methodChangeThatResizesEmits();
};

void TestStereoDisplayInterface::newEditor()
{
    EDITOR editor(new BLOCK(), nullptr);
    QCOMPARE(editor.GetTitle(), QStringLiteral("Stereo Display Interface"));
    QCOMPARE(FindByCaption<QSpinBox>(&editor, QStringLiteral("Revision"))->value(), 1);
    QVERIFY(FindByCaption<QSpinBox>(&editor, QStringLiteral("Flags")) == nullptr);
    QCOMPARE(SupportCombo(&editor)->currentText(), QStringLiteral("3D capability"));
    QCOMPARE(MethodCombo(&editor)->currentText(), QStringLiteral("Field Sequential Stereo"));
    QCOMPARE(ParameterBox(&editor)->title(), QStringLiteral("Stereo Interface Method : Field Sequential"));
    // Method 0 starts on the right-eye radio, which writes parameter 00.
    QVERIFY(Radio(&editor, "Transmission on a right-eye image")->isChecked());
    // Support index 0 shows no codes box.
    QVERIFY(CodesBox(&editor) == nullptr);
    editor.SaveCurrentConfiguration();
    // Header 10 01 03, then payload 02 00 00: method byte count 2, method code 0, parameter 0.
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), QStringLiteral("10 01 03 02 00 00"));
}

void TestStereoDisplayInterface::comboItems()
{
    EDITOR editor(new BLOCK(), nullptr);
    QStringList support;
    for (int i = 0; i < SupportCombo(&editor)->count(); ++i)
        support.append(SupportCombo(&editor)->itemText(i));
    QCOMPARE(support,
             QStringList({"3D capability", "3D capability & Timing Code listed as part of this block",
                          "All listed timing in any of timing block",
                          "Only Timing Code listed as part of this block"}));
    QStringList methods;
    for (int i = 0; i < MethodCombo(&editor)->count(); ++i)
        methods.append(MethodCombo(&editor)->itemText(i));
    QCOMPARE(methods, QStringList({"Field Sequential Stereo", "Side-by-side Stereo",
                                   "Pixel Interleaved Stereo", "Dual Interface, Left and Right Separate",
                                   "Multi-view", "Stacked Frame Stereo", "Reserved", "Proprietary"}));
    // Method index 3 brings the parameter box that holds the mirroring combo.
    MethodCombo(&editor)->setCurrentIndex(3);
    QComboBox* mirroring = ParameterBox(&editor)->findChild<QComboBox*>();
    QStringList mirrors;
    for (int i = 0; i < mirroring->count(); ++i)
        mirrors.append(mirroring->itemText(i));
    QCOMPARE(mirrors,
             QStringList({"no mirroring", "left/right mirrored", "top/bottom mirrored", "Reserved"}));
    // Support index 1 shows the codes box, which must exist before a group can be added.
    SupportCombo(&editor)->setCurrentIndex(1);
    AddGroup(&editor);
    QComboBox* codeType = GroupView(Groups(&editor).at(0)).codeType;
    QStringList types;
    for (int i = 0; i < codeType->count(); ++i)
        types.append(codeType->itemText(i));
    QCOMPARE(types, QStringList({"DMT Timing", "CEA Timing", "HDMI Timing", "Reserved"}));
}

// Each row gives a method index, the box title after "Stereo Interface Method : ", the radio texts
// in order, the one checked by default, and the number of spins.
void TestStereoDisplayInterface::methodBoxes_data()
{
    QTest::addColumn<int>("methodIndex");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("radios");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<int>("spins");
    QTest::newRow("0") << 0 << "Field Sequential"
                       << QStringList{"Transmission on a right-eye image", "Transmission on a left-eye image"}
                       << "Transmission on a right-eye image" << 0;
    QTest::newRow("1") << 1 << "Side-by-side"
                       << QStringList{"Left Half represent right eye view",
                                      "Left Half represent left eye view"}
                       << "Left Half represent right eye view" << 0;
    QTest::newRow("2") << 2 << "Pixel Interleaved" << QStringList() << "" << 8;
    // Unlike the other radio methods, method 3 starts on its second radio, the left eye, matching
    // the 01 in the "3 new" method case.
    QTest::newRow("3") << 3 << "Dual Interface, Left and Right Separate"
                       << QStringList{"Carries the Right-eye view", "Carries the Left-eye view"}
                       << "Carries the Left-eye view" << 0;
    QTest::newRow("4") << 4 << "Multi-view" << QStringList() << "" << 2;
    QTest::newRow("5") << 5 << "Stacked Frame"
                       << QStringList{"Top Half represent right eye view", "Top Half represent left eye view"}
                       << "Top Half represent right eye view" << 0;
    QTest::newRow("6") << 6 << "Reserved" << QStringList() << "" << 0;
    QTest::newRow("7") << 7 << "Proprietary" << QStringList() << "" << 0;
}

void TestStereoDisplayInterface::methodBoxes()
{
    QFETCH(int, methodIndex);
    QFETCH(QString, title);
    QFETCH(QStringList, radios);
    QFETCH(QString, checked);
    QFETCH(int, spins);
    EDITOR editor(new BLOCK(), nullptr);
    MethodCombo(&editor)->setCurrentIndex(methodIndex);
    // Pump lets the replaced box go, so the count below sees only the new one. Support 0 adds no
    // codes box to that count.
    Pump();
    QGroupBox* box = ParameterBox(&editor);
    QCOMPARE(box->title(), QStringLiteral("Stereo Interface Method : ") + title);
    // One box: the previous one is gone.
    QCOMPARE(editor.findChildren<QGroupBox*>().size(), 1);
    QStringList texts;
    for (QRadioButton* radio : box->findChildren<QRadioButton*>())
    {
        texts.append(radio->text());
        QCOMPARE(radio->isChecked(), radio->text() == checked);
    }
    QCOMPARE(texts, radios);
    QCOMPARE(box->findChildren<QSpinBox*>().size(), spins);
    // Pixel interleaving has eight spins, each from 0 to 255.
    if (methodIndex == 2)
    {
        QVERIFY(FindByText<QLabel>(box, QStringLiteral("Left-eye/Right-eye image pixel")) != nullptr);
        for (QSpinBox* spin : box->findChildren<QSpinBox*>())
            QCOMPARE(spin->maximum(), 255);
    }
    if (methodIndex == 4)
    {
        QSpinBox* views = FindByCaption<QSpinBox>(box, QStringLiteral("Number of views"));
        QSpinBox* interleaving = FindByCaption<QSpinBox>(box, QStringLiteral("Interleaving Method Code"));
        QCOMPARE(views->minimum(), 2);
        QCOMPARE(views->maximum(), 255);
        QCOMPARE(views->toolTip(), QStringLiteral("Should be between (2 - 255)"));
        QCOMPARE(interleaving->minimum(), 0);
        QCOMPARE(interleaving->maximum(), 255);
        QCOMPARE(interleaving->toolTip(), QStringLiteral("Should be between (0 - 255)"));
    }
    // Reserved and proprietary show only a label carrying their title.
    if (methodIndex >= 6)
        QVERIFY(FindByText<QLabel>(box, title) != nullptr);
}

// One data row per MethodCases entry, named after it. The row carries only the index.
void TestStereoDisplayInterface::methodParameters_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < MethodCases().size(); ++i)
        QTest::newRow(MethodCases().at(i).name) << i;
}

void TestStereoDisplayInterface::methodParameters()
{
    // Method byte count, method code, parameter bytes; then the same bytes
    // load and write back unchanged.
    QFETCH(int, index);
    const T_METHOD_CASE& c = MethodCases().at(index);
    EDITOR editor(new BLOCK(), nullptr);
    MethodCombo(&editor)->setCurrentIndex(c.methodIndex);
    // Cases without a setup test the controls' defaults after the method switch.
    if (c.setup)
        c.setup(ParameterBox(&editor));
    QCOMPARE(WrittenPayload(editor), QString::fromLatin1(c.payload));
    const QByteArray written = editor.GetDataBlock()->GetRawData();

    // A second editor loads what the first wrote, so both writing and reading the parameter bytes
    // are checked.
    EDITOR other(new BLOCK(), nullptr);
    other.SLOT_UpdateStereoDisplayInterface(new BLOCK(written));
    QCOMPARE(MethodCombo(&other)->currentIndex(), c.methodIndex);
    QCOMPARE(WrittenPayload(other), QString::fromLatin1(c.payload));
}

// Each row gives a whole block and the method combo text it must show. Saving must return the same
// bytes even where the controls cannot show a value.
void TestStereoDisplayInterface::loadKeepsWhatControlsCannotShow_data()
{
    QTest::addColumn<QString>("bytes");
    QTest::addColumn<QString>("methodText");
    // Method code 7 to 254 has no item of its own.
    QTest::newRow("method 7") << "10 01 02 01 07"
                              << "Reserved (7)";
    // C8 is shown in decimal as "Reserved (200)".
    QTest::newRow("method 200") << "10 01 02 01 C8"
                                << "Reserved (200)";
    QTest::newRow("method 255") << "10 01 02 01 FF"
                                << "Proprietary";
    // A parameter the radios cannot show (neither 0 nor 1).
    QTest::newRow("field sequential 2") << "10 01 03 02 00 02"
                                        << "Field Sequential Stereo";
    // Mirroring code 3 and bits above the mirroring field.
    QTest::newRow("dual interface reserved mirroring") << "10 01 03 02 03 07"
                                                       << "Dual Interface, Left and Right Separate";
    QTest::newRow("dual interface high bits") << "10 01 03 02 03 0B"
                                              << "Dual Interface, Left and Right Separate";
    // Fewer than 2 views.
    QTest::newRow("multi-view 1 view") << "10 01 04 03 04 01 09"
                                       << "Multi-view";
    QTest::newRow("multi-view 0 views") << "10 01 04 03 04 00 00"
                                        << "Multi-view";
}

void TestStereoDisplayInterface::loadKeepsWhatControlsCannotShow()
{
    QFETCH(QString, bytes);
    QFETCH(QString, methodText);
    EDITOR editor(new BLOCK(), nullptr);
    const QByteArray loaded = Hex(qPrintable(bytes));
    editor.SLOT_UpdateStereoDisplayInterface(new BLOCK(loaded));
    QCOMPARE(MethodCombo(&editor)->currentText(), methodText);
    // The payload written into a fresh block equals the loaded one. So the values the controls
    // cannot show are kept by the editor itself, not left behind in the old block.
    QCOMPARE(WrittenPayload(editor), ToHex(loaded.mid(3)));
    // GetDataBlock now returns the fresh block WrittenPayload installed, and its whole byte
    // sequence must match the loaded one.
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), ToHex(loaded));
}

// Each row gives a support index, whether the codes box exists and the header byte 1 written. The
// byte rises by 0x40 per index.
void TestStereoDisplayInterface::timingSupport_data()
{
    QTest::addColumn<int>("support");
    QTest::addColumn<bool>("box");
    QTest::addColumn<int>("headerByte");
    QTest::newRow("0") << 0 << false << 0x01;
    QTest::newRow("1") << 1 << true << 0x41;
    QTest::newRow("2") << 2 << false << 0x81;
    QTest::newRow("3") << 3 << true << 0xC1;
}

void TestStereoDisplayInterface::timingSupport()
{
    QFETCH(int, support);
    QFETCH(bool, box);
    QFETCH(int, headerByte);
    EDITOR editor(new BLOCK(), nullptr);
    SupportCombo(&editor)->setCurrentIndex(support);
    Pump();
    QCOMPARE(CodesBox(&editor) != nullptr, box);
    QCOMPARE(WrittenHeaderByte(editor), headerByte);
    // No group, no descriptor.
    QCOMPARE(WrittenPayload(editor), QStringLiteral("02 00 00"));
    // Loaded back, the same support.
    EDITOR other(new BLOCK(), nullptr);
    // Loaded from the block the last WrittenPayload call left in place.
    other.SLOT_UpdateStereoDisplayInterface(new BLOCK(editor.GetDataBlock()->GetRawData()));
    QCOMPARE(SupportCombo(&other)->currentIndex(), support);
}

void TestStereoDisplayInterface::groups()
{
    EDITOR editor(new BLOCK(), nullptr);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    SupportCombo(&editor)->setCurrentIndex(1);
    // Showing the codes box emits nothing. The first group does emit, because the block gains a
    // group byte.
    QCOMPARE(changed.count(), 0);
    AddGroup(&editor);
    QCOMPARE(changed.count(), 1);
    QGroupBox* group = Groups(&editor).at(0);
    QCOMPARE(group->title(), QStringLiteral("Timing Code Type"));
    const T_GROUP_VIEW view = GroupView(group);
    QCOMPARE(view.codeType->currentIndex(), 0);
    // A new group starts as DMT with 88 formats.
    QCOMPARE(view.formats->count(), 88);
    // One code of each kind of list entry, codes as the block holds them.
    view.codeType->setCurrentIndex(1);
    // Group lists offer 244 CEA entries, more than the Type 4 editor's 154. The code written for
    // row 31 is therefore that entry's vic field, not 31.
    QCOMPARE(view.formats->count(), 244);
    // Switching an empty group's code type leaves the size unchanged, so nothing is emitted.
    QCOMPARE(changed.count(), 1);
    AddCode(group, 0);  // row 0, VIC 1
    AddCode(group, 31); // row 31
    QCOMPARE(changed.count(), 3);
    QCOMPARE(view.list->count(), 2);
    QCOMPARE(view.list->item(1)->text(), GetFormatDisplayName(*GetCeaFormat(31), false, true));
    const int vic31 = GetCeaFormat(31)->vic;
    // After the method bytes comes group byte 42 (CEA, two codes), then VIC 1 and row 31's VIC.
    QCOMPARE(WrittenPayload(editor), ToHex(QByteArray::fromHex("020000") + QByteArray(1, char(0x42)) +
                                           QByteArray(1, char(1)) + QByteArray(1, char(vic31))));
    // Delete: no current row, nothing; the first row, its code.
    view.list->setCurrentRow(-1);
    view.deleteCode->click();
    Pump();
    QCOMPARE(changed.count(), 3);
    view.list->setCurrentRow(0);
    view.deleteCode->click();
    Pump();
    QCOMPARE(changed.count(), 4);
    // One code is left, so the group byte drops to 41.
    QCOMPARE(WrittenPayload(editor),
             ToHex(QByteArray::fromHex("020000") + QByteArray(1, char(0x41)) + QByteArray(1, char(vic31))));

    // A DMT group writes DMT IDs, an HDMI group 1 to 4.
    AddGroup(&editor);
    AddGroup(&editor);
    QList<QGroupBox*> all = Groups(&editor);
    QCOMPARE(all.size(), 3);
    // Group 1 stays DMT and gets DMT row 3.
    AddCode(all.at(1), 3);
    GroupView(all.at(2)).codeType->setCurrentIndex(2);
    QCOMPARE(GroupView(all.at(2)).formats->count(), 4);
    // HDMI entries 3 and 0 write codes 4 and 1.
    AddCode(all.at(2), 3);
    AddCode(all.at(2), 0);
    // Code type 3 offers nothing.
    GroupView(all.at(0)).codeType->setCurrentIndex(3);
    QVERIFY(!GroupView(all.at(0)).formats->isEnabled());
    const int dmtId = GetDmtIdOfIndex(3);
    // C0 is group 0, emptied by its switch to code type 3. 01 and the DMT ID are group 1, and 82
    // 04 01 is group 2, HDMI with two codes. The group byte is 0x40 times the code type plus the
    // code count.
    QCOMPARE(WrittenPayload(editor),
             QStringLiteral("02 00 00 C0 01 %1 82 04 01").arg(dmtId, 2, 16, QLatin1Char('0')).toUpper());
}

void TestStereoDisplayInterface::groupCodeTypes()
{
    // Switching a group's code type empties that group only.
    EDITOR editor(new BLOCK(), nullptr);
    // Support index 3 also shows the codes box.
    SupportCombo(&editor)->setCurrentIndex(3);
    AddGroup(&editor);
    AddGroup(&editor);
    const QList<QGroupBox*> groups = Groups(&editor);
    AddCode(groups.at(0), 1);
    AddCode(groups.at(1), 2);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    GroupView(groups.at(0)).codeType->setCurrentIndex(1);
    QCOMPARE(GroupView(groups.at(0)).list->count(), 0);
    QCOMPARE(GroupView(groups.at(1)).list->count(), 1);
    QCOMPARE(changed.count(), 1); // the block got shorter
    // 40 is group 0, now CEA with no codes. 01 and the ID of DMT row 2 are group 1.
    QCOMPARE(WrittenPayload(editor),
             QStringLiteral("02 00 00 40 01 %1").arg(GetDmtIdOfIndex(2), 2, 16, QLatin1Char('0')).toUpper());
}

void TestStereoDisplayInterface::supportChangeRemovesGroups()
{
    EDITOR editor(new BLOCK(), nullptr);
    SupportCombo(&editor)->setCurrentIndex(1);
    AddGroup(&editor);
    AddGroup(&editor);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    // Going from 1 to 3 keeps the box but removes its groups, with one emission for the shorter
    // block.
    SupportCombo(&editor)->setCurrentIndex(3);
    Pump();
    QVERIFY(CodesBox(&editor) != nullptr);
    QVERIFY(Groups(&editor).isEmpty());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(WrittenPayload(editor), QStringLiteral("02 00 00"));
    // Going to 0 removes the box. With no groups left the size is unchanged, so nothing is
    // emitted.
    SupportCombo(&editor)->setCurrentIndex(0);
    Pump();
    QVERIFY(CodesBox(&editor) == nullptr);
    QCOMPARE(changed.count(), 1);
}

void TestStereoDisplayInterface::deleteFirstOfThreeGroups()
{
    EDITOR editor(new BLOCK(), nullptr);
    SupportCombo(&editor)->setCurrentIndex(1);
    AddGroup(&editor);
    AddGroup(&editor);
    AddGroup(&editor);
    QList<QGroupBox*> groups = Groups(&editor);
    AddCode(groups.at(1), 1);
    AddCode(groups.at(2), 2);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    // Group 0 holds no code, yet deleting it still emits once because its group byte goes.
    GroupView(groups.at(0)).deleteGroup->click();
    Pump();
    QCOMPARE(changed.count(), 1);
    // The remaining group boxes are the same objects and are not rebuilt.
    QCOMPARE(Groups(&editor), QList<QGroupBox*>({groups.at(1), groups.at(2)}));
    // The groups behind it are now 0 and 1: AddSpecificFormat reaches them
    // by those numbers.
    editor.AddSpecificFormat(0, 9, 0);
    editor.AddSpecificFormat(1, 10, 0);
    QCOMPARE(GroupView(groups.at(1)).list->count(), 2);
    QCOMPARE(GroupView(groups.at(2)).list->count(), 2);
    // Each group byte 02 means DMT with two codes: the one added by Add, then the one from
    // AddSpecificFormat. Its second argument is written as the code itself, so 9 and 10 appear as
    // 09 and 0A.
    QCOMPARE(WrittenPayload(editor), QStringLiteral("02 00 00 02 %1 09 02 %2 0A")
                                         .arg(GetDmtIdOfIndex(1), 2, 16, QLatin1Char('0'))
                                         .arg(GetDmtIdOfIndex(2), 2, 16, QLatin1Char('0'))
                                         .toUpper());
}

void TestStereoDisplayInterface::loadGroups()
{
    // Two groups: CEA VICs 16 and 4, and HDMI VIC 1 with the reserved 9;
    // each group the load creates is told.
    const QByteArray bytes = Hex("10 41 09 02 00 01 42 10 04 82 01 09");
    EDITOR editor(new BLOCK(), nullptr);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    BLOCK* block = new BLOCK(bytes);
    // The load emits synchronously, once per group it creates. That gives two here, and Pump adds
    // nothing.
    editor.SLOT_UpdateStereoDisplayInterface(block);
    QCOMPARE(changed.count(), 2);
    Pump();
    QCOMPARE(changed.count(), 2);
    const QList<QGroupBox*> groups = Groups(&editor);
    QCOMPARE(groups.size(), 2);
    const T_GROUP_VIEW cea = GroupView(groups.at(0));
    QCOMPARE(cea.codeType->currentIndex(), 1);
    Bool found = false;
    // VIC 16 from the block is named through FindCeaFormatByVic.
    QCOMPARE(cea.list->item(0)->text(), GetFormatDisplayName(FindCeaFormatByVic(16, &found), false, true));
    const T_GROUP_VIEW hdmi = GroupView(groups.at(1));
    QCOMPARE(hdmi.codeType->currentIndex(), 2);
    QCOMPARE(hdmi.list->item(0)->text(), GetFormatDisplayName(*GetCeaFormat(145), false, true));
    // HDMI code 9 has no entry and is kept as reserved.
    QCOMPARE(hdmi.list->item(1)->text(), QStringLiteral("Reserved (9)"));
    // A VIC added by the user next to the loaded one: both written as VICs.
    AddCode(groups.at(0), 0);
    // Row 0 adds VIC 1, so group byte 42 becomes 43 with three codes. The method parameter 01 from
    // the loaded block is kept.
    QCOMPARE(WrittenPayload(editor), QStringLiteral("02 00 01 43 10 04 01 82 01 09"));

    // The held block loaded again: kept, the same groups.
    EDITOR again(new BLOCK(), nullptr);
    BLOCK* held = new BLOCK(bytes);
    again.SLOT_UpdateStereoDisplayInterface(held);
    // Loading the held block twice must neither replace it nor double its groups.
    again.SLOT_UpdateStereoDisplayInterface(held);
    Pump();
    QCOMPARE(again.GetDataBlock(), held);
    QCOMPARE(Groups(&again).size(), 2);
    // Saved into the held block itself, which ends with exactly its original bytes.
    again.SaveCurrentConfiguration();
    QCOMPARE(ToHex(held->GetRawData()), ToHex(bytes));
}

void TestStereoDisplayInterface::codeLimits()
{
    DialogResponder dialogs;
    EDITOR editor(new BLOCK(), nullptr);
    SupportCombo(&editor)->setCurrentIndex(1);
    AddGroup(&editor);
    QGroupBox* group = Groups(&editor).at(0);
    // 31 codes through AddSpecificFormat fill group 0 without any message.
    for (int i = 0; i < 31; ++i)
        editor.AddSpecificFormat(0, 1 + i, 0);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    // The 32nd code, through the Add button, is refused: no row, no emission and one message.
    AddCode(group, 0);
    QCOMPARE(GroupView(group).list->count(), 31);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("Stereo Display Interface"));
    QCOMPARE(dialogs.messages.at(0).text,
             QStringLiteral("No room for another timing code: a code group holds at most 31 codes."));

    // The payload: 3 method bytes; groups of 31 codes take 32 bytes each. Seven
    // full groups make 227; an 8th group with 20 codes fills 248.
    for (int g = 1; g < 8; ++g)
    {
        AddGroup(&editor);
        for (int i = 0; i < (g < 7 ? 31 : 20); ++i)
            editor.AddSpecificFormat(g, 1, 0);
    }
    // Filling groups 1 to 7 raises no new message, because every code fits.
    QCOMPARE(dialogs.messages.size(), 1);
    QGroupBox* last = Groups(&editor).last();
    // One more code would make 249 bytes, so it is refused with the block-size message.
    AddCode(last, 0);
    QCOMPARE(GroupView(last).list->count(), 20);
    QCOMPARE(dialogs.messages.size(), 2);
    QCOMPARE(
        dialogs.messages.at(1).text,
        QStringLiteral("No room for another timing code: a DisplayID data block holds at most 248 bytes."));
    // A new group needs its own group byte, again 249, so it is refused and the count stays 8.
    AddGroup(&editor);
    QCOMPARE(Groups(&editor).size(), 8);
    QCOMPARE(dialogs.messages.size(), 3);
    QCOMPARE(
        dialogs.messages.at(2).text,
        QStringLiteral("No room for another code group: a DisplayID data block holds at most 248 bytes."));
    editor.SaveCurrentConfiguration();
    // The third header byte carries the payload length, exactly 248.
    QCOMPARE(static_cast<int>(static_cast<Byte>(editor.GetDataBlock()->GetRawData().at(2))), 248);
}

void TestStereoDisplayInterface::methodChangeThatResizesEmits()
{
    EDITOR editor(new BLOCK(), nullptr);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    MethodCombo(&editor)->setCurrentIndex(1); // one parameter byte, as before
    QCOMPARE(changed.count(), 0);
    MethodCombo(&editor)->setCurrentIndex(2); // eight
    // Method 2 has eight parameter bytes, so the block grows and the emission comes at once,
    // without a Pump.
    QCOMPARE(changed.count(), 1);
    MethodCombo(&editor)->setCurrentIndex(7); // none
    QCOMPARE(changed.count(), 2);
    // A load tells only the groups it creates.
    editor.SLOT_UpdateStereoDisplayInterface(new BLOCK(Hex("10 01 04 03 04 02 00")));
    // The loaded block has no groups, so the count stays 2 even though the method changes.
    QCOMPARE(changed.count(), 2);
}

QTEST_MAIN(TestStereoDisplayInterface)
#include "tst_GUI_ClassStereoDisplayInterface.moc"
