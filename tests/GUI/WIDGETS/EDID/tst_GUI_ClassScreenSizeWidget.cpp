// The screen size editor: size, landscape and portrait ratios, and the
// undefined form, with the enabling of the two groups.

#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/GUI_ClassScreenSizeWidget.h"

namespace
{
// Takes the caption as UTF-8 so the literals below are matched through QString, and gives back
// whatever FindByCaption finds for that caption, typed as a radio button.
QRadioButton* Radio(QWidget* editor, const char* caption)
{
    return FindByCaption<QRadioButton>(editor, QString::fromUtf8(caption));
}

// Looks the control up as a plain QWidget, so a spin box and a radio can both be checked for their
// enabled state with one helper.
QWidget* Control(QWidget* editor, const char* caption)
{
    return FindByCaption<QWidget>(editor, QString::fromUtf8(caption));
}

// A portrait ratio as the data model gives it for byte 22.
float PortraitRatio(int byte22)
{
    // Division is done in double and then narrowed to float. Byte 79 gives 100/178 ≈ 0.5618, whose
    // inverse shows as 1.78. Byte 1 gives 100/100 = 1.0. Byte 255 gives 100/354 ≈ 0.2825, whose
    // inverse shows as 3.54.
    return static_cast<float>(100.0 / (double(byte22) + 99.0));
}
} // namespace

// Each slot builds its own editor, so no state is carried from one test or data row to the next.
class TestScreenSizeWidget : public QObject
{
    Q_OBJECT

private slots:
    void newEditor();
    void setAndGet_data();
    void setAndGet();
    void formEnabling_data();
    void formEnabling();
};

// Pins the defaults of a fresh editor: the size form with 1 x 1 and ratio 1.0, landscape checked,
// and the ratio spin disabled because the size form is the active one.
void TestScreenSizeWidget::newEditor()
{
    CLASS_SCREEN_SIZE_WIDGET editor(QStringLiteral("Screen Size"));
    QCOMPARE(editor.metaObject()->className(), "CLASS_SCREEN_SIZE_WIDGET");
    QCOMPARE(editor.GetTitle(), QStringLiteral("Screen Size"));
    // The sentinels differ from every expected value, so a getter that leaves an output untouched
    // fails the compare.
    int mode = -1;
    int sizes[2] = {-1, -1};
    float ratio = 0.0f;
    editor.GetScreenSize(mode, sizes, ratio);
    QCOMPARE(mode, 0);
    QCOMPARE(sizes[0], 1);
    QCOMPARE(sizes[1], 1);
    QCOMPARE(ratio, 1.0f);
    QVERIFY(Radio(&editor, "H.V. Size")->isChecked());
    QVERIFY(Radio(&editor, "Landscape")->isChecked());
    // The caption is matched exactly, trailing colon and space included. The spin allows 1.00 to
    // 3.54 in steps of 0.1 with two decimals.
    auto* ratioSpin = FindByCaption<QDoubleSpinBox>(&editor, QStringLiteral("Aspect Ratio (1.4): "));
    QCOMPARE(ratioSpin->decimals(), 2);
    QCOMPARE(ratioSpin->minimum(), 1.00);
    QCOMPARE(ratioSpin->maximum(), 3.54);
    QCOMPARE(ratioSpin->singleStep(), 0.1);
    auto* horizontal = FindByCaption<QSpinBox>(&editor, QStringLiteral("Horiz. Size (cm): "));
    QCOMPARE(horizontal->minimum(), 1);
    QCOMPARE(horizontal->maximum(), 255);
    QCOMPARE(horizontal->toolTip(), QStringLiteral("Horizontal screen size in cm"));
    QCOMPARE(Radio(&editor, "Portrait")->toolTip(), QStringLiteral("Portrait orientation"));
    QVERIFY(!ratioSpin->isEnabled());
}

// mode, sizes and ratio go into SetScreenSize; the three "Read" columns are what GetScreenSize
// gives back; shown is the ratio spin's value afterwards. Row names give 0 size, 1 landscape, 2
// portrait, 3 undefined.
void TestScreenSizeWidget::setAndGet_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<float>("ratio");
    QTest::addColumn<int>("modeRead");
    QTest::addColumn<QList<int>>("sizesRead");
    QTest::addColumn<float>("ratioRead");
    QTest::addColumn<double>("shown"); // the ratio spin's value
    // In the size form the sizes come back as given, and the ratio reads 1.0 whatever was passed
    // (9.0 here).
    QTest::newRow("size 30 x 20") << 0 << QList<int>{30, 20} << 9.0f << 0 << QList<int>{30, 20} << 1.0f
                                  << 1.00;
    QTest::newRow("size 255 x 1") << 0 << QList<int>{255, 1} << 9.0f << 0 << QList<int>{255, 1} << 1.0f
                                  << 1.00;
    // The sizes are held to the spin range 1..255: 0 reads as 1 and 300 as 255.
    QTest::newRow("size 0 shows 1") << 0 << QList<int>{0, 300} << 9.0f << 0 << QList<int>{1, 255} << 1.0f
                                    << 1.00;
    // In a ratio form the sizes are not taken; they read back as the default 1 x 1.
    QTest::newRow("landscape 1.78") << 1 << QList<int>{50, 50} << 1.78f << 1 << QList<int>{1, 1} << 1.78f
                                    << 1.78;
    QTest::newRow("landscape 3.54") << 1 << QList<int>{50, 50} << 3.54f << 1 << QList<int>{1, 1} << 3.54f
                                    << 3.54;
    // 4.0 is above the spin maximum, so both the shown value and the value read back are 3.54.
    QTest::newRow("landscape 4.0 shows 3.54")
        << 1 << QList<int>{50, 50} << 4.0f << 1 << QList<int>{1, 1} << 3.54f << 3.54;
    // A portrait ratio (below 1) shows its inverse and comes back as given.
    QTest::newRow("portrait byte 79")
        << 2 << QList<int>{50, 50} << PortraitRatio(79) << 2 << QList<int>{1, 1} << PortraitRatio(79) << 1.78;
    // Byte 1 gives a ratio of exactly 1.0, so the spin shows 1.00, yet the mode reads 2 and the
    // Portrait radio stays checked.
    QTest::newRow("portrait byte 1") << 2 << QList<int>{50, 50} << PortraitRatio(1) << 2 << QList<int>{1, 1}
                                     << PortraitRatio(1) << 1.00;
    QTest::newRow("portrait byte 255") << 2 << QList<int>{50, 50} << PortraitRatio(255) << 2
                                       << QList<int>{1, 1} << PortraitRatio(255) << 3.54;
    // 0.5 is shown as its inverse, 2.00, and is read back as 0.5.
    QTest::newRow("portrait 0.5") << 2 << QList<int>{50, 50} << 0.5f << 2 << QList<int>{1, 1} << 0.5f << 2.00;
    // The undefined form takes neither the sizes nor the ratio: it reads 1 x 1 and 1.0.
    QTest::newRow("undefined") << 3 << QList<int>{50, 50} << 2.0f << 3 << QList<int>{1, 1} << 1.0f << 1.00;
    // Modes 4 and 9 leave every value at the newEditor defaults, mode 0 included.
    QTest::newRow("invalid EDID changes nothing")
        << 4 << QList<int>{50, 50} << 2.0f << 0 << QList<int>{1, 1} << 1.0f << 1.00;
    QTest::newRow("mode 9 changes nothing")
        << 9 << QList<int>{50, 50} << 2.0f << 0 << QList<int>{1, 1} << 1.0f << 1.00;
}

void TestScreenSizeWidget::setAndGet()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, sizes);
    QFETCH(float, ratio);
    QFETCH(int, modeRead);
    QFETCH(QList<int>, sizesRead);
    QFETCH(float, ratioRead);
    QFETCH(double, shown);
    CLASS_SCREEN_SIZE_WIDGET editor(QStringLiteral("Screen Size"));
    // SetScreenSize takes a plain array of two ints, so the list row is copied into one.
    const int given[2] = {sizes.at(0), sizes.at(1)};
    editor.SetScreenSize(mode, given, ratio);
    int gotMode = -1;
    int gotSizes[2] = {-1, -1};
    float gotRatio = 0.0f;
    editor.GetScreenSize(gotMode, gotSizes, gotRatio);
    QCOMPARE(gotMode, modeRead);
    QCOMPARE((QList<int>{gotSizes[0], gotSizes[1]}), sizesRead);
    QCOMPARE(gotRatio, ratioRead);
    // For the portrait rows this is the inverse of the ratio read back, not the ratio itself.
    QCOMPARE(FindByCaption<QDoubleSpinBox>(&editor, QStringLiteral("Aspect Ratio (1.4): "))->value(), shown);
    // Neither radio is checked for the size and landscape modes.
    QCOMPARE(Radio(&editor, "Portrait")->isChecked(), modeRead == 2);
    QCOMPARE(Radio(&editor, "Undefined")->isChecked(), modeRead == 3);
}

// Which groups each form radio enables: the size spins, or the ratio spin together with the two
// orientation radios.
void TestScreenSizeWidget::formEnabling_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("sizeEnabled");
    QTest::addColumn<bool>("ratioEnabled");
    QTest::newRow("size") << "H.V. Size" << true << false;
    QTest::newRow("ratio") << "Aspect Ratio" << false << true;
    QTest::newRow("undefined") << "Undefined" << false << false;
}

// A click on a form radio enables that form's group on a later pass; the
// section labels stay enabled.
void TestScreenSizeWidget::formEnabling()
{
    QFETCH(QString, form);
    QFETCH(bool, sizeEnabled);
    QFETCH(bool, ratioEnabled);
    CLASS_SCREEN_SIZE_WIDGET editor(QStringLiteral("Screen Size"));
    // Start from the other end: the ratio form (or the size form for it).
    const int start = form == QLatin1String("H.V. Size") ? 1 : 0;
    const int sizes[2] = {20, 10};
    // Distinct sizes (20, 10) and ratio (1.5) let the read at the end show which group
    // SetScreenSize filled.
    editor.SetScreenSize(start, sizes, 1.5f);
    // The enabling happens on a later pass, so the event loop is pumped before any state is
    // checked.
    FindByCaption<QRadioButton>(&editor, form)->click();
    Pump();
    for (const char* caption : {"Horiz. Size (cm): ", "Vertic. Size (cm): "})
    {
        QCOMPARE(Control(&editor, caption)->isEnabled(), sizeEnabled);
    }
    QCOMPARE(Control(&editor, "Aspect Ratio (1.4): ")->isEnabled(), ratioEnabled);
    QCOMPARE(Radio(&editor, "Landscape")->isEnabled(), ratioEnabled);
    QCOMPARE(Radio(&editor, "Portrait")->isEnabled(), ratioEnabled);
    QVERIFY(FindByText<QLabel>(&editor, QStringLiteral("Horizontal / Vertical Size"))->isEnabled());
    // Two labels read "Aspect Ratio": the form caption and the section label.
    QVERIFY(FindByText<QLabel>(&editor, QStringLiteral("Aspect Ratio"), 0)->isEnabled());
    QVERIFY(FindByText<QLabel>(&editor, QStringLiteral("Aspect Ratio"), 1)->isEnabled());
    // The values of a disabled group are kept and still read.
    int mode = -1;
    int read[2] = {-1, -1};
    float ratio = 0.0f;
    editor.GetScreenSize(mode, read, ratio);
    // Started in a ratio form, only 1.5 went in and the sizes stayed at 1. Started in the size
    // form, only 20 went in and the ratio stayed at 1.0. The click changes neither value.
    QCOMPARE(ratio, start == 1 ? 1.5f : 1.0f);
    QCOMPARE(read[0], start == 0 ? 20 : 1);
}

// QTEST_MAIN supplies main, which creates the application object and runs each private slot, with
// each data row for the slots that have one.
QTEST_MAIN(TestScreenSizeWidget)
#include "tst_GUI_ClassScreenSizeWidget.moc"
