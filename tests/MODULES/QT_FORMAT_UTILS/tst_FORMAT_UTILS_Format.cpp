// Tests of the video format record, its aspect-ratio and integer helpers, the
// CVT and GTF generators and the interface bandwidth check.
//
// Generator rows give the request and the expected fields as "name=value"
// lists; a field a row does not list is not checked by that row, while the
// fields every generated record shares are checked on every row.

#include <QMetaType>
#include <QtTest>

#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_Format.h"
#include "TraceCapture.h"

namespace
{

QMap<QString, qint64> ParsePairs(const QString& text)
{
    QMap<QString, qint64> pairs;
    // SkipEmptyParts lets rows use several spaces, or split across adjacent string literals that
    // end in a space, without producing empty items.
    const QStringList items = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& item : items)
    {
        // indexOf returns -1 when there is no '=', so a missing sign and an empty name such as
        // "=5" both give equal <= 0.
        const int equal = item.indexOf(QLatin1Char('='));
        bool ok = false;
        const qint64 value = item.mid(equal + 1).toLongLong(&ok);
        // A malformed pair aborts the whole test run through qFatal rather than failing one row,
        // so a typo in table data cannot pass silently as an unchecked field.
        if (equal <= 0 || !ok)
        {
            qFatal("bad test pair %s", qPrintable(item));
        }
        // QMap::insert replaces, so a name given twice in one row keeps its last value; an empty
        // row string gives an empty map.
        pairs.insert(item.left(equal), value);
    }
    return pairs;
}

// Reads one record field by its name so rows can name fields as text; the value is widened to
// qint64, so enums, bytes and the 64-bit clock all compare as plain numbers against ParsePairs
// output.
qint64 FieldValue(const T_FORMAT_PARAMETERS& f, const QString& name)
{
    // Built once, on the first call. Only timing fields, polarities, aspect and scan type are
    // listed; name, source, family, tableRow, vic, pixel repetition and the broadcast fields
    // cannot appear in a row and are checked by CheckGeneratedShape and the test slots instead.
    static const QMap<QString, qint64 (*)(const T_FORMAT_PARAMETERS&)> getters = {
        {"pixelClock", [](const T_FORMAT_PARAMETERS& r) { return qint64(r.pixelClock); }},
        {"refreshRate", [](const T_FORMAT_PARAMETERS& r) { return qint64(r.refreshRate); }},
        {"lineRate", [](const T_FORMAT_PARAMETERS& r) { return qint64(r.lineRate); }},
        {"hTotal", [](const T_FORMAT_PARAMETERS& r) { return qint64(r.hTotal); }},
        {"vTotal", [](const T_FORMAT_PARAMETERS& r) { return qint64(r.vTotal); }},
        {"vSync", [](const T_FORMAT_PARAMETERS& r) { return qint64(r.vSync); }},
        {"vBackPorch", [](const T_FORMAT_PARAMETERS& r) { return qint64(r.vBackPorch); }},
        {"vActive", [](const T_FORMAT_PARAMETERS& r) { return qint64(r.vActive); }},
        {"vFrontPorch", [](const T_FORMAT_PARAMETERS& r) { return qint64(r.vFrontPorch); }},
        {"vBackPorch2", [](const T_FORMAT_PARAMETERS& r) { return qint64(r.vBackPorch2); }},
        {"vActive2", [](const T_FORMAT_PARAMETERS& r) { return qint64(r.vActive2); }},
        {"vFrontPorch2", [](const T_FORMAT_PARAMETERS& r) { return qint64(r.vFrontPorch2); }},
        {"hSync", [](const T_FORMAT_PARAMETERS& r) { return qint64(r.hSync); }},
        {"hBackPorch", [](const T_FORMAT_PARAMETERS& r) { return qint64(r.hBackPorch); }},
        {"hActive", [](const T_FORMAT_PARAMETERS& r) { return qint64(r.hActive); }},
        {"hFrontPorch", [](const T_FORMAT_PARAMETERS& r) { return qint64(r.hFrontPorch); }},
        {"interlaced", [](const T_FORMAT_PARAMETERS& r) { return qint64(r.interlaced); }},
        {"field2StartLine", [](const T_FORMAT_PARAMETERS& r) { return qint64(r.field2StartLine); }},
        {"aspectRatio", [](const T_FORMAT_PARAMETERS& r) { return qint64(r.aspectRatio); }},
        {"scanType", [](const T_FORMAT_PARAMETERS& r) { return qint64(r.scanType); }},
        {"vSyncPositive", [](const T_FORMAT_PARAMETERS& r) { return qint64(r.vSyncPositive); }},
        {"hSyncPositive", [](const T_FORMAT_PARAMETERS& r) { return qint64(r.hSyncPositive); }},
    };
    // An unknown name aborts the run, so a misspelled field in a row stops the suite instead of
    // quietly checking nothing.
    if (!getters.contains(name))
    {
        qFatal("unknown field %s", qPrintable(name));
    }
    return getters.value(name)(f);
}

// Compares every listed field; returns a description of the first mismatch.
QString CompareFields(const T_FORMAT_PARAMETERS& f, const QString& expected)
{
    // QMap iterates in key order, so the reported mismatch is the alphabetically first listed
    // field that differs, not the first one written in the row.
    const QMap<QString, qint64> pairs = ParsePairs(expected);
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it)
    {
        // A "result" pair is allowed in a row string and skipped, since the return value is
        // checked from its own column.
        if (it.key() == QLatin1String("result"))
        {
            continue;
        }
        const qint64 actual = FieldValue(f, it.key());
        if (actual != it.value())
        {
            return QStringLiteral("%1: %2, expected %3").arg(it.key()).arg(actual).arg(it.value());
        }
    }
    // An empty string means every listed field matched; callers test it with isEmpty.
    return QString();
}

// Keys a row leaves out read as 0 through QMap::value, so omitting m, b or i asks for no margin,
// blanking type 0 and progressive scan; x defaults to 1 and b3 to 80 instead.
T_CVT_PARAMETERS CvtRequest(const QString& text)
{
    const QMap<QString, qint64> p = ParsePairs(text);
    T_CVT_PARAMETERS request;
    // The Word and DWord casts truncate without warning, so a row value must fit its field;
    // r=4294967295 is the largest rate a row can ask for.
    request.hActive = Word(p.value("h"));
    request.vActive = Word(p.value("v"));
    request.refreshRate = DWord(p.value("r"));
    request.margin = Word(p.value("m"));
    request.blankingType = DWord(p.value("b"));
    request.interlaced = p.value("i") != 0;
    // Exact clock is the default, so most rows check the clock computed straight from the totals;
    // rows with x=0 ask for the stepped clock.
    request.exactClock = p.value("x", 1) != 0;
    request.hBlankV3 = Word(p.value("b3", 80));
    return request;
}

// Parses the same way as CvtRequest, without blanking type, exact clock or version 3 blank, which
// the GTF request does not carry.
T_GTF_PARAMETERS GtfRequest(const QString& text)
{
    const QMap<QString, qint64> p = ParsePairs(text);
    T_GTF_PARAMETERS request;
    request.hActive = Word(p.value("h"));
    request.vActive = Word(p.value("v"));
    request.refreshRate = DWord(p.value("r"));
    request.margin = Word(p.value("m"));
    request.interlaced = p.value("i") != 0;
    return request;
}

// A record whose every field holds a value no generator writes, so that any
// write (or its absence) shows.
T_FORMAT_PARAMETERS SentinelRecord()
{
    // The values 1 to 27 are all distinct, so a generator that copies one field into another,
    // writes one or zeroes one leaves a visible mismatch; the enum fields get nonzero values so a
    // reset to 0 shows as well.
    T_FORMAT_PARAMETERS f;
    f.pixelClock = 1;
    f.refreshRate = 2;
    f.lineRate = 3;
    f.hTotal = 4;
    f.vTotal = 5;
    // The name is non-empty so that a generator clearing the name on refusal is caught too.
    f.name = QStringLiteral("sentinel");
    f.vSync = 6;
    f.vBackPorch = 7;
    f.vActive = 8;
    f.vFrontPorch = 9;
    f.vBackPorch2 = 10;
    f.vActive2 = 11;
    f.vFrontPorch2 = 12;
    f.hSync = 13;
    f.hBackPorch = 14;
    f.hActive = 15;
    f.hFrontPorch = 16;
    f.broadcastWord1 = 17;
    f.broadcastWord2 = 18;
    f.interlaced = 19;
    f.field2StartLine = 20;
    f.tableRow = 21;
    f.source = FORMAT_SOURCE_OTHER;
    f.family = FORMAT_FAMILY_UHDTV;
    f.aspectRatio = ASPECT_21_9;
    f.scanType = SCAN_TYPE_INTERLACED_2;
    f.broadcastFlag1 = 22;
    f.vSyncPositive = 23;
    f.hSyncPositive = 24;
    f.broadcastFlag2 = 25;
    f.pixelRepetition = 26;
    f.vic = 27;
    return f;
}

// Field-by-field equality, the name's text included; a record field left out of this chain would
// go unchecked by every test that uses it to prove a record untouched.
bool SameRecord(const T_FORMAT_PARAMETERS& a, const T_FORMAT_PARAMETERS& b)
{
    return a.pixelClock == b.pixelClock && a.refreshRate == b.refreshRate && a.lineRate == b.lineRate &&
           a.hTotal == b.hTotal && a.vTotal == b.vTotal && a.name == b.name && a.vSync == b.vSync &&
           a.vBackPorch == b.vBackPorch && a.vActive == b.vActive && a.vFrontPorch == b.vFrontPorch &&
           a.vBackPorch2 == b.vBackPorch2 && a.vActive2 == b.vActive2 && a.vFrontPorch2 == b.vFrontPorch2 &&
           a.hSync == b.hSync && a.hBackPorch == b.hBackPorch && a.hActive == b.hActive &&
           a.hFrontPorch == b.hFrontPorch && a.broadcastWord1 == b.broadcastWord1 &&
           a.broadcastWord2 == b.broadcastWord2 && a.interlaced == b.interlaced &&
           a.field2StartLine == b.field2StartLine && a.tableRow == b.tableRow && a.source == b.source &&
           a.family == b.family && a.aspectRatio == b.aspectRatio && a.scanType == b.scanType &&
           a.broadcastFlag1 == b.broadcastFlag1 && a.vSyncPositive == b.vSyncPositive &&
           a.hSyncPositive == b.hSyncPositive && a.broadcastFlag2 == b.broadcastFlag2 &&
           a.pixelRepetition == b.pixelRepetition && a.vic == b.vic;
}

// Checks what every generated record shares, and that the sizes add up to
// the totals (margin-free requests only: margins count in the totals alone).
void CheckGeneratedShape(const T_FORMAT_PARAMETERS& f, T_FORMAT_SOURCE source, bool interlaced,
                         bool checkSums)
{
    // Everything checked here holds for every row of computeCvt and computeGtf, whatever the
    // request.
    QCOMPARE(f.source, source);
    // tableRow 255, vic 0 and the computer family are what the generators write; recomputeCvt
    // checks the same three after first setting them to other values.
    QCOMPARE(f.tableRow, Byte(255));
    QCOMPARE(f.family, FORMAT_FAMILY_COMPUTER);
    QCOMPARE(f.pixelRepetition, Byte(1));
    QCOMPARE(f.vic, Word(0));
    QCOMPARE(f.broadcastWord1, Word(0));
    QCOMPARE(f.broadcastWord2, Word(0));
    QCOMPARE(f.broadcastFlag1, Byte(0));
    QCOMPARE(f.broadcastFlag2, Byte(0));
    QCOMPARE(f.interlaced, Word(interlaced ? 1 : 0));
    QCOMPARE(f.scanType, interlaced ? SCAN_TYPE_INTERLACED_3 : SCAN_TYPE_PROGRESSIVE);
    const QString suffix = (source == FORMAT_SOURCE_CVT) ? QStringLiteral(" CVT") : QStringLiteral(" GTF");
    // The name carries the frame height, so an interlaced 1080-line request whose fields hold 540
    // lines each is still named "1920x1080 CVT".
    const int frameHeight = interlaced ? 2 * f.vActive : f.vActive;
    QCOMPARE(f.name, QString::number(f.hActive) + QLatin1Char('x') + QString::number(frameHeight) + suffix);
    // Progressive records must clear the second-field fields rather than keep what the record
    // held; the sentinel values make a missed clear show.
    if (!interlaced)
    {
        QCOMPARE(f.vBackPorch2, Word(0));
        QCOMPARE(f.vActive2, Word(0));
        QCOMPARE(f.vFrontPorch2, Word(0));
        QCOMPARE(f.field2StartLine, Word(0));
    }
    if (checkSums)
    {
        QCOMPARE(int(f.hTotal), f.hSync + f.hBackPorch + f.hActive + f.hFrontPorch);
        const int field1 = f.vSync + f.vBackPorch + f.vActive + f.vFrontPorch;
        // The second field repeats the first field's sync but has its own porches and active
        // lines; for 1920x1080i CRT that is (5+34+540+3) + (5+34+540+4) = 1165 lines.
        const int field2 = interlaced ? f.vSync + f.vBackPorch2 + f.vActive2 + f.vFrontPorch2 : 0;
        QCOMPARE(int(f.vTotal), field1 + field2);
    }
}

} // namespace

// QtTest runs the private slots in declared order and runs each name_data slot first, to build the
// rows its test slot reads with QFETCH.
class TST_FORMAT_UTILS_Format : public QObject
{
    Q_OBJECT

private slots:
    void recordLayout();
    void recordCopyAndMove();
    void recordMetaType();

    void aspectRatioIndex_data();
    void aspectRatioIndex();
    void aspectRatioTables_data();
    void aspectRatioTables();
    void inRange_data();
    void inRange();
    void mulDiv_data();
    void mulDiv();

    void computeCvt_data();
    void computeCvt();
    void computeCvtRefused_data();
    void computeCvtRefused();
    void cvtRecordTests_data();
    void cvtRecordTests();
    void recomputeCvt_data();
    void recomputeCvt();

    void computeGtf_data();
    void computeGtf();
    void computeGtfRefused_data();
    void computeGtfRefused();
    void recomputeGtf_data();
    void recomputeGtf();
    void recomputeRefused_data();
    void recomputeRefused();

    void formatPassInInterface_data();
    void formatPassInInterface();
    void formatPassInInterfaceUnknownColorFormat_data();
    void formatPassInInterfaceUnknownColorFormat();
    void generatedClockAgainstInterface();
};

void TST_FORMAT_UTILS_Format::recordLayout()
{
    // The record keeps its 104-byte layout on 64-bit builds; a default record
    // is the all-zero record with a null name.
    if (sizeof(void*) == 8)
    {
        QCOMPARE(sizeof(T_FORMAT_PARAMETERS), size_t(104));
    }
    const T_FORMAT_PARAMETERS zero;
    QVERIFY(zero.name.isNull());
    // Assigning a default record over the sentinel shows that the default sets every field back to
    // zero and the name back to null, instead of leaving earlier values.
    T_FORMAT_PARAMETERS allZero = SentinelRecord();
    allZero = T_FORMAT_PARAMETERS();
    QVERIFY(SameRecord(allZero, zero));
    QCOMPARE(zero.pixelClock, QWord(0));
    QCOMPARE(zero.vic, Word(0));
    QCOMPARE(zero.source, T_FORMAT_SOURCE(0));
    QCOMPARE(zero.scanType, T_SCAN_TYPE(0));
}

void TST_FORMAT_UTILS_Format::recordCopyAndMove()
{
    T_FORMAT_PARAMETERS original = SentinelRecord();
    original.name = QStringLiteral("HDTV 1080p");

    // QString is implicitly shared, so a copied record points at the same character data until one
    // side changes it.
    T_FORMAT_PARAMETERS copy(original);
    QVERIFY(SameRecord(copy, original));
    QCOMPARE(copy.name.constData(), original.name.constData()); // shared, not copied

    // Writing the copy's name detaches it; the original keeps its text.
    copy.name = QStringLiteral("changed");
    QCOMPARE(original.name, QStringLiteral("HDTV 1080p"));

    T_FORMAT_PARAMETERS assigned;
    assigned = original;
    QVERIFY(SameRecord(assigned, original));
    QCOMPARE(assigned.name.constData(), original.name.constData());

    const QChar* nameData = original.name.constData();
    // Moving takes the character buffer itself, so the pointer saved before the move is the one
    // the new record holds, and the source's name is left empty.
    T_FORMAT_PARAMETERS moved(std::move(original));
    QCOMPARE(moved.name, QStringLiteral("HDTV 1080p"));
    QCOMPARE(moved.name.constData(), nameData);
    QVERIFY(original.name.isEmpty()); // NOLINT(bugprone-use-after-move)
    // vic 27 comes from SentinelRecord, showing that the plain fields travel with the move as
    // well.
    QCOMPARE(moved.vic, Word(27));
}

void TST_FORMAT_UTILS_Format::recordMetaType()
{
    const QMetaType type = QMetaType::fromType<const T_FORMAT_PARAMETERS*>();
    QVERIFY(type.isValid());
    // The meta type is named after _FORMAT_PARAMETERS, not T_FORMAT_PARAMETERS, so lookups by name
    // must use that spelling.
    QCOMPARE(QByteArray(type.name()), QByteArray("const _FORMAT_PARAMETERS*"));
    QCOMPARE(QMetaType::fromName("const _FORMAT_PARAMETERS*"), type);

    T_FORMAT_PARAMETERS row;
    const T_FORMAT_PARAMETERS* pointer = &row;
    const QVariant carried = QVariant::fromValue(pointer);
    // The pointer goes through QVariant and comes back as the same address, not as a copy of the
    // record.
    QCOMPARE(carried.value<const T_FORMAT_PARAMETERS*>(), pointer);
}

void TST_FORMAT_UTILS_Format::aspectRatioIndex_data()
{
    QTest::addColumn<int>("hActive");
    QTest::addColumn<int>("vActive");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<int>("expected");

    // The exact rows agree with a height worked out from the width by each ratio, truncated, and
    // compared with vActive: 1920 × 9 / 16 = 1080 gives 16:9 (4), and 1366 × 9 / 16 = 768.375
    // truncates to 768.
    QTest::newRow("exact 1920x1080") << 1920 << 1080 << true << 4;
    QTest::newRow("exact 1280x1024") << 1280 << 1024 << true << 0;
    QTest::newRow("exact 1366x768 truncates to 768") << 1366 << 768 << true << 4;
    // 1360 × 9 / 16 = 765, not 768, and no other ratio in the table yields 768 either, so the
    // undefined code 8 is expected.
    QTest::newRow("exact 1360x768") << 1360 << 768 << true << 8;
    QTest::newRow("exact 720x480") << 720 << 480 << true << 8;
    QTest::newRow("exact 4096x2160") << 4096 << 2160 << true << 5;
    // For width 0 every ratio gives height 0; the lowest code, 5:4, is the one returned.
    QTest::newRow("exact 0x0 matches 5:4") << 0 << 0 << true << 0;
    QTest::newRow("exact 1024x768") << 1024 << 768 << true << 1;
    QTest::newRow("exact 2560x1080 (64:27 gives 1080)") << 2560 << 1080 << true << 7;
    // 1:1 has no code in the table, so a square size is undefined; the row also shows that the
    // widest sizes do not overflow inside the check.
    QTest::newRow("exact 65535x65535 no overflow") << 65535 << 65535 << true << 8;

    // The tolerant rows name the width/height ratio in per mille: 1360 × 1000 / 768 = 1770.8,
    // about 1771, is 7 below 16:9's 1778 and is accepted as 16:9.
    QTest::newRow("tolerant 1360x768 r1771") << 1360 << 768 << false << 4;
    // 1280 × 1000 / 768 = 1666.7, next to 15:9's 1667.
    QTest::newRow("tolerant 1280x768") << 1280 << 768 << false << 3;
    QTest::newRow("tolerant 2560x1080 r2370") << 2560 << 1080 << false << 7;
    QTest::newRow("tolerant 3440x1440 r2389") << 3440 << 1440 << false << 7;
    QTest::newRow("tolerant 640x350 r1829") << 640 << 350 << false << 8;
    // The rows agree with a window of 25 per mille each side: 2350 lies 16 above 21:9 (2334) and
    // 20 below 64:27 (2370), and the lower code wins the overlap.
    QTest::newRow("tolerant 2350x1000 overlap gives 21:9") << 2350 << 1000 << false << 6;
    // 2345 is 11 above 2334 and 25 below 2370, inside both windows, and still gives 21:9.
    QTest::newRow("tolerant 2345x1000 overlap lower end") << 2345 << 1000 << false << 6;
    // 2360 is 26 above 2334, outside the 21:9 window, so only 64:27 matches.
    QTest::newRow("tolerant 2360x1000 past 21:9") << 2360 << 1000 << false << 7;
    // 1309 is 25 below 4:3's 1334 and matches; 1308 is 26 below it and 58 above 5:4's 1250, so it
    // matches nothing.
    QTest::newRow("tolerant 1309x1000 just above 4:3 window") << 1309 << 1000 << false << 1;
    QTest::newRow("tolerant 1308x1000 in no window") << 1308 << 1000 << false << 8;
    // Height 0 is answered as undefined rather than dividing by zero.
    QTest::newRow("tolerant width 1920 height 0") << 1920 << 0 << false << 8;
    QTest::newRow("tolerant 0x0") << 0 << 0 << false << 8;
    QTest::newRow("tolerant 65535x65535") << 65535 << 65535 << false << 8;
    // 65535 × 1000 = 65535000 per mille is far from every entry and must not overflow into a small
    // ratio.
    QTest::newRow("tolerant 65535x1 no overflow") << 65535 << 1 << false << 8;
}

void TST_FORMAT_UTILS_Format::aspectRatioIndex()
{
    QFETCH(int, hActive);
    QFETCH(int, vActive);
    QFETCH(bool, exact);
    QFETCH(int, expected);
    QCOMPARE(GetAspectRatioIndex(Word(hActive), Word(vActive), exact), expected);
}

void TST_FORMAT_UTILS_Format::aspectRatioTables_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("perMille");

    // The per-mille values are stored, not all rounded one way: 4:3 (1333.3) reads 1334 while
    // 256:135 (1896.3) reads 1896.
    QTest::newRow("5:4") << 0 << 5 << 4 << 1250;
    QTest::newRow("4:3 rounded up") << 1 << 4 << 3 << 1334;
    QTest::newRow("16:10") << 2 << 16 << 10 << 1600;
    QTest::newRow("15:9") << 3 << 15 << 9 << 1667;
    QTest::newRow("16:9") << 4 << 16 << 9 << 1778;
    QTest::newRow("256:135") << 5 << 256 << 135 << 1896;
    QTest::newRow("21:9 rounded up") << 6 << 21 << 9 << 2334;
    QTest::newRow("64:27") << 7 << 64 << 27 << 2370;
    // Code 8 is the undefined ratio: width and height 1, but per-mille value 0.
    QTest::newRow("undefined") << 8 << 1 << 1 << 0;
    // Codes outside the table, 1:1 (9), negative and very large ones, return 0 from all three
    // functions rather than reading past the table.
    QTest::newRow("1:1 has no entry") << 9 << 0 << 0 << 0;
    QTest::newRow("negative code") << -1 << 0 << 0 << 0;
    QTest::newRow("large code") << 1000 << 0 << 0 << 0;
}

void TST_FORMAT_UTILS_Format::aspectRatioTables()
{
    QFETCH(int, code);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, perMille);
    QCOMPARE(int(GetAspectRatioWidth(code)), width);
    QCOMPARE(int(GetAspectRatioHeight(code)), height);
    QCOMPARE(int(GetAspectRatioPerMille(code)), perMille);
}

void TST_FORMAT_UTILS_Format::inRange_data()
{
    QTest::addColumn<qint64>("x");
    QTest::addColumn<qint64>("lo");
    QTest::addColumn<qint64>("hi");
    QTest::addColumn<bool>("isSigned");
    QTest::addColumn<bool>("expected");

    // Both ends are inclusive, in both functions.
    QTest::newRow("both ends equal") << qint64(5) << qint64(5) << qint64(5) << false << true;
    QTest::newRow("below") << qint64(4) << qint64(5) << qint64(9) << false << false;
    QTest::newRow("upper end") << qint64(9) << qint64(5) << qint64(9) << false << true;
    QTest::newRow("above") << qint64(10) << qint64(5) << qint64(9) << false << false;
    // The unsigned form works over the full 32-bit range, so 0xFFFFFFFF passes when it is also the
    // upper end.
    QTest::newRow("unsigned top") << qint64(0xFFFFFFFF) << qint64(0) << qint64(0xFFFFFFFF) << false << true;
    // The signed form compares as signed, so a negative value lies between a negative lower end
    // and a positive upper end.
    QTest::newRow("signed negative inside") << qint64(-3) << qint64(-5) << qint64(2) << true << true;
    QTest::newRow("signed negative below") << qint64(-6) << qint64(-5) << qint64(2) << true << false;
    QTest::newRow("signed above") << qint64(3) << qint64(-5) << qint64(2) << true << false;
}

void TST_FORMAT_UTILS_Format::inRange()
{
    QFETCH(qint64, x);
    QFETCH(qint64, lo);
    QFETCH(qint64, hi);
    QFETCH(bool, isSigned);
    QFETCH(bool, expected);
    if (isSigned)
    {
        QCOMPARE(InRangeSigned(SDWord(x), SDWord(lo), SDWord(hi)), expected);
    }
    else
    {
        QCOMPARE(InRange(DWord(x), DWord(lo), DWord(hi)), expected);
    }
}

void TST_FORMAT_UTILS_Format::mulDiv_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<quint64>("a");
    QTest::addColumn<quint64>("b");
    QTest::addColumn<quint64>("c");
    QTest::addColumn<quint64>("expected");

    // 100000 × 100000 = 10^10 does not fit 32 bits; divided by 7 it is 1428571428.57, truncated.
    QTest::newRow("MulDiv product above 32 bits")
        << "MulDiv" << quint64(100000) << quint64(100000) << quint64(7) << quint64(1428571428);
    QTest::newRow("MulDiv truncates") << "MulDiv" << quint64(10) << quint64(1) << quint64(3) << quint64(3);
    // (2^32 − 1)^2 = 0xFFFFFFFE00000001, so the result comes back in 64 bits, not cut to 32.
    QTest::newRow("MulDiv result above 32 bits") << "MulDiv" << quint64(0xFFFFFFFF) << quint64(0xFFFFFFFF)
                                                 << quint64(1) << quint64(0xFFFFFFFE00000001);
    // 1 × 1 / 2 = 0.5 rounds up to 1, while 1 / 3 rounds down to 0.
    QTest::newRow("MulDivRound half up")
        << "MulDivRound" << quint64(1) << quint64(1) << quint64(2) << quint64(1);
    QTest::newRow("MulDivRound below half")
        << "MulDivRound" << quint64(1) << quint64(1) << quint64(3) << quint64(0);
    // 550000 × 67074 / 10^9 = 36.89, rounded to 37; the product needs 64 bits.
    QTest::newRow("MulDivRound 64-bit")
        << "MulDivRound" << quint64(550000) << quint64(67074) << quint64(1000000000) << quint64(37);
    // 7 × 3 / 2 = 10.5 truncates to 10.
    QTest::newRow("MulDivSplit") << "MulDivSplit" << quint64(7) << quint64(3) << quint64(2) << quint64(10);
    // 0x80000000 × 4 = 2^33, which wraps to 0 at 32 bits, so this helper's product has no 64-bit
    // intermediate.
    QTest::newRow("MulDivSplit wraps at 32 bits")
        << "MulDivSplit" << quint64(0x80000000) << quint64(4) << quint64(1) << quint64(0);
    QTest::newRow("Difference") << "Difference" << quint64(10) << quint64(3) << quint64(0) << quint64(7);
    // 3 − 10 wraps to 2^32 − 7 = 0xFFFFFFF9 instead of giving 7.
    QTest::newRow("Difference wraps")
        << "Difference" << quint64(3) << quint64(10) << quint64(0) << quint64(0xFFFFFFF9);
}

void TST_FORMAT_UTILS_Format::mulDiv()
{
    QFETCH(QString, function);
    QFETCH(quint64, a);
    QFETCH(quint64, b);
    QFETCH(quint64, c);
    QFETCH(quint64, expected);
    // Every helper's result is widened to quint64 so one column holds both 32-bit and 64-bit
    // expectations.
    quint64 actual = 0;
    if (function == QLatin1String("MulDiv"))
    {
        actual = MulDiv(DWord(a), DWord(b), DWord(c));
    }
    else if (function == QLatin1String("MulDivRound"))
    {
        actual = MulDivRound(DWord(a), DWord(b), DWord(c));
    }
    else if (function == QLatin1String("MulDivSplit"))
    {
        actual = MulDivSplit(DWord(a), DWord(b), DWord(c));
    }
    else
    {
        // Difference takes two arguments; the c column is unused on its rows.
        actual = Difference(DWord(a), DWord(b));
    }
    QCOMPARE(actual, expected);
}

// ---------------------------------------------------------------------------
// CVT

void TST_FORMAT_UTILS_Format::computeCvt_data()
{
    // In these rows, result is true where the generator changes the requested width (1366 to 1360,
    // 4095 to 4088) and false where the request is kept as given.
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("name");

    // Requests: h, v, r (mHz), m (per mille), b (blanking type), i (interlaced),
    // x (exact clock, default 1), b3 (version 3 blank, default 80).
    QTest::newRow("1920x1080 CRT exact")
        << "h=1920 v=1080 r=60000 b=0" << false
        << "hActive=1920 hTotal=2576 hFrontPorch=128 hSync=200 hBackPorch=328 vTotal=1120 vFrontPorch=3 "
           "vSync=5 "
           "vBackPorch=32 vActive=1080 pixelClock=173107200 lineRate=67195 refreshRate=60000 aspectRatio=4 "
           "hSyncPositive=0 vSyncPositive=1"
        << "1920x1080 CVT";
    // The stepped clock lowers the exact 173107200 to 173000000, and the rates follow it:
    // 173000000 / 2576 = 67158 lines per second, 173000000 / (2576 × 1120) = 59.963 Hz.
    QTest::newRow("1920x1080 CRT stepped clock")
        << "h=1920 v=1080 r=60000 b=0 x=0" << false
        << "hTotal=2576 pixelClock=173000000 lineRate=67158 refreshRate=59963"
        << "1920x1080 CVT";
    // The exact clock is hTotal × vTotal × rate: 2080 × 1111 × 60 = 138652800.
    QTest::newRow("1920x1080 RB v1 exact")
        << "h=1920 v=1080 r=60000 b=1" << false
        << "hTotal=2080 hFrontPorch=48 hSync=32 hBackPorch=80 vTotal=1111 vFrontPorch=3 vSync=5 "
           "vBackPorch=23 "
           "pixelClock=138652800 refreshRate=60000 hSyncPositive=1 vSyncPositive=0"
        << "1920x1080 CVT";
    // 138500000 / (2080 × 1111) = 59.934 Hz.
    QTest::newRow("1920x1080 RB v1 stepped clock")
        << "h=1920 v=1080 r=60000 b=1 x=0" << false << "hTotal=2080 pixelClock=138500000 refreshRate=59934"
        << "1920x1080 CVT";
    // RB v2 uses an 8-pixel front porch and an 80-pixel blank (2000 − 1920), with the spare
    // vertical blank in the front porch (17) after sync 8 and back porch 6.
    QTest::newRow("1920x1080 RB v2 exact")
        << "h=1920 v=1080 r=60000 b=2" << false
        << "hTotal=2000 hFrontPorch=8 hSync=32 hBackPorch=40 vTotal=1111 vFrontPorch=17 vSync=8 vBackPorch=6 "
           "pixelClock=133320000 hSyncPositive=1 vSyncPositive=0"
        << "1920x1080 CVT";
    // With RB v2 the stepped clock keeps the requested rate: line rate 60 × 1111 = 66660 and clock
    // 66660 × 2000 = 133320000, the same as the exact clock.
    QTest::newRow("1920x1080 RB v2 stepped clock: line rate from R x VT")
        << "h=1920 v=1080 r=60000 b=2 x=0" << false
        << "hTotal=2000 vTotal=1111 lineRate=66660 pixelClock=133320000 refreshRate=60000"
        << "1920x1080 CVT";
    // The version 3 blank 123 becomes 120 (hTotal 2040 = 1920 + 120), and the back porch takes
    // what the 8-pixel front porch and 32-pixel sync leave: 120 − 8 − 32 = 80.
    QTest::newRow("1920x1080 RB v3 blank 123 uses 120")
        << "h=1920 v=1080 r=60000 b=3 b3=123" << false
        << "hTotal=2040 hFrontPorch=8 hSync=32 hBackPorch=80 vSync=8 vBackPorch=6"
        << "1920x1080 CVT";
    // A blank below range becomes 80: back porch 80 − 8 − 32 = 40, the same horizontal timing as
    // RB v2.
    QTest::newRow("RB v3 blank below 80 gives 80")
        << "h=1920 v=1080 r=60000 b=3 b3=10" << false << "hTotal=2000 hBackPorch=40"
        << "1920x1080 CVT";
    // A blank above range becomes 200: hTotal 2120, back porch 200 − 40 = 160.
    QTest::newRow("RB v3 blank above 200 gives 200")
        << "h=1920 v=1080 r=60000 b=3 b3=500" << false << "hTotal=2120 hBackPorch=160"
        << "1920x1080 CVT";
    // Blanking type 7 gives the same timing as type 3 with the same blank.
    QTest::newRow("blanking type 7 is version 3")
        << "h=1920 v=1080 r=60000 b=7 b3=123" << false << "hTotal=2040 hBackPorch=80 vSync=8"
        << "1920x1080 CVT";
    QTest::newRow("RB v3 stepped clock rounds the line count up")
        << "h=1920 v=1080 r=59999 b=3 b3=80 x=0" << false << "vTotal=1111 lineRate=66658 pixelClock=133318000"
        << "1920x1080 CVT";
    // The vertical blank of 494 − 480 = 14 lines is exactly sync 8 plus back porch 6, which leaves
    // nothing for the front porch.
    QTest::newRow("640x480 at 50 Hz RB v2: front porch 0")
        << "h=640 v=480 r=50000 b=2" << false << "vFrontPorch=0 vSync=8 vBackPorch=6 vTotal=494"
        << "640x480 CVT";
    // RB v1 keeps a 3-line front porch and a 4-line sync here; the back porch takes the remaining
    // 7 lines of 494.
    QTest::newRow("640x480 at 50 Hz RB v1: back porch 7")
        << "h=640 v=480 r=50000 b=1" << false << "vSync=4 vBackPorch=7 vFrontPorch=3 vTotal=494"
        << "640x480 CVT";
    // At 30 Hz the CRT back porch is 7 lines, giving the same 494-line total as the reduced rows;
    // hTotal 800 = 640 + 160.
    QTest::newRow("640x480 at 30 Hz CRT: back porch raised to 7")
        << "h=640 v=480 r=30000 b=0" << false << "vSync=4 vBackPorch=7 vTotal=494 hTotal=800"
        << "640x480 CVT";
    // CRT and RB v1 round the width down to a multiple of 8, 1366 to 1360, and return true;
    // hActive and the name show the rounded width.
    QTest::newRow("1366x768 CRT rounds the width down")
        << "h=1366 v=768 r=60000 b=0" << true << "hActive=1360 aspectRatio=4"
        << "1360x768 CVT";
    QTest::newRow("1366x768 RB v1 rounds the width down")
        << "h=1366 v=768 r=60000 b=1" << true << "hActive=1360 hTotal=1520"
        << "1360x768 CVT";
    // RB v2 keeps any width: hTotal 1446 = 1366 + 80.
    QTest::newRow("1366x768 RB v2 keeps the width")
        << "h=1366 v=768 r=60000 b=2" << false << "hActive=1366 hTotal=1446"
        << "1366x768 CVT";
    // The CRT vertical sync follows the aspect: 7 lines for 5:4 here, 5 for 16:9 above and 10 for
    // 64:27 below.
    QTest::newRow("1280x1024 CRT: 5:4 sync")
        << "h=1280 v=1024 r=60000 b=0" << false << "vSync=7 vTotal=1063 aspectRatio=0"
        << "1280x1024 CVT";
    QTest::newRow("2560x1080 CRT: 64:27 sync 10")
        << "h=2560 v=1080 r=60000 b=0" << false << "vSync=10 aspectRatio=7"
        << "2560x1080 CVT";
    // A CRT margin enlarges only the totals (2660 against 2576 without one) while hActive stays
    // 1920, which is why the shape check skips the sums when m is set.
    QTest::newRow("1920x1080 CRT margin 18")
        << "h=1920 v=1080 r=60000 m=18 b=0" << false << "hActive=1920 hTotal=2660"
        << "1920x1080 CVT";
    // RB v1 adds the margin to the active width instead: 1920 becomes 1988, hTotal is 1988 + 160 =
    // 2148, and the name follows.
    QTest::newRow("1920x1080 RB v1 margin 18")
        << "h=1920 v=1080 r=60000 m=18 b=1" << false << "hActive=1988 hTotal=2148"
        << "1988x1080 CVT";
    // RB v2 ignores the margin and gives the same totals as the margin-free row.
    QTest::newRow("1920x1080 RB v2 ignores margin")
        << "h=1920 v=1080 r=60000 m=18 b=2" << false << "hActive=1920 hTotal=2000 vTotal=1111"
        << "1920x1080 CVT";

    // A negative duty cycle (a long line period) falls to the 20 % floor.
    QTest::newRow("640x100 at 60 Hz CRT: duty floor")
        << "h=640 v=100 r=60000 b=0" << false
        << "hActive=640 hTotal=800 hSync=64 hBackPorch=80 hFrontPorch=16"
        << "640x100 CVT";
    // 20 % blank: hTotal 1920 / 0.8 = 2400, blank 480, sync 8 % of 2400 = 192, back porch half the
    // blank = 240, front porch 480 − 192 − 240 = 48; the 640x100 row splits 800 the same way into
    // 160, 64, 80 and 16.
    QTest::newRow("1920x1080 at 1 Hz CRT: duty floor")
        << "h=1920 v=1080 r=1000 b=0" << false << "hTotal=2400 hSync=192 hBackPorch=240 hFrontPorch=48"
        << "1920x1080 CVT";

    // Large requests keep their true clock.
    QTest::newRow("7680x4320 at 120 Hz CRT")
        << "h=7680 v=4320 r=120000 b=0" << false
        << "hTotal=10880 vTotal=4629 pixelClock=6043622400 refreshRate=120000"
        << "7680x4320 CVT";
    // 7840 × 4573 × 120 = 4302278400 exceeds 32 bits, so pixelClock holds a 64-bit value; the CRT
    // row's 10880 × 4629 × 120 = 6043622400 does too.
    QTest::newRow("7680x4320 at 120 Hz RB v1")
        << "h=7680 v=4320 r=120000 b=1" << false << "hTotal=7840 vTotal=4573 pixelClock=4302278400"
        << "7680x4320 CVT";
    // 4095 is rounded down to 4088, so the result is true, and the clock 10699113600 still exceeds
    // 32 bits.
    QTest::newRow("4095x4095 at 360 Hz CRT")
        << "h=4095 v=4095 r=360000 b=0" << true << "hActive=4088 pixelClock=10699113600"
        << "4088x4095 CVT";

    // Interlaced: the field rate in refreshRate and the clock of the whole
    // frame (hTotal x vTotal x frame rate).
    QTest::newRow("1920x1080i at 60 Hz CRT")
        << "h=1920 v=1080 r=60000 b=0 i=1" << false
        << "vActive=540 vActive2=540 vFrontPorch=3 vFrontPorch2=4 vSync=5 vBackPorch=34 vBackPorch2=34 "
           "vTotal=1165 field2StartLine=583 hTotal=2576 refreshRate=120000 pixelClock=180062400 "
           "lineRate=69828"
        << "1920x1080 CVT";
    // Stepped interlaced: 179750000 / (2576 × 1165) = 59.896 frames per second, stored as the
    // field rate 119792; 179750000 / 2576 gives the line rate 69779.
    QTest::newRow("1920x1080i at 60 Hz CRT stepped clock")
        << "h=1920 v=1080 r=60000 b=0 i=1 x=0" << false
        << "vTotal=1165 hTotal=2576 pixelClock=179750000 lineRate=69779 refreshRate=119792"
        << "1920x1080 CVT";
    // Each field is 8 + 6 + 540 plus a front porch of 18 or 19, so 572 + 573 = 1145 lines; the
    // clock is 2000 × 1145 × 60 = 137400000.
    QTest::newRow("1920x1080i at 60 Hz RB v2") << "h=1920 v=1080 r=60000 b=2 i=1" << false
                                               << "vActive=540 vFrontPorch=18 vFrontPorch2=19 vBackPorch2=6 "
                                                  "vTotal=1145 field2StartLine=573 hTotal=2000 "
                                                  "refreshRate=120000 pixelClock=137400000 lineRate=68648"
                                               << "1920x1080 CVT";
    // Stepped RB v2 interlaced keeps the clock; the line rate becomes 1145 × 60 = 68700.
    QTest::newRow("1920x1080i at 60 Hz RB v2 stepped clock")
        << "h=1920 v=1080 r=60000 b=2 i=1 x=0" << false
        << "vTotal=1145 lineRate=68700 pixelClock=137400000 refreshRate=120000"
        << "1920x1080 CVT";
}

void TST_FORMAT_UTILS_Format::computeCvt()
{
    QFETCH(QString, request);
    QFETCH(bool, result);
    QFETCH(QString, expected);
    QFETCH(QString, name);

    const T_CVT_PARAMETERS cvt = CvtRequest(request);
    // Starting from the sentinel shows that the generator writes every field the checks look at,
    // instead of relying on a zeroed record.
    T_FORMAT_PARAMETERS format = SentinelRecord();
    // TraceCapture collects traces emitted while it exists; a successful generation must emit
    // none.
    TraceCapture traces;
    QCOMPARE(ComputeCvtFormat(&cvt, &format), result);
    QCOMPARE(traces.Count(), 0);
    const QString mismatch = CompareFields(format, expected);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(format.name, name);
    // The sums are only checked without a margin, since a CRT margin counts in the totals alone.
    CheckGeneratedShape(format, FORMAT_SOURCE_CVT, cvt.interlaced, cvt.margin == 0);
    // CRT records use negative horizontal and positive vertical sync; every reduced-blanking
    // version uses the reverse.
    QCOMPARE(format.hSyncPositive, Byte(cvt.blankingType == CVT_CRT ? 0 : 1));
    QCOMPARE(format.vSyncPositive, Byte(cvt.blankingType == CVT_CRT ? 1 : 0));
    // The stored aspect is the exact-mode index of the request as given, not of the rounded width;
    // for 1366x768 both are 16:9.
    QCOMPARE(int(format.aspectRatio), GetAspectRatioIndex(cvt.hActive, cvt.vActive, true));
    // Stepped rows are left to their listed fields, since their clock is no longer the product of
    // the totals.
    if (cvt.exactClock)
    {
        // The clock is that of the whole frame at the requested frame rate.
        QCOMPARE(format.pixelClock, QWord(format.hTotal) * format.vTotal * cvt.refreshRate / 1000);
        // The request rate is per frame; interlaced records store twice it, the field rate. For
        // 1920x1080i CRT the clock is 2576 × 1165 × 60 = 180062400.
        QCOMPARE(format.refreshRate, cvt.refreshRate * (cvt.interlaced ? 2 : 1));
    }
}

void TST_FORMAT_UTILS_Format::computeCvtRefused_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("trace");

    // A zero size or rate: true, record untouched, no trace.
    QTest::newRow("width 0") << "h=0 v=1080 r=60000 b=0" << true << "";
    QTest::newRow("height 0") << "h=1920 v=0 r=60000 b=1" << true << "";
    QTest::newRow("rate 0") << "h=1920 v=1080 r=0 b=2" << true << "";

    // Field periods not longer than the minimum vertical blank.
    QTest::newRow("CRT at 1819 Hz") << "h=640 v=480 r=1819000 b=0" << false << "Refresh rate out of range";
    // 1817 Hz gets past the rate check that refuses 1819 Hz, so its single trace comes from the
    // size check that follows.
    QTest::newRow("CRT at 1817 Hz: line period 1 ns, porch above 16 bits")
        << "h=640 v=480 r=1817000 b=0" << false << "Format size out of range";
    QTest::newRow("RB v1 at 2174 Hz") << "h=640 v=480 r=2174000 b=1" << false << "Refresh rate out of range";
    // 4294967295 mHz is the largest rate the request can hold; RB v2 refuses it on the rate as
    // well.
    QTest::newRow("RB v2 at 4294967 Hz")
        << "h=640 v=480 r=4294967295 b=2" << false << "Refresh rate out of range";
    // Interlaced requests are checked by field rate: 910 Hz frames are 1820 Hz fields, above the
    // 1819 Hz already refused.
    QTest::newRow("interlaced CRT at 910 Hz (1820 Hz fields)")
        << "h=640 v=480 r=910000 b=0 i=1" << false << "Refresh rate out of range";
    // A period so long that the line rate rounds to 0.
    QTest::newRow("8x1 at 1 mHz CRT") << "h=8 v=1 r=1 b=0" << false << "Refresh rate out of range";

    // Values that do not fit their fields.
    QTest::newRow("65535x65535 CRT: hTotal above 16 bits")
        << "h=65535 v=65535 r=60000 b=0" << false << "Format size out of range";
    // 65535 + 80 = 65615 does not fit a 16-bit hTotal.
    QTest::newRow("65535 wide RB v2: hTotal above 16 bits")
        << "h=65535 v=1080 r=60000 b=2" << false << "Format size out of range";
    // Two fields of about half the lines each, plus their blanking, exceed a 16-bit vTotal.
    QTest::newRow("interlaced 65535 lines: vTotal above 16 bits")
        << "h=1920 v=65535 r=60000 b=2 i=1" << false << "Format size out of range";
    QTest::newRow("margin 65535 per mille")
        << "h=1920 v=1080 r=60000 m=65535 b=1" << false << "Format size out of range";
    // Width 7 rounds down to 0 on CRT and RB v1 and is refused, unlike a zero request, which
    // returns true with the record untouched.
    QTest::newRow("width 7 rounds to 0 (CRT)")
        << "h=7 v=480 r=60000 b=0" << false << "Format size out of range";
    QTest::newRow("width 7 rounds to 0 (RB v1)")
        << "h=7 v=480 r=60000 b=1" << false << "Format size out of range";
    // A single requested line leaves no whole line for each field.
    QTest::newRow("interlaced height 1 has no field line")
        << "h=640 v=1 r=60000 b=0 i=1" << false << "Format size out of range";
    QTest::newRow("RB v2 at 2158.161 Hz: front porch above 16 bits")
        << "h=640 v=480 r=2158161 b=2" << false << "Format size out of range";
    // Twice 4294967295 mHz overflows the 32-bit field rate and is refused instead of wrapping.
    QTest::newRow("field rate above 32 bits")
        << "h=640 v=480 r=4294967295 b=2 i=1 x=1" << false << "Refresh rate out of range";
}

void TST_FORMAT_UTILS_Format::computeCvtRefused()
{
    QFETCH(QString, request);
    QFETCH(bool, result);
    QFETCH(QString, trace);

    const T_CVT_PARAMETERS cvt = CvtRequest(request);
    T_FORMAT_PARAMETERS format = SentinelRecord();
    TraceCapture traces;
    QCOMPARE(ComputeCvtFormat(&cvt, &format), result);
    // Every refused or zero request must leave the record exactly as the sentinel, the name
    // included.
    QVERIFY(SameRecord(format, SentinelRecord()));
    if (trace.isEmpty())
    {
        QCOMPARE(traces.Count(), 0);
    }
    else
    {
        // Exactly one trace with this text is expected; a second trace fails the row.
        QCOMPARE(traces.Texts(), QStringList{trace});
        // Both the module path and the function name are looked for in the captured traces; the
        // dump is printed on failure to show what was traced.
        QVERIFY2(traces.Contains("MODULES\\QT_FORMAT_UTILS\\FORMAT_UTILS_Format", "ComputeCvtFormat() Line "),
                 qPrintable(traces.Dump()));
    }
}

void TST_FORMAT_UTILS_Format::cvtRecordTests_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("isCvt");
    QTest::addColumn<bool>("isReduced");
    QTest::addColumn<int>("version");

    QTest::newRow("CRT") << "h=1920 v=1080 r=60000 b=0" << true << false << 0;
    QTest::newRow("RB v1") << "h=1920 v=1080 r=60000 b=1" << true << true << 1;
    QTest::newRow("RB v2") << "h=1920 v=1080 r=60000 b=2" << true << true << 2;
    QTest::newRow("RB v3 blank 120") << "h=1920 v=1080 r=60000 b=3 b3=120" << true << true << 3;
    // RB v3 with an 80-pixel blank has RB v2's timing, so the version read back from the record is
    // 2.
    QTest::newRow("RB v3 blank 80 reads as v2") << "h=1920 v=1080 r=60000 b=3 b3=80" << true << true << 2;
    QTest::newRow("CRT 21:9 size, sync 10") << "h=2560 v=1080 r=60000 b=0" << false << false << 0;
    // With 64:27's 10-line sync neither IsCvtFormat nor IsCvtReducedBlanking holds, yet the
    // version is still read: 1 for the RB v1 record.
    QTest::newRow("RB v1 21:9 size, sync 10") << "h=2560 v=1080 r=60000 b=1" << false << false << 1;
    // Interlaced records are not read as CVT either, though the RB v2 one still reports version 2.
    QTest::newRow("interlaced CRT") << "h=1920 v=1080 r=60000 b=0 i=1" << false << false << 0;
    QTest::newRow("interlaced RB v2") << "h=1920 v=1080 r=60000 b=2 i=1" << false << false << 2;
}

void TST_FORMAT_UTILS_Format::cvtRecordTests()
{
    QFETCH(QString, request);
    QFETCH(bool, isCvt);
    QFETCH(bool, isReduced);
    QFETCH(int, version);

    const T_CVT_PARAMETERS cvt = CvtRequest(request);
    // The record starts default and the generator's return is not checked; only the classification
    // functions are under test here.
    T_FORMAT_PARAMETERS format;
    ComputeCvtFormat(&cvt, &format);
    QCOMPARE(IsCvtFormat(&format), isCvt);
    QCOMPARE(IsCvtReducedBlanking(&format), isReduced);
    QCOMPARE(GetCvtReducedBlankingVersion(&format), version);
    QVERIFY(!IsGtfFormat(&format));

    // Any zero rate or height makes it no CVT record.
    T_FORMAT_PARAMETERS noLineRate = format;
    // A zero line rate alone is enough to make the record fail IsCvtFormat.
    noLineRate.lineRate = 0;
    QVERIFY(!IsCvtFormat(&noLineRate));
    T_FORMAT_PARAMETERS bothPositive = format;
    // Generated CVT records have exactly one positive polarity; with both positive the record is
    // neither CVT nor of any reduced version.
    bothPositive.vSyncPositive = 1;
    bothPositive.hSyncPositive = 1;
    QVERIFY(!IsCvtFormat(&bothPositive));
    QCOMPARE(GetCvtReducedBlankingVersion(&bothPositive), 0);
}

void TST_FORMAT_UTILS_Format::recomputeCvt_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("vTotal");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("name");

    // A generated record rebuilds into the same timing.
    QTest::newRow("1920x1080 CRT round trip")
        << "h=1920 v=1080 r=60000 b=0" << 0 << true
        << "hActive=1920 hTotal=2576 hFrontPorch=128 hSync=200 hBackPorch=328 vActive=1080 vFrontPorch=3 "
           "vBackPorch=32 pixelClock=173107200 aspectRatio=4"
        << "1920x1080 CVT";
    QTest::newRow("1280x1024 CRT, total 1063 reads 5:4")
        << "h=1280 v=1024 r=60000 b=0" << 0 << true << "aspectRatio=0 vActive=1024 hActive=1280"
        << "1280x1024 CVT";
    // The same sync 7 with the total changed to 1064 reads as 15:9, so the total takes part in
    // telling the two apart; the name is not checked on this row.
    QTest::newRow("sync 7 with total 1064 reads 15:9")
        << "h=1280 v=1024 r=60000 b=0" << 1064 << true << "aspectRatio=3"
        << "";
    // RB v1 is rebuilt to its generated horizontal timing and back porch.
    QTest::newRow("RB v1 round trip")
        << "h=1920 v=1080 r=60000 b=1" << 0 << true
        << "hActive=1920 hTotal=2080 hSync=32 hBackPorch=80 hFrontPorch=48 vActive=1080 vBackPorch=23"
        << "1920x1080 CVT";
    // A long line period: the negative duty falls to 20 %.
    // Its sync of 10 reads as 4:3 and is no CVT sync, so the result is false.
    QTest::newRow("640x100 CRT: duty floor")
        << "h=640 v=100 r=60000 b=0" << 0 << false
        << "vActive=100 vBackPorch=7 aspectRatio=1 hActive=128 hTotal=160 "
           "hBackPorch=16 hSync=8 hFrontPorch=8"
        << "128x100 CVT";
}

void TST_FORMAT_UTILS_Format::recomputeCvt()
{
    QFETCH(QString, request);
    QFETCH(int, vTotal);
    QFETCH(bool, result);
    QFETCH(QString, expected);
    QFETCH(QString, name);

    const T_CVT_PARAMETERS cvt = CvtRequest(request);
    T_FORMAT_PARAMETERS format;
    ComputeCvtFormat(&cvt, &format);
    // A nonzero vTotal column replaces the generated total before the rebuild; 0 keeps it.
    if (vTotal != 0)
    {
        format.vTotal = Word(vTotal);
    }
    // vic, family and tableRow get values no generator writes, so the rebuild must visibly reset
    // them.
    format.vic = 5;
    format.family = FORMAT_FAMILY_HDTV;
    format.tableRow = 3;
    const T_FORMAT_PARAMETERS before = format;
    TraceCapture traces;
    // The rebuild works in place and must emit no trace, even on the row that returns false.
    QCOMPARE(RecomputeCvtFormat(&format), result);
    QCOMPARE(traces.Count(), 0);
    const QString mismatch = CompareFields(format, expected);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    if (!name.isEmpty())
    {
        QCOMPARE(format.name, name);
    }
    QCOMPARE(format.vic, Word(0));
    QCOMPARE(format.family, FORMAT_FAMILY_COMPUTER);
    QCOMPARE(format.tableRow, Byte(255));
    QCOMPARE(format.source, FORMAT_SOURCE_CVT);
    // Rates, sync and total are inputs to the rebuild and come out unchanged; the sizes are
    // rebuilt to add up to them.
    QCOMPARE(format.refreshRate, before.refreshRate);
    QCOMPARE(format.lineRate, before.lineRate);
    QCOMPARE(format.vSync, before.vSync);
    QCOMPARE(format.vTotal, before.vTotal);
    QCOMPARE(int(format.hTotal), format.hSync + format.hBackPorch + format.hActive + format.hFrontPorch);
    QCOMPARE(int(format.vTotal), format.vSync + format.vBackPorch + format.vActive + format.vFrontPorch);
}

void TST_FORMAT_UTILS_Format::recomputeGtf_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("aspect");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("name");

    QTest::newRow("1920x1080 round trip")
        << "h=1920 v=1080 r=60000" << int(ASPECT_16_9) << true
        << "hActive=1920 hTotal=2576 hFrontPorch=120 hSync=208 hBackPorch=328 vActive=1080 vFrontPorch=1 "
           "vBackPorch=34 pixelClock=172798080 aspectRatio=4"
        << "1920x1080 GTF";
    QTest::newRow("1024x768 round trip")
        << "h=1024 v=768 r=60000" << int(ASPECT_4_3) << true
        << "hActive=1024 hTotal=1344 hFrontPorch=56 hSync=104 hBackPorch=160 vActive=768 aspectRatio=1"
        << "1024x768 GTF";
    // Rebuilding at 16:9 from 768 lines gives width 1360 (768 × 16 / 9 = 1365.3, taken down to a
    // multiple of 8), and the name follows.
    QTest::newRow("1024x768 rebuilt as 16:9")
        << "h=1024 v=768 r=60000" << int(ASPECT_16_9) << true << "hActive=1360 vActive=768 aspectRatio=4"
        << "1360x768 GTF";
    // ASPECT_1_1 has no table entry, so the width comes out 0; the call still returns true and
    // stores aspect code 9.
    QTest::newRow("1:1 has no ratio: width 0")
        << "h=1024 v=768 r=60000" << int(ASPECT_1_1) << true << "hActive=0 vActive=768 aspectRatio=9"
        << "0x768 GTF";
}

void TST_FORMAT_UTILS_Format::recomputeGtf()
{
    QFETCH(QString, request);
    QFETCH(int, aspect);
    QFETCH(bool, result);
    QFETCH(QString, expected);
    QFETCH(QString, name);

    const T_GTF_PARAMETERS gtf = GtfRequest(request);
    T_FORMAT_PARAMETERS format;
    // The generator's return is not checked; only the rebuild is under test.
    ComputeGtfFormat(&gtf, &format);
    format.vic = 5;
    format.family = FORMAT_FAMILY_HDTV;
    const T_FORMAT_PARAMETERS before = format;
    TraceCapture traces;
    // The aspect argument decides the rebuilt width, while vActive keeps the record's line count.
    QCOMPARE(RecomputeGtfFormat(&format, T_ASPECT_RATIO(aspect)), result);
    QCOMPARE(traces.Count(), 0);
    const QString mismatch = CompareFields(format, expected);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(format.name, name);
    QCOMPARE(format.vic, Word(0));
    QCOMPARE(format.family, FORMAT_FAMILY_COMPUTER);
    QCOMPARE(format.source, FORMAT_SOURCE_GTF);
    // Unlike recomputeCvt, tableRow, vTotal and vSync are not compared here.
    QCOMPARE(format.refreshRate, before.refreshRate);
    QCOMPARE(format.lineRate, before.lineRate);
    QCOMPARE(int(format.hTotal), format.hSync + format.hBackPorch + format.hActive + format.hFrontPorch);
    QCOMPARE(int(format.vTotal), format.vSync + format.vBackPorch + format.vActive + format.vFrontPorch);
}

// ---------------------------------------------------------------------------
// GTF

void TST_FORMAT_UTILS_Format::computeGtf_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("name");

    // 2576 × 1118 × 60 = 172798080; GTF uses the same polarities as CVT CRT.
    QTest::newRow("1920x1080 at 60 Hz")
        << "h=1920 v=1080 r=60000" << false
        << "hActive=1920 hTotal=2576 hFrontPorch=120 hSync=208 hBackPorch=328 vTotal=1118 vFrontPorch=1 "
           "vSync=3 "
           "vBackPorch=34 vActive=1080 lineRate=67074 pixelClock=172798080 refreshRate=60000 aspectRatio=4 "
           "hSyncPositive=0 vSyncPositive=1"
        << "1920x1080 GTF";
    QTest::newRow("1024x768 at 60 Hz")
        << "h=1024 v=768 r=60000" << false << "hTotal=1344 hFrontPorch=56 hSync=104 hBackPorch=160 vTotal=795"
        << "1024x768 GTF";
    // GTF rounds the width to the nearest multiple of 8 (1366 up to 1368, 1363 down to 1360) and
    // returns true, where CVT CRT rounds 1366 down to 1360.
    QTest::newRow("1366x768 rounds to 1368") << "h=1366 v=768 r=60000" << true << "hActive=1368 aspectRatio=4"
                                             << "1368x768 GTF";
    QTest::newRow("1363x768 rounds down to 1360") << "h=1363 v=768 r=60000" << true << "hActive=1360"
                                                  << "1360x768 GTF";
    // 75 Hz fits the request's 32-bit rate.
    QTest::newRow("1024x768 at 75 Hz") << "h=1024 v=768 r=75000" << false
                                       << "refreshRate=75000 hTotal=1360 vTotal=802 lineRate=60158 "
                                          "pixelClock=81804000"
                                       << "1024x768 GTF";
    // A margin widens the active area, 1920 to 1988 as with CVT RB v1, while vActive stays 1080.
    QTest::newRow("margin 18 counts as active")
        << "h=1920 v=1080 r=60000 m=18" << false << "hActive=1988 vActive=1080"
        << "1988x1080 GTF";
    // Interlaced: 540 lines per field, the field rate and the frame's clock.
    QTest::newRow("1920x1080i at 50 Hz") << "h=1920 v=1080 r=50000 i=1" << false
                                         << "vActive=540 vActive2=540 vTotal=1147 vFrontPorch=1 "
                                            "vFrontPorch2=2 field2StartLine=574 hTotal=2544 "
                                            "lineRate=57300 refreshRate=100000 pixelClock=145898400"
                                         << "1920x1080 GTF";
    // An odd height gives half-line fields rounded up: 481 / 2 = 240.5 becomes 241 per field, and
    // the name shows 2 × 241 = 482.
    QTest::newRow("interlaced odd height rounds the field up")
        << "h=720 v=481 r=60000 i=1" << false << "vActive=241 vActive2=241"
        << "720x482 GTF";
    // 10880 × 4626 × 120 = 6039705600, above 32 bits.
    QTest::newRow("7680x4320 at 120 Hz keeps its clock")
        << "h=7680 v=4320 r=120000" << false
        << "hTotal=10880 vTotal=4626 refreshRate=120000 pixelClock=6039705600"
        << "7680x4320 GTF";
}

void TST_FORMAT_UTILS_Format::computeGtf()
{
    QFETCH(QString, request);
    QFETCH(bool, result);
    QFETCH(QString, expected);
    QFETCH(QString, name);

    const T_GTF_PARAMETERS gtf = GtfRequest(request);
    T_FORMAT_PARAMETERS format = SentinelRecord();
    TraceCapture traces;
    QCOMPARE(ComputeGtfFormat(&gtf, &format), result);
    QCOMPARE(traces.Count(), 0);
    const QString mismatch = CompareFields(format, expected);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(format.name, name);
    CheckGeneratedShape(format, FORMAT_SOURCE_GTF, gtf.interlaced, gtf.margin == 0);
    // Every GTF row expects negative horizontal and positive vertical sync.
    QCOMPARE(format.hSyncPositive, Byte(0));
    QCOMPARE(format.vSyncPositive, Byte(1));
    // GTF has no stepped mode; the clock is always the product of the totals and the requested
    // frame rate.
    QCOMPARE(format.pixelClock, QWord(format.hTotal) * format.vTotal * gtf.refreshRate / 1000);
    QCOMPARE(format.refreshRate, gtf.refreshRate * (gtf.interlaced ? 2 : 1));
    // Only progressive GTF records read back as GTF; interlaced ones do not, and none reads as
    // CVT.
    QCOMPARE(IsGtfFormat(&format), !gtf.interlaced);
    QVERIFY(!IsCvtFormat(&format));
}

void TST_FORMAT_UTILS_Format::computeGtfRefused_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("trace");

    // Same zero-input rule as CVT: true, sentinel untouched, no trace.
    QTest::newRow("width 0") << "h=0 v=1080 r=60000" << true << "";
    QTest::newRow("height 0") << "h=1920 v=0 r=60000" << true << "";
    QTest::newRow("rate 0") << "h=1920 v=1080 r=0" << true << "";
    // GTF refuses 1819 Hz, as CVT CRT does.
    QTest::newRow("at 1819 Hz") << "h=640 v=480 r=1819000" << false << "Refresh rate out of range";
    QTest::newRow("8x1 at 1 mHz") << "h=8 v=1 r=1" << false << "Refresh rate out of range";
    // A long line period gives a negative duty cycle and porch.
    QTest::newRow("640x480 at 20 Hz: negative duty")
        << "h=640 v=480 r=20000" << false << "Format size out of range";
    // With rounding to the nearest multiple of 8, width 3 goes to 0 and 65535 to 65536, which does
    // not fit 16 bits; both are refused.
    QTest::newRow("width 3 rounds to 0") << "h=3 v=480 r=60000" << false << "Format size out of range";
    QTest::newRow("width 65535 rounds to 65536")
        << "h=65535 v=480 r=60000" << false << "Format size out of range";
    QTest::newRow("interlaced 65535 lines")
        << "h=640 v=65535 r=60000 i=1" << false << "Format size out of range";
}

void TST_FORMAT_UTILS_Format::computeGtfRefused()
{
    QFETCH(QString, request);
    QFETCH(bool, result);
    QFETCH(QString, trace);

    const T_GTF_PARAMETERS gtf = GtfRequest(request);
    T_FORMAT_PARAMETERS format = SentinelRecord();
    TraceCapture traces;
    QCOMPARE(ComputeGtfFormat(&gtf, &format), result);
    QVERIFY(SameRecord(format, SentinelRecord()));
    if (trace.isEmpty())
    {
        QCOMPARE(traces.Count(), 0);
    }
    else
    {
        QCOMPARE(traces.Texts(), QStringList{trace});
        QVERIFY2(traces.Contains("MODULES\\QT_FORMAT_UTILS\\FORMAT_UTILS_Format", "ComputeGtfFormat() Line "),
                 qPrintable(traces.Dump()));
    }
}

// ---------------------------------------------------------------------------
// Records that cannot be rebuilt

void TST_FORMAT_UTILS_Format::recomputeRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("trace");

    // Records: line rate, vTotal, vSync, polarities (vp, hp), refresh rate.
    QTest::newRow("CVT reduced blanking with sync 8 is left alone") << "CVT"
                                                                    << "l=66660 t=1111 s=8 vp=0 hp=1 r=60000"
                                                                    << "";
    // A zero line rate is refused as a rate problem, before any size is worked out.
    QTest::newRow("CVT line rate 0") << "CVT"
                                     << "l=0 t=1120 s=5 vp=1 hp=0 r=60000"
                                     << "Refresh rate out of range";
    // A 20-line total cannot hold the CVT vertical blanking; the next row asks the same with
    // reduced polarities.
    QTest::newRow("CVT total smaller than its blanking") << "CVT"
                                                         << "l=67195 t=20 s=5 vp=1 hp=0 r=60000"
                                                         << "Format size out of range";
    QTest::newRow("CVT reduced total smaller than its blanking") << "CVT"
                                                                 << "l=67195 t=10 s=5 vp=0 hp=1 r=60000"
                                                                 << "Format size out of range";
    QTest::newRow("GTF line rate 0") << "GTF"
                                     << "l=0 t=1118 s=3 vp=1 hp=0 r=60000"
                                     << "Refresh rate out of range";
    QTest::newRow("GTF total smaller than its blanking") << "GTF"
                                                         << "l=67074 t=30 s=3 vp=1 hp=0 r=60000"
                                                         << "Format size out of range";
    // A line rate this low gives a back porch below 0.
    QTest::newRow("GTF line rate 100 Hz") << "GTF"
                                          << "l=100 t=1118 s=3 vp=1 hp=0 r=60000"
                                          << "Format size out of range";
    // A long line period gives a negative duty cycle.
    QTest::newRow("GTF line rate 9000 Hz") << "GTF"
                                           << "l=9000 t=600 s=3 vp=1 hp=0 r=15000"
                                           << "Format size out of range";
}

void TST_FORMAT_UTILS_Format::recomputeRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, record);
    QFETCH(QString, trace);

    // Only line rate, vTotal, vSync, the polarities and refresh rate come from the row; every
    // other field keeps its sentinel value, which a refused rebuild must not touch.
    const QMap<QString, qint64> p = ParsePairs(record);
    T_FORMAT_PARAMETERS format = SentinelRecord();
    format.lineRate = DWord(p.value("l"));
    format.vTotal = Word(p.value("t"));
    format.vSync = Byte(p.value("s"));
    format.vSyncPositive = Byte(p.value("vp"));
    format.hSyncPositive = Byte(p.value("hp"));
    format.refreshRate = DWord(p.value("r"));
    const T_FORMAT_PARAMETERS before = format;
    TraceCapture traces;
    // GTF rebuilds need an aspect; 16:9 is used on every GTF row.
    const bool result = (kind == QLatin1String("CVT")) ? RecomputeCvtFormat(&format)
                                                       : RecomputeGtfFormat(&format, ASPECT_16_9);
    // Every row must be refused, including the reduced-blanking one that emits no trace.
    QVERIFY(!result);
    // The comparison is with the record as built from the row, not with the plain sentinel.
    QVERIFY(SameRecord(format, before));
    if (trace.isEmpty())
    {
        QCOMPARE(traces.Count(), 0);
    }
    else
    {
        QCOMPARE(traces.Texts(), QStringList{trace});
        // Here only the function name is matched, not the module path.
        QVERIFY2(traces.Contains(
                     QStringLiteral("Recompute%1Format() Line ")
                         .arg(kind == QLatin1String("CVT") ? QStringLiteral("Cvt") : QStringLiteral("Gtf"))),
                 qPrintable(traces.Dump()));
    }
}

// ---------------------------------------------------------------------------
// Interface bandwidth

void TST_FORMAT_UTILS_Format::formatPassInInterface_data()
{
    QTest::addColumn<quint64>("pixelClock");
    QTest::addColumn<int>("bitsPerComponent");
    QTest::addColumn<int>("colorFormat");
    // Expected result on interfaces 0 to 8, as "01..." characters.
    QTest::addColumn<QString>("passes");

    // Index 8 is past the known interfaces and fails on every row; index 7, DVI by the row names,
    // is the one that tells 165 MHz from 165000001 Hz.
    QTest::newRow("148.5 MHz 8 bit RGB") << quint64(148500000) << 8 << 0 << "111111110";
    QTest::newRow("148.5 MHz 8 bit 4:4:4") << quint64(148500000) << 8 << 1 << "111111110";
    QTest::newRow("594 MHz 8 bit RGB") << quint64(594000000) << 8 << 0 << "011111100";
    // Raising the depth to 10 bits at 594 MHz also loses indices 1 and 3.
    QTest::newRow("594 MHz 10 bit RGB") << quint64(594000000) << 10 << 0 << "001011100";
    // 4:2:0 at 594 MHz passes index 0, which refused 8-bit RGB at this clock, but index 3 (DP 1.2
    // by the row name) refuses 4:2:0 at any clock, as the 1 Hz rows show.
    QTest::newRow("594 MHz 8 bit 4:2:0, refused on DP 1.2") << quint64(594000000) << 8 << 3 << "111011100";
    QTest::newRow("594 MHz 10 bit 4:2:2") << quint64(594000000) << 10 << 2 << "011111100";
    // The DVI limit is inclusive. The rows are consistent with 8-bit RGB needing 165000000 × 8 × 3
    // = 3960000000 bits per second.
    QTest::newRow("165 MHz 8 bit RGB equals the DVI limit") << quint64(165000000) << 8 << 0 << "111111110";
    QTest::newRow("165000001 Hz 8 bit RGB over the DVI limit") << quint64(165000001) << 8 << 0 << "111111100";
    // With 4:2:0 the rate is 1.5 × clock × depth, truncated: 1 × 1 × 1.5 = 1.5 becomes 1.
    QTest::newRow("4:2:0 truncates 1.5 x odd") << quint64(1) << 1 << 3 << "111011110";
    QTest::newRow("4:2:0 at the HDMI 1.4 limit")
        << quint64(680000000) << 8 << 3 << "111011100"; // 680 MHz x 12 = 8.16 Gbit/s
    // 4:2:0 rates are truncated: 1.5 x 2640000000 is the DVI limit, one hertz more is not.
    QTest::newRow("4:2:0 1 bit at the DVI limit") << quint64(2640000000) << 1 << 3 << "111011110";
    // 2640000000 × 1 × 1.5 = 3960000000, the same figure as 8-bit RGB at 165 MHz; one hertz more
    // fails index 7.
    QTest::newRow("4:2:0 1 bit past the DVI limit") << quint64(2640000001) << 1 << 3 << "111011100";
    // A zero depth or zero clock gives a zero rate, which every known interface carries.
    QTest::newRow("depth 0") << quint64(594000000) << 0 << 0 << "111111110";
    QTest::newRow("clock 0") << quint64(0) << 8 << 0 << "111111110";
    // A rate beyond 64 bits never wraps into a small one.
    QTest::newRow("huge clock does not wrap") << quint64(0x8000000000000000ULL) << 8 << 0 << "000000000";
    // 0x55555556 × 3 = 0x100000002; cut to 32 bits that would be 2 and pass, so the expected
    // failure shows the product is kept wide.
    QTest::newRow("huge depth does not wrap") << quint64(148500000) << int(0x55555556) << 0 << "000000000";
    // 2^63 × 8 × 3 wraps to exactly 0 in 64 bits, which would pass; this row and the one above
    // must fail instead, as must the largest clock with 4:2:0.
    QTest::newRow("huge clock 4:2:0") << quint64(0xFFFFFFFFFFFFFFFFULL) << 16 << 3 << "000000000";
}

void TST_FORMAT_UTILS_Format::formatPassInInterface()
{
    QFETCH(quint64, pixelClock);
    QFETCH(int, bitsPerComponent);
    QFETCH(int, colorFormat);
    QFETCH(QString, passes);

    // Only pixelClock matters here; the rest of the default record is zero.
    T_FORMAT_PARAMETERS format;
    format.pixelClock = pixelClock;
    TraceCapture traces;
    for (int index = 0; index < passes.size(); index++)
    {
        // passes holds one character per interface index, starting at 0.
        const bool expected = passes.at(index) == QLatin1Char('1');
        QVERIFY2(FormatPassInInterface(&format, T_VIDEO_INTERFACE(index), DWord(bitsPerComponent),
                                       T_COLOR_FORMAT(colorFormat)) == expected,
                 qPrintable(QStringLiteral("interface %1").arg(index)));
        // The raw-clock form takes the interface and color format as DWord and must give the same
        // answer as the record form for every index.
        QVERIFY2(FormatPassInInterface(&format.pixelClock, DWord(index), DWord(bitsPerComponent),
                                       DWord(colorFormat)) == expected,
                 qPrintable(QStringLiteral("clock form, interface %1").arg(index)));
    }
    // An interface value far past the list is refused without a trace, unlike an unknown color
    // format.
    QVERIFY(!FormatPassInInterface(&format, T_VIDEO_INTERFACE(0xFFFFFFFF), DWord(bitsPerComponent),
                                   T_COLOR_FORMAT(colorFormat)));
    QCOMPARE(traces.Count(), 0);
}

void TST_FORMAT_UTILS_Format::formatPassInInterfaceUnknownColorFormat_data()
{
    QTest::addColumn<int>("interfaceIndex");
    QTest::addColumn<int>("colorFormat");

    // Color format 4 is past the last one the rows use, 4:2:0 (3).
    QTest::newRow("colour 4 on HDMI 1.4") << 0 << 4;
    QTest::newRow("colour 4 on DP 1.2") << 3 << 4;
    QTest::newRow("colour 4 on DVI") << 7 << 4;
    // The color format is checked even when the interface is unknown, so this row traces too.
    QTest::newRow("colour 4 on unknown interface is traced too") << 8 << 4;
    QTest::newRow("largest colour value") << 1 << int(0xFFFFFFFF);
}

void TST_FORMAT_UTILS_Format::formatPassInInterfaceUnknownColorFormat()
{
    QFETCH(int, interfaceIndex);
    QFETCH(int, colorFormat);

    T_FORMAT_PARAMETERS format;
    // Clock 0 passes every known interface on its own, so the false result comes from the color
    // format alone.
    format.pixelClock = 0;
    TraceCapture traces;
    QVERIFY(
        !FormatPassInInterface(&format, T_VIDEO_INTERFACE(interfaceIndex), 8, T_COLOR_FORMAT(colorFormat)));
    QCOMPARE(traces.Texts(), QStringList{"Unknown Color Format"});
    QVERIFY2(
        traces.Contains("MODULES\\QT_FORMAT_UTILS\\FORMAT_UTILS_Format", "FormatPassInInterface() Line "),
        qPrintable(traces.Dump()));
    // Clearing makes the second overload produce its own trace rather than reuse the first one's.
    traces.Clear();
    QVERIFY(!FormatPassInInterface(&format.pixelClock, DWord(interfaceIndex), 8, DWord(colorFormat)));
    QCOMPARE(traces.Texts(), QStringList{"Unknown Color Format"});
}

void TST_FORMAT_UTILS_Format::generatedClockAgainstInterface()
{
    // A large CVT request keeps its true clock, which no interface carries at
    // 8 bits RGB; a 1080p one passes DVI.
    T_CVT_PARAMETERS request;
    request.hActive = 7680;
    request.vActive = 4320;
    request.refreshRate = 120000;
    // RB v1 with exact clock gives 4302278400, matching the computeCvt row; the check after the
    // call also shows the clock reaches the record above 32 bits.
    request.blankingType = CVT_REDUCED_BLANKING_V1;
    request.exactClock = true;
    T_FORMAT_PARAMETERS format;
    ComputeCvtFormat(&request, &format);
    QCOMPARE(format.pixelClock, QWord(4302278400ULL));
    // Indices 0 to VIDEO_INTERFACE_DVI cover every known interface, and each must refuse 8-bit RGB
    // at this clock.
    for (DWord index = 0; index <= VIDEO_INTERFACE_DVI; index++)
    {
        QVERIFY(!FormatPassInInterface(&format, T_VIDEO_INTERFACE(index), 8, COLOR_FORMAT_RGB));
    }

    // Only size and rate change; RB v1 at 1920x1080 gives 138652800, below DVI's 165000000.
    request.hActive = 1920;
    request.vActive = 1080;
    request.refreshRate = 60000;
    ComputeCvtFormat(&request, &format);
    QVERIFY(FormatPassInInterface(&format, VIDEO_INTERFACE_DVI, 8, COLOR_FORMAT_RGB));
}

// Creates a QCoreApplication without a GUI and runs every slot; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TST_FORMAT_UTILS_Format)
#include "tst_FORMAT_UTILS_Format.moc"
