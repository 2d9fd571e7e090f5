/*
 * Builds a two-level tab editor for a Room Configuration record and copies the record to and from
 * it. InitWidget puts the speaker page and the presence-mask page in an inner tab set, adds the
 * display-coordinate page beside it, starts with only Speaker checked, and wires the three flags
 * and the three coordinate spins to slots. The flag slots keep the Speaker, SLD, Display chain:
 * ApplyEnableStates derives every enable state from the flags, and unchecking a flag zeroes and
 * disables what depends on it. GetRoomConfiguration writes zero for any field whose flag is off,
 * and SetRoomConfiguration loads with the flag signals blocked, keeping mask bits 20-23 aside in
 * reservedPresence.
 */
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassRoomConfigurationWidget.h"

#include <QSignalBlocker>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_CheckArray.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Coordinate.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

namespace
{
// The speaker presence mask, bit 0 first, five checks a row.
const QList<T_KIT_CHECK_ENTRY> presenceEntries = {
    {0, "FL/FR", 0, 0},      {1, "LFE1", 0, 1},    {2, "FC", 0, 2},         {3, "BL/BR", 0, 3},
    {4, "BC", 0, 4},         {5, "FLC/FRC", 1, 0}, {6, "RLC/RRC", 1, 1},    {7, "FLW/FRW", 1, 2},
    {8, "TpFL/TpFR", 1, 3},  {9, "TpC", 1, 4},     {10, "TpFC", 2, 0},      {11, "LS/RS", 2, 1},
    {12, "LFE2", 2, 2},      {13, "TpBC", 2, 3},   {14, "SiL/SiR", 2, 4},   {15, "TpSiL/TpSiR", 3, 0},
    {16, "TpBL/TpBR", 3, 1}, {17, "BtFC", 3, 2},   {18, "BtFL/BtFR", 3, 3}, {19, "TpLS/TpRS", 3, 4}};

// Number of presence checks shown; ApplyEnableStates, the Speaker rule and both record methods
// loop over bits 0 to 19 with it, and presenceEntries has one entry for each.
const int PRESENCE_BITS = 20;
// The mask's bits 20-23 are reserved: no check shows them.
const int MASK_BITS = 24;

// Indexed by axis, 0 to 2 for X, Y and Z, in InitWidget's coordinate loop.
const char* const coordinateTexts[3] = {"Display X: ", "Display Y: ", "Display Z: "};
const char* const realTexts[3] = {"Display X Real: ", "Display Y Real: ", "Display Z Real: "};
} // namespace

CLASS_ROOM_CONFIGURATION_WIDGET::CLASS_ROOM_CONFIGURATION_WIDGET(QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Room Configuration"), parent), contentBox(nullptr),
      outerTabs(nullptr), innerTabs(nullptr), speakerPage(nullptr), speakerPageBox(nullptr),
      flagsRow(nullptr), maximaGrid(nullptr), speakerCheck(nullptr), sldCheck(nullptr), countLabel(nullptr),
      countSpin(nullptr), xMaxLabel(nullptr), xMaxSpin(nullptr), yMaxLabel(nullptr), yMaxSpin(nullptr),
      zMaxLabel(nullptr), zMaxSpin(nullptr), presencePage(nullptr), presenceGrid(nullptr),
      presenceChecks(nullptr), displayPage(nullptr), displayGrid(nullptr),
      displayCheck(nullptr), coordinateLabels{}, coordinateSpins{}, realValueLabels{}, realValueFields{}
{
    // InitWidget runs here, so every control exists before the slots or the record methods can
    // run.
    InitWidget();
}

CLASS_ROOM_CONFIGURATION_WIDGET::~CLASS_ROOM_CONFIGURATION_WIDGET() = default;

void CLASS_ROOM_CONFIGURATION_WIDGET::InitWidget()
{
    // The base setup runs first; contentBox then goes into the inherited mainLayout at row 1,
    // spanning six columns.
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    contentBox = new QVBoxLayout();
    mainLayout->addLayout(contentBox, 1, 0, 1, 6);
    outerTabs = new QTabWidget();
    contentBox->addWidget(outerTabs);
    innerTabs = new QTabWidget();

    // Speaker flags, count and room maxima.
    speakerPage = new QWidget();
    speakerPageBox = new QVBoxLayout(speakerPage);
    flagsRow = new QHBoxLayout();
    speakerPageBox->addLayout(flagsRow);
    speakerCheck = new QCheckBox(QStringLiteral("Speaker"));
    sldCheck = new QCheckBox(QStringLiteral("SLD"));
    countLabel = new QLabel(QStringLiteral("Speaker Count"));
    countSpin = new QSpinBox();
    // 0-31, the values of five bits.
    countSpin->setRange(0, 31);
    flagsRow->addWidget(speakerCheck);
    flagsRow->addWidget(sldCheck);
    flagsRow->addWidget(countLabel);
    flagsRow->addWidget(countSpin);

    maximaGrid = new QGridLayout();
    speakerPageBox->addLayout(maximaGrid);
    // Builds one maximum row: a 0-255 spin and the caption label that KitAddCaptionRow returns,
    // both stored through the pointer arguments so the member fields get set.
    const auto addMaximum = [this](int row, const QString& caption, QLabel** label, QSpinBox** spin)
    {
        *spin = new QSpinBox();
        // Decimetres in one byte.
        (*spin)->setRange(0, 255);
        *label = KitAddCaptionRow(maximaGrid, row, caption, *spin, 0, 1, 1);
    };
    addMaximum(0, QStringLiteral("X Max (dm): "), &xMaxLabel, &xMaxSpin);
    addMaximum(1, QStringLiteral("Y Max (dm): "), &yMaxLabel, &yMaxSpin);
    addMaximum(2, QStringLiteral("Z Max (dm): "), &zMaxLabel, &zMaxSpin);
    innerTabs->addTab(speakerPage, QStringLiteral("Speaker"));

    presencePage = new QWidget();
    presenceGrid = new QGridLayout(presencePage);
    // The array holds one check per presence bit; Build is given presenceEntries, whose last two
    // numbers place each check, e.g. bit 12 (LFE2) at row 2, column 2.
    presenceChecks = new CLASS_KIT_CHECK_ARRAY(PRESENCE_BITS, this);
    presenceChecks->Build(presenceGrid, presenceEntries);
    innerTabs->addTab(presencePage, QStringLiteral("Speaker Presence Mask"));

    // Display coordinates in steps of 1/64.
    displayPage = new QWidget();
    displayGrid = new QGridLayout(displayPage);
    displayCheck = new QCheckBox(QStringLiteral("Display Coordinates Present"));
    displayGrid->addWidget(displayCheck, 0, 0, 1, 5);
    // Row 0 holds the Display check, so axis k fills row k + 1: caption, spin over two columns,
    // then the caption and field for the real value.
    for (int axis = 0; axis < 3; ++axis)
    {
        coordinateLabels[axis] = new QLabel(QString::fromUtf8(coordinateTexts[axis]));
        coordinateSpins[axis] = new QSpinBox();
        // Signed byte range.
        coordinateSpins[axis]->setRange(-128, 127);
        realValueLabels[axis] = new QLabel(QString::fromUtf8(realTexts[axis]));
        realValueFields[axis] = new QLineEdit();
        // Read-only because only the value slots write it.
        realValueFields[axis]->setReadOnly(true);
        displayGrid->addWidget(coordinateLabels[axis], axis + 1, 0);
        displayGrid->addWidget(coordinateSpins[axis], axis + 1, 1, 1, 2);
        displayGrid->addWidget(realValueLabels[axis], axis + 1, 3);
        displayGrid->addWidget(realValueFields[axis], axis + 1, 4);
    }
    displayGrid->setColumnStretch(1, 5);

    outerTabs->addTab(innerTabs, QStringLiteral("Speaker"));
    outerTabs->addTab(displayPage, QStringLiteral("Display"));

    // Start state: the maxima, the Display flag and the coordinates are disabled, and only
    // checking SLD, then Display, enables them through ApplyEnableStates.
    xMaxSpin->setEnabled(false);
    yMaxSpin->setEnabled(false);
    zMaxSpin->setEnabled(false);
    displayCheck->setEnabled(false);
    for (QSpinBox* spin : coordinateSpins)
    {
        spin->setEnabled(false);
    }

    KitQueued(speakerCheck, &QCheckBox::stateChanged, this,
              &CLASS_ROOM_CONFIGURATION_WIDGET::OnSpeakerCheckBoxStateChanged);
    KitQueued(sldCheck, &QCheckBox::stateChanged, this,
              &CLASS_ROOM_CONFIGURATION_WIDGET::OnSldCheckBoxStateChanged);
    KitQueued(displayCheck, &QCheckBox::stateChanged, this,
              &CLASS_ROOM_CONFIGURATION_WIDGET::OnDisplayCheckBoxStateChanged);
    KitQueued(coordinateSpins[0], &QSpinBox::valueChanged, this,
              &CLASS_ROOM_CONFIGURATION_WIDGET::OnDisplayXSpinBoxValueChanged);
    KitQueued(coordinateSpins[1], &QSpinBox::valueChanged, this,
              &CLASS_ROOM_CONFIGURATION_WIDGET::OnDisplayYSpinBoxValueChanged);
    KitQueued(coordinateSpins[2], &QSpinBox::valueChanged, this,
              &CLASS_ROOM_CONFIGURATION_WIDGET::OnDisplayZSpinBoxValueChanged);

    // Set after the connections, so the Speaker slot sees the change and runs ApplyEnableStates;
    // SLD stays unchecked, so the maxima and the display page stay disabled.
    speakerCheck->setChecked(true);
}

// Each flag counts only when the one before it is on. Example: Speaker off with SLD and Display
// both checked gives sld = false and display = false, so the maxima and coordinates are disabled
// while both checks stay checked.
void CLASS_ROOM_CONFIGURATION_WIDGET::ApplyEnableStates()
{
    const bool speaker = speakerCheck->isChecked();
    const bool sld = speaker && sldCheck->isChecked();
    const bool display = sld && displayCheck->isChecked();
    sldCheck->setEnabled(speaker);
    countSpin->setEnabled(speaker);
    for (int bit = 0; bit < PRESENCE_BITS; ++bit)
    {
        presenceChecks->Check(bit)->setEnabled(speaker);
    }
    xMaxSpin->setEnabled(sld);
    yMaxSpin->setEnabled(sld);
    zMaxSpin->setEnabled(sld);
    displayCheck->setEnabled(sld);
    for (QSpinBox* spin : coordinateSpins)
    {
        spin->setEnabled(display);
    }
}

// The three flag rules run when the user changes a flag (SetRoomConfiguration
// shows a record without them): checking enables what the flags as they
// stand allow; unchecking clears and disables the flag's dependents, and the
// flags it unchecks run their own rule on a later pass.

void CLASS_ROOM_CONFIGURATION_WIDGET::OnSpeakerCheckBoxStateChanged(SDWord state)
{
    // Any state but Unchecked, including partly checked, only re-applies the enable states.
    if (state != Qt::Unchecked)
    {
        ApplyEnableStates();
        return;
    }
    sldCheck->setChecked(false);
    sldCheck->setEnabled(false);
    countSpin->setValue(0);
    countSpin->setEnabled(false);
    // With the reserved bits cleared too, GetRoomConfiguration then writes zeros to all 24 mask
    // bits.
    reservedPresence.fill(false);
    for (int bit = 0; bit < PRESENCE_BITS; ++bit)
    {
        presenceChecks->Check(bit)->setChecked(false);
        presenceChecks->Check(bit)->setEnabled(false);
    }
}

void CLASS_ROOM_CONFIGURATION_WIDGET::OnSldCheckBoxStateChanged(SDWord state)
{
    if (state != Qt::Unchecked)
    {
        ApplyEnableStates();
        return;
    }
    // The maxima are zeroed, so checking SLD again shows 0 rather than the values from before.
    for (QSpinBox* spin : {xMaxSpin, yMaxSpin, zMaxSpin})
    {
        spin->setValue(0);
        spin->setEnabled(false);
    }
    displayCheck->setChecked(false);
    displayCheck->setEnabled(false);
}

void CLASS_ROOM_CONFIGURATION_WIDGET::OnDisplayCheckBoxStateChanged(SDWord state)
{
    if (state != Qt::Unchecked)
    {
        ApplyEnableStates();
        return;
    }
    // Zeroing each spin fires its value slot whenever the value changes, so the read-only fields
    // follow.
    for (QSpinBox* spin : coordinateSpins)
    {
        spin->setValue(0);
        spin->setEnabled(false);
    }
}

// Each value slot rewrites its axis's read-only field from the spin value through
// KitCoordinateText. The spins' signals are not blocked, so these slots also run when
// SetRoomConfiguration or the Display rule changes a value.
void CLASS_ROOM_CONFIGURATION_WIDGET::OnDisplayXSpinBoxValueChanged(SDWord newValue)
{
    realValueFields[0]->setText(KitCoordinateText(newValue));
}

void CLASS_ROOM_CONFIGURATION_WIDGET::OnDisplayYSpinBoxValueChanged(SDWord newValue)
{
    realValueFields[1]->setText(KitCoordinateText(newValue));
}

void CLASS_ROOM_CONFIGURATION_WIDGET::OnDisplayZSpinBoxValueChanged(SDWord newValue)
{
    realValueFields[2]->setText(KitCoordinateText(newValue));
}

void CLASS_ROOM_CONFIGURATION_WIDGET::GetRoomConfiguration(
    CLASS_EXTENSION_CEA_861::T_ROOM_CONFIGURATION& record)
{
    record.speaker = speakerCheck->isChecked();
    // Each value is taken only when its own check is set, otherwise 0.
    record.speakerCount = record.speaker ? countSpin->value() : 0;
    record.sld = sldCheck->isChecked();
    record.xMax = record.sld ? xMaxSpin->value() : 0;
    record.yMax = record.sld ? yMaxSpin->value() : 0;
    record.zMax = record.sld ? zMaxSpin->value() : 0;
    record.display = displayCheck->isChecked();
    record.displayX = record.display ? KitSpinToCoordinate(coordinateSpins[0]->value()) : 0.0f;
    record.displayY = record.display ? KitSpinToCoordinate(coordinateSpins[1]->value()) : 0.0f;
    record.displayZ = record.display ? KitSpinToCoordinate(coordinateSpins[2]->value()) : 0.0f;
    // The array is only ever grown, never shrunk: an empty one becomes 24 false bits before the
    // loops fill it, and bits past 23 of a longer one stay as they were.
    if (record.speakerPresence.size() < MASK_BITS)
    {
        record.speakerPresence.resize(MASK_BITS);
    }
    const QBitArray bits = presenceChecks->GetBits();
    for (int bit = 0; bit < PRESENCE_BITS; ++bit)
    {
        record.speakerPresence.setBit(bit, bits.testBit(bit));
    }
    for (int bit = PRESENCE_BITS; bit < MASK_BITS; ++bit)
    {
        // Bits 20-23 come from reservedPresence, as loaded or as cleared by the Speaker rule.
        record.speakerPresence.setBit(bit, reservedPresence.testBit(bit - PRESENCE_BITS));
    }
}

void CLASS_ROOM_CONFIGURATION_WIDGET::SetRoomConfiguration(
    const CLASS_EXTENSION_CEA_861::T_ROOM_CONFIGURATION& record)
{
    // The record is shown as it is: the flag rules, which clear values, do
    // not run; the enable states follow the flags at once.
    {
        const QSignalBlocker speakerBlocker(speakerCheck);
        const QSignalBlocker sldBlocker(sldCheck);
        const QSignalBlocker displayBlocker(displayCheck);
        speakerCheck->setChecked(record.speaker);
        // QSpinBox clamps to its range, so a count of 40 would be shown and read back as 31.
        countSpin->setValue(record.speakerCount);
        sldCheck->setChecked(record.sld);
        xMaxSpin->setValue(record.xMax);
        yMaxSpin->setValue(record.yMax);
        zMaxSpin->setValue(record.zMax);
        displayCheck->setChecked(record.display);
        coordinateSpins[0]->setValue(KitCoordinateToSpin(record.displayX));
        coordinateSpins[1]->setValue(KitCoordinateToSpin(record.displayY));
        coordinateSpins[2]->setValue(KitCoordinateToSpin(record.displayZ));
        // Only bits the record has are copied; a 10-bit mask leaves checks 10 to 19 unchecked.
        QBitArray bits(PRESENCE_BITS);
        for (int bit = 0; bit < PRESENCE_BITS && bit < record.speakerPresence.size(); ++bit)
        {
            bits.setBit(bit, record.speakerPresence.testBit(bit));
        }
        presenceChecks->SetBits(bits);
        // Rebuilt on every load, so reserved bits from an earlier record never carry over; a mask
        // of 20 bits or fewer leaves all four false.
        reservedPresence = QBitArray(MASK_BITS - PRESENCE_BITS);
        for (int bit = PRESENCE_BITS; bit < MASK_BITS && bit < record.speakerPresence.size(); ++bit)
        {
            reservedPresence.setBit(bit - PRESENCE_BITS, record.speakerPresence.testBit(bit));
        }
    }
    // Runs after the blockers are released, since no flag slot ran during the load.
    ApplyEnableStates();
}
