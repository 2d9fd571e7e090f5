/*
 * Turns a compiler's file path into the program's logical source path and puts that path, the
 * function and the line in front of a trace text, which is how TRACE_ERROR builds its messages.
 */
#include "MODULES/QT_TRACES/TRACES_Message.h"

#include <cstring>

QString TraceSourcePath(const char* compilerFilePath)
{
    QString path = QString::fromUtf8(compilerFilePath ? compilerFilePath : "");
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Keep what follows the last "src/" directory of the source tree.
    const int inTree = path.lastIndexOf(QLatin1String("/src/"));
    if (inTree >= 0)
    {
        path = path.mid(inTree + 5);
    }
    else if (path.startsWith(QLatin1String("src/")))
    {
        path = path.mid(4);
    }
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return path;
}

QString BuildTraceMessage(const char* compilerFilePath, const char* function, int line, const QString& text)
{
    QString message = TraceSourcePath(compilerFilePath);
    message += QLatin1Char(' ');
    message += QString::fromUtf8(function ? function : "");
    message += QLatin1String("() Line ");
    message += QString::number(line);
    message += QLatin1Char(' ');
    message += text;
    return message;
}
