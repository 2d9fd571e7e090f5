#ifndef GUI_CLASSCOLORCHARACTERISTICS_H
#define GUI_CLASSCOLORCHARACTERISTICS_H

// Editor of a DisplayID Color Characteristics block: rows of primaries and of
// white points (CIE x, y each), the temporal/spatial flag, the colour space
// used when no primary is given, and the header flags "CC ID" and the 1976
// coordinates flag.

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QList>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_DisplayIdFrame.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassColorCharacteristics.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_KIT_CODE_COMBO;

class CLASS_GUI_COLOR_CHARACTERISTICS : public CLASS_ABSTRACT_EDID_WIDGET,
                                        public T_KIT_DISPLAYID_FRAME<CLASS_COLOR_CHARACTERISTICS>
{
    Q_OBJECT

public:
    // The controls of one primary or white point row.
    typedef struct _COLOR_ROW_WIDGETS
    {
        QDoubleSpinBox* x;
        QDoubleSpinBox* y;
        QToolButton* deleteButton;
    } T_COLOR_ROW_WIDGETS;

    enum
    {
        MAX_PRIMARIES = 7,     // three bits in the block
        MAX_WHITE_POINTS = 15, // four bits in the block
    };

    CLASS_GUI_COLOR_CHARACTERISTICS(CLASS_COLOR_CHARACTERISTICS* block, QWidget* parent = nullptr);
    ~CLASS_GUI_COLOR_CHARACTERISTICS() override;

    void InitBlockWidget();

    // Row operations ("Add Primary", "Add White point" and the load).
    void AddPrimaryRow();
    void AddWhitePointRow();
    void ClearColorRows();

    int GetPrimaryRowCount() const { return static_cast<int>(primaryRows.size()); }
    int GetWhitePointRowCount() const { return static_cast<int>(whitePointRows.size()); }

public slots:
    void SLOT_UpdateColorCharacteristics(CLASS_COLOR_CHARACTERISTICS* block);
    void SaveCurrentConfiguration();
    void SLOT_DeletePrimaryWidget(SDWord indexOfPrimary);
    void SLOT_DeleteWhitePointWidget(SDWord indexOfWhitePoint);

private:
    QWidget* BuildRow(const QString& caption, T_COLOR_ROW_WIDGETS& row);
    // The controls into a block's record, revision and header flags, and
    // its bytes rebuilt.
    void WriteInto(CLASS_COLOR_CHARACTERISTICS& block) const;
    // The bytes the controls give, composed in a block of its own.
    QByteArray ComposeBlock() const;

    QVBoxLayout* mainBlockLayout = nullptr;
    QVBoxLayout* primariesColumn = nullptr;
    QVBoxLayout* whitePointsColumn = nullptr;
    QCheckBox* cie1976Check;
    QCheckBox* spatialCheck;
    QPushButton* addPrimaryButton;
    QPushButton* addWhitePointButton;
    QList<T_COLOR_ROW_WIDGETS> primaryRows;
    QList<T_COLOR_ROW_WIDGETS> whitePointRows;
    QList<QToolButton*> primaryDeleteButtons;
    QList<QToolButton*> whitePointDeleteButtons;
    QList<QWidget*> primaryRowWidgets;
    QList<QWidget*> whitePointRowWidgets;
    QComboBox* colorSpaceCombo;
    QSpinBox* ccIdSpin;
    CLASS_KIT_CODE_COMBO* colorSpaceCodes = nullptr;
    // What the controls gave when the editor got its block (built with it or
    // loaded): while they still give that, the block keeps its own bytes (a
    // loaded block whose lists are shorter than its counts shows fewer rows
    // than it holds; a new block keeps its defaults).
    QByteArray composedUntouched;
};

#endif // GUI_CLASSCOLORCHARACTERISTICS_H
