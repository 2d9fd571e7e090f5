// The advanced back-end's load builds an editor only when it is needed: the
// editor of the shown row at once, every other one when its row is first
// selected or when anything asks for it. Until then the block is written as
// it was loaded. What the user gets must not depend on it: the same bytes
// and the same load message whether the editors are built at once or one
// row at a time, and the same bytes built or not over the real EDIDs.

#include <QDate>
#include <QFileInfo>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include "BACKEND/BACKEND_ClassWizardMode.h"
#include "BACKEND/Backend_ClassBackendAdvancedMode.h"
#include "AdvancedModeTestSupport.h"
#include "EditorTestSupport.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedCeaWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedDisplayIdWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedEdidWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedModeWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVideoDataWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassChromacityWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassDetailedTimingWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassStandardTimingParametersWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVendorProductWidget.h"
#include "MODULES/QT_EDID/EDID_Class.h"
#include "ShellTestSupport.h"
#include "TestData.h"
#include "WizardConfigurationSupport.h"

namespace
{
// 384 bytes: base block, CEA-861 (video, audio, speakers, vendor blocks,
// detailed timings), DisplayID (display parameters, timing type I).
const QString FILE_384 = QStringLiteral("9298003243e181c4f61ecada5f86e84b.bin");

// What the user was told at the load: the text of every message box.
QStringList Texts(const DialogResponder& dialogs)
{
    QStringList texts;
    for (const T_MESSAGE_REQUEST& message : dialogs.messages)
        texts << message.title + QStringLiteral(": ") + message.text;
    return texts;
}

// The blocks where two EDIDs differ, with the differing byte positions.
QStringList DifferingBlocks(const QByteArray& a, const QByteArray& b)
{
    QStringList blocks;
    for (int block = 0; block * 128 < qMax(a.size(), b.size()); ++block)
    {
        const QByteArray x = a.mid(block * 128, 128);
        const QByteArray y = b.mid(block * 128, 128);
        if (x == y)
            continue;
        QStringList bytes;
        for (int i = 0; i < 128; ++i)
            if (x.mid(i, 1) != y.mid(i, 1))
                bytes << QStringLiteral("%1 (%2 -> %3)")
                             .arg(i)
                             .arg(QString::fromLatin1(x.mid(i, 1).toHex()).toUpper(),
                                  QString::fromLatin1(y.mid(i, 1).toHex()).toUpper());
        blocks << QStringLiteral("block %1 (tag %2) bytes %3")
                      .arg(block)
                      .arg(QString::fromLatin1(x.left(1).toHex()).toUpper())
                      .arg(bytes.join(QStringLiteral(", ")));
    }
    return blocks;
}
} // namespace

class TestBackendAdvancedModeLoad : public QObject
{
    Q_OBJECT

private slots:
    void loadBuildsOnlyTheShownEditor();
    void rowsBuildTheirEditorsWhenSelected();
    void heldBlocksAreWrittenAsLoaded();
    void everyRowOnceEqualsEveryEditorAtOnce_data();
    void everyRowOnceEqualsEveryEditorAtOnce();
    void corpusBuiltEqualsHeld();
    void openingRowsChangesNothing_data();
    void openingRowsChangesNothing();
    void shownPageHeldAfterSecondLoad_data();
    void shownPageHeldAfterSecondLoad();
    void shownPageHeldFromTheWizard();
};

void TestBackendAdvancedModeLoad::loadBuildsOnlyTheShownEditor()
{
    // After the load the last row of the last extension is shown (the
    // DisplayID timing type I of this file): no other data block editor and
    // no base-block page but the version is built.
    DialogResponder dialogs;
    T_MODE mode(true);
    mode.backend.LoadEdid(CLASS_EDID(ReadFileBytes(CorpusDir() + QLatin1Char('/') + FILE_384)));
    Pump();
    CLASS_ADVANCED_CEA_WIDGET* cea = mode.widget.GetCeaWidgets().at(0);
    QCOMPARE(cea->findChildren<CLASS_VIDEO_DATA_WIDGET*>().size(), 0);
    QCOMPARE(cea->findChildren<CLASS_DETAILED_TIMING_WIDGET*>().size(), 0);
    CLASS_ADVANCED_EDID_WIDGET* base = mode.widget.GetEdidWidget();
    QCOMPARE(base->findChildren<CLASS_CHROMACITY_WIDGET*>().size(), 0);
    QCOMPARE(base->findChildren<CLASS_STANDARD_TIMING_PARAMETERS_WIDGET*>().size(), 0);
    // The shown editor is there and visible.
    CLASS_ADVANCED_DISPLAYID_WIDGET* displayId = mode.widget.GetDisplayIdWidgets().at(0);
    const SDWord row = displayId->GetCurrentRow();
    QCOMPARE(row, static_cast<SDWord>(displayId->GetBlockTypes().size()));
    const T_GUI_DISPLAY_ID_BLOCKS shown = displayId->GetBlockTypes().last();
    const SDWord n = static_cast<SDWord>(displayId->GetBlockTypes().count(shown)) - 1;
    QVERIFY(displayId->GetBuiltEditor(shown, n) != nullptr);
    QVERIFY(displayId->GetBuiltEditor(shown, n)->isVisible());
    for (int k = 0; k + 1 < displayId->GetBlockTypes().size(); ++k)
    {
        const T_GUI_DISPLAY_ID_BLOCKS kind = displayId->GetBlockTypes().at(k);
        if (kind != shown)
            QVERIFY(displayId->GetBuiltEditor(kind, 0) == nullptr);
    }
}

void TestBackendAdvancedModeLoad::rowsBuildTheirEditorsWhenSelected()
{
    DialogResponder dialogs;
    T_MODE mode(true);
    mode.backend.LoadEdid(CLASS_EDID(ReadFileBytes(CorpusDir() + QLatin1Char('/') + FILE_384)));
    Pump();
    CLASS_ADVANCED_CEA_WIDGET* cea = mode.widget.GetCeaWidgets().at(0);
    QVERIFY(cea->GetBuiltEditor(GUI_CEA_VIDEO_DATA, 0) == nullptr);
    // The CEA extension's video row: its editor is built, filled and shown.
    const CLASS_ADVANCED_MODE_WIDGET::T_EXTENSION_ITEM& item = mode.widget.GetCeaExtensionItems().at(0);
    QTreeWidgetItem* videoRow = nullptr;
    for (auto* row : item.rows)
        if (row->label->text() == GetCeaBlockName(GUI_CEA_VIDEO_DATA) && videoRow == nullptr)
            videoRow = row->item;
    QVERIFY(videoRow != nullptr);
    mode.widget.GetTree()->setCurrentItem(videoRow);
    emit mode.widget.GetTree()->itemClicked(videoRow, 0);
    Pump();
    QCOMPARE(mode.widget.GetStack()->currentWidget(), static_cast<QWidget*>(cea));
    CLASS_ABSTRACT_EDID_WIDGET* video = cea->GetBuiltEditor(GUI_CEA_VIDEO_DATA, 0);
    QVERIFY(video != nullptr);
    QVERIFY(video->isVisible());
    QList<CLASS_EXTENSION_CEA_861::T_VIDEO_DESCRIPTOR> list;
    static_cast<CLASS_VIDEO_DATA_WIDGET*>(video)->GetVideoData(list);
    QVERIFY(!list.isEmpty());
    // Only that one: the detailed timings of the same pane wait.
    QCOMPARE(cea->findChildren<CLASS_DETAILED_TIMING_WIDGET*>().size(), 0);
    // A base row builds its page only.
    QTreeWidgetItem* chromaticityRow = mode.widget.GetBaseRows().at(GUI_EDID_CHROMATICITY)->item;
    mode.widget.GetTree()->setCurrentItem(chromaticityRow);
    emit mode.widget.GetTree()->itemClicked(chromaticityRow, 0);
    Pump();
    CLASS_ADVANCED_EDID_WIDGET* base = mode.widget.GetEdidWidget();
    QCOMPARE(base->findChildren<CLASS_CHROMACITY_WIDGET*>().size(), 1);
    QVERIFY(base->findChildren<CLASS_CHROMACITY_WIDGET*>().at(0)->isVisible());
    QCOMPARE(base->findChildren<CLASS_STANDARD_TIMING_PARAMETERS_WIDGET*>().size(), 0);
    // The getters build on demand: the one detailed timing of this file.
    QCOMPARE(cea->GetBlockTypes().count(GUI_CEA_DETAILED_TIMING_DESCRIPTOR), 1);
    QCOMPARE(cea->GetDetailedTimingWidgets().size(), 1);
    QCOMPARE(cea->findChildren<CLASS_DETAILED_TIMING_WIDGET*>().size(), 1);
}

void TestBackendAdvancedModeLoad::heldBlocksAreWrittenAsLoaded()
{
    // A base block whose standard timing 1 is stored as 00 00, with a
    // CEA-861 block holding a reserved video code 00: while their editors
    // are not built, these bytes come back as they were.
    QByteArray base = ValidBaseBlock13();
    base[38] = 0x00;
    base[39] = 0x00;
    base[126] = 0x01;
    base = WithChecksum(base);
    const QByteArray cea =
        WithChecksum(Hex("02030D00") + Hex("4400108104") + Hex("23090707") + QByteArray(115, '\0'));
    const QByteArray file = base + cea;
    DialogResponder dialogs;
    CLASS_ADVANCED_MODE_WIDGET widget; // never shown: nothing is built
    CLASS_BACKEND_ADVANCED_MODE backend;
    backend.SetAdvancedWidget(&widget);
    backend.LoadEdid(CLASS_EDID(file));
    Pump();
    QCOMPARE(backend.GetEdidData().toHex(), file.toHex());
    QVERIFY(backend.GetLoadLosses().isEmpty());
    QCOMPARE(dialogs.messages.size(), 0);
}

void TestBackendAdvancedModeLoad::everyRowOnceEqualsEveryEditorAtOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("384 bytes, CEA-861 and DisplayID") << FILE_384;
    QTest::newRow("128 bytes") << QStringLiteral("04811195a5fcbadfe24e0b27117bb9f0.bin");
    QTest::newRow("256 bytes, CEA-861") << QStringLiteral("085a8ca72756d5edc82c388d8853127b.bin");
    QTest::newRow("384 bytes, CEA-861 and DisplayID, 2")
        << QStringLiteral("1462bc99255438821823496c5a773448.bin");
    QTest::newRow("512 bytes, two CEA-861") << QStringLiteral("0d7390d92e824e59037c380698c7f939.bin");
}

void TestBackendAdvancedModeLoad::everyRowOnceEqualsEveryEditorAtOnce()
{
    QFETCH(QString, name);
    const QByteArray file = ReadFileBytes(CorpusDir() + QLatin1Char('/') + name);
    QVERIFY(!file.isEmpty());

    // Every editor built at once, before the report of the load runs.
    DialogResponder atOnceDialogs;
    T_MODE atOnce(true);
    atOnce.backend.LoadEdid(CLASS_EDID(file));
    BuildEveryEditor(atOnce.widget);
    Pump();
    const QByteArray atOnceBytes = atOnce.backend.GetEdidData();
    const QStringList atOnceLosses = atOnce.backend.GetLoadLosses();
    const QStringList atOnceTexts = Texts(atOnceDialogs);

    // The editors built one row at a time, as the user selects the rows.
    DialogResponder byRowDialogs;
    T_MODE byRow(true);
    byRow.backend.LoadEdid(CLASS_EDID(file));
    Pump();
    const QStringList byRowTexts = Texts(byRowDialogs);
    SelectEveryRow(byRow.widget);
    QCOMPARE(byRow.backend.GetLoadLosses(), atOnceLosses);
    QCOMPARE(byRowTexts, atOnceTexts);
    const QByteArray byRowBytes = byRow.backend.GetEdidData();
    QVERIFY2(byRowBytes == atOnceBytes,
             qPrintable(DifferingBlocks(atOnceBytes, byRowBytes).join(QLatin1Char('\n'))));
    // And what the editors themselves give, built either way.
    const QByteArray byRowEditors = byRow.backend.GetEditorsData();
    const QByteArray atOnceEditors = atOnce.backend.GetEditorsData();
    QVERIFY2(byRowEditors == atOnceEditors,
             qPrintable(DifferingBlocks(atOnceEditors, byRowEditors).join(QLatin1Char('\n'))));
    // Selecting the rows built every editor the rows stand for (no page is
    // held as if edited), and edited none of them: every page with bytes is
    // still held as loaded.
    CLASS_ADVANCED_EDID_WIDGET* base = byRow.widget.GetEdidWidget();
    for (int page = 0; page < GUI_EDID_BLOCK_COUNT; ++page)
    {
        QVERIFY(!base->IsPageHeld(static_cast<T_GUI_EDID_BLOCKS>(page), true));
        QCOMPARE(base->IsPageHeld(static_cast<T_GUI_EDID_BLOCKS>(page)), page != GUI_EDID_VERSION_REVISION);
    }
}

void TestBackendAdvancedModeLoad::corpusBuiltEqualsHeld()
{
    // Every real EDID: the bytes with every block held as loaded (each
    // extension rebuilt around them, as an edit elsewhere in it does), then
    // what every editor gives once built, as if the user had edited it.
    // Where they differ, an editor does not give back what it was given.
    DialogResponder dialogs;
    T_MODE mode(true);
    QStringList differing;
    int files = 0;
    for (const QString& path : CorpusFiles())
    {
        const QByteArray file = ReadFileBytes(path);
        mode.backend.LoadEdid(CLASS_EDID(file));
        Pump(2);
        const QByteArray held = mode.backend.GetRebuiltData();
        BuildEveryEditor(mode.widget);
        Pump(2);
        const QByteArray built = mode.backend.GetEditorsData();
        ++files;
        if (held != built)
            differing << QFileInfo(path).fileName() + QStringLiteral(": ") +
                             DifferingBlocks(held, built).join(QStringLiteral("; "));
    }
    qInfo("built and read back against held as loaded: %d files, %d differ", files, int(differing.size()));
    for (const QString& line : differing)
        qInfo("  %s", qPrintable(line));
    QVERIFY(files > 0);
    QVERIFY2(differing.isEmpty(), "an editor does not give back the block it was given");
}

namespace
{
// An EDID 1.4 base block announcing the given number of extensions, with a
// display descriptor put in place of descriptor slot (-1: none).
QByteArray Base14(int extensions, int slot = -1, const char* descriptor = nullptr)
{
    QByteArray base = ValidBaseBlock13();
    base[19] = 0x04;
    base[126] = static_cast<char>(extensions);
    if (slot >= 0)
        base.replace(54 + 18 * slot, 18, Hex(descriptor));
    return WithChecksum(base);
}

// A CEA-861 block whose data blocks are the given bytes.
QByteArray Cea(const char* blocks)
{
    const QByteArray data = Hex(blocks);
    QByteArray cea = Hex("02030000") + data;
    cea[2] = static_cast<char>(4 + data.size());
    cea.append(QByteArray(128 - cea.size(), '\0'));
    return WithChecksum(cea);
}

QString HeldLine(const QString& where)
{
    return where +
           QStringLiteral(" cannot be shown whole by its editor and is kept as loaded until you edit it");
}
} // namespace

void TestBackendAdvancedModeLoad::openingRowsChangesNothing_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("held");
    // A product name whose reserved byte 2 is 01: shown, and kept.
    QTest::newRow("descriptor byte 2")
        << Base14(0, 2, "00 00 01 FC 00 41 42 43 0A 20 20 20 20 20 20 20 20 20") << QStringList();
    // HDMI 1.4b flags that promise bytes the block does not have: the HDMI
    // video byte of byte 8, then the latency fields.
    QTest::newRow("HDMI 1.4b, HDMI video promised")
        << Base14(1) + Cea("68 03 0C 00 10 00 B8 2D 20 41 10")
        << QStringList(
               {HeldLine(QStringLiteral("CEA-861 extension 1: HDMI 1.4b Vendor Specific block at byte 4"))});
    QTest::newRow("HDMI 1.4b, latency promised")
        << Base14(1) + Cea("68 03 0C 00 10 00 00 2D 40 41 10")
        << QStringList(
               {HeldLine(QStringLiteral("CEA-861 extension 1: HDMI 1.4b Vendor Specific block at byte 4"))});
    // A block that fills its extension to the last byte, with a video
    // capability block its editor would write one byte longer: opening its
    // row does not make the extension too large.
    QTest::newRow("full extension")
        << Base14(1) + Cea("E1 00"
                           "5F 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 16 17 18 19 1A "
                           "1B 1C 1D 1E 1F"
                           "5F 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 16 17 18 19 1A "
                           "1B 1C 1D 1E 1F"
                           "5F 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 16 17 18 19 1A "
                           "1B 1C 1D 1E 1F"
                           "58 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 16 17 18")
        << QStringList({HeldLine(QStringLiteral("CEA-861 extension 1: Video Capability block at byte 4"))});
    // A video capability block of length 1: only its extended tag.
    QTest::newRow("video capability of length 1")
        << Base14(1) + Cea("E1 00 41 10")
        << QStringList({HeldLine(QStringLiteral("CEA-861 extension 1: Video Capability block at byte 4"))});
}

void TestBackendAdvancedModeLoad::openingRowsChangesNothing()
{
    // Opening a row is never an edit: whether the rows are opened or not,
    // the same bytes are saved and the space checks say the same. What an
    // editor cannot show whole is named at the load.
    QFETCH(QByteArray, file);
    QFETCH(QStringList, held);
    DialogResponder dialogs;
    T_MODE mode(true);
    mode.backend.LoadEdid(CLASS_EDID(file));
    Pump();
    QCOMPARE(mode.backend.GetEdidData().toHex(' '), file.toHex(' '));
    QVERIFY(mode.backend.CheckCeaSpace());
    QVERIFY(mode.backend.CheckDisplayIdSpace());
    SelectEveryRow(mode.widget);
    BuildEveryEditor(mode.widget);
    Pump();
    QCOMPARE(mode.backend.GetEdidData().toHex(' '), file.toHex(' '));
    QVERIFY(mode.backend.CheckCeaSpace());
    QVERIFY(mode.backend.CheckDisplayIdSpace());
    QCOMPARE(mode.backend.GetLoadLosses(), QStringList());
    QCOMPARE(mode.backend.GetLoadHeldParts(), held);
    QCOMPARE(dialogs.messages.size(), held.isEmpty() ? 0 : 1);
    // The load told the truth: the editors themselves give the file back
    // exactly when nothing was named.
    QCOMPARE(mode.backend.GetEditorsData() == file, held.isEmpty());
}

void TestBackendAdvancedModeLoad::shownPageHeldAfterSecondLoad_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("vendor"); // bytes 8-17 saved
    QTest::addColumn<bool>("wholeFile");    // every byte saved as loaded
    QTest::newRow("EDID 1.4") << Base14(0) << Hex("4C 2D FF 06 00 00 00 00 0B 11") << true;
    // A header the model refuses: the editors are given nothing (the load
    // message says each part is kept as loaded until edited), the vendor
    // editor gives the template's "QVR" and zeros.
    QByteArray refused = Base14(0);
    refused[0] = 0x01;
    refused.replace(8, 10, Hex("4C 2D 12 34 56 78 9A BC 20 1E"));
    refused = WithChecksum(refused);
    QTest::newRow("header refused") << refused << Hex("4C 2D 12 34 56 78 9A BC 20 1E") << false;
}

void TestBackendAdvancedModeLoad::shownPageHeldAfterSecondLoad()
{
    // A view already shown: the new base pane is shown at once and builds
    // its current page, the vendor page, before the loader's fill reaches
    // it. Filled after it was built, it is held exactly as a page built
    // after its fill.
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, vendor);
    QFETCH(bool, wholeFile);
    DialogResponder dialogs;
    T_MODE mode(true);
    mode.backend.LoadEdid(CLASS_EDID(ReadFileBytes(CorpusDir() + QLatin1Char('/') + FILE_384)));
    Pump();
    mode.backend.LoadEdid(CLASS_EDID(file));
    Pump();
    CLASS_ADVANCED_EDID_WIDGET* base = mode.widget.GetEdidWidget();
    QCOMPARE(base->findChildren<CLASS_VENDOR_PRODUCT_WIDGET*>().size(), 1);
    QVERIFY(base->IsPageHeld(GUI_EDID_VENDOR_PRODUCT_ID));
    QVERIFY(!base->IsPageHeld(GUI_EDID_VENDOR_PRODUCT_ID, true));
    const QByteArray saved = mode.backend.GetEdidData();
    QCOMPARE(saved.mid(8, 10).toHex(' '), vendor.toHex(' '));
    if (wholeFile)
        QCOMPARE(saved.toHex(' '), file.toHex(' '));
    // The same after every row is opened.
    SelectEveryRow(mode.widget);
    QVERIFY(base->IsPageHeld(GUI_EDID_VENDOR_PRODUCT_ID));
    QCOMPARE(mode.backend.GetEdidData().toHex(' '), saved.toHex(' '));
}

void TestBackendAdvancedModeLoad::shownPageHeldFromTheWizard()
{
    // The wizard hands its EDID to a view already shown: the vendor page,
    // built before its fill, is held as the pages built after theirs.
    const T_WIZARD_CONFIGURATION configuration =
        Configure(HDMI, false, QStringLiteral("cea 31"), 1, false, false, false);
    DialogResponder dialogs;
    T_MODE mode(true);
    T_WIZARD_CONFIGURATION copy = configuration;
    mode.backend.LoadWizardInfo(&mode.widget, &copy);
    Pump();
    CLASS_ADVANCED_EDID_WIDGET* base = mode.widget.GetEdidWidget();
    QCOMPARE(base->findChildren<CLASS_VENDOR_PRODUCT_WIDGET*>().size(), 1);
    QVERIFY(base->IsPageHeld(GUI_EDID_VENDOR_PRODUCT_ID));
    QVERIFY(!base->IsPageHeld(GUI_EDID_VENDOR_PRODUCT_ID, true));
    QCOMPARE(mode.backend.GetEdidData().toHex(' '),
             CLASS_BACKEND_WIZARD_MODE::GetEdidData(configuration, QDate::currentDate()).toHex(' '));
    QVERIFY(dialogs.messages.isEmpty());
}

QTEST_MAIN(TestBackendAdvancedModeLoad)
#include "tst_BACKEND_ClassBackendAdvancedModeLoad.moc"
