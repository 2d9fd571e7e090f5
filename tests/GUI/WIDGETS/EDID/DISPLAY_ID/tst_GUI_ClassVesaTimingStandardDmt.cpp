// The VESA and CEA timing standard editors: combo items, bit <-> row maps,
// add and delete, duplicates, the array that grows, and kept bits.

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassCeaTimingStandard.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassVesaTimingStandardDmt.h"
#include "GUI/WIDGETS/EDID/GUI_FormatDisplayName.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"
#include "TestData.h"

namespace
{
// Returns the indices of set bits in ascending order, the order every comparison below expects.
QList<int> SetBits(const QBitArray& bits)
{
    QList<int> set;
    for (int i = 0; i < bits.size(); ++i)
        if (bits.testBit(i))
            set.append(i);
    return set;
}

// Reads the row texts of the first list widget in the editor, top to bottom.
QStringList RowTexts(QWidget* editor)
{
    QStringList texts;
    QListWidget* list = editor->findChild<QListWidget*>();
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// Picks combo item index and presses "Add" (queued).
void AddItem(QWidget* editor, int index)
{
    editor->findChild<QComboBox*>()->setCurrentIndex(index);
    FindByText<QPushButton>(editor, QStringLiteral("Add"))->click();
    Pump();
}

// Delete acts on the list's current row, so the row is selected first.
void DeleteRow(QWidget* editor, int row)
{
    editor->findChild<QListWidget*>()->setCurrentRow(row);
    FindByText<QPushButton>(editor, QStringLiteral("Delete"))->click();
    Pump();
}
} // namespace

class TestTimingStandards : public QObject
{
    Q_OBJECT

private slots:
    void vesaNew();
    void vesaAddDelete();
    void vesaLoadWrite_data();
    void vesaLoadWrite();
    void vesaDuplicatesAndShortArray();
    void ceaNew();
    void ceaBitToRow_data();
    void ceaBitToRow();
    void ceaLoadWrite();
};

void TestTimingStandards::vesaNew()
{
    CLASS_VESA_TIMING_STANDARD_DMT editor(new CLASS_VESA_TIMING_STANDARD(), nullptr);
    QComboBox* combo = editor.findChild<QComboBox*>();
    // 80 DMT items against 88 bits in the payload, so eight bits have no combo item.
    QCOMPARE(combo->count(), 80);
    QCOMPARE(combo->itemText(0), QStringLiteral("640x350 DMT 85.08Hz"));
    // SLOT_WriteTiming moves the bit array into the data block; until it runs the block keeps what
    // it held.
    editor.SLOT_WriteTiming();
    // 88 clear bits: an 11-byte payload.
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()),
             ToHex(Hex("07 00 0B 00 00 00 00 00 00 00 00 00 00 00")));
}

void TestTimingStandards::vesaAddDelete()
{
    CLASS_VESA_TIMING_STANDARD_DMT editor(new CLASS_VESA_TIMING_STANDARD(), nullptr);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    AddItem(&editor, 0);
    AddItem(&editor, 79);
    // In the VESA editor the combo index is the bit index: items 0 and 79 set bits 0 and 79.
    QCOMPARE(SetBits(editor.GetBits()), QList<int>({0, 79}));
    QCOMPARE(RowTexts(&editor).first(), QStringLiteral("640x350 DMT 85.08Hz"));
    QCOMPARE(changed.count(), 2);
    // Deleting a row clears that row's bit and emits one change.
    DeleteRow(&editor, 0);
    QCOMPARE(SetBits(editor.GetBits()), QList<int>({79}));
    QCOMPARE(changed.count(), 3);
    // No current row: nothing happens.
    editor.findChild<QListWidget*>()->setCurrentRow(-1);
    FindByText<QPushButton>(&editor, QStringLiteral("Delete"))->click();
    Pump();
    QCOMPARE(changed.count(), 3);
    editor.SLOT_WriteTiming();
    // Bit 79 is bit 7 of payload byte 9, so byte 9 reads 80, and byte 0 is back to 00 after the
    // delete.
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData().mid(3)),
             ToHex(Hex("00 00 00 00 00 00 00 00 00 80 00")));
}

void TestTimingStandards::vesaLoadWrite_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // rowBits lists the bits expected as rows in list order; emptyRows counts rows whose text is
    // empty.
    QTest::addColumn<QList<int>>("rowBits");
    QTest::addColumn<int>("emptyRows");
    // 21 in payload byte 0 sets bits 0 and 5, counting from the least significant bit.
    QTest::newRow("bits 0 and 5") << Hex("07 00 0B 21 00 00 00 00 00 00 00 00 00 00") << QList<int>({0, 5})
                                  << 0;
    QTest::newRow("bit 84 keeps its row without text")
        << Hex("07 00 0B 00 00 00 00 00 00 00 00 00 00 10") << QList<int>({84}) << 1;
    QTest::newRow("short payload, revision 7, flags 31")
        << Hex("07 FF 02 FF 01") << QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8}) << 0;
}

void TestTimingStandards::vesaLoadWrite()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, rowBits);
    QFETCH(int, emptyRows);
    CLASS_VESA_TIMING_STANDARD_DMT editor(nullptr, nullptr);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    editor.SLOT_UpdateTiming(new CLASS_VESA_TIMING_STANDARD(bytes));
    const QStringList texts = RowTexts(&editor);
    QCOMPARE(texts.size(), rowBits.size());
    QCOMPARE(static_cast<int>(texts.count(QString())), emptyRows);
    QComboBox* combo = editor.findChild<QComboBox*>();
    // Only bits below 80 have an item whose text a row can copy.
    for (int i = 0; i < rowBits.size(); ++i)
        if (rowBits.at(i) < 80)
            QCOMPARE(texts.at(i), combo->itemText(rowBits.at(i)));
    Pump();
    // Loading emits no change signal, even after queued work has run.
    QCOMPARE(changed.count(), 0);
    editor.SLOT_WriteTiming();
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), ToHex(bytes));
}

void TestTimingStandards::vesaDuplicatesAndShortArray()
{
    CLASS_VESA_TIMING_STANDARD_DMT editor(nullptr, nullptr);
    // One payload byte: eight bits.
    editor.SLOT_UpdateTiming(new CLASS_VESA_TIMING_STANDARD(Hex("07 00 01 08")));
    QCOMPARE(RowTexts(&editor).size(), 1);
    // A format listed already is not added again, so deleting its row
    // clears a bit no other row shows.
    AddItem(&editor, 3);
    QCOMPARE(RowTexts(&editor).size(), 1);
    // Bit 70 lies beyond the loaded array: it grows (in whole bytes).
    AddItem(&editor, 70);
    // Bit 70 lies in byte 8, so the array grows from 8 to 72 bits.
    QCOMPARE(editor.GetBits().size(), 72);
    QCOMPARE(SetBits(editor.GetBits()), QList<int>({3, 70}));
    DeleteRow(&editor, 0);
    QCOMPARE(SetBits(editor.GetBits()), QList<int>({70}));
    editor.SLOT_WriteTiming();
    // Length 09, with bit 70 as 40 in the last byte and bit 3 cleared by the delete.
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), ToHex(Hex("07 00 09 00 00 00 00 00 00 00 00 40")));
}

void TestTimingStandards::ceaNew()
{
    CLASS_CEA_TIMING_STANDARD_GUI editor(nullptr, nullptr);
    QComboBox* combo = editor.findChild<QComboBox*>();
    // 64 items, one for each of bits 0 to 63.
    QCOMPARE(combo->count(), 64);
    // The constructor takes no block; the write needs the one handed over.
    editor.SLOT_WriteTiming();
    // With no block the write leaves GetDataBlock null.
    QVERIFY(editor.GetDataBlock() == nullptr);
    editor.SetDataBlock(new CLASS_CEA_TIMING_STANDARD());
    editor.SLOT_WriteTiming();
    // Eight zero payload bytes: 64 clear bits.
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), ToHex(Hex("08 00 08 00 00 00 00 00 00 00 00")));
}

void TestTimingStandards::ceaBitToRow_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("row");
    // item is both the combo index and the bit; row is the CEA table row kept as item data, which
    // need not equal the item (item 15 maps to row 31).
    QTest::newRow("VIC 1") << 0 << 1;
    QTest::newRow("VIC 16") << 15 << 31;
    QTest::newRow("VIC 32") << 31 << 48;
    QTest::newRow("VIC 36") << 35 << 55;
    QTest::newRow("VIC 64") << 63 << 96;
}

void TestTimingStandards::ceaBitToRow()
{
    QFETCH(int, item);
    QFETCH(int, row);
    CLASS_CEA_TIMING_STANDARD_GUI editor(new CLASS_CEA_TIMING_STANDARD(), nullptr);
    QComboBox* combo = editor.findChild<QComboBox*>();
    // The item data carries the CEA table row, not the VIC.
    QCOMPARE(combo->itemData(item).toInt(), row);
    // The table row's VIC is always the item index plus one in these cases.
    QCOMPARE(GetCeaFormat(row)->vic, item + 1);
    // Item text comes from GetFormatDisplayName with both flags false.
    QCOMPARE(combo->itemText(item), GetFormatDisplayName(*GetCeaFormat(row), false, false));
    AddItem(&editor, item);
    // The bit set is the item index, not the table row.
    QCOMPARE(SetBits(editor.GetBits()), QList<int>({item}));
    // Loaded back, the row shows the same text.
    editor.SLOT_WriteTiming();
    CLASS_CEA_TIMING_STANDARD_GUI again(nullptr, nullptr);
    // A second editor loads the written bytes, so bit to row is checked on load as well.
    again.SLOT_UpdateTiming(new CLASS_CEA_TIMING_STANDARD(editor.GetDataBlock()->GetRawData()));
    QCOMPARE(RowTexts(&again), QStringList({combo->itemText(item)}));
}

void TestTimingStandards::ceaLoadWrite()
{
    // Nine payload bytes: bits 15, 31 and 70 (VIC 71 has no item).
    const QByteArray bytes = Hex("08 00 09 00 80 00 80 00 00 00 00 40");
    CLASS_CEA_TIMING_STANDARD_GUI editor(nullptr, nullptr);
    editor.SLOT_UpdateTiming(new CLASS_CEA_TIMING_STANDARD(bytes));
    QComboBox* combo = editor.findChild<QComboBox*>();
    // Bit 70 gets no row at all, unlike the VESA editor, where a bit past the items keeps an empty
    // row.
    QCOMPARE(RowTexts(&editor), QStringList({combo->itemText(15), combo->itemText(31)}));
    editor.SLOT_WriteTiming();
    // The bit without a row still survives the write.
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), ToHex(bytes));
}

QTEST_MAIN(TestTimingStandards)
#include "tst_GUI_ClassVesaTimingStandardDmt.moc"
