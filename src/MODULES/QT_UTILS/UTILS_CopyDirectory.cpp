#include "MODULES/QT_UTILS/UTILS_CopyDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace
{
// The absolute form of a path that may not exist yet, with the symbolic links
// of its existing part resolved, so that it compares with canonical paths.
QString ResolvedPath(const QString& path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList missing;
    while (!QFileInfo::exists(existing))
    {
        const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
        {
            break;
        }
        missing.prepend(existing.mid(slash + 1));
        existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
    }
    QString resolved = QFileInfo(existing).canonicalFilePath();
    if (resolved.isEmpty())
    {
        resolved = existing;
    }
    for (const QString& part : missing)
    {
        if (!resolved.endsWith(QLatin1Char('/')))
        {
            resolved += QLatin1Char('/');
        }
        resolved += part;
    }
    return resolved;
}

Bool IsSameOrInside(const QString& path, const QString& directory)
{
    if (directory.endsWith(QLatin1Char('/')))
    {
        return path.startsWith(directory);
    }
    return path == directory || path.startsWith(directory + QLatin1Char('/'));
}

Bool CopyTree(const QString& source, const QString& destination)
{
    const QDir sourceDir(source);
    if (!sourceDir.isReadable())
    {
        return false;
    }
    Bool complete = true;
    const QStringList subDirectories =
        sourceDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString& name : subDirectories)
    {
        const QString target = destination + QLatin1Char('/') + name;
        if (!QDir().mkpath(target))
        {
            complete = false;
            continue;
        }
        if (!CopyTree(source + QLatin1Char('/') + name, target))
        {
            complete = false;
        }
    }
    // A symbolic link to a file is copied as the file it points at (a plain
    // file in the copy); linked folders are left out above, since they can
    // lead back into the tree. Dangling links are not listed.
    const QStringList files = sourceDir.entryList(QDir::Files, QDir::Unsorted);
    for (const QString& name : files)
    {
        if (!QFile::copy(source + QLatin1Char('/') + name, destination + QLatin1Char('/') + name))
        {
            complete = false;
        }
    }
    return complete;
}
} // namespace

Bool CopyDirectoryRecursively(const QString& sourceDir, const QString& destinationDir)
{
    if (sourceDir.isEmpty() || destinationDir.isEmpty())
    {
        return false;
    }
    const QFileInfo sourceInfo(sourceDir);
    if (!sourceInfo.isDir())
    {
        return false;
    }
    const QString source = sourceInfo.canonicalFilePath();
    const QString destination = ResolvedPath(destinationDir);
    // A destination inside the source would be copied into itself without end.
    if (source.isEmpty() || IsSameOrInside(destination, source))
    {
        return false;
    }
    if (!QDir().mkpath(destination))
    {
        return false;
    }
    return CopyTree(source, destination);
}
