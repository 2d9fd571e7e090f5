/*
 * Downloads one https address at a time, either into a file it creates first or into memory, and
 * reports each end with exactly one of three signals. Download or DownloadToByteArray checks the
 * address, sends the GET through SendRequest and wires the reply in ConnectReply. File bodies are
 * then written chunk by chunk from SLOT_OnReadyRead through WriteAvailableBytes, while in-memory
 * bodies stay in the reply and are only size-checked from progress reports. The manager's finished
 * signal reaches SLOT_DownloadFinished, which writes the rest, decides success or failure, frees
 * the reply and file, and only then emits. The members reply, file, writtenSize and abortReason
 * belong to the current download, and a non-empty abortReason marks an abort this class caused.
 */
#include "MODULES/QT_UTILS/UTILS_ClassUtilsDownload.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkRequest>

#include "MODULES/QT_TRACES/TRACES_Message.h"

namespace
{
// Upper bound of the de-duplication counter, so a directory crowded with
// name(1), name(2), ... cannot keep Download looping.
constexpr int MAX_NAME_TRIES = 10000;

// True when something already occupies the path (a dangling symbolic link too).
Bool IsPathTaken(const QString& path)
{
    // QFileInfo::exists follows symbolic links, so a link whose target is gone reports false;
    // isSymLink still counts it as taken.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}
} // namespace

CLASS_UTILS_DOWNLOAD::CLASS_UTILS_DOWNLOAD(QObject* parent)
    : QObject(parent), manager(), reply(nullptr), file(), state(STATE_IDLE),
      transferTimeout(DEFAULT_TRANSFER_TIMEOUT_MS), maximumSize(0), writtenSize(0), abortReason()
{
    // Queued, so the end of a reply is handled from the event loop rather than inside the code
    // that emits finished.
    connect(&manager, &QNetworkAccessManager::finished, this, &CLASS_UTILS_DOWNLOAD::SLOT_DownloadFinished,
            Qt::QueuedConnection);
}

CLASS_UTILS_DOWNLOAD::~CLASS_UTILS_DOWNLOAD()
{
    if (reply != nullptr)
    {
        // Disconnected before the abort, so the abort's signals never reach this object while it
        // is being destroyed.
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
        reply = nullptr;
    }
    // A download cut short leaves no partial file behind.
    DiscardFile();
}

Bool CLASS_UTILS_DOWNLOAD::Download(const QUrl& url, const QString& directory)
{
    // Only one download runs at a time; IDLE, FINISHED and FAILED all accept a new one.
    if (state == STATE_RUNNING)
    {
        return false;
    }
    if (!IsAcceptedUrl(url))
    {
        return false;
    }
    // Checked before any file is touched, so a refused name creates nothing in the directory.
    const QString fileName = GetFileNameFromUrl(url);
    if (fileName.isEmpty())
    {
        TRACE_ERROR(QStringLiteral("No file name in the download address ") +
                    url.toString(QUrl::FullyEncoded));
        return false;
    }

    // name.suffix, then name(1).suffix, name(2).suffix, ... where name is the
    // text before the first dot and suffix everything after it.
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    // For archive.tar.gz, baseName is archive and completeSuffix is tar.gz, so the second try is
    // archive(1).tar.gz.
    const QString baseName = (dot < 0) ? fileName : fileName.left(dot);
    const QString completeSuffix = (dot < 0) ? QString() : fileName.mid(dot + 1);
    const QDir targetDirectory(directory);

    std::unique_ptr<QFile> target;
    // Counter 0 is the plain name, then 1 to MAX_NAME_TRIES, so at most 10001 names are tried; the
    // loop stops as soon as one file opens.
    for (int counter = 0; counter <= MAX_NAME_TRIES && !target; ++counter)
    {
        const QString name = (counter == 0) ? fileName
                                            : baseName + QLatin1Char('(') + QString::number(counter) +
                                                  QStringLiteral(").") + completeSuffix;
        const QString path = targetDirectory.filePath(name);
        // This check only skips names already present; the open below still decides, since the
        // path may change between the two.
        if (IsPathTaken(path))
        {
            continue;
        }
        auto candidate = std::make_unique<QFile>(path);
        // NewOnly makes the open fail when the file exists, so an existing file is never
        // truncated, even one created after the check above.
        if (candidate->open(QIODevice::WriteOnly | QIODevice::NewOnly))
        {
            target = std::move(candidate);
        }
        else if (!IsPathTaken(path))
        {
            // Not a name clash: the directory refuses the file.
            return false;
        }
    }
    // Every candidate name was taken.
    if (!target)
    {
        return false;
    }

    // The object owns the file before the request goes out, so a failing download can remove it
    // through DiscardFile.
    file = std::move(target);
    writtenSize = 0;
    abortReason.clear();
    // reply is assigned before ConnectReply, because its progress lambda compares against it;
    // state becomes RUNNING only once everything is wired.
    reply = SendRequest(url);
    ConnectReply(reply, true);
    state = STATE_RUNNING;
    return true;
}

Bool CLASS_UTILS_DOWNLOAD::DownloadToByteArray(const QUrl& url)
{
    if (state == STATE_RUNNING)
    {
        return false;
    }
    if (!IsAcceptedUrl(url))
    {
        return false;
    }
    // No file is involved: the body stays buffered in the reply and is handed out whole by
    // SLOT_DownloadFinished.
    writtenSize = 0;
    abortReason.clear();
    reply = SendRequest(url);
    ConnectReply(reply, false);
    state = STATE_RUNNING;
    return true;
}

SDWord CLASS_UTILS_DOWNLOAD::GetState() const
{
    return state;
}

void CLASS_UTILS_DOWNLOAD::Abort()
{
    // The aborted reply still finishes with an error, so SLOT_DownloadFinished runs and reports
    // the failure; with no reply nothing happens.
    if (reply != nullptr)
    {
        reply->abort();
    }
}

void CLASS_UTILS_DOWNLOAD::SetTransferTimeout(int milliseconds)
{
    // Negative values become 0, which turns the time-out off; SendRequest reads the value, so a
    // running download keeps the one it was sent with.
    transferTimeout = (milliseconds < 0) ? 0 : milliseconds;
}

int CLASS_UTILS_DOWNLOAD::GetTransferTimeout() const
{
    return transferTimeout;
}

void CLASS_UTILS_DOWNLOAD::SetMaximumSize(qint64 bytes)
{
    // Negative values become 0, meaning no limit; the size checks read this member each time they
    // run.
    maximumSize = (bytes < 0) ? 0 : bytes;
}

qint64 CLASS_UTILS_DOWNLOAD::GetMaximumSize() const
{
    return maximumSize;
}

QString CLASS_UTILS_DOWNLOAD::GetFileNameFromUrl(const QUrl& url)
{
    const QString name = url.fileName(QUrl::FullyDecoded);
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
    {
        return QString();
    }
    return name;
}

void CLASS_UTILS_DOWNLOAD::SLOT_sslErrors(QList<QSslError> sslErrors)
{
    // Nothing is ignored: the reply then ends with an error.
    for (const QSslError& error : sslErrors)
    {
        TRACE_ERROR(QStringLiteral("SSL error: ") + error.errorString());
    }
}

void CLASS_UTILS_DOWNLOAD::SLOT_OnReadyRead()
{
    // A ready-read queued by a reply that has ended since is not ours any more.
    const QNetworkReply* source = qobject_cast<QNetworkReply*>(sender());
    // sender() is null on a direct call, and such a call is accepted. An in-memory download (no
    // file) writes nothing here, and neither does one already aborted by this class.
    if ((source != nullptr && source != reply) || reply == nullptr || !file || !abortReason.isEmpty())
    {
        return;
    }
    // WriteAvailableBytes has already set abortReason; the abort then leads to
    // SLOT_DownloadFinished, which discards the file.
    if (!WriteAvailableBytes())
    {
        reply->abort();
    }
}

void CLASS_UTILS_DOWNLOAD::SLOT_DownloadFinished(QNetworkReply* finishedReply)
{
    // Only the reply of the current download ends it.
    if (finishedReply == nullptr || finishedReply != reply)
    {
        return;
    }

    // Only a clean network end can still fail here, on a check made by this class.
    if (finishedReply->error() == QNetworkReply::NoError && abortReason.isEmpty())
    {
        // When WriteAvailableBytes fails it sets abortReason itself; only a failing flush is
        // recorded here.
        if (file)
        {
            // Bytes that arrived after the last ready-read.
            if (WriteAvailableBytes() && !file->flush())
            {
                abortReason = QStringLiteral("cannot write ") + file->fileName();
            }
        }
        else if (maximumSize > 0 && finishedReply->bytesAvailable() > maximumSize)
        {
            // A final size check of the in-memory body as buffered in the reply, independent of
            // the progress checks.
            abortReason =
                QStringLiteral("larger than ") + QString::number(maximumSize) + QStringLiteral(" bytes");
        }
    }

    // An abort by this class also leaves an error on the reply; abortReason then supplies the
    // traced reason instead of the generic error text.
    const Bool failed = finishedReply->error() != QNetworkReply::NoError || !abortReason.isEmpty();
    QString filePath;
    QByteArray data;
    if (failed)
    {
        DiscardFile();
        const QString reason = abortReason.isEmpty() ? finishedReply->errorString() : abortReason;
        TRACE_ERROR(QStringLiteral("Download of ") + finishedReply->url().toString(QUrl::FullyEncoded) +
                    QStringLiteral(" failed: ") + reason);
        state = STATE_FAILED;
    }
    else if (file)
    {
        // The name is kept before the file object is released, for the trace and the signal.
        filePath = file->fileName();
        file->close();
        file.reset();
        TraceDebug(QStringLiteral("Download finished : ") + filePath);
        state = STATE_FINISHED;
    }
    else
    {
        // The whole body is read once here, because the reply is scheduled for deletion below.
        data = finishedReply->readAll();
        state = STATE_FINISHED;
    }

    // The object is ready for the next download before anyone hears of this one.
    reply = nullptr;
    finishedReply->deleteLater();
    abortReason.clear();

    if (failed)
    {
        // Each download emits exactly one of the three signals. After success, an empty filePath
        // can only mean an in-memory download, since a file download always has a non-empty name.
        emit SIGNAL_DownloadFailed();
    }
    else if (!filePath.isEmpty())
    {
        emit SIGNAL_DownloadFinished(filePath);
    }
    else
    {
        emit SIGNAL_DownloadToByteArrayFinished(data);
    }
}

Bool CLASS_UTILS_DOWNLOAD::IsAcceptedUrl(const QUrl& url)
{
    // The scheme is compared case-insensitively, so HTTPS passes too; an address with an empty
    // host is refused.
    if (!url.isValid() || url.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) != 0 ||
        url.host().isEmpty())
    {
        TRACE_ERROR(QStringLiteral("Only https addresses are downloaded, refused: ") +
                    url.toString(QUrl::FullyEncoded));
        return false;
    }
    return true;
}

QNetworkReply* CLASS_UTILS_DOWNLOAD::SendRequest(const QUrl& url)
{
    QNetworkRequest request(url);
    // Redirects are followed only when they stay on https.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // The value is read when the request is sent; 0 leaves the reply without a transfer time-out.
    request.setTransferTimeout(transferTimeout);
    return manager.get(request);
}

void CLASS_UTILS_DOWNLOAD::ConnectReply(QNetworkReply* newReply, Bool readIntoFile)
{
    // Every connection is queued, so the slots run from the event loop after the call that started
    // the download has returned.
    connect(newReply, &QNetworkReply::sslErrors, this, &CLASS_UTILS_DOWNLOAD::SLOT_sslErrors,
            Qt::QueuedConnection);
    if (readIntoFile)
    {
        connect(newReply, &QNetworkReply::readyRead, this, &CLASS_UTILS_DOWNLOAD::SLOT_OnReadyRead,
                Qt::QueuedConnection);
    }
    else
    {
        // The body stays in the reply until it ends: its size is watched here.
        connect(
            newReply, &QNetworkReply::downloadProgress, this,
            [this, newReply](qint64 bytesReceived, qint64)
            {
                // The lambda keeps newReply, so progress still queued from an earlier reply is
                // ignored once reply points elsewhere or is null.
                if (newReply == reply)
                {
                    CheckReceivedSize(bytesReceived);
                }
            },
            Qt::QueuedConnection);
    }
    // Progress is forwarded for both kinds of download.
    connect(newReply, &QNetworkReply::downloadProgress, this,
            &CLASS_UTILS_DOWNLOAD::SIGNAL_UpdateDownloadProgress, Qt::QueuedConnection);
}

void CLASS_UTILS_DOWNLOAD::CheckReceivedSize(qint64 bytesReceived)
{
    // Only the first crossing acts, because later progress finds abortReason already set. With a
    // limit of 1000, a report of 1001 bytes aborts the download.
    if (reply != nullptr && maximumSize > 0 && bytesReceived > maximumSize && abortReason.isEmpty())
    {
        abortReason =
            QStringLiteral("larger than ") + QString::number(maximumSize) + QStringLiteral(" bytes");
        reply->abort();
    }
}

Bool CLASS_UTILS_DOWNLOAD::WriteAvailableBytes()
{
    // Drains what the reply has buffered so far; an empty read is not an error.
    const QByteArray data = reply->readAll();
    if (data.isEmpty())
    {
        return true;
    }
    // The limit is checked before writing, so the file never holds more than maximumSize bytes.
    // With 1000 allowed, 900 written and a 200-byte chunk, 1100 > 1000 and nothing of the chunk is
    // written.
    if (maximumSize > 0 && writtenSize + data.size() > maximumSize)
    {
        abortReason =
            QStringLiteral("larger than ") + QString::number(maximumSize) + QStringLiteral(" bytes");
        return false;
    }
    // Both a short write and -1 count as failures.
    const qint64 written = file->write(data);
    if (written != data.size())
    {
        abortReason = QStringLiteral("cannot write ") + file->fileName();
        return false;
    }
    writtenSize += written;
    return true;
}

void CLASS_UTILS_DOWNLOAD::DiscardFile()
{
    // Only an unfinished file download still holds a file; a finished one has already been
    // released, so its result stays on disk.
    if (file)
    {
        file->close();
        file->remove();
        file.reset();
    }
}
