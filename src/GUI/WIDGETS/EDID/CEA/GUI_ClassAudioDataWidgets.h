#ifndef GUI_CLASSAUDIODATAWIDGETS_H
#define GUI_CLASSAUDIODATAWIDGETS_H

// Editor of an Audio Data Block: one sub-form per short audio descriptor,
// one shown at a time, picked by number; Add and Delete.

#include <QComboBox>
#include <QList>
#include <QPushButton>
#include <QVBoxLayout>

#include "GUI/WIDGETS/EDID/CEA/GUI_ClassAudioDetailsWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_KIT_PAGE_LIST;

class CLASS_AUDIO_DATA_WIDGETS : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    explicit CLASS_AUDIO_DATA_WIDGETS(QWidget* parent);
    ~CLASS_AUDIO_DATA_WIDGETS() override;

    void InitWidget() override;

    // Removes every sub-form and selector item; emits nothing.
    void ClearAllWidgets();
    // Replaces the sub-forms by one per record (at most MAX_DESCRIPTORS).
    void SetAudioData(const QList<CLASS_EXTENSION_CEA_861::T_AUDIO_DESCRIPTOR>& audioDataList);
    // Replaces the list's content by one record per sub-form.
    void GetAudioData(QList<CLASS_EXTENSION_CEA_861::T_AUDIO_DESCRIPTOR>& audioDataList);

    // 31 payload bytes hold 10 descriptors of 3 bytes.
    static constexpr int MAX_DESCRIPTORS = 10;

public slots:
    void SLOT_CreateDetailedAudioWidget();
    void SLOT_DeleteDetailedAudioWidget();
    void SLOT_SwitchBetweenWidget(SDWord widgetIndex);

private:
    QVBoxLayout* column;
    QComboBox* selector;
    QPushButton* addButton;
    QPushButton* deleteButton;
    QList<CLASS_AUDIO_DETAILS_WIDGET*> subForms;
    CLASS_KIT_PAGE_LIST* pageList;
};

#endif // GUI_CLASSAUDIODATAWIDGETS_H
