#ifndef GUI_CLASSSHORTTIMINGTYPE4_H
#define GUI_CLASSSHORTTIMINGTYPE4_H

// Editor of a DisplayID Type IV timing code block: a code type (DMT, CEA-861
// or HDMI codes) and a list of one-byte timing codes of that type.

#include <QComboBox>
#include <QList>
#include <QListWidget>
#include <QPushButton>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_DisplayIdFrame.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_TimingCodes.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType4.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_SHORT_TIMING_TYPE4 : public CLASS_ABSTRACT_EDID_WIDGET,
                                 public T_KIT_DISPLAYID_FRAME<CLASS_VIDEO_TIMING_BLOCK_TYPE4>
{
    Q_OBJECT

public:
    CLASS_SHORT_TIMING_TYPE4(CLASS_VIDEO_TIMING_BLOCK_TYPE4* block, QWidget* parent = nullptr);
    ~CLASS_SHORT_TIMING_TYPE4() override;

    void InitBlockWidget();
    void FillFormatCombo(int codeType);
    void AddTimingCode(int code, int codeType);

public slots:
    void SLOT_AddFormatTiming();
    void SLOT_DeleteFormatTiming();
    void SLOT_UpdateTiming(CLASS_VIDEO_TIMING_BLOCK_TYPE4* Type4TimingBloc);
    void SLOT_SwitchTimingCodeType(SDWord newType);
    void SLOT_WriteTiming();

private:
    T_KIT_TIMING_CODE_ROWS Rows();
    void SwitchCodeType(int newType);

    QComboBox* codeTypeCombo;
    QComboBox* formatCombo;
    QPushButton* addButton;
    QPushButton* deleteButton;
    QListWidget* codeList;
    QList<int> codes;
    QList<QListWidgetItem*> codeItems;
    // True while a load fills the list (a load emits nothing).
    bool loading = false;
};

#endif // GUI_CLASSSHORTTIMINGTYPE4_H
