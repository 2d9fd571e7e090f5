// The advanced back-end's per-kind steps: how each CEA-861 and DisplayID block kind is handed to its
// editor and back to the model.

#include "BACKEND/Backend_ClassBackendAdvancedMode.h"
#include "BACKEND/Backend_ClassBackendAdvancedModeSteps.h"

#include <memory>

#include <QBitArray>
#include <QVersionNumber>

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

namespace ADVANCED_MODE_STEPS
{
// ---------------------------------------------------------------------------
// The fixed templates every rebuild starts from.

QByteArray BaseTemplate()
{
    // Starts from BLOCK_SIZE zero bytes, so every byte that no step writes stays zero. The fixed
    // eight-byte EDID header is copied in next.
    QByteArray bytes(BLOCK_SIZE, '\0');
    const char header[8] = {0, char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), 0};
    for (int i = 0; i < 8; ++i)
        bytes[i] = header[i];
    bytes[8] = char(0x46); // "QVR"
    bytes[9] = char(0xD2);
    // Bytes 18 and 19 are the EDID version and revision. BaseFromValues writes its own version
    // over them before any step runs.
    bytes[18] = 0x01;
    bytes[19] = 0x04;
    bytes[127] = char(0xE9);
    return bytes;
}

QByteArray CeaTemplate()
{
    // Every CEA-861 rebuild, in CeaEditorOutput and CeaRoundTrip, starts from this block with no
    // data block. The bytes returned then hold only what one kind's adder writes.
    QByteArray bytes(BLOCK_SIZE, '\0');
    // Byte 0 is the CEA-861 extension tag and byte 1 its revision.
    bytes[0] = 0x02;
    bytes[1] = 0x03;
    // Byte 2 is the offset where the data block area ends, and 4 means the area is empty. On this
    // template CeaDataBlockBytes finds no block, and CeaRoundTrip with nothing added returns an
    // empty array.
    bytes[2] = 0x04;
    bytes[3] = 0x70;
    bytes[127] = char(0x87);
    return bytes;
}

QByteArray DisplayIdTemplate()
{
    // Built like the other templates: BLOCK_SIZE zero bytes with a few bytes set. Byte 0 is the
    // DisplayID extension tag.
    QByteArray bytes(BLOCK_SIZE, '\0');
    bytes[0] = 0x70;
    bytes[1] = 0x13;
    bytes[2] = 0x79;
    bytes[126] = 0x74;
    bytes[127] = char(0x90);
    return bytes;
}

// ---------------------------------------------------------------------------
// The base block. Every value is read once from the loaded EDID; each page
// shows its values, takes them back from its editors and writes them, so
// that loading, assembling and the load report's check go through the same
// code.

namespace
{
// The kind a loaded 18-byte display descriptor is of, from its tag.
int DescriptorKindOf(const QByteArray& descriptor)
{
    // A descriptor whose first two bytes are not both zero is a detailed timing in EDID. A size
    // other than 18 covers the empty array that ShowDescriptor lays down for detailed timings.
    // Both cases give UNKNOWN_DESCRIPTOR, which WriteDescriptor never matches, so no old bytes are
    // laid down.
    if (descriptor.size() != 18 || descriptor.at(0) != 0 || descriptor.at(1) != 0)
    {
        return CLASS_EDID::UNKNOWN_DESCRIPTOR;
    }
    // The tag is byte 3. For example, 0xFC in a descriptor that starts 00 00 gives
    // DISPLAY_PRODUCT_NAME. Tags not listed give UNKNOWN_DESCRIPTOR.
    switch (static_cast<Byte>(descriptor.at(3)))
    {
    case 0xFF:
        return CLASS_EDID::DISPLAY_PRODUCT_SERIAL_NUMBER;
    case 0xFE:
        return CLASS_EDID::ALPHANUMERIC_DATA_STRING;
    case 0xFD:
        return CLASS_EDID::DISPLAY_RANGE_LIMITS;
    case 0xFC:
        return CLASS_EDID::DISPLAY_PRODUCT_NAME;
    case 0xFB:
        return CLASS_EDID::COLOR_POINT_DATA;
    case 0xFA:
        return CLASS_EDID::STANDARD_TIMING_IDENTIFICATION;
    case 0xF9:
        return CLASS_EDID::DISPLAY_COLOR_MANAGEMENT;
    case 0xF8:
        return CLASS_EDID::CVT_3_BYTE_TIMING_CODES;
    case 0xF7:
        return CLASS_EDID::ESTABLISHED_TIMINGS_3;
    case 0x10:
        return CLASS_EDID::DUMMY_DESCRIPTOR;
    default:
        return CLASS_EDID::UNKNOWN_DESCRIPTOR;
    }
}

// Reads slot j (0-3) of the base block into the record a descriptor host shows. base is the raw
// base block, and only the slot's own 18 bytes are taken from it.
T_DESCRIPTOR_VALUES ReadDescriptor(const CLASS_EDID& edid, Byte j, const QByteArray& base)
{
    T_DESCRIPTOR_VALUES values;
    // Slot j starts at byte 54 + 18 * j: slot 0 at byte 54, slot 3 at byte 108.
    const QByteArray bytes = base.mid(54 + 18 * j, 18);
    // A detailed timing leaves loaded and unknown empty; only its timing record travels through
    // the steps.
    if (edid.IsDetailedTimingDescriptor(j))
    {
        values.isDetailedTiming = true;
        edid.GetDetailledTimingDescriptor(values.timing, j);
        return values;
    }
    CLASS_EDID::T_DISPLAY_DESCRIPTOR_TYPE type = CLASS_EDID::UNKNOWN_DESCRIPTOR;
    edid.GetDescriptorType(j, type);
    // Any type the enum places after DUMMY_DESCRIPTOR is treated as an unknown tag. Every value
    // therefore reaches a case of the switch below or its default.
    values.kind = type > CLASS_EDID::DUMMY_DESCRIPTOR ? CLASS_EDID::UNKNOWN_DESCRIPTOR : type;
    // The loaded bytes are kept for every display descriptor kind. WriteDescriptor lays them under
    // the kind's setter so that reserved bytes survive.
    values.loaded = bytes;
    switch (values.kind)
    {
    case CLASS_EDID::DISPLAY_PRODUCT_SERIAL_NUMBER:
        edid.GetDisplayProductSerialNumber(values.text, j);
        break;
    case CLASS_EDID::ALPHANUMERIC_DATA_STRING:
        edid.GetAlphanumericDataStringDescriptor(values.text, j);
        break;
    case CLASS_EDID::DISPLAY_RANGE_LIMITS:
        // The aspect-ratio flags are sized to five bits before the getter fills them.
        values.rangeLimits.supportedAspectRatios = QBitArray(5);
        edid.GetDisplayRangeLimits(values.rangeLimits, j);
        break;
    case CLASS_EDID::DISPLAY_PRODUCT_NAME:
        edid.GetDisplayProductName(values.text, j);
        break;
    case CLASS_EDID::COLOR_POINT_DATA:
        edid.GetColorPoint(values.colorPoints, j);
        break;
    case CLASS_EDID::STANDARD_TIMING_IDENTIFICATION:
        edid.GetAdditionnalStandardTimings(values.standardTimings, j);
        break;
    case CLASS_EDID::DISPLAY_COLOR_MANAGEMENT:
        edid.GetColorManagementData(values.colorManagement, j);
        break;
    case CLASS_EDID::CVT_3_BYTE_TIMING_CODES:
        edid.GetCvt3ByteCodeDescriptor(values.cvtCodes, j);
        break;
    case CLASS_EDID::ESTABLISHED_TIMINGS_3:
        edid.GetEstablishedTimings3(values.establishedTimings3, j);
        break;
    case CLASS_EDID::DUMMY_DESCRIPTOR:
        edid.GetDummyDescriptor(values.text, j);
        break;
    default:
        // A tag no kind covers (manufacturer-specific or reserved): the host
        // keeps its 18 bytes unchanged.
        values.unknown = bytes;
        break;
    }
    return values;
}

void ShowDescriptor(const T_DESCRIPTOR_VALUES& values, CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET* host)
{
    if (values.isDetailedTiming)
    {
        // An empty loaded array is handed to the host. If this array later comes back from
        // GetLoadedDescriptor after the user switches to a display descriptor, its size 0 makes
        // DescriptorKindOf give UNKNOWN_DESCRIPTOR, and WriteDescriptor lays no old bytes.
        host->SetLoadedDescriptor(QByteArray());
        host->SetDetailedTimingSelected(true);
        host->SetDetailedTiming(values.timing);
        return;
    }
    // The order is: the kind first, then the kind's values, then the loaded bytes last.
    host->SetDetailedTimingSelected(false);
    host->SetDisplayDescriptorType(values.kind);
    switch (values.kind)
    {
    case CLASS_EDID::DISPLAY_PRODUCT_SERIAL_NUMBER:
        host->SetSerialNumber(values.text);
        break;
    case CLASS_EDID::ALPHANUMERIC_DATA_STRING:
        host->SetDataString(values.text);
        break;
    case CLASS_EDID::DISPLAY_RANGE_LIMITS:
        host->SetRangeLimits(values.rangeLimits);
        break;
    case CLASS_EDID::DISPLAY_PRODUCT_NAME:
        host->SetProductName(values.text);
        break;
    case CLASS_EDID::COLOR_POINT_DATA:
        host->SetColorPointData(values.colorPoints);
        break;
    case CLASS_EDID::STANDARD_TIMING_IDENTIFICATION:
        host->SetStandardTimings(values.standardTimings);
        break;
    case CLASS_EDID::DISPLAY_COLOR_MANAGEMENT:
        host->SetColorManagement(values.colorManagement);
        break;
    case CLASS_EDID::CVT_3_BYTE_TIMING_CODES:
        host->SetCvtTimingCodes(values.cvtCodes);
        break;
    case CLASS_EDID::ESTABLISHED_TIMINGS_3:
        host->SetEstablishedTimingsIII(values.establishedTimings3);
        break;
    case CLASS_EDID::DUMMY_DESCRIPTOR:
        host->SetDummyDescriptor(values.text);
        break;
    default:
        host->SetUnknownDescriptor(values.unknown);
        break;
    }
    // What no control of the kind shows (reserved bytes and bits) is laid
    // under the kind's setter while the kind stays.
    host->SetLoadedDescriptor(values.loaded);
}

// Mirrors ShowDescriptor field for field, so that each value shown comes back through the same
// control. The resulting record is what WriteDescriptor writes.
T_DESCRIPTOR_VALUES TakeDescriptor(const CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET* host)
{
    T_DESCRIPTOR_VALUES values;
    if (host->IsDetailedTimingSelected())
    {
        values.isDetailedTiming = true;
        values.timing = host->GetDetailedTiming();
        return values;
    }
    // loaded is taken for every display kind, even one the user changed. WriteDescriptor compares
    // its tag with the kind before laying it down.
    values.kind = host->GetDisplayDescriptorType();
    values.loaded = host->GetLoadedDescriptor();
    switch (values.kind)
    {
    case CLASS_EDID::DISPLAY_PRODUCT_SERIAL_NUMBER:
        values.text = host->GetSerialNumber();
        break;
    case CLASS_EDID::ALPHANUMERIC_DATA_STRING:
        values.text = host->GetDataString();
        break;
    case CLASS_EDID::DISPLAY_RANGE_LIMITS:
        values.rangeLimits = host->GetRangeLimits();
        break;
    case CLASS_EDID::DISPLAY_PRODUCT_NAME:
        values.text = host->GetProductName();
        break;
    case CLASS_EDID::COLOR_POINT_DATA:
        values.colorPoints = host->GetColorPointData();
        break;
    case CLASS_EDID::STANDARD_TIMING_IDENTIFICATION:
        values.standardTimings = host->GetStandardTimings();
        break;
    case CLASS_EDID::DISPLAY_COLOR_MANAGEMENT:
        values.colorManagement = host->GetColorManagement();
        break;
    case CLASS_EDID::CVT_3_BYTE_TIMING_CODES:
        values.cvtCodes = host->GetCvtTimingCodes();
        break;
    case CLASS_EDID::ESTABLISHED_TIMINGS_3:
        values.establishedTimings3 = host->GetEstablishedTimingsIII();
        break;
    case CLASS_EDID::DUMMY_DESCRIPTOR:
        values.text = host->GetDummyDescriptor();
        break;
    default:
        // If the host holds no unknown bytes, unknown stays empty and WriteDescriptor writes
        // nothing for the slot. The slot then keeps what the block being assembled already holds;
        // from BaseTemplate that is 18 zero bytes.
        if (host->HasUnknownDescriptor())
            values.unknown = host->GetUnknownDescriptor();
        break;
    }
    return values;
}

// A display descriptor of a kind: the loaded descriptor of the same kind is
// laid down first, so what no field of the kind holds (reserved bytes and
// bits) stays, then the kind's setter writes its fields over it.
void WriteDescriptor(const T_DESCRIPTOR_VALUES& values, Byte j, CLASS_EDID& edid)
{
    // A detailed timing is written by its own setter, with no loaded bytes laid under it.
    if (values.isDetailedTiming)
    {
        edid.SetDetailledTimingDescriptor(values.timing, j);
        return;
    }
    // Example: a slot loaded with tag 0xFC that the user switched to range limits carries loaded
    // bytes of DISPLAY_PRODUCT_NAME. These do not match DISPLAY_RANGE_LIMITS, so only the
    // range-limit setter writes the slot. An unknown kind is excluded here because the default
    // case writes its own bytes.
    if (values.kind != CLASS_EDID::UNKNOWN_DESCRIPTOR && DescriptorKindOf(values.loaded) == values.kind)
    {
        edid.SetDescriptorBytes(values.loaded, j);
    }
    switch (values.kind)
    {
    case CLASS_EDID::DISPLAY_PRODUCT_SERIAL_NUMBER:
        edid.SetDisplayProductSerialNumber(values.text, j);
        break;
    case CLASS_EDID::ALPHANUMERIC_DATA_STRING:
        edid.SetAlphanumericDataStringDescriptor(values.text, j);
        break;
    case CLASS_EDID::DISPLAY_RANGE_LIMITS:
        edid.SetDisplayRangeLimits(values.rangeLimits, j);
        break;
    case CLASS_EDID::DISPLAY_PRODUCT_NAME:
        edid.SetDisplayProductName(values.text, j);
        break;
    case CLASS_EDID::COLOR_POINT_DATA:
        edid.SetColorPoint(values.colorPoints, j);
        break;
    case CLASS_EDID::STANDARD_TIMING_IDENTIFICATION:
        edid.SetAdditionnalStandardTimings(values.standardTimings, j);
        break;
    case CLASS_EDID::DISPLAY_COLOR_MANAGEMENT:
        edid.SetColorManagementData(values.colorManagement, j);
        break;
    case CLASS_EDID::CVT_3_BYTE_TIMING_CODES:
        edid.SetCvt3ByteCodeDescriptor(values.cvtCodes, j);
        break;
    case CLASS_EDID::ESTABLISHED_TIMINGS_3:
        edid.SetEstablishedTimings3(values.establishedTimings3, j);
        break;
    case CLASS_EDID::DUMMY_DESCRIPTOR:
        edid.SetDummyDescriptor(values.text, j);
        break;
    default:
        // A tag no kind covers, as it was loaded.
        if (values.unknown.size() == 18)
            edid.SetDescriptorBytes(values.unknown, j);
        break;
    }
}

// ----- Pages

void ShowVendor(const T_BASE_VALUES& v, CLASS_ADVANCED_EDID_WIDGET* pane)
{
    // The five vendor values pass between the record and the vendor and product editor, and
    // WriteVendor puts the same five into the model.
    CLASS_VENDOR_PRODUCT_WIDGET* vendor = pane->GetVendorProductWidget();
    vendor->SetManufacturerId(v.manufacturerId);
    vendor->SetManufacturerIdReservedBit(v.manufacturerIdReservedBit);
    vendor->SetProductId(v.productId);
    vendor->SetSerialNumber(v.serialNumber);
    vendor->SetManufactureDate(v.date);
}
void TakeVendor(CLASS_ADVANCED_EDID_WIDGET* pane, T_BASE_VALUES& v)
{
    CLASS_VENDOR_PRODUCT_WIDGET* vendor = pane->GetVendorProductWidget();
    v.manufacturerId = vendor->GetManufacturerId();
    v.manufacturerIdReservedBit = vendor->GetManufacturerIdReservedBit();
    v.productId = vendor->GetProductId();
    v.serialNumber = vendor->GetSerialNumber();
    v.date = vendor->GetManufactureDate();
}
void WriteVendor(const T_BASE_VALUES& v, CLASS_EDID& edid)
{
    edid.SetManufacturerId(v.manufacturerId);
    edid.SetManufacturerIdReservedBit(v.manufacturerIdReservedBit);
    edid.SetProductId(v.productId);
    edid.SetProductSerialNumber(v.serialNumber);
    edid.SetWeekAndYearOfManufactureOrModelYear(v.date);
}

// Gamma: byte FF (defined in an extension) gives no value; the editor then
// shows that choice.
void ShowGamma(const T_BASE_VALUES& v, CLASS_ADVANCED_EDID_WIDGET* pane)
{
    pane->GetDisplayTransfertCaractWidget()->SetGamma(v.gamma);
}
void TakeGamma(CLASS_ADVANCED_EDID_WIDGET* pane, T_BASE_VALUES& v)
{
    v.gamma = pane->GetDisplayTransfertCaractWidget()->GetGamma();
}
void WriteGamma(const T_BASE_VALUES& v, CLASS_EDID& edid)
{
    edid.SetGammaValue(v.gamma);
}

// Video input: the editor uses the record that matches the kind of input.
void ShowVideoInput(const T_BASE_VALUES& v, CLASS_ADVANCED_EDID_WIDGET* pane)
{
    pane->GetVideoInputDefWidget()->SetVideoInputDefinition(v.digital, v.analog, v.digitalInput);
}
void TakeVideoInput(CLASS_ADVANCED_EDID_WIDGET* pane, T_BASE_VALUES& v)
{
    // The editor fills a plain bool, which is copied into the record after the call.
    bool digital = false;
    pane->GetVideoInputDefWidget()->GetVideoInputDefinition(digital, v.analog, v.digitalInput);
    v.digital = digital;
}
void WriteVideoInput(const T_BASE_VALUES& v, CLASS_EDID& edid)
{
    // The interface bit is written first, then only the record of that kind. The other record,
    // read at load time, never reaches the rebuilt block.
    edid.SetInterfaceDigital(v.digital);
    if (v.digital)
        edid.SetDigitalVideoInputDefinition(v.digitalInput);
    else
        edid.SetAnalogVideoInputDefinition(v.analog);
}

void ShowScreenSize(const T_BASE_VALUES& v, CLASS_ADVANCED_EDID_WIDGET* pane)
{
    pane->GetScreenSizeWidget()->SetScreenSize(v.screenMode, v.sizes, v.ratio);
}
void TakeScreenSize(CLASS_ADVANCED_EDID_WIDGET* pane, T_BASE_VALUES& v)
{
    // The mode, both sizes and the ratio come back together. WriteScreenSize uses only the parts
    // the mode selects.
    pane->GetScreenSizeWidget()->GetScreenSize(v.screenMode, v.sizes, v.ratio);
}
void WriteScreenSize(const T_BASE_VALUES& v, CLASS_EDID& edid)
{
    // A mode that is neither a size nor an aspect ratio writes nothing here. The screen size bytes
    // stay as the template has them.
    if (v.screenMode == CLASS_EDID::SCREEN_SIZE)
    {
        // The two sizes are copied into a two-value array, the form the setter takes.
        const SDWord sizeValues[2] = {v.sizes[0], v.sizes[1]};
        edid.SetHorizontalAndVerticalScreenSize(sizeValues);
    }
    else if (v.screenMode == CLASS_EDID::LANDSCAPE_ASPECT_RATIO ||
             v.screenMode == CLASS_EDID::PORTRAIT_ASPECT_RATIO)
    {
        // The second argument says landscape, so PORTRAIT_ASPECT_RATIO passes false.
        edid.SetAspectRatio(v.ratio, v.screenMode == CLASS_EDID::LANDSCAPE_ASPECT_RATIO);
    }
}

void ShowFeatures(const T_BASE_VALUES& v, CLASS_ADVANCED_EDID_WIDGET* pane)
{
    // The editor receives the interface kind along with the flags. Only the flags come back; the
    // kind is taken by the video input page.
    pane->GetFeatureSupportWidget()->SetFeatureSupport(v.digital, v.features);
}
void TakeFeatures(CLASS_ADVANCED_EDID_WIDGET* pane, T_BASE_VALUES& v)
{
    v.features = pane->GetFeatureSupportWidget()->GetFeatureSupport();
}
void WriteFeatures(const T_BASE_VALUES& v, CLASS_EDID& edid)
{
    edid.SetFeatureSupport(v.features);
}

void ShowChromaticity(const T_BASE_VALUES& v, CLASS_ADVANCED_EDID_WIDGET* pane)
{
    pane->GetChromacityWidget()->SetChromaticity(v.chromaticity);
}
void TakeChromaticity(CLASS_ADVANCED_EDID_WIDGET* pane, T_BASE_VALUES& v)
{
    v.chromaticity = pane->GetChromacityWidget()->GetChromaticity();
}
void WriteChromaticity(const T_BASE_VALUES& v, CLASS_EDID& edid)
{
    edid.SetDisplayChromacityCoordinates(v.chromaticity);
}

// Established timings I and II, with the manufacturer's timings of byte 37.
void ShowEstablished(const T_BASE_VALUES& v, CLASS_ADVANCED_EDID_WIDGET* pane)
{
    pane->GetEstablishedTimingWidget()->SetEstablishedTimings(v.established);
    pane->GetEstablishedTimingWidget()->SetManufacturerTimings(v.manufacturerTimings);
}
void TakeEstablished(CLASS_ADVANCED_EDID_WIDGET* pane, T_BASE_VALUES& v)
{
    v.established = pane->GetEstablishedTimingWidget()->GetEstablishedTimings();
    v.manufacturerTimings = pane->GetEstablishedTimingWidget()->GetManufacturerTimings();
}
void WriteEstablished(const T_BASE_VALUES& v, CLASS_EDID& edid)
{
    // All 17 established flags are written. A flag beyond the array's size is written as cleared,
    // so an empty array clears all 17.
    for (SDWord k = 0; k < 17; ++k)
    {
        edid.SetEstablishedTiming(k, k < v.established.size() && v.established.testBit(k));
    }
    edid.SetManufacturerTimings(v.manufacturerTimings);
}

void ShowStandardTimings(const T_BASE_VALUES& v, CLASS_ADVANCED_EDID_WIDGET* pane)
{
    // Standard timing slot i goes to the i-th editor the pane lists, for the eight slots.
    const auto editors = pane->GetStandardTimingWidgets();
    for (int i = 0; i < 8; ++i)
        editors.value(i)->SetStandardTiming(v.standardTimings[i]);
}
void TakeStandardTimings(CLASS_ADVANCED_EDID_WIDGET* pane, T_BASE_VALUES& v)
{
    const auto editors = pane->GetStandardTimingWidgets();
    for (int i = 0; i < 8; ++i)
        v.standardTimings[i] = editors.value(i)->GetStandardTiming();
}
void WriteStandardTimings(const T_BASE_VALUES& v, CLASS_EDID& edid)
{
    // Each of the eight records is written to its own slot, 0 to 7.
    for (SDWord i = 0; i < 8; ++i)
        edid.SetStandardTimingParameters(v.standardTimings[i], i);
}

// Descriptors. The hosts learn the EDID's version first: a 1.3 EDID that
// holds a descriptor of a 1.4-only kind keeps it (the later switch of the
// pane to 1.3 then finds the hosts already there).
void ShowDescriptors(const T_BASE_VALUES& v, CLASS_ADVANCED_EDID_WIDGET* pane)
{
    const auto hosts = pane->GetBlockDescriptorTypeWidgets();
    // Every host learns the version before any descriptor is shown in it.
    for (CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET* host : hosts)
        host->SetEdid14Enabled(v.edid14);
    for (int j = 0; j < 4; ++j)
        ShowDescriptor(v.descriptors[j], hosts.value(j));
}
void TakeDescriptors(CLASS_ADVANCED_EDID_WIDGET* pane, T_BASE_VALUES& v)
{
    const auto hosts = pane->GetBlockDescriptorTypeWidgets();
    // Each host gives back its slot's record through TakeDescriptor.
    for (int j = 0; j < 4; ++j)
        v.descriptors[j] = TakeDescriptor(hosts.value(j));
}
void WriteDescriptors(const T_BASE_VALUES& v, CLASS_EDID& edid)
{
    // Slots are written in order 0 to 3, each through WriteDescriptor.
    for (Byte j = 0; j < 4; ++j)
        WriteDescriptor(v.descriptors[j], j, edid);
}
} // namespace

// Reads every value the base steps need from the model, once. The pages' Show steps display these
// values, and BaseFromValues writes them back. A base block rebuilt without edits therefore goes
// through the same setters as an edited one.
T_BASE_VALUES ReadBaseValues(const CLASS_EDID& edid)
{
    T_BASE_VALUES v;
    QByteArray base;
    // The raw bytes are read once, for the loaded bytes of the descriptor slots.
    edid.GetRawData(base);
    v.manufacturerId = edid.GetManufacturerName();
    v.manufacturerIdReservedBit = edid.GetManufacturerIdReservedBit();
    // As the editor shows them: four and eight hexadecimal digits.
    v.productId = edid.GetProductCodeString().rightJustified(4, QLatin1Char('0'));
    // Example: a serial read as "1A2B" becomes "00001A2B". A string longer than eight characters
    // stays whole, since rightJustified does not truncate by default.
    v.serialNumber = edid.GetProductSerialNumber().rightJustified(8, QLatin1Char('0'));
    v.date = edid.GetWeekAndYearOfManufactureOrModelYear();
    // Both input records are asked (the getter of the other kind refuses
    // and traces why); the editor uses the matching one.
    v.digital = edid.IsInterfaceDigital();
    edid.GetAnalogVideoInputDefinition(v.analog);
    edid.GetDigitalVideoInputDefinition(v.digitalInput);
    DWord sizes[2] = {0, 0};
    // Sizes are copied only when the getter succeeds; otherwise v.sizes keeps the values the
    // record starts with.
    if (edid.GetHorizontalAndVerticalScreenSize(sizes))
    {
        v.sizes[0] = static_cast<int>(sizes[0]);
        v.sizes[1] = static_cast<int>(sizes[1]);
    }
    edid.GetAspectRatio(v.ratio);
    // The screen mode decides, in WriteScreenSize, whether the sizes or the ratio are written.
    v.screenMode = static_cast<int>(edid.GetScreenInfoType());
    // Preset so that a getter that gives no value (byte FF) leaves the "defined in extension"
    // choice for the editor.
    v.gamma = CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET::GAMMA_DEFINED_IN_EXTENSION;
    edid.GetGammaValue(v.gamma);
    edid.GetFeatureSupport(v.features);
    edid.GetDisplayChromacityCoordinates(v.chromaticity);
    // The 17 established flags are read one bit each, in the order WriteEstablished writes them
    // back.
    for (int k = 0; k < 17; ++k)
        v.established.setBit(k, edid.IsEstablishedTimingSetted(k));
    v.manufacturerTimings = edid.GetManufacturerTimings();
    for (int i = 0; i < 8; ++i)
        edid.GetStandardTimingParameters(v.standardTimings[i], i);
    // edid14 is true unless the minor version is 3. ShowDescriptors hands it to every descriptor
    // host.
    v.edid14 = edid.GetVersionAndRevision().minorVersion() != 3;
    // Each of the four slots is read from the model and from the raw bytes read above.
    for (Byte j = 0; j < 4; ++j)
        v.descriptors[j] = ReadDescriptor(edid, j, base);
    return v;
}

// In the order the assembly writes them (the version is written before
// them all).
const T_BASE_STEPS BASE_STEPS[GUI_EDID_BLOCK_COUNT - 1] = {
    {GUI_EDID_VENDOR_PRODUCT_ID, &ShowVendor, &TakeVendor, &WriteVendor},
    {GUI_EDID_TRANSFER_CHARACTERISTICS, &ShowGamma, &TakeGamma, &WriteGamma},
    {GUI_EDID_VIDEO_INPUT_DEFINITION, &ShowVideoInput, &TakeVideoInput, &WriteVideoInput},
    {GUI_EDID_SCREEN_SIZE, &ShowScreenSize, &TakeScreenSize, &WriteScreenSize},
    {GUI_EDID_FEATURE_SUPPORT, &ShowFeatures, &TakeFeatures, &WriteFeatures},
    {GUI_EDID_CHROMATICITY, &ShowChromaticity, &TakeChromaticity, &WriteChromaticity},
    {GUI_EDID_ESTABLISHED_TIMINGS, &ShowEstablished, &TakeEstablished, &WriteEstablished},
    {GUI_EDID_STANDARD_TIMINGS, &ShowStandardTimings, &TakeStandardTimings, &WriteStandardTimings},
    {GUI_EDID_DETAILED_DESCRIPTORS, &ShowDescriptors, &TakeDescriptors, &WriteDescriptors},
};

// ---------------------------------------------------------------------------
// CEA-861 blocks. Each kind reads its record from the model, shows it in the
// editor, takes it back from the editor and writes it to the model; the
// steps of the table combine these four, so that loading, assembling and the
// load report's check go through the same getter and adder.

namespace
{
// Loads the n-th block of KIND from the model into its editor. As casts the abstract editor to
// KIND::Editor, Read gets the record, and Show displays it.
template <class KIND> void LoadKind(const CEA& e, SDWord n, CLASS_ABSTRACT_EDID_WIDGET* w)
{
    KIND::Show(As<typename KIND::Editor>(w), KIND::Read(e, n));
}

// Takes the record from the editor and adds it to e as a new data block. The result is whatever
// the adder returns.
template <class KIND> Bool AddKind(CLASS_ABSTRACT_EDID_WIDGET* w, CEA& e)
{
    return KIND::Write(e, KIND::Take(As<typename KIND::Editor>(w)));
}

// Rebuilds one loaded block without an editor. The n-th block of its kind is read from loaded and
// added to e; CeaRoundTrip uses this to produce the bytes the load report compares.
template <class KIND> Bool RoundTripKind(const CEA& loaded, SDWord n, CEA& e)
{
    return KIND::Write(e, KIND::Read(loaded, n));
}

// Each kind struct from here on gives an editor type, a record type and the four static steps that
// LoadKind, AddKind and RoundTripKind call.
struct VideoData
{
    typedef CLASS_VIDEO_DATA_WIDGET Editor;
    typedef QList<CEA::T_VIDEO_DESCRIPTOR> Record;
    static Record Read(const CEA& e, SDWord n) { return e.GetVideoData(n); }
    static void Show(Editor* w, const Record& r) { w->SetVideoData(r); }
    static Record Take(Editor* w)
    {
        Record r;
        w->GetVideoData(r);
        return r;
    }
    // The adder's result is what AddKind and RoundTripKind return.
    static Bool Write(CEA& e, const Record& r) { return e.AddVideoDataBlock(r); }
};

struct AudioData
{
    typedef CLASS_AUDIO_DATA_WIDGETS Editor;
    typedef QList<CEA::T_AUDIO_DESCRIPTOR> Record;
    static Record Read(const CEA& e, SDWord n) { return e.GetAudioData(n); }
    static void Show(Editor* w, const Record& r) { w->SetAudioData(r); }
    static Record Take(Editor* w)
    {
        Record r;
        w->GetAudioData(r);
        return r;
    }
    static Bool Write(CEA& e, const Record& r) { return e.AddAudioDataBlock(r); }
};

struct SpeakerAllocation
{
    typedef CLASS_SPEAKER_ALLOCATION_WIDGET Editor;
    typedef CLASS_SPEAKER_ALLOCATION_WIDGET::T_FLAGS Record;
    static Record Read(const CEA& e, SDWord n)
    {
        // The flags are value-initialised, so any flag the getter does not set stays cleared.
        Record r{};
        e.GetSpeakerAllocation(r.data(), n);
        return r;
    }
    static void Show(Editor* w, const Record& r) { w->SetSpeakerAllocation(r); }
    static Record Take(Editor* w)
    {
        Record r{};
        w->GetSpeakerAllocation(r);
        return r;
    }
    static Bool Write(CEA& e, const Record& r) { return e.AddSpeakerAllocationDataBlock(r.data()); }
};

struct Colorimetry
{
    typedef CLASS_COLORIMETRY_WIDGET Editor;
    struct Record
    {
        CLASS_COLORIMETRY_WIDGET::T_FLAGS flags{};
        // The reserved bits travel with the flags between the steps, so a rebuild writes them
        // back.
        Byte reserved = 0;
    };
    static Record Read(const CEA& e, SDWord n)
    {
        Record r;
        // The getter writes the flags and, through the last pointer, the reserved bits.
        e.GetColorimetry(r.flags.data(), n, &r.reserved);
        return r;
    }
    static void Show(Editor* w, const Record& r)
    {
        w->SetColorimetry(r.flags);
        w->SetReservedMetadataBits(r.reserved);
    }
    static Record Take(Editor* w)
    {
        Record r;
        w->GetColorimetry(r.flags);
        r.reserved = w->GetReservedMetadataBits();
        return r;
    }
    static Bool Write(CEA& e, const Record& r)
    {
        return e.AddColorimetryDataBlock(r.flags.data(), r.reserved);
    }
};

// The vendor-specific kinds share their record; only the getter, the adder
// and the editor differ.
template <class EDITOR, Bool (CEA::*GET)(CEA::T_VENDOR_SPECIFIC&, SDWord) const,
          Bool (CEA::*ADD)(const CEA::T_VENDOR_SPECIFIC&)>
struct VendorSpecificKind
{
    // GET and ADD are member pointers of CEA. One template therefore gives three kinds that differ
    // only in getter, adder and editor.
    typedef EDITOR Editor;
    typedef CEA::T_VENDOR_SPECIFIC Record;
    static Record Read(const CEA& e, SDWord n)
    {
        // The record is used as it stands after the getter; the getter's result is not looked at.
        Record r;
        (e.*GET)(r, n);
        return r;
    }
    static void Show(Editor* w, const Record& r) { w->SetVendorSpecificData(r); }
    static Record Take(Editor* w)
    {
        Record r;
        w->GetVendorSpecificData(r);
        return r;
    }
    static Bool Write(CEA& e, const Record& r) { return (e.*ADD)(r); }
};
typedef VendorSpecificKind<CLASS_VENDOR_SPECIFIC_CEA_WIDGET, &CEA::GetVendorSpecificData,
                           &CEA::AddVendorSpecificDataBlock>
    VendorSpecific;
typedef VendorSpecificKind<CLASS_VENDOR_SPECIFIC_VIDEO_WIDGET, &CEA::GetVendorSpecificVideo,
                           &CEA::AddVendorSpecificVideoDataBlock>
    VendorSpecificVideo;
typedef VendorSpecificKind<CLASS_VENDOR_SPECIFIC_AUDIO_WIDGET, &CEA::GetVendorSpecificAudio,
                           &CEA::AddVendorSpecificAudioDataBlock>
    VendorSpecificAudio;

// The kinds whose getter fills a record by reference and whose editor has a
// setter and getter of the same record.
template <class EDITOR, class RECORD, Bool (CEA::*GET)(RECORD&, SDWord) const,
          Bool (CEA::*ADD)(const RECORD&), void (EDITOR::*SHOW)(const RECORD&), void (EDITOR::*TAKE)(RECORD&)>
struct RecordKind
{
    // Every step sits behind a member pointer, so one typedef defines a whole kind.
    typedef EDITOR Editor;
    typedef RECORD Record;
    static Record Read(const CEA& e, SDWord n)
    {
        Record r;
        (e.*GET)(r, n);
        return r;
    }
    static void Show(Editor* w, const Record& r) { (w->*SHOW)(r); }
    static Record Take(Editor* w)
    {
        Record r;
        (w->*TAKE)(r);
        return r;
    }
    static Bool Write(CEA& e, const Record& r) { return (e.*ADD)(r); }
};
typedef RecordKind<CLASS_VIDEO_CAPABILITY_WIDGET, CEA::T_VIDEO_CAPABILITY, &CEA::GetVideoCapability,
                   &CEA::AddVideoCapabilityDataBlock, &CLASS_VIDEO_CAPABILITY_WIDGET::SetVideoCapability,
                   &CLASS_VIDEO_CAPABILITY_WIDGET::GetVideoCapability>
    VideoCapability;
typedef RecordKind<CLASS_INFOFRAME_WIDGET, CEA::T_INFOFRAME, &CEA::GetInfoFrame, &CEA::AddInfoFrameDataBlock,
                   &CLASS_INFOFRAME_WIDGET::SetInfoFrame, &CLASS_INFOFRAME_WIDGET::GetInfoFrame>
    InfoFrame;
typedef RecordKind<CLASS_HDR_STATIC_METADATA_WIDGET, CEA::T_HDR_STATIC_METADATA, &CEA::GetHdrStaticMetadata,
                   &CEA::AddHdrStaticMetadataDataBlock,
                   &CLASS_HDR_STATIC_METADATA_WIDGET::SetHdrStaticMetadata,
                   &CLASS_HDR_STATIC_METADATA_WIDGET::GetHdrStaticMetadata>
    HdrStaticMetadata;
typedef RecordKind<CLASS_ROOM_CONFIGURATION_WIDGET, CEA::T_ROOM_CONFIGURATION, &CEA::GetRoomConfiguration,
                   &CEA::AddRoomConfigurationDataBlock,
                   &CLASS_ROOM_CONFIGURATION_WIDGET::SetRoomConfiguration,
                   &CLASS_ROOM_CONFIGURATION_WIDGET::GetRoomConfiguration>
    RoomConfiguration;
// The getter gives 3D_Multi_present and Image_Size with their bits in place,
// as the editor's setter takes them; the adder and the editor's getter take
// codes 0-3. The record between the steps holds the codes.
struct Hdmi14b
{
    typedef CLASS_HDMI_14B_VENDOR_SPECIFIC Editor;
    typedef CEA::T_HDMI_14B_VSDB Record;
    static Record Read(const CEA& e, SDWord n)
    {
        Record r;
        e.GetHdmi14BGeneralVendorSpecific(r, n);
        // Example: a getter value of 0x40 for 3D_Multi_present gives (0x40 >> 5) & 3 = 2. An
        // Image_Size of 0x18 gives (0x18 >> 3) & 3 = 3.
        r.threeDMultiPresent = (r.threeDMultiPresent >> 5) & 0x03;
        r.imageSize = (r.imageSize >> 3) & 0x03;
        return r;
    }
    static void Show(Editor* w, const Record& r)
    {
        Record inPlace = r;
        // Puts the bits back in place for the setter: code 2 becomes 2 << 5 = 0x40 and code 3
        // becomes 3 << 3 = 0x18. The mask keeps a code above 3 out of other bits.
        inPlace.threeDMultiPresent = (r.threeDMultiPresent & 0x03) << 5;
        inPlace.imageSize = (r.imageSize & 0x03) << 3;
        w->SetHdmi14bVendorSpecific(inPlace);
    }
    static Record Take(Editor* w)
    {
        Record r;
        // The editor's getter already gives codes 0-3, so Take converts nothing.
        w->GetHdmi14bVendorSpecific(r);
        return r;
    }
    static Bool Write(CEA& e, const Record& r) { return e.AddHdmi14BGeneralVendorSpecific(r); }
};
typedef RecordKind<CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET, CEA::T_HDMI_FORUM_VSDB,
                   &CEA::GetHdmiForumVendorSpecific, &CEA::AddHdmiForumVendorSpecific,
                   &CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET::SetHdmiForumVendorSpecific,
                   &CLASS_HDMI_FORUM_VENDOR_SPECIFIC_WIDGET::GetHdmiForumVendorSpecific>
    HdmiForum;

// The kinds whose getter returns a list and whose editor takes the list.
template <class EDITOR, class ITEM, QList<ITEM> (CEA::*GET)(SDWord) const,
          Bool (CEA::*ADD)(const QList<ITEM>&), void (EDITOR::*SHOW)(const QList<ITEM>&),
          void (EDITOR::*TAKE)(QList<ITEM>&)>
struct ListKind
{
    typedef EDITOR Editor;
    typedef QList<ITEM> Record;
    static Record Read(const CEA& e, SDWord n) { return (e.*GET)(n); }
    static void Show(Editor* w, const Record& r) { (w->*SHOW)(r); }
    static Record Take(Editor* w)
    {
        Record r;
        (w->*TAKE)(r);
        return r;
    }
    static Bool Write(CEA& e, const Record& r) { return (e.*ADD)(r); }
};
typedef ListKind<CLASS_YCC_420_VIDEO_WIDGET, CEA::T_VIDEO_DESCRIPTOR, &CEA::GetYcc420VideoData,
                 &CEA::AddYcc420VideoDataBlock, &CLASS_YCC_420_VIDEO_WIDGET::SetYcc420VideoData,
                 &CLASS_YCC_420_VIDEO_WIDGET::GetYcc420VideoData>
    Ycc420Video;
typedef ListKind<CLASS_SPEAKER_LOCATION_WIDGET, CEA::T_SPEAKER_LOCATION, &CEA::GetSpeakerLocation,
                 &CEA::AddSpeakerLocationDataBlock, &CLASS_SPEAKER_LOCATION_WIDGET::SetSpeakerLocation,
                 &CLASS_SPEAKER_LOCATION_WIDGET::GetSpeakerLocation>
    SpeakerLocation;

struct HdrDynamicMetadata
{
    typedef CLASS_HDR_DYNAMIC_METADATA_WIDGET Editor;
    typedef QList<CEA::T_HDR_DYNAMIC_METADATA> Record;
    static Record Read(const CEA& e, SDWord n)
    {
        Record r;
        e.GetHdrDynamicMetadata(r, n);
        return r;
    }
    static void Show(Editor* w, const Record& r) { w->SetHdrDynamicMetadata(r); }
    static Record Take(Editor* w)
    {
        Record r;
        w->GetHdrDynamicMetadata(r);
        return r;
    }
    static Bool Write(CEA& e, const Record& r) { return e.AddHdrDynamicMetadataDataBlock(r); }
};

struct Ycc420CapabilityMap
{
    typedef CLASS_YCC_420_CAPABILITY_MAP_WIDGET Editor;
    typedef CEA::T_420_CAPABILITY_MAP Record;
    static Record Read(const CEA& e, SDWord n) { return e.Get420CapabilityMap(n); }
    static void Show(Editor* w, const Record& r) { w->Set420CapabilityMap(r); }
    static Record Take(Editor* w)
    {
        Record r;
        w->Get420CapabilityMap(r);
        return r;
    }
    static Bool Write(CEA& e, const Record& r) { return e.Add420CapabilityMapDataBlock(r); }
};

struct VideoFormatPreference
{
    typedef CLASS_VIDEO_FORMAT_PREFERENCES_WIDGET Editor;
    struct Record
    {
        // formats, indexes and isDtd are parallel parts of one preference list. They are read,
        // shown, taken and written together.
        QList<T_FORMAT_PARAMETERS> formats;
        QList<SDWord> indexes;
        QBitArray isDtd;
    };
    static Record Read(const CEA& e, SDWord n)
    {
        Record r;
        // The getter returns the formats and fills indexes and isDtd by reference.
        r.formats = e.GetVideoFormatPreference(r.indexes, r.isDtd, n);
        return r;
    }
    static void Show(Editor* w, const Record& r)
    {
        w->SetVideoFormatPreferences(r.formats, r.indexes, r.isDtd);
    }
    static Record Take(Editor* w)
    {
        Record r;
        w->GetVideoFormatPreferences(r.formats, r.indexes, r.isDtd);
        return r;
    }
    static Bool Write(CEA& e, const Record& r)
    {
        return e.AddVideoFormatPreferenceDataBlock(r.formats, r.indexes, r.isDtd);
    }
};

// The n-th detailed timing of the timing area.
struct DetailedTiming
{
    typedef CLASS_DETAILED_TIMING_WIDGET Editor;
    typedef T_DETAILED_TIMING Record;
    static Record Read(const CEA& e, SDWord n)
    {
        // Reads every detailed timing of the timing area and picks the n-th. value(n) gives a
        // default-constructed timing when n is out of range.
        QList<T_DETAILED_TIMING> timings;
        e.GetDetailedTimingDescriptor(timings);
        return timings.value(n);
    }
    static void Show(Editor* w, const Record& r) { w->SetDetailedTiming(r); }
    static Record Take(Editor* w) { return w->GetDetailedTiming(); }
    // Adds one timing to the timing area of e.
    static Bool Write(CEA& e, const Record& r) { return e.AddDetailedTimingDescriptor(r); }
};
} // namespace

// Rebuilds a base block from the record: the template first, then version 1.minorVersion, then
// each base step's write in table order.
QByteArray BaseFromValues(const T_BASE_VALUES& values, SDWord minorVersion)
{
    CLASS_EDID edid(BaseTemplate());
    // The version goes first, since the steps table holds no version step.
    edid.SetVersionAndRevision(QVersionNumber(1, minorVersion));
    for (const T_BASE_STEPS& steps : BASE_STEPS)
        steps.write(values, edid);
    QByteArray bytes;
    edid.GetRawData(bytes);
    return bytes;
}

// One row of CEA_STEPS: the page kind with the load, add and round-trip functions of the kind's
// steps struct.
#define CEA_KIND(KIND, STEPS)                                                                                \
    {                                                                                                        \
        KIND, &LoadKind<STEPS>, &AddKind<STEPS>, &RoundTripKind<STEPS>                                       \
    }

// The table is indexed by page kind (CEA_STEPS[kind] below), so rows must stay in the order of the
// GUI_CEA values. The header row has no steps; its null pointers are never called, because the
// callers skip kind 0.
const T_CEA_STEPS CEA_STEPS[GUI_CEA_BLOCK_COUNT] = {
    {GUI_CEA_HEADER, nullptr, nullptr, nullptr},
    CEA_KIND(GUI_CEA_VIDEO_DATA, VideoData),
    CEA_KIND(GUI_CEA_AUDIO_DATA, AudioData),
    CEA_KIND(GUI_CEA_SPEAKER_ALLOCATION, SpeakerAllocation),
    CEA_KIND(GUI_CEA_COLORIMETRY, Colorimetry),
    CEA_KIND(GUI_CEA_VENDOR_SPECIFIC, VendorSpecific),
    CEA_KIND(GUI_CEA_VIDEO_CAPABILITY, VideoCapability),
    CEA_KIND(GUI_CEA_INFOFRAME, InfoFrame),
    CEA_KIND(GUI_CEA_YCC_420_VIDEO, Ycc420Video),
    CEA_KIND(GUI_CEA_YCC_420_CAPABILITY_MAP, Ycc420CapabilityMap),
    CEA_KIND(GUI_CEA_VIDEO_FORMAT_PREFERENCE, VideoFormatPreference),
    CEA_KIND(GUI_CEA_HDR_STATIC_METADATA, HdrStaticMetadata),
    CEA_KIND(GUI_CEA_HDR_DYNAMIC_METADATA, HdrDynamicMetadata),
    CEA_KIND(GUI_CEA_ROOM_CONFIGURATION, RoomConfiguration),
    CEA_KIND(GUI_CEA_SPEAKER_LOCATION, SpeakerLocation),
    CEA_KIND(GUI_CEA_VENDOR_SPECIFIC_VIDEO, VendorSpecificVideo),
    CEA_KIND(GUI_CEA_VENDOR_SPECIFIC_AUDIO, VendorSpecificAudio),
    CEA_KIND(GUI_CEA_HDMI_14B_VENDOR_SPECIFIC, Hdmi14b),
    CEA_KIND(GUI_CEA_HDMI_FORUM_VENDOR_SPECIFIC, HdmiForum),
    CEA_KIND(GUI_CEA_DETAILED_TIMING_DESCRIPTOR, DetailedTiming),
};
#undef CEA_KIND

// Returns the bytes one editor writes, as a whole CEA-861 block holding only its data block. A
// kind out of range, the header kind or a null editor gives the unchanged template.
QByteArray CeaEditorOutput(SDWord kind, CLASS_ABSTRACT_EDID_WIDGET* editor)
{
    CEA extension(CeaTemplate());
    if (kind > 0 && kind < GUI_CEA_BLOCK_COUNT && editor != nullptr)
        CEA_STEPS[kind].add(editor, extension);
    QByteArray bytes;
    extension.GetRawData(bytes);
    return bytes;
}

// Rebuilds the loaded n-th block of a kind alone into the template. Only its data block area is
// returned, without the four header bytes.
QByteArray CeaRoundTrip(const CEA& loaded, SDWord kind, SDWord n)
{
    CEA extension(CeaTemplate());
    if (kind > 0 && kind < GUI_CEA_BLOCK_COUNT)
        CEA_STEPS[kind].roundTrip(loaded, n, extension);
    QByteArray bytes;
    extension.GetRawData(bytes);
    // end is byte 2 clamped to 4-127. Example: if byte 2 reads 8, bytes 4-7 come back. A 0 gives
    // end 4 and an empty array, and 200 gives 127, so byte 127 is never included.
    const int end = qBound(4, static_cast<int>(static_cast<Byte>(bytes.at(2))), BLOCK_SIZE - 1);
    return bytes.mid(4, end - 4);
}

// The kind of editor for a block that GetPresentBlocks lists; -1 for a
// block the editors do not carry.
SDWord CeaKindOfPresentBlock(SDWord tag, SDWord kind)
{
    // tag is the data block tag, and kind is the sub-kind GetPresentBlocks gives with it. For
    // vendor-specific blocks, 1 and 2 choose the HDMI 1.4b and HDMI Forum editors, and any other
    // value chooses the generic editor. For extended tags, kind is the extended tag code.
    switch (tag)
    {
    case CEA::CEA_TAG_AUDIO:
        return GUI_CEA_AUDIO_DATA;
    case CEA::CEA_TAG_VIDEO:
        return GUI_CEA_VIDEO_DATA;
    case CEA::CEA_TAG_VENDOR_SPECIFIC:
        return kind == 1   ? GUI_CEA_HDMI_14B_VENDOR_SPECIFIC
               : kind == 2 ? GUI_CEA_HDMI_FORUM_VENDOR_SPECIFIC
                           : GUI_CEA_VENDOR_SPECIFIC;
    case CEA::CEA_TAG_SPEAKER_ALLOCATION:
        return GUI_CEA_SPEAKER_ALLOCATION;
    case CEA::CEA_TAG_EXTENDED:
        switch (kind)
        {
        case CEA::CEA_EXT_VIDEO_CAPABILITY:
            return GUI_CEA_VIDEO_CAPABILITY;
        case CEA::CEA_EXT_VENDOR_SPECIFIC_VIDEO:
            return GUI_CEA_VENDOR_SPECIFIC_VIDEO;
        case CEA::CEA_EXT_COLORIMETRY:
            return GUI_CEA_COLORIMETRY;
        case CEA::CEA_EXT_HDR_STATIC_METADATA:
            return GUI_CEA_HDR_STATIC_METADATA;
        case CEA::CEA_EXT_HDR_DYNAMIC_METADATA:
            return GUI_CEA_HDR_DYNAMIC_METADATA;
        case CEA::CEA_EXT_VIDEO_FORMAT_PREFERENCE:
            return GUI_CEA_VIDEO_FORMAT_PREFERENCE;
        case CEA::CEA_EXT_YCC_420_VIDEO:
            return GUI_CEA_YCC_420_VIDEO;
        case CEA::CEA_EXT_YCC_420_CAPABILITY_MAP:
            return GUI_CEA_YCC_420_CAPABILITY_MAP;
        case CEA::CEA_EXT_VENDOR_SPECIFIC_AUDIO:
            return GUI_CEA_VENDOR_SPECIFIC_AUDIO;
        case CEA::CEA_EXT_ROOM_CONFIGURATION:
            return GUI_CEA_ROOM_CONFIGURATION;
        case CEA::CEA_EXT_SPEAKER_LOCATION:
            return GUI_CEA_SPEAKER_LOCATION;
        case CEA::CEA_EXT_INFOFRAME:
            return GUI_CEA_INFOFRAME;
        default:
            // An extended tag no editor kind carries.
            return -1;
        }
    default:
        return -1;
    }
}

// The bytes of the first count data blocks of a CEA-861 block (header byte
// included), in the order GetPresentBlocks lists them.
QList<QByteArray> CeaDataBlockBytes(const QByteArray& raw, int count)
{
    // d is byte 2, the end of the data block area; blocks are read from byte 4 up to d.
    QList<QByteArray> blocks;
    const int d = static_cast<Byte>(raw.at(2));
    // The walk stops at d, before byte 127, or once count blocks are read, whichever comes first.
    for (int i = 4; i < d && i < BLOCK_SIZE - 1 && blocks.size() < count;)
    {
        // The low five bits of each header byte give the payload length. Example: header 0x43
        // gives length 3, so bytes i to i+3 form one block and the next starts at i+4.
        const int length = static_cast<Byte>(raw.at(i)) & 0x1F;
        // mid clips a block that runs past the array's end.
        blocks.append(raw.mid(i, 1 + length));
        i += 1 + length;
    }
    return blocks;
}

// ---------------------------------------------------------------------------
// DisplayID blocks: the loader hands each editor a copy of its block; the
// assembly has the editor write its controls into the block it holds and
// takes a copy of it for the extension, so the editor keeps the one block it
// owns and the extension owns its copies.

template <class BLOCK> BLOCK* CopyOf(const CLASS_ABSTRACT_DATA_BLOCK* block)
{
    // A new block of the same class built from the raw bytes; the caller owns it.
    return new BLOCK(block->GetRawData());
}

template <class BLOCK> CLASS_ABSTRACT_DATA_BLOCK* BlockOf(const QByteArray& bytes)
{
    // The caller owns the new block.
    return new BLOCK(bytes);
}

// The editor's LOAD slot receives a new block built from the bytes, and the editor keeps it.
template <class EDITOR, class BLOCK, auto LOAD>
void LoadDisplayIdBlock(const QByteArray& bytes, CLASS_ABSTRACT_EDID_WIDGET* editor)
{
    (As<EDITOR>(editor)->*LOAD)(new BLOCK(bytes));
}

template <class EDITOR, class BLOCK, auto WRITE>
CLASS_ABSTRACT_DATA_BLOCK* WriteDisplayIdBlock(CLASS_ABSTRACT_EDID_WIDGET* editor)
{
    EDITOR* typed = As<EDITOR>(editor);
    // An editor holding no block gives nullptr instead of a copy.
    if (typed->GetDataBlock() == nullptr)
    {
        return nullptr;
    }
    (typed->*WRITE)();
    // WRITE has moved the controls into the editor's block. The caller owns the copy returned, and
    // the editor keeps its own block.
    return CopyOf<BLOCK>(typed->GetDataBlock());
}

// Encodes a block's fields into its bytes again, for the classes that do.
template <class BLOCK> auto EncodeAgain(BLOCK& block, int) -> decltype(block.UpdateRawData(), void())
{
    // This overload exists only when BLOCK has UpdateRawData. The argument 0 is an int, so this
    // overload is preferred over the long one.
    block.UpdateRawData();
}
// Chosen for classes without UpdateRawData: the bytes stay as the constructor left them.
template <class BLOCK> void EncodeAgain(BLOCK&, long) {}

// What an editor does with a block: its decoded fields (none for a block
// its class finds invalid) encoded again.
template <class BLOCK> QByteArray RoundTripBlock(const QByteArray& bytes)
{
    // The block decodes the bytes on construction, and EncodeAgain writes its fields back. The
    // result shows what the class's decoding and encoding keep.
    BLOCK block(bytes);
    EncodeAgain(block, 0);
    return block.GetRawData();
}

// One row of the DisplayID table: kind, loader, writer, plain constructor and round trip, all for
// the same block class.
#define DISPLAY_ID_STEPS(KIND, EDITOR, BLOCK, LOAD, WRITE)                                                   \
    {                                                                                                        \
        KIND, &LoadDisplayIdBlock<EDITOR, BLOCK, &EDITOR::LOAD>,                                             \
            &WriteDisplayIdBlock<EDITOR, BLOCK, &EDITOR::WRITE>, &BlockOf<BLOCK>, &RoundTripBlock<BLOCK>     \
    }

// The header row has no steps, so DisplayIdEditorOutput and DisplayIdRoundTrip give an empty array
// for it. The serial number and general-purpose ASCII rows share one block class.
const T_DISPLAY_ID_STEPS DISPLAY_ID_STEPS_TABLE[GUI_DISPLAY_ID_BLOCK_COUNT] = {
    {GUI_DISPLAY_ID_HEADER, nullptr, nullptr, nullptr, nullptr},
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_PRODUCT_IDENTIFICATION, CLASS_DISPLAYID_PRODUCT_IDENTIFICATION,
                     CLASS_PRODUCT_IDENTIFICATION_BLOCK, SLOT_UpdateProductIdentification,
                     SLOT_WriteProductIdentification),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_DISPLAY_PARAMETERS, CLASS_GUI_DISPLAY_PARAMETERS,
                     CLASS_DISPLAY_PARAMETERS_BLOCK, SLOT_UpdateDisplayParameters, SaveCurrentConfiguration),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_COLOR_CHARACTERISTICS, CLASS_GUI_COLOR_CHARACTERISTICS,
                     CLASS_COLOR_CHARACTERISTICS, SLOT_UpdateColorCharacteristics, SaveCurrentConfiguration),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_TIMING_TYPE_I, CLASS_DETAILED_TIMING_TYPE1,
                     CLASS_VIDEO_TIMING_BLOCK_TYPE1, SLOT_UpdateTiming, SLOT_WriteTiming),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_TIMING_TYPE_II, CLASS_DETAILED_TIMING_TYPE2,
                     CLASS_VIDEO_TIMING_BLOCK_TYPE2, SLOT_UpdateTiming, SLOT_WriteTiming),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_TIMING_TYPE_III, CLASS_SHORT_TIMING_TYPE3, CLASS_VIDEO_TIMING_BLOCK_TYPE3,
                     SLOT_UpdateTiming, SLOT_WriteTiming),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_TIMING_TYPE_IV, CLASS_SHORT_TIMING_TYPE4, CLASS_VIDEO_TIMING_BLOCK_TYPE4,
                     SLOT_UpdateTiming, SLOT_WriteTiming),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_VESA_TIMING_STANDARD, CLASS_VESA_TIMING_STANDARD_DMT,
                     CLASS_VESA_TIMING_STANDARD, SLOT_UpdateTiming, SLOT_WriteTiming),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_CEA_TIMING_STANDARD, CLASS_CEA_TIMING_STANDARD_GUI,
                     CLASS_CEA_TIMING_STANDARD, SLOT_UpdateTiming, SLOT_WriteTiming),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_VIDEO_TIMING_RANGE_LIMITS, CLASS_VIDEO_TIMING_RANGE_GUI,
                     CLASS_VIDEO_TIMING_RANGE, SLOT_UpdateVideoTimingRangeLimits, SaveCurrentConfiguration),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_PRODUCT_SERIAL_NUMBER, CLASS_PRODUCT_SERIAL_NUMBER_GUI,
                     CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII, SLOT_UpdateProductSerialNumber,
                     SaveCurrentConfiguration),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_GENERAL_PURPOSE_ASCII_STRING, CLASS_GENERAL_PURPOSE_ASCII_STRING_GUI,
                     CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII, SLOT_UpdateGeneralPurposeAsciiString,
                     SaveCurrentConfiguration),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_DISPLAY_DEVICE, CLASS_GUI_DISPLAY_DEVICE, CLASS_DISPLAY_DEVICE_BLOCK,
                     SLOT_UpdateDisplayDevice, SaveCurrentConfiguration),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_INTERFACE_POWER_SEQUENCING, CLASS_INTERFACE_POWER_SEQUENCING_GUI,
                     CLASS_INTERFACE_POWER_SEQUENCING, SLOT_UpdateInterfacePowerSequencing,
                     SaveCurrentConfiguration),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_TRANSFER_CHARACTERISTICS, CLASS_TRANSFER_CHARACTERISTICS_GUI,
                     CLASS_TRANSFER_CHARACTERISTICS, SLOT_UpdateTransferCharacteristics,
                     SaveCurrentConfiguration),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_DISPLAY_INTERFACE, CLASS_GUI_DISPLAY_INTERFACE, CLASS_DISPLAY_INTERFACE,
                     SLOT_UpdateDisplayInterface, SaveCurrentConfiguration),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_STEREO_DISPLAY_INTERFACE, CLASS_STEREO_DISPLAY_INTERFACE_GUI,
                     CLASS_STEREO_DISPlAY_INTERFACE, SLOT_UpdateStereoDisplayInterface,
                     SaveCurrentConfiguration),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_TIMING_TYPE_V, CLASS_SHORT_TIMING_TYPE5, CLASS_VIDEO_TIMING_BLOCK_TYPE5,
                     SLOT_UpdateTiming, SLOT_WriteTiming),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_TILED_DISPLAY_TOPOLOGY, CLASS_DISPLAY_ID_TILED_DESCRIPTOR,
                     CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY, UpdateTiledDisplayTopology,
                     SaveCurrentConfiguration),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_TIMING_TYPE_VI, CLASS_DETAILED_TIMING_TYPE6,
                     CLASS_VIDEO_TIMING_BLOCK_TYPE6, SLOT_UpdateTiming, SLOT_WriteTiming),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_VENDOR_SPECIFIC, CLASS_VENDOR_SPECIFIC_GUI, CLASS_VENDOR_SPECIFIC_DATA,
                     SLOT_UpdateProductSerialNumber, SaveCurrentConfiguration),
    DISPLAY_ID_STEPS(GUI_DISPLAY_ID_ADDITIONAL_CEA_DATA, CLASS_ADDITIONAL_CEA_DATA_GUI,
                     CLASS_ADDITIONAL_CEA_DATA_BLOCKS, SLOT_UpdateAdditionalCeaData,
                     SaveCurrentConfiguration),
};
#undef DISPLAY_ID_STEPS

QByteArray DisplayIdEditorOutput(const T_DISPLAY_ID_STEPS& steps, CLASS_ABSTRACT_EDID_WIDGET* editor)
{
    // The unique_ptr deletes the copy that WriteDisplayIdBlock returns once its bytes are read.
    // With no write step, or no block in the editor, the result is empty.
    const std::unique_ptr<CLASS_ABSTRACT_DATA_BLOCK> block(steps.write != nullptr ? steps.write(editor)
                                                                                  : nullptr);
    return block != nullptr ? block->GetRawData() : QByteArray();
}

QByteArray DisplayIdRoundTrip(const T_DISPLAY_ID_STEPS& steps, const QByteArray& bytes)
{
    // A row without a round-trip step (the header row) gives an empty array.
    return steps.roundTrip != nullptr ? steps.roundTrip(bytes) : QByteArray();
}
} // namespace ADVANCED_MODE_STEPS
