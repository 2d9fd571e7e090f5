/*
 * Checks for updates and fetches program files through one CLASS_UTILS_DOWNLOAD, using state to
 * tell which transfer a result belongs to. A check downloads the version file into a fresh
 * temporary directory; SLOT_DownloadFinished hands it to DownloadVersionFinished, which reads the
 * JSON array into versions and calls EndVersionCheck. A binary download, started by the copy
 * methods through StartBinaryDownload, ends in DownloadBinaryFinished, which renames the file into
 * the target directory. The start methods refuse or reuse a transfer already under way. Entries
 * accumulate across checks, and mostRecentVersion only rises except through SetDevChannel or
 * Reset.
 */
#include "MODULES/QT_UPDATER/UPDATER_ClassUpdaterFromWeb.h"

#include <limits>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QUrl>

#include "MODULES/QT_TRACES/TRACES_Message.h"

namespace
{
// The whole-number value of a JSON number that fits an SDWord; defaultValue
// for any other value (absent key, text, fraction, out of range).
SDWord ReadInteger(const QJsonValue& value, SDWord defaultValue)
{
    // Any JSON number passes isDouble; strings, booleans, null and an absent key (undefined) take
    // the default.
    if (!value.isDouble())
    {
        return defaultValue;
    }
    // toInteger returns its argument for a fraction or a value outside qint64, and qint64's
    // minimum then fails the SDWord range test, so 3.5 and 3000000000 both yield defaultValue
    // while 70000 is kept.
    const qint64 integer = value.toInteger(std::numeric_limits<qint64>::min());
    if (integer < std::numeric_limits<SDWord>::min() || integer > std::numeric_limits<SDWord>::max())
    {
        return defaultValue;
    }
    return static_cast<SDWord>(integer);
}
} // namespace

CLASS_UPDATER_FROM_WEB::CLASS_UPDATER_FROM_WEB(const QString& currentVersion, const QString& url,
                                               SDWord productId, SDWord devChannel, QObject* parent)
    : CLASS_ABSTRACT_UPDATER(currentVersion, parent), url(url), productId(productId), devChannel(devChannel),
      temporaryDirectory(), download(this), mostRecentUrl(), state(STATE_IDLE), targetFileName(), targetPath()
{
    // Queued: the slots run from the event loop after Download has returned, by which time state
    // already names the running transfer; a result delivered during Download itself would find
    // STATE_IDLE and take the unexpected branch.
    connect(&download, &CLASS_UTILS_DOWNLOAD::SIGNAL_DownloadFinished, this,
            &CLASS_UPDATER_FROM_WEB::SLOT_DownloadFinished, Qt::QueuedConnection);
    connect(&download, &CLASS_UTILS_DOWNLOAD::SIGNAL_DownloadFailed, this,
            &CLASS_UPDATER_FROM_WEB::SLOT_DownloadFailed, Qt::QueuedConnection);
}

CLASS_UPDATER_FROM_WEB::~CLASS_UPDATER_FROM_WEB() = default;

QString CLASS_UPDATER_FROM_WEB::GetDefaultVersionFileUrl()
{
    return QStringLiteral(DEZA_VERSION_FILE_URL);
}

Bool CLASS_UPDATER_FROM_WEB::CheckIfNewVersionIsAvailable()
{
    // A second call during a check starts nothing and reports the running check as under way.
    if (state == STATE_CHECKING)
    {
        return true;
    }
    // The single download object is busy with a binary.
    if (state == STATE_DOWNLOADING_BINARY)
    {
        return false;
    }

    // The new directory replaces the previous one only once it is valid; a failure returns false
    // without a signal and leaves state unchanged.
    auto directory = std::make_unique<QTemporaryDir>();
    if (!directory->isValid())
    {
        TRACE_ERROR(QStringLiteral("Failed to create temporary directory : ") + directory->errorString());
        return false;
    }
    temporaryDirectory = std::move(directory);

    // The version file is capped at 1024 * 1024 = 1048576 bytes.
    download.SetMaximumSize(VERSION_FILE_MAXIMUM_SIZE);
    if (!download.Download(QUrl(url), temporaryDirectory->path()))
    {
        // Nothing was sent, so no download will end this check: it ends here.
        TRACE_ERROR(QStringLiteral("Cannot start the download of the version file ") + url);
        EndVersionCheck(false, false);
        return false;
    }
    // Set after Download returns; the queued slots cannot run before this line.
    state = STATE_CHECKING;
    return true;
}

Bool CLASS_UPDATER_FROM_WEB::CopyMostRecentBinary(const QString& path, const QString& fileName)
{
    // Refused while a check or a binary download runs, since both would share the download object
    // and its state.
    if (state != STATE_IDLE)
    {
        return false;
    }
    if (path.isEmpty())
    {
        TRACE_ERROR(QStringLiteral("Invalid path."));
        return false;
    }
    if (!QFileInfo(path).isDir())
    {
        TRACE_ERROR(QStringLiteral("Path given is not a directory (or doesn't even exist)"));
        return false;
    }
    // mostRecentUrl is the address of the entry that a check or SetDevChannel last chose.
    return StartBinaryDownload(mostRecentUrl, path, fileName);
}

Bool CLASS_UPDATER_FROM_WEB::CopyBinary(const QVersionNumber& version, const QString& path,
                                        const QString& fileName)
{
    if (state != STATE_IDLE || versions.isEmpty() || !versions.contains(version))
    {
        return false;
    }
    if (path.isEmpty())
    {
        TRACE_ERROR(QStringLiteral("Invalid path."));
        return false;
    }
    if (!QFileInfo(path).isDir())
    {
        TRACE_ERROR(QStringLiteral("Path given is not a directory (or doesn't even exist)"));
        return false;
    }
    // Only versions stored by earlier checks can be fetched; the address is that entry's Url.
    return StartBinaryDownload(versions.value(version).url, path, fileName);
}

void CLASS_UPDATER_FROM_WEB::SetDevChannel(SDWord devChannel)
{
    this->devChannel = devChannel;
    // With no entries, only the channel changes and mostRecentVersion is left as it is.
    if (versions.isEmpty())
    {
        return;
    }
    // The search restarts from an empty version, not the running one, so the newest entry of the
    // channel wins even if it is older than the program: entries 1.0 (Dev -1) and 2.0 (Dev 1),
    // channel -1 and running 1.5 give 1.0. When no entry has the channel, mostRecentVersion stays
    // empty and mostRecentUrl keeps its previous value.
    mostRecentVersion = QVersionNumber();
    for (auto entry = versions.cbegin(); entry != versions.cend(); ++entry)
    {
        if (entry.value().version > mostRecentVersion && entry.value().dev == devChannel)
        {
            mostRecentVersion = entry.value().version;
            mostRecentUrl = entry.value().url;
        }
    }
}

const QString& CLASS_UPDATER_FROM_WEB::GetUrl() const
{
    return url;
}

void CLASS_UPDATER_FROM_WEB::SetTransferTimeout(int milliseconds)
{
    download.SetTransferTimeout(milliseconds);
}

void CLASS_UPDATER_FROM_WEB::SLOT_DownloadFinished(QString filename)
{
    // state decides which transfer has finished.
    switch (state)
    {
    case STATE_CHECKING:
        DownloadVersionFinished(filename);
        break;
    case STATE_DOWNLOADING_BINARY:
        DownloadBinaryFinished(filename);
        break;
    // A result while idle is traced and leaves the updater idle.
    default:
        TRACE_ERROR(QStringLiteral("Unexpected download finished"));
        state = STATE_IDLE;
        break;
    }
}

void CLASS_UPDATER_FROM_WEB::SLOT_DownloadFailed()
{
    switch (state)
    {
    // A failed check ends with (false, false), which also drops the temporary directory.
    case STATE_CHECKING:
        EndVersionCheck(false, false);
        break;
    case STATE_DOWNLOADING_BINARY:
        // Idle before the signal, so a receiver may start another download.
        state = STATE_IDLE;
        emit SIGNAL_BinaryDownloadFinished(false);
        break;
    default:
        TRACE_ERROR(QStringLiteral("Unexpected download failed"));
        state = STATE_IDLE;
        break;
    }
}

void CLASS_UPDATER_FROM_WEB::DownloadVersionFinished(QString file)
{
    QFile versionFile(file);
    if (!versionFile.open(QIODevice::ReadOnly))
    {
        TRACE_ERROR(QStringLiteral("Cannot open version file"));
        EndVersionCheck(false, false);
        return;
    }
    // Read in full before removal; the file is removed at once, its directory later by
    // EndVersionCheck.
    const QByteArray content = versionFile.readAll();
    versionFile.close();
    versionFile.remove();

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
    // The top level must be a JSON array; a well-formed object document is refused as well.
    if (parseError.error != QJsonParseError::NoError || !document.isArray())
    {
        TRACE_ERROR(QStringLiteral("Failed to extract JSonObject with error \"") + parseError.errorString() +
                    QLatin1Char('"'));
        EndVersionCheck(false, false);
        return;
    }

    Bool found = false;
    const QJsonArray entries = document.array();
    for (const QJsonValue& element : entries)
    {
        if (!element.isObject())
        {
            continue;
        }
        const QJsonObject entry = element.toObject();
        // Entries missing any of these four keys are skipped; VersionName and Dev are optional.
        if (!entry.contains(QStringLiteral("Version")) || !entry.contains(QStringLiteral("ProductName")) ||
            !entry.contains(QStringLiteral("Url")) || !entry.contains(QStringLiteral("ProductId")))
        {
            continue;
        }
        T_VERSION_INFO info;
        info.url = entry.value(QStringLiteral("Url")).toString();
        info.productName = entry.value(QStringLiteral("ProductName")).toString();
        info.versionName = entry.value(QStringLiteral("VersionName")).toString();
        // Version must be a JSON string: a number such as 1.2 gives an empty string through
        // toString, and so an empty version.
        info.version = QVersionNumber::fromString(entry.value(QStringLiteral("Version")).toString());
        info.productId = ReadInteger(entry.value(QStringLiteral("ProductId")), 0);
        // An absent Dev reads as -1, a release entry.
        info.dev = ReadInteger(entry.value(QStringLiteral("Dev")), -1);

        // The file may list several products: another product's entries are
        // not versions of this program.
        if (info.productId != productId)
        {
            continue;
        }
        // Entries of other channels are still stored below, so SetDevChannel can choose among them
        // later; only an entry of the current channel that is strictly newer than the best so far
        // sets found.
        if (info.version > mostRecentVersion && info.dev == devChannel)
        {
            mostRecentVersion = info.version;
            mostRecentUrl = info.url;
            found = true;
        }
        // A later entry with the same version replaces the earlier one.
        versions.insert(info.version, info);
    }
    EndVersionCheck(true, found);
}

void CLASS_UPDATER_FROM_WEB::DownloadBinaryFinished(QString file)
{
    // Idle before the rename and the signal, so a receiver may start the next transfer.
    state = STATE_IDLE;
    const QString target = QDir(targetPath).filePath(targetFileName);
    // A rename never replaces an existing file, so the running program or any
    // other file already at the target stays as it is.
    if (QFile::rename(file, target))
    {
        emit SIGNAL_BinaryDownloadFinished(true);
        return;
    }
    TRACE_ERROR(QStringLiteral("Failed to copy file : ") + file + QStringLiteral(" to ") + target);
    // When the rename fails, the downloaded file is not left beside the target.
    QFile::remove(file);
    emit SIGNAL_BinaryDownloadFinished(false);
}

Bool CLASS_UPDATER_FROM_WEB::StartBinaryDownload(const QString& binaryUrl, const QString& path,
                                                 const QString& fileName)
{
    // Replaces the 1048576-byte cap that the version check set.
    download.SetMaximumSize(0);
    // The file lands in the directory that holds path as QFileInfo::absolutePath gives it (for
    // "/home/u/bin" that is "/home/u"); DownloadBinaryFinished then renames it into path.
    if (!download.Download(QUrl(binaryUrl), QFileInfo(path).absolutePath()))
    {
        TRACE_ERROR(QStringLiteral("Cannot start the download of ") + binaryUrl);
        return false;
    }
    // Recorded only once the transfer has started; a refused start leaves state idle and the
    // earlier targets unchanged.
    targetFileName = fileName;
    targetPath = path;
    state = STATE_DOWNLOADING_BINARY;
    return true;
}

void CLASS_UPDATER_FROM_WEB::EndVersionCheck(Bool isSuccessfull, Bool moreRecentFound)
{
    // The updater is idle again, without directory, before anyone hears of the
    // end, so a receiver may start the next check at once.
    state = STATE_IDLE;
    // Destroying the QTemporaryDir deletes the directory and anything left in it.
    temporaryDirectory.reset();
    emit SIGNAL_VersionCheckingFinished(isSuccessfull, moreRecentFound);
}
