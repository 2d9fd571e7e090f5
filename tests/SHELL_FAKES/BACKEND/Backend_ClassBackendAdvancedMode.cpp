/*
 * Each method of the advanced back-end fake bumps a counter or stores its arguments, then answers
 * from the fields a test has preset. LoadEdid also makes the given EDID's raw bytes the data
 * GetEdidData returns from then on. SaveEdid emits the file-name signal only while saveSucceeds
 * holds; otherwise it only counts the call and returns false.
 */
#include "BACKEND/Backend_ClassBackendAdvancedMode.h"

CLASS_BACKEND_ADVANCED_MODE::CLASS_BACKEND_ADVANCED_MODE(QObject* parent) : QObject(parent) {}

void CLASS_BACKEND_ADVANCED_MODE::SetAdvancedWidget(CLASS_ADVANCED_MODE_WIDGET* advancedWidget)
{
    this->advancedWidget = advancedWidget;
}

void CLASS_BACKEND_ADVANCED_MODE::LoadEdid(const CLASS_EDID& edid)
{
    ++loadEdidCalls;
    // Takes whichever pane SetAdvancedWidget or LoadWizardInfo stored last, so a test can check
    // that the pane was set before the load.
    loadEdidWidget = advancedWidget;
    CLASS_EDID copy(edid);
    QByteArray bytes;
    copy.GetRawData(bytes);
    loadedBytes = bytes;
    edidData = bytes;
}

void CLASS_BACKEND_ADVANCED_MODE::LoadWizardInfo(CLASS_ADVANCED_MODE_WIDGET* advancedWidget,
                                                 T_WIZARD_CONFIGURATION* configuration)
{
    ++loadWizardCalls;
    this->advancedWidget = advancedWidget;
    wizardWidget = advancedWidget;
    wizardFormatName = configuration->formatName;
    // The real loader may shorten the name in the caller's copy.
    configuration->formatName.truncate(1);
}

QByteArray CLASS_BACKEND_ADVANCED_MODE::GetEdidData()
{
    return edidData;
}

Bool CLASS_BACKEND_ADVANCED_MODE::CheckCeaSpace()
{
    ++ceaChecks;
    return ceaFits;
}

Bool CLASS_BACKEND_ADVANCED_MODE::CheckDisplayIdSpace()
{
    ++displayIdChecks;
    return displayIdFits;
}

Bool CLASS_BACKEND_ADVANCED_MODE::SaveEdid()
{
    ++saveCalls;
    if (!saveSucceeds)
    {
        return false;
    }
    emit SIGNAL_ChangeFileName(saveFileName);
    return true;
}
