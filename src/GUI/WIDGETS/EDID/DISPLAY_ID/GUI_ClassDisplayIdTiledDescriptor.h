#ifndef GUI_CLASSDISPLAYIDTILEDDESCRIPTOR_H
#define GUI_CLASSDISPLAYIDTILEDDESCRIPTOR_H

// Editor of a DisplayID Tiled Display Topology block: enclosure, behaviour
// with one and with several tiles, tile grid, location and size, bezel sizes,
// and the tiled display's vendor ID, product code and serial number.

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QWidget>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_DisplayIdFrame.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassTiledDisplayTopology.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_KIT_CODE_COMBO;

class CLASS_DISPLAY_ID_TILED_DESCRIPTOR : public CLASS_ABSTRACT_EDID_WIDGET,
                                          public T_KIT_DISPLAYID_FRAME<CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY>
{
    Q_OBJECT

public:
    CLASS_DISPLAY_ID_TILED_DESCRIPTOR(CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY* block,
                                      QWidget* parent = nullptr);
    ~CLASS_DISPLAY_ID_TILED_DESCRIPTOR() override;

    void InitBlockWidget();

    // Load: the editor holds block from now on and shows it.
    void UpdateTiledDisplayTopology(CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY* block);
    // Write: the controls into the held block, then its bytes are rebuilt.
    void SaveCurrentConfiguration();

public slots:
    // Shows the bezel controls while isActivated is not 0.
    void SLOT_BezelFlagChangedState(SDWord isActivated);

private:
    void UpdatePixelLabel(int index);

    QGridLayout* editorGrid;
    QRadioButton* multipleEnclosuresRadio;
    QRadioButton* singleEnclosureRadio;
    QComboBox* moreThanOneTileCombo;
    QComboBox* oneTileCombo;
    QSpinBox* horizontalTileCountSpin;
    QSpinBox* verticalTileCountSpin;
    QSpinBox* horizontalTileLocationSpin;
    QSpinBox* verticalTileLocationSpin;
    QSpinBox* tileWidthSpin;
    QSpinBox* tileHeightSpin;
    QLineEdit* vendorIdEdit;
    QSpinBox* productCodeSpin;
    QDoubleSpinBox* serialNumberSpin;
    QCheckBox* bezelCheck;
    QSpinBox* pixelMultiplierSpin;
    QSpinBox* bezelSpins[4];     // top, bottom, right, left
    QLabel* bezelPixelLabels[4]; // the same sizes in pixels
    QWidget* bezelPanel;
    CLASS_KIT_CODE_COMBO* moreThanOneTileCodes = nullptr;
    CLASS_KIT_CODE_COMBO* oneTileCodes = nullptr;
};

#endif // GUI_CLASSDISPLAYIDTILEDDESCRIPTOR_H
