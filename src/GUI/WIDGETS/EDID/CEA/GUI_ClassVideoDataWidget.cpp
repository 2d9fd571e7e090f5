/*
 * Edits a list of short video descriptors kept in four parallel lists indexed by row: the list
 * items, the table formats, the VICs and one "Native" check per entry. The add and delete slots,
 * SetVideoData and RemoveAllEntries change all four together, so a row names the same entry in
 * each. Selecting an item runs SLOT_ShowNative, which shows only that entry's check and numbers
 * the label. GetVideoData reads the lists back in row order; user edits emit
 * SIGNAL_ConfigurationChanged, while loading does not.
 */
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVideoDataWidget.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>

#include "GUI/GUI_Dialogs.h"
#include "GUI/WIDGETS/EDID/GUI_FormatDisplayName.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_FormatCombos.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_CeaTable.h"

namespace
{
// The native flag exists for VICs 1 to 64 only: VIC - 1 with bit 6 clear.
bool NativeAllowed(DWord vic)
{
    // Together the two tests mean VIC - 1 lies in 0 to 63: VIC 65 gives 64, which has bit 6 set,
    // and VIC 0 wraps to a value with bit 6 set, so both are refused.
    return ((vic - 1u) & 0x40u) == 0 && ((vic - 1u) >> 7) == 0;
}

QIcon SmallIcon(const QString& path)
{
    // Renders the resource at 10 by 10 pixels and wraps that pixmap in a new icon, so the buttons
    // show the small image.
    const QPixmap pixmap = QIcon(path).pixmap(10, 10, QIcon::Normal, QIcon::Off);
    return QIcon(pixmap);
}
} // namespace

CLASS_VIDEO_DATA_WIDGET::CLASS_VIDEO_DATA_WIDGET(QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("Video Data"), parent), column(nullptr)
{
    svdLabel = new QLabel(QStringLiteral("SVD"));
    formatCombo = new QComboBox(this);
    addButton = new QPushButton(SmallIcon(QStringLiteral(":/css_icons/add.svg")), QStringLiteral("Add"));
    deleteButton =
        new QPushButton(SmallIcon(QStringLiteral(":/css_icons/delete.svg")), QStringLiteral("Delete"));
    entryList = new QListWidget(this);

    KitQueued(addButton, &QPushButton::clicked, this, &CLASS_VIDEO_DATA_WIDGET::SLOT_AddFormatTiming);
    KitQueued(deleteButton, &QPushButton::clicked, this, &CLASS_VIDEO_DATA_WIDGET::SLOT_DeleteFormatTiming);
    KitEnableWithCurrentRow(deleteButton, entryList);

    // The frame's InitWidget is called by its qualified name, then InitBlockWidget adds this
    // block's layout under it.
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    InitBlockWidget();
}

CLASS_VIDEO_DATA_WIDGET::~CLASS_VIDEO_DATA_WIDGET() = default;

void CLASS_VIDEO_DATA_WIDGET::InitBlockWidget()
{
    column = new QVBoxLayout();
    mainLayout->addLayout(column, 1, 0, 1, 4);
    // Keeps the column at the top of its grid cell.
    mainLayout->itemAtPosition(1, 0)->setAlignment(Qt::AlignTop);

    QHBoxLayout* buttonRow = new QHBoxLayout();
    buttonRow->addWidget(addButton);
    buttonRow->addWidget(deleteButton);

    // The native checks are later inserted at position 1, under the label.
    column->addWidget(svdLabel);
    column->addWidget(formatCombo);
    column->addWidget(entryList);
    column->addLayout(buttonRow);
    column->addStretch(1);

    // Each item's data is the table row that SLOT_AddFormatTiming later passes to GetCeaFormat.
    KitFillCeaVicCombo(formatCombo);

    KitQueued(entryList, &QListWidget::currentItemChanged, this, &CLASS_VIDEO_DATA_WIDGET::SLOT_ShowNative);
}

QCheckBox* CLASS_VIDEO_DATA_WIDGET::AppendEntry(const QString& text, const T_FORMAT_PARAMETERS& format,
                                                DWord vic)
{
    QListWidgetItem* item = new QListWidgetItem(text, entryList);
    entryItems.append(item);
    entryFormats.append(format);
    entryVics.append(vic);
    QCheckBox* native = new QCheckBox(QStringLiteral("Native"), this);
    native->hide();
    nativeChecks.append(native);
    // Position 1 is just below svdLabel, so each new check goes above the older ones; as only one
    // check is visible at a time, the order does not show.
    column->insertWidget(1, native);
    // VICs outside 1 to 64 get a disabled check, which SetVideoData then leaves unticked.
    if (!NativeAllowed(vic))
    {
        native->setEnabled(false);
    }
    return native;
}

void CLASS_VIDEO_DATA_WIDGET::SLOT_AddFormatTiming()
{
    // Refuses a 32nd entry and shows a warning instead.
    if (entryItems.size() >= MAX_ENTRIES)
    {
        DialogsTell(window(), QMessageBox::Warning, title,
                    QStringLiteral("A Video Data Block holds at most 31 short video descriptors."));
        return;
    }
    // The last entry is captured before appending, so the SLOT_ShowNative call below hides its
    // check.
    QListWidgetItem* previous = entryItems.isEmpty() ? nullptr : entryItems.last();
    const int row = formatCombo->currentData().toInt();
    const T_FORMAT_PARAMETERS format = *GetCeaFormat(row);
    AppendEntry(formatCombo->currentText(), format, format.vic);
    QListWidgetItem* item = entryItems.last();
    entryList->setCurrentItem(item);
    // Called directly so that the new entry's check and the label number update at once, not only
    // when the change signal's call is delivered.
    SLOT_ShowNative(item, previous);
    emit SIGNAL_ConfigurationChanged();
}

void CLASS_VIDEO_DATA_WIDGET::SLOT_DeleteFormatTiming()
{
    const int row = entryList->currentRow();
    if (row < 0 || row >= entryItems.size())
    {
        return;
    }
    // takeItem detaches the item without deleting it, so it is deleted here; the same row is then
    // removed from each parallel list.
    delete entryList->takeItem(row);
    entryItems.removeAt(row);
    entryFormats.removeAt(row);
    entryVics.removeAt(row);
    QCheckBox* native = nativeChecks.takeAt(row);
    column->removeWidget(native);
    native->hide();
    // deleteLater defers destruction of the check to the event loop.
    native->deleteLater();
    emit SIGNAL_ConfigurationChanged();
}

void CLASS_VIDEO_DATA_WIDGET::SLOT_ShowNative(QListWidgetItem* current, QListWidgetItem* previous)
{
    // The items are only compared, never used: a queued call may carry an
    // item that was deleted meanwhile.
    const int currentRow = entryItems.indexOf(current);
    const int previousRow = entryItems.indexOf(previous);
    // An item no longer in entryItems gives -1 and is ignored.
    if (previousRow >= 0)
    {
        nativeChecks.at(previousRow)->hide();
    }
    if (currentRow >= 0)
    {
        // Only the current entry's check is visible.
        for (int i = 0; i < nativeChecks.size(); ++i)
        {
            nativeChecks.at(i)->setVisible(i == currentRow);
        }
        // The label shows the 1-based row, e.g. row 0 shows "SVD1".
        svdLabel->setText(QStringLiteral("SVD") + QString::number(currentRow + 1));
    }
}

void CLASS_VIDEO_DATA_WIDGET::RemoveAllEntries()
{
    // clear() deletes the list widget's items, so the pointers in entryItems are dropped right
    // after, without being used.
    entryList->clear();
    entryItems.clear();
    entryFormats.clear();
    entryVics.clear();
    for (QCheckBox* native : nativeChecks)
    {
        column->removeWidget(native);
        native->hide();
        native->deleteLater();
    }
    nativeChecks.clear();
}

void CLASS_VIDEO_DATA_WIDGET::ClearList()
{
    RemoveAllEntries();
    emit SIGNAL_ConfigurationChanged();
}

void CLASS_VIDEO_DATA_WIDGET::GetVideoData(QList<CLASS_EXTENSION_CEA_861::T_VIDEO_DESCRIPTOR>& videoDataList)
{
    for (int i = 0; i < entryItems.size(); ++i)
    {
        CLASS_EXTENSION_CEA_861::T_VIDEO_DESCRIPTOR descriptor;
        descriptor.isNative = nativeChecks.at(i)->isChecked();
        descriptor.format = entryFormats.at(i);
        descriptor.vic = entryVics.at(i);
        videoDataList.append(descriptor);
    }
}

void CLASS_VIDEO_DATA_WIDGET::SetVideoData(QList<CLASS_EXTENSION_CEA_861::T_VIDEO_DESCRIPTOR> videoDataList)
{
    RemoveAllEntries();
    for (const CLASS_EXTENSION_CEA_861::T_VIDEO_DESCRIPTOR& descriptor : videoDataList)
    {
        // Records beyond the 31st are dropped.
        if (entryItems.size() >= MAX_ENTRIES)
        {
            break;
        }
        // The entry keeps the record's VIC; its format is the table row of
        // that VIC, or empty for a VIC the table lacks, listed as "VIC n".
        T_FORMAT_PARAMETERS format = descriptor.format;
        // The record's own format is kept when it carries the same nonzero VIC; otherwise the VIC
        // is looked up in the table.
        Bool found = descriptor.vic != 0 && format.vic == descriptor.vic;
        if (!found)
        {
            format = FindCeaFormatByVicAlternate(static_cast<Word>(descriptor.vic), &found);
            // The lookup takes a 16-bit code, so a VIC above 0xFFFF would be cut short, e.g.
            // 0x10010 would look up 16; such a VIC is treated as not found.
            if (descriptor.vic > 0xFFFFu)
            {
                found = false;
            }
        }
        if (!found)
        {
            format = T_FORMAT_PARAMETERS();
        }
        const QString text = found ? GetFormatDisplayName(format, false, false)
                                   : QStringLiteral("VIC ") + QString::number(descriptor.vic);
        QCheckBox* native = AppendEntry(text, format, descriptor.vic);
        // Only VICs 1 to 64 take the record's native flag; for others the check stays disabled and
        // unticked.
        if (native->isEnabled())
        {
            native->setChecked(descriptor.isNative);
        }
    }
    if (!entryItems.isEmpty())
    {
        // The first entry becomes current and its check is shown here directly.
        entryList->setCurrentRow(0);
        nativeChecks.first()->show();
    }
}
