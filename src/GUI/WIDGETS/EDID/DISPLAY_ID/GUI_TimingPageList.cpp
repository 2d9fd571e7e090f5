/*
 * Builds the page list every timing-list editor uses, and the message shown when an Add is
 * refused. MakeTimingPageList puts icons on the buttons, creates the list with the editor and
 * fills its callbacks. createPage builds a timing page, placePage stacks it in the page area, and
 * refuseReason decides each Add. The list's page changes are forwarded as the editor's change
 * signal.
 */
#include "GUI/WIDGETS/EDID/DISPLAY_ID/GUI_TimingPageList.h"

#include "GUI/WIDGETS/EDITOR_KIT/KIT_Icons.h"

QString TimingPageRefusalText()
{
    // %1 becomes the payload limit, 248.
    return QStringLiteral("No room for another timing: a DisplayID data block holds at most %1 bytes.")
        .arg(DISPLAYID_BLOCK_PAYLOAD_LIMIT);
}

CLASS_KIT_PAGE_LIST* MakeTimingPageList(CLASS_ABSTRACT_EDID_WIDGET* editor, QComboBox* pageCombo,
                                        QPushButton* addButton, QPushButton* deleteButton,
                                        QGridLayout* pageArea, int timingType,
                                        const std::function<int()>& payloadWithNewPage, const bool* loading,
                                        const std::function<void(CLASS_TIMING_DATA_WIDGET*)>& onNewPage)
{
    addButton->setIcon(KitSmallButtonIcon(QStringLiteral(":/css_icons/add.svg")));
    deleteButton->setIcon(KitSmallButtonIcon(QStringLiteral(":/css_icons/delete.svg")));

    auto* pageList = new CLASS_KIT_PAGE_LIST(pageCombo, addButton, deleteButton, editor);
    pageList->createPage = [timingType, onNewPage]() -> QWidget*
    {
        // Made without a parent; placePage puts it into the page area afterwards.
        auto* page = new CLASS_TIMING_DATA_WIDGET(QStringLiteral("Timing"), timingType, nullptr);
        if (onNewPage)
            onNewPage(page);
        return page;
    };
    // Every page shares the one cell; only the current one is visible.
    pageList->placePage = [pageArea](QWidget* page) { pageArea->addWidget(page, 0, 0); };
    pageList->refuseTitle = editor->GetTitle();
    pageList->refuseReason = [payloadWithNewPage, loading]()
    {
        // An empty string lets the Add go ahead. With 20-byte timings, for example, 11 pages give
        // (11+1)*20 = 240 and the Add passes, while 12 pages give 260 and it is refused.
        if (*loading || payloadWithNewPage() <= DISPLAYID_BLOCK_PAYLOAD_LIMIT)
            return QString();
        return TimingPageRefusalText();
    };
    // Adding or deleting a page reaches the pane through the same signal that an edit does.
    QObject::connect(pageList, &CLASS_KIT_PAGE_LIST::SIGNAL_PagesChanged, editor,
                     &CLASS_ABSTRACT_EDID_WIDGET::SIGNAL_ConfigurationChanged);
    return pageList;
}
