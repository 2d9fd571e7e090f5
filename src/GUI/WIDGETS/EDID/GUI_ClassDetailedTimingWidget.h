#ifndef GUI_CLASSDETAILEDTIMINGWIDGET_H
#define GUI_CLASSDETAILEDTIMINGWIDGET_H

// Editor of one 18-byte detailed timing descriptor, exchanged whole as a
// T_DETAILED_TIMING record. The spin ranges are the widths of the
// descriptor's fields, so every descriptor a file can hold comes back
// unchanged; a record from elsewhere with a value no spin can show keeps that
// value until the user changes the spin. Besides the fields it shows the line
// and field rates, offers the CEA-861 formats and a CVT generator; a chosen or
// generated format is written as a digital separate sync timing.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EDID_DetailedTiming.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_Format.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_CVT_FORMAT_WIZARD;
class CLASS_KIT_KEPT_SPIN;
class CLASS_KIT_KEPT_DOUBLE_SPIN;
class CLASS_KIT_CODE_RADIOS;

class CLASS_DETAILED_TIMING_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    CLASS_DETAILED_TIMING_WIDGET(const QString& title, QWidget* parent);
    ~CLASS_DETAILED_TIMING_WIDGET() override;

    void InitWidget() override;

    // Shows a record: clock, interlace, sizes, stereo code (1 shows as
    // "No Stereo" and is given back as 1 until the user picks a stereo
    // radio), sync type and the two sync flags.
    void SetDetailedTiming(const T_DETAILED_TIMING& timing);
    // The record the controls describe; back porches are blank - sync - front
    // porch in 16 bits, so the encoder gives back the entered blank.
    T_DETAILED_TIMING GetDetailedTiming() const;

public slots:
    // The CVT dialog's request (rate in hertz).
    void SLOT_GenerateCvtFormat(SDWord hActive, SDWord vActive, SDWord rate, Bool isReducedBlankings,
                                Bool isV1);
    // Loads the format chosen in the predefined combo, then puts the combo
    // back on its first item.
    void SLOT_SetDTDToSelectedFormat();
    // Line rate and field rate from the clock and the totals.
    void SLOT_CalculateClockValues();

private:
    // Turns a video format into a record (digital separate sync with the
    // format's polarities; an interlaced format as one field) and shows it,
    // or refuses with a warning when a descriptor cannot hold it. True when
    // it was shown.
    bool LoadFormat(const T_FORMAT_PARAMETERS& format);
    void ShowCvtWizard();
    void UpdateSyncLabels();
    void FillPredefinedFormats();

    QHBoxLayout* boxLayout;
    QGroupBox* timingGroup;
    QDoubleSpinBox* pixelClockSpin;
    QCheckBox* interlacedCheck;
    QSpinBox* hActiveSpin;
    QSpinBox* vActiveSpin;
    QSpinBox* hBlankSpin;
    QSpinBox* vBlankSpin;
    QSpinBox* hFrontPorchSpin;
    QSpinBox* vFrontPorchSpin;
    QSpinBox* hSyncWidthSpin;
    QSpinBox* vSyncWidthSpin;
    QSpinBox* hImageSizeSpin;
    QSpinBox* vImageSizeSpin;
    QSpinBox* hBorderSpin;
    QSpinBox* vBorderSpin;
    QLineEdit* hClockEdit;
    QLineEdit* vClockEdit;
    QPushButton* cvtWizardButton;
    QComboBox* predefinedCombo;
    QGroupBox* stereoGroup;
    QGroupBox* syncGroup;
    QCheckBox* vSyncPositiveCheck;
    QCheckBox* hSyncPositiveCheck;
    CLASS_KIT_CODE_RADIOS* stereoRadios;
    CLASS_KIT_CODE_RADIOS* syncRadios;
    // A loaded stereo code 1 (byte 17 bit 0 alone, a plain display): shown
    // as "No Stereo" and written back as 1 until the user picks a radio.
    bool plainStereoBitKept;
    // A Qt child shown as a window of its own, so it goes with the editor.
    CLASS_CVT_FORMAT_WIZARD* cvtWizard;

    // Loaded values a spin cannot show are kept until the user changes it.
    CLASS_KIT_KEPT_DOUBLE_SPIN* keptPixelClock;
    CLASS_KIT_KEPT_SPIN* keptHActive;
    CLASS_KIT_KEPT_SPIN* keptVActive;
    CLASS_KIT_KEPT_SPIN* keptHBlank;
    CLASS_KIT_KEPT_SPIN* keptVBlank;
    CLASS_KIT_KEPT_SPIN* keptHFrontPorch;
    CLASS_KIT_KEPT_SPIN* keptVFrontPorch;
    CLASS_KIT_KEPT_SPIN* keptHSyncWidth;
    CLASS_KIT_KEPT_SPIN* keptVSyncWidth;
    CLASS_KIT_KEPT_SPIN* keptHImageSize;
    CLASS_KIT_KEPT_SPIN* keptVImageSize;
    CLASS_KIT_KEPT_SPIN* keptHBorder;
    CLASS_KIT_KEPT_SPIN* keptVBorder;
};

#endif // GUI_CLASSDETAILEDTIMINGWIDGET_H
