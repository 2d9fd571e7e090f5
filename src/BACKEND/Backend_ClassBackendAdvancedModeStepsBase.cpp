// The advanced back-end's steps for the base block: per page, how its values are read from a loaded EDID,
// shown in its editors, taken back from them and written to an EDID being built; the values of every page
// read at once (ReadBaseValues), and the base block they give (BaseFromValues).

#include "BACKEND/Backend_ClassBackendAdvancedModeSteps.h"

#include <QBitArray>
#include <QVersionNumber>

#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedEdidWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassBlockDescriptorTypeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassChromacityWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassDisplayTransfertCaractWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassEstablishedTimingI_II.h"
#include "GUI/WIDGETS/EDID/GUI_ClassFeatureSupportWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassScreenSizeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassStandardTimingParametersWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVendorProductWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVersionRevisionWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVideoInputDefWidget.h"

namespace ADVANCED_MODE_STEPS
{
// The fixed template every rebuild of the base block starts from.
QByteArray BaseTemplate()
{
    // Starts from 128 zero bytes, so every byte not set below stays zero until a page's write
    // fills it.
    QByteArray bytes(BLOCK_SIZE, '\0');
    // The char casts keep the 0xFF entries from being narrowing conversions in the brace
    // initialiser. The array is then copied into the first eight bytes one by one.
    const char header[8] = {0, char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), 0};
    for (int i = 0; i < 8; ++i)
        bytes[i] = header[i];
    bytes[8] = char(0x46); // "QVR"
    bytes[9] = char(0xD2);
    // In the EDID layout, bytes 18 and 19 hold the version and revision. BaseFromValues sets them
    // again through SetVersionAndRevision before any page writes.
    bytes[18] = 0x01;
    bytes[19] = 0x04;
    bytes[127] = char(0xE9);
    return bytes;
}

// ---------------------------------------------------------------------------
// The base block. Each page reads its values from the loaded EDID, shows
// them, takes them back from its editors and writes them, so that loading,
// assembling and the load report's check go through the same code.

namespace
{
// The kind a loaded 18-byte display descriptor is of, from its tag.
int DescriptorKindOf(const QByteArray& descriptor)
{
    // Anything not exactly 18 bytes long, or whose first two bytes are not both zero, counts as
    // unknown. That covers the empty loaded array of a detailed timing or a new descriptor, which
    // therefore never matches a kind in WriteDescriptor.
    if (descriptor.size() != 18 || descriptor.at(0) != 0 || descriptor.at(1) != 0)
    {
        return CLASS_EDID::UNKNOWN_DESCRIPTOR;
    }
    // The tag is byte 3. It is cast to Byte so that tags of 0x80 and above compare as unsigned
    // values rather than negative chars: a loaded tag 0xFC gives DISPLAY_PRODUCT_NAME.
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
    // Below 0xF7, only tag 0x10 is given a kind; every other tag falls to the default and is
    // unknown.
    case 0x10:
        return CLASS_EDID::DUMMY_DESCRIPTOR;
    default:
        return CLASS_EDID::UNKNOWN_DESCRIPTOR;
    }
}

// Builds the record of descriptor slot j (0-3) from the 18 bytes at 54 + 18 * j of the raw base
// block. Slot 2, for example, covers bytes 90 to 107.
T_DESCRIPTOR_VALUES ReadDescriptor(const CLASS_EDID& edid, Byte j, const QByteArray& base)
{
    T_DESCRIPTOR_VALUES values;
    const QByteArray bytes = base.mid(54 + 18 * j, 18);
    // A detailed timing needs only its timing record. Kind, loaded and unknown keep their
    // defaults, so loaded stays empty and WriteDescriptor has nothing to lay under it.
    if (edid.IsDetailedTimingDescriptor(j))
    {
        values.isDetailedTiming = true;
        edid.GetDetailledTimingDescriptor(values.timing, j);
        return values;
    }
    // Preset to unknown, so a GetDescriptorType that refuses leaves the kind unknown.
    CLASS_EDID::T_DISPLAY_DESCRIPTOR_TYPE type = CLASS_EDID::UNKNOWN_DESCRIPTOR;
    edid.GetDescriptorType(j, type);
    // Types past DUMMY_DESCRIPTOR are folded into UNKNOWN_DESCRIPTOR, keeping the kind within what
    // the host can show.
    values.kind = type > CLASS_EDID::DUMMY_DESCRIPTOR ? CLASS_EDID::UNKNOWN_DESCRIPTOR : type;
    // The raw bytes are kept for every display descriptor, known kind or not. ShowDescriptor hands
    // them to the host, and they come back through TakeDescriptor to WriteDescriptor.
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
        // The aspect-ratio bits are sized to five before the getter runs. A getter that refuses
        // then still leaves a five-bit array for the editor rather than an empty one.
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

// Fills one host in a fixed order: the detailed-timing choice first, then the kind, then the
// kind's values, and the loaded bytes last.
void ShowDescriptor(const T_DESCRIPTOR_VALUES& values, CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET* host)
{
    if (values.isDetailedTiming)
    {
        // Clears whatever loaded bytes the host held before. A slot now filled with a detailed
        // timing then keeps none that a later take could hand back.
        host->SetLoadedDescriptor(QByteArray());
        host->SetDetailedTimingSelected(true);
        host->SetDetailedTiming(values.timing);
        return;
    }
    host->SetDetailedTimingSelected(false);
    // The kind is selected before the matching setter below fills its values.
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
        // Reached only for an unknown kind. The host gets the raw 18 bytes ReadDescriptor kept for
        // it.
        host->SetUnknownDescriptor(values.unknown);
        break;
    }
    // What no control of the kind shows (reserved bytes and bits) is laid
    // under the kind's setter while the kind stays.
    host->SetLoadedDescriptor(values.loaded);
}

// The reverse of ShowDescriptor: reads the host's choice, then calls only the getter of the
// selected kind. Every other field keeps its default.
T_DESCRIPTOR_VALUES TakeDescriptor(const CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET* host)
{
    T_DESCRIPTOR_VALUES values;
    if (host->IsDetailedTimingSelected())
    {
        values.isDetailedTiming = true;
        values.timing = host->GetDetailedTiming();
        return values;
    }
    // The kind is whatever the host now shows, which may differ from the kind that was loaded.
    values.kind = host->GetDisplayDescriptorType();
    // The loaded bytes travel with the kind, so WriteDescriptor can decide whether they still
    // match it.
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
        // For an unknown kind whose host holds no bytes, unknown stays empty, and WriteDescriptor
        // then writes nothing for the slot.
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
    // A detailed timing is written whole by its own setter; no loaded bytes are laid under it.
    if (values.isDetailedTiming)
    {
        edid.SetDetailledTimingDescriptor(values.timing, j);
        return;
    }
    // The loaded bytes are laid down only while their tag still gives the selected kind. If the
    // user switched a slot from product name to serial number, the old bytes (tag 0xFC) give
    // another kind and are skipped. The setter then writes over whatever the slot already held.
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

void ReadVendor(const CLASS_EDID& edid, T_BASE_VALUES& v)
{
    v.manufacturerId = edid.GetManufacturerName();
    v.manufacturerIdReservedBit = edid.GetManufacturerIdReservedBit();
    // As the editor shows them: four and eight hexadecimal digits.
    v.productId = edid.GetProductCodeString().rightJustified(4, QLatin1Char('0'));
    v.serialNumber = edid.GetProductSerialNumber().rightJustified(8, QLatin1Char('0'));
    // Whether the date is a week and year or a model year is decided inside the returned record;
    // it is handed on unchanged.
    v.date = edid.GetWeekAndYearOfManufactureOrModelYear();
}
void ShowVendor(const T_BASE_VALUES& v, CLASS_ADVANCED_EDID_WIDGET* pane)
{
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
void ReadGamma(const CLASS_EDID& edid, T_BASE_VALUES& v)
{
    // Preset before the getter runs. When GetGammaValue refuses, it leaves v.gamma as it was, so
    // the marker reaches the editor.
    v.gamma = CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET::GAMMA_DEFINED_IN_EXTENSION;
    edid.GetGammaValue(v.gamma);
}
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
    // The marker value is written like any other gamma; how it becomes the byte is up to
    // SetGammaValue.
    edid.SetGammaValue(v.gamma);
}

// Video input: the editor uses the record that matches the kind of input.
void ReadVideoInput(const CLASS_EDID& edid, T_BASE_VALUES& v)
{
    // Both input records are asked (the getter of the other kind refuses
    // and traces why); the editor uses the matching one.
    v.digital = edid.IsInterfaceDigital();
    edid.GetAnalogVideoInputDefinition(v.analog);
    edid.GetDigitalVideoInputDefinition(v.digitalInput);
}
void ShowVideoInput(const T_BASE_VALUES& v, CLASS_ADVANCED_EDID_WIDGET* pane)
{
    pane->GetVideoInputDefWidget()->SetVideoInputDefinition(v.digital, v.analog, v.digitalInput);
}
void TakeVideoInput(CLASS_ADVANCED_EDID_WIDGET* pane, T_BASE_VALUES& v)
{
    // A local bool receives the flag because the widget's getter fills a bool, while the record
    // holds a Bool.
    bool digital = false;
    pane->GetVideoInputDefWidget()->GetVideoInputDefinition(digital, v.analog, v.digitalInput);
    v.digital = digital;
}
void WriteVideoInput(const T_BASE_VALUES& v, CLASS_EDID& edid)
{
    // The digital flag is set first. Then only the input record of that kind is written; the
    // record of the other kind the editor gave is dropped.
    edid.SetInterfaceDigital(v.digital);
    if (v.digital)
        edid.SetDigitalVideoInputDefinition(v.digitalInput);
    else
        edid.SetAnalogVideoInputDefinition(v.analog);
}

void ReadScreenSize(const CLASS_EDID& edid, T_BASE_VALUES& v)
{
    // When the getter refuses, v.sizes keeps its -1 defaults rather than these zeros.
    DWord sizes[2] = {0, 0};
    if (edid.GetHorizontalAndVerticalScreenSize(sizes))
    {
        v.sizes[0] = static_cast<int>(sizes[0]);
        v.sizes[1] = static_cast<int>(sizes[1]);
    }
    // When the getter refuses, the ratio stays 0.0.
    edid.GetAspectRatio(v.ratio);
    // The mode decides which of sizes and ratio WriteScreenSize uses.
    v.screenMode = static_cast<int>(edid.GetScreenInfoType());
}
void ShowScreenSize(const T_BASE_VALUES& v, CLASS_ADVANCED_EDID_WIDGET* pane)
{
    pane->GetScreenSizeWidget()->SetScreenSize(v.screenMode, v.sizes, v.ratio);
}
void TakeScreenSize(CLASS_ADVANCED_EDID_WIDGET* pane, T_BASE_VALUES& v)
{
    pane->GetScreenSizeWidget()->GetScreenSize(v.screenMode, v.sizes, v.ratio);
}
void WriteScreenSize(const T_BASE_VALUES& v, CLASS_EDID& edid)
{
    // Only the fields of the selected mode are written: sizes for SCREEN_SIZE, or the ratio with
    // its landscape flag for the two aspect modes. Any other mode writes nothing, leaving those
    // bytes as the EDID already held them.
    if (v.screenMode == CLASS_EDID::SCREEN_SIZE)
    {
        const SDWord sizeValues[2] = {v.sizes[0], v.sizes[1]};
        edid.SetHorizontalAndVerticalScreenSize(sizeValues);
    }
    else if (v.screenMode == CLASS_EDID::LANDSCAPE_ASPECT_RATIO ||
             v.screenMode == CLASS_EDID::PORTRAIT_ASPECT_RATIO)
    {
        edid.SetAspectRatio(v.ratio, v.screenMode == CLASS_EDID::LANDSCAPE_ASPECT_RATIO);
    }
}

void ReadFeatures(const CLASS_EDID& edid, T_BASE_VALUES& v)
{
    edid.GetFeatureSupport(v.features);
}
void ShowFeatures(const T_BASE_VALUES& v, CLASS_ADVANCED_EDID_WIDGET* pane)
{
    // The feature editor also gets v.digital, which ReadVideoInput fills. ReadBaseValues reads
    // video input before features, and BASE_STEPS lists video input before features too.
    pane->GetFeatureSupportWidget()->SetFeatureSupport(v.digital, v.features);
}
void TakeFeatures(CLASS_ADVANCED_EDID_WIDGET* pane, T_BASE_VALUES& v)
{
    // The digital flag is not taken back here; TakeVideoInput supplies it.
    v.features = pane->GetFeatureSupportWidget()->GetFeatureSupport();
}
void WriteFeatures(const T_BASE_VALUES& v, CLASS_EDID& edid)
{
    edid.SetFeatureSupport(v.features);
}

void ReadChromaticity(const CLASS_EDID& edid, T_BASE_VALUES& v)
{
    edid.GetDisplayChromacityCoordinates(v.chromaticity);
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
void ReadEstablished(const CLASS_EDID& edid, T_BASE_VALUES& v)
{
    // Bits 0-16 are read in the getter's own numbering. v.established holds 17 bits from its
    // default, so every setBit is in range.
    for (int k = 0; k < 17; ++k)
        v.established.setBit(k, edid.IsEstablishedTimingSetted(k));
    // The manufacturer's timings byte is carried as a whole, with no bit of it decoded here.
    v.manufacturerTimings = edid.GetManufacturerTimings();
}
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
    for (SDWord k = 0; k < 17; ++k)
    {
        // Bits past the end of the array the editor gave count as unset. A 16-bit array, for
        // example, clears timing 16 instead of reading past its end.
        edid.SetEstablishedTiming(k, k < v.established.size() && v.established.testBit(k));
    }
    edid.SetManufacturerTimings(v.manufacturerTimings);
}

void ReadStandardTimings(const CLASS_EDID& edid, T_BASE_VALUES& v)
{
    // Each of the eight slots is read by index. A getter that refuses leaves that slot's default
    // record.
    for (int i = 0; i < 8; ++i)
        edid.GetStandardTimingParameters(v.standardTimings[i], i);
}
void ShowStandardTimings(const T_BASE_VALUES& v, CLASS_ADVANCED_EDID_WIDGET* pane)
{
    const auto editors = pane->GetStandardTimingWidgets();
    // The editors list is expected to hold the eight slot editors in slot order; editor i shows
    // slot i.
    for (int i = 0; i < 8; ++i)
        editors.value(i)->SetStandardTiming(v.standardTimings[i]);
}
void TakeStandardTimings(CLASS_ADVANCED_EDID_WIDGET* pane, T_BASE_VALUES& v)
{
    const auto editors = pane->GetStandardTimingWidgets();
    // Slot order must match ShowStandardTimings, so each editor's timing returns to the slot it
    // was filled from.
    for (int i = 0; i < 8; ++i)
        v.standardTimings[i] = editors.value(i)->GetStandardTiming();
}
void WriteStandardTimings(const T_BASE_VALUES& v, CLASS_EDID& edid)
{
    for (SDWord i = 0; i < 8; ++i)
        edid.SetStandardTimingParameters(v.standardTimings[i], i);
}

// Descriptors. The hosts learn the EDID's version first: a 1.3 EDID that
// holds a descriptor of a 1.4-only kind keeps it (the later switch of the
// pane to 1.3 then finds the hosts already there).
void ReadDescriptors(const CLASS_EDID& edid, T_BASE_VALUES& v)
{
    QByteArray base;
    // The raw block is fetched once, so ReadDescriptor can cut each slot's 18 bytes out of it.
    edid.GetRawData(base);
    // Any minor version other than 3 counts as 1.4, so both 1.4 and an unexpected 1.2 enable the
    // 1.4-only kinds.
    v.edid14 = edid.GetVersionAndRevision().minorVersion() != 3;
    for (Byte j = 0; j < 4; ++j)
        v.descriptors[j] = ReadDescriptor(edid, j, base);
}
void ShowDescriptors(const T_BASE_VALUES& v, CLASS_ADVANCED_EDID_WIDGET* pane)
{
    const auto hosts = pane->GetBlockDescriptorTypeWidgets();
    for (CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET* host : hosts)
        host->SetEdid14Enabled(v.edid14);
    for (int j = 0; j < 4; ++j)
        ShowDescriptor(v.descriptors[j], hosts.value(j));
}
void TakeDescriptors(CLASS_ADVANCED_EDID_WIDGET* pane, T_BASE_VALUES& v)
{
    const auto hosts = pane->GetBlockDescriptorTypeWidgets();
    // The hosts are read back in slot order 0-3, matching the order ShowDescriptors filled them.
    for (int j = 0; j < 4; ++j)
        v.descriptors[j] = TakeDescriptor(hosts.value(j));
}
void WriteDescriptors(const T_BASE_VALUES& v, CLASS_EDID& edid)
{
    // Slots are written in order 0-3. Each WriteDescriptor touches only its own slot j, so the
    // order does not change the result.
    for (Byte j = 0; j < 4; ++j)
        WriteDescriptor(v.descriptors[j], j, edid);
}
} // namespace

// Page by page in the order of their bytes (the table holds the pages in
// the order the assembly writes them): the getters that refuse trace why in
// the order of the block.
T_BASE_VALUES ReadBaseValues(const CLASS_EDID& edid)
{
    // Every field starts from its default, so a page whose getters refuse leaves those defaults
    // for its editors.
    T_BASE_VALUES v;
    ReadVendor(edid, v);
    // Video input is read before features; the feature editor's show step uses the digital flag
    // read here.
    ReadVideoInput(edid, v);
    ReadScreenSize(edid, v);
    ReadGamma(edid, v);
    ReadFeatures(edid, v);
    ReadChromaticity(edid, v);
    ReadEstablished(edid, v);
    ReadStandardTimings(edid, v);
    // Descriptors come last, matching their place at the end of the block.
    ReadDescriptors(edid, v);
    return v;
}

// In the order the assembly writes them (the version is written before
// them all).
const T_BASE_STEPS BASE_STEPS[GUI_EDID_BLOCK_COUNT - 1] = {
    {GUI_EDID_VENDOR_PRODUCT_ID, &ReadVendor, &ShowVendor, &TakeVendor, &WriteVendor},
    {GUI_EDID_TRANSFER_CHARACTERISTICS, &ReadGamma, &ShowGamma, &TakeGamma, &WriteGamma},
    {GUI_EDID_VIDEO_INPUT_DEFINITION, &ReadVideoInput, &ShowVideoInput, &TakeVideoInput, &WriteVideoInput},
    {GUI_EDID_SCREEN_SIZE, &ReadScreenSize, &ShowScreenSize, &TakeScreenSize, &WriteScreenSize},
    {GUI_EDID_FEATURE_SUPPORT, &ReadFeatures, &ShowFeatures, &TakeFeatures, &WriteFeatures},
    {GUI_EDID_CHROMATICITY, &ReadChromaticity, &ShowChromaticity, &TakeChromaticity, &WriteChromaticity},
    {GUI_EDID_ESTABLISHED_TIMINGS, &ReadEstablished, &ShowEstablished, &TakeEstablished, &WriteEstablished},
    {GUI_EDID_STANDARD_TIMINGS, &ReadStandardTimings, &ShowStandardTimings, &TakeStandardTimings,
     &WriteStandardTimings},
    {GUI_EDID_DETAILED_DESCRIPTORS, &ReadDescriptors, &ShowDescriptors, &TakeDescriptors, &WriteDescriptors},
};

QByteArray BaseFromValues(const T_BASE_VALUES& values, SDWord minorVersion)
{
    // Every rebuild starts from the same template bytes. Any byte no page writes therefore comes
    // from the template, not from the loaded EDID.
    CLASS_EDID edid(BaseTemplate());
    // A minor version of 3 gives 1.3 and 4 gives 1.4, replacing the template's version bytes
    // before any page writes.
    edid.SetVersionAndRevision(QVersionNumber(1, minorVersion));
    // Pages write in table order. WriteVideoInput sets the digital flag before WriteFeatures, and
    // the descriptors are written last.
    for (const T_BASE_STEPS& steps : BASE_STEPS)
        steps.write(values, edid);
    QByteArray bytes;
    // The result is the model's raw bytes after every page has written, which is what the load's
    // check compares against.
    edid.GetRawData(bytes);
    return bytes;
}
} // namespace ADVANCED_MODE_STEPS
