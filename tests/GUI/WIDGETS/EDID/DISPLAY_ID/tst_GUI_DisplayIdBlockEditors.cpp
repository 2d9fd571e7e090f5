// What every DisplayID block editor shares: title, "Revision" and "Flags"
// spins, the one-owner hand-over of the held block (run under ASan), the
// header bits its write sets, and load -> write giving the loaded bytes.

#include <functional>

#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include "EditorTestSupport.h"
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
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassTimingDataWidget.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassTransferCharacteristics.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassVendorSpecific.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassVesaTimingStandardDmt.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassVideoTimingRange.h"
#include "DisplayIdRoundTripSupport.h"
#include "TestData.h"

namespace
{
// A block that counts its deletions.
int deletedBlocks = 0;
// Wraps a model class so that every destruction of a block, even through a pointer to M, adds one
// to deletedBlocks. The override keyword requires M's destructor to be virtual, and that is what
// lets delete on an M* reach this destructor.
template <class M> class T_COUNTED : public M
{
public:
    // Forwards any constructor arguments to M, so T_COUNTED<M>() and T_COUNTED<M>(serialNumber)
    // build the same block as new M() or new M(serialNumber), only counted.
    template <class... A> explicit T_COUNTED(A&&... arguments) : M(std::forward<A>(arguments)...) {}
    ~T_COUNTED() override { ++deletedBlocks; }
};

// Rebuilds a block's raw bytes (the Type IV block does it through its codes).
template <class M> auto Rebuild(M* block, int) -> decltype(block->UpdateRawData(), void())
{
    // The call site passes the int 0, so this overload is an exact match and wins when M has
    // UpdateRawData. When M has no UpdateRawData, the decltype in the return type drops this
    // overload from resolution.
    block->UpdateRawData();
}
template <class M> void Rebuild(M* block, long)
{
    // Reached through the int-to-long conversion only when the overload above is dropped. It sets
    // the block's current codes back unchanged, so the only effect the caller relies on is the
    // rebuilt raw bytes.
    block->SetTimingCodes(block->GetTimingCodes());
}

// The checks of one editor class, bound to its model class and slots.
struct T_EDITOR_CASE
{
    // Expected GetTitle() of the editor. It also names the test row, and newEditorWritesItsSpins
    // compares it to single out "Color Characteristics".
    QString title;
    // Revision that bits 2-0 of byte 1 must hold after a new editor writes into a default block.
    int initialRevision;
    // Whether bits 7-3 of byte 1 are checked as well. When false, only the revision bits are
    // compared.
    bool hasFlags;
    // Constructs, on a new block (or none) and without parent, then deletes.
    std::function<void(bool withBlock)> constructAndDelete;
    // Ownership: constructor block, load of another, load of the same,
    // SetDataBlock, TakeDataBlock, destruction.
    std::function<void()> ownership;
    // Write of a new editor into a default block: its raw bytes before and
    // after the write.
    std::function<QPair<QByteArray, QByteArray>()> writeNew;
    // The raw bytes of a default block after UpdateRawData.
    std::function<QByteArray()> defaultBytes;
    // Spins set to revision 7 and flags 31 (where present), write: byte 1.
    std::function<int()> writeExtremeHeader;
    // Emissions of SIGNAL_ConfigurationChanged when "Revision" and "Flags"
    // change (-1 when the editor has no "Revision" spin).
    std::function<int()> headerSpinEmissions;
    // Load of bytes, write: the block's raw bytes afterwards.
    std::function<QByteArray(const QByteArray&)> loadWrite;
    // Bytes of a block of the kind (load -> write must give them back).
    QByteArray fixture;
};

// Binds editor class E to model class M. Each lambda captures the load and write member pointers
// and the factories by value, so the returned case stays usable after this call and can live in
// the static list. makeCounted must return a T_COUNTED block, or ownership cannot count deletions.
template <class E, class M>
T_EDITOR_CASE MakeCase(const QString& title, int revision, bool hasFlags, void (E::*load)(M*),
                       void (E::*write)(), std::function<M*()> makeDefault,
                       std::function<M*(const QByteArray&)> makeFrom, std::function<M*()> makeCounted,
                       const QByteArray& fixture)
{
    T_EDITOR_CASE c;
    c.title = title;
    c.initialRevision = revision;
    c.hasFlags = hasFlags;
    c.fixture = fixture;
    // Runs the editor's constructor and destructor, with a block and with nullptr. The editor has
    // no parent, so only the explicit delete frees it.
    c.constructAndDelete = [=](bool withBlock)
    {
        E* editor = new E(withBlock ? makeDefault() : nullptr, nullptr);
        QCOMPARE(editor->GetTitle(), title);
        Pump();
        delete editor; // with its block: ASan reports a leak or a double free
    };
    // The expected counts 0, 1, 2, 2, 3 and 4 trace the hand-over step by step. Each step relies
    // on deletedBlocks rising by exactly one per block deleted.
    c.ownership = [=]()
    {
        // Reset because the counter is a file-wide global left over from every earlier row.
        deletedBlocks = 0;
        M* first = makeCounted();
        E* editor = new E(first, nullptr);
        QCOMPARE(editor->GetDataBlock(), first);
        // The same block again: kept, nothing deleted.
        (editor->*load)(first);
        QCOMPARE(editor->GetDataBlock(), first);
        QCOMPARE(deletedBlocks, 0);
        // Another block: the first is deleted.
        M* second = makeCounted();
        (editor->*load)(second);
        QCOMPARE(editor->GetDataBlock(), second);
        // Loading a different block must delete the one held before, so the count goes from 0 to
        // 1.
        QCOMPARE(deletedBlocks, 1);
        // A null load changes nothing.
        (editor->*load)(nullptr);
        QCOMPARE(editor->GetDataBlock(), second);
        // SetDataBlock takes the block over as well.
        M* third = makeCounted();
        editor->SetDataBlock(third);
        // Taking over third deletes second, the block held until now, so the count goes from 1 to
        // 2.
        QCOMPARE(deletedBlocks, 2);
        editor->SetDataBlock(third);
        // Setting the block already held must not delete it, or the editor would keep a freed
        // pointer.
        QCOMPARE(deletedBlocks, 2);
        // Taken out: the editor holds none and its write does nothing.
        M* taken = editor->TakeDataBlock();
        QCOMPARE(taken, third);
        QVERIFY(editor->GetDataBlock() == nullptr);
        (editor->*write)();
        // After TakeDataBlock the caller owns the block, so the test deletes it. The count
        // reaching exactly 3 shows the editor did not also delete it.
        delete taken;
        QCOMPARE(deletedBlocks, 3);
        // The destructor deletes the block held.
        editor->SetDataBlock(makeCounted());
        delete editor;
        QCOMPARE(deletedBlocks, 4);
    };
    // Returns the default block's raw bytes before and after a write by an untouched editor.
    // Callers either compare the two or inspect byte 1 of the second.
    c.writeNew = [=]()
    {
        E editor(makeDefault(), nullptr);
        const QByteArray before = editor.GetDataBlock()->GetRawData();
        (editor.*write)();
        return qMakePair(before, editor.GetDataBlock()->GetRawData());
    };
    c.defaultBytes = [=]()
    {
        M* block = makeDefault();
        // Passing 0, an int, picks the UpdateRawData overload when M has it, and the
        // SetTimingCodes overload otherwise.
        Rebuild(block, 0);
        const QByteArray bytes = block->GetRawData();
        // This block was never handed to an editor, so it is freed here before the bytes are
        // returned.
        delete block;
        return bytes;
    };
    // Revision 7 fills bits 2-0 and flags 31 fills bits 7-3, so byte 1 should read 31 * 8 + 7 =
    // 255. When an editor has no "Flags" spin, only the low three bits end up checked.
    c.writeExtremeHeader = [=]()
    {
        E editor(makeDefault(), nullptr);
        QSpinBox* revisionSpin = FindByCaption<QSpinBox>(&editor, QStringLiteral("Revision"));
        // -1 marks an editor without a "Revision" spin. revisionAndFlagsBits rejects that through
        // its byte1 >= 0 check.
        if (revisionSpin == nullptr)
            return -1;
        revisionSpin->setValue(7);
        if (QSpinBox* flagsSpin = FindByCaption<QSpinBox>(&editor, QStringLiteral("Flags")))
            flagsSpin->setValue(31);
        (editor.*write)();
        const QByteArray raw = editor.GetDataBlock()->GetRawData();
        // Also gives -1 when the written block is shorter than two bytes. The cast through Byte
        // keeps a byte such as 0xFF reading 255 rather than a negative value.
        return raw.size() > 1 ? static_cast<int>(static_cast<Byte>(raw.at(1))) : -1;
    };
    c.headerSpinEmissions = [=]()
    {
        E editor(makeDefault(), nullptr);
        Pump();
        // The spy is attached only after the first Pump. Only emissions that follow the two
        // setValue calls are therefore counted, not any from construction.
        QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        QSpinBox* revisionSpin = FindByCaption<QSpinBox>(&editor, QStringLiteral("Revision"));
        // Returning -1 here fails headerSpinsEmitNothing, which expects exactly 0.
        if (revisionSpin == nullptr)
            return -1;
        revisionSpin->setValue(5);
        if (QSpinBox* flagsSpin = FindByCaption<QSpinBox>(&editor, QStringLiteral("Flags")))
            flagsSpin->setValue(9);
        Pump();
        return static_cast<int>(changed.count());
    };
    c.loadWrite = [=](const QByteArray& bytes)
    {
        // The editor starts empty, and load hands it the block built from the bytes. As ownership
        // shows, the editor's destructor deletes that block at the end of this scope.
        E editor(nullptr, nullptr);
        (editor.*load)(makeFrom(bytes));
        Pump();
        (editor.*write)();
        return editor.GetDataBlock()->GetRawData();
    };
    return c;
}

// For model classes with a default constructor and a constructor from bytes. The hex fixture is
// converted once, when the case is made.
template <class E, class M>
T_EDITOR_CASE Case(const QString& title, int revision, bool hasFlags, void (E::*load)(M*), void (E::*write)(),
                   const char* fixtureHex)
{
    return MakeCase<E, M>(
        title, revision, hasFlags, load, write, []() { return new M(); },
        [](const QByteArray& bytes) { return new M(bytes); }, []() { return new T_COUNTED<M>(); },
        Hex(fixtureHex));
}

template <class E>
T_EDITOR_CASE TextCase(const QString& title, bool serialNumber,
                       void (E::*load)(CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII*),
                       const char* fixtureHex)
{
    // The serial-number and ASCII-string editors share this model class and differ only by the
    // bool given to its constructor. Their cases fix revision 0, check flags, and use
    // SaveCurrentConfiguration as the write.
    typedef CLASS_SERIAL_NUMBER_AND_GENERAL_PURPOSE_ASCII M;
    return MakeCase<E, M>(
        title, 0, true, load, &E::SaveCurrentConfiguration, [serialNumber]() { return new M(serialNumber); },
        [](const QByteArray& bytes) { return new M(bytes); },
        [serialNumber]() { return new T_COUNTED<M>(serialNumber); }, Hex(fixtureHex));
}

const QList<T_EDITOR_CASE>& Cases()
{
    // Built once on first call and reused by every row. Each row stores a position in this list,
    // so the order here decides which row runs which case. In a fixture such as "00 0A 0F ...",
    // byte 2 (0x0F = 15) matches the 15 bytes that follow the first three. An empty fixture, as
    // for Stereo Display Interface, makes the load -> write check use the default block's bytes.
    static const QList<T_EDITOR_CASE> cases = {
        Case<CLASS_DISPLAYID_PRODUCT_IDENTIFICATION, CLASS_PRODUCT_IDENTIFICATION_BLOCK>(
            QStringLiteral("Product Identification"), 0, true,
            &CLASS_DISPLAYID_PRODUCT_IDENTIFICATION::SLOT_UpdateProductIdentification,
            &CLASS_DISPLAYID_PRODUCT_IDENTIFICATION::SLOT_WriteProductIdentification,
            "00 0A 0F 41 42 43 34 12 78 56 34 12 05 14 03 58 59 5A"),
        Case<CLASS_GUI_DISPLAY_PARAMETERS, CLASS_DISPLAY_PARAMETERS_BLOCK>(
            QStringLiteral("Display Parameters"), 0, true,
            &CLASS_GUI_DISPLAY_PARAMETERS::SLOT_UpdateDisplayParameters,
            &CLASS_GUI_DISPLAY_PARAMETERS::SaveCurrentConfiguration,
            "01 09 0C D2 04 6A 03 80 07 38 04 A5 78 4E 77"),
        Case<CLASS_GUI_COLOR_CHARACTERISTICS, CLASS_COLOR_CHARACTERISTICS>(
            QStringLiteral("Color Characteristics"), 1, false,
            &CLASS_GUI_COLOR_CHARACTERISTICS::SLOT_UpdateColorCharacteristics,
            &CLASS_GUI_COLOR_CHARACTERISTICS::SaveCurrentConfiguration,
            "02 91 0D 31 8A 41 52 9A 92 25 99 F0 0E 40 01 50"),
        Case<CLASS_DETAILED_TIMING_TYPE1, CLASS_VIDEO_TIMING_BLOCK_TYPE1>(
            QStringLiteral("Detailed Timing Type 1"), 1, true,
            &CLASS_DETAILED_TIMING_TYPE1::SLOT_UpdateTiming, &CLASS_DETAILED_TIMING_TYPE1::SLOT_WriteTiming,
            "03 01 14 01 1D 00 C8 80 07 17 00 57 00 2B 00 37 04 2C 00 03 00 04 00"),
        Case<CLASS_DETAILED_TIMING_TYPE2, CLASS_VIDEO_TIMING_BLOCK_TYPE2>(
            QStringLiteral("Detailed Timing Type 2"), 0, true,
            &CLASS_DETAILED_TIMING_TYPE2::SLOT_UpdateTiming, &CLASS_DETAILED_TIMING_TYPE2::SLOT_WriteTiming,
            "04 00 00"),
        Case<CLASS_SHORT_TIMING_TYPE3, CLASS_VIDEO_TIMING_BLOCK_TYPE3>(
            QStringLiteral("Short Timing Type 3"), 1, true, &CLASS_SHORT_TIMING_TYPE3::SLOT_UpdateTiming,
            &CLASS_SHORT_TIMING_TYPE3::SLOT_WriteTiming, "05 01 00"),
        Case<CLASS_SHORT_TIMING_TYPE4, CLASS_VIDEO_TIMING_BLOCK_TYPE4>(
            QStringLiteral("Short Timing Type 4"), 1, false, &CLASS_SHORT_TIMING_TYPE4::SLOT_UpdateTiming,
            &CLASS_SHORT_TIMING_TYPE4::SLOT_WriteTiming, "06 41 02 10 04"),
        Case<CLASS_VESA_TIMING_STANDARD_DMT, CLASS_VESA_TIMING_STANDARD>(
            QStringLiteral("Vesa Timing Standard"), 0, true,
            &CLASS_VESA_TIMING_STANDARD_DMT::SLOT_UpdateTiming,
            &CLASS_VESA_TIMING_STANDARD_DMT::SLOT_WriteTiming, "07 00 0A 00 00 FF 01 00 00 00 00 00 80"),
        Case<CLASS_CEA_TIMING_STANDARD_GUI, CLASS_CEA_TIMING_STANDARD>(
            QStringLiteral("CEA Timing Standard"), 0, true, &CLASS_CEA_TIMING_STANDARD_GUI::SLOT_UpdateTiming,
            &CLASS_CEA_TIMING_STANDARD_GUI::SLOT_WriteTiming, "08 00 08 21 00 00 80 00 00 00 01"),
        Case<CLASS_VIDEO_TIMING_RANGE_GUI, CLASS_VIDEO_TIMING_RANGE>(
            QStringLiteral("Video Timing Range Limits"), 0, true,
            &CLASS_VIDEO_TIMING_RANGE_GUI::SLOT_UpdateVideoTimingRangeLimits,
            &CLASS_VIDEO_TIMING_RANGE_GUI::SaveCurrentConfiguration,
            "09 00 0F DF 07 00 40 42 0F 1E 5A A0 00 30 4B 0A 00 F5"),
        TextCase<CLASS_PRODUCT_SERIAL_NUMBER_GUI>(
            QStringLiteral("Product Serial number"), true,
            &CLASS_PRODUCT_SERIAL_NUMBER_GUI::SLOT_UpdateProductSerialNumber, "0A 00 05 31 32 33 34 35"),
        TextCase<CLASS_GENERAL_PURPOSE_ASCII_STRING_GUI>(
            QStringLiteral("General Purpose ASCII String"), false,
            &CLASS_GENERAL_PURPOSE_ASCII_STRING_GUI::SLOT_UpdateGeneralPurposeAsciiString,
            "0B 02 03 61 0A 62"),
        Case<CLASS_GUI_DISPLAY_DEVICE, CLASS_DISPLAY_DEVICE_BLOCK>(
            QStringLiteral("Display Device Data"), 0, true,
            &CLASS_GUI_DISPLAY_DEVICE::SLOT_UpdateDisplayDevice,
            &CLASS_GUI_DISPLAY_DEVICE::SaveCurrentConfiguration,
            "0C 00 0D 15 5C 80 07 38 04 4E 96 03 1D 1D 38 85"),
        Case<CLASS_INTERFACE_POWER_SEQUENCING_GUI, CLASS_INTERFACE_POWER_SEQUENCING>(
            QStringLiteral("Interface Power Sequencing"), 0, true,
            &CLASS_INTERFACE_POWER_SEQUENCING_GUI::SLOT_UpdateInterfacePowerSequencing,
            &CLASS_INTERFACE_POWER_SEQUENCING_GUI::SaveCurrentConfiguration, "0D 00 06 FF 3F 3F 7F 3F 3F"),
        Case<CLASS_TRANSFER_CHARACTERISTICS_GUI, CLASS_TRANSFER_CHARACTERISTICS>(
            QStringLiteral("Transfer Characteristics"), 1, false,
            &CLASS_TRANSFER_CHARACTERISTICS_GUI::SLOT_UpdateTransferCharacteristics,
            &CLASS_TRANSFER_CHARACTERISTICS_GUI::SaveCurrentConfiguration, "0E 31 05 00 04 01 80 FF"),
        Case<CLASS_GUI_DISPLAY_INTERFACE, CLASS_DISPLAY_INTERFACE>(
            QStringLiteral("Display Interface Data"), 0, true,
            &CLASS_GUI_DISPLAY_INTERFACE::SLOT_UpdateDisplayInterface,
            &CLASS_GUI_DISPLAY_INTERFACE::SaveCurrentConfiguration, "0F 00 0A A2 12 3F 0E 1F 01 14 43 1F 05"),
        Case<CLASS_STEREO_DISPLAY_INTERFACE_GUI, CLASS_STEREO_DISPlAY_INTERFACE>(
            QStringLiteral("Stereo Display Interface"), 1, false,
            &CLASS_STEREO_DISPLAY_INTERFACE_GUI::SLOT_UpdateStereoDisplayInterface,
            &CLASS_STEREO_DISPLAY_INTERFACE_GUI::SaveCurrentConfiguration, ""),
        Case<CLASS_SHORT_TIMING_TYPE5, CLASS_VIDEO_TIMING_BLOCK_TYPE5>(
            QStringLiteral("Short Timing Type 5"), 0, true, &CLASS_SHORT_TIMING_TYPE5::SLOT_UpdateTiming,
            &CLASS_SHORT_TIMING_TYPE5::SLOT_WriteTiming, "11 00 00"),
        Case<CLASS_DETAILED_TIMING_TYPE6, CLASS_VIDEO_TIMING_BLOCK_TYPE6>(
            QStringLiteral("Detailed Timing Type 6"), 0, true,
            &CLASS_DETAILED_TIMING_TYPE6::SLOT_UpdateTiming, &CLASS_DETAILED_TIMING_TYPE6::SLOT_WriteTiming,
            "13 00 00"),
        Case<CLASS_DISPLAY_ID_TILED_DESCRIPTOR, CLASS_DISPLAYID_TILED_DISPLAY_TOPOLOGY>(
            QStringLiteral("Tiled Display Description"), 0, true,
            &CLASS_DISPLAY_ID_TILED_DESCRIPTOR::UpdateTiledDisplayTopology,
            &CLASS_DISPLAY_ID_TILED_DESCRIPTOR::SaveCurrentConfiguration,
            "12 00 16 C2 11 00 00 FF 0E 6F 08 0A 05 06 07 08 41 42 43 34 12 78 56 34 12"),
        Case<CLASS_VENDOR_SPECIFIC_GUI, CLASS_VENDOR_SPECIFIC_DATA>(
            QStringLiteral("Vendor Specific"), 0, true,
            &CLASS_VENDOR_SPECIFIC_GUI::SLOT_UpdateProductSerialNumber,
            &CLASS_VENDOR_SPECIFIC_GUI::SaveCurrentConfiguration, "7F 81 06 00 00 1B 01 02 FF"),
        Case<CLASS_ADDITIONAL_CEA_DATA_GUI, CLASS_ADDITIONAL_CEA_DATA_BLOCKS>(
            QStringLiteral("Additional Cea Data"), 0, true,
            &CLASS_ADDITIONAL_CEA_DATA_GUI::SLOT_UpdateAdditionalCeaData,
            &CLASS_ADDITIONAL_CEA_DATA_GUI::SaveCurrentConfiguration, "81 00 05 E2 00 C0 47 01"),
    };
    return cases;
}
} // namespace

// Used by every per-editor *_data slot: one row per case, named by its title and carrying its
// index into Cases(). Every check therefore runs once for each editor.
void AddEditorRows()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < Cases().size(); ++i)
        QTest::newRow(qPrintable(Cases().at(i).title)) << i;
}

class TestDisplayIdBlockEditors : public QObject
{
    Q_OBJECT

private slots:
    void constructAndDelete_data() { AddEditorRows(); }
    void constructAndDelete();
    void ownership_data() { AddEditorRows(); }
    void ownership();
    void newEditorWritesItsSpins_data() { AddEditorRows(); }
    void newEditorWritesItsSpins();
    void revisionAndFlagsBits_data() { AddEditorRows(); }
    void revisionAndFlagsBits();
    void loadThenWriteGivesTheBytes_data() { AddEditorRows(); }
    void loadThenWriteGivesTheBytes();
    void headerSpinsEmitNothing_data() { AddEditorRows(); }
    void headerSpinsEmitNothing();
    void headerEditorAndTimingPageConstruct();
    void vendorIdTakesAscii_data();
    void vendorIdTakesAscii();
    void tiledBezelBytesComeBack_data();
    void tiledBezelBytesComeBack();
};

void TestDisplayIdBlockEditors::constructAndDelete()
{
    QFETCH(int, index);
    // Both runs in one row: first with a default block, then with none.
    Cases().at(index).constructAndDelete(true);
    Cases().at(index).constructAndDelete(false);
}

void TestDisplayIdBlockEditors::ownership()
{
    QFETCH(int, index);
    Cases().at(index).ownership();
}

void TestDisplayIdBlockEditors::newEditorWritesItsSpins()
{
    QFETCH(int, index);
    const T_EDITOR_CASE& c = Cases().at(index);
    const QPair<QByteArray, QByteArray> written = c.writeNew();
    // Color Characteristics is checked against its untouched block rather than against the header
    // bits.
    if (c.title == QStringLiteral("Color Characteristics"))
    {
        // Untouched, the new editor leaves its block's defaults.
        QCOMPARE(ToHex(written.second), ToHex(written.first));
        return;
    }
    // At least three bytes, so byte 1 can be read. For example, Short Timing Type 3 has revision
    // 1, so byte 1 & 0x07 must be 1.
    QVERIFY(written.second.size() >= 3);
    // Byte 1: revision in bits 2-0, flags (0 in a new editor) in bits 7-3.
    QCOMPARE(static_cast<int>(static_cast<Byte>(written.second.at(1))) & 0x07, c.initialRevision);
    // A new editor starts with flags 0, so the five high bits of byte 1 must be 0.
    if (c.hasFlags)
        QCOMPARE(static_cast<int>(static_cast<Byte>(written.second.at(1))) >> 3, 0);
}

void TestDisplayIdBlockEditors::revisionAndFlagsBits()
{
    QFETCH(int, index);
    const T_EDITOR_CASE& c = Cases().at(index);
    const int byte1 = c.writeExtremeHeader();
    // writeExtremeHeader returns -1 when there is no "Revision" spin or the write is shorter than
    // two bytes, and that fails here.
    QVERIFY(byte1 >= 0);
    QCOMPARE(byte1 & 0x07, 7);
    if (c.hasFlags)
        QCOMPARE(byte1 >> 3, 31);
}

void TestDisplayIdBlockEditors::loadThenWriteGivesTheBytes()
{
    QFETCH(int, index);
    const T_EDITOR_CASE& c = Cases().at(index);
    // Only the Stereo Display Interface case has an empty fixture. It uses the bytes of a rebuilt
    // default block instead.
    const QByteArray bytes = c.fixture.isEmpty() ? c.defaultBytes() : c.fixture;
    // Compared as hex text, so a failure prints both byte strings.
    QCOMPARE(ToHex(c.loadWrite(bytes)), ToHex(bytes));
}

void TestDisplayIdBlockEditors::headerSpinsEmitNothing()
{
    QFETCH(int, index);
    // Changing the "Revision" and "Flags" spins must not emit SIGNAL_ConfigurationChanged at all.
    QCOMPARE(Cases().at(index).headerSpinEmissions(), 0);
}

void TestDisplayIdBlockEditors::headerEditorAndTimingPageConstruct()
{
    // The header editor has no model block. Only its title is checked, and it is deleted directly
    // since it has no parent.
    auto* header = new CLASS_DISPLAY_ID_HEADER(nullptr);
    QCOMPARE(header->GetTitle(), QStringLiteral("Header"));
    delete header;
    // Each timing type from 0 through 6 gets a page, and the type given to the constructor must
    // come back from GetTimingType.
    for (int type : {0, 1, 2, 3, 4, 5, 6})
    {
        auto* page = new CLASS_TIMING_DATA_WIDGET(QStringLiteral("Timing"), type, nullptr);
        QCOMPARE(page->GetTitle(), QStringLiteral("Timing"));
        QCOMPARE(page->GetTimingType(), type);
        delete page;
    }
}

namespace
{
// The bytes an editor writes after the user typed into its vendor ID.
typedef std::function<QByteArray(const QString& typed, QString* shown)> T_TYPE_VENDOR;

// Returns a callable that loads a block built from the fixture into a new editor E, types into the
// line edit captioned caption, stores the field's text in *shown, writes through W's slot and
// returns the raw bytes. W may differ from E so that the write slot can be declared on a base of
// E.
template <class E, class M, class W>
T_TYPE_VENDOR TypeVendor(const char* caption, const char* fixture, void (E::*load)(M*), void (W::*write)())
{
    // caption and fixture are captured as pointers. The callers pass string literals, which last
    // for the whole program.
    return [caption, fixture, load, write](const QString& typed, QString* shown)
    {
        E editor(nullptr, nullptr);
        (editor.*load)(new M(Hex(fixture)));
        Pump();
        QLineEdit* edit = FindByCaption<QLineEdit>(&editor, QString::fromLatin1(caption));
        // Selecting everything first makes the typed characters replace the whole vendor ID
        // instead of being inserted into it.
        edit->selectAll();
        // One key per character, as a keyboard sends it (also characters
        // outside ASCII, which keyClicks does not type).
        for (const QChar character : typed)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character), Qt::NoModifier);
        Pump();
        *shown = edit->text();
        (editor.*write)();
        return editor.GetDataBlock()->GetRawData();
    };
}
} // namespace
// Lets T_TYPE_VENDOR be a QTest column and be read back with QFETCH.
Q_DECLARE_METATYPE(T_TYPE_VENDOR)

void TestDisplayIdBlockEditors::vendorIdTakesAscii_data()
{
    QTest::addColumn<T_TYPE_VENDOR>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("written");
    // The block holds three ASCII bytes: a character outside printable ASCII
    // is refused as it is typed, so what the field shows is what is written.
    const T_TYPE_VENDOR product =
        TypeVendor("Vendor ID", "00 00 0C 58 59 5A 34 12 78 56 34 12 05 14 00",
                   &CLASS_DISPLAYID_PRODUCT_IDENTIFICATION::SLOT_UpdateProductIdentification,
                   &CLASS_DISPLAYID_PRODUCT_IDENTIFICATION::SLOT_WriteProductIdentification);
    const T_TYPE_VENDOR tiled =
        TypeVendor("Tile Display Vendor ID:",
                   "12 00 16 00 10 10 00 7F 07 6F 08 00 00 00 00 00 58 59 5A 34 12 78 56 34 12",
                   &CLASS_DISPLAY_ID_TILED_DESCRIPTOR::UpdateTiledDisplayTopology,
                   &CLASS_DISPLAY_ID_TILED_DESCRIPTOR::SaveCurrentConfiguration);
    const T_TYPE_VENDOR vendor = TypeVendor("Vendor ID", "7F 00 04 58 59 5A 01",
                                            &CLASS_VENDOR_SPECIFIC_GUI::SLOT_UpdateProductSerialNumber,
                                            &CLASS_VENDOR_SPECIFIC_GUI::SaveCurrentConfiguration);
    // Neither the e-acute nor the euro sign is printable ASCII. With both refused, only A, B and C
    // replace the selected ID.
    const QString accented = QStringLiteral("A\u00e9B\u20acC");
    // Compared with the fixture, only the three vendor bytes after the header change; every other
    // byte comes back as loaded.
    QTest::newRow("product identification, accents refused")
        << product << accented << "ABC"
        << "00 00 0C 41 42 43 34 12 78 56 34 12 05 14 00";
    // In the tiled block the vendor ID sits at raw bytes 16-18, after the topology bytes, and only
    // those three bytes change.
    QTest::newRow("tiled display, accents refused")
        << tiled << accented << "ABC"
        << "12 00 16 00 10 10 00 7F 07 6F 08 00 00 00 00 00 41 42 43 34 12 78 56 34 12";
    QTest::newRow("vendor-specific, accents refused") << vendor << accented << "ABC"
                                                      << "7F 00 04 41 42 43 01";
    // A refused key leaves the field as it was.
    QTest::newRow("tiled display, one accent over the whole ID")
        << tiled << QStringLiteral("\u00e9") << "XYZ"
        << "12 00 16 00 10 10 00 7F 07 6F 08 00 00 00 00 00 58 59 5A 34 12 78 56 34 12";
}

void TestDisplayIdBlockEditors::vendorIdTakesAscii()
{
    QFETCH(T_TYPE_VENDOR, type);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, written);
    QString text;
    // type runs the whole edit and returns the written bytes. text receives the field contents
    // seen just before the write.
    const QByteArray bytes = type(typed, &text);
    QCOMPARE(text, shown);
    QCOMPARE(ToHex(bytes), written);
}

void TestDisplayIdBlockEditors::tiledBezelBytesComeBack_data()
{
    QTest::addColumn<QString>("bytes");
    // Payload byte 0 bit 6 is the bezel flag, bytes 8-12 the multiplier and
    // the four bezel sizes.
    QTest::newRow("flag, multiplier 0, sizes 1-4")
        << "12 00 16 40 00 00 00 00 00 00 00 00 01 02 03 04 41 42 43 00 00 00 00 00 00";
    QTest::newRow("no flag, bytes 8-12 set")
        << "12 00 16 00 00 00 00 00 00 00 00 03 01 02 03 04 41 42 43 00 00 00 00 00 00";
}

void TestDisplayIdBlockEditors::tiledBezelBytesComeBack()
{
    QFETCH(QString, bytes);
    // Pairs the tiled editor's load slot with its write slot for one load -> write pass over the
    // given bytes.
    const T_ROUND_TRIP roundTrip = RoundTrip(&CLASS_DISPLAY_ID_TILED_DESCRIPTOR::UpdateTiledDisplayTopology,
                                             &CLASS_DISPLAY_ID_TILED_DESCRIPTOR::SaveCurrentConfiguration);
    // The result is compared as text against the row string, so each row must be spelt exactly as
    // ToHex spells bytes.
    QCOMPARE(ToHex(roundTrip(Hex(qPrintable(bytes)))), bytes);
}

QTEST_MAIN(TestDisplayIdBlockEditors)
#include "tst_GUI_DisplayIdBlockEditors.moc"
