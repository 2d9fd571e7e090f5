/*
 * Builds a fixed-size About box arranged as one column: a logo, a grid of version, build and
 * extension entries, a note on the libraries with an outside link, the notices with a licence
 * link, and a Close button. The labels and layouts are all members created in the constructor's
 * initializer list and arranged once by InitWidget. The licence link never leaves the program:
 * ShowLicence creates a read-only text window the first time it is clicked and reuses that window
 * afterwards. GetLicenceWindow returns that window, or null until the licence has been opened.
 */
#include "DEZA_Version.h"
#include "GUI/GUI_ClassAboutWindow.h"

#include <QCoreApplication>
#include <QIcon>
#include <QSpacerItem>

#include "GUI/GUI_LicenceText.h"

namespace
{
// Bold caption shared by the two section headings.
const QString CAPTION_STYLE = QStringLiteral("font-weight: bold; font-size: 15px;");
// White at 70 % opacity: the window is dark, so black entry titles and
// links would hardly show; links take the sheet's light blue.
const QString ENTRY_TITLE_STYLE = QStringLiteral("color: #B3FFFFFF;");
const QString LINK_STYLE = QStringLiteral(" text-decoration: underline; color:#54C8FF;");
// An href made only of a fragment; since this label does not open outside links, a click only
// emits linkActivated.
const QString LICENCE_LINK = QStringLiteral("#licence");

// A zero-size spacer that expands vertically; the three spacers share the spare height of the
// fixed-size window between the sections.
QSpacerItem* NewVerticalSpacer()
{
    return new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
}
} // namespace

// The library note embeds QT_VERSION_STR, the Qt version this build was compiled against, inside
// its link text.
CLASS_ABOUT_WINDOW::CLASS_ABOUT_WINDOW(QWidget* parent)
    : QWidget(parent), mainLayout(), columnLayout(), versionLayout(), libraryLayout(), noticesLayout(),
      versionCaptionLabel(QStringLiteral("Version information")),
      versionTitleLabel(QStringLiteral("Version ")), versionLabel(ProgramVersion()),
      buildTitleLabel(QStringLiteral("Built on ")),
      // The compiler's date ("Jul  6 2023") and time ("11:27:00") of this build.
      buildLabel(QStringLiteral(__DATE__ " " __TIME__)),
      extensionsTitleLabel(QStringLiteral("EDID Extensions ")),
      extensionsLabel(QStringLiteral("CTA Standard - CTA-861-G")),
      librariesCaptionLabel(QStringLiteral("Libraries information")),
      libraryNoteLabel(QStringLiteral("Based on <a href='https://doc.qt.io/qt-6/lgpl.html'><span style=\"") +
                       LINK_STYLE + QStringLiteral("\">Qt6 (" QT_VERSION_STR ") Library</span></a>")),
      makerLabel(QStringLiteral("Quorvia")), logoLabel(),
      rightsLabel(QStringLiteral("Copyright \u00A9 Quorvia. All rights reserved.")),
      licenceLinkLabel(QStringLiteral("<a href='") + LICENCE_LINK + QStringLiteral("'><span style=\"") +
                       LINK_STYLE + QStringLiteral("\">Licence</span></a>")),
      closeButton(QStringLiteral("Close")), licenceWindow(nullptr)
{
    // Styling and layout happen only after every member label exists.
    InitWidget();
}

CLASS_ABOUT_WINDOW::~CLASS_ABOUT_WINDOW() = default;

void CLASS_ABOUT_WINDOW::InitWidget()
{
    // No maximize button in the title bar; the title and close button stay.
    setWindowFlags((windowFlags() & ~Qt::WindowMaximizeButtonHint) | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Together with the removed maximize hint, a fixed size keeps the user from resizing the
    // window.
    setFixedSize(700, 400);
    setWindowTitle(QStringLiteral("About ") + QCoreApplication::applicationName());

    // The logo is taken from the resource SVG and rendered at 180x25 pixels.
    logoLabel.setPixmap(
        QIcon(QStringLiteral(":/LOGO/DEZA_Zizovi.svg")).pixmap(QSize(180, 25), QIcon::Normal, QIcon::Off));

    versionCaptionLabel.setStyleSheet(CAPTION_STYLE);
    librariesCaptionLabel.setStyleSheet(CAPTION_STYLE);
    versionTitleLabel.setStyleSheet(ENTRY_TITLE_STYLE);
    buildTitleLabel.setStyleSheet(ENTRY_TITLE_STYLE);
    extensionsTitleLabel.setStyleSheet(ENTRY_TITLE_STYLE);

    // Two-column grid with one row per entry: the title in column 0 and its value in column 1.
    versionLayout.addWidget(&versionTitleLabel, 0, 0);
    versionLayout.addWidget(&versionLabel, 0, 1);
    versionLayout.addWidget(&buildTitleLabel, 1, 0);
    versionLayout.addWidget(&buildLabel, 1, 1);
    versionLayout.addWidget(&extensionsTitleLabel, 2, 0);
    versionLayout.addWidget(&extensionsLabel, 2, 1);

    libraryNoteLabel.setTextFormat(Qt::RichText);
    libraryNoteLabel.setTextInteractionFlags(Qt::TextBrowserInteraction);
    // Unlike the licence link, this link is handed to the system's browser.
    libraryNoteLabel.setOpenExternalLinks(true);
    libraryLayout.addWidget(&libraryNoteLabel);

    // The licence link opens the licence here, never an outside program.
    licenceLinkLabel.setTextFormat(Qt::RichText);
    licenceLinkLabel.setTextInteractionFlags(Qt::TextBrowserInteraction);
    licenceLinkLabel.setOpenExternalLinks(false);
    // The link text is ignored, because this label has only one link.
    connect(&licenceLinkLabel, &QLabel::linkActivated, this, [this](const QString&) { ShowLicence(); });
    noticesLayout.addWidget(&makerLabel);
    noticesLayout.addWidget(&rightsLabel);
    noticesLayout.addWidget(&licenceLinkLabel);

    columnLayout.addWidget(&logoLabel);
    columnLayout.addWidget(&versionCaptionLabel);
    columnLayout.addLayout(&versionLayout);
    columnLayout.addItem(NewVerticalSpacer());
    columnLayout.addWidget(&librariesCaptionLabel);
    columnLayout.addLayout(&libraryLayout);
    columnLayout.addItem(NewVerticalSpacer());
    columnLayout.addLayout(&noticesLayout);
    columnLayout.addItem(NewVerticalSpacer());
    // Stretch 1 with right alignment keeps the button at the right edge of the column.
    columnLayout.addWidget(&closeButton, 1, Qt::AlignRight);

    mainLayout.addLayout(&columnLayout);
    setLayout(&mainLayout);

    // close only hides the window unless deletion on close is enabled elsewhere.
    connect(&closeButton, &QPushButton::clicked, this, &QWidget::close);
}

QPlainTextEdit* CLASS_ABOUT_WINDOW::GetLicenceWindow() const
{
    return licenceWindow;
}

void CLASS_ABOUT_WINDOW::ShowLicence()
{
    // The window is built only once, so later clicks show it again with the size and scroll
    // position it had.
    if (licenceWindow == nullptr)
    {
        // With this window as its parent, it is deleted together with the About box; the
        // Qt::Window flag still makes it a separate top-level window.
        licenceWindow = new QPlainTextEdit(this);
        // The application sheet colours it (light text on a dark page).
        licenceWindow->setObjectName(QStringLiteral("LicenceText"));
        licenceWindow->setWindowFlags(Qt::Window);
        licenceWindow->setWindowTitle(QStringLiteral("Licence"));
        licenceWindow->setReadOnly(true);
        licenceWindow->setPlainText(GetLicenceText());
        // Wide enough for the text's lines of about 100 characters.
        licenceWindow->resize(860, 560);
    }
    // raise brings a window that is already open back in front.
    licenceWindow->show();
    licenceWindow->raise();
}
