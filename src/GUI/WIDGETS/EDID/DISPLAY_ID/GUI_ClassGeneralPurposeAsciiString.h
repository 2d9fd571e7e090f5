/*
 * Declares the General Purpose ASCII String editor as a thin subclass of the shared DisplayID text
 * editor. It is bound to the serial-number-and-ASCII block type and adds only its constructor,
 * destructor and a slot that loads such a block.
 */
#ifndef GUI_CLASSGENERALPURPOSEASCIISTRING_H
#define GUI_CLASSGENERALPURPOSEASCIISTRING_H

// Editor of a DisplayID General Purpose ASCII String block (a text).

#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_DisplayIdTextBlockEditor.h"

class CLASS_GENERAL_PURPOSE_ASCII_STRING_GUI : public CLASS_DISPLAYID_TEXT_BLOCK_EDITOR
{
    Q_OBJECT

public:
    CLASS_GENERAL_PURPOSE_ASCII_STRING_GUI(CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII* block,
                                           QWidget* parent = nullptr);
    ~CLASS_GENERAL_PURPOSE_ASCII_STRING_GUI() override;

public slots:
    void SLOT_UpdateGeneralPurposeAsciiString(
        CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII* generalPurposeAsciiString);
};

#endif // GUI_CLASSGENERALPURPOSEASCIISTRING_H
