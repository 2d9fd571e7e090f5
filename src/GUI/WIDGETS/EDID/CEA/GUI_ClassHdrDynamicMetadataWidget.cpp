/*
 * Edits the entries of an HDR Dynamic Metadata block as pages of a CLASS_KIT_PAGE_LIST. Each page
 * is backed by a T_ROW that CreateRow appends to rows, so a row's index is its page's index and
 * pageRemoved drops the same one. Every way the entries can grow is checked against
 * MAX_ENTRY_BYTES by summing EntryBytes over the rows: a new page (refuseReason and CreateRow),
 * leaving Type 3 (OnRowTypeChanged) and typed field bytes (CLASS_FIELDS_VALIDATOR).
 * SetHdrDynamicMetadata raises loading while it makes one row per record and then fills the rows;
 * GetHdrDynamicMetadata reads the rows back in order.
 */
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdrDynamicMetadataWidget.h"

#include <functional>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QValidator>

#include "GUI/GUI_Dialogs.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_HexText.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_PageList.h"

namespace
{
// Combo index of Type 3, the one type whose entry has no flags byte.
const int TYPE_NO_FLAG = 3;
const int FLAGS_DIGITS = 2;
// 26 hex digits are 13 bytes, matching MAX_TYPED_FIELD_BYTES.
const int FIELDS_DIGITS = 26;

const char* const typeTexts[] = {"Undefined", "Type 1 (Annexe R)", "Type 2 (TS 103 433)", "Type 3 (No flag)",
                                 "Type 4 (Annexe S)"};
// Items in typeTexts; index TYPE_COUNT is the reserved item a load may add.
const int TYPE_COUNT = 5;

const QString fullText = QStringLiteral(
    "The HDR dynamic metadata entries would take more than 30 bytes, the most the block holds.");

int HexBytes(const QString& text)
{
    // An odd digit counts as a whole byte: "ABC" gives (3 + 1) / 2 = 2.
    return static_cast<int>((text.size() + 1) / 2);
}

// The fields edit's validator: hexadecimal digits, at most 26 of them as
// typed (a longer loaded text may still be shortened), and never more bytes
// than the block leaves the row. It compares with the text the edit held
// before the change (the edit already holds the new text while it asks).
class CLASS_FIELDS_VALIDATOR : public QValidator
{
public:
    CLASS_FIELDS_VALIDATOR(QLineEdit* edit, std::function<int()> freeBytes, QObject* parent)
        : QValidator(parent), freeBytes(std::move(freeBytes))
    {
        // before follows every change of the text, setText included, so validate compares with the
        // last text the edit took.
        QObject::connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { before = text; });
    }

    State validate(QString& input, int&) const override
    {
        static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]*$"));
        if (!hex.match(input).hasMatch())
        {
            return Invalid;
        }
        // A text no longer than before passes the digit limit, so a longer loaded text can still
        // be cut down.
        const bool shorter = input.size() <= before.size();
        if (input.size() > FIELDS_DIGITS && !shorter)
        {
            return Invalid;
        }
        // Only growth in bytes is checked. With other rows at 20 bytes and Type 1 (4 fixed bytes),
        // freeBytes gives 30 - 20 - 4 = 6, so a 7th byte is refused while a rewrite of the same
        // length passes.
        if (HexBytes(input) > HexBytes(before) && HexBytes(input) > freeBytes())
        {
            return Invalid;
        }
        return Acceptable;
    }

private:
    std::function<int()> freeBytes;
    QString before;
};
} // namespace

CLASS_HDR_DYNAMIC_METADATA_WIDGET::CLASS_HDR_DYNAMIC_METADATA_WIDGET(QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("HDR Dynamic Metadata"), parent), contentBox(nullptr)
{
    selector = new QComboBox();
    addButton = new QPushButton(QStringLiteral("Add"));
    deleteButton = new QPushButton(QStringLiteral("Delete"));

    // The page list connects the selector and both buttons, queued.
    pageList = new CLASS_KIT_PAGE_LIST(selector, addButton, deleteButton, this);
    // CreateRow appends the row itself, which keeps page and row indices in step.
    pageList->createPage = [this]() { return CreateRow(); };
    pageList->placePage = [this](QWidget* page) { contentBox->addWidget(page); };
    pageList->pageRemoved = [this](int index) { rows.removeAt(index); };
    // With rows taking 28 bytes, adding 3 makes 31, over 30, so Add is refused with fullText;
    // while loading no check is made.
    pageList->refuseReason = [this]() -> QString
    {
        // A new row takes 3 bytes at least (Type 3 without fields).
        if (!loading && BytesOfRowsExcept(-1) + EntryBytes(TYPE_NO_FLAG, 0) > MAX_ENTRY_BYTES)
        {
            return fullText;
        }
        return QString();
    };
    pageList->refuseTitle = QStringLiteral("HDR Dynamic Metadata");
    // Add and Delete reach the rest of the editor only through this forwarded signal.
    connect(pageList, &CLASS_KIT_PAGE_LIST::SIGNAL_PagesChanged, this,
            &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);

    // InitWidget makes contentBox, which placePage needs, before it asks for the first row.
    InitWidget();
}

CLASS_HDR_DYNAMIC_METADATA_WIDGET::~CLASS_HDR_DYNAMIC_METADATA_WIDGET() = default;

void CLASS_HDR_DYNAMIC_METADATA_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    contentBox = new QVBoxLayout();
    mainLayout->addLayout(contentBox, 1, 0, 1, 6);

    KitAddSelectorRow(contentBox, QStringLiteral("Supported Types"), selector, addButton, deleteButton);

    // The editor starts with one row, made through the page list as an Add by the user would be.
    SLOT_CreateSupportedHdrType();
}

int CLASS_HDR_DYNAMIC_METADATA_WIDGET::EntryBytes(int type, int fieldBytes)
{
    // Type 1 with 4 field bytes takes 1 + 2 + 1 + 4 = 8 bytes; Type 3 with none takes 3.
    return 1 + 2 + (type == TYPE_NO_FLAG ? 0 : 1) + fieldBytes;
}

int CLASS_HDR_DYNAMIC_METADATA_WIDGET::RowBytes(const T_ROW& row) const
{
    // The combo index stands for the type, so the reserved item at index TYPE_COUNT counts a flags
    // byte, as every index but 3 does.
    return EntryBytes(row.typeCombo->currentIndex(), HexBytes(row.fieldsEdit->text()));
}

int CLASS_HDR_DYNAMIC_METADATA_WIDGET::BytesOfRowsExcept(int skip) const
{
    int bytes = 0;
    for (int i = 0; i < rows.size(); ++i)
    {
        // A skip of -1 matches no index, so every row is counted.
        if (i != skip)
        {
            bytes += RowBytes(rows.at(i));
        }
    }
    return bytes;
}

int CLASS_HDR_DYNAMIC_METADATA_WIDGET::IndexOfRow(const QWidget* page) const
{
    for (int i = 0; i < rows.size(); ++i)
    {
        if (rows.at(i).page == page)
        {
            return i;
        }
    }
    // -1 when the page is no longer in rows, as for a signal from a row that was deleted.
    return -1;
}

QWidget* CLASS_HDR_DYNAMIC_METADATA_WIDGET::CreateRow()
{
    T_ROW row;
    row.page = new QWidget();
    row.typeCombo = new QComboBox();
    row.flagsEdit = new QLineEdit();
    row.fieldsEdit = new QLineEdit();
    for (const char* text : typeTexts)
    {
        row.typeCombo->addItem(QString::fromUtf8(text));
    }
    // A row that fits only without its flags byte starts as Type 3.
    if (!loading && BytesOfRowsExcept(-1) + EntryBytes(0, 0) > MAX_ENTRY_BYTES)
    {
        // With rows at 27 bytes, 27 + 4 = 31 is over the limit, but the 3-byte Type 3 entry fits,
        // which refuseReason has already checked.
        row.typeCombo->setCurrentIndex(TYPE_NO_FLAG);
        row.flagsEdit->setEnabled(false);
    }
    // Recorded before the signals are connected, so the first type change is compared with the
    // starting type.
    row.acceptedType = row.typeCombo->currentIndex();

    QWidget* page = row.page;
    // The lambda holds the page rather than an index, because deleting a row shifts the indices of
    // the later ones.
    KitQueued(row.typeCombo, &QComboBox::currentIndexChanged, this,
              [this, page](int type) { OnRowTypeChanged(page, type); });
    // textEdited comes only from the user, so texts set by a load emit nothing here.
    KitQueued(row.fieldsEdit, &QLineEdit::textEdited, this,
              [this](const QString&) { emit SIGNAL_ConfigurationChanged(); });

    QFormLayout* form = new QFormLayout(page);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignTop);
    form->addRow(QStringLiteral("Type"), row.typeCombo);
    form->addRow(QStringLiteral("Flags (HEX)"), row.flagsEdit);
    form->addRow(QStringLiteral("Fields (HEX string)"), row.fieldsEdit);

    KitSetHexValidator(row.flagsEdit, FLAGS_DIGITS);
    QLineEdit* fieldsEdit = row.fieldsEdit;
    row.fieldsEdit->setValidator(new CLASS_FIELDS_VALIDATOR(
        fieldsEdit,
        [this, page]()
        {
            const int index = IndexOfRow(page);
            const int type = index >= 0 ? rows.at(index).typeCombo->currentIndex() : 0;
            return MAX_ENTRY_BYTES - BytesOfRowsExcept(index) - EntryBytes(type, 0);
        },
        this));
    // A new row's flags byte starts at 00.
    row.flagsEdit->setText(QStringLiteral("00"));
    KitInstallHexBytesCheck(this, row.fieldsEdit, title);

    rows.append(row);
    return page;
}

void CLASS_HDR_DYNAMIC_METADATA_WIDGET::OnRowTypeChanged(QWidget* page, int type)
{
    const int index = IndexOfRow(page);
    if (index < 0 || type < 0)
    {
        // A type of -1 comes from a combo left without a current item.
        return;
    }
    T_ROW& row = rows[index];
    if (type == row.acceptedType)
    {
        row.flagsEdit->setEnabled(type != TYPE_NO_FLAG);
        return;
    }
    // Leaving Type 3 adds the flags byte: refused when the block is full.
    if (BytesOfRowsExcept(-1) > MAX_ENTRY_BYTES)
    {
        {
            // Blocked so that stepping back does not run this method again.
            const QSignalBlocker blocker(row.typeCombo);
            row.typeCombo->setCurrentIndex(row.acceptedType);
        }
        DialogsTell(window(), QMessageBox::Warning, title, fullText);
        return;
    }
    // Only a move into or out of Type 3 changes the byte count; Type 1 to Type 2 leaves
    // sizeChanged false and emits nothing.
    const bool sizeChanged = (type == TYPE_NO_FLAG) != (row.acceptedType == TYPE_NO_FLAG);
    row.acceptedType = type;
    row.flagsEdit->setEnabled(type != TYPE_NO_FLAG);
    if (sizeChanged)
    {
        emit SIGNAL_ConfigurationChanged();
    }
}

void CLASS_HDR_DYNAMIC_METADATA_WIDGET::SLOT_CreateSupportedHdrType()
{
    pageList->Add();
}

void CLASS_HDR_DYNAMIC_METADATA_WIDGET::SLOT_DeleteSupportedHdrType()
{
    pageList->Delete();
}

void CLASS_HDR_DYNAMIC_METADATA_WIDGET::SLOT_SwitchBetweenWidget(SDWord widgetIndex)
{
    pageList->Switch(widgetIndex);
}

void CLASS_HDR_DYNAMIC_METADATA_WIDGET::ClearAllWidgets()
{
    pageList->Clear();
}

void CLASS_HDR_DYNAMIC_METADATA_WIDGET::GetHdrDynamicMetadata(
    QList<CLASS_EXTENSION_CEA_861::T_HDR_DYNAMIC_METADATA>& list)
{
    // The list is rebuilt from the rows, one record per row in row order.
    list.clear();
    for (const T_ROW& row : rows)
    {
        CLASS_EXTENSION_CEA_861::T_HDR_DYNAMIC_METADATA entry;
        entry.optionalFields = KitHexFieldBytes(row.fieldsEdit);
        // The item after the five types carries a loaded code they do not name.
        const int index = row.typeCombo->currentIndex();
        // A loaded code 9 shown as "Reserved (9)" at index 5 comes back as 9.
        entry.type = index < TYPE_COUNT ? index : row.typeCombo->itemData(index).toInt();
        // The length leaves out the length byte itself: Type 1 with 4 field bytes gives 2 + 1 + 4
        // = 7, one less than EntryBytes.
        entry.length =
            2 + (entry.type == TYPE_NO_FLAG ? 0 : 1) + static_cast<SDWord>(entry.optionalFields.size());
        // The flags edit is read even while Type 3 disables it.
        entry.versionFlags = static_cast<Byte>(KitHexToNumber(row.flagsEdit->text()) & 0xFFu);
        list.append(entry);
    }
}

void CLASS_HDR_DYNAMIC_METADATA_WIDGET::SetHdrDynamicMetadata(
    const QList<CLASS_EXTENSION_CEA_861::T_HDR_DYNAMIC_METADATA>& list)
{
    // The old rows go first, so the new ones start at index 0.
    ClearAllWidgets();
    // Every record gets its row: a block read from a file holds at most 10.
    loading = true;
    for (int i = 0; i < list.size(); ++i)
    {
        SLOT_CreateSupportedHdrType();
    }
    loading = false;
    // Stopping at rows.size() covers a page list that made fewer rows than there are records.
    for (int i = 0; i < list.size() && i < rows.size(); ++i)
    {
        const CLASS_EXTENSION_CEA_861::T_HDR_DYNAMIC_METADATA& entry = list.at(i);
        T_ROW& row = rows[i];
        int type = entry.type;
        if (type < 0 || type >= TYPE_COUNT)
        {
            // A code no item names is shown as its own item and given back
            // until the user picks a type.
            row.typeCombo->addItem(QStringLiteral("Reserved (%1)").arg(entry.type), entry.type);
            // The reserved item is the sixth item, at index TYPE_COUNT.
            type = TYPE_COUNT;
        }
        row.typeCombo->setCurrentIndex(type);
        // Stored before the index change reaches OnRowTypeChanged, which then finds the type
        // already accepted and emits nothing.
        row.acceptedType = type;
        row.flagsEdit->setText(KitByteToShortHex(entry.versionFlags));
        row.fieldsEdit->setText(KitBytesToHex(entry.optionalFields));
    }
}
