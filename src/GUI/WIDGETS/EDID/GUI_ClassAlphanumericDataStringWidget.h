#ifndef GUI_CLASSALPHANUMERICDATASTRINGWIDGET_H
#define GUI_CLASSALPHANUMERICDATASTRINGWIDGET_H

// Editor of the alphanumeric data string (tag FEh): one line of at most 13 characters.

#include <QHBoxLayout>
#include <QLineEdit>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"

class CLASS_ALPHANUMERIC_DATA_STRING_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    CLASS_ALPHANUMERIC_DATA_STRING_WIDGET(const QString& title, QWidget* parent);
    ~CLASS_ALPHANUMERIC_DATA_STRING_WIDGET() override;

    void InitWidget() override;

    // The edit's text, unchanged.
    QString GetDataString() const;
    // Puts the text in the edit (at most 13 characters kept).
    void SetDataString(const QString& text);

private:
    QHBoxLayout* rowLayout;
    QLineEdit* textEdit;
};

#endif // GUI_CLASSALPHANUMERICDATASTRINGWIDGET_H
