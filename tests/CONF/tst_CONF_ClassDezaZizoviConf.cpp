// The JSON configuration file: creation, reads, inserts and replacements,
// unusable files, and the atomic write.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "CONF/CONF_ClassDezaZizoviConf.h"
#include "ShellTestSupport.h"
#include "TraceCapture.h"

namespace
{
// Returns an empty array when the file cannot be opened, so a missing file and an empty file
// compare alike in the checks below.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folders first, so a test can place content at the configuration path before
// the check has made the directory. A failing QVERIFY here returns only from this helper; the
// calling test records the failure and keeps running.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// QJsonObject keeps its keys sorted, so the order given here does not matter; the written file
// lists HEIGHT, IS_MAXIMISED, WIDTH, X and then Y.
QJsonObject Geometry(int x, int y, int width, int height, bool maximised)
{
    return QJsonObject{{"X", x}, {"Y", y}, {"WIDTH", width}, {"HEIGHT", height}, {"IS_MAXIMISED", maximised}};
}
} // namespace

class tst_CONF_ClassDezaZizoviConf : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void locationFollowsTheUserConfiguration();
    void firstRunCreatesDirectoryAndEmptyFile();
    void writesIndentedSortedFile();
    void readsWhatWasWritten_data();
    void readsWhatWasWritten();
    void replacesAndKeepsOtherKeys();
    void unusableContentReadsAsEmptyObject_data();
    void unusableContentReadsAsEmptyObject();
    void directoryAtFilePathIsRefused();
    void nothingWorksBeforeTheCheck();
    void uncreatablePathIsTraced();
    void writeReplacesTheFileAtomically();
    void failedWriteIsTracedAndKeepsTheOldFile();

private:
    // Created in init and deleted in cleanup, so each test function and each data row starts from
    // an empty private environment whose "config" path serves as the user configuration root.
    PrivateEnvironment* environment = nullptr;
};

void tst_CONF_ClassDezaZizoviConf::init()
{
    environment = new PrivateEnvironment();
    // Clears the validity flag so every test starts as though the check never ran;
    // nothingWorksBeforeTheCheck depends on this.
    ResetConfigurationValidity();
}

void tst_CONF_ClassDezaZizoviConf::cleanup()
{
    delete environment;
    environment = nullptr;
}

void tst_CONF_ClassDezaZizoviConf::locationFollowsTheUserConfiguration()
{
    // The folder is the application name under the environment's config root. The directory form
    // ends with a slash, and the file path adds DezaZizoviConf.json under that folder.
    const QString expected =
        environment->Path("config") + QLatin1Char('/') + QCoreApplication::applicationName();
    QCOMPARE(GetConfigurationDirectory(), expected + QLatin1Char('/'));
    QCOMPARE(GetConfigurationFilePath(), expected + QStringLiteral("/DezaZizoviConf.json"));
}

void tst_CONF_ClassDezaZizoviConf::firstRunCreatesDirectoryAndEmptyFile()
{
    QVERIFY(!QFileInfo::exists(GetConfigurationDirectory()));
    // Makes only the folder; the file does not exist until the check below runs.
    CreateConfigurationDirectory();
    QVERIFY(QFileInfo(GetConfigurationDirectory()).isDir());
    QVERIFY(!QFileInfo::exists(GetConfigurationFilePath()));

    // The check creates the missing file empty, with size 0, and an empty file reads back as
    // having no keys.
    QVERIFY(CheckIfConfigurationFileExistAndIsValid());
    QVERIFY(IsConfigurationValid());
    QCOMPARE(QFileInfo(GetConfigurationFilePath()).size(), 0);
    QVERIFY(GetJsonValue(QStringLiteral("WINDOW_GEOMETRY_GROUP")).isNull());
}

void tst_CONF_ClassDezaZizoviConf::writesIndentedSortedFile()
{
    // The check must pass first; otherwise AddJsonObject writes nothing.
    QVERIFY(CheckIfConfigurationFileExistAndIsValid());
    AddJsonObject(QStringLiteral("WINDOW_GEOMETRY_GROUP"), Geometry(10, 20, 1280, 720, false));
    // Four-space indentation, alphabetical keys and a final newline: the layout
    // QJsonDocument::Indented gives for this object.
    QCOMPARE(ReadAll(GetConfigurationFilePath()), QByteArray("{\n"
                                                             "    \"WINDOW_GEOMETRY_GROUP\": {\n"
                                                             "        \"HEIGHT\": 720,\n"
                                                             "        \"IS_MAXIMISED\": false,\n"
                                                             "        \"WIDTH\": 1280,\n"
                                                             "        \"X\": 10,\n"
                                                             "        \"Y\": 20\n"
                                                             "    }\n"
                                                             "}\n"));
}

void tst_CONF_ClassDezaZizoviConf::readsWhatWasWritten_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    // One row per JSON kind (object, number, string and array); init gives each row a fresh file,
    // so the key starts absent.
    QTest::newRow("geometry object") << "WINDOW_GEOMETRY_GROUP"
                                     << QJsonValue(Geometry(-5, 7, 1300, 800, true));
    QTest::newRow("number") << "COUNT" << QJsonValue(42);
    QTest::newRow("text") << "NAME" << QJsonValue(QStringLiteral("monitor"));
    QTest::newRow("array") << "LIST" << QJsonValue(QJsonArray{1, 2, 3});
}

void tst_CONF_ClassDezaZizoviConf::readsWhatWasWritten()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QVERIFY(CheckIfConfigurationFileExistAndIsValid());
    QVERIFY(GetJsonValue(key).isNull());
    AddJsonObject(key, value);
    const QVariant stored = GetJsonValue(key);
    QVERIFY(!stored.isNull());
    QCOMPARE(stored.toJsonValue(), value);
    QVERIFY(GetJsonValue(QStringLiteral("ABSENT")).isNull());
}

void tst_CONF_ClassDezaZizoviConf::replacesAndKeepsOtherKeys()
{
    // The existing key holds the number 3. AddJsonObject replaces the whole value, even when its
    // type changes, and leaves OTHER as it was.
    WriteAll(GetConfigurationFilePath(), "{\"OTHER\": {\"A\": 1}, \"WINDOW_GEOMETRY_GROUP\": 3}");
    QVERIFY(CheckIfConfigurationFileExistAndIsValid());
    AddJsonObject(QStringLiteral("WINDOW_GEOMETRY_GROUP"), Geometry(1, 2, 3, 4, false));
    QCOMPARE(GetJsonValue(QStringLiteral("WINDOW_GEOMETRY_GROUP")).toJsonValue().toObject(),
             Geometry(1, 2, 3, 4, false));
    QCOMPARE(GetJsonValue(QStringLiteral("OTHER")).toJsonValue().toObject(), QJsonObject({{"A", 1}}));
}

void tst_CONF_ClassDezaZizoviConf::unusableContentReadsAsEmptyObject_data()
{
    QTest::addColumn<QByteArray>("content");
    // None of these rows parses to a JSON object: a top-level array, truncated JSON, a bare number
    // and non-text bytes.
    QTest::newRow("empty array") << QByteArray("[]");
    QTest::newRow("invalid text") << QByteArray("{\"WINDOW_GEOMETRY_GROUP\": {\"X\": ");
    QTest::newRow("plain number") << QByteArray("12");
    QTest::newRow("binary") << QByteArray("\x00\xFF\x10", 3);
}

void tst_CONF_ClassDezaZizoviConf::unusableContentReadsAsEmptyObject()
{
    QFETCH(QByteArray, content);
    WriteAll(GetConfigurationFilePath(), content);
    // The check still passes on such content, because the content is not parsed during the check.
    QVERIFY(CheckIfConfigurationFileExistAndIsValid());
    QVERIFY(GetJsonValue(QStringLiteral("WINDOW_GEOMETRY_GROUP")).isNull());
    QJsonDocument document;
    // The read succeeds and hands back an empty object in place of the unusable content.
    QVERIFY(ReadConfigurationDocument(document));
    QVERIFY(document.isObject());
    QVERIFY(document.object().isEmpty());

    // The next write replaces the content with an object holding only the key.
    AddJsonObject(QStringLiteral("WINDOW_GEOMETRY_GROUP"), Geometry(0, 0, 1280, 720, true));
    // The file is parsed again after the write; only the new key remains, and the unusable content
    // is gone.
    const QJsonDocument written = QJsonDocument::fromJson(ReadAll(GetConfigurationFilePath()));
    QCOMPARE(written.object().keys(), QStringList{QStringLiteral("WINDOW_GEOMETRY_GROUP")});
}

void tst_CONF_ClassDezaZizoviConf::directoryAtFilePathIsRefused()
{
    // Puts a directory where the configuration file should be.
    QVERIFY(QDir().mkpath(GetConfigurationFilePath()));
    TraceCapture traces;
    // The check refuses a non-file and records exactly one trace. Its location text uses a
    // backslash path and the function name, and its message gives the absolute path.
    QVERIFY(!CheckIfConfigurationFileExistAndIsValid());
    QVERIFY(!IsConfigurationValid());
    QCOMPARE(traces.Count(), 1);
    QVERIFY(traces.Contains(
        QStringLiteral("CONF\\CONF_ClassDezaZizoviConf.cpp CheckIfConfigurationFileExistAndIsValid() Line"),
        QFileInfo(GetConfigurationFilePath()).absoluteFilePath() + QStringLiteral(" is not a file")));

    // Once the check has failed, reads return null and writes do nothing: the directory stays and
    // no second trace appears.
    QVERIFY(GetJsonValue(QStringLiteral("WINDOW_GEOMETRY_GROUP")).isNull());
    AddJsonObject(QStringLiteral("WINDOW_GEOMETRY_GROUP"), Geometry(0, 0, 1, 1, false));
    QVERIFY(QFileInfo(GetConfigurationFilePath()).isDir());
    QCOMPARE(traces.Count(), 1);
}

void tst_CONF_ClassDezaZizoviConf::nothingWorksBeforeTheCheck()
{
    // The file exists with valid content, but the check is never run in this test.
    WriteAll(GetConfigurationFilePath(), "{\"WINDOW_GEOMETRY_GROUP\": {\"X\": 1}}");
    // The document is preset to [7] to show that a refused read leaves the caller's document
    // untouched.
    QJsonDocument document = QJsonDocument(QJsonArray{7});
    QVERIFY(!ReadConfigurationDocument(document));
    QCOMPARE(document, QJsonDocument(QJsonArray{7}));
    QVERIFY(GetJsonValue(QStringLiteral("WINDOW_GEOMETRY_GROUP")).isNull());
    // Writes are refused too; AddJsonObject with key B leaves the file's bytes unchanged.
    QVERIFY(!WriteConfigurationDocument(QJsonDocument(QJsonObject{{"A", 1}})));
    AddJsonObject(QStringLiteral("B"), 2);
    QCOMPARE(ReadAll(GetConfigurationFilePath()), QByteArray("{\"WINDOW_GEOMETRY_GROUP\": {\"X\": 1}}"));
}

void tst_CONF_ClassDezaZizoviConf::uncreatablePathIsTraced()
{
    // A regular file where the configuration folder's parent should be: no
    // folder can be made under it, whoever runs the test.
    const QString blocker = environment->Path("config-file");
    WriteAll(blocker, "not a folder");
    // On Unix, QStandardPaths takes the configuration location from XDG_CONFIG_HOME, so the folder
    // now falls under a regular file.
    qputenv("XDG_CONFIG_HOME", blocker.toUtf8());
    TraceCapture traces;
    CreateConfigurationDirectory();
    QVERIFY(!CheckIfConfigurationFileExistAndIsValid());
    QVERIFY(!IsConfigurationValid());
    // Exactly one text is recorded, and it comes from the check, as the location test below
    // confirms.
    QCOMPARE(traces.Texts(),
             QStringList{QStringLiteral("Cannot create the path to the configuration file.")});
    QVERIFY(traces.Contains(QStringLiteral("CheckIfConfigurationFileExistAndIsValid() Line")));
    QVERIFY(GetJsonValue(QStringLiteral("WINDOW_GEOMETRY_GROUP")).isNull());
}

void tst_CONF_ClassDezaZizoviConf::writeReplacesTheFileAtomically()
{
    // The new content goes to a new file renamed over the old one: a reader
    // holding the old file keeps a complete old content, which an in-place
    // truncation would destroy.
    WriteAll(GetConfigurationFilePath(), "{\"OLD\": true}");
    QVERIFY(CheckIfConfigurationFileExistAndIsValid());
    // The reader opens the old file before the write and keeps it open through the write.
    QFile reader(GetConfigurationFilePath());
    QVERIFY(reader.open(QIODevice::ReadOnly));
    // The inode number tells the two cases apart: a rename puts a new inode at the path, while an
    // in-place write keeps the old one.
    struct stat before = {};
    QCOMPARE(::stat(QFile::encodeName(GetConfigurationFilePath()).constData(), &before), 0);

    AddJsonObject(QStringLiteral("NEW"), 1);

    struct stat after = {};
    QCOMPARE(::stat(QFile::encodeName(GetConfigurationFilePath()).constData(), &after), 0);
    QVERIFY(before.st_ino != after.st_ino);
    // The open handle still reads the complete old bytes, because it refers to the replaced inode.
    QCOMPARE(reader.readAll(), QByteArray("{\"OLD\": true}"));
    QCOMPARE(GetJsonValue(QStringLiteral("OLD")).toJsonValue(), QJsonValue(true));
    QCOMPARE(GetJsonValue(QStringLiteral("NEW")).toJsonValue(), QJsonValue(1));
    // No temporary file is left beside it.
    QCOMPARE(QDir(GetConfigurationDirectory()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("DezaZizoviConf.json")});
}

void tst_CONF_ClassDezaZizoviConf::failedWriteIsTracedAndKeepsTheOldFile()
{
    // Root ignores the directory permissions, so the write would succeed and the test could not
    // observe a failure.
    if (::geteuid() == 0)
    {
        QSKIP("permissions do not stop root from writing");
    }
    WriteAll(GetConfigurationFilePath(), "{\"OLD\": true}");
    QVERIFY(CheckIfConfigurationFileExistAndIsValid());
    // Read and execute only: no new entry can be created in the folder, although the existing file
    // keeps its own write permission.
    QFile::setPermissions(GetConfigurationDirectory(), QFile::ReadOwner | QFile::ExeOwner);
    TraceCapture traces;
    AddJsonObject(QStringLiteral("NEW"), 1);
    // Permissions are restored before any assertion, because a failing QVERIFY returns at once and
    // would otherwise leave a folder that cleanup cannot empty.
    QFile::setPermissions(GetConfigurationDirectory(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(traces.Contains(QStringLiteral("AddJsonObject() Line"),
                            QStringLiteral("Error when saving the configuration file")));
    QCOMPARE(ReadAll(GetConfigurationFilePath()), QByteArray("{\"OLD\": true}"));
}

// Runs under a QCoreApplication without a GUI; its application name is the folder name checked in
// locationFollowsTheUserConfiguration.
QTEST_GUILESS_MAIN(tst_CONF_ClassDezaZizoviConf)
#include "tst_CONF_ClassDezaZizoviConf.moc"
