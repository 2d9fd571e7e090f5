#include "DEZA_Version.h"
#include "GUI/GUI_ClassDezaZizoviWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include "CONF/CONF_ClassDezaZizoviConf.h"
#include "GUI/GUI_Dialogs.h"
#include "GUI/GUI_Palette.h"
#include "GUI/GUI_Resources.h"
#include "GUI/GUI_VersionAnnouncement.h"
#include "MODULES/QT_TRACES/TRACES_Message.h"

namespace
{
const QString PRODUCT_TITLE = QStringLiteral("QV DEZA Zizovi");
const QString PROGRAM_VERSION = ProgramVersion();
const QString OPEN_PATH_KEY = QStringLiteral("RoRiveDorevoSaveOpenPath");
const QString GEOMETRY_KEY = QStringLiteral("WINDOW_GEOMETRY_GROUP");
const char* const VERSION_FILE_URL_VARIABLE = "DEZA_VERSION_FILE_URL";
const SDWord PRODUCT_ID = 1003;
// The start-up version check is sent after the first paint, at the latest
// this long after the window is first shown.
const int VERSION_CHECK_LATEST_MS = 1000;
// The channel of release entries.
const SDWord RELEASE_CHANNEL = -1;
const char* const APPLICATION_FONTS[] = {
    ":/Fonts/OpenSans-Regular.ttf",         ":/Fonts/OpenSans-Bold.ttf",
    ":/Fonts/OpenSans-BoldItalic.ttf",      ":/Fonts/OpenSans-ExtraBold.ttf",
    ":/Fonts/OpenSans-ExtraBoldItalic.ttf", ":/Fonts/OpenSans-Italic.ttf",
    ":/Fonts/OpenSans-Light.ttf",           ":/Fonts/OpenSans-LightItalic.ttf",
    ":/Fonts/OpenSans-Medium.ttf",          ":/Fonts/OpenSans-MediumItalic.ttf",
    ":/Fonts/OpenSans-SemiBold.ttf",        ":/Fonts/OpenSans-SemiBoldItalic.ttf"};

// Registers the compiled-in resources before the first member that reads
// them (the about window's logo) is built; gives back the parent unchanged.
QWidget* WithResources(QWidget* parent)
{
    InitDezaResources();
    return parent;
}

// The address of the version file: the one the program was built with, or
// the environment variable DEZA_VERSION_FILE_URL when it names a server on
// this machine (trial and test runs). A remote server can only come from the
// build, since the version file decides which download the user is offered.
QString VersionFileUrl()
{
    const QString fromEnvironment = qEnvironmentVariable(VERSION_FILE_URL_VARIABLE);
    if (fromEnvironment.isEmpty())
    {
        return CLASS_UPDATER_FROM_WEB::GetDefaultVersionFileUrl();
    }
    const QUrl url(fromEnvironment, QUrl::StrictMode);
    const QString host = url.host();
    if (url.isValid() && (QHostAddress(host).isLoopback() || host == QStringLiteral("localhost")))
    {
        return fromEnvironment;
    }
    TRACE_ERROR(QStringLiteral("Version file address refused, not on this machine: ") + fromEnvironment);
    return CLASS_UPDATER_FROM_WEB::GetDefaultVersionFileUrl();
}

// Drag and drop take a file only when everything after the first dot of its
// name is exactly "bin".
bool IsDroppableFile(const QUrl& url)
{
    return QFileInfo(url.toLocalFile()).completeSuffix() == QStringLiteral("bin");
}
} // namespace

CLASS_DEZA_ZIZOVI_WINDOW::CLASS_DEZA_ZIZOVI_WINDOW(QWidget* parent)
    : QMainWindow(WithResources(parent)), fileMenu(QStringLiteral("&File"), this),
      toolsMenu(QStringLiteral("&Tools"), this), updateMenu(QStringLiteral("&Update"), this),
      newAction(QStringLiteral("&New"), this), openAction(QStringLiteral("&Open EDID"), this),
      saveAsAction(QStringLiteral("&Save As..."), this), exitAction(QStringLiteral("&Exit"), this),
      advancedModeAction(QStringLiteral("&Advanced mode"), this),
      wizardModeAction(QStringLiteral("&Wizard mode"), this), statusLabel(nullptr),
      aboutButton(new QPushButton(this)), mainBackend(nullptr), mainWidget(nullptr), headerBar(nullptr),
      insufficientSpaceLabel(new QLabel()), updater(nullptr), automaticCheck(false),
      settings(QStringLiteral("Quorvia"), QStringLiteral("DEZAZizovi"))
{
    InitWidget();
    baseTitle = windowTitle();

    connect(&newAction, &QAction::triggered, this, &CLASS_DEZA_ZIZOVI_WINDOW::SLOT_NewEdid,
            Qt::QueuedConnection);
    connect(mainWidget->GetWizard(), &CLASS_APP_WIZARD::SIGNAL_NewEdid, this,
            &CLASS_DEZA_ZIZOVI_WINDOW::SLOT_NewEdid, Qt::QueuedConnection);
    connect(&openAction, &QAction::triggered, this, &CLASS_DEZA_ZIZOVI_WINDOW::SLOT_OpenFile,
            Qt::QueuedConnection);
    connect(mainBackend, &CLASS_MAIN_BACKEND::SIGNAL_OpenFile, this, &CLASS_DEZA_ZIZOVI_WINDOW::SLOT_OpenFile,
            Qt::QueuedConnection);
    // The one about window, shown again (and brought to the front) on every
    // click; it is not modal.
    connect(
        aboutButton, &QPushButton::clicked, this,
        [this]()
        {
            CLASS_ABOUT_WINDOW* about = GetAboutWindow();
            about->show();
            about->raise();
            about->activateWindow();
        },
        Qt::QueuedConnection);
    connect(&saveAsAction, &QAction::triggered, mainBackend, &CLASS_MAIN_BACKEND::SLOT_SaveModeAdvancedEdid,
            Qt::QueuedConnection);
    connect(&exitAction, &QAction::triggered, this, &QWidget::close, Qt::QueuedConnection);
    connect(
        mainBackend, &CLASS_MAIN_BACKEND::SIGNAL_ChangeFileName, this,
        [this](QString fileName)
        {
            currentFileName = fileName;
            setWindowTitle(fileName + QStringLiteral(" - ") + baseTitle);
        },
        Qt::QueuedConnection);

    updater =
        new CLASS_UPDATER_FROM_WEB(PROGRAM_VERSION, VersionFileUrl(), PRODUCT_ID, RELEASE_CHANNEL, this);
    connect(updater, &CLASS_ABSTRACT_UPDATER::SIGNAL_VersionCheckingFinished, this,
            &CLASS_DEZA_ZIZOVI_WINDOW::SLOT_VersionCheckingFinished, Qt::QueuedConnection);
    // The one check of the run starts once the window has been painted (see
    // StartVersionCheck); its result arrives through the event loop.
    automaticCheck = true;

    setAcceptDrops(true);
}

CLASS_DEZA_ZIZOVI_WINDOW::~CLASS_DEZA_ZIZOVI_WINDOW()
{
    // The header bar's labels adopted by its layout go with it; the space
    // icon label has no parent until then.
    if (!insufficientSpaceLabel->parent())
    {
        delete insufficientSpaceLabel;
    }
}

void CLASS_DEZA_ZIZOVI_WINDOW::InitWidget()
{
    setWindowTitle(PRODUCT_TITLE + QStringLiteral(" v") + PROGRAM_VERSION);
    setObjectName(QStringLiteral("DEZA_ZIZOVI__MAIN_WINDOW"));

    // Once per process: a second window finds them in the font database.
    static const bool fontsAdded = []()
    {
        for (const char* font : APPLICATION_FONTS)
        {
            QFontDatabase::addApplicationFont(QString::fromLatin1(font));
        }
        return true;
    }();
    Q_UNUSED(fontsAdded);
    // The application's style sheet before any widget: each widget is then
    // styled once, when it is first shown, instead of being styled again
    // when the sheet arrives.
    ApplyStyleSheet();

    // A status bar that nothing shows.
    statusLabel = new QLabel(this);
    QStatusBar* statusBar = new QStatusBar();
    statusBar->addWidget(statusLabel);
    setStatusBar(statusBar);
    QPalette statusPalette = statusBar->palette();
    statusPalette.setColor(QPalette::Window, Qt::white);
    statusBar->setPalette(statusPalette);
    statusBar->setAutoFillBackground(true);
    statusBar->hide();

    fileMenu.addAction(&newAction);
    fileMenu.addAction(&openAction);
    fileMenu.addAction(&saveAsAction);
    fileMenu.addAction(&exitAction);
    toolsMenu.addAction(&advancedModeAction);
    toolsMenu.addAction(&wizardModeAction);

    aboutButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    aboutButton->setStyleSheet(
        QStringLiteral("QPushButton {background-color: rgba(255, 255, 255, 0); background-image: "
                       "url(\":/css_icons/about-70.svg\"); background-position: center; background-repeat: "
                       "no-repeat;}") +
        QString(34, QLatin1Char(' ')) +
        QStringLiteral(
            "QPushButton:hover {background-image: url(\":/css_icons/about.svg\"); background-position: "
            "center; background-repeat: no-repeat;}"));

    newAction.setShortcut(QKeySequence::New);
    openAction.setShortcut(QKeySequence::Open);
    // Save As takes the plain Save sequence: it is the only way to save.
    saveAsAction.setShortcut(QKeySequence::Save);
    exitAction.setShortcut(QKeySequence::Quit);
    advancedModeAction.setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_A));
    wizardModeAction.setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_W));

    QMenuBar* menuBar = new QMenuBar();
    menuBar->addMenu(&fileMenu);
    menuBar->addMenu(&toolsMenu);
    menuBar->setContentsMargins(0, 0, 0, 0);

    QGridLayout* headerLayout = new QGridLayout();
    const QIcon productLogo(QStringLiteral(":/LOGO/DEZA_Zizovi.svg"));
    const QIcon makerLogo(QStringLiteral(":/LOGO/Logo_Quorvia.svg"));
    QLabel* productLogoLabel = new QLabel(this);
    QLabel* makerLogoLabel = new QLabel(this);
    headerBar = new QFrame();
    headerBar->setStyleSheet(QStringLiteral(".QFrame {background-color: #08141B;}"));
    headerBar->setFixedHeight(48);
    menuBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    productLogoLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    makerLogoLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    headerBar->setLayout(headerLayout);
    productLogoLabel->setPixmap(productLogo.pixmap(QSize(87, 24), QIcon::Normal, QIcon::Off));
    makerLogoLabel->setPixmap(makerLogo.pixmap(QSize(166, 24), QIcon::Normal, QIcon::Off));

    QHBoxLayout* menuLayout = new QHBoxLayout();
    menuLayout->addSpacing(48);
    menuLayout->addWidget(menuBar);
    menuLayout->setContentsMargins(0, 0, 0, 0);

    insufficientSpaceLabel->setPixmap(QPixmap(QStringLiteral(":/css_icons/insufficient-space.svg")));
    insufficientSpaceLabel->hide();

    headerLayout->addWidget(productLogoLabel, 0, 0, 1, 1);
    headerLayout->addLayout(menuLayout, 0, 1, 1, 1);
    headerLayout->addWidget(makerLogoLabel, 0, 0, 1, 4, Qt::AlignHCenter | Qt::AlignVCenter);
    headerLayout->addWidget(insufficientSpaceLabel, 0, 3, 1, 1, Qt::AlignRight);
    headerLayout->addWidget(aboutButton, 0, 4, 1, 1);
    // The empty column 2 takes the free width, so the icon and the about
    // button sit at the right end of the bar.
    headerLayout->setColumnStretch(2, 1);
    setMenuWidget(headerBar);

    QScrollArea* scrollArea = new QScrollArea(this);
    // Built in the scroll area's viewport, where the scroll area puts it:
    // moved there finished, all of it would be styled a second time.
    mainWidget = new CLASS_MAIN_WIDGET(scrollArea->viewport());

    connect(
        &advancedModeAction, &QAction::triggered, this,
        [this]()
        {
            setWindowTitle(currentFileName.isEmpty() ? baseTitle
                                                     : currentFileName + QStringLiteral(" - ") + baseTitle);
            mainWidget->SetMode(MODE_ADVANCED);
        },
        Qt::QueuedConnection);
    connect(
        &wizardModeAction, &QAction::triggered, this,
        [this]()
        {
            setWindowTitle(baseTitle);
            mainWidget->SetMode(MODE_WIZARD);
        },
        Qt::QueuedConnection);

    mainBackend = new CLASS_MAIN_BACKEND(mainWidget, this);
    connect(mainWidget, &CLASS_MAIN_WIDGET::SIGNAL_ShowInsufficientSpaceWarning, this,
            &CLASS_DEZA_ZIZOVI_WINDOW::ShowInsufficientSpaceWarning, Qt::QueuedConnection);

    scrollArea->setWidget(mainWidget);
    scrollArea->setWidgetResizable(true);
    headerBar->hide();

    connect(
        mainWidget->GetWizard(), &CLASS_APP_WIZARD::SIGNAL_ShowBarMenu, this, [this]() { headerBar->show(); },
        Qt::DirectConnection);

    mainWidget->setFrameShape(QFrame::NoFrame);
    scrollArea->setFrameShape(QFrame::NoFrame);
    setCentralWidget(scrollArea);
}

void CLASS_DEZA_ZIZOVI_WINDOW::ApplyStyleSheet()
{
    // Read once per process. Setting the sheet the application already has
    // would polish every widget again: it is set only when it differs.
    static const QString styleSheet = []()
    {
        QFile file(QStringLiteral(":/STYLE_SHEET/Style.css"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        {
            return QString();
        }
        return ReplacePaletteNames(QString::fromUtf8(file.readAll()));
    }();
    if (styleSheet.isEmpty() || qApp->styleSheet() == styleSheet)
    {
        return;
    }
    qApp->setStyleSheet(styleSheet);
}

void CLASS_DEZA_ZIZOVI_WINDOW::SetCurrentFileName(QString name)
{
    currentFileName = name;
}

void CLASS_DEZA_ZIZOVI_WINDOW::ApplyWindowGeometry(QJsonObject geometry)
{
    // A present key that is not a number counts as 0; a missing key keeps
    // the window's current value.
    const auto valueOr = [&geometry](const QString& key, int current)
    { return geometry.contains(key) ? geometry.value(key).toInt(0) : current; };

    if (geometry.value(QStringLiteral("IS_MAXIMISED")).toBool(false))
    {
        // The stored size becomes the size the window returns to when it is
        // restored; resizing after maximising would end the maximised state.
        resize(valueOr(QStringLiteral("WIDTH"), width()), valueOr(QStringLiteral("HEIGHT"), height()));
        showMaximized();
        return;
    }
    move(valueOr(QStringLiteral("X"), x()), valueOr(QStringLiteral("Y"), y()));
    resize(valueOr(QStringLiteral("WIDTH"), width()), valueOr(QStringLiteral("HEIGHT"), height()));
}

QJsonObject CLASS_DEZA_ZIZOVI_WINDOW::GetWindowGeometry()
{
    QJsonObject geometry;
    geometry.insert(QStringLiteral("X"), x());
    geometry.insert(QStringLiteral("Y"), y());
    geometry.insert(QStringLiteral("WIDTH"), this->geometry().width());
    geometry.insert(QStringLiteral("HEIGHT"), this->geometry().height());
    geometry.insert(QStringLiteral("IS_MAXIMISED"), isMaximized());
    return geometry;
}

void CLASS_DEZA_ZIZOVI_WINDOW::DisplayEdidInformation(const CLASS_EDID& EDID)
{
    mainBackend->GetAdvancedBackend()->SetAdvancedWidget(mainWidget->GetAdvancedWidget());
    mainBackend->LoadEdidInAdvancedMode(EDID);
}

void CLASS_DEZA_ZIZOVI_WINDOW::SaveCurrentEdidData(const QByteArray& bytes)
{
    mainBackend->SetLastSavedEdid(bytes);
}

void CLASS_DEZA_ZIZOVI_WINDOW::ShowInsufficientSpaceWarning(Bool show)
{
    insufficientSpaceLabel->setVisible(show);
}

void CLASS_DEZA_ZIZOVI_WINDOW::SLOT_VersionCheckingFinished(Bool isSuccessfull, Bool moreRecentFound)
{
    AnnounceVersionCheckResult(
        this, automaticCheck, isSuccessfull, moreRecentFound, updater->GetMostRecentVersionInfo(),
        [this]() { return mainBackend->GetLastVersionChecked(); },
        [this](const QString& version) { mainBackend->SetLastVersionChecked(version); });
}

void CLASS_DEZA_ZIZOVI_WINDOW::SLOT_OpenFile()
{
    // Loading replaces the advanced pane's content.
    if (!SaveOrDiscardChanges())
    {
        return;
    }
    const QString storedPath = settings.value(OPEN_PATH_KEY).toString();
    const QString startPath =
        storedPath.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) : storedPath;
    const QString path = DialogsGetOpenFileName(this, QStringLiteral("Load EDID file"), startPath,
                                                QStringLiteral("*.bin *.hex"));
    if (!path.isEmpty())
    {
        settings.setValue(OPEN_PATH_KEY, path);
        settings.sync();
    }
    // A cancelled dialog gives an empty path, which the loader ignores; the
    // title changes only when a file is loaded.
    emit SIGNAL_LoadEdidFile(path);
}

void CLASS_DEZA_ZIZOVI_WINDOW::SLOT_NewEdid()
{
    if (mainWidget->GetMode() == MODE_ADVANCED)
    {
        if (!SaveOrDiscardChanges())
        {
            return;
        }
        mainWidget->ResetAdvancedWidget();
        mainBackend->RebindAdvancedWidget();
        // The new pane is empty, so it fits.
        mainBackend->ClearInsufficientSpace();
    }
    else
    {
        // The wizard starts again; the advanced pane keeps its content.
        // The reset's own page signals must not reach the wizard back-end.
        mainBackend->DisconnectWizard();
        mainWidget->ResetWizard();
        mainBackend->ConnectWizard();
    }
    setWindowTitle(baseTitle);
    currentFileName.clear();
}

Bool CLASS_DEZA_ZIZOVI_WINDOW::SaveOrDiscardChanges()
{
    // The advanced pane keeps its content when the user switches to the
    // wizard, so its unsaved changes count in either mode.
    if (!mainWidget->WasAdvancedModeShown() || !mainBackend->HasUnsavedChanges())
    {
        return true;
    }
    T_MESSAGE_REQUEST request;
    request.icon = QMessageBox::Question;
    request.title = QStringLiteral("Unsaved changes");
    request.text = QStringLiteral("You have unsaved changes, would you like to save them ?");
    request.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    request.defaultButton = QMessageBox::Yes;
    request.styledButtons = QMessageBox::No | QMessageBox::Cancel;
    request.buttonStyleSheet = QStringLiteral(
        "QPushButton {background-color: #49535B;} QPushButton:hover {background-color: #53606A;}");
    const QMessageBox::StandardButton answer = DialogsAsk(request);
    if (answer == QMessageBox::Cancel)
    {
        return false;
    }
    if (answer == QMessageBox::No)
    {
        return true;
    }
    // Yes: only a save that wrote the file lets the edits go. A refused
    // save (no space), a cancelled dialog or a failed write keeps them.
    if (!mainBackend->SLOT_SaveModeAdvancedEdid())
    {
        return false;
    }
    // The saved file's name comes through two queued connections; it is
    // taken now, so the step that follows (a new EDID, a load) has the last
    // word on the title.
    QCoreApplication::sendPostedEvents(mainBackend, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    return true;
}

void CLASS_DEZA_ZIZOVI_WINDOW::closeEvent(QCloseEvent* event)
{
    if (!SaveOrDiscardChanges())
    {
        // Cancelled, or the save did not happen: keep the window and the
        // edits.
        event->ignore();
        return;
    }
    AddJsonObject(GEOMETRY_KEY, GetWindowGeometry());
    QCoreApplication::quit();
    event->accept();
}

void CLASS_DEZA_ZIZOVI_WINDOW::AcceptBinDrag(QDropEvent* event)
{
    if (!event->mimeData()->hasUrls())
    {
        event->ignore();
        return;
    }
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl& url : urls)
    {
        if (IsDroppableFile(url))
        {
            event->acceptProposedAction();
            return;
        }
    }
    event->ignore();
}

void CLASS_DEZA_ZIZOVI_WINDOW::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptBinDrag(event);
}

void CLASS_DEZA_ZIZOVI_WINDOW::dragMoveEvent(QDragMoveEvent* event)
{
    AcceptBinDrag(event);
}

void CLASS_DEZA_ZIZOVI_WINDOW::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}

void CLASS_DEZA_ZIZOVI_WINDOW::dropEvent(QDropEvent* event)
{
    QStringList paths;
    if (event->mimeData()->hasUrls())
    {
        const QList<QUrl> urls = event->mimeData()->urls();
        for (const QUrl& url : urls)
        {
            if (IsDroppableFile(url))
            {
                paths.append(url.toLocalFile());
            }
        }
    }
    // One question for the whole drop, before its first load; each load
    // is complete before the next path is handed on.
    if (!paths.isEmpty() && SaveOrDiscardChanges())
    {
        for (const QString& path : paths)
        {
            emit SIGNAL_LoadEdidFile(path);
        }
    }
    event->acceptProposedAction();
}

void CLASS_DEZA_ZIZOVI_WINDOW::keyPressEvent(QKeyEvent* event)
{
    // Return (not the keypad's Enter) and Space skip the wizard's splash.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Space)
    {
        mainWidget->GetWizard()->SkipSplashScreen();
    }
}

void CLASS_DEZA_ZIZOVI_WINDOW::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (versionCheckStarted)
    {
        return;
    }
    // The window system's first expose paints the window; the check is
    // sent after it. A window that is never exposed (minimised) still
    // checks, a moment later.
    if (windowHandle() != nullptr)
    {
        windowHandle()->installEventFilter(this);
    }
    QTimer::singleShot(VERSION_CHECK_LATEST_MS, this, &CLASS_DEZA_ZIZOVI_WINDOW::StartVersionCheck);
}

bool CLASS_DEZA_ZIZOVI_WINDOW::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && !versionCheckStarted)
    {
        // Queued: the paint of this expose comes first.
        QMetaObject::invokeMethod(this, &CLASS_DEZA_ZIZOVI_WINDOW::StartVersionCheck, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

void CLASS_DEZA_ZIZOVI_WINDOW::StartVersionCheck()
{
    if (versionCheckStarted)
    {
        return;
    }
    versionCheckStarted = true;
    if (windowHandle() != nullptr)
    {
        windowHandle()->removeEventFilter(this);
    }
    updater->CheckIfNewVersionIsAvailable();
}

CLASS_ABOUT_WINDOW* CLASS_DEZA_ZIZOVI_WINDOW::GetAboutWindow()
{
    if (!aboutWindow)
    {
        aboutWindow = std::make_unique<CLASS_ABOUT_WINDOW>(nullptr);
    }
    return aboutWindow.get();
}
