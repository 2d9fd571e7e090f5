#ifndef GUI_CLASSROOMCONFIGURATIONWIDGET_H
#define GUI_CLASSROOMCONFIGURATIONWIDGET_H

// Editor of a Room Configuration Data Block: the Speaker flag with the
// speaker count and presence mask, the SLD flag with the room maxima, and
// the Display flag with the display coordinates in steps of 1/64. SLD needs
// Speaker, Display needs SLD.

#include <array>

#include <QBitArray>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_KIT_CHECK_ARRAY;

class CLASS_ROOM_CONFIGURATION_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    explicit CLASS_ROOM_CONFIGURATION_WIDGET(QWidget* parent);
    ~CLASS_ROOM_CONFIGURATION_WIDGET() override;

    void InitWidget() override;

    void GetRoomConfiguration(CLASS_EXTENSION_CEA_861::T_ROOM_CONFIGURATION& record);
    void SetRoomConfiguration(const CLASS_EXTENSION_CEA_861::T_ROOM_CONFIGURATION& record);

public slots:
    void OnSpeakerCheckBoxStateChanged(SDWord state);
    void OnSldCheckBoxStateChanged(SDWord state);
    void OnDisplayCheckBoxStateChanged(SDWord state);
    void OnDisplayXSpinBoxValueChanged(SDWord newValue);
    void OnDisplayYSpinBoxValueChanged(SDWord newValue);
    void OnDisplayZSpinBoxValueChanged(SDWord newValue);

private:
    // Enables every control by the three flags as they stand, values untouched.
    void ApplyEnableStates();

    QVBoxLayout* contentBox;
    QTabWidget* outerTabs;
    QTabWidget* innerTabs;
    QWidget* speakerPage;
    QVBoxLayout* speakerPageBox;
    QHBoxLayout* flagsRow;
    QGridLayout* maximaGrid;
    QCheckBox* speakerCheck;
    QCheckBox* sldCheck;
    QLabel* countLabel;
    QSpinBox* countSpin;
    QLabel* xMaxLabel;
    QSpinBox* xMaxSpin;
    QLabel* yMaxLabel;
    QSpinBox* yMaxSpin;
    QLabel* zMaxLabel;
    QSpinBox* zMaxSpin;
    QWidget* presencePage;
    QGridLayout* presenceGrid;
    CLASS_KIT_CHECK_ARRAY* presenceChecks;
    QWidget* displayPage;
    QGridLayout* displayGrid;
    QCheckBox* displayCheck;
    std::array<QLabel*, 3> coordinateLabels;
    std::array<QSpinBox*, 3> coordinateSpins;
    std::array<QLabel*, 3> realValueLabels;
    std::array<QLineEdit*, 3> realValueFields;
    // The loaded mask's reserved bits 20-23, given back until the user
    // unchecks "Speaker".
    QBitArray reservedPresence = QBitArray(4);
};

#endif // GUI_CLASSROOMCONFIGURATIONWIDGET_H
