/*
 * Tests the speaker location editor, which keeps one descriptor sub-form page per location and
 * uses a Descriptor combo to select among them. SetSpeakerLocation builds one page per record and
 * selects the last one. GetSpeakerLocation replaces the caller's list with the pages' records, and
 * the Create and Delete slots add and remove pages while emitting SIGNAL_ConfigurationChanged. The
 * editor refuses, with a message, a page or coordinates that would push the block past 31 bytes.
 * Records read back are written by the data model and compared as bytes, and blocks the model
 * reads come back through the editor unchanged.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "CeaEditorTestSupport.h"
#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassSpeakerLocationDescriptorWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassSpeakerLocationWidget.h"

using CEA = CLASS_EXTENSION_CEA_861;
using CeaEditorTest::Written;

Q_DECLARE_METATYPE(QList<CLASS_EXTENSION_CEA_861::T_SPEAKER_LOCATION>)

namespace
{
// Takes the channel index before the speaker index.
CEA::T_SPEAKER_LOCATION Location(int channel, int speaker, bool active, bool coordinates, float x = 0,
                                 float y = 0, float z = 0)
{
    CEA::T_SPEAKER_LOCATION location;
    location.channelIndex = channel;
    location.speakerIndex = speaker;
    location.active = active;
    location.coordinatesPresent = coordinates;
    location.x = x;
    location.y = y;
    location.z = z;
    return location;
}

// A list becomes one line of channel/speaker/active/coordinates/x,y,z groups, so a failing
// comparison shows every record.
QString Describe(const QList<CEA::T_SPEAKER_LOCATION>& list)
{
    QStringList parts;
    for (const CEA::T_SPEAKER_LOCATION& l : list)
        parts << QStringLiteral("%1/%2/%3/%4/%5,%6,%7")
                     .arg(l.channelIndex)
                     .arg(l.speakerIndex)
                     .arg(int(l.active))
                     .arg(int(l.coordinatesPresent))
                     .arg(double(l.x))
                     .arg(double(l.y))
                     .arg(double(l.z));
    return parts.join(QLatin1Char(' '));
}

QList<CEA::T_SPEAKER_LOCATION> ReadBack(CLASS_SPEAKER_LOCATION_WIDGET& editor)
{
    QList<CEA::T_SPEAKER_LOCATION> list;
    editor.GetSpeakerLocation(list);
    return list;
}

QComboBox* Selector(QWidget* editor)
{
    // The page selector is the combo captioned Descriptor; in these tests its items match the
    // pages one to one.
    return FindByCaption<QComboBox>(editor, QStringLiteral("Descriptor"));
}

QList<CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET*> Pages(QWidget* editor)
{
    // Finds every descriptor sub-form in the editor, whether shown or hidden.
    return editor->findChildren<CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET*>();
}

QCheckBox* Coordinates(QWidget* page)
{
    return FindByText<QCheckBox>(page, QStringLiteral("Coordinates"));
}
} // namespace

class TST_CLASS_SPEAKER_LOCATION_WIDGET : public QObject
{
    Q_OBJECT

private slots:
    void createAndDelete()
    {
        QWidget parent;
        auto* editor = new CLASS_SPEAKER_LOCATION_WIDGET(&parent);
        QCOMPARE(editor->parentWidget(), &parent);
        QCOMPARE(editor->GetTitle(), QStringLiteral("Speaker Location"));
        CLASS_SPEAKER_LOCATION_WIDGET standalone;
        QCOMPARE(standalone.parentWidget(), nullptr);
        Pump();
    }

    // A new editor holds one page with the sub-form's defaults.
    void newEditorState()
    {
        CLASS_SPEAKER_LOCATION_WIDGET editor;
        Pump();
        QCOMPARE(Selector(&editor)->count(), 1);
        QCOMPARE(Pages(&editor).size(), 1);
        // The defaults come from a separate sub-form, so the editor's first page must match
        // whatever a new sub-form reports.
        CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET reference(nullptr);
        CEA::T_SPEAKER_LOCATION defaults;
        reference.GetSpeakerLocationDescriptor(defaults);
        QCOMPARE(Describe(ReadBack(editor)), Describe({defaults}));
    }

    // Set -> get, with the bytes the model writes.
    void setGet_data()
    {
        QTest::addColumn<QList<CEA::T_SPEAKER_LOCATION>>("list");
        QTest::addColumn<QString>("bytes");
        // An empty list writes only the two header bytes.
        QTest::newRow("empty") << QList<CEA::T_SPEAKER_LOCATION>{} << "E1 14";
        // The descriptor with coordinates adds three bytes after its two: 1.0, 0.5 and 1.5 become
        // 64, 32 and 96 steps of 1/64.
        QTest::newRow("three, one with coordinates")
            << QList<CEA::T_SPEAKER_LOCATION>{Location(0, 0, true, false),
                                              Location(5, 3, false, true, 1.0f, 0.5f, 1.5f),
                                              Location(31, 27, true, false)}
            << "EA 14 20 00 45 03 40 20 60 3F 1B";
        QList<CEA::T_SPEAKER_LOCATION> fifteen;
        QString bytes = QStringLiteral("FF 14");
        for (int i = 0; i < 15; ++i)
        {
            fifteen.append(Location(i, i, false, false));
            // An inactive descriptor without coordinates writes its channel byte, then its speaker
            // byte, both i here. Fifteen of them fill 30 bytes, and 0xFF & 0x1F = 31 counts them
            // together with the extended tag.
            bytes += QStringLiteral(" %1 %1").arg(i, 2, 16, QLatin1Char('0')).toUpper();
        }
        QTest::newRow("fifteen descriptors") << fifteen << bytes;
    }

    void setGet()
    {
        QFETCH(QList<CEA::T_SPEAKER_LOCATION>, list);
        QFETCH(QString, bytes);
        CLASS_SPEAKER_LOCATION_WIDGET editor;
        Pump();
        QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        editor.SetSpeakerLocation(list);
        Pump();
        // One signal per loaded record, and none for an empty list.
        QCOMPARE(changed.count(), int(list.size()));
        QCOMPARE(Selector(&editor)->count(), int(list.size()));
        // The last page is selected; for the empty list that index is -1.
        QCOMPARE(Selector(&editor)->currentIndex(), int(list.size()) - 1);
        QCOMPARE(Pages(&editor).size(), int(list.size()));
        const QList<CEA::T_SPEAKER_LOCATION> out = ReadBack(editor);
        QCOMPARE(Describe(out), Describe(list));
        // The records read back are written by the model and compared as hex text with the
        // expected block.
        QCOMPARE(ToHex(Written([&](CEA& e) { return e.AddSpeakerLocationDataBlock(out); })), bytes);
    }

    // The getter replaces what the list held; deleting the only page
    // leaves an empty list, written as the extended tag alone.
    void getterReplacesAndDelete()
    {
        CLASS_SPEAKER_LOCATION_WIDGET editor;
        Pump();
        QList<CEA::T_SPEAKER_LOCATION> list = {Location(1, 1, true, false), Location(2, 2, true, false)};
        editor.GetSpeakerLocation(list);
        // The two-record list is replaced by the single default record, not added to.
        QCOMPARE(list.size(), 1);
        QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        editor.SLOT_DeleteSpeakerLocationWidget();
        Pump();
        QCOMPARE(changed.count(), 1);
        QVERIFY(ReadBack(editor).isEmpty());
        QCOMPARE(Selector(&editor)->count(), 0);
        editor.SLOT_DeleteSpeakerLocationWidget();
        Pump();
        // Delete with no pages left emits nothing.
        QCOMPARE(changed.count(), 1);
        editor.SLOT_CreateSpeakerLocationWidget();
        Pump();
        // A page created on an empty editor is numbered 1 and shown.
        QCOMPARE(Selector(&editor)->itemText(0), QStringLiteral("1"));
        QVERIFY(!Pages(&editor).at(0)->isHidden());
    }

    // Fifteen two-byte pages fill 31 bytes: the sixteenth Add and any
    // coordinates are refused with a message.
    void byteLimit()
    {
        // Collects the messages shown during the test, so each refusal can be counted and its
        // title checked.
        DialogResponder dialogs;
        CLASS_SPEAKER_LOCATION_WIDGET editor;
        // The new editor's own page and fourteen more.
        for (int i = 0; i < 14; ++i)
            editor.SLOT_CreateSpeakerLocationWidget();
        Pump();
        QCOMPARE(ReadBack(editor).size(), 15);
        QVERIFY(dialogs.messages.isEmpty());
        QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        // 1 tag byte + 15 * 2 = 31 bytes is full, so the sixteenth page is refused with a message
        // titled as the editor.
        editor.SLOT_CreateSpeakerLocationWidget();
        Pump();
        QCOMPARE(ReadBack(editor).size(), 15);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("Speaker Location"));
        // Coordinates would add three bytes, 34 in all, so checking them on page 3 is refused: the
        // box is unchecked again, a second message appears and nothing is emitted.
        QCheckBox* coordinates = Coordinates(Pages(&editor).at(3));
        coordinates->setChecked(true);
        Pump();
        QCOMPARE(dialogs.messages.size(), 2);
        QVERIFY(!coordinates->isChecked());
        QCOMPARE(changed.count(), 0);

        // With room left, coordinates switch on and emit.
        editor.SLOT_DeleteSpeakerLocationWidget();
        editor.SLOT_DeleteSpeakerLocationWidget();
        Pump();
        // Two deletes emit twice and leave 13 pages, 1 + 13 * 2 = 27 bytes.
        QCOMPARE(changed.count(), 2);
        Coordinates(Pages(&editor).at(3))->setChecked(true);
        Pump();
        QCOMPARE(dialogs.messages.size(), 2);
        // 27 + 3 = 30 fits, so the box stays checked with no message and emits once.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(ReadBack(editor).at(3).coordinatesPresent, true);
    }

    // With pages 1-3 and page 2 selected, Delete leaves two pages, the first shown.
    void deleteMiddle()
    {
        CLASS_SPEAKER_LOCATION_WIDGET editor;
        editor.SetSpeakerLocation(
            {Location(1, 1, true, false), Location(2, 2, true, false), Location(3, 3, true, false)});
        Pump();
        Selector(&editor)->setCurrentIndex(1);
        Pump();
        editor.SLOT_DeleteSpeakerLocationWidget();
        Pump();
        QCOMPARE(Selector(&editor)->count(), 2);
        // After the selected middle page is removed, the first page is selected, and the remaining
        // records keep their order, channels 1 and 3.
        QCOMPARE(Selector(&editor)->currentIndex(), 0);
        const QList<CEA::T_SPEAKER_LOCATION> out = ReadBack(editor);
        QCOMPARE(out.size(), 2);
        QCOMPARE(out.at(0).channelIndex, 1);
        QCOMPARE(out.at(1).channelIndex, 3);
    }

    // Blocks read by the model, through the editor, written again: the same bytes.
    void modelRoundTrip_data()
    {
        QTest::addColumn<QString>("block");
        QTest::newRow("without coordinates") << "E5 14 20 00 3F 1B";
        QTest::newRow("with coordinates") << "EB 14 41 01 40 C0 7F 62 02 80 00 10";
        QTest::newRow("extended tag only") << "E1 14";
    }

    void modelRoundTrip()
    {
        QFETCH(QString, block);
        const QByteArray bytes = Hex(block.toLatin1().constData());
        // The model parses the block, and index 0 asks for its first speaker location block.
        CEA loaded(CeaEditorTest::ExtensionWith(bytes));
        CLASS_SPEAKER_LOCATION_WIDGET editor;
        editor.SetSpeakerLocation(loaded.GetSpeakerLocation(0));
        Pump();
        const QList<CEA::T_SPEAKER_LOCATION> out = ReadBack(editor);
        // The extended-tag-only block gives an empty list, which writes back as E1 14.
        QCOMPARE(ToHex(Written([&](CEA& e) { return e.AddSpeakerLocationDataBlock(out); })), ToHex(bytes));
    }
};

QTEST_MAIN(TST_CLASS_SPEAKER_LOCATION_WIDGET)
#include "tst_GUI_ClassSpeakerLocationWidget.moc"
