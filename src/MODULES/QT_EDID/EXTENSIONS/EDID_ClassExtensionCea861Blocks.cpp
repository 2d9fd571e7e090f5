#define TRACE_SOURCE_FILE "src/MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.cpp"

// The readers and builders of the HDMI vendor-specific blocks, the video
// capability, colorimetry and HDR metadata blocks, the room configuration,
// speaker location and InfoFrame blocks and the two VESA blocks of a CTA-861
// extension. They belong to CLASS_EXTENSION_CEA_861; their traces name the
// class's main source file.
//
// Every reader works on the payload that the finders hand out, which never
// reaches past the block's length or byte 126: a byte that the block does not
// hold is never read. Every builder collects its bytes in a buffer that starts
// empty (or zero-filled for the fixed-size blocks) and hands it to
// InsertDataBlock / InsertExtendedDataBlock, which refuse a payload that the
// 5-bit length field cannot describe.

#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"

#include <cmath>

#include "MODULES/QT_EDID/EDID_Helpers.h"
#include "MODULES/QT_TRACES/TRACES_Message.h"

namespace
{
// Byte k of a block (k counted from its header byte 0) in a payload that
// starts at block byte first; 0 when the payload does not hold it.
class BLOCK_BYTES
{
public:
    BLOCK_BYTES(const QByteArray& payload, SDWord first) : bytes(payload), firstByte(first) {}

    Bool Has(SDWord k) const { return k >= firstByte && k - firstByte < bytes.size(); }
    Byte At(SDWord k) const { return Has(k) ? static_cast<Byte>(bytes.at(k - firstByte)) : 0; }
    // The last block byte that the payload holds (the block's length L for a
    // block that ends before byte 127).
    SDWord Last() const { return firstByte + static_cast<SDWord>(bytes.size()) - 1; }

private:
    const QByteArray& bytes;
    SDWord firstByte;
};

Byte Bit(Bool value, int position)
{
    return value ? static_cast<Byte>(1u << position) : 0;
}

Bool IsBitSet(Byte value, int position)
{
    return ((value >> position) & 1u) != 0;
}

// Low eight bits of a signed value (two's complement, no undefined shift).
Byte LowByte(SDWord value)
{
    return static_cast<Byte>(static_cast<DWord>(value) & 0xFFu);
}

// Low byte of value shifted left, kept to 8 bits.
Byte ShiftedLowByte(SDWord value, int shift)
{
    return static_cast<Byte>((static_cast<DWord>(value) << shift) & 0xFFu);
}

// First byte of a bit array packed eight bits to a byte (0 for an empty array).
Byte FirstByteOf(const QBitArray& bits)
{
    const QByteArray bytes = ConvertBitArrayToByteArray(bits);
    return bytes.isEmpty() ? 0 : static_cast<Byte>(bytes.at(0));
}

// Entries 0 to count-1 of a bit array packed eight to a byte; entries that the
// array does not hold are 0.
QByteArray PackBits(const QBitArray& bits, int count)
{
    QBitArray copy = bits;
    copy.resize(count);
    return ConvertBitArrayToByteArray(copy);
}

// A real value to an integer code without undefined conversions: NaN gives 0
// and values are held inside a range that every code field fits in.
double HeldForConversion(double value)
{
    if (std::isnan(value))
    {
        return 0.0;
    }
    if (value > 1.0e6)
    {
        return 1.0e6;
    }
    if (value < -1.0e6)
    {
        return -1.0e6;
    }
    return value;
}

SDWord TruncatedCode(double value)
{
    return static_cast<SDWord>(HeldForConversion(value));
}

// Nearest integer, halves away from zero.
SDWord RoundedCode(double value)
{
    return static_cast<SDWord>(std::round(HeldForConversion(value)));
}

// A luminance code rounded to the nearest integer (halves away from zero) and
// held to 0-255; NaN and minus infinity give 0.
Byte ClampedLuminanceCode(double code)
{
    if (!(code > 0.0))
    {
        return 0;
    }
    const double rounded = std::round(code);
    return rounded >= 255.0 ? 255 : static_cast<Byte>(rounded);
}

// 50 x 2^(CV/32) cd/m2.
float LuminanceFromCode(Byte code)
{
    return static_cast<float>(50.0 * std::pow(2.0, code / 32.0));
}

Byte LuminanceCode(float luminance)
{
    if (!(luminance > 0.0f))
    {
        return 0;
    }
    return ClampedLuminanceCode(32.0 * std::log2(static_cast<double>(luminance) / 50.0));
}

// The minimum luminance's code; a maximum of 0 or less gives 0.
Byte MinimumLuminanceCode(float minimum, float maximum)
{
    if (!(maximum > 0.0f) || !(minimum > 0.0f))
    {
        return 0;
    }
    return ClampedLuminanceCode(
        255.0 * std::sqrt(static_cast<double>(minimum) * 100.0 / static_cast<double>(maximum)));
}

// Colorimetry: the index in the exchanged Bool[13] of each bit of byte 2.
const SDWord colorimetryByte2Index[8] = {0, 1, 4, 2, 3, 7, 6, 5};
// Bits 0-3 of byte 3 are MD0-MD3, bit 7 DCI-P3.
const SDWord colorimetryMetadataIndex = 9;
const SDWord colorimetryDciP3Index = 8;
// Bits 4-6 of byte 3 are reserved; they are carried as read.
const Byte colorimetryReservedMask = 0x70;

// A running size of 129 or more tells the caller's space check that the
// blocks do not fit: a refused record must not pass for a saved one.
const SDWord refusedRunningSize = 129;

// Step of a VESA transfer characteristic point.
const double transferPointStep = 0.098;

// Interface types whose low nibble of byte 2 names a sub-type when it is 0-2.
Bool InterfaceHasSubType(SDWord interfaceType)
{
    return interfaceType == 0 || interfaceType == 4 || interfaceType == 10 || interfaceType == 11;
}

// The 10-bit code of a chromaticity value (value x 1024, truncated).
DWord ChromaticityCode(double value)
{
    return static_cast<DWord>(TruncatedCode(value * 1024.0)) & 0x3FFu;
}
} // namespace

// ----- HDMI 1.4b vendor-specific block ------------------------------------------

Bool CLASS_EXTENSION_CEA_861::GetHdmi14BGeneralVendorSpecific(T_HDMI_14B_VSDB& out, SDWord index) const
{
    QByteArray payload;
    if (!FindBlockPayload(CEA_TAG_VENDOR_SPECIFIC, OUI_HDMI_14B, index, payload))
    {
        return false;
    }
    // Block byte k (the header is byte 0). Decoding stops at the first field
    // whose bytes the block does not hold; such fields keep the caller's values.
    const BLOCK_BYTES b(payload, 1);
    // The block's bytes from `end` on, which no field takes, are kept as
    // they are (zero padding after the last field).
    const auto keepFrom = [&out, &payload](SDWord end)
    {
        out.trailingBytes = payload.mid(end - 1);
        out.trailingBytesFrom = end;
        return true;
    };

    out.oui = static_cast<SDWord>(b.At(1) | (b.At(2) << 8) | (b.At(3) << 16));
    if (b.Has(4))
    {
        out.physicalAddress[0] = static_cast<Byte>(b.At(4) >> 4);
        out.physicalAddress[1] = static_cast<Byte>(b.At(4) & 0x0F);
    }
    if (b.Has(5))
    {
        out.physicalAddress[2] = static_cast<Byte>(b.At(5) >> 4);
        out.physicalAddress[3] = static_cast<Byte>(b.At(5) & 0x0F);
    }
    if (!b.Has(6))
    {
        return true;
    }

    const Byte capabilities = b.At(6);
    out.flags[0] = IsBitSet(capabilities, 7); // Supports_AI
    out.flags[1] = IsBitSet(capabilities, 6); // DC_48bit
    out.flags[2] = IsBitSet(capabilities, 5); // DC_36bit
    out.flags[3] = IsBitSet(capabilities, 4); // DC_30bit
    out.flags[4] = IsBitSet(capabilities, 3); // DC_Y444
    out.flags[5] = IsBitSet(capabilities, 0); // DVI_Dual
    out.capabilityReservedBits = capabilities & 0x06;
    if (!b.Has(7))
    {
        // The writer leaves out a byte 6 of 00.
        return keepFrom(capabilities != 0 ? 7 : 6);
    }

    out.maxTmdsClock = b.At(7) * 5;
    if (out.maxTmdsClock > 340)
    {
        TRACE_ERROR(QStringLiteral("HDMI VSDB Max TMDS rate is > 340."));
    }
    if (!b.Has(8))
    {
        // The writer leaves out bytes 6-7 of 00 at the end.
        return keepFrom(b.At(7) != 0 ? 8 : (capabilities != 0 ? 7 : 6));
    }

    // From byte 8 on the flags say which bytes follow.
    const Byte presence = b.At(8);
    if ((presence & 0x0F) != 0)
    {
        for (int cnc = 0; cnc < 4; ++cnc)
        {
            out.flags[6 + cnc] = IsBitSet(presence, cnc);
        }
    }
    out.latencyFieldsPresent = IsBitSet(presence, 7);
    out.interlacedLatencyFieldsPresent = IsBitSet(presence, 6);
    out.hdmiVideoPresent = IsBitSet(presence, 5);
    out.presenceReservedBits = presence & 0x10;
    if (presence == 0)
    {
        // No latency, no video part: the writer ends with the last of bytes
        // 6-8 that is not 00.
        return keepFrom(b.At(7) != 0 ? 8 : (capabilities != 0 ? 7 : 6));
    }

    // A latency byte v stands for 2 x (v - 1) ms.
    SDWord p = 9;
    if (out.latencyFieldsPresent)
    {
        if (!b.Has(9))
        {
            return true;
        }
        out.videoLatency = 2 * b.At(9) - 2;
        if (!b.Has(10))
        {
            return true;
        }
        out.audioLatency = 2 * b.At(10) - 2;
        p = 11;
        if (out.interlacedLatencyFieldsPresent)
        {
            if (!b.Has(11))
            {
                return true;
            }
            out.interlacedVideoLatency = 2 * b.At(11) - 2;
            if (!b.Has(12))
            {
                return true;
            }
            out.interlacedAudioLatency = 2 * b.At(12) - 2;
            p = 13;
        }
    }
    if (!out.hdmiVideoPresent)
    {
        return keepFrom(p);
    }
    if (!b.Has(p))
    {
        return true;
    }

    // The HDMI video part.
    const Byte videoFlags = b.At(p);
    out.threeDPresent = IsBitSet(videoFlags, 7);
    out.threeDMultiPresent = videoFlags & 0x60; // bits left in place
    out.imageSize = videoFlags & 0x18;          // bits left in place
    out.videoReservedBits = videoFlags & 0x07;
    if (!b.Has(p + 1))
    {
        return true;
    }
    const Byte lengths = b.At(p + 1);
    out.hdmiVicLength = lengths >> 5;
    out.hdmi3dLength = lengths & 0x1F;
    p += 2;
    for (SDWord vic = 0; vic < out.hdmiVicLength; ++vic, ++p)
    {
        if (!b.Has(p))
        {
            return true;
        }
        out.hdmiVics.append(b.At(p));
    }
    if (out.hdmi3dLength == 0)
    {
        return keepFrom(p);
    }

    // The 3D part: HDMI_3D_LEN bytes, as far as the block holds them.
    const SDWord last = qMin(p + out.hdmi3dLength - 1, b.Last());
    const SDWord multiPresent = (videoFlags >> 5) & 0x03;
    if (multiPresent == 1 || multiPresent == 2)
    {
        if (p + 1 > last)
        {
            return true;
        }
        // 3D_Structure_ALL_15..8 then _7..0, kept as 16 entries in the
        // block's numbering (entry n = 3D_Structure_ALL_n), as the writer
        // takes them.
        out.threeDStructureAll = QBitArray(16);
        for (int bit = 0; bit < 8; ++bit)
        {
            out.threeDStructureAll.setBit(bit, IsBitSet(b.At(p + 1), bit));
            out.threeDStructureAll.setBit(8 + bit, IsBitSet(b.At(p), bit));
        }
        p += 2;
    }
    if (multiPresent == 2)
    {
        if (p + 1 > last)
        {
            return true;
        }
        // 3D_MASK_15..8 then _7..0.
        out.threeDMask = QBitArray(16);
        for (int bit = 0; bit < 8; ++bit)
        {
            out.threeDMask.setBit(bit, IsBitSet(b.At(p + 1), bit));
            out.threeDMask.setBit(8 + bit, IsBitSet(b.At(p), bit));
        }
        p += 2;
    }
    // 3D entries; a 3D_Structure of 8 or more carries a 3D_Detail byte. An
    // entry is taken only whole.
    while (p <= last)
    {
        T_HDMI_3D_STRUCTURE entry;
        entry.vicOrder = b.At(p) >> 4;
        entry.structure = b.At(p) & 0x0F;
        if (entry.structure >= 8)
        {
            if (p + 1 > last)
            {
                break;
            }
            entry.detail = b.At(p + 1) >> 4;
            entry.detailReserved = b.At(p + 1) & 0x0F;
            p += 2;
        }
        else
        {
            p += 1;
        }
        out.threeDStructures.append(entry);
    }
    return keepFrom(p);
}

Bool CLASS_EXTENSION_CEA_861::AddHdmi14BGeneralVendorSpecific(const T_HDMI_14B_VSDB& block)
{
    QByteArray payload;
    payload.append(static_cast<char>(LowByte(block.oui)));
    payload.append(static_cast<char>(LowByte(block.oui >> 8)));
    payload.append(static_cast<char>(LowByte(block.oui >> 16)));
    payload.append(
        static_cast<char>(ShiftedLowByte(block.physicalAddress[0], 4) | (block.physicalAddress[1] & 0x0F)));
    payload.append(
        static_cast<char>(ShiftedLowByte(block.physicalAddress[2], 4) | (block.physicalAddress[3] & 0x0F)));

    const Byte capabilities = Bit(block.flags[0], 7) | Bit(block.flags[1], 6) | Bit(block.flags[2], 5) |
                              Bit(block.flags[3], 4) | Bit(block.flags[4], 3) | Bit(block.flags[5], 0) |
                              (block.capabilityReservedBits & 0x06);
    // The interlaced latency fields follow the latency fields: their flag
    // is written only with the latency flag.
    const Byte presence = Bit(block.latencyFieldsPresent, 7) |
                          Bit(block.latencyFieldsPresent && block.interlacedLatencyFieldsPresent, 6) |
                          Bit(block.hdmiVideoPresent, 5) | Bit(block.flags[9], 3) | Bit(block.flags[8], 2) |
                          Bit(block.flags[7], 1) | Bit(block.flags[6], 0) |
                          (block.presenceReservedBits & 0x10);
    const Byte tmds = LowByte(block.maxTmdsClock / 5);
    // Bytes 6-8 are written only as far as their content needs.
    if (presence != 0)
    {
        payload.append(static_cast<char>(capabilities));
        payload.append(static_cast<char>(tmds));
        payload.append(static_cast<char>(presence));
    }
    else if (block.maxTmdsClock > 0)
    {
        payload.append(static_cast<char>(capabilities));
        payload.append(static_cast<char>(tmds));
    }
    else if (capabilities != 0)
    {
        payload.append(static_cast<char>(capabilities));
    }

    // Latencies in ms are written as ms / 2 + 1.
    if (block.latencyFieldsPresent)
    {
        payload.append(static_cast<char>(LowByte(block.videoLatency / 2 + 1)));
        payload.append(static_cast<char>(LowByte(block.audioLatency / 2 + 1)));
        if (block.interlacedLatencyFieldsPresent)
        {
            payload.append(static_cast<char>(LowByte(block.interlacedVideoLatency / 2 + 1)));
            payload.append(static_cast<char>(LowByte(block.interlacedAudioLatency / 2 + 1)));
        }
    }

    if (block.hdmiVideoPresent)
    {
        // HDMI_VIC_LEN has three bits and must count VICs that the list holds.
        if (block.hdmiVicLength < 0 || block.hdmiVicLength > 7)
        {
            TRACE_ERROR(QStringLiteral("HDMI VIC length must be 0 to 7."));
            runningSize = qMax(runningSize, refusedRunningSize);
            return false;
        }
        if (block.hdmiVicLength > block.hdmiVics.size())
        {
            TRACE_ERROR(QStringLiteral("HDMI VIC length exceeds the number of HDMI VICs."));
            runningSize = qMax(runningSize, refusedRunningSize);
            return false;
        }

        // 3D_Multi_present and Image_Size are taken as codes 0-3;
        // 3D_Structure_ALL and 3D_MASK as 16 entries, entry i = bit i.
        QByteArray threeD;
        if (block.threeDMultiPresent == 1 || block.threeDMultiPresent == 2)
        {
            const QByteArray all = PackBits(block.threeDStructureAll, 16);
            threeD.append(all.at(1));
            threeD.append(all.at(0));
        }
        if (block.threeDMultiPresent == 2)
        {
            const QByteArray mask = PackBits(block.threeDMask, 16);
            threeD.append(mask.at(1));
            threeD.append(mask.at(0));
        }
        if (block.hdmi3dLength > 0)
        {
            for (const T_HDMI_3D_STRUCTURE& entry : block.threeDStructures)
            {
                const Byte structure = static_cast<Byte>(static_cast<DWord>(entry.structure) & 0x0F);
                threeD.append(static_cast<char>(ShiftedLowByte(entry.vicOrder, 4) | structure));
                if (structure >= 8)
                {
                    threeD.append(static_cast<char>(ShiftedLowByte(entry.detail, 4) |
                                                    (LowByte(entry.detailReserved) & 0x0F)));
                }
            }
        }
        // HDMI_3D_LEN has five bits.
        if (threeD.size() > 31)
        {
            TRACE_ERROR(QStringLiteral("HDMI 3D part is longer than 31 bytes."));
            runningSize = qMax(runningSize, refusedRunningSize);
            return false;
        }

        const Byte videoFlags =
            Bit(block.threeDPresent, 7) |
            static_cast<Byte>((static_cast<DWord>(block.threeDMultiPresent) & 0x03) << 5) |
            static_cast<Byte>((static_cast<DWord>(block.imageSize) & 0x03) << 3) |
            (block.videoReservedBits & 0x07);
        payload.append(static_cast<char>(videoFlags));
        payload.append(static_cast<char>((block.hdmiVicLength << 5) | threeD.size()));
        for (SDWord vic = 0; vic < block.hdmiVicLength; ++vic)
        {
            payload.append(static_cast<char>(LowByte(block.hdmiVics.at(vic))));
        }
        payload.append(threeD);
    }
    payload.append(Hdmi14bEndBytesAfter(block.trailingBytes, block.trailingBytesFrom,
                                        static_cast<SDWord>(payload.size())));

    return InsertDataBlock(CEA_TAG_VENDOR_SPECIFIC, payload, __func__);
}

QByteArray CLASS_EXTENSION_CEA_861::Hdmi14bEndBytesAfter(const QByteArray& kept, SDWord keptFrom,
                                                         SDWord fieldsEnd)
{
    // The kept bytes up to block byte fieldsEnd have given way to the fields.
    if (keptFrom <= 0 || keptFrom > fieldsEnd)
    {
        return kept;
    }
    return kept.mid(fieldsEnd + 1 - keptFrom);
}

// ----- HDMI Forum vendor-specific block -----------------------------------------

Bool CLASS_EXTENSION_CEA_861::GetHdmiForumVendorSpecific(T_HDMI_FORUM_VSDB& out, SDWord index) const
{
    QByteArray payload;
    if (!FindBlockPayload(CEA_TAG_VENDOR_SPECIFIC, OUI_HDMI_FORUM, index, payload))
    {
        return false;
    }
    // Block byte k (the header is byte 0). Fields whose bytes the block does
    // not hold keep the caller's values and are not checked; the optional
    // groups (byte 8, bytes 9-10, bytes 11-13) are taken only whole.
    const BLOCK_BYTES b(payload, 1);
    const SDWord length = b.Last();

    out.oui = static_cast<SDWord>(b.At(1) | (b.At(2) << 8) | (b.At(3) << 16));
    if (!b.Has(4))
    {
        return true;
    }
    out.version = b.At(4);
    if (out.version != 1)
    {
        TRACE_ERROR(QStringLiteral("Version should be 1."));
    }
    if (!b.Has(5))
    {
        return true;
    }

    out.maxTmdsCharacterRate = b.At(5) * 5;
    if ((out.maxTmdsCharacterRate > 0 && out.maxTmdsCharacterRate <= 340) || out.maxTmdsCharacterRate > 600)
    {
        TRACE_ERROR(QStringLiteral("Max TMDS rate is > 0 and <=340 or >600."));
    }
    if (!b.Has(6))
    {
        return true;
    }

    out.byte6Flags = QBitArray(8);
    for (int bit = 0; bit < 8; ++bit)
    {
        out.byte6Flags.setBit(bit, IsBitSet(b.At(6), bit));
    }
    if (!b.Has(7))
    {
        return true;
    }

    out.maxFrlRate = b.At(7) >> 4;
    if (out.maxFrlRate != 0)
    {
        if (out.maxFrlRate > 6)
        {
            TRACE_ERROR(QStringLiteral("Unknown Max FRL rate : ") + QString::number(out.maxFrlRate));
        }
        if (out.maxFrlRate == 1 && out.maxTmdsCharacterRate < 300)
        {
            TRACE_ERROR(QStringLiteral("Max Fixed Rate Link is 1, but Max TMDS rate < 300."));
        }
        if (out.maxFrlRate >= 2 && out.maxTmdsCharacterRate < 600)
        {
            TRACE_ERROR(QStringLiteral("Max Fixed Rate Link is >= 2, but Max TMDS rate < 600."));
        }
    }
    out.byte7Flags = QBitArray(4);
    for (int bit = 0; bit < 4; ++bit)
    {
        out.byte7Flags.setBit(bit, IsBitSet(b.At(7), bit));
    }
    if (length <= 7)
    {
        return true;
    }

    out.byte8Present = true;
    out.byte8Flags = QBitArray(8);
    // Bits 7-6 are reserved; they are kept with the others.
    for (int bit = 0; bit < 8; ++bit)
    {
        out.byte8Flags.setBit(bit, IsBitSet(b.At(8), bit));
    }
    if (length < 10)
    {
        return true;
    }

    out.vrrPresent = true;
    out.vrrMin = b.At(9) & 0x3F;
    if (out.vrrMin > 48)
    {
        TRACE_ERROR(QStringLiteral("VRRmin > 48."));
    }
    out.vrrMax = ((b.At(9) >> 6) << 8) | b.At(10);
    if (out.vrrMin == 0 && out.vrrMax != 0)
    {
        TRACE_ERROR(QStringLiteral("VRRmin == 0, but VRRmax isn't."));
    }
    if (out.vrrMin != 0 && out.vrrMax < 100)
    {
        TRACE_ERROR(QStringLiteral("VRRmax < 100."));
    }
    if (length < 13)
    {
        return true;
    }

    out.dscPresent = true;
    out.dscFlags = QBitArray(8);
    // Bits 5-4 are reserved; they are kept with the others.
    for (int bit = 0; bit < 8; ++bit)
    {
        out.dscFlags.setBit(bit, IsBitSet(b.At(11), bit));
    }
    out.dscMaxSlices = b.At(12) & 0x0F;
    if ((out.dscMaxSlices & 0x08) != 0)
    {
        TRACE_ERROR(QStringLiteral("Unknown DSC Max Slices :") + QString::number(out.dscMaxSlices));
    }
    out.dscMaxFrlRate = b.At(12) >> 4;
    if (out.dscMaxFrlRate > 6)
    {
        TRACE_ERROR(QStringLiteral("Unknown DSC Max Fixed Rate Link :") + QString::number(out.dscMaxFrlRate));
    }
    // The sink buffers 1024 x (1 + code) bytes.
    out.dscTotalChunkKBytes = ((b.At(13) & 0x3F) + 1) * 1024;
    out.chunkReservedBits = b.At(13) & 0xC0;
    return true;
}

Bool CLASS_EXTENSION_CEA_861::AddHdmiForumVendorSpecific(const T_HDMI_FORUM_VSDB& block)
{
    QByteArray payload;
    payload.append(static_cast<char>(LowByte(block.oui)));
    payload.append(static_cast<char>(LowByte(block.oui >> 8)));
    payload.append(static_cast<char>(LowByte(block.oui >> 16)));
    payload.append(static_cast<char>(LowByte(block.version)));
    payload.append(
        static_cast<char>(static_cast<Byte>((static_cast<DWord>(block.maxTmdsCharacterRate) / 5u) & 0xFFu)));
    payload.append(static_cast<char>(FirstByteOf(block.byte6Flags)));
    payload.append(
        static_cast<char>(ShiftedLowByte(block.maxFrlRate, 4) | (FirstByteOf(block.byte7Flags) & 0x0F)));

    // Each optional group is written only after the groups before it.
    if (block.byte8Present)
    {
        payload.append(static_cast<char>(FirstByteOf(block.byte8Flags)));
        if (block.vrrPresent)
        {
            payload.append(static_cast<char>(static_cast<Byte>(
                ((static_cast<DWord>(block.vrrMax) >> 2) & 0xC0u) | LowByte(block.vrrMin))));
            payload.append(static_cast<char>(LowByte(block.vrrMax)));
            if (block.dscPresent)
            {
                payload.append(static_cast<char>(FirstByteOf(block.dscFlags)));
                payload.append(
                    static_cast<char>(ShiftedLowByte(block.dscMaxFrlRate, 4) | LowByte(block.dscMaxSlices)));
                // Written as the 6-bit code, not the byte count that the reader gives.
                payload.append(
                    static_cast<char>(LowByte(block.dscTotalChunkKBytes) | (block.chunkReservedBits & 0xC0)));
            }
        }
    }

    return InsertDataBlock(CEA_TAG_VENDOR_SPECIFIC, payload, __func__);
}

// ----- Video capability ---------------------------------------------------------

Bool CLASS_EXTENSION_CEA_861::GetVideoCapability(T_VIDEO_CAPABILITY& out, SDWord index) const
{
    QByteArray body;
    if (!FindExtendedBlockPayload(CEA_EXT_VIDEO_CAPABILITY, index, body))
    {
        return false;
    }
    // A block without byte 2 leaves the record as it was.
    if (body.isEmpty())
    {
        return true;
    }
    const Byte value = static_cast<Byte>(body.at(0));
    out.qy = IsBitSet(value, 7);
    out.qs = IsBitSet(value, 6);
    out.pt = MapValue(videoCapabilityOverscanMap, (value >> 4) & 0x03, 0);
    out.it = MapValue(videoCapabilityOverscanMap, (value >> 2) & 0x03, 0);
    out.ce = MapValue(videoCapabilityOverscanMap, value & 0x03, 0);
    return true;
}

Bool CLASS_EXTENSION_CEA_861::AddVideoCapabilityDataBlock(const T_VIDEO_CAPABILITY& capability)
{
    const auto code = [](SDWord field)
    { return static_cast<Byte>(static_cast<DWord>(MapKey(videoCapabilityOverscanMap, field, 0)) & 0x03); };
    const Byte value = Bit(capability.qy, 7) | Bit(capability.qs, 6) |
                       static_cast<Byte>(code(capability.pt) << 4) |
                       static_cast<Byte>(code(capability.it) << 2) | code(capability.ce);
    return InsertExtendedDataBlock(CEA_EXT_VIDEO_CAPABILITY, QByteArray(1, static_cast<char>(value)),
                                   __func__);
}

// ----- Colorimetry ------------------------------------------------------------

Bool CLASS_EXTENSION_CEA_861::GetColorimetry(Bool out[13], SDWord index, Byte* reservedBits) const
{
    QByteArray body;
    if (!FindExtendedBlockPayload(CEA_EXT_COLORIMETRY, index, body))
    {
        return false;
    }
    // Flags whose byte the block does not hold keep the caller's values.
    if (body.size() >= 1)
    {
        const Byte colorimetry = static_cast<Byte>(body.at(0));
        for (int bit = 0; bit < 8; ++bit)
        {
            out[colorimetryByte2Index[bit]] = IsBitSet(colorimetry, bit);
        }
    }
    if (body.size() >= 2)
    {
        const Byte metadata = static_cast<Byte>(body.at(1));
        for (int bit = 0; bit < 4; ++bit)
        {
            out[colorimetryMetadataIndex + bit] = IsBitSet(metadata, bit);
        }
        out[colorimetryDciP3Index] = IsBitSet(metadata, 7);
        if (reservedBits != nullptr)
        {
            *reservedBits = static_cast<Byte>(metadata & colorimetryReservedMask);
        }
    }
    else if (reservedBits != nullptr)
    {
        *reservedBits = 0;
    }
    return true;
}

Bool CLASS_EXTENSION_CEA_861::AddColorimetryDataBlock(const Bool flags[13], Byte reservedBits)
{
    Byte colorimetry = 0;
    for (int bit = 0; bit < 8; ++bit)
    {
        colorimetry |= Bit(flags[colorimetryByte2Index[bit]], bit);
    }
    Byte metadata =
        static_cast<Byte>(Bit(flags[colorimetryDciP3Index], 7) | (reservedBits & colorimetryReservedMask));
    for (int bit = 0; bit < 4; ++bit)
    {
        metadata |= Bit(flags[colorimetryMetadataIndex + bit], bit);
    }
    QByteArray body;
    body.append(static_cast<char>(colorimetry));
    body.append(static_cast<char>(metadata));
    return InsertExtendedDataBlock(CEA_EXT_COLORIMETRY, body, __func__);
}

// ----- HDR static metadata ------------------------------------------------------

Bool CLASS_EXTENSION_CEA_861::GetHdrStaticMetadata(T_HDR_STATIC_METADATA& out, SDWord index) const
{
    QByteArray body;
    if (!FindExtendedBlockPayload(CEA_EXT_HDR_STATIC_METADATA, index, body))
    {
        return false;
    }
    const BLOCK_BYTES b(body, 2);
    const SDWord length = b.Last();

    // Entry i of the EOTF array is bit i of byte 2: the four transfer
    // functions in bits 0-3 and the reserved bits 4-7, which are written back
    // as they were read. Entries past 7 keep the caller's values.
    if (b.Has(2))
    {
        if (out.eotf.size() < 8)
        {
            out.eotf.resize(8);
        }
        for (int bit = 0; bit < 8; ++bit)
        {
            out.eotf.setBit(bit, IsBitSet(b.At(2), bit));
        }
    }
    if (b.Has(3))
    {
        out.staticMetadataType1 = IsBitSet(b.At(3), 0);
        out.reservedDescriptorBits = static_cast<Byte>(b.At(3) & 0xFE);
    }

    out.maxLuminancePresent = length >= 4;
    out.maxLuminance = out.maxLuminancePresent ? LuminanceFromCode(b.At(4)) : 0.0f;
    out.maxFrameAverageLuminancePresent = length >= 5;
    out.maxFrameAverageLuminance = out.maxFrameAverageLuminancePresent ? LuminanceFromCode(b.At(5)) : 0.0f;
    out.minLuminancePresent = length >= 6;
    if (out.minLuminancePresent)
    {
        // maximum x (CV / 255)^2 / 100, from the float maximum.
        const double ratio = b.At(6) / 255.0;
        out.minLuminance = static_cast<float>(ratio * ratio * static_cast<double>(out.maxLuminance) / 100.0);
    }
    else
    {
        out.minLuminance = 0.0f;
    }
    return true;
}

Bool CLASS_EXTENSION_CEA_861::AddHdrStaticMetadataDataBlock(const T_HDR_STATIC_METADATA& metadata)
{
    QByteArray body;
    // Byte 2: entries 0-7 of the EOTF array, entry i in bit i.
    body.append(PackBits(metadata.eotf, 8).at(0));
    body.append(
        static_cast<char>(Bit(metadata.staticMetadataType1, 0) | (metadata.reservedDescriptorBits & 0xFE)));

    // Codes are held to 0-255. The three luminances stand in this order and
    // the block ends after the last present one: each present luminance is
    // written, and so is every place before it; a place whose luminance the
    // record marks absent gets the code 0.
    const int present = metadata.minLuminancePresent               ? 3
                        : metadata.maxFrameAverageLuminancePresent ? 2
                        : metadata.maxLuminancePresent             ? 1
                                                                   : 0;
    if (present >= 1)
    {
        body.append(
            static_cast<char>(metadata.maxLuminancePresent ? LuminanceCode(metadata.maxLuminance) : Byte(0)));
    }
    if (present >= 2)
    {
        body.append(static_cast<char>(metadata.maxFrameAverageLuminancePresent
                                          ? LuminanceCode(metadata.maxFrameAverageLuminance)
                                          : Byte(0)));
    }
    if (present >= 3)
    {
        body.append(static_cast<char>(MinimumLuminanceCode(metadata.minLuminance, metadata.maxLuminance)));
    }
    return InsertExtendedDataBlock(CEA_EXT_HDR_STATIC_METADATA, body, __func__);
}

// ----- HDR dynamic metadata -----------------------------------------------------

Bool CLASS_EXTENSION_CEA_861::GetHdrDynamicMetadata(QList<T_HDR_DYNAMIC_METADATA>& out, SDWord index) const
{
    QByteArray body;
    if (!FindExtendedBlockPayload(CEA_EXT_HDR_DYNAMIC_METADATA, index, body))
    {
        return false;
    }
    // Entries: a length byte n, then n bytes. Only the bytes that both the
    // entry and the block hold are read; missing ones read as 0.
    const SDWord size = static_cast<SDWord>(body.size());
    SDWord position = 0;
    while (position < size)
    {
        const SDWord n = static_cast<Byte>(body.at(position));
        const SDWord last = qMin(position + n, size - 1);
        const auto entryByte = [&](SDWord k)
        { return position + k <= last ? static_cast<Byte>(body.at(position + k)) : Byte(0); };

        T_HDR_DYNAMIC_METADATA entry;
        const SDWord code = entryByte(1) | (entryByte(2) << 8);
        // A code the map does not name (0, 5-65535) is kept as itself.
        entry.type = MapValue(hdrDynamicMetadataTypeMap, code, code);
        entry.length = n;
        // Type 3 has no version byte.
        const SDWord optionalStart = position + (code == 3 ? 3 : 4);
        entry.versionFlags = code == 3 ? Byte(0) : entryByte(3);
        if (last >= optionalStart)
        {
            entry.optionalFields = body.mid(optionalStart, last - optionalStart + 1);
        }
        out.append(entry);
        position += n + 1;
    }
    return true;
}

Bool CLASS_EXTENSION_CEA_861::AddHdrDynamicMetadataDataBlock(const QList<T_HDR_DYNAMIC_METADATA>& entries)
{
    QByteArray body;
    for (const T_HDR_DYNAMIC_METADATA& entry : entries)
    {
        // The length byte counts the bytes written after it (type, version
        // byte unless type 3, optional fields): a record whose length differs,
        // such as an entry loaded with a length below 3, would otherwise shift
        // the next entries on every save.
        const SDWord code = MapKey(hdrDynamicMetadataTypeMap, entry.type, entry.type);
        const qsizetype lengthAt = body.size();
        body.append(char(0));
        body.append(static_cast<char>(LowByte(code)));
        body.append(static_cast<char>(LowByte(code >> 8)));
        if (entry.type != 3)
        {
            body.append(static_cast<char>(entry.versionFlags));
        }
        body.append(entry.optionalFields);
        // A count above 255 only arises with more bytes than a block holds,
        // which the insertion refuses.
        body[lengthAt] = static_cast<char>(LowByte(static_cast<SDWord>(body.size() - lengthAt - 1)));
    }
    // More than 30 bytes of entries do not fit the length field: refused there.
    return InsertExtendedDataBlock(CEA_EXT_HDR_DYNAMIC_METADATA, body, __func__);
}

// ----- Room configuration -------------------------------------------------------

Bool CLASS_EXTENSION_CEA_861::GetRoomConfiguration(T_ROOM_CONFIGURATION& out, SDWord index) const
{
    QByteArray body;
    if (!FindExtendedBlockPayload(CEA_EXT_ROOM_CONFIGURATION, index, body))
    {
        return false;
    }
    // A byte that a short block does not hold reads as 0.
    const BLOCK_BYTES b(body, 2);
    const Byte flags = b.At(2);
    const Bool display = IsBitSet(flags, 7);
    const Bool speaker = IsBitSet(flags, 6);
    const Bool sld = IsBitSet(flags, 5);
    // The display coordinates are given only with the speaker location
    // maxima.
    if (display && !sld)
    {
        TRACE_ERROR(QStringLiteral("Wrong value for Display bit, must be at false"));
        return false;
    }

    out.speaker = speaker;
    out.speakerCount = speaker ? (flags & 0x1F) : 0;
    out.sld = sld;
    out.xMax = sld ? b.At(6) : 0;
    out.yMax = sld ? b.At(7) : 0;
    out.zMax = sld ? b.At(8) : 0;
    out.display = display;
    out.displayX = display ? static_cast<float>(ComputeCoordinateValue(b.At(9))) : 0.0f;
    out.displayY = display ? static_cast<float>(ComputeCoordinateValue(b.At(10))) : 0.0f;
    out.displayZ = display ? static_cast<float>(ComputeCoordinateValue(b.At(11))) : 0.0f;

    // Speaker presence mask bits 0-19 in bytes 3-5, written in place; bits
    // 20-23 are reserved and kept as read.
    if (out.speakerPresence.size() < 24)
    {
        out.speakerPresence.resize(24);
    }
    for (int bit = 0; bit < 24; ++bit)
    {
        out.speakerPresence.setBit(bit, IsBitSet(b.At(3 + bit / 8), bit % 8));
    }
    return true;
}

Bool CLASS_EXTENSION_CEA_861::AddRoomConfigurationDataBlock(const T_ROOM_CONFIGURATION& configuration)
{
    // Bytes 2-11, whatever the flags.
    QByteArray body(10, '\0');
    body[0] = static_cast<char>(Bit(configuration.display, 7) | Bit(configuration.speaker, 6) |
                                Bit(configuration.sld, 5) | (LowByte(configuration.speakerCount) & 0x1F));
    const QByteArray mask = PackBits(configuration.speakerPresence, 24);
    body[1] = mask.at(0);
    body[2] = mask.at(1);
    body[3] = mask.at(2);
    body[4] = static_cast<char>(LowByte(configuration.xMax));
    body[5] = static_cast<char>(LowByte(configuration.yMax));
    body[6] = static_cast<char>(LowByte(configuration.zMax));
    body[7] = static_cast<char>(LowByte(ComputeCoordinateCode(configuration.displayX)));
    body[8] = static_cast<char>(LowByte(ComputeCoordinateCode(configuration.displayY)));
    body[9] = static_cast<char>(LowByte(ComputeCoordinateCode(configuration.displayZ)));
    return InsertExtendedDataBlock(CEA_EXT_ROOM_CONFIGURATION, body, __func__);
}

// ----- Speaker location -------------------------------------------------------

QList<CLASS_EXTENSION_CEA_861::T_SPEAKER_LOCATION>
CLASS_EXTENSION_CEA_861::GetSpeakerLocation(SDWord index) const
{
    QList<T_SPEAKER_LOCATION> locations;
    QByteArray body;
    if (!FindExtendedBlockPayload(CEA_EXT_SPEAKER_LOCATION, index, body))
    {
        return locations;
    }
    // Descriptors of 2 bytes, 5 with coordinates; one that the block does not
    // hold whole ends the list.
    const SDWord size = static_cast<SDWord>(body.size());
    SDWord position = 0;
    while (position + 1 < size)
    {
        const Byte first = static_cast<Byte>(body.at(position));
        T_SPEAKER_LOCATION location;
        location.channelIndex = first & 0x1F;
        location.speakerIndex = MapValue(speakerCodeMap, static_cast<Byte>(body.at(position + 1)) & 0x1F, 0);
        location.coordinatesPresent = IsBitSet(first, 6);
        location.active = IsBitSet(first, 5);
        location.reservedByte0 = static_cast<Byte>(first & 0x80);
        location.reservedByte1 = static_cast<Byte>(static_cast<Byte>(body.at(position + 1)) & 0xE0);
        if (location.coordinatesPresent)
        {
            if (position + 4 >= size)
            {
                break;
            }
            location.x = static_cast<float>(ComputeCoordinateValue(static_cast<Byte>(body.at(position + 2))));
            location.y = static_cast<float>(ComputeCoordinateValue(static_cast<Byte>(body.at(position + 3))));
            location.z = static_cast<float>(ComputeCoordinateValue(static_cast<Byte>(body.at(position + 4))));
            position += 5;
        }
        else
        {
            position += 2;
        }
        locations.append(location);
    }
    return locations;
}

Bool CLASS_EXTENSION_CEA_861::AddSpeakerLocationDataBlock(const QList<T_SPEAKER_LOCATION>& locations)
{
    QByteArray body;
    for (const T_SPEAKER_LOCATION& location : locations)
    {
        body.append(static_cast<char>((location.reservedByte0 & 0x80) | Bit(location.coordinatesPresent, 6) |
                                      Bit(location.active, 5) | LowByte(location.channelIndex)));
        body.append(static_cast<char>((location.reservedByte1 & 0xE0) |
                                      LowByte(MapKey(speakerCodeMap, location.speakerIndex, 0))));
        if (location.coordinatesPresent)
        {
            body.append(static_cast<char>(LowByte(ComputeCoordinateCode(location.x))));
            body.append(static_cast<char>(LowByte(ComputeCoordinateCode(location.y))));
            body.append(static_cast<char>(LowByte(ComputeCoordinateCode(location.z))));
        }
    }
    return InsertExtendedDataBlock(CEA_EXT_SPEAKER_LOCATION, body, __func__);
}

// ----- InfoFrame ----------------------------------------------------------------

Bool CLASS_EXTENSION_CEA_861::GetInfoFrame(T_INFOFRAME& out, SDWord index) const
{
    QByteArray body;
    if (!FindExtendedBlockPayload(CEA_EXT_INFOFRAME, index, body))
    {
        return false;
    }
    const BLOCK_BYTES b(body, 2);
    const SDWord length = b.Last();
    if (length <= 1)
    {
        return true;
    }

    // InfoFrame Processing Descriptor: header (payload length in bits 7-5),
    // the VSIF count, then its payload.
    const SDWord processingLength = b.At(2) >> 5;
    out.processingReserved = b.At(2) & 0x1F;
    if (b.Has(3))
    {
        out.additionalVsifCount = b.At(3);
    }
    for (SDWord k = 4; k <= 3 + processingLength && b.Has(k); ++k)
    {
        out.processingPayload.append(static_cast<char>(b.At(k)));
    }
    if (length <= processingLength + 1)
    {
        return true;
    }

    // Short InfoFrame Descriptors up to the block's last byte; the remaining
    // length is checked before each one.
    out.sidTypes.clear();
    out.payloadLengths.clear();
    out.ouis.clear();
    out.payloads.clear();
    SDWord position = 4 + processingLength;
    SDWord remaining = length - 3 - processingLength;
    while (remaining > 0)
    {
        const Byte header = b.At(position);
        const SDWord type = header & 0x1F;
        const SDWord payloadLength = header >> 5;
        if (type == 1 && remaining > 3)
        {
            // The vendor's OUI follows, least significant byte first; the
            // record keeps it most significant first.
            QByteArray oui;
            oui.append(static_cast<char>(b.At(position + 3)));
            oui.append(static_cast<char>(b.At(position + 2)));
            oui.append(static_cast<char>(b.At(position + 1)));
            out.ouis.append(oui);
            out.sidTypes.append(1);
            position += 4;
            remaining -= 4;
        }
        else
        {
            out.sidTypes.append(type);
            out.ouis.append(QByteArray());
            position += 1;
            remaining -= 1;
        }
        QByteArray payload;
        for (SDWord k = 0; k < payloadLength && k < remaining; ++k)
        {
            payload.append(static_cast<char>(b.At(position + k)));
        }
        out.payloads.append(payload);
        out.payloadLengths.append(payloadLength);
        position += payloadLength;
        remaining -= payloadLength;
    }
    return true;
}

Bool CLASS_EXTENSION_CEA_861::AddInfoFrameDataBlock(const T_INFOFRAME& infoFrame)
{
    // Lengths live in 3-bit fields and types in 5 bits: a record that those
    // fields cannot describe is refused rather than written wrong.
    if (infoFrame.processingPayload.size() > 7)
    {
        TRACE_ERROR(QStringLiteral("InfoFrame processing payload is longer than 7 bytes."));
        runningSize = qMax(runningSize, refusedRunningSize);
        return false;
    }
    const qsizetype count = infoFrame.sidTypes.size();
    if (infoFrame.payloadLengths.size() != count || infoFrame.ouis.size() != count ||
        infoFrame.payloads.size() != count)
    {
        TRACE_ERROR(QStringLiteral("InfoFrame descriptor lists differ in size."));
        runningSize = qMax(runningSize, refusedRunningSize);
        return false;
    }
    for (qsizetype i = 0; i < count; ++i)
    {
        if (infoFrame.sidTypes.at(i) < 0 || infoFrame.sidTypes.at(i) > 31)
        {
            TRACE_ERROR(QStringLiteral("InfoFrame descriptor type must be 0 to 31."));
            runningSize = qMax(runningSize, refusedRunningSize);
            return false;
        }
        if (infoFrame.payloadLengths.at(i) < 0 || infoFrame.payloadLengths.at(i) > 7 ||
            infoFrame.payloadLengths.at(i) != infoFrame.payloads.at(i).size())
        {
            TRACE_ERROR(QStringLiteral("InfoFrame descriptor payload length differs from its payload."));
            runningSize = qMax(runningSize, refusedRunningSize);
            return false;
        }
        if (infoFrame.sidTypes.at(i) == 1 && infoFrame.ouis.at(i).size() != 3)
        {
            TRACE_ERROR(QStringLiteral("InfoFrame vendor-specific descriptor needs a 3-byte OUI."));
            runningSize = qMax(runningSize, refusedRunningSize);
            return false;
        }
    }

    QByteArray body;
    body.append(static_cast<char>((infoFrame.processingPayload.size() << 5) |
                                  (LowByte(infoFrame.processingReserved) & 0x1F)));
    body.append(static_cast<char>(LowByte(infoFrame.additionalVsifCount)));
    body.append(infoFrame.processingPayload);
    for (qsizetype i = 0; i < count; ++i)
    {
        const Byte lengthBits = static_cast<Byte>(infoFrame.payloadLengths.at(i) << 5);
        if (infoFrame.sidTypes.at(i) == 1)
        {
            const QByteArray& oui = infoFrame.ouis.at(i);
            body.append(static_cast<char>(lengthBits | 1));
            body.append(oui.at(2));
            body.append(oui.at(1));
            body.append(oui.at(0));
        }
        else
        {
            body.append(static_cast<char>(lengthBits | static_cast<Byte>(infoFrame.sidTypes.at(i))));
        }
        body.append(infoFrame.payloads.at(i));
    }
    return InsertExtendedDataBlock(CEA_EXT_INFOFRAME, body, __func__);
}

// ----- VESA display transfer characteristic --------------------------------------

Bool CLASS_EXTENSION_CEA_861::GetVesaDisplayTransferCharacteristic(T_VESA_TRANSFER_CHARACTERISTIC& out,
                                                                   SDWord index) const
{
    QByteArray payload;
    if (!FindBlockPayload(CEA_TAG_VESA_DTC, -1, index, payload))
    {
        return false;
    }
    const BLOCK_BYTES b(payload, 1);
    const SDWord length = b.Last();
    out.byteCount = length + 1;
    // A block without byte 1 carries no curve.
    if (length < 1)
    {
        return true;
    }
    out.curveCode = MapValue(vesaTransferCharacteristicMap, b.At(1) >> 6, 0);
    out.firstPoint = static_cast<float>((b.At(1) & 0x3F) * transferPointStep);
    // Bytes 2 to L are differences; the record keeps the running sums.
    DWord sum = 0;
    for (SDWord k = 2; k <= length; ++k)
    {
        sum += b.At(k);
        out.points.append(static_cast<float>(sum * transferPointStep));
    }
    return true;
}

Bool CLASS_EXTENSION_CEA_861::AddVesaDisplayTransferCharacteristicDataBlock(
    const T_VESA_TRANSFER_CHARACTERISTIC& characteristic)
{
    // Always 32 bytes (length 31): byte 1, then 30 point bytes, the ones
    // after the last point 0. Points are rounded to the nearest step so that
    // a decoded curve is written back unchanged.
    QByteArray payload(31, '\0');
    const DWord curve =
        static_cast<DWord>(MapKey(vesaTransferCharacteristicMap, characteristic.curveCode, 0)) & 0x03u;
    const DWord first =
        static_cast<DWord>(RoundedCode(characteristic.firstPoint / transferPointStep)) & 0x3Fu;
    payload[0] = static_cast<char>((curve << 6) | first);

    // In 64 bits, so that a byte count near INT_MIN cannot overflow.
    const qint64 pointBytes = qBound(qint64(0), qint64(characteristic.byteCount) - 2, qint64(30));
    const qsizetype pointCount = qMin<qsizetype>(qsizetype(pointBytes), characteristic.points.size());
    SDWord written = 0;
    for (qsizetype k = 0; k < pointCount; ++k)
    {
        const SDWord difference = RoundedCode(characteristic.points.at(k) / transferPointStep - written);
        payload[1 + k] = static_cast<char>(LowByte(difference));
        written += LowByte(difference);
    }
    return InsertDataBlock(CEA_TAG_VESA_DTC, payload, __func__);
}

// ----- VESA display device --------------------------------------------------------

Bool CLASS_EXTENSION_CEA_861::GetVesaDisplayDevice(T_VESA_DISPLAY_DEVICE& out, SDWord index) const
{
    QByteArray body;
    if (!FindExtendedBlockPayload(CEA_EXT_VESA_DISPLAY_DEVICE, index, body))
    {
        return false;
    }
    // A byte that a short block does not hold reads as 0.
    const BLOCK_BYTES b(body, 2);

    out.interfaceType = MapValue(vesaDisplayDeviceMapA, b.At(2) >> 4, 14);
    const SDWord nibble = b.At(2) & 0x0F;
    if (InterfaceHasSubType(out.interfaceType) && nibble <= 2)
    {
        out.interfaceSubType = MapValue(vesaDisplayDeviceMapB, nibble, 4);
        out.lanes = 0;
    }
    else
    {
        out.interfaceSubType = 4;
        out.lanes = nibble;
    }
    out.version = QVersionNumber(b.At(3) >> 4, b.At(3) & 0x0F);
    out.contentProtection = MapValue(vesaDisplayDeviceMapC, b.At(4), 5);
    out.minClock = b.At(5) >> 2;
    out.maxClock = ((b.At(5) & 0x03) << 8) | b.At(6);
    out.horizontalPixels = b.At(7) | (b.At(8) << 8);
    out.verticalPixels = b.At(9) | (b.At(10) << 8);
    out.aspectRatio = static_cast<float>(b.At(11) / 100.0 + 1.0);
    out.orientation = MapValue(vesaDisplayDeviceMapF, b.At(12) >> 6, 4);
    out.rotation = MapValue(vesaDisplayDeviceMapG, (b.At(12) >> 4) & 0x03, 4);
    out.zeroPixelLocation = MapValue(vesaDisplayDeviceMapH, (b.At(12) >> 2) & 0x03, 4);
    out.scanDirection = MapValue(vesaDisplayDeviceMapI, b.At(12) & 0x03, 3);
    out.subpixelLayout = MapValue(vesaDisplayDeviceMapJ, b.At(13), 14);
    out.horizontalPitch = static_cast<float>(b.At(14) / 100.0);
    out.verticalPitch = static_cast<float>(b.At(15) / 100.0);
    out.dithering = MapValue(vesaDisplayDeviceMapD, b.At(16) >> 6, 4);
    out.directDrive = IsBitSet(b.At(16), 5);
    out.overdriveNotRecommended = IsBitSet(b.At(16), 4);
    out.deinterlacing = IsBitSet(b.At(16), 3);
    out.audioOnVideoInterface = IsBitSet(b.At(17), 7);
    out.separateAudioInput = IsBitSet(b.At(17), 6);
    out.audioInputOverride = IsBitSet(b.At(17), 5);
    // Bits 6-0 in units of 2 ms; bit 7 set: the audio is delayed (positive).
    const SDWord delay = (b.At(18) & 0x7F) * 2;
    out.audioDelay = IsBitSet(b.At(18), 7) ? delay : -delay;
    out.frameRateConversion = MapValue(vesaDisplayDeviceMapE, b.At(19) >> 6, 4);
    out.frameRateRange = b.At(19) & 0x3F;
    out.nominalRate = b.At(20);
    out.interfaceColorDepth = (b.At(21) >> 4) + 1;
    out.deviceColorDepth = (b.At(21) & 0x0F) + 1;
    out.primary4X = ComputeChromaticityValue(b.At(24), (b.At(22) >> 7) & 1, (b.At(22) >> 6) & 1);
    out.primary4Y = ComputeChromaticityValue(b.At(25), (b.At(22) >> 5) & 1, (b.At(22) >> 4) & 1);
    out.primary5X = ComputeChromaticityValue(b.At(26), (b.At(22) >> 3) & 1, (b.At(22) >> 2) & 1);
    out.primary5Y = ComputeChromaticityValue(b.At(27), (b.At(22) >> 1) & 1, b.At(22) & 1);
    out.primary6X = ComputeChromaticityValue(b.At(28), (b.At(23) >> 7) & 1, (b.At(23) >> 6) & 1);
    out.primary6Y = ComputeChromaticityValue(b.At(29), (b.At(23) >> 5) & 1, (b.At(23) >> 4) & 1);
    out.additionalPrimaries = b.At(23) & 0x03;
    out.responseWhiteToBlack = IsBitSet(b.At(30), 7);
    out.responseTime = b.At(30) & 0x7F;
    out.overscanHorizontal = b.At(31) >> 4;
    out.overscanVertical = b.At(31) & 0x0F;
    return true;
}

Bool CLASS_EXTENSION_CEA_861::AddVesaDisplayDeviceDataBlock(const T_VESA_DISPLAY_DEVICE& device)
{
    // Bytes 2-31; reserved bits and unused primaries stay 0.
    QByteArray body(30, '\0');
    const auto set = [&body](SDWord blockByte, DWord value)
    { body[blockByte - 2] = static_cast<char>(static_cast<Byte>(value & 0xFFu)); };
    const auto key = [](const QMap<SDWord, SDWord>& map, SDWord value)
    { return static_cast<DWord>(MapKey(map, value, 0)); };

    DWord nibble = static_cast<DWord>(device.lanes) & 0x0Fu;
    const SDWord subTypeKey = MapKey(vesaDisplayDeviceMapB, device.interfaceSubType, -1);
    if (InterfaceHasSubType(device.interfaceType) && subTypeKey >= 0)
    {
        nibble = static_cast<DWord>(subTypeKey) & 0x0Fu;
    }
    set(2, ((key(vesaDisplayDeviceMapA, device.interfaceType) & 0x0Fu) << 4) | nibble);
    set(3, ((static_cast<DWord>(device.version.majorVersion()) & 0x0Fu) << 4) |
               (static_cast<DWord>(device.version.minorVersion()) & 0x0Fu));
    set(4, key(vesaDisplayDeviceMapC, device.contentProtection));
    set(5, ((static_cast<DWord>(device.minClock) & 0x3Fu) << 2) |
               ((static_cast<DWord>(device.maxClock) >> 8) & 0x03u));
    set(6, static_cast<DWord>(device.maxClock));
    set(7, static_cast<DWord>(device.horizontalPixels));
    set(8, static_cast<DWord>(device.horizontalPixels) >> 8);
    set(9, static_cast<DWord>(device.verticalPixels));
    set(10, static_cast<DWord>(device.verticalPixels) >> 8);
    // Hundredths are rounded to the nearest step so that a decoded value is
    // written back unchanged.
    set(11, static_cast<DWord>(RoundedCode((static_cast<double>(device.aspectRatio) - 1.0) * 100.0)));
    set(12, ((key(vesaDisplayDeviceMapF, device.orientation) & 0x03u) << 6) |
                ((key(vesaDisplayDeviceMapG, device.rotation) & 0x03u) << 4) |
                ((key(vesaDisplayDeviceMapH, device.zeroPixelLocation) & 0x03u) << 2) |
                (key(vesaDisplayDeviceMapI, device.scanDirection) & 0x03u));
    set(13, key(vesaDisplayDeviceMapJ, device.subpixelLayout));
    set(14, static_cast<DWord>(RoundedCode(static_cast<double>(device.horizontalPitch) * 100.0)));
    set(15, static_cast<DWord>(RoundedCode(static_cast<double>(device.verticalPitch) * 100.0)));
    set(16, ((key(vesaDisplayDeviceMapD, device.dithering) & 0x03u) << 6) | Bit(device.directDrive, 5) |
                Bit(device.overdriveNotRecommended, 4) | Bit(device.deinterlacing, 3));
    set(17, Bit(device.audioOnVideoInterface, 7) | Bit(device.separateAudioInput, 6) |
                Bit(device.audioInputOverride, 5));
    // Bit 7 set for a positive delay, as the reader takes it.
    const DWord delay = device.audioDelay < 0 ? 0u - static_cast<DWord>(device.audioDelay)
                                              : static_cast<DWord>(device.audioDelay);
    set(18, Bit(device.audioDelay > 0, 7) | ((delay / 2u) & 0x7Fu));
    // The frame rate conversion code is written as it is.
    set(19, ((static_cast<DWord>(device.frameRateConversion) & 0x03u) << 6) |
                (static_cast<DWord>(device.frameRateRange) & 0x3Fu));
    set(20, static_cast<DWord>(device.nominalRate));
    // "- 1" in unsigned arithmetic: no overflow for a depth of INT_MIN.
    set(21, (((static_cast<DWord>(device.interfaceColorDepth) - 1u) & 0x0Fu) << 4) |
                ((static_cast<DWord>(device.deviceColorDepth) - 1u) & 0x0Fu));

    // Additional primaries: high 8 bits in bytes 24-29, the two low bits of
    // each packed into bytes 22-23; only the primaries in use are written.
    const DWord primaries = static_cast<DWord>(device.additionalPrimaries) & 0x03u;
    const double coordinates[6] = {device.primary4X, device.primary4Y, device.primary5X,
                                   device.primary5Y, device.primary6X, device.primary6Y};
    DWord lowBits22 = 0;
    DWord lowBits23 = 0;
    for (DWord coordinate = 0; coordinate < 2u * primaries; ++coordinate)
    {
        const DWord code = ChromaticityCode(coordinates[coordinate]);
        set(24 + static_cast<SDWord>(coordinate), code >> 2);
        if (coordinate < 4)
        {
            lowBits22 |= (code & 0x03u) << (6 - 2 * coordinate);
        }
        else
        {
            lowBits23 |= (code & 0x03u) << (6 - 2 * (coordinate - 4));
        }
    }
    set(22, lowBits22);
    set(23, lowBits23 | primaries);
    set(30, Bit(device.responseWhiteToBlack, 7) | (static_cast<DWord>(device.responseTime) & 0x7Fu));
    set(31, ((static_cast<DWord>(device.overscanHorizontal) & 0x0Fu) << 4) |
                (static_cast<DWord>(device.overscanVertical) & 0x0Fu));
    return InsertExtendedDataBlock(CEA_EXT_VESA_DISPLAY_DEVICE, body, __func__);
}
