#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVideoFormatPreferencesWidget.h"

CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET::CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET(QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Video Fromat Preferences"), parent)
{
    InitWidget();
}

CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET::~CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET() = default;

void CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
}

void CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET::GetVideoFormatPreferences(QList<T_FORMAT_PARAMETERS>&,
                                                                      QList<SDWord>&, QBitArray& isDtd)
{
    isDtd = QBitArray();
}

void CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET::SetVideoFormatPreferences(const QList<T_FORMAT_PARAMETERS>&,
                                                                      const QList<SDWord>&, const QBitArray&)
{
}

void CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET::SLOT_CreateSvrWidget() {}
void CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET::SLOT_DeleteSvrWidget() {}
void CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET::SLOT_SwitchBetweenWidget(SDWord) {}
void CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET::SLOT_ChangeSvrType() {}
