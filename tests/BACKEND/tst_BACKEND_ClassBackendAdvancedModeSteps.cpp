// The advanced back-end's steps, kind by kind: read (the model or the loaded
// bytes -> the values an editor shows), show (values -> editor), take (editor
// -> values) and write (values -> the model being built), in the base block,
// CEA-861 and DisplayID. Each row of a table pairs the four steps of one kind;
// a record or a block of another kind is refused, and a number no kind has
// has no steps.

#include <memory>

#include <QtTest>

#include "AdvancedModeTestSupport.h"
#include "BACKEND/Backend_ClassBackendAdvancedMode.h"
#include "BACKEND/Backend_ClassBackendAdvancedModeSteps.h"
#include "EditorTestSupport.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedCeaWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedDisplayIdWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedModeWidget.h"
#include "MODULES/QT_EDID/EDID_Class.h"
#include "MODULES/QT_EDID/EXTENSIONS/DISPLAYID_DATA_BLOCKS/EDID_ClassAbstractDataBlock.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "TestData.h"
#include "TraceCapture.h"

using namespace ADVANCED_MODE_STEPS;

namespace
{
// The base block every rebuild starts from, in version 1.3.
const char* const TEMPLATE_13 = "00 FF FF FF FF FF FF 00 46 D2 00 00 00 00 00 00 00 00 01 03";

// An EDID 1.4 base block: the template with bytes 20-23 (input, sizes,
// gamma) as given.
QByteArray Base14(const char* bytes20To23)
{
    QByteArray base = Hex("00 FF FF FF FF FF FF 00 46 D2 00 00 00 00 00 00 00 00 01 04") + Hex(bytes20To23);
    base.append(QByteArray(128 - base.size(), '\0'));
    return WithChecksum(base);
}

// A real 1.3 base block followed by one extension.
QByteArray BaseWithOneExtension()
{
    QByteArray base = ValidBaseBlock13();
    base[126] = 1;
    return WithChecksum(base);
}

// A CEA-861 revision 3 block whose data blocks are the given bytes.
QByteArray Cea(const QByteArray& blocks)
{
    QByteArray cea = Hex("02 03 00 00") + blocks;
    cea[2] = static_cast<char>(4 + blocks.size());
    cea.append(QByteArray(128 - cea.size(), '\0'));
    return WithChecksum(cea);
}

// The data blocks of a CEA-861 block (bytes 4 to the offset of byte 2).
QByteArray CeaArea(const QByteArray& cea)
{
    const int end = static_cast<quint8>(cea.at(2));
    return cea.mid(4, qMax(0, end - 4));
}

// A DisplayID 1.3 extension whose section holds the given data blocks, with
// its section checksum.
QByteArray DisplayIdExtension(const QByteArray& blocks)
{
    QByteArray block = Hex("70 13 00 00 00") + blocks;
    block[2] = static_cast<char>(blocks.size());
    quint8 sum = 0;
    for (int i = 1; i < block.size(); ++i)
        sum = static_cast<quint8>(sum + static_cast<quint8>(block.at(i)));
    block.append(static_cast<char>(static_cast<quint8>(0x100 - sum)));
    block.append(QByteArray(128 - block.size(), '\0'));
    return WithChecksum(block);
}

const T_BASE_STEPS* BaseStepsOf(T_GUI_EDID_BLOCKS page)
{
    for (const T_BASE_STEPS& steps : BASE_STEPS)
        if (steps.page == page)
            return &steps;
    return nullptr;
}
} // namespace

class TestBackendAdvancedModeSteps : public QObject
{
    Q_OBJECT

private slots:
    void basePageStepsWriteTheirOwnBytes_data();
    void basePageStepsWriteTheirOwnBytes();
    void baseValuesAreReadInTheOrderOfTheBytes_data();
    void baseValuesAreReadInTheOrderOfTheBytes();
    void ceaStepsGiveBackTheirBlock_data();
    void ceaStepsGiveBackTheirBlock();
    void ceaStepsRefuseARecordOfAnotherKind_data();
    void ceaStepsRefuseARecordOfAnotherKind();
    void ceaKindsWithoutSteps_data();
    void ceaKindsWithoutSteps();
    void displayIdStepsGiveBackTheirBlock_data();
    void displayIdStepsGiveBackTheirBlock();
    void displayIdStepsRefuseABlockOfAnotherClass_data();
    void displayIdStepsRefuseABlockOfAnotherClass();
    void displayIdKindsWithoutSteps_data();
    void displayIdKindsWithoutSteps();
};

void TestBackendAdvancedModeSteps::basePageStepsWriteTheirOwnBytes_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("first");
    QTest::addColumn<QByteArray>("bytes");
    // The bytes of ValidBaseBlock13() (an analog 1.3 monitor) at each page.
    QTest::newRow("vendor and product")
        << int(GUI_EDID_VENDOR_PRODUCT_ID) << 8 << Hex("4C 2D FF 06 00 00 00 00 0B 11");
    QTest::newRow("video input") << int(GUI_EDID_VIDEO_INPUT_DEFINITION) << 20 << Hex("68");
    QTest::newRow("screen size") << int(GUI_EDID_SCREEN_SIZE) << 21 << Hex("2F 1A");
    QTest::newRow("gamma") << int(GUI_EDID_TRANSFER_CHARACTERISTICS) << 23 << Hex("78");
    QTest::newRow("feature support") << int(GUI_EDID_FEATURE_SUPPORT) << 24 << Hex("2A");
    QTest::newRow("chromaticity") << int(GUI_EDID_CHROMATICITY) << 25 << Hex("EE 91 A3 54 4C 99 26 0F 50 54");
    QTest::newRow("established timings") << int(GUI_EDID_ESTABLISHED_TIMINGS) << 35 << Hex("BF EF 80");
    QTest::newRow("standard timings")
        << int(GUI_EDID_STANDARD_TIMINGS) << 38 << Hex("71 4F 81 00 81 40 81 80 95 00 95 0F A9 40 B3 00");
    QTest::newRow("descriptors") << int(GUI_EDID_DETAILED_DESCRIPTORS) << 54
                                 << Hex("21 39 90 30 62 1A 27 40 68 B0 36 00 DA 0B 11 00 00 1C"
                                        "00 00 00 FD 00 38 4B 1E 51 0E 00 0A 20 20 20 20 20 20"
                                        "00 00 00 FC 00 53 79 6E 63 4D 61 73 74 65 72 0A 20 20"
                                        "00 00 00 FF 00 48 39 58 51 37 30 30 30 30 36 0A 20 20");
}

void TestBackendAdvancedModeSteps::basePageStepsWriteTheirOwnBytes()
{
    // The row of a page reads the page's values from a loaded EDID, and
    // writes them into the template: the page's bytes come back, and no
    // other byte changes (the checksum aside).
    QFETCH(int, page);
    QFETCH(int, first);
    QFETCH(QByteArray, bytes);
    const T_BASE_STEPS* steps = BaseStepsOf(static_cast<T_GUI_EDID_BLOCKS>(page));
    QVERIFY(steps != nullptr);
    T_BASE_VALUES values;
    steps->read(CLASS_EDID(ValidBaseBlock13()), values);
    CLASS_EDID edid(BaseTemplate());
    edid.SetVersionAndRevision(QVersionNumber(1, 3));
    steps->write(values, edid);
    QByteArray written;
    edid.GetRawData(written);
    QByteArray expected = Hex(TEMPLATE_13);
    expected.append(QByteArray(128 - expected.size(), '\0'));
    expected.replace(first, bytes.size(), bytes);
    QCOMPARE(ToHex(written.left(127)), ToHex(expected.left(127)));
}

void TestBackendAdvancedModeSteps::baseValuesAreReadInTheOrderOfTheBytes_data()
{
    QTest::addColumn<QByteArray>("base");
    QTest::addColumn<QStringList>("traces");
    // The getters that refuse: byte 20 (the input record of the other kind),
    // bytes 21-22 (sizes or ratio), byte 23 (FF: gamma in an extension).
    QTest::newRow("analog, landscape ratio, gamma FF")
        << Base14("00 4F 00 FF")
        << QStringList({QStringLiteral("The video input is not a digital input"),
                        QStringLiteral("The current stored informations are not the screen size"),
                        QStringLiteral("Gamma value defined in another extension")});
    QTest::newRow("digital, sizes, gamma FF")
        << Base14("80 30 1B FF")
        << QStringList({QStringLiteral("The video input is not an analog input"),
                        QStringLiteral("The current stored information are not the aspect ratio"),
                        QStringLiteral("Gamma value defined in another extension")});
    QTest::newRow("analog, portrait ratio, gamma 2.2")
        << Base14("00 00 4F 78")
        << QStringList({QStringLiteral("The video input is not a digital input"),
                        QStringLiteral("The current stored informations are not the screen size")});
}

void TestBackendAdvancedModeSteps::baseValuesAreReadInTheOrderOfTheBytes()
{
    // The pages are read in the order of their bytes (not in the order the
    // assembly writes them, where the gamma comes second): what the getters
    // trace follows the block.
    QFETCH(QByteArray, base);
    QFETCH(QStringList, traces);
    const QStringList known = {QStringLiteral("The video input is not a digital input"),
                               QStringLiteral("The video input is not an analog input"),
                               QStringLiteral("The current stored informations are not the screen size"),
                               QStringLiteral("The current stored information are not the aspect ratio"),
                               QStringLiteral("Gamma value defined in another extension")};
    const CLASS_EDID edid(base);
    QVERIFY(edid.IsValid());
    TraceCapture capture;
    ReadBaseValues(edid);
    QStringList found;
    for (const QString& message : capture.Messages())
        for (const QString& text : known)
            if (message.contains(text))
                found << text;
    QCOMPARE(found, traces);
}

void TestBackendAdvancedModeSteps::ceaStepsGiveBackTheirBlock_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("video data") << int(GUI_CEA_VIDEO_DATA) << Hex("42 10 04") << Hex("42 10 04");
    QTest::newRow("audio data") << int(GUI_CEA_AUDIO_DATA) << Hex("23 09 07 07") << Hex("23 09 07 07");
    QTest::newRow("speaker allocation")
        << int(GUI_CEA_SPEAKER_ALLOCATION) << Hex("83 01 00 00") << Hex("83 01 00 00");
    QTest::newRow("colorimetry") << int(GUI_CEA_COLORIMETRY) << Hex("E3 05 03 01") << Hex("E3 05 03 01");
    // Only the extended tag: the record read is all 0, and the adder writes
    // it with its byte of flags.
    QTest::newRow("video capability of length 1")
        << int(GUI_CEA_VIDEO_CAPABILITY) << Hex("E1 00") << Hex("E2 00 00");
}

void TestBackendAdvancedModeSteps::ceaStepsGiveBackTheirBlock()
{
    // Without an editor (the load's check): write(read(model)). With the
    // editor the loader filled (show(read(model))): write(take(editor)).
    // Both give the same data block.
    QFETCH(int, kind);
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, expected);
    const QByteArray cea = Cea(block);
    const CLASS_EXTENSION_CEA_861 model(cea);
    QCOMPARE(ToHex(CeaRoundTrip(model, kind, 0)), ToHex(expected));

    DialogResponder dialogs;
    T_MODE mode;
    mode.backend.LoadEdid(CLASS_EDID(BaseWithOneExtension() + cea));
    Pump();
    BuildEveryEditor(mode.widget);
    Pump();
    QCOMPARE(mode.widget.GetCeaWidgets().size(), 1);
    CLASS_ABSTRACT_EDID_WIDGET* editor =
        mode.widget.GetCeaWidgets().at(0)->GetBuiltEditor(static_cast<T_GUI_CEA_BLOCKS>(kind), 0);
    QVERIFY(editor != nullptr);
    QCOMPARE(ToHex(CeaArea(CeaEditorOutput(kind, editor))), ToHex(expected));
    CLASS_EXTENSION_CEA_861 extension(CeaTemplate());
    QVERIFY(CeaWriteEditor(kind, editor, extension));
    QByteArray written;
    extension.GetRawData(written);
    QCOMPARE(ToHex(CeaArea(written)), ToHex(expected));
}

void TestBackendAdvancedModeSteps::ceaStepsRefuseARecordOfAnotherKind_data()
{
    QTest::addColumn<int>("reader");
    QTest::addColumn<int>("writer");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("area");
    QTest::newRow("video to video") << int(GUI_CEA_VIDEO_DATA) << int(GUI_CEA_VIDEO_DATA) << true
                                    << Hex("42 10 04");
    QTest::newRow("audio to audio") << int(GUI_CEA_AUDIO_DATA) << int(GUI_CEA_AUDIO_DATA) << true
                                    << Hex("23 09 07 07");
    QTest::newRow("video to audio") << int(GUI_CEA_VIDEO_DATA) << int(GUI_CEA_AUDIO_DATA) << false
                                    << QByteArray();
    QTest::newRow("audio to video") << int(GUI_CEA_AUDIO_DATA) << int(GUI_CEA_VIDEO_DATA) << false
                                    << QByteArray();
    QTest::newRow("speaker allocation to colorimetry")
        << int(GUI_CEA_SPEAKER_ALLOCATION) << int(GUI_CEA_COLORIMETRY) << false << QByteArray();
}

void TestBackendAdvancedModeSteps::ceaStepsRefuseARecordOfAnotherKind()
{
    // The record between the steps is the kind's own: a writer handed the
    // record of another kind writes nothing and says so.
    QFETCH(int, reader);
    QFETCH(int, writer);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, area);
    const CLASS_EXTENSION_CEA_861 model(Cea(Hex("42 10 04 23 09 07 07 83 01 00 00")));
    CLASS_EXTENSION_CEA_861 extension(CeaTemplate());
    QCOMPARE(bool(CEA_STEPS[writer].write(CEA_STEPS[reader].read(model, 0), extension)), accepted);
    QByteArray written;
    extension.GetRawData(written);
    QCOMPARE(ToHex(CeaArea(written)), ToHex(area));
}

void TestBackendAdvancedModeSteps::ceaKindsWithoutSteps_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("-1") << -1;
    QTest::newRow("header") << int(GUI_CEA_HEADER);
    QTest::newRow("past the last kind") << int(GUI_CEA_BLOCK_COUNT);
}

void TestBackendAdvancedModeSteps::ceaKindsWithoutSteps()
{
    // A number no kind of data block has: nothing is shown, taken or
    // written.
    QFETCH(int, kind);
    const CLASS_EXTENSION_CEA_861 model(Cea(Hex("42 10 04")));
    CeaShowLoaded(model, kind, 0, nullptr);
    CLASS_EXTENSION_CEA_861 extension(CeaTemplate());
    QVERIFY(!CeaWriteEditor(kind, nullptr, extension));
    QByteArray written;
    extension.GetRawData(written);
    QCOMPARE(ToHex(written.left(4)), ToHex(Hex("02 03 04 70")));
    QCOMPARE(ToHex(CeaRoundTrip(model, kind, 0)), QString());
    QCOMPARE(ToHex(CeaArea(CeaEditorOutput(kind, nullptr))), QString());
}

void TestBackendAdvancedModeSteps::displayIdStepsGiveBackTheirBlock_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QByteArray>("expected");
    const char* productId = "00 00 0F 41 42 43 34 12 78 56 34 12 05 14 03 58 59 5A";
    QTest::newRow("product identification")
        << int(GUI_DISPLAY_ID_PRODUCT_IDENTIFICATION) << Hex(productId) << Hex(productId);
    const char* parameters = "01 00 0C D2 04 6A 03 80 07 38 04 A5 78 4E 77";
    QTest::newRow("display parameters")
        << int(GUI_DISPLAY_ID_DISPLAY_PARAMETERS) << Hex(parameters) << Hex(parameters);
    const char* typeI = "03 00 14 01 1D 00 C8 80 07 17 00 57 00 2B 00 37 04 2C 00 03 00 04 00";
    QTest::newRow("timing type I") << int(GUI_DISPLAY_ID_TIMING_TYPE_I) << Hex(typeI) << Hex(typeI);
    // A byte after the last 20-byte descriptor: read keeps it, encoding the
    // fields again (write, or the editor's own) leaves it out.
    QTest::newRow("timing type I, stray byte")
        << int(GUI_DISPLAY_ID_TIMING_TYPE_I)
        << Hex("03 00 15 01 1D 00 C8 80 07 17 00 57 00 2B 00 37 04 2C 00 03 00 04 00 55") << Hex(typeI);
    QTest::newRow("timing type IV") << int(GUI_DISPLAY_ID_TIMING_TYPE_IV) << Hex("06 41 02 10 04")
                                    << Hex("06 41 02 10 04");
}

void TestBackendAdvancedModeSteps::displayIdStepsGiveBackTheirBlock()
{
    // read keeps the loaded bytes as they are; write(read(bytes)) encodes
    // the block's fields again; the editor the loader handed a block
    // (show(read(bytes))) gives the same bytes through take.
    QFETCH(int, kind);
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, expected);
    const std::unique_ptr<CLASS_ABSTRACT_DATA_BLOCK> read(DisplayIdReadLoaded(kind, block));
    QVERIFY(read != nullptr);
    QCOMPARE(ToHex(read->GetRawData()), ToHex(block));
    QCOMPARE(ToHex(DisplayIdRoundTrip(DISPLAY_ID_STEPS_TABLE[kind], block)), ToHex(expected));

    DialogResponder dialogs;
    T_MODE mode;
    mode.backend.LoadEdid(CLASS_EDID(BaseWithOneExtension() + DisplayIdExtension(block)));
    Pump();
    BuildEveryEditor(mode.widget);
    Pump();
    QCOMPARE(mode.widget.GetDisplayIdWidgets().size(), 1);
    CLASS_ABSTRACT_EDID_WIDGET* editor = mode.widget.GetDisplayIdWidgets().at(0)->GetBuiltEditor(
        static_cast<T_GUI_DISPLAY_ID_BLOCKS>(kind), 0);
    QVERIFY(editor != nullptr);
    QCOMPARE(ToHex(DisplayIdEditorOutput(DISPLAY_ID_STEPS_TABLE[kind], editor)), ToHex(expected));
    const std::unique_ptr<CLASS_ABSTRACT_DATA_BLOCK> taken(DisplayIdTakeEditor(kind, editor));
    QVERIFY(taken != nullptr);
    QCOMPARE(ToHex(taken->GetRawData()), ToHex(expected));
}

void TestBackendAdvancedModeSteps::displayIdStepsRefuseABlockOfAnotherClass_data()
{
    QTest::addColumn<int>("reader");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<int>("writer");
    QTest::addColumn<QByteArray>("written");
    const QByteArray typeI = Hex("03 00 14 01 1D 00 C8 80 07 17 00 57 00 2B 00 37 04 2C 00 03 00 04 00");
    const QByteArray typeIV = Hex("06 41 02 10 04");
    QTest::newRow("type I to type I")
        << int(GUI_DISPLAY_ID_TIMING_TYPE_I) << typeI << int(GUI_DISPLAY_ID_TIMING_TYPE_I) << typeI;
    QTest::newRow("type IV to type IV")
        << int(GUI_DISPLAY_ID_TIMING_TYPE_IV) << typeIV << int(GUI_DISPLAY_ID_TIMING_TYPE_IV) << typeIV;
    QTest::newRow("type I to type IV")
        << int(GUI_DISPLAY_ID_TIMING_TYPE_I) << typeI << int(GUI_DISPLAY_ID_TIMING_TYPE_IV) << QByteArray();
    QTest::newRow("type IV to display parameters") << int(GUI_DISPLAY_ID_TIMING_TYPE_IV) << typeIV
                                                   << int(GUI_DISPLAY_ID_DISPLAY_PARAMETERS) << QByteArray();
}

void TestBackendAdvancedModeSteps::displayIdStepsRefuseABlockOfAnotherClass()
{
    // The block between the steps is of the kind's class: a writer handed a
    // block of another class gives no bytes.
    QFETCH(int, reader);
    QFETCH(QByteArray, block);
    QFETCH(int, writer);
    QFETCH(QByteArray, written);
    const std::unique_ptr<CLASS_ABSTRACT_DATA_BLOCK> read = DISPLAY_ID_STEPS_TABLE[reader].read(block);
    QVERIFY(read != nullptr);
    QCOMPARE(ToHex(DISPLAY_ID_STEPS_TABLE[writer].write(*read)), ToHex(written));
}

void TestBackendAdvancedModeSteps::displayIdKindsWithoutSteps_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("-1") << -1;
    QTest::newRow("header") << int(GUI_DISPLAY_ID_HEADER);
    QTest::newRow("past the last kind") << int(GUI_DISPLAY_ID_BLOCK_COUNT);
}

void TestBackendAdvancedModeSteps::displayIdKindsWithoutSteps()
{
    // A number no kind of data block has: no block is made, shown or taken.
    QFETCH(int, kind);
    const QByteArray block = Hex("06 41 02 10 04");
    QVERIFY(DisplayIdReadLoaded(kind, block) == nullptr);
    DisplayIdShowLoaded(kind, block, nullptr);
    QVERIFY(DisplayIdTakeEditor(kind, nullptr) == nullptr);
}

QTEST_MAIN(TestBackendAdvancedModeSteps)
#include "tst_BACKEND_ClassBackendAdvancedModeSteps.moc"
