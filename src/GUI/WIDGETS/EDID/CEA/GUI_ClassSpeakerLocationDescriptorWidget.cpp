/*
 * Builds the form for one speaker location descriptor and copies values between its controls and a
 * T_SPEAKER_LOCATION record. InitWidget lays out three parts in order: the channel and speaker
 * indices, the Coordinates and Active flags, and a grid where each coordinate spin sits beside a
 * read-only field showing its converted value. The Coordinates box controls the spins: unchecking
 * it disables them and sets them to 0, and GetSpeakerLocationDescriptor writes 0.0 for x, y and z
 * while it is unchecked. SetSpeakerLocationDescriptor stores the two reserved bytes, and Get
 * writes them back, so they survive a load and save.
 */
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassSpeakerLocationDescriptorWidget.h"

#include "GUI/WIDGETS/EDITOR_KIT/KIT_CodeControls.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Coordinate.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

namespace
{
// Speaker ids 0 to 27.
const char* const speakerNames[] = {"Front Left",
                                    "Front Right",
                                    "Front Center",
                                    "Low Frequency Effect 1",
                                    "Back Left",
                                    "Back Right",
                                    "Front Left of Center",
                                    "Front Right of Center",
                                    "Back Center",
                                    "Low Frequency Effect 2",
                                    "Side Left",
                                    "Side Right",
                                    "Top Front Left",
                                    "Top Front Right",
                                    "Top Front Center",
                                    "Top Center",
                                    "Top Back Left",
                                    "Top Back Right",
                                    "Top Side Left",
                                    "Top Side Right",
                                    "Top Back Center",
                                    "Bottom Front Center",
                                    "Bottom Front Left",
                                    "Bottom Front Right",
                                    "Front Left Wide",
                                    "Front Right Wide",
                                    "Left Surround",
                                    "Right Surround"};

// Indexed by axis, 0 for X to 2 for Z, as are all the three-element control arrays.
const char* const axisTexts[3] = {"X: ", "Y: ", "Z: "};
const char* const realTexts[3] = {"X Real: ", "Y Real: ", "Z Real: "};
} // namespace

CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET::CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET(QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QString(), parent), contentBox(nullptr), indexRow(nullptr),
      channelLabel(nullptr), channelSpin(nullptr), speakerLabel(nullptr), speakerCombo(nullptr),
      flagsRow(nullptr), coordinatesCheck(nullptr), activeCheck(nullptr),
      coordinatesGrid(nullptr), axisLabels{}, coordinateSpins{}, realValueLabels{}, realValueFields{},
      speakerCode(nullptr)
{
    InitWidget();
}

CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET::~CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET() = default;

void CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    contentBox = new QVBoxLayout();
    mainLayout->addLayout(contentBox, 1, 0, 1, 12);

    indexRow = new QHBoxLayout();
    contentBox->addLayout(indexRow);
    channelLabel = new QLabel(QStringLiteral("Channel Index: "));
    channelSpin = new QSpinBox();
    // QSpinBox clamps, so a loaded channel index of 40 is shown and read back as 31.
    channelSpin->setRange(0, 31);
    speakerLabel = new QLabel(QStringLiteral("Speaker Index: "));
    speakerCombo = new QComboBox();
    QList<T_KIT_CODE_ITEM> speakers;
    // Each entry's code is its position in speakerNames, so 28 names give codes 0 to 27 in table
    // order.
    for (int id = 0; id < static_cast<int>(sizeof(speakerNames) / sizeof(speakerNames[0])); ++id)
    {
        speakers.append({id, QString::fromUtf8(speakerNames[id])});
    }
    speakerCode = new CLASS_KIT_CODE_COMBO(speakerCombo, speakers);
    indexRow->addWidget(channelLabel);
    indexRow->addWidget(channelSpin);
    indexRow->addWidget(speakerLabel);
    indexRow->addWidget(speakerCombo);

    flagsRow = new QHBoxLayout();
    contentBox->addLayout(flagsRow);
    coordinatesCheck = new QCheckBox(QStringLiteral("Coordinates"));
    activeCheck = new QCheckBox(QStringLiteral("Active"));
    flagsRow->addWidget(coordinatesCheck);
    flagsRow->addWidget(activeCheck);

    coordinatesGrid = new QGridLayout();
    contentBox->addLayout(coordinatesGrid);
    for (int axis = 0; axis < 3; ++axis)
    {
        axisLabels[axis] = new QLabel(QString::fromUtf8(axisTexts[axis]));
        // Each spin's row in the grid is its axis, so X, Y and Z stack top to bottom.
        coordinateSpins[axis] = new QSpinBox();
        // A signed byte in steps of 1/64.
        coordinateSpins[axis]->setRange(-128, 127);
        realValueLabels[axis] = new QLabel(QString::fromUtf8(realTexts[axis]));
        realValueFields[axis] = new QLineEdit();
        realValueFields[axis]->setReadOnly(true);
        coordinatesGrid->addWidget(axisLabels[axis], axis, 0);
        coordinatesGrid->addWidget(coordinateSpins[axis], axis, 1);
        coordinatesGrid->addWidget(realValueLabels[axis], axis, 2);
        coordinatesGrid->addWidget(realValueFields[axis], axis, 3);
    }
    // Only column 1, the spins, takes the extra width.
    coordinatesGrid->setColumnStretch(1, 5);

    // Matches the unchecked Coordinates box. A new spin already holds 0, so no valueChanged fires
    // here and the real-value fields stay empty until a spin's value changes.
    DisableCoordinates();

    // Checking or unchecking Coordinates enables the spins or disables and zeroes them.
    KitQueued(coordinatesCheck, &QCheckBox::stateChanged, this,
              &CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET::OnCoordinatesCheckBoxStateChanged);
    // Each spin refreshes only its own real-value field, through KitCoordinateText.
    KitQueued(coordinateSpins[0], &QSpinBox::valueChanged, this,
              &CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET::OnXSpinBoxValueChanged);
    KitQueued(coordinateSpins[1], &QSpinBox::valueChanged, this,
              &CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET::OnYSpinBoxValueChanged);
    KitQueued(coordinateSpins[2], &QSpinBox::valueChanged, this,
              &CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET::OnZSpinBoxValueChanged);
}

void CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET::DisableCoordinates()
{
    for (QSpinBox* spin : coordinateSpins)
    {
        spin->setEnabled(false);
        // Zeroing means re-enabling the coordinates starts every axis from 0, not from its earlier
        // value.
        spin->setValue(0);
    }
}

void CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET::OnCoordinatesCheckBoxStateChanged(SDWord state)
{
    // Any state other than Unchecked enables the spins, so a partial check state counts as
    // checked.
    if (state != Qt::Unchecked)
    {
        for (QSpinBox* spin : coordinateSpins)
        {
            spin->setEnabled(true);
        }
    }
    else
    {
        // Unchecking discards the three values, and checking again does not restore them.
        DisableCoordinates();
    }
}

void CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET::OnXSpinBoxValueChanged(SDWord value)
{
    realValueFields[0]->setText(KitCoordinateText(value));
}

void CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET::OnYSpinBoxValueChanged(SDWord value)
{
    realValueFields[1]->setText(KitCoordinateText(value));
}

void CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET::OnZSpinBoxValueChanged(SDWord value)
{
    realValueFields[2]->setText(KitCoordinateText(value));
}

void CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET::GetSpeakerLocationDescriptor(
    CLASS_EXTENSION_CEA_861::T_SPEAKER_LOCATION& record)
{
    record.channelIndex = channelSpin->value();
    record.speakerIndex = speakerCode->GetCode(0);
    record.active = activeCheck->isChecked();
    record.coordinatesPresent = coordinatesCheck->isChecked();
    // While coordinates are absent, x, y and z are 0.0 whatever the spins hold.
    record.x = record.coordinatesPresent ? KitSpinToCoordinate(coordinateSpins[0]->value()) : 0.0f;
    record.y = record.coordinatesPresent ? KitSpinToCoordinate(coordinateSpins[1]->value()) : 0.0f;
    record.z = record.coordinatesPresent ? KitSpinToCoordinate(coordinateSpins[2]->value()) : 0.0f;
    // These are the bytes kept by the last SetSpeakerLocationDescriptor, or 0 if it was never
    // called.
    record.reservedByte0 = reservedByte0;
    record.reservedByte1 = reservedByte1;
}

void CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET::SetSpeakerLocationDescriptor(
    const CLASS_EXTENSION_CEA_861::T_SPEAKER_LOCATION& record)
{
    channelSpin->setValue(record.channelIndex);
    // SetCode receives ids the combo has no entry for too, so the speaker index round-trips.
    speakerCode->SetCode(record.speakerIndex);
    reservedByte0 = record.reservedByte0;
    reservedByte1 = record.reservedByte1;
    activeCheck->setChecked(record.active);
    // The box is set before the spins are loaded, and the spins are loaded whether or not
    // coordinates are present.
    coordinatesCheck->setChecked(record.coordinatesPresent);
    const float values[3] = {record.x, record.y, record.z};
    for (int axis = 0; axis < 3; ++axis)
    {
        // The spins clamp to -128..127, so a converted value outside that range reads back as the
        // nearest end.
        coordinateSpins[axis]->setValue(KitCoordinateToSpin(values[axis]));
    }
}
