#ifndef UTILS_COPYDIRECTORY_H
#define UTILS_COPYDIRECTORY_H

#include <QString>

#include "MODULES/QT_TYPES/TYPES_Global.h"

// Copies the directory tree sourceDir into destinationDir, which is created
// with its missing parents. Relative paths are taken from the working
// directory. In each directory the sub-directories are copied before the
// plain files; hidden and system entries are left out. A symbolic link to a
// file is copied as the file it points at; a symbolic link to a folder is
// neither followed nor copied (it could lead back into the tree), and a
// dangling link is left out. An existing destination file is never
// overwritten (it keeps its content and counts as not copied).
//
// Nothing is done, and false returned, when the source is not a directory or
// the destination is the source or lies inside it. Otherwise every entry that
// can be copied is, and the result is true only when all of them were.
Bool CopyDirectoryRecursively(const QString& sourceDir, const QString& destinationDir);

#endif // UTILS_COPYDIRECTORY_H
