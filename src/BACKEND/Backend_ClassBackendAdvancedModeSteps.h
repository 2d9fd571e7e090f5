#ifndef BACKEND_CLASSBACKENDADVANCEDMODESTEPS_H
#define BACKEND_CLASSBACKENDADVANCEDMODESTEPS_H

// What the sources of the advanced back-end share (Backend_ClassBackendAdvancedMode*.cpp): the per-kind
// steps that fill an editor from the model and hand its record back, and the walk of a loaded file that
// tells what the editors do not carry. Not for use outside the back-end.

#include <QByteArray>
#include <QList>
#include <QStringList>

#include "GUI/WIDGETS/ADVANCED/GUI_BlockKinds.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_ABSTRACT_EDID_WIDGET;
class CLASS_ABSTRACT_DATA_BLOCK;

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

// CEA-861 blocks: one row per kind, how the loader fills its editor from the
// n-th block of the kind, and how the assembly hands the editor's record to
// the model.
struct T_CEA_STEPS
{
    T_GUI_CEA_BLOCKS kind;
    void (*load)(const CEA& extension, SDWord n, CLASS_ABSTRACT_EDID_WIDGET* editor);
    Bool (*add)(CLASS_ABSTRACT_EDID_WIDGET* editor, CEA& extension);
};
extern const T_CEA_STEPS CEA_STEPS[GUI_CEA_BLOCK_COUNT];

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
};
extern const T_DISPLAY_ID_STEPS DISPLAY_ID_STEPS_TABLE[GUI_DISPLAY_ID_BLOCK_COUNT];

// What a loaded extension holds that the editors do not carry, one line per
// finding appended to losses (number: the extension's place in the file).
void DescribeCeaLosses(const QByteArray& raw, const QList<CEA::T_DATA_BLOCK_TAG>& tags,
                       const QList<SDWord>& kinds, SDWord number, QStringList& losses);
void DescribeDisplayIdLosses(const QByteArray& raw, SDWord number, QStringList& losses);
} // namespace ADVANCED_MODE_STEPS

#endif // BACKEND_CLASSBACKENDADVANCEDMODESTEPS_H
