// The three panes of the advanced mode: the base-block pane (pages, version
// question, descriptor hosts), the CEA-861 pane and the DisplayID pane
// (factories for every kind, relays, deletion and block ownership).

#include <QRadioButton>
#include <QSignalSpy>
#include <QVersionNumber>
#include <QtTest>

#include "EditorTestSupport.h"
#include "TestData.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedCeaWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedDisplayIdWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedEdidWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassMonitorSupportWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVideoDataWidget.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDetailedTimingType1.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayIdHeader.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassGeneralPurposeAsciiString.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassProductSerialNumber.h"
#include "GUI/WIDGETS/EDID/GUI_ClassBlockDescriptorTypeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassStandardTimingParametersWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVendorProductWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVersionRevisionWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassSerialNumberAndGeneralPurposeAscii.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType1.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"

class TestAdvancedPanes : public QObject
{
    Q_OBJECT

private slots:
    void edidPanePages();
    void edidPaneVersionQuestion_data();
    void edidPaneVersionQuestion();
    void edidPaneVersionOnLoading();
    void edidPaneDescriptorHosts();
    void edidPanePagesOnDemand();
    void ceaPaneLoadedBlocks();
    void displayIdPaneLoadedBlocks();
    void heldUntilEdited();
    void basePageHeldUntilEdited_data();
    void basePageHeldUntilEdited();
    void ceaPaneEveryKind();
    void ceaPaneRowsAndDelete();
    void ceaPaneRelays();
    void ceaPaneRelaysSizeChanges_data();
    void ceaPaneRelaysSizeChanges();
    void displayIdPaneEveryKind();
    void displayIdPaneRowsDeleteAndBlocks();
    void displayIdPaneRelays();
};

void TestAdvancedPanes::edidPanePages()
{
    CLASS_ADVANCED_EDID_WIDGET pane;
    pane.show();
    QCOMPARE(pane.GetPages().size(), 10);
    QCOMPARE(pane.GetPages().at(0), static_cast<QWidget*>(pane.GetVendorProductWidget()));
    QCOMPARE(pane.GetPages().at(1), static_cast<QWidget*>(pane.GetVersionRevisionWidget()));
    QCOMPARE(pane.GetStandardTimingWidgets().size(), 8);
    QCOMPARE(pane.GetBlockDescriptorTypeWidgets().size(), 4);
    for (int page = 0; page < 10; ++page)
    {
        pane.SLOT_ChangeWidget(page);
        for (int other = 0; other < 10; ++other)
        {
            QCOMPARE(pane.GetPages().at(other)->isVisible(), other == page);
        }
    }
    // The titles come from the name table.
    QVERIFY(FindByText<QLabel>(&pane, QStringLiteral("Display Tranfert Characteristics")) != nullptr);
    QVERIFY(FindByText<QLabel>(&pane, QStringLiteral("Standard Timings")) != nullptr);
}

void TestAdvancedPanes::edidPaneVersionQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("expectedMinor");
    // What the switch tells after the question: a new pane holds a digital
    // input with undefined depth and interface, and no colour encoding but
    // RGB 4:4:4.
    QTest::addColumn<QStringList>("told");
    QTest::newRow("no keeps 1.4") << int(QMessageBox::No) << 4 << QStringList();
    QTest::newRow("yes switches to 1.3")
        << int(QMessageBox::Yes) << 3
        << QStringList(
               {QStringLiteral("Video input changed: EDID 1.4 gives a digital input its color bit depth "
                               "and interface, EDID 1.3 its VESA DFP 1.x flag: with the switch to EDID "
                               "1.3 the Video Input Definition section now gives \"VESA DFP 1.x "
                               "compatible\" not checked (before: color bit depth \"Undefined\", "
                               "interface \"Undefined\")."),
                QStringLiteral("Feature support changed: Bits 4-3 of the Feature Support byte give the "
                               "color encoding formats of a digital input in EDID 1.4 and its display "
                               "color type in EDID 1.3: with the switch to EDID 1.3 the Feature "
                               "Support section now gives the color type \"Monochrome / Grayscale\" "
                               "(before: the color encoding RGB 4:4:4).")});
}

void TestAdvancedPanes::edidPaneVersionQuestion()
{
    QFETCH(int, answer);
    QFETCH(int, expectedMinor);
    QFETCH(QStringList, told);
    DialogResponder dialogs;
    dialogs.answers = {QMessageBox::StandardButton(answer)};
    CLASS_ADVANCED_EDID_WIDGET pane;
    QSignalSpy response(&pane, &CLASS_ADVANCED_EDID_WIDGET::SIGNAL_ChangeVersionResponse);
    // The user clicks revision "3" while 1.4 is in force.
    QRadioButton* revision3 = FindByText<QRadioButton>(pane.GetVersionRevisionWidget(), QStringLiteral("3"));
    QVERIFY(revision3 != nullptr);
    revision3->click();
    Pump();
    QCOMPARE(dialogs.messages.size(), 1 + told.size());
    QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("QV DEZA Zizovi"));
    QCOMPARE(dialogs.messages.at(0).text, QStringLiteral("Are you sure you want to switch EDID version ?"));
    QCOMPARE(dialogs.messages.at(0).buttons, QMessageBox::Yes | QMessageBox::No);
    QStringList texts;
    for (int k = 1; k < dialogs.messages.size(); ++k)
    {
        QCOMPARE(dialogs.messages.at(k).icon, QMessageBox::Information);
        texts << dialogs.messages.at(k).title + QStringLiteral(": ") + dialogs.messages.at(k).text;
    }
    QCOMPARE(texts, told);
    QCOMPARE(response.count(), 1);
    QCOMPARE(response.at(0).at(0).toBool(), expectedMinor == 3);
    QCOMPARE(pane.GetVersionRevisionWidget()->GetVersion().minorVersion(), expectedMinor);
}

void TestAdvancedPanes::edidPaneVersionOnLoading()
{
    DialogResponder dialogs;
    CLASS_ADVANCED_EDID_WIDGET pane;
    QSignalSpy response(&pane, &CLASS_ADVANCED_EDID_WIDGET::SIGNAL_ChangeVersionResponse);
    pane.GetVersionRevisionWidget()->SetVersion(QVersionNumber(1, 3));
    pane.SLOT_VersionChanged(3, true);
    // Loading asks nothing; the radio already shows the loaded version.
    QCOMPARE(dialogs.messages.size(), 0);
    QCOMPARE(response.count(), 1);
    QCOMPARE(response.at(0).at(0).toBool(), false);
}

void TestAdvancedPanes::edidPaneDescriptorHosts()
{
    CLASS_ADVANCED_EDID_WIDGET pane;
    pane.show();
    pane.ShowPage(9);
    const auto hosts = pane.GetBlockDescriptorTypeWidgets();
    QVERIFY(hosts.value(0)->IsDetailedTimingSelected());
    for (int k = 1; k < 4; ++k)
    {
        QVERIFY(!hosts.value(k)->IsDetailedTimingSelected());
        QCOMPARE(hosts.value(k)->GetDisplayDescriptorType(), 10);
    }
    QVERIFY(hosts.value(0)->isVisible());
    pane.ShowBlockDescriptor(2);
    QVERIFY(!hosts.value(0)->isVisible());
    QVERIFY(hosts.value(2)->isVisible());
    // Standard timing editors are numbered from 1 (their page is built when
    // first asked for).
    QCOMPARE(pane.GetStandardTimingWidgets().size(), 8);
    QVERIFY(FindByText<QLabel>(&pane, QStringLiteral("Standard Timing 1")) != nullptr);
    QVERIFY(FindByText<QLabel>(&pane, QStringLiteral("Standard Timing 8")) != nullptr);
    QVERIFY(FindByText<QLabel>(&pane, QStringLiteral("Standard Timing 0")) == nullptr);
}

void TestAdvancedPanes::edidPanePagesOnDemand()
{
    // Only the version page is built with the pane; a filled page runs its
    // fill once, when it is built, and is held until then.
    CLASS_ADVANCED_EDID_WIDGET pane;
    QCOMPARE(pane.findChildren<CLASS_VERSION_REVISION_WIDGET*>().size(), 1);
    QCOMPARE(pane.findChildren<CLASS_VENDOR_PRODUCT_WIDGET*>().size(), 0);
    QCOMPARE(pane.findChildren<CLASS_STANDARD_TIMING_PARAMETERS_WIDGET*>().size(), 0);
    int fills = 0;
    pane.SetLoadedBlock(QByteArray(128, '\0'));
    pane.SetPageFill(GUI_EDID_VENDOR_PRODUCT_ID,
                     [&pane, &fills]()
                     {
                         ++fills;
                         pane.GetVendorProductWidget()->SetProductId(QStringLiteral("BEEF"));
                     });
    QVERIFY(pane.IsPageHeld(GUI_EDID_VENDOR_PRODUCT_ID));
    QVERIFY(!pane.IsPageHeld(GUI_EDID_CHROMATICITY)); // no fill: nothing held
    QCOMPARE(fills, 0);
    // Shown while the pane is hidden: remembered, built when it is shown.
    pane.ShowPage(GUI_EDID_VENDOR_PRODUCT_ID);
    QCOMPARE(fills, 0);
    pane.show();
    QCOMPARE(fills, 1);
    QVERIFY(!pane.IsPageHeld(GUI_EDID_VENDOR_PRODUCT_ID));
    QCOMPARE(pane.GetVendorProductWidget()->GetProductId(), QStringLiteral("BEEF"));
    QVERIFY(pane.GetVendorProductWidget()->isVisible());
    QCOMPARE(fills, 1);
    // A fill handed over for a built page runs at once.
    pane.SetPageFill(GUI_EDID_VENDOR_PRODUCT_ID,
                     [&pane, &fills]()
                     {
                         ++fills;
                         pane.GetVendorProductWidget()->SetProductId(QStringLiteral("CAFE"));
                     });
    QCOMPARE(fills, 2);
    QCOMPARE(pane.GetVendorProductWidget()->GetProductId(), QStringLiteral("CAFE"));
    // Built in page order, hidden unless shown.
    pane.GetChromacityWidget();
    QCOMPARE(pane.GetPages().size(), 10);
    for (int page = 0; page < 10; ++page)
        QCOMPARE(pane.GetPages().at(page)->isVisible(), page == GUI_EDID_VENDOR_PRODUCT_ID);
    for (int page = 0; page < 10; ++page)
        QCOMPARE(pane.QWidget::layout()->itemAt(page)->widget(), pane.GetPages().at(page));
}

void TestAdvancedPanes::ceaPaneLoadedBlocks()
{
    CLASS_ADVANCED_CEA_WIDGET pane;
    QVERIFY(pane.CreateBlock(GUI_CEA_HEADER));
    QStringList events;
    auto fill = [&events](const QString& name)
    { return [&events, name](CLASS_ABSTRACT_EDID_WIDGET*) { events << QStringLiteral("fill ") + name; }; };
    auto write = [&events](const QString& name)
    {
        return [&events, name](CLASS_EXTENSION_CEA_861&)
        {
            events << QStringLiteral("write ") + name;
            return Bool(true);
        };
    };
    QVERIFY(pane.AddLoadedBlock(GUI_CEA_VIDEO_DATA, fill("video 1"), write("video 1")));
    QVERIFY(pane.AddLoadedBlock(GUI_CEA_AUDIO_DATA, fill("audio"), write("audio")));
    QVERIFY(pane.AddLoadedBlock(GUI_CEA_VIDEO_DATA, fill("video 2"), write("video 2")));
    QVERIFY(!pane.AddLoadedBlock(GUI_CEA_HEADER, fill("header"), write("header")));
    QVERIFY(!pane.AddLoadedBlock(T_GUI_CEA_BLOCKS(GUI_CEA_BLOCK_COUNT), fill("none"), write("none")));
    QCOMPARE(pane.GetBlockTypes(),
             QList<T_GUI_CEA_BLOCKS>({GUI_CEA_VIDEO_DATA, GUI_CEA_AUDIO_DATA, GUI_CEA_VIDEO_DATA}));
    QVERIFY(events.isEmpty());
    QVERIFY(pane.GetBuiltEditor(GUI_CEA_VIDEO_DATA, 0) == nullptr);
    QCOMPARE(pane.findChildren<CLASS_VIDEO_DATA_WIDGET*>().size(), 0);
    // Not built: the loaded block writes itself.
    CLASS_EXTENSION_CEA_861 extension(QByteArray(128, '\0'));
    QVERIFY(pane.WriteLoadedBlock(GUI_CEA_VIDEO_DATA, 1, extension));
    QVERIFY(!pane.WriteLoadedBlock(GUI_CEA_VIDEO_DATA, 2, extension));
    QCOMPARE(events, QStringList({"write video 2"}));
    events.clear();
    // A hidden pane only remembers the row; showing it builds that editor.
    pane.SLOT_ChangeWidget(3);
    QVERIFY(events.isEmpty());
    pane.show();
    QCOMPARE(events, QStringList({"fill video 2"}));
    CLASS_ABSTRACT_EDID_WIDGET* second = pane.GetBuiltEditor(GUI_CEA_VIDEO_DATA, 1);
    QVERIFY(second != nullptr);
    QVERIFY(second->isVisible());
    // Built from a loaded block without an output function: the editor
    // writes, the loaded block can still be written.
    QVERIFY(!pane.IsBlockHeld(GUI_CEA_VIDEO_DATA, 1));
    QVERIFY(pane.WriteLoadedBlock(GUI_CEA_VIDEO_DATA, 1, extension));
    QCOMPARE(events, QStringList({"fill video 2", "write video 2"}));
    events.removeLast();
    // SetCurrentRow builds nothing; the shown pane's change builds.
    pane.SetCurrentRow(2);
    QVERIFY(!second->isVisible());
    QCOMPARE(events.size(), 1);
    pane.SLOT_ChangeWidget(2);
    QCOMPARE(events, QStringList({"fill video 2", "fill audio"}));
    QVERIFY(pane.GetBuiltEditor(GUI_CEA_AUDIO_DATA, 0)->isVisible());
    // Deleting a block not built: no editor, the rows follow.
    pane.DeleteBlock(GUI_CEA_VIDEO_DATA, 0);
    QCOMPARE(pane.GetBlockTypes(), QList<T_GUI_CEA_BLOCKS>({GUI_CEA_AUDIO_DATA, GUI_CEA_VIDEO_DATA}));
    QCOMPARE(pane.GetCurrentRow(), 1);
    // The getters build the rest, each filled once, in row order in the
    // layout.
    const QList<CLASS_ABSTRACT_EDID_WIDGET*> all = pane.GetWidgets();
    QCOMPARE(all.size(), 3);
    QCOMPARE(events, QStringList({"fill video 2", "fill audio"}));
    for (int i = 0; i < all.size(); ++i)
        QCOMPARE(pane.QWidget::layout()->itemAt(i)->widget(), static_cast<QWidget*>(all.at(i)));
    QCOMPARE(all.at(2), second);
}

void TestAdvancedPanes::displayIdPaneLoadedBlocks()
{
    CLASS_ADVANCED_DISPLAYID_WIDGET pane;
    pane.CreateBlock(GUI_DISPLAY_ID_HEADER);
    int fills = 0;
    int writes = 0;
    // Tag 03, revision 0, 20 bytes: one 1920x1080 timing.
    const QByteArray timing = Hex("030014"
                                  "01FA00"
                                  "0C"
                                  "7F07"
                                  "1700"
                                  "5700"
                                  "2B00"
                                  "3704"
                                  "2D00"
                                  "0300"
                                  "0400");
    QVERIFY(pane.AddLoadedBlock(
        GUI_DISPLAY_ID_TIMING_TYPE_I,
        [&fills, timing](CLASS_ABSTRACT_EDID_WIDGET* editor)
        {
            ++fills;
            static_cast<CLASS_DETAILED_TIMING_TYPE1*>(editor)->SLOT_UpdateTiming(
                new CLASS_VIDEO_TIMING_BLOCK_TYPE1(timing));
        },
        [&writes, timing]() -> CLASS_ABSTRACT_DATA_BLOCK*
        {
            ++writes;
            return new CLASS_VIDEO_TIMING_BLOCK_TYPE1(timing);
        }));
    QVERIFY(!pane.AddLoadedBlock(GUI_DISPLAY_ID_HEADER, nullptr, nullptr));
    QVERIFY(pane.GetBuiltEditor(GUI_DISPLAY_ID_TIMING_TYPE_I, 0) == nullptr);
    CLASS_ABSTRACT_DATA_BLOCK* copy = pane.WriteLoadedBlock(GUI_DISPLAY_ID_TIMING_TYPE_I, 0);
    QVERIFY(copy != nullptr);
    QCOMPARE(copy->GetRawData().toHex(), CLASS_VIDEO_TIMING_BLOCK_TYPE1(timing).GetRawData().toHex());
    delete copy;
    QCOMPARE(writes, 1);
    QCOMPARE(fills, 0);
    QCOMPARE(pane.GetTimingTypeIWidgets().size(), 1);
    QCOMPARE(fills, 1);
    // Built: the loaded block can still be copied (the assembly asks
    // IsBlockHeld which to take).
    copy = pane.WriteLoadedBlock(GUI_DISPLAY_ID_TIMING_TYPE_I, 0);
    QVERIFY(copy != nullptr);
    delete copy;
    QCOMPARE(writes, 2);
    QCOMPARE(pane.GetWidgets().size(), 2);
    QCOMPARE(fills, 1);
}

void TestAdvancedPanes::heldUntilEdited()
{
    // A loaded block stays held after its editor is built, while the editor
    // gives the bytes it gave right after its fill; asking changes nothing,
    // so an edit undone by hand is held again.
    CLASS_ADVANCED_CEA_WIDGET cea;
    QVERIFY(cea.CreateBlock(GUI_CEA_HEADER));
    CLASS_ADVANCED_DISPLAYID_WIDGET displayId;
    displayId.CreateBlock(GUI_DISPLAY_ID_HEADER);
    QByteArray given = Hex("4401020304");
    int outputs = 0;
    const auto output = [&given, &outputs](CLASS_ABSTRACT_EDID_WIDGET* editor)
    {
        ++outputs;
        return editor != nullptr ? given : QByteArray();
    };
    QVERIFY(cea.AddLoadedBlock(
        GUI_CEA_VIDEO_DATA, [](CLASS_ABSTRACT_EDID_WIDGET*) {},
        [](CLASS_EXTENSION_CEA_861&) { return Bool(true); }, output));
    // One 1920x1080 timing of type I.
    const QByteArray timing = Hex("03001401FA000C7F07170057002B0037042D0003000400");
    QVERIFY(displayId.AddLoadedBlock(
        GUI_DISPLAY_ID_TIMING_TYPE_I,
        [timing](CLASS_ABSTRACT_EDID_WIDGET* editor)
        {
            static_cast<CLASS_DETAILED_TIMING_TYPE1*>(editor)->SLOT_UpdateTiming(
                new CLASS_VIDEO_TIMING_BLOCK_TYPE1(timing));
        },
        [timing]() -> CLASS_ABSTRACT_DATA_BLOCK* { return new CLASS_VIDEO_TIMING_BLOCK_TYPE1(timing); },
        output));
    // A block the user adds is never held.
    QVERIFY(cea.CreateBlock(GUI_CEA_AUDIO_DATA));
    displayId.CreateBlock(GUI_DISPLAY_ID_TIMING_TYPE_III);
    QVERIFY(!cea.IsBlockHeld(GUI_CEA_AUDIO_DATA, 0));
    QVERIFY(!displayId.IsBlockHeld(GUI_DISPLAY_ID_TIMING_TYPE_III, 0));

    // Not built: held, whatever asEdited says; no output asked.
    QVERIFY(cea.IsBlockHeld(GUI_CEA_VIDEO_DATA, 0));
    QVERIFY(cea.IsBlockHeld(GUI_CEA_VIDEO_DATA, 0, true));
    QVERIFY(displayId.IsBlockHeld(GUI_DISPLAY_ID_TIMING_TYPE_I, 0));
    QCOMPARE(outputs, 0);
    // Built: the output right after the fill is what "not edited" means.
    QCOMPARE(cea.GetVideoDataWidgets().size(), 1);
    QCOMPARE(displayId.GetTimingTypeIWidgets().size(), 1);
    QCOMPARE(outputs, 2);
    QVERIFY(cea.IsBlockHeld(GUI_CEA_VIDEO_DATA, 0));
    QVERIFY(displayId.IsBlockHeld(GUI_DISPLAY_ID_TIMING_TYPE_I, 0));
    QVERIFY(!cea.IsBlockHeld(GUI_CEA_VIDEO_DATA, 0, true));
    QVERIFY(!displayId.IsBlockHeld(GUI_DISPLAY_ID_TIMING_TYPE_I, 0, true));
    // The editor gives something else: edited, however often asked.
    given = Hex("4401020305");
    QVERIFY(!cea.IsBlockHeld(GUI_CEA_VIDEO_DATA, 0));
    QVERIFY(!displayId.IsBlockHeld(GUI_DISPLAY_ID_TIMING_TYPE_I, 0));
    QVERIFY(!cea.IsBlockHeld(GUI_CEA_VIDEO_DATA, 0));
    QVERIFY(!displayId.IsBlockHeld(GUI_DISPLAY_ID_TIMING_TYPE_I, 0));
    // It gives the first bytes again (the edit undone by hand): held again,
    // the loaded block is written.
    given = Hex("4401020304");
    QVERIFY(cea.IsBlockHeld(GUI_CEA_VIDEO_DATA, 0));
    QVERIFY(displayId.IsBlockHeld(GUI_DISPLAY_ID_TIMING_TYPE_I, 0));
    QVERIFY(!cea.IsBlockHeld(GUI_CEA_VIDEO_DATA, 0, true));
    QVERIFY(!displayId.IsBlockHeld(GUI_DISPLAY_ID_TIMING_TYPE_I, 0, true));
}

void TestAdvancedPanes::basePageHeldUntilEdited_data()
{
    // Whether the page is built after its fill (shown later) or before it
    // (the page shown when the pane appeared): the same holding.
    QTest::addColumn<bool>("builtFirst");
    QTest::newRow("filled, then built") << false;
    QTest::newRow("built, then filled") << true;
}

void TestAdvancedPanes::basePageHeldUntilEdited()
{
    // The base block's runs are held as the extension panes hold a block:
    // the standard timings page, eight runs of two bytes (38-53), its
    // editors' output given by a function the test sets.
    QFETCH(bool, builtFirst);
    CLASS_ADVANCED_EDID_WIDGET pane;
    QByteArray loaded = QByteArray(128, '\0');
    loaded.replace(38, 16, Hex("D1C0 8180 0101 0101 0101 0101 0101 0101"));
    pane.SetLoadedBlock(loaded);
    QByteArray given = QByteArray(128, '\0');
    given.replace(38, 16, Hex("D1C0 8180 0101 0101 0101 0101 0101 0101"));
    int fills = 0;
    int outputs = 0;
    const auto fill = [&fills]() { ++fills; };
    const auto output = [&given, &outputs]()
    {
        ++outputs;
        return given;
    };
    if (builtFirst)
    {
        QCOMPARE(pane.GetStandardTimingWidgets().size(), 8);
        pane.SetPageFill(GUI_EDID_STANDARD_TIMINGS, fill, output);
        // Filled at once, and what it gave taken right after (the page's
        // editors asked once for its eight runs).
        QCOMPARE(fills, 1);
        QCOMPARE(outputs, 1);
    }
    else
    {
        pane.SetPageFill(GUI_EDID_STANDARD_TIMINGS, fill, output);
        // Not built: held, whatever asEdited says; nothing asked.
        QVERIFY(pane.IsPageHeld(GUI_EDID_STANDARD_TIMINGS));
        QVERIFY(pane.IsPageHeld(GUI_EDID_STANDARD_TIMINGS, true));
        QCOMPARE(fills, 0);
        QCOMPARE(outputs, 0);
        QCOMPARE(pane.GetStandardTimingWidgets().size(), 8);
        QCOMPARE(fills, 1);
        QCOMPARE(outputs, 1);
    }
    // Built and unchanged: every run held; as edited, none.
    for (int run = 0; run < 8; ++run)
    {
        QVERIFY(pane.IsRunHeld(GUI_EDID_STANDARD_TIMINGS, run));
        QVERIFY(!pane.IsRunHeld(GUI_EDID_STANDARD_TIMINGS, run, true));
    }
    QVERIFY(pane.IsPageHeld(GUI_EDID_STANDARD_TIMINGS));
    QVERIFY(!pane.IsPageHeld(GUI_EDID_STANDARD_TIMINGS, true));
    QVERIFY(!pane.IsRunHeld(GUI_EDID_STANDARD_TIMINGS, 8));
    // Asking for the page asks its editors once.
    outputs = 0;
    QCOMPARE(pane.HeldRuns(GUI_EDID_STANDARD_TIMINGS), QList<Bool>(8, true));
    QCOMPARE(outputs, 1);
    // A held run writes its loaded bytes, and only them.
    QByteArray block(128, char(0xAA));
    pane.WriteLoadedRun(GUI_EDID_STANDARD_TIMINGS, 1, block);
    QCOMPARE(block.mid(38, 6).toHex(' '), QByteArray("aa aa 81 80 aa aa"));
    // The editors give another second timing: that run alone is edited,
    // however often asked.
    given[40] = char(0x95);
    QCOMPARE(pane.HeldRuns(GUI_EDID_STANDARD_TIMINGS),
             QList<Bool>({true, false, true, true, true, true, true, true}));
    QVERIFY(!pane.IsRunHeld(GUI_EDID_STANDARD_TIMINGS, 1));
    QVERIFY(!pane.IsRunHeld(GUI_EDID_STANDARD_TIMINGS, 1));
    QVERIFY(pane.IsRunHeld(GUI_EDID_STANDARD_TIMINGS, 0));
    QVERIFY(pane.IsRunHeld(GUI_EDID_STANDARD_TIMINGS, 2));
    QVERIFY(!pane.IsPageHeld(GUI_EDID_STANDARD_TIMINGS));
    // Set back by hand: held again.
    given[40] = char(0x81);
    QVERIFY(pane.IsRunHeld(GUI_EDID_STANDARD_TIMINGS, 1));
    QVERIFY(pane.IsPageHeld(GUI_EDID_STANDARD_TIMINGS));
    // Marked edited by an action of the user: no run is held, whatever the
    // editors give.
    pane.MarkPageEdited(GUI_EDID_STANDARD_TIMINGS);
    for (int run = 0; run < 8; ++run)
        QVERIFY(!pane.IsRunHeld(GUI_EDID_STANDARD_TIMINGS, run));
    QCOMPARE(fills, 1);
}

void TestAdvancedPanes::ceaPaneEveryKind()
{
    CLASS_ADVANCED_CEA_WIDGET pane;
    QVERIFY(pane.CreateBlock(GUI_CEA_HEADER));
    QVERIFY(pane.GetHeaderWidget() != nullptr);
    QVERIFY(pane.GetBlockTypes().isEmpty());
    for (int kind = 1; kind < GUI_CEA_BLOCK_COUNT; ++kind)
    {
        QVERIFY(pane.CreateBlock(T_GUI_CEA_BLOCKS(kind)));
        QCOMPARE(pane.GetWidgetsOfKind(T_GUI_CEA_BLOCKS(kind)).size(), 1);
    }
    QVERIFY(!pane.CreateBlock(T_GUI_CEA_BLOCKS(20)));
    QVERIFY(!pane.CreateBlock(T_GUI_CEA_BLOCKS(-1)));
    QCOMPARE(pane.GetBlockTypes().size(), 19);
    QCOMPARE(pane.GetWidgets().size(), 20);
    // Each kind's editor class, by its meta-object name.
    const QStringList classes = {"CLASS_VIDEO_DATA_WIDGET",
                                 "CLASS_AUDIO_DATA_WIDGETS",
                                 "CLASS_SPEAKER_ALLOCATION_WIDGET",
                                 "CLASS_COLORIMETRY_WIDGET",
                                 "CLASS_VENDOR_SPECIFIC_CEA_WIDGET",
                                 "CLASS_VIDEO_CAPABILITY_WIDGET",
                                 "CLASS_INFOFRAME_WIDGET",
                                 "CLASS_YCC_420_VIDEO_WIDGET",
                                 "CLASS_YCC_420_CAPABILITY_MAP_WIDGET",
                                 "CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET",
                                 "CLASS_HDR_STATIC_METADATA_WIDGET",
                                 "CLASS_HDR_DYNAMIC_METADATA_WIDGET",
                                 "CLASS_ROOM_CONFIGURATION_WIDGET",
                                 "CLASS_SPEAKER_LOCATION_WIDGET",
                                 "CLASS_VENDOR_SPECIFIC_VIDEO_WIDGET",
                                 "CLASS_VENDOR_SPECIFIC_AUDIO_WIDGET",
                                 "CLASS_HDMI_14B_VENDOR_SPECIFIC",
                                 "CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET",
                                 "CLASS_DETAILED_TIMING_WIDGET"};
    for (int kind = 1; kind < GUI_CEA_BLOCK_COUNT; ++kind)
    {
        QCOMPARE(QString::fromLatin1(pane.GetWidgets().at(kind)->metaObject()->className()),
                 classes.at(kind - 1));
    }
    QCOMPARE(pane.GetDetailedTimingWidgets().size(), 1);
    QCOMPARE(pane.GetHdmiForumVendorSpecificWidgets().size(), 1);
}

void TestAdvancedPanes::ceaPaneRowsAndDelete()
{
    CLASS_ADVANCED_CEA_WIDGET pane;
    pane.show();
    pane.CreateBlock(GUI_CEA_HEADER);
    pane.CreateBlock(GUI_CEA_VIDEO_DATA);
    pane.CreateBlock(GUI_CEA_VENDOR_SPECIFIC);
    pane.CreateBlock(GUI_CEA_VIDEO_DATA);
    QCOMPARE(pane.GetBlockTypes(),
             QList<T_GUI_CEA_BLOCKS>({GUI_CEA_VIDEO_DATA, GUI_CEA_VENDOR_SPECIFIC, GUI_CEA_VIDEO_DATA}));
    const auto videos = pane.GetVideoDataWidgets();
    QPointer<CLASS_VIDEO_DATA_WIDGET> second = videos.at(1);
    pane.DeleteBlock(GUI_CEA_VIDEO_DATA, 1);
    QCOMPARE(pane.GetBlockTypes(), QList<T_GUI_CEA_BLOCKS>({GUI_CEA_VIDEO_DATA, GUI_CEA_VENDOR_SPECIFIC}));
    QCOMPARE(pane.GetWidgets().size(), 3);
    Pump();
    QVERIFY(second.isNull());
    pane.DeleteBlock(GUI_CEA_HEADER, 0);     // never
    pane.DeleteBlock(GUI_CEA_VIDEO_DATA, 5); // no such editor
    QCOMPARE(pane.GetWidgets().size(), 3);
    pane.SLOT_ChangeWidget(2);
    QVERIFY(pane.GetWidgets().at(2)->isVisible());
    QVERIFY(!pane.GetWidgets().at(0)->isVisible());
    pane.DeleteBlock(GUI_CEA_VIDEO_DATA, 0);
    QCOMPARE(pane.GetBlockTypes(), QList<T_GUI_CEA_BLOCKS>({GUI_CEA_VENDOR_SPECIFIC}));
    QCOMPARE(pane.GetVideoDataWidgets().size(), 0);
    // DeleteBlockfromList with no matching entry changes nothing.
    pane.DeleteBlockfromList(GUI_CEA_VIDEO_DATA, 0);
    QCOMPARE(pane.GetBlockTypes().size(), 1);
}

void TestAdvancedPanes::ceaPaneRelays()
{
    CLASS_ADVANCED_CEA_WIDGET pane;
    pane.CreateBlock(GUI_CEA_HEADER);
    for (int kind = 1; kind < GUI_CEA_BLOCK_COUNT; ++kind)
        pane.CreateBlock(T_GUI_CEA_BLOCKS(kind));
    Pump();
    // Every data block kind; the header (0) is not a block.
    const QSet<int> relayed = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    QSignalSpy spy(&pane, &CLASS_ADVANCED_CEA_WIDGET::SIGNAL_ConfigurationChanged);
    for (int kind = 0; kind < GUI_CEA_BLOCK_COUNT; ++kind)
    {
        spy.clear();
        emit pane.GetWidgets().at(kind)->SIGNAL_ConfigurationChanged();
        QCOMPARE(spy.count(), 0); // queued
        Pump();
        QCOMPARE(spy.count(), relayed.contains(kind) ? 1 : 0);
    }
    // A deleted editor relays nothing more.
    CLASS_ABSTRACT_EDID_WIDGET* video = pane.GetWidgets().at(1);
    pane.DeleteBlock(GUI_CEA_VIDEO_DATA, 0);
    spy.clear();
    emit video->SIGNAL_ConfigurationChanged();
    Pump();
    QCOMPARE(spy.count(), 0);
}

// An edit that changes a block's size reaches the pane's signal (and so the
// space check) at once, whatever the kind.
void TestAdvancedPanes::ceaPaneRelaysSizeChanges_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("check");
    QTest::newRow("HDMI Forum additional fields")
        << int(GUI_CEA_HDMI_FORUM_VENDOR_SPECIFIC) << QStringLiteral("Enable Additional Fields");
    QTest::newRow("HDR static metadata luminance")
        << int(GUI_CEA_HDR_STATIC_METADATA) << QStringLiteral("Enable");
    QTest::newRow("HDMI 1.4b latency")
        << int(GUI_CEA_HDMI_14B_VENDOR_SPECIFIC) << QStringLiteral("Latency field is present");
}

void TestAdvancedPanes::ceaPaneRelaysSizeChanges()
{
    QFETCH(int, kind);
    QFETCH(QString, check);
    CLASS_ADVANCED_CEA_WIDGET pane;
    pane.CreateBlock(GUI_CEA_HEADER);
    QVERIFY(pane.CreateBlock(T_GUI_CEA_BLOCKS(kind)));
    Pump();
    QSignalSpy spy(&pane, &CLASS_ADVANCED_CEA_WIDGET::SIGNAL_ConfigurationChanged);
    QCheckBox* box = FindByText<QCheckBox>(pane.GetWidgets().at(1), check);
    QVERIFY(box != nullptr);
    box->click();
    Pump();
    QVERIFY(spy.count() >= 1);
}

void TestAdvancedPanes::displayIdPaneEveryKind()
{
    CLASS_ADVANCED_DISPLAYID_WIDGET pane;
    pane.CreateBlock(GUI_DISPLAY_ID_HEADER);
    QVERIFY(pane.GetHeaderWidget() != nullptr);
    QVERIFY(pane.GetBlockTypes().isEmpty());
    for (int kind = 1; kind < GUI_DISPLAY_ID_BLOCK_COUNT; ++kind)
    {
        pane.CreateBlock(T_GUI_DISPLAY_ID_BLOCKS(kind));
        QCOMPARE(pane.GetWidgetsOfKind(T_GUI_DISPLAY_ID_BLOCKS(kind)).size(), 1);
    }
    pane.CreateBlock(T_GUI_DISPLAY_ID_BLOCKS(23));
    pane.CreateBlock(T_GUI_DISPLAY_ID_BLOCKS(-1));
    QCOMPARE(pane.GetBlockTypes().size(), 22);
    QCOMPARE(pane.GetWidgets().size(), 23);
    // Serial number and ASCII string share a block class, told apart by tag.
    QCOMPARE(int(pane.GetProductSerialNumberWidgets().at(0)->GetDataBlock()->GetTag()), 0x0A);
    QCOMPARE(int(pane.GetGeneralPurposeAsciiStringWidgets().at(0)->GetDataBlock()->GetTag()), 0x0B);
    QCOMPARE(int(pane.GetTimingTypeIWidgets().at(0)->GetDataBlock()->GetTag()), 0x03);
}

void TestAdvancedPanes::displayIdPaneRowsDeleteAndBlocks()
{
    // Under AddressSanitizer: every block is deleted once, by the editor
    // that owns it, whether the editor is deleted alone or with the pane.
    auto* pane = new CLASS_ADVANCED_DISPLAYID_WIDGET();
    pane->CreateBlock(GUI_DISPLAY_ID_HEADER);
    pane->CreateBlock(GUI_DISPLAY_ID_TIMING_TYPE_I);
    pane->CreateBlock(GUI_DISPLAY_ID_TIMING_TYPE_I);
    pane->CreateBlock(GUI_DISPLAY_ID_VENDOR_SPECIFIC);
    QCOMPARE(pane->GetBlockTypes(),
             QList<T_GUI_DISPLAY_ID_BLOCKS>({GUI_DISPLAY_ID_TIMING_TYPE_I, GUI_DISPLAY_ID_TIMING_TYPE_I,
                                             GUI_DISPLAY_ID_VENDOR_SPECIFIC}));
    CLASS_DETAILED_TIMING_TYPE1* second = pane->GetTimingTypeIWidgets().at(1);
    // Loaded with a block of its own: the default block it held goes.
    second->SLOT_UpdateTiming(new CLASS_VIDEO_TIMING_BLOCK_TYPE1());
    QPointer<CLASS_DETAILED_TIMING_TYPE1> first = pane->GetTimingTypeIWidgets().at(0);
    pane->DeleteBlock(GUI_DISPLAY_ID_TIMING_TYPE_I, 0);
    QCOMPARE(pane->GetBlockTypes(),
             QList<T_GUI_DISPLAY_ID_BLOCKS>({GUI_DISPLAY_ID_TIMING_TYPE_I, GUI_DISPLAY_ID_VENDOR_SPECIFIC}));
    QCOMPARE(pane->GetTimingTypeIWidgets(), QList<CLASS_DETAILED_TIMING_TYPE1*>({second}));
    QCOMPARE(pane->GetWidgets().size(), 3);
    Pump();
    QVERIFY(first.isNull());
    pane->DeleteBlock(GUI_DISPLAY_ID_HEADER, 0);
    QCOMPARE(pane->GetWidgets().size(), 3);
    delete pane;
}

void TestAdvancedPanes::displayIdPaneRelays()
{
    CLASS_ADVANCED_DISPLAYID_WIDGET pane;
    pane.CreateBlock(GUI_DISPLAY_ID_HEADER);
    for (int kind = 1; kind < GUI_DISPLAY_ID_BLOCK_COUNT; ++kind)
        pane.CreateBlock(T_GUI_DISPLAY_ID_BLOCKS(kind));
    Pump();
    // Every data block kind; the header (0) is not a block.
    const QSet<int> relayed = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    QSignalSpy spy(&pane, &CLASS_ADVANCED_DISPLAYID_WIDGET::SIGNAL_ConfigurationChanged);
    for (int kind = 0; kind < GUI_DISPLAY_ID_BLOCK_COUNT; ++kind)
    {
        spy.clear();
        emit pane.GetWidgets().at(kind)->SIGNAL_ConfigurationChanged();
        Pump();
        QCOMPARE(spy.count(), relayed.contains(kind) ? 1 : 0);
    }
}

QTEST_MAIN(TestAdvancedPanes)
#include "tst_GUI_ClassAdvancedPanes.moc"
