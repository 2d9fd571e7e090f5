#ifndef GUI_CLASSVESATIMINGSTANDARDDMT_H
#define GUI_CLASSVESATIMINGSTANDARDDMT_H

// Editor of a DisplayID VESA Timing Standard block: one row per supported DMT timing (bit k = DMT ID k + 1).

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_DisplayIdFrame.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVesaTimingStandard.h"

class CLASS_DISPLAYID_TIMING_STANDARD_LIST;

class CLASS_VESA_TIMING_STANDARD_DMT : public CLASS_ABSTRACT_EDID_WIDGET,
                                       public T_KIT_DISPLAYID_FRAME<CLASS_VESA_TIMING_STANDARD>
{
    Q_OBJECT

public:
    CLASS_VESA_TIMING_STANDARD_DMT(CLASS_VESA_TIMING_STANDARD* block, QWidget* parent = nullptr);
    ~CLASS_VESA_TIMING_STANDARD_DMT() override;

    void InitBlockWidget();

    // The bit array the write stores.
    QBitArray GetBits() const;

public slots:
    void SLOT_AddFormatTiming();
    void SLOT_DeleteFormatTiming();
    void SLOT_UpdateTiming(CLASS_VESA_TIMING_STANDARD* vesaTimingDmt);
    void SLOT_WriteTiming();

private:
    QComboBox* formatCombo;
    QPushButton* addButton;
    QPushButton* deleteButton;
    QListWidget* formatList;
    QVBoxLayout* mainBlockLayout = nullptr;
    CLASS_DISPLAYID_TIMING_STANDARD_LIST* formats = nullptr;
};

#endif // GUI_CLASSVESATIMINGSTANDARDDMT_H
