/*
 * Builds the HDR static metadata editor and converts between the spin boxes' 8-bit code values and
 * the record's luminances. The three Enable checks are wired directly to rule handlers that keep
 * the present luminances in order by checking or unchecking one another. These handlers nest, so
 * ruleDepth counts them and EndRule lets only the outermost emit SIGNAL_ConfigurationChanged.
 * SetHdrStaticMetadata raises loading so that showing a record emits nothing, and keeps the bits
 * no control shows so that GetHdrStaticMetadata can give them back.
 */
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdrStaticMetadataWidget.h"

#include <cmath>

namespace
{
// A computed code value: nearest integer, halves away from zero, held to
// 0-255; a result that is not a finite number gives 0.
SDWord HeldCode(double value)
{
    // CodeFromLuminance(0) takes the logarithm of 0, which gives minus infinity, so the code is 0.
    if (!std::isfinite(value))
    {
        return 0;
    }
    const double rounded = std::round(value);
    // A luminance below 50 cd/m2 gives a negative code: 25 gives 32 x log2(0.5) = -32, which is
    // held to 0.
    if (rounded <= 0.0)
    {
        return 0;
    }
    // 254.6 rounds to 255, and 300.2 is held to 255.
    return rounded >= 255.0 ? 255 : static_cast<SDWord>(rounded);
}

QGroupBox* MakeGroup(const QString& title, QVBoxLayout** box)
{
    // setLayout hands the new layout to the group; the caller gets the layout back through box.
    QGroupBox* group = new QGroupBox(title);
    *box = new QVBoxLayout();
    group->setLayout(*box);
    return group;
}

bool IsChecked(SDWord state)
{
    // A partly checked state also counts as checked.
    return state != Qt::Unchecked;
}
} // namespace

CLASS_HDR_STATIC_METADATA_WIDGET::CLASS_HDR_STATIC_METADATA_WIDGET(QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("HDR Static Metadata"), parent), contentBox(nullptr),
      topRow(nullptr), eotfGroup(nullptr), eotfBox(nullptr), sdrCheck(nullptr), hdrCheck(nullptr),
      st2084Check(nullptr), hlgCheck(nullptr), descriptorGroup(nullptr), descriptorBox(nullptr),
      type1Check(nullptr), luminanceRow(nullptr), maxGroup(nullptr), maxBox(nullptr), maxEnableCheck(nullptr),
      maxSpin(nullptr), frameAverageGroup(nullptr), frameAverageBox(nullptr),
      frameAverageEnableCheck(nullptr), frameAverageSpin(nullptr), minGroup(nullptr), minBox(nullptr),
      minEnableCheck(nullptr), minSpin(nullptr)
{
    // Every pointer starts null; InitWidget creates the controls.
    InitWidget();
}

CLASS_HDR_STATIC_METADATA_WIDGET::~CLASS_HDR_STATIC_METADATA_WIDGET() = default;

void CLASS_HDR_STATIC_METADATA_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    contentBox = new QVBoxLayout();
    mainLayout->addLayout(contentBox, 1, 0, 1, 6);

    topRow = new QHBoxLayout();
    contentBox->addLayout(topRow);
    eotfGroup = MakeGroup(QStringLiteral("Supported Electro-Optical Transfert Function"), &eotfBox);
    sdrCheck = new QCheckBox(QStringLiteral("Traditional Gamma - SDR Luminance Range"));
    hdrCheck = new QCheckBox(QStringLiteral("Traditional Gamma - HDR Luminance Range"));
    st2084Check = new QCheckBox(QStringLiteral("SMPTE ST 2084"));
    hlgCheck = new QCheckBox(QStringLiteral("HLG ITU-R BT.2100"));
    eotfBox->addWidget(sdrCheck);
    eotfBox->addWidget(hdrCheck);
    eotfBox->addWidget(st2084Check);
    eotfBox->addWidget(hlgCheck);
    topRow->addWidget(eotfGroup);
    descriptorGroup = MakeGroup(QStringLiteral("Supported Static Metadata Descriptor"), &descriptorBox);
    type1Check = new QCheckBox(QStringLiteral("Static Metadata Type 1"));
    descriptorBox->addWidget(type1Check);
    topRow->addWidget(descriptorGroup);

    luminanceRow = new QHBoxLayout();
    contentBox->addLayout(luminanceRow);
    // Each luminance gets a group with an Enable check and a spin box for its code value, 0-255
    // being the range of one byte.
    const auto addLuminance = [this](const QString& groupTitle, QGroupBox** group, QVBoxLayout** box,
                                     QCheckBox** enable, QSpinBox** spin)
    {
        *group = MakeGroup(groupTitle, box);
        *enable = new QCheckBox(QStringLiteral("Enable"));
        *spin = new QSpinBox();
        (*spin)->setRange(0, 255);
        (*box)->addWidget(*enable);
        (*box)->addWidget(*spin);
        luminanceRow->addWidget(*group);
    };
    addLuminance(QStringLiteral("Desired Content Max Luminance"), &maxGroup, &maxBox, &maxEnableCheck,
                 &maxSpin);
    addLuminance(QStringLiteral("Desired Content Max Frame-Average Luminance"), &frameAverageGroup,
                 &frameAverageBox, &frameAverageEnableCheck, &frameAverageSpin);
    addLuminance(QStringLiteral("Desired Content Min Luminance"), &minGroup, &minBox, &minEnableCheck,
                 &minSpin);

    // The spin boxes start disabled to match their unchecked Enable checks; only the rule handlers
    // enable them.
    maxSpin->setEnabled(false);
    frameAverageSpin->setEnabled(false);
    minSpin->setEnabled(false);

    const QString luminanceTip =
        QStringLiteral("Luminance value = 50 . 2<sup>CV/32</sup> (cd/m<sup>2</sup>)");
    maxSpin->setToolTip(luminanceTip);
    frameAverageSpin->setToolTip(luminanceTip);
    minSpin->setToolTip(
        QStringLiteral("Luminance value = Max Luminance . (CV/255)<sup>2</sup> / 100 (cd/m<sup>2</sup>)"));

    // Direct: a check that a rule changes runs its own rule within the same call.
    connect(maxEnableCheck, &QCheckBox::stateChanged, this,
            &CLASS_HDR_STATIC_METADATA_WIDGET::OnMaxLuminanceCheckBoxStateChanged, Qt::DirectConnection);
    connect(frameAverageEnableCheck, &QCheckBox::stateChanged, this,
            &CLASS_HDR_STATIC_METADATA_WIDGET::OnFrameAverageLuminanceCheckBoxStateChanged,
            Qt::DirectConnection);
    connect(minEnableCheck, &QCheckBox::stateChanged, this,
            &CLASS_HDR_STATIC_METADATA_WIDGET::OnMinLuminanceCheckBoxStateChanged, Qt::DirectConnection);
}

// The optional luminances are stored in order (maximum, frame-average,
// minimum): a present minimum needs the other two, a present frame-average
// the maximum. Each present one adds a byte to the block, so the outermost
// rule of a change by the user reports it.

void CLASS_HDR_STATIC_METADATA_WIDGET::OnMaxLuminanceCheckBoxStateChanged(SDWord state)
{
    // Unchecking the maximum with all three on: depth is 1 here, and unchecking frame-average runs
    // its rule at depth 2, which unchecks the minimum at depth 3. The later setChecked(false) on
    // the minimum finds it already off and sends nothing, and only this call's EndRule, back at
    // depth 0, emits.
    ++ruleDepth;
    if (IsChecked(state))
    {
        maxSpin->setEnabled(true);
    }
    else
    {
        maxSpin->setEnabled(false);
        frameAverageSpin->setEnabled(false);
        minSpin->setEnabled(false);
        frameAverageEnableCheck->setChecked(false);
        minEnableCheck->setChecked(false);
    }
    EndRule();
}

void CLASS_HDR_STATIC_METADATA_WIDGET::OnFrameAverageLuminanceCheckBoxStateChanged(SDWord state)
{
    ++ruleDepth;
    if (IsChecked(state))
    {
        frameAverageSpin->setEnabled(true);
        maxSpin->setEnabled(true);
        // Checking the maximum runs its rule nested, and that rule only enables maxSpin again.
        maxEnableCheck->setChecked(true);
    }
    else
    {
        frameAverageSpin->setEnabled(false);
        minSpin->setEnabled(false);
        // Turning off the frame-average takes the minimum with it.
        minEnableCheck->setChecked(false);
    }
    EndRule();
}

void CLASS_HDR_STATIC_METADATA_WIDGET::OnMinLuminanceCheckBoxStateChanged(SDWord state)
{
    ++ruleDepth;
    if (IsChecked(state))
    {
        minSpin->setEnabled(true);
        frameAverageSpin->setEnabled(true);
        maxSpin->setEnabled(true);
        // The frame-average's rule, run nested, checks the maximum as well, so the call below
        // finds it checked and sends nothing.
        frameAverageEnableCheck->setChecked(true);
        maxEnableCheck->setChecked(true);
    }
    else
    {
        // Unchecking the minimum leaves the other two as they are.
        minSpin->setEnabled(false);
    }
    EndRule();
}

void CLASS_HDR_STATIC_METADATA_WIDGET::EndRule()
{
    --ruleDepth;
    // While loading, the handlers still enable and disable the spin boxes; only the signal is held
    // back.
    if (ruleDepth == 0 && !loading)
    {
        emit SIGNAL_ConfigurationChanged();
    }
}

float CLASS_HDR_STATIC_METADATA_WIDGET::LuminanceFromCode(SDWord code)
{
    // code x 0.03125 is code / 32: code 0 gives 50, code 32 gives 100 and code 255 about 12526
    // cd/m2.
    return static_cast<float>(50.0 * std::pow(2.0, code * 0.03125));
}

float CLASS_HDR_STATIC_METADATA_WIDGET::MinLuminanceFromCode(SDWord code, float maxLuminance)
{
    const double ratio = code / 255.0;
    // Code 51 with a maximum of 1000 gives ratio 0.2, then 0.04 x 1000 / 100 = 0.4 cd/m2; code 255
    // gives maximum / 100.
    return static_cast<float>(ratio * ratio * static_cast<double>(maxLuminance) / 100.0);
}

SDWord CLASS_HDR_STATIC_METADATA_WIDGET::CodeFromLuminance(float luminance)
{
    // 100 cd/m2 gives 32 x log2(2) = 32, the inverse of LuminanceFromCode.
    return HeldCode(32.0 * std::log(static_cast<double>(luminance) / 50.0) / std::log(2.0));
}

SDWord CLASS_HDR_STATIC_METADATA_WIDGET::CodeFromMinLuminance(float minLuminance, float maxLuminance)
{
    // 0.4 with a maximum of 1000 gives sqrt(0.04) = 0.2, then x 255 = 51; a zero maximum gives a
    // result that is not finite, so 0.
    return HeldCode(255.0 *
                    std::sqrt(100.0 * static_cast<double>(minLuminance) / static_cast<double>(maxLuminance)));
}

void CLASS_HDR_STATIC_METADATA_WIDGET::GetHdrStaticMetadata(
    CLASS_EXTENSION_CEA_861::T_HDR_STATIC_METADATA& record)
{
    // The four checks need entries 0-3, so a shorter or empty array is widened.
    if (record.eotf.size() < 4)
    {
        record.eotf.resize(4);
    }
    record.eotf.setBit(0, sdrCheck->isChecked());
    record.eotf.setBit(1, hdrCheck->isChecked());
    record.eotf.setBit(2, st2084Check->isChecked());
    record.eotf.setBit(3, hlgCheck->isChecked());
    // Before any SetHdrStaticMetadata, the caller's entries from 4 on and its descriptor bits stay
    // untouched.
    if (recordSet)
    {
        if (record.eotf.size() < setEotf.size())
        {
            // Widened so that every stored entry fits; entries past setEotf's size keep the
            // caller's values.
            record.eotf.resize(setEotf.size());
        }
        for (int bit = 4; bit < setEotf.size(); ++bit)
        {
            record.eotf.setBit(bit, setEotf.testBit(bit));
        }
        record.reservedDescriptorBits = setDescriptorBits;
    }
    record.staticMetadataType1 = type1Check->isChecked();
    record.maxLuminancePresent = maxEnableCheck->isChecked();
    // The luminances are written even when not present, from the spin boxes' current codes.
    record.maxLuminance = LuminanceFromCode(maxSpin->value());
    record.maxFrameAverageLuminancePresent = frameAverageEnableCheck->isChecked();
    record.maxFrameAverageLuminance = LuminanceFromCode(frameAverageSpin->value());
    record.minLuminancePresent = minEnableCheck->isChecked();
    // The minimum is derived from the maximum just computed from maxSpin, so changing the
    // maximum's code also changes the minimum's luminance.
    record.minLuminance = MinLuminanceFromCode(minSpin->value(), record.maxLuminance);
}

void CLASS_HDR_STATIC_METADATA_WIDGET::SetHdrStaticMetadata(
    const CLASS_EXTENSION_CEA_861::T_HDR_STATIC_METADATA& record)
{
    const auto bit = [&record](int index)
    { return index < record.eotf.size() && record.eotf.testBit(index); };
    // loading keeps EndRule from emitting while the checks below change.
    loading = true;
    recordSet = true;
    setEotf = record.eotf;
    setDescriptorBits = record.reservedDescriptorBits;
    sdrCheck->setChecked(bit(0));
    hdrCheck->setChecked(bit(1));
    st2084Check->setChecked(bit(2));
    hlgCheck->setChecked(bit(3));
    type1Check->setChecked(record.staticMetadataType1);
    // The checks are set in the order maximum, frame-average, minimum. A record with a minimum but
    // no maximum still ends with all three checked, because the minimum's rule checks the others.
    maxEnableCheck->setChecked(record.maxLuminancePresent);
    maxSpin->setValue(CodeFromLuminance(record.maxLuminance));
    frameAverageEnableCheck->setChecked(record.maxFrameAverageLuminancePresent);
    frameAverageSpin->setValue(CodeFromLuminance(record.maxFrameAverageLuminance));
    minEnableCheck->setChecked(record.minLuminancePresent);
    // The minimum's code comes from the record's own maximum luminance, not from maxSpin.
    minSpin->setValue(CodeFromMinLuminance(record.minLuminance, record.maxLuminance));
    loading = false;
}
