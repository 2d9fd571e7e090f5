#ifndef GUI_CLASSSPEAKERLOCATIONDESCRIPTORWIDGET_H
#define GUI_CLASSSPEAKERLOCATIONDESCRIPTORWIDGET_H

// The form of one Speaker Location Descriptor: channel index, speaker,
// active flag and the optional X, Y and Z coordinates in steps of 1/64. The
// speaker location list editor holds one form per descriptor.

#include <array>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_KIT_CODE_COMBO;

class CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    explicit CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET(QWidget* parent);
    ~CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET() override;

    void InitWidget() override;

    // Writes every field of the record.
    void GetSpeakerLocationDescriptor(CLASS_EXTENSION_CEA_861::T_SPEAKER_LOCATION& record);
    void SetSpeakerLocationDescriptor(const CLASS_EXTENSION_CEA_861::T_SPEAKER_LOCATION& record);

    // Disables the three coordinate spins and sets them to 0.
    void DisableCoordinates();

public slots:
    void OnCoordinatesCheckBoxStateChanged(SDWord state);
    void OnXSpinBoxValueChanged(SDWord value);
    void OnYSpinBoxValueChanged(SDWord value);
    void OnZSpinBoxValueChanged(SDWord value);

private:
    QVBoxLayout* contentBox;
    QHBoxLayout* indexRow;
    QLabel* channelLabel;
    QSpinBox* channelSpin;
    QLabel* speakerLabel;
    QComboBox* speakerCombo;
    QHBoxLayout* flagsRow;
    QCheckBox* coordinatesCheck;
    QCheckBox* activeCheck;
    QGridLayout* coordinatesGrid;
    std::array<QLabel*, 3> axisLabels;
    std::array<QSpinBox*, 3> coordinateSpins;
    std::array<QLabel*, 3> realValueLabels;
    std::array<QLineEdit*, 3> realValueFields;
    // Keeps a loaded speaker id the combo has no entry for.
    CLASS_KIT_CODE_COMBO* speakerCode;
    // The loaded record's reserved bits; no control shows them.
    Byte reservedByte0 = 0;
    Byte reservedByte1 = 0;
};

#endif // GUI_CLASSSPEAKERLOCATIONDESCRIPTORWIDGET_H
