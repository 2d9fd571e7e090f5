/*
 * Builds the audio page of the wizard: a channel spin box and one check box per sample rate and
 * per sample size, taken from the shared name lists. Each user change emits
 * SIGNAL_ChangeInConfiguration with page type 3. GetAudioSettings collects the check boxes into
 * bit arrays and name lists whose indexes match the name lists. ResetPage puts the controls back
 * to their defaults, and SetInformationText shows or hides a hint line.
 */
#include "GUI/WIDGETS/WIZARD/GUI_ClassWizardAudioSettings.h"

#include <QLabel>

#include "GUI/WIDGETS/WIZARD/GUI_WizardPageLook.h"

namespace
{
// Matches the wizard's audio page number, which the signal reports.
constexpr DWord PAGE_TYPE = 3;

// Rates checked by default: 44.1 and 48 kHz.
Bool IsDefaultRate(int index)
{
    // The index is a position in AudioSampleRateNameList.
    return index == 1 || index == 2;
}
} // namespace

CLASS_WIZARD_AUDIO_SETTINGS::CLASS_WIZARD_AUDIO_SETTINGS(QWidget* parent)
    : QWidget(parent), grid(new QGridLayout()), channels(new QSpinBox()), hintLabel(new QLabel())
{
    InitWidget();
}

void CLASS_WIZARD_AUDIO_SETTINGS::InitWidget()
{
    const auto changed = [this]() { emit SIGNAL_ChangeInConfiguration(PAGE_TYPE); };
    auto* linearPcm = new QLabel(QStringLiteral("Linear PCM"));

    for (int i = 0; i < AudioSampleRateNameList.size(); ++i)
    {
        auto* box = new QCheckBox();
        box->setChecked(IsDefaultRate(i));
        // clicked fires only for user clicks, not for setChecked, so ResetPage does not emit a
        // change for each box.
        connect(box, &QCheckBox::clicked, this, changed, Qt::QueuedConnection);
        sampleRateBoxes.append(box);
    }
    for (int i = 0; i < AudioSampleSizeNameList.size(); ++i)
    {
        auto* box = new QCheckBox();
        box->setChecked(true);
        connect(box, &QCheckBox::clicked, this, changed, Qt::QueuedConnection);
        sampleSizeBoxes.append(box);
    }
    // The spin box allows 1 to 8 channels and starts at 2; valueChanged is emitted only when the
    // value really changes.
    channels->setRange(1, 8);
    channels->setValue(2);
    connect(channels, &QSpinBox::valueChanged, this, changed, Qt::QueuedConnection);

    grid->setHorizontalSpacing(WIZARD_GRID_SPACING);
    grid->setVerticalSpacing(WIZARD_GRID_SPACING);
    grid->addWidget(WizardTitleLabel(QStringLiteral("Audio Settings")), 0, 0, 1, 3, Qt::AlignLeft);
    grid->addItem(WizardGap(), 0, 3, 1, 5);
    grid->addWidget(new QLabel(QStringLiteral("Audio Format")), 1, 0, 1, 2);
    grid->addWidget(linearPcm, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Number of Channels")), 2, 0, 1, 2);
    grid->addWidget(channels, 2, 2, 1, 3);
    // The label spans rows 3 to 5, which hold up to six rate boxes at two per row.
    grid->addWidget(new QLabel(QStringLiteral("Audio Frequencies")), 3, 0, 3, 2,
                    Qt::AlignTop | Qt::AlignLeft);
    // Two boxes a row: label and box at columns 2-3, then 5-6.
    for (int i = 0; i < sampleRateBoxes.size(); ++i)
    {
        // Example: i = 3 gives row 4 and column 5, with its box in column 6.
        const int row = 3 + i / 2;
        const int column = (i % 2 == 0) ? 2 : 5;
        grid->addWidget(new QLabel(AudioSampleRateNameList.at(i)), row, column);
        grid->addWidget(sampleRateBoxes.at(i), row, column + 1);
    }
    // Sample sizes start at row 7, after the rate rows, with the same two-per-row layout.
    grid->addWidget(new QLabel(QStringLiteral("Audio Bit Sampling")), 7, 0, 1, 2,
                    Qt::AlignTop | Qt::AlignLeft);
    for (int i = 0; i < sampleSizeBoxes.size(); ++i)
    {
        const int row = 7 + i / 2;
        const int column = (i % 2 == 0) ? 2 : 5;
        grid->addWidget(new QLabel(AudioSampleSizeNameList.at(i)), row, column);
        grid->addWidget(sampleSizeBoxes.at(i), row, column + 1);
    }
    grid->addItem(WizardGap(), 9, 0, 1, 8);
    hintLabel->setStyleSheet(WIZARD_INFORMATION_STYLE);
    hintLabel->hide();
    // The hint shares row 9 with a gap item and stays hidden until SetInformationText gets
    // non-empty text.
    grid->addWidget(hintLabel, 9, 0, 1, 8, Qt::AlignCenter);
    auto* informationText = new QLabel(QStringLiteral(
        "For more audio features, please select the advanced configuration mode in the next Screen."));
    grid->addLayout(WizardInformationRow(new QLabel(), informationText), 10, 0, 1, 8, Qt::AlignCenter);
    setLayout(grid);
}

T_WIZARD_AUDIO_SETTINGS CLASS_WIZARD_AUDIO_SETTINGS::GetAudioSettings()
{
    T_WIZARD_AUDIO_SETTINGS record;
    record.channels = DWord(channels->value());
    // Both bit arrays are sized to the name lists, so bit i matches name i even when box i is
    // unchecked.
    record.frequencies = QBitArray(AudioSampleRateNameList.size());
    record.bitDepths = QBitArray(AudioSampleSizeNameList.size());
    for (int i = 0; i < sampleRateBoxes.size(); ++i)
    {
        if (sampleRateBoxes.at(i)->isChecked())
        {
            // Example: with only boxes 1 and 2 checked, bits 1 and 2 are set and two names are
            // appended, in list order.
            record.frequencies.setBit(i);
            record.frequencyNames.append(AudioSampleRateNameList.at(i));
        }
    }
    for (int i = 0; i < sampleSizeBoxes.size(); ++i)
    {
        if (sampleSizeBoxes.at(i)->isChecked())
        {
            record.bitDepths.setBit(i);
            record.bitDepthNames.append(AudioSampleSizeNameList.at(i));
        }
    }
    return record;
}

void CLASS_WIZARD_AUDIO_SETTINGS::SetInformationText(const QString& text)
{
    hintLabel->setText(text);
    hintLabel->setVisible(!text.isEmpty());
}

void CLASS_WIZARD_AUDIO_SETTINGS::ResetPage()
{
    channels->setValue(2);
    for (int i = 0; i < sampleRateBoxes.size(); ++i)
    {
        // setChecked does not emit clicked, so resetting the boxes emits no change signals of its
        // own.
        sampleRateBoxes.at(i)->setChecked(IsDefaultRate(i));
    }
    for (QCheckBox* box : sampleSizeBoxes)
    {
        box->setChecked(true);
    }
}
