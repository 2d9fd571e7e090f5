#ifndef GUI_CLASSCVTFORMATWIZARD_H
#define GUI_CLASSCVTFORMATWIZARD_H

// The small window in which the user asks for a CVT timing: active size,
// refresh rate and reduced blanking of version 1 or 2. Ok emits the request
// and closes the window; the detailed timing editor that owns the window
// computes the timing. Closing only hides the window, so it keeps its values
// for the next opening.

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QWidget>

#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_CVT_FORMAT_WIZARD : public QWidget
{
    Q_OBJECT

public:
    explicit CLASS_CVT_FORMAT_WIZARD(QWidget* parent);

signals:
    // rate in hertz; isV1 is the state of radio "1" and counts only when
    // isReducedBlankings is true.
    void SIGNAL_GenerateFormat(SDWord hActive, SDWord vActive, SDWord rate, Bool isReducedBlankings,
                               Bool isV1);

public slots:
    // Emits the request with the current values, then closes the window.
    void SLOT_SendFormatInfo();

private:
    void InitLayout();
    void OnReducedBlankingClicked(bool state);
    void OnCancelClicked();

    QGridLayout* gridLayout;
    QSpinBox* hActiveSpin;
    QSpinBox* vActiveSpin;
    QSpinBox* rateSpin;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QCheckBox* reducedBlankingCheck;
    QRadioButton* version1Radio;
    QRadioButton* version2Radio;
};

#endif // GUI_CLASSCVTFORMATWIZARD_H
