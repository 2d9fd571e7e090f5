#ifndef GUI_BLOCKKINDS_H
#define GUI_BLOCKKINDS_H

// The kinds of block the advanced mode shows, one enumeration per place (the
// base block's ten sections, the blocks of a CEA-861 pane, the blocks of a
// DisplayID pane), each with its display name. The names label the tree rows,
// title the base-block editors and fill the add-block menus; a row's label
// turns back into its kind through the same table.

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include "MODULES/QT_TYPES/TYPES_Global.h"

enum T_GUI_EDID_BLOCKS : SDWord
{
    GUI_EDID_VENDOR_PRODUCT_ID = 0,
    GUI_EDID_VERSION_REVISION = 1,
    GUI_EDID_VIDEO_INPUT_DEFINITION = 2,
    GUI_EDID_SCREEN_SIZE = 3,
    GUI_EDID_TRANSFER_CHARACTERISTICS = 4,
    GUI_EDID_FEATURE_SUPPORT = 5,
    GUI_EDID_CHROMATICITY = 6,
    GUI_EDID_ESTABLISHED_TIMINGS = 7,
    GUI_EDID_STANDARD_TIMINGS = 8,
    GUI_EDID_DETAILED_DESCRIPTORS = 9
};
inline constexpr SDWord GUI_EDID_BLOCK_COUNT = 10;

enum T_GUI_CEA_BLOCKS : SDWord
{
    GUI_CEA_HEADER = 0,
    GUI_CEA_VIDEO_DATA = 1,
    GUI_CEA_AUDIO_DATA = 2,
    GUI_CEA_SPEAKER_ALLOCATION = 3,
    GUI_CEA_COLORIMETRY = 4,
    GUI_CEA_VENDOR_SPECIFIC = 5,
    GUI_CEA_VIDEO_CAPABILITY = 6,
    GUI_CEA_INFOFRAME = 7,
    GUI_CEA_YCC_420_VIDEO = 8,
    GUI_CEA_YCC_420_CAPABILITY_MAP = 9,
    GUI_CEA_VIDEO_FORMAT_PREFERENCE = 10,
    GUI_CEA_HDR_STATIC_METADATA = 11,
    GUI_CEA_HDR_DYNAMIC_METADATA = 12,
    GUI_CEA_ROOM_CONFIGURATION = 13,
    GUI_CEA_SPEAKER_LOCATION = 14,
    GUI_CEA_VENDOR_SPECIFIC_VIDEO = 15,
    GUI_CEA_VENDOR_SPECIFIC_AUDIO = 16,
    GUI_CEA_HDMI_14B_VENDOR_SPECIFIC = 17,
    GUI_CEA_HDMI_FORUM_VENDOR_SPECIFIC = 18,
    GUI_CEA_DETAILED_TIMING_DESCRIPTOR = 19
};
inline constexpr SDWord GUI_CEA_BLOCK_COUNT = 20;

// Kinds 1 to 20 are the DisplayID data blocks of tags 0x00 to 0x13 (kind =
// tag + 1); kind 21 is tag 0x7F and kind 22 tag 0x81.
enum T_GUI_DISPLAY_ID_BLOCKS : SDWord
{
    GUI_DISPLAY_ID_HEADER = 0,
    GUI_DISPLAY_ID_PRODUCT_IDENTIFICATION = 1,
    GUI_DISPLAY_ID_DISPLAY_PARAMETERS = 2,
    GUI_DISPLAY_ID_COLOR_CHARACTERISTICS = 3,
    GUI_DISPLAY_ID_TIMING_TYPE_I = 4,
    GUI_DISPLAY_ID_TIMING_TYPE_II = 5,
    GUI_DISPLAY_ID_TIMING_TYPE_III = 6,
    GUI_DISPLAY_ID_TIMING_TYPE_IV = 7,
    GUI_DISPLAY_ID_VESA_TIMING_STANDARD = 8,
    GUI_DISPLAY_ID_CEA_TIMING_STANDARD = 9,
    GUI_DISPLAY_ID_VIDEO_TIMING_RANGE_LIMITS = 10,
    GUI_DISPLAY_ID_PRODUCT_SERIAL_NUMBER = 11,
    GUI_DISPLAY_ID_GENERAL_PURPOSE_ASCII_STRING = 12,
    GUI_DISPLAY_ID_DISPLAY_DEVICE = 13,
    GUI_DISPLAY_ID_INTERFACE_POWER_SEQUENCING = 14,
    GUI_DISPLAY_ID_TRANSFER_CHARACTERISTICS = 15,
    GUI_DISPLAY_ID_DISPLAY_INTERFACE = 16,
    GUI_DISPLAY_ID_STEREO_DISPLAY_INTERFACE = 17,
    GUI_DISPLAY_ID_TIMING_TYPE_V = 18,
    GUI_DISPLAY_ID_TILED_DISPLAY_TOPOLOGY = 19,
    GUI_DISPLAY_ID_TIMING_TYPE_VI = 20,
    GUI_DISPLAY_ID_VENDOR_SPECIFIC = 21,
    GUI_DISPLAY_ID_ADDITIONAL_CEA_DATA = 22
};
inline constexpr SDWord GUI_DISPLAY_ID_BLOCK_COUNT = 23;
Q_DECLARE_METATYPE(T_GUI_DISPLAY_ID_BLOCKS)

// The three name tables: every kind once, read-only.
extern const QMap<T_GUI_EDID_BLOCKS, QString> GUI_EDID_BLOCK_NAMES;
extern const QMap<T_GUI_CEA_BLOCKS, QString> GUI_CEA_BLOCK_NAMES;
extern const QMap<T_GUI_DISPLAY_ID_BLOCKS, QString> GUI_DISPLAY_ID_BLOCK_NAMES;

// The name of a kind; the empty text for a kind without a name.
QString GetEdidBlockName(SDWord kind);
QString GetCeaBlockName(SDWord kind);
QString GetDisplayIdBlockName(SDWord kind);

// The first kind, in ascending order, whose name equals the text exactly
// (case-sensitive); 0 when none does.
T_GUI_EDID_BLOCKS GetEdidBlockKind(const QString& name);
T_GUI_CEA_BLOCKS GetCeaBlockKind(const QString& name);
T_GUI_DISPLAY_ID_BLOCKS GetDisplayIdBlockKind(const QString& name);

// The names of kinds first..last in ascending order (the add-block lists).
QStringList GetCeaBlockNames(SDWord first, SDWord last);
QStringList GetDisplayIdBlockNames(SDWord first, SDWord last);

// The DisplayID data block tag of a kind (1 to 22); -1 for the header and for
// a value that is no kind.
SDWord GetDisplayIdBlockTag(SDWord kind);
// The kind of a DisplayID data block tag; -1 for a tag no kind has.
SDWord GetDisplayIdBlockKindOfTag(SDWord tag);

#endif // GUI_BLOCKKINDS_H
