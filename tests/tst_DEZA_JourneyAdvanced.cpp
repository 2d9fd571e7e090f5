// Whole-program journeys through the advanced mode, on the real main window
// and its real modes: the program is started as the entry function starts
// it, driven with clicks and keys through its menus, tree and editors, and
// every dialog is answered through the dialog seam. Each journey checks the
// bytes of the files the program writes.

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTreeWidget>
#include <QtTest>

#include "GUI/WIDGETS/ADVANCED/GUI_BlockKinds.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedCeaWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedDisplayIdWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedModeWidget.h"
#include "MODULES/QT_EDID/EDID_Class.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionDisplayID.h"
#include "JourneyTestSupport.h"
#include "TestData.h"
#include "TestWaits.h"

namespace
{
// A helper's failed check ends the calling test too.
#define STEP(call)                                                                                           \
    do                                                                                                       \
    {                                                                                                        \
        call;                                                                                                \
        if (QTest::currentTestFailed())                                                                      \
            return;                                                                                          \
    } while (false)

const QString CORPUS_384 = QStringLiteral("9298003243e181c4f61ecada5f86e84b.bin");

// The base block of File > New with one extension: manufacturer "AAA",
// model year 1990, EDID 1.4, digital input, 1 x 1 cm, unused standard
// timings, a first detailed timing at the editors' minimum.
const QByteArray NEW_BASE_BLOCK = Hex("00 FF FF FF FF FF FF 00 04 21 00 00 00 00 00 00"
                                      "FF 00 01 04 80 01 01 00 00 00 00 00 00 00 00 00"
                                      "00 00 00 00 00 00 01 01 01 01 01 01 01 01 01 01"
                                      "01 01 01 01 01 01 01 00 00 00 00 00 00 00 00 00"
                                      "00 00 00 00 00 00 00 18 00 00 00 00 00 00 00 00"
                                      "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                                      "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                                      "00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 31");

// A DisplayID extension with one block of each of the first 14 kinds, as
// their editors start, and one with the last 8 kinds.
const QByteArray DISPLAY_ID_FIRST_FOURTEEN =
    Hex("70 13 79 00 00"                                        // DisplayID 1.3, 121 bytes, type 0
        "00 00 0C 00 00 00 00 00 00 00 00 00 00 00 00"          // product identification
        "01 00 0C 01 00 01 00 00 00 00 00 00 00 00 00"          // display parameters, 0.1 x 0.1 mm
        "02 01 02 00 00"                                        // colour characteristics, no point
        "03 01 00"                                              // timing type I, no timing
        "04 00 00"                                              // timing type II
        "05 01 00"                                              // timing type III
        "06 01 00"                                              // timing type IV
        "07 00 0B 00 00 00 00 00 00 00 00 00 00 00"             // VESA timing standard
        "08 00 08 00 00 00 00 00 00 00 00"                      // CEA timing standard
        "09 00 0F 01 00 00 01 00 00 00 00 00 00 00 00 00 00 00" // video timing range limits
        "0A 00 00"                                              // product serial number
        "0B 00 00"                                              // general purpose ASCII string
        "0C 00 0D 00 00 00 00 00 00 00 00 00 00 00 00 00"       // display device
        "0D 00 06 00 00 00 00 00 00"                            // interface power sequencing
        "C2 90");                                               // section and block checksums
const QByteArray DISPLAY_ID_LAST_EIGHT =
    Hex("70 13 79 00 00"
        "0E 01 01 00"                            // transfer characteristics
        "0F 00 0A 70 00 00 00 00 00 00 00 00 00" // display interface
        "10 01 03 02 00 00"                      // stereo display interface
        "11 00 00"                               // timing type V
        "12 00 16 00 00 00 00 00 00 00 00 00 00 00 00 00 20 20 20 00 00 00 00 00 00" // tiled display
        "13 00 00"                                                                   // timing type VI
        "7F 00 03 20 20 20"                                                          // vendor specific
        "81 00 00") +                                                                // additional CEA data
    QByteArray(58, '\0') +
    Hex("B6 90");

// ---------------------------------------------------------------------------
// Driving the program as a user does

// The text of every block row of a top-level tree item, the add-block
// combo's row left out.
QStringList RowLabels(QTreeWidget* tree, int topLevel)
{
    QStringList labels;
    QTreeWidgetItem* top = tree->topLevelItem(topLevel);
    if (top == nullptr)
        return labels;
    for (int i = 1; i < top->childCount(); ++i)
    {
        QWidget* row = tree->itemWidget(top->child(i), 0);
        QLabel* label = row != nullptr ? row->findChild<QLabel*>() : nullptr;
        labels << (label != nullptr ? label->text() : QString());
    }
    return labels;
}

// Clicks the row of a top-level item of the advanced tree (child 0 of an
// extension is its add combo; of "EDID Base", the first section).
void ClickRow(JourneyProgram& program, int topLevel, int child)
{
    QTreeWidget* tree = program.AdvancedWidget()->GetTree();
    QTreeWidgetItem* top = tree->topLevelItem(topLevel);
    QVERIFY(top != nullptr);
    QTreeWidgetItem* item = top->child(child);
    QVERIFY(program.ClickTreeRow(tree, item));
    QVERIFY(program.Settle());
    QCOMPARE(tree->currentItem(), item);
}

// The first control of type T right of a caption that is shown on screen
// (the panes keep every editor, only the chosen one visible).
template <class T> T* Shown(QWidget* root, const QString& caption)
{
    for (int k = 0;; ++k)
    {
        T* control = FindByCaption<T>(root, caption, k);
        if (control == nullptr)
            return nullptr;
        if (control->isVisible())
            return control;
    }
}

template <class T> T* ShownByText(QWidget* root, const QString& text)
{
    for (int k = 0;; ++k)
    {
        T* control = FindByText<T>(root, text, k);
        if (control == nullptr)
            return nullptr;
        if (control->isVisible())
            return control;
    }
}

// The list of the editor shown (the Video Data Block's entries).
QListWidget* ShownList(QWidget* root)
{
    for (QListWidget* list : root->findChildren<QListWidget*>())
    {
        if (list->isVisible())
            return list;
    }
    return nullptr;
}

// Clicks an entry of a list widget, which becomes the current one.
void ClickEntry(QListWidget* list, int row)
{
    QVERIFY(list != nullptr);
    QVERIFY(row >= 0 && row < list->count());
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(row)).center());
    Pump();
    QCOMPARE(list->currentRow(), row);
}

// Clicks a check box on its box (a check box without text is mostly empty
// space, which a click does not toggle).
void ClickCheck(QCheckBox* check)
{
    QVERIFY(check != nullptr);
    QStyleOptionButton option;
    option.initFrom(check);
    option.text = check->text();
    const QRect box = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
    const bool was = check->isChecked();
    QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, box.center());
    Pump();
    QCOMPARE(check->isChecked(), !was);
}

// Replaces the value of a spin box by typing, then Return.
void RetypeSpin(QSpinBox* field, const QString& text)
{
    QVERIFY(field != nullptr && field->isVisible() && field->isEnabled());
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
    Pump();
}

// Picks an entry of a combo box as a user does: a click opens its list, the
// arrow keys move to the entry and Return takes it.
void PickFromCombo(QComboBox* combo, int index)
{
    QVERIFY(combo != nullptr);
    QVERIFY(index >= 0 && index < combo->count());
    QTest::mouseClick(combo, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(combo->view()->isVisible(), JOURNEY_TIMEOUT_MS);
    while (combo->view()->currentIndex().row() < index)
        QTest::keyClick(combo->view(), Qt::Key_Down);
    while (combo->view()->currentIndex().row() > index)
        QTest::keyClick(combo->view(), Qt::Key_Up);
    QCOMPARE(combo->view()->currentIndex().row(), index);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!combo->view()->isVisible(), JOURNEY_TIMEOUT_MS);
    Pump();
}

// Adds a block through the add-block combo of an extension row.
void AddBlockFromCombo(QComboBox* combo, const QString& name)
{
    QVERIFY(combo != nullptr);
    const int index = combo->findText(name);
    QVERIFY2(index > 0, qPrintable(name));
    STEP(PickFromCombo(combo, index));
    // The combo shows its prompt again, ready for the next block.
    QCOMPARE(combo->currentIndex(), 0);
}

// The add-block combo of the n-th top-level item of the tree.
QComboBox* AddCombo(QTreeWidget* tree, int topLevel)
{
    QTreeWidgetItem* top = tree->topLevelItem(topLevel);
    if (top == nullptr || top->childCount() == 0)
        return nullptr;
    QWidget* frame = tree->itemWidget(top->child(0), 0);
    return frame != nullptr ? frame->findChild<QComboBox*>() : nullptr;
}

// File > Open EDID, the file dialog answered with path: the file is loaded
// into the advanced mode and names the window.
void OpenThroughMenu(JourneyProgram& program, const QString& path)
{
    const int asked = program.Dialogs().fileRequests.size();
    program.AnswerNextFile(path);
    QVERIFY(program.ChooseMenuItem(QStringLiteral("File"), QStringLiteral("Open EDID")));
    QVERIFY(program.WaitForFileDialogs(asked + 1));
    QCOMPARE(program.Dialogs().fileRequests.last().kind, FILE_DIALOG_OPEN);
    QCOMPARE(program.Dialogs().fileRequests.last().caption, QStringLiteral("Load EDID file"));
    const QString title =
        QFileInfo(path).fileName() + QStringLiteral(" - ") + program.Window()->GetBaseTitle();
    QVERIFY(program.WaitUntil([&]() { return program.Window()->windowTitle() == title; }));
    QCOMPARE(program.MainWidget()->GetMode(), SDWord(MODE_ADVANCED));
    QVERIFY(program.Settle());
}

// File > Save As..., the file dialog answered with path: the file is
// written and names the window.
void SaveThroughMenu(JourneyProgram& program, const QString& path)
{
    const int asked = program.Dialogs().fileRequests.size();
    program.AnswerNextFile(path);
    QVERIFY(program.ChooseMenuItem(QStringLiteral("File"), QStringLiteral("Save As...")));
    QVERIFY(program.WaitForFileDialogs(asked + 1));
    QCOMPARE(program.Dialogs().fileRequests.last().kind, FILE_DIALOG_SAVE);
    QCOMPARE(program.Dialogs().fileRequests.last().caption, QStringLiteral("Save Edid"));
    const QString title =
        QFileInfo(path).fileName() + QStringLiteral(" - ") + program.Window()->GetBaseTitle();
    QVERIFY(program.WaitUntil([&]() { return program.Window()->windowTitle() == title; }));
}

// Starts the program and skips the splash; Tools > Advanced mode, then File
// > New: the empty advanced pane.
void StartNewEdid(JourneyProgram& program)
{
    program.Start();
    QVERIFY(program.SkipSplash());
    QVERIFY(program.ChooseMenuItem(QStringLiteral("Tools"), QStringLiteral("Advanced mode")));
    QVERIFY(program.WaitUntil([&]() { return program.MainWidget()->GetMode() == MODE_ADVANCED; }));
    // Whatever the pane held is let go.
    program.AnswerNextMessage(QMessageBox::No);
    QVERIFY(program.ChooseMenuItem(QStringLiteral("File"), QStringLiteral("New")));
    QVERIFY(program.Settle());
    // The only box on the way is the question about the pane's content.
    for (const QString& title : program.Dialogs().Titles())
        QCOMPARE(title, QStringLiteral("Unsaved changes"));
    program.Dialogs().answers.clear();
    program.Dialogs().messages.clear();
    QCOMPARE(program.Window()->windowTitle(), program.Window()->GetBaseTitle());
    QCOMPARE(program.AdvancedWidget()->GetTree()->topLevelItemCount(), 1);
}

// Clicks "CEA Extension" (or "DisplayID Extension") under the tree: a new
// extension with its header row.
void AddExtension(JourneyProgram& program, bool displayId = false)
{
    QTreeWidget* tree = program.AdvancedWidget()->GetTree();
    const int before = tree->topLevelItemCount();
    QPushButton* button = displayId ? program.AdvancedWidget()->GetAddDisplayIdButton()
                                    : program.AdvancedWidget()->GetAddCeaButton();
    QCOMPARE(button->text(),
             displayId ? QStringLiteral("DisplayID Extension") : QStringLiteral("CEA Extension"));
    QVERIFY(program.Click(button));
    QVERIFY(program.WaitUntil([&]() { return tree->topLevelItemCount() == before + 1; }));
    QVERIFY(program.Settle());
    QCOMPARE(RowLabels(tree, before), QStringList({"Header"}));
}

// ---------------------------------------------------------------------------
// Bytes

// The bytes with the checksum of every 128-byte block made right, and of the
// DisplayID section of each DisplayID block (the byte after its payload).
QByteArray WithChecksums(QByteArray bytes)
{
    for (int block = 0; block + 128 <= bytes.size(); block += 128)
    {
        if (block > 0 && static_cast<Byte>(bytes.at(block)) == 0x70)
        {
            const int end = block + 5 + static_cast<Byte>(bytes.at(block + 2));
            Byte sum = 0;
            for (int i = block + 1; i < end; ++i)
                sum = static_cast<Byte>(sum + static_cast<Byte>(bytes.at(i)));
            bytes[end] = static_cast<char>(static_cast<Byte>(0x100 - sum));
        }
        bytes.replace(block, 128, WithChecksum(bytes.mid(block, 128)));
    }
    return bytes;
}

// The offsets where two byte arrays of the same size differ.
QList<int> DifferingOffsets(const QByteArray& a, const QByteArray& b)
{
    QList<int> offsets;
    for (int i = 0; i < qMin(a.size(), b.size()); ++i)
    {
        if (a.at(i) != b.at(i))
            offsets << i;
    }
    return offsets;
}

// Two byte arrays are equal; else the failure lists the sizes and every
// differing offset with both values.
void CompareBytes(const QByteArray& actual, const QByteArray& expected)
{
    QStringList differences;
    if (actual.size() != expected.size())
        differences << QStringLiteral("size %1, expected %2").arg(actual.size()).arg(expected.size());
    for (int i = 0; i < qMin(actual.size(), expected.size()); ++i)
    {
        if (actual.at(i) != expected.at(i))
        {
            differences << QStringLiteral("[%1] %2, expected %3")
                               .arg(i)
                               .arg(static_cast<Byte>(actual.at(i)), 2, 16, QLatin1Char('0'))
                               .arg(static_cast<Byte>(expected.at(i)), 2, 16, QLatin1Char('0'));
        }
    }
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));
}

} // namespace

class tst_DEZA_JourneyAdvanced : public QObject
{
    Q_OBJECT

private slots:
    void openEditEveryKindSaveReopen();
    void newEdidWithEveryBlockKind_data();
    void newEdidWithEveryBlockKind();
    void tooLargeIsNotSaved();
    void tooLargeDisplayIdIsNotSaved();
};

void tst_DEZA_JourneyAdvanced::openEditEveryKindSaveReopen()
{
    JourneyProgram program;
    program.Start();
    QVERIFY(program.SkipSplash());
    const QString source = CorpusDir() + QLatin1Char('/') + CORPUS_384;
    const QByteArray original = ReadFileBytes(source);
    QCOMPARE(original.size(), 384);
    STEP(OpenThroughMenu(program, source));
    QVERIFY2(program.Dialogs().messages.isEmpty(), qPrintable(program.Dialogs().Titles().join(", ")));

    QTreeWidget* tree = program.AdvancedWidget()->GetTree();
    // The tree: the base block, the CEA-861 block, the DisplayID block.
    QCOMPARE(tree->topLevelItemCount(), 3);
    QCOMPARE(RowLabels(tree, 1), QStringList({"Header", "Video Data Block", "Detailed Timing Descriptor"}));
    QCOMPARE(RowLabels(tree, 2), QStringList({"Header", "Display Parameters", "Timing Type I"}));

    // Base block, Vendor & Product ID: the product code A10D becomes BEEF.
    STEP(ClickRow(program, 0, 0));
    QWidget* stack = program.AdvancedWidget()->GetStack();
    QLineEdit* productId = Shown<QLineEdit>(stack, QStringLiteral("Product ID: "));
    QVERIFY(productId != nullptr);
    QCOMPARE(productId->text(), QStringLiteral("A10D"));
    QVERIFY(program.TypeInto(productId, QStringLiteral("BEEF")));
    QTest::keyClick(productId, Qt::Key_Return);
    QVERIFY(program.Settle());
    QVERIFY(program.Dialogs().messages.isEmpty());

    // CEA-861 header: underscan off.
    STEP(ClickRow(program, 1, 1));
    QCheckBox* underscan = Shown<QCheckBox>(stack, QStringLiteral("Underscan"));
    QVERIFY(underscan != nullptr);
    QVERIFY(underscan->isChecked());
    STEP(ClickCheck(underscan));
    QVERIFY(!underscan->isChecked());

    // Video Data Block: the second entry (VIC 5) becomes native too.
    STEP(ClickRow(program, 1, 2));
    QListWidget* entries = ShownList(stack);
    QVERIFY(entries != nullptr);
    QCOMPARE(entries->count(), 11);
    STEP(ClickEntry(entries, 1));
    QCheckBox* native = ShownByText<QCheckBox>(stack, QStringLiteral("Native"));
    QVERIFY(native != nullptr);
    QVERIFY(!native->isChecked());
    STEP(ClickCheck(native));
    QVERIFY(native->isChecked());

    // Detailed Timing Descriptor: horizontal image size 1198 -> 1000 mm.
    STEP(ClickRow(program, 1, 3));
    QSpinBox* hImage = Shown<QSpinBox>(stack, QStringLiteral("H. Image Size: "));
    QVERIFY(hImage != nullptr);
    QCOMPARE(hImage->value(), 1198);
    STEP(RetypeSpin(hImage, QStringLiteral("1000")));
    QCOMPARE(hImage->value(), 1000);

    // DisplayID Display Parameters: "Fixed Timing" ticked.
    STEP(ClickRow(program, 2, 2));
    QCheckBox* fixedTiming = ShownByText<QCheckBox>(stack, QStringLiteral("Fixed Timing"));
    QVERIFY(fixedTiming != nullptr);
    QVERIFY(!fixedTiming->isChecked());
    STEP(ClickCheck(fixedTiming));
    QVERIFY(fixedTiming->isChecked());

    // DisplayID Timing Type I: the first of its two timings becomes
    // interlaced.
    STEP(ClickRow(program, 2, 3));
    QComboBox* timingPages = Shown<QComboBox>(stack, QStringLiteral("Detailed Timing Data"));
    QVERIFY(timingPages != nullptr);
    QCOMPARE(timingPages->count(), 2);
    STEP(PickFromCombo(timingPages, 0));
    QCheckBox* interlaced = Shown<QCheckBox>(stack, QStringLiteral("Interlaced"));
    QVERIFY(interlaced != nullptr);
    QVERIFY(!interlaced->isChecked());
    STEP(ClickCheck(interlaced));
    QVERIFY(interlaced->isChecked());
    QVERIFY(program.Dialogs().messages.isEmpty());

    const QString saved = program.WorkPath(QStringLiteral("edited.bin"));
    STEP(SaveThroughMenu(program, saved));
    const QByteArray bytes = ReadFileBytes(saved);

    QByteArray expected = original;
    expected[10] = char(0xEF); // product code, low byte first
    expected[11] = char(0xBE);
    expected[128 + 3] = char(0x31);  // underscan (bit 7) cleared
    expected[128 + 6] = char(0x85);  // SVD 2: native bit over VIC 5
    expected[128 + 28] = char(0xE8); // DTD horizontal image size 1000 = 0x3E8: low byte
    expected[128 + 30] = char(0x31); // and its high nibble beside the vertical one
    expected[256 + 16] = char(0x18); // feature byte: fixed timing (bit 3) added to DPM (bit 4)
    expected[256 + 26] = char(0x98); // first Type I timing: interlaced (bit 4)
    expected = WithChecksums(expected);
    // The changed fields and the checksums of the base and CEA-861 blocks and
    // of the DisplayID section; the DisplayID block's own checksum stays, as
    // the section checksum balances the section's changes.
    QCOMPARE(DifferingOffsets(original, expected),
             QList<int>({10, 11, 127, 131, 134, 156, 158, 255, 272, 282, 382}));
    STEP(CompareBytes(bytes, expected));

    // Reopened, every changed field reads back in its editor.
    STEP(OpenThroughMenu(program, saved));
    QVERIFY(program.Dialogs().messages.isEmpty());
    tree = program.AdvancedWidget()->GetTree();
    stack = program.AdvancedWidget()->GetStack();
    QCOMPARE(RowLabels(tree, 1), QStringList({"Header", "Video Data Block", "Detailed Timing Descriptor"}));
    QCOMPARE(RowLabels(tree, 2), QStringList({"Header", "Display Parameters", "Timing Type I"}));
    STEP(ClickRow(program, 0, 0));
    QCOMPARE(Shown<QLineEdit>(stack, QStringLiteral("Product ID: "))->text(), QStringLiteral("BEEF"));
    STEP(ClickRow(program, 1, 1));
    QVERIFY(!Shown<QCheckBox>(stack, QStringLiteral("Underscan"))->isChecked());
    STEP(ClickRow(program, 1, 2));
    STEP(ClickEntry(ShownList(stack), 1));
    QVERIFY(ShownByText<QCheckBox>(stack, QStringLiteral("Native"))->isChecked());
    STEP(ClickRow(program, 1, 3));
    QCOMPARE(Shown<QSpinBox>(stack, QStringLiteral("H. Image Size: "))->value(), 1000);
    STEP(ClickRow(program, 2, 2));
    QVERIFY(ShownByText<QCheckBox>(stack, QStringLiteral("Fixed Timing"))->isChecked());
    STEP(ClickRow(program, 2, 3));
    STEP(PickFromCombo(Shown<QComboBox>(stack, QStringLiteral("Detailed Timing Data")), 0));
    QVERIFY(Shown<QCheckBox>(stack, QStringLiteral("Interlaced"))->isChecked());
    STEP(PickFromCombo(Shown<QComboBox>(stack, QStringLiteral("Detailed Timing Data")), 1));
    QVERIFY(!Shown<QCheckBox>(stack, QStringLiteral("Interlaced"))->isChecked());
    QVERIFY(program.Dialogs().messages.isEmpty());

    // Saved again unchanged, the file keeps every byte.
    const QString again = program.WorkPath(QStringLiteral("again.bin"));
    STEP(SaveThroughMenu(program, again));
    STEP(CompareBytes(ReadFileBytes(again), bytes));
}

void tst_DEZA_JourneyAdvanced::newEdidWithEveryBlockKind_data()
{
    QTest::addColumn<bool>("displayId");
    QTest::addColumn<QList<int>>("perExtension"); // how many kinds go into each extension
    QTest::addColumn<QByteArray>("extensions");   // the extension blocks saved
    QTest::addColumn<QList<int>>("modelBlocks");  // the blocks the data model reads in it
    typedef CLASS_EXTENSION_CEA_861 CEA;
    // CEA-861 blocks as tag x 100 + kind (extended kind, or vendor for tag 3).
    QTest::newRow("CEA-861")
        << false << QList<int>({GUI_CEA_BLOCK_COUNT - 1})
        << Hex("02 03 64 00"
               "40"                                                    // video, no descriptor
               "23 00 00 00"                                           // audio, one empty descriptor
               "83 00 00 00"                                           // speaker allocation
               "E3 05 00 00"                                           // colorimetry
               "63 00 00 00"                                           // vendor-specific, OUI 0
               "E2 00 00"                                              // video capability
               "E3 20 00 00"                                           // InfoFrame
               "E1 0E"                                                 // YCbCr 4:2:0 video
               "F1 0F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00" // YCbCr 4:2:0 capability map
               "E1 0D"                                                 // video format preference
               "E3 06 00 00"                                           // HDR static metadata
               "E5 07 03 00 00 00"                                     // HDR dynamic metadata, type 0
               "EB 13 40 00 00 00 00 00 00 00 00 00"                   // room configuration
               "E3 14 00 00"                                           // speaker location
               "E4 01 00 00 00"                                        // vendor-specific video
               "E4 11 00 00 00"                                        // vendor-specific audio
               "65 03 0C 00 00 00"                                     // HDMI 1.4b
               "67 D8 5D C4 01 00 00 00"                               // HDMI Forum
               "01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 18" // detailed timing
               "00 00 00 00 00 00 00 00 00 CF")
        << QList<int>({CEA::CEA_TAG_VIDEO * 100, CEA::CEA_TAG_AUDIO * 100,
                       CEA::CEA_TAG_SPEAKER_ALLOCATION * 100,
                       CEA::CEA_TAG_EXTENDED * 100 + CEA::CEA_EXT_COLORIMETRY,
                       CEA::CEA_TAG_VENDOR_SPECIFIC * 100 + CEA::CEA_VENDOR_OTHER,
                       CEA::CEA_TAG_EXTENDED * 100 + CEA::CEA_EXT_VIDEO_CAPABILITY,
                       CEA::CEA_TAG_EXTENDED * 100 + CEA::CEA_EXT_INFOFRAME,
                       CEA::CEA_TAG_EXTENDED * 100 + CEA::CEA_EXT_YCC_420_VIDEO,
                       CEA::CEA_TAG_EXTENDED * 100 + CEA::CEA_EXT_YCC_420_CAPABILITY_MAP,
                       CEA::CEA_TAG_EXTENDED * 100 + CEA::CEA_EXT_VIDEO_FORMAT_PREFERENCE,
                       CEA::CEA_TAG_EXTENDED * 100 + CEA::CEA_EXT_HDR_STATIC_METADATA,
                       CEA::CEA_TAG_EXTENDED * 100 + CEA::CEA_EXT_HDR_DYNAMIC_METADATA,
                       CEA::CEA_TAG_EXTENDED * 100 + CEA::CEA_EXT_ROOM_CONFIGURATION,
                       CEA::CEA_TAG_EXTENDED * 100 + CEA::CEA_EXT_SPEAKER_LOCATION,
                       CEA::CEA_TAG_EXTENDED * 100 + CEA::CEA_EXT_VENDOR_SPECIFIC_VIDEO,
                       CEA::CEA_TAG_EXTENDED * 100 + CEA::CEA_EXT_VENDOR_SPECIFIC_AUDIO,
                       CEA::CEA_TAG_VENDOR_SPECIFIC * 100 + CEA::CEA_VENDOR_HDMI_14B,
                       CEA::CEA_TAG_VENDOR_SPECIFIC * 100 + CEA::CEA_VENDOR_HDMI_FORUM});
    // The blocks of 14 kinds fill the 121 bytes of one DisplayID section.
    QTest::newRow("DisplayID") << true << QList<int>({14, 8})
                               << DISPLAY_ID_FIRST_FOURTEEN + DISPLAY_ID_LAST_EIGHT
                               << QList<int>({0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                                              0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F,
                                              0x10, 0x11, 0x12, 0x13, 0x7F, 0x81});
}

void tst_DEZA_JourneyAdvanced::newEdidWithEveryBlockKind()
{
    QFETCH(bool, displayId);
    QFETCH(QList<int>, perExtension);
    QFETCH(QByteArray, extensions);
    QFETCH(QList<int>, modelBlocks);
    JourneyProgram program;
    STEP(StartNewEdid(program));
    const QStringList kinds = displayId ? GetDisplayIdBlockNames(1, GUI_DISPLAY_ID_BLOCK_COUNT - 1)
                                        : GetCeaBlockNames(1, GUI_CEA_BLOCK_COUNT - 1);
    QTreeWidget* tree = program.AdvancedWidget()->GetTree();
    QList<QStringList> rows;
    int next = 0;
    for (int e = 0; e < perExtension.size(); ++e)
    {
        STEP(AddExtension(program, displayId));
        QComboBox* combo = AddCombo(tree, 1 + e);
        QVERIFY(combo != nullptr);
        // The combo offers every kind, in the order of the kinds.
        QStringList offered;
        for (int i = 1; i < combo->count(); ++i)
            offered << combo->itemText(i);
        QCOMPARE(offered, kinds);
        rows << QStringList({"Header"});
        for (int k = 0; k < perExtension.at(e); ++k, ++next)
        {
            STEP(AddBlockFromCombo(combo, kinds.at(next)));
            rows.last() << kinds.at(next);
            QCOMPARE(RowLabels(tree, 1 + e), rows.last());
        }
    }
    QCOMPARE(next, kinds.size());
    // One block of each kind as its editor starts fits: no message, no space
    // icon.
    Pump();
    QVERIFY2(program.Dialogs().messages.isEmpty(), qPrintable(program.Dialogs().Titles().join(", ")));
    QVERIFY(!program.Window()->GetInsufficientSpaceLabel()->isVisible());

    const QString saved = program.WorkPath(QStringLiteral("every-block.bin"));
    STEP(SaveThroughMenu(program, saved));
    const QByteArray bytes = ReadFileBytes(saved);
    // Byte 126 of the base block counts the extensions; each extension holds
    // its blocks in row order.
    QByteArray base = NEW_BASE_BLOCK;
    base[126] = static_cast<char>(perExtension.size());
    STEP(CompareBytes(bytes.left(128), WithChecksum(base)));
    STEP(CompareBytes(bytes.mid(128), extensions));

    // The data model reads the same blocks back, in the same order.
    const CLASS_EDID edid(bytes);
    QVERIFY(edid.IsValid());
    QCOMPARE(edid.GetExtensions().size(), perExtension.size());
    QList<int> read;
    for (const CLASS_ABSTRACT_EXTENSION* extension : edid.GetExtensions())
    {
        if (displayId)
        {
            const auto* model = dynamic_cast<const CLASS_EXTENSION_DISPLAY_ID*>(extension);
            QVERIFY(model != nullptr);
            for (const CLASS_ABSTRACT_DATA_BLOCK* block : model->GetDataBlocks())
                read << int(block->GetTag());
        }
        else
        {
            const auto* model = dynamic_cast<const CLASS_EXTENSION_CEA_861*>(extension);
            QVERIFY(model != nullptr);
            QList<CLASS_EXTENSION_CEA_861::T_DATA_BLOCK_TAG> tags;
            QList<SDWord> kinds;
            model->GetPresentBlocks(tags, kinds);
            for (int i = 0; i < tags.size(); ++i)
                read << int(tags.at(i)) * 100 + kinds.at(i);
            QCOMPARE(model->GetNumberOfDetailedTimings(), SDWord(1));
        }
    }
    QCOMPARE(read, modelBlocks);

    // Reopened: the tree shows the same blocks in the same order.
    STEP(OpenThroughMenu(program, saved));
    QVERIFY2(program.Dialogs().messages.isEmpty(), qPrintable(program.Dialogs().Titles().join(", ")));
    QCOMPARE(program.AdvancedWidget()->GetTree()->topLevelItemCount(), 1 + perExtension.size());
    for (int e = 0; e < perExtension.size(); ++e)
        QCOMPARE(RowLabels(program.AdvancedWidget()->GetTree(), 1 + e), rows.at(e));

    // Saved again unchanged, the file keeps every byte.
    const QString again = program.WorkPath(QStringLiteral("again.bin"));
    STEP(SaveThroughMenu(program, again));
    STEP(CompareBytes(ReadFileBytes(again), bytes));
}

void tst_DEZA_JourneyAdvanced::tooLargeIsNotSaved()
{
    JourneyProgram program;
    STEP(StartNewEdid(program));
    STEP(AddExtension(program));
    QTreeWidget* tree = program.AdvancedWidget()->GetTree();
    QWidget* stack = program.AdvancedWidget()->GetStack();
    QComboBox* combo = AddCombo(tree, 1);
    QVERIFY(combo != nullptr);

    // Video Data Blocks of at most 31 descriptors each, filled with "Add"
    // until the space check speaks.
    int descriptors = 0;
    int blocks = 0;
    while (program.Dialogs().messages.isEmpty() && descriptors < 200)
    {
        if (descriptors % 31 == 0)
        {
            STEP(AddBlockFromCombo(combo, QStringLiteral("Video Data Block")));
            ++blocks;
        }
        QVERIFY(program.Click(ShownByText<QPushButton>(stack, QStringLiteral("Add"))));
        QVERIFY(program.Settle());
        ++descriptors;
    }
    // 123 bytes hold three full blocks (3 x 32) and a fourth with 26
    // descriptors: the 27th does not fit.
    QCOMPARE(blocks, 4);
    QCOMPARE(descriptors, 3 * 31 + 27);
    QCOMPARE(program.Dialogs().messages.size(), 1);
    QCOMPARE(program.Dialogs().messages.at(0).icon, QMessageBox::Warning);
    QCOMPARE(program.Dialogs().messages.at(0).title, QStringLiteral("Insufficient space "));
    QCOMPARE(program.Dialogs().messages.at(0).text, QStringLiteral("Insufficient space in this CEA Block."));
    QVERIFY(program.WaitUntil([&]() { return program.Window()->GetInsufficientSpaceLabel()->isVisible(); }));

    // Save As is refused before a path is asked, and nothing is written:
    // a new name is not created, an existing file keeps its bytes.
    const QString target = program.WorkPath(QStringLiteral("too-large.bin"));
    const QString existing = program.WorkPath(QStringLiteral("existing.bin"));
    const QByteArray before = QByteArray::fromHex("00FFFFFFFFFFFF00");
    QVERIFY(WriteFileBytes(existing, before));
    for (const QString& path : {target, existing})
    {
        const int shown = program.Dialogs().messages.size();
        program.AnswerNextFile(path);
        QVERIFY(program.ChooseMenuItem(QStringLiteral("File"), QStringLiteral("Save As...")));
        QVERIFY(program.WaitForMessages(shown + 1));
        QCOMPARE(program.Dialogs().messages.last().icon, QMessageBox::Warning);
        QCOMPARE(program.Dialogs().messages.last().title, QStringLiteral("Cannot Save "));
        QCOMPARE(program.Dialogs().messages.last().text,
                 QStringLiteral("You can't save this EDID. Not enough space in EDID blocks."));
        QVERIFY(program.Settle());
        QCOMPARE(program.Dialogs().messages.size(), shown + 1);
        // The path was never asked for.
        QVERIFY(program.Dialogs().fileRequests.isEmpty());
        QCOMPARE(program.Dialogs().files, QStringList({path}));
        program.Dialogs().files.clear();
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(ReadFileBytes(existing), before);
        QCOMPARE(program.Window()->windowTitle(), program.Window()->GetBaseTitle());
        QVERIFY(program.Window()->GetInsufficientSpaceLabel()->isVisible());
    }
    QCOMPARE(QDir(program.WorkPath(QString())).entryList(QDir::Files),
             QStringList({"existing.bin", "rorivedorevoversionsconfig"}));

    // The last descriptor deleted, the content fits again: the icon goes and
    // the save writes the full 128-byte block.
    QListWidget* entries = ShownList(stack);
    QVERIFY(entries != nullptr);
    QCOMPARE(entries->count(), 27);
    STEP(ClickEntry(entries, 26));
    QVERIFY(program.Click(ShownByText<QPushButton>(stack, QStringLiteral("Delete"))));
    QVERIFY(program.Settle());
    QCOMPARE(entries->count(), 26);
    QVERIFY(program.WaitUntil([&]() { return !program.Window()->GetInsufficientSpaceLabel()->isVisible(); }));
    QCOMPARE(program.Dialogs().messages.size(), 3);
    STEP(SaveThroughMenu(program, existing));
    const QByteArray bytes = ReadFileBytes(existing);
    STEP(CompareBytes(bytes.left(128), NEW_BASE_BLOCK));
    // Three blocks of 31 descriptors and one of 26, all VIC 1 (the first
    // format offered): 123 bytes, the whole room between header and checksum.
    const QByteArray full = Hex("5F") + QByteArray(31, '\x01');
    STEP(CompareBytes(bytes.mid(128), Hex("02 03 7F 00") + full + full + full + Hex("5A") +
                                          QByteArray(26, '\x01') + Hex("8E")));

    // An edit that lengthens a block without adding one: four descriptors
    // fewer make room for an HDR Static Metadata block (4 bytes), which
    // fills the 123 bytes again; enabling its maximum luminance takes one
    // byte more. The save checks the space itself, refuses, and the file
    // keeps the last bytes that fitted.
    for (int i = 0; i < 4; ++i)
    {
        STEP(ClickEntry(entries, entries->count() - 1));
        QVERIFY(program.Click(ShownByText<QPushButton>(stack, QStringLiteral("Delete"))));
        QVERIFY(program.Settle());
    }
    QCOMPARE(entries->count(), 22);
    STEP(AddBlockFromCombo(combo, QStringLiteral("HDR Static Metadata")));
    QVERIFY(program.Settle());
    QCOMPARE(RowLabels(tree, 1).last(), QStringLiteral("HDR Static Metadata"));
    QCOMPARE(program.Dialogs().messages.size(), 3);
    QVERIFY(!program.Window()->GetInsufficientSpaceLabel()->isVisible());
    STEP(ClickCheck(ShownByText<QCheckBox>(stack, QStringLiteral("Enable"))));
    QVERIFY(program.Settle());
    // The space check follows the edit at once: its warning and the icon
    // come before any save.
    QVERIFY(program.WaitForMessages(4));
    QCOMPARE(program.Dialogs().messages.at(3).title, QStringLiteral("Insufficient space "));
    QCOMPARE(program.Dialogs().messages.at(3).text, QStringLiteral("Insufficient space in this CEA Block."));
    QVERIFY(program.WaitUntil([&]() { return program.Window()->GetInsufficientSpaceLabel()->isVisible(); }));
    const int asked = program.Dialogs().fileRequests.size();
    program.AnswerNextFile(existing);
    QVERIFY(program.ChooseMenuItem(QStringLiteral("File"), QStringLiteral("Save As...")));
    QVERIFY(program.WaitForMessages(5));
    QVERIFY(program.Settle());
    QCOMPARE(program.Dialogs().Titles().mid(3), QStringList({"Insufficient space ", "Cannot Save "}));
    QCOMPARE(program.Dialogs().messages.last().text,
             QStringLiteral("You can't save this EDID. Not enough space in EDID blocks."));
    QCOMPARE(program.Dialogs().fileRequests.size(), asked);
    QCOMPARE(program.Dialogs().files, QStringList({existing}));
    program.Dialogs().files.clear();
    STEP(CompareBytes(ReadFileBytes(existing), bytes));
    // The refused save shows the space icon.
    QVERIFY(program.WaitUntil([&]() { return program.Window()->GetInsufficientSpaceLabel()->isVisible(); }));
}

void tst_DEZA_JourneyAdvanced::tooLargeDisplayIdIsNotSaved()
{
    JourneyProgram program;
    STEP(StartNewEdid(program));
    STEP(AddExtension(program, true));
    QTreeWidget* tree = program.AdvancedWidget()->GetTree();
    QComboBox* combo = AddCombo(tree, 1);
    QVERIFY(combo != nullptr);

    // One block of each kind, in the combo's order, until the space check
    // speaks: the 15th kind does not fit beside the first 14.
    const QStringList kinds = GetDisplayIdBlockNames(1, GUI_DISPLAY_ID_BLOCK_COUNT - 1);
    int added = 0;
    while (program.Dialogs().messages.isEmpty() && added < kinds.size())
    {
        STEP(AddBlockFromCombo(combo, kinds.at(added)));
        QVERIFY(program.Settle());
        ++added;
    }
    QCOMPARE(added, 15);
    QCOMPARE(RowLabels(tree, 1).last(), QStringLiteral("Transfer Characteristics"));
    QCOMPARE(program.Dialogs().messages.size(), 1);
    QCOMPARE(program.Dialogs().messages.at(0).icon, QMessageBox::Warning);
    QCOMPARE(program.Dialogs().messages.at(0).title, QStringLiteral("Insufficient space "));
    QCOMPARE(program.Dialogs().messages.at(0).text,
             QStringLiteral("Insufficient space in this Display ID Block."));
    QVERIFY(program.WaitUntil([&]() { return program.Window()->GetInsufficientSpaceLabel()->isVisible(); }));

    // Save As is refused before a path is asked; nothing is written.
    const QString target = program.WorkPath(QStringLiteral("display-id.bin"));
    program.AnswerNextFile(target);
    QVERIFY(program.ChooseMenuItem(QStringLiteral("File"), QStringLiteral("Save As...")));
    QVERIFY(program.WaitForMessages(2));
    QVERIFY(program.Settle());
    QCOMPARE(program.Dialogs().Titles(), QStringList({"Insufficient space ", "Cannot Save "}));
    QCOMPARE(program.Dialogs().messages.last().text,
             QStringLiteral("You can't save this EDID. Not enough space in EDID blocks."));
    QVERIFY(program.Dialogs().fileRequests.isEmpty());
    QCOMPARE(program.Dialogs().files, QStringList({target}));
    program.Dialogs().files.clear();
    QVERIFY(!QFileInfo::exists(target));

    // The last block's row chosen and deleted with the Delete key: the rest
    // fits, the icon goes and the save writes the 14 blocks.
    STEP(ClickRow(program, 1, tree->topLevelItem(1)->childCount() - 1));
    program.Window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(program.Window(), TEST_WAIT_MS));
    QTest::keyClick(tree, Qt::Key_Delete);
    QVERIFY(program.WaitUntil([&]() { return RowLabels(tree, 1).size() == 15; }));
    QCOMPARE(RowLabels(tree, 1), QStringList({"Header"}) + kinds.mid(0, 14));
    QVERIFY(program.WaitUntil([&]() { return !program.Window()->GetInsufficientSpaceLabel()->isVisible(); }));
    STEP(SaveThroughMenu(program, target));
    QCOMPARE(program.Dialogs().messages.size(), 2);
    const QByteArray bytes = ReadFileBytes(target);
    QByteArray base = NEW_BASE_BLOCK;
    base[126] = 1;
    STEP(CompareBytes(bytes.left(128), WithChecksum(base)));
    STEP(CompareBytes(bytes.mid(128), DISPLAY_ID_FIRST_FOURTEEN));
}

QTEST_MAIN(tst_DEZA_JourneyAdvanced)
#include "tst_DEZA_JourneyAdvanced.moc"
