#ifndef GUI_CLASSVENDORSPECIFICVIDEOWIDGET_H
#define GUI_CLASSVENDORSPECIFICVIDEOWIDGET_H

// Editor of a vendor-specific video data block (extended tag 1).

#include "GUI/WIDGETS/EDID/CEA/GUI_ClassAbstractVendorSpecificWidget.h"

class CLASS_VENDOR_SPECIFIC_VIDEO_WIDGET : public CLASS_ABSTRACT_VENDOR_SPECIFIC_WIDGET
{
    Q_OBJECT

public:
    explicit CLASS_VENDOR_SPECIFIC_VIDEO_WIDGET(QWidget* parent = nullptr);
    ~CLASS_VENDOR_SPECIFIC_VIDEO_WIDGET() override;
};

#endif // GUI_CLASSVENDORSPECIFICVIDEOWIDGET_H
