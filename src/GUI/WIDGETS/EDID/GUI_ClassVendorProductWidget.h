#ifndef GUI_CLASSVENDORPRODUCTWIDGET_H
#define GUI_CLASSVENDORPRODUCTWIDGET_H

// Editor of the vendor and product section of the base block (bytes 8-17):
// manufacturer ID, product code, serial number, and the week and year of
// manufacture or the model year. It exchanges texts and a date record; the
// data model packs them into bytes.

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QString>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EDID_Class.h"

class CLASS_VENDOR_PRODUCT_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    CLASS_VENDOR_PRODUCT_WIDGET(const QString& title, QWidget* parent = nullptr);
    ~CLASS_VENDOR_PRODUCT_WIDGET() override;

    void InitWidget() override;

    QString GetManufacturerId() const;
    // Sets the text unchanged; no check runs.
    void SetManufacturerId(const QString& id);
    // The reserved bit above the manufacturer's letters (byte 8 bit 7): the
    // loaded bit is given back until the user edits the manufacturer ID
    // (and only while the ID is still the text shown when the bit was set).
    bool GetManufacturerIdReservedBit() const;
    void SetManufacturerIdReservedBit(bool set);
    QString GetProductId() const;
    // Pads the text with '0' at the front to four characters.
    void SetProductId(const QString& id);
    QString GetSerialNumber() const;
    // Pads the text with '0' at the front to eight characters.
    void SetSerialNumber(const QString& serial);
    // Type 0 (model year) while "Model Year" is checked; otherwise type 2 for
    // a week of 55-254 (a reserved week, as loaded) and type 1 for any other.
    CLASS_EDID::T_MANUFACTURE_DATE GetManufactureDate() const;
    void SetManufactureDate(const CLASS_EDID::T_MANUFACTURE_DATE& date);

public slots:
    // Week edit disabled showing "255" while "Model Year" is checked,
    // enabled showing "1" otherwise.
    void SLOT_ModelYearChanged();

private:
    // The checks run when the user leaves a field: a refused text brings a
    // message box, then the field gets its reset text. True when accepted.
    bool CheckManufacturerId();
    bool CheckProductId();
    bool CheckSerialNumber();
    bool CheckYear();
    bool CheckWeek();

    QGridLayout* innerGrid;
    QLineEdit* manufacturerIdEdit;
    QLineEdit* productIdEdit;
    QLineEdit* serialNumberEdit;
    QCheckBox* modelYearCheck;
    QLineEdit* yearEdit;
    QLineEdit* weekEdit;
    bool manufacturerReservedBit;
    QString manufacturerReservedBitId;
};

#endif // GUI_CLASSVENDORPRODUCTWIDGET_H
