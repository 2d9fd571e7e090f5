/*
 * Sits between the main widget and the two mode back-ends, and guards the advanced-mode save. The
 * constructor creates and owns both mode back-ends and the INI settings, routes the wizard's and
 * the main widget's signals to them through queued connections, and binds the advanced pane. The
 * unsaved-changes test compares the advanced back-end's rebuilt bytes with lastSavedEdid, which is
 * set by SetLastSavedEdid or by a successful advanced save. The insufficientSpace latch is fed by
 * CheckSpace: SLOT_VerifyEdid warns only when the latch goes from clear to set, and the save
 * refuses while the content does not fit.
 */
#include "DEZA_Version.h"
#include "BACKEND/BACKEND_ClassMainBackend.h"

#include "GUI/GUI_Dialogs.h"

namespace
{
const QString VERSION_SETTINGS_FILE = QStringLiteral("rorivedorevoversionsconfig");
const QString LAST_VERSION_KEY = QStringLiteral("QV_DEZA_ZIZOVI_LAST_VERSION_CHECKED");
const QString PROGRAM_VERSION = ProgramVersion();
} // namespace

CLASS_MAIN_BACKEND::CLASS_MAIN_BACKEND(CLASS_MAIN_WIDGET* mainWidget, QObject* parent)
    : QObject(parent), mainWidget(mainWidget), wizardBackend(new CLASS_BACKEND_WIZARD_MODE(nullptr)),
      advancedBackend(new CLASS_BACKEND_ADVANCED_MODE(nullptr)), insufficientSpace(false),
      versionSettings(new QSettings(VERSION_SETTINGS_FILE, QSettings::IniFormat))
{
    // Written only when absent, so a value stored by an earlier run survives.
    if (!versionSettings->contains(LAST_VERSION_KEY))
    {
        versionSettings->setValue(LAST_VERSION_KEY, PROGRAM_VERSION);
        // Writes the INI file at once instead of waiting for QSettings to sync later.
        versionSettings->sync();
    }

    ConnectWizard();
    // Queued: the slot runs from the event loop after the emitting widget code has returned, not
    // inside it.
    connect(mainWidget, &CLASS_MAIN_WIDGET::SIGNAL_ChargeWizardInfoInAdvanced, this,
            &CLASS_MAIN_BACKEND::SLOT_LoadWizardInfoInAdvanced, Qt::QueuedConnection);
    connect(mainWidget, &CLASS_MAIN_WIDGET::SIGNAL_VerifyEdidValidity, this,
            &CLASS_MAIN_BACKEND::SLOT_VerifyEdid, Qt::QueuedConnection);
    connect(advancedBackend, &CLASS_BACKEND_ADVANCED_MODE::SIGNAL_ChangeFileName, this,
            &CLASS_MAIN_BACKEND::SIGNAL_ChangeFileName, Qt::QueuedConnection);

    // RebindAdvancedWidget repeats this binding when the pane has to be bound again.
    advancedBackend->SetAdvancedWidget(mainWidget->GetAdvancedWidget());
}

CLASS_MAIN_BACKEND::~CLASS_MAIN_BACKEND()
{
    // The mode back-ends and the INI settings have no parent: they go with
    // the main back-end, which lives as long as the main window.
    delete wizardBackend;
    delete advancedBackend;
    delete versionSettings;
}

void CLASS_MAIN_BACKEND::ConnectWizard()
{
    CLASS_APP_WIZARD* wizard = mainWidget->GetWizard();
    connect(wizard, &CLASS_APP_WIZARD::SIGNAL_ChangeInConfiguration, this,
            &CLASS_MAIN_BACKEND::SLOT_UpdateConfiguration, Qt::QueuedConnection);
    connect(wizard, &CLASS_APP_WIZARD::SIGNAL_RequestSaveWizard, this,
            &CLASS_MAIN_BACKEND::SLOT_SaveModeWizardEdid, Qt::QueuedConnection);
    connect(wizard, &CLASS_APP_WIZARD::SIGNAL_OpenFile, this, &CLASS_MAIN_BACKEND::SIGNAL_OpenFile,
            Qt::QueuedConnection);
}

// Removes exactly the three connections ConnectWizard makes; calling ConnectWizard again without
// this first would connect each signal twice and run each slot twice.
void CLASS_MAIN_BACKEND::DisconnectWizard()
{
    CLASS_APP_WIZARD* wizard = mainWidget->GetWizard();
    disconnect(wizard, &CLASS_APP_WIZARD::SIGNAL_ChangeInConfiguration, this,
               &CLASS_MAIN_BACKEND::SLOT_UpdateConfiguration);
    disconnect(wizard, &CLASS_APP_WIZARD::SIGNAL_RequestSaveWizard, this,
               &CLASS_MAIN_BACKEND::SLOT_SaveModeWizardEdid);
    disconnect(wizard, &CLASS_APP_WIZARD::SIGNAL_OpenFile, this, &CLASS_MAIN_BACKEND::SIGNAL_OpenFile);
}

CLASS_BACKEND_ADVANCED_MODE* CLASS_MAIN_BACKEND::GetAdvancedBackend()
{
    return advancedBackend;
}

CLASS_BACKEND_WIZARD_MODE* CLASS_MAIN_BACKEND::GetWizardBackend()
{
    return wizardBackend;
}

QString CLASS_MAIN_BACKEND::GetLastVersionChecked()
{
    return versionSettings->value(LAST_VERSION_KEY).toString();
}

void CLASS_MAIN_BACKEND::SetLastVersionChecked(QString version)
{
    versionSettings->setValue(LAST_VERSION_KEY, version);
    versionSettings->sync();
}

void CLASS_MAIN_BACKEND::SetLastSavedEdid(QByteArray bytes)
{
    lastSavedEdid = bytes;
}

void CLASS_MAIN_BACKEND::LoadEdidInAdvancedMode(const CLASS_EDID& EDID)
{
    advancedBackend->LoadEdid(EDID);
    mainWidget->SetMode(MODE_ADVANCED);
}

Bool CLASS_MAIN_BACKEND::HasUnsavedChanges()
{
    // An empty reference counts any non-empty rebuilt EDID as unsaved.
    return advancedBackend->GetEdidData() != lastSavedEdid;
}

void CLASS_MAIN_BACKEND::RebindAdvancedWidget()
{
    advancedBackend->SetAdvancedWidget(mainWidget->GetAdvancedWidget());
}

void CLASS_MAIN_BACKEND::ClearInsufficientSpace()
{
    insufficientSpace = false;
    // Hides the header icon, keeping it in step with the cleared latch.
    emit mainWidget->SIGNAL_ShowInsufficientSpaceWarning(false);
}

void CLASS_MAIN_BACKEND::SLOT_UpdateConfiguration(DWord pageType)
{
    wizardBackend->UpdateConfiguration(mainWidget->GetWizard(), pageType);
}

void CLASS_MAIN_BACKEND::SLOT_SaveModeWizardEdid()
{
    wizardBackend->SaveConfiguration();
}

Bool CLASS_MAIN_BACKEND::CheckSpace(Bool& ceaFits, Bool& displayIdFits)
{
    ceaFits = advancedBackend->CheckCeaSpace();
    displayIdFits = advancedBackend->CheckDisplayIdSpace();
    // Example: the CEA block fits and the DisplayID block does not, so fits is false and the icon
    // is shown. Both flags go back to the caller so it can name the block.
    const Bool fits = ceaFits && displayIdFits;
    emit mainWidget->SIGNAL_ShowInsufficientSpaceWarning(!fits);
    return fits;
}

Bool CLASS_MAIN_BACKEND::SLOT_SaveModeAdvancedEdid()
{
    // Not every edit starts a space check, so the latch may be stale: the
    // checks run again on the content about to be saved.
    Bool ceaFits = true;
    Bool displayIdFits = true;
    // The latch follows the fresh result, so content that now fits clears it.
    insufficientSpace = !CheckSpace(ceaFits, displayIdFits);
    if (insufficientSpace)
    {
        DialogsTell(nullptr, QMessageBox::Warning, QStringLiteral("Cannot Save "),
                    QStringLiteral("You can't save this EDID. Not enough space in EDID blocks."));
        return false;
    }
    // Only a file actually written becomes the reference: after a cancelled
    // dialog, a refused extension or a failed write the edits still count as
    // unsaved.
    if (!advancedBackend->SaveEdid())
    {
        return false;
    }
    // Taken only after a successful write, so the next HasUnsavedChanges compares against what is
    // on disk.
    lastSavedEdid = advancedBackend->GetEdidData();
    return true;
}

void CLASS_MAIN_BACKEND::SLOT_LoadWizardInfoInAdvanced()
{
    T_WIZARD_CONFIGURATION configuration = wizardBackend->GetConfiguration();
    advancedBackend->LoadWizardInfo(mainWidget->GetAdvancedWidget(), &configuration);
}

void CLASS_MAIN_BACKEND::SLOT_VerifyEdid()
{
    Bool ceaFits = true;
    Bool displayIdFits = true;
    // When everything fits, CheckSpace has already hidden the icon; only the latch is reset.
    if (CheckSpace(ceaFits, displayIdFits))
    {
        insufficientSpace = false;
        return;
    }
    if (insufficientSpace)
    {
        // Already reported: the icon stays, no second message.
        return;
    }
    // Set before the dialog so that repeated verify requests while space stays short give one
    // message.
    insufficientSpace = true;
    // ceaFits true means only the DisplayID check failed. When both fail, ceaFits is false and the
    // CEA message is shown.
    DialogsTell(nullptr, QMessageBox::Warning, QStringLiteral("Insufficient space "),
                ceaFits ? QStringLiteral("Insufficient space in this Display ID Block.")
                        : QStringLiteral("Insufficient space in this CEA Block."));
}
