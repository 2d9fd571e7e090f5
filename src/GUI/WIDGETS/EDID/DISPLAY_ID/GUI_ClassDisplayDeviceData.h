#ifndef GUI_CLASSDISPLAYDEVICEDATA_H
#define GUI_CLASSDISPLAYDEVICEDATA_H

// Editor of a DisplayID Display Device Data block: technology and
// sub-technology, operating mode, backlight, pixel counts and pitch, aspect
// ratio, orientation, rotation, zero pixel, scan direction, sub-pixel layout,
// colour bit depth and response time.

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QVBoxLayout>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_DisplayIdFrame.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayDevice.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_KIT_CODE_COMBO;

class CLASS_GUI_DISPLAY_DEVICE : public CLASS_ABSTRACT_EDID_WIDGET,
                                 public T_KIT_DISPLAYID_FRAME<CLASS_DISPLAY_DEVICE_BLOCK>
{
    Q_OBJECT

public:
    CLASS_GUI_DISPLAY_DEVICE(CLASS_DISPLAY_DEVICE_BLOCK* block, QWidget* parent = nullptr);
    ~CLASS_GUI_DISPLAY_DEVICE() override;

    void InitBlockWidget();

public slots:
    void SLOT_UpdateDisplayDevice(CLASS_DISPLAY_DEVICE_BLOCK* displayDevice);
    void SaveCurrentConfiguration();
    // Enables the sub-technology rows of the technology at that list index
    // and selects its default row.
    void SLOT_ActivatePropersubTechnoItems(SDWord index);

private:
    // A change of the combo by the user makes the block forget the loaded
    // code of its field (the bits mask of payload byte payloadIndex).
    void ForgetLoadedCodeWhenChanged(QComboBox* combo, SDWord payloadIndex, Byte mask);

    QComboBox* technologyCombo;
    QComboBox* subTechnologyCombo;
    QComboBox* operatingModeCombo;
    QComboBox* orientationCombo;
    QComboBox* rotationCombo;
    QComboBox* zeroPixelCombo;
    QComboBox* scanDirectionCombo;
    QComboBox* subPixelLayoutCombo;
    QCheckBox* backlightSwitchedCheck;
    QCheckBox* backlightControlledCheck;
    QCheckBox* whiteToBlackCheck;
    QSpinBox* horizontalPixelCountSpin;
    QSpinBox* verticalPixelCountSpin;
    QSpinBox* colorBitDepthSpin;
    QSpinBox* responseTimeSpin;
    QDoubleSpinBox* aspectRatioSpin;
    QDoubleSpinBox* horizontalPitchSpin;
    QDoubleSpinBox* verticalPitchSpin;
    QVBoxLayout* mainBlockLayout = nullptr;
    CLASS_KIT_CODE_COMBO* technologyCodes = nullptr;
    CLASS_KIT_CODE_COMBO* subTechnologyCodes = nullptr;
    CLASS_KIT_CODE_COMBO* operatingModeCodes = nullptr;
    CLASS_KIT_CODE_COMBO* subPixelLayoutCodes = nullptr;
    CLASS_KIT_CODE_COMBO* rotationCodes = nullptr;
    // True while a load sets the controls.
    bool loading = false;
};

#endif // GUI_CLASSDISPLAYDEVICEDATA_H
