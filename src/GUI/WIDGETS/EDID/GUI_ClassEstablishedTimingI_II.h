#ifndef GUI_CLASSESTABLISHEDTIMINGI_II_H
#define GUI_CLASSESTABLISHEDTIMINGI_II_H

// Editor of the established timings I and II (base block bytes 35-37):
// 17 fixed video formats, one check box each, exchanged as 17 bits in the
// order of EstablishedTimingNames. Byte 37 bits 6-0 (the manufacturer's
// timings) have no control: the editor keeps them as they were loaded.

#include <QBitArray>
#include <QCheckBox>
#include <QGridLayout>
#include <QMap>
#include <QString>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_KIT_CHECK_ARRAY;

class CLASS_ESTABLISHED_TIMING_I_II : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    // Caption of each timing by its index 0-16.
    static const QMap<int, QString> EstablishedTimingNames;

    CLASS_ESTABLISHED_TIMING_I_II(const QString& title, QWidget* parent = nullptr);
    ~CLASS_ESTABLISHED_TIMING_I_II() override;

    void InitWidget() override;

    // 17 bits: bit k is set when check box k is checked.
    QBitArray GetEstablishedTimings() const;
    // Takes an array of exactly 17 bits; any other size changes nothing.
    void SetEstablishedTimings(const QBitArray& timings);
    // Byte 37 bits 6-0, as last set (0 for a new editor).
    Byte GetManufacturerTimings() const;
    void SetManufacturerTimings(Byte timings);

private:
    QGridLayout* innerGrid;
    QMap<int, QCheckBox*> checkBoxes;
    CLASS_KIT_CHECK_ARRAY* checks;
    Byte manufacturerTimings;
};

#endif // GUI_CLASSESTABLISHEDTIMINGI_II_H
