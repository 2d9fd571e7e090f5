#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassTimingDataWidget.h"

// The page's controls are built with the timing editors; until then the
// page shows its title and the accessors answer the initial values.

CLASS_TIMING_DATA_WIDGET::CLASS_TIMING_DATA_WIDGET(const QString& title, int timingType, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), pageGrid(new QGridLayout()), timingType(timingType),
      verticalPolarity(true), horizontalPolarity(true)
{
    verticalPolarityGroup = new QButtonGroup(this);
    horizontalPolarityGroup = new QButtonGroup(this);
    InitWidget();
    InitTimingWidget(timingType);
}

CLASS_TIMING_DATA_WIDGET::~CLASS_TIMING_DATA_WIDGET() = default;

void CLASS_TIMING_DATA_WIDGET::InitTimingWidget(int)
{
    pageGrid->setHorizontalSpacing(12);
    pageGrid->setVerticalSpacing(12);
    pageGrid->setContentsMargins(12, 12, 12, 12);
    mainLayout->addLayout(pageGrid, 1, 0, 1, 12);
}

int CLASS_TIMING_DATA_WIDGET::GetTimingType() const
{
    return timingType;
}
void CLASS_TIMING_DATA_WIDGET::SetTimingType(int type)
{
    timingType = type;
}
bool CLASS_TIMING_DATA_WIDGET::IsInterlaced() const
{
    return interlacedCheck != nullptr && interlacedCheck->isChecked();
}
void CLASS_TIMING_DATA_WIDGET::SetInterlaced(bool interlaced)
{
    if (interlacedCheck != nullptr)
        interlacedCheck->setChecked(interlaced);
}
bool CLASS_TIMING_DATA_WIDGET::IsPreferred() const
{
    return preferredCheck != nullptr && preferredCheck->isChecked();
}
void CLASS_TIMING_DATA_WIDGET::SetPreferred(bool preferred)
{
    if (preferredCheck != nullptr)
        preferredCheck->setChecked(preferred);
}
int CLASS_TIMING_DATA_WIDGET::GetAspectRatio() const
{
    return 4;
}
void CLASS_TIMING_DATA_WIDGET::SetAspectRatio(int) {}
int CLASS_TIMING_DATA_WIDGET::GetStereoMode() const
{
    return stereoCombo != nullptr ? stereoCombo->currentIndex() : 3;
}
void CLASS_TIMING_DATA_WIDGET::SetStereoMode(int mode)
{
    if (stereoCombo != nullptr)
        stereoCombo->setCurrentIndex(mode);
}
bool CLASS_TIMING_DATA_WIDGET::IsReducedBlanking() const
{
    return reducedBlankingCheck != nullptr && reducedBlankingCheck->isChecked();
}
void CLASS_TIMING_DATA_WIDGET::SetReducedBlanking(bool reducedBlanking)
{
    if (reducedBlankingCheck != nullptr)
        reducedBlankingCheck->setChecked(reducedBlanking);
}
bool CLASS_TIMING_DATA_WIDGET::IsFractionalRate() const
{
    return fractionalRateCheck != nullptr && fractionalRateCheck->isChecked();
}
void CLASS_TIMING_DATA_WIDGET::SetFractionalRate(bool fractionalRate)
{
    if (fractionalRateCheck != nullptr)
        fractionalRateCheck->setChecked(fractionalRate);
}
bool CLASS_TIMING_DATA_WIDGET::HasAdditionalInfo() const
{
    return additionalInfoCheck != nullptr && additionalInfoCheck->isChecked();
}
void CLASS_TIMING_DATA_WIDGET::SetAdditionalInfo(bool additionalInfo)
{
    if (additionalInfoCheck != nullptr)
        additionalInfoCheck->setChecked(additionalInfo);
}
bool CLASS_TIMING_DATA_WIDGET::GetHPolarity() const
{
    return horizontalPolarity;
}
bool CLASS_TIMING_DATA_WIDGET::GetVPolarity() const
{
    return verticalPolarity;
}
void CLASS_TIMING_DATA_WIDGET::SetHPolarity(bool positive)
{
    horizontalPolarity = positive;
}
void CLASS_TIMING_DATA_WIDGET::SetVPolarity(bool positive)
{
    verticalPolarity = positive;
}
void CLASS_TIMING_DATA_WIDGET::SLOT_ManageAdditionalType6Widgets(SDWord) {}
