// The DisplayID Type IV timing code editor: code types and their format
// lists, load and write of codes (also codes the tables lack), Add and Delete
// with their emissions, the code type switch and the code limit.

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassShortTimingType4.h"
#include "GUI/WIDGETS/EDID/GUI_FormatDisplayName.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_DmtTable.h"
#include "TestData.h"

namespace
{
typedef CLASS_VIDEO_TIMING_BLOCK_TYPE4 B4;

// The controls of one Type 4 editor as View finds them. A member stays null when no matching
// control is found.
struct T_VIEW
{
    QComboBox* codeType;
    QComboBox* formats;
    QListWidget* list;
    QPushButton* add;
    QPushButton* remove;
};

// Tells the two combo boxes apart by content: the one whose first item is "DMT Timing" is the code
// type combo, and any other becomes the format combo, the last one found winning. The list is
// found by type, and the Add and Delete buttons by their text.
T_VIEW View(QWidget* editor)
{
    const QList<QComboBox*> combos = editor->findChildren<QComboBox*>();
    // Value-initialised so controls that are not found read as null pointers.
    T_VIEW view{};
    for (QComboBox* combo : combos)
    {
        if (combo->count() > 0 && combo->itemText(0) == QStringLiteral("DMT Timing"))
            view.codeType = combo;
        else
            view.formats = combo;
    }
    view.list = editor->findChild<QListWidget*>();
    view.add = FindByText<QPushButton>(editor, QStringLiteral("Add"));
    view.remove = FindByText<QPushButton>(editor, QStringLiteral("Delete"));
    return view;
}

// The list's row texts in order, so whole lists can be compared in one QCOMPARE.
QStringList Rows(QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows.append(list->item(i)->text());
    return rows;
}

// Builds a block with the given code type, revision and codes. The tests pass it to
// SLOT_UpdateTiming, which either replaces the held block with it or, in loadHeldBlockAgain, finds
// it already held.
B4* Block(int codeType, const QList<SDWord>& codes, int revision = 1)
{
    auto* block = new B4();
    block->SetCodeType(static_cast<DWord>(codeType));
    block->SetRevision(static_cast<Byte>(revision));
    block->SetTimingCodes(codes);
    return block;
}

// The name the list shows for a CEA code, taken from FindCeaFormatByVicAlternate. The found flag
// is not checked, so only VICs the table has make sense here.
QString CeaName(int vic)
{
    Bool found = false;
    return GetFormatDisplayName(FindCeaFormatByVicAlternate(static_cast<Word>(vic), &found), false, false);
}

// The name the list shows for a DMT ID, via FindDmtFormatById. As with CeaName, the found flag is
// ignored.
QString DmtName(int id)
{
    Bool found = false;
    return GetFormatDisplayName(FindDmtFormatById(static_cast<Word>(id), &found), false, true);
}
} // namespace

class TestShortTimingType4 : public QObject
{
    Q_OBJECT

private slots:
    void newEditor();
    void formatLists_data();
    void formatLists();
    void loadAndWrite_data();
    void loadAndWrite();
    void codeTypeBits_data();
    void codeTypeBits();
    void addChosenFormat_data();
    void addChosenFormat();
    void addTwiceAndDelete();
    void switchCodeTypeEmptiesList();
    void emptyListKeepsItsCodeType_data();
    void emptyListKeepsItsCodeType();
    void addOnlyWhereFormatsAre_data();
    void addOnlyWhereFormatsAre();
    void codeLimit();
    void loadHeldBlockAgain();
};

void TestShortTimingType4::newEditor()
{
    CLASS_SHORT_TIMING_TYPE4 editor(new B4(), nullptr);
    const T_VIEW view = View(&editor);
    QCOMPARE(editor.GetTitle(), QStringLiteral("Short Timing Type 4"));
    QCOMPARE(view.codeType->count(), 4);
    QCOMPARE(view.codeType->itemText(0), QStringLiteral("DMT Timing"));
    QCOMPARE(view.codeType->itemText(1), QStringLiteral("CEA Timing"));
    QCOMPARE(view.codeType->itemText(2), QStringLiteral("HDMI Timing"));
    QCOMPARE(view.codeType->itemText(3), QStringLiteral("Not Defined"));
    QCOMPARE(view.codeType->currentIndex(), 0);
    // The default DMT code type offers 88 formats, the same count formatLists checks.
    QCOMPARE(view.formats->count(), 88);
    QCOMPARE(view.list->count(), 0);
    QCOMPARE(FindByCaption<QSpinBox>(&editor, QStringLiteral("Revision"))->value(), 1);
    QVERIFY(FindByCaption<QSpinBox>(&editor, QStringLiteral("Flags")) == nullptr);
    QVERIFY(FindByText<QLabel>(&editor, QStringLiteral("Short Timing Data")) != nullptr);
    QVERIFY(!view.add->icon().isNull());
    QVERIFY(!view.remove->icon().isNull());
    // With no codes, the written block is just its three header bytes.
    editor.SLOT_WriteTiming();
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), QStringLiteral("06 01 00"));
}

// Each row gives a code type index, the number of formats offered, the first one's name, and
// whether the format combo is enabled. Code type 3 offers none, so itemText(0) is empty and the
// combo is disabled.
void TestShortTimingType4::formatLists_data()
{
    QTest::addColumn<int>("codeType");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("DMT") << 0 << 88 << GetFormatDisplayName(*GetDmtFormat(0), false, true) << true;
    // CEA lists each VIC once, 154 entries, and the first is CEA table entry 1.
    QTest::newRow("CEA, one per VIC")
        << 1 << 154 << GetFormatDisplayName(*GetCeaFormat(1), false, false) << true;
    // HDMI offers four entries, and the first is CEA table entry 145.
    QTest::newRow("HDMI") << 2 << 4 << GetFormatDisplayName(*GetCeaFormat(145), false, true) << true;
    QTest::newRow("not defined") << 3 << 0 << QString() << false;
}

void TestShortTimingType4::formatLists()
{
    QFETCH(int, codeType);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(bool, enabled);
    CLASS_SHORT_TIMING_TYPE4 editor(new B4(), nullptr);
    const T_VIEW view = View(&editor);
    view.codeType->setCurrentIndex(codeType);
    QCOMPARE(view.formats->count(), count);
    QCOMPARE(view.formats->itemText(0), first);
    QCOMPARE(view.formats->isEnabled(), enabled);
}

// Each row gives a code type, the codes in the block and the rows the list must show. Codes with
// no table entry appear as "Reserved (n)" in decimal, so DMT 0x59 shows as "Reserved (89)", and
// they are written back unchanged.
void TestShortTimingType4::loadAndWrite_data()
{
    QTest::addColumn<int>("codeType");
    QTest::addColumn<QList<SDWord>>("codes");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("CEA 16, 4") << 1 << QList<SDWord>{16, 4} << QStringList{CeaName(16), CeaName(4)};
    QTest::newRow("DMT 0x52, 0x04") << 0 << QList<SDWord>{0x52, 0x04}
                                    << QStringList{DmtName(0x52), DmtName(4)};
    QTest::newRow("HDMI 1, 4") << 2 << QList<SDWord>{1, 4}
                               << QStringList{GetFormatDisplayName(*GetCeaFormat(145), false, true),
                                              GetFormatDisplayName(*GetCeaFormat(150), false, true)};
    // Codes the tables lack are kept.
    QTest::newRow("DMT 0x59 reserved")
        << 0 << QList<SDWord>{0x59, 0x52} << QStringList{"Reserved (89)", DmtName(0x52)};
    QTest::newRow("CEA 0, 128, 220 reserved")
        << 1 << QList<SDWord>{0, 128, 220} << QStringList{"Reserved (0)", "Reserved (128)", "Reserved (220)"};
    QTest::newRow("HDMI 5 reserved") << 2 << QList<SDWord>{5, 2}
                                     << QStringList{"Reserved (5)",
                                                    GetFormatDisplayName(*GetCeaFormat(143), false, true)};
    QTest::newRow("type 3 codes kept") << 3 << QList<SDWord>{7} << QStringList{"Reserved (7)"};
}

void TestShortTimingType4::loadAndWrite()
{
    QFETCH(int, codeType);
    QFETCH(QList<SDWord>, codes);
    QFETCH(QStringList, rows);
    DialogResponder dialogs;
    CLASS_SHORT_TIMING_TYPE4 editor(new B4(), nullptr);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    // Revision 3 differs from the default 1, so the Revision spin can only show it if it was read
    // from the block.
    B4* block = Block(codeType, codes, 3);
    const QByteArray loaded = block->GetRawData();
    editor.SLOT_UpdateTiming(block);
    const T_VIEW view = View(&editor);
    QCOMPARE(view.codeType->currentIndex(), codeType);
    QCOMPARE(Rows(view.list), rows);
    QCOMPARE(FindByCaption<QSpinBox>(&editor, QStringLiteral("Revision"))->value(), 3);
    // A load emits nothing, even after queued events have run.
    Pump();
    QCOMPARE(changed.count(), 0);
    // Written into a fresh block, as the advanced mode rebuilds.
    editor.SetDataBlock(new B4());
    editor.SLOT_WriteTiming();
    // Codes, including reserved ones, the code type and the revision are all written back byte for
    // byte.
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), ToHex(loaded));
    QCOMPARE(editor.GetDataBlock()->GetTimingCodes(), codes);
    // Reserved codes raise no message box.
    QVERIFY(dialogs.messages.isEmpty());
}

// Each row gives a code type index and the block written with no codes. The second byte rises by
// 0x40 per step: 01, 41, 81, C1.
void TestShortTimingType4::codeTypeBits_data()
{
    QTest::addColumn<int>("codeType");
    QTest::addColumn<QString>("bytes");
    QTest::newRow("DMT") << 0 << "06 01 00";
    QTest::newRow("CEA") << 1 << "06 41 00";
    QTest::newRow("HDMI") << 2 << "06 81 00";
    QTest::newRow("not defined") << 3 << "06 C1 00";
}

void TestShortTimingType4::codeTypeBits()
{
    QFETCH(int, codeType);
    QFETCH(QString, bytes);
    CLASS_SHORT_TIMING_TYPE4 editor(new B4(), nullptr);
    View(&editor).codeType->setCurrentIndex(codeType);
    editor.SLOT_WriteTiming();
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), bytes);
}

// Each row gives a code type, the row chosen in the format combo and the code it must write. DMT
// rows map through GetDmtIdOfIndex (row 21 is ID 85), CEA rows to VICs (the last of 154 is VIC
// 219), and HDMI entries to 1 to 4 (the third is 3).
void TestShortTimingType4::addChosenFormat_data()
{
    QTest::addColumn<int>("codeType");
    QTest::addColumn<int>("formatIndex");
    QTest::addColumn<int>("code");
    QTest::newRow("DMT row 0") << 0 << 0 << GetDmtIdOfIndex(0);
    QTest::newRow("DMT row 21 (ID 85)") << 0 << 21 << 85;
    QTest::newRow("CEA first item, VIC 1") << 1 << 0 << 1;
    QTest::newRow("CEA last item, VIC 219") << 1 << 153 << 219;
    QTest::newRow("HDMI third entry") << 2 << 2 << 3;
}

void TestShortTimingType4::addChosenFormat()
{
    QFETCH(int, codeType);
    QFETCH(int, formatIndex);
    QFETCH(int, code);
    CLASS_SHORT_TIMING_TYPE4 editor(new B4(), nullptr);
    const T_VIEW view = View(&editor);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    view.codeType->setCurrentIndex(codeType);
    view.formats->setCurrentIndex(formatIndex);
    // Add is handled through the event queue: the list fills and the change is emitted only once
    // events are pumped.
    view.add->click();
    QCOMPARE(view.list->count(), 0); // queued
    Pump();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(Rows(view.list), QStringList{view.formats->itemText(formatIndex)});
    editor.SLOT_WriteTiming();
    QCOMPARE(editor.GetDataBlock()->GetTimingCodes(), QList<SDWord>{code});
}

void TestShortTimingType4::addTwiceAndDelete()
{
    CLASS_SHORT_TIMING_TYPE4 editor(new B4(), nullptr);
    const T_VIEW view = View(&editor);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    // Code type 3 offers nothing: Add does nothing.
    view.codeType->setCurrentIndex(3);
    view.add->click();
    Pump();
    QCOMPARE(view.list->count(), 0);
    QCOMPARE(changed.count(), 0);

    view.codeType->setCurrentIndex(0);
    // The same format twice is allowed. Three Adds leave three rows and three emissions.
    for (int index : {4, 4, 9})
    {
        view.formats->setCurrentIndex(index);
        view.add->click();
        Pump();
    }
    QCOMPARE(changed.count(), 3);
    QCOMPARE(view.list->count(), 3);
    // Delete without a current row does nothing.
    view.list->setCurrentRow(-1);
    view.remove->click();
    Pump();
    QCOMPARE(view.list->count(), 3);
    QCOMPARE(changed.count(), 3);
    // Row 1 is the second copy of DMT row 4. Removing it leaves row 4's ID followed by row 9's ID.
    view.list->setCurrentRow(1);
    view.remove->click();
    Pump();
    QCOMPARE(changed.count(), 4);
    editor.SLOT_WriteTiming();
    QCOMPARE(editor.GetDataBlock()->GetTimingCodes(),
             QList<SDWord>({GetDmtIdOfIndex(4), GetDmtIdOfIndex(9)}));
}

void TestShortTimingType4::switchCodeTypeEmptiesList()
{
    CLASS_SHORT_TIMING_TYPE4 editor(new B4(), nullptr);
    // The block is loaded before the spy exists, so the load's own signals are not counted.
    editor.SLOT_UpdateTiming(Block(0, {1, 2, 3}));
    const T_VIEW view = View(&editor);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    // The switch clears the list and refills the format combo with the 154 CEA entries. Its
    // emission is synchronous, so no Pump is needed before the check.
    view.codeType->setCurrentIndex(1);
    QCOMPARE(view.list->count(), 0);
    QCOMPARE(view.formats->count(), 154);
    // The block gets shorter: told at once.
    QCOMPARE(changed.count(), 1);
    editor.SLOT_WriteTiming();
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), QStringLiteral("06 41 00"));
    // Switching an empty list tells nothing.
    view.codeType->setCurrentIndex(2);
    QCOMPARE(changed.count(), 1);
}

void TestShortTimingType4::codeLimit()
{
    // The block takes at most 247 codes.
    DialogResponder dialogs;
    CLASS_SHORT_TIMING_TYPE4 editor(new B4(), nullptr);
    QList<SDWord> codes;
    // 246 codes, DMT IDs 1 to 80 repeating, one below the limit.
    for (int i = 0; i < 246; ++i)
        codes.append(1 + i % 80);
    editor.SLOT_UpdateTiming(Block(0, codes));
    const T_VIEW view = View(&editor);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    // The 247th code, the combo's current DMT format, is accepted without a message.
    view.add->click();
    Pump();
    QCOMPARE(view.list->count(), 247);
    QVERIFY(dialogs.messages.isEmpty());
    // The 248th is refused: the count stays 247, only the first Add emitted, and one message box
    // states the limit under the editor's title.
    view.add->click();
    Pump();
    QCOMPARE(view.list->count(), 247);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("Short Timing Type 4"));
    QCOMPARE(dialogs.messages.at(0).text,
             QStringLiteral("No room for another timing code: the block holds at most 247 codes."));
    editor.SetDataBlock(new B4());
    editor.SLOT_WriteTiming();
    QVERIFY(editor.GetDataBlock()->IsValid());
    // The third header byte holds the payload length. Each code takes one byte, so it is 247.
    QCOMPARE(static_cast<int>(static_cast<Byte>(editor.GetDataBlock()->GetRawData().at(2))), 247);
}

void TestShortTimingType4::loadHeldBlockAgain()
{
    CLASS_SHORT_TIMING_TYPE4 editor(new B4(), nullptr);
    B4* block = Block(1, {16, 4});
    editor.SLOT_UpdateTiming(block);
    // Loading the held block again keeps it as the held block and does not add its rows a second
    // time.
    editor.SLOT_UpdateTiming(block);
    QCOMPARE(editor.GetDataBlock(), block);
    QCOMPARE(View(&editor).list->count(), 2);
    editor.SLOT_WriteTiming();
    // The write goes into that same block object: 10 04 are codes 16 and 4, after header 06 41 02.
    QCOMPARE(ToHex(block->GetRawData()), QStringLiteral("06 41 02 10 04"));
}

// Each row gives a code type, its combo text and the block written with no codes.
void TestShortTimingType4::emptyListKeepsItsCodeType_data()
{
    QTest::addColumn<int>("codeType");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bytes");
    QTest::newRow("CEA") << 1 << "CEA Timing"
                         << "06 41 00";
    QTest::newRow("HDMI") << 2 << "HDMI Timing"
                          << "06 81 00";
    QTest::newRow("not defined") << 3 << "Not Defined"
                                 << "06 C1 00";
}

void TestShortTimingType4::emptyListKeepsItsCodeType()
{
    // The user switches the code type and saves without a code; the saved
    // block opens again with that code type and is saved as itself.
    QFETCH(int, codeType);
    QFETCH(QString, text);
    QFETCH(QString, bytes);
    CLASS_SHORT_TIMING_TYPE4 editor(new B4(), nullptr);
    View(&editor).codeType->setCurrentIndex(codeType);
    editor.SLOT_WriteTiming();
    const QByteArray saved = editor.GetDataBlock()->GetRawData();
    QCOMPARE(ToHex(saved), bytes);

    // Built with no block and fed the saved bytes as a new block, as a fresh load would be.
    CLASS_SHORT_TIMING_TYPE4 reopened(nullptr, nullptr);
    reopened.SLOT_UpdateTiming(new B4(saved));
    Pump();
    QCOMPARE(View(&reopened).codeType->currentText(), text);
    QCOMPARE(View(&reopened).list->count(), 0);
    reopened.SLOT_WriteTiming();
    // An empty block's code type survives the round trip and is not reset to DMT.
    QCOMPARE(ToHex(reopened.GetDataBlock()->GetRawData()), bytes);
}

// Each row gives the block loaded, the code type switched to (-1 for no switch) and whether Add
// and the format combo must end up enabled.
void TestShortTimingType4::addOnlyWhereFormatsAre_data()
{
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<int>("switchTo");
    QTest::addColumn<bool>("enabled");
    // "Not Defined" offers no format: "Add" is disabled there.
    QTest::newRow("loaded not defined") << "06 C1 01 07" << -1 << false;
    QTest::newRow("switched to not defined") << "06 01 01 04" << 3 << false;
    QTest::newRow("loaded not defined, switched to HDMI") << "06 C1 01 07" << 2 << true;
}

void TestShortTimingType4::addOnlyWhereFormatsAre()
{
    QFETCH(QString, loaded);
    QFETCH(int, switchTo);
    QFETCH(bool, enabled);
    CLASS_SHORT_TIMING_TYPE4 editor(nullptr, nullptr);
    const T_VIEW view = View(&editor);
    editor.SLOT_UpdateTiming(new B4(Hex(qPrintable(loaded))));
    Pump();
    if (switchTo >= 0)
    {
        // Before the switch the state must be the opposite one, so the switch is what changes it.
        QVERIFY(view.add->isEnabled() != enabled);
        view.codeType->setCurrentIndex(switchTo);
        Pump();
    }
    QCOMPARE(view.add->isEnabled(), enabled);
    QCOMPARE(view.formats->isEnabled(), enabled);
}

QTEST_MAIN(TestShortTimingType4)
#include "tst_GUI_ClassShortTimingType4.moc"
