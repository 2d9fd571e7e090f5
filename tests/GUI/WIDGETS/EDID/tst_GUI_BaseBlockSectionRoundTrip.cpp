// The base-block section editors between the data model and back: every
// field the vendor and product, version, video input, screen size, gamma,
// feature support and established timings editors hold goes from a loaded
// EDID through the model's getters into the editors (as the advanced mode
// loads a file), out of the editors and through the model's setters onto the
// template block the advanced mode saves from. Bytes 8-24 and 35-37 must come
// back as they were, except:
//
//   E1 An EDID revision other than 3 or 4: the editors hold EDID 1.3 and 1.4
//      only, so it is saved as 1.4; bytes 18-19 change, and bytes 20 and 24,
//      whose meaning follows the revision, are not compared.

#include <QComboBox>
#include <QMap>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/GUI_ClassDisplayTransfertCaractWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassEstablishedTimingI_II.h"
#include "GUI/WIDGETS/EDID/GUI_ClassFeatureSupportWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassScreenSizeWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVendorProductWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVersionRevisionWidget.h"
#include "GUI/WIDGETS/EDID/GUI_ClassVideoInputDefWidget.h"
#include "MODULES/QT_EDID/EDID_Class.h"
#include "TestData.h"

namespace
{
// The seven editors as the base-block pane holds them, with the pane's two
// relays: the revision to the video input and feature support editors, and
// the kind of input to the feature support editor.
class CLASS_SECTIONS : public QObject
{
    Q_OBJECT

public:
    CLASS_SECTIONS()
    {
        connect(&version, &CLASS_VERSION_REVISION_WIDGET::SIGNAL_VersionChanged, this,
                &CLASS_SECTIONS::ApplyVersion, Qt::QueuedConnection);
        connect(&videoInput, &CLASS_VIDEO_INPUT_DEF_WIDGET::SIGNAL_ChangeDisplayMode, &features,
                &CLASS_FEATURE_SUPPORT_WIDGET::SetDigital, Qt::QueuedConnection);
    }

    // What loading a file gives the editors.
    void Load(const QByteArray& bytes)
    {
        CLASS_EDID edid(bytes);
        DWord modelSizes[2] = {0, 0};
        int sizes[2] = {-1, -1};
        if (edid.GetHorizontalAndVerticalScreenSize(modelSizes))
        {
            sizes[0] = int(modelSizes[0]);
            sizes[1] = int(modelSizes[1]);
        }
        float ratio = 0.0f;
        edid.GetAspectRatio(ratio);
        screenSize.SetScreenSize(int(edid.GetScreenInfoType()), sizes, ratio);

        const bool digital = edid.IsInterfaceDigital();
        CLASS_EDID::T_FEATURE_SUPPORT featureRecord;
        edid.GetFeatureSupport(featureRecord);
        features.SetFeatureSupport(digital, featureRecord);

        vendor.SetManufacturerId(edid.GetManufacturerName());
        vendor.SetProductId(edid.GetProductCodeString());
        vendor.SetSerialNumber(edid.GetProductSerialNumber());
        vendor.SetManufactureDate(edid.GetWeekAndYearOfManufactureOrModelYear());

        CLASS_EDID::T_ANALOG_VIDEO_INPUT analog;
        CLASS_EDID::T_DIGITAL_VIDEO_INPUT digitalInput;
        edid.GetAnalogVideoInputDefinition(analog);
        edid.GetDigitalVideoInputDefinition(digitalInput);
        videoInput.SetVideoInputDefinition(digital, analog, digitalInput);

        // A refused gamma (byte FF) leaves the value the editor reads as
        // "defined in an extension".
        float gamma = CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET::GAMMA_DEFINED_IN_EXTENSION;
        edid.GetGammaValue(gamma);
        this->gamma.SetGamma(gamma);

        QBitArray timings(17);
        for (int k = 0; k < 17; ++k)
        {
            timings.setBit(k, edid.IsEstablishedTimingSetted(k));
        }
        established.SetEstablishedTimings(timings);
        established.SetManufacturerTimings(edid.GetManufacturerTimings());

        const QVersionNumber loaded = edid.GetVersionAndRevision();
        version.SetVersion(loaded);
        const bool revision3 = loaded.segmentCount() >= 2 && loaded.segmentAt(1) == 3;
        version.SLOT_ChangeVersion(revision3 ? 0 : 1, true);
        Pump();
    }

    // The base block the editors give, built on the template the advanced
    // mode saves from, in its order of setters.
    QByteArray Assemble()
    {
        QByteArray block(128, '\0');
        block.replace(0, 20, Hex("00 FF FF FF FF FF FF 00 46 D2 00 00 00 00 00 00 00 00 01 04"));
        CLASS_EDID edid(WithChecksum(block));
        edid.SetManufacturerId(vendor.GetManufacturerId());
        edid.SetProductId(vendor.GetProductId());
        edid.SetProductSerialNumber(vendor.GetSerialNumber());
        edid.SetWeekAndYearOfManufactureOrModelYear(vendor.GetManufactureDate());
        edid.SetVersionAndRevision(version.GetVersion());
        edid.SetGammaValue(gamma.GetGamma());
        bool digital = false;
        CLASS_EDID::T_ANALOG_VIDEO_INPUT analog;
        CLASS_EDID::T_DIGITAL_VIDEO_INPUT digitalInput;
        videoInput.GetVideoInputDefinition(digital, analog, digitalInput);
        edid.SetInterfaceDigital(digital);
        if (digital)
            edid.SetDigitalVideoInputDefinition(digitalInput);
        else
            edid.SetAnalogVideoInputDefinition(analog);
        int mode = -1;
        int sizes[2] = {0, 0};
        float ratio = 0.0f;
        screenSize.GetScreenSize(mode, sizes, ratio);
        if (mode == 0)
            edid.SetHorizontalAndVerticalScreenSize(sizes);
        else if (mode == 1 || mode == 2)
            edid.SetAspectRatio(ratio, mode == 1);
        edid.SetFeatureSupport(features.GetFeatureSupport());
        const QBitArray timings = established.GetEstablishedTimings();
        for (int k = 0; k < timings.size(); ++k)
        {
            edid.SetEstablishedTiming(k, timings.testBit(k));
        }
        edid.SetManufacturerTimings(established.GetManufacturerTimings());
        QByteArray bytes;
        edid.GetRawData(bytes);
        return bytes;
    }

    CLASS_VENDOR_PRODUCT_WIDGET vendor{QStringLiteral("Vendor & Product ID")};
    CLASS_VERSION_REVISION_WIDGET version{QStringLiteral("Version & Revision")};
    CLASS_VIDEO_INPUT_DEF_WIDGET videoInput{QStringLiteral("Video Input Definition")};
    CLASS_SCREEN_SIZE_WIDGET screenSize{QStringLiteral("Screen Size")};
    CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET gamma{QStringLiteral("Display Tranfert Characteristics")};
    CLASS_FEATURE_SUPPORT_WIDGET features{QStringLiteral("Feature Support")};
    CLASS_ESTABLISHED_TIMING_I_II established{QStringLiteral("Established Timing I & II")};

private slots:
    void ApplyVersion(SDWord newVersion, Bool)
    {
        videoInput.SetEdid14(newVersion != 3);
        features.SetEdid14(newVersion != 3);
        version.SLOT_UpdateButtonId(false);
    }
};

Byte At(const QByteArray& bytes, int index)
{
    return static_cast<Byte>(bytes.at(index));
}

// Bytes 8-24 and 35-37, with the documented exceptions applied to the
// original; exceptions lists those that applied.
QByteArray Compared(const QByteArray& bytes)
{
    return bytes.mid(8, 17) + bytes.mid(35, 3);
}

QByteArray Expected(const QByteArray& original, QStringList& exceptions)
{
    QByteArray expected = original.left(128);
    const Byte revision = At(original, 19);
    if (revision != 3 && revision != 4)
    {
        exceptions.append(QStringLiteral("E1 revision other than 3 or 4"));
        return expected;
    }
    return expected;
}

// A valid EDID 1.4 base block with a digital input, patched by "index=hex".
QByteArray Crafted(const QString& patch)
{
    QByteArray b(128, '\0');
    b.replace(0, 38,
              Hex("00 FF FF FF FF FF FF 00 10 AC 2E A0 4C 53 30 41 0C 1E 01 04 A5 34 20 78 3A EE 95 A3 54 4C "
                  "99 26 0F 50 54 A5 4B 00"));
    b.replace(38, 16, Hex("71 4F 81 80 A9 C0 D1 C0 01 01 01 01 01 01 01 01"));
    b.replace(54, 18, Hex("02 3A 80 18 71 38 2D 40 58 2C 45 00 50 D0 21 00 00 1E"));
    for (const QString& item : patch.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    {
        const QStringList parts = item.split(QLatin1Char('='));
        b[parts.at(0).toInt()] = char(parts.at(1).toUInt(nullptr, 16));
    }
    return WithChecksum(b);
}

QMap<QString, int> exceptionCounts;
int corpusRows = 0;
} // namespace

class TestBaseBlockSectionRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void everyGammaAndRatioByte();
    void colorTypeOfEdid13DigitalInput();
    void cleanupTestCase();
};

void TestBaseBlockSectionRoundTrip::roundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("fromCorpus");
    // The cases the corpus lacks or holds rarely.
    QTest::newRow("1.4 digital") << Crafted("") << false;
    QTest::newRow("reserved week 60") << Crafted("16=3C 17=1E") << false;
    QTest::newRow("reserved week 254, year 2245") << Crafted("16=FE 17=FF") << false;
    QTest::newRow("model year") << Crafted("16=FF 17=20") << false;
    QTest::newRow("week 0") << Crafted("16=00 17=05") << false;
    QTest::newRow("screen size undefined") << Crafted("21=00 22=00") << false;
    QTest::newRow("landscape 16:9") << Crafted("21=4F 22=00") << false;
    QTest::newRow("landscape byte FF") << Crafted("21=FF 22=00") << false;
    QTest::newRow("portrait byte 4F") << Crafted("21=00 22=4F") << false;
    QTest::newRow("portrait byte 01") << Crafted("21=00 22=01") << false;
    QTest::newRow("portrait byte FF") << Crafted("21=00 22=FF") << false;
    QTest::newRow("size 255 x 255") << Crafted("21=FF 22=FF") << false;
    QTest::newRow("gamma 2.30") << Crafted("23=82") << false;
    QTest::newRow("gamma 3.54") << Crafted("23=FE") << false;
    QTest::newRow("gamma in an extension") << Crafted("23=FF") << false;
    QTest::newRow("manufacturer's timings") << Crafted("37=7F") << false;
    QTest::newRow("timing 16 and manufacturer's timings") << Crafted("35=FF 36=FF 37=D5") << false;
    QTest::newRow("1.4 analog") << Crafted("20=7F 24=F8") << false;
    QTest::newRow("1.4 digital, reserved bit depth") << Crafted("20=F5") << false;
    QTest::newRow("1.3 analog") << Crafted("19=03 20=6F 24=F0") << false;
    QTest::newRow("1.3 digital, colour type 2") << Crafted("19=03 20=81 24=F7") << false;
    QTest::newRow("1.3 digital, colour type 3") << Crafted("19=03 20=80 24=1A") << false;
    // EDID 1.3 digital input: bits 6-1 are reserved, one at a time, with and
    // without the DFP flag; all of them.
    for (int bit = 1; bit <= 6; ++bit)
    {
        const QString byte20 = QString::number(0x80 | (1 << bit), 16).toUpper();
        const QString withDfp = QString::number(0x81 | (1 << bit), 16).toUpper();
        QTest::newRow(qPrintable(QStringLiteral("1.3 digital, byte 20 = %1").arg(byte20)))
            << Crafted(QStringLiteral("19=03 20=%1").arg(byte20)) << false;
        QTest::newRow(qPrintable(QStringLiteral("1.3 digital, byte 20 = %1").arg(withDfp)))
            << Crafted(QStringLiteral("19=03 20=%1").arg(withDfp)) << false;
    }
    QTest::newRow("1.3 digital, byte 20 = FE") << Crafted("19=03 20=FE") << false;
    QTest::newRow("1.3 digital, byte 20 = FF") << Crafted("19=03 20=FF") << false;
    for (const QString& path : CorpusFiles())
    {
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << ReadFileBytes(path) << true;
    }
}

void TestBaseBlockSectionRoundTrip::roundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, fromCorpus);
    QVERIFY2(CLASS_EDID(bytes).IsValid(), "the getters refuse an invalid EDID");
    CLASS_SECTIONS sections;
    sections.Load(bytes);
    const QByteArray saved = sections.Assemble();
    QStringList exceptions;
    const QByteArray expected = Expected(bytes, exceptions);
    if (exceptions.contains(QStringLiteral("E1 revision other than 3 or 4")))
    {
        QCOMPARE(saved.mid(18, 2), Hex("01 04"));
        QCOMPARE(ToHex(saved.mid(8, 10) + saved.mid(21, 3) + saved.mid(35, 3)),
                 ToHex(expected.mid(8, 10) + expected.mid(21, 3) + expected.mid(35, 3)));
    }
    else
    {
        QCOMPARE(ToHex(Compared(saved)), ToHex(Compared(expected)));
    }
    if (fromCorpus)
    {
        ++corpusRows;
        for (const QString& exception : exceptions)
            ++exceptionCounts[exception];
    }
    else
    {
        QVERIFY(exceptions.isEmpty());
    }
}

// Every gamma byte, and every ratio byte in both orientations, survives a
// load and a save.
void TestBaseBlockSectionRoundTrip::everyGammaAndRatioByte()
{
    for (int value = 0; value <= 255; ++value)
    {
        const QString hex = QString::number(value, 16);
        QList<QString> patches = {QStringLiteral("23=") + hex};
        if (value != 0)
        {
            patches.append(QStringLiteral("21=%1 22=00").arg(hex));
            patches.append(QStringLiteral("21=00 22=%1").arg(hex));
        }
        for (const QString& patch : patches)
        {
            const QByteArray bytes = Crafted(patch);
            CLASS_SECTIONS sections;
            sections.Load(bytes);
            const QByteArray saved = sections.Assemble();
            QVERIFY2(saved.mid(21, 3) == bytes.mid(21, 3),
                     qPrintable(patch + QStringLiteral(" gave ") + ToHex(saved.mid(21, 3))));
        }
    }
}

// An EDID 1.3 with a digital input: the user's colour type is what bits
// 4-3 of byte 24 get.
void TestBaseBlockSectionRoundTrip::colorTypeOfEdid13DigitalInput()
{
    CLASS_SECTIONS sections;
    sections.Load(Crafted("19=03 20=80 24=0A"));
    auto* colorType = FindByCaption<QComboBox>(&sections.features, QStringLiteral("Color Type"));
    QVERIFY(colorType->isEnabled());
    QVERIFY(!FindByCaption<QCheckBox>(&sections.features, QStringLiteral("YCrCb 4:2:2"))->isEnabled());
    QCOMPARE(colorType->currentText(), QStringLiteral("RGB Color"));
    QCOMPARE(At(sections.Assemble(), 24), Byte(0x0A));
    colorType->setCurrentIndex(2);
    QCOMPARE(At(sections.Assemble(), 24), Byte(0x12));
    colorType->setCurrentIndex(3);
    QCOMPARE(At(sections.Assemble(), 24), Byte(0x1A));
    colorType->setCurrentIndex(0);
    QCOMPARE(At(sections.Assemble(), 24), Byte(0x02));
}

void TestBaseBlockSectionRoundTrip::cleanupTestCase()
{
    qInfo("%d corpus EDIDs", corpusRows);
    for (auto it = exceptionCounts.cbegin(); it != exceptionCounts.cend(); ++it)
    {
        qInfo("%s: %d", qPrintable(it.key()), it.value());
    }
}

QTEST_MAIN(TestBaseBlockSectionRoundTrip)
#include "tst_GUI_BaseBlockSectionRoundTrip.moc"
