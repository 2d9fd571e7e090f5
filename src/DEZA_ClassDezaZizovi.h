#ifndef DEZA_CLASSDEZAZIZOVI_H
#define DEZA_CLASSDEZAZIZOVI_H

// The application controller: creates the main window, restores its geometry
// and loads every EDID file the user names (command line, open dialog, drop).

#include <QByteArray>
#include <QObject>
#include <QString>

#include "GUI/GUI_ClassDezaZizoviWindow.h"
#include "MODULES/QT_EDID/EDID_Class.h"

class CLASS_DEZA_ZIZOVI : public QObject
{
    Q_OBJECT

public:
    explicit CLASS_DEZA_ZIZOVI(QObject* parent = nullptr);
    ~CLASS_DEZA_ZIZOVI() override;

    // Creates the window, shows it with its stored geometry and connects it.
    void Start();
    void RestoreWindowGeometry();
    CLASS_DEZA_ZIZOVI_WINDOW* GetWindow() { return window; }

signals:
    // The EDID just loaded; valid only during the emission.
    void SIGNAL_DisplayEdidInformation(const CLASS_EDID& edidObject);
    // The bytes read from the file.
    void SIGNAL_SaveCurrentEdidData(QByteArray currentData);

public slots:
    // Reads the file (".hex" text or raw binary), tells the user when the EDID
    // is invalid and hands it to the advanced mode. An empty path does
    // nothing; a path that cannot be read (missing, a folder, no access) is
    // traced and shown in a warning box, and nothing else changes.
    void LoadEdidFile(const QString& edidFilePath);

private:
    // Why the path gives no bytes to read ("no such file", "it is a
    // folder", the system's reason); empty when it can be read.
    static QString WhyUnreadable(const QString& edidFilePath);

    CLASS_DEZA_ZIZOVI_WINDOW* window;
};

#endif // DEZA_CLASSDEZAZIZOVI_H
