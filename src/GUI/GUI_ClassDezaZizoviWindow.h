#ifndef GUI_CLASSDEZAZIZOVIWINDOW_H
#define GUI_CLASSDEZAZIZOVIWINDOW_H

// The program's main window: menus, the header bar with the logos, the
// insufficient-space icon and the about button, the scroll area with the mode
// container, the user's file actions (open, drop, new EDID, close), the about
// window, and the version check made once at start-up.

#include <QAction>
#include <QFrame>
#include <QJsonObject>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QString>

#include "BACKEND/BACKEND_ClassMainBackend.h"
#include <memory>

#include "GUI/GUI_ClassAboutWindow.h"
#include "GUI/GUI_ClassMainWidget.h"
#include "MODULES/QT_EDID/EDID_Class.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"
#include "MODULES/QT_UPDATER/UPDATER_ClassUpdaterFromWeb.h"

class CLASS_DEZA_ZIZOVI_WINDOW : public QMainWindow
{
    Q_OBJECT

public:
    explicit CLASS_DEZA_ZIZOVI_WINDOW(QWidget* parent = nullptr);
    ~CLASS_DEZA_ZIZOVI_WINDOW() override;

    void InitWidget();
    // Installs the application style sheet with its palette names replaced.
    void ApplyStyleSheet();
    void SetCurrentFileName(QString name);
    QString GetCurrentFileName() const { return currentFileName; }
    QString GetBaseTitle() const { return baseTitle; }
    void ApplyWindowGeometry(QJsonObject geometry);
    QJsonObject GetWindowGeometry();
    void DisplayEdidInformation(const CLASS_EDID& EDID);
    void SaveCurrentEdidData(const QByteArray& bytes);
    void ShowInsufficientSpaceWarning(Bool show);

    CLASS_MAIN_WIDGET* GetMainWidget() { return mainWidget; }
    CLASS_MAIN_BACKEND* GetMainBackend() { return mainBackend; }
    QFrame* GetHeaderBar() { return headerBar; }
    QLabel* GetInsufficientSpaceLabel() { return insufficientSpaceLabel; }
    QPushButton* GetAboutButton() { return aboutButton; }
    // Built when first shown or asked for.
    CLASS_ABOUT_WINDOW* GetAboutWindow();
    CLASS_UPDATER_FROM_WEB* GetUpdater() { return updater; }

signals:
    void SIGNAL_LoadEdidFile(QString filePath);

public slots:
    void SLOT_NewEdid();
    void SLOT_OpenFile();
    // The end of a version check: a newer version is announced once; the
    // start-up check shows nothing else.
    void SLOT_VersionCheckingFinished(Bool isSuccessfull, Bool moreRecentFound);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The start-up version check, once: sent when the window has first been
    // painted, so its network work does not delay the first screen.
    void StartVersionCheck();

    // Before the advanced pane's content is given up (close, new EDID, a
    // load): when it holds unsaved changes, asks whether to save them. True
    // when the caller may go on: nothing to save, No, or Yes and the file
    // was written; false on Cancel or when the save did not happen.
    Bool SaveOrDiscardChanges();
    // Accepts a drag that carries at least one ".bin" file.
    void AcceptBinDrag(QDropEvent* event);

    QMenu fileMenu;
    QMenu toolsMenu;
    QMenu updateMenu;
    QAction newAction;
    QAction openAction;
    QAction saveAsAction;
    QAction exitAction;
    QAction advancedModeAction;
    QAction wizardModeAction;
    QLabel* statusLabel;
    QPushButton* aboutButton;
    std::unique_ptr<CLASS_ABOUT_WINDOW> aboutWindow;
    CLASS_MAIN_BACKEND* mainBackend;
    CLASS_MAIN_WIDGET* mainWidget;
    QFrame* headerBar;
    QString baseTitle;
    QString currentFileName;
    QLabel* insufficientSpaceLabel;
    CLASS_UPDATER_FROM_WEB* updater;
    Bool automaticCheck;
    Bool versionCheckStarted = false;
    QSettings settings;
};

#endif // GUI_CLASSDEZAZIZOVIWINDOW_H
