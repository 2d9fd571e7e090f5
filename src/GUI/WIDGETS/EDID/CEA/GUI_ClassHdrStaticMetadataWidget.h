#ifndef GUI_CLASSHDRSTATICMETADATAWIDGET_H
#define GUI_CLASSHDRSTATICMETADATAWIDGET_H

// Editor of an HDR Static Metadata Data Block: the supported transfer
// functions, Static Metadata Type 1, and the three optional desired-content
// luminances entered as their 8-bit code values. The record carries the
// luminances in cd/m2: maximum and frame-average 50 x 2^(CV/32), minimum
// maximum x (CV/255)^2 / 100.

#include <QBitArray>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_HDR_STATIC_METADATA_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    explicit CLASS_HDR_STATIC_METADATA_WIDGET(QWidget* parent);
    ~CLASS_HDR_STATIC_METADATA_WIDGET() override;

    void InitWidget() override;

    void GetHdrStaticMetadata(CLASS_EXTENSION_CEA_861::T_HDR_STATIC_METADATA& record);
    void SetHdrStaticMetadata(const CLASS_EXTENSION_CEA_861::T_HDR_STATIC_METADATA& record);

    // The conversions between code values and luminances (cd/m2), computed
    // in double precision and stored as float; the inverses round to the
    // nearest code (halves away from zero), held to 0-255, 0 for a result
    // that is not a finite number.
    static float LuminanceFromCode(SDWord code);
    static float MinLuminanceFromCode(SDWord code, float maxLuminance);
    static SDWord CodeFromLuminance(float luminance);
    static SDWord CodeFromMinLuminance(float minLuminance, float maxLuminance);

public slots:
    void OnMaxLuminanceCheckBoxStateChanged(SDWord state);

private:
    void OnFrameAverageLuminanceCheckBoxStateChanged(SDWord state);
    void OnMinLuminanceCheckBoxStateChanged(SDWord state);
    // Leaves a rule; the outermost one reports the change unless a record
    // is being shown.
    void EndRule();

    int ruleDepth = 0;
    bool loading = false;
    // What no control shows, from the last record set: its EOTF entries
    // from 4 on (reserved bits of byte 2) and the reserved bits of the
    // descriptor byte. They are given back as they were; before any record
    // is set the caller's values stay.
    bool recordSet = false;
    QBitArray setEotf;
    Byte setDescriptorBits = 0;

    QVBoxLayout* contentBox;
    QHBoxLayout* topRow;
    QGroupBox* eotfGroup;
    QVBoxLayout* eotfBox;
    QCheckBox* sdrCheck;
    QCheckBox* hdrCheck;
    QCheckBox* st2084Check;
    QCheckBox* hlgCheck;
    QGroupBox* descriptorGroup;
    QVBoxLayout* descriptorBox;
    QCheckBox* type1Check;
    QHBoxLayout* luminanceRow;
    QGroupBox* maxGroup;
    QVBoxLayout* maxBox;
    QCheckBox* maxEnableCheck;
    QSpinBox* maxSpin;
    QGroupBox* frameAverageGroup;
    QVBoxLayout* frameAverageBox;
    QCheckBox* frameAverageEnableCheck;
    QSpinBox* frameAverageSpin;
    QGroupBox* minGroup;
    QVBoxLayout* minBox;
    QCheckBox* minEnableCheck;
    QSpinBox* minSpin;
};

#endif // GUI_CLASSHDRSTATICMETADATAWIDGET_H
