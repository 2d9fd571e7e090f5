#ifndef GUI_CLASSDUMMYDESCRIPTORWIDGET_H
#define GUI_CLASSDUMMYDESCRIPTORWIDGET_H

// Editor of the dummy descriptor (tag 10h): its 13 data bytes as up to 26
// hexadecimal digits.

#include <QHBoxLayout>
#include <QLineEdit>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"

class CLASS_DUMMY_DESCRIPTOR_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    CLASS_DUMMY_DESCRIPTOR_WIDGET(const QString& title, QWidget* parent);
    ~CLASS_DUMMY_DESCRIPTOR_WIDGET() override;

    void InitWidget() override;

    // The edit's text, unchanged.
    QString GetDummyDescriptor() const;
    // Puts the text in the edit unchanged (the validator bounds typing only).
    void SetDummyDescriptor(const QString& data);

private:
    QHBoxLayout* dataRow;
    QLineEdit* dataEdit;
};

#endif // GUI_CLASSDUMMYDESCRIPTORWIDGET_H
