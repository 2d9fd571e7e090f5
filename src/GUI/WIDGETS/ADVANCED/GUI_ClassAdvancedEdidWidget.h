#ifndef GUI_CLASSADVANCEDEDIDWIDGET_H
#define GUI_CLASSADVANCEDEDIDWIDGET_H

// The pane of the 128-byte base block: one page per section, one shown at a
// time. It holds no EDID data itself; it coordinates its editors: the
// confirmation and application of a change of EDID version (1.3 / 1.4), the
// kind of video input handed to the feature support editor, and which of the
// four 18-byte descriptors is shown.

#include <QFrame>
#include <QList>
#include <QMap>
#include <QVBoxLayout>
#include <QWidget>

#include "GUI/WIDGETS/ADVANCED/GUI_BlockKinds.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_VERSION_REVISION_WIDGET;
class CLASS_VENDOR_PRODUCT_WIDGET;
class CLASS_VIDEO_INPUT_DEF_WIDGET;
class CLASS_SCREEN_SIZE_WIDGET;
class CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET;
class CLASS_FEATURE_SUPPORT_WIDGET;
class CLASS_CHROMACITY_WIDGET;
class CLASS_ESTABLISHED_TIMING_I_II;
class CLASS_STANDARD_TIMING_PARAMETERS_WIDGET;
class CLASS_BLOCK_DESCRIPTOR_WIDGET;
class CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET;

class CLASS_ADVANCED_EDID_WIDGET : public QWidget
{
    Q_OBJECT

public:
    explicit CLASS_ADVANCED_EDID_WIDGET(QWidget* parent = nullptr);
    ~CLASS_ADVANCED_EDID_WIDGET() override;

    CLASS_VENDOR_PRODUCT_WIDGET* GetVendorProductWidget() const { return vendorProductWidget; }
    CLASS_VERSION_REVISION_WIDGET* GetVersionRevisionWidget() const { return versionWidget; }
    CLASS_VIDEO_INPUT_DEF_WIDGET* GetVideoInputDefWidget() const { return videoInputWidget; }
    CLASS_SCREEN_SIZE_WIDGET* GetScreenSizeWidget() const { return screenSizeWidget; }
    CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET* GetDisplayTransfertCaractWidget() const { return gammaWidget; }
    CLASS_FEATURE_SUPPORT_WIDGET* GetFeatureSupportWidget() const { return featureSupportWidget; }
    CLASS_CHROMACITY_WIDGET* GetChromacityWidget() const { return chromaticityWidget; }
    CLASS_ESTABLISHED_TIMING_I_II* GetEstablishedTimingWidget() const { return establishedTimingWidget; }
    QMap<int, CLASS_STANDARD_TIMING_PARAMETERS_WIDGET*> GetStandardTimingWidgets() const
    {
        return standardTimingWidgets;
    }
    QMap<int, CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET*> GetBlockDescriptorTypeWidgets() const
    {
        return blockDescriptorTypeWidgets;
    }
    CLASS_BLOCK_DESCRIPTOR_WIDGET* GetBlockDescriptorWidget() const { return blockDescriptorWidget; }
    // The ten pages in page order (index = section kind).
    QList<QWidget*> GetPages() const { return pages; }

    // Shows one page (0 to 9) and hides the others.
    void ShowPage(SDWord page);
    // Shows the host of one descriptor (0 to 3); the first descriptor can
    // only be a detailed timing, so its "Display" choice is disabled.
    void ShowBlockDescriptor(SDWord blockDescriptorIndex);

public slots:
    void SLOT_ChangeWidget(SDWord currentWidgetIndex);
    // newVersion is the minor version, 3 or 4. Asks the user unless the
    // back-end is loading, answers the version editor and applies the
    // version to the editors that depend on it.
    void SLOT_VersionChanged(SDWord newVersion, Bool onLoading = false);
    void SLOT_DisplayModeChanged(Bool isDigital);

signals:
    void SIGNAL_ChangeVersionResponse(Bool versionChanged);

private:
    void InitWidget();
    void ApplyVersion(SDWord newVersion);

    QVBoxLayout* layout;
    QList<QWidget*> pages;
    CLASS_VERSION_REVISION_WIDGET* versionWidget;
    CLASS_VENDOR_PRODUCT_WIDGET* vendorProductWidget;
    CLASS_VIDEO_INPUT_DEF_WIDGET* videoInputWidget;
    CLASS_SCREEN_SIZE_WIDGET* screenSizeWidget;
    CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET* gammaWidget;
    CLASS_FEATURE_SUPPORT_WIDGET* featureSupportWidget;
    CLASS_CHROMACITY_WIDGET* chromaticityWidget;
    CLASS_ESTABLISHED_TIMING_I_II* establishedTimingWidget;
    QMap<int, CLASS_STANDARD_TIMING_PARAMETERS_WIDGET*> standardTimingWidgets;
    QFrame* standardTimingsPage;
    QFrame* descriptorsPage;
    CLASS_BLOCK_DESCRIPTOR_WIDGET* blockDescriptorWidget;
    QMap<int, CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET*> blockDescriptorTypeWidgets;
};

#endif // GUI_CLASSADVANCEDEDIDWIDGET_H
