#ifndef BACKEND_CLASSMAINBACKEND_H
#define BACKEND_CLASSMAINBACKEND_H

// Stands between the main window and the two mode back-ends: passes the
// wizard's requests to the wizard back-end and the advanced mode's to the
// advanced back-end, keeps the reference bytes of the unsaved-changes test,
// the insufficient-space latch and the INI file of the version check.

#include <QByteArray>
#include <QObject>
#include <QSettings>
#include <QString>

#include "BACKEND/BACKEND_ClassWizardMode.h"
#include "BACKEND/Backend_ClassBackendAdvancedMode.h"
#include "GUI/GUI_ClassMainWidget.h"
#include "MODULES/QT_EDID/EDID_Class.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_MAIN_BACKEND : public QObject
{
    Q_OBJECT

public:
    CLASS_MAIN_BACKEND(CLASS_MAIN_WIDGET* mainWidget, QObject* parent = nullptr);
    ~CLASS_MAIN_BACKEND() override;

    CLASS_BACKEND_ADVANCED_MODE* GetAdvancedBackend();
    CLASS_BACKEND_WIZARD_MODE* GetWizardBackend();
    QString GetLastVersionChecked();
    void SetLastVersionChecked(QString version);
    void SetLastSavedEdid(QByteArray bytes);
    QByteArray GetLastSavedEdid() const { return lastSavedEdid; }
    void LoadEdidInAdvancedMode(const CLASS_EDID& EDID);
    // True when the bytes rebuilt from the advanced pane differ from the
    // bytes last loaded or saved.
    Bool HasUnsavedChanges();
    void RebindAdvancedWidget();
    void DisconnectWizard();
    void ConnectWizard();
    Bool IsInsufficientSpace() const { return insufficientSpace; }
    // A new, empty EDID fits: the latch is cleared and the icon hidden.
    void ClearInsufficientSpace();

signals:
    void SIGNAL_OpenFile();
    void SIGNAL_ChangeFileName(QString fileName);

public slots:
    void SLOT_UpdateConfiguration(DWord pageType);
    void SLOT_SaveModeWizardEdid();
    // The save guard: checks the space afresh and refuses to save while the
    // content does not fit; true only when a file was written.
    Bool SLOT_SaveModeAdvancedEdid();
    void SLOT_LoadWizardInfoInAdvanced();
    void SLOT_VerifyEdid();

private:
    // Runs both space checks (CEA-861 first) and shows or hides the header
    // icon; true when both kinds of extension fit.
    Bool CheckSpace(Bool& ceaFits, Bool& displayIdFits);

    CLASS_MAIN_WIDGET* mainWidget;
    CLASS_BACKEND_WIZARD_MODE* wizardBackend;
    CLASS_BACKEND_ADVANCED_MODE* advancedBackend;
    QByteArray lastSavedEdid;
    Bool insufficientSpace;
    QSettings* versionSettings;
};

#endif // BACKEND_CLASSMAINBACKEND_H
