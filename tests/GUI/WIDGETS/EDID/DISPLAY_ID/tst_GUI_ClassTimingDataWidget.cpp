// The DisplayID timing page: its five layouts (captions, ranges, tooltips,
// initial values), the accessors, the polarity buttons and their style, the
// Type V formula it keeps and the Type VI extras.

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassTimingDataWidget.h"

namespace
{
// Gathers the text of every label on the page except the page title "Timing", sorted so that
// comparisons do not depend on the order in which the page creates its labels; any label whose
// text is exactly "Timing" is dropped as well.
QStringList CaptionsOf(QWidget* page)
{
    QStringList captions;
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->text() != QStringLiteral("Timing"))
            captions.append(label->text());
    captions.sort();
    return captions;
}
} // namespace

// Qt Test case for CLASS_TIMING_DATA_WIDGET; each test builds its own page with the title "Timing"
// and no parent, so no state carries over between slots or data rows.
class TestTimingDataWidget : public QObject
{
    Q_OBJECT

private slots:
    // Each slot ending in _data fills the table of rows that Qt Test feeds, one run per row, into
    // the slot of the same name without the suffix.
    void layouts_data();
    void layouts();
    void spinRanges_data();
    void spinRanges();
    void newPageValues_data();
    void newPageValues();
    void eightsSpinTakesMultiplesOnly();
    void aspectRatio_data();
    void aspectRatio();
    void aspectCodeWithoutText();
    void stereoModes();
    void polarity();
    void polarityButtonStyle();
    void timingFormula_data();
    void timingFormula();
    void type6Extras();
};

void TestTimingDataWidget::layouts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("captions");
    const QStringList typeI = {
        "3D Stereo:",       "Aspect Ratio:",  "H. Active Pixels:", "H. Blank:",    "H. Front Porch:",
        "H. Pol:",          "H. Sync Width:", "Interlaced",        "Pixel Clock:", "Preferred",
        "V. Active Lines:", "V. Blank:",      "V. Front Porch:",   "V. Pol:",      "V. Sync Width:"};
    QTest::newRow("0 Type I") << 0 << typeI;
    QTest::newRow("3 lays out as Type I") << 3 << typeI;
    QTest::newRow("6 lays out as Type I") << 6 << typeI;
    QTest::newRow("1 Type II") << 1 << QStringList{"3D Stereo:",       "H. Active Pixels:", "H. Blank:",
                                                   "H. Front Porch:",  "H. Pol:",           "H. Sync Width:",
                                                   "Interlaced",       "Pixel Clock:",      "Preferred",
                                                   "V. Active Lines:", "V. Blank:",         "V. Front Porch:",
                                                   "V. Pol:",          "V. Sync Width:"};
    // Type III has no blank, porch, sync, polarity or stereo fields and shows a refresh rate
    // instead of a pixel clock.
    QTest::newRow("2 Type III") << 2 << QStringList{"Aspect Ratio:", "H. Active Pixels:",   "Interlaced",
                                                    "Preferred",     "Reduced Blanking V1", "Refresh Rate:"};
    QTest::newRow("4 Type V") << 4
                              << QStringList{"3D Stereo:",         "H. Active Pixels:",   "Preferred",
                                             "Rate x (1000/1001)", "Reduced Blanking V2", "Refresh Rate:",
                                             "V. Active Lines:"};
    QTest::newRow("5 Type VI") << 5
                               << QStringList{"3D Stereo:",         "Aspect Multiplier", "H. Active Pixels:",
                                              "H. Blank:",          "H. Front Porch:",   "H. Pol:",
                                              "H. Sync Width:",     "Interlaced",        "More Info",
                                              "Pixel Clock:",       "Preferred",         "Size Multiplier",
                                              "V. Active Lines:",   "V. Blank:",         "V. Front Porch:",
                                              "V. Image Base Size", "V. Pol:",           "V. Sync Width:"};
}

void TestTimingDataWidget::layouts()
{
    QFETCH(int, type);
    QFETCH(QStringList, captions);
    // The row's captions are copied, adjusted and sorted so they can be compared with CaptionsOf,
    // which sorts too.
    QStringList expected = captions;
    // The Type VI label is written without a blank after the point.
    expected.replaceInStrings(QStringLiteral("V. Image Base Size"), QStringLiteral("V.Image Base Size"));
    expected.sort();
    // The title "Timing" is the one label text that CaptionsOf leaves out.
    CLASS_TIMING_DATA_WIDGET page(QStringLiteral("Timing"), type, nullptr);
    QCOMPARE(page.GetTimingType(), type);
    QCOMPARE(CaptionsOf(&page), expected);
    // Types 2 and 4 (III and V) have a refresh-rate spin and neither a pixel clock nor polarity
    // buttons; every other type has a pixel clock and four polarity buttons.
    const bool detailed = type != 2 && type != 4;
    QCOMPARE(page.PixelClockSpin() != nullptr, detailed);
    QCOMPARE(page.findChildren<QPushButton*>().size(), detailed ? 4 : 0);
    QCOMPARE(page.RefreshRateSpin() != nullptr, !detailed);
    // The check boxes carry no text of their own.
    for (QCheckBox* check : page.findChildren<QCheckBox*>())
        QVERIFY(check->text().isEmpty());
    // SetTimingType changes the number only.
    page.SetTimingType(2);
    QCOMPARE(page.GetTimingType(), 2);
    QCOMPARE(CaptionsOf(&page), expected);
}

void TestTimingDataWidget::spinRanges_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("I H active") << 0 << "H. Active Pixels:" << 1 << 65536 << 1 << "Pixels";
    QTest::newRow("I H blank") << 0 << "H. Blank:" << 1 << 65536 << 1 << "Pixels";
    QTest::newRow("I H front porch") << 0 << "H. Front Porch:" << 1 << 32768 << 1 << "Pixels";
    QTest::newRow("I H sync") << 0 << "H. Sync Width:" << 1 << 65536 << 1 << "Pixels";
    QTest::newRow("I V active") << 0 << "V. Active Lines:" << 1 << 65536 << 1 << "Lines";
    QTest::newRow("I V blank") << 0 << "V. Blank:" << 1 << 65536 << 1 << "Lines";
    QTest::newRow("I V front porch") << 0 << "V. Front Porch:" << 1 << 32768 << 1 << "Lines";
    QTest::newRow("I V sync") << 0 << "V. Sync Width:" << 1 << 65536 << 1 << "Lines";
    // Type II horizontal sizes run in steps of 8 and their tool tips spell out the range, e.g. "8
    // - 4096 pixels (step of 8)"; the vertical sizes step by 1.
    QTest::newRow("II H active") << 1 << "H. Active Pixels:" << 8 << 4096 << 8
                                 << "8 - 4096 pixels (step of 8)";
    QTest::newRow("II H blank") << 1 << "H. Blank:" << 8 << 1024 << 8 << "8 - 1024 pixels (step of 8)";
    QTest::newRow("II H front porch")
        << 1 << "H. Front Porch:" << 8 << 128 << 8 << "8 - 128 pixels (step of 8)";
    QTest::newRow("II H sync") << 1 << "H. Sync Width:" << 8 << 128 << 8 << "8 - 128 pixels (step of 8)";
    QTest::newRow("II V active") << 1 << "V. Active Lines:" << 1 << 4096 << 1 << "1 - 4096 lines";
    QTest::newRow("II V blank") << 1 << "V. Blank:" << 1 << 256 << 1 << "1 - 256 lines";
    QTest::newRow("II V front porch") << 1 << "V. Front Porch:" << 1 << 16 << 1 << "1 - 16 lines";
    QTest::newRow("II V sync") << 1 << "V. Sync Width:" << 1 << 16 << 1 << "1 - 16 lines";
    QTest::newRow("III H active") << 2 << "H. Active Pixels:" << 8 << 2048 << 8
                                  << "8 - 2048 pixels (step of 8)";
    // The Type III and Type V refresh spins differ in range: 1 to 128 Hz against 1 to 256 Hz.
    QTest::newRow("III refresh") << 2 << "Refresh Rate:" << 1 << 128 << 1 << "Hz";
    QTest::newRow("V refresh") << 4 << "Refresh Rate:" << 1 << 256 << 1 << "Hz";
    QTest::newRow("V H active") << 4 << "H. Active Pixels:" << 1 << 65536 << 1 << "Pixels";
    QTest::newRow("V V active") << 4 << "V. Active Lines:" << 1 << 65536 << 1 << "Lines";
    QTest::newRow("VI H active") << 5 << "H. Active Pixels:" << 1 << 16384 << 1 << "Pixels";
    QTest::newRow("VI H blank") << 5 << "H. Blank:" << 1 << 4096 << 1 << "Pixels";
    QTest::newRow("VI H front porch") << 5 << "H. Front Porch:" << 1 << 4096 << 1 << "Pixels";
    QTest::newRow("VI H sync") << 5 << "H. Sync Width:" << 1 << 256 << 1 << "Pixels";
    QTest::newRow("VI V active") << 5 << "V. Active Lines:" << 1 << 16384 << 1 << "Lines";
    QTest::newRow("VI V blank") << 5 << "V. Blank:" << 1 << 256 << 1 << "Lines";
    QTest::newRow("VI V front porch") << 5 << "V. Front Porch:" << 1 << 256 << 1 << "Lines";
    QTest::newRow("VI V sync") << 5 << "V. Sync Width:" << 1 << 16 << 1 << "Lines";
    // Type VI extras: the base-size caption has no blank after the point, the two multipliers
    // carry an empty tool tip, and only the aspect multiplier starts at 0.
    QTest::newRow("VI base size") << 5 << "V.Image Base Size" << 1 << 4096 << 1 << "mm";
    QTest::newRow("VI aspect multiplier") << 5 << "Aspect Multiplier" << 0 << 255 << 1 << "";
    QTest::newRow("VI size multiplier") << 5 << "Size Multiplier" << 1 << 16 << 1 << "";
}

void TestTimingDataWidget::spinRanges()
{
    QFETCH(int, type);
    QFETCH(QString, caption);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, step);
    QFETCH(QString, toolTip);
    CLASS_TIMING_DATA_WIDGET page(QStringLiteral("Timing"), type, nullptr);
    QSpinBox* spin = FindByCaption<QSpinBox>(&page, caption);
    QVERIFY(spin != nullptr);
    QCOMPARE(spin->minimum(), minimum);
    QCOMPARE(spin->maximum(), maximum);
    QCOMPARE(spin->singleStep(), step);
    QCOMPARE(spin->toolTip(), toolTip);
    // A fresh page leaves every spin at its minimum, so a Type II horizontal spin starts at 8 and
    // the aspect multiplier at 0, while the others listed here start at 1.
    QCOMPARE(spin->value(), minimum);
}

void TestTimingDataWidget::newPageValues_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("clockMinimum");
    QTest::addColumn<double>("clockMaximum");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("clockStep");
    QTest::newRow("Type I") << 0 << 0.01 << 167772.16 << 2 << 1.0;
    QTest::newRow("Type II") << 1 << 0.01 << 167772.16 << 2 << 1.0;
    QTest::newRow("Type VI") << 5 << 0.001 << 4194.304 << 3 << 0.001;
}

void TestTimingDataWidget::newPageValues()
{
    QFETCH(int, type);
    QFETCH(double, clockMinimum);
    QFETCH(double, clockMaximum);
    QFETCH(int, decimals);
    QFETCH(double, clockStep);
    CLASS_TIMING_DATA_WIDGET page(QStringLiteral("Timing"), type, nullptr);
    QDoubleSpinBox* clock = FindByCaption<QDoubleSpinBox>(&page, QStringLiteral("Pixel Clock:"));
    // The spin found by its caption must be the very object the accessor returns.
    QCOMPARE(clock, page.PixelClockSpin());
    QCOMPARE(clock->minimum(), clockMinimum);
    QCOMPARE(clock->maximum(), clockMaximum);
    QCOMPARE(clock->decimals(), decimals);
    QCOMPARE(clock->singleStep(), clockStep);
    QCOMPARE(clock->value(), clockMinimum);
    QCOMPARE(clock->toolTip(), QStringLiteral("MHz"));
    // New pages default to stereo mode 3 ("Not Defined" in stereoModes), both polarities positive,
    // and neither interlaced nor preferred.
    QCOMPARE(page.GetStereoMode(), 3);
    QVERIFY(page.GetHPolarity());
    QVERIFY(page.GetVPolarity());
    QVERIFY(!page.IsInterlaced());
    QVERIFY(!page.IsPreferred());
    if (type == 0)
        QCOMPARE(page.GetAspectRatio(), 4);
    // Type II horizontal spins start at their minimum 8; those of the other types start at 1.
    const int horizontal = type == 1 ? 8 : 1;
    QCOMPARE(page.HorizontalActiveSpin()->value(), horizontal);
    QCOMPARE(page.HorizontalBlankSpin()->value(), horizontal);
    QCOMPARE(page.HorizontalFrontPorchSpin()->value(), horizontal);
    QCOMPARE(page.HorizontalSyncWidthSpin()->value(), horizontal);
    QCOMPARE(page.VerticalActiveSpin()->value(), 1);
    QCOMPARE(page.VerticalBlankSpin()->value(), 1);
    QCOMPARE(page.VerticalFrontPorchSpin()->value(), 1);
    QCOMPARE(page.VerticalSyncWidthSpin()->value(), 1);
}

void TestTimingDataWidget::eightsSpinTakesMultiplesOnly()
{
    // The Type II and Type III pages take horizontal sizes in eights: the
    // user steps by 8 and a typed value in between ends as the nearest
    // multiple; a value the program sets stays as it is.
    CLASS_TIMING_DATA_WIDGET page(QStringLiteral("Timing"), 1, nullptr);
    QSpinBox* active = page.HorizontalActiveSpin();
    // From the initial 8, one step of 8 gives 16.
    active->stepUp();
    QCOMPARE(active->value(), 16);
    // A value set by the program is not rounded: 1921 stays 1921.
    active->setValue(1921);
    QCOMPARE(active->value(), 1921);
    QLineEdit* edit = active->findChild<QLineEdit*>();
    edit->selectAll();
    QTest::keyClicks(active, QStringLiteral("1923"));
    // Before Enter the typed text stands unrounded; the rounding happens only when the value is
    // committed.
    QCOMPARE(edit->text(), QStringLiteral("1923"));
    QTest::keyClick(active, Qt::Key_Enter);
    // 1923 lies 3 above 1920 and 5 below 1928, so it ends at 1920.
    QCOMPARE(active->value(), 1920);
    edit->selectAll();
    QTest::keyClicks(active, QStringLiteral("1925"));
    QTest::keyClick(active, Qt::Key_Enter);
    // 1925 lies 5 above 1920 and 3 below 1928, so it ends at 1928.
    QCOMPARE(active->value(), 1928);
}

void TestTimingDataWidget::aspectRatio_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // Code 6 is left out here and covered by aspectCodeWithoutText; code 9 is "1 : 1", which sits
    // first in the list, so list position and code differ.
    QTest::newRow("0") << 0 << "5 : 4";
    QTest::newRow("1") << 1 << "4 : 3";
    QTest::newRow("2") << 2 << "16 : 10";
    QTest::newRow("3") << 3 << "15 : 9";
    QTest::newRow("4") << 4 << "16 : 9";
    QTest::newRow("5") << 5 << "256 : 135";
    QTest::newRow("7") << 7 << "64 : 27";
    QTest::newRow("8") << 8 << "Not Defined";
    QTest::newRow("9") << 9 << "1 : 1";
}

void TestTimingDataWidget::aspectRatio()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    // Types 0 and 2 are the layouts with an aspect-ratio combo; each gets a fresh page, so the
    // setter always starts from the default "16 : 9".
    for (int type : {0, 2})
    {
        CLASS_TIMING_DATA_WIDGET page(QStringLiteral("Timing"), type, nullptr);
        QComboBox* combo = FindByCaption<QComboBox>(&page, QStringLiteral("Aspect Ratio:"));
        // Nine entries, one per code in aspectRatio_data; the list starts with "1 : 1" and ends
        // with "Not Defined".
        QCOMPARE(combo->count(), 9);
        QCOMPARE(combo->itemText(0), QStringLiteral("1 : 1"));
        QCOMPARE(combo->itemText(8), QStringLiteral("Not Defined"));
        QCOMPARE(combo->currentText(), QStringLiteral("16 : 9"));
        page.SetAspectRatio(code);
        QCOMPARE(combo->currentText(), text);
        QCOMPARE(page.GetAspectRatio(), code);
        // Picking the text directly, as the user would, must map back to the same code as the
        // setter.
        combo->setCurrentText(text);
        QCOMPARE(page.GetAspectRatio(), code);
    }
}

void TestTimingDataWidget::aspectCodeWithoutText()
{
    // 21:9 has no DisplayID text: it is kept and given back as set until the
    // user picks a text.
    CLASS_TIMING_DATA_WIDGET page(QStringLiteral("Timing"), 0, nullptr);
    QComboBox* combo = FindByCaption<QComboBox>(&page, QStringLiteral("Aspect Ratio:"));
    page.SetAspectRatio(1);
    page.SetAspectRatio(6);
    QCOMPARE(page.GetAspectRatio(), 6);
    // The code outside the nine entries is shown as "Reserved (6)" instead of one of them.
    QCOMPARE(combo->currentText(), QStringLiteral("Reserved (6)"));
    // Index 2 of the list maps to code 1, so once an entry is picked the unlisted code 6 is no
    // longer reported.
    combo->setCurrentIndex(2);
    QCOMPARE(page.GetAspectRatio(), 1);
}

void TestTimingDataWidget::stereoModes()
{
    // Every type except 2 (Type III) has a stereo combo whose four entries are in code order, so
    // the index equals the mode number.
    for (int type : {0, 1, 4, 5})
    {
        CLASS_TIMING_DATA_WIDGET page(QStringLiteral("Timing"), type, nullptr);
        QComboBox* combo = FindByCaption<QComboBox>(&page, QStringLiteral("3D Stereo:"));
        QVERIFY(combo != nullptr);
        QCOMPARE(combo->count(), 4);
        const QStringList texts = {"Monoscopic", "Stereo", "Mono or Stereo", "Not Defined"};
        for (int mode = 0; mode < 4; ++mode)
        {
            QCOMPARE(combo->itemText(mode), texts.at(mode));
            page.SetStereoMode(mode);
            QCOMPARE(page.GetStereoMode(), mode);
            QCOMPARE(combo->currentText(), texts.at(mode));
        }
    }
    // Type III has no stereo combo at all.
    CLASS_TIMING_DATA_WIDGET typeIII(QStringLiteral("Timing"), 2, nullptr);
    QVERIFY(FindByCaption<QComboBox>(&typeIII, QStringLiteral("3D Stereo:")) == nullptr);
}

void TestTimingDataWidget::polarity()
{
    CLASS_TIMING_DATA_WIDGET page(QStringLiteral("Timing"), 0, nullptr);
    QList<QPushButton*> horizontal;
    QList<QPushButton*> vertical;
    // Each polarity button is checkable, 24 x 24, and shows an icon with no text.
    for (QPushButton* button : page.findChildren<QPushButton*>())
    {
        QVERIFY(button->isCheckable());
        QCOMPARE(button->size(), QSize(24, 24));
        QVERIFY(button->text().isEmpty());
        QVERIFY(!button->icon().isNull());
    }
    // The button found by each "Pol:" caption is the one whose checked state follows the positive
    // polarity; the two lookups must give distinct buttons.
    QPushButton* hPlus = FindByCaption<QPushButton>(&page, QStringLiteral("H. Pol:"));
    QPushButton* vPlus = FindByCaption<QPushButton>(&page, QStringLiteral("V. Pol:"));
    QVERIFY(hPlus != nullptr && vPlus != nullptr && hPlus != vPlus);
    QVERIFY(hPlus->isChecked());
    QVERIFY(vPlus->isChecked());

    // Clearing H polarity unchecks its button and leaves V untouched; the check after Pump()
    // confirms the value still holds afterwards.
    page.SetHPolarity(false);
    QVERIFY(!page.GetHPolarity());
    QVERIFY(!hPlus->isChecked());
    QVERIFY(page.GetVPolarity());
    Pump();
    QVERIFY(!page.GetHPolarity());

    // A click counts at once.
    hPlus->click();
    QVERIFY(hPlus->isChecked());
    QVERIFY(page.GetHPolarity());
    Pump();
    QVERIFY(page.GetHPolarity());

    // The vertical setter likewise leaves the horizontal value, restored by the click above,
    // untouched.
    page.SetVPolarity(false);
    QVERIFY(!page.GetVPolarity());
    QVERIFY(!vPlus->isChecked());
    QVERIFY(page.GetHPolarity());
}

void TestTimingDataWidget::polarityButtonStyle()
{
    // The Type VI page also has the polarity buttons; the style sheet is compared as one exact
    // string, so any change to its wording or spacing must be mirrored here.
    CLASS_TIMING_DATA_WIDGET page(QStringLiteral("Timing"), 5, nullptr);
    const QString expected = QStringLiteral(
        "QPushButton {color: #E6FFFFFF; padding: 6px; background-color: #26000000; border-radius: 4px; "
        "border: 1px solid #26000000;} "
        "QPushButton:hover {background-color: #4D000000; border: 1px solid #4D000000;} "
        "QPushButton:focus {background-color: #4D000000; border: 1px solid #2185D0;} "
        "QPushButton:checked {color: #E6FFFFFF; padding: 6px; background-color: #2185D0; border-radius: "
        "4px;} "
        "QPushButton:checked:hover {background-color: #54C8FF;} "
        "QPushButton:checked:focus {background-color: #2493E6; border: 1px solid #FFFFFF;}");
    // All four buttons share one style sheet; the checked look comes from its :checked rules, not
    // from a second sheet.
    const QList<QPushButton*> buttons = page.findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 4);
    for (QPushButton* button : buttons)
        QCOMPARE(button->styleSheet(), expected);
}

void TestTimingDataWidget::timingFormula_data()
{
    QTest::addColumn<int>("formula");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("afterToggle");
    QTest::addColumn<int>("afterToggleBack");
    // Formula 0 is the only one that checks "Reduced Blanking V2"; toggling the check writes
    // formula 1 when it is cleared and 0 when it is set.
    QTest::newRow("0 reduced blanking v2") << 0 << true << 1 << 0;
    QTest::newRow("1") << 1 << false << 0 << 1;
    // A kept formula is gone once the check changed, also when it is set back.
    QTest::newRow("2 kept") << 2 << false << 0 << 1;
    QTest::newRow("3 kept") << 3 << false << 0 << 1;
}

void TestTimingDataWidget::timingFormula()
{
    QFETCH(int, formula);
    QFETCH(bool, checked);
    QFETCH(int, afterToggle);
    QFETCH(int, afterToggleBack);
    // "Reduced Blanking V2" appears only on the type 4 (Type V) layout.
    CLASS_TIMING_DATA_WIDGET page(QStringLiteral("Timing"), 4, nullptr);
    page.SetTimingFormula(formula);
    QCOMPARE(page.IsReducedBlanking(), checked);
    QCOMPARE(page.GetTimingFormula(), formula);
    // In row "2 kept" the check starts cleared: setting it gives 0 and clearing it again gives 1,
    // so formula 2 cannot come back through the check.
    page.SetReducedBlanking(!checked);
    QCOMPARE(page.GetTimingFormula(), afterToggle);
    page.SetReducedBlanking(checked);
    QCOMPARE(page.GetTimingFormula(), afterToggleBack);
}

void TestTimingDataWidget::type6Extras()
{
    CLASS_TIMING_DATA_WIDGET page(QStringLiteral("Timing"), 5, nullptr);
    page.show();
    QCheckBox* moreInfo = FindByCaption<QCheckBox>(&page, QStringLiteral("More Info"));
    QVERIFY(moreInfo != nullptr);
    // The three Type VI extra spins and, appended below, their three labels; all six must hide and
    // show together.
    QList<QWidget*> extras = {page.AspectMultiplierSpin(), page.VerticalImageBaseSizeSpin(),
                              page.SizeMultiplierSpin()};
    for (const char* text : {"Aspect Multiplier", "V.Image Base Size", "Size Multiplier"})
        extras.append(FindByText<QLabel>(&page, QString::fromLatin1(text)));
    QVERIFY(!page.HasAdditionalInfo());
    // Without the extras the Type VI descriptor size is 14; with them it is 17.
    QCOMPARE(page.Type6DescriptorSize(), 14);
    for (QWidget* extra : extras)
        QVERIFY(extra->isHidden());

    page.SetAdditionalInfo(true);
    QVERIFY(page.HasAdditionalInfo());
    QCOMPARE(page.Type6DescriptorSize(), 17);
    QVERIFY(extras.first()->isHidden()); // shown on the next pass of the loop
    Pump();
    for (QWidget* extra : extras)
        QVERIFY(!extra->isHidden());
    QCOMPARE(page.AspectMultiplierSpin()->value(), 0);
    QCOMPARE(page.VerticalImageBaseSizeSpin()->value(), 1);
    QCOMPARE(page.SizeMultiplierSpin()->value(), 1);
    // At its minimum of 0 the aspect multiplier still shows the digit "0", not blank text.
    QCOMPARE(page.AspectMultiplierSpin()->text(), QStringLiteral("0"));

    // The value 300 set here is held through the hidden phase below, in which the spin's text is
    // empty.
    page.VerticalImageBaseSizeSpin()->setValue(300);
    page.SetAdditionalInfo(false);
    Pump();
    for (QWidget* extra : extras)
        QVERIFY(extra->isHidden());
    QVERIFY(page.VerticalImageBaseSizeSpin()->text().isEmpty());
    // Checked again, the held values are shown again.
    page.SetAdditionalInfo(true);
    Pump();
    QCOMPARE(page.VerticalImageBaseSizeSpin()->text(), QStringLiteral("300"));

    // The user's click is a change of the timing's size.
    QSignalSpy changed(&page, &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    // Calls through SetAdditionalInfo emit no SIGNAL_ConfigurationChanged, so the spy stays at 0
    // even after Pump().
    page.SetAdditionalInfo(false);
    Pump();
    QCOMPARE(changed.count(), 0);
    moreInfo->click();
    Pump();
    // Only the click on More Info counts, and it gives exactly one emission.
    QCOMPARE(changed.count(), 1);
}

// QTEST_MAIN supplies main(), which creates the application object and runs every private slot in
// declaration order.
QTEST_MAIN(TestTimingDataWidget)
#include "tst_GUI_ClassTimingDataWidget.moc"
