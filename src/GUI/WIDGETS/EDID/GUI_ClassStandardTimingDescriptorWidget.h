#ifndef GUI_CLASSSTANDARDTIMINGDESCRIPTORWIDGET_H
#define GUI_CLASSSTANDARDTIMINGDESCRIPTORWIDGET_H

// Editor of the standard timing identifiers descriptor (tag FAh): six more
// standard timings, numbered 9 to 14, shown three at a time.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QList>
#include <QRadioButton>
#include <QVBoxLayout>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EDID_Class.h"

class CLASS_STANDARD_TIMING_PARAMETERS_WIDGET;

class CLASS_STANDARD_TIMING_DESCRIPTOR_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    CLASS_STANDARD_TIMING_DESCRIPTOR_WIDGET(const QString& title, QWidget* parent);
    ~CLASS_STANDARD_TIMING_DESCRIPTOR_WIDGET() override;

    void InitWidget() override;

    // Six entries, timings 9 to 14, hidden editors included.
    QList<CLASS_EDID::T_STANDARD_TIMING> GetStandardTimings() const;
    // Only a list of six entries is taken; any other length changes nothing.
    void SetStandardTimings(const QList<CLASS_EDID::T_STANDARD_TIMING>& timings);

    // Shows the three timings of the clicked view.
    void OnViewSelected(QAbstractButton* button);

private:
    QHBoxLayout* timingRow;
    QVBoxLayout* viewBox;
    QRadioButton* firstViewRadio;
    QRadioButton* secondViewRadio;
    QList<CLASS_STANDARD_TIMING_PARAMETERS_WIDGET*> timingEditors;
    QButtonGroup* viewGroup;
};

#endif // GUI_CLASSSTANDARDTIMINGDESCRIPTORWIDGET_H
