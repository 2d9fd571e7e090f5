/*
 * Builds the one text row the descriptor editors share, taking its label, validator pattern, tool
 * tip and width from the spec.
 */
#include "GUI/WIDGETS/EDID/GUI_TextDescriptorRow.h"

#include <QLabel>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

QLineEdit* BuildTextDescriptorRow(QWidget* editor, QGridLayout* mainLayout, const T_TEXT_DESCRIPTOR_ROW& spec,
                                  QHBoxLayout** row)
{
    *row = new QHBoxLayout();
    // Row 1, spanning twelve columns; the caller gets the layout back through row to add more
    // widgets to it.
    mainLayout->addLayout(*row, 1, 0, 1, 12);
    QLineEdit* edit = new QLineEdit();
    // The descriptor holds 13 bytes; text set by program is cut there too.
    edit->setMaxLength(TEXT_DESCRIPTOR_LENGTH);
    // The validator's Qt parent is the editor, not the edit.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(spec.pattern)), editor));
    (*row)->addWidget(new QLabel(QString::fromLatin1(spec.label)), 0, Qt::AlignLeft);
    (*row)->addWidget(edit, 0, Qt::AlignLeft);
    edit->setToolTip(QString::fromLatin1(spec.toolTip));
    edit->setMaximumWidth(spec.maximumWidth);
    return edit;
}
