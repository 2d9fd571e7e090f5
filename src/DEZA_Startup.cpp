#include "DEZA_Startup.h"

#include <QCoreApplication>
#include <QMetaType>

#include "DEZA_ClassDezaZizovi.h"
#include "MODULES/QT_TRACES/TRACES_ClassWorkerFile.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

namespace
{
const int TRACE_THREAD_STOP_TIMEOUT_MS = 3000;

QThread* traceThread = nullptr;

// Waits until the trace thread has written every line queued so far: a
// call queued behind them runs only after them.
void FlushTraces(QThread* thread)
{
    CLASS_WORKER* worker = TracesGetWorker();
    if (worker && thread->isRunning() && worker->thread() == thread)
    {
        QMetaObject::invokeMethod(
            worker, []() {}, Qt::BlockingQueuedConnection);
    }
}

// Options of Qt's application objects, which they take out of the command
// line before the program parses it: those followed by a value, and flags.
const char* const QT_VALUE_OPTIONS[] = {"platform",        "platformpluginpath", "platformtheme", "plugin",
                                        "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
                                        "display",         "geometry",           "title",         "name",
                                        "style",           "stylesheet",         "qmljsdebugger"};
const char* const QT_FLAG_OPTIONS[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The option's name without its one or two leading dashes and its "=value".
QString BareOptionName(const QString& argument)
{
    QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
    return name.left(name.indexOf(QLatin1Char('=')));
}

QStringList WithoutQtOptions(const QStringList& arguments)
{
    QStringList kept;
    for (int index = 0; index < arguments.size(); ++index)
    {
        const QString& argument = arguments.at(index);
        // The program name, plain arguments and everything after "--" stay.
        if (index == 0 || argument.size() < 2 || !argument.startsWith(QLatin1Char('-')))
        {
            kept.append(argument);
            continue;
        }
        if (argument == QStringLiteral("--"))
        {
            kept.append(arguments.mid(index));
            break;
        }
        const QString name = BareOptionName(argument);
        bool isValueOption = false;
        for (const char* option : QT_VALUE_OPTIONS)
        {
            isValueOption = isValueOption || name == QLatin1String(option);
        }
        bool isFlag = false;
        for (const char* option : QT_FLAG_OPTIONS)
        {
            isFlag = isFlag || name == QLatin1String(option);
        }
        if (isValueOption)
        {
            // "-style fusion" takes the next argument, "-style=fusion" not.
            if (!argument.contains(QLatin1Char('=')))
            {
                ++index;
            }
            continue;
        }
        if (!isFlag)
        {
            kept.append(argument);
        }
    }
    return kept;
}

QCommandLineOption EdidOption()
{
    return QCommandLineOption(QStringList{QStringLiteral("e"), QStringLiteral("edid")},
                              QStringLiteral("Edid binary file path to parse at startup"),
                              QStringLiteral("Edid"));
}
} // namespace

void DezaSetupCommandLine(QCommandLineParser& parser)
{
    parser.addHelpOption();
    parser.addOption(EdidOption());
}

T_COMMAND_LINE_REQUEST DezaCheckCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    DezaSetupCommandLine(parser);
    if (!parser.parse(WithoutQtOptions(arguments)))
    {
        return COMMAND_LINE_ERROR;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
    {
        return COMMAND_LINE_HELP;
    }
    return COMMAND_LINE_RUN;
}

void DezaAnswerCommandLine(int& argc, char** argv)
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
    {
        arguments.append(QString::fromLocal8Bit(argv[index]));
    }
    if (DezaCheckCommandLine(arguments) == COMMAND_LINE_RUN)
    {
        return;
    }
    // The parser prints the usage or the error in the standard way, with the
    // program's name, and ends the process.
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    DezaSetupCommandLine(parser);
    parser.process(WithoutQtOptions(application.arguments()));
}

QString DezaStartupPath(const QCommandLineParser& parser)
{
    const QString optionPath = parser.value(QStringLiteral("edid"));
    if (!optionPath.isEmpty())
    {
        return optionPath;
    }
    return parser.positionalArguments().value(0);
}

void DezaRegisterTypes()
{
    qRegisterMetaType<Bool>("Bool");
    qRegisterMetaType<Byte>("Byte");
    qRegisterMetaType<Word>("Word");
    qRegisterMetaType<DWord>("DWord");
    qRegisterMetaType<QWord>("QWord");
    qRegisterMetaType<SByte>("SByte");
    qRegisterMetaType<SWord>("SWord");
    qRegisterMetaType<SDWord>("SDWord");
}

QThread* DezaStartTraceThread(QApplication& application)
{
    QThread::currentThread()->setObjectName(QStringLiteral("THREAD_MAIN"));
    traceThread = new QThread();
    QThread* thread = traceThread;
    // Lines still queued when the program quits are written before the
    // thread's loop ends.
    QObject::connect(&application, &QCoreApplication::aboutToQuit, thread,
                     [thread]()
                     {
                         FlushTraces(thread);
                         thread->exit(0);
                     });
    thread->setObjectName(QStringLiteral("THREAD_TRACES"));
    TracesStart(&application, thread);
    thread->start();
    return thread;
}

void DezaStopTraceThread()
{
    if (!traceThread)
    {
        return;
    }
    // The about-to-quit handler has written the queued lines and ended the
    // thread's loop; a thread whose loop has ended takes no more calls, so
    // only its end is waited for here.
    traceThread->quit();
    if (traceThread->wait(TRACE_THREAD_STOP_TIMEOUT_MS))
    {
        delete traceThread;
    }
    // A thread that did not finish in time is left alone: deleting a
    // running thread would abort the process.
    traceThread = nullptr;
}

QThread* DezaGetTraceThread()
{
    return traceThread;
}

int DezaRunApplication(QApplication& application, const QStringList& arguments)
{
    QCommandLineParser parser;
    DezaSetupCommandLine(parser);
    // Help and unknown options end the program here, before any window.
    parser.process(arguments);
    const QString startupPath = DezaStartupPath(parser);

    DezaRegisterTypes();
    DezaStartTraceThread(application);

    int result = 0;
    {
        CLASS_DEZA_ZIZOVI controller(nullptr);
        controller.Start();
        if (!startupPath.isEmpty())
        {
            controller.LoadEdidFile(startupPath);
        }
        result = application.exec();
    }
    DezaStopTraceThread();
    return result;
}
