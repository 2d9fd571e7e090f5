/*
 * Tests the HDMI Forum vendor-specific block editor widget. Each test loads T_HDMI_FORUM_VSDB
 * records into the editor and reads them back through GetHdmiForumVendorSpecific. It then compares
 * either a flattened text form of the result or the hex bytes that the CEA model's writer produces
 * from it. Helpers in the anonymous namespace turn bit arrays into '0'/'1' strings and back, and
 * flatten a record into one comparable line. Most tests run in this order: construct the editor,
 * call SetHdmiForumVendorSpecific, Pump, act on controls found by text or caption, Pump again,
 * then read back. Other tests cover group enabling, reserved codes and bits, TMDS rounding and
 * which changes emit SIGNAL_ConfigurationChanged.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

#include "CeaEditorTestSupport.h"
#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdmiForumVendorSpecificWidget.h"

using CEA = CLASS_EXTENSION_CEA_861;
using CeaEditorTest::Written;

// Registers the record type with Qt's meta-type system, which QTest::addColumn and QFETCH need
// before they can carry it as a data column.
Q_DECLARE_METATYPE(CLASS_EXTENSION_CEA_861::T_HDMI_FORUM_VSDB)

namespace
{
// Bit 0 is written first, so an array whose bit 7 alone is set reads "00000001"; the strings given
// to BitsFrom and the expected Describe text use this same order.
QString Bits(const QBitArray& bits)
{
    QString text;
    for (qsizetype i = 0; i < bits.size(); ++i)
        text += bits.testBit(i) ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

// Inverse of Bits: character i sets bit i, and the array is as long as the string, so "1001"
// yields a four-bit array.
QBitArray BitsFrom(const QString& text)
{
    QBitArray bits(text.size());
    for (int i = 0; i < text.size(); ++i)
        bits.setBit(i, text.at(i) == QLatin1Char('1'));
    return bits;
}

// Flattens every compared field into one line, so a failing QCOMPARE shows all fields at once.
// Byte 6 and byte 7 flags fill %4 and %5 in a single two-argument arg call; the presence flags
// print as 0 or 1.
QString Describe(const CEA::T_HDMI_FORUM_VSDB& r)
{
    return QStringLiteral(
               "oui=%1 v=%2 tmds=%3 b6=%4 b7=%5 frl=%6 b8=%7:%8 vrr=%9:%10-%11 dsc=%12:%13 slices=%14 "
               "dscfrl=%15 chunk=%16")
        .arg(r.oui)
        .arg(r.version)
        .arg(r.maxTmdsCharacterRate)
        .arg(Bits(r.byte6Flags), Bits(r.byte7Flags))
        .arg(r.maxFrlRate)
        .arg(int(r.byte8Present))
        .arg(Bits(r.byte8Flags))
        .arg(int(r.vrrPresent))
        .arg(r.vrrMin)
        .arg(r.vrrMax)
        .arg(int(r.dscPresent))
        .arg(Bits(r.dscFlags))
        .arg(r.dscMaxSlices)
        .arg(r.dscMaxFrlRate)
        .arg(r.dscTotalChunkKBytes);
}

// Reads the editor's current state into a default-constructed record; tests call it after Pump so
// that pending updates have been applied.
CEA::T_HDMI_FORUM_VSDB ReadBack(CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET& editor)
{
    CEA::T_HDMI_FORUM_VSDB record;
    editor.GetHdmiForumVendorSpecific(record);
    return record;
}

// Record with the byte 8, VRR and DSC groups all present and set to non-default values; the chunk
// size is given in bytes, 65536, which the setGet rows expect back as code 63.
CEA::T_HDMI_FORUM_VSDB AllGroups()
{
    CEA::T_HDMI_FORUM_VSDB record;
    record.byte8Present = true;
    record.byte8Flags = BitsFrom(QStringLiteral("11111100"));
    record.vrrPresent = true;
    record.vrrMin = 48;
    record.vrrMax = 1023;
    record.dscPresent = true;
    record.dscFlags = BitsFrom(QStringLiteral("11110011"));
    record.dscMaxSlices = 7;
    record.dscMaxFrlRate = 6;
    record.dscTotalChunkKBytes = 64 * 1024;
    return record;
}
} // namespace

class TST_CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET : public QObject
{
    Q_OBJECT

private slots:
    void createAndDelete()
    {
        QWidget parent;
        // The editor is owned by parent and destroyed with it at scope end, while standalone has
        // no parent, so both ways of constructing it are exercised.
        auto* editor = new CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET(&parent);
        QCOMPARE(editor->parentWidget(), &parent);
        QCOMPARE(editor->GetTitle(), QStringLiteral("HDMI Forum Vendor Specific"));
        CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET standalone;
        QCOMPARE(standalone.parentWidget(), nullptr);
        Pump();
    }

    void newEditorState()
    {
        CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET editor;
        Pump();
        QCOMPARE(
            Describe(ReadBack(editor)),
            QStringLiteral("oui=12869080 v=1 tmds=0 b6=00000000 b7=00000000 frl=0 b8=0:00000000 vrr=0:0-0 "
                           "dsc=0:00000000 slices=0 dscfrl=0 chunk=0"));
        // In a fresh editor only the first optional group can be switched on. The VRR and DSC
        // switches, their controls and the ALLM flag start disabled, while byte 6 flags such as
        // SCDC_Present are editable.
        QVERIFY(FindByText<QCheckBox>(&editor, QStringLiteral("Enable Additional Fields"))->isEnabled());
        QVERIFY(!FindByText<QCheckBox>(&editor, QStringLiteral("Enable VRR Fields"))->isEnabled());
        QVERIFY(!FindByText<QCheckBox>(&editor, QStringLiteral("Enable DSC Fields"))->isEnabled());
        QVERIFY(!FindByText<QCheckBox>(&editor, QStringLiteral("ALLM"))->isEnabled());
        QVERIFY(!FindByCaption<QSpinBox>(&editor, QStringLiteral("VRRmax Hz: "))->isEnabled());
        QVERIFY(!FindByCaption<QComboBox>(&editor, QStringLiteral("DSC_MaxSlices: "))->isEnabled());
        QVERIFY(FindByText<QCheckBox>(&editor, QStringLiteral("SCDC_Present"))->isEnabled());
        // The TMDS spin steps by 5 up to 1275, matching its tooltip range.
        QSpinBox* tmds = FindByCaption<QSpinBox>(&editor, QStringLiteral("Maximum TMDS Character rate: "));
        QCOMPARE(tmds->singleStep(), 5);
        QCOMPARE(tmds->maximum(), 1275);
        QCOMPARE(tmds->toolTip(), QStringLiteral("5-1275 MHz in steps of 5; 0=\"Not indicated\""));
        QCOMPARE(FindByCaption<QSpinBox>(&editor, QStringLiteral("VRRmax Hz: "))->maximum(), 1023);
        // There are 9 slice items and 8 FRL rate items; codes beyond these lists are covered by
        // the reserved rows below.
        QCOMPARE(FindByCaption<QComboBox>(&editor, QStringLiteral("DSC_MaxSlices: "))->count(), 9);
        QCOMPARE(FindByCaption<QComboBox>(&editor, QStringLiteral("Maximum FRL rate: "))->count(), 8);
    }

    // Set (reader form, DSC chunk in bytes) -> get (writer form, the code).
    void setGet_data()
    {
        QTest::addColumn<CEA::T_HDMI_FORUM_VSDB>("record");
        QTest::addColumn<QString>("expected");

        CEA::T_HDMI_FORUM_VSDB header;
        header.version = 255;
        header.maxTmdsCharacterRate = 600;
        header.byte6Flags = BitsFrom(QStringLiteral("10100101"));
        // Only four bits are given for byte 7; the read-back pads them to eight, so "1001" becomes
        // "10010000".
        header.byte7Flags = BitsFrom(QStringLiteral("1001"));
        header.maxFrlRate = 6;
        QTest::newRow("header and flags")
            << header
            << QStringLiteral(
                   "oui=12869080 v=255 tmds=600 b6=10100101 b7=10010000 frl=6 b8=0:00000000 vrr=0:0-0 "
                   "dsc=0:00000000 slices=0 dscfrl=0 chunk=0");

        QTest::newRow("all groups, chunk 65536 bytes -> 63")
            << AllGroups()
            << QStringLiteral(
                   "oui=12869080 v=1 tmds=0 b6=00000000 b7=00000000 frl=0 b8=1:11111100 vrr=1:48-1023 "
                   "dsc=1:11110011 slices=7 dscfrl=6 chunk=63");

        CEA::T_HDMI_FORUM_VSDB chunk = AllGroups();
        // 3072 bytes is 3 KB and reads back as 2, just as 65536 (64 KB) reads back as 63, one
        // below the KB count.
        chunk.dscTotalChunkKBytes = 3072;
        QTest::newRow("chunk 3072 bytes -> 2")
            << chunk
            << QStringLiteral(
                   "oui=12869080 v=1 tmds=0 b6=00000000 b7=00000000 frl=0 b8=1:11111100 vrr=1:48-1023 "
                   "dsc=1:11110011 slices=7 dscfrl=6 chunk=2");

        // Codes that no combo item carries are kept.
        CEA::T_HDMI_FORUM_VSDB reserved = AllGroups();
        reserved.maxFrlRate = 15;
        reserved.dscMaxSlices = 12;
        reserved.dscMaxFrlRate = 9;
        QTest::newRow("reserved FRL and slice codes")
            << reserved
            << QStringLiteral(
                   "oui=12869080 v=1 tmds=0 b6=00000000 b7=00000000 frl=15 b8=1:11111100 vrr=1:48-1023 "
                   "dsc=1:11110011 slices=12 dscfrl=9 chunk=63");
    }

    void setGet()
    {
        QFETCH(CEA::T_HDMI_FORUM_VSDB, record);
        QFETCH(QString, expected);
        CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET editor;
        editor.SetHdmiForumVendorSpecific(record);
        Pump();
        QCOMPARE(Describe(ReadBack(editor)), expected);
    }

    // A reserved code shows as an item of its own.
    void reservedCodeShown()
    {
        CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET editor;
        CEA::T_HDMI_FORUM_VSDB record;
        // Only the FRL rate is non-default here; the combo shows code 9 as an item labelled with
        // the code rather than as one of its listed rates.
        record.maxFrlRate = 9;
        editor.SetHdmiForumVendorSpecific(record);
        QCOMPARE(FindByCaption<QComboBox>(&editor, QStringLiteral("Maximum FRL rate: "))->currentText(),
                 QStringLiteral("Reserved (9)"));
    }

    // One check box at a time, with the block bytes the model writes
    // (all three groups on, so every byte is written).
    void checkBoxBits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bytes");
        // These header bytes are shared by every row. Of the eight bytes that follow, each row
        // expects exactly one bit set: SCDC_Present gives 80 in the first, DSC_1p2 gives 80 in the
        // sixth.
        const QString head = QStringLiteral("6D D8 5D C4 01 00 ");
        QTest::newRow("SCDC_Present") << "SCDC_Present" << head + "80 00 00 00 00 00 00 00";
        QTest::newRow("RR_Capable") << "RR_Capable" << head + "40 00 00 00 00 00 00 00";
        QTest::newRow("CABLE_STATUS") << "CABLE_STATUS" << head + "20 00 00 00 00 00 00 00";
        QTest::newRow("CCBPCI") << "CCBPCI" << head + "10 00 00 00 00 00 00 00";
        QTest::newRow("LTE_340MHz_scramble") << "LTE_340MHz_scramble" << head + "08 00 00 00 00 00 00 00";
        QTest::newRow("Independent_view") << "Independent_view" << head + "04 00 00 00 00 00 00 00";
        QTest::newRow("Dual_View") << "Dual_View" << head + "02 00 00 00 00 00 00 00";
        QTest::newRow("3D_OSD_Disparity") << "3D_OSD_Disparity" << head + "01 00 00 00 00 00 00 00";
        QTest::newRow("UHD_VIC") << "UHD_VIC" << head + "00 08 00 00 00 00 00 00";
        QTest::newRow("DC_48bit_420") << "DC_48bit_420" << head + "00 04 00 00 00 00 00 00";
        QTest::newRow("DC_36bit_420") << "DC_36bit_420" << head + "00 02 00 00 00 00 00 00";
        QTest::newRow("DC_30bit_420") << "DC_30bit_420" << head + "00 01 00 00 00 00 00 00";
        QTest::newRow("Mdelta") << "Mdelta" << head + "00 00 20 00 00 00 00 00";
        QTest::newRow("CinemaVRR") << "CinemaVRR" << head + "00 00 10 00 00 00 00 00";
        QTest::newRow("CNMVRR") << "CNMVRR" << head + "00 00 08 00 00 00 00 00";
        QTest::newRow("FVA") << "FVA" << head + "00 00 04 00 00 00 00 00";
        QTest::newRow("ALLM") << "ALLM" << head + "00 00 02 00 00 00 00 00";
        QTest::newRow("FAPA_start_location") << "FAPA_start_location" << head + "00 00 01 00 00 00 00 00";
        QTest::newRow("DSC_10bpc") << "DSC_10bpc" << head + "00 00 00 00 00 01 00 00";
        QTest::newRow("DSC_12bpc") << "DSC_12bpc" << head + "00 00 00 00 00 02 00 00";
        QTest::newRow("DSC_16bpc") << "DSC_16bpc" << head + "00 00 00 00 00 04 00 00";
        QTest::newRow("DSC_All_bpp") << "DSC_All_bpp" << head + "00 00 00 00 00 08 00 00";
        QTest::newRow("DSC_Native_420") << "DSC_Native_420" << head + "00 00 00 00 00 40 00 00";
        QTest::newRow("DSC_1p2") << "DSC_1p2" << head + "00 00 00 00 00 80 00 00";
    }

    void checkBoxBits()
    {
        QFETCH(QString, text);
        QFETCH(QString, bytes);
        CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET editor;
        CEA::T_HDMI_FORUM_VSDB groups;
        // With all three groups on, their check boxes take effect and the writer emits every byte.
        // A chunk of 1024 (1 KB) becomes code 0, so the last byte stays 00 in every row.
        groups.byte8Present = groups.vrrPresent = groups.dscPresent = true;
        groups.dscTotalChunkKBytes = 1024;
        editor.SetHdmiForumVendorSpecific(groups);
        Pump();
        FindByText<QCheckBox>(&editor, text)->setChecked(true);
        Pump();
        const CEA::T_HDMI_FORUM_VSDB record = ReadBack(editor);
        // Serializes the read-back record with the model's writer and compares the result as hex
        // text.
        QCOMPARE(ToHex(Written([&](CEA& e) { return e.AddHdmiForumVendorSpecific(record); })), bytes);
    }

    // A record with the additional group only: the VRR spins keep their
    // values, "Enable VRR Fields" is enabled and clear, DSC stays disabled.
    void loadWithoutVrr()
    {
        CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET editor;
        // Loading all groups first puts 48 and 1023 into the VRR spins, so the second load can
        // show that they are left as they were.
        editor.SetHdmiForumVendorSpecific(AllGroups());
        Pump();
        CEA::T_HDMI_FORUM_VSDB additional;
        additional.byte8Present = true;
        // vrrMin 1 does not reach the spin because vrrPresent is false; the assertions below still
        // expect 48.
        additional.vrrMin = 1;
        editor.SetHdmiForumVendorSpecific(additional);
        Pump();
        auto* vrr = FindByText<QCheckBox>(&editor, QStringLiteral("Enable VRR Fields"));
        QVERIFY(vrr->isEnabled());
        QVERIFY(!vrr->isChecked());
        QVERIFY(!FindByText<QCheckBox>(&editor, QStringLiteral("Enable DSC Fields"))->isEnabled());
        QCOMPARE(FindByCaption<QSpinBox>(&editor, QStringLiteral("VRRmin Hz: "))->value(), 48);
        QCOMPARE(FindByCaption<QSpinBox>(&editor, QStringLiteral("VRRmax Hz: "))->value(), 1023);
    }

    // Unchecking "Enable Additional Fields" with every group on switches the
    // others off over the following passes; values stay; each switch emits.
    void groupCascade()
    {
        CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET editor;
        editor.SetHdmiForumVendorSpecific(AllGroups());
        Pump();
        QVERIFY(FindByText<QCheckBox>(&editor, QStringLiteral("Enable DSC Fields"))->isChecked());
        QVERIFY(FindByCaption<QComboBox>(&editor, QStringLiteral("DSC_MaxSlices: "))->isEnabled());
        // The spy is attached after loading, so it counts only the signals caused by the uncheck.
        QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        FindByText<QCheckBox>(&editor, QStringLiteral("Enable Additional Fields"))->setChecked(false);
        // Pump is given several passes because the other groups switch off over the following
        // passes, not at once.
        Pump(6);
        for (const char* group : {"Enable Additional Fields", "Enable VRR Fields", "Enable DSC Fields"})
            QVERIFY(!FindByText<QCheckBox>(&editor, QString::fromLatin1(group))->isChecked());
        QVERIFY(!FindByText<QCheckBox>(&editor, QStringLiteral("Enable VRR Fields"))->isEnabled());
        QVERIFY(!FindByText<QCheckBox>(&editor, QStringLiteral("Enable DSC Fields"))->isEnabled());
        QVERIFY(!FindByText<QCheckBox>(&editor, QStringLiteral("Mdelta"))->isEnabled());
        QVERIFY(!FindByCaption<QSpinBox>(&editor, QStringLiteral("VRRmin Hz: "))->isEnabled());
        QVERIFY(!FindByText<QCheckBox>(&editor, QStringLiteral("DSC_1p2"))->isEnabled());
        QVERIFY(!FindByCaption<QSpinBox>(&editor, QStringLiteral("DSC_TotalChunkKBytes: "))->isEnabled());
        // One emission for each group switched off: additional, VRR and DSC.
        QCOMPARE(changed.count(), 3);
        // The presence flags read 0, while the flag bits, VRR range, slices, FRL rate and chunk
        // keep their AllGroups values.
        QCOMPARE(Describe(ReadBack(editor)),
                 QStringLiteral(
                     "oui=12869080 v=1 tmds=0 b6=00000000 b7=00000000 frl=0 b8=0:11111100 vrr=0:48-1023 "
                     "dsc=0:11110011 slices=7 dscfrl=6 chunk=63"));
    }

    // A block from the model's reader, through the editor, back to the
    // model's writer: the same bytes, each reserved bit included.
    void modelRoundTrip_data()
    {
        QTest::addColumn<QString>("block");
        // Rows set bits that no check box in checkBoxBits_data maps to, such as 40 and 80 in byte
        // 8 or 10 and 20 in the DSC flag byte. Some rows set them alone, others with a mapped bit
        // such as ALLM's 02 (82 = 80 + 02).
        QTest::newRow("byte 8 C0, no rate") << "68 D8 5D C4 01 00 00 00 C0";
        QTest::newRow("byte 8 bit 6") << "68 D8 5D C4 01 78 00 30 40";
        QTest::newRow("byte 8 bit 7") << "68 D8 5D C4 01 78 00 30 80";
        QTest::newRow("byte 8 bit 7 with ALLM") << "68 D8 5D C4 01 78 00 30 82";
        QTest::newRow("DSC byte bit 4") << "6D D8 5D C4 01 78 00 30 00 00 00 10 00 00";
        QTest::newRow("DSC byte bit 5") << "6D D8 5D C4 01 78 00 30 00 00 00 20 00 00";
        QTest::newRow("byte 13 bit 6") << "6D D8 5D C4 01 78 00 30 00 00 00 00 00 40";
        QTest::newRow("byte 13 bit 7") << "6D D8 5D C4 01 78 00 30 00 00 00 00 00 80";
        QTest::newRow("byte 13 C5") << "6D D8 5D C4 01 78 00 30 00 00 00 00 00 C5";
        QTest::newRow("every bit") << "6D D8 5D C4 01 78 FF 3F FF F0 FF FF 67 FF";
    }

    void modelRoundTrip()
    {
        QFETCH(QString, block);
        const QByteArray bytes = Hex(block.toLatin1().constData());
        CEA loaded(CeaEditorTest::ExtensionWith(bytes));
        CEA::T_HDMI_FORUM_VSDB record;
        // Index 0 selects the first HDMI Forum block in the loaded extension; the test stops here
        // if the reader finds none.
        QVERIFY(loaded.GetHdmiForumVendorSpecific(record, 0));
        CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET editor;
        editor.SetHdmiForumVendorSpecific(record);
        Pump();
        const CEA::T_HDMI_FORUM_VSDB out = ReadBack(editor);
        // The written bytes are compared with the input block, so a bit lost in the reader, the
        // editor or the writer shows up as a hex difference.
        QCOMPARE(ToHex(Written([&](CEA& e) { return e.AddHdmiForumVendorSpecific(out); })), ToHex(bytes));
    }

    // Byte 5 holds the TMDS character rate in units of 5 MHz: a typed rate is
    // taken as the nearest multiple of 5 when the edit ends, so the box shows
    // what is written.
    void tmdsTypedValue_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("expected");
        // Worked rows: 333 rounds to 335 and is written as 43 (67 × 5); 1 rounds down to 0; 1272
        // rounds to 1270 and is written as FE (254 × 5).
        QTest::newRow("333") << "333" << 335 << "67 D8 5D C4 01 43 80 03";
        QTest::newRow("1") << "1" << 0 << "67 D8 5D C4 01 00 80 03";
        QTest::newRow("1272") << "1272" << 1270 << "67 D8 5D C4 01 FE 80 03";
    }

    void tmdsTypedValue()
    {
        QFETCH(QString, typed);
        QFETCH(int, shown);
        QFETCH(QString, expected);
        // The loaded block holds 78 in byte 5, which is 120 × 5 = 600 MHz, before anything is
        // typed.
        CEA loaded(CeaEditorTest::ExtensionWith(Hex("67 D8 5D C4 01 78 80 03")));
        CEA::T_HDMI_FORUM_VSDB record;
        QVERIFY(loaded.GetHdmiForumVendorSpecific(record, 0));
        CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET editor;
        editor.SetHdmiForumVendorSpecific(record);
        Pump();
        QSpinBox* spin = FindByCaption<QSpinBox>(&editor, QStringLiteral("Maximum TMDS Character rate: "));
        // The text is selected first so that the typed keys replace the shown value instead of
        // being added to it.
        spin->selectAll();
        QTest::keyClicks(spin, typed);
        // Return ends the edit, which is when the rounding to a multiple of 5 applies.
        QTest::keyClick(spin, Qt::Key_Return);
        Pump();
        QCOMPARE(spin->value(), shown);
        const CEA::T_HDMI_FORUM_VSDB out = ReadBack(editor);
        QCOMPARE(ToHex(Written([&](CEA& e) { return e.AddHdmiForumVendorSpecific(out); })), expected);
    }

    // A reserved bit comes back while the controls of its byte show what was
    // loaded; once the user changes one of them, the byte is what they show.
    void reservedBitsFollowTheirByte_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("checkBox");
        QTest::addColumn<QString>("spinCaption");
        QTest::addColumn<int>("spinValue");
        QTest::addColumn<QString>("expected");
        // ALLM sits in the byte that holds C0, so checking it turns that byte into 02.
        // SCDC_Present and the version live in other bytes, so C0 survives; the DSC byte 30 and
        // byte 13 C5 rows follow the same pattern.
        QTest::newRow("byte 8 C0, ALLM checked") << "68 D8 5D C4 01 00 00 00 C0"
                                                 << "ALLM" << QString() << 0 << "68 D8 5D C4 01 00 00 00 02";
        QTest::newRow("byte 8 C0, SCDC_Present checked")
            << "68 D8 5D C4 01 00 00 00 C0"
            << "SCDC_Present" << QString() << 0 << "68 D8 5D C4 01 00 80 00 C0";
        QTest::newRow("byte 8 C0, version changed")
            << "68 D8 5D C4 01 00 00 00 C0" << QString() << "Version: " << 2 << "68 D8 5D C4 02 00 00 00 C0";
        QTest::newRow("DSC byte 30, DSC_1p2 checked")
            << "6D D8 5D C4 01 78 00 30 00 00 00 30 00 00"
            << "DSC_1p2" << QString() << 0 << "6D D8 5D C4 01 78 00 30 00 00 00 80 00 00";
        QTest::newRow("DSC byte 30, FVA checked")
            << "6D D8 5D C4 01 78 00 30 00 00 00 30 00 00"
            << "FVA" << QString() << 0 << "6D D8 5D C4 01 78 00 30 04 00 00 30 00 00";
        QTest::newRow("byte 13 C5, chunk changed")
            << "6D D8 5D C4 01 78 00 30 00 00 00 00 00 C5" << QString() << "DSC_TotalChunkKBytes: " << 6
            << "6D D8 5D C4 01 78 00 30 00 00 00 00 00 06";
        QTest::newRow("byte 13 C5, DSC_10bpc checked")
            << "6D D8 5D C4 01 78 00 30 00 00 00 00 00 C5"
            << "DSC_10bpc" << QString() << 0 << "6D D8 5D C4 01 78 00 30 00 00 00 01 00 C5";
    }

    void reservedBitsFollowTheirByte()
    {
        QFETCH(QString, block);
        QFETCH(QString, checkBox);
        QFETCH(QString, spinCaption);
        QFETCH(int, spinValue);
        QFETCH(QString, expected);
        CEA loaded(CeaEditorTest::ExtensionWith(Hex(block.toLatin1().constData())));
        CEA::T_HDMI_FORUM_VSDB record;
        QVERIFY(loaded.GetHdmiForumVendorSpecific(record, 0));
        CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET editor;
        editor.SetHdmiForumVendorSpecific(record);
        Pump();
        // An empty check box name or spin caption skips that action, so each row performs exactly
        // one change.
        if (!checkBox.isEmpty())
            FindByText<QCheckBox>(&editor, checkBox)->click();
        if (!spinCaption.isEmpty())
            FindByCaption<QSpinBox>(&editor, spinCaption)->setValue(spinValue);
        Pump();
        const CEA::T_HDMI_FORUM_VSDB out = ReadBack(editor);
        QCOMPARE(ToHex(Written([&](CEA& e) { return e.AddHdmiForumVendorSpecific(out); })), expected);
    }

    // Flags and values emit nothing; TMDS 333 typed reads back 333.
    void noEmissionForValues()
    {
        CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET editor;
        Pump();
        QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        // SCDC_Present is bit 7 of byte6Flags, printed last by Bits, and is the 80 in its written
        // byte per checkBoxBits_data.
        FindByText<QCheckBox>(&editor, QStringLiteral("SCDC_Present"))->setChecked(true);
        // setValue does not end a typed edit, so 333 is not rounded to 335 as it is in
        // tmdsTypedValue.
        FindByCaption<QSpinBox>(&editor, QStringLiteral("Maximum TMDS Character rate: "))->setValue(333);
        Pump();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(ReadBack(editor).maxTmdsCharacterRate, 333);
        QCOMPARE(Bits(ReadBack(editor).byte6Flags), QStringLiteral("00000001"));
    }
};

// QTEST_MAIN creates the application object and runs each private slot, feeding it the rows of its
// _data slot where one exists.
QTEST_MAIN(TST_CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET)
#include "tst_GUI_ClassHdmiForumVendorSpecificWidget.moc"
