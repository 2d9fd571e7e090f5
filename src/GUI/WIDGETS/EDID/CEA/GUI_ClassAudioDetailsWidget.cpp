#include "GUI/WIDGETS/EDID/CEA/GUI_ClassAudioDetailsWidget.h"

#include "GUI/WIDGETS/EDITOR_KIT/KIT_CodeControls.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_StepSpin.h"

namespace
{
// The groups a format uses besides format, channels and sampling rates.
enum
{
    GROUP_BIT_DEPTH = 0x01,
    GROUP_BIT_RATE = 0x02,
    GROUP_VALUE = 0x04,
    GROUP_PROFILE = 0x08,
    GROUP_FRAME_LENGTH = 0x10,
    GROUP_MPEG_SURROUND = 0x20
};

typedef struct _AUDIO_FORMAT
{
    const char* text;
    int groups;
} T_AUDIO_FORMAT;

// Combo order: the index is the record's format. Which sampling rates and
// channel bits a format holds comes from the data model's field bits; the
// groups here are the fields of the descriptor's third byte. "Refer to Stream
// Header" holds its channel count only; MPEG-H 3D and AC-4 hold no channel
// count and, in their third byte, a 3-bit value.
const T_AUDIO_FORMAT audioFormats[CLASS_AUDIO_DETAILS_WIDGET::FORMAT_COUNT] = {
    {"Refer to Stream Header", 0},
    {"L-PCM", GROUP_BIT_DEPTH},
    {"AC-3", GROUP_BIT_RATE},
    {"MPEG-1", GROUP_BIT_RATE},
    {"MP3", GROUP_BIT_RATE},
    {"MPEG2", GROUP_BIT_RATE},
    {"AAC LC", GROUP_BIT_RATE},
    {"DTS", GROUP_BIT_RATE},
    {"ATRAC", GROUP_BIT_RATE},
    {"One Bit Audio", GROUP_VALUE},
    {"Enhanced AC-3", GROUP_VALUE},
    {"DTS-HD", GROUP_VALUE},
    {"MAT", GROUP_VALUE},
    {"DST", GROUP_VALUE},
    {"WMA Pro", GROUP_PROFILE},
    {"MPEG-4 HE AAC", GROUP_FRAME_LENGTH},
    {"MPEG-4 HE AAC v2", GROUP_FRAME_LENGTH},
    {"MPEG-4 AAC LC", GROUP_FRAME_LENGTH},
    {"DRA", 0},
    {"MPEG-4 HE AAC + MPEG Surround", GROUP_FRAME_LENGTH | GROUP_MPEG_SURROUND},
    {"MPEG-4 AAC LC + MPEG Surround", GROUP_FRAME_LENGTH | GROUP_MPEG_SURROUND},
    {"MPEG-H 3D", GROUP_VALUE},
    {"AC-4", GROUP_VALUE},
    {"L-PCM 3D", GROUP_BIT_DEPTH}};

// A format code no entry has is written by the data model in the L-PCM
// layout: it is kept and treated so.
const T_AUDIO_FORMAT unknownFormat = {"", GROUP_BIT_DEPTH};

// The formats whose format-dependent value has three bits (byte 3 bits 2-0);
// for the others it is the whole byte.
const SDWord FORMAT_MPEG_H_3D = 21;
const SDWord FORMAT_AC_4 = 22;
const int shortValueMaximum = 7;
const int byteValueMaximum = 255;

const T_AUDIO_FORMAT& FormatOf(SDWord format)
{
    return format >= 0 && format < CLASS_AUDIO_DETAILS_WIDGET::FORMAT_COUNT ? audioFormats[format]
                                                                            : unknownFormat;
}

const SDWord FORMAT_REFER_TO_STREAM = 0;
const SDWord FORMAT_LPCM_3D = 23;

// The descriptor's field bits for a format as the combo holds it.
std::array<Byte, 3> FieldBitsOf(SDWord format)
{
    return CLASS_EXTENSION_CEA_861::GetAudioFieldBits(static_cast<DWord>(qMax<SDWord>(format, 0)));
}

bool BitOf(const QBitArray& bits, int index)
{
    return index < bits.size() && bits.testBit(index);
}

void SetBitOf(QBitArray& bits, int index, bool value)
{
    if (bits.size() <= index)
    {
        bits.resize(index + 1);
    }
    bits.setBit(index, value);
}

QGroupBox* MakeGroup(const QString& title, QHBoxLayout** row)
{
    QGroupBox* group = new QGroupBox(title);
    *row = new QHBoxLayout();
    group->setLayout(*row);
    return group;
}
} // namespace

CLASS_AUDIO_DETAILS_WIDGET::CLASS_AUDIO_DETAILS_WIDGET(QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QString(), parent), column(nullptr), firstRow(nullptr), formatLabel(nullptr),
      formatCombo(nullptr), channelsLabel(nullptr), channelsSpin(nullptr), samplingGroup(nullptr),
      samplingRow(nullptr), rateChecks{}, secondRow(nullptr), bitDepthGroup(nullptr),
      bitDepthRow(nullptr), depthChecks{}, bitRateGroup(nullptr), bitRateRow(nullptr), bitRateLabel(nullptr),
      bitRateSpin(nullptr), valueGroup(nullptr), valueRow(nullptr), valueLabel(nullptr), valueSpin(nullptr),
      thirdRow(nullptr), profileGroup(nullptr), profileRow(nullptr), profileLabel(nullptr),
      profileSpin(nullptr), frameLengthGroup(nullptr), frameLengthRow(nullptr), frameLengthChecks{},
      mpegSurroundGroup(nullptr), mpegSurroundRow(nullptr), mpsCheck(nullptr), channelsValue(nullptr),
      formatCode(nullptr)
{
    InitWidget();
}

CLASS_AUDIO_DETAILS_WIDGET::~CLASS_AUDIO_DETAILS_WIDGET() = default;

void CLASS_AUDIO_DETAILS_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    column = new QVBoxLayout();
    mainLayout->addLayout(column, 1, 0, 1, 12);

    // Format and channels.
    firstRow = new QHBoxLayout();
    formatLabel = new QLabel(QStringLiteral("Audio Format: "));
    formatCombo = new QComboBox();
    QList<T_KIT_CODE_ITEM> items;
    for (int format = 0; format < FORMAT_COUNT; ++format)
    {
        items.append({format, QString::fromUtf8(audioFormats[format].text)});
    }
    formatCode = new CLASS_KIT_CODE_COMBO(formatCombo, items);
    channelsLabel = new QLabel(QStringLiteral("Max Number Of Channels: "));
    channelsSpin = new QSpinBox();
    channelsSpin->setRange(1, 8);
    channelsValue = new CLASS_KIT_KEPT_SPIN(channelsSpin);
    firstRow->addWidget(formatLabel);
    firstRow->addWidget(formatCombo);
    firstRow->addWidget(channelsLabel);
    firstRow->addWidget(channelsSpin);
    column->addLayout(firstRow);

    // Sampling rates, bits 0 to 6 of the rate array.
    samplingGroup = MakeGroup(QStringLiteral("Sampling Frequency"), &samplingRow);
    const char* rateTexts[7] = {"32kHz", "44kHz", "48kHz", "88kHz", "96kHz", "176kHz", "192kHz"};
    for (int i = 0; i < 7; ++i)
    {
        rateChecks[i] = new QCheckBox(QString::fromUtf8(rateTexts[i]));
        samplingRow->addWidget(rateChecks[i]);
    }
    column->addWidget(samplingGroup);

    // Bit depth, bit rate, format-dependent value.
    secondRow = new QHBoxLayout();
    bitDepthGroup = MakeGroup(QStringLiteral("Bit Depth"), &bitDepthRow);
    const char* depthTexts[3] = {"16Bits", "20Bits", "24Bits"};
    for (int i = 0; i < 3; ++i)
    {
        depthChecks[i] = new QCheckBox(QString::fromUtf8(depthTexts[i]));
        bitDepthRow->addWidget(depthChecks[i]);
    }
    bitRateGroup = MakeGroup(QStringLiteral("Bit Rate"), &bitRateRow);
    bitRateLabel = new QLabel(QStringLiteral("Maximum Bit Rate: "));
    // The descriptor holds the rate divided by 8 in one byte: a typed rate is
    // taken only as a multiple of 8.
    bitRateSpin = new CLASS_KIT_STEP_SPIN_BOX(8);
    bitRateSpin->setRange(0, 2040);
    bitRateRow->addWidget(bitRateLabel);
    bitRateRow->addWidget(bitRateSpin);
    valueGroup = MakeGroup(QStringLiteral("Audio Format Code Dependant"), &valueRow);
    valueLabel = new QLabel(QStringLiteral("Value: "));
    valueSpin = new QSpinBox();
    valueSpin->setRange(0, 255);
    valueRow->addWidget(valueLabel);
    valueRow->addWidget(valueSpin);
    secondRow->addWidget(bitDepthGroup);
    secondRow->addWidget(bitRateGroup);
    secondRow->addWidget(valueGroup);
    column->addLayout(secondRow);

    // Profile, AAC frame lengths, MPEG Surround.
    thirdRow = new QHBoxLayout();
    profileGroup = MakeGroup(QStringLiteral("Profile"), &profileRow);
    profileLabel = new QLabel(QStringLiteral("Profile: "));
    profileSpin = new QSpinBox();
    profileSpin->setRange(0, 7);
    profileRow->addWidget(profileLabel);
    profileRow->addWidget(profileSpin);
    frameLengthGroup = MakeGroup(QStringLiteral("AAC Audio Frame Length"), &frameLengthRow);
    frameLengthChecks[0] = new QCheckBox(QStringLiteral("960"));
    frameLengthChecks[1] = new QCheckBox(QStringLiteral("1024"));
    frameLengthRow->addWidget(frameLengthChecks[0]);
    frameLengthRow->addWidget(frameLengthChecks[1]);
    mpegSurroundGroup = MakeGroup(QStringLiteral("MPEG Surround"), &mpegSurroundRow);
    mpsCheck = new QCheckBox(QStringLiteral("MPS"));
    mpegSurroundRow->addWidget(mpsCheck);
    thirdRow->addWidget(profileGroup);
    thirdRow->addWidget(frameLengthGroup);
    thirdRow->addWidget(mpegSurroundGroup);
    column->addLayout(thirdRow);

    bitRateSpin->setToolTip(QStringLiteral("0 - 2040 kbps"));
    profileSpin->setToolTip(QStringLiteral("0 - 7"));
    valueSpin->setToolTip(QStringLiteral("0 - 7"));

    KitQueued(formatCombo, &QComboBox::currentIndexChanged, this,
              &CLASS_AUDIO_DETAILS_WIDGET::OnAudioFormatComboBoxCurrentIndexChanged);
    // Once the user picks another format, the descriptor is the one the form
    // shows: the loaded channel count the spin could not show (0 for the
    // formats without a channel field) and the loaded reserved bits are
    // dropped.
    connect(formatCombo, &QComboBox::currentIndexChanged, this,
            [this](int)
            {
                if (settingDescriptor)
                {
                    return;
                }
                channelsValue->SetValue(channelsSpin->value());
                keptReservedBits = {};
            });
    OnAudioFormatComboBoxCurrentIndexChanged(formatCombo->currentIndex());
}

void CLASS_AUDIO_DETAILS_WIDGET::ApplyFormat(SDWord format)
{
    const int groups = FormatOf(format).groups;
    const std::array<Byte, 3> fieldBits = FieldBitsOf(format);
    // L-PCM 3D counts up to 32 channels (five bits); the others up to 8.
    channelsSpin->setMaximum(format == FORMAT_LPCM_3D ? 32 : 8);
    channelsSpin->setEnabled((fieldBits[0] & 0x07) != 0);
    valueSpin->setMaximum(format == FORMAT_MPEG_H_3D || format == FORMAT_AC_4 ? shortValueMaximum
                                                                              : byteValueMaximum);
    for (int bit = 0; bit < 7; ++bit)
    {
        rateChecks[bit]->setEnabled(((fieldBits[1] >> bit) & 1) != 0);
    }
    bitDepthGroup->setEnabled((groups & GROUP_BIT_DEPTH) != 0);
    bitRateGroup->setEnabled((groups & GROUP_BIT_RATE) != 0);
    valueGroup->setEnabled((groups & GROUP_VALUE) != 0);
    profileGroup->setEnabled((groups & GROUP_PROFILE) != 0);
    frameLengthGroup->setEnabled((groups & GROUP_FRAME_LENGTH) != 0);
    mpegSurroundGroup->setEnabled((groups & GROUP_MPEG_SURROUND) != 0);
}

void CLASS_AUDIO_DETAILS_WIDGET::ShowUnheldBoxes(SDWord format)
{
    // A rate or bit depth box the format does not hold shows what the
    // descriptor carries in its place: the reserved bit kept from the loaded
    // descriptor where the place is reserved for the format, else nothing.
    const int groups = FormatOf(format).groups;
    const std::array<Byte, 3> fieldBits = FieldBitsOf(format);
    const auto kept = [this, &fieldBits](int byte, int bit)
    { return ((fieldBits[byte] >> bit) & 1) == 0 && ((keptReservedBits[byte] >> bit) & 1) != 0; };
    for (int bit = 0; bit < 7; ++bit)
    {
        if (((fieldBits[1] >> bit) & 1) == 0)
        {
            rateChecks[bit]->setChecked(kept(1, bit));
        }
    }
    if ((groups & GROUP_BIT_DEPTH) == 0)
    {
        for (int bit = 0; bit < 3; ++bit)
        {
            depthChecks[bit]->setChecked(kept(2, bit));
        }
    }
}

void CLASS_AUDIO_DETAILS_WIDGET::OnAudioFormatComboBoxCurrentIndexChanged(SDWord index)
{
    if (index < 0 || index >= formatCombo->count())
    {
        return;
    }
    // The item's code: the entry's index, or the code of a kept unknown format.
    const SDWord format = formatCombo->itemData(index).toInt();
    ApplyFormat(format);
    ShowUnheldBoxes(format);
}

void CLASS_AUDIO_DETAILS_WIDGET::GetAudioDescriptor(
    CLASS_EXTENSION_CEA_861::T_AUDIO_DESCRIPTOR& audioDescriptor)
{
    const SDWord format = formatCode->GetCode(0);
    const T_AUDIO_FORMAT& entry = FormatOf(format);
    audioDescriptor.format = static_cast<DWord>(format);
    // Every format keeps its channel count, also format 0 whose descriptor
    // carries one.
    audioDescriptor.maxChannels = static_cast<SDWord>(channelsValue->GetValue());
    audioDescriptor.reservedBits = keptReservedBits;
    if (format == FORMAT_REFER_TO_STREAM)
    {
        audioDescriptor.sampleRates = QBitArray(7);
        audioDescriptor.bitDepths = QBitArray(3);
        return;
    }
    const std::array<Byte, 3> fieldBits = FieldBitsOf(format);
    for (int bit = 0; bit < 7; ++bit)
    {
        if ((fieldBits[1] >> bit) & 1)
        {
            SetBitOf(audioDescriptor.sampleRates, bit, rateChecks[bit]->isChecked());
        }
    }
    if (entry.groups & GROUP_BIT_DEPTH)
    {
        for (int bit = 0; bit < 3; ++bit)
        {
            SetBitOf(audioDescriptor.bitDepths, bit, depthChecks[bit]->isChecked());
        }
    }
    if (entry.groups & GROUP_BIT_RATE)
    {
        audioDescriptor.maxBitRate = bitRateSpin->value();
    }
    if (entry.groups & GROUP_VALUE)
    {
        audioDescriptor.formatDependentValue = valueSpin->value();
    }
    if (entry.groups & GROUP_PROFILE)
    {
        audioDescriptor.profile = profileSpin->value();
    }
    if (entry.groups & GROUP_FRAME_LENGTH)
    {
        SetBitOf(audioDescriptor.aacFrameLengths, 0, frameLengthChecks[0]->isChecked());
        SetBitOf(audioDescriptor.aacFrameLengths, 1, frameLengthChecks[1]->isChecked());
        // Only the two MPEG Surround formats carry the flag.
        if (entry.groups & GROUP_MPEG_SURROUND)
        {
            audioDescriptor.mpegSurround = mpsCheck->isChecked();
        }
    }
}

void CLASS_AUDIO_DETAILS_WIDGET::SetAudioDescriptor(
    const CLASS_EXTENSION_CEA_861::T_AUDIO_DESCRIPTOR& audioDescriptor)
{
    const SDWord format = static_cast<SDWord>(qMin<DWord>(audioDescriptor.format, 0x7FFFFFFFu));
    settingDescriptor = true;
    formatCode->SetCode(format);
    settingDescriptor = false;
    keptReservedBits = audioDescriptor.reservedBits;
    // The format's ranges and enabled controls first, so that no value is
    // held to the previous format's range; they are in place when the set
    // returns, not only once the queued rule has run.
    ApplyFormat(format);
    channelsValue->SetValue(audioDescriptor.maxChannels);
    for (int bit = 0; bit < 7; ++bit)
    {
        rateChecks[bit]->setChecked(BitOf(audioDescriptor.sampleRates, bit));
    }
    for (int bit = 0; bit < 3; ++bit)
    {
        depthChecks[bit]->setChecked(BitOf(audioDescriptor.bitDepths, bit));
    }
    bitRateSpin->setValue(audioDescriptor.maxBitRate);
    valueSpin->setValue(audioDescriptor.formatDependentValue);
    profileSpin->setValue(audioDescriptor.profile);
    frameLengthChecks[0]->setChecked(BitOf(audioDescriptor.aacFrameLengths, 0));
    frameLengthChecks[1]->setChecked(BitOf(audioDescriptor.aacFrameLengths, 1));
    mpsCheck->setChecked(audioDescriptor.mpegSurround);
    ShowUnheldBoxes(format);
}
