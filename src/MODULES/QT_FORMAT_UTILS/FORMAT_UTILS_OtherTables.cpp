/*
 * Finds the format row or standard refresh rate that best matches measured rates, and derives line
 * rates and pixel clocks from a refresh rate in mHz. Rows are read through the table view objects.
 * The rate lookups scan REFRESH_RATE_TABLE from entry 0 up to LAST_RATE_INDEX. The Set functions
 * write a record's rates and clock together, from its vTotal and hTotal.
 */
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_OtherTables.h"

// Standard rates in mHz; entry 13 holds 95.9 Hz (not 95.904 Hz), entry 19 ends the list.
const DWord REFRESH_RATE_TABLE[20] = {23976, 24000,  25000,  29970,  30000,  47952, 48000,
                                      50000, 59940,  60000,  72000,  75000,  85000, 95900,
                                      96000, 100000, 119880, 120000, 144000, 0};

namespace
{

const int LAST_RATE_INDEX = 18; // last entry before the end mark

DWord AbsoluteDifference(DWord a, DWord b)
{
    return (a > b) ? a - b : b - a;
}

} // namespace

const T_FORMAT_PARAMETERS* GetBroadcastFormat(int row)
{
    // Only debug builds check the row; release builds index the rows unchecked.
    Q_ASSERT(row >= 0 && row < BROADCAST_FORMAT_TABLE_SIZE);
    return &BROADCAST_FORMAT_TABLE[row];
}

const T_FORMAT_PARAMETERS* GetOtherFormat(int row)
{
    Q_ASSERT(row >= 0 && row < OTHER_FORMAT_TABLE_SIZE);
    return &OTHER_FORMAT_TABLE[row];
}

Bool FindNearestBroadcastFormat(DWord lineRate, DWord refreshRate, int* row)
{
    // Rates of 14 or less are rejected before the search, and *row is left unwritten.
    if (lineRate <= 14 || refreshRate <= 14)
    {
        return false;
    }
    int best = 0;
    DWord bestCost = 0;
    for (int i = 0; i < BROADCAST_FORMAT_TABLE_SIZE; i++)
    {
        const T_FORMAT_PARAMETERS& format = BROADCAST_FORMAT_TABLE[i];
        // Example: a row 10 mHz off in refresh rate and 5 Hz off in line rate costs 1005. Because
        // the test is <=, a later row with an equal cost replaces an earlier one.
        const DWord cost = 100 * AbsoluteDifference(format.refreshRate, refreshRate) +
                           AbsoluteDifference(format.lineRate, lineRate);
        if (i == 0 || cost <= bestCost)
        {
            best = i;
            bestCost = cost;
        }
    }
    if (row != nullptr)
    {
        *row = best;
    }
    const T_FORMAT_PARAMETERS& nearest = BROADCAST_FORMAT_TABLE[best];
    // Both rates are 15 or more here, so the lower bounds do not wrap.
    return InRange(nearest.refreshRate, refreshRate - 15, refreshRate + 15) &&
           InRange(nearest.lineRate, lineRate - 15, lineRate + 15);
}

DWord GetRefreshRateIndex(DWord refreshRate)
{
    for (int i = 0; i < LAST_RATE_INDEX; i++)
    {
        // Example: 24500 is not below 24500, the midpoint of entries 1 and 2, so the loop goes on
        // and returns 2. A rate above every midpoint returns 18.
        const DWord midpoint = (REFRESH_RATE_TABLE[i] + REFRESH_RATE_TABLE[i + 1]) / 2;
        if (REFRESH_RATE_TABLE[i] > refreshRate || midpoint > refreshRate)
        {
            return DWord(i);
        }
    }
    return LAST_RATE_INDEX;
}

DWord GetRefreshRateIndexTolerant(DWord refreshRate)
{
    const double x = refreshRate;
    for (int i = 0; i < LAST_RATE_INDEX; i++)
    {
        const DWord midpoint = (REFRESH_RATE_TABLE[i] + REFRESH_RATE_TABLE[i + 1]) / 2;
        // Entry i matches a rate under 110% of it that is also under 97% of the next entry or
        // below their midpoint. For example, 24900 fails at entry 1 (24250, 24500) and returns 2.
        if (x < REFRESH_RATE_TABLE[i] * 1.1 &&
            (x < REFRESH_RATE_TABLE[i + 1] * 0.97 || refreshRate < midpoint))
        {
            return DWord(i);
        }
    }
    // Rates past entry 18's range still map to 18 up to 158399. Anything higher gives 19, whose
    // entry is 0.
    return (refreshRate <= 158399) ? DWord(LAST_RATE_INDEX) : DWord(LAST_RATE_INDEX + 1);
}

DWord GetRefreshRateOfIndex(int index)
{
    return (index >= 0 && index < 20) ? REFRESH_RATE_TABLE[index] : 0;
}

QWord ComputePixelClock(DWord refreshRate, Word hTotal, Word vTotal, Bool interlaced)
{
    const QWord pixels = QWord(hTotal) * vTotal;
    // Whole hertz and the millihertz remainder are multiplied separately. For example, 2200x1125
    // at 59940 gives 2475000*59 + 2475000*940/1000 = 148351500.
    const QWord clock = pixels * (refreshRate / 1000) + pixels * (refreshRate % 1000) / 1000;
    return interlaced ? clock / 2 : clock;
}

DWord ComputeLineRate(DWord refreshRate, Word vTotal, Bool interlaced)
{
    // 64-bit product: 240 Hz with 17896 lines or more would wrap 32 bits.
    const QWord lines = QWord(refreshRate) * vTotal;
    return DWord(lines / (interlaced ? 2000 : 1000));
}

void SetFormatRefreshRate(T_FORMAT_PARAMETERS& format, DWord refreshRate)
{
    format.refreshRate = refreshRate;
    // The line rate truncates to whole hertz (59940 mHz over 1125 lines gives 67432). The clock
    // below is that value times hTotal, 148350400 for 2200, slightly under ComputePixelClock's
    // result.
    format.lineRate = ComputeLineRate(refreshRate, format.vTotal, IsInterlaced(format.scanType));
    // 64-bit product: the largest CTA-861 rasters pass 2^32 Hz (10240x4320 at 120 Hz is 5.94 GHz).
    format.pixelClock = QWord(format.lineRate) * format.hTotal;
}

void SetFormatLineRate(T_FORMAT_PARAMETERS& format, DWord lineRate, DWord refreshRate)
{
    format.refreshRate = refreshRate;
    format.lineRate = lineRate;
    format.pixelClock = QWord(lineRate) * format.hTotal;
}
