#ifndef UPDATER_CLASSUPDATERFROMWEB_H
#define UPDATER_CLASSUPDATERFROMWEB_H

// The updater the program uses: downloads the JSON version file from the
// maker's https server into a fresh temporary directory, reads every version
// entry of this product from it and reports whether a release newer than the
// running program exists. It can also download the file an entry names into a
// directory; that file is only stored (never run, never put over an existing
// file, so never over the running program).

#include <memory>

#include <QString>
#include <QTemporaryDir>

#include "MODULES/QT_UPDATER/UPDATER_ClassAbstractUpdater.h"
#include "MODULES/QT_UTILS/UTILS_ClassUtilsDownload.h"

// Address of the version file, fixed when the program is built.
#ifndef DEZA_VERSION_FILE_URL
#define DEZA_VERSION_FILE_URL "https://updates.quorvia.invalid/~ftp-xml/rorivedorevo.json"
#endif

class CLASS_UPDATER_FROM_WEB : public CLASS_ABSTRACT_UPDATER
{
public:
    enum
    {
        STATE_IDLE = 0,
        STATE_CHECKING = 1,
        STATE_DOWNLOADING_BINARY = 2
    };

    // A version file larger than this is refused.
    static constexpr qint64 VERSION_FILE_MAXIMUM_SIZE = 1024 * 1024;

    // url: the https address of the version file. productId: only entries of
    // this product are read. devChannel: the channel an entry's "Dev" must
    // equal to count as newer (-1: release entries).
    CLASS_UPDATER_FROM_WEB(const QString& currentVersion, const QString& url, SDWord productId,
                           SDWord devChannel, QObject* parent);
    ~CLASS_UPDATER_FROM_WEB() override;

    // The version file address the program was built with.
    static QString GetDefaultVersionFileUrl();

    Bool CheckIfNewVersionIsAvailable() override;
    Bool CopyMostRecentBinary(const QString& path, const QString& fileName) override;
    Bool CopyBinary(const QVersionNumber& version, const QString& path, const QString& fileName) override;
    // Changes the channel and selects the most recent version again.
    void SetDevChannel(SDWord devChannel);
    const QString& GetUrl() const;
    // Transfer time-out of the downloads, in milliseconds.
    void SetTransferTimeout(int milliseconds);

    void SLOT_DownloadFinished(QString filename);
    void SLOT_DownloadFailed();
    void DownloadVersionFinished(QString file);
    void DownloadBinaryFinished(QString file);

private:
    Bool StartBinaryDownload(const QString& binaryUrl, const QString& path, const QString& fileName);
    void EndVersionCheck(Bool isSuccessfull, Bool moreRecentFound);

    QString url;
    SDWord productId;
    SDWord devChannel;
    // Receives the version file while a check runs; null otherwise. Declared
    // before the download so that the download (and any file it still holds
    // open in the directory) goes first when the updater is destroyed.
    std::unique_ptr<QTemporaryDir> temporaryDirectory;
    CLASS_UTILS_DOWNLOAD download;
    QString mostRecentUrl;
    SDWord state;
    QString targetFileName;
    QString targetPath;
};

#endif // UPDATER_CLASSUPDATERFROMWEB_H
