#ifndef GUI_TIMINGPAGELIST_H
#define GUI_TIMINGPAGELIST_H

// What the five timing-list editors (DisplayID timing Types I, II, III, V
// and VI) share: one timing page per timing, chosen with a numbered combo,
// added and deleted with "Add" and "Delete"; an Add that would make the block
// longer than a DisplayID data block may be is refused with a message; and
// the conversion between a page and a detailed timing record (blanks on the
// page, back porches in the record).

#include <functional>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QtGlobal>

#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_ClassTimingDataWidget.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_DisplayIdFrame.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_PageList.h"

// Payload bytes a DisplayID data block may carry.
inline constexpr int DISPLAYID_BLOCK_PAYLOAD_LIMIT = 248;

// The page list of a timing-list editor: pages of timingType titled "Timing"
// in pageArea, the combo and buttons connected (queued), each page added or
// deleted relayed as the editor's SIGNAL_ConfigurationChanged. An Add for
// which payloadWithNewPage() exceeds the payload limit is refused with a
// message, except while *loading is true (a load shows every timing of its
// block). onNewPage, when given, runs for every page built.
CLASS_KIT_PAGE_LIST* MakeTimingPageList(CLASS_ABSTRACT_EDID_WIDGET* editor, QComboBox* pageCombo,
                                        QPushButton* addButton, QPushButton* deleteButton,
                                        QGridLayout* pageArea, int timingType,
                                        const std::function<int()>& payloadWithNewPage, const bool* loading,
                                        const std::function<void(CLASS_TIMING_DATA_WIDGET*)>& onNewPage = {});

// The text of the refusal.
QString TimingPageRefusalText();

inline CLASS_TIMING_DATA_WIDGET* TimingPage(const CLASS_KIT_PAGE_LIST* pageList, int index)
{
    return qobject_cast<CLASS_TIMING_DATA_WIDGET*>(pageList->Page(index));
}

// The bits and codes of a timing that no control shows, kept by its page.
template <class TIMING> void KeepReservedBits(CLASS_TIMING_DATA_WIDGET* page, const TIMING& timing)
{
    page->SetKeptBytes(
        QByteArray(reinterpret_cast<const char*>(timing.reserved.bytes), sizeof(timing.reserved.bytes)));
}

template <class TIMING> void ReadReservedBits(const CLASS_TIMING_DATA_WIDGET* page, TIMING& timing)
{
    const QByteArray kept = page->GetKeptBytes();
    for (int i = 0; i < kept.size() && i < static_cast<int>(sizeof(timing.reserved.bytes)); ++i)
        timing.reserved.bytes[i] = static_cast<Byte>(kept.at(i));
}

// A detailed timing (Types I, II and VI) onto a page: the clock in MHz, the
// blanks as front porch + sync width + back porch.
template <class TIMING> void ShowDetailedTiming(CLASS_TIMING_DATA_WIDGET* page, const TIMING& timing)
{
    page->SetPreferred(timing.preferred);
    page->SetInterlaced(timing.interlaced);
    page->SetStereoMode(timing.stereo3dSupport);
    page->PixelClockSpin()->setValue(static_cast<double>(timing.pixelClock) / 1000000.0);
    page->HorizontalActiveSpin()->setValue(timing.hActive);
    page->HorizontalBlankSpin()->setValue(timing.hSyncWidth + timing.hFrontPorch + timing.hBackPorch);
    page->HorizontalFrontPorchSpin()->setValue(timing.hFrontPorch);
    page->HorizontalSyncWidthSpin()->setValue(timing.hSyncWidth);
    page->VerticalActiveSpin()->setValue(timing.vActive);
    page->VerticalBlankSpin()->setValue(timing.vSyncWidth + timing.vFrontPorch + timing.vBackPorch);
    page->VerticalFrontPorchSpin()->setValue(timing.vFrontPorch);
    page->VerticalSyncWidthSpin()->setValue(timing.vSyncWidth);
    page->SetHPolarity(timing.hSyncPositive);
    page->SetVPolarity(timing.vSyncPositive);
    KeepReservedBits(page, timing);
}

// A page into a detailed timing: back porch = blank - front porch - sync
// width (not checked: it may come out negative); the clock in hertz rounded
// to the nearest hertz, so that the MHz shown reach the block exactly.
template <class TIMING> void ReadDetailedTiming(const CLASS_TIMING_DATA_WIDGET* page, TIMING& timing)
{
    timing.preferred = page->IsPreferred();
    timing.interlaced = page->IsInterlaced();
    timing.stereo3dSupport = page->GetStereoMode();
    timing.pixelClock =
        static_cast<decltype(timing.pixelClock)>(qRound64(page->PixelClockSpin()->value() * 1000000.0));
    timing.hActive = page->HorizontalActiveSpin()->value();
    timing.hFrontPorch = page->HorizontalFrontPorchSpin()->value();
    timing.hSyncWidth = page->HorizontalSyncWidthSpin()->value();
    timing.hBackPorch = page->HorizontalBlankSpin()->value() - timing.hFrontPorch - timing.hSyncWidth;
    timing.vActive = page->VerticalActiveSpin()->value();
    timing.vFrontPorch = page->VerticalFrontPorchSpin()->value();
    timing.vSyncWidth = page->VerticalSyncWidthSpin()->value();
    timing.vBackPorch = page->VerticalBlankSpin()->value() - timing.vFrontPorch - timing.vSyncWidth;
    timing.hSyncPositive = page->GetHPolarity();
    timing.vSyncPositive = page->GetVPolarity();
    ReadReservedBits(page, timing);
}

// The block side of a timing-list editor: its list controls, their layout,
// the load of a block's timings into pages and their write-back. An editor
// derives from CLASS_ABSTRACT_EDID_WIDGET first and from this second, builds
// its list with one of the Build calls and gives LoadTimings and WriteTimings
// its own converters between a page and a timing record.
template <class BLOCK> class T_TIMING_LIST_EDITOR : public T_KIT_DISPLAYID_FRAME<BLOCK>
{
protected:
    typedef typename BLOCK::T_TIMING T_TIMING;

    explicit T_TIMING_LIST_EDITOR(BLOCK* block) : T_KIT_DISPLAYID_FRAME<BLOCK>(block) {}
    ~T_TIMING_LIST_EDITOR() = default;

    // Below the editor's title: the "Revision" and "Flags" rows, the caption
    // with the page combo, "Add" and "Delete", then the page area. An Add
    // is refused when payloadWithNewPage() would pass the payload limit.
    void BuildTimingList(CLASS_ABSTRACT_EDID_WIDGET* editor, QGridLayout* mainLayout, int initialRevision,
                         const QString& caption, int timingType,
                         const std::function<int()>& payloadWithNewPage,
                         const std::function<void(CLASS_TIMING_DATA_WIDGET*)>& onNewPage = {})
    {
        pageCombo = new QComboBox(editor);
        pageArea = new QGridLayout();
        addButton = new QPushButton(QStringLiteral("Add"));
        deleteButton = new QPushButton(QStringLiteral("Delete"));
        innerGrid = new QGridLayout();
        mainLayout->addLayout(innerGrid, 1, 0, 1, 8);
        this->AddHeaderRows(innerGrid, initialRevision, true);
        innerGrid->addWidget(new QLabel(caption), 2, 0, 1, 2);
        innerGrid->addWidget(pageCombo, 2, 2, 1, 2);
        innerGrid->addWidget(addButton, 2, 4);
        innerGrid->addWidget(deleteButton, 2, 5);
        innerGrid->addLayout(pageArea, 3, 0, 1, 6);
        pageList = MakeTimingPageList(editor, pageCombo, addButton, deleteButton, pageArea, timingType,
                                      payloadWithNewPage, &loading, onNewPage);
    }

    // The same for a block whose timings all take BLOCK::DESCRIPTOR_SIZE bytes.
    void BuildFixedSizeTimingList(CLASS_ABSTRACT_EDID_WIDGET* editor, QGridLayout* mainLayout,
                                  int initialRevision, const QString& caption, int timingType)
    {
        BuildTimingList(editor, mainLayout, initialRevision, caption, timingType,
                        [this]() { return (pageList->Count() + 1) * BLOCK::DESCRIPTOR_SIZE; });
    }

    // The editor holds block from now on and shows one page per timing, also
    // past the Add limit, then the block's header.
    void LoadTimings(BLOCK* block, void (*showTiming)(CLASS_TIMING_DATA_WIDGET*, const T_TIMING&))
    {
        if (block == nullptr)
            return;
        pageList->Clear();
        this->HoldForLoad(block);
        loading = true;
        for (const T_TIMING& timing : block->GetTimings())
        {
            CLASS_TIMING_DATA_WIDGET* page = qobject_cast<CLASS_TIMING_DATA_WIDGET*>(pageList->Add());
            if (page != nullptr)
                showTiming(page, timing);
        }
        loading = false;
        this->ShowHeader();
    }

    // The pages, in combo order, and the header into the held block.
    void WriteTimings(T_TIMING (*readTiming)(const CLASS_TIMING_DATA_WIDGET*))
    {
        BLOCK* block = this->GetDataBlock();
        if (block == nullptr)
            return;
        QList<T_TIMING> timings;
        for (int i = 0; i < pageCombo->count(); ++i)
            timings.append(readTiming(TimingPage(pageList, i)));
        block->SetTimings(timings);
        this->WriteHeader();
        block->UpdateRawData();
    }

    QGridLayout* innerGrid = nullptr;
    QGridLayout* pageArea = nullptr;
    QComboBox* pageCombo = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* deleteButton = nullptr;
    // The pages, in combo order, and the combo and buttons that drive them.
    CLASS_KIT_PAGE_LIST* pageList = nullptr;
    // True while a load adds the block's timings (no limit applies).
    bool loading = false;
};

#endif // GUI_TIMINGPAGELIST_H
