/*
 * Checks the built-in CTA-861 video format table and its lookups against facts derived separately:
 * the shape of the table, the arithmetic each row must satisfy, the pairing of 59.94 Hz and 60 Hz
 * rows, names, pixel repetition, interlaced field layouts and a sample of published timings. The
 * row layout is rebuilt from two VIC lists alone: Vics expands range text into numbers, and
 * ExpectedFirstRows walks all VICs in order, giving each one row or two. Most slots then check the
 * table against that map. The lookup slots check that FindCeaFormatByVic returns a VIC's first row
 * and that FindCeaFormatByVicAlternate returns its second. They also check that a miss returns an
 * all-zero record, and that the pointer overloads accept null.
 */
#include <QtTest>

#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"
#include "FormatTestSupport.h"

namespace
{

// "1-3, 7" to {1, 2, 3, 7}.
QList<int> Vics(const char* text)
{
    // Each comma-separated part is either one number or a "low-high" range. For a single number,
    // first() and last() are the same bound, so the loop adds just that VIC.
    QList<int> vics;
    // SkipEmptyParts keeps an empty string or a trailing comma from adding anything.
    for (const QString& part : QString::fromLatin1(text).split(QLatin1Char(','), Qt::SkipEmptyParts))
    {
        const QStringList bounds = part.trimmed().split(QLatin1Char('-'));
        // A range whose low bound is above its high bound adds nothing.
        for (int vic = bounds.first().toInt(); vic <= bounds.last().toInt(); vic++)
        {
            vics.append(vic);
        }
    }
    return vics;
}

// VICs that have two rows in the table, a slower 1000/1001 row followed by an integer-rate row;
// tableShape expects 90 of them.
const char* const TWO_ROW_VICS =
    "1-16, 32, 34-36, 46-51, 56-60, 62, 63, 65, 67, 69, 71, 72, 74, 76, 78, 79, 81, 83, "
    "85, 86, 88, 90, 92, 93, 95, 97, 98, 100, 102, 103, 105, 107-116, 118, 120, 121, "
    "123, 124, 126, 193, 194, 196, 197, 199, 201, 202, 204, 205, 207, 209, 210, 212, "
    "213, 215, 217, 219";
// VICs whose rows hold two field sets; every other VIC is checked as progressive.
const char* const INTERLACED_VICS = "5-7, 10-11, 20-22, 25-26, 39-40, 44-46, 50-51, 54-55, 58-59";

// First row of every VIC, counted from the VIC list and the two-row list alone.
QMap<int, int> ExpectedFirstRows()
{
    const QList<int> twoRows = Vics(TWO_ROW_VICS);
    QMap<int, int> first;
    int row = 0;
    // 127 + 27 = 154 VICs, in table order.
    for (int vic : Vics("1-127, 193-219"))
    {
        first.insert(vic, row);
        // The next VIC starts two rows later when this one is paired. For example, VICs 1 to 4 are
        // all paired, so VIC 5 starts at row 8, and VIC 16 starts at row 30.
        row += twoRows.contains(vic) ? 2 : 1;
    }
    return first;
}

// Every field but the clock, the two rates and the row index.
QList<QWord> SharedFields(const T_FORMAT_PARAMETERS& f)
{
    // The name is also left out here, because ratePairs compares it on its own; the fields listed
    // must match between the two rows of a pair.
    return {f.hTotal,         f.vTotal,          f.vSync,
            f.vBackPorch,     f.vActive,         f.vFrontPorch,
            f.vBackPorch2,    f.vActive2,        f.vFrontPorch2,
            f.hSync,          f.hBackPorch,      f.hActive,
            f.hFrontPorch,    f.broadcastWord1,  f.broadcastWord2,
            f.interlaced,     f.field2StartLine, f.source,
            f.family,         f.aspectRatio,     f.scanType,
            f.broadcastFlag1, f.vSyncPositive,   f.hSyncPositive,
            f.broadcastFlag2, f.pixelRepetition, f.vic};
}

// Rounds the quotient to nearest, with halves going up: RoundDiv(7, 2) = (14 + 2) / 4 = 4, and
// RoundDiv(148500000, 2200) = 67500.
QWord RoundDiv(QWord a, QWord b)
{
    return (2 * a + b) / (2 * b);
}

} // namespace

// Each slot reads the table or its lookups directly and needs no per-test setup or state.
class tst_FORMAT_UTILS_CeaTable : public QObject
{
    Q_OBJECT

private slots:
    void tableShape();
    void rowInvariants();
    void ratePairs();
    void names_data();
    void names();
    void pixelRepetition();
    void interlacedRows_data();
    void interlacedRows();
    void ownTimings_data();
    void ownTimings();
    void publishedTimings_data();
    void publishedTimings();
    void row31InFull();
    void row11InFull();
    void lookups_data();
    void lookups();
    void lookupsOutParameter();
    void everyVicFound();
};

void tst_FORMAT_UTILS_CeaTable::tableShape()
{
    // 154 VICs plus one extra row for each of the 90 paired ones gives 244 rows.
    QCOMPARE(CEA_FORMAT_TABLE.size(), 244);
    const QMap<int, int> first = ExpectedFirstRows();
    QCOMPARE(first.size(), 154);
    QCOMPARE(Vics(TWO_ROW_VICS).size(), 90);
    const QList<int> twoRows = Vics(TWO_ROW_VICS);
    QSet<int> seen;
    for (int row = 0; row < CEA_FORMAT_TABLE.size(); row++)
    {
        const int vic = CEA_FORMAT_TABLE[row].vic;
        seen.insert(vic);
        QVERIFY2(first.contains(vic), qPrintable(QString::number(row)));
        const int offset = row - first.value(vic);
        // A row may sit only at its VIC's first row, or one row after it when the VIC is paired.
        // Any shift in the table's order therefore fails at the first row it moves.
        QVERIFY2(offset == 0 || (offset == 1 && twoRows.contains(vic)), qPrintable(QString::number(row)));
        // The stored row index must equal the row's position, because the lookups report it back
        // as tableRow.
        QCOMPARE(int(CEA_FORMAT_TABLE[row].tableRow), row);
    }
    // Together with the 154 expected VICs, this shows that every VIC has at least one row.
    QCOMPARE(seen.size(), 154);
    // Landmarks.
    QCOMPARE(first.value(16), 30);
    QCOMPARE(first.value(127), 199);
    QCOMPARE(first.value(193), 200);
    QCOMPARE(first.value(219), 242);
}

void tst_FORMAT_UTILS_CeaTable::rowInvariants()
{
    const QList<int> interlaced = Vics(INTERLACED_VICS);
    for (const T_FORMAT_PARAMETERS& f : CEA_FORMAT_TABLE)
    {
        const QByteArray where = QByteArray("row ") + QByteArray::number(f.tableRow);
        QVERIFY2(f.source == FORMAT_SOURCE_CEA, where);
        QVERIFY2(f.broadcastWord1 == 0 && f.broadcastWord2 == 0 && f.broadcastFlag1 == 0 &&
                     f.broadcastFlag2 == 0,
                 where);
        QVERIFY2(f.hTotal == f.hSync + f.hBackPorch + f.hActive + f.hFrontPorch, where);
        // The line rate is the pixel clock over the total line length, rounded. For row 31 this is
        // 148500000 / 2200 = 67500.
        QVERIFY2(f.lineRate == RoundDiv(f.pixelClock, f.hTotal), where);
        QVERIFY2(f.aspectRatio == ASPECT_4_3 || f.aspectRatio == ASPECT_16_9 ||
                     f.aspectRatio == ASPECT_64_27 || f.aspectRatio == ASPECT_256_135,
                 where);
        if (interlaced.contains(f.vic))
        {
            // An interlaced row keeps its second field in the 2-suffixed fields. For 1080i the sum
            // is 2×10 + 30 + 1080 + 5 + 31 + 1080 + 4 = 2250, which is 2 × 1125.
            QVERIFY2(f.interlaced == 1 && f.scanType == SCAN_TYPE_INTERLACED_1, where);
            // Doubled form: vSync plus each set add up to twice the frame.
            QVERIFY2(2 * f.vSync + f.vBackPorch + f.vActive + f.vFrontPorch + f.vBackPorch2 + f.vActive2 +
                             f.vFrontPorch2 ==
                         2 * f.vTotal,
                     where);
            QVERIFY2(f.vActive == f.vActive2, where);
        }
        else
        {
            // Progressive rows must leave the second field set and field2StartLine at zero, so a
            // stray value there fails.
            QVERIFY2(f.interlaced == 0 && f.scanType == SCAN_TYPE_PROGRESSIVE && f.field2StartLine == 0,
                     where);
            QVERIFY2(f.vTotal == f.vSync + f.vBackPorch + f.vActive + f.vFrontPorch, where);
            QVERIFY2(f.vBackPorch2 == 0 && f.vActive2 == 0 && f.vFrontPorch2 == 0, where);
        }
        // Refresh agrees with the clock to within a unit (field rate when interlaced).
        const double refresh =
            double(f.pixelClock) * 1000.0 * (f.interlaced ? 2 : 1) / (f.hTotal * double(f.vTotal));
        // Rates are in thousandths of a hertz. For row 31, 148500000 × 1000 / (2200 × 1125) =
        // 60000; for 1080i the factor 2 turns the frame rate into the field rate.
        QVERIFY2(qAbs(refresh - f.refreshRate) <= 1.0, where);
    }
}

void tst_FORMAT_UTILS_CeaTable::ratePairs()
{
    const QMap<int, int> first = ExpectedFirstRows();
    const QList<DWord> integerRates = {24000, 30000, 48000, 60000, 120000, 240000};
    const QList<DWord> slowRates = {23976, 29970, 47952, 59940, 119880, 239760};
    for (int vic : Vics(TWO_ROW_VICS))
    {
        const T_FORMAT_PARAMETERS& slow = CEA_FORMAT_TABLE[first.value(vic)];
        const T_FORMAT_PARAMETERS& fast = CEA_FORMAT_TABLE[first.value(vic) + 1];
        const QByteArray where = QByteArray("VIC ") + QByteArray::number(vic);
        QVERIFY2(slow.vic == vic && fast.vic == vic, where);
        // indexOf returns -1 when the faster row is not at an integer rate, and the next check
        // fails before slowRates.at is reached.
        const int rate = integerRates.indexOf(fast.refreshRate);
        QVERIFY2(rate >= 0, where);
        QVERIFY2(slow.refreshRate == slowRates.at(rate), where);
        // The slow clock is the fast clock scaled by 1000/1001: 148500000 × 1000 / 1001 =
        // 148351648.35, which rounds to 148351648 (checked for row 30 below).
        QVERIFY2(slow.pixelClock == RoundDiv(fast.pixelClock * 1000, 1001), where);
        QVERIFY2(SharedFields(slow) == SharedFields(fast), where);
        QVERIFY2(slow.name == fast.name, where);
    }
    // Single-row VICs run at 25, 50, 100 or 200 Hz.
    for (auto it = first.cbegin(); it != first.cend(); ++it)
    {
        // This covers every VIC that has a single row, reading its only row.
        if (!Vics(TWO_ROW_VICS).contains(it.key()))
        {
            const DWord rate = CEA_FORMAT_TABLE[it.value()].refreshRate;
            QVERIFY2(rate == 25000 || rate == 50000 || rate == 100000 || rate == 200000,
                     qPrintable(QString::number(it.key())));
        }
    }
    QCOMPARE(CEA_FORMAT_TABLE[30].pixelClock, QWord(148351648));
    // Row 0 is VIC 1's slow row: 25200000 × 1000 / 1001 rounds to 25174825.
    QCOMPARE(CEA_FORMAT_TABLE[0].pixelClock, QWord(25174825));
}

void tst_FORMAT_UTILS_CeaTable::names_data()
{
    QTest::addColumn<QString>("vics");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("family");
    QTest::newRow("1") << "1"
                       << "640x480 VGA" << 4;
    QTest::newRow("480p") << "2-3, 14-15, 35-36, 48-49, 56-57"
                          << "EDTV 480p" << 1;
    QTest::newRow("720p") << "4, 19, 41, 47, 61-62, 108"
                          << "HDTV 720p" << 2;
    QTest::newRow("720p 24 Hz") << "60"
                                << "HDTV 720p" << 4;
    QTest::newRow("1080i") << "5, 20, 39-40, 46"
                           << "HDTV 1080i" << 2;
    QTest::newRow("480i") << "6-7, 10-11, 50-51, 58-59"
                          << "SDTV 480i" << 0;
    QTest::newRow("240p") << "8-9, 12-13"
                          << "CEA 240p" << 4;
    QTest::newRow("1080p") << "16, 31-34, 63-64, 111"
                           << "HDTV 1080p" << 2;
    QTest::newRow("576p") << "17-18, 29-30, 37-38, 42-43, 52-53"
                          << "EDTV 576p" << 1;
    QTest::newRow("576i") << "21-22, 25-26, 44-45, 54-55"
                          << "SDTV 576i" << 0;
    QTest::newRow("288p") << "23-24, 27-28"
                          << "CEA 288p" << 4;
    QTest::newRow("720p64:27") << "65-71, 109"
                               << "CEA 720p64:27" << 2;
    QTest::newRow("1080p64:27") << "72-78, 112"
                                << "CEA 1080p64:27" << 2;
    QTest::newRow("1680x720p") << "79-85"
                               << "CEA 1680x720p" << 4;
    QTest::newRow("1680x720p 48 Hz") << "110"
                                     << "CEA 1680x720p" << 2;
    QTest::newRow("2560x1080p") << "86-92, 113"
                                << "CEA 2560x1080p" << 4;
    QTest::newRow("2160p") << "93-97, 103-107, 114, 116-120"
                           << "UHDTV 2160p" << 3;
    QTest::newRow("4K") << "98-102, 115, 218-219"
                        << "CINEMA 4K" << 3;
    QTest::newRow("5120x2160p") << "121-127, 193"
                                << "CEA 5120x2160p" << 3;
    QTest::newRow("4320p") << "194-209"
                           << "UHDTV 4320p" << 3;
    QTest::newRow("10240x4320p") << "210-217"
                                 << "CEA 10240x4320p" << 3;
}

void tst_FORMAT_UTILS_CeaTable::names()
{
    QFETCH(QString, vics);
    QFETCH(QString, name);
    QFETCH(int, family);
    // The range text goes through the same parser as the row layout, so "2-3, 14-15" checks four
    // VICs.
    const QList<int> list = Vics(qPrintable(vics));
    for (const T_FORMAT_PARAMETERS& f : CEA_FORMAT_TABLE)
    {
        if (list.contains(f.vic))
        {
            // Every row of a listed VIC is checked, so both rows of a pair must carry the same
            // name and family.
            QVERIFY2(f.name == name && int(f.family) == family, qPrintable(QString::number(f.vic)));
        }
    }
}

void tst_FORMAT_UTILS_CeaTable::pixelRepetition()
{
    const QList<int> twice = Vics("6-9, 14, 15, 21-24, 29, 30, 44, 45, 50, 51, 54, 55, 58, 59");
    const QList<int> fourTimes = Vics("10-13, 25-28, 35-38");
    for (const T_FORMAT_PARAMETERS& f : CEA_FORMAT_TABLE)
    {
        const int expected = twice.contains(f.vic) ? 2 : (fourTimes.contains(f.vic) ? 4 : 1);
        QVERIFY2(f.pixelRepetition == expected, qPrintable(QString::number(f.vic)));
        // A repeated format stores its doubled or quadrupled active width. For example, 480i with
        // repetition 2 has hActive 1440.
        QVERIFY2(expected == 1 || f.hActive == 720 * expected, qPrintable(QString::number(f.vic)));
    }
}

void tst_FORMAT_UTILS_CeaTable::interlacedRows_data()
{
    QTest::addColumn<QString>("vics");
    QTest::addColumn<QList<int>>("vertical"); // vTotal, vSync, 3 + 3 set values, field2StartLine
    QTest::newRow("1080i") << "5, 20, 40, 46" << QList<int>{1125, 10, 30, 1080, 5, 31, 1080, 4, 564};
    QTest::newRow("480i") << "6, 7, 10, 11, 50, 51, 58, 59"
                          << QList<int>{525, 6, 30, 480, 9, 31, 480, 8, 263};
    QTest::newRow("576i") << "21, 22, 25, 26, 54, 55" << QList<int>{625, 6, 38, 576, 5, 39, 576, 4, 314};
    QTest::newRow("576i 100 Hz") << "44, 45" << QList<int>{625, 6, 38, 576, 5, 39, 576, 4, 623};
    QTest::newRow("1080i 1250 lines") << "39" << QList<int>{1250, 10, 114, 1080, 45, 115, 1080, 46, 625};
}

void tst_FORMAT_UTILS_CeaTable::interlacedRows()
{
    QFETCH(QString, vics);
    QFETCH(QList<int>, vertical);
    for (int vic : Vics(qPrintable(vics)))
    {
        Bool found = false;
        // Both rows of a paired VIC must share the vertical layout. For single-row VICs, both
        // lookups return the same row.
        for (const T_FORMAT_PARAMETERS& f :
             {FindCeaFormatByVic(Word(vic), &found), FindCeaFormatByVicAlternate(Word(vic), &found)})
        {
            QVERIFY(found);
            QCOMPARE((QList<int>{f.vTotal, f.vSync, f.vBackPorch, f.vActive, f.vFrontPorch, f.vBackPorch2,
                                 f.vActive2, f.vFrontPorch2, f.field2StartLine}),
                     vertical);
        }
    }
}

void tst_FORMAT_UTILS_CeaTable::ownTimings_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("h"); // active, front, sync, back, total
    QTest::addColumn<QList<int>>("v"); // active, front, sync, back, total
    QTest::addColumn<QList<qint64>>("rates");
    // Timings that match for several rows are named once. The ×4 variants double the horizontal
    // values of the 1440-wide set.
    const QList<int> h240 = {1440, 38, 124, 114, 1716}, h240x4 = {2880, 76, 248, 228, 3432};
    const QList<int> v240 = {240, 5, 3, 15, 263}, v288 = {288, 3, 3, 18, 312};
    const QList<int> h288 = {1440, 24, 126, 138, 1728}, h288x4 = {2880, 48, 252, 276, 3456};
    // With vTotal 263, the 60 Hz clock is 1716 × 263 × 60 = 27078480. The 59.94 Hz clock is
    // 27078480 × 1000 / 1001 rounded, which is 27051429, and its line rate is 27051429 / 1716
    // rounded, which is 15764.
    QTest::newRow("VIC 8 59.94") << 14 << h240 << v240 << QList<qint64>{27051429, 59940, 15764};
    QTest::newRow("VIC 8 60") << 15 << h240 << v240 << QList<qint64>{27078480, 60000, 15780};
    QTest::newRow("VIC 9 59.94") << 16 << h240 << v240 << QList<qint64>{27051429, 59940, 15764};
    QTest::newRow("VIC 9 60") << 17 << h240 << v240 << QList<qint64>{27078480, 60000, 15780};
    QTest::newRow("VIC 12 59.94") << 22 << h240x4 << v240 << QList<qint64>{54102857, 59940, 15764};
    QTest::newRow("VIC 12 60") << 23 << h240x4 << v240 << QList<qint64>{54156960, 60000, 15780};
    QTest::newRow("VIC 13 59.94") << 24 << h240x4 << v240 << QList<qint64>{54102857, 59940, 15764};
    QTest::newRow("VIC 13 60") << 25 << h240x4 << v240 << QList<qint64>{54156960, 60000, 15780};
    // 1728 × 312 × 50 = 26956800, giving a line rate of 26956800 / 1728 = 15600.
    QTest::newRow("VIC 23") << 38 << h288 << v288 << QList<qint64>{26956800, 50000, 15600};
    QTest::newRow("VIC 24") << 39 << h288 << v288 << QList<qint64>{26956800, 50000, 15600};
    QTest::newRow("VIC 27") << 42 << h288x4 << v288 << QList<qint64>{53913600, 50000, 15600};
    QTest::newRow("VIC 28") << 43 << h288x4 << v288 << QList<qint64>{53913600, 50000, 15600};
}

void tst_FORMAT_UTILS_CeaTable::ownTimings()
{
    QFETCH(int, row);
    QFETCH(QList<int>, h);
    QFETCH(QList<int>, v);
    QFETCH(QList<qint64>, rates);
    // GetCeaFormat takes a table row, not a VIC, so each data row names its own position.
    const T_FORMAT_PARAMETERS& f = *GetCeaFormat(row);
    QCOMPARE((QList<int>{f.hActive, f.hFrontPorch, f.hSync, f.hBackPorch, f.hTotal}), h);
    QCOMPARE((QList<int>{f.vActive, f.vFrontPorch, f.vSync, f.vBackPorch, f.vTotal}), v);
    QCOMPARE((QList<qint64>{qint64(f.pixelClock), f.refreshRate, f.lineRate}), rates);
    // None of these rows has positive sync on either axis.
    QCOMPARE(f.hSyncPositive, Byte(0));
    QCOMPARE(f.vSyncPositive, Byte(0));
}

// A sample of the CTA-861 video format table (integer-rate rows).
void tst_FORMAT_UTILS_CeaTable::publishedTimings_data()
{
    QTest::addColumn<int>("vic");
    QTest::addColumn<QList<int>>("h"); // active, front, sync, back, total
    QTest::addColumn<QList<int>>("v"); // active, front, sync, back, total
    QTest::addColumn<qint64>("clock");
    QTest::addColumn<int>("refresh");
    QTest::addColumn<int>("aspect");
    QTest::newRow("1") << 1 << QList<int>{640, 16, 96, 48, 800} << QList<int>{480, 10, 2, 33, 525}
                       << qint64(25200000) << 60000 << int(ASPECT_4_3);
    QTest::newRow("3") << 3 << QList<int>{720, 16, 62, 60, 858} << QList<int>{480, 9, 6, 30, 525}
                       << qint64(27027000) << 60000 << int(ASPECT_16_9);
    QTest::newRow("4") << 4 << QList<int>{1280, 110, 40, 220, 1650} << QList<int>{720, 5, 5, 20, 750}
                       << qint64(74250000) << 60000 << int(ASPECT_16_9);
    QTest::newRow("17") << 17 << QList<int>{720, 12, 64, 68, 864} << QList<int>{576, 5, 5, 39, 625}
                        << qint64(27000000) << 50000 << int(ASPECT_4_3);
    QTest::newRow("60") << 60 << QList<int>{1280, 1760, 40, 220, 3300} << QList<int>{720, 5, 5, 20, 750}
                        << qint64(59400000) << 24000 << int(ASPECT_16_9);
    QTest::newRow("65") << 65 << QList<int>{1280, 1760, 40, 220, 3300} << QList<int>{720, 5, 5, 20, 750}
                        << qint64(59400000) << 24000 << int(ASPECT_64_27);
    QTest::newRow("97") << 97 << QList<int>{3840, 176, 88, 296, 4400} << QList<int>{2160, 8, 10, 72, 2250}
                        << qint64(594000000) << 60000 << int(ASPECT_16_9);
    QTest::newRow("98") << 98 << QList<int>{4096, 1020, 88, 296, 5500} << QList<int>{2160, 8, 10, 72, 2250}
                        << qint64(297000000) << 24000 << int(ASPECT_256_135);
    QTest::newRow("127") << 127 << QList<int>{5120, 1096, 88, 296, 6600} << QList<int>{2160, 8, 10, 72, 2250}
                         << qint64(1485000000) << 100000 << int(ASPECT_64_27);
    QTest::newRow("193") << 193 << QList<int>{5120, 164, 88, 128, 5500} << QList<int>{2160, 8, 10, 72, 2250}
                         << qint64(1485000000) << 120000 << int(ASPECT_64_27);
    QTest::newRow("194") << 194 << QList<int>{7680, 2552, 176, 592, 11000}
                         << QList<int>{4320, 16, 20, 144, 4500} << qint64(1188000000) << 24000
                         << int(ASPECT_16_9);
    QTest::newRow("219") << 219 << QList<int>{4096, 88, 88, 128, 4400} << QList<int>{2160, 8, 10, 72, 2250}
                         << qint64(1188000000) << 120000 << int(ASPECT_256_135);
}

void tst_FORMAT_UTILS_CeaTable::publishedTimings()
{
    QFETCH(int, vic);
    QFETCH(QList<int>, h);
    QFETCH(QList<int>, v);
    QFETCH(qint64, clock);
    QFETCH(int, refresh);
    QFETCH(int, aspect);
    Bool found = false;
    // The alternate lookup returns the integer-rate row, which is the one the published values
    // give.
    const T_FORMAT_PARAMETERS f = FindCeaFormatByVicAlternate(Word(vic), &found);
    QVERIFY(found);
    QCOMPARE((QList<int>{f.hActive, f.hFrontPorch, f.hSync, f.hBackPorch, f.hTotal}), h);
    QCOMPARE((QList<int>{f.vActive, f.vFrontPorch, f.vSync, f.vBackPorch, f.vTotal}), v);
    QCOMPARE(qint64(f.pixelClock), clock);
    QCOMPARE(int(f.refreshRate), refresh);
    QCOMPARE(int(f.aspectRatio), aspect);
}

void tst_FORMAT_UTILS_CeaTable::row31InFull()
{
    // VIC 16 starts at row 30, so row 31 is its 60 Hz row; every field is pinned to its value.
    const T_FORMAT_PARAMETERS& f = *GetCeaFormat(31);
    QCOMPARE(f.name, QStringLiteral("HDTV 1080p"));
    QCOMPARE((QList<QWord>{f.pixelClock, f.refreshRate, f.lineRate, f.hTotal, f.vTotal}),
             (QList<QWord>{148500000, 60000, 67500, 2200, 1125}));
    QCOMPARE((QList<int>{f.vSync, f.vBackPorch, f.vActive, f.vFrontPorch, f.vBackPorch2, f.vActive2,
                         f.vFrontPorch2}),
             (QList<int>{5, 36, 1080, 4, 0, 0, 0}));
    QCOMPARE((QList<int>{f.hSync, f.hBackPorch, f.hActive, f.hFrontPorch}), (QList<int>{44, 148, 1920, 88}));
    QCOMPARE((QList<int>{f.interlaced, f.field2StartLine, f.tableRow, int(f.source), int(f.family),
                         int(f.aspectRatio), int(f.scanType)}),
             (QList<int>{0, 0, 31, 2, 2, 4, 0}));
    QCOMPARE((QList<int>{f.hSyncPositive, f.vSyncPositive, f.pixelRepetition, f.vic}),
             (QList<int>{1, 1, 1, 16}));
    QCOMPARE((QList<int>{f.broadcastWord1, f.broadcastWord2, f.broadcastFlag1, f.broadcastFlag2}),
             (QList<int>{0, 0, 0, 0}));
}

void tst_FORMAT_UTILS_CeaTable::row11InFull()
{
    // VIC 6 starts at row 10, so row 11 is its 60 Hz row. Its line rate is 27027000 / 1716 =
    // 15750.
    const T_FORMAT_PARAMETERS& f = *GetCeaFormat(11);
    QCOMPARE(f.name, QStringLiteral("SDTV 480i"));
    QCOMPARE(f.vic, Word(6));
    QCOMPARE((QList<QWord>{f.pixelClock, f.refreshRate, f.lineRate, f.hTotal, f.vTotal}),
             (QList<QWord>{27027000, 60000, 15750, 1716, 525}));
    QCOMPARE((QList<int>{f.hSync, f.hBackPorch, f.hActive, f.hFrontPorch}), (QList<int>{124, 114, 1440, 38}));
    QCOMPARE((QList<int>{f.vSync, f.vBackPorch, f.vActive, f.vFrontPorch, f.vBackPorch2, f.vActive2,
                         f.vFrontPorch2, f.field2StartLine}),
             (QList<int>{6, 30, 480, 9, 31, 480, 8, 263}));
    QCOMPARE(
        (QList<int>{f.pixelRepetition, int(f.aspectRatio), int(f.family), f.hSyncPositive, f.vSyncPositive}),
        (QList<int>{2, 1, 0, 0, 0}));
}

void tst_FORMAT_UTILS_CeaTable::lookups_data()
{
    QTest::addColumn<int>("vic");
    QTest::addColumn<int>("row");          // FindCeaFormatByVic, -1 when not found
    QTest::addColumn<int>("alternateRow"); // FindCeaFormatByVicAlternate
    // A paired VIC gives different rows for the two lookups; a single-row VIC gives the same row
    // for both.
    QTest::newRow("16") << 16 << 30 << 31;
    QTest::newRow("31 one row") << 31 << 46 << 46;
    // The search starts at row 1, past VIC 1's 59.94 Hz row 0.
    QTest::newRow("1") << 1 << 1 << 1;
    QTest::newRow("2") << 2 << 2 << 3;
    QTest::newRow("5") << 5 << 8 << 9;
    QTest::newRow("127 one row") << 127 << 199 << 199;
    QTest::newRow("126") << 126 << 197 << 198;
    QTest::newRow("193") << 193 << 200 << 201;
    QTest::newRow("195 one row") << 195 << 204 << 204;
    QTest::newRow("219 last") << 219 << 242 << 243;
    // These VICs lie outside 1-127 and 193-219, including values above a byte, so both lookups
    // must report a miss.
    QTest::newRow("0") << 0 << -1 << -1;
    QTest::newRow("128") << 128 << -1 << -1;
    QTest::newRow("192") << 192 << -1 << -1;
    QTest::newRow("220") << 220 << -1 << -1;
    QTest::newRow("236") << 236 << -1 << -1;
    QTest::newRow("237") << 237 << -1 << -1;
    QTest::newRow("255") << 255 << -1 << -1;
    QTest::newRow("65535") << 65535 << -1 << -1;
}

void tst_FORMAT_UTILS_CeaTable::lookups()
{
    QFETCH(int, vic);
    QFETCH(int, row);
    QFETCH(int, alternateRow);
    // found starts as the opposite of the expected answer, so the check only passes if the lookup
    // actually writes it.
    Bool found = row < 0;
    const T_FORMAT_PARAMETERS first = FindCeaFormatByVic(Word(vic), &found);
    QCOMPARE(found, row >= 0);
    Bool alternateFound = row < 0;
    const T_FORMAT_PARAMETERS alternate = FindCeaFormatByVicAlternate(Word(vic), &alternateFound);
    QCOMPARE(alternateFound, row >= 0);
    if (row < 0)
    {
        // A miss returns a record with every field zero, not a partly filled one.
        QVERIFY(IsAllZero(first));
        QVERIFY(IsAllZero(alternate));
        return;
    }
    QCOMPARE(int(first.tableRow), row);
    QCOMPARE(int(first.vic), vic);
    // The clock and refresh rate taken from GetCeaFormat show that each lookup returns the
    // contents of that exact row.
    QCOMPARE(first.pixelClock, GetCeaFormat(row)->pixelClock);
    QCOMPARE(int(alternate.tableRow), alternateRow);
    QCOMPARE(int(alternate.vic), vic);
    QCOMPARE(alternate.refreshRate, GetCeaFormat(alternateRow)->refreshRate);
}

void tst_FORMAT_UTILS_CeaTable::lookupsOutParameter()
{
    T_FORMAT_PARAMETERS out;
    out.name = QStringLiteral("stale");
    Bool found = false;
    // The pointer overload must replace the whole record, and the stale name must not survive a
    // hit.
    FindCeaFormatByVic(&out, 16, &found);
    QVERIFY(found);
    QCOMPARE(int(out.tableRow), 30);
    QCOMPARE(out.refreshRate, DWord(59940));
    FindCeaFormatByVicAlternate(&out, 16, &found);
    QVERIFY(found);
    QCOMPARE(int(out.tableRow), 31);
    QCOMPARE(out.pixelClock, QWord(148500000));
    FindCeaFormatByVicAlternate(&out, 128, &found);
    QVERIFY(!found);
    QVERIFY(IsAllZero(out));
    // A nonzero field is set first so that the zeroing on a miss can be seen.
    out.vic = 3;
    FindCeaFormatByVic(&out, 0, &found);
    QVERIFY(!found);
    QVERIFY(IsAllZero(out));
    // Null pointers are tolerated.
    FindCeaFormatByVic(nullptr, 5, &found);
    // found is still written when the output pointer is null.
    QVERIFY(found);
    // The value-returning overloads accept a null found pointer. For VIC 5, the first row is at
    // 59.94 Hz and the alternate at 60 Hz; both are 1080 lines active.
    QCOMPARE(int(FindCeaFormatByVicAlternate(5, nullptr).refreshRate), 60000);
    QCOMPARE(int(FindCeaFormatByVic(5, nullptr).refreshRate), 59940);
    QCOMPARE(int(FindCeaFormatByVic(5, nullptr).vActive), 1080);
}

void tst_FORMAT_UTILS_CeaTable::everyVicFound()
{
    const QMap<int, int> first = ExpectedFirstRows();
    const QList<int> twoRows = Vics(TWO_ROW_VICS);
    for (auto it = first.cbegin(); it != first.cend(); ++it)
    {
        const int vic = it.key();
        Bool found = false;
        // VIC 1 is the only exception, because its search skips row 0.
        const int expectedFirst = (vic == 1) ? 1 : it.value();
        QVERIFY(int(FindCeaFormatByVic(Word(vic), &found).tableRow) == expectedFirst && found);
        // For a single-row VIC, the alternate lookup falls back to that row.
        const int expectedAlternate = it.value() + (twoRows.contains(vic) ? 1 : 0);
        QVERIFY(int(FindCeaFormatByVicAlternate(Word(vic), &found).tableRow) == expectedAlternate && found);
    }
    // Row 0 is still reachable by position even though the VIC lookup never returns it.
    QCOMPARE(GetCeaFormat(0)->vic, Word(1));
    // GetCeaFormat returns a pointer into the table itself, and row 243 is the last row.
    QCOMPARE(GetCeaFormat(243), &CEA_FORMAT_TABLE[243]);
}

QTEST_APPLESS_MAIN(tst_FORMAT_UTILS_CeaTable)
#include "tst_FORMAT_UTILS_CeaTable.moc"
