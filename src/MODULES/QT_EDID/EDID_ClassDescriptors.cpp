// CLASS_EDID: the display descriptors of the four 18-byte slots (bytes
// 54-125): their kinds, the text descriptors, the range limits and the colour,
// timing and code descriptors.
#define TRACE_SOURCE_FILE "src/MODULES/QT_EDID/EDID_Class.cpp"

#include "MODULES/QT_EDID/EDID_Class.h"

#include "MODULES/QT_EDID/EDID_ClassPrivate.h"
#include "MODULES/QT_TRACES/TRACES_Message.h"
#include "MODULES/QT_UTILS/UTILS_NumberManipulation.h"

namespace
{
// Tag of each descriptor kind, indexed by T_DISPLAY_DESCRIPTOR_TYPE 0-9.
constexpr Byte DESCRIPTOR_TAGS[10] = {0xFF, 0xFE, 0xFD, 0xFC, 0xFB, 0xFA, 0xF9, 0xF8, 0xF7, 0x10};

constexpr Byte TAG_SERIAL_NUMBER = 0xFF;
constexpr Byte TAG_ALPHANUMERIC = 0xFE;
constexpr Byte TAG_RANGE_LIMITS = 0xFD;
constexpr Byte TAG_PRODUCT_NAME = 0xFC;
constexpr Byte TAG_COLOR_POINT = 0xFB;
constexpr Byte TAG_STANDARD_TIMINGS = 0xFA;
constexpr Byte TAG_COLOR_MANAGEMENT = 0xF9;
constexpr Byte TAG_CVT_CODES = 0xF8;
constexpr Byte TAG_ESTABLISHED_TIMINGS_3 = 0xF7;
constexpr Byte TAG_DUMMY = 0x10;

constexpr int TEXT_LENGTH = 13;
constexpr int ESTABLISHED_TIMINGS_3_COUNT = 44;

// The getters' and setters' shared opening: the invalid EDID rule, then the
// position (a refused position is traced from the calling operation).
#define EDID_RETURN_IF_BAD_POSITION(position, ...)                                                           \
    do                                                                                                       \
    {                                                                                                        \
        EDID_RETURN_IF_INVALID(__VA_ARGS__);                                                                 \
        if (!IsPositionInRange(position))                                                                    \
        {                                                                                                    \
            TRACE_ERROR(QStringLiteral("Descriptor index out of range: ") + QString::number(position));      \
            return __VA_ARGS__;                                                                              \
        }                                                                                                    \
    } while (false)

// A getter's opening: invalid EDID, position, header and tag tests.
#define EDID_RETURN_IF_NOT_DESCRIPTOR(position, tag, wrongTagText)                                           \
    do                                                                                                       \
    {                                                                                                        \
        EDID_RETURN_IF_INVALID(false);                                                                       \
        const QString descriptorRefusal = CheckDisplayDescriptor((position), (tag), (wrongTagText));         \
        if (!descriptorRefusal.isEmpty())                                                                    \
        {                                                                                                    \
            TRACE_ERROR(descriptorRefusal);                                                                  \
            return false;                                                                                    \
        }                                                                                                    \
    } while (false)

DWord Word16(const Byte* bytes)
{
    return DWord(bytes[0]) | (DWord(bytes[1]) << 8);
}

void WriteWord16(Byte* bytes, DWord value)
{
    bytes[0] = static_cast<Byte>(value & 0xFFu);
    bytes[1] = static_cast<Byte>((value >> 8) & 0xFFu);
}

// The timing support a range limits descriptor's byte 10 gives in an EDID
// of this revision: 1 secondary GTF, 2 range limits only and 3 CVT (both
// EDID 1.4 only), 0 default GTF for every other value.
SDWord RangeLimitsSupport(Byte code, Byte revision)
{
    switch (code)
    {
    case 0x02:
        return 1;
    case 0x01:
        return revision == 4 ? 2 : 0;
    case 0x04:
        return revision == 4 ? 3 : 0;
    default:
        return 0;
    }
}

// The descriptor a setter starts from when the slot does not hold one of its
// kind yet: 00 00 00, the tag, 00, then the bytes every descriptor of the
// kind carries whatever its fields say (version bytes, padding, unused
// standard timing codes).
void WriteBlankDescriptor(Byte* descriptor, Byte tag)
{
    for (int k = 0; k < 18; ++k)
    {
        descriptor[k] = 0;
    }
    descriptor[3] = tag;
    switch (tag)
    {
    case TAG_RANGE_LIMITS: // the default GTF form
        descriptor[11] = 0x0A;
        for (int k = 12; k < 18; ++k)
        {
            descriptor[k] = 0x20;
        }
        break;
    case TAG_COLOR_POINT:
        descriptor[15] = 0x0A;
        descriptor[16] = 0x20;
        descriptor[17] = 0x20;
        break;
    case TAG_STANDARD_TIMINGS:
        for (int k = 5; k < 17; ++k)
        {
            descriptor[k] = 0x01;
        }
        descriptor[17] = 0x0A;
        break;
    case TAG_COLOR_MANAGEMENT:
        descriptor[5] = 0x03; // version
        break;
    case TAG_CVT_CODES:
        descriptor[5] = 0x01; // version
        break;
    case TAG_ESTABLISHED_TIMINGS_3:
        descriptor[5] = 0x0A; // version
        break;
    default:
        break;
    }
}

// Bytes 5-17 as text, one character per byte, up to the first line feed
// (all 13 when there is none).
QString TextToLineFeed(const Byte* descriptor)
{
    int length = 0;
    while (length < TEXT_LENGTH && descriptor[5 + length] != 0x0A)
    {
        ++length;
    }
    return QString::fromLatin1(reinterpret_cast<const char*>(descriptor + 5), length);
}

// Bytes 5-17 := text then padding; with a line feed after a short text when
// asked (the product name), then spaces. Bytes that already hold the text
// are left as they are, with whatever follows its line feed (zeros, more
// line feeds): the text is what the field owns, its padding only when the
// text changes.
void WriteText(Byte* descriptor, const QString& text, Bool lineFeed)
{
    if (lineFeed && TextToLineFeed(descriptor) == text)
    {
        return;
    }
    const QByteArray bytes = text.toLatin1();
    int k = 0;
    for (; k < bytes.size(); ++k)
    {
        descriptor[5 + k] = static_cast<Byte>(bytes.at(k));
    }
    if (lineFeed && k < TEXT_LENGTH)
    {
        descriptor[5 + k] = 0x0A;
        ++k;
    }
    for (; k < TEXT_LENGTH; ++k)
    {
        descriptor[5 + k] = 0x20;
    }
}
} // namespace

// ---------------------------------------------------------------------------
// Shared tests and headers
// ---------------------------------------------------------------------------

QString CLASS_EDID::CheckDisplayDescriptor(Byte position, Byte tag, const QString& wrongTagText) const
{
    if (!IsPositionInRange(position))
    {
        return QStringLiteral("Descriptor index out of range: ") + QString::number(position);
    }
    // Bytes 0-1 other than 00 00 make a detailed timing. The reserved bytes
    // 2 and 4 are not looked at: whatever they hold, the kind's fields are
    // read, and a setter keeps those bytes.
    const Byte* descriptor = Descriptor(position);
    if (Word16(descriptor) != 0)
    {
        return QStringLiteral("Wrong value for the flag head and reserved bytes");
    }
    if (descriptor[3] != tag)
    {
        return wrongTagText + QString::number(descriptor[3], 16).toUpper();
    }
    return QString();
}

Byte* CLASS_EDID::PrepareDescriptor(Byte position, Byte tag)
{
    Byte* descriptor = Descriptor(position);
    if (Word16(descriptor) != 0 || descriptor[3] != tag)
    {
        WriteBlankDescriptor(descriptor, tag);
    }
    return descriptor;
}

Bool CLASS_EDID::CheckDescriptorText(const QString& text, QString& refusal)
{
    for (const QChar c : text)
    {
        if (c.unicode() > 0xFF)
        {
            refusal = QStringLiteral("The descriptor text holds a character outside Latin-1");
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// Kinds
// ---------------------------------------------------------------------------

Bool CLASS_EDID::GetDescriptorType(const Byte& position, T_DISPLAY_DESCRIPTOR_TYPE& type) const
{
    if (!IsPositionInRange(position))
    {
        TRACE_ERROR(QStringLiteral("Descriptor index out of range: ") + QString::number(position));
        type = UNKNOWN_DESCRIPTOR;
        return false;
    }
    const Byte* descriptor = Descriptor(position);
    if (descriptor[0] != 0 || descriptor[1] != 0)
    {
        type = UNKNOWN_DESCRIPTOR;
        return false;
    }
    type = UNKNOWN_DESCRIPTOR;
    for (int kind = 0; kind < 10; ++kind)
    {
        if (DESCRIPTOR_TAGS[kind] == descriptor[3])
        {
            type = static_cast<T_DISPLAY_DESCRIPTOR_TYPE>(kind);
            break;
        }
    }
    return true;
}

QList<SDWord> CLASS_EDID::GetDescriptorIndexes(T_DISPLAY_DESCRIPTOR_TYPE type) const
{
    QList<SDWord> positions;
    for (Byte position = 0; position < DESCRIPTOR_COUNT; ++position)
    {
        if (DWord(type) > 9u || Descriptor(position)[3] == DESCRIPTOR_TAGS[type])
        {
            positions.append(position);
        }
    }
    return positions;
}

// ---------------------------------------------------------------------------
// Text descriptors
// ---------------------------------------------------------------------------

void CLASS_EDID::SetDisplayProductName(const QString& text, const Byte& position)
{
    EDID_RETURN_IF_BAD_POSITION(position);
    if (text.size() > TEXT_LENGTH)
    {
        TRACE_ERROR(QStringLiteral("Wrong size for the product name"));
        return;
    }
    QString refusal;
    if (!CheckDescriptorText(text, refusal))
    {
        TRACE_ERROR(refusal);
        return;
    }
    WriteText(PrepareDescriptor(position, TAG_PRODUCT_NAME), text, true);
    UpdateChecksum();
}

Bool CLASS_EDID::GetDisplayProductName(QString& text, const Byte& position) const
{
    EDID_RETURN_IF_NOT_DESCRIPTOR(position, TAG_PRODUCT_NAME,
                                  QStringLiteral("Wrong number data type tag for product name: "));
    text = TextToLineFeed(Descriptor(position));
    return true;
}

void CLASS_EDID::SetDisplayProductSerialNumber(const QString& text, const Byte& position)
{
    EDID_RETURN_IF_BAD_POSITION(position);
    if (text.size() > TEXT_LENGTH)
    {
        TRACE_ERROR(QStringLiteral("Wrong size for the serial number string"));
        return;
    }
    QString refusal;
    if (!CheckDescriptorText(text, refusal))
    {
        TRACE_ERROR(refusal);
        return;
    }
    // Like the product name: a line feed ends a text shorter than 13
    // characters, spaces fill the rest.
    WriteText(PrepareDescriptor(position, TAG_SERIAL_NUMBER), text, true);
    UpdateChecksum();
}

Bool CLASS_EDID::GetDisplayProductSerialNumber(QString& text, const Byte& position) const
{
    EDID_RETURN_IF_NOT_DESCRIPTOR(position, TAG_SERIAL_NUMBER,
                                  QStringLiteral("Wrong data type tag for a serial number: "));
    // The text up to its line feed, as it stands (blanks and other bytes
    // included), so that writing it back gives the same bytes.
    text = TextToLineFeed(Descriptor(position));
    return true;
}

void CLASS_EDID::SetAlphanumericDataStringDescriptor(const QString& text, const Byte& position)
{
    EDID_RETURN_IF_BAD_POSITION(position);
    if (text.size() > TEXT_LENGTH)
    {
        TRACE_ERROR(QStringLiteral("Wrong size for the alphanumeric data string"));
        return;
    }
    QString refusal;
    if (!CheckDescriptorText(text, refusal))
    {
        TRACE_ERROR(refusal);
        return;
    }
    // Like the product name: a line feed ends a text shorter than 13
    // characters, spaces fill the rest.
    WriteText(PrepareDescriptor(position, TAG_ALPHANUMERIC), text, true);
    UpdateChecksum();
}

Bool CLASS_EDID::GetAlphanumericDataStringDescriptor(QString& text, const Byte& position) const
{
    EDID_RETURN_IF_NOT_DESCRIPTOR(position, TAG_ALPHANUMERIC,
                                  QStringLiteral("Wrong number data type tag for alphanumeric string: "));
    // The text up to its line feed, as it stands (blanks and other bytes
    // included), so that writing it back gives the same bytes.
    text = TextToLineFeed(Descriptor(position));
    return true;
}

void CLASS_EDID::SetDummyDescriptor(const QString& hexText, const Byte& position)
{
    EDID_RETURN_IF_BAD_POSITION(position);
    if (hexText.size() > 2 * TEXT_LENGTH)
    {
        TRACE_ERROR(QStringLiteral("Wrong size for the dummy descriptor"));
        return;
    }
    // The digits are those of bytes 5-17 from the first on: a shorter text
    // (an empty one included) leaves zeros after it, an odd digit count a
    // zero low digit in its last byte.
    QByteArray data;
    if (!ConvertHexStringToByteArray(hexText.leftJustified(2 * TEXT_LENGTH, QLatin1Char('0')), TEXT_LENGTH,
                                     data))
    {
        TRACE_ERROR(QStringLiteral("The dummy descriptor data is not hexadecimal: ") + hexText);
        return;
    }
    Byte* descriptor = PrepareDescriptor(position, TAG_DUMMY);
    for (int k = 0; k < TEXT_LENGTH; ++k)
    {
        descriptor[5 + k] = static_cast<Byte>(data.at(k));
    }
    UpdateChecksum();
}

Bool CLASS_EDID::GetDummyDescriptor(QString& hexText, const Byte& position) const
{
    EDID_RETURN_IF_NOT_DESCRIPTOR(position, TAG_DUMMY,
                                  QStringLiteral("Wrong number data type tag for Dummy Descriptor: "));
    hexText = QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(Descriptor(position) + 5), TEXT_LENGTH).toHex());
    return true;
}

// ---------------------------------------------------------------------------
// Range limits
// ---------------------------------------------------------------------------

void CLASS_EDID::SetDisplayRangeLimits(const T_RANGE_LIMITS& limits, const Byte& position)
{
    EDID_RETURN_IF_BAD_POSITION(position);
    const Byte revision = baseBlock[19];
    // Only an EDID 1.4 reads the offset flags of byte 4.
    const Bool offsets = revision > 3;
    const Word rates[4] = {limits.minVerticalRate, limits.maxVerticalRate, limits.minHorizontalRate,
                           limits.maxHorizontalRate};
    for (Word rate : rates)
    {
        // Rates of 256 to 510 are stored with their offset flag.
        if (rate > 510 || (rate > 255 && !offsets))
        {
            TRACE_ERROR(QStringLiteral("Rate out of range for the range limits of this EDID version: ") +
                        QString::number(rate));
            return;
        }
    }
    // A minimum's offset applies only together with its maximum's (flag
    // pairs 11 or 10; 01 means no offset): a minimum above 255 needs a
    // maximum of at least 255.
    for (int pair = 0; pair < 4; pair += 2)
    {
        if (rates[pair] > 255 && rates[pair + 1] < 255)
        {
            TRACE_ERROR(QStringLiteral("Minimum rate above 255 with a maximum rate below 255: ") +
                        QString::number(rates[pair]) + QStringLiteral(" > ") +
                        QString::number(rates[pair + 1]));
            return;
        }
    }
    // Stored in 10 MHz steps rounded up, so that the limit is never lowered.
    const DWord clockCode = (DWord(limits.maxPixelClock) + 9u) / 10u;
    if (clockCode > 255u)
    {
        TRACE_ERROR(QStringLiteral("Maximum pixel clock out of range: ") +
                    QString::number(limits.maxPixelClock));
        return;
    }

    Byte* d = PrepareDescriptor(position, TAG_RANGE_LIMITS);
    // Each pair of rates (vertical: flags bits 1-0, bytes 5-6; horizontal:
    // bits 3-2, bytes 7-8) keeps its bytes while they read as the record's
    // rates (a reserved flag pattern such as 01 stays), else is encoded.
    // Bits 7-4 of byte 4, and in an EDID 1.3 the whole byte, are no field's.
    for (int pair = 0; pair < 2; ++pair)
    {
        const int shift = 2 * pair;
        const Word minimum = rates[2 * pair];
        const Word maximum = rates[2 * pair + 1];
        const DWord found = offsets ? (d[4] >> shift) & 3u : 0u;
        if (d[5 + 2 * pair] + (found == 3u ? 255u : 0u) == minimum &&
            d[6 + 2 * pair] + (found >= 2u ? 255u : 0u) == maximum)
        {
            continue;
        }
        const DWord flags = minimum > 255 ? 3u : (maximum > 255 ? 2u : 0u);
        d[5 + 2 * pair] = static_cast<Byte>(minimum - (flags == 3u ? 255u : 0u));
        d[6 + 2 * pair] = static_cast<Byte>(maximum - (flags >= 2u ? 255u : 0u));
        if (offsets)
        {
            d[4] = static_cast<Byte>((d[4] & ~(3u << shift)) | (flags << shift));
        }
    }
    d[9] = static_cast<Byte>(clockCode);

    // Bytes 10-17: the form of the record's support. A support this
    // revision does not define (range limits only and CVT before EDID 1.4)
    // is written as default GTF. While byte 10 already gives that support,
    // what no field holds stays as it stands (byte 10 itself, the padding of
    // the forms without parameters, the secondary curve's reserved byte 11,
    // the reserved bits of the CVT form); else the form is laid down whole.
    SDWord support = limits.videoTimingSupport;
    if (support < 1 || support > 3 || (support > 1 && revision != 4))
    {
        support = 0;
    }
    if (RangeLimitsSupport(d[10], revision) != support)
    {
        static const Byte FORM_CODES[4] = {0x00, 0x02, 0x01, 0x04};
        d[10] = FORM_CODES[support];
        for (int k = 11; k < 18; ++k)
        {
            // Default GTF and range limits only: a line feed, then spaces.
            d[k] = support == 0 || support == 2 ? (k == 11 ? 0x0A : 0x20) : 0x00;
        }
    }
    switch (support)
    {
    case 1: // secondary GTF curve; byte 11 is reserved
        d[12] = static_cast<Byte>(limits.gtfStartBreakFrequency & 0xFFu);
        d[13] = static_cast<Byte>(limits.gtfC & 0xFFu);
        WriteWord16(d + 14, limits.gtfM);
        d[16] = static_cast<Byte>(limits.gtfK & 0xFFu);
        d[17] = static_cast<Byte>(limits.gtfJ & 0xFFu);
        break;
    case 3: // CVT; byte 14 bits 2-0, byte 15 bits 2-0 and byte 16 bits 3-0 are reserved
    {
        d[11] = static_cast<Byte>(((limits.cvtVersion << 4) + (limits.cvtRevision & 0x0Fu)) & 0xFFu);
        d[12] = static_cast<Byte>(((limits.additionalPixelClockPrecision << 2) & 0xFCu) |
                                  ((limits.maxActivePixelsPerLine >> 11) & 3u));
        d[13] = static_cast<Byte>((limits.maxActivePixelsPerLine >> 3) & 0xFFu);
        Byte aspects = 0;
        for (int bit = 0; bit < 5; ++bit)
        {
            if (bit < limits.supportedAspectRatios.size() && limits.supportedAspectRatios.testBit(bit))
            {
                aspects = static_cast<Byte>(aspects | (0x80u >> bit));
            }
        }
        d[14] = static_cast<Byte>(aspects | (d[14] & 0x07u));
        // A preferred aspect of none of the five (a reserved code 5-7 read
        // from the bytes) leaves bits 7-5 as they stand.
        DWord preferred = DWord(d[15] >> 5);
        switch (limits.preferredAspectRatio)
        {
        case ASPECT_4_3:
            preferred = 0;
            break;
        case ASPECT_16_9:
            preferred = 1;
            break;
        case ASPECT_16_10:
            preferred = 2;
            break;
        case ASPECT_5_4:
            preferred = 3;
            break;
        case ASPECT_15_9:
            preferred = 4;
            break;
        default:
            break;
        }
        d[15] = static_cast<Byte>((preferred << 5) | (limits.reducedCvtBlanking ? 0x10u : 0u) |
                                  (limits.standardCvtBlanking ? 0x08u : 0u) | (d[15] & 0x07u));
        d[16] = static_cast<Byte>(
            (limits.horizontalShrink ? 0x80u : 0u) | (limits.horizontalStretch ? 0x40u : 0u) |
            (limits.verticalShrink ? 0x20u : 0u) | (limits.verticalStretch ? 0x10u : 0u) | (d[16] & 0x0Fu));
        d[17] = static_cast<Byte>(limits.preferredVerticalRefreshRate & 0xFFu);
        break;
    }
    default: // default GTF, range limits only: no parameters
        break;
    }
    UpdateChecksum();
}

Bool CLASS_EDID::GetDisplayRangeLimits(T_RANGE_LIMITS& limits, const Byte& position) const
{
    EDID_RETURN_IF_NOT_DESCRIPTOR(position, TAG_RANGE_LIMITS,
                                  QStringLiteral("Wrong number data type tag for display range limit: "));
    const Byte* d = Descriptor(position);
    const Byte revision = baseBlock[19];
    // EDID 1.4 offsets: bits 1-0 for the vertical rates, 3-2 for the
    // horizontal ones; 10 adds 255 to the maximum, 11 to both.
    DWord minVerticalOffset = 0;
    DWord maxVerticalOffset = 0;
    DWord minHorizontalOffset = 0;
    DWord maxHorizontalOffset = 0;
    if (revision > 3)
    {
        const DWord vertical = d[4] & 3u;
        const DWord horizontal = (d[4] >> 2) & 3u;
        maxVerticalOffset = vertical >= 2 ? 255u : 0u;
        minVerticalOffset = vertical == 3 ? 255u : 0u;
        maxHorizontalOffset = horizontal >= 2 ? 255u : 0u;
        minHorizontalOffset = horizontal == 3 ? 255u : 0u;
    }
    limits.minVerticalRate = static_cast<Word>(d[5] + minVerticalOffset);
    limits.maxVerticalRate = static_cast<Word>(d[6] + maxVerticalOffset);
    if (limits.minVerticalRate > limits.maxVerticalRate)
    {
        TRACE_ERROR(QStringLiteral("Min vertical rate > max vertical rate."));
    }
    limits.minHorizontalRate = static_cast<Word>(d[7] + minHorizontalOffset);
    limits.maxHorizontalRate = static_cast<Word>(d[8] + maxHorizontalOffset);
    if (limits.minHorizontalRate > limits.maxHorizontalRate)
    {
        TRACE_ERROR(QStringLiteral("Min horizontal freq > max horizontal freq."));
    }
    limits.maxPixelClock = static_cast<Word>(d[9] * 10u);
    limits.videoTimingSupport = 0;
    switch (d[10])
    {
    case 0x02:
        limits.videoTimingSupport = 1;
        limits.gtfStartBreakFrequency = d[12];
        limits.gtfC = d[13];
        limits.gtfM = static_cast<Word>(Word16(d + 14));
        limits.gtfK = d[16];
        limits.gtfJ = d[17];
        break;
    case 0x01:
        if (revision == 4)
        {
            limits.videoTimingSupport = 2;
        }
        break;
    case 0x04:
        if (revision != 4)
        {
            break;
        }
        limits.videoTimingSupport = 3;
        limits.cvtVersion = static_cast<Word>(d[11] >> 4);
        limits.cvtRevision = static_cast<Word>(d[11] & 0x0Fu);
        limits.additionalPixelClockPrecision = static_cast<Word>(d[12] >> 2);
        limits.maxActivePixelsPerLine = static_cast<Word>((256u * (d[12] & 3u) + d[13]) * 8u);
        limits.preferredVerticalRefreshRate = d[17];
        limits.supportedAspectRatios = QBitArray(5);
        for (int bit = 0; bit < 5; ++bit)
        {
            limits.supportedAspectRatios.setBit(bit, ((d[14] >> (7 - bit)) & 1u) != 0);
        }
        switch (d[15] >> 5)
        {
        case 0:
            limits.preferredAspectRatio = ASPECT_4_3;
            break;
        case 1:
            limits.preferredAspectRatio = ASPECT_16_9;
            break;
        case 2:
            limits.preferredAspectRatio = ASPECT_16_10;
            break;
        case 3:
            limits.preferredAspectRatio = ASPECT_5_4;
            break;
        case 4:
            limits.preferredAspectRatio = ASPECT_15_9;
            break;
        default: // reserved codes 5-7: no aspect of the record
            limits.preferredAspectRatio = ASPECT_UNDEFINED;
            break;
        }
        limits.standardCvtBlanking = (d[15] & 0x08u) != 0;
        limits.reducedCvtBlanking = (d[15] & 0x10u) != 0;
        limits.horizontalShrink = (d[16] & 0x80u) != 0;
        limits.horizontalStretch = (d[16] & 0x40u) != 0;
        limits.verticalShrink = (d[16] & 0x20u) != 0;
        limits.verticalStretch = (d[16] & 0x10u) != 0;
        break;
    default:
        break;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Colour point, standard timings, colour management, CVT codes, established
// timings III
// ---------------------------------------------------------------------------

void CLASS_EDID::SetColorPoint(const QList<T_COLOR_POINT>& points, const Byte& position)
{
    EDID_RETURN_IF_BAD_POSITION(position);
    if (points.size() != 2)
    {
        TRACE_ERROR(QStringLiteral("Wrong size for the color point list"));
        return;
    }
    Byte gammas[2] = {0, 0};
    for (int k = 0; k < 2; ++k)
    {
        if (points.at(k).whitePointIndex != 0 && !EncodeGammaCode(points.at(k).gamma, gammas[k]))
        {
            TRACE_ERROR(QStringLiteral("The gamma value must be 1.00 or more"));
            return;
        }
    }
    Byte* d = PrepareDescriptor(position, TAG_COLOR_POINT);
    // Bits 7-4 of each point's low-bits byte and bytes 15-17 are no field's.
    for (int k = 0; k < 2; ++k)
    {
        const T_COLOR_POINT& point = points.at(k);
        Byte* p = d + 5 + 5 * k;
        p[0] = point.whitePointIndex;
        // A point not used (index 0) has no coordinates or gamma to write:
        // its other four bytes stay as they stand.
        if (point.whitePointIndex == 0)
        {
            continue;
        }
        const DWord x = EncodeChromaticityCode(point.x);
        const DWord y = EncodeChromaticityCode(point.y);
        p[1] = static_cast<Byte>((p[1] & 0xF0u) | ((x & 3u) << 2) | (y & 3u));
        p[2] = static_cast<Byte>(x >> 2);
        p[3] = static_cast<Byte>(y >> 2);
        p[4] = gammas[k];
    }
    UpdateChecksum();
}

Bool CLASS_EDID::GetColorPoint(QList<T_COLOR_POINT>& points, const Byte& position) const
{
    EDID_RETURN_IF_NOT_DESCRIPTOR(position, TAG_COLOR_POINT,
                                  QStringLiteral("Wrong number data type tag for color point: "));
    const Byte* d = Descriptor(position);
    // Both slots, in their places: an unused slot (index 0) is an entry
    // too, so a point used only in the second slot stays there.
    for (int k = 0; k < 2; ++k)
    {
        const Byte* p = d + 5 + 5 * k;
        T_COLOR_POINT point;
        point.whitePointIndex = p[0];
        point.x = ComputeChromaticityValue(p[2], (p[1] >> 3) & 1u, (p[1] >> 2) & 1u);
        point.y = ComputeChromaticityValue(p[3], (p[1] >> 1) & 1u, p[1] & 1u);
        point.gamma = static_cast<float>((double(p[4]) + 100.0) / 100.0);
        points.append(point);
    }
    return true;
}

void CLASS_EDID::SetAdditionnalStandardTimings(const QList<T_STANDARD_TIMING>& timings, const Byte& position)
{
    EDID_RETURN_IF_BAD_POSITION(position);
    if (timings.size() != 6)
    {
        TRACE_ERROR(QStringLiteral("Wrong size for the standard timing list"));
        return;
    }
    Byte codes[12];
    for (int j = 0; j < 6; ++j)
    {
        Bool aspectKnown = true;
        QString refusal;
        if (!EncodeStandardTiming(timings.at(j), codes[2 * j], codes[2 * j + 1], aspectKnown, refusal))
        {
            // A timing without a code is written as an unused entry; the
            // other five are written all the same.
            TRACE_ERROR(refusal);
            codes[2 * j] = 0x01;
            codes[2 * j + 1] = 0x01;
        }
        if (!aspectKnown)
        {
            TRACE_ERROR(QStringLiteral("Unable to convert the aspect ratio"));
        }
    }
    // Byte 17 is no field's.
    Byte* d = PrepareDescriptor(position, TAG_STANDARD_TIMINGS);
    for (int k = 0; k < 12; ++k)
    {
        d[5 + k] = codes[k];
    }
    UpdateChecksum();
}

Bool CLASS_EDID::GetAdditionnalStandardTimings(QList<T_STANDARD_TIMING>& timings, const Byte& position) const
{
    EDID_RETURN_IF_NOT_DESCRIPTOR(position, TAG_STANDARD_TIMINGS,
                                  QStringLiteral("Wrong number data type tag for standard timing: "));
    const Byte* d = Descriptor(position);
    for (int j = 0; j < 6; ++j)
    {
        const Byte second = d[6 + 2 * j];
        timings.append(ComputeStandardTiming(d[5 + 2 * j], static_cast<Byte>(second >> 6),
                                             static_cast<Byte>(second & 0x3Fu)));
    }
    return true;
}

void CLASS_EDID::SetColorManagementData(const T_COLOR_MANAGEMENT& data, const Byte& position)
{
    EDID_RETURN_IF_BAD_POSITION(position);
    // Byte 5, the version, is no field's.
    Byte* d = PrepareDescriptor(position, TAG_COLOR_MANAGEMENT);
    const Word values[6] = {data.redA3, data.redA2, data.greenA3, data.greenA2, data.blueA3, data.blueA2};
    for (int k = 0; k < 6; ++k)
    {
        WriteWord16(d + 6 + 2 * k, values[k]);
    }
    UpdateChecksum();
}

Bool CLASS_EDID::GetColorManagementData(T_COLOR_MANAGEMENT& data, const Byte& position) const
{
    EDID_RETURN_IF_NOT_DESCRIPTOR(position, TAG_COLOR_MANAGEMENT,
                                  QStringLiteral("Wrong number data type tag for color management: "));
    const Byte* d = Descriptor(position);
    data.redA3 = static_cast<Word>(Word16(d + 6));
    data.redA2 = static_cast<Word>(Word16(d + 8));
    data.greenA3 = static_cast<Word>(Word16(d + 10));
    data.greenA2 = static_cast<Word>(Word16(d + 12));
    data.blueA3 = static_cast<Word>(Word16(d + 14));
    data.blueA2 = static_cast<Word>(Word16(d + 16));
    return true;
}

void CLASS_EDID::SetCvt3ByteCodeDescriptor(const QList<T_CVT_CODE>& codes, const Byte& position)
{
    EDID_RETURN_IF_BAD_POSITION(position);
    if (codes.size() != 4)
    {
        TRACE_ERROR(QStringLiteral("Wrong size for the cvt data list"));
        return;
    }
    // Byte 5, the version, is no field's.
    Byte* d = PrepareDescriptor(position, TAG_CVT_CODES);
    for (int i = 0; i < 4; ++i)
    {
        const T_CVT_CODE& code = codes.at(i);
        Byte* c = d + 6 + 3 * i;
        // Lines / 2 - 1 for an even count; 0 and 1 line give 0.
        const DWord v = code.addressableLines > 0 ? (DWord(code.addressableLines) - 1u) / 2u : 0u;
        c[0] = static_cast<Byte>(v & 0xFFu);
        DWord aspect = (c[1] >> 2) & 3u;
        switch (code.aspectRatio)
        {
        case ASPECT_4_3:
            aspect = 0;
            break;
        case ASPECT_16_9:
            aspect = 1;
            break;
        case ASPECT_16_10:
            aspect = 2;
            break;
        case ASPECT_15_9:
            aspect = 3;
            break;
        default:
            break;
        }
        // Bits 1-0 are reserved: kept as they stand.
        c[1] = static_cast<Byte>((((v >> 8) & 0x0Fu) << 4) | (aspect << 2) | (c[1] & 0x03u));
        Byte rates = static_cast<Byte>((c[2] & 0x80u) | ((DWord(code.preferredVerticalRate) & 3u) << 5));
        for (int bit = 0; bit < 5; ++bit)
        {
            if (bit < code.supportedVerticalRates.size() && code.supportedVerticalRates.testBit(bit))
            {
                rates = static_cast<Byte>(rates | (0x10u >> bit));
            }
        }
        c[2] = rates;
    }
    UpdateChecksum();
}

Bool CLASS_EDID::GetCvt3ByteCodeDescriptor(QList<T_CVT_CODE>& codes, const Byte& position) const
{
    EDID_RETURN_IF_NOT_DESCRIPTOR(position, TAG_CVT_CODES,
                                  QStringLiteral("Wrong number data type tag for CVT 3 bytes code: "));
    const Byte* d = Descriptor(position);
    static const T_ASPECT_RATIO aspects[4] = {ASPECT_4_3, ASPECT_16_9, ASPECT_16_10, ASPECT_15_9};
    for (int i = 0; i < 4; ++i)
    {
        const Byte* c = d + 6 + 3 * i;
        T_CVT_CODE code;
        code.addressableLines = static_cast<Word>((256u * (c[1] >> 4) + c[0]) * 2u + 2u);
        code.aspectRatio = aspects[(c[1] >> 2) & 3u];
        // Bits 6-5; a set reserved bit 7 is not part of the rate.
        code.preferredVerticalRate = SDWord((c[2] >> 5) & 3u);
        code.supportedVerticalRates = QBitArray(5);
        for (int bit = 0; bit < 5; ++bit)
        {
            code.supportedVerticalRates.setBit(bit, ((c[2] >> (4 - bit)) & 1u) != 0);
        }
        codes.append(code);
    }
    return true;
}

void CLASS_EDID::SetEstablishedTimings3(const QBitArray& flags, const Byte& position)
{
    EDID_RETURN_IF_BAD_POSITION(position);
    if (flags.size() != ESTABLISHED_TIMINGS_3_COUNT)
    {
        TRACE_ERROR(QStringLiteral("Wrong size for the bit array of established timing III"));
        return;
    }
    // Byte 5, the version, is no field's.
    Byte* d = PrepareDescriptor(position, TAG_ESTABLISHED_TIMINGS_3);
    // Bytes 6-11 hold the 44 flags; bits 3-0 of byte 11 are reserved and
    // kept as they stand, like bytes 12-17.
    for (int k = 6; k < 11; ++k)
    {
        d[k] = 0;
    }
    d[11] = static_cast<Byte>(d[11] & 0x0Fu);
    for (int k = 0; k < ESTABLISHED_TIMINGS_3_COUNT; ++k)
    {
        if (flags.testBit(k))
        {
            d[6 + k / 8] = static_cast<Byte>(d[6 + k / 8] | (0x80u >> (k % 8)));
        }
    }
    UpdateChecksum();
}

Bool CLASS_EDID::GetEstablishedTimings3(QBitArray& flags, const Byte& position) const
{
    EDID_RETURN_IF_NOT_DESCRIPTOR(
        position, TAG_ESTABLISHED_TIMINGS_3,
        QStringLiteral("Wrong number data type tag for Established timing part 3: "));
    const Byte* d = Descriptor(position);
    flags = QBitArray(ESTABLISHED_TIMINGS_3_COUNT);
    for (int k = 0; k < ESTABLISHED_TIMINGS_3_COUNT; ++k)
    {
        flags.setBit(k, ((d[6 + k / 8] >> (7 - k % 8)) & 1u) != 0);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Raw descriptor bytes
// ---------------------------------------------------------------------------

Bool CLASS_EDID::GetDescriptorBytes(QByteArray& bytes, const Byte& position) const
{
    EDID_RETURN_IF_BAD_POSITION(position, false);
    bytes = QByteArray(reinterpret_cast<const char*>(Descriptor(position)), DETAILED_TIMING_DESCRIPTOR_SIZE);
    return true;
}

void CLASS_EDID::SetDescriptorBytes(const QByteArray& bytes, const Byte& position)
{
    EDID_RETURN_IF_BAD_POSITION(position);
    if (bytes.size() != DETAILED_TIMING_DESCRIPTOR_SIZE)
    {
        TRACE_ERROR(QStringLiteral("Wrong size for a descriptor: ") + QString::number(bytes.size()));
        return;
    }
    Byte* d = Descriptor(position);
    for (int k = 0; k < DETAILED_TIMING_DESCRIPTOR_SIZE; ++k)
    {
        d[k] = static_cast<Byte>(bytes.at(k));
    }
    UpdateChecksum();
}
