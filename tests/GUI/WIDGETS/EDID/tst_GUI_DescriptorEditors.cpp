// The base-block descriptor editors the display descriptor host holds, and
// the chromaticity and standard timing editors of the base block: new state,
// set -> get, checks with their message boxes, view switches.

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QValidator>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/GUI_ClassAlphanumericDataStringWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassChromacityWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassColorManagementWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassColorPointDataWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassColorPointWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassCvtCodeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassCvtTimingsCodeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassDummyDescriptorWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassEstablishedTimingIIIWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassProductNameWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassProductSerialNumberWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassRangeLimitsWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassStandardTimingDescriptorWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassStandardTimingParametersWidget.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Styles.h"
#include "MODULES/QT_EDID/EDID_Class.h"

namespace
{
// What leaving a field does: editingFinished when its text is acceptable,
// a focus-out event in any case.
void LeaveField(QLineEdit* edit)
{
    // Mirrors a real focus change: the text is first run through the field's validator, and
    // editingFinished is emitted only for Acceptable text. A field left empty or half typed, where
    // a validator refuses it, gets no editingFinished and has to be caught by the focus-out
    // handling.
    int position = 0;
    QString text = edit->text();
    if (edit->validator() == nullptr || edit->validator()->validate(text, position) == QValidator::Acceptable)
    {
        emit edit->editingFinished();
    }
    // The focus-out event is sent whether or not editingFinished fired. Editors that check on
    // leaving a field therefore run their check even for text the validator holds back, such as an
    // emptied rate field.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(edit, &focusOut);
    Pump();
}

// validate takes the text by non-const reference and may change it. Taking it by value keeps the
// caller's string untouched, and the cursor position is a throwaway starting at 0. Callers must
// pass a field that has a validator, since the pointer is used without a check.
QValidator::State Validate(QLineEdit* edit, QString text)
{
    int position = 0;
    return edit->validator()->validate(text, position);
}

// Builds a bit array of the given size with only the listed bits set, and every bit clear for an
// empty list. For example, Bits(5, {1, 3}) gives five bits with the second and fourth set.
QBitArray Bits(int size, std::initializer_list<int> set)
{
    QBitArray bits(size);
    for (int bit : set)
    {
        bits.setBit(bit);
    }
    return bits;
}

// Fills only the four fields that the standard timing tests compare. The record's other fields
// keep whatever its default construction gives them.
CLASS_EDID::T_STANDARD_TIMING Standard(bool used, DWord hActive, DWord rate, T_ASPECT_RATIO aspect)
{
    CLASS_EDID::T_STANDARD_TIMING timing;
    timing.used = used;
    timing.hActive = hActive;
    timing.refreshRate = rate;
    timing.aspectRatio = aspect;
    return timing;
}

// Compares only the four fields that Standard fills, so records that differ in any other field
// still count as the same.
bool SameStandard(const CLASS_EDID::T_STANDARD_TIMING& a, const CLASS_EDID::T_STANDARD_TIMING& b)
{
    return a.used == b.used && a.hActive == b.hActive && a.refreshRate == b.refreshRate &&
           a.aspectRatio == b.aspectRatio;
}

// Fills only the four CVT fields that SameCvt compares.
CLASS_EDID::T_CVT_CODE Cvt(Word lines, T_ASPECT_RATIO aspect, SDWord rate, QBitArray supported)
{
    CLASS_EDID::T_CVT_CODE code;
    code.addressableLines = lines;
    code.aspectRatio = aspect;
    code.preferredVerticalRate = rate;
    code.supportedVerticalRates = supported;
    return code;
}

// The supported rates are compared as whole QBitArrays, so a size difference alone makes two codes
// differ.
bool SameCvt(const CLASS_EDID::T_CVT_CODE& a, const CLASS_EDID::T_CVT_CODE& b)
{
    return a.addressableLines == b.addressableLines && a.aspectRatio == b.aspectRatio &&
           a.preferredVerticalRate == b.preferredVerticalRate &&
           a.supportedVerticalRates == b.supportedVerticalRates;
}

// Fills the four colour point fields that the colour point tests read back.
CLASS_EDID::T_COLOR_POINT Point(Byte index, double x, double y, float gamma)
{
    CLASS_EDID::T_COLOR_POINT point;
    point.whitePointIndex = index;
    point.x = x;
    point.y = y;
    point.gamma = gamma;
    return point;
}
} // namespace

// Registers the range limits record with the meta-type system, so it can be a QTest data column in
// rangeLimitsSetGet_data and be fetched with QFETCH.
Q_DECLARE_METATYPE(CLASS_EDID::T_RANGE_LIMITS)

class TestDescriptorEditors : public QObject
{
    Q_OBJECT

private slots:
    // Chromaticity
    void chromaticityNew();
    void chromaticityEveryCode();
    // Each slot ending in _data adds rows for the slot of the same name without the suffix, and
    // QTest runs that slot once per row, fetching the columns with QFETCH.
    void chromaticityChecks_data();
    void chromaticityChecks();
    void chromaticityTabOrder();
    // Standard timings
    void standardTimingTitleAndNew();
    void standardTimingSetGet_data();
    void standardTimingSetGet();
    void standardTimingChecks_data();
    void standardTimingChecks();
    void standardTimingUsedNeverOutOfRange();
    void standardTimingEnable();
    void standardTimingDescriptor();
    // Range limits
    void rangeLimitsNew();
    void rangeLimitsSupportSwitch_data();
    void rangeLimitsSupportSwitch();
    void rangeLimitsSetGet_data();
    void rangeLimitsSetGet();
    void rangeLimitsKeptValues();
    void rangeLimitsEdid13();
    void rangeLimitsRatePairs_data();
    void rangeLimitsRatePairs();
    void stepSpins_data();
    void stepSpins();
    // Text and dummy descriptors
    void textEditors_data();
    void textEditors();
    void dummyDescriptor();
    // Colour point and colour management
    void colorPointNew();
    void colorPointLists_data();
    void colorPointLists();
    void colorPointValues();
    void colorPointNotUsed();
    void colorPointTypedCoordinates_data();
    void colorPointTypedCoordinates();
    void colorManagement();
    // CVT codes
    void cvtCodes();
    void cvtCodeSetGet_data();
    void cvtCodeSetGet();
    // Established timings III
    void establishedTimingsIII_data();
    void establishedTimingsIII();
};

// ---------------------------------------------------------------------------
// Chromaticity

void TestDescriptorEditors::chromaticityNew()
{
    // A new editor gives 0.0 for all eight coordinates. Every field shows "0.000" and accepts at
    // most six characters.
    CLASS_CHROMACITY_WIDGET editor(QStringLiteral("Display x, y Chromaticity"), nullptr);
    const CLASS_EDID::T_CHROMATICITY c = editor.GetChromaticity();
    QCOMPARE(QList<double>({c.redX, c.redY, c.greenX, c.greenY, c.blueX, c.blueY, c.whiteX, c.whiteY}),
             QList<double>(8, 0.0));
    for (const char* caption :
         {"Red x: ", "Red y: ", "Green x: ", "Green y: ", "Blue x: ", "Blue y: ", "White x: ", "White y: "})
    {
        // QVERIFY2 names the caption that failed to find a field, so a missing one is reported by
        // name.
        QLineEdit* edit = FindByCaption<QLineEdit>(&editor, QString::fromLatin1(caption));
        QVERIFY2(edit != nullptr, caption);
        QCOMPARE(edit->text(), QStringLiteral("0.000"));
        QCOMPARE(edit->maxLength(), 6);
    }
    QCOMPARE(FindByCaption<QLineEdit>(&editor, "Green y: ")->toolTip(),
             QStringLiteral("Green y chromacity (0.000 - 0.999)"));
}

void TestDescriptorEditors::chromaticityEveryCode()
{
    // Every 10-bit code shows within half a step: 0.640625 shows 0.6406.
    CLASS_CHROMACITY_WIDGET editor(QStringLiteral("Chromaticity"), nullptr);
    // Walks all 1024 codes. Red x rises while white y falls, so both ends of the range are met in
    // every run of the loop. The getter returns the shown four-decimal value, which is off by less
    // than half a step (1/2048), so qRound(value * 1024) recovers the code.
    for (int code = 0; code < 1024; ++code)
    {
        CLASS_EDID::T_CHROMATICITY c;
        c.redX = code / 1024.0;
        c.whiteY = (1023 - code) / 1024.0;
        editor.SetChromaticity(c);
        const CLASS_EDID::T_CHROMATICITY back = editor.GetChromaticity();
        QCOMPARE(qRound(back.redX * 1024.0), code);
        QCOMPARE(qRound(back.whiteY * 1024.0), 1023 - code);
    }
    // Code 656 is 0.640625 and shows as "0.6406". The getter then returns the shown 0.6406, not
    // 0.640625; 0.6406 * 1024 = 655.97, which still rounds back to 656. Red y, left at the
    // record's default, shows as "0" rather than the "0.000" of a new editor.
    CLASS_EDID::T_CHROMATICITY c;
    c.redX = 0.640625;
    editor.SetChromaticity(c);
    QCOMPARE(FindByCaption<QLineEdit>(&editor, "Red x: ")->text(), QStringLiteral("0.6406"));
    QCOMPARE(FindByCaption<QLineEdit>(&editor, "Red y: ")->text(), QStringLiteral("0"));
    QCOMPARE(editor.GetChromaticity().redX, 0.6406);
}

void TestDescriptorEditors::chromaticityChecks_data()
{
    // Rows give the text typed into Blue x, the text expected after editingFinished, and whether
    // exactly one message box is expected.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("message");
    // A typed value shows the 10-bit code it is written as (code / 1024).
    QTest::newRow("0.64 is written as code 655") << "0.64"
                                                 << "0.6396" << false;
    QTest::newRow("0.6406 stays (code 656)") << "0.6406"
                                             << "0.6406" << false;
    QTest::newRow("0.9999 is written as code 1023") << "0.9999"
                                                    << "0.9990" << false;
    QTest::newRow("00.25 is code 256") << "00.25"
                                       << "0.25" << false;
    QTest::newRow("0.0004 is code 0") << "0.0004"
                                      << "0" << false;
    QTest::newRow("0.0005 is code 1") << "0.0005"
                                      << "0.0009" << false;
    // "0.0000", "0,5" (read as 0) and empty text all end in the reset text "0.000" with no
    // message. This differs from 0.0004, which becomes code 0 and shows "0".
    QTest::newRow("0.0000 reset") << "0.0000"
                                  << "0.000" << false;
    QTest::newRow("0,5 reads 0, reset") << "0,5"
                                        << "0.000" << false;
    QTest::newRow("empty reset") << ""
                                 << "0.000" << false;
    // 1.0000 is the only row refused with a message box. The field then goes back to the reset
    // text.
    QTest::newRow("above 0.9999 refused") << "1.0000"
                                          << "0.000" << true;
}

void TestDescriptorEditors::chromaticityChecks()
{
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(bool, message);
    // The responder is created before the editor, so every message box the check raises is
    // collected in dialogs.messages with its title and text.
    DialogResponder dialogs;
    CLASS_CHROMACITY_WIDGET editor(QStringLiteral("Chromaticity"), nullptr);
    QLineEdit* edit = FindByCaption<QLineEdit>(&editor, "Blue x: ");
    edit->setText(typed);
    // editingFinished is emitted directly rather than through LeaveField. The check therefore runs
    // on the typed text whatever a validator would say about it.
    emit edit->editingFinished();
    Pump();
    QCOMPARE(edit->text(), after);
    QCOMPARE(dialogs.messages.size(), message ? 1 : 0);
    if (message)
    {
        QCOMPARE(dialogs.messages.at(0).title, QStringLiteral("Value incorrect"));
        QCOMPARE(dialogs.messages.at(0).text, QStringLiteral("Value must be between 0.000 and 0.999."));
    }
    // Only the edit that finished is touched.
    QCOMPARE(FindByCaption<QLineEdit>(&editor, "Blue y: ")->text(), QStringLiteral("0.000"));
}

// ---------------------------------------------------------------------------
// Standard timings

void TestDescriptorEditors::chromaticityTabOrder()
{
    // Tab goes down the x column, then down the y column.
    CLASS_CHROMACITY_WIDGET editor(QStringLiteral("Display x, y Chromaticity"), nullptr);
    QStringList order;
    // Walks the focus chain from the editor's next widget until it comes back round to the editor.
    // Each widget met that is one of the eight line edits adds its caption, so order ends up
    // listing them in tab order.
    for (QWidget* w = editor.nextInFocusChain(); w != &editor; w = w->nextInFocusChain())
    {
        for (const char* caption : {"Red x: ", "Red y: ", "Green x: ", "Green y: ", "Blue x: ", "Blue y: ",
                                    "White x: ", "White y: "})
        {
            if (w == FindByCaption<QLineEdit>(&editor, QString::fromLatin1(caption)))
                order << QString::fromLatin1(caption);
        }
    }
    QCOMPARE(order, QStringList({"Red x: ", "Green x: ", "Blue x: ", "White x: ", "Red y: ", "Green y: ",
                                 "Blue y: ", "White y: "}));
}

void TestDescriptorEditors::standardTimingTitleAndNew()
{
    // The label is the given prefix followed by index + 1. Index 0 with "Standard Timing " gives
    // "Standard Timing 1", and index 13 with "Timing " gives "Timing 14".
    CLASS_STANDARD_TIMING_PARAMETERS_WIDGET first(QStringLiteral("Standard Timing "), 0, nullptr);
    CLASS_STANDARD_TIMING_PARAMETERS_WIDGET last(QStringLiteral("Timing "), 13, nullptr);
    QVERIFY(FindByText<QLabel>(&first, "Standard Timing 1") != nullptr);
    QVERIFY(FindByText<QLabel>(&last, "Timing 14") != nullptr);
    QCOMPARE(FindByText<QLabel>(&last, "Timing 14")->styleSheet(),
             QString::fromLatin1(KitStyle::SECTION_LABEL_LIGHT_RULE));
    QCOMPARE(last.GetIndex(), 13);
    // A new timing is unused, with 256 pixels, 60 Hz and 16:10. Its fields and aspect radios start
    // disabled.
    QVERIFY(SameStandard(first.GetStandardTiming(), Standard(false, 256, 60, ASPECT_16_10)));
    QVERIFY(!FindByCaption<QLineEdit>(&first, "H. Active Pixels: ")->isEnabled());
    QVERIFY(!FindByCaption<QLineEdit>(&first, "Refresh Rate: ")->isEnabled());
    QVERIFY(!FindByCaption<QRadioButton>(&first, "16:9")->isEnabled());
}

void TestDescriptorEditors::standardTimingSetGet_data()
{
    QTest::addColumn<bool>("used");
    QTest::addColumn<int>("hActive");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("aspect");
    // expectedAspect differs from aspect only in the row whose aspect has no radio.
    QTest::addColumn<int>("expectedAspect");
    QTest::newRow("1920 60 16:9") << true << 1920 << 60 << int(ASPECT_16_9) << int(ASPECT_16_9);
    QTest::newRow("1280 75 5:4") << true << 1280 << 75 << int(ASPECT_5_4) << int(ASPECT_5_4);
    QTest::newRow("1024 85 4:3") << true << 1024 << 85 << int(ASPECT_4_3) << int(ASPECT_4_3);
    QTest::newRow("2288 123 16:10") << true << 2288 << 123 << int(ASPECT_16_10) << int(ASPECT_16_10);
    // An unused timing still gives back its loaded values, here rate 61, even though its fields
    // are disabled.
    QTest::newRow("unused keeps its values") << false << 256 << 61 << int(ASPECT_4_3) << int(ASPECT_4_3);
    // 15:9 has no radio, so the 16:9 radio checked beforehand stays checked and the getter reports
    // 16:9.
    QTest::newRow("15:9 leaves the radio") << true << 640 << 60 << int(ASPECT_15_9) << int(ASPECT_16_9);
}

void TestDescriptorEditors::standardTimingSetGet()
{
    QFETCH(bool, used);
    QFETCH(int, hActive);
    QFETCH(int, rate);
    QFETCH(int, aspect);
    QFETCH(int, expectedAspect);
    CLASS_STANDARD_TIMING_PARAMETERS_WIDGET editor(QStringLiteral("Standard Timing "), 2, nullptr);
    // Checking 16:9 first sets up the 15:9 row: what the getter returns there depends on which
    // radio was checked before the set.
    FindByCaption<QRadioButton>(&editor, "16:9")->setChecked(true);
    editor.SetStandardTiming(Standard(used, DWord(hActive), DWord(rate), T_ASPECT_RATIO(aspect)));
    QVERIFY(SameStandard(editor.GetStandardTiming(),
                         Standard(used, DWord(hActive), DWord(rate), T_ASPECT_RATIO(expectedAspect))));
    // The fields and radios are enabled exactly when the timing is used.
    QCOMPARE(FindByCaption<QLineEdit>(&editor, "H. Active Pixels: ")->isEnabled(), used);
    QCOMPARE(FindByCaption<QRadioButton>(&editor, "5:4")->isEnabled(), used);
}

void TestDescriptorEditors::standardTimingChecks_data()
{
    // Rows give the field caption, the typed text, the text expected after leaving the field, and
    // the expected message title. An empty title means no message box should appear.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("title");
    const QString hTitle = QStringLiteral("H. Active Pixels Error");
    const QString rTitle = QStringLiteral("Refresh Rate Error");
    // Pixels run from 256 to 2288 in steps of 8, which is (2288 - 256) / 8 = 254 steps, and rates
    // run from 60 to 123 Hz. Both bounds are accepted as typed. Anything else is set back to the
    // reset value, 256 or 60, including 1001 (not a multiple of 8) and empty text.
    QTest::newRow("256") << "H. Active Pixels: "
                         << "256"
                         << "256"
                         << "";
    QTest::newRow("2288") << "H. Active Pixels: "
                          << "2288"
                          << "2288"
                          << "";
    QTest::newRow("255") << "H. Active Pixels: "
                         << "255"
                         << "256" << hTitle;
    QTest::newRow("2289") << "H. Active Pixels: "
                          << "2289"
                          << "256" << hTitle;
    QTest::newRow("1001 not a multiple of 8") << "H. Active Pixels: "
                                              << "1001"
                                              << "256" << hTitle;
    QTest::newRow("pixels left empty") << "H. Active Pixels: "
                                       << ""
                                       << "256" << hTitle;
    QTest::newRow("60") << "Refresh Rate: "
                        << "60"
                        << "60"
                        << "";
    QTest::newRow("123") << "Refresh Rate: "
                         << "123"
                         << "123"
                         << "";
    QTest::newRow("59") << "Refresh Rate: "
                        << "59"
                        << "60" << rTitle;
    QTest::newRow("124") << "Refresh Rate: "
                         << "124"
                         << "60" << rTitle;
    QTest::newRow("rate left empty") << "Refresh Rate: "
                                     << ""
                                     << "60" << rTitle;
}

void TestDescriptorEditors::standardTimingChecks()
{
    QFETCH(QString, caption);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(QString, title);
    DialogResponder dialogs;
    CLASS_STANDARD_TIMING_PARAMETERS_WIDGET editor(QStringLiteral("Standard Timing "), 0, nullptr);
    // The enable box is the checkbox with no text. Clicking it enables the fields, which are
    // disabled in a new timing and would otherwise take no typing.
    FindByText<QCheckBox>(&editor, QString())->click();
    Pump();
    QLineEdit* edit = FindByCaption<QLineEdit>(&editor, caption);
    edit->setText(typed);
    // LeaveField is used so the empty rows still reach the check through the focus-out event, even
    // when their editingFinished is withheld.
    LeaveField(edit);
    QCOMPARE(edit->text(), after);
    if (title.isEmpty())
    {
        QVERIFY(dialogs.messages.isEmpty());
        return;
    }
    // Each refused value raises exactly one message box. The expected text is picked by the
    // title's first letter, which tells the pixel field from the rate field.
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.at(0).title, title);
    QCOMPARE(
        dialogs.messages.at(0).text,
        title.startsWith('H')
            ? QStringLiteral("H. active pixels must be in the range of 256 to 2288 pixels, in increment of 8 "
                             "pixels.")
            : QStringLiteral("Refresh rate must be in the range of 60 to 123 Hz."));
}

void TestDescriptorEditors::standardTimingUsedNeverOutOfRange()
{
    // A used timing whose field was emptied (no check has run yet) reads as
    // the reset value, never as 0.
    CLASS_STANDARD_TIMING_PARAMETERS_WIDGET editor(QStringLiteral("Standard Timing "), 0, nullptr);
    editor.SetStandardTiming(Standard(true, 1920, 75, ASPECT_16_9));
    FindByCaption<QLineEdit>(&editor, "H. Active Pixels: ")->setText(QString());
    FindByCaption<QLineEdit>(&editor, "Refresh Rate: ")->setText(QStringLiteral("7"));
    // With the timing used, both the emptied pixel field and the out-of-range rate 7 read as the
    // reset values 256 and 60.
    QVERIFY(SameStandard(editor.GetStandardTiming(), Standard(true, 256, 60, ASPECT_16_9)));
    // Not used: the fields are read as they stand.
    editor.SetStandardTiming(Standard(false, 1920, 75, ASPECT_16_9));
    FindByCaption<QLineEdit>(&editor, "H. Active Pixels: ")->setText(QString());
    // With the timing unused, the emptied pixel field reads as 0 and the rate keeps 75.
    QVERIFY(SameStandard(editor.GetStandardTiming(), Standard(false, 0, 75, ASPECT_16_9)));
}

void TestDescriptorEditors::standardTimingEnable()
{
    CLASS_STANDARD_TIMING_PARAMETERS_WIDGET editor(QStringLiteral("Standard Timing "), 0, nullptr);
    // The enable box carries no text, so looking it up by an empty string finds it.
    QCheckBox* enable = FindByText<QCheckBox>(&editor, QString());
    QCOMPARE(enable->toolTip(), QStringLiteral("Enable standard timing"));
    enable->click();
    Pump();
    QVERIFY(FindByCaption<QLineEdit>(&editor, "H. Active Pixels: ")->isEnabled());
    QVERIFY(FindByCaption<QLineEdit>(&editor, "Refresh Rate: ")->isEnabled());
    QVERIFY(FindByCaption<QRadioButton>(&editor, "4:3")->isEnabled());
    // Enabling marks the timing used. Clicking again disables the rate field and radios, and the
    // rate field still shows its reset text "60".
    QVERIFY(editor.GetStandardTiming().used);
    enable->click();
    Pump();
    QVERIFY(!FindByCaption<QLineEdit>(&editor, "Refresh Rate: ")->isEnabled());
    QVERIFY(!FindByCaption<QRadioButton>(&editor, "4:3")->isEnabled());
    QCOMPARE(FindByCaption<QLineEdit>(&editor, "Refresh Rate: ")->text(), QStringLiteral("60"));
}

void TestDescriptorEditors::standardTimingDescriptor()
{
    CLASS_STANDARD_TIMING_DESCRIPTOR_WIDGET editor(QStringLiteral("Standard Timing"), nullptr);
    const QList<CLASS_STANDARD_TIMING_PARAMETERS_WIDGET*> timings =
        editor.findChildren<CLASS_STANDARD_TIMING_PARAMETERS_WIDGET*>();
    // The descriptor holds six timing editors with indexes 8 to 13 and shows three at a time. The
    // "9 - 11" radio, checked at start, shows indexes 8 to 10.
    QCOMPARE(timings.size(), 6);
    // Collects the indexes of the timing editors that are not hidden and sorts them, so the check
    // does not depend on the order findChildren returns.
    auto visibleIndexes = [&]()
    {
        QList<int> indexes;
        for (CLASS_STANDARD_TIMING_PARAMETERS_WIDGET* timing : timings)
            if (!timing->isHidden())
                indexes.append(timing->GetIndex());
        std::sort(indexes.begin(), indexes.end());
        return indexes;
    };
    QCOMPARE(visibleIndexes(), QList<int>({8, 9, 10}));
    QVERIFY(FindByText<QRadioButton>(&editor, "9 - 11")->isChecked());

    // Keeps the six values of a new descriptor, so it can later be shown that refused lists leave
    // them alone.
    const QList<CLASS_EDID::T_STANDARD_TIMING> defaults = editor.GetStandardTimings();
    QCOMPARE(defaults.size(), 6);
    QList<CLASS_EDID::T_STANDARD_TIMING> six;
    // Entries alternate used and unused, with 0, 2 and 4 used. Pixels rise by 8 from 1024, rates
    // rise by 1 from 60, the first three are 4:3 and the rest are 16:9.
    for (int i = 0; i < 6; ++i)
        six.append(
            Standard(i % 2 == 0, DWord(1024 + 8 * i), DWord(60 + i), i < 3 ? ASPECT_4_3 : ASPECT_16_9));
    // Five or seven entries change nothing.
    editor.SetStandardTimings(six.mid(0, 5));
    QList<CLASS_EDID::T_STANDARD_TIMING> seven = six;
    seven.append(six.first());
    editor.SetStandardTimings(seven);
    // Both the five-entry and the seven-entry lists were refused, so every entry still matches its
    // default.
    for (int i = 0; i < 6; ++i)
        QVERIFY(SameStandard(editor.GetStandardTimings().at(i), defaults.at(i)));
    editor.SetStandardTimings(six);
    const QList<CLASS_EDID::T_STANDARD_TIMING> back = editor.GetStandardTimings();
    for (int i = 0; i < 6; ++i)
        QVERIFY(SameStandard(back.at(i), six.at(i)));
    // Entry 5 is shown by "Timing 14".
    CLASS_STANDARD_TIMING_PARAMETERS_WIDGET* timing14 = nullptr;
    for (CLASS_STANDARD_TIMING_PARAMETERS_WIDGET* timing : timings)
        if (FindByText<QLabel>(timing, "Timing 14") != nullptr)
            timing14 = timing;
    QVERIFY(timing14 != nullptr);
    // Entry 5 has 1024 + 8 * 5 = 1064 pixels. It appears under "Timing 14", the editor with index
    // 13, so list position i lands on index 8 + i.
    QCOMPARE(FindByCaption<QLineEdit>(timing14, "H. Active Pixels: ")->text(), QStringLiteral("1064"));

    FindByText<QRadioButton>(&editor, "12 - 14")->click();
    // The view switch from the click is queued. Visibility still shows 8 to 10 until Pump runs,
    // and only then shows 11 to 13.
    QCOMPARE(visibleIndexes(), QList<int>({8, 9, 10})); // queued
    Pump();
    QCOMPARE(visibleIndexes(), QList<int>({11, 12, 13}));
    FindByText<QRadioButton>(&editor, "9 - 11")->click();
    Pump();
    QCOMPARE(visibleIndexes(), QList<int>({8, 9, 10}));
}

// ---------------------------------------------------------------------------
// Range limits

void TestDescriptorEditors::rangeLimitsNew()
{
    CLASS_RANGE_LIMITS_WIDGET editor(QStringLiteral("Display Range Limits && Additionnal Timings"), nullptr);
    // A new editor gives fourteen numeric fields at 0, CVT version and preferred refresh at 1, and
    // five clear supported-aspect bits. No blanking or scaling flags are set, "Default GTF" is
    // chosen, and both the secondary curve and CVT groups are hidden.
    const CLASS_EDID::T_RANGE_LIMITS l = editor.GetRangeLimits();
    QCOMPARE(
        QList<int>({l.minVerticalRate, l.maxVerticalRate, l.minHorizontalRate, l.maxHorizontalRate,
                    l.maxPixelClock, l.videoTimingSupport, l.gtfStartBreakFrequency, l.gtfC, l.gtfM, l.gtfK,
                    l.gtfJ, l.cvtRevision, l.additionalPixelClockPrecision, l.maxActivePixelsPerLine}),
        QList<int>(14, 0));
    QCOMPARE(l.cvtVersion, Word(1));
    QCOMPARE(l.preferredVerticalRefreshRate, Word(1));
    QCOMPARE(l.supportedAspectRatios, QBitArray(5));
    // The preferred aspect it gives, checked.
    QCOMPARE(l.preferredAspectRatio, ASPECT_4_3);
    QVERIFY(FindByText<QRadioButton>(&editor, "4:3 AR")->isChecked());
    QVERIFY(!l.standardCvtBlanking && !l.reducedCvtBlanking && !l.horizontalShrink && !l.verticalStretch);
    QCOMPARE(editor.findChild<QComboBox*>()->currentText(), QStringLiteral("Default GTF"));
    QVERIFY(FindByText<QGroupBox>(&editor, "GTF Secondary Curve")->isHidden());
    QVERIFY(FindByText<QGroupBox>(&editor, "CVT Support")->isHidden());
    QCOMPARE(FindByCaption<QSpinBox>(&editor, "J*2: ")->toolTip(), QStringLiteral("J * 2 (0-255)"));
    QCOMPARE(FindByCaption<QSpinBox>(&editor, "M: ")->toolTip(), QStringLiteral("M (0-65535"));
}

void TestDescriptorEditors::rangeLimitsSupportSwitch_data()
{
    // Rows give the combo index and whether the secondary GTF group and the CVT group should show.
    // Index 0 is default GTF, 1 secondary GTF, 2 range limits only and 3 CVT support.
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("gtf");
    QTest::addColumn<bool>("cvt");
    QTest::newRow("Secondary GTF") << 1 << true << false;
    QTest::newRow("CVT Support") << 3 << false << true;
    QTest::newRow("Range Limits Only") << 2 << false << false;
    QTest::newRow("Default GTF") << 0 << false << false;
}

void TestDescriptorEditors::rangeLimitsSupportSwitch()
{
    QFETCH(int, index);
    QFETCH(bool, gtf);
    QFETCH(bool, cvt);
    CLASS_RANGE_LIMITS_WIDGET editor(QStringLiteral("Range Limits"), nullptr);
    QComboBox* combo = editor.findChild<QComboBox*>();
    // Setting 3 - index first makes the second setCurrentIndex a real change. Setting a QComboBox
    // to its current index emits no change signal, which matters for index 0, the one a new editor
    // already has.
    combo->setCurrentIndex(3 - index); // from another kind
    Pump();
    combo->setCurrentIndex(index);
    Pump();
    QCOMPARE(!FindByText<QGroupBox>(&editor, "GTF Secondary Curve")->isHidden(), gtf);
    QCOMPARE(!FindByText<QGroupBox>(&editor, "CVT Support")->isHidden(), cvt);
    // A group's spins and their labels are enabled only while that group's kind is chosen. The
    // rate limits stay enabled for every kind.
    QCOMPARE(FindByCaption<QSpinBox>(&editor, "C*2: ")->isEnabled(), gtf);
    QCOMPARE(FindByText<QLabel>(&editor, "C*2: ")->isEnabled(), gtf);
    QCOMPARE(FindByCaption<QSpinBox>(&editor, "Max Active Pixel: ")->isEnabled(), cvt);
    QCOMPARE(FindByText<QCheckBox>(&editor, "V. Stretch")->isEnabled(), cvt);
    QCOMPARE(FindByText<QRadioButton>(&editor, "15:9 AR")->isEnabled(), cvt);
    QVERIFY(FindByCaption<QSpinBox>(&editor, "Min V. Rate (Hz): ")->isEnabled());
}

void TestDescriptorEditors::rangeLimitsSetGet_data()
{
    QTest::addColumn<CLASS_EDID::T_RANGE_LIMITS>("limits");
    // base is a CVT-support record (videoTimingSupport 3) with typical rates and 16:9 preferred.
    // The other rows are built from it.
    CLASS_EDID::T_RANGE_LIMITS base;
    base.minVerticalRate = 48;
    base.maxVerticalRate = 144;
    base.minHorizontalRate = 30;
    base.maxHorizontalRate = 160;
    base.maxPixelClock = 600;
    base.videoTimingSupport = 3;
    base.cvtVersion = 1;
    base.cvtRevision = 1;
    base.maxActivePixelsPerLine = 2560;
    base.preferredVerticalRefreshRate = 60;
    base.preferredAspectRatio = ASPECT_16_9;
    QTest::newRow("CVT support") << base;
    // Every field is set to the largest value the test expects to come back unchanged. Examples:
    // the clock at 2550, which is 255 units of 10 MHz; active pixels at 8184, which is 1023 units
    // of 8 pixels; M at 65535; version and revision at 15.
    CLASS_EDID::T_RANGE_LIMITS top = base;
    top.minVerticalRate = top.maxVerticalRate = top.minHorizontalRate = top.maxHorizontalRate = 510;
    top.maxPixelClock = 2550;
    top.videoTimingSupport = 1;
    top.gtfStartBreakFrequency = top.gtfC = top.gtfK = top.gtfJ = 255;
    top.gtfM = 65535;
    top.cvtVersion = top.cvtRevision = 15;
    top.additionalPixelClockPrecision = 63;
    top.maxActivePixelsPerLine = 8184;
    top.preferredVerticalRefreshRate = 255;
    QTest::newRow("every field at its top") << top;
    // Version and preferred refresh of 0 lie below the new-editor value of 1, tried together with
    // support 2 (range limits only).
    CLASS_EDID::T_RANGE_LIMITS bottom;
    bottom.cvtVersion = 0;
    bottom.preferredVerticalRefreshRate = 0;
    bottom.videoTimingSupport = 2;
    QTest::newRow("version and preferred refresh 0") << bottom;
    // Row n sets only supported bit n and makes preferred[n] the preferred aspect, so each of the
    // five bits is tried on its own.
    const T_ASPECT_RATIO preferred[5] = {ASPECT_4_3, ASPECT_16_9, ASPECT_16_10, ASPECT_5_4, ASPECT_15_9};
    for (int bit = 0; bit < 5; ++bit)
    {
        CLASS_EDID::T_RANGE_LIMITS one = base;
        one.supportedAspectRatios = Bits(5, {bit});
        one.preferredAspectRatio = preferred[bit];
        QTest::newRow(qPrintable(QStringLiteral("aspect %1").arg(bit))) << one;
    }
    for (int flag = 0; flag < 6; ++flag)
    {
        CLASS_EDID::T_RANGE_LIMITS one = base;
        // The pointers reach into this run's copy, so each row turns on exactly one of the six
        // flags.
        Bool* flags[6] = {&one.standardCvtBlanking, &one.reducedCvtBlanking, &one.horizontalShrink,
                          &one.horizontalStretch,   &one.verticalShrink,     &one.verticalStretch};
        *flags[flag] = true;
        QTest::newRow(qPrintable(QStringLiteral("flag %1").arg(flag))) << one;
    }
}

void TestDescriptorEditors::rangeLimitsSetGet()
{
    QFETCH(CLASS_EDID::T_RANGE_LIMITS, limits);
    CLASS_RANGE_LIMITS_WIDGET editor(QStringLiteral("Range Limits"), nullptr);
    editor.SetRangeLimits(limits);
    Pump();
    const CLASS_EDID::T_RANGE_LIMITS b = editor.GetRangeLimits();
    // Fields are compared one by one, so a failure names the field that did not come back.
    QCOMPARE(b.minVerticalRate, limits.minVerticalRate);
    QCOMPARE(b.maxVerticalRate, limits.maxVerticalRate);
    QCOMPARE(b.minHorizontalRate, limits.minHorizontalRate);
    QCOMPARE(b.maxHorizontalRate, limits.maxHorizontalRate);
    QCOMPARE(b.maxPixelClock, limits.maxPixelClock);
    QCOMPARE(b.videoTimingSupport, limits.videoTimingSupport);
    QCOMPARE(b.gtfStartBreakFrequency, limits.gtfStartBreakFrequency);
    QCOMPARE(b.gtfC, limits.gtfC);
    QCOMPARE(b.gtfM, limits.gtfM);
    QCOMPARE(b.gtfK, limits.gtfK);
    QCOMPARE(b.gtfJ, limits.gtfJ);
    QCOMPARE(b.cvtVersion, limits.cvtVersion);
    QCOMPARE(b.cvtRevision, limits.cvtRevision);
    QCOMPARE(b.additionalPixelClockPrecision, limits.additionalPixelClockPrecision);
    QCOMPARE(b.maxActivePixelsPerLine, limits.maxActivePixelsPerLine);
    QCOMPARE(b.supportedAspectRatios, limits.supportedAspectRatios);
    QCOMPARE(b.preferredAspectRatio, limits.preferredAspectRatio);
    QCOMPARE(b.standardCvtBlanking, limits.standardCvtBlanking);
    QCOMPARE(b.reducedCvtBlanking, limits.reducedCvtBlanking);
    QCOMPARE(b.horizontalShrink, limits.horizontalShrink);
    QCOMPARE(b.horizontalStretch, limits.horizontalStretch);
    QCOMPARE(b.verticalShrink, limits.verticalShrink);
    QCOMPARE(b.verticalStretch, limits.verticalStretch);
    QCOMPARE(b.preferredVerticalRefreshRate, limits.preferredVerticalRefreshRate);
}

void TestDescriptorEditors::rangeLimitsKeptValues()
{
    CLASS_RANGE_LIMITS_WIDGET editor(QStringLiteral("Range Limits"), nullptr);
    CLASS_EDID::T_RANGE_LIMITS limits;
    // The first load has supported bits 1 and 3 and 5:4 preferred. The second load is checked
    // against it.
    limits.supportedAspectRatios = Bits(5, {1, 3});
    limits.preferredAspectRatio = ASPECT_5_4;
    editor.SetRangeLimits(limits);
    // A supported array of another size leaves the checks; a support code
    // without an item is shown and given back.
    limits.supportedAspectRatios = Bits(4, {0});
    limits.videoTimingSupport = 5;
    limits.preferredAspectRatio = ASPECT_64_27;
    editor.SetRangeLimits(limits);
    Pump();
    const CLASS_EDID::T_RANGE_LIMITS back = editor.GetRangeLimits();
    // The four-bit array was ignored, so bits 1 and 3 remain. Support code 5 is shown as "Reserved
    // (5)" and returned as 5, and the 64:27 preferred aspect, which has no radio, is given back as
    // loaded.
    QCOMPARE(back.supportedAspectRatios, Bits(5, {1, 3}));
    QCOMPARE(back.videoTimingSupport, 5);
    QCOMPARE(editor.findChild<QComboBox*>()->currentText(), QStringLiteral("Reserved (5)"));
    QCOMPARE(back.preferredAspectRatio, ASPECT_64_27);
    // The user's choice of a preferred radio wins.
    editor.findChild<QComboBox*>()->setCurrentIndex(3);
    Pump();
    FindByText<QRadioButton>(&editor, "16:10 AR")->click();
    QCOMPARE(editor.GetRangeLimits().preferredAspectRatio, ASPECT_16_10);
}

void TestDescriptorEditors::rangeLimitsEdid13()
{
    DialogResponder dialogs;
    CLASS_RANGE_LIMITS_WIDGET editor(QStringLiteral("Range Limits"), nullptr);
    QComboBox* support = FindByCaption<QComboBox>(&editor, "Video Timing Support: ");
    const QStringList rates = {
        "Min V. Rate (Hz): ", "Max V. Rate (Hz): ", "Min H. Rate (kHz): ", "Max H. Rate (kHz): "};
    // Lists the indexes of the combo's enabled items. This relies on the combo's model being a
    // QStandardItemModel, which is the QComboBox default.
    auto enabledItems = [support]()
    {
        QList<int> enabled;
        auto* model = qobject_cast<QStandardItemModel*>(support->model());
        for (int i = 0; i < support->count(); ++i)
            if (model->item(i)->isEnabled())
                enabled << i;
        return enabled;
    };
    // EDID 1.4: rates up to 510, every support.
    for (const QString& caption : rates)
        QCOMPARE(FindByCaption<QSpinBox>(&editor, caption)->maximum(), 510);
    QCOMPARE(enabledItems(), QList<int>({0, 1, 2, 3}));

    // Loads values above 255 and support 3 (CVT), which only the EDID 1.4 setting takes, before
    // switching to 1.3.
    CLASS_EDID::T_RANGE_LIMITS limits;
    limits.minVerticalRate = 300;
    limits.maxVerticalRate = 400;
    limits.minHorizontalRate = 30;
    limits.maxHorizontalRate = 256;
    limits.videoTimingSupport = 3;
    editor.SetRangeLimits(limits);
    Pump();
    // EDID 1.3: no offsets and no range-limits-only or CVT form. What the
    // editor held beyond them is brought within.
    QVERIFY(editor.SetEdid14(false));
    Pump();
    for (const QString& caption : rates)
        QCOMPARE(FindByCaption<QSpinBox>(&editor, caption)->maximum(), 255);
    QCOMPARE(enabledItems(), QList<int>({0, 1}));
    const CLASS_EDID::T_RANGE_LIMITS back = editor.GetRangeLimits();
    QCOMPARE(QList<int>({back.minVerticalRate, back.maxVerticalRate, back.minHorizontalRate,
                         back.maxHorizontalRate, back.videoTimingSupport}),
             QList<int>({255, 255, 30, 255, 0}));
    QCOMPARE(support->currentText(), QStringLiteral("Default GTF"));
    // A value the spin takes is one EDID 1.3 holds.
    FindByCaption<QSpinBox>(&editor, "Max V. Rate (Hz): ")->setValue(300);
    Pump();
    QCOMPARE(editor.GetRangeLimits().maxVerticalRate, Word(255));
    QVERIFY(dialogs.messages.isEmpty());
    // Nothing to bring within: nothing changed.
    QVERIFY(!editor.SetEdid14(false));
    // Back to EDID 1.4: the limits widen, the values stay.
    QVERIFY(!editor.SetEdid14(true));
    QCOMPARE(FindByCaption<QSpinBox>(&editor, "Max V. Rate (Hz): ")->maximum(), 510);
    QCOMPARE(enabledItems(), QList<int>({0, 1, 2, 3}));
    QCOMPARE(editor.GetRangeLimits().maxVerticalRate, Word(255));
}

void TestDescriptorEditors::rangeLimitsRatePairs_data()
{
    // Rows give the minimum spin typed into, the value typed, the caption of that pair's maximum,
    // and the expected message title and text.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("maximum"); // the caption of the pair's maximum
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // Loaded: 50-75 Hz, 30-83 kHz; the typed minimum has no encoding with
    // that maximum.
    QTest::newRow("min V 300 with max V 75")
        << "Min V. Rate (Hz): " << 300 << "Max V. Rate (Hz): "
        << "V. Rate Error"
        << "A minimum vertical rate above 255 Hz needs a maximum vertical rate of 255 Hz or more.";
    QTest::newRow("min H 256 with max H 83")
        << "Min H. Rate (kHz): " << 256 << "Max H. Rate (kHz): "
        << "H. Rate Error"
        << "A minimum horizontal rate above 255 kHz needs a maximum horizontal rate of 255 kHz or more.";
}

void TestDescriptorEditors::rangeLimitsRatePairs()
{
    QFETCH(QString, caption);
    QFETCH(int, value);
    QFETCH(QString, maximum);
    QFETCH(QString, title);
    QFETCH(QString, text);
    DialogResponder dialogs;
    CLASS_RANGE_LIMITS_WIDGET editor(QStringLiteral("Range Limits"), nullptr);
    CLASS_EDID::T_RANGE_LIMITS limits;
    // The loaded range is 50-75 Hz vertical and 30-83 kHz horizontal. After a refusal, the record
    // and the spin must be back at these values.
    limits.minVerticalRate = 50;
    limits.maxVerticalRate = 75;
    limits.minHorizontalRate = 30;
    limits.maxHorizontalRate = 83;
    editor.SetRangeLimits(limits);
    Pump();
    QSpinBox* spin = FindByCaption<QSpinBox>(&editor, caption);
    // Typed, then Return: refused with a message, set back.
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
    QTest::keyClick(spin, Qt::Key_Return);
    Pump();
    const CLASS_EDID::T_RANGE_LIMITS back = editor.GetRangeLimits();
    QCOMPARE(QList<int>({back.minVerticalRate, back.maxVerticalRate, back.minHorizontalRate,
                         back.maxHorizontalRate}),
             QList<int>({50, 75, 30, 83}));
    // The refused spin shows its old minimum again: 50 for the vertical row, 30 for the horizontal
    // one.
    QCOMPARE(spin->text(),
             caption.startsWith(QLatin1String("Min V")) ? QStringLiteral("50") : QStringLiteral("30"));
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.at(0).title, title);
    QCOMPARE(dialogs.messages.at(0).text, text);
    // Raising the maximum first lets the minimum follow.
    dialogs.messages.clear();
    // Once the maximum is raised to 400, setting the minimum to 300 or 256 is accepted with no
    // message box.
    FindByCaption<QSpinBox>(&editor, maximum)->setValue(400);
    spin->setValue(value);
    Pump();
    QCOMPARE(spin->value(), value);
    QVERIFY(dialogs.messages.isEmpty());
}

void TestDescriptorEditors::stepSpins_data()
{
    // Rows choose an editor, a spin, the value loaded, what is typed (empty means one stepUp), and
    // the value then shown and written to the record.
    QTest::addColumn<int>("editor"); // 0 range limits, 1 CVT code
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<QString>("typed"); // empty: one step up
    QTest::addColumn<int>("shown");
    // The clock byte holds 10 MHz units, the active pixels 8-pixel units,
    // the CVT lines count pairs of lines.
    QTest::newRow("clock 541 typed") << 0 << "Max Pixel Clk (MHz): " << 170 << "541" << 540;
    QTest::newRow("clock 546 typed") << 0 << "Max Pixel Clk (MHz): " << 170 << "546" << 550;
    QTest::newRow("clock stepped") << 0 << "Max Pixel Clk (MHz): " << 540 << "" << 550;
    QTest::newRow("active pixels 1921 typed") << 0 << "Max Active Pixel: " << 2560 << "1921" << 1920;
    QTest::newRow("active pixels 1925 typed") << 0 << "Max Active Pixel: " << 2560 << "1925" << 1928;
    QTest::newRow("active pixels stepped") << 0 << "Max Active Pixel: " << 1920 << "" << 1928;
    QTest::newRow("CVT lines 1081 typed") << 1 << "V. Active Lines: " << 1080 << "1081" << 1082;
}

void TestDescriptorEditors::stepSpins()
{
    QFETCH(int, editor);
    QFETCH(QString, caption);
    QFETCH(int, loaded);
    QFETCH(QString, typed);
    QFETCH(int, shown);
    CLASS_RANGE_LIMITS_WIDGET range(QStringLiteral("Range Limits"), nullptr);
    CLASS_CVT_CODE_WIDGET cvt(QStringLiteral("CVT Code Descriptor - Priority #1"), nullptr);
    // Both editors are built in every row and only the one the row names is used. written reads
    // the value back from that editor; it captures locals by reference, which stay alive until the
    // slot ends.
    std::function<int()> written;
    if (editor == 0)
    {
        CLASS_EDID::T_RANGE_LIMITS limits;
        // Support 3 is set because the Max Active Pixel spin is enabled only under CVT support, as
        // rangeLimitsSupportSwitch checks. The field not under test gets a fixed value.
        limits.videoTimingSupport = 3;
        limits.maxPixelClock = caption.startsWith(QLatin1String("Max Pixel")) ? Word(loaded) : Word(170);
        limits.maxActivePixelsPerLine =
            caption.startsWith(QLatin1String("Max Active")) ? Word(loaded) : Word(0);
        range.SetRangeLimits(limits);
        written = [&range, &caption]()
        {
            const CLASS_EDID::T_RANGE_LIMITS l = range.GetRangeLimits();
            return caption.startsWith(QLatin1String("Max Pixel")) ? int(l.maxPixelClock)
                                                                  : int(l.maxActivePixelsPerLine);
        };
    }
    else
    {
        cvt.SetCvtCode(Cvt(Word(loaded), ASPECT_16_9, 1, QBitArray(5)));
        written = [&cvt]() { return int(cvt.GetCvtCode().addressableLines); };
    }
    Pump();
    QSpinBox* spin = FindByCaption<QSpinBox>(editor == 0 ? static_cast<QWidget*>(&range) : &cvt, caption);
    QVERIFY(spin != nullptr);
    // The loaded value must come back unchanged before the spin is touched, so any later
    // difference comes from the typing or the step.
    QCOMPARE(written(), loaded);
    if (typed.isEmpty())
    {
        spin->stepUp();
    }
    else
    {
        spin->selectAll();
        QTest::keyClicks(spin, typed);
        QTest::keyClick(spin, Qt::Key_Return);
    }
    Pump();
    QCOMPARE(spin->text(), QString::number(shown));
    QCOMPARE(written(), shown);
}

// ---------------------------------------------------------------------------
// Text and dummy descriptors

void TestDescriptorEditors::textEditors_data()
{
    // Rows give which editor to build, the caption of its field, the tooltip, the field's maximum
    // width, and whether blanks and punctuation are allowed.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("punctuation");
    QTest::newRow("data string") << 0 << "Alphanumeric Data String: "
                                 << "13 characters alphanumeric data string" << 120 << false;
    QTest::newRow("product name") << 1 << "Display Product Name: "
                                  << "13 characters display product name" << 120 << true;
    QTest::newRow("serial number") << 2 << "Display Product Serial Number: "
                                   << "13 characters display product serial number" << 150 << false;
}

void TestDescriptorEditors::textEditors()
{
    QFETCH(int, kind);
    QFETCH(QString, label);
    QFETCH(QString, toolTip);
    QFETCH(int, width);
    QFETCH(bool, punctuation);
    // editor owns the widget through the common base class. The get and set lambdas keep a raw
    // pointer to it, which stays valid while editor lives.
    std::unique_ptr<CLASS_ABSTRACT_EDID_WIDGET> editor;
    std::function<QString()> get;
    std::function<void(const QString&)> set;
    if (kind == 0)
    {
        auto* e = new CLASS_ALPHANUMERIC_DATA_STRING_WIDGET(QStringLiteral("Data String"), nullptr);
        editor.reset(e);
        get = [e]() { return e->GetDataString(); };
        set = [e](const QString& t) { e->SetDataString(t); };
    }
    else if (kind == 1)
    {
        auto* e = new CLASS_PRODUCT_NAME_WIDGET(QStringLiteral("Product Name"), nullptr);
        editor.reset(e);
        get = [e]() { return e->GetProductName(); };
        set = [e](const QString& t) { e->SetProductName(t); };
    }
    else
    {
        auto* e = new CLASS_PRODUCT_SERIAL_NUMBER_WIDGET(QStringLiteral("Display Serial Number"), nullptr);
        editor.reset(e);
        get = [e]() { return e->GetSerialNumber(); };
        set = [e](const QString& t) { e->SetSerialNumber(t); };
    }
    QLineEdit* edit = FindByCaption<QLineEdit>(editor.get(), label);
    QVERIFY(edit != nullptr);
    QCOMPARE(get(), QString());
    QCOMPARE(edit->toolTip(), toolTip);
    QCOMPARE(edit->maximumWidth(), width);
    // Typing: letters and digits everywhere, blanks and punctuation in the
    // product name only, never a 14th character.
    QCOMPARE(Validate(edit, QStringLiteral("Abc123")), QValidator::Acceptable);
    QCOMPARE(Validate(edit, QStringLiteral("AB CD")),
             punctuation ? QValidator::Acceptable : QValidator::Invalid);
    QCOMPARE(Validate(edit, QStringLiteral("A-B")),
             punctuation ? QValidator::Acceptable : QValidator::Invalid);
    // Fourteen letters are refused by every one of the three validators, one more than a
    // descriptor's thirteen.
    QCOMPARE(Validate(edit, QStringLiteral("ABCDEFGHIJKLMN")), QValidator::Invalid);
    // Typing goes through the validator key by key. Editors without punctuation refuse the hyphen
    // and the blank, so "AB-C D" ends up as "ABCD".
    QTest::keyClicks(edit, QStringLiteral("AB-C D"));
    QCOMPARE(get(), punctuation ? QStringLiteral("AB-C D") : QStringLiteral("ABCD"));
    // Loaded text: shown and given back as it came (Latin-1, blanks, line
    // feed, zero bytes), at most the 13 bytes a descriptor holds.
    const QString loaded = QStringLiteral("\u00C9cran-1\n     ");
    set(loaded);
    // Setting bypasses the validator: the Latin-1 capital E acute, the line feed and the trailing
    // blanks are all given back.
    QCOMPARE(get(), loaded);
    set(QStringLiteral("AB") + QChar(0) + QStringLiteral("C"));
    QCOMPARE(get(), QStringLiteral("AB") + QChar(0) + QStringLiteral("C"));
    set(QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    // Twenty characters are cut to the first thirteen, while thirteen blanks come back intact
    // rather than trimmed.
    QCOMPARE(get(), QStringLiteral("ABCDEFGHIJKLM"));
    set(QStringLiteral("             "));
    QCOMPARE(get(), QStringLiteral("             "));
}

void TestDescriptorEditors::dummyDescriptor()
{
    CLASS_DUMMY_DESCRIPTOR_WIDGET editor(QStringLiteral("Dummy Descriptor"), nullptr);
    QLineEdit* edit = FindByCaption<QLineEdit>(&editor, "Data (Hex): ");
    // A new dummy descriptor gives 26 zeros, two hex digits for each of 13 bytes.
    QCOMPARE(editor.GetDummyDescriptor(), QString(26, QLatin1Char('0')));
    QCOMPARE(edit->toolTip(), QStringLiteral("13 byte data en Hex"));
    // The validator accepts up to 26 hex digits and also empty text; 27 digits or a non-hex
    // character are invalid.
    QCOMPARE(Validate(edit, QString(26, QLatin1Char('f'))), QValidator::Acceptable);
    QCOMPARE(Validate(edit, QString(27, QLatin1Char('f'))), QValidator::Invalid);
    QCOMPARE(Validate(edit, QStringLiteral("0g")), QValidator::Invalid);
    QCOMPARE(Validate(edit, QString()), QValidator::Acceptable);
    edit->clear();
    QCOMPARE(editor.GetDummyDescriptor(), QString());
    // The setter gives back any text unchanged: a full 26 digits, a short pair, or text that is
    // not hex at all and longer than 26.
    for (const QString& text : {QStringLiteral("000102030405060708090a0bff"), QStringLiteral("ab"),
                                QStringLiteral("not hex at all, and longer than 26")})
    {
        editor.SetDummyDescriptor(text);
        QCOMPARE(editor.GetDummyDescriptor(), text);
    }
}

// ---------------------------------------------------------------------------
// Colour point and colour management

void TestDescriptorEditors::colorPointNew()
{
    CLASS_COLOR_POINT_DATA_WIDGET editor(QStringLiteral("Color Point Data"), nullptr);
    const QList<CLASS_EDID::T_COLOR_POINT> points = editor.GetColorPointData();
    // A new colour point data editor gives two points, each with index 1, zero coordinates and
    // gamma 1. Its coordinate spins show four decimals and its gamma spin runs from 1.0 to 3.54.
    QCOMPARE(points.size(), 2);
    for (const CLASS_EDID::T_COLOR_POINT& p : points)
    {
        QCOMPARE(p.whitePointIndex, Byte(1));
        QCOMPARE(p.x, 0.0);
        QCOMPARE(p.y, 0.0);
        QCOMPARE(p.gamma, 1.0f);
    }
    QVERIFY(FindByText<QLabel>(&editor, "First Additionnal Color Point") != nullptr);
    QVERIFY(FindByText<QLabel>(&editor, "Second Additionnal Color Point") != nullptr);
    QDoubleSpinBox* x = FindByCaption<QDoubleSpinBox>(&editor, "White x: ");
    QCOMPARE(x->decimals(), 4);
    QDoubleSpinBox* gamma = FindByCaption<QDoubleSpinBox>(&editor, "Gamma: ");
    QCOMPARE(gamma->minimum(), 1.0);
    QCOMPARE(gamma->maximum(), 3.54);
}

void TestDescriptorEditors::colorPointLists_data()
{
    // Rows give how many points are set after a first load with indexes 5 and 6, and the two
    // indexes expected back.
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("indexes");
    // Lists shorter than two fill the first editors; the others show an
    // unused point.
    QTest::newRow("none in use") << 0 << QList<int>({0, 0});
    QTest::newRow("one in use") << 1 << QList<int>({7, 0});
    QTest::newRow("two in use") << 2 << QList<int>({7, 8});
    QTest::newRow("three: refused") << 3 << QList<int>({5, 6});
}

void TestDescriptorEditors::colorPointLists()
{
    QFETCH(int, count);
    QFETCH(QList<int>, indexes);
    CLASS_COLOR_POINT_DATA_WIDGET editor(QStringLiteral("Color Point Data"), nullptr);
    // The first load with indexes 5 and 6 lets the three-point row show that a refused list
    // changes nothing.
    editor.SetColorPointData({Point(5, 0.1, 0.2, 1.5f), Point(6, 0.3, 0.4, 2.5f)});
    QList<CLASS_EDID::T_COLOR_POINT> points;
    for (int i = 0; i < count; ++i)
        points.append(Point(Byte(7 + i), 0.3125, 0.3291, 2.2f));
    editor.SetColorPointData(points);
    const QList<CLASS_EDID::T_COLOR_POINT> back = editor.GetColorPointData();
    QCOMPARE(back.size(), 2);
    QCOMPARE(QList<int>({back.at(0).whitePointIndex, back.at(1).whitePointIndex}), indexes);
    // With one point loaded, the first takes its values and the second reads index 0, its spin
    // showing "Not used".
    if (count == 1)
    {
        QCOMPARE(back.at(0).x, 0.3125);
        QCOMPARE(back.at(0).gamma, 2.2f);
        QCOMPARE(FindByCaption<QSpinBox>(&editor, "White Point Index: ", 1)->text(),
                 QStringLiteral("Not used"));
    }
}

void TestDescriptorEditors::colorPointValues()
{
    CLASS_COLOR_POINT_WIDGET editor(QStringLiteral("First Additionnal Color Point"), nullptr);
    QDoubleSpinBox* x = FindByCaption<QDoubleSpinBox>(&editor, "White x: ");
    // Every 10-bit code shows within half a step and comes back as itself.
    for (int code = 0; code < 1024; ++code)
    {
        // y falls while x rises. Both the spin's value and the getter return each code within half
        // a step.
        editor.SetColorPoint(Point(1, code / 1024.0, (1023 - code) / 1024.0, 2.2f));
        QCOMPARE(qRound(x->value() * 1024.0), code);
        const CLASS_EDID::T_COLOR_POINT back = editor.GetColorPoint();
        QCOMPARE(qRound(back.x * 1024.0), code);
        QCOMPARE(qRound(back.y * 1024.0), 1023 - code);
    }
    // 513 / 1024 = 0.500977, which is shown rounded to four decimals as "0.5010".
    editor.SetColorPoint(Point(1, 513 / 1024.0, 0.0, 1.0f));
    QCOMPARE(x->text(), QStringLiteral("0.5010"));
    // Gamma 3.55 (byte FF) and 1.00 come back as they were.
    editor.SetColorPoint(Point(255, 0.5, 0.5, 3.55f));
    QCOMPARE(editor.GetColorPoint().gamma, 3.55f);
    QCOMPARE(editor.GetColorPoint().whitePointIndex, Byte(255));
    editor.SetColorPoint(Point(0, 0.5, 0.5, 1.0f));
    QCOMPARE(editor.GetColorPoint().gamma, 1.0f);
    QCOMPARE(editor.GetColorPoint().whitePointIndex, Byte(0));
    // A value the user enters replaces the loaded one.
    editor.SetColorPoint(Point(1, 0.5, 0.5, 3.55f));
    // Once the user sets 2.2 in the spin, the getter returns 2.2 instead of the loaded 3.55.
    FindByCaption<QDoubleSpinBox>(&editor, "Gamma: ")->setValue(2.2);
    QCOMPARE(editor.GetColorPoint().gamma, 2.2f);
}

void TestDescriptorEditors::colorPointNotUsed()
{
    CLASS_COLOR_POINT_WIDGET editor(QStringLiteral("First Additionnal Color Point"), nullptr);
    QSpinBox* index = FindByCaption<QSpinBox>(&editor, "White Point Index: ");
    const QList<QDoubleSpinBox*> values = {FindByCaption<QDoubleSpinBox>(&editor, "White x: "),
                                           FindByCaption<QDoubleSpinBox>(&editor, "White y: "),
                                           FindByCaption<QDoubleSpinBox>(&editor, "Gamma: ")};
    // Returns the enabled state of x, y and gamma, in that order.
    auto enabled = [&values]()
    {
        QList<bool> states;
        for (QDoubleSpinBox* value : values)
            states << value->isEnabled();
        return states;
    };
    // A point not used has no coordinates or gamma that are written.
    QCOMPARE(enabled(), QList<bool>({true, true, true}));
    // Loading index 0 disables all three spins, and any other index, 4 here, enables them again.
    // Setting the spin back to 0 shows "Not used".
    editor.SetColorPoint(Point(0, 0.25, 0.5, 2.2f));
    QCOMPARE(enabled(), QList<bool>({false, false, false}));
    index->setValue(4);
    QCOMPARE(enabled(), QList<bool>({true, true, true}));
    index->setValue(0);
    QCOMPARE(index->text(), QStringLiteral("Not used"));
    QCOMPARE(enabled(), QList<bool>({false, false, false}));
}

void TestDescriptorEditors::colorPointTypedCoordinates_data()
{
    // Rows give the spin caption, the typed text, the text shown after Return, and the 10-bit code
    // the getter gives.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("code"); // the 10-bit code the record gives
    // Stored in units of 1/1024: a typed value goes to the nearest code.
    QTest::newRow("x 0.3141") << "White x: "
                              << "0.3141"
                              << "0.3145" << 322;
    QTest::newRow("x 0.5004") << "White x: "
                              << "0.5004"
                              << "0.5000" << 512;
    QTest::newRow("y 0.021") << "White y: "
                             << "0.021"
                             << "0.0215" << 22;
}

void TestDescriptorEditors::colorPointTypedCoordinates()
{
    QFETCH(QString, caption);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, code);
    CLASS_COLOR_POINT_WIDGET editor(QStringLiteral("First Additionnal Color Point"), nullptr);
    // A used point (index 1) is loaded first so the coordinate spins are enabled for typing.
    editor.SetColorPoint(Point(1, 0.5, 0.5, 2.2f));
    QDoubleSpinBox* spin = FindByCaption<QDoubleSpinBox>(&editor, caption);
    spin->selectAll();
    QTest::keyClicks(spin, typed);
    QTest::keyClick(spin, Qt::Key_Return);
    Pump();
    QCOMPARE(spin->text(), shown);
    const CLASS_EDID::T_COLOR_POINT point = editor.GetColorPoint();
    const double value = caption == QLatin1String("White x: ") ? point.x : point.y;
    QCOMPARE(qRound(value * 1024.0), code);
}

void TestDescriptorEditors::colorManagement()
{
    CLASS_COLOR_MANAGEMENT_WIDGET editor(QStringLiteral("Color Management Data - Polynomial Coefficients"),
                                         nullptr);
    // A new editor gives six zero coefficients. Values from 0 up to 65535 come back unchanged and
    // appear in their spins.
    CLASS_EDID::T_COLOR_MANAGEMENT zero = editor.GetColorManagement();
    QCOMPARE(QList<int>({zero.redA3, zero.redA2, zero.greenA3, zero.greenA2, zero.blueA3, zero.blueA2}),
             QList<int>(6, 0));
    CLASS_EDID::T_COLOR_MANAGEMENT data;
    data.redA3 = 65535;
    data.redA2 = 1;
    data.greenA3 = 256;
    data.greenA2 = 0;
    data.blueA3 = 4660;
    data.blueA2 = 65534;
    editor.SetColorManagement(data);
    const CLASS_EDID::T_COLOR_MANAGEMENT b = editor.GetColorManagement();
    QCOMPARE(QList<int>({b.redA3, b.redA2, b.greenA3, b.greenA2, b.blueA3, b.blueA2}),
             QList<int>({65535, 1, 256, 0, 4660, 65534}));
    QCOMPARE(FindByCaption<QSpinBox>(&editor, "Green a2: ")->toolTip(),
             QStringLiteral("Green a2 polynomial coefficient"));
    QCOMPARE(FindByCaption<QSpinBox>(&editor, "Blue a3: ")->value(), 4660);
}

// ---------------------------------------------------------------------------
// CVT codes

void TestDescriptorEditors::cvtCodes()
{
    CLASS_CVT_TIMINGS_CODE_WIDGET editor(QStringLiteral("CVT Timings Codes"), nullptr);
    const QList<CLASS_CVT_CODE_WIDGET*> codes = editor.findChildren<CLASS_CVT_CODE_WIDGET*>();
    // The editor holds four CVT code editors and shows one at a time, picked by a "CVT Code #n"
    // radio.
    QCOMPARE(codes.size(), 4);
    // A code never set or clicked gives defined values, and shows them:
    // 4:3, 50 Hz.
    const QList<CLASS_EDID::T_CVT_CODE> fresh = editor.GetCvtTimingCodes();
    // Each new code shows 4:3 and 50 Hz checked, and the getter gives 2 lines, 4:3, rate code 0
    // and no supported bits.
    for (CLASS_CVT_CODE_WIDGET* code : codes)
    {
        QVERIFY(FindByText<QRadioButton>(code, "4:3 AR")->isChecked());
        QVERIFY(FindByText<QRadioButton>(code, "50 Hz")->isChecked());
    }
    QCOMPARE(fresh.size(), 4);
    QVERIFY(SameCvt(fresh.at(0), Cvt(2, ASPECT_4_3, 0, QBitArray(5))));
    QList<CLASS_EDID::T_CVT_CODE> four;
    // Code i has 480 + 240 * i lines (480, 720, 960, 1200), 16:9, rate code i and only supported
    // bit i.
    for (int i = 0; i < 4; ++i)
        four.append(Cvt(Word(480 + 240 * i), ASPECT_16_9, i, Bits(5, {i})));
    // Lists of three or five codes are refused, and the codes checked keep their new-editor
    // values.
    editor.SetCvtTimingCodes(four.mid(0, 3));
    QVERIFY(SameCvt(editor.GetCvtTimingCodes().at(0), fresh.at(0)));
    QList<CLASS_EDID::T_CVT_CODE> five = four;
    five.append(four.first());
    editor.SetCvtTimingCodes(five);
    QVERIFY(SameCvt(editor.GetCvtTimingCodes().at(3), fresh.at(3)));
    editor.SetCvtTimingCodes(four);
    for (int i = 0; i < 4; ++i)
        QVERIFY(SameCvt(editor.GetCvtTimingCodes().at(i), four.at(i)));

    // Returns the titles of the code editors that are not hidden. Only Priority #1 shows at start.
    auto visible = [&]()
    {
        QList<QString> titles;
        for (CLASS_CVT_CODE_WIDGET* code : codes)
            if (!code->isHidden())
                titles.append(code->GetTitle());
        return titles;
    };
    QCOMPARE(visible(), QList<QString>({"CVT Code Descriptor - Priority #1"}));
    FindByText<QRadioButton>(&editor, "CVT Code #3")->click();
    Pump();
    QCOMPARE(visible(), QList<QString>({"CVT Code Descriptor - Priority #3"}));
    // Clicking the radio that is already checked keeps the same code shown.
    FindByText<QRadioButton>(&editor, "CVT Code #3")->click();
    Pump();
    QCOMPARE(visible(), QList<QString>({"CVT Code Descriptor - Priority #3"}));
    // The setters leave the selection.
    editor.SetCvtTimingCodes(four);
    Pump();
    QCOMPARE(visible(), QList<QString>({"CVT Code Descriptor - Priority #3"}));
}

void TestDescriptorEditors::cvtCodeSetGet_data()
{
    // Rows give lines, aspect, rate code, supported bits, and the texts of every button expected
    // to be checked.
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("aspect");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QBitArray>("supported");
    QTest::addColumn<QStringList>("checked");
    // Rate code 0 checks "50 Hz", 1 "60 Hz", 2 "75 Hz" and 3 "85 Hz". Supported bit 0 checks "60
    // Hz Reduced Blanking", 1 "60 Hz Standard Blanking", 2 "75 Hz Standard Blanking", 3 "85 Hz
    // Standard Blanking" and 4 "50 Hz Standard Blanking".
    QTest::newRow("1080 16:9 60 Hz, bits 0 and 4")
        << 1080 << int(ASPECT_16_9) << 1 << Bits(5, {0, 4})
        << QStringList({"16:9 AR", "60 Hz", "50 Hz Standard Blanking", "60 Hz Reduced Blanking"});
    QTest::newRow("lines 2, 4:3, 50 Hz")
        << 2 << int(ASPECT_4_3) << 0 << Bits(5, {}) << QStringList({"4:3 AR", "50 Hz"});
    QTest::newRow("lines 8192, 16:10, 75 Hz, bit 1")
        << 8192 << int(ASPECT_16_10) << 2 << Bits(5, {1})
        << QStringList({"16:10 AR", "75 Hz", "60 Hz Standard Blanking"});
    // An odd count of 1081 lines comes back unchanged through SetCvtCode and GetCvtCode. A typed
    // 1081, as stepSpins shows, becomes 1082 instead.
    QTest::newRow("odd lines, 15:9, 85 Hz, bit 2")
        << 1081 << int(ASPECT_15_9) << 3 << Bits(5, {2})
        << QStringList({"15:9 AR", "85 Hz", "75 Hz Standard Blanking"});
    QTest::newRow("bit 3") << 600 << int(ASPECT_4_3) << 0 << Bits(5, {3})
                           << QStringList({"4:3 AR", "50 Hz", "85 Hz Standard Blanking"});
}

void TestDescriptorEditors::cvtCodeSetGet()
{
    QFETCH(int, lines);
    QFETCH(int, aspect);
    QFETCH(int, rate);
    QFETCH(QBitArray, supported);
    QFETCH(QStringList, checked);
    CLASS_CVT_CODE_WIDGET editor(QStringLiteral("CVT Code Descriptor - Priority #1"), nullptr);
    const CLASS_EDID::T_CVT_CODE code = Cvt(Word(lines), T_ASPECT_RATIO(aspect), rate, supported);
    editor.SetCvtCode(code);
    QVERIFY(SameCvt(editor.GetCvtCode(), code));
    QStringList shown;
    // Every checked button's text is collected, and both lists are sorted so the comparison does
    // not depend on child order.
    for (QAbstractButton* button : editor.findChildren<QAbstractButton*>())
        if (button->isChecked())
            shown.append(button->text());
    std::sort(shown.begin(), shown.end());
    std::sort(checked.begin(), checked.end());
    QCOMPARE(shown, checked);
    // An aspect no radio carries (5:4) is kept and given back until the user
    // picks a radio.
    CLASS_EDID::T_CVT_CODE other = code;
    other.aspectRatio = ASPECT_5_4;
    editor.SetCvtCode(other);
    QCOMPARE(editor.GetCvtCode().aspectRatio, ASPECT_5_4);
    // A user click on a radio replaces the kept 5:4 with that radio's aspect.
    FindByText<QRadioButton>(&editor, "16:9 AR")->click();
    QCOMPARE(editor.GetCvtCode().aspectRatio, ASPECT_16_9);
}

// ---------------------------------------------------------------------------
// Established timings III

void TestDescriptorEditors::establishedTimingsIII_data()
{
    // Rows give a bit, its timing name, and the grid row and column of its checkbox.
    QTest::addColumn<int>("bit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    // Checkboxes fill columns of twelve: row = bit % 12 and column = bit / 12. So bit 25 is row 1,
    // column 2, and bit 43 is row 7, column 3.
    QTest::newRow("bit 0") << 0 << "640x350 @ 85Hz" << 0 << 0;
    QTest::newRow("bit 11") << 11 << "1280x768 @ 85Hz" << 11 << 0;
    QTest::newRow("bit 12") << 12 << "1280x960 @ 60Hz" << 0 << 1;
    QTest::newRow("bit 25") << 25 << "1680x1050 @ 60Hz RB" << 1 << 2;
    QTest::newRow("bit 43") << 43 << "1920x1440 @ 75Hz" << 7 << 3;
}

void TestDescriptorEditors::establishedTimingsIII()
{
    QFETCH(int, bit);
    QFETCH(QString, text);
    QFETCH(int, row);
    QFETCH(int, column);
    CLASS_ESTABLISHED_TIMING_III_WIDGET editor(QStringLiteral("Established Timing III"), nullptr);
    // A new editor gives 44 clear bits, and the name table has one entry per bit.
    QCOMPARE(editor.GetEstablishedTimingsIII(), QBitArray(44));
    QCOMPARE(CLASS_ESTABLISHED_TIMING_III_WIDGET::EstablishedTimingIIINames.size(), 44);
    QCOMPARE(CLASS_ESTABLISHED_TIMING_III_WIDGET::EstablishedTimingIIINames.value(bit), text);
    editor.SetEstablishedTimingsIII(Bits(44, {bit}));
    QList<QCheckBox*> checked;
    for (QCheckBox* check : editor.findChildren<QCheckBox*>())
        if (check->isChecked())
            checked.append(check);
    QCOMPARE(checked.size(), 1);
    QCOMPARE(checked.first()->text(), text);
    QGridLayout* grid = nullptr;
    // All grid layouts are searched for the one holding the checked box, so nesting does not
    // matter.
    for (QGridLayout* candidate : editor.findChildren<QGridLayout*>())
        if (candidate->indexOf(checked.first()) >= 0)
            grid = candidate;
    QVERIFY(grid != nullptr);
    int r, c, rs, cs;
    // getItemPosition needs the item's index in its own grid, which is why the grid holding the
    // box is looked up first.
    grid->getItemPosition(grid->indexOf(checked.first()), &r, &c, &rs, &cs);
    QCOMPARE(QList<int>({r, c}), QList<int>({row, column}));
    QCOMPARE(editor.GetEstablishedTimingsIII(), Bits(44, {bit}));
    // Any other size changes nothing.
    editor.SetEstablishedTimingsIII(QBitArray(43, true));
    editor.SetEstablishedTimingsIII(QBitArray(45, true));
    editor.SetEstablishedTimingsIII(QBitArray());
    QCOMPARE(editor.GetEstablishedTimingsIII(), Bits(44, {bit}));
}

// QTEST_MAIN creates the application and runs every private slot in turn. The .moc include
// supplies the meta-object code for the test class declared in this file.
QTEST_MAIN(TestDescriptorEditors)
#include "tst_GUI_DescriptorEditors.moc"
