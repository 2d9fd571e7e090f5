/*
 * Tests the DMT format table: DMT_FORMAT_TABLE holds 88 computer timing rows and DMT_ID_TO_ROW
 * maps the ids 0x01 to 0x58 onto those rows. The tests check the table's internal consistency,
 * then compare a sample of rows with published timings, then test the lookup helpers
 * FindDmtFormatById (in both its value and out-parameter forms), GetDmtIdOfIndex and GetDmtFormat.
 * Most tests are data driven: each *_data slot adds rows, and the slot of the same name reads them
 * back with QFETCH. Row 14 is the only row that rowInvariants allows to be interlaced, so several
 * checks skip it and interlacedRow covers it alone.
 */
#include <QtTest>

#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_DmtTable.h"
#include "FormatTestSupport.h"

namespace
{

} // namespace

// QtTest runs each private slot as a test case; a slot ending in _data runs first and supplies the
// rows for the slot of the same name.
class tst_FORMAT_UTILS_DmtTable : public QObject
{
    Q_OBJECT

private slots:
    void tableShape();
    void rowInvariants();
    void names_data();
    void names();
    void idToRow_data();
    void idToRow();
    void publishedTimings_data();
    void publishedTimings();
    void interlacedRow();
    void aspectRatios();
    void findById_data();
    void findById();
    void findByIdOutParameter();
    void idOfIndex_data();
    void idOfIndex();
    void idRoundTrip();
    void rowPointersStay();
};

void tst_FORMAT_UTILS_DmtTable::tableShape()
{
    QCOMPARE(DMT_FORMAT_TABLE.size(), 88);
    QCOMPARE(DMT_ID_TO_ROW.size(), 88);
    QSet<int> rows;
    for (auto it = DMT_ID_TO_ROW.Hash().cbegin(); it != DMT_ID_TO_ROW.Hash().cend(); ++it)
    {
        // Hash keys are unique, so 88 keys all inside 1..88 means every id from 0x01 to 0x58 is
        // present.
        QVERIFY2(it.key() >= 0x01 && it.key() <= 0x58, qPrintable(QString::number(it.key())));
        rows.insert(it.value());
    }
    // Together with the min and max checks, 88 distinct values from 0 to 87 show the hash is a
    // one-to-one map onto every row.
    QCOMPARE(rows.size(), 88);
    QCOMPARE(*std::min_element(rows.cbegin(), rows.cend()), 0);
    QCOMPARE(*std::max_element(rows.cbegin(), rows.cend()), 87);
}

void tst_FORMAT_UTILS_DmtTable::rowInvariants()
{
    for (int row = 0; row < DMT_FORMAT_TABLE.size(); row++)
    {
        const T_FORMAT_PARAMETERS& f = DMT_FORMAT_TABLE[row];
        const QByteArray where = QByteArray("row ") + QByteArray::number(row);
        // tableRow must match the index, so a copy returned by a lookup still records which row it
        // came from.
        QVERIFY2(f.tableRow == row, where);
        QVERIFY2(f.source == FORMAT_SOURCE_DMT, where);
        QVERIFY2(f.family == FORMAT_FAMILY_COMPUTER, where);
        QVERIFY2(f.pixelRepetition == 1 && f.vic == 0, where);
        QVERIFY2(f.broadcastWord1 == 0 && f.broadcastWord2 == 0 && f.broadcastFlag1 == 0 &&
                     f.broadcastFlag2 == 0,
                 where);
        QVERIFY2(f.hTotal == f.hSync + f.hBackPorch + f.hActive + f.hFrontPorch, where);
        QVERIFY2(f.vSyncPositive <= 1 && f.hSyncPositive <= 1, where);
        // Row 14 stores its vertical counts per field, so these progressive checks would fail for
        // it; the per-field sums are checked in interlacedRow.
        if (row != 14)
        {
            QVERIFY2(f.vTotal == f.vSync + f.vBackPorch + f.vActive + f.vFrontPorch, where);
            QVERIFY2(f.vBackPorch2 == 0 && f.vActive2 == 0 && f.vFrontPorch2 == 0, where);
            QVERIFY2(f.interlaced == 0 && f.field2StartLine == 0 && f.scanType == SCAN_TYPE_PROGRESSIVE,
                     where);
        }
        // Line and refresh rates agree with the clock to within a unit.
        const double line = double(f.pixelClock) / f.hTotal;
        const double refresh =
            double(f.pixelClock) * 1000.0 * (f.interlaced ? 2 : 1) / (f.hTotal * double(f.vTotal));
        // A tolerance of 1 accepts the stored value whether it was rounded or truncated.
        QVERIFY2(qAbs(line - f.lineRate) <= 1.0, where);
        QVERIFY2(qAbs(refresh - f.refreshRate) <= 1.0, where);
    }
}

void tst_FORMAT_UTILS_DmtTable::names_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("name");
    // Each entry covers a run of consecutive rows that share one name; for example, rows 3 to 6
    // are all "640x480 VGA".
    const struct
    {
        int first, last;
        const char* name;
    } ranges[] = {
        {0, 0, "640x350 DMT"},       {1, 1, "640x400 VGA"},       {2, 2, "720x400 DMT"},
        {3, 6, "640x480 VGA"},       {7, 12, "800x600 SVGA"},     {13, 13, "848x480 WVGA"},
        {14, 14, "1024x768i DMT"},   {15, 19, "1024x768 XGA"},    {20, 20, "1152x864 DMT"},
        {21, 21, "1280x720 HD720"},  {22, 26, "1280x768 WXGA"},   {27, 31, "1280x800 WXGA"},
        {32, 34, "1280x960 SXGA"},   {35, 38, "1280x1024 SXGA"},  {39, 40, "1360x768 WXGA"},
        {41, 42, "1366x768 WXGA"},   {43, 47, "1400x1050 SXGA+"}, {48, 52, "1440x900 WXGA+"},
        {53, 53, "1600x900 WXGA+"},  {54, 59, "1600x1200 UXGA"},  {60, 64, "1680x1050 WSXGA+"},
        {65, 67, "1792x1344 DMT"},   {68, 70, "1856x1392 DMT"},   {71, 71, "1920x1080 HD1080"},
        {72, 76, "1920x1200 WUXGA"}, {77, 79, "1920x1440 DMT"},   {80, 80, "2048x1152 DMT"},
        {81, 85, "2560x1600 WQXGA"}, {86, 87, "4096x2160 DMT"},
    };
    int expectedFirst = 0;
    for (const auto& r : ranges)
    {
        // A failure inside a data function aborts the test, so a gap or overlap between ranges is
        // caught before any row runs.
        QCOMPARE(r.first, expectedFirst); // the ranges cover every row once
        expectedFirst = r.last + 1;
        // The name also serves as the data tag, so a failure report shows which name failed.
        QTest::newRow(r.name) << r.first << r.last << QString::fromLatin1(r.name);
    }
    QCOMPARE(expectedFirst, 88);
}

void tst_FORMAT_UTILS_DmtTable::names()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, name);
    for (int row = first; row <= last; row++)
    {
        QCOMPARE(DMT_FORMAT_TABLE[row].name, name);
        // The size in the name is the row's raster (row 14 names its frame).
        const QString size = QStringLiteral("%1x%2")
                                 .arg(DMT_FORMAT_TABLE[row].hActive)
                                 .arg(DMT_FORMAT_TABLE[row].vActive * (row == 14 ? 2 : 1));
        // For row 14 this gives 1024 by 384 * 2 = 768, so "1024x768" must prefix "1024x768i DMT".
        QVERIFY2(name.startsWith(size), qPrintable(size));
    }
}

void tst_FORMAT_UTILS_DmtTable::idToRow_data()
{
    // Ids map to rows in runs, with the ids 0x51 to 0x58 placed between them. An id in a run maps
    // to firstRow plus its offset, e.g. 0x28 maps to 22 + (0x28 - 0x16) = 40.
    QTest::addColumn<int>("firstId");
    QTest::addColumn<int>("lastId");
    QTest::addColumn<int>("firstRow");
    QTest::newRow("0x01-0x15") << 0x01 << 0x15 << 0;
    QTest::newRow("0x55 1280x720") << 0x55 << 0x55 << 21;
    QTest::newRow("0x16-0x28") << 0x16 << 0x28 << 22;
    QTest::newRow("0x56 1366x768 RB") << 0x56 << 0x56 << 41;
    QTest::newRow("0x51 1366x768") << 0x51 << 0x51 << 42;
    QTest::newRow("0x29-0x32") << 0x29 << 0x32 << 43;
    QTest::newRow("0x53 1600x900 RB") << 0x53 << 0x53 << 53;
    QTest::newRow("0x33-0x43") << 0x33 << 0x43 << 54;
    QTest::newRow("0x52 1920x1080") << 0x52 << 0x52 << 71;
    QTest::newRow("0x44-0x4B") << 0x44 << 0x4B << 72;
    QTest::newRow("0x54 2048x1152 RB") << 0x54 << 0x54 << 80;
    QTest::newRow("0x4C-0x50") << 0x4C << 0x50 << 81;
    QTest::newRow("0x57 4096x2160 60 Hz") << 0x57 << 0x57 << 86;
    QTest::newRow("0x58 4096x2160 59.94 Hz") << 0x58 << 0x58 << 87;
}

void tst_FORMAT_UTILS_DmtTable::idToRow()
{
    QFETCH(int, firstId);
    QFETCH(int, lastId);
    QFETCH(int, firstRow);
    for (int id = firstId; id <= lastId; id++)
    {
        // The default of -1 makes a missing id fail, instead of matching a row such as 0.
        QCOMPARE(DMT_ID_TO_ROW.value(id, -1), firstRow + (id - firstId));
    }
}

// A sample of the VESA DMT list, borders counted into the porches.
void tst_FORMAT_UTILS_DmtTable::publishedTimings_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("h");        // active, front, sync, back, total
    QTest::addColumn<QList<int>>("v");        // active, front, sync, back, total
    QTest::addColumn<QList<int>>("syncs");    // horizontal, vertical positive
    QTest::addColumn<QList<qint64>>("rates"); // clock Hz, refresh mHz, line Hz
    // Published rates are rounded here: 31,500,000 / 832 = 37860.6 is stored as 37861.
    QTest::newRow("0x01 640x350 85") << 0 << QList<int>{640, 32, 64, 96, 832}
                                     << QList<int>{350, 32, 3, 60, 445} << QList<int>{1, 0}
                                     << QList<qint64>{31500000, 85080, 37861};
    QTest::newRow("0x04 640x480 60 borders")
        << 3 << QList<int>{640, 16, 96, 48, 800} << QList<int>{480, 10, 2, 33, 525} << QList<int>{0, 0}
        << QList<qint64>{25175000, 59940, 31469};
    QTest::newRow("0x05 640x480 72 borders")
        << 4 << QList<int>{640, 24, 40, 128, 832} << QList<int>{480, 9, 3, 28, 520} << QList<int>{0, 0}
        << QList<qint64>{31500000, 72809, 37861};
    QTest::newRow("0x09 800x600 60") << 8 << QList<int>{800, 40, 128, 88, 1056}
                                     << QList<int>{600, 1, 4, 23, 628} << QList<int>{1, 1}
                                     << QList<qint64>{40000000, 60317, 37879};
    QTest::newRow("0x10 1024x768 60")
        << 15 << QList<int>{1024, 24, 136, 160, 1344} << QList<int>{768, 3, 6, 29, 806} << QList<int>{0, 0}
        << QList<qint64>{65000000, 60004, 48363};
    QTest::newRow("0x55 1280x720 60")
        << 21 << QList<int>{1280, 110, 40, 220, 1650} << QList<int>{720, 5, 5, 20, 750} << QList<int>{1, 1}
        << QList<qint64>{74250000, 60000, 45000};
    QTest::newRow("0x16 1280x768 RB")
        << 22 << QList<int>{1280, 48, 32, 80, 1440} << QList<int>{768, 3, 7, 12, 790} << QList<int>{1, 0}
        << QList<qint64>{68250000, 59995, 47396};
    QTest::newRow("0x17 1280x768") << 23 << QList<int>{1280, 64, 128, 192, 1664}
                                   << QList<int>{768, 3, 7, 20, 798} << QList<int>{0, 1}
                                   << QList<qint64>{79500000, 59870, 47776};
    QTest::newRow("0x23 1280x1024 60")
        << 35 << QList<int>{1280, 48, 112, 248, 1688} << QList<int>{1024, 1, 3, 38, 1066} << QList<int>{1, 1}
        << QList<qint64>{108000000, 60020, 63981};
    QTest::newRow("0x56 1366x768 RB")
        << 41 << QList<int>{1366, 14, 56, 64, 1500} << QList<int>{768, 1, 3, 28, 800} << QList<int>{1, 1}
        << QList<qint64>{72000000, 60000, 48000};
    QTest::newRow("0x51 1366x768") << 42 << QList<int>{1366, 70, 143, 213, 1792}
                                   << QList<int>{768, 3, 3, 24, 798} << QList<int>{1, 1}
                                   << QList<qint64>{85500000, 59790, 47712};
    QTest::newRow("0x52 1920x1080 60")
        << 71 << QList<int>{1920, 88, 44, 148, 2200} << QList<int>{1080, 4, 5, 36, 1125} << QList<int>{1, 1}
        << QList<qint64>{148500000, 60000, 67500};
    QTest::newRow("0x44 1920x1200 RB")
        << 72 << QList<int>{1920, 48, 32, 80, 2080} << QList<int>{1200, 3, 6, 26, 1235} << QList<int>{1, 0}
        << QList<qint64>{154000000, 59950, 74038};
    QTest::newRow("0x50 2560x1600 RB 120")
        << 85 << QList<int>{2560, 48, 32, 80, 2720} << QList<int>{1600, 3, 6, 85, 1694} << QList<int>{1, 0}
        << QList<qint64>{552750000, 119963, 203217};
    // Rows 86 and 87 share every horizontal and vertical count and differ only in their clock and
    // rates.
    QTest::newRow("0x57 4096x2160 RB2 60")
        << 86 << QList<int>{4096, 8, 32, 40, 4176} << QList<int>{2160, 48, 8, 6, 2222} << QList<int>{1, 0}
        << QList<qint64>{556744000, 60000, 133320};
    QTest::newRow("0x58 4096x2160 RB2 59.94")
        << 87 << QList<int>{4096, 8, 32, 40, 4176} << QList<int>{2160, 48, 8, 6, 2222} << QList<int>{1, 0}
        << QList<qint64>{556188000, 59940, 133187};
}

void tst_FORMAT_UTILS_DmtTable::publishedTimings()
{
    QFETCH(int, row);
    QFETCH(QList<int>, h);
    QFETCH(QList<int>, v);
    QFETCH(QList<int>, syncs);
    QFETCH(QList<qint64>, rates);
    const T_FORMAT_PARAMETERS& f = DMT_FORMAT_TABLE[row];
    // The lists are built in the same order as the data columns: active, front porch, sync, back
    // porch, total.
    QCOMPARE((QList<int>{f.hActive, f.hFrontPorch, f.hSync, f.hBackPorch, f.hTotal}), h);
    QCOMPARE((QList<int>{f.vActive, f.vFrontPorch, f.vSync, f.vBackPorch, f.vTotal}), v);
    QCOMPARE((QList<int>{f.hSyncPositive, f.vSyncPositive}), syncs);
    // pixelClock is cast so the list element type matches the qint64 column.
    QCOMPARE((QList<qint64>{qint64(f.pixelClock), f.refreshRate, f.lineRate}), rates);
}

void tst_FORMAT_UTILS_DmtTable::interlacedRow()
{
    // GetDmtFormat returns a pointer into the table itself, not a copy.
    const T_FORMAT_PARAMETERS& f = *GetDmtFormat(14);
    QCOMPARE(f.name, QStringLiteral("1024x768i DMT"));
    QCOMPARE(f.pixelClock, QWord(44900000));
    QCOMPARE(f.refreshRate, DWord(86957));
    QCOMPARE(f.lineRate, DWord(35522));
    QCOMPARE((QList<int>{f.hFrontPorch, f.hSync, f.hBackPorch, f.hActive, f.hTotal}),
             (QList<int>{8, 176, 56, 1024, 1264}));
    // Held per field: each set counts the lines of one field.
    QCOMPARE(f.vTotal, Word(817));
    QCOMPARE(f.vSync, Byte(4));
    QCOMPARE((QList<int>{f.vBackPorch, f.vActive, f.vFrontPorch}), (QList<int>{20, 384, 0}));
    QCOMPARE((QList<int>{f.vBackPorch2, f.vActive2, f.vFrontPorch2}), (QList<int>{20, 384, 1}));
    // Each field has its own sync, so vSync is counted twice: 4 + 20 + 384 + 0 + 4 + 20 + 384 + 1
    // = 817.
    QCOMPARE(f.vSync + f.vBackPorch + f.vActive + f.vFrontPorch + f.vSync + f.vBackPorch2 + f.vActive2 +
                 f.vFrontPorch2,
             int(f.vTotal));
    QCOMPARE(f.interlaced, Word(1));
    // 409 is one past the first field's 4 + 20 + 384 + 0 = 408 lines.
    QCOMPARE(f.field2StartLine, Word(409));
    QCOMPARE(f.scanType, SCAN_TYPE_INTERLACED_3);
    QCOMPARE(f.hSyncPositive, Byte(1));
    QCOMPARE(f.vSyncPositive, Byte(1));
    QCOMPARE(f.aspectRatio, ASPECT_4_3);
    QCOMPARE(DMT_ID_TO_ROW.value(0x0F, -1), 14);
}

void tst_FORMAT_UTILS_DmtTable::aspectRatios()
{
    for (int row = 0; row < DMT_FORMAT_TABLE.size(); row++)
    {
        const T_FORMAT_PARAMETERS& f = DMT_FORMAT_TABLE[row];
        // For an interlaced row, the frame height is the sum of both fields; for row 14 that is
        // 384 + 384 = 768.
        const Word frameLines = f.interlaced ? Word(f.vActive + f.vActive2) : f.vActive;
        // Rows 86 and 87 are held to 16:9 directly, because 4096 / 2160 is about 1.896 and not 16
        // / 9, which is about 1.778.
        const int expected =
            (row == 86 || row == 87) ? int(ASPECT_16_9) : GetAspectRatioIndex(f.hActive, frameLines, false);
        QVERIFY2(int(f.aspectRatio) == expected, qPrintable(QString::number(row)));
    }
    // These spot checks fix known results, so a change that shifts the whole computation still
    // fails here.
    QCOMPARE(DMT_FORMAT_TABLE[0].aspectRatio, ASPECT_UNDEFINED); // 640x350
    QCOMPARE(DMT_FORMAT_TABLE[2].aspectRatio, ASPECT_16_9);      // 720x400
    QCOMPARE(DMT_FORMAT_TABLE[22].aspectRatio, ASPECT_15_9);     // 1280x768
    QCOMPARE(DMT_FORMAT_TABLE[35].aspectRatio, ASPECT_5_4);      // 1280x1024
    QCOMPARE(DMT_FORMAT_TABLE[86].aspectRatio, ASPECT_16_9);     // 4096x2160
}

void tst_FORMAT_UTILS_DmtTable::findById_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("row");
    QTest::addColumn<qint64>("clock");
    QTest::addColumn<int>("refresh");
    QTest::addColumn<QString>("name");
    QTest::newRow("0x04") << 0x04 << true << 3 << qint64(25175000) << 59940 << "640x480 VGA";
    QTest::newRow("0x55") << 0x55 << true << 21 << qint64(74250000) << 60000 << "1280x720 HD720";
    QTest::newRow("0x58") << 0x58 << true << 87 << qint64(556188000) << 59940 << "4096x2160 DMT";
    QTest::newRow("0x01 first") << 0x01 << true << 0 << qint64(31500000) << 85080 << "640x350 DMT";
    // 0x00 and 0x59 sit just outside the id range, and 0xFFFF is the largest Word. On a miss the
    // other columns are placeholders and are not compared.
    QTest::newRow("0x00") << 0x00 << false << 0 << qint64(0) << 0 << QString();
    QTest::newRow("0x59") << 0x59 << false << 0 << qint64(0) << 0 << QString();
    QTest::newRow("0xFFFF") << 0xFFFF << false << 0 << qint64(0) << 0 << QString();
}

void tst_FORMAT_UTILS_DmtTable::findById()
{
    QFETCH(int, id);
    QFETCH(bool, found);
    QFETCH(int, row);
    QFETCH(qint64, clock);
    QFETCH(int, refresh);
    QFETCH(QString, name);
    // The flag starts out opposite to the expected result, so the test passes only if the lookup
    // writes it.
    Bool isFound = !found;
    const T_FORMAT_PARAMETERS f = FindDmtFormatById(Word(id), &isFound);
    QCOMPARE(isFound, found);
    if (!found)
    {
        // A miss returns an all-zero struct, not a partly filled one.
        QVERIFY(IsAllZero(f));
        return;
    }
    QCOMPARE(int(f.tableRow), row);
    QCOMPARE(qint64(f.pixelClock), clock);
    QCOMPARE(int(f.refreshRate), refresh);
    QCOMPARE(f.name, name);
    QCOMPARE(f.source, FORMAT_SOURCE_DMT);
    // A copy: equal to the row, at another address.
    QCOMPARE(f.hTotal, DMT_FORMAT_TABLE[row].hTotal);
    QCOMPARE(f.vTotal, DMT_FORMAT_TABLE[row].vTotal);
    // f is a local copy, so its address must differ from the table row even though its values
    // match.
    QVERIFY(&f != GetDmtFormat(row));
}

void tst_FORMAT_UTILS_DmtTable::findByIdOutParameter()
{
    // Preloading stale values shows that a hit overwrites them with the row's values.
    T_FORMAT_PARAMETERS out;
    out.name = QStringLiteral("stale");
    out.pixelClock = 1;
    Bool found = false;
    FindDmtFormatById(&out, 0x52, &found);
    QVERIFY(found);
    QCOMPARE(int(out.tableRow), 71);
    QCOMPARE(out.name, QStringLiteral("1920x1080 HD1080"));

    // The miss follows a hit, so this also shows that a miss clears every field left over from the
    // previous result.
    FindDmtFormatById(&out, 0x00, &found);
    QVERIFY(!found);
    QVERIFY(IsAllZero(out));

    // Null out or found pointers are tolerated.
    FindDmtFormatById(nullptr, 0x04, &found);
    QVERIFY(found);
    // The value-returning form is called here with a null found pointer and must still return row
    // 3.
    QCOMPARE(int(FindDmtFormatById(0x04, nullptr).tableRow), 3);
}

void tst_FORMAT_UTILS_DmtTable::idOfIndex_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("id");
    // GetDmtIdOfIndex inverts DMT_ID_TO_ROW. The test expects -1 for a row past the end (88 or
    // 1000) and 0 for a negative row.
    QTest::newRow("0") << 0 << 0x01;
    QTest::newRow("20") << 20 << 0x15;
    QTest::newRow("21") << 21 << 0x55;
    QTest::newRow("22") << 22 << 0x16;
    QTest::newRow("41") << 41 << 0x56;
    QTest::newRow("42") << 42 << 0x51;
    QTest::newRow("85") << 85 << 0x50;
    QTest::newRow("87") << 87 << 0x58;
    QTest::newRow("88") << 88 << -1;
    QTest::newRow("1000") << 1000 << -1;
    QTest::newRow("-1") << -1 << 0;
}

void tst_FORMAT_UTILS_DmtTable::idOfIndex()
{
    QFETCH(int, row);
    QFETCH(int, id);
    QCOMPARE(GetDmtIdOfIndex(row), id);
}

void tst_FORMAT_UTILS_DmtTable::idRoundTrip()
{
    for (int row = 0; row < DMT_FORMAT_TABLE.size(); row++)
    {
        Bool found = false;
        // Going from row to id to row through both FindDmtFormatById and the hash shows that the
        // two lookup paths agree for every row.
        const T_FORMAT_PARAMETERS f = FindDmtFormatById(Word(GetDmtIdOfIndex(row)), &found);
        QVERIFY(found);
        QCOMPARE(int(f.tableRow), row);
        QCOMPARE(DMT_ID_TO_ROW.value(GetDmtIdOfIndex(row), -1), row);
    }
}

void tst_FORMAT_UTILS_DmtTable::rowPointersStay()
{
    // Row pointers must be stable across calls and laid out contiguously, so pointer arithmetic
    // from row 0 reaches any other row.
    const T_FORMAT_PARAMETERS* first = GetDmtFormat(0);
    QCOMPARE(GetDmtFormat(0), first);
    QCOMPARE(GetDmtFormat(87), first + 87);
    QCOMPARE(&DMT_FORMAT_TABLE[5], first + 5);
    // An end minus begin of 88 confirms the table's iterators span one contiguous run of rows.
    QCOMPARE(DMT_FORMAT_TABLE.end() - DMT_FORMAT_TABLE.begin(), 88);
}

// The test needs no QApplication. The .moc include is required because a Q_OBJECT class is defined
// in this .cpp file.
QTEST_APPLESS_MAIN(tst_FORMAT_UTILS_DmtTable)
#include "tst_FORMAT_UTILS_DmtTable.moc"
