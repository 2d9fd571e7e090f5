#ifndef KIT_CTABLOCKLIMIT_H
#define KIT_CTABLOCKLIMIT_H

// The size limit of a CTA-861 data block: the header's 5-bit length counts
// at most 31 bytes after the header byte. Editors that can grow a block
// refuse a change past it with this message.

#include <QString>
#include <QWidget>

inline constexpr int KIT_CTA_MAX_PAYLOAD = 31;

// The text of the refusal.
QString KitCtaBlockTooLongText();
// Shows the refusal in a warning box titled with the editor's title.
void KitTellCtaBlockTooLong(QWidget* editor, const QString& title);

#endif // KIT_CTABLOCKLIMIT_H
