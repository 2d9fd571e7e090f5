/*
 * Builds a one-line editor for the display product name. BuildTextDescriptorRow makes the row from
 * a static description and returns the line edit. The getter and setter pass text to and from that
 * edit unchanged.
 */
#include "GUI/WIDGETS/EDID/GUI_ClassProductNameWidget.h"

#include "GUI/WIDGETS/EDID/GUI_TextDescriptorRow.h"

CLASS_PRODUCT_NAME_WIDGET::CLASS_PRODUCT_NAME_WIDGET(const QString& title, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), rowLayout(nullptr), textEdit(nullptr)
{
    CLASS_PRODUCT_NAME_WIDGET::InitWidget();
}

CLASS_PRODUCT_NAME_WIDGET::~CLASS_PRODUCT_NAME_WIDGET() = default;

void CLASS_PRODUCT_NAME_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    // Static, so the row description is built once and shared by every instance. The anchored
    // pattern takes 1 to 13 characters in the 0x00-0x7F range.
    static const T_TEXT_DESCRIPTOR_ROW row = {"Display Product Name: ", "^[\\x00-\\x7F]{1,13}$",
                                              "13 characters display product name", 120};
    // The returned edit is all the getter and setter use, and rowLayout is filled through the
    // pointer.
    textEdit = BuildTextDescriptorRow(this, mainLayout, row, &rowLayout);
}

QString CLASS_PRODUCT_NAME_WIDGET::GetProductName() const
{
    return textEdit->text();
}

void CLASS_PRODUCT_NAME_WIDGET::SetProductName(const QString& text)
{
    textEdit->setText(text);
}
