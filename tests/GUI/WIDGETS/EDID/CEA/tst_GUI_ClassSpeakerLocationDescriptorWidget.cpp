// The speaker location descriptor form: its controls, the Coordinates check
// with its queued rule, the 1/64 coordinates and their real-value fields,
// the speaker combo (a speaker id it has no entry for is kept), and
// set -> get with the bytes the data model writes.

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassSpeakerLocationDescriptorWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "TestData.h"

typedef CLASS_EXTENSION_CEA_861::T_SPEAKER_LOCATION T_LOCATION;
typedef CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET T_FORM;
// The data rows carry whole location records, so the record type is declared as a metatype for
// QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(T_LOCATION)

namespace
{
// Takes the speaker index before the channel index; the coordinates are real values, which the
// form holds as spin values in steps of 1/64.
T_LOCATION Location(SDWord speaker, SDWord channel, bool active, bool coordinates, float x = 0, float y = 0,
                    float z = 0)
{
    T_LOCATION l;
    l.speakerIndex = speaker;
    l.channelIndex = channel;
    l.active = active;
    l.coordinatesPresent = coordinates;
    l.x = x;
    l.y = y;
    l.z = z;
    return l;
}

// Records are compared as this text, so a failing QCOMPARE prints every field of both sides.
QString Describe(const T_LOCATION& l)
{
    return QStringLiteral("speaker %1 channel %2 active %3 coordinates %4 (%5, %6, %7)")
        .arg(l.speakerIndex)
        .arg(l.channelIndex)
        .arg(l.active)
        .arg(l.coordinatesPresent)
        .arg(l.x)
        .arg(l.y)
        .arg(l.z);
}

// Every field set to something else first, so that the getter must write each.
T_LOCATION Got(T_FORM& form)
{
    // Each field starts at 99 or 9, outside the form's ranges (channel at most 31, a coordinate at
    // most 127/64 = 1.984375), so a field the getter leaves unwritten shows up in the comparison.
    T_LOCATION l = Location(99, 99, true, true, 9, 9, 9);
    form.GetSpeakerLocationDescriptor(l);
    return l;
}

QByteArray EmptyCea()
{
    // A 128-byte extension with no data blocks: byte 2 holds 4, the offset where the data-block
    // area ends, so that area is empty.
    QByteArray block(128, '\0');
    block[0] = 0x02;
    block[1] = 0x03;
    block[2] = 0x04;
    return WithChecksum(block);
}

QByteArray Written(const QList<T_LOCATION>& list)
{
    CLASS_EXTENSION_CEA_861 extension(EmptyCea());
    extension.AddSpeakerLocationDataBlock(list);
    QByteArray raw;
    extension.GetRawData(raw);
    // The one block starts at byte 4, and the low five bits of its first byte count the bytes
    // after it; a first byte 0xE3 gives 0xE3 & 0x1F = 3, so mid returns 4 bytes.
    return raw.mid(4, 1 + (static_cast<Byte>(raw.at(4)) & 0x1F));
}

QList<T_LOCATION> Read(const QByteArray& blockBytes)
{
    QByteArray block = EmptyCea();
    // A replace of the same length overwrites the zeros in place, so the block stays 128 bytes
    // long.
    block.replace(4, blockBytes.size(), blockBytes);
    // Moving the end of the data-block area to just past the inserted bytes makes the model parse
    // exactly this one block.
    block[2] = static_cast<char>(4 + blockBytes.size());
    CLASS_EXTENSION_CEA_861 extension(WithChecksum(block));
    // Index 0 asks for the first speaker location block in the extension.
    return extension.GetSpeakerLocation(0);
}

// Captions for the three coordinate spin boxes and their real-value fields; the same index names
// the same axis in both arrays.
const char* const AXES[3] = {"X: ", "Y: ", "Z: "};
const char* const REALS[3] = {"X Real: ", "Y Real: ", "Z Real: "};
} // namespace

class TestSpeakerLocationDescriptorWidget : public QObject
{
    Q_OBJECT

private slots:
    void newForm();
    void coordinatesCheck();
    void realValues_data();
    void realValues();
    void setThenGet_data();
    void setThenGet();
    void speakerNames();
    void descriptorBytes_data();
    void descriptorBytes();
    void blocksThroughForm();
};

void TestSpeakerLocationDescriptorWidget::newForm()
{
    T_FORM form(nullptr);
    Pump();
    // A new form reads back as speaker 0, channel 0, inactive and without coordinates.
    QCOMPARE(Describe(Got(form)), Describe(Location(0, 0, false, false)));
    QCOMPARE(form.GetTitle(), QString());
    // The empty title line still holds row 0; the content starts at row 1.
    auto* grid = qobject_cast<QGridLayout*>(form.layout());
    QVERIFY(grid != nullptr);
    QVERIFY(qobject_cast<QLabel*>(grid->itemAtPosition(0, 0)->widget()) != nullptr);
    QVERIFY(grid->itemAtPosition(1, 0) != nullptr);
    QSpinBox* channel = FindByCaption<QSpinBox>(&form, "Channel Index: ");
    // Channel indices run from 0 to 31; the speaker combo has 28 entries, and index 0 shows Front
    // Left.
    QCOMPARE(channel->maximum(), 31);
    QComboBox* speaker = FindByCaption<QComboBox>(&form, "Speaker Index: ");
    QCOMPARE(speaker->count(), 28);
    QCOMPARE(speaker->currentText(), QStringLiteral("Front Left"));
    for (int axis = 0; axis < 3; ++axis)
    {
        QSpinBox* spin = FindByCaption<QSpinBox>(&form, AXES[axis]);
        // Each coordinate spans -128 to 127 in steps of 1/64, that is -2.0 to 1.984375, and stays
        // disabled while Coordinates is unchecked; its real field is read-only and starts empty.
        QCOMPARE(spin->minimum(), -128);
        QCOMPARE(spin->maximum(), 127);
        QVERIFY(!spin->isEnabled());
        QVERIFY(FindByCaption<QLineEdit>(&form, REALS[axis])->isReadOnly());
        QVERIFY(FindByCaption<QLineEdit>(&form, REALS[axis])->text().isEmpty());
    }
    QVERIFY(FindByText<QCheckBox>(&form, "Active") != nullptr);
}

void TestSpeakerLocationDescriptorWidget::coordinatesCheck()
{
    T_FORM form(nullptr);
    QCheckBox* coordinates = FindByText<QCheckBox>(&form, "Coordinates");
    coordinates->click();
    // The spin boxes are enabled by a queued rule, so they are only checked after Pump.
    Pump();
    for (const char* axis : AXES)
    {
        QVERIFY(FindByCaption<QSpinBox>(&form, axis)->isEnabled());
    }
    FindByCaption<QSpinBox>(&form, "X: ")->setValue(40);
    FindByCaption<QSpinBox>(&form, "Z: ")->setValue(-3);
    Pump();
    // X 40 reads back as 40/64 = 0.625 and Z -3 as -3/64 = -0.046875, with Y left at 0.
    QCOMPARE(Describe(Got(form)), Describe(Location(0, 0, false, true, 0.625f, 0, -3.0f / 64)));
    coordinates->click();
    Pump();
    for (const char* axis : AXES)
    {
        QVERIFY(!FindByCaption<QSpinBox>(&form, axis)->isEnabled());
        // Unchecking disables and zeroes every spin, and the real field then shows "0", not the
        // empty text of a new form.
        QCOMPARE(FindByCaption<QSpinBox>(&form, axis)->value(), 0);
    }
    QCOMPARE(FindByCaption<QLineEdit>(&form, "X Real: ")->text(), QStringLiteral("0"));
    QCOMPARE(Describe(Got(form)), Describe(Location(0, 0, false, false)));
}

void TestSpeakerLocationDescriptorWidget::realValues_data()
{
    QTest::addColumn<int>("spin");
    QTest::addColumn<QString>("text");
    // Expected texts: 1/64 = 0.015625, 64/64 = 1, 127/64 = 1.984375 shown as 1.98438, and -128/64
    // = -2.
    QTest::newRow("1") << 1 << "0.015625";
    QTest::newRow("64") << 64 << "1";
    QTest::newRow("127") << 127 << "1.98438";
    QTest::newRow("-128") << -128 << "-2";
}

void TestSpeakerLocationDescriptorWidget::realValues()
{
    QFETCH(int, spin);
    QFETCH(QString, text);
    T_FORM form(nullptr);
    FindByText<QCheckBox>(&form, "Coordinates")->click();
    Pump();
    for (int axis = 0; axis < 3; ++axis)
    {
        FindByCaption<QSpinBox>(&form, AXES[axis])->setValue(spin);
        // The real field is filled by a queued update, so right after setValue it must not yet
        // show the new text; it shows it only after Pump.
        QVERIFY(FindByCaption<QLineEdit>(&form, REALS[axis])->text() != text); // queued
        Pump();
        QCOMPARE(FindByCaption<QLineEdit>(&form, REALS[axis])->text(), text);
    }
}

void TestSpeakerLocationDescriptorWidget::setThenGet_data()
{
    QTest::addColumn<T_LOCATION>("record");
    QTest::addColumn<T_LOCATION>("expected");
    QTest::newRow("plain") << Location(3, 7, true, false) << Location(3, 7, true, false);
    QTest::newRow("coordinates") << Location(27, 31, false, true, 1.5f, -2.0f, 1.984375f)
                                 << Location(27, 31, false, true, 1.5f, -2.0f, 1.984375f);
    // The conversion drops the fraction toward zero: -0.01 * 64 = -0.64 becomes 0, and 0.02 * 64 =
    // 1.28 becomes 1, read back as 0.015625.
    QTest::newRow("truncated") << Location(0, 0, true, true, -0.01f, 0.02f, 0.0f)
                               << Location(0, 0, true, true, 0.0f, 0.015625f, 0.0f);
    // Values out of range are held at the spin limits: 3.0 * 64 = 192 becomes 127 (1.984375) and
    // -3.0 * 64 = -192 becomes -128 (-2.0), while 0.5 = 32/64 passes unchanged.
    QTest::newRow("clamped") << Location(1, 2, false, true, 3.0f, -3.0f, 0.5f)
                             << Location(1, 2, false, true, 1.984375f, -2.0f, 0.5f);
    // A speaker id the combo has no entry for comes back unchanged.
    QTest::newRow("speaker 28 kept") << Location(28, 4, true, false) << Location(28, 4, true, false);
}

void TestSpeakerLocationDescriptorWidget::setThenGet()
{
    QFETCH(T_LOCATION, record);
    QFETCH(T_LOCATION, expected);
    T_FORM form(nullptr);
    // Shown over an earlier record with coordinates.
    form.SetSpeakerLocationDescriptor(Location(5, 5, true, true, 1, 1, 1));
    Pump();
    form.SetSpeakerLocationDescriptor(record);
    // The record is read once before and once after Pump: it must be there at once, and the queued
    // updates must not change it later.
    QCOMPARE(Describe(Got(form)), Describe(expected));
    Pump();
    QCOMPARE(Describe(Got(form)), Describe(expected));
    for (const char* axis : AXES)
    {
        // The spin boxes are enabled exactly when the loaded record has coordinates, whatever the
        // earlier record had.
        QCOMPARE(FindByCaption<QSpinBox>(&form, axis)->isEnabled(), record.coordinatesPresent);
    }
}

void TestSpeakerLocationDescriptorWidget::speakerNames()
{
    T_FORM form(nullptr);
    QComboBox* speaker = FindByCaption<QComboBox>(&form, "Speaker Index: ");
    form.SetSpeakerLocationDescriptor(Location(27, 0, false, false));
    // 27 is the last of the 28 named entries.
    QCOMPARE(speaker->currentText(), QStringLiteral("Right Surround"));
    form.SetSpeakerLocationDescriptor(Location(3, 0, false, false));
    QCOMPARE(speaker->currentText(), QStringLiteral("Low Frequency Effect 1"));
    form.SetSpeakerLocationDescriptor(Location(14, 0, false, false));
    QCOMPARE(speaker->currentText(), QStringLiteral("Top Front Center"));
    form.SetSpeakerLocationDescriptor(Location(28, 0, false, false));
    // Speaker 28 has no entry, so the combo gains one named Reserved (28), which is how the id
    // survives set and get.
    QCOMPARE(speaker->currentText(), QStringLiteral("Reserved (28)"));
    form.SetSpeakerLocationDescriptor(Location(1, 1, false, true, 1.5f));
    Pump();
    // The real value 1.5 is shown as the spin value 1.5 * 64 = 96.
    QCOMPARE(FindByCaption<QSpinBox>(&form, "X: ")->value(), 96);
    QCOMPARE(FindByCaption<QLineEdit>(&form, "X Real: ")->text(), QStringLiteral("1.5"));
}

// One field at a time, the descriptor bytes the data model writes.
void TestSpeakerLocationDescriptorWidget::descriptorBytes_data()
{
    QTest::addColumn<T_LOCATION>("record");
    QTest::addColumn<QByteArray>("block");
    QTest::newRow("channel 1") << Location(0, 1, false, false) << QByteArray::fromHex("e3140100");
    QTest::newRow("channel 16") << Location(0, 16, false, false) << QByteArray::fromHex("e3141000");
    QTest::newRow("active") << Location(0, 0, true, false) << QByteArray::fromHex("e3142000");
    QTest::newRow("speaker 1") << Location(1, 0, false, false) << QByteArray::fromHex("e3140001");
    QTest::newRow("speaker 16") << Location(16, 0, false, false) << QByteArray::fromHex("e3140010");
    // The coordinates row's block is three bytes longer, one byte per axis: 0.015625, -0.015625
    // and -2.0 are 1, -1 and -128 steps of 1/64.
    QTest::newRow("coordinates") << Location(0, 0, false, true, 0.015625f, -0.015625f, -2.0f)
                                 << QByteArray::fromHex("e6144000 01ff80");
}

void TestSpeakerLocationDescriptorWidget::descriptorBytes()
{
    QFETCH(T_LOCATION, record);
    QFETCH(QByteArray, block);
    T_FORM form(nullptr);
    form.SetSpeakerLocationDescriptor(record);
    Pump();
    // The form's record is written alone into a fresh extension, and the hex text shows the
    // differing byte when a row fails.
    QCOMPARE(ToHex(Written({Got(form)})), ToHex(block));
}

// A whole block, descriptor by descriptor through one form, comes back.
void TestSpeakerLocationDescriptorWidget::blocksThroughForm()
{
    // The first byte gives 0xEC & 0x1F = 12, so the block is 13 bytes long and holds four
    // descriptors after the extended tag byte.
    const QByteArray block = QByteArray::fromHex("ec 14 20 00 61 01 40 c0 7f 3f 02 1b 1b");
    T_FORM form(nullptr);
    QList<T_LOCATION> back;
    // One form shows every descriptor in turn, so anything a descriptor leaves behind, such as
    // coordinates, would change the next one's bytes.
    for (const T_LOCATION& descriptor : Read(block))
    {
        form.SetSpeakerLocationDescriptor(descriptor);
        back.append(Got(form));
    }
    QCOMPARE(back.size(), 4);
    QCOMPARE(ToHex(Written(back)), ToHex(block));
}

QTEST_MAIN(TestSpeakerLocationDescriptorWidget)
#include "tst_GUI_ClassSpeakerLocationDescriptorWidget.moc"
