// Local-directory updater: versions read from program file names in a release
// directory, newest file first, and copies that never overwrite.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "MODULES/QT_UPDATER/UPDATER_ClassUpdaterFromLocal.h"
#include "TraceCapture.h"

namespace
{
// Creates the files of the release directory, the first one the newest.
void CreateReleaseFiles(const QString& directory, const QStringList& names)
{
    // All files share one timestamp: the file at index i gets it minus 60·i seconds, so three
    // names get now, now − 60 s and now − 120 s, and the first name is the newest by modification
    // time.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int index = 0; index < names.size(); ++index)
    {
        QFile file(QDir(directory).filePath(names.at(index)));
        // On failure QVERIFY records it and returns from this helper only; the calling test
        // function goes on to its next line.
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each file holds "content of " plus its own name, so a copy test can tell from the bytes
        // which release file reached the target.
        file.write("content of " + names.at(index).toUtf8());
        // Written out first, so closing does not touch the time set below.
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(now.addSecs(-60 * index), QFileDevice::FileModificationTime));
        file.close();
    }
}

// Gives "<missing>" when the file cannot be opened, so a comparison with expected content fails
// with a visible value rather than an empty array.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Renders the updater's version list as "version=file name" pairs, sorted as text and joined by
// spaces, e.g. "3.0.19=app_3_0_19.bin 3.1.0=app_3_1_0.bin", so a row compares one string whatever
// order the container yields.
QString VersionsText(const CLASS_ABSTRACT_UPDATER& updater)
{
    QStringList texts;
    const auto& versions = updater.GetVersions();
    for (auto entry = versions.cbegin(); entry != versions.cend(); ++entry)
    {
        texts.append(entry.key().toString() + QLatin1Char('=') + entry.value().versionName);
    }
    // Plain string sort, so the order is that of the texts and not of the versions: "3.10.0=…"
    // would sort before "3.2.0=…".
    texts.sort();
    return texts.join(QLatin1Char(' '));
}
} // namespace

// Runs the local updater on files in a fresh temporary release directory for each row; the rows
// set the file names and their order of age.
class TST_UPDATER_FROM_LOCAL : public QObject
{
    Q_OBJECT

private slots:
    void Scan_data();
    void Scan();
    void RecordOfAFile();
    void CopyMostRecentBinary_data();
    void CopyMostRecentBinary();
    void CopyBinary_data();
    void CopyBinary();
};

// Per row: running version, release file names (the first the newest), version pattern and
// separator, expected return, found flag of the end signal, versions text, most recent version,
// its file name inside the release directory, and expected traces, in which Scan replaces the text
// RELEASE with the release directory's absolute path.
void TST_UPDATER_FROM_LOCAL::Scan_data()
{
    QTest::addColumn<QString>("currentVersion");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("versions");
    QTest::addColumn<QString>("mostRecent");
    QTest::addColumn<QString>("mostRecentFile");
    QTest::addColumn<QStringList>("traces");

    // Three digit groups joined by underscores, matching the "3_1_0" in "app_3_1_0.bin"; the
    // separator "_" passed beside it splits that match into 3, 1 and 0.
    const QString digits = QStringLiteral("\\d+_\\d+_\\d+");
    // Nothing to scan: the call returns false, no end signal comes, the most recent version stays
    // the running 3.0.20, and one trace names the directory.
    QTest::newRow("empty directory") << "3.0.20" << QStringList() << digits << "_" << false << false << ""
                                     << "3.0.20"
                                     << ""
                                     << QStringList{
                                            "No binaries available in release bin path \"RELEASE\" for "
                                            "updater new version verification!"};
    // Neither name has both the "app" start and the ".bin" end given to the updater, so the
    // outcome is that of an empty directory.
    QTest::newRow("no file fits the filter")
        << "3.0.20" << QStringList{"other_3_1_0.bin", "app_3_1_0.exe"} << digits << "_" << false << false
        << ""
        << "3.0.20"
        << ""
        << QStringList{
               "No binaries available in release bin path \"RELEASE\" for updater new version verification!"};
    // "app_nover.bin" passes the name filter but holds no version: it is traced and left out,
    // while 3.1.0, above 3.0.20, makes found true.
    QTest::newRow("newer found") << "3.0.20"
                                 << QStringList{"app_3_0_19.bin", "app_3_1_0.bin", "app_nover.bin"} << digits
                                 << "_" << true << true << "3.0.19=app_3_0_19.bin 3.1.0=app_3_1_0.bin"
                                 << "3.1.0"
                                 << "app_3_1_0.bin"
                                 << QStringList{
                                        "No version found in file name \"app_nover.bin\" for updater new "
                                        "version verification!"};
    // The highest file version equals the running one: the scan succeeds and lists both files, but
    // found is false and no most recent file path is set.
    QTest::newRow("nothing newer") << "3.1.0" << QStringList{"app_3_0_19.bin", "app_3_1_0.bin"} << digits
                                   << "_" << true << false << "3.0.19=app_3_0_19.bin 3.1.0=app_3_1_0.bin"
                                   << "3.1.0"
                                   << "" << QStringList();
    // Dots are escaped in the pattern and "." is the separator; the hyphen after "app" does not
    // stop the match.
    QTest::newRow("dot separator") << "3.0.20" << QStringList{"app-3.2.1.bin"} << "\\d+\\.\\d+\\.\\d+"
                                   << "." << true << true << "3.2.1=app-3.2.1.bin"
                                   << "3.2.1"
                                   << "app-3.2.1.bin" << QStringList();
    // Same highest version twice: the newest file is the most recent one, the
    // record kept is the older file's.
    QTest::newRow("same version twice") << "3.0.20" << QStringList{"app_3_1_0.bin", "app_build_3_1_0.bin"}
                                        << digits << "_" << true << true << "3.1.0=app_build_3_1_0.bin"
                                        << "3.1.0"
                                        << "app_3_1_0.bin" << QStringList();
}

void TST_UPDATER_FROM_LOCAL::Scan()
{
    QFETCH(QString, currentVersion);
    QFETCH(QStringList, files);
    QFETCH(QString, pattern);
    QFETCH(QString, separator);
    QFETCH(bool, result);
    QFETCH(bool, found);
    QFETCH(QString, versions);
    QFETCH(QString, mostRecent);
    QFETCH(QString, mostRecentFile);
    QFETCH(QStringList, traces);

    // Removed with its content when the test function returns, also after a failed comparison.
    QTemporaryDir release;
    QVERIFY(release.isValid());
    CreateReleaseFiles(release.path(), files);

    TraceCapture capture;
    // Arguments: running version, release directory, the name start "app" and end ".bin", the
    // version pattern and separator, no parent.
    CLASS_UPDATER_FROM_LOCAL updater(currentVersion, release.path(), QStringLiteral("app"),
                                     QStringLiteral(".bin"), pattern, separator, nullptr);
    // Created before the call, as the end signal is emitted within it.
    QSignalSpy finished(&updater, &CLASS_ABSTRACT_UPDATER::SIGNAL_VersionCheckingFinished);
    QCOMPARE(updater.CheckIfNewVersionIsAvailable(), result);

    // Synchronous: the signal, if any, came within the call.
    QCOMPARE(finished.count(), result ? 1 : 0);
    if (result)
    {
        // First argument: the check succeeded; second: a version newer than the running one was
        // found.
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QCOMPARE(finished.at(0).at(1).toBool(), found);
    }
    QCOMPARE(VersionsText(updater), versions);
    QCOMPARE(updater.GetMostRecentVersion().toString(), mostRecent);
    // An empty expected name means no path at all: a null QString, not the directory.
    QCOMPARE(updater.GetMostRecentBinaryPath(),
             mostRecentFile.isEmpty() ? QString() : QDir(release.path()).absoluteFilePath(mostRecentFile));
    QStringList expected;
    // text is a copy, so replacing RELEASE in it leaves the fetched row untouched.
    for (QString text : traces)
    {
        expected.append(text.replace(QStringLiteral("RELEASE"), QDir(release.path()).absolutePath()));
    }
    QCOMPARE(capture.Texts(), expected);
    if (!expected.isEmpty())
    {
        // Only the start is compared: the number after "Line " changes with the source, while the
        // file path, written with backslashes, and the method name do not.
        QVERIFY(capture.Messages().first().startsWith(QStringLiteral(
            "MODULES\\QT_UPDATER\\UPDATER_ClassUpdaterFromLocal.cpp CheckIfNewVersionIsAvailable() Line ")));
    }
}

// One versioned file: the record carries its version, its name and its absolute path as url, and
// leaves product name, product id and dev empty or zero.
void TST_UPDATER_FROM_LOCAL::RecordOfAFile()
{
    QTemporaryDir release;
    QVERIFY(release.isValid());
    CreateReleaseFiles(release.path(), {QStringLiteral("app_3_1_0.bin")});
    CLASS_UPDATER_FROM_LOCAL updater(QStringLiteral("3.0.20"), release.path(), QStringLiteral("app"),
                                     QStringLiteral(".bin"), QStringLiteral("\\d+_\\d+_\\d+"),
                                     QStringLiteral("_"), nullptr);
    QVERIFY(updater.CheckIfNewVersionIsAvailable());
    const T_VERSION_INFO info = updater.GetMostRecentVersionInfo();
    QCOMPARE(info.version, QVersionNumber(3, 1, 0));
    QCOMPARE(info.versionName, QStringLiteral("app_3_1_0.bin"));
    QCOMPARE(info.url, QDir(release.path()).absoluteFilePath(QStringLiteral("app_3_1_0.bin")));
    QVERIFY(info.productName.isEmpty());
    QCOMPARE(info.productId, SDWord(0));
    QCOMPARE(info.dev, SDWord(0));

    // Reset brings the most recent version back to the running 3.0.20 and empties the list, as
    // before any check.
    updater.Reset();
    QCOMPARE(updater.GetMostRecentVersion(), QVersionNumber(3, 0, 20));
    QVERIFY(updater.GetVersions().isEmpty());
}

// Per row: running version, target directory name inside the work directory (empty for none),
// whether the target file exists beforehand, expected return, and a trace text expected in a
// message of CopyMostRecentBinary, empty for none.
void TST_UPDATER_FROM_LOCAL::CopyMostRecentBinary_data()
{
    QTest::addColumn<QString>("currentVersion");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("trace");

    QTest::newRow("copied") << "3.0.20"
                            << "out" << false << true << "";
    QTest::newRow("nothing newer") << "3.1.0"
                                   << "out" << false << false << "";
    // An empty name becomes a null path in the test.
    QTest::newRow("empty path") << "3.0.20"
                                << "" << false << false << "Invalid path.";
    // plainfile is a regular file and nowhere does not exist; both are refused with the same
    // trace.
    QTest::newRow("path is a file") << "3.0.20"
                                    << "plainfile" << false << false
                                    << "Path given is not a directory (or doesn't even exist)";
    QTest::newRow("missing directory")
        << "3.0.20"
        << "nowhere" << false << false << "Path given is not a directory (or doesn't even exist)";
    // The copy never overwrites: the existing file keeps its content and the call returns false.
    QTest::newRow("target exists") << "3.0.20"
                                   << "out" << true << false << "Failed to copy file : ";
}

void TST_UPDATER_FROM_LOCAL::CopyMostRecentBinary()
{
    QFETCH(QString, currentVersion);
    QFETCH(QString, target);
    QFETCH(bool, targetExists);
    QFETCH(bool, result);
    QFETCH(QString, trace);

    QTemporaryDir release;
    QTemporaryDir work;
    QVERIFY(release.isValid() && work.isValid());
    // app_3_0_19.bin is the newer file by time, yet the copied bytes must be those of
    // app_3_1_0.bin: the highest version is chosen, not the newest file.
    CreateReleaseFiles(release.path(), {QStringLiteral("app_3_0_19.bin"), QStringLiteral("app_3_1_0.bin")});
    QVERIFY(QDir(work.path()).mkdir(QStringLiteral("out")));
    // A regular file inside work, the target of the "path is a file" row.
    CreateReleaseFiles(work.path(), {QStringLiteral("plainfile")});
    const QString targetFile = work.filePath(QStringLiteral("out/DezaZizovi"));
    if (targetExists)
    {
        // Content "content of DezaZizovi", which must survive the refused copy.
        CreateReleaseFiles(work.filePath(QStringLiteral("out")), {QStringLiteral("DezaZizovi")});
    }

    TraceCapture capture;
    CLASS_UPDATER_FROM_LOCAL updater(currentVersion, release.path(), QStringLiteral("app"),
                                     QStringLiteral(".bin"), QStringLiteral("\\d+_\\d+_\\d+"),
                                     QStringLiteral("_"), nullptr);
    QSignalSpy checked(&updater, &CLASS_ABSTRACT_UPDATER::SIGNAL_VersionCheckingFinished);
    QSignalSpy copied(&updater, &CLASS_ABSTRACT_UPDATER::SIGNAL_BinaryDownloadFinished);
    const QString path = target.isEmpty() ? QString() : work.filePath(target);
    // CopyMostRecentBinary runs the scan itself, which is why the version check signal is counted
    // below even for refused paths.
    QCOMPARE(updater.CopyMostRecentBinary(path, QStringLiteral("DezaZizovi")), result);

    // The scan ran and reported in every case.
    QCOMPARE(checked.count(), 1);
    // The copy end signal comes only with a true return, and then with true as its first argument.
    QCOMPARE(copied.count(), result ? 1 : 0);
    if (result)
    {
        QCOMPARE(copied.at(0).at(0).toBool(), true);
        QCOMPARE(ReadFile(targetFile), QByteArray("content of app_3_1_0.bin"));
    }
    else if (targetExists)
    {
        QCOMPARE(ReadFile(targetFile), QByteArray("content of DezaZizovi"));
    }
    else
    {
        QVERIFY(!QFile::exists(targetFile));
    }
    if (trace.isEmpty())
    {
        // Rows without a trace expect no message at all, not even from the scan.
        QCOMPARE(capture.Count(), 0);
    }
    else
    {
        QVERIFY2(capture.Contains(QStringLiteral("CopyMostRecentBinary() Line"), trace),
                 qPrintable(capture.Dump()));
    }
}

// Per row: release files, the version to copy, whether the target exists, the expected return and
// a trace text, empty for none.
void TST_UPDATER_FROM_LOCAL::CopyBinary_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("trace");

    const QStringList files{QStringLiteral("app_3_0_19.bin"), QStringLiteral("app_3_1_0.bin")};
    // CopyBinary takes the named version even though it is older than the running 3.0.20.
    QTest::newRow("older version copied") << files << "3.0.19" << false << true << "";
    // A version with no file gives false and no trace.
    QTest::newRow("unknown version") << files << "3.0.18" << false << false << "";
    // With no file at all the empty-directory message of the scan appears.
    QTest::newRow("no file at all") << QStringList() << "3.0.19" << false << false
                                    << "No binaries available in release bin path ";
    QTest::newRow("target exists") << files << "3.0.19" << true << false << "Failed to copy file : ";
}

void TST_UPDATER_FROM_LOCAL::CopyBinary()
{
    QFETCH(QStringList, files);
    QFETCH(QString, version);
    QFETCH(bool, targetExists);
    QFETCH(bool, result);
    QFETCH(QString, trace);

    QTemporaryDir release;
    QTemporaryDir work;
    QVERIFY(release.isValid() && work.isValid());
    CreateReleaseFiles(release.path(), files);
    const QString targetFile = work.filePath(QStringLiteral("DezaZizovi"));
    if (targetExists)
    {
        CreateReleaseFiles(work.path(), {QStringLiteral("DezaZizovi")});
    }

    TraceCapture capture;
    CLASS_UPDATER_FROM_LOCAL updater(QStringLiteral("3.0.20"), release.path(), QStringLiteral("app"),
                                     QStringLiteral(".bin"), QStringLiteral("\\d+_\\d+_\\d+"),
                                     QStringLiteral("_"), nullptr);
    QSignalSpy copied(&updater, &CLASS_ABSTRACT_UPDATER::SIGNAL_BinaryDownloadFinished);
    QCOMPARE(
        updater.CopyBinary(QVersionNumber::fromString(version), work.path(), QStringLiteral("DezaZizovi")),
        result);
    // No row, not even a successful copy, emits the copy end signal.
    QCOMPARE(copied.count(), 0);
    if (result)
    {
        // The expected bytes come from the version: "3.0.19" becomes "content of app_3_0_19.bin".
        QCOMPARE(ReadFile(targetFile), "content of app_" + version.toUtf8().replace('.', '_') + ".bin");
    }
    else if (targetExists)
    {
        QCOMPARE(ReadFile(targetFile), QByteArray("content of DezaZizovi"));
    }
    else
    {
        QVERIFY(!QFile::exists(targetFile));
    }
    if (trace.isEmpty())
    {
        QCOMPARE(capture.Count(), 0);
    }
    else
    {
        // Only the text is matched here, with no method marker.
        QVERIFY2(capture.Contains(trace), qPrintable(capture.Dump()));
    }
}

QTEST_MAIN(TST_UPDATER_FROM_LOCAL)
#include "tst_UPDATER_ClassUpdaterFromLocal.moc"
