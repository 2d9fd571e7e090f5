#ifndef UPDATER_CLASSUPDATERFROMLOCAL_H
#define UPDATER_CLASSUPDATERFROMLOCAL_H

// Updater over a release directory: every program file there whose name
// matches prefix*suffix carries its version in its name, and the highest
// version is the most recent one. A chosen file is copied into a target
// directory, never over an existing file. All operations finish before they
// return; the signals of the base are emitted within the call.

#include <QDir>
#include <QRegularExpression>
#include <QString>

#include "MODULES/QT_UPDATER/UPDATER_ClassAbstractUpdater.h"

class CLASS_UPDATER_FROM_LOCAL : public CLASS_ABSTRACT_UPDATER
{
public:
    // versionPattern finds the version in a file name; every occurrence of
    // versionSeparator in the match becomes "." before it is read.
    CLASS_UPDATER_FROM_LOCAL(const QString& currentVersion, const QString& releaseBinPath,
                             const QString& binaryPrefix, const QString& binarySuffix,
                             const QString& versionPattern, const QString& versionSeparator, QObject* parent);
    ~CLASS_UPDATER_FROM_LOCAL() override;

    Bool CheckIfNewVersionIsAvailable() override;
    Bool CopyMostRecentBinary(const QString& path, const QString& fileName) override;
    Bool CopyBinary(const QVersionNumber& version, const QString& path, const QString& fileName) override;

    const QDir& GetReleaseBinDirectory() const;
    const QString& GetBinaryPrefix() const;
    const QString& GetBinarySuffix() const;
    const QString& GetMostRecentBinaryPath() const;

private:
    QDir releaseBinDirectory;
    QString binaryPrefix;
    QString binarySuffix;
    QRegularExpression versionExpression;
    QString mostRecentBinaryPath;
    QString versionSeparator;
};

#endif // UPDATER_CLASSUPDATERFROMLOCAL_H
