// DEZA_TEST_WITH_SHELL_FAKES: the advanced and wizard modes are fakes.
//
// The main window: menus and shortcuts, header bar, titles, geometry through
// the configuration file, style sheet, the file actions (open, drop, new
// EDID, close question, splash keys), the about window and the start-up
// version check against a version file served on the loopback interface.

#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QMimeData>
#include <QSignalSpy>
#include <QStatusBar>
#include <QUrl>
#include <QtTest>

#include "CONF/CONF_ClassDezaZizoviConf.h"
#include "DEZA_ClassDezaZizovi.h"
#include "DEZA_Startup.h"
#include "GUI/GUI_ClassDezaZizoviWindow.h"
#include "GUI/GUI_Palette.h"
#include "ShellTestSupport.h"
#include "TestWaits.h"
#include "TraceCapture.h"
#include "UPDATER/UPDATER_TestHttpsServer.h"

namespace
{
// Drives the main window class through its getters, its menu actions, signals emitted by hand and
// events built in the test, then checks titles, dialogs, the configuration file and settings
// afterwards. BASE_TITLE is the title with no file loaded, and a loaded file shows as "name - " in
// front of it. Per test, init builds a private environment, a fresh dialog responder and a valid
// configuration file, and cleanup deletes them and unsets the version-file variable, so no test
// sees another's state. initTestCase starts a single HTTPS server whose certificate is trusted
// only in this process, and the version-check rows share it. Many reactions arrive through queued
// connections, so tests often assert the unchanged state first and then wait with QTRY macros
// bounded by TEST_WAIT_MS.
const QString BASE_TITLE = QStringLiteral("QV DEZA Zizovi v3.0.20");
// Route on the test server where startupCheckAnnouncesOnce serves its version file; the
// closed-port address reuses it as its path.
const QString VERSION_PATH = QStringLiteral("/~ftp-xml/rorivedorevo.json");
// INI key holding the last version the start-up check dealt with; startupCheckAnnouncesOnce seeds
// it before the first start and reads it after the last.
const QString LAST_VERSION_KEY = QStringLiteral("QV_DEZA_ZIZOVI_LAST_VERSION_CHECKED");
// Sheet expected on the No and Cancel buttons of the unsaved-changes box; Yes keeps an empty
// sheet, so the application's sheet styles it.
const QString GREY_BUTTONS =
    QStringLiteral("QPushButton {background-color: #49535B;} QPushButton:hover {background-color: #53606A;}");

// The menu bar sits inside the header frame, not in QMainWindow's own menu bar slot, so it is
// found as a descendant of that frame; null when there is none.
QMenuBar* MenuBarOf(CLASS_DEZA_ZIZOVI_WINDOW& window)
{
    return window.GetHeaderBar()->findChild<QMenuBar*>();
}

// Returns the first QAction among every descendant of the window whose text matches exactly,
// mnemonic ampersand included ("&New", not "New"); nullptr when nothing matches, and callers that
// trigger the result at once depend on the text existing.
QAction* FindAction(CLASS_DEZA_ZIZOVI_WINDOW& window, const QString& text)
{
    const QList<QAction*> actions = window.findChildren<QAction*>();
    for (QAction* action : actions)
    {
        if (action->text() == text)
        {
            return action;
        }
    }
    return nullptr;
}

// Keeps the order of the given list, so comparing against a QStringList also checks menu order.
QStringList ActionTexts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (QAction* action : actions)
    {
        texts.append(action->text());
    }
    return texts;
}

// Builds drag data with one file URL per path, in order. The caller owns the returned object, and
// the tests wrap it in unique_ptr because the drag and drop events only borrow it.
QMimeData* UrlData(const QStringList& paths)
{
    QMimeData* data = new QMimeData();
    QList<QUrl> urls;
    for (const QString& path : paths)
    {
        // fromLocalFile keeps a trailing slash, so the folder row still reaches the window as a
        // path with no file extension.
        urls.append(QUrl::fromLocalFile(path));
    }
    data->setUrls(urls);
    return data;
}
} // namespace

// Opens the window's drop handler to the test.
class DropWindow : public CLASS_DEZA_ZIZOVI_WINDOW
{
public:
    // dropEvent is protected, so this subclass forwards it; drop and newOpenAndDropAskFirst use it
    // to deliver a drop with no accepted drag before it.
    void CallDropEvent(QDropEvent* event) { dropEvent(event); }
};

// Each private slot is a test that QTest runs in declaration order. A slot ending in _data
// supplies the rows for the slot of the same name, and init and cleanup wrap every row.
class tst_GUI_ClassDezaZizoviWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void identity();
    void menus();
    void shortcuts_data();
    void shortcuts();
    void shortcutKeysTriggerTheModes();
    void modeActionsSetTitles();
    void saveAsAndExitActions();
    void headerBar();
    void insufficientSpaceIcon();
    void changeFileNameRenames();
    void geometryObject();
    void applyGeometry_data();
    void applyGeometry();
    void geometryRoundTripThroughConfiguration();
    void paletteOrder_data();
    void paletteOrder();
    void styleSheetInstalled();
    void openDialog_data();
    void openDialog();
    void wizardOpenRequestReachesTheDialog();
    void drag_data();
    void drag();
    void drop_data();
    void drop();
    void newEdidInAdvancedMode();
    void newEdidInWizardMode();
    void close_data();
    void close();
    void closeQuestionBox();
    void newOpenAndDropAskFirst_data();
    void newOpenAndDropAskFirst();
    void keys_data();
    void keys();
    void aboutButtonShowsTheAboutWindow();
    void versionFileAddress_data();
    void versionFileAddress();
    void startupCheckAnnouncesOnce_data();
    void startupCheckAnnouncesOnce();

private:
    // Owned between init and cleanup and null outside a test; a new one is made for every row.
    PrivateEnvironment* environment = nullptr;
    // Tests fill files and answers before they act, then read fileRequests and messages. It is
    // replaced for every row, so the recorded requests never carry over.
    DialogResponder* dialogs = nullptr;
    // Holds the generated certificate files as a member, so they stay for the whole run.
    QTemporaryDir certificates;
    TestCertificate trusted;
    // Started once in initTestCase and shared by every startupCheckAnnouncesOnce row; each row
    // adds its own route with SetRoute.
    TestHttpsServer versionServer;
};

void tst_GUI_ClassDezaZizoviWindow::initTestCase()
{
    // Runs once, before any test builds a window or a controller.
    DezaRegisterTypes();
    // The version file server of the start-up check tests, trusted by this
    // process only.
    QVERIFY(certificates.isValid());
    // If generation fails, trusted.error is printed with the failure message.
    QVERIFY2(trusted.Generate(certificates.path(), QStringLiteral("trusted")), qPrintable(trusted.error));
    TrustOnlyInThisProcess(trusted.certificate);
    // A failed verification in initTestCase stops the whole test case, so no test runs without the
    // version server.
    QVERIFY(versionServer.Start(trusted));
}

void tst_GUI_ClassDezaZizoviWindow::init()
{
    environment = new PrivateEnvironment();
    dialogs = new DialogResponder();
    // The configuration validity is reset, the directory made and the file checked in that order.
    // A failure here fails the row before its test function runs.
    ResetConfigurationValidity();
    CreateConfigurationDirectory();
    QVERIFY(CheckIfConfigurationFileExistAndIsValid());
}

void tst_GUI_ClassDezaZizoviWindow::cleanup()
{
    // The variable is set by versionFileAddress and startupCheckAnnouncesOnce; unsetting it means
    // a later window gets the default version-file address, as the "not set" row expects.
    qunsetenv("DEZA_VERSION_FILE_URL");
    // Deleted in the reverse order of creation in init, and nulled so nothing reaches them between
    // rows.
    delete dialogs;
    dialogs = nullptr;
    delete environment;
    environment = nullptr;
}

// A freshly built window with nothing loaded shows only the base title, accepts drops, has no
// current file name and keeps its status bar hidden.
void tst_GUI_ClassDezaZizoviWindow::identity()
{
    CLASS_DEZA_ZIZOVI_WINDOW window;
    QCOMPARE(window.windowTitle(), BASE_TITLE);
    QCOMPARE(window.GetBaseTitle(), BASE_TITLE);
    QCOMPARE(window.objectName(), QStringLiteral("DEZA_ZIZOVI__MAIN_WINDOW"));
    QCOMPARE(QString::fromLatin1(window.metaObject()->className()),
             QStringLiteral("CLASS_DEZA_ZIZOVI_WINDOW"));
    QVERIFY(window.acceptDrops());
    QVERIFY(window.GetCurrentFileName().isEmpty());
    QVERIFY(window.statusBar()->isHidden());
    // The main widget sits in a scroll area's viewport: its parent is the viewport, and the
    // viewport's parent is the scroll area set as central widget.
    QCOMPARE(window.GetMainWidget()->parentWidget()->parentWidget(),
             window.centralWidget()); // in the scroll area
}

// Checks that the header's menu bar holds exactly File and Tools, in that order, and the actions
// of each menu in order.
void tst_GUI_ClassDezaZizoviWindow::menus()
{
    CLASS_DEZA_ZIZOVI_WINDOW window;
    QMenuBar* menuBar = MenuBarOf(window);
    QVERIFY(menuBar);
    const QList<QAction*> menus = menuBar->actions();
    QCOMPARE(ActionTexts(menus), QStringList({"&File", "&Tools"}));
    QCOMPARE(ActionTexts(menus.at(0)->menu()->actions()),
             QStringList({"&New", "&Open EDID", "&Save As...", "&Exit"}));
    QCOMPARE(ActionTexts(menus.at(1)->menu()->actions()), QStringList({"&Advanced mode", "&Wizard mode"}));
    // The update menu exists but is never shown.
    QMenu* updateMenu = nullptr;
    // Searched among all QMenu descendants because it is not among the menu bar's actions; if
    // several share the title, the last one found is kept.
    for (QMenu* menu : window.findChildren<QMenu*>())
    {
        if (menu->title() == QStringLiteral("&Update"))
        {
            updateMenu = menu;
        }
    }
    QVERIFY(updateMenu);
    // It carries no actions at all.
    QVERIFY(updateMenu->actions().isEmpty());
}

void tst_GUI_ClassDezaZizoviWindow::shortcuts_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("shortcut");
    // Standard keys differ by platform, so each expected value is built from the same StandardKey,
    // never from a fixed string; QKeySequence takes the first binding of the key.
    QTest::newRow("new") << "&New" << QKeySequence(QKeySequence::New);
    QTest::newRow("open") << "&Open EDID" << QKeySequence(QKeySequence::Open);
    // Save As carries the standard Save shortcut, because the File menu has no plain Save.
    QTest::newRow("save as takes Save") << "&Save As..." << QKeySequence(QKeySequence::Save);
    QTest::newRow("exit") << "&Exit" << QKeySequence(QKeySequence::Quit);
    // The mode shortcuts are fixed strings, the same on every platform.
    QTest::newRow("advanced") << "&Advanced mode" << QKeySequence(QStringLiteral("Shift+A"));
    QTest::newRow("wizard") << "&Wizard mode" << QKeySequence(QStringLiteral("Shift+W"));
}

void tst_GUI_ClassDezaZizoviWindow::shortcuts()
{
    QFETCH(QString, action);
    QFETCH(QKeySequence, shortcut);
    CLASS_DEZA_ZIZOVI_WINDOW window;
    QAction* found = FindAction(window, action);
    QVERIFY(found);
    // Only the shortcut's value is compared here; shortcutKeysTriggerTheModes checks that the keys
    // act.
    QCOMPARE(found->shortcut(), shortcut);
}

void tst_GUI_ClassDezaZizoviWindow::shortcutKeysTriggerTheModes()
{
    CLASS_DEZA_ZIZOVI_WINDOW window;
    window.show();
    window.activateWindow();
    // Key clicks reach the window's shortcuts only once it is active, so the test waits for
    // activation before ending the splash.
    QVERIFY(QTest::qWaitForWindowActive(&window, TEST_WAIT_MS));
    // The shortcuts work once the header bar with its menus is shown.
    window.GetMainWidget()->GetWizard()->EndSplash();
    QTest::keyClick(&window, Qt::Key_A, Qt::ShiftModifier);
    // Mode 1 is the advanced mode and 0 the wizard, as elsewhere in this suite. QTRY is needed
    // because the mode change is queued.
    QTRY_COMPARE_WITH_TIMEOUT(window.GetMainWidget()->GetMode(), SDWord(1), TEST_WAIT_MS);
    QTest::keyClick(&window, Qt::Key_W, Qt::ShiftModifier);
    QTRY_COMPARE_WITH_TIMEOUT(window.GetMainWidget()->GetMode(), SDWord(0), TEST_WAIT_MS);
}

void tst_GUI_ClassDezaZizoviWindow::modeActionsSetTitles()
{
    CLASS_DEZA_ZIZOVI_WINDOW window;
    QAction* advanced = FindAction(window, QStringLiteral("&Advanced mode"));
    QAction* wizard = FindAction(window, QStringLiteral("&Wizard mode"));

    advanced->trigger();
    QCOMPARE(window.GetMainWidget()->GetMode(), SDWord(0)); // queued
    QTRY_COMPARE_WITH_TIMEOUT(window.GetMainWidget()->GetMode(), SDWord(1), TEST_WAIT_MS);
    // Switching to the advanced mode with no file loaded keeps the bare base title.
    QCOMPARE(window.windowTitle(), BASE_TITLE);

    // Setting the name alone does not retitle the window. The wizard keeps the base title, and the
    // advanced mode later prefixes the name: "a.bin - " plus the base title.
    window.SetCurrentFileName(QStringLiteral("a.bin"));
    wizard->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(window.GetMainWidget()->GetMode(), SDWord(0), TEST_WAIT_MS);
    QCOMPARE(window.windowTitle(), BASE_TITLE);
    // The name survives the switch to the wizard, which is why the next switch to advanced can
    // bring it back into the title.
    QCOMPARE(window.GetCurrentFileName(), QStringLiteral("a.bin"));

    advanced->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(window.GetMainWidget()->GetMode(), SDWord(1), TEST_WAIT_MS);
    QCOMPARE(window.windowTitle(), QStringLiteral("a.bin - ") + BASE_TITLE);
}

void tst_GUI_ClassDezaZizoviWindow::saveAsAndExitActions()
{
    CLASS_DEZA_ZIZOVI_WINDOW window;
    window.show();
    CLASS_BACKEND_ADVANCED_MODE* advanced = window.GetMainBackend()->GetAdvancedBackend();
    // 128 bytes of 0x04 stand for the pane's EDID, so the saved reference can be compared byte for
    // byte.
    advanced->edidData = QByteArray(128, '\x04');
    // In the wizard mode too, Save As saves what the advanced pane holds.
    QCOMPARE(window.GetMainWidget()->GetMode(), SDWord(0));
    FindAction(window, QStringLiteral("&Save As..."))->trigger();
    QCOMPARE(advanced->saveCalls, 0); // queued
    QTRY_COMPARE_WITH_TIMEOUT(advanced->saveCalls, 1, TEST_WAIT_MS);
    // After a save, the saved bytes become the reference against which unsaved changes are judged.
    QCOMPARE(window.GetMainBackend()->GetLastSavedEdid(), advanced->edidData);
    // The save then renames the window after the file the save reports, "saved.bin" here.
    QTRY_COMPARE_WITH_TIMEOUT(window.windowTitle(), QStringLiteral("saved.bin - ") + BASE_TITLE,
                              TEST_WAIT_MS);

    FindAction(window, QStringLiteral("&Exit"))->trigger();
    QVERIFY(window.isVisible()); // queued
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), TEST_WAIT_MS);
    // Exit goes through the ordinary close, and only a close that goes through writes the geometry
    // group; the close test covers the rows where it is not written.
    QVERIFY(!GetJsonValue(QStringLiteral("WINDOW_GEOMETRY_GROUP")).isNull());
}

void tst_GUI_ClassDezaZizoviWindow::headerBar()
{
    CLASS_DEZA_ZIZOVI_WINDOW window;
    window.show();
    QFrame* header = window.GetHeaderBar();
    // The header frame takes the place of QMainWindow's menu widget, so menuWidget returns it.
    QCOMPARE(window.menuWidget(), header);
    QCOMPARE(header->styleSheet(), QStringLiteral(".QFrame {background-color: #08141B;}"));
    // Equal minimum and maximum fix the header at 48 pixels high.
    QCOMPARE(header->minimumHeight(), 48);
    QCOMPARE(header->maximumHeight(), 48);
    // The header stays hidden while the wizard's splash runs.
    QVERIFY(!header->isVisible());

    // Shown within the emission: the connection is direct.
    window.GetMainWidget()->GetWizard()->EndSplash();
    QVERIFY(header->isVisible());
    // The insufficient-space label starts hidden even after the header shows;
    // insufficientSpaceIcon drives it.
    QVERIFY(!window.GetInsufficientSpaceLabel()->isVisible());
    QCOMPARE(window.GetInsufficientSpaceLabel()->parentWidget(), header);
    QVERIFY(!window.GetInsufficientSpaceLabel()->pixmap().isNull());
    QCOMPARE(window.GetAboutButton()->parentWidget(), header);

    const QString aboutStyle = window.GetAboutButton()->styleSheet();
    // The about button is transparent and shows a background icon, with a different icon on hover.
    QVERIFY(aboutStyle.startsWith(QStringLiteral("QPushButton {background-color: rgba(255, 255, 255, 0); "
                                                 "background-image: url(\":/css_icons/about-70.svg\");")));
    // Exactly 34 spaces stand between the end of the first rule and the hover rule, so any change
    // to that whitespace fails this check.
    QVERIFY(aboutStyle.contains(
        QStringLiteral("no-repeat;}") + QString(34, QLatin1Char(' ')) +
        QStringLiteral("QPushButton:hover {background-image: url(\":/css_icons/about.svg\");")));
}

void tst_GUI_ClassDezaZizoviWindow::insufficientSpaceIcon()
{
    CLASS_DEZA_ZIZOVI_WINDOW window;
    window.show();
    window.GetMainWidget()->GetWizard()->EndSplash();
    // The warning comes from the main widget, and the label in the header follows it both ways;
    // both directions are waited for.
    emit window.GetMainWidget()->SIGNAL_ShowInsufficientSpaceWarning(true);
    QTRY_VERIFY_WITH_TIMEOUT(window.GetInsufficientSpaceLabel()->isVisible(), TEST_WAIT_MS);
    emit window.GetMainWidget()->SIGNAL_ShowInsufficientSpaceWarning(false);
    QTRY_VERIFY_WITH_TIMEOUT(!window.GetInsufficientSpaceLabel()->isVisible(), TEST_WAIT_MS);
}

void tst_GUI_ClassDezaZizoviWindow::changeFileNameRenames()
{
    CLASS_DEZA_ZIZOVI_WINDOW window;
    // One back-end signal sets both the title, as "saved.bin - " plus the base title, and the
    // current file name.
    emit window.GetMainBackend()->SIGNAL_ChangeFileName(QStringLiteral("saved.bin"));
    QTRY_COMPARE_WITH_TIMEOUT(window.windowTitle(), QStringLiteral("saved.bin - ") + BASE_TITLE,
                              TEST_WAIT_MS);
    QCOMPARE(window.GetCurrentFileName(), QStringLiteral("saved.bin"));
}

void tst_GUI_ClassDezaZizoviWindow::geometryObject()
{
    CLASS_DEZA_ZIZOVI_WINDOW window;
    window.show();
    window.move(50, 60);
    // Position and size are set after show, so the getter reads what the window really has.
    window.resize(1300, 750);
    const QJsonObject geometry = window.GetWindowGeometry();
    // QJsonObject::keys returns sorted keys, so this list also asserts there are exactly these
    // five.
    QCOMPARE(geometry.keys(), QStringList({"HEIGHT", "IS_MAXIMISED", "WIDTH", "X", "Y"}));
    // Numbers are stored as JSON doubles, JSON's only number type, and the flag as a real bool. A
    // stored number in its place does not count as maximised, as applyGeometry's last row shows.
    QVERIFY(geometry.value("X").isDouble());
    QVERIFY(geometry.value("IS_MAXIMISED").isBool());
    QCOMPARE(geometry.value("X").toInt(), window.x());
    QCOMPARE(geometry.value("Y").toInt(), window.y());
    // Width and height come from geometry(), the area without the frame, while X and Y come from
    // x() and y(), which place the frame.
    QCOMPARE(geometry.value("WIDTH").toInt(), window.geometry().width());
    QCOMPARE(geometry.value("HEIGHT").toInt(), window.geometry().height());
    QCOMPARE(geometry.value("IS_MAXIMISED").toBool(), false);
}

void tst_GUI_ClassDezaZizoviWindow::applyGeometry_data()
{
    // The stored object, then the expected state after the minimum size:
    // maximised, width and height at least.
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // A stored size above the minimum is applied as it is.
    QTest::newRow("normal")
        << QJsonObject{{"X", 10}, {"Y", 20}, {"WIDTH", 1400}, {"HEIGHT", 900}, {"IS_MAXIMISED", false}}
        << false << 1400 << 900;
    // -1 marks width and height as unchecked, because a maximised window's size depends on the
    // screen.
    QTest::newRow("maximised")
        << QJsonObject{{"X", 10}, {"Y", 20}, {"WIDTH", 1400}, {"HEIGHT", 900}, {"IS_MAXIMISED", true}} << true
        << -1 << -1;
    // A zero width falls back to the 1280 minimum, and the valid height of 800 is kept.
    QTest::newRow("width zero") << QJsonObject{{"WIDTH", 0}, {"HEIGHT", 800}} << false << 1280 << 800;
    // A width stored as text counts as missing and gives the same 1280.
    QTest::newRow("width as text") << QJsonObject{{"WIDTH", "abc"}, {"HEIGHT", 800}} << false << 1280 << 800;
    // Both values are under the 1280 by 720 minimum, so each is raised to it.
    QTest::newRow("too small") << QJsonObject{{"WIDTH", 200}, {"HEIGHT", 100}} << false << 1280 << 720;
    // Only a JSON bool true maximises; the number 1 leaves the window normal, with its stored
    // size.
    QTest::newRow("maximised not a bool")
        << QJsonObject{{"IS_MAXIMISED", 1}, {"WIDTH", 1500}, {"HEIGHT", 800}} << false << 1500 << 800;
}

void tst_GUI_ClassDezaZizoviWindow::applyGeometry()
{
    QFETCH(QJsonObject, stored);
    QFETCH(bool, maximised);
    QFETCH(int, width);
    QFETCH(int, height);
    // Written before the controller starts, because the window reads the stored geometry when it
    // starts.
    AddJsonObject(QStringLiteral("WINDOW_GEOMETRY_GROUP"), stored);

    CLASS_DEZA_ZIZOVI controller;
    controller.Start();
    CLASS_DEZA_ZIZOVI_WINDOW* window = controller.GetWindow();
    QVERIFY(window->isVisible());
    // The minimum size is 1280 by 720 in every row, which is what lifts the small and missing
    // sizes.
    QCOMPARE(window->minimumSize(), QSize(1280, 720));
    QCOMPARE(window->windowState().testFlag(Qt::WindowMaximized), maximised);
    if (!maximised)
    {
        QCOMPARE(window->geometry().width(), width);
        QCOMPARE(window->geometry().height(), height);
    }
}

void tst_GUI_ClassDezaZizoviWindow::geometryRoundTripThroughConfiguration()
{
    QJsonObject written;
    {
        // The first controller lives in this block, so its window is gone before the second start
        // reads the configuration.
        CLASS_DEZA_ZIZOVI controller;
        controller.Start();
        CLASS_DEZA_ZIZOVI_WINDOW* window = controller.GetWindow();
        // showNormal makes sure the window is not maximised before it is moved and resized.
        window->showNormal();
        window->move(40, 30);
        window->resize(1350, 780);
        // Nothing is unsaved, so close goes through and stores the geometry.
        QVERIFY(window->close());
        written = GetJsonValue(QStringLiteral("WINDOW_GEOMETRY_GROUP")).toJsonValue().toObject();
        // What the close wrote is the same object GetWindowGeometry gives at that moment.
        QCOMPARE(written, window->GetWindowGeometry());
    }
    QCOMPARE(written.value("WIDTH").toInt(), 1350);
    QCOMPARE(written.value("HEIGHT").toInt(), 780);
    QCOMPARE(written.value("IS_MAXIMISED").toBool(), false);

    // The next run opens with what the last one stored.
    CLASS_DEZA_ZIZOVI controller;
    controller.Start();
    CLASS_DEZA_ZIZOVI_WINDOW* window = controller.GetWindow();
    QVERIFY(!window->isMaximized());
    // The whole object matches, position included, so the second window opens where the first one
    // closed.
    QCOMPARE(window->GetWindowGeometry(), written);
}

void tst_GUI_ClassDezaZizoviWindow::paletteOrder_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("replaced");
    // Some names are prefixes of others, and the longer name must win: SLATE_GREY_500 gives
    // #3D4951, not SLATE_GREY_50's #F2F2F3 followed by a 0; BLUE_DEVICE_LIGHTER gives #343846, not
    // BLUE_DEVICE's colour followed by the rest.
    QTest::newRow("prefixes")
        << "SLATE_GREY_500 SLATE_GREY_50 BLUE_DEVICE_LIGHTER BLUE_DEVICE_DARKER BLUE_DEVICE QV_WHITE_4"
        << "#3D4951 #F2F2F3 #343846 #040810 #0E121A #0AFFFFFF";
    // Colours with an alpha come out as #AARRGGBB, the alpha byte first, and the text around them
    // is kept as it is.
    QTest::newRow("alpha first") << "QV_BLACK_50;QV_WHITE_90"
                                 << "#80000000;#E6FFFFFF";
    // Matching is case-sensitive: a lower-case name stays untouched.
    QTest::newRow("case-sensitive") << "slate_grey_900 SLATE_GREY_900"
                                    << "slate_grey_900 #08141B";
    // Names are replaced even inside other words, with no word boundary needed.
    QTest::newRow("inside words") << "xBLUE_QVy"
                                  << "x#2185D0y";
    // Text that names no palette entry passes through unchanged.
    QTest::newRow("unknown name stays") << "PINK_QV"
                                        << "PINK_QV";
}

void tst_GUI_ClassDezaZizoviWindow::paletteOrder()
{
    QFETCH(QString, sheet);
    QFETCH(QString, replaced);
    QCOMPARE(ReplacePaletteNames(sheet), replaced);
}

void tst_GUI_ClassDezaZizoviWindow::styleSheetInstalled()
{
    // Clears any sheet an earlier test installed, so what is read next was installed by this
    // window's constructor.
    qApp->setStyleSheet(QString());
    CLASS_DEZA_ZIZOVI_WINDOW window;
    const QString sheet = qApp->styleSheet();
    QVERIFY(!sheet.isEmpty());
    // The palette has 40 entries, and none of their names may remain in the installed sheet.
    QCOMPARE(GetPaletteColors().size(), 40);
    for (const QPair<QString, QString>& color : GetPaletteColors())
    {
        QVERIFY2(!sheet.contains(color.first), qPrintable(color.first));
    }
    // These fragments are checked too, so a name that shares these parts but is missing from the
    // palette list would still show up.
    QVERIFY(!sheet.contains(QStringLiteral("SLATE_GREY_")));
    QVERIFY(!sheet.contains(QStringLiteral("_LIGHTER")));
    QVERIFY(!sheet.contains(QStringLiteral("_DARKER")));
    QVERIFY(!sheet.contains(QStringLiteral("QV_")));
    // The resource sheet uses every palette name, so every one is replaced.
    QFile file(QStringLiteral(":/STYLE_SHEET/Style.css"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString raw = QString::fromUtf8(file.readAll());
    for (const QPair<QString, QString>& color : GetPaletteColors())
    {
        QVERIFY2(raw.contains(color.first), qPrintable(color.first));
    }
    // The installed sheet is exactly the resource file after palette replacement, with nothing
    // added or dropped.
    QCOMPARE(sheet, ReplacePaletteNames(raw));
    // Spot checks that the rules for these selectors reached the installed sheet.
    for (const char* selector : {"CLASS_DEZA_ZIZOVI_WINDOW",
                                 "CLASS_MAIN_WIDGET",
                                 "CLASS_MAIN_WIDGET > QLabel",
                                 "CLASS_WIZARD_OPEN_NEW > QPushButton",
                                 "CLASS_WIZARD_PLUG_FORMAT > QLabel",
                                 "CLASS_WIZARD_VIDEO_SETTINGS > QLabel",
                                 "CLASS_WIZARD_AUDIO_SETTINGS > QLabel",
                                 "CLASS_APP_WIZARD > QPushButton",
                                 "CLASS_WIZARD_SUMMARY_SAVE QPushButton",
                                 "CLASS_ADVANCED_MODE_WIDGET QStackedWidget",
                                 "QPushButton#AddButtonDisplayId",
                                 "QPushButton#AddButtonCea",
                                 "QFrame#AddExtension",
                                 "CLASS_CVT_FORMAT_WIZARD > QLabel",
                                 "CLASS_ADVANCED_DISPLAYID_WIDGET QLabel",
                                 "CLASS_DETAILED_TIMING_WIDGET QPushButton",
                                 "CLASS_INFOFRAME_WIDGET QPushButton",
                                 "CLASS_GUI_COLOR_CHARACTERISTICS QPushButton",
                                 "CLASS_STEREO_DISPLAY_INTERFACE_GUI QPushButton",
                                 "CLASS_ABOUT_WINDOW > QPushButton",
                                 "QAbstractSpinBox",
                                 "QScrollBar",
                                 "QMenuBar",
                                 "QMessageBox QPushButton",
                                 "QTreeView",
                                 "QToolTip",
                                 "QListWidget",
                                 "QTabBar::tab:selected",
                                 "QRadioButton::indicator:checked:disabled",
                                 "QCheckBox::indicator:unchecked:focus"})
    {
        QVERIFY2(sheet.contains(QString::fromLatin1(selector)), selector);
    }
    // A widget made later gets the application's style at once.
    CLASS_MAIN_WIDGET later;
    // ensurePolished applies the application sheet without showing the widget, so its palette
    // already holds the sheet's colour.
    later.ensurePolished();
    QCOMPARE(later.palette().color(QPalette::Window), QColor(QStringLiteral("#323F48")));
}

void tst_GUI_ClassDezaZizoviWindow::openDialog_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("chosen");
    // An empty stored value means no setting is written first; an empty chosen value stands for a
    // cancelled dialog.
    QTest::newRow("first time, chosen") << ""
                                        << "/data/monitor.bin";
    QTest::newRow("stored path, chosen") << "/data/old.hex"
                                         << "/data/new.bin";
    QTest::newRow("stored path, cancelled") << "/data/old.hex"
                                            << "";
    QTest::newRow("first time, cancelled") << ""
                                           << "";
}

void tst_GUI_ClassDezaZizoviWindow::openDialog()
{
    QFETCH(QString, stored);
    QFETCH(QString, chosen);
    if (!stored.isEmpty())
    {
        // Seeds the last-used path under the settings key the window reads, before the window is
        // built.
        QSettings settings(QStringLiteral("Quorvia"), QStringLiteral("DEZAZizovi"));
        settings.setValue(QStringLiteral("RoRiveDorevoSaveOpenPath"), stored);
    }
    CLASS_DEZA_ZIZOVI_WINDOW window;
    // A title naming a loaded file, to show that the open action leaves the title alone.
    window.setWindowTitle(QStringLiteral("x.bin - ") + BASE_TITLE);
    QSignalSpy loads(&window, &CLASS_DEZA_ZIZOVI_WINDOW::SIGNAL_LoadEdidFile);
    dialogs->files = {chosen};

    FindAction(window, QStringLiteral("&Open EDID"))->trigger();
    // Even a cancelled dialog emits the load signal once, with an empty path, as the cancelled
    // rows show.
    QTRY_COMPARE_WITH_TIMEOUT(loads.size(), 1, TEST_WAIT_MS);

    QCOMPARE(dialogs->fileRequests.size(), 1);
    const T_FILE_REQUEST& request = dialogs->fileRequests.at(0);
    QCOMPARE(request.kind, FILE_DIALOG_OPEN);
    QCOMPARE(request.caption, QStringLiteral("Load EDID file"));
    QCOMPARE(request.filter, QStringLiteral("*.bin *.hex"));
    QCOMPARE(request.parent, &window);
    // With nothing stored the dialog opens at the desktop; otherwise it opens at the stored value
    // itself.
    QCOMPARE(request.directory,
             stored.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) : stored);
    QCOMPARE(loads.at(0).at(0).toString(), chosen);
    // The window leaves the title to the load: a cancelled dialog keeps the
    // loaded file's name.
    QCOMPARE(window.windowTitle(), QStringLiteral("x.bin - ") + BASE_TITLE);
    // Written at once, for another reader.
    QSettings reader(QStringLiteral("Quorvia"), QStringLiteral("DEZAZizovi"));
    // A cancel keeps the stored value, so "/data/old.hex" stays. With nothing stored and a cancel,
    // the missing key reads back as empty.
    QCOMPARE(reader.value(QStringLiteral("RoRiveDorevoSaveOpenPath")).toString(),
             chosen.isEmpty() ? stored : chosen);
}

void tst_GUI_ClassDezaZizoviWindow::wizardOpenRequestReachesTheDialog()
{
    CLASS_DEZA_ZIZOVI_WINDOW window;
    QSignalSpy loads(&window, &CLASS_DEZA_ZIZOVI_WINDOW::SIGNAL_LoadEdidFile);
    dialogs->files = {QStringLiteral("/data/a.bin")};
    // The wizard's open request goes through the same dialog as File > Open and ends in the same
    // load signal.
    emit window.GetMainWidget()->GetWizard()->SIGNAL_OpenFile();
    QTRY_COMPARE_WITH_TIMEOUT(loads.size(), 1, TEST_WAIT_MS);
    QCOMPARE(loads.at(0).at(0).toString(), QStringLiteral("/data/a.bin"));
}

void tst_GUI_ClassDezaZizoviWindow::drag_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("accepted");
    // A file is accepted only when its name ends in lower-case ".bin" and has no other dot; one
    // such file among others is enough.
    QTest::newRow("bin") << QStringList{"/d/a.bin"} << true;
    QTest::newRow("text then bin") << QStringList{"/d/t.txt", "/d/a.bin"} << true;
    QTest::newRow("upper-case BIN") << QStringList{"/d/a.BIN"} << false;
    // A second dot refuses the file, even though its name ends in ".bin".
    QTest::newRow("second dot") << QStringList{"/d/edid.copy.bin"} << false;
    // ".hex" is refused for drags and drops, although the open dialog's filter lists it.
    QTest::newRow("hex") << QStringList{"/d/a.hex"} << false;
    QTest::newRow("text only") << QStringList{"/d/t.txt"} << false;
    // The trailing slash leaves no file name, so a folder is refused.
    QTest::newRow("folder") << QStringList{"/d/folder/"} << false;
}

void tst_GUI_ClassDezaZizoviWindow::drag()
{
    QFETCH(QStringList, files);
    QFETCH(bool, accepted);
    CLASS_DEZA_ZIZOVI_WINDOW window;
    window.show();
    std::unique_ptr<QMimeData> data(UrlData(files));
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // The event starts in the opposite of the expected state, so the result shows the window set
    // it and not the default.
    enter.setAccepted(!accepted);
    QApplication::sendEvent(&window, &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    // Move events are judged the same way as enter events, so the drag stays accepted or refused
    // while it moves.
    QDragMoveEvent move(QPoint(12, 12), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    move.setAccepted(!accepted);
    QApplication::sendEvent(&window, &move);
    QCOMPARE(move.isAccepted(), accepted);

    // Text without URLs is refused too.
    QMimeData text;
    text.setText(QStringLiteral("/d/a.bin"));
    QDragEnterEvent textEnter(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Starts accepted so that only the window's refusal can turn it off.
    textEnter.setAccepted(true);
    QApplication::sendEvent(&window, &textEnter);
    QVERIFY(!textEnter.isAccepted());
}

void tst_GUI_ClassDezaZizoviWindow::drop_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("loaded");
    // Each accepted file is loaded in the order dropped, and refused files are skipped without
    // stopping the rest.
    QTest::newRow("two bin files") << QStringList{"/d/a.bin", "/d/b.bin"}
                                   << QStringList{"/d/a.bin", "/d/b.bin"};
    QTest::newRow("bin and text") << QStringList{"/d/a.bin", "/d/t.txt"} << QStringList{"/d/a.bin"};
    // With nothing loadable no load signal is sent, yet the event is still accepted, as drop
    // asserts for every row.
    QTest::newRow("hex refused") << QStringList{"/d/a.hex"} << QStringList{};
    QTest::newRow("second dot refused")
        << QStringList{"/d/edid.copy.bin", "/d/c.bin"} << QStringList{"/d/c.bin"};
}

void tst_GUI_ClassDezaZizoviWindow::drop()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, loaded);
    DropWindow window;
    window.setWindowTitle(QStringLiteral("old.bin - ") + BASE_TITLE);
    QStringList emitted;
    QStringList titles;
    // Records the title each load sees, then renames the window the way the controller does, so
    // the next load sees the new title.
    connect(&window, &CLASS_DEZA_ZIZOVI_WINDOW::SIGNAL_LoadEdidFile, this,
            [&](QString path)
            {
                emitted.append(path);
                titles.append(window.windowTitle());
                // The load renames the window, as the controller does.
                window.setWindowTitle(QFileInfo(path).fileName() + QStringLiteral(" - ") +
                                      window.GetBaseTitle());
            });
    std::unique_ptr<QMimeData> data(UrlData(files));
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // Starts refused, so the accepted state after the call comes from the handler.
    event.setAccepted(false);
    // Called directly: the application routes a drop only to the target of
    // an accepted drag, which the drag test covers.
    window.CallDropEvent(&event);
    QVERIFY(event.isAccepted());
    QCOMPARE(emitted, loaded);
    // Each load finds the title the previous one left: the drop itself does
    // not touch it.
    QStringList expectedTitles;
    // Rebuilds the expected titles. For a.bin then b.bin, the first load sees "old.bin - ", the
    // second "a.bin - ", and the window ends on "b.bin - " plus the base title.
    QString title = QStringLiteral("old.bin - ") + BASE_TITLE;
    for (const QString& path : loaded)
    {
        expectedTitles.append(title);
        title = QFileInfo(path).fileName() + QStringLiteral(" - ") + BASE_TITLE;
    }
    QCOMPARE(titles, expectedTitles);
    QCOMPARE(window.windowTitle(), title);
    // Nothing was unsaved: no question.
    QCOMPARE(dialogs->messages.size(), 0);
}

void tst_GUI_ClassDezaZizoviWindow::newEdidInAdvancedMode()
{
    CLASS_DEZA_ZIZOVI_WINDOW window;
    CLASS_MAIN_WIDGET* mainWidget = window.GetMainWidget();
    CLASS_MAIN_BACKEND* backend = window.GetMainBackend();
    CLASS_BACKEND_ADVANCED_MODE* advanced = backend->GetAdvancedBackend();
    // The pane is put in the advanced mode with a loaded file's name and title, so New has
    // something to clear.
    mainWidget->SetMode(1);
    window.SetCurrentFileName(QStringLiteral("a.bin"));
    window.setWindowTitle(QStringLiteral("a.bin - ") + BASE_TITLE);
    // The reference is 128 bytes of 0x01, which differ from the pane's bytes, so the window sees
    // unsaved changes.
    backend->SetLastSavedEdid(QByteArray(128, '\x01'));
    // A verify run while the CEA data does not fit sets the insufficient-space state, so the test
    // can see New clear it. ceaFits is then set back so later checks pass.
    advanced->ceaFits = false;
    backend->SLOT_VerifyEdid();
    QVERIFY(backend->IsInsufficientSpace());
    advanced->ceaFits = true;
    // Kept to tell afterwards that New replaced the pane with a new one.
    CLASS_ADVANCED_MODE_WIDGET* oldPane = mainWidget->GetAdvancedWidget();
    // The loaded file's bytes differ from the pane's: asked, and not saved.
    dialogs->messages.clear();
    // No answers the question without saving and lets New go on.
    dialogs->answers = {QMessageBox::No};

    FindAction(window, QStringLiteral("&New"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(mainWidget->GetAdvancedWidget() != oldPane, TEST_WAIT_MS);
    QCOMPARE(dialogs->Titles(), QStringList{QStringLiteral("Unsaved changes")});
    QCOMPARE(advanced->saveCalls, 0);
    // The advanced back-end now points at the new pane.
    QCOMPARE(advanced->advancedWidget, mainWidget->GetAdvancedWidget());
    QCOMPARE(mainWidget->GetMode(), SDWord(1));
    QCOMPARE(window.windowTitle(), BASE_TITLE);
    QVERIFY(window.GetCurrentFileName().isEmpty());
    // New also clears the insufficient-space state, and the header warning goes with it.
    QVERIFY(!backend->IsInsufficientSpace());
    QTRY_VERIFY_WITH_TIMEOUT(!window.GetInsufficientSpaceLabel()->isVisible(), TEST_WAIT_MS);
    // The reference stays: the empty EDID counts as changed.
    QCOMPARE(backend->GetLastSavedEdid(), QByteArray(128, '\x01'));
}

void tst_GUI_ClassDezaZizoviWindow::newEdidInWizardMode()
{
    CLASS_DEZA_ZIZOVI_WINDOW window;
    CLASS_MAIN_WIDGET* mainWidget = window.GetMainWidget();
    CLASS_APP_WIZARD* wizard = mainWidget->GetWizard();
    CLASS_BACKEND_WIZARD_MODE* wizardBackend = window.GetMainBackend()->GetWizardBackend();
    CLASS_ADVANCED_MODE_WIDGET* pane = mainWidget->GetAdvancedWidget();
    window.SetCurrentFileName(QStringLiteral("a.bin"));

    // The wizard's own button, pressed twice: one reset per press.
    emit wizard->SIGNAL_NewEdid();
    emit wizard->SIGNAL_NewEdid();
    QTRY_COMPARE_WITH_TIMEOUT(wizard->resetCalls, 2, TEST_WAIT_MS);
    // No third reset comes later: a fixed wait, as nothing is to happen.
    QTest::qWait(20);
    QCOMPARE(wizard->resetCalls, 2);
    // The reset's page signals did not reach the wizard back-end.
    QCOMPARE(wizardBackend->updateCalls, 0);
    // The advanced pane is kept: a new EDID in the wizard restarts only the wizard.
    QCOMPARE(mainWidget->GetAdvancedWidget(), pane);
    QCOMPARE(mainWidget->GetMode(), SDWord(0));
    // The title and file name are cleared all the same.
    QCOMPARE(window.windowTitle(), BASE_TITLE);
    QVERIFY(window.GetCurrentFileName().isEmpty());
    // The wizard connections are back.
    emit wizard->SIGNAL_ChangeInConfiguration(2);
    // One emission gives one update, so the two resets left a single working connection.
    QTRY_COMPARE_WITH_TIMEOUT(wizardBackend->updateCalls, 1, TEST_WAIT_MS);
}

void tst_GUI_ClassDezaZizoviWindow::close_data()
{
    QTest::addColumn<int>("situation"); // 0 advanced, 1 wizard after the advanced mode, 2 wizard only
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<int>("answer"); // QMessageBox::StandardButton
    QTest::addColumn<bool>("saveSucceeds");
    QTest::addColumn<bool>("spaceShort");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("saveCalls");
    QTest::addColumn<bool>("closed");

    // Answers are stored in an int column; close casts them back to StandardButton.
    const int yes = QMessageBox::Yes;
    const int no = QMessageBox::No;
    const int cancel = QMessageBox::Cancel;
    // Nothing changed: no question, no save, and the window closes.
    QTest::newRow("advanced, nothing changed") << 0 << false << yes << true << false << false << 0 << true;
    QTest::newRow("advanced, cancel") << 0 << true << cancel << true << false << true << 0 << false;
    QTest::newRow("advanced, no") << 0 << true << no << true << false << true << 0 << true;
    QTest::newRow("advanced, yes, saved") << 0 << true << yes << true << false << true << 1 << true;
    // A save that reports failure keeps the window open, though the save ran once.
    QTest::newRow("advanced, yes, save not done") << 0 << true << yes << false << false << true << 1 << false;
    // When the CEA data does not fit, Yes leads to a "Cannot Save " box instead of a save, and the
    // window stays open.
    QTest::newRow("advanced, yes, space short") << 0 << true << yes << true << true << true << 0 << false;
    // NoButton, a box closed without choosing a button, acts as Yes: one save, and the window
    // closes.
    QTest::newRow("advanced, dismissed")
        << 0 << true << int(QMessageBox::NoButton) << true << false << true << 1 << true;
    // After a visit to the advanced mode, the wizard still asks about the pane's edits.
    QTest::newRow("wizard after advanced, cancel")
        << 1 << true << cancel << true << false << true << 0 << false;
    QTest::newRow("wizard after advanced, yes, saved")
        << 1 << true << yes << true << false << true << 1 << true;
    QTest::newRow("wizard after advanced, yes, not saved")
        << 1 << true << yes << false << false << true << 1 << false;
    QTest::newRow("wizard after advanced, no") << 1 << true << no << true << false << true << 0 << true;
    QTest::newRow("wizard after advanced, nothing changed")
        << 1 << false << yes << true << false << false << 0 << true;
    // In the wizard only the pane was never used, so even differing bytes raise no question.
    QTest::newRow("wizard only") << 2 << true << yes << true << false << false << 0 << true;
}

void tst_GUI_ClassDezaZizoviWindow::close()
{
    QFETCH(int, situation);
    QFETCH(bool, unsaved);
    QFETCH(int, answer);
    QFETCH(bool, saveSucceeds);
    QFETCH(bool, spaceShort);
    QFETCH(bool, asked);
    QFETCH(int, saveCalls);
    QFETCH(bool, closed);

    CLASS_DEZA_ZIZOVI_WINDOW window;
    window.show();
    CLASS_MAIN_WIDGET* mainWidget = window.GetMainWidget();
    CLASS_BACKEND_ADVANCED_MODE* advanced = window.GetMainBackend()->GetAdvancedBackend();
    // Situation 0 ends in the advanced mode, 1 visits it and returns to the wizard, and 2 never
    // leaves the wizard.
    if (situation != 2)
    {
        mainWidget->SetMode(1);
    }
    if (situation == 1)
    {
        mainWidget->SetMode(0);
    }
    advanced->edidData = QByteArray(128, '\x07');
    // Unsaved rows give the reference other bytes (0x08 against the pane's 0x07); the others make
    // it equal to the pane's bytes.
    window.GetMainBackend()->SetLastSavedEdid(unsaved ? QByteArray(128, '\x08') : advanced->edidData);
    advanced->saveSucceeds = saveSucceeds;
    advanced->ceaFits = !spaceShort;
    dialogs->answers = {QMessageBox::StandardButton(answer)};

    // close runs the close event at once and returns whether the window closed, so no wait is
    // needed here.
    QCOMPARE(window.close(), closed);

    // Only the first box's title tells whether the question was asked, because a "Cannot Save "
    // box may follow it.
    QCOMPARE(!dialogs->messages.isEmpty() &&
                 dialogs->messages.at(0).title == QStringLiteral("Unsaved changes"),
             asked);
    QCOMPARE(advanced->saveCalls, saveCalls);
    QCOMPARE(window.isVisible(), !closed);
    if (spaceShort && asked)
    {
        QCOMPARE(dialogs->Titles(), QStringList({"Unsaved changes", "Cannot Save "}));
    }
    // The geometry is stored only by a close that goes through.
    QCOMPARE(GetJsonValue(QStringLiteral("WINDOW_GEOMETRY_GROUP")).isNull(), !closed);
}

void tst_GUI_ClassDezaZizoviWindow::closeQuestionBox()
{
    CLASS_DEZA_ZIZOVI_WINDOW window;
    // The pane holds bytes with no saved reference set, and the question comes up, so they count
    // as unsaved.
    window.GetMainWidget()->SetMode(1);
    window.GetMainBackend()->GetAdvancedBackend()->edidData = QByteArray(128, '\x01');
    dialogs->answers = {QMessageBox::Cancel};
    QVERIFY(!window.close());
    QCOMPARE(dialogs->messages.size(), 1);
    const T_MESSAGE_REQUEST request = dialogs->messages.at(0);
    QCOMPARE(request.icon, QMessageBox::Question);
    QCOMPARE(request.title, QStringLiteral("Unsaved changes"));
    QCOMPARE(request.text, QStringLiteral("You have unsaved changes, would you like to save them ?"));
    QCOMPARE(request.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(request.defaultButton, QMessageBox::Yes);
    // The question is asked with no parent widget.
    QVERIFY(request.parent == nullptr);

    // The box as it would be shown: only Yes keeps the sheet's orange.
    std::unique_ptr<QMessageBox> box(DialogsBuildMessageBox(request));
    QCOMPARE(box->windowTitle(), request.title);
    QCOMPARE(box->text(), request.text);
    // Yes is the default button of the built box as well as of the request.
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
    QCOMPARE(box->button(QMessageBox::Yes)->styleSheet(), QString());
    QCOMPARE(box->button(QMessageBox::No)->styleSheet(), GREY_BUTTONS);
    QCOMPARE(box->button(QMessageBox::Cancel)->styleSheet(), GREY_BUTTONS);
}

void tst_GUI_ClassDezaZizoviWindow::newOpenAndDropAskFirst_data()
{
    QTest::addColumn<int>("action");    // 0 File > New, 1 File > Open, 2 the wizard's open, 3 a drop
    QTest::addColumn<int>("situation"); // 0 advanced, 1 wizard after the advanced mode, 2 wizard only
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<int>("answer"); // QMessageBox::StandardButton
    QTest::addColumn<bool>("saveSucceeds");
    QTest::addColumn<bool>("spaceShort");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("saveCalls");
    QTest::addColumn<bool>("goesOn");

    const int yes = QMessageBox::Yes;
    const int no = QMessageBox::No;
    const int cancel = QMessageBox::Cancel;
    // Every action gets the same seven advanced-mode rows, so each step is checked against the
    // same rules as closing.
    const struct
    {
        int action;
        const char* name;
    } actions[] = {{0, "new"}, {1, "open"}, {2, "wizard open"}, {3, "drop"}};
    for (const auto& action : actions)
    {
        // row names each row "<action>, <situation>" and fills the action column; the caller
        // streams in the remaining columns.
        const auto row = [&](const char* situation) -> QTestData&
        { return QTest::addRow("%s, %s", action.name, situation) << action.action; };
        row("nothing changed") << 0 << false << yes << true << false << false << 0 << true;
        row("cancel") << 0 << true << cancel << true << false << true << 0 << false;
        row("no") << 0 << true << no << true << false << true << 0 << true;
        row("yes, saved") << 0 << true << yes << true << false << true << 1 << true;
        row("yes, save not done") << 0 << true << yes << false << false << true << 1 << false;
        row("yes, space short") << 0 << true << yes << true << true << true << 0 << false;
        // A dismissed box counts as Yes here too: one save, then the step goes on.
        row("dismissed") << 0 << true << int(QMessageBox::NoButton) << true << false << true << 1 << true;
    }
    // In the wizard, a new EDID starts the wizard again and leaves the
    // advanced pane alone; a load replaces the pane, whose edits count.
    QTest::newRow("new in the wizard after the advanced mode")
        << 0 << 1 << true << cancel << true << false << false << 0 << true;
    // Open in the same situation asks, because a load replaces the pane.
    QTest::newRow("open in the wizard after the advanced mode, cancel")
        << 1 << 1 << true << cancel << true << false << true << 0 << false;
    QTest::newRow("wizard open after the advanced mode, no")
        << 2 << 1 << true << no << true << false << true << 0 << true;
    QTest::newRow("drop in the wizard after the advanced mode, cancel")
        << 3 << 1 << true << cancel << true << false << true << 0 << false;
    // In the wizard only, nothing is asked for open or drop, and the step goes on.
    QTest::newRow("open in the wizard only")
        << 1 << 2 << true << cancel << true << false << false << 0 << true;
    QTest::newRow("drop in the wizard only")
        << 3 << 2 << true << cancel << true << false << false << 0 << true;
}

void tst_GUI_ClassDezaZizoviWindow::newOpenAndDropAskFirst()
{
    QFETCH(int, action);
    QFETCH(int, situation);
    QFETCH(bool, unsaved);
    QFETCH(int, answer);
    QFETCH(bool, saveSucceeds);
    QFETCH(bool, spaceShort);
    QFETCH(bool, asked);
    QFETCH(int, saveCalls);
    QFETCH(bool, goesOn);

    DropWindow window;
    CLASS_MAIN_WIDGET* mainWidget = window.GetMainWidget();
    CLASS_BACKEND_ADVANCED_MODE* advanced = window.GetMainBackend()->GetAdvancedBackend();
    if (situation != 2)
    {
        mainWidget->SetMode(1);
    }
    if (situation == 1)
    {
        mainWidget->SetMode(0);
    }
    const QString loadedTitle = QStringLiteral("a.bin - ") + BASE_TITLE;
    window.SetCurrentFileName(QStringLiteral("a.bin"));
    window.setWindowTitle(loadedTitle);
    advanced->edidData = QByteArray(128, '\x07');
    window.GetMainBackend()->SetLastSavedEdid(unsaved ? QByteArray(128, '\x08') : advanced->edidData);
    advanced->saveSucceeds = saveSucceeds;
    advanced->ceaFits = !spaceShort;
    dialogs->answers = {QMessageBox::StandardButton(answer)};
    // Any open dialog returns "/data/b.bin", the same path the drop carries, so every load can be
    // checked against one value.
    dialogs->files = {QStringLiteral("/data/b.bin")};
    // Kept to tell afterwards whether New replaced the pane (advanced mode) or reset the wizard
    // (otherwise).
    CLASS_ADVANCED_MODE_WIDGET* pane = mainWidget->GetAdvancedWidget();
    const int wizardResets = mainWidget->GetWizard()->resetCalls;
    QSignalSpy loads(&window, &CLASS_DEZA_ZIZOVI_WINDOW::SIGNAL_LoadEdidFile);

    switch (action)
    {
    case 0:
        FindAction(window, QStringLiteral("&New"))->trigger();
        break;
    case 1:
        FindAction(window, QStringLiteral("&Open EDID"))->trigger();
        break;
    case 2:
        emit mainWidget->GetWizard()->SIGNAL_OpenFile();
        break;
    default:
    {
        std::unique_ptr<QMimeData> data(UrlData({QStringLiteral("/data/b.bin")}));
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        window.CallDropEvent(&event);
        break;
    }
    }
    // The menu and the wizard reach the window through queued connections:
    // wait for the last step of the row's road. A step that goes on ends
    // with the new EDID or the load; one that stops ends with the question
    // (and the refused save's box) and the save, when there is one.
    const int boxes = asked ? (spaceShort ? 2 : 1) : 0;
    // The end condition for each row; asserting only after it holds keeps queued work from
    // arriving mid-check.
    const auto ended = [&]()
    {
        if (goesOn)
        {
            return (action == 0) ? ((situation == 0) ? mainWidget->GetAdvancedWidget() != pane
                                                     : mainWidget->GetWizard()->resetCalls > wizardResets)
                                 : !loads.isEmpty();
        }
        return dialogs->messages.size() >= boxes && advanced->saveCalls >= saveCalls;
    };
    QTRY_VERIFY_WITH_TIMEOUT(ended(), TEST_WAIT_MS);

    QCOMPARE(!dialogs->messages.isEmpty() &&
                 dialogs->messages.at(0).title == QStringLiteral("Unsaved changes"),
             asked);
    if (asked)
    {
        // The same box as on closing.
        const T_MESSAGE_REQUEST& box = dialogs->messages.at(0);
        QCOMPARE(box.text, QStringLiteral("You have unsaved changes, would you like to save them ?"));
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.defaultButton, QMessageBox::Yes);
        // The responder records the sheet given to the No and Cancel buttons, and it must match
        // the grey one closing uses.
        QCOMPARE(box.buttonStyleSheet, GREY_BUTTONS);
    }
    if (spaceShort && asked)
    {
        QCOMPARE(dialogs->Titles(), QStringList({"Unsaved changes", "Cannot Save "}));
    }
    QCOMPARE(advanced->saveCalls, saveCalls);
    // A save names the window after the saved file before the step goes on.
    const bool saved = saveCalls == 1 && saveSucceeds;
    const QString titleAfterQuestion = saved ? QStringLiteral("saved.bin - ") + BASE_TITLE : loadedTitle;
    if (action == 0)
    {
        const bool reset = (situation == 0) ? mainWidget->GetAdvancedWidget() != pane
                                            : mainWidget->GetWizard()->resetCalls == wizardResets + 1;
        QCOMPARE(reset, goesOn);
        // A New that goes on ends with the base title, whatever the save before it did.
        QCOMPARE(window.windowTitle(), goesOn ? BASE_TITLE : titleAfterQuestion);
        QCOMPARE(window.GetCurrentFileName(), goesOn ? QString() : QStringLiteral("a.bin"));
        QCOMPARE(loads.size(), 0);
        // Nothing comes later to rename the new EDID after the saved file: a
        // fixed wait, as nothing is to happen.
        QTest::qWait(20);
        QCOMPARE(window.windowTitle(), goesOn ? BASE_TITLE : titleAfterQuestion);
    }
    else
    {
        // A load is asked for only past the question; the title is the
        // load's business.
        QCOMPARE(dialogs->fileRequests.size(), (goesOn && action != 3) ? 1 : 0);
        QCOMPARE(loads.size(), goesOn ? 1 : 0);
        if (goesOn)
        {
            QCOMPARE(loads.at(0).at(0).toString(), QStringLiteral("/data/b.bin"));
        }
        QCOMPARE(window.windowTitle(), titleAfterQuestion);
        // A load never swaps the pane here; only New in the advanced mode does.
        QCOMPARE(mainWidget->GetAdvancedWidget(), pane);
    }
}

void tst_GUI_ClassDezaZizoviWindow::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("skips");
    // Return and Space skip the splash; keypad Enter, a different key in Qt from Return, does not.
    QTest::newRow("return") << int(Qt::Key_Return) << true;
    QTest::newRow("space") << int(Qt::Key_Space) << true;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << false;
    QTest::newRow("escape") << int(Qt::Key_Escape) << false;
    QTest::newRow("letter") << int(Qt::Key_S) << false;
}

void tst_GUI_ClassDezaZizoviWindow::keys()
{
    QFETCH(int, key);
    QFETCH(bool, skips);
    CLASS_DEZA_ZIZOVI_WINDOW window;
    window.show();
    CLASS_APP_WIZARD* wizard = window.GetMainWidget()->GetWizard();
    // Sent straight to the window with no wait: the skip and the header's showing happen within
    // sendEvent.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
    QCOMPARE(wizard->skipCalls, skips ? 1 : 0);
    // The header shows exactly when the splash was skipped.
    QCOMPARE(window.GetHeaderBar()->isVisible(), skips);
}

void tst_GUI_ClassDezaZizoviWindow::aboutButtonShowsTheAboutWindow()
{
    CLASS_DEZA_ZIZOVI_WINDOW window;
    window.show();
    window.GetMainWidget()->GetWizard()->EndSplash();
    // The about window exists from construction on, but starts hidden.
    CLASS_ABOUT_WINDOW* about = window.GetAboutWindow();
    QVERIFY(!about->isVisible());
    // A window of its own, not a child of the main window.
    QVERIFY(about->parentWidget() == nullptr);
    QVERIFY(about->isWindow());

    // Shown again after each close: always the same window, never modal.
    for (int click = 0; click < 2; ++click)
    {
        QTest::mouseClick(window.GetAboutButton(), Qt::LeftButton);
        QVERIFY(!about->isVisible()); // queued
        QTRY_VERIFY_WITH_TIMEOUT(about->isVisible(), TEST_WAIT_MS);
        QCOMPARE(about->windowModality(), Qt::NonModal);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        const QWidgetList topLevels = QApplication::topLevelWidgets();
        // Exactly two visible top-level windows: the main window and the about window.
        QCOMPARE(std::count_if(topLevels.begin(), topLevels.end(),
                               [](QWidget* widget) { return widget->isVisible(); }),
                 2);
        QVERIFY(about->close());
        QVERIFY(!about->isVisible());
        QVERIFY(window.isVisible());
    }
    // The about window is no child, so none is found among the main window's descendants.
    QCOMPARE(window.findChildren<CLASS_ABOUT_WINDOW*>().size(), 0);
    // Showing it raises no message box.
    QVERIFY(dialogs->messages.isEmpty());
}

void tst_GUI_ClassDezaZizoviWindow::versionFileAddress_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<bool>("used");
    // Empty means the variable is left unset; cleanup unsets it after every row.
    QTest::newRow("not set") << "" << false;
    QTest::newRow("loopback address") << "https://127.0.0.1:4443/v.json" << true;
    QTest::newRow("loopback name") << "https://localhost:4443/v.json" << true;
    QTest::newRow("loopback IPv6") << "https://[::1]:4443/v.json" << true;
    // Hosts other than the loopback ones are refused, and the default address is used instead.
    QTest::newRow("remote host refused") << "https://updates.example.com/v.json" << false;
    // The whole host must be a loopback host; one that only starts with "localhost" is refused.
    QTest::newRow("host that starts like loopback") << "https://localhost.example.com/v.json" << false;
    // A string that does not parse as an address is refused too, with the same trace.
    QTest::newRow("not an address") << "::not a url::" << false;
}

void tst_GUI_ClassDezaZizoviWindow::versionFileAddress()
{
    QFETCH(QString, variable);
    QFETCH(bool, used);
    if (!variable.isEmpty())
    {
        qputenv("DEZA_VERSION_FILE_URL", variable.toUtf8());
    }
    // Capture starts before the window is built, so a trace written during construction is seen.
    TraceCapture traces;
    CLASS_DEZA_ZIZOVI_WINDOW window;
    QCOMPARE(window.GetUpdater()->parent(), &window);
    // The updater compares against 3.0.20, the version shown in the base title.
    QCOMPARE(window.GetUpdater()->GetCurrentVersion(), QVersionNumber(3, 0, 20));
    QCOMPARE(window.GetUpdater()->GetUrl(),
             used ? variable : CLASS_UPDATER_FROM_WEB::GetDefaultVersionFileUrl());
    // A refusal trace appears only when a set variable was rejected; an unset variable leaves no
    // trace.
    const bool refused = !used && !variable.isEmpty();
    QCOMPARE(
        traces.Contains(QStringLiteral("GUI\\GUI_ClassDezaZizoviWindow.cpp VersionFileUrl() Line"),
                        QStringLiteral("Version file address refused, not on this machine: ") + variable),
        refused);
}

void tst_GUI_ClassDezaZizoviWindow::startupCheckAnnouncesOnce_data()
{
    // Each row starts the program twice in the same working directory, with
    // the same version file: the message boxes of each start, then the INI
    // value at the end.
    QTest::addColumn<QString>("route");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("storedBefore"); // empty: no INI file yet
    QTest::addColumn<QList<int>>("boxes");
    QTest::addColumn<QString>("storedAfter");

    // One entry, one patch above the running 3.0.20.
    const QByteArray newer = "[{\"Version\":\"3.0.21\",\"ProductName\":\"P\",\"Url\":\"https://h/p\","
                             "\"ProductId\":1003}]";
    // The first start announces 3.0.21 and stores it; the second finds it stored and stays silent.
    QTest::newRow("newer, first start") << VERSION_PATH << newer << "" << QList<int>{1, 0} << "3.0.21";
    QTest::newRow("newer, already announced")
        << VERSION_PATH << newer << "3.0.21" << QList<int>{0, 0} << "3.0.21";
    // An entry equal to the running version announces nothing, but is still stored.
    QTest::newRow("newest is the running version")
        << VERSION_PATH
        << QByteArray("[{\"Version\":\"3.0.20\",\"ProductName\":\"P\",\"Url\":\"https://h/p\","
                      "\"ProductId\":1003}]")
        << "" << QList<int>{0, 0} << "3.0.20";
    // "3.01" parses as 3.1, and 3.1 already stored means no box; the stored text stays "3.1", the
    // parsed form.
    QTest::newRow("leading zero, stored as parsed")
        << VERSION_PATH
        << QByteArray("[{\"Version\":\"3.01\",\"ProductName\":\"P\",\"Url\":\"https://h/p\","
                      "\"ProductId\":1003}]")
        << "3.1" << QList<int>{0, 0} << "3.1";
    // A failed check shows no box and stores the running version 3.0.20.
    QTest::newRow("not found") << "/missing.json" << QByteArray() << "" << QList<int>{0, 0} << "3.0.20";
    QTest::newRow("not a version file")
        << VERSION_PATH << QByteArray("<html>portal</html>") << "" << QList<int>{0, 0} << "3.0.20";
    // CLOSED is a marker: no route is added, and the address points at a port where nothing
    // listens.
    QTest::newRow("no server listening") << "CLOSED" << QByteArray() << "" << QList<int>{0, 0} << "3.0.20";
}

void tst_GUI_ClassDezaZizoviWindow::startupCheckAnnouncesOnce()
{
    QFETCH(QString, route);
    QFETCH(QByteArray, body);
    QFETCH(QString, storedBefore);
    QFETCH(QList<int>, boxes);
    QFETCH(QString, storedAfter);

    if (!body.isEmpty())
    {
        // Rows with an empty body add no route.
        versionServer.SetRoute(route, TestRoute::Ok(body));
    }
    // Port 1 of this machine: nothing listens there.
    const QString url = (route == QStringLiteral("CLOSED"))
                            ? QStringLiteral("https://127.0.0.1:1") + VERSION_PATH
                            : versionServer.Url(route);
    qputenv("DEZA_VERSION_FILE_URL", url.toUtf8());
    if (!storedBefore.isEmpty())
    {
        // This QSettings constructor takes a file name, so the relative name resolves against the
        // working directory that both starts share.
        QSettings ini(QStringLiteral("rorivedorevoversionsconfig"), QSettings::IniFormat);
        ini.setValue(LAST_VERSION_KEY, storedBefore);
    }

    // One pass per start. Each window is destroyed at the end of its pass before the next one is
    // built, as two runs of the program would be.
    for (int start = 0; start < boxes.size(); ++start)
    {
        // Cleared for each start, so the count compared below belongs to that start alone.
        dialogs->messages.clear();
        QElapsedTimer clock;
        clock.start();
        CLASS_DEZA_ZIZOVI_WINDOW window;
        window.show();
        // The address from the variable is the one in use, as versionFileAddress's loopback rows
        // show.
        QCOMPARE(window.GetUpdater()->GetUrl(), url);
        // Queued behind the window's own slot: when this runs, the result
        // has been announced (or not).
        bool handled = false;
        connect(
            window.GetUpdater(), &CLASS_ABSTRACT_UPDATER::SIGNAL_VersionCheckingFinished, this,
            [&handled](Bool, Bool) { handled = true; }, Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(handled, TEST_WAIT_MS);
        // A failing check ends at once, it does not hold the start-up.
        QVERIFY(clock.elapsed() < 5000);
        // No second announcement comes later: a fixed wait, as nothing is
        // to happen.
        QTest::qWait(20);

        QCOMPARE(dialogs->messages.size(), boxes.at(start));
        if (boxes.at(start) == 1)
        {
            const T_MESSAGE_REQUEST& box = dialogs->messages.at(0);
            // The announcement is parented to the window, unlike the unsaved-changes question.
            QCOMPARE(box.parent, &window);
            QCOMPARE(box.icon, QMessageBox::Information);
            QCOMPARE(box.title, QStringLiteral("QV DEZA Zizovi"));
            QCOMPARE(box.text, QStringLiteral("P v3.0.21 is available on Quorvia website. Please click <a "
                                              "href='https://h/p'>here</a> for more information."));
            // Rich text, so the "here" link can be clicked.
            QCOMPARE(box.textFormat, Qt::RichText);
            QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
    }
    // Read after both starts, so it holds what the last start left.
    QSettings ini(QStringLiteral("rorivedorevoversionsconfig"), QSettings::IniFormat);
    QCOMPARE(ini.value(LAST_VERSION_KEY).toString(), storedAfter);
}

// QTEST_MAIN creates the QApplication the widgets need and runs every test slot in order.
QTEST_MAIN(tst_GUI_ClassDezaZizoviWindow)
#include "tst_GUI_ClassDezaZizoviWindow.moc"
