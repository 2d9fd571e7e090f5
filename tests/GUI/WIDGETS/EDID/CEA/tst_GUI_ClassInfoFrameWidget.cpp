/*
 * Checks the InfoFrame data block editor through its public calls, its slots and its child
 * widgets, which are found by caption. Each test builds an editor and drives it with SetInfoFrame,
 * SLOT_CreateSidWidget or by setting text and indexes on child widgets. It calls Pump so pending
 * events run, then reads the record back with GetInfoFrame and compares it as a one-line Describe
 * string. Several tests also hand that record to the model's AddInfoFrameDataBlock through Written
 * and compare the bytes it writes. A DialogResponder collects message boxes, so each refusal is
 * checked by its count, title and text.
 */
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "CeaEditorTestSupport.h"
#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassInfoFrameWidget.h"

using CEA = CLASS_EXTENSION_CEA_861;
using CeaEditorTest::Written;

// Registers the record type so setGet_data can use it as a QTest column and setGet can QFETCH it.
Q_DECLARE_METATYPE(CLASS_EXTENSION_CEA_861::T_INFOFRAME)

namespace
{
// Flattens a record so a whole record compares with one QCOMPARE and a failure prints all of it:
// the count and processing payload come first, then one bracket per sidTypes entry. The other
// lists are read with value(i), so a list shorter than sidTypes gives 0 or an empty array there
// instead of reading out of range. Example: count 3, payload 0a and one type-1 page with OUI
// 000c03 and no payload give "vsif=3 pp=0a [t1 l0 o000c03 p]".
QString Describe(const CEA::T_INFOFRAME& r)
{
    QStringList parts;
    parts << QStringLiteral("vsif=%1 pp=%2")
                 .arg(r.additionalVsifCount)
                 .arg(QString::fromLatin1(r.processingPayload.toHex()));
    for (int i = 0; i < r.sidTypes.size(); ++i)
        parts << QStringLiteral("[t%1 l%2 o%3 p%4]")
                     .arg(r.sidTypes.at(i))
                     .arg(r.payloadLengths.value(i))
                     .arg(QString::fromLatin1(r.ouis.value(i).toHex()),
                          QString::fromLatin1(r.payloads.value(i).toHex()));
    return parts.join(QLatin1Char(' '));
}

// The record starts default-constructed on each call, so the result holds only what GetInfoFrame
// fills in.
CEA::T_INFOFRAME ReadBack(CLASS_INFOFRAME_WIDGET& editor)
{
    CEA::T_INFOFRAME record;
    editor.GetInfoFrame(record);
    return record;
}

// Line edits of page k: payload and OUI, in page order.
QLineEdit* PagePayload(QWidget* editor, int page)
{
    // The processing payload shares this caption and is the one tests find with no index, so page
    // k's payload is occurrence k + 1.
    return FindByCaption<QLineEdit>(editor, QStringLiteral("Payload (Max 7 Bytes)"), page + 1);
}

QLineEdit* PageOui(QWidget* editor, int page)
{
    return FindByCaption<QLineEdit>(editor, QStringLiteral("IEEE OUI"), page);
}

QComboBox* PageType(QWidget* editor, int page)
{
    return FindByCaption<QComboBox>(editor, QStringLiteral("InfoFrame Type"), page);
}

// payloadLengths is derived from the payloads' sizes, so a test cannot pass a length that
// disagrees with its bytes. ouis and payloads need one entry per type for Describe to pair them
// up.
CEA::T_INFOFRAME Record(int vsif, const QByteArray& processing, const QList<SDWord>& types,
                        const QList<QByteArray>& ouis, const QList<QByteArray>& payloads)
{
    CEA::T_INFOFRAME record;
    record.additionalVsifCount = vsif;
    record.processingPayload = processing;
    record.sidTypes = types;
    record.ouis = ouis;
    record.payloads = payloads;
    for (const QByteArray& payload : payloads)
        record.payloadLengths.append(static_cast<SDWord>(payload.size()));
    return record;
}
} // namespace

class TST_CLASS_INFOFRAME_WIDGET : public QObject
{
    Q_OBJECT

private slots:
    // The parented editor is destroyed by its parent and the standalone one at scope exit. Pump
    // runs pending events before either goes away.
    void createAndDelete()
    {
        QWidget parent;
        auto* editor = new CLASS_INFOFRAME_WIDGET(&parent);
        QCOMPARE(editor->parentWidget(), &parent);
        QCOMPARE(editor->GetTitle(), QStringLiteral("InfoFrame"));
        CLASS_INFOFRAME_WIDGET standalone;
        QCOMPARE(standalone.parentWidget(), nullptr);
        Pump();
    }

    // No page, count 0, empty payload: the model writes tag and 00 00.
    void newEditorState()
    {
        CLASS_INFOFRAME_WIDGET editor;
        const CEA::T_INFOFRAME record = ReadBack(editor);
        QCOMPARE(Describe(record), QStringLiteral("vsif=0 pp="));
        // The bytes are compared as hex text, so a mismatch prints both sides readably.
        QCOMPARE(ToHex(Written([&](CEA& e) { return e.AddInfoFrameDataBlock(record); })),
                 QStringLiteral("E3 20 00 00"));
        QSpinBox* count =
            FindByCaption<QSpinBox>(&editor, QStringLiteral("Number of additional VSIFs (0-255)"));
        QCOMPARE(count->maximum(), 255);
    }

    // A new page: type "Reserved", OUI hidden; Vendor Specific shows it.
    void ouiVisibility()
    {
        CLASS_INFOFRAME_WIDGET editor;
        // Calling the slot directly adds a descriptor page the same way the Add button does.
        editor.SLOT_CreateSidWidget();
        Pump();
        QComboBox* type = PageType(&editor, 0);
        QCOMPARE(type->count(), 7);
        QCOMPARE(type->currentText(), QStringLiteral("Reserved"));
        QVERIFY(PageOui(&editor, 0)->isHidden());
        // Index 1 is the type Describe reports as t1, the vendor-specific one, and selecting it
        // shows the OUI field.
        type->setCurrentIndex(1);
        Pump();
        QVERIFY(!PageOui(&editor, 0)->isHidden());
        PageOui(&editor, 0)->setText(QStringLiteral("000C03"));
        PagePayload(&editor, 0)->setText(QStringLiteral("0102"));
        QCOMPARE(Describe(ReadBack(editor)), QStringLiteral("vsif=0 pp= [t1 l2 o000c03 p0102]"));
        // Leaving the vendor-specific type hides the OUI and drops it from the record, while the
        // payload stays. The Describe text shows that "Audio" is type 4.
        type->setCurrentText(QStringLiteral("Audio"));
        Pump();
        QVERIFY(PageOui(&editor, 0)->isHidden());
        QCOMPARE(Describe(ReadBack(editor)), QStringLiteral("vsif=0 pp= [t4 l2 o p0102]"));
    }

    // Hex texts: two digits per byte; a short OUI is padded to three bytes.
    void hexTexts_data()
    {
        // Each row fills a vendor-specific page. expected is the Describe text and bytes is what
        // the model writes; the short OUI "c03" comes back padded as 000c03 and an empty one as
        // 000000.
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("oui");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("bytes");
        // An odd number of digits is no byte string: the last whole bytes
        // the field held (none).
        QTest::newRow("abc: the last whole bytes") << "abc"
                                                   << "000C03"
                                                   << "vsif=0 pp= [t1 l0 o000c03 p]"
                                                   << "E7 20 00 00 01 03 0C 00";
        QTest::newRow("empty payload, OUI c03") << ""
                                                << "c03"
                                                << "vsif=0 pp= [t1 l0 o000c03 p]"
                                                << "E7 20 00 00 01 03 0C 00";
        QTest::newRow("empty OUI") << "01"
                                   << ""
                                   << "vsif=0 pp= [t1 l1 o000000 p01]"
                                   << "E8 20 00 00 21 00 00 00 01";
    }

    void hexTexts()
    {
        QFETCH(QString, payload);
        QFETCH(QString, oui);
        QFETCH(QString, expected);
        QFETCH(QString, bytes);
        CLASS_INFOFRAME_WIDGET editor;
        editor.SLOT_CreateSidWidget();
        Pump();
        // The type is set first because the OUI is shown, and read back, only on a vendor-specific
        // page.
        PageType(&editor, 0)->setCurrentIndex(1);
        Pump();
        PagePayload(&editor, 0)->setText(payload);
        PageOui(&editor, 0)->setText(oui);
        const CEA::T_INFOFRAME record = ReadBack(editor);
        QCOMPARE(Describe(record), expected);
        QCOMPARE(ToHex(Written([&](CEA& e) { return e.AddInfoFrameDataBlock(record); })), bytes);
    }

    // A payload with an odd number of digits is no byte string: while the
    // field holds one, the payload is its last value with whole bytes; when
    // the user leaves the field, a message says so and the field gets that
    // value back. The processing payload and a descriptor's payload.
    void oddDigitsRefused_data()
    {
        QTest::addColumn<bool>("descriptor");
        QTest::newRow("processing payload") << false;
        QTest::newRow("descriptor payload") << true;
    }

    void oddDigitsRefused()
    {
        QFETCH(bool, descriptor);
        // Records every message box shown while it lives; the test expects exactly one, and only
        // after editing ends.
        DialogResponder dialogs;
        CLASS_INFOFRAME_WIDGET editor;
        // Both fields start with two whole bytes: 0102 in the processing payload and a0b0 on one
        // type-2 page.
        editor.SetInfoFrame(
            Record(0, QByteArray::fromHex("0102"), {2}, {QByteArray()}, {QByteArray::fromHex("a0b0")}));
        Pump();
        QLineEdit* edit = descriptor
                              ? PagePayload(&editor, 0)
                              : FindByCaption<QLineEdit>(&editor, QStringLiteral("Payload (Max 7 Bytes)"));
        // With focus and the cursor at the end, typing "3" leaves five digits, for example
        // "a0b03", which the record must ignore.
        edit->setFocus();
        edit->end(false);
        QTest::keyClicks(edit, QStringLiteral("3"));
        Pump();
        const QString unchanged = QStringLiteral("vsif=0 pp=0102 [t2 l2 o pa0b0]");
        QCOMPARE(Describe(ReadBack(editor)), unchanged);
        // Return ends the edit, which raises the message and puts the last whole-byte text back
        // into the field.
        QTest::keyClick(edit, Qt::Key_Return);
        Pump();
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("InfoFrame"));
        QCOMPARE(
            dialogs.messages.at(0).text,
            QStringLiteral("A byte takes two hexadecimal digits. The field gets back its last value made of "
                           "whole bytes."));
        QCOMPARE(edit->text(), descriptor ? QStringLiteral("a0b0") : QStringLiteral("0102"));
        const CEA::T_INFOFRAME record = ReadBack(editor);
        QCOMPARE(Describe(record), unchanged);
        QCOMPARE(ToHex(Written([&](CEA& e) { return e.AddInfoFrameDataBlock(record); })),
                 QStringLiteral("E8 20 40 00 01 02 42 A0 B0"));
    }

    // Set -> get: every record the block can hold comes back, reserved
    // types and the 27th and 28th descriptors included.
    void setGet_data()
    {
        QTest::addColumn<CEA::T_INFOFRAME>("record");
        QTest::addColumn<QString>("expected");
        QTest::newRow("count, processing payload, two descriptors")
            << Record(255, QByteArray::fromHex("01020304050607"), {1, 2},
                      {QByteArray::fromHex("c45dd8"), QByteArray()},
                      {QByteArray::fromHex("aa"), QByteArray::fromHex("0b0c")})
            << "vsif=255 pp=01020304050607 [t1 l1 oc45dd8 paa] [t2 l2 o p0b0c]";
        QTest::newRow("reserved types 7 and 31")
            << Record(0, QByteArray(), {7, 31}, {QByteArray(), QByteArray()}, {QByteArray(), QByteArray()})
            << "vsif=0 pp= [t7 l0 o p] [t31 l0 o p]";
        QList<SDWord> types;
        QList<QByteArray> empty;
        QStringList pages;
        for (int i = 0; i < 28; ++i)
        {
            // Type 1 is replaced by 2, so no page is vendor-specific and the empty OUI list stays
            // consistent. For example, i = 8 gives 8 % 7 = 1 and so type 2, while i = 9 gives 2
            // directly.
            types.append(i % 7 == 1 ? 2 : i % 7);
            empty.append(QByteArray());
            pages << QStringLiteral("[t%1 l0 o p]").arg(types.last());
        }
        QTest::newRow("28 one-byte descriptors")
            << Record(0, QByteArray(), types, empty, empty) << "vsif=0 pp= " + pages.join(QLatin1Char(' '));
    }

    void setGet()
    {
        QFETCH(CEA::T_INFOFRAME, record);
        QFETCH(QString, expected);
        CLASS_INFOFRAME_WIDGET editor;
        // Loading is expected to emit one change per descriptor page and none for the count or
        // processing payload; for example, the two reserved pages give 2.
        QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        editor.SetInfoFrame(record);
        Pump();
        const CEA::T_INFOFRAME out = ReadBack(editor);
        QCOMPARE(Describe(out), expected);
        QCOMPARE(changed.count(), int(record.sidTypes.size()));
        // What the model writes from it reads back as the same record.
        const QByteArray written = Written([&](CEA& e) { return e.AddInfoFrameDataBlock(out); });
        QVERIFY(!written.isEmpty());
        // A second model built from the template bytes reads back what was written, so the record
        // must survive a write followed by a read of block 0.
        CEA loaded(CeaEditorTest::TemplateBytes());
        QVERIFY(loaded.AddInfoFrameDataBlock(out));
        CEA::T_INFOFRAME reread;
        QVERIFY(loaded.GetInfoFrame(reread, 0));
        QCOMPARE(Describe(reread), expected);
    }

    // A load shows the OUI field on a vendor-specific page only; the last
    // page is current.
    void loadShows()
    {
        CLASS_INFOFRAME_WIDGET editor;
        // Loads three pages: vendor-specific with an OUI, type 2, and the reserved type 9.
        editor.SetInfoFrame(Record(3, QByteArray::fromHex("0a"), {1, 2, 9},
                                   {QByteArray::fromHex("000c03"), QByteArray(), QByteArray()},
                                   {QByteArray(), QByteArray(), QByteArray()}));
        Pump();
        QVERIFY(!PageOui(&editor, 0)->isHidden());
        QCOMPARE(PageOui(&editor, 0)->text(), QStringLiteral("000c03"));
        QVERIFY(PageOui(&editor, 1)->isHidden());
        // Types without their own entry are shown as "Reserved (n)".
        QCOMPARE(PageType(&editor, 2)->currentText(), QStringLiteral("Reserved (9)"));
        // The selector's index 2 is the last of the three pages, so the last page loaded is
        // current.
        QCOMPARE(
            FindByCaption<QComboBox>(&editor, QStringLiteral("Short InfoFrame Descriptors"))->currentIndex(),
            2);
        QCOMPARE(FindByCaption<QLineEdit>(&editor, QStringLiteral("Payload (Max 7 Bytes)"))->text(),
                 QStringLiteral("0a"));
    }

    // 26 pages by Add; the 27th is refused silently. Past 31 bytes an Add,
    // a payload edit or the vendor-specific type is refused with a message.
    void limits()
    {
        DialogResponder dialogs;
        CLASS_INFOFRAME_WIDGET editor;
        QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        // 27 Add calls give 26 changes: the 27th page is dropped with no message.
        for (int i = 0; i < 27; ++i)
            editor.SLOT_CreateSidWidget();
        Pump();
        QCOMPARE(changed.count(), 26);
        QCOMPARE(ReadBack(editor).sidTypes.size(), 26);
        QVERIFY(dialogs.messages.isEmpty());
        // 3 + 26 = 29 bytes: a two-byte payload on page 1 fits, a third byte does not.
        PagePayload(&editor, 0)->setText(QStringLiteral("0102"));
        Pump();
        QCOMPARE(changed.count(), 27);
        PagePayload(&editor, 0)->setText(QStringLiteral("010203"));
        Pump();
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("InfoFrame"));
        QCOMPARE(PagePayload(&editor, 0)->text(), QStringLiteral("0102"));
        QCOMPARE(changed.count(), 27);
        // The processing payload counts too.
        FindByCaption<QLineEdit>(&editor, QStringLiteral("Payload (Max 7 Bytes)"))
            ->setText(QStringLiteral("ff"));
        Pump();
        QCOMPARE(dialogs.messages.size(), 2);
        QVERIFY(FindByCaption<QLineEdit>(&editor, QStringLiteral("Payload (Max 7 Bytes)"))->text().isEmpty());
        // The vendor-specific type adds three bytes.
        PageType(&editor, 5)->setCurrentIndex(1);
        Pump();
        QCOMPARE(dialogs.messages.size(), 3);
        QCOMPARE(PageType(&editor, 5)->currentIndex(), 0);

        CLASS_INFOFRAME_WIDGET full;
        full.SetInfoFrame(
            Record(0, QByteArray::fromHex("01020304050607"), {1, 1, 1},
                   {QByteArray(3, '\0'), QByteArray(3, '\0'), QByteArray(3, '\0')},
                   {QByteArray::fromHex("01020304050607"), QByteArray::fromHex("08"), QByteArray()}));
        Pump();
        // The spy is attached after the load, so only the two Add calls count. The first makes 31
        // bytes and is accepted; the second would make 32 and raises the fourth message.
        QSignalSpy fullChanged(&full, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        // 3 + 7 + 3 x 4 + 8 = 30 bytes loaded; a page would make 31, then 32.
        full.SLOT_CreateSidWidget();
        full.SLOT_CreateSidWidget();
        Pump();
        QCOMPARE(fullChanged.count(), 1);
        QCOMPARE(dialogs.messages.size(), 4);
        QCOMPARE(dialogs.messages.at(3).text,
                 QStringLiteral(
                     "This change would make the data block longer than 31 bytes after its header byte, "
                     "which a CTA-861 data block cannot hold."));
    }

    // Delete with no page, and of the middle page.
    void pageMechanics()
    {
        CLASS_INFOFRAME_WIDGET editor;
        QSignalSpy changed(&editor, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
        // Deleting with no page is a no-op and emits nothing.
        editor.SLOT_DeleteSidWidget();
        Pump();
        QCOMPARE(changed.count(), 0);
        editor.SetInfoFrame(Record(0, QByteArray(), {2, 3, 4}, {QByteArray(), QByteArray(), QByteArray()},
                                   {QByteArray(), QByteArray(), QByteArray()}));
        Pump();
        QComboBox* selector =
            FindByCaption<QComboBox>(&editor, QStringLiteral("Short InfoFrame Descriptors"));
        selector->setCurrentIndex(1);
        Pump();
        // The three loaded pages gave three changes and this delete gives the fourth. It removes
        // the middle page, type 3, because the selector made it current.
        FindByText<QPushButton>(&editor, QStringLiteral("Delete"))->click();
        Pump();
        QCOMPARE(changed.count(), 4);
        QCOMPARE(selector->count(), 2);
        QCOMPARE(Describe(ReadBack(editor)), QStringLiteral("vsif=0 pp= [t2 l0 o p] [t4 l0 o p]"));
    }
};

QTEST_MAIN(TST_CLASS_INFOFRAME_WIDGET)
#include "tst_GUI_ClassInfoFrameWidget.moc"
