#ifndef FORMAT_UTILS_FORMAT_H
#define FORMAT_UTILS_FORMAT_H

// The video format record that describes a timing everywhere in the program,
// its codes, and the small aspect-ratio and integer helpers that go with it.

#include <QMetaType>
#include <QString>

#include "MODULES/QT_TYPES/TYPES_Global.h"

// Where a format record comes from.
enum T_FORMAT_SOURCE : DWord
{
    FORMAT_SOURCE_BROADCAST = 0, // row of the broadcast table
    FORMAT_SOURCE_DMT = 1,       // row of the VESA DMT table
    FORMAT_SOURCE_CEA = 2,       // row of the CEA-861 VIC table
    FORMAT_SOURCE_CVT = 3,       // computed by the CVT generator
    FORMAT_SOURCE_GTF = 4,       // computed by the GTF generator
    FORMAT_SOURCE_OTHER = 5,     // row of the other-formats table
    FORMAT_SOURCE_DISPLAYID = 6  // decoded from a DisplayID detailed timing
};

// Family of a format, as the wizard's family buttons filter them.
enum T_FORMAT_FAMILY : DWord
{
    FORMAT_FAMILY_SDTV = 0,
    FORMAT_FAMILY_EDTV = 1,
    FORMAT_FAMILY_HDTV = 2,
    FORMAT_FAMILY_UHDTV = 3,
    FORMAT_FAMILY_COMPUTER = 4
};

// Picture aspect ratio code. Codes 0 to 8 have entries in the three aspect
// ratio tables; 1:1 is used only by the DisplayID timing aspect maps.
enum T_ASPECT_RATIO : DWord
{
    ASPECT_5_4 = 0,
    ASPECT_4_3 = 1,
    ASPECT_16_10 = 2,
    ASPECT_15_9 = 3,
    ASPECT_16_9 = 4,
    ASPECT_256_135 = 5,
    ASPECT_21_9 = 6,
    ASPECT_64_27 = 7,
    ASPECT_UNDEFINED = 8,
    ASPECT_1_1 = 9
};

// Scan code. 0 is progressive; the three interlaced kinds are told apart only
// where a caller needs it (a detailed timing descriptor carries kind 3 only).
enum T_SCAN_TYPE : DWord
{
    SCAN_TYPE_PROGRESSIVE = 0,
    SCAN_TYPE_INTERLACED_1 = 1, // CEA-861 interlaced rows, broadcast 576i/1080i, DisplayID interlace
    SCAN_TYPE_INTERLACED_2 = 2, // broadcast 480i and 1035i
    SCAN_TYPE_INTERLACED_3 = 3  // DMT 1024x768i, 1080PsF, CVT output, decoded detailed timings
};

// One video timing. A default-built record is the all-zero record (every
// number 0, a null name). It stays an aggregate so tables can list their rows
// as brace initialisers; copies share the name, and a move-constructed record
// takes the name over and leaves the source's name null.
// Interlaced records hold their two fields either per field (each set counts
// the lines of one field) or doubled (each set holds its field's values times
// two, so vActive is the frame's active height).
typedef struct _FORMAT_PARAMETERS
{
    QWord pixelClock = 0;     // Hz
    DWord refreshRate = 0;    // mHz; the field rate for interlaced formats
    DWord lineRate = 0;       // Hz
    Word hTotal = 0;          // pixels per line, blanking included
    Word vTotal = 0;          // lines per frame, blanking included (both fields)
    QString name;             // display name
    Byte vSync = 0;           // lines
    Word vBackPorch = 0;      // lines (first field when interlaced)
    Word vActive = 0;         // lines (first field when interlaced)
    Word vFrontPorch = 0;     // lines (first field when interlaced)
    Word vBackPorch2 = 0;     // second field; 0 when progressive
    Word vActive2 = 0;        // second field; 0 when progressive
    Word vFrontPorch2 = 0;    // second field; 0 when progressive
    Word hSync = 0;           // pixels
    Word hBackPorch = 0;      // pixels
    Word hActive = 0;         // pixels
    Word hFrontPorch = 0;     // pixels
    Word broadcastWord1 = 0;  // carried by broadcast rows only
    Word broadcastWord2 = 0;  // carried by broadcast rows only
    Word interlaced = 0;      // 1 in interlaced table rows and CVT interlaced output
    Word field2StartLine = 0; // first line of the second field; 0 when not interlaced
    Byte tableRow = 0;        // row in the source table; 255 when computed or decoded
    T_FORMAT_SOURCE source = FORMAT_SOURCE_BROADCAST;
    T_FORMAT_FAMILY family = FORMAT_FAMILY_SDTV;
    T_ASPECT_RATIO aspectRatio = ASPECT_5_4;
    T_SCAN_TYPE scanType = SCAN_TYPE_PROGRESSIVE;
    Byte broadcastFlag1 = 0;  // carried by broadcast rows only
    Byte vSyncPositive = 0;   // 1 when the vertical sync pulse is positive
    Byte hSyncPositive = 0;   // 1 when the horizontal sync pulse is positive
    Byte broadcastFlag2 = 0;  // carried by broadcast rows only
    Byte pixelRepetition = 0; // 1, 2 or 4
    Word vic = 0;             // CTA-861 video identification code; 0 when none
} T_FORMAT_PARAMETERS;

// A queued slot receives a pointer to a table row.
Q_DECLARE_METATYPE(const T_FORMAT_PARAMETERS*)

// Width term, height term and ratio in thousandths of codes 0 to 8.
extern const Word ASPECT_RATIO_WIDTH[9];
extern const Word ASPECT_RATIO_HEIGHT[9];
extern const Word ASPECT_RATIO_PER_MILLE[9];

// Table entries of an aspect ratio code; 0 for a code outside 0 to 8.
Word GetAspectRatioWidth(int code);
Word GetAspectRatioHeight(int code);
Word GetAspectRatioPerMille(int code);

// Aspect ratio code (0 to 8) of an active size. Exact: the height must equal
// the width scaled by the ratio, truncated. Tolerant: the ratio in thousandths
// must lie within 25 of the code's value. 8 (ASPECT_UNDEFINED) when none fits.
int GetAspectRatioIndex(Word hActive, Word vActive, Bool exact);

// True for every interlaced scan kind.
Bool IsInterlaced(T_SCAN_TYPE scanType);

// lo <= x <= hi, both ends included.
Bool InRange(DWord x, DWord lo, DWord hi);
Bool InRangeSigned(SDWord x, SDWord lo, SDWord hi);

// a * b / c in 64 bits, truncated. c must not be 0.
QWord MulDiv(DWord a, DWord b, DWord c);
// a * b / c in 64 bits, rounded half up. c must not be 0.
QWord MulDivRound(DWord a, DWord b, DWord c);
// b * (a / c) + b * (a % c) / c in 32-bit arithmetic (products wrap). c must not be 0.
DWord MulDivSplit(DWord a, DWord b, DWord c);

// a - b modulo 2^32.
DWord Difference(DWord a, DWord b);

// ---------------------------------------------------------------------------
// CVT timing generation

// Blanking kinds of a CVT request; any value above 2 means version 3.
enum T_CVT_BLANKING_TYPE : DWord
{
    CVT_CRT = 0,
    CVT_REDUCED_BLANKING_V1 = 1,
    CVT_REDUCED_BLANKING_V2 = 2,
    CVT_REDUCED_BLANKING_V3 = 3
};

// A CVT request.
typedef struct _CVT_PARAMETERS
{
    Word hActive = 0;       // pixels
    Word vActive = 0;       // lines of the whole frame (both fields when interlaced)
    DWord refreshRate = 0;  // mHz, the frame rate
    Word margin = 0;        // per mille of the active size, on each side
    DWord blankingType = 0; // T_CVT_BLANKING_TYPE
    Bool interlaced = false;
    Bool exactClock = false; // false: the clock is rounded down to a 0.25 MHz step
    Word hBlankV3 = 0;       // pixels, horizontal blank of reduced blanking version 3
} T_CVT_PARAMETERS;

// Vertical sync width by aspect ratio code, for CRT and reduced blanking v1.
extern const Byte CVT_VSYNC_BY_ASPECT[9];

// Fills format with the CVT timing of the request. A request with a zero
// width, height or rate leaves format untouched and gives true. Otherwise the
// result is true when the width was rounded down to a multiple of 8 (CRT and
// reduced blanking v1), false when not. A request whose line period would be
// 0, or whose timing does not fit the record's fields, is traced and refused:
// false, format untouched. Interlaced output holds the field rate in
// refreshRate and the clock of the whole frame in pixelClock.
Bool ComputeCvtFormat(const T_CVT_PARAMETERS* request, T_FORMAT_PARAMETERS* format);

// Rebuilds the active size, porches, syncs, clock and name of a CVT record
// from its vTotal, refreshRate, lineRate, vSync and polarities. Returns
// IsCvtFormat of the result; a reduced-blanking record with vSync 8, or one
// that cannot be rebuilt (traced), is left untouched and gives false.
Bool RecomputeCvtFormat(T_FORMAT_PARAMETERS* format);

Bool IsCvtFormat(const T_FORMAT_PARAMETERS* format);
Bool IsCvtReducedBlanking(const T_FORMAT_PARAMETERS* format);
// 0 for CRT polarities, else 1, 2 or 3 from vSync and the back porch.
int GetCvtReducedBlankingVersion(const T_FORMAT_PARAMETERS* format);

// ---------------------------------------------------------------------------
// GTF timing generation

// A GTF request.
typedef struct _GTF_PARAMETERS
{
    Word hActive = 0;      // pixels
    Word vActive = 0;      // lines of the whole frame
    DWord refreshRate = 0; // mHz, the frame rate
    Word margin = 0;       // per mille of the active size, on each side
    Bool interlaced = false;
} T_GTF_PARAMETERS;

// Fills format with the GTF timing of the request (default parameters).
// Zero width, height or rate: true, format untouched. Otherwise true when the
// width was changed by rounding to the nearest multiple of 8. A request whose
// line period would be 0, or whose timing does not fit the record (a negative
// porch included), is traced and refused: false, format untouched.
Bool ComputeGtfFormat(const T_GTF_PARAMETERS* request, T_FORMAT_PARAMETERS* format);

// Rebuilds a GTF record for the aspect ratio from its vTotal, refreshRate,
// lineRate and vSync. Returns IsGtfFormat of the result; a record that cannot
// be rebuilt (traced) is left untouched and gives false.
Bool RecomputeGtfFormat(T_FORMAT_PARAMETERS* format, T_ASPECT_RATIO aspect);

Bool IsGtfFormat(const T_FORMAT_PARAMETERS* format);

// ---------------------------------------------------------------------------
// Interface bandwidth check

// Video interfaces with a known maximum video data rate.
enum T_VIDEO_INTERFACE : DWord
{
    VIDEO_INTERFACE_HDMI_1_4 = 0, // 8.16 Gbit/s
    VIDEO_INTERFACE_HDMI_2_0 = 1, // 14.4 Gbit/s
    VIDEO_INTERFACE_HDMI_2_1 = 2, // 42.6 Gbit/s
    VIDEO_INTERFACE_DP_1_2 = 3,   // 17.28 Gbit/s, no YCbCr 4:2:0
    VIDEO_INTERFACE_DP_1_3 = 4,   // 25.92 Gbit/s
    VIDEO_INTERFACE_DP_1_4 = 5,   // 25.92 Gbit/s
    VIDEO_INTERFACE_DP_2_0 = 6,   // 77.37 Gbit/s
    VIDEO_INTERFACE_DVI = 7       // 3.96 Gbit/s
};

// Pixel encodings, by the colour components one pixel carries on average.
enum T_COLOR_FORMAT : DWord
{
    COLOR_FORMAT_RGB = 0,       // 3
    COLOR_FORMAT_YCBCR_444 = 1, // 3
    COLOR_FORMAT_YCBCR_422 = 2, // 2
    COLOR_FORMAT_YCBCR_420 = 3  // 1.5
};

// True when the format's video data rate (pixel clock x bits per component x
// components per pixel) does not exceed the interface's limit. An unknown
// interface gives false; an unknown colour format is traced and gives false.
Bool FormatPassInInterface(const T_FORMAT_PARAMETERS* format, T_VIDEO_INTERFACE videoInterface,
                           DWord bitsPerComponent, T_COLOR_FORMAT colorFormat);
// The same check on a pixel clock alone, with plain index values.
Bool FormatPassInInterface(const QWord* pixelClockHz, DWord interfaceIndex, DWord bitsPerComponent,
                           DWord colorFormat);

#endif // FORMAT_UTILS_FORMAT_H
