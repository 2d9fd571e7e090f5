/*
 * Keeps what every updater shares: the parsed running version, the entries its checks accepted,
 * keyed by version, and the most recent version, which starts at the running version.
 */
#include "MODULES/QT_UPDATER/UPDATER_ClassAbstractUpdater.h"

// Both version fields parse the same text, so until a check raises mostRecentVersion it equals
// currentVersion and only a strictly newer entry can replace it.
CLASS_ABSTRACT_UPDATER::CLASS_ABSTRACT_UPDATER(const QString& currentVersion, QObject* parent)
    : QObject(parent), currentVersion(QVersionNumber::fromString(currentVersion)), versions(),
      mostRecentVersion(QVersionNumber::fromString(currentVersion))
{
}

CLASS_ABSTRACT_UPDATER::~CLASS_ABSTRACT_UPDATER() = default;

const QVersionNumber& CLASS_ABSTRACT_UPDATER::GetCurrentVersion() const
{
    return currentVersion;
}

const QHash<QVersionNumber, T_VERSION_INFO>& CLASS_ABSTRACT_UPDATER::GetVersions() const
{
    return versions;
}

const QVersionNumber& CLASS_ABSTRACT_UPDATER::GetMostRecentVersion() const
{
    return mostRecentVersion;
}

T_VERSION_INFO CLASS_ABSTRACT_UPDATER::GetMostRecentVersionInfo() const
{
    return versions.value(mostRecentVersion, T_VERSION_INFO());
}

void CLASS_ABSTRACT_UPDATER::Reset()
{
    mostRecentVersion = currentVersion;
    versions.clear();
}
