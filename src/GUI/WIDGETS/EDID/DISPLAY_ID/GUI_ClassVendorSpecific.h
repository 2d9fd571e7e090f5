#ifndef GUI_CLASSVENDORSPECIFIC_H
#define GUI_CLASSVENDORSPECIFIC_H

// Editor of a DisplayID Vendor-specific block: the three-byte vendor ID as
// text and the vendor data as hexadecimal text.

#include <QByteArray>
#include <QGridLayout>
#include <QLineEdit>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_DisplayIdFrame.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVendorSpecificData.h"

class CLASS_VENDOR_SPECIFIC_GUI : public CLASS_ABSTRACT_EDID_WIDGET,
                                  public T_KIT_DISPLAYID_FRAME<CLASS_VENDOR_SPECIFIC_DATA>
{
    Q_OBJECT

public:
    enum
    {
        VENDOR_ID_SIZE = 3,
        // 245 data bytes after the vendor ID fill a 248-byte payload.
        MAX_HEX_DIGITS = 490
    };

    CLASS_VENDOR_SPECIFIC_GUI(CLASS_VENDOR_SPECIFIC_DATA* block, QWidget* parent = nullptr);
    ~CLASS_VENDOR_SPECIFIC_GUI() override;

    void InitBlockWidget();

    // The three vendor ID bytes of a text: one Latin-1 byte per character
    // (0x3F for a character outside Latin-1), padded with blanks.
    static QByteArray VendorIdBytes(const QString& text);

public slots:
    void SLOT_UpdateProductSerialNumber(CLASS_VENDOR_SPECIFIC_DATA* vendorSpecificData);
    void SaveCurrentConfiguration();

private:
    QLineEdit* vendorIdEdit;
    QLineEdit* dataEdit;
    QGridLayout* editorGrid = nullptr;
};

#endif // GUI_CLASSVENDORSPECIFIC_H
