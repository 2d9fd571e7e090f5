// The advanced back-end's assembly: the EDID bytes rebuilt from the panes, an editor's record for a
// built editor and the loaded bytes for the others.

#include "BACKEND/Backend_ClassBackendAdvancedMode.h"
#include "BACKEND/Backend_ClassBackendAdvancedModeSteps.h"

#include <QBitArray>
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

namespace
{
// Bytes 5 on, where the data blocks of a section end: at the first block
// header of three zero bytes, or at the section's end.
int SectionBlocksEnd(const QByteArray& section)
{
    const int length = static_cast<Byte>(section.at(2));
    int i = 0;
    while (i + 3 <= length && 5 + i + 3 <= 126)
    {
        if (section.at(5 + i) == 0 && section.at(6 + i) == 0 && section.at(7 + i) == 0)
        {
            break;
        }
        i += 3 + static_cast<Byte>(section.at(7 + i));
    }
    return qMin(i, length);
}

// The rebuilt section in the layout of the loaded one while its blocks fit
// in the loaded section length: that length, the section checksum right
// after the section, and the loaded bytes after the last data block (some
// displays keep a serial number there) all stay. Blocks that reach into
// those bytes clear them up to the section's end; blocks longer than the
// loaded section keep the rebuilt layout (the whole data block area).
QByteArray InLoadedLayout(const QByteArray& rebuilt, const QByteArray& loaded, int blocksSize)
{
    if (loaded.size() != BLOCK_SIZE || rebuilt.size() != BLOCK_SIZE)
    {
        return rebuilt;
    }
    const int length = static_cast<Byte>(loaded.at(2));
    if (length > 121 || blocksSize > length)
    {
        return rebuilt;
    }
    QByteArray bytes = loaded;
    bytes[1] = rebuilt.at(1);
    bytes[3] = rebuilt.at(3);
    bytes[4] = rebuilt.at(4);
    const int loadedEnd = SectionBlocksEnd(loaded);
    const int keptFrom = blocksSize <= loadedEnd ? loadedEnd : length;
    for (int i = 0; i < keptFrom; ++i)
    {
        bytes[5 + i] = i < blocksSize ? rebuilt.at(5 + i) : '\0';
    }
    const int sectionChecksum = 5 + length;
    Byte sum = 0;
    for (int i = 1; i < sectionChecksum; ++i)
    {
        sum = static_cast<Byte>(sum + static_cast<Byte>(bytes.at(i)));
    }
    bytes[sectionChecksum] = static_cast<char>(static_cast<Byte>(0x100 - sum));
    sum = 0;
    for (int i = 0; i < BLOCK_SIZE - 1; ++i)
    {
        sum = static_cast<Byte>(sum + static_cast<Byte>(bytes.at(i)));
    }
    bytes[BLOCK_SIZE - 1] = static_cast<char>(static_cast<Byte>(0x100 - sum));
    return bytes;
}

// Byte last := the value that makes bytes first to last sum to 0 modulo 256.
void RepairChecksum(QByteArray& bytes, int first, int last)
{
    Byte sum = 0;
    for (int i = first; i < last; ++i)
        sum = static_cast<Byte>(sum + static_cast<Byte>(bytes.at(i)));
    bytes[last] = static_cast<char>(static_cast<Byte>(0x100 - sum));
}

// An extension that nobody edited, as it was loaded: its checksum repaired,
// and for a DisplayID section whose length fits its block also the
// section's checksum.
QByteArray AsLoaded(QByteArray bytes, Bool displayId)
{
    if (displayId && static_cast<Byte>(bytes.at(2)) <= 121)
        RepairChecksum(bytes, 1, 5 + static_cast<Byte>(bytes.at(2)));
    RepairChecksum(bytes, 0, BLOCK_SIZE - 1);
    return bytes;
}

// The bytes the base block is rebuilt on: the template, with the bytes of
// every page the pane holds as loaded and has not built taken from the
// loaded block, and the checksum that makes them a valid block for the
// model.
QByteArray BaseSeed(const CLASS_ADVANCED_EDID_WIDGET* pane)
{
    QByteArray seed = BaseTemplate();
    for (SDWord page = 0; page < GUI_EDID_BLOCK_COUNT; ++page)
    {
        if (pane->IsPageHeld(static_cast<T_GUI_EDID_BLOCKS>(page), true))
        {
            for (int run = 0; run < CLASS_ADVANCED_EDID_WIDGET::PageRanges(page).size(); ++run)
                pane->WriteLoadedRun(page, run, seed);
        }
    }
    int sum = 0;
    for (int i = 0; i < BLOCK_SIZE - 1; ++i)
        sum += static_cast<Byte>(seed.at(i));
    seed[BLOCK_SIZE - 1] = static_cast<char>((256 - (sum & 0xFF)) & 0xFF);
    return seed;
}

// The runs of the built pages that still give what their editors gave right
// after the fill are written as they were loaded: opening a page is never an
// edit. Asking changes nothing, so a run edited and set back by hand is
// written as loaded again.
void KeepHeldRuns(const CLASS_ADVANCED_EDID_WIDGET* pane, QByteArray& bytes)
{
    if (bytes.size() < BLOCK_SIZE)
    {
        return;
    }
    for (SDWord page = 0; page < GUI_EDID_BLOCK_COUNT; ++page)
    {
        const QList<Bool> held = pane->HeldRuns(page);
        for (int run = 0; run < held.size(); ++run)
        {
            if (held.at(run))
                pane->WriteLoadedRun(page, run, bytes);
        }
    }
    int sum = 0;
    for (int i = 0; i < BLOCK_SIZE - 1; ++i)
        sum += static_cast<Byte>(bytes.at(i));
    bytes[BLOCK_SIZE - 1] = static_cast<char>((256 - (sum & 0xFF)) & 0xFF);
}
} // namespace

QByteArray CLASS_BACKEND_ADVANCED_MODE::GetBaseBlockData()
{
    return AssembleBase(false);
}

QByteArray CLASS_BACKEND_ADVANCED_MODE::AssembleBase(Bool asEdited)
{
    if (advancedWidget.isNull())
    {
        QByteArray bytes;
        CLASS_EDID(BaseTemplate()).GetRawData(bytes);
        return bytes;
    }
    CLASS_ADVANCED_EDID_WIDGET* pane = advancedWidget->GetEdidWidget();
    // The pages not built yet give the bytes they were loaded from; the
    // built ones are written over them through the model, in the same steps
    // as the load report's check.
    CLASS_EDID edid(BaseSeed(pane));
    edid.SetVersionAndRevision(pane->GetVersionRevisionWidget()->GetVersion());
    T_BASE_VALUES values;
    for (const T_BASE_STEPS& steps : BASE_STEPS)
    {
        if (pane->IsPageHeld(steps.page, true))
            continue;
        steps.take(pane, values);
        steps.write(values, edid);
    }
    edid.SetExtensionCount(advancedWidget->GetExtensionCount());

    QByteArray bytes;
    edid.GetRawData(bytes);
    if (!asEdited)
    {
        KeepHeldRuns(pane, bytes);
    }
    return bytes;
}

QByteArray CLASS_BACKEND_ADVANCED_MODE::AssembleCea(CLASS_ADVANCED_CEA_WIDGET* pane, Bool& fits,
                                                    T_ASSEMBLY mode)
{
    // Until the user edits something of a loaded extension it is written as
    // it was loaded, frame included: a revision 1 block, a data block that
    // runs past the detailed timings or blocks without an editor stay.
    if (mode == ASSEMBLE_SAVED && pane->IsUntouched())
    {
        return AsLoaded(pane->GetLoadedExtension(), false);
    }
    const Bool asEdited = mode == ASSEMBLE_EDITORS;
    CLASS_EXTENSION_CEA_861 extension(CeaTemplate());
    CEA::T_MONITOR_SUPPORT support;
    pane->GetHeaderWidget()->GetMonitorSupport(support);
    extension.SetMonitorSupport(support);
    SDWord counts[GUI_CEA_BLOCK_COUNT] = {};
    for (T_GUI_CEA_BLOCKS kind : pane->GetBlockTypes())
    {
        if (kind < 1 || kind >= GUI_CEA_BLOCK_COUNT)
        {
            continue;
        }
        const SDWord n = counts[kind]++;
        // A loaded block is written as it was loaded until the user edits
        // its editor (or while the editor is not built).
        if (pane->IsBlockHeld(kind, n, asEdited))
        {
            pane->WriteLoadedBlock(kind, n, extension);
        }
        else if (CLASS_ABSTRACT_EDID_WIDGET* editor = pane->GetBuiltEditor(kind, n))
        {
            CeaWriteEditor(kind, editor, extension);
        }
    }
    extension.AddDescriptorsAfterDetailedTimings(pane->GetDescriptorsAfterDetailedTimings());
    if (extension.GetCurrentSize() > BLOCK_SIZE)
    {
        fits = false;
    }
    QByteArray bytes;
    extension.GetRawData(bytes);
    return bytes;
}

QByteArray CLASS_BACKEND_ADVANCED_MODE::GetCeaExtensionsData(Bool asEdited)
{
    QByteArray result;
    Bool fits = true;
    if (!advancedWidget.isNull())
    {
        for (CLASS_ADVANCED_CEA_WIDGET* pane : advancedWidget->GetCeaWidgets())
        {
            result.append(AssembleCea(pane, fits, asEdited ? ASSEMBLE_EDITORS : ASSEMBLE_SAVED));
        }
    }
    ceaFits = fits;
    return result;
}

QByteArray CLASS_BACKEND_ADVANCED_MODE::AssembleDisplayId(CLASS_ADVANCED_DISPLAYID_WIDGET* pane, Bool& fits,
                                                          T_ASSEMBLY mode)
{
    if (mode == ASSEMBLE_SAVED && pane->IsUntouched())
    {
        return AsLoaded(pane->GetLoadedExtension(), true);
    }
    const Bool asEdited = mode == ASSEMBLE_EDITORS;
    CLASS_EXTENSION_DISPLAY_ID extension(DisplayIdTemplate());
    CLASS_DISPLAY_ID_HEADER* header = pane->GetHeaderWidget();
    const int productType = header->GetProductType();
    if (productType >= 0 && productType <= 15)
    {
        extension.SetProductTypeCode(static_cast<Byte>(productType));
    }
    extension.SetExtensionCount(static_cast<DWord>(header->GetExtensionCount()));
    const QVersionNumber version = header->GetVersion();
    extension.SetVersion(static_cast<DWord>(version.majorVersion() & 0xFF));
    extension.SetRevision(static_cast<DWord>(version.minorVersion() & 0xFF));

    SDWord counts[GUI_DISPLAY_ID_BLOCK_COUNT] = {};
    for (T_GUI_DISPLAY_ID_BLOCKS kind : pane->GetBlockTypes())
    {
        if (kind < 1 || kind >= GUI_DISPLAY_ID_BLOCK_COUNT)
        {
            continue;
        }
        const SDWord n = counts[kind]++;
        // A copy for the extension, which deletes it with itself; the editor
        // keeps the block it owns. A loaded block is copied as it was loaded
        // until the user edits its editor (or while the editor is not built).
        CLASS_ABSTRACT_DATA_BLOCK* copy = nullptr;
        if (pane->IsBlockHeld(kind, n, asEdited))
        {
            copy = pane->WriteLoadedBlock(kind, n);
        }
        else if (CLASS_ABSTRACT_EDID_WIDGET* editor = pane->GetBuiltEditor(kind, n))
        {
            copy = DisplayIdTakeEditor(kind, editor);
        }
        if (copy != nullptr && !extension.AppendDataBlock(copy))
        {
            delete copy;
        }
    }
    extension.WriteDataBlocks();
    if (extension.GetUsedSize() > BLOCK_SIZE)
    {
        fits = false;
    }
    QByteArray bytes;
    extension.GetRawData(bytes);
    return InLoadedLayout(bytes, pane->property(LOADED_SECTION_PROPERTY).toByteArray(),
                          static_cast<int>(extension.GetUsedSize()) - 7);
}

QByteArray CLASS_BACKEND_ADVANCED_MODE::GetDisplayIdExtensionsData(Bool asEdited)
{
    QByteArray result;
    Bool fits = true;
    if (!advancedWidget.isNull())
    {
        for (CLASS_ADVANCED_DISPLAYID_WIDGET* pane : advancedWidget->GetDisplayIdWidgets())
        {
            result.append(AssembleDisplayId(pane, fits, asEdited ? ASSEMBLE_EDITORS : ASSEMBLE_SAVED));
        }
    }
    displayIdFits = fits;
    return result;
}

QByteArray CLASS_BACKEND_ADVANCED_MODE::GetEdidData()
{
    if (advancedWidget.isNull())
    {
        return QByteArray();
    }
    QByteArray bytes = GetBaseBlockData();
    bytes.append(GetCeaExtensionsData());
    bytes.append(GetDisplayIdExtensionsData());
    return bytes;
}

QByteArray CLASS_BACKEND_ADVANCED_MODE::GetRebuiltData()
{
    if (advancedWidget.isNull())
    {
        return QByteArray();
    }
    QByteArray bytes = GetBaseBlockData();
    Bool fits = true;
    for (CLASS_ADVANCED_CEA_WIDGET* pane : advancedWidget->GetCeaWidgets())
    {
        bytes.append(AssembleCea(pane, fits, ASSEMBLE_REBUILT));
    }
    for (CLASS_ADVANCED_DISPLAYID_WIDGET* pane : advancedWidget->GetDisplayIdWidgets())
    {
        bytes.append(AssembleDisplayId(pane, fits, ASSEMBLE_REBUILT));
    }
    return bytes;
}

QByteArray CLASS_BACKEND_ADVANCED_MODE::GetEditorsData()
{
    if (advancedWidget.isNull())
    {
        return QByteArray();
    }
    QByteArray bytes = AssembleBase(true);
    bytes.append(GetCeaExtensionsData(true));
    bytes.append(GetDisplayIdExtensionsData(true));
    return bytes;
}
