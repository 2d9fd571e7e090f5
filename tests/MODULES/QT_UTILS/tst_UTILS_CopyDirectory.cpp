/*
 * Tests CopyDirectoryRecursively on trees built inside a temporary folder. Build turns a compact
 * notation into folders, files and symbolic links, and Listing turns a folder back into the same
 * notation. That lets an expected tree be compared as a sorted string list. Copy sets up the
 * source, an optional existing destination, a "via-link" link to the source and an "outside.txt"
 * beside it. It then checks the return value, the resulting tree and that the source is unchanged.
 * A last test copies with relative paths resolved against the current directory.
 */
#include <QtTest>

#include "MODULES/QT_UTILS/UTILS_CopyDirectory.h"

namespace
{
// Builds entries under a folder: "name/" a folder, "name=text" a file,
// "name->target" a symbolic link (%R in the target stands for the folder).
Bool Build(const QString& folder, const QStringList& entries)
{
    for (const QString& entry : entries)
    {
        // Link entries are tested first because "outside->/" also ends with '/' and would
        // otherwise be taken for a folder.
        if (entry.contains(QStringLiteral("->")))
        {
            const QStringList sides = entry.split(QStringLiteral("->"));
            QString target = sides.at(1);
            target.replace(QStringLiteral("%R"), folder);
            // QFile::link(target, name) makes name point at target; a target that does not exist,
            // such as "%R/none", still gives a dangling link.
            if (!QFile::link(target, folder + QLatin1Char('/') + sides.at(0)))
            {
                return false;
            }
        }
        else if (entry.endsWith(QLatin1Char('/')))
        {
            if (!QDir().mkpath(folder + QLatin1Char('/') + entry))
            {
                return false;
            }
        }
        else
        {
            const QStringList sides = entry.split(QLatin1Char('='));
            const QString path = folder + QLatin1Char('/') + sides.at(0);
            // Making the parent here lets "sub/b.txt=B" stand without an earlier "sub/" entry.
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(sides.at(1).toUtf8()) < 0)
            {
                return false;
            }
        }
    }
    return true;
}

// Every entry under the folder, sorted, in the notation of Build (links
// without their target); "<missing>" when the folder does not exist.
QStringList Listing(const QString& folder)
{
    // A missing path and a file both give "<missing>".
    if (!QFileInfo(folder).isDir())
    {
        return {QStringLiteral("<missing>")};
    }
    QStringList entries;
    // Hidden and system entries are listed too, so the hidden-entries row shows that the copy
    // skipped them, not that the listing hid them.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = QDir(folder).relativeFilePath(info.filePath());
        // The link test comes before isDir because QFileInfo::isDir follows links, and a link to a
        // folder would otherwise be listed as a folder.
        if (info.isSymLink())
        {
            entries.append(relative + QStringLiteral("->"));
        }
        else if (info.isDir())
        {
            entries.append(relative + QLatin1Char('/'));
        }
        else
        {
            QFile file(info.filePath());
            file.open(QIODevice::ReadOnly);
            entries.append(relative + QLatin1Char('=') + QString::fromUtf8(file.readAll()));
        }
    }
    // Sorting makes the result independent of iteration order; "sub/" sorts just before
    // "sub/b.txt=B".
    entries.sort();
    return entries;
}
} // namespace

class tst_UTILS_CopyDirectory : public QObject
{
    Q_OBJECT

private slots:
    void Copy_data();
    void Copy();
    void RelativePathsFromTheWorkingDirectory();
};

// "result" is the expected return value, and "copied" is the Listing of the target afterwards.
void tst_UTILS_CopyDirectory::Copy_data()
{
    QTest::addColumn<QStringList>("source");
    // Entries made in the destination before the copy; "<none>" leaves it missing.
    QTest::addColumn<QStringList>("destination");
    // Where to copy to: a folder of the test root, %S standing for the source.
    QTest::addColumn<QString>("target");
    QTest::addColumn<Bool>("result");
    QTest::addColumn<QStringList>("copied");

    const QStringList missing{QStringLiteral("<none>")};
    const QString dest = QStringLiteral("dest");

    QTest::newRow("nested tree with an empty folder")
        << QStringList{"a.txt=A", "sub/b.txt=B", "sub/deeper/c.txt=C", "empty/"} << missing << dest << true
        << QStringList{"a.txt=A", "empty/", "sub/", "sub/b.txt=B", "sub/deeper/", "sub/deeper/c.txt=C"};
    QTest::newRow("files only into a missing destination")
        << QStringList{"a.txt=A", "b.txt=B"} << missing << dest << true << QStringList{"a.txt=A", "b.txt=B"};
    QTest::newRow("into an existing destination")
        << QStringList{"a.txt=A", "sub/b.txt=B"} << QStringList{"old.txt=O"} << dest << true
        << QStringList{"a.txt=A", "old.txt=O", "sub/", "sub/b.txt=B"};
    // The call returns false because files already exist there, yet b.txt is still copied and the
    // two existing files keep their old text.
    QTest::newRow("an existing file keeps its content")
        << QStringList{"a.txt=A", "b.txt=B", "sub/c.txt=C"} << QStringList{"a.txt=old", "sub/c.txt=older"}
        << dest << false << QStringList{"a.txt=old", "b.txt=B", "sub/", "sub/c.txt=older"};
    // A target several levels below a missing folder is created in full.
    QTest::newRow("empty source") << QStringList{"empty/"} << missing << QStringLiteral("dest/deeper/still")
                                  << true << QStringList{"empty/"};
    // link-to-file becomes a plain file holding A. The loop, the link to "/" and the dangling link
    // leave nothing in the copy.
    QTest::newRow("a link to a file is copied as that file; linked folders are not followed")
        << QStringList{"a.txt=A", "link-to-file->%R/a.txt", "loop->%R", "outside->/", "dangling->%R/none"}
        << missing << dest << true << QStringList{"a.txt=A", "link-to-file=A"};
    // to-root-file reaches the outside.txt that Copy writes beside the source, so its copy holds
    // O.
    QTest::newRow("a link to a file in a sub-folder and to a file outside the source")
        << QStringList{"sub/b.txt=B", "sub/to-b->%R/sub/b.txt", "to-root-file->%R/../outside.txt"} << missing
        << dest << true << QStringList{"sub/", "sub/b.txt=B", "sub/to-b=B", "to-root-file=O"};
    QTest::newRow("hidden entries are left out") << QStringList{"a.txt=A", ".hidden=H", ".config/x=X"}
                                                 << missing << dest << true << QStringList{"a.txt=A"};
    // A target below the source is refused before anything is made, so the target stays missing.
    QTest::newRow("destination inside the source")
        << QStringList{"a.txt=A", "sub/b.txt=B"} << missing << QStringLiteral("%S/sub/copy") << false
        << QStringList{"<missing>"};
    // Copy skips the target listing for this row, since the target is the source; only the
    // unchanged source is checked.
    QTest::newRow("destination is the source")
        << QStringList{"a.txt=A"} << missing << QStringLiteral("%S") << false << QStringList{"a.txt=A"};
    // via-link is a link to the source made by Copy, so this target lies inside the source even
    // though its path text does not start with it.
    QTest::newRow("destination inside the source through a link")
        << QStringList{"a.txt=A", "sub/"} << missing << QStringLiteral("via-link/sub/copy") << false
        << QStringList{"<missing>"};
    QTest::newRow("missing source") << QStringList{"<none>"} << missing << dest << false
                                    << QStringList{"<missing>"};
    QTest::newRow("source is a file")
        << QStringList{"<file>"} << missing << dest << false << QStringList{"<missing>"};
}

void tst_UTILS_CopyDirectory::Copy()
{
    QFETCH(QStringList, source);
    QFETCH(QStringList, destination);
    QFETCH(QString, target);
    QFETCH(Bool, result);
    QFETCH(QStringList, copied);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString sourcePath = root.filePath(QStringLiteral("source"));
    // The marker builds "source" as a file directly under the root.
    if (source == QStringList{QStringLiteral("<file>")})
    {
        QVERIFY(Build(root.path(), {QStringLiteral("source=not a folder")}));
    }
    else if (source != QStringList{QStringLiteral("<none>")})
    {
        QVERIFY(QDir().mkpath(sourcePath));
        QVERIFY(Build(sourcePath, source));
    }
    if (destination != QStringList{QStringLiteral("<none>")})
    {
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("dest"))));
        QVERIFY(Build(root.filePath(QStringLiteral("dest")), destination));
    }
    // Made for every row, even when the source is missing, in which case the link dangles.
    QVERIFY(QFile::link(sourcePath, root.filePath(QStringLiteral("via-link"))));
    // A file beside the source, for links that point out of it.
    QVERIFY(Build(root.path(), {QStringLiteral("outside.txt=O")}));
    // Snapshot taken before the copy, for the final check that the source is untouched.
    const QStringList sourceBefore = Listing(sourcePath);

    QString targetPath = target;
    targetPath.replace(QStringLiteral("%S"), sourcePath);
    // "%S" targets are already absolute; the others are taken relative to the test root.
    if (QFileInfo(targetPath).isRelative())
    {
        targetPath = root.filePath(targetPath);
    }
    QCOMPARE(CopyDirectoryRecursively(sourcePath, targetPath), result);
    // When the target is the source, its listing is the one the last check covers.
    if (targetPath != sourcePath)
    {
        QCOMPARE(Listing(targetPath), copied);
    }
    // The source is never changed.
    QCOMPARE(Listing(sourcePath), sourceBefore);
}

// Both arguments are relative, so they must be resolved against the current directory, which is
// set to the test root for the call only.
void tst_UTILS_CopyDirectory::RelativePathsFromTheWorkingDirectory()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("tree/sub"))));
    QVERIFY(Build(root.filePath(QStringLiteral("tree")),
                  {QStringLiteral("a.txt=A"), QStringLiteral("sub/b.txt=B")}));

    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root.path()));
    const Bool copied = CopyDirectoryRecursively(QStringLiteral("tree"), QStringLiteral("out/copy"));
    // Restored before any check, because a failing QVERIFY returns at once and would otherwise
    // leave the process in a directory that is about to be removed.
    QDir::setCurrent(previous);

    QVERIFY(copied);
    QCOMPARE(Listing(root.filePath(QStringLiteral("out/copy"))),
             (QStringList{"a.txt=A", "sub/", "sub/b.txt=B"}));
    // Nothing was made inside the source.
    QCOMPARE(Listing(root.filePath(QStringLiteral("tree"))), (QStringList{"a.txt=A", "sub/", "sub/b.txt=B"}));
}

// No application object is needed for file operations.
QTEST_APPLESS_MAIN(tst_UTILS_CopyDirectory)
#include "tst_UTILS_CopyDirectory.moc"
