/*
 * Lays out 44 check boxes, one for each established timing III name, and exchanges their states
 * with the caller as a bit array. Index k in TIMING_NAMES is the key given to its check and the
 * key of its name in the static EstablishedTimingIIINames hash, so the table's order ties each
 * name to its key. Reordering the table changes that pairing. Get and Set hand the bits straight
 * to the check array.
 */
#include "GUI/WIDGETS/EDID/GUI_ClassEstablishedTimingIIIWidget.h"

#include "GUI/WIDGETS/EDITOR_KIT/KIT_CheckArray.h"

namespace
{
constexpr int TIMING_COUNT = 44;
// Twelve check boxes fill a column before the next one starts.
constexpr int ROWS_PER_COLUMN = 12;

const char* const TIMING_NAMES[TIMING_COUNT] = {
    "640x350 @ 85Hz",     "640x400 @ 85Hz",      "720x400 @ 85Hz",      "640x480 @ 85Hz",
    "848x480 @ 60Hz",     "800x600 @ 85Hz",      "1024x768 @ 85Hz",     "1152x864 @ 75Hz",
    "1280x768 @ 60Hz RB", "1280x768 @ 60Hz",     "1280x768 @ 75Hz",     "1280x768 @ 85Hz",
    "1280x960 @ 60Hz",    "1280x960 @ 85Hz",     "1280x1024 @ 60Hz",    "1280x1024 @ 85Hz",
    "1360x768 @ 60Hz",    "1440x900 @ 60Hz RB",  "1440x900 @ 60Hz",     "1440x900 @ 75Hz",
    "1440x900 @ 85Hz",    "1400x1050 @ 60Hz RB", "1400x1050 @ 60Hz",    "1400x1050 @ 75Hz",
    "1400x1050 @ 85Hz",   "1680x1050 @ 60Hz RB", "1680x1050 @ 60Hz",    "1680x1050 @ 75Hz",
    "1680x1050 @ 85Hz",   "1600x1200 @ 60Hz",    "1600x1200 @ 65Hz",    "1600x1200 @ 70Hz",
    "1600x1200 @ 75Hz",   "1600x1200 @ 85Hz",    "1792x1344 @ 60Hz",    "1792x1344 @ 75Hz",
    "1856x1392 @ 60Hz",   "1856x1392 @ 75Hz",    "1920x1200 @ 60Hz RB", "1920x1200 @ 60Hz",
    "1920x1200 @ 75Hz",   "1920x1200 @ 85Hz",    "1920x1440 @ 60Hz",    "1920x1440 @ 75Hz",
};

QHash<int, QString> BuildNames()
{
    QHash<int, QString> names;
    for (int k = 0; k < TIMING_COUNT; ++k)
    {
        names.insert(k, QString::fromLatin1(TIMING_NAMES[k]));
    }
    return names;
}
} // namespace

// Built once, during static initialization, from the same table, so each key in the hash matches
// the key given to its check.
const QHash<int, QString> CLASS_ESTABLISHED_TIMING_III_WIDGET::EstablishedTimingIIINames = BuildNames();

CLASS_ESTABLISHED_TIMING_III_WIDGET::CLASS_ESTABLISHED_TIMING_III_WIDGET(const QString& title,
                                                                         QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), grid(nullptr), checkBoxes(nullptr)
{
    CLASS_ESTABLISHED_TIMING_III_WIDGET::InitWidget();
}

CLASS_ESTABLISHED_TIMING_III_WIDGET::~CLASS_ESTABLISHED_TIMING_III_WIDGET() = default;

void CLASS_ESTABLISHED_TIMING_III_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    grid = new QGridLayout();
    mainLayout->addLayout(grid, 1, 0, 1, 12);
    QList<T_KIT_CHECK_ENTRY> entries;
    for (int k = 0; k < TIMING_COUNT; ++k)
    {
        // The row is k mod 12 and the column is k div 12: k = 13 goes to row 1 of column 1, and
        // the 44 checks fill three full columns plus 8 rows of a fourth.
        entries.append({k, TIMING_NAMES[k], k % ROWS_PER_COLUMN, k / ROWS_PER_COLUMN});
    }
    checkBoxes = new CLASS_KIT_CHECK_ARRAY(TIMING_COUNT, this);
    checkBoxes->Build(grid, entries);
}

QBitArray CLASS_ESTABLISHED_TIMING_III_WIDGET::GetEstablishedTimingsIII() const
{
    return checkBoxes->GetBits();
}

void CLASS_ESTABLISHED_TIMING_III_WIDGET::SetEstablishedTimingsIII(const QBitArray& timings)
{
    checkBoxes->SetBits(timings);
}
