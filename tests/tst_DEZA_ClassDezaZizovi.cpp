// DEZA_TEST_WITH_SHELL_FAKES: the advanced and wizard modes are fakes.
//
// The controller and the start-up steps: the start-up path, the type names,
// and loading .hex and raw files into the window.

#include <QCommandLineParser>
#include <QFile>
#include <QMetaType>
#include <QtTest>

#include "DEZA_ClassDezaZizovi.h"
#include "DEZA_Startup.h"
#include "ShellTestSupport.h"
#include "TestData.h"
#include "TraceCapture.h"
#include "CONF/CONF_ClassDezaZizoviConf.h"

namespace
{
// The window title with no file loaded; a loaded file's name is put before it with " - ".
const QString BASE_TITLE = QStringLiteral("QV DEZA Zizovi v3.0.20");
// The fixed first part of the invalid-file box text; the model's error list follows it directly.
const QString INVALID_SENTENCE =
    QStringLiteral("This EDID file is invalid, the blocks loaded maybe incorrect. \n");

// A valid EDID 1.3 base block without extensions.
QByteArray ValidBaseBlock()
{
    return ValidBaseBlock13();
}

// One Intel HEX data record of 128 bytes at the address.
QByteArray HexRecord(const QByteArray& data, int address)
{
    // Layout of the record: byte count 0x80 (128), a two-byte big-endian address, record type 00
    // (data), the 128 data bytes, then one checksum byte.
    QByteArray record;
    record.append(char(0x80));
    record.append(char((address >> 8) & 0xFF));
    record.append(char(address & 0xFF));
    record.append(char(0x00));
    record.append(data);
    unsigned sum = 0;
    for (char byte : record)
    {
        sum += static_cast<unsigned char>(byte);
    }
    // The checksum is the two's complement of the low byte of the sum. A low byte of 0x34 gives
    // 0xCC. The outer mask turns 0x100 into 0 when the low byte is already 0.
    record.append(char((0x100 - (sum & 0xFF)) & 0xFF));
    // Each record becomes upper-case hex text after a colon, on its own line.
    return ":" + record.toHex().toUpper() + "\n";
}

QByteArray HexText(const QByteArray& bytes)
{
    QByteArray text;
    // Only whole 128-byte chunks are written, at addresses 0, 128, 256 and so on. A trailing
    // partial chunk is dropped, and empty input yields only the end record.
    for (int offset = 0; offset + 128 <= bytes.size(); offset += 128)
    {
        text += HexRecord(bytes.mid(offset, 128), offset);
    }
    // This is the end-of-file record that closes every generated text.
    return text + ":00000001FF\n";
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed open returns from this helper only; the calling test goes on and then meets a
    // missing or empty file.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

class tst_DEZA_ClassDezaZizovi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startupPath_data();
    void startupPath();
    void helpText();
    void typeNames_data();
    void typeNames();
    void constructionChecksTheConfiguration();
    void startShowsTheWindow();
    void loadEdidFile_data();
    void loadEdidFile();
    void emptyPathDoesNothing();
    void unreadablePathIsReported_data();
    void unreadablePathIsReported();
    void checkCommandLine_data();
    void checkCommandLine();
    void secondLoadRenamesOnce();
    void windowRequestLoadsAtOnce();

private:
    PrivateEnvironment* environment = nullptr;
    DialogResponder* dialogs = nullptr;
};

void tst_DEZA_ClassDezaZizovi::initTestCase()
{
    // Registers the type names that typeNames looks up with QMetaType::fromName. It runs once,
    // before any row.
    DezaRegisterTypes();
}

void tst_DEZA_ClassDezaZizovi::init()
{
    // Each test function gets a fresh environment and dialog responder; cleanup deletes them in
    // the reverse order.
    environment = new PrivateEnvironment();
    dialogs = new DialogResponder();
}

void tst_DEZA_ClassDezaZizovi::cleanup()
{
    delete dialogs;
    dialogs = nullptr;
    delete environment;
    environment = nullptr;
}

void tst_DEZA_ClassDezaZizovi::startupPath_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("path");
    QTest::newRow("short option") << QStringList{"DezaZizovi", "-e", "a.bin"} << "a.bin";
    QTest::newRow("long option") << QStringList{"DezaZizovi", "--edid", "a.bin"} << "a.bin";
    QTest::newRow("long option with =") << QStringList{"DezaZizovi", "--edid=a.bin"} << "a.bin";
    // The -e/--edid value wins over a plain argument, whichever comes first.
    QTest::newRow("option wins over argument")
        << QStringList{"DezaZizovi", "-e", "a.bin", "b.bin"} << "a.bin";
    QTest::newRow("argument before option")
        << QStringList{"DezaZizovi", "b.bin", "--edid", "a.bin"} << "a.bin";
    QTest::newRow("plain argument") << QStringList{"DezaZizovi", "b.bin"} << "b.bin";
    // An empty option value falls back to the plain argument.
    QTest::newRow("empty option, plain argument") << QStringList{"DezaZizovi", "-e", "", "b.bin"} << "b.bin";
    QTest::newRow("non-ASCII path") << QStringList{"DezaZizovi", QString::fromUtf8("écran.bin")}
                                    << QString::fromUtf8("écran.bin");
    // With no option and no argument, the path is an empty string.
    QTest::newRow("nothing") << QStringList{"DezaZizovi"} << "";
}

void tst_DEZA_ClassDezaZizovi::startupPath()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, path);
    QCommandLineParser parser;
    DezaSetupCommandLine(parser);
    // Every row must parse, so DezaStartupPath always reads a parsed parser.
    QVERIFY(parser.parse(arguments));
    QCOMPARE(DezaStartupPath(parser), path);
}

void tst_DEZA_ClassDezaZizovi::helpText()
{
    QCommandLineParser parser;
    DezaSetupCommandLine(parser);
    const QString help = parser.helpText();
    // On failure, the whole help text is printed.
    QVERIFY2(help.contains(QStringLiteral("-e, --edid <Edid>")), qPrintable(help));
    QVERIFY(help.contains(QStringLiteral("Edid binary file path to parse at startup")));
    QVERIFY(help.contains(QStringLiteral("-h, --help")));
    // An unknown option makes parsing fail, so the setup accepts no unlisted options.
    QVERIFY(!parser.parse({QStringLiteral("DezaZizovi"), QStringLiteral("--bogus")}));
}

void tst_DEZA_ClassDezaZizovi::typeNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QMetaType>("type");
    QTest::newRow("Bool") << QByteArray("Bool") << QMetaType::fromType<bool>();
    QTest::newRow("Byte") << QByteArray("Byte") << QMetaType::fromType<unsigned char>();
    QTest::newRow("Word") << QByteArray("Word") << QMetaType::fromType<unsigned short>();
    QTest::newRow("DWord") << QByteArray("DWord") << QMetaType::fromType<unsigned int>();
    QTest::newRow("QWord") << QByteArray("QWord") << QMetaType::fromType<QWord>();
    QTest::newRow("SByte") << QByteArray("SByte") << QMetaType::fromType<signed char>();
    QTest::newRow("SWord") << QByteArray("SWord") << QMetaType::fromType<short>();
    QTest::newRow("SDWord") << QByteArray("SDWord") << QMetaType::fromType<int>();
}

void tst_DEZA_ClassDezaZizovi::typeNames()
{
    QFETCH(QByteArray, name);
    QFETCH(QMetaType, type);
    QCOMPARE(QMetaType::fromName(name), type);
    // The sizes are compared as well, so each name maps to a type of matching width.
    QCOMPARE(QMetaType::fromName(name).sizeOf(), type.sizeOf());
}

void tst_DEZA_ClassDezaZizovi::constructionChecksTheConfiguration()
{
    // The validity flag is cleared first, so only the construction itself can make
    // IsConfigurationValid true.
    ResetConfigurationValidity();
    CLASS_DEZA_ZIZOVI controller;
    QVERIFY(QFileInfo(GetConfigurationFilePath()).isFile());
    QVERIFY(IsConfigurationValid());
    // Construction alone makes no window; Start creates it.
    QVERIFY(controller.GetWindow() == nullptr);
}

void tst_DEZA_ClassDezaZizovi::startShowsTheWindow()
{
    CLASS_DEZA_ZIZOVI controller;
    controller.Start();
    CLASS_DEZA_ZIZOVI_WINDOW* window = controller.GetWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), BASE_TITLE);
    QCOMPARE(window->minimumSize(), QSize(1280, 720));
    // No stored geometry: maximised.
    QVERIFY(window->windowState().testFlag(Qt::WindowMaximized));
}

void tst_DEZA_ClassDezaZizovi::loadEdidFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    // For .hex rows this column holds the decoded bytes, not the file text.
    QTest::addColumn<QByteArray>("bytes"); // what the loader reads
    QTest::addColumn<bool>("invalid");

    const QByteArray valid = ValidBaseBlock();
    QTest::newRow("raw valid") << "monitor.bin" << valid << valid << false;
    QTest::newRow("raw, other suffix") << "monitor.dat" << valid << valid << false;
    QTest::newRow("hex valid") << "monitor.hex" << HexText(valid) << valid << false;
    // Only the last suffix decides hex decoding.
    QTest::newRow("last suffix hex") << "monitor.bin.hex" << HexText(valid) << valid << false;
    // The suffix check is case-sensitive. A ".HEX" file is read raw, so the loader gets the hex
    // text itself, which is invalid as an EDID.
    QTest::newRow("upper-case HEX is raw") << "monitor.HEX" << HexText(valid) << HexText(valid) << true;
    QTest::newRow("zero block") << "zero.bin" << QByteArray(128, '\0') << QByteArray(128, '\0') << true;
    QTest::newRow("short file") << "short.bin" << valid.left(10) << valid.left(10) << true;
    QTest::newRow("empty file") << "empty.bin" << QByteArray() << QByteArray() << true;
    // A text holding only the end record and a line that is no record decodes to no bytes, so the
    // EDID is invalid.
    QTest::newRow("hex without records")
        << "none.hex" << QByteArray(":00000001FF\nhello\n") << QByteArray() << true;
    QByteArray badChecksum = valid;
    // Adding 1 to the last byte breaks the sum; the char conversion wraps 0xFF to 0x00.
    badChecksum[127] = char(badChecksum.at(127) + 1);
    QTest::newRow("bad checksum") << "sum.bin" << badChecksum << badChecksum << true;
    // Every bit of the checksum byte wrong in turn: the editors get the
    // file's content with the checksum repaired.
    for (int bit = 0; bit < 8; ++bit)
    {
        QByteArray flipped = valid;
        // The quint8 cast keeps the XOR to 8 bits; each of the eight rows breaks the checksum by
        // exactly one bit.
        flipped[127] = char(quint8(flipped.at(127)) ^ (1u << bit));
        QTest::addRow("checksum bit %d", bit) << "sum.bin" << flipped << flipped << true;
    }
}

void tst_DEZA_ClassDezaZizovi::loadEdidFile()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, invalid);

    // The file goes into the private work folder, and its bare name is what the title and the box
    // show.
    const QString path = environment->Path("work") + QLatin1Char('/') + fileName;
    WriteFile(path, content);
    CLASS_DEZA_ZIZOVI controller;
    controller.Start();
    CLASS_DEZA_ZIZOVI_WINDOW* window = controller.GetWindow();
    CLASS_BACKEND_ADVANCED_MODE* advanced = window->GetMainBackend()->GetAdvancedBackend();

    controller.LoadEdidFile(path);

    // Complete when the call returns: the controller's connections are direct.
    if (invalid)
    {
        // An invalid file yields exactly one box, shown before the load goes on.
        QCOMPARE(dialogs->messages.size(), 1);
        const T_MESSAGE_REQUEST& box = dialogs->messages.at(0);
        QCOMPARE(box.title, QStringLiteral("EDID invalid : ") + fileName);
        // This guards the length of the expected sentence, so an edit to the constant is noticed.
        QCOMPARE(INVALID_SENTENCE.size(), 63);
        QVERIFY2(box.text.startsWith(INVALID_SENTENCE), qPrintable(box.text));
        // The expected text is rebuilt from a model of the same bytes, so the check follows
        // whatever GetErrors reports.
        CLASS_EDID model(bytes);
        QCOMPARE(box.text, INVALID_SENTENCE + model.GetErrors());
        // The error list is never empty for an invalid file.
        QVERIFY(box.text.size() > INVALID_SENTENCE.size());
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(box.parent == nullptr);
    }
    else
    {
        // A valid file shows no box at all.
        QCOMPARE(dialogs->Titles(), QStringList());
    }
    // Loaded all the same.
    QCOMPARE(window->windowTitle(), fileName + QStringLiteral(" - ") + BASE_TITLE);
    QCOMPARE(window->GetCurrentFileName(), fileName);
    // Valid or invalid, the advanced backend is called once with the advanced widget, and the
    // widget switches to mode 1.
    QCOMPARE(advanced->loadEdidCalls, 1);
    QCOMPARE(advanced->loadEdidWidget, window->GetMainWidget()->GetAdvancedWidget());
    QCOMPARE(window->GetMainWidget()->GetMode(), 1);
    // The reference for later saves is the loaded bytes: for hex files the decoded block, never
    // the text.
    QCOMPARE(window->GetMainBackend()->GetLastSavedEdid(), bytes);
    if (!invalid)
    {
        // The editors receive at most the first 128 bytes.
        QCOMPARE(advanced->loadedBytes, bytes.left(128));
    }
    // A block whose only fault is its checksum reaches the editors whole,
    // with the checksum repaired; any other fault leaves the EDID invalid.
    if (fileName == QStringLiteral("sum.bin"))
    {
        // Both sides are compared as spaced hex, so a failure prints readable bytes.
        QCOMPARE(advanced->loadedBytes.toHex(' '), ValidBaseBlock().toHex(' '));
    }
}

void tst_DEZA_ClassDezaZizovi::emptyPathDoesNothing()
{
    CLASS_DEZA_ZIZOVI controller;
    controller.Start();
    CLASS_DEZA_ZIZOVI_WINDOW* window = controller.GetWindow();
    // Capture starts after Start, so only traces of the empty load are counted.
    TraceCapture traces;
    controller.LoadEdidFile(QString());
    // An empty path shows no box, traces nothing, loads nothing and leaves mode 0.
    QCOMPARE(dialogs->messages.size(), 0);
    QCOMPARE(traces.Count(), 0);
    QCOMPARE(window->windowTitle(), BASE_TITLE);
    QCOMPARE(window->GetMainWidget()->GetMode(), 0);
    QCOMPARE(window->GetMainBackend()->GetAdvancedBackend()->loadEdidCalls, 0);
}

void tst_DEZA_ClassDezaZizovi::unreadablePathIsReported_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("afterALoad");
    // Relative paths resolve against the current folder, where each run creates folder.bin,
    // loaded.bin and locked.bin.
    QTest::newRow("missing file") << "missing.bin"
                                  << "no such file" << false;
    QTest::newRow("missing hex file, absolute path") << "/nowhere/missing.hex"
                                                     << "no such file" << false;
    // A path below a regular file is reported as a missing file.
    QTest::newRow("below a file") << "loaded.bin/inner.bin"
                                  << "no such file" << false;
    QTest::newRow("folder") << "folder.bin"
                            << "it is a folder" << false;
    QTest::newRow("not a regular file") << "/dev/null"
                                        << "it is not a regular file" << false;
    // This reason comes from the system's error text for the failed open.
    QTest::newRow("no read access") << "locked.bin"
                                    << "Permission denied" << false;
    // This row first loads a valid file, to show that a failed load keeps what was shown.
    QTest::newRow("missing file after a load") << "missing.bin"
                                               << "no such file" << true;
}

void tst_DEZA_ClassDezaZizovi::unreadablePathIsReported()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    QFETCH(bool, afterALoad);
    // The fixtures are remade for every row; mkpath also succeeds when the folder exists.
    QDir().mkpath(QStringLiteral("folder.bin"));
    WriteFile(QStringLiteral("loaded.bin"), ValidBaseBlock());
    WriteFile(QStringLiteral("locked.bin"), ValidBaseBlock());
    // With only owner write left, the file has no read permission.
    QFile::setPermissions(QStringLiteral("locked.bin"), QFileDevice::WriteOwner);
    // A user who can still open the file (root) skips only this row.
    if (path == QStringLiteral("locked.bin") && QFile(path).open(QIODevice::ReadOnly))
    {
        QSKIP("This user reads files without read permission (root).");
    }
    CLASS_DEZA_ZIZOVI controller;
    controller.Start();
    CLASS_DEZA_ZIZOVI_WINDOW* window = controller.GetWindow();
    CLASS_BACKEND_ADVANCED_MODE* advanced = window->GetMainBackend()->GetAdvancedBackend();
    if (afterALoad)
    {
        controller.LoadEdidFile(QStringLiteral("loaded.bin"));
    }
    // This snapshot is taken after any earlier load, so the checks below compare against what the
    // failed load must leave.
    const QString titleBefore = window->windowTitle();
    const SDWord modeBefore = window->GetMainWidget()->GetMode();
    const int loadsBefore = advanced->loadEdidCalls;
    const QByteArray referenceBefore = window->GetMainBackend()->GetLastSavedEdid();
    TraceCapture traces;

    controller.LoadEdidFile(path);

    // The expected text is built from the row, for example "Couldn't open missing.bin: no such
    // file". The same text must appear in the box and in a trace.
    const QString text = QStringLiteral("Couldn't open ") + path + QStringLiteral(": ") + reason;
    QCOMPARE(dialogs->messages.size(), 1);
    const T_MESSAGE_REQUEST& box = dialogs->messages.at(0);
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.title, QStringLiteral("Couldn't open EDID file"));
    QCOMPARE(box.text, text);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // This box has the window as its parent, unlike the invalid-file box.
    QCOMPARE(box.parent, window);
    QVERIFY2(traces.Contains(QStringLiteral("LoadEdidFile() Line"), text), qPrintable(traces.Dump()));
    // Nothing else changed: the program goes on with what it showed.
    QCOMPARE(window->windowTitle(), titleBefore);
    QCOMPARE(window->GetMainWidget()->GetMode(), modeBefore);
    QCOMPARE(advanced->loadEdidCalls, loadsBefore);
    QCOMPARE(window->GetMainBackend()->GetLastSavedEdid(), referenceBefore);
    // The current file name is loaded.bin after an earlier load, or stays empty.
    QCOMPARE(window->GetCurrentFileName(), afterALoad ? QStringLiteral("loaded.bin") : QString());
}

void tst_DEZA_ClassDezaZizovi::checkCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("request");
    // The enum values are kept as ints, so rows compare with int(DezaCheckCommandLine(...)).
    const int run = COMMAND_LINE_RUN;
    const int help = COMMAND_LINE_HELP;
    const int error = COMMAND_LINE_ERROR;
    QTest::newRow("nothing") << QStringList{"DezaZizovi"} << run;
    QTest::newRow("file") << QStringList{"DezaZizovi", "a.bin"} << run;
    QTest::newRow("option and file") << QStringList{"DezaZizovi", "-e", "a.bin"} << run;
    QTest::newRow("help") << QStringList{"DezaZizovi", "--help"} << help;
    QTest::newRow("short help") << QStringList{"DezaZizovi", "-h"} << help;
    // Qt's own help option also counts as a help request.
    QTest::newRow("help with Qt options") << QStringList{"DezaZizovi", "--help-all"} << help;
    // A help option asks for help even after a file argument.
    QTest::newRow("help after a file") << QStringList{"DezaZizovi", "a.bin", "-h"} << help;
    QTest::newRow("unknown option") << QStringList{"DezaZizovi", "--bogus"} << error;
    // No version option is defined, so --version is an unknown option.
    QTest::newRow("version is not an option") << QStringList{"DezaZizovi", "--version"} << error;
    QTest::newRow("missing value") << QStringList{"DezaZizovi", "-e"} << error;
    // Qt options such as -platform take their value with them, and the value is not read as a
    // file.
    QTest::newRow("Qt option with value")
        << QStringList{"DezaZizovi", "-platform", "offscreen", "a.bin"} << run;
    QTest::newRow("Qt option with =") << QStringList{"DezaZizovi", "-style=fusion", "--help"} << help;
    QTest::newRow("Qt option, two dashes") << QStringList{"DezaZizovi", "--style", "fusion"} << run;
    QTest::newRow("Qt flag") << QStringList{"DezaZizovi", "-reverse", "a.bin"} << run;
    // -reverse takes no value, so the following --bogus is still parsed and is an error.
    QTest::newRow("Qt flag is not a value option")
        << QStringList{"DezaZizovi", "-reverse", "--bogus"} << error;
    // After "--", every word is a plain argument, even one that looks like an option.
    QTest::newRow("after --") << QStringList{"DezaZizovi", "--", "-platform"} << run;
}

void tst_DEZA_ClassDezaZizovi::checkCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, request);
    QCOMPARE(int(DezaCheckCommandLine(arguments)), request);
}

void tst_DEZA_ClassDezaZizovi::secondLoadRenamesOnce()
{
    // Both files are valid, so neither load shows a box.
    WriteFile(QStringLiteral("first.bin"), ValidBaseBlock());
    WriteFile(QStringLiteral("second.bin"), ValidBaseBlock());
    CLASS_DEZA_ZIZOVI controller;
    controller.Start();
    controller.LoadEdidFile(QStringLiteral("first.bin"));
    controller.LoadEdidFile(QStringLiteral("second.bin"));
    // The title holds only the latest name, not one name stacked on another.
    QCOMPARE(controller.GetWindow()->windowTitle(), QStringLiteral("second.bin - ") + BASE_TITLE);
    QCOMPARE(controller.GetWindow()->GetCurrentFileName(), QStringLiteral("second.bin"));
}

void tst_DEZA_ClassDezaZizovi::windowRequestLoadsAtOnce()
{
    WriteFile(QStringLiteral("dropped.bin"), ValidBaseBlock());
    CLASS_DEZA_ZIZOVI controller;
    controller.Start();
    // The window's own load signal is emitted as a drop or menu would emit it. The file is loaded
    // by the time emit returns, with no wait.
    emit controller.GetWindow()->SIGNAL_LoadEdidFile(QStringLiteral("dropped.bin"));
    QCOMPARE(controller.GetWindow()->GetCurrentFileName(), QStringLiteral("dropped.bin"));
    QCOMPARE(controller.GetWindow()->GetMainWidget()->GetMode(), 1);
}

QTEST_MAIN(tst_DEZA_ClassDezaZizovi)
#include "tst_DEZA_ClassDezaZizovi.moc"
