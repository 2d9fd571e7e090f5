#ifndef EDID_PARTNAMES_H
#define EDID_PARTNAMES_H

// Names of the parts of an EDID in a user's words, for the texts that tell the
// user what a file holds: a detailed timing by its format, a base-block
// descriptor by its kind, a CTA-861 or DisplayID data block by its tag (and
// its first timing where it carries timings), and the header bytes of the
// extensions.
//
// Every function is pure: it reads only the bytes it is given, never past
// their end, and never fails. A part that is cut short or holds values that
// cannot be decoded still gets a name, from what can be read.

#include <QByteArray>
#include <QString>

#include "MODULES/QT_TYPES/TYPES_Global.h"

// An 18-byte detailed timing descriptor named by its format: "1920x1080 at
// 59.93 Hz" (the refresh rate is the pixel clock over H total x V total, with
// two decimals, a half rounded up). An interlaced timing gives its frame
// height and its field rate: "1920x1080i at 60.00 Hz". Totals of 0 give the
// size alone ("1920x1080"). A pixel clock of 0 (a display descriptor) or
// fewer than 18 bytes give an empty string.
QString DetailedTimingName(const QByteArray& dtd);

// An 18-byte descriptor of the base block: "detailed timing 1920x1080 at
// 60.00 Hz", or a display descriptor by its tag (byte 3): "display range
// limits", "display product name \"DELL U2415\"" (the three text descriptors
// with their text when it is printable), "manufacturer specified descriptor
// (tag 0x0A)", "reserved descriptor tag 0x11".
QString BaseDescriptorName(const QByteArray& descriptor);

// A CTA-861 data block given from its header byte (bits 7-5 the tag, bits 4-0
// the payload length): "Video Data Block", "HDMI Forum Vendor-Specific Data
// Block", "Vendor-Specific Data Block (OUI 00-1A-2B)", "HDR Static Metadata
// Data Block", "DisplayID Type VII Video Timing Data Block: 3840x2160 at
// 60.00 Hz", "extended tag 9 data block (reserved)".
QString CeaDataBlockName(const QByteArray& block);

// A DisplayID data block given from its tag byte (byte 0 the tag, byte 1 the
// revision, byte 2 the payload length). sectionVersion is byte 1 of the
// section header (0x12 and 0x13 for DisplayID 1.x, 0x20 and above for 2.x);
// it only chooses the suffix of the vendor-specific blocks. The detailed,
// formula-based timing blocks add their first timing and how many follow:
// "Type I Detailed Timing Data Block: 1920x1080 at 60.00 Hz and 2 more
// timings".
QString DisplayIdDataBlockName(const QByteArray& block, Byte sectionVersion);

// What bytes 0-3 of a CTA-861 extension block hold ("tag", "revision",
// "detailed timing offset", "support flags and native detailed timing
// count"); an empty string for any other byte.
QString CeaExtensionHeaderByteName(int byte);

// What bytes 0-4 of a DisplayID extension block hold ("extension tag",
// "version", "section length", "product type", "extension count"); an empty
// string for any other byte.
QString DisplayIdSectionHeaderByteName(int byte);

#endif // EDID_PARTNAMES_H
