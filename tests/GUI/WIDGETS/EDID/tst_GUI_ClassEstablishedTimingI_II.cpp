// The established timings I and II editor: 17 bits in caption order, the
// layout in three columns, and the manufacturer's timings it keeps.

#include <QCheckBox>
#include <QLabel>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/GUI_ClassEstablishedTimingI_II.h"

namespace
{
// Builds a QBitArray from a string of '0' and '1', mapping character i to bit i. Any character
// other than '1' gives 0, and an empty string gives an empty array.
QBitArray Bits(const QString& pattern)
{
    QBitArray bits(pattern.size());
    for (int i = 0; i < pattern.size(); ++i)
        bits.setBit(i, pattern.at(i) == QLatin1Char('1'));
    return bits;
}
} // namespace

class TestEstablishedTimingI_II : public QObject
{
    Q_OBJECT

private slots:
    void newEditor();
    void setAndGet_data();
    void setAndGet();
    void captionsAndChecks_data();
    void captionsAndChecks();
    void manufacturerTimings();
};

void TestEstablishedTimingI_II::newEditor()
{
    CLASS_ESTABLISHED_TIMING_I_II editor(QStringLiteral("Established Timing I & II"));
    QCOMPARE(editor.metaObject()->className(), "CLASS_ESTABLISHED_TIMING_I_II");
    QCOMPARE(editor.GetTitle(), QStringLiteral("Established Timing I & II"));
    // A new editor reports 17 cleared bits and a manufacturer byte of 0.
    QCOMPARE(editor.GetEstablishedTimings(), QBitArray(17));
    QCOMPARE(editor.GetManufacturerTimings(), Byte(0));
    // There is one check box per timing name, 17 of each.
    QCOMPARE(editor.findChildren<QCheckBox*>().size(), 17);
    QCOMPARE(CLASS_ESTABLISHED_TIMING_I_II::EstablishedTimingNames.size(), 17);
}

void TestEstablishedTimingI_II::setAndGet_data()
{
    // Each "given" pattern is applied over the reference pattern that setAndGet sets first. Rows
    // of 17 characters must read back as given.
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("read");
    const QString clear(17, QLatin1Char('0'));
    // Row k sets only character k, which proves that each bit maps to its own index and to no
    // other.
    for (int k = 0; k < 17; ++k)
    {
        QString one = clear;
        one[k] = QLatin1Char('1');
        QTest::newRow(qPrintable(QStringLiteral("bit %1").arg(k))) << one << one;
    }
    QTest::newRow("all") << QString(17, QLatin1Char('1')) << QString(17, QLatin1Char('1'));
    QTest::newRow("pattern") << "10110011100011101"
                             << "10110011100011101";
    // Another size changes nothing: the editor keeps the pattern set first.
    QTest::newRow("16 bits refused") << "1111111111111111"
                                     << "01010101010101010";
    QTest::newRow("18 bits refused") << "111111111111111111"
                                     << "01010101010101010";
    QTest::newRow("empty refused") << ""
                                   << "01010101010101010";
}

void TestEstablishedTimingI_II::setAndGet()
{
    QFETCH(QString, given);
    QFETCH(QString, read);
    CLASS_ESTABLISHED_TIMING_I_II editor(QStringLiteral("Established Timing I & II"));
    // The reference pattern is set first so that refused input can be told apart from a cleared
    // editor: a refused size leaves this pattern in place.
    editor.SetEstablishedTimings(Bits(QStringLiteral("01010101010101010")));
    editor.SetEstablishedTimings(Bits(given));
    QCOMPARE(editor.GetEstablishedTimings(), Bits(read));
}

void TestEstablishedTimingI_II::captionsAndChecks_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    const QStringList captions = {"720x400 @ 70Hz",  "720x400 @ 88Hz",  "640x480 @ 60Hz",  "640x480 @ 67Hz",
                                  "640x480 @ 72Hz",  "640x480 @ 75Hz",  "800x600 @ 56Hz",  "800x600 @ 60Hz",
                                  "800x600 @ 72Hz",  "800x600 @ 75Hz",  "832x624 @ 75Hz",  "1024x768 @ 87Hz",
                                  "1024x768 @ 60Hz", "1024x768 @ 70Hz", "1024x768 @ 75Hz", "1280x1024 @ 75Hz",
                                  "1152x870 @ 75Hz"};
    // Timings fill columns of six rows from top to bottom. Caption k goes to row k%6 and grid
    // column 2*(k/6). For example, k=13 ("1024x768 @ 70Hz") goes to row 1, column 4, and k=16 goes
    // to row 4, column 4.
    for (int k = 0; k < 17; ++k)
    {
        QTest::newRow(qPrintable(captions.at(k))) << k << captions.at(k) << k % 6 << 2 * (k / 6);
    }
}

// Each caption stands at its cell of the three columns, its check box at the
// right half, and that check box is bit k.
void TestEstablishedTimingI_II::captionsAndChecks()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(int, row);
    QFETCH(int, column);
    CLASS_ESTABLISHED_TIMING_I_II editor(QStringLiteral("Established Timing I & II"));
    QCOMPARE(CLASS_ESTABLISHED_TIMING_I_II::EstablishedTimingNames.value(index), caption);
    QLabel* label = FindByText<QLabel>(&editor, caption);
    QVERIFY(label != nullptr);
    // The grid is the layout of the second item in the layout of the caption's parent widget. If
    // that nesting changes, the cast yields null and the test fails.
    auto* grid = qobject_cast<QGridLayout*>(label->parentWidget()->layout()->itemAt(1)->layout());
    QVERIFY(grid != nullptr);
    int r = -1, c = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(label), &r, &c, &rowSpan, &columnSpan);
    // Each caption spans one row and two grid columns, so the check box in column+1 overlaps the
    // right half of the caption's cell.
    QCOMPARE((QList<int>{r, c, rowSpan, columnSpan}), (QList<int>{row, column, 1, 2}));
    // The check box shares the right cell of its caption.
    QCheckBox* check = nullptr;
    // Scans every grid item for a check box at the caption's row and at column+1. If several
    // match, the last one is kept.
    for (int i = 0; i < grid->count(); ++i)
    {
        grid->getItemPosition(i, &r, &c, &rowSpan, &columnSpan);
        auto* candidate = qobject_cast<QCheckBox*>(grid->itemAt(i)->widget());
        if (candidate != nullptr && r == row && c == column + 1)
            check = candidate;
    }
    QVERIFY(check != nullptr);
    // The check box has no text of its own; the caption label names it.
    QVERIFY(check->text().isEmpty());
    check->click();
    // On a fresh editor, one click must set bit index and nothing else.
    QBitArray expected(17);
    expected.setBit(index);
    QCOMPARE(editor.GetEstablishedTimings(), expected);
}

void TestEstablishedTimingI_II::manufacturerTimings()
{
    CLASS_ESTABLISHED_TIMING_I_II editor(QStringLiteral("Established Timing I & II"));
    // 0x55 has bit 7 clear, so it reads back unchanged.
    editor.SetManufacturerTimings(0x55);
    QCOMPARE(editor.GetManufacturerTimings(), Byte(0x55));
    // Bit 7 of byte 37 is timing 16, not one of the manufacturer's.
    editor.SetManufacturerTimings(0xFF);
    // Only the low seven bits are kept: 0xFF & 0x7F = 0x7F.
    QCOMPARE(editor.GetManufacturerTimings(), Byte(0x7F));
    // The 17 timings and the manufacturer's bits are independent.
    editor.SetEstablishedTimings(QBitArray(17, true));
    QCOMPARE(editor.GetManufacturerTimings(), Byte(0x7F));
    // Clearing the manufacturer byte still leaves all 17 timing bits set, including bit 16.
    editor.SetManufacturerTimings(0x00);
    QCOMPARE(editor.GetEstablishedTimings(), QBitArray(17, true));
}

QTEST_MAIN(TestEstablishedTimingI_II)
#include "tst_GUI_ClassEstablishedTimingI_II.moc"
