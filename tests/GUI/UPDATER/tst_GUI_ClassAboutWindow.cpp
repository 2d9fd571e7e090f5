// About window: texts and their places, window size and flags, showing again
// after Close, and the licence window.

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include "GUI/GUI_ClassAboutWindow.h"
#include "GUI/GUI_LicenceText.h"
#include "GUI/GUI_Palette.h"
#include "GUI/GUI_Resources.h"
#include "ShellTestSupport.h"
#include "TestWaits.h"

namespace
{
// Returns the first descendant label whose whole text equals the string, or nullptr when none
// matches.
QLabel* FindLabel(const QWidget& window, const QString& text)
{
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    for (QLabel* label : labels)
    {
        if (label->text() == text)
        {
            return label;
        }
    }
    return nullptr;
}

// Same search by substring, for labels whose rich text wraps the fragment in markup.
QLabel* FindLabelContaining(const QWidget& window, const QString& fragment)
{
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    for (QLabel* label : labels)
    {
        if (label->text().contains(fragment))
        {
            return label;
        }
    }
    return nullptr;
}

QString GridText(const QGridLayout& grid, int row, int column)
{
    const QLayoutItem* item = grid.itemAtPosition(row, column);
    const QLabel* label = (item != nullptr) ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return (label != nullptr) ? label->text() : QStringLiteral("<none>");
}
} // namespace

// Each slot builds its own window, so tests share no widget state; the application style sheet set
// in ReadableUnderTheProgramSheet is cleared again when that test ends.
class TST_GUI_ABOUT_WINDOW : public QObject
{
    Q_OBJECT

private slots:
    void WindowSettings();
    void VersionGrid_data();
    void VersionGrid();
    void Captions_data();
    void Captions();
    void LibraryNote();
    void Notices();
    void CloseHidesAndShowsAgain();
    void LicenceOpensReadOnly();
    void ReadableUnderTheProgramSheet();
};

void TST_GUI_ABOUT_WINDOW::WindowSettings()
{
    CLASS_ABOUT_WINDOW window;
    // Compared through the meta-object, so this checks the class name as Qt's meta-object system
    // reports it.
    QCOMPARE(QString::fromLatin1(window.metaObject()->className()), QStringLiteral("CLASS_ABOUT_WINDOW"));
    QVERIFY(window.isWindow());
    // Size, minimum and maximum are equal, which fixes the window at 700 by 400.
    QCOMPARE(window.size(), QSize(700, 400));
    QCOMPARE(window.minimumSize(), QSize(700, 400));
    QCOMPARE(window.maximumSize(), QSize(700, 400));
    // CustomizeWindowHint with the close hint but not the maximize hint leaves only a close button
    // in the title bar.
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags().testFlag(Qt::CustomizeWindowHint));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(window.windowTitle(), QStringLiteral("About ") + QCoreApplication::applicationName());
    QVERIFY(!window.isVisible());
}

void TST_GUI_ABOUT_WINDOW::VersionGrid_data()
{
    // Each row names a grid row, with its title in column 0 and its value in column 1; an empty
    // value selects the build date pattern check in place of an exact match.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("value");

    QTest::newRow("version") << 0 << "Version "
                             << "3.0.20";
    // The build row's value depends on when the program was compiled, so no fixed text can be
    // given.
    QTest::newRow("build") << 1 << "Built on "
                           << "";
    QTest::newRow("extensions") << 2 << "EDID Extensions "
                                << "CTA Standard - CTA-861-G";
}

void TST_GUI_ABOUT_WINDOW::VersionGrid()
{
    QFETCH(int, row);
    QFETCH(QString, title);
    QFETCH(QString, value);

    CLASS_ABOUT_WINDOW window;
    const QList<QGridLayout*> grids = window.findChildren<QGridLayout*>();
    // Exactly one grid layout is expected, and its three rows match the three data rows.
    QCOMPARE(grids.size(), 1);
    const QGridLayout& grid = *grids.first();
    QCOMPARE(grid.rowCount(), 3);
    QCOMPARE(GridText(grid, row, 0), title);
    if (value.isEmpty())
    {
        // The compiler's date and time of the build: "Jul  6 2023 11:27:00".
        static const QRegularExpression buildDate(
            QStringLiteral("^[A-Z][a-z]{2} [ 123]\\d \\d{4} \\d\\d:\\d\\d:\\d\\d$"));
        // The day field is a space or 1 to 3 followed by a digit, so a padded single-digit day and
        // two-digit days both match; on failure the actual text is printed.
        QVERIFY2(buildDate.match(GridText(grid, row, 1)).hasMatch(), qPrintable(GridText(grid, row, 1)));
    }
    else
    {
        QCOMPARE(GridText(grid, row, 1), value);
    }
    const QLabel* left = qobject_cast<QLabel*>(grid.itemAtPosition(row, 0)->widget());
    const QLabel* right = qobject_cast<QLabel*>(grid.itemAtPosition(row, 1)->widget());
    // #B3FFFFFF is white with alpha 0xB3, about 70 percent, so titles are dimmed, while values
    // carry no sheet of their own.
    QCOMPARE(left->styleSheet(), QStringLiteral("color: #B3FFFFFF;"));
    QCOMPARE(right->styleSheet(), QString());
}

void TST_GUI_ABOUT_WINDOW::Captions_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("version") << "Version information";
    QTest::newRow("libraries") << "Libraries information";
}

void TST_GUI_ABOUT_WINDOW::Captions()
{
    QFETCH(QString, text);
    CLASS_ABOUT_WINDOW window;
    const QLabel* caption = FindLabel(window, text);
    QVERIFY(caption != nullptr);
    // Both captions share the same bold 15 pixel sheet.
    QCOMPARE(caption->styleSheet(), QStringLiteral("font-weight: bold; font-size: 15px;"));
}

void TST_GUI_ABOUT_WINDOW::LibraryNote()
{
    CLASS_ABOUT_WINDOW window;
    const QLabel* note = FindLabelContaining(window, QStringLiteral("Based on "));
    QVERIFY(note != nullptr);
    // The expected text embeds QT_VERSION_STR, the Qt version the test is built against, so it
    // follows the library in use.
    QCOMPARE(note->text(),
             QStringLiteral("Based on <a href='https://doc.qt.io/qt-6/lgpl.html'><span style=\" "
                            "text-decoration: underline; color:#54C8FF;\">Qt6 (") +
                 QStringLiteral(QT_VERSION_STR) + QStringLiteral(") Library</span></a>"));
    QCOMPARE(note->textFormat(), Qt::RichText);
    // With rich text and openExternalLinks, a click on the link is handed to the desktop through
    // QDesktopServices.
    QVERIFY(note->openExternalLinks());
}

void TST_GUI_ABOUT_WINDOW::Notices()
{
    CLASS_ABOUT_WINDOW window;
    const QLabel* maker = FindLabel(window, QStringLiteral("Quorvia"));
    const QLabel* rights =
        FindLabel(window, QStringLiteral("Copyright \u00A9 Quorvia. All rights reserved."));
    const QLabel* licence = FindLabelContaining(window, QStringLiteral(">Licence</span></a>"));
    QVERIFY(maker != nullptr && rights != nullptr && licence != nullptr);
    // The three notices share their own box, in this order.
    QList<const QLayout*> boxes;
    // Every layout in the window is scanned; the maker label must sit directly in exactly one,
    // which must hold the three notices at indices 0, 1 and 2.
    for (const QLayout* layout : window.findChildren<QLayout*>())
    {
        // QLayout::indexOf takes a non-const widget, hence the cast; it returns -1 for widgets not
        // directly in that layout.
        if (layout->indexOf(const_cast<QLabel*>(maker)) >= 0)
        {
            boxes.append(layout);
        }
    }
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first()->count(), 3);
    QCOMPARE(boxes.first()->indexOf(const_cast<QLabel*>(maker)), 0);
    QCOMPARE(boxes.first()->indexOf(const_cast<QLabel*>(rights)), 1);
    QCOMPARE(boxes.first()->indexOf(const_cast<QLabel*>(licence)), 2);
    // The licence is shown here, never handed to an outside program.
    QVERIFY(!licence->openExternalLinks());
}

void TST_GUI_ABOUT_WINDOW::CloseHidesAndShowsAgain()
{
    CLASS_ABOUT_WINDOW window;
    window.show();
    // Waiting for exposure ensures the click reaches a mapped window.
    QVERIFY(QTest::qWaitForWindowExposed(&window, TEST_WAIT_MS));
    QPushButton* close = nullptr;
    // When several buttons read Close, the last one found is used.
    for (QPushButton* button : window.findChildren<QPushButton*>())
    {
        if (button->text() == QStringLiteral("Close"))
        {
            close = button;
        }
    }
    QVERIFY(close != nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    // Polls until the window hides or TEST_WAIT_MS passes, so hiding through the event loop still
    // passes.
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), TEST_WAIT_MS);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, TEST_WAIT_MS));
    // After showing again, the size and texts are unchanged, so Close hides the window without
    // destroying or resetting it.
    QCOMPARE(window.size(), QSize(700, 400));
    QVERIFY(FindLabel(window, QStringLiteral("CTA Standard - CTA-861-G")) != nullptr);
    QVERIFY(FindLabel(window, QStringLiteral("3.0.20")) != nullptr);
}

void TST_GUI_ABOUT_WINDOW::LicenceOpensReadOnly()
{
    CLASS_ABOUT_WINDOW window;
    // No licence window exists before the link is activated.
    QVERIFY(window.GetLicenceWindow() == nullptr);
    QLabel* licence = FindLabelContaining(window, QStringLiteral(">Licence</span></a>"));
    QVERIFY(licence != nullptr);
    // Emitting the signal runs the window's handler the same way a click on the link would, with
    // #licence as the link text.
    emit licence->linkActivated(QStringLiteral("#licence"));

    QPlainTextEdit* text = window.GetLicenceWindow();
    QVERIFY(text != nullptr);
    QVERIFY(text->isWindow());
    QVERIFY(text->isVisible());
    QVERIFY(text->isReadOnly());
    // The shown text must be exactly what GetLicenceText returns.
    QCOMPARE(text->toPlainText(), GetLicenceText());
    QVERIFY(text->toPlainText().contains(QStringLiteral("Quorvia")));
    QVERIFY(text->toPlainText().contains(QStringLiteral("LGPL")));

    // Following the link again shows the same window.
    text->hide();
    emit licence->linkActivated(QStringLiteral("#licence"));
    // The same pointer after hiding and activating again: the window is reused, not rebuilt.
    QCOMPARE(window.GetLicenceWindow(), text);
    QVERIFY(text->isVisible());
}

void TST_GUI_ABOUT_WINDOW::ReadableUnderTheProgramSheet()
{
    // Loads the program's resources so the style sheet path resolves; the sheet passes through
    // ReplacePaletteNames before it is applied to the whole application.
    InitDezaResources();
    QFile file(QStringLiteral(":/STYLE_SHEET/Style.css"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(ReplacePaletteNames(QString::fromUtf8(file.readAll())));
    // The guard clears the application sheet on any exit, including an early return from a failed
    // QVERIFY, so later tests run without it.
    const auto restoreSheet = qScopeGuard([]() { qApp->setStyleSheet(QString()); });

    CLASS_ABOUT_WINDOW window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, TEST_WAIT_MS));
    QLabel* licence = FindLabelContaining(window, QStringLiteral(">Licence</span></a>"));
    QVERIFY(licence != nullptr);
    emit licence->linkActivated(QStringLiteral("#licence"));
    QPlainTextEdit* licenceText = window.GetLicenceWindow();
    QVERIFY(licenceText != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(licenceText, TEST_WAIT_MS));

    // Every text of the window stands out from the window's dark grey.
    int texts = 0;
    // Captures the first color value in a label's rich text, either #RRGGBB or a lowercase name,
    // e.g. #54C8FF in the library note.
    static const QRegularExpression linkColor(QStringLiteral("color:\\s*(#[0-9A-Fa-f]{6}|[a-z]+)"));
    for (QLabel* label : window.findChildren<QLabel*>())
    {
        if (label->text().isEmpty())
        {
            continue; // the logo
        }
        ++texts;
        // TextContrast lays translucent colours over the window colour beneath them, so dimmed
        // labels such as #B3FFFFFF are judged as they are shown.
        const double ratio = TextContrast(label, QPalette::WindowText, QPalette::Window);
        QVERIFY2(ratio >= 4.5, qPrintable(label->text() + QStringLiteral(": %1").arg(ratio)));
        const QRegularExpressionMatch link = linkColor.match(label->text());
        if (link.hasMatch())
        {
            // A link colour is judged against the label's shown window colour, not against its
            // text colour.
            const double linkRatio =
                ContrastRatio(QColor(link.captured(1)), ShownColor(label, QPalette::Window));
            QVERIFY2(linkRatio >= 4.5, qPrintable(label->text() + QStringLiteral(": %1").arg(linkRatio)));
        }
    }
    // Twelve non-empty labels are expected; adding or removing a label changes this count and
    // brings its contrast under the check.
    QCOMPARE(texts, 12);
    // Takes the first push button found in the window.
    QPushButton* close = window.findChild<QPushButton*>();
    QVERIFY(close != nullptr);
    QVERIFY(TextContrast(close, QPalette::ButtonText, QPalette::Button) >= 4.5);
    // The licence page: light text on a dark page.
    const double licenceRatio = TextContrast(licenceText, QPalette::Text, QPalette::Base);
    QVERIFY2(licenceRatio >= 4.5, qPrintable(QString::number(licenceRatio)));
}

QTEST_MAIN(TST_GUI_ABOUT_WINDOW)
#include "tst_GUI_ClassAboutWindow.moc"
