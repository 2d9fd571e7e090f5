// The room configuration editor: the Speaker -> SLD -> Display chain with its
// queued rules, the presence mask, the 1/64 display coordinates with their
// real-value fields, and set -> get: a loaded block comes back with its
// bytes whatever its flags, the mask being cleared only by the user.

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassRoomConfigurationWidget.h"
#include "MODULES/QT_EDID/EXTENSIONS/EDID_ClassExtensionCea861.h"
#include "TestData.h"

// Short aliases for the record and the editor under test.
typedef CLASS_EXTENSION_CEA_861::T_ROOM_CONFIGURATION T_ROOM;
typedef CLASS_ROOM_CONFIGURATION_WIDGET T_EDITOR;

namespace
{
// Builds a 128-byte extension with no data blocks. Byte 2 is 4, the same offset where Read places
// a block, so the data block area is empty, and WithChecksum makes the block's checksum valid.
QByteArray EmptyCea()
{
    QByteArray block(128, '\0');
    block[0] = 0x02;
    block[1] = 0x03;
    block[2] = 0x04;
    return WithChecksum(block);
}

// Writes the record into an empty extension and cuts out the first data block at offset 4: its
// header byte plus the length held in that byte's low five bits. Example: a header 0xEB gives 0xEB
// & 0x1F = 11, so 12 bytes come back, the size of each block in blocksThroughEditor_data.
QByteArray Written(const T_ROOM& record)
{
    CLASS_EXTENSION_CEA_861 extension(EmptyCea());
    extension.AddRoomConfigurationDataBlock(record);
    QByteArray raw;
    extension.GetRawData(raw);
    return raw.mid(4, 1 + (static_cast<Byte>(raw.at(4)) & 0x1F));
}

// replace keeps the array at 128 bytes. Byte 2 is raised to 4 plus the block's size, so the data
// block area covers just the inserted block, and the checksum is recomputed before parsing block
// 0.
bool Read(const QByteArray& blockBytes, T_ROOM& record)
{
    QByteArray block = EmptyCea();
    block.replace(4, blockBytes.size(), blockBytes);
    block[2] = static_cast<char>(4 + blockBytes.size());
    CLASS_EXTENSION_CEA_861 extension(WithChecksum(block));
    return extension.GetRoomConfiguration(record, 0);
}

// The mask is sized to 20 bits before the editor fills the record; the presence tests read bits 0
// to 19 of it.
T_ROOM Got(T_EDITOR& editor)
{
    T_ROOM record;
    record.speakerPresence = QBitArray(20);
    editor.GetRoomConfiguration(record);
    return record;
}

// Lists every field and the mask as 0/1 digits in bit order, so two records compare whole and a
// failure shows where they differ.
QString Describe(const T_ROOM& r)
{
    QString mask;
    for (int i = 0; i < r.speakerPresence.size(); ++i)
        mask += r.speakerPresence.testBit(i) ? '1' : '0';
    return QStringLiteral("speaker %1 count %2 sld %3 max %4 %5 %6 display %7 %8 %9 %10 mask %11")
        .arg(r.speaker)
        .arg(r.speakerCount)
        .arg(r.sld)
        .arg(r.xMax)
        .arg(r.yMax)
        .arg(r.zMax)
        .arg(r.display)
        .arg(r.displayX)
        .arg(r.displayY)
        .arg(r.displayZ)
        .arg(mask);
}

QCheckBox* Check(T_EDITOR& editor, const char* text)
{
    return FindByText<QCheckBox>(&editor, text);
}

// Every check box except the three flag boxes; the tests expect 20 of them.
QList<QCheckBox*> PresenceChecks(T_EDITOR& editor)
{
    QList<QCheckBox*> checks;
    for (QCheckBox* check : editor.findChildren<QCheckBox*>())
    {
        if (check->text() != "Speaker" && check->text() != "SLD" &&
            check->text() != "Display Coordinates Present")
            checks.append(check);
    }
    return checks;
}
} // namespace

class TestRoomConfigurationWidget : public QObject
{
    Q_OBJECT

private slots:
    void newEditor();
    void chain();
    void coordinates_data();
    void coordinates();
    void setCoordinates_data();
    void setCoordinates();
    void maximaNeedSld();
    void loadedMaskKept();
    void presenceBits_data();
    void presenceBits();
    void blocksThroughEditor_data();
    void blocksThroughEditor();
};

void TestRoomConfigurationWidget::newEditor()
{
    T_EDITOR editor(nullptr);
    Pump();
    // A new editor reports the default record with only the Speaker flag set.
    T_ROOM expected;
    expected.speaker = true;
    QCOMPARE(Describe(Got(editor)), Describe(expected));
    QTabWidget* outer = editor.findChild<QTabWidget*>();
    QCOMPARE(outer->tabText(0), QStringLiteral("Speaker"));
    QCOMPARE(outer->tabText(1), QStringLiteral("Display"));
    auto* inner = qobject_cast<QTabWidget*>(outer->widget(0));
    QVERIFY(inner != nullptr);
    QCOMPARE(inner->tabText(0), QStringLiteral("Speaker"));
    QCOMPARE(inner->tabText(1), QStringLiteral("Speaker Presence Mask"));
    // Each flag enables only the next one in the chain: SLD is available at once, while Display
    // waits for SLD.
    QVERIFY(Check(editor, "SLD")->isEnabled());
    QVERIFY(!Check(editor, "Display Coordinates Present")->isEnabled());
    QCOMPARE(FindByCaption<QSpinBox>(&editor, "X Max (dm): ")->maximum(), 255);
    QVERIFY(!FindByCaption<QSpinBox>(&editor, "Z Max (dm): ")->isEnabled());
    QCOMPARE(FindByCaption<QSpinBox>(&editor, "Speaker Count")->maximum(), 31);
    QSpinBox* x = FindByCaption<QSpinBox>(&editor, "Display X: ");
    QCOMPARE(x->minimum(), -128);
    QCOMPARE(x->maximum(), 127);
    QVERIFY(!x->isEnabled());
    QLineEdit* real = FindByCaption<QLineEdit>(&editor, "Display X Real: ");
    QVERIFY(real->isReadOnly());
    QVERIFY(real->text().isEmpty());
    QCOMPARE(PresenceChecks(editor).size(), 20);
}

void TestRoomConfigurationWidget::chain()
{
    T_EDITOR editor(nullptr);
    Pump();
    Check(editor, "SLD")->click();
    Pump();
    QVERIFY(FindByCaption<QSpinBox>(&editor, "X Max (dm): ")->isEnabled());
    QVERIFY(Check(editor, "Display Coordinates Present")->isEnabled());
    QVERIFY(!FindByCaption<QSpinBox>(&editor, "Display X: ")->isEnabled());
    Check(editor, "Display Coordinates Present")->click();
    Pump();
    QVERIFY(FindByCaption<QSpinBox>(&editor, "Display Z: ")->isEnabled());

    FindByCaption<QSpinBox>(&editor, "Speaker Count")->setValue(7);
    FindByCaption<QSpinBox>(&editor, "Y Max (dm): ")->setValue(40);
    FindByCaption<QSpinBox>(&editor, "Display Y: ")->setValue(-5);
    PresenceChecks(editor).at(3)->setChecked(true);
    T_ROOM record = Got(editor);
    QCOMPARE(record.speakerCount, 7);
    QCOMPARE(record.yMax, 40);
    // A spin value of -5 reads back as -5 / 64 = -0.078125.
    QCOMPARE(record.displayY, -5.0f / 64.0f);
    QVERIFY(record.speakerPresence.testBit(3));

    // Unchecking Speaker clears and disables everything below it.
    Check(editor, "Speaker")->click();
    Pump();
    QVERIFY(!Check(editor, "SLD")->isChecked());
    QVERIFY(!Check(editor, "SLD")->isEnabled());
    QVERIFY(!Check(editor, "Display Coordinates Present")->isChecked());
    QVERIFY(!Check(editor, "Display Coordinates Present")->isEnabled());
    QCOMPARE(FindByCaption<QSpinBox>(&editor, "Speaker Count")->value(), 0);
    QCOMPARE(FindByCaption<QSpinBox>(&editor, "Y Max (dm): ")->value(), 0);
    QCOMPARE(FindByCaption<QSpinBox>(&editor, "Display Y: ")->value(), 0);
    QVERIFY(!FindByCaption<QSpinBox>(&editor, "Display Y: ")->isEnabled());
    for (QCheckBox* check : PresenceChecks(editor))
    {
        QVERIFY(!check->isChecked());
        QVERIFY(!check->isEnabled());
    }
    // Once Speaker is cleared, the record equals a default one, with the mask cleared as well.
    QCOMPARE(Describe(Got(editor)), Describe(T_ROOM()));

    // Checking Speaker again enables its own dependents only.
    Check(editor, "Speaker")->click();
    Pump();
    QVERIFY(Check(editor, "SLD")->isEnabled());
    QVERIFY(!Check(editor, "SLD")->isChecked());
    QVERIFY(PresenceChecks(editor).at(0)->isEnabled());
    // The maxima stay disabled because SLD came back unchecked.
    QVERIFY(!FindByCaption<QSpinBox>(&editor, "X Max (dm): ")->isEnabled());
}

void TestRoomConfigurationWidget::coordinates_data()
{
    QTest::addColumn<int>("spin");
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("value");
    // value is spin / 64, and the real field shows it to six significant digits. Example: 127 / 64
    // = 1.984375 is shown as "1.98438", and -128 / 64 gives "-2".
    QTest::newRow("1") << 1 << "0.015625" << 0.015625f;
    QTest::newRow("64") << 64 << "1" << 1.0f;
    QTest::newRow("127") << 127 << "1.98438" << 1.984375f;
    QTest::newRow("-128") << -128 << "-2" << -2.0f;
    QTest::newRow("-1") << -1 << "-0.015625" << -0.015625f;
}

void TestRoomConfigurationWidget::coordinates()
{
    QFETCH(int, spin);
    QFETCH(QString, text);
    QFETCH(float, value);
    T_EDITOR editor(nullptr);
    Pump();
    Check(editor, "SLD")->click();
    Pump();
    Check(editor, "Display Coordinates Present")->click();
    Pump();
    const char* axes[3] = {"Display X: ", "Display Y: ", "Display Z: "};
    const char* reals[3] = {"Display X Real: ", "Display Y Real: ", "Display Z Real: "};
    for (int axis = 0; axis < 3; ++axis)
    {
        FindByCaption<QSpinBox>(&editor, axes[axis])->setValue(spin);
        Pump();
        QCOMPARE(FindByCaption<QLineEdit>(&editor, reals[axis])->text(), text);
    }
    const T_ROOM record = Got(editor);
    QCOMPARE(record.displayX, value);
    QCOMPARE(record.displayY, value);
    QCOMPARE(record.displayZ, value);
}

void TestRoomConfigurationWidget::setCoordinates_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("spin");
    // spin is value × 64, truncated toward zero and clamped to -128..127. Examples: 0.5 gives 32,
    // -0.01 gives -0.64 and so 0, and 5 gives 320, clamped to 127.
    QTest::newRow("0.5") << 0.5f << 32;
    QTest::newRow("-0.01 truncated") << -0.01f << 0;
    QTest::newRow("1.984375") << 1.984375f << 127;
    QTest::newRow("-2") << -2.0f << -128;
    QTest::newRow("5 clamped") << 5.0f << 127;
}

void TestRoomConfigurationWidget::setCoordinates()
{
    QFETCH(float, value);
    QFETCH(int, spin);
    T_EDITOR editor(nullptr);
    T_ROOM record;
    record.speaker = record.sld = record.display = true;
    record.displayX = value;
    editor.SetRoomConfiguration(record);
    Pump();
    QCOMPARE(FindByCaption<QSpinBox>(&editor, "Display X: ")->value(), spin);
    QVERIFY(FindByCaption<QSpinBox>(&editor, "Display X: ")->isEnabled());
    // The read-back value is the spin's value divided by 64, not the value that was loaded.
    QCOMPARE(Got(editor).displayX, spin / 64.0f);
}

// Maxima loaded without SLD are shown in disabled boxes and read back as 0.
void TestRoomConfigurationWidget::maximaNeedSld()
{
    T_EDITOR editor(nullptr);
    T_ROOM record;
    record.speaker = true;
    record.xMax = 10;
    record.yMax = 20;
    record.zMax = 30;
    editor.SetRoomConfiguration(record);
    Pump();
    QCOMPARE(FindByCaption<QSpinBox>(&editor, "X Max (dm): ")->value(), 10);
    QVERIFY(!FindByCaption<QSpinBox>(&editor, "X Max (dm): ")->isEnabled());
    const T_ROOM back = Got(editor);
    QCOMPARE(back.xMax, 0);
    QCOMPARE(back.yMax, 0);
    QCOMPARE(back.zMax, 0);
}

// A block loaded with the Speaker flag clear keeps its presence mask; the
// checks are shown, disabled.
void TestRoomConfigurationWidget::loadedMaskKept()
{
    T_EDITOR editor(nullptr);
    T_ROOM record;
    record.speaker = false;
    record.speakerPresence.setBit(0);
    record.speakerPresence.setBit(19);
    editor.SetRoomConfiguration(record);
    Pump();
    QCOMPARE(Describe(Got(editor)), Describe(record));
    QVERIFY(Check(editor, "FL/FR")->isChecked());
    QVERIFY(!Check(editor, "FL/FR")->isEnabled());
    QCOMPARE(FindByCaption<QSpinBox>(&editor, "Speaker Count")->value(), 0);
    QVERIFY(!Check(editor, "SLD")->isEnabled());
    // The bytes written from the editor's record equal those written from the loaded record, so
    // the kept mask reaches the output.
    QCOMPARE(ToHex(Written(Got(editor))), ToHex(Written(record)));
}

void TestRoomConfigurationWidget::presenceBits_data()
{
    QTest::addColumn<int>("bit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QByteArray>("block");
    // The rows differ only in the three mask bytes, where bit k sets 1 << (k % 8) in byte k / 8;
    // for example, bit 12 gives 10 in the second byte. The check box sits at row k / 5 and column
    // k % 5, so bit 7 is at (1, 2) and bit 19 at (3, 4).
    const QByteArray head = QByteArray::fromHex("eb1340");
    const QByteArray tail = QByteArray::fromHex("000000000000");
    QTest::newRow("0") << 0 << "FL/FR" << 0 << 0 << head + QByteArray::fromHex("010000") + tail;
    QTest::newRow("4") << 4 << "BC" << 0 << 4 << head + QByteArray::fromHex("100000") + tail;
    QTest::newRow("7") << 7 << "FLW/FRW" << 1 << 2 << head + QByteArray::fromHex("800000") + tail;
    QTest::newRow("8") << 8 << "TpFL/TpFR" << 1 << 3 << head + QByteArray::fromHex("000100") + tail;
    QTest::newRow("12") << 12 << "LFE2" << 2 << 2 << head + QByteArray::fromHex("001000") + tail;
    QTest::newRow("15") << 15 << "TpSiL/TpSiR" << 3 << 0 << head + QByteArray::fromHex("008000") + tail;
    QTest::newRow("16") << 16 << "TpBL/TpBR" << 3 << 1 << head + QByteArray::fromHex("000001") + tail;
    QTest::newRow("19") << 19 << "TpLS/TpRS" << 3 << 4 << head + QByteArray::fromHex("000008") + tail;
}

void TestRoomConfigurationWidget::presenceBits()
{
    QFETCH(int, bit);
    QFETCH(QString, text);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QByteArray, block);
    T_EDITOR editor(nullptr);
    Pump();
    QCheckBox* check = Check(editor, qPrintable(text));
    QVERIFY(check != nullptr);
    auto* grid = qobject_cast<QGridLayout*>(check->parentWidget()->layout());
    QVERIFY(grid != nullptr);
    int r = -1, c = -1, rs = 0, cs = 0;
    grid->getItemPosition(grid->indexOf(check), &r, &c, &rs, &cs);
    QCOMPARE(r, row);
    QCOMPARE(c, column);
    check->setChecked(true);
    const T_ROOM record = Got(editor);
    // Checking one box sets exactly its own bit and no other.
    for (int k = 0; k < 20; ++k)
    {
        QCOMPARE(record.speakerPresence.testBit(k), k == bit);
    }
    QCOMPARE(ToHex(Written(record)), ToHex(block));
}

// Blocks as a file holds them (whatever their flags) come back byte for byte.
void TestRoomConfigurationWidget::blocksThroughEditor_data()
{
    QTest::addColumn<QByteArray>("block");
    // Each row is a whole 12-byte block whose header gives a length of 11, the length Written cuts
    // out.
    QTest::newRow("speaker, count 6") << QByteArray::fromHex("eb1346ff0f00000000000000");
    QTest::newRow("speaker, sld, maxima") << QByteArray::fromHex("eb13660b0000283c1e000000");
    QTest::newRow("display coordinates") << QByteArray::fromHex("eb13e20b0000ffff80407f80");
    QTest::newRow("speaker clear, mask set") << QByteArray::fromHex("eb1300ff0f0f000000000000");
    QTest::newRow("speaker clear, sld set") << QByteArray::fromHex("eb1320000000102030000000");
    QTest::newRow("all flags, every count") << QByteArray::fromHex("eb13ff0102040a0b0c010203");
}

void TestRoomConfigurationWidget::blocksThroughEditor()
{
    QFETCH(QByteArray, block);
    T_ROOM record;
    QVERIFY(Read(block, record));
    // One editor shows two blocks in turn: the second replaces the first.
    T_EDITOR editor(nullptr);
    T_ROOM other;
    other.speaker = true;
    other.sld = true;
    other.display = true;
    other.displayX = 1.0f;
    // Every field of the first record is set, so any value left over from it would show in the
    // written bytes.
    other.speakerPresence.fill(true);
    editor.SetRoomConfiguration(other);
    Pump();
    editor.SetRoomConfiguration(record);
    Pump();
    QCOMPARE(ToHex(Written(Got(editor))), ToHex(block));
}

QTEST_MAIN(TestRoomConfigurationWidget)
#include "tst_GUI_ClassRoomConfigurationWidget.moc"
