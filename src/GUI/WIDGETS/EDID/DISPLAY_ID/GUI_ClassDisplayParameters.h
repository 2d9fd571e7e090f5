#ifndef GUI_CLASSDISPLAYPARAMETERS_H
#define GUI_CLASSDISPLAYPARAMETERS_H

// Editor of a DisplayID Display Parameters block: image size, pixel counts,
// eight feature flags, colour depths, gamma and aspect ratio.

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QList>
#include <QSpinBox>
#include <QVBoxLayout>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_DisplayIdFrame.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayParameters.h"

class CLASS_KIT_KEPT_DOUBLE_SPIN;

class CLASS_GUI_DISPLAY_PARAMETERS : public CLASS_ABSTRACT_EDID_WIDGET,
                                     public T_KIT_DISPLAYID_FRAME<CLASS_DISPLAY_PARAMETERS_BLOCK>
{
    Q_OBJECT

public:
    CLASS_GUI_DISPLAY_PARAMETERS(CLASS_DISPLAY_PARAMETERS_BLOCK* block, QWidget* parent = nullptr);
    ~CLASS_GUI_DISPLAY_PARAMETERS() override;

    void InitBlockWidget();

public slots:
    void SLOT_UpdateDisplayParameters(CLASS_DISPLAY_PARAMETERS_BLOCK* block);
    void SaveCurrentConfiguration();

private:
    QVBoxLayout* mainBlockLayout = nullptr;
    QDoubleSpinBox* horizontalImageSizeSpin = nullptr;
    QDoubleSpinBox* verticalImageSizeSpin = nullptr;
    QDoubleSpinBox* horizontalPixelCountSpin = nullptr;
    QDoubleSpinBox* verticalPixelCountSpin = nullptr;
    QList<QCheckBox*> featureChecks;
    QDoubleSpinBox* gammaSpin = nullptr;
    QDoubleSpinBox* aspectRatioSpin = nullptr;
    QSpinBox* overallDepthSpin = nullptr;
    QSpinBox* deviceDepthSpin = nullptr;
    // Loaded values below a spin's range (an image size of 0, a gamma of
    // 3.55) are kept until the user changes the spin.
    CLASS_KIT_KEPT_DOUBLE_SPIN* horizontalImageSize = nullptr;
    CLASS_KIT_KEPT_DOUBLE_SPIN* verticalImageSize = nullptr;
    CLASS_KIT_KEPT_DOUBLE_SPIN* gamma = nullptr;
};

#endif // GUI_CLASSDISPLAYPARAMETERS_H
