/*
 * Maps each block kind of the three enumerations to its display name and back, and converts
 * DisplayID kinds to and from data block tags. The three QMaps are the only source of names.
 * NameOf reads one entry, KindOf searches the values in ascending key order, and NamesOf collects
 * an inclusive range of kinds for the add-block menus. GetDisplayIdBlockTag holds the tag rule,
 * and GetDisplayIdBlockKindOfTag inverts it by trying each kind in turn, so a change to the
 * forward rule carries over to the reverse lookup.
 */
#include "GUI/WIDGETS/ADVANCED/GUI_BlockKinds.h"

// GetEdidBlockKind compares these strings exactly, so any label read back from a row must match
// its entry character for character.
const QMap<T_GUI_EDID_BLOCKS, QString> GUI_EDID_BLOCK_NAMES = {
    {GUI_EDID_VENDOR_PRODUCT_ID, QStringLiteral("Vendor & Product ID")},
    {GUI_EDID_VERSION_REVISION, QStringLiteral("Version & Revision")},
    {GUI_EDID_VIDEO_INPUT_DEFINITION, QStringLiteral("Video Input Definition")},
    {GUI_EDID_SCREEN_SIZE, QStringLiteral("Screen Size")},
    {GUI_EDID_TRANSFER_CHARACTERISTICS, QStringLiteral("Display Tranfert Characteristics")},
    {GUI_EDID_FEATURE_SUPPORT, QStringLiteral("Feature Support")},
    {GUI_EDID_CHROMATICITY, QStringLiteral("Display x, y Chromaticity")},
    {GUI_EDID_ESTABLISHED_TIMINGS, QStringLiteral("Established Timing I & II")},
    {GUI_EDID_STANDARD_TIMINGS, QStringLiteral("Standard Timings")},
    {GUI_EDID_DETAILED_DESCRIPTORS, QStringLiteral("Detailed Descriptor")},
};

// "Header" also appears in the DisplayID table; this causes no clash because each lookup uses only
// its own table.
const QMap<T_GUI_CEA_BLOCKS, QString> GUI_CEA_BLOCK_NAMES = {
    {GUI_CEA_HEADER, QStringLiteral("Header")},
    {GUI_CEA_VIDEO_DATA, QStringLiteral("Video Data Block")},
    {GUI_CEA_AUDIO_DATA, QStringLiteral("Audio Data Block")},
    {GUI_CEA_SPEAKER_ALLOCATION, QStringLiteral("Speaker Allocation")},
    {GUI_CEA_COLORIMETRY, QStringLiteral("Colorimetry")},
    {GUI_CEA_VENDOR_SPECIFIC, QStringLiteral("Vendor-Specific")},
    {GUI_CEA_VIDEO_CAPABILITY, QStringLiteral("Video Capability")},
    {GUI_CEA_INFOFRAME, QStringLiteral("InfoFrame")},
    {GUI_CEA_YCC_420_VIDEO, QStringLiteral("YCbCr 4:2:0 Video")},
    {GUI_CEA_YCC_420_CAPABILITY_MAP, QStringLiteral("YCbCr 4:2:0 Capability Map")},
    {GUI_CEA_VIDEO_FORMAT_PREFERENCE, QStringLiteral("Video Format Preference")},
    {GUI_CEA_HDR_STATIC_METADATA, QStringLiteral("HDR Static Metadata")},
    {GUI_CEA_HDR_DYNAMIC_METADATA, QStringLiteral("HDR Dynamic Metadata")},
    {GUI_CEA_ROOM_CONFIGURATION, QStringLiteral("Room Configuration")},
    {GUI_CEA_SPEAKER_LOCATION, QStringLiteral("Speaker Location")},
    {GUI_CEA_VENDOR_SPECIFIC_VIDEO, QStringLiteral("Vendor-Specific Video")},
    {GUI_CEA_VENDOR_SPECIFIC_AUDIO, QStringLiteral("Vendor-Specific Audio")},
    {GUI_CEA_HDMI_14B_VENDOR_SPECIFIC, QStringLiteral("HDMI 1.4b Vendor Specific")},
    {GUI_CEA_HDMI_FORUM_VENDOR_SPECIFIC, QStringLiteral("HDMI Forum Vendor Specific")},
    {GUI_CEA_DETAILED_TIMING_DESCRIPTOR, QStringLiteral("Detailed Timing Descriptor")},
};

// QMap keeps its entries sorted by key whatever the listed order, so NamesOf and KindOf see kinds
// 0 to 22 in ascending order.
const QMap<T_GUI_DISPLAY_ID_BLOCKS, QString> GUI_DISPLAY_ID_BLOCK_NAMES = {
    {GUI_DISPLAY_ID_HEADER, QStringLiteral("Header")},
    {GUI_DISPLAY_ID_PRODUCT_IDENTIFICATION, QStringLiteral("Product Identification")},
    {GUI_DISPLAY_ID_DISPLAY_PARAMETERS, QStringLiteral("Display Parameters")},
    {GUI_DISPLAY_ID_COLOR_CHARACTERISTICS, QStringLiteral("Color Characteristics")},
    {GUI_DISPLAY_ID_TIMING_TYPE_I, QStringLiteral("Timing Type I")},
    {GUI_DISPLAY_ID_TIMING_TYPE_II, QStringLiteral("Timing Type II")},
    {GUI_DISPLAY_ID_TIMING_TYPE_III, QStringLiteral("Timing Type III")},
    {GUI_DISPLAY_ID_TIMING_TYPE_IV, QStringLiteral("Timing Type IV")},
    {GUI_DISPLAY_ID_VESA_TIMING_STANDARD, QStringLiteral("VESA Timing Standard")},
    {GUI_DISPLAY_ID_CEA_TIMING_STANDARD, QStringLiteral("CEA Timing Standard")},
    {GUI_DISPLAY_ID_VIDEO_TIMING_RANGE_LIMITS, QStringLiteral("Video Timing Range Limits")},
    {GUI_DISPLAY_ID_PRODUCT_SERIAL_NUMBER, QStringLiteral("Product Serial Number")},
    {GUI_DISPLAY_ID_GENERAL_PURPOSE_ASCII_STRING, QStringLiteral("General Purpose ASCII String")},
    {GUI_DISPLAY_ID_DISPLAY_DEVICE, QStringLiteral("Display Device")},
    {GUI_DISPLAY_ID_INTERFACE_POWER_SEQUENCING, QStringLiteral("Interface Power Sequencing")},
    {GUI_DISPLAY_ID_TRANSFER_CHARACTERISTICS, QStringLiteral("Transfer Characteristics")},
    {GUI_DISPLAY_ID_DISPLAY_INTERFACE, QStringLiteral("Display Interface")},
    {GUI_DISPLAY_ID_STEREO_DISPLAY_INTERFACE, QStringLiteral("Stereo Display Interface")},
    {GUI_DISPLAY_ID_TIMING_TYPE_V, QStringLiteral("Timing Type V")},
    {GUI_DISPLAY_ID_TILED_DISPLAY_TOPOLOGY, QStringLiteral("Tiled Display Topology")},
    {GUI_DISPLAY_ID_TIMING_TYPE_VI, QStringLiteral("Timing Type VI")},
    {GUI_DISPLAY_ID_VENDOR_SPECIFIC, QStringLiteral("Vendor Specific")},
    {GUI_DISPLAY_ID_ADDITIONAL_CEA_DATA, QStringLiteral("Additional CEA Data")},
};

namespace
{
template <typename KIND> QString NameOf(const QMap<KIND, QString>& table, SDWord kind)
{
    // Any SDWord is cast to the kind. A const QMap's value() returns an empty QString for a
    // missing key without inserting one, so GetCeaBlockName(25) gives "".
    return table.value(static_cast<KIND>(kind));
}

template <typename KIND> KIND KindOf(const QMap<KIND, QString>& table, const QString& name)
{
    // QMap iterates in ascending order of kind: the first match wins.
    for (auto it = table.constBegin(); it != table.constEnd(); ++it)
    {
        // Exact, case-sensitive QString equality: "header" does not match "Header".
        if (it.value() == name)
        {
            return it.key();
        }
    }
    // An unknown name returns kind 0, the same value as a real first entry. For example, "Header"
    // and "nonsense" both give GUI_CEA_HEADER.
    return static_cast<KIND>(0);
}

template <typename KIND> QStringList NamesOf(const QMap<KIND, QString>& table, SDWord first, SDWord last)
{
    QStringList names;
    // Inclusive on both ends. GetCeaBlockNames(1, 3) gives "Video Data Block", "Audio Data Block"
    // and "Speaker Allocation". When first > last, the list is empty.
    for (SDWord kind = first; kind <= last; ++kind)
    {
        // A kind with no entry adds an empty string rather than being skipped, so the list always
        // has last - first + 1 items.
        names << table.value(static_cast<KIND>(kind));
    }
    return names;
}
} // namespace

QString GetEdidBlockName(SDWord kind)
{
    return NameOf(GUI_EDID_BLOCK_NAMES, kind);
}

QString GetCeaBlockName(SDWord kind)
{
    return NameOf(GUI_CEA_BLOCK_NAMES, kind);
}

QString GetDisplayIdBlockName(SDWord kind)
{
    return NameOf(GUI_DISPLAY_ID_BLOCK_NAMES, kind);
}

T_GUI_EDID_BLOCKS GetEdidBlockKind(const QString& name)
{
    return KindOf(GUI_EDID_BLOCK_NAMES, name);
}

T_GUI_CEA_BLOCKS GetCeaBlockKind(const QString& name)
{
    return KindOf(GUI_CEA_BLOCK_NAMES, name);
}

T_GUI_DISPLAY_ID_BLOCKS GetDisplayIdBlockKind(const QString& name)
{
    return KindOf(GUI_DISPLAY_ID_BLOCK_NAMES, name);
}

QStringList GetCeaBlockNames(SDWord first, SDWord last)
{
    return NamesOf(GUI_CEA_BLOCK_NAMES, first, last);
}

QStringList GetDisplayIdBlockNames(SDWord first, SDWord last)
{
    return NamesOf(GUI_DISPLAY_ID_BLOCK_NAMES, first, last);
}

SDWord GetDisplayIdBlockTag(SDWord kind)
{
    // Kinds 1 to 20 carry tags 0x00 to 0x13. For example, kind 4 (Timing Type I) gives tag 3.
    if (kind >= GUI_DISPLAY_ID_PRODUCT_IDENTIFICATION && kind <= GUI_DISPLAY_ID_TIMING_TYPE_VI)
    {
        return kind - 1;
    }
    if (kind == GUI_DISPLAY_ID_VENDOR_SPECIFIC)
    {
        // Kind 21 sits outside the contiguous run and gets its tag explicitly.
        return 0x7F;
    }
    if (kind == GUI_DISPLAY_ID_ADDITIONAL_CEA_DATA)
    {
        // Kind 22 also gets its tag explicitly.
        return 0x81;
    }
    // The header (kind 0) and any value outside 0 to 22 give -1.
    return -1;
}

SDWord GetDisplayIdBlockKindOfTag(SDWord tag)
{
    // Starting at 1 skips the header, whose tag is -1, so a tag of -1 never maps back to kind 0.
    // The loop ends before GUI_DISPLAY_ID_BLOCK_COUNT, so it tries each of kinds 1 to 22.
    for (SDWord kind = 1; kind < GUI_DISPLAY_ID_BLOCK_COUNT; ++kind)
    {
        if (GetDisplayIdBlockTag(kind) == tag)
        {
            // Tags are unique per kind, so the first match is the only one. For example, tag 0x13
            // gives kind 20 and tag 0x7F gives kind 21.
            return kind;
        }
    }
    // Tags with no kind, such as 0x14 to 0x7E or 0x80, give -1.
    return -1;
}
