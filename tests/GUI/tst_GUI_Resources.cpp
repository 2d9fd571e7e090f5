// The compiled-in resources: every file the program and its style sheet name
// is there and loads (fonts, icons, logos, style sheets, licence texts).

#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QRawFont>
#include <QRegularExpression>
#include <QtTest>

#include "GUI/GUI_Resources.h"

class tst_GUI_Resources : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test function, so every ":/" path the tests below open is looked
    // up after this call.
    void initTestCase() { InitDezaResources(); }
    void fonts_data();
    void fonts();
    void images_data();
    void images();
    void styleSheetImagesExist();
    void smallArrowsFillTheirSize_data();
    void smallArrowsFillTheirSize();
    void texts_data();
    void texts();
};

// Each row pairs a font resource with the style name stored inside that file; fonts() checks both
// that the file loads and that it holds the weight its name promises.
void tst_GUI_Resources::fonts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("style");
    QTest::newRow("Regular") << ":/Fonts/OpenSans-Regular.ttf"
                             << "Regular";
    QTest::newRow("Bold") << ":/Fonts/OpenSans-Bold.ttf"
                          << "Bold";
    QTest::newRow("BoldItalic") << ":/Fonts/OpenSans-BoldItalic.ttf"
                                << "Bold Italic";
    QTest::newRow("ExtraBold") << ":/Fonts/OpenSans-ExtraBold.ttf"
                               << "Extrabold";
    QTest::newRow("ExtraBoldItalic") << ":/Fonts/OpenSans-ExtraBoldItalic.ttf"
                                     << "Extrabold Italic";
    QTest::newRow("Italic") << ":/Fonts/OpenSans-Italic.ttf"
                            << "Italic";
    QTest::newRow("Light") << ":/Fonts/OpenSans-Light.ttf"
                           << "Light";
    QTest::newRow("LightItalic") << ":/Fonts/OpenSans-LightItalic.ttf"
                                 << "Light Italic";
    // No Medium weight exists: the nearest, semibold, stands in.
    QTest::newRow("Medium") << ":/Fonts/OpenSans-Medium.ttf"
                            << "Semibold";
    // Like Medium, the MediumItalic file is expected to carry the semibold italic style.
    QTest::newRow("MediumItalic") << ":/Fonts/OpenSans-MediumItalic.ttf"
                                  << "Semibold Italic";
    QTest::newRow("SemiBold") << ":/Fonts/OpenSans-SemiBold.ttf"
                              << "Semibold";
    QTest::newRow("SemiBoldItalic") << ":/Fonts/OpenSans-SemiBoldItalic.ttf"
                                    << "Semibold Italic";
}

void tst_GUI_Resources::fonts()
{
    QFETCH(QString, path);
    QFETCH(QString, style);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    // addApplicationFont returns -1 when Qt cannot read the data as a font, so a non-negative id
    // shows the file is a usable font and not just present.
    const int id = QFontDatabase::addApplicationFont(path);
    QVERIFY(id >= 0);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // A prefix match accepts any family name that begins with "Open Sans"; the families are
    // printed on failure.
    QVERIFY2(!families.isEmpty() && families.first().startsWith(QStringLiteral("Open Sans")),
             qPrintable(families.join(',')));
    // The file's own style name, read back through a raw font.
    QRawFont raw;
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The pixel size of 12 does not affect the style name; reading the style from the file's own
    // data catches a file whose name and contents disagree.
    raw.loadFromData(file.readAll(), 12, QFont::PreferDefaultHinting);
    QVERIFY(raw.isValid());
    QCOMPARE(raw.styleName(), style);
}

void tst_GUI_Resources::images_data()
{
    QTest::addColumn<QString>("path");
    for (const char* path :
         {":/LOGO/DEZA_Zizovi.svg", ":/LOGO/Logo_Quorvia.svg", ":/css_icons/about.svg",
          ":/css_icons/about-70.svg", ":/css_icons/insufficient-space.svg", ":/css_icons/add.svg",
          ":/css_icons/delete.svg", ":/css_icons/folder.svg", ":/css_icons/add_button.svg"})
    {
        // The row name is the path itself, so a failing row names the image that did not load.
        QTest::newRow(path) << QString::fromLatin1(path);
    }
}

void tst_GUI_Resources::images()
{
    QFETCH(QString, path);
    // QImage is null both when the resource is missing and when no image plugin can decode it, for
    // example an SVG that fails to parse.
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
}

void tst_GUI_Resources::styleSheetImagesExist()
{
    QFile file(QStringLiteral(":/STYLE_SHEET/Style.css"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(file.readAll());
    QStringList images;
    // The pattern captures a resource path inside url(...), with or without double quotes, and
    // only paths starting with ":/". For example, url(":/css_icons/add.svg") yields
    // ":/css_icons/add.svg".
    QRegularExpressionMatchIterator matches =
        QRegularExpression(QStringLiteral("url\\(\"?(:/[^\")]+)\"?\\)")).globalMatch(sheet);
    while (matches.hasNext())
    {
        images.append(matches.next().captured(1));
    }
    // Removing duplicates and sorting makes the comparison ignore how often and in what order the
    // sheet names each image.
    images.removeDuplicates();
    images.sort();
    // Arrows in full and dimmed forms, the small arrows, the drag
    // indicators, six radio and eight check box images.
    QStringList expected;
    for (const char* name : {"arrow-up", "arrow-down", "arrow-left", "arrow-right"})
    {
        expected << QStringLiteral(":/css_icons/%1.svg").arg(QLatin1String(name))
                 << QStringLiteral(":/css_icons/%1-70.svg").arg(QLatin1String(name));
    }
    for (const char* name :
         {"arrow_up_8", "arrow_down_8", "drag-indicator-50", "drag-indicator-horizontal-50"})
    {
        expected << QStringLiteral(":/css_icons/%1.svg").arg(QLatin1String(name));
    }
    // The empty state gives the base name, e.g. radiobutton_checked.svg; the three states times
    // two images make six names.
    for (const char* state : {"", "_hover", "_disabled"})
    {
        expected << QStringLiteral(":/css_icons/radiobutton_checked%1.svg").arg(QLatin1String(state))
                 << QStringLiteral(":/css_icons/radiobutton_unchecked%1.svg").arg(QLatin1String(state));
    }
    // Four states times two images make eight names; with eight arrows and four small images, the
    // expected list has 26 entries.
    for (const char* state : {"", "-hover", "-focus", "-disabled"})
    {
        expected << QStringLiteral(":/css_icons/checked-checkbox%1.svg").arg(QLatin1String(state))
                 << QStringLiteral(":/css_icons/unchecked-checkbox%1.svg").arg(QLatin1String(state));
    }
    expected.sort();
    // Exact equality fails both when the sheet names an image outside this list and when a listed
    // image is no longer used by the sheet.
    QCOMPARE(images, expected);
    for (const QString& image : images)
    {
        QVERIFY2(!QImage(image).isNull(), qPrintable(image));
    }
}

// The tree's expand arrows are drawn at 8 x 4 pixels: an image of another
// shape is shrunk to a dot there.
void tst_GUI_Resources::smallArrowsFillTheirSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("wideRow");
    QTest::addColumn<int>("narrowRow");
    // The up arrow's broad base lies in the bottom row (3) and its tip in the top row (0); the
    // down arrow is the other way round.
    QTest::newRow("up") << ":/css_icons/arrow_up_8.svg" << 3 << 0;
    QTest::newRow("down") << ":/css_icons/arrow_down_8.svg" << 0 << 3;
}

void tst_GUI_Resources::smallArrowsFillTheirSize()
{
    QFETCH(QString, path);
    QFETCH(int, wideRow);
    QFETCH(int, narrowRow);
    // The icon renders the SVG at the requested 8 x 4 size; converting to ARGB32 lets qAlpha read
    // each pixel's alpha from a known format.
    const QImage image = QIcon(path).pixmap(QSize(8, 4)).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(8, 4));
    const auto opaqueInRow = [&image](int y)
    {
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
        {
            // A pixel counts as opaque when its alpha is above half (128 of 255).
            count += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
        }
        return count;
    };
    // At least 6 of the 8 pixels in the broad row and at most 2 in the narrow row means the
    // triangle spans the full width; a small arrow drawn in a corner fails the first check.
    QVERIFY2(opaqueInRow(wideRow) >= 6, qPrintable(QString::number(opaqueInRow(wideRow))));
    QVERIFY2(opaqueInRow(narrowRow) <= 2, qPrintable(QString::number(opaqueInRow(narrowRow))));
}

void tst_GUI_Resources::texts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fragment");
    QTest::newRow("style sheet") << ":/STYLE_SHEET/Style.css"
                                 << "CLASS_DEZA_ZIZOVI_WINDOW";
    QTest::newRow("toggle buttons") << ":/STYLE_SHEET/ToggleSwitchButtons.css"
                                    << "QPushButton#firstchild:checked";
    QTest::newRow("licence") << ":/LICENSE/LICENSE.txt"
                             << "Open Sans";
    QTest::newRow("font licence") << ":/Fonts/LICENSE-Apache-2.0.txt"
                                  << "Apache License";
}

void tst_GUI_Resources::texts()
{
    QFETCH(QString, path);
    QFETCH(QString, fragment);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    // Finding a known fragment after UTF-8 decoding shows the resource is the expected text and
    // not an empty or different file.
    QVERIFY(QString::fromUtf8(file.readAll()).contains(fragment));
}

QTEST_MAIN(tst_GUI_Resources)
#include "tst_GUI_Resources.moc"
