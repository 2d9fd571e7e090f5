#ifndef GUI_CLASSCVTCODEWIDGET_H
#define GUI_CLASSCVTCODEWIDGET_H

// Editor of one CVT 3-byte code: addressable lines, aspect ratio, preferred
// vertical rate and the five supported rate / blanking flags.

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EDID_Class.h"

class CLASS_KIT_CODE_RADIOS;

class CLASS_CVT_CODE_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    CLASS_CVT_CODE_WIDGET(const QString& title, QWidget* parent);
    ~CLASS_CVT_CODE_WIDGET() override;

    void InitWidget() override;

    // While a group has no checked radio its field keeps the record's
    // default (4:3, 50 Hz).
    CLASS_EDID::T_CVT_CODE GetCvtCode() const;
    void SetCvtCode(const CLASS_EDID::T_CVT_CODE& code);

private:
    QVBoxLayout* column;
    QHBoxLayout* linesRow;
    QSpinBox* linesSpin;
    QHBoxLayout* groupsRow;
    QGroupBox* aspectBox;
    QHBoxLayout* aspectLayout;
    QRadioButton* aspect4x3Radio;
    QRadioButton* aspect16x9Radio;
    QRadioButton* aspect16x10Radio;
    QRadioButton* aspect15x9Radio;
    QGroupBox* rateBox;
    QHBoxLayout* rateLayout;
    QRadioButton* rate50Radio;
    QRadioButton* rate60Radio;
    QRadioButton* rate75Radio;
    QRadioButton* rate85Radio;
    QGroupBox* supportedBox;
    QHBoxLayout* supportedLayout;
    QCheckBox* supported50Check;
    QCheckBox* supported60Check;
    QCheckBox* supported75Check;
    QCheckBox* supported85Check;
    QCheckBox* supported60ReducedCheck;
    QButtonGroup* aspectGroup;
    QButtonGroup* rateGroup;
    CLASS_KIT_CODE_RADIOS* aspectRadios;
    CLASS_KIT_CODE_RADIOS* rateRadios;
};

#endif // GUI_CLASSCVTCODEWIDGET_H
