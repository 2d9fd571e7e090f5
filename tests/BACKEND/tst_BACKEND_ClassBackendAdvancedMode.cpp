// The advanced back-end on the real panes and editors: loading an EDID,
// assembling the bytes from the editors (base block, CEA-861 and DisplayID
// templates), the space checks and saving through the dialog seam, and the
// whole road open -> bytes over the real EDIDs.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QVersionNumber>
#include <QtTest>

#include <functional>

#include "BACKEND/BACKEND_ClassMainBackend.h"
#include "BACKEND/Backend_ClassBackendAdvancedMode.h"
#include "GUI/GUI_ClassMainWidget.h"
#include "AdvancedModeTestSupport.h"
#include "EditorTestSupport.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedCeaWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedDisplayIdWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedEdidWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedModeWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassMonitorSupportWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVideoDataWidget.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayIdHeader.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassProductSerialNumber.h"
#include "GUI/WIDGETS/EDID/GUI_ClassBlockDescriptorTypeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassDetailedTimingWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassStandardTimingParametersWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVendorProductWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVersionRevisionWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVideoInputDefWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"
#include "TestData.h"
#include "TraceCapture.h"

namespace
{
// The advanced mode's base-block template: header, "QVR", version 1.4.
const QByteArray BASE_TEMPLATE =
    Hex("00FFFFFFFFFFFF0046D2") + QByteArray(8, '\0') + Hex("0104") + QByteArray(107, '\0') + Hex("E9");
const QByteArray CEA_TEMPLATE = Hex("02030470") + QByteArray(123, '\0') + Hex("87");
const QByteArray DISPLAY_ID_TEMPLATE =
    Hex("701379") + QByteArray(2, '\0') + QByteArray(121, '\0') + Hex("7490");

// A base block as displays write it (unused standard timings 01 01),
// patched: "19=03 20=C3" (decimal offsets, hex values), and descriptors
// given as 18 hex bytes by slot; the checksum made right.
QByteArray Base(const QString& patch, const QMap<int, const char*>& descriptors = {}, int extensions = 0)
{
    QByteArray base = BASE_TEMPLATE;
    for (int i = 38; i < 54; ++i)
        base[i] = 0x01;
    for (const QString& item : patch.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    {
        const QStringList parts = item.split(QLatin1Char('='));
        base[parts.at(0).toInt()] = char(parts.at(1).toUInt(nullptr, 16));
    }
    for (auto it = descriptors.cbegin(); it != descriptors.cend(); ++it)
        base.replace(54 + 18 * it.key(), 18, Hex(it.value()));
    base[126] = char(extensions);
    return WithChecksum(base);
}

// A CEA-861 revision 3 block holding one detailed timing and no data block.
QByteArray CeaWithTiming(const char* timing)
{
    QByteArray cea = Hex("02 03 04 00") + Hex(timing);
    cea.append(QByteArray(128 - cea.size(), '\0'));
    return WithChecksum(cea);
}

const char* const DTD_1080P = "02 3A 80 18 71 38 2D 40 58 2C 45 00 40 84 63 00 00 1E";

// Selects a row of the base block in the tree, as the user clicks it.
void OpenBaseRow(T_MODE& mode, T_GUI_EDID_BLOCKS page)
{
    QTreeWidgetItem* item = mode.widget.GetBaseRows().at(page)->item;
    mode.widget.GetTree()->setCurrentItem(item);
    emit mode.widget.GetTree()->itemClicked(item, 0);
    Pump();
}

// The texts of the information boxes shown, "title: text".
QStringList Told(const DialogResponder& dialogs)
{
    QStringList told;
    for (const T_MESSAGE_REQUEST& message : dialogs.messages)
    {
        if (message.icon == QMessageBox::Information)
            told << message.title + QStringLiteral(": ") + message.text;
    }
    return told;
}

} // namespace

class TestBackendAdvancedMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyPaneGivesTemplates();
    void extensionTemplates();
    void extensionOrderAndCount();
    void loadSteps();
    void loadDropsAndTells_data();
    void loadDropsAndTells();
    void loadInvalidCeaRevision();
    void loadKeepsStandardTimingBytes();
    void loadAsksBothVideoInputs_data();
    void loadAsksBothVideoInputs();
    void descriptorsInTimingAreaKept_data();
    void descriptorsInTimingAreaKept();
    void displayIdSectionLayout_data();
    void displayIdSectionLayout();
    void spaceChecks();
    void savePaths_data();
    void savePaths();
    void saveFailureKeepsOldFile();
    void openEditSaveReopen();
    void unsavedChangesReferenceAfterLoad();
    void openingRowsIsNoUnsavedChange();
    void editUndoneByHand_data();
    void editUndoneByHand();
    void switchesTellWhatTheyChange_data();
    void switchesTellWhatTheyChange();
    void untouchedBytesComeBack_data();
    void untouchedBytesComeBack();
    void editedDescriptors_data();
    void editedDescriptors();
    void corpusRoundTrip();
    void corpusBaseBlockDescriptors();

private:
    PrivateEnvironment* environment = nullptr;
};

void TestBackendAdvancedMode::initTestCase()
{
    environment = new PrivateEnvironment();
}

void TestBackendAdvancedMode::emptyPaneGivesTemplates()
{
    T_MODE mode;
    // A new pane: the template's fixed header and version, no extension.
    const QByteArray base = mode.backend.GetBaseBlockData();
    QCOMPARE(base.size(), 128);
    QCOMPARE(base.left(8), BASE_TEMPLATE.left(8));
    QCOMPARE(base.mid(18, 2), Hex("0104"));
    QCOMPARE(int(static_cast<Byte>(base.at(126))), 0);
    Byte sum = 0;
    for (char c : base)
        sum = static_cast<Byte>(sum + static_cast<Byte>(c));
    QCOMPARE(int(sum), 0);
    QCOMPARE(mode.backend.GetEdidData(), base);
    QVERIFY(mode.backend.GetCeaExtensionsData().isEmpty());
    QVERIFY(mode.backend.GetDisplayIdExtensionsData().isEmpty());
    QVERIFY(mode.backend.CheckCeaSpace());
    QVERIFY(mode.backend.CheckDisplayIdSpace());
    // Two calls with unchanged editors give the same bytes.
    QCOMPARE(mode.backend.GetEdidData(), mode.backend.GetEdidData());
}

void TestBackendAdvancedMode::extensionTemplates()
{
    T_MODE mode;
    mode.widget.SLOT_CreateCeaExtension();
    mode.widget.SLOT_CreateDisplayIdExtension();
    Pump();
    // With basic audio, YCbCr 4:4:4 and 4:2:2 the CEA block is the template.
    CLASS_ADVANCED_CEA_WIDGET* pane = mode.widget.GetCeaWidgets().at(0);
    CLASS_EXTENSION_CEA_861::T_MONITOR_SUPPORT support;
    support.basicAudio = true;
    support.ycbcr444 = true;
    support.ycbcr422 = true;
    pane->GetHeaderWidget()->SetMonitorSupport(support);
    QCOMPARE(mode.backend.GetCeaExtensionsData(), CEA_TEMPLATE);
    // The DisplayID header editor's version 1.3, type 0, count 0 give the
    // template.
    CLASS_DISPLAY_ID_HEADER* header = mode.widget.GetDisplayIdWidgets().at(0)->GetHeaderWidget();
    header->SetVersion(QVersionNumber(1, 3));
    header->SetProductType(0);
    header->SetExtensionCount(0);
    QCOMPARE(mode.backend.GetDisplayIdExtensionsData(), DISPLAY_ID_TEMPLATE);
    const QByteArray all = mode.backend.GetEdidData();
    QCOMPARE(all.size(), 384);
    QCOMPARE(int(static_cast<Byte>(all.at(126))), 2);
    // A descriptor row above a video row: the data block still comes first.
    mode.widget.AddCeaBlock(1, 0, GUI_CEA_DETAILED_TIMING_DESCRIPTOR);
    mode.widget.AddCeaBlock(1, 0, GUI_CEA_VIDEO_DATA);
    QList<CLASS_EXTENSION_CEA_861::T_VIDEO_DESCRIPTOR> videos;
    CLASS_EXTENSION_CEA_861::T_VIDEO_DESCRIPTOR vic16;
    vic16.vic = 16;
    vic16.format = FindCeaFormatByVicAlternate(16, nullptr);
    videos << vic16;
    pane->GetVideoDataWidgets().at(0)->SetVideoData(videos);
    const QByteArray cea = mode.backend.GetCeaExtensionsData();
    QCOMPARE(cea.mid(4, 2), Hex("4110"));
    QCOMPARE(int(static_cast<Byte>(cea.at(2))), 6);
}

void TestBackendAdvancedMode::extensionOrderAndCount()
{
    T_MODE mode;
    // DisplayID created first is still written after the CEA-861 block.
    mode.widget.SLOT_CreateDisplayIdExtension();
    mode.widget.SLOT_CreateCeaExtension();
    const QByteArray all = mode.backend.GetEdidData();
    QCOMPARE(all.size(), 384);
    QCOMPARE(int(static_cast<Byte>(all.at(128))), 0x02);
    QCOMPARE(int(static_cast<Byte>(all.at(256))), 0x70);
    QCOMPARE(int(static_cast<Byte>(all.at(126))), 2);
}

void TestBackendAdvancedMode::loadSteps()
{
    DialogResponder dialogs;
    // A 1.3 base block with a product name and a detailed timing, and a CEA
    // block with a video and an audio block.
    const QStringList files = CorpusFiles();
    QVERIFY(!files.isEmpty());
    T_MODE mode;
    for (const QString& path : files)
    {
        const QByteArray bytes = ReadFileBytes(path);
        if (bytes.size() != 256 || static_cast<Byte>(bytes.at(128)) != 0x02)
            continue;
        CLASS_EDID edid(bytes);
        mode.backend.LoadEdid(edid);
        Pump();
        QCOMPARE(mode.widget.GetExtensionCount(), 1);
        QCOMPARE(mode.widget.GetCeaWidgets().size(), 1);
        CLASS_VENDOR_PRODUCT_WIDGET* vendor = mode.widget.GetEdidWidget()->GetVendorProductWidget();
        QCOMPARE(vendor->GetManufacturerId(), edid.GetManufacturerName());
        // Loading again leaves only the new extensions.
        mode.backend.LoadEdid(edid);
        Pump();
        QCOMPARE(mode.widget.GetExtensionCount(), 1);
        return;
    }
    QSKIP("no 256-byte CEA-861 EDID in the corpus");
}

void TestBackendAdvancedMode::loadDropsAndTells_data()
{
    QTest::addColumn<QByteArray>("collection"); // data blocks of a revision-3 CEA block
    QTest::addColumn<QList<int>>("kinds");      // the rows kept
    QTest::addColumn<QStringList>("told");      // texts the load message contains
    QTest::newRow("unknown extended tag, VESA transfer, video")
        << Hex("E21200A1004110") << QList<int>({GUI_CEA_VIDEO_DATA})
        << QStringList({"HDMI Audio Data Block (bytes 4-6) has no editor",
                        "VESA Display Transfer Characteristic Data Block (bytes 7-8) has no editor"});
    QTest::newRow("VESA display device")
        << Hex("E202004110") << QList<int>({GUI_CEA_VIDEO_DATA})
        << QStringList({"VESA Display Device Data Block (bytes 4-6) has no editor"});
    QTest::newRow("reserved tag ends the list")
        << Hex("41100100") + Hex("4110") << QList<int>({GUI_CEA_VIDEO_DATA})
        << QStringList(
               {"data block of reserved tag 0 (bytes 6-7) ends the list of data blocks and has no editor",
                "Video Data Block (bytes 8-9) follows a block that ends the list and has no editor"});
    QTest::newRow("everything carried") << Hex("4110") << QList<int>({GUI_CEA_VIDEO_DATA}) << QStringList();
    // Reserved SVD codes 0 and 128; an L-PCM descriptor with reserved bits, an
    // MPEG-H 3D descriptor with bits in its unused channel field and one of a
    // reserved extension type; colorimetry metadata bits 4-6; HDR static
    // EOTF bits 7 and 3 and descriptor bits 6-7: all saved as they were.
    QTest::newRow("reserved bits and codes carried")
        << Hex("4400108004") + Hex("2989 87FF 7B7F5D 7F0748") + Hex("E3050070") + Hex("E6068DC1605020")
        << QList<int>(
               {GUI_CEA_VIDEO_DATA, GUI_CEA_AUDIO_DATA, GUI_CEA_COLORIMETRY, GUI_CEA_HDR_STATIC_METADATA})
        << QStringList();
}

void TestBackendAdvancedMode::loadDropsAndTells()
{
    QFETCH(QByteArray, collection);
    QFETCH(QList<int>, kinds);
    QFETCH(QStringList, told);
    DialogResponder dialogs;
    QByteArray cea = Hex("020300F0") + collection;
    cea[2] = static_cast<char>(4 + collection.size());
    cea.append(QByteArray(128 - cea.size(), '\0'));
    cea = WithChecksum(cea);
    const QByteArray base = Base(QString(), {}, 1);
    CLASS_EDID edid(base + cea);
    T_MODE mode;
    mode.backend.LoadEdid(edid);
    Pump();
    QList<int> rows;
    for (T_GUI_CEA_BLOCKS kind : mode.widget.GetCeaWidgets().at(0)->GetBlockTypes())
        rows << int(kind);
    QCOMPARE(rows, kinds);
    // Untouched, the extension comes back as loaded, blocks without an
    // editor included; they are named as kept until it is edited.
    QCOMPARE(ToHex(mode.backend.GetEdidData()), ToHex(base + cea));
    if (told.isEmpty())
    {
        QCOMPARE(dialogs.messages.size(), 0);
        return;
    }
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("Open EDID"));
    const QString text = dialogs.messages.at(0).text;
    for (const QString& part : told)
        QVERIFY2(text.contains(part), qPrintable(text));
}

void TestBackendAdvancedMode::loadKeepsStandardTimingBytes()
{
    // Unused standard timings as displays write them (01 41, 01 81, 01 C1)
    // and reserved ones (00 00, 00 40), in bytes 38-53 and in an FAh
    // descriptor: open -> bytes gives every one back, and nothing is told.
    QByteArray base = BASE_TEMPLATE;
    base.replace(38, 16, Hex("01 41 01 81 01 C1 00 00 00 40 D1 C0 01 01 81 80"));
    base.replace(54 + 18 * 3, 18, Hex("00 00 00 FA 00 01 41 00 00 01 C1 D1 C0 01 81 00 00 0A"));
    base = WithChecksum(base);
    DialogResponder dialogs;
    T_MODE mode;
    mode.backend.LoadEdid(CLASS_EDID(base));
    Pump();
    QCOMPARE(dialogs.messages.size(), 0);
    QCOMPARE(ToHex(mode.backend.GetEdidData()), ToHex(base));
    // An edit of one timing changes its two bytes only.
    CLASS_STANDARD_TIMING_PARAMETERS_WIDGET* third =
        mode.widget.GetEdidWidget()->GetStandardTimingWidgets().value(2);
    FindByText<QCheckBox>(third, QString())->click();
    Pump();
    QByteArray edited = base;
    edited[39 + 4] = char(0xC0); // 256 pixels at 60 Hz, 16:9
    QCOMPARE(ToHex(mode.backend.GetEdidData()), ToHex(WithChecksum(edited)));
}

void TestBackendAdvancedMode::loadAsksBothVideoInputs_data()
{
    QTest::addColumn<int>("byte20");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("analog input") << 0x0F << "The video input is not a digital input";
    QTest::newRow("digital input") << 0xA5 << "The video input is not an analog input";
}

void TestBackendAdvancedMode::loadAsksBothVideoInputs()
{
    // Both getters are asked; the one of the other input kind refuses and
    // writes its trace line.
    QFETCH(int, byte20);
    QFETCH(QString, refusal);
    QByteArray base = BASE_TEMPLATE;
    base[20] = char(byte20);
    base = WithChecksum(base);
    DialogResponder dialogs;
    T_MODE mode;
    TraceCapture traces;
    mode.backend.LoadEdid(CLASS_EDID(base));
    Pump();
    QVERIFY2(traces.Texts().contains(refusal), qPrintable(traces.Dump()));
    QCOMPARE(traces.CountContaining(QStringLiteral("The video input is not")), 1);
    QCOMPARE(ToHex(mode.backend.GetEdidData()), ToHex(base));
}

// 18-byte descriptors of a CEA-861 detailed timing area that are not detailed
// timings come back in their place, and nothing is told at open.
void TestBackendAdvancedMode::descriptorsInTimingAreaKept_data()
{
    QTest::addColumn<QByteArray>("area"); // the collection, then the descriptors
    const QByteArray dtd = Hex("02 3A 80 18 71 38 2D 40 58 2C 45 00 C4 8E 21 00 00 1E");
    const QByteArray serial = Hex("00 00 00 FF 00 41 42 43 31 32 33 0A 20 20 20 20 20 20");
    const QByteArray dummy = Hex("00 00 00 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    QTest::newRow("timing, serial number") << dtd + serial;
    QTest::newRow("serial number alone") << serial;
    QTest::newRow("timing, serial number, timing") << dtd + serial + dtd;
    QTest::newRow("timing, dummy, serial number") << dtd + dummy + serial;
}

void TestBackendAdvancedMode::descriptorsInTimingAreaKept()
{
    QFETCH(QByteArray, area);
    DialogResponder dialogs;
    QByteArray cea = Hex("02 03 06 F0 41 10") + area;
    cea.append(QByteArray(128 - cea.size(), '\0'));
    cea = WithChecksum(cea);
    const QByteArray base = Base(QString(), {}, 1);
    CLASS_EDID edid(base + cea);
    T_MODE mode;
    mode.backend.LoadEdid(edid);
    Pump();
    QCOMPARE(dialogs.messages.size(), 0);
    QCOMPARE(ToHex(mode.backend.GetEdidData()), ToHex(base + cea));
    QVERIFY(mode.backend.CheckCeaSpace());
}

void TestBackendAdvancedMode::displayIdSectionLayout_data()
{
    // A DisplayID extension holding one product serial number block "ABCD";
    // the text the user then types (none: no edit); the extension saved.
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray shortSection = Hex("70120700000A000441424344CF") + QByteArray(114, '\0') + Hex("90");
    // Section length 121, a serial number kept after the last data block.
    const QByteArray filler = Hex("534E30313233343536");
    const QByteArray wholeSection =
        Hex("70127900000A000441424344") + QByteArray(86, '\0') + filler + QByteArray(19, '\0') + Hex("5790");
    QTest::newRow("short section: length and checksum place kept")
        << shortSection << QString() << shortSection;
    QTest::newRow("bytes after the last block kept") << wholeSection << QString() << wholeSection;
    QTest::newRow("short section, shorter block")
        << shortSection << QStringLiteral("AB")
        << Hex("70120700000A0002414200005800") + QByteArray(113, '\0') + Hex("90");
    QTest::newRow("bytes after the last block, shorter block")
        << wholeSection << QStringLiteral("AB")
        << Hex("70127900000A00024142") + QByteArray(88, '\0') + filler + QByteArray(19, '\0') + Hex("E090");
    QTest::newRow("blocks longer than the section: whole area")
        << shortSection << QStringLiteral("ABCDEFGH")
        << Hex("70127900000A00084142434445464748") + QByteArray(110, '\0') + Hex("3F90");
}

void TestBackendAdvancedMode::displayIdSectionLayout()
{
    QFETCH(QByteArray, section);
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(section.size(), 128);
    QCOMPARE(expected.size(), 128);
    DialogResponder dialogs;
    const QByteArray base = Base(QString(), {}, 1);
    T_MODE mode;
    mode.backend.LoadEdid(CLASS_EDID(base + section));
    Pump();
    // Nothing is told: the section comes back as it was.
    QCOMPARE(dialogs.messages.size(), 0);
    if (!text.isEmpty())
    {
        const auto editors =
            mode.widget.GetDisplayIdWidgets().at(0)->GetWidgetsOfKind(GUI_DISPLAY_ID_PRODUCT_SERIAL_NUMBER);
        QCOMPARE(editors.size(), 1);
        QTextEdit* textEdit = editors.at(0)->findChild<QTextEdit*>();
        QVERIFY(textEdit != nullptr);
        textEdit->setPlainText(text);
        Pump();
    }
    QCOMPARE(ToHex(mode.backend.GetDisplayIdExtensionsData()), ToHex(expected));
}

void TestBackendAdvancedMode::loadInvalidCeaRevision()
{
    // A revision-1 CTA block is invalid for the model; its editors read it
    // as revision 3, so they show its data blocks. Untouched, it is saved as
    // loaded, whether its rows are opened or not; the user is told that an
    // edit saves it as revision 3.
    DialogResponder dialogs;
    QByteArray cea = Hex("02010B00"
                         "421004"
                         "23090707") +
                     QByteArray(117, '\0');
    cea = WithChecksum(cea);
    QByteArray base = BASE_TEMPLATE;
    base[126] = 1;
    base = WithChecksum(base);
    CLASS_EDID edid(base + cea);
    T_MODE mode;
    mode.backend.LoadEdid(edid);
    Pump();
    QCOMPARE(mode.widget.GetCeaWidgets().size(), 1);
    QCOMPARE(mode.widget.GetCeaWidgets().at(0)->GetBlockTypes(),
             QList<T_GUI_CEA_BLOCKS>({GUI_CEA_VIDEO_DATA, GUI_CEA_AUDIO_DATA}));
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(mode.backend.GetLoadKeptUntilExtensionEdited(),
             QStringList(
                 {"CEA-861 extension 1: revision 1; once you edit this extension it is saved as revision 3 "
                  "with the same detailed timings"}));
    QCOMPARE(mode.backend.GetLoadHeldParts(), QStringList());
    QCOMPARE(mode.backend.GetEdidData().toHex(' '), (base + cea).toHex(' '));
    // Every row opened: nothing changes.
    mode.widget.GetCeaWidgets().at(0)->GetWidgets();
    Pump();
    QCOMPARE(mode.backend.GetEdidData().toHex(' '), (base + cea).toHex(' '));
    // The editors show what the blocks hold.
    QCOMPARE(mode.widget.GetCeaWidgets().at(0)->GetVideoDataWidgets().size(), 1);
    QCOMPARE(mode.backend.GetEditorsData().mid(128 + 1, 10).toHex(' '),
             QByteArray("03 0b 00 42 10 04 23 09 07 07"));
}

void TestBackendAdvancedMode::spaceChecks()
{
    T_MODE mode;
    for (int i = 0; i < 4; ++i)
        mode.widget.SLOT_CreateCeaExtension();
    QVERIFY(mode.backend.CheckCeaSpace());
    mode.widget.SLOT_CreateCeaExtension();
    QVERIFY(!mode.backend.CheckCeaSpace()); // five extensions: 640 bytes
    mode.widget.ClearAll();
    Pump();

    // Video blocks of 31 VICs (32 bytes each): three fit (5 + 96), four do not.
    mode.widget.SLOT_CreateCeaExtension();
    CLASS_ADVANCED_CEA_WIDGET* pane = mode.widget.GetCeaWidgets().at(0);
    QList<CLASS_EXTENSION_CEA_861::T_VIDEO_DESCRIPTOR> videos;
    for (int vic = 1; vic <= 31; ++vic)
    {
        CLASS_EXTENSION_CEA_861::T_VIDEO_DESCRIPTOR descriptor;
        descriptor.vic = static_cast<DWord>(vic);
        descriptor.format = FindCeaFormatByVicAlternate(static_cast<Word>(vic), nullptr);
        videos << descriptor;
    }
    for (int i = 0; i < 3; ++i)
    {
        mode.widget.AddCeaBlock(1, 0, GUI_CEA_VIDEO_DATA);
        pane->GetVideoDataWidgets().at(i)->SetVideoData(videos);
    }
    QVERIFY(mode.backend.CheckCeaSpace());
    mode.widget.AddCeaBlock(1, 0, GUI_CEA_VIDEO_DATA);
    pane->GetVideoDataWidgets().at(3)->SetVideoData(videos);
    QVERIFY(!mode.backend.CheckCeaSpace());
    // Deleting the pane makes the next check pass again.
    mode.widget.DeleteCeaExtension(1, 0);
    QVERIFY(mode.backend.CheckCeaSpace());
}

void TestBackendAdvancedMode::savePaths_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written"); // empty: nothing written
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("message");
    QTest::newRow("cancel") << ""
                            << "" << false << "";
    QTest::newRow("no suffix") << "monitor"
                               << "monitor.bin" << true << "";
    QTest::newRow("trailing dot") << "monitor."
                                  << "monitor.bin" << true << "";
    QTest::newRow("dat") << "monitor.dat"
                         << "monitor.dat" << true << "";
    QTest::newRow("edid") << "monitor.edid"
                          << "monitor.edid" << true << "";
    QTest::newRow("upper case") << "monitor.BIN"
                                << "" << false << "Couldn't save this EDID, file extension is invalid.";
    QTest::newRow("txt") << "monitor.txt"
                         << "" << false << "Couldn't save this EDID, file extension is invalid.";
}

void TestBackendAdvancedMode::savePaths()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(bool, result);
    QFETCH(QString, message);
    QTemporaryDir folder;
    DialogResponder dialogs;
    dialogs.files = {chosen.isEmpty() ? QString() : folder.filePath(chosen)};
    T_MODE mode;
    mode.widget.SLOT_CreateCeaExtension();
    QSignalSpy fileName(&mode.backend, &CLASS_BACKEND_ADVANCED_MODE::SIGNAL_ChangeFileName);
    QCOMPARE(mode.backend.SaveEdid(), result);
    QCOMPARE(dialogs.fileRequests.size(), 1);
    QCOMPARE(dialogs.fileRequests.at(0).caption, QStringLiteral("Save Edid"));
    QCOMPARE(dialogs.fileRequests.at(0).filter, QStringLiteral("Binary (*.bin *.dat *.edid)"));
    QCOMPARE(dialogs.fileRequests.at(0).defaultSuffix, QStringLiteral("bin"));
    if (written.isEmpty())
    {
        QCOMPARE(fileName.count(), 0);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 0);
    }
    else
    {
        QCOMPARE(fileName.count(), 1);
        QCOMPARE(fileName.at(0).at(0).toString(), written);
        QCOMPARE(ReadFileBytes(folder.filePath(written)), mode.backend.GetEdidData());
    }
    if (message.isEmpty())
    {
        QCOMPARE(dialogs.messages.size(), 0);
    }
    else
    {
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("Save EDID failed "));
        QCOMPARE(dialogs.messages.at(0).text, message);
    }
}

void TestBackendAdvancedMode::saveFailureKeepsOldFile()
{
    QTemporaryDir folder;
    // A longer old file is replaced by exactly the new bytes.
    const QString path = folder.filePath(QStringLiteral("old.bin"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(1000, 'x'));
    }
    DialogResponder dialogs;
    dialogs.files = {path};
    T_MODE mode;
    QVERIFY(mode.backend.SaveEdid());
    const QByteArray saved = mode.backend.GetEdidData();
    QCOMPARE(ReadFileBytes(path), saved);

    // A folder that does not exist: the write fails, is shown, returns false.
    dialogs.files = {folder.filePath(QStringLiteral("missing/monitor.bin"))};
    QSignalSpy fileName(&mode.backend, &CLASS_BACKEND_ADVANCED_MODE::SIGNAL_ChangeFileName);
    QVERIFY(!mode.backend.SaveEdid());
    QCOMPARE(fileName.count(), 0);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("Save EDID failed "));
    // A file in place of the folder: the same.
    dialogs.files = {path + QStringLiteral("/monitor.bin")};
    QVERIFY(!mode.backend.SaveEdid());
    QCOMPARE(dialogs.messages.size(), 2);
    QCOMPARE(ReadFileBytes(path), saved);
}

void TestBackendAdvancedMode::openEditSaveReopen()
{
    // The road every user takes: open a 384-byte EDID (base, CEA-861,
    // DisplayID), change the product name, save, reopen.
    const QString path = CorpusDir() + QStringLiteral("/9298003243e181c4f61ecada5f86e84b.bin");
    const QByteArray file = ReadFileBytes(path);
    QCOMPARE(file.size(), 384);
    DialogResponder dialogs;
    T_MODE mode;
    mode.backend.LoadEdid(CLASS_EDID(file));
    Pump();
    int position = -1;
    const auto hosts = mode.widget.GetEdidWidget()->GetBlockDescriptorTypeWidgets();
    for (int j = 0; j < 4; ++j)
    {
        if (!hosts.value(j)->IsDetailedTimingSelected() && hosts.value(j)->GetDisplayDescriptorType() == 3)
            position = j;
    }
    QVERIFY(position >= 0);
    hosts.value(position)->SetProductName(QStringLiteral("STUDIO 27"));
    QTemporaryDir folder;
    dialogs.files = {folder.filePath(QStringLiteral("edited.bin"))};
    QVERIFY(mode.backend.SaveEdid());
    const QByteArray saved = ReadFileBytes(folder.filePath(QStringLiteral("edited.bin")));
    QCOMPARE(saved.size(), 384);
    const CLASS_EDID reopened(saved);
    QVERIFY(reopened.IsValid());
    QString name;
    QVERIFY(reopened.GetDisplayProductName(name, static_cast<Byte>(position)));
    QCOMPARE(name, QStringLiteral("STUDIO 27"));
    // Every other byte as before: only the name's descriptor and the base
    // block's checksum differ.
    const int start = 54 + 18 * position;
    for (int i = 0; i < file.size(); ++i)
    {
        if ((i >= start && i < start + 18) || i == 127)
            continue;
        QVERIFY2(saved.at(i) == file.at(i), qPrintable(QStringLiteral("byte %1").arg(i)));
    }
}

void TestBackendAdvancedMode::unsavedChangesReferenceAfterLoad()
{
    // A file the editors cannot carry byte for byte (an EDID 1.2 base block
    // is saved as 1.4): after the load, closing it unedited must not count as
    // unsaved changes; an edit must.
    QByteArray file;
    for (const QString& path : CorpusFiles())
    {
        const QByteArray bytes = ReadFileBytes(path);
        if (bytes.size() == 128 && static_cast<Byte>(bytes.at(18)) == 1 &&
            static_cast<Byte>(bytes.at(19)) == 2)
        {
            file = bytes;
            break;
        }
    }
    QVERIFY(!file.isEmpty());
    DialogResponder dialogs;
    CLASS_MAIN_WIDGET mainWidget;
    CLASS_MAIN_BACKEND mainBackend(&mainWidget);
    const CLASS_EDID edid(file);
    mainBackend.LoadEdidInAdvancedMode(edid);
    // The controller then hands over the file's bytes as the reference.
    mainBackend.SetLastSavedEdid(file);
    Pump();
    QVERIFY(mainBackend.GetAdvancedBackend()->GetEdidData() != file);
    QVERIFY(!mainBackend.HasUnsavedChanges());
    mainWidget.GetAdvancedWidget()->GetEdidWidget()->GetVendorProductWidget()->SetProductId(
        QStringLiteral("BEEF"));
    QVERIFY(mainBackend.HasUnsavedChanges());
}

void TestBackendAdvancedMode::openingRowsIsNoUnsavedChange()
{
    // An HDMI 1.4b block whose flags promise an HDMI video byte it does not
    // have: opening its row (its editor would write the byte) is no edit, so
    // closing asks nothing; an edit in that editor counts.
    QByteArray base = ValidBaseBlock13();
    base[126] = 1;
    base = WithChecksum(base);
    QByteArray cea = Hex("02030F00 6803 0C00 1000 B82D 20 4110");
    cea.append(QByteArray(128 - cea.size(), '\0'));
    const QByteArray file = base + WithChecksum(cea);
    DialogResponder dialogs;
    CLASS_MAIN_WIDGET mainWidget;
    CLASS_MAIN_BACKEND mainBackend(&mainWidget);
    mainBackend.LoadEdidInAdvancedMode(CLASS_EDID(file));
    mainBackend.SetLastSavedEdid(file);
    Pump();
    QVERIFY(!mainBackend.HasUnsavedChanges());
    CLASS_ADVANCED_MODE_WIDGET* advanced = mainWidget.GetAdvancedWidget();
    advanced->GetEdidWidget()->GetPages();
    const QList<CLASS_ABSTRACT_EDID_WIDGET*> editors = advanced->GetCeaWidgets().at(0)->GetWidgets();
    Pump();
    QVERIFY(!mainBackend.HasUnsavedChanges());
    QCOMPARE(ToHex(mainBackend.GetAdvancedBackend()->GetEdidData()), ToHex(file));
    // The user ticks a box of the HDMI 1.4b editor: now it is an edit.
    QCheckBox* box = editors.value(1) != nullptr ? editors.value(1)->findChild<QCheckBox*>() : nullptr;
    QVERIFY(box != nullptr);
    box->click();
    Pump();
    QVERIFY(mainBackend.HasUnsavedChanges());
}

void TestBackendAdvancedMode::editUndoneByHand_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("editor"); // what the user edits, then sets back
    // HDMI 1.4b flags that promise latency fields the block does not have:
    // its editor writes them once edited. A box ticked and unticked.
    QByteArray base = ValidBaseBlock13();
    base[126] = 1;
    base = WithChecksum(base);
    QByteArray cea = Hex("02030F00 6803 0C00 1000 002D 40 4110");
    cea.append(QByteArray(128 - cea.size(), '\0'));
    QTest::newRow("HDMI 1.4b box ticked and unticked") << base + WithChecksum(cea) << QStringLiteral("hdmi");
    // A header the model refuses: the vendor editor is given nothing and
    // gives the template's "QVR" and zeros. A product ID typed, then the
    // shown one typed back.
    QByteArray refused = ValidBaseBlock13();
    refused[0] = 0x01;
    QTest::newRow("vendor of a refused block, product ID typed back")
        << WithChecksum(refused) << QStringLiteral("vendor");
}

void TestBackendAdvancedMode::editUndoneByHand()
{
    // An edit the user undoes by hand gives the loaded bytes back, and
    // leaves no unsaved change, although the editor alone would give other
    // bytes: asking for the bytes in between (the space check after every
    // change) changes nothing.
    QFETCH(QByteArray, file);
    QFETCH(QString, editor);
    DialogResponder dialogs;
    CLASS_MAIN_WIDGET mainWidget;
    CLASS_MAIN_BACKEND mainBackend(&mainWidget);
    // The reference for unsaved changes: what the view gives once loaded.
    mainBackend.LoadEdidInAdvancedMode(CLASS_EDID(file));
    Pump();
    CLASS_BACKEND_ADVANCED_MODE* backend = mainBackend.GetAdvancedBackend();
    CLASS_ADVANCED_MODE_WIDGET* advanced = mainWidget.GetAdvancedWidget();
    // The runs of the pages, as loaded (a refused block's header and
    // version are not the file's).
    const QByteArray loaded = backend->GetEdidData();
    QCOMPARE(loaded.mid(8, 10).toHex(' '), file.mid(8, 10).toHex(' '));
    QCOMPARE(loaded.mid(20, 106).toHex(' '), file.mid(20, 106).toHex(' '));
    std::function<void()> edit;
    std::function<void()> undo;
    if (editor == QLatin1String("hdmi"))
    {
        CLASS_ABSTRACT_EDID_WIDGET* hdmi = advanced->GetCeaWidgets().at(0)->GetWidgets().value(1);
        QVERIFY(hdmi != nullptr);
        QCheckBox* box = hdmi->findChild<QCheckBox*>();
        QVERIFY(box != nullptr);
        edit = [box]() { box->click(); };
        undo = [box]() { box->click(); };
    }
    else
    {
        CLASS_VENDOR_PRODUCT_WIDGET* vendor = advanced->GetEdidWidget()->GetVendorProductWidget();
        QCOMPARE(vendor->GetProductId(), QStringLiteral("0000"));
        edit = [vendor]() { vendor->SetProductId(QStringLiteral("BEEF")); };
        undo = [vendor]() { vendor->SetProductId(QStringLiteral("0000")); };
    }
    Pump();
    QVERIFY(!mainBackend.HasUnsavedChanges());
    edit();
    Pump();
    QVERIFY(mainBackend.HasUnsavedChanges());
    QVERIFY(backend->GetEdidData() != loaded);
    QVERIFY(backend->CheckCeaSpace());
    undo();
    Pump();
    QCOMPARE(backend->GetEdidData().toHex(' '), loaded.toHex(' '));
    QCOMPARE(backend->GetEdidData().mid(8, 10).toHex(' '), file.mid(8, 10).toHex(' '));
    QVERIFY(!mainBackend.HasUnsavedChanges());
}

void TestBackendAdvancedMode::switchesTellWhatTheyChange_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("loads");
    // "Analog", "Digital" (the video input's radios) or "EDID 1.3", "EDID
    // 1.4" (the version's, the question answered Yes).
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QList<QByteArray>>("saved"); // the base block after each click
    QTest::addColumn<QStringList>("told");        // every information box, "title: text"

    const QMap<int, const char*> timing = {{0, DTD_1080P}};
    const QString toAnalog = QStringLiteral(
        "Feature support changed: Bits 4-3 of the Feature Support byte give the display color type for an "
        "analog input and the color encoding formats for a digital one: with the switch to an analog input "
        "the Feature Support section now gives the color type \"Monochrome / Grayscale\" (before: the color "
        "encodings RGB 4:4:4, YCrCb 4:4:4 and YCrCb 4:2:2).");
    const QString backToDigital = QStringLiteral(
        "Feature support changed: Bits 4-3 of the Feature Support byte give the display color type for an "
        "analog input and the color encoding formats for a digital one: with the switch to a digital input "
        "the Feature Support section now gives the color encodings RGB 4:4:4, YCrCb 4:4:4 and YCrCb 4:2:2 "
        "(before: the color type \"Monochrome / Grayscale\").");
    // Digital, 10 bits, DisplayPort; standby off, active off, bits 4-3 = 11,
    // preferred timing, continuous frequency.
    const QByteArray digital14 = Base("20=B5 24=3B", timing);
    // Analog, separate, composite, on green, serration; the same features.
    const QByteArray analog14 = Base("20=0F 24=3B", timing);
    const QByteArray digital13 = Base("19=03 20=81 24=3B", timing);

    QTest::newRow("1.4 digital to analog")
        << digital14 << 1 << QStringList({"Analog"}) << QList<QByteArray>({Base("20=00 24=23", timing)})
        << QStringList({toAnalog});
    QTest::newRow("1.4 analog to digital")
        << analog14 << 1 << QStringList({"Digital"}) << QList<QByteArray>({Base("20=80 24=23", timing)})
        << QStringList({QStringLiteral(
               "Feature support changed: Bits 4-3 of the Feature Support byte give the display color type "
               "for "
               "an analog input and the color encoding formats for a digital one: with the switch to a "
               "digital "
               "input the Feature Support section now gives the color encoding RGB 4:4:4 (before: the color "
               "type \"Undefined\").")});
    // Clicked back: told again, and the feature page gives what it gave
    // after its fill, so the loaded byte comes back.
    QTest::newRow("1.4 digital to analog and back")
        << digital14 << 1 << QStringList({"Analog", "Digital"})
        << QList<QByteArray>({Base("20=00 24=23", timing), digital14})
        << QStringList({toAnalog, backToDigital});
    // Nothing changes, nothing is said.
    QTest::newRow("1.3 digital to analog: both read the colour type")
        << digital13 << 1 << QStringList({"Analog"}) << QList<QByteArray>({Base("19=03 20=00 24=3B", timing)})
        << QStringList();
    QTest::newRow("1.4 digital, the checked radio clicked")
        << digital14 << 1 << QStringList({"Digital"}) << QList<QByteArray>({digital14}) << QStringList();
    QTest::newRow("1.4 digital, loaded twice, nothing clicked")
        << digital14 << 2 << QStringList() << QList<QByteArray>() << QStringList();
    // The version read through: the video input and feature sections of a
    // digital input change, and say so; an analog input reads the same.
    QTest::newRow("1.4 digital to EDID 1.3")
        << digital14 << 1 << QStringList({"EDID 1.3"})
        << QList<QByteArray>({Base("19=03 20=81 24=23", timing)})
        << QStringList(
               {QStringLiteral("Video input changed: EDID 1.4 gives a digital input its color bit depth "
                               "and interface, EDID 1.3 its VESA DFP 1.x flag: with the switch to EDID "
                               "1.3 the Video Input Definition section now gives \"VESA DFP 1.x "
                               "compatible\" checked (before: color bit depth \"10 Bits\", interface "
                               "\"DisplayPort\")."),
                QStringLiteral("Feature support changed: Bits 4-3 of the Feature Support byte give the "
                               "color encoding formats of a digital input in EDID 1.4 and its display "
                               "color type in EDID 1.3: with the switch to EDID 1.3 the Feature "
                               "Support section now gives the color type \"Monochrome / Grayscale\" "
                               "(before: the color encodings RGB 4:4:4, YCrCb 4:4:4 and YCrCb "
                               "4:2:2).")});
    QTest::newRow("1.3 digital to EDID 1.4")
        << digital13 << 1 << QStringList({"EDID 1.4"}) << QList<QByteArray>({Base("20=81 24=23", timing)})
        << QStringList(
               {QStringLiteral("Video input changed: EDID 1.4 gives a digital input its color bit depth "
                               "and interface, EDID 1.3 its VESA DFP 1.x flag: with the switch to EDID "
                               "1.4 the Video Input Definition section now gives color bit depth "
                               "\"Undefined\", interface \"DVI\" (before: \"VESA DFP 1.x "
                               "compatible\" checked)."),
                QStringLiteral("Feature support changed: Bits 4-3 of the Feature Support byte give the "
                               "color encoding formats of a digital input in EDID 1.4 and its display "
                               "color type in EDID 1.3: with the switch to EDID 1.4 the Feature "
                               "Support section now gives the color encoding RGB 4:4:4 (before: the "
                               "color type \"Undefined\").")});
    QTest::newRow("1.4 analog to EDID 1.3")
        << analog14 << 1 << QStringList({"EDID 1.3"})
        << QList<QByteArray>({Base("19=03 20=0F 24=3B", timing)}) << QStringList();
}

void TestBackendAdvancedMode::switchesTellWhatTheyChange()
{
    // A switch of the kind of input or of the version changes how the
    // sections read through it give their bytes: the bytes follow the
    // switch (it is the user's), and the user is told what changed in a
    // section not edited.
    QFETCH(QByteArray, file);
    QFETCH(int, loads);
    QFETCH(QStringList, clicks);
    QFETCH(QList<QByteArray>, saved);
    QFETCH(QStringList, told);
    DialogResponder dialogs;
    T_MODE mode(true);
    for (int k = 0; k < loads; ++k)
    {
        mode.backend.LoadEdid(CLASS_EDID(file));
        Pump();
    }
    OpenBaseRow(mode, GUI_EDID_VIDEO_INPUT_DEFINITION);
    OpenBaseRow(mode, GUI_EDID_FEATURE_SUPPORT);
    QCOMPARE(ToHex(mode.backend.GetEdidData()), ToHex(file));
    QCOMPARE(dialogs.messages.size(), 0);
    for (int k = 0; k < clicks.size(); ++k)
    {
        QRadioButton* radio = nullptr;
        if (clicks.at(k).startsWith(QLatin1String("EDID 1.")))
        {
            OpenBaseRow(mode, GUI_EDID_VERSION_REVISION);
            radio = FindByText<QRadioButton>(mode.widget.GetEdidWidget()->GetVersionRevisionWidget(),
                                             clicks.at(k).right(1));
            dialogs.answers = {QMessageBox::Yes};
        }
        else
        {
            OpenBaseRow(mode, GUI_EDID_VIDEO_INPUT_DEFINITION);
            radio = FindByCaption<QRadioButton>(mode.widget.GetEdidWidget()->GetVideoInputDefWidget(),
                                                clicks.at(k));
        }
        QVERIFY(radio != nullptr);
        radio->click();
        Pump();
        QCOMPARE(ToHex(mode.backend.GetEdidData()), ToHex(saved.at(k)));
    }
    QTRY_COMPARE_WITH_TIMEOUT(Told(dialogs), told, 10000);
    Pump();
    QCOMPARE(Told(dialogs), told);
    QCOMPARE(ToHex(mode.backend.GetEdidData()), ToHex(saved.isEmpty() ? file : saved.last()));
}

void TestBackendAdvancedMode::untouchedBytesComeBack_data()
{
    QTest::addColumn<QByteArray>("file");
    // Bytes no control shows, loaded and saved with nothing touched.
    QTest::newRow("base timing, byte 17 1B")
        << Base("", {{0, "02 3A 80 18 71 38 2D 40 58 2C 45 00 40 84 63 00 00 1B"}});
    QTest::newRow("base timing, byte 17 1F")
        << Base("", {{0, "02 3A 80 18 71 38 2D 40 58 2C 45 00 40 84 63 00 00 1F"}});
    QTest::newRow("CEA-861 timing, byte 17 1F")
        << Base("", {{0, DTD_1080P}}, 1) +
               CeaWithTiming("02 3A 80 18 71 38 2D 40 58 2C 45 00 40 84 63 00 00 1F");
    QTest::newRow("CEA-861 timing, byte 17 1B")
        << Base("", {{0, DTD_1080P}}, 1) +
               CeaWithTiming("01 1D 00 72 51 D0 1E 20 6E 28 55 00 40 84 63 00 00 1B");
    QTest::newRow("1.3 digital input, byte 20 C3") << Base("19=03 20=C3", {{0, DTD_1080P}});
    QTest::newRow("1.3 digital input, byte 20 FE") << Base("19=03 20=FE", {{0, DTD_1080P}});
    QTest::newRow("1.3 range limits, byte 10 01") << Base(
        "19=03 20=80", {{0, DTD_1080P}, {1, "00 00 00 FD 00 32 4B 1E 53 11 01 0A 20 20 20 20 20 20"}});
    QTest::newRow("1.3 range limits, zero padding") << Base(
        "19=03 20=80", {{0, DTD_1080P}, {1, "00 00 00 FD 00 32 4B 1E 53 11 00 00 00 00 00 00 00 00"}});
    QTest::newRow("1.4 range limits, zero padding")
        << Base("20=A5", {{0, DTD_1080P}, {1, "00 00 00 FD 00 32 4B 1E 53 11 00 00 00 00 00 00 00 00"}});
    QTest::newRow("1.4 range limits only, zero padding")
        << Base("20=A5", {{0, DTD_1080P}, {1, "00 00 00 FD 00 32 4B 1E 53 11 01 00 00 00 00 00 00 00"}});
    QTest::newRow("product name, zero padding")
        << Base("", {{0, DTD_1080P}, {3, "00 00 00 FC 00 41 42 43 0A 00 00 00 00 00 00 00 00 00"}});
    QTest::newRow("product name, repeated line feeds")
        << Base("", {{0, DTD_1080P}, {3, "00 00 00 FC 00 41 42 43 0A 0A 0A 0A 0A 0A 0A 0A 0A 0A"}});
    QTest::newRow("data string, zero padding")
        << Base("", {{0, DTD_1080P}, {2, "00 00 00 FE 00 41 42 0A 00 00 00 00 00 00 00 00 00 00"}});
    QTest::newRow("serial number, zero padding")
        << Base("", {{0, DTD_1080P}, {2, "00 00 00 FF 00 31 32 33 0A 00 00 00 00 00 00 00 00 00"}});
    QTest::newRow("colour point, second slot only")
        << Base("", {{0, DTD_1080P}, {2, "00 00 00 FB 00 00 00 00 00 00 02 05 4F 55 78 0A 20 20"}});
}

void TestBackendAdvancedMode::untouchedBytesComeBack()
{
    QFETCH(QByteArray, file);
    DialogResponder dialogs;
    T_MODE mode;
    mode.backend.LoadEdid(CLASS_EDID(file));
    Pump();
    QCOMPARE(ToHex(mode.backend.GetEdidData()), ToHex(file));
    // Nothing to tell: every byte comes back.
    QCOMPARE(dialogs.messages.size(), 0);
}

void TestBackendAdvancedMode::editedDescriptors_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("caption"); // the control the user changes
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("saved"); // the slot's 18 bytes
    QTest::newRow("range limits clock: byte 10 and padding stay")
        << Base("19=03 20=80", {{0, DTD_1080P}, {1, "00 00 00 FD 00 32 4B 1E 53 11 01 00 00 00 00 00 00 00"}})
        << 1 << "Max Pixel Clk (MHz): "
        << "200"
        << "00 00 00 FD 00 32 4B 1E 53 14 01 00 00 00 00 00 00 00";
    QTest::newRow("range limits support: the form is written")
        << Base("20=A5", {{0, DTD_1080P}, {1, "00 00 00 FD 00 32 4B 1E 53 11 00 00 00 00 00 00 00 00"}}) << 1
        << "Video Timing Support: "
        << "2"
        << "00 00 00 FD 00 32 4B 1E 53 11 01 0A 20 20 20 20 20 20";
    QTest::newRow("product name text: standard padding")
        << Base("", {{0, DTD_1080P}, {3, "00 00 00 FC 00 41 42 43 0A 00 00 00 00 00 00 00 00 00"}}) << 3
        << "Display Product Name: "
        << "ABD"
        << "00 00 00 FC 00 41 42 44 0A 20 20 20 20 20 20 20 20 20";
    QTest::newRow("product name typed back as loaded")
        << Base("", {{0, DTD_1080P}, {3, "00 00 00 FC 00 41 42 43 0A 00 00 00 00 00 00 00 00 00"}}) << 3
        << "Display Product Name: "
        << "ABC"
        << "00 00 00 FC 00 41 42 43 0A 00 00 00 00 00 00 00 00 00";
    QTest::newRow("timing stereo: No Stereo picked")
        << Base("", {{0, "02 3A 80 18 71 38 2D 40 58 2C 45 00 40 84 63 00 00 1B"}}) << 0 << "No Stereo"
        << ""
        << "02 3A 80 18 71 38 2D 40 58 2C 45 00 40 84 63 00 00 1A";
    QTest::newRow("timing H active: bit 0 stays")
        << Base("", {{0, "02 3A 80 18 71 38 2D 40 58 2C 45 00 40 84 63 00 00 1B"}}) << 0
        << "H. Active Pixels: "
        << "1280"
        << "02 3A 00 18 51 38 2D 40 58 2C 45 00 40 84 63 00 00 1B";
}

void TestBackendAdvancedMode::editedDescriptors()
{
    QFETCH(QByteArray, file);
    QFETCH(int, slot);
    QFETCH(QString, caption);
    QFETCH(QString, value);
    QFETCH(QString, saved);
    DialogResponder dialogs;
    T_MODE mode;
    mode.backend.LoadEdid(CLASS_EDID(file));
    Pump();
    CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET* host =
        mode.widget.GetEdidWidget()->GetBlockDescriptorTypeWidgets().value(slot);
    QVERIFY(host != nullptr);
    if (QSpinBox* spin = FindByCaption<QSpinBox>(host, caption))
        spin->setValue(value.toInt());
    else if (QLineEdit* edit = FindByCaption<QLineEdit>(host, caption))
        edit->setText(value);
    else if (QComboBox* combo = FindByCaption<QComboBox>(host, caption))
    {
        combo->setCurrentIndex(value.toInt());
        emit combo->activated(value.toInt());
    }
    else
        FindByText<QRadioButton>(host, caption)->click();
    Pump();
    QCOMPARE(ToHex(mode.backend.GetEdidData().mid(54 + 18 * slot, 18)), saved);
}

void TestBackendAdvancedMode::corpusRoundTrip()
{
    DialogResponder dialogs;
    T_MODE mode;
    int identical = 0;
    int differingTold = 0;
    QStringList untold;
    QMap<QString, int> reasons;
    for (const QString& path : CorpusFiles())
    {
        const QByteArray file = ReadFileBytes(path);
        CLASS_EDID edid(file);
        dialogs.messages.clear();
        mode.backend.LoadEdid(edid);
        Pump();
        const QByteArray carried = CarriedBytes(file);
        const QByteArray rebuilt = mode.backend.GetEdidData();
        if (rebuilt == carried)
        {
            ++identical;
            continue;
        }
        const QStringList losses = mode.backend.GetLoadLosses();
        if (!losses.isEmpty() && dialogs.messages.size() == 1)
        {
            ++differingTold;
            for (const QString& loss : losses)
                reasons[loss.section(QLatin1Char(':'), 1).trimmed().left(60)]++;
            continue;
        }
        // Which blocks differ, for the report.
        QStringList blocks;
        for (int b = 0; b * 128 < qMax(rebuilt.size(), carried.size()); ++b)
        {
            if (rebuilt.mid(b * 128, 128) != carried.mid(b * 128, 128))
            {
                QStringList bytes;
                for (int i = 0; i < 128; ++i)
                    if (rebuilt.mid(b * 128 + i, 1) != carried.mid(b * 128 + i, 1))
                        bytes << QString::number(i);
                blocks << QStringLiteral("block %1 bytes %2").arg(b).arg(bytes.join(QLatin1Char(',')));
            }
        }
        untold << QFileInfo(path).fileName() + QStringLiteral(": ") + blocks.join(QStringLiteral("; "));
    }
    qInfo("corpus round trip: %d identical, %d differing and told, %d differing untold", identical,
          differingTold, int(untold.size()));
    for (auto it = reasons.constBegin(); it != reasons.constEnd(); ++it)
        qInfo("  told %3d x %s", it.value(), qPrintable(it.key()));
    for (const QString& line : untold)
        qInfo("  untold %s", qPrintable(line));
    QVERIFY2(untold.isEmpty(), "a file came back changed without a load message");
}

// Over the real EDIDs of version 1.3 and 1.4: the four descriptors of the
// base block and the video input byte come back as loaded, for the kinds the
// editors carry whole (detailed timings, range limits, texts, colour
// points, dummy descriptors).
void TestBackendAdvancedMode::corpusBaseBlockDescriptors()
{
    DialogResponder dialogs;
    T_MODE mode;
    QMap<QString, int> checked;
    QStringList changed;
    for (const QString& path : CorpusFiles())
    {
        const QByteArray file = ReadFileBytes(path);
        CLASS_EDID edid(file);
        const Byte revision = Byte(file.at(19));
        if (!edid.IsValid() || file.at(18) != 1 || (revision != 3 && revision != 4))
            continue;
        mode.backend.LoadEdid(edid);
        Pump();
        const QByteArray saved = mode.backend.GetEdidData();
        if (saved.at(20) != file.at(20))
            changed << QFileInfo(path).fileName() + QStringLiteral(": byte 20");
        ++checked[QStringLiteral("byte 20")];
        for (int slot = 0; slot < 4; ++slot)
        {
            const QByteArray loaded = file.mid(54 + 18 * slot, 18);
            const bool timing = loaded.at(0) != 0 || loaded.at(1) != 0;
            const Byte tag = Byte(loaded.at(3));
            QString kind;
            if (timing)
                kind = QStringLiteral("detailed timing");
            else if (tag == 0xFD || tag == 0xFC || tag == 0xFE || tag == 0xFF || tag == 0xFB || tag == 0x10)
                kind = QStringLiteral("tag %1").arg(tag, 2, 16, QLatin1Char('0')).toUpper();
            else
                continue;
            ++checked[kind];
            if (saved.mid(54 + 18 * slot, 18) != loaded)
                changed << QFileInfo(path).fileName() +
                               QStringLiteral(": slot %1 %2 %3 came back as %4")
                                   .arg(slot)
                                   .arg(kind, ToHex(loaded), ToHex(saved.mid(54 + 18 * slot, 18)));
        }
    }
    for (auto it = checked.constBegin(); it != checked.constEnd(); ++it)
        qInfo("%4d x %s", it.value(), qPrintable(it.key()));
    for (const QString& line : changed)
        qInfo("  changed %s", qPrintable(line));
    QVERIFY(checked.value(QStringLiteral("detailed timing")) > 400);
    QVERIFY2(changed.isEmpty(), "a descriptor or byte 20 came back changed");
}

QTEST_MAIN(TestBackendAdvancedMode)
#include "tst_BACKEND_ClassBackendAdvancedMode.moc"
