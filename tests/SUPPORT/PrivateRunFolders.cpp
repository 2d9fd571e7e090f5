// Every test process runs in folders of its own, made before main(): the
// home, configuration, data, cache and runtime folders, the temporary folder
// and the working folder all lie in one new folder below the temporary
// folder the process was started with, removed when the process ends.
//
// So two builds testing side by side, or many copies of one test program,
// never share the program's files: the configuration file and the settings
// ($XDG_CONFIG_HOME), the traces ($TMPDIR/DEZA_ZIZOVI/...), the INI file of
// the update check (in the working folder), Qt's runtime folder. A test that
// wants other folders still sets them itself (PrivateEnvironment, a
// QTemporaryDir as TMPDIR).

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
class T_PRIVATE_RUN_FOLDERS
{
public:
    T_PRIVATE_RUN_FOLDERS()
    {
        const char* inherited = std::getenv("TMPDIR");
        QByteArray pattern = (inherited != nullptr && *inherited != '\0') ? QByteArray(inherited) : "/tmp";
        pattern += "/deza-test-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
        {
            Fail("cannot create the folder of the run below", pattern);
        }
        root = pattern;
        static const struct
        {
            const char* variable;
            const char* folder;
        } folders[] = {{"HOME", "home"},
                       {"XDG_CONFIG_HOME", "config"},
                       {"XDG_DATA_HOME", "data"},
                       {"XDG_CACHE_HOME", "cache"},
                       {"XDG_STATE_HOME", "state"},
                       {"XDG_RUNTIME_DIR", "runtime"},
                       {"TMPDIR", "tmp"}};
        for (const auto& entry : folders)
        {
            const QByteArray path = MakeFolder(entry.folder);
            ::setenv(entry.variable, path.constData(), 1);
        }
        const QByteArray work = MakeFolder("work");
        if (::chdir(work.constData()) != 0)
        {
            Fail("cannot enter", work);
        }
    }
    ~T_PRIVATE_RUN_FOLDERS()
    {
        // Out of the folder before it goes.
        if (::chdir("/") == 0 && !root.isEmpty())
        {
            QDir(QFile::decodeName(root)).removeRecursively();
        }
    }
    T_PRIVATE_RUN_FOLDERS(const T_PRIVATE_RUN_FOLDERS&) = delete;
    T_PRIVATE_RUN_FOLDERS& operator=(const T_PRIVATE_RUN_FOLDERS&) = delete;

private:
    // A folder of the run, mode 0700 (Qt asks that of the runtime folder).
    QByteArray MakeFolder(const char* name)
    {
        const QByteArray path = root + '/' + name;
        if (::mkdir(path.constData(), 0700) != 0)
        {
            Fail("cannot create", path);
        }
        return path;
    }
    [[noreturn]] static void Fail(const char* what, const QByteArray& path)
    {
        std::fprintf(stderr, "test run folders: %s %s: %s\n", what, path.constData(), std::strerror(errno));
        std::exit(2);
    }

    QByteArray root;
};

const T_PRIVATE_RUN_FOLDERS privateRunFolders;
} // namespace
