/*
 * Builds the one-line data-string editor on the shared title grid and passes its text in and out
 * unchanged.
 */
#include "GUI/WIDGETS/EDID/GUI_ClassAlphanumericDataStringWidget.h"

#include "GUI/WIDGETS/EDID/GUI_TextDescriptorRow.h"

CLASS_ALPHANUMERIC_DATA_STRING_WIDGET::CLASS_ALPHANUMERIC_DATA_STRING_WIDGET(const QString& title,
                                                                             QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), rowLayout(nullptr), textEdit(nullptr)
{
    // The qualified call runs this class's InitWidget directly, and that first builds the base
    // grid.
    CLASS_ALPHANUMERIC_DATA_STRING_WIDGET::InitWidget();
}

CLASS_ALPHANUMERIC_DATA_STRING_WIDGET::~CLASS_ALPHANUMERIC_DATA_STRING_WIDGET() = default;

void CLASS_ALPHANUMERIC_DATA_STRING_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    // Static, so it is built once for all instances. Its pattern admits 1 to 13 ASCII letters or
    // digits.
    static const T_TEXT_DESCRIPTOR_ROW row = {"Alphanumeric Data String: ", "[A-Za-z0-9]{1,13}",
                                              "13 characters alphanumeric data string", 120};
    textEdit = BuildTextDescriptorRow(this, mainLayout, row, &rowLayout);
}

QString CLASS_ALPHANUMERIC_DATA_STRING_WIDGET::GetDataString() const
{
    return textEdit->text();
}

void CLASS_ALPHANUMERIC_DATA_STRING_WIDGET::SetDataString(const QString& text)
{
    textEdit->setText(text);
}
