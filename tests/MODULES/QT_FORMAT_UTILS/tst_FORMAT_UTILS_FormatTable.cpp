/*
 * Checks the display-format tables in three ways. The committed row sources must pass the
 * generator script's --check run. The tables must already hold their rows when the namespace-scope
 * constants below are initialised before main. Each table view's size and element addresses must
 * match the row getters.
 */
#include <QtTest>

#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_DmtTable.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_OtherTables.h"

namespace
{

// Read by static initialisers, before main: the tables must already be usable.
const QString DMT_NAME_AT_START = DMT_FORMAT_TABLE[3].name;
const QWord CEA_CLOCK_AT_START = GetCeaFormat(31)->pixelClock;
const int DMT_ROW_AT_START = DMT_ID_TO_ROW.value(0x55, -1);
// Takes a VIC and returns the row by value; VIC 16 is expected at table row 31, the same row whose
// clock is read by index above.
const T_FORMAT_PARAMETERS FOUND_AT_START = FindCeaFormatByVicAlternate(16, nullptr);

} // namespace

class tst_FORMAT_UTILS_FormatTable : public QObject
{
    Q_OBJECT

private slots:
    void generatedSourcesUpToDate();
    void readableFromStaticInitialisers();
    void tableViews();
};

// The committed row sources must be what tools/gen_format_tables.py writes.
void tst_FORMAT_UTILS_FormatTable::generatedSourcesUpToDate()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
    {
        QSKIP("python3 is not installed");
    }
    QProcess generator;
    generator.setWorkingDirectory(QStringLiteral(DEZA_SOURCE_DIR));
    generator.start(python, {QStringLiteral("tools/gen_format_tables.py"), QStringLiteral("--check")});
    // Waits up to two minutes; a timeout or a failed start returns false and fails the test before
    // the exit status is read.
    QVERIFY(generator.waitForFinished(120000));
    // The script's standard error becomes the failure message, so a mismatch is reported with
    // whatever the script printed.
    QVERIFY2(generator.exitStatus() == QProcess::NormalExit && generator.exitCode() == 0,
             generator.readAllStandardError().constData());
}

void tst_FORMAT_UTILS_FormatTable::readableFromStaticInitialisers()
{
    QCOMPARE(DMT_NAME_AT_START, QStringLiteral("640x480 VGA"));
    QCOMPARE(CEA_CLOCK_AT_START, QWord(148500000));
    QCOMPARE(DMT_ROW_AT_START, 21);
    QCOMPARE(int(FOUND_AT_START.tableRow), 31);
}

void tst_FORMAT_UTILS_FormatTable::tableViews()
{
    QCOMPARE(DMT_FORMAT_TABLE.size(), DMT_FORMAT_TABLE_SIZE);
    QCOMPARE(CEA_FORMAT_TABLE.size(), CEA_FORMAT_TABLE_SIZE);
    QCOMPARE(BROADCAST_FORMAT_TABLE.size(), BROADCAST_FORMAT_TABLE_SIZE);
    QCOMPARE(OTHER_FORMAT_TABLE.size(), OTHER_FORMAT_TABLE_SIZE);
    // Every view reads the same rows as the row getters, in order.
    QCOMPARE(&*DMT_FORMAT_TABLE.begin(), GetDmtFormat(0));
    // end() must sit one past the row returned for index 243, so the CEA view stops right after
    // that getter row.
    QCOMPARE(CEA_FORMAT_TABLE.end(), GetCeaFormat(243) + 1);
    QCOMPARE(&BROADCAST_FORMAT_TABLE[10], GetBroadcastFormat(10));
    QCOMPARE(&OTHER_FORMAT_TABLE[200], GetOtherFormat(200));
}

QTEST_APPLESS_MAIN(tst_FORMAT_UTILS_FormatTable)
#include "tst_FORMAT_UTILS_FormatTable.moc"
