/*
 * Decides whether a format record is the empty one by putting all its numeric fields into one list
 * and then checking the name.
 */
#include "FormatTestSupport.h"

#include <QList>

bool IsAllZero(const T_FORMAT_PARAMETERS& f)
{
    // Each field is converted to QWord so that one loop checks them all. A field of
    // T_FORMAT_PARAMETERS that is not listed here plays no part in the result.
    const QList<QWord> numbers = {f.pixelClock,
                                  f.refreshRate,
                                  f.lineRate,
                                  f.hTotal,
                                  f.vTotal,
                                  f.vSync,
                                  f.vBackPorch,
                                  f.vActive,
                                  f.vFrontPorch,
                                  f.vBackPorch2,
                                  f.vActive2,
                                  f.vFrontPorch2,
                                  f.hSync,
                                  f.hBackPorch,
                                  f.hActive,
                                  f.hFrontPorch,
                                  f.broadcastWord1,
                                  f.broadcastWord2,
                                  f.interlaced,
                                  f.field2StartLine,
                                  f.tableRow,
                                  f.source,
                                  f.family,
                                  f.aspectRatio,
                                  f.scanType,
                                  f.broadcastFlag1,
                                  f.vSyncPositive,
                                  f.hSyncPositive,
                                  f.broadcastFlag2,
                                  f.pixelRepetition,
                                  f.vic};
    for (QWord n : numbers)
    {
        // The first non-zero field settles the answer, so the name is only looked at when every
        // number is 0.
        if (n != 0)
        {
            return false;
        }
    }
    // Null, not merely empty. A name set to an empty string makes the record count as not all
    // zero.
    return f.name.isNull();
}
