/*
 * Tests the three vendor-specific editors, which share CLASS_ABSTRACT_VENDOR_SPECIFIC_WIDGET: an
 * IEEE OUI spin box and a payload line edit taking a hex string. SetVendorSpecificData fills both,
 * GetVendorSpecificData reads them back into a record, and the data model writes that record so
 * whole blocks can be compared. Payload text with an odd number of digits stands for its last
 * value made of whole bytes; leaving the field with such text brings a message and restores that
 * value. Payload edits emit SIGNAL_ConfigurationChanged through a queued call, while OUI changes
 * emit nothing.
 */
#include <QtTest>

#include <QLineEdit>
#include <QSpinBox>

#include "CeaEditorTestSupport.h"
#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVendorSpecificAudioWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVendorSpecificCeaWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVendorSpecificVideoWidget.h"

using CEA = CLASS_EXTENSION_CEA_861;
using CeaEditorTest::Written;

namespace
{
CEA::T_VENDOR_SPECIFIC ReadBack(CLASS_ABSTRACT_VENDOR_SPECIFIC_WIDGET& editor)
{
    CEA::T_VENDOR_SPECIFIC record;
    // The payload is seeded with non-empty bytes, so a getter that left it unwritten could not
    // pass as an empty payload.
    record.payload = QByteArray("stale");
    editor.GetVendorSpecificData(record);
    return record;
}

QLineEdit* Payload(QWidget* editor)
{
    return FindByCaption<QLineEdit>(editor, QStringLiteral("Payload (HEX String)"));
}

QSpinBox* Oui(QWidget* editor)
{
    return FindByCaption<QSpinBox>(editor, QStringLiteral("IEEE OUI"));
}
} // namespace

class TST_VENDOR_SPECIFIC_WIDGETS : public QObject
{
    Q_OBJECT

private slots:
    // Each of the three editors is created with and without a parent and
    // carries its own title and class name.
    void createAndDelete()
    {
        QWidget parent;
        CLASS_ABSTRACT_VENDOR_SPECIFIC_WIDGET* editors[3] = {new CLASS_VENDOR_SPECIFIC_CEA_WIDGET(&parent),
                                                             new CLASS_VENDOR_SPECIFIC_VIDEO_WIDGET(&parent),
                                                             new CLASS_VENDOR_SPECIFIC_AUDIO_WIDGET(&parent)};
        // The expected titles, which oddDigitsRefused also expects as message titles.
        const char* titles[3] = {"Vendor Specific", "Vendor Specific Video", "Vendor Specific Audio"};
        const char* classes[3] = {"CLASS_VENDOR_SPECIFIC_CEA_WIDGET", "CLASS_VENDOR_SPECIFIC_VIDEO_WIDGET",
                                  "CLASS_VENDOR_SPECIFIC_AUDIO_WIDGET"};
        for (int i = 0; i < 3; ++i)
        {
            QCOMPARE(editors[i]->parentWidget(), &parent);
            QCOMPARE(editors[i]->GetTitle(), QString::fromLatin1(titles[i]));
            // The meta-object class name shows that each editor is its own Q_OBJECT class, not the
            // base class.
            QCOMPARE(editors[i]->metaObject()->className(), classes[i]);
        }
        CLASS_VENDOR_SPECIFIC_CEA_WIDGET standalone;
        QCOMPARE(standalone.parentWidget(), nullptr);
        Pump();
    }

    // A new editor: OUI 0 and no payload, written as 00 00 00.
    void newEditorState()
    {
        CLASS_VENDOR_SPECIFIC_VIDEO_WIDGET editor;
        const CEA::T_VENDOR_SPECIFIC record = ReadBack(editor);
        QCOMPARE(record.oui, 0);
        QVERIFY(record.payload.isEmpty());
        QCOMPARE(ToHex(Written([&](CEA& e) { return e.AddVendorSpecificDataBlock(record); })),
                 QStringLiteral("63 00 00 00"));
        // The OUI spans 0 to 16777215 = 0xFFFFFF, three bytes.
        QCOMPARE(Oui(&editor)->maximum(), 16777215);
        QCOMPARE(Oui(&editor)->toolTip(), QStringLiteral("0 - 16'777'215 (ex IEEE OUI: 0x000C03 = 3075)"));
    }

    // Typed texts: two digits per byte, the validator's bounds.
    void payloadText_data()
    {
        QTest::addColumn<int>("oui");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bytes");
        // OUI 3075 = 0x000C03 is written low byte first as 03 0C 00, followed by the two payload
        // bytes.
        QTest::newRow("3075, 0A0B") << 3075 << "0A0B"
                                    << "65 03 0C 00 0A 0B";
        // An odd number of digits is no byte string: the last whole bytes.
        QTest::newRow("abc: the last whole bytes") << 0xC45DD8 << "abc"
                                                   << "64 D8 5D C4 AB";
        QTest::newRow("max OUI, empty") << 16777215 << ""
                                        << "63 FF FF FF";
    }

    void payloadText()
    {
        QFETCH(int, oui);
        QFETCH(QString, text);
        QFETCH(QString, bytes);
        CLASS_VENDOR_SPECIFIC_CEA_WIDGET editor;
        Oui(&editor)->setValue(oui);
        // keyClicks types through the validator as a user would.
        QTest::keyClicks(Payload(&editor), text);
        const CEA::T_VENDOR_SPECIFIC record = ReadBack(editor);
        QCOMPARE(record.oui, oui);
        QCOMPARE(ToHex(Written([&](CEA& e) { return e.AddVendorSpecificDataBlock(record); })), bytes);
    }

    void validator()
    {
        CLASS_VENDOR_SPECIFIC_AUDIO_WIDGET editor;
        QLineEdit* payload = Payload(&editor);
        QTest::keyClicks(payload, QStringLiteral("0g1") + QString(60, QLatin1Char('f')));
        // 'g' is refused, and typing stops at 54 characters: "01" and then 52 f.
        QCOMPARE(payload->text().size(), 54);
        QVERIFY(!payload->text().contains(QLatin1Char('g')));
    }

    // Set -> get on each kind; a 28-byte payload (the tag-3 block's most)
    // is shown whole and read back whole.
    void setGet_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("oui");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("text");
        QTest::newRow("data block, 28 bytes")
            << 0 << 0x00D046 << QByteArray(28, '\x5a') << QStringLiteral("5a").repeated(28);
        QTest::newRow("video, 4 bytes") << 1 << 0x90848B << QByteArray::fromHex("01020304") << "01020304";
        QTest::newRow("audio, empty") << 2 << 0x000001 << QByteArray() << "";
    }

    void setGet()
    {
        QFETCH(int, kind);
        QFETCH(int, oui);
        QFETCH(QByteArray, payload);
        QFETCH(QString, text);
        std::unique_ptr<CLASS_ABSTRACT_VENDOR_SPECIFIC_WIDGET> editor;
        if (kind == 0)
            editor = std::make_unique<CLASS_VENDOR_SPECIFIC_CEA_WIDGET>();
        else if (kind == 1)
            editor = std::make_unique<CLASS_VENDOR_SPECIFIC_VIDEO_WIDGET>();
        else
            editor = std::make_unique<CLASS_VENDOR_SPECIFIC_AUDIO_WIDGET>();
        QSignalSpy changed(editor.get(), &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        CEA::T_VENDOR_SPECIFIC record;
        record.oui = oui;
        record.payload = payload;
        editor->SetVendorSpecificData(record);
        Pump();
        QCOMPARE(Payload(editor.get())->text(), text);
        const CEA::T_VENDOR_SPECIFIC out = ReadBack(*editor);
        QCOMPARE(out.oui, oui);
        QCOMPARE(out.payload, payload);
        // Loading a payload changes the text and emits once; an empty one
        // on a new editor changes nothing.
        QCOMPARE(changed.count(), payload.isEmpty() ? 0 : 1);
    }

    // A payload with an odd number of digits is no byte string: while the
    // field holds one, the payload is its last value with whole bytes; when
    // the user leaves the field, a message says so and the field gets that
    // value back. Each of the three editors, from a loaded payload.
    void oddDigitsRefused_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("typed");
        QTest::newRow("data block, one digit added") << 0 << "Vendor Specific"
                                                     << "1";
        QTest::newRow("video, one digit added") << 1 << "Vendor Specific Video"
                                                << "f";
        QTest::newRow("audio, three digits added") << 2 << "Vendor Specific Audio"
                                                   << "abc";
    }

    void oddDigitsRefused()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, typed);
        DialogResponder dialogs;
        std::unique_ptr<CLASS_ABSTRACT_VENDOR_SPECIFIC_WIDGET> editor;
        if (kind == 0)
            editor = std::make_unique<CLASS_VENDOR_SPECIFIC_CEA_WIDGET>();
        else if (kind == 1)
            editor = std::make_unique<CLASS_VENDOR_SPECIFIC_VIDEO_WIDGET>();
        else
            editor = std::make_unique<CLASS_VENDOR_SPECIFIC_AUDIO_WIDGET>();
        CEA::T_VENDOR_SPECIFIC record;
        record.oui = 0x00D046;
        // Five loaded bytes are ten digits; the typed text is appended at the end.
        record.payload = QByteArray::fromHex("0101304b00");
        editor->SetVendorSpecificData(record);
        Pump();
        QLineEdit* payload = Payload(editor.get());
        payload->setFocus();
        payload->end(false);
        QTest::keyClicks(payload, typed);
        Pump();
        // At 11 digits the payload keeps the five loaded bytes; at 13 it keeps the 12-digit value
        // ending in ab, reached after the second typed digit.
        QCOMPARE(ReadBack(*editor).payload,
                 typed.size() == 3 ? QByteArray::fromHex("0101304b00ab") : QByteArray::fromHex("0101304b00"));
        // Return ends the edit, and that runs the whole-byte check.
        QTest::keyClick(payload, Qt::Key_Return);
        Pump();
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.at(0).title, title);
        QCOMPARE(
            dialogs.messages.at(0).text,
            QStringLiteral("A byte takes two hexadecimal digits. The field gets back its last value made of "
                           "whole bytes."));
        const QString kept =
            typed.size() == 3 ? QStringLiteral("0101304b00ab") : QStringLiteral("0101304b00");
        QCOMPARE(payload->text(), kept);
        QCOMPARE(ReadBack(*editor).payload, QByteArray::fromHex(kept.toLatin1()));
    }

    // Typing emits (queued) once per change; the OUI emits nothing.
    void emissions()
    {
        CLASS_VENDOR_SPECIFIC_CEA_WIDGET editor;
        QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        Oui(&editor)->setValue(12);
        Pump();
        QCOMPARE(changed.count(), 0);
        QTest::keyClicks(Payload(&editor), QStringLiteral("ab"));
        // Payload signals are queued: none arrive before Pump, then one per keystroke, "a" and
        // "ab", even though "a" alone has an odd digit count.
        QCOMPARE(changed.count(), 0);
        Pump();
        QCOMPARE(changed.count(), 2);
    }
};

QTEST_MAIN(TST_VENDOR_SPECIFIC_WIDGETS)
#include "tst_GUI_ClassVendorSpecificWidgets.moc"
