#include "BACKEND/Backend_ClassBackendAdvancedMode.h"

CLASS_BACKEND_ADVANCED_MODE::CLASS_BACKEND_ADVANCED_MODE(QObject* parent)
    : QObject(parent), advancedWidget(nullptr), ceaFits(true), displayIdFits(true),
      settings(QStringLiteral("Quorvia"), QStringLiteral("DEZAZizovi"))
{
}

void CLASS_BACKEND_ADVANCED_MODE::SetAdvancedWidget(CLASS_ADVANCED_MODE_WIDGET* advancedWidget)
{
    this->advancedWidget = advancedWidget;
}

void CLASS_BACKEND_ADVANCED_MODE::LoadEdid(const CLASS_EDID& edid)
{
    Q_UNUSED(edid);
}

void CLASS_BACKEND_ADVANCED_MODE::LoadWizardInfo(CLASS_ADVANCED_MODE_WIDGET* advancedWidget,
                                                 T_WIZARD_CONFIGURATION* configuration)
{
    Q_UNUSED(configuration);
    this->advancedWidget = advancedWidget;
}

QByteArray CLASS_BACKEND_ADVANCED_MODE::GetEdidData()
{
    // An empty pane describes an empty EDID.
    return QByteArray();
}

Bool CLASS_BACKEND_ADVANCED_MODE::CheckCeaSpace()
{
    return ceaFits;
}

Bool CLASS_BACKEND_ADVANCED_MODE::CheckDisplayIdSpace()
{
    return displayIdFits;
}

Bool CLASS_BACKEND_ADVANCED_MODE::SaveEdid()
{
    return false;
}
