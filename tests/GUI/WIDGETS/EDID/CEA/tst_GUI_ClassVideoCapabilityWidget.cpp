/*
 * Tests the Video Capability editor: its title, its controls' captions, items and tool tips, and a
 * set-then-get round trip per field. Each read-back record is also written through the extension's
 * AddVideoCapabilityDataBlock via Written and compared as hex. Record builds a record from its
 * five fields and Describe flattens one into a line. The tests also check that neither loading a
 * record nor editing a control emits SIGNAL_ConfigurationChanged.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>

#include "CeaEditorTestSupport.h"
#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVideoCapabilityWidget.h"

using CEA = CLASS_EXTENSION_CEA_861;
using CeaEditorTest::Written;

// Registers the record type with the meta-type system so that a QTest data column can carry it and
// QFETCH can read it.
Q_DECLARE_METATYPE(CLASS_EXTENSION_CEA_861::T_VIDEO_CAPABILITY)

namespace
{
QString Describe(const CEA::T_VIDEO_CAPABILITY& r)
{
    return QStringLiteral("qy=%1 qs=%2 pt=%3 it=%4 ce=%5")
        .arg(int(r.qy))
        .arg(int(r.qs))
        .arg(r.pt)
        .arg(r.it)
        .arg(r.ce);
}

// Fills all five fields in one call, which keeps each table row to a line.
CEA::T_VIDEO_CAPABILITY Record(bool qy, bool qs, int pt, int it, int ce)
{
    CEA::T_VIDEO_CAPABILITY record;
    record.qy = qy;
    record.qs = qs;
    record.pt = pt;
    record.it = it;
    record.ce = ce;
    return record;
}
} // namespace

class TST_CLASS_VIDEO_CAPABILITY_WIDGET : public QObject
{
    Q_OBJECT

private slots:
    void createAndDelete()
    {
        QWidget parent;
        auto* editor = new CLASS_VIDEO_CAPABILITY_WIDGET(&parent);
        QCOMPARE(editor->parentWidget(), &parent);
        QCOMPARE(editor->GetTitle(), QStringLiteral("Video Capability"));
        CLASS_VIDEO_CAPABILITY_WIDGET standalone;
        QCOMPARE(standalone.parentWidget(), nullptr);
        Pump();
    }

    // A new editor reads back all clear; the model writes payload byte 00.
    void newEditorState()
    {
        CLASS_VIDEO_CAPABILITY_WIDGET editor;
        // Starts from every field set, so an all-zero read-back proves the getter writes each
        // field.
        CEA::T_VIDEO_CAPABILITY record = Record(true, true, 3, 3, 3);
        editor.GetVideoCapability(record);
        QCOMPARE(Describe(record), QStringLiteral("qy=0 qs=0 pt=0 it=0 ce=0"));
        // Only the last of the three bytes changes across these tests; it is the payload byte.
        QCOMPARE(ToHex(Written([&](CEA& e) { return e.AddVideoCapabilityDataBlock(record); })),
                 QStringLiteral("E2 00 00"));
        QComboBox* pt = FindByCaption<QComboBox>(&editor, QStringLiteral("PT overscan/underscan: "));
        QCOMPARE(pt->count(), 4);
        QCOMPARE(pt->itemText(3), QStringLiteral("Support Both"));
        QCOMPARE(pt->toolTip(),
                 QStringLiteral("PT Overscan/Underscan behavior (Applies to the Preferred Video Format)"));
        QCOMPARE(FindByCaption<QCheckBox>(&editor, QStringLiteral("Quantization Range Selectable (YCC)"))
                     ->toolTip(),
                 QStringLiteral("Quantization Range (Applies to YCC only)"));
    }

    // Each field alone, with the payload byte the model writes; codes
    // outside 0-3 show "No Data" and read back 0.
    void setGet_data()
    {
        QTest::addColumn<CEA::T_VIDEO_CAPABILITY>("record");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("bytes");
        // The rows trace the payload layout: qy gives 0x80, qs gives 0x40, pt lands in bits 5-4 (1
        // gives 0x10), it in bits 3-2 (2 gives 0x08) and ce in bits 1-0, so all set gives 0xFF.
        QTest::newRow("qy") << Record(true, false, 0, 0, 0) << "qy=1 qs=0 pt=0 it=0 ce=0"
                            << "E2 00 80";
        QTest::newRow("qs") << Record(false, true, 0, 0, 0) << "qy=0 qs=1 pt=0 it=0 ce=0"
                            << "E2 00 40";
        QTest::newRow("pt 1") << Record(false, false, 1, 0, 0) << "qy=0 qs=0 pt=1 it=0 ce=0"
                              << "E2 00 10";
        QTest::newRow("pt 2") << Record(false, false, 2, 0, 0) << "qy=0 qs=0 pt=2 it=0 ce=0"
                              << "E2 00 20";
        QTest::newRow("it 1") << Record(false, false, 0, 1, 0) << "qy=0 qs=0 pt=0 it=1 ce=0"
                              << "E2 00 04";
        QTest::newRow("it 2") << Record(false, false, 0, 2, 0) << "qy=0 qs=0 pt=0 it=2 ce=0"
                              << "E2 00 08";
        QTest::newRow("ce 1") << Record(false, false, 0, 0, 1) << "qy=0 qs=0 pt=0 it=0 ce=1"
                              << "E2 00 01";
        QTest::newRow("ce 2") << Record(false, false, 0, 0, 2) << "qy=0 qs=0 pt=0 it=0 ce=2"
                              << "E2 00 02";
        QTest::newRow("all 3") << Record(true, true, 3, 3, 3) << "qy=1 qs=1 pt=3 it=3 ce=3"
                               << "E2 00 FF";
        // The values 7, -1 and 4 all lie outside 0-3, so each reads back 0 and the payload is 00.
        QTest::newRow("pt 7, it -1, ce 4: No Data")
            << Record(false, false, 7, -1, 4) << "qy=0 qs=0 pt=0 it=0 ce=0"
            << "E2 00 00";
    }

    void setGet()
    {
        QFETCH(CEA::T_VIDEO_CAPABILITY, record);
        QFETCH(QString, expected);
        QFETCH(QString, bytes);
        CLASS_VIDEO_CAPABILITY_WIDGET editor;
        // The spy is attached before either load, so any emission from SetVideoCapability would be
        // counted.
        QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        // Over a loaded editor, so that every control is really set.
        editor.SetVideoCapability(Record(true, true, 3, 3, 3));
        editor.SetVideoCapability(record);
        CEA::T_VIDEO_CAPABILITY out;
        editor.GetVideoCapability(out);
        QCOMPARE(Describe(out), expected);
        QCOMPARE(ToHex(Written([&](CEA& e) { return e.AddVideoCapabilityDataBlock(out); })), bytes);
        Pump();
        // Two loads and a pending event pass still leave the count at 0.
        QCOMPARE(changed.count(), 0);
    }

    // A code outside 1-3 is shown as "No Data"; user edits emit nothing.
    void shownAndSilent()
    {
        CLASS_VIDEO_CAPABILITY_WIDGET editor;
        editor.SetVideoCapability(Record(false, false, 7, 2, 1));
        // A pt of 7 shows "No Data", while an it of 2 shows its named item.
        QCOMPARE(FindByCaption<QComboBox>(&editor, QStringLiteral("PT overscan/underscan: "))->currentText(),
                 QStringLiteral("No Data"));
        QCOMPARE(FindByCaption<QComboBox>(&editor, QStringLiteral("IT overscan/underscan: "))->currentText(),
                 QStringLiteral("Always Underscanned"));
        QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        // Edits made on the controls directly emit no signal, yet the getter still sees them: qs=1
        // and ce=3 below.
        FindByCaption<QCheckBox>(&editor, QStringLiteral("Quantization Range Selectable (RGB)"))
            ->setChecked(true);
        FindByCaption<QComboBox>(&editor, QStringLiteral("CE overscan/underscan: "))->setCurrentIndex(3);
        Pump();
        QCOMPARE(changed.count(), 0);
        CEA::T_VIDEO_CAPABILITY out;
        editor.GetVideoCapability(out);
        // pt was shown as "No Data" and reads back 0.
        QCOMPARE(Describe(out), QStringLiteral("qy=0 qs=1 pt=0 it=2 ce=3"));
    }
};

// QTEST_MAIN supplies main() for this test; the moc include compiles the Q_OBJECT class declared
// here.
QTEST_MAIN(TST_CLASS_VIDEO_CAPABILITY_WIDGET)
#include "tst_GUI_ClassVideoCapabilityWidget.moc"
