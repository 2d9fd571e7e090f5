#ifndef TESTS_EDIDWALK_H
#define TESTS_EDIDWALK_H

// The whole-EDID walk shared by the fuzz target, the hostile-input and
// round-trip tests and the benchmark.
//
//   ReadEdidRecords      every getter of the base block, of each CTA-861
//                        extension (every block kind, every index) and of each
//                        DisplayID data block, into plain records;
//   Rebuild*             writes the records back with the setters and adders
//                        onto fresh objects (a zero base block, an empty
//                        CTA-861 extension, new DisplayID block objects) and
//                        returns the bytes they give;
//   WalkEdidBytes        both of them, plus the edits on the loaded objects
//                        themselves, on any bytes of any length.
//
// Only Qt Core and the EDID model are used, so the fuzz target and the
// benchmark compile this file on its own.

#include <array>
#include <memory>
#include <variant>

#include <QBitArray>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVersionNumber>

#include "MODULES/QT_EDID/EDID_Class.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassColorCharacteristics.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayDevice.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayInterface.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassDisplayParameters.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassInterfacePowerSequencing.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassStereoDisplayInterface.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassTiledDisplayTopology.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassTransferCharacteristics.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType1.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType2.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType3.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType5.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingBlockType6.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassVideoTimingRange.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionDisplayID.h"

class CLASS_ABSTRACT_DATA_BLOCK;

namespace EdidWalk
{

// ----- Base block ------------------------------------------------------------

struct T_DESCRIPTOR_RECORD
{
    Bool isDetailedTiming = false;
    T_DETAILED_TIMING timing;
    Bool typeKnown = false; // GetDescriptorType answered
    CLASS_EDID::T_DISPLAY_DESCRIPTOR_TYPE type = CLASS_EDID::UNKNOWN_DESCRIPTOR;
    Bool decoded = false; // the getter of the type answered
    QString text;         // product name, serial number, string, dummy (hex)
    CLASS_EDID::T_RANGE_LIMITS rangeLimits;
    QList<CLASS_EDID::T_COLOR_POINT> colorPoints;
    QList<CLASS_EDID::T_STANDARD_TIMING> standardTimings;
    CLASS_EDID::T_COLOR_MANAGEMENT colorManagement;
    QList<CLASS_EDID::T_CVT_CODE> cvtCodes;
    QBitArray establishedTimings3;
    // The 18 bytes read: a display descriptor is written back over them, as
    // the advanced mode writes an edited one.
    QByteArray bytes;
};

struct T_BASE_RECORDS
{
    Bool valid = false;
    QString manufacturer;
    QString productCode;
    QString serialNumber;
    CLASS_EDID::T_MANUFACTURE_DATE date;
    QVersionNumber version;
    Bool digital = false;
    Bool analogInputKnown = false;
    CLASS_EDID::T_ANALOG_VIDEO_INPUT analogInput;
    Bool digitalInputKnown = false;
    CLASS_EDID::T_DIGITAL_VIDEO_INPUT digitalInput;
    CLASS_EDID::T_SCREEN_INFO_TYPE screenInfo = CLASS_EDID::SCREEN_INFO_UNDEFINED;
    Bool screenSizeKnown = false;
    DWord screenSize[2] = {0, 0};
    Bool aspectRatioKnown = false;
    float aspectRatio = 0.0f;
    Bool gammaKnown = false;
    float gamma = 0.0f;
    Bool featuresKnown = false;
    CLASS_EDID::T_FEATURE_SUPPORT features;
    Bool chromaticityKnown = false;
    CLASS_EDID::T_CHROMATICITY chromaticity;
    std::array<Bool, 17> establishedTimings{};
    Byte manufacturerTimings = 0; // byte 37 bits 6-0
    std::array<Bool, 8> standardTimingKnown{};
    std::array<CLASS_EDID::T_STANDARD_TIMING, 8> standardTimings{};
    std::array<T_DESCRIPTOR_RECORD, 4> descriptors{};
    Byte extensionCount = 0; // byte 126
    QString preferredFormatName;
};

// ----- CTA-861 extensions --------------------------------------------------------

typedef CLASS_EXTENSION_CEA_861 CEA;

struct T_SVD_LIST
{
    QList<CEA::T_VIDEO_DESCRIPTOR> descriptors;
};
struct T_YCC420_SVD_LIST
{
    QList<CEA::T_VIDEO_DESCRIPTOR> descriptors;
};
struct T_CAPABILITY_MAP
{
    CEA::T_420_CAPABILITY_MAP map;
};
struct T_VIDEO_FORMAT_PREFERENCE
{
    QList<T_FORMAT_PARAMETERS> formats;
    QList<SDWord> dtdIndexes;
    QBitArray isDtd;
};
struct T_AUDIO_LIST
{
    QList<CEA::T_AUDIO_DESCRIPTOR> descriptors;
};
struct T_SPEAKER_ALLOCATION
{
    Bool flags[24] = {};
};
struct T_VENDOR_OTHER
{
    CEA::T_VENDOR_SPECIFIC block;
};
struct T_VENDOR_VIDEO
{
    CEA::T_VENDOR_SPECIFIC block;
};
struct T_VENDOR_AUDIO
{
    CEA::T_VENDOR_SPECIFIC block;
};
struct T_COLORIMETRY
{
    Bool flags[13] = {};
    Byte reservedBits = 0; // bits 4-6 of the metadata byte
};
struct T_HDR_DYNAMIC_LIST
{
    QList<CEA::T_HDR_DYNAMIC_METADATA> entries;
};
struct T_SPEAKER_LOCATION_LIST
{
    QList<CEA::T_SPEAKER_LOCATION> locations;
};

typedef std::variant<std::monostate, T_SVD_LIST, T_YCC420_SVD_LIST, T_CAPABILITY_MAP,
                     T_VIDEO_FORMAT_PREFERENCE, T_AUDIO_LIST, T_SPEAKER_ALLOCATION, T_VENDOR_OTHER,
                     T_VENDOR_VIDEO, T_VENDOR_AUDIO, CEA::T_HDMI_14B_VSDB, CEA::T_HDMI_FORUM_VSDB,
                     CEA::T_VIDEO_CAPABILITY, T_COLORIMETRY, CEA::T_HDR_STATIC_METADATA, T_HDR_DYNAMIC_LIST,
                     CEA::T_ROOM_CONFIGURATION, T_SPEAKER_LOCATION_LIST, CEA::T_INFOFRAME,
                     CEA::T_VESA_TRANSFER_CHARACTERISTIC, CEA::T_VESA_DISPLAY_DEVICE>
    T_CEA_RECORD;

// One data block of the collection, in block order.
struct T_CEA_BLOCK
{
    SDWord tag = 0;
    SDWord kind = 0;     // GetPresentBlocks's kind
    SDWord index = 0;    // index among the blocks its getter counts
    QByteArray bytes;    // header and payload as loaded (cut before byte 127)
    T_CEA_RECORD record; // monostate: no getter for the kind, or the getter failed
};

struct T_CEA_RECORDS
{
    Bool valid = false;
    QByteArray bytes; // the 128 loaded bytes
    SDWord revision = 0;
    SDWord dtdOffset = 0;
    Bool monitorSupportKnown = false;
    CEA::T_MONITOR_SUPPORT monitorSupport;
    QList<T_CEA_BLOCK> blocks;
    QList<T_DETAILED_TIMING> detailedTimings;
    QString preferredFormatName;
};

// ----- DisplayID extensions --------------------------------------------------------

struct T_PRODUCT_IDENTIFICATION
{
    QString manufacturerId;
    Word productCode = 0;
    DWord serialNumber = 0;
    SDWord year = 0;
    SDWord week = 0;
    QString productIdString;
};
struct T_TYPE1_TIMINGS
{
    QList<CLASS_VIDEO_TIMING_BLOCK_TYPE1::T_TIMING> timings;
};
struct T_TYPE2_TIMINGS
{
    QList<CLASS_VIDEO_TIMING_BLOCK_TYPE2::T_TIMING> timings;
};
struct T_TYPE3_TIMINGS
{
    QList<CLASS_VIDEO_TIMING_BLOCK_TYPE3::T_TIMING> timings;
};
struct T_TYPE4_CODES
{
    QList<SDWord> codes;
    DWord codeType = 0;
};
struct T_TYPE5_TIMINGS
{
    QList<CLASS_VIDEO_TIMING_BLOCK_TYPE5::T_TIMING> timings;
};
struct T_TYPE6_TIMINGS
{
    QList<CLASS_VIDEO_TIMING_BLOCK_TYPE6::T_TIMING> timings;
};
struct T_VESA_TIMINGS
{
    QBitArray bits;
};
struct T_CEA_TIMINGS
{
    QBitArray bits;
};
struct T_TEXT_BLOCK
{
    Bool isSerialNumber = false;
    QString text;
};
struct T_VENDOR_DATA
{
    QString hexText;
};
struct T_ADDITIONAL_CEA
{
    QString hexText;
};

typedef std::variant<
    std::monostate, T_PRODUCT_IDENTIFICATION, T_DISPLAY_PARAMETERS_DATA, T_COLOR_CHARACTERISTICS_DATA,
    T_TYPE1_TIMINGS, T_TYPE2_TIMINGS, T_TYPE3_TIMINGS, T_TYPE4_CODES, T_VESA_TIMINGS, T_CEA_TIMINGS,
    T_VIDEO_TIMING_RANGE_DATA, T_TEXT_BLOCK, T_DISPLAY_DEVICE_DATA, T_INTERFACE_POWER_SEQUENCING_DATA,
    T_TRANSFER_CHARACTERISTICS_DATA, T_DISPLAY_INTERFACE_DATA, T_STEREO_DISPLAY_INTERFACE_DATA,
    T_TYPE5_TIMINGS, T_TILED_DISPLAY_TOPOLOGY_DATA, T_TYPE6_TIMINGS, T_VENDOR_DATA, T_ADDITIONAL_CEA>
    T_DISPLAYID_RECORD;

struct T_DISPLAYID_BLOCK
{
    Byte tag = 0;
    Byte revision = 0;
    Byte headerFlags = 0;
    QByteArray bytes; // the block as split, header included
    T_DISPLAYID_RECORD record;
    // A CTA data block container: its wrapped extension read as well.
    std::shared_ptr<T_CEA_RECORDS> wrapped;
};

struct T_DISPLAYID_RECORDS
{
    Bool valid = false;
    QByteArray bytes; // the 128 loaded bytes
    QVersionNumber version;
    CLASS_EXTENSION_DISPLAY_ID::T_PRODUCT_TYPE productType =
        CLASS_EXTENSION_DISPLAY_ID::PRODUCT_EXTENSION_SECTION;
    SDWord extensionCount = 0;
    QList<T_DISPLAYID_BLOCK> blocks;
    QString preferredFormatName;
};

// ----- The whole EDID ------------------------------------------------------------------

struct T_EDID_RECORDS
{
    T_BASE_RECORDS base;
    // One entry per extension object, in block order; only one of the two is set.
    QList<std::shared_ptr<T_CEA_RECORDS>> cea;
    QList<std::shared_ptr<T_DISPLAYID_RECORDS>> displayId;
};

// Every getter, on a loaded EDID (valid or not).
void ReadEdidRecords(CLASS_EDID& edid, T_EDID_RECORDS& records);
void ReadBaseRecords(CLASS_EDID& edid, T_BASE_RECORDS& records);
void ReadCeaRecords(const CLASS_EXTENSION_CEA_861& extension, T_CEA_RECORDS& records);
void ReadDisplayIdRecords(CLASS_EXTENSION_DISPLAY_ID& extension, T_DISPLAYID_RECORDS& records);
void ReadDisplayIdBlock(CLASS_ABSTRACT_DATA_BLOCK* block, T_DISPLAYID_BLOCK& record);

// The 128 bytes the setters write from the records onto a base block that
// holds only the fixed header, version 1.3 and its checksum.
QByteArray RebuildBaseBlock(const T_BASE_RECORDS& records);
// The 128 bytes of an empty extension (02 03 04 00, zeros, checksum) after
// SetRevisionNumber, SetMonitorSupport, one adder per decoded data block in
// order and AddDetailedTimingDescriptor per detailed timing. A block without
// a record is skipped and its index appended to skipped. The HDMI 1.4b and
// HDMI Forum records are converted to the form their adders take (codes where
// the getters give bits in place or bytes), as their editor does.
QByteArray RebuildCeaExtension(const T_CEA_RECORDS& records, QList<SDWord>* skipped = nullptr);
// A new object of the block's class, given the header fields and the record
// through its setters, then UpdateRawData: its raw bytes. Empty when the tag
// has no class.
QByteArray RebuildDisplayIdBlock(const T_DISPLAYID_BLOCK& record);
// The extension the advanced mode saves: the template 70 13 79 00 00 (zeros,
// checksums) given the loaded product type, extension count, version and
// revision, every block rebuilt as above appended, then WriteDataBlocks: its
// 128 bytes.
QByteArray RebuildDisplayIdExtension(const T_DISPLAYID_RECORDS& records);
// Everything above, from all extension records: the bytes of each rebuilt
// block in order (base block first).
QList<QByteArray> RebuildEdid(const T_EDID_RECORDS& records);

// The fuzz walk: builds a CLASS_EDID from bytes (any length), reads every
// record, writes each back onto fresh objects and onto the loaded objects,
// and builds each 128-byte piece as a stand-alone extension too. It returns
// nothing: the sanitizers judge it.
void WalkEdidBytes(const QByteArray& bytes);

// Whether WalkEdidBytes also calls MoveDataToCreateSpace with a size of 0
// (off by default: on a section whose blocks run past byte 125 it moves
// bytes outside the block, see fuzz/FINDINGS.md).
void SetEmptyMoves(Bool enabled);

// Gives every floating-point field of the records, and the numeric fields an
// editor fills freely (rates, clocks, sizes, counts), the value (NaN,
// infinities and values far out of range included; integer fields get it
// saturated), and sets the presence flags those fields depend on. The setters
// and adders must refuse or clamp such values without undefined behaviour.
void PoisonRecords(T_EDID_RECORDS& records, double value);

// The values PoisonRecords is tried with: NaN, the infinities, the limits of
// the integer types, zero, negative and fractional values.
QList<double> PoisonValues();

// Reads the records of bytes, poisons them with value and writes them back;
// returns the rebuilt blocks (as RebuildEdid).
QList<QByteArray> RebuildPoisoned(const QByteArray& bytes, double value);

// Writes every record back (as the Rebuild functions do), reads what was
// written and writes it again: the second bytes must equal the first. Returns
// a description of the first part that differs, empty when all are stable or
// the base block is invalid.
QString CheckWriteBackStable(const QByteArray& bytes);

// A copy of bytes with the fixed header, a non-zero version, the CTA-861
// revision 3 and every checksum (the DisplayID section checksum included)
// repaired, so that the decoders behind the validity tests are reached.
QByteArray RepairEdid(const QByteArray& bytes);

} // namespace EdidWalk

#endif // TESTS_EDIDWALK_H
