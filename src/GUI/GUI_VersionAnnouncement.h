#ifndef GUI_VERSIONANNOUNCEMENT_H
#define GUI_VERSIONANNOUNCEMENT_H

// What the user sees when a version check ends: a newer version is announced
// once (the announced version is remembered in the INI value
// "QV_DEZA_ZIZOVI_LAST_VERSION_CHECKED"); a check started by the user also
// hears of "no update" and of a failure. The main window's
// SLOT_VersionCheckingFinished hands its state to AnnounceVersionCheckResult.
//
// The product name and version come from a downloaded file: they are shown
// escaped, and only a valid https address becomes a link.

#include <functional>

#include <QString>
#include <QWidget>

#include "MODULES/QT_TYPES/TYPES_Global.h"
#include "MODULES/QT_UPDATER/UPDATER_ClassAbstractUpdater.h"

typedef std::function<QString()> T_LAST_VERSION_GETTER;
typedef std::function<void(const QString&)> T_LAST_VERSION_SETTER;

// The announcement text of the version. With a valid https URL: rich text
// whose word "here" links to it (isRichText true); otherwise plain text
// without a link.
QString BuildVersionAnnouncementText(const T_VERSION_INFO& mostRecent, Bool& isRichText);

// mostRecent: the updater's GetMostRecentVersionInfo(). automaticCheck: the
// check was the start-up one. The INI value is read and written through the
// two functions (the main back-end's GetLastVersionChecked and
// SetLastVersionChecked). Message boxes go through the dialog seam.
void AnnounceVersionCheckResult(QWidget* parent, Bool automaticCheck, Bool isSuccessfull,
                                Bool moreRecentFound, const T_VERSION_INFO& mostRecent,
                                const T_LAST_VERSION_GETTER& getLastVersionChecked,
                                const T_LAST_VERSION_SETTER& setLastVersionChecked);

#endif // GUI_VERSIONANNOUNCEMENT_H
