/*
 * Edits a Video Timing Range Limits block as pairs of minimum and maximum spins in two
 * side-by-side forms, plus four flag checks. Values load from the block's data struct into the
 * spins, with the two pixel clocks passing through kept-spin wrappers. SaveCurrentConfiguration
 * reads every control back into a fresh struct, hands it to the block, and only then writes the
 * header and raw data.
 */
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassVideoTimingRange.h"

#include <QFormLayout>
#include <QHBoxLayout>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_CodeControls.h"

namespace
{
// The block holds pixel clocks in 10 kHz units in 24 bits: 0.01 MHz up to
// 167772.15 MHz.
constexpr double MAXIMUM_PIXEL_CLOCK = 167772.15;

QDoubleSpinBox* NewClockSpin()
{
    QDoubleSpinBox* spin = new QDoubleSpinBox();
    // Two decimals give steps of 0.01 MHz, which is the block's 10 kHz unit.
    spin->setDecimals(2);
    // The low end is 0.01, not 0. The top is 2^24 - 1 units of 10 kHz: 16777215 × 0.01 = 167772.15
    // MHz.
    spin->setRange(0.01, MAXIMUM_PIXEL_CLOCK);
    spin->setSingleStep(1.0);
    // A new spin starts at the lowest clock.
    spin->setValue(0.01);
    spin->setToolTip(QStringLiteral("Range of 0.01MHz to 167772.16MHz."));
    return spin;
}

QSpinBox* NewSpin(int maximum, const QString& toolTip)
{
    QSpinBox* spin = new QSpinBox();
    // Each plain spin starts at 0; the maximum is 255 for the rates and frequencies and 65535 for
    // the two blanking spins.
    spin->setRange(0, maximum);
    spin->setToolTip(toolTip);
    return spin;
}

QFormLayout* NewForm()
{
    QFormLayout* form = new QFormLayout();
    // Labels are left- and top-aligned in both columns.
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignTop);
    return form;
}
} // namespace

CLASS_VIDEO_TIMING_RANGE_GUI::CLASS_VIDEO_TIMING_RANGE_GUI(CLASS_VIDEO_TIMING_RANGE* block, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Video Timing Range Limits"), parent),
      T_KIT_DISPLAYID_FRAME(block), minimumPixelClockSpin(NewClockSpin()),
      maximumPixelClockSpin(NewClockSpin()),
      minimumHorizontalFrequencySpin(NewSpin(255, QStringLiteral("In KHz, up to 255"))),
      maximumHorizontalFrequencySpin(NewSpin(255, QStringLiteral("In KHz, up to 255"))),
      minimumHorizontalBlankingSpin(NewSpin(
          65535, QStringLiteral(
                     "It is specified in number of pixels between horizontal active and horizontal total."))),
      minimumVerticalRateSpin(NewSpin(255, QStringLiteral("In Hz, up to 255"))),
      maximumVerticalRateSpin(NewSpin(255, QStringLiteral("In Hz, up to 255"))),
      minimumVerticalBlankingSpin(NewSpin(
          65535,
          QStringLiteral("It is specified in number of lines between vertical active and vertical total."))),
      interlacedCheck(new QCheckBox(QStringLiteral("Supports interlaced operation"))),
      standardBlankingCheck(new QCheckBox(QStringLiteral("VESA CVT, standard blanking timings"))),
      reducedBlankingCheck(new QCheckBox(QStringLiteral("VESA CVT, reduced blanking timings"))),
      discreteFrequencyCheck(new QCheckBox(QStringLiteral("Discrete frequency display device")))
{
    InitWidget();
    InitBlockWidget();
}

CLASS_VIDEO_TIMING_RANGE_GUI::~CLASS_VIDEO_TIMING_RANGE_GUI() = default;

void CLASS_VIDEO_TIMING_RANGE_GUI::InitBlockWidget()
{
    mainBlockLayout = new QVBoxLayout();
    // The pixel clock spins are set and read only through these wrappers in the load and save
    // methods below.
    minimumPixelClock = new CLASS_KIT_KEPT_DOUBLE_SPIN(minimumPixelClockSpin);
    maximumPixelClock = new CLASS_KIT_KEPT_DOUBLE_SPIN(maximumPixelClockSpin);

    QGridLayout* headerGrid = new QGridLayout();
    // The header rows get a grid of their own, placed above the two forms.
    AddHeaderRows(headerGrid, 0, true);

    QFormLayout* left = NewForm();
    left->addRow(QStringLiteral("Min Pixel Clock"), minimumPixelClockSpin);
    left->addRow(QStringLiteral("Min H. Frequency"), minimumHorizontalFrequencySpin);
    left->addRow(QStringLiteral("Min V. Refresh rate"), minimumVerticalRateSpin);
    left->addRow(QStringLiteral("Min H. Blanking"), minimumHorizontalBlankingSpin);
    // The right column pairs each maximum with the minimum beside it on the left, except its last
    // row, which is the minimum vertical blanking.
    QFormLayout* right = NewForm();
    right->addRow(QStringLiteral("Max Pixel Clock"), maximumPixelClockSpin);
    right->addRow(QStringLiteral("Max H. Frequency"), maximumHorizontalFrequencySpin);
    right->addRow(QStringLiteral("Max V. Refresh rate"), maximumVerticalRateSpin);
    right->addRow(QStringLiteral("Min V. Blanking"), minimumVerticalBlankingSpin);
    QHBoxLayout* forms = new QHBoxLayout();
    forms->addLayout(left);
    forms->addLayout(right);

    mainBlockLayout->addLayout(headerGrid);
    mainBlockLayout->addLayout(forms);
    mainBlockLayout->addWidget(interlacedCheck);
    mainBlockLayout->addWidget(standardBlankingCheck);
    mainBlockLayout->addWidget(reducedBlankingCheck);
    mainBlockLayout->addWidget(discreteFrequencyCheck);
    // Top alignment keeps the rows packed at the top when the editor is taller than its contents.
    mainBlockLayout->setAlignment(Qt::AlignTop);

    // The block layout fills row 1 of mainLayout across eight columns.
    mainLayout->addLayout(mainBlockLayout, 1, 0, 1, 8);
}

void CLASS_VIDEO_TIMING_RANGE_GUI::SLOT_UpdateVideoTimingRangeLimits(
    CLASS_VIDEO_TIMING_RANGE* videoTimingRangeLimits)
{
    // When HoldForLoad returns false, the fields keep their current values.
    if (!HoldForLoad(videoTimingRangeLimits))
        return;
    const T_VIDEO_TIMING_RANGE_DATA data = videoTimingRangeLimits->GetVideoTimingRangeData();
    // The clock values pass through the wrappers rather than going straight to the spins.
    minimumPixelClock->SetValue(data.minimumPixelClock);
    maximumPixelClock->SetValue(data.maximumPixelClock);
    // QSpinBox::setValue clamps to the spin's range, so a value beyond a spin's maximum is shown
    // as that maximum.
    minimumHorizontalFrequencySpin->setValue(data.minimumHorizontalFrequency);
    maximumHorizontalFrequencySpin->setValue(data.maximumHorizontalFrequency);
    minimumHorizontalBlankingSpin->setValue(data.minimumHorizontalBlanking);
    minimumVerticalRateSpin->setValue(data.minimumVerticalRate);
    maximumVerticalRateSpin->setValue(data.maximumVerticalRate);
    minimumVerticalBlankingSpin->setValue(data.minimumVerticalBlanking);
    interlacedCheck->setChecked(data.interlaced);
    standardBlankingCheck->setChecked(data.cvtStandardBlanking);
    reducedBlankingCheck->setChecked(data.cvtReducedBlanking);
    discreteFrequencyCheck->setChecked(data.discreteFrequency);
    ShowHeader();
}

void CLASS_VIDEO_TIMING_RANGE_GUI::SaveCurrentConfiguration()
{
    CLASS_VIDEO_TIMING_RANGE* block = GetDataBlock();
    // With no data block attached, nothing is saved.
    if (block == nullptr)
        return;
    // Every field of the struct is filled from the spins and checks below, so nothing from an
    // earlier load carries over.
    T_VIDEO_TIMING_RANGE_DATA data;
    data.minimumPixelClock = minimumPixelClock->GetValue();
    data.maximumPixelClock = maximumPixelClock->GetValue();
    data.minimumHorizontalFrequency = minimumHorizontalFrequencySpin->value();
    data.maximumHorizontalFrequency = maximumHorizontalFrequencySpin->value();
    data.minimumHorizontalBlanking = minimumHorizontalBlankingSpin->value();
    data.minimumVerticalRate = minimumVerticalRateSpin->value();
    data.maximumVerticalRate = maximumVerticalRateSpin->value();
    data.minimumVerticalBlanking = minimumVerticalBlankingSpin->value();
    data.discreteFrequency = discreteFrequencyCheck->isChecked();
    data.cvtReducedBlanking = reducedBlankingCheck->isChecked();
    data.cvtStandardBlanking = standardBlankingCheck->isChecked();
    data.interlaced = interlacedCheck->isChecked();
    // The block gets its data first, then WriteHeader runs, and UpdateRawData runs last.
    block->SetVideoTimingRangeData(data);
    WriteHeader();
    block->UpdateRawData();
}
