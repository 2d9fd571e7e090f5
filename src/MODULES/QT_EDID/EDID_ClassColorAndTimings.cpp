// CLASS_EDID: chromaticity coordinates (bytes 25-34), established timings I
// and II (bytes 35-37) and the eight standard timings (bytes 38-53).
#define TRACE_SOURCE_FILE "src/MODULES/QT_EDID/EDID_Class.cpp"

#include "MODULES/QT_EDID/EDID_Class.h"

#include <QMap>
#include <QStringList>

#include "MODULES/QT_EDID/EDID_ClassPrivate.h"
#include "MODULES/QT_TRACES/TRACES_Message.h"

namespace
{
// Standard timing aspect code (bits 7-6 of the second byte) to aspect ratio.
const QMap<Byte, T_ASPECT_RATIO>& StandardTimingAspectTable()
{
    // Aspect code 0 stands for 16:10 here; codes 0-3 map to the four ratios that
    // EncodeStandardTiming maps back, and any other code finds no entry, so value() gives
    // ASPECT_UNDEFINED.
    static const QMap<Byte, T_ASPECT_RATIO> table = {
        {0, ASPECT_16_10}, {1, ASPECT_4_3}, {2, ASPECT_5_4}, {3, ASPECT_16_9}};
    return table;
}

// Indexes 0-7 are the bits of byte 35 and 8-15 those of byte 36, each from bit 7 down; index 16 is
// bit 7 of byte 37, whose bits 6-0 belong to the manufacturer's timings.
constexpr int ESTABLISHED_TIMING_COUNT = 17;
constexpr int STANDARD_TIMING_COUNT = 8;
// The eight 2-byte codes fill bytes 38-53, so entry n starts at byte 38 + 2n.
constexpr int FIRST_STANDARD_TIMING = 38;

// Byte and bit of established timing index 0-16.
void EstablishedTimingBit(int index, int& byte, int& bit)
{
    // For example, index 9 gives byte 36, bit 15 - 9 = 6. Callers have already refused indexes
    // outside 0-16.
    if (index < 8)
    {
        byte = 35;
        bit = 7 - index;
    }
    else if (index < 16)
    {
        byte = 36;
        bit = 15 - index;
    }
    else
    {
        byte = 37;
        bit = 7;
    }
}
} // namespace

// ---------------------------------------------------------------------------
// Chromaticity
// ---------------------------------------------------------------------------

void CLASS_EDID::SetDisplayChromacityCoordinates(const T_CHROMATICITY& coordinates)
{
    EDID_RETURN_IF_INVALID();
    // In the order of the packed low bits: bytes 25 then 26, two bits each
    // from the top; the high eight bits go to bytes 27-34 in the same order.
    const double values[8] = {coordinates.redX,  coordinates.redY,  coordinates.greenX, coordinates.greenY,
                              coordinates.blueX, coordinates.blueY, coordinates.whiteX, coordinates.whiteY};
    // Each value's code is split in two: the code shifted down by two goes to its own byte 27-34,
    // and the low two bits are packed into byte 25 (red and green) or byte 26 (blue and white)
    // from bit 7 down. A code of 0x28F gives 0xA3 and low bits 11.
    Byte low[2] = {0, 0};
    for (int i = 0; i < 8; ++i)
    {
        const DWord code = EncodeChromaticityCode(values[i]);
        baseBlock[27 + i] = static_cast<Byte>(code >> 2);
        low[i / 4] = static_cast<Byte>(low[i / 4] | ((code & 3u) << (6 - 2 * (i % 4))));
    }
    // Both low-bit bytes are rebuilt from scratch, because all eight pairs are written and no
    // other bits live in them.
    baseBlock[25] = low[0];
    baseBlock[26] = low[1];
    UpdateChecksum();
}

Bool CLASS_EDID::GetDisplayChromacityCoordinates(T_CHROMATICITY& coordinates) const
{
    EDID_RETURN_IF_INVALID(false);
    double values[8];
    for (int i = 0; i < 8; ++i)
    {
        // This shifts the value's pair down to bits 1-0; bit 1 and bit 0 are then passed as
        // separate arguments next to the high byte.
        const Byte packed = static_cast<Byte>(baseBlock[25 + i / 4] >> (6 - 2 * (i % 4)));
        values[i] = ComputeChromaticityValue(baseBlock[27 + i], (packed >> 1) & 1u, packed & 1u);
    }
    coordinates.redX = values[0];
    coordinates.redY = values[1];
    coordinates.greenX = values[2];
    coordinates.greenY = values[3];
    coordinates.blueX = values[4];
    coordinates.blueY = values[5];
    coordinates.whiteX = values[6];
    coordinates.whiteY = values[7];
    return true;
}

// ---------------------------------------------------------------------------
// Established timings I and II
// ---------------------------------------------------------------------------

void CLASS_EDID::SetEstablishedTiming(const SDWord& index, Bool value)
{
    EDID_RETURN_IF_INVALID();
    // The cast makes a negative index a very large unsigned value, so this one test refuses both
    // negatives and 17 or more. The refusal is silent and leaves the checksum alone.
    if (DWord(index) >= DWord(ESTABLISHED_TIMING_COUNT))
    {
        return;
    }
    int byte = 0;
    int bit = 0;
    EstablishedTimingBit(index, byte, bit);
    if (value)
    {
        baseBlock[byte] = static_cast<Byte>(baseBlock[byte] | (1u << bit));
    }
    else
    {
        baseBlock[byte] = static_cast<Byte>(baseBlock[byte] & ~(1u << bit));
    }
    UpdateChecksum();
}

Bool CLASS_EDID::IsEstablishedTimingSetted(const SDWord& index) const
{
    EDID_RETURN_IF_INVALID(false);
    if (DWord(index) >= DWord(ESTABLISHED_TIMING_COUNT))
    {
        return false;
    }
    int byte = 0;
    int bit = 0;
    EstablishedTimingBit(index, byte, bit);
    return ((baseBlock[byte] >> bit) & 1u) != 0;
}

Byte CLASS_EDID::GetManufacturerTimings() const
{
    EDID_RETURN_IF_INVALID(0);
    // Bit 7 is masked off because it is established timing index 16, reached through the index
    // calls.
    return static_cast<Byte>(baseBlock[37] & 0x7Fu);
}

void CLASS_EDID::SetManufacturerTimings(const Byte& timings)
{
    EDID_RETURN_IF_INVALID();
    // The caller's bit 7 is dropped and the stored one kept, so this setter never changes
    // established timing 16.
    baseBlock[37] = static_cast<Byte>((baseBlock[37] & 0x80u) | (timings & 0x7Fu));
    UpdateChecksum();
}

// ---------------------------------------------------------------------------
// Standard timings
// ---------------------------------------------------------------------------

namespace
{
// The record a 2-byte code stands for; what a decoder reports about the code
// is added to problems (when given), in the order it is found.
CLASS_EDID::T_STANDARD_TIMING DecodeStandardTiming(Byte firstByte, Byte aspectCode, Byte rateCode,
                                                   QStringList* problems)
{
    CLASS_EDID::T_STANDARD_TIMING timing;
    timing.hasCode = true;
    timing.codeFirst = firstByte;
    // codeSecond is rebuilt from its parts, so it equals the source byte whenever aspectCode is
    // 0-3, as it is for every caller that splits a real byte.
    timing.codeSecond = static_cast<Byte>((aspectCode << 6) | (rateCode & 0x3Fu));
    // Because hasCode is already set, an entry stored with first byte 00 reads back as unused with
    // zero values and is written back unchanged.
    if (firstByte == 0)
    {
        // Reserved code: reported as an unused entry with zero values.
        if (problems != nullptr)
        {
            problems->append(QStringLiteral("Value of horizontal adressable pixel reserved: ") +
                             QStringLiteral("0"));
        }
        return timing;
    }
    // For example, first byte 0xD1 (209) gives (209 + 31) x 8 = 1920 pixels; aspect code 3 then
    // gives 1920 x 9 / 16 = 1080 lines.
    timing.hActive = (DWord(firstByte) + 31u) * 8u;
    switch (aspectCode)
    {
    case 0:
        timing.vActive = static_cast<DWord>(MulDiv(timing.hActive, 10, 16));
        break;
    case 1:
        timing.vActive = static_cast<DWord>(MulDiv(timing.hActive, 3, 4));
        break;
    case 2:
        timing.vActive = static_cast<DWord>(MulDiv(timing.hActive, 4, 5));
        break;
    case 3:
        timing.vActive = static_cast<DWord>(MulDiv(timing.hActive, 9, 16));
        break;
    default:
        if (problems != nullptr)
        {
            problems->append(QStringLiteral("Unable to retrieve a known aspect ratio with byte: ") +
                             QString::number(aspectCode));
        }
        timing.vActive = 0;
        break;
    }
    timing.aspectRatio = StandardTimingAspectTable().value(aspectCode, ASPECT_UNDEFINED);
    if (timing.aspectRatio == ASPECT_UNDEFINED && problems != nullptr)
    {
        problems->append(QStringLiteral("Unable to retrieve a known aspect ratio with byte: ") +
                         QString::number(aspectCode));
    }
    // 01 01 marks an unused entry, whatever its aspect bits.
    timing.used = !(firstByte == 0x01 && rateCode == 0x01);
    // Rate code 0 gives 60 Hz, so 0xD1 0xC0 decodes as 1920x1080 at 60 Hz, 16:9. An unused entry
    // still reports 256 pixels (first byte 01) with 60 Hz.
    timing.refreshRate = timing.used ? DWord(rateCode) + 60u : 60u;
    return timing;
}

// True when the record still says what its own two bytes say (the vertical
// lines are derived, not compared).
bool StillDecodesFromItsCode(const CLASS_EDID::T_STANDARD_TIMING& timing)
{
    if (!timing.hasCode)
    {
        return false;
    }
    // This decodes again without a problem list, so checking an entry traces nothing; vActive is
    // left out of the comparison.
    const CLASS_EDID::T_STANDARD_TIMING decoded =
        DecodeStandardTiming(timing.codeFirst, static_cast<Byte>(timing.codeSecond >> 6),
                             static_cast<Byte>(timing.codeSecond & 0x3Fu), nullptr);
    return decoded.used == timing.used && decoded.hActive == timing.hActive &&
           decoded.refreshRate == timing.refreshRate && decoded.aspectRatio == timing.aspectRatio;
}
} // namespace

CLASS_EDID::T_STANDARD_TIMING CLASS_EDID::ComputeStandardTiming(Byte firstByte, Byte aspectCode,
                                                                Byte rateCode)
{
    // Problems are gathered first and traced afterwards, so the shared decoder stays silent when
    // the encoder calls it.
    QStringList problems;
    const T_STANDARD_TIMING timing = DecodeStandardTiming(firstByte, aspectCode, rateCode, &problems);
    for (const QString& problem : problems)
    {
        TRACE_ERROR(problem);
    }
    return timing;
}

Bool CLASS_EDID::EncodeStandardTiming(const T_STANDARD_TIMING& timing, Byte& first, Byte& second,
                                      Bool& aspectKnown, QString& refusal)
{
    aspectKnown = true;
    // An entry that was loaded and not changed keeps its bytes, whatever they
    // are (01 41 and 00 00 for unused entries among them).
    if (StillDecodesFromItsCode(timing))
    {
        first = timing.codeFirst;
        second = timing.codeSecond;
        return true;
    }
    if (!timing.used)
    {
        first = 0x01;
        second = 0x01;
        return true;
    }
    // A ratio outside the four codes is written with code 0 (16:10) and flagged through
    // aspectKnown; encoding still goes on.
    Byte aspectCode = 0;
    switch (timing.aspectRatio)
    {
    case ASPECT_16_10:
        aspectCode = 0;
        break;
    case ASPECT_4_3:
        aspectCode = 1;
        break;
    case ASPECT_5_4:
        aspectCode = 2;
        break;
    case ASPECT_16_9:
        aspectCode = 3;
        break;
    default:
        aspectKnown = false;
        aspectCode = 0;
        break;
    }
    // A used entry needs a first byte 1-255 and a rate code 0-63, and must
    // not read back as the unused pair (first byte 01 with rate code 01).
    if (timing.hActive < 256u || timing.hActive > 2288u || (timing.hActive % 8u) != 0 ||
        timing.refreshRate < 60u || timing.refreshRate > 123u ||
        (timing.hActive == 256u && timing.refreshRate == 61u))
    {
        refusal = QStringLiteral("The standard timing cannot be encoded: ") +
                  QString::number(timing.hActive) + QStringLiteral(" pixels at ") +
                  QString::number(timing.refreshRate) + QStringLiteral(" Hz");
        return false;
    }
    // For example, 1280 pixels at 75 Hz and 16:9 give 1280 / 8 - 31 = 129 (0x81) and (3 << 6) | 15
    // = 0xCF.
    first = static_cast<Byte>(timing.hActive / 8u - 31u);
    second = static_cast<Byte>((aspectCode << 6) | (timing.refreshRate - 60u));
    return true;
}

Bool CLASS_EDID::GetStandardTimingParameters(T_STANDARD_TIMING& timing, const SDWord& index) const
{
    EDID_RETURN_IF_INVALID(false);
    // The unsigned cast refuses negative indexes as well; the trace shows only the low byte of the
    // index.
    if (DWord(index) >= DWord(STANDARD_TIMING_COUNT))
    {
        TRACE_ERROR(QStringLiteral("Unknown standard timing index: ") +
                    QString::number(DWord(index) & 0xFFu));
        return false;
    }
    // Entry 3, for instance, reads bytes 44 and 45.
    const Byte first = baseBlock[FIRST_STANDARD_TIMING + 2 * index];
    const Byte second = baseBlock[FIRST_STANDARD_TIMING + 2 * index + 1];
    timing = ComputeStandardTiming(first, static_cast<Byte>(second >> 6), static_cast<Byte>(second & 0x3Fu));
    return true;
}

void CLASS_EDID::SetStandardTimingParameters(const T_STANDARD_TIMING& timing, const SDWord& index)
{
    EDID_RETURN_IF_INVALID();
    Byte first = 0;
    Byte second = 0;
    Bool aspectKnown = true;
    QString refusal;
    // Encoding comes before the index test, so for a bad index the encoder's traces still appear
    // before the index refusal, and no byte is written.
    const Bool encoded = EncodeStandardTiming(timing, first, second, aspectKnown, refusal);
    if (!aspectKnown)
    {
        TRACE_ERROR(QStringLiteral("Unable to convert the aspect ratio"));
    }
    if (!encoded)
    {
        // Written as an unused entry, as in a standard timing identifiers
        // descriptor.
        TRACE_ERROR(refusal);
        // The encoder's refusal does not stop the write; only the index test below can.
        first = 0x01;
        second = 0x01;
    }
    if (DWord(index) >= DWord(STANDARD_TIMING_COUNT))
    {
        TRACE_ERROR(QStringLiteral("Unkonwn timing index"));
        return;
    }
    // Both bytes are written before the checksum is rewritten, so byte 127 matches the new pair.
    baseBlock[FIRST_STANDARD_TIMING + 2 * index] = first;
    baseBlock[FIRST_STANDARD_TIMING + 2 * index + 1] = second;
    UpdateChecksum();
}
