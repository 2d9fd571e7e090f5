#ifndef GUI_CLASSCOLORIMETRYWIDGET_H
#define GUI_CLASSCOLORIMETRYWIDGET_H

// Editor of a Colorimetry Data Block: thirteen flags exchanged as a fixed
// array in the data model's index order (0 xvYCC601, 1 xvYCC709,
// 2 AdobeYCC601, 3 AdobeRGB, 4 sYCC601, 5 BT2020RGB, 6 BT2020YCC,
// 7 BT2020cYCC, 8 DCI-P3, 9-12 MD0-MD3).

#include <array>

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_KIT_CHECK_ARRAY;

class CLASS_COLORIMETRY_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    static constexpr std::size_t FLAG_COUNT = 13;
    typedef std::array<Bool, FLAG_COUNT> T_FLAGS;

    explicit CLASS_COLORIMETRY_WIDGET(QWidget* parent);
    ~CLASS_COLORIMETRY_WIDGET() override;

    void InitWidget() override;

    void GetColorimetry(T_FLAGS& colorimetry);
    void SetColorimetry(const T_FLAGS& colorimetry);

    // The reserved bits 4-6 of the block's metadata byte, in place. No
    // control shows them: the editor gives back the loaded ones.
    void SetReservedMetadataBits(Byte bits);
    Byte GetReservedMetadataBits() const;

private:
    QVBoxLayout* column;
    QGroupBox* iecGroup;
    QGridLayout* iecGrid;
    QGroupBox* bt2020Group;
    QGridLayout* bt2020Row;
    QGroupBox* metadataGroup;
    QGridLayout* metadataRow;
    CLASS_KIT_CHECK_ARRAY* checks;
    Byte reservedMetadataBits = 0;
};

#endif // GUI_CLASSCOLORIMETRYWIDGET_H
