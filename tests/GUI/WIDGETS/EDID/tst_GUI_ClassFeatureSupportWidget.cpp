// The feature support editor: the record, the colour controls enabled by
// kind of input and revision, and the caption of the continuous frequency.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/GUI_ClassFeatureSupportWidget.h"

// standby, suspend, active off, colour type, encoding, sRGB, preferred
// timing, continuous frequency.
typedef QList<int> T_FEATURES;

namespace
{
// Builds a feature record from an eight-entry list in the order given by the T_FEATURES comment.
// Each flag becomes true for any non-zero entry. Colour type and encoding are copied as numbers,
// so out-of-range codes such as 4 or 5 reach the editor as they are. f.at(7) needs a list of at
// least eight entries.
CLASS_EDID::T_FEATURE_SUPPORT Record(const T_FEATURES& f)
{
    CLASS_EDID::T_FEATURE_SUPPORT r;
    r.standby = f.at(0) != 0;
    r.suspend = f.at(1) != 0;
    r.activeOff = f.at(2) != 0;
    r.displayColorType = f.at(3);
    r.colorEncoding = f.at(4);
    r.sRgbDefault = f.at(5) != 0;
    r.preferredTimingMode = f.at(6) != 0;
    r.continuousFrequency = f.at(7) != 0;
    return r;
}

// Turns a record back into the same eight-entry order, with bools as 0 or 1, so a whole record can
// be compared with a T_FEATURES row in one QCOMPARE.
T_FEATURES Fields(const CLASS_EDID::T_FEATURE_SUPPORT& r)
{
    return {r.standby,       r.suspend,     r.activeOff,           r.displayColorType,
            r.colorEncoding, r.sRgbDefault, r.preferredTimingMode, r.continuousFrequency};
}

// Looks up a check box by its caption, converted from UTF-8. Most callers use the result without
// checking for null.
QCheckBox* Check(QWidget* editor, const char* caption)
{
    return FindByCaption<QCheckBox>(editor, QString::fromUtf8(caption));
}

// Returns the colour type combo box, found by its caption "Color Type".
QComboBox* ColorType(QWidget* editor)
{
    return FindByCaption<QComboBox>(editor, QStringLiteral("Color Type"));
}
} // namespace

class TestFeatureSupportWidget : public QObject
{
    Q_OBJECT

private slots:
    void newEditor();
    void encodingChecks_data();
    void encodingChecks();
    void setAndGet_data();
    void setAndGet();
    void colorControls_data();
    void colorControls();
    void describeColorBits_data();
    void describeColorBits();
};

void TestFeatureSupportWidget::newEditor()
{
    CLASS_FEATURE_SUPPORT_WIDGET editor(QStringLiteral("Feature Support"));
    QCOMPARE(editor.metaObject()->className(), "CLASS_FEATURE_SUPPORT_WIDGET");
    QCOMPARE(editor.GetTitle(), QStringLiteral("Feature Support"));
    // A new editor reads all eight fields as 0.
    QCOMPARE(Fields(editor.GetFeatureSupport()), (T_FEATURES{0, 0, 0, 0, 0, 0, 0, 0}));
    // The out-parameter overload must overwrite every field: it starts from all-set values and
    // must read back all zero.
    CLASS_EDID::T_FEATURE_SUPPORT out = Record({1, 1, 1, 3, 3, 1, 1, 1});
    editor.GetFeatureSupport(out);
    QCOMPARE(Fields(out), (T_FEATURES{0, 0, 0, 0, 0, 0, 0, 0}));
    // A new editor starts with the combo disabled and both YCrCb checks enabled, the opposite of
    // the analog state in colorControls' "analog only" row.
    QVERIFY(!ColorType(&editor)->isEnabled());
    QCOMPARE(ColorType(&editor)->count(), 4);
    QCOMPARE(ColorType(&editor)->itemText(0), QStringLiteral("Monochrome / Grayscale"));
    QCOMPARE(ColorType(&editor)->itemText(3), QStringLiteral("Undefined"));
    QVERIFY(Check(&editor, "YCrCb 4:2:2")->isEnabled());
    QVERIFY(Check(&editor, "YCrCb 4:4:4")->isEnabled());
    // RGB 4:4:4 is shown checked but disabled, so the user cannot clear it.
    QVERIFY(Check(&editor, "RGB 4:4:4")->isChecked());
    QVERIFY(!Check(&editor, "RGB 4:4:4")->isEnabled());
    QVERIFY(Check(&editor, "Continuous Frequency") != nullptr);
    QVERIFY(Check(&editor, "Standy Mode") != nullptr);
    QCOMPARE(Check(&editor, "Active Off / Very Low Power")->toolTip(),
             QStringLiteral("Display supports active off = very low power"));
    QCOMPARE(
        Check(&editor, "Preferred Timing Mode")->toolTip(),
        QStringLiteral("Preferred timing mode includes the native pixel format and prefered refresh rate"));
    // Section headings are plain labels, found by their exact text.
    QVERIFY(FindByText<QLabel>(&editor, QStringLiteral("Display Power Management")) != nullptr);
    QVERIFY(FindByText<QLabel>(&editor, QStringLiteral("Color Encoding Formats")) != nullptr);
}

void TestFeatureSupportWidget::encodingChecks_data()
{
    // The expected encoding is 2 × (4:2:2 checked) + (4:4:4 checked). Both checked gives 3; 4:2:2
    // alone gives 2.
    QTest::addColumn<bool>("ycrcb422");
    QTest::addColumn<bool>("ycrcb444");
    QTest::addColumn<int>("encoding");
    QTest::newRow("neither") << false << false << 0;
    QTest::newRow("4:4:4 only") << false << true << 1;
    QTest::newRow("4:2:2 only") << true << false << 2;
    QTest::newRow("both") << true << true << 3;
}

void TestFeatureSupportWidget::encodingChecks()
{
    QFETCH(bool, ycrcb422);
    QFETCH(bool, ycrcb444);
    QFETCH(int, encoding);
    CLASS_FEATURE_SUPPORT_WIDGET editor(QStringLiteral("Feature Support"));
    if (ycrcb422)
        Check(&editor, "YCrCb 4:2:2")->click();
    if (ycrcb444)
        Check(&editor, "YCrCb 4:4:4")->click();
    // The encoding is read only after Pump.
    Pump();
    QCOMPARE(editor.GetFeatureSupport().colorEncoding, encoding);
}

void TestFeatureSupportWidget::setAndGet_data()
{
    QTest::addColumn<bool>("isDigital");
    QTest::addColumn<T_FEATURES>("given");
    QTest::addColumn<T_FEATURES>("read");
    // One flag at a time, each into the field of its own name.
    QTest::newRow("standby") << true << T_FEATURES{1, 0, 0, 0, 0, 0, 0, 0}
                             << T_FEATURES{1, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("suspend") << true << T_FEATURES{0, 1, 0, 0, 0, 0, 0, 0}
                             << T_FEATURES{0, 1, 0, 0, 0, 0, 0, 0};
    QTest::newRow("active off") << true << T_FEATURES{0, 0, 1, 0, 0, 0, 0, 0}
                                << T_FEATURES{0, 0, 1, 0, 0, 0, 0, 0};
    QTest::newRow("sRGB") << true << T_FEATURES{0, 0, 0, 0, 0, 1, 0, 0} << T_FEATURES{0, 0, 0, 0, 0, 1, 0, 0};
    QTest::newRow("preferred timing")
        << true << T_FEATURES{0, 0, 0, 0, 0, 0, 1, 0} << T_FEATURES{0, 0, 0, 0, 0, 0, 1, 0};
    QTest::newRow("continuous frequency")
        << true << T_FEATURES{0, 0, 0, 0, 0, 0, 0, 1} << T_FEATURES{0, 0, 0, 0, 0, 0, 0, 1};
    // Encodings 0 to 3 on a digital input read back as given.
    QTest::newRow("encoding 1") << true << T_FEATURES{0, 0, 0, 0, 1, 0, 0, 0}
                                << T_FEATURES{0, 0, 0, 0, 1, 0, 0, 0};
    QTest::newRow("encoding 2") << true << T_FEATURES{0, 0, 0, 0, 2, 0, 0, 0}
                                << T_FEATURES{0, 0, 0, 0, 2, 0, 0, 0};
    QTest::newRow("encoding 3") << true << T_FEATURES{0, 0, 0, 0, 3, 0, 0, 0}
                                << T_FEATURES{0, 0, 0, 0, 3, 0, 0, 0};
    // Encoding 4 is outside 0 to 3, so the YCrCb checks keep their fresh, cleared state and the
    // encoding reads 0. The flags and the colour type pass through unchanged.
    QTest::newRow("analog RGB colour")
        << false << T_FEATURES{1, 1, 1, 1, 4, 1, 1, 1} << T_FEATURES{1, 1, 1, 1, 0, 1, 1, 1};
    QTest::newRow("analog undefined colour")
        << false << T_FEATURES{0, 0, 0, 3, 4, 0, 0, 0} << T_FEATURES{0, 0, 0, 3, 0, 0, 0, 0};
    // A digital input of EDID 1.3 comes with its colour type and encoding 4.
    QTest::newRow("1.3 digital non-RGB colour")
        << true << T_FEATURES{0, 0, 0, 2, 4, 0, 1, 0} << T_FEATURES{0, 0, 0, 2, 0, 0, 1, 0};
    // A colour type no item carries is kept.
    QTest::newRow("colour type 5 kept")
        << false << T_FEATURES{0, 0, 0, 5, 4, 0, 0, 0} << T_FEATURES{0, 0, 0, 5, 0, 0, 0, 0};
}

void TestFeatureSupportWidget::setAndGet()
{
    QFETCH(bool, isDigital);
    QFETCH(T_FEATURES, given);
    QFETCH(T_FEATURES, read);
    CLASS_FEATURE_SUPPORT_WIDGET editor(QStringLiteral("Feature Support"));
    // Each row starts from a fresh editor, so untouched encoding checks begin cleared.
    editor.SetFeatureSupport(isDigital, Record(given));
    QCOMPARE(Fields(editor.GetFeatureSupport()), read);
    // RGB 4:4:4 stays checked after any record.
    QVERIFY(Check(&editor, "RGB 4:4:4")->isChecked());
    // An encoding outside 0-3 leaves the encoding checks as they are.
    editor.SetFeatureSupport(true, Record({0, 0, 0, 0, 3, 0, 0, 0}));
    editor.SetFeatureSupport(isDigital, Record(given));
    // Encoding 4 leaves the checks at the 3 set just before, so it reads 3. This is the same rule
    // that makes the rows above read 0 on a fresh editor. Encodings 0 to 3 read their own value.
    QCOMPARE(editor.GetFeatureSupport().colorEncoding, given.at(4) == 4 ? 3 : given.at(4));
}

// Which colour controls the user can change, after the calls in the order
// given; the getter reports both whatever is enabled.
void TestFeatureSupportWidget::colorControls_data()
{
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("colorTypeEnabled");
    QTest::addColumn<QString>("caption");
    // The combo is disabled only for a digital input under EDID 1.4, whatever the order of calls.
    // Under EDID 1.3 the combo is enabled for both inputs and the continuous-frequency check is
    // captioned "Default GTF (1.3)".
    QTest::newRow("digital, 1.4") << QStringList{"digital", "1.4"} << false << "Continuous Frequency";
    QTest::newRow("1.4, digital") << QStringList{"1.4", "digital"} << false << "Continuous Frequency";
    QTest::newRow("digital, 1.3") << QStringList{"digital", "1.3"} << true << "Default GTF (1.3)";
    QTest::newRow("1.3, digital") << QStringList{"1.3", "digital"} << true << "Default GTF (1.3)";
    QTest::newRow("analog, 1.4") << QStringList{"analog", "1.4"} << true << "Continuous Frequency";
    QTest::newRow("1.4, analog") << QStringList{"1.4", "analog"} << true << "Continuous Frequency";
    QTest::newRow("analog, 1.3") << QStringList{"analog", "1.3"} << true << "Default GTF (1.3)";
    QTest::newRow("1.3, set digital") << QStringList{"1.3", "set digital"} << true << "Default GTF (1.3)";
    QTest::newRow("1.4, set digital") << QStringList{"1.4", "set digital"} << false << "Continuous Frequency";
    QTest::newRow("1.4, set analog") << QStringList{"1.4", "set analog"} << true << "Continuous Frequency";
    // With no SetEdid14 call the editor acts as EDID 1.4. Here a digital input disables the combo,
    // and "analog only" shows the 1.4 caption.
    QTest::newRow("set analog, digital")
        << QStringList{"set analog", "digital"} << false << "Continuous Frequency";
    // When the version is set twice, the last call decides.
    QTest::newRow("digital, 1.3, 1.4")
        << QStringList{"digital", "1.3", "1.4"} << false << "Continuous Frequency";
    QTest::newRow("analog only") << QStringList{} << true << "Continuous Frequency";
}

void TestFeatureSupportWidget::colorControls()
{
    QFETCH(QStringList, calls);
    QFETCH(bool, colorTypeEnabled);
    QFETCH(QString, caption);
    CLASS_FEATURE_SUPPORT_WIDGET editor(QStringLiteral("Feature Support"));
    // Every row starts from the same analog record, with colour type 2, encoding 1 and continuous
    // frequency set. The final getter must return that record unchanged, whichever controls were
    // disabled.
    const CLASS_EDID::T_FEATURE_SUPPORT features = Record({0, 0, 0, 2, 1, 0, 0, 1});
    editor.SetFeatureSupport(false, features);
    // "digital" and "analog" call SetDigital, "1.3" and "1.4" call SetEdid14, and any other entry
    // reapplies the record, as digital only for "set digital".
    for (const QString& call : calls)
    {
        if (call == QLatin1String("digital"))
            editor.SetDigital(true);
        else if (call == QLatin1String("analog"))
            editor.SetDigital(false);
        else if (call == QLatin1String("1.4"))
            editor.SetEdid14(true);
        else if (call == QLatin1String("1.3"))
            editor.SetEdid14(false);
        else
            editor.SetFeatureSupport(call == QLatin1String("set digital"), features);
    }
    QCOMPARE(ColorType(&editor)->isEnabled(), colorTypeEnabled);
    // The YCrCb checks are enabled exactly when the combo is not.
    QCOMPARE(Check(&editor, "YCrCb 4:2:2")->isEnabled(), !colorTypeEnabled);
    QCOMPARE(Check(&editor, "YCrCb 4:4:4")->isEnabled(), !colorTypeEnabled);
    // The continuous-frequency check's caption follows the last version call.
    QVERIFY(FindByText<QLabel>(&editor, caption) != nullptr);
    // The check keeps its state when its caption changes.
    QVERIFY(Check(&editor, caption.toUtf8().constData())->isChecked());
    QCOMPARE(Fields(editor.GetFeatureSupport()), (T_FEATURES{0, 0, 0, 2, 1, 0, 0, 1}));
}

void TestFeatureSupportWidget::describeColorBits_data()
{
    QTest::addColumn<bool>("isDigital");
    QTest::addColumn<bool>("edid14");
    QTest::addColumn<T_FEATURES>("features");
    QTest::addColumn<QString>("text");
    // Bits 4-3 as the encodings: one bit at a time, then both.
    QTest::newRow("1.4 digital, RGB only")
        << true << true << T_FEATURES{0, 0, 0, 0, 0, 0, 0, 0} << "the color encoding RGB 4:4:4";
    // Encoding 1 (bit 3) adds YCrCb 4:4:4 and encoding 2 (bit 4) adds YCrCb 4:2:2. With both,
    // 4:4:4 is named before 4:2:2 and the last two names are joined by "and". RGB 4:4:4 always
    // leads.
    QTest::newRow("1.4 digital, bit 3: YCrCb 4:4:4") << true << true << T_FEATURES{0, 0, 0, 0, 1, 0, 0, 0}
                                                     << "the color encodings RGB 4:4:4 and YCrCb 4:4:4";
    QTest::newRow("1.4 digital, bit 4: YCrCb 4:2:2") << true << true << T_FEATURES{0, 0, 0, 0, 2, 0, 0, 0}
                                                     << "the color encodings RGB 4:4:4 and YCrCb 4:2:2";
    QTest::newRow("1.4 digital, both") << true << true << T_FEATURES{0, 0, 0, 0, 3, 0, 0, 0}
                                       << "the color encodings RGB 4:4:4, YCrCb 4:4:4 and YCrCb 4:2:2";
    // Bits 4-3 as the colour type: each code; a digital input of EDID 1.3
    // reads it too.
    QTest::newRow("1.4 analog, type 0")
        << false << true << T_FEATURES{0, 0, 0, 0, 4, 0, 0, 0} << "the color type \"Monochrome / Grayscale\"";
    QTest::newRow("1.4 analog, type 1")
        << false << true << T_FEATURES{0, 0, 0, 1, 4, 0, 0, 0} << "the color type \"RGB Color\"";
    QTest::newRow("1.4 analog, type 2")
        << false << true << T_FEATURES{0, 0, 0, 2, 4, 0, 0, 0} << "the color type \"Non-RGB Color\"";
    QTest::newRow("1.4 analog, type 3")
        << false << true << T_FEATURES{0, 0, 0, 3, 4, 0, 0, 0} << "the color type \"Undefined\"";
    QTest::newRow("1.3 digital, type 1")
        << true << false << T_FEATURES{0, 0, 0, 1, 4, 0, 0, 0} << "the color type \"RGB Color\"";
    // The other bits name nothing.
    QTest::newRow("1.4 digital, every other bit")
        << true << true << T_FEATURES{1, 1, 1, 0, 0, 1, 1, 1} << "the color encoding RGB 4:4:4";
}

void TestFeatureSupportWidget::describeColorBits()
{
    QFETCH(bool, isDigital);
    QFETCH(bool, edid14);
    QFETCH(T_FEATURES, features);
    QFETCH(QString, text);
    CLASS_FEATURE_SUPPORT_WIDGET editor(QStringLiteral("Feature Support"));
    // The version is set before the record, and the expected texts are for that order.
    editor.SetEdid14(edid14);
    editor.SetFeatureSupport(isDigital, Record(features));
    // IsDigital reports the input kind passed to SetFeatureSupport.
    QCOMPARE(editor.IsDigital(), isDigital);
    // The whole sentence fragment must match, including plural "encodings" when more than one is
    // named.
    QCOMPARE(editor.DescribeColorBits(), text);
}

QTEST_MAIN(TestFeatureSupportWidget)
#include "tst_GUI_ClassFeatureSupportWidget.moc"
