/*
 * Builds the Interface Power Sequencing editor. The constructor creates the seven timing spins in
 * its initializer list. InitBlockWidget configures the T1 minimum spin and arranges every spin in
 * a grid under the header rows. SLOT_UpdateInterfacePowerSequencing copies a block's values into
 * the spins without scaling. SaveCurrentConfiguration stores them back, writes the header and has
 * the block rebuild its raw bytes.
 */
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassInterfacePowerSequencing.h"

#include <QGridLayout>
#include <QLabel>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_StepSpin.h"

namespace
{
// A spin for a time the block holds in units of step milliseconds: a typed
// value in between ends as the nearest multiple, so what it shows is what
// the block gets.
QSpinBox* NewSpin(int maximum, int step, const QString& toolTip)
{
    // The step spin is returned through a QSpinBox pointer, so it derives from QSpinBox. With the
    // range starting at 0, every multiple of the step up to the maximum is reachable: 0, 2, ...,
    // 30 for T1 maximum.
    QSpinBox* spin = new CLASS_KIT_STEP_SPIN_BOX(step);
    spin->setRange(0, maximum);
    spin->setToolTip(toolTip);
    return spin;
}
} // namespace

CLASS_INTERFACE_POWER_SEQUENCING_GUI::CLASS_INTERFACE_POWER_SEQUENCING_GUI(
    CLASS_INTERFACE_POWER_SEQUENCING* block, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Interface Power Sequencing"), parent),
      T_KIT_DISPLAYID_FRAME(block), t1MinimumSpin(new QDoubleSpinBox()),
      // The block stores T1 max, T2 and T3 in units of 2 ms, T4-T6 in units
      // of 10 ms.
      t1MaximumSpin(NewSpin(30, 2, QStringLiteral("0 to 30 in 2 ms increments"))),
      t2MaximumSpin(NewSpin(126, 2, QStringLiteral("0 to 126 in 2 ms increments"))),
      t3MaximumSpin(NewSpin(126, 2, QStringLiteral("0 to 126 in 2 ms increments"))),
      t4MinimumSpin(NewSpin(1270, 10, QStringLiteral("0 to 1270 in 10 ms increments"))),
      t5MinimumSpin(NewSpin(630, 10, QStringLiteral("0 to 630 in 10 ms increments"))),
      t6MinimumSpin(NewSpin(630, 10, QStringLiteral("0 to 630 in 10 ms increments")))
{
    InitWidget();
    InitBlockWidget();
}

CLASS_INTERFACE_POWER_SEQUENCING_GUI::~CLASS_INTERFACE_POWER_SEQUENCING_GUI() = default;

void CLASS_INTERFACE_POWER_SEQUENCING_GUI::InitBlockWidget()
{
    mainBlockLayout = new QVBoxLayout();
    // T1 minimum in tenths of a millisecond (four bits).
    t1MinimumSpin->setDecimals(1);
    t1MinimumSpin->setRange(0.0, 1.5);
    t1MinimumSpin->setSingleStep(1.0);
    t1MinimumSpin->setToolTip(QStringLiteral("0.0 to 1.5 in 0.1 ms increments"));

    QGridLayout* headerGrid = new QGridLayout();
    AddHeaderRows(headerGrid, 0, true);

    QGridLayout* timingGrid = new QGridLayout();
    // Helper that adds a caption in the given row, one row high and span columns wide. It captures
    // the grid pointer by value.
    auto label = [timingGrid](const char* text, int row, int column, int span)
    { timingGrid->addWidget(new QLabel(QString::fromLatin1(text)), row, column, 1, span); };
    label("T1 min value", 0, 0, 2);
    timingGrid->addWidget(t1MinimumSpin, 0, 2, 1, 2);
    label("T1 max value", 0, 4, 2);
    timingGrid->addWidget(t1MaximumSpin, 0, 6, 1, 2);
    // T2 and T3 have no minimum spin; a fixed caption fills the first four columns of their rows
    // instead.
    label("T2 min value is 0", 1, 0, 4);
    label("T2 max value", 1, 4, 2);
    timingGrid->addWidget(t2MaximumSpin, 1, 6, 1, 2);
    label("T3 min value is 0", 2, 0, 4);
    label("T3 max value", 2, 4, 2);
    timingGrid->addWidget(t3MaximumSpin, 2, 6, 1, 2);
    label("T4 min value", 3, 0, 2);
    timingGrid->addWidget(t4MinimumSpin, 3, 2, 1, 2);
    label("T4 max value 1270ms", 3, 4, 2);
    label("T5 min value", 4, 0, 2);
    timingGrid->addWidget(t5MinimumSpin, 4, 2, 1, 2);
    label("T5 max value 630ms", 4, 4, 2);
    label("T6 min value", 5, 0, 2);
    timingGrid->addWidget(t6MinimumSpin, 5, 2, 1, 2);
    label("T6 max value 630ms", 5, 4, 2);

    mainBlockLayout->addLayout(headerGrid);
    mainBlockLayout->addLayout(timingGrid);
    // Keeps the rows packed at the top when the widget is taller than its content.
    mainBlockLayout->setAlignment(Qt::AlignTop);
    mainLayout->addLayout(mainBlockLayout, 1, 0, 1, 8);
}

void CLASS_INTERFACE_POWER_SEQUENCING_GUI::SLOT_UpdateInterfacePowerSequencing(
    CLASS_INTERFACE_POWER_SEQUENCING* powerSequencing)
{
    if (!HoldForLoad(powerSequencing))
        return;
    const T_INTERFACE_POWER_SEQUENCING_DATA data = powerSequencing->GetInterfacePowerSequencingData();
    // t1Minimum is a float, widened to double for the spin, which shows it to one decimal.
    t1MinimumSpin->setValue(static_cast<double>(data.t1Minimum));
    // QSpinBox::setValue clamps values outside a spin's range: a t1Maximum of 40 shows as 30.
    t1MaximumSpin->setValue(data.t1Maximum);
    t2MaximumSpin->setValue(data.t2);
    t3MaximumSpin->setValue(data.t3);
    t4MinimumSpin->setValue(data.t4);
    t5MinimumSpin->setValue(data.t5);
    t6MinimumSpin->setValue(data.t6);
    ShowHeader();
}

void CLASS_INTERFACE_POWER_SEQUENCING_GUI::SaveCurrentConfiguration()
{
    CLASS_INTERFACE_POWER_SEQUENCING* block = GetDataBlock();
    if (block == nullptr)
        return;
    T_INTERFACE_POWER_SEQUENCING_DATA data;
    // Narrowed back to the block's float type.
    data.t1Minimum = static_cast<float>(t1MinimumSpin->value());
    data.t1Maximum = t1MaximumSpin->value();
    data.t2 = t2MaximumSpin->value();
    data.t3 = t3MaximumSpin->value();
    data.t4 = t4MinimumSpin->value();
    data.t5 = t5MinimumSpin->value();
    data.t6 = t6MinimumSpin->value();
    // The data is stored first, then the header is written, and UpdateRawData comes last so the
    // raw bytes reflect both.
    block->SetInterfacePowerSequencingData(data);
    WriteHeader();
    block->UpdateRawData();
}
