// The Video Data Block editor: the format combo of the CEA-861 table, adding
// and deleting entries with their signal, the 31-entry limit, the native
// flag (VICs 1 to 64 only), VICs the table lacks, and set -> get through the
// data model's writer.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVideoDataWidget.h"
#include "GUI/WIDGETS/EDID/GUI_FormatDisplayName.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"
#include "TestData.h"

// Short names for the extension's short video descriptor and its list.
typedef CLASS_EXTENSION_CEA_861::T_VIDEO_DESCRIPTOR T_SVD;
typedef QList<CLASS_EXTENSION_CEA_861::T_VIDEO_DESCRIPTOR> T_SVD_LIST;

namespace
{
// A descriptor as the data model's reader gives it: the VIC's table row,
// or an empty format for a VIC the table lacks.
T_SVD Svd(DWord vic, bool native)
{
    T_SVD svd;
    svd.isNative = native;
    svd.vic = vic;
    // setThenGet later compares this format's vic with the one the editor hands back.
    svd.format = FindCeaFormatByVicAlternate(static_cast<Word>(vic), nullptr);
    return svd;
}

// Joins the VICs with spaces and marks native ones with '*', so a list of 1 native, 3 native and 4
// plain gives "1* 3* 4".
QString Describe(const T_SVD_LIST& list)
{
    QStringList parts;
    for (const T_SVD& svd : list)
    {
        parts.append(QStringLiteral("%1%2").arg(svd.vic).arg(svd.isNative ? "*" : ""));
    }
    return parts.join(QLatin1Char(' '));
}

// A non-null result also proves that exactly one native check is shown; nullptr means none or
// several are visible.
QCheckBox* VisibleNative(CLASS_VIDEO_DATA_WIDGET& editor)
{
    QCheckBox* visible = nullptr;
    for (QCheckBox* check : editor.findChildren<QCheckBox*>())
    {
        if (!check->isHidden())
        {
            if (visible != nullptr)
            {
                return nullptr; // more than one shown
            }
            visible = check;
        }
    }
    return visible;
}

// Collects every check box, one per entry, which lets tests count the entries' checks.
QList<QCheckBox*> NativeChecks(CLASS_VIDEO_DATA_WIDGET& editor)
{
    // The checks stand in the column above the combo, the newest first.
    QList<QCheckBox*> checks;
    for (QCheckBox* check : editor.findChildren<QCheckBox*>())
    {
        checks.append(check);
    }
    return checks;
}

// Builds a minimal 128-byte extension passed through WithChecksum, adds the list as a Video Data
// Block and returns just that block, which begins at offset 4.
QByteArray WrittenBlock(const T_SVD_LIST& list)
{
    QByteArray block(128, '\0');
    block[0] = 0x02;
    block[1] = 0x03;
    block[2] = 0x04;
    CLASS_EXTENSION_CEA_861 extension(WithChecksum(block));
    if (!extension.AddVideoDataBlock(list))
    {
        // An empty array signals that the model refused the list.
        return QByteArray();
    }
    QByteArray raw;
    extension.GetRawData(raw);
    // The block length is the low five bits of its first byte plus one for that byte: 0x43 gives 3
    // + 1 = 4 bytes, and 31 entries give 32.
    return raw.mid(4, 1 + (static_cast<Byte>(raw.at(4)) & 0x1F));
}
} // namespace

class TestVideoDataWidget : public QObject
{
    Q_OBJECT

private slots:
    void formatCombo();
    void newEditor();
    void addAndDelete();
    void addLimit();
    void nativeRule_data();
    void nativeRule();
    void setThenGet_data();
    void setThenGet();
    void setReplacesEntries();
    void deleteMiddleKeepsOthers();
    void deleteWithoutEntries();
};

void TestVideoDataWidget::formatCombo()
{
    CLASS_VIDEO_DATA_WIDGET editor(nullptr);
    QComboBox* combo = editor.findChild<QComboBox*>();
    QVERIFY(combo != nullptr);
    // Expects 154 items, in ascending VIC order from 1 to 219, each named by GetFormatDisplayName.
    QCOMPARE(combo->count(), 154);
    QCOMPARE(combo->currentIndex(), 0);
    int previousVic = 0;
    for (int i = 0; i < combo->count(); ++i)
    {
        // The item data is a table row index, not a VIC; the two only match for the first item,
        // which is row 1 with VIC 1.
        const int row = combo->itemData(i).toInt();
        const T_FORMAT_PARAMETERS* format = GetCeaFormat(row);
        QVERIFY2(format->vic > previousVic, qPrintable(combo->itemText(i)));
        previousVic = format->vic;
        QCOMPARE(combo->itemText(i), GetFormatDisplayName(*format, false, false));
    }
    QCOMPARE(GetCeaFormat(combo->itemData(0).toInt())->vic, Word(1));
    QCOMPARE(combo->itemData(0).toInt(), 1);
    QCOMPARE(previousVic, 219);
    // VIC 16 (1080p) has a 59.94 Hz and a 60 Hz row: the item is the 60 Hz one.
    for (int i = 0; i < combo->count(); ++i)
    {
        const T_FORMAT_PARAMETERS* format = GetCeaFormat(combo->itemData(i).toInt());
        if (format->vic == 16)
        {
            QCOMPARE(format->refreshRate, DWord(60000));
        }
    }
}

void TestVideoDataWidget::newEditor()
{
    CLASS_VIDEO_DATA_WIDGET editor(nullptr);
    QCOMPARE(editor.findChild<QListWidget*>()->count(), 0);
    // The label reads "SVD" with no number while no entry is selected.
    QVERIFY(FindByText<QLabel>(&editor, "SVD") != nullptr);
    QVERIFY(FindByText<QPushButton>(&editor, "Add") != nullptr);
    QVERIFY(!FindByText<QPushButton>(&editor, "Add")->icon().isNull());
    QVERIFY(!FindByText<QPushButton>(&editor, "Delete")->icon().isNull());
    T_SVD_LIST list;
    editor.GetVideoData(list);
    QVERIFY(list.isEmpty());
    // The getter appends to what the caller passes.
    list.append(Svd(4, false));
    editor.GetVideoData(list);
    QCOMPARE(list.size(), 1);
}

void TestVideoDataWidget::addAndDelete()
{
    CLASS_VIDEO_DATA_WIDGET editor(nullptr);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    QComboBox* combo = editor.findChild<QComboBox*>();
    QListWidget* entries = editor.findChild<QListWidget*>();
    QPushButton* add = FindByText<QPushButton>(&editor, "Add");
    QPushButton* remove = FindByText<QPushButton>(&editor, "Delete");

    // Items ascend from VIC 1, so index 15 is the VIC 16 noted beside it.
    combo->setCurrentIndex(15); // VIC 16
    add->click();
    QCOMPARE(entries->count(), 0); // the click's slot runs on a later pass
    Pump();
    combo->setCurrentIndex(combo->count() - 1); // VIC 219
    add->click();
    Pump();
    // Each accepted add emits the signal once.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(entries->count(), 2);
    QCOMPARE(entries->item(0)->text(), combo->itemText(15));
    // The newly added entry becomes current, and the label names it one-based as "SVD2".
    QCOMPARE(entries->currentRow(), 1);
    QVERIFY(FindByText<QLabel>(&editor, "SVD2") != nullptr);
    QCheckBox* shown = VisibleNative(editor);
    QVERIFY(shown != nullptr);
    QVERIFY(!shown->isEnabled()); // VIC 219 has no native flag

    T_SVD_LIST list;
    editor.GetVideoData(list);
    QCOMPARE(Describe(list), QStringLiteral("16 219"));
    QCOMPARE(list.at(0).format.vic, Word(16));
    QCOMPARE(list.at(0).format.refreshRate, DWord(60000));

    entries->setCurrentRow(0);
    Pump();
    QVERIFY(FindByText<QLabel>(&editor, "SVD1") != nullptr);
    // VIC 16 lies within 1-64, so its native check is enabled.
    QVERIFY(VisibleNative(editor)->isEnabled());
    remove->click();
    Pump();
    QCOMPARE(changed.count(), 3);
    list.clear();
    editor.GetVideoData(list);
    QCOMPARE(Describe(list), QStringLiteral("219"));
    // Deleting an entry also removes its check box.
    QCOMPARE(NativeChecks(editor).size(), 1);
}

void TestVideoDataWidget::addLimit()
{
    // Collects the message boxes the editor raises, so the limit message's title and text can be
    // checked.
    DialogResponder dialogs;
    CLASS_VIDEO_DATA_WIDGET editor(nullptr);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    for (int i = 0; i < 31; ++i)
    {
        // Called directly, so each add completes at once; it takes the combo's current item, index
        // 0, which is VIC 1.
        editor.SLOT_AddFormatTiming();
    }
    QCOMPARE(changed.count(), 31);
    QVERIFY(dialogs.messages.isEmpty());
    // A 32nd add through the button is refused: the count stays at 31 and one message is raised.
    FindByText<QPushButton>(&editor, "Add")->click();
    Pump();
    QCOMPARE(changed.count(), 31);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("Video Data"));
    QCOMPARE(dialogs.messages.at(0).text,
             QStringLiteral("A Video Data Block holds at most 31 short video descriptors."));
    T_SVD_LIST list;
    editor.GetVideoData(list);
    QCOMPARE(list.size(), 31);
    // Adding the same format twice gives two equal entries.
    QCOMPARE(list.at(0).vic, DWord(1));
    QCOMPARE(list.at(30).vic, DWord(1));
    QCOMPARE(NativeChecks(editor).size(), 31);
    // Thirty-one one-byte descriptors plus the header byte give 32 bytes.
    QCOMPARE(WrittenBlock(list).size(), 32);
}

void TestVideoDataWidget::nativeRule_data()
{
    QTest::addColumn<DWord>("vic");
    QTest::addColumn<bool>("native");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("nativeBack");
    // VICs 1 to 64 keep an enabled check and their native flag; from 65 up the check is disabled
    // and the flag reads false even when loaded true.
    QTest::newRow("vic 1 native") << DWord(1) << true << true << true;
    QTest::newRow("vic 16 plain") << DWord(16) << false << true << false;
    QTest::newRow("vic 64 native") << DWord(64) << true << true << true;
    QTest::newRow("vic 65") << DWord(65) << true << false << false;
    QTest::newRow("vic 127") << DWord(127) << false << false << false;
    QTest::newRow("vic 193") << DWord(193) << true << false << false;
    QTest::newRow("vic 219") << DWord(219) << false << false << false;
    // VIC 220 is not in the table and is not in the combo either, so only the loaded half of the
    // test runs for it.
    QTest::newRow("vic 220 unknown") << DWord(220) << false << false << false;
}

void TestVideoDataWidget::nativeRule()
{
    QFETCH(DWord, vic);
    QFETCH(bool, native);
    QFETCH(bool, enabled);
    QFETCH(bool, nativeBack);

    // Loaded.
    CLASS_VIDEO_DATA_WIDGET editor(nullptr);
    editor.SetVideoData({Svd(vic, native)});
    QCheckBox* check = VisibleNative(editor);
    QVERIFY(check != nullptr);
    QCOMPARE(check->text(), QStringLiteral("Native"));
    QCOMPARE(check->isEnabled(), enabled);
    QCOMPARE(check->isChecked(), nativeBack);
    T_SVD_LIST list;
    editor.GetVideoData(list);
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.at(0).vic, vic);
    QCOMPARE(list.at(0).isNative, nativeBack);

    // Added from the combo (a VIC the combo lists).
    QComboBox* combo = editor.findChild<QComboBox*>();
    for (int i = 0; i < combo->count(); ++i)
    {
        // Only a VIC listed in the combo gets the second half, run on a fresh editor.
        if (GetCeaFormat(combo->itemData(i).toInt())->vic == vic)
        {
            CLASS_VIDEO_DATA_WIDGET fresh(nullptr);
            fresh.findChild<QComboBox*>()->setCurrentIndex(i);
            fresh.SLOT_AddFormatTiming();
            QCOMPARE(VisibleNative(fresh)->isEnabled(), enabled);
            // A freshly added entry starts unchecked even where the native flag is allowed.
            QVERIFY(!VisibleNative(fresh)->isChecked());
        }
    }
}

void TestVideoDataWidget::setThenGet_data()
{
    QTest::addColumn<T_SVD_LIST>("records");
    QTest::addColumn<QByteArray>("block"); // what the data model writes from the editor's records
    QTest::addColumn<QStringList>("texts");
    // For the empty row the written block is not compared, since no block is built for it.
    QTest::newRow("empty") << T_SVD_LIST() << QByteArray() << QStringList();
    // In 0x90, native 16 is 16 + 0x80; 0x43 is a header counting 3 entries.
    QTest::newRow("native 16, 4, 31")
        << T_SVD_LIST{Svd(16, true), Svd(4, false), Svd(31, false)} << QByteArray::fromHex("43 90 04 1f")
        << QStringList{GetFormatDisplayName(Svd(16, true).format, false, false),
                       GetFormatDisplayName(Svd(4, true).format, false, false),
                       GetFormatDisplayName(Svd(31, true).format, false, false)};
    // Native 1 gives 0x81 and native 64 gives 0xC0, while plain 65 gives 0x41.
    QTest::newRow("native bounds") << T_SVD_LIST{Svd(1, true), Svd(64, true), Svd(65, false)}
                                   << QByteArray::fromHex("43 81 c0 41") << QStringList();
    // VICs the table lacks keep their code and are listed by number.
    QTest::newRow("unknown vics") << T_SVD_LIST{Svd(220, false), Svd(255, false), Svd(128, false)}
                                  << QByteArray::fromHex("43 dc ff 80")
                                  << QStringList{"VIC 220", "VIC 255", "VIC 128"};
    // 193, 219 and 97 are written as 0xC1, 0xDB and 0x61, their plain codes; an empty text list
    // leaves the item names unchecked.
    QTest::newRow("high vics") << T_SVD_LIST{Svd(193, false), Svd(219, false), Svd(97, false)}
                               << QByteArray::fromHex("43 c1 db 61") << QStringList();
}

void TestVideoDataWidget::setThenGet()
{
    QFETCH(T_SVD_LIST, records);
    QFETCH(QByteArray, block);
    QFETCH(QStringList, texts);
    CLASS_VIDEO_DATA_WIDGET editor(nullptr);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    editor.SetVideoData(records);
    Pump();
    // Loading through SetVideoData emits no signal.
    QCOMPARE(changed.count(), 0);
    QListWidget* entries = editor.findChild<QListWidget*>();
    QCOMPARE(entries->count(), records.size());
    for (int i = 0; i < texts.size(); ++i)
    {
        QCOMPARE(entries->item(i)->text(), texts.at(i));
    }
    if (!records.isEmpty())
    {
        // After a load, the first row is current and labelled "SVD1".
        QCOMPARE(entries->currentRow(), 0);
        QVERIFY(FindByText<QLabel>(&editor, "SVD1") != nullptr);
    }
    T_SVD_LIST back;
    editor.GetVideoData(back);
    QCOMPARE(Describe(back), Describe(records));
    for (int i = 0; i < back.size(); ++i)
    {
        QCOMPARE(back.at(i).format.vic, records.at(i).format.vic);
    }
    if (!records.isEmpty())
    {
        QCOMPARE(ToHex(WrittenBlock(back)), ToHex(block));
    }
}

void TestVideoDataWidget::setReplacesEntries()
{
    CLASS_VIDEO_DATA_WIDGET editor(nullptr);
    editor.SetVideoData({Svd(1, true), Svd(2, false), Svd(3, true)});
    // The second load replaces the three entries rather than appending, and their check boxes go
    // with them.
    editor.SetVideoData({Svd(5, false)});
    Pump();
    QCOMPARE(NativeChecks(editor).size(), 1);
    T_SVD_LIST back;
    editor.GetVideoData(back);
    QCOMPARE(Describe(back), QStringLiteral("5"));
    editor.SetVideoData({});
    Pump();
    back.clear();
    editor.GetVideoData(back);
    QVERIFY(back.isEmpty());
    QCOMPARE(editor.findChild<QListWidget*>()->count(), 0);
    QCOMPARE(NativeChecks(editor).size(), 0);
}

void TestVideoDataWidget::deleteMiddleKeepsOthers()
{
    CLASS_VIDEO_DATA_WIDGET editor(nullptr);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    editor.SetVideoData({Svd(1, true), Svd(2, false), Svd(3, true), Svd(4, false)});
    Pump();
    editor.findChild<QListWidget*>()->setCurrentRow(1);
    Pump();
    FindByText<QPushButton>(&editor, "Delete")->click();
    Pump();
    // Only the delete emits; the load and the row change before it do not.
    QCOMPARE(changed.count(), 1);
    T_SVD_LIST back;
    editor.GetVideoData(back);
    QCOMPARE(Describe(back), QStringLiteral("1* 3* 4"));
    // The row that became current shows its own check, and only it.
    const int current = editor.findChild<QListWidget*>()->currentRow();
    QVERIFY(current >= 0);
    QVERIFY(VisibleNative(editor) != nullptr);
    QVERIFY(FindByText<QLabel>(&editor, QStringLiteral("SVD%1").arg(current + 1)) != nullptr);
}

void TestVideoDataWidget::deleteWithoutEntries()
{
    CLASS_VIDEO_DATA_WIDGET editor(nullptr);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    // With no entries, Delete does nothing and emits no signal.
    FindByText<QPushButton>(&editor, "Delete")->click();
    Pump();
    QCOMPARE(changed.count(), 0);
}

// QTEST_MAIN supplies main() for this test; the moc include compiles the Q_OBJECT class declared
// here.
QTEST_MAIN(TestVideoDataWidget)
#include "tst_GUI_ClassVideoDataWidget.moc"
