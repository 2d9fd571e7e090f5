#include "DEZA_Startup.h"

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
