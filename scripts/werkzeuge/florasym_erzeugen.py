#!/usr/bin/env python3
"""Builds the symbol font Florasym from DejaVu Sans.

Keys store their signs (male, female, worker, hermaphrodite, annual, biennial,
perennial) as the Windows-1252 characters 131, 161, 159, 162, 163, 164 and 165
shown in a font called Florasym. This font draws those characters as the signs
and every other character as DejaVu Sans does, so text and signs share one
font. Needs the Debian packages fonts-dejavu-core and python3-fonttools; the
result is committed as app/resources/schrift/Florasym.ttf.
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

QUELLE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
ZIEL = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                    "..", "..", "app", "resources", "schrift", "Florasym.ttf")

# Windows-1252 code -> sign drawn there.
ZEICHEN = {
    131: 0x2642,  # Männchen
    161: 0x2640,  # Weibchen
    159: 0x263F,  # Arbeiter
    162: 0x26A5,  # Zwitter
    163: 0x2609,  # 1-jährig
    164: 0x2687,  # 2-jährig
    165: 0x2643,  # ausdauernd
}

BEREICHE = [(0x20, 0x7E), (0xA0, 0x24F), (0x2000, 0x206F), (0x20AC, 0x20AC),
            (0x2122, 0x2122), (0x2190, 0x2199)]


def main():
    schrift = TTFont(QUELLE)
    unicodes = {u for a, b in BEREICHE for u in range(a, b + 1)}
    unicodes |= {ord(bytes([c]).decode("cp1252"))
                 for c in range(0x80, 0xA0) if c not in (0x81, 0x8D, 0x8F, 0x90, 0x9D)}
    unicodes |= set(ZEICHEN.values())
    optionen = subset.Options()
    optionen.layout_features = ["*"]
    optionen.name_IDs = ["*"]
    teiler = subset.Subsetter(optionen)
    teiler.populate(unicodes=sorted(unicodes))
    teiler.subset(schrift)

    zuordnung = schrift.getBestCmap()
    fehlend = [hex(u) for u in ZEICHEN.values() if u not in zuordnung]
    if fehlend:
        sys.exit(f"DejaVu Sans lacks {fehlend}")
    for tabelle in schrift["cmap"].tables:
        if tabelle.isUnicode():
            for code, zeichen in ZEICHEN.items():
                tabelle.cmap[ord(bytes([code]).decode("cp1252"))] = zuordnung[zeichen]

    namen = schrift["name"]
    for eintrag in list(namen.names):
        if eintrag.nameID in (1, 3, 4, 6, 16):
            text = "Florasym"
        elif eintrag.nameID == 5:
            text = "Version 1.0 (made from DejaVu Sans)"
        else:
            continue
        namen.setName(text, eintrag.nameID, eintrag.platformID, eintrag.platEncID,
                      eintrag.langID)
    schrift.save(ZIEL)
    print(f"{ZIEL}: {os.path.getsize(ZIEL)} bytes")


if __name__ == "__main__":
    main()
