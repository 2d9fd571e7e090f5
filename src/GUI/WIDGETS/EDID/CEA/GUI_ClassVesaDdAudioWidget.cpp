/*
 * Builds the audio part of the VESA display device form: three flag check boxes and an audio delay
 * spin in one grid. GetVesaDdAudio and SetVesaDdAudio copy the same four fields between those
 * controls and a T_VESA_DD_AUDIO, and the widget keeps no other state.
 */
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVesaDdAudioWidget.h"

CLASS_VESA_DD_AUDIO_WIDGET::CLASS_VESA_DD_AUDIO_WIDGET(QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Audio"), parent)
{
    InitWidget();
}

CLASS_VESA_DD_AUDIO_WIDGET::~CLASS_VESA_DD_AUDIO_WIDGET() = default;

void CLASS_VESA_DD_AUDIO_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    gridLayout = new QGridLayout();
    mainLayout->addLayout(gridLayout, 1, 0, 1, 12);

    audioOnVideoCheckBox = new QCheckBox(QStringLiteral("Audio On Video Interface"));
    separateAudioCheckBox = new QCheckBox(QStringLiteral("Separate Audio Input"));
    audioOverrideCheckBox = new QCheckBox(QStringLiteral("Audio Input Override"));
    audioDelayLabel = new QLabel(QStringLiteral("Audio Delay: "));
    audioDelaySpinBox = new QSpinBox();
    // The block holds the delay in steps of 2 ms.
    audioDelaySpinBox->setRange(-254, 254);
    // The step only affects the arrows and wheel, so a typed odd value such as 3 is kept and read
    // back as 3.
    audioDelaySpinBox->setSingleStep(2);
    audioDelaySpinBox->setValue(0);

    gridLayout->addWidget(audioOnVideoCheckBox, 0, 0);
    gridLayout->addWidget(separateAudioCheckBox, 1, 0);
    gridLayout->addWidget(audioOverrideCheckBox, 2, 0);
    gridLayout->addWidget(audioDelayLabel, 3, 0);
    gridLayout->addWidget(audioDelaySpinBox, 3, 1);
}

void CLASS_VESA_DD_AUDIO_WIDGET::GetVesaDdAudio(CLASS_EXTENSION_CEA_861::T_VESA_DD_AUDIO& audio)
{
    audio.audioOnVideoInterface = audioOnVideoCheckBox->isChecked();
    audio.separateAudioInput = separateAudioCheckBox->isChecked();
    audio.audioInputOverride = audioOverrideCheckBox->isChecked();
    // The delay is written as shown, a signed value from -254 to 254.
    audio.audioDelay = audioDelaySpinBox->value();
}

void CLASS_VESA_DD_AUDIO_WIDGET::SetVesaDdAudio(const CLASS_EXTENSION_CEA_861::T_VESA_DD_AUDIO& audio)
{
    audioOnVideoCheckBox->setChecked(audio.audioOnVideoInterface);
    separateAudioCheckBox->setChecked(audio.separateAudioInput);
    audioOverrideCheckBox->setChecked(audio.audioInputOverride);
    // Values outside -254..254 are clamped by the spin.
    audioDelaySpinBox->setValue(audio.audioDelay);
}
