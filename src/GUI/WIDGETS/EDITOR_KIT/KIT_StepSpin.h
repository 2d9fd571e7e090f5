#ifndef KIT_STEPSPIN_H
#define KIT_STEPSPIN_H

// A spin box for a field the block holds in units of a step (horizontal
// sizes in units of 8 pixels): it steps by the step, and what the user types
// is taken only as a multiple of it (a value in between is rounded to the
// nearest multiple when the edit ends). A value set by the program is shown
// and read back unchanged, so a loaded value is never altered by the spin.

#include <QSpinBox>
#include <QValidator>

class CLASS_KIT_STEP_SPIN_BOX : public QSpinBox
{
    Q_OBJECT

public:
    CLASS_KIT_STEP_SPIN_BOX(int step, QWidget* parent = nullptr);

    int Step() const { return step; }

protected:
    QValidator::State validate(QString& text, int& position) const override;
    void fixup(QString& input) const override;

private:
    int step;
};

#endif // KIT_STEPSPIN_H
