#ifndef GUI_CLASSFEATURESUPPORTWIDGET_H
#define GUI_CLASSFEATURESUPPORTWIDGET_H

// Editor of the feature support byte of the base block (byte 24): power
// management states, display colour type or supported colour encodings,
// sRGB default, preferred timing mode and continuous frequency (default GTF
// in EDID 1.3).
//
// Bits 4-3 hold the colour encodings only for a digital input of EDID 1.4;
// for an analog input, and for any input of EDID 1.3, they hold the display
// colour type. The editor enables the controls of the meaning the data model
// writes: the colour type combo, or the two YCrCb checks. It keeps the kind
// of input and the revision it was last given, so the order of SetDigital
// and SetEdid14 does not matter.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QString>
#include <QVBoxLayout>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EDID_Class.h"

class CLASS_KIT_CODE_COMBO;

class CLASS_FEATURE_SUPPORT_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    CLASS_FEATURE_SUPPORT_WIDGET(const QString& title, QWidget* parent = nullptr);
    ~CLASS_FEATURE_SUPPORT_WIDGET() override;

    void InitWidget() override;

    // Every field from its control, enabled or not; colour encoding =
    // 2 x "YCrCb 4:2:2" + 1 x "YCrCb 4:4:4".
    void GetFeatureSupport(CLASS_EDID::T_FEATURE_SUPPORT& out) const;
    CLASS_EDID::T_FEATURE_SUPPORT GetFeatureSupport() const;
    // Takes the kind of input, then fills the controls; a colour encoding
    // outside 0-3 (the 4 the data model gives when bits 4-3 hold the colour
    // type) leaves the encoding checks as they are.
    void SetFeatureSupport(bool isDigital, const CLASS_EDID::T_FEATURE_SUPPORT& in);
    // Takes the kind of input and enables the colour controls.
    void EnableColorControls(bool isDigital);
    void SetDigital(bool isDigital);
    // Takes the revision, enables the colour controls and names the
    // continuous frequency check after the revision.
    void SetEdid14(bool edid14);
    // The kind of input last given.
    bool IsDigital() const { return digital; }
    // What bits 4-3 give in the kind of input and revision in force, in the
    // words of the controls: the color type "Monochrome / Grayscale", or the
    // color encodings RGB 4:4:4, YCrCb 4:4:4 and YCrCb 4:2:2.
    QString DescribeColorBits() const;

private:
    // Colour type combo enabled exactly when bits 4-3 hold the colour type,
    // the YCrCb checks exactly when they hold the encodings.
    void ApplyColorEnabling();

    QVBoxLayout* outerBox;
    QFrame* powerGroup;
    QGridLayout* powerGrid;
    QCheckBox* standbyCheck;
    QCheckBox* suspendCheck;
    QCheckBox* activeOffCheck;
    QGridLayout* colorTypeGrid;
    QComboBox* colorTypeCombo;
    QFrame* encodingGroup;
    QGridLayout* encodingGrid;
    QCheckBox* rgb444Check;
    QCheckBox* ycrcb444Check;
    QCheckBox* ycrcb422Check;
    QCheckBox* sRgbCheck;
    QCheckBox* continuousFrequencyCheck;
    QCheckBox* preferredTimingCheck;
    QLabel* continuousFrequencyCaption;
    CLASS_KIT_CODE_COMBO* colorTypeCodes;
    bool digital;
    bool edid14;
};

#endif // GUI_CLASSFEATURESUPPORTWIDGET_H
