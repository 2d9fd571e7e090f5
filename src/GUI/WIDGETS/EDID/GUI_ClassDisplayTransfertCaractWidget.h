#ifndef GUI_CLASSDISPLAYTRANSFERTCARACTWIDGET_H
#define GUI_CLASSDISPLAYTRANSFERTCARACTWIDGET_H

// Editor of the display gamma (base block byte 23). The data model stores
// gamma x 100 - 100, so 1.00-3.54 cover the bytes 00-FE; byte FF says the
// gamma is defined in an extension, which the editor shows with a check.

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QString>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"

class CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    // The gamma that stands for "defined in an extension": the data model
    // writes it (and any gamma from 3.545 on) as byte FF. A loader that starts
    // its value with it before asking the model keeps it when the model
    // refuses byte FF, so the editor then shows the extension choice.
    static constexpr float GAMMA_DEFINED_IN_EXTENSION = 3.55f;

    CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET(const QString& title, QWidget* parent = nullptr);
    ~CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET() override;

    void InitWidget() override;

    // The spin's value, or GAMMA_DEFINED_IN_EXTENSION while the extension
    // check is checked.
    float GetGamma() const;
    // A gamma beyond 3.54 (from 3.545 on) checks the extension check and
    // leaves the spin; any other unchecks it and sets the spin (rounded to two
    // decimals, clamped to 1.00-3.54).
    void SetGamma(const float& gamma);

private:
    QGridLayout* innerGrid;
    QDoubleSpinBox* gammaSpin;
    QCheckBox* extensionCheck;
};

#endif // GUI_CLASSDISPLAYTRANSFERTCARACTWIDGET_H
