/*
 * Edits a DisplayID Color Characteristics block: header flags, a spatial-colour flag, either a
 * colour space code or a list of primaries, and a list of white points, each point an x, y pair of
 * spins. Rows are tracked in parallel lists (row widgets, spin pairs and delete buttons) that
 * share an index. Loading rebuilds every row from the block, and WriteInto composes a block from
 * the widgets. ComposeBlock runs WriteInto on a scratch block, so saving can compare against a
 * snapshot taken at load and leave an untouched block's bytes alone.
 */
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassColorCharacteristics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_CodeControls.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Styles.h"
#include "MODULES/QT_TRACES/TRACES_Message.h"

namespace
{
// Standard colour spaces by code, used when the block gives no primary.
const QList<T_KIT_CODE_ITEM>& ColorSpaceNameMap()
{
    static const QList<T_KIT_CODE_ITEM> names = {
        {0, QStringLiteral("RGB - IEC 61966-2.1")},
        {1, QStringLiteral("ITU-R - BT.601")},
        {2, QStringLiteral("ITU-R - BT.709")},
        {3, QStringLiteral("AdobeRGB (1998)")},
        {4, QStringLiteral("DCI-P3 (SMPTE-431-2)")},
        {5, QStringLiteral("NTSC (1953; SMPTE RP 145)")},
        {6, QStringLiteral("EBU (EBU Tech. 3213; ITU-R BT.470)")},
        {7, QStringLiteral("Adobe Wide Gamut RGB")},
        {8, QStringLiteral("DICOM")},
    };
    return names;
}

// Range and step match four decimals; the finer loaded value is held by the
// CLASS_KIT_KEPT_DOUBLE_SPIN child that BuildRow attaches.
QDoubleSpinBox* NewCoordinateSpin(const QString& toolTip)
{
    QDoubleSpinBox* spin = new QDoubleSpinBox();
    spin->setDecimals(4);
    spin->setRange(0.0, 0.9999);
    spin->setSingleStep(0.0001);
    spin->setToolTip(toolTip);
    return spin;
}

// Shows a loaded coordinate; its exact value is kept until the user changes
// the spin (the block's 12-bit codes are finer than the spin's 4 decimals).
void ShowCoordinate(QDoubleSpinBox* spin, float value)
{
    // A spin without a kept child is left as it is, which is why BuildRow attaches one to each
    // coordinate spin before any value is shown.
    if (auto* kept = spin->findChild<CLASS_KIT_KEPT_DOUBLE_SPIN*>())
        kept->SetValue(static_cast<double>(value));
}

float ReadCoordinate(QDoubleSpinBox* spin)
{
    if (auto* kept = spin->findChild<CLASS_KIT_KEPT_DOUBLE_SPIN*>())
        return static_cast<float>(kept->GetValue());
    // Without a kept child, the spin's own four-decimal value is used.
    return static_cast<float>(spin->value());
}
} // namespace

CLASS_GUI_COLOR_CHARACTERISTICS::CLASS_GUI_COLOR_CHARACTERISTICS(CLASS_COLOR_CHARACTERISTICS* block,
                                                                 QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Color Characteristics"), parent),
      T_KIT_DISPLAYID_FRAME(block), cie1976Check(new QCheckBox()), spatialCheck(new QCheckBox()),
      addPrimaryButton(new QPushButton(QStringLiteral("Add Primary"))),
      addWhitePointButton(new QPushButton(QStringLiteral("Add White point"))),
      colorSpaceCombo(new QComboBox()), ccIdSpin(new QSpinBox())
{
    InitWidget();
    InitBlockWidget();
    KitQueued(addPrimaryButton, &QPushButton::clicked, this, [this](bool) { AddPrimaryRow(); });
    KitQueued(addWhitePointButton, &QPushButton::clicked, this, [this](bool) { AddWhitePointRow(); });
    // This snapshot is what the freshly built widgets compose. Loading a block replaces it.
    if (block != nullptr)
        composedUntouched = ComposeBlock();
}

CLASS_GUI_COLOR_CHARACTERISTICS::~CLASS_GUI_COLOR_CHARACTERISTICS() = default;

void CLASS_GUI_COLOR_CHARACTERISTICS::InitBlockWidget()
{
    mainBlockLayout = new QVBoxLayout();
    primariesColumn = new QVBoxLayout();
    whitePointsColumn = new QVBoxLayout();

    QGridLayout* headerGrid = new QGridLayout();
    AddHeaderRows(headerGrid, 1, false);
    // "CC ID": header flag bits 3-0; bit 4 is the 1976 coordinates flag.
    ccIdSpin->setRange(0, 15);
    ccIdSpin->setValue(0);
    KitAddCaptionRow(headerGrid, 1, QStringLiteral("CC ID"), ccIdSpin);

    QHBoxLayout* spatialLine = new QHBoxLayout();
    spatialLine->addWidget(spatialCheck, 1);
    spatialLine->addWidget(new QLabel(QStringLiteral("Display employs spatial color")), 9);
    QHBoxLayout* cie1976Line = new QHBoxLayout();
    cie1976Line->addWidget(cie1976Check, 1);
    cie1976Line->addWidget(new QLabel(QStringLiteral("Uses 1976 CIE (x, y) coordinates")), 9);

    primariesColumn->addWidget(addPrimaryButton, 0, Qt::AlignTop);
    whitePointsColumn->addWidget(addWhitePointButton, 0, Qt::AlignTop);
    QHBoxLayout* columns = new QHBoxLayout();
    columns->addLayout(primariesColumn);
    columns->addLayout(whitePointsColumn);
    columns->setAlignment(primariesColumn, Qt::AlignTop);
    columns->setAlignment(whitePointsColumn, Qt::AlignTop);

    colorSpaceCodes = new CLASS_KIT_CODE_COMBO(colorSpaceCombo, ColorSpaceNameMap());
    colorSpaceCombo->setCurrentIndex(0);

    mainBlockLayout->addLayout(headerGrid);
    mainBlockLayout->addLayout(spatialLine);
    mainBlockLayout->addLayout(cie1976Line);
    mainBlockLayout->addWidget(colorSpaceCombo);
    mainBlockLayout->addLayout(columns);

    mainLayout->addLayout(mainBlockLayout, 1, 0, 1, 8);
}

QWidget* CLASS_GUI_COLOR_CHARACTERISTICS::BuildRow(const QString& caption, T_COLOR_ROW_WIDGETS& row)
{
    QWidget* rowWidget = new QWidget();
    QHBoxLayout* rowLayout = new QHBoxLayout(rowWidget);
    row.x = NewCoordinateSpin(QStringLiteral("X, 0.000 to 0.999 +/- 0.0001"));
    row.y = NewCoordinateSpin(QStringLiteral("Y, 0.000 to 0.999 +/- 0.0001"));
    // Each spin gets a kept-value child, which ShowCoordinate and ReadCoordinate find by type;
    // without it, a loaded coordinate would not be shown.
    new CLASS_KIT_KEPT_DOUBLE_SPIN(row.x);
    new CLASS_KIT_KEPT_DOUBLE_SPIN(row.y);
    row.deleteButton = new QToolButton();
    row.deleteButton->setStyleSheet(QString::fromLatin1(KitStyle::FLAT_TOOL_BUTTON));
    row.deleteButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const QPixmap cross = QPixmap(QStringLiteral(":/css_icons/cross.svg"))
                              .scaled(10, 10, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    row.deleteButton->setIcon(QIcon(cross));
    row.deleteButton->setIconSize(cross.size());
    rowLayout->addWidget(new QLabel(caption), 0);
    rowLayout->addWidget(row.x, 0);
    rowLayout->addWidget(row.y, 0);
    rowLayout->addWidget(row.deleteButton, 1);
    return rowWidget;
}

void CLASS_GUI_COLOR_CHARACTERISTICS::AddPrimaryRow()
{
    if (primaryRows.size() >= MAX_PRIMARIES)
        return;
    // Any primary row turns the colour space off, and WriteInto then writes code 0. The combo is
    // enabled again only when the last primary row goes.
    colorSpaceCombo->setEnabled(false);
    T_COLOR_ROW_WIDGETS row;
    QWidget* rowWidget = BuildRow(QStringLiteral("Primary "), row);
    primaryDeleteButtons.append(row.deleteButton);
    primaryRows.append(row);
    QToolButton* button = row.deleteButton;
    KitQueued(button, &QToolButton::clicked, this,
              [this, button](bool)
              {
                  // The index is looked up at click time because deleting an earlier row shifts
                  // every later one; an index captured when the row was built would point at the
                  // wrong row.
                  const int index = static_cast<int>(primaryDeleteButtons.indexOf(button));
                  if (index >= 0)
                      SLOT_DeletePrimaryWidget(index);
              });
    primariesColumn->addWidget(rowWidget);
    primaryRowWidgets.append(rowWidget);
    emit SIGNAL_ConfigurationChanged();
}

void CLASS_GUI_COLOR_CHARACTERISTICS::AddWhitePointRow()
{
    if (whitePointRows.size() >= MAX_WHITE_POINTS)
        return;
    T_COLOR_ROW_WIDGETS row;
    QWidget* rowWidget = BuildRow(QStringLiteral("White point "), row);
    whitePointDeleteButtons.append(row.deleteButton);
    whitePointRows.append(row);
    QToolButton* button = row.deleteButton;
    KitQueued(button, &QToolButton::clicked, this,
              [this, button](bool)
              {
                  const int index = static_cast<int>(whitePointDeleteButtons.indexOf(button));
                  if (index >= 0)
                      SLOT_DeleteWhitePointWidget(index);
              });
    whitePointsColumn->addWidget(rowWidget);
    whitePointRowWidgets.append(rowWidget);
    emit SIGNAL_ConfigurationChanged();
}

void CLASS_GUI_COLOR_CHARACTERISTICS::SLOT_DeletePrimaryWidget(SDWord indexOfPrimary)
{
    if (indexOfPrimary < 0 || indexOfPrimary >= primaryRows.size())
        return;
    // The row widget owns its spins and button.
    primaryRowWidgets.takeAt(indexOfPrimary)->deleteLater();
    // All three lists are cut at the same index so they stay aligned with primaryRowWidgets.
    primaryRows.removeAt(indexOfPrimary);
    primaryDeleteButtons.removeAt(indexOfPrimary);
    if (primaryRows.isEmpty())
        colorSpaceCombo->setEnabled(true);
    emit SIGNAL_ConfigurationChanged();
}

void CLASS_GUI_COLOR_CHARACTERISTICS::SLOT_DeleteWhitePointWidget(SDWord indexOfWhitePoint)
{
    if (indexOfWhitePoint < 0 || indexOfWhitePoint >= whitePointRows.size())
        return;
    whitePointRowWidgets.takeAt(indexOfWhitePoint)->deleteLater();
    whitePointRows.removeAt(indexOfWhitePoint);
    whitePointDeleteButtons.removeAt(indexOfWhitePoint);
    emit SIGNAL_ConfigurationChanged();
}

void CLASS_GUI_COLOR_CHARACTERISTICS::ClearColorRows()
{
    for (QWidget* rowWidget : primaryRowWidgets)
        rowWidget->deleteLater();
    for (QWidget* rowWidget : whitePointRowWidgets)
        rowWidget->deleteLater();
    // The row widgets are only scheduled for deletion, while the lists are emptied at once, so
    // rows added during the same load start again at index 0.
    primaryRows.clear();
    whitePointRows.clear();
    primaryDeleteButtons.clear();
    whitePointDeleteButtons.clear();
    primaryRowWidgets.clear();
    whitePointRowWidgets.clear();
    // No primary row is left: the colour space applies again.
    colorSpaceCombo->setEnabled(true);
    // Clearing counts as a change, as does each row added after it during a load.
    emit SIGNAL_ConfigurationChanged();
}

void CLASS_GUI_COLOR_CHARACTERISTICS::SLOT_UpdateColorCharacteristics(CLASS_COLOR_CHARACTERISTICS* block)
{
    if (!HoldForLoad(block))
        return;
    const T_COLOR_CHARACTERISTICS_DATA data = block->GetColorCharacteristicsData();
    // The check box shows the inverse of temporalSpatial, and WriteInto inverts it back.
    spatialCheck->setChecked(!data.temporalSpatial);
    ClearColorRows();
    colorSpaceCodes->SetCode(data.colorSpace);

    // A block without a white point is still shown whole, and written as
    // shown.
    if (data.numberOfWhitePoints == 0)
        TRACE_ERROR(QStringLiteral("You must have at least one White Point coordinate"));
    // Rows stop at the first white point the data list lacks. For example, a count of 3 with two
    // stored points gives two rows and one trace.
    for (int i = 0; i < data.numberOfWhitePoints; ++i)
    {
        if (data.whitePoints.size() <= i)
        {
            TRACE_ERROR(QStringLiteral("Color Characteristics data is corrupted"));
            break;
        }
        AddWhitePointRow();
        ShowCoordinate(whitePointRows.last().x, data.whitePoints.at(i).x);
        ShowCoordinate(whitePointRows.last().y, data.whitePoints.at(i).y);
    }
    if (data.primariesPresent)
    {
        // Primaries are read only when primariesPresent is set, whatever numberOfPrimaries holds;
        // the first primary row added then disables the colour space combo.
        for (int i = 0; i < data.numberOfPrimaries; ++i)
        {
            if (data.primaries.size() <= i)
            {
                TRACE_ERROR(QStringLiteral("Color Characteristics data is corrupted"));
                break;
            }
            AddPrimaryRow();
            ShowCoordinate(primaryRows.last().x, data.primaries.at(i).x);
            ShowCoordinate(primaryRows.last().y, data.primaries.at(i).y);
        }
    }
    ShowHeader();
    const Byte flags = block->GetHeaderFlags();
    // Bits 3-0 go to CC ID and bit 4 goes to the 1976 box. For example, flags 0x1A give CC ID 10
    // with the box checked.
    ccIdSpin->setValue(flags & 0x0F);
    cie1976Check->setChecked((flags & 0x10) != 0);
    // The snapshot is taken after every widget shows the loaded block, so a save with no edit
    // composes the same bytes.
    composedUntouched = ComposeBlock();
}

void CLASS_GUI_COLOR_CHARACTERISTICS::WriteInto(CLASS_COLOR_CHARACTERISTICS& block) const
{
    T_COLOR_CHARACTERISTICS_DATA data;
    // Counts come from the row lists, so an empty list writes a count of zero.
    data.primariesPresent = !primaryRows.isEmpty();
    data.numberOfPrimaries = static_cast<SDWord>(primaryRows.size());
    data.numberOfWhitePoints = static_cast<SDWord>(whitePointRows.size());
    data.temporalSpatial = !spatialCheck->isChecked();
    // The combo's code is written only when there is no primary row; with any primary row the code
    // is 0.
    data.colorSpace =
        (primaryRows.isEmpty() && colorSpaceCombo->isEnabled()) ? colorSpaceCodes->GetCode(0) : 0;
    for (const T_COLOR_ROW_WIDGETS& row : primaryRows)
        data.primaries.append({ReadCoordinate(row.x), ReadCoordinate(row.y)});
    for (const T_COLOR_ROW_WIDGETS& row : whitePointRows)
        data.whitePoints.append({ReadCoordinate(row.x), ReadCoordinate(row.y)});
    block.SetColorCharacteristicsData(data);
    block.SetRevision(static_cast<Byte>(revisionSpin->value()));
    // For example, the box checked with CC ID 5 gives 0x15.
    block.SetHeaderFlags(
        static_cast<Byte>((cie1976Check->isChecked() ? 0x10 : 0) | (ccIdSpin->value() & 0x0F)));
    // Raw bytes are rebuilt last, so they include the data, revision and flags set above.
    block.UpdateRawData();
}

QByteArray CLASS_GUI_COLOR_CHARACTERISTICS::ComposeBlock() const
{
    // A default block is the target, so composing never touches the block being edited.
    CLASS_COLOR_CHARACTERISTICS composed;
    WriteInto(composed);
    return composed.GetRawData();
}

void CLASS_GUI_COLOR_CHARACTERISTICS::SaveCurrentConfiguration()
{
    CLASS_COLOR_CHARACTERISTICS* block = GetDataBlock();
    if (block == nullptr)
        return;
    // Every row count can be written, none included: the block holds what
    // the editor shows. Untouched since the editor got it, it keeps its own
    // bytes.
    if (!composedUntouched.isEmpty() && ComposeBlock() == composedUntouched)
        return;
    // Once the widgets have differed, the snapshot is dropped and every later save writes, even if
    // the earlier values are restored.
    composedUntouched.clear();
    WriteInto(*block);
}
