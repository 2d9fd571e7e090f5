/*
 * Builds the sections of the EDID base block editor only when one is first shown or asked for. For
 * each section it keeps the byte runs of the 128-byte block that the section covers, so that runs
 * the user did not touch are written back exactly as loaded. The loader registers a fill and an
 * output per section through SetPageFill. BuildPage runs that fill once the section exists and
 * records the output per run, and HeldRuns later compares the live output with that record.
 * Version switches come from the version section: they ask the user, mark the version-dependent
 * sections edited and push the version to the built sections, while sections built later take it
 * in BuildPage.
 */
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedEdidWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QVersionNumber>

#include "GUI/GUI_Dialogs.h"
#include "GUI/WIDGETS/EDID/GUI_ClassBlockDescriptorTypeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassBlockDescriptorWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassChromacityWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassDisplayTransfertCaractWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassEstablishedTimingI_II.h"
#include "GUI/WIDGETS/EDID/GUI_ClassFeatureSupportWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassScreenSizeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassStandardTimingParametersWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVendorProductWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVersionRevisionWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVideoInputDefWidget.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Styles.h"

namespace
{
// Id of the "Unused" kind of a descriptor host.
const int DESCRIPTOR_UNUSED = 10;

// A switch of the kind of input or of the EDID version changes how the
// sections read through it give their bytes; each section changed is told
// once, whatever the number of switches before the message shows.
bool featureMessagePending = false;
// Set while a message is pending, so repeated changes before it shows give one message.
// featureMessagePending is shared by the version switch and the input-kind switch, so both count
// toward the same Feature Support message.
bool videoInputMessagePending = false;

const char* const FEATURE_SUPPORT_CHANGED = "Feature support changed";
const char* const VIDEO_INPUT_CHANGED = "Video input changed";
} // namespace

// Only the version section is built here. Every other section pointer stays null until BuildPage
// creates that section.
CLASS_ADVANCED_EDID_WIDGET::CLASS_ADVANCED_EDID_WIDGET(QWidget* parent)
    : QWidget(parent), layout(new QVBoxLayout()), versionWidget(nullptr), vendorProductWidget(nullptr),
      videoInputWidget(nullptr), screenSizeWidget(nullptr), gammaWidget(nullptr),
      featureSupportWidget(nullptr), chromaticityWidget(nullptr), establishedTimingWidget(nullptr),
      standardTimingsPage(nullptr), descriptorsPage(nullptr), blockDescriptorWidget(nullptr)
{
    InitWidget();
}

CLASS_ADVANCED_EDID_WIDGET::~CLASS_ADVANCED_EDID_WIDGET() = default;

void CLASS_ADVANCED_EDID_WIDGET::InitWidget()
{
    // Reserves one null slot per section and one run per byte range of that section. Pages and
    // runs are then indexed by section id from the start, and sections with no ranges get no runs.
    for (SDWord k = 0; k < GUI_EDID_BLOCK_COUNT; ++k)
    {
        pages.append(nullptr);
        for (const T_RANGE& range : PageRanges(k))
        {
            T_RUN run;
            run.range = range;
            runs[k].append(run);
        }
    }
    layout->setContentsMargins(12, 12, 12, 12);
    setLayout(layout);
    // The version page at once: the loader answers through it, and a change
    // of version reaches the other pages from it.
    currentPage = GUI_EDID_VENDOR_PRODUCT_ID;
    // currentPage is set first so that CreatePage sees the version section as not current and
    // inserts it hidden.
    BuildPage(GUI_EDID_VERSION_REVISION);
    // Both connections are queued, so the slot runs after the emitting call has returned, not
    // inside it.
    connect(versionWidget, &CLASS_VERSION_REVISION_WIDGET::SIGNAL_VersionChanged, this,
            &CLASS_ADVANCED_EDID_WIDGET::SLOT_VersionChanged, Qt::QueuedConnection);
    connect(this, &CLASS_ADVANCED_EDID_WIDGET::SIGNAL_ChangeVersionResponse, versionWidget,
            &CLASS_VERSION_REVISION_WIDGET::SLOT_UpdateButtonId, Qt::QueuedConnection);
    // The pane is not visible during construction, so ShowPage only records this section;
    // showEvent builds and shows it.
    ShowPage(GUI_EDID_VENDOR_PRODUCT_ID);
}

// Creates the editor of one section, inserts it into the layout in section order, and links it to
// its runs. It does not fill the section; BuildPage does that.
void CLASS_ADVANCED_EDID_WIDGET::CreatePage(SDWord page)
{
    QWidget* widget = nullptr;
    switch (page)
    {
    case GUI_EDID_VENDOR_PRODUCT_ID:
        vendorProductWidget =
            new CLASS_VENDOR_PRODUCT_WIDGET(GetEdidBlockName(GUI_EDID_VENDOR_PRODUCT_ID), this);
        widget = vendorProductWidget;
        break;
    case GUI_EDID_VERSION_REVISION:
        versionWidget = new CLASS_VERSION_REVISION_WIDGET(GetEdidBlockName(GUI_EDID_VERSION_REVISION), this);
        widget = versionWidget;
        break;
    case GUI_EDID_VIDEO_INPUT_DEFINITION:
        videoInputWidget =
            new CLASS_VIDEO_INPUT_DEF_WIDGET(GetEdidBlockName(GUI_EDID_VIDEO_INPUT_DEFINITION), this);
        connect(videoInputWidget, &CLASS_VIDEO_INPUT_DEF_WIDGET::SIGNAL_ChangeDisplayMode, this,
                &CLASS_ADVANCED_EDID_WIDGET::SLOT_DisplayModeChanged, Qt::QueuedConnection);
        widget = videoInputWidget;
        break;
    case GUI_EDID_SCREEN_SIZE:
        screenSizeWidget = new CLASS_SCREEN_SIZE_WIDGET(GetEdidBlockName(GUI_EDID_SCREEN_SIZE), this);
        widget = screenSizeWidget;
        break;
    case GUI_EDID_TRANSFER_CHARACTERISTICS:
        gammaWidget = new CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET(
            GetEdidBlockName(GUI_EDID_TRANSFER_CHARACTERISTICS), this);
        widget = gammaWidget;
        break;
    case GUI_EDID_FEATURE_SUPPORT:
        featureSupportWidget =
            new CLASS_FEATURE_SUPPORT_WIDGET(GetEdidBlockName(GUI_EDID_FEATURE_SUPPORT), this);
        widget = featureSupportWidget;
        break;
    case GUI_EDID_CHROMATICITY:
        chromaticityWidget = new CLASS_CHROMACITY_WIDGET(GetEdidBlockName(GUI_EDID_CHROMATICITY), this);
        widget = chromaticityWidget;
        break;
    case GUI_EDID_ESTABLISHED_TIMINGS:
        establishedTimingWidget =
            new CLASS_ESTABLISHED_TIMING_I_II(GetEdidBlockName(GUI_EDID_ESTABLISHED_TIMINGS), this);
        widget = establishedTimingWidget;
        break;
    case GUI_EDID_STANDARD_TIMINGS:
    {
        // A title over eight editors, four per row.
        standardTimingsPage = new QFrame(this);
        auto* standardGrid = new QGridLayout(standardTimingsPage);
        standardGrid->setVerticalSpacing(12);
        standardGrid->setHorizontalSpacing(12);
        standardGrid->setContentsMargins(0, 0, 0, 0);
        auto* standardTitle = new QLabel(QStringLiteral("Standard Timings"));
        standardTitle->setStyleSheet(QString::fromLatin1(KitStyle::TITLE));
        // The title spans all 12 grid columns. Each editor below spans 3, so four fit in each row.
        standardGrid->addWidget(standardTitle, 0, 0, 1, 12);
        for (int k = 0; k < 8; ++k)
        {
            auto* editor = new CLASS_STANDARD_TIMING_PARAMETERS_WIDGET(
                QStringLiteral("Standard Timing "), static_cast<uint>(k), standardTimingsPage);
            standardTimingWidgets.insert(k, editor);
            // For example, k = 5 goes to row 1 + 5/4 = 2 and column 3 * (5 % 4) = 3.
            standardGrid->addWidget(editor, 1 + k / 4, 3 * (k % 4), 1, 3);
        }
        widget = standardTimingsPage;
        break;
    }
    case GUI_EDID_DETAILED_DESCRIPTORS:
    {
        // The selector over the four hosts.
        descriptorsPage = new QFrame(this);
        auto* descriptorsLayout = new QVBoxLayout(descriptorsPage);
        blockDescriptorWidget =
            new CLASS_BLOCK_DESCRIPTOR_WIDGET(QStringLiteral("Block Descriptor"), descriptorsPage);
        descriptorsLayout->addWidget(blockDescriptorWidget, 0, Qt::AlignLeft | Qt::AlignTop);
        for (int k = 0; k < 4; ++k)
        {
            auto* host = new CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET(QStringLiteral("Block Descriptor Type"), k,
                                                                descriptorsPage);
            // Only the first host starts as a detailed timing; the other three start as display
            // descriptors of the unused kind.
            if (k == 0)
            {
                host->SetDetailedTimingSelected(true);
            }
            else
            {
                host->SetDetailedTimingSelected(false);
                host->SetDisplayDescriptorType(DESCRIPTOR_UNUSED);
            }
            blockDescriptorTypeWidgets.insert(k, host);
            descriptorsLayout->addWidget(host, 0, Qt::AlignLeft | Qt::AlignTop);
        }
        // Shows host 0 and hides the other three before the page appears.
        ShowBlockDescriptor(0);
        connect(blockDescriptorWidget, &CLASS_BLOCK_DESCRIPTOR_WIDGET::SIGNAL_BlockIndexChanged, this,
                &CLASS_ADVANCED_EDID_WIDGET::ShowBlockDescriptor, Qt::QueuedConnection);
        widget = descriptorsPage;
        break;
    }
    default:
        // An id that is no section returns before pages, runs or the layout are touched.
        return;
    }
    // In page order among the pages built so far.
    int position = 0;
    // Counts the built sections with a lower id. For example, if only sections 1 and 5 are built,
    // section 3 gets position 1 and lands between them.
    for (SDWord k = 0; k < page; ++k)
    {
        if (pages.at(k) != nullptr)
            ++position;
    }
    pages[page] = widget;
    for (T_RUN& run : runs[page])
    {
        // Every run of a section shares the section's one top widget as its editor.
        run.editor = widget;
    }
    if (page != currentPage)
    {
        widget->hide();
    }
    layout->insertWidget(position, widget, 0, Qt::AlignTop);
}

// Builds a section at most once; out-of-range ids and sections already built are ignored. Getters
// call it, so any access completes the section before returning it.
void CLASS_ADVANCED_EDID_WIDGET::BuildPage(SDWord page) const
{
    if (page < 0 || page >= GUI_EDID_BLOCK_COUNT || pages.at(page) != nullptr)
    {
        return;
    }
    // The const getters build on demand, so the build needs write access to this pane.
    auto* self = const_cast<CLASS_ADVANCED_EDID_WIDGET*>(this);
    self->CreatePage(page);
    // As if it had been there since the load: the loader's values, what the
    // editors give with them (in the version and kind of input the fill
    // leaves), then the version and kind of input told since. A switch the
    // user made before the page was built thus counts as the edit it is.
    if (self->pageFills[page])
    {
        const T_FILL fill = std::move(self->pageFills[page]);
        // Cleared explicitly because the state of a moved-from std::function is not specified.
        // This keeps the fill from running a second time.
        self->pageFills[page] = nullptr;
        fill();
        self->TakeFilled(page);
    }
    // A version applied before this build reaches the new section here. ApplyVersion only updates
    // sections that are already built.
    self->ApplyVersionTo(page);
    // digitalInput stays below 0 until an input kind has been told; only then is the feature
    // section set to it.
    if (page == GUI_EDID_FEATURE_SUPPORT && digitalInput >= 0)
    {
        featureSupportWidget->SetDigital(digitalInput == 1);
    }
}

// Records, per run, what the section's output gives right now. HeldRuns compares later output with
// this record. It does nothing without an output or before the section is built.
void CLASS_ADVANCED_EDID_WIDGET::TakeFilled(SDWord page)
{
    if (!pageOutputs[page] || pages.at(page) == nullptr)
    {
        return;
    }
    const QByteArray now = pageOutputs[page]();
    for (T_RUN& run : runs[page])
    {
        // For example, a run {21, 22} stores now.mid(21, 2), which is its two bytes.
        run.held.filled = now.mid(run.range.first, run.range.last - run.range.first + 1);
    }
}

// The inclusive byte offsets, within the 128-byte base block, that each section is written from.
QList<CLASS_ADVANCED_EDID_WIDGET::T_RANGE> CLASS_ADVANCED_EDID_WIDGET::PageRanges(SDWord page)
{
    switch (page)
    {
    case GUI_EDID_VENDOR_PRODUCT_ID:
        return {{8, 17}};
    case GUI_EDID_VIDEO_INPUT_DEFINITION:
        return {{20, 20}};
    case GUI_EDID_SCREEN_SIZE:
        return {{21, 22}};
    case GUI_EDID_TRANSFER_CHARACTERISTICS:
        return {{23, 23}};
    case GUI_EDID_FEATURE_SUPPORT:
        return {{24, 24}};
    case GUI_EDID_CHROMATICITY:
        return {{25, 34}};
    case GUI_EDID_ESTABLISHED_TIMINGS:
        return {{35, 37}};
    case GUI_EDID_STANDARD_TIMINGS:
    {
        QList<T_RANGE> ranges;
        // Eight two-byte runs: i = 0 gives {38, 39} and i = 7 gives {52, 53}.
        for (int i = 0; i < 8; ++i)
            ranges.append({38 + 2 * i, 39 + 2 * i});
        return ranges;
    }
    case GUI_EDID_DETAILED_DESCRIPTORS:
        // Four 18-byte runs, one per descriptor host.
        return {{54, 71}, {72, 89}, {90, 107}, {108, 125}};
    default:
        // The version section and any other id have no runs, so IsPageHeld is false for them and
        // WriteLoadedRun never writes them.
        return {};
    }
}

// Builds the section first, so that it exists and follows later version changes. It then marks
// every run of the section as edited, so none is written from the loaded bytes.
void CLASS_ADVANCED_EDID_WIDGET::MarkPageEdited(SDWord page)
{
    if (page < 0 || page >= GUI_EDID_BLOCK_COUNT)
    {
        return;
    }
    BuildPage(page);
    for (T_RUN& run : runs[page])
    {
        run.held.edited = true;
    }
}

// Registers how a section is filled and read. It also resets each run to "loaded, not yet
// compared": the run's write copies its range from loadedBlock, and its output slices the
// section's output to the range.
void CLASS_ADVANCED_EDID_WIDGET::SetPageFill(T_GUI_EDID_BLOCKS page, T_FILL fill, T_OUTPUT output)
{
    if (page < 0 || page >= GUI_EDID_BLOCK_COUNT)
    {
        return;
    }
    pageOutputs[page] = output;
    for (T_RUN& run : runs[page])
    {
        const T_RANGE range = run.range;
        // loadedBlock is read when write is called, not when it is set here, so write copies
        // whatever block is loaded at that time.
        run.held.write = [this, range](QByteArray& block)
        {
            const int count = range.last - range.first + 1;
            // If either block is shorter than 128 bytes, the target block is left unchanged.
            if (loadedBlock.size() >= 128 && block.size() >= 128)
                block.replace(range.first, count, loadedBlock.mid(range.first, count));
        };
        run.held.output = nullptr;
        if (output)
        {
            // Each run's output asks the whole section for its bytes and keeps only the run's
            // range.
            run.held.output = [output, range](QWidget*)
            { return output().mid(range.first, range.last - range.first + 1); };
        }
        // A refill starts over: the old record and any earlier edit mark no longer count.
        run.held.filled.clear();
        run.held.edited = false;
    }
    if (pages.at(page) != nullptr)
    {
        // Built already (the page shown when the pane appeared): filled now,
        // and held from now on exactly as a page built after its fill.
        pageFills[page] = nullptr;
        fill();
        TakeFilled(page);
        return;
    }
    pageFills[page] = std::move(fill);
}

// Returns null for an id out of range or a run index the section does not have.
const CLASS_ADVANCED_EDID_WIDGET::T_RUN* CLASS_ADVANCED_EDID_WIDGET::RunOf(SDWord page, int run) const
{
    if (page < 0 || page >= GUI_EDID_BLOCK_COUNT || run < 0 || run >= runs[page].size())
    {
        return nullptr;
    }
    return &runs[page].at(run);
}

Bool CLASS_ADVANCED_EDID_WIDGET::IsRunHeld(SDWord page, int run, Bool asEdited) const
{
    // The RunOf check comes first, so at() is never reached on the empty list HeldRuns returns for
    // a bad id.
    return RunOf(page, run) != nullptr && HeldRuns(page, asEdited).at(run);
}

// One flag per run of the section, true while that run still counts as loaded. With fewer than 128
// loaded bytes, every flag is false.
QList<Bool> CLASS_ADVANCED_EDID_WIDGET::HeldRuns(SDWord page, Bool asEdited) const
{
    QList<Bool> held;
    if (page < 0 || page >= GUI_EDID_BLOCK_COUNT)
    {
        return held;
    }
    // The page's editors are asked at most once for all its runs.
    QByteArray now;
    Bool asked = false;
    for (const T_RUN& run : runs[page])
    {
        held << (loadedBlock.size() >= 128 &&
                 HeldRowsIsHeldNow(&run, asEdited,
                                   [this, page, &run, &now, &asked]()
                                   {
                                       if (!asked)
                                       {
                                           // The output is read lazily and at most once, even
                                           // though every run needs it, and not at all if no run
                                           // reaches the comparison.
                                           now = pageOutputs[page] ? pageOutputs[page]() : QByteArray();
                                           asked = true;
                                       }
                                       return now.mid(run.range.first, run.range.last - run.range.first + 1);
                                   }));
    }
    return held;
}

Bool CLASS_ADVANCED_EDID_WIDGET::IsPageHeld(T_GUI_EDID_BLOCKS page, Bool asEdited) const
{
    const QList<Bool> held = HeldRuns(page, asEdited);
    // A section with no runs counts as not held.
    return !held.isEmpty() && !held.contains(false);
}

// Copies one run's loaded bytes into block. Nothing is written for an unknown run or for a section
// that was never given a fill.
void CLASS_ADVANCED_EDID_WIDGET::WriteLoadedRun(SDWord page, int run, QByteArray& block) const
{
    const T_RUN* held = RunOf(page, run);
    if (held != nullptr && held->held.write)
    {
        held->held.write(block);
    }
}

// Each getter builds its section first, so callers always get the editor, filled as loaded, never
// null.
CLASS_VENDOR_PRODUCT_WIDGET* CLASS_ADVANCED_EDID_WIDGET::GetVendorProductWidget() const
{
    BuildPage(GUI_EDID_VENDOR_PRODUCT_ID);
    return vendorProductWidget;
}

CLASS_VIDEO_INPUT_DEF_WIDGET* CLASS_ADVANCED_EDID_WIDGET::GetVideoInputDefWidget() const
{
    BuildPage(GUI_EDID_VIDEO_INPUT_DEFINITION);
    return videoInputWidget;
}

CLASS_SCREEN_SIZE_WIDGET* CLASS_ADVANCED_EDID_WIDGET::GetScreenSizeWidget() const
{
    BuildPage(GUI_EDID_SCREEN_SIZE);
    return screenSizeWidget;
}

CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET* CLASS_ADVANCED_EDID_WIDGET::GetDisplayTransfertCaractWidget() const
{
    BuildPage(GUI_EDID_TRANSFER_CHARACTERISTICS);
    return gammaWidget;
}

CLASS_FEATURE_SUPPORT_WIDGET* CLASS_ADVANCED_EDID_WIDGET::GetFeatureSupportWidget() const
{
    BuildPage(GUI_EDID_FEATURE_SUPPORT);
    return featureSupportWidget;
}

CLASS_CHROMACITY_WIDGET* CLASS_ADVANCED_EDID_WIDGET::GetChromacityWidget() const
{
    BuildPage(GUI_EDID_CHROMATICITY);
    return chromaticityWidget;
}

CLASS_ESTABLISHED_TIMING_I_II* CLASS_ADVANCED_EDID_WIDGET::GetEstablishedTimingWidget() const
{
    BuildPage(GUI_EDID_ESTABLISHED_TIMINGS);
    return establishedTimingWidget;
}

QMap<int, CLASS_STANDARD_TIMING_PARAMETERS_WIDGET*>
CLASS_ADVANCED_EDID_WIDGET::GetStandardTimingWidgets() const
{
    BuildPage(GUI_EDID_STANDARD_TIMINGS);
    return standardTimingWidgets;
}

QMap<int, CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET*>
CLASS_ADVANCED_EDID_WIDGET::GetBlockDescriptorTypeWidgets() const
{
    BuildPage(GUI_EDID_DETAILED_DESCRIPTORS);
    return blockDescriptorTypeWidgets;
}

CLASS_BLOCK_DESCRIPTOR_WIDGET* CLASS_ADVANCED_EDID_WIDGET::GetBlockDescriptorWidget() const
{
    BuildPage(GUI_EDID_DETAILED_DESCRIPTORS);
    return blockDescriptorWidget;
}

// Builds every section that is not built yet, so the list has no nulls.
QList<QWidget*> CLASS_ADVANCED_EDID_WIDGET::GetPages() const
{
    for (SDWord k = 0; k < GUI_EDID_BLOCK_COUNT; ++k)
    {
        BuildPage(k);
    }
    return pages;
}

// Makes a section current and hides every built one. The current section is built and shown at
// once only if the pane is visible; otherwise showEvent builds and shows it.
void CLASS_ADVANCED_EDID_WIDGET::ShowPage(SDWord page)
{
    if (page < 0 || page >= pages.size())
    {
        return;
    }
    currentPage = page;
    for (QWidget* widget : pages)
    {
        if (widget != nullptr)
            widget->hide();
    }
    if (pages.at(page) == nullptr && !isVisible())
    {
        return; // built when the pane is shown
    }
    BuildPage(page);
    pages.at(page)->show();
}

// Builds and shows the section chosen while the pane was hidden. A section already built was shown
// by ShowPage.
void CLASS_ADVANCED_EDID_WIDGET::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (pages.at(currentPage) == nullptr)
    {
        BuildPage(currentPage);
        pages.at(currentPage)->show();
    }
}

void CLASS_ADVANCED_EDID_WIDGET::SLOT_ChangeWidget(SDWord currentWidgetIndex)
{
    ShowPage(currentWidgetIndex);
}

// Shows one of the four descriptor hosts and hides the rest; an index with no host changes
// nothing.
void CLASS_ADVANCED_EDID_WIDGET::ShowBlockDescriptor(SDWord blockDescriptorIndex)
{
    if (!blockDescriptorTypeWidgets.contains(blockDescriptorIndex))
    {
        return;
    }
    for (CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET* host : blockDescriptorTypeWidgets)
    {
        host->hide();
    }
    CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET* host = blockDescriptorTypeWidgets.value(blockDescriptorIndex);
    // The first descriptor can only be a detailed timing.
    host->DisableDisplayDescriptor(blockDescriptorIndex == 0);
    host->show();
}

// During a load, this only reports whether the version differs from the radio and applies it. A
// user switch is confirmed first, and refusing it restores the radio and applies nothing.
void CLASS_ADVANCED_EDID_WIDGET::SLOT_VersionChanged(SDWord newVersion, Bool onLoading)
{
    if (onLoading)
    {
        // The back-end has already checked the radio of the loaded version.
        const Bool changed = newVersion != versionWidget->GetVersion().minorVersion();
        emit SIGNAL_ChangeVersionResponse(changed);
    }
    else
    {
        T_MESSAGE_REQUEST request;
        request.parent = this;
        request.icon = QMessageBox::Question;
        request.title = QStringLiteral("QV DEZA Zizovi");
        request.text = tr("Are you sure you want to switch EDID version ?");
        request.buttons = QMessageBox::Yes | QMessageBox::No;
        request.defaultButton = QMessageBox::NoButton;
        if (DialogsAsk(request) == QMessageBox::No)
        {
            // The radio goes back to the version in force.
            versionWidget->SetVersion(newVersion == 3 ? QVersionNumber(1, 4) : QVersionNumber(1, 3));
            emit SIGNAL_ChangeVersionResponse(false);
            return;
        }
        emit SIGNAL_ChangeVersionResponse(true);
        // The pages whose bytes depend on the version are built to follow
        // it, and count as edited: the loaded bytes are those of the old
        // version.
        for (SDWord page :
             {GUI_EDID_VIDEO_INPUT_DEFINITION, GUI_EDID_FEATURE_SUPPORT, GUI_EDID_DETAILED_DESCRIPTORS})
        {
            // This also guarantees that the input and feature editors exist before they are
            // described just below.
            MarkPageEdited(page);
        }
        // What the sections read through the version give for a digital
        // input changes with it: the user is told (the descriptors tell
        // their own changes).
        const QString inputBefore = videoInputWidget->DescribeInput();
        const QString colorBefore = featureSupportWidget->DescribeColorBits();
        ApplyVersion(newVersion);
        const QString version = newVersion == 3 ? QStringLiteral("EDID 1.3") : QStringLiteral("EDID 1.4");
        const QString inputNow = videoInputWidget->DescribeInput();
        if (inputNow != inputBefore)
        {
            DialogsTellOnce(
                videoInputMessagePending, QString::fromLatin1(VIDEO_INPUT_CHANGED),
                QStringLiteral(
                    "EDID 1.4 gives a digital input its color bit depth and interface, EDID 1.3 its "
                    "VESA DFP 1.x flag: with the switch to %1 the %2 section now gives %3 (before: "
                    "%4).")
                    .arg(version, GetEdidBlockName(GUI_EDID_VIDEO_INPUT_DEFINITION), inputNow, inputBefore));
        }
        const QString colorNow = featureSupportWidget->DescribeColorBits();
        if (colorNow != colorBefore)
        {
            DialogsTellOnce(
                featureMessagePending, QString::fromLatin1(FEATURE_SUPPORT_CHANGED),
                QStringLiteral("Bits 4-3 of the Feature Support byte give the color encoding formats of a "
                               "digital input in EDID 1.4 and its display color type in EDID 1.3: with the "
                               "switch to %1 the %2 section now gives %3 (before: %4).")
                    .arg(version, GetEdidBlockName(GUI_EDID_FEATURE_SUPPORT), colorNow, colorBefore));
        }
        return;
    }
    // This is reached only during a load: the version is applied without marking any section
    // edited.
    ApplyVersion(newVersion);
}

// Accepts only 3 or 4, and ignores a repeat of the version already applied.
void CLASS_ADVANCED_EDID_WIDGET::ApplyVersion(SDWord newVersion)
{
    if ((newVersion != 3 && newVersion != 4) || newVersion == appliedVersion)
    {
        return;
    }
    // The pages built later take it when they are built.
    appliedVersion = newVersion;
    for (SDWord page = 0; page < GUI_EDID_BLOCK_COUNT; ++page)
    {
        if (pages.at(page) != nullptr)
            ApplyVersionTo(page);
    }
}

void CLASS_ADVANCED_EDID_WIDGET::ApplyVersionTo(SDWord page)
{
    // Until a valid version has been applied, sections keep whatever their fill left them with.
    if (appliedVersion != 3 && appliedVersion != 4)
    {
        return;
    }
    const Bool is14 = appliedVersion == 4;
    switch (page)
    {
    case GUI_EDID_VIDEO_INPUT_DEFINITION:
        videoInputWidget->SetEdid14(is14);
        break;
    case GUI_EDID_FEATURE_SUPPORT:
        featureSupportWidget->SetEdid14(is14);
        break;
    case GUI_EDID_DETAILED_DESCRIPTORS:
        // Every host keeps the version, also one that shows a detailed
        // timing now: its 1.4-only kinds must follow when the user switches
        // it to "Display" later.
        for (CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET* host : blockDescriptorTypeWidgets)
        {
            host->SetEdid14Enabled(is14);
        }
        break;
    default:
        break;
    }
}

// Makes the feature section follow the new input kind and tells the user once when the reading of
// its bits 4-3 changes.
void CLASS_ADVANCED_EDID_WIDGET::SLOT_DisplayModeChanged(Bool isDigital)
{
    // The feature byte reads differently for the other kind of input: the
    // page is built to follow it. It is built before it learns this kind,
    // so that a page built now gives first what its fill gave it (the kind
    // of input loaded) and then counts the switch as the change it is.
    CLASS_FEATURE_SUPPORT_WIDGET* features = GetFeatureSupportWidget();
    const QString before = features->DescribeColorBits();
    // Stored so that BuildPage applies the same kind to the feature section whenever it builds it.
    digitalInput = isDigital ? 1 : 0;
    features->SetDigital(isDigital);
    // The echo of a fill and a click on the kind already chosen change
    // nothing; EDID 1.3 reads the colour type for both kinds.
    const QString now = features->DescribeColorBits();
    if (now != before)
    {
        DialogsTellOnce(
            featureMessagePending, QString::fromLatin1(FEATURE_SUPPORT_CHANGED),
            QStringLiteral("Bits 4-3 of the Feature Support byte give the display color type for "
                           "an analog input and the color encoding formats for a digital one: with "
                           "the switch to %1 the %2 section now gives %3 (before: %4).")
                .arg(isDigital ? QStringLiteral("a digital input") : QStringLiteral("an analog input"),
                     GetEdidBlockName(GUI_EDID_FEATURE_SUPPORT), now, before));
    }
}
