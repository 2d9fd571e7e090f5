/*
 * Tests the video format preference editor, whose pages each hold one SVR that is either a VIC
 * picked in a format selector or a DTD index in a spin box. Pages come from SLOT_CreateSvrWidget
 * or from SetVideoFormatPreferences. GetVideoFormatPreferences returns them as three parallel
 * results: the VIC formats, the DTD indexes, and one isDtd bit per page. Each test feeds that
 * read-back to the CEA model's AddVideoFormatPreferenceDataBlock and compares the written bytes in
 * hex. In those bytes a DTD index n appears as 0x80 + n. Pump() runs after every widget change and
 * before state is read.
 */
#include <QtTest>

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "CeaEditorTestSupport.h"
#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVideoFormatPreferencesWidget.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"

using CEA = CLASS_EXTENSION_CEA_861;
using CeaEditorTest::Written;

// QTest data columns need the list type known to the meta-type system, or addColumn and QFETCH for
// "vics" would not compile.
Q_DECLARE_METATYPE(QList<T_FORMAT_PARAMETERS>)

namespace
{
// Ignores the found flag, so a code missing from the table still yields a format. The test data
// relies on this for codes such as 0, 150 and 255.
T_FORMAT_PARAMETERS Vic(Word vic)
{
    Bool found = false;
    T_FORMAT_PARAMETERS format = FindCeaFormatByVic(vic, &found);
    format.vic = vic; // a VIC the table lacks keeps its code, as the model reads it
    return format;
}

// Bit i becomes character i, so "010" means only the second page is a DTD.
QString Bits(const QBitArray& bits)
{
    QString text;
    for (qsizetype i = 0; i < bits.size(); ++i)
        text += bits.testBit(i) ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

// The three out-parameters of GetVideoFormatPreferences. vics and dtdIndexes each hold the entries
// of their kind in page order, and isDtd has one bit per page saying which list the page came
// from.
struct T_READ
{
    QList<T_FORMAT_PARAMETERS> vics;
    QList<SDWord> dtdIndexes;
    QBitArray isDtd;
};

T_READ ReadBack(CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET& editor)
{
    T_READ read;
    editor.GetVideoFormatPreferences(read.vics, read.dtdIndexes, read.isDtd);
    return read;
}

QString Describe(const T_READ& read)
{
    QStringList vics;
    for (const T_FORMAT_PARAMETERS& format : read.vics)
    {
        // A known VIC is read back as its listed (second) row; a code the
        // table lacks as a zeroed format.
        Bool found = false;
        const T_FORMAT_PARAMETERS listed = FindCeaFormatByVicAlternate(format.vic, &found);
        // A listed VIC passes only if both its row and its width match the alternate lookup. A
        // code the table lacks passes only if both are zero. Any other case is tagged "(wrong
        // row)" in the text, so the string comparison fails.
        const bool rowRight = found ? format.tableRow == listed.tableRow && format.hActive == listed.hActive
                                    : format.tableRow == 0 && format.hActive == 0;
        vics << QString::number(format.vic) + (rowRight ? QString() : QStringLiteral("(wrong row)"));
    }
    QStringList dtds;
    for (SDWord index : read.dtdIndexes)
        dtds << QString::number(index);
    // For example, pages VIC 16, DTD 2, VIC 4 give "vics=[16,4] dtd=[2] isDtd=010".
    return QStringLiteral("vics=[%1] dtd=[%2] isDtd=%3")
        .arg(vics.join(QLatin1Char(',')), dtds.join(QLatin1Char(',')), Bits(read.isDtd));
}

// The widgets of page k, found in the editor by their kinds.
QComboBox* FormatCombo(QWidget* editor, int page)
{
    // Only format selectors have at least 154 items, which excludes the page selector. Each page's
    // selector exists even while hidden, so its position in findChildren order is the page number.
    // value() returns nullptr for a page that does not exist.
    QList<QComboBox*> combos;
    for (QComboBox* combo : editor->findChildren<QComboBox*>())
        if (combo->count() >= 154)
            combos.append(combo);
    return combos.value(page);
}

// The listed row of a VIC (the second of a pair).
int RowOf(Word vic)
{
    // The format selectors store this table row as item data, so tests pick a VIC with
    // findData(RowOf(vic)).
    return FindCeaFormatByVicAlternate(vic, nullptr).tableRow;
}

QComboBox* Selector(QWidget* editor)
{
    // The page selector: its count is the number of pages and its current index is the page on
    // show.
    return FindByCaption<QComboBox>(editor, QStringLiteral("SVR"));
}
} // namespace

class TST_CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET : public QObject
{
    Q_OBJECT

private slots:
    void createAndDelete()
    {
        QWidget parent;
        // Owned by parent and destroyed with it, while standalone below has no parent.
        auto* editor = new CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET(&parent);
        QCOMPARE(editor->parentWidget(), &parent);
        QCOMPARE(editor->GetTitle(), QStringLiteral("Video Fromat Preferences"));
        CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET standalone;
        QCOMPARE(standalone.parentWidget(), nullptr);
        Pump();
    }

    // No page; the model writes the extended tag alone.
    void newEditorState()
    {
        // A new editor has no pages. The block is just a tag byte with length 1 (E1) and the
        // extended tag 0D.
        CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET editor;
        const T_READ read = ReadBack(editor);
        QCOMPARE(Describe(read), QStringLiteral("vics=[] dtd=[] isDtd="));
        QCOMPARE(Selector(&editor)->count(), 0);
        QCOMPARE(ToHex(Written(
                     [&](CEA& e) {
                         return e.AddVideoFormatPreferenceDataBlock(read.vics, read.dtdIndexes, read.isDtd);
                     })),
                 QStringLiteral("E1 0D"));
    }

    // Pages VIC 16, DTD 2, VIC 4 read back interleaved by isDtd.
    void pagesReadBack()
    {
        CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET editor;
        // Three new pages, each a VIC page on table row 1, as the next checks show.
        for (int i = 0; i < 3; ++i)
            editor.SLOT_CreateSvrWidget();
        Pump();
        QCOMPARE(FormatCombo(&editor, 0)->count(), 154);
        QCOMPARE(FormatCombo(&editor, 0)->currentData().toInt(), 1);
        // Page 0 becomes VIC 16 and page 2 becomes VIC 4, while page 1 stays on row 1 until it is
        // switched to DTD.
        FormatCombo(&editor, 0)->setCurrentIndex(FormatCombo(&editor, 0)->findData(RowOf(16)));
        FormatCombo(&editor, 2)->setCurrentIndex(FormatCombo(&editor, 2)->findData(RowOf(4)));
        // Page 1 has to be shown before its radio button and spin box are used.
        Selector(&editor)->setCurrentIndex(1);
        Pump();
        // Each page adds a VIC and a DTD radio button in that order, so index 3 is page 1's DTD
        // button.
        QRadioButton* dtd = editor.findChildren<QRadioButton*>(QString()).at(3);
        QCOMPARE(dtd->text(), QStringLiteral("DTD"));
        dtd->click();
        Pump();
        // One index spin box per page, so index 1 belongs to page 1.
        QSpinBox* index = editor.findChildren<QSpinBox*>().at(1);
        QVERIFY(!index->isHidden());
        QVERIFY(FormatCombo(&editor, 1)->isHidden());
        index->setValue(2);
        const T_READ read = ReadBack(editor);
        QCOMPARE(Describe(read), QStringLiteral("vics=[16,4] dtd=[2] isDtd=010"));
        QCOMPARE(ToHex(Written(
                     [&](CEA& e) {
                         return e.AddVideoFormatPreferenceDataBlock(read.vics, read.dtdIndexes, read.isDtd);
                     })),
                 QStringLiteral("E4 0D 10 82 04"));

        // Back to "VIC": the format selector keeps its item.
        editor.findChildren<QRadioButton*>().at(2)->click();
        Pump();
        QVERIFY(!FormatCombo(&editor, 1)->isHidden());
        QVERIFY(index->isHidden());
        // The format chosen before the switch to DTD, row 1, is still selected after switching
        // back.
        QCOMPARE(FormatCombo(&editor, 1)->currentData().toInt(), 1);
    }

    // Set -> get: formats by VIC (the listed row of a pair), DTD indexes,
    // codes the table lacks kept; a bit without its entry adds no page.
    void setGet_data()
    {
        QTest::addColumn<QList<T_FORMAT_PARAMETERS>>("vics");
        QTest::addColumn<QList<SDWord>>("dtdIndexes");
        QTest::addColumn<QString>("isDtd");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("bytes");
        // isDtd "10" makes page 0 take the first DTD index and page 1 the first VIC, so 83 is
        // written before 61 (97).
        QTest::newRow("DTD 3, VIC 97") << QList<T_FORMAT_PARAMETERS>{Vic(97)} << QList<SDWord>{3} << "10"
                                       << "vics=[97] dtd=[3] isDtd=10"
                                       << "E3 0D 83 61";
        // Read-back must keep VIC 14 rather than the VIC that shares its text.
        QTest::newRow("VIC 14 (same text as VIC 2)")
            << QList<T_FORMAT_PARAMETERS>{Vic(14), Vic(2)} << QList<SDWord>{} << "00"
            << "vics=[14,2] dtd=[] isDtd=00"
            << "E3 0D 0E 02";
        // The table's first entry, the first row of a pair, reads back as VIC 1 on its listed row.
        QTest::newRow("first row of a pair")
            << QList<T_FORMAT_PARAMETERS>{*GetCeaFormat(0)} << QList<SDWord>{} << "0"
            << "vics=[1] dtd=[] isDtd=0"
            << "E2 0D 01";
        // Pages run VIC 0, DTD 1, VIC 128, DTD 16, VIC 150, VIC 220, VIC 255. VIC 128 is written
        // as 80 and DTD 1 as 81, so only the bit tells them apart.
        QTest::newRow("reserved and unknown codes kept")
            << QList<T_FORMAT_PARAMETERS>{Vic(0), Vic(128), Vic(150), Vic(220), Vic(255)}
            << QList<SDWord>{1, 16} << "0101000"
            << "vics=[0,128,150,220,255] dtd=[1,16] isDtd=0101000"
            << "E8 0D 00 81 80 90 96 DC FF";
        // Each bit takes the next entry of its kind. The second and third bits find no DTD left
        // and add no page, and the fourth takes VIC 4, which leaves two pages.
        QTest::newRow("bits without entries")
            << QList<T_FORMAT_PARAMETERS>{Vic(4)} << QList<SDWord>{5} << "1110"
            << "vics=[4] dtd=[5] isDtd=10"
            << "E3 0D 85 04";
    }

    void setGet()
    {
        QFETCH(QList<T_FORMAT_PARAMETERS>, vics);
        QFETCH(QList<SDWord>, dtdIndexes);
        QFETCH(QString, isDtd);
        QFETCH(QString, expected);
        QFETCH(QString, bytes);
        // Character i of the data string becomes bit i.
        QBitArray bits(isDtd.size());
        for (int i = 0; i < isDtd.size(); ++i)
            bits.setBit(i, isDtd.at(i) == QLatin1Char('1'));
        CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET editor;
        QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        editor.SetVideoFormatPreferences(vics, dtdIndexes, bits);
        Pump();
        const T_READ read = ReadBack(editor);
        QCOMPARE(Describe(read), expected);
        // A load emits ConfigurationChanged once per page it creates, and a bit without an entry
        // adds no signal.
        QCOMPARE(changed.count(), int(read.isDtd.size()));
        // After a load the last page is the one shown.
        QCOMPARE(Selector(&editor)->currentIndex(), int(read.isDtd.size()) - 1);
        QCOMPARE(ToHex(Written(
                     [&](CEA& e) {
                         return e.AddVideoFormatPreferenceDataBlock(read.vics, read.dtdIndexes, read.isDtd);
                     })),
                 bytes);
    }

    // A loaded DTD page shows the index spin, a VIC page the format selector.
    void loadShowsTypes()
    {
        CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET editor;
        QBitArray bits(2);
        bits.setBit(0);
        // Page 0 is DTD 3 and page 1 is VIC 97.
        editor.SetVideoFormatPreferences({Vic(97)}, {3}, bits);
        Pump();
        // Index 1 is page 0's DTD button, and its format selector is hidden.
        QVERIFY(editor.findChildren<QRadioButton*>().at(1)->isChecked());
        QVERIFY(FormatCombo(&editor, 0)->isHidden());
        // Index 2 is page 1's VIC button.
        QVERIFY(editor.findChildren<QRadioButton*>().at(2)->isChecked());
        QVERIFY(!FormatCombo(&editor, 1)->isHidden());
        QCOMPARE(Selector(&editor)->currentIndex(), 1);
        QCOMPARE(FormatCombo(&editor, 1)->currentData().toInt(), RowOf(97));
        // A reserved code shows as its own item.
        CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET reserved;
        // A single VIC page, because a QBitArray of size 1 starts clear. The text is checked
        // without Pump().
        reserved.SetVideoFormatPreferences({Vic(150)}, {}, QBitArray(1));
        QCOMPARE(FormatCombo(&reserved, 0)->currentText(), QStringLiteral("Reserved (150)"));
    }

    // Page mechanics: Delete with no page, Delete of the middle page, the
    // 30-page limit.
    void pageMechanics()
    {
        CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET editor;
        QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        // Delete with no page emits nothing.
        editor.SLOT_DeleteSvrWidget();
        Pump();
        QCOMPARE(changed.count(), 0);
        // The 31st create is ignored: 30 pages and 30 signals.
        for (int i = 0; i < 31; ++i)
            editor.SLOT_CreateSvrWidget();
        Pump();
        QCOMPARE(changed.count(), 30);
        QCOMPARE(Selector(&editor)->count(), 30);
        QCOMPARE(ReadBack(editor).isDtd.size(), 30);

        CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET three;
        QBitArray none(3);
        three.SetVideoFormatPreferences({Vic(1), Vic(2), Vic(3)}, {}, none);
        Pump();
        // Selects the middle page so Delete removes VIC 2.
        Selector(&three)->setCurrentIndex(1);
        Pump();
        QSignalSpy deleted(&three, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        FindByText<QPushButton>(&three, QStringLiteral("Delete"))->click();
        Pump();
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(Selector(&three)->count(), 2);
        // After the delete the selector moves to page 0, and the pages are renumbered to two
        // entries.
        QCOMPARE(Selector(&three)->currentIndex(), 0);
        QCOMPARE(Describe(ReadBack(three)), QStringLiteral("vics=[1,3] dtd=[] isDtd=00"));
        // Only the page on show has its container visible. The former page 2 (VIC 3) is now page 1
        // and hidden.
        QVERIFY(!FormatCombo(&three, 0)->parentWidget()->isHidden());
        QVERIFY(FormatCombo(&three, 1)->parentWidget()->isHidden());
    }

    // An SVR names the first to the sixteenth detailed timing: the DTD index
    // spin box takes 1 to 16, so it shows the index that is written.
    void dtdIndexRange_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("bytes");
        // set -1 leaves the spin box at its initial value, which is 1 on a new DTD page and is
        // written as 81.
        QTest::newRow("new DTD page") << -1 << 0 << 1 << "E2 0D 81";
        // The spin box does not wrap: stepping below 1 or above 16 clamps, so the written byte
        // stays 81 or 90.
        QTest::newRow("one step down from 1") << 1 << -1 << 1 << "E2 0D 81";
        QTest::newRow("one step up from 16") << 16 << 1 << 16 << "E2 0D 90";
    }

    void dtdIndexRange()
    {
        QFETCH(int, set);
        QFETCH(int, steps);
        QFETCH(int, shown);
        QFETCH(QString, bytes);
        CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET editor;
        editor.SLOT_CreateSvrWidget();
        Pump();
        // The only page's DTD button follows its VIC button.
        QRadioButton* dtd = editor.findChildren<QRadioButton*>().at(1);
        QCOMPARE(dtd->text(), QStringLiteral("DTD"));
        dtd->click();
        Pump();
        QSpinBox* index = editor.findChildren<QSpinBox*>().at(0);
        QVERIFY(!index->isHidden());
        if (set >= 0)
            index->setValue(set);
        // stepBy(0) leaves the value as it is.
        index->stepBy(steps);
        QCOMPARE(index->value(), shown);
        const T_READ read = ReadBack(editor);
        QCOMPARE(ToHex(Written(
                     [&](CEA& e) {
                         return e.AddVideoFormatPreferenceDataBlock(read.vics, read.dtdIndexes, read.isDtd);
                     })),
                 bytes);
    }

    // Blocks read by the model, through the editor, written again: the same
    // bytes, reserved SVR codes and codes the table lacks included.
    void modelRoundTrip_data()
    {
        QTest::addColumn<QString>("block");
        // VIC 16, DTD 1, DTD 16, VIC 97, VIC 4, in that order.
        QTest::newRow("VICs and DTDs") << "E6 0D 10 81 90 61 04";
        QTest::newRow("reserved and unknown codes") << "E8 0D 00 80 91 C0 DC FE FF";
        QTest::newRow("extended tag only") << "E1 0D";
    }

    void modelRoundTrip()
    {
        QFETCH(QString, block);
        // Hex turns the spaced text into raw bytes. The comparison goes back through ToHex so a
        // failure prints readable text.
        const QByteArray bytes = Hex(block.toLatin1().constData());
        CEA loaded(CeaEditorTest::ExtensionWith(bytes));
        QList<SDWord> dtdIndexes;
        QBitArray isDtd;
        // Reads the first video format preference block of the built extension.
        const QList<T_FORMAT_PARAMETERS> formats = loaded.GetVideoFormatPreference(dtdIndexes, isDtd, 0);
        CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET editor;
        editor.SetVideoFormatPreferences(formats, dtdIndexes, isDtd);
        Pump();
        const T_READ read = ReadBack(editor);
        QCOMPARE(ToHex(Written(
                     [&](CEA& e) {
                         return e.AddVideoFormatPreferenceDataBlock(read.vics, read.dtdIndexes, read.isDtd);
                     })),
                 ToHex(bytes));
    }
};

QTEST_MAIN(TST_CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET)
#include "tst_GUI_ClassVideoFormatPreferencesWidget.moc"
