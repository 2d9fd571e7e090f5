#ifndef BACKEND_CLASSBACKENDADVANCEDMODESTEPS_H
#define BACKEND_CLASSBACKENDADVANCEDMODESTEPS_H

// What the sources of the advanced back-end share (Backend_ClassBackendAdvancedMode*.cpp): the per-kind
// steps that fill an editor from the model and hand its record back, and the walk of a loaded file that
// tells what the editors do not carry. Not for use outside the back-end.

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

// The fixed templates every rebuild starts from.
QByteArray BaseTemplate();
QByteArray CeaTemplate();
QByteArray DisplayIdTemplate();

// The base block: every value its editors show, as read once from a loaded
// EDID (the getters that refuse have traced why and left their output as it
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

// Reads every value of the base block's editors from a loaded EDID.
T_BASE_VALUES ReadBaseValues(const CLASS_EDID& edid);

// One row per base-block page but the version: how its values are shown in
// its editors, taken back from them, and written to an EDID being built.
// The loader shows the loaded values, the assembly writes what the editors
// give, and the load report writes the loaded values without any editor: all
// three go through the same functions.
struct T_BASE_STEPS
{
    T_GUI_EDID_BLOCKS page;
    void (*show)(const T_BASE_VALUES& values, CLASS_ADVANCED_EDID_WIDGET* pane);
    void (*take)(CLASS_ADVANCED_EDID_WIDGET* pane, T_BASE_VALUES& values);
    void (*write)(const T_BASE_VALUES& values, CLASS_EDID& edid);
};
// In the order the assembly writes them.
extern const T_BASE_STEPS BASE_STEPS[GUI_EDID_BLOCK_COUNT - 1];
// The base block every page's editors would give for the values unchanged,
// in the given version (the minor version, 3 or 4): the template, the
// version, then every page's values written in the assembly's order.
QByteArray BaseFromValues(const T_BASE_VALUES& values, SDWord minorVersion);

// CEA-861 blocks: one row per kind, how the loader fills its editor from the
// n-th block of the kind, how the assembly hands the editor's record to the
// model, and how the load report hands the model the record read from the
// n-th loaded block without any editor (the same getter and adder).
struct T_CEA_STEPS
{
    T_GUI_CEA_BLOCKS kind;
    void (*load)(const CEA& extension, SDWord n, CLASS_ABSTRACT_EDID_WIDGET* editor);
    Bool (*add)(CLASS_ABSTRACT_EDID_WIDGET* editor, CEA& extension);
    Bool (*roundTrip)(const CEA& loaded, SDWord n, CEA& extension);
};
extern const T_CEA_STEPS CEA_STEPS[GUI_CEA_BLOCK_COUNT];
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

// DisplayID blocks: the loader hands each editor a block of its own; the
// assembly has the editor write its controls into the block it holds and
// takes a copy of it for the extension.
struct T_DISPLAY_ID_STEPS
{
    T_GUI_DISPLAY_ID_BLOCKS kind;
    // Hands the editor a block of its own made from the loaded bytes.
    void (*load)(const QByteArray& bytes, CLASS_ABSTRACT_EDID_WIDGET* editor);
    CLASS_ABSTRACT_DATA_BLOCK* (*write)(CLASS_ABSTRACT_EDID_WIDGET* editor);
    // A new block of the kind's class made from the loaded bytes.
    CLASS_ABSTRACT_DATA_BLOCK* (*copy)(const QByteArray& bytes);
    // The bytes such a block gives once its fields are encoded again (what
    // its editor would give unchanged).
    QByteArray (*roundTrip)(const QByteArray& bytes);
};
extern const T_DISPLAY_ID_STEPS DISPLAY_ID_STEPS_TABLE[GUI_DISPLAY_ID_BLOCK_COUNT];
// The bytes of the block an editor writes.
QByteArray DisplayIdEditorOutput(const T_DISPLAY_ID_STEPS& steps, CLASS_ABSTRACT_EDID_WIDGET* editor);
// The bytes a block of the kind's class made from the loaded bytes gives
// once its fields are encoded again.
QByteArray DisplayIdRoundTrip(const T_DISPLAY_ID_STEPS& steps, const QByteArray& bytes);

} // namespace ADVANCED_MODE_STEPS

#endif // BACKEND_CLASSBACKENDADVANCEDMODESTEPS_H
