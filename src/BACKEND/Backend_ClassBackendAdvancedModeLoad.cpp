// The advanced back-end's load: the tree and panes filled from an EDID, every block held as it was
// loaded until the user edits it (building its editor is no edit).

#include "BACKEND/Backend_ClassBackendAdvancedMode.h"
#include "BACKEND/Backend_ClassBackendAdvancedModeLoadReport.h"
#include "BACKEND/Backend_ClassBackendAdvancedModeSteps.h"

#include <memory>

#include <QBitArray>
#include <QDate>
#include <QPointer>
#include <QVersionNumber>

#include <memory>
#include <QBitArray>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVersionNumber>
#include "BACKEND/BACKEND_ClassWizardMode.h"
#include "GUI/GUI_Dialogs.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedCeaWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedDisplayIdWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedEdidWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassAudioDataWidgets.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassColorimetryWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdmi14bVendorSpecific.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdmiForumVendorSpecificWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdrDynamicMetadataWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdrStaticMetadataWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassInfoFrameWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassMonitorSupportWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassRoomConfigurationWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassSpeakerAllocationWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassSpeakerLocationWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVendorSpecificAudioWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVendorSpecificCeaWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVendorSpecificVideoWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVideoCapabilityWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVideoDataWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVideoFormatPreferencesWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassYcc420CapabilityMapWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassYcc420VideoWidget.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassAdditionalCeaData.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassCeaTimingStandard.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassColorCharacteristics.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDetailedTimingType1.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDetailedTimingType2.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDetailedTimingType6.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayDeviceData.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayIdHeader.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayIdProductIdentification.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayIdTiledDescriptor.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayInterface.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayParameters.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassGeneralPurposeAsciiString.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassInterfacePowerSequencing.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassProductSerialNumber.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassShortTimingType3.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassShortTimingType4.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassShortTimingType5.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassStereoDisplayInterface.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassTransferCharacteristics.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassVendorSpecific.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassVesaTimingStandardDmt.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassVideoTimingRange.h"
#include "GUI/WIDGETS/EDID/GUI_ClassBlockDescriptorTypeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassChromacityWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassDetailedTimingWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassDisplayTransfertCaractWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassEstablishedTimingI_II.h"
#include "GUI/WIDGETS/EDID/GUI_ClassFeatureSupportWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassScreenSizeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassStandardTimingParametersWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVendorProductWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVersionRevisionWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVideoInputDefWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAdditionalCeaDataBlocks.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassCeaTimingStandard.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassColorCharacteristics.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayDevice.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayInterface.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayParameters.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassInterfacePowerSequencing.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassProductIdentification.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassSerialNumberAndGeneralPurposeAscii.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassStereoDisplayInterface.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassTiledDisplayTopology.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassTransferCharacteristics.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVendorSpecificData.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVesaTimingStandard.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType1.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType2.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType3.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType4.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType5.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType6.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingRange.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionDisplayID.h"
#include "MODULES/QT_TRACES/TRACES_Message.h"

using namespace ADVANCED_MODE_STEPS;
using ADVANCED_MODE_REPORT::DescribeRepeatedBlocks;
using ADVANCED_MODE_REPORT::ExtensionKindName;

namespace
{
// The base block a built page's editors give, written alone into the
// template in the version the pane's pages follow, the feature page with the
// kind of input its editor was last given: what the page gives depends on
// the page alone, so that its output right after its fill is that of the
// version and kind of input the fill leaves, and a later switch shows as a
// change.
QByteArray BasePageOutput(CLASS_ADVANCED_EDID_WIDGET* pane, const T_BASE_STEPS& steps)
{
    CLASS_EDID edid(BaseTemplate());
    edid.SetVersionAndRevision(QVersionNumber(1, pane->GetAppliedVersion() == 3 ? 3 : 4));
    if (steps.page == GUI_EDID_FEATURE_SUPPORT)
    {
        edid.SetInterfaceDigital(pane->GetFeatureSupportWidget()->IsDigital());
    }
    T_BASE_VALUES values;
    steps.take(pane, values);
    steps.write(values, edid);
    QByteArray bytes;
    edid.GetRawData(bytes);
    return bytes;
}

// Hands the base-block pane, page by page, what fills each page from the
// values read at the load once the page is built (at once for a page built
// already), and what its editors give.
void LoadBasePages(CLASS_ADVANCED_EDID_WIDGET* pane, const std::shared_ptr<const T_BASE_VALUES>& values)
{
    for (const T_BASE_STEPS& steps : BASE_STEPS)
    {
        const T_BASE_STEPS* page = &steps;
        pane->SetPageFill(
            steps.page, [pane, values, page]() { page->show(*values, pane); },
            [pane, page]() { return BasePageOutput(pane, *page); });
    }
}

// The name of a run of the base block in the load message: its row's name,
// and for a descriptor slot what it holds.
QString BaseRangeName(SDWord page, int first, const QByteArray& base)
{
    switch (page)
    {
    case GUI_EDID_STANDARD_TIMINGS:
        return GetEdidBlockName(page) + QStringLiteral(", standard timing %1").arg((first - 38) / 2 + 1);
    case GUI_EDID_DETAILED_DESCRIPTORS:
        return ADVANCED_MODE_REPORT::BaseDescriptorSlotName((first - 54) / 18, base);
    default:
        return GetEdidBlockName(page);
    }
}

// A row's name as the name of a block: "Audio Data Block", "Colorimetry block".
QString RowBlockName(const QString& rowName)
{
    return rowName.endsWith(QStringLiteral("Block")) ? rowName : rowName + QStringLiteral(" block");
}

// A CEA-861 extension as its editors read it: revision 3 and a right
// checksum, so that the model's getters answer for a block of another
// revision or with a wrong checksum. The detailed timings of a revision 1
// or 2 block start at byte 2's offset as in revision 3 (such blocks have no
// data blocks: their offset is 4).
QByteArray ReadableCea(const QByteArray& raw)
{
    QByteArray bytes = raw;
    if (bytes.size() != BLOCK_SIZE)
        return bytes;
    bytes[1] = 3;
    Byte sum = 0;
    for (int i = 0; i < BLOCK_SIZE - 1; ++i)
        sum = static_cast<Byte>(sum + static_cast<Byte>(bytes.at(i)));
    bytes[BLOCK_SIZE - 1] = static_cast<char>(static_cast<Byte>(0x100 - sum));
    return bytes;
}

const QString HELD_UNTIL_EDITED =
    QStringLiteral("cannot be shown whole by its editor and is kept as loaded until "
                   "you edit it");
} // namespace

// ---------------------------------------------------------------------------
// Loading

void CLASS_BACKEND_ADVANCED_MODE::LoadEdid(const CLASS_EDID& edid)
{
    LoadEdid(edid, true);
}

void CLASS_BACKEND_ADVANCED_MODE::LoadEdid(const CLASS_EDID& edid, Bool report)
{
    ++loadNumber; // a pending load report no longer applies
    loadLosses.clear();
    loadHeld.clear();
    loadFrame.clear();
    loadCopy.clear();
    loadToldBaseBytes = {BLOCK_SIZE - 1};
    loadedExtensionNumbers.clear();
    if (advancedWidget.isNull())
    {
        return;
    }
    advancedWidget->ClearAll();
    CLASS_ADVANCED_EDID_WIDGET* pane = advancedWidget->GetEdidWidget();
    QByteArray base;
    edid.GetRawData(base);

    // Version: 1.3 switches the editors without a question. The pane takes
    // it before any page is filled, so that a page is filled in the version
    // it is saved in, also the page shown already.
    const QVersionNumber version = edid.GetVersionAndRevision();
    CLASS_VERSION_REVISION_WIDGET* versionWidget = pane->GetVersionRevisionWidget();
    versionWidget->SetVersion(version);
    const SDWord versionId = version.minorVersion() == 3 ? 0 : 1;
    versionWidget->SLOT_ChangeVersion(versionId, true);
    pane->SetLoadedVersion(versionId == 0 ? 3 : 4);

    // Each page is filled when it is built, from the values read now; until
    // then the loaded bytes stand for it, and once built until the user
    // edits it: what its editors give right after its fill is kept to tell
    // (see AssembleBase).
    pane->SetLoadedBlock(base);
    const auto values = std::make_shared<const T_BASE_VALUES>(ReadBaseValues(edid));
    LoadBasePages(pane, values);
    // The pages of an EDID the model refuses are built and filled at once.
    if (!edid.IsValid())
    {
        pane->GetPages();
    }
    // A base block of version 1.0 to 1.2 is saved as 1.4, which reads the
    // feature byte differently: its page is built now and written as 1.4.
    if (!version.isNull() && version.minorVersion() < 3)
    {
        pane->MarkPageEdited(GUI_EDID_FEATURE_SUPPORT);
    }
    // What the editors would give back of each page, through the same
    // steps, without building them: a page that would not come back whole
    // is named (it is kept as loaded until the user edits it). The feature
    // byte of a 1.0-1.2 block is told with the version.
    {
        const QByteArray given = BaseFromValues(*values, versionId == 0 ? 3 : 4);
        for (const T_BASE_STEPS& steps : BASE_STEPS)
        {
            if (steps.page == GUI_EDID_FEATURE_SUPPORT && !version.isNull() && version.minorVersion() < 3)
            {
                continue;
            }
            for (const CLASS_ADVANCED_EDID_WIDGET::T_RANGE& range :
                 CLASS_ADVANCED_EDID_WIDGET::PageRanges(steps.page))
            {
                // A base block the model refuses gives its editors nothing.
                const int count = range.last - range.first + 1;
                if (!edid.IsValid() || given.mid(range.first, count) != base.mid(range.first, count))
                {
                    loadHeld << QStringLiteral("Base block: %1 (%2) %3")
                                    .arg(BaseRangeName(steps.page, range.first, base))
                                    .arg(range.first == range.last
                                             ? QStringLiteral("byte %1").arg(range.first)
                                             : QStringLiteral("bytes %1-%2").arg(range.first).arg(range.last))
                                    .arg(HELD_UNTIL_EDITED);
                }
            }
        }
    }
    const QString savedVersion = version.minorVersion() == 3 ? QStringLiteral("1.3") : QStringLiteral("1.4");
    // An invalid EDID gives no version (its getters refuse): the file's
    // bytes 18 and 19 name the version that is lost.
    const QVersionNumber fileVersion =
        version.isNull() ? QVersionNumber(static_cast<Byte>(base.at(18)), static_cast<Byte>(base.at(19)))
                         : version;
    if (fileVersion.toString() != savedVersion)
    {
        QString line = QStringLiteral("Base block: EDID version %1 is saved as version %2")
                           .arg(fileVersion.toString(), savedVersion);
        loadToldBaseBytes << 18 << 19;
        // A 1.0-1.2 feature byte is written as 1.4 reads it: said here, once.
        if (!version.isNull() && version.minorVersion() < 3)
        {
            loadToldBaseBytes << 24;
            if (BaseFromValues(*values, 4).at(24) != base.at(24))
                line += QStringLiteral(" (its %1 byte is written as EDID 1.4 reads it)")
                            .arg(GetEdidBlockName(GUI_EDID_FEATURE_SUPPORT));
        }
        loadLosses << line;
    }

    // A dump that holds the EDID more than once: the copy was not read.
    const int declared = static_cast<Byte>(base.at(126));
    loadCopy = DescribeRepeatedBlocks(1 + declared, edid.GetNumberOfRepeatedBlocks());
    // Extension blocks the model does not hold (neither CEA-861 nor DisplayID).
    const QList<CLASS_ABSTRACT_EXTENSION*> extensions = edid.GetExtensions();
    const QByteArray tags = edid.GetExtensionTags();
    int leftOut = 0;
    for (int i = 0; i < tags.size(); ++i)
    {
        const Byte tag = static_cast<Byte>(tags.at(i));
        if (tag != 0x02 && tag != 0x70)
        {
            loadLosses << QStringLiteral("Extension block %1: %2 has no editor and is left out")
                              .arg(i + 1)
                              .arg(ExtensionKindName(tag));
            ++leftOut;
        }
    }
    // Byte 126 follows the extensions saved; said with the blocks left out
    // when they are the reason.
    if (declared != extensions.size())
    {
        loadToldBaseBytes << 126;
        if (leftOut > 0 && declared == tags.size())
        {
            loadLosses.last() +=
                QStringLiteral("; the extension count is saved as %1").arg(extensions.size());
        }
        else if (tags.size() < declared)
        {
            loadLosses << QStringLiteral(
                              "Base block: the extension count %1 is saved as %2: the file holds %3")
                              .arg(declared)
                              .arg(extensions.size())
                              .arg(tags.isEmpty() ? QStringLiteral("no extension block")
                                   : tags.size() == 1
                                       ? QStringLiteral("only one extension block")
                                       : QStringLiteral("only %1 extension blocks").arg(tags.size()));
        }
        else
        {
            loadLosses << QStringLiteral("Base block: the extension count %1 is saved as %2, the number of "
                                         "extensions kept")
                              .arg(declared)
                              .arg(extensions.size());
        }
    }
    LoadExtensions(extensions);
    DescribeRebuiltExtensions();

    // What the editors will give back is compared with what was loaded once
    // the queued slots of the load have run (two passes deep); then the user
    // is told, in one message, what will not be saved as it was.
    loadedBytes = base;
    QByteArray displayIdBytes;
    for (CLASS_ABSTRACT_EXTENSION* extension : extensions)
    {
        QByteArray raw;
        if (extension->GetExtensionType() == CEA_EXT)
        {
            static_cast<CLASS_EXTENSION_CEA_861*>(extension)->GetRawData(raw);
            loadedBytes.append(raw);
        }
        else if (extension->GetExtensionType() == DISPLAY_ID_EXT)
        {
            static_cast<CLASS_EXTENSION_DISPLAY_ID*>(extension)->GetRawData(raw);
            displayIdBytes.append(raw);
        }
    }
    loadedBytes.append(displayIdBytes);
    if (!report)
    {
        return;
    }
    const quint64 load = loadNumber;
    QMetaObject::invokeMethod(
        this,
        [this, load]()
        {
            QMetaObject::invokeMethod(
                this, [this, load]() { ReportLoadLosses(load); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void CLASS_BACKEND_ADVANCED_MODE::LoadExtensions(const QList<CLASS_ABSTRACT_EXTENSION*>& extensions)
{
    if (advancedWidget.isNull())
    {
        return;
    }
    SDWord position = 1;
    SDWord ceaIndex = 0;
    SDWord displayIdIndex = 0;
    Bool displayIdSeen = false;
    Bool reordered = false;
    SDWord number = 1;
    for (CLASS_ABSTRACT_EXTENSION* extension : extensions)
    {
        switch (extension->GetExtensionType())
        {
        case CEA_EXT:
            reordered = reordered || displayIdSeen;
            loadedExtensionNumbers << number;
            LoadCeaExtension(static_cast<CLASS_EXTENSION_CEA_861*>(extension), position, ceaIndex, number);
            ++ceaIndex;
            ++position;
            break;
        case DISPLAY_ID_EXT:
            displayIdSeen = true;
            loadedExtensionNumbers << -number;
            LoadDisplayIdExtension(static_cast<CLASS_EXTENSION_DISPLAY_ID*>(extension), position,
                                   displayIdIndex, number);
            ++displayIdIndex;
            ++position;
            break;
        default:
            break;
        }
        ++number;
    }
    // The loaded rows became current without their editors being built: the
    // pane on show builds the editor of its current row now, the others
    // when they are shown.
    for (CLASS_ADVANCED_CEA_WIDGET* pane : advancedWidget->GetCeaWidgets())
    {
        pane->SLOT_ChangeWidget(pane->GetCurrentRow());
    }
    for (CLASS_ADVANCED_DISPLAYID_WIDGET* pane : advancedWidget->GetDisplayIdWidgets())
    {
        pane->SLOT_ChangeWidget(pane->GetCurrentRow());
    }
    if (reordered)
    {
        loadLosses << QStringLiteral(
            "The extensions are saved in another order: every CEA-861 extension comes "
            "before the DisplayID extensions");
    }
}

void CLASS_BACKEND_ADVANCED_MODE::LoadCeaExtension(CLASS_EXTENSION_CEA_861* extension, SDWord position,
                                                   SDWord index, SDWord number)
{
    advancedWidget->SLOT_CreateCeaExtension();
    CLASS_ADVANCED_CEA_WIDGET* pane = advancedWidget->GetCeaWidgets().at(index);

    QByteArray raw;
    extension->GetRawData(raw);
    // The editors are filled from a copy read as revision 3 with a right
    // checksum (see ReadableCea).
    const auto model = std::make_shared<const CLASS_EXTENSION_CEA_861>(ReadableCea(raw));

    CEA::T_MONITOR_SUPPORT support;
    model->GetMonitorSupport(support);
    pane->GetHeaderWidget()->SetMonitorSupport(support);

    QList<CEA::T_DATA_BLOCK_TAG> tags;
    QList<SDWord> kinds;
    model->GetPresentBlocks(tags, kinds);

    // Each block is held as it was loaded until its editor is first needed,
    // and then until the user edits it: the editor is filled from a copy of
    // the extension, the assembly writes the block's own bytes while the
    // editor gives what it gave right after its fill.
    const QList<QByteArray> blockBytes = CeaDataBlockBytes(raw, static_cast<int>(tags.size()));
    SDWord counts[GUI_CEA_BLOCK_COUNT] = {};
    int offset = 4;
    for (int i = 0; i < tags.size(); ++i)
    {
        const QByteArray bytes = blockBytes.value(i);
        const int at = offset;
        offset += static_cast<int>(bytes.size());
        const SDWord kind = CeaKindOfPresentBlock(tags.at(i), kinds.at(i));
        if (kind < 0)
        {
            continue;
        }
        const SDWord n = counts[kind]++;
        advancedWidget->AddLoadedCeaBlock(
            position, index, static_cast<T_GUI_CEA_BLOCKS>(kind),
            [model, kind, n](CLASS_ABSTRACT_EDID_WIDGET* editor) { CeaShowLoaded(*model, kind, n, editor); },
            [bytes](CEA& extension)
            {
                // As the adders do, the checksum follows the insertion.
                extension.InsertData(static_cast<SDWord>(bytes.size()), bytes.constData());
                extension.UpdateChecksum();
                return Bool(true);
            },
            [kind](CLASS_ABSTRACT_EDID_WIDGET* editor) { return CeaEditorOutput(kind, editor); });
        // What the editor would give back unchanged, through the same getter
        // and adder, without building it.
        if (CeaRoundTrip(*model, kind, n) != bytes)
        {
            loadHeld << QStringLiteral("CEA-861 extension %1: %2 at byte %3 %4")
                            .arg(number)
                            .arg(RowBlockName(GetCeaBlockName(kind)))
                            .arg(at)
                            .arg(HELD_UNTIL_EDITED);
        }
    }

    if (model->GetNumberOfDetailedTimings() > 0)
    {
        QList<T_DETAILED_TIMING> timings;
        model->GetDetailedTimingDescriptor(timings);
        for (const T_DETAILED_TIMING& timing : timings)
        {
            advancedWidget->AddLoadedCeaBlock(
                position, index, GUI_CEA_DETAILED_TIMING_DESCRIPTOR,
                [timing](CLASS_ABSTRACT_EDID_WIDGET* editor)
                { As<CLASS_DETAILED_TIMING_WIDGET>(editor)->SetDetailedTiming(timing); },
                [timing](CEA& extension) { return extension.AddDetailedTimingDescriptor(timing); },
                [](CLASS_ABSTRACT_EDID_WIDGET* editor)
                { return CeaEditorOutput(GUI_CEA_DETAILED_TIMING_DESCRIPTOR, editor); });
        }
    }
    // Display descriptors in the detailed timing area stay in their place.
    pane->SetDescriptorsAfterDetailedTimings(model->GetDescriptorsAfterDetailedTimings());
    // Until the user edits something of it, the extension is saved as it was
    // loaded, its frame included; what an edit of it cannot keep is told now.
    pane->SetLoadedExtension(raw);
}

void CLASS_BACKEND_ADVANCED_MODE::LoadDisplayIdExtension(CLASS_EXTENSION_DISPLAY_ID* extension,
                                                         SDWord position, SDWord index, SDWord number)
{
    advancedWidget->SLOT_CreateDisplayIdExtension();
    CLASS_ADVANCED_DISPLAYID_WIDGET* pane = advancedWidget->GetDisplayIdWidgets().at(index);

    CLASS_DISPLAY_ID_HEADER* header = pane->GetHeaderWidget();
    // The raw code 0-15: the enumerated type folds codes 7-15 into one.
    header->SetProductType(extension->IsValid()
                               ? static_cast<int>(extension->GetProductTypeCode())
                               : static_cast<int>(CLASS_EXTENSION_DISPLAY_ID::PRODUCT_INVALID));
    header->SetExtensionCount(extension->GetExtensionCount());
    header->SetVersion(extension->GetExtensionVersionAndRevision());

    QByteArray raw;
    extension->GetRawData(raw);
    pane->setProperty(LOADED_SECTION_PROPERTY, raw);

    // Each block is held as its loaded bytes until its editor is first
    // needed, and then until the user edits it: the editor gets a block of
    // its own made from them, and the assembly takes a new copy of them (the
    // EDID object and its blocks are gone when the load returns) while the
    // editor gives what it gave right after its fill.
    int offset = 5;
    for (CLASS_ABSTRACT_DATA_BLOCK* block : extension->GetDataBlocks())
    {
        if (block == nullptr)
        {
            continue;
        }
        const QByteArray bytes = block->GetRawData();
        const int at = offset;
        offset += static_cast<int>(bytes.size());
        const SDWord kind = GetDisplayIdBlockKindOfTag(block->GetTag());
        if (kind < 0)
        {
            continue;
        }
        const T_DISPLAY_ID_STEPS& steps = DISPLAY_ID_STEPS_TABLE[kind];
        advancedWidget->AddLoadedDisplayIdBlock(
            position, index, static_cast<T_GUI_DISPLAY_ID_BLOCKS>(kind),
            [kind, bytes](CLASS_ABSTRACT_EDID_WIDGET* editor) { DisplayIdShowLoaded(kind, bytes, editor); },
            [kind, bytes]() { return DisplayIdReadLoaded(kind, bytes); },
            [&steps](CLASS_ABSTRACT_EDID_WIDGET* editor) { return DisplayIdEditorOutput(steps, editor); });
        if (DisplayIdRoundTrip(steps, bytes) != bytes)
        {
            loadHeld << QStringLiteral("DisplayID extension %1: %2 at byte %3 %4")
                            .arg(number)
                            .arg(RowBlockName(GetDisplayIdBlockName(kind)))
                            .arg(at)
                            .arg(HELD_UNTIL_EDITED);
        }
    }
    // Until the user edits something of it, the extension is saved as it was
    // loaded, its section header and padding included.
    pane->SetLoadedExtension(raw);
}

void CLASS_BACKEND_ADVANCED_MODE::LoadWizardInfo(CLASS_ADVANCED_MODE_WIDGET* advancedWidget,
                                                 T_WIZARD_CONFIGURATION* configuration)
{
    this->advancedWidget = advancedWidget;
    if (advancedWidget == nullptr || configuration == nullptr)
    {
        return;
    }
    // The panes show exactly what the wizard would save: its generator's
    // bytes, spread over the editors by the loader. Nothing of them is lost,
    // so no load message is due.
    const CLASS_EDID edid(CLASS_BACKEND_WIZARD_MODE::GetEdidData(*configuration, QDate::currentDate()));
    LoadEdid(edid, false);
}
