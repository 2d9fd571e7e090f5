// The shared editor kit: caption rows, field checks, code controls, check
// arrays, hex text, 1/64 coordinates, the page list, the held DisplayID
// block and the format combos.

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_CheckArray.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_CodeControls.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Coordinate.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_FieldCheck.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_FormatCombos.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_HeldDataBlock.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_HexText.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_PageList.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_DmtTable.h"

namespace
{
// A data block that counts how many of its kind are alive, so the tests see
// every delete (AddressSanitizer sees a double one).
class CLASS_COUNTED_BLOCK : public CLASS_ABSTRACT_DATA_BLOCK
{
public:
    // Each constructor raises alive and the destructor lowers it, so alive always equals the
    // blocks made but not yet deleted; a block deleted twice or never shows up as a wrong count.
    CLASS_COUNTED_BLOCK() { ++alive; }
    // The copy constructor counts too, so a block made by copying is tracked like one made with
    // new.
    CLASS_COUNTED_BLOCK(const CLASS_COUNTED_BLOCK& other) : CLASS_ABSTRACT_DATA_BLOCK(other) { ++alive; }
    ~CLASS_COUNTED_BLOCK() override { --alive; }
    static int alive;
};
// Starts at zero; heldBlock checks zero both before its scope and after it, so every block it
// makes must be gone by then.
int CLASS_COUNTED_BLOCK::alive = 0;
} // namespace

// Each private slot is one Qt Test case run by QTEST_MAIN; a slot ending in _data fills the rows
// that the slot of the same name runs once per row.
class TestEditorKit : public QObject
{
    Q_OBJECT

private slots:
    void captionAndRevisionRows();
    void fieldCheck_data();
    void fieldCheck();
    void fieldCheckSetsBack_data();
    void fieldCheckSetsBack();
    void deleteEnabledWithCurrentRow();
    void codeCombo();
    void codeComboAddedItemGoneOnceChanged_data();
    void codeComboAddedItemGoneOnceChanged();
    void codeRadios();
    void keptSpin();
    void keptDoubleSpin();
    void checkArray();
    void hexToBytes_data();
    void hexToBytes();
    void hexValidatorAndOutput();
    void coordinates_data();
    void coordinates();
    void coordinateField();
    void pageListAddDeleteSwitch();
    void pageListLimits();
    void pageListClear();
    void heldBlock();
    void ceaVicCombo();
    void otherFormatCombos();
};

// The caption takes column 0 and the widget column 2, each spanning two columns.
// KitAddRevisionFlagsRows returns the row after the last one it filled: from row 0 with both spins
// it returns 2, from row 5 with only a revision spin it returns 6. Each spin starts at the value
// passed in, and the spins top out at 7 and 31.
void TestEditorKit::captionAndRevisionRows()
{
    QWidget host;
    auto* grid = new QGridLayout(&host);
    auto* edit = new QLineEdit();
    QLabel* label = KitAddCaptionRow(grid, 3, QStringLiteral("Week:"), edit);
    QCOMPARE(label->text(), QStringLiteral("Week:"));
    // getItemPosition writes all four values, so they need no initial value.
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({3, 0, 1, 2}));
    grid->getItemPosition(grid->indexOf(edit), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({3, 2, 1, 2}));
    QCOMPARE(FindByCaption<QLineEdit>(&host, QStringLiteral("Week:")), edit);

    QSpinBox* revision = nullptr;
    QSpinBox* flags = nullptr;
    QCOMPARE(KitAddRevisionFlagsRows(grid, 0, &revision, 1, &flags), 2);
    QCOMPARE(FindByCaption<QSpinBox>(&host, QStringLiteral("Revision")), revision);
    QCOMPARE(FindByCaption<QSpinBox>(&host, QStringLiteral("Flags")), flags);
    QCOMPARE(revision->value(), 1);
    QCOMPARE(revision->maximum(), 7);
    QCOMPARE(flags->value(), 0);
    QCOMPARE(flags->maximum(), 31);
    QSpinBox* onlyRevision = nullptr;
    // A null flags pointer adds only the revision row, which is why the returned row is 6 and not
    // 7.
    QCOMPARE(KitAddRevisionFlagsRows(grid, 5, &onlyRevision, 0, nullptr), 6);
    QCOMPARE(onlyRevision->value(), 0);
}

// 12 lies in 1 to 54 and 99 does not; the empty text fails toInt, so ok stays false and it is
// refused.
void TestEditorKit::fieldCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("accepted") << "12" << true;
    QTest::newRow("refused") << "99" << false;
    QTest::newRow("empty refused") << "" << false;
}

// A refused text raises one warning parented to the editor and puts resetText in the field. Before
// typed is set the field is empty, which is also refused, so resetText is the only text left to
// fall back to.
void TestEditorKit::fieldCheck()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    // dialogs.messages records each message box raised while dialogs lives, with its title, text,
    // icon and parent, which the checks below read.
    DialogResponder dialogs;
    // The field stands in an editor inside a window; the message belongs to
    // the editor, not to the window.
    QWidget window;
    QWidget* editor = new QWidget(&window);
    // The edit is a child of editor, which is a child of window, so the window on the stack
    // deletes both when the test ends.
    QLineEdit& edit = *new QLineEdit(editor);
    T_KIT_FIELD_CHECK check;
    check.accept = [](const QString& text)
    {
        bool ok = false;
        const int value = text.toInt(&ok);
        return ok && value >= 1 && value <= 54;
    };
    check.title = QStringLiteral("Week");
    check.text = QStringLiteral("Week must be between 1 and 54.");
    check.resetText = QStringLiteral("1");
    KitInstallFieldCheck(editor, &edit, check);
    edit.setText(typed);
    // The signal is emitted directly, standing in for the user leaving the field.
    emit edit.editingFinished();
    // Queued: nothing happens before the event loop runs.
    QCOMPARE(dialogs.messages.size(), 0);
    QCOMPARE(edit.text(), typed);
    // Pump runs the event loop, so the queued check happens here and not before.
    Pump();
    if (accepted)
    {
        QCOMPARE(dialogs.messages.size(), 0);
        QCOMPARE(edit.text(), typed);
    }
    else
    {
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("Week"));
        QCOMPARE(dialogs.messages.at(0).text, QStringLiteral("Week must be between 1 and 54."));
        QCOMPARE(dialogs.messages.at(0).icon, QMessageBox::Warning);
        // The parent is the editor passed to KitInstallFieldCheck, not the top-level window.
        QCOMPARE(dialogs.messages.at(0).parent, editor);
        QCOMPARE(edit.text(), QStringLiteral("1"));
    }
}

void TestEditorKit::fieldCheckSetsBack_data()
{
    // loaded is set by the program, firstTyping (if not empty) is typed and finished as an
    // accepted edit, then typing is added at the end; after is what the field must hold once that
    // last edit is refused.
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("firstTyping");
    QTest::addColumn<QString>("typing");
    QTest::addColumn<QString>("after");
    // The user types after what the program set: a refused text gives the
    // field back what it held before the typing.
    QTest::newRow("38 then 1 typed") << "38" << QString() << "1"
                                     << "38";
    // 255 passes the second branch of the check, so after 2556 is refused the field goes back to
    // 255, not to the reset text.
    QTest::newRow("255 then 6 typed") << "255" << QString() << "6"
                                      << "255";
    // After an accepted edit, a refused one goes back to the accepted text.
    QTest::newRow("38, 4 accepted, then 1") << "3"
                                            << "8"
                                            << "1"
                                            << "38";
    // What was there before is refused too: the reset text.
    QTest::newRow("before refused too") << "99" << QString() << "9"
                                        << "1";
}

// The trailing keys make a refused number: 38 plus 1 is 381 and 99 plus 9 is 999. The field then
// falls back to the last accepted text, or to resetText 1 when that text is refused too.
void TestEditorKit::fieldCheckSetsBack()
{
    QFETCH(QString, loaded);
    QFETCH(QString, firstTyping);
    QFETCH(QString, typing);
    QFETCH(QString, after);
    DialogResponder dialogs;
    QWidget editor;
    QLineEdit* edit = new QLineEdit(&editor);
    T_KIT_FIELD_CHECK check;
    check.accept = [](const QString& text)
    {
        bool ok = false;
        const int value = text.toInt(&ok);
        return ok && ((value >= 1 && value <= 54) || value == 255);
    };
    check.title = QStringLiteral("Week Error");
    check.text = QStringLiteral("Week must be between 1 and 54 or 255.");
    check.resetText = QStringLiteral("1");
    KitInstallFieldCheck(&editor, edit, check);
    // The editor is shown and the edit focused so that QTest::keyClicks reaches the field as real
    // typing.
    editor.show();
    edit->setText(loaded);
    edit->setFocus();
    // Moves the cursor to the end without selecting, so the typed keys are added after the loaded
    // text instead of replacing it.
    edit->end(false);
    if (!firstTyping.isEmpty())
    {
        QTest::keyClicks(edit, firstTyping);
        emit edit->editingFinished();
        Pump();
        // The first edit must pass: for row three, 3 then 8 makes 38, which is accepted.
        QCOMPARE(dialogs.messages.size(), 0);
    }
    QTest::keyClicks(edit, typing);
    emit edit->editingFinished();
    Pump();
    // Exactly one message in all, so only the last edit was refused.
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("Week Error"));
    QCOMPARE(edit->text(), after);
}

void TestEditorKit::deleteEnabledWithCurrentRow()
{
    // A Delete acting on the current row does nothing without one: it is
    // disabled then.
    QListWidget list;
    QPushButton remove(QStringLiteral("Delete"));
    list.addItem(QStringLiteral("VIC 16"));
    list.addItem(QStringLiteral("VIC 4"));
    // No current row when the link is made, so Delete must start disabled.
    list.setCurrentRow(-1);
    KitEnableWithCurrentRow(&remove, &list);
    QVERIFY(!remove.isEnabled());
    list.setCurrentRow(1);
    QVERIFY(remove.isEnabled());
    // Taking both items leaves the list with no current row, which must turn Delete off again.
    delete list.takeItem(1);
    delete list.takeItem(0);
    QVERIFY(!remove.isEnabled());
    list.addItem(QStringLiteral("VIC 97"));
    // The test expects that adding an item does not make it current, so Delete stays off until a
    // row is chosen.
    QVERIFY(!remove.isEnabled());
    list.setCurrentRow(0);
    QVERIFY(remove.isEnabled());
    list.clear();
    QVERIFY(!remove.isEnabled());
}

// Each pair gives a code and the text of its item. GetCode takes a fallback that comes back only
// when no item is current, as the empty combo at the end shows with -1. SetCode returns true when
// a regular item carries the code and false when it must show a reserved item.
void TestEditorKit::codeCombo()
{
    QComboBox combo;
    CLASS_KIT_CODE_COMBO codes(&combo, {{0, QStringLiteral("No info")}, {3, QStringLiteral("Three")}});
    QCOMPARE(combo.count(), 2);
    // An item is already current (No info, code 0), so the fallback -7 is not used.
    QCOMPARE(codes.GetCode(-7), 0);
    QVERIFY(codes.SetCode(3));
    QCOMPARE(combo.currentText(), QStringLiteral("Three"));
    QCOMPARE(codes.GetCode(), 3);
    // A code no item carries: shown as its own item and read back as loaded.
    QVERIFY(!codes.SetCode(9));
    QCOMPARE(combo.currentText(), QStringLiteral("Reserved (9)"));
    QCOMPARE(codes.GetCode(), 9);
    QCOMPARE(combo.count(), 3);
    QVERIFY(!codes.SetCode(9)); // no second item for the same code
    QCOMPARE(combo.count(), 3);
    combo.setCurrentIndex(0);
    QCOMPARE(codes.GetCode(), 0);
    // The text function applies to reserved items added after this call: 12 shows as Code 12 and
    // not as Reserved (12).
    codes.SetReservedText([](int code) { return QStringLiteral("Code %1").arg(code); });
    codes.SetCode(12);
    QCOMPARE(combo.currentText(), QStringLiteral("Code 12"));
    // The item added for 9 went when 12 needed one of its own.
    QCOMPARE(codes.IndexOfCode(12), 2);
    QCOMPARE(codes.IndexOfCode(9), -1);
    QCOMPARE(combo.count(), 3);
    // 5 was never loaded and no item carries it, so it has no index.
    QCOMPARE(codes.IndexOfCode(5), -1);
    // A later load of a code an item carries leaves only the regular items.
    QVERIFY(codes.SetCode(3));
    QCOMPARE(combo.count(), 2);
    QCOMPARE(combo.currentText(), QStringLiteral("Three"));
    QCOMPARE(codes.IndexOfCode(12), -1);
    QCOMPARE(codes.GetCode(), 3);
    QComboBox empty;
    CLASS_KIT_CODE_COMBO none(&empty, {});
    QCOMPARE(none.GetCode(-1), -1);
}

// The reserved item is added after the two regular items, at index 2, so picking 0 or 1 is not
// shifted when it is removed. Code 200 shows the same handling for a value far past the regular
// codes.
void TestEditorKit::codeComboAddedItemGoneOnceChanged_data()
{
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("picked");
    QTest::addColumn<int>("code");
    QTest::newRow("code 9, first item picked") << 9 << 0 << 0;
    QTest::newRow("code 9, second item picked") << 9 << 1 << 3;
    QTest::newRow("code 200, first item picked") << 200 << 0 << 0;
}

void TestEditorKit::codeComboAddedItemGoneOnceChanged()
{
    // Once the user picks another item, the item added for a loaded code no
    // item carries is gone: the code cannot come back.
    QFETCH(int, loaded);
    QFETCH(int, picked);
    QFETCH(int, code);
    QComboBox combo;
    CLASS_KIT_CODE_COMBO codes(&combo, {{0, QStringLiteral("No info")}, {3, QStringLiteral("Three")}});
    // Counts every current index change, to prove that dropping the reserved item adds no extra
    // change.
    QSignalSpy changed(&combo, &QComboBox::currentIndexChanged);
    QVERIFY(!codes.SetCode(loaded));
    QCOMPARE(combo.count(), 3);
    combo.setCurrentIndex(picked);
    // From three items back to two: the reserved item is gone once the user has picked another
    // item.
    QCOMPARE(combo.count(), 2);
    QCOMPARE(codes.IndexOfCode(loaded), -1);
    QCOMPARE(combo.findText(QStringLiteral("Reserved (%1)").arg(loaded)), -1);
    QCOMPARE(combo.currentIndex(), picked);
    QCOMPARE(codes.GetCode(), code);
    // One change for the load, one for the pick: the removal sends none.
    QCOMPARE(changed.count(), 2);
}

// Add ties a radio to a code. Before any SetCode there is no code, and GetCode returns the
// fallback 8. SetCode checks the radio for a known code and emits SIGNAL_CodeChanged with it; an
// unknown code unchecks every radio but is still held.
void TestEditorKit::codeRadios()
{
    QWidget host;
    auto* a = new QRadioButton(QStringLiteral("A"), &host);
    auto* b = new QRadioButton(QStringLiteral("B"), &host);
    CLASS_KIT_CODE_RADIOS radios(&host);
    radios.Add(a, 4);
    radios.Add(b, 1);
    QSignalSpy changed(&radios, &CLASS_KIT_CODE_RADIOS::SIGNAL_CodeChanged);
    QVERIFY(!radios.HasCode());
    QCOMPARE(radios.GetCode(8), 8);
    // Code 1 belongs to b, so b is checked and the signal carries 1.
    QVERIFY(radios.SetCode(1));
    QVERIFY(b->isChecked());
    QCOMPARE(radios.GetCode(8), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 1);
    // An unknown code unchecks every radio and is given back until the user
    // checks one.
    QVERIFY(!radios.SetCode(6));
    QVERIFY(!a->isChecked());
    QVERIFY(!b->isChecked());
    QVERIFY(radios.HasCode());
    QCOMPARE(radios.GetCode(8), 6);
    a->click();
    // The click replaces the held unknown 6 with a's code, 4.
    QCOMPARE(radios.GetCode(8), 4);
    radios.Clear();
    QVERIFY(!radios.HasCode());
    // Radio looks up by code: 1 gives b, and 2 was never added, so it gives null.
    QCOMPARE(radios.Radio(1), b);
    QCOMPARE(radios.Radio(2), nullptr);
}

// SetValue shows the value clamped to the spin's range of 0 to 127 but keeps the value given. 255
// shows as 127 and -3 as 0, while GetValue returns 255 and -3 and IsKept is true. Once the user
// changes the spin, its value wins again.
void TestEditorKit::keptSpin()
{
    QSpinBox spin;
    spin.setRange(0, 127);
    CLASS_KIT_KEPT_SPIN kept(&spin);
    kept.SetValue(90);
    QCOMPARE(kept.GetValue(), 90);
    QVERIFY(!kept.IsKept());
    kept.SetValue(255);
    QCOMPARE(spin.value(), 127);
    QCOMPARE(kept.GetValue(), 255);
    QVERIFY(kept.IsKept());
    kept.SetValue(-3);
    QCOMPARE(spin.value(), 0);
    QCOMPARE(kept.GetValue(), -3);
    spin.setValue(5); // the user's change
    QCOMPARE(kept.GetValue(), 5);
    QVERIFY(!kept.IsKept());
}

// The kept value survives both a value over the maximum (3.55 against 3.54) and one finer than two
// decimals (2.125); GetValue returns it exactly, not what the spin shows.
void TestEditorKit::keptDoubleSpin()
{
    QDoubleSpinBox spin;
    spin.setRange(1.0, 3.54);
    spin.setDecimals(2);
    CLASS_KIT_KEPT_DOUBLE_SPIN kept(&spin);
    kept.SetValue(2.2);
    QCOMPARE(kept.GetValue(), 2.2);
    QVERIFY(!kept.IsKept());
    kept.SetValue(3.55);
    QCOMPARE(kept.GetValue(), 3.55);
    kept.SetValue(2.125); // finer than the spin's steps
    QCOMPARE(kept.GetValue(), 2.125);
    // A change made on the spin replaces the kept value.
    spin.setValue(1.5);
    QCOMPARE(kept.GetValue(), 1.5);
}

void TestEditorKit::checkArray()
{
    QWidget host;
    auto* grid = new QGridLayout(&host);
    // The array holds 5 bits, whether or not each bit has a check box.
    CLASS_KIT_CHECK_ARRAY array(5, &host);
    // Each entry gives a bit, its text, a row and a column, with an optional tooltip; the last two
    // arguments shift every box by 2 rows and 1 column. Bit 1 at (0, 1) lands at (2, 2) and bit 3
    // at (1, 0) lands at (3, 1).
    array.Build(grid, {{0, "zero", 0, 0}, {1, "one", 0, 1}, {3, "three", 1, 0, "tip"}}, 2, 1);
    QCOMPARE(array.Check(3)->text(), QStringLiteral("three"));
    QCOMPARE(array.Check(3)->toolTip(), QStringLiteral("tip"));
    // Bit 2 has no box, and bit 9 is past the array's 5 bits; both give null.
    QCOMPARE(array.Check(2), nullptr);
    QCOMPARE(array.Check(9), nullptr);
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(grid->indexOf(array.Check(1)), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({row, column}), QList<int>({2, 2}));
    grid->getItemPosition(grid->indexOf(array.Check(3)), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({row, column}), QList<int>({3, 1}));

    // One bit at a time, including those without a check box (kept).
    for (int bit = 0; bit < 5; ++bit)
    {
        // Bits 2 and 4 have no box, yet GetBits must still return them as set.
        QBitArray bits(5);
        bits.setBit(bit);
        QVERIFY(array.SetBits(bits));
        QCOMPARE(array.GetBits(), bits);
        if (array.Check(bit) != nullptr)
        {
            QVERIFY(array.Check(bit)->isChecked());
        }
    }
    QSignalSpy toggled(&array, &CLASS_KIT_CHECK_ARRAY::SIGNAL_Toggled);
    array.Check(0)->click();
    QCOMPARE(toggled.count(), 1);
    // The loop ended with only bit 4 set; clicking box 0 adds bit 0 and emits SIGNAL_Toggled once.
    QCOMPARE(array.GetBits().testBit(0), true);
    QCOMPARE(array.GetBits().testBit(4), true); // still as the last SetBits left it

    const QBitArray before = array.GetBits();
    // Bit arrays of 4 or 6 bits do not match the 5-bit size; SetBits refuses them and leaves the
    // bits as they were.
    QVERIFY(!array.SetBits(QBitArray(4)));
    QVERIFY(!array.SetBits(QBitArray(6)));
    QCOMPARE(array.GetBits(), before);

    // The std::array form must have exactly the array's size: five bools pass both ways, and four
    // are refused.
    std::array<bool, 5> fixed{true, false, false, true, false};
    QVERIFY(array.SetArray(fixed));
    std::array<bool, 5> out{};
    QVERIFY(array.GetArray(out));
    QCOMPARE(out == fixed, true);
    std::array<bool, 4> wrong{};
    QVERIFY(!array.SetArray(wrong));
    QVERIFY(!array.GetArray(wrong));
}

// With an odd count of digits, the first digit forms a byte alone: abc becomes 0a bc and 12345
// becomes 01 23 45. A character that is not a hex digit, blanks included, gives an empty result
// and ok false. Empty text is valid and gives no bytes.
void TestEditorKit::hexToBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::newRow("empty") << "" << QByteArray() << true;
    QTest::newRow("one digit") << "a" << QByteArray::fromHex("0a") << true;
    QTest::newRow("pairs") << "0A1b" << QByteArray::fromHex("0a1b") << true;
    QTest::newRow("odd leading digit alone") << "abc" << QByteArray::fromHex("0abc") << true;
    QTest::newRow("five digits") << "12345" << QByteArray::fromHex("012345") << true;
    QTest::newRow("not hex") << "1g" << QByteArray() << false;
    QTest::newRow("blank") << "12 34" << QByteArray() << false;
}

void TestEditorKit::hexToBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    // converted starts as the opposite of the expected result, so a pass proves KitHexToBytes
    // wrote it.
    bool converted = !ok;
    QCOMPARE(KitHexToBytes(text, &converted), bytes);
    QCOMPARE(converted, ok);
}

void TestEditorKit::hexValidatorAndOutput()
{
    // Every byte gives two lower-case digits, leading zero included, whatever the input case.
    QCOMPARE(KitBytesToHex(QByteArray::fromHex("00A1ff")), QStringLiteral("00a1ff"));
    // The short form drops the leading zero: 0x0a is a and 0 is 0.
    QCOMPARE(KitByteToShortHex(0), QStringLiteral("0"));
    QCOMPARE(KitByteToShortHex(31), QStringLiteral("1f"));
    QCOMPARE(KitByteToShortHex(0x0a), QStringLiteral("a"));
    bool ok = false;
    // Leading zeros are allowed: 00e04c reads as 0xe04c.
    QCOMPARE(KitHexToNumber(QStringLiteral("00e04c"), &ok), quint64(0xe04c));
    QVERIFY(ok);
    QCOMPARE(KitHexToNumber(QStringLiteral("xyz"), &ok), quint64(0));
    QVERIFY(!ok);

    // unique_ptr deletes the edit when the test ends.
    std::unique_ptr<QLineEdit> edit(KitMakeHexEdit(6));
    // g is not a hex digit and is dropped; after the sixth digit, 4 in 12A3b4, the rest is
    // dropped. The typed case is kept, so A stays upper case.
    QTest::keyClicks(edit.get(), QStringLiteral("12gA3b4c5d"));
    // Letters that are not hex digits and digits past the sixth are refused.
    QCOMPARE(edit->text(), QStringLiteral("12A3b4"));
}

// A coordinate becomes a count of 1/64 steps, cut toward zero: 0.03 times 64 is 1.92, giving 1,
// and -0.03 gives -1. 16.0 gives 1024.
void TestEditorKit::coordinates_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("spin");
    QTest::newRow("zero") << 0.0f << 0;
    QTest::newRow("one") << 1.0f << 64;
    QTest::newRow("1/64") << 0.015625f << 1;
    QTest::newRow("truncates") << 0.03f << 1;
    QTest::newRow("negative truncates toward zero") << -0.03f << -1;
    QTest::newRow("max x") << 16.0f << 1024;
}

void TestEditorKit::coordinates()
{
    QFETCH(float, value);
    QFETCH(int, spin);
    QCOMPARE(KitCoordinateToSpin(value), spin);
    // Turning a spin value into a coordinate and back must give the same step count.
    QCOMPARE(KitCoordinateToSpin(KitSpinToCoordinate(spin)), spin);
}

void TestEditorKit::coordinateField()
{
    QSpinBox spin;
    spin.setRange(-1024, 1024);
    QLineEdit field;
    KitLinkCoordinateField(&spin, &field);
    QVERIFY(field.isReadOnly());
    // Linking writes nothing: the field fills only once the spin's value changes.
    QCOMPARE(field.text(), QString());
    spin.setValue(96);
    // 96 / 64 = 1.5, and 1 / 64 = 0.015625, written with no trailing zeros.
    QCOMPARE(field.text(), QStringLiteral("1.5"));
    spin.setValue(1);
    QCOMPARE(field.text(), QStringLiteral("0.015625"));
}

namespace
{
// Members are made in declaration order: widget first, then the layout, the selector and the
// buttons as its children, then the page list, which needs them. Reversed on destruction, pages
// goes before the widget that owns its controls.
struct T_PAGE_HOST
{
    QWidget widget;
    QVBoxLayout* area = new QVBoxLayout(&widget);
    QComboBox* selector = new QComboBox(&widget);
    QPushButton* add = new QPushButton(QStringLiteral("Add"), &widget);
    QPushButton* remove = new QPushButton(QStringLiteral("Delete"), &widget);
    // The page list works the selector, Add and Delete buttons it is given and numbers the
    // selector items from 1.
    CLASS_KIT_PAGE_LIST pages{selector, add, remove, &widget};
    QList<int> removed;
    int made = 0;

    T_PAGE_HOST()
    {
        // made keeps counting across deletes, so each page's label tells which Add made it.
        pages.createPage = [this]() { return new QLabel(QStringLiteral("page %1").arg(++made)); };
        pages.placePage = [this](QWidget* page) { area->addWidget(page); };
        // Records each removed index, for the tests to check the order and number of removals.
        pages.pageRemoved = [this](int index) { removed.append(index); };
        // Shown so that isVisible on a page shows which page the list shows.
        widget.show();
    }
    QStringList Items() const
    {
        QStringList items;
        for (int i = 0; i < selector->count(); ++i)
            items << selector->itemText(i);
        return items;
    }
    // Text of every shown page; the cast holds because createPage here makes QLabels.
    QStringList Visible() const
    {
        QStringList visible;
        for (QWidget* page : pages.Pages())
            if (page->isVisible())
                visible << static_cast<QLabel*>(page)->text();
        return visible;
    }
};
} // namespace

// Add and Delete run at once when called, while a button click is queued until Pump. Each change
// emits SIGNAL_PagesChanged once. The newest page becomes current and is the only one shown.
// Delete removes the current page, renumbers the items and deletes the page once the event loop
// runs.
void TestEditorKit::pageListAddDeleteSwitch()
{
    T_PAGE_HOST host;
    QSignalSpy changed(&host.pages, &CLASS_KIT_PAGE_LIST::SIGNAL_PagesChanged);
    host.pages.Delete(); // no page: nothing
    QCOMPARE(changed.count(), 0);
    // Delete does nothing without a page: it is disabled until there is one.
    QVERIFY(!host.remove->isEnabled());

    host.add->click();
    QCOMPARE(host.pages.Count(), 0); // queued
    Pump();
    // Two direct Adds plus the queued click give three pages after Pump, so three changes.
    host.pages.Add();
    host.pages.Add();
    Pump();
    QCOMPARE(host.pages.Count(), 3);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(host.Items(), QStringList({"1", "2", "3"}));
    QCOMPARE(host.selector->currentIndex(), 2);
    QCOMPARE(host.Visible(), QStringList({"page 3"}));
    QVERIFY(host.remove->isEnabled());

    host.selector->setCurrentIndex(1);
    Pump();
    QCOMPARE(host.Visible(), QStringList({"page 2"}));

    // QPointer turns null once the deleted page is gone, which the check after Pump relies on.
    QPointer<QWidget> second = host.pages.Page(1);
    host.remove->click();
    Pump();
    QVERIFY(second.isNull());
    QCOMPARE(changed.count(), 4);
    // The current row was 1, so index 1 is removed and page 3 moves to index 1.
    QCOMPARE(host.removed, QList<int>({1}));
    QCOMPARE(host.Items(), QStringList({"1", "2"}));
    QCOMPARE(host.selector->currentIndex(), 0);
    QCOMPARE(host.Visible(), QStringList({"page 1"}));
    QCOMPARE(static_cast<QLabel*>(host.pages.Page(1))->text(), QStringLiteral("page 3"));

    // -1 is no page; the shown page stays.
    host.pages.Switch(-1); // nothing changes
    QCOMPARE(host.Visible(), QStringList({"page 1"}));

    host.pages.Delete();
    host.pages.Delete();
    Pump();
    QCOMPARE(host.pages.Count(), 0);
    QVERIFY(!host.remove->isEnabled());
    QCOMPARE(host.selector->count(), 0);
    host.pages.Add();
    Pump();
    QCOMPARE(host.Items(), QStringList({"1"}));
    // made reached 4, so the new page is page 4, while its item is 1 again.
    QCOMPARE(host.Visible(), QStringList({"page 4"}));
}

// Two limits: maxPages, where Add just returns null, and refuseReason, where a text that is not
// empty also raises a message titled refuseTitle. -1 lifts the page count limit, as the third page
// added below shows.
void TestEditorKit::pageListLimits()
{
    DialogResponder dialogs;
    T_PAGE_HOST host;
    host.pages.maxPages = 2;
    QSignalSpy changed(&host.pages, &CLASS_KIT_PAGE_LIST::SIGNAL_PagesChanged);
    QVERIFY(host.pages.Add() != nullptr);
    QVERIFY(host.pages.Add() != nullptr);
    QCOMPARE(host.pages.Add(), nullptr); // at the maximum: silent
    QCOMPARE(host.pages.Count(), 2);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(dialogs.messages.size(), 0);

    host.pages.maxPages = -1;
    int bytes = 6;
    host.pages.refuseTitle = QStringLiteral("Block full");
    host.pages.refuseReason = [&bytes]()
    { return bytes + 3 > 31 ? QStringLiteral("At most 31 bytes.") : QString(); };
    bytes = 29;
    QCOMPARE(host.pages.Add(), nullptr);
    QCOMPARE(host.pages.Count(), 2);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("Block full"));
    QCOMPARE(dialogs.messages.at(0).text, QStringLiteral("At most 31 bytes."));
    bytes = 28;
    QVERIFY(host.pages.Add() != nullptr);

    // A factory that refuses adds nothing.
    host.pages.createPage = []() { return nullptr; };
    // A null page from createPage adds nothing, and the count stays at 3.
    QCOMPARE(host.pages.Add(), nullptr);
    QCOMPARE(host.pages.Count(), 3);
}

// Clear empties the list and the selector and calls pageRemoved for each page, here 2 of them,
// without emitting SIGNAL_PagesChanged. The removed pages are gone once the event loop has run.
void TestEditorKit::pageListClear()
{
    T_PAGE_HOST host;
    host.pages.Add();
    host.pages.Add();
    QPointer<QWidget> first = host.pages.Page(0);
    QSignalSpy changed(&host.pages, &CLASS_KIT_PAGE_LIST::SIGNAL_PagesChanged);
    host.pages.Clear();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(host.pages.Count(), 0);
    QCOMPARE(host.selector->count(), 0);
    QCOMPARE(host.removed.size(), 2);
    Pump();
    QVERIFY(first.isNull());
}

// Tracks ownership through alive. Holding the block already held changes nothing; holding another
// deletes the old one. Copy makes a new block owned by the caller; Take hands the held block out
// and leaves null, so Copy then returns null. At scope end the holder, copy and taken each delete
// one block.
void TestEditorKit::heldBlock()
{
    QCOMPARE(CLASS_COUNTED_BLOCK::alive, 0);
    {
        T_KIT_HELD_DATA_BLOCK<CLASS_COUNTED_BLOCK> held(new CLASS_COUNTED_BLOCK());
        CLASS_COUNTED_BLOCK* first = held.Get();
        QCOMPARE(CLASS_COUNTED_BLOCK::alive, 1);
        held.Hold(first); // the same block: nothing changes
        QCOMPARE(held.Get(), first);
        QCOMPARE(CLASS_COUNTED_BLOCK::alive, 1);
        auto* second = new CLASS_COUNTED_BLOCK();
        held.Hold(second); // the first is deleted
        QCOMPARE(CLASS_COUNTED_BLOCK::alive, 1);
        QCOMPARE(held.Get(), second);

        std::unique_ptr<CLASS_COUNTED_BLOCK> copy(held.Copy());
        QVERIFY(copy.get() != second);
        QCOMPARE(CLASS_COUNTED_BLOCK::alive, 2);

        std::unique_ptr<CLASS_COUNTED_BLOCK> taken(held.Take());
        QCOMPARE(taken.get(), second);
        QCOMPARE(held.Get(), nullptr);
        QCOMPARE(held.Copy(), nullptr);
        held.Hold(new CLASS_COUNTED_BLOCK());
        // Three alive: the copy, the taken block and the new one held.
        QCOMPARE(CLASS_COUNTED_BLOCK::alive, 3);
    }
    // The holder deleted what it held; the copy and the taken block went
    // with their unique pointers.
    QCOMPARE(CLASS_COUNTED_BLOCK::alive, 0);
}

// One item per VIC, ordered by VIC from 1 up to 219, each with the CEA table row as its data. 154
// items have 137 distinct texts, so 17 items share a text with another. Each listed row has the
// refresh rate of FindCeaFormatByVicAlternate for its VIC.
void TestEditorKit::ceaVicCombo()
{
    QComboBox combo;
    KitFillCeaVicCombo(&combo);
    QCOMPARE(combo.count(), 154);
    QCOMPARE(GetCeaFormat(combo.itemData(0).toInt())->vic, Word(1));
    QCOMPARE(combo.itemData(0).toInt(), 1);
    QCOMPARE(GetCeaFormat(combo.itemData(153).toInt())->vic, Word(219));
    QSet<int> vics;
    QSet<QString> texts;
    int previous = 0;
    for (int i = 0; i < combo.count(); ++i)
    {
        const int row = combo.itemData(i).toInt();
        const int vic = GetCeaFormat(row)->vic;
        QVERIFY(vic > previous); // ascending, one item per VIC
        previous = vic;
        vics.insert(vic);
        texts.insert(combo.itemText(i));
        // Of a VIC's two rows, the second (integer rate) is listed.
        Bool found = false;
        const T_FORMAT_PARAMETERS alternate = FindCeaFormatByVicAlternate(static_cast<Word>(vic), &found);
        QVERIFY(found);
        QCOMPARE(alternate.refreshRate, GetCeaFormat(row)->refreshRate);
    }
    QCOMPARE(vics.size(), 154);
    QCOMPARE(texts.size(), 137);
    // VIC 14 shares VIC 2's text but has an item of its own.
    Bool found = false;
    // VIC 14 is picked by its row, not by its text, which VIC 2 shares.
    const int row14 = FindCeaFormatByVicAlternate(14, &found).tableRow;
    QVERIFY(KitSelectItemByData(&combo, row14));
    QCOMPARE(GetCeaFormat(combo.currentData().toInt())->vic, Word(14));
    // 999 and 0 are no item's data: selecting 999 fails, and finding 0 gives -1.
    QVERIFY(!KitSelectItemByData(&combo, 999));
    QCOMPARE(KitFindItemByData(&combo, 0), -1);
}

// Fixed item counts per combo. Item i of the DMT ID combo maps to DMT ID i + 1, so the 80 IDs are
// listed in order. HDMI VICs 1 to 4 map to the CEA rows of VICs 95, 94, 93 and 98, in that order;
// 0 and 5 fall outside and give -1.
void TestEditorKit::otherFormatCombos()
{
    QComboBox cea;
    KitFillCeaAllRowsCombo(&cea);
    QCOMPARE(cea.count(), 244);
    QComboBox dmt;
    KitFillDmtAllRowsCombo(&dmt);
    QCOMPARE(dmt.count(), 88);
    QComboBox dmtIds;
    KitFillDmtIdCombo(&dmtIds);
    QCOMPARE(dmtIds.count(), 80);
    for (int i = 0; i < dmtIds.count(); ++i)
    {
        QCOMPARE(GetDmtIdOfIndex(dmtIds.itemData(i).toInt()), i + 1);
    }
    QCOMPARE(dmtIds.itemText(0), QStringLiteral("640x350 DMT 85.08Hz"));

    QComboBox hdmi;
    KitFillHdmiVicCombo(&hdmi);
    QCOMPARE(hdmi.count(), 4);
    const QList<int> expectedVics{95, 94, 93, 98};
    for (int i = 0; i < 4; ++i)
    {
        QCOMPARE(int(GetCeaFormat(hdmi.itemData(i).toInt())->vic), expectedVics.at(i));
        QCOMPARE(HdmiVicToCeaRow(i + 1), hdmi.itemData(i).toInt());
    }
    QCOMPARE(HdmiVicToCeaRow(0), -1);
    QCOMPARE(HdmiVicToCeaRow(5), -1);
}

// QTEST_MAIN creates the application and runs every test slot; the moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestEditorKit)
#include "tst_KIT_EditorKit.moc"
