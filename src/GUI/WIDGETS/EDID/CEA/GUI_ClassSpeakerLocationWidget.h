#ifndef GUI_CLASSSPEAKERLOCATIONWIDGET_H
#define GUI_CLASSSPEAKERLOCATIONWIDGET_H

// Editor of one speaker location data block (extended tag 20): one page per
// speaker location descriptor, picked by number. A new editor holds one
// page. An Add, or a page's coordinates switched on, that would make the
// block longer than 31 bytes is refused with a message.

#include <QComboBox>
#include <QList>
#include <QPushButton>
#include <QVBoxLayout>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_KIT_PAGE_LIST;
class CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET;

class CLASS_SPEAKER_LOCATION_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    explicit CLASS_SPEAKER_LOCATION_WIDGET(QWidget* parent = nullptr);
    ~CLASS_SPEAKER_LOCATION_WIDGET() override;

    void InitWidget() override;

    void GetSpeakerLocation(QList<CLASS_EXTENSION_CEA_861::T_SPEAKER_LOCATION>& speakerLocations);
    void SetSpeakerLocation(const QList<CLASS_EXTENSION_CEA_861::T_SPEAKER_LOCATION>& speakerLocations);
    // Removes every page (each deleted later) and empties the selector,
    // without emitting.
    void ClearAllWidgets();

public slots:
    void SLOT_CreateSpeakerLocationWidget();
    void SLOT_DeleteSpeakerLocationWidget();
    void SLOT_SwitchBetweenWidget(SDWord widgetIndex);

private:
    int BlockPayloadSize(int extraBytes = 0) const;
    void WatchCoordinates(CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET* page);

    QVBoxLayout* rowArea;
    QComboBox* selector;
    QPushButton* addButton;
    QPushButton* deleteButton;
    QList<CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET*> descriptorWidgets;
    CLASS_KIT_PAGE_LIST* pageList;
    int lastPayloadSize;
    bool loading;
};

#endif // GUI_CLASSSPEAKERLOCATIONWIDGET_H
