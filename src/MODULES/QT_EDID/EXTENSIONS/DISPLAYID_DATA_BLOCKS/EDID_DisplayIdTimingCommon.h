#ifndef EDID_DISPLAYIDTIMINGCOMMON_H
#define EDID_DISPLAYIDTIMINGCOMMON_H

// Work shared by the DisplayID timing blocks (Type I to VI): the descriptor
// list kept next to the decoded timings, the little-endian and minus-1 fields,
// the aspect codes, and the format record filled from a timing.
//
// The list helpers are templates over the block class: BLOCK names its
// T_DESCRIPTOR (with a Byte bytes[] array), its T_TIMING, its DESCRIPTOR_SIZE
// and its DecodeTimingDescriptor / EncodeTimingDescriptor.

#include <QByteArray>
#include <QList>

#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_Format.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

// ---------------------------------------------------------------------------
// Fields

// Value minus 1 in unsigned 32-bit arithmetic; the caller masks it to its field.
DWord FieldLess1(SDWord value);

// A horizontal value in pixels to its field: the nearest multiple of 8,
// counted in eights, minus 1 (a negative value counts as 0 eights; unsigned,
// the caller masks it to its bits).
DWord NearestEightsLess1(SDWord pixels);

DWord ReadLe16(const Byte* bytes);
void WriteLe16(Byte* bytes, DWord value);
// Low 24 bits of value, little-endian.
void WriteLe24(Byte* bytes, QWord value);

// A 24-bit clock field in units of 10 kHz, minus 1, to hertz; 64-bit, since
// the field reaches 167,772,160,000 Hz.
QWord Clock10kHzToHertz(const Byte* bytes);

// DisplayID aspect code (0-15) to aspect ratio and back: codes 9-15 read as
// not defined, a ratio without a code (21:9) is written as code 8.
T_ASPECT_RATIO DisplayIdAspectRatioOfCode(Byte code);
Byte DisplayIdCodeOfAspectRatio(T_ASPECT_RATIO ratio);
// The reserved aspect code (9-15) in bits 3-0 of a descriptor byte, else 0.
Byte KeptAspectCode(Byte byte);
// The code of a ratio; a kept reserved code while the ratio is still the
// "not defined" it reads as.
Byte AspectCodeToWrite(T_ASPECT_RATIO ratio, Byte keptCode);

// ---------------------------------------------------------------------------
// Descriptor lists

// One descriptor from size bytes of payload at offset; the caller has checked
// that they lie within it. Bytes past size stay 0.
template <typename DESCRIPTOR>
DESCRIPTOR DescriptorFromBytes(const QByteArray& payload, SDWord offset, SDWord size)
{
    DESCRIPTOR descriptor;
    for (SDWord i = 0; i < size; ++i)
    {
        descriptor.bytes[i] = static_cast<Byte>(payload.at(offset + i));
    }
    return descriptor;
}

// Cuts the payload into whole descriptors (a tail shorter than one is
// ignored) and appends each with its decoded timing.
template <typename BLOCK>
void DecodeDescriptorList(const BLOCK& block, const QByteArray& payload,
                          QList<typename BLOCK::T_DESCRIPTOR>& descriptors,
                          QList<typename BLOCK::T_TIMING>& timings)
{
    const SDWord count = static_cast<SDWord>(payload.size()) / BLOCK::DESCRIPTOR_SIZE;
    for (SDWord k = 0; k < count; ++k)
    {
        const auto descriptor = DescriptorFromBytes<typename BLOCK::T_DESCRIPTOR>(
            payload, k * BLOCK::DESCRIPTOR_SIZE, BLOCK::DESCRIPTOR_SIZE);
        descriptors.append(descriptor);
        timings.append(block.DecodeTimingDescriptor(descriptor));
    }
}

// Replaces the descriptors with the encoding of every timing and returns the
// payload: those descriptors back to back.
template <typename BLOCK>
QByteArray EncodeDescriptorList(const BLOCK& block, const QList<typename BLOCK::T_TIMING>& timings,
                                QList<typename BLOCK::T_DESCRIPTOR>& descriptors)
{
    descriptors.clear();
    QByteArray payload;
    payload.reserve(timings.size() * BLOCK::DESCRIPTOR_SIZE);
    for (const auto& timing : timings)
    {
        const auto descriptor = block.EncodeTimingDescriptor(timing);
        descriptors.append(descriptor);
        payload.append(reinterpret_cast<const char*>(descriptor.bytes), BLOCK::DESCRIPTOR_SIZE);
    }
    return payload;
}

// Payload length := the payload's size (modulo 256), tag := tag, then the raw
// bytes are rebuilt; the revision and the header flags stay.
void StoreTimingPayload(CLASS_ABSTRACT_DATA_BLOCK& block, Byte tag, const QByteArray& payload);

// ---------------------------------------------------------------------------
// Preferred format

// The first timing marked preferred, nullptr when there is none.
template <typename TIMING> const TIMING* FirstPreferredTiming(const QList<TIMING>& timings)
{
    for (const TIMING& timing : timings)
    {
        if (timing.preferred)
        {
            return &timing;
        }
    }
    return nullptr;
}

// Blank and total of a detailed timing, summed in 32-bit unsigned arithmetic.
template <typename TIMING> DWord HorizontalBlank(const TIMING& timing)
{
    return static_cast<DWord>(timing.hFrontPorch) + static_cast<DWord>(timing.hSyncWidth) +
           static_cast<DWord>(timing.hBackPorch);
}

template <typename TIMING> DWord VerticalBlank(const TIMING& timing)
{
    return static_cast<DWord>(timing.vFrontPorch) + static_cast<DWord>(timing.vSyncWidth) +
           static_cast<DWord>(timing.vBackPorch);
}

template <typename TIMING> DWord HorizontalTotal(const TIMING& timing)
{
    return static_cast<DWord>(timing.hActive) + HorizontalBlank(timing);
}

template <typename TIMING> DWord VerticalTotal(const TIMING& timing)
{
    return static_cast<DWord>(timing.vActive) + VerticalBlank(timing);
}

// Refresh rate in millihertz counted in whole hertz (the clock divided by the
// totals, truncated); a zero total (a timing never filled in) gives 0 instead
// of a division by zero.
DWord WholeHertzRefreshRate(QWord pixelClock, DWord hTotal, DWord vTotal);

// Fills the whole format from a detailed timing (one with porches, sync widths
// and polarities); the clock in hertz, the refresh rate in millihertz and the
// aspect ratio are the caller's, since each block type holds them its own way.
// The line rate follows from the refresh rate.
template <typename TIMING>
void FillDetailedTimingFormat(const TIMING& timing, QWord pixelClock, DWord refreshRate,
                              T_ASPECT_RATIO aspectRatio, T_FORMAT_PARAMETERS& format)
{
    const DWord hTotal = HorizontalTotal(timing);
    const DWord vTotal = VerticalTotal(timing);
    format.pixelClock = pixelClock;
    format.hTotal = static_cast<Word>(hTotal);
    format.vTotal = static_cast<Word>(vTotal);
    format.refreshRate = refreshRate;
    format.lineRate = static_cast<DWord>(vTotal * format.refreshRate / 1000);
    format.vSync = static_cast<Byte>(timing.vSyncWidth);
    format.vBackPorch = static_cast<Word>(timing.vBackPorch);
    format.vActive = static_cast<Word>(timing.vActive);
    format.vFrontPorch = static_cast<Word>(timing.vFrontPorch);
    format.vBackPorch2 = 0;
    format.vActive2 = 0;
    format.vFrontPorch2 = 0;
    format.hSync = static_cast<Word>(timing.hSyncWidth);
    format.hBackPorch = static_cast<Word>(timing.hBackPorch);
    format.hActive = static_cast<Word>(timing.hActive);
    format.hFrontPorch = static_cast<Word>(timing.hFrontPorch);
    format.broadcastWord1 = 0;
    format.broadcastWord2 = 0;
    format.interlaced = 0;
    format.field2StartLine = 0;
    format.aspectRatio = aspectRatio;
    format.scanType = timing.interlaced ? SCAN_TYPE_INTERLACED_1 : SCAN_TYPE_PROGRESSIVE;
    format.source = FORMAT_SOURCE_DISPLAYID;
    format.family = FORMAT_FAMILY_COMPUTER;
    format.broadcastFlag1 = 0;
    format.broadcastFlag2 = 0;
    format.vSyncPositive = timing.vSyncPositive ? 1 : 0;
    format.hSyncPositive = timing.hSyncPositive ? 1 : 0;
    format.pixelRepetition = 1;
}

// The CVT request of a short timing (Type III, Type V): no margins, the exact
// clock, an 80-pixel horizontal blank for reduced blanking version 3.
T_CVT_PARAMETERS ShortTimingCvtRequest(Word hActive, Word vActive, SDWord refreshRateHz, DWord blankingType,
                                       Bool interlaced);

#endif // EDID_DISPLAYIDTIMINGCOMMON_H
