#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_Format.h"

#include <algorithm>
#include <limits>

#include "MODULES/QT_TRACES/TRACES_Message.h"

static_assert(sizeof(void*) != 8 || sizeof(T_FORMAT_PARAMETERS) == 104,
              "the format record keeps its 104-byte layout on 64-bit builds");

// 4:3 and 21:9 are rounded up (1334, 2334) on purpose: the tolerant aspect
// search and the DisplayID short timings rely on these exact figures.
const Word ASPECT_RATIO_WIDTH[9] = {5, 4, 16, 15, 16, 256, 21, 64, 1};
const Word ASPECT_RATIO_HEIGHT[9] = {4, 3, 10, 9, 9, 135, 9, 27, 1};
const Word ASPECT_RATIO_PER_MILLE[9] = {1250, 1334, 1600, 1667, 1778, 1896, 2334, 2370, 0};

// Registers the pointer type at start-up so queued connections can carry it
// and the name is known before the first connection is made.
[[maybe_unused]] static const int FORMAT_POINTER_META_TYPE = qRegisterMetaType<const T_FORMAT_PARAMETERS*>();

Word GetAspectRatioWidth(int code)
{
    return (code >= 0 && code < 9) ? ASPECT_RATIO_WIDTH[code] : 0;
}

Word GetAspectRatioHeight(int code)
{
    return (code >= 0 && code < 9) ? ASPECT_RATIO_HEIGHT[code] : 0;
}

Word GetAspectRatioPerMille(int code)
{
    return (code >= 0 && code < 9) ? ASPECT_RATIO_PER_MILLE[code] : 0;
}

int GetAspectRatioIndex(Word hActive, Word vActive, Bool exact)
{
    if (exact)
    {
        for (int i = 0; i < int(ASPECT_UNDEFINED); i++)
        {
            const DWord scaled = (DWord(hActive) * ASPECT_RATIO_HEIGHT[i]) / ASPECT_RATIO_WIDTH[i];
            if (scaled == vActive)
            {
                return i;
            }
        }
        return ASPECT_UNDEFINED;
    }

    // Ratio in thousandths, rounded half up.
    const DWord ratio = (vActive == 0) ? 0 : (1000 * DWord(hActive) + vActive / 2) / vActive;
    // The 21:9 and 64:27 windows overlap; the lower code wins.
    for (int i = 0; i < int(ASPECT_UNDEFINED); i++)
    {
        if (InRange(ratio, DWord(ASPECT_RATIO_PER_MILLE[i]) - 25, DWord(ASPECT_RATIO_PER_MILLE[i]) + 25))
        {
            return i;
        }
    }
    return ASPECT_UNDEFINED;
}

Bool IsInterlaced(T_SCAN_TYPE scanType)
{
    return scanType != SCAN_TYPE_PROGRESSIVE;
}

Bool InRange(DWord x, DWord lo, DWord hi)
{
    return lo <= x && x <= hi;
}

Bool InRangeSigned(SDWord x, SDWord lo, SDWord hi)
{
    return lo <= x && x <= hi;
}

QWord MulDiv(DWord a, DWord b, DWord c)
{
    return (QWord(a) * b) / c;
}

QWord MulDivRound(DWord a, DWord b, DWord c)
{
    return (QWord(a) * b + c / 2) / c;
}

DWord MulDivSplit(DWord a, DWord b, DWord c)
{
    // Every product wraps at 32 bits.
    const DWord whole = DWord(b * (a / c));
    const DWord part = DWord(b * (a % c)) / c;
    return DWord(whole + part);
}

DWord Difference(DWord a, DWord b)
{
    return DWord(a - b);
}

// ---------------------------------------------------------------------------
// Shared by the CVT and GTF generators. Every intermediate value is a signed
// 64-bit integer, so large requests keep their true clock and a negative
// difference shows as negative instead of wrapping; a result is written to the
// record only after every value was checked against its field's width.

namespace
{

constexpr qint64 NS_PER_S = 1000000000;
constexpr qint64 WORD_MAX = 0xFFFF;
constexpr qint64 DWORD_MAX = 0xFFFFFFFF;

enum T_TIMING_STATUS
{
    TIMING_OK,
    TIMING_RATE_OUT_OF_RANGE, // line period or line rate would be 0
    TIMING_SIZE_OUT_OF_RANGE  // a value does not fit its field, or a porch is negative
};

Bool Fits(qint64 value, qint64 max)
{
    return value >= 0 && value <= max;
}

// Field period in ns of a field rate in mHz.
qint64 FieldPeriodNs(qint64 fieldRateMilliHz)
{
    return (NS_PER_S / fieldRateMilliHz) * 1000 + ((NS_PER_S % fieldRateMilliHz) * 1000) / fieldRateMilliHz;
}

// Estimated line period in ns: the field time less the minimum vertical
// blank, over d half lines, rounded to the nearest ns. 0 when unusable.
qint64 LinePeriodNs(qint64 fieldPeriod, qint64 minimumBlankNs, qint64 halfLines)
{
    if (halfLines <= 0 || fieldPeriod <= minimumBlankNs)
    {
        return 0;
    }
    return (2 * (fieldPeriod - minimumBlankNs) + halfLines / 2) / halfLines;
}

// R x lines x hTotal / 1000 without leaving 64 bits.
qint64 ClockOfLines(qint64 rateMilliHz, qint64 lines, qint64 hTotal)
{
    const qint64 lineCount = rateMilliHz * lines;
    return (lineCount / 1000) * hTotal + ((lineCount % 1000) * hTotal) / 1000;
}

// The values of a computed timing before they go into the record.
struct T_TIMING
{
    qint64 hActive = 0, hSync = 0, hBackPorch = 0, hFrontPorch = 0, hTotal = 0;
    qint64 vSync = 0, vBackPorch = 0, vActive = 0, vFrontPorch = 0, vTotal = 0;
    qint64 vBackPorch2 = 0, vActive2 = 0, vFrontPorch2 = 0, field2StartLine = 0;
    qint64 pixelClock = 0, refreshRate = 0, lineRate = 0;
    qint64 nameHeight = 0;
};

Bool TimingFits(const T_TIMING& t)
{
    return Fits(t.hActive, WORD_MAX) && Fits(t.hSync, WORD_MAX) && Fits(t.hBackPorch, WORD_MAX) &&
           Fits(t.hFrontPorch, WORD_MAX) && Fits(t.hTotal, WORD_MAX) && t.hTotal > 0 && Fits(t.vSync, 0xFF) &&
           Fits(t.vBackPorch, WORD_MAX) && Fits(t.vActive, WORD_MAX) && Fits(t.vFrontPorch, WORD_MAX) &&
           Fits(t.vTotal, WORD_MAX) && t.vTotal > 0 && Fits(t.vBackPorch2, WORD_MAX) &&
           Fits(t.vActive2, WORD_MAX) && Fits(t.vFrontPorch2, WORD_MAX) && Fits(t.field2StartLine, WORD_MAX);
}

Bool RatesFit(const T_TIMING& t)
{
    return Fits(t.pixelClock, std::numeric_limits<qint64>::max()) && Fits(t.refreshRate, DWORD_MAX) &&
           Fits(t.lineRate, DWORD_MAX);
}

// Writes a checked timing and the fields every generated record shares.
void StoreTiming(const T_TIMING& t, Bool interlaced, T_ASPECT_RATIO aspect, T_FORMAT_SOURCE source,
                 const char* suffix, T_FORMAT_PARAMETERS* format)
{
    format->pixelClock = QWord(t.pixelClock);
    format->refreshRate = DWord(t.refreshRate);
    format->lineRate = DWord(t.lineRate);
    format->hTotal = Word(t.hTotal);
    format->vTotal = Word(t.vTotal);
    format->name =
        QString::number(t.hActive) + QLatin1Char('x') + QString::number(t.nameHeight) + QLatin1String(suffix);
    format->vSync = Byte(t.vSync);
    format->vBackPorch = Word(t.vBackPorch);
    format->vActive = Word(t.vActive);
    format->vFrontPorch = Word(t.vFrontPorch);
    format->vBackPorch2 = Word(t.vBackPorch2);
    format->vActive2 = Word(t.vActive2);
    format->vFrontPorch2 = Word(t.vFrontPorch2);
    format->hSync = Word(t.hSync);
    format->hBackPorch = Word(t.hBackPorch);
    format->hActive = Word(t.hActive);
    format->hFrontPorch = Word(t.hFrontPorch);
    format->broadcastWord1 = 0;
    format->broadcastWord2 = 0;
    format->interlaced = interlaced ? 1 : 0;
    format->field2StartLine = Word(t.field2StartLine);
    format->tableRow = 255;
    format->source = source;
    format->family = FORMAT_FAMILY_COMPUTER;
    format->aspectRatio = aspect;
    format->scanType = interlaced ? SCAN_TYPE_INTERLACED_3 : SCAN_TYPE_PROGRESSIVE;
    format->broadcastFlag1 = 0;
    format->broadcastFlag2 = 0;
    format->pixelRepetition = 1;
    format->vic = 0;
}

// Rates of a generated timing. The request's rate is the frame rate; the
// record holds the field rate (twice it when interlaced) and the clock of the
// whole frame (t.vTotal lines per frame).
void SetExactRates(T_TIMING& t, qint64 frameRate, qint64 fields, qint64 lineRate)
{
    t.pixelClock = ClockOfLines(frameRate, t.vTotal, t.hTotal);
    t.refreshRate = frameRate * fields;
    t.lineRate = lineRate;
}

// Clock rounded down to a 0.25 MHz step, then line and field rates from it.
void SetSteppedRates(T_TIMING& t, qint64 fields, qint64 lineRate)
{
    t.pixelClock = (lineRate * t.hTotal / 250000) * 250000;
    t.lineRate = (t.pixelClock + t.hTotal / 2) / t.hTotal;
    t.refreshRate = (t.lineRate * 1000 * fields + t.vTotal / 2) / t.vTotal;
}

// Vertical totals of the frame from one field's values.
void SetVerticalFrame(T_TIMING& t, Bool interlaced, qint64 fieldTotal, qint64 secondFrontPorch,
                      qint64 field2Start)
{
    if (interlaced)
    {
        t.vTotal = 2 * fieldTotal + 1;
        t.vActive2 = t.vActive;
        t.vBackPorch2 = t.vBackPorch;
        t.vFrontPorch2 = secondFrontPorch;
        t.field2StartLine = field2Start;
        t.nameHeight = 2 * t.vActive;
    }
    else
    {
        t.vTotal = fieldTotal;
        t.nameHeight = t.vActive;
    }
}

T_TIMING_STATUS ComputeCvtTiming(const T_CVT_PARAMETERS& request, T_TIMING& t, Bool& widthRounded)
{
    const qint64 h = request.hActive;
    const qint64 r = request.refreshRate;
    const qint64 m = request.margin;
    const Bool interlaced = request.interlaced;
    const qint64 fields = interlaced ? 2 : 1;
    const qint64 halfLine = interlaced ? 1 : 0;
    const int aspect = GetAspectRatioIndex(request.hActive, request.vActive, true);
    const qint64 vl = interlaced ? request.vActive / 2 : request.vActive;
    const qint64 fieldPeriod = FieldPeriodNs(r * fields);

    widthRounded = false;
    if (request.blankingType == CVT_CRT)
    {
        const qint64 hr = h / 8 * 8;
        widthRounded = (hr != h);
        const qint64 ml = hr * m / 1000;
        const qint64 mt = m * vl / 1000;
        const qint64 p = LinePeriodNs(fieldPeriod, 550000, 2 * (vl + 2 * mt + 3) + halfLine);
        if (p == 0)
        {
            return TIMING_RATE_OUT_OF_RANGE;
        }
        // Duty cycle in thousandths of a percent, 30 % - 300 x P, never below
        // 20 % (a long line period makes it negative: the floor applies too).
        const qint64 c = 30000500 - 300 * p;
        const qint64 d = (c <= 19999999) ? 20000 : c / 1000;
        const qint64 wa = hr + 2 * ml;
        const qint64 blank = (wa * d / (100000 - d)) / 16 * 16;
        t.hTotal = wa + blank;
        t.hSync = (t.hTotal / 100) * 8;
        t.hBackPorch = blank / 2;
        t.hFrontPorch = blank / 2 - t.hSync;
        t.hActive = hr; // the side margins count in hTotal only
        const qint64 l = (NS_PER_S + p / 2) / p;
        if (l == 0)
        {
            return TIMING_RATE_OUT_OF_RANGE;
        }
        const qint64 p2 = (NS_PER_S + l / 2) / l;
        const qint64 s = CVT_VSYNC_BY_ASPECT[aspect];
        // Sync plus back porch, with a back porch of at least 7 lines.
        const qint64 y = std::max(550000 / p2 + 1, s + 7);
        t.vSync = s;
        t.vBackPorch = y - s;
        t.vFrontPorch = 3;
        t.vActive = vl;
        SetVerticalFrame(t, interlaced, vl + y + 3 + 2 * mt, t.vFrontPorch + 1, vl + t.vFrontPorch + y + 1);
        if (hr == 0 || vl == 0 || !TimingFits(t))
        {
            return TIMING_SIZE_OUT_OF_RANGE;
        }
        if (request.exactClock)
        {
            SetExactRates(t, r, fields, l);
        }
        else
        {
            SetSteppedRates(t, fields, l);
        }
    }
    else
    {
        const DWord version = std::min<DWord>(request.blankingType, CVT_REDUCED_BLANKING_V3);
        qint64 halfLines = 0;
        qint64 mt = 0;
        if (version == CVT_REDUCED_BLANKING_V1)
        {
            const qint64 hr = h / 8 * 8;
            widthRounded = (hr != h);
            const qint64 ml = hr * m / 1000;
            t.hActive = hr + 2 * ml; // the side margins count as active here
            t.hTotal = t.hActive + 160;
            t.hFrontPorch = 48;
            t.hSync = 32;
            t.hBackPorch = 80;
            mt = m * vl / 1000;
            halfLines = 2 * (vl + 2 * mt) + halfLine;
        }
        else
        {
            qint64 blank = 80;
            if (version == CVT_REDUCED_BLANKING_V3)
            {
                blank = std::clamp<qint64>(request.hBlankV3 / 8 * 8, 80, 200);
            }
            t.hActive = h;
            t.hTotal = h + blank;
            t.hFrontPorch = 8;
            t.hSync = 32;
            t.hBackPorch = blank - 40;
            halfLines = 2 * vl + halfLine;
        }
        const qint64 p = LinePeriodNs(fieldPeriod, 460000, halfLines);
        if (p == 0)
        {
            return TIMING_RATE_OUT_OF_RANGE;
        }
        const qint64 l = (NS_PER_S + p / 2) / p;
        if (l == 0)
        {
            return TIMING_RATE_OUT_OF_RANGE;
        }
        const qint64 p2 = (NS_PER_S + l / 2) / l;
        const qint64 vbi = 460000 / p2 + 1;
        qint64 s = 8;
        qint64 fieldTotal = 0;
        if (version == CVT_REDUCED_BLANKING_V1)
        {
            s = CVT_VSYNC_BY_ASPECT[aspect];
            // Blanking with a back porch of at least 7 lines.
            const qint64 blankLines = std::max(vbi, s + 10);
            t.vFrontPorch = 3;
            t.vBackPorch = blankLines - s - 3;
            fieldTotal = vl + blankLines + 2 * mt;
        }
        else
        {
            // The front porch may be 0 lines.
            const qint64 blankLines = std::max<qint64>(vbi, 14);
            t.vFrontPorch = blankLines - 14;
            t.vBackPorch = 6;
            fieldTotal = vl + blankLines;
        }
        t.vSync = s;
        t.vActive = vl;
        SetVerticalFrame(t, interlaced, fieldTotal, t.vFrontPorch + 1,
                         vl + t.vFrontPorch + s + t.vBackPorch + 1);
        if (t.hActive == 0 || vl == 0 || !TimingFits(t))
        {
            return TIMING_SIZE_OUT_OF_RANGE;
        }
        if (request.exactClock)
        {
            SetExactRates(t, r, fields, l);
        }
        else if (version == CVT_REDUCED_BLANKING_V1)
        {
            SetSteppedRates(t, fields, l);
        }
        else
        {
            // Line rate from the frame rate and the frame's lines; version 3
            // rounds the line count up for its clock.
            const qint64 lineCount = r * t.vTotal;
            t.lineRate = lineCount / 1000;
            const qint64 clockLines =
                (version == CVT_REDUCED_BLANKING_V3) ? (lineCount + 999) / 1000 : t.lineRate;
            t.pixelClock = clockLines * t.hTotal;
            t.refreshRate = r * fields;
        }
    }
    return RatesFit(t) ? TIMING_OK : TIMING_SIZE_OUT_OF_RANGE;
}

T_TIMING_STATUS ComputeGtfTiming(const T_GTF_PARAMETERS& request, T_TIMING& t, Bool& widthRounded)
{
    const qint64 h = request.hActive;
    const qint64 r = request.refreshRate;
    const qint64 m = request.margin;
    const Bool interlaced = request.interlaced;
    const qint64 fields = interlaced ? 2 : 1;
    const qint64 halfLine = interlaced ? 1 : 0;
    // Lines per field rounded half up, unlike CVT.
    const qint64 vl = interlaced ? (qint64(request.vActive) + 1) / 2 : request.vActive;
    const qint64 hr = (h + 4) / 8 * 8;
    widthRounded = (hr != h);
    const qint64 ml = hr * m / 1000;
    const qint64 mt = m * vl / 1000;
    t.hActive = hr + 2 * ml;
    const qint64 p = LinePeriodNs(FieldPeriodNs(r * fields), 550000, 2 * (vl + 2 * mt + 1) + halfLine);
    if (p == 0)
    {
        return TIMING_RATE_OUT_OF_RANGE;
    }
    // Duty cycle in thousandths of a percent, 30 % - 0.3 x P; a negative one
    // has no meaningful blank and is refused below.
    const qint64 d = (7680000 - 76 * p - 800 * p / 1000) / 256;
    const qint64 x = t.hActive * d / (100000 - d);
    const qint64 blank = (x + 8) / 16 * 16;
    t.hTotal = t.hActive + blank;
    t.hSync = (8 * t.hTotal / 100 + 4) / 8 * 8;
    t.hBackPorch = blank / 2;
    t.hFrontPorch = blank / 2 - t.hSync;
    const qint64 l = (NS_PER_S + p / 2) / p;
    if (l == 0)
    {
        return TIMING_RATE_OUT_OF_RANGE;
    }
    const qint64 p2 = (NS_PER_S + l / 2) / l;
    const qint64 y = (550000 + p2 / 2) / p2;
    t.vSync = 3;
    t.vBackPorch = y - 3;
    t.vFrontPorch = 1;
    t.vActive = vl;
    SetVerticalFrame(t, interlaced, vl + y + 1 + 2 * mt, 2, vl + y + 2);
    if (d < 0 || hr == 0 || vl == 0 || !TimingFits(t))
    {
        return TIMING_SIZE_OUT_OF_RANGE;
    }
    SetExactRates(t, r, fields, l);
    return RatesFit(t) ? TIMING_OK : TIMING_SIZE_OUT_OF_RANGE;
}

// What the CVT and GTF generators trace when they give up; empty for TIMING_OK.
QString TimingFailureText(T_TIMING_STATUS status)
{
    switch (status)
    {
    case TIMING_RATE_OUT_OF_RANGE:
        return QStringLiteral("Refresh rate out of range");
    case TIMING_SIZE_OUT_OF_RANGE:
        return QStringLiteral("Format size out of range");
    case TIMING_OK:
        break;
    }
    return QString();
}

// A request without width, height or rate computes nothing and leaves the
// record as it is.
template <typename REQUEST> Bool AsksForNothing(const REQUEST& request)
{
    return request.hActive == 0 || request.vActive == 0 || request.refreshRate == 0;
}

// Runs a generator on a request and, when it succeeds, writes the record with
// the aspect ratio of the requested size. The sync polarities are the caller's.
template <typename REQUEST>
T_TIMING_STATUS
GenerateFormat(const REQUEST& request, T_TIMING_STATUS (*compute)(const REQUEST&, T_TIMING&, Bool&),
               T_FORMAT_SOURCE source, const char* suffix, T_FORMAT_PARAMETERS* format, Bool& widthRounded)
{
    T_TIMING timing;
    const T_TIMING_STATUS status = compute(request, timing, widthRounded);
    if (status == TIMING_OK)
    {
        const T_ASPECT_RATIO aspect =
            T_ASPECT_RATIO(GetAspectRatioIndex(request.hActive, request.vActive, true));
        StoreTiming(timing, request.interlaced, aspect, source, suffix, format);
    }
    return status;
}

} // namespace

// ---------------------------------------------------------------------------
// CVT

const Byte CVT_VSYNC_BY_ASPECT[9] = {7, 4, 6, 7, 5, 10, 10, 10, 10};

Bool ComputeCvtFormat(const T_CVT_PARAMETERS* request, T_FORMAT_PARAMETERS* format)
{
    if (request == nullptr || format == nullptr)
    {
        return false;
    }
    if (AsksForNothing(*request))
    {
        return true;
    }
    Bool widthRounded = false;
    const T_TIMING_STATUS status =
        GenerateFormat(*request, ComputeCvtTiming, FORMAT_SOURCE_CVT, " CVT", format, widthRounded);
    if (status != TIMING_OK)
    {
        TRACE_ERROR(TimingFailureText(status));
        return false;
    }
    format->hSyncPositive = (request->blankingType == CVT_CRT) ? 0 : 1;
    format->vSyncPositive = (request->blankingType == CVT_CRT) ? 1 : 0;
    return widthRounded;
}

Bool RecomputeCvtFormat(T_FORMAT_PARAMETERS* format)
{
    if (format == nullptr)
    {
        return false;
    }
    const Bool reduced = (format->vSyncPositive == 0 && format->hSyncPositive == 1);
    if (reduced && format->vSync == 8)
    {
        return false;
    }
    if (format->lineRate == 0)
    {
        TRACE_ERROR(QStringLiteral("Refresh rate out of range"));
        return false;
    }
    T_FORMAT_PARAMETERS result = *format;
    result.vBackPorch2 = 0;
    result.vActive2 = 0;
    result.vFrontPorch2 = 0;
    result.broadcastWord1 = 0;
    result.broadcastWord2 = 0;
    result.interlaced = 0;
    result.field2StartLine = 0;
    result.broadcastFlag1 = 0;
    result.broadcastFlag2 = 0;
    result.vic = 0;
    result.family = FORMAT_FAMILY_COMPUTER;
    result.scanType = SCAN_TYPE_PROGRESSIVE;
    result.pixelRepetition = 1;
    result.vFrontPorch = 3;

    // The sync width tells the aspect ratio; 5:4 and 15:9 share 7 lines and
    // the 5:4 sizes are known by their totals.
    switch (format->vSync)
    {
    case 4:
        result.aspectRatio = ASPECT_4_3;
        break;
    case 5:
        result.aspectRatio = ASPECT_16_9;
        break;
    case 6:
        result.aspectRatio = ASPECT_16_10;
        break;
    case 7:
    {
        const Word total = format->vTotal;
        result.aspectRatio =
            (total == 1057 || total == 1063 || total == 1072 || total == 1078) ? ASPECT_5_4 : ASPECT_15_9;
        break;
    }
    default:
        result.aspectRatio = ASPECT_4_3;
        break;
    }

    const qint64 lineRate = format->lineRate;
    const qint64 vSync = format->vSync;
    qint64 vBackPorch = 7;
    if (reduced)
    {
        const qint64 blankLines = lineRate * 460000 / NS_PER_S + 1;
        if (blankLines >= vSync + 10)
        {
            vBackPorch = blankLines - vSync - 3;
        }
    }
    else
    {
        const qint64 y = lineRate * 550000 / NS_PER_S + 1;
        if (y >= vSync + 7)
        {
            vBackPorch = y - vSync;
        }
    }
    qint64 vActive = qint64(format->vTotal) - 3 - vSync - vBackPorch;
    if (vActive % 2 != 0)
    {
        vActive -= 1;
        vBackPorch += 1;
    }
    const qint64 hActive =
        (qint64(GetAspectRatioPerMille(result.aspectRatio)) * vActive + 500) / 1000 / 8 * 8;

    qint64 hSync = 32;
    qint64 hBackPorch = 80;
    qint64 hFrontPorch = 48;
    qint64 hTotal = hActive + 160;
    if (!reduced)
    {
        // Duty cycle 30 % - 300 x line period; a negative one falls to 20 %.
        const qint64 m = (300000000 + lineRate / 2) / lineRate;
        qint64 duty = 30000 - m;
        if (duty < 0)
        {
            duty = 20000;
        }
        const qint64 blank = duty * hActive / (100000 - duty);
        hBackPorch = blank / 2 / 8 * 8;
        hTotal = hActive + 2 * hBackPorch;
        hSync = 8 * hTotal / 100 / 8 * 8;
        hFrontPorch = hBackPorch - hSync;
    }
    if (!Fits(vActive, WORD_MAX) || !Fits(vBackPorch, WORD_MAX) || !Fits(hActive, WORD_MAX) ||
        !Fits(hTotal, WORD_MAX) || !Fits(hSync, WORD_MAX) || !Fits(hBackPorch, WORD_MAX) ||
        !Fits(hFrontPorch, WORD_MAX))
    {
        TRACE_ERROR(QStringLiteral("Format size out of range"));
        return false;
    }
    result.vBackPorch = Word(vBackPorch);
    result.vActive = Word(vActive);
    result.hActive = Word(hActive);
    result.hSync = Word(hSync);
    result.hBackPorch = Word(hBackPorch);
    result.hFrontPorch = Word(hFrontPorch);
    result.hTotal = Word(hTotal);
    result.pixelClock = QWord(format->vTotal) * QWord(hTotal) * format->refreshRate / 1000;
    result.name =
        QString::number(hActive) + QLatin1Char('x') + QString::number(vActive) + QLatin1String(" CVT");
    result.source = FORMAT_SOURCE_CVT;
    result.tableRow = 255;
    *format = std::move(result);
    return IsCvtFormat(format);
}

Bool IsCvtFormat(const T_FORMAT_PARAMETERS* format)
{
    if (format == nullptr)
    {
        return false;
    }
    const Bool crtPolarity = (format->vSyncPositive == 1 && format->hSyncPositive == 0);
    const Bool reducedPolarity = (format->vSyncPositive == 0 && format->hSyncPositive == 1);
    return (crtPolarity || reducedPolarity) && InRange(format->vSync, 4, 8) && format->refreshRate != 0 &&
           format->vActive != 0 && format->lineRate != 0 && !IsInterlaced(format->scanType);
}

Bool IsCvtReducedBlanking(const T_FORMAT_PARAMETERS* format)
{
    if (format == nullptr)
    {
        return false;
    }
    return format->vSyncPositive == 0 && format->hSyncPositive == 1 && InRange(format->vSync, 4, 8) &&
           !IsInterlaced(format->scanType);
}

int GetCvtReducedBlankingVersion(const T_FORMAT_PARAMETERS* format)
{
    if (format == nullptr || format->vSyncPositive != 0 || format->hSyncPositive != 1)
    {
        return 0;
    }
    if (format->vSync == 8)
    {
        // Version 2 keeps a 40-pixel back porch; version 3 varies it.
        return (format->hBackPorch == 40) ? 2 : 3;
    }
    return 1;
}

// ---------------------------------------------------------------------------
// GTF

Bool ComputeGtfFormat(const T_GTF_PARAMETERS* request, T_FORMAT_PARAMETERS* format)
{
    if (request == nullptr || format == nullptr)
    {
        return false;
    }
    if (AsksForNothing(*request))
    {
        return true;
    }
    Bool widthRounded = false;
    const T_TIMING_STATUS status =
        GenerateFormat(*request, ComputeGtfTiming, FORMAT_SOURCE_GTF, " GTF", format, widthRounded);
    if (status != TIMING_OK)
    {
        TRACE_ERROR(TimingFailureText(status));
        return false;
    }
    format->hSyncPositive = 0;
    format->vSyncPositive = 1;
    return widthRounded;
}

Bool RecomputeGtfFormat(T_FORMAT_PARAMETERS* format, T_ASPECT_RATIO aspect)
{
    if (format == nullptr)
    {
        return false;
    }
    if (format->lineRate == 0)
    {
        TRACE_ERROR(QStringLiteral("Refresh rate out of range"));
        return false;
    }
    const qint64 y = qint64(MulDivRound(550000, format->lineRate, DWord(NS_PER_S)));
    qint64 vBackPorch = y - 3;
    qint64 vActive = qint64(format->vTotal) - 1 - format->vSync - vBackPorch;
    if (vActive % 2 != 0)
    {
        vActive -= 1;
        vBackPorch += 1;
    }
    const qint64 hActive = (qint64(GetAspectRatioPerMille(aspect)) * vActive + 500) / 1000 / 8 * 8;
    // Duty cycle 30 % - 76.8 x line period in ns / 256.
    const qint64 duty = (7680000 - qint64(MulDiv(1000000, 76800, format->lineRate))) / 256;
    const qint64 hBackPorch = (hActive * duty / (100000 - duty) + 8) / 2 / 8 * 8;
    const qint64 hTotal = hActive + 2 * hBackPorch;
    const qint64 hSync = (8 * hTotal / 100 + 4) / 8 * 8;
    const qint64 hFrontPorch = hBackPorch - hSync;
    if (duty < 0 || !Fits(vActive, WORD_MAX) || !Fits(vBackPorch, WORD_MAX) || !Fits(hActive, WORD_MAX) ||
        !Fits(hTotal, WORD_MAX) || !Fits(hSync, WORD_MAX) || !Fits(hBackPorch, WORD_MAX) ||
        !Fits(hFrontPorch, WORD_MAX))
    {
        TRACE_ERROR(QStringLiteral("Format size out of range"));
        return false;
    }
    format->aspectRatio = aspect;
    format->broadcastWord1 = 0;
    format->broadcastWord2 = 0;
    format->interlaced = 0;
    format->field2StartLine = 0;
    format->vBackPorch2 = 0;
    format->vActive2 = 0;
    format->vFrontPorch2 = 0;
    format->broadcastFlag1 = 0;
    format->broadcastFlag2 = 0;
    format->vic = 0;
    format->family = FORMAT_FAMILY_COMPUTER;
    format->scanType = SCAN_TYPE_PROGRESSIVE;
    format->pixelRepetition = 1;
    format->vFrontPorch = 1;
    format->vBackPorch = Word(vBackPorch);
    format->vActive = Word(vActive);
    format->hActive = Word(hActive);
    format->hBackPorch = Word(hBackPorch);
    format->hTotal = Word(hTotal);
    format->hSync = Word(hSync);
    format->hFrontPorch = Word(hFrontPorch);
    // The whole product in 64 bits: a large total at a high rate keeps its clock.
    format->pixelClock = MulDiv(DWord(format->vTotal) * DWord(hTotal), format->refreshRate, 1000);
    format->name =
        QString::number(hActive) + QLatin1Char('x') + QString::number(vActive) + QLatin1String(" GTF");
    format->source = FORMAT_SOURCE_GTF;
    format->tableRow = 255;
    return IsGtfFormat(format);
}

Bool IsGtfFormat(const T_FORMAT_PARAMETERS* format)
{
    if (format == nullptr)
    {
        return false;
    }
    return format->vSyncPositive == 1 && format->hSyncPositive == 0 && format->vSync == 3 &&
           format->refreshRate != 0 && format->vActive != 0 && format->lineRate != 0 &&
           !IsInterlaced(format->scanType);
}

// ---------------------------------------------------------------------------
// Interface bandwidth

// Maximum video data rate of each interface, in bit/s.
static const QWord VIDEO_INTERFACE_LIMIT[8] = {8160000000ULL,  14400000000ULL, 42600000000ULL, 17280000000ULL,
                                               25920000000ULL, 25920000000ULL, 77370000000ULL, 3960000000ULL};

Bool FormatPassInInterface(const T_FORMAT_PARAMETERS* format, T_VIDEO_INTERFACE videoInterface,
                           DWord bitsPerComponent, T_COLOR_FORMAT colorFormat)
{
    if (format == nullptr)
    {
        return false;
    }
    return FormatPassInInterface(&format->pixelClock, videoInterface, bitsPerComponent, colorFormat);
}

Bool FormatPassInInterface(const QWord* pixelClockHz, DWord interfaceIndex, DWord bitsPerComponent,
                           DWord colorFormat)
{
    // Components per pixel counted in halves: 3 for RGB and 4:4:4, 2 for
    // 4:2:2, 1.5 for 4:2:0. The rate is clock x bits x halves / 2, truncated.
    QWord halves = 0;
    switch (colorFormat)
    {
    case COLOR_FORMAT_RGB:
    case COLOR_FORMAT_YCBCR_444:
        halves = 6;
        break;
    case COLOR_FORMAT_YCBCR_422:
        halves = 4;
        break;
    case COLOR_FORMAT_YCBCR_420:
        halves = 3;
        break;
    default:
        TRACE_ERROR(QStringLiteral("Unknown Color Format"));
        return false;
    }
    if (pixelClockHz == nullptr || interfaceIndex > VIDEO_INTERFACE_DVI)
    {
        return false;
    }
    if (interfaceIndex == VIDEO_INTERFACE_DP_1_2 && colorFormat == COLOR_FORMAT_YCBCR_420)
    {
        return false;
    }
    // rate <= limit  <=>  clock x q <= 2 x limit + 1 with q = bits x halves
    // (the truncation of the halving included). Compared by division, so a
    // huge clock or depth never wraps into a small rate that would pass.
    const QWord perHertz = QWord(bitsPerComponent) * halves;
    if (perHertz == 0)
    {
        return true;
    }
    return *pixelClockHz <= (2 * VIDEO_INTERFACE_LIMIT[interfaceIndex] + 1) / perHertz;
}
