// Times opening an EDID file into the advanced view of the real main window,
// offscreen, against the time to show an empty QMainWindow in the same run.
//
// One open is measured from the file path handed to the program's controller
// (CLASS_DEZA_ZIZOVI::LoadEdidFile, the path the command line, the open
// dialog and drops take) until the advanced view is painted with its tree and
// the editor of the selected row (first paint): the load creates the tree
// rows and the editor that is shown, and leaves work to the event loop
// (queued slots two passes deep: the unsaved-changes reference and the
// report of what will not be saved as it was; the editors' own queued
// updates; the space check; deferred deletes of the previous panes; layout
// requests and the repaint). The clock stops at the first of two consecutive
// passes of the event loop in which nothing but the benchmark's own probe
// was delivered, once the window has been painted. No fixed sleep is
// involved. The full time adds building every other editor of the view (as
// if every row had been selected), until the event loop is idle again.
//
// GetEdidData, the space checks and the save are timed on the view as it is
// after the first paint and again once every editor is built; the larger of
// the two is given.
//
// The unit is an empty QMainWindow of the same size: constructed, shown and
// waited for in the same way (painted, event loop idle).
//
// Warm figures come from this process: after one open of each file, every
// round shows an empty window and opens each file twice in a row, timing the
// second open (so the pane it replaces always holds the same EDID); the
// medians are given. Cold figures come from fresh processes (this program started again
// with --child): the first window of the process for the unit, and the first
// open of the process (main window already shown) for the file.
//
//   bench_open [corpus folder] [--rounds N] [--cold-runs N] [--size S]...
//              [--file PATH]... [--all] [--list] [--widgets] [--warm-only]
//              [--open-only S]
//
// --size S      only EDIDs of S bytes (128, 256, 384, 512; may repeat);
// --file PATH   this file instead of the default choice of its size;
// --all         warm figures over every file of each size: the median over
//               the files of each file's median, with the lowest and highest;
// --list        opens every file of the chosen sizes once and prints its
//               extensions, tree rows, widgets of the advanced view, message
//               boxes and time (to choose files);
// --widgets     as --list, with the widgets of the view counted by the
//               editor class that holds them;
// --warm-only   no cold processes;
// --open-only S repeats only warm opens of the default file of S bytes (or
//               of the first --file), for a profiler:
//               perf record -g bench_open --open-only 512 --rounds 20

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "BACKEND/BACKEND_ClassMainBackend.h"
#include "DEZA_ClassDezaZizovi.h"
#include "DEZA_Startup.h"
#include "GUI/GUI_ClassDezaZizoviWindow.h"
#include "GUI/GUI_Dialogs.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedEdidWidget.h"
#include "GUI/WIDGETS/ADVANCED/GUI_ClassAdvancedModeWidget.h"
#include "MODULES/QT_EDID/EDID_Class.h"
#include "MODULES/QT_UPDATER/UPDATER_ClassUpdaterFromWeb.h"

namespace
{
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

const QEvent::Type PROBE_EVENT = static_cast<QEvent::Type>(QEvent::User + 734);
// A step that never settles is reported and ended after this time.
const double STEP_TIMEOUT_MS = 30000.0;

// Runs a list of steps from the application's event loop, as user actions
// would come. A measured step starts the clock, runs its action and stops the
// clock once the event loop is idle (two consecutive passes in which only the
// probe was delivered) and, when asked, the watched window has been painted.
class CLASS_STEP_RUNNER : public QObject
{
public:
    struct T_STEP
    {
        std::function<void()> action;
        // The top-level window that must have been painted after the action;
        // null when no paint is required.
        std::function<QWidget*()> paintedWindow;
        // Receives the time from the start of the action to idle, in ms.
        std::function<void(double)> done;
    };

    CLASS_STEP_RUNNER() { qApp->installEventFilter(this); }
    ~CLASS_STEP_RUNNER() override { qApp->removeEventFilter(this); }

    void Add(T_STEP step) { steps.push_back(std::move(step)); }
    void AddAction(std::function<void()> action) { steps.push_back({std::move(action), nullptr, nullptr}); }
    // Runs the steps, then quits the application's event loop.
    void Start()
    {
        QTimer::singleShot(0, this, [this]() { Next(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == this)
            return false;
        ++workEvents;
        if (traceEvents)
            std::fprintf(stderr, "  %9.3f ms  event %d to %s %s\n", Milliseconds(Clock::now() - started),
                         static_cast<int>(event->type()), watched->metaObject()->className(),
                         qPrintable(watched->objectName()));
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            paintedWindows.insert(static_cast<QWidget*>(watched)->window());
        return false;
    }

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() != PROBE_EVENT)
            return;
        const Clock::time_point now = Clock::now();
        const bool painted = watchedWindow.isNull() || paintedWindows.contains(watchedWindow.data());
        const bool quiet = workEvents == 0 && painted;
        workEvents = 0;
        if (!quiet && Milliseconds(now - started) > STEP_TIMEOUT_MS)
        {
            std::fprintf(stderr, "bench_open: a step did not settle within %.0f ms%s\n", STEP_TIMEOUT_MS,
                         painted ? "" : " (no paint)");
            quietPasses = 1;
            quietSince = now;
        }
        else if (!quiet)
        {
            quietPasses = 0;
            PostProbe();
            return;
        }
        if (quietPasses == 0)
            quietSince = now;
        if (++quietPasses < 2)
        {
            PostProbe();
            return;
        }
        const double elapsed = Milliseconds(quietSince - started);
        watchedWindow = nullptr;
        if (current.done)
            current.done(elapsed);
        // The next step starts from the event loop, never from inside this
        // delivery.
        QTimer::singleShot(0, this, [this]() { Next(); });
    }

private:
    void PostProbe() { QCoreApplication::postEvent(this, new QEvent(PROBE_EVENT), Qt::LowEventPriority); }

    void Next()
    {
        if (steps.empty())
        {
            qApp->quit();
            return;
        }
        current = std::move(steps.front());
        steps.pop_front();
        watchedWindow = nullptr;
        paintedWindows.clear();
        quietPasses = 0;
        started = Clock::now();
        current.action();
        if (current.paintedWindow)
            watchedWindow = current.paintedWindow();
        workEvents = 0;
        PostProbe();
    }

    std::deque<T_STEP> steps;
    T_STEP current;
    Clock::time_point started;
    Clock::time_point quietSince;
    QPointer<QWidget> watchedWindow;
    const bool traceEvents = qEnvironmentVariableIsSet("BENCH_OPEN_TRACE");
    // The top-level windows painted since the step started.
    QSet<QWidget*> paintedWindows;
    long workEvents = 0;
    int quietPasses = 0;
};

// The files of the corpus, by size.
std::map<qint64, QStringList> FilesBySize(const QString& folder)
{
    std::map<qint64, QStringList> result;
    const QDir dir(folder);
    for (const QFileInfo& info :
         dir.entryInfoList(QStringList() << QStringLiteral("*.bin"), QDir::Files, QDir::Name))
    {
        result[info.size()].append(info.absoluteFilePath());
    }
    return result;
}

// What the file holds: its extension kinds in order ("CEA-861, DisplayID").
QString ExtensionKinds(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const CLASS_EDID edid(file.readAll());
    QStringList kinds;
    for (CLASS_ABSTRACT_EXTENSION* extension : edid.GetExtensions())
    {
        if (extension->GetExtensionType() == CEA_EXT)
            kinds << QStringLiteral("CEA-861");
        else if (extension->GetExtensionType() == DISPLAY_ID_EXT)
            kinds << QStringLiteral("DisplayID");
    }
    return kinds.isEmpty() ? QStringLiteral("base only") : kinds.join(QStringLiteral(" + "));
}

// The default file of each size: a fixed choice from the real corpus (a
// CEA-861 extension, and DisplayID as well where the size allows both), or,
// when the folder holds another corpus, the first file of the size by name.
QString DefaultFile(const std::map<qint64, QStringList>& files, qint64 size)
{
    static const std::map<qint64, QString> chosen = {
        {128, QStringLiteral("04811195a5fcbadfe24e0b27117bb9f0.bin")},
        {256, QStringLiteral("085a8ca72756d5edc82c388d8853127b.bin")},
        {384, QStringLiteral("1462bc99255438821823496c5a773448.bin")},
        {512, QStringLiteral("0d7390d92e824e59037c380698c7f939.bin")},
    };
    const auto it = files.find(size);
    if (it == files.end() || it->second.isEmpty())
        return QString();
    const auto name = chosen.find(size);
    if (name != chosen.end())
    {
        for (const QString& path : it->second)
        {
            if (QFileInfo(path).fileName() == name->second)
                return path;
        }
    }
    return it->second.first();
}

// The number of rows of the advanced tree and of editors in the panes.
int TreeRows(CLASS_DEZA_ZIZOVI_WINDOW* window)
{
    int rows = 0;
    for (QTreeWidgetItemIterator it(window->GetMainWidget()->GetAdvancedWidget()->GetTree()); *it; ++it)
        ++rows;
    return rows;
}

// The number of widgets of the advanced view (tree, panes and editors).
int PaneWidgets(CLASS_DEZA_ZIZOVI_WINDOW* window)
{
    return static_cast<int>(window->GetMainWidget()->GetAdvancedWidget()->findChildren<QWidget*>().size());
}

// --widgets: the widgets of the advanced view by the editor class that
// directly holds them (the innermost CLASS_ ancestor), largest first.
void PrintWidgetsByEditor(CLASS_DEZA_ZIZOVI_WINDOW* window)
{
    std::map<QString, std::pair<int, int>> byClass; // widgets, instances
    const QList<QWidget*> widgets = window->GetMainWidget()->GetAdvancedWidget()->findChildren<QWidget*>();
    for (QWidget* widget : widgets)
    {
        const QString own = QString::fromLatin1(widget->metaObject()->className());
        if (own.startsWith(QLatin1String("CLASS_")))
            ++byClass[own].second;
        for (QWidget* holder = widget; holder != nullptr; holder = holder->parentWidget())
        {
            const QString name = QString::fromLatin1(holder->metaObject()->className());
            if (name.startsWith(QLatin1String("CLASS_")))
            {
                ++byClass[name].first;
                break;
            }
        }
    }
    std::vector<std::pair<int, QString>> sorted;
    for (const auto& [name, counts] : byClass)
        sorted.push_back({counts.first, name});
    std::sort(sorted.rbegin(), sorted.rend());
    std::printf("  %d widgets; held directly by:\n", static_cast<int>(widgets.size()));
    for (const auto& [count, name] : sorted)
        std::printf("  %6d  %3d x %s\n", count, byClass[name].second, qPrintable(name));
}

// Builds every editor of the advanced view not built yet, as selecting
// every row of the tree would.
void BuildEveryEditor(CLASS_DEZA_ZIZOVI_WINDOW* window)
{
    CLASS_ADVANCED_MODE_WIDGET* view = window->GetMainWidget()->GetAdvancedWidget();
    view->GetEdidWidget()->GetPages();
    for (CLASS_ADVANCED_CEA_WIDGET* pane : view->GetCeaWidgets())
        pane->GetWidgets();
    for (CLASS_ADVANCED_DISPLAYID_WIDGET* pane : view->GetDisplayIdWidgets())
        pane->GetWidgets();
}

// A private configuration folder, temporary folder and working folder: the
// program writes its settings, traces and version file there, not in the
// user's.
struct T_PRIVATE_ENVIRONMENT
{
    QTemporaryDir directory;

    T_PRIVATE_ENVIRONMENT()
    {
        for (const char* name : {"config", "tmp", "work"})
            QDir(directory.path()).mkpath(QString::fromLatin1(name));
        qputenv("XDG_CONFIG_HOME", Path("config").toUtf8());
        qputenv("TMPDIR", Path("tmp").toUtf8());
        QDir::setCurrent(Path("work"));
    }
    QString Path(const char* name) const { return directory.path() + QLatin1Char('/') + QLatin1String(name); }
};

struct T_OPTIONS
{
    QString folder = QStringLiteral(DEZA_CORPUS_DIR);
    int rounds = 10;
    int coldRuns = 5;
    QList<qint64> sizes;
    QStringList files;
    bool all = false;
    bool list = false;
    bool widgets = false;
    bool warmOnly = false;
    qint64 openOnly = 0;
    QString child;
};

// Everything one process measures, with the program's window.
class CLASS_BENCH
{
public:
    explicit CLASS_BENCH(const T_OPTIONS& options) : options(options) {}

    // Shows the program's main window as main() does and waits for the
    // start-up version check to end.
    void AddStartSteps()
    {
        runner.Add({[this]()
                    {
                        controller = new CLASS_DEZA_ZIZOVI(nullptr);
                        controller->Start();
                        // The check goes to a closed port of this machine:
                        // it ends at once, before anything is measured.
                        QObject::connect(controller->GetWindow()->GetUpdater(),
                                         &CLASS_ABSTRACT_UPDATER::SIGNAL_VersionCheckingFinished,
                                         [this]() { versionChecked = true; });
                    },
                    [this]() { return static_cast<QWidget*>(controller->GetWindow()); },
                    [this](double ms) { startMs = ms; }});
        runner.AddAction(
            [this]()
            {
                QElapsedTimer timer;
                timer.start();
                while (!versionChecked && timer.elapsed() < 5000)
                    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                                    50);
                if (!versionChecked)
                    std::fprintf(stderr, "bench_open: the start-up version check did not end\n");
            });
        AddSettle();
    }

    // The unit: an empty QMainWindow of the program window's size.
    void AddEmptyWindowStep(std::function<void(double)> done)
    {
        runner.Add({[this]()
                    {
                        emptyWindow = new QMainWindow();
                        emptyWindow->resize(windowSize);
                        emptyWindow->show();
                    },
                    [this]() { return static_cast<QWidget*>(emptyWindow); }, std::move(done)});
        runner.AddAction(
            [this]()
            {
                delete emptyWindow;
                emptyWindow = nullptr;
            });
        AddSettle();
    }

    // One open of the file into the advanced view; done receives the time.
    void AddOpenStep(const QString& path, std::function<void(double)> done)
    {
        runner.Add({[this, path]()
                    {
                        messagesBefore = messages;
                        controller->LoadEdidFile(path);
                    },
                    [this]() { return static_cast<QWidget*>(controller->GetWindow()); }, std::move(done)});
    }

    // GetEdidData on the filled view: the median of a few calls, in ms.
    double TimeGetEdidData(int calls)
    {
        CLASS_BACKEND_ADVANCED_MODE* backend =
            controller->GetWindow()->GetMainBackend()->GetAdvancedBackend();
        std::vector<double> times;
        for (int i = 0; i < calls; ++i)
        {
            const Clock::time_point start = Clock::now();
            const QByteArray bytes = backend->GetEdidData();
            times.push_back(Milliseconds(Clock::now() - start));
            lastBytes = bytes.size();
        }
        return Median(times);
    }

    // Both space checks on the filled view: the median of a few calls, in ms.
    double TimeSpaceCheck(int calls)
    {
        CLASS_BACKEND_ADVANCED_MODE* backend =
            controller->GetWindow()->GetMainBackend()->GetAdvancedBackend();
        std::vector<double> times;
        for (int i = 0; i < calls; ++i)
        {
            const Clock::time_point start = Clock::now();
            backend->CheckCeaSpace();
            backend->CheckDisplayIdSpace();
            times.push_back(Milliseconds(Clock::now() - start));
        }
        return Median(times);
    }

    // The save of the filled view into the private folder (the file dialog
    // answered at once): the median of a few saves, in ms.
    double TimeSave(int calls)
    {
        CLASS_BACKEND_ADVANCED_MODE* backend =
            controller->GetWindow()->GetMainBackend()->GetAdvancedBackend();
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("bench_save.bin"));
        DialogsSetFileHandler([path](const T_FILE_REQUEST&) { return path; });
        std::vector<double> times;
        for (int i = 0; i < calls; ++i)
        {
            const Clock::time_point start = Clock::now();
            backend->SaveEdid();
            times.push_back(Milliseconds(Clock::now() - start));
        }
        DialogsSetFileHandler(T_FILE_HANDLER());
        return Median(times);
    }

    // Every editor of the view built, as if every row had been selected;
    // done receives the time until the event loop is idle again.
    void AddBuildEveryEditorStep(std::function<void(double)> done)
    {
        // Editors built hidden paint nothing: no paint is waited for.
        runner.Add({[this]() { BuildEveryEditor(controller->GetWindow()); }, nullptr, std::move(done)});
    }

    // Hides (or shows again) the program's window, so the empty window is
    // shown alone and the program's window is not repainted meanwhile.
    void AddProgramWindowVisible(bool visible)
    {
        runner.Add({[this, visible]() { controller->GetWindow()->setVisible(visible); },
                    [this, visible]()
                    { return visible ? static_cast<QWidget*>(controller->GetWindow()) : nullptr; },
                    nullptr});
    }

    void AddSettle()
    {
        runner.Add({[]() {}, nullptr, nullptr});
    }

    void Run(QApplication& application)
    {
        // A message box would wait for a user: it is answered and counted.
        DialogsSetMessageHandler(
            [this](const T_MESSAGE_REQUEST& request)
            {
                if (options.list)
                    std::fprintf(
                        stderr, "  message: %s: %s\n", qPrintable(request.title),
                        qPrintable(QString(request.text).replace(QLatin1Char('\n'), QLatin1Char(' '))));
                ++messages;
                return QMessageBox::Ok;
            });
        runner.Start();
        application.exec();
        DialogsSetMessageHandler(T_MESSAGE_HANDLER());
        delete controller;
        controller = nullptr;
    }

    CLASS_STEP_RUNNER runner;
    const T_OPTIONS& options;
    CLASS_DEZA_ZIZOVI* controller = nullptr;
    QMainWindow* emptyWindow = nullptr;
    QSize windowSize;
    double startMs = 0.0;
    bool versionChecked = false;
    int messages = 0;
    int messagesBefore = 0;
    qsizetype lastBytes = 0;
};

// --child FILE: the cold figures of one fresh process, on one line.
int RunChild(QApplication& application, const T_OPTIONS& options)
{
    CLASS_BENCH bench(options);
    double emptyMs = 0.0;
    double openMs = 0.0;
    double getMs = 0.0;
    // The first window of the process, before the program's window exists.
    bench.windowSize = QSize(1280, 720);
    bench.AddEmptyWindowStep([&emptyMs](double ms) { emptyMs = ms; });
    bench.AddStartSteps();
    bench.AddOpenStep(options.child,
                      [&](double ms)
                      {
                          openMs = ms;
                          getMs = bench.TimeGetEdidData(1);
                      });
    bench.Run(application);
    std::printf("COLD %.4f %.4f %.4f %.4f\n", emptyMs, bench.startMs, openMs, getMs);
    return 0;
}

struct T_COLD
{
    std::vector<double> empty, start, open, get;
};

// Starts this program again with --child for each file, runs times each.
std::map<QString, T_COLD> RunColdProcesses(const QStringList& files, int runs, const QString& folder)
{
    std::map<QString, T_COLD> result;
    for (int run = 0; run < runs; ++run)
    {
        for (const QString& file : files)
        {
            QProcess process;
            process.setProgram(QCoreApplication::applicationFilePath());
            process.setArguments({folder, QStringLiteral("--child"), file});
            process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process.start();
            if (!process.waitForFinished(120000))
            {
                std::fprintf(stderr, "bench_open: a cold process did not finish\n");
                process.kill();
                continue;
            }
            const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
            if (fields.size() != 5 || fields.at(0) != "COLD")
            {
                std::fprintf(stderr, "bench_open: a cold process gave no figures\n");
                continue;
            }
            T_COLD& cold = result[file];
            cold.empty.push_back(fields.at(1).toDouble());
            cold.start.push_back(fields.at(2).toDouble());
            cold.open.push_back(fields.at(3).toDouble());
            cold.get.push_back(fields.at(4).toDouble());
        }
    }
    return result;
}

void Usage()
{
    std::fprintf(stderr, "usage: bench_open [corpus folder] [--rounds N] [--cold-runs N] [--size S]... "
                         "[--file PATH]... [--all] [--list] [--widgets] [--warm-only] [--open-only S]\n");
}

bool ParseOptions(int argc, char** argv, T_OPTIONS& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const bool hasValue = i + 1 < argc;
        if (argument == QLatin1String("--rounds") && hasValue)
            options.rounds = qMax(1, QString::fromLocal8Bit(argv[++i]).toInt());
        else if (argument == QLatin1String("--cold-runs") && hasValue)
            options.coldRuns = qMax(0, QString::fromLocal8Bit(argv[++i]).toInt());
        else if (argument == QLatin1String("--size") && hasValue)
            options.sizes << QString::fromLocal8Bit(argv[++i]).toLongLong();
        else if (argument == QLatin1String("--file") && hasValue)
            options.files << QFileInfo(QString::fromLocal8Bit(argv[++i])).absoluteFilePath();
        else if (argument == QLatin1String("--child") && hasValue)
            options.child = QFileInfo(QString::fromLocal8Bit(argv[++i])).absoluteFilePath();
        else if (argument == QLatin1String("--open-only") && hasValue)
            options.openOnly = QString::fromLocal8Bit(argv[++i]).toLongLong();
        else if (argument == QLatin1String("--all"))
            options.all = true;
        else if (argument == QLatin1String("--list"))
            options.list = true;
        else if (argument == QLatin1String("--widgets"))
            options.list = options.widgets = true;
        else if (argument == QLatin1String("--warm-only"))
            options.warmOnly = true;
        else if (!argument.startsWith(QLatin1String("--")))
            options.folder = QFileInfo(argument).absoluteFilePath();
        else
            return false;
    }
    if (options.sizes.isEmpty())
        options.sizes = {128, 256, 384, 512};
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    T_OPTIONS options;
    if (!ParseOptions(argc, argv, options))
    {
        Usage();
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The start-up version check goes to a closed port of this machine.
    if (qEnvironmentVariableIsEmpty("DEZA_VERSION_FILE_URL"))
        qputenv("DEZA_VERSION_FILE_URL", "https://127.0.0.1:1/~ftp-xml/rorivedorevo.json");
    const T_PRIVATE_ENVIRONMENT environment;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, environment.Path("config"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, environment.Path("config"));

    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    // The empty windows come and go: closing the last one ends no loop here.
    application.setQuitOnLastWindowClosed(false);
    DezaRegisterTypes();
    DezaStartTraceThread(application);
    struct T_STOP_TRACES
    {
        ~T_STOP_TRACES() { DezaStopTraceThread(); }
    } stopTraces;

    if (!options.child.isEmpty())
        return RunChild(application, options);

    // The files: the default of each size, replaced by --file of that size.
    const std::map<qint64, QStringList> corpus = FilesBySize(options.folder);
    std::map<qint64, QStringList> chosen;
    for (qint64 size : options.sizes)
    {
        if (options.list || options.all)
        {
            const auto it = corpus.find(size);
            if (it != corpus.end())
                chosen[size] = it->second;
            continue;
        }
        const QString file = DefaultFile(corpus, size);
        if (!file.isEmpty())
            chosen[size] = {file};
    }
    for (const QString& file : options.files)
    {
        chosen[QFileInfo(file).size()] = {file};
    }
    if (chosen.empty())
    {
        std::fprintf(stderr, "bench_open: no EDID of the chosen sizes in %s\n", qPrintable(options.folder));
        return 1;
    }

    CLASS_BENCH bench(options);
    bench.AddStartSteps();
    bench.runner.AddAction([&bench]() { bench.windowSize = bench.controller->GetWindow()->size(); });

    if (options.list)
    {
        std::printf("%-5s %-38s %-22s %5s %7s %4s %9s\n", "size", "file", "extensions", "rows", "widgets",
                    "msgs", "open ms");
        for (const auto& [size, files] : chosen)
        {
            for (const QString& file : files)
            {
                const qint64 fileSize = size;
                bench.AddOpenStep(
                    file,
                    [&bench, file, fileSize](double ms)
                    {
                        std::printf("%-5lld %-38s %-22s %5d %7d %4d %9.2f\n",
                                    static_cast<long long>(fileSize), qPrintable(QFileInfo(file).fileName()),
                                    qPrintable(ExtensionKinds(file)), TreeRows(bench.controller->GetWindow()),
                                    PaneWidgets(bench.controller->GetWindow()),
                                    bench.messages - bench.messagesBefore, ms);
                        if (bench.options.widgets)
                            PrintWidgetsByEditor(bench.controller->GetWindow());
                    });
            }
        }
        bench.Run(application);
        return 0;
    }

    if (options.openOnly != 0)
    {
        const QString file =
            options.files.isEmpty() ? DefaultFile(corpus, options.openOnly) : options.files.first();
        if (file.isEmpty())
            return 1;
        std::vector<double> times;
        for (int round = 0; round < options.rounds; ++round)
            bench.AddOpenStep(file, [&times](double ms) { times.push_back(ms); });
        bench.Run(application);
        std::printf("open %s: median %.2f ms over %d opens\n", qPrintable(QFileInfo(file).fileName()),
                    Median(times), options.rounds);
        return 0;
    }

    // Warm: one open of every file first (not counted), then the rounds: the
    // empty window, then each file opened twice in a row, the second open
    // measured.
    std::vector<double> emptyTimes;
    std::map<QString, std::vector<double>> openTimes;
    std::map<QString, std::vector<double>> getTimes;
    std::map<QString, std::vector<double>> fullTimes;
    std::map<QString, std::vector<double>> spaceTimes;
    std::map<QString, std::vector<double>> saveTimes;
    std::map<QString, int> rows;
    std::map<QString, int> messages;
    std::map<QString, qsizetype> bytes;
    for (const auto& [size, files] : chosen)
        for (const QString& file : files)
            bench.AddOpenStep(file,
                              [&, file](double)
                              {
                                  rows[file] = TreeRows(bench.controller->GetWindow());
                                  messages[file] = bench.messages - bench.messagesBefore;
                              });
    for (int round = 0; round < options.rounds; ++round)
    {
        bench.AddProgramWindowVisible(false);
        bench.AddEmptyWindowStep([&emptyTimes](double ms) { emptyTimes.push_back(ms); });
        bench.AddProgramWindowVisible(true);
        bench.AddSettle();
        for (const auto& [size, files] : chosen)
            for (const QString& file : files)
            {
                // The view first holds the same EDID: the measured open
                // replaces a pane of the same size whatever came before.
                bench.AddOpenStep(file, nullptr);
                bench.AddOpenStep(file,
                                  [&, file](double ms)
                                  {
                                      openTimes[file].push_back(ms);
                                      getTimes[file].push_back(bench.TimeGetEdidData(20));
                                      spaceTimes[file].push_back(bench.TimeSpaceCheck(20));
                                      saveTimes[file].push_back(bench.TimeSave(5));
                                      bytes[file] = bench.lastBytes;
                                  });
                // Then every other editor: the full time, and the same
                // calls on the view with every editor built.
                bench.AddBuildEveryEditorStep(
                    [&, file](double ms)
                    {
                        fullTimes[file].push_back(openTimes[file].back() + ms);
                        getTimes[file].back() = std::max(getTimes[file].back(), bench.TimeGetEdidData(20));
                        spaceTimes[file].back() = std::max(spaceTimes[file].back(), bench.TimeSpaceCheck(20));
                        saveTimes[file].back() = std::max(saveTimes[file].back(), bench.TimeSave(5));
                    });
            }
    }
    bench.Run(application);

    // Cold: fresh processes, default files only.
    std::map<QString, T_COLD> cold;
    QStringList coldFiles;
    if (!options.warmOnly && options.coldRuns > 0)
    {
        for (qint64 size : options.sizes)
        {
            const auto it = chosen.find(size);
            if (it == chosen.end())
                continue;
            coldFiles << (it->second.size() == 1 ? it->second.first() : DefaultFile(corpus, size));
        }
        cold = RunColdProcesses(coldFiles, options.coldRuns, options.folder);
    }

    const double unit = Median(emptyTimes);
    std::vector<double> coldEmpty;
    for (const auto& [file, figures] : cold)
        coldEmpty.insert(coldEmpty.end(), figures.empty.begin(), figures.empty.end());
    const double coldUnit = Median(coldEmpty);

    std::printf("bench_open: Qt %s, platform %s, corpus %s\n", qVersion(),
                qPrintable(QGuiApplication::platformName()), qPrintable(options.folder));
    std::printf("main window %dx%d; %d warm rounds; %d cold processes per file\n", bench.windowSize.width(),
                bench.windowSize.height(), options.rounds, cold.empty() ? 0 : options.coldRuns);
    std::printf("\nunit: empty QMainWindow %dx%d, construct + show + painted, event loop idle\n",
                bench.windowSize.width(), bench.windowSize.height());
    std::printf("  warm (median of %zu shows in this process)     %8.2f ms\n", emptyTimes.size(), unit);
    if (!coldEmpty.empty())
        std::printf("  cold (first window of a process, median of %zu) %8.2f ms\n", coldEmpty.size(),
                    coldUnit);

    std::printf("\nwarm: open into the advanced view, over the same EDID, medians over %d rounds;\n"
                "      first paint = path -> tree and selected editor painted, event loop idle;\n"
                "      full = first paint + every other editor built, idle again;\n"
                "      x = multiple of the warm empty-window time; GetEdid, space (both checks) and save\n"
                "      in ms, the larger of: after the first paint, with every editor built\n",
                options.rounds);
    std::printf("%-5s %-38s %-20s %5s %4s %9s %7s %9s %7s %9s %9s %9s\n", "size", "file", "extensions",
                "rows", "msgs", "paint ms", "x", "full ms", "x", "GetEdid", "space", "save");
    double worstGet = 0.0;
    double worstSpace = 0.0;
    double worstSave = 0.0;
    for (const auto& [size, files] : chosen)
    {
        std::vector<double> opens;
        std::vector<double> fulls;
        std::vector<double> gets;
        std::vector<double> spaces;
        std::vector<double> saves;
        for (const QString& file : files)
        {
            opens.push_back(Median(openTimes[file]));
            fulls.push_back(Median(fullTimes[file]));
            gets.push_back(Median(getTimes[file]));
            spaces.push_back(Median(spaceTimes[file]));
            saves.push_back(Median(saveTimes[file]));
            worstGet = std::max(worstGet, *std::max_element(getTimes[file].begin(), getTimes[file].end()));
            worstSpace =
                std::max(worstSpace, *std::max_element(spaceTimes[file].begin(), spaceTimes[file].end()));
            worstSave =
                std::max(worstSave, *std::max_element(saveTimes[file].begin(), saveTimes[file].end()));
        }
        if (files.size() == 1)
        {
            const QString& file = files.first();
            std::printf("%-5lld %-38s %-20s %5d %4d %9.2f %7.2f %9.2f %7.2f %9.3f %9.3f %9.3f\n",
                        static_cast<long long>(size), qPrintable(QFileInfo(file).fileName()),
                        qPrintable(ExtensionKinds(file)), rows[file], messages[file], opens[0],
                        opens[0] / unit, fulls[0], fulls[0] / unit, gets[0], spaces[0], saves[0]);
            continue;
        }
        const double open = Median(opens);
        const double full = Median(fulls);
        const auto [openLow, openHigh] = std::minmax_element(opens.begin(), opens.end());
        const auto [fullLow, fullHigh] = std::minmax_element(fulls.begin(), fulls.end());
        std::printf("%-5lld %-38s %-20s %5s %4s %9.2f %7.2f %9.2f %7.2f %9.3f %9.3f %9.3f\n",
                    static_cast<long long>(size),
                    qPrintable(QStringLiteral("all %1 files").arg(files.size())), "", "", "", open,
                    open / unit, full, full / unit, Median(gets), Median(spaces), Median(saves));
        std::printf(
            "      first paint of the files: %.2f .. %.2f ms (%.1f .. %.1f x); full: %.2f .. %.2f ms\n",
            *openLow, *openHigh, *openLow / unit, *openHigh / unit, *fullLow, *fullHigh);
    }
    std::printf("slowest single call over every round and file: GetEdidData %.3f ms, space checks %.3f ms, "
                "save %.3f ms\n",
                worstGet, worstSpace, worstSave);

    if (!cold.empty())
    {
        std::printf("\ncold: first open of a fresh process (main window shown), median of %d processes;\n"
                    "      x = multiple of the cold empty-window time (first window of a process)\n",
                    options.coldRuns);
        std::printf("%-5s %-38s %12s %9s %7s %11s %8s\n", "size", "file", "window ms", "open ms", "x",
                    "GetEdid ms", "x");
        for (const QString& file : coldFiles)
        {
            const T_COLD& figures = cold[file];
            const double open = Median(figures.open);
            const double get = Median(figures.get);
            std::printf("%-5lld %-38s %12.2f %9.2f %7.2f %11.3f %8.3f\n",
                        static_cast<long long>(QFileInfo(file).size()),
                        qPrintable(QFileInfo(file).fileName()), Median(figures.start), open, open / coldUnit,
                        get, get / coldUnit);
        }
        std::printf("(window ms: the program's main window constructed and shown, before the open)\n");
    }
    return 0;
}
