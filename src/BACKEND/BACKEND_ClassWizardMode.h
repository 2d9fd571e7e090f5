#ifndef BACKEND_CLASSWIZARDMODE_H
#define BACKEND_CLASSWIZARDMODE_H

// The wizard's back-end: checks the wizard's configuration, and generates and
// saves the EDID it describes.
//
// The generator itself needs no widget and no back-end object:
//
//   QByteArray bytes = CLASS_BACKEND_WIZARD_MODE::GetEdidData(configuration, QDate(2025, 6, 1));
//
// gives the 128, 256 or 384 bytes of the EDID that the configuration
// describes (base block, then a CTA-861 extension for HDMI and DisplayPort,
// then a DisplayID extension when the preferred format needs one), with the
// model year taken from the date. The member GetEdidData() runs it on the
// stored configuration with today's date. Its body is in
// BACKEND_ClassWizardModeEdid.cpp.

#include <QByteArray>
#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>

#include "GUI/WIDGETS/WIZARD/GUI_ClassAppWizard.h"
#include "GUI/WIDGETS/WIZARD/GUI_WizardConfiguration.h"
#include "GUI/WIDGETS/WIZARD/GUI_WizardPageRecords.h"
#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_Format.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_BACKEND_WIZARD_MODE : public QObject
{
    Q_OBJECT

public:
    explicit CLASS_BACKEND_WIZARD_MODE(QObject* parent = nullptr);

    // Reads the wizard's pages and checks the configuration they describe:
    // stores it, writes the plug and video hints, enables or disables the
    // video and audio pages and "Next", and fills the summary page.
    void UpdateConfiguration(CLASS_APP_WIZARD* wizard, DWord pageType);
    // The eight summary lines of the three page records.
    static QStringList BuildSummary(const T_WIZARD_PLUG_FORMAT& plug, const T_WIZARD_VIDEO_SETTINGS& video,
                                    const T_WIZARD_AUDIO_SETTINGS& audio, Bool needsDisplayId);
    QString GetPlugInformationText() const { return plugInformationText; }
    QStringList GetSummary() const { return summary; }
    // A copy of the configuration of the last check.
    T_WIZARD_CONFIGURATION GetConfiguration() const;
    // Replaces the stored configuration, as a check would (tests, and callers
    // that check a configuration themselves).
    void SetConfiguration(const T_WIZARD_CONFIGURATION& newConfiguration);
    // The CVT timing of a custom size: reduced blanking version 1 or CRT
    // blanking, exact clock, no margin, progressive; refreshRate in mHz.
    // Returns the CVT generator's flag (true when H active was rounded down to
    // a multiple of 8, or when a zero size or rate left out untouched). A size
    // whose timing exceeds the record's fields (65535x65535) is refused: out
    // is left untouched and the result is false, so a caller starts from a
    // zeroed record and tests its pixel clock.
    Bool ComputeCustomFormat(T_FORMAT_PARAMETERS* out, Word hActive, Word vActive, DWord refreshRate,
                             Bool reducedBlanking);
    // The EDID of the stored configuration, with today's date. Shortens the
    // stored format name to the product name it writes.
    QByteArray GetEdidData();
    // Asks for a path, generates the EDID and writes it.
    void SaveConfiguration();
    // Where the next save dialog starts.
    QString GetLastSaveDirectory() const { return lastSaveDirectory; }

    // ----- The generator (no widget, no state) ---------------------------------

    // The EDID bytes of a configuration. today gives the model year (byte
    // 17). The configuration is taken as the check leaves it, with these rules
    // applied on top so that no configuration gives a contradicting EDID:
    // - a digital plug with a CTA-861 extension whose preferred format does
    //   not fit a detailed timing descriptor (FormatFitsDetailedTiming) gets
    //   a DisplayID extension for it, needsDisplayId or not; a format without
    //   a pixel clock gets none;
    // - descriptor 0 holds the preferred format when it fits, else the
    //   1920x1080 60 Hz CTA-861 timing (traced when no DisplayID extension
    //   carries the format);
    // - an analog display is an EDID 1.4 RGB colour display, whatever
    //   interfaceCode holds; DVI (interfaceCode 1) is RGB 4:4:4 at 8 bits per
    //   colour, whatever pixelEncoding holds;
    // - 3D and the YCbCr 4:2:0 capability map are written for a CTA-861
    //   format only, whose short video descriptor they point at.
    // - the DisplayID section is the EDID's base section and names a
    //   standalone display: after the preferred timing it carries a display
    //   parameters block (the base block's size and gamma, the format's
    //   pixels, the configured depth) and, for HDMI and DisplayPort, a display
    //   interface block (the plug and the depths per encoding).
    static QByteArray GetEdidData(const T_WIZARD_CONFIGURATION& configuration, const QDate& today);
    // True when an 18-byte detailed timing descriptor holds the format:
    // actives up to 4095, a pixel clock up to 655.35 MHz, and blankings,
    // porches and syncs within their fields (3840x2160 at 50 Hz has a
    // horizontal front porch of 1056 pixels, one more bit than the field).
    // The check uses it too: a digital plug needs DisplayID exactly when this
    // is false.
    static Bool FormatFitsDetailedTiming(const T_FORMAT_PARAMETERS& format);
    // The product name written for a format name: longer than 13 characters,
    // it loses its blanks, then every word that starts with a capital letter,
    // and is finally cut to 13 characters.
    static QString ShortenProductName(const QString& name);
    // The TMDS rate (MHz) that the HDMI vendor-specific blocks start from:
    // the pixel clock rounded up to whole MHz, then to the multiple of 5
    // above it (148.5 MHz gives 150, 150 MHz gives 155).
    static DWord ComputeTmdsRate(QWord pixelClock);

private:
    CLASS_APP_WIZARD* wizard;
    QString plugInformationText;
    QStringList summary;
    T_WIZARD_CONFIGURATION configuration;
    QString lastSaveDirectory;
};

#endif // BACKEND_CLASSWIZARDMODE_H
