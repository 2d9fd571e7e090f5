/*
 * Checks the colour-space-conversion helpers against expected tables written as compact text.
 * Codes parses ranges such as "16-20" into sets, and Mapping parses "a, b>t" groups into maps.
 * Each data row pairs a classifier or conversion function with the set it must accept or the
 * targets it must produce. Every test then sweeps ALL_CODES, from -2 to 25, so codes outside the
 * table are checked as well: classifiers must be false for any unlisted code, and maps must return
 * any unlisted code unchanged.
 */
#include <QtTest>

#include "MODULES/QT_UTILS/UTILS_CscFormat.h"

namespace
{
// "1, 3, 16-20" to {1, 3, 16, 17, 18, 19, 20}.
QSet<int> Codes(const char* text)
{
    QSet<int> codes;
    for (const QString& part : QString::fromLatin1(text).split(QLatin1Char(','), Qt::SkipEmptyParts))
    {
        // A part without '-' gives one bound, so first and last are the same number and the loop
        // inserts that code once; "16-20" gives bounds 16 and 20 and inserts five codes.
        const QStringList bounds = part.trimmed().split(QLatin1Char('-'));
        for (int code = bounds.first().toInt(); code <= bounds.last().toInt(); ++code)
        {
            codes.insert(code);
        }
    }
    return codes;
}

// "4, 8, 12 > 2; 5 > 3" to {4: 2, 8: 2, 12: 2, 5: 3}; unlisted codes map to themselves.
QMap<int, int> Mapping(const char* text)
{
    QMap<int, int> map;
    for (const QString& group : QString::fromLatin1(text).split(QLatin1Char(';'), Qt::SkipEmptyParts))
    {
        const QStringList sides = group.split(QLatin1Char('>'));
        const int target = sides.last().trimmed().toInt();
        // The left side goes back through Codes, so ranges work before '>' too; a code listed in
        // two groups keeps the later target, because QMap::insert replaces.
        for (const int code : Codes(sides.first().toLatin1().constData()))
        {
            map.insert(code, target);
        }
    }
    return map;
}

// Function-pointer types let a data row carry the function under test; the Q_DECLARE_METATYPE
// lines below make them usable as test columns.
typedef Bool (*T_CLASSIFIER)(T_CSC_FORMAT);
typedef T_CSC_FORMAT (*T_MAP)(T_CSC_FORMAT);
typedef QMap<int, int> T_CODE_MAP;

// Every code of the table, two below and one above it.
const QList<int> ALL_CODES = []
{
    QList<int> codes{-2, -1};
    for (int code = 0; code <= 25; ++code)
    {
        codes.append(code);
    }
    return codes;
}();
} // namespace

Q_DECLARE_METATYPE(T_CLASSIFIER)
Q_DECLARE_METATYPE(T_MAP)

class tst_UTILS_CscFormat : public QObject
{
    Q_OBJECT

private slots:
    void Classifiers_data();
    void Classifiers();
    void Maps_data();
    void Maps();
    void GetRgbCode();
};

void tst_UTILS_CscFormat::Classifiers_data()
{
    QTest::addColumn<T_CLASSIFIER>("classifier");
    QTest::addColumn<QSet<int>>("trueFor");

    // Every code outside 0 to 24 counts as YCbCr.
    QSet<int> ycbcr = Codes("4-16, 19-25");
    // Negative codes are added by hand because Codes reads "-1" as the range 0 to 1.
    ycbcr.insert(-1);
    ycbcr.insert(-2);
    QTest::newRow("CscIsYCbCr") << &CscIsYCbCr << ycbcr;
    QTest::newRow("CscIsLimitedRange")
        << &CscIsLimitedRange << Codes("1, 3, 5, 7, 9, 11, 13, 15, 16, 18, 20, 22, 24");
    QTest::newRow("CscIsClass1") << &CscIsClass1 << Codes("0-7, 16-20");
    QTest::newRow("CscIsClass2") << &CscIsClass2 << Codes("8-11, 21, 22");
    QTest::newRow("CscIsClass3") << &CscIsClass3 << Codes("12-15, 23, 24");
    QTest::newRow("CscIsBt709") << &CscIsBt709 << Codes("2, 3, 4, 5, 8, 9, 12, 13, 16");
    QTest::newRow("CscIsBt601") << &CscIsBt601 << Codes("6, 7, 10, 11, 14, 15");
    QTest::newRow("CscIsBt2020") << &CscIsBt2020 << Codes("17-24");
}

void tst_UTILS_CscFormat::Classifiers()
{
    QFETCH(T_CLASSIFIER, classifier);
    QFETCH(QSet<int>, trueFor);

    for (const int code : ALL_CODES)
    {
        // The message names the code, since one row covers all 28 codes and a bare failure would
        // not say which one broke.
        QVERIFY2(classifier(code) == trueFor.contains(code), qPrintable(QStringLiteral("code %1").arg(code)));
    }
}

void tst_UTILS_CscFormat::Maps_data()
{
    QTest::addColumn<T_MAP>("map");
    QTest::addColumn<T_CODE_MAP>("mapping");

    QTest::newRow("CscToFullRange")
        << &CscToFullRange
        << Mapping("1>0; 3>2; 5>4; 16>4; 7>6; 9>8; 11>10; 13>12; 15>14; 18>17; 20>19; "
                   "22>21; 24>23");
    QTest::newRow("CscToLimitedRange")
        << &CscToLimitedRange
        << Mapping("0>1; 2>3; 4>5; 6>7; 8>9; 10>11; 12>13; 14>15; 17>18; 19>20; 21>22; 23>24");
    QTest::newRow("CscToRgb") << &CscToRgb
                              << Mapping(
                                     "4, 8, 12>2; 5, 9, 13, 16>3; 6, 10, 14>0; 7, 11, 15>1; 19, 21, 23>17; "
                                     "20, 22, 24>18");
    QTest::newRow("CscToYCbCr") << &CscToYCbCr << Mapping("0, 1>7; 2, 3>5; 17, 18>20");
    QTest::newRow("CscToClass1") << &CscToClass1
                                 << Mapping("8, 12>4; 9, 13, 16>5; 10, 14>6; 11, 15>7; 21, 23>19; 22, 24>20");
    QTest::newRow("CscToClass2") << &CscToClass2
                                 << Mapping("4, 12>8; 5, 13, 16>9; 6, 14>10; 7, 15>11; 19, 23>21; 20, 24>22");
    QTest::newRow("CscToClass3") << &CscToClass3
                                 << Mapping("4, 8>12; 5, 9, 16>13; 6, 10>14; 7, 11>15; 19, 21>23; 20, 22>24");
    QTest::newRow("CscToBt709")
        << &CscToBt709 << Mapping("6, 19>4; 7, 20>5; 10, 21>8; 11, 22>9; 14, 23>12; 15, 24>13; 17>2; 18>3");
    QTest::newRow("CscToBt2020")
        << &CscToBt2020 << Mapping("2>17; 3>18; 4, 6>19; 5, 7>20; 8, 10>21; 9, 11>22; 12, 14>23; 13, 15>24");
}

void tst_UTILS_CscFormat::Maps()
{
    QFETCH(T_MAP, map);
    QFETCH(T_CODE_MAP, mapping);

    for (const int code : ALL_CODES)
    {
        // value(code, code) expects every code missing from the row's mapping, including -2, -1
        // and 25, to come back unchanged.
        QCOMPARE(map(code), mapping.value(code, code));
    }
}

void tst_UTILS_CscFormat::GetRgbCode()
{
    const QSet<int> bt709 = Codes("2, 3, 4, 5, 8, 9, 12, 13, 16");
    const QSet<int> bt2020 = Codes("17-24");
    for (const int code : ALL_CODES)
    {
        // The full-range RGB code is 2 for the bt709 set, 17 for the bt2020 set, and 0 for
        // everything else, negatives included; the limited-range code is always one above it.
        const int full = bt709.contains(code) ? 2 : bt2020.contains(code) ? 17 : 0;
        QCOMPARE(CscGetRgbCode(code, true), full);
        QCOMPARE(CscGetRgbCode(code, false), full + 1);
    }
    // Code 16 spelled out: it is in the bt709 set, so its limited-range RGB code is 2 + 1 = 3.
    QCOMPARE(CscGetRgbCode(16, false), 3);
}

// No application object is created, as these are plain function calls with no events or timers.
QTEST_APPLESS_MAIN(tst_UTILS_CscFormat)
#include "tst_UTILS_CscFormat.moc"
