// The five DisplayID timing-list editors (Types I, II, III, V and VI): new
// state, Add / Delete / switch with their emissions, the payload limits and
// their message, loads (pages replaced, the held block loaded again, more
// timings than an Add allows), the page <-> record conversions (blank and
// back porch, pixel clock, Type V formula, Type VI extras) and the bits each
// page control sets in the written block.

#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDetailedTimingType1.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDetailedTimingType2.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDetailedTimingType6.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassShortTimingType3.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassShortTimingType5.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassTimingDataWidget.h"
#include "TestData.h"

namespace
{
// Short aliases for the five block models the timing editors wrap, used in templates and
// constructors throughout.
typedef CLASS_VIDEO_TIMING_BLOCK_TYPE1 B1;
typedef CLASS_VIDEO_TIMING_BLOCK_TYPE2 B2;
typedef CLASS_VIDEO_TIMING_BLOCK_TYPE3 B3;
typedef CLASS_VIDEO_TIMING_BLOCK_TYPE5 B5;
typedef CLASS_VIDEO_TIMING_BLOCK_TYPE6 B6;

// A plain timing of each kind (1920 x 1080, 60 Hz).
B1::T_TIMING Timing1()
{
    // 1920 x 1080 with totals of 1920+88+44+148 = 2200 by 1080+4+5+36 = 1125; 148,500,000 Hz /
    // (2200 x 1125) = 60 Hz.
    B1::T_TIMING t;
    t.pixelClock = 148500000;
    t.aspectRatio = ASPECT_16_9;
    t.hActive = 1920;
    t.hFrontPorch = 88;
    t.hSyncWidth = 44;
    t.hBackPorch = 148;
    t.vActive = 1080;
    t.vFrontPorch = 4;
    t.vSyncWidth = 5;
    t.vBackPorch = 36;
    t.hSyncPositive = true;
    t.vSyncPositive = true;
    return t;
}
// The same mode with sync 48 and back porch 144. All horizontal values are multiples of 8, and the
// blank is still 88+48+144 = 280.
B2::T_TIMING Timing2()
{
    B2::T_TIMING t;
    // This model's clock is a double; WrittenAndReloadedClock converts it to qint64 before
    // comparing.
    t.pixelClock = 148500000.0;
    t.hActive = 1920;
    t.hFrontPorch = 88;
    t.hSyncWidth = 48;
    t.hBackPorch = 144;
    t.vActive = 1080;
    t.vFrontPorch = 4;
    t.vSyncWidth = 5;
    t.vBackPorch = 36;
    return t;
}
// Only aspect, width and refresh: the three things a three-byte Type III descriptor holds.
B3::T_TIMING Timing3()
{
    B3::T_TIMING t;
    t.aspectRatio = ASPECT_16_9;
    t.hActive = 1920;
    t.refreshRate = 60;
    return t;
}
// Formula 1 with no fraction. type5Formula replaces the formula and fraction per row.
B5::T_TIMING Timing5()
{
    B5::T_TIMING t;
    t.timingFormula = 1;
    t.hActive = 3840;
    t.vActive = 2160;
    t.refreshRate = 60;
    return t;
}
// -1 in the aspect ratio and the three extras is what type6Extras reads back from a page without
// More Info, so this is the plain 14-byte form.
B6::T_TIMING Timing6()
{
    B6::T_TIMING t;
    t.pixelClock = 148500000;
    t.hActive = 1920;
    t.hFrontPorch = 88;
    t.hSyncWidth = 44;
    t.hBackPorch = 148;
    t.vActive = 1080;
    t.vFrontPorch = 4;
    t.vSyncWidth = 5;
    t.vBackPorch = 36;
    t.aspectRatio = -1.0f;
    t.sizeMultiplier = -1;
    t.verticalImageBaseSize = -1;
    t.aspectMultiplier = -1;
    return t;
}

// The checks of one timing-list editor, bound to its classes.
struct T_LIST_CASE
{
    // Compared with GetTitle and with the title of the warning an Add past the limit raises.
    QString title;
    // Caption of the label whose buddy is the page combo; newEditor checks it finds the editor's
    // own combo.
    QString comboLabel;
    // Expected value of the Revision spin, and of header byte 1 of an empty written block, whose
    // flags are 0.
    int revision = 0;
    // Expected GetTimingType of every page. loadPastTheAddLimit also maps it to a descriptor size.
    int pageType = 0;
    // Pages an Add still accepts, counted from none (plain pages for Type VI).
    int mostPages = 0;
    // Builds an editor around a fresh empty model, with no parent.
    std::function<CLASS_ABSTRACT_EDID_WIDGET*()> make;
    // A block holding count plain timings, loaded through the load slot.
    std::function<void(CLASS_ABSTRACT_EDID_WIDGET*, int count)> load;
    // Runs the editor's write slot, which rebuilds its held block from the pages.
    std::function<void(CLASS_ABSTRACT_EDID_WIDGET*)> write;
    // The raw bytes of the block the editor holds at the time of the call.
    std::function<QByteArray(CLASS_ABSTRACT_EDID_WIDGET*)> heldBytes;
    // Passes the editor's own held block back into its load slot.
    std::function<void(CLASS_ABSTRACT_EDID_WIDGET*)> loadHeldAgain;
};

// Binds editor class E and model M into type-erased lambdas, so one test body can run against all
// five editors; timing supplies the plain descriptor that load repeats.
template <class E, class M>
T_LIST_CASE MakeCase(const QString& title, const QString& comboLabel, int revision, int pageType,
                     int mostPages, typename M::T_TIMING (*timing)())
{
    T_LIST_CASE c;
    c.title = title;
    c.comboLabel = comboLabel;
    c.revision = revision;
    c.pageType = pageType;
    c.mostPages = mostPages;
    // Each call makes a new model for the new editor.
    c.make = []() -> CLASS_ABSTRACT_EDID_WIDGET* { return new E(new M(), nullptr); };
    c.load = [timing](CLASS_ABSTRACT_EDID_WIDGET* editor, int count)
    {
        // A new model per load. UpdateRawData runs before the slot so the block's bytes already
        // match its timings, because heldBytes right after a load is compared with later writes.
        auto* block = new M();
        QList<typename M::T_TIMING> timings;
        for (int i = 0; i < count; ++i)
            timings.append(timing());
        block->SetTimings(timings);
        block->UpdateRawData();
        static_cast<E*>(editor)->SLOT_UpdateTiming(block);
    };
    c.write = [](CLASS_ABSTRACT_EDID_WIDGET* editor) { static_cast<E*>(editor)->SLOT_WriteTiming(); };
    c.heldBytes = [](CLASS_ABSTRACT_EDID_WIDGET* editor)
    { return static_cast<E*>(editor)->GetDataBlock()->GetRawData(); };
    c.loadHeldAgain = [](CLASS_ABSTRACT_EDID_WIDGET* editor)
    {
        E* e = static_cast<E*>(editor);
        // The editor is handed the very block it holds; loadHeldBlockAgain expects the same pages
        // and bytes afterwards.
        e->SLOT_UpdateTiming(e->GetDataBlock());
    };
    return c;
}

const QList<T_LIST_CASE>& Cases()
{
    // mostPages is 248 divided by the descriptor size, rounded down. Type I: 12 x 20 = 240 and 13
    // would be 260. Type II: 22 x 11 = 242. Type III: 82 x 3 = 246. Type V: 35 x 7 = 245. Type VI:
    // 17 x 14 = 238.
    static const QList<T_LIST_CASE> cases = {
        MakeCase<CLASS_DETAILED_TIMING_TYPE1, B1>("Detailed Timing Type 1", "Detailed Timing Data", 1, 0, 12,
                                                  &Timing1),
        MakeCase<CLASS_DETAILED_TIMING_TYPE2, B2>("Detailed Timing Type 2", "Detailed Timing Data", 0, 1, 22,
                                                  &Timing2),
        MakeCase<CLASS_SHORT_TIMING_TYPE3, B3>("Short Timing Type 3", "Short Timing Data", 1, 2, 82,
                                               &Timing3),
        MakeCase<CLASS_SHORT_TIMING_TYPE5, B5>("Short Timing Type 5", "Short Timing Data", 0, 4, 35,
                                               &Timing5),
        MakeCase<CLASS_DETAILED_TIMING_TYPE6, B6>("Detailed Timing Type 6", "Detailed Timing Data", 0, 5, 17,
                                                  &Timing6),
    };
    return cases;
}

void AddCaseRows()
{
    QTest::addColumn<int>("index");
    // One row per editor, named by its title and carrying its index into Cases.
    for (int i = 0; i < Cases().size(); ++i)
        QTest::newRow(qPrintable(Cases().at(i).title)) << i;
}

QComboBox* PageCombo(QWidget* editor)
{
    // Direct children only: each page has its own combos, but those are the page's children, so
    // this yields the editor's page combo.
    return editor->findChild<QComboBox*>(QString(), Qt::FindDirectChildrenOnly);
}

QStringList ComboTexts(QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

// The pages still alive, in the order the editor shows them in its combo
// (the one cell they share holds them in that order).
QList<CLASS_TIMING_DATA_WIDGET*> Pages(QWidget* editor)
{
    return editor->findChildren<CLASS_TIMING_DATA_WIDGET*>(QString(), Qt::FindDirectChildrenOnly);
}

CLASS_TIMING_DATA_WIDGET* VisiblePage(QWidget* editor)
{
    // Gives the single page not hidden; null when none is shown or when two are, so a switch that
    // leaves two visible fails the comparison.
    CLASS_TIMING_DATA_WIDGET* visible = nullptr;
    for (CLASS_TIMING_DATA_WIDGET* page : Pages(editor))
    {
        if (!page->isHidden())
        {
            if (visible != nullptr)
                return nullptr; // more than one
            visible = page;
        }
    }
    return visible;
}

QPushButton* Button(QWidget* editor, const char* text)
{
    // Found by the button text, as a user sees it.
    return FindByText<QPushButton>(editor, QString::fromLatin1(text));
}

void ClickAdd(QWidget* editor, int times = 1)
{
    // All clicks go through the button; Pump runs once after the last one, so the counts checked
    // next include every click.
    for (int i = 0; i < times; ++i)
        Button(editor, "Add")->click();
    Pump();
}

// Block bytes of a one-page editor after a change of its page, against the
// bytes before: they differ in exactly the expected bit.
typedef std::function<void(CLASS_TIMING_DATA_WIDGET*)> T_PAGE_CHANGE;
} // namespace
// A QTest column of T_PAGE_CHANGE needs this declaration, and it must stand at global scope, which
// is why the anonymous namespace is closed around it.
Q_DECLARE_METATYPE(T_PAGE_CHANGE)
namespace
{
struct T_BIT_CASE
{
    // Timing type number 1, 2, 3, 5 or 6; WriteOnePage picks the editor by it.
    int editor;
    const char* name;
    T_PAGE_CHANGE change;
    int byte; // index in the block, header included
    // The bits expected to differ. It may cover several bits when a change moves a code from one
    // value to another, since those bits are the XOR of the two codes.
    int mask;
};
} // namespace

class TestDisplayIdTimingEditors : public QObject
{
    Q_OBJECT

private slots:
    void newEditor_data() { AddCaseRows(); }
    void newEditor();
    void addDeleteSwitch_data() { AddCaseRows(); }
    void addDeleteSwitch();
    void addLimit_data() { AddCaseRows(); }
    void addLimit();
    void loadReplacesPages_data() { AddCaseRows(); }
    void loadReplacesPages();
    void loadPastTheAddLimit_data() { AddCaseRows(); }
    void loadPastTheAddLimit();
    void loadHeldBlockAgain_data() { AddCaseRows(); }
    void loadHeldBlockAgain();
    void type6LimitCountsExtras();
    void type6MoreInfoRefusedPastTheLimit();
    void blankAndBackPorch_data();
    void blankAndBackPorch();
    void pixelClock_data();
    void pixelClock();
    void type1FromWizardKeepsCodes();
    void type2StereoShown();
    void type5Formula_data();
    void type5Formula();
    void type6Extras();
    void type3ActiveInEights();
    void pageBits_data();
    void pageBits();
    void reservedCodeGoneOnceChanged_data();
    void reservedCodeGoneOnceChanged();
};

void TestDisplayIdTimingEditors::newEditor()
{
    // A new editor has no pages, Revision at the case's value, Flags 0, Add and Delete with icons,
    // and writes a header-only block.
    QFETCH(int, index);
    const T_LIST_CASE& c = Cases().at(index);
    std::unique_ptr<CLASS_ABSTRACT_EDID_WIDGET> editor(c.make());
    QCOMPARE(editor->GetTitle(), c.title);
    QCOMPARE(PageCombo(editor.get())->count(), 0);
    QVERIFY(Pages(editor.get()).isEmpty());
    QCOMPARE(FindByCaption<QSpinBox>(editor.get(), QStringLiteral("Revision"))->value(), c.revision);
    QCOMPARE(FindByCaption<QSpinBox>(editor.get(), QStringLiteral("Flags"))->value(), 0);
    // The combo found by its label caption must be the same object as the editor's direct-child
    // combo.
    QCOMPARE(FindByCaption<QComboBox>(editor.get(), c.comboLabel), PageCombo(editor.get()));
    QVERIFY(!Button(editor.get(), "Add")->icon().isNull());
    QVERIFY(!Button(editor.get(), "Delete")->icon().isNull());
    c.write(editor.get());
    const QByteArray bytes = c.heldBytes(editor.get());
    // Three header bytes and no payload: byte 2, the payload length, is 0.
    QCOMPARE(bytes.size(), 3);
    QCOMPARE(static_cast<int>(static_cast<Byte>(bytes.at(1))), c.revision);
    QCOMPARE(static_cast<int>(bytes.at(2)), 0);
}

void TestDisplayIdTimingEditors::addDeleteSwitch()
{
    QFETCH(int, index);
    const T_LIST_CASE& c = Cases().at(index);
    std::unique_ptr<CLASS_ABSTRACT_EDID_WIDGET> editor(c.make());
    // Counts change emissions from here on; each Add or Delete emits once, and a combo switch
    // emits none.
    QSignalSpy changed(editor.get(), &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    QComboBox* combo = PageCombo(editor.get());

    ClickAdd(editor.get(), 3);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(ComboTexts(combo), QStringList({"1", "2", "3"}));
    // Each Add makes its page current, so after three Adds the combo is at index 2 and the third
    // page shows.
    QCOMPARE(combo->currentIndex(), 2);
    QList<CLASS_TIMING_DATA_WIDGET*> pages = Pages(editor.get());
    QCOMPARE(pages.size(), 3);
    QCOMPARE(VisiblePage(editor.get()), pages.at(2));
    for (CLASS_TIMING_DATA_WIDGET* page : pages)
    {
        QCOMPARE(page->GetTitle(), QStringLiteral("Timing"));
        // Every page carries the editor's page type, the value loadPastTheAddLimit maps to a
        // descriptor size.
        QCOMPARE(page->GetTimingType(), c.pageType);
    }

    // The switch follows the combo and emits nothing.
    combo->setCurrentIndex(0);
    Pump();
    QCOMPARE(VisiblePage(editor.get()), pages.at(0));
    QCOMPARE(changed.count(), 3);

    // Delete page "2": "1" and "2" stay, the first page is shown, the third
    // is now page "2".
    combo->setCurrentIndex(1);
    Pump();
    Button(editor.get(), "Delete")->click();
    Pump();
    QCOMPARE(changed.count(), 4);
    QCOMPARE(ComboTexts(combo), QStringList({"1", "2"}));
    QCOMPARE(combo->currentIndex(), 0);
    // The deleted page is no longer a direct child; the remaining two keep their order, and the
    // old third is now labelled "2".
    QCOMPARE(Pages(editor.get()), QList<CLASS_TIMING_DATA_WIDGET*>({pages.at(0), pages.at(2)}));
    QCOMPARE(VisiblePage(editor.get()), pages.at(0));

    // Two pages written: two descriptors.
    c.write(editor.get());
    // Taken before the last pages go, to check afterwards that two pages wrote a real payload.
    const QByteArray two = c.heldBytes(editor.get());
    Button(editor.get(), "Delete")->click();
    Button(editor.get(), "Delete")->click();
    Pump();
    // Two more deletes emit twice: 4 + 2 = 6.
    QCOMPARE(changed.count(), 6);
    // Delete without a page does nothing.
    Button(editor.get(), "Delete")->click();
    Pump();
    QCOMPARE(changed.count(), 6);
    c.write(editor.get());
    QCOMPARE(static_cast<int>(c.heldBytes(editor.get()).at(2)), 0);
    // Two descriptors of at least 3 bytes each, the Type III size being the smallest, make a
    // payload of 6 or more.
    QVERIFY(static_cast<Byte>(two.at(2)) >= 2 * 3);
}

void TestDisplayIdTimingEditors::addLimit()
{
    QFETCH(int, index);
    const T_LIST_CASE& c = Cases().at(index);
    // Collects the messages the editor raises while the test runs, each with title, text and icon.
    DialogResponder dialogs;
    std::unique_ptr<CLASS_ABSTRACT_EDID_WIDGET> editor(c.make());
    QSignalSpy changed(editor.get(), &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    ClickAdd(editor.get(), c.mostPages);
    QCOMPARE(PageCombo(editor.get())->count(), c.mostPages);
    QCOMPARE(changed.count(), c.mostPages);
    QVERIFY(dialogs.messages.isEmpty());

    // One Add past the limit: no page, no emission, exactly one warning.
    ClickAdd(editor.get());
    QCOMPARE(PageCombo(editor.get())->count(), c.mostPages);
    QCOMPARE(changed.count(), c.mostPages);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.at(0).title, c.title);
    QCOMPARE(dialogs.messages.at(0).text,
             QStringLiteral("No room for another timing: a DisplayID data block holds at most 248 bytes."));
    QCOMPARE(dialogs.messages.at(0).icon, QMessageBox::Warning);

    // What the pages write stays within the payload.
    c.write(editor.get());
    const QByteArray bytes = c.heldBytes(editor.get());
    QVERIFY(static_cast<Byte>(bytes.at(2)) <= 248);
    // The block is header plus payload. For Type I, 12 pages give a payload of 240 and 243 bytes
    // in all.
    QCOMPARE(bytes.size(), 3 + static_cast<Byte>(bytes.at(2)));
}

void TestDisplayIdTimingEditors::loadReplacesPages()
{
    QFETCH(int, index);
    const T_LIST_CASE& c = Cases().at(index);
    std::unique_ptr<CLASS_ABSTRACT_EDID_WIDGET> editor(c.make());
    // The five pages from Add must all be replaced by the load, not kept alongside it.
    ClickAdd(editor.get(), 5);
    QSignalSpy changed(editor.get(), &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    c.load(editor.get(), 2);
    // The spy starts after the Adds, so these are the emissions of loading two timings.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(ComboTexts(PageCombo(editor.get())), QStringList({"1", "2"}));
    // After a load the last page is current.
    QCOMPARE(PageCombo(editor.get())->currentIndex(), 1);
    Pump();
    // Pages are counted only after Pump, whereas the combo was checked straight after the load.
    QCOMPARE(Pages(editor.get()).size(), 2);
    QCOMPARE(VisiblePage(editor.get()), Pages(editor.get()).at(1));

    // A block without timings leaves no page.
    c.load(editor.get(), 0);
    Pump();
    QCOMPARE(PageCombo(editor.get())->count(), 0);
    QVERIFY(Pages(editor.get()).isEmpty());
}

void TestDisplayIdTimingEditors::loadPastTheAddLimit()
{
    // A block may carry more timings than an Add would accept (up to the
    // 255 bytes of its payload length): a load shows them all, silently,
    // and writes them back.
    QFETCH(int, index);
    const T_LIST_CASE& c = Cases().at(index);
    DialogResponder dialogs;
    std::unique_ptr<CLASS_ABSTRACT_EDID_WIDGET> editor(c.make());
    // Descriptor bytes per page type: 20 for I, 11 for II, 3 for III, 7 for V, and 14 for VI
    // through the default branch.
    const int size = c.pageType == 0   ? 20
                     : c.pageType == 1 ? 11
                     : c.pageType == 2 ? 3
                     : c.pageType == 4 ? 7
                                       : 14;
    // As many as fit in 255 payload bytes: Type II 23 (253 bytes), Type III 85 (255), Type V 36
    // (252), Type VI 18 (252), each above mostPages; Type I 12 equals it.
    const int count = 255 / size;
    c.load(editor.get(), count);
    // Read right after the load, so the later write must reproduce the loaded block exactly.
    const QByteArray loaded = c.heldBytes(editor.get());
    QCOMPARE(PageCombo(editor.get())->count(), count);
    QVERIFY(dialogs.messages.isEmpty());
    c.write(editor.get());
    QCOMPARE(ToHex(c.heldBytes(editor.get())), ToHex(loaded));
}

void TestDisplayIdTimingEditors::loadHeldBlockAgain()
{
    QFETCH(int, index);
    const T_LIST_CASE& c = Cases().at(index);
    std::unique_ptr<CLASS_ABSTRACT_EDID_WIDGET> editor(c.make());
    // Three plain timings; handing the held block back must neither duplicate nor drop a page.
    c.load(editor.get(), 3);
    const QByteArray loaded = c.heldBytes(editor.get());
    c.loadHeldAgain(editor.get());
    Pump();
    QCOMPARE(PageCombo(editor.get())->count(), 3);
    QCOMPARE(Pages(editor.get()).size(), 3);
    c.write(editor.get());
    QCOMPARE(ToHex(c.heldBytes(editor.get())), ToHex(loaded));
}

void TestDisplayIdTimingEditors::type6LimitCountsExtras()
{
    DialogResponder dialogs;
    CLASS_DETAILED_TIMING_TYPE6 editor(new B6(), nullptr);
    // 13 pages with the extras take 221 bytes: a 14th fits (235), a 15th
    // would not (252).
    for (int i = 0; i < 14; ++i)
    {
        ClickAdd(&editor);
        // The extras are set right after each Add, so every following Add is judged with 17 bytes
        // per page already counted.
        Pages(&editor).last()->SetAdditionalInfo(true);
    }
    QCOMPARE(PageCombo(&editor)->count(), 14);
    QVERIFY(dialogs.messages.isEmpty());
    ClickAdd(&editor);
    QCOMPARE(PageCombo(&editor)->count(), 14);
    QCOMPARE(dialogs.messages.size(), 1);
    editor.SLOT_WriteTiming();
    // 14 pages of 14 + 3 bytes: the payload is 14 x 17 = 238.
    QCOMPARE(static_cast<int>(static_cast<Byte>(editor.GetDataBlock()->GetRawData().at(2))), 14 * 17);
}

void TestDisplayIdTimingEditors::type6MoreInfoRefusedPastTheLimit()
{
    DialogResponder dialogs;
    CLASS_DETAILED_TIMING_TYPE6 editor(new B6(), nullptr);
    // 17 plain pages of 14 bytes: a payload of 238.
    ClickAdd(&editor, 17); // 238 bytes
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    const QList<CLASS_TIMING_DATA_WIDGET*> pages = Pages(&editor);
    // Three pages with the extras: 247 bytes; the fourth would make 250.
    for (int i = 0; i < 4; ++i)
    {
        FindByCaption<QCheckBox>(pages.at(i), QStringLiteral("More Info"))->click();
        Pump();
    }
    // Three accepted checks, three emissions; the refused fourth emits nothing.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("Detailed Timing Type 6"));
    QCOMPARE(
        dialogs.messages.at(0).text,
        QStringLiteral("No room for the extra information: a DisplayID data block holds at most 248 bytes."));
    QVERIFY(pages.at(2)->HasAdditionalInfo());
    // The refused page's More Info is cleared again, so it keeps its 14-byte form.
    QVERIFY(!pages.at(3)->HasAdditionalInfo());
    editor.SLOT_WriteTiming();
    QCOMPARE(static_cast<int>(static_cast<Byte>(editor.GetDataBlock()->GetRawData().at(2))), 247);
    // Unchecking shortens the block: told as well.
    FindByCaption<QCheckBox>(pages.at(0), QStringLiteral("More Info"))->click();
    Pump();
    QCOMPARE(changed.count(), 4);
}

// A new editor of EDITOR loaded with timing t whose horizontal porches are
// replaced; *writeBack then writes and gives the written horizontal and
// vertical back porches and the horizontal blank the block's bytes hold.
template <class EDITOR, class BLOCK>
EDITOR* LoadPorches(typename BLOCK::T_TIMING t, int frontPorch, int syncWidth, int backPorch,
                    std::function<QList<int>()>* writeBack)
{
    // The editor starts with an empty model and is then loaded with a block of one timing. The
    // caller owns the returned editor, and writeBack holds its raw pointer, so writeBack may only
    // run while that editor lives.
    auto* editor = new EDITOR(new BLOCK(), nullptr);
    auto* block = new BLOCK();
    t.hFrontPorch = frontPorch;
    t.hSyncWidth = syncWidth;
    t.hBackPorch = backPorch;
    block->SetTimings({t});
    editor->SLOT_UpdateTiming(block);
    *writeBack = [editor]()
    {
        editor->SLOT_WriteTiming();
        const typename BLOCK::T_TIMING w = editor->GetDataBlock()->GetTimings().at(0);
        // The block's bytes read back give the blank written.
        const BLOCK reread(editor->GetDataBlock()->GetRawData());
        const typename BLOCK::T_TIMING r = reread.GetTimings().at(0);
        // Written horizontal and vertical back porches, then front + sync + back of the reparsed
        // timing, which is the horizontal blank.
        return QList<int>{w.hBackPorch, w.vBackPorch, r.hFrontPorch + r.hSyncWidth + r.hBackPorch};
    };
    return editor;
}

// The clock a new timing of megahertz is written with, and again after the
// block's bytes are loaded back, in hertz.
template <class EDITOR, class BLOCK> QPair<qint64, qint64> WrittenAndReloadedClock(double megahertz)
{
    // One new page; its clock spin is set in MHz and written. The written bytes are then parsed
    // into a new model, loaded, and written again, so both clocks come out in hertz.
    EDITOR editor(new BLOCK(), nullptr);
    ClickAdd(&editor);
    Pages(&editor).at(0)->PixelClockSpin()->setValue(megahertz);
    editor.SLOT_WriteTiming();
    // Through qint64 because Type II keeps the clock as a double.
    const qint64 written = static_cast<qint64>(editor.GetDataBlock()->GetTimings().at(0).pixelClock);
    editor.SLOT_UpdateTiming(new BLOCK(editor.GetDataBlock()->GetRawData()));
    editor.SLOT_WriteTiming();
    return {written, static_cast<qint64>(editor.GetDataBlock()->GetTimings().at(0).pixelClock)};
}

void TestDisplayIdTimingEditors::blankAndBackPorch_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("frontPorch");
    QTest::addColumn<int>("syncWidth");
    QTest::addColumn<int>("backPorch");
    QTest::addColumn<int>("blank");
    QTest::addColumn<int>("newBlank");
    QTest::addColumn<int>("newBackPorch");
    // The new back porch is the new blank minus front porch and sync. Type I: 100 - 88 - 44 = -32.
    // Type II: 400 - 88 - 48 = 264. Type VI: 300 - 88 - 44 = 168. All three start with a blank of
    // 88+44+148 = 280, or 88+48+144 for Type II.
    QTest::newRow("Type I") << 1 << 88 << 44 << 148 << 280 << 100 << -32;
    QTest::newRow("Type II") << 2 << 88 << 48 << 144 << 280 << 400 << 264;
    QTest::newRow("Type VI") << 6 << 88 << 44 << 148 << 280 << 300 << 168;
}

void TestDisplayIdTimingEditors::blankAndBackPorch()
{
    QFETCH(int, type);
    QFETCH(int, frontPorch);
    QFETCH(int, syncWidth);
    QFETCH(int, backPorch);
    QFETCH(int, blank);
    QFETCH(int, newBlank);
    QFETCH(int, newBackPorch);
    // One timing with these porches horizontally and (4, 5, 36) vertically
    // is loaded; writeBack writes and gives the written horizontal and
    // vertical back porches and the horizontal blank the block's bytes hold.
    std::unique_ptr<QWidget> holder;
    std::function<QList<int>()> writeBack;
    if (type == 1)
        holder.reset(LoadPorches<CLASS_DETAILED_TIMING_TYPE1, B1>(Timing1(), frontPorch, syncWidth, backPorch,
                                                                  &writeBack));
    else if (type == 2)
        holder.reset(LoadPorches<CLASS_DETAILED_TIMING_TYPE2, B2>(Timing2(), frontPorch, syncWidth, backPorch,
                                                                  &writeBack));
    else
        holder.reset(LoadPorches<CLASS_DETAILED_TIMING_TYPE6, B6>(Timing6(), frontPorch, syncWidth, backPorch,
                                                                  &writeBack));
    CLASS_TIMING_DATA_WIDGET* page = Pages(holder.get()).at(0);
    QCOMPARE(FindByCaption<QSpinBox>(page, QStringLiteral("H. Blank:"))->value(), blank);
    QCOMPARE(FindByCaption<QSpinBox>(page, QStringLiteral("H. Front Porch:"))->value(), frontPorch);
    QCOMPARE(FindByCaption<QSpinBox>(page, QStringLiteral("H. Sync Width:"))->value(), syncWidth);
    // 4 + 5 + 36 = 45.
    QCOMPARE(FindByCaption<QSpinBox>(page, QStringLiteral("V. Blank:"))->value(), 45);
    QCOMPARE(writeBack(), QList<int>({backPorch, 36, blank}));

    page->HorizontalBlankSpin()->setValue(newBlank);
    // A vertical blank of 10 leaves a back porch of 10 - 4 - 5 = 1.
    page->VerticalBlankSpin()->setValue(10);
    // The back porch is not checked: it may come out negative; the block
    // holds the blank all the same.
    QCOMPARE(writeBack(), QList<int>({newBackPorch, 1, newBlank}));
}

void TestDisplayIdTimingEditors::pixelClock_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("megahertz");
    QTest::addColumn<qint64>("hertz");
    QTest::newRow("Type I 148.5") << 1 << 148.5 << qint64(148500000);
    QTest::newRow("Type I 2.01") << 1 << 2.01 << qint64(2010000);
    QTest::newRow("Type I 0.29") << 1 << 0.29 << qint64(290000);
    QTest::newRow("Type I 167772.16") << 1 << 167772.16 << qint64(167772160000);
    QTest::newRow("Type II 2.01") << 2 << 2.01 << qint64(2010000);
    QTest::newRow("Type II 594") << 2 << 594.0 << qint64(594000000);
    // Type VI works in 1 kHz steps: 0.029 MHz is 29 steps and 4194.304 MHz is 4,194,304.
    QTest::newRow("Type VI 1.001") << 6 << 1.001 << qint64(1001000);
    QTest::newRow("Type VI 0.029") << 6 << 0.029 << qint64(29000);
    QTest::newRow("Type VI 4194.304") << 6 << 4194.304 << qint64(4194304000);
}

void TestDisplayIdTimingEditors::pixelClock()
{
    // The MHz shown reach the record rounded to the nearest hertz (never
    // truncated), so the block gets the exact 10 kHz or 1 kHz step.
    QFETCH(int, type);
    QFETCH(double, megahertz);
    QFETCH(qint64, hertz);
    const QPair<qint64, qint64> clocks =
        type == 1   ? WrittenAndReloadedClock<CLASS_DETAILED_TIMING_TYPE1, B1>(megahertz)
        : type == 2 ? WrittenAndReloadedClock<CLASS_DETAILED_TIMING_TYPE2, B2>(megahertz)
                    : WrittenAndReloadedClock<CLASS_DETAILED_TIMING_TYPE6, B6>(megahertz);
    const qint64 written = clocks.first;
    const qint64 reloaded = clocks.second;
    // The first write, straight from the spin.
    QCOMPARE(written, hertz);
    // After the bytes are parsed and loaded again, so the encoding itself must hold the exact
    // value.
    QCOMPARE(reloaded, hertz);
}

void TestDisplayIdTimingEditors::type1FromWizardKeepsCodes()
{
    // The wizard hands a Type I block with one preferred timing; a clock of
    // 5,000,000,000 Hz shows as 5000 MHz and comes back exactly.
    CLASS_DETAILED_TIMING_TYPE1 editor(new B1(), nullptr);
    auto* block = new B1();
    B1::T_TIMING t = Timing1();
    // Five billion does not fit in 32 bits, hence the 64-bit literal.
    t.pixelClock = 5000000000ULL;
    t.preferred = true;
    t.stereo3dSupport = 0;
    block->SetTimings({t});
    editor.SLOT_UpdateTiming(block);
    CLASS_TIMING_DATA_WIDGET* page = Pages(&editor).at(0);
    QCOMPARE(page->PixelClockSpin()->value(), 5000.0);
    QCOMPARE(FindByCaption<QComboBox>(page, QStringLiteral("Aspect Ratio:"))->currentText(),
             QStringLiteral("16 : 9"));
    QCOMPARE(FindByCaption<QComboBox>(page, QStringLiteral("3D Stereo:"))->currentText(),
             QStringLiteral("Monoscopic"));
    editor.SLOT_WriteTiming();
    // The editor still holds the block it was loaded with, and after writing, its timing equals t,
    // so preferred, stereo 0 and the large clock all survive.
    QVERIFY(editor.GetDataBlock() == block);
    QVERIFY(editor.GetDataBlock()->GetTimings().at(0) == t);
}

void TestDisplayIdTimingEditors::type2StereoShown()
{
    CLASS_DETAILED_TIMING_TYPE2 editor(new B2(), nullptr);
    auto* block = new B2();
    B2::T_TIMING t = Timing2();
    // Stereo code 2 must select "Mono or Stereo" in the page's combo.
    t.stereo3dSupport = 2;
    block->SetTimings({t});
    editor.SLOT_UpdateTiming(block);
    QCOMPARE(FindByCaption<QComboBox>(Pages(&editor).at(0), QStringLiteral("3D Stereo:"))->currentText(),
             QStringLiteral("Mono or Stereo"));
}

void TestDisplayIdTimingEditors::type5Formula_data()
{
    QTest::addColumn<int>("formula");
    QTest::addColumn<bool>("fractional");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("byte0");
    // Formula 0 shows as Reduced Blanking V2 checked; 1 and 2 leave it clear. The block's first
    // descriptor byte is the formula, plus 0x10 for the fraction.
    QTest::newRow("formula 0") << 0 << false << true << 0x00;
    QTest::newRow("formula 1") << 1 << false << false << 0x01;
    // Formula 2 has no state of its own in the check box, yet it is written back as loaded while
    // the box is untouched.
    QTest::newRow("formula 2 kept") << 2 << false << false << 0x02;
    QTest::newRow("formula 1, 1000/1001") << 1 << true << false << 0x11;
}

void TestDisplayIdTimingEditors::type5Formula()
{
    QFETCH(int, formula);
    QFETCH(bool, fractional);
    QFETCH(bool, checked);
    QFETCH(int, byte0);
    CLASS_SHORT_TIMING_TYPE5 editor(new B5(), nullptr);
    auto* block = new B5();
    B5::T_TIMING t = Timing5();
    t.timingFormula = formula;
    t.fractionalRate = fractional;
    t.stereo3dSupport = 0;
    block->SetTimings({t});
    editor.SLOT_UpdateTiming(block);
    CLASS_TIMING_DATA_WIDGET* page = Pages(&editor).at(0);
    QCOMPARE(FindByCaption<QCheckBox>(page, QStringLiteral("Reduced Blanking V2"))->isChecked(), checked);
    QCOMPARE(FindByCaption<QCheckBox>(page, QStringLiteral("Rate x (1000/1001)"))->isChecked(), fractional);
    editor.SLOT_WriteTiming();
    QCOMPARE(static_cast<int>(static_cast<Byte>(editor.GetDataBlock()->GetRawData().at(3))), byte0);
    QVERIFY(editor.GetDataBlock()->GetTimings().at(0) == t);

    // Toggling the check gives 0 or 1; clearing the fraction clears its bit.
    FindByCaption<QCheckBox>(page, QStringLiteral("Reduced Blanking V2"))->click();
    FindByCaption<QCheckBox>(page, QStringLiteral("Rate x (1000/1001)"))->setChecked(false);
    editor.SLOT_WriteTiming();
    QCOMPARE(static_cast<int>(static_cast<Byte>(editor.GetDataBlock()->GetRawData().at(3))),
             checked ? 0x01 : 0x00);
}

void TestDisplayIdTimingEditors::type6Extras()
{
    CLASS_DETAILED_TIMING_TYPE6 editor(new B6(), nullptr);
    auto* block = new B6();
    block->SetTimings({Timing6()});
    // Raw bytes are built before loading, as in MakeCase's load.
    block->UpdateRawData();
    editor.SLOT_UpdateTiming(block);
    CLASS_TIMING_DATA_WIDGET* page = Pages(&editor).at(0);
    QVERIFY(!page->HasAdditionalInfo());

    page->SetAdditionalInfo(true);
    page->VerticalImageBaseSizeSpin()->setValue(300);
    page->SizeMultiplierSpin()->setValue(2);
    page->AspectMultiplierSpin()->setValue(128);
    editor.SLOT_WriteTiming();
    QByteArray bytes = editor.GetDataBlock()->GetRawData();
    // 14 plain bytes plus 3 bytes of extras.
    QCOMPARE(static_cast<int>(static_cast<Byte>(bytes.at(2))), 17);
    // Byte 2 bit 6 announces the extras: aspect multiplier, base size - 1
    // (12 bits), size multiplier - 1.
    QVERIFY((static_cast<Byte>(bytes.at(3 + 2)) & 0x40) != 0);
    // The 3 bytes after the plain 14. Aspect multiplier 128 is 0x80. Base size 300 - 1 = 299 =
    // 0x12B gives 0x2B, and 0x11 holds its top bits 0x1 together with size multiplier 2 - 1 = 1.
    QCOMPARE(ToHex(bytes.mid(3 + 14, 3)), QStringLiteral("80 2B 11"));
    const B6::T_TIMING written = editor.GetDataBlock()->GetTimings().at(0);
    // The written record's aspect ratio is derived from the extras, 1.5 here, instead of the -1 of
    // the plain form.
    QCOMPARE(written.aspectRatio, 1.5f);

    // Loaded back, the page shows them.
    editor.SLOT_UpdateTiming(new B6(bytes));
    // Taken with last(): no Pump ran after this load, and the page it made is the newest direct
    // child.
    page = Pages(&editor).last();
    QVERIFY(page->HasAdditionalInfo());
    QCOMPARE(page->VerticalImageBaseSizeSpin()->value(), 300);
    QCOMPARE(page->SizeMultiplierSpin()->value(), 2);
    QCOMPARE(page->AspectMultiplierSpin()->value(), 128);

    page->SetAdditionalInfo(false);
    editor.SLOT_WriteTiming();
    bytes = editor.GetDataBlock()->GetRawData();
    // Without the extras the descriptor is 14 bytes again, and the record's four extra fields
    // return to -1.
    QCOMPARE(static_cast<int>(static_cast<Byte>(bytes.at(2))), 14);
    const B6::T_TIMING plain = editor.GetDataBlock()->GetTimings().at(0);
    QCOMPARE(plain.verticalImageBaseSize, -1);
    QCOMPARE(plain.aspectMultiplier, -1);
    QCOMPARE(plain.sizeMultiplier, -1);
    QCOMPARE(plain.aspectRatio, -1.0f);
}

void TestDisplayIdTimingEditors::type3ActiveInEights()
{
    // The block holds (byte + 1) x 8 pixels: 8 is byte 0, 2048 byte 255.
    CLASS_SHORT_TIMING_TYPE3 editor(new B3(), nullptr);
    ClickAdd(&editor, 2);
    Pages(&editor).at(0)->HorizontalActiveSpin()->setValue(8);
    Pages(&editor).at(1)->HorizontalActiveSpin()->setValue(2048);
    editor.SLOT_WriteTiming();
    const QByteArray bytes = editor.GetDataBlock()->GetRawData();
    // Each descriptor is 3 bytes, so the first page's width is block byte 4 and the second's is
    // byte 7.
    QCOMPARE(static_cast<int>(static_cast<Byte>(bytes.at(3 + 1))), 0);
    QCOMPARE(static_cast<int>(static_cast<Byte>(bytes.at(6 + 1))), 255);
}

namespace
{
// The user clicks the "-" button of a polarity row.
void ClickMinus(CLASS_TIMING_DATA_WIDGET* page, const char* caption)
{
    // The caption's buddy button belongs to a QButtonGroup; the button with id 1 in that group is
    // the one clicked.
    QPushButton* plus = FindByCaption<QPushButton>(page, QString::fromLatin1(caption));
    plus->group()->button(1)->click();
}

const QList<T_BIT_CASE>& BitCases()
{
    // Editor: 1, 2, 3, 5, 6 for the type. A new page: aspect 16:9, stereo
    // "Not Defined" (3), polarities positive, checks clear.
    static const QList<T_BIT_CASE> cases = {
        {1, "I preferred", [](CLASS_TIMING_DATA_WIDGET* p) { p->SetPreferred(true); }, 3 + 3, 0x80},
        {1, "I interlaced", [](CLASS_TIMING_DATA_WIDGET* p) { p->SetInterlaced(true); }, 3 + 3, 0x10},
        {1, "I stereo 3 to 2", [](CLASS_TIMING_DATA_WIDGET* p) { p->SetStereoMode(2); }, 3 + 3, 0x20},
        {1, "I stereo 3 to 1", [](CLASS_TIMING_DATA_WIDGET* p) { p->SetStereoMode(1); }, 3 + 3, 0x40},
        {1, "I aspect 16:9 to 15:9", [](CLASS_TIMING_DATA_WIDGET* p) { p->SetAspectRatio(3); }, 3 + 3, 0x07},
        {1, "I aspect 16:9 to 5:4", [](CLASS_TIMING_DATA_WIDGET* p) { p->SetAspectRatio(0); }, 3 + 3, 0x05},
        {1, "I H sync negative", [](CLASS_TIMING_DATA_WIDGET* p) { p->SetHPolarity(false); }, 3 + 9, 0x80},
        {1, "I V sync negative", [](CLASS_TIMING_DATA_WIDGET* p) { p->SetVPolarity(false); }, 3 + 17, 0x80},
        // A click on "-" counts at once, before the event loop runs.
        {1, "I H sync minus clicked", [](CLASS_TIMING_DATA_WIDGET* p) { ClickMinus(p, "H. Pol:"); }, 3 + 9,
         0x80},
        {1, "I V sync minus clicked", [](CLASS_TIMING_DATA_WIDGET* p) { ClickMinus(p, "V. Pol:"); }, 3 + 17,
         0x80},
        {1, "I H active 2", [](CLASS_TIMING_DATA_WIDGET* p) { p->HorizontalActiveSpin()->setValue(2); },
         3 + 4, 0x01},
        {1, "I V active 257", [](CLASS_TIMING_DATA_WIDGET* p) { p->VerticalActiveSpin()->setValue(257); },
         3 + 13, 0x01},
        {1, "I H sync 2", [](CLASS_TIMING_DATA_WIDGET* p) { p->HorizontalSyncWidthSpin()->setValue(2); },
         3 + 10, 0x01},
        {1, "I V front porch 2",
         [](CLASS_TIMING_DATA_WIDGET* p) { p->VerticalFrontPorchSpin()->setValue(2); }, 3 + 16, 0x01},
        {1, "I clock 0.02 MHz", [](CLASS_TIMING_DATA_WIDGET* p) { p->PixelClockSpin()->setValue(0.02); },
         3 + 0, 0x01},
        {2, "II preferred", [](CLASS_TIMING_DATA_WIDGET* p) { p->SetPreferred(true); }, 3 + 3, 0x80},
        {2, "II interlaced", [](CLASS_TIMING_DATA_WIDGET* p) { p->SetInterlaced(true); }, 3 + 3, 0x10},
        {2, "II stereo 3 to 2", [](CLASS_TIMING_DATA_WIDGET* p) { p->SetStereoMode(2); }, 3 + 3, 0x20},
        {2, "II H sync negative", [](CLASS_TIMING_DATA_WIDGET* p) { p->SetHPolarity(false); }, 3 + 3, 0x08},
        {2, "II V sync negative", [](CLASS_TIMING_DATA_WIDGET* p) { p->SetVPolarity(false); }, 3 + 3, 0x04},
        {2, "II H sync minus clicked", [](CLASS_TIMING_DATA_WIDGET* p) { ClickMinus(p, "H. Pol:"); }, 3 + 3,
         0x08},
        {2, "II H active 16", [](CLASS_TIMING_DATA_WIDGET* p) { p->HorizontalActiveSpin()->setValue(16); },
         3 + 4, 0x01},
        {2, "II H sync 16", [](CLASS_TIMING_DATA_WIDGET* p) { p->HorizontalSyncWidthSpin()->setValue(16); },
         3 + 6, 0x01},
        {2, "II V sync 2", [](CLASS_TIMING_DATA_WIDGET* p) { p->VerticalSyncWidthSpin()->setValue(2); },
         3 + 10, 0x01},
        {3, "III preferred", [](CLASS_TIMING_DATA_WIDGET* p) { p->SetPreferred(true); }, 3 + 0, 0x80},
        {3, "III reduced blanking", [](CLASS_TIMING_DATA_WIDGET* p) { p->SetReducedBlanking(true); }, 3 + 0,
         0x10},
        {3, "III aspect 16:9 to 15:9", [](CLASS_TIMING_DATA_WIDGET* p) { p->SetAspectRatio(3); }, 3 + 0,
         0x07},
        {3, "III H active 16", [](CLASS_TIMING_DATA_WIDGET* p) { p->HorizontalActiveSpin()->setValue(16); },
         3 + 1, 0x01},
        {3, "III interlaced", [](CLASS_TIMING_DATA_WIDGET* p) { p->SetInterlaced(true); }, 3 + 2, 0x80},
        {3, "III refresh 2", [](CLASS_TIMING_DATA_WIDGET* p) { p->RefreshRateSpin()->setValue(2); }, 3 + 2,
         0x01},
        {5, "V preferred", [](CLASS_TIMING_DATA_WIDGET* p) { p->SetPreferred(true); }, 3 + 0, 0x80},
        {5, "V 1000/1001", [](CLASS_TIMING_DATA_WIDGET* p) { p->SetFractionalRate(true); }, 3 + 0, 0x10},
        {5, "V reduced blanking v2", [](CLASS_TIMING_DATA_WIDGET* p) { p->SetReducedBlanking(true); }, 3 + 0,
         0x01},
        {5, "V stereo 3 to 2", [](CLASS_TIMING_DATA_WIDGET* p) { p->SetStereoMode(2); }, 3 + 0, 0x20},
        {5, "V H active 2", [](CLASS_TIMING_DATA_WIDGET* p) { p->HorizontalActiveSpin()->setValue(2); },
         3 + 2, 0x01},
        {5, "V V active 257", [](CLASS_TIMING_DATA_WIDGET* p) { p->VerticalActiveSpin()->setValue(257); },
         3 + 5, 0x01},
        {5, "V refresh 2", [](CLASS_TIMING_DATA_WIDGET* p) { p->RefreshRateSpin()->setValue(2); }, 3 + 6,
         0x01},
        {6, "VI preferred", [](CLASS_TIMING_DATA_WIDGET* p) { p->SetPreferred(true); }, 3 + 2, 0x80},
        {6, "VI interlaced", [](CLASS_TIMING_DATA_WIDGET* p) { p->SetInterlaced(true); }, 3 + 13, 0x80},
        {6, "VI stereo 3 to 2", [](CLASS_TIMING_DATA_WIDGET* p) { p->SetStereoMode(2); }, 3 + 13, 0x20},
        {6, "VI H sync negative", [](CLASS_TIMING_DATA_WIDGET* p) { p->SetHPolarity(false); }, 3 + 4, 0x80},
        {6, "VI V sync negative", [](CLASS_TIMING_DATA_WIDGET* p) { p->SetVPolarity(false); }, 3 + 6, 0x80},
        {6, "VI V sync minus clicked", [](CLASS_TIMING_DATA_WIDGET* p) { ClickMinus(p, "V. Pol:"); }, 3 + 6,
         0x80},
        {6, "VI clock 0.002 MHz", [](CLASS_TIMING_DATA_WIDGET* p) { p->PixelClockSpin()->setValue(0.002); },
         3 + 0, 0x01},
        {6, "VI H blank 2", [](CLASS_TIMING_DATA_WIDGET* p) { p->HorizontalBlankSpin()->setValue(2); }, 3 + 7,
         0x01},
        {6, "VI H front porch 257",
         [](CLASS_TIMING_DATA_WIDGET* p) { p->HorizontalFrontPorchSpin()->setValue(257); }, 3 + 9, 0x10},
        {6, "VI V sync 2", [](CLASS_TIMING_DATA_WIDGET* p) { p->VerticalSyncWidthSpin()->setValue(2); },
         3 + 13, 0x01},
    };
    // Each entry is checked by pageBits against a plain page of the same editor.
    return cases;
}

// One new page of the editor, changed or not; the written block's bytes.
QByteArray WriteOnePage(int type, const T_PAGE_CHANGE& change)
{
    // Generic lambda, so one body serves every editor class. The bytes are copied out before the
    // editor is deleted.
    auto run = [&](auto* editor)
    {
        ClickAdd(editor);
        // An empty change gives the plain page the other rows are compared against.
        if (change)
            change(Pages(editor).at(0));
        editor->SLOT_WriteTiming();
        QByteArray bytes = editor->GetDataBlock()->GetRawData();
        delete editor;
        return bytes;
    };
    switch (type)
    {
    case 1:
        return run(new CLASS_DETAILED_TIMING_TYPE1(new B1(), nullptr));
    case 2:
        return run(new CLASS_DETAILED_TIMING_TYPE2(new B2(), nullptr));
    case 3:
        return run(new CLASS_SHORT_TIMING_TYPE3(new B3(), nullptr));
    case 5:
        return run(new CLASS_SHORT_TIMING_TYPE5(new B5(), nullptr));
    default:
        // Type 6 and any number not listed get the Type VI editor.
        return run(new CLASS_DETAILED_TIMING_TYPE6(new B6(), nullptr));
    }
}
} // namespace

void TestDisplayIdTimingEditors::pageBits_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < BitCases().size(); ++i)
        QTest::newRow(BitCases().at(i).name) << i;
}

void TestDisplayIdTimingEditors::pageBits()
{
    QFETCH(int, index);
    const T_BIT_CASE& c = BitCases().at(index);
    // Written from a fresh page with no change; the changed page must differ from it only by mask
    // at byte.
    const QByteArray plain = WriteOnePage(c.editor, {});
    QByteArray expected = plain;
    expected[c.byte] = static_cast<char>(static_cast<Byte>(expected.at(c.byte)) ^ c.mask);
    // The whole block is compared, so a change that also moves any other bit fails.
    QCOMPARE(ToHex(WriteOnePage(c.editor, c.change)), ToHex(expected));
}

namespace
{
// The user picks an item of a page combo by its text.
T_PAGE_CHANGE Pick(const char* caption, const char* text)
{
    return [caption, text](CLASS_TIMING_DATA_WIDGET* p)
    {
        QComboBox* combo = FindByCaption<QComboBox>(p, QString::fromLatin1(caption));
        // Chosen by text; a text the combo lacks gives findText -1, and setCurrentIndex(-1) leaves
        // no item selected.
        combo->setCurrentIndex(combo->findText(QString::fromLatin1(text)));
    };
}

// The user clicks a check of a page.
T_PAGE_CHANGE Click(const char* caption)
{
    return [caption](CLASS_TIMING_DATA_WIDGET* p)
    { FindByCaption<QCheckBox>(p, QString::fromLatin1(caption))->click(); };
}

T_PAGE_CHANGE Both(const T_PAGE_CHANGE& first, const T_PAGE_CHANGE& second)
{
    // first runs before second; the reserved-code rows rely on this, for example picking 16:9 and
    // then Not Defined.
    return [first, second](CLASS_TIMING_DATA_WIDGET* p)
    {
        first(p);
        second(p);
    };
}

// A block of the editor's type loaded, its first page changed, written.
QByteArray LoadChangeWrite(int type, const QByteArray& bytes, const T_PAGE_CHANGE& change)
{
    // The editor is built with no block and given one parsed from bytes, with Pump after the load
    // and after the change, before writing.
    auto run = [&](auto* editor, auto* block)
    {
        editor->SLOT_UpdateTiming(block);
        Pump();
        change(Pages(editor).at(0));
        Pump();
        editor->SLOT_WriteTiming();
        QByteArray written = editor->GetDataBlock()->GetRawData();
        delete editor;
        return written;
    };
    switch (type)
    {
    case 1:
        return run(new CLASS_DETAILED_TIMING_TYPE1(nullptr, nullptr), new B1(bytes));
    case 3:
        return run(new CLASS_SHORT_TIMING_TYPE3(nullptr, nullptr), new B3(bytes));
    // Types other than 1 and 3 go to the Type V editor.
    default:
        return run(new CLASS_SHORT_TIMING_TYPE5(nullptr, nullptr), new B5(bytes));
    }
}
} // namespace

void TestDisplayIdTimingEditors::reservedCodeGoneOnceChanged_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<T_PAGE_CHANGE>("change");
    QTest::addColumn<QString>("written");
    const char* typeI = "03 00 14 01 1D 00 %1 80 07 17 00 57 00 2B 00 37 04 2C 00 03 00 04 00";
    const auto one = [typeI](const char* byte3)
    { return QString::fromLatin1(typeI).arg(QLatin1String(byte3)); };
    const T_PAGE_CHANGE aspectAndBack =
        Both(Pick("Aspect Ratio:", "16 : 9"), Pick("Aspect Ratio:", "Not Defined"));

    // Type I byte 3: preferred, stereo 2, aspect code in bits 3-0.
    QTest::newRow("I code 9, 16:9 then not defined") << 1 << one("C9") << aspectAndBack << one("C8");
    QTest::newRow("I code 15, 16:9 then not defined") << 1 << one("CF") << aspectAndBack << one("C8");

    // Type III byte 0: preferred, formula in bits 6-4, aspect code in 3-0.
    QTest::newRow("III formula 2, reduced blanking off then on")
        << 3 << "05 00 03 24 EF 3B" << Both(Click("Reduced Blanking V1"), Click("Reduced Blanking V1"))
        << "05 00 03 14 EF 3B";
    // 0xF4 becomes 0x94: bit 7 and aspect 4 stay, and formula 7 becomes 1.
    QTest::newRow("III formula 7, reduced blanking off then on")
        << 3 << "05 00 03 F4 EF 3B" << Both(Click("Reduced Blanking V1"), Click("Reduced Blanking V1"))
        << "05 00 03 94 EF 3B";
    QTest::newRow("III code 9, 16:9 then not defined")
        << 3 << "05 00 03 09 EF 3B" << aspectAndBack << "05 00 03 08 EF 3B";
    QTest::newRow("III code 14, 16:9 then not defined")
        << 3 << "05 00 03 0E EF 3B" << aspectAndBack << "05 00 03 08 EF 3B";
    // Each reserved code stays through an edit of the other's control.
    QTest::newRow("III formula 2 through an edit of the aspect")
        << 3 << "05 00 03 29 EF 3B" << aspectAndBack << "05 00 03 28 EF 3B";
    // 0x29 becomes 0x19: formula 2 becomes 1, and aspect code 9 stays.
    QTest::newRow("III code 9 through an edit of reduced blanking")
        << 3 << "05 00 03 29 EF 3B" << Both(Click("Reduced Blanking V1"), Click("Reduced Blanking V1"))
        << "05 00 03 19 EF 3B";

    // Type V byte 0: formula in bits 1-0 (3 reads as 2), bits 3-2 reserved.
    QTest::newRow("V formula 2, reduced blanking on then off")
        << 5 << "11 00 07 02 00 7F 07 37 04 3B"
        << Both(Click("Reduced Blanking V2"), Click("Reduced Blanking V2"))
        << "11 00 07 01 00 7F 07 37 04 3B";
    QTest::newRow("V formula 3, reduced blanking on then off")
        << 5 << "11 00 07 03 00 7F 07 37 04 3B"
        << Both(Click("Reduced Blanking V2"), Click("Reduced Blanking V2"))
        << "11 00 07 01 00 7F 07 37 04 3B";
    // Bits 3-2 belong to no control: they stay.
    QTest::newRow("V formula 2 with bits 3-2, reduced blanking on then off")
        << 5 << "11 00 07 0E 00 7F 07 37 04 3B"
        << Both(Click("Reduced Blanking V2"), Click("Reduced Blanking V2"))
        << "11 00 07 0D 00 7F 07 37 04 3B";
}

void TestDisplayIdTimingEditors::reservedCodeGoneOnceChanged()
{
    // Once the user changes the control a reserved code belongs to, the code
    // is gone, also when the control is set back; codes of other controls
    // stay.
    QFETCH(int, type);
    QFETCH(QString, loaded);
    QFETCH(T_PAGE_CHANGE, change);
    QFETCH(QString, written);
    // The loaded text is parsed by Hex, and the written bytes are compared as ToHex text, so the
    // expected strings use the same upper-case, space-separated form.
    QCOMPARE(ToHex(LoadChangeWrite(type, Hex(qPrintable(loaded)), change)), written);
}

// Creates the application object the widgets need and runs every private slot of the class.
QTEST_MAIN(TestDisplayIdTimingEditors)
#include "tst_GUI_DisplayIdTimingEditors.moc"
