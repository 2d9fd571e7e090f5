#ifndef GUI_CLASSCEATIMINGSTANDARD_H
#define GUI_CLASSCEATIMINGSTANDARD_H

// Editor of a DisplayID CEA Timing Standard block: one row per supported CEA-861 format (bit k = VIC k + 1).

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_DisplayIdFrame.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassCeaTimingStandard.h"

class CLASS_DISPLAYID_TIMING_STANDARD_LIST;

class CLASS_CEA_TIMING_STANDARD_GUI : public CLASS_ABSTRACT_EDID_WIDGET,
                                      public T_KIT_DISPLAYID_FRAME<CLASS_CEA_TIMING_STANDARD>
{
    Q_OBJECT

public:
    CLASS_CEA_TIMING_STANDARD_GUI(CLASS_CEA_TIMING_STANDARD* block, QWidget* parent = nullptr);
    ~CLASS_CEA_TIMING_STANDARD_GUI() override;

    void InitBlockWidget();

    // The bit array the write stores.
    QBitArray GetBits() const;

public slots:
    void SLOT_AddFormatTiming();
    void SLOT_DeleteFormatTiming();
    void SLOT_UpdateTiming(CLASS_CEA_TIMING_STANDARD* ceaTiming);
    void SLOT_WriteTiming();

private:
    QComboBox* formatCombo;
    QPushButton* addButton;
    QPushButton* deleteButton;
    QListWidget* formatList;
    QVBoxLayout* mainBlockLayout = nullptr;
    CLASS_DISPLAYID_TIMING_STANDARD_LIST* formats = nullptr;
};

#endif // GUI_CLASSCEATIMINGSTANDARD_H
