/*
 * Checks the broadcast and other format tables against fixed values and against each other.
 * tableShapes first holds every row to the same arithmetic: totals are sums of sync, porches and
 * active, and the line rate is the clock over hTotal, rounded. Data-driven slots then pin each
 * named group's rates, selected rows' full timings, and rows copied from CEA-861 rows found by VIC
 * and refresh rate. Further slots cover rows derived by halving, doubling or 1/1.001 scaling. The
 * last slots test the refresh-rate table and its index lookups, the nearest-broadcast search, and
 * the clock and line-rate helpers, including results past 32 bits.
 */
#include <QtTest>

#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_OtherTables.h"

namespace
{

// "1-3, 7" to {1, 2, 3, 7}.
QList<int> Rows(const char* text)
{
    QList<int> rows;
    for (const QString& part : QString::fromLatin1(text).split(QLatin1Char(','), Qt::SkipEmptyParts))
    {
        // A part without '-' gives first == last and so one row; "1-3, 7" yields parts "1-3" (rows
        // 1 to 3) and " 7" (trimmed to row 7). A reversed range such as "5-3" adds nothing.
        const QStringList bounds = part.trimmed().split(QLatin1Char('-'));
        for (int row = bounds.first().toInt(); row <= bounds.last().toInt(); row++)
        {
            rows.append(row);
        }
    }
    return rows;
}

QWord RoundDiv(QWord a, QWord b)
{
    // Rounds a/b half up: (2a + b) / 2b equals floor(a/b + 1/2). For 13500000 / 858 the quotient
    // is 15734.27, so the result is 15734, the 480i line rate.
    return (2 * a + b) / (2 * b);
}

// Horizontal and vertical timing, sync polarities and rates.
QList<QWord> Timing(const T_FORMAT_PARAMETERS& f)
{
    // Only timing fields are gathered, so two rows compare equal here even when their name, vic,
    // tableRow, aspect ratio, family, source, scan type or broadcast words differ.
    return {f.pixelClock,  f.refreshRate,  f.lineRate,        f.hTotal,        f.vTotal,
            f.vSync,       f.vBackPorch,   f.vActive,         f.vFrontPorch,   f.vBackPorch2,
            f.vActive2,    f.vFrontPorch2, f.hSync,           f.hBackPorch,    f.hActive,
            f.hFrontPorch, f.interlaced,   f.field2StartLine, f.hSyncPositive, f.vSyncPositive};
}

// The CEA-861 row of a VIC at a refresh rate.
const T_FORMAT_PARAMETERS* CeaRow(int vic, DWord refreshRate)
{
    // Linear scan that returns the first row matching both VIC and refresh rate, or nullptr when
    // none does; callers need the rate because one VIC can cover a rate and its 1/1.001 partner.
    for (const T_FORMAT_PARAMETERS& f : CEA_FORMAT_TABLE)
    {
        if (f.vic == vic && f.refreshRate == refreshRate)
        {
            return &f;
        }
    }
    return nullptr;
}

// Rates are in thousandths of a hertz, so 23976 is 23.976 Hz. RATES_10 keeps the first ten, up to
// 60000, and RATES_15 adds 95904 and 96000.
const QList<DWord> RATES_13 = {23976, 24000, 25000, 29970,  30000,  47952, 48000,
                               50000, 59940, 60000, 100000, 119880, 120000};
const QList<DWord> RATES_10 = RATES_13.mid(0, 10);
const QList<DWord> RATES_15 = {23976, 24000, 25000, 29970, 30000,  47952,  48000, 50000,
                               59940, 60000, 95904, 96000, 100000, 119880, 120000};

QList<QWord> List(std::initializer_list<QWord> values)
{
    // Lets brace lists of plain integers, or of mixed field types, be compared as one
    // QList<QWord>.
    return QList<QWord>(values);
}

} // namespace

// QTest::addColumn and QFETCH need QList<DWord> registered as a metatype to use it as a column
// type.
Q_DECLARE_METATYPE(QList<DWord>)

class tst_FORMAT_UTILS_OtherTables : public QObject
{
    Q_OBJECT

private slots:
    void tableShapes();
    void broadcastGroups_data();
    void broadcastGroups();
    void broadcastColumns();
    void broadcastTellingRows_data();
    void broadcastTellingRows();
    void broadcastRowsFromCea_data();
    void broadcastRowsFromCea();
    void broadcastDerivedRows();
    void otherGroups_data();
    void otherGroups();
    void otherColumns();
    void otherTellingRows_data();
    void otherTellingRows();
    void otherDerivedRows();
    void refreshRateTable();
    void nearestBroadcastFormat_data();
    void nearestBroadcastFormat();
    void refreshRateIndex_data();
    void refreshRateIndex();
    void clocksAndRates();
    void setFormatRates();
};

void tst_FORMAT_UTILS_OtherTables::tableShapes()
{
    QCOMPARE(BROADCAST_FORMAT_TABLE.size(), 74);
    QCOMPARE(OTHER_FORMAT_TABLE.size(), 231);
    for (const T_FORMAT_TABLE* table : {&BROADCAST_FORMAT_TABLE, &OTHER_FORMAT_TABLE})
    {
        for (int row = 0; row < table->size(); row++)
        {
            const T_FORMAT_PARAMETERS& f = (*table)[row];
            const QByteArray where = f.name.toLatin1() + " row " + QByteArray::number(row);
            // Every row stores its own index, no pixel repetition and no VIC, in both tables.
            QVERIFY2(f.tableRow == row && f.pixelRepetition == 1 && f.vic == 0, where);
            QVERIFY2(f.hTotal == f.hSync + f.hBackPorch + f.hActive + f.hFrontPorch, where);
            // Example: row 0 has a 13500000 Hz clock and hTotal 858, giving line rate 15734.
            QVERIFY2(f.lineRate == RoundDiv(f.pixelClock, f.hTotal), where);
            if (f.interlaced)
            {
                // Both fields together count every line twice over the frame. For row 0: 2*6 + 28
                // + 486 + 5 + 27 + 486 + 6 = 1050 = 2 * 525.
                QVERIFY2(2 * f.vSync + f.vBackPorch + f.vActive + f.vFrontPorch + f.vBackPorch2 + f.vActive2 +
                                 f.vFrontPorch2 ==
                             2 * f.vTotal,
                         where);
            }
            else
            {
                QVERIFY2(f.vTotal == f.vSync + f.vBackPorch + f.vActive + f.vFrontPorch, where);
                // Progressive rows leave the whole second-field set and the field-2 start line at
                // zero.
                QVERIFY2(f.vBackPorch2 == 0 && f.vActive2 == 0 && f.vFrontPorch2 == 0 &&
                             f.field2StartLine == 0,
                         where);
            }
        }
    }
    // The last index of each table is reachable through its getter.
    QCOMPARE(GetBroadcastFormat(73), &BROADCAST_FORMAT_TABLE[73]);
    QCOMPARE(GetOtherFormat(230), &OTHER_FORMAT_TABLE[230]);
}

void tst_FORMAT_UTILS_OtherTables::broadcastGroups_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<DWord>>("rates");
    QTest::addColumn<int>("family");
    QTest::addColumn<QList<int>>("aspects");
    // Each data row gives the first table row of a group, one rate per consecutive row, the
    // family, and aspect values; when aspects is shorter than rates, its last entry applies to the
    // remaining rows. 480i is rows 0 and 1, both at 59940, with aspects 1 and 4.
    QTest::newRow("480i") << 0 << "SDTV 480i" << QList<DWord>{59940, 59940} << 0 << QList<int>{1, 4};
    QTest::newRow("576i") << 2 << "SDTV 576i" << QList<DWord>{50000, 50000} << 0 << QList<int>{1, 4};
    QTest::newRow("480p") << 4 << "EDTV 480p" << QList<DWord>{59940, 59940} << 1 << QList<int>{1, 4};
    QTest::newRow("576p") << 6 << "EDTV 576p" << QList<DWord>{50000, 50000} << 1 << QList<int>{1, 4};
    QTest::newRow("720p") << 8 << "HDTV 720p"
                          << QList<DWord>{23976, 24000, 25000, 29970, 30000, 50000, 59940, 60000} << 2
                          << QList<int>{4};
    QTest::newRow("1035i") << 16 << "HDTV 1035i" << QList<DWord>{59940, 60000} << 2 << QList<int>{4};
    QTest::newRow("1080i") << 18 << "HDTV 1080i" << QList<DWord>{50000, 59940, 60000} << 2 << QList<int>{4};
    QTest::newRow("1080PsF") << 21 << "HDTV 1080PsF" << QList<DWord>{50000, 59940, 60000} << 2
                             << QList<int>{4};
    QTest::newRow("1080p") << 24 << "HDTV 1080p" << RATES_15 << 2 << QList<int>{4};
    QTest::newRow("2K") << 39 << "CINEMA 2K" << RATES_15 << 2 << QList<int>{5};
    QTest::newRow("2160p") << 54 << "UHDTV 2160p" << RATES_10 << 3 << QList<int>{4};
    QTest::newRow("4K") << 64 << "CINEMA 4K" << RATES_10 << 3 << QList<int>{5};
}

void tst_FORMAT_UTILS_OtherTables::broadcastGroups()
{
    QFETCH(int, first);
    QFETCH(QString, name);
    QFETCH(QList<DWord>, rates);
    QFETCH(int, family);
    QFETCH(QList<int>, aspects);
    for (int i = 0; i < rates.size(); i++)
    {
        const T_FORMAT_PARAMETERS& f = *GetBroadcastFormat(first + i);
        QCOMPARE(f.name, name);
        QCOMPARE(f.refreshRate, rates.at(i));
        QCOMPARE(int(f.family), family);
        // qMin clamps the index so a one-entry aspect list covers the whole group.
        QCOMPARE(int(f.aspectRatio), aspects.at(qMin(i, aspects.size() - 1)));
        QCOMPARE(f.source, FORMAT_SOURCE_BROADCAST);
    }
    // The groups follow one another without a gap.
    const int next = first + rates.size();
    // The row after the group must be the table's end (74), a different name, or a lower rate. A
    // higher-rate row of the same name would mean the group's rate list is incomplete. For
    // example, 1080p starts at 24 with 15 rates, so row 39 must not be a faster 1080p row.
    QVERIFY(next == 74 || GetBroadcastFormat(next)->name != name ||
            GetBroadcastFormat(next)->refreshRate < rates.last());
}

void tst_FORMAT_UTILS_OtherTables::broadcastColumns()
{
    // Rows listed here have both syncs negative, and every other broadcast row has both positive.
    const QList<int> negativeSyncs = Rows("0-7, 16-17, 39-53");
    const QList<int> interlaced = Rows("0-3, 16-23");
    // Both broadcast words depend only on the format name; the UHDTV and CINEMA 4K groups carry
    // zero in both.
    const QMap<QString, QPair<int, int>> words = {
        {"SDTV 480i", {1, 366}},    {"SDTV 576i", {1, 372}},      {"EDTV 480p", {1, 795}},
        {"EDTV 576p", {1, 800}},    {"HDTV 720p", {261, 1280}},   {"HDTV 1035i", {133, 880}},
        {"HDTV 1080i", {133, 880}}, {"HDTV 1080PsF", {133, 880}}, {"HDTV 1080p", {133, 1980}},
        {"CINEMA 2K", {133, 1980}}, {"UHDTV 2160p", {0, 0}},      {"CINEMA 4K", {0, 0}}};
    const QMap<QString, QPair<int, int>> fields = {// field2StartLine, scanType
                                                   {"SDTV 480i", {263, 2}},
                                                   {"SDTV 576i", {314, 1}},
                                                   {"HDTV 1035i", {564, 2}},
                                                   {"HDTV 1080i", {564, 1}},
                                                   {"HDTV 1080PsF", {564, 3}}};
    const QList<QWord> slowClocks = {13500000, 27000000, 74175824, 148351648, 296703297, 593406593};
    for (int row = 0; row < BROADCAST_FORMAT_TABLE.size(); row++)
    {
        const T_FORMAT_PARAMETERS& f = BROADCAST_FORMAT_TABLE[row];
        const QByteArray where = QByteArray("row ") + QByteArray::number(row);
        const int positive = negativeSyncs.contains(row) ? 0 : 1;
        QVERIFY2(f.hSyncPositive == positive && f.vSyncPositive == positive, where);
        // broadcastFlag1 is clear only for rows 0-7 (SD and ED), and broadcastFlag2 is set only
        // for the two 1035i rows 16-17.
        QVERIFY2(f.broadcastFlag1 == (row <= 7 ? 0 : 1), where);
        QVERIFY2(f.broadcastFlag2 == (row == 16 || row == 17 ? 1 : 0), where);
        QVERIFY2(words.contains(f.name), where);
        QVERIFY2(f.broadcastWord1 == words.value(f.name).first &&
                     f.broadcastWord2 == words.value(f.name).second,
                 where);
        // The interlaced list includes the 1080PsF rows 21-23, which carry interlaced = 1 with
        // their own scan type from the fields map.
        if (interlaced.contains(row))
        {
            QVERIFY2(f.interlaced == 1, where);
            QVERIFY2(f.field2StartLine == fields.value(f.name).first, where);
            QVERIFY2(int(f.scanType) == fields.value(f.name).second, where);
        }
        else
        {
            QVERIFY2(f.interlaced == 0 && f.scanType == SCAN_TYPE_PROGRESSIVE, where);
        }
        // A rate that is not a whole number of hertz must use one of the listed clocks. These are
        // the 13.5 and 27 MHz SD clocks, or a larger integer clock divided by 1.001 and rounded,
        // for example 74250000 / 1.001 to 74175824.
        if (f.refreshRate % 1000 != 0)
        {
            QVERIFY2(slowClocks.contains(f.pixelClock), where);
        }
    }
}

void tst_FORMAT_UTILS_OtherTables::broadcastTellingRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<QWord>>("rates"); // clock, refresh, line
    QTest::addColumn<QList<QWord>>("h");     // sync, back porch, active, front porch, total
    QTest::addColumn<QList<QWord>>("v");     // sync, first set, second set, total
    // The v list holds sync, back porch, active and front porch of field 1, then back porch,
    // active and front porch of field 2, then the total; progressive rows have zeros in the second
    // set.
    QTest::newRow("0") << 0 << "SDTV 480i" << List({13500000, 59940, 15734}) << List({62, 57, 720, 19, 858})
                       << List({6, 28, 486, 5, 27, 486, 6, 525});
    QTest::newRow("2") << 2 << "SDTV 576i" << List({13500000, 50000, 15625}) << List({63, 69, 720, 12, 864})
                       << List({5, 39, 576, 5, 40, 576, 4, 625});
    QTest::newRow("4") << 4 << "EDTV 480p" << List({27000000, 59940, 31469}) << List({62, 60, 720, 16, 858})
                       << List({6, 30, 483, 6, 0, 0, 0, 525});
    // Row 8 pads the 720p front porch to 2585 so that 40 + 220 + 1280 + 2585 = 4125 and 74175824 /
    // 4125 rounds to 17982.
    QTest::newRow("8") << 8 << "HDTV 720p" << List({74175824, 23976, 17982})
                       << List({40, 220, 1280, 2585, 4125}) << List({5, 20, 720, 5, 0, 0, 0, 750});
    QTest::newRow("16") << 16 << "HDTV 1035i" << List({74175824, 59940, 33716})
                        << List({44, 148, 1920, 88, 2200}) << List({10, 70, 1034, 11, 69, 1036, 10, 1125});
    QTest::newRow("21") << 21 << "HDTV 1080PsF" << List({74250000, 50000, 28125})
                        << List({44, 148, 1920, 528, 2640}) << List({10, 30, 1080, 5, 31, 1080, 4, 1125});
    QTest::newRow("39") << 39 << "CINEMA 2K" << List({74175824, 23976, 26973})
                        << List({44, 148, 2048, 510, 2750}) << List({5, 36, 1080, 4, 0, 0, 0, 1125});
    QTest::newRow("43") << 43 << "CINEMA 2K" << List({74250000, 30000, 33750})
                        << List({44, 20, 2048, 88, 2200}) << List({5, 36, 1080, 4, 0, 0, 0, 1125});
}

void tst_FORMAT_UTILS_OtherTables::broadcastTellingRows()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QList<QWord>, rates);
    QFETCH(QList<QWord>, h);
    QFETCH(QList<QWord>, v);
    const T_FORMAT_PARAMETERS& f = *GetBroadcastFormat(row);
    QCOMPARE(f.name, name);
    QCOMPARE(List({f.pixelClock, f.refreshRate, f.lineRate}), rates);
    QCOMPARE(List({f.hSync, f.hBackPorch, f.hActive, f.hFrontPorch, f.hTotal}), h);
    QCOMPARE(List({f.vSync, f.vBackPorch, f.vActive, f.vFrontPorch, f.vBackPorch2, f.vActive2, f.vFrontPorch2,
                   f.vTotal}),
             v);
}

void tst_FORMAT_UTILS_OtherTables::broadcastRowsFromCea_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QList<int>>("vics");
    // Rows and VICs pair up by position. A VIC that appears twice covers two broadcast rows at
    // different rates, and CeaRow separates them by each row's own rate: VIC 62 serves rows 11 and
    // 12 at 29.97 and 30 Hz.
    QTest::newRow("576p") << QList<int>{6, 7} << QList<int>{17, 17};
    QTest::newRow("720p") << QList<int>{10, 11, 12, 13, 14, 15} << QList<int>{61, 62, 62, 19, 4, 4};
    QTest::newRow("1080i") << QList<int>{18, 19, 20} << QList<int>{20, 5, 5};
    QTest::newRow("1080p") << QList<int>{24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 36, 37, 38}
                           << QList<int>{32, 32, 33, 34, 34, 111, 111, 31, 16, 16, 64, 63, 63};
    QTest::newRow("2160p") << QList<int>{54, 55, 56, 57, 58, 59, 60, 61, 62, 63}
                           << QList<int>{93, 93, 94, 95, 95, 114, 114, 96, 97, 97};
    QTest::newRow("4K") << QList<int>{64, 65, 66, 67, 68, 69, 70, 71, 72, 73}
                        << QList<int>{98, 98, 99, 100, 100, 115, 115, 101, 102, 102};
}

void tst_FORMAT_UTILS_OtherTables::broadcastRowsFromCea()
{
    QFETCH(QList<int>, rows);
    QFETCH(QList<int>, vics);
    for (int i = 0; i < rows.size(); i++)
    {
        const T_FORMAT_PARAMETERS& f = *GetBroadcastFormat(rows.at(i));
        // The lookup uses the broadcast row's refresh rate, so the CEA row must exist at exactly
        // that rate.
        const T_FORMAT_PARAMETERS* cea = CeaRow(vics.at(i), f.refreshRate);
        QVERIFY2(cea != nullptr, qPrintable(QString::number(rows.at(i))));
        // Only timing fields must agree; names, VICs and aspect ratios can differ from the CEA
        // row.
        QVERIFY2(Timing(f) == Timing(*cea), qPrintable(QString::number(rows.at(i))));
    }
}

void tst_FORMAT_UTILS_OtherTables::broadcastDerivedRows()
{
    // The two rows of 480i, 576i and 480p differ only in aspect ratio.
    for (int row : {0, 2, 4, 6})
    {
        // Rows 0/1, 2/3, 4/5 and 6/7 are each one timing listed twice.
        QCOMPARE(Timing(*GetBroadcastFormat(row)), Timing(*GetBroadcastFormat(row + 1)));
    }
    // 1035i at 60 Hz.
    QCOMPARE(List({GetBroadcastFormat(17)->pixelClock, GetBroadcastFormat(17)->lineRate}),
             List({74250000, 33750}));
    // 720p at 24 Hz: the 23.976 Hz raster at the integer-rate clock.
    T_FORMAT_PARAMETERS expected = *GetBroadcastFormat(8);
    // Same totals as row 8, so the line rate becomes 74250000 / 4125 = 18000.
    expected.pixelClock = 74250000;
    expected.refreshRate = 24000;
    expected.lineRate = 18000;
    QCOMPARE(Timing(*GetBroadcastFormat(9)), Timing(expected));
    // 1080PsF equals 1080i of the same rate but for the scan type.
    for (int i = 0; i < 3; i++)
    {
        // 1080PsF rows 21-23 and 1080i rows 18-20 share the rates 50, 59.94 and 60 Hz, so index i
        // pairs equal rates.
        QCOMPARE(Timing(*GetBroadcastFormat(21 + i)), Timing(*GetBroadcastFormat(18 + i)));
        QCOMPARE(GetBroadcastFormat(21 + i)->scanType, SCAN_TYPE_INTERLACED_3);
        QCOMPARE(GetBroadcastFormat(18 + i)->scanType, SCAN_TYPE_INTERLACED_1);
    }
    // 95.904 and 96 Hz repeat the 47.952 and 48 Hz rasters at twice the clock.
    QCOMPARE(GetBroadcastFormat(35)->pixelClock, 2 * GetBroadcastFormat(30)->pixelClock);
    QCOMPARE(GetBroadcastFormat(34)->pixelClock, QWord(296703297)); // 297 MHz / 1.001
    for (int row : {34, 35})
    {
        const T_FORMAT_PARAMETERS& f = *GetBroadcastFormat(row);
        const T_FORMAT_PARAMETERS& half = *GetBroadcastFormat(row - 5);
        QCOMPARE(f.refreshRate, 2 * half.refreshRate);
        QCOMPARE(List({f.hTotal, f.vTotal, f.hFrontPorch, f.hActive}),
                 List({half.hTotal, half.vTotal, half.hFrontPorch, half.hActive}));
    }
    // CINEMA 2K: the 1080p row with 128 more active pixels taken from a porch.
    for (int i = 0; i < 15; i++)
    {
        const T_FORMAT_PARAMETERS& hd = *GetBroadcastFormat(24 + i);
        const T_FORMAT_PARAMETERS& cinema = *GetBroadcastFormat(39 + i);
        T_FORMAT_PARAMETERS expected = hd;
        expected.hActive = 2048;
        // With an 88-pixel front porch the 128 pixels come out of the back porch, 148 - 128 = 20.
        // Otherwise they come out of the front porch: 638 becomes 510, as in row 39, where 44 +
        // 148 + 2048 + 510 = 2750 keeps the total.
        if (hd.hFrontPorch == 88)
        {
            expected.hBackPorch = 20;
        }
        else
        {
            QVERIFY(hd.hFrontPorch == 638 || hd.hFrontPorch == 528);
            expected.hFrontPorch = hd.hFrontPorch - 128;
        }
        // Every CINEMA 2K row has both syncs negative, matching rows 39-53 of the negative-sync
        // list in broadcastColumns.
        expected.hSyncPositive = 0;
        expected.vSyncPositive = 0;
        QVERIFY2(Timing(cinema) == Timing(expected), qPrintable(QString::number(39 + i)));
    }
}

void tst_FORMAT_UTILS_OtherTables::otherGroups_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<DWord>>("rates");
    // Same layout as broadcastGroups_data but only name and rates are checked. Rows 31-49 are
    // covered by otherColumns instead, except 34-35, which appear in both.
    QTest::newRow("0") << 0 << "800x480 WVGA" << QList<DWord>{60000};
    QTest::newRow("1-2") << 1 << "1280x600 CVT" << QList<DWord>{49819, 59900};
    QTest::newRow("3") << 3 << "1366x768 WXGA" << QList<DWord>{50000};
    QTest::newRow("4-7") << 4 << "1366x800 GTF" << QList<DWord>{50000, 60000, 72000, 75000};
    QTest::newRow("8") << 8 << "1360x1024 CVT" << QList<DWord>{49891};
    QTest::newRow("9-11") << 9 << "1360x1024 GTF" << QList<DWord>{60000, 72000, 75000};
    QTest::newRow("12") << 12 << "1920x1080 CVT" << QList<DWord>{59934};
    QTest::newRow("13") << 13 << "2048x1080 2K" << QList<DWord>{60000};
    QTest::newRow("14") << 14 << "2560x1440 CVT" << QList<DWord>{49964};
    QTest::newRow("15-17") << 15 << "2560x1440 WQHD" << QList<DWord>{59951, 119998, 144000};
    QTest::newRow("18-20") << 18 << "2048x1536 QXGA" << QList<DWord>{50000, 59980, 60000};
    QTest::newRow("21-22") << 21 << "HDTV 1080p" << QList<DWord>{47952, 48000};
    QTest::newRow("23-24") << 23 << "1088x817 CVT" << QList<DWord>{49859, 59832};
    QTest::newRow("25-26") << 25 << "1440x1080 CVT" << QList<DWord>{49975, 59989};
    QTest::newRow("27-28") << 27 << "3440x1440 CVT" << QList<DWord>{49958, 59973};
    QTest::newRow("29-30") << 29 << "2560x2048 CVT" << QList<DWord>{49967, 59980};
    QTest::newRow("34-35") << 34 << "1152x864 CVT" << QList<DWord>{49914, 59959};
    QTest::newRow("50-62") << 50 << "1920x2160" << RATES_13;
    QTest::newRow("63-75") << 63 << "2048x2160" << RATES_13;
    QTest::newRow("76") << 76 << "1792x1344 CVT" << QList<DWord>{49904};
    QTest::newRow("77") << 77 << "1856x1392 CVT" << QList<DWord>{49975};
    QTest::newRow("78-79") << 78 << "UHDTV 2160p" << QList<DWord>{47952, 48000};
    QTest::newRow("80-92") << 80 << "3840x1080" << RATES_13;
    QTest::newRow("93-105") << 93 << "4096x1080" << RATES_13;
    QTest::newRow("106-108") << 106 << "PROJECTOR 1200p" << QList<DWord>{50000, 59940, 60000};
    QTest::newRow("109-121") << 109 << "1080x1920 CVT" << RATES_13;
    QTest::newRow("122-123") << 122 << "1200x1920 CVT" << QList<DWord>{50000, 60000};
    // The 3840x1600 group lists 60 Hz twice: row 133 from RATES_10 and a further row 134, told
    // apart in otherDerivedRows.
    QTest::newRow("124-134") << 124 << "3840x1600 CVT" << (RATES_10 + QList<DWord>{60000});
    const char* groups[] = {"3840x2160 CVT", "3840x2400 CVT", "4096x2160 CVT",
                            "5120x1440 CVT", "5760x1080 CVT", "5760x1200 CVT",
                            "7680x1080 CVT", "7680x1200 CVT", "8192x1080 CVT"};
    // Nine groups of ten rows at RATES_10, starting at 135 in steps of 10, so they fill rows 135
    // to 224.
    for (int i = 0; i < 9; i++)
    {
        QTest::newRow(groups[i]) << 135 + 10 * i << groups[i] << RATES_10;
    }
    QTest::newRow("225") << 225 << "4096x2160 CVTRB2" << QList<DWord>{50000};
    QTest::newRow("226") << 226 << "1920x1080 CVT" << QList<DWord>{72000};
    QTest::newRow("227") << 227 << "1920x1080" << QList<DWord>{144000};
    QTest::newRow("228-229") << 228 << "HDTV 1080p" << QList<DWord>{239760, 240000};
    QTest::newRow("230") << 230 << "2560x1080 CVTRB" << QList<DWord>{144000};
}

void tst_FORMAT_UTILS_OtherTables::otherGroups()
{
    QFETCH(int, first);
    QFETCH(QString, name);
    QFETCH(QList<DWord>, rates);
    for (int i = 0; i < rates.size(); i++)
    {
        const T_FORMAT_PARAMETERS& f = *GetOtherFormat(first + i);
        QCOMPARE(f.name, name);
        QCOMPARE(f.refreshRate, rates.at(i));
    }
}

void tst_FORMAT_UTILS_OtherTables::otherColumns()
{
    // Only these rows are in the HDTV family; every other row in the table, including the HDTV
    // 1080p rows 21-22, must be in the computer family.
    const QList<int> hdtv = Rows("50-59, 63-72, 78-89, 93-102, 106-108, 228-229");
    const char* near50[] = {"800x600",   "848x480",   "1024x768",  "1152x864",  "1152x864",
                            "1280x768",  "1280x800",  "1280x960",  "1280x1024", "1360x768",
                            "1400x1050", "1440x900",  "1600x900",  "1600x1200", "1680x1050",
                            "1920x1200", "1920x1440", "2048x1152", "2560x1600"};
    for (int row = 31; row <= 49; row++)
    {
        const T_FORMAT_PARAMETERS& f = *GetOtherFormat(row);
        QCOMPARE(f.name, QString::fromLatin1(near50[row - 31]) + QStringLiteral(" CVT"));
        // Row 35 is the 59.959 Hz member of the 1152x864 pair (rows 34-35), so it is left out of
        // the near-50 Hz range.
        if (row != 35)
        {
            QVERIFY2(f.refreshRate >= 49540 && f.refreshRate <= 49980, qPrintable(QString::number(row)));
        }
    }
    for (int row = 0; row < OTHER_FORMAT_TABLE.size(); row++)
    {
        const T_FORMAT_PARAMETERS& f = OTHER_FORMAT_TABLE[row];
        const QByteArray where = QByteArray("row ") + QByteArray::number(row);
        QVERIFY2(f.source == FORMAT_SOURCE_OTHER, where);
        QVERIFY2(f.family == (hdtv.contains(row) ? FORMAT_FAMILY_HDTV : FORMAT_FAMILY_COMPUTER), where);
        QVERIFY2(f.interlaced == 0 && f.scanType == SCAN_TYPE_PROGRESSIVE, where);
        // Rows 21-22 alone carry broadcast flag 1 and the words 133 and 1980, the same words as
        // the broadcast HDTV 1080p group.
        const bool carriesWords = (row == 21 || row == 22);
        QVERIFY2(f.broadcastFlag1 == (carriesWords ? 1 : 0) && f.broadcastFlag2 == 0, where);
        QVERIFY2(f.broadcastWord1 == (carriesWords ? 133 : 0) &&
                     f.broadcastWord2 == (carriesWords ? 1980 : 0),
                 where);
        // The size in a name is the row's raster.
        const QString size = QStringLiteral("%1x%2").arg(f.hActive).arg(f.vActive);
        // A name that starts with a digit must begin with hActive x vActive. Names starting with
        // letters, such as HDTV, UHDTV or PROJECTOR, are not checked.
        QVERIFY2(f.name.startsWith(size) || !f.name.at(0).isDigit(), where);
        if (f.name.endsWith(QLatin1String(" GTF")))
        {
            QVERIFY2(f.vSync == 3 && f.vFrontPorch == 1 && f.hSyncPositive == 0 && f.vSyncPositive == 1,
                     where);
        }
        // " CVT" also matches the CVTRB and CVTRB2 names, so those rows need opposite sync
        // polarities too.
        if (f.name.contains(QLatin1String(" CVT")))
        {
            QVERIFY2(f.hSyncPositive != f.vSyncPositive, where);
        }
    }
}

void tst_FORMAT_UTILS_OtherTables::otherTellingRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<QWord>>("rates"); // clock, refresh
    QTest::addColumn<QList<QWord>>("h");     // sync, back porch, active, front porch, total
    // All rows of this table are progressive, so the vertical list has no second-field set.
    QTest::addColumn<QList<QWord>>("v");     // sync, back porch, active, front porch, total
    QTest::addColumn<QList<QWord>>("syncs"); // horizontal, vertical positive
    QTest::addColumn<int>("aspect");
    // Row 0: 80 + 60 + 800 + 60 = 1000 and 3 + 14 + 480 + 28 = 525.
    QTest::newRow("0") << 0 << "800x480 WVGA" << List({31500000, 60000}) << List({80, 60, 800, 60, 1000})
                       << List({3, 14, 480, 28, 525}) << List({0, 0}) << int(ASPECT_15_9);
    QTest::newRow("5") << 5 << "1366x800 GTF" << List({89424000, 60000}) << List({144, 218, 1366, 72, 1800})
                       << List({3, 24, 800, 1, 828}) << List({0, 1}) << int(ASPECT_UNDEFINED);
    QTest::newRow("12") << 12 << "1920x1080 CVT" << List({138500000, 59934}) << List({32, 80, 1920, 48, 2080})
                        << List({5, 23, 1080, 3, 1111}) << List({1, 0}) << int(ASPECT_16_9);
    QTest::newRow("13") << 13 << "2048x1080 2K" << List({148500000, 60000}) << List({88, 48, 2048, 16, 2200})
                        << List({5, 36, 1080, 4, 1125}) << List({1, 1}) << int(ASPECT_256_135);
    QTest::newRow("106") << 106 << "PROJECTOR 1200p" << List({148500000, 50000})
                         << List({20, 415, 1920, 44, 2399}) << List({5, 29, 1200, 4, 1238}) << List({0, 0})
                         << int(ASPECT_16_10);
    QTest::newRow("225") << 225 << "4096x2160 CVTRB2" << List({461656800, 50000})
                         << List({32, 40, 4096, 8, 4176}) << List({8, 6, 2160, 37, 2211}) << List({1, 0})
                         << int(ASPECT_UNDEFINED);
}

void tst_FORMAT_UTILS_OtherTables::otherTellingRows()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QList<QWord>, rates);
    QFETCH(QList<QWord>, h);
    QFETCH(QList<QWord>, v);
    QFETCH(QList<QWord>, syncs);
    QFETCH(int, aspect);
    const T_FORMAT_PARAMETERS& f = *GetOtherFormat(row);
    QCOMPARE(f.name, name);
    QCOMPARE(List({f.pixelClock, f.refreshRate}), rates);
    QCOMPARE(List({f.hSync, f.hBackPorch, f.hActive, f.hFrontPorch, f.hTotal}), h);
    QCOMPARE(List({f.vSync, f.vBackPorch, f.vActive, f.vFrontPorch, f.vTotal}), v);
    QCOMPARE(List({f.hSyncPositive, f.vSyncPositive}), syncs);
    QCOMPARE(int(f.aspectRatio), aspect);
}

void tst_FORMAT_UTILS_OtherTables::otherDerivedRows()
{
    // Split rasters: the CTA-861 3840x2160 and 4096x2160 timings with the clock
    // and every horizontal (or vertical) value halved.
    const QList<int> vics2160 = {93, 93, 94, 95, 95, 114, 114, 96, 97, 97, 117, 118, 118};
    const QList<int> vics4k = {98, 98, 99, 100, 100, 115, 115, 101, 102, 102, 218, 219, 219};
    for (int i = 0; i < 13; i++)
    {
        const bool integerRate = RATES_13.at(i) % 1000 == 0;
        // Rows 50 and 63 are the side-by-side halves (horizontal values halved). Rows 80 and 93
        // are the top-and-bottom halves (vertical values halved). Index i runs through RATES_13 in
        // each group.
        const QList<QPair<int, int>> groups = {
            {50, vics2160.at(i)}, {63, vics4k.at(i)}, {80, vics2160.at(i)}, {93, vics4k.at(i)}};
        for (int g = 0; g < groups.size(); g++)
        {
            const T_FORMAT_PARAMETERS& f = *GetOtherFormat(groups.at(g).first + i);
            const T_FORMAT_PARAMETERS* cea = CeaRow(groups.at(g).second, RATES_13.at(i));
            QVERIFY(cea != nullptr);
            T_FORMAT_PARAMETERS expected = *cea;
            if (g < 2)
            {
                for (Word* value : {&expected.hSync, &expected.hBackPorch, &expected.hActive,
                                    &expected.hFrontPorch, &expected.hTotal})
                {
                    *value /= 2;
                }
            }
            else
            {
                for (Word* value :
                     {&expected.vBackPorch, &expected.vActive, &expected.vFrontPorch, &expected.vTotal})
                {
                    *value /= 2;
                }
                expected.vSync /= 2;
            }
            // Halved integer-rate clock; the 1/1.001 member divides that.
            const QWord integerClock =
                CeaRow(groups.at(g).second, (RATES_13.at(i) + 500) / 1000 * 1000)->pixelClock;
            // The fractional clock is the halved integer clock scaled by 1000/1001 and rounded. An
            // integer clock of 297000000 halves to 148500000, which becomes 148351648.
            expected.pixelClock = integerRate ? integerClock / 2 : RoundDiv(integerClock / 2 * 1000, 1001);
            // Horizontal halving keeps the line rate; vertical halving leaves hTotal whole while
            // the clock halves, so the line rate halves.
            expected.lineRate = DWord(RoundDiv(expected.pixelClock, expected.hTotal));
            QVERIFY2(Timing(f) == Timing(expected), qPrintable(QString::number(groups.at(g).first + i)));
        }
    }
    // 1/1.001 members of the CVT groups share the totals of their partner; in
    // rows 109-121 the clock is the partner's / 1.001, in rows 124-224 every
    // clock is hTotal x vTotal x rate.
    for (int first : {109, 124, 135, 145, 155, 165, 175, 185, 195, 205, 215})
    {
        // Rows 109-121 follow RATES_13; every other listed group has ten rows at RATES_10.
        const int count = (first == 109) ? 13 : 10;
        for (int i = 0; i < count; i++)
        {
            const T_FORMAT_PARAMETERS& f = *GetOtherFormat(first + i);
            if (first != 109)
            {
                // Rates are in thousandths of a hertz, hence the division by 1000. The QWord cast
                // makes the product 64-bit before it can wrap. For example, 2200 * 1125 * 60000 /
                // 1000 = 148500000.
                QCOMPARE(f.pixelClock, RoundDiv(QWord(f.hTotal) * f.vTotal * f.refreshRate, 1000));
            }
            // In both rate lists each 1/1.001 rate sits directly before its integer rate (59940
            // before 60000), so the partner is the next row and never lies past the group.
            if (f.refreshRate % 1000 != 0)
            {
                const T_FORMAT_PARAMETERS& partner = *GetOtherFormat(first + i + 1);
                QCOMPARE(List({f.hTotal, f.vTotal}), List({partner.hTotal, partner.vTotal}));
                if (first == 109)
                {
                    QCOMPARE(f.pixelClock, RoundDiv(partner.pixelClock * 1000, 1001));
                }
            }
        }
    }
    // The 3840x1600 group ends with a reduced-blanking 60 Hz row.
    QCOMPARE(List({GetOtherFormat(134)->hSyncPositive, GetOtherFormat(134)->vSyncPositive,
                   QWord(GetOtherFormat(134)->hTotal - GetOtherFormat(134)->hActive)}),
             List({1, 0, 160}));
    QCOMPARE(GetOtherFormat(133)->hSyncPositive, Byte(0));
    // GTF rows of 1366 pixels: the two pixels short of 1368 sit in the front
    // porch at 50 Hz and in the back porch at the other rates.
    QCOMPARE(GetOtherFormat(4)->hBackPorch - GetOtherFormat(4)->hFrontPorch - GetOtherFormat(4)->hSync, -2);
    for (int row : {5, 6, 7})
    {
        QCOMPARE(GetOtherFormat(row)->hBackPorch - GetOtherFormat(row)->hFrontPorch -
                     GetOtherFormat(row)->hSync,
                 2);
    }
}

void tst_FORMAT_UTILS_OtherTables::refreshRateTable()
{
    // Twenty entries ending in 0; index 13 is 95900, not 95904.
    const DWord expected[20] = {23976, 24000, 25000, 29970, 30000, 47952,  48000,  50000,  59940,  60000,
                                72000, 75000, 85000, 95900, 96000, 100000, 119880, 120000, 144000, 0};
    for (int i = 0; i < 20; i++)
    {
        QCOMPARE(REFRESH_RATE_TABLE[i], expected[i]);
        QCOMPARE(GetRefreshRateOfIndex(i), expected[i]);
    }
    // Indices past either end give 0 rather than reading outside the table.
    QCOMPARE(GetRefreshRateOfIndex(20), DWord(0));
    QCOMPARE(GetRefreshRateOfIndex(-1), DWord(0));
}

void tst_FORMAT_UTILS_OtherTables::nearestBroadcastFormat_data()
{
    QTest::addColumn<uint>("lineRate");
    QTest::addColumn<uint>("refreshRate");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("row"); // -7 when the row is left untouched
    // found starts at -7, so -7 means the row was not written. A line or refresh rate of 14 fails
    // without writing. Off-target line rates still write the nearest row, so "line rate off"
    // returns false yet reports row 5. A 15 Hz miss is accepted and 16 Hz is not. Among equal
    // timings the later row wins, as rows 0 and 1 show.
    QTest::newRow("480i, later row wins") << 15734u << 59940u << true << 1;
    QTest::newRow("33750 Hz at 60") << 33750u << 60000u << true << 23;
    QTest::newRow("line rate off") << 31000u << 59940u << false << 5;
    QTest::newRow("line rate 14") << 14u << 60000u << false << -7;
    QTest::newRow("refresh 14") << 33750u << 14u << false << -7;
    QTest::newRow("15 Hz off") << 33735u << 60000u << true << 23;
    QTest::newRow("16 Hz off") << 33734u << 60000u << false << 23;
    QTest::newRow("4K 24 Hz") << 54000u << 24000u << true << 65;
}

void tst_FORMAT_UTILS_OtherTables::nearestBroadcastFormat()
{
    QFETCH(uint, lineRate);
    QFETCH(uint, refreshRate);
    QFETCH(bool, result);
    QFETCH(int, row);
    int found = -7;
    QCOMPARE(FindNearestBroadcastFormat(lineRate, refreshRate, &found), result);
    QCOMPARE(found, row);
    // A null out-pointer must give the same result without writing anything.
    QCOMPARE(FindNearestBroadcastFormat(lineRate, refreshRate, nullptr), result);
}

void tst_FORMAT_UTILS_OtherTables::refreshRateIndex_data()
{
    QTest::addColumn<uint>("rate");
    QTest::addColumn<uint>("index");
    QTest::addColumn<uint>("tolerant");
    // The plain lookup takes the nearest entry and breaks ties upward: 59970 is midway between
    // 59940 (8) and 60000 (9), so it gives 9, and 59969 gives 8. Above 144000 the plain lookup
    // stays at 18. The tolerant one switches to 19, the 0 entry, from 158400 = 1.1 * 144000
    // upward.
    QTest::newRow("59970 midpoint up") << 59970u << 9u << 9u;
    QTest::newRow("59969") << 59969u << 8u << 8u;
    QTest::newRow("1000") << 1000u << 0u << 0u;
    QTest::newRow("200000") << 200000u << 18u << 19u;
    QTest::newRow("150000") << 150000u << 18u << 18u;
    QTest::newRow("158399") << 158399u << 18u << 18u;
    QTest::newRow("158400") << 158400u << 18u << 19u;
    QTest::newRow("exact 60") << 60000u << 9u << 9u;
    QTest::newRow("95904") << 95904u << 13u << 13u;
    QTest::newRow("85 Hz") << 85000u << 12u << 12u;
}

void tst_FORMAT_UTILS_OtherTables::refreshRateIndex()
{
    QFETCH(uint, rate);
    QFETCH(uint, index);
    QFETCH(uint, tolerant);
    QCOMPARE(GetRefreshRateIndex(rate), DWord(index));
    QCOMPARE(GetRefreshRateIndexTolerant(rate), DWord(tolerant));
}

void tst_FORMAT_UTILS_OtherTables::clocksAndRates()
{
    // Clock = rate * hTotal * vTotal / 1000, halved when interlaced: 60 * 2200 * 1125 = 148500000.
    QCOMPARE(ComputePixelClock(60000, 2200, 1125, false), QWord(148500000));
    QCOMPARE(ComputePixelClock(60000, 2200, 1125, true), QWord(74250000));
    // 59.94 * 2200 * 1125 gives exactly 148351500, not the 1/1.001 form used in the tables.
    QCOMPARE(ComputePixelClock(59940, 2200, 1125, false), QWord(148351500));
    // Line rate = rate * vTotal / 1000, halved when interlaced: 60 * 1125 = 67500, and 33750 for
    // the interlaced case.
    QCOMPARE(ComputeLineRate(60000, 1125, false), DWord(67500));
    QCOMPARE(ComputeLineRate(60000, 1125, true), DWord(33750));
    // Beyond 32 bits: 10240x4320 at 120 Hz.
    QCOMPARE(ComputePixelClock(120000, 11000, 4500, false), QWord(5940000000ULL));
    QCOMPARE(ComputeLineRate(240000, 20000, false), DWord(4800000));
}

void tst_FORMAT_UTILS_OtherTables::setFormatRates()
{
    T_FORMAT_PARAMETERS f = *GetCeaFormat(31); // 1920x1080 at 60 Hz
    // The totals stay fixed while the rates follow: 50 * 1125 = 56250 lines per second and 56250 *
    // 2200 = 123750000 Hz.
    SetFormatRefreshRate(f, 50000);
    QCOMPARE(List({f.refreshRate, f.lineRate, f.pixelClock}), List({50000, 56250, 123750000}));
    // Interlaced: the line rate is the frame's lines at half the field rate.
    T_FORMAT_PARAMETERS i = *GetCeaFormat(9); // 1080i at 60 Hz
    SetFormatRefreshRate(i, 60000);
    QCOMPARE(List({i.refreshRate, i.lineRate, i.pixelClock}), List({60000, 33750, 74250000}));
    // Setting the line rate back to 67500 with a 60000 refresh restores the 60 Hz row's values.
    SetFormatLineRate(f, 67500, 60000);
    QCOMPARE(List({f.refreshRate, f.lineRate, f.pixelClock}), List({60000, 67500, 148500000}));
    // The largest rasters keep their clock past 2^32 Hz.
    T_FORMAT_PARAMETERS large = FindCeaFormatByVicAlternate(217, nullptr);
    SetFormatRefreshRate(large, 120000);
    QCOMPARE(large.pixelClock, QWord(5940000000ULL));
    QCOMPARE(large.name, QStringLiteral("CEA 10240x4320p"));
}

QTEST_APPLESS_MAIN(tst_FORMAT_UTILS_OtherTables)
#include "tst_FORMAT_UTILS_OtherTables.moc"
