/*
 * Builds and drives the Display Parameters editor. InitBlockWidget creates the spins and the eight
 * feature boxes and lays them out under the shared header rows. SLOT_UpdateDisplayParameters
 * copies a block's data into them. SaveCurrentConfiguration reads them back into a fresh data
 * struct, stores it in the block, writes the header and has the block rebuild its raw bytes. The
 * constructor calls InitWidget before InitBlockWidget, which places its layout into mainLayout at
 * row 1. Image sizes and gamma pass through kept-value wrappers, while the other spins are read
 * and set directly.
 */
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayParameters.h"

#include <cmath>

#include <QHBoxLayout>
#include <QLabel>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_CodeControls.h"

namespace
{
// The feature check boxes in the order of the feature byte's bits 0-7.
const char* const FEATURE_TEXTS[8] = {
    "De-Interlacing",
    "Support AI bit",
    "Fixed Pixel Format",
    "Fixed Timing",
    "Display Power Managment (DPM)",
    "Audio input override",
    "Separate audio inputs",
    "Audio support on video interface",
};

// Puts two captioned controls side by side in one row, each with stretch factor 0. The caller adds
// the returned layout to a parent layout, which takes ownership of it.
QHBoxLayout* PairLine(const QString& firstCaption, QWidget* first, const QString& secondCaption,
                      QWidget* second)
{
    QHBoxLayout* line = new QHBoxLayout();
    line->addWidget(new QLabel(firstCaption), 0);
    line->addWidget(first, 0);
    line->addWidget(new QLabel(secondCaption), 0);
    line->addWidget(second, 0);
    return line;
}

// Decimals are set before the range because QDoubleSpinBox rounds its range and value to the
// current decimals. The value then starts at the minimum: 0.1 mm for the image sizes, 1.00 for
// gamma. An empty tool tip leaves the spin's tool tip unchanged.
void SetRange(QDoubleSpinBox* spin, double minimum, double maximum, int decimals, const QString& toolTip)
{
    spin->setDecimals(decimals);
    spin->setRange(minimum, maximum);
    spin->setValue(minimum);
    if (!toolTip.isEmpty())
        spin->setToolTip(toolTip);
}
} // namespace

CLASS_GUI_DISPLAY_PARAMETERS::CLASS_GUI_DISPLAY_PARAMETERS(CLASS_DISPLAY_PARAMETERS_BLOCK* block,
                                                           QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Display Parameters"), parent), T_KIT_DISPLAYID_FRAME(block)
{
    InitWidget();
    InitBlockWidget();
}

CLASS_GUI_DISPLAY_PARAMETERS::~CLASS_GUI_DISPLAY_PARAMETERS() = default;

void CLASS_GUI_DISPLAY_PARAMETERS::InitBlockWidget()
{
    mainBlockLayout = new QVBoxLayout();
    horizontalImageSizeSpin = new QDoubleSpinBox();
    verticalImageSizeSpin = new QDoubleSpinBox();
    horizontalPixelCountSpin = new QDoubleSpinBox();
    verticalPixelCountSpin = new QDoubleSpinBox();
    // Appends in FEATURE_TEXTS order, so featureChecks index k is the check box for bit k. Loading
    // and saving both rely on this position.
    for (const char* text : FEATURE_TEXTS)
        featureChecks.append(new QCheckBox(QString::fromLatin1(text)));
    gammaSpin = new QDoubleSpinBox();
    aspectRatioSpin = new QDoubleSpinBox();
    overallDepthSpin = new QSpinBox();
    deviceDepthSpin = new QSpinBox();

    // Image sizes in steps of 0.1 mm (16 bits); gamma and aspect ratio in
    // hundredths above 1.00 (one byte each).
    SetRange(horizontalImageSizeSpin, 0.1, 6553.5, 1, QStringLiteral("0.1 - 6553.5 mm"));
    SetRange(verticalImageSizeSpin, 0.1, 6553.5, 1, QStringLiteral("0.1 - 6553.5 mm"));
    // Pixel counts use double spins with 0 decimals, so they show whole numbers from 0 to 65535
    // and have no tool tip.
    SetRange(horizontalPixelCountSpin, 0.0, 65535.0, 0, QString());
    SetRange(verticalPixelCountSpin, 0.0, 65535.0, 0, QString());
    SetRange(gammaSpin, 1.00, 3.54, 2, QStringLiteral("1.00 - 3.54"));
    SetRange(aspectRatioSpin, 1.00, 3.55, 2, QStringLiteral("1.00 - 3.55"));
    for (QSpinBox* depth : {overallDepthSpin, deviceDepthSpin})
    {
        depth->setRange(1, 16);
        depth->setValue(1);
        depth->setToolTip(QStringLiteral("1 - 16"));
    }
    // The wrappers are created after the ranges are set. The aspect ratio spin has no wrapper, so
    // QDoubleSpinBox::setValue clamps a loaded aspect ratio into 1.00 to 3.55.
    horizontalImageSize = new CLASS_KIT_KEPT_DOUBLE_SPIN(horizontalImageSizeSpin);
    verticalImageSize = new CLASS_KIT_KEPT_DOUBLE_SPIN(verticalImageSizeSpin);
    gamma = new CLASS_KIT_KEPT_DOUBLE_SPIN(gammaSpin);

    QGridLayout* headerGrid = new QGridLayout();
    AddHeaderRows(headerGrid, 0, true);

    mainBlockLayout->addLayout(headerGrid);
    mainBlockLayout->addLayout(PairLine(QStringLiteral("H. Image size:"), horizontalImageSizeSpin,
                                        QStringLiteral("V. Image size:"), verticalImageSizeSpin));
    mainBlockLayout->addLayout(PairLine(QStringLiteral("H. Pixel count:"), horizontalPixelCountSpin,
                                        QStringLiteral("V. Pixel count:"), verticalPixelCountSpin));
    mainBlockLayout->addLayout(PairLine(QStringLiteral("Aspect ratio:"), aspectRatioSpin,
                                        QStringLiteral("Gamma value:"), gammaSpin));
    mainBlockLayout->addLayout(PairLine(QStringLiteral("Color depth (Overall):"), overallDepthSpin,
                                        QStringLiteral("Color depth (Device):"), deviceDepthSpin));
    for (QCheckBox* check : featureChecks)
        mainBlockLayout->addWidget(check);

    // The block's layout goes in row 1 and spans all eight columns of mainLayout.
    mainLayout->addLayout(mainBlockLayout, 1, 0, 1, 8);
}

void CLASS_GUI_DISPLAY_PARAMETERS::SLOT_UpdateDisplayParameters(CLASS_DISPLAY_PARAMETERS_BLOCK* block)
{
    // When HoldForLoad refuses the block, nothing is loaded and the controls keep their current
    // values.
    if (!HoldForLoad(block))
        return;
    const T_DISPLAY_PARAMETERS_DATA data = block->GetDisplayParametersData();
    horizontalImageSize->SetValue(static_cast<double>(data.horizontalImageSize));
    verticalImageSize->SetValue(static_cast<double>(data.verticalImageSize));
    // These go straight to the spins, so setValue clamps them into 0 to 65535.
    horizontalPixelCountSpin->setValue(data.horizontalPixelCount);
    verticalPixelCountSpin->setValue(data.verticalPixelCount);
    overallDepthSpin->setValue(data.overallColorDepth);
    deviceDepthSpin->setValue(data.deviceColorDepth);
    aspectRatioSpin->setValue(data.aspectRatio);
    gamma->SetValue(data.gamma);
    // Listed in the same bit order as FEATURE_TEXTS, so entry k sets the check box for bit k.
    const bool features[8] = {data.deInterlacing,          data.aiSupport,
                              data.fixedPixelFormat,       data.fixedTiming,
                              data.displayPowerManagement, data.audioInputOverride,
                              data.separateAudioInputs,    data.audioSupportOnVideoInterface};
    for (int k = 0; k < 8; ++k)
        featureChecks.at(k)->setChecked(features[k]);
    ShowHeader();
}

void CLASS_GUI_DISPLAY_PARAMETERS::SaveCurrentConfiguration()
{
    CLASS_DISPLAY_PARAMETERS_BLOCK* block = GetDataBlock();
    if (block == nullptr)
        return;
    // Starts from a fresh struct rather than the block's current data, so each value saved here
    // comes from a control.
    T_DISPLAY_PARAMETERS_DATA data;
    data.horizontalImageSize = static_cast<float>(horizontalImageSize->GetValue());
    data.verticalImageSize = static_cast<float>(verticalImageSize->GetValue());
    // The spin shows whole numbers; trunc drops any fraction left in the double before the cast.
    // For example, 1920.0 becomes 1920.
    data.horizontalPixelCount = static_cast<SDWord>(std::trunc(horizontalPixelCountSpin->value()));
    data.verticalPixelCount = static_cast<SDWord>(std::trunc(verticalPixelCountSpin->value()));
    data.overallColorDepth = overallDepthSpin->value();
    data.deviceColorDepth = deviceDepthSpin->value();
    data.aspectRatio = aspectRatioSpin->value();
    data.gamma = gamma->GetValue();
    data.deInterlacing = featureChecks.at(0)->isChecked();
    data.aiSupport = featureChecks.at(1)->isChecked();
    data.fixedPixelFormat = featureChecks.at(2)->isChecked();
    data.fixedTiming = featureChecks.at(3)->isChecked();
    data.displayPowerManagement = featureChecks.at(4)->isChecked();
    data.audioInputOverride = featureChecks.at(5)->isChecked();
    data.separateAudioInputs = featureChecks.at(6)->isChecked();
    data.audioSupportOnVideoInterface = featureChecks.at(7)->isChecked();
    // UpdateRawData runs last so the rebuilt bytes include both the new data and the header just
    // written.
    block->SetDisplayParametersData(data);
    WriteHeader();
    block->UpdateRawData();
}
