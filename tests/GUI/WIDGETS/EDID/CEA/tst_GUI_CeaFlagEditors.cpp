// The fixed-form CEA-861 editors: monitor support (byte 3 of the extension),
// colorimetry (13 flags) and speaker allocation (20 flags). Each is checked
// for its new state, its controls by caption or text, set -> get over a
// table of records, and that it reports no change.

#include <array>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassColorimetryWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassMonitorSupportWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassSpeakerAllocationWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "TestData.h"

// Q_DECLARE_METATYPE makes the monitor support record usable as a QTest column in
// monitorSupportRoundTrip_data.
typedef CLASS_EXTENSION_CEA_861::T_MONITOR_SUPPORT T_MONITOR;
Q_DECLARE_METATYPE(T_MONITOR)

namespace
{
// The flags of a bit mask, bit k -> element k.
template <std::size_t N> std::array<Bool, N> FlagsOf(quint32 mask)
{
    // Value-initialised, so every element starts false; mask bits at position N or above are
    // ignored.
    std::array<Bool, N> flags{};
    for (std::size_t k = 0; k < N; ++k)
    {
        // Bit k decides element k; for example FlagsOf<13>(0x5) sets elements 0 and 2 only.
        flags[k] = ((mask >> k) & 1u) != 0;
    }
    return flags;
}

// The count is signed so rows can pass values outside the spin box's 0 to 15 range, such as 20 and
// -1.
T_MONITOR Monitor(bool underscan, bool audio, bool y444, bool y422, SDWord count)
{
    T_MONITOR record;
    record.underscan = underscan;
    record.basicAudio = audio;
    record.ycbcr444 = y444;
    record.ycbcr422 = y422;
    record.nativeDtdCount = count;
    return record;
}

// A valid CEA-861 extension without data blocks.
QByteArray EmptyCeaExtension()
{
    // Byte 2 set to 4 leaves the data block collection empty, so the first block added lands at
    // byte 4, where the byte checks read with raw.mid(4, 4).
    QByteArray block(128, '\0');
    block[0] = 0x02;
    block[1] = 0x03;
    block[2] = 0x04;
    // The checksum is applied only after every other byte is set, because it depends on all of
    // them.
    return WithChecksum(block);
}

// Grid cell of a widget inside the grid.
QPair<int, int> CellOf(QGridLayout* grid, QWidget* widget)
{
    // indexOf gives -1 for a widget outside the grid; the cell then stays (-1, -1), so a layout
    // check fails instead of matching by accident.
    const int index = grid->indexOf(widget);
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    if (index >= 0)
    {
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    }
    return {row, column};
}
} // namespace

// Each private slot is one test, and each slot with a _data partner runs once per row of that
// table.
class TestCeaFlagEditors : public QObject
{
    Q_OBJECT

private slots:
    void monitorSupportNew();
    void monitorSupportRoundTrip_data();
    void monitorSupportRoundTrip();

    void colorimetryNew();
    void colorimetryFlag_data();
    void colorimetryFlag();
    void colorimetryRoundTrip_data();
    void colorimetryRoundTrip();
    void colorimetryBytes_data();
    void colorimetryBytes();

    void speakerAllocationNew();
    void speakerAllocationFlag_data();
    void speakerAllocationFlag();
    void speakerAllocationBytes_data();
    void speakerAllocationBytes();

    void noConfigurationChange();
};

// ----- Monitor support ----------------------------------------------------------------

void TestCeaFlagEditors::monitorSupportNew()
{
    CLASS_MONITOR_SUPPORT_WIDGET editor(nullptr);
    QSpinBox* count = FindByCaption<QSpinBox>(&editor, "Number of Native DTDs");
    QVERIFY(count != nullptr);
    QCOMPARE(count->minimum(), 0);
    // The count control is bounded to 0 to 15; out-of-range records are checked separately in the
    // round trip.
    QCOMPARE(count->maximum(), 15);
    for (const char* caption : {"Underscan", "Basic Audio", "YCrCb 4:4:4", "YCrCb 4:2:2"})
    {
        QCheckBox* check = FindByCaption<QCheckBox>(&editor, caption);
        QVERIFY2(check != nullptr, caption);
        // These check boxes carry no text of their own; only the caption identifies them.
        QVERIFY(check->text().isEmpty());
    }
    // The record is seeded with all true and 9, so the test passes only if the getter overwrites
    // every field of a new editor with false and 0.
    T_MONITOR record = Monitor(true, true, true, true, 9);
    editor.GetMonitorSupport(record);
    QCOMPARE(record.underscan, false);
    QCOMPARE(record.basicAudio, false);
    QCOMPARE(record.ycbcr444, false);
    QCOMPARE(record.ycbcr422, false);
    QCOMPARE(record.nativeDtdCount, 0);
}

void TestCeaFlagEditors::monitorSupportRoundTrip_data()
{
    QTest::addColumn<T_MONITOR>("record");
    QTest::addColumn<QString>("caption"); // the control that shows the one field set
    QTest::newRow("underscan") << Monitor(true, false, false, false, 0) << "Underscan";
    QTest::newRow("basic audio") << Monitor(false, true, false, false, 0) << "Basic Audio";
    QTest::newRow("ycbcr 444") << Monitor(false, false, true, false, 0) << "YCrCb 4:4:4";
    QTest::newRow("ycbcr 422") << Monitor(false, false, false, true, 0) << "YCrCb 4:2:2";
    QTest::newRow("count 15") << Monitor(false, false, false, false, 15) << "Number of Native DTDs";
    // An empty caption skips the control check and leaves only the set-then-get comparison.
    QTest::newRow("all") << Monitor(true, true, true, true, 7) << QString();
    // A count the spin cannot show is kept, not clamped.
    QTest::newRow("count 20 kept") << Monitor(false, false, false, false, 20) << QString();
    // -1 lies below the spin box minimum and must come back unchanged as well.
    QTest::newRow("count -1 kept") << Monitor(false, false, false, false, -1) << QString();
}

void TestCeaFlagEditors::monitorSupportRoundTrip()
{
    QFETCH(T_MONITOR, record);
    QFETCH(QString, caption);
    CLASS_MONITOR_SUPPORT_WIDGET editor(nullptr);
    editor.SetMonitorSupport(record);
    if (!caption.isEmpty())
    {
        if (QCheckBox* check = FindByCaption<QCheckBox>(&editor, caption))
        {
            QVERIFY(check->isChecked());
        }
        else
        {
            // Reached only when no check box has the caption, which in the table is just the
            // "count 15" row and its spin box.
            QCOMPARE(FindByCaption<QSpinBox>(&editor, caption)->value(), record.nativeDtdCount);
        }
    }
    // Seeding back with the opposite flags and 99 means any field the getter fails to write shows
    // up as a mismatch.
    T_MONITOR back = Monitor(!record.underscan, !record.basicAudio, !record.ycbcr444, !record.ycbcr422, 99);
    editor.GetMonitorSupport(back);
    QCOMPARE(back.underscan, record.underscan);
    QCOMPARE(back.basicAudio, record.basicAudio);
    QCOMPARE(back.ycbcr444, record.ycbcr444);
    QCOMPARE(back.ycbcr422, record.ycbcr422);
    QCOMPARE(back.nativeDtdCount, record.nativeDtdCount);

    // Once the user changes the count, the spin's value is what comes back.
    QSpinBox* count = FindByCaption<QSpinBox>(&editor, "Number of Native DTDs");
    // A value different from the current one is always chosen: 3, or 4 if the spin box already
    // shows 3; for the "count 20 kept" row, 20 is dropped and 3 comes back.
    count->setValue(count->value() == 3 ? 4 : 3);
    editor.GetMonitorSupport(back);
    QCOMPARE(back.nativeDtdCount, count->value());
}

// ----- Colorimetry --------------------------------------------------------------------

void TestCeaFlagEditors::colorimetryNew()
{
    CLASS_COLORIMETRY_WIDGET editor(nullptr);
    CLASS_COLORIMETRY_WIDGET::T_FLAGS flags;
    // Pre-filled with true so a getter that leaves any element unwritten fails the all-false
    // comparison.
    flags.fill(true);
    editor.GetColorimetry(flags);
    QCOMPARE(flags, (CLASS_COLORIMETRY_WIDGET::T_FLAGS{}));
    for (QCheckBox* check : editor.findChildren<QCheckBox*>())
    {
        QVERIFY(check->isEnabled());
    }
    // One check box per element of the 13-flag array.
    QCOMPARE(editor.findChildren<QCheckBox*>().size(), 13);
}

void TestCeaFlagEditors::colorimetryFlag_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("toolTip");
    // Each row gives the element index, check text, group box title, cell inside that group's
    // grid, and tooltip; the cell order does not follow the index, for example element 4 sits at
    // (0, 2) and element 2 at (1, 0).
    QTest::newRow("0") << 0 << "xvYCC601"
                       << "IEC 61966-2" << 0 << 0 << "Standard Definition Colorimetry based on IEC 61966-2-4";
    QTest::newRow("1") << 1 << "xvYCC709"
                       << "IEC 61966-2" << 0 << 1 << "High Definition Colorimetry based on IEC 61966-2-4";
    QTest::newRow("2") << 2 << "AdobeYCC601"
                       << "IEC 61966-2" << 1 << 0 << "Colorimetry based on IEC 61966-2-5";
    QTest::newRow("3") << 3 << "AdobeRGB"
                       << "IEC 61966-2" << 1 << 1 << "Colorimetry based on IEC 61966-2-5";
    QTest::newRow("4") << 4 << "sYCC601"
                       << "IEC 61966-2" << 0 << 2 << "Colorimetry based on IEC 61966-2-1/Amendment 1";
    QTest::newRow("5") << 5 << "BT2020RGB"
                       << "ITU-R BT.2020" << 0 << 0 << "Colorimetry based on ITU-R BT.2020 R'G'B'";
    QTest::newRow("6") << 6 << "BT2020YCC"
                       << "ITU-R BT.2020" << 0 << 1 << "Colorimetry based on ITU-R BT.2020 Y'C' B C' R";
    QTest::newRow("7") << 7 << "BT2020cYCC"
                       << "ITU-R BT.2020" << 0 << 2 << "Colorimetry based on ITU-R BT.2020 Y'cC' BC C' RC";
    QTest::newRow("8") << 8 << "DCI-P3"
                       << "ITU-R BT.2020" << 0 << 3 << "Colorimetry based on DCI-P3";
    // Elements 9 to 12 are MD0 to MD3, laid out along row 0 in columns 0 to 3 of their group.
    for (int md = 0; md < 4; ++md)
    {
        QTest::addRow("%d", 9 + md) << 9 + md << QStringLiteral("MD%1").arg(md)
                                    << "Future Gamut Related Metadata" << 0 << md
                                    << "Future Metadata Profile";
    }
}

void TestCeaFlagEditors::colorimetryFlag()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, group);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, toolTip);
    CLASS_COLORIMETRY_WIDGET editor(nullptr);
    editor.SetColorimetry(FlagsOf<13>(1u << index));
    for (QCheckBox* check : editor.findChildren<QCheckBox*>())
    {
        // Only the check whose text matches the indexed element may be ticked; every other one
        // must stay clear.
        QCOMPARE(check->isChecked(), check->text() == text);
    }
    QCheckBox* check = FindByText<QCheckBox>(&editor, text);
    QVERIFY(check != nullptr);
    QCOMPARE(check->toolTip(), toolTip);
    QGroupBox* box = FindByText<QGroupBox>(&editor, group);
    QVERIFY(box != nullptr);
    // The check box must sit directly in the group box, not in some nested widget.
    QCOMPARE(check->parentWidget(), box);
    auto* grid = qobject_cast<QGridLayout*>(box->layout());
    QVERIFY(grid != nullptr);
    QCOMPARE(CellOf(grid, check), qMakePair(row, column));

    // Ticking the box alone gives the element alone.
    editor.SetColorimetry(FlagsOf<13>(0));
    check->setChecked(true);
    CLASS_COLORIMETRY_WIDGET::T_FLAGS flags{};
    editor.GetColorimetry(flags);
    QCOMPARE(flags, FlagsOf<13>(1u << index));
}

void TestCeaFlagEditors::colorimetryRoundTrip_data()
{
    QTest::addColumn<quint32>("mask");
    QTest::newRow("none") << 0u;
    // 0x1FFF covers all 13 elements, 0x1555 the even ones 0 to 12, 0x0AAA the odd ones 1 to 11,
    // and 0x1E0 elements 5 to 8.
    QTest::newRow("all") << 0x1FFFu;
    QTest::newRow("even") << 0x1555u;
    QTest::newRow("odd") << 0x0AAAu;
    QTest::newRow("bt2020 and dci") << 0x1E0u;
}

void TestCeaFlagEditors::colorimetryRoundTrip()
{
    QFETCH(quint32, mask);
    CLASS_COLORIMETRY_WIDGET editor(nullptr);
    // Setting all flags first forces the second set to clear flags, not merely add them.
    editor.SetColorimetry(FlagsOf<13>(0x1FFFu));
    editor.SetColorimetry(FlagsOf<13>(mask));
    CLASS_COLORIMETRY_WIDGET::T_FLAGS flags;
    // For "none" the array is pre-filled with true so an unwritten element fails; for the other
    // masks it starts false.
    flags.fill(mask == 0);
    editor.GetColorimetry(flags);
    QCOMPARE(flags, FlagsOf<13>(mask));
}

// The element the editor gives and the bit the data model stores it in.
void TestCeaFlagEditors::colorimetryBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("payload"); // the two bytes after the extended tag
    // The element order differs from the bit order in the bytes: sYCC601 (element 4) takes bit 2
    // and AdobeYCC601 (element 2) bit 3 of the first byte, while DCI-P3 takes bit 7 of the second
    // byte, above MD0 to MD3 in bits 0 to 3.
    QTest::newRow("xvYCC601") << "xvYCC601" << QByteArray::fromHex("0100");
    QTest::newRow("xvYCC709") << "xvYCC709" << QByteArray::fromHex("0200");
    QTest::newRow("sYCC601") << "sYCC601" << QByteArray::fromHex("0400");
    QTest::newRow("AdobeYCC601") << "AdobeYCC601" << QByteArray::fromHex("0800");
    QTest::newRow("AdobeRGB") << "AdobeRGB" << QByteArray::fromHex("1000");
    QTest::newRow("BT2020cYCC") << "BT2020cYCC" << QByteArray::fromHex("2000");
    QTest::newRow("BT2020YCC") << "BT2020YCC" << QByteArray::fromHex("4000");
    QTest::newRow("BT2020RGB") << "BT2020RGB" << QByteArray::fromHex("8000");
    QTest::newRow("MD0") << "MD0" << QByteArray::fromHex("0001");
    QTest::newRow("MD1") << "MD1" << QByteArray::fromHex("0002");
    QTest::newRow("MD2") << "MD2" << QByteArray::fromHex("0004");
    QTest::newRow("MD3") << "MD3" << QByteArray::fromHex("0008");
    QTest::newRow("DCI-P3") << "DCI-P3" << QByteArray::fromHex("0080");
}

void TestCeaFlagEditors::colorimetryBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, payload);
    CLASS_COLORIMETRY_WIDGET editor(nullptr);
    // Ticking the box by its text, rather than calling the setter, tests the path from control to
    // element to byte.
    FindByText<QCheckBox>(&editor, text)->setChecked(true);
    CLASS_COLORIMETRY_WIDGET::T_FLAGS flags{};
    editor.GetColorimetry(flags);

    CLASS_EXTENSION_CEA_861 extension(EmptyCeaExtension());
    QVERIFY(extension.AddColorimetryDataBlock(flags.data()));
    QByteArray raw;
    extension.GetRawData(raw);
    // The added block is the first one, so bytes 4 to 7 are the block header, the extended tag 05
    // and the two payload bytes.
    QCOMPARE(raw.mid(4, 4), QByteArray::fromHex("e305") + payload);
}

// ----- Speaker allocation ---------------------------------------------------------------

void TestCeaFlagEditors::speakerAllocationNew()
{
    CLASS_SPEAKER_ALLOCATION_WIDGET editor(nullptr);
    CLASS_SPEAKER_ALLOCATION_WIDGET::T_FLAGS flags;
    flags.fill(true);
    editor.GetSpeakerAllocation(flags);
    QCOMPARE(flags, (CLASS_SPEAKER_ALLOCATION_WIDGET::T_FLAGS{}));
    // The flag array has 24 elements, as the comparisons with FlagsOf<24> require, but only 20
    // check boxes are shown; elements 20 to 23 have no control.
    QCOMPARE(editor.findChildren<QCheckBox*>().size(), 20);
}

void TestCeaFlagEditors::speakerAllocationFlag_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    // In the rows sampled, element k sits at row k in column 3 for 0 to 9, and at row k-10 in
    // column 7 for 10 to 19.
    QTest::newRow("0") << 0 << "Front Left/Front Right(FL/FR)" << 0 << 3;
    QTest::newRow("7") << 7 << "Front Left Wide/Front Rear Wide(FLW/FRW)" << 7 << 3;
    QTest::newRow("9") << 9 << "Top Center(TpC)" << 9 << 3;
    QTest::newRow("10") << 10 << "Top Front Center(TpFC)" << 0 << 7;
    QTest::newRow("15") << 15 << "Top Side Left/Right(TpSiL/TpSiR)" << 5 << 7;
    QTest::newRow("19") << 19 << "Top Left/Right Surround(TpLS/TpRS)" << 9 << 7;
}

void TestCeaFlagEditors::speakerAllocationFlag()
{
    QFETCH(int, element);
    QFETCH(QString, label);
    QFETCH(int, row);
    QFETCH(int, column);
    CLASS_SPEAKER_ALLOCATION_WIDGET editor(nullptr);
    editor.SetSpeakerAllocation(FlagsOf<24>(1u << element));
    QCheckBox* check = FindByCaption<QCheckBox>(&editor, label);
    QVERIFY(check != nullptr);
    QVERIFY(check->isChecked());
    // As in monitor support, the box has no text and is found only through its caption.
    QVERIFY(check->text().isEmpty());
    for (QCheckBox* other : editor.findChildren<QCheckBox*>())
    {
        QCOMPARE(other->isChecked(), other == check);
    }
    QGridLayout* inner = nullptr;
    // The editor may hold several grids, so each one is searched for the check; if more than one
    // holds it, the last match wins.
    for (QGridLayout* candidate : editor.findChildren<QGridLayout*>())
    {
        if (candidate->indexOf(check) >= 0)
        {
            inner = candidate;
        }
    }
    QVERIFY(inner != nullptr);
    QCOMPARE(CellOf(inner, check), qMakePair(row, column));
}

// Each element in its bit of the three payload bytes.
void TestCeaFlagEditors::speakerAllocationBytes_data()
{
    QTest::addColumn<quint32>("mask");
    QTest::addColumn<QByteArray>("payload");
    // Element k goes to payload byte k/8, bit k%8: for example element 10 gives byte 1, bit 2 (04)
    // and element 19 gives byte 2, bit 3 (08); all 20 elements give ff ff 0f.
    QTest::newRow("element 0") << (1u << 0) << QByteArray::fromHex("010000");
    QTest::newRow("element 7") << (1u << 7) << QByteArray::fromHex("800000");
    QTest::newRow("element 8") << (1u << 8) << QByteArray::fromHex("000100");
    QTest::newRow("element 10") << (1u << 10) << QByteArray::fromHex("000400");
    QTest::newRow("element 16") << (1u << 16) << QByteArray::fromHex("000001");
    QTest::newRow("element 19") << (1u << 19) << QByteArray::fromHex("000008");
    QTest::newRow("all") << 0xFFFFFu << QByteArray::fromHex("ffff0f");
    // Elements 20-23: the reserved bits 4-7 of byte 3, kept though no check
    // shows them.
    QTest::newRow("reserved element 20") << (1u << 20) << QByteArray::fromHex("000010");
    QTest::newRow("reserved element 21") << (1u << 21) << QByteArray::fromHex("000020");
    QTest::newRow("reserved element 22") << (1u << 22) << QByteArray::fromHex("000040");
    QTest::newRow("reserved element 23") << (1u << 23) << QByteArray::fromHex("000080");
}

void TestCeaFlagEditors::speakerAllocationBytes()
{
    QFETCH(quint32, mask);
    QFETCH(QByteArray, payload);
    CLASS_SPEAKER_ALLOCATION_WIDGET editor(nullptr);
    editor.SetSpeakerAllocation(FlagsOf<24>(mask));
    CLASS_SPEAKER_ALLOCATION_WIDGET::T_FLAGS flags{};
    editor.GetSpeakerAllocation(flags);
    // The reserved elements 20 to 23 must survive set then get, even though no check box holds
    // them.
    QCOMPARE(flags, FlagsOf<24>(mask));

    CLASS_EXTENSION_CEA_861 extension(EmptyCeaExtension());
    QVERIFY(extension.AddSpeakerAllocationDataBlock(flags.data()));
    QByteArray raw;
    extension.GetRawData(raw);
    // The first block again: one header byte followed by the three payload bytes.
    QCOMPARE(raw.mid(4, 4), QByteArray::fromHex("83") + payload);
}

// None of the three editors reports a change: their blocks keep their size.
void TestCeaFlagEditors::noConfigurationChange()
{
    CLASS_MONITOR_SUPPORT_WIDGET monitor(nullptr);
    CLASS_COLORIMETRY_WIDGET colorimetry(nullptr);
    CLASS_SPEAKER_ALLOCATION_WIDGET speakers(nullptr);
    QSignalSpy monitorSpy(&monitor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    QSignalSpy colorimetrySpy(&colorimetry, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    QSignalSpy speakersSpy(&speakers, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    // The casts give the initializer list one element type, so all three editors can go through
    // the same loop.
    for (CLASS_ABSTRACT_EDID_WIDGET* editor : {static_cast<CLASS_ABSTRACT_EDID_WIDGET*>(&monitor),
                                               static_cast<CLASS_ABSTRACT_EDID_WIDGET*>(&colorimetry),
                                               static_cast<CLASS_ABSTRACT_EDID_WIDGET*>(&speakers)})
    {
        for (QCheckBox* check : editor->findChildren<QCheckBox*>())
        {
            // click() toggles each box as a user would and emits its signals, unlike setChecked
            // alone.
            check->click();
        }
    }
    FindByCaption<QSpinBox>(&monitor, "Number of Native DTDs")->setValue(5);
    monitor.SetMonitorSupport(Monitor(true, true, true, true, 3));
    colorimetry.SetColorimetry(FlagsOf<13>(0));
    speakers.SetSpeakerAllocation(FlagsOf<24>(0));
    // Pump() lets any queued emission arrive before the spies are read, so a late
    // SIGNAL_ConfigurationChanged would still be counted.
    Pump();
    QCOMPARE(monitorSpy.count(), 0);
    QCOMPARE(colorimetrySpy.count(), 0);
    QCOMPARE(speakersSpy.count(), 0);
}

// QTEST_MAIN supplies main() and creates the application object that the widgets need.
QTEST_MAIN(TestCeaFlagEditors)
#include "tst_GUI_CeaFlagEditors.moc"
