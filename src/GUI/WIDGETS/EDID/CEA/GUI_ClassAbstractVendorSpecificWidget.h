#ifndef GUI_CLASSABSTRACTVENDORSPECIFICWIDGET_H
#define GUI_CLASSABSTRACTVENDORSPECIFICWIDGET_H

// The form shared by the three vendor-specific block editors: an IEEE OUI
// and the payload after it as hex text, two digits per byte (a text with an
// odd number of digits is refused when the user leaves the field). Every
// change of the payload text emits SIGNAL_ConfigurationChanged (queued); a
// change of the OUI does not.

#include <QGridLayout>
#include <QLineEdit>
#include <QSpinBox>

#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"

class CLASS_ABSTRACT_VENDOR_SPECIFIC_WIDGET : public CLASS_ABSTRACT_EDID_WIDGET
{
    Q_OBJECT

public:
    ~CLASS_ABSTRACT_VENDOR_SPECIFIC_WIDGET() override;

    void InitWidget() override;

    void GetVendorSpecificData(CLASS_EXTENSION_CEA_861::T_VENDOR_SPECIFIC& vendorSpecific);
    void SetVendorSpecificData(const CLASS_EXTENSION_CEA_861::T_VENDOR_SPECIFIC& vendorSpecific);

protected:
    // Builds the controls; the derived constructor then calls InitWidget.
    CLASS_ABSTRACT_VENDOR_SPECIFIC_WIDGET(const QString& title, QWidget* parent);

private:
    QGridLayout* formLayout;
    QSpinBox* ouiSpinBox;
    QLineEdit* payloadLineEdit;
};

#endif // GUI_CLASSABSTRACTVENDORSPECIFICWIDGET_H
