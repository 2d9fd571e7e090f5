#ifndef DEZA_VERSION_H
#define DEZA_VERSION_H

// The program's version: the build's project version, set once in the
// top-level CMakeLists.txt.

#include <QString>

#ifndef DEZA_PROGRAM_VERSION
#error "DEZA_PROGRAM_VERSION comes from the build (project version)"
#endif

inline QString ProgramVersion()
{
    return QStringLiteral(DEZA_PROGRAM_VERSION);
}

#endif // DEZA_VERSION_H
