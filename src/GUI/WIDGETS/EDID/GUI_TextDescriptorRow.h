#ifndef GUI_TEXTDESCRIPTORROW_H
#define GUI_TEXTDESCRIPTORROW_H

// The one row the three text descriptor editors (serial number, data string,
// product name) share: a label and a line edit holding at most 13
// characters, one byte each in the descriptor, with a validator that bounds
// what the user types. Text set by program passes the validator by, so a
// loaded text with other characters comes back unchanged.

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QString>
#include <QWidget>

// Bytes of text a descriptor holds.
constexpr int TEXT_DESCRIPTOR_LENGTH = 13;

typedef struct _TEXT_DESCRIPTOR_ROW
{
    const char* label;
    const char* pattern;
    const char* toolTip;
    int maximumWidth;
} T_TEXT_DESCRIPTOR_ROW;

// Builds the row at row 1 of the editor's grid; returns the edit, and the
// row layout through row.
QLineEdit* BuildTextDescriptorRow(QWidget* editor, QGridLayout* mainLayout, const T_TEXT_DESCRIPTOR_ROW& spec,
                                  QHBoxLayout** row);

#endif // GUI_TEXTDESCRIPTORROW_H
