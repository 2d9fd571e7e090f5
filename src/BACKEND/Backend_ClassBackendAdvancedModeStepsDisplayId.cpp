// The advanced back-end's steps for the DisplayID blocks: per kind, the block of its class made from the
// loaded bytes, how its editor is handed a block of its own, the block the editor writes, and the bytes
// such a block gives once its fields are encoded again.

#include "BACKEND/Backend_ClassBackendAdvancedModeSteps.h"

#include <memory>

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

namespace ADVANCED_MODE_STEPS
{
// The fixed template every rebuild of a DisplayID extension starts from.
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

// ---------------------------------------------------------------------------
// DisplayID blocks: the loader hands each editor a block of its own made
// from the loaded bytes; the assembly has the editor write its controls into
// the block it holds and takes a copy of it for the extension, so the editor
// keeps the one block it owns and the extension owns its copies.

namespace
{
template <class BLOCK> std::unique_ptr<CLASS_ABSTRACT_DATA_BLOCK> ReadBlock(const QByteArray& bytes)
{
    return std::make_unique<BLOCK>(bytes);
}

// The editor takes the block through its slot that fills it from a block
// (UPDATE), and owns it from then on. A block of another class (which the
// steps of one row never hand each other) is not shown.
template <class EDITOR, class BLOCK, auto UPDATE>
void ShowBlock(std::unique_ptr<CLASS_ABSTRACT_DATA_BLOCK> block, CLASS_ABSTRACT_EDID_WIDGET* editor)
{
    if (dynamic_cast<BLOCK*>(block.get()) == nullptr)
    {
        return;
    }
    (As<EDITOR>(editor)->*UPDATE)(static_cast<BLOCK*>(block.release()));
}

// The editor writes its controls into its block through its slot that does
// (SAVE); the copy is made from the bytes it wrote.
template <class EDITOR, class BLOCK, auto SAVE>
std::unique_ptr<CLASS_ABSTRACT_DATA_BLOCK> TakeBlock(CLASS_ABSTRACT_EDID_WIDGET* editor)
{
    EDITOR* typed = As<EDITOR>(editor);
    if (typed->GetDataBlock() == nullptr)
    {
        return nullptr;
    }
    (typed->*SAVE)();
    return std::make_unique<BLOCK>(typed->GetDataBlock()->GetRawData());
}

// Encodes a block's fields into its bytes again, for the classes that do.
template <class BLOCK> auto EncodeAgain(BLOCK& block, int) -> decltype(block.UpdateRawData(), void())
{
    block.UpdateRawData();
}
template <class BLOCK> void EncodeAgain(BLOCK&, long) {}

// What an editor does with a block it is handed and gives back unchanged:
// the block's decoded fields (none for a block its class finds invalid)
// encoded again. Empty for a block of another class.
template <class BLOCK> QByteArray WriteBlock(CLASS_ABSTRACT_DATA_BLOCK& block)
{
    BLOCK* typed = dynamic_cast<BLOCK*>(&block);
    if (typed == nullptr)
    {
        return QByteArray();
    }
    EncodeAgain(*typed, 0);
    return typed->GetRawData();
}
} // namespace

#define DISPLAY_ID_STEPS(KIND, EDITOR, BLOCK, UPDATE, SAVE)                                                  \
    {                                                                                                        \
        KIND, &ReadBlock<BLOCK>, &ShowBlock<EDITOR, BLOCK, &EDITOR::UPDATE>,                                 \
            &TakeBlock<EDITOR, BLOCK, &EDITOR::SAVE>, &WriteBlock<BLOCK>                                     \
    }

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

namespace
{
// The steps of a kind; nullptr for the header and for a number no kind has.
const T_DISPLAY_ID_STEPS* StepsOf(SDWord kind)
{
    return kind > 0 && kind < GUI_DISPLAY_ID_BLOCK_COUNT ? &DISPLAY_ID_STEPS_TABLE[kind] : nullptr;
}
} // namespace

CLASS_ABSTRACT_DATA_BLOCK* DisplayIdReadLoaded(SDWord kind, const QByteArray& bytes)
{
    const T_DISPLAY_ID_STEPS* steps = StepsOf(kind);
    return steps != nullptr ? steps->read(bytes).release() : nullptr;
}

void DisplayIdShowLoaded(SDWord kind, const QByteArray& bytes, CLASS_ABSTRACT_EDID_WIDGET* editor)
{
    if (const T_DISPLAY_ID_STEPS* steps = StepsOf(kind))
        steps->show(steps->read(bytes), editor);
}

CLASS_ABSTRACT_DATA_BLOCK* DisplayIdTakeEditor(SDWord kind, CLASS_ABSTRACT_EDID_WIDGET* editor)
{
    const T_DISPLAY_ID_STEPS* steps = StepsOf(kind);
    return steps != nullptr ? steps->take(editor).release() : nullptr;
}

QByteArray DisplayIdEditorOutput(const T_DISPLAY_ID_STEPS& steps, CLASS_ABSTRACT_EDID_WIDGET* editor)
{
    const std::unique_ptr<CLASS_ABSTRACT_DATA_BLOCK> block(steps.take != nullptr ? steps.take(editor)
                                                                                 : nullptr);
    return block != nullptr ? block->GetRawData() : QByteArray();
}

QByteArray DisplayIdRoundTrip(const T_DISPLAY_ID_STEPS& steps, const QByteArray& bytes)
{
    if (steps.read == nullptr || steps.write == nullptr)
    {
        return QByteArray();
    }
    const std::unique_ptr<CLASS_ABSTRACT_DATA_BLOCK> block = steps.read(bytes);
    return steps.write(*block);
}
} // namespace ADVANCED_MODE_STEPS
