#ifndef GUI_CLASSADVANCEDCEAWIDGET_H
#define GUI_CLASSADVANCEDCEAWIDGET_H

// The pane of one CEA-861 extension: the header editor and one editor per
// data block, stacked, one shown at a time. The editors of one kind are kept
// in creation order, and blockTypes holds the kind of every data block
// editor in row order, so the n-th entry of kind k stands for the n-th
// editor of kind k.

#include <QByteArray>
#include <QList>
#include <QVBoxLayout>
#include <QWidget>

#include "GUI/WIDGETS/ADVANCED/GUI_BlockKinds.h"
#include "GUI/WIDGETS/EDID/GUI_ClassAbstractEdidWidget.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_MONITOR_SUPPORT_WIDGET;
class CLASS_VIDEO_DATA_WIDGET;
class CLASS_AUDIO_DATA_WIDGETS;
class CLASS_SPEAKER_ALLOCATION_WIDGET;
class CLASS_COLORIMETRY_WIDGET;
class CLASS_VENDOR_SPECIFIC_CEA_WIDGET;
class CLASS_VIDEO_CAPABILITY_WIDGET;
class CLASS_INFOFRAME_WIDGET;
class CLASS_YCC_420_VIDEO_WIDGET;
class CLASS_YCC_420_CAPABILITY_MAP_WIDGET;
class CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET;
class CLASS_HDR_STATIC_METADATA_WIDGET;
class CLASS_HDR_DYNAMIC_METADATA_WIDGET;
class CLASS_ROOM_CONFIGURATION_WIDGET;
class CLASS_SPEAKER_LOCATION_WIDGET;
class CLASS_VENDOR_SPECIFIC_VIDEO_WIDGET;
class CLASS_VENDOR_SPECIFIC_AUDIO_WIDGET;
class CLASS_HDMI_14B_VENDOR_SPECIFIC;
class CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET;
class CLASS_DETAILED_TIMING_WIDGET;

class CLASS_ADVANCED_CEA_WIDGET : public QWidget
{
    Q_OBJECT

public:
    explicit CLASS_ADVANCED_CEA_WIDGET(QWidget* parent = nullptr);
    ~CLASS_ADVANCED_CEA_WIDGET() override;

    // Creates the editor of a kind as the pane's last editor; false, and
    // nothing created, for a value that is no kind.
    Bool CreateBlock(T_GUI_CEA_BLOCKS type);
    // Deletes the index-th editor of a kind (later); nothing for the header,
    // a value that is no kind or an index with no editor.
    void DeleteBlock(T_GUI_CEA_BLOCKS type, SDWord index);
    // Removes the position-th entry equal to type from the kind list.
    void DeleteBlockfromList(T_GUI_CEA_BLOCKS type, SDWord position);

    QList<T_GUI_CEA_BLOCKS> GetBlockTypes() const { return blockTypes; }
    CLASS_MONITOR_SUPPORT_WIDGET* GetHeaderWidget() const { return headerWidget; }
    // Every editor in row order, the header first.
    QList<CLASS_ABSTRACT_EDID_WIDGET*> GetWidgets() const { return widgets; }
    // The editors of one kind, in creation order.
    QList<CLASS_ABSTRACT_EDID_WIDGET*> GetWidgetsOfKind(T_GUI_CEA_BLOCKS type) const;

    QList<CLASS_VIDEO_DATA_WIDGET*> GetVideoDataWidgets() const;
    QList<CLASS_AUDIO_DATA_WIDGETS*> GetAudioDataWidgets() const;
    QList<CLASS_SPEAKER_ALLOCATION_WIDGET*> GetSpeakerAllocationWidgets() const;
    QList<CLASS_COLORIMETRY_WIDGET*> GetColorimetryWidgets() const;
    QList<CLASS_VENDOR_SPECIFIC_CEA_WIDGET*> GetVendorSpecificWidgets() const;
    QList<CLASS_VIDEO_CAPABILITY_WIDGET*> GetVideoCapabilityWidgets() const;
    QList<CLASS_INFOFRAME_WIDGET*> GetInfoFrameWidgets() const;
    QList<CLASS_YCC_420_VIDEO_WIDGET*> GetYcc420VideoWidgets() const;
    QList<CLASS_YCC_420_CAPABILITY_MAP_WIDGET*> GetYcc420CapabilityMapWidgets() const;
    QList<CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET*> GetVideoFormatPreferenceWidgets() const;
    QList<CLASS_HDR_STATIC_METADATA_WIDGET*> GetHdrStaticMetadataWidgets() const;
    QList<CLASS_HDR_DYNAMIC_METADATA_WIDGET*> GetHdrDynamicMetadataWidgets() const;
    QList<CLASS_ROOM_CONFIGURATION_WIDGET*> GetRoomConfigurationWidgets() const;
    QList<CLASS_SPEAKER_LOCATION_WIDGET*> GetSpeakerLocationWidgets() const;
    QList<CLASS_VENDOR_SPECIFIC_VIDEO_WIDGET*> GetVendorSpecificVideoWidgets() const;
    QList<CLASS_VENDOR_SPECIFIC_AUDIO_WIDGET*> GetVendorSpecificAudioWidgets() const;
    QList<CLASS_HDMI_14B_VENDOR_SPECIFIC*> GetHdmi14bVendorSpecificWidgets() const;
    QList<CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET*> GetHdmiForumVendorSpecificWidgets() const;
    QList<CLASS_DETAILED_TIMING_WIDGET*> GetDetailedTimingWidgets() const;

    // True for the kinds whose editors' changes reach the space check.
    static Bool IsRelayedKind(T_GUI_CEA_BLOCKS type);

    // The loaded 18-byte descriptors of the detailed timing area that are
    // not detailed timings (serial number, dummy, ...): no editor shows
    // them; they are written back as they are, behind the detailed timings.
    void SetDescriptorsAfterDetailedTimings(const QByteArray& descriptors) { keptDescriptors = descriptors; }
    QByteArray GetDescriptorsAfterDetailedTimings() const { return keptDescriptors; }

public slots:
    // Shows the editor of one row (the header's row is 0) and hides the rest.
    void SLOT_ChangeWidget(SDWord currentWidgetIndex);

signals:
    void SIGNAL_ConfigurationChanged();

private:
    template <class EDITOR> QList<EDITOR*> Typed(T_GUI_CEA_BLOCKS type) const
    {
        QList<EDITOR*> typed;
        for (CLASS_ABSTRACT_EDID_WIDGET* editor : editors[type])
            typed.append(static_cast<EDITOR*>(editor));
        return typed;
    }

    QVBoxLayout* layout;
    QList<CLASS_ABSTRACT_EDID_WIDGET*> widgets;
    CLASS_MONITOR_SUPPORT_WIDGET* headerWidget;
    // The editors of each kind in creation order (index = kind; 0 unused).
    QList<CLASS_ABSTRACT_EDID_WIDGET*> editors[GUI_CEA_BLOCK_COUNT];
    QList<T_GUI_CEA_BLOCKS> blockTypes;
    QByteArray keptDescriptors;
};

#endif // GUI_CLASSADVANCEDCEAWIDGET_H
