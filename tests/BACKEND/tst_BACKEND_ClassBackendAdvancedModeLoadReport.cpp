// The open message of the advanced back-end and what an untouched save
// writes, on real dumps' shapes: an EDID held twice in its file, CEA-861
// frames the editors do not lay out as loaded (revision 1, a data block that
// runs past the detailed timings, a reserved tag, padding that holds data),
// DisplayID 2.0, EDID 1.0-1.2, extensions of other kinds. Literal bytes in;
// the saved bytes and every line of the message out.

#include <QCheckBox>
#include <QtTest>

#include "AdvancedModeTestSupport.h"
#include "BACKEND/Backend_ClassBackendAdvancedMode.h"
#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassMonitorSupportWidget.h"
#include "TestData.h"

namespace
{
const QByteArray BASE_TEMPLATE =
    Hex("00FFFFFFFFFFFF0046D2") + QByteArray(8, '\0') + Hex("0104") + QByteArray(107, '\0') + Hex("E9");
const char* const DTD_1080P = "02 3A 80 18 71 38 2D 40 58 2C 45 00 40 84 63 00 00 1E";

// A base block as displays write it (unused standard timings 01 01, the
// 1080p timing in slot 0), patched ("19=02 20=80": decimal offsets, hex
// values), announcing the given number of extensions.
QByteArray Base(int extensions, const QString& patch = QString())
{
    QByteArray base = BASE_TEMPLATE;
    for (int i = 38; i < 54; ++i)
        base[i] = 0x01;
    base.replace(54, 18, Hex(DTD_1080P));
    for (const QString& item : patch.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    {
        const QStringList parts = item.split(QLatin1Char('='));
        base[parts.at(0).toInt()] = char(parts.at(1).toUInt(nullptr, 16));
    }
    base[126] = char(extensions);
    return WithChecksum(base);
}

// A 128-byte block: the given bytes, zeros, then (at 126) the given byte
// and the checksum.
QByteArray Block(const QByteArray& bytes, char byte126 = 0)
{
    QByteArray block = bytes;
    block.append(QByteArray(128 - block.size(), '\0'));
    block[126] = byte126;
    return WithChecksum(block);
}

QByteArray CeaWithTiming()
{
    return Block(Hex("02 03 04 00") + Hex(DTD_1080P));
}

// A revision 1 CEA-861 block as old displays wrote it: one detailed timing
// at byte 4.
QByteArray CeaRevision1()
{
    return Block(Hex("02 01 04 00 1A 36 80 A0 70 38 1F 40 30 20 35 00 06 44 21 00 00 1A"));
}

// An audio block of length 24 at byte 34 where the detailed timings start at
// byte 36, then five detailed timings: rebuilt, they would not fit.
QByteArray CeaBlockPastOffset()
{
    QByteArray bytes =
        Hex("02 03 24 F1 4F 01 02 03 04 05 06 07 90 11 12 13 14 15 16 1F 23 09 07 07 83 01 00 00 "
            "65 03 0C 00 10 00 38 2D");
    for (int i = 0; i < 5; ++i)
        bytes += Hex(DTD_1080P);
    return Block(bytes);
}

// A DisplayID 2.0 section with one Type VII timing, 3840x2160 at 60 Hz.
QByteArray DisplayId20()
{
    QByteArray section =
        Hex("70 20 17 00 00 22 00 14 4F 10 09 00 FF 0E 2F 02 AF 80 57 00 6F 08 59 00 07 80 09 00");
    Byte sum = 0;
    for (int i = 1; i < section.size(); ++i)
        sum = Byte(sum + Byte(section.at(i)));
    section.append(char(Byte(0x100 - sum)));
    return Block(section);
}

// The open message by its parts: the paragraph without a list (the copy of
// the EDID), and the lines under each header, keyed by the header's first
// words.
struct T_MESSAGE
{
    QString copy;
    QStringList lost; // "... will not be saved as they were:"
    QStringList held; // "... cannot be shown whole by their editors ..."
    QStringList kept; // "... until you edit the extension that holds them:"
};

T_MESSAGE Parse(const QString& text)
{
    T_MESSAGE message;
    for (const QString& paragraph : text.split(QStringLiteral("\n\n")))
    {
        QStringList items = paragraph.split(QStringLiteral("\n- "));
        const QString head = items.takeFirst();
        if (items.isEmpty())
            message.copy = head;
        else if (head.contains(QStringLiteral("will not be saved as they were")))
            message.lost = items;
        else if (head.contains(QStringLiteral("cannot be shown whole")))
            message.held = items;
        else if (head.contains(QStringLiteral("until you edit the extension")))
            message.kept = items;
    }
    return message;
}

const QString COPY_TWICE = QStringLiteral(
    "The file holds this EDID twice, one copy after the other; the second copy is not loaded.");
} // namespace

class TestBackendAdvancedModeLoadReport : public QObject
{
    Q_OBJECT

private slots:
    void openTellsAndKeeps_data();
    void openTellsAndKeeps();
    void editedRevision1KeepsItsTimings();
    void untouchedIsNeverShortOfSpace();
};

void TestBackendAdvancedModeLoadReport::openTellsAndKeeps_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<QString>("copy");
    QTest::addColumn<QStringList>("losses");
    QTest::addColumn<QStringList>("kept"); // until the extension is edited

    const QByteArray base0 = Base(0);
    const QByteArray base1 = Base(1);
    const QByteArray cea = CeaWithTiming();

    QTest::newRow("128 bytes written twice")
        << base0 + base0 << base0 << COPY_TWICE << QStringList() << QStringList();
    QTest::newRow("256 bytes written twice")
        << base1 + cea + base1 + cea << base1 + cea << COPY_TWICE << QStringList() << QStringList();
    QTest::newRow("written three times")
        << base0 + base0 + base0 << base0
        << "The file holds this EDID 3 times, one copy after the other; only the first is loaded."
        << QStringList() << QStringList();
    QTest::newRow("the base block again")
        << base1 + cea + base1 << base1 + cea
        << "The file repeats the base block of this EDID after its end; the repeat is not loaded."
        << QStringList() << QStringList();
    QTest::newRow("CEA-861 revision 1")
        << base1 + CeaRevision1() << base1 + CeaRevision1() << QString() << QStringList()
        << QStringList(
               {"CEA-861 extension 1: revision 1; once you edit this extension it is saved as revision 3 "
                "with the same detailed timings"});
    QTest::newRow("a data block past the detailed timing offset")
        << base1 + CeaBlockPastOffset() << base1 + CeaBlockPastOffset() << QString() << QStringList()
        << QStringList(
               {"CEA-861 extension 1: Audio Data Block (bytes 34-58) runs past the start of the detailed "
                "timings at byte 36: bytes 36-58 are read both as this block and as detailed timings",
                "CEA-861 extension 1: detailed timing 1920x1080 at 60.00 Hz (bytes 90-107) does not fit "
                "once you edit this extension",
                "CEA-861 extension 1: detailed timing 1920x1080 at 60.00 Hz (bytes 108-125) does not fit "
                "once you edit this extension"});
    const QByteArray reserved6 = Block(Hex("02 03 06 00 C5 00") + Hex(DTD_1080P));
    QTest::newRow("a first block of reserved tag 6 past the offset")
        << base1 + reserved6 << base1 + reserved6 << QString() << QStringList()
        << QStringList({"CEA-861 extension 1: data block of reserved tag 6 (bytes 4-9) ends the list of data "
                        "blocks, runs past the start of the detailed timings at byte 6 and has no editor"});
    const QByteArray padded = Block(Hex("02 03 0F 00 E3 05 80 00 E6 06 05 01 93 93 10"), char(0x9A));
    QTest::newRow("padding that holds data")
        << base1 + padded << base1 + padded << QString() << QStringList()
        << QStringList({"CEA-861 extension 1: the padding after the data blocks (byte 126) holds data"});
    const QByteArray vesa = Block(Hex("02 03 0B 00 E2 12 00 A1 00 41 10") + Hex(DTD_1080P));
    QTest::newRow("blocks without an editor")
        << base1 + vesa << base1 + vesa << QString() << QStringList()
        << QStringList(
               {"CEA-861 extension 1: HDMI Audio Data Block (bytes 4-6) has no editor",
                "CEA-861 extension 1: VESA Display Transfer Characteristic Data Block (bytes 7-8) has no "
                "editor"});
    QTest::newRow("DisplayID 2.0")
        << base1 + DisplayId20() << base1 + DisplayId20() << QString() << QStringList()
        << QStringList(
               {"DisplayID extension 1: DisplayID version 2.0, whose own data blocks the editors do not "
                "know (they know those of DisplayID 1.3); once you edit this extension, only the blocks "
                "they know are written, under the same version",
                "DisplayID extension 1: Type VII Detailed Timing Data Block: 3840x2160 at 60.00 Hz (bytes "
                "5-27) has no editor"});
    QTest::newRow("an extension of another kind")
        << base1 + Block(Hex("40 01")) << Base(0) << QString()
        << QStringList(
               {"Extension block 1: a Display Information extension (tag 0x40) has no editor and is left "
                "out; the extension count is saved as 0"})
        << QStringList();
    QTest::newRow("an extension announced, none in the file")
        << base1 << Base(0) << QString()
        << QStringList({"Base block: the extension count 1 is saved as 0: the file holds no extension block"})
        << QStringList();
    // EDID 1.2, digital, colour type RGB: as 1.4 these bits are the colour
    // encodings; one line says it.
    QTest::newRow("EDID 1.2") << Base(0, "19=02 20=80 24=0A") << Base(0, "19=04 20=80 24=02") << QString()
                              << QStringList(
                                     {"Base block: EDID version 1.2 is saved as version 1.4 (its Feature "
                                      "Support byte is written as EDID 1.4 reads it)"})
                              << QStringList();
}

void TestBackendAdvancedModeLoadReport::openTellsAndKeeps()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);
    QFETCH(QString, copy);
    QFETCH(QStringList, losses);
    QFETCH(QStringList, kept);
    DialogResponder dialogs;
    T_MODE mode(true);
    mode.backend.LoadEdid(CLASS_EDID(file));
    Pump();
    QCOMPARE(ToHex(mode.backend.GetEdidData()), ToHex(saved));
    QVERIFY(mode.backend.CheckCeaSpace());
    QVERIFY(mode.backend.CheckDisplayIdSpace());
    // Every row opened: still the same bytes.
    SelectEveryRow(mode.widget);
    QCOMPARE(ToHex(mode.backend.GetEdidData()), ToHex(saved));
    // One message, line by line; a warning only when something is not saved
    // as it was.
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("Open EDID"));
    const T_MESSAGE message = Parse(dialogs.messages.at(0).text);
    QCOMPARE(message.copy, copy);
    QCOMPARE(message.lost, losses);
    QCOMPARE(message.held, QStringList());
    QCOMPARE(message.kept, kept);
    QCOMPARE(dialogs.messages.at(0).icon, losses.isEmpty() ? QMessageBox::Information : QMessageBox::Warning);
}

void TestBackendAdvancedModeLoadReport::editedRevision1KeepsItsTimings()
{
    // Once edited, a revision 1 block is written as revision 3 with its
    // detailed timing at byte 4, where revision 3 has it too.
    DialogResponder dialogs;
    T_MODE mode(true);
    mode.backend.LoadEdid(CLASS_EDID(Base(1) + CeaRevision1()));
    Pump();
    CLASS_MONITOR_SUPPORT_WIDGET* header = mode.widget.GetCeaWidgets().at(0)->GetHeaderWidget();
    QCheckBox* underscan = FindByCaption<QCheckBox>(header, QStringLiteral("Underscan"));
    QVERIFY(underscan != nullptr);
    underscan->click();
    Pump();
    const QByteArray edited = Block(Hex("02 03 04 80 1A 36 80 A0 70 38 1F 40 30 20 35 00 06 44 21 00 00 1A"));
    QCOMPARE(ToHex(mode.backend.GetEdidData().mid(128)), ToHex(edited));
    // Set back, the block is the one loaded again.
    underscan->click();
    Pump();
    QCOMPARE(ToHex(mode.backend.GetEdidData().mid(128)), ToHex(CeaRevision1()));
}

void TestBackendAdvancedModeLoadReport::untouchedIsNeverShortOfSpace()
{
    // Untouched, a block whose data block runs past the detailed timings is
    // saved as loaded; once edited, its content no longer fits and the
    // space check says so, as the open message told.
    DialogResponder dialogs;
    T_MODE mode(true);
    mode.backend.LoadEdid(CLASS_EDID(Base(1) + CeaBlockPastOffset()));
    Pump();
    QVERIFY(mode.backend.CheckCeaSpace());
    CLASS_MONITOR_SUPPORT_WIDGET* header = mode.widget.GetCeaWidgets().at(0)->GetHeaderWidget();
    QCheckBox* underscan = FindByCaption<QCheckBox>(header, QStringLiteral("Underscan"));
    QVERIFY(underscan != nullptr);
    underscan->click();
    Pump();
    QVERIFY(!mode.backend.CheckCeaSpace());
    underscan->click();
    Pump();
    QVERIFY(mode.backend.CheckCeaSpace());
    QCOMPARE(ToHex(mode.backend.GetEdidData()), ToHex(Base(1) + CeaBlockPastOffset()));
}

QTEST_MAIN(TestBackendAdvancedModeLoadReport)
#include "tst_BACKEND_ClassBackendAdvancedModeLoadReport.moc"
