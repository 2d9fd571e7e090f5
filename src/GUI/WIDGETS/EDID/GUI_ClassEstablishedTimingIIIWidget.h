#ifndef GUI_CLASSESTABLISHEDTIMINGIIIWIDGET_H
#define GUI_CLASSESTABLISHEDTIMINGIIIWIDGET_H

// Editor of the established timings III descriptor (tag F7h, EDID 1.4): 44
// VESA timings as check boxes in four columns, exchanged as 44 bits (bit 0 is
// the most significant bit of byte 6).

#include <QBitArray>
#include <QGridLayout>
#include <QHash>
#include <QString>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"

class CLASS_KIT_CHECK_ARRAY;

class CLASS_ESTABLISHED_TIMING_III_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    CLASS_ESTABLISHED_TIMING_III_WIDGET(const QString& title, QWidget* parent);
    ~CLASS_ESTABLISHED_TIMING_III_WIDGET() override;

    void InitWidget() override;

    // 44 bits, bit k from check box k.
    QBitArray GetEstablishedTimingsIII() const;
    // Only an array of 44 bits is taken; any other size changes nothing.
    void SetEstablishedTimingsIII(const QBitArray& timings);

    // The 44 check box texts by bit index.
    static const QHash<int, QString> EstablishedTimingIIINames;

private:
    QGridLayout* grid;
    // The 44 check boxes, bit k at row k mod 12, column k / 12.
    CLASS_KIT_CHECK_ARRAY* checkBoxes;
};

#endif // GUI_CLASSESTABLISHEDTIMINGIIIWIDGET_H
