#!/usr/bin/python3
"""Generates the fixed font metric table that text measuring falls back on when a font file
is missing.

    platform/ui/FallbackFontMetrics.cpp

Run from the repository root with Debian's fonts-liberation installed:

    /usr/bin/python3 tools/generate_fallback_font_metrics.py

The output is committed; the build never runs this script.

For each of the twelve Liberation faces (Sans, Serif, Mono; regular, bold, italic, bold
italic) the script reads, straight from the TrueType tables of the installed file, the design
units per em (head), the Windows ascent and descent and the average character width (OS/2),
the typographic ascender, descender, line gap and widest advance (hhea), the advance of the
missing-character glyph (glyph 0) and the advance of every character of Windows-1252 from 0x20
to 0xFF (cmap format 4 of the Unicode table, hmtx). Code points with no Windows-1252 byte are
not in the table; the measuring code gives them the missing-character advance.
"""

import os
import struct
import sys

FONT_DIRS = [
    "/usr/share/fonts/truetype/liberation",
    "/usr/share/fonts/truetype/liberation2",
]
FACES = [
    # (family, bold, italic, file)
    ("Sans", False, False, "LiberationSans-Regular.ttf"),
    ("Sans", True, False, "LiberationSans-Bold.ttf"),
    ("Sans", False, True, "LiberationSans-Italic.ttf"),
    ("Sans", True, True, "LiberationSans-BoldItalic.ttf"),
    ("Serif", False, False, "LiberationSerif-Regular.ttf"),
    ("Serif", True, False, "LiberationSerif-Bold.ttf"),
    ("Serif", False, True, "LiberationSerif-Italic.ttf"),
    ("Serif", True, True, "LiberationSerif-BoldItalic.ttf"),
    ("Mono", False, False, "LiberationMono-Regular.ttf"),
    ("Mono", True, False, "LiberationMono-Bold.ttf"),
    ("Mono", False, True, "LiberationMono-Italic.ttf"),
    ("Mono", True, True, "LiberationMono-BoldItalic.ttf"),
]
OUTPUT = "platform/ui/FallbackFontMetrics.cpp"


def find_file(name):
    for folder in FONT_DIRS:
        path = os.path.join(folder, name)
        if os.path.exists(path):
            return path
    sys.exit("font file not found: " + name)


def tables(data):
    count = struct.unpack_from(">H", data, 4)[0]
    result = {}
    for i in range(count):
        tag, _checksum, offset, length = struct.unpack_from(">4sIII", data, 12 + 16 * i)
        result[tag.decode("ascii")] = (offset, length)
    return result


def cmap_format4(data, cmap_offset):
    count = struct.unpack_from(">H", data, cmap_offset + 2)[0]
    for i in range(count):
        platform, encoding, offset = struct.unpack_from(">HHI", data, cmap_offset + 4 + 8 * i)
        if platform == 3 and encoding == 1:
            sub = cmap_offset + offset
            if struct.unpack_from(">H", data, sub)[0] != 4:
                continue
            seg_x2 = struct.unpack_from(">H", data, sub + 6)[0]
            segs = seg_x2 // 2
            ends = struct.unpack_from(">%dH" % segs, data, sub + 14)
            starts = struct.unpack_from(">%dH" % segs, data, sub + 16 + seg_x2)
            deltas = struct.unpack_from(">%dh" % segs, data, sub + 16 + 2 * seg_x2)
            range_pos = sub + 16 + 3 * seg_x2
            ranges = struct.unpack_from(">%dH" % segs, data, range_pos)

            def glyph(cp):
                for s in range(segs):
                    if starts[s] <= cp <= ends[s]:
                        if ranges[s] == 0:
                            return (cp + deltas[s]) & 0xFFFF
                        at = range_pos + 2 * s + ranges[s] + 2 * (cp - starts[s])
                        g = struct.unpack_from(">H", data, at)[0]
                        return (g + deltas[s]) & 0xFFFF if g else 0
                return 0

            return glyph
    sys.exit("no Unicode cmap subtable")


def read_face(path):
    with open(path, "rb") as f:
        data = f.read()
    t = tables(data)
    head = t["head"][0]
    hhea = t["hhea"][0]
    os2 = t["OS/2"][0]
    hmtx = t["hmtx"][0]
    units_per_em = struct.unpack_from(">H", data, head + 18)[0]
    ascender, descender, line_gap, advance_max = struct.unpack_from(">hhhH", data, hhea + 4)
    metric_count = struct.unpack_from(">H", data, hhea + 34)[0]
    avg_width = struct.unpack_from(">h", data, os2 + 2)[0]
    win_ascent, win_descent = struct.unpack_from(">HH", data, os2 + 74)
    glyph = cmap_format4(data, t["cmap"][0])

    def advance(g):
        return struct.unpack_from(">H", data, hmtx + 4 * min(g, metric_count - 1))[0]

    advances = []
    for code in range(0x20, 0x100):
        try:
            cp = ord(bytes([code]).decode("cp1252"))
        except UnicodeDecodeError:
            advances.append(0)
            continue
        g = glyph(cp)
        advances.append(advance(g) if g else 0)
    return {
        "units_per_em": units_per_em,
        "win_ascent": win_ascent,
        "win_descent": win_descent,
        "ascender": ascender,
        "descender": descender,
        "line_gap": line_gap,
        "avg_width": avg_width,
        "advance_max": advance_max,
        "default_advance": advance(0),
        "advances": advances,
    }


def main():
    out = []
    out.append("// Fixed metrics of the Liberation faces, used when a font file is missing. GENERATED: do not")
    out.append("// edit by hand.")
    out.append("//")
    out.append("// Made by tools/generate_fallback_font_metrics.py from the TrueType tables (head, hhea, OS/2,")
    out.append("// cmap, hmtx) of Debian's fonts-liberation files. Advances are design units; entry i of a")
    out.append("// face's advances is the character of Windows-1252 byte 0x20 + i, 0 where that byte has no")
    out.append("// character or the face no glyph for it.")
    out.append("")
    out.append('#include "platform/ui/FallbackFontMetrics.h"')
    out.append("")
    out.append("const FallbackFontMetrics FallbackFontTable[FallbackFontCount] = {")
    for family, bold, italic, name in FACES:
        m = read_face(find_file(name))
        out.append("    {")
        out.append('        "%s", %s, %s, // %s' % (family, "true" if bold else "false", "true" if italic else "false", name))
        out.append("        %d, %d, %d, %d, %d, %d, %d, %d, %d," % (
            m["units_per_em"], m["win_ascent"], m["win_descent"], m["ascender"], m["descender"],
            m["line_gap"], m["avg_width"], m["advance_max"], m["default_advance"]))
        out.append("        {")
        adv = m["advances"]
        for row in range(0, len(adv), 16):
            out.append("            " + ", ".join(str(v) for v in adv[row:row + 16]) + ",")
        out.append("        },")
        out.append("    },")
    out.append("};")
    out.append("")
    with open(OUTPUT, "w") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
