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

// The wizard's pages by their index in the frame.
constexpr DWord VIDEO_PAGE = 2;
constexpr DWord AUDIO_PAGE = 3;
// The first of the six YCbCr 4:2:0 pixel encodings.
constexpr DWord FIRST_YCC_420_ENCODING = 18;

// 3D and YCbCr 4:2:0 are told for the preferred format's short video
// descriptor, which only a CTA-861 table format has.
Bool HasVideoDescriptor(const T_WIZARD_PLUG_FORMAT& plug)
{
    return plug.formatMode == 0 && plug.format.source == FORMAT_SOURCE_CEA;
}

// Reports a failed save to the user and to the trace.
void ReportSaveFailure(const QString& text)
{
    DialogsTell(nullptr, QMessageBox::Warning, SAVE_FAILED_TITLE, text);
}
} // namespace

CLASS_BACKEND_WIZARD_MODE::CLASS_BACKEND_WIZARD_MODE(QObject* parent) : QObject(parent), wizard(nullptr) {}

void CLASS_BACKEND_WIZARD_MODE::UpdateConfiguration(CLASS_APP_WIZARD* wizard, DWord pageType)
{
    // Every call reads all three pages, whichever page signalled.
    Q_UNUSED(pageType);
    plugInformationText.clear();
    summary.clear();
    this->wizard = wizard;
    if (wizard == nullptr)
    {
        return;
    }
    QString videoInformationText;
    QString audioInformationText;
    const auto appendHint = [this](const QString& message)
    {
        if (!plugInformationText.isEmpty())
        {
            plugInformationText += QLatin1Char('\n');
        }
        plugInformationText += message;
    };

    const T_WIZARD_PLUG_FORMAT plug = wizard->GetPlugFormatPage()->GetPlugFormat();
    // Settled before the video page is read: a format without a short video
    // descriptor takes the 3D choice away.
    const Bool ceaFormat = HasVideoDescriptor(plug);
    wizard->GetVideoSettingsPage()->OfferCeaFormatChoices(ceaFormat);
    const T_WIZARD_VIDEO_SETTINGS video = wizard->GetVideoSettingsPage()->GetVideoSettings();
    const T_WIZARD_AUDIO_SETTINGS audio = wizard->GetAudioSettingsPage()->GetAudioSettings();

    // The preferred format: the chosen row, or the CVT timing of the custom
    // size. A size the generator refuses leaves a record without a clock.
    T_FORMAT_PARAMETERS format;
    if (plug.formatMode == 1)
    {
        ComputeCustomFormat(&format, static_cast<Word>(qBound(0, plug.customHActive, 0xFFFF)),
                            static_cast<Word>(qBound(0, plug.customVActive, 0xFFFF)),
                            plug.refreshRate * 1000u, plug.reducedBlanking);
    }
    else
    {
        format = plug.format;
    }

    configuration.format = format;
    configuration.isCustomFormat = plug.formatMode == 1;
    configuration.noAudio = plug.plugType == WIZARD_PLUG_HDMI && plug.dviMode;
    configuration.formatName = plug.formatName;
    configuration.audioChannels = audio.channels;
    configuration.sampleRates = audio.frequencies;
    configuration.sampleSizes = audio.bitDepths;
    configuration.hdr = video.hdr;
    configuration.threeD = video.threeD;
    configuration.reducedBlanking = plug.reducedBlanking;

    QPushButton* next = wizard->GetNextButton();
    next->setEnabled(true);

    const Bool hasClock = format.pixelClock != 0;
    const Bool fitsDescriptor = FormatFitsDetailedTiming(format);
    // A custom size that the CVT generator refuses gives no timing at all;
    // it has its own message instead of the plug's size checks.
    const Bool customRefused = plug.formatMode == 1 && !hasClock;
    // Messages that refuse the configuration: "Next" is disabled.
    const auto refuse = [&](const QString& message)
    {
        appendHint(message);
        next->setEnabled(false);
    };
    const QString tooHigh = QStringLiteral("Resolution is too high for this interface.");
    const QString noAudioSupport = QStringLiteral("This interface doesn't support audio.");
    const QString ceaNeeded = QStringLiteral(
        "Your configuration needs a CEA extension block that will be automatically added to your EDID file.");
    const QString displayIdNeeded = QStringLiteral("Your configuration needs a DisplayID extension block "
                                                   "that will be automatically added to your EDID file.");

    CLASS_WIZARD_VIDEO_SETTINGS* videoPage = wizard->GetVideoSettingsPage();
    CLASS_WIZARD_AUDIO_SETTINGS* audioPage = wizard->GetAudioSettingsPage();
    switch (plug.plugType)
    {
    case WIZARD_PLUG_ANALOG:
        videoPage->setEnabled(false);
        audioPage->setEnabled(false);
        // An analog display has no interface code (EDID 1.4).
        configuration.interfaceCode = 0;
        configuration.isDigital = false;
        configuration.needsCea = false;
        configuration.needsDisplayId = false;
        if (!customRefused &&
            (format.hActive > 1920 || format.vActive > 1080 || format.refreshRate > 85000 || !fitsDescriptor))
        {
            refuse(tooHigh);
        }
        appendHint(noAudioSupport);
        break;
    case WIZARD_PLUG_DVI:
    {
        videoPage->setEnabled(false);
        audioPage->setEnabled(false);
        configuration.interfaceCode = 1;
        configuration.isDigital = true;
        configuration.needsCea = false;
        configuration.needsDisplayId = false;
        // Single-link DVI at 24 bits a pixel: up to 165 MHz.
        if (!customRefused &&
            (!FormatPassInInterface(&format.pixelClock, VIDEO_INTERFACE_DVI, 8, COLOR_FORMAT_RGB) ||
             !fitsDescriptor))
        {
            refuse(tooHigh);
        }
        appendHint(noAudioSupport);
        break;
    }
    case WIZARD_PLUG_HDMI:
    case WIZARD_PLUG_DISPLAYPORT:
    {
        const Bool hdmi = plug.plugType == WIZARD_PLUG_HDMI;
        videoPage->setEnabled(true);
        audioPage->setEnabled(true);
        configuration.interfaceCode = hdmi ? 2 : 5;
        configuration.isDigital = true;
        configuration.needsCea = true;
        // A format that no detailed timing descriptor holds is described by
        // a DisplayID timing.
        configuration.needsDisplayId = hasClock && !fitsDescriptor;
        appendHint(ceaNeeded);
        if (configuration.needsDisplayId)
        {
            appendHint(displayIdNeeded);
        }
        if (configuration.noAudio)
        {
            appendHint(noAudioSupport);
        }
        if (!videoPage->SLOT_UpdatePixelEncodingList(&format, SDWord(plug.plugType)))
        {
            videoInformationText =
                hdmi ? QStringLiteral("Your configuration only works with HDMI 2.1 or higher.")
                     : QStringLiteral("Your configuration only works with DisplayPort 2.0 or higher.");
        }
        if (!ceaFormat)
        {
            if (!videoInformationText.isEmpty())
            {
                videoInformationText += QLatin1Char('\n');
            }
            videoInformationText += QStringLiteral("3D and YCbCr 4:2:0 need a CEA-861 format.");
            // A 4:2:0 encoding chosen before cannot be written: the video
            // page does not go on until another one is chosen.
            if (video.pixelEncoding >= FIRST_YCC_420_ENCODING && wizard->GetCurrentPage() == VIDEO_PAGE)
            {
                next->setEnabled(false);
            }
        }
        // The audio descriptor needs a rate and a size to declare anything.
        if (!configuration.noAudio &&
            (audio.frequencies.count(true) == 0 || audio.bitDepths.count(true) == 0))
        {
            audioInformationText = QStringLiteral("Check at least one audio frequency and one bit sampling.");
            if (wizard->GetCurrentPage() == AUDIO_PAGE)
            {
                next->setEnabled(false);
            }
        }
        break;
    }
    default:
        break;
    }
    if (customRefused)
    {
        refuse(QStringLiteral("This custom format cannot be generated."));
    }

    const DWord encoding = video.pixelEncoding;
    configuration.pixelEncoding = static_cast<Word>(encoding);
    configuration.is420 = encoding > 17;
    configuration.isYcc444 = encoding >= 6 && encoding <= 11;
    configuration.isYcc = encoding > 5;
    configuration.isBt2020 = video.colorSpace == 1;

    summary = BuildSummary(plug, video, audio, configuration.needsDisplayId);

    wizard->GetPlugFormatPage()->SetInformationText(plugInformationText);
    videoPage->SetInformationText(videoInformationText);
    audioPage->SetInformationText(audioInformationText);
    wizard->GetSummaryPage()->SLOT_UpdateSummaryText(summary);
}

QStringList CLASS_BACKEND_WIZARD_MODE::BuildSummary(const T_WIZARD_PLUG_FORMAT& plug,
                                                    const T_WIZARD_VIDEO_SETTINGS& video,
                                                    const T_WIZARD_AUDIO_SETTINGS& audio, Bool needsDisplayId)
{
    const QString none = QStringLiteral("-");
    QStringList lines = {plug.plugName, QString(), none, none, none, none, none, none};
    if (plug.formatMode == 0)
    {
        lines[1] = plug.formatName;
    }
    else
    {
        lines[1] = QStringLiteral("Custom Format %1x%2 @ %3Hz")
                       .arg(plug.customHActive)
                       .arg(plug.customVActive)
                       .arg(plug.refreshRate);
        if (plug.reducedBlanking)
        {
            lines[1] += QStringLiteral(" RB");
        }
    }
    if (plug.plugType == WIZARD_PLUG_HDMI || plug.plugType == WIZARD_PLUG_DISPLAYPORT)
    {
        lines[2] = QStringLiteral("CEA Extension Block");
        if (needsDisplayId)
        {
            lines[3] = QStringLiteral("DisplayID Extension Block");
        }
        lines[4] = video.pixelEncodingName + QStringLiteral(" / ") + video.colorSpaceName;
        if (video.hdr)
        {
            lines[4] += QStringLiteral("- with HDR activated ");
        }
        // 3D is written for a CTA-861 format only.
        if (video.threeD && HasVideoDescriptor(plug))
        {
            lines[4] += QStringLiteral("- with 3D support");
        }
        if (!(plug.plugType == WIZARD_PLUG_HDMI && plug.dviMode))
        {
            lines[5] = QString::number(audio.channels) + QStringLiteral("x PCM Linear Audio Channels ");
            lines[6] = audio.frequencyNames.join(QStringLiteral(" / "));
            lines[7] = audio.bitDepthNames.join(QStringLiteral(" / "));
        }
    }
    return lines;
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
