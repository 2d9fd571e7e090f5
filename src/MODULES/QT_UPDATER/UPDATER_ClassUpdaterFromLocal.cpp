/*
 * Reads versions from file names in a release directory. CheckIfNewVersionIsAvailable lists the
 * prefix*suffix files, parses each name with the pattern into versions, and raises
 * mostRecentVersion and mostRecentBinaryPath for any newer file. The copy methods first run that
 * check, then copy with QFile::copy. Between calls, entries are only added and mostRecentVersion
 * only rises until Reset, so a second check over unchanged files reports no newer version.
 */
#include "MODULES/QT_UPDATER/UPDATER_ClassUpdaterFromLocal.h"

#include <QFile>
#include <QFileInfo>
#include <QFileInfoList>

#include "MODULES/QT_TRACES/TRACES_Message.h"

CLASS_UPDATER_FROM_LOCAL::CLASS_UPDATER_FROM_LOCAL(const QString& currentVersion,
                                                   const QString& releaseBinPath, const QString& binaryPrefix,
                                                   const QString& binarySuffix, const QString& versionPattern,
                                                   const QString& versionSeparator, QObject* parent)
    : CLASS_ABSTRACT_UPDATER(currentVersion, parent), releaseBinDirectory(releaseBinPath),
      binaryPrefix(binaryPrefix), binarySuffix(binarySuffix), versionExpression(versionPattern),
      mostRecentBinaryPath(), versionSeparator(versionSeparator)
{
}

CLASS_UPDATER_FROM_LOCAL::~CLASS_UPDATER_FROM_LOCAL() = default;

Bool CLASS_UPDATER_FROM_LOCAL::CheckIfNewVersionIsAvailable()
{
    // With prefix "App_" and suffix ".exe" the filter is "App_*.exe".
    const QStringList nameFilter{binaryPrefix + QLatin1Char('*') + binarySuffix};
    // Newest file first.
    const QFileInfoList files = releaseBinDirectory.entryInfoList(
        nameFilter, QDir::Files | QDir::Readable | QDir::NoDotAndDotDot, QDir::Time);
    // An empty listing ends the check with false and emits no signal.
    if (files.isEmpty())
    {
        TRACE_ERROR(QStringLiteral("No binaries available in release bin path \"") +
                    releaseBinDirectory.absolutePath() +
                    QStringLiteral("\" for updater new version verification!"));
        return false;
    }

    Bool found = false;
    for (const QFileInfo& file : files)
    {
        const QString fileName = file.fileName();
        // The whole match (captured(0)), not a group, becomes the version text, so a pattern that
        // also matches the prefix or suffix puts them into that text.
        const QRegularExpressionMatch match = versionExpression.match(fileName);
        if (!match.hasMatch())
        {
            TRACE_ERROR(QStringLiteral("No version found in file name \"") + fileName +
                        QStringLiteral("\" for updater new version verification!"));
            continue;
        }
        QString versionText = match.captured(0);
        if (!versionSeparator.isEmpty())
        {
            // With separator "_", a match "2_1_0" becomes "2.1.0" before
            // QVersionNumber::fromString reads it.
            versionText.replace(versionSeparator, QStringLiteral("."), Qt::CaseSensitive);
        }

        T_VERSION_INFO info;
        info.version = QVersionNumber::fromString(versionText);
        info.versionName = fileName;
        info.url = file.absoluteFilePath();
        info.productId = 0;
        info.dev = 0;
        // Files with the same version share one hash entry: the one later in the listing, the
        // older file, replaces the earlier one, while mostRecentBinaryPath, set only on a strict
        // increase, keeps the newer file.
        versions.insert(info.version, info);

        // Strictly greater: a file equal to the running version is stored but not newer, and found
        // is true only if some file beat the best version known at that point.
        if (info.version > mostRecentVersion)
        {
            mostRecentVersion = info.version;
            mostRecentBinaryPath = file.absoluteFilePath();
            found = true;
        }
    }
    // Emitted within the call, before it returns.
    emit SIGNAL_VersionCheckingFinished(true, found);
    return true;
}

Bool CLASS_UPDATER_FROM_LOCAL::CopyMostRecentBinary(const QString& path, const QString& fileName)
{
    // The check's result is not consulted; when it fails, mostRecentVersion and
    // mostRecentBinaryPath keep the values of earlier checks.
    CheckIfNewVersionIsAvailable();
    // Running 1.2 with most recent 1.2 returns false here: only a strictly newer file is copied.
    if (!(currentVersion < mostRecentVersion))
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
    // QFile::copy never replaces an existing file (the running program among them).
    const QString target = QDir(path).filePath(fileName);
    if (!QFile::copy(mostRecentBinaryPath, target))
    {
        TRACE_ERROR(QStringLiteral("Failed to copy file : ") + mostRecentBinaryPath + QStringLiteral(" to ") +
                    target);
        return false;
    }
    // The signal follows only a successful copy; each refusal above returns false without one.
    emit SIGNAL_BinaryDownloadFinished(true);
    return true;
}

Bool CLASS_UPDATER_FROM_LOCAL::CopyBinary(const QVersionNumber& version, const QString& path,
                                          const QString& fileName)
{
    // Unlike CopyMostRecentBinary, a failed check stops the copy here.
    if (!CheckIfNewVersionIsAvailable())
    {
        return false;
    }
    // The version must equal a key exactly; QVersionNumber keeps trailing zeros, so 1.2 and 1.2.0
    // are different keys.
    if (!versions.contains(version))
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
    // For this updater, url holds the absolute path of the release file.
    const QString source = versions.value(version).url;
    const QString target = QDir(path).filePath(fileName);
    if (!QFile::copy(source, target))
    {
        TRACE_ERROR(QStringLiteral("Failed to copy file : ") + source + QStringLiteral(" to ") + target);
        return false;
    }
    // Success here emits no SIGNAL_BinaryDownloadFinished.
    return true;
}

const QDir& CLASS_UPDATER_FROM_LOCAL::GetReleaseBinDirectory() const
{
    return releaseBinDirectory;
}

const QString& CLASS_UPDATER_FROM_LOCAL::GetBinaryPrefix() const
{
    return binaryPrefix;
}

const QString& CLASS_UPDATER_FROM_LOCAL::GetBinarySuffix() const
{
    return binarySuffix;
}

const QString& CLASS_UPDATER_FROM_LOCAL::GetMostRecentBinaryPath() const
{
    return mostRecentBinaryPath;
}
