#ifndef UTILS_CLASSUTILSDOWNLOAD_H
#define UTILS_CLASSUTILSDOWNLOAD_H

// Fetches one https URL at a time with a GET request, either into a new file
// of a given directory or into memory, and reports the end through signals.
//
// Only https addresses are fetched, with Qt's default certificate and host
// checks; a redirect is followed only when it stays on https. TLS errors are
// traced and never ignored, so they end the download as a failure.
//
// A file download creates its target file ("new only") before the request is
// sent: when the file cannot be created nothing is sent and Download returns
// false. Every download has a transfer time-out (no data for that long ends it)
// and may have a size limit; a body over the limit, or a short or failed write
// to the file, ends it as a failure and removes the partial file.

#include <memory>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QUrl>

#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_UTILS_DOWNLOAD : public QObject
{
    Q_OBJECT

public:
    enum
    {
        STATE_IDLE = 0,
        STATE_RUNNING = 1,
        STATE_FINISHED = 2,
        STATE_FAILED = 3
    };

    // Time without any received data after which a download fails.
    static constexpr int DEFAULT_TRANSFER_TIMEOUT_MS = 30000;

    explicit CLASS_UTILS_DOWNLOAD(QObject* parent = nullptr);
    ~CLASS_UTILS_DOWNLOAD() override;

    // Starts a file download of the https URL into a new file of the directory,
    // named after the URL's last path segment (de-duplicated as name(1).suffix,
    // name(2).suffix, ...). False, and nothing sent, when a download runs, the
    // URL is not https, its last segment is no usable file name or the file
    // cannot be created.
    Bool Download(const QUrl& url, const QString& directory);
    // Starts an in-memory download; false when one runs or the URL is not https.
    Bool DownloadToByteArray(const QUrl& url);
    SDWord GetState() const;
    // Aborts the download in progress, if any; it then ends as a failure.
    void Abort();

    // Transfer time-out of the next downloads, in milliseconds (0: none).
    void SetTransferTimeout(int milliseconds);
    int GetTransferTimeout() const;
    // Largest body accepted by the next downloads, in bytes (0: no limit).
    void SetMaximumSize(qint64 bytes);
    qint64 GetMaximumSize() const;

    // The file name a download of the URL is given: the last segment of its
    // decoded path. Empty when that is no plain file name (empty, "." or "..",
    // or holding a path separator).
    static QString GetFileNameFromUrl(const QUrl& url);

signals:
    void SIGNAL_DownloadFinished(QString filename);
    void SIGNAL_DownloadToByteArrayFinished(QByteArray data);
    void SIGNAL_DownloadFailed();
    void SIGNAL_UpdateDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);

public slots:
    void SLOT_sslErrors(QList<QSslError> sslErrors);
    void SLOT_OnReadyRead();
    void SLOT_DownloadFinished(QNetworkReply* reply);

private:
    Bool IsAcceptedUrl(const QUrl& url);
    QNetworkReply* SendRequest(const QUrl& url);
    void ConnectReply(QNetworkReply* newReply, Bool readIntoFile);
    void CheckReceivedSize(qint64 bytesReceived);
    Bool WriteAvailableBytes();
    void DiscardFile();

    QNetworkAccessManager manager;
    QNetworkReply* reply;
    std::unique_ptr<QFile> file;
    SDWord state;
    int transferTimeout;
    qint64 maximumSize;
    // Bytes written to the file by the current download.
    qint64 writtenSize;
    // Why the current download was aborted by this class; empty otherwise.
    QString abortReason;
};

#endif // UTILS_CLASSUTILSDOWNLOAD_H
