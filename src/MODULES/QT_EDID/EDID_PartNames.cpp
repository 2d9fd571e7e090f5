#include "MODULES/QT_EDID/EDID_PartNames.h"

#include "MODULES/QT_EDID/EDID_DetailedTiming.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType1.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType6.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_DisplayIdTimingCommon.h"

namespace
{
// Byte index of bytes; the caller has checked that it lies within them.
Byte At(const QByteArray& bytes, qsizetype index)
{
    return static_cast<Byte>(bytes.at(index));
}

// "0x0A": two upper-case hex digits.
QString HexByte(Byte value)
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

// ---------------------------------------------------------------------------
// Timings

// "59.93": clock / totals hertz with two decimals, a half rounded up. Whole
// numbers, so a rate that lies exactly on a half (0.125 Hz) is not lost to a
// binary fraction. totals is not 0.
QString RateText(QWord clock, QWord totals)
{
    const QWord hundredths = (200u * clock + totals) / (2u * totals);
    return QString::number(hundredths / 100u) + QLatin1Char('.') +
           QStringLiteral("%1").arg(hundredths % 100u, 2, 10, QLatin1Char('0'));
}

// "1920x1080 at 60.00 Hz", "1920x1080i at 60.00 Hz". height is the frame's
// active height and vTotal the frame's total lines; an interlaced timing
// shows two fields per frame, so its field rate is twice the frame rate. A
// total of 0 leaves the rate out.
QString TimingText(QWord width, QWord height, Bool interlaced, QWord clock, QWord hTotal, QWord vTotal)
{
    QString text = QString::number(width) + QLatin1Char('x') + QString::number(height);
    if (interlaced)
    {
        text += QLatin1Char('i');
    }
    if (hTotal == 0 || vTotal == 0)
    {
        return text;
    }
    return text + QStringLiteral(" at ") + RateText(interlaced ? 2u * clock : clock, hTotal * vTotal) +
           QStringLiteral(" Hz");
}

// A DisplayID detailed timing (Type I, VI, VII): its vertical values are
// those of the whole frame, interlaced or not.
template <typename TIMING> QString DisplayIdTimingText(const TIMING& timing, QWord clock)
{
    return TimingText(static_cast<DWord>(timing.hActive), static_cast<DWord>(timing.vActive),
                      timing.interlaced, clock, HorizontalTotal(timing), VerticalTotal(timing));
}

// Type I (clock in 10 kHz steps) and Type VII (1 kHz steps) descriptors share
// one 20-byte layout; bytes holds at least 20 bytes from offset.
QString TypeOneOrSevenTimingText(const QByteArray& bytes, qsizetype offset, Bool kilohertzClock)
{
    CLASS_VIDEO_TIMING_BLOCK_TYPE1::T_DESCRIPTOR descriptor;
    for (int k = 0; k < CLASS_VIDEO_TIMING_BLOCK_TYPE1::DESCRIPTOR_SIZE; ++k)
    {
        descriptor.bytes[k] = At(bytes, offset + k);
    }
    const CLASS_VIDEO_TIMING_BLOCK_TYPE1 decoder;
    const CLASS_VIDEO_TIMING_BLOCK_TYPE1::T_TIMING timing = decoder.DecodeTimingDescriptor(descriptor);
    // The decoder counts the clock field in 10 kHz steps: (field + 1) x 10 kHz.
    const QWord clock = kilohertzClock ? timing.pixelClock / 10u : timing.pixelClock;
    return DisplayIdTimingText(timing, clock);
}

// A Type IX descriptor (6 bytes from offset): H active - 1 and V active - 1,
// little-endian, then the refresh rate in hertz - 1. The timing itself comes
// from a formula, so the rate is the whole number the descriptor holds.
QString TypeNineTimingText(const QByteArray& bytes, qsizetype offset)
{
    const DWord width = (DWord(At(bytes, offset + 1)) | (DWord(At(bytes, offset + 2)) << 8)) + 1u;
    const DWord height = (DWord(At(bytes, offset + 3)) | (DWord(At(bytes, offset + 4)) << 8)) + 1u;
    const DWord rate = DWord(At(bytes, offset + 5)) + 1u;
    return QString::number(width) + QLatin1Char('x') + QString::number(height) + QStringLiteral(" at ") +
           QString::number(rate) + QStringLiteral(" Hz");
}

// ": 1920x1080 at 60.00 Hz and 2 more timings"; empty without a timing.
QString TimingListText(const QString& first, qsizetype count)
{
    if (count <= 0)
    {
        return QString();
    }
    QString text = QStringLiteral(": ") + first;
    if (count == 2)
    {
        text += QStringLiteral(" and 1 more timing");
    }
    else if (count > 2)
    {
        text += QStringLiteral(" and ") + QString::number(count - 1) + QStringLiteral(" more timings");
    }
    return text;
}

// ---------------------------------------------------------------------------
// Vendors

// The vendors whose blocks a user is likely to know by name, by IEEE OUI.
QString VendorOfOui(DWord oui)
{
    switch (oui)
    {
    case 0x000C03:
        return QStringLiteral("HDMI 1.4b");
    case 0xC45DD8:
        return QStringLiteral("HDMI Forum");
    case 0x00D046:
        return QStringLiteral("Dolby");
    case 0x90848B:
        return QStringLiteral("HDR10+");
    case 0x00001A:
        return QStringLiteral("AMD");
    case 0x00044B:
        return QStringLiteral("NVIDIA");
    case 0x0010FA:
        return QStringLiteral("Apple");
    case 0x000C6E:
        return QStringLiteral("ASUS");
    default:
        return QString();
    }
}

// A vendor-specific block named after the OUI its payload holds at offset
// (three bytes, least significant first): "Dolby Vendor-Specific Video Data
// Block", else "Vendor-Specific Video Data Block (OUI 00-1A-2B)"; the plain
// name when the payload ends before the OUI does.
QString VendorBlockName(const QString& name, const QByteArray& block, qsizetype offset, qsizetype end)
{
    if (offset + 3 > end)
    {
        return name;
    }
    const Byte low = At(block, offset);
    const Byte middle = At(block, offset + 1);
    const Byte high = At(block, offset + 2);
    const DWord oui = DWord(low) | (DWord(middle) << 8) | (DWord(high) << 16);
    const QString vendor = VendorOfOui(oui);
    if (!vendor.isEmpty())
    {
        return vendor + QLatin1Char(' ') + name;
    }
    const auto hex = [](Byte value) { return HexByte(value).mid(2); };
    return name + QStringLiteral(" (OUI ") + hex(high) + QLatin1Char('-') + hex(middle) + QLatin1Char('-') +
           hex(low) + QLatin1Char(')');
}

// ---------------------------------------------------------------------------
// Base block descriptors

// The text of a text descriptor (bytes 5-17): up to the first line feed,
// trailing blanks dropped. Null when a byte of it is not printable ASCII.
QString DescriptorText(const QByteArray& descriptor)
{
    QString text;
    for (qsizetype k = 5; k < DETAILED_TIMING_DESCRIPTOR_SIZE; ++k)
    {
        const Byte byte = At(descriptor, k);
        if (byte == 0x0A)
        {
            break;
        }
        if (byte < 0x20 || byte > 0x7E)
        {
            return QString();
        }
        text += QLatin1Char(static_cast<char>(byte));
    }
    while (text.endsWith(QLatin1Char(' ')))
    {
        text.chop(1);
    }
    return text;
}

// ---------------------------------------------------------------------------
// CTA-861 extended tags

QString CeaExtendedBlockName(Byte extendedTag, const QByteArray& block, qsizetype end)
{
    // The payload after the extended tag byte starts at byte 2 of the block.
    constexpr qsizetype payload = 2;
    switch (extendedTag)
    {
    case 0:
        return QStringLiteral("Video Capability Data Block");
    case 1:
        return VendorBlockName(QStringLiteral("Vendor-Specific Video Data Block"), block, payload, end);
    case 2:
        return QStringLiteral("VESA Display Device Data Block");
    case 3:
        return QStringLiteral("VESA Video Timing Block Extension");
    case 4:
        return QStringLiteral("HDMI Video Data Block (reserved)");
    case 5:
        return QStringLiteral("Colorimetry Data Block");
    case 6:
        return QStringLiteral("HDR Static Metadata Data Block");
    case 7:
        return QStringLiteral("HDR Dynamic Metadata Data Block");
    case 8:
        return QStringLiteral("Native Video Resolution Data Block");
    case 13:
        return QStringLiteral("Video Format Preference Data Block");
    case 14:
        return QStringLiteral("YCbCr 4:2:0 Video Data Block");
    case 15:
        return QStringLiteral("YCbCr 4:2:0 Capability Map Data Block");
    case 17:
        return VendorBlockName(QStringLiteral("Vendor-Specific Audio Data Block"), block, payload, end);
    case 18:
        return QStringLiteral("HDMI Audio Data Block");
    case 19:
        return QStringLiteral("Room Configuration Data Block");
    case 20:
        return QStringLiteral("Speaker Location Data Block");
    case 32:
        return QStringLiteral("InfoFrame Data Block");
    case 34:
    {
        // A block revision byte, then one Type VII descriptor of 20 bytes.
        QString name = QStringLiteral("DisplayID Type VII Video Timing Data Block");
        constexpr qsizetype descriptor = payload + 1;
        if (descriptor + CLASS_VIDEO_TIMING_BLOCK_TYPE1::DESCRIPTOR_SIZE <= end)
        {
            name += TimingListText(TypeOneOrSevenTimingText(block, descriptor, true), 1);
        }
        return name;
    }
    case 35:
        return QStringLiteral("DisplayID Type VIII Video Timing Data Block");
    case 42:
        return QStringLiteral("DisplayID Type X Video Timing Data Block");
    case 120:
        return QStringLiteral("HDMI Forum EDID Extension Override Data Block");
    case 121:
        return QStringLiteral("HDMI Forum Sink Capability Data Block");
    default:
        return QStringLiteral("extended tag ") + QString::number(extendedTag) +
               QStringLiteral(" data block (reserved)");
    }
}

// ---------------------------------------------------------------------------
// DisplayID tags

// The name of a DisplayID tag, or a null string for a reserved one. The
// vendor-specific tags are left to the caller.
QString DisplayIdTagName(Byte tag)
{
    switch (tag)
    {
    case 0x00:
        return QStringLiteral("Product Identification Data Block");
    case 0x01:
        return QStringLiteral("Display Parameters Data Block");
    case 0x02:
        return QStringLiteral("Color Characteristics Data Block");
    case 0x03:
        return QStringLiteral("Type I Detailed Timing Data Block");
    case 0x04:
        return QStringLiteral("Type II Detailed Timing Data Block");
    case 0x05:
        return QStringLiteral("Type III Short Timing Data Block");
    case 0x06:
        return QStringLiteral("Type IV DMT Timing Data Block");
    case 0x07:
        return QStringLiteral("VESA Timing Standard Data Block");
    case 0x08:
        return QStringLiteral("CEA Timing Standard Data Block");
    case 0x09:
        return QStringLiteral("Video Timing Range Data Block");
    case 0x0A:
        return QStringLiteral("Product Serial Number Data Block");
    case 0x0B:
        return QStringLiteral("General Purpose ASCII String Data Block");
    case 0x0C:
        return QStringLiteral("Display Device Data Block");
    case 0x0D:
        return QStringLiteral("Interface Power Sequencing Data Block");
    case 0x0E:
        return QStringLiteral("Transfer Characteristics Data Block");
    case 0x0F:
        return QStringLiteral("Display Interface Data Block");
    case 0x10:
        return QStringLiteral("Stereo Display Interface Data Block");
    case 0x11:
        return QStringLiteral("Type V Short Timing Data Block");
    case 0x12:
        return QStringLiteral("Tiled Display Topology Data Block");
    case 0x13:
        return QStringLiteral("Type VI Detailed Timing Data Block");
    case 0x20:
        return QStringLiteral("Product Identification Data Block (DisplayID 2.0)");
    case 0x21:
        return QStringLiteral("Display Parameters Data Block (DisplayID 2.0)");
    case 0x22:
        return QStringLiteral("Type VII Detailed Timing Data Block");
    case 0x23:
        return QStringLiteral("Type VIII Enumerated Timing Code Data Block");
    case 0x24:
        return QStringLiteral("Type IX Formula-based Timing Data Block");
    case 0x25:
        return QStringLiteral("Dynamic Video Timing Range Limits Data Block");
    case 0x26:
        return QStringLiteral("Display Interface Features Data Block");
    case 0x27:
        return QStringLiteral("Stereo Display Interface Data Block (DisplayID 2.0)");
    case 0x28:
        return QStringLiteral("Tiled Display Topology Data Block (DisplayID 2.0)");
    case 0x29:
        return QStringLiteral("ContainerID Data Block");
    case 0x2A:
        return QStringLiteral("Type X Formula-based Timing Data Block");
    case 0x2B:
        return QStringLiteral("Adaptive Sync Data Block");
    case 0x2C:
        return QStringLiteral("ARVR HMD Data Block");
    case 0x2D:
        return QStringLiteral("ARVR Layer Data Block");
    case 0x2E:
        return QStringLiteral("Brightness Luminance Range Data Block");
    case 0x81:
        return QStringLiteral("CTA-861 DisplayID Data Block");
    default:
        return QString();
    }
}

// ": first timing and how many follow" of the timing blocks whose
// descriptors can be read safely; empty for any other block or without a
// whole descriptor. end is the end of the payload within block.
QString DisplayIdTimingsText(Byte tag, const QByteArray& block, qsizetype end)
{
    constexpr qsizetype payload = CLASS_ABSTRACT_DATA_BLOCK::HEADER_SIZE;
    const qsizetype available = end - payload;
    switch (tag)
    {
    case CLASS_VIDEO_TIMING_BLOCK_TYPE1::TAG:
    {
        const qsizetype count = available / CLASS_VIDEO_TIMING_BLOCK_TYPE1::DESCRIPTOR_SIZE;
        return count > 0 ? TimingListText(TypeOneOrSevenTimingText(block, payload, false), count) : QString();
    }
    case 0x22:
    {
        // Bits 6-4 of the revision byte count the bytes a descriptor holds
        // beyond its 20 (0 in blocks of revision 0).
        const qsizetype size = 20 + ((At(block, 1) >> 4) & 0x07);
        const qsizetype count = available / size;
        return count > 0 ? TimingListText(TypeOneOrSevenTimingText(block, payload, true), count) : QString();
    }
    case 0x24:
    {
        const qsizetype count = available / 6;
        return count > 0 ? TimingListText(TypeNineTimingText(block, payload), count) : QString();
    }
    case CLASS_VIDEO_TIMING_BLOCK_TYPE6::TAG:
    {
        // Its descriptors are 14 or 17 bytes long, each by its own flag; the
        // block's decoder walks them within the payload length and the bytes
        // given, and keeps only whole ones.
        const CLASS_VIDEO_TIMING_BLOCK_TYPE6 decoded(block);
        const QList<CLASS_VIDEO_TIMING_BLOCK_TYPE6::T_TIMING> timings = decoded.GetTimings();
        if (timings.isEmpty())
        {
            return QString();
        }
        const CLASS_VIDEO_TIMING_BLOCK_TYPE6::T_TIMING& first = timings.first();
        return TimingListText(DisplayIdTimingText(first, first.pixelClock), timings.size());
    }
    default:
        return QString();
    }
}
} // namespace

QString DetailedTimingName(const QByteArray& dtd)
{
    if (dtd.size() < DETAILED_TIMING_DESCRIPTOR_SIZE || (At(dtd, 0) == 0 && At(dtd, 1) == 0))
    {
        return QString();
    }
    T_DETAILED_TIMING timing;
    DecodeDetailedTimingBytes(reinterpret_cast<const Byte*>(dtd.constData()), QString(), timing);
    const T_FORMAT_PARAMETERS& f = timing.format;
    if (!timing.interlaced)
    {
        return TimingText(f.hActive, f.vActive, false, f.pixelClock, f.hTotal, f.vTotal);
    }
    // The vertical values are those of one field: a frame is two fields, each
    // with half a line more than the descriptor counts.
    const QWord frameLines = f.vTotal == 0 ? 0u : 2u * QWord(f.vTotal) + 1u;
    return TimingText(f.hActive, 2u * QWord(f.vActive), true, f.pixelClock, f.hTotal, frameLines);
}

QString BaseDescriptorName(const QByteArray& descriptor)
{
    if (descriptor.size() < 2)
    {
        return QStringLiteral("descriptor (cut short)");
    }
    if (At(descriptor, 0) != 0 || At(descriptor, 1) != 0)
    {
        const QString format = DetailedTimingName(descriptor);
        return format.isEmpty() ? QStringLiteral("detailed timing (cut short)")
                                : QStringLiteral("detailed timing ") + format;
    }
    if (descriptor.size() < 4)
    {
        return QStringLiteral("display descriptor (cut short)");
    }

    const Byte tag = At(descriptor, 3);
    QString name;
    Bool hasText = false;
    switch (tag)
    {
    case 0xFF:
        name = QStringLiteral("display serial number");
        hasText = true;
        break;
    case 0xFE:
        name = QStringLiteral("alphanumeric data string");
        hasText = true;
        break;
    case 0xFD:
        return QStringLiteral("display range limits");
    case 0xFC:
        name = QStringLiteral("display product name");
        hasText = true;
        break;
    case 0xFB:
        return QStringLiteral("color point data");
    case 0xFA:
        return QStringLiteral("standard timing identifiers");
    case 0xF9:
        return QStringLiteral("color management data");
    case 0xF8:
        return QStringLiteral("CVT 3-byte timing codes");
    case 0xF7:
        return QStringLiteral("established timings III");
    case 0x10:
        return QStringLiteral("dummy descriptor");
    default:
        if (tag <= 0x0F)
        {
            return QStringLiteral("manufacturer specified descriptor (tag ") + HexByte(tag) +
                   QLatin1Char(')');
        }
        return QStringLiteral("reserved descriptor tag ") + HexByte(tag);
    }

    if (hasText && descriptor.size() >= DETAILED_TIMING_DESCRIPTOR_SIZE)
    {
        const QString text = DescriptorText(descriptor);
        if (!text.isEmpty())
        {
            name += QStringLiteral(" \"") + text + QLatin1Char('"');
        }
    }
    return name;
}

QString CeaDataBlockName(const QByteArray& block)
{
    if (block.isEmpty())
    {
        return QStringLiteral("data block without its header");
    }
    const Byte header = At(block, 0);
    const Byte tag = static_cast<Byte>(header >> 5);
    // The block ends where its length says, or earlier when it is cut short.
    const qsizetype end = qMin<qsizetype>(block.size(), 1 + (header & 0x1F));
    switch (tag)
    {
    case 1:
        return QStringLiteral("Audio Data Block");
    case 2:
        return QStringLiteral("Video Data Block");
    case 3:
        return VendorBlockName(QStringLiteral("Vendor-Specific Data Block"), block, 1, end);
    case 4:
        return QStringLiteral("Speaker Allocation Data Block");
    case 5:
        return QStringLiteral("VESA Display Transfer Characteristic Data Block");
    case 7:
        if (end < 2)
        {
            return QStringLiteral("extended data block without its extended tag");
        }
        return CeaExtendedBlockName(At(block, 1), block, end);
    default:
        return QStringLiteral("data block of reserved tag ") + QString::number(tag);
    }
}

QString DisplayIdDataBlockName(const QByteArray& block, Byte sectionVersion)
{
    if (block.isEmpty())
    {
        return QStringLiteral("data block without its header");
    }
    const Byte tag = At(block, 0);
    if (tag == 0x7E || tag == 0x7F)
    {
        return sectionVersion >= 0x20 ? QStringLiteral("Vendor-Specific Data Block (DisplayID 2.0)")
                                      : QStringLiteral("Vendor-Specific Data Block");
    }
    const QString name = DisplayIdTagName(tag);
    if (name.isNull())
    {
        return QStringLiteral("data block of reserved tag ") + HexByte(tag);
    }
    if (block.size() < CLASS_ABSTRACT_DATA_BLOCK::HEADER_SIZE)
    {
        return name;
    }
    // The payload ends where byte 2 says, or earlier when the block is cut short.
    const qsizetype end =
        qMin<qsizetype>(block.size(), CLASS_ABSTRACT_DATA_BLOCK::HEADER_SIZE + At(block, 2));
    return name + DisplayIdTimingsText(tag, block, end);
}

QString CeaExtensionHeaderByteName(int byte)
{
    switch (byte)
    {
    case 0:
        return QStringLiteral("tag");
    case 1:
        return QStringLiteral("revision");
    case 2:
        return QStringLiteral("detailed timing offset");
    case 3:
        return QStringLiteral("support flags and native detailed timing count");
    default:
        return QString();
    }
}

QString DisplayIdSectionHeaderByteName(int byte)
{
    switch (byte)
    {
    case 0:
        return QStringLiteral("extension tag");
    case 1:
        return QStringLiteral("version");
    case 2:
        return QStringLiteral("section length");
    case 3:
        return QStringLiteral("product type");
    case 4:
        return QStringLiteral("extension count");
    default:
        return QString();
    }
}
