// The standard timing editor between the model's bytes and the user: loaded
// entries come back as their bytes, the check that refuses what no code can
// say, and when the checks of an emptied field run.

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/GUI_ClassStandardTimingDescriptorWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassStandardTimingParametersWidget.h"
#include "MODULES/QT_EDID/EDID_Class.h"
#include "TestData.h"
#include "TestWaits.h"

namespace
{
// Captions include the trailing colon and space, because FindByCaption matches them exactly.
const QString H_CAPTION = QStringLiteral("H. Active Pixels: ");
const QString RATE_CAPTION = QStringLiteral("Refresh Rate: ");

QLineEdit* Field(QWidget* editor, const QString& caption)
{
    return FindByCaption<QLineEdit>(editor, caption);
}

// A base block whose standard timings (bytes 38-53) are the given 16 bytes.
CLASS_EDID BaseWithTimings(const QByteArray& timings)
{
    // The 16 bytes replace entries 0 to 7 (bytes 38 to 53) before WithChecksum is applied, so that
    // helper sees the new timings.
    QByteArray base = ValidBaseBlock13();
    base.replace(38, 16, timings);
    return CLASS_EDID(WithChecksum(base));
}

// The two bytes the model writes for the editor's timing, at entry 0 of a
// base block whose bytes 38-53 are zero.
QByteArray Written(const CLASS_STANDARD_TIMING_PARAMETERS_WIDGET& editor)
{
    // A fresh model with zeroed timings means entry 0 holds only what the editor produced; mid(38,
    // 2) is that entry's two bytes.
    CLASS_EDID edid = BaseWithTimings(QByteArray(16, '\0'));
    edid.SetStandardTimingParameters(editor.GetStandardTiming(), 0);
    QByteArray bytes;
    edid.GetRawData(bytes);
    return bytes.mid(38, 2);
}

// Sends a focus-out event with a chosen reason straight to the field, without moving real focus,
// so a popup reason and a tab reason can be told apart.
void SendFocusOut(QLineEdit* edit, Qt::FocusReason reason)
{
    QFocusEvent focusOut(QEvent::FocusOut, reason);
    QCoreApplication::sendEvent(edit, &focusOut);
}
} // namespace

class TestStandardTimingParametersWidget : public QObject
{
    Q_OBJECT

private slots:
    void loadedEntryComesBack_data();
    void loadedEntryComesBack();
    void descriptorEntriesComeBack();
    void unusedCodeRefused_data();
    void unusedCodeRefused();
    void resetPixelsMeet61Hz();
    void emptyFieldContextMenu_data();
    void emptyFieldContextMenu();
    void emptyFieldRealContextMenu();
};

// code is entry 0 as loaded into the model; written is what the model writes back for the editor's
// timing after the action.
void TestStandardTimingParametersWidget::loadedEntryComesBack_data()
{
    QTest::addColumn<QByteArray>("code");
    // What the user does: "" nothing, "enable", "enable twice" (on and off
    // again), "75 Hz" (typed and left), "16:9".
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("written");
    // The untouched rows include the four codes the refusal message calls unused, plus 00 00 and
    // 00 C5. Each is expected back byte for byte.
    QTest::newRow("01 41 untouched") << Hex("01 41") << "" << Hex("01 41");
    QTest::newRow("01 81 untouched") << Hex("01 81") << "" << Hex("01 81");
    QTest::newRow("01 C1 untouched") << Hex("01 C1") << "" << Hex("01 C1");
    QTest::newRow("01 01 untouched") << Hex("01 01") << "" << Hex("01 01");
    QTest::newRow("00 00 untouched") << Hex("00 00") << "" << Hex("00 00");
    QTest::newRow("00 C5 untouched") << Hex("00 C5") << "" << Hex("00 C5");
    QTest::newRow("D1 C0 untouched") << Hex("D1 C0") << "" << Hex("D1 C0");
    // Enabling 01 41 writes 01 40: the first byte stays and only the low bits of the second
    // change.
    QTest::newRow("01 41 enabled") << Hex("01 41") << "enable" << Hex("01 40");
    // Turning the entry on and off again writes the loaded 01 C1 back, not a rebuilt code.
    QTest::newRow("01 C1 enabled and disabled again") << Hex("01 C1") << "enable twice" << Hex("01 C1");
    QTest::newRow("00 00 enabled") << Hex("00 00") << "enable" << Hex("01 00");
    // D1 C0 is 1920 pixels, since in the EDID layout the first byte is pixels / 8 − 31 (1920 / 8 −
    // 31 = 209 = D1). The low six bits of the second byte hold rate − 60: 75 − 60 = 15 = 0F, so C0
    // becomes CF.
    QTest::newRow("D1 C0 at 75 Hz") << Hex("D1 C0") << "75 Hz" << Hex("D1 CF");
    // The action enables the entry, picks 16:9, then disables it again; after that change the
    // plain 01 01 is written instead of the loaded 01 41.
    QTest::newRow("01 41 unused, 16:9 chosen while enabled") << Hex("01 41") << "16:9" << Hex("01 01");
}

void TestStandardTimingParametersWidget::loadedEntryComesBack()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, action);
    QFETCH(QByteArray, written);
    DialogResponder dialogs;
    // The other seven entries are 01 01, so only entry 0 varies between rows.
    QByteArray timings = Hex("01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01");
    timings.replace(0, 2, code);
    const CLASS_EDID edid = BaseWithTimings(timings);
    CLASS_EDID::T_STANDARD_TIMING timing;
    // Reading entry 0 must succeed, or the editor would be loaded from an unset timing.
    QVERIFY(edid.GetStandardTimingParameters(timing, 0));

    CLASS_STANDARD_TIMING_PARAMETERS_WIDGET editor(QStringLiteral("Standard Timing "), 0, nullptr);
    editor.SetStandardTiming(timing);
    // The enable check box has no text, so it is found by the empty string.
    QCheckBox* enable = FindByText<QCheckBox>(&editor, QString());
    // "enable" and "enable twice" both start with "enable", and the 16:9 row also enables first,
    // so all three take this first click.
    if (action.startsWith(QLatin1String("enable")) || action == QLatin1String("16:9"))
    {
        enable->click();
        Pump();
    }
    if (action == QLatin1String("enable twice"))
    {
        enable->click();
        Pump();
    }
    if (action == QLatin1String("75 Hz"))
    {
        Field(&editor, RATE_CAPTION)->setText(QStringLiteral("75"));
        // setText does not emit editingFinished, so it is emitted here to run the check as leaving
        // the field would.
        emit Field(&editor, RATE_CAPTION)->editingFinished();
        Pump();
    }
    if (action == QLatin1String("16:9"))
    {
        FindByCaption<QRadioButton>(&editor, "16:9")->click();
        enable->click();
        Pump();
    }
    // Comparing hex strings makes a failure print readable bytes.
    QCOMPARE(ToHex(Written(editor)), ToHex(written));
    // dialogs.messages collects the editor's messages; no row in this test expects one.
    QCOMPARE(dialogs.messages.size(), 0);
}

void TestStandardTimingParametersWidget::descriptorEntriesComeBack()
{
    // Unused entries written as 01 41 / 01 C1 / 01 81 and reserved 00 00,
    // in an FAh descriptor, through the descriptor editor and back.
    const QByteArray payload = Hex("01 41 00 00 01 C1 D1 C0 01 81 00 00");
    QByteArray base = ValidBaseBlock13();
    // Descriptor 3 starts at 54 + 18 × 3 = 108. Its 18 bytes are a 5-byte header, 12 payload bytes
    // (six entries) and 0A: 5 + 12 + 1 = 18.
    base.replace(54 + 18 * 3, 18, Hex("00 00 00 FA 00") + payload + Hex("0A"));
    const CLASS_EDID loaded(WithChecksum(base));
    QList<CLASS_EDID::T_STANDARD_TIMING> timings;
    // The 3 selects the same descriptor slot that was filled above, and it is used again when
    // writing back.
    QVERIFY(loaded.GetAdditionnalStandardTimings(timings, 3));

    CLASS_STANDARD_TIMING_DESCRIPTOR_WIDGET editor(QStringLiteral("Standard Timing"), nullptr);
    editor.SetStandardTimings(timings);
    CLASS_EDID rebuilt = BaseWithTimings(QByteArray(16, '\0'));
    // The rebuild starts from zeroed timings, so the compare only passes if every entry went
    // through the descriptor editor unchanged, the unused and reserved ones included.
    rebuilt.SetAdditionnalStandardTimings(editor.GetStandardTimings(), 3);
    QByteArray bytes;
    rebuilt.GetRawData(bytes);
    QCOMPARE(ToHex(bytes.mid(54 + 18 * 3, 18)), ToHex(Hex("00 00 00 FA 00") + payload + Hex("0A")));
}

void TestStandardTimingParametersWidget::unusedCodeRefused_data()
{
    QTest::addColumn<QString>("hActive"); // set first, then the refresh rate
    QTest::addColumn<QString>("refresh");
    QTest::addColumn<QString>("left"); // the field the user leaves last
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QByteArray>("written");
    // 256 / 8 − 31 = 1 and 61 − 60 = 1 give 01 01, an unused code, so the pair is refused
    // whichever field is left last.
    QTest::newRow("61 Hz typed with 256 pixels") << "256"
                                                 << "61" << RATE_CAPTION << true << Hex("01 00");
    QTest::newRow("256 pixels typed with 61 Hz") << "256"
                                                 << "61" << H_CAPTION << true << Hex("01 00");
    // 264 pixels give 264 / 8 − 31 = 2, so 02 01, and 62 Hz gives 01 02; neither is an unused
    // code, so both are accepted.
    QTest::newRow("61 Hz with 264 pixels") << "264"
                                           << "61" << RATE_CAPTION << false << Hex("02 01");
    QTest::newRow("62 Hz with 256 pixels") << "256"
                                           << "62" << RATE_CAPTION << false << Hex("01 02");
    QTest::newRow("60 Hz with 256 pixels") << "256"
                                           << "60" << H_CAPTION << false << Hex("01 00");
}

void TestStandardTimingParametersWidget::unusedCodeRefused()
{
    QFETCH(QString, hActive);
    QFETCH(QString, refresh);
    QFETCH(QString, left);
    QFETCH(bool, refused);
    QFETCH(QByteArray, written);
    DialogResponder dialogs;
    QWidget window;
    // A parent window puts the editor in a window as in use, and lets the test check that the
    // message belongs to the editor.
    CLASS_STANDARD_TIMING_PARAMETERS_WIDGET editor(QStringLiteral("Standard Timing "), 0, &window);
    FindByText<QCheckBox>(&editor, QString())->click();
    Pump();
    Field(&editor, H_CAPTION)->setText(hActive);
    Field(&editor, RATE_CAPTION)->setText(refresh);
    // Before any check ran, the timing never reads as 256 pixels at 61 Hz.
    QCOMPARE(ToHex(Written(editor)), ToHex(written));
    // The left column picks which field's editingFinished runs the check.
    emit Field(&editor, left)->editingFinished();
    Pump();
    // Accepted rows show no message and keep the typed rate.
    if (!refused)
    {
        QCOMPARE(dialogs.messages.size(), 0);
        QCOMPARE(Field(&editor, RATE_CAPTION)->text(), refresh);
        return;
    }
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("Standard Timing Error"));
    QCOMPARE(
        dialogs.messages.at(0).text,
        QStringLiteral("256 pixels at 61 Hz cannot be written: the code of this timing (01 01, 01 41, 01 81 "
                       "or 01 C1) is read as an unused standard timing. The refresh rate is set back to 60 "
                       "Hz."));
    // The message parent is the editor itself, not the surrounding window.
    QCOMPARE(dialogs.messages.at(0).parent, static_cast<QWidget*>(&editor));
    QCOMPARE(Field(&editor, H_CAPTION)->text(), QStringLiteral("256"));
    QCOMPARE(Field(&editor, RATE_CAPTION)->text(), QStringLiteral("60"));
    // After the rate goes back to 60, 256 pixels write 01 00.
    QCOMPARE(ToHex(Written(editor)), ToHex(written));
}

void TestStandardTimingParametersWidget::resetPixelsMeet61Hz()
{
    // 1920 pixels at 61 Hz; 255 typed: the pixels go back to 256, which with
    // 61 Hz has no code, so that is told too and the rate goes back to 60.
    DialogResponder dialogs;
    // Step one: 1920 at 61 Hz is D1 01, a valid code, so no message is shown.
    CLASS_STANDARD_TIMING_PARAMETERS_WIDGET editor(QStringLiteral("Standard Timing "), 0, nullptr);
    FindByText<QCheckBox>(&editor, QString())->click();
    Pump();
    Field(&editor, H_CAPTION)->setText(QStringLiteral("1920"));
    Field(&editor, RATE_CAPTION)->setText(QStringLiteral("61"));
    emit Field(&editor, RATE_CAPTION)->editingFinished();
    Pump();
    QCOMPARE(dialogs.messages.size(), 0);
    Field(&editor, H_CAPTION)->setText(QStringLiteral("255"));
    emit Field(&editor, H_CAPTION)->editingFinished();
    Pump();
    // Two messages in order: first the pixels are reset from 255 to 256, then 256 at 61 Hz is
    // refused and the rate is reset.
    QCOMPARE(dialogs.messages.size(), 2);
    QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("H. Active Pixels Error"));
    QCOMPARE(dialogs.messages.at(1).title, QStringLiteral("Standard Timing Error"));
    QCOMPARE(Field(&editor, H_CAPTION)->text(), QStringLiteral("256"));
    QCOMPARE(Field(&editor, RATE_CAPTION)->text(), QStringLiteral("60"));
    QCOMPARE(ToHex(Written(editor)), ToHex(Hex("01 00")));
}

// caption picks the field to empty; title is the expected message title; reset is the text the
// field takes after the refusal.
void TestStandardTimingParametersWidget::emptyFieldContextMenu_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("reset");
    QTest::newRow("pixels") << H_CAPTION << "H. Active Pixels Error"
                            << "256";
    QTest::newRow("refresh rate") << RATE_CAPTION << "Refresh Rate Error"
                                  << "60";
}

void TestStandardTimingParametersWidget::emptyFieldContextMenu()
{
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QFETCH(QString, reset);
    DialogResponder dialogs;
    CLASS_STANDARD_TIMING_PARAMETERS_WIDGET editor(QStringLiteral("Standard Timing "), 0, nullptr);
    FindByText<QCheckBox>(&editor, QString())->click();
    Pump();
    QLineEdit* edit = Field(&editor, caption);
    // Clearing the field leaves it empty without emitting editingFinished, so only the focus
    // events below can trigger a check.
    edit->clear();
    // Opening the field's context menu (to paste) takes the focus for a
    // moment: the field is not left, nothing is checked.
    SendFocusOut(edit, Qt::PopupFocusReason);
    Pump();
    QCOMPARE(dialogs.messages.size(), 0);
    QCOMPARE(edit->text(), QString());
    // Leaving the field still empty is checked.
    SendFocusOut(edit, Qt::TabFocusReason);
    Pump();
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.at(0).title, title);
    // An emptied pixel field is reset to 256 and an emptied rate field to 60.
    QCOMPARE(edit->text(), reset);
}

void TestStandardTimingParametersWidget::emptyFieldRealContextMenu()
{
    // The same through the field's own menu, opened as a right click does.
    DialogResponder dialogs;
    QWidget window;
    // The editor is created on the heap with the window as its Qt parent, so the window deletes
    // it.
    CLASS_STANDARD_TIMING_PARAMETERS_WIDGET* editor =
        new CLASS_STANDARD_TIMING_PARAMETERS_WIDGET(QStringLiteral("Standard Timing "), 0, &window);
    // Focus and popups need an active window; qWaitForWindowActive fails the test if the window is
    // not active within TEST_WAIT_MS.
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, TEST_WAIT_MS));
    FindByText<QCheckBox>(editor, QString())->click();
    Pump();
    QLineEdit* edit = Field(editor, H_CAPTION);
    edit->setFocus(Qt::OtherFocusReason);
    // QTRY_VERIFY_WITH_TIMEOUT polls until the field has focus or the wait runs out.
    QTRY_VERIFY_WITH_TIMEOUT(edit->hasFocus(), TEST_WAIT_MS);
    edit->clear();
    // A mouse-reason menu event at local (2, 2), with its global point mapped, opens the field's
    // standard menu as a right click does.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(edit, &menuEvent);
    Pump();
    // activePopupWidget is null when no popup is open, so a null here means the menu did not open.
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    Pump();
    QCOMPARE(dialogs.messages.size(), 0);
    QCOMPARE(edit->text(), QString());
    // Closing the menu gives focus back to the field; that return must not check the empty value
    // either.
    menu->close();
    Pump();
    QCOMPARE(dialogs.messages.size(), 0);
    QCOMPARE(edit->text(), QString());
}

// QTEST_MAIN supplies main and runs every private slot of this class, with each data row for the
// slots that have one.
QTEST_MAIN(TestStandardTimingParametersWidget)
#include "tst_GUI_ClassStandardTimingParametersWidget.moc"
