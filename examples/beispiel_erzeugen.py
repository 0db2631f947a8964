#!/usr/bin/env python3
"""Writes the sample group under examples/bt/: keys as Windows-1252 text with
CR LF line ends, and small drawn figures as PNG files.

Run it again after changing a key here; the written files are committed."""
import math
import os
import struct
import zlib

HIER = os.path.dirname(os.path.abspath(__file__))
GRUPPE = os.path.join(HIER, "bt", "carab")

MANN, WEIB = "\u0192", "\u00a1"          # symbol-font codes 131 and 161
FETT_AUF, FETT_ZU, SUCHE = "\u2039", "\u203a", "\u00b7"   # 139, 155, 183

CARABUS = f"""http://www.example.org/bt/carab/
Bestimmungstabelle der Gattung Carabus (Auswahl) {{Carabus}}
carabus cychrus calosoma
Von Lumora-Beispiel {{Erstellt am: 14.12.2026}}
#1\tOberseite lebhaft metallisch grün, golden oder kupfrig [carabus_auratus.png] ...2
-\tOberseite schwarz, blauschwarz oder nur an den Rändern metallisch ...4
#2\tJede Flügeldecke mit drei kräftigen, glatten Längsrippen; Beine rotgelb ...3
-\tFlügeldecken mit Körnchen- oder Grübchenreihen, Beine dunkel ...Carabus nitens L.
#3\tRippen der Flügeldecken {FETT_AUF}ungeteilt{FETT_ZU}, Halsschild grün ...Carabus auratus L. {{1021}}
-\tRippen durch Grübchen unterbrochen, Halsschild kupfrig ...Carabus auronitens F. {{1022}}
#4\tKopf und Halsschild sehr schmal, Kopf rüsselförmig verlängert ...5
-\tKopf normal gebaut, Halsschild breiter als der Kopf ...6
#5\tSchneckenjäger mit schmalem Vorderkörper [cychrus_kopf.png]. >>>Cychrus
-\tVorderkörper breiter; Arten der Gattung Calosoma +++calosoma
#6\tFlügeldecken mit deutlichen, regelmäßigen Körnchenreihen ...7
-\tFlügeldecken fast glatt oder unregelmäßig skulptiert ...8
#7\tOberseite blauviolett gerandet; {MANN} Vordertarsen erweitert ...Carabus violaceus L.
-\tOberseite matt schwarz; {WEIB} größer als das {MANN} ...Carabus coriaceus L.
#8\tFlügeldecken mit kettenartigen Primärintervallen [carabus_kette.png] ...9
-\tFlügeldecken ohne Kettenstreifen, Körper gedrungen ...10
#9\tPrimärintervalle deutlich erhaben, Halsschild quer ...Carabus cancellatus Ill.
-\tPrimärintervalle flach, Tiere des Berglands ...Carabus arvensis Hbst.
#10\tGroße Art über 30 mm, siehe auch {SUCHE}Carabus coriaceus{SUCHE} ...Carabus intricatus L.
-\tKleinere Arten unter 25 mm, Flügeldecken schwach gewölbt ...Carabus nemoralis Müll.
|||
Literatur: Freude, Harde & Lohse, Die Käfer Mitteleuropas, Band 2.
"""

CYCHRUS = f"""Bestimmungstabelle der Gattung Cychrus {{Cychrus}}
carabus cychrus
Von Lumora-Beispiel {{Erstellt am: 14.12.2026}}
#1\tHalsschild hinten deutlich herzförmig verengt [cychrus_kopf.png] ...2
-\tHalsschild fast parallelseitig, Flügeldecken flach ...3
#2\tFlügeldecken mit feinen Körnchenreihen, {MANN} mit Bürsten an den Tarsen ...Cychrus caraboides L.
-\tFlügeldecken fast glatt, Schultern verrundet ...Cychrus attenuatus F.
#3\tTiere der Alpen über 1500 m, siehe auch >>>"Carabus (Auswahl)" ...Cychrus angustatus Hoppe
-\tTiere der Ebene, zurück zur Gattungstabelle >>>carabus
|||
"""


def schluessel_schreiben(name, text):
    ordner = os.path.join(GRUPPE, "ascii")
    os.makedirs(ordner, exist_ok=True)
    daten = text.replace("\n", "\r\n").encode("cp1252")
    with open(os.path.join(ordner, name), "wb") as f:
        f.write(daten)


def png_schreiben(pfad, breite, hoehe, pixel):
    def block(art, daten):
        return (struct.pack(">I", len(daten)) + art + daten
                + struct.pack(">I", zlib.crc32(art + daten) & 0xFFFFFFFF))
    zeilen = b"".join(b"\x00" + bytes(pixel[y * breite * 3:(y + 1) * breite * 3])
                      for y in range(hoehe))
    with open(pfad, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(block(b"IHDR", struct.pack(">IIBBBBB", breite, hoehe, 8, 2, 0, 0, 0)))
        f.write(block(b"IDAT", zlib.compress(zeilen, 9)))
        f.write(block(b"IEND", b""))


def kaefer(pfad, farbe, kopf_schmal=False, kette=False):
    """A beetle seen from above: head, pronotum and elytra as ellipses."""
    b, h = 120, 160
    pixel = [250] * (b * h * 3)

    def ellipse(cx, cy, rx, ry, rgb):
        for y in range(max(0, int(cy - ry)), min(h, int(cy + ry) + 1)):
            for x in range(max(0, int(cx - rx)), min(b, int(cx + rx) + 1)):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                    i = (y * b + x) * 3
                    pixel[i:i + 3] = rgb

    dunkel = tuple(max(0, c - 70) for c in farbe)
    for beinpaar in range(3):           # legs first, the body covers their roots
        y = 62 + beinpaar * 22
        for seite in (-1, 1):
            for t in range(28):
                x = int(60 + seite * (10 + t))
                yy = int(y + t * (0.6 if beinpaar else -0.3))
                if 0 <= x < b and 0 <= yy < h:
                    i = (yy * b + x) * 3
                    pixel[i:i + 3] = (40, 30, 20)
    ellipse(60, 20, 6 if kopf_schmal else 12, 14 if kopf_schmal else 10, dunkel)
    ellipse(60, 45, 14 if kopf_schmal else 24, 16, farbe)
    ellipse(60, 105, 32, 50, farbe)
    for rippe in (-20, -10, 0, 10, 20):
        for y in range(62, 150):
            if kette and (y // 6) % 2:
                continue
            x = 60 + rippe + (1 if rippe > 0 else -1) * int(4 * math.sin((y - 62) / 88 * math.pi))
            i = (y * b + x) * 3
            if pixel[i:i + 3] == list(farbe):
                pixel[i:i + 3] = dunkel
    png_schreiben(pfad, b, h, pixel)


def main():
    schluessel_schreiben("carabus.txt", CARABUS)
    schluessel_schreiben("cychrus.txt", CYCHRUS)
    bilder = os.path.join(GRUPPE, "bilder")
    os.makedirs(bilder, exist_ok=True)
    kaefer(os.path.join(bilder, "carabus_auratus.png"), (60, 170, 60))
    kaefer(os.path.join(bilder, "cychrus_kopf.png"), (30, 30, 40), kopf_schmal=True)
    kaefer(os.path.join(bilder, "carabus_kette.png"), (110, 70, 40), kette=True)
    for leer in ("texte", "scans", "html"):
        os.makedirs(os.path.join(GRUPPE, leer), exist_ok=True)
        open(os.path.join(GRUPPE, leer, ".gitkeep"), "w").close()
    with open(os.path.join(GRUPPE, "_inhalt.txt"), "wb") as f:
        f.write("Laufkäfer (Carabidae)\r\n".encode("cp1252"))


if __name__ == "__main__":
    main()
