/*
 * A spin box that accepts typed values only as multiples of its step. validate reports a
 * non-multiple as Intermediate, so fixup runs when editing ends and rounds it to the nearest
 * multiple inside the range.
 */
#include "GUI/WIDGETS/EDITOR_KIT/KIT_StepSpin.h"

CLASS_KIT_STEP_SPIN_BOX::CLASS_KIT_STEP_SPIN_BOX(int step, QWidget* parent)
    : QSpinBox(parent), step(step > 0 ? step : 1)
{
    setSingleStep(this->step);
}

QValidator::State CLASS_KIT_STEP_SPIN_BOX::validate(QString& text, int& position) const
{
    const QValidator::State state = QSpinBox::validate(text, position);
    if (state != QValidator::Acceptable)
    {
        return state;
    }
    return valueFromText(text) % step == 0 ? QValidator::Acceptable : QValidator::Intermediate;
}

void CLASS_KIT_STEP_SPIN_BOX::fixup(QString& input) const
{
    bool ok = false;
    const int value = locale().toInt(input.trimmed(), &ok);
    if (!ok)
    {
        QSpinBox::fixup(input);
        return;
    }
    // The nearest multiple of the step within the range; the range may reach
    // below 0, so the divisions round toward minus infinity.
    const auto floorDivision = [](int value, int divisor)
    { return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor); };
    // Example: step 8, range 0 to 4095, typed 13: floor((13 + 4) / 8) = 2 gives 16. The top bound
    // is 4088. With minimum -5 the lowest multiple is -floor(5 / 8) * 8 = 0.
    int rounded = floorDivision(value + step / 2, step) * step;
    const int lowest = -floorDivision(-minimum(), step) * step;
    const int highest = floorDivision(maximum(), step) * step;
    rounded = qBound(lowest, rounded, highest);
    input = textFromValue(rounded);
}
