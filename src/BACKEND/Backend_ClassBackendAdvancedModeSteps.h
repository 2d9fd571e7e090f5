#ifndef BACKEND_CLASSBACKENDADVANCEDMODESTEPS_H
#define BACKEND_CLASSBACKENDADVANCEDMODESTEPS_H

// What the sources of the advanced back-end share (Backend_ClassBackendAdvancedMode*.cpp): the per-kind
// steps that fill an editor from the model and hand its record back, and the walk of a loaded file that
// tells what the editors do not carry. Not for use outside the back-end.
//
// Every kind of block goes through the same four steps, in the base block, CEA-861 and DisplayID alike:
//   read  - the model, or the bytes it was loaded from -> the values an editor shows;
//   show  - the values -> the editor;
//   take  - the editor -> the values;
//   write - the values -> the model being assembled.
// Loading fills an editor with show(read(...)), assembling writes write(take(editor)), and the load's
// check of what an editor would give back unchanged, without building it, is write(read(...)). A
// DisplayID editor encodes the block it holds itself: the assembly appends the block take gives as it
// is (see T_DISPLAY_ID_STEPS).
// The steps live in Backend_ClassBackendAdvancedModeStepsBase.cpp, ...StepsCea.cpp and
// ...StepsDisplayId.cpp; the walk of a loaded file in ...LoadReport.cpp.

#include <any>
#include <memory>

#include <QBitArray>
#include <QByteArray>
#include <QList>
#include <QStringList>

#include "GUI/WIDGETS/ADVANCED/GUI_BlockKinds.h"
#include "MODULES/QT_EDID/EDID_Class.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_ABSTRACT_EDID_WIDGET;
class CLASS_ABSTRACT_DATA_BLOCK;
class CLASS_ADVANCED_EDID_WIDGET;

namespace ADVANCED_MODE_STEPS
{
typedef CLASS_EXTENSION_CEA_861 CEA;

inline constexpr int BLOCK_SIZE = 128;

// A DisplayID pane filled from a file keeps the 128 bytes it was loaded from
// under this property, so that the rebuild can lay the section out as it was.
inline constexpr const char* LOADED_SECTION_PROPERTY = "loadedDisplayIdSection";

template <class EDITOR> EDITOR* As(CLASS_ABSTRACT_EDID_WIDGET* editor)
{
    return static_cast<EDITOR*>(editor);
}

// ---------------------------------------------------------------------------
// The base block (Backend_ClassBackendAdvancedModeStepsBase.cpp).

// The fixed template every rebuild of the base block starts from.
QByteArray BaseTemplate();

// Every value the base block's editors show, as read from a loaded EDID
// (the getters that refuse have traced why and left their output as it
// was).
struct T_DESCRIPTOR_VALUES
{
    Bool isDetailedTiming = false;
    T_DETAILED_TIMING timing;
    // The kind the host shows: 0-9, or CLASS_EDID::UNKNOWN_DESCRIPTOR.
    int kind = CLASS_EDID::UNKNOWN_DESCRIPTOR;
    QString text; // serial number, data string, product name, dummy (hex)
    CLASS_EDID::T_RANGE_LIMITS rangeLimits;
    QList<CLASS_EDID::T_COLOR_POINT> colorPoints;
    QList<CLASS_EDID::T_STANDARD_TIMING> standardTimings;
    CLASS_EDID::T_COLOR_MANAGEMENT colorManagement;
    QList<CLASS_EDID::T_CVT_CODE> cvtCodes;
    QBitArray establishedTimings3;
    // The 18 bytes of a descriptor of a tag no kind covers.
    QByteArray unknown;
    // The descriptor as it was loaded (empty for a detailed timing or a new
    // one): laid under the setter of the same kind.
    QByteArray loaded;
};

struct T_BASE_VALUES
{
    QString manufacturerId;
    Bool manufacturerIdReservedBit = false;
    QString productId;
    QString serialNumber;
    CLASS_EDID::T_MANUFACTURE_DATE date;
    Bool digital = false;
    CLASS_EDID::T_ANALOG_VIDEO_INPUT analog;
    CLASS_EDID::T_DIGITAL_VIDEO_INPUT digitalInput;
    int screenMode = 0;
    int sizes[2] = {-1, -1};
    float ratio = 0.0f;
    float gamma = 0.0f;
    CLASS_EDID::T_FEATURE_SUPPORT features;
    CLASS_EDID::T_CHROMATICITY chromaticity;
    QBitArray established = QBitArray(17);
    Byte manufacturerTimings = 0;
    CLASS_EDID::T_STANDARD_TIMING standardTimings[8];
    Bool edid14 = true;
    T_DESCRIPTOR_VALUES descriptors[4];
};

// One row per base-block page but the version. The values of all the pages
// are one record: read fills the page's share of it from an EDID, show
// hands that share to the page's editors, take fills it from them, and
// write writes it to an EDID being built. The loader shows the values read
// once at the load (a page is filled when it is built), the assembly
// writes what the editors give, and the load report writes the values read
// without any editor: all three go through the same functions.
struct T_BASE_STEPS
{
    T_GUI_EDID_BLOCKS page;
    void (*read)(const CLASS_EDID& edid, T_BASE_VALUES& values);
    void (*show)(const T_BASE_VALUES& values, CLASS_ADVANCED_EDID_WIDGET* pane);
    void (*take)(CLASS_ADVANCED_EDID_WIDGET* pane, T_BASE_VALUES& values);
    void (*write)(const T_BASE_VALUES& values, CLASS_EDID& edid);
};
// In the order the assembly writes them.
extern const T_BASE_STEPS BASE_STEPS[GUI_EDID_BLOCK_COUNT - 1];
// Every value of the base block's editors, read from a loaded EDID: every
// page's read, in the order of the pages' bytes.
T_BASE_VALUES ReadBaseValues(const CLASS_EDID& edid);
// The base block every page's editors would give for the values unchanged,
// in the given version (the minor version, 3 or 4): the template, the
// version, then every page's values written in the assembly's order.
QByteArray BaseFromValues(const T_BASE_VALUES& values, SDWord minorVersion);

// ---------------------------------------------------------------------------
// CEA-861 blocks (Backend_ClassBackendAdvancedModeStepsCea.cpp).

// The fixed template every rebuild of a CEA-861 extension starts from.
QByteArray CeaTemplate();

// One row per kind (none for the header). The values between the steps are
// the kind's own record (a list of short descriptors, a vendor-specific
// record, a detailed timing...), held in a std::any: read gives it from the
// n-th block of the kind in a model, show fills the kind's editor with it,
// take gives it back from the editor, and write hands it to the extension
// being built through the kind's adder (false when the adder refuses).
struct T_CEA_STEPS
{
    T_GUI_CEA_BLOCKS kind;
    std::any (*read)(const CEA& model, SDWord n);
    void (*show)(const std::any& record, CLASS_ABSTRACT_EDID_WIDGET* editor);
    std::any (*take)(CLASS_ABSTRACT_EDID_WIDGET* editor);
    Bool (*write)(const std::any& record, CEA& extension);
};
extern const T_CEA_STEPS CEA_STEPS[GUI_CEA_BLOCK_COUNT];
// Fills an editor of a kind from the n-th block of the kind in a model.
void CeaShowLoaded(const CEA& model, SDWord kind, SDWord n, CLASS_ABSTRACT_EDID_WIDGET* editor);
// Hands the record an editor of a kind gives to the extension being built;
// false when the adder refuses it.
Bool CeaWriteEditor(SDWord kind, CLASS_ABSTRACT_EDID_WIDGET* editor, CEA& extension);
// The 128 bytes an editor of a kind gives, written alone into the template.
QByteArray CeaEditorOutput(SDWord kind, CLASS_ABSTRACT_EDID_WIDGET* editor);
// The bytes of the data block that the n-th loaded block of a kind gives
// back through its getter and adder (what its editor would give unchanged).
QByteArray CeaRoundTrip(const CEA& loaded, SDWord kind, SDWord n);

// The kind of editor for a block that GetPresentBlocks lists; -1 for a
// block the editors do not carry.
SDWord CeaKindOfPresentBlock(SDWord tag, SDWord kind);
// The bytes of the first count data blocks of a CEA-861 block (header byte
// included), in the order GetPresentBlocks lists them.
QList<QByteArray> CeaDataBlockBytes(const QByteArray& raw, int count);

// ---------------------------------------------------------------------------
// DisplayID blocks (Backend_ClassBackendAdvancedModeStepsDisplayId.cpp).

// The fixed template every rebuild of a DisplayID extension starts from.
QByteArray DisplayIdTemplate();

// One row per kind (none for the header). The values between the steps are
// a block of the kind's class, its decoded fields, owned by one holder at a
// time:
//   read  - a new block of the class made from the loaded bytes;
//   show  - hands the editor that block, which it keeps as its own;
//   take  - has the editor write its controls into the block it holds and
//           gives a copy of it (none while it holds no block). The editor
//           has encoded that block itself: the assembly appends the copy to
//           the extension as it is, as it appends a block held as loaded;
//   write - the bytes a block gives once its fields are encoded again, as
//           an editor handed the block encodes them unchanged.
// So loading is show(read(bytes)), the assembly appends take(editor), and
// the load's check is write(read(bytes)).
struct T_DISPLAY_ID_STEPS
{
    T_GUI_DISPLAY_ID_BLOCKS kind;
    std::unique_ptr<CLASS_ABSTRACT_DATA_BLOCK> (*read)(const QByteArray& bytes);
    void (*show)(std::unique_ptr<CLASS_ABSTRACT_DATA_BLOCK> block, CLASS_ABSTRACT_EDID_WIDGET* editor);
    std::unique_ptr<CLASS_ABSTRACT_DATA_BLOCK> (*take)(CLASS_ABSTRACT_EDID_WIDGET* editor);
    QByteArray (*write)(CLASS_ABSTRACT_DATA_BLOCK& block);
};
extern const T_DISPLAY_ID_STEPS DISPLAY_ID_STEPS_TABLE[GUI_DISPLAY_ID_BLOCK_COUNT];
// A new block of a kind's class made from the loaded bytes; the caller owns
// it (nullptr for a kind without steps).
CLASS_ABSTRACT_DATA_BLOCK* DisplayIdReadLoaded(SDWord kind, const QByteArray& bytes);
// Hands an editor of a kind a block of its own made from the loaded bytes.
void DisplayIdShowLoaded(SDWord kind, const QByteArray& bytes, CLASS_ABSTRACT_EDID_WIDGET* editor);
// Has an editor of a kind write its controls into the block it holds and
// gives a copy of it, which the caller owns (nullptr while the editor holds
// no block).
CLASS_ABSTRACT_DATA_BLOCK* DisplayIdTakeEditor(SDWord kind, CLASS_ABSTRACT_EDID_WIDGET* editor);
// The bytes of the block an editor writes.
QByteArray DisplayIdEditorOutput(const T_DISPLAY_ID_STEPS& steps, CLASS_ABSTRACT_EDID_WIDGET* editor);
// The bytes a block of the kind's class made from the loaded bytes gives
// once its fields are encoded again.
QByteArray DisplayIdRoundTrip(const T_DISPLAY_ID_STEPS& steps, const QByteArray& bytes);

} // namespace ADVANCED_MODE_STEPS

#endif // BACKEND_CLASSBACKENDADVANCEDMODESTEPS_H
