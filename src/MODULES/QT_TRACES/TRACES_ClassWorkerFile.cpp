#include "MODULES/QT_TRACES/TRACES_ClassWorkerFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutexLocker>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "MODULES/QT_TRACES/TRACES_Message.h"

namespace
{
// The one trace worker of the process. It has no parent and lives until the
// process ends.
CLASS_WORKER* traceWorker = nullptr;
Bool debugEcho = false;
Bool auxFlag = false;
QElapsedTimer traceClock;
T_TRACE_SINK traceSink = nullptr;

// Written at the head of every trace file and continuation file.
const char* const HEADER_VERSION = "1.1.3";
// Every write slot counts; with this period and no callback the count has no
// effect.
const DWord START_PERIOD = 10300;

enum class T_DIR_STATE
{
    READY,
    MISSING,
    UNSAFE
};

// The trace directories hold what the user did, so they must be ours and
// private: a symbolic link or a directory of another user in their place is
// refused rather than followed. Something other than a directory there counts
// as missing.
T_DIR_STATE InspectDirectory(const QByteArray& nativePath)
{
    struct stat status;
    if (::lstat(nativePath.constData(), &status) != 0)
    {
        return T_DIR_STATE::MISSING;
    }
    if (S_ISLNK(status.st_mode) || status.st_uid != ::geteuid())
    {
        return T_DIR_STATE::UNSAFE;
    }
    if (!S_ISDIR(status.st_mode))
    {
        return T_DIR_STATE::MISSING;
    }
    return T_DIR_STATE::READY;
}

void CreateOwnerOnlyPath(const QString& path)
{
    const QByteArray nativePath = QFile::encodeName(path);
    if (::mkdir(nativePath.constData(), 0700) == 0 || errno != ENOENT)
    {
        return;
    }
    const QString parent = QFileInfo(path).path();
    if (parent.isEmpty() || parent == path)
    {
        return;
    }
    CreateOwnerOnlyPath(parent);
    ::mkdir(nativePath.constData(), 0700);
}

// Creates the directory (and its missing parents) readable by the owner only,
// or, when it exists and is ours, restricts it to the owner.
T_DIR_STATE MakePrivateDirectory(const QString& path)
{
    const QByteArray nativePath = QFile::encodeName(path);
    T_DIR_STATE state = InspectDirectory(nativePath);
    if (state == T_DIR_STATE::MISSING)
    {
        CreateOwnerOnlyPath(path);
        state = InspectDirectory(nativePath);
    }
    if (state != T_DIR_STATE::READY)
    {
        return state;
    }
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
    {
        return T_DIR_STATE::UNSAFE;
    }
    struct stat status;
    if (::fstat(fd, &status) == 0 && (status.st_mode & 07777) != 0700)
    {
        ::fchmod(fd, 0700);
    }
    ::close(fd);
    return T_DIR_STATE::READY;
}

// Opens a trace file for appending, creating it readable by the owner only. A
// symbolic link in place of the file is never followed.
int OpenTraceFileForAppend(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC,
                  0600);
}

// Appends the whole line, NUL characters included; a line that cannot be
// written is lost.
void AppendLine(QFile* file, const QString& line)
{
    if (!file)
    {
        return;
    }
    const int fd = OpenTraceFileForAppend(file->fileName());
    if (fd < 0)
    {
        return;
    }
    const QByteArray bytes = line.toUtf8();
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0)
    {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            break;
        }
        data += written;
        left -= written;
    }
    ::close(fd);
}

void ReplaceLink(QFile* file, const QString& linkPath)
{
    // Removing a symbolic link removes the link itself, never its target.
    QFile::remove(linkPath);
    if (file)
    {
        file->link(linkPath);
    }
}

// The run number: the part before the first "_" of names such as
// 00000007_ERROR_2024-03-05_14-07-09.log.
Bool ReadRunNumber(const QString& fileName, DWord* number)
{
    const QStringList parts = fileName.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (parts.size() < 2)
    {
        return false;
    }
    Bool isNumber = false;
    const int value = parts.at(0).toInt(&isNumber, 10);
    if (!isNumber)
    {
        return false;
    }
    *number = static_cast<DWord>(value);
    return true;
}

// The continuation suffix: 1 for ....log.001; base files carry none.
Bool ReadSuffixNumber(const QString& fileName, DWord* number)
{
    const QStringList parts = fileName.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parts.size() < 3)
    {
        return false;
    }
    Bool isNumber = false;
    const int value = parts.at(2).toInt(&isNumber, 10);
    if (!isNumber)
    {
        return false;
    }
    *number = static_cast<DWord>(value);
    return true;
}

QFileInfoList ListTraceFiles(const QString& directory)
{
    return QDir(directory).entryInfoList(QStringList{QStringLiteral("*.log*")}, QDir::Files, QDir::NoSort);
}

QString ZeroFilled(DWord value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}
} // namespace

void TracesSetSink(T_TRACE_SINK sink)
{
    traceSink = sink;
}

CLASS_WORKER* TracesGetWorker()
{
    return traceWorker;
}

void TracesStart(QObject* application, QThread* thread)
{
    Q_UNUSED(application);
    const QString tempPath = QDir::tempPath();
    if (!QFileInfo::exists(tempPath))
    {
        QDir().mkpath(tempPath);
    }
    const QString zizoviPath = tempPath + QStringLiteral("/DEZA_ZIZOVI");
    const QString tracesPath = zizoviPath + QStringLiteral("/QV_TRACES");
    for (const QString& path : {zizoviPath, tracesPath})
    {
        if (MakePrivateDirectory(path) != T_DIR_STATE::READY)
        {
            std::fprintf(stderr, "Can't write logs, %s do not exist\n", path.toUtf8().constData());
            std::fflush(stderr);
            return;
        }
    }
    TracesInit(QCoreApplication::applicationName(), QDir(tracesPath + QLatin1Char('/')), thread, nullptr,
               nullptr, START_PERIOD, nullptr);
    TracesSetRunning(false);
}

void TracesInit(const QString& appName, const QDir& directory, QThread* thread, T_TRACE_ERROR_HOOK errorHook,
                T_TRACE_PERIODIC_CALLBACK periodicCallback, DWord period, T_TRACE_MAX_NUMBER_FN maxNumberFn)
{
    if (traceWorker && traceWorker->IsEnabled())
    {
        return;
    }
    auxFlag = true;
    debugEcho = false;
    traceClock.start();

    const QString absolutePath = directory.absolutePath();
    if (absolutePath.isEmpty())
    {
        return;
    }
    if (InspectDirectory(QFile::encodeName(absolutePath)) != T_DIR_STATE::READY)
    {
        std::fprintf(stderr, "Can't write logs, %s do not exist\n", absolutePath.toUtf8().constData());
        std::fflush(stderr);
        return;
    }
    CLASS_WORKER_FILE* worker =
        new CLASS_WORKER_FILE(absolutePath + QLatin1Char('/') + appName, appName, errorHook, periodicCallback,
                              period, maxNumberFn, nullptr);
    if (traceWorker)
    {
        // A worker that never opened its files never queued a line either.
        traceWorker->deleteLater();
    }
    traceWorker = worker;
    if (thread)
    {
        worker->moveToThread(thread);
    }
}

void TracesSetRunning(Bool reopen)
{
    if (!traceWorker || !traceWorker->IsEnabled())
    {
        return;
    }
    if (reopen)
    {
        if (traceWorker->GetKind() != 2)
        {
            CLASS_WORKER_FILE* fileWorker = dynamic_cast<CLASS_WORKER_FILE*>(traceWorker);
            if (fileWorker)
            {
                fileWorker->Reopen();
            }
        }
    }
    else if (!traceWorker->IsRunning())
    {
        traceWorker->SetRunning(true);
    }
}

void TracesPause()
{
    if (traceWorker)
    {
        traceWorker->SetRunning(false);
    }
}

void TraceError(const QString& message, int level)
{
    if (traceSink)
    {
        traceSink(message, level);
    }
    if (traceWorker)
    {
        traceWorker->TraceErrorMessage(message, level);
    }
}

void TraceInfo(const QString& message, int level)
{
    if (traceSink)
    {
        traceSink(message, level);
    }
    if (traceWorker)
    {
        traceWorker->TraceInfoMessage(message, level);
    }
}

void TraceDebug(const QString& message)
{
    Q_UNUSED(message);
}

void TraceToDebugOutput(const QString& message)
{
    if (debugEcho)
    {
        qDebug().noquote() << (BuildElapsedTag() + BuildThreadTag(QThread::currentThread()) + message);
    }
}

void TracesDeleteToSize(int maxBytes)
{
    if (traceWorker && traceWorker->IsEnabled())
    {
        traceWorker->DeleteToSize(maxBytes);
    }
}

void TracesSetDebugEcho(Bool echo)
{
    debugEcho = echo;
}

Bool TracesGetDebugEcho()
{
    return debugEcho;
}

void TracesSetAuxFlag(Bool flag)
{
    auxFlag = flag;
}

Bool TracesGetAuxFlag()
{
    return auxFlag;
}

void TracesStartClock()
{
    traceClock.start();
}

qint64 TracesElapsedMs()
{
    // A clock that was never started reads 0.
    return traceClock.isValid() ? traceClock.elapsed() : 0;
}

QString FormatElapsedTag(qint64 elapsedMs)
{
    return QLatin1Char('[') + QStringLiteral("%1").arg(elapsedMs, 13, 10, QLatin1Char('0')) +
           QLatin1Char(']');
}

QString BuildElapsedTag()
{
    return FormatElapsedTag(TracesElapsedMs());
}

QString BuildThreadTag(QObject* thread)
{
    QString name = thread ? thread->objectName() : QString();
    if (name.isEmpty())
    {
        return QStringLiteral("[UNKNOWN]");
    }
    name.remove(QStringLiteral("THREAD_"), Qt::CaseSensitive);
    return QLatin1Char('[') + name + QLatin1Char(']');
}

QString TraceLevelTag(int level)
{
    static const QString TRACE_LEVEL_TAGS[3] = {QStringLiteral("[M]"), QStringLiteral("[V]"),
                                                QStringLiteral("[T]")};
    if (level < 0 || level > 2)
    {
        return QString();
    }
    return TRACE_LEVEL_TAGS[level];
}

QString BuildDatedLogName(const QString& prefix)
{
    return prefix + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss.log"));
}

DWord GetMaxLogNumber(const QFileInfoList& files)
{
    DWord result = 0;
    for (const QFileInfo& file : files)
    {
        DWord number = 0;
        if (ReadRunNumber(file.fileName(), &number) && number > result)
        {
            result = number;
        }
    }
    return result;
}

DWord GetMaxLogSuffixNumber(const QFileInfoList& files)
{
    DWord result = 0;
    for (const QFileInfo& file : files)
    {
        DWord number = 0;
        if (ReadSuffixNumber(file.fileName(), &number) && number > result)
        {
            result = number;
        }
    }
    return result;
}

DWord GetLogDirectorySize(const QString& path)
{
    DWord total = 0;
    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& entry : entries)
    {
        struct stat status;
        if (::lstat(QFile::encodeName(entry.absoluteFilePath()).constData(), &status) != 0)
        {
            continue;
        }
        // A link counts with its own size: following it could count a file
        // twice or lead back into the tree.
        if (S_ISDIR(status.st_mode))
        {
            total += GetLogDirectorySize(entry.absoluteFilePath());
        }
        else
        {
            total += static_cast<DWord>(status.st_size);
        }
    }
    return total;
}

CLASS_WORKER_FILE::CLASS_WORKER_FILE(const QString& dirPath, const QString& appName,
                                     T_TRACE_ERROR_HOOK errorHook, T_TRACE_PERIODIC_CALLBACK periodicCallback,
                                     DWord period, T_TRACE_MAX_NUMBER_FN maxNumberFn, QObject* parent)
    : CLASS_WORKER(appName, errorHook, periodicCallback, period, parent), infoFile(nullptr),
      errorFile(nullptr), dirPath(dirPath), infoReopenCount(0), errorReopenCount(0), maxNumberFn(maxNumberFn)
{
    OpenFiles();
}

// The two file objects are children of the worker and go with it.
CLASS_WORKER_FILE::~CLASS_WORKER_FILE() = default;

int CLASS_WORKER_FILE::GetKind()
{
    return 0;
}

void CLASS_WORKER_FILE::OpenFiles()
{
    const QString directory = QDir(dirPath).absolutePath();
    const T_DIR_STATE state = MakePrivateDirectory(directory);
    if (state == T_DIR_STATE::UNSAFE)
    {
        std::fprintf(stderr, "Can't write logs, %s do not exist\n", directory.toUtf8().constData());
        std::fflush(stderr);
        return;
    }
    if (state != T_DIR_STATE::READY)
    {
        std::fprintf(stderr, "Can't create directory %s for trace\n", directory.toUtf8().constData());
        std::fflush(stderr);
        return;
    }

    QMutexLocker locker(&mutex);
    const QFileInfoList files = ListTraceFiles(directory);
    const DWord largest = maxNumberFn ? maxNumberFn(files) : GetMaxLogNumber(files);
    // The largest unsigned number wraps to run 0.
    const QString number = ZeroFilled(static_cast<DWord>(largest + 1u), 8);
    errorPath = directory + QLatin1Char('/') + BuildDatedLogName(number + QStringLiteral("_ERROR_"));
    infoPath = directory + QLatin1Char('/') + BuildDatedLogName(number + QStringLiteral("_INFO_"));
    errorFile = new QFile(errorPath, this);
    infoFile = new QFile(infoPath, this);

    // The INFO file is made now, empty, to prove that the directory takes
    // files; the ERROR file waits for its first line.
    const int fd = OpenTraceFileForAppend(infoPath);
    if (fd < 0)
    {
        std::fprintf(stderr, "Can't open file %s for trace\n", infoPath.toUtf8().constData());
        std::fflush(stderr);
        return;
    }
    ::close(fd);

    MakeLinks();

    const QString threadTag = BuildThreadTag(QThread::currentThread());
    header = BuildElapsedTag() + threadTag + TraceLevelTag(0) + appName + QStringLiteral(" PROGRAM START\n");
    header += BuildElapsedTag() + threadTag + TraceLevelTag(0) + QStringLiteral("Version ") +
              QLatin1String(HEADER_VERSION) + QLatin1Char('\n');
    header += BuildElapsedTag() + threadTag + TraceLevelTag(2) +
              QStringLiteral("%1").arg(QDateTime::currentMSecsSinceEpoch(), 13, 10, QLatin1Char('0')) +
              QLatin1Char('\n');
    enabled = true;
}

void CLASS_WORKER_FILE::MakeLinks()
{
    const QString directory = QDir(dirPath).absolutePath();
    ReplaceLink(errorFile, directory + QStringLiteral("/CURRENT_ERROR.lnk"));
    ReplaceLink(infoFile, directory + QStringLiteral("/CURRENT_INFO.lnk"));
}

void CLASS_WORKER_FILE::SLOT_WriteTraceError(QString TraceMessage)
{
    CLASS_WORKER::SLOT_WriteTraceError(TraceMessage);
    QMutexLocker locker(&mutex);
    AppendLine(errorFile, TraceMessage);
}

void CLASS_WORKER_FILE::SLOT_WriteTraceInfo(QString TraceMessage)
{
    CLASS_WORKER::SLOT_WriteTraceInfo(TraceMessage);
    QMutexLocker locker(&mutex);
    AppendLine(infoFile, TraceMessage);
}

void CLASS_WORKER_FILE::Reopen()
{
    if (!enabled)
    {
        return;
    }
    // Lines traced during the switch are dropped.
    running = false;
    QMutexLocker locker(&mutex);
    // The file objects are renamed in place rather than replaced: they live in
    // the trace thread, and this may run in another one.
    ++errorReopenCount;
    errorFile->setFileName(errorPath + QLatin1Char('.') + ZeroFilled(errorReopenCount, 3));
    ++infoReopenCount;
    infoFile->setFileName(infoPath + QLatin1Char('.') + ZeroFilled(infoReopenCount, 3));
    MakeLinks();
    running = true;
    infoHeaderSent = false;
    errorHeaderSent = false;
}

QString CLASS_WORKER_FILE::GetCurrentErrorFileName()
{
    QMutexLocker locker(&mutex);
    return errorFile ? errorFile->fileName() : QString();
}

QString CLASS_WORKER_FILE::GetCurrentInfoFileName()
{
    QMutexLocker locker(&mutex);
    return infoFile ? infoFile->fileName() : QString();
}

void CLASS_WORKER_FILE::DeleteToSize(int maxBytes)
{
    const DWord limit = static_cast<DWord>(maxBytes);
    if (DeleteOldestByNumber(limit))
    {
        return;
    }
    if (DeleteOldestBySuffix(limit))
    {
        return;
    }
    TRACE_ERROR(QStringLiteral("Error in files logs suppressions"));
}

Bool CLASS_WORKER_FILE::DeleteOldestByNumber(DWord maxBytes)
{
    return DeleteOldest(maxBytes, CLEANUP_BY_NUMBER);
}

Bool CLASS_WORKER_FILE::DeleteOldestBySuffix(DWord maxBytes)
{
    return DeleteOldest(maxBytes, CLEANUP_BY_SUFFIX);
}

// Deletes the older half of the range of run numbers (or continuation
// suffixes), pass after pass, until the directory is under maxBytes (true) or
// the range is down to one value (false). A pass that cannot delete anything
// also ends with false, so a file that resists deletion cannot make the passes
// run forever.
Bool CLASS_WORKER_FILE::DeleteOldest(DWord maxBytes, T_CLEANUP_KEY key)
{
    const QString directory = QDir(dirPath).absolutePath();
    const QString currentErrorName = QFileInfo(errorPath).fileName();
    const QString currentInfoName = QFileInfo(infoPath).fileName();
    for (;;)
    {
        if (GetLogDirectorySize(directory) < maxBytes)
        {
            return true;
        }
        const QFileInfoList files = ListTraceFiles(directory);
        Bool anyNumber = false;
        DWord smallest = 0;
        for (const QFileInfo& file : files)
        {
            DWord number = 0;
            const Bool hasNumber = key == CLEANUP_BY_NUMBER ? ReadRunNumber(file.fileName(), &number)
                                                            : ReadSuffixNumber(file.fileName(), &number);
            if (hasNumber && (!anyNumber || number < smallest))
            {
                smallest = number;
                anyNumber = true;
            }
        }
        const DWord largest =
            key == CLEANUP_BY_NUMBER ? GetMaxLogNumber(files) : GetMaxLogSuffixNumber(files);
        if (smallest == largest)
        {
            return false;
        }
        const DWord threshold = (largest - smallest) / 2;
        int deleted = 0;
        for (const QFileInfo& file : files)
        {
            const QString name = file.fileName();
            DWord number = 0;
            const Bool hasNumber =
                key == CLEANUP_BY_NUMBER ? ReadRunNumber(name, &number) : ReadSuffixNumber(name, &number);
            if (!hasNumber || static_cast<DWord>(number - smallest) > threshold)
            {
                continue;
            }
            // The current run's files stay, even when a stray name makes
            // another run look newer.
            if (key == CLEANUP_BY_NUMBER && !currentErrorName.isEmpty() &&
                (name.startsWith(currentErrorName) || name.startsWith(currentInfoName)))
            {
                continue;
            }
            // unlink removes a symbolic link itself, never what it points at.
            if (::unlink(QFile::encodeName(file.absoluteFilePath()).constData()) == 0)
            {
                ++deleted;
            }
        }
        if (deleted == 0)
        {
            return false;
        }
    }
}

CLASS_WORKER_DEPORT::CLASS_WORKER_DEPORT(const QString& dirPath, const QString& appName,
                                         T_TRACE_ERROR_HOOK errorHook,
                                         T_TRACE_PERIODIC_CALLBACK periodicCallback, DWord period,
                                         T_TRACE_MAX_NUMBER_FN maxNumberFn, QObject* parent)
    : CLASS_WORKER_FILE(dirPath, appName, errorHook, periodicCallback, period, maxNumberFn, parent)
{
}

int CLASS_WORKER_DEPORT::GetKind()
{
    return 1;
}
