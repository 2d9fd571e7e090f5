#ifndef BACKEND_CLASSBACKENDADVANCEDMODELOADREPORT_H
#define BACKEND_CLASSBACKENDADVANCEDMODELOADREPORT_H

// The words of the message the advanced back-end shows when it opens a file:
// the parts of an EDID named as a user knows them (sections and descriptor
// slots by their rows' names, data blocks by their kinds, detailed timings by
// their formats), and what a rebuild of an extension would not write as it
// was loaded. Not for use outside the back-end.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "MODULES/QT_TYPES/TYPES_Global.h"

namespace ADVANCED_MODE_REPORT
{
// One line when a file holds the EDID again after the declared blocks
// (declared: the base block and its extensions; repeated: the blocks of the
// copy); empty when it does not.
QString DescribeRepeatedBlocks(int declared, int repeated);
// An extension block of a kind the editors do not hold, by its tag:
// "a Display Information extension (tag 0x40)".
QString ExtensionKindName(Byte tag);
// The name of a descriptor slot of the base block (index 0-3) with what it
// holds: "Detailed Descriptor 1, detailed timing 1920x1080 at 60.00 Hz".
QString BaseDescriptorSlotName(int slot, const QByteArray& base);

// What the rebuild of a loaded extension (its frame written from its header
// and rows, every row as loaded) does not write as it was loaded, one line
// per part, each starting with where: "CEA-861 extension 1: ". fits: the
// rebuild fits its 128 bytes.
void DescribeRebuiltCea(const QByteArray& loaded, const QByteArray& rebuilt, Bool fits, const QString& where,
                        QStringList& lines);
void DescribeRebuiltDisplayId(const QByteArray& loaded, const QByteArray& rebuilt, Bool fits,
                              const QString& where, QStringList& lines);

// The parts of a block holding the bytes that differ between what was
// loaded and what is saved, one "name (bytes a-b)" each; the checksums and
// the given bytes are not looked at.
QStringList DifferingBaseParts(const QByteArray& loaded, const QByteArray& saved, const QList<int>& skipped);
QStringList DifferingCeaParts(const QByteArray& loaded, const QByteArray& saved);
QStringList DifferingDisplayIdParts(const QByteArray& loaded, const QByteArray& saved);
} // namespace ADVANCED_MODE_REPORT

#endif // BACKEND_CLASSBACKENDADVANCEDMODELOADREPORT_H
