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
// The fixed templates every rebuild starts from.
QByteArray BaseTemplate()
{
    QByteArray bytes(BLOCK_SIZE, '\0');
    const char header[8] = {0, char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), 0};
    for (int i = 0; i < 8; ++i)
        bytes[i] = header[i];
    bytes[8] = char(0x46); // "QVR"
    bytes[9] = char(0xD2);
    bytes[18] = 0x01;
    bytes[19] = 0x04;
    bytes[127] = char(0xE9);
    return bytes;
}

QByteArray CeaTemplate()
{
    QByteArray bytes(BLOCK_SIZE, '\0');
    bytes[0] = 0x02;
    bytes[1] = 0x03;
    bytes[2] = 0x04;
    bytes[3] = 0x70;
    bytes[127] = char(0x87);
    return bytes;
}

QByteArray DisplayIdTemplate()
{
    QByteArray bytes(BLOCK_SIZE, '\0');
    bytes[0] = 0x70;
    bytes[1] = 0x13;
    bytes[2] = 0x79;
    bytes[126] = 0x74;
    bytes[127] = char(0x90);
    return bytes;
}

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

// The bytes the base block is rebuilt on: the template, with the bytes of
// every page the pane holds as loaded (not built yet) taken from the loaded
// block, and the checksum that makes them a valid block for the model.
QByteArray BaseSeed(const CLASS_ADVANCED_EDID_WIDGET* pane)
{
    struct T_RANGE
    {
        T_GUI_EDID_BLOCKS page;
        int first;
        int last;
    };
    static const T_RANGE RANGES[] = {
        {GUI_EDID_VENDOR_PRODUCT_ID, 8, 17},      {GUI_EDID_VIDEO_INPUT_DEFINITION, 20, 20},
        {GUI_EDID_SCREEN_SIZE, 21, 22},           {GUI_EDID_TRANSFER_CHARACTERISTICS, 23, 23},
        {GUI_EDID_FEATURE_SUPPORT, 24, 24},       {GUI_EDID_CHROMATICITY, 25, 34},
        {GUI_EDID_ESTABLISHED_TIMINGS, 35, 37},   {GUI_EDID_STANDARD_TIMINGS, 38, 53},
        {GUI_EDID_DETAILED_DESCRIPTORS, 54, 125},
    };
    QByteArray seed = BaseTemplate();
    const QByteArray loaded = pane->GetLoadedBlock();
    for (const T_RANGE& range : RANGES)
    {
        if (!pane->IsPageHeld(range.page))
            continue;
        for (int i = range.first; i <= range.last; ++i)
            seed[i] = loaded.at(i);
    }
    int sum = 0;
    for (int i = 0; i < BLOCK_SIZE - 1; ++i)
        sum += static_cast<Byte>(seed.at(i));
    seed[BLOCK_SIZE - 1] = static_cast<char>((256 - (sum & 0xFF)) & 0xFF);
    return seed;
}
} // namespace

// ---------------------------------------------------------------------------
// Assembling

namespace
{
// Writes display descriptor j from what its editor gives. When the kind's
// setter writes the same bytes for the editor's record as for the record
// the loaded descriptor decodes to (in the EDID being built, so in the
// revision it is saved as), the editor still shows what was loaded: the
// loaded 18 bytes are written as they were, with what no record field holds
// (the padding after a text's line feed, reserved bytes). Otherwise the
// setter writes the editor's record.
template <class T_RECORD>
void WriteDescriptor(CLASS_EDID& edid, Byte j, const QByteArray& loaded, const T_RECORD& shown,
                     void (CLASS_EDID::*set)(const T_RECORD&, const Byte&),
                     Bool (CLASS_EDID::*get)(T_RECORD&, const Byte&) const)
{
    if (loaded.size() == 18)
    {
        CLASS_EDID fromEditor(edid);
        fromEditor.SetDescriptorBytes(loaded, j);
        CLASS_EDID fromLoaded(fromEditor);
        T_RECORD decoded{};
        if ((fromLoaded.*get)(decoded, j))
        {
            (fromLoaded.*set)(decoded, j);
            (fromEditor.*set)(shown, j);
            QByteArray editorBytes;
            QByteArray loadedBytes;
            fromEditor.GetDescriptorBytes(editorBytes, j);
            fromLoaded.GetDescriptorBytes(loadedBytes, j);
            if (editorBytes == loadedBytes)
            {
                edid.SetDescriptorBytes(loaded, j);
                return;
            }
        }
    }
    (edid.*set)(shown, j);
}
} // namespace

QByteArray CLASS_BACKEND_ADVANCED_MODE::GetBaseBlockData()
{
    if (advancedWidget.isNull())
    {
        QByteArray bytes;
        CLASS_EDID(BaseTemplate()).GetRawData(bytes);
        return bytes;
    }
    CLASS_ADVANCED_EDID_WIDGET* pane = advancedWidget->GetEdidWidget();
    // The pages not built yet give the bytes they were loaded from; the
    // built ones are written over them through the model.
    auto held = [pane](T_GUI_EDID_BLOCKS page) { return pane->IsPageHeld(page); };
    CLASS_EDID edid(BaseSeed(pane));

    if (!held(GUI_EDID_VENDOR_PRODUCT_ID))
    {
        CLASS_VENDOR_PRODUCT_WIDGET* vendor = pane->GetVendorProductWidget();
        edid.SetManufacturerId(vendor->GetManufacturerId());
        edid.SetManufacturerIdReservedBit(vendor->GetManufacturerIdReservedBit());
        edid.SetProductId(vendor->GetProductId());
        edid.SetProductSerialNumber(vendor->GetSerialNumber());
        edid.SetWeekAndYearOfManufactureOrModelYear(vendor->GetManufactureDate());
    }
    edid.SetVersionAndRevision(pane->GetVersionRevisionWidget()->GetVersion());
    if (!held(GUI_EDID_TRANSFER_CHARACTERISTICS))
    {
        edid.SetGammaValue(pane->GetDisplayTransfertCaractWidget()->GetGamma());
    }

    if (!held(GUI_EDID_VIDEO_INPUT_DEFINITION))
    {
        bool digital = false;
        CLASS_EDID::T_ANALOG_VIDEO_INPUT analog;
        CLASS_EDID::T_DIGITAL_VIDEO_INPUT digitalInput;
        pane->GetVideoInputDefWidget()->GetVideoInputDefinition(digital, analog, digitalInput);
        edid.SetInterfaceDigital(digital);
        if (digital)
            edid.SetDigitalVideoInputDefinition(digitalInput);
        else
            edid.SetAnalogVideoInputDefinition(analog);
    }

    if (!held(GUI_EDID_SCREEN_SIZE))
    {
        int mode = 0;
        int sizes[2] = {0, 0};
        float ratio = 0.0f;
        pane->GetScreenSizeWidget()->GetScreenSize(mode, sizes, ratio);
        if (mode == CLASS_EDID::SCREEN_SIZE)
        {
            const SDWord sizeValues[2] = {sizes[0], sizes[1]};
            edid.SetHorizontalAndVerticalScreenSize(sizeValues);
        }
        else if (mode == CLASS_EDID::LANDSCAPE_ASPECT_RATIO || mode == CLASS_EDID::PORTRAIT_ASPECT_RATIO)
        {
            edid.SetAspectRatio(ratio, mode == CLASS_EDID::LANDSCAPE_ASPECT_RATIO);
        }
    }

    if (!held(GUI_EDID_FEATURE_SUPPORT))
    {
        edid.SetFeatureSupport(pane->GetFeatureSupportWidget()->GetFeatureSupport());
    }
    if (!held(GUI_EDID_CHROMATICITY))
    {
        edid.SetDisplayChromacityCoordinates(pane->GetChromacityWidget()->GetChromaticity());
    }

    if (!held(GUI_EDID_ESTABLISHED_TIMINGS))
    {
        const QBitArray established = pane->GetEstablishedTimingWidget()->GetEstablishedTimings();
        for (SDWord k = 0; k < 17; ++k)
        {
            edid.SetEstablishedTiming(k, k < established.size() && established.testBit(k));
        }
    }

    if (!held(GUI_EDID_STANDARD_TIMINGS))
    {
        const auto standardTimings = pane->GetStandardTimingWidgets();
        for (SDWord i = 0; i < 8; ++i)
        {
            edid.SetStandardTimingParameters(standardTimings.value(i)->GetStandardTiming(), i);
        }
    }

    const bool descriptorsHeld = held(GUI_EDID_DETAILED_DESCRIPTORS);
    const auto hosts = descriptorsHeld ? QMap<int, CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET*>()
                                       : pane->GetBlockDescriptorTypeWidgets();
    QList<int> unknownPositions;
    for (Byte j = 0; j < 4 && !descriptorsHeld; ++j)
    {
        CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET* host = hosts.value(j);
        if (host->IsDetailedTimingSelected())
        {
            edid.SetDetailledTimingDescriptor(host->GetDetailedTiming(), j);
            continue;
        }
        // These kinds' setters write only the fields their editors show: the
        // reserved bytes and bits of a loaded descriptor of the same kind are
        // laid down first and stay when the user edits a field.
        const int kind = host->GetDisplayDescriptorType();
        const QByteArray loaded = host->GetLoadedDescriptor();
        if (!loaded.isEmpty() &&
            (kind == CLASS_EDID::ESTABLISHED_TIMINGS_3 || kind == CLASS_EDID::CVT_3_BYTE_TIMING_CODES ||
             kind == CLASS_EDID::DISPLAY_COLOR_MANAGEMENT || kind == CLASS_EDID::DUMMY_DESCRIPTOR ||
             kind == CLASS_EDID::STANDARD_TIMING_IDENTIFICATION))
        {
            edid.SetDescriptorBytes(loaded, j);
        }
        switch (kind)
        {
        case CLASS_EDID::DISPLAY_PRODUCT_SERIAL_NUMBER:
            WriteDescriptor(edid, j, loaded, host->GetSerialNumber(),
                            &CLASS_EDID::SetDisplayProductSerialNumber,
                            &CLASS_EDID::GetDisplayProductSerialNumber);
            break;
        case CLASS_EDID::ALPHANUMERIC_DATA_STRING:
            WriteDescriptor(edid, j, loaded, host->GetDataString(),
                            &CLASS_EDID::SetAlphanumericDataStringDescriptor,
                            &CLASS_EDID::GetAlphanumericDataStringDescriptor);
            break;
        case CLASS_EDID::DISPLAY_RANGE_LIMITS:
            WriteDescriptor(edid, j, loaded, host->GetRangeLimits(), &CLASS_EDID::SetDisplayRangeLimits,
                            &CLASS_EDID::GetDisplayRangeLimits);
            break;
        case CLASS_EDID::DISPLAY_PRODUCT_NAME:
            WriteDescriptor(edid, j, loaded, host->GetProductName(), &CLASS_EDID::SetDisplayProductName,
                            &CLASS_EDID::GetDisplayProductName);
            break;
        case CLASS_EDID::COLOR_POINT_DATA:
            WriteDescriptor(edid, j, loaded, host->GetColorPointData(), &CLASS_EDID::SetColorPoint,
                            &CLASS_EDID::GetColorPoint);
            break;
        case CLASS_EDID::STANDARD_TIMING_IDENTIFICATION:
            WriteDescriptor(edid, j, loaded, host->GetStandardTimings(),
                            &CLASS_EDID::SetAdditionnalStandardTimings,
                            &CLASS_EDID::GetAdditionnalStandardTimings);
            break;
        case CLASS_EDID::DISPLAY_COLOR_MANAGEMENT:
            WriteDescriptor(edid, j, loaded, host->GetColorManagement(), &CLASS_EDID::SetColorManagementData,
                            &CLASS_EDID::GetColorManagementData);
            break;
        case CLASS_EDID::CVT_3_BYTE_TIMING_CODES:
            WriteDescriptor(edid, j, loaded, host->GetCvtTimingCodes(),
                            &CLASS_EDID::SetCvt3ByteCodeDescriptor, &CLASS_EDID::GetCvt3ByteCodeDescriptor);
            break;
        case CLASS_EDID::ESTABLISHED_TIMINGS_3:
            WriteDescriptor(edid, j, loaded, host->GetEstablishedTimingsIII(),
                            &CLASS_EDID::SetEstablishedTimings3, &CLASS_EDID::GetEstablishedTimings3);
            break;
        case CLASS_EDID::DUMMY_DESCRIPTOR:
            WriteDescriptor(edid, j, loaded, host->GetDummyDescriptor(), &CLASS_EDID::SetDummyDescriptor,
                            &CLASS_EDID::GetDummyDescriptor);
            break;
        default:
            if (host->HasUnknownDescriptor())
                unknownPositions << j;
            break;
        }
    }
    // What no record covers: the descriptors of tags no kind covers, kept as
    // loaded, and the manufacturer's timings of byte 37.
    for (int j : unknownPositions)
    {
        edid.SetDescriptorBytes(hosts.value(j)->GetUnknownDescriptor(), static_cast<Byte>(j));
    }
    if (!held(GUI_EDID_ESTABLISHED_TIMINGS))
    {
        edid.SetManufacturerTimings(pane->GetEstablishedTimingWidget()->GetManufacturerTimings());
    }
    edid.SetExtensionCount(advancedWidget->GetExtensionCount());

    QByteArray bytes;
    edid.GetRawData(bytes);
    // What no setter writes: the descriptors of tags no kind covers (kept as
    // loaded) and the manufacturer's timings of byte 37 bits 6-0.
    return bytes;
}

QByteArray CLASS_BACKEND_ADVANCED_MODE::AssembleCea(CLASS_ADVANCED_CEA_WIDGET* pane, Bool& fits)
{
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
        // A block whose editor is not built yet is written as it was loaded.
        CLASS_ABSTRACT_EDID_WIDGET* editor = pane->GetBuiltEditor(kind, n);
        if (editor != nullptr)
        {
            CEA_STEPS[kind].add(editor, extension);
        }
        else
        {
            pane->WriteLoadedBlock(kind, n, extension);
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

QByteArray CLASS_BACKEND_ADVANCED_MODE::GetCeaExtensionsData()
{
    QByteArray result;
    Bool fits = true;
    if (!advancedWidget.isNull())
    {
        for (CLASS_ADVANCED_CEA_WIDGET* pane : advancedWidget->GetCeaWidgets())
        {
            result.append(AssembleCea(pane, fits));
        }
    }
    ceaFits = fits;
    return result;
}

QByteArray CLASS_BACKEND_ADVANCED_MODE::AssembleDisplayId(CLASS_ADVANCED_DISPLAYID_WIDGET* pane, Bool& fits)
{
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
        // keeps the block it owns. A block whose editor is not built yet is
        // copied as it was loaded.
        CLASS_ABSTRACT_EDID_WIDGET* editor = pane->GetBuiltEditor(kind, n);
        CLASS_ABSTRACT_DATA_BLOCK* copy =
            editor != nullptr ? DISPLAY_ID_STEPS_TABLE[kind].write(editor) : pane->WriteLoadedBlock(kind, n);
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

QByteArray CLASS_BACKEND_ADVANCED_MODE::GetDisplayIdExtensionsData()
{
    QByteArray result;
    Bool fits = true;
    if (!advancedWidget.isNull())
    {
        for (CLASS_ADVANCED_DISPLAYID_WIDGET* pane : advancedWidget->GetDisplayIdWidgets())
        {
            result.append(AssembleDisplayId(pane, fits));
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
