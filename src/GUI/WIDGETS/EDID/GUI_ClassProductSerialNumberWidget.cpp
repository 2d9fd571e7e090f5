/*
 * Builds a one-line editor for the display product serial number. BuildTextDescriptorRow makes the
 * row from a static description and returns the line edit. The getter and setter pass text to and
 * from that edit unchanged.
 */
#include "GUI/WIDGETS/EDID/GUI_ClassProductSerialNumberWidget.h"

#include "GUI/WIDGETS/EDID/GUI_TextDescriptorRow.h"

CLASS_PRODUCT_SERIAL_NUMBER_WIDGET::CLASS_PRODUCT_SERIAL_NUMBER_WIDGET(const QString& title, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), rowLayout(nullptr), textEdit(nullptr)
{
    CLASS_PRODUCT_SERIAL_NUMBER_WIDGET::InitWidget();
}

CLASS_PRODUCT_SERIAL_NUMBER_WIDGET::~CLASS_PRODUCT_SERIAL_NUMBER_WIDGET() = default;

void CLASS_PRODUCT_SERIAL_NUMBER_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    // The pattern allows letters and digits only, 1 to 13 of them, where the product name allows
    // any character in 0x00-0x7F; unlike the product name's pattern, it has no ^ and $ anchors.
    static const T_TEXT_DESCRIPTOR_ROW row = {"Display Product Serial Number: ", "[A-Za-z0-9]{1,13}",
                                              "13 characters display product serial number", 150};
    // The returned edit is all the getter and setter use, and rowLayout is filled through the
    // pointer.
    textEdit = BuildTextDescriptorRow(this, mainLayout, row, &rowLayout);
}

QString CLASS_PRODUCT_SERIAL_NUMBER_WIDGET::GetSerialNumber() const
{
    return textEdit->text();
}

void CLASS_PRODUCT_SERIAL_NUMBER_WIDGET::SetSerialNumber(const QString& text)
{
    textEdit->setText(text);
}
