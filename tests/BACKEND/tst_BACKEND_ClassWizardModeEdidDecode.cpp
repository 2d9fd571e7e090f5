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
// shown at the end of the run:
// - a DisplayID section that names a display (product type 3) is expected
//   to carry display parameters and display interface features data blocks,
//   which the wizard does not write;
// - the range limits descriptor of an EDID 1.3 cannot reach the clock and
//   line rate of a format such as 7680x4320 at 120 Hz (4752 MHz, 540 kHz).
const QStringList LEFT_FAILURES = {
    QStringLiteral("DisplayID: Missing DisplayID Display Parameters Data Block."),
    QStringLiteral("DisplayID: Missing DisplayID Display Interface Features Data Block."),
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
    QTest::addColumn<int>("plug");
    QTest::addColumn<bool>("dviMode");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("bt2020");
    QTest::addColumn<bool>("hdr");
    QTest::addColumn<bool>("threeD");
    QTest::addColumn<QString>("audio");

    const QString stereo = QStringLiteral("2 0110000 111");
    // Encodings: 0-5 RGB, 6-11 YCbCr 4:4:4, 12-17 YCbCr 4:2:2, 18-23 YCbCr
    // 4:2:0 (6 to 16 bits). 3D and 4:2:0 are written for CTA-861 formats
    // only; rows that ask for them with other formats check that nothing is
    // written in their place.
    // clang-format off
    QTest::newRow("analog-dmt-640x480")          << int(ANALOG) << false << "dmt 3" << 1 << false << false << false << stereo;
    QTest::newRow("analog-cea-1080p60")          << int(ANALOG) << false << "cea 31" << 2 << false << false << false << stereo;
    QTest::newRow("analog-custom-1920x1080")     << int(ANALOG) << false << "custom 1920 1080 60" << 1 << false << false << false << stereo;
    QTest::newRow("analog-custom-1280x1024rb")   << int(ANALOG) << false << "custom 1280 1024 75 rb" << 1 << false << false << false << stereo;
    QTest::newRow("dvi-cea-1080p60")             << int(DVI) << false << "cea 31" << 2 << false << false << false << stereo;
    QTest::newRow("dvi-dmt-640x480")             << int(DVI) << false << "dmt 3" << 19 << false << false << false << stereo;
    QTest::newRow("dvi-custom-1600x900rb")       << int(DVI) << false << "custom 1600 900 60 rb" << 1 << false << false << false << stereo;
    QTest::newRow("dvi-dmt-1080p")               << int(DVI) << false << "dmt 71" << 1 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-1080p60-rgb8")       << int(HDMI) << false << "cea 31" << 1 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-1080p60-rgb10")      << int(HDMI) << false << "cea 31" << 2 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-1080p60-rgb6")       << int(HDMI) << false << "cea 31" << 0 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-1080p60-444-8")      << int(HDMI) << false << "cea 31" << 7 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-1080p60-422-12-bt2020") << int(HDMI) << false << "cea 31" << 15 << true << false << false << stereo;
    QTest::newRow("hdmi-cea-1080p60-3d")         << int(HDMI) << false << "cea 31" << 1 << false << false << true << stereo;
    QTest::newRow("hdmi-cea-1080p60-hdr")        << int(HDMI) << false << "cea 31" << 2 << false << true << false << stereo;
    QTest::newRow("hdmi-dvimode-1080p60")        << int(HDMI) << true << "cea 31" << 1 << false << false << false << stereo;
    QTest::newRow("hdmi-dvimode-2160p60-ycc")    << int(HDMI) << true << "cea 148" << 7 << false << false << false << stereo;
    QTest::newRow("hdmi-2160p60-420-hdr-bt2020") << int(HDMI) << false << "cea 148" << 20 << true << true << false << stereo;
    QTest::newRow("hdmi-2160p60-444-12-3d")      << int(HDMI) << false << "cea 148" << 9 << false << false << true << stereo;
    QTest::newRow("hdmi-2160p25-rgb8")           << int(HDMI) << false << "cea 143" << 1 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-1080i60")            << int(HDMI) << false << "cea 9" << 1 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-480i")               << int(HDMI) << false << "cea 10" << 1 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-640x480-mono")       << int(HDMI) << false << "cea 0" << 0 << false << false << false << "1 1000000 100";
    QTest::newRow("hdmi-cea-2160p120-422")       << int(HDMI) << false << "cea 185" << 13 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-4320p60-420-hdr-3d") << int(HDMI) << false << "cea 208" << 19 << true << true << true << stereo;
    QTest::newRow("hdmi-cea-4320p120-420")       << int(HDMI) << false << "cea 214" << 18 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-4096x2160p120")      << int(HDMI) << false << "cea 243" << 2 << false << false << false << stereo;
    QTest::newRow("hdmi-cea-2160p50-422-14")     << int(HDMI) << false << "cea 146" << 16 << true << false << false << stereo;
    QTest::newRow("hdmi-dmt-4096x2160")          << int(HDMI) << false << "dmt 86" << 1 << false << false << false << stereo;
    QTest::newRow("hdmi-dmt-640x480-3d")         << int(HDMI) << false << "dmt 3" << 3 << false << false << true << stereo;
    QTest::newRow("hdmi-dmt-1080p-420-3d")       << int(HDMI) << false << "dmt 71" << 20 << true << true << true << stereo;
    QTest::newRow("hdmi-custom-5120x2880rb")     << int(HDMI) << false << "custom 5120 2880 60 rb" << 2 << false << false << false << stereo;
    QTest::newRow("hdmi-custom-3840x2160-30")    << int(HDMI) << false << "custom 3840 2160 30" << 1 << false << false << false << stereo;
    QTest::newRow("hdmi-custom-3840x2160-120rb") << int(HDMI) << false << "custom 3840 2160 120 rb" << 1 << false << false << false << stereo;
    QTest::newRow("hdmi-custom-640x480-rgb14")   << int(HDMI) << false << "custom 640 480 60" << 4 << false << false << false << stereo;
    QTest::newRow("hdmi-custom-7680x4320rb")     << int(HDMI) << false << "custom 7680 4320 60 rb" << 5 << true << false << false << stereo;
    QTest::newRow("hdmi-custom-1920x1080-420-3d") << int(HDMI) << false << "custom 1920 1080 60 rb" << 19 << false << true << true << stereo;
    QTest::newRow("hdmi-1080p-444-16-8ch")       << int(HDMI) << false << "cea 31" << 11 << false << false << false << "8 1111111 111";
    QTest::newRow("hdmi-1080p-6ch-48k-16")       << int(HDMI) << false << "cea 31" << 1 << false << false << false << "6 0010000 100";
    QTest::newRow("dp-cea-1080p60-rgb10")        << int(DISPLAYPORT) << false << "cea 31" << 2 << false << false << false << stereo;
    QTest::newRow("dp-cea-1080p60-hdr")          << int(DISPLAYPORT) << false << "cea 31" << 1 << false << true << false << stereo;
    QTest::newRow("dp-cea-1080p60-3d")           << int(DISPLAYPORT) << false << "cea 31" << 1 << false << false << true << stereo;
    QTest::newRow("dp-2160p60-420-3d-bt2020")    << int(DISPLAYPORT) << false << "cea 148" << 20 << true << false << true << stereo;
    QTest::newRow("dp-dmt-4096x2160")            << int(DISPLAYPORT) << false << "dmt 86" << 1 << false << false << false << stereo;
    QTest::newRow("dp-dmt-4096x2160-rb2-ycc")    << int(DISPLAYPORT) << true << "dmt 87" << 8 << false << false << false << stereo;
    QTest::newRow("dp-dmt-1080p-3d")             << int(DISPLAYPORT) << false << "dmt 71" << 1 << false << false << true << stereo;
    QTest::newRow("dp-dmt-1080p-422-6-bt2020")   << int(DISPLAYPORT) << false << "dmt 71" << 12 << true << false << false << stereo;
    QTest::newRow("dp-custom-5120x2880rb")       << int(DISPLAYPORT) << false << "custom 5120 2880 60 rb" << 2 << false << false << false << stereo;
    QTest::newRow("dp-custom-1920x1200rb")       << int(DISPLAYPORT) << false << "custom 1920 1200 60 rb" << 7 << false << false << false << stereo;
    QTest::newRow("dp-cea-4320p120-420-16")      << int(DISPLAYPORT) << false << "cea 214" << 23 << false << false << false << stereo;
    QTest::newRow("dp-custom-2560x1440-144-hdr-3d") << int(DISPLAYPORT) << false << "custom 2560 1440 144 rb" << 3 << false << true << true << stereo;
    QTest::newRow("dp-cea-1080i5994")            << int(DISPLAYPORT) << false << "cea 8" << 1 << false << false << false << stereo;
    QTest::newRow("dp-custom-7680x4320-30")      << int(DISPLAYPORT) << false << "custom 7680 4320 30" << 1 << false << false << false << "2 0010000 001";
    // clang-format on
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
