#include "BACKEND/BACKEND_ClassWizardMode.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "GUI/GUI_Dialogs.h"
#include "MODULES/QT_TRACES/TRACES_Message.h"

namespace
{
const QString SAVE_FAILED_TITLE = QStringLiteral("Save EDID failed ");

// Reports a failed save to the user and to the trace.
void ReportSaveFailure(const QString& text)
{
    DialogsTell(nullptr, QMessageBox::Warning, SAVE_FAILED_TITLE, text);
}
} // namespace

CLASS_BACKEND_WIZARD_MODE::CLASS_BACKEND_WIZARD_MODE(QObject* parent) : QObject(parent), wizard(nullptr) {}

void CLASS_BACKEND_WIZARD_MODE::UpdateConfiguration(CLASS_APP_WIZARD* wizard, DWord pageType)
{
    Q_UNUSED(pageType);
    this->wizard = wizard;
}

T_WIZARD_CONFIGURATION CLASS_BACKEND_WIZARD_MODE::GetConfiguration() const
{
    return configuration;
}

void CLASS_BACKEND_WIZARD_MODE::SetConfiguration(const T_WIZARD_CONFIGURATION& newConfiguration)
{
    configuration = newConfiguration;
}

Bool CLASS_BACKEND_WIZARD_MODE::ComputeCustomFormat(T_FORMAT_PARAMETERS* out, Word hActive, Word vActive,
                                                    DWord refreshRate, Bool reducedBlanking)
{
    T_CVT_PARAMETERS request;
    request.hActive = hActive;
    request.vActive = vActive;
    request.refreshRate = refreshRate;
    request.margin = 0;
    request.blankingType = reducedBlanking ? CVT_REDUCED_BLANKING_V1 : CVT_CRT;
    request.interlaced = false;
    request.exactClock = true;
    request.hBlankV3 = 80;
    return ComputeCvtFormat(&request, out);
}

QByteArray CLASS_BACKEND_WIZARD_MODE::GetEdidData()
{
    // The stored name follows the product name, as the advanced mode's
    // loader shortens it too; the next check restores it from the page.
    configuration.format.name = ShortenProductName(configuration.format.name);
    return GetEdidData(configuration, QDate::currentDate());
}

void CLASS_BACKEND_WIZARD_MODE::SaveConfiguration()
{
    if (lastSaveDirectory.isEmpty())
    {
        lastSaveDirectory = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    }
    // The dialog adds ".bin" to a name typed without a dot before it asks
    // whether to replace an existing file.
    const QString chosen =
        DialogsGetSaveFileName(nullptr, QStringLiteral("Save Edid"), lastSaveDirectory,
                               QStringLiteral("Binary (*.bin *.dat *.edid)"), QStringLiteral("bin"));
    lastSaveDirectory = chosen;
    if (chosen.isEmpty())
    {
        return;
    }

    // A name that ends with a dot comes back without a suffix: complete it.
    QString path = chosen;
    if (QFileInfo(path).suffix().isEmpty())
    {
        path += path.endsWith(QLatin1Char('.')) ? QStringLiteral("bin") : QStringLiteral(".bin");
    }
    const QString suffix = QFileInfo(path).suffix();
    if (suffix != QLatin1String("bin") && suffix != QLatin1String("dat") && suffix != QLatin1String("edid"))
    {
        ReportSaveFailure(QStringLiteral("Couldn't save this EDID, file extension is invalid."));
        TRACE_ERROR(QStringLiteral("File format is invalid !"));
        return;
    }
    // The dialog confirmed the name it returned, not the completed one.
    if (path != chosen && QFileInfo::exists(path))
    {
        T_MESSAGE_REQUEST request;
        request.icon = QMessageBox::Warning;
        request.title = QStringLiteral("Save Edid");
        request.text =
            QDir::toNativeSeparators(path) + QStringLiteral(" already exists.\nDo you want to replace it?");
        request.buttons = QMessageBox::Yes | QMessageBox::No;
        request.defaultButton = QMessageBox::No;
        if (DialogsAsk(request) != QMessageBox::Yes)
        {
            return;
        }
    }

    // Written to a temporary file that replaces the old one only once it is
    // complete: a failed save leaves the old file as it was. Unbuffered, so
    // that a short write shows here; a buffered one would only be flushed by
    // the commit, which does not notice that a part is missing.
    const QByteArray bytes = GetEdidData();
    QSaveFile file(path);
    QString failure;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    {
        failure = file.errorString();
    }
    else
    {
        const qint64 written = file.write(bytes);
        if (written != bytes.size())
        {
            failure = written < 0 ? file.errorString()
                                  : QStringLiteral("%1 of %2 bytes written").arg(written).arg(bytes.size());
            file.cancelWriting();
        }
        else if (!file.commit())
        {
            failure = file.errorString();
        }
    }
    if (!failure.isEmpty())
    {
        const QString text = QStringLiteral("Couldn't save this EDID to ") + QDir::toNativeSeparators(path) +
                             QStringLiteral(": ") + failure;
        ReportSaveFailure(text);
        TRACE_ERROR(text);
    }
}
