#ifndef GUI_CLASSBLOCKDESCRIPTORWIDGET_H
#define GUI_CLASSBLOCKDESCRIPTORWIDGET_H

// The row of four radios with which the user picks which of the base block's
// four 18-byte descriptor slots to edit. It holds no data: every click tells
// the pane the chosen slot.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_BLOCK_DESCRIPTOR_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    CLASS_BLOCK_DESCRIPTOR_WIDGET(const QString& title, QWidget* parent);
    ~CLASS_BLOCK_DESCRIPTOR_WIDGET() override;

    void InitWidget() override;

signals:
    // The slot 0-3 of the selected radio, after every click on a radio
    // (also on the one already selected).
    void SIGNAL_BlockIndexChanged(SDWord blockDescriptorIndex);

private:
    void OnBlockClicked(QAbstractButton* button);

    QHBoxLayout* boxLayout;
    QRadioButton* block1Radio;
    QRadioButton* block2Radio;
    QRadioButton* block3Radio;
    QRadioButton* block4Radio;
    QButtonGroup* blockGroup;
};

#endif // GUI_CLASSBLOCKDESCRIPTORWIDGET_H
