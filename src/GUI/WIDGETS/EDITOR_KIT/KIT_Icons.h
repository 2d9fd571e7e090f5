#ifndef KIT_ICONS_H
#define KIT_ICONS_H

// Icons of the editors' buttons.

#include <QIcon>
#include <QString>

// The image resource rendered at 10 x 10 pixels (normal mode, off state):
// the icon of the editors' "Add" and "Delete" buttons.
inline QIcon KitSmallButtonIcon(const QString& resource)
{
    return QIcon(QIcon(resource).pixmap(10, 10, QIcon::Normal, QIcon::Off));
}

#endif // KIT_ICONS_H
