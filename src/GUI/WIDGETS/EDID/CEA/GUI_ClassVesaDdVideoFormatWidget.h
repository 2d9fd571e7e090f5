#ifndef GUI_CLASSVESADDVIDEOFORMATWIDGET_H
#define GUI_CLASSVESADDVIDEOFORMATWIDGET_H

// Video format section of the VESA display device block: pixel counts,
// aspect ratio, orientation, rotation, zero pixel location, scan direction,
// subpixel layout and pixel pitches. A standalone form; it emits nothing.

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QSpinBox>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"

class CLASS_VESA_DD_VIDEO_FORMAT_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    explicit CLASS_VESA_DD_VIDEO_FORMAT_WIDGET(QWidget* parent = nullptr);
    ~CLASS_VESA_DD_VIDEO_FORMAT_WIDGET() override;

    void InitWidget() override;

    void GetVesaDdVideoFormat(CLASS_EXTENSION_CEA_861::T_VESA_DD_VIDEO_FORMAT& videoFormat);
    void SetVesaDdVideoFormat(const CLASS_EXTENSION_CEA_861::T_VESA_DD_VIDEO_FORMAT& videoFormat);

private:
    QGridLayout* gridLayout = nullptr;
    QSpinBox* horizontalPixelsSpinBox = nullptr;
    QSpinBox* verticalPixelsSpinBox = nullptr;
    QDoubleSpinBox* aspectRatioSpinBox = nullptr;
    QComboBox* orientationComboBox = nullptr;
    QComboBox* rotationComboBox = nullptr;
    QComboBox* zeroPixelComboBox = nullptr;
    QComboBox* scanDirectionComboBox = nullptr;
    QComboBox* subpixelComboBox = nullptr;
    QDoubleSpinBox* horizontalPitchSpinBox = nullptr;
    QDoubleSpinBox* verticalPitchSpinBox = nullptr;
};

#endif // GUI_CLASSVESADDVIDEOFORMATWIDGET_H
