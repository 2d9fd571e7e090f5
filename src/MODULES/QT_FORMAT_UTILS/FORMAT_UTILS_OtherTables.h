#ifndef FORMAT_UTILS_OTHERTABLES_H
#define FORMAT_UTILS_OTHERTABLES_H

// The broadcast television and cinema rasters (74 rows), the other panel,
// projector, split and very wide formats (231 rows), the standard refresh
// rates and the functions that derive clocks and rates from a refresh rate.

#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_Format.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_FormatTable.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

inline constexpr T_FORMAT_TABLE BROADCAST_FORMAT_TABLE(&BroadcastFormatTableRows,
                                                       BROADCAST_FORMAT_TABLE_SIZE);
inline constexpr T_FORMAT_TABLE OTHER_FORMAT_TABLE(&OtherFormatTableRows, OTHER_FORMAT_TABLE_SIZE);

// Standard refresh rates in mHz, rising; entry 19 (0) ends the list.
extern const DWord REFRESH_RATE_TABLE[20];

// Address of a row (0 to 73, or 0 to 230; not checked); valid until the program ends.
const T_FORMAT_PARAMETERS* GetBroadcastFormat(int row);
const T_FORMAT_PARAMETERS* GetOtherFormat(int row);

// Broadcast row nearest to a line rate (Hz) and refresh rate (mHz), weighing a
// millihertz of refresh like 100 Hz of line rate; a later row wins a tie. The
// row is written to *row (when row is not null) unless a rate is 14 or less.
// True when the row lies within 15 of both rates.
Bool FindNearestBroadcastFormat(DWord lineRate, DWord refreshRate, int* row);

// Index (0 to 18) of the nearest entry of REFRESH_RATE_TABLE; a rate exactly
// between two entries goes to the upper one.
DWord GetRefreshRateIndex(DWord refreshRate);
// Index (0 to 19) of the entry that a measured rate most likely stands for.
DWord GetRefreshRateIndexTolerant(DWord refreshRate);
// Entry of REFRESH_RATE_TABLE (index 0 to 19), 0 for any other index.
DWord GetRefreshRateOfIndex(int index);

// Pixel clock (Hz) of a raster at a refresh rate (mHz); halved when interlaced.
QWord ComputePixelClock(DWord refreshRate, Word hTotal, Word vTotal, Bool interlaced);
// Line rate (Hz) of a raster at a refresh rate (mHz); halved when interlaced.
DWord ComputeLineRate(DWord refreshRate, Word vTotal, Bool interlaced);

// Set a record's refresh rate and derive its line rate and pixel clock from it.
void SetFormatRefreshRate(T_FORMAT_PARAMETERS& format, DWord refreshRate);
// Set a record's line and refresh rates and derive the pixel clock from the line rate.
void SetFormatLineRate(T_FORMAT_PARAMETERS& format, DWord lineRate, DWord refreshRate);

#endif // FORMAT_UTILS_OTHERTABLES_H
