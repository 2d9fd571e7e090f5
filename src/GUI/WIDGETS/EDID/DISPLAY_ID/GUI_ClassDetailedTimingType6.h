#ifndef GUI_CLASSDETAILEDTIMINGTYPE6_H
#define GUI_CLASSDETAILEDTIMINGTYPE6_H

// Editor of a DisplayID Type VI timing block: one timing page per timing, one page
// shown at a time.

#include <QComboBox>
#include <QGridLayout>
#include <QList>
#include <QPushButton>

#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassTimingDataWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_DisplayIdFrame.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_PageList.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType6.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_DETAILED_TIMING_TYPE6 : public CLASS_ABSTRACT_EDID_WIDGET,
                                    public T_KIT_DISPLAYID_FRAME<CLASS_VIDEO_TIMING_BLOCK_TYPE6>
{
    Q_OBJECT

public:
    CLASS_DETAILED_TIMING_TYPE6(CLASS_VIDEO_TIMING_BLOCK_TYPE6* block, QWidget* parent = nullptr);
    ~CLASS_DETAILED_TIMING_TYPE6() override;

    void InitBlockWidget();
    void ClearTimingPages();

public slots:
    void SLOT_AddDetailedTimingData();
    void SLOT_DeleteDetailedTimingData();
    void SLOT_UpdateTiming(CLASS_VIDEO_TIMING_BLOCK_TYPE6* Type6Timing);
    void SLOT_SwitchBetweenDTDWidget(SDWord dtdIndex);
    void SLOT_WriteTiming();

private:
    typedef CLASS_VIDEO_TIMING_BLOCK_TYPE6::T_TIMING T_TIMING;
    static void ShowTiming(CLASS_TIMING_DATA_WIDGET* page, const T_TIMING& timing);
    static T_TIMING ReadTiming(const CLASS_TIMING_DATA_WIDGET* page);
    int DescriptorBytes() const;
    void WatchAdditionalInfo(CLASS_TIMING_DATA_WIDGET* page);

    QGridLayout* innerGrid = nullptr;
    QGridLayout* pageArea;
    QComboBox* pageCombo;
    QPushButton* addButton;
    QPushButton* deleteButton;
    // The pages, in combo order, and the combo and buttons that drive them.
    CLASS_KIT_PAGE_LIST* pageList = nullptr;
    // True while a load adds the block's timings (no limit applies).
    bool loading = false;
};

#endif // GUI_CLASSDETAILEDTIMINGTYPE6_H
