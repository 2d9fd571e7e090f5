#ifndef GUI_CLASSSTEREODISPLAYINTERFACE_H
#define GUI_CLASSSTEREODISPLAYINTERFACE_H

// Editor of a DisplayID Stereo Display Interface block: the timing support,
// the stereo interface method with its parameters, and the timing code
// groups.

#include <QComboBox>
#include <QGroupBox>
#include <QList>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_DisplayIdFrame.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassStereoDisplayInterface.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_STEREO_DISPLAY_INTERFACE_GUI : public CLASS_ABSTRACT_EDID_WIDGET,
                                           public T_KIT_DISPLAYID_FRAME<CLASS_STEREO_DISPlAY_INTERFACE>
{
    Q_OBJECT

public:
    // One timing code descriptor: a code type and its list of codes.
    typedef struct _TIMING_CODE_GROUP
    {
        QGroupBox* groupBox = nullptr;
        QVBoxLayout* layout = nullptr;
        QComboBox* codeTypeCombo = nullptr;
        QComboBox* formatCombo = nullptr;
        QPushButton* addButton = nullptr;
        QPushButton* deleteCodeButton = nullptr;
        QListWidget* codeList = nullptr;
        QList<int> codes;
        QList<QListWidgetItem*> codeItems;
        QPushButton* deleteGroupButton = nullptr;
        int groupNumber = 0;
    } T_TIMING_CODE_GROUP;

    CLASS_STEREO_DISPLAY_INTERFACE_GUI(CLASS_STEREO_DISPlAY_INTERFACE* block, QWidget* parent = nullptr);
    ~CLASS_STEREO_DISPLAY_INTERFACE_GUI() override;

    void InitBlockWidget();
    void ShowMethodParameters(int methodIndex);
    void ShowTimingCodeArea(int timingSupport);
    void AddTimingCodeGroup();
    void FillFormatCombo(int groupNumber, int codeType);

    Q_INVOKABLE void AddSpecificFormat(SDWord timingIndex, SDWord formatCode, SDWord formatType);

public slots:
    void SLOT_UpdateStereoDisplayInterface(CLASS_STEREO_DISPlAY_INTERFACE* stereoDisplayInterface);
    void SaveCurrentConfiguration();
    void SLOT_AddFormatTiming();
    void SLOT_DeleteFormatTiming();

private:
    QVBoxLayout* mainBlockLayout = nullptr;
    QComboBox* timingSupportCombo;
    QComboBox* methodCombo;
    QGroupBox* parameterBox = nullptr;
    QGroupBox* timingCodesBox = nullptr;
    QRadioButton* secondRadio = nullptr;
    QRadioButton* firstRadio = nullptr;
    QComboBox* mirroringCombo = nullptr;
    QSpinBox* numberOfViewsSpin = nullptr;
    QSpinBox* interleavingSpin = nullptr;
    QList<QSpinBox*> pixelPatternSpins;
    QList<T_TIMING_CODE_GROUP> groups;
    QPushButton* addGroupButton = nullptr;
    int groupCount = 0;
};

#endif // GUI_CLASSSTEREODISPLAYINTERFACE_H
