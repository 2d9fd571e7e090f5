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

#include <QColor>
#include <QDir>
#include <QList>
#include <QPalette>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <QtGlobal>
#include <QtTest>
#include <cmath>
#include <optional>

#include "GUI/GUI_Dialogs.h"

// The folders of one test (the process as a whole has folders of its own
// already, see SUPPORT/PrivateRunFolders.cpp); the process's folders are
// back when it goes.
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
        for (const char* variable : VARIABLES)
        {
            previousValues.append(qEnvironmentVariableIsSet(variable)
                                      ? std::optional<QByteArray>(qgetenv(variable))
                                      : std::nullopt);
        }
        qputenv("XDG_CONFIG_HOME", Path("config").toUtf8());
        qputenv("HOME", Path("home").toUtf8());
        qputenv("TMPDIR", Path("tmp").toUtf8());
        QDir::setCurrent(Path("work"));
        // QSettings keeps the user location it found first: point it here.
        SetSettingsPath(Path("config"));
    }
    ~PrivateEnvironment()
    {
        QDir::setCurrent(previousDirectory);
        for (int i = 0; i < previousValues.size(); ++i)
        {
            if (previousValues.at(i))
            {
                qputenv(VARIABLES[i], *previousValues.at(i));
            }
            else
            {
                qunsetenv(VARIABLES[i]);
            }
        }
        SetSettingsPath(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")
                            ? qEnvironmentVariable("XDG_CONFIG_HOME")
                            : QDir::homePath() + QStringLiteral("/.config"));
    }
    PrivateEnvironment(const PrivateEnvironment&) = delete;
    PrivateEnvironment& operator=(const PrivateEnvironment&) = delete;

    QString Path(const char* name) const
    {
        return directory.path() + QLatin1Char('/') + QString::fromLatin1(name);
    }
    QString Root() const { return directory.path(); }

private:
    // XDG_CONFIG_HOME first: the settings' path follows it.
    static constexpr const char* VARIABLES[] = {"XDG_CONFIG_HOME", "HOME", "TMPDIR"};

    static void SetSettingsPath(const QString& path)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
    }

    QTemporaryDir directory;
    QString previousDirectory;
    QList<std::optional<QByteArray>> previousValues;
};

// Contrast of two opaque colours as the readability guidelines for the web
// define it: 1 (same luminance) to 21 (black on white); body text wants 4.5.
inline double ContrastRatio(const QColor& first, const QColor& second)
{
    const auto luminance = [](const QColor& color)
    {
        const auto channel = [](double value)
        { return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
               0.0722 * channel(color.blueF());
    };
    const double a = luminance(first);
    const double b = luminance(second);
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

// A colour laid over another one (alpha compositing).
inline QColor Over(const QColor& top, const QColor& under)
{
    const double alpha = top.alphaF();
    const double underAlpha = under.alphaF() * (1.0 - alpha);
    const double total = alpha + underAlpha;
    if (total <= 0.0)
    {
        return QColor(0, 0, 0, 0);
    }
    const auto mix = [&](double a, double b) { return float((a * alpha + b * underAlpha) / total); };
    return QColor::fromRgbF(mix(top.redF(), under.redF()), mix(top.greenF(), under.greenF()),
                            mix(top.blueF(), under.blueF()), float(total));
}

// The widget that paints what shows behind a widget: the widget itself when
// it is a window or fills its background, else the nearest such ancestor.
inline const QWidget* PaintingWidget(const QWidget* widget)
{
    while (widget != nullptr && !widget->isWindow() && !widget->autoFillBackground())
    {
        widget = widget->parentWidget();
    }
    return widget;
}

// The colour a widget's role shows on screen. Window is painted by the
// painting widget; Base and Button by the widget itself. A translucent colour
// is laid over the window colour of the painting widgets beneath it.
inline QColor ShownColor(const QWidget* widget, QPalette::ColorRole role)
{
    const QWidget* owner = (role == QPalette::Window) ? PaintingWidget(widget) : widget;
    QColor color = owner->palette().color(role);
    for (const QWidget* below = PaintingWidget(owner->parentWidget());
         color.alpha() < 255 && below != nullptr; below = PaintingWidget(below->parentWidget()))
    {
        color = Over(color, below->palette().color(QPalette::Window));
    }
    color.setAlpha(255);
    return color;
}

// Contrast of a widget's text role on its background role, as shown.
inline double TextContrast(const QWidget* widget, QPalette::ColorRole text, QPalette::ColorRole background)
{
    const QColor shownBackground = ShownColor(widget, background);
    QColor shownText = Over(widget->palette().color(text), shownBackground);
    shownText.setAlpha(255);
    return ContrastRatio(shownText, shownBackground);
}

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
