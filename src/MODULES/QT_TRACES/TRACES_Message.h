#ifndef TRACES_MESSAGE_H
#define TRACES_MESSAGE_H

// The one way every trace message of the program is built:
//   <source path relative to src/, with backslashes> <function>() Line <line> <text>
// e.g. "MODULES\QT_EDID\EDID_Class.cpp SetGamma() Line 812 Invalid EDID".
// TRACE_ERROR is what the rest of the program calls; it fills the path,
// function and line from the call site and traces at level 0.

#include <QString>

#include "MODULES/QT_TRACES/TRACES_ClassWorkerFile.h"

// Converts a compiler file path ("/x/y/src/MODULES/QT_EDID/EDID_Class.cpp")
// to the program's logical form ("MODULES\QT_EDID\EDID_Class.cpp").
QString TraceSourcePath(const char* compilerFilePath);

QString BuildTraceMessage(const char* compilerFilePath, const char* function, int line, const QString& text);

// A source file whose functions belong to another file's class (a class split
// over several .cpp files) defines TRACE_SOURCE_FILE as that file's path before
// its first include, so its traces name the class's main file.
#ifndef TRACE_SOURCE_FILE
#define TRACE_SOURCE_FILE __FILE__
#endif

#define TRACE_ERROR(text) TraceError(BuildTraceMessage(TRACE_SOURCE_FILE, __func__, __LINE__, (text)), 0)

#endif // TRACES_MESSAGE_H
