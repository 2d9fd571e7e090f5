/*
 * Declares the miscellaneous form: InitWidget creates every control, and GetVesaDdMisc and
 * SetVesaDdMisc are the only paths by which values move between the controls and a T_VESA_DD_MISC
 * record.
 */
#ifndef GUI_CLASSVESADDMISCWIDGET_H
#define GUI_CLASSVESADDMISCWIDGET_H

// Miscellaneous section of the VESA display device block: response time,
// overscan and the dithering / overdrive / deinterlacing / direct drive
// settings. A standalone form; it emits nothing.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"

class CLASS_VESA_DD_MISC_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    explicit CLASS_VESA_DD_MISC_WIDGET(QWidget* parent = nullptr);
    ~CLASS_VESA_DD_MISC_WIDGET() override;

    void InitWidget() override;

    void GetVesaDdMisc(CLASS_EXTENSION_CEA_861::T_VESA_DD_MISC& misc);
    void SetVesaDdMisc(const CLASS_EXTENSION_CEA_861::T_VESA_DD_MISC& misc);

private:
    // Holds the three group boxes in order and is itself placed in row 1 of the frame's
    // mainLayout.
    QVBoxLayout* outerLayout = nullptr;
    QGroupBox* responseGroupBox = nullptr;
    // Checked means responseTimeKind 0; the white-to-black radio stands for 1.
    QRadioButton* blackToWhiteRadioButton = nullptr;
    QRadioButton* whiteToBlackRadioButton = nullptr;
    QSpinBox* responseTimeSpinBox = nullptr;
    QGroupBox* overscanGroupBox = nullptr;
    QSpinBox* horizontalOverscanSpinBox = nullptr;
    QSpinBox* verticalOverscanSpinBox = nullptr;
    QGroupBox* miscGroupBox = nullptr;
    // The current index is the stored dithering value, 0 to 3.
    QComboBox* ditheringComboBox = nullptr;
    QCheckBox* overdriveCheckBox = nullptr;
    QCheckBox* deinterlacingCheckBox = nullptr;
    QCheckBox* directDriveCheckBox = nullptr;
};

#endif // GUI_CLASSVESADDMISCWIDGET_H
