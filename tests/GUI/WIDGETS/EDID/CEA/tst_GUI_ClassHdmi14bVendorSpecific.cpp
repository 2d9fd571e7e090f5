/*
 * Exercises the HDMI 1.4b vendor-specific block editor widget through Qt Test. Each case loads a
 * record with SetHdmi14bVendorSpecific or drives controls found by caption or text, pumps the
 * event loop, and reads the result back with GetHdmi14bVendorSpecific. The result is then either
 * flattened by Describe into one comparable line or passed to the CEA model's
 * AddHdmi14BGeneralVendorSpecific writer and compared as hex bytes. The cases cover enable rules,
 * adding and deleting rows, the 31-byte payload limit with its message, reserved and trailing
 * bytes, and rounding of typed values. enableRules shows that enable states change only on the
 * pass after Pump, so most checks put a Pump between a change and the assertion.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "CeaEditorTestSupport.h"
#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdmi14bVendorSpecific.h"

using CEA = CLASS_EXTENSION_CEA_861;
using CeaEditorTest::Written;

// Registers the record type with Qt's meta-type system. Without this it could not be a
// QTest::addColumn column in setGet_data or be fetched with QFETCH in setGet.
Q_DECLARE_METATYPE(CLASS_EXTENSION_CEA_861::T_HDMI_14B_VSDB)

namespace
{
// Renders a bit array as '1' and '0' characters in bit-index order, bit 0 first. A set bit 6 of a
// 16-bit array is therefore the seventh character. The writer's byte order is the reverse: it puts
// the high byte, bits 15..8, first.
QString Bits(const QBitArray& bits)
{
    QString text;
    for (qsizetype i = 0; i < bits.size(); ++i)
        text += bits.testBit(i) ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

// The inverse of Bits. Character i sets bit i only when it is '1', and any other character clears
// it; the array is exactly as long as the text. For "1000001111000001" this sets bits 0, 6, 7, 8,
// 9 and 15.
QBitArray BitsFrom(const QString& text)
{
    QBitArray bits(text.size());
    for (int i = 0; i < text.size(); ++i)
        bits.setBit(i, text.at(i) == QLatin1Char('1'));
    return bits;
}

// Every field of the record in one line, for comparisons with a readable
// failure message.
QString Describe(const CEA::T_HDMI_14B_VSDB& r)
{
    // Builds the line in a fixed order: address, flags, TMDS, latencies, presence codes, VICs, 3D
    // lengths and bit arrays, then the 3D entries. Expected strings such as newEditor must list
    // the fields in this same order and spacing. Booleans are printed as 0 or 1 through int().
    QStringList parts;
    parts << QStringLiteral("oui=%1 pa=%2.%3.%4.%5")
                 .arg(r.oui)
                 .arg(r.physicalAddress[0])
                 .arg(r.physicalAddress[1])
                 .arg(r.physicalAddress[2])
                 .arg(r.physicalAddress[3]);
    // Flags are printed in index order, so flags[0] is the first digit after "flags=".
    QString flags;
    for (bool flag : r.flags)
        flags += flag ? QLatin1Char('1') : QLatin1Char('0');
    parts << QStringLiteral("flags=") + flags << QStringLiteral("tmds=%1").arg(r.maxTmdsClock);
    parts << QStringLiteral("lat=%1:%2,%3 ilat=%4:%5,%6")
                 .arg(int(r.latencyFieldsPresent))
                 .arg(r.videoLatency)
                 .arg(r.audioLatency)
                 .arg(int(r.interlacedLatencyFieldsPresent))
                 .arg(r.interlacedVideoLatency)
                 .arg(r.interlacedAudioLatency);
    parts << QStringLiteral("video=%1 3d=%2 multi=%3 size=%4")
                 .arg(int(r.hdmiVideoPresent))
                 .arg(int(r.threeDPresent))
                 .arg(r.threeDMultiPresent)
                 .arg(r.imageSize);
    QStringList vics;
    // The VIC list is printed after hdmiVicLength in brackets, e.g. "vics=4[1,4,5,255]". A length
    // that disagrees with the list's size therefore shows up in the failure message.
    for (SDWord vic : r.hdmiVics)
        vics << QString::number(vic);
    parts << QStringLiteral("vics=%1[%2]").arg(r.hdmiVicLength).arg(vics.join(QLatin1Char(',')));
    // Both bit arrays go through Bits, so an empty array prints nothing rather than zeros. The
    // sixteen zero digits in newEditor mean the getter returns 16-bit arrays even for an editor
    // that was never loaded.
    parts << QStringLiteral("3dlen=%1 all=%2 mask=%3")
                 .arg(r.hdmi3dLength)
                 .arg(Bits(r.threeDStructureAll), Bits(r.threeDMask));
    QStringList entries;
    // Each 3D entry is printed as vicOrder/structure/detail, in the record's own order, so a
    // reordering of rows is caught.
    for (const CEA::T_HDMI_3D_STRUCTURE& entry : r.threeDStructures)
        entries << QStringLiteral("%1/%2/%3").arg(entry.vicOrder).arg(entry.structure).arg(entry.detail);
    parts << QStringLiteral("s=[%1]").arg(entries.join(QLatin1Char(',')));
    return parts.join(QLatin1Char(' '));
}

CEA::T_HDMI_14B_VSDB ReadBack(CLASS_HDMI_14B_VENDOR_SPECIFIC& editor)
{
    // The editor fills a default-constructed record. Any field the getter does not assign keeps
    // its default value, which the expected strings then include.
    CEA::T_HDMI_14B_VSDB record;
    editor.GetHdmi14bVendorSpecific(record);
    return record;
}

QList<QComboBox*> VisibleCombosOf(QWidget* root, const QString& itemText)
{
    QList<QComboBox*> combos;
    // isHidden tests only the combo's own hidden flag, not its ancestors'. The count of one
    // visible combo for three rows in hdmiVicRows therefore relies on the editor hiding the row
    // combos themselves.
    for (QComboBox* combo : root->findChildren<QComboBox*>())
        if (combo->findText(itemText) >= 0 && !combo->isHidden())
            combos.append(combo);
    return combos;
}

// The push button with the text that shares the selector's page.
QPushButton* ButtonBeside(QComboBox* selector, const QString& text)
{
    // Only direct children of the selector's parent are searched, so the button must sit on the
    // same page as the selector. The selector must be non-null and have a parent widget. The
    // function returns nullptr when no button has the text, which keptEndBytesGiveWay checks with
    // QVERIFY2.
    for (QPushButton* button :
         selector->parentWidget()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        if (button->text() == text)
            return button;
    return nullptr;
}

// The tab widget of the "HDMI VICs" and "3D" pages.
QTabWidget* InnerTabs(QWidget* editor)
{
    // Matches on the first tab's text only and returns nullptr when no tab widget starts with
    // "HDMI VICs". The callers use the result directly, so the editor must always contain that tab
    // widget.
    for (QTabWidget* tabs : editor->findChildren<QTabWidget*>())
        if (tabs->tabText(0) == QStringLiteral("HDMI VICs"))
            return tabs;
    return nullptr;
}

// The expected Describe line of a freshly built editor, where only the OUI is non-zero. 3075 is
// 0x0C03, and the writer puts it out low byte first as "03 0C 00" right after the header byte in
// every expected block below.
const QString newEditor = QStringLiteral(
    "oui=3075 pa=0.0.0.0 flags=0000000000 tmds=0 lat=0:0,0 ilat=0:0,0 video=0 3d=0 multi=0 size=0 "
    "vics=0[] 3dlen=0 all=0000000000000000 mask=0000000000000000 s=[]");
} // namespace

// Each private slot is one test case run by QTEST_MAIN. A slot with a _data twin runs once per
// newRow of that twin, taking its columns with QFETCH.
class TST_CLASS_HDMI_14B_VENDOR_SPECIFIC : public QObject
{
    Q_OBJECT

private slots:
    // The parented editor is deleted with its QWidget parent when that stack object goes out of
    // scope. The standalone editor, declared later, is destroyed first. Pump lets pending events
    // run while both still exist.
    void createAndDelete()
    {
        QWidget parent;
        auto* editor = new CLASS_HDMI_14B_VENDOR_SPECIFIC(&parent);
        QCOMPARE(editor->parentWidget(), &parent);
        // The title is also the title of the size-limit message box, as vicOrderRows checks.
        QCOMPARE(editor->GetTitle(), QStringLiteral("HDMI 1.4B Vendor Specific"));
        CLASS_HDMI_14B_VENDOR_SPECIFIC standalone;
        QCOMPARE(standalone.parentWidget(), nullptr);
        Pump();
    }

    // A new editor: every field at its initial value, the dependent
    // controls disabled or hidden, the model writes the five bytes.
    void newEditorState()
    {
        CLASS_HDMI_14B_VENDOR_SPECIFIC editor;
        // Pump before the read-back so any updates the editor schedules during construction have
        // run.
        Pump();
        const CEA::T_HDMI_14B_VSDB record = ReadBack(editor);
        QCOMPARE(Describe(record), newEditor);
        // The payload size excludes the header byte. The written block "65 03 0C 00 00 00" has six
        // bytes, five after the header. In every expected block here the header's low five bits
        // equal that count, e.g. 0x65 gives 5 and 0x6C gives 12.
        QCOMPARE(editor.GetBlockPayloadSize(), 5);
        // The record goes through the model's writer, and the hex of what it writes is compared.
        // This ties the editor's output to the real byte layout rather than only to the record's
        // fields.
        QCOMPARE(ToHex(Written([&](CEA& e) { return e.AddHdmi14BGeneralVendorSpecific(record); })),
                 QStringLiteral("65 03 0C 00 00 00"));

        // Each dependent control starts disabled because its presence box is unchecked. The inner
        // tab widget is hidden rather than disabled.
        QVERIFY(!FindByCaption<QSpinBox>(&editor, QStringLiteral("Video Latency:"))->isEnabled());
        QVERIFY(!FindByText<QCheckBox>(&editor, QStringLiteral("Interlaced Latency field is present"))
                     ->isEnabled());
        QVERIFY(!FindByCaption<QComboBox>(&editor, QStringLiteral("Image Size:"))->isEnabled());
        QVERIFY(InnerTabs(&editor)->isHidden());
        QVERIFY(!FindByCaption<QComboBox>(&editor, QStringLiteral("Structure and Mask:"))->isEnabled());
        QVERIFY(!FindByText<QCheckBox>(&editor, QStringLiteral("Frame Packing"))->isEnabled());
        QVERIFY(!FindByText<QCheckBox>(&editor, QStringLiteral("VIC Index16"))->isEnabled());
        // The TMDS spin works in MHz with a step of 5. Its maximum of 1275 is 255 × 5, the largest
        // clock one byte in 5 MHz units can hold, as tmdsTypedValue shows with 1270 written as
        // 0xFE.
        QCOMPARE(FindByCaption<QSpinBox>(&editor, QStringLiteral("Maximum TMDS Clock rate:"))->maximum(),
                 1275);
        QCOMPARE(FindByCaption<QSpinBox>(&editor, QStringLiteral("Maximum TMDS Clock rate:"))->singleStep(),
                 5);
        QCOMPARE(FindByText<QCheckBox>(&editor, QStringLiteral("VIC Index1"))->text(),
                 QStringLiteral("VIC Index1"));
    }

    // Set (reader form) -> get (writer form), field by field.
    void setGet_data()
    {
        // Each row pairs a record in the form the model's reader returns with the Describe line of
        // what the getter gives back, which is the form the writer takes.
        QTest::addColumn<CEA::T_HDMI_14B_VSDB>("record");
        QTest::addColumn<QString>("expected");

        CEA::T_HDMI_14B_VSDB address;
        address.physicalAddress[0] = 1;
        address.physicalAddress[1] = 2;
        address.physicalAddress[2] = 14;
        address.physicalAddress[3] = 15;
        // Because flags print in index order, flags 0, 4 and 9 read as "1000100001".
        address.flags[0] = address.flags[4] = address.flags[9] = true;
        address.maxTmdsClock = 333;
        QTest::newRow("address, flags, TMDS 333")
            << address
            << QStringLiteral(
                   "oui=3075 pa=1.2.14.15 flags=1000100001 tmds=333 lat=0:0,0 ilat=0:0,0 video=0 3d=0 "
                   "multi=0 size=0 vics=0[] 3dlen=0 all=0000000000000000 mask=0000000000000000 s=[]");

        // Latency bytes 0 (no information, -2 ms) and 255 (508 ms) survive.
        CEA::T_HDMI_14B_VSDB latency;
        // -2 and 508 are the ends of the latency range. setGet only compares records, so these
        // values must come back unchanged; the byte mapping itself is checked in
        // latencyTypedValue.
        latency.latencyFieldsPresent = true;
        latency.videoLatency = -2;
        latency.audioLatency = 508;
        latency.interlacedLatencyFieldsPresent = true;
        latency.interlacedVideoLatency = 300;
        latency.interlacedAudioLatency = 0;
        QTest::newRow("latencies -2, 508, 300, 0")
            << latency
            << QStringLiteral(
                   "oui=3075 pa=0.0.0.0 flags=0000000000 tmds=0 lat=1:-2,508 ilat=1:300,0 video=0 3d=0 "
                   "multi=0 size=0 vics=0[] 3dlen=0 all=0000000000000000 mask=0000000000000000 s=[]");

        // Image_Size and 3D_Multi_present in place in, codes out.
        CEA::T_HDMI_14B_VSDB inPlace;
        inPlace.hdmiVideoPresent = true;
        inPlace.threeDPresent = true;
        // The reader gives these two fields at their bit positions within the byte, while the
        // getter returns plain codes. For example, 0x18 >> 3 = 3 for the image size and 0x40 >> 5
        // = 2 for 3D_Multi_present.
        inPlace.imageSize = 0x18;
        inPlace.threeDMultiPresent = 0x40;
        QTest::newRow("Image_Size 0x18, 3D_Multi_present 0x40 -> 3, 2")
            << inPlace
            << QStringLiteral(
                   "oui=3075 pa=0.0.0.0 flags=0000000000 tmds=0 lat=0:0,0 ilat=0:0,0 video=1 3d=1 "
                   "multi=2 size=3 vics=0[] 3dlen=0 all=0000000000000000 mask=0000000000000000 s=[]");

        // HDMI VICs without an item (0 has "Reserved", 5 and 255 none) keep their code.
        CEA::T_HDMI_14B_VSDB vics;
        vics.hdmiVideoPresent = true;
        vics.hdmiVicLength = 4;
        // hdmiVicLength is set to match the four VICs. VIC 5 and VIC 255 have no combo item, yet
        // both come back with their codes.
        vics.hdmiVics = {1, 4, 5, 255};
        QTest::newRow("HDMI VICs 1, 4, 5, 255")
            << vics
            << QStringLiteral("oui=3075 pa=0.0.0.0 flags=0000000000 tmds=0 lat=0:0,0 ilat=0:0,0 video=1 3d=0 "
                              "multi=0 size=0 vics=4[1,4,5,255] 3dlen=0 all=0000000000000000 "
                              "mask=0000000000000000 s=[]");

        // 16-bit 3D_Structure_ALL in the block's numbering, the reserved bits
        // 7 and 9 included; a 16-bit mask.
        CEA::T_HDMI_14B_VSDB structures;
        structures.hdmiVideoPresent = true;
        structures.threeDPresent = true;
        structures.threeDMultiPresent = 0x40;
        // BitsFrom sets bits 0, 6, 7, 8, 9 and 15, and Describe prints them back in the same index
        // order. The expected "all" text therefore equals the input string, reserved bits
        // included.
        structures.threeDStructureAll = BitsFrom(QStringLiteral("1000001111000001"));
        structures.threeDMask = BitsFrom(QStringLiteral("0100000010000001"));
        QTest::newRow("structure bits 0, 6, 7, 8, 9, 15 and a mask")
            << structures
            << QStringLiteral(
                   "oui=3075 pa=0.0.0.0 flags=0000000000 tmds=0 lat=0:0,0 ilat=0:0,0 video=1 3d=1 "
                   "multi=2 size=0 vics=0[] 3dlen=0 all=1000001111000001 mask=0100000010000001 s=[]");

        // The wizard's record: bits 6 and 8 (top-and-bottom, side-by-side half).
        CEA::T_HDMI_14B_VSDB wizard;
        wizard.hdmiVideoPresent = true;
        wizard.threeDPresent = true;
        wizard.threeDMultiPresent = 0x40;
        // Explicit 16-bit arrays are built with setBit. Describe shows bits 6 and 8 as the seventh
        // and ninth digits, and mask bit 0 as the first digit.
        wizard.threeDStructureAll = QBitArray(16);
        wizard.threeDStructureAll.setBit(6);
        wizard.threeDStructureAll.setBit(8);
        wizard.threeDMask = QBitArray(16);
        wizard.threeDMask.setBit(0);
        QTest::newRow("wizard record")
            << wizard
            << QStringLiteral(
                   "oui=3075 pa=0.0.0.0 flags=0000000000 tmds=0 lat=0:0,0 ilat=0:0,0 video=1 3d=1 "
                   "multi=2 size=0 vics=0[] 3dlen=0 all=0000001010000000 mask=1000000000000000 s=[]");

        // Entries: the detail of a structure 8-15 is kept, that of a
        // structure below 8 is not part of the block; reserved structure
        // codes keep their value.
        CEA::T_HDMI_14B_VSDB entries;
        entries.hdmiVideoPresent = true;
        entries.threeDPresent = true;
        // Structures 8 to 15 take two bytes and keep their detail; structures below 8 take one
        // byte and lose it, so {2, 6, 1} comes back as 2/6/0. With 2+1+2+1+2+1 bytes the getter
        // reports hdmi3dLength 9. multi stays 0 because none was set.
        entries.threeDStructures = {{2, 8, 1}, {2, 6, 1}, {3, 15, 5}, {4, 7, 0}, {15, 12, 9}, {0, 0, 0}};
        QTest::newRow("2D VIC order entries")
            << entries
            << QStringLiteral("oui=3075 pa=0.0.0.0 flags=0000000000 tmds=0 lat=0:0,0 ilat=0:0,0 video=1 3d=1 "
                              "multi=0 size=0 vics=0[] 3dlen=9 all=0000000000000000 mask=0000000000000000 "
                              "s=[2/8/1,2/6/0,3/15/5,4/7/0,15/12/9,0/0/0]");
    }

    void setGet()
    {
        QFETCH(CEA::T_HDMI_14B_VSDB, record);
        QFETCH(QString, expected);
        CLASS_HDMI_14B_VENDOR_SPECIFIC editor;
        // The setter is called on a freshly built editor. The Pump afterwards lets any deferred
        // updates settle before the read-back.
        editor.SetHdmi14bVendorSpecific(record);
        Pump();
        QCOMPARE(Describe(ReadBack(editor)), expected);
    }

    // What the controls show for a loaded record.
    void loadShows()
    {
        CLASS_HDMI_14B_VENDOR_SPECIFIC editor;
        CEA::T_HDMI_14B_VSDB record;
        record.hdmiVideoPresent = true;
        record.threeDPresent = true;
        record.imageSize = 0x18;
        record.threeDMultiPresent = 0x40;
        // Only bit 8 of 3D_Structure_ALL is set, so only the horizontal sub-sampling box should be
        // checked. The single HDMI VIC 5 has no named item, so its row combo shows "Reserved (5)".
        record.threeDStructureAll = QBitArray(16);
        record.threeDStructureAll.setBit(8);
        record.hdmiVics = {5};
        record.threeDStructures = {{2, 8, 1}, {2, 6, 1}};
        editor.SetHdmi14bVendorSpecific(record);
        Pump();
        QCOMPARE(FindByCaption<QComboBox>(&editor, QStringLiteral("Image Size:"))->currentText(),
                 QStringLiteral("Must be multiplied by 5 in both directions"));
        QCOMPARE(FindByCaption<QComboBox>(&editor, QStringLiteral("Structure and Mask:"))->currentText(),
                 QStringLiteral("Structure and Mask"));
        QVERIFY(
            FindByText<QCheckBox>(&editor, QStringLiteral("Side-by-Side (Half) with horizontal sub-sampling"))
                ->isChecked());
        QVERIFY(!FindByText<QCheckBox>(&editor,
                                       QStringLiteral("Side-by-Side (Half) with all quincunx sub-sampling"))
                     ->isChecked());
        // The shown row's combo is the first visible combo that contains the "4K x 2K 25 Hz" item.
        // value(0) yields nullptr when the list is empty.
        QCOMPARE(VisibleCombosOf(&editor, QStringLiteral("4K x 2K 25 Hz")).value(0)->currentText(),
                 QStringLiteral("Reserved (5)"));

        // The last row is the one shown: {2, 6, 1} loads as "Top and Bottom"
        // with the detail at "ALL" and disabled.
        QComboBox* structure = FindByCaption<QComboBox>(&editor, QStringLiteral("3D Structure:"), 1);
        // The index argument picks the row: 1 is the second entry, which is the one shown after
        // loading, and 0 is the first.
        QComboBox* detail = FindByCaption<QComboBox>(&editor, QStringLiteral("3D Detail:"), 1);
        QCOMPARE(structure->currentText(), QStringLiteral("Top and Bottom"));
        QCOMPARE(detail->currentText(), QStringLiteral("ALL"));
        QVERIFY(!detail->isEnabled());
        // The first row, {2, 8, 1}, keeps its detail because structure 8 carries a detail byte.
        // Its detail combo shows "HORIZONTAL" and stays enabled.
        QComboBox* firstStructure = FindByCaption<QComboBox>(&editor, QStringLiteral("3D Structure:"), 0);
        QComboBox* firstDetail = FindByCaption<QComboBox>(&editor, QStringLiteral("3D Detail:"), 0);
        QCOMPARE(firstStructure->currentText(), QStringLiteral("Side-by-Side (Half)"));
        QCOMPARE(firstDetail->currentText(), QStringLiteral("HORIZONTAL"));
        QVERIFY(firstDetail->isEnabled());

        // Choosing "Side-by-Side (Half)" on the second row enables its detail.
        structure->setCurrentText(QStringLiteral("Side-by-Side (Half)"));
        Pump();
        QVERIFY(detail->isEnabled());
        // Both rows now have structure 8 and take two bytes each, so the 3D length is 2 + 2 = 4.
        QCOMPARE(ReadBack(editor).hdmi3dLength, 4);
    }

    // The 3D structure combo of a row: item index -> 3D_Structure code.
    void structureCodeMap_data()
    {
        // Maps each item text of a row's structure combo to the code the getter returns.
        // "Reserved" is code 15, the item a new row starts on.
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("code");
        QTest::newRow("Reserved") << "Reserved" << 15;
        QTest::newRow("Frame Packing") << "Frame Packing" << 0;
        QTest::newRow("Side-by-Side (Half)") << "Side-by-Side (Half)" << 8;
        QTest::newRow("Top and Bottom") << "Top and Bottom" << 6;
        QTest::newRow("Field Alternative") << "Field Alternative" << 1;
        QTest::newRow("Line Alternative") << "Line Alternative" << 2;
        QTest::newRow("Side-by-Side (Full)") << "Side-by-Side (Full)" << 3;
        QTest::newRow("L + Depth") << "L + Depth" << 4;
        QTest::newRow("L + Depth + Graphics-depth") << "L + Depth + Graphics-depth" << 5;
    }

    void structureCodeMap()
    {
        QFETCH(QString, item);
        QFETCH(int, code);
        CLASS_HDMI_14B_VENDOR_SPECIFIC editor;
        // Add2dVicOrderRow is called directly rather than through the Add button, so this case
        // does not depend on the button being enabled.
        editor.Add2dVicOrderRow();
        Pump();
        QComboBox* structure = FindByCaption<QComboBox>(&editor, QStringLiteral("3D Structure:"));
        // Nine items, one per data row, so every item of the combo is covered by
        // structureCodeMap_data.
        QCOMPARE(structure->count(), 9);
        QCOMPARE(structure->currentText(), QStringLiteral("Reserved"));
        structure->setCurrentText(item);
        Pump();
        const CEA::T_HDMI_14B_VSDB record = ReadBack(editor);
        QCOMPARE(record.threeDStructures.size(), 1);
        QCOMPARE(record.threeDStructures.at(0).structure, code);

        // And back: the loaded code selects the item.
        CLASS_HDMI_14B_VENDOR_SPECIFIC loaded;
        CEA::T_HDMI_14B_VSDB entry;
        // This is the load direction: a single entry carrying the code. The combo is read without
        // a Pump, so the setter must select the matching item synchronously.
        entry.threeDStructures = {{0, code, 0}};
        loaded.SetHdmi14bVendorSpecific(entry);
        QCOMPARE(FindByCaption<QComboBox>(&loaded, QStringLiteral("3D Structure:"))->currentText(), item);
    }

    // One check box at a time, with the block bytes the model writes.
    void checkBoxBits_data()
    {
        // Each row checks one box on an otherwise new editor and compares the whole written block.
        // The payload grows only to the last byte that carries a set bit, so the byte-6 rows have
        // six payload bytes and the CNC rows eight.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bytes");
        // Capability byte 6 (TMDS byte 7 0), presence byte 8.
        QTest::newRow("Supports_AI") << "Supports ACP, ISRC1 or ISRC2"
                                     << "66 03 0C 00 00 00 80";
        QTest::newRow("DC_48bit") << "Supports 48 bits/pixel"
                                  << "66 03 0C 00 00 00 40";
        QTest::newRow("DC_36bit") << "Supports 36 bits/pixel"
                                  << "66 03 0C 00 00 00 20";
        QTest::newRow("DC_30bit") << "Supports 30 bits/pixel"
                                  << "66 03 0C 00 00 00 10";
        QTest::newRow("DC_Y444") << "Supports YCbCr 4:4:4 in Deep Color modes"
                                 << "66 03 0C 00 00 00 08";
        QTest::newRow("DVI_Dual") << "Supports DVI dual-link operation"
                                  << "66 03 0C 00 00 00 01";
        QTest::newRow("CNC0") << "CNC0 - Graphics (text) supported"
                              << "68 03 0C 00 00 00 00 00 01";
        QTest::newRow("CNC1") << "CNC1 - Photo supported"
                              << "68 03 0C 00 00 00 00 00 02";
        QTest::newRow("CNC2") << "CNC2 - Cinema supported"
                              << "68 03 0C 00 00 00 00 00 04";
        QTest::newRow("CNC3") << "CNC3 - Game supported"
                              << "68 03 0C 00 00 00 00 00 08";
        // 3D_Structure_ALL_15..8 then _7..0 after the video bytes A0 (3D
        // present, Structure only) and 02 (3D length 2).
        QTest::newRow("Frame Packing") << "Frame Packing"
                                       << "6C 03 0C 00 00 00 00 00 20 A0 02 00 01";
        QTest::newRow("Field Alternative") << "Field Alternative"
                                           << "6C 03 0C 00 00 00 00 00 20 A0 02 00 02";
        QTest::newRow("Line Alternative") << "Line Alternative"
                                          << "6C 03 0C 00 00 00 00 00 20 A0 02 00 04";
        QTest::newRow("Side-by-Side (Full)") << "Side-by-Side (Full)"
                                             << "6C 03 0C 00 00 00 00 00 20 A0 02 00 08";
        QTest::newRow("L + Depth") << "L + Depth"
                                   << "6C 03 0C 00 00 00 00 00 20 A0 02 00 10";
        QTest::newRow("L + Depth + Graphics-depth") << "L + Depth + Graphics-depth"
                                                    << "6C 03 0C 00 00 00 00 00 20 A0 02 00 20";
        QTest::newRow("Top and Bottom") << "Top and Bottom"
                                        << "6C 03 0C 00 00 00 00 00 20 A0 02 00 40";
        // Side-by-Side (Half) with horizontal sub-sampling is structure bit 8, the low bit of the
        // first 3D_Structure_ALL byte. Quincunx is bit 15, that byte's high bit.
        QTest::newRow("Side-by-Side (Half) horizontal") << "Side-by-Side (Half) with horizontal sub-sampling"
                                                        << "6C 03 0C 00 00 00 00 00 20 A0 02 01 00";
        QTest::newRow("Side-by-Side (Half) quincunx") << "Side-by-Side (Half) with all quincunx sub-sampling"
                                                      << "6C 03 0C 00 00 00 00 00 20 A0 02 80 00";
    }

    void checkBoxBits()
    {
        QFETCH(QString, text);
        QFETCH(QString, bytes);
        CLASS_HDMI_14B_VENDOR_SPECIFIC editor;
        // The 3D boxes are told apart by their text: anything not starting with "Supports" or
        // "CNC" needs HDMI video and 3D switched on first. 3D_Multi_present 0x20 selects structure
        // only, which gives the "A0 02" in the expected bytes.
        const bool threeD =
            !text.startsWith(QStringLiteral("Supports")) && !text.startsWith(QStringLiteral("CNC"));
        if (threeD)
        {
            CEA::T_HDMI_14B_VSDB record;
            record.hdmiVideoPresent = true;
            record.threeDPresent = true;
            record.threeDMultiPresent = 0x20;
            editor.SetHdmi14bVendorSpecific(record);
        }
        FindByText<QCheckBox>(&editor, text)->setChecked(true);
        Pump();
        const CEA::T_HDMI_14B_VSDB record = ReadBack(editor);
        QCOMPARE(ToHex(Written([&](CEA& e) { return e.AddHdmi14BGeneralVendorSpecific(record); })), bytes);
    }

    // Mask box n is 3D_MASK bit n - 1 (bytes _15..8 then _7..0).
    void maskBits_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("mask");
        QTest::newRow("VIC Index1") << 1 << "00 01";
        QTest::newRow("VIC Index8") << 8 << "00 80";
        QTest::newRow("VIC Index9") << 9 << "01 00";
        QTest::newRow("VIC Index16") << 16 << "80 00";
    }

    void maskBits()
    {
        QFETCH(int, box);
        QFETCH(QString, mask);
        CLASS_HDMI_14B_VENDOR_SPECIFIC editor;
        CEA::T_HDMI_14B_VSDB record;
        // Loading with 0x40 selects structure and mask, which enables the mask boxes. The expected
        // "C0 04" is followed by two zero 3D_Structure_ALL bytes and then the two mask bytes under
        // test.
        record.hdmiVideoPresent = true;
        record.threeDPresent = true;
        record.threeDMultiPresent = 0x40;
        editor.SetHdmi14bVendorSpecific(record);
        FindByText<QCheckBox>(&editor, QStringLiteral("VIC Index%1").arg(box))->setChecked(true);
        Pump();
        record = ReadBack(editor);
        QCOMPARE(ToHex(Written([&](CEA& e) { return e.AddHdmi14BGeneralVendorSpecific(record); })),
                 QStringLiteral("6E 03 0C 00 00 00 00 00 20 C0 04 00 00 ") + mask);
    }

    // The enabling rules follow their check boxes and combo on the next pass.
    void enableRules()
    {
        CLASS_HDMI_14B_VENDOR_SPECIFIC editor;
        Pump();
        auto* latency = FindByText<QCheckBox>(&editor, QStringLiteral("Latency field is present"));
        auto* interlaced =
            FindByText<QCheckBox>(&editor, QStringLiteral("Interlaced Latency field is present"));
        latency->setChecked(true);
        // Straight after setChecked the video latency spin is still disabled. The enable rules are
        // applied only after Pump.
        QVERIFY(!FindByCaption<QSpinBox>(&editor, QStringLiteral("Video Latency:"))->isEnabled());
        Pump();
        QVERIFY(FindByCaption<QSpinBox>(&editor, QStringLiteral("Video Latency:"))->isEnabled());
        QVERIFY(FindByCaption<QSpinBox>(&editor, QStringLiteral("Audio Latency:"))->isEnabled());
        // The latency box enables the interlaced box, but the interlaced spins stay disabled until
        // that box is itself checked.
        QVERIFY(interlaced->isEnabled());
        QVERIFY(!FindByCaption<QSpinBox>(&editor, QStringLiteral("Interlaced Video Latency:"))->isEnabled());
        interlaced->setChecked(true);
        Pump();
        QVERIFY(FindByCaption<QSpinBox>(&editor, QStringLiteral("Interlaced Audio Latency:"))->isEnabled());
        // The interlaced spins follow their own box only.
        latency->setChecked(false);
        Pump();
        // The interlaced box becomes disabled but keeps its checked state.
        // interlacedOnlyWithLatency checks what is written in that state.
        QVERIFY(!interlaced->isEnabled());
        QVERIFY(FindByCaption<QSpinBox>(&editor, QStringLiteral("Interlaced Audio Latency:"))->isEnabled());

        // HDMI Video/3D enables the image size combo and shows the inner tab widget holding the
        // VIC and 3D pages.
        FindByText<QCheckBox>(&editor, QStringLiteral("HDMI Video/3D"))->setChecked(true);
        Pump();
        QVERIFY(FindByCaption<QComboBox>(&editor, QStringLiteral("Image Size:"))->isEnabled());
        QVERIFY(!InnerTabs(&editor)->isHidden());

        auto* structureAndMask = FindByCaption<QComboBox>(&editor, QStringLiteral("Structure and Mask:"));
        FindByText<QCheckBox>(&editor, QStringLiteral("3D is Present"))->setChecked(true);
        Pump();
        QVERIFY(structureAndMask->isEnabled());
        // The Add button for 2D VIC order rows sits beside the "Specific VIC 3D Information"
        // selector, and checking 3D is Present enables it.
        QVERIFY(ButtonBeside(FindByCaption<QComboBox>(&editor, QStringLiteral("Specific VIC 3D Information")),
                             QStringLiteral("Add"))
                    ->isEnabled());
        auto* frame = FindByText<QCheckBox>(&editor, QStringLiteral("Frame Packing"));
        auto* mask = FindByText<QCheckBox>(&editor, QStringLiteral("VIC Index3"));
        // The combo index is the 3D_Multi_present code. Index 1 enables the structure boxes only,
        // 2 enables both structures and mask, and 3 enables neither.
        structureAndMask->setCurrentIndex(1);
        Pump();
        QVERIFY(frame->isEnabled());
        QVERIFY(!mask->isEnabled());
        structureAndMask->setCurrentIndex(2);
        Pump();
        QVERIFY(frame->isEnabled());
        QVERIFY(mask->isEnabled());
        structureAndMask->setCurrentIndex(3);
        Pump();
        QVERIFY(!frame->isEnabled());
        QVERIFY(!mask->isEnabled());
    }

    // HDMI VIC rows: seven at most, each Add and Delete emits once.
    void hdmiVicRows()
    {
        CLASS_HDMI_14B_VENDOR_SPECIFIC editor;
        QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        // Eight adds are made, but only seven are accepted: the eighth is refused and emits no
        // signal, leaving seven rows and seven emissions.
        for (int i = 0; i < 8; ++i)
            editor.AddHdmiVicRow();
        Pump();
        QCOMPARE(changed.count(), 7);
        QCOMPARE(ReadBack(editor).hdmiVics.size(), 7);

        // Three rows, the second selected: Delete leaves "1", "2" and shows the first.
        CLASS_HDMI_14B_VENDOR_SPECIFIC three;
        for (int i = 0; i < 3; ++i)
            three.AddHdmiVicRow();
        Pump();
        // The selector's items are row numbers. Only the selected row's combo is visible, so three
        // rows still show exactly one combo with that item.
        QComboBox* selector = FindByCaption<QComboBox>(&three, QStringLiteral("HDMI VIC"));
        QList<QComboBox*> rows = VisibleCombosOf(&three, QStringLiteral("4K x 2K 25 Hz"));
        QCOMPARE(rows.size(), 1);
        selector->setCurrentIndex(1);
        Pump();
        QSignalSpy deleted(&three, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        // After Delete the remaining rows are renumbered, the selection falls back to the first
        // row, and exactly one signal is emitted.
        ButtonBeside(selector, QStringLiteral("Delete"))->click();
        Pump();
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(selector->count(), 2);
        QCOMPARE(selector->itemText(1), QStringLiteral("2"));
        QCOMPARE(selector->currentIndex(), 0);
        QCOMPARE(VisibleCombosOf(&three, QStringLiteral("4K x 2K 25 Hz")).size(), 1);
        // hdmiVicLength follows the row count, not the highest row number ever created.
        QCOMPARE(ReadBack(three).hdmiVicLength, 2);
    }

    // 2D VIC order rows: twenty at most while the HDMI video part is off;
    // with it on, an Add past 31 bytes is refused with a message.
    void vicOrderRows()
    {
        // DialogResponder records any message boxes in messages. Here it shows that the plain
        // 20-row limit raises none.
        DialogResponder dialogs;
        CLASS_HDMI_14B_VENDOR_SPECIFIC editor;
        QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        // Twenty-one adds are made; the twenty-first is refused silently, giving 20 signals, 20
        // entries and no message.
        for (int i = 0; i < 21; ++i)
            editor.Add2dVicOrderRow();
        Pump();
        QCOMPARE(changed.count(), 20);
        QCOMPARE(ReadBack(editor).threeDStructures.size(), 20);
        QVERIFY(dialogs.messages.isEmpty());

        CLASS_HDMI_14B_VENDOR_SPECIFIC video;
        CEA::T_HDMI_14B_VSDB record;
        record.hdmiVideoPresent = true;
        record.threeDPresent = true;
        video.SetHdmi14bVendorSpecific(record);
        Pump();
        // With HDMI video and 3D switched on and nothing else set, the payload is 10 bytes.
        QCOMPARE(video.GetBlockPayloadSize(), 10);
        QSignalSpy videoChanged(&video, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        // A new row takes two bytes (structure "Reserved" carries a detail byte).
        for (int i = 0; i < 11; ++i)
            video.Add2dVicOrderRow();
        Pump();
        QCOMPARE(videoChanged.count(), 10);
        QCOMPARE(video.GetBlockPayloadSize(), 30);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("HDMI 1.4B Vendor Specific"));
        // One byte is left: an HDMI VIC row fits, a second one does not.
        video.AddHdmiVicRow();
        video.AddHdmiVicRow();
        QCOMPARE(video.GetBlockPayloadSize(), 31);
        QCOMPARE(dialogs.messages.size(), 2);
        // Ten rows plus the one accepted VIC row give 11 signals; the refused VIC row adds none.
        QCOMPARE(videoChanged.count(), 11);
    }

    // A switch that would make the block longer than 31 bytes is undone
    // with a message; one that changes the size emits once.
    void sizeChangingSwitches()
    {
        DialogResponder dialogs;
        CLASS_HDMI_14B_VENDOR_SPECIFIC editor;
        Pump();
        QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        // CNC3 lives in byte 8, so checking it grows the payload from 5 to 8 and emits once.
        FindByText<QCheckBox>(&editor, QStringLiteral("CNC3 - Game supported"))->setChecked(true);
        Pump();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(editor.GetBlockPayloadSize(), 8);
        auto* latency = FindByText<QCheckBox>(&editor, QStringLiteral("Latency field is present"));
        // The latency bit adds its two latency bytes, taking the payload from 8 to 10.
        latency->setChecked(true);
        Pump();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(editor.GetBlockPayloadSize(), 10);
        // A change that keeps the size emits nothing.
        FindByText<QCheckBox>(&editor, QStringLiteral("Supports 48 bits/pixel"))->setChecked(true);
        Pump();
        QCOMPARE(changed.count(), 2);

        // 8 + 2 latency + 2 video + 7 VICs + 4 structure/mask + 7 bytes of
        // entries = 30 bytes; the interlaced latencies would make 32.
        CLASS_HDMI_14B_VENDOR_SPECIFIC full;
        CEA::T_HDMI_14B_VSDB record;
        record.flags[6] = true;
        record.latencyFieldsPresent = true;
        record.hdmiVideoPresent = true;
        record.threeDPresent = true;
        record.threeDMultiPresent = 0x40;
        record.hdmiVics = {1, 2, 3, 4, 1, 2, 3};
        // Five structure-0 rows take one byte each and the structure-8 row takes two, giving the 7
        // bytes of entries. Multi 0x40 adds the four structure and mask bytes.
        record.threeDStructures = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 8, 0}};
        full.SetHdmi14bVendorSpecific(record);
        Pump();
        QCOMPARE(full.GetBlockPayloadSize(), 30);
        QSignalSpy fullChanged(&full, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        // Checking this box would add two bytes, 30 + 2 = 32. The editor refuses it with a
        // message, unchecks the box again, and leaves both the size and the signal count
        // unchanged.
        FindByText<QCheckBox>(&full, QStringLiteral("Interlaced Latency field is present"))->setChecked(true);
        Pump();
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.at(0).text,
                 QStringLiteral(
                     "This change would make the data block longer than 31 bytes after its header byte, "
                     "which a CTA-861 data block cannot hold."));
        QVERIFY(!FindByText<QCheckBox>(&full, QStringLiteral("Interlaced Latency field is present"))
                     ->isChecked());
        QCOMPARE(full.GetBlockPayloadSize(), 30);
        QCOMPARE(fullChanged.count(), 0);
        // Switching the mask off saves two bytes and emits.
        FindByCaption<QComboBox>(&full, QStringLiteral("Structure and Mask:"))->setCurrentIndex(1);
        Pump();
        QCOMPARE(fullChanged.count(), 1);
        QCOMPARE(full.GetBlockPayloadSize(), 28);
        // Back to "Structure and Mask" fits (30); "Side-by-Side (Half)" on a
        // one-byte row then makes 31, on a second one 32 and is undone.
        FindByCaption<QComboBox>(&full, QStringLiteral("Structure and Mask:"))->setCurrentIndex(2);
        Pump();
        QCOMPARE(full.GetBlockPayloadSize(), 30);
        // Row 0 has structure 0, one byte. Switching it to Side-by-Side (Half) adds a detail byte,
        // giving 31, which is still allowed because the limit is 31 bytes after the header.
        FindByCaption<QComboBox>(&full, QStringLiteral("3D Structure:"), 0)
            ->setCurrentText(QStringLiteral("Side-by-Side (Half)"));
        Pump();
        QCOMPARE(full.GetBlockPayloadSize(), 31);
        QComboBox* second = FindByCaption<QComboBox>(&full, QStringLiteral("3D Structure:"), 1);
        second->setCurrentText(QStringLiteral("Side-by-Side (Half)"));
        Pump();
        QCOMPARE(dialogs.messages.size(), 2);
        // The refused switch restores the combo's previous text, "Frame Packing" (code 0), instead
        // of keeping the new choice.
        QCOMPARE(second->currentText(), QStringLiteral("Frame Packing"));
        QCOMPARE(full.GetBlockPayloadSize(), 31);
    }

    // A record from the model's reader, through the editor, back to the
    // model's writer: the same bytes.
    void modelRoundTrip_data()
    {
        // Each row is a whole data block, header first. The model is built from it, and the reader
        // must find the block at index 0.
        QTest::addColumn<QString>("block");
        QTest::newRow("address only") << "65 03 0C 00 12 34";
        QTest::newRow("flags, TMDS") << "67 03 0C 00 10 00 F9 3C";
        QTest::newRow("latencies 00 and FF") << "6C 03 0C 00 10 00 00 3C C0 00 FF 04 06";
        QTest::newRow("video, VICs") << "6C 03 0C 00 10 00 00 3C 20 00 40 01 02";
        QTest::newRow("3D mask and entries") << "73 03 0C 00 10 00 00 3C 20 C0 09 01 41 81 02 10 28 10 3F 50";
        // Reserved bits, one at a time, and bytes at the end that no field takes.
        QTest::newRow("byte 6 bit 1") << "66 03 0C 00 10 00 02";
        QTest::newRow("byte 6 bit 2") << "66 03 0C 00 10 00 04";
        QTest::newRow("byte 6 82") << "66 03 0C 00 10 00 82";
        QTest::newRow("byte 8 bit 4") << "68 03 0C 00 10 00 00 3C 10";
        QTest::newRow("byte 8 bit 4 with CNC0") << "68 03 0C 00 10 00 00 3C 11";
        QTest::newRow("video byte bit 0") << "6A 03 0C 00 10 00 00 3C 20 01 00";
        QTest::newRow("video byte bit 1") << "6A 03 0C 00 10 00 00 3C 20 02 00";
        QTest::newRow("video byte bit 2") << "6A 03 0C 00 10 00 00 3C 20 04 00";
        QTest::newRow("detail byte bit 0") << "6C 03 0C 00 10 00 00 3C 20 80 02 18 11";
        QTest::newRow("detail byte bit 1") << "6C 03 0C 00 10 00 00 3C 20 80 02 18 12";
        QTest::newRow("detail byte bit 2") << "6C 03 0C 00 10 00 00 3C 20 80 02 18 14";
        QTest::newRow("detail byte bit 3") << "6C 03 0C 00 10 00 00 3C 20 80 02 18 18";
        QTest::newRow("3D_Structure_ALL bit 7") << "6C 03 0C 00 10 00 00 3C 20 A0 02 00 80";
        QTest::newRow("3D_Structure_ALL bit 9") << "6C 03 0C 00 10 00 00 3C 20 A0 02 02 00";
        QTest::newRow("3D_Structure_ALL bit 10") << "6C 03 0C 00 10 00 00 3C 20 A0 02 04 00";
        QTest::newRow("3D_Structure_ALL bit 11") << "6C 03 0C 00 10 00 00 3C 20 A0 02 08 00";
        QTest::newRow("3D_Structure_ALL bit 12") << "6C 03 0C 00 10 00 00 3C 20 A0 02 10 00";
        QTest::newRow("3D_Structure_ALL bit 13") << "6C 03 0C 00 10 00 00 3C 20 A0 02 20 00";
        QTest::newRow("3D_Structure_ALL bit 14") << "6C 03 0C 00 10 00 00 3C 20 A0 02 40 00";
        QTest::newRow("byte 6 of 00 at the end") << "66 03 0C 00 10 00 00";
        QTest::newRow("byte 7 of 00 at the end") << "67 03 0C 00 10 00 80 00";
        QTest::newRow("latency flags byte of 00") << "68 03 0C 00 10 00 00 3C 00";
        QTest::newRow("zero bytes after byte 8") << "6A 03 0C 00 10 00 00 3C 00 00 00";
        QTest::newRow("zero byte after the latencies") << "6B 03 0C 00 10 00 00 3C 80 01 01 00";
        QTest::newRow("zero bytes after the VICs") << "6D 03 0C 00 10 00 00 3C 20 00 20 01 00 00";
        QTest::newRow("zero byte after the 3D entries") << "6C 03 0C 00 10 00 00 3C 20 80 01 10 00";
    }

    void modelRoundTrip()
    {
        QFETCH(QString, block);
        const QByteArray bytes = Hex(block.toLatin1().constData());
        CEA loaded(CeaEditorTest::ExtensionWith(bytes));
        CEA::T_HDMI_14B_VSDB record;
        QVERIFY(loaded.GetHdmi14BGeneralVendorSpecific(record, 0));
        CLASS_HDMI_14B_VENDOR_SPECIFIC editor;
        editor.SetHdmi14bVendorSpecific(record);
        Pump();
        CEA::T_HDMI_14B_VSDB out;
        editor.GetHdmi14bVendorSpecific(out);
        // The writer's output must equal the input byte for byte, reserved bits and trailing bytes
        // included. This requires the editor to carry them through Set and Get when no control is
        // touched.
        QCOMPARE(ToHex(Written([&](CEA& e) { return e.AddHdmi14BGeneralVendorSpecific(out); })),
                 ToHex(bytes));
    }
    // A reserved bit comes back while the controls of its byte show what was
    // loaded; once the user changes one of them, the byte is what they show.
    // Bytes at the end that no field takes stay at the end.
    void reservedBitsFollowTheirByte_data()
    {
        QTest::addColumn<QString>("block");
        // clicks lists check box texts to click in turn; the same text given twice unchecks that
        // box again.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("expected");
        // CNC0 changes byte 8 only, so byte 6 keeps its loaded 82 while the payload grows to reach
        // byte 8.
        QTest::newRow("byte 6 82, another byte changed")
            << "66 03 0C 00 10 00 82" << QStringList{QStringLiteral("CNC0 - Graphics (text) supported")}
            << "68 03 0C 00 10 00 82 00 01";
        // Checking 48 bits/pixel rebuilds byte 6 from the controls, 0x80 | 0x40 = C0, so the
        // reserved 0x02 is dropped. Checking and then unchecking it gives back 82.
        QTest::newRow("byte 6 82, 48 bits/pixel checked")
            << "66 03 0C 00 10 00 82" << QStringList{QStringLiteral("Supports 48 bits/pixel")}
            << "66 03 0C 00 10 00 C0";
        QTest::newRow("byte 6 82, 48 bits/pixel checked and unchecked")
            << "66 03 0C 00 10 00 82"
            << QStringList{QStringLiteral("Supports 48 bits/pixel"), QStringLiteral("Supports 48 bits/pixel")}
            << "66 03 0C 00 10 00 82";
        // CNC3 changes byte 8, so the reserved 0x10 gives way to the 0x08 of the box.
        QTest::newRow("byte 8 bit 4, CNC3 checked")
            << "68 03 0C 00 10 00 00 3C 10" << QStringList{QStringLiteral("CNC3 - Game supported")}
            << "68 03 0C 00 10 00 00 3C 08";
        QTest::newRow("byte 8 bit 4, byte 6 changed")
            << "68 03 0C 00 10 00 00 3C 10" << QStringList{QStringLiteral("Supports 30 bits/pixel")}
            << "68 03 0C 00 10 00 10 3C 10";
        // Checking 3D rebuilds the video byte, so the reserved 0x04 is replaced by 0x80.
        QTest::newRow("video byte bit 2, 3D checked")
            << "6A 03 0C 00 10 00 00 3C 20 04 00" << QStringList{QStringLiteral("3D is Present")}
            << "6A 03 0C 00 10 00 00 3C 20 80 00";
        QTest::newRow("latency flags byte of 00, 30 bits/pixel checked")
            << "68 03 0C 00 10 00 00 3C 00" << QStringList{QStringLiteral("Supports 30 bits/pixel")}
            << "68 03 0C 00 10 00 10 3C 00";
        // The trailing 00 after the latencies stays, while CNC1 adds 0x02 beside the latency bit:
        // 0x80 | 0x02 = 82.
        QTest::newRow("zero byte after the latencies, CNC1 checked")
            << "6B 03 0C 00 10 00 00 3C 80 01 01 00" << QStringList{QStringLiteral("CNC1 - Photo supported")}
            << "6B 03 0C 00 10 00 00 3C 82 01 01 00";
    }

    void reservedBitsFollowTheirByte()
    {
        QFETCH(QString, block);
        QFETCH(QStringList, clicks);
        QFETCH(QString, expected);
        CEA loaded(CeaEditorTest::ExtensionWith(Hex(block.toLatin1().constData())));
        CEA::T_HDMI_14B_VSDB record;
        QVERIFY(loaded.GetHdmi14BGeneralVendorSpecific(record, 0));
        CLASS_HDMI_14B_VENDOR_SPECIFIC editor;
        editor.SetHdmi14bVendorSpecific(record);
        Pump();
        for (const QString& text : clicks)
        {
            QCheckBox* box = FindByText<QCheckBox>(&editor, text);
            // QVERIFY2 reports the missing text instead of failing on a null box.
            QVERIFY2(box != nullptr, qPrintable(text));
            // click() toggles the box the way a mouse click does, so a second click of the same
            // text unchecks it.
            box->click();
            Pump();
        }
        const CEA::T_HDMI_14B_VSDB out = ReadBack(editor);
        QCOMPARE(ToHex(Written([&](CEA& e) { return e.AddHdmi14BGeneralVendorSpecific(out); })), expected);
    }

    // Bytes at the end of a loaded block that no field takes stay only where
    // no field is written: a check box, spin box or row that adds bytes takes
    // their place instead of making the block longer by them.
    void keptEndBytesGiveWay_data()
    {
        QTest::addColumn<QString>("block");
        // Each step is "kind:caption" or "kind:caption=value". The kinds check, spin and combo act
        // on the named control; any other kind clicks the Add button beside the combo with that
        // caption.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expected");
        // Checking YCbCr 4:4:4 sets byte 6 to 08. Bytes 7 and 8 are already written, so the
        // payload stays at 8.
        QTest::newRow("DC_Y444") << "68 03 0C 00 10 00 00 00 00"
                                 << QStringList{"check:Supports YCbCr 4:4:4 in Deep Color modes"}
                                 << "68 03 0C 00 10 00 08 00 00";
        // Setting the spin to 5 MHz writes 5 / 5 = 1 into byte 7, and the trailing zero byte 8
        // stays.
        QTest::newRow("max TMDS clock")
            << "68 03 0C 00 10 00 00 00 00" << QStringList{"spin:Maximum TMDS Clock rate:=5"}
            << "68 03 0C 00 10 00 00 01 00";
        QTest::newRow("CNC0, the bytes after byte 8 stay")
            << "6A 03 0C 00 10 00 00 3C 00 AB CD" << QStringList{"check:CNC0 - Graphics (text) supported"}
            << "6A 03 0C 00 10 00 00 3C 01 AB CD";
        // Checking latency sets 0x80 in byte 8 and adds two latency bytes of 01 each, which is the
        // value 0. The payload grows from 8 to 10.
        QTest::newRow("latency") << "68 03 0C 00 10 00 00 00 00"
                                 << QStringList{"check:Latency field is present"}
                                 << "6A 03 0C 00 10 00 00 00 80 01 01";
        // The two latency bytes replace AB CD instead of being added after them, so the payload
        // stays at 10 instead of reaching 12.
        QTest::newRow("latency over kept bytes AB CD")
            << "6A 03 0C 00 10 00 00 3C 00 AB CD" << QStringList{"check:Latency field is present"}
            << "6A 03 0C 00 10 00 00 3C 80 01 01";
        QTest::newRow("interlaced latency") << "6C 03 0C 00 10 00 00 00 80 01 01 00 00"
                                            << QStringList{"check:Interlaced Latency field is present"}
                                            << "6C 03 0C 00 10 00 00 00 C0 01 01 01 01";
        // The video byte and the length byte take the places of two of the three EE bytes; the
        // third EE stays at the end.
        QTest::newRow("HDMI video") << "6B 03 0C 00 10 00 00 00 00 EE EE EE"
                                    << QStringList{"check:HDMI Video/3D"}
                                    << "6B 03 0C 00 10 00 00 00 20 00 00 EE";
        QTest::newRow("3D structure only")
            << "6D 03 0C 00 10 00 00 00 20 80 00 EE EE EE" << QStringList{"combo:Structure and Mask:=1"}
            << "6D 03 0C 00 10 00 00 00 20 A0 02 00 00 EE";
        QTest::newRow("3D structure and mask")
            << "6F 03 0C 00 10 00 00 00 20 80 00 EE EE EE EE EE" << QStringList{"combo:Structure and Mask:=2"}
            << "6F 03 0C 00 10 00 00 00 20 C0 04 00 00 00 00 EE";
        // Adding a VIC row changes the length byte from 00 to 20 and puts its VIC byte 00 where
        // the first EE was.
        QTest::newRow("HDMI VIC row")
            << "6C 03 0C 00 10 00 00 00 20 00 00 EE EE" << QStringList{"add:HDMI VIC"}
            << "6C 03 0C 00 10 00 00 00 20 00 20 00 EE";
        // A new row starts on Reserved (0F), which carries a detail byte. The two bytes take two
        // EE places, and the 3D length goes from 00 to 02.
        QTest::newRow("2D VIC order row")
            << "6D 03 0C 00 10 00 00 00 20 80 00 EE EE EE" << QStringList{"add:Specific VIC 3D Information"}
            << "6D 03 0C 00 10 00 00 00 20 80 02 0F 00 EE";
    }

    void keptEndBytesGiveWay()
    {
        QFETCH(QString, block);
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        CEA loaded(CeaEditorTest::ExtensionWith(Hex(block.toLatin1().constData())));
        CEA::T_HDMI_14B_VSDB record;
        QVERIFY(loaded.GetHdmi14BGeneralVendorSpecific(record, 0));
        CLASS_HDMI_14B_VENDOR_SPECIFIC editor;
        editor.SetHdmi14bVendorSpecific(record);
        Pump();
        for (const QString& step : steps)
        {
            // kind is the text before the first ':' and what is the text between ':' and '='.
            // value is the text after '=', parsed by toInt, which yields 0 when there is none.
            const QString kind = step.section(QLatin1Char(':'), 0, 0);
            const QString what = step.section(QLatin1Char(':'), 1).section(QLatin1Char('='), 0, 0);
            const int value = step.section(QLatin1Char('='), 1).toInt();
            if (kind == QStringLiteral("check"))
            {
                QCheckBox* box = FindByText<QCheckBox>(&editor, what);
                // Each control must also be enabled, so every step checks that the loaded block
                // switches on the controls it implies.
                QVERIFY2(box != nullptr && box->isEnabled(), qPrintable(step));
                box->click();
            }
            else if (kind == QStringLiteral("spin"))
            {
                QSpinBox* spin = FindByCaption<QSpinBox>(&editor, what);
                QVERIFY2(spin != nullptr && spin->isEnabled(), qPrintable(step));
                spin->setValue(value);
            }
            else if (kind == QStringLiteral("combo"))
            {
                QComboBox* combo = FindByCaption<QComboBox>(&editor, what);
                QVERIFY2(combo != nullptr && combo->isEnabled(), qPrintable(step));
                combo->setCurrentIndex(value);
            }
            else
            {
                QPushButton* add =
                    ButtonBeside(FindByCaption<QComboBox>(&editor, what), QStringLiteral("Add"));
                QVERIFY2(add != nullptr && add->isEnabled(), qPrintable(step));
                add->click();
            }
            Pump();
        }
        const CEA::T_HDMI_14B_VSDB out = ReadBack(editor);
        const QByteArray written = Written([&](CEA& e) { return e.AddHdmi14BGeneralVendorSpecific(out); });
        QCOMPARE(ToHex(written), expected);
        // The editor's reported payload size must equal the written block minus its header, kept
        // end bytes included.
        QCOMPARE(editor.GetBlockPayloadSize(), written.size() - 1);
    }

    // The TMDS clock is held in units of 5 MHz: a typed clock is taken as
    // the nearest multiple of 5 when the edit ends, so the box shows what is
    // written.
    void tmdsTypedValue_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("expected");
        // 333 is rounded to 335, the nearest multiple of 5, and written as 335 / 5 = 67 = 0x43. 1
        // rounds to 0, and byte 7 is then not written; 1272 rounds to 1270 = 254 × 5 = 0xFE.
        QTest::newRow("333") << "333" << 335 << "67 03 0C 00 00 00 00 43";
        QTest::newRow("1") << "1" << 0 << "65 03 0C 00 00 00";
        QTest::newRow("1272") << "1272" << 1270 << "67 03 0C 00 00 00 00 FE";
    }

    void tmdsTypedValue()
    {
        QFETCH(QString, typed);
        QFETCH(int, shown);
        QFETCH(QString, expected);
        CLASS_HDMI_14B_VENDOR_SPECIFIC editor;
        Pump();
        QSpinBox* spin = FindByCaption<QSpinBox>(&editor, QStringLiteral("Maximum TMDS Clock rate:"));
        // selectAll followed by typing replaces the whole text. Return ends the edit, which is
        // when the value is rounded.
        spin->selectAll();
        QTest::keyClicks(spin, typed);
        QTest::keyClick(spin, Qt::Key_Return);
        Pump();
        QCOMPARE(spin->value(), shown);
        const CEA::T_HDMI_14B_VSDB out = ReadBack(editor);
        QCOMPARE(ToHex(Written([&](CEA& e) { return e.AddHdmi14BGeneralVendorSpecific(out); })), expected);
    }

    // The latency boxes take only what a latency byte can hold (even values
    // from -2 to 508): a typed odd value is rounded when the edit ends, so the
    // box shows what is written.
    void latencyTypedValue_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("expected");
        // A latency value v is written as v / 2 + 1. So 102 gives 52 = 0x34, 100 gives 0x33, 8
        // gives 05, 0 gives 01 and 508 gives 0xFF. Every odd value typed here is rounded up.
        QTest::newRow("video 101") << "Video Latency:"
                                   << "101" << 102 << "6A 03 0C 00 00 00 00 00 80 34 01";
        QTest::newRow("video 100") << "Video Latency:"
                                   << "100" << 100 << "6A 03 0C 00 00 00 00 00 80 33 01";
        QTest::newRow("audio 7") << "Audio Latency:"
                                 << "7" << 8 << "6A 03 0C 00 00 00 00 00 80 01 05";
        QTest::newRow("audio -1") << "Audio Latency:"
                                  << "-1" << 0 << "6A 03 0C 00 00 00 00 00 80 01 01";
        QTest::newRow("video 507") << "Video Latency:"
                                   << "507" << 508 << "6A 03 0C 00 00 00 00 00 80 FF 01";
        QTest::newRow("interlaced video 33") << "Interlaced Video Latency:"
                                             << "33" << 34 << "6C 03 0C 00 00 00 00 00 C0 01 01 12 01";
        QTest::newRow("interlaced audio 255") << "Interlaced Audio Latency:"
                                              << "255" << 256 << "6C 03 0C 00 00 00 00 00 C0 01 01 01 81";
    }

    void latencyTypedValue()
    {
        QFETCH(QString, caption);
        QFETCH(QString, typed);
        QFETCH(int, shown);
        QFETCH(QString, expected);
        CLASS_HDMI_14B_VENDOR_SPECIFIC editor;
        FindByText<QCheckBox>(&editor, QStringLiteral("Latency field is present"))->setChecked(true);
        Pump();
        // Interlaced spins are enabled only once their own box is checked, which in turn needs
        // latency checked and a Pump first.
        if (caption.startsWith(QStringLiteral("Interlaced")))
        {
            FindByText<QCheckBox>(&editor, QStringLiteral("Interlaced Latency field is present"))
                ->setChecked(true);
            Pump();
        }
        QSpinBox* spin = FindByCaption<QSpinBox>(&editor, caption);
        spin->selectAll();
        QTest::keyClicks(spin, typed);
        QTest::keyClick(spin, Qt::Key_Return);
        Pump();
        QCOMPARE(spin->value(), shown);
        // The text is compared too, so the box must display the rounded value and not what was
        // typed.
        QCOMPARE(spin->text(), QString::number(shown));
        const CEA::T_HDMI_14B_VSDB out = ReadBack(editor);
        QCOMPARE(ToHex(Written([&](CEA& e) { return e.AddHdmi14BGeneralVendorSpecific(out); })), expected);
    }

    // The interlaced latency bit is written only with the latency bit: with
    // "Latency field is present" unchecked the interlaced box is disabled and
    // stays checked, but neither it nor its latencies are written.
    void interlacedOnlyWithLatency()
    {
        CLASS_HDMI_14B_VENDOR_SPECIFIC editor;
        auto* latency = FindByText<QCheckBox>(&editor, QStringLiteral("Latency field is present"));
        auto* interlaced =
            FindByText<QCheckBox>(&editor, QStringLiteral("Interlaced Latency field is present"));
        latency->setChecked(true);
        Pump();
        interlaced->setChecked(true);
        Pump();
        const CEA::T_HDMI_14B_VSDB both = ReadBack(editor);
        // Both latency bits make byte 8 C0, followed by four latency bytes of 01, each the value
        // 0.
        QCOMPARE(ToHex(Written([&](CEA& e) { return e.AddHdmi14BGeneralVendorSpecific(both); })),
                 QStringLiteral("6C 03 0C 00 00 00 00 00 C0 01 01 01 01"));
        QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        // Unchecking latency drops every latency field, and the payload falls back to 5 because
        // nothing else is set.
        latency->setChecked(false);
        Pump();
        QVERIFY(!interlaced->isEnabled());
        const CEA::T_HDMI_14B_VSDB out = ReadBack(editor);
        QVERIFY(!out.interlacedLatencyFieldsPresent);
        QCOMPARE(ToHex(Written([&](CEA& e) { return e.AddHdmi14BGeneralVendorSpecific(out); })),
                 QStringLiteral("65 03 0C 00 00 00"));
        QCOMPARE(editor.GetBlockPayloadSize(), 5);
        // Only requires at least one signal from the change.
        QVERIFY(changed.count() >= 1);
    }

    // The wizard's record (3D_Structure_ALL bits 6 and 8, mask bit 0) shows
    // top-and-bottom and side-by-side half and is written as such.
    void wizardRecordWritten()
    {
        CEA::T_HDMI_14B_VSDB wizard;
        // 300 MHz is written as 300 / 5 = 60 = 0x3C.
        wizard.maxTmdsClock = 300;
        wizard.hdmiVideoPresent = true;
        wizard.threeDPresent = true;
        wizard.threeDMultiPresent = 0x40;
        wizard.threeDStructureAll = QBitArray(16);
        wizard.threeDStructureAll.setBit(6);
        wizard.threeDStructureAll.setBit(8);
        wizard.threeDMask = QBitArray(16);
        wizard.threeDMask.setBit(0);
        CLASS_HDMI_14B_VENDOR_SPECIFIC editor;
        editor.SetHdmi14bVendorSpecific(wizard);
        Pump();
        QVERIFY(FindByText<QCheckBox>(&editor, QStringLiteral("Top and Bottom"))->isChecked());
        QVERIFY(
            FindByText<QCheckBox>(&editor, QStringLiteral("Side-by-Side (Half) with horizontal sub-sampling"))
                ->isChecked());
        QVERIFY(!FindByText<QCheckBox>(&editor,
                                       QStringLiteral("Side-by-Side (Half) with all quincunx sub-sampling"))
                     ->isChecked());
        const CEA::T_HDMI_14B_VSDB record = ReadBack(editor);
        // "01 40" is 3D_Structure_ALL high byte then low byte, carrying bits 8 and 6; "00 01" is
        // the mask with bit 0 set.
        QCOMPARE(ToHex(Written([&](CEA& e) { return e.AddHdmi14BGeneralVendorSpecific(record); })),
                 QStringLiteral("6E 03 0C 00 00 00 00 3C 20 C0 04 01 40 00 01"));
    }

    // With three 2D VIC order rows and the second selected, Delete leaves
    // "1", "2", shows the first row and emits once.
    void vicOrderDelete()
    {
        CLASS_HDMI_14B_VENDOR_SPECIFIC editor;
        CEA::T_HDMI_14B_VSDB record;
        record.threeDPresent = true;
        // The entries take 1, 1 and 2 bytes. Deleting the second leaves 1 + 2 = 3, the "3dlen=3"
        // expected below.
        record.threeDStructures = {{1, 0, 0}, {2, 6, 0}, {3, 8, 2}};
        editor.SetHdmi14bVendorSpecific(record);
        Pump();
        QComboBox* selector =
            FindByCaption<QComboBox>(&editor, QStringLiteral("Specific VIC 3D Information"));
        QCOMPARE(selector->count(), 3);
        selector->setCurrentIndex(1);
        Pump();
        QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        ButtonBeside(selector, QStringLiteral("Delete"))->click();
        Pump();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(selector->count(), 2);
        QCOMPARE(selector->currentIndex(), 0);
        // section keeps only the text after "3dlen=", so the comparison covers just the 3D part of
        // the record.
        QCOMPARE(Describe(ReadBack(editor)).section(QStringLiteral("3dlen="), 1),
                 QStringLiteral("3 all=0000000000000000 mask=0000000000000000 s=[1/0/0,3/8/2]"));
        // Row pages are shown and hidden through their parent widget: the first page is visible
        // and the second is hidden.
        QVERIFY(!FindByCaption<QComboBox>(&editor, QStringLiteral("2D VIC Order:"), 0)
                     ->parentWidget()
                     ->isHidden());
        QVERIFY(FindByCaption<QComboBox>(&editor, QStringLiteral("2D VIC Order:"), 1)
                    ->parentWidget()
                    ->isHidden());
    }
};

QTEST_MAIN(TST_CLASS_HDMI_14B_VENDOR_SPECIFIC)
#include "tst_GUI_ClassHdmi14bVendorSpecific.moc"
