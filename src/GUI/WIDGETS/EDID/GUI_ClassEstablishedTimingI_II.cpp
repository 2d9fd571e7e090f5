#include "GUI/WIDGETS/EDID/GUI_ClassEstablishedTimingI_II.h"

#include <QLabel>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_CheckArray.h"

namespace
{
// 8 bits of byte 35, 8 of byte 36 and bit 7 of byte 37.
constexpr int TIMING_COUNT = 17;
// With 17 timings, the columns hold 6, 6 and 5 rows.
constexpr int ROWS_PER_COLUMN = 6;
// Byte 37 bits 6-0.
constexpr Byte MANUFACTURER_TIMING_BITS = 0x7F;
} // namespace

// Index k is byte 35 bit 7 - k for k 0-7, byte 36 bit 15 - k for k 8-15,
// and byte 37 bit 7 for k 16.
const QMap<int, QString> CLASS_ESTABLISHED_TIMING_I_II::EstablishedTimingNames = {
    {0, QStringLiteral("720x400 @ 70Hz")},   {1, QStringLiteral("720x400 @ 88Hz")},
    {2, QStringLiteral("640x480 @ 60Hz")},   {3, QStringLiteral("640x480 @ 67Hz")},
    {4, QStringLiteral("640x480 @ 72Hz")},   {5, QStringLiteral("640x480 @ 75Hz")},
    {6, QStringLiteral("800x600 @ 56Hz")},   {7, QStringLiteral("800x600 @ 60Hz")},
    {8, QStringLiteral("800x600 @ 72Hz")},   {9, QStringLiteral("800x600 @ 75Hz")},
    {10, QStringLiteral("832x624 @ 75Hz")},  {11, QStringLiteral("1024x768 @ 87Hz")},
    {12, QStringLiteral("1024x768 @ 60Hz")}, {13, QStringLiteral("1024x768 @ 70Hz")},
    {14, QStringLiteral("1024x768 @ 75Hz")}, {15, QStringLiteral("1280x1024 @ 75Hz")},
    {16, QStringLiteral("1152x870 @ 75Hz")}};

CLASS_ESTABLISHED_TIMING_I_II::CLASS_ESTABLISHED_TIMING_I_II(const QString& title, QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(title, parent), innerGrid(nullptr), checks(nullptr), manufacturerTimings(0)
{
    // The qualified call runs this class's InitWidget, which first runs the base class's, so every
    // control exists when the constructor returns.
    CLASS_ESTABLISHED_TIMING_I_II::InitWidget();
}

CLASS_ESTABLISHED_TIMING_I_II::~CLASS_ESTABLISHED_TIMING_I_II() = default;

void CLASS_ESTABLISHED_TIMING_I_II::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();

    innerGrid = new QGridLayout();
    // The inner grid goes in row 1 of the main layout and spans 12 columns.
    mainLayout->addLayout(innerGrid, 1, 0, 1, 12);
    innerGrid->setHorizontalSpacing(12);
    innerGrid->setVerticalSpacing(12);
    innerGrid->setContentsMargins(12, 12, 12, 12);

    // Three columns of six: each caption spans two cells, and its check box
    // (without text) stands in the right one.
    QList<T_KIT_CHECK_ENTRY> entries;
    int row = 0;
    int column = 0;
    // Each caption takes columns c and c+1 and its box sits in c+1. Trace: k 5 ends column 0 at
    // row 5; k 6 starts row 0 at column 2; k 12 starts column 4; k 16 lands at row 4 of column 4,
    // with its box in column 5.
    for (int k = 0; k < TIMING_COUNT; ++k)
    {
        innerGrid->addWidget(new QLabel(EstablishedTimingNames.value(k)), row, column, 1, 2);
        entries.append({k, "", row, column + 1});
        if (++row == ROWS_PER_COLUMN)
        {
            row = 0;
            column += 2;
        }
    }
    // Build places each box at the cell its entry names; the entry's first field is the bit index,
    // so box k gives bit k.
    checks = new CLASS_KIT_CHECK_ARRAY(TIMING_COUNT, this);
    checks->Build(innerGrid, entries);
    for (int k = 0; k < TIMING_COUNT; ++k)
    {
        // Filled after Build, from the boxes the array made.
        checkBoxes.insert(k, checks->Check(k));
    }
}

QBitArray CLASS_ESTABLISHED_TIMING_I_II::GetEstablishedTimings() const
{
    return checks->GetBits();
}

void CLASS_ESTABLISHED_TIMING_I_II::SetEstablishedTimings(const QBitArray& timings)
{
    checks->SetBits(timings);
}

Byte CLASS_ESTABLISHED_TIMING_I_II::GetManufacturerTimings() const
{
    return manufacturerTimings;
}

void CLASS_ESTABLISHED_TIMING_I_II::SetManufacturerTimings(Byte timings)
{
    // Bit 7 of byte 37 is timing 16 and belongs to its check box, so it is dropped here: 0x85 is
    // kept as 0x05.
    manufacturerTimings = static_cast<Byte>(timings & MANUFACTURER_TIMING_BITS);
}
