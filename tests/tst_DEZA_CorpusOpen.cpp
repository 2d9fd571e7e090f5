// Every real EDID of the corpus opened the way a user opens a file (the
// program's own file loader, as the command line and File > Open do), then
// saved untouched. Each row checks what a user meets:
// - an untouched EDID is never short of space (no warning, the save is
//   taken);
// - a file that holds its EDID more than once is saved once;
// - the open message names what it speaks of: no line lists bare byte
//   numbers, and when it tells of nothing lost, the saved file is the EDID
//   as the display sent it, byte for byte.
// The figures of the message (files with one, lines by kind) are printed at
// the end. DEZA_SHARD=k/n opens the k-th of n shares of the files (CTest
// runs the shares side by side).

#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QtTest>

#include "BACKEND/BACKEND_ClassMainBackend.h"
#include "BACKEND/Backend_ClassBackendAdvancedMode.h"
#include "AdvancedModeTestSupport.h"
#include "JourneyTestSupport.h"
#include "TestData.h"

namespace
{
constexpr int BLOCK = 128;

// The header of the part of the open message that lists what will not be
// saved as it was; the lines under the other headers are kept as loaded.
const QString LOST_HEADER = QStringLiteral(
    "Some parts of this EDID cannot be kept by the editor; they will not be saved as they were:");

// The lines of an open message, each "- " item and each paragraph that is
// not a header.
QStringList MessageLines(const QString& text)
{
    QStringList lines;
    for (const QString& paragraph : text.split(QStringLiteral("\n\n")))
    {
        const QStringList items = paragraph.split(QStringLiteral("\n- "));
        if (items.size() == 1)
            lines << items.first();
        else
            lines << items.mid(1);
    }
    return lines;
}

// What a line tells of, for the figures.
QString KindOf(const QString& line)
{
    static const QList<QPair<QString, QRegularExpression>> kinds = {
        {QStringLiteral("bare byte numbers"),
         QRegularExpression(QStringLiteral("\\d+, \\d+|hold values the editors"))},
        {QStringLiteral("EDID held twice or more"),
         QRegularExpression(QStringLiteral("holds this EDID|repeats the first"))},
        {QStringLiteral("base block version"), QRegularExpression(QStringLiteral("EDID version"))},
        {QStringLiteral("extension of another kind left out"),
         QRegularExpression(QStringLiteral("other kinds than|^Extension block \\d+"))},
        {QStringLiteral("extension count"), QRegularExpression(QStringLiteral("extension count"))},
        {QStringLiteral("extension order"), QRegularExpression(QStringLiteral("another order"))},
        {QStringLiteral("checksum repaired"), QRegularExpression(QStringLiteral("checksum is repaired"))},
        {QStringLiteral("CEA-861 revision"), QRegularExpression(QStringLiteral("revision \\d"))},
        {QStringLiteral("DisplayID version"), QRegularExpression(QStringLiteral("DisplayID version"))},
        {QStringLiteral("shown whole only until edited"),
         QRegularExpression(QStringLiteral("cannot be shown whole"))},
        {QStringLiteral("data block without editor"),
         QRegularExpression(QStringLiteral("has no editor|is left out|has no row|ends the list"))},
        {QStringLiteral("padding or data after the blocks"),
         QRegularExpression(QStringLiteral("hold data|holds data"))},
        {QStringLiteral("named part saved differently"),
         QRegularExpression(QStringLiteral("saved differently|written differently|does not fit"))},
    };
    for (const auto& kind : kinds)
    {
        if (kind.second.match(line).hasMatch())
            return kind.first;
    }
    return QStringLiteral("other");
}

struct T_FIGURES
{
    int files = 0;
    int withMessage = 0;
    int withLostPart = 0;
    QMap<QString, int> linesByKind;
    QMap<QString, int> filesByKind;
};
} // namespace

class TestCorpusOpen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void openAsSent_data();
    void openAsSent();

private:
    std::unique_ptr<JourneyProgram> program;
    T_FIGURES figures;
};

void TestCorpusOpen::initTestCase()
{
    program.reset(new JourneyProgram());
    program->Start();
    QVERIFY(program->SkipSplash());
}

void TestCorpusOpen::cleanupTestCase()
{
    program.reset();
    qInfo("files opened: %d, with an open message: %d, with lines of what is not saved as it was: %d",
          figures.files, figures.withMessage, figures.withLostPart);
    for (auto it = figures.linesByKind.constBegin(); it != figures.linesByKind.constEnd(); ++it)
        qInfo("  %4d lines in %3d files: %s", it.value(), figures.filesByKind.value(it.key()),
              qPrintable(it.key()));
}

void TestCorpusOpen::openAsSent_data()
{
    QTest::addColumn<QString>("path");
    const QStringList files = CorpusFiles();
    if (files.isEmpty())
        QSKIP("no corpus");
    const T_SHARD shard = ShardFromEnvironment();
    for (int i = shard.index; i < files.size(); i += shard.count)
        QTest::newRow(qPrintable(QFileInfo(files.at(i)).fileName())) << files.at(i);
}

void TestCorpusOpen::openAsSent()
{
    QFETCH(QString, path);
    const QByteArray file = ReadFileBytes(path);
    DialogResponder& dialogs = program->Dialogs();
    dialogs.messages.clear();
    program->Controller()->LoadEdidFile(path);
    QVERIFY(program->WaitUntil([this]() { return program->MainWidget()->GetMode() == MODE_ADVANCED; }));
    program->Settle();

    // Untouched, nothing is short of space.
    CLASS_BACKEND_ADVANCED_MODE* advanced = program->MainBackend()->GetAdvancedBackend();
    QVERIFY2(advanced->CheckCeaSpace() && advanced->CheckDisplayIdSpace(),
             "an untouched EDID is short of space");
    QVERIFY(!dialogs.Titles().contains(QStringLiteral("Insufficient space ")));

    // Saved untouched, through the advanced mode's save.
    const QString savedPath = program->WorkPath(QStringLiteral("saved.bin"));
    QFile::remove(savedPath);
    program->AnswerNextFile(savedPath);
    QVERIFY(program->MainBackend()->SLOT_SaveModeAdvancedEdid());
    const QByteArray saved = ReadFileBytes(savedPath);
    QVERIFY(saved.size() >= BLOCK);
    QCOMPARE(saved.size() / BLOCK, 1 + static_cast<quint8>(saved.at(126)));

    QStringList lines;
    Bool lostPart = false;
    for (const T_MESSAGE_REQUEST& message : dialogs.messages)
    {
        if (message.title != QStringLiteral("Open EDID"))
            continue;
        lostPart = lostPart || message.text.contains(LOST_HEADER);
        lines << MessageLines(message.text);
    }
    // DEZA_PRINT_MESSAGES=1 prints every open message, to read them.
    if (qEnvironmentVariableIsSet("DEZA_PRINT_MESSAGES") && !lines.isEmpty())
        qInfo("%s:\n  %s", qPrintable(QFileInfo(path).fileName()),
              qPrintable(lines.join(QStringLiteral("\n  "))));
    // The figures first, then the checks (a failed check ends the row).
    ++figures.files;
    figures.withMessage += lines.isEmpty() ? 0 : 1;
    figures.withLostPart += lostPart ? 1 : 0;
    QSet<QString> kinds;
    QStringList bare;
    for (const QString& line : lines)
    {
        if (line.endsWith(QLatin1Char(':')))
            continue; // a part's header
        const QString kind = KindOf(line);
        figures.linesByKind[kind]++;
        kinds << kind;
        if (kind == QStringLiteral("bare byte numbers"))
            bare << line;
    }
    for (const QString& kind : kinds)
        figures.filesByKind[kind]++;

    QVERIFY2(bare.isEmpty(),
             qPrintable(QStringLiteral("a line lists bare byte numbers: ") + bare.join(QLatin1Char('\n'))));
    // A file that holds its EDID more than once is saved once, and the
    // message says so.
    const int repeated = RepeatedEdidBlocks(file);
    const QByteArray edid = file.left(file.size() / BLOCK * BLOCK - repeated * BLOCK);
    if (repeated > 0)
    {
        QVERIFY2(saved.size() <= edid.size(), "the copy of the EDID was saved as extensions");
        QVERIFY2(kinds.contains(QStringLiteral("EDID held twice or more")), "the copy is not told");
    }

    // Nothing told lost: the saved EDID is the one the display sent.
    const Bool invalidTold = dialogs.Titles().join(QLatin1Char('|')).contains(QStringLiteral("EDID invalid"));
    if (!lostPart && !invalidTold)
        QCOMPARE(ToHex(saved), ToHex(edid));
}

QTEST_MAIN(TestCorpusOpen)
#include "tst_DEZA_CorpusOpen.moc"
