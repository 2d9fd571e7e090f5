// The wizard's EDIDs as an independent decoder reads them: Debian's
// edid-decode --check over a table of wizard configurations (each plug, the
// CTA-861, DMT and custom format families, each encoding family, BT.2020,
// HDR, 3D and audio). A failure line of the checker fails the row unless it
// is one the wizard keeps by design; warnings are not failures.

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "BACKEND/BACKEND_ClassWizardMode.h"
#include "WizardConfigurationSupport.h"

namespace
{
const QDate DAY_2025(2025, 6, 1);

// Failures of the checker that the wizard's EDIDs keep by design: no video
// capability data block, no 640x480 60 Hz timing, no block map in an EDID
// 1.3 with two extensions (the program writes no block maps), and the HDMI
// 1.4b block of a DisplayPort (EDID 1.4) output that carries it for 3D or
// HDR.
const QStringList KEPT_FAILURES = {
    QStringLiteral("Missing VCDB, needed for Set Selectable RGB Quantization to avoid interop issues."),
    QStringLiteral(
        "Required 640x480p60 timings are missing in the established timings and the SVD list (VIC 1)."),
    QStringLiteral("Base EDID: EDID 1.3 requires a Block Map Extension in Block 1 if there are more than 2 "
                   "blocks in the EDID."),
    QStringLiteral(
        "Vendor-Specific Data Block (HDMI), OUI 00-0C-03: The HDMI Specification requires EDID 1.3 "
        "instead of 1.4."),
};

// Failures that no byte of the wizard's own blocks can mend, counted and
// shown at the end of the run: the range limits descriptor of an EDID 1.3
// cannot reach the clock and line rate of a format such as 7680x4320 at
// 120 Hz (4752 MHz, 540 kHz).
const QStringList LEFT_FAILURES = {
    QStringLiteral("Base EDID: Some timings are out of range of the Monitor Ranges:"),
};

// The failure lines of an edid-decode --check report: the two-space lines
// of its "Failures:" part (four-space lines continue the line above them).
QStringList FailureLines(const QString& report)
{
    QStringList lines;
    bool inFailures = false;
    for (const QString& line : report.split(QLatin1Char('\n')))
    {
        if (line.startsWith(QLatin1String("Failures:")))
        {
            inFailures = true;
        }
        else if (line.startsWith(QLatin1String("EDID conformity:")) ||
                 line.startsWith(QLatin1String("Warnings:")))
        {
            inFailures = false;
        }
        else if (inFailures && line.startsWith(QLatin1String("  ")) && !line.startsWith(QLatin1String("   ")))
        {
            lines.append(line.mid(2));
        }
    }
    return lines;
}
} // namespace

class tst_BACKEND_ClassWizardModeEdidDecode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void failureLines();
    void checkerAcceptsTheWizardsEdids_data();
    void checkerAcceptsTheWizardsEdids();
    void cleanupTestCase();

private:
    QString program;
    QTemporaryDir folder;
    int rows = 0;
    QMap<QString, int> leftFindings;
};

void tst_BACKEND_ClassWizardModeEdidDecode::initTestCase()
{
    QVERIFY(folder.isValid());
    program = QStandardPaths::findExecutable(QStringLiteral("edid-decode"));
}

// The report reader on a report of the checker's own layout.
void tst_BACKEND_ClassWizardModeEdidDecode::failureLines()
{
    const QString report =
        QStringLiteral("Block 0, Base EDID:\n"
                       "  EDID Structure Version & Revision: 1.3\n"
                       "Warnings:\n"
                       "\n"
                       "Block 1, CTA-861 Extension Block:\n"
                       "  IT Video Formats are overscanned by default.\n"
                       "\n"
                       "Failures:\n"
                       "\n"
                       "Block 0, Base EDID:\n"
                       "  Empty Descriptor: Use Dummy Descriptor instead of all zeroes.\n"
                       "EDID:\n"
                       "  Base EDID: Some timings are out of range of the Monitor Ranges:\n"
                       "    Maximum Clock: 4752.000 MHz (Monitor: 150.000 MHz)\n"
                       "\n"
                       "EDID conformity: FAIL\n");
    QCOMPARE(
        FailureLines(report),
        QStringList({QStringLiteral("Empty Descriptor: Use Dummy Descriptor instead of all zeroes."),
                     QStringLiteral("Base EDID: Some timings are out of range of the Monitor Ranges:")}));
    QCOMPARE(FailureLines(QStringLiteral("Warnings:\n\nBlock 0:\n  A warning.\n\nEDID conformity: PASS\n")),
             QStringList());
}

void tst_BACKEND_ClassWizardModeEdidDecode::checkerAcceptsTheWizardsEdids_data()
{
    AddWizardConfigurationTable();
}

void tst_BACKEND_ClassWizardModeEdidDecode::checkerAcceptsTheWizardsEdids()
{
    QFETCH(int, plug);
    QFETCH(bool, dviMode);
    QFETCH(QString, format);
    QFETCH(int, encoding);
    QFETCH(bool, bt2020);
    QFETCH(bool, hdr);
    QFETCH(bool, threeD);
    QFETCH(QString, audio);

    if (program.isEmpty())
    {
        QSKIP("edid-decode is not installed (Debian package edid-decode)");
    }
    const T_WIZARD_CONFIGURATION c = Configure(plug, dviMode, format, encoding, bt2020, hdr, threeD, audio);
    QVERIFY(c.format.pixelClock != 0);
    const QByteArray bytes = CLASS_BACKEND_WIZARD_MODE::GetEdidData(c, DAY_2025);
    QVERIFY(bytes.size() >= 128);

    // DEZA_WIZARD_EDID_DIR keeps the files (tools/check_wizard_edids.sh).
    const QString keepDir = qEnvironmentVariable("DEZA_WIZARD_EDID_DIR");
    const QString path = (keepDir.isEmpty() ? folder.path() : keepDir) + QLatin1Char('/') +
                         QLatin1String(QTest::currentDataTag()) + QStringLiteral(".bin");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();

    QProcess checker;
    checker.setProcessChannelMode(QProcess::MergedChannels);
    checker.start(program, {QStringLiteral("--check"), path});
    QVERIFY(checker.waitForFinished(60000));
    QCOMPARE(checker.exitStatus(), QProcess::NormalExit);
    const QString report = QString::fromUtf8(checker.readAll());
    QVERIFY2(report.contains(QStringLiteral("EDID conformity:")), qPrintable(report));
    ++rows;

    QStringList unexpected;
    for (const QString& line : FailureLines(report))
    {
        if (KEPT_FAILURES.contains(line))
        {
            continue;
        }
        if (LEFT_FAILURES.contains(line))
        {
            ++leftFindings[line];
            continue;
        }
        unexpected.append(line);
    }
    QVERIFY2(unexpected.isEmpty(),
             qPrintable(unexpected.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + report));
}

void tst_BACKEND_ClassWizardModeEdidDecode::cleanupTestCase()
{
    qInfo("%d EDIDs checked", rows);
    for (auto it = leftFindings.cbegin(); it != leftFindings.cend(); ++it)
    {
        qInfo("left: %d x %s", it.value(), qPrintable(it.key()));
    }
}

QTEST_MAIN(tst_BACKEND_ClassWizardModeEdidDecode)
#include "tst_BACKEND_ClassWizardModeEdidDecode.moc"
