#ifndef GUI_CLASSPRODUCTSERIALNUMBERWIDGET_H
#define GUI_CLASSPRODUCTSERIALNUMBERWIDGET_H

// Editor of the display product serial number (tag FFh): one line of at most 13 characters.

#include <QHBoxLayout>
#include <QLineEdit>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"

class CLASS_PRODUCT_SERIAL_NUMBER_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    CLASS_PRODUCT_SERIAL_NUMBER_WIDGET(const QString& title, QWidget* parent);
    ~CLASS_PRODUCT_SERIAL_NUMBER_WIDGET() override;

    void InitWidget() override;

    // The edit's text, unchanged.
    QString GetSerialNumber() const;
    // Puts the text in the edit (at most 13 characters kept).
    void SetSerialNumber(const QString& text);

private:
    QHBoxLayout* rowLayout;
    QLineEdit* textEdit;
};

#endif // GUI_CLASSPRODUCTSERIALNUMBERWIDGET_H
