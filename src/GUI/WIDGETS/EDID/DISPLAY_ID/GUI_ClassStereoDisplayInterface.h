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
#include "GUI/WIDGETS/EDITOR_KIT/KIT_CodeControls.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_DisplayIdFrame.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_TimingCodes.h"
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
    T_KIT_TIMING_CODE_ROWS Rows(T_TIMING_CODE_GROUP& group);
    int GroupOfSender(QObject* sender, QPushButton* T_TIMING_CODE_GROUP::*button) const;
    void RemoveGroup(QGroupBox* groupBox);
    void ChangeGroupCodeType(QGroupBox* groupBox, int codeType);
    void AddEyeRadios(QVBoxLayout* layout, const QString& first, const QString& second, int checkedCode);
    int MethodCode() const;
    // Bytes of the block's payload the controls give.
    int PayloadSize() const;
    // Tells the user why an Add was refused.
    void Refuse(const QString& reason);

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
    // The method codes of the method combo (255 for "Proprietary"; a loaded
    // code without an item gets one of its own).
    CLASS_KIT_CODE_COMBO* methodCodes = nullptr;
    // The eye radios' codes: a loaded parameter they cannot show is kept.
    CLASS_KIT_CODE_RADIOS* eyeRadios = nullptr;
    // The mirroring codes of method 3 (a reserved code is kept).
    CLASS_KIT_CODE_COMBO* mirroringCodes = nullptr;
    // The number of views of method 4 (0 and 1 are kept as loaded).
    CLASS_KIT_KEPT_SPIN* keptViews = nullptr;
    // True while a load rebuilds the controls (what a load adds is not
    // refused, and the load alone tells what it changed).
    bool loading = false;
    // Parameter bytes of the method whose box is shown.
    int shownParameterBytes = 0;
};

#endif // GUI_CLASSSTEREODISPLAYINTERFACE_H
