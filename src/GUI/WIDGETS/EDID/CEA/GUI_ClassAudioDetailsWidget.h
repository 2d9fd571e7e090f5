#ifndef GUI_CLASSAUDIODETAILSWIDGET_H
#define GUI_CLASSAUDIODETAILSWIDGET_H

// The form of one short audio descriptor: format, channels, sampling rates
// and the fields that depend on the format, only those of the chosen format
// enabled. A sampling rate or bit depth box the format does not hold is
// disabled and shows what the descriptor carries in its place.

#include <array>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_KIT_CODE_COMBO;
class CLASS_KIT_KEPT_SPIN;

class CLASS_AUDIO_DETAILS_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    explicit CLASS_AUDIO_DETAILS_WIDGET(QWidget* parent);
    ~CLASS_AUDIO_DETAILS_WIDGET() override;

    void InitWidget() override;

    // Writes format, channels and the fields of the chosen format; the other
    // fields keep the caller's values.
    void GetAudioDescriptor(CLASS_EXTENSION_CEA_861::T_AUDIO_DESCRIPTOR& audioDescriptor);
    // Sets every control from the record.
    void SetAudioDescriptor(const CLASS_EXTENSION_CEA_861::T_AUDIO_DESCRIPTOR& audioDescriptor);

    // Number of entries of the format combo.
    static constexpr int FORMAT_COUNT = 24;

public slots:
    void OnAudioFormatComboBoxCurrentIndexChanged(SDWord index);

private:
    // The controls a format holds enabled, the others disabled, and the
    // ranges of the channel and value spins set to the format's fields.
    void ApplyFormat(SDWord format);
    // The rate and bit depth boxes the format does not hold show what the
    // descriptor carries in their place.
    void ShowUnheldBoxes(SDWord format);

    QVBoxLayout* column;
    QHBoxLayout* firstRow;
    QLabel* formatLabel;
    QComboBox* formatCombo;
    QLabel* channelsLabel;
    QSpinBox* channelsSpin;
    QGroupBox* samplingGroup;
    QHBoxLayout* samplingRow;
    std::array<QCheckBox*, 7> rateChecks;
    QHBoxLayout* secondRow;
    QGroupBox* bitDepthGroup;
    QHBoxLayout* bitDepthRow;
    std::array<QCheckBox*, 3> depthChecks;
    QGroupBox* bitRateGroup;
    QHBoxLayout* bitRateRow;
    QLabel* bitRateLabel;
    QSpinBox* bitRateSpin;
    QGroupBox* valueGroup;
    QHBoxLayout* valueRow;
    QLabel* valueLabel;
    QSpinBox* valueSpin;
    QHBoxLayout* thirdRow;
    QGroupBox* profileGroup;
    QHBoxLayout* profileRow;
    QLabel* profileLabel;
    QSpinBox* profileSpin;
    QGroupBox* frameLengthGroup;
    QHBoxLayout* frameLengthRow;
    std::array<QCheckBox*, 2> frameLengthChecks;
    QGroupBox* mpegSurroundGroup;
    QHBoxLayout* mpegSurroundRow;
    QCheckBox* mpsCheck;
    // Keep a loaded channel count the spin cannot show (0 for the formats
    // without a channel field).
    CLASS_KIT_KEPT_SPIN* channelsValue;
    // The format combo's codes; a format code no entry has is kept.
    CLASS_KIT_CODE_COMBO* formatCode;
    // The bits of the set record that no control shows (reserved bits, the
    // bytes of a reserved code), given back until the user picks another
    // format: the descriptor is then written as the form shows it.
    std::array<Byte, 3> keptReservedBits = {};
    // A record is being set: format changes are not the user's.
    bool settingDescriptor = false;
};

#endif // GUI_CLASSAUDIODETAILSWIDGET_H
