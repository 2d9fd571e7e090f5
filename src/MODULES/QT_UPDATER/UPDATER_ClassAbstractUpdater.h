#ifndef UPDATER_CLASSABSTRACTUPDATER_H
#define UPDATER_CLASSABSTRACTUPDATER_H

// Common base of the updaters: the running program's version, every version
// entry the checks accepted and the most recent acceptable version. Each
// updater implements the three operations and reports through the two signals.

#include <QHash>
#include <QObject>
#include <QString>
#include <QVersionNumber>

#include "MODULES/QT_TYPES/TYPES_Global.h"

// One published version.
typedef struct _VERSION_INFO
{
    QVersionNumber version;
    // Display name of the version; empty when the source gives none.
    QString versionName;
    QString productName;
    // Address of the version's download or information page.
    QString url;
    SDWord productId = 0;
    // Channel of the entry; -1 for a release entry.
    SDWord dev = 0;
} T_VERSION_INFO;

class CLASS_ABSTRACT_UPDATER : public QObject
{
    Q_OBJECT

public:
    ~CLASS_ABSTRACT_UPDATER() override;

    // Starts or continues a check: true while a check is under way after the
    // call, false when none could be started. Its end is reported by
    // SIGNAL_VersionCheckingFinished.
    virtual Bool CheckIfNewVersionIsAvailable() = 0;
    // Places the program file of the most recent version into the directory
    // path under fileName; false when that cannot start. The end is reported
    // by SIGNAL_BinaryDownloadFinished.
    virtual Bool CopyMostRecentBinary(const QString& path, const QString& fileName) = 0;
    // The same for the entry of version.
    virtual Bool CopyBinary(const QVersionNumber& version, const QString& path, const QString& fileName) = 0;

    const QVersionNumber& GetCurrentVersion() const;
    const QHash<QVersionNumber, T_VERSION_INFO>& GetVersions() const;
    const QVersionNumber& GetMostRecentVersion() const;
    // A copy of the entry of the most recent version; a default record when
    // no entry carries that version.
    T_VERSION_INFO GetMostRecentVersionInfo() const;
    // Back to the running version, with no entries.
    void Reset();

signals:
    void SIGNAL_VersionCheckingFinished(Bool isSuccessfull, Bool moreRecentFound);
    void SIGNAL_BinaryDownloadFinished(Bool isSuccessfull);

protected:
    CLASS_ABSTRACT_UPDATER(const QString& currentVersion, QObject* parent);

    QVersionNumber currentVersion;
    QHash<QVersionNumber, T_VERSION_INFO> versions;
    QVersionNumber mostRecentVersion;
};

#endif // UPDATER_CLASSABSTRACTUPDATER_H
