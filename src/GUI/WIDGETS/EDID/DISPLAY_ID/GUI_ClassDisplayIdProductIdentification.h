/*
 * Declares the Product Identification editor, a widget that is both the shared EDID editor and the
 * DisplayID frame over one product identification block. Its update slot loads a block into the
 * controls, and its write slot stores the controls back and rebuilds the block's bytes.
 */
#ifndef GUI_CLASSDISPLAYIDPRODUCTIDENTIFICATION_H
#define GUI_CLASSDISPLAYIDPRODUCTIDENTIFICATION_H

// Editor of a DisplayID Product Identification block: vendor ID, product
// code, serial number, week and year of manufacture, product description.

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QSpinBox>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_DisplayIdFrame.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassProductIdentification.h"

class CLASS_DISPLAYID_PRODUCT_IDENTIFICATION
    : public CLASS_ABSTRACT_EDID_WIDGET,
      public T_KIT_DISPLAYID_FRAME<CLASS_PRODUCT_IDENTIFICATION_BLOCK>
{
    Q_OBJECT

public:
    enum
    {
        // Serves as the description edit's character limit and also as the limit on its UTF-8 byte
        // count.
        MAX_DESCRIPTION_LENGTH = 233
    };

    CLASS_DISPLAYID_PRODUCT_IDENTIFICATION(CLASS_PRODUCT_IDENTIFICATION_BLOCK* block,
                                           QWidget* parent = nullptr);
    ~CLASS_DISPLAYID_PRODUCT_IDENTIFICATION() override;

    void InitBlockWidget();

public slots:
    void SLOT_UpdateProductIdentification(CLASS_PRODUCT_IDENTIFICATION_BLOCK* block);
    void SLOT_WriteProductIdentification();

private:
    QGridLayout* editorGrid = nullptr;
    QLineEdit* vendorIdEdit;
    QSpinBox* productCodeSpin;
    QDoubleSpinBox* serialNumberSpin;
    QSpinBox* yearSpin;
    QSpinBox* weekSpin;
    QLineEdit* descriptionEdit;
};

#endif // GUI_CLASSDISPLAYIDPRODUCTIDENTIFICATION_H
