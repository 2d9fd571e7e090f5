#ifndef GUI_CLASSABOUTWINDOW_H
#define GUI_CLASSABOUTWINDOW_H

// The about window: program version, build date and time, the EDID extension
// standards, the Qt library note and the notices, with a link that opens the
// compiled-in licence text in a read-only window. A fixed 700 x 400 top-level
// window without maximize button; "Close" hides it and it can be shown again.

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

class CLASS_ABOUT_WINDOW : public QWidget
{
    Q_OBJECT

public:
    explicit CLASS_ABOUT_WINDOW(QWidget* parent = nullptr);
    ~CLASS_ABOUT_WINDOW() override;

    void InitWidget();

    // The licence window, null until the licence link was first followed.
    QPlainTextEdit* GetLicenceWindow() const;

private:
    void ShowLicence();

    // Members are destroyed in reverse order: the labels and button before
    // the layouts, the inner layouts before the ones that hold them.
    QHBoxLayout mainLayout;
    QVBoxLayout columnLayout;
    QGridLayout versionLayout;
    QVBoxLayout libraryLayout;
    QVBoxLayout noticesLayout;

    QLabel versionCaptionLabel;
    QLabel versionTitleLabel;
    QLabel versionLabel;
    QLabel buildTitleLabel;
    QLabel buildLabel;
    QLabel extensionsTitleLabel;
    QLabel extensionsLabel;
    QLabel librariesCaptionLabel;
    QLabel libraryNoteLabel;
    QLabel makerLabel;
    QLabel logoLabel;
    QLabel rightsLabel;
    QLabel licenceLinkLabel;

    QPushButton closeButton;

    // A child window of this one, made on first use.
    QPlainTextEdit* licenceWindow;
};

#endif // GUI_CLASSABOUTWINDOW_H
