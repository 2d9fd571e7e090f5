/*
 * Builds the display range limits editor as a row of three group boxes: the limits, the GTF
 * secondary curve and the CVT support. The support combo decides which of the last two is shown
 * and enabled. The four rate spins are checked in min/max pairs once an edit ends. A pair that
 * can't be encoded is reverted to acceptedRates, which holds the last values let through.
 * SetRangeLimits and SetEdid14 change the rate spins with signals blocked, then refresh
 * acceptedRates. GetRangeLimits and SetRangeLimits copy every control to and from a T_RANGE_LIMITS
 * record.
 */
#include "GUI/WIDGETS/EDID/GUI_ClassRangeLimitsWidget.h"

#include <algorithm>

#include <QLabel>
#include <QLayoutItem>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include "GUI/GUI_Dialogs.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_CodeControls.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_StepSpin.h"

namespace
{
// Every widget placed in the grid, labels included.
void SetGridWidgetsEnabled(QGridLayout* grid, bool enabled)
{
    // Items that are not widgets (nested layouts, spacers) give a null widget and are skipped.
    for (int i = 0; i < grid->count(); ++i)
    {
        if (QWidget* widget = grid->itemAt(i)->widget())
        {
            widget->setEnabled(enabled);
        }
    }
}

QSpinBox* MakeSpin(int minimum, int maximum, const char* toolTip)
{
    QSpinBox* spin = new QSpinBox();
    spin->setRange(minimum, maximum);
    spin->setSingleStep(1);
    spin->setToolTip(QString::fromLatin1(toolTip));
    return spin;
}

// A spin for a field held in units of step: it steps by the unit and a typed
// value is rounded to it when the edit ends, so it shows what is written.
QSpinBox* MakeStepSpin(int step, int maximum, const char* toolTip)
{
    // The range starts at 0, so every value in it is a multiple of the step.
    QSpinBox* spin = new CLASS_KIT_STEP_SPIN_BOX(step);
    spin->setRange(0, maximum);
    spin->setToolTip(QString::fromLatin1(toolTip));
    return spin;
}

// Highest rate with the EDID 1.4 offset of 255, and without it.
constexpr int MAX_RATE_WITH_OFFSET = 510;
// Rates above this need the EDID 1.4 offset; it is also the maximum used for EDID 1.3.
constexpr int MAX_RATE = 255;

// The message of a pair of rates that has no encoding, by pair.
struct T_RATE_PAIR_MESSAGE
{
    const char* title;
    const char* text;
};
// Entry 0 is the vertical pair and entry 1 the horizontal pair, matching index / 2 in
// CheckRatePair.
const T_RATE_PAIR_MESSAGE RATE_PAIR_MESSAGES[2] = {
    {"V. Rate Error",
     "A minimum vertical rate above 255 Hz needs a maximum vertical rate of 255 Hz or more."},
    {"H. Rate Error",
     "A minimum horizontal rate above 255 kHz needs a maximum horizontal rate of 255 kHz or more."},
};

QCheckBox* MakeCheck(const char* text, const char* toolTip)
{
    QCheckBox* check = new QCheckBox(QString::fromLatin1(text));
    check->setToolTip(QString::fromLatin1(toolTip));
    return check;
}
} // namespace

CLASS_RANGE_LIMITS_WIDGET::CLASS_RANGE_LIMITS_WIDGET(const QString& title, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), groupRow(nullptr), limitsGroup(nullptr), limitsGrid(nullptr),
      minVRateSpin(nullptr), maxVRateSpin(nullptr), minHRateSpin(nullptr), maxHRateSpin(nullptr),
      maxPixelClockSpin(nullptr), supportCombo(nullptr), gtfGroup(nullptr), gtfGrid(nullptr),
      startFrequencySpin(nullptr), c2Spin(nullptr), mSpin(nullptr), kSpin(nullptr), j2Spin(nullptr),
      cvtGroup(nullptr), cvtBox(nullptr), cvtGrid(nullptr), aspectGrid(nullptr),
      pixelClockPrecisionSpin(nullptr), versionSpin(nullptr), revisionSpin(nullptr),
      maxActivePixelsSpin(nullptr), preferredRefreshSpin(nullptr), standardBlankingCheck(nullptr),
      reducedBlankingCheck(nullptr), hShrinkCheck(nullptr), vShrinkCheck(nullptr), hStretchCheck(nullptr),
      vStretchCheck(nullptr), supported4x3Check(nullptr), supported16x9Check(nullptr),
      supported16x10Check(nullptr), supported5x4Check(nullptr), supported15x9Check(nullptr),
      preferred4x3Radio(nullptr), preferred16x9Radio(nullptr), preferred16x10Radio(nullptr),
      preferred5x4Radio(nullptr), preferred15x9Radio(nullptr), preferredGroup(nullptr),
      preferredRadios(nullptr), supportCodes(nullptr), acceptedRates{0, 0, 0, 0}
{
    // The qualified call runs this class's InitWidget, which starts with the base class's, so
    // every control exists when construction ends.
    CLASS_RANGE_LIMITS_WIDGET::InitWidget();
}

CLASS_RANGE_LIMITS_WIDGET::~CLASS_RANGE_LIMITS_WIDGET() = default;

void CLASS_RANGE_LIMITS_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    groupRow = new QHBoxLayout();
    mainLayout->addLayout(groupRow, 1, 0, 1, 12);

    // The spin ranges cover every value the descriptor can hold: rates with
    // their EDID 1.4 offset up to 510, the clock in 10 MHz steps up to 2550,
    // the secondary curve's bytes and 16-bit M, the CVT nibbles, the 6-bit
    // clock precision and the 10-bit active pixel count in steps of 8.
    minVRateSpin = MakeSpin(0, MAX_RATE_WITH_OFFSET, "Minimum vertical rate in Hz");
    maxVRateSpin = MakeSpin(0, MAX_RATE_WITH_OFFSET, "Maximum vertical rate in Hz");
    minHRateSpin = MakeSpin(0, MAX_RATE_WITH_OFFSET, "Minimum horizontal rate in kHz");
    maxHRateSpin = MakeSpin(0, MAX_RATE_WITH_OFFSET, "Maximum horizontal rate in kHz");
    // The maximum is 2550, which is 255 × 10.
    maxPixelClockSpin = MakeStepSpin(10, 2550, "Maximum pixel clock in MHz, increment of 10 MHz");
    supportCombo = new QComboBox();
    // The item index is the support code; a code without an item is shown
    // as an item of its own and given back.
    supportCodes = new CLASS_KIT_CODE_COMBO(supportCombo, {{0, QStringLiteral("Default GTF")},
                                                           {1, QStringLiteral("Secondary GTF")},
                                                           {2, QStringLiteral("Range Limits Only")},
                                                           {3, QStringLiteral("CVT Support")}});
    supportCombo->setToolTip(QStringLiteral("Video timing support"));

    limitsGroup = new QGroupBox(QStringLiteral("Range Limits"));
    groupRow->addWidget(limitsGroup, 0, Qt::AlignTop);
    limitsGrid = new QGridLayout(limitsGroup);
    const char* limitCaptions[6] = {"Min V. Rate (Hz): ",  "Max V. Rate (Hz): ",    "Min H. Rate (kHz): ",
                                    "Max H. Rate (kHz): ", "Max Pixel Clk (MHz): ", "Video Timing Support: "};
    QWidget* limitControls[6] = {minVRateSpin, maxVRateSpin,      minHRateSpin,
                                 maxHRateSpin, maxPixelClockSpin, supportCombo};
    // Caption in column 0 and control in column 1, one row per limit, in the order of the two
    // arrays.
    for (int row = 0; row < 6; ++row)
    {
        limitsGrid->addWidget(new QLabel(QString::fromLatin1(limitCaptions[row])), row, 0, Qt::AlignTop);
        limitsGrid->addWidget(limitControls[row], row, 1, Qt::AlignTop);
    }

    startFrequencySpin =
        MakeSpin(0, 255, "Start break frequency for secodary curve ((horizontal frequency) / 2) kHz");
    c2Spin = MakeSpin(0, 255, "C * 2 (0-256)");
    // M spans two bytes, hence the 65535 maximum.
    mSpin = MakeSpin(0, 65535, "M (0-65535");
    kSpin = MakeSpin(0, 255, "K (0-255)");
    j2Spin = MakeSpin(0, 255, "J * 2 (0-255)");
    gtfGroup = new QGroupBox(QStringLiteral("GTF Secondary Curve"));
    groupRow->addWidget(gtfGroup, 0, Qt::AlignTop);
    gtfGrid = new QGridLayout(gtfGroup);
    const char* gtfCaptions[5] = {"Start Frequency (kHz): ", "C*2: ", "M: ", "K: ", "J*2: "};
    QSpinBox* gtfSpins[5] = {startFrequencySpin, c2Spin, mSpin, kSpin, j2Spin};
    for (int row = 0; row < 5; ++row)
    {
        gtfGrid->addWidget(new QLabel(QString::fromLatin1(gtfCaptions[row])), row, 0, Qt::AlignTop);
        gtfGrid->addWidget(gtfSpins[row], row, 1, Qt::AlignTop);
    }

    pixelClockPrecisionSpin = MakeSpin(0, 63, "Additional pixel clock precision");
    // The maximum is 8184, which is 1023 × 8.
    maxActivePixelsSpin = MakeStepSpin(8, 8184, "Maximum active pixel per lines");
    versionSpin = MakeSpin(0, 15, "CVT standard version");
    revisionSpin = MakeSpin(0, 15, "CVT standard revision");
    preferredRefreshSpin = MakeSpin(0, 255, "Preferred vertical refresh rate (0-255)");
    // A new editor shows version 1 and a preferred refresh of 1.
    versionSpin->setValue(1);
    preferredRefreshSpin->setValue(1);
    standardBlankingCheck = MakeCheck("Standard Blanking", "Standard CVT blanking is supported");
    reducedBlankingCheck = MakeCheck("Reduced Blanking", "Reduced CVT blanking is suppported");
    hShrinkCheck = MakeCheck("H. Shrink", "Horizontal shrink is supported");
    vShrinkCheck = MakeCheck("V. Shrink", "Vertical shrink is supported");
    hStretchCheck = MakeCheck("H. Stretch", "Horizontal stretch is supported");
    vStretchCheck = MakeCheck("V. Stretch", "Vertical stretch is supported");

    cvtGroup = new QGroupBox(QStringLiteral("CVT Support"));
    groupRow->addWidget(cvtGroup, 0);
    cvtBox = new QVBoxLayout(cvtGroup);
    cvtGrid = new QGridLayout();
    cvtBox->addLayout(cvtGrid, 0);
    const char* cvtCaptions[5] = {
        "Pixel Clock Precision: ", "Max Active Pixel: ", "Version: ", "Revision: ", "Preferred V. Refresh: "};
    QSpinBox* cvtSpins[5] = {pixelClockPrecisionSpin, maxActivePixelsSpin, versionSpin, revisionSpin,
                             preferredRefreshSpin};
    for (int row = 0; row < 5; ++row)
    {
        cvtGrid->addWidget(new QLabel(QString::fromLatin1(cvtCaptions[row])), row, 0);
        cvtGrid->addWidget(cvtSpins[row], row, 1);
    }
    // The six checks fill two columns in rows 5-7, below the five spin rows.
    cvtGrid->addWidget(standardBlankingCheck, 5, 0);
    cvtGrid->addWidget(reducedBlankingCheck, 5, 1);
    cvtGrid->addWidget(hShrinkCheck, 6, 0);
    cvtGrid->addWidget(vShrinkCheck, 6, 1);
    cvtGrid->addWidget(hStretchCheck, 7, 0);
    cvtGrid->addWidget(vStretchCheck, 7, 1);

    cvtBox->addWidget(new QLabel(QStringLiteral("Supported / Preferred Aspect Ratio")), 0);
    aspectGrid = new QGridLayout();
    cvtBox->addLayout(aspectGrid, 0);
    // Row r gives aspect bit r in GetRangeLimits and SetRangeLimits. Each entry also points at the
    // member that receives that row's check and radio.
    struct
    {
        QCheckBox** check;
        QRadioButton** radio;
        const char* radioText;
        const char* checkTip;
        const char* radioTip;
        T_ASPECT_RATIO code;
    } const aspects[5] = {
        {&supported4x3Check, &preferred4x3Radio, "4:3 AR", "4:3 Aspect Ratio is supported",
         "4:3 Aspect Ratio is preferred", ASPECT_4_3},
        {&supported16x9Check, &preferred16x9Radio, "16:9 AR", "16:9 Aspect Ratio is supported",
         "16:9 Aspect Ratio is preferred", ASPECT_16_9},
        {&supported16x10Check, &preferred16x10Radio, "16:10 AR", "16:10 Aspect Ratio is supported",
         "16:10 Aspect Ratio is preferred", ASPECT_16_10},
        {&supported5x4Check, &preferred5x4Radio, "5:4 AR", "5:4 Aspect Ratio is supported",
         "5:4 Aspect Ratio is preferred", ASPECT_5_4},
        {&supported15x9Check, &preferred15x9Radio, "15:9 AR", "15:9 Aspect Ratio is supported",
         "15:9 Aspect Ratio is preferred", ASPECT_15_9},
    };
    preferredRadios = new CLASS_KIT_CODE_RADIOS(this);
    preferredGroup = preferredRadios->Group();
    for (int row = 0; row < 5; ++row)
    {
        QCheckBox* check = new QCheckBox();
        check->setToolTip(QString::fromLatin1(aspects[row].checkTip));
        QRadioButton* radio = new QRadioButton(QString::fromLatin1(aspects[row].radioText));
        radio->setToolTip(QString::fromLatin1(aspects[row].radioTip));
        aspectGrid->addWidget(check, row, 0);
        aspectGrid->addWidget(radio, row, 1);
        *aspects[row].check = check;
        *aspects[row].radio = radio;
        // Each radio is registered with its code, so the code, not the button, is what GetCode and
        // SetCode exchange.
        preferredRadios->Add(radio, aspects[row].code);
    }

    // A new editor shows the preferred aspect it gives.
    preferredRadios->SetCode(ASPECT_4_3);

    // A change of the support code re-runs SwitchTimingSupport to show the matching group.
    KitQueued(supportCombo, &QComboBox::currentIndexChanged, this,
              &CLASS_RANGE_LIMITS_WIDGET::SwitchTimingSupport);
    // A rate is checked against its pair once the user has finished it
    // (Return, leaving the spin, a step), not at each digit typed.
    for (QSpinBox* spin : {minVRateSpin, maxVRateSpin, minHRateSpin, maxHRateSpin})
    {
        spin->setKeyboardTracking(false);
        // Queued, so CheckRatePair runs after the spin has finished handling the event that
        // changed it.
        connect(
            spin, &QSpinBox::valueChanged, this, [this, spin](int) { CheckRatePair(spin); },
            Qt::QueuedConnection);
    }
    // Applies the groups for the starting index; at index 0 both optional groups are hidden and
    // disabled.
    SwitchTimingSupport(supportCombo->currentIndex());
}

void CLASS_RANGE_LIMITS_WIDGET::AcceptRates()
{
    // Refreshes all four accepted values after the spins change without CheckRatePair running.
    const QSpinBox* spins[4] = {minVRateSpin, maxVRateSpin, minHRateSpin, maxHRateSpin};
    for (int i = 0; i < 4; ++i)
    {
        acceptedRates[i] = spins[i]->value();
    }
}

void CLASS_RANGE_LIMITS_WIDGET::CheckRatePair(QSpinBox* changed)
{
    QSpinBox* spins[4] = {minVRateSpin, maxVRateSpin, minHRateSpin, maxHRateSpin};
    // A spin that is not one of the four gives index 4 and is ignored.
    const int index = static_cast<int>(std::find(spins, spins + 4, changed) - spins);
    if (index >= 4)
    {
        return;
    }
    // Indices 0 and 1 are the vertical pair and 2 and 3 the horizontal pair; 2 * pair is the
    // minimum.
    const int pair = index / 2;
    // A pair is rejected only when the minimum is above 255 and the maximum is below 255. Trace:
    // min 300 with max 250 is rejected; min 300 with max 255 passes; min 200 passes with any
    // maximum.
    if (spins[2 * pair]->value() <= MAX_RATE || spins[2 * pair + 1]->value() >= MAX_RATE)
    {
        acceptedRates[2 * pair] = spins[2 * pair]->value();
        acceptedRates[2 * pair + 1] = spins[2 * pair + 1]->value();
        return;
    }
    DialogsTell(this, QMessageBox::Information, QString::fromLatin1(RATE_PAIR_MESSAGES[pair].title),
                QString::fromLatin1(RATE_PAIR_MESSAGES[pair].text));
    // Blocked so restoring the old value does not run the check again. acceptedRates is left
    // untouched.
    const QSignalBlocker blocker(changed);
    changed->setValue(acceptedRates[index]);
}

// Returns true when a rate was clamped or the support code was forced back to 0.
Bool CLASS_RANGE_LIMITS_WIDGET::SetEdid14(Bool is14)
{
    Bool changed = false;
    for (QSpinBox* spin : {minVRateSpin, maxVRateSpin, minHRateSpin, maxHRateSpin})
    {
        const int before = spin->value();
        const QSignalBlocker blocker(spin);
        // Lowering the maximum clamps the value, for example 300 to 255. Signals are blocked, so
        // no pair check or message follows.
        spin->setMaximum(is14 ? MAX_RATE_WITH_OFFSET : MAX_RATE);
        changed = changed || spin->value() != before;
    }
    // After clamping, every minimum is at most 255, so each pair passes and becomes the accepted
    // one.
    AcceptRates();
    // Range limits only and CVT support exist in EDID 1.4 only.
    auto* model = qobject_cast<QStandardItemModel*>(supportCombo->model());
    for (int code : {2, 3})
    {
        if (QStandardItem* item = model != nullptr ? model->item(supportCodes->IndexOfCode(code)) : nullptr)
        {
            item->setEnabled(is14);
        }
    }
    const int support = supportCodes->GetCode(0);
    if (!is14 && (support == 2 || support == 3))
    {
        // A support of 2 or 3 is replaced by Default GTF in EDID 1.3, since those items are now
        // disabled.
        supportCodes->SetCode(0);
        changed = true;
    }
    return changed;
}

void CLASS_RANGE_LIMITS_WIDGET::SwitchTimingSupport(int index)
{
    // An index outside 0-3 leaves the groups as they are.
    if (index < 0 || index > 3)
    {
        return;
    }
    // Only Secondary GTF (1) shows the GTF group and only CVT Support (3) shows the CVT group; 0
    // and 2 hide both.
    const bool gtf = index == 1;
    const bool cvt = index == 3;
    // The widgets in the hidden groups are disabled as well as hidden.
    SetGridWidgetsEnabled(gtfGrid, gtf);
    SetGridWidgetsEnabled(cvtGrid, cvt);
    SetGridWidgetsEnabled(aspectGrid, cvt);
    gtfGroup->setVisible(gtf);
    cvtGroup->setVisible(cvt);
}

CLASS_EDID::T_RANGE_LIMITS CLASS_RANGE_LIMITS_WIDGET::GetRangeLimits() const
{
    CLASS_EDID::T_RANGE_LIMITS limits;
    // Sized to 5 first, because setBit needs its index inside the array.
    limits.supportedAspectRatios = QBitArray(5);
    limits.minVerticalRate = static_cast<Word>(minVRateSpin->value());
    limits.maxVerticalRate = static_cast<Word>(maxVRateSpin->value());
    limits.minHorizontalRate = static_cast<Word>(minHRateSpin->value());
    limits.maxHorizontalRate = static_cast<Word>(maxHRateSpin->value());
    limits.maxPixelClock = static_cast<Word>(maxPixelClockSpin->value());
    limits.videoTimingSupport = supportCodes->GetCode(0);
    limits.gtfStartBreakFrequency = static_cast<Word>(startFrequencySpin->value());
    // The spins already hold the stored forms (C × 2, J × 2, clock and pixel counts as shown), so
    // the values are copied without scaling.
    limits.gtfC = static_cast<Word>(c2Spin->value());
    limits.gtfM = static_cast<Word>(mSpin->value());
    limits.gtfK = static_cast<Word>(kSpin->value());
    limits.gtfJ = static_cast<Word>(j2Spin->value());
    limits.cvtVersion = static_cast<Word>(versionSpin->value());
    limits.cvtRevision = static_cast<Word>(revisionSpin->value());
    limits.additionalPixelClockPrecision = static_cast<Word>(pixelClockPrecisionSpin->value());
    limits.maxActivePixelsPerLine = static_cast<Word>(maxActivePixelsSpin->value());
    limits.preferredVerticalRefreshRate = static_cast<Word>(preferredRefreshSpin->value());
    // The bit order follows the aspects table: 4:3, 16:9, 16:10, 5:4, 15:9.
    limits.supportedAspectRatios.setBit(0, supported4x3Check->isChecked());
    limits.supportedAspectRatios.setBit(1, supported16x9Check->isChecked());
    limits.supportedAspectRatios.setBit(2, supported16x10Check->isChecked());
    limits.supportedAspectRatios.setBit(3, supported5x4Check->isChecked());
    limits.supportedAspectRatios.setBit(4, supported15x9Check->isChecked());
    limits.standardCvtBlanking = standardBlankingCheck->isChecked();
    limits.reducedCvtBlanking = reducedBlankingCheck->isChecked();
    limits.horizontalShrink = hShrinkCheck->isChecked();
    limits.horizontalStretch = hStretchCheck->isChecked();
    limits.verticalShrink = vShrinkCheck->isChecked();
    limits.verticalStretch = vStretchCheck->isChecked();
    // With no radio checked and no kept code the record keeps its default
    // (4:3); a loaded reserved code is kept until the user picks a radio.
    limits.preferredAspectRatio =
        static_cast<T_ASPECT_RATIO>(preferredRadios->GetCode(static_cast<int>(limits.preferredAspectRatio)));
    return limits;
}

void CLASS_RANGE_LIMITS_WIDGET::SetRangeLimits(const CLASS_EDID::T_RANGE_LIMITS& limits)
{
    {
        // The record's rates are shown as they are, not checked as the
        // user's: set one by one, a pair may pass through a state it
        // cannot be written in.
        const QSignalBlocker minV(minVRateSpin);
        const QSignalBlocker maxV(maxVRateSpin);
        const QSignalBlocker minH(minHRateSpin);
        const QSignalBlocker maxH(maxHRateSpin);
        minVRateSpin->setValue(limits.minVerticalRate);
        maxVRateSpin->setValue(limits.maxVerticalRate);
        minHRateSpin->setValue(limits.minHorizontalRate);
        maxHRateSpin->setValue(limits.maxHorizontalRate);
    }
    // The loaded rates become the accepted ones, so a rejected edit later reverts to them.
    AcceptRates();
    maxPixelClockSpin->setValue(limits.maxPixelClock);
    // The support code decides which group is shown; the GTF and CVT values below are filled
    // whether or not their group is shown.
    supportCodes->SetCode(limits.videoTimingSupport);
    startFrequencySpin->setValue(limits.gtfStartBreakFrequency);
    c2Spin->setValue(limits.gtfC);
    mSpin->setValue(limits.gtfM);
    kSpin->setValue(limits.gtfK);
    j2Spin->setValue(limits.gtfJ);
    versionSpin->setValue(limits.cvtVersion);
    revisionSpin->setValue(limits.cvtRevision);
    pixelClockPrecisionSpin->setValue(limits.additionalPixelClockPrecision);
    maxActivePixelsSpin->setValue(limits.maxActivePixelsPerLine);
    preferredRefreshSpin->setValue(limits.preferredVerticalRefreshRate);
    standardBlankingCheck->setChecked(limits.standardCvtBlanking);
    reducedBlankingCheck->setChecked(limits.reducedCvtBlanking);
    hShrinkCheck->setChecked(limits.horizontalShrink);
    hStretchCheck->setChecked(limits.horizontalStretch);
    vShrinkCheck->setChecked(limits.verticalShrink);
    vStretchCheck->setChecked(limits.verticalStretch);
    // An array of any other size leaves the five supported checks as they were.
    if (limits.supportedAspectRatios.size() == 5)
    {
        supported4x3Check->setChecked(limits.supportedAspectRatios.testBit(0));
        supported16x9Check->setChecked(limits.supportedAspectRatios.testBit(1));
        supported16x10Check->setChecked(limits.supportedAspectRatios.testBit(2));
        supported5x4Check->setChecked(limits.supportedAspectRatios.testBit(3));
        supported15x9Check->setChecked(limits.supportedAspectRatios.testBit(4));
    }
    // A code no radio carries is kept and given back.
    preferredRadios->SetCode(static_cast<int>(limits.preferredAspectRatio));
}
