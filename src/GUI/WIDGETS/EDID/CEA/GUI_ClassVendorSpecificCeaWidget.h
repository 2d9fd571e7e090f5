#ifndef GUI_CLASSVENDORSPECIFICCEAWIDGET_H
#define GUI_CLASSVENDORSPECIFICCEAWIDGET_H

// Editor of a vendor-specific data block (tag 3) whose OUI is neither the HDMI Licensing nor the HDMI Forum
// one.

#include "GUI/WIDGETS/EDID/CEA/GUI_ClassAbstractVendorSpecificWidget.h"

class CLASS_VENDOR_SPECIFIC_CEA_WIDGET : public CLASS_ABSTRACT_VENDOR_SPECIFIC_WIDGET
{
    Q_OBJECT

public:
    explicit CLASS_VENDOR_SPECIFIC_CEA_WIDGET(QWidget* parent = nullptr);
    ~CLASS_VENDOR_SPECIFIC_CEA_WIDGET() override;
};

#endif // GUI_CLASSVENDORSPECIFICCEAWIDGET_H
