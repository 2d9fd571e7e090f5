// The advanced back-end on the real panes and editors: loading an EDID,
// assembling the bytes from the editors (base block, CEA-861 and DisplayID
// templates), the space checks and saving through the dialog seam, and the
// whole road open -> bytes over the real EDIDs.

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVersionNumber>
#include <QtTest>

#include "BACKEND/BACKEND_ClassMainBackend.h"
#include "BACKEND/Backend_ClassBackendAdvancedMode.h"
#include "GUI/GUI_ClassMainWidget.h"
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
#include "GUI/WIDGETS/EDID/GUI_ClassVendorProductWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"
#include "TestData.h"

namespace
{
// The advanced mode's base-block template: header, "QVR", version 1.4.
const QByteArray BASE_TEMPLATE =
    Hex("00FFFFFFFFFFFF0046D2") + QByteArray(8, '\0') + Hex("0104") + QByteArray(107, '\0') + Hex("E9");
const QByteArray CEA_TEMPLATE = Hex("02030470") + QByteArray(123, '\0') + Hex("87");
const QByteArray DISPLAY_ID_TEMPLATE =
    Hex("701379") + QByteArray(2, '\0') + QByteArray(121, '\0') + Hex("7490");

// The bytes the advanced mode can hold of a file: the base block, then the
// CEA-861 blocks, then the DisplayID blocks, each in file order.
QByteArray CarriedBytes(const QByteArray& file)
{
    QByteArray cea;
    QByteArray displayId;
    for (int offset = 128; offset + 128 <= file.size(); offset += 128)
    {
        const QByteArray block = file.mid(offset, 128);
        if (static_cast<Byte>(block.at(0)) == 0x02)
            cea.append(block);
        else if (static_cast<Byte>(block.at(0)) == 0x70)
            displayId.append(block);
    }
    return file.left(128) + cea + displayId;
}

struct T_MODE
{
    CLASS_ADVANCED_MODE_WIDGET widget;
    CLASS_BACKEND_ADVANCED_MODE backend;
    T_MODE() { backend.SetAdvancedWidget(&widget); }
};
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
    void displayIdSectionLayout_data();
    void displayIdSectionLayout();
    void spaceChecks();
    void savePaths_data();
    void savePaths();
    void saveFailureKeepsOldFile();
    void openEditSaveReopen();
    void unsavedChangesReferenceAfterLoad();
    void corpusRoundTrip();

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
        << QStringList({"extended tag 18 block at byte 4 is left out",
                        "VESA display transfer characteristic block at byte 7 is left out"});
    QTest::newRow("VESA display device") << Hex("E202004110") << QList<int>({GUI_CEA_VIDEO_DATA})
                                         << QStringList({"VESA display device block at byte 4 is left out"});
    QTest::newRow("reserved tag ends the list")
        << Hex("41100100") + Hex("4110") << QList<int>({GUI_CEA_VIDEO_DATA})
        << QStringList({"follows a block that ends the list"});
    QTest::newRow("everything carried") << Hex("4110") << QList<int>({GUI_CEA_VIDEO_DATA}) << QStringList();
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
    // A base block as displays write it: unused standard timings are 01 01.
    QByteArray base = BASE_TEMPLATE;
    for (int i = 38; i < 54; ++i)
        base[i] = 0x01;
    base[126] = 1;
    base = WithChecksum(base);
    CLASS_EDID edid(base + cea);
    T_MODE mode;
    mode.backend.LoadEdid(edid);
    Pump();
    QList<int> rows;
    for (T_GUI_CEA_BLOCKS kind : mode.widget.GetCeaWidgets().at(0)->GetBlockTypes())
        rows << int(kind);
    QCOMPARE(rows, kinds);
    if (told.isEmpty())
    {
        QCOMPARE(dialogs.messages.size(), 0);
        QCOMPARE(mode.backend.GetEdidData(), base + cea);
        return;
    }
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("Open EDID"));
    const QString text = dialogs.messages.at(0).text;
    for (const QString& part : told)
        QVERIFY2(text.contains(part), qPrintable(text));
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
    QByteArray base = BASE_TEMPLATE;
    for (int i = 38; i < 54; ++i)
        base[i] = 0x01;
    base[126] = 1;
    base = WithChecksum(base);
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
    // A revision-1 CTA block is invalid: its blocks are not shown, and the
    // user is told so.
    DialogResponder dialogs;
    QByteArray cea = Hex("02010400") + QByteArray(124, '\0');
    cea = WithChecksum(cea);
    QByteArray base = BASE_TEMPLATE;
    base[126] = 1;
    base = WithChecksum(base);
    CLASS_EDID edid(base + cea);
    T_MODE mode;
    mode.backend.LoadEdid(edid);
    Pump();
    QCOMPARE(mode.widget.GetCeaWidgets().size(), 1);
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY2(dialogs.messages.at(0).text.contains(QStringLiteral("CEA-861 extension 1 is invalid")),
             qPrintable(dialogs.messages.at(0).text));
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

QTEST_MAIN(TestBackendAdvancedMode)
#include "tst_BACKEND_ClassBackendAdvancedMode.moc"
