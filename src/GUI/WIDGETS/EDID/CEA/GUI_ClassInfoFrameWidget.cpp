/*
 * Edits an InfoFrame Data Block: the number of additional VSIFs, the processing descriptor's
 * payload, and short InfoFrame descriptors kept as pages of a CLASS_KIT_PAGE_LIST, each a
 * T_SID_PAGE appended to pages. BlockPayloadSize adds up the block's payload bytes. A new page, a
 * payload or OUI text, and a type change are each compared with KIT_CTA_MAX_PAYLOAD and with
 * lastPayloadSize, the size last accepted, so only a change that makes a too-long block longer is
 * undone. Text and type changes emit SIGNAL_ConfigurationChanged only when the size moves.
 * SetInfoFrame fills the controls with loading set, and GetInfoFrame appends the shown values to a
 * record.
 */
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassInfoFrameWidget.h"

#include <QPointer>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_CodeControls.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_CtaBlockLimit.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_HexText.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_PageList.h"

namespace
{
// The most pages the user can reach by Add.
const int maxPages = 26;
// A block read from an EDID can hold up to 28 one-byte descriptors; a load
// keeps them all.
const int maxLoadedPages = 28;
const int payloadDigits = 14; // 7 bytes: the payload length has 3 bits
const int ouiDigits = 6;
const int ouiBytes = 3;
// The type code whose descriptor carries three OUI bytes.
const int vendorSpecificType = 1;
// Extended tag byte and the processing descriptor's two bytes.
const int fixedBytes = 3;

QList<T_KIT_CODE_ITEM> TypeItems()
{
    // Codes 0-6 have items; CLASS_KIT_CODE_COMBO maps between these codes and the combo.
    return {{0, QStringLiteral("Reserved")},
            {1, QStringLiteral("Vendor Specific")},
            {2, QStringLiteral("Auxiliary Video Information (AVI)")},
            {3, QStringLiteral("Source Product Descriptor (SPD)")},
            {4, QStringLiteral("Audio")},
            {5, QStringLiteral("MPEG")},
            {6, QStringLiteral("NTSC VBI")}};
}

// Three OUI bytes, zeros in front of a shorter entry.
QByteArray OuiBytes(const QString& text)
{
    // right keeps the last three bytes; "1234" gives 12 34, which is padded in front to 00 12 34.
    QByteArray bytes = KitHexToBytes(text).right(ouiBytes);
    return QByteArray(ouiBytes - bytes.size(), '\0') + bytes;
}
} // namespace

CLASS_INFOFRAME_WIDGET::CLASS_INFOFRAME_WIDGET(QWidget* parent)
    : CLASS_ABSTRACT_EDID_WIDGET(QStringLiteral("InfoFrame"), parent), editorGrid(new QGridLayout()),
      selector(new QComboBox()), addButton(new QPushButton(QStringLiteral("Add"))),
      deleteButton(new QPushButton(QStringLiteral("Delete"))), vsifCountSpinBox(new QSpinBox()),
      processingPayloadLineEdit(new QLineEdit()), pageList(nullptr), lastPayloadSize(0), loading(false),
      processingReserved(0)
{
    pageList = new CLASS_KIT_PAGE_LIST(selector, addButton, deleteButton, this);
    // This limit is raised to maxLoadedPages only while SetInfoFrame runs.
    pageList->maxPages = maxPages;
    pageList->refuseTitle = title;
    // A new page (type "Reserved", no payload) takes one byte.
    pageList->refuseReason = [this]() {
        // A block already at the limit cannot take another one-byte page; while loading, no check
        // is made.
        return !loading && BlockPayloadSize() + 1 > KIT_CTA_MAX_PAYLOAD ? KitCtaBlockTooLongText()
                                                                        : QString();
    };
    pageList->createPage = [this]()
    {
        T_SID_PAGE page;
        page.container = new QWidget();
        page.typeComboBox = new QComboBox();
        page.payloadLineEdit = KitMakeHexEdit(payloadDigits);
        KitInstallHexBytesCheck(this, page.payloadLineEdit, title);
        page.ouiLineEdit = KitMakeHexEdit(ouiDigits);
        page.ouiLabel = new QLabel(QStringLiteral("IEEE OUI"));
        QGridLayout* grid = new QGridLayout(page.container);
        grid->setContentsMargins(8, 8, 8, 8);
        grid->setSpacing(8);
        grid->addWidget(new QLabel(QStringLiteral("InfoFrame Type")), 0, 0, 1, 2);
        grid->addWidget(page.typeComboBox, 0, 2, 1, 2);
        grid->addWidget(new QLabel(QStringLiteral("Payload (Max 7 Bytes)")), 1, 0, 1, 2);
        grid->addWidget(page.payloadLineEdit, 1, 2, 1, 2);
        grid->addWidget(page.ouiLabel, 2, 0, 1, 2);
        grid->addWidget(page.ouiLineEdit, 2, 2, 1, 2);
        // Types 7 to 31 have no item: such a code is kept ("Reserved (n)").
        page.typeCodes = new CLASS_KIT_CODE_COMBO(page.typeComboBox, TypeItems());
        // The OUI row stays hidden until the type is vendor-specific.
        page.ouiLabel->hide();
        page.ouiLineEdit->hide();
        // Appended in creation order, so a page's index in pages is its index in the page list,
        // which pageRemoved relies on.
        pages.append(page);
        // WatchType stores the combo's current index, so it runs after the code combo is set up.
        WatchType(page);
        WatchSize(page.payloadLineEdit);
        WatchSize(page.ouiLineEdit);
        return page.container;
    };
    pageList->placePage = [this](QWidget* page) { editorGrid->addWidget(page, 3, 0, 1, 6); };
    pageList->pageRemoved = [this](int index) { pages.removeAt(index); };
    connect(pageList, &CLASS_KIT_PAGE_LIST::SIGNAL_PagesChanged, this,
            [this]()
            {
                // Adding or deleting a page resets the baseline that WatchSize and WatchType
                // compare with.
                lastPayloadSize = BlockPayloadSize();
                emit SIGNAL_ConfigurationChanged();
            });
    InitWidget();
}

CLASS_INFOFRAME_WIDGET::~CLASS_INFOFRAME_WIDGET() = default;

void CLASS_INFOFRAME_WIDGET::InitWidget()
{
    CLASS_ABSTRACT_EDID_WIDGET::InitWidget();
    editorGrid->setContentsMargins(12, 12, 12, 12);
    editorGrid->setHorizontalSpacing(12);
    editorGrid->setVerticalSpacing(12);
    mainLayout->addLayout(editorGrid, 1, 0, 1, 6);

    // 0-255 because the count takes one byte.
    vsifCountSpinBox->setRange(0, 255);
    vsifCountSpinBox->setValue(0);
    KitSetHexValidator(processingPayloadLineEdit, payloadDigits);
    KitInstallHexBytesCheck(this, processingPayloadLineEdit, title);
    editorGrid->addWidget(new QLabel(QStringLiteral("Number of additional VSIFs (0-255)")), 0, 0, 1, 3);
    editorGrid->addWidget(vsifCountSpinBox, 0, 3, 1, 3);
    editorGrid->addWidget(new QLabel(QStringLiteral("Payload (Max 7 Bytes)")), 1, 0, 1, 3);
    editorGrid->addWidget(processingPayloadLineEdit, 1, 3, 1, 3);
    editorGrid->addWidget(new QLabel(QStringLiteral("Short InfoFrame Descriptors")), 2, 0, 1, 3);
    editorGrid->addWidget(selector, 2, 3);
    editorGrid->addWidget(addButton, 2, 4);
    editorGrid->addWidget(deleteButton, 2, 5);
    WatchSize(processingPayloadLineEdit);
    // The first baseline is the 3 fixed bytes plus the processing payload, with no pages yet.
    lastPayloadSize = BlockPayloadSize();
}

int CLASS_INFOFRAME_WIDGET::BlockPayloadSize() const
{
    // An empty edit counts 0 bytes.
    int size = fixedBytes + static_cast<int>(KitHexFieldBytes(processingPayloadLineEdit).size());
    for (const T_SID_PAGE& page : pages)
    {
        // Each descriptor takes one byte plus its payload. A 2-byte processing payload and one
        // vendor-specific page with 3 payload bytes give 3 + 2 + 1 + 3 + 3 = 12.
        size += 1 + static_cast<int>(KitHexFieldBytes(page.payloadLineEdit).size());
        if (page.typeCodes->GetCode(0) == vendorSpecificType)
            size += ouiBytes;
    }
    return size;
}

void CLASS_INFOFRAME_WIDGET::WatchSize(QLineEdit* edit)
{
    // A payload edit that makes the block too long is undone with a message;
    // one that changes its size emits. Checked at once, so the text that is
    // given back is the one before the edit.
    edit->setProperty("acceptedText", edit->text());
    connect(edit, &QLineEdit::textChanged, this,
            [this, edit](const QString& text)
            {
                // During a load each text is taken as accepted without a check.
                if (loading)
                {
                    edit->setProperty("acceptedText", text);
                    return;
                }
                const int size = BlockPayloadSize();
                // With both tests, a loaded block already over the limit can still be shortened or
                // kept as it is, but not lengthened.
                if (size > KIT_CTA_MAX_PAYLOAD && size > lastPayloadSize)
                {
                    const QString accepted = edit->property("acceptedText").toString();
                    const QPointer<QLineEdit> guarded(edit);
                    // Queued, so the message and the undo run after this signal returns; the
                    // QPointer covers a page whose edit is deleted first.
                    QMetaObject::invokeMethod(
                        this,
                        [this, guarded, accepted]()
                        {
                            if (guarded.isNull())
                                return;
                            KitTellCtaBlockTooLong(this, title);
                            // The restored text comes back through this handler as a change of its
                            // own.
                            guarded->setText(accepted);
                        },
                        Qt::QueuedConnection);
                    return;
                }
                edit->setProperty("acceptedText", text);
                if (size != lastPayloadSize)
                {
                    lastPayloadSize = size;
                    emit SIGNAL_ConfigurationChanged();
                }
            });
}

void CLASS_INFOFRAME_WIDGET::WatchType(const T_SID_PAGE& page)
{
    QComboBox* type = page.typeComboBox;
    type->setProperty("acceptedIndex", type->currentIndex());
    // UpdateOuiVisibility acts on the page the selector shows, not on the combo that sent the
    // change.
    KitQueued(type, &QComboBox::currentIndexChanged, this, &CLASS_INFOFRAME_WIDGET::UpdateOuiVisibility);
    // The vendor-specific type adds the three OUI bytes.
    KitQueued(type, &QComboBox::currentIndexChanged, this,
              [this, type]()
              {
                  const int size = BlockPayloadSize();
                  if (!loading && size > KIT_CTA_MAX_PAYLOAD && size > lastPayloadSize)
                  {
                      KitTellCtaBlockTooLong(this, title);
                      // The step back comes back through this handler as a change of its own.
                      type->setCurrentIndex(type->property("acceptedIndex").toInt());
                      return;
                  }
                  type->setProperty("acceptedIndex", type->currentIndex());
                  if (size != lastPayloadSize)
                  {
                      lastPayloadSize = size;
                      emit SIGNAL_ConfigurationChanged();
                  }
              });
}

void CLASS_INFOFRAME_WIDGET::SLOT_CreateSidWidget()
{
    pageList->Add();
}

void CLASS_INFOFRAME_WIDGET::SLOT_DeleteSidWidget()
{
    pageList->Delete();
}

void CLASS_INFOFRAME_WIDGET::SLOT_SwitchBetweenWidget(SDWord widgetIndex)
{
    pageList->Switch(widgetIndex);
}

void CLASS_INFOFRAME_WIDGET::UpdateOuiVisibility()
{
    // An empty or out-of-range selector index does nothing.
    const int index = selector->currentIndex();
    if (index < 0 || index >= pages.size())
        return;
    const T_SID_PAGE& page = pages.at(index);
    const bool vendorSpecific = page.typeCodes->GetCode(0) == vendorSpecificType;
    page.ouiLabel->setVisible(vendorSpecific);
    page.ouiLineEdit->setVisible(vendorSpecific);
}

void CLASS_INFOFRAME_WIDGET::GetInfoFrame(CLASS_EXTENSION_CEA_861::T_INFOFRAME& infoFrame)
{
    // Appends to the record's lists and processing payload without clearing them first.
    infoFrame.additionalVsifCount = vsifCountSpinBox->value();
    infoFrame.processingPayload.append(KitHexFieldBytes(processingPayloadLineEdit));
    // processingReserved comes back as loaded; no control shows it.
    infoFrame.processingReserved = processingReserved;
    for (const T_SID_PAGE& page : pages)
    {
        const int type = page.typeCodes->GetCode(0);
        infoFrame.sidTypes.append(type);
        // A vendor-specific descriptor always carries three OUI bytes.
        infoFrame.ouis.append(type == vendorSpecificType ? OuiBytes(page.ouiLineEdit->text()) : QByteArray());
        const QByteArray payload = KitHexFieldBytes(page.payloadLineEdit);
        infoFrame.payloads.append(payload);
        // Each length is the byte count of the payload actually given.
        infoFrame.payloadLengths.append(static_cast<SDWord>(payload.size()));
    }
}

void CLASS_INFOFRAME_WIDGET::SetInfoFrame(const CLASS_EXTENSION_CEA_861::T_INFOFRAME& infoFrame)
{
    loading = true;
    vsifCountSpinBox->setValue(infoFrame.additionalVsifCount);
    processingPayloadLineEdit->setText(KitBytesToHex(infoFrame.processingPayload));
    processingReserved = infoFrame.processingReserved;
    // Raised so that a loaded block with up to 28 descriptors gets every page.
    pageList->maxPages = maxLoadedPages;
    for (int i = 0; i < infoFrame.sidTypes.size(); ++i)
    {
        // A refused Add ends the load, and the later records are dropped.
        if (pageList->Add() == nullptr)
            break;
        const T_SID_PAGE& page = pages.last();
        page.typeCodes->SetCode(infoFrame.sidTypes.at(i));
        // Set directly, so a later refused type change steps back to the loaded type rather than
        // the first item.
        page.typeComboBox->setProperty("acceptedIndex", page.typeComboBox->currentIndex());
        UpdateOuiVisibility();
        if (infoFrame.sidTypes.at(i) == vendorSpecificType)
            page.ouiLineEdit->setText(KitBytesToHex(infoFrame.ouis.value(i)));
        page.payloadLineEdit->setText(KitBytesToHex(infoFrame.payloads.value(i)));
    }
    pageList->maxPages = maxPages;
    loading = false;
    // The baseline becomes the loaded size, so a loaded block over the limit is refused only where
    // an edit would make it longer.
    lastPayloadSize = BlockPayloadSize();
}
