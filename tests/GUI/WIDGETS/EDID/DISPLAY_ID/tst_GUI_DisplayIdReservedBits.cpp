// Reserved bits and reserved codes of every DisplayID block kind, one at a
// time: a block that carries one is read by its model, loaded into its
// editor, written back by the editor and must give exactly the bytes it was
// read from.

#include <functional>

#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassAdditionalCeaData.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassCeaTimingStandard.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassColorCharacteristics.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDetailedTimingType1.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDetailedTimingType2.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDetailedTimingType6.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassDisplayDeviceData.h"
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
#include "DisplayIdRoundTripSupport.h"
#include "TestData.h"

namespace
{
// One block kind: a block of it, its round trip, its reserved bits as
// (byte of the block, bit) pairs and its reserved codes as (byte, mask,
// code) triples.
struct T_KIND
{
    // Used as the data row tag in fixturesComeBack_data and as the leading text of every
    // reservedComesBack row name, so each name must differ from the others.
    const char* name;
    // Parsed by Hex into the block's bytes. Byte 2 is the payload length (0x0F = 15 bytes follow
    // in the first fixture), so payload byte n is block byte n + 3; the bits and codes lists below
    // count from the start of the block, header included.
    const char* fixture;
    // Called with the block bytes and gives back what the editor wrote. RoundTrip pairs the
    // editor's load slot with its write slot.
    T_ROUND_TRIP roundTrip;
    // Each pair is flipped on its own, giving one row per pair. For example, "Payload byte 14 bits
    // 3-0" of the video timing range becomes block bytes 17, bits 0 to 3.
    QList<QPair<int, int>> bits;
    // The masked bits are cleared and the code is ORed in, so the code must already sit at the
    // mask's position: 0x20 under mask 0x70 is value 2 in bits 6-4.
    QList<std::array<int, 3>> codes;
    // Header byte 1 bits 7-3 are the block's flags, shown in a "Flags" spin.
    bool flagsSpin;
};

// Bits 0 to 7 of one byte.
QList<QPair<int, int>> AllBits(int byte)
{
    QList<QPair<int, int>> bits;
    // Gives eight (byte, bit) pairs for bits 0 to 7, used where a whole byte is reserved, as in
    // timing type V.
    for (int bit = 0; bit < 8; ++bit)
        bits.append({byte, bit});
    return bits;
}

// Built on the first call and kept for the life of the process, so both data functions see the
// same kinds in the same order, and rows come out in list order.
const QList<T_KIND>& Kinds()
{
    // Each fixture is also checked unchanged by fixturesComeBack. That way, a failing reserved row
    // points at the bit or code it set and not at the fixture itself.
    static const QList<T_KIND> kinds = {
        {"product identification",
         "00 00 0F 41 42 43 34 12 78 56 34 12 05 14 03 58 59 5A",
         RoundTrip(&CLASS_DISPLAYID_PRODUCT_IDENTIFICATION::SLOT_UpdateProductIdentification,
                   &CLASS_DISPLAYID_PRODUCT_IDENTIFICATION::SLOT_WriteProductIdentification),
         {},
         {},
         true},
        {"display parameters",
         "01 00 0C D2 04 6A 03 80 07 38 04 A5 78 4E 77",
         RoundTrip(&CLASS_GUI_DISPLAY_PARAMETERS::SLOT_UpdateDisplayParameters,
                   &CLASS_GUI_DISPLAY_PARAMETERS::SaveCurrentConfiguration),
         {},
         {},
         true},
        // Colour space codes 9-255 are reserved (the block has primaries 0).
        {"colour characteristics",
         "02 01 05 01 04 8A 41 52",
         RoundTrip(&CLASS_GUI_COLOR_CHARACTERISTICS::SLOT_UpdateColorCharacteristics,
                   &CLASS_GUI_COLOR_CHARACTERISTICS::SaveCurrentConfiguration),
         {},
         {{4, 0xFF, 0x09}, {4, 0xFF, 0x0F}, {4, 0xFF, 0xFF}},
         false},
        // Aspect codes 9-15 are reserved.
        {"timing type I",
         "03 00 14 01 1D 00 C8 80 07 17 00 57 00 2B 00 37 04 2C 00 03 00 04 00",
         RoundTrip(&CLASS_DETAILED_TIMING_TYPE1::SLOT_UpdateTiming,
                   &CLASS_DETAILED_TIMING_TYPE1::SLOT_WriteTiming),
         {},
         {{6, 0x0F, 9},
          {6, 0x0F, 10},
          {6, 0x0F, 11},
          {6, 0x0F, 12},
          {6, 0x0F, 13},
          {6, 0x0F, 14},
          {6, 0x0F, 15}},
         true},
        // Descriptor byte 3 bits 1-0 and byte 8 bits 7-4.
        {"timing type II",
         "04 00 0B 01 3A 00 0C EF 44 A4 37 04 2C 34",
         RoundTrip(&CLASS_DETAILED_TIMING_TYPE2::SLOT_UpdateTiming,
                   &CLASS_DETAILED_TIMING_TYPE2::SLOT_WriteTiming),
         {{6, 0}, {6, 1}, {11, 4}, {11, 5}, {11, 6}, {11, 7}},
         {},
         true},
        // Timing formula codes 2-7 and aspect codes 9-15 are reserved.
        {"timing type III",
         "05 00 03 04 EF 3B",
         RoundTrip(&CLASS_SHORT_TIMING_TYPE3::SLOT_UpdateTiming, &CLASS_SHORT_TIMING_TYPE3::SLOT_WriteTiming),
         {},
         {{3, 0x70, 0x20}, {3, 0x70, 0x30}, {3, 0x70, 0x70}, {3, 0x0F, 9}, {3, 0x0F, 12}, {3, 0x0F, 15}},
         true},
        // Header byte 1 bits 5-3, and code type 3.
        {"timing type IV",
         "06 41 02 10 04",
         RoundTrip(&CLASS_SHORT_TIMING_TYPE4::SLOT_UpdateTiming, &CLASS_SHORT_TIMING_TYPE4::SLOT_WriteTiming),
         {{1, 3}, {1, 4}, {1, 5}},
         {{1, 0xC0, 0xC0}},
         false},
        // Descriptor byte 0 bits 3-2 and the whole byte 1.
        {"timing type V",
         "11 00 07 00 00 7F 07 37 04 3B",
         RoundTrip(&CLASS_SHORT_TIMING_TYPE5::SLOT_UpdateTiming, &CLASS_SHORT_TIMING_TYPE5::SLOT_WriteTiming),
         QList<QPair<int, int>>({{3, 2}, {3, 3}}) + AllBits(4),
         {},
         true},
        // Descriptor bytes 4 and 6 bit 6 (above the 14-bit active counts) and
        // byte 13 bit 4.
        {"timing type VI",
         "13 00 0E 13 44 02 7F 07 37 04 17 57 01 2B 2C 03 04",
         RoundTrip(&CLASS_DETAILED_TIMING_TYPE6::SLOT_UpdateTiming,
                   &CLASS_DETAILED_TIMING_TYPE6::SLOT_WriteTiming),
         {{7, 6}, {9, 6}, {16, 4}},
         {},
         true},
        {"VESA timing standard",
         "07 00 0A 00 00 FF 01 00 00 00 00 00 80",
         RoundTrip(&CLASS_VESA_TIMING_STANDARD_DMT::SLOT_UpdateTiming,
                   &CLASS_VESA_TIMING_STANDARD_DMT::SLOT_WriteTiming),
         {},
         {},
         true},
        {"CEA timing standard",
         "08 00 08 21 00 00 80 00 00 00 01",
         RoundTrip(&CLASS_CEA_TIMING_STANDARD_GUI::SLOT_UpdateTiming,
                   &CLASS_CEA_TIMING_STANDARD_GUI::SLOT_WriteTiming),
         {},
         {},
         true},
        // Payload byte 14 bits 3-0.
        {"video timing range",
         "09 00 0F DF 07 00 40 42 0F 1E 5A A0 00 30 4B 0A 00 F5",
         RoundTrip(&CLASS_VIDEO_TIMING_RANGE_GUI::SLOT_UpdateVideoTimingRangeLimits,
                   &CLASS_VIDEO_TIMING_RANGE_GUI::SaveCurrentConfiguration),
         {{17, 0}, {17, 1}, {17, 2}, {17, 3}},
         {},
         true},
        {"product serial number",
         "0A 00 04 41 42 43 44",
         RoundTrip(&CLASS_PRODUCT_SERIAL_NUMBER_GUI::SLOT_UpdateProductSerialNumber,
                   &CLASS_PRODUCT_SERIAL_NUMBER_GUI::SaveCurrentConfiguration),
         {},
         {},
         true},
        {"general purpose ASCII string",
         "0B 00 03 61 0A 62",
         RoundTrip(&CLASS_GENERAL_PURPOSE_ASCII_STRING_GUI::SLOT_UpdateGeneralPurposeAsciiString,
                   &CLASS_GENERAL_PURPOSE_ASCII_STRING_GUI::SaveCurrentConfiguration),
         {},
         {},
         true},
        // Payload byte 1 bits 1-0 and byte 11 bits 7-4.
        {"display device",
         "0C 00 0D 15 5C 80 07 38 04 4E 96 03 1D 1D 38 85",
         RoundTrip(&CLASS_GUI_DISPLAY_DEVICE::SLOT_UpdateDisplayDevice,
                   &CLASS_GUI_DISPLAY_DEVICE::SaveCurrentConfiguration),
         {{4, 0}, {4, 1}, {14, 4}, {14, 5}, {14, 6}, {14, 7}},
         {},
         true},
        // The bits above each field.
        {"interface power sequencing",
         "0D 00 06 FF 3F 3F 7F 3F 3F",
         RoundTrip(&CLASS_INTERFACE_POWER_SEQUENCING_GUI::SLOT_UpdateInterfacePowerSequencing,
                   &CLASS_INTERFACE_POWER_SEQUENCING_GUI::SaveCurrentConfiguration),
         {{4, 6}, {4, 7}, {5, 6}, {5, 7}, {6, 7}, {7, 6}, {7, 7}, {8, 6}, {8, 7}},
         {},
         true},
        // Header byte 1 bit 3 and payload byte 0 bits 4-0.
        {"transfer characteristics",
         "0E 31 05 00 04 01 80 FF",
         RoundTrip(&CLASS_TRANSFER_CHARACTERISTICS_GUI::SLOT_UpdateTransferCharacteristics,
                   &CLASS_TRANSFER_CHARACTERISTICS_GUI::SaveCurrentConfiguration),
         {{1, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}},
         {},
         false},
        // Payload byte 5 bits 7-3 and byte 7 bits 5-4.
        {"display interface",
         "0F 00 0A A2 12 3F 0E 1F 01 14 43 1F 05",
         RoundTrip(&CLASS_GUI_DISPLAY_INTERFACE::SLOT_UpdateDisplayInterface,
                   &CLASS_GUI_DISPLAY_INTERFACE::SaveCurrentConfiguration),
         {{8, 3}, {8, 4}, {8, 5}, {8, 6}, {8, 7}, {10, 4}, {10, 5}},
         {},
         true},
        // Header byte 1 bits 5-3.
        {"stereo display interface",
         "10 01 03 02 00 00",
         RoundTrip(&CLASS_STEREO_DISPLAY_INTERFACE_GUI::SLOT_UpdateStereoDisplayInterface,
                   &CLASS_STEREO_DISPLAY_INTERFACE_GUI::SaveCurrentConfiguration),
         {{1, 3}, {1, 4}, {1, 5}},
         {},
         false},
        // Payload byte 0 bit 5.
        {"tiled display topology",
         "12 00 16 C2 11 00 00 FF 0E 6F 08 0A 05 06 07 08 41 42 43 34 12 78 56 34 12",
         RoundTrip(&CLASS_DISPLAY_ID_TILED_DESCRIPTOR::UpdateTiledDisplayTopology,
                   &CLASS_DISPLAY_ID_TILED_DESCRIPTOR::SaveCurrentConfiguration),
         {{3, 5}},
         {},
         true},
        {"vendor-specific",
         "7F 00 06 00 00 1B 01 02 FF",
         RoundTrip(&CLASS_VENDOR_SPECIFIC_GUI::SLOT_UpdateProductSerialNumber,
                   &CLASS_VENDOR_SPECIFIC_GUI::SaveCurrentConfiguration),
         {},
         {},
         true},
        {"CTA data",
         "81 00 05 E2 00 C0 47 01",
         RoundTrip(&CLASS_ADDITIONAL_CEA_DATA_GUI::SLOT_UpdateAdditionalCeaData,
                   &CLASS_ADDITIONAL_CEA_DATA_GUI::SaveCurrentConfiguration),
         {},
         {},
         true},
    };
    // Returned by reference; callers copy any list they want to extend, as reservedComesBack_data
    // does with bits.
    return kinds;
}
} // namespace

// Two data-driven checks: each kind's fixture as it is, and each fixture with one reserved bit
// flipped or one reserved code written. Both must come back byte for byte.
class TestDisplayIdReservedBits : public QObject
{
    Q_OBJECT

private slots:
    // One row per kind, carrying the fixture bytes and the kind's round trip.
    void fixturesComeBack_data();
    void fixturesComeBack();
    // One row per reserved bit and per reserved code of every kind; kinds with neither, and
    // without flagsSpin, add no row.
    void reservedComesBack_data();
    void reservedComesBack();
};

void TestDisplayIdReservedBits::fixturesComeBack_data()
{
    // T_ROUND_TRIP as a column type needs a registered metatype for QFETCH.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<T_ROUND_TRIP>("roundTrip");
    // The kind's name alone names the row, since each kind gives exactly one row here.
    for (const T_KIND& kind : Kinds())
        QTest::newRow(kind.name) << Hex(kind.fixture) << kind.roundTrip;
}

void TestDisplayIdReservedBits::fixturesComeBack()
{
    // The fixtures themselves, without a reserved bit set.
    QFETCH(QByteArray, bytes);
    QFETCH(T_ROUND_TRIP, roundTrip);
    // Both sides go through ToHex, so a failure prints the two blocks as hex text, where the
    // differing byte can be seen.
    QCOMPARE(ToHex(roundTrip(bytes)), ToHex(bytes));
}

void TestDisplayIdReservedBits::reservedComesBack_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<T_ROUND_TRIP>("roundTrip");
    for (const T_KIND& kind : Kinds())
    {
        // Parsed once per kind; every row below starts from its own copy of these bytes.
        const QByteArray fixture = Hex(kind.fixture);
        // A copy, so the flag bits appended next never reach the shared static list.
        QList<QPair<int, int>> bits = kind.bits;
        if (kind.flagsSpin)
        {
            // Kinds with a Flags spin get header byte 1 bits 3 to 7 as five more reserved bits.
            // For example, product identification, with empty bits and codes, still yields five
            // rows.
            for (int bit = 3; bit < 8; ++bit)
                bits.append({1, bit});
        }
        // One bit flipped at a time.
        for (const QPair<int, int>& bit : bits)
        {
            // A fresh copy per row, so each row differs from the fixture in exactly one bit.
            QByteArray bytes = fixture;
            // XOR flips only that bit. For timing type II, byte 6 is 0x0C and bit 0 makes it 0x0D.
            // The byte is read through Byte before the shift mask is applied.
            bytes[bit.first] = static_cast<char>(static_cast<Byte>(bytes.at(bit.first)) ^ (1 << bit.second));
            // The name holds kind, byte, bit and the changed bytes in hex, which keeps rows
            // distinct and shows the input of a failing row.
            QTest::newRow(qPrintable(QStringLiteral("%1, byte %2 bit %3 (%4)")
                                         .arg(QLatin1String(kind.name))
                                         .arg(bit.first)
                                         .arg(bit.second)
                                         .arg(ToHex(bytes))))
                << bytes << kind.roundTrip;
        }
        // Codes that are reserved as values rather than as single bits; one row per listed code.
        for (const std::array<int, 3>& code : kind.codes)
        {
            QByteArray bytes = fixture;
            // Clear under the mask, then OR the code in. For timing type I, byte 6 is 0xC8 and {6,
            // 0x0F, 9} gives (0xC8 & ~0x0F) | 0x09 = 0xC9; for timing type III, byte 3 is 0x04 and
            // {3, 0x70, 0x20} gives 0x24.
            bytes[code[0]] = static_cast<char>((static_cast<Byte>(bytes.at(code[0])) & ~code[1]) | code[2]);
            // The code is printed as two hex digits with a leading zero, so 9 shows as "09".
            QTest::newRow(qPrintable(QStringLiteral("%1, byte %2 code %3 (%4)")
                                         .arg(QLatin1String(kind.name))
                                         .arg(code[0])
                                         .arg(code[2], 2, 16, QLatin1Char('0'))
                                         .arg(ToHex(bytes))))
                << bytes << kind.roundTrip;
        }
    }
}

void TestDisplayIdReservedBits::reservedComesBack()
{
    QFETCH(QByteArray, bytes);
    QFETCH(T_ROUND_TRIP, roundTrip);
    // The model must keep the reserved bit or code while reading, and the editor must write it
    // back unchanged; any dropped or normalised bit makes the hex differ.
    QCOMPARE(ToHex(roundTrip(bytes)), ToHex(bytes));
}

// Creates the application object Qt Test needs for the widgets and runs every private slot of the
// class.
QTEST_MAIN(TestDisplayIdReservedBits)
#include "tst_GUI_DisplayIdReservedBits.moc"
