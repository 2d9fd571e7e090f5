#ifndef GUI_CLASSYCC420CAPABILITYMAPWIDGET_H
#define GUI_CLASSYCC420CAPABILITYMAPWIDGET_H

// Editor of one YCbCr 4:2:0 capability map data block (extended tag 15):
// the list of the SVD numbers (counted from 1) whose bit is set in the map.
// The map keeps the size it was loaded with, so a block loaded and not
// edited is written back with the same payload bytes.

#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"

class CLASS_YCC_420_CAPABILITY_MAP_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    explicit CLASS_YCC_420_CAPABILITY_MAP_WIDGET(QWidget* parent = nullptr);
    ~CLASS_YCC_420_CAPABILITY_MAP_WIDGET() override;

    void InitWidget() override;

public slots:
    void SLOT_AddSvd();
    void SLOT_DeleteSvd();
    void Set420CapabilityMap(CLASS_EXTENSION_CEA_861::T_420_CAPABILITY_MAP ycc420CapabilityMap);
    void Get420CapabilityMap(CLASS_EXTENSION_CEA_861::T_420_CAPABILITY_MAP& ycc420CapabilityMap);

private:
    QVBoxLayout* verticalLayout;
    QSpinBox* svdSpinBox;
    QPushButton* addButton;
    QPushButton* deleteButton;
    QListWidget* svdList;
    CLASS_EXTENSION_CEA_861::T_420_CAPABILITY_MAP capabilityMap;
};

#endif // GUI_CLASSYCC420CAPABILITYMAPWIDGET_H
