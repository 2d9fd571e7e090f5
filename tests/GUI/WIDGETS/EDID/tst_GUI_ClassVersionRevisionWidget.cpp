// The version and revision editor and the revision switch it runs with the
// base-block pane: request, confirmation or refusal, and loading.

#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/GUI_Dialogs.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVersionRevisionWidget.h"

namespace
{
// The base-block pane's side of the switch: on a user's request it asks, and
// on No checks the previous revision again; it answers through a queued
// signal, as the pane does, and records the revisions it applied.
class CLASS_STAND_IN_PANE : public QObject
{
    Q_OBJECT

public:
    // Both connections are queued, so the editor's request reaches SLOT_VersionChanged only when
    // events are processed, and the pane's answer reaches SLOT_UpdateButtonId on a later pass
    // still. This is why each step in revisionSwitch is followed by Pump.
    explicit CLASS_STAND_IN_PANE(CLASS_VERSION_REVISION_WIDGET* editor) : editor(editor)
    {
        connect(editor, &CLASS_VERSION_REVISION_WIDGET::SIGNAL_VersionChanged, this,
                &CLASS_STAND_IN_PANE::SLOT_VersionChanged, Qt::QueuedConnection);
        connect(this, &CLASS_STAND_IN_PANE::SIGNAL_ChangeVersionResponse, editor,
                &CLASS_VERSION_REVISION_WIDGET::SLOT_UpdateButtonId, Qt::QueuedConnection);
    }

    // Each revision this pane let through, in order: every loading request whatever its answer,
    // and every confirmed click. A refused click is never appended.
    QList<int> applied;

signals:
    // Connected to the editor's SLOT_UpdateButtonId. True means the switch took effect, and false
    // leaves the editor's id alone, as the "update" rows of revisionSwitch_data show.
    void SIGNAL_ChangeVersionResponse(Bool versionChanged);

private slots:
    // newVersion is the requested revision, 3 or 4 as the "version onLoading" strings in
    // revisionSwitch_data record. onLoading separates a loader's call from a user's click.
    void SLOT_VersionChanged(SDWord newVersion, Bool onLoading)
    {
        if (onLoading)
        {
            // No question is asked while loading. The answer is true only when the request differs
            // from the minor version already shown. Example: "load 1.3" calls SetVersion(1.3)
            // before requesting id 0, so the request "3 true" compares 3 with 3 and answers false.
            // The editor had already taken id 0 itself while loading, so the id ends at 0.
            emit SIGNAL_ChangeVersionResponse(newVersion != editor->GetVersion().minorVersion());
        }
        else
        {
            T_MESSAGE_REQUEST request;
            request.icon = QMessageBox::Question;
            request.title = QStringLiteral("QV DEZA Zizovi");
            request.text = QStringLiteral("Are you sure you want to switch EDID version ?");
            request.buttons = QMessageBox::Yes | QMessageBox::No;
            // In revisionSwitch a DialogResponder gives the answers in order and records each
            // message, so the questions column counts how often this line runs.
            if (DialogsAsk(request) == QMessageBox::No)
            {
                // On No the radios are set back to the other revision: a request for 3 restores
                // 1.4, and any other value restores 1.3. The false answer keeps the old id. So in
                // "click 3, refused" the version stays 1.4 with id 1, and clicking 3 again asks
                // again.
                editor->SetVersion(newVersion == 3 ? QVersionNumber(1, 4) : QVersionNumber(1, 3));
                emit SIGNAL_ChangeVersionResponse(false);
                return;
            }
            // True makes the editor toggle its id to match the clicked radio. In "click 3,
            // confirmed" the editor ends at 1.3 with id 0.
            emit SIGNAL_ChangeVersionResponse(true);
        }
        applied.append(newVersion);
    }

private:
    // Not owned. In revisionSwitch the editor is declared before the pane, so it is destroyed
    // after it.
    CLASS_VERSION_REVISION_WIDGET* editor;
};

// The id in force: the one SLOT_ChangeVersion ignores.
int IdInForce(CLASS_VERSION_REVISION_WIDGET& editor)
{
    // Probes with non-loading calls for ids 0 and 1: the id in force is the one that emits no
    // request. Without an answer a non-loading call leaves the id unchanged, so the probe does not
    // move it. The result is -1 when both calls emit or neither does. Each probe queues a request
    // to any receiver, so callers run it last, with no Pump after.
    QSignalSpy spy(&editor, &CLASS_VERSION_REVISION_WIDGET::SIGNAL_VersionChanged);
    editor.SLOT_ChangeVersion(0, false);
    const bool zeroIgnored = spy.isEmpty();
    spy.clear();
    editor.SLOT_ChangeVersion(1, false);
    const bool oneIgnored = spy.isEmpty();
    return zeroIgnored && !oneIgnored ? 0 : (oneIgnored && !zeroIgnored ? 1 : -1);
}

QRadioButton* Radio(QWidget* editor, const char* text)
{
    return FindByText<QRadioButton>(editor, QString::fromLatin1(text));
}
} // namespace

class TestVersionRevisionWidget : public QObject
{
    Q_OBJECT

private slots:
    void newEditor();
    void setVersion_data();
    void setVersion();
    void revisionSwitch_data();
    void revisionSwitch();
};

void TestVersionRevisionWidget::newEditor()
{
    CLASS_VERSION_REVISION_WIDGET editor(QStringLiteral("Version & Revision"));
    QCOMPARE(editor.metaObject()->className(), "CLASS_VERSION_REVISION_WIDGET");
    QCOMPARE(editor.GetTitle(), QStringLiteral("Version & Revision"));
    // A new editor shows 1.4 with the "4" radio checked, and IdInForce below confirms id 1.
    QCOMPARE(editor.GetVersion(), QVersionNumber(1, 4));
    QVERIFY(Radio(&editor, "4")->isChecked());
    QVERIFY(!Radio(&editor, "3")->isChecked());
    QCOMPARE(Radio(&editor, "3")->toolTip(), QStringLiteral("Version of the edid"));
    QCOMPARE(Radio(&editor, "4")->toolTip(), QStringLiteral("Revision of the edid"));
    QVERIFY(FindByText<QLabel>(&editor, QStringLiteral("Version: ")) != nullptr);
    QVERIFY(FindByText<QLabel>(&editor, QStringLiteral("Revision: ")) != nullptr);
    QCOMPARE(IdInForce(editor), 1);
}

void TestVersionRevisionWidget::setVersion_data()
{
    QTest::addColumn<QVersionNumber>("given");
    QTest::addColumn<QVersionNumber>("read");
    QTest::newRow("1.3") << QVersionNumber(1, 3) << QVersionNumber(1, 3);
    QTest::newRow("1.4") << QVersionNumber(1, 4) << QVersionNumber(1, 4);
    // Any minor version other than 3 reads back as 1.4, whatever the major part. "2.0", "1.2" and
    // the one-segment 1 (minor 0) give 1.4, while "2.3" gives 1.3.
    QTest::newRow("1.2") << QVersionNumber(1, 2) << QVersionNumber(1, 4);
    QTest::newRow("2.0") << QVersionNumber(2, 0) << QVersionNumber(1, 4);
    QTest::newRow("one segment") << QVersionNumber(1) << QVersionNumber(1, 4);
    QTest::newRow("2.3") << QVersionNumber(2, 3) << QVersionNumber(1, 3);
}

void TestVersionRevisionWidget::setVersion()
{
    QFETCH(QVersionNumber, given);
    QFETCH(QVersionNumber, read);
    CLASS_VERSION_REVISION_WIDGET editor(QStringLiteral("Version & Revision"));
    QSignalSpy spy(&editor, &CLASS_VERSION_REVISION_WIDGET::SIGNAL_VersionChanged);
    // Starts from 1.3, so the rows reading 1.4 prove that the setter moved the radio back rather
    // than kept the default.
    editor.SetVersion(QVersionNumber(1, 3));
    editor.SetVersion(given);
    QCOMPARE(editor.GetVersion(), read);
    QCOMPARE(Radio(&editor, "3")->isChecked(), read == QVersionNumber(1, 3));
    Pump();
    // SetVersion alone never requests a switch, even after pumping.
    QVERIFY(spy.isEmpty());
    // The id stays 1 even when 1.3 is shown. Radios and id can disagree until a loading
    // SLOT_ChangeVersion follows, as in the "load" steps.
    QCOMPARE(IdInForce(editor), 1);
}

// Steps: "click 3" / "click 4" (the user), "load 1.3" / "load 1.4" (SetVersion
// then SLOT_ChangeVersion(id, true), as the loader does), "change N" (a
// direct SLOT_ChangeVersion(N, false)), "loading change N" (the same with
// onLoading true), "update true" / "update false", "detach" (the pane stops
// listening).
void TestVersionRevisionWidget::revisionSwitch_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
    QTest::addColumn<QStringList>("requests"); // "version onLoading"
    // The number of dialog messages asked.
    QTest::addColumn<int>("questions");
    QTest::addColumn<QList<int>>("applied");
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<int>("idInForce");
    using B = QList<QMessageBox::StandardButton>;
    QTest::newRow("click 3, confirmed")
        << QStringList{"click 3"} << B{QMessageBox::Yes} << QStringList{"3 false"} << 1 << QList<int>{3}
        << QVersionNumber(1, 3) << 0;
    QTest::newRow("click 3, refused")
        << QStringList{"click 3"} << B{QMessageBox::No} << QStringList{"3 false"} << 1 << QList<int>{}
        << QVersionNumber(1, 4) << 1;
    // Clicking the radio of the id in force emits no request and asks nothing.
    QTest::newRow("click 4 in force")
        << QStringList{"click 4"} << B{} << QStringList{} << 0 << QList<int>{} << QVersionNumber(1, 4) << 1;
    QTest::newRow("confirmed twice") << QStringList{"click 3", "click 4"}
                                     << B{QMessageBox::Yes, QMessageBox::Yes}
                                     << QStringList{"3 false", "4 false"} << 2 << QList<int>{3, 4}
                                     << QVersionNumber(1, 4) << 1;
    QTest::newRow("confirmed, then refused")
        << QStringList{"click 3", "click 4"} << B{QMessageBox::Yes, QMessageBox::No}
        << QStringList{"3 false", "4 false"} << 2 << QList<int>{3} << QVersionNumber(1, 3) << 0;
    QTest::newRow("click 3 after its refusal asks again")
        << QStringList{"click 3", "click 3"} << B{QMessageBox::No, QMessageBox::Yes}
        << QStringList{"3 false", "3 false"} << 2 << QList<int>{3} << QVersionNumber(1, 3) << 0;
    QTest::newRow("load 1.3") << QStringList{"load 1.3"} << B{} << QStringList{"3 true"} << 0 << QList<int>{3}
                              << QVersionNumber(1, 3) << 0;
    QTest::newRow("load 1.4 into a new editor")
        << QStringList{"load 1.4"} << B{} << QStringList{} << 0 << QList<int>{} << QVersionNumber(1, 4) << 1;
    QTest::newRow("load 1.3 then 1.4")
        << QStringList{"load 1.3", "load 1.4"} << B{} << QStringList{"3 true", "4 true"} << 0
        << QList<int>{3, 4} << QVersionNumber(1, 4) << 1;
    QTest::newRow("load 1.3, then click 3 in force")
        << QStringList{"load 1.3", "click 3"} << B{} << QStringList{"3 true"} << 0 << QList<int>{3}
        << QVersionNumber(1, 3) << 0;
    QTest::newRow("load 1.3, then click 4 confirmed")
        << QStringList{"load 1.3", "click 4"} << B{QMessageBox::Yes} << QStringList{"3 true", "4 false"} << 1
        << QList<int>{3, 4} << QVersionNumber(1, 4) << 1;
    // Direct calls, without the pane's answer.
    QTest::newRow("change 5 asks for 4, id stays")
        << QStringList{"detach", "change 5"} << B{} << QStringList{"4 false"} << 0 << QList<int>{}
        << QVersionNumber(1, 4) << 1;
    QTest::newRow("change 0 asks for 3, id stays")
        << QStringList{"detach", "change 0"} << B{} << QStringList{"3 false"} << 0 << QList<int>{}
        << QVersionNumber(1, 4) << 1;
    QTest::newRow("change 1 in force") << QStringList{"detach", "change 1"} << B{} << QStringList{} << 0
                                       << QList<int>{} << QVersionNumber(1, 4) << 1;
    // While loading the editor takes the requested id itself, with no answer. The version stays
    // 1.4 because no SetVersion runs.
    QTest::newRow("change 0 while loading takes the id")
        << QStringList{"detach", "loading change 0"} << B{} << QStringList{"3 true"} << 0 << QList<int>{}
        << QVersionNumber(1, 4) << 0;
    // 7 is handled as id 1: the request reads "4 true" and id 1 is in force afterwards.
    QTest::newRow("change 7 while loading takes id 1")
        << QStringList{"detach", "loading change 0", "loading change 7"} << B{}
        << QStringList{"3 true", "4 true"} << 0 << QList<int>{} << QVersionNumber(1, 4) << 1;
    // True toggles the id from 1 to 0 without moving the radios or the version; a second true
    // toggles it back to 1.
    QTest::newRow("update true toggles") << QStringList{"update true"} << B{} << QStringList{} << 0
                                         << QList<int>{} << QVersionNumber(1, 4) << 0;
    QTest::newRow("update true twice") << QStringList{"update true", "update true"} << B{} << QStringList{}
                                       << 0 << QList<int>{} << QVersionNumber(1, 4) << 1;
    QTest::newRow("update false") << QStringList{"update false"} << B{} << QStringList{} << 0 << QList<int>{}
                                  << QVersionNumber(1, 4) << 1;
}

void TestVersionRevisionWidget::revisionSwitch()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<QMessageBox::StandardButton>, answers);
    QFETCH(QStringList, requests);
    QFETCH(int, questions);
    QFETCH(QList<int>, applied);
    QFETCH(QVersionNumber, version);
    QFETCH(int, idInForce);
    DialogResponder dialogs;
    dialogs.answers = answers;
    CLASS_VERSION_REVISION_WIDGET editor(QStringLiteral("Version & Revision"));
    CLASS_STAND_IN_PANE pane(&editor);
    QSignalSpy spy(&editor, &CLASS_VERSION_REVISION_WIDGET::SIGNAL_VersionChanged);
    for (const QString& step : steps)
    {
        const QStringList words = step.split(QLatin1Char(' '));
        if (words.at(0) == QLatin1String("click"))
        {
            // words.at(1) is the radio's text, "3" or "4".
            QRadioButton* radio = Radio(&editor, words.at(1).toLatin1().constData());
            radio->click();
            // The radio is checked at once; the request follows on a later pass.
            QVERIFY(radio->isChecked());
        }
        else if (words.at(0) == QLatin1String("load"))
        {
            const QVersionNumber loaded = QVersionNumber::fromString(words.at(1));
            editor.SetVersion(loaded);
            // Mirrors the loader: a minor version of 3 becomes id 0, and anything else becomes id
            // 1. SetVersion must come first so the pane's comparison in SLOT_VersionChanged sees
            // the loaded revision.
            editor.SLOT_ChangeVersion(loaded.minorVersion() == 3 ? 0 : 1, true);
        }
        else if (words.at(0) == QLatin1String("change"))
        {
            editor.SLOT_ChangeVersion(words.at(1).toInt(), false);
        }
        else if (words.at(0) == QLatin1String("loading"))
        {
            editor.SLOT_ChangeVersion(words.at(2).toInt(), true);
        }
        else if (words.at(0) == QLatin1String("detach"))
        {
            // Drops every connection from the editor to the pane, so requests go unanswered. The
            // pane's connection back to the editor stays, but nothing emits on it afterwards.
            editor.disconnect(&pane);
        }
        else
        {
            // Every remaining step is an "update true" or "update false" step.
            editor.SLOT_UpdateButtonId(words.at(1) == QLatin1String("true"));
        }
        // Runs this step's queued request and answer before the next step. "confirmed twice" needs
        // the first answer in place before the second click.
        Pump();
    }
    QStringList seen;
    for (const QList<QVariant>& arguments : spy)
    {
        // Argument 0 is the requested version and argument 1 is onLoading, rendered in the "3
        // false" form of the requests column.
        seen.append(QString::number(arguments.at(0).toInt()) + QLatin1Char(' ') +
                    (arguments.at(1).toBool() ? QStringLiteral("true") : QStringLiteral("false")));
    }
    QCOMPARE(seen, requests);
    QCOMPARE(dialogs.messages.size(), questions);
    QCOMPARE(pane.applied, applied);
    QCOMPARE(editor.GetVersion(), version);
    // Checked last because the probe itself emits requests.
    QCOMPARE(IdInForce(editor), idInForce);
}

QTEST_MAIN(TestVersionRevisionWidget)
#include "tst_GUI_ClassVersionRevisionWidget.moc"
