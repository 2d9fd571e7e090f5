/*
 * Tests the six VESA display-device section forms of the CEA editor. Each form is given a record
 * through its setter and read back through its getter, and the result is compared as one line of
 * text from the local Describe helpers. Other checks look at a control found by its caption or
 * text. Several cases preset the output record with nonzero values to show that the getter writes
 * those fields rather than leaving them. Pump is called before checks that only hold after a later
 * event pass, such as the color form enabling coordinate spins after its primary count changes.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QSpinBox>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVesaDdAudioWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVesaDdColorWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVesaDdFrameRateWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVesaDdInterfaceWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVesaDdMiscWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVesaDdVideoFormatWidget.h"

using CEA = CLASS_EXTENSION_CEA_861;

namespace
{
// Flattens every interface field into one string so a single QCOMPARE covers the whole record; the
// version goes through QVersionNumber::toString, so QVersionNumber(2, 3) prints as "2.3".
QString Describe(const CEA::T_VESA_DD_INTERFACE& r)
{
    return QStringLiteral("type=%1 lanes=%2 sub=%3 version=%4 cp=%5 clocks=%6-%7")
        .arg(r.interfaceType)
        .arg(r.lanes)
        .arg(r.analogSubType)
        .arg(r.version.toString())
        .arg(r.contentProtection)
        .arg(r.minClock)
        .arg(r.maxClock);
}

// The three booleans are cast to int and printed back to back, so "flags=101" means
// overdriveNotRecommended and directDrive set and deinterlacing clear.
QString Describe(const CEA::T_VESA_DD_MISC& r)
{
    return QStringLiteral("kind=%1 time=%2 overscan=%3,%4 dither=%5 flags=%6%7%8")
        .arg(r.responseTimeKind)
        .arg(r.responseTime)
        .arg(r.overscanHorizontal)
        .arg(r.overscanVertical)
        .arg(r.dithering)
        .arg(int(r.overdriveNotRecommended))
        .arg(int(r.deinterlacing))
        .arg(int(r.directDrive));
}

// Prints both depths, the extra-primary count, then the X,Y pairs of primaries 4, 5 and 6 in that
// order.
QString Describe(const CEA::T_VESA_DD_COLOR& r)
{
    return QStringLiteral("depths=%1,%2 count=%3 %4,%5 %6,%7 %8,%9")
        .arg(r.interfaceColorDepth)
        .arg(r.deviceColorDepth)
        .arg(r.additionalPrimaries)
        .arg(r.primary4X)
        .arg(r.primary4Y)
        .arg(r.primary5X)
        .arg(r.primary5Y)
        .arg(r.primary6X)
        .arg(r.primary6Y);
}

// The color test relies on this returning exactly the form's six coordinate spins, and asserts
// that count.
QList<QDoubleSpinBox*> CoordinateSpins(QWidget* form)
{
    return form->findChildren<QDoubleSpinBox*>();
}
} // namespace

// QtTest runs each private slot as a test; a slot with a _data twin runs once per row of that
// table.
class TST_VESA_DD_WIDGETS : public QObject
{
    Q_OBJECT

private slots:
    // The six section forms, with and without a parent, with their titles.
    void createAndDelete()
    {
        // The forms are children of the stack widget, which deletes them when the test returns;
        // the standalone form below is destroyed by leaving scope.
        QWidget parent;
        CLASS_ABSTRACT_EDID_WIDGET* forms[6] = {
            new CLASS_VESA_DD_INTERFACE_WIDGET(&parent),  new CLASS_VESA_DD_VIDEO_FORMAT_WIDGET(&parent),
            new CLASS_VESA_DD_MISC_WIDGET(&parent),       new CLASS_VESA_DD_AUDIO_WIDGET(&parent),
            new CLASS_VESA_DD_FRAME_RATE_WIDGET(&parent), new CLASS_VESA_DD_COLOR_WIDGET(&parent)};
        // The video-format form is expected to have an empty title, unlike the other five.
        const char* titles[6] = {"Interface", "", "Miscellaneous", "Audio", "Frame Rate", "Color"};
        for (int i = 0; i < 6; ++i)
        {
            QCOMPARE(forms[i]->parentWidget(), &parent);
            QCOMPARE(forms[i]->GetTitle(), QString::fromLatin1(titles[i]));
        }
        CLASS_VESA_DD_COLOR_WIDGET standalone;
        QCOMPARE(standalone.parentWidget(), nullptr);
        Pump();
    }

    // Interface: the analog types carry a sub-type through the lanes spin
    // (sub-type + 1), the others a lane count.
    void interfaceSetGet_data()
    {
        // Columns are the raw type, lane count and sub-type put into the record, the value the
        // lanes spin must show, and the full read-back line.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("lanes");
        QTest::addColumn<int>("subType");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("expected");
        // Type 4 with sub-type 1 shows 2 in the lanes spin (1 + 1) and reads back lanes=0 sub=1.
        QTest::newRow("DVI-I analog, sub-type 1")
            << 4 << 0 << 1 << 2 << "type=4 lanes=0 sub=1 version=2.3 cp=3 clocks=63-1023";
        // DisplayPort type 9 shows its lane count 4 and keeps the loaded sub-type 4.
        QTest::newRow("DisplayPort, 4 lanes")
            << 9 << 4 << 4 << 4 << "type=9 lanes=4 sub=4 version=2.3 cp=3 clocks=63-1023";
        QTest::newRow("analog, sub-type 0")
            << 0 << 0 << 0 << 1 << "type=0 lanes=0 sub=0 version=2.3 cp=3 clocks=63-1023";
        QTest::newRow("M1 analog, sub-type 2")
            << 11 << 0 << 2 << 3 << "type=11 lanes=0 sub=2 version=2.3 cp=3 clocks=63-1023";
        // Type 10 with sub-type 4 shows 5 (4 + 1) in the spin and reads back lanes=0 sub=4, the
        // same as the no-sub-type analog case.
        QTest::newRow("IEEE-1394, no sub-type")
            << 10 << 0 << 4 << 5 << "type=10 lanes=0 sub=4 version=2.3 cp=3 clocks=63-1023";
        // M1 digital type 12 shows and keeps its lane count 15.
        QTest::newRow("M1 digital, 15 lanes")
            << 12 << 15 << 4 << 15 << "type=12 lanes=15 sub=4 version=2.3 cp=3 clocks=63-1023";
    }

    void interfaceSetGet()
    {
        QFETCH(int, type);
        QFETCH(int, lanes);
        QFETCH(int, subType);
        QFETCH(int, shown);
        QFETCH(QString, expected);
        CLASS_VESA_DD_INTERFACE_WIDGET form;
        CEA::T_VESA_DD_INTERFACE record;
        record.interfaceType = type;
        record.lanes = lanes;
        record.analogSubType = subType;
        // Version, content protection and clocks are the same in every row, so each expected line
        // ends in "version=2.3 cp=3 clocks=63-1023".
        record.version = QVersionNumber(2, 3);
        record.contentProtection = 3;
        record.minClock = 63;
        record.maxClock = 1023;
        form.SetVesaDdInterface(record);
        QCOMPARE(FindByCaption<QSpinBox>(&form, QStringLiteral("Lanes / Channels Number: "))->value(), shown);
        CEA::T_VESA_DD_INTERFACE out;
        form.GetVesaDdInterface(out);
        QCOMPARE(Describe(out), expected);
    }

    void interfaceNewAndAnalogLanes()
    {
        CLASS_VESA_DD_INTERFACE_WIDGET form;
        CEA::T_VESA_DD_INTERFACE out;
        // Preset to 0 so that a read-back of 4 proves the getter writes the sub-type.
        out.analogSubType = 0;
        form.GetVesaDdInterface(out);
        // A new form reads type 0, no lanes, sub-type 4, version 0.0 and clocks 0-0.
        QCOMPARE(Describe(out), QStringLiteral("type=0 lanes=0 sub=4 version=0.0 cp=0 clocks=0-0"));
        QComboBox* type = FindByCaption<QComboBox>(&form, QStringLiteral("Interface Type: "));
        QCOMPARE(type->count(), 13);
        QCOMPARE(type->itemText(12), QStringLiteral("M1 Digital"));
        // An analog type with the lanes spin at 4-15 has no sub-type.
        FindByCaption<QSpinBox>(&form, QStringLiteral("Lanes / Channels Number: "))->setValue(9);
        form.GetVesaDdInterface(out);
        QCOMPARE(out.analogSubType, 4);
        QCOMPARE(out.lanes, 0);
        // A one-segment version loads with release 0.
        CEA::T_VESA_DD_INTERFACE oneSegment;
        // A one-segment version number; the form reads it back with two segments.
        oneSegment.version = QVersionNumber(7);
        form.SetVesaDdInterface(oneSegment);
        form.GetVesaDdInterface(out);
        QCOMPARE(out.version, QVersionNumber(7, 0));
    }

    void miscSetGet()
    {
        CLASS_VESA_DD_MISC_WIDGET form;
        CEA::T_VESA_DD_MISC out;
        // Preset to 7 to show that a new form's getter writes kind 0 over it.
        out.responseTimeKind = 7;
        form.GetVesaDdMisc(out);
        QCOMPARE(Describe(out), QStringLiteral("kind=0 time=0 overscan=0,0 dither=0 flags=000"));
        CEA::T_VESA_DD_MISC record;
        record.responseTimeKind = 1;
        record.responseTime = 127;
        record.overscanHorizontal = 15;
        record.overscanVertical = 3;
        record.dithering = 3;
        record.overdriveNotRecommended = true;
        // Deinterlacing stays at its default, hence the middle 0 in "flags=101".
        record.directDrive = true;
        form.SetVesaDdMisc(record);
        form.GetVesaDdMisc(out);
        QCOMPARE(Describe(out), QStringLiteral("kind=1 time=127 overscan=15,3 dither=3 flags=101"));
        // Response-time kind 1 selects this radio.
        QVERIFY(FindByText<QRadioButton>(&form, QStringLiteral("White To Black"))->isChecked());
        // A kind other than 0 or 1 leaves the radios as they are.
        record.responseTimeKind = 5;
        form.SetVesaDdMisc(record);
        QVERIFY(FindByText<QRadioButton>(&form, QStringLiteral("White To Black"))->isChecked());
        QVERIFY(!FindByText<QRadioButton>(&form, QStringLiteral("Black To White"))->isChecked());
        // Overdrive is set in both loads, so it stays checked whatever the radios do.
        QCOMPARE(FindByText<QCheckBox>(&form, QStringLiteral("Overdrive Not Recommanded"))->isChecked(),
                 true);
    }

    void audioSetGet()
    {
        CLASS_VESA_DD_AUDIO_WIDGET form;
        CEA::T_VESA_DD_AUDIO out;
        // Nonzero and true presets show that a new form's getter writes 0 and false over them.
        out.audioDelay = 5;
        out.separateAudioInput = true;
        form.GetVesaDdAudio(out);
        QCOMPARE(out.audioDelay, 0);
        QVERIFY(!out.audioOnVideoInterface && !out.separateAudioInput && !out.audioInputOverride);
        QSpinBox* delay = FindByCaption<QSpinBox>(&form, QStringLiteral("Audio Delay: "));
        // The delay spin spans -254 to 254 in steps of 2, so the loaded -254 sits on its lower
        // bound and is not clamped.
        QCOMPARE(delay->minimum(), -254);
        QCOMPARE(delay->maximum(), 254);
        QCOMPARE(delay->singleStep(), 2);
        CEA::T_VESA_DD_AUDIO record;
        record.audioOnVideoInterface = true;
        record.audioInputOverride = true;
        record.audioDelay = -254;
        form.SetVesaDdAudio(record);
        form.GetVesaDdAudio(out);
        // separateAudioInput was left unset in the record and reads back false, while the two
        // flags that were set come through.
        QVERIFY(out.audioOnVideoInterface && !out.separateAudioInput && out.audioInputOverride);
        QCOMPARE(out.audioDelay, -254);
    }

    // The primary count enables the coordinates of the primaries it counts.
    void colorEnabling()
    {
        CLASS_VESA_DD_COLOR_WIDGET form;
        CEA::T_VESA_DD_COLOR out;
        form.GetVesaDdColor(out);
        // A new form reads both depths as 1, the count as 0 and every coordinate as 0.
        QCOMPARE(Describe(out), QStringLiteral("depths=1,1 count=0 0,0 0,0 0,0"));
        const QList<QDoubleSpinBox*> spins = CoordinateSpins(&form);
        // Three extra primaries with X and Y each give six spins, all disabled while the count is
        // 0.
        QCOMPARE(spins.size(), 6);
        for (QDoubleSpinBox* spin : spins)
            QVERIFY(!spin->isEnabled());
        QSpinBox* count =
            FindByCaption<QSpinBox>(&form, QStringLiteral("Additional Primary Chromaticities: "));
        count->setValue(2);
        // Enabling does not follow setValue at once; it takes effect only after the event pass
        // that Pump runs.
        QVERIFY(!spins.at(0)->isEnabled());
        Pump();
        // A count of 2 enables primaries 4 and 5; primary 6 stays disabled.
        QCOMPARE(FindByCaption<QDoubleSpinBox>(&form, QStringLiteral("Primary 4 X: "))->isEnabled(), true);
        QCOMPARE(FindByCaption<QDoubleSpinBox>(&form, QStringLiteral("Primary 5 Y: "))->isEnabled(), true);
        QCOMPARE(FindByCaption<QDoubleSpinBox>(&form, QStringLiteral("Primary 6 X: "))->isEnabled(), false);
        FindByCaption<QDoubleSpinBox>(&form, QStringLiteral("Primary 5 Y: "))->setValue(0.5);
        // Dropping the count back to 0 disables the coordinates but keeps their values: primary 5
        // Y still reads 0.5.
        count->setValue(0);
        Pump();
        QCOMPARE(FindByCaption<QDoubleSpinBox>(&form, QStringLiteral("Primary 4 X: "))->isEnabled(), false);
        form.GetVesaDdColor(out);
        QCOMPARE(out.primary5Y, 0.5);

        CEA::T_VESA_DD_COLOR record;
        record.interfaceColorDepth = 16;
        record.deviceColorDepth = 20; // clamped by the spin
        record.additionalPrimaries = 3;
        record.primary4X = 0.123;
        // This value goes through the spin and reads back as 0.999.
        record.primary4Y = 0.9995;
        // Primary 5 is not set here and reads back 0,0, so the setter loads all six coordinates
        // from the record and replaces the 0.5 entered earlier.
        record.primary6Y = 0.25;
        form.SetVesaDdColor(record);
        Pump();
        QCOMPARE(FindByCaption<QDoubleSpinBox>(&form, QStringLiteral("Primary 6 Y: "))->isEnabled(), true);
        form.GetVesaDdColor(out);
        // The interface depth of 16 comes back unchanged, while the device depth of 20 comes back
        // as 16.
        QCOMPARE(Describe(out), QStringLiteral("depths=16,16 count=3 0.123,0.999 0,0 0,0.25"));
    }

    void videoFormatSetGet()
    {
        CLASS_VESA_DD_VIDEO_FORMAT_WIDGET form;
        CEA::T_VESA_DD_VIDEO_FORMAT out;
        // Preset to 2.0 to show that a new form reads an aspect ratio of 1.0.
        out.aspectRatio = 2.0f;
        form.GetVesaDdVideoFormat(out);
        QCOMPARE(out.aspectRatio, 1.0f);
        QCOMPARE(out.horizontalPixels, 0);
        QCOMPARE(FindByCaption<QComboBox>(&form, QStringLiteral("Subpixel Layout: "))->count(), 13);
        QCOMPARE(FindByCaption<QComboBox>(&form, QStringLiteral("Rotation Capability: "))->itemText(1),
                 QString::fromUtf8("90° Clockwise"));
        CEA::T_VESA_DD_VIDEO_FORMAT record;
        record.horizontalPixels = 65535;
        record.verticalPixels = 1080;
        // QCOMPARE compares floats fuzzily, so each float only needs to come back through its spin
        // within that tolerance.
        record.aspectRatio = 3.55f;
        record.orientation = 3;
        record.rotation = 2;
        record.zeroPixelLocation = 1;
        record.scanDirection = 2;
        record.subpixelLayout = 12;
        record.horizontalPitch = 2.55f;
        record.verticalPitch = 0.27f;
        form.SetVesaDdVideoFormat(record);
        form.GetVesaDdVideoFormat(out);
        QCOMPARE(out.horizontalPixels, 65535);
        QCOMPARE(out.verticalPixels, 1080);
        QCOMPARE(out.aspectRatio, 3.55f);
        QCOMPARE(out.orientation, 3);
        QCOMPARE(out.rotation, 2);
        QCOMPARE(out.zeroPixelLocation, 1);
        QCOMPARE(out.scanDirection, 2);
        QCOMPARE(out.subpixelLayout, 12);
        QCOMPARE(out.horizontalPitch, 2.55f);
        QCOMPARE(out.verticalPitch, 0.27f);
    }

    // Checks only the controls: the conversion combo has four items and starts at index 0, the
    // range spin tops out at 63 and the nominal-rate spin at 255.
    void frameRateControls()
    {
        CLASS_VESA_DD_FRAME_RATE_WIDGET form;
        QComboBox* conversion = FindByCaption<QComboBox>(&form, QStringLiteral("Frame Rate Conversion: "));
        QCOMPARE(conversion->count(), 4);
        QCOMPARE(conversion->itemText(3), QStringLiteral("Interpolation"));
        QCOMPARE(conversion->currentIndex(), 0);
        QCOMPARE(FindByCaption<QSpinBox>(&form, QStringLiteral("Frame Rate Range: "))->maximum(), 63);
        QCOMPARE(FindByCaption<QSpinBox>(&form, QStringLiteral("Nominal Rate: "))->maximum(), 255);
    }
};

// QTEST_MAIN supplies main() for this test; the moc include compiles the Q_OBJECT class declared
// in this source file.
QTEST_MAIN(TST_VESA_DD_WIDGETS)
#include "tst_GUI_ClassVesaDdWidgets.moc"
