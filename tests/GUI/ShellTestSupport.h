#ifndef TESTS_SHELLTESTSUPPORT_H
#define TESTS_SHELLTESTSUPPORT_H

// Helpers for the GUI tests: a private home for the run, and a responder that
// answers the program's modal dialogs through the dialog seam.
//
//   PrivateEnvironment environment;          // XDG_CONFIG_HOME, HOME, TMPDIR, cwd
//   DialogResponder dialogs;
//   dialogs.answers = {QMessageBox::Cancel};  // next message box answers Cancel
//   dialogs.files = {"/tmp/x.bin"};           // next file dialog returns this
//   ... QCOMPARE(dialogs.messages.at(0).title, "...");

#include <QDir>
#include <QSettings>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include "GUI/GUI_Dialogs.h"

class PrivateEnvironment
{
public:
    PrivateEnvironment() : previousDirectory(QDir::currentPath())
    {
        QVERIFY(directory.isValid());
        for (const char* name : {"config", "home", "tmp", "work"})
        {
            QDir(directory.path()).mkpath(QString::fromLatin1(name));
        }
        qputenv("XDG_CONFIG_HOME", Path("config").toUtf8());
        qputenv("HOME", Path("home").toUtf8());
        qputenv("TMPDIR", Path("tmp").toUtf8());
        QDir::setCurrent(Path("work"));
        // QSettings keeps the user location it found first: point it here.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Path("config"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Path("config"));
    }
    ~PrivateEnvironment() { QDir::setCurrent(previousDirectory); }
    PrivateEnvironment(const PrivateEnvironment&) = delete;
    PrivateEnvironment& operator=(const PrivateEnvironment&) = delete;

    QString Path(const char* name) const
    {
        return directory.path() + QLatin1Char('/') + QString::fromLatin1(name);
    }
    QString Root() const { return directory.path(); }

private:
    QTemporaryDir directory;
    QString previousDirectory;
};

class DialogResponder
{
public:
    DialogResponder()
    {
        DialogsSetMessageHandler(
            [this](const T_MESSAGE_REQUEST& request)
            {
                messages.append(request);
                if (!answers.isEmpty())
                {
                    return answers.takeFirst();
                }
                // Without a planned answer: Ok when offered, else Cancel.
                return request.buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Cancel;
            });
        DialogsSetFileHandler(
            [this](const T_FILE_REQUEST& request)
            {
                fileRequests.append(request);
                return files.isEmpty() ? QString() : files.takeFirst();
            });
    }
    ~DialogResponder()
    {
        DialogsSetMessageHandler(T_MESSAGE_HANDLER());
        DialogsSetFileHandler(T_FILE_HANDLER());
    }
    DialogResponder(const DialogResponder&) = delete;
    DialogResponder& operator=(const DialogResponder&) = delete;

    QStringList Titles() const
    {
        QStringList titles;
        for (const T_MESSAGE_REQUEST& request : messages)
        {
            titles.append(request.title);
        }
        return titles;
    }

    QList<QMessageBox::StandardButton> answers;
    QStringList files;
    QList<T_MESSAGE_REQUEST> messages;
    QList<T_FILE_REQUEST> fileRequests;
};

#endif // TESTS_SHELLTESTSUPPORT_H
