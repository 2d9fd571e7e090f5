/*
 * Declares the Product Serial Number editor as a thin subclass of the shared DisplayID text
 * editor. It is bound to the serial-number-and-ASCII block type and adds only a constructor,
 * destructor and a loading slot.
 */
#ifndef GUI_CLASSPRODUCTSERIALNUMBER_H
#define GUI_CLASSPRODUCTSERIALNUMBER_H

// Editor of a DisplayID Product Serial Number block (a text).

#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_DisplayIdTextBlockEditor.h"

class CLASS_PRODUCT_SERIAL_NUMBER_GUI : public CLASS_DISPLAYID_TEXT_BLOCK_EDITOR
{
    Q_OBJECT

public:
    CLASS_PRODUCT_SERIAL_NUMBER_GUI(CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII* block,
                                    QWidget* parent = nullptr);
    ~CLASS_PRODUCT_SERIAL_NUMBER_GUI() override;

public slots:
    void SLOT_UpdateProductSerialNumber(CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII* productSerialNumber);
};

#endif // GUI_CLASSPRODUCTSERIALNUMBER_H
