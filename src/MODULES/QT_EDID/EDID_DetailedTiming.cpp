#include "MODULES/QT_EDID/EDID_DetailedTiming.h"

void ComputeDetailedTimingRates(QWord pixelClock, Word hTotal, Word vTotal, DWord& lineRate,
                                DWord& refreshRate)
{
    const QWord h = hTotal != 0 ? hTotal : 1;
    const QWord v = vTotal != 0 ? vTotal : 1;
    const QWord line = pixelClock / h;
    // The second term adds the fraction of the line rate, in millihertz,
    // divided by the vertical total like the first.
    const QWord refresh = (line * 1000u) / v + (((pixelClock % h) * 1000u) / h) / v;
    lineRate = static_cast<DWord>(line);
    refreshRate = static_cast<DWord>(refresh);
}

void DecodeDetailedTimingBytes(const Byte* d, const QString& name, T_DETAILED_TIMING& timing)
{
    T_DETAILED_TIMING decoded;
    decoded.hImageSize = static_cast<Word>(d[12] + 256u * (d[14] >> 4));
    decoded.vImageSize = static_cast<Word>(d[13] + 256u * (d[14] & 0x0Fu));
    decoded.hBorder = d[15];
    decoded.vBorder = d[16];
    decoded.interlaced = (d[17] & 0x80u) != 0;
    decoded.stereoMode = SDWord(((d[17] >> 5) & 3u) * 2u + (d[17] & 1u));
    decoded.syncType = SDWord((d[17] >> 3) & 3u);
    decoded.hBlanking = static_cast<Word>(d[3] + 256u * (d[4] & 0x0Fu));
    decoded.vBlanking = static_cast<Word>(d[6] + 256u * (d[7] & 0x0Fu));

    T_FORMAT_PARAMETERS& f = decoded.format;
    f.hActive = static_cast<Word>(d[2] + 256u * (d[4] >> 4));
    f.vActive = static_cast<Word>(d[5] + 256u * (d[7] >> 4));
    f.hFrontPorch = static_cast<Word>(d[8] + 256u * (d[11] >> 6));
    f.hSync = static_cast<Word>(d[9] + 256u * ((d[11] >> 4) & 3u));
    f.vFrontPorch = static_cast<Word>((d[10] >> 4) + 16u * ((d[11] >> 2) & 3u));
    f.vSync = static_cast<Byte>((d[10] & 0x0Fu) + 16u * (d[11] & 3u));

    // Word arithmetic: porches and syncs larger than the blanking wrap.
    f.hTotal = static_cast<Word>(f.hActive + decoded.hBlanking);
    f.vTotal = static_cast<Word>(f.vActive + decoded.vBlanking);
    f.hBackPorch = static_cast<Word>(decoded.hBlanking - f.hSync - f.hFrontPorch);
    f.vBackPorch = static_cast<Word>(decoded.vBlanking - f.vSync - f.vFrontPorch);

    f.pixelClock = QWord(d[0] + 256u * d[1]) * 10000u;
    ComputeDetailedTimingRates(f.pixelClock, f.hTotal, f.vTotal, f.lineRate, f.refreshRate);

    // A descriptor marks interlace with its flag and the scan type only; its
    // vertical values are those of one field.
    f.scanType = decoded.interlaced ? SCAN_TYPE_INTERLACED_3 : SCAN_TYPE_PROGRESSIVE;
    f.vSyncPositive = static_cast<Byte>((d[17] >> 2) & 1u);
    f.hSyncPositive = static_cast<Byte>((d[17] >> 1) & 1u);
    f.pixelRepetition = 1;
    f.family = FORMAT_FAMILY_COMPUTER;
    f.tableRow = 255;
    f.aspectRatio = static_cast<T_ASPECT_RATIO>(GetAspectRatioIndex(f.hActive, f.vActive, false));
    f.name = name;

    timing = decoded;
}

namespace
{
// True when value fits in the given number of bits; otherwise sets refusal.
Bool Fits(DWord value, int bits, const char* what, QString& refusal)
{
    if (value < (DWord(1) << bits))
    {
        return true;
    }
    refusal = QString::fromLatin1(what) + QStringLiteral(" does not fit in a detailed timing descriptor: ") +
              QString::number(value);
    return false;
}
} // namespace

Bool PackDetailedTimingFields(const T_DETAILED_TIMING_FIELDS& v, Byte* d, QString& refusal)
{
    // A clock of 0 (or below 10 kHz) would turn the bytes into a display
    // descriptor; 655.36 MHz and more do not fit 16 bits of 10 kHz.
    const QWord clock = v.pixelClock / 10000u;
    if (clock == 0 || clock > 0xFFFFu)
    {
        refusal = QStringLiteral("Pixel clock out of range for a detailed timing descriptor: ") +
                  QString::number(v.pixelClock);
        return false;
    }
    if (!Fits(v.hActive, 12, "H active", refusal) || !Fits(v.hBlanking, 12, "H blanking", refusal) ||
        !Fits(v.vActive, 12, "V active", refusal) || !Fits(v.vBlanking, 12, "V blanking", refusal) ||
        !Fits(v.hFrontPorch, 10, "H front porch", refusal) || !Fits(v.hSync, 10, "H sync", refusal) ||
        !Fits(v.vFrontPorch, 6, "V front porch", refusal) || !Fits(v.vSync, 6, "V sync", refusal) ||
        !Fits(v.hImageSize, 12, "H image size", refusal) ||
        !Fits(v.vImageSize, 12, "V image size", refusal) || !Fits(v.hBorder, 8, "H border", refusal) ||
        !Fits(v.vBorder, 8, "V border", refusal))
    {
        return false;
    }

    d[0] = static_cast<Byte>(clock & 0xFFu);
    d[1] = static_cast<Byte>(clock >> 8);
    d[2] = static_cast<Byte>(v.hActive & 0xFFu);
    d[3] = static_cast<Byte>(v.hBlanking & 0xFFu);
    d[4] = static_cast<Byte>(((v.hActive >> 8) << 4) | (v.hBlanking >> 8));
    d[5] = static_cast<Byte>(v.vActive & 0xFFu);
    d[6] = static_cast<Byte>(v.vBlanking & 0xFFu);
    d[7] = static_cast<Byte>(((v.vActive >> 8) << 4) | (v.vBlanking >> 8));
    d[8] = static_cast<Byte>(v.hFrontPorch & 0xFFu);
    d[9] = static_cast<Byte>(v.hSync & 0xFFu);
    d[10] = static_cast<Byte>(((v.vFrontPorch & 0x0Fu) << 4) | (v.vSync & 0x0Fu));
    d[11] = static_cast<Byte>(((v.hFrontPorch >> 8) << 6) | ((v.hSync >> 8) << 4) |
                              ((v.vFrontPorch >> 4) << 2) | (v.vSync >> 4));
    d[12] = static_cast<Byte>(v.hImageSize & 0xFFu);
    d[13] = static_cast<Byte>(v.vImageSize & 0xFFu);
    d[14] = static_cast<Byte>(((v.hImageSize >> 8) << 4) | (v.vImageSize >> 8));
    d[15] = static_cast<Byte>(v.hBorder);
    d[16] = static_cast<Byte>(v.vBorder);
    return true;
}

Bool EncodeDetailedTimingBytes(const T_DETAILED_TIMING& timing, Byte* d, QString& refusal)
{
    const T_FORMAT_PARAMETERS& f = timing.format;
    if (timing.stereoMode < 0 || timing.stereoMode > 7)
    {
        refusal = QStringLiteral("Stereo mode does not fit in a detailed timing descriptor: ") +
                  QString::number(timing.stereoMode);
        return false;
    }
    if (timing.syncType < 0 || timing.syncType > 3)
    {
        refusal = QStringLiteral("Sync type does not fit in a detailed timing descriptor: ") +
                  QString::number(timing.syncType);
        return false;
    }

    T_DETAILED_TIMING_FIELDS fields;
    fields.pixelClock = f.pixelClock;
    fields.hActive = f.hActive;
    // Word arithmetic, the inverse of the decoding: a descriptor whose porches
    // and sync exceed its blanking decodes to a wrapped back porch and is
    // written back with its own blanking.
    fields.hBlanking = static_cast<Word>(f.hFrontPorch + f.hSync + f.hBackPorch);
    fields.vActive = f.vActive;
    fields.vBlanking = static_cast<Word>(f.vBackPorch + f.vFrontPorch + f.vSync);
    fields.hFrontPorch = f.hFrontPorch;
    fields.hSync = f.hSync;
    fields.vFrontPorch = f.vFrontPorch;
    fields.vSync = f.vSync;
    fields.hImageSize = timing.hImageSize;
    fields.vImageSize = timing.vImageSize;
    fields.hBorder = timing.hBorder;
    fields.vBorder = timing.vBorder;

    Byte packed[DETAILED_TIMING_DESCRIPTOR_SIZE] = {};
    if (!PackDetailedTimingFields(fields, packed, refusal))
    {
        return false;
    }
    // Byte 17: interlace flag (the record's, not the scan type), stereo code
    // bits 2-1 in bits 6-5 and bit 0 in bit 0, sync code, polarities.
    const DWord stereo = DWord(timing.stereoMode);
    packed[17] = static_cast<Byte>((timing.interlaced ? 0x80u : 0u) | (((stereo >> 1) & 3u) << 5) |
                                   (stereo & 1u) | ((DWord(timing.syncType) & 3u) << 3) |
                                   ((f.vSyncPositive & 1u) << 2) | ((f.hSyncPositive & 1u) << 1));
    for (int k = 0; k < DETAILED_TIMING_DESCRIPTOR_SIZE; ++k)
    {
        d[k] = packed[k];
    }
    return true;
}
