#include "DEZA_ClassDezaZizovi.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonValue>
#include <QVariant>

#include "CONF/CONF_ClassDezaZizoviConf.h"
#include "GUI/GUI_Dialogs.h"
#include "MODULES/QT_EDID/EDID_Helpers.h"

namespace
{
const QSize MINIMUM_WINDOW_SIZE(1280, 720);
}

CLASS_DEZA_ZIZOVI::CLASS_DEZA_ZIZOVI(QObject* parent) : QObject(parent), window(nullptr)
{
    CreateConfigurationDirectory();
    CheckIfConfigurationFileExistAndIsValid();
}

CLASS_DEZA_ZIZOVI::~CLASS_DEZA_ZIZOVI()
{
    if (window)
    {
        disconnect(window, &CLASS_DEZA_ZIZOVI_WINDOW::SIGNAL_LoadEdidFile, this,
                   &CLASS_DEZA_ZIZOVI::LoadEdidFile);
        // The event loop has ended, so a deferred deletion would never run.
        delete window;
        window = nullptr;
    }
}

void CLASS_DEZA_ZIZOVI::Start()
{
    window = new CLASS_DEZA_ZIZOVI_WINDOW(nullptr);
    RestoreWindowGeometry();
    connect(window, &CLASS_DEZA_ZIZOVI_WINDOW::SIGNAL_LoadEdidFile, this, &CLASS_DEZA_ZIZOVI::LoadEdidFile);
    connect(this, &CLASS_DEZA_ZIZOVI::SIGNAL_DisplayEdidInformation, window,
            &CLASS_DEZA_ZIZOVI_WINDOW::DisplayEdidInformation);
    connect(this, &CLASS_DEZA_ZIZOVI::SIGNAL_SaveCurrentEdidData, window,
            &CLASS_DEZA_ZIZOVI_WINDOW::SaveCurrentEdidData);
}

void CLASS_DEZA_ZIZOVI::RestoreWindowGeometry()
{
    const QVariant geometry = GetJsonValue(QStringLiteral("WINDOW_GEOMETRY_GROUP"));
    if (geometry.isNull())
    {
        window->setMinimumSize(MINIMUM_WINDOW_SIZE);
        window->showMaximized();
        return;
    }
    window->ApplyWindowGeometry(geometry.toJsonValue().toObject());
    window->setMinimumSize(MINIMUM_WINDOW_SIZE);
    window->show();
}

void CLASS_DEZA_ZIZOVI::LoadEdidFile(const QString& edidFilePath)
{
    const QFileInfo fileInfo(edidFilePath);
    // A path to nothing, or to a folder, loads nothing.
    if (edidFilePath.isEmpty() || !fileInfo.isFile())
    {
        return;
    }

    QByteArray bytes;
    // Only the last suffix counts, case-sensitively: "a.bin.hex" is hex text,
    // "a.HEX" raw binary.
    if (fileInfo.suffix() == QStringLiteral("hex"))
    {
        bytes = ReadEdidFromHexFile(edidFilePath);
    }
    else
    {
        QFile file(edidFilePath);
        if (!file.open(QIODevice::ReadOnly))
        {
            return;
        }
        bytes = file.readAll();
        file.close();
    }

    CLASS_EDID edid(bytes);
    if (!edid.IsValid() || !edid.GetErrors().isEmpty())
    {
        DialogsTell(nullptr, QMessageBox::Information,
                    QStringLiteral("EDID invalid : ") + fileInfo.fileName(),
                    QStringLiteral("This EDID file is invalid, the blocks loaded maybe incorrect. \n") +
                        edid.GetErrors());
    }

    if (window)
    {
        window->setWindowTitle(fileInfo.fileName() + QStringLiteral(" - ") + window->windowTitle());
        window->SetCurrentFileName(fileInfo.fileName());
    }
    emit SIGNAL_DisplayEdidInformation(edid);
    emit SIGNAL_SaveCurrentEdidData(bytes);
}
