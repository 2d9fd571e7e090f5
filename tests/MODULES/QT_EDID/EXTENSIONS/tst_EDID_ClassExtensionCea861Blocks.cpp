/*
 * Checks the getters and adders of CTA-861 extension data blocks: the two OUI-identified vendor
 * blocks, video capability, colorimetry, HDR static and dynamic metadata, room configuration,
 * speaker location, InfoFrame and the two VESA blocks. Decode tests build a 128-byte extension
 * around raw block bytes, read a record by index and compare a one-line text made by Describe.
 * Encode tests add a record to an empty extension and compare the written collection and the
 * checksum. CopyBlock joins both directions for the round-trip tests, which run on hand-made
 * blocks and on every matching block of a file corpus. ExpectedAfterRoundTrip names the bits that
 * the round trip drops.
 */
#include <QtTest>

#include <cmath>
#include <limits>

#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "TestData.h"
#include "TraceCapture.h"

using CEA = CLASS_EXTENSION_CEA_861;

// Registers the record types used as QTest data columns, so addColumn and QFETCH can carry them by
// value. Record types that are only built inside a test body do not need this.
Q_DECLARE_METATYPE(CLASS_EXTENSION_CEA_861::T_HDMI_14B_VSDB)
Q_DECLARE_METATYPE(CLASS_EXTENSION_CEA_861::T_HDMI_FORUM_VSDB)
Q_DECLARE_METATYPE(CLASS_EXTENSION_CEA_861::T_HDR_STATIC_METADATA)
Q_DECLARE_METATYPE(CLASS_EXTENSION_CEA_861::T_HDR_DYNAMIC_METADATA)
Q_DECLARE_METATYPE(CLASS_EXTENSION_CEA_861::T_INFOFRAME)
Q_DECLARE_METATYPE(CLASS_EXTENSION_CEA_861::T_SPEAKER_LOCATION)
Q_DECLARE_METATYPE(CLASS_EXTENSION_CEA_861::T_VESA_DISPLAY_DEVICE)
Q_DECLARE_METATYPE(CLASS_EXTENSION_CEA_861::T_VESA_TRANSFER_CHARACTERISTIC)

namespace
{
// Prefix that every checked trace message must start with: the library source path written with
// backslashes, then a trailing space. The function name and " Line " are appended at each check,
// so a trace from another function or path fails startsWith and Contains.
const QString sourcePath = QStringLiteral("MODULES\\QT_EDID\\EXTENSIONS\\EDID_ClassExtensionCea861.cpp ");

// Bytes 0-3 02 03 04 70, zeros, checksum 0x87: the empty extension the
// builders start from.
QByteArray TemplateBytes()
{
    QByteArray bytes(128, '\0');
    bytes[0] = 0x02;
    bytes[1] = 0x03;
    // A value of 4 puts the end of the data block collection right after the four header bytes, so
    // Collection reads an empty range from the template.
    bytes[2] = 0x04;
    bytes[3] = 0x70;
    // Worked sum: 02 + 03 + 04 + 70 + 87 = 0x100, which is 0 modulo 256, so SumIsZero already
    // holds for the untouched template.
    bytes[127] = static_cast<char>(0x87);
    return bytes;
}

// A valid extension whose data block collection holds exactly the given bytes.
QByteArray ExtensionWith(const QByteArray& blocks)
{
    QByteArray bytes = TemplateBytes();
    // Byte 2 becomes the offset just past the collection. A 3-byte block such as E2 00 B6 gives 7,
    // so the collection is bytes 4-6. The longest collection built here, 123 bytes, gives 127 and
    // ends right before the checksum byte.
    bytes[2] = static_cast<char>(4 + blocks.size());
    // Replacing as many bytes as are inserted keeps the array at 128 bytes; the result then goes
    // through WithChecksum from TestData.h.
    bytes.replace(4, blocks.size(), blocks);
    return WithChecksum(bytes);
}

// Returns the bytes GetRawData fills. Tests compare them with TemplateBytes to show that a refused
// add changed nothing, and pass them to SumIsZero.
QByteArray Raw(const CEA& extension)
{
    QByteArray raw;
    extension.GetRawData(raw);
    return raw;
}

// Bytes 4 to d-1.
QByteArray Collection(const CEA& extension)
{
    const QByteArray raw = Raw(extension);
    // Byte 2 is read as unsigned, and the collection length is that value minus 4. For the
    // template, and for an extension left unchanged by a refused add, this gives an empty array.
    // The encode expectations are compared against this range only.
    return raw.mid(4, static_cast<Byte>(raw.at(2)) - 4);
}

bool SumIsZero(const QByteArray& raw)
{
    unsigned sum = 0;
    for (char byte : raw)
    {
        sum += static_cast<Byte>(byte);
    }
    // Both conditions are needed: a raw image of another size fails even when its bytes add up to
    // a multiple of 256.
    return raw.size() == 128 && sum % 256 == 0;
}

// Writes index 0 first, not as a binary number: an 8-bit array with only index 7 set prints as
// 00000001. Every flag string in the expected texts is read in this order.
QString Bits(const QBitArray& bits)
{
    QString text;
    for (qsizetype i = 0; i < bits.size(); ++i)
    {
        text += bits.testBit(i) ? QLatin1Char('1') : QLatin1Char('0');
    }
    return text;
}

// A single character, so several flags can be joined into one field of an expected text, such as
// audio=111.
QString Flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Inverse of Bits for building records. Character i sets bit i, and any character other than '1'
// clears it. The array has the string's length, so a 16-character string gives the 16 entries used
// for 3D_Structure_ALL and 3D_MASK.
QBitArray BitsFrom(const QString& text)
{
    QBitArray bits(text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        bits.setBit(i, text.at(i) == QLatin1Char('1'));
    }
    return bits;
}

// One line of name=value fields, so a single QCOMPARE covers the whole record and a mismatch
// prints every field. The fields run in block order: OUI, address nibbles, flags, TMDS clock, both
// latency groups, video part, VIC length and list, 3D length, ALL and MASK bits, then the 3D
// entries as vicOrder/structure/detail.
QString Describe(const CEA::T_HDMI_14B_VSDB& r)
{
    QStringList parts;
    parts << QStringLiteral("oui=%1").arg(r.oui);
    parts << QStringLiteral("pa=%1.%2.%3.%4")
                 .arg(r.physicalAddress[0])
                 .arg(r.physicalAddress[1])
                 .arg(r.physicalAddress[2])
                 .arg(r.physicalAddress[3]);
    QString flags;
    // The expected texts show ten flags. The encode rows place entries 0-4 on byte 6 bits 7-3,
    // entry 5 on byte 6 bit 0, and entries 6-9 on byte 8 bits 0-3.
    for (bool flag : r.flags)
    {
        flags += Flag(flag);
    }
    parts << QStringLiteral("flags=") + flags;
    parts << QStringLiteral("tmds=%1").arg(r.maxTmdsClock);
    // Latency values are printed as the getter converted them. In the decode rows a byte reads as
    // (byte - 1) x 2, so 00 gives -2 and FF gives 508.
    parts << QStringLiteral("lat=%1:%2,%3")
                 .arg(Flag(r.latencyFieldsPresent))
                 .arg(r.videoLatency)
                 .arg(r.audioLatency);
    parts << QStringLiteral("ilat=%1:%2,%3")
                 .arg(Flag(r.interlacedLatencyFieldsPresent))
                 .arg(r.interlacedVideoLatency)
                 .arg(r.interlacedAudioLatency);
    // multi and size are printed raw. The getter leaves them in their bit positions, so
    // 3D_Multi_present code 1 shows as 32 and Image_Size code 3 as 24, while the adder takes 0-3
    // codes.
    parts << QStringLiteral("video=%1 3d=%2 multi=%3 size=%4")
                 .arg(Flag(r.hdmiVideoPresent), Flag(r.threeDPresent))
                 .arg(r.threeDMultiPresent)
                 .arg(r.imageSize);
    QStringList vics;
    for (SDWord vic : r.hdmiVics)
    {
        vics << QString::number(vic);
    }
    // Both hdmiVicLength and the list are printed because they can differ: a block announcing
    // three VICs but holding one prints vics=3[5].
    parts << QStringLiteral("vics=%1[%2]").arg(r.hdmiVicLength).arg(vics.join(QLatin1Char(',')));
    parts << QStringLiteral("3dlen=%1 all=%2 mask=%3")
                 .arg(r.hdmi3dLength)
                 .arg(Bits(r.threeDStructureAll), Bits(r.threeDMask));
    QStringList entries;
    for (const CEA::T_HDMI_3D_STRUCTURE& entry : r.threeDStructures)
    {
        entries << QStringLiteral("%1/%2/%3").arg(entry.vicOrder).arg(entry.structure).arg(entry.detail);
    }
    parts << QStringLiteral("s=[%1]").arg(entries.join(QLatin1Char(',')));
    return parts.join(QLatin1Char(' '));
}

// chunk is printed in the getter's unit, (code + 1) x 1024, so code 0 shows 1024 and 0x3F shows
// 65536. The vrr field is split across the two literals at the ':'.
QString Describe(const CEA::T_HDMI_FORUM_VSDB& r)
{
    return QStringLiteral("oui=%1 v=%2 tmds=%3 b6=%4 b7=%5 frl=%6 b8=%7:%8 vrr=%9:")
               .arg(r.oui)
               .arg(r.version)
               .arg(r.maxTmdsCharacterRate)
               .arg(Bits(r.byte6Flags), Bits(r.byte7Flags))
               .arg(r.maxFrlRate)
               .arg(Flag(r.byte8Present), Bits(r.byte8Flags), Flag(r.vrrPresent)) +
           QStringLiteral("%1-%2 dsc=%3:%4 slices=%5 dscfrl=%6 chunk=%7")
               .arg(r.vrrMin)
               .arg(r.vrrMax)
               .arg(Flag(r.dscPresent), Bits(r.dscFlags))
               .arg(r.dscMaxSlices)
               .arg(r.dscMaxFrlRate)
               .arg(r.dscTotalChunkKBytes);
}

// Prints each short descriptor with its type, payload length, OUI and payload in hex. When the
// four parallel lists differ in size, a -1 or ? appears and 'lists differ' is added, which makes
// such a record visible in a failing comparison.
QString Describe(const CEA::T_INFOFRAME& r)
{
    QStringList parts;
    parts << QStringLiteral("vsif=%1 proc=%2").arg(r.additionalVsifCount).arg(ToHex(r.processingPayload));
    for (qsizetype i = 0; i < r.sidTypes.size(); ++i)
    {
        parts << QStringLiteral("[t%1 n%2 oui(%3) p(%4)]")
                     .arg(r.sidTypes.at(i))
                     .arg(i < r.payloadLengths.size() ? r.payloadLengths.at(i) : -1)
                     .arg(i < r.ouis.size() ? ToHex(r.ouis.at(i)) : QStringLiteral("?"),
                          i < r.payloads.size() ? ToHex(r.payloads.at(i)) : QStringLiteral("?"));
    }
    if (r.payloadLengths.size() != r.sidTypes.size() || r.ouis.size() != r.sidTypes.size() ||
        r.payloads.size() != r.sidTypes.size())
    {
        parts << QStringLiteral("lists differ");
    }
    return parts.join(QLatin1Char(' '));
}

// An empty list gives an empty string, which is what the 'no entry' rows expect after the preset
// entry is removed.
QString Describe(const QList<CEA::T_HDR_DYNAMIC_METADATA>& entries)
{
    QStringList parts;
    for (const CEA::T_HDR_DYNAMIC_METADATA& entry : entries)
    {
        parts << QStringLiteral("[t%1 v%2 n%3 (%4)]")
                     .arg(entry.type)
                     .arg(entry.versionFlags)
                     .arg(entry.length)
                     .arg(ToHex(entry.optionalFields));
    }
    return parts.join(QLatin1Char(' '));
}

// Coordinates are printed as floats, so a coordinate byte of 0x40 shows as 1 and 0xC0 as -1.
QString Describe(const QList<CEA::T_SPEAKER_LOCATION>& locations)
{
    QStringList parts;
    for (const CEA::T_SPEAKER_LOCATION& l : locations)
    {
        parts << QStringLiteral("[s%1 c%2 a%3 xyz%4 %5,%6,%7]")
                     .arg(l.speakerIndex)
                     .arg(l.channelIndex)
                     .arg(Flag(l.active), Flag(l.coordinatesPresent))
                     .arg(l.x)
                     .arg(l.y)
                     .arg(l.z);
    }
    return parts.join(QLatin1Char(' '));
}

// The display coordinates are floats. For 127/64 = 1.984375 the expected text holds 1.98438, the
// six significant digits QString::arg prints by default.
QString Describe(const CEA::T_ROOM_CONFIGURATION& r)
{
    return QStringLiteral("speaker=%1:%2 mask=%3 sld=%4:%5,%6,%7 display=%8:")
               .arg(Flag(r.speaker))
               .arg(r.speakerCount)
               .arg(Bits(r.speakerPresence), Flag(r.sld))
               .arg(r.xMax)
               .arg(r.yMax)
               .arg(r.zMax)
               .arg(Flag(r.display)) +
           QStringLiteral("%1,%2,%3").arg(r.displayX).arg(r.displayY).arg(r.displayZ);
}

QString Describe(const CEA::T_VESA_DISPLAY_DEVICE& d)
{
    QStringList parts;
    parts << QStringLiteral("if=%1/%2/%3 v=%4 cp=%5")
                 .arg(d.interfaceType)
                 .arg(d.lanes)
                 .arg(d.interfaceSubType)
                 .arg(d.version.toString())
                 .arg(d.contentProtection);
    parts << QStringLiteral("clk=%1-%2 px=%3x%4 ar=%5")
                 .arg(d.minClock)
                 .arg(d.maxClock)
                 .arg(d.horizontalPixels)
                 .arg(d.verticalPixels)
                 .arg(d.aspectRatio);
    parts << QStringLiteral("geo=%1/%2/%3/%4 sub=%5 pitch=%6,%7")
                 .arg(d.orientation)
                 .arg(d.rotation)
                 .arg(d.zeroPixelLocation)
                 .arg(d.scanDirection)
                 .arg(d.subpixelLayout)
                 .arg(d.horizontalPitch)
                 .arg(d.verticalPitch);
    parts << QStringLiteral("dith=%1 dd=%2 od=%3 di=%4")
                 .arg(d.dithering)
                 .arg(Flag(d.directDrive), Flag(d.overdriveNotRecommended), Flag(d.deinterlacing));
    parts << QStringLiteral("audio=%1%2%3 delay=%4")
                 .arg(Flag(d.audioOnVideoInterface), Flag(d.separateAudioInput), Flag(d.audioInputOverride))
                 .arg(d.audioDelay);
    parts << QStringLiteral("frc=%1 range=%2 nominal=%3 depth=%4/%5")
                 .arg(d.frameRateConversion)
                 .arg(d.frameRateRange)
                 .arg(d.nominalRate)
                 .arg(d.interfaceColorDepth)
                 .arg(d.deviceColorDepth);
    parts << QStringLiteral("prim=%1:%2,%3,%4,%5,%6,%7")
                 .arg(d.additionalPrimaries)
                 .arg(d.primary4X * 1024)
                 .arg(d.primary4Y * 1024)
                 .arg(d.primary5X * 1024)
                 .arg(d.primary5Y * 1024)
                 .arg(d.primary6X * 1024)
                 .arg(d.primary6Y * 1024);
    parts << QStringLiteral("resp=%1:%2 overscan=%3,%4")
                 .arg(Flag(d.responseWhiteToBlack))
                 .arg(d.responseTime)
                 .arg(d.overscanHorizontal)
                 .arg(d.overscanVertical);
    return parts.join(QLatin1Char(' '));
}

// The record that a getter hands out turned into the form the adder takes,
// as the editors do it.
CEA::T_HDMI_14B_VSDB AdderForm(CEA::T_HDMI_14B_VSDB record)
{
    // The getter leaves 3D_Multi_present in bits 6-5 and Image_Size in bits 4-3 of their byte, but
    // the adder wants 0-3 codes. So 64 becomes 2 and 24 becomes 3.
    record.threeDMultiPresent >>= 5;
    record.imageSize >>= 3;
    // The adder writes the 3D entries only when hdmi3dLength is not zero (see the row
    // 'hdmi3dLength 0 leaves the entries out'). Setting it to the entry count keeps every read
    // entry.
    record.hdmi3dLength = static_cast<SDWord>(record.threeDStructures.size());
    return record;
}

CEA::T_HDMI_FORUM_VSDB AdderForm(CEA::T_HDMI_FORUM_VSDB record)
{
    if (record.dscPresent)
    {
        // Reverses the getter's (code + 1) x 1024: 65536 / 1024 - 1 = 63, the code the adder
        // writes. Without DSC the field is left as read.
        record.dscTotalChunkKBytes = record.dscTotalChunkKBytes / 1024 - 1;
    }
    return record;
}

// Block kinds of this file.
enum Kind
{
    // Values index kindNames and the per-kind counters, so a new kind goes before KIND_COUNT and
    // needs its name at the same position.
    HDMI_14B,
    HDMI_FORUM,
    VIDEO_CAPABILITY,
    COLORIMETRY,
    HDR_STATIC,
    HDR_DYNAMIC,
    ROOM_CONFIGURATION,
    SPEAKER_LOCATION,
    INFOFRAME,
    VESA_TRANSFER,
    VESA_DEVICE,
    KIND_COUNT
};

const char* const kindNames[KIND_COUNT] = {"HDMI 1.4b",          "HDMI Forum",       "video capability",
                                           "colorimetry",        "HDR static",       "HDR dynamic",
                                           "room configuration", "speaker location", "InfoFrame",
                                           "VESA transfer",      "VESA device"};

// Reads the index-th block of the kind from source and adds it, in the
// adder's form, to target. *found: the getter found it.
bool CopyBlock(Kind kind, const CEA& source, SDWord index, CEA& target, bool* found)
{
    *found = false;
    // Each case calls the kind's getter with the index. Only when that succeeds does it set *found
    // and call the matching adder, whose result is returned. So false with *found true means the
    // block was read but refused when written. The two HDMI records pass through AdderForm; the
    // others are added as read.
    switch (kind)
    {
    case HDMI_14B:
    {
        CEA::T_HDMI_14B_VSDB record;
        if (!source.GetHdmi14BGeneralVendorSpecific(record, index))
            return false;
        *found = true;
        return target.AddHdmi14BGeneralVendorSpecific(AdderForm(record));
    }
    case HDMI_FORUM:
    {
        CEA::T_HDMI_FORUM_VSDB record;
        if (!source.GetHdmiForumVendorSpecific(record, index))
            return false;
        *found = true;
        return target.AddHdmiForumVendorSpecific(AdderForm(record));
    }
    case VIDEO_CAPABILITY:
    {
        CEA::T_VIDEO_CAPABILITY record;
        if (!source.GetVideoCapability(record, index))
            return false;
        *found = true;
        return target.AddVideoCapabilityDataBlock(record);
    }
    case COLORIMETRY:
    {
        // Thirteen flags, plus the reserved bits the getter returns through its optional third
        // argument, so the adder can rebuild the metadata byte whole.
        Bool flags[13] = {};
        Byte reserved = 0;
        if (!source.GetColorimetry(flags, index, &reserved))
            return false;
        *found = true;
        return target.AddColorimetryDataBlock(flags, reserved);
    }
    case HDR_STATIC:
    {
        CEA::T_HDR_STATIC_METADATA record;
        if (!source.GetHdrStaticMetadata(record, index))
            return false;
        *found = true;
        return target.AddHdrStaticMetadataDataBlock(record);
    }
    case HDR_DYNAMIC:
    {
        QList<CEA::T_HDR_DYNAMIC_METADATA> entries;
        if (!source.GetHdrDynamicMetadata(entries, index))
            return false;
        *found = true;
        return target.AddHdrDynamicMetadataDataBlock(entries);
    }
    case ROOM_CONFIGURATION:
    {
        CEA::T_ROOM_CONFIGURATION record;
        if (!source.GetRoomConfiguration(record, index))
            return false;
        *found = true;
        return target.AddRoomConfigurationDataBlock(record);
    }
    case SPEAKER_LOCATION:
    {
        // An empty list is also what a missing block gives.
        const QList<CEA::T_SPEAKER_LOCATION> locations = source.GetSpeakerLocation(index);
        *found = true;
        // The getter gives no success flag, so this case always reaches the adder. A missing block
        // still adds an empty speaker location block, E1 14.
        return target.AddSpeakerLocationDataBlock(locations);
    }
    case INFOFRAME:
    {
        CEA::T_INFOFRAME record;
        if (!source.GetInfoFrame(record, index))
            return false;
        *found = true;
        return target.AddInfoFrameDataBlock(record);
    }
    case VESA_TRANSFER:
    {
        CEA::T_VESA_TRANSFER_CHARACTERISTIC record;
        if (!source.GetVesaDisplayTransferCharacteristic(record, index))
            return false;
        *found = true;
        return target.AddVesaDisplayTransferCharacteristicDataBlock(record);
    }
    case VESA_DEVICE:
    {
        CEA::T_VESA_DISPLAY_DEVICE record;
        if (!source.GetVesaDisplayDevice(record, index))
            return false;
        *found = true;
        return target.AddVesaDisplayDeviceDataBlock(record);
    }
    // Not a real kind: it falls through to the false return with *found still false.
    case KIND_COUNT:
        break;
    }
    return false;
}

// What a decode followed by an add gives back for a block: the same bytes,
// except for the bits that the records do not carry (reserved bits, and the
// fields that a flag marks as not valid). Each line names its reason.
QByteArray ExpectedAfterRoundTrip(Kind kind, QByteArray bytes)
{
    // Clears bits in place, with offsets counted from the block's header byte as in the Hex rows.
    // Offsets past the end of a short block are skipped, so truncated blocks need no separate
    // checks.
    const auto clear = [&bytes](int at, int mask)
    {
        if (at < bytes.size())
            bytes[at] = static_cast<char>(static_cast<Byte>(bytes.at(at)) & ~mask);
    };
    // Returns 0 for bytes a short block does not hold, so missing flag bytes act as if their flags
    // were clear.
    const auto byteAt = [&bytes](int at)
    { return at < bytes.size() ? static_cast<Byte>(bytes.at(at)) : Byte(0); };
    switch (kind)
    {
    case HDMI_14B:
    {
        clear(6, 0x06); // reserved bits 2-1 of the deep colour byte
        clear(8, 0x10); // reserved bit 4 of the presence byte
        // Byte 8 gives where the video part starts: byte 9, plus 2 latency bytes when bit 7 is
        // set, plus 2 more when bit 6 is also set. Presence 0xE0 gives 9 + 4 = 13, while 0x60
        // gives 9, because the interlaced pair is counted only with bit 7.
        const Byte presence = byteAt(8);
        if (bytes.size() > 8 && (presence & 0x20) != 0)
        {
            const int p = 9 + ((presence & 0x80) != 0 ? ((presence & 0x40) != 0 ? 4 : 2) : 0);
            clear(p, 0x07); // reserved bits 2-0 of the video part's first byte
        }
        break;
    }
    case HDMI_FORUM:
        clear(8, 0xC0);  // reserved bits 7-6
        clear(11, 0x30); // reserved bits 5-4 of the DSC flags
        clear(13, 0xC0); // reserved bits 7-6 of DSC_TotalChunkKBytes
        break;
    case COLORIMETRY:
    case HDR_STATIC:
        // Every reserved bit is carried.
        break;
    case ROOM_CONFIGURATION:
        clear(5, 0xF0); // reserved bits 7-4 of the presence mask byte
        if ((byteAt(2) & 0x40) == 0)
            clear(2, 0x1F); // the speaker count reads as 0 without the Speaker flag
        if ((byteAt(2) & 0x20) == 0)
            clear(6, 0xFF), clear(7, 0xFF), clear(8, 0xFF); // maxima read as 0 without SLD
        if ((byteAt(2) & 0x80) == 0)
            clear(9, 0xFF), clear(10, 0xFF), clear(11, 0xFF); // display read as 0 without Display
        break;
    case INFOFRAME:
        clear(2, 0x1F); // reserved bits 4-0 of the processing descriptor header
        break;
    default:
        break;
    }
    return bytes;
}

// Every block of this file's kinds in a CTA-861 extension, with its index
// per kind as the getters count it.
struct FOUND_BLOCK
{
    // Block kind; it also selects the getter that CopyBlock calls.
    Kind kind;
    // Zero-based position among the blocks of the same kind, taken from the per-kind counter in
    // BlocksOfKnownKinds.
    SDWord index;
    // The block from its header byte through its last payload byte, as cut by mid.
    QByteArray bytes;
};

QList<FOUND_BLOCK> BlocksOfKnownKinds(const QByteArray& extension)
{
    // One entry per recognised block, in collection order. counts holds the next index for each
    // kind, matching the per-kind numbering that SecondBlockByIndex checks for the getters.
    QList<FOUND_BLOCK> found;
    SDWord counts[KIND_COUNT] = {};
    // d is byte 2, the end of the collection. The loop also stops before byte 127, so the checksum
    // byte is never taken as a block header.
    const int d = static_cast<Byte>(extension.at(2));
    int p = 4;
    while (p < d && p < 127)
    {
        // The header byte holds the tag in bits 7-5 and the payload length in bits 4-0. Example
        // 0x67: tag 3, length 7, an 8-byte block. Example 0xE2: tag 7, length 2.
        const Byte header = static_cast<Byte>(extension.at(p));
        const int tag = header >> 5;
        const int length = header & 0x1F;
        // mid clips at the array's end, so a length reaching past byte 127 gives a shorter copy
        // rather than an error.
        const QByteArray bytes = extension.mid(p, length + 1);
        int kind = -1;
        // Tag 3 blocks are told apart by the 24-bit OUI in bytes 1-3, least significant byte
        // first: D8 5D C4 gives 0xC45DD8. The length test makes sure those three bytes are in the
        // block. Other OUIs, such as the 63 01 02 03 filler used below, get no kind.
        if (tag == 3 && length >= 3)
        {
            const int oui = static_cast<Byte>(bytes.at(1)) | (static_cast<Byte>(bytes.at(2)) << 8) |
                            (static_cast<Byte>(bytes.at(3)) << 16);
            kind = oui == 0x000C03 ? HDMI_14B : (oui == 0xC45DD8 ? HDMI_FORUM : -1);
        }
        else if (tag == 5)
        {
            kind = VESA_TRANSFER;
        }
        else if (tag == 7 && length >= 1)
        {
            // Tag 7 blocks carry an extended tag in byte 1. Only the extended tags listed here map
            // to a kind; any other leaves kind at -1.
            switch (static_cast<Byte>(bytes.at(1)))
            {
            case 0:
                kind = VIDEO_CAPABILITY;
                break;
            case 2:
                kind = VESA_DEVICE;
                break;
            case 5:
                kind = COLORIMETRY;
                break;
            case 6:
                kind = HDR_STATIC;
                break;
            case 7:
                kind = HDR_DYNAMIC;
                break;
            case 19:
                kind = ROOM_CONFIGURATION;
                break;
            case 20:
                kind = SPEAKER_LOCATION;
                break;
            case 32:
                kind = INFOFRAME;
                break;
            default:
                break;
            }
        }
        // p + length is the offset of the block's last byte. A recognised block that would reach
        // byte 127 is left out and does not take an index.
        if (kind >= 0 && p + length < 127)
        {
            found.append({static_cast<Kind>(kind), counts[kind]++, bytes});
        }
        // Steps over header plus payload, so unrecognised blocks are skipped the same way as
        // recognised ones.
        p += length + 1;
    }
    return found;
}

// The block that the adders write for one block of the kind decoded from
// an extension holding only that block.
QByteArray DecodeAndAdd(Kind kind, const QByteArray& block, bool* found, bool* added)
{
    // The source holds only this block, at index 0, and the target starts empty. So the returned
    // collection is exactly what the adder wrote, and it is empty when the add was refused.
    const CEA source(ExtensionWith(block));
    CEA target(TemplateBytes());
    *added = CopyBlock(kind, source, 0, target, found);
    return Collection(target);
}
} // namespace

// Qt Test runs private slots in declaration order, and each X_data slot fills the rows that X then
// runs once per row through QFETCH. The slots are grouped by block kind, then come the index,
// missing-block and round-trip checks.
class TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS : public QObject
{
    Q_OBJECT

private slots:
    void Hdmi14bDecode_data();
    void Hdmi14bDecode();
    void Hdmi14bKeepsCallerValues_data();
    void Hdmi14bKeepsCallerValues();
    void Hdmi14bMaxTmdsTrace_data();
    void Hdmi14bMaxTmdsTrace();
    void Hdmi14bEncode_data();
    void Hdmi14bEncode();
    void Hdmi14bRefused_data();
    void Hdmi14bRefused();
    void Hdmi14bKeptEndBytesGiveWay_data();
    void Hdmi14bKeptEndBytesGiveWay();
    void HdmiForumDecode_data();
    void HdmiForumDecode();
    void HdmiForumEncode_data();
    void HdmiForumEncode();
    void VideoCapability();
    void Colorimetry_data();
    void Colorimetry();
    void HdrStaticDecode_data();
    void HdrStaticDecode();
    void HdrStaticEncode_data();
    void HdrStaticEncode();
    void HdrStaticLuminancesPresent_data();
    void HdrStaticLuminancesPresent();
    void HdrDynamicDecode_data();
    void HdrDynamicDecode();
    void HdrDynamicEncode_data();
    void HdrDynamicEncode();
    void HdrDynamicRewrite_data();
    void HdrDynamicRewrite();
    void RoomConfigurationDecode_data();
    void RoomConfigurationDecode();
    void RoomConfigurationEncode();
    void SpeakerLocationDecode_data();
    void SpeakerLocationDecode();
    void SpeakerLocationEncode_data();
    void SpeakerLocationEncode();
    void InfoFrameDecode_data();
    void InfoFrameDecode();
    void InfoFrameEncode_data();
    void InfoFrameEncode();
    void VesaTransferDecode_data();
    void VesaTransferDecode();
    void VesaTransferEncode_data();
    void VesaTransferEncode();
    void VesaDeviceDecode_data();
    void VesaDeviceDecode();
    void VesaDeviceEncode_data();
    void VesaDeviceEncode();
    void SecondBlockByIndex_data();
    void SecondBlockByIndex();
    void MissingOrInvalid_data();
    void MissingOrInvalid();
    void RoundTrip_data();
    void RoundTrip();
    void RoundTripCorpus();
};

// ----- HDMI 1.4b ----------------------------------------------------------------

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::Hdmi14bDecode_data()
{
    QTest::addColumn<QByteArray>("blocks");
    QTest::addColumn<QString>("expected");

    // Expected tail for a block that ends before byte 8: each later field at the value a fresh
    // record holds.
    const QString none =
        QStringLiteral("lat=0:0,0 ilat=0:0,0 video=0 3d=0 multi=0 size=0 vics=0[] 3dlen=0 all= mask= s=[]");
    // Header 65 is tag 3 with length 5: OUI bytes 03 0C 00, then the address 12 34, whose nibbles
    // read 1.2.3.4. oui=3075 is 0x000C03 in decimal.
    QTest::newRow("length 5: OUI and address only")
        << Hex("65 03 0C 00 12 34") << QStringLiteral("oui=3075 pa=1.2.3.4 flags=0000000000 tmds=0 ") + none;
    // Byte 6 F9 holds bits 7-3 and bit 0, so flags 0-5 are set. tmds stays 0 because byte 7 is not
    // in the block.
    QTest::newRow("deep colour flags and DVI_Dual")
        << Hex("66 03 0C 00 10 00 F9")
        << QStringLiteral("oui=3075 pa=1.0.0.0 flags=1111110000 tmds=0 ") + none;
    // Byte 7 3C = 60, and 60 x 5 gives 300. Byte 8 05 holds bits 0 and 2, which are flags 6 and 8.
    QTest::newRow("CNC bits") << Hex("68 03 0C 00 10 00 00 3C 05")
                              << QStringLiteral("oui=3075 pa=1.0.0.0 flags=0000001010 tmds=300 ") + none;
    // Byte 8 C0 sets both latency flags. The latency bytes 00 FF 04 06 read as -2, 508, 6 and 10,
    // each (byte - 1) x 2.
    QTest::newRow("latencies 0x00 and 0xFF, interlaced 6 and 11")
        << Hex("6C 03 0C 00 10 00 00 3C C0 00 FF 04 06")
        << QStringLiteral(
               "oui=3075 pa=1.0.0.0 flags=0000000000 tmds=300 lat=1:-2,508 ilat=1:6,10 video=0 3d=0 "
               "multi=0 size=0 vics=0[] 3dlen=0 all= mask= s=[]");
    // Byte 8 60 has the interlaced flag and video present but no latency flag. The interlaced pair
    // is therefore not read and the video part starts at byte 9: 00, then 20 for one VIC, then 05.
    QTest::newRow("interlaced flag without latency flag reads no latency byte")
        << Hex("6B 03 0C 00 10 00 00 3C 60 00 20 05")
        << QStringLiteral("oui=3075 pa=1.0.0.0 flags=0000000000 tmds=300 lat=0:0,0 ilat=1:0,0 video=1 3d=0 "
                          "multi=0 size=0 vics=1[5] 3dlen=0 all= mask= s=[]");
    // Byte 10 40 holds HDMI_VIC_LEN 2 in bits 7-5 and HDMI_3D_LEN 0 in bits 4-0; VICs 01 and 02
    // follow.
    QTest::newRow("byte 8 0x20: video part at byte 9, VICs read")
        << Hex("6C 03 0C 00 10 00 00 3C 20 00 40 01 02")
        << QStringLiteral("oui=3075 pa=1.0.0.0 flags=0000000000 tmds=300 lat=0:0,0 ilat=0:0,0 video=1 3d=0 "
                          "multi=0 size=0 vics=2[1,2] 3dlen=0 all= mask= s=[]");
    // Byte 9 B8 holds 3D_present in bit 7, multi code 01 in bits 6-5 (read as 32) and Image_Size
    // 11 in bits 4-3 (read as 24). Byte 10 02 gives 3D length 2, filled by ALL = 80 41, which is
    // bits 15, 6 and 0.
    QTest::newRow("3D_Multi_present 1 and Image_Size 3 read in place")
        << Hex("6C 03 0C 00 10 00 00 3C 20 B8 02 80 41")
        << QStringLiteral("oui=3075 pa=1.0.0.0 flags=0000000000 tmds=300 lat=0:0,0 ilat=0:0,0 video=1 3d=1 "
                          "multi=32 size=24 vics=0[] 3dlen=2 all=1000001000000001 mask= s=[]");
    // Multi code 2 (byte 9 C0, read as 64) puts ALL (01 41) and MASK (81 02) before the entries: 9
    // = 2 + 2 + 1 + 2 + 2. In an entry byte the high nibble is the VIC order and the low nibble
    // the structure. Structures of 8 and above take a detail byte whose high nibble is the detail,
    // so 10 gives 1 and 50 gives 5.
    QTest::newRow("3D_MASK 81 02 and entries; structure 15 keeps its detail")
        << Hex("73 03 0C 00 10 00 00 3C 20 C0 09 01 41 81 02 10 28 10 3F 50")
        << QStringLiteral("oui=3075 pa=1.0.0.0 flags=0000000000 tmds=300 lat=0:0,0 ilat=0:0,0 video=1 3d=1 "
                          "multi=64 size=0 vics=0[] 3dlen=9 all=1000001010000000 mask=0100000010000001 "
                          "s=[1/0/0,2/8/1,3/15/5]");
    // The decoder stops at the block's end; the following Video Capability
    // block (E2 00 B6) must not be read as part of it.
    QTest::newRow("latency flag, block ends before the latency bytes")
        << Hex("68 03 0C 00 10 00 00 3C A0 E2 00 B6")
        << QStringLiteral("oui=3075 pa=1.0.0.0 flags=0000000000 tmds=300 lat=1:0,0 ilat=0:0,0 video=1 3d=0 "
                          "multi=0 size=0 vics=0[] 3dlen=0 all= mask= s=[]");
    // Byte 10 60 announces three VICs, but the 11-byte block holds only 05. The length is kept
    // while the list has one entry, and the E2 00 B6 block after it is not read as VICs.
    QTest::newRow("HDMI_VIC_LEN 3, block holds one VIC")
        << Hex("6B 03 0C 00 10 00 00 3C 20 00 60 05 E2 00 B6")
        << QStringLiteral("oui=3075 pa=1.0.0.0 flags=0000000000 tmds=300 lat=0:0,0 ilat=0:0,0 video=1 3d=0 "
                          "multi=0 size=0 vics=3[5] 3dlen=0 all= mask= s=[]");
    // Multi code 0 leaves only entries in the 3D part. 10 and 20 are one-byte entries. 08 has
    // structure 8, whose detail byte lies past the block's end, so that entry is dropped.
    QTest::newRow("HDMI_3D_LEN 10, block ends inside the 3D part")
        << Hex("6D 03 0C 00 10 00 00 3C 20 80 0A 10 20 08 E2 00 B6")
        << QStringLiteral("oui=3075 pa=1.0.0.0 flags=0000000000 tmds=300 lat=0:0,0 ilat=0:0,0 video=1 3d=1 "
                          "multi=0 size=0 vics=0[] 3dlen=10 all= mask= s=[1/0/0,2/0/0]");
    // Byte 9 A0 gives multi code 1, which announces ALL, but only one 3D byte (FF) is left in the
    // block. ALL stays empty rather than half-read.
    QTest::newRow("3D_Structure_ALL announced, one 3D byte left")
        << Hex("6B 03 0C 00 10 00 00 3C 20 A0 01 FF E2 00 B6")
        << QStringLiteral("oui=3075 pa=1.0.0.0 flags=0000000000 tmds=300 lat=0:0,0 ilat=0:0,0 video=1 3d=1 "
                          "multi=32 size=0 vics=0[] 3dlen=1 all= mask= s=[]");
    // A block whose length reaches past byte 126 is read only up to byte 126
    // (byte 127, the checksum, would be taken for the TMDS byte).
    QByteArray filled;
    // Three 32-byte blocks and one 20-byte block fill bytes 4-119, so the 7F block starts at byte
    // 120 and byte 126 is its byte 6.
    for (int i = 0; i < 3; ++i)
    {
        filled += Hex("5F") + QByteArray(31, '\0');
    }
    filled += Hex("53") + QByteArray(19, '\0') + Hex("7F 03 0C 00 10 00 B8");
    // B8 at byte 126 has bits 7, 5, 4 and 3, giving flags 0, 2, 3 and 4. Byte 7 would be the
    // checksum byte, so tmds stays 0.
    QTest::newRow("length 31 at byte 120: cut before byte 127")
        << filled << QStringLiteral("oui=3075 pa=1.0.0.0 flags=1011100000 tmds=0 ") + none;
    // Byte 10 02 gives a 3D part of two bytes, 10 and 08. Entry 08 needs a detail byte outside
    // those two, so only 1/0/0 is listed and 50 30 are not read as 3D bytes.
    QTest::newRow("HDMI_3D_LEN stops the entries before the next bytes")
        << Hex("6E 03 0C 00 10 00 00 3C 20 00 02 10 08 50 30")
        << QStringLiteral("oui=3075 pa=1.0.0.0 flags=0000000000 tmds=300 lat=0:0,0 ilat=0:0,0 video=1 3d=0 "
                          "multi=0 size=0 vics=0[] 3dlen=2 all= mask= s=[1/0/0]");
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::Hdmi14bDecode()
{
    QFETCH(QByteArray, blocks);
    QFETCH(QString, expected);
    // Index 0 is the first block of this kind. Any blocks after it in the row must stay out of the
    // record.
    const CEA extension(ExtensionWith(blocks));
    CEA::T_HDMI_14B_VSDB record;
    QVERIFY(extension.GetHdmi14BGeneralVendorSpecific(record, 0));
    QCOMPARE(Describe(record), expected);
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::Hdmi14bKeepsCallerValues_data()
{
    QTest::addColumn<QByteArray>("blocks");
    QTest::addColumn<QString>("expected");
    // A length-5 block holds no byte 6 or later. The flags, TMDS clock, latency values and VIC
    // list keep the preset values. vics=0[9] shows a VIC length of 0 next to the preset list.
    QTest::newRow("length 5: only OUI and address")
        << Hex("65 03 0C 00 21 43")
        << QStringLiteral("oui=3075 pa=2.1.4.3 flags=1111111111 tmds=999 lat=0:7,7 ilat=0:7,7 video=0 3d=0 "
                          "multi=0 size=0 vics=0[9] 3dlen=0 all= mask= s=[]");
    // Byte 6 00 clears flags 0-5. Byte 8 00 has no CNC bit set, yet flags 6-9 keep their preset 1,
    // so those flags are only ever set by the getter, never cleared.
    QTest::newRow("byte 8 without CNC bits leaves CNC0-CNC3")
        << Hex("68 03 0C 00 10 00 00 3C 00")
        << QStringLiteral("oui=3075 pa=1.0.0.0 flags=0000001111 tmds=300 lat=0:7,7 ilat=0:7,7 video=0 3d=0 "
                          "multi=0 size=0 vics=0[9] 3dlen=0 all= mask= s=[]");
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::Hdmi14bKeepsCallerValues()
{
    QFETCH(QByteArray, blocks);
    QFETCH(QString, expected);
    const CEA extension(ExtensionWith(blocks));
    CEA::T_HDMI_14B_VSDB record;
    // The record is preset with values no block here would give, so the expected text shows which
    // fields the getter leaves as the caller set them.
    std::fill(std::begin(record.flags), std::end(record.flags), true);
    record.maxTmdsClock = 999;
    record.videoLatency = record.audioLatency = record.interlacedVideoLatency =
        record.interlacedAudioLatency = 7;
    record.hdmiVics = {9};
    QVERIFY(extension.GetHdmi14BGeneralVendorSpecific(record, 0));
    QCOMPARE(Describe(record), expected);
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::Hdmi14bMaxTmdsTrace_data()
{
    QTest::addColumn<QByteArray>("blocks");
    QTest::addColumn<int>("tmds");
    QTest::addColumn<int>("traceCount");
    // 0x44 = 68 gives 340 with no trace; 0x45 = 69 gives 345, which is above the limit named in
    // the trace text.
    QTest::newRow("340 MHz passes") << Hex("67 03 0C 00 10 00 00 44") << 340 << 0;
    QTest::newRow("345 MHz traces") << Hex("67 03 0C 00 10 00 00 45") << 345 << 1;
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::Hdmi14bMaxTmdsTrace()
{
    QFETCH(QByteArray, blocks);
    QFETCH(int, tmds);
    QFETCH(int, traceCount);
    const CEA extension(ExtensionWith(blocks));
    CEA::T_HDMI_14B_VSDB record;
    // Created before the call so that the getter's traces are the ones counted.
    TraceCapture traces;
    QVERIFY(extension.GetHdmi14BGeneralVendorSpecific(record, 0));
    QCOMPARE(record.maxTmdsClock, tmds);
    QCOMPARE(traces.Count(), traceCount);
    if (traceCount > 0)
    {
        // The full first message must start with the path and function prefix, and the text part
        // must equal the limit message.
        QVERIFY2(traces.Messages().first().startsWith(
                     sourcePath + QStringLiteral("GetHdmi14BGeneralVendorSpecific() Line ")),
                 qPrintable(traces.Dump()));
        QCOMPARE(traces.Texts().first(), QStringLiteral("HDMI VSDB Max TMDS rate is > 340."));
    }
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::Hdmi14bEncode_data()
{
    QTest::addColumn<CEA::T_HDMI_14B_VSDB>("record");
    QTest::addColumn<QByteArray>("expected");

    CEA::T_HDMI_14B_VSDB address;
    address.physicalAddress[0] = 1;
    QTest::newRow("address only: length 5") << address << Hex("65 03 0C 00 10 00");

    CEA::T_HDMI_14B_VSDB tmds;
    tmds.maxTmdsClock = 300;
    // A TMDS clock brings byte 6 in as 00 so that byte 7 can hold 300 / 5 = 60 = 3C.
    QTest::newRow("TMDS only: bytes 6 and 7") << tmds << Hex("67 03 0C 00 00 00 00 3C");

    CEA::T_HDMI_14B_VSDB deepColour;
    deepColour.flags[2] = true;
    // flags[2] is byte 6 bit 5 (20). Byte 7 is not needed, so the block ends at byte 6.
    QTest::newRow("flags only: byte 6") << deepColour << Hex("66 03 0C 00 00 00 20");

    CEA::T_HDMI_14B_VSDB cnc = tmds;
    cnc.flags[7] = true;
    cnc.flags[9] = true;
    // flags[7] and flags[9] are byte 8 bits 1 and 3, giving 0A. Writing byte 8 also brings byte 7
    // with 3C.
    QTest::newRow("CNC flags write byte 8") << cnc << Hex("68 03 0C 00 00 00 00 3C 0A");

    CEA::T_HDMI_14B_VSDB latency;
    latency.latencyFieldsPresent = true;
    latency.videoLatency = -2;
    latency.audioLatency = 508;
    latency.interlacedLatencyFieldsPresent = true;
    latency.interlacedVideoLatency = 10;
    latency.interlacedAudioLatency = 21;
    // Latencies are written as value / 2 + 1: -2 gives 00, 508 gives FF and 10 gives 06. 21 gives
    // 0B, which reads back as (11 - 1) x 2 = 20.
    QTest::newRow("latencies -2 and 508, interlaced 10 and 21")
        << latency << Hex("6C 03 0C 00 00 00 00 00 C0 00 FF 06 0B");

    CEA::T_HDMI_14B_VSDB interlacedOnly = latency;
    interlacedOnly.latencyFieldsPresent = false;
    // Neither the interlaced values nor their flag without the latency flag.
    QTest::newRow("interlaced latencies need the latency flag")
        << interlacedOnly << Hex("65 03 0C 00 00 00");

    // Adder form: codes 0-3, 16-entry 3D_Structure_ALL.
    CEA::T_HDMI_14B_VSDB video;
    video.hdmiVideoPresent = true;
    video.threeDPresent = true;
    video.threeDMultiPresent = 2;
    video.imageSize = 3;
    video.hdmiVicLength = 2;
    // hdmiVicLength 2 selects the first two of the three VICs, so only 01 02 are written.
    video.hdmiVics = {1, 2, 3};
    video.threeDStructureAll = BitsFrom(QStringLiteral("1000001010000001"));
    video.threeDMask = BitsFrom(QStringLiteral("1000000000000001"));
    // Any non-zero value writes the entries. The 3D length in byte 10 (9, from 0x49) is counted
    // from what is written, not taken from this field.
    video.hdmi3dLength = 1;
    video.threeDStructures = {{1, 0, 0}, {2, 8, 1}, {3, 15, 5}};
    // Byte 9 D8 holds 3D_present, multi code 2 and Image_Size 3. ALL 81 41 and MASK 80 01 are bits
    // 15-8 then 7-0. The entries are written as in the decode row. Payload 21 = 0x15 gives header
    // 75.
    QTest::newRow("video part with VICs, ALL, MASK and entries")
        << video << Hex("75 03 0C 00 00 00 00 00 20 D8 49 01 02 81 41 80 01 10 28 10 3F 50");

    CEA::T_HDMI_14B_VSDB noEntries = video;
    noEntries.hdmi3dLength = 0;
    // Without entries the 3D part is ALL and MASK, 4 bytes (byte 10 44), and the block is 16 bytes
    // long (70).
    QTest::newRow("hdmi3dLength 0 leaves the entries out")
        << noEntries << Hex("70 03 0C 00 00 00 00 00 20 D8 44 01 02 81 41 80 01");

    CEA::T_HDMI_14B_VSDB structureOnly = noEntries;
    structureOnly.threeDMultiPresent = 1;
    // Multi code 1 writes ALL but no MASK, and an empty ALL gives 00 00. Byte 9 B0 holds multi 1
    // with Image_Size 2, and byte 10 42 gives 3D length 2.
    structureOnly.threeDStructureAll = QBitArray(); // missing entries count as 0
    structureOnly.imageSize = 2;
    QTest::newRow("3D_Multi_present 1: ALL only")
        << structureOnly << Hex("6E 03 0C 00 00 00 00 00 20 B0 42 01 02 00 00");
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::Hdmi14bEncode()
{
    QFETCH(CEA::T_HDMI_14B_VSDB, record);
    QFETCH(QByteArray, expected);
    CEA extension(TemplateBytes());
    // GetCurrentSize is expected to be 5 more than the written collection: 5 + 6 = 11 for the
    // address-only row.
    QVERIFY(extension.AddHdmi14BGeneralVendorSpecific(record));
    QCOMPARE(ToHex(Collection(extension)), ToHex(expected));
    QVERIFY(SumIsZero(Raw(extension)));
    QCOMPARE(extension.GetCurrentSize(), 5 + expected.size());
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::Hdmi14bRefused_data()
{
    QTest::addColumn<CEA::T_HDMI_14B_VSDB>("record");
    QTest::addColumn<QString>("text");

    CEA::T_HDMI_14B_VSDB base;
    // Each refused record starts with the video part present, so the VIC and 3D size limits are
    // checked.
    base.hdmiVideoPresent = true;

    CEA::T_HDMI_14B_VSDB eightVics = base;
    eightVics.hdmiVics = {1, 2, 3, 4, 1, 2, 3, 4};
    eightVics.hdmiVicLength = 8;
    // HDMI_VIC_LEN has three bits, so a length of 8 cannot be written.
    QTest::newRow("eight HDMI VICs") << eightVics << QStringLiteral("HDMI VIC length must be 0 to 7.");

    CEA::T_HDMI_14B_VSDB shortList = base;
    shortList.hdmiVics = {1, 2};
    shortList.hdmiVicLength = 3;
    // A length of 3 over a two-entry list is refused rather than padded.
    QTest::newRow("length beyond the VIC list")
        << shortList << QStringLiteral("HDMI VIC length exceeds the number of HDMI VICs.");

    CEA::T_HDMI_14B_VSDB long3d = base;
    long3d.threeDMultiPresent = 2;
    long3d.hdmi3dLength = 1;
    // With multi code 2: ALL 2 + MASK 2 + 14 two-byte entries of structure 8 = 32, one more than
    // the 5-bit HDMI_3D_LEN field holds.
    for (int i = 0; i < 14; ++i)
    {
        long3d.threeDStructures.append({i, 8, 1});
    }
    QTest::newRow("3D part of 32 bytes") << long3d << QStringLiteral("HDMI 3D part is longer than 31 bytes.");

    CEA::T_HDMI_14B_VSDB longPayload = base;
    longPayload.latencyFieldsPresent = true;
    longPayload.interlacedLatencyFieldsPresent = true;
    longPayload.hdmiVics = {1, 2, 3, 4, 1, 2, 3};
    longPayload.hdmiVicLength = 7;
    longPayload.threeDMultiPresent = 2;
    longPayload.hdmi3dLength = 1;
    longPayload.threeDStructures = {{0, 8, 0}, {1, 8, 0}, {2, 8, 0}, {3, 0, 0}};
    // Payload count: OUI 3 + address 2 + bytes 6-8 3 + latencies 4 + bytes 9-10 2 + VICs 7 + 3D
    // part (2 + 2 + 2 + 2 + 2 + 1 = 11) = 32, one over the 31 a header can state.
    QTest::newRow("payload of 32 bytes")
        << longPayload << QStringLiteral("Data block too long: 32 payload bytes, at most 31.");
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::Hdmi14bRefused()
{
    QFETCH(CEA::T_HDMI_14B_VSDB, record);
    QFETCH(QString, text);
    CEA extension(TemplateBytes());
    TraceCapture traces;
    // A refused add must leave the raw bytes equal to the template and log exactly one trace,
    // which names the adder and its refusal text. GetCurrentSize must then report at least 129.
    QVERIFY(!extension.AddHdmi14BGeneralVendorSpecific(record));
    QCOMPARE(Raw(extension), TemplateBytes());
    QVERIFY(extension.GetCurrentSize() >= 129);
    QCOMPARE(traces.Count(), 1);
    QVERIFY2(traces.Contains(sourcePath + QStringLiteral("AddHdmi14BGeneralVendorSpecific() Line "), text),
             qPrintable(traces.Dump()));
}

// Bytes at the end of a loaded block that no field takes are written back
// after the fields, in their place: a field that grows into that place takes
// it, and only the kept bytes past the last field's byte stay.
void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::Hdmi14bKeptEndBytesGiveWay_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QByteArray>("expected");
    // Bytes 6-8 of this length-8 block are zero and no field needs them, so they are kept end
    // bytes. Setting DC_Y444 (flags[4], bit 3) writes byte 6 as 08 in their place.
    QTest::newRow("DC_Y444 takes byte 6")
        << Hex("68 03 0C 00 10 00 00 00 00") << "DC_Y444" << Hex("68 03 0C 00 10 00 08 00 00");
    // TMDS 5 is code 01 in byte 7; byte 8 is still a kept byte and stays 00.
    QTest::newRow("max TMDS clock takes bytes 6-7")
        << Hex("68 03 0C 00 10 00 00 00 00") << "TMDS 5" << Hex("68 03 0C 00 10 00 00 01 00");
    // The kept AB CD lie after byte 8, the last field written, so they follow it unchanged.
    QTest::newRow("CNC0 takes bytes 6-8, the bytes after them stay")
        << Hex("6A 03 0C 00 10 00 00 3C 00 AB CD") << "CNC0" << Hex("6A 03 0C 00 10 00 00 3C 01 AB CD");
    // The latency flag writes byte 8 as 80 and two latency bytes, each 0 / 2 + 1 = 01. In the next
    // row these two bytes replace the kept AB CD.
    QTest::newRow("latency takes bytes 6-10")
        << Hex("68 03 0C 00 10 00 00 00 00") << "latency" << Hex("6A 03 0C 00 10 00 00 00 80 01 01");
    QTest::newRow("latency over kept bytes AB CD")
        << Hex("6A 03 0C 00 10 00 00 3C 00 AB CD") << "latency" << Hex("6A 03 0C 00 10 00 00 3C 80 01 01");
    // With both flags, byte 8 becomes C0 and the interlaced pair 01 01 takes the former zero bytes
    // 11-12.
    QTest::newRow("interlaced latency takes bytes 11-12")
        << Hex("6C 03 0C 00 10 00 00 00 80 01 01 00 00") << "interlaced"
        << Hex("6C 03 0C 00 10 00 00 00 C0 01 01 01 01");
    // Video present writes byte 8 as 20 and bytes 9-10 as 00 00 over two of the kept EE bytes. The
    // third EE lies past them and stays.
    QTest::newRow("HDMI video takes bytes 6-10") << Hex("6B 03 0C 00 10 00 00 00 00 EE EE EE") << "video"
                                                 << Hex("6B 03 0C 00 10 00 00 00 20 00 00 EE");
    // Multi code 1 writes byte 9 as 20, byte 10 as 02 for the 3D length, and ALL as 00 00 at bytes
    // 11-12. One EE remains after them.
    QTest::newRow("3D_Structure_ALL takes bytes 11-12")
        << Hex("6D 03 0C 00 10 00 00 00 20 00 00 EE EE EE") << "structure"
        << Hex("6D 03 0C 00 10 00 00 00 20 20 02 00 00 EE");
    // One VIC: byte 10 is 20 (VIC length 1) and byte 11 holds VIC 04. The second EE stays.
    QTest::newRow("an HDMI VIC takes byte 11") << Hex("6C 03 0C 00 10 00 00 00 20 00 00 EE EE") << "VIC"
                                               << Hex("6C 03 0C 00 10 00 00 00 20 00 20 04 EE");
    // Entry 2/8/1 is written as 28 10 at bytes 11-12, with 3D length 2 in byte 10.
    QTest::newRow("a 3D entry with its detail takes bytes 11-12")
        << Hex("6D 03 0C 00 10 00 00 00 20 80 00 EE EE EE") << "3D entry"
        << Hex("6D 03 0C 00 10 00 00 00 20 80 02 28 10 EE");
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::Hdmi14bKeptEndBytesGiveWay()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, edit);
    QFETCH(QByteArray, expected);
    const CEA extension(ExtensionWith(block));
    CEA::T_HDMI_14B_VSDB record;
    QVERIFY(extension.GetHdmi14BGeneralVendorSpecific(record, 0));
    // The writer takes 3D_Multi_present and Image_Size as codes.
    record.threeDMultiPresent = (record.threeDMultiPresent >> 5) & 0x03;
    record.imageSize = (record.imageSize >> 3) & 0x03;
    // Exactly one field changes per row. An unknown edit name fails the row instead of running
    // with an unchanged record.
    if (edit == QStringLiteral("DC_Y444"))
        record.flags[4] = true;
    else if (edit == QStringLiteral("TMDS 5"))
        record.maxTmdsClock = 5;
    else if (edit == QStringLiteral("CNC0"))
        record.flags[6] = true;
    else if (edit == QStringLiteral("latency"))
        record.latencyFieldsPresent = true;
    else if (edit == QStringLiteral("interlaced"))
        record.interlacedLatencyFieldsPresent = true;
    else if (edit == QStringLiteral("video"))
        record.hdmiVideoPresent = true;
    else if (edit == QStringLiteral("structure"))
        record.threeDMultiPresent = 1;
    else if (edit == QStringLiteral("VIC"))
    {
        record.hdmiVics = {4};
        record.hdmiVicLength = 1;
    }
    else if (edit == QStringLiteral("3D entry"))
    {
        record.threeDStructures = {{2, 8, 1}};
        record.hdmi3dLength = 2;
    }
    else
        QFAIL(qPrintable(edit));
    // The edited record goes into an empty extension, so the collection holds only the rewritten
    // block.
    CEA written(TemplateBytes());
    QVERIFY(written.AddHdmi14BGeneralVendorSpecific(record));
    QCOMPARE(ToHex(Collection(written)), ToHex(expected));

    // What was written reads back to the same bytes.
    CEA::T_HDMI_14B_VSDB again;
    QVERIFY(written.GetHdmi14BGeneralVendorSpecific(again, 0));
    // The same code conversion is needed before the second add; without it byte 9 would be built
    // from in-place values.
    again.threeDMultiPresent = (again.threeDMultiPresent >> 5) & 0x03;
    again.imageSize = (again.imageSize >> 3) & 0x03;
    CEA rewritten(TemplateBytes());
    QVERIFY(rewritten.AddHdmi14BGeneralVendorSpecific(again));
    QCOMPARE(ToHex(Collection(rewritten)), ToHex(expected));
}

// ----- HDMI Forum -----------------------------------------------------------------

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::HdmiForumDecode_data()
{
    QTest::addColumn<QByteArray>("blocks");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("traces");

    // Expected tail for a block that ends before byte 8.
    const QString tail8 = QStringLiteral("b8=0:00000000 vrr=0:0-0 dsc=0:00000000 slices=0 dscfrl=0 chunk=0");
    // Byte 5 0x78 = 120, and 120 x 5 gives 600. Byte 6 80 sets bit 7, printed last in b6. Byte 7
    // 30 holds Max FRL 3 in its high nibble and b7 in its low nibble. oui=12869080 is 0xC45DD8,
    // from D8 5D C4.
    QTest::newRow("600 MHz, FRL 3, SCDC: passes")
        << Hex("67 D8 5D C4 01 78 80 30")
        << QStringLiteral("oui=12869080 v=1 tmds=600 b6=00000001 b7=0000 frl=3 ") + tail8 << QStringList();
    // Version 2 logs one trace, but decoding goes on.
    QTest::newRow("version 2 traces and decodes on")
        << Hex("67 D8 5D C4 02 78 00 30")
        << QStringLiteral("oui=12869080 v=2 tmds=600 b6=00000000 b7=0000 frl=3 ") + tail8
        << QStringList{QStringLiteral("Version should be 1.")};
    // Rate 0 passes. 340 (0x44) and 605 (0x79) fall in the ranges the trace names, while 600 does
    // not.
    QTest::newRow("rate 0 passes") << Hex("67 D8 5D C4 01 00 00 00")
                                   << QStringLiteral("oui=12869080 v=1 tmds=0 b6=00000000 b7=0000 frl=0 ") +
                                          tail8
                                   << QStringList();
    QTest::newRow("340 MHz traces") << Hex("67 D8 5D C4 01 44 00 00")
                                    << QStringLiteral(
                                           "oui=12869080 v=1 tmds=340 b6=00000000 b7=0000 frl=0 ") +
                                           tail8
                                    << QStringList{QStringLiteral("Max TMDS rate is > 0 and <=340 or >600.")};
    QTest::newRow("605 MHz traces") << Hex("67 D8 5D C4 01 79 00 00")
                                    << QStringLiteral(
                                           "oui=12869080 v=1 tmds=605 b6=00000000 b7=0000 frl=0 ") +
                                           tail8
                                    << QStringList{QStringLiteral("Max TMDS rate is > 0 and <=340 or >600.")};
    // 0x77 gives 595, which is under 600 with FRL 3: only the FRL trace, since 595 is outside the
    // TMDS trace's ranges.
    QTest::newRow("FRL 3 with 595 MHz")
        << Hex("67 D8 5D C4 01 77 00 3F")
        << QStringLiteral("oui=12869080 v=1 tmds=595 b6=00000000 b7=1111 frl=3 ") + tail8
        << QStringList{QStringLiteral("Max Fixed Rate Link is >= 2, but Max TMDS rate < 600.")};
    // 295 fails both checks, and the TMDS trace comes before the FRL one.
    QTest::newRow("FRL 1 with 295 MHz: two traces in order")
        << Hex("67 D8 5D C4 01 3B 00 10")
        << QStringLiteral("oui=12869080 v=1 tmds=295 b6=00000000 b7=0000 frl=1 ") + tail8
        << QStringList{QStringLiteral("Max TMDS rate is > 0 and <=340 or >600."),
                       QStringLiteral("Max Fixed Rate Link is 1, but Max TMDS rate < 300.")};
    // FRL code 7 has no known rate: one trace, and the code is kept as 7.
    QTest::newRow("FRL 7 with 600 MHz")
        << Hex("67 D8 5D C4 01 78 00 70")
        << QStringLiteral("oui=12869080 v=1 tmds=600 b6=00000000 b7=0000 frl=7 ") + tail8
        << QStringList{QStringLiteral("Unknown Max FRL rate : 7")};
    // A length-8 block reads byte 8 only. All eight of its bits, reserved bits 7-6 included, go
    // into byte8Flags.
    QTest::newRow("length 8: byte 8 only, reserved bits 7-6 kept")
        << Hex("68 D8 5D C4 01 78 00 30 FF")
        << QStringLiteral("oui=12869080 v=1 tmds=600 b6=00000000 b7=0000 frl=3 b8=1:11111111 vrr=0:0-0 "
                          "dsc=0:00000000 slices=0 dscfrl=0 chunk=0")
        << QStringList();
    // A length-9 block holds byte 9 but not byte 10, so the VRR pair is skipped and vrrPresent
    // stays 0. E2 00 B6 is the next block.
    QTest::newRow("length 9: VRR group not whole, not read")
        << Hex("69 D8 5D C4 01 78 00 30 01 C0 E2 00 B6")
        << QStringLiteral("oui=12869080 v=1 tmds=600 b6=00000000 b7=0000 frl=3 b8=1:10000000 vrr=0:0-0 "
                          "dsc=0:00000000 slices=0 dscfrl=0 chunk=0")
        << QStringList();
    // VRRmin is byte 9 bits 5-0. VRRmax is byte 9 bits 7-6 placed above byte 10: (3 << 8) | 0x20 =
    // 800. A minimum of 0 with a non-zero maximum traces.
    QTest::newRow("VRR C0 20: min 0, max 800")
        << Hex("6A D8 5D C4 01 78 00 30 00 C0 20")
        << QStringLiteral("oui=12869080 v=1 tmds=600 b6=00000000 b7=0000 frl=3 b8=1:00000000 vrr=1:0-800 "
                          "dsc=0:00000000 slices=0 dscfrl=0 chunk=0")
        << QStringList{QStringLiteral("VRRmin == 0, but VRRmax isn't.")};
    // 0x30 = 48 and 0x78 = 120 trace nothing. In the next row 49 and 99 give the two traces, in
    // that order.
    QTest::newRow("VRRmin 48 passes")
        << Hex("6A D8 5D C4 01 78 00 30 00 30 78")
        << QStringLiteral("oui=12869080 v=1 tmds=600 b6=00000000 b7=0000 frl=3 b8=1:00000000 vrr=1:48-120 "
                          "dsc=0:00000000 slices=0 dscfrl=0 chunk=0")
        << QStringList();
    QTest::newRow("VRRmin 49 and VRRmax 99")
        << Hex("6A D8 5D C4 01 78 00 30 00 31 63")
        << QStringLiteral("oui=12869080 v=1 tmds=600 b6=00000000 b7=0000 frl=3 b8=1:00000000 vrr=1:49-99 "
                          "dsc=0:00000000 slices=0 dscfrl=0 chunk=0")
        << QStringList{QStringLiteral("VRRmin > 48."), QStringLiteral("VRRmax < 100.")};
    // A length-12 block holds bytes 11-12 but not 13, so DSC is not read, while the whole VRR pair
    // (00 00) is.
    QTest::newRow("length 12: DSC group not whole, not read")
        << Hex("6C D8 5D C4 01 78 00 30 00 00 00 FF FF E2 00 B6")
        << QStringLiteral("oui=12869080 v=1 tmds=600 b6=00000000 b7=0000 frl=3 b8=1:00000000 vrr=1:0-0 "
                          "dsc=0:00000000 slices=0 dscfrl=0 chunk=0")
        << QStringList();
    // Byte 11 FF sets all DSC flags, reserved bits 5-4 included. Byte 12 67 gives slices 7 from
    // the low nibble and DSC FRL 6 from the high nibble. Byte 13 C0 holds chunk code 0 in bits
    // 5-0, giving (0 + 1) x 1024.
    QTest::newRow("DSC, chunk code 0 gives 1024, reserved DSC bits 5-4 kept")
        << Hex("6D D8 5D C4 01 78 00 30 00 00 00 FF 67 C0")
        << QStringLiteral("oui=12869080 v=1 tmds=600 b6=00000000 b7=0000 frl=3 b8=1:00000000 vrr=1:0-0 "
                          "dsc=1:11111111 slices=7 dscfrl=6 chunk=1024")
        << QStringList();
    // Byte 12 78 gives slices code 8 and DSC FRL 7, both unknown and traced. Chunk code 0x3F gives
    // 64 x 1024 = 65536.
    QTest::newRow("DSC, chunk 3F, slices 8, DSC FRL 7")
        << Hex("6D D8 5D C4 01 78 00 30 00 00 00 00 78 3F")
        << QStringLiteral("oui=12869080 v=1 tmds=600 b6=00000000 b7=0000 frl=3 b8=1:00000000 vrr=1:0-0 "
                          "dsc=1:00000000 slices=8 dscfrl=7 chunk=65536")
        << QStringList{QStringLiteral("Unknown DSC Max Slices :8"),
                       QStringLiteral("Unknown DSC Max Fixed Rate Link :7")};
    // Length 3 holds only the OUI, so nothing after it is read.
    QTest::newRow("block ends after the OUI: nothing else read")
        << Hex("63 D8 5D C4 E2 00 B6")
        << QStringLiteral("oui=12869080 v=1 tmds=0 b6=00000000 b7=0000 frl=0 ") + tail8 << QStringList();
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::HdmiForumDecode()
{
    QFETCH(QByteArray, blocks);
    QFETCH(QString, expected);
    QFETCH(QStringList, traces);
    const CEA extension(ExtensionWith(blocks));
    CEA::T_HDMI_FORUM_VSDB record;
    TraceCapture capture;
    QVERIFY(extension.GetHdmiForumVendorSpecific(record, 0));
    QCOMPARE(Describe(record), expected);
    // The texts must match the expected list in order. Every trace must also carry the getter's
    // prefix, since the count with that prefix must equal the list's size.
    QCOMPARE(capture.Texts(), traces);
    QCOMPARE(capture.CountContaining(sourcePath + QStringLiteral("GetHdmiForumVendorSpecific() Line ")),
             traces.size());
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::HdmiForumEncode_data()
{
    QTest::addColumn<CEA::T_HDMI_FORUM_VSDB>("record");
    QTest::addColumn<QByteArray>("expected");

    CEA::T_HDMI_FORUM_VSDB plain;
    plain.maxTmdsCharacterRate = 600;
    plain.maxFrlRate = 3;
    // No flag, no VRR and no DSC: seven bytes, header 67, with byte 6 written as 00.
    QTest::newRow("600 MHz, FRL 3, no flag") << plain << Hex("67 D8 5D C4 01 78 00 30");

    CEA::T_HDMI_FORUM_VSDB vrrWithoutByte8 = plain;
    vrrWithoutByte8.vrrPresent = true;
    vrrWithoutByte8.vrrMax = 120;
    vrrWithoutByte8.dscPresent = true;
    // vrrPresent and dscPresent write nothing while byte8Present is false, because VRR follows
    // byte 8.
    QTest::newRow("VRR without byte 8 is not written") << vrrWithoutByte8 << Hex("67 D8 5D C4 01 78 00 30");

    CEA::T_HDMI_FORUM_VSDB dscWithoutVrr = plain;
    dscWithoutVrr.byte8Present = true;
    dscWithoutVrr.byte8Flags.setBit(1);
    dscWithoutVrr.dscPresent = true;
    // Byte 8 is written as 02 (bit 1). DSC needs VRR, so bytes 11-13 are left out.
    QTest::newRow("DSC without VRR is not written") << dscWithoutVrr << Hex("68 D8 5D C4 01 78 00 30 02");

    CEA::T_HDMI_FORUM_VSDB all = dscWithoutVrr;
    all.byte6Flags.setBit(7);
    all.byte7Flags.setBit(0);
    all.vrrPresent = true;
    all.vrrMin = 48;
    all.vrrMax = 1023;
    all.dscFlags.setBit(7);
    all.dscFlags.setBit(0);
    all.dscMaxSlices = 7;
    all.dscMaxFrlRate = 6;
    all.dscTotalChunkKBytes = 63; // the adder takes the code
    // VRR byte 9 is (1023 >> 8) << 6 | 48 = F0, and byte 10 is FF. DSC flags bits 7 and 0 give 81,
    // slices 7 with FRL 6 give 67, and chunk code 3F follows. Byte 7 31 is FRL 3 with b7 bit 0.
    QTest::newRow("every group") << all << Hex("6D D8 5D C4 01 78 80 31 02 F0 FF 81 67 3F");
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::HdmiForumEncode()
{
    QFETCH(CEA::T_HDMI_FORUM_VSDB, record);
    QFETCH(QByteArray, expected);
    CEA extension(TemplateBytes());
    QVERIFY(extension.AddHdmiForumVendorSpecific(record));
    QCOMPARE(ToHex(Collection(extension)), ToHex(expected));
    QVERIFY(SumIsZero(Raw(extension)));
}

// ----- Video capability and colorimetry ------------------------------------------

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::VideoCapability()
{
    // E2 00 B6 is extended tag 0 with one data byte. B6 = 1 0 11 01 10: QY in bit 7, QS in bit 6,
    // PT in bits 5-4 = 3, IT in bits 3-2 = 1, CE in bits 1-0 = 2.
    const CEA extension(ExtensionWith(Hex("E2 00 B6")));
    CEA::T_VIDEO_CAPABILITY record;
    QVERIFY(extension.GetVideoCapability(record, 0));
    QCOMPARE(record.qy, true);
    QCOMPARE(record.qs, false);
    QCOMPARE(record.pt, 3);
    QCOMPARE(record.it, 1);
    QCOMPARE(record.ce, 2);

    CEA built(TemplateBytes());
    QVERIFY(built.AddVideoCapabilityDataBlock(record));
    QCOMPARE(ToHex(Collection(built)), QStringLiteral("E2 00 B6"));
    QVERIFY(SumIsZero(Raw(built)));

    // A code outside 0-3 is written as 0.
    record.pt = 7;
    CEA outOfRange(TemplateBytes());
    QVERIFY(outOfRange.AddVideoCapabilityDataBlock(record));
    // PT 7 does not fit bits 5-4, so they are written as 00 and the byte becomes 86 instead of B6.
    QCOMPARE(ToHex(Collection(outOfRange)), QStringLiteral("E2 00 86"));
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::Colorimetry_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("flags");
    // Bytes 2 and 3 give the 13 flags, and these rows fix the bit-to-index order. Byte 3 bit 7
    // maps to index 8, and byte 3 value 09 sets indices 9 and 12.
    QTest::newRow("sYCC601 and DCI-P3") << Hex("E3 05 04 80") << QStringLiteral("0000100010000");
    QTest::newRow("byte 2 bit order") << Hex("E3 05 29 00") << QStringLiteral("1010000100000");
    QTest::newRow("BT2020RGB, BT2020YCC, MD0 and MD3")
        << Hex("E3 05 C0 09") << QStringLiteral("0000011001001");
    // The reserved bits 4-6 of the metadata byte, one at a time.
    QTest::newRow("reserved bit 4") << Hex("E3 05 00 10") << QStringLiteral("0000000000000");
    QTest::newRow("reserved bit 5") << Hex("E3 05 00 20") << QStringLiteral("0000000000000");
    QTest::newRow("reserved bit 6") << Hex("E3 05 00 40") << QStringLiteral("0000000000000");
    QTest::newRow("every bit") << Hex("E3 05 FF FF") << QStringLiteral("1111111111111");
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::Colorimetry()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, flags);
    const CEA extension(ExtensionWith(block));
    Bool decoded[13];
    // Preset to true, so a flag the getter did not write would show as 1 in the text.
    std::fill(decoded, decoded + 13, true);
    QVERIFY(extension.GetColorimetry(decoded, 0));
    QString text;
    for (bool flag : decoded)
    {
        text += Flag(flag);
    }
    QCOMPARE(text, flags);
    // The third argument returns byte 3 masked to bits 4-6. Preset to 0xFF, so bits outside the
    // mask would show.
    Byte reserved = 0xFF;
    QVERIFY(extension.GetColorimetry(decoded, 0, &reserved));
    QCOMPARE(int(reserved), int(static_cast<Byte>(block.at(3)) & 0x70));

    // The flags plus the returned reserved bits must rebuild bytes 2 and 3 exactly, for every row
    // including 'every bit'.
    CEA built(TemplateBytes());
    QVERIFY(built.AddColorimetryDataBlock(decoded, reserved));
    QCOMPARE(ToHex(Collection(built)), ToHex(block));
    // Only bits 4-6 are taken from the reserved bits.
    CEA masked(TemplateBytes());
    // Passing 0xFF may set only bits 4-6 of byte 3; every other bit comes from the flags.
    QVERIFY(masked.AddColorimetryDataBlock(decoded, Byte(0xFF)));
    QCOMPARE(ToHex(Collection(masked)), ToHex(block.left(3) + QByteArray(1, char(block.at(3) | 0x70))));
}

// ----- HDR static metadata ---------------------------------------------------------

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::HdrStaticDecode_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("eotf");
    QTest::addColumn<bool>("type1");
    QTest::addColumn<QString>("present");
    QTest::addColumn<double>("maxLuminance");
    QTest::addColumn<double>("frameAverage");
    QTest::addColumn<double>("minLuminance");

    // EOTF byte 05 gives entries 0 and 2, and descriptor byte 01 gives Type 1. A length-3 block
    // holds no luminance byte.
    QTest::newRow("length 3: no luminance") << Hex("E3 06 05 01") << QStringLiteral("10100000") << true
                                            << QStringLiteral("000") << 0.0 << 0.0 << 0.0;
    // The reserved EOTF bits 4-7 are read into entries 4-7.
    QTest::newRow("EOTF bit 4") << Hex("E3 06 11 01") << QStringLiteral("10001000") << true
                                << QStringLiteral("000") << 0.0 << 0.0 << 0.0;
    // Descriptor 00 clears Type 1. In the next row, FE keeps bits 1-7 in reservedDescriptorBits
    // while Type 1 stays false.
    QTest::newRow("EOTF bit 7") << Hex("E3 06 80 00") << QStringLiteral("00000001") << false
                                << QStringLiteral("000") << 0.0 << 0.0 << 0.0;
    QTest::newRow("EOTF bits 3-7, descriptor bits 1-7")
        << Hex("E3 06 F8 FE") << QStringLiteral("00011111") << false << QStringLiteral("000") << 0.0 << 0.0
        << 0.0;
    // Max code 0x60 = 96: 50 x 2^(96 / 32) = 50 x 8 = 400.
    QTest::newRow("maximum 96: 400 cd/m2") << Hex("E4 06 0F 00 60") << QStringLiteral("11110000") << false
                                           << QStringLiteral("100") << 400.0 << 0.0 << 0.0;
    // Average 0x40 = 64 gives 50 x 2^2 = 200. Minimum 0xFF gives 400 x (255 / 255)^2 / 100 = 4,
    // scaled by the maximum read from the same block.
    QTest::newRow("all three; minimum 255 of 400 gives 4")
        << Hex("E6 06 04 01 60 40 FF") << QStringLiteral("00100000") << true << QStringLiteral("111") << 400.0
        << 200.0 << 4.0;
    // Code 0 still gives 50, not 0, and average 0x20 gives 50 x 2 = 100. The minimum is absent and
    // reads 0.
    QTest::newRow("code 0 is 50 cd/m2") << Hex("E5 06 00 00 00 20") << QStringLiteral("00000000") << false
                                        << QStringLiteral("110") << 50.0 << 100.0 << 0.0;
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::HdrStaticDecode()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, eotf);
    QFETCH(bool, type1);
    QFETCH(QString, present);
    QFETCH(double, maxLuminance);
    QFETCH(double, frameAverage);
    QFETCH(double, minLuminance);
    const CEA extension(ExtensionWith(block));
    CEA::T_HDR_STATIC_METADATA record;
    // eotf is cleared and maxLuminance set to 1, so the rows without a maximum show that the
    // getter writes 0 over it.
    record.eotf.fill(false);
    record.maxLuminance = 1.0f;
    QVERIFY(extension.GetHdrStaticMetadata(record, 0));
    QCOMPARE(Bits(record.eotf), eotf);
    QCOMPARE(record.staticMetadataType1, type1);
    QCOMPARE(Flag(record.maxLuminancePresent) + Flag(record.maxFrameAverageLuminancePresent) +
                 Flag(record.minLuminancePresent),
             present);
    QCOMPARE(static_cast<double>(record.maxLuminance), maxLuminance);
    QCOMPARE(static_cast<double>(record.maxFrameAverageLuminance), frameAverage);
    // Compared with a tolerance because the minimum comes from floating-point arithmetic; the
    // other two values are exact.
    QVERIFY2(std::fabs(record.minLuminance - minLuminance) < 1e-5,
             qPrintable(QString::number(record.minLuminance)));

    // Bits 1-7 of the descriptor byte are kept in place.
    QCOMPARE(int(record.reservedDescriptorBits), int(static_cast<Byte>(block.at(3)) & 0xFE));

    // Entries past 7 keep the caller's values; a shorter array grows to 8.
    CEA::T_HDR_STATIC_METADATA preset;
    // Ten preset bits: the getter overwrites entries 0-7, and entries 8-9 must still be 1.
    preset.eotf = QBitArray(10, true);
    QVERIFY(extension.GetHdrStaticMetadata(preset, 0));
    QCOMPARE(Bits(preset.eotf), eotf + QStringLiteral("11"));
    CEA::T_HDR_STATIC_METADATA empty;
    empty.eotf = QBitArray();
    QVERIFY(extension.GetHdrStaticMetadata(empty, 0));
    QCOMPARE(Bits(empty.eotf), eotf);

    // Written back, every bit of bytes 2 and 3 is as it was read.
    CEA built(TemplateBytes());
    QVERIFY(built.AddHdrStaticMetadataDataBlock(record));
    // Only bytes 2 and 3 are compared; the luminance bytes are covered by HdrStaticEncode.
    QCOMPARE(ToHex(Collection(built).mid(2, 2)), ToHex(block.mid(2, 2)));
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::HdrStaticEncode_data()
{
    QTest::addColumn<CEA::T_HDR_STATIC_METADATA>("record");
    QTest::addColumn<QByteArray>("expected");

    CEA::T_HDR_STATIC_METADATA base;
    base.eotf = BitsFrom(QStringLiteral("10100001"));
    base.staticMetadataType1 = true;
    // eotf 10100001 sets entries 0, 2 and 7, giving 0x85; Type 1 gives descriptor byte 01.
    QTest::newRow("no luminance") << base << Hex("E3 06 85 01");

    // Bits 1-7 of the descriptor byte come from the reserved bits, one at a
    // time; their bit 0 is Type 1's and is not taken from them.
    const char* descriptorBytes[] = {"E3 06 85 03", "E3 06 85 05", "E3 06 85 09", "E3 06 85 11",
                                     "E3 06 85 21", "E3 06 85 41", "E3 06 85 81"};
    // Bit n of reservedDescriptorBits lands on bit n of the descriptor byte, next to Type 1's bit
    // 0: bit 1 gives 03 and bit 7 gives 81.
    for (int bit = 1; bit <= 7; ++bit)
    {
        CEA::T_HDR_STATIC_METADATA reserved = base;
        reserved.reservedDescriptorBits = static_cast<Byte>(1u << bit);
        QTest::newRow(qPrintable(QStringLiteral("descriptor bit %1").arg(bit)))
            << reserved << Hex(descriptorBytes[bit - 1]);
    }
    CEA::T_HDR_STATIC_METADATA noType1 = base;
    noType1.staticMetadataType1 = false;
    // With Type 1 off, a reserved bit 0 must not set bit 0, so the byte stays 00.
    noType1.reservedDescriptorBits = 0x01;
    QTest::newRow("reserved bit 0 is not Type 1") << noType1 << Hex("E3 06 85 00");

    CEA::T_HDR_STATIC_METADATA maximum = base;
    maximum.maxLuminancePresent = true;
    maximum.maxLuminance = 400.0f;
    // 400 gives 32 x log2(400 / 50) = 96 = 0x60.
    QTest::newRow("maximum 400 gives 96") << maximum << Hex("E4 06 85 01 60");

    CEA::T_HDR_STATIC_METADATA both = maximum;
    both.maxFrameAverageLuminancePresent = true;
    both.maxFrameAverageLuminance = 200.0f;
    both.minLuminance = 4.0f;
    // minLuminance is set but not marked present, so the block ends after the average: length 5.
    QTest::newRow("maximum and average: the minimum, not present, is not written")
        << both << Hex("E5 06 85 01 60 40");

    CEA::T_HDR_STATIC_METADATA all = both;
    all.minLuminancePresent = true;
    // A minimum of 4 under a maximum of 400 gives 255 x sqrt(100 x 4 / 400) = 255 = FF.
    QTest::newRow("all three") << all << Hex("E6 06 85 01 60 40 FF");

    CEA::T_HDR_STATIC_METADATA rounding = all;
    rounding.maxLuminance = 51.0f;             // 32 log2(1.02) = 0.914: 1
    rounding.maxFrameAverageLuminance = 50.5f; // 0.459: 0
    rounding.minLuminance = 0.051f;            // 255 sqrt(0.1) = 80.6: 81
    QTest::newRow("codes rounded to nearest") << rounding << Hex("E6 06 85 01 01 00 51");

    // Codes held to 0-255, no division by zero, no byte left unset.
    CEA::T_HDR_STATIC_METADATA zeroMaximum = all;
    zeroMaximum.maxLuminance = 0.0f;
    zeroMaximum.minLuminance = 1.0f;
    // A maximum of 0 gives code 0, and the minimum, which is scaled by the maximum, also gives 0.
    // The average of 200 still gives 40.
    QTest::newRow("maximum 0: codes 0") << zeroMaximum << Hex("E6 06 85 01 00 40 00");

    CEA::T_HDR_STATIC_METADATA extremes = all;
    extremes.maxLuminance = 1.0e9f;
    extremes.maxFrameAverageLuminance = 10.0f;
    extremes.minLuminance = 1.0e9f;
    // 1e9 gives a code far above 255, held to FF. An average of 10 gives 32 x log2(0.2), about
    // -74, held to 00. A minimum equal to the maximum gives 255.
    QTest::newRow("huge and small values held to 255 and 0") << extremes << Hex("E6 06 85 01 FF 00 FF");

    CEA::T_HDR_STATIC_METADATA notANumber = all;
    notANumber.maxLuminance = std::numeric_limits<float>::quiet_NaN();
    notANumber.maxFrameAverageLuminance = -5.0f;
    // A NaN maximum writes 00, and so does the minimum scaled by it. A negative average has no
    // logarithm and writes 00.
    QTest::newRow("NaN and negative give 0") << notANumber << Hex("E6 06 85 01 00 00 00");

    CEA::T_HDR_STATIC_METADATA averageOnly = base;
    averageOnly.maxFrameAverageLuminancePresent = true;
    averageOnly.maxFrameAverageLuminance = 200.0f;
    averageOnly.maxLuminance = 400.0f; // not present: its place gets 0
    QTest::newRow("average without maximum: maximum code 0") << averageOnly << Hex("E5 06 85 01 00 40");
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::HdrStaticEncode()
{
    QFETCH(CEA::T_HDR_STATIC_METADATA, record);
    QFETCH(QByteArray, expected);
    CEA extension(TemplateBytes());
    QVERIFY(extension.AddHdrStaticMetadataDataBlock(record));
    QCOMPARE(ToHex(Collection(extension)), ToHex(expected));
    QVERIFY(SumIsZero(Raw(extension)));
}

// Each luminance is written exactly when the record marks it present; the
// block ends after the last present one, and a place before it whose
// luminance is absent holds the code 0.
void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::HdrStaticLuminancesPresent_data()
{
    QTest::addColumn<QString>("present"); // maximum, frame-average, minimum
    QTest::addColumn<QByteArray>("expected");
    // Absent places before the last present value are written as 00. The minimum's FF is still
    // scaled by the record's maximum of 400, present or not: 255 x sqrt(100 x 4 / 400) = 255.
    QTest::newRow("minimum only") << "001" << Hex("E6 06 05 01 00 00 FF");
    QTest::newRow("maximum and minimum") << "101" << Hex("E6 06 05 01 60 00 FF");
    QTest::newRow("frame-average and minimum") << "011" << Hex("E6 06 05 01 00 40 FF");
    QTest::newRow("maximum and frame-average") << "110" << Hex("E5 06 05 01 60 40");
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::HdrStaticLuminancesPresent()
{
    QFETCH(QString, present);
    QFETCH(QByteArray, expected);
    CEA::T_HDR_STATIC_METADATA record;
    record.eotf = BitsFrom(QStringLiteral("10100000"));
    record.staticMetadataType1 = true;
    record.maxLuminance = 400.0f;
    record.maxFrameAverageLuminance = 200.0f;
    record.minLuminance = 4.0f;
    record.maxLuminancePresent = present.at(0) == QLatin1Char('1');
    record.maxFrameAverageLuminancePresent = present.at(1) == QLatin1Char('1');
    record.minLuminancePresent = present.at(2) == QLatin1Char('1');
    CEA extension(TemplateBytes());
    QVERIFY(extension.AddHdrStaticMetadataDataBlock(record));
    QCOMPARE(ToHex(Collection(extension)), ToHex(expected));
}

// ----- HDR dynamic metadata --------------------------------------------------------

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::HdrDynamicDecode_data()
{
    QTest::addColumn<QByteArray>("blocks");
    QTest::addColumn<QString>("expected");
    // E1 07 holds only the extended tag, so the list gets no entry.
    QTest::newRow("no entry") << Hex("E1 07") << QString();
    // Each entry is a length byte, the type as low then high byte, a version byte for every type
    // but 3, and then optional bytes. In 03 03 00 AA the length covers the two type bytes and AA.
    QTest::newRow("type 3 has no version byte")
        << Hex("E5 07 03 03 00 AA") << QStringLiteral("[t3 v0 n3 (AA)]");
    // 04 01 00 11 22 is type 1 with version 0x11 = 17 and optional byte 22. The length counts
    // type, version and optional bytes.
    QTest::newRow("type 1 and type 4")
        << Hex("EB 07 04 01 00 11 22 04 04 00 33 44") << QStringLiteral("[t1 v17 n4 (22)] [t4 v51 n4 (44)]");
    // Unknown codes keep their version byte (07) and any optional bytes after it.
    QTest::newRow("unknown code 0x0005 keeps its code and bytes")
        << Hex("E6 07 04 05 00 07 BB") << QStringLiteral("[t5 v7 n4 (BB)]");
    QTest::newRow("unknown code 0x0110 keeps its code")
        << Hex("E5 07 03 10 01 07") << QStringLiteral("[t272 v7 n3 ()]");
    // Length 9, but only 02 00 01 remain in the block. The entry keeps n9 with no optional bytes.
    QTest::newRow("entry longer than the block: cut at the block's end")
        << Hex("E5 07 09 02 00 01 E2 00 B6") << QStringLiteral("[t2 v1 n9 ()]");
    // Length 1 ends the entry after the type's low byte 02, so the next byte, 00, starts an entry
    // of length 0.
    QTest::newRow("length byte 1: only the type's low byte belongs to the entry")
        << Hex("E4 07 01 02 00") << QStringLiteral("[t2 v0 n1 ()] [t0 v0 n0 ()]");
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::HdrDynamicDecode()
{
    QFETCH(QByteArray, blocks);
    QFETCH(QString, expected);
    const CEA extension(ExtensionWith(blocks));
    QList<CEA::T_HDR_DYNAMIC_METADATA> entries;
    CEA::T_HDR_DYNAMIC_METADATA kept;
    kept.type = 2;
    entries.append(kept);
    // The getter appends to the given list. The preset entry must still be first, and it is
    // removed before the comparison.
    QVERIFY(extension.GetHdrDynamicMetadata(entries, 0));
    QCOMPARE(entries.size() >= 1, true);
    QCOMPARE(entries.first().type, 2); // appended to what the list held
    entries.removeFirst();
    QCOMPARE(Describe(entries), expected);
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::HdrDynamicEncode_data()
{
    QTest::addColumn<QList<CEA::T_HDR_DYNAMIC_METADATA>>("entries");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("accepted");

    // An empty list writes only the extended tag: length 1, header E1.
    QTest::newRow("empty list") << QList<CEA::T_HDR_DYNAMIC_METADATA>() << Hex("E1 07") << true;
    CEA::T_HDR_DYNAMIC_METADATA type3{3, 0x55, 3, Hex("AA")};
    CEA::T_HDR_DYNAMIC_METADATA type1{1, 0x11, 4, Hex("22")};
    // Type 3 writes 03 03 00 AA with no version. Type 1 writes 04 01 00 11 22. The total 1 + 4 + 5
    // = 10 gives header EA.
    QTest::newRow("type 3 writes no version byte; type 1 does")
        << QList<CEA::T_HDR_DYNAMIC_METADATA>{type3, type1} << Hex("EA 07 03 03 00 AA 04 01 00 11 22")
        << true;
    CEA::T_HDR_DYNAMIC_METADATA unknown{0, 0x07, 3, QByteArray()};
    QTest::newRow("type 0 as code 0000")
        << QList<CEA::T_HDR_DYNAMIC_METADATA>{unknown} << Hex("E5 07 03 00 00 07") << true;
    // A code no type names is written as itself, low byte then high byte.
    CEA::T_HDR_DYNAMIC_METADATA lowCode{0x0080, 0x07, 3, QByteArray()};
    // Codes 0x0080 and 0x0100 show the byte order: 80 00 and 00 01.
    CEA::T_HDR_DYNAMIC_METADATA highCode{0x0100, 0x07, 3, QByteArray()};
    QTest::newRow("reserved code 0x0080")
        << QList<CEA::T_HDR_DYNAMIC_METADATA>{lowCode} << Hex("E5 07 03 80 00 07") << true;
    QTest::newRow("reserved code 0x0100")
        << QList<CEA::T_HDR_DYNAMIC_METADATA>{highCode} << Hex("E5 07 03 00 01 07") << true;
    // The length byte counts the bytes written, whatever the record says.
    CEA::T_HDR_DYNAMIC_METADATA shortLength{2, 0x00, 1, QByteArray()};
    CEA::T_HDR_DYNAMIC_METADATA longLength{3, 0x00, 9, Hex("BB")};
    // shortLength's 1 is written as 03 (type plus version), and longLength's 9 as 03 (type plus
    // BB). The total 1 + 4 + 4 = 9 gives header E9.
    QTest::newRow("length byte counted, not taken from the record")
        << QList<CEA::T_HDR_DYNAMIC_METADATA>{shortLength, longLength} << Hex("E9 07 03 02 00 00 03 03 00 BB")
        << true;
    // 30 bytes of entries fill the length field; 31 do not fit it.
    CEA::T_HDR_DYNAMIC_METADATA big{2, 0x01, 29, QByteArray(26, '\x5A')};
    // Length byte 1 + type 2 + version 1 + 26 optional bytes = 30, plus the extended tag = 31 =
    // 0x1F, header FF.
    QByteArray bigBytes = Hex("FF 07 1D 02 00 01") + QByteArray(26, '\x5A');
    QTest::newRow("30 bytes of entries") << QList<CEA::T_HDR_DYNAMIC_METADATA>{big} << bigBytes << true;
    // One more optional byte makes 32 payload bytes, past the 5-bit length field: refused with one
    // trace and nothing written.
    CEA::T_HDR_DYNAMIC_METADATA tooBig{2, 0x01, 30, QByteArray(27, '\x5A')};
    QTest::newRow("31 bytes of entries refused")
        << QList<CEA::T_HDR_DYNAMIC_METADATA>{tooBig} << QByteArray() << false;
}

// Entries loaded with a length byte below their fixed part are written with
// the length of what is written, and that block is then written unchanged.
void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::HdrDynamicRewrite_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QByteArray>("written");
    // The 1 is rewritten as 3 with a version byte 00 added. The lone 00 becomes type 0 with type
    // bytes 00 00 and version 00.
    QTest::newRow("length byte 1, then an empty entry")
        << Hex("E4 07 01 02 00") << Hex("E9 07 03 02 00 00 03 00 00 00");
    // Type 3 needs no version, so its length 2 (type only) is kept. Type 1 of length 2 gets a
    // version byte 00 and length 3.
    QTest::newRow("type 3 of length 2 kept; type 1 of length 2 gets its version byte")
        << Hex("E7 07 02 03 00 02 01 00") << Hex("E8 07 02 03 00 03 01 00 00");
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::HdrDynamicRewrite()
{
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, written);
    bool found = false;
    bool added = false;
    // The second pass decodes what the first wrote; equal output shows the rewritten block is
    // stable after one pass.
    const QByteArray first = DecodeAndAdd(HDR_DYNAMIC, block, &found, &added);
    QVERIFY(found && added);
    QCOMPARE(ToHex(first), ToHex(written));
    const QByteArray second = DecodeAndAdd(HDR_DYNAMIC, first, &found, &added);
    QVERIFY(found && added);
    QCOMPARE(ToHex(second), ToHex(written));
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::HdrDynamicEncode()
{
    QFETCH(QList<CEA::T_HDR_DYNAMIC_METADATA>, entries);
    QFETCH(QByteArray, expected);
    QFETCH(bool, accepted);
    CEA extension(TemplateBytes());
    TraceCapture traces;
    // Accepted or not, the checksum must hold. A refused add must leave the collection empty.
    QCOMPARE(extension.AddHdrDynamicMetadataDataBlock(entries), accepted);
    QCOMPARE(ToHex(Collection(extension)), ToHex(expected));
    QVERIFY(SumIsZero(Raw(extension)));
    if (accepted)
    {
        QCOMPARE(traces.Count(), 0);
    }
    else
    {
        QVERIFY(extension.GetCurrentSize() >= 129);
        QVERIFY2(traces.Contains(sourcePath + QStringLiteral("AddHdrDynamicMetadataDataBlock() Line "),
                                 QStringLiteral("Data block too long: 32 payload bytes, at most 31.")),
                 qPrintable(traces.Dump()));
    }
}

// ----- Room configuration ------------------------------------------------------------

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::RoomConfigurationDecode_data()
{
    QTest::addColumn<QByteArray>("blocks");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("expected");

    // Every field is preset to 1 or 9, so the refused row shows the record untouched and the other
    // rows show each field the getter writes.
    const QString untouched =
        QStringLiteral("speaker=1:9 mask=111111111111111111111111 sld=1:9,9,9 display=1:9,9,9");
    // Byte 2 80 sets Display without SLD. The getter returns false with one trace and leaves the
    // record as it was.
    QTest::newRow("Display without SLD refused")
        << Hex("EB 13 80 FF FF 0F 01 02 03 40 40 40") << false << untouched;
    // Byte 2 A0 sets Display and SLD but not Speaker, so the count is 0. Mask 01 80 08 sets bits
    // 0, 15 and 19, and the maxima are 16, 32 and 48. Display bytes C0 40 7F are signed 64ths: -1,
    // 1 and 127/64.
    QTest::newRow("Display with SLD")
        << Hex("EB 13 A0 01 80 08 10 20 30 C0 40 7F") << true
        << QStringLiteral("speaker=0:0 mask=100000000000000100010000 sld=1:16,32,48 display=1:-1,1,1.98438");
    // Byte 2 45 sets Speaker with count 5. Without SLD the maxima read 0, and without Display the
    // bytes C0 40 7F are not read.
    QTest::newRow("count without the Speaker flag reads 0, no SLD: maxima 0")
        << Hex("EB 13 45 00 00 00 10 20 30 C0 40 7F") << true
        << QStringLiteral("speaker=1:5 mask=000000000000000000000000 sld=0:0,0,0 display=0:0,0,0");
    // Byte 2 25 sets SLD, and its count bits hold 5, but without the Speaker flag the count reads
    // 0. The maxima are 1, 2 and 3.
    QTest::newRow("SLD without the Speaker flag: count 0")
        << Hex("EB 13 25 00 00 00 01 02 03 00 00 00") << true
        << QStringLiteral("speaker=0:0 mask=000000000000000000000000 sld=1:1,2,3 display=0:0,0,0");
    // Byte 5 F0 gives mask bits 20-23, kept as the last four entries.
    QTest::newRow("reserved mask bits 20-23 kept")
        << Hex("EB 13 40 00 00 F0 00 00 00 00 00 00") << true
        << QStringLiteral("speaker=1:0 mask=000000000000000000001111 sld=0:0,0,0 display=0:0,0,0");
    // Bytes that a short block does not hold read as 0.
    QTest::newRow("short block")
        << Hex("E4 13 E3 FF 01 E2 00 B6") << true
        << QStringLiteral("speaker=1:3 mask=111111111000000000000000 sld=1:0,0,0 display=1:0,0,0");
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::RoomConfigurationDecode()
{
    QFETCH(QByteArray, blocks);
    QFETCH(bool, result);
    QFETCH(QString, expected);
    const CEA extension(ExtensionWith(blocks));
    CEA::T_ROOM_CONFIGURATION record;
    record.speaker = record.sld = record.display = true;
    record.speakerCount = record.xMax = record.yMax = record.zMax = 9;
    record.displayX = record.displayY = record.displayZ = 9.0f;
    record.speakerPresence.fill(true);
    TraceCapture traces;
    QCOMPARE(extension.GetRoomConfiguration(record, 0), result);
    QCOMPARE(Describe(record), expected);
    if (result)
    {
        QCOMPARE(traces.Count(), 0);
    }
    else
    {
        QCOMPARE(traces.Count(), 1);
        QVERIFY2(traces.Contains(sourcePath + QStringLiteral("GetRoomConfiguration() Line "),
                                 QStringLiteral(" Wrong value for Display bit, must be at false")),
                 qPrintable(traces.Dump()));
    }
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::RoomConfigurationEncode()
{
    CEA::T_ROOM_CONFIGURATION record;
    CEA fresh(TemplateBytes());
    // A default record writes the full 11-byte payload: header EB, extended tag 13, then ten zero
    // bytes.
    QVERIFY(fresh.AddRoomConfigurationDataBlock(record));
    QCOMPARE(ToHex(Collection(fresh)), QStringLiteral("EB 13 00 00 00 00 00 00 00 00 00 00"));

    // Written whatever the flags; the count is cut to 5 bits and the
    // coordinates are written as value x 64.
    record.speaker = true;
    record.speakerCount = 33;
    record.speakerPresence.setBit(0);
    record.speakerPresence.setBit(19);
    record.xMax = 16;
    record.yMax = 288;
    record.zMax = 48;
    record.display = true;
    record.displayX = -1.0f;
    record.displayY = 0.99f;
    record.displayZ = 1.984375f;
    CEA extension(TemplateBytes());
    QVERIFY(extension.AddRoomConfigurationDataBlock(record));
    // Byte 2 C1 is Display 80 + Speaker 40 + count 33 & 0x1F = 1. Mask bits 0 and 19 give 01 00
    // 08. yMax 288 keeps its low byte 0x20. The display bytes are -1 x 64 = C0, 0.99 x 64 = 63.36
    // written as 3F, and 1.984375 x 64 = 127 = 7F.
    QCOMPARE(ToHex(Collection(extension)), QStringLiteral("EB 13 C1 01 00 08 10 20 30 C0 3F 7F"));
    QVERIFY(SumIsZero(Raw(extension)));

    // The reserved mask bits 20-23 are written in place (byte 5 bits 4-7),
    // one at a time.
    const QStringList byte5 = {"10", "20", "40", "80"};
    // Each loop pass sets one mask bit from 20 to 23; the expected byte 5 doubles from 10 to 80.
    for (int bit = 20; bit < 24; ++bit)
    {
        CEA::T_ROOM_CONFIGURATION reserved;
        reserved.speakerPresence.setBit(bit);
        CEA one(TemplateBytes());
        QVERIFY(one.AddRoomConfigurationDataBlock(reserved));
        QCOMPARE(ToHex(Collection(one)),
                 QStringLiteral("EB 13 00 00 00 %1 00 00 00 00 00 00").arg(byte5.at(bit - 20)));
    }
}

// ----- Speaker location ----------------------------------------------------------------

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::SpeakerLocationDecode_data()
{
    QTest::addColumn<QByteArray>("blocks");
    QTest::addColumn<QString>("expected");
    // E1 14 holds no descriptor, so the list is empty.
    QTest::newRow("no descriptor") << Hex("E1 14") << QString();
    // Byte 0 bit 6 brings three coordinate bytes, bit 5 is active and bits 4-0 are the channel
    // (0). Byte 1 is the speaker (2). The coordinates are 64ths: 1, -1 and 0.
    QTest::newRow("with coordinates")
        << Hex("E6 14 60 02 40 C0 00") << QStringLiteral("[s2 c0 a1 xyz1 1,-1,0]");
    // 85 gives channel 5, and its bit 7 belongs to no field. FF gives speaker 31. Then 21 03 gives
    // active, channel 1, speaker 3.
    QTest::newRow("reserved speaker ID 31 reads as itself")
        << Hex("E5 14 85 FF 21 03") << QStringLiteral("[s31 c5 a0 xyz0 0,0,0] [s3 c1 a1 xyz0 0,0,0]");
    // A descriptor that the block does not hold whole ends the list.
    QTest::newRow("coordinates cut by the block's end")
        << Hex("E5 14 01 02 40 03 E2 00 B6") << QStringLiteral("[s2 c1 a0 xyz0 0,0,0]");
    // The single byte 05 left cannot form a two-byte descriptor, so the list ends after the first
    // one.
    QTest::newRow("odd byte at the end")
        << Hex("E4 14 01 02 05 E2 00 B6") << QStringLiteral("[s2 c1 a0 xyz0 0,0,0]");
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::SpeakerLocationDecode()
{
    QFETCH(QByteArray, blocks);
    QFETCH(QString, expected);
    const CEA extension(ExtensionWith(blocks));
    QCOMPARE(Describe(extension.GetSpeakerLocation(0)), expected);
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::SpeakerLocationEncode_data()
{
    QTest::addColumn<QList<CEA::T_SPEAKER_LOCATION>>("locations");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("empty list") << QList<CEA::T_SPEAKER_LOCATION>() << Hex("E1 14") << true;
    // Fields in order: speaker, channel, active, coordinates present, x, y, z.
    const CEA::T_SPEAKER_LOCATION located{2, 0, true, true, 1.0f, -1.0f, 0.0f};
    const CEA::T_SPEAKER_LOCATION plain{28, 5, false, false, 3.0f, 3.0f, 3.0f};
    const CEA::T_SPEAKER_LOCATION unknownSpeaker{40, 1, true, false, 0.0f, 0.0f, 0.0f};
    // located writes 5 bytes. plain, without coordinates, writes 2 (05 1C), and its x, y and z are
    // not written. The total 1 + 7 = 8 gives header E8.
    QTest::newRow("descriptors of 5 and 2 bytes; speaker 28 written 28")
        << QList<CEA::T_SPEAKER_LOCATION>{located, plain} << Hex("E8 14 60 02 40 C0 00 05 1C") << true;
    // Speaker 40 does not fit 5 bits and is written as 00. Active with channel 1 gives 21.
    QTest::newRow("speaker without a code written 0")
        << QList<CEA::T_SPEAKER_LOCATION>{unknownSpeaker} << Hex("E3 14 21 00") << true;
    // Reserved speaker codes 29-31 and the reserved bits (byte 0 bit 7,
    // byte 1 bits 7-5) are written as the record holds them.
    CEA::T_SPEAKER_LOCATION reservedCode{29, 1, false, false, 0.0f, 0.0f, 0.0f};
    // Codes 29-31 are written as given: 29 is 1D.
    QTest::newRow("reserved speaker code 29")
        << QList<CEA::T_SPEAKER_LOCATION>{reservedCode} << Hex("E3 14 01 1D") << true;
    CEA::T_SPEAKER_LOCATION reservedBits = reservedCode;
    reservedBits.reservedByte0 = 0x80;
    QTest::newRow("reserved byte 0 bit 7")
        << QList<CEA::T_SPEAKER_LOCATION>{reservedBits} << Hex("E3 14 81 1D") << true;
    reservedBits.reservedByte0 = 0;
    reservedBits.reservedByte1 = 0x20;
    QTest::newRow("reserved byte 1 bit 5")
        << QList<CEA::T_SPEAKER_LOCATION>{reservedBits} << Hex("E3 14 01 3D") << true;
    reservedBits.reservedByte1 = 0x40;
    QTest::newRow("reserved byte 1 bit 6")
        << QList<CEA::T_SPEAKER_LOCATION>{reservedBits} << Hex("E3 14 01 5D") << true;
    reservedBits.reservedByte1 = 0x80;
    QTest::newRow("reserved byte 1 bit 7")
        << QList<CEA::T_SPEAKER_LOCATION>{reservedBits} << Hex("E3 14 01 9D") << true;
    QList<CEA::T_SPEAKER_LOCATION> six;
    for (int i = 0; i < 6; ++i)
    {
        six.append(located);
    }
    QByteArray sixBytes = Hex("FF 14");
    for (int i = 0; i < 6; ++i)
    {
        sixBytes += Hex("60 02 40 C0 00");
    }
    // Six 5-byte descriptors: 1 + 30 = 31, header FF.
    QTest::newRow("30 bytes of descriptors fill the length field") << six << sixBytes << true;
    QList<CEA::T_SPEAKER_LOCATION> tooMany = six.mid(0, 5);
    tooMany << plain << plain << plain;
    // Five 5-byte and three 2-byte descriptors make 31 bytes, plus the tag 32: refused with one
    // trace.
    QTest::newRow("31 bytes of descriptors refused") << tooMany << QByteArray() << false;
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::SpeakerLocationEncode()
{
    QFETCH(QList<CEA::T_SPEAKER_LOCATION>, locations);
    QFETCH(QByteArray, expected);
    QFETCH(bool, accepted);
    CEA extension(TemplateBytes());
    TraceCapture traces;
    QCOMPARE(extension.AddSpeakerLocationDataBlock(locations), accepted);
    QCOMPARE(ToHex(Collection(extension)), ToHex(expected));
    QVERIFY(SumIsZero(Raw(extension)));
    QCOMPARE(traces.Count(), accepted ? 0 : 1);
}

// ----- InfoFrame -----------------------------------------------------------------------

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::InfoFrameDecode_data()
{
    QTest::addColumn<QByteArray>("blocks");
    QTest::addColumn<QString>("expected");

    // The caller's record holds one stale descriptor and a payload byte.
    QTest::newRow("no descriptor: no phantom read after the block")
        << Hex("E3 20 00 05 E2 00 B6") << QStringLiteral("vsif=5 proc=EE");
    // Descriptor header 02: payload length 0 in bits 7-5, type 2 in bits 4-0.
    QTest::newRow("one AVI descriptor")
        << Hex("E4 20 00 00 02") << QStringLiteral("vsif=0 proc=EE [t2 n0 oui() p()]");
    QTest::newRow("two descriptors") << Hex("E5 20 00 00 02 03")
                                     << QStringLiteral("vsif=0 proc=EE [t2 n0 oui() p()] [t3 n0 oui() p()]");
    // Type 1 is followed by a 3-byte OUI, stored most significant byte first: 03 0C 00 becomes 00
    // 0C 03.
    QTest::newRow("vendor-specific descriptor")
        << Hex("E7 20 00 01 01 03 0C 00") << QStringLiteral("vsif=1 proc=EE [t1 n0 oui(00 0C 03) p()]");
    // Header 40 announces a processing payload of 2 bytes, AA BB, appended after the preset EE. 44
    // is type 4 with 2 bytes. 21 is type 1 with 1 byte after its OUI D8 5D C4.
    QTest::newRow("processing payload and descriptor payloads")
        << Hex("ED 20 40 02 AA BB 44 11 22 21 D8 5D C4 33")
        << QStringLiteral("vsif=2 proc=EE AA BB [t4 n2 oui() p(11 22)] [t1 n1 oui(C4 5D D8) p(33)]");
    // After descriptor 01 only 0C and 00 remain, too few for an OUI, so they are read as two more
    // descriptors.
    QTest::newRow("type 1 with three bytes left has no OUI")
        << Hex("E6 20 00 00 01 0C 00")
        << QStringLiteral("vsif=0 proc=EE [t1 n0 oui() p()] [t12 n0 oui() p()] [t0 n0 oui() p()]");
    // E2 is type 2 with 7 payload bytes, but only 11 is left in the block. Length 7 is kept with
    // that one byte.
    QTest::newRow("descriptor payload cut at the block's end")
        << Hex("E5 20 00 00 E2 11 E2 00 B6") << QStringLiteral("vsif=0 proc=EE [t2 n7 oui() p(11)]");
    // Processing length 7 (E0) runs past the block, so no processing byte is appended.
    QTest::newRow("processing payload longer than the block")
        << Hex("E3 20 E0 00 E2 00 B6") << QStringLiteral("vsif=0 proc=EE [t2 n0 oui() p()]");
    // A length-1 block holds only the extended tag. The record keeps every preset value, vsif 9
    // included.
    QTest::newRow("length 1: nothing decoded")
        << Hex("E1 20") << QStringLiteral("vsif=9 proc=EE [t2 n0 oui() p()]");
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::InfoFrameDecode()
{
    QFETCH(QByteArray, blocks);
    QFETCH(QString, expected);
    const CEA extension(ExtensionWith(blocks));
    CEA::T_INFOFRAME record;
    // Preset with one descriptor in each list, a VSIF count and one processing byte. The 'no
    // descriptor' row shows the lists replaced, while the processing payload is appended to.
    record.additionalVsifCount = 9;
    record.processingPayload = Hex("EE");
    record.sidTypes = {2};
    record.payloadLengths = {0};
    record.ouis = {QByteArray()};
    record.payloads = {QByteArray()};
    QVERIFY(extension.GetInfoFrame(record, 0));
    QCOMPARE(Describe(record), expected);
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::InfoFrameEncode_data()
{
    QTest::addColumn<CEA::T_INFOFRAME>("record");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("refusal");

    CEA::T_INFOFRAME empty;
    empty.additionalVsifCount = 5;
    // Processing header 00 and VSIF count 05 only: length 3.
    QTest::newRow("no descriptor") << empty << Hex("E3 20 00 05") << QString();
    // The reserved bits 4-0 of the processing descriptor header, one at a time.
    const char* const reservedHeaders[5] = {"E3 20 01 05", "E3 20 02 05", "E3 20 04 05", "E3 20 08 05",
                                            "E3 20 10 05"};
    for (int bit = 0; bit < 5; ++bit)
    {
        CEA::T_INFOFRAME reserved = empty;
        // processingReserved bit n goes to bit n of the processing header byte.
        reserved.processingReserved = 1 << bit;
        QTest::newRow(qPrintable(QStringLiteral("reserved header bit %1").arg(bit)))
            << reserved << Hex(reservedHeaders[bit]) << QString();
    }

    CEA::T_INFOFRAME full;
    full.additionalVsifCount = 2;
    full.processingPayload = Hex("AA BB");
    full.sidTypes = {4, 1};
    full.payloadLengths = {2, 1};
    full.ouis = {QByteArray(), Hex("C4 5D D8")};
    full.payloads = {Hex("11 22"), Hex("33")};
    // Processing length 2 in bits 7-5 gives 40. Then come descriptors 44 11 22 and 21, with OUI C4
    // 5D D8 written D8 5D C4, and payload 33.
    QTest::newRow("processing payload, AVI and vendor descriptors")
        << full << Hex("ED 20 40 02 AA BB 44 11 22 21 D8 5D C4 33") << QString();

    CEA::T_INFOFRAME vendor;
    vendor.sidTypes = {1};
    vendor.payloadLengths = {0};
    vendor.ouis = {Hex("00 0C 03")};
    vendor.payloads = {QByteArray()};
    QTest::newRow("vendor OUI written least significant first")
        << vendor << Hex("E7 20 00 00 01 03 0C 00") << QString();

    CEA::T_INFOFRAME longProcessing = empty;
    longProcessing.processingPayload = QByteArray(8, '\x01');
    // Three bits hold a processing length of at most 7.
    QTest::newRow("processing payload of 8 bytes")
        << longProcessing << QByteArray()
        << QStringLiteral("InfoFrame processing payload is longer than 7 bytes.");

    CEA::T_INFOFRAME shortOui = vendor;
    shortOui.ouis = {Hex("0C 03")};
    QTest::newRow("vendor OUI of 2 bytes")
        << shortOui << QByteArray()
        << QStringLiteral("InfoFrame vendor-specific descriptor needs a 3-byte OUI.");

    CEA::T_INFOFRAME mismatch = full;
    mismatch.payloadLengths = {3, 1};
    // payloadLengths says 3 for a 2-byte payload.
    QTest::newRow("payload length differs from the payload")
        << mismatch << QByteArray()
        << QStringLiteral("InfoFrame descriptor payload length differs from its payload.");

    CEA::T_INFOFRAME longPayload = empty;
    longPayload.sidTypes = {2};
    longPayload.payloadLengths = {8};
    longPayload.ouis = {QByteArray()};
    longPayload.payloads = {QByteArray(8, '\x01')};
    // A length of 8 over 8 bytes is refused with this same text.
    QTest::newRow("descriptor payload of 8 bytes")
        << longPayload << QByteArray()
        << QStringLiteral("InfoFrame descriptor payload length differs from its payload.");

    CEA::T_INFOFRAME lists = full;
    lists.payloads.removeLast();
    QTest::newRow("lists of different sizes")
        << lists << QByteArray() << QStringLiteral("InfoFrame descriptor lists differ in size.");

    CEA::T_INFOFRAME wideType = empty;
    wideType.sidTypes = {33};
    wideType.payloadLengths = {0};
    wideType.ouis = {QByteArray()};
    wideType.payloads = {QByteArray()};
    QTest::newRow("type 33") << wideType << QByteArray()
                             << QStringLiteral("InfoFrame descriptor type must be 0 to 31.");

    // Four descriptors of 1 + 7 bytes make 32, plus the extended tag and the two processing bytes:
    // 35.
    CEA::T_INFOFRAME tooLong = empty;
    for (int i = 0; i < 4; ++i)
    {
        tooLong.sidTypes.append(2);
        tooLong.payloadLengths.append(7);
        tooLong.ouis.append(QByteArray());
        tooLong.payloads.append(QByteArray(7, '\x01'));
    }
    QTest::newRow("block of 35 bytes")
        << tooLong << QByteArray() << QStringLiteral("Data block too long: 35 payload bytes, at most 31.");
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::InfoFrameEncode()
{
    QFETCH(CEA::T_INFOFRAME, record);
    QFETCH(QByteArray, expected);
    QFETCH(QString, refusal);
    CEA extension(TemplateBytes());
    TraceCapture traces;
    // The add must return true exactly for the rows without refusal text.
    QCOMPARE(extension.AddInfoFrameDataBlock(record), refusal.isEmpty());
    QCOMPARE(ToHex(Collection(extension)), ToHex(expected));
    QVERIFY(SumIsZero(Raw(extension)));
    if (refusal.isEmpty())
    {
        QCOMPARE(traces.Count(), 0);
    }
    else
    {
        QVERIFY(extension.GetCurrentSize() >= 129);
        QCOMPARE(traces.Count(), 1);
        QVERIFY2(traces.Contains(sourcePath + QStringLiteral("AddInfoFrameDataBlock() Line "), refusal),
                 qPrintable(traces.Dump()));
    }
}

// ----- VESA transfer characteristic ---------------------------------------------------

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::VesaTransferDecode_data()
{
    QTest::addColumn<QByteArray>("blocks");
    QTest::addColumn<int>("curve");
    QTest::addColumn<double>("firstPoint");
    QTest::addColumn<int>("byteCount");
    QTest::addColumn<QList<double>>("points");

    // A3 is tag 5 with length 3. Byte 1 85 holds curve code 2 in bits 7-6 and first point 5 x
    // 0.098 = 0.49. 0A gives 10 x 0.098 = 0.98, then 05 adds 0.49 for 1.47. byteCount 4 is the
    // whole block.
    QTest::newRow("A3 85 0A 05") << Hex("A3 85 0A 05") << 2 << 0.49 << 4 << QList<double>{0.98, 1.47};
    // FF gives curve 3 and first point 63 x 0.098 = 6.174. Each FF step adds 255 x 0.098 = 24.99,
    // read as unsigned.
    QTest::newRow("differences read unsigned")
        << Hex("A3 FF FF FF") << 3 << 6.174 << 4 << QList<double>{24.99, 49.98};
    // Length 0: no byte 1, decoding ends (the caller's values stay).
    QTest::newRow("length 0") << Hex("A0 E2 00 B6") << 9 << 9.0 << 1 << QList<double>();
    // A1 40 gives curve 1, first point 0 and no point bytes; byteCount 2.
    QTest::newRow("length 1: no points") << Hex("A1 40") << 1 << 0.0 << 2 << QList<double>();
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::VesaTransferDecode()
{
    QFETCH(QByteArray, blocks);
    QFETCH(int, curve);
    QFETCH(double, firstPoint);
    QFETCH(int, byteCount);
    QFETCH(QList<double>, points);
    const CEA extension(ExtensionWith(blocks));
    CEA::T_VESA_TRANSFER_CHARACTERISTIC record;
    // Preset values, so the length-0 row shows curve and first point left as given.
    record.curveCode = 9;
    record.firstPoint = 9.0f;
    QVERIFY(extension.GetVesaDisplayTransferCharacteristic(record, 0));
    QCOMPARE(record.curveCode, curve);
    QVERIFY(std::fabs(record.firstPoint - firstPoint) < 1e-5);
    QCOMPARE(record.byteCount, byteCount);
    QCOMPARE(record.points.size(), points.size());
    for (qsizetype i = 0; i < points.size(); ++i)
    {
        QVERIFY2(std::fabs(record.points.at(i) - points.at(i)) < 1e-4,
                 qPrintable(QString::number(record.points.at(i))));
    }
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::VesaTransferEncode_data()
{
    QTest::addColumn<CEA::T_VESA_TRANSFER_CHARACTERISTIC>("record");
    QTest::addColumn<QByteArray>("expected");

    // Always 32 bytes; the bytes after the last point are 0.
    CEA::T_VESA_TRANSFER_CHARACTERISTIC small{2, 0.49f, 4, {0.98f, 1.47f}};
    // BF means length 31: the block is always written at full size. 0.98 / 0.098 = 10 gives 0A;
    // 1.47 - 0.98 = 0.49 gives 05.
    QTest::newRow("two points") << small << Hex("BF 85 0A 05") + QByteArray(28, '\0');

    CEA::T_VESA_TRANSFER_CHARACTERISTIC shortList{1, 0.0f, 6, {0.098f}};
    // byteCount 6 leaves room for four points but the list has one, so only 01 is written.
    QTest::newRow("byteCount beyond the points") << shortList << Hex("BF 40 01") + QByteArray(29, '\0');

    CEA::T_VESA_TRANSFER_CHARACTERISTIC tooMany{0, 0.0f, 40, {}};
    QByteArray tooManyBytes = Hex("BF 00");
    // 35 points, each 0.098 above the last; only 30 steps of 01 fit bytes 2-31. byteCount 40 is
    // above both limits.
    for (int i = 1; i <= 35; ++i)
    {
        tooMany.points.append(static_cast<float>(i * 0.098));
        if (i <= 30)
        {
            tooManyBytes.append('\x01');
        }
    }
    QTest::newRow("at most 30 points") << tooMany << tooManyBytes;

    CEA::T_VESA_TRANSFER_CHARACTERISTIC unknownCurve{7, 6.2f, 2, {1.0f}};
    // Curve 7 has no code and writes 0 in bits 7-6; 6.2 / 0.098 = 63.3 gives 3F. byteCount 2
    // leaves no room for a point.
    QTest::newRow("curve without a code written 0, no point")
        << unknownCurve << Hex("BF 3F") + QByteArray(30, '\0');

    CEA::T_VESA_TRANSFER_CHARACTERISTIC lowestCount{2, 0.49f, std::numeric_limits<SDWord>::min(), {0.98f}};
    // The most negative byteCount writes no point either; the remaining 30 bytes are 0.
    QTest::newRow("byteCount INT_MIN: no point") << lowestCount << Hex("BF 85") + QByteArray(30, '\0');
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::VesaTransferEncode()
{
    QFETCH(CEA::T_VESA_TRANSFER_CHARACTERISTIC, record);
    QFETCH(QByteArray, expected);
    CEA extension(TemplateBytes());
    QVERIFY(extension.AddVesaDisplayTransferCharacteristicDataBlock(record));
    QCOMPARE(ToHex(Collection(extension)), ToHex(expected));
    QVERIFY(SumIsZero(Raw(extension)));
}

// ----- VESA display device -------------------------------------------------------------

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::VesaDeviceDecode_data()
{
    QTest::addColumn<QByteArray>("blocks");
    QTest::addColumn<QString>("expected");

    // Byte 3 12 reads as version 1.2, and byte 11 4E = 78 as aspect 1.78. Byte 18 8A has bit 7 set
    // with 10 x 2 = +20.
    QTest::newRow("analog sub-type 2, aspect 78, delay +20")
        << Hex("FF 02 02 12 03 FE 58 80 07 38 04 4E 9B 0C 1B 1C 64 E0 8A 5E 3C 57 1B A2 40 41 42 43 44 45 83 "
               "54")
        << QStringLiteral(
               "if=0/0/2 v=1.2 cp=3 clk=63-600 px=1920x1080 ar=1.78 geo=2/1/2/3 sub=12 pitch=0.27,0.28 "
               "dith=1 dd=1 od=0 di=0 audio=111 delay=20 frc=1 range=30 nominal=60 depth=6/8 "
               "prim=2:256,261,266,271,274,278 resp=1:3 overscan=5,4");
    // Byte 18 0A is the same delay code with bit 7 clear, so it reads -20. Depth bytes of 0 read
    // as 1.
    QTest::newRow("DisplayPort 4 lanes, delay -20, codes outside the maps")
        << Hex("FF 02 94 00 07 00 00 00 00 00 00 00 30 20 00 00 00 00 0A 00 00 00 00 00 00 00 00 00 00 00 00 "
               "00")
        << QStringLiteral("if=9/4/4 v=0.0 cp=5 clk=0-0 px=0x0 ar=1 geo=0/0/0/0 sub=14 pitch=0,0 "
                          "dith=0 dd=0 od=0 di=0 audio=000 delay=-20 frc=0 range=0 nominal=0 depth=1/1 "
                          "prim=0:0,0,0,0,0,0 resp=0:0 overscan=0,0");
    // Bytes 12, 16 and 19 hold their top bits set, which show as geometry and dithering codes of
    // 3.
    QTest::newRow("reserved interface code, analog nibble 5 is lanes")
        << Hex("FF 02 E5 00 00 00 00 00 00 00 00 00 F3 00 00 00 C0 00 00 C0 00 00 00 00 00 00 00 00 00 00 00 "
               "00")
        << QStringLiteral("if=14/5/4 v=0.0 cp=0 clk=0-0 px=0x0 ar=1 geo=3/0/0/3 sub=0 pitch=0,0 "
                          "dith=3 dd=0 od=0 di=0 audio=000 delay=0 frc=3 range=0 nominal=0 depth=1/1 "
                          "prim=0:0,0,0,0,0,0 resp=0:0 overscan=0,0");
    // A short block: the bytes it does not hold read as 0.
    QTest::newRow("short block")
        << Hex("E3 02 04 13 E2 00 B6")
        << QStringLiteral("if=0/4/4 v=1.3 cp=0 clk=0-0 px=0x0 ar=1 geo=0/0/0/0 sub=0 pitch=0,0 "
                          "dith=0 dd=0 od=0 di=0 audio=000 delay=0 frc=0 range=0 nominal=0 depth=1/1 "
                          "prim=0:0,0,0,0,0,0 resp=0:0 overscan=0,0");
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::VesaDeviceDecode()
{
    QFETCH(QByteArray, blocks);
    QFETCH(QString, expected);
    const CEA extension(ExtensionWith(blocks));
    CEA::T_VESA_DISPLAY_DEVICE record;
    QVERIFY(extension.GetVesaDisplayDevice(record, 0));
    QCOMPARE(Describe(record), expected);
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::VesaDeviceEncode_data()
{
    QTest::addColumn<CEA::T_VESA_DISPLAY_DEVICE>("record");
    QTest::addColumn<QByteArray>("expected");

    // Depths of 1 are written as 0 and aspect 1.0 as code 0, so byte 18 is the only non-zero byte:
    // delay 20 is 10 x 2, with bit 7 marking a positive delay.
    CEA::T_VESA_DISPLAY_DEVICE positive;
    positive.interfaceColorDepth = 1;
    positive.deviceColorDepth = 1;
    positive.aspectRatio = 1.0f;
    positive.audioDelay = 20;
    QTest::newRow("delay +20 sets bit 7") << positive
                                          << Hex("FF 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 8A "
                                                 "00 00 00 00 00 00 00 00 00 00 00 00 00");

    CEA::T_VESA_DISPLAY_DEVICE negative = positive;
    negative.audioDelay = -20;
    QTest::newRow("delay -20 leaves bit 7 clear") << negative
                                                  << Hex("FF 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                                                         "00 0A 00 00 00 00 00 00 00 00 00 00 00 00 00");

    // Depths of INT_MIN: each depth - 1 keeps its low four bits (all set).
    CEA::T_VESA_DISPLAY_DEVICE lowestDepths = positive;
    lowestDepths.interfaceColorDepth = std::numeric_limits<SDWord>::min();
    lowestDepths.deviceColorDepth = std::numeric_limits<SDWord>::min();
    // Both nibbles of byte 21 come out F, so the byte is FF.
    QTest::newRow("colour depths INT_MIN") << lowestDepths
                                           << Hex("FF 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 8A "
                                                  "00 00 FF 00 00 00 00 00 00 00 00 00 00");

    // Only the primaries in use are written; the frame rate conversion code
    // is written as it is.
    CEA::T_VESA_DISPLAY_DEVICE primaries = positive;
    primaries.audioDelay = 0;
    primaries.interfaceType = 0;
    primaries.interfaceSubType = 4;
    primaries.lanes = 3;
    primaries.additionalPrimaries = 1;
    primaries.primary4X = 0.6240234375;
    primaries.primary4Y = 0.3310546875;
    primaries.primary5X = 0.5;
    primaries.frameRateConversion = 3;
    primaries.aspectRatio = 1.78f;
    primaries.horizontalPitch = 0.29f;
    // Byte 11 4E is aspect 1.78 as 78, byte 14 1D is pitch 0.29 as 29, and byte 19 C0 holds frame
    // rate conversion 3 in its top bits. primary5X is set to 0.5 but lies outside the one
    // additional primary in use.
    QTest::newRow("one additional primary, lanes for interface 0")
        << primaries
        << Hex("FF 02 03 00 00 00 00 00 00 00 00 4E 00 00 1D 00 00 00 00 C0 00 00 F0 01 9F 54 00 00 00 00 00 "
               "00");
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::VesaDeviceEncode()
{
    QFETCH(CEA::T_VESA_DISPLAY_DEVICE, record);
    QFETCH(QByteArray, expected);
    CEA extension(TemplateBytes());
    QVERIFY(extension.AddVesaDisplayDeviceDataBlock(record));
    QCOMPARE(ToHex(Collection(extension)), ToHex(expected));
    QVERIFY(SumIsZero(Raw(extension)));
}

// ----- Common behaviour ------------------------------------------------------------------

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::SecondBlockByIndex_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    // The two blocks of each row differ, so the comparison shows which one index 1 picked.
    QTest::newRow("HDMI 1.4b") << int(HDMI_14B) << Hex("65 03 0C 00 10 00") << Hex("65 03 0C 00 20 00");
    QTest::newRow("HDMI Forum") << int(HDMI_FORUM) << Hex("67 D8 5D C4 01 78 00 30")
                                << Hex("67 D8 5D C4 01 00 80 00");
    QTest::newRow("video capability") << int(VIDEO_CAPABILITY) << Hex("E2 00 B6") << Hex("E2 00 4F");
    QTest::newRow("HDR dynamic") << int(HDR_DYNAMIC) << Hex("E1 07") << Hex("E5 07 03 03 00 AA");
    QTest::newRow("speaker location") << int(SPEAKER_LOCATION) << Hex("E3 14 01 02") << Hex("E3 14 05 1C");
    QTest::newRow("VESA transfer") << int(VESA_TRANSFER) << Hex("A3 85 0A 05")
                                   << Hex("BF 40") + QByteArray(30, '\x01');
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::SecondBlockByIndex()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    // A generic vendor block between the two is not counted.
    const CEA source(ExtensionWith(first + Hex("63 01 02 03") + second));
    CEA target(TemplateBytes());
    bool found = false;
    // Index 1 must find the second block of the kind despite the filler between them, and the
    // target must hold exactly that block.
    QVERIFY(CopyBlock(static_cast<Kind>(kind), source, 1, target, &found));
    QCOMPARE(ToHex(Collection(target)), ToHex(second));
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::MissingOrInvalid_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("finder");
    for (int kind = 0; kind < KIND_COUNT; ++kind)
    {
        // The two OUI kinds and the VESA transfer kind are found by tag; the others by extended
        // tag. Each group expects its own finder's name in the trace.
        const bool byTag = kind == HDMI_14B || kind == HDMI_FORUM || kind == VESA_TRANSFER;
        QTest::newRow(kindNames[kind]) << kind
                                       << (byTag ? QStringLiteral("IsBlockWithTagPresent() Line ")
                                                 : QStringLiteral("IsBlockWithExtendedTagPresent() Line "));
    }
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::MissingOrInvalid()
{
    QFETCH(int, kind);
    QFETCH(QString, finder);

    // A generic vendor block and an unrelated extended block are not
    // taken for blocks of these kinds.
    const CEA other(ExtensionWith(Hex("65 01 02 03 10 00 E2 01 00 E2 11 00")));
    // The source holds 65 01 02 03 10 00 (tag 3 with OUI 0x030201) plus extended tags 1 and 17,
    // none of the kinds here.
    CEA target(TemplateBytes());
    bool found = true;
    TraceCapture traces;
    // Not finding a block is not an error, so no trace may appear.
    const bool copied = CopyBlock(static_cast<Kind>(kind), other, 0, target, &found);
    QCOMPARE(traces.Count(), 0);
    // The speaker location getter has no success result, so CopyBlock reports found and writes an
    // empty block. Only the empty list is checked.
    if (kind == SPEAKER_LOCATION)
    {
        // Absent: an empty list, which writes an empty block.
        QVERIFY(other.GetSpeakerLocation(0).isEmpty());
    }
    else
    {
        QVERIFY(!found);
        QVERIFY(!copied);
        QCOMPARE(Raw(target), TemplateBytes());
    }

    // An invalid extension (wrong checksum): the finder traces.
    QByteArray broken = ExtensionWith(Hex("E2 00 B6"));
    // Only the checksum byte changes, so the extension is otherwise valid.
    broken[127] = static_cast<char>(broken.at(127) + 1);
    const CEA invalid(broken);
    CEA target2(TemplateBytes());
    traces.Clear();
    CopyBlock(static_cast<Kind>(kind), invalid, 0, target2, &found);
    // Every kind, speaker location included, must reach its finder, and the finder must trace '
    // Invalid block.' under its own name.
    QVERIFY2(traces.Contains(finder, QStringLiteral(" Invalid block.")), qPrintable(traces.Dump()));
    if (kind != SPEAKER_LOCATION)
    {
        QVERIFY(!found);
    }
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::RoundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("block");

    // Every part is present: byte 6 F9, TMDS 3C, byte 8 EF with both latency pairs, video part D8
    // 49, VICs, ALL, MASK and entries. The adder must rebuild every byte.
    QTest::newRow("HDMI 1.4b full")
        << int(HDMI_14B)
        << Hex("79 03 0C 00 12 34 F9 3C EF 0B 1F 21 33 D8 49 01 04 81 41 80 01 10 28 10 3F 50");
    // FF gives an entry with VIC order 15 and structure 15; its detail byte 50 must come back too.
    QTest::newRow("HDMI 1.4b structure 15 keeps its detail")
        << int(HDMI_14B) << Hex("6D 03 0C 00 10 00 00 3C 20 80 03 10 FF 50");
    // Reserved bits and bytes that no field takes come back, one at a time.
    const QList<QPair<const char*, const char*>> hdmi14bReserved = {
        {"byte 6 bit 1", "66 03 0C 00 10 00 02"},
        {"byte 6 bit 2", "66 03 0C 00 10 00 04"},
        {"byte 6 82", "66 03 0C 00 10 00 82"},
        {"byte 8 bit 4", "68 03 0C 00 10 00 00 3C 10"},
        {"video byte bit 0", "6A 03 0C 00 10 00 00 3C 20 01 00"},
        {"video byte bit 1", "6A 03 0C 00 10 00 00 3C 20 02 00"},
        {"video byte bit 2", "6A 03 0C 00 10 00 00 3C 20 04 00"},
        {"detail byte bit 0", "6C 03 0C 00 10 00 00 3C 20 80 02 18 11"},
        {"detail byte bit 1", "6C 03 0C 00 10 00 00 3C 20 80 02 18 12"},
        {"detail byte bit 2", "6C 03 0C 00 10 00 00 3C 20 80 02 18 14"},
        {"detail byte bit 3", "6C 03 0C 00 10 00 00 3C 20 80 02 18 18"},
        // 3D_Structure_ALL_15..8 at byte 11, _7..0 at byte 12.
        {"3D_Structure_ALL bit 7", "6C 03 0C 00 10 00 00 3C 20 A0 02 00 80"},
        {"3D_Structure_ALL bit 9", "6C 03 0C 00 10 00 00 3C 20 A0 02 02 00"},
        {"3D_Structure_ALL bit 10", "6C 03 0C 00 10 00 00 3C 20 A0 02 04 00"},
        {"3D_Structure_ALL bit 11", "6C 03 0C 00 10 00 00 3C 20 A0 02 08 00"},
        {"3D_Structure_ALL bit 12", "6C 03 0C 00 10 00 00 3C 20 A0 02 10 00"},
        {"3D_Structure_ALL bit 13", "6C 03 0C 00 10 00 00 3C 20 A0 02 20 00"},
        {"3D_Structure_ALL bit 14", "6C 03 0C 00 10 00 00 3C 20 A0 02 40 00"},
        {"byte 6 of 00 at the end", "66 03 0C 00 10 00 00"},
        {"byte 7 of 00 at the end", "67 03 0C 00 10 00 80 00"},
        {"latency flags byte of 00", "68 03 0C 00 10 00 00 3C 00"},
        {"zero bytes after byte 8", "6A 03 0C 00 10 00 00 3C 00 00 00"},
        {"zero byte after the latencies", "6B 03 0C 00 10 00 00 3C 80 01 01 00"},
        {"zero bytes after the VICs", "6D 03 0C 00 10 00 00 3C 20 00 20 01 00 00"},
        {"zero byte after the 3D entries", "6C 03 0C 00 10 00 00 3C 20 80 01 10 00"}};
    // Each row is named 'HDMI 1.4b ' plus its text; the bytes go through Hex.
    for (const auto& row : hdmi14bReserved)
        QTest::newRow(qPrintable(QStringLiteral("HDMI 1.4b ") + QLatin1String(row.first)))
            << int(HDMI_14B) << Hex(row.second);
    // Every bit of bytes 6-8 and 11 is set and both the VRR and DSC groups are present; all must
    // come back.
    QTest::newRow("HDMI Forum full") << int(HDMI_FORUM) << Hex("6D D8 5D C4 01 78 FF 3F 3F F0 FF CF 67 3F");
    const QList<QPair<const char*, const char*>> hdmiForumReserved = {
        {"byte 8 bit 6", "68 D8 5D C4 01 78 00 30 40"},
        {"byte 8 bit 7", "68 D8 5D C4 01 78 00 30 80"},
        {"byte 8 C0, no rate", "68 D8 5D C4 01 00 00 00 C0"},
        {"DSC byte bit 4", "6D D8 5D C4 01 78 00 30 00 00 00 10 00 00"},
        {"DSC byte bit 5", "6D D8 5D C4 01 78 00 30 00 00 00 20 00 00"},
        {"byte 13 bit 6", "6D D8 5D C4 01 78 00 30 00 00 00 00 00 40"},
        {"byte 13 bit 7", "6D D8 5D C4 01 78 00 30 00 00 00 00 00 80"}};
    for (const auto& row : hdmiForumReserved)
        QTest::newRow(qPrintable(QStringLiteral("HDMI Forum ") + QLatin1String(row.first)))
            << int(HDMI_FORUM) << Hex(row.second);
    QTest::newRow("HDMI Forum VRR") << int(HDMI_FORUM) << Hex("6A D8 5D C4 01 78 80 30 00 30 78");
    QTest::newRow("video capability") << int(VIDEO_CAPABILITY) << Hex("E2 00 4F");
    // Byte 3 8F leaves reserved bits 4-6 clear; the Colorimetry rows cover those bits.
    QTest::newRow("colorimetry") << int(COLORIMETRY) << Hex("E3 05 FF 8F");
    QTest::newRow("HDR static, three luminances") << int(HDR_STATIC) << Hex("E6 06 0F 01 73 5A 17");
    QTest::newRow("HDR static, maximum only") << int(HDR_STATIC) << Hex("E4 06 05 01 FF");
    QTest::newRow("HDR dynamic") << int(HDR_DYNAMIC)
                                 << Hex("EF 07 03 03 00 AA 04 01 00 11 22 04 04 00 33 44");
    QTest::newRow("room configuration")
        << int(ROOM_CONFIGURATION) << Hex("EB 13 E5 FF FF 0F 10 20 30 C0 40 7F");
    QTest::newRow("speaker location")
        << int(SPEAKER_LOCATION) << Hex("EF 14 60 02 40 C0 00 05 1C 3F 1B 41 00 81 7F 01");
    QTest::newRow("InfoFrame") << int(INFOFRAME) << Hex("F0 20 40 02 AA BB 44 11 22 21 D8 5D C4 33 05 22 77");
    QTest::newRow("VESA transfer") << int(VESA_TRANSFER)
                                   << Hex("BF FF 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 "
                                          "15 16 17 18 19 FF FE FD FC 00");
    QTest::newRow("VESA device") << int(VESA_DEVICE)
                                 << Hex("FF 02 02 12 03 FE 58 80 07 38 04 4E 9A 0C 1B 1C 78 E0 8A 5E 3C 57 "
                                        "1B A3 40 41 42 43 44 45 83 54");
    QTest::newRow("VESA device, DisplayPort") << int(VESA_DEVICE)
                                              << Hex("FF 02 94 31 00 00 00 00 00 00 00 FF 00 00 FF 01 00 00 "
                                                     "FF 00 00 FF 00 00 00 00 00 00 00 00 7F FF");
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::RoundTrip()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, block);
    bool found = false;
    bool added = false;
    // found and added must both hold, and the written block must equal the input, reserved bits
    // included.
    const QByteArray written = DecodeAndAdd(static_cast<Kind>(kind), block, &found, &added);
    QVERIFY(found);
    QVERIFY(added);
    QCOMPARE(ToHex(written), ToHex(block));
}

void TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS::RoundTripCorpus()
{
    // Per kind: the number of blocks checked, and the number whose expected bytes differ from the
    // input, i.e. that held bits the records drop.
    int blocks[KIND_COUNT] = {};
    int changed[KIND_COUNT] = {};
    for (const QString& path : CorpusFiles())
    {
        const QByteArray edid = ReadFileBytes(path);
        // Every full 128-byte block after the base block is a candidate; a trailing partial block
        // fails the bound.
        for (int start = 128; start + 128 <= edid.size(); start += 128)
        {
            const QByteArray bytes = edid.mid(start, 128);
            // Only blocks whose first byte is 02, and which the class reports as valid, are
            // walked.
            if (static_cast<Byte>(bytes.at(0)) != 0x02)
                continue;
            const CEA extension(bytes);
            if (!extension.IsValid())
                continue;
            for (const FOUND_BLOCK& block : BlocksOfKnownKinds(bytes))
            {
                CEA target(TemplateBytes());
                bool found = false;
                // The index comes from BlocksOfKnownKinds, so the getter must pick the same block
                // the walk found.
                const bool added = CopyBlock(block.kind, extension, block.index, target, &found);
                const QString where = QStringLiteral("%1 at %2: %3 %4")
                                          .arg(QFileInfo(path).fileName())
                                          .arg(start)
                                          .arg(QLatin1String(kindNames[block.kind]), ToHex(block.bytes));
                QVERIFY2(found && added, qPrintable(where));
                const QByteArray expected = ExpectedAfterRoundTrip(block.kind, block.bytes);
                // The rewrite must equal the input with only the bits ExpectedAfterRoundTrip
                // clears taken out.
                QVERIFY2(Collection(target) == expected,
                         qPrintable(where + QStringLiteral(" gave ") + ToHex(Collection(target))));
                ++blocks[block.kind];
                if (expected != block.bytes)
                    ++changed[block.kind];
            }
        }
    }
    int total = 0;
    for (int kind = 0; kind < KIND_COUNT; ++kind)
    {
        total += blocks[kind];
        if (blocks[kind] > 0)
        {
            // Printed per kind, so a run shows how many corpus blocks held bits the round trip
            // drops.
            qInfo("%s: %d blocks, %d with unread reserved bits", kindNames[kind], blocks[kind],
                  changed[kind]);
        }
    }
    // Fails when no block of any kind was found, so an empty or missing corpus cannot pass.
    QVERIFY(total > 0);
}

// Runs the test object without a GUI application. The moc include below is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TST_EDID_CLASS_EXTENSION_CEA_861_BLOCKS)
#include "tst_EDID_ClassExtensionCea861Blocks.moc"
