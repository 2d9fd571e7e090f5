#ifndef DEZA_STARTUP_H
#define DEZA_STARTUP_H

// The program's start-up steps, shared by main and its tests.

#include <QApplication>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QThread>

// The help option and the option "e"/"edid" with its value "Edid".
void DezaSetupCommandLine(QCommandLineParser& parser);
// What the command line asks for, told before any application object exists.
enum T_COMMAND_LINE_REQUEST
{
    COMMAND_LINE_RUN,  // start the program
    COMMAND_LINE_HELP, // print the usage and end
    COMMAND_LINE_ERROR // print the error and end
};

// Parses the arguments (the program name first) with the program's options,
// leaving out the options Qt's application object takes for itself
// ("-platform offscreen", "-style fusion", ...).
T_COMMAND_LINE_REQUEST DezaCheckCommandLine(const QStringList& arguments);
// Answers help requests and option errors on the terminal and ends the
// process, before the window system is needed: a core application is enough
// to print them. Returns only when the program is to start.
void DezaAnswerCommandLine(int& argc, char** argv);
// The EDID to load at start-up: the option's value; when that is empty the
// first plain argument; else empty. The parser has already parsed.
QString DezaStartupPath(const QCommandLineParser& parser);
// Registers Bool, Byte, Word, DWord, QWord, SByte, SWord and SDWord with the
// meta-type system, as the names the program's signals use.
void DezaRegisterTypes();
// Names the GUI thread "THREAD_MAIN", creates and starts the trace thread
// "THREAD_TRACES" and hands it to the trace facility; the application's
// about-to-quit signal asks it to exit.
QThread* DezaStartTraceThread(QApplication& application);
// Asks the trace thread to finish and waits for it (at most a few seconds),
// so the last trace lines reach their files before the process ends.
void DezaStopTraceThread();
// The trace thread, null before DezaStartTraceThread and after
// DezaStopTraceThread.
QThread* DezaGetTraceThread();
// Everything after the application object exists: command line, types,
// threads, controller, start-up file and the event loop. arguments holds the
// program name first. Returns the event loop's exit code.
int DezaRunApplication(QApplication& application, const QStringList& arguments);

#endif // DEZA_STARTUP_H
