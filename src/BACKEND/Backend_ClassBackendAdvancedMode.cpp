// The advanced back-end: the object, the space checks and the save. The load, the report of what is
// not kept and the assembly are in the sources named after this one.

#include "BACKEND/Backend_ClassBackendAdvancedMode.h"
#include "BACKEND/Backend_ClassBackendAdvancedModeSteps.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "GUI/GUI_Dialogs.h"
#include "MODULES/QT_TRACES/TRACES_Message.h"

using namespace ADVANCED_MODE_STEPS;

namespace
{
const QString SAVE_PATH_KEY = QStringLiteral("RoRiveDorevoSaveOpenPath");
} // namespace

// ---------------------------------------------------------------------------
// The object

CLASS_BACKEND_ADVANCED_MODE::CLASS_BACKEND_ADVANCED_MODE(QObject* parent)
    : QObject(parent), advancedWidget(nullptr), ceaFits(true), displayIdFits(true),
      settings(QStringLiteral("Quorvia"), QStringLiteral("DEZAZizovi"))
{
}

CLASS_BACKEND_ADVANCED_MODE::~CLASS_BACKEND_ADVANCED_MODE() = default;

void CLASS_BACKEND_ADVANCED_MODE::SetAdvancedWidget(CLASS_ADVANCED_MODE_WIDGET* advancedWidget)
{
    this->advancedWidget = advancedWidget;
}

// ---------------------------------------------------------------------------
// Space checks and saving

Bool CLASS_BACKEND_ADVANCED_MODE::CheckCeaSpace()
{
    const int length = GetCeaExtensionsData().size();
    return length <= 4 * BLOCK_SIZE && length % BLOCK_SIZE == 0 && ceaFits;
}

Bool CLASS_BACKEND_ADVANCED_MODE::CheckDisplayIdSpace()
{
    const int length = GetDisplayIdExtensionsData().size();
    return length <= 4 * BLOCK_SIZE && length % BLOCK_SIZE == 0 && displayIdFits;
}

Bool CLASS_BACKEND_ADVANCED_MODE::SaveEdid()
{
    const QString stored = settings.value(SAVE_PATH_KEY).toString();
    savePath = stored.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) : stored;
    // The dialog completes a name without suffix with ".bin", so its own
    // overwrite question covers the name that is written.
    savePath = DialogsGetSaveFileName(nullptr, QStringLiteral("Save Edid"), savePath,
                                      QStringLiteral("Binary (*.bin *.dat *.edid)"), QStringLiteral("bin"));
    if (savePath.isEmpty())
    {
        return false;
    }
    settings.setValue(SAVE_PATH_KEY, savePath);

    QString path = savePath;
    QFileInfo info(path);
    if (info.suffix().isEmpty())
    {
        path += path.endsWith(QLatin1Char('.')) ? QStringLiteral("bin") : QStringLiteral(".bin");
        info = QFileInfo(path);
    }
    const QString suffix = info.suffix();
    if (suffix != QStringLiteral("bin") && suffix != QStringLiteral("dat") &&
        suffix != QStringLiteral("edid"))
    {
        DialogsTell(nullptr, QMessageBox::Warning, QStringLiteral("Save EDID failed "),
                    QStringLiteral("Couldn't save this EDID, file extension is invalid."));
        TRACE_ERROR(QStringLiteral("File format is invalid !"));
        return false;
    }

    const QByteArray bytes = GetEdidData();
    // Written to a temporary file beside the target and renamed over it: a
    // failure at any step leaves an existing file as it was.
    QSaveFile file(path);
    QString failure;
    // Unbuffered: a buffered save file can report a short write as success
    // at commit; here the byte count of the write itself is checked.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    {
        failure = file.errorString();
    }
    else if (file.write(bytes) != bytes.size())
    {
        failure = file.errorString();
        file.cancelWriting();
    }
    else if (!file.commit())
    {
        failure = file.errorString();
    }
    if (!failure.isEmpty())
    {
        DialogsTell(
            nullptr, QMessageBox::Warning, QStringLiteral("Save EDID failed "),
            QStringLiteral("Couldn't save this EDID to %1: %2").arg(QDir::toNativeSeparators(path), failure));
        TRACE_ERROR(QStringLiteral("Couldn't write %1: %2").arg(path, failure));
        return false;
    }
    emit SIGNAL_ChangeFileName(QFileInfo(path).fileName());
    return true;
}
