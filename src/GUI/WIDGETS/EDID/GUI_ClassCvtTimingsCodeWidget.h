#ifndef GUI_CLASSCVTTIMINGSCODEWIDGET_H
#define GUI_CLASSCVTTIMINGSCODEWIDGET_H

// Editor of the CVT 3-byte timing code descriptor (tag F8h, EDID 1.4): four
// codes in order of priority, one radio each, the chosen one's editor shown.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QList>
#include <QRadioButton>
#include <QVBoxLayout>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EDID_Class.h"

class CLASS_CVT_CODE_WIDGET;

class CLASS_CVT_TIMINGS_CODE_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    CLASS_CVT_TIMINGS_CODE_WIDGET(const QString& title, QWidget* parent);
    ~CLASS_CVT_TIMINGS_CODE_WIDGET() override;

    void InitWidget() override;

    // Four entries, priority 1 first.
    QList<CLASS_EDID::T_CVT_CODE> GetCvtTimingCodes() const;
    // Only a list of four entries is taken; any other length changes nothing.
    void SetCvtTimingCodes(const QList<CLASS_EDID::T_CVT_CODE>& codes);

private:
    void OnCodeSelected(QAbstractButton* button);

    QHBoxLayout* row;
    QVBoxLayout* radioColumn;
    QRadioButton* code1Radio;
    QRadioButton* code2Radio;
    QRadioButton* code3Radio;
    QRadioButton* code4Radio;
    QList<CLASS_CVT_CODE_WIDGET*> codeEditors;
    QButtonGroup* codeGroup;
};

#endif // GUI_CLASSCVTTIMINGSCODEWIDGET_H
