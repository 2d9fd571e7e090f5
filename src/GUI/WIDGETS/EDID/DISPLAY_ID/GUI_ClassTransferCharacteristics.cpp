/*
 * Edits a Transfer Characteristics block as an ordered list of entry rows placed under fixed
 * header controls. There are two kinds of row: four-parameter rows with five byte edits, and
 * response curve rows whose sample edits are added one at a time. fourParameterRows and curveRows
 * hold the widgets of each kind, and rowKinds records the kind of every row in insertion order;
 * each add and delete keeps these three in step. SLOT_UpdateTransferCharacteristics rebuilds the
 * rows from the block with the size limit lifted. SaveCurrentConfiguration walks rowKinds to write
 * the entries and their counts back in that same order, and every change to the rows emits
 * SIGNAL_ConfigurationChanged.
 */
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassTransferCharacteristics.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>

#include "GUI/GUI_Dialogs.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_HexText.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

namespace
{
// One byte as a hex edit: two digits at most; an empty edit stands for 0.
QLineEdit* NewByteEdit(const QString& text)
{
    // Two hex digits at most, so one edit holds exactly one byte.
    QLineEdit* edit = KitMakeHexEdit(2);
    edit->setText(text);
    return edit;
}

Byte ByteOf(const QLineEdit* edit)
{
    // Only the low eight bits are kept, so a larger number parsed from the text cannot spill past
    // one byte.
    return static_cast<Byte>(KitHexToNumber(edit->text()) & 0xFF);
}

// Payload bytes of the entries: a four-parameter entry takes its count byte
// and five bytes, a curve its count byte and its samples.
constexpr int FOUR_PARAMETER_ENTRY_SIZE = 6;
} // namespace

CLASS_TRANSFER_CHARACTERISTICS_GUI::CLASS_TRANSFER_CHARACTERISTICS_GUI(CLASS_TRANSFER_CHARACTERISTICS* block,
                                                                       QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Transfer Characteristics"), parent),
      T_KIT_DISPLAYID_FRAME(block), numberSpin(new QSpinBox()), whiteFirstCheck(new QCheckBox()),
      individualCurvesCheck(new QCheckBox()), fourParameterCheck(new QCheckBox()),
      addFourParameterButton(new QPushButton(QStringLiteral("Add Four Parameter"))),
      addResponseCurveButton(new QPushButton(QStringLiteral("Add Response Curve"))),
      nextGridRow(FIRST_ROW_OF_ENTRIES)
{
    InitWidget();
    InitBlockWidget();
}

CLASS_TRANSFER_CHARACTERISTICS_GUI::~CLASS_TRANSFER_CHARACTERISTICS_GUI() = default;

void CLASS_TRANSFER_CHARACTERISTICS_GUI::InitBlockWidget()
{
    editorGrid = new QGridLayout();
    // The editor grid goes into row 1 of mainLayout and spans eight columns.
    mainLayout->addLayout(editorGrid, 1, 0, 1, 8);
    AddHeaderRows(editorGrid, 1, false);
    // The number of the colour characteristics block: header bits 7-4.
    numberSpin->setRange(0, 15);
    KitAddCaptionRow(
        editorGrid, 1,
        QStringLiteral("0 If this block is not associated with a particular color characteristic"),
        numberSpin);
    KitAddCaptionRow(editorGrid, 2, QStringLiteral("The first curve is the 'white' transfer characteristic"),
                     whiteFirstCheck, 0, 2, 4);
    KitAddCaptionRow(editorGrid, 3, QStringLiteral("Individual response curves"), individualCurvesCheck, 0, 2,
                     4);
    KitAddCaptionRow(editorGrid, 4, QStringLiteral("Uses the 'four-parameter' model"), fourParameterCheck, 0,
                     2, 4);
    // The two add buttons share grid row 5 with three columns each; entry rows start below them at
    // FIRST_ROW_OF_ENTRIES, which is 6.
    editorGrid->addWidget(addFourParameterButton, 5, 0, 1, 3);
    editorGrid->addWidget(addResponseCurveButton, 5, 3, 1, 3);

    // Clicks reach the add methods through KitQueued; AddFourParameterRow still adds nothing while
    // the four-parameter check is clear.
    KitQueued(addFourParameterButton, &QPushButton::clicked, this, [this](bool) { AddFourParameterRow(); });
    KitQueued(addResponseCurveButton, &QPushButton::clicked, this, [this](bool) { AddResponseCurveRow(); });
}

int CLASS_TRANSFER_CHARACTERISTICS_GUI::PayloadSize() const
{
    // Counts the leading byte, then 6 bytes per four-parameter row, then a count byte plus one
    // byte per sample for each curve. Example: one four-parameter row and a curve of 3 samples
    // give 1 + 6 + 1 + 3 = 11.
    int size = 1 + static_cast<int>(fourParameterRows.size()) * FOUR_PARAMETER_ENTRY_SIZE;
    for (const T_CURVE_WIDGETS& curve : curveRows)
        size += 1 + static_cast<int>(curve.sampleEdits.size());
    return size;
}

bool CLASS_TRANSFER_CHARACTERISTICS_GUI::RefuseGrowth(int extraBytes)
{
    // While loading, the limit is not checked at all. Otherwise growth is allowed while the total
    // stays at or under MAX_PAYLOAD_BYTES (248): with 245 bytes in use, 3 more fit and 4 are
    // refused.
    if (loading || PayloadSize() + extraBytes <= MAX_PAYLOAD_BYTES)
        return false;
    // Only a refused growth reaches this warning; the caller then returns without changing any
    // row.
    DialogsTell(this, QMessageBox::Warning, QStringLiteral("Transfer Characteristics"),
                QStringLiteral("A DisplayID data block holds at most %1 bytes: this entry does not fit.")
                    .arg(int(MAX_PAYLOAD_BYTES)));
    return true;
}

void CLASS_TRANSFER_CHARACTERISTICS_GUI::AddFourParameterRow()
{
    // A new row needs room for its 6 bytes, and none is added while the four-parameter check is
    // clear, even when its add button is clicked.
    if (!fourParameterCheck->isChecked() || RefuseGrowth(FOUR_PARAMETER_ENTRY_SIZE))
        return;
    T_FOUR_PARAMETER_WIDGETS row;
    row.groupBox = new QGroupBox(QStringLiteral("Four-Parameter"));
    row.layout = new QGridLayout(row.groupBox);
    for (int i = 0; i < 5; ++i)
    {
        // A0-A3 start at 00 and gamma at 78. Hex 78 is 120, which in the stored (Gamma - 1) * 100
        // form is a gamma of 2.20.
        row.edits[i] = NewByteEdit(i < 4 ? QStringLiteral("00") : QStringLiteral("78"));
        const QString caption = i < 4 ? QStringLiteral("A%1").arg(i) : QStringLiteral("Gamma");
        row.layout->addWidget(new QLabel(caption), i, 0, 1, 2);
        row.layout->addWidget(row.edits[i], i, 2, 1, 2);
    }
    row.edits[4]->setToolTip(QStringLiteral(
        "Gamma exponent stored as (Gamma - 1) * 100 allowing values in the range of 1.00 to 3.55"));
    row.deleteButton = new QPushButton(QStringLiteral("Delete"));
    row.layout->addWidget(row.deleteButton, 5, 0, 1, 4);
    // The button pointer is captured on its own because row is a local struct that the list copies
    // when it is appended.
    QPushButton* button = row.deleteButton;
    KitQueued(button, &QPushButton::clicked, this,
              [this, button](bool)
              {
                  // The row is found by button pointer when the click happens, because indices
                  // shift as earlier rows are deleted.
                  for (int i = 0; i < fourParameterRows.size(); ++i)
                      if (fourParameterRows.at(i).deleteButton == button)
                          DeleteFourParameterRow(i);
              });

    // Each row takes the next grid row. Deleting a row does not free its grid row; only ClearRows
    // resets the counter.
    editorGrid->addWidget(row.groupBox, nextGridRow++, 0, 1, 6);
    fourParameterRows.append(row);
    // Kind 1 marks a four-parameter row and is appended in step with fourParameterRows.
    rowKinds.append(char(1));
    emit SIGNAL_ConfigurationChanged();
}

void CLASS_TRANSFER_CHARACTERISTICS_GUI::AddResponseCurveRow()
{
    // A new curve needs room only for its count byte.
    if (RefuseGrowth(1))
        return;
    T_CURVE_WIDGETS curve;
    curve.groupBox = new QGroupBox(QStringLiteral("Curve"));
    curve.layout = new QGridLayout(curve.groupBox);
    curve.addSampleButton = new QPushButton(QStringLiteral("Add Sample"));
    curve.deleteButton = new QPushButton(QStringLiteral("Delete"));
    curve.layout->addWidget(curve.addSampleButton, 0, 0, 1, 2);
    curve.layout->addWidget(curve.deleteButton, 0, 2, 1, 2);
    // Cell 0 is the first sample slot, laid out under the curve's button row.
    curve.nextSampleCell = 0;
    for (QPushButton* button : {curve.addSampleButton, curve.deleteButton})
        KitQueued(button, &QPushButton::clicked, this,
                  [this, button](bool)
                  {
                      // Both buttons share one lambda. The row is looked up when the click
                      // happens, and the button's text decides between adding a sample and
                      // deleting the curve.
                      const int index = RowOfButton(button);
                      if (index < 0)
                          return;
                      if (button->text() == QStringLiteral("Add Sample"))
                          AddSample(index);
                      else
                          DeleteCurveRow(index);
                  });

    editorGrid->addWidget(curve.groupBox, nextGridRow++, 0, 1, 6);
    curveRows.append(curve);
    // Kind 0 marks a curve row.
    rowKinds.append(char(0));
    emit SIGNAL_ConfigurationChanged();
}

void CLASS_TRANSFER_CHARACTERISTICS_GUI::AddSample(int curveIndex)
{
    // An index out of range does nothing, and each new sample needs one byte of room.
    if (curveIndex < 0 || curveIndex >= curveRows.size() || RefuseGrowth(1))
        return;
    T_CURVE_WIDGETS& curve = curveRows[curveIndex];
    QWidget* container = new QWidget();
    QHBoxLayout* line = new QHBoxLayout(container);
    line->setContentsMargins(0, 0, 0, 0);
    QLineEdit* edit = NewByteEdit(QStringLiteral("00"));
    QPushButton* deleteButton = new QPushButton();
    deleteButton->setIcon(QIcon(QStringLiteral(":/css_icons/delete.svg")));
    line->addWidget(new QLabel(QStringLiteral("Sample")));
    line->addWidget(edit, 10);
    line->addWidget(deleteButton);
    // Samples follow the two buttons, four to a row; a deleted sample's cell
    // is not used again.
    const int cell = curve.nextSampleCell++;
    // Row 0 of the curve holds its buttons, so cell 5 lands at row 2, column 1.
    curve.layout->addWidget(container, 1 + cell / 4, cell % 4);
    // The three lists grow together, so one index names a sample's container, its edit and its
    // delete button.
    curve.sampleContainers.append(container);
    curve.sampleEdits.append(edit);
    curve.sampleDeleteButtons.append(deleteButton);
    KitQueued(deleteButton, &QPushButton::clicked, this,
              [this, deleteButton](bool)
              {
                  // owner receives the curve index when the button is found; a sample that is
                  // already gone gives -1, and then nothing is deleted.
                  int owner = -1;
                  const int sample = SampleOfButton(deleteButton, &owner);
                  if (sample >= 0)
                      DeleteSample(owner, sample);
              });
    emit SIGNAL_ConfigurationChanged();
}

int CLASS_TRANSFER_CHARACTERISTICS_GUI::GetSampleCount(int curveIndex) const
{
    // An index outside the curve list counts as no samples.
    if (curveIndex < 0 || curveIndex >= curveRows.size())
        return 0;
    return static_cast<int>(curveRows.at(curveIndex).sampleEdits.size());
}

int CLASS_TRANSFER_CHARACTERISTICS_GUI::RowOfButton(const QObject* button) const
{
    const auto* pushButton = qobject_cast<const QPushButton*>(button);
    if (pushButton == nullptr)
        return -1;
    // The button's text picks the search. An Add Sample button is looked up only among curves; any
    // other button is looked up first among four-parameter delete buttons, then among curve delete
    // buttons. The result indexes whichever list matched, so the caller must already know the
    // row's kind.
    if (pushButton->text() == QStringLiteral("Add Sample"))
    {
        for (int i = 0; i < curveRows.size(); ++i)
            if (curveRows.at(i).addSampleButton == pushButton)
                return i;
        return -1;
    }
    for (int i = 0; i < fourParameterRows.size(); ++i)
        if (fourParameterRows.at(i).deleteButton == pushButton)
            return i;
    for (int i = 0; i < curveRows.size(); ++i)
        if (curveRows.at(i).deleteButton == pushButton)
            return i;
    return -1;
}

int CLASS_TRANSFER_CHARACTERISTICS_GUI::SampleOfButton(const QObject* button, int* curveIndex) const
{
    for (int i = 0; i < curveRows.size(); ++i)
    {
        // Each curve's sample delete buttons are searched in turn. The first hit gives the sample
        // index and also, through curveIndex when it is not null, the curve that owns it.
        const int sample = static_cast<int>(curveRows.at(i).sampleDeleteButtons.indexOf(
            qobject_cast<QPushButton*>(const_cast<QObject*>(button))));
        if (sample >= 0)
        {
            if (curveIndex != nullptr)
                *curveIndex = i;
            return sample;
        }
    }
    return -1;
}

int CLASS_TRANSFER_CHARACTERISTICS_GUI::GetRowOfSender()
{
    // Outside a slot invoked by a signal, sender() is null, so the lookup returns -1.
    return RowOfButton(sender());
}

int CLASS_TRANSFER_CHARACTERISTICS_GUI::FindSampleOfSender(int* curveIndex)
{
    return SampleOfButton(sender(), curveIndex);
}

// The n-th row of a kind stands at the n-th byte of that kind in rowKinds.
static int KindPosition(const QByteArray& kinds, char kind, int index)
{
    // Example: with kinds {1, 0, 1}, the four-parameter row at index 1 stands at position 2. An
    // index past the last row of its kind gives -1.
    int seen = 0;
    for (int i = 0; i < kinds.size(); ++i)
        if (kinds.at(i) == kind && seen++ == index)
            return i;
    return -1;
}

void CLASS_TRANSFER_CHARACTERISTICS_GUI::DeleteFourParameterRow(int index)
{
    if (index < 0 || index >= fourParameterRows.size())
        return;
    // takeAt removes the entry, so the rows after it shift down by one, matching the removal from
    // rowKinds below.
    const T_FOUR_PARAMETER_WIDGETS row = fourParameterRows.takeAt(index);
    row.groupBox->deleteLater();
    // Dropping the matching rowKinds byte keeps the n-th kind-1 byte paired with the n-th
    // four-parameter row when saving.
    const int position = KindPosition(rowKinds, char(1), index);
    if (position >= 0)
        rowKinds.remove(position, 1);
    emit SIGNAL_ConfigurationChanged();
}

void CLASS_TRANSFER_CHARACTERISTICS_GUI::DeleteCurveRow(int index)
{
    if (index < 0 || index >= curveRows.size())
        return;
    const T_CURVE_WIDGETS curve = curveRows.takeAt(index);
    // The group box owns the buttons, the layout and the samples.
    curve.groupBox->deleteLater();
    // The n-th kind-0 byte must keep pairing with the n-th curve, just as for four-parameter rows.
    const int position = KindPosition(rowKinds, char(0), index);
    if (position >= 0)
        rowKinds.remove(position, 1);
    emit SIGNAL_ConfigurationChanged();
}

void CLASS_TRANSFER_CHARACTERISTICS_GUI::DeleteSample(int curveIndex, int sampleIndex)
{
    if (curveIndex < 0 || curveIndex >= curveRows.size())
        return;
    T_CURVE_WIDGETS& curve = curveRows[curveIndex];
    if (sampleIndex < 0 || sampleIndex >= curve.sampleContainers.size())
        return;
    // The container leaves the layout before deleteLater, so the layout stops managing it at once;
    // the sample's edit and button live inside it.
    QWidget* container = curve.sampleContainers.takeAt(sampleIndex);
    curve.layout->removeWidget(container);
    container->deleteLater();
    // The edit and delete-button lists drop the same index so they stay aligned with
    // sampleContainers.
    curve.sampleEdits.removeAt(sampleIndex);
    curve.sampleDeleteButtons.removeAt(sampleIndex);
    emit SIGNAL_ConfigurationChanged();
}

void CLASS_TRANSFER_CHARACTERISTICS_GUI::ClearRows()
{
    // Each group box is deleted later, and clearing the lists means no stale row can still be
    // found by its button.
    for (const T_FOUR_PARAMETER_WIDGETS& row : fourParameterRows)
        row.groupBox->deleteLater();
    for (const T_CURVE_WIDGETS& curve : curveRows)
        curve.groupBox->deleteLater();
    fourParameterRows.clear();
    curveRows.clear();
    rowKinds.clear();
    // New entry rows start again just under the add buttons.
    nextGridRow = FIRST_ROW_OF_ENTRIES;
    emit SIGNAL_ConfigurationChanged();
}

void CLASS_TRANSFER_CHARACTERISTICS_GUI::SLOT_UpdateTransferCharacteristics(
    CLASS_TRANSFER_CHARACTERISTICS* transferCharacteristics)
{
    // When HoldForLoad returns false, the editor keeps its current rows.
    if (!HoldForLoad(transferCharacteristics))
        return;
    // The old rows go first, since the load below only appends.
    ClearRows();
    const T_TRANSFER_CHARACTERISTICS_DATA data = transferCharacteristics->GetTransferCharacteristicsData();
    numberSpin->setValue(data.colorCharacteristicsNumber);
    whiteFirstCheck->setChecked(data.whiteFirstCurve);
    individualCurvesCheck->setChecked(data.individualCurves);
    // This check must be set before any rows are added, because AddFourParameterRow adds nothing
    // while it is clear.
    fourParameterCheck->setChecked(data.fourParameterModel);
    // A loaded block fits its payload: no entry of it is refused.
    loading = true;
    // Four-parameter entries are loaded only when the block's model flag is set.
    if (data.fourParameterModel)
    {
        for (const CLASS_TRANSFER_CHARACTERISTICS::T_FOUR_PARAMETER& entry : data.fourParameterEntries)
        {
            // Each add appends, so last() is the row just made for this entry.
            AddFourParameterRow();
            for (int i = 0; i < 5; ++i)
                fourParameterRows.last().edits[i]->setText(KitByteToShortHex(entry.bytes[i]));
        }
    }
    for (const QByteArray& samples : data.responseCurves)
    {
        AddResponseCurveRow();
        // The curve just appended is the last one, and its index is passed to each AddSample.
        const int curve = static_cast<int>(curveRows.size()) - 1;
        for (char sample : samples)
        {
            AddSample(curve);
            // The char is cast to Byte so that values above 0x7F show as their unsigned hex.
            curveRows[curve].sampleEdits.last()->setText(KitByteToShortHex(static_cast<Byte>(sample)));
        }
    }
    // From here on the size limit applies again, to the user's own edits.
    loading = false;
    ShowHeader();
}

void CLASS_TRANSFER_CHARACTERISTICS_GUI::SaveCurrentConfiguration()
{
    CLASS_TRANSFER_CHARACTERISTICS* block = GetDataBlock();
    // With no data block attached, nothing is saved.
    if (block == nullptr)
        return;
    T_TRANSFER_CHARACTERISTICS_DATA data;
    data.colorCharacteristicsNumber = numberSpin->value();
    data.whiteFirstCurve = whiteFirstCheck->isChecked();
    data.individualCurves = individualCurvesCheck->isChecked();
    data.fourParameterModel = fourParameterCheck->isChecked();
    // The loop below walks these kinds and pairs each one with the next unused row of that kind.
    data.entryKinds = rowKinds;
    int nextFourParameter = 0;
    int nextCurve = 0;
    for (char kind : rowKinds)
    {
        // Any nonzero kind is taken as a four-parameter row.
        if (kind != 0)
        {
            const T_FOUR_PARAMETER_WIDGETS& row = fourParameterRows.at(nextFourParameter++);
            CLASS_TRANSFER_CHARACTERISTICS::T_FOUR_PARAMETER entry;
            for (int i = 0; i < 5; ++i)
                entry.bytes[i] = ByteOf(row.edits[i]);
            data.fourParameterEntries.append(entry);
            // counts gets one value per entry, in row order: kinds {0, 1} with a curve of 2
            // samples give counts {2, FOUR_PARAMETER_COUNT}.
            data.counts.append(CLASS_TRANSFER_CHARACTERISTICS::FOUR_PARAMETER_COUNT);
        }
        else
        {
            const T_CURVE_WIDGETS& curve = curveRows.at(nextCurve++);
            QByteArray samples;
            for (const QLineEdit* edit : curve.sampleEdits)
                samples.append(static_cast<char>(ByteOf(edit)));
            data.responseCurves.append(samples);
            data.counts.append(static_cast<SDWord>(samples.size()));
        }
    }
    // The block gets its data first, then the header is written, and UpdateRawData runs last.
    block->SetTransferCharacteristicsData(data);
    WriteHeader();
    block->UpdateRawData();
}
