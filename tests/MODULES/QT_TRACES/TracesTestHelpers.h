#ifndef TRACES_TEST_HELPERS_H
#define TRACES_TEST_HELPERS_H

// Small helpers shared by the trace tests: reading files back, capturing the
// standard error stream and checking file modes without following links.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryFile>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace TracesTest
{
inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        return QByteArray();
    }
    return file.readAll();
}

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        file.write(bytes);
    }
}

// Permission bits of the entry itself (a link is not followed); -1 when it
// does not exist.
inline int ModeOf(const QString& path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
    {
        return -1;
    }
    return static_cast<int>(status.st_mode & 07777);
}

inline bool IsSymbolicLink(const QString& path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

// Redirects file descriptor 2 into a temporary file while it lives.
class StderrCapture
{
public:
    StderrCapture()
    {
        file.open();
        std::fflush(stderr);
        savedFd = ::dup(2);
        ::dup2(file.handle(), 2);
    }
    ~StderrCapture() { Stop(); }
    QByteArray Text()
    {
        Stop();
        return ReadAll(file.fileName());
    }

private:
    void Stop()
    {
        if (savedFd >= 0)
        {
            std::fflush(stderr);
            ::dup2(savedFd, 2);
            ::close(savedFd);
            savedFd = -1;
        }
    }
    QTemporaryFile file;
    int savedFd = -1;
};
} // namespace TracesTest

#endif // TRACES_TEST_HELPERS_H
