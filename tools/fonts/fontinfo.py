#!/usr/bin/python3
"""Small font helpers used by tools/fonts/fetch-fonts.sh (needs Debian's python3-fonttools).

  fontinfo.py ofl COPYRIGHT_FILE FONT...
      Print an OFL.txt: the copyright notices found in the fonts' name tables (name ID 0,
      which carries any Reserved Font Name) followed by the SIL OFL 1.1 text taken from the
      "License: OFL-1.1" paragraph of a Debian machine-readable copyright file.

  fontinfo.py codepoints FONT NAME...
      For each icon NAME print "NAME<TAB>U+XXXX<TAB>GLYPH". The glyph is found through the
      font's ligature table (GSUB type 4, as in Material Icons), or else by its glyph name
      (as in Font Awesome). The code point is the one the cmap maps to that glyph, so a line
      is printed only when the glyph really is reachable through the bundled file's cmap.
      Exits 1 if any name is missing.
"""
import sys

from fontTools.ttLib import TTFont


def debian_licence_paragraph(path, licence="OFL-1.1"):
    """Return the text of the stand-alone 'License: <licence>' paragraph of a DEP-5 file."""
    lines = open(path, encoding="utf-8").read().splitlines()
    out, inside = [], False
    for line in lines:
        if not inside:
            if line.strip() == f"License: {licence}":
                # A stand-alone licence paragraph starts here only when the text follows.
                inside = True
                out = []
            continue
        if line == "" and out:
            break
        if line == "":
            inside = False  # it was a "License:" field of a Files paragraph
            continue
        if not line.startswith(" "):
            inside = False
            continue
        text = line[1:]
        out.append("" if text.strip() == "." else text)
    if not out:
        raise SystemExit(f"no 'License: {licence}' text paragraph in {path}")
    return "\n".join(out).strip("\n") + "\n"


def cmd_ofl(copyright_file, fonts):
    notices = []
    for path in fonts:
        name = TTFont(path, lazy=True)["name"].getDebugName(0)
        if name and name.strip() not in notices:
            notices.append(name.strip())
    body = debian_licence_paragraph(copyright_file)
    sys.stdout.write("\n".join(notices) + "\n\n"
                     "This Font Software is licensed under the SIL Open Font License, Version 1.1.\n"
                     "This license is copied below, and is also available with a FAQ at:\n"
                     "https://openfontlicense.org\n\n"
                     "-----------------------------------------------------------\n"
                     "SIL OPEN FONT LICENSE Version 1.1 - 26 February 2007\n"
                     "-----------------------------------------------------------\n\n" + body)


def ligature_map(font):
    """(component glyph tuple) -> ligature glyph, from every GSUB ligature lookup."""
    result = {}
    if "GSUB" not in font:
        return result
    for lookup in font["GSUB"].table.LookupList.Lookup:
        subtables = lookup.SubTable
        if lookup.LookupType == 7:  # extension lookups wrap the real subtables
            subtables = [s.ExtSubTable for s in subtables]
        for sub in subtables:
            if getattr(sub, "LookupType", lookup.LookupType) != 4:
                continue
            for first, ligs in sub.ligatures.items():
                for lig in ligs:
                    result.setdefault((first, *lig.Component), lig.LigGlyph)
    return result


def cmd_codepoints(path, names):
    font = TTFont(path)
    cmap = font.getBestCmap()
    reverse = {}
    for cp, glyph in sorted(cmap.items()):
        reverse.setdefault(glyph, []).append(cp)
    ligs = ligature_map(font)
    glyph_order = set(font.getGlyphOrder())
    missing = 0
    for name in names:
        glyph = None
        chars = [cmap.get(ord(c)) for c in name]
        if None not in chars:
            glyph = ligs.get(tuple(chars))
        if glyph is None and name in glyph_order:
            glyph = name
        # The icon's own code point: one the cmap maps to the glyph, outside printable ASCII.
        cps = [cp for cp in reverse.get(glyph, []) if cp > 0x7F] if glyph else []
        if not cps:
            print(f"{name}\tMISSING\t{glyph or '-'}")
            missing += 1
            continue
        print(f"{name}\t" + ",".join(f"U+{cp:04X}" for cp in cps) + f"\t{glyph}")
    return 1 if missing else 0


def main(argv):
    if len(argv) >= 3 and argv[1] == "ofl":
        cmd_ofl(argv[2], argv[3:])
        return 0
    if len(argv) >= 3 and argv[1] == "codepoints":
        return cmd_codepoints(argv[2], argv[3:])
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
