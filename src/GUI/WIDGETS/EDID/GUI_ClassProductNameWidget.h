#ifndef GUI_CLASSPRODUCTNAMEWIDGET_H
#define GUI_CLASSPRODUCTNAMEWIDGET_H

// Editor of the display product name (tag FCh): one line of at most 13 characters.

#include <QHBoxLayout>
#include <QLineEdit>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"

class CLASS_PRODUCT_NAME_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    CLASS_PRODUCT_NAME_WIDGET(const QString& title, QWidget* parent);
    ~CLASS_PRODUCT_NAME_WIDGET() override;

    void InitWidget() override;

    // The edit's text, unchanged.
    QString GetProductName() const;
    // Puts the text in the edit (at most 13 characters kept).
    void SetProductName(const QString& text);

private:
    QHBoxLayout* rowLayout;
    QLineEdit* textEdit;
};

#endif // GUI_CLASSPRODUCTNAMEWIDGET_H
