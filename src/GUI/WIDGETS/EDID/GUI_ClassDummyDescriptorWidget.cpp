/*
 * Shows a dummy descriptor's data in one hex line edit whose validator bounds typing to 26 digits.
 * The getter and setter pass the text through unchanged, so a text shorter than 26 digits, or one
 * set from code, comes back exactly as it stands.
 */
#include "GUI/WIDGETS/EDID/GUI_ClassDummyDescriptorWidget.h"

#include <QLabel>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_HexText.h"

namespace
{
// The 13 data bytes as hex digits.
constexpr int DATA_DIGITS = 26;
} // namespace

CLASS_DUMMY_DESCRIPTOR_WIDGET::CLASS_DUMMY_DESCRIPTOR_WIDGET(const QString& title, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), dataRow(nullptr), dataEdit(nullptr)
{
    CLASS_DUMMY_DESCRIPTOR_WIDGET::InitWidget();
}

CLASS_DUMMY_DESCRIPTOR_WIDGET::~CLASS_DUMMY_DESCRIPTOR_WIDGET() = default;

void CLASS_DUMMY_DESCRIPTOR_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    dataRow = new QHBoxLayout();
    mainLayout->addLayout(dataRow, 1, 0, 1, 12);
    // The edit starts with all 13 bytes at zero, filling the 26 digits.
    dataEdit = new QLineEdit(QString(DATA_DIGITS, QLatin1Char('0')));
    KitSetHexValidator(dataEdit, DATA_DIGITS);
    dataRow->addWidget(new QLabel(QStringLiteral("Data (Hex): ")), 0, Qt::AlignLeft);
    dataRow->addWidget(dataEdit, 0, Qt::AlignLeft);
    dataRow->setStretch(0, 0);
    dataEdit->setToolTip(QStringLiteral("13 byte data en Hex"));
    dataEdit->setMinimumWidth(200);
}

QString CLASS_DUMMY_DESCRIPTOR_WIDGET::GetDummyDescriptor() const
{
    return dataEdit->text();
}

void CLASS_DUMMY_DESCRIPTOR_WIDGET::SetDummyDescriptor(const QString& data)
{
    dataEdit->setText(data);
}
