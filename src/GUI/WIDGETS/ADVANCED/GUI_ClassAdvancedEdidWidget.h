#ifndef GUI_CLASSADVANCEDEDIDWIDGET_H
#define GUI_CLASSADVANCEDEDIDWIDGET_H

// The pane of the 128-byte base block: one page per section, one shown at a
// time. It coordinates its editors: the confirmation and application of a
// change of EDID version (1.3 / 1.4), the kind of video input handed to the
// feature support editor, and which of the four 18-byte descriptors is
// shown. A switch of version or of the kind of input that changes what the
// video input or feature support section gives is told to the user once.
//
// The pages are built when they are first shown or asked for (the getters
// below build on demand); the version page is built at once. A page the
// loader filled is held until then as a function that fills it, and the
// pane keeps the base block as loaded, whose bytes stand for the pages not
// built yet. Once built, a loaded page still stands for its bytes as loaded
// until the user edits it, run by run (see PageRanges), as the extension
// panes hold their blocks (GUI_HeldEditorRows.h): each run keeps what its
// page's editors gave for it right after the page's fill, and is written
// as loaded while they give the same.

#include <functional>

#include <QByteArray>
#include <QFrame>
#include <QList>
#include <QMap>
#include <QVBoxLayout>
#include <QWidget>

#include "GUI/WIDGETS/ADVANCED/GUI_BlockKinds.h"
#include "GUI/WIDGETS/ADVANCED/GUI_HeldEditorRows.h"
#include "MODULES/QT_TYPES/TYPES_Global.h"

class CLASS_VERSION_REVISION_WIDGET;
class CLASS_VENDOR_PRODUCT_WIDGET;
class CLASS_VIDEO_INPUT_DEF_WIDGET;
class CLASS_SCREEN_SIZE_WIDGET;
class CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET;
class CLASS_FEATURE_SUPPORT_WIDGET;
class CLASS_CHROMACITY_WIDGET;
class CLASS_ESTABLISHED_TIMING_I_II;
class CLASS_STANDARD_TIMING_PARAMETERS_WIDGET;
class CLASS_BLOCK_DESCRIPTOR_WIDGET;
class CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET;

class CLASS_ADVANCED_EDID_WIDGET : public QWidget
{
    Q_OBJECT

public:
    explicit CLASS_ADVANCED_EDID_WIDGET(QWidget* parent = nullptr);
    ~CLASS_ADVANCED_EDID_WIDGET() override;

    // Fills a page of a loaded EDID once it is built.
    typedef std::function<void()> T_FILL;
    // The 128 bytes a built page's editors give, written alone into a base
    // block of the version in force (compared, never saved).
    typedef std::function<QByteArray()> T_OUTPUT;
    // A run of bytes of the base block, first and last included.
    struct T_RANGE
    {
        int first;
        int last;
    };

    // The editors of each page, the page built on demand.
    CLASS_VENDOR_PRODUCT_WIDGET* GetVendorProductWidget() const;
    CLASS_VERSION_REVISION_WIDGET* GetVersionRevisionWidget() const { return versionWidget; }
    CLASS_VIDEO_INPUT_DEF_WIDGET* GetVideoInputDefWidget() const;
    CLASS_SCREEN_SIZE_WIDGET* GetScreenSizeWidget() const;
    CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET* GetDisplayTransfertCaractWidget() const;
    CLASS_FEATURE_SUPPORT_WIDGET* GetFeatureSupportWidget() const;
    CLASS_CHROMACITY_WIDGET* GetChromacityWidget() const;
    CLASS_ESTABLISHED_TIMING_I_II* GetEstablishedTimingWidget() const;
    QMap<int, CLASS_STANDARD_TIMING_PARAMETERS_WIDGET*> GetStandardTimingWidgets() const;
    QMap<int, CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET*> GetBlockDescriptorTypeWidgets() const;
    CLASS_BLOCK_DESCRIPTOR_WIDGET* GetBlockDescriptorWidget() const;
    // The ten pages in page order (index = section kind), all built.
    QList<QWidget*> GetPages() const;

    // The base block as loaded, and the functions that fill each page from
    // it and tell what its editors give (the version page is filled by the
    // loader at once). A page already built is filled at once. Either way
    // what its editors give right after the fill is what "not edited" means
    // for each of its runs.
    void SetLoadedBlock(const QByteArray& block) { loadedBlock = block; }
    QByteArray GetLoadedBlock() const { return loadedBlock; }
    void SetPageFill(T_GUI_EDID_BLOCKS page, T_FILL fill, T_OUTPUT output = T_OUTPUT());
    // True while a run of a page (0 to the count of PageRanges(page) - 1) is
    // written as it was loaded: the loader filled the page, and the page is
    // not built, or is built, not marked edited, and its editors give for
    // the run what they gave right after the fill (a page filled without an
    // output function is held only until it is built). Asking changes
    // nothing. asEdited answers as if every built page had been edited.
    Bool IsRunHeld(SDWord page, int run, Bool asEdited = false) const;
    // The same for every run of a page, in run order (the page's editors
    // asked once).
    QList<Bool> HeldRuns(SDWord page, Bool asEdited = false) const;
    // True while every run of a page is held.
    Bool IsPageHeld(T_GUI_EDID_BLOCKS page, Bool asEdited = false) const;
    // Writes a run's bytes as loaded into a base block.
    void WriteLoadedRun(SDWord page, int run, QByteArray& block) const;

    // The bytes of the base block a page writes, in runs that are edited
    // apart (each standard timing, each descriptor); none for the version
    // page, whose bytes are always its editor's.
    static QList<T_RANGE> PageRanges(SDWord page);
    // Marks every run of a page edited whatever its editors give, for an
    // action of the user that changes how its bytes read (a switch of EDID
    // version), or a page saved otherwise than loaded (the feature byte of
    // an EDID 1.0-1.2). The page is built first.
    void MarkPageEdited(SDWord page);
    // The version the pages follow (the minor version, 3 or 4; 0 before
    // any).
    SDWord GetAppliedVersion() const { return appliedVersion; }

    // Builds a page (hidden unless it is the current one), as when its row
    // is selected before it is shown.
    void PreparePage(SDWord page) { BuildPage(page); }
    // The version of a loaded EDID (the minor version, 3 or 4), applied to
    // the pages at once, as the user's answer would be later.
    void SetLoadedVersion(SDWord newVersion) { ApplyVersion(newVersion); }
    // Shows one page (0 to 9) and hides the others.
    void ShowPage(SDWord page);
    // Shows the host of one descriptor (0 to 3); the first descriptor can
    // only be a detailed timing, so its "Display" choice is disabled.
    void ShowBlockDescriptor(SDWord blockDescriptorIndex);

public slots:
    // Shows one page; while the pane is hidden the page is only remembered
    // and built when the pane is shown.
    void SLOT_ChangeWidget(SDWord currentWidgetIndex);
    // newVersion is the minor version, 3 or 4. Asks the user unless the
    // back-end is loading, answers the version editor and applies the
    // version to the editors that depend on it.
    void SLOT_VersionChanged(SDWord newVersion, Bool onLoading = false);
    void SLOT_DisplayModeChanged(Bool isDigital);

signals:
    void SIGNAL_ChangeVersionResponse(Bool versionChanged);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void InitWidget();
    void ApplyVersion(SDWord newVersion);
    // Builds a page in its place, hidden unless it is the current one, fills
    // it, takes what its editors give for its runs, then gives it the
    // version and kind of input in force. The getters build on demand, hence
    // const.
    void BuildPage(SDWord page) const;
    void CreatePage(SDWord page);
    void ApplyVersionTo(SDWord page);
    // What the page's editors give for each of its runs right now becomes
    // what "not edited" means.
    void TakeFilled(SDWord page);

    // One run of bytes of a page (see PageRanges), held as the extension
    // panes hold a block; its editor is the page, null until built. The
    // page's fill stands in pageFills (one fill serves every run).
    typedef std::function<void(QByteArray& block)> T_WRITE_RUN;
    struct T_RUN
    {
        T_RANGE range;
        QWidget* editor = nullptr;
        T_HELD_ROW<T_WRITE_RUN, QWidget> held;
    };
    const T_RUN* RunOf(SDWord page, int run) const;

    QVBoxLayout* layout;
    // Null for a page not built yet.
    QList<QWidget*> pages;
    T_FILL pageFills[GUI_EDID_BLOCK_COUNT];
    // What each loaded page's editors give; each run's output is its part.
    T_OUTPUT pageOutputs[GUI_EDID_BLOCK_COUNT];
    QList<T_RUN> runs[GUI_EDID_BLOCK_COUNT];
    QByteArray loadedBlock;
    SDWord currentPage = 0;
    // The version applied last (3 or 4, 0 before any), and the kind of video
    // input told last (-1 before any, else 0 analog, 1 digital).
    SDWord appliedVersion = 0;
    SDWord digitalInput = -1;
    CLASS_VERSION_REVISION_WIDGET* versionWidget;
    CLASS_VENDOR_PRODUCT_WIDGET* vendorProductWidget;
    CLASS_VIDEO_INPUT_DEF_WIDGET* videoInputWidget;
    CLASS_SCREEN_SIZE_WIDGET* screenSizeWidget;
    CLASS_DISPLAY_TRANSFERT_CARACT_WIDGET* gammaWidget;
    CLASS_FEATURE_SUPPORT_WIDGET* featureSupportWidget;
    CLASS_CHROMACITY_WIDGET* chromaticityWidget;
    CLASS_ESTABLISHED_TIMING_I_II* establishedTimingWidget;
    QMap<int, CLASS_STANDARD_TIMING_PARAMETERS_WIDGET*> standardTimingWidgets;
    QFrame* standardTimingsPage;
    QFrame* descriptorsPage;
    CLASS_BLOCK_DESCRIPTOR_WIDGET* blockDescriptorWidget;
    QMap<int, CLASS_BLOCK_DESCRIPTOR_TYPE_WIDGET*> blockDescriptorTypeWidgets;
};

#endif // GUI_CLASSADVANCEDEDIDWIDGET_H
