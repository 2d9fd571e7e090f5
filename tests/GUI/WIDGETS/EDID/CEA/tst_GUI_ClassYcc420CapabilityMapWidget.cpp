/*
 * Tests the YCbCr 4:2:0 capability map editor, which holds a bit map where bit i stands for SVD i
 * + 1 and is listed as row "i+1". Set420CapabilityMap loads a map without emitting
 * ConfigurationChanged. The SVD spin box with Add, and Delete on the current row, then edit it and
 * emit one signal per real change. Get420CapabilityMap returns the map, which
 * Add420CapabilityMapDataBlock writes for a hex comparison. The tests pin down how an edit can
 * change the map's size and where the rows order stands.
 */
#include <QtTest>

#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include "CeaEditorTestSupport.h"
#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassYcc420CapabilityMapWidget.h"

using CEA = CLASS_EXTENSION_CEA_861;
using CeaEditorTest::Written;

namespace
{
QString Bits(const QBitArray& bits)
{
    QString text;
    for (qsizetype i = 0; i < bits.size(); ++i)
        text += bits.testBit(i) ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

// Character i becomes bit i and the string length becomes the map size, so "" gives an empty map.
QBitArray BitsFrom(const QString& text)
{
    QBitArray bits(text.size());
    for (int i = 0; i < text.size(); ++i)
        bits.setBit(i, text.at(i) == QLatin1Char('1'));
    return bits;
}

// Set bits of a map as "i,j,..." with its size.
QString SetBits(const QBitArray& bits)
{
    QStringList set;
    for (qsizetype i = 0; i < bits.size(); ++i)
        if (bits.testBit(i))
            set << QString::number(i);
    return QStringLiteral("%1:[%2]").arg(bits.size()).arg(set.join(QLatin1Char(',')));
}

QStringList Rows(QWidget* editor)
{
    QStringList rows;
    // The editor has one list widget, and its rows are read in display order.
    QListWidget* list = editor->findChild<QListWidget*>();
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

CEA::T_420_CAPABILITY_MAP ReadBack(CLASS_YCC_420_CAPABILITY_MAP_WIDGET& editor)
{
    CEA::T_420_CAPABILITY_MAP map;
    editor.Get420CapabilityMap(map);
    return map;
}

// The spin box has to hold the SVD before Add is clicked, because Add reads it.
void AddSvd(CLASS_YCC_420_CAPABILITY_MAP_WIDGET& editor, int svd)
{
    FindByCaption<QSpinBox>(&editor, QStringLiteral("SVD"))->setValue(svd);
    FindByText<QPushButton>(&editor, QStringLiteral("Add"))->click();
    Pump();
}
} // namespace

class TST_CLASS_YCC_420_CAPABILITY_MAP_WIDGET : public QObject
{
    Q_OBJECT

private slots:
    void createAndDelete()
    {
        QWidget parent;
        // Owned by parent and destroyed with it.
        auto* editor = new CLASS_YCC_420_CAPABILITY_MAP_WIDGET(&parent);
        QCOMPARE(editor->parentWidget(), &parent);
        QCOMPARE(editor->GetTitle(), QStringLiteral("YCbCr 4:2:0 Capability Map"));
        CLASS_YCC_420_CAPABILITY_MAP_WIDGET standalone;
        QCOMPARE(standalone.parentWidget(), nullptr);
        Pump();
    }

    // No rows, 128 clear bits written as 16 zero bytes; the spin offers 1-128.
    void newEditorState()
    {
        CLASS_YCC_420_CAPABILITY_MAP_WIDGET editor;
        QVERIFY(Rows(&editor).isEmpty());
        const CEA::T_420_CAPABILITY_MAP map = ReadBack(editor);
        QCOMPARE(SetBits(map), QStringLiteral("128:[]"));
        // The tag byte F1 gives a length of 17, made up of the extended tag 0F plus 16 map bytes
        // for 128 bits.
        QCOMPARE(ToHex(Written([&](CEA& e) { return e.Add420CapabilityMapDataBlock(map); })),
                 QStringLiteral("F1 0F") + QStringLiteral(" 00").repeated(16));
        QSpinBox* spin = FindByCaption<QSpinBox>(&editor, QStringLiteral("SVD"));
        QCOMPARE(spin->minimum(), 1);
        QCOMPARE(spin->maximum(), 128);
        QCOMPARE(spin->value(), 1);
    }

    // A load lists the set bits in ascending order and keeps the map's size.
    void setGet_data()
    {
        QTest::addColumn<QString>("bits");
        QTest::addColumn<QStringList>("rows");
        // Bits 0 and 9 list as SVDs 1 and 10.
        QTest::newRow("16 bits, 0 and 9") << "1000000001000000" << QStringList{"1", "10"};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("8 bits, all") << "11111111" << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"};
        // A 240-bit map is kept at its size, so SVD 240 is listed even though the spin box stops
        // at 128.
        QTest::newRow("240 bits, last") << QString(239, QLatin1Char('0')) + "1" << QStringList{"240"};
    }

    void setGet()
    {
        QFETCH(QString, bits);
        QFETCH(QStringList, rows);
        CLASS_YCC_420_CAPABILITY_MAP_WIDGET editor;
        QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        editor.Set420CapabilityMap(BitsFrom(bits));
        Pump();
        QCOMPARE(Rows(&editor), rows);
        QCOMPARE(Bits(ReadBack(editor)), bits);
        // Loading is not counted as a user change.
        QCOMPARE(changed.count(), 0);
    }

    // Bit i of the map is bit i % 8 of payload byte i / 8.
    void bitsOneAtATime_data()
    {
        QTest::addColumn<int>("svd");
        QTest::addColumn<QString>("bytes");
        // The 16-bit map gives two payload bytes (tag E3). SVD 8 is bit 7, written as 80 in byte
        // 0, and SVD 9 is bit 8, written as 01 in byte 1.
        QTest::newRow("SVD 1") << 1 << "E3 0F 01 00";
        QTest::newRow("SVD 8") << 8 << "E3 0F 80 00";
        QTest::newRow("SVD 9") << 9 << "E3 0F 00 01";
        QTest::newRow("SVD 16") << 16 << "E3 0F 00 80";
    }

    void bitsOneAtATime()
    {
        QFETCH(int, svd);
        QFETCH(QString, bytes);
        CLASS_YCC_420_CAPABILITY_MAP_WIDGET editor;
        // Starts from 16 bits. Adding SVD 1 to 16 keeps that size, which is why two bytes are
        // written rather than sixteen.
        editor.Set420CapabilityMap(QBitArray(16));
        AddSvd(editor, svd);
        const CEA::T_420_CAPABILITY_MAP map = ReadBack(editor);
        QCOMPARE(ToHex(Written([&](CEA& e) { return e.Add420CapabilityMapDataBlock(map); })), bytes);
    }

    // Add: appended at the end, a duplicate ignored, the map grown to 128
    // bits when too short; Delete clears the row's bit wherever it stands.
    void addAndDelete()
    {
        CLASS_YCC_420_CAPABILITY_MAP_WIDGET editor;
        // Bits 0 and 2 give rows 1 and 3.
        editor.Set420CapabilityMap(BitsFrom(QStringLiteral("10100000")));
        QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        // SVD 12 needs bit 11, beyond the 8-bit map, so the map becomes 128 bits and row "12" is
        // appended.
        AddSvd(editor, 12);
        QCOMPARE(SetBits(ReadBack(editor)), QStringLiteral("128:[0,2,11]"));
        QCOMPARE(Rows(&editor), (QStringList{"1", "3", "12"}));
        QCOMPARE(changed.count(), 1);
        // SVD 3 is already listed: no row and no signal.
        AddSvd(editor, 3);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(Rows(&editor).size(), 3);
        // The new row goes at the end, not in numeric order.
        AddSvd(editor, 2);
        QCOMPARE(Rows(&editor), (QStringList{"1", "3", "12", "2"}));
        QCOMPARE(changed.count(), 2);

        editor.findChild<QListWidget*>()->setCurrentRow(1);
        // Row 1 is "3", so bit 2 is cleared and bit 1 from the last Add stays.
        FindByText<QPushButton>(&editor, QStringLiteral("Delete"))->click();
        Pump();
        QCOMPARE(Rows(&editor), (QStringList{"1", "12", "2"}));
        QCOMPARE(SetBits(ReadBack(editor)), QStringLiteral("128:[0,1,11]"));
        QCOMPARE(changed.count(), 3);

        // Delete with no current row changes nothing.
        editor.findChild<QListWidget*>()->setCurrentRow(-1);
        FindByText<QPushButton>(&editor, QStringLiteral("Delete"))->click();
        Pump();
        QCOMPARE(changed.count(), 3);
        QCOMPARE(Rows(&editor).size(), 3);

        // An empty map: adding 5 gives 128 bits with bit 4.
        CLASS_YCC_420_CAPABILITY_MAP_WIDGET empty;
        // An empty map becomes 128 bits on the first Add.
        empty.Set420CapabilityMap(QBitArray());
        AddSvd(empty, 5);
        QCOMPARE(SetBits(ReadBack(empty)), QStringLiteral("128:[4]"));
    }

    // With 129 rows (a loaded long map) Add does nothing; with 128 it adds.
    void rowLimit()
    {
        CLASS_YCC_420_CAPABILITY_MAP_WIDGET editor;
        // All 240 bits set except the first and last, which gives 238 rows.
        QBitArray full(240, true);
        full.clearBit(0);
        full.clearBit(239);
        // 238 rows: more than 128, Add is ignored.
        editor.Set420CapabilityMap(full);
        QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        AddSvd(editor, 1);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(Rows(&editor).size(), 238);

        QBitArray exact(240);
        // Bits 100 to 227 give exactly 128 rows. SVD 1 is then added as row 129, and the 240-bit
        // map keeps its size.
        for (int i = 100; i < 228; ++i)
            exact.setBit(i);
        editor.Set420CapabilityMap(exact);
        AddSvd(editor, 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(Rows(&editor).size(), 129);
        QCOMPARE(ReadBack(editor).size(), 240);
    }
};

QTEST_MAIN(TST_CLASS_YCC_420_CAPABILITY_MAP_WIDGET)
#include "tst_GUI_ClassYcc420CapabilityMapWidget.moc"
