// The HDR dynamic metadata editor: its rows (add, delete, switch, signals),
// the 30-byte limit of the block's entries for adds, type changes and typed
// fields, the flags edit of Type 3, hex decoding, and set -> get with the
// bytes the data model writes.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdrDynamicMetadataWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "TestData.h"

typedef CLASS_EXTENSION_CEA_861::T_HDR_DYNAMIC_METADATA T_ENTRY;
typedef QList<CLASS_EXTENSION_CEA_861::T_HDR_DYNAMIC_METADATA> T_ENTRIES;
typedef CLASS_HDR_DYNAMIC_METADATA_WIDGET T_EDITOR;

namespace
{
// Builds an entry whose length counts the two type bytes, one flags byte unless the type is 3, and
// the optional fields. For example, Entry(1, 1, "01") gets 2 + 1 + 1 = 4 and Entry(3, 0, "") gets
// 2. In the block each entry also takes one length byte before these.
T_ENTRY Entry(SDWord type, Byte flags, const char* fieldsHex)
{
    T_ENTRY entry;
    entry.type = type;
    entry.versionFlags = flags;
    entry.optionalFields = QByteArray::fromHex(fieldsHex);
    entry.length = 2 + (type == 3 ? 0 : 1) + static_cast<SDWord>(entry.optionalFields.size());
    return entry;
}

// Turns entries into a "type/flags/length/fields" text so that a failed QCOMPARE shows which entry
// and which field differ, not just that two lists differ.
QString Describe(const T_ENTRIES& entries)
{
    QStringList parts;
    for (const T_ENTRY& e : entries)
    {
        parts.append(QStringLiteral("%1/%2/%3/%4")
                         .arg(e.type)
                         .arg(e.versionFlags)
                         .arg(e.length)
                         .arg(ToHex(e.optionalFields)));
    }
    return parts.join(QStringLiteral(", "));
}

QComboBox* Selector(T_EDITOR& editor)
{
    // The type combos sit inside the pages, so a search limited to direct children finds the row
    // selector and none of them.
    return editor.findChild<QComboBox*>(QString(), Qt::FindDirectChildrenOnly);
}

QStringList SelectorTexts(T_EDITOR& editor)
{
    QStringList texts;
    for (int i = 0; i < Selector(editor)->count(); ++i)
    {
        texts.append(Selector(editor)->itemText(i));
    }
    return texts;
}

// The pages of the rows: widgets holding a type combo, in row order.
QList<QWidget*> Pages(T_EDITOR& editor)
{
    QList<QWidget*> pages;
    for (QWidget* child : editor.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    {
        // The selector is itself a direct child combo, and the second test keeps it out of the
        // pages.
        if (child->findChild<QComboBox*>() != nullptr && qobject_cast<QComboBox*>(child) == nullptr)
        {
            pages.append(child);
        }
    }
    return pages;
}

// Returns the index of the only page not hidden, or -1 if none or several are. It uses isHidden
// because the editor is never shown, so isVisible would be false for every page.
int VisiblePage(T_EDITOR& editor)
{
    int visible = -1;
    const QList<QWidget*> pages = Pages(editor);
    for (int i = 0; i < pages.size(); ++i)
    {
        if (!pages.at(i)->isHidden())
        {
            if (visible >= 0)
                return -1;
            visible = i;
        }
    }
    return visible;
}

QComboBox* TypeCombo(QWidget* page)
{
    return FindByCaption<QComboBox>(page, "Type");
}
QLineEdit* FlagsEdit(QWidget* page)
{
    return FindByCaption<QLineEdit>(page, "Flags (HEX)");
}
QLineEdit* FieldsEdit(QWidget* page)
{
    return FindByCaption<QLineEdit>(page, "Fields (HEX string)");
}

QByteArray EmptyCea()
{
    // An empty CEA-861 extension: tag 0x02, revision 3, and byte 2 set to 4, so data blocks end at
    // offset 4 and there are none yet.
    QByteArray block(128, '\0');
    block[0] = 0x02;
    block[1] = 0x03;
    block[2] = 0x04;
    return WithChecksum(block);
}

QByteArray Written(const T_ENTRIES& entries)
{
    // Adds the block to an empty extension and returns only the block. This is the byte at offset
    // 4 plus as many bytes as its low 5 bits say, so a header 0xE7 gives 8 bytes. An empty array
    // means the data model refused the entries.
    CLASS_EXTENSION_CEA_861 extension(EmptyCea());
    if (!extension.AddHdrDynamicMetadataDataBlock(entries))
        return QByteArray();
    QByteArray raw;
    extension.GetRawData(raw);
    return raw.mid(4, 1 + (static_cast<Byte>(raw.at(4)) & 0x1F));
}

T_ENTRIES Read(const QByteArray& blockBytes)
{
    // Overwrites the zeros at offset 4 with the block and moves byte 2 past it. The checksum is
    // recomputed afterwards, because the edit changes the byte sum.
    QByteArray block = EmptyCea();
    block.replace(4, blockBytes.size(), blockBytes);
    block[2] = static_cast<char>(4 + blockBytes.size());
    CLASS_EXTENSION_CEA_861 extension(WithChecksum(block));
    T_ENTRIES entries;
    extension.GetHdrDynamicMetadata(entries, 0);
    return entries;
}

T_ENTRIES Rows(T_EDITOR& editor)
{
    T_ENTRIES entries;
    editor.GetHdrDynamicMetadata(entries);
    return entries;
}
} // namespace

class TestHdrDynamicMetadataWidget : public QObject
{
    Q_OBJECT

private slots:
    void newEditor();
    void addUpToByteLimit();
    void tenSmallRows();
    void deleteRows();
    void typeThreeAndFlags();
    void typeChangeRefusedWhenFull();
    void typedFields_data();
    void typedFields();
    void oddDigitsRefused();
    void typingPastTheBlockRefused();
    void setShowsRecords();
    void blocksThroughEditor_data();
    void blocksThroughEditor();
};

void TestHdrDynamicMetadataWidget::newEditor()
{
    T_EDITOR editor(nullptr);
    Pump();
    // A new editor is not empty: it has one row, numbered from 1.
    QCOMPARE(SelectorTexts(editor), QStringList{"1"});
    // That row is type 0 with flags 0 and no fields, so its length is 2 + 1 = 3.
    QCOMPARE(Describe(Rows(editor)), Describe({Entry(0, 0, "")}));
    QWidget* page = Pages(editor).value(0);
    QVERIFY(page != nullptr);
    QCOMPARE(TypeCombo(page)->count(), 5);
    QCOMPARE(TypeCombo(page)->itemText(1), QStringLiteral("Type 1 (Annexe R)"));
    QCOMPARE(TypeCombo(page)->itemText(2), QStringLiteral("Type 2 (TS 103 433)"));
    QCOMPARE(TypeCombo(page)->itemText(3), QStringLiteral("Type 3 (No flag)"));
    QCOMPARE(TypeCombo(page)->itemText(4), QStringLiteral("Type 4 (Annexe S)"));
    // A new row shows its flags as two digits.
    QCOMPARE(FlagsEdit(page)->text(), QStringLiteral("00"));
    QVERIFY(FieldsEdit(page)->text().isEmpty());
    // A list the caller passes is emptied first.
    T_ENTRIES entries{Entry(1, 1, "01"), Entry(2, 2, "")};
    editor.GetHdrDynamicMetadata(entries);
    QCOMPARE(entries.size(), 1);
}

void TestHdrDynamicMetadataWidget::addUpToByteLimit()
{
    DialogResponder dialogs;
    T_EDITOR editor(nullptr);
    // The spy is created after construction, so it counts only the changes made by the clicks.
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    QPushButton* add = FindByText<QPushButton>(&editor, "Add");
    // New rows take 4 bytes: seven of them take 28 of the 30.
    for (int i = 0; i < 6; ++i)
    {
        add->click();
    }
    Pump();
    // Each accepted add emits once; the first row was there before the spy.
    QCOMPARE(changed.count(), 6);
    QCOMPARE(Rows(editor).size(), 7);
    // The added row becomes the selected one, and its page is the only one shown.
    QCOMPARE(Selector(editor)->currentIndex(), 6);
    QCOMPARE(VisiblePage(editor), 6);
    QVERIFY(dialogs.messages.isEmpty());
    // An eighth row of 4 bytes would make 32 of 30, so the add is refused. No row is added, no
    // signal is emitted, and one message is shown.
    add->click();
    Pump();
    QCOMPARE(changed.count(), 6);
    QCOMPARE(Rows(editor).size(), 7);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("HDR Dynamic Metadata"));
    QCOMPARE(
        dialogs.messages.at(0).text,
        QStringLiteral(
            "The HDR dynamic metadata entries would take more than 30 bytes, the most the block holds."));
    // One header byte, the extended tag byte and the 28 bytes of entries.
    QCOMPARE(Written(Rows(editor)).size(), 1 + 1 + 28);
}

// Up to ten rows of 3 bytes (Type 3): a loaded block keeps them all, and
// the last row that fits only without a flags byte is added as Type 3.
void TestHdrDynamicMetadataWidget::tenSmallRows()
{
    DialogResponder dialogs;
    T_EDITOR editor(nullptr);
    T_ENTRIES nine;
    for (int i = 0; i < 9; ++i)
    {
        // Each Type 3 row takes 3 bytes in the block, so nine take 27.
        nine.append(Entry(3, 0, ""));
    }
    editor.SetHdrDynamicMetadata(nine);
    Pump();
    QCOMPARE(Rows(editor).size(), 9);
    // A default 4-byte row would make 31, but as Type 3 it makes exactly 30, so it is accepted
    // without a message.
    FindByText<QPushButton>(&editor, "Add")->click();
    Pump();
    QVERIFY(dialogs.messages.isEmpty());
    const T_ENTRIES ten = Rows(editor);
    QCOMPARE(ten.size(), 10);
    QCOMPARE(ten.last().type, 3);
    QVERIFY(!FlagsEdit(Pages(editor).last())->isEnabled());
    // Two header bytes plus 30 bytes of entries.
    QCOMPARE(Written(ten).size(), 32);
    // An eleventh row would need at least 3 more bytes, so it is refused.
    FindByText<QPushButton>(&editor, "Add")->click();
    Pump();
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(Rows(editor).size(), 10);

    T_EDITOR loaded(nullptr);
    loaded.SetHdrDynamicMetadata(ten);
    Pump();
    QCOMPARE(Describe(Rows(loaded)), Describe(ten));
    QCOMPARE(SelectorTexts(loaded).size(), 10);
}

void TestHdrDynamicMetadataWidget::deleteRows()
{
    T_EDITOR editor(nullptr);
    editor.SetHdrDynamicMetadata({Entry(1, 1, "01"), Entry(2, 2, "02"), Entry(4, 4, "04")});
    Pump();
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    // Selecting the middle row shows its page, and Delete acts on that row.
    Selector(editor)->setCurrentIndex(1);
    Pump();
    QCOMPARE(VisiblePage(editor), 1);
    FindByText<QPushButton>(&editor, "Delete")->click();
    Pump();
    // One delete emits once, the remaining rows are renumbered from 1, and the selection goes to
    // the first row.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(SelectorTexts(editor), (QStringList{"1", "2"}));
    QCOMPARE(Selector(editor)->currentIndex(), 0);
    QCOMPARE(VisiblePage(editor), 0);
    QCOMPARE(Describe(Rows(editor)), Describe({Entry(1, 1, "01"), Entry(4, 4, "04")}));

    // The two clicks without events between them delete both remaining rows. The next click finds
    // no row and emits nothing, which is why the count only reaches 3.
    FindByText<QPushButton>(&editor, "Delete")->click();
    FindByText<QPushButton>(&editor, "Delete")->click();
    Pump();
    FindByText<QPushButton>(&editor, "Delete")->click();
    Pump();
    QCOMPARE(changed.count(), 3);
    QVERIFY(Rows(editor).isEmpty());
    QVERIFY(SelectorTexts(editor).isEmpty());
    // Deleting the last row removes its page too; Add still works on the empty editor.
    QVERIFY(Pages(editor).isEmpty());
    FindByText<QPushButton>(&editor, "Add")->click();
    Pump();
    QCOMPARE(SelectorTexts(editor), QStringList{"1"});
    QCOMPARE(changed.count(), 4);
}

void TestHdrDynamicMetadataWidget::typeThreeAndFlags()
{
    T_EDITOR editor(nullptr);
    Pump();
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    QWidget* page = Pages(editor).at(0);
    // Changing the flags text does not change the block size and emits nothing, so the single
    // signal counted below comes from the type change.
    FlagsEdit(page)->setText(QStringLiteral("1f"));
    TypeCombo(page)->setCurrentIndex(3);
    Pump();
    QVERIFY(!FlagsEdit(page)->isEnabled());
    QCOMPARE(changed.count(), 1); // one byte less
    // The flags edit is read even while disabled; the length has no flags byte.
    QCOMPARE(Describe(Rows(editor)), Describe({Entry(3, 0x1F, "")}));
    // Leaving Type 3 adds the flags byte back, which changes the size and emits.
    TypeCombo(page)->setCurrentIndex(1);
    Pump();
    QVERIFY(FlagsEdit(page)->isEnabled());
    QCOMPARE(changed.count(), 2);
    // Type 1 and Type 2 both keep the flags byte, so the size and the signal count stay the same.
    TypeCombo(page)->setCurrentIndex(2);
    Pump();
    QCOMPARE(changed.count(), 2); // same size
}

void TestHdrDynamicMetadataWidget::typeChangeRefusedWhenFull()
{
    DialogResponder dialogs;
    T_EDITOR editor(nullptr);
    // 1 + 2 + 1 + 23 and 1 + 2: 30 bytes with a Type 3 row.
    editor.SetHdrDynamicMetadata(
        {Entry(1, 0, "000102030405060708090a0b0c0d0e0f10111213141516"), Entry(3, 0, "")});
    Pump();
    // Two header bytes plus 1 + 26 and 1 + 2 bytes of entries: the block is full.
    QCOMPARE(Written(Rows(editor)).size(), 32);
    QWidget* page = Pages(editor).at(1);
    // Type 4 would add a flags byte and make 31, so the change is refused with a message. The
    // combo goes back to Type 3 and the flags edit stays disabled.
    TypeCombo(page)->setCurrentIndex(4);
    Pump();
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(TypeCombo(page)->currentIndex(), 3);
    QVERIFY(!FlagsEdit(page)->isEnabled());
    QCOMPARE(Rows(editor).at(1).type, 3);
}

void TestHdrDynamicMetadataWidget::typedFields_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<int>("length");
    // An odd number of digits is no byte string: the last whole bytes.
    QTest::newRow("odd digits: the last whole bytes") << 1 << "abc"
                                                      << "abc" << QByteArray::fromHex("ab") << 4;
    // 13 bytes give a length of 2 + 1 + 13 = 16; for Type 3 it is 2 + 13 = 15.
    QTest::newRow("26 digits type 1")
        << 1 << "0102030405060708090a0b0c0d"
        << "0102030405060708090a0b0c0d" << QByteArray::fromHex("0102030405060708090a0b0c0d") << 16;
    QTest::newRow("26 digits type 3")
        << 3 << "0102030405060708090a0b0c0d"
        << "0102030405060708090a0b0c0d" << QByteArray::fromHex("0102030405060708090a0b0c0d") << 15;
    // The block would still have room here (1 + 16 bytes), so the 27th digit is refused by the
    // edit's own 26-digit limit, not by the 30-byte limit.
    QTest::newRow("27th digit refused")
        << 2 << "0102030405060708090a0b0c0dE"
        << "0102030405060708090a0b0c0d" << QByteArray::fromHex("0102030405060708090a0b0c0d") << 16;
    // The non-hex "g" is dropped; the digits around it stay.
    QTest::newRow("not hex refused") << 4 << "0g1"
                                     << "01" << QByteArray::fromHex("01") << 4;
}

void TestHdrDynamicMetadataWidget::typedFields()
{
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QByteArray, fields);
    QFETCH(int, length);
    T_EDITOR editor(nullptr);
    Pump();
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    QWidget* page = Pages(editor).at(0);
    // The type change may emit by itself, so the count after it is the baseline for the typing.
    TypeCombo(page)->setCurrentIndex(type);
    Pump();
    const int afterType = changed.count();
    QTest::keyClicks(FieldsEdit(page), typed);
    Pump();
    QCOMPARE(FieldsEdit(page)->text(), shown);
    // Typing changes the fields' length and so must emit at least once.
    QVERIFY(changed.count() > afterType);
    const T_ENTRIES rows = Rows(editor);
    QCOMPARE(rows.at(0).optionalFields, fields);
    QCOMPARE(rows.at(0).length, length);
    QCOMPARE(rows.at(0).type, type);

    // The flags edit takes two hex digits.
    TypeCombo(page)->setCurrentIndex(1);
    Pump();
    FlagsEdit(page)->clear();
    QTest::keyClicks(FlagsEdit(page), QStringLiteral("a7z3"));
    // "z" is refused as non-hex and "3" as a third digit.
    QCOMPARE(FlagsEdit(page)->text(), QStringLiteral("a7"));
}

// A fields text with an odd number of digits is no byte string: while the
// edit holds one, the entry's fields are its last value with whole bytes;
// when the user leaves the edit, a message says so and the edit gets that
// value back.
void TestHdrDynamicMetadataWidget::oddDigitsRefused()
{
    DialogResponder dialogs;
    T_EDITOR editor(nullptr);
    editor.SetHdrDynamicMetadata({Entry(1, 0, "aabb")});
    Pump();
    QLineEdit* fields = FieldsEdit(Pages(editor).at(0));
    fields->setFocus();
    // Puts the cursor after "aabb" without selecting, so that "c" is appended instead of replacing
    // the text.
    fields->end(false);
    QTest::keyClicks(fields, QStringLiteral("c"));
    Pump();
    // With "aabbc" in the edit, the entry keeps the last whole-byte value.
    QCOMPARE(Rows(editor).at(0).optionalFields, QByteArray::fromHex("aabb"));
    // Return ends the editing, which brings up the message and restores the text.
    QTest::keyClick(fields, Qt::Key_Return);
    Pump();
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("HDR Dynamic Metadata"));
    QCOMPARE(dialogs.messages.at(0).text,
             QStringLiteral("A byte takes two hexadecimal digits. The field gets back its last value made of "
                            "whole bytes."));
    QCOMPARE(fields->text(), QStringLiteral("aabb"));
    // Header 0xE7 (7 bytes follow), extended tag 07, entry length 05, type 01 00, flags 00, then
    // fields AA BB.
    QCOMPARE(ToHex(Written(Rows(editor))), QStringLiteral("E7 07 05 01 00 00 AA BB"));
}

void TestHdrDynamicMetadataWidget::typingPastTheBlockRefused()
{
    T_EDITOR editor(nullptr);
    // 1 + 3 + 13 and 1 + 3 + 9: 30 bytes.
    editor.SetHdrDynamicMetadata(
        {Entry(1, 0, "0102030405060708090a0b0c0d"), Entry(2, 0, "010203040506070809")});
    Pump();
    QWidget* second = Pages(editor).at(1);
    // The second row's fields are 9 of the 13 bytes that fit, but the block is already full, so
    // even one more byte would make 31.
    FieldsEdit(second)->end(false);
    QTest::keyClicks(FieldsEdit(second), QStringLiteral("aa"));
    QCOMPARE(FieldsEdit(second)->text(), QStringLiteral("010203040506070809"));
    // Removing a byte is allowed; then one can be typed again, not two.
    QTest::keyClick(FieldsEdit(second), Qt::Key_Backspace);
    QTest::keyClick(FieldsEdit(second), Qt::Key_Backspace);
    QTest::keyClicks(FieldsEdit(second), QStringLiteral("abcd"));
    QCOMPARE(FieldsEdit(second)->text(), QStringLiteral("0102030405060708ab"));
    QCOMPARE(Written(Rows(editor)).size(), 32);
}

void TestHdrDynamicMetadataWidget::setShowsRecords()
{
    T_EDITOR editor(nullptr);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    editor.SetHdrDynamicMetadata({Entry(1, 0x0F, "0102"), Entry(3, 0, "")});
    // Setting two entries emits twice, before any events are processed.
    QCOMPARE(changed.count(), 2);
    Pump();
    const QList<QWidget*> pages = Pages(editor);
    QCOMPARE(pages.size(), 2);
    // The flags 0x0F are shown without a leading zero, unlike the "00" of a new row.
    QCOMPARE(FlagsEdit(pages.at(0))->text(), QStringLiteral("f"));
    QCOMPARE(FieldsEdit(pages.at(0))->text(), QStringLiteral("0102"));
    QCOMPARE(TypeCombo(pages.at(1))->currentIndex(), 3);
    QVERIFY(!FlagsEdit(pages.at(1))->isEnabled());
    QVERIFY(FlagsEdit(pages.at(0))->isEnabled());
    // After a set, the last row is selected and its page is shown.
    QCOMPARE(Selector(editor)->currentIndex(), 1);
    QCOMPARE(VisiblePage(editor), 1);

    // More than 13 optional bytes: shown and given back whole.
    const T_ENTRY wide = Entry(2, 0x1F, "000102030405060708090a0b0c0d0e0f1011");
    editor.SetHdrDynamicMetadata({wide});
    Pump();
    QCOMPARE(FlagsEdit(Pages(editor).at(0))->text(), QStringLiteral("1f"));
    QCOMPARE(Describe(Rows(editor)), Describe({wide}));

    // An empty list leaves no row at all, unlike a new editor, which starts with one.
    editor.SetHdrDynamicMetadata({});
    Pump();
    QVERIFY(Rows(editor).isEmpty());
    QVERIFY(SelectorTexts(editor).isEmpty());
}

// Blocks as a file holds them come back byte for byte.
void TestHdrDynamicMetadataWidget::blocksThroughEditor_data()
{
    QTest::addColumn<QByteArray>("block");
    // Header 0xE7, extended tag 07, entry length 05, type 01 00, flags 0F, fields 01 02.
    QTest::newRow("type 1 with fields") << QByteArray::fromHex("e7 07 05 01 00 0f 01 02");
    QTest::newRow("type 4, type 2") << QByteArray::fromHex("e9 07 03 04 00 01 03 02 00 02");
    // The first entry has length 3: type 3 and the byte AA, with no flags byte.
    QTest::newRow("type 3 no flag") << QByteArray::fromHex("e8 07 03 03 00 aa 02 03 00");
    // Header 0xFF means 31 bytes follow: the tag 07 and ten entries of 3 bytes.
    QTest::newRow("ten type 3") << QByteArray::fromHex(
        "ff 07 020300 020300 020300 020300 020300 020300 020300 "
        "020300 020300 020300");
    // One entry of length 0x19 = 25 (2 + 1 + 22) and one of length 3: 26 + 4 = 30 bytes.
    QTest::newRow("full 30 bytes") << QByteArray::fromHex(
        "ff 07 19 01 00 ff 000102030405060708090a0b0c0d0e0f101112131415 03 02 00 01");
}

void TestHdrDynamicMetadataWidget::blocksThroughEditor()
{
    QFETCH(QByteArray, block);
    T_EDITOR editor(nullptr);
    // Decodes the block, shows it, reads it back and writes it again. The results are compared as
    // hex text, so a failure shows the bytes.
    editor.SetHdrDynamicMetadata(Read(block));
    Pump();
    QCOMPARE(ToHex(Written(Rows(editor))), ToHex(block));
}

QTEST_MAIN(TestHdrDynamicMetadataWidget)
#include "tst_GUI_ClassHdrDynamicMetadataWidget.moc"
