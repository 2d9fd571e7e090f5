#!/usr/bin/env python3
"""Generates the constant video format tables of the format library.

The DMT and CEA-861 timings are the published values of the VESA DMT list and
the CTA-861 video format table, transcribed below; the other columns follow
the rules written next to each table. The broadcast and other tables are built
from the CEA-861 rows and from CVT/GTF timings computed here.

    python3 tools/gen_format_tables.py          write the generated sources
    python3 tools/gen_format_tables.py --check  exit 1 when they are out of date

Standard library only; run from anywhere.
"""

import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir))
OUT_DIR = os.path.join(ROOT, "src", "MODULES", "QT_FORMAT_UTILS")

SOURCE_BROADCAST, SOURCE_DMT, SOURCE_CEA, SOURCE_OTHER = 0, 1, 2, 5
SOURCE_NAMES = {0: "FORMAT_SOURCE_BROADCAST", 1: "FORMAT_SOURCE_DMT", 2: "FORMAT_SOURCE_CEA",
                5: "FORMAT_SOURCE_OTHER"}
SDTV, EDTV, HDTV, UHDTV, COMPUTER = 0, 1, 2, 3, 4
FAMILY_NAMES = ["FORMAT_FAMILY_SDTV", "FORMAT_FAMILY_EDTV", "FORMAT_FAMILY_HDTV", "FORMAT_FAMILY_UHDTV",
                "FORMAT_FAMILY_COMPUTER"]
A5_4, A4_3, A16_10, A15_9, A16_9, A256_135, A21_9, A64_27, AUNDEF = range(9)
ASPECT_NAMES = ["ASPECT_5_4", "ASPECT_4_3", "ASPECT_16_10", "ASPECT_15_9", "ASPECT_16_9", "ASPECT_256_135",
                "ASPECT_21_9", "ASPECT_64_27", "ASPECT_UNDEFINED"]
SCAN_NAMES = ["SCAN_TYPE_PROGRESSIVE", "SCAN_TYPE_INTERLACED_1", "SCAN_TYPE_INTERLACED_2",
              "SCAN_TYPE_INTERLACED_3"]
ASPECT_PER_MILLE = [1250, 1334, 1600, 1667, 1778, 1896, 2334, 2370]
ASPECT_BY_TEXT = {"4:3": A4_3, "16:9": A16_9, "64:27": A64_27, "256:135": A256_135}

# Fields of a format record, in declaration order.
FIELDS = ["pixelClock", "refreshRate", "lineRate", "hTotal", "vTotal", "name", "vSync", "vBackPorch", "vActive",
          "vFrontPorch", "vBackPorch2", "vActive2", "vFrontPorch2", "hSync", "hBackPorch", "hActive",
          "hFrontPorch", "broadcastWord1", "broadcastWord2", "interlaced", "field2StartLine", "tableRow",
          "source", "family", "aspectRatio", "scanType", "broadcastFlag1", "vSyncPositive", "hSyncPositive",
          "broadcastFlag2", "pixelRepetition", "vic"]


def fail(message):
    sys.stderr.write("gen_format_tables: " + message + "\n")
    sys.exit(2)


def check(condition, message):
    if not condition:
        fail(message)


def round_div(a, b):
    """a / b rounded to the nearest integer, halves up (non-negative values)."""
    return (2 * a + b) // (2 * b)


def tolerant_aspect(h_active, v_active):
    """Aspect code of a size: the ratio in thousandths within 25 of a code's value."""
    if v_active == 0:
        return AUNDEF
    ratio = (1000 * h_active + v_active // 2) // v_active
    for code, per_mille in enumerate(ASPECT_PER_MILLE):
        if per_mille - 25 <= ratio <= per_mille + 25:
            return code
    return AUNDEF


def new_row():
    row = dict((field, 0) for field in FIELDS)
    row["name"] = ""
    row["pixelRepetition"] = 1
    return row


def set_progressive(row, h, v):
    """h = (active, front porch, sync, back porch), v likewise."""
    row["hActive"], row["hFrontPorch"], row["hSync"], row["hBackPorch"] = h
    row["vActive"], row["vFrontPorch"], row["vSync"], row["vBackPorch"] = v
    row["hTotal"] = sum(h)
    row["vTotal"] = sum(v)


def set_polarity(row, polarity):
    """polarity: two letters, horizontal then vertical, P positive or N negative."""
    row["hSyncPositive"] = 1 if polarity[0] == "P" else 0
    row["vSyncPositive"] = 1 if polarity[1] == "P" else 0


def check_row(row, where):
    check(row["hTotal"] == row["hSync"] + row["hBackPorch"] + row["hActive"] + row["hFrontPorch"],
          where + ": horizontal sum")
    first = row["vSync"] + row["vBackPorch"] + row["vActive"] + row["vFrontPorch"]
    if row["interlaced"]:
        second = row["vSync"] + row["vBackPorch2"] + row["vActive2"] + row["vFrontPorch2"]
        check(first + second in (row["vTotal"], 2 * row["vTotal"]), where + ": interlaced vertical sum")
    else:
        check(first == row["vTotal"], where + ": vertical sum")
        check(row["vBackPorch2"] == row["vActive2"] == row["vFrontPorch2"] == row["field2StartLine"] == 0,
              where + ": progressive second set")
    for field in FIELDS:
        if field != "name":
            check(isinstance(row[field], int) and row[field] >= 0, where + ": " + field)
    check(row["vSync"] < 256 and row["tableRow"] < 256, where + ": byte field")
    check(row["pixelClock"] < 2 ** 64 and row["refreshRate"] < 2 ** 32, where + ": width")
    for field in ("hTotal", "vTotal", "hActive", "vActive"):
        check(row[field] < 65536, where + ": " + field)


# ---------------------------------------------------------------------------
# VESA DMT
# ---------------------------------------------------------------------------

# The VESA DMT list: ID, H active, front porch, sync, back porch, border,
# V active, front porch, sync, back porch, border (lines of one field for the
# interlaced 0x0F), H/V polarity, pixel clock in Hz.
DMT_TIMINGS = [
    (0x01,  640,  32,  64,  96, 0,  350, 32,  3, 60, 0, 'PN',  31500000),  # 85.079948 Hz
    (0x02,  640,  32,  64,  96, 0,  400,  1,  3, 41, 0, 'NP',  31500000),  # 85.079948 Hz
    (0x03,  720,  36,  72, 108, 0,  400,  1,  3, 42, 0, 'NP',  35500000),  # 85.038902 Hz
    (0x04,  640,   8,  96,  40, 8,  480,  2,  2, 25, 8, 'NN',  25175000),  # 59.940476 Hz
    (0x05,  640,  16,  40, 120, 8,  480,  1,  3, 20, 8, 'NN',  31500000),  # 72.808802 Hz
    (0x06,  640,  16,  64, 120, 0,  480,  1,  3, 16, 0, 'NN',  31500000),  # 75.000000 Hz
    (0x07,  640,  56,  56,  80, 0,  480,  1,  3, 25, 0, 'NN',  36000000),  # 85.008312 Hz
    (0x08,  800,  24,  72, 128, 0,  600,  1,  2, 22, 0, 'PP',  36000000),  # 56.250000 Hz
    (0x09,  800,  40, 128,  88, 0,  600,  1,  4, 23, 0, 'PP',  40000000),  # 60.316541 Hz
    (0x0A,  800,  56, 120,  64, 0,  600, 37,  6, 23, 0, 'PP',  50000000),  # 72.187572 Hz
    (0x0B,  800,  16,  80, 160, 0,  600,  1,  3, 21, 0, 'PP',  49500000),  # 75.000000 Hz
    (0x0C,  800,  32,  64, 152, 0,  600,  1,  3, 27, 0, 'PP',  56250000),  # 85.061274 Hz
    (0x0D,  800,  48,  32,  80, 0,  600,  3,  4, 29, 0, 'PN',  73250000),  # 119.971829 Hz RB
    (0x0E,  848,  16, 112, 112, 0,  480,  6,  8, 23, 0, 'PP',  33750000),  # 60.000427 Hz
    (0x0F, 1024,   8, 176,  56, 0,  384,  0,  4, 20, 0, 'PP',  44900000),  # 86.957532 Hz
    (0x10, 1024,  24, 136, 160, 0,  768,  3,  6, 29, 0, 'NN',  65000000),  # 60.003840 Hz
    (0x11, 1024,  24, 136, 144, 0,  768,  3,  6, 29, 0, 'NN',  75000000),  # 70.069359 Hz
    (0x12, 1024,  16,  96, 176, 0,  768,  1,  3, 28, 0, 'PP',  78750000),  # 75.028582 Hz
    (0x13, 1024,  48,  96, 208, 0,  768,  1,  3, 36, 0, 'PP',  94500000),  # 84.996690 Hz
    (0x14, 1024,  48,  32,  80, 0,  768,  3,  4, 38, 0, 'PN', 115500000),  # 119.988531 Hz RB
    (0x15, 1152,  64, 128, 256, 0,  864,  1,  3, 32, 0, 'PP', 108000000),  # 75.000000 Hz
    (0x55, 1280, 110,  40, 220, 0,  720,  5,  5, 20, 0, 'PP',  74250000),  # 60.000000 Hz
    (0x16, 1280,  48,  32,  80, 0,  768,  3,  7, 12, 0, 'PN',  68250000),  # 59.994726 Hz RB
    (0x17, 1280,  64, 128, 192, 0,  768,  3,  7, 20, 0, 'NP',  79500000),  # 59.870228 Hz
    (0x18, 1280,  80, 128, 208, 0,  768,  3,  7, 27, 0, 'NP', 102250000),  # 74.893062 Hz
    (0x19, 1280,  80, 136, 216, 0,  768,  3,  7, 31, 0, 'NP', 117500000),  # 84.837055 Hz
    (0x1A, 1280,  48,  32,  80, 0,  768,  3,  7, 35, 0, 'PN', 140250000),  # 119.798073 Hz
    (0x1B, 1280,  48,  32,  80, 0,  800,  3,  6, 14, 0, 'PN',  71000000),  # 59.909545 Hz RB
    (0x1C, 1280,  72, 128, 200, 0,  800,  3,  6, 22, 0, 'NP',  83500000),  # 59.810326 Hz
    (0x1D, 1280,  80, 128, 208, 0,  800,  3,  6, 29, 0, 'NP', 106500000),  # 74.934142 Hz
    (0x1E, 1280,  80, 136, 216, 0,  800,  3,  6, 34, 0, 'NP', 122500000),  # 84.879879 Hz
    (0x1F, 1280,  48,  32,  80, 0,  800,  3,  6, 38, 0, 'PN', 146250000),  # 119.908501 Hz RB
    (0x20, 1280,  96, 112, 312, 0,  960,  1,  3, 36, 0, 'PP', 108000000),  # 60.000000 Hz
    (0x21, 1280,  64, 160, 224, 0,  960,  1,  3, 47, 0, 'PP', 148500000),  # 85.002473 Hz
    (0x22, 1280,  48,  32,  80, 0,  960,  3,  4, 50, 0, 'PN', 175500000),  # 119.837758 Hz RB
    (0x23, 1280,  48, 112, 248, 0, 1024,  1,  3, 38, 0, 'PP', 108000000),  # 60.019740 Hz
    (0x24, 1280,  16, 144, 248, 0, 1024,  1,  3, 38, 0, 'PP', 135000000),  # 75.024675 Hz
    (0x25, 1280,  64, 160, 224, 0, 1024,  1,  3, 44, 0, 'PP', 157500000),  # 85.024098 Hz
    (0x26, 1280,  48,  32,  80, 0, 1024,  3,  7, 50, 0, 'PN', 187250000),  # 119.958231 Hz RB
    (0x27, 1360,  64, 112, 256, 0,  768,  3,  6, 18, 0, 'PP',  85500000),  # 60.015162 Hz
    (0x28, 1360,  48,  32,  80, 0,  768,  3,  5, 37, 0, 'PN', 148250000),  # 119.966660 Hz RB
    (0x51, 1366,  70, 143, 213, 0,  768,  3,  3, 24, 0, 'PP',  85500000),  # 59.789541 Hz
    (0x56, 1366,  14,  56,  64, 0,  768,  1,  3, 28, 0, 'PP',  72000000),  # 60.000000 Hz RB
    (0x29, 1400,  48,  32,  80, 0, 1050,  3,  4, 23, 0, 'PN', 101000000),  # 59.947768 Hz RB
    (0x2A, 1400,  88, 144, 232, 0, 1050,  3,  4, 32, 0, 'NP', 121750000),  # 59.978442 Hz
    (0x2B, 1400, 104, 144, 248, 0, 1050,  3,  4, 42, 0, 'NP', 156000000),  # 74.866680 Hz
    (0x2C, 1400, 104, 152, 256, 0, 1050,  3,  4, 48, 0, 'NP', 179500000),  # 84.959958 Hz
    (0x2D, 1400,  48,  32,  80, 0, 1050,  3,  4, 55, 0, 'PN', 208000000),  # 119.904077 Hz RB
    (0x2E, 1440,  48,  32,  80, 0,  900,  3,  6, 17, 0, 'PN',  88750000),  # 59.901458 Hz RB
    (0x2F, 1440,  80, 152, 232, 0,  900,  3,  6, 25, 0, 'NP', 106500000),  # 59.887445 Hz
    (0x30, 1440,  96, 152, 248, 0,  900,  3,  6, 33, 0, 'NP', 136750000),  # 74.984427 Hz
    (0x31, 1440, 104, 152, 256, 0,  900,  3,  6, 39, 0, 'NP', 157000000),  # 84.842118 Hz
    (0x32, 1440,  48,  32,  80, 0,  900,  3,  6, 44, 0, 'PN', 182750000),  # 119.851784 Hz RB
    (0x53, 1600,  24,  80,  96, 0,  900,  1,  3, 96, 0, 'PP', 108000000),  # 60.000000 Hz RB
    (0x33, 1600,  64, 192, 304, 0, 1200,  1,  3, 46, 0, 'PP', 162000000),  # 60.000000 Hz
    (0x34, 1600,  64, 192, 304, 0, 1200,  1,  3, 46, 0, 'PP', 175500000),  # 65.000000 Hz
    (0x35, 1600,  64, 192, 304, 0, 1200,  1,  3, 46, 0, 'PP', 189000000),  # 70.000000 Hz
    (0x36, 1600,  64, 192, 304, 0, 1200,  1,  3, 46, 0, 'PP', 202500000),  # 75.000000 Hz
    (0x37, 1600,  64, 192, 304, 0, 1200,  1,  3, 46, 0, 'PP', 229500000),  # 85.000000 Hz
    (0x38, 1600,  48,  32,  80, 0, 1200,  3,  4, 64, 0, 'PN', 268250000),  # 119.917209 Hz RB
    (0x39, 1680,  48,  32,  80, 0, 1050,  3,  6, 21, 0, 'PN', 119000000),  # 59.883253 Hz RB
    (0x3A, 1680, 104, 176, 280, 0, 1050,  3,  6, 30, 0, 'NP', 146250000),  # 59.954250 Hz
    (0x3B, 1680, 120, 176, 296, 0, 1050,  3,  6, 40, 0, 'NP', 187000000),  # 74.892027 Hz
    (0x3C, 1680, 128, 176, 304, 0, 1050,  3,  6, 46, 0, 'NP', 214750000),  # 84.940512 Hz
    (0x3D, 1680,  48,  32,  80, 0, 1050,  3,  6, 53, 0, 'PN', 245500000),  # 119.985533 Hz RB
    (0x3E, 1792, 128, 200, 328, 0, 1344,  1,  3, 46, 0, 'NP', 204750000),  # 59.999789 Hz
    (0x3F, 1792,  96, 216, 352, 0, 1344,  1,  3, 69, 0, 'NP', 261000000),  # 74.996724 Hz
    (0x40, 1792,  48,  32,  80, 0, 1344,  3,  4, 72, 0, 'PN', 333250000),  # 119.973532 Hz RB
    (0x41, 1856,  96, 224, 352, 0, 1392,  1,  3, 43, 0, 'NP', 218250000),  # 59.995184 Hz
    (0x42, 1856, 128, 224, 352, 0, 1392,  1,  3, 104, 0, 'NP', 288000000),  # 75.000000 Hz
    (0x43, 1856,  48,  32,  80, 0, 1392,  3,  4, 74, 0, 'PN', 356500000),  # 120.051132 Hz RB
    (0x52, 1920,  88,  44, 148, 0, 1080,  4,  5, 36, 0, 'PP', 148500000),  # 60.000000 Hz
    (0x44, 1920,  48,  32,  80, 0, 1200,  3,  6, 26, 0, 'PN', 154000000),  # 59.950171 Hz RB
    (0x45, 1920, 136, 200, 336, 0, 1200,  3,  6, 36, 0, 'NP', 193250000),  # 59.884600 Hz
    (0x46, 1920, 136, 208, 344, 0, 1200,  3,  6, 46, 0, 'NP', 245250000),  # 74.930340 Hz
    (0x47, 1920, 144, 208, 352, 0, 1200,  3,  6, 53, 0, 'NP', 281250000),  # 84.931608 Hz
    (0x48, 1920,  48,  32,  80, 0, 1200,  3,  6, 62, 0, 'PN', 317000000),  # 119.908612 Hz RB
    (0x49, 1920, 128, 208, 344, 0, 1440,  1,  3, 56, 0, 'NP', 234000000),  # 60.000000 Hz
    (0x4A, 1920, 144, 224, 352, 0, 1440,  1,  3, 56, 0, 'NP', 297000000),  # 75.000000 Hz
    (0x4B, 1920,  48,  32,  80, 0, 1440,  2,  3, 78, 0, 'PN', 380500000),  # 120.113390 Hz RB
    (0x54, 2048,  26,  80,  96, 0, 1152,  1,  3, 44, 0, 'PP', 162000000),  # 60.000000 Hz RB
    (0x4C, 2560,  48,  32,  80, 0, 1600,  3,  6, 37, 0, 'PN', 268500000),  # 59.971589 Hz RB
    (0x4D, 2560, 192, 280, 472, 0, 1600,  3,  6, 49, 0, 'NP', 348500000),  # 59.986588 Hz
    (0x4E, 2560, 208, 280, 488, 0, 1600,  3,  6, 63, 0, 'NP', 443250000),  # 74.972193 Hz
    (0x4F, 2560, 208, 280, 488, 0, 1600,  3,  6, 73, 0, 'NP', 505250000),  # 84.950918 Hz
    (0x50, 2560,  48,  32,  80, 0, 1600,  3,  6, 85, 0, 'PN', 552750000),  # 119.962758 Hz RB
    (0x57, 4096,   8,  32,  40, 0, 2160, 48,  8,  6, 0, 'PN', 556744000),  # 59.999966 Hz RB
    (0x58, 4096,   8,  32,  40, 0, 2160, 48,  8,  6, 0, 'PN', 556188000),  # 59.940046 Hz RB
]

# Rows in the order of the list, by resolution and then rate; IDs 0x51 to 0x58
# were added to the standard later and sit at their resolution's place.
DMT_ROW_IDS = (list(range(0x01, 0x16)) + [0x55] + list(range(0x16, 0x29)) + [0x56, 0x51]
               + list(range(0x29, 0x33)) + [0x53] + list(range(0x33, 0x44)) + [0x52]
               + list(range(0x44, 0x4C)) + [0x54] + list(range(0x4C, 0x51)) + [0x57, 0x58])

# (first row, last row, name)
DMT_NAMES = [
    (0, 0, "640x350 DMT"), (1, 1, "640x400 VGA"), (2, 2, "720x400 DMT"), (3, 6, "640x480 VGA"),
    (7, 12, "800x600 SVGA"), (13, 13, "848x480 WVGA"), (14, 14, "1024x768i DMT"), (15, 19, "1024x768 XGA"),
    (20, 20, "1152x864 DMT"), (21, 21, "1280x720 HD720"), (22, 26, "1280x768 WXGA"),
    (27, 31, "1280x800 WXGA"), (32, 34, "1280x960 SXGA"), (35, 38, "1280x1024 SXGA"),
    (39, 40, "1360x768 WXGA"), (41, 42, "1366x768 WXGA"), (43, 47, "1400x1050 SXGA+"),
    (48, 52, "1440x900 WXGA+"), (53, 53, "1600x900 WXGA+"), (54, 59, "1600x1200 UXGA"),
    (60, 64, "1680x1050 WSXGA+"), (65, 67, "1792x1344 DMT"), (68, 70, "1856x1392 DMT"),
    (71, 71, "1920x1080 HD1080"), (72, 76, "1920x1200 WUXGA"), (77, 79, "1920x1440 DMT"),
    (80, 80, "2048x1152 DMT"), (81, 85, "2560x1600 WQXGA"), (86, 87, "4096x2160 DMT"),
]

DMT_INTERLACED_ROW = 14


def build_dmt():
    timings = dict((t[0], t) for t in DMT_TIMINGS)
    check(len(timings) == 88 and sorted(DMT_ROW_IDS) == sorted(timings), "DMT IDs")
    names = {}
    for first, last, name in DMT_NAMES:
        for row in range(first, last + 1):
            check(row not in names, "DMT name twice")
            names[row] = name
    check(sorted(names) == list(range(88)), "DMT names")
    rows = []
    for index, dmt_id in enumerate(DMT_ROW_IDS):
        (_, h_active, h_front, h_sync, h_back, h_border, v_active, v_front, v_sync, v_back, v_border, polarity,
         clock) = timings[dmt_id]
        row = new_row()
        # Borders are counted into the porches on both sides.
        set_progressive(row, (h_active, h_front + h_border, h_sync, h_back + h_border),
                        (v_active, v_front + v_border, v_sync, v_back + v_border))
        set_polarity(row, polarity)
        row["pixelClock"] = clock
        row["name"] = names[index]
        row["tableRow"] = index
        row["source"] = SOURCE_DMT
        row["family"] = COMPUTER
        if index == DMT_INTERLACED_ROW:
            # 1024x768i: both fields held per field; the second field has the
            # extra line, so it starts at line 409 of 817.
            check(dmt_id == 0x0F and (v_active, v_front, v_sync, v_back) == (384, 0, 4, 20), "DMT 0x0F")
            row["vFrontPorch"] = 0
            row["vBackPorch2"], row["vActive2"], row["vFrontPorch2"] = 20, 384, 1
            row["vTotal"] = 817
            row["interlaced"] = 1
            row["field2StartLine"] = 409
            row["scanType"] = 3
            # Published field rate 86.957 Hz (truncated in the standard).
            row["refreshRate"] = 86957
            frame_lines = 768
        else:
            row["refreshRate"] = round_div(clock * 1000, row["hTotal"] * row["vTotal"])
            frame_lines = v_active
        row["lineRate"] = round_div(clock, row["hTotal"])
        name_size = names[index].split(" ")[0].rstrip("i").split("x")
        check([int(n) for n in name_size] == [h_active, frame_lines], "DMT name size of row %d" % index)
        # 4096x2160 is listed as 16:9 like the other UHD rasters.
        row["aspectRatio"] = A16_9 if index in (86, 87) else tolerant_aspect(h_active, frame_lines)
        check_row(row, "DMT row %d" % index)
        rows.append(row)
    return rows


# ---------------------------------------------------------------------------
# CEA-861 VICs
# ---------------------------------------------------------------------------

# The CTA-861 video format table: VIC, H active, front porch, sync, back porch,
# V active (of the frame), front porch, sync, back porch (of one field when
# interlaced), H/V polarity, nominal rate in Hz (field rate when interlaced),
# pixel clock in Hz at that integer rate, picture aspect ratio.
CEA_TIMINGS = [
    (  1,   640,   16,  96,  48,  480, 10,  2,  33, 'NN',  60,   25200000, '4:3'),
    (  2,   720,   16,  62,  60,  480,  9,  6,  30, 'NN',  60,   27027000, '4:3'),
    (  3,   720,   16,  62,  60,  480,  9,  6,  30, 'NN',  60,   27027000, '16:9'),
    (  4,  1280,  110,  40, 220,  720,  5,  5,  20, 'PP',  60,   74250000, '16:9'),
    (  5,  1920,   88,  44, 148, 1080,  2,  5,  15, 'PP',  60,   74250000, '16:9'),
    (  6,  1440,   38, 124, 114,  480,  4,  3,  15, 'NN',  60,   27027000, '4:3'),
    (  7,  1440,   38, 124, 114,  480,  4,  3,  15, 'NN',  60,   27027000, '16:9'),
    (  8,  1440,   38, 124, 114,  240,  4,  3,  15, 'NN',  60,   27000000, '4:3'),
    (  9,  1440,   38, 124, 114,  240,  4,  3,  15, 'NN',  60,   27000000, '16:9'),
    ( 10,  2880,   76, 248, 228,  480,  4,  3,  15, 'NN',  60,   54054000, '4:3'),
    ( 11,  2880,   76, 248, 228,  480,  4,  3,  15, 'NN',  60,   54054000, '16:9'),
    ( 12,  2880,   76, 248, 228,  240,  4,  3,  15, 'NN',  60,   54000000, '4:3'),
    ( 13,  2880,   76, 248, 228,  240,  4,  3,  15, 'NN',  60,   54000000, '16:9'),
    ( 14,  1440,   32, 124, 120,  480,  9,  6,  30, 'NN',  60,   54054000, '4:3'),
    ( 15,  1440,   32, 124, 120,  480,  9,  6,  30, 'NN',  60,   54054000, '16:9'),
    ( 16,  1920,   88,  44, 148, 1080,  4,  5,  36, 'PP',  60,  148500000, '16:9'),
    ( 17,   720,   12,  64,  68,  576,  5,  5,  39, 'NN',  50,   27000000, '4:3'),
    ( 18,   720,   12,  64,  68,  576,  5,  5,  39, 'NN',  50,   27000000, '16:9'),
    ( 19,  1280,  440,  40, 220,  720,  5,  5,  20, 'PP',  50,   74250000, '16:9'),
    ( 20,  1920,  528,  44, 148, 1080,  2,  5,  15, 'PP',  50,   74250000, '16:9'),
    ( 21,  1440,   24, 126, 138,  576,  2,  3,  19, 'NN',  50,   27000000, '4:3'),
    ( 22,  1440,   24, 126, 138,  576,  2,  3,  19, 'NN',  50,   27000000, '16:9'),
    ( 23,  1440,   24, 126, 138,  288,  2,  3,  19, 'NN',  50,   27000000, '4:3'),
    ( 24,  1440,   24, 126, 138,  288,  2,  3,  19, 'NN',  50,   27000000, '16:9'),
    ( 25,  2880,   48, 252, 276,  576,  2,  3,  19, 'NN',  50,   54000000, '4:3'),
    ( 26,  2880,   48, 252, 276,  576,  2,  3,  19, 'NN',  50,   54000000, '16:9'),
    ( 27,  2880,   48, 252, 276,  288,  2,  3,  19, 'NN',  50,   54000000, '4:3'),
    ( 28,  2880,   48, 252, 276,  288,  2,  3,  19, 'NN',  50,   54000000, '16:9'),
    ( 29,  1440,   24, 128, 136,  576,  5,  5,  39, 'NN',  50,   54000000, '4:3'),
    ( 30,  1440,   24, 128, 136,  576,  5,  5,  39, 'NN',  50,   54000000, '16:9'),
    ( 31,  1920,  528,  44, 148, 1080,  4,  5,  36, 'PP',  50,  148500000, '16:9'),
    ( 32,  1920,  638,  44, 148, 1080,  4,  5,  36, 'PP',  24,   74250000, '16:9'),
    ( 33,  1920,  528,  44, 148, 1080,  4,  5,  36, 'PP',  25,   74250000, '16:9'),
    ( 34,  1920,   88,  44, 148, 1080,  4,  5,  36, 'PP',  30,   74250000, '16:9'),
    ( 35,  2880,   64, 248, 240,  480,  9,  6,  30, 'NN',  60,  108108000, '4:3'),
    ( 36,  2880,   64, 248, 240,  480,  9,  6,  30, 'NN',  60,  108108000, '16:9'),
    ( 37,  2880,   48, 256, 272,  576,  5,  5,  39, 'NN',  50,  108000000, '4:3'),
    ( 38,  2880,   48, 256, 272,  576,  5,  5,  39, 'NN',  50,  108000000, '16:9'),
    ( 39,  1920,   32, 168, 184, 1080, 23,  5,  57, 'PN',  50,   72000000, '16:9'),
    ( 40,  1920,  528,  44, 148, 1080,  2,  5,  15, 'PP', 100,  148500000, '16:9'),
    ( 41,  1280,  440,  40, 220,  720,  5,  5,  20, 'PP', 100,  148500000, '16:9'),
    ( 42,   720,   12,  64,  68,  576,  5,  5,  39, 'NN', 100,   54000000, '4:3'),
    ( 43,   720,   12,  64,  68,  576,  5,  5,  39, 'NN', 100,   54000000, '16:9'),
    ( 44,  1440,   24, 126, 138,  576,  2,  3,  19, 'NN', 100,   54000000, '4:3'),
    ( 45,  1440,   24, 126, 138,  576,  2,  3,  19, 'NN', 100,   54000000, '16:9'),
    ( 46,  1920,   88,  44, 148, 1080,  2,  5,  15, 'PP', 120,  148500000, '16:9'),
    ( 47,  1280,  110,  40, 220,  720,  5,  5,  20, 'PP', 120,  148500000, '16:9'),
    ( 48,   720,   16,  62,  60,  480,  9,  6,  30, 'NN', 120,   54054000, '4:3'),
    ( 49,   720,   16,  62,  60,  480,  9,  6,  30, 'NN', 120,   54054000, '16:9'),
    ( 50,  1440,   38, 124, 114,  480,  4,  3,  15, 'NN', 120,   54054000, '4:3'),
    ( 51,  1440,   38, 124, 114,  480,  4,  3,  15, 'NN', 120,   54054000, '16:9'),
    ( 52,   720,   12,  64,  68,  576,  5,  5,  39, 'NN', 200,  108000000, '4:3'),
    ( 53,   720,   12,  64,  68,  576,  5,  5,  39, 'NN', 200,  108000000, '16:9'),
    ( 54,  1440,   24, 126, 138,  576,  2,  3,  19, 'NN', 200,  108000000, '4:3'),
    ( 55,  1440,   24, 126, 138,  576,  2,  3,  19, 'NN', 200,  108000000, '16:9'),
    ( 56,   720,   16,  62,  60,  480,  9,  6,  30, 'NN', 240,  108108000, '4:3'),
    ( 57,   720,   16,  62,  60,  480,  9,  6,  30, 'NN', 240,  108108000, '16:9'),
    ( 58,  1440,   38, 124, 114,  480,  4,  3,  15, 'NN', 240,  108108000, '4:3'),
    ( 59,  1440,   38, 124, 114,  480,  4,  3,  15, 'NN', 240,  108108000, '16:9'),
    ( 60,  1280, 1760,  40, 220,  720,  5,  5,  20, 'PP',  24,   59400000, '16:9'),
    ( 61,  1280, 2420,  40, 220,  720,  5,  5,  20, 'PP',  25,   74250000, '16:9'),
    ( 62,  1280, 1760,  40, 220,  720,  5,  5,  20, 'PP',  30,   74250000, '16:9'),
    ( 63,  1920,   88,  44, 148, 1080,  4,  5,  36, 'PP', 120,  297000000, '16:9'),
    ( 64,  1920,  528,  44, 148, 1080,  4,  5,  36, 'PP', 100,  297000000, '16:9'),
    ( 65,  1280, 1760,  40, 220,  720,  5,  5,  20, 'PP',  24,   59400000, '64:27'),
    ( 66,  1280, 2420,  40, 220,  720,  5,  5,  20, 'PP',  25,   74250000, '64:27'),
    ( 67,  1280, 1760,  40, 220,  720,  5,  5,  20, 'PP',  30,   74250000, '64:27'),
    ( 68,  1280,  440,  40, 220,  720,  5,  5,  20, 'PP',  50,   74250000, '64:27'),
    ( 69,  1280,  110,  40, 220,  720,  5,  5,  20, 'PP',  60,   74250000, '64:27'),
    ( 70,  1280,  440,  40, 220,  720,  5,  5,  20, 'PP', 100,  148500000, '64:27'),
    ( 71,  1280,  110,  40, 220,  720,  5,  5,  20, 'PP', 120,  148500000, '64:27'),
    ( 72,  1920,  638,  44, 148, 1080,  4,  5,  36, 'PP',  24,   74250000, '64:27'),
    ( 73,  1920,  528,  44, 148, 1080,  4,  5,  36, 'PP',  25,   74250000, '64:27'),
    ( 74,  1920,   88,  44, 148, 1080,  4,  5,  36, 'PP',  30,   74250000, '64:27'),
    ( 75,  1920,  528,  44, 148, 1080,  4,  5,  36, 'PP',  50,  148500000, '64:27'),
    ( 76,  1920,   88,  44, 148, 1080,  4,  5,  36, 'PP',  60,  148500000, '64:27'),
    ( 77,  1920,  528,  44, 148, 1080,  4,  5,  36, 'PP', 100,  297000000, '64:27'),
    ( 78,  1920,   88,  44, 148, 1080,  4,  5,  36, 'PP', 120,  297000000, '64:27'),
    ( 79,  1680, 1360,  40, 220,  720,  5,  5,  20, 'PP',  24,   59400000, '64:27'),
    ( 80,  1680, 1228,  40, 220,  720,  5,  5,  20, 'PP',  25,   59400000, '64:27'),
    ( 81,  1680,  700,  40, 220,  720,  5,  5,  20, 'PP',  30,   59400000, '64:27'),
    ( 82,  1680,  260,  40, 220,  720,  5,  5,  20, 'PP',  50,   82500000, '64:27'),
    ( 83,  1680,  260,  40, 220,  720,  5,  5,  20, 'PP',  60,   99000000, '64:27'),
    ( 84,  1680,   60,  40, 220,  720,  5,  5,  95, 'PP', 100,  165000000, '64:27'),
    ( 85,  1680,   60,  40, 220,  720,  5,  5,  95, 'PP', 120,  198000000, '64:27'),
    ( 86,  2560,  998,  44, 148, 1080,  4,  5,  11, 'PP',  24,   99000000, '64:27'),
    ( 87,  2560,  448,  44, 148, 1080,  4,  5,  36, 'PP',  25,   90000000, '64:27'),
    ( 88,  2560,  768,  44, 148, 1080,  4,  5,  36, 'PP',  30,  118800000, '64:27'),
    ( 89,  2560,  548,  44, 148, 1080,  4,  5,  36, 'PP',  50,  185625000, '64:27'),
    ( 90,  2560,  248,  44, 148, 1080,  4,  5,  11, 'PP',  60,  198000000, '64:27'),
    ( 91,  2560,  218,  44, 148, 1080,  4,  5, 161, 'PP', 100,  371250000, '64:27'),
    ( 92,  2560,  548,  44, 148, 1080,  4,  5, 161, 'PP', 120,  495000000, '64:27'),
    ( 93,  3840, 1276,  88, 296, 2160,  8, 10,  72, 'PP',  24,  297000000, '16:9'),
    ( 94,  3840, 1056,  88, 296, 2160,  8, 10,  72, 'PP',  25,  297000000, '16:9'),
    ( 95,  3840,  176,  88, 296, 2160,  8, 10,  72, 'PP',  30,  297000000, '16:9'),
    ( 96,  3840, 1056,  88, 296, 2160,  8, 10,  72, 'PP',  50,  594000000, '16:9'),
    ( 97,  3840,  176,  88, 296, 2160,  8, 10,  72, 'PP',  60,  594000000, '16:9'),
    ( 98,  4096, 1020,  88, 296, 2160,  8, 10,  72, 'PP',  24,  297000000, '256:135'),
    ( 99,  4096,  968,  88, 128, 2160,  8, 10,  72, 'PP',  25,  297000000, '256:135'),
    (100,  4096,   88,  88, 128, 2160,  8, 10,  72, 'PP',  30,  297000000, '256:135'),
    (101,  4096,  968,  88, 128, 2160,  8, 10,  72, 'PP',  50,  594000000, '256:135'),
    (102,  4096,   88,  88, 128, 2160,  8, 10,  72, 'PP',  60,  594000000, '256:135'),
    (103,  3840, 1276,  88, 296, 2160,  8, 10,  72, 'PP',  24,  297000000, '64:27'),
    (104,  3840, 1056,  88, 296, 2160,  8, 10,  72, 'PP',  25,  297000000, '64:27'),
    (105,  3840,  176,  88, 296, 2160,  8, 10,  72, 'PP',  30,  297000000, '64:27'),
    (106,  3840, 1056,  88, 296, 2160,  8, 10,  72, 'PP',  50,  594000000, '64:27'),
    (107,  3840,  176,  88, 296, 2160,  8, 10,  72, 'PP',  60,  594000000, '64:27'),
    (108,  1280,  960,  40, 220,  720,  5,  5,  20, 'PP',  48,   90000000, '16:9'),
    (109,  1280,  960,  40, 220,  720,  5,  5,  20, 'PP',  48,   90000000, '64:27'),
    (110,  1680,  810,  40, 220,  720,  5,  5,  20, 'PP',  48,   99000000, '64:27'),
    (111,  1920,  638,  44, 148, 1080,  4,  5,  36, 'PP',  48,  148500000, '16:9'),
    (112,  1920,  638,  44, 148, 1080,  4,  5,  36, 'PP',  48,  148500000, '64:27'),
    (113,  2560,  998,  44, 148, 1080,  4,  5,  11, 'PP',  48,  198000000, '64:27'),
    (114,  3840, 1276,  88, 296, 2160,  8, 10,  72, 'PP',  48,  594000000, '16:9'),
    (115,  4096, 1020,  88, 296, 2160,  8, 10,  72, 'PP',  48,  594000000, '256:135'),
    (116,  3840, 1276,  88, 296, 2160,  8, 10,  72, 'PP',  48,  594000000, '64:27'),
    (117,  3840, 1056,  88, 296, 2160,  8, 10,  72, 'PP', 100, 1188000000, '16:9'),
    (118,  3840,  176,  88, 296, 2160,  8, 10,  72, 'PP', 120, 1188000000, '16:9'),
    (119,  3840, 1056,  88, 296, 2160,  8, 10,  72, 'PP', 100, 1188000000, '64:27'),
    (120,  3840,  176,  88, 296, 2160,  8, 10,  72, 'PP', 120, 1188000000, '64:27'),
    (121,  5120, 1996,  88, 296, 2160,  8, 10,  22, 'PP',  24,  396000000, '64:27'),
    (122,  5120, 1696,  88, 296, 2160,  8, 10,  22, 'PP',  25,  396000000, '64:27'),
    (123,  5120,  664,  88, 128, 2160,  8, 10,  22, 'PP',  30,  396000000, '64:27'),
    (124,  5120,  746,  88, 296, 2160,  8, 10, 297, 'PP',  48,  742500000, '64:27'),
    (125,  5120, 1096,  88, 296, 2160,  8, 10,  72, 'PP',  50,  742500000, '64:27'),
    (126,  5120,  164,  88, 128, 2160,  8, 10,  72, 'PP',  60,  742500000, '64:27'),
    (127,  5120, 1096,  88, 296, 2160,  8, 10,  72, 'PP', 100, 1485000000, '64:27'),
    (193,  5120,  164,  88, 128, 2160,  8, 10,  72, 'PP', 120, 1485000000, '64:27'),
    (194,  7680, 2552, 176, 592, 4320, 16, 20, 144, 'PP',  24, 1188000000, '16:9'),
    (195,  7680, 2352, 176, 592, 4320, 16, 20,  44, 'PP',  25, 1188000000, '16:9'),
    (196,  7680,  552, 176, 592, 4320, 16, 20,  44, 'PP',  30, 1188000000, '16:9'),
    (197,  7680, 2552, 176, 592, 4320, 16, 20, 144, 'PP',  48, 2376000000, '16:9'),
    (198,  7680, 2352, 176, 592, 4320, 16, 20,  44, 'PP',  50, 2376000000, '16:9'),
    (199,  7680,  552, 176, 592, 4320, 16, 20,  44, 'PP',  60, 2376000000, '16:9'),
    (200,  7680, 2112, 176, 592, 4320, 16, 20, 144, 'PP', 100, 4752000000, '16:9'),
    (201,  7680,  352, 176, 592, 4320, 16, 20, 144, 'PP', 120, 4752000000, '16:9'),
    (202,  7680, 2552, 176, 592, 4320, 16, 20, 144, 'PP',  24, 1188000000, '64:27'),
    (203,  7680, 2352, 176, 592, 4320, 16, 20,  44, 'PP',  25, 1188000000, '64:27'),
    (204,  7680,  552, 176, 592, 4320, 16, 20,  44, 'PP',  30, 1188000000, '64:27'),
    (205,  7680, 2552, 176, 592, 4320, 16, 20, 144, 'PP',  48, 2376000000, '64:27'),
    (206,  7680, 2352, 176, 592, 4320, 16, 20,  44, 'PP',  50, 2376000000, '64:27'),
    (207,  7680,  552, 176, 592, 4320, 16, 20,  44, 'PP',  60, 2376000000, '64:27'),
    (208,  7680, 2112, 176, 592, 4320, 16, 20, 144, 'PP', 100, 4752000000, '64:27'),
    (209,  7680,  352, 176, 592, 4320, 16, 20, 144, 'PP', 120, 4752000000, '64:27'),
    (210, 10240, 1492, 176, 592, 4320, 16, 20, 594, 'PP',  24, 1485000000, '64:27'),
    (211, 10240, 2492, 176, 592, 4320, 16, 20,  44, 'PP',  25, 1485000000, '64:27'),
    (212, 10240,  288, 176, 296, 4320, 16, 20, 144, 'PP',  30, 1485000000, '64:27'),
    (213, 10240, 1492, 176, 592, 4320, 16, 20, 594, 'PP',  48, 2970000000, '64:27'),
    (214, 10240, 2492, 176, 592, 4320, 16, 20,  44, 'PP',  50, 2970000000, '64:27'),
    (215, 10240,  288, 176, 296, 4320, 16, 20, 144, 'PP',  60, 2970000000, '64:27'),
    (216, 10240, 2192, 176, 592, 4320, 16, 20, 144, 'PP', 100, 5940000000, '64:27'),
    (217, 10240,  288, 176, 296, 4320, 16, 20, 144, 'PP', 120, 5940000000, '64:27'),
    (218,  4096,  800,  88, 296, 2160,  8, 10,  72, 'PP', 100, 1188000000, '256:135'),
    (219,  4096,   88,  88, 128, 2160,  8, 10,  72, 'PP', 120, 1188000000, '256:135'),
]

# VICs whose rate comes as a 1/1.001 and an integer-rate pair.
CEA_PAIR_RATES = (24, 30, 48, 60, 120, 240)

CEA_INTERLACED_VICS = (5, 6, 7, 10, 11, 20, 21, 22, 25, 26, 39, 40, 44, 45, 46, 50, 51, 54, 55, 58, 59)

# Interlaced rows hold each field's vertical values doubled, in frame lines:
# vTotal, vSync, (back porch, active, front porch) of each field, first line of
# the second field.
CEA_INTERLACED_VERTICAL = [
    ((5, 20, 40, 46), 1125, 10, (30, 1080, 5), (31, 1080, 4), 564),
    ((6, 7, 10, 11, 50, 51, 58, 59), 525, 6, (30, 480, 9), (31, 480, 8), 263),
    ((21, 22, 25, 26, 54, 55), 625, 6, (38, 576, 5), (39, 576, 4), 314),
    ((44, 45), 625, 6, (38, 576, 5), (39, 576, 4), 623),
    ((39,), 1250, 10, (114, 1080, 45), (115, 1080, 46), 625),
]

# Rasters held with a line count that gives exactly 60 or 50 Hz: H (active,
# front, sync, back), V (active, front, sync, back), clock at the integer rate.
# Both syncs are negative.
CEA_OWN_TIMINGS = [
    ((8, 9), (1440, 38, 124, 114), (240, 5, 3, 15), 27078480),
    ((12, 13), (2880, 76, 248, 228), (240, 5, 3, 15), 54156960),
    ((23, 24), (1440, 24, 126, 138), (288, 3, 3, 18), 26956800),
    ((27, 28), (2880, 48, 252, 276), (288, 3, 3, 18), 53913600),
]

# (VICs, name, family); ranges are inclusive.
CEA_NAMES = [
    ("1", "640x480 VGA", COMPUTER),
    ("2-3, 14-15, 35-36, 48-49, 56-57", "EDTV 480p", EDTV),
    ("4, 19, 41, 47, 61-62, 108", "HDTV 720p", HDTV),
    ("60", "HDTV 720p", COMPUTER),
    ("5, 20, 39-40, 46", "HDTV 1080i", HDTV),
    ("6-7, 10-11, 50-51, 58-59", "SDTV 480i", SDTV),
    ("8-9, 12-13", "CEA 240p", COMPUTER),
    ("16, 31-34, 63-64, 111", "HDTV 1080p", HDTV),
    ("17-18, 29-30, 37-38, 42-43, 52-53", "EDTV 576p", EDTV),
    ("21-22, 25-26, 44-45, 54-55", "SDTV 576i", SDTV),
    ("23-24, 27-28", "CEA 288p", COMPUTER),
    ("65-71, 109", "CEA 720p64:27", HDTV),
    ("72-78, 112", "CEA 1080p64:27", HDTV),
    ("79-85", "CEA 1680x720p", COMPUTER),
    ("110", "CEA 1680x720p", HDTV),
    ("86-92, 113", "CEA 2560x1080p", COMPUTER),
    ("93-97, 103-107, 114, 116-120", "UHDTV 2160p", UHDTV),
    ("98-102, 115, 218-219", "CINEMA 4K", UHDTV),
    ("121-127, 193", "CEA 5120x2160p", UHDTV),
    ("194-209", "UHDTV 4320p", UHDTV),
    ("210-217", "CEA 10240x4320p", UHDTV),
]

CEA_TWO_ROW_VICS = ("1-16, 32, 34-36, 46-51, 56-60, 62, 63, 65, 67, 69, 71, 72, 74, 76, 78, 79, 81, 83, 85, 86, "
                    "88, 90, 92, 93, 95, 97, 98, 100, 102, 103, 105, 107-116, 118, 120, 121, 123, 124, 126, 193, "
                    "194, 196, 197, 199, 201, 202, 204, 205, 207, 209, 210, 212, 213, 215, 217, 219")


def parse_ranges(text):
    values = []
    for part in text.split(","):
        bounds = part.strip().split("-")
        values.extend(range(int(bounds[0]), int(bounds[-1]) + 1))
    return values


def by_1001(value):
    """value / 1.001 rounded to the nearest integer."""
    return round_div(value * 1000, 1001)


def build_cea():
    timings = dict((t[0], t) for t in CEA_TIMINGS)
    check(sorted(timings) == list(range(1, 128)) + list(range(193, 220)), "CEA VICs")
    names = {}
    for vics, name, family in CEA_NAMES:
        for vic in parse_ranges(vics):
            check(vic not in names, "CEA name twice for VIC %d" % vic)
            names[vic] = (name, family)
    check(sorted(names) == sorted(timings), "CEA names")
    two_rows = parse_ranges(CEA_TWO_ROW_VICS)
    interlaced = {}
    for vics, v_total, v_sync, first, second, field2 in CEA_INTERLACED_VERTICAL:
        for vic in vics:
            interlaced[vic] = (v_total, v_sync, first, second, field2)
    check(sorted(interlaced) == sorted(CEA_INTERLACED_VICS), "CEA interlaced VICs")
    own = {}
    for vics, h, v, clock in CEA_OWN_TIMINGS:
        for vic in vics:
            own[vic] = (h, v, clock)

    rows = []
    for vic in sorted(timings):
        (_, h_active, h_front, h_sync, h_back, v_active, v_front, v_sync, v_back, polarity, rate, clock,
         aspect) = timings[vic]
        row = new_row()
        if vic in own:
            h, v, clock = own[vic]
            set_progressive(row, h, v)
            polarity = "NN"
        else:
            set_progressive(row, (h_active, h_front, h_sync, h_back), (v_active, v_front, v_sync, v_back))
        set_polarity(row, polarity)
        if vic in interlaced:
            v_total, v_sync2, first, second, field2 = interlaced[vic]
            check(v_sync2 == 2 * v_sync and first[1] == second[1] == v_active, "CEA VIC %d fields" % vic)
            row["vTotal"], row["vSync"] = v_total, v_sync2
            row["vBackPorch"], row["vActive"], row["vFrontPorch"] = first
            row["vBackPorch2"], row["vActive2"], row["vFrontPorch2"] = second
            row["field2StartLine"] = field2
            row["interlaced"] = 1
            row["scanType"] = 1
            check(clock * 2 == row["hTotal"] * v_total * rate, "CEA VIC %d interlaced clock" % vic)
        else:
            check(clock == row["hTotal"] * row["vTotal"] * rate, "CEA VIC %d clock" % vic)
        row["name"], row["family"] = names[vic]
        row["aspectRatio"] = ASPECT_BY_TEXT[aspect]
        row["pixelRepetition"] = {1440: 2, 2880: 4}.get(row["hActive"], 1)
        row["source"] = SOURCE_CEA
        row["vic"] = vic
        check((rate in CEA_PAIR_RATES) == (vic in two_rows), "CEA VIC %d rate pair" % vic)
        members = []
        if rate in CEA_PAIR_RATES:
            slow = dict(row)
            slow["pixelClock"] = by_1001(clock)
            slow["refreshRate"] = by_1001(rate * 1000)
            members.append(slow)
        row["pixelClock"] = clock
        row["refreshRate"] = rate * 1000
        members.append(row)
        for member in members:
            member["lineRate"] = round_div(member["pixelClock"], member["hTotal"])
            member["tableRow"] = len(rows)
            check_row(member, "CEA VIC %d" % vic)
            rows.append(member)
    check(len(rows) == 244, "CEA row count")
    return rows


# ---------------------------------------------------------------------------
# CVT and GTF timings for the other-formats table (progressive only)
# ---------------------------------------------------------------------------

CVT_VSYNC_BY_ASPECT = [7, 4, 6, 7, 5, 10, 10, 10, 10]
CVT_CRT, CVT_RB1, CVT_RB2 = 0, 1, 2


def exact_aspect(h_active, v_active):
    for code, (width, height) in enumerate([(5, 4), (4, 3), (16, 10), (15, 9), (16, 9), (256, 135), (21, 9),
                                            (64, 27)]):
        if h_active * height // width == v_active:
            return code
    return AUNDEF


def field_period_ns(rate):
    return 10 ** 9 // rate * 1000 + (10 ** 9 % rate) * 1000 // rate


def cvt(h_active, v_active, rate, blanking, exact):
    """CVT timing of a progressive request (rate in mHz), no margins."""
    period = field_period_ns(rate)
    row = new_row()
    if blanking == CVT_CRT:
        h_active = h_active // 8 * 8
        lines = 2 * (v_active + 3)
        p = (2 * (period - 550000) + lines // 2) // lines
        c = 30000500 - 300 * p
        duty = 20000 if c <= 19999999 else c // 1000
        blank = h_active * duty // (100000 - duty) // 16 * 16
        h_total = h_active + blank
        h_sync = h_total // 100 * 8
        row["hActive"], row["hSync"], row["hBackPorch"] = h_active, h_sync, blank // 2
        row["hFrontPorch"] = blank // 2 - h_sync
        line_rate = (10 ** 9 + p // 2) // p
        p2 = (10 ** 9 + line_rate // 2) // line_rate
        v_sync = CVT_VSYNC_BY_ASPECT[exact_aspect(h_active, v_active)]
        sync_back = max(550000 // p2 + 1, v_sync + 7)
        row["vSync"], row["vBackPorch"], row["vFrontPorch"] = v_sync, sync_back - v_sync, 3
        v_total = v_active + sync_back + 3
        row["hSyncPositive"], row["vSyncPositive"] = 0, 1
    else:
        if blanking == CVT_RB1:
            h_active = h_active // 8 * 8
            h_total = h_active + 160
            row["hFrontPorch"], row["hSync"], row["hBackPorch"] = 48, 32, 80
        else:
            h_total = h_active + 80
            row["hFrontPorch"], row["hSync"], row["hBackPorch"] = 8, 32, 40
        row["hActive"] = h_active
        lines = 2 * v_active
        p = (2 * (period - 460000) + lines // 2) // lines
        line_rate = (10 ** 9 + p // 2) // p
        p2 = (10 ** 9 + line_rate // 2) // line_rate
        vbi = 460000 // p2 + 1
        if blanking == CVT_RB1:
            v_sync = CVT_VSYNC_BY_ASPECT[exact_aspect(h_active, v_active)]
            vbi = max(vbi, v_sync + 10)
            row["vFrontPorch"], row["vBackPorch"] = 3, vbi - v_sync - 3
        else:
            v_sync = 8
            vbi = max(vbi, 14)
            row["vFrontPorch"], row["vBackPorch"] = vbi - 14, 6
        row["vSync"] = v_sync
        v_total = v_active + vbi
        row["hSyncPositive"], row["vSyncPositive"] = 1, 0
    row["vActive"] = v_active
    row["hTotal"], row["vTotal"] = h_total, v_total
    if exact:
        row["pixelClock"] = rate * v_total * h_total // 1000
        row["refreshRate"], row["lineRate"] = rate, line_rate
    elif blanking == CVT_RB2:
        row["lineRate"] = rate * v_total // 1000
        row["pixelClock"] = row["lineRate"] * h_total
        row["refreshRate"] = rate
    else:
        row["pixelClock"] = line_rate * h_total // 250000 * 250000
        row["lineRate"] = (row["pixelClock"] + h_total // 2) // h_total
        row["refreshRate"] = (row["lineRate"] * 1000 + v_total // 2) // v_total
    return row


def gtf(h_active, v_active, rate):
    """GTF timing with the default parameters (rate in mHz), exact clock."""
    period = field_period_ns(rate)
    h_active = (h_active + 4) // 8 * 8
    lines = 2 * (v_active + 1)
    p = (2 * (period - 550000) + lines // 2) // lines
    duty = (7680000 - 76 * p - 800 * p // 1000) // 256
    blank = (h_active * duty // (100000 - duty) + 8) // 16 * 16
    row = new_row()
    h_total = h_active + blank
    h_sync = (8 * h_total // 100 + 4) // 8 * 8
    row["hActive"], row["hSync"], row["hBackPorch"], row["hFrontPorch"] = h_active, h_sync, blank // 2, \
        blank // 2 - h_sync
    line_rate = (10 ** 9 + p // 2) // p
    p2 = (10 ** 9 + line_rate // 2) // line_rate
    sync_back = (550000 + p2 // 2) // p2
    row["vSync"], row["vBackPorch"], row["vFrontPorch"], row["vActive"] = 3, sync_back - 3, 1, v_active
    row["hTotal"], row["vTotal"] = h_total, v_active + sync_back + 1
    row["pixelClock"] = rate * row["vTotal"] * h_total // 1000
    row["refreshRate"], row["lineRate"] = rate, line_rate
    row["hSyncPositive"], row["vSyncPositive"] = 0, 1
    return row


# ---------------------------------------------------------------------------
# Broadcast formats
# ---------------------------------------------------------------------------

RATES_15 = [23976, 24000, 25000, 29970, 30000, 47952, 48000, 50000, 59940, 60000, 95904, 96000, 100000, 119880,
            120000]
RATES_13 = [23976, 24000, 25000, 29970, 30000, 47952, 48000, 50000, 59940, 60000, 100000, 119880, 120000]
RATES_10 = RATES_13[:10]


def cea_row(cea, vic, rate):
    """Copy of the CEA-861 row of a VIC at a rate in mHz."""
    for row in cea:
        if row["vic"] == vic and row["refreshRate"] == rate:
            return dict(row)
    fail("no CEA row for VIC %d at %d mHz" % (vic, rate))


def retag(row, index, source, name, family, aspect):
    row = dict(row)
    row.update(tableRow=index, source=source, name=name, family=family, aspectRatio=aspect, vic=0,
               pixelRepetition=1)
    return row


def literal_row(h, v, clock, refresh, polarity):
    """h = (sync, back porch, active, front porch), v = (sync, back porch, active, front porch)."""
    row = new_row()
    row["hSync"], row["hBackPorch"], row["hActive"], row["hFrontPorch"] = h
    row["vSync"], row["vBackPorch"], row["vActive"], row["vFrontPorch"] = v
    row["hTotal"], row["vTotal"] = sum(h), sum(v)
    row["pixelClock"], row["refreshRate"] = clock, refresh
    row["lineRate"] = round_div(clock, row["hTotal"])
    set_polarity(row, polarity)
    return row


def doubled_interlaced(row, second, field2, scan):
    """second = (back porch, active, front porch) of the second field, doubled."""
    row["vBackPorch2"], row["vActive2"], row["vFrontPorch2"] = second
    row["interlaced"], row["field2StartLine"], row["scanType"] = 1, field2, scan
    return row


# Rate in mHz to the CTA-861 VIC of a raster.
CEA_720P = {25000: 61, 29970: 62, 30000: 62, 50000: 19, 59940: 4, 60000: 4}
CEA_1080I = {50000: 20, 59940: 5, 60000: 5}
CEA_1080P = {23976: 32, 24000: 32, 25000: 33, 29970: 34, 30000: 34, 47952: 111, 48000: 111, 50000: 31,
             59940: 16, 60000: 16, 100000: 64, 119880: 63, 120000: 63}
CEA_2160P = {23976: 93, 24000: 93, 25000: 94, 29970: 95, 30000: 95, 47952: 114, 48000: 114, 50000: 96,
             59940: 97, 60000: 97, 100000: 117, 119880: 118, 120000: 118}
CEA_4K = {23976: 98, 24000: 98, 25000: 99, 29970: 100, 30000: 100, 47952: 115, 48000: 115, 50000: 101,
          59940: 102, 60000: 102, 100000: 218, 119880: 219, 120000: 219}


def build_broadcast(cea):
    rows = []

    def add(row, name, family, aspect, words):
        row = retag(row, len(rows), SOURCE_BROADCAST, name, family, aspect)
        row["broadcastWord1"], row["broadcastWord2"] = words
        rows.append(row)
        return row

    sd_480i = doubled_interlaced(literal_row((62, 57, 720, 19), (6, 28, 486, 5), 13500000, 59940, "NN"),
                                 (27, 486, 6), 263, 2)
    sd_576i = doubled_interlaced(literal_row((63, 69, 720, 12), (5, 39, 576, 5), 13500000, 50000, "NN"),
                                 (40, 576, 4), 314, 1)
    ed_480p = literal_row((62, 60, 720, 16), (6, 30, 483, 6), 27000000, 59940, "NN")
    ed_576p = cea_row(cea, 17, 50000)
    for source, name, words in ((sd_480i, "SDTV 480i", (1, 366)), (sd_576i, "SDTV 576i", (1, 372))):
        for aspect in (A4_3, A16_9):
            add(source, name, SDTV, aspect, words)
    for source, name, words in ((ed_480p, "EDTV 480p", (1, 795)), (ed_576p, "EDTV 576p", (1, 800))):
        for aspect in (A4_3, A16_9):
            add(source, name, EDTV, aspect, words)
    # 720p at 23.976 and 24 Hz: the 24 Hz raster of 4125 pixels per line.
    for rate in (23976, 24000, 25000, 29970, 30000, 50000, 59940, 60000):
        if rate in CEA_720P:
            row = cea_row(cea, CEA_720P[rate], rate)
        else:
            clock = 74250000 if rate == 24000 else by_1001(74250000)
            row = literal_row((40, 220, 1280, 2585), (5, 20, 720, 5), clock, rate, "PP")
        add(row, "HDTV 720p", HDTV, A16_9, (261, 1280))
    for rate, clock in ((59940, by_1001(74250000)), (60000, 74250000)):
        row = literal_row((44, 148, 1920, 88), (10, 70, 1034, 11), clock, rate, "NN")
        row = add(doubled_interlaced(row, (69, 1036, 10), 564, 2), "HDTV 1035i", HDTV, A16_9, (133, 880))
        row["broadcastFlag2"] = 1
    for scan, name in ((1, "HDTV 1080i"), (3, "HDTV 1080PsF")):
        for rate in (50000, 59940, 60000):
            row = cea_row(cea, CEA_1080I[rate], rate)
            row["scanType"] = scan
            add(row, name, HDTV, A16_9, (133, 880))

    def progressive_1080(rate):
        if rate in (95904, 96000):
            # The 48 Hz raster at twice the clock; the 95.904 Hz member takes that clock / 1.001.
            row = cea_row(cea, CEA_1080P[48000], 48000)
            row["pixelClock"] *= 2
            if rate == 95904:
                row["pixelClock"] = by_1001(row["pixelClock"])
            row["refreshRate"] = rate
            row["lineRate"] = round_div(row["pixelClock"], row["hTotal"])
            return row
        return cea_row(cea, CEA_1080P[rate], rate)

    for rate in RATES_15:
        add(progressive_1080(rate), "HDTV 1080p", HDTV, A16_9, (133, 1980))
    for rate in RATES_15:
        # 2048 active pixels: the extra 128 come from the front porch, or from
        # the back porch where the front porch is only 88.
        row = progressive_1080(rate)
        row["hActive"] = 2048
        if row["hFrontPorch"] == 88:
            row["hBackPorch"] -= 128
        else:
            row["hFrontPorch"] -= 128
        set_polarity(row, "NN")
        add(row, "CINEMA 2K", HDTV, A256_135, (133, 1980))
    for vics, name, aspect in ((CEA_2160P, "UHDTV 2160p", A16_9), (CEA_4K, "CINEMA 4K", A256_135)):
        for rate in RATES_10:
            add(cea_row(cea, vics[rate], rate), name, UHDTV, aspect, (0, 0))
    for index, row in enumerate(rows):
        row["broadcastFlag1"] = 0 if index <= 7 else 1
        check_row(row, "broadcast row %d" % index)
    check(len(rows) == 74, "broadcast row count")
    return rows


# ---------------------------------------------------------------------------
# Other formats: panels, projectors, split and very wide rasters
# ---------------------------------------------------------------------------

OTHER_HDTV_ROWS = "50-59, 63-72, 78-89, 93-102, 106-108, 228-229"

# The CVT rows near 50 Hz of rows 31 to 49 (the 1152x864 group has two rows).
OTHER_NEAR_50 = ["800x600", "848x480", "1024x768", "1152x864", "1152x864", "1280x768", "1280x800", "1280x960",
                 "1280x1024", "1360x768", "1400x1050", "1440x900", "1600x900", "1600x1200", "1680x1050",
                 "1920x1200", "1920x1440", "2048x1152", "2560x1600"]

# The multi-rate CVT groups of rows 124 to 224, ten rates each.
OTHER_CVT_GROUPS = ["3840x1600", "3840x2160", "3840x2400", "4096x2160", "5120x1440", "5760x1080", "5760x1200",
                    "7680x1080", "7680x1200", "8192x1080"]


def size_of(text):
    width, height = text.split("x")
    return int(width), int(height)


def integer_rate(rate):
    """The integer-rate partner of a 1/1.001 rate, or the rate itself."""
    return {23976: 24000, 29970: 30000, 47952: 48000, 59940: 60000, 95904: 96000, 119880: 120000,
            239760: 240000}.get(rate, rate)


def cvt_published(size, rate, blanking):
    """CVT with the clock on the 0.25 MHz step; rate is the figure listed for the row."""
    width, height = size_of(size)
    row = cvt(width, height, (rate + 500) // 1000 * 1000, blanking, False)
    check(abs(row["refreshRate"] - rate) <= 2, "CVT %s at %d mHz gives %d" % (size, rate, row["refreshRate"]))
    row["refreshRate"] = rate
    return row


def cvt_at_rate(size, rate, blanking):
    """CVT totals of the integer-rate partner; clock = hTotal x vTotal x rate."""
    width, height = size_of(size)
    row = cvt(width, height, (integer_rate(rate) + 500) // 1000 * 1000, blanking, True)
    row["refreshRate"] = rate
    row["pixelClock"] = round_div(row["hTotal"] * row["vTotal"] * rate, 1000)
    row["lineRate"] = round_div(row["pixelClock"], row["hTotal"])
    return row


def gtf_1366(rate):
    """GTF of 1368 pixels held with 1366: the two spare pixels join the front
    porch at 50 Hz and the back porch at the other rates."""
    row = gtf(1368, 800, rate)
    row["hActive"] = 1366
    if rate == 50000:
        row["hFrontPorch"] += 2
    else:
        row["hBackPorch"] += 2
    return row


def split_cea(cea, vics, rate, halve):
    """The CTA-861 raster of the rate with the clock and every horizontal
    (halve "h") or vertical (halve "v") value halved."""
    if rate in (23976, 29970, 47952, 59940, 119880):
        row = split_cea(cea, vics, integer_rate(rate), halve)
        row["pixelClock"] = by_1001(row["pixelClock"])
        row["refreshRate"] = rate
        row["lineRate"] = round_div(row["pixelClock"], row["hTotal"])
        return row
    row = cea_row(cea, vics[rate], rate)
    row["pixelClock"] //= 2
    keys = ["hSync", "hBackPorch", "hActive", "hFrontPorch", "hTotal"] if halve == "h" else \
        ["vSync", "vBackPorch", "vActive", "vFrontPorch", "vTotal"]
    for key in keys:
        check(row[key] % 2 == 0, "odd value halved")
        row[key] //= 2
    row["lineRate"] = round_div(row["pixelClock"], row["hTotal"])
    return row


def scaled_clock(row, rate):
    """The row at another rate with the same totals."""
    row = dict(row)
    row["refreshRate"] = rate
    row["pixelClock"] = round_div(row["hTotal"] * row["vTotal"] * rate, 1000)
    row["lineRate"] = round_div(row["pixelClock"], row["hTotal"])
    return row


def build_other(cea):
    rows = []

    def add(row, name, aspect=None):
        aspect = tolerant_aspect(row["hActive"], row["vActive"]) if aspect is None else aspect
        row = retag(row, len(rows), SOURCE_OTHER, name, COMPUTER, aspect)
        rows.append(row)
        return row

    add(literal_row((80, 60, 800, 60), (3, 14, 480, 28), 31500000, 60000, "NN"), "800x480 WVGA")
    for rate in (49819, 59900):
        add(cvt_published("1280x600", rate, CVT_CRT), "1280x600 CVT")
    dmt_1366 = build_dmt()[42]
    add(scaled_clock(dmt_1366, 50000), "1366x768 WXGA")
    for rate in (50000, 60000, 72000, 75000):
        add(gtf_1366(rate), "1366x800 GTF")
    add(cvt_published("1360x1024", 49891, CVT_CRT), "1360x1024 CVT")
    for rate in (60000, 72000, 75000):
        add(gtf(1360, 1024, rate), "1360x1024 GTF")
    add(cvt_published("1920x1080", 59934, CVT_RB1), "1920x1080 CVT")
    add(literal_row((88, 48, 2048, 16), (5, 36, 1080, 4), 148500000, 60000, "PP"), "2048x1080 2K")
    add(cvt_published("2560x1440", 49964, CVT_CRT), "2560x1440 CVT")
    add(cvt_published("2560x1440", 59951, CVT_RB1), "2560x1440 WQHD")
    add(cvt_at_rate("2560x1440", 119998, CVT_RB1), "2560x1440 WQHD")
    add(cvt_at_rate("2560x1440", 144000, CVT_RB2), "2560x1440 WQHD")
    add(gtf(2048, 1536, 50000), "2048x1536 QXGA")
    add(cvt_published("2048x1536", 59980, CVT_RB1), "2048x1536 QXGA")
    add(gtf(2048, 1536, 60000), "2048x1536 QXGA")
    for rate in (47952, 48000):
        row = add(cea_row(cea, 111, rate), "HDTV 1080p")
        row["broadcastFlag1"], row["broadcastWord1"], row["broadcastWord2"] = 1, 133, 1980
    for size, rates, kinds in (("1088x817", (49859, 59832), (CVT_CRT, CVT_CRT)),
                               ("1440x1080", (49975, 59989), (CVT_CRT, CVT_CRT)),
                               ("3440x1440", (49958, 59973), (CVT_CRT, CVT_RB1))):
        for rate, kind in zip(rates, kinds):
            add(cvt_published(size, rate, kind), size + " CVT")
    add(cvt_published("2560x2048", 49967, CVT_RB1), "2560x2048 CVT")
    add(cvt_at_rate("2560x2048", 59980, CVT_RB1), "2560x2048 CVT")
    for index, size in enumerate(OTHER_NEAR_50):
        if index == 4:
            rate_row = cvt(1152, 864, 60000, CVT_CRT, False)
            add(cvt_published(size, rate_row["refreshRate"], CVT_CRT), size + " CVT")
            continue
        width, height = size_of(size)
        row = cvt(width, height, 50000, CVT_CRT, False)
        if size == "848x480":
            # The estimated line rate would take this small clock down a whole
            # step (49.242 Hz); the exact clock rounded down keeps it near 50.
            row = cvt(width, height, 50000, CVT_CRT, True)
            row["pixelClock"] = row["pixelClock"] // 250000 * 250000
            row["lineRate"] = round_div(row["pixelClock"], row["hTotal"])
            row["refreshRate"] = round_div(row["lineRate"] * 1000, row["vTotal"])
        check(49540 <= row["refreshRate"] <= 49980, "CVT %s near 50 Hz" % size)
        add(row, size + " CVT")
    for rate in RATES_13:
        add(split_cea(cea, CEA_2160P, rate, "h"), "1920x2160")
    for rate in RATES_13:
        add(split_cea(cea, CEA_4K, rate, "h"), "2048x2160")
    add(cvt_published("1792x1344", 49904, CVT_CRT), "1792x1344 CVT")
    add(cvt_published("1856x1392", 49975, CVT_CRT), "1856x1392 CVT")
    for rate in (47952, 48000):
        add(cea_row(cea, 114, rate), "UHDTV 2160p")
    for rate in RATES_13:
        add(split_cea(cea, CEA_2160P, rate, "v"), "3840x1080")
    for rate in RATES_13:
        add(split_cea(cea, CEA_4K, rate, "v"), "4096x1080")
    projector = literal_row((20, 415, 1920, 44), (5, 29, 1200, 4), 148500000, 50000, "NN")
    add(projector, "PROJECTOR 1200p")
    projector_60 = cvt(1920, 1200, 60000, CVT_RB1, True)
    set_polarity(projector_60, "NN")
    for rate in (59940, 60000):
        add(scaled_clock(projector_60, rate), "PROJECTOR 1200p")
    for rate in RATES_13:
        row = cvt(1080, 1920, integer_rate(rate), CVT_CRT, True)
        if rate != integer_rate(rate):
            row["pixelClock"] = by_1001(row["pixelClock"])
            row["refreshRate"] = rate
            row["lineRate"] = round_div(row["pixelClock"], row["hTotal"])
        add(row, "1080x1920 CVT")
    for rate in (50000, 60000):
        add(cvt(1200, 1920, rate, CVT_CRT, True), "1200x1920 CVT")
    for group in OTHER_CVT_GROUPS:
        for rate in RATES_10:
            add(cvt_at_rate(group, rate, CVT_CRT), group + " CVT")
        if group == "3840x1600":
            add(cvt_at_rate(group, 60000, CVT_RB1), group + " CVT")
    add(cvt(4096, 2160, 50000, CVT_RB2, True), "4096x2160 CVTRB2", AUNDEF)
    add(cvt(1920, 1080, 72000, CVT_CRT, True), "1920x1080 CVT")
    add(cvt(1920, 1080, 144000, CVT_RB2, True), "1920x1080")
    for rate in (239760, 240000):
        # The 120 Hz raster at twice the clock; the 239.76 Hz member takes that clock / 1.001.
        row = cea_row(cea, 63, 120000)
        row["pixelClock"] *= 2
        if rate == 239760:
            row["pixelClock"] = by_1001(row["pixelClock"])
        row["refreshRate"] = rate
        row["lineRate"] = round_div(row["pixelClock"], row["hTotal"])
        add(row, "HDTV 1080p")
    add(cvt(2560, 1080, 144000, CVT_RB1, True), "2560x1080 CVTRB")

    hdtv = parse_ranges(OTHER_HDTV_ROWS)
    for index, row in enumerate(rows):
        row["family"] = HDTV if index in hdtv else COMPUTER
        # The line rate follows the stored clock (the CVT estimate can differ by a few hertz).
        row["lineRate"] = round_div(row["pixelClock"], row["hTotal"])
        check(row["interlaced"] == 0 and row["scanType"] == 0, "other row %d progressive" % index)
        check_row(row, "other row %d" % index)
    check(len(rows) == 231, "other row count %d" % len(rows))
    return rows


# ---------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------

HEADER = """// Generated by tools/gen_format_tables.py from the rules and timings written
// there. Do not edit: change the script and run it again.

#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_FormatTable.h"
"""


def cpp_value(field, value):
    if field == "name":
        return 'QStringLiteral("%s")' % value
    if field == "source":
        return SOURCE_NAMES[value]
    if field == "family":
        return FAMILY_NAMES[value]
    if field == "aspectRatio":
        return ASPECT_NAMES[value]
    if field == "scanType":
        return SCAN_NAMES[value]
    return str(value)


def emit_rows(function, size_name, rows, describe):
    lines = ["", "const T_FORMAT_PARAMETERS* %s()" % function, "{",
             "    // Fields in declaration order, from pixelClock to vic.", "    // clang-format off",
             "    static const T_FORMAT_PARAMETERS ROWS[%s] = {" % size_name]
    for index, row in enumerate(rows):
        check(row["tableRow"] == index, "%s row %d index" % (function, index))
        lines.append("        // %d: %s" % (index, describe(row)))
        lines.append("        {" + ", ".join(cpp_value(field, row[field]) for field in FIELDS) + "},")
    lines += ["    };", "    // clang-format on", "    return ROWS;", "}"]
    return "\n".join(lines) + "\n"


def describe_timing(row):
    scan = "i" if row["interlaced"] else ""
    lines = row["vActive"] * 2 if row["interlaced"] and row["source"] == SOURCE_DMT else row["vActive"]
    return "%dx%d%s at %.3f Hz" % (row["hActive"], lines, scan, row["refreshRate"] / 1000.0)


def generate():
    dmt = build_dmt()
    cea = build_cea()
    files = {}
    text = HEADER
    text += "\n// DMT ID of each row.\nconst Word DMT_ID_OF_ROW[DMT_FORMAT_TABLE_SIZE] = {\n    // clang-format off\n"
    for start in range(0, 88, 11):
        text += "    " + ", ".join("0x%02X" % i for i in DMT_ROW_IDS[start:start + 11]) + ",\n"
    text += "    // clang-format on\n};\n"
    text += emit_rows("DmtFormatTableRows", "DMT_FORMAT_TABLE_SIZE", dmt,
                      lambda r: "DMT 0x%02X, %s" % (DMT_ROW_IDS[r["tableRow"]], describe_timing(r)))
    files["FORMAT_UTILS_DmtTableRows.cpp"] = text
    files["FORMAT_UTILS_CeaTableRows.cpp"] = HEADER + emit_rows(
        "CeaFormatTableRows", "CEA_FORMAT_TABLE_SIZE", cea, lambda r: "VIC %d, %s" % (r["vic"], describe_timing(r)))
    broadcast = build_broadcast(cea)
    other = build_other(cea)
    files["FORMAT_UTILS_OtherTablesRows.cpp"] = (
        HEADER + emit_rows("BroadcastFormatTableRows", "BROADCAST_FORMAT_TABLE_SIZE", broadcast,
                           lambda r: "%s, %s" % (r["name"], describe_timing(r)))
        + emit_rows("OtherFormatTableRows", "OTHER_FORMAT_TABLE_SIZE", other,
                    lambda r: "%s, %s" % (r["name"], describe_timing(r))))
    return files


def main(argv):
    check_only = "--check" in argv[1:]
    stale = []
    for name, text in sorted(generate().items()):
        path = os.path.join(OUT_DIR, name)
        current = None
        if os.path.exists(path):
            with open(path, "r", encoding="utf-8", newline="") as handle:
                current = handle.read()
        if current == text:
            continue
        stale.append(name)
        if not check_only:
            with open(path, "w", encoding="utf-8", newline="\n") as handle:
                handle.write(text)
    if check_only and stale:
        sys.stderr.write("out of date, run tools/gen_format_tables.py: " + ", ".join(stale) + "\n")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
