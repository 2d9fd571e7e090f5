/*
 * Builds the Colorimetry Data Block editor from one check array of thirteen flags, whose boxes are
 * spread over three group boxes by the entry lists below. Each box is tied to its flag index, not
 * to its place on screen, so GetColorimetry and SetColorimetry exchange the whole fixed array in
 * the data model's order. The reserved metadata bits have no control: they are only stored when
 * set and returned when read.
 */
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassColorimetryWidget.h"

#include "GUI/WIDGETS/EDITOR_KIT/KIT_CheckArray.h"

namespace
{
// {flag index, text, row, column, tooltip} of each group.
const QList<T_KIT_CHECK_ENTRY> iecEntries = {
    {0, "xvYCC601", 0, 0, "Standard Definition Colorimetry based on IEC 61966-2-4"},
    {1, "xvYCC709", 0, 1, "High Definition Colorimetry based on IEC 61966-2-4"},
    {4, "sYCC601", 0, 2, "Colorimetry based on IEC 61966-2-1/Amendment 1"},
    {2, "AdobeYCC601", 1, 0, "Colorimetry based on IEC 61966-2-5"},
    {3, "AdobeRGB", 1, 1, "Colorimetry based on IEC 61966-2-5"}};

// Flags 5 to 8, all on row 0 in columns 0 to 3.
const QList<T_KIT_CHECK_ENTRY> bt2020Entries = {
    {5, "BT2020RGB", 0, 0, "Colorimetry based on ITU-R BT.2020 R'G'B'"},
    {6, "BT2020YCC", 0, 1, "Colorimetry based on ITU-R BT.2020 Y'C' B C' R"},
    {7, "BT2020cYCC", 0, 2, "Colorimetry based on ITU-R BT.2020 Y'cC' BC C' RC"},
    {8, "DCI-P3", 0, 3, "Colorimetry based on DCI-P3"}};

// Flags 9 to 12, all on row 0 in columns 0 to 3.
const QList<T_KIT_CHECK_ENTRY> metadataEntries = {{9, "MD0", 0, 0, "Future Metadata Profile"},
                                                  {10, "MD1", 0, 1, "Future Metadata Profile"},
                                                  {11, "MD2", 0, 2, "Future Metadata Profile"},
                                                  {12, "MD3", 0, 3, "Future Metadata Profile"}};

// Creates a titled group box with a new grid as its layout and hands the grid back through the out
// parameter, so the caller can fill that grid once the group exists.
QGroupBox* MakeGroup(const QString& title, QGridLayout** grid)
{
    QGroupBox* group = new QGroupBox(title);
    *grid = new QGridLayout();
    group->setLayout(*grid);
    return group;
}
} // namespace

CLASS_COLORIMETRY_WIDGET::CLASS_COLORIMETRY_WIDGET(QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Colorimetry"), parent), column(nullptr), iecGroup(nullptr),
      iecGrid(nullptr), bt2020Group(nullptr), bt2020Row(nullptr), metadataGroup(nullptr),
      metadataRow(nullptr), checks(nullptr)
{
    // The controls exist as soon as the widget is constructed.
    InitWidget();
}

CLASS_COLORIMETRY_WIDGET::~CLASS_COLORIMETRY_WIDGET() = default;

void CLASS_COLORIMETRY_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    column = new QVBoxLayout();
    mainLayout->addLayout(column, 1, 0, 1, 12);

    // One array serves all three groups: each Build call puts the boxes of its own entries into
    // the given grid, and the three lists together use each index 0 to 12 once.
    checks = new CLASS_KIT_CHECK_ARRAY(static_cast<int>(FLAG_COUNT), this);
    iecGroup = MakeGroup(QStringLiteral("IEC 61966-2"), &iecGrid);
    checks->Build(iecGrid, iecEntries);
    column->addWidget(iecGroup);
    bt2020Group = MakeGroup(QStringLiteral("ITU-R BT.2020"), &bt2020Row);
    checks->Build(bt2020Row, bt2020Entries);
    column->addWidget(bt2020Group);
    metadataGroup = MakeGroup(QStringLiteral("Future Gamut Related Metadata"), &metadataRow);
    checks->Build(metadataRow, metadataEntries);
    column->addWidget(metadataGroup);
}

void CLASS_COLORIMETRY_WIDGET::GetColorimetry(T_FLAGS& colorimetry)
{
    // Fills all thirteen entries at once, in flag-index order.
    checks->GetArray(colorimetry);
}

void CLASS_COLORIMETRY_WIDGET::SetColorimetry(const T_FLAGS& colorimetry)
{
    checks->SetArray(colorimetry);
}

void CLASS_COLORIMETRY_WIDGET::SetReservedMetadataBits(Byte bits)
{
    // Stored as given, with no masking or range check.
    reservedMetadataBits = bits;
}

Byte CLASS_COLORIMETRY_WIDGET::GetReservedMetadataBits() const
{
    return reservedMetadataBits;
}
