// The video timing range editor and the interface power sequencing editor.

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassInterfacePowerSequencing.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassVideoTimingRange.h"
#include "TestData.h"

namespace
{
QByteArray Payload(const CLASS_ABSTRACT_DATA_BLOCK* block)
{
    return block->GetRawData().mid(3);
}

// Prefixes tag 09, byte 00 and length 0F, so payloadHex must hold fifteen bytes for the header to
// match.
QByteArray RangeBlock(const char* payloadHex)
{
    return Hex("09 00 0F") + Hex(payloadHex);
}

QByteArray PowerBlock(const char* payloadHex)
{
    // Prefixes tag 0D, byte 00 and length 06, so payloadHex must hold six bytes.
    return Hex("0D 00 06") + Hex(payloadHex);
}
} // namespace

class TestRangeAndPower : public QObject
{
    Q_OBJECT

private slots:
    void rangeNew();
    void rangeLoadWrite_data();
    void rangeLoadWrite();
    void rangeFlags_data();
    void rangeFlags();
    void rangeClockLimit();

    void powerNew();
    void powerFields_data();
    void powerFields();
    void powerTenths();
    void powerTypedAsStored_data();
    void powerTypedAsStored();
};

void TestRangeAndPower::rangeNew()
{
    CLASS_VIDEO_TIMING_RANGE_GUI editor(new CLASS_VIDEO_TIMING_RANGE(), nullptr);
    QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    // Setting a spin box emits no change signal here, even after Pump.
    FindByCaption<QSpinBox>(&editor, QStringLiteral("Max V. Refresh rate"))->setValue(75);
    Pump();
    QCOMPARE(changed.count(), 0);
    // Back to 0 so only the defaults are written.
    FindByCaption<QSpinBox>(&editor, QStringLiteral("Max V. Refresh rate"))->setValue(0);
    editor.SaveCurrentConfiguration();
    // Clocks 0.01 MHz (stored 1), everything else 0.
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()),
             ToHex(RangeBlock("01 00 00 01 00 00 00 00 00 00 00 00 00 00 00")));
}

void TestRangeAndPower::rangeLoadWrite_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Clocks are three little-endian bytes in 0.01 MHz: DF 07 00 is 2015, 20.15 MHz, and 40 42 0F
    // is 1000000, 10000 MHz.
    QTest::newRow("20.15 MHz to 10000 MHz") << RangeBlock("DF 07 00 40 42 0F 1E 5A A0 00 30 4B 0A 00 F5");
    // A stored clock of 0, below the 0.01 MHz a new editor starts from, comes back as 0.
    QTest::newRow("clock 0 kept") << RangeBlock("00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    QTest::newRow("largest values") << RangeBlock("FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    // Header byte FF, named revision 7 and flags 31 here, must pass through load and write.
    QTest::newRow("revision 7 flags 31") << Hex("09 FF 0F 01 00 00 01 00 00 00 00 00 00 00 00 00 00 00");
}

void TestRangeAndPower::rangeLoadWrite()
{
    QFETCH(QByteArray, bytes);
    CLASS_VIDEO_TIMING_RANGE_GUI editor(nullptr, nullptr);
    editor.SLOT_UpdateVideoTimingRangeLimits(new CLASS_VIDEO_TIMING_RANGE(bytes));
    editor.SaveCurrentConfiguration();
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), ToHex(bytes));
}

void TestRangeAndPower::rangeFlags_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("byte");
    // Each check box sets one bit of payload byte 14: 80, 40, 20 or 10.
    QTest::newRow("interlaced") << QStringLiteral("Supports interlaced operation") << 0x80;
    QTest::newRow("standard blanking") << QStringLiteral("VESA CVT, standard blanking timings") << 0x40;
    QTest::newRow("reduced blanking") << QStringLiteral("VESA CVT, reduced blanking timings") << 0x20;
    QTest::newRow("discrete") << QStringLiteral("Discrete frequency display device") << 0x10;
}

void TestRangeAndPower::rangeFlags()
{
    QFETCH(QString, text);
    QFETCH(int, byte);
    // Bits 3-0 of byte 14 are carried through.
    CLASS_VIDEO_TIMING_RANGE_GUI editor(nullptr, nullptr);
    editor.SLOT_UpdateVideoTimingRangeLimits(
        new CLASS_VIDEO_TIMING_RANGE(RangeBlock("01 00 00 01 00 00 00 00 00 00 00 00 00 00 05")));
    FindByText<QCheckBox>(&editor, text)->setChecked(true);
    editor.SaveCurrentConfiguration();
    // With byte 14 loaded as 05, checking interlaced gives 85.
    QCOMPARE(static_cast<int>(static_cast<Byte>(Payload(editor.GetDataBlock()).at(14))), byte | 0x05);
}

void TestRangeAndPower::rangeClockLimit()
{
    CLASS_VIDEO_TIMING_RANGE_GUI editor(new CLASS_VIDEO_TIMING_RANGE(), nullptr);
    QDoubleSpinBox* maximum = FindByCaption<QDoubleSpinBox>(&editor, QStringLiteral("Max Pixel Clock"));
    QCOMPARE(maximum->toolTip(), QStringLiteral("Range of 0.01MHz to 167772.16MHz."));
    // 24 bits of 10 kHz: 167772.15 MHz is the largest value.
    maximum->setValue(167772.16);
    QCOMPARE(maximum->value(), 167772.15);
    FindByCaption<QDoubleSpinBox>(&editor, QStringLiteral("Min Pixel Clock"))->setValue(20.15);
    // 65535 is the largest 16-bit value.
    FindByCaption<QSpinBox>(&editor, QStringLiteral("Min H. Blanking"))->setValue(65535);
    editor.SaveCurrentConfiguration();
    // Min clock 2015 as DF 07 00, max clock FF FF FF, then 00 00, and min H blanking as FF FF in
    // payload bytes 8 and 9.
    QCOMPARE(ToHex(Payload(editor.GetDataBlock()).left(10)), ToHex(Hex("DF 07 00 FF FF FF 00 00 FF FF")));
}

void TestRangeAndPower::powerNew()
{
    CLASS_INTERFACE_POWER_SEQUENCING_GUI editor(new CLASS_INTERFACE_POWER_SEQUENCING(), nullptr);
    editor.SaveCurrentConfiguration();
    QCOMPARE(ToHex(editor.GetDataBlock()->GetRawData()), ToHex(PowerBlock("00 00 00 00 00 00")));
    // The T4 maximum is a fixed label, not an editable field.
    QVERIFY(FindByText<QLabel>(&editor, QStringLiteral("T4 max value 1270ms")) != nullptr);
    QCOMPARE(FindByCaption<QSpinBox>(&editor, QStringLiteral("T4 min value"))->toolTip(),
             QStringLiteral("0 to 1270 in 10 ms increments"));
}

void TestRangeAndPower::powerFields_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("payload");
    // loaded is what a second editor shows after reading the written block back.
    QTest::addColumn<int>("loaded");
    // T1 max sits in the low nibble in 2 ms units: 30 ms is 15, 0F.
    QTest::newRow("T1 max 30") << QStringLiteral("T1 max value") << 30 << Hex("0F 00 00 00 00 00") << 30;
    // 126 is 63 units of 2 ms, 3F.
    QTest::newRow("T2 max 126") << QStringLiteral("T2 max value") << 126 << Hex("00 3F 00 00 00 00") << 126;
    QTest::newRow("T2 max 5 stored as 2")
        << QStringLiteral("T2 max value") << 5 << Hex("00 02 00 00 00 00") << 4;
    QTest::newRow("T3 max 2") << QStringLiteral("T3 max value") << 2 << Hex("00 00 01 00 00 00") << 2;
    // T4 is in 10 ms units: 1270 is 127, 7F.
    QTest::newRow("T4 min 1270") << QStringLiteral("T4 min value") << 1270 << Hex("00 00 00 7F 00 00")
                                 << 1270;
    QTest::newRow("T5 min 15 stored as 1")
        << QStringLiteral("T5 min value") << 15 << Hex("00 00 00 00 01 00") << 10;
    // 630 is 63 units of 10 ms, 3F.
    QTest::newRow("T6 min 630") << QStringLiteral("T6 min value") << 630 << Hex("00 00 00 00 00 3F") << 630;
}

void TestRangeAndPower::powerFields()
{
    QFETCH(QString, caption);
    QFETCH(int, value);
    QFETCH(QByteArray, payload);
    QFETCH(int, loaded);
    CLASS_INTERFACE_POWER_SEQUENCING_GUI editor(new CLASS_INTERFACE_POWER_SEQUENCING(), nullptr);
    // setValue skips the typed-text path that powerTypedAsStored covers.
    FindByCaption<QSpinBox>(&editor, caption)->setValue(value);
    editor.SaveCurrentConfiguration();
    QCOMPARE(ToHex(Payload(editor.GetDataBlock())), ToHex(payload));
    // A fresh editor loads the written raw data, so loaded shows the stored value, not the one
    // set.
    CLASS_INTERFACE_POWER_SEQUENCING_GUI again(nullptr, nullptr);
    again.SLOT_UpdateInterfacePowerSequencing(
        new CLASS_INTERFACE_POWER_SEQUENCING(editor.GetDataBlock()->GetRawData()));
    QCOMPARE(FindByCaption<QSpinBox>(&again, caption)->value(), loaded);
}

void TestRangeAndPower::powerTenths()
{
    // Every T1 minimum from 0.0 to 1.5 is stored as its own tenth.
    for (int tenths = 0; tenths <= 15; ++tenths)
    {
        CLASS_INTERFACE_POWER_SEQUENCING_GUI editor(new CLASS_INTERFACE_POWER_SEQUENCING(), nullptr);
        FindByCaption<QDoubleSpinBox>(&editor, QStringLiteral("T1 min value"))->setValue(tenths / 10.0);
        // T1 max 30 fills the low nibble with F, so the byte is the tenths in the upper nibble
        // over F: 1.2 gives CF.
        FindByCaption<QSpinBox>(&editor, QStringLiteral("T1 max value"))->setValue(30);
        editor.SaveCurrentConfiguration();
        QCOMPARE(static_cast<int>(static_cast<Byte>(Payload(editor.GetDataBlock()).at(0))),
                 (tenths << 4) | 0x0F);
        CLASS_INTERFACE_POWER_SEQUENCING_GUI again(nullptr, nullptr);
        again.SLOT_UpdateInterfacePowerSequencing(
            new CLASS_INTERFACE_POWER_SEQUENCING(editor.GetDataBlock()->GetRawData()));
        // The compare is exact, so the reload must give the same tenths / 10.0 value.
        QCOMPARE(FindByCaption<QDoubleSpinBox>(&again, QStringLiteral("T1 min value"))->value(),
                 tenths / 10.0);
    }
}

void TestRangeAndPower::powerTypedAsStored_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QByteArray>("payload");
    // The block holds T1 max, T2 and T3 in units of 2 ms, T4-T6 in units of
    // 10 ms: a typed value in between ends as the nearest multiple, which is
    // what the block gets.
    QTest::newRow("T1 max 7") << QStringLiteral("T1 max value") << "7" << 8 << Hex("04 00 00 00 00 00");
    QTest::newRow("T2 max 5") << QStringLiteral("T2 max value") << "5" << 6 << Hex("00 03 00 00 00 00");
    QTest::newRow("T3 max 125") << QStringLiteral("T3 max value") << "125" << 126 << Hex("00 00 3F 00 00 00");
    // 14 goes to 10, stored as 01.
    QTest::newRow("T4 min 14") << QStringLiteral("T4 min value") << "14" << 10 << Hex("00 00 00 01 00 00");
    // 15, halfway between 10 and 20, lands on 20, stored as 02.
    QTest::newRow("T5 min 15") << QStringLiteral("T5 min value") << "15" << 20 << Hex("00 00 00 00 02 00");
    // 626 goes to 630, 63 units, 3F.
    QTest::newRow("T6 min 626") << QStringLiteral("T6 min value") << "626" << 630 << Hex("00 00 00 00 00 3F");
}

void TestRangeAndPower::powerTypedAsStored()
{
    QFETCH(QString, caption);
    QFETCH(QString, typed);
    QFETCH(int, shown);
    QFETCH(QByteArray, payload);
    CLASS_INTERFACE_POWER_SEQUENCING_GUI editor(new CLASS_INTERFACE_POWER_SEQUENCING(), nullptr);
    QSpinBox* spin = FindByCaption<QSpinBox>(&editor, caption);
    // selectAll lets the typed digits replace the current 0 rather than append to it.
    spin->selectAll();
    QTest::keyClicks(spin, typed);
    // Enter commits the text, and that is when the value moves to a multiple.
    QTest::keyClick(spin, Qt::Key_Enter);
    QCOMPARE(spin->value(), shown);
    editor.SaveCurrentConfiguration();
    // The block gets the moved value, so the payload matches what the spin box shows.
    QCOMPARE(ToHex(Payload(editor.GetDataBlock())), ToHex(payload));
}

QTEST_MAIN(TestRangeAndPower)
#include "tst_GUI_ClassVideoTimingRange.moc"
