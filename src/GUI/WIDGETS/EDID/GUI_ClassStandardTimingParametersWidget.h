#ifndef GUI_CLASSSTANDARDTIMINGPARAMETERSWIDGET_H
#define GUI_CLASSSTANDARDTIMINGPARAMETERSWIDGET_H

// Editor of one standard timing: used or not, horizontal active pixels (256
// to 2288 in steps of 8), refresh rate (60 to 123 Hz) and one of four aspect
// ratios. Indexes 0-7 are the base block's timings, 8-13 those of the
// standard timing identifiers descriptor; the title ends in index + 1.

#include <optional>

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EDID_Class.h"

class CLASS_STANDARD_TIMING_PARAMETERS_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    CLASS_STANDARD_TIMING_PARAMETERS_WIDGET(const QString& title, uint index, QWidget* parent);
    ~CLASS_STANDARD_TIMING_PARAMETERS_WIDGET() override;

    void InitWidget() override;

    // The timing as the controls show it. A used timing always carries
    // encodable values: a field left out of range reads as its reset value,
    // and 61 Hz with 256 pixels (whose code reads as unused) as 60 Hz.
    // While the controls still show what SetStandardTiming gave them, a
    // record decoded from its bytes is returned as it was, with those bytes.
    CLASS_EDID::T_STANDARD_TIMING GetStandardTiming() const;
    void SetStandardTiming(const CLASS_EDID::T_STANDARD_TIMING& timing);
    int GetIndex() const;

    // Enables the two edits and the four aspect radios.
    void SetControlsEnabled(bool enabled);
    // Range checks of the two edits (message, then the reset value); they run
    // when the user leaves the field, also when it was left empty, but not
    // when the field only lost the focus to its own context menu. 256 pixels
    // at 61 Hz are refused as well (the refresh rate goes back to 60): that
    // code reads as an unused timing.
    void CheckHActivePixels();
    void CheckRefreshRate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the controls show: the enable state, the two texts and the
    // checked aspect radio.
    typedef struct _SHOWN
    {
        bool used = false;
        QString hActive;
        QString refresh;
        T_ASPECT_RATIO aspect = ASPECT_UNDEFINED;
        bool operator==(const _SHOWN& other) const
        {
            return used == other.used && hActive == other.hActive && refresh == other.refresh &&
                   aspect == other.aspect;
        }
    } T_SHOWN;
    T_SHOWN Shown() const;
    T_ASPECT_RATIO CheckedAspect() const;
    // 256 pixels at 61 Hz: refused with its message, the rate set back to 60.
    void CheckUnusedCode();

    QCheckBox* enableCheck;
    QLineEdit* hActiveEdit;
    QLineEdit* refreshEdit;
    QFrame* aspectFrame;
    QGridLayout* aspectGrid;
    QRadioButton* aspect16x10Radio;
    QRadioButton* aspect4x3Radio;
    QRadioButton* aspect5x4Radio;
    QRadioButton* aspect16x9Radio;
    uint index;
    // The record SetStandardTiming gave, and what the controls showed then.
    std::optional<CLASS_EDID::T_STANDARD_TIMING> loaded;
    T_SHOWN loadedShown;
};

#endif // GUI_CLASSSTANDARDTIMINGPARAMETERSWIDGET_H
