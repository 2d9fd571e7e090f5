#include "DEZA_ClassDezaZizovi.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonValue>
#include <QVariant>

#include "CONF/CONF_ClassDezaZizoviConf.h"
#include "GUI/GUI_Dialogs.h"
#include "MODULES/QT_EDID/EDID_Helpers.h"
#include "MODULES/QT_TRACES/TRACES_Message.h"

namespace
{
const QSize MINIMUM_WINDOW_SIZE(1280, 720);
const qsizetype BLOCK_SIZE = 128;

// The bytes with the last byte of every whole 128-byte block set to its
// checksum (the 128 bytes then sum to 0 modulo 256). A block whose only fault
// is that byte is then read with its content, so the editors show what the
// file holds and a save writes it back with a right checksum, instead of
// defaults replacing it. A shorter trailing piece is left as it is.
QByteArray WithBlockChecksumsRepaired(QByteArray bytes)
{
    for (qsizetype start = 0; start + BLOCK_SIZE <= bytes.size(); start += BLOCK_SIZE)
    {
        quint8 sum = 0;
        for (qsizetype i = start; i < start + BLOCK_SIZE - 1; ++i)
        {
            sum = static_cast<quint8>(sum + static_cast<quint8>(bytes.at(i)));
        }
        bytes[start + BLOCK_SIZE - 1] = static_cast<char>(static_cast<quint8>(0x100 - sum));
    }
    return bytes;
}
} // namespace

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

QString CLASS_DEZA_ZIZOVI::WhyUnreadable(const QString& edidFilePath)
{
    const QFileInfo fileInfo(edidFilePath);
    if (!fileInfo.exists())
    {
        return QStringLiteral("no such file");
    }
    if (fileInfo.isDir())
    {
        return QStringLiteral("it is a folder");
    }
    // A pipe or a device could block the program or never end.
    if (!fileInfo.isFile())
    {
        return QStringLiteral("it is not a regular file");
    }
    QFile file(edidFilePath);
    if (!file.open(QIODevice::ReadOnly))
    {
        return file.errorString();
    }
    return QString();
}

void CLASS_DEZA_ZIZOVI::LoadEdidFile(const QString& edidFilePath)
{
    // A cancelled dialog gives an empty path: nothing to do.
    if (edidFilePath.isEmpty())
    {
        return;
    }
    // A path that gives no bytes is reported, named as the user gave it;
    // whatever was shown stays.
    QString reason = WhyUnreadable(edidFilePath);
    const QFileInfo fileInfo(edidFilePath);
    QByteArray bytes;
    // Only the last suffix counts, case-sensitively: "a.bin.hex" is hex text,
    // "a.HEX" raw binary.
    if (reason.isEmpty() && fileInfo.suffix() == QStringLiteral("hex"))
    {
        bytes = ReadEdidFromHexFile(edidFilePath);
    }
    else if (reason.isEmpty())
    {
        QFile file(edidFilePath);
        if (file.open(QIODevice::ReadOnly))
        {
            bytes = file.readAll();
            file.close();
        }
        else
        {
            reason = file.errorString();
        }
    }
    if (!reason.isEmpty())
    {
        const QString text = QStringLiteral("Couldn't open ") + edidFilePath + QStringLiteral(": ") + reason;
        TRACE_ERROR(text);
        DialogsTell(window, QMessageBox::Warning, QStringLiteral("Couldn't open EDID file"), text);
        return;
    }

    // The user is told what is wrong with the file as it is; the editors are
    // filled from it with its checksums repaired.
    {
        const CLASS_EDID asRead(bytes);
        if (!asRead.IsValid() || !asRead.GetErrors().isEmpty())
        {
            DialogsTell(nullptr, QMessageBox::Information,
                        QStringLiteral("EDID invalid : ") + fileInfo.fileName(),
                        QStringLiteral("This EDID file is invalid, the blocks loaded maybe incorrect. \n") +
                            asRead.GetErrors());
        }
    }
    const CLASS_EDID edid(WithBlockChecksumsRepaired(bytes));

    if (window)
    {
        // Built on the base title, so a name never chains onto another.
        window->setWindowTitle(fileInfo.fileName() + QStringLiteral(" - ") + window->GetBaseTitle());
        window->SetCurrentFileName(fileInfo.fileName());
    }
    emit SIGNAL_DisplayEdidInformation(edid);
    emit SIGNAL_SaveCurrentEdidData(bytes);
}
