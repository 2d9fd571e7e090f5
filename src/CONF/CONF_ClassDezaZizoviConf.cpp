/*
 * Keeps the program's settings in one JSON file in the first application configuration location,
 * with a file-scope flag that gates every access to it. CheckIfConfigurationFileExistAndIsValid
 * creates an empty file when none exists, confirms that the path is a writable regular file, and
 * only then sets the flag. ReadConfigurationDocument and WriteConfigurationDocument return false
 * until the flag is set. GetJsonValue and AddJsonObject are built on them, and each call reads the
 * whole file again, so AddJsonObject reads the top-level object, changes it and writes it back.
 * ResetConfigurationValidity clears the flag so that the check must run again.
 */
#include "CONF/CONF_ClassDezaZizoviConf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include "MODULES/QT_TRACES/TRACES_Message.h"

namespace
{
const QString CONFIGURATION_FILE_NAME = QStringLiteral("DezaZizoviConf.json");

// Set once by the validity check; never reset during a run.
Bool isConfigurationValid = false;

QString FirstConfigurationLocation()
{
    // The platform always lists at least one location; the home directory
    // stands in should it ever list none.
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::AppConfigLocation);
    return locations.isEmpty() ? QDir::homePath() : locations.first();
}
} // namespace

QString GetConfigurationDirectory()
{
    // Both path getters start from FirstConfigurationLocation, so the file path is this directory
    // followed by the file name.
    return FirstConfigurationLocation() + QLatin1Char('/');
}

void CreateConfigurationDirectory()
{
    const QString directory = GetConfigurationDirectory();
    // mkpath also creates any missing parent directories.
    if (!QDir(directory).exists())
    {
        QDir().mkpath(directory);
    }
}

QString GetConfigurationFilePath()
{
    return FirstConfigurationLocation() + QLatin1Char('/') + CONFIGURATION_FILE_NAME;
}

Bool CheckIfConfigurationFileExistAndIsValid()
{
    const QFileInfo fileInfo(GetConfigurationFilePath());
    if (!fileInfo.exists())
    {
        // The file created here is empty, and ReadConfigurationDocument later reads that as an
        // empty object.
        if (!QDir().mkpath(fileInfo.absolutePath()))
        {
            TRACE_ERROR(QStringLiteral("Cannot create the path to the configuration file."));
            return false;
        }
        QFile file(fileInfo.absoluteFilePath());
        // Opening for writing creates the file with zero bytes; closing it straight away is
        // enough.
        if (!file.open(QIODevice::WriteOnly))
        {
            TRACE_ERROR(QStringLiteral("Cannot create the configuration file."));
            return false;
        }
        file.close();
    }
    // A new QFileInfo reads the path again, because fileInfo still describes the state from before
    // the file was created.
    const QFileInfo createdInfo(fileInfo.absoluteFilePath());
    // A directory or special file already at the path is refused here.
    if (!createdInfo.isFile())
    {
        TRACE_ERROR(createdInfo.absoluteFilePath() + QStringLiteral(" is not a file"));
        return false;
    }
    if (!createdInfo.isWritable())
    {
        TRACE_ERROR(createdInfo.absoluteFilePath() + QStringLiteral(" is not writable"));
        return false;
    }
    // The flag is set only when every step succeeds; a failed check leaves it as it was.
    isConfigurationValid = true;
    return true;
}

Bool ReadConfigurationDocument(QJsonDocument& document)
{
    if (!isConfigurationValid)
    {
        return false;
    }
    QFile file(GetConfigurationFilePath());
    if (!file.open(QIODevice::ReadOnly))
    {
        return false;
    }
    // fromJson gives a null document on a parse error, and a top-level array such as [1,2] is not
    // an object either, so both cases fall to the empty object.
    const QJsonDocument parsed = QJsonDocument::fromJson(file.readAll());
    file.close();
    // Text that is not a JSON object reads as an empty object.
    document = QJsonDocument(parsed.isObject() ? parsed.object() : QJsonObject());
    return true;
}

Bool WriteConfigurationDocument(const QJsonDocument& document)
{
    if (!isConfigurationValid)
    {
        return false;
    }
    QSaveFile file(GetConfigurationFilePath());
    if (!file.open(QIODevice::WriteOnly))
    {
        return false;
    }
    file.write(document.toJson(QJsonDocument::Indented));
    // A failed write or rename makes commit return false and leaves the previous file in place.
    return file.commit();
}

QVariant GetJsonValue(const QString& key)
{
    QJsonDocument document;
    if (!ReadConfigurationDocument(document))
    {
        // A null QVariant stands for both an unusable file and a missing key, so callers cannot
        // tell the two apart.
        return QVariant();
    }
    const QJsonObject object = document.object();
    if (!object.contains(key))
    {
        return QVariant();
    }
    // The value stays a QJsonValue inside the variant; callers unwrap it with toJsonValue().
    return QVariant::fromValue(object.value(key));
}

void AddJsonObject(const QString& key, const QJsonValue& value)
{
    QJsonDocument document;
    if (!ReadConfigurationDocument(document))
    {
        // When the file cannot be read, nothing is written and nothing is traced.
        return;
    }
    QJsonObject object = document.object();
    // insert replaces the value of a key that already exists.
    object.insert(key, value);
    if (!WriteConfigurationDocument(QJsonDocument(object)))
    {
        TRACE_ERROR(QStringLiteral("Error when saving the configuration file"));
    }
}

Bool IsConfigurationValid()
{
    return isConfigurationValid;
}

void ResetConfigurationValidity()
{
    isConfigurationValid = false;
}
