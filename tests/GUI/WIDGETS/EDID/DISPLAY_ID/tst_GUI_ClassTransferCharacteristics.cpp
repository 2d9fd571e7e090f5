// The transfer characteristics editor: row kinds and their order, samples,
// hex edits, the block's size limit, and load -> write.

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassTransferCharacteristics.h"
#include "TestData.h"

namespace
{
// Strips the three header bytes (tag, the number/revision byte and the payload length), so
// comparisons see only the flags byte and the rows; in "0E 01 07 20 ..." the payload starts at 20.
QByteArray Payload(const CLASS_ABSTRACT_DATA_BLOCK* block)
{
    return block->GetRawData().mid(3);
}

QCheckBox* FourParameterBox(QWidget* editor)
{
    return FindByCaption<QCheckBox>(editor, QStringLiteral("Uses the 'four-parameter' model"));
}

// The occurrence picks among buttons that share a caption, counted in the order FindByText finds
// them; Pump runs afterwards so whatever the click queued has happened before the caller checks.
void Click(QWidget* root, const QString& text, int occurrence = 0)
{
    FindByText<QPushButton>(root, text, occurrence)->click();
    Pump();
}

// The sample edits of curve group box n (in grid order of creation).
QList<QLineEdit*> EditsOf(QGroupBox* box)
{
    // findChildren searches the whole subtree, so the list holds every line edit inside the box;
    // the samples test counts on a curve box holding only sample edits.
    return box->findChildren<QLineEdit*>();
}
} // namespace

class TestTransferCharacteristics : public QObject
{
    Q_OBJECT

private slots:
    void fourParameterNeedsTheBox();
    void newFourParameterRow();
    void rowOrder();
    void samples();
    void loadWrite_data();
    void loadWrite();
    void loadShowsRows();
    void numberIntoHeader();
    void sizeLimit();
};

// With the four-parameter check box left unchecked, the add button neither creates a row nor emits
// a change.
void TestTransferCharacteristics::fourParameterNeedsTheBox()
{
    CLASS_TRANSFER_CHARACTERISTICS_GUI editor(new CLASS_TRANSFER_CHARACTERISTICS(), nullptr);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    Click(&editor, QStringLiteral("Add Four Parameter"));
    QCOMPARE(editor.GetFourParameterRowCount(), 0);
    QCOMPARE(changed.count(), 0);
}

void TestTransferCharacteristics::newFourParameterRow()
{
    CLASS_TRANSFER_CHARACTERISTICS_GUI editor(new CLASS_TRANSFER_CHARACTERISTICS(), nullptr);
    FourParameterBox(&editor)->setChecked(true);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    Click(&editor, QStringLiteral("Add Four Parameter"));
    QCOMPARE(changed.count(), 1);
    QLineEdit* gamma = FindByCaption<QLineEdit>(&editor, QStringLiteral("Gamma"));
    // The gamma edit shows hex: 78 is 120, and (Gamma - 1) * 100 = 120 gives a default gamma of
    // 2.20; the byte range 00 to FF gives the 1.00 to 3.55 in the tool tip.
    QCOMPARE(gamma->text(), QStringLiteral("78"));
    QCOMPARE(gamma->toolTip(),
             QStringLiteral(
                 "Gamma exponent stored as (Gamma - 1) * 100 allowing values in the range of 1.00 to 3.55"));
    // The data block takes the widget state only when SaveCurrentConfiguration runs, so every
    // raw-data check comes after it.
    editor.SaveCurrentConfiguration();
    // Flags byte (four-parameter model), then count 5, A0-A3 and gamma.
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), ToHex(Hex("0E 01 07 20 05 00 00 00 00 78")));
}

void TestTransferCharacteristics::rowOrder()
{
    CLASS_TRANSFER_CHARACTERISTICS_GUI editor(new CLASS_TRANSFER_CHARACTERISTICS(), nullptr);
    FourParameterBox(&editor)->setChecked(true);
    Click(&editor, QStringLiteral("Add Response Curve"));
    Click(&editor, QStringLiteral("Add Four Parameter"));
    Click(&editor, QStringLiteral("Add Response Curve"));
    // GetRowKinds holds one byte per row in display order, 0 for a response curve and 1 for the
    // four-parameter row, so rows keep the order they were added in rather than being grouped by
    // kind.
    QCOMPARE(editor.GetRowKinds(), QByteArray("\x00\x01\x00", 3));
    // One sample in the second curve.
    editor.AddSample(1);
    // Occurrence 1 is the second curve box; findChild takes its only line edit, the sample just
    // added, and "a" is read as the hex byte 0A.
    FindByText<QGroupBox>(&editor, QStringLiteral("Curve"), 1)
        ->findChild<QLineEdit*>()
        ->setText(QStringLiteral("a"));
    editor.SaveCurrentConfiguration();
    // A curve's count byte is its sample count plus one, so the empty first curve writes 01 and
    // the one-sample curve writes 02 0A, while the four-parameter row writes count 05 and its five
    // bytes.
    QCOMPARE(ToHex(Payload(editor.GetDataBlock())), ToHex(Hex("20 01 05 00 00 00 00 78 02 0A")));
    // Deleting the first curve leaves four-parameter, curve.
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    // The Delete button searched inside the first curve box belongs to that row, so only that row
    // goes, with one change signal.
    Click(FindByText<QGroupBox>(&editor, QStringLiteral("Curve"), 0), QStringLiteral("Delete"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(editor.GetRowKinds(), QByteArray("\x01\x00", 2));
    editor.SaveCurrentConfiguration();
    QCOMPARE(ToHex(Payload(editor.GetDataBlock())), ToHex(Hex("20 05 00 00 00 00 78 02 0A")));
    // Deleting the four-parameter row.
    Click(FindByText<QGroupBox>(&editor, QStringLiteral("Four-Parameter")), QStringLiteral("Delete"));
    QCOMPARE(editor.GetRowKinds(), QByteArray("\x00", 1));
}

void TestTransferCharacteristics::samples()
{
    CLASS_TRANSFER_CHARACTERISTICS_GUI editor(new CLASS_TRANSFER_CHARACTERISTICS(), nullptr);
    Click(&editor, QStringLiteral("Add Response Curve"));
    QGroupBox* curve = FindByText<QGroupBox>(&editor, QStringLiteral("Curve"));
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    for (int i = 0; i < 3; ++i)
        Click(curve, QStringLiteral("Add Sample"));
    // Each Add Sample emits one change signal, unlike typing into a sample.
    QCOMPARE(changed.count(), 3);
    QList<QLineEdit*> edits = EditsOf(curve);
    QCOMPARE(edits.size(), 3);
    // A new sample starts as 00.
    QCOMPARE(edits.at(0)->text(), QStringLiteral("00"));
    edits.at(0)->setText(QStringLiteral("1"));
    edits.at(1)->setText(QStringLiteral("ff"));
    edits.at(2)->setText(QString());
    QCOMPARE(changed.count(), 3); // typing emits nothing
    editor.SaveCurrentConfiguration();
    // Flags 00 because the four-parameter box stays unchecked; count 04 for three samples, then 1
    // as 01, ff as FF and the empty edit as 00.
    QCOMPARE(ToHex(Payload(editor.GetDataBlock())), ToHex(Hex("00 04 01 FF 00")));
    // Deleting the second sample keeps the others in their order.
    QList<QPushButton*> sampleDeletes;
    // Per-sample delete buttons carry no text, which tells them apart from the captioned Add
    // Sample and Delete buttons of the box.
    for (QPushButton* button : curve->findChildren<QPushButton*>())
        if (button->text().isEmpty())
            sampleDeletes.append(button);
    QCOMPARE(sampleDeletes.size(), 3);
    sampleDeletes.at(1)->click();
    Pump();
    // Removing a sample emits one change, and the count byte drops from 04 to 03.
    QCOMPARE(changed.count(), 4);
    QCOMPARE(editor.GetSampleCount(0), 2);
    editor.SaveCurrentConfiguration();
    QCOMPARE(ToHex(Payload(editor.GetDataBlock())), ToHex(Hex("00 03 01 00")));
}

void TestTransferCharacteristics::loadWrite_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("two four-parameter entries, number 3")
        << Hex("0E 31 0D E0 05 0A 0B 0C 0D 78 05 00 01 02 03 FF");
    QTest::newRow("two curves") << Hex("0E 01 07 40 04 01 80 FF 02 05");
    // F1 carries number 15; the two payload bytes are the flags and the count 01 of a curve with
    // no samples.
    QTest::newRow("empty curve, number 15") << Hex("0E F1 02 00 01");
    // A payload of only the flags byte 80 loads as no rows and must be written back with those
    // flags unchanged.
    QTest::newRow("no entry") << Hex("0E 01 01 80");
}

void TestTransferCharacteristics::loadWrite()
{
    QFETCH(QByteArray, bytes);
    // Built without a block, the editor takes both its rows and the block it later writes from the
    // update slot.
    CLASS_TRANSFER_CHARACTERISTICS_GUI editor(nullptr, nullptr);
    editor.SLOT_UpdateTransferCharacteristics(new CLASS_TRANSFER_CHARACTERISTICS(bytes));
    Pump();
    editor.SaveCurrentConfiguration();
    // Each row must round-trip byte for byte, header and flags included.
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), ToHex(bytes));
}

void TestTransferCharacteristics::loadShowsRows()
{
    CLASS_TRANSFER_CHARACTERISTICS_GUI editor(nullptr, nullptr);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    editor.SLOT_UpdateTransferCharacteristics(
        new CLASS_TRANSFER_CHARACTERISTICS(Hex("0E 31 0D E0 05 0A 0B 0C 0D 78 05 00 01 02 03 FF")));
    // Loading a four-parameter entry turns the check box on, so more four-parameter rows can be
    // added afterwards.
    QVERIFY(FourParameterBox(&editor)->isChecked());
    QCOMPARE(editor.GetFourParameterRowCount(), 2);
    // Clearing and two rows.
    QCOMPARE(changed.count(), 3);
    // A0 of the first entry is 0A and shows as lower-case "a" with no leading zero.
    QCOMPARE(FindByCaption<QLineEdit>(&editor, QStringLiteral("A0"))->text(), QStringLiteral("a"));
    // The number spin box is found by this caption; it reads 3 from the upper nibble of header
    // byte 31.
    QCOMPARE(FindByCaption<QSpinBox>(
                 &editor, QStringLiteral("0 If this block is not associated with a particular color "
                                         "characteristic"))
                 ->value(),
             3);
    // A second load replaces the rows.
    editor.SLOT_UpdateTransferCharacteristics(new CLASS_TRANSFER_CHARACTERISTICS(Hex("0E 01 03 00 02 07")));
    Pump();
    // "0E 01 03 00 02 07" holds flags 00 and one curve with count 02 and the sample 07, so none of
    // the first load's rows survive.
    QCOMPARE(editor.GetFourParameterRowCount(), 0);
    QCOMPARE(editor.GetCurveRowCount(), 1);
    QCOMPARE(editor.GetSampleCount(0), 1);
}

void TestTransferCharacteristics::numberIntoHeader()
{
    CLASS_TRANSFER_CHARACTERISTICS_GUI editor(new CLASS_TRANSFER_CHARACTERISTICS(), nullptr);
    QSpinBox* number = FindByCaption<QSpinBox>(
        &editor, QStringLiteral("0 If this block is not associated with a particular color characteristic"));
    // The number shares header byte 1 with the revision, four bits each, so 15 is the highest.
    QCOMPARE(number->maximum(), 15);
    number->setValue(15);
    FindByCaption<QSpinBox>(&editor, QStringLiteral("Revision"))->setValue(2);
    editor.SaveCurrentConfiguration();
    // Number 15 in the upper nibble and revision 2 in the lower give F2.
    QCOMPARE(static_cast<int>(static_cast<Byte>(editor.GetDataBlock()->GetRawData().at(1))), 0xF2);
}

void TestTransferCharacteristics::sizeLimit()
{
    // DialogResponder records message boxes in messages, so the refusal can be counted and its
    // title checked.
    DialogResponder dialogs;
    CLASS_TRANSFER_CHARACTERISTICS_GUI editor(new CLASS_TRANSFER_CHARACTERISTICS(), nullptr);
    Click(&editor, QStringLiteral("Add Response Curve"));
    // Flags byte, count byte and 246 samples: 248 bytes.
    for (int i = 0; i < 246; ++i)
        editor.AddSample(0);
    QCOMPARE(dialogs.messages.size(), 0);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    // A 247th sample would make 249 payload bytes; it is refused with one message and no change
    // signal.
    editor.AddSample(0);
    QCOMPARE(editor.GetSampleCount(0), 246);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.first().title, QStringLiteral("Transfer Characteristics"));
    // A new curve would add its own count byte, so it is refused the same way and one curve
    // remains.
    Click(&editor, QStringLiteral("Add Response Curve"));
    QCOMPARE(editor.GetCurveRowCount(), 1);
    QCOMPARE(changed.count(), 0);
    editor.SaveCurrentConfiguration();
    // The block holds the 248 bytes reached before the refused adds.
    QCOMPARE(static_cast<int>(editor.GetDataBlock()->GetPayloadLength()), 248);
}

// QTEST_MAIN runs each private slot in turn, feeding loadWrite once per row of loadWrite_data.
QTEST_MAIN(TestTransferCharacteristics)
#include "tst_GUI_ClassTransferCharacteristics.moc"
