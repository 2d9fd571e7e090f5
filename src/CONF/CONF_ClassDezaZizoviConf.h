#ifndef CONF_CLASSDEZAZIZOVICONF_H
#define CONF_CLASSDEZAZIZOVICONF_H

// The program's JSON configuration file "DezaZizoviConf.json" in the user's
// configuration location. Its top-level object holds named groups of settings
// ("WINDOW_GEOMETRY_GROUP"). Reads and writes work only after
// CheckIfConfigurationFileExistAndIsValid has accepted the file once; until
// then, and for the whole run when it refused it, reads give nothing and
// writes do nothing.

#include <QJsonDocument>
#include <QJsonValue>
#include <QString>
#include <QVariant>

#include "MODULES/QT_TYPES/TYPES_Global.h"

// The first configuration location followed by "/".
QString GetConfigurationDirectory();
// Creates the configuration directory with its missing parents.
void CreateConfigurationDirectory();
// The first configuration location followed by "/DezaZizoviConf.json".
QString GetConfigurationFilePath();
// Creates the file when it is missing and checks that it is a writable
// regular file; sets the process-wide validity flag when it is.
Bool CheckIfConfigurationFileExistAndIsValid();
// The whole file parsed into document (text that is not a JSON object reads as
// an empty object); false, document untouched, when the file is unusable.
Bool ReadConfigurationDocument(QJsonDocument& document);
// Replaces the file with the indented document. The new content is written
// to a temporary file first and renamed over the old one, so a failed write
// never leaves a truncated file.
Bool WriteConfigurationDocument(const QJsonDocument& document);
// A QVariant holding the key's QJsonValue; a null QVariant when the file is
// unusable or has no such key.
QVariant GetJsonValue(const QString& key);
// Inserts the key (or replaces its value) and writes the file back; every
// other key is kept.
void AddJsonObject(const QString& key, const QJsonValue& value);

// For tests: the validity flag, and a way to start over as a new run would.
Bool IsConfigurationValid();
void ResetConfigurationValidity();

#endif // CONF_CLASSDEZAZIZOVICONF_H
