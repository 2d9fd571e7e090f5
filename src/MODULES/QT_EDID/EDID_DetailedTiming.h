#ifndef EDID_DETAILEDTIMING_H
#define EDID_DETAILEDTIMING_H

// The 18-byte detailed timing descriptor (DTD) shared by the base block and
// the CTA-861 extensions: its decoded record and the codec both ways.

#include <QString>

#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_Format.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

// Size of a descriptor.
constexpr int DETAILED_TIMING_DESCRIPTOR_SIZE = 18;

// One decoded detailed timing descriptor.
typedef struct _DETAILED_TIMING
{
    Word hImageSize = 0; // mm
    Word hBorder = 0;    // pixels, each side
    Word vImageSize = 0; // mm
    Word vBorder = 0;    // lines, each side
    Bool interlaced = false;
    Word hBlanking = 0; // as stored; filled when decoding, not used when encoding
    Word vBlanking = 0; // as stored; filled when decoding, not used when encoding
    T_FORMAT_PARAMETERS format;
    SDWord stereoMode = 0; // byte 17 bits 6-5 times 2 plus bit 0
    SDWord syncType = 0;   // byte 17 bits 4-3
} T_DETAILED_TIMING;

// The raw field values of a descriptor's bytes 0-16, before they are packed.
typedef struct _DETAILED_TIMING_FIELDS
{
    QWord pixelClock = 0; // Hz; stored in 10 kHz units
    DWord hActive = 0;
    DWord hBlanking = 0;
    DWord vActive = 0;
    DWord vBlanking = 0;
    DWord hFrontPorch = 0;
    DWord hSync = 0;
    DWord vFrontPorch = 0;
    DWord vSync = 0;
    DWord hImageSize = 0;
    DWord vImageSize = 0;
    DWord hBorder = 0;
    DWord vBorder = 0;
} T_DETAILED_TIMING_FIELDS;

// Line rate (Hz) and refresh rate (mHz) of a timing from its clock and totals;
// a total of 0 counts as 1. The fraction of the line rate is kept in the
// refresh rate: 25175000 Hz over 800 x 525 gives 31468 Hz and 59940 mHz.
void ComputeDetailedTimingRates(QWord pixelClock, Word hTotal, Word vTotal, DWord& lineRate,
                                DWord& refreshRate);

// Decodes the 18 bytes at descriptor into timing (every field is rewritten);
// the format gets the given name. The caller checks beforehand that bytes 0-1
// are not both zero.
void DecodeDetailedTimingBytes(const Byte* descriptor, const QString& name, T_DETAILED_TIMING& timing);

// Checks that every field fits its bits (and that the clock is neither 0 nor
// above 655.35 MHz, so the bytes stay a timing) and writes bytes 0-16. On a
// value that does not fit it returns false with the reason in refusal and
// writes nothing; the caller traces the reason.
Bool PackDetailedTimingFields(const T_DETAILED_TIMING_FIELDS& fields, Byte* descriptor, QString& refusal);

// Encodes timing into the 18 bytes at descriptor, all rewritten. H blanking
// and V blanking come from the porches and syncs. Refuses as
// PackDetailedTimingFields does, and also a stereo code above 7 or a sync code
// above 3; then nothing is written. The caller recomputes its checksum.
Bool EncodeDetailedTimingBytes(const T_DETAILED_TIMING& timing, Byte* descriptor, QString& refusal);

#endif // EDID_DETAILEDTIMING_H
