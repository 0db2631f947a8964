#!/usr/bin/env python3
"""Writes the sample group under examples/bt/: the group "carab" with a
family key leading to two genus keys, one of them with a species key, their
figures (JPEG, GIF and a two-page TIFF), a scanned label, a map of localities
with its locality picture, the group's start page, and the files the pages
link (copied from app/resources/seiten).

Keys are Windows-1252 text with CR LF line ends. The pictures are drawn here
pixel by pixel and written by ImageMagick's convert (Debian package
imagemagick). Run it again after changing something here; the written files
are committed, so the program and its tests need neither this script nor
ImageMagick."""
import math
import os
import shutil
import subprocess
import sys
import tempfile

HIER = os.path.dirname(os.path.abspath(__file__))
STAMM = os.path.join(HIER, "bt")
GRUPPE = os.path.join(STAMM, "carab")
BEIGABEN = os.path.join(HIER, "..", "app", "resources", "seiten")

MANN, WEIB = "\u0192", "\u00a1"          # symbol-font codes 131 and 161
FETT_AUF, FETT_ZU, SUCHE = "\u2039", "\u203a", "\u00b7"   # 139, 155, 183

KOPF = "Von Lumora-Beispiel {Erstellt am: 14.12.2026}"

CARABIDAE = f"""http://www.example.org/bt/carab/
Bestimmungstabelle der Laufkäfer-Gattungen (Auswahl) {{Carabidae}}
carabidae carabus cychrus
{KOPF}
#1\tAugen sehr groß, Oberlippe weiß; tagaktive, schnell laufende und fliegende Käfer („Sandlaufkäfer“) ...Cicindela
-\tAugen normal, Oberlippe dunkel; meist nachtaktiv ...2
#2\tGroße Arten über 15 mm, Flügeldecken ohne Punktstreifen, mit Rippen, Ketten oder Körnchen [carabidae_habitus.jpg] ...3
-\tKleinere Arten oder Flügeldecken mit Punktstreifen ...5
#3\tKopf und Halsschild sehr schmal, Kopf rüsselförmig verlängert; Schneckenjäger – weiter in der Gattungstabelle >>>Cychrus
-\tKopf normal gebaut, Halsschild breiter als der Kopf ...4
#4\tFlügeldecken länglich, Hinterflügel meist verkümmert, am Boden jagend – weiter in der Gattungstabelle >>>Carabus
-\tFlügeldecken fast quadratisch, flugfähig, auf Bäumen Raupen jagend ...Calosoma
#5\tAugen groß und vorstehend, Halsschild schmal; Tiere der Ufer ...6
-\tAugen normal, Halsschild breit ...8
#6\tStirn mit zahlreichen Längsfurchen, Augen riesig ...Notiophilus
-\tStirn ohne Längsfurchen ...7
#7\tFlügeldecken mit violetten Augenflecken, Oberseite bronzefarben ...Elaphrus
-\tFlügeldecken einfarbig, Kopf groß ...Nebria
#8\tVorderschienen zum Graben verbreitert, Körper walzenförmig ...9
-\tVorderschienen schlank ...10
#9\tKörper unter 4 mm, Flügeldecken mit Zahn an der Schulter ...Dyschirius
-\tKörper über 5 mm, rotbraun ...Clivina
#10\tKörper unter 7 mm, Endglied der Taster pfriemförmig, sehr klein ...Bembidion
-\tKörper über 7 mm, Endglied der Taster normal ...11
#11\tOberseite metallisch; {MANN} mit erweiterten Vordertarsen, {WEIB} mit schlanken ...12
-\tOberseite schwarz oder braun ...13
#12\tHalsschild jederseits mit zwei Basalstrichen ...Poecilus
-\tHalsschild jederseits mit einem Basalstrich ...Pterostichus
#13\tOberseite fein behaart, Körper gelbbraun bis schwarz ...Harpalus
-\tOberseite kahl ...14
#14\tKörper gewölbt, bronzefarben, Halsschild nach vorn verengt ...Amara
-\tKörper flach, schwarz, Halsschild herzförmig ...Agonum
|||
Literatur: Freude, Harde & Lohse, Die Käfer Mitteleuropas, Band 2.
"""

CARABUS = f"""http://www.example.org/bt/carab/
Bestimmungstabelle der Gattung Carabus (Auswahl) {{Carabus}}
carabidae carabus cychrus calosoma
{KOPF}
#1\tOberseite lebhaft metallisch grün, golden oder kupfrig [carabus_auratus.jpg] ...2
-\tOberseite schwarz, blauschwarz oder nur an den Rändern metallisch ...4
#2\tJede Flügeldecke mit drei kräftigen, glatten Längsrippen; Beine rotgelb ...3
-\tFlügeldecken mit Körnchen- oder Grübchenreihen, Beine dunkel ...nitens L.
#3\tRippen der Flügeldecken {FETT_AUF}ungeteilt{FETT_ZU}, Halsschild grün; Fundzettel >>>etikett_auratus.tif ...auratus L. {{1021}}
-\tRippen durch Grübchen unterbrochen, Halsschild kupfrig; Unterarten siehe Artentabelle ...auronitens F. {{1022}}
#4\tKopf und Halsschild sehr schmal, Kopf rüsselförmig verlängert ...5
-\tKopf normal gebaut, Halsschild breiter als der Kopf ...6
#5\tSchneckenjäger mit schmalem Vorderkörper [cychrus_kopf.gif]. >>>Cychrus
-\tVorderkörper breiter; Arten der Gattung Calosoma, siehe Familientabelle +++carabidae
#6\tFlügeldecken mit deutlichen, regelmäßigen Körnchenreihen ...7
-\tFlügeldecken fast glatt oder unregelmäßig skulptiert ...8
#7\tOberseite blauviolett gerandet; {MANN} Vordertarsen erweitert ...violaceus L.
-\tOberseite matt schwarz; {WEIB} größer als das {MANN} ...coriaceus L.
#8\tFlügeldecken mit kettenartigen Primärintervallen [carabus_kette.tif] ...9
-\tFlügeldecken ohne Kettenstreifen, Körper gedrungen ...10
#9\tPrimärintervalle deutlich erhaben, Halsschild quer ...cancellatus Ill.
-\tPrimärintervalle flach, Tiere des Berglands ...arvensis Hbst.
#10\tGroße Art über 30 mm, siehe auch {SUCHE}Carabus coriaceus{SUCHE} ...intricatus L.
-\tKleinere Arten unter 25 mm, Flügeldecken schwach gewölbt ...11
#11\tHalsschildseiten breit abgesetzt, Rand aufgebogen ...12
-\tHalsschildseiten schmal abgesetzt ...14
#12\tOberseite bronzefarben, Flügeldecken mit feinen Körnchen ...nemoralis Müll.
-\tOberseite mit grünem oder violettem Schimmer ...13
#13\tFlügeldecken mit drei Reihen goldgrüner Grübchen ...hortensis L.
-\tFlügeldecken ohne Grübchenreihen, Rand violett ...glabratus Payk.
#14\tFühler lang, die Halsschildbasis weit überragend ...15
-\tFühler kurz; Flügeldecken mit Reihen länglicher Körnchen ...granulatus L.
#15\tFlügeldecken stark gewölbt, glänzend schwarz ...convexus F.
-\tFlügeldecken flach, matt, mit Bronzeschimmer ...16
#16\tSchultern eckig, Tiere der Moore ...clathratus L.
-\tSchultern verrundet, Tiere der Wälder ...problematicus Hbst.
|||
Literatur: Freude, Harde & Lohse, Die Käfer Mitteleuropas, Band 2.
"""

AURONITENS = f"""Bestimmungstabelle der Formen von Carabus auronitens (Beispiel) {{Carabus auronitens}}
carabidae carabus carabus_auronitens
{KOPF}
#1\tSchenkel rotgelb, Flügeldecken grüngolden [auronitens.jpg] ...2
-\tSchenkel schwarz ...4
#2\tRippen der Flügeldecken schwarz, scharf abgesetzt ...3
-\tRippen grün wie die Zwischenräume ...festivus Dej.
#3\tHalsschild kupfrig, Tiere der Mittelgebirge ...auronitens F.
-\tHalsschild grün, Tiere der Alpen ...escheri Pall.
#4\tOberseite blaugrün, Tiere der Karpaten ...kraatzi Geh.
-\tOberseite dunkelgrün bis schwarz ...5
#5\tRippen kräftig, Körper über 22 mm ...putzeysianus Geh.
-\tRippen schwach, Körper unter 22 mm ...6
#6\tZwischenräume gekörnt; {MANN} mit schmalen Tarsen ...costellatus Géh.
-\tZwischenräume glatt ...nigrinus Letzn.
|||
"""

CYCHRUS = f"""Bestimmungstabelle der Gattung Cychrus {{Cychrus}}
carabidae carabus cychrus
{KOPF}
#1\tHalsschild hinten deutlich herzförmig verengt [cychrus_kopf.gif] ...2
-\tHalsschild fast parallelseitig, Flügeldecken flach ...3
#2\tFlügeldecken mit feinen Körnchenreihen, {MANN} mit Bürsten an den Tarsen ...caraboides L.
-\tFlügeldecken fast glatt, Schultern verrundet ...4
#3\tTiere der Alpen über 1500 m, siehe auch die Familientabelle >>>Carabidae ...angustatus Hoppe
-\tTiere der Ebene, zurück zur Gattungstabelle >>>carabus
#4\tFlügeldecken mit feinen goldenen Flecken ...attenuatus F.
-\tFlügeldecken einfarbig ...5
#5\tKörper über 20 mm, Halsschild breiter als lang ...6
-\tKörper unter 20 mm, Halsschild so breit wie lang ...semigranosus Pall.
#6\tFlügeldecken mit drei angedeuteten Rippen ...italicus Bon.
-\tFlügeldecken ohne Rippen ...cordicollis Chaud.
|||
"""

KARTE = """<?xml version="1.0" encoding="UTF-8"?>
<kml xmlns="http://www.opengis.net/kml/2.2">
<Document>
<name>Carabus auratus</name>
<Placemark>
<name>Feldrain bei Wesenberg</name>
<description><![CDATA[<P>12.05.2025, 3 Ex., leg. Lumora-Beispiel</P><IMG SRC="D:\\bt\\fundorte\\auratus_fundort.jpg" WIDTH=240 HEIGHT=160>]]></description>
<Point><coordinates>12.9722,53.2800,0</coordinates></Point>
</Placemark>
<Placemark>
<name>Waldrand am Useriner See</name>
<description><![CDATA[<P>03.06.2025, 1 Ex., leg. Lumora-Beispiel</P><IMG SRC="D:\\bt\\fundorte\\auratus_fundort.jpg" WIDTH=240 HEIGHT=160>]]></description>
<Point><coordinates>12.9861,53.3083,0</coordinates></Point>
</Placemark>
</Document>
</kml>
"""

STARTSEITE = """<!DOCTYPE html>
<html lang="de">
<head>
<meta http-equiv="Content-Type" content="text/html; charset=windows-1252">
<meta name="Generator" content="Lumora">
<title>Laufk&auml;fer Mitteleuropas</title>
<base target="_top">
<link rel="stylesheet" type="text/css" href="../../assets/styles.css">
</head>
<body>
<h1>Laufk&auml;fer Mitteleuropas</h1>
<p>Beispielgruppe von Lumora: Bestimmungstabellen einiger Laufk&auml;fer.</p>
<ul>
<li>Familie: Carabidae - die Gattungen</li>
<li>Gattung: Carabus - Gold-, Hain- und Puppenr&auml;uber</li>
<li>Gattung: Cychrus - Schaufell&auml;ufer</li>
<li>Art: Carabus_auronitens - Goldglanz-Laufk&auml;fer und seine Formen</li>
</ul>
<p><a href="Fonthilfe.htm">Die Zeichen der Tabellen</a></p>
</body>
</html>
"""


def schreiben(pfad, daten):
    os.makedirs(os.path.dirname(pfad), exist_ok=True)
    with open(pfad, "wb") as f:
        f.write(daten)


def schluessel_schreiben(name, text):
    schreiben(os.path.join(GRUPPE, "ascii", name), text.replace("\n", "\r\n").encode("cp1252"))


class Bild:
    def __init__(self, breite, hoehe, grund=(250, 250, 250)):
        self.b, self.h = breite, hoehe
        self.pixel = [grund] * (breite * hoehe)

    def setzen(self, x, y, farbe):
        if 0 <= x < self.b and 0 <= y < self.h:
            self.pixel[y * self.b + x] = farbe

    def holen(self, x, y):
        return self.pixel[y * self.b + x]

    def ellipse(self, cx, cy, rx, ry, farbe):
        for y in range(max(0, int(cy - ry)), min(self.h, int(cy + ry) + 1)):
            for x in range(max(0, int(cx - rx)), min(self.b, int(cx + rx) + 1)):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                    self.setzen(x, y, farbe)

    def ppm(self, pfad):
        with open(pfad, "wb") as f:
            f.write(b"P6 %d %d 255\n" % (self.b, self.h))
            f.write(bytes(c for p in self.pixel for c in p))


def kaefer(farbe, kopf_schmal=False, kette=False, rippen_farbe=None):
    """A beetle seen from above: legs, head, pronotum and elytra with ribs."""
    bild = Bild(120, 160)
    dunkel = tuple(max(0, c - 70) for c in farbe)
    for beinpaar in range(3):           # legs first, the body covers their roots
        y = 62 + beinpaar * 22
        for seite in (-1, 1):
            for t in range(28):
                bild.setzen(int(60 + seite * (10 + t)), int(y + t * (0.6 if beinpaar else -0.3)), (40, 30, 20))
    bild.ellipse(60, 20, 6 if kopf_schmal else 12, 14 if kopf_schmal else 10, dunkel)
    bild.ellipse(60, 45, 14 if kopf_schmal else 24, 16, farbe)
    bild.ellipse(60, 105, 32, 50, farbe)
    for rippe in (-20, -10, 0, 10, 20):
        for y in range(62, 150):
            if kette and (y // 6) % 2:
                continue
            x = 60 + rippe + (1 if rippe > 0 else -1) * int(4 * math.sin((y - 62) / 88 * math.pi))
            if bild.holen(x, y) == farbe:
                bild.setzen(x, y, rippen_farbe or dunkel)
    return bild


def kettenstreifen():
    """The second page of the TIFF figure: a piece of an elytron, enlarged."""
    bild = Bild(160, 120, (110, 70, 40))
    for streifen in range(6):
        x0 = 12 + streifen * 26
        for glied in range(8):
            bild.ellipse(x0, 8 + glied * 15, 5, 6, (60, 35, 20))
        for y in range(120):
            bild.setzen(x0 + 13, y, (140, 95, 60))
    return bild


def fundort():
    """A locality: sky, a wood on the horizon, a meadow and a field path."""
    bild = Bild(240, 160)
    for y in range(160):
        for x in range(240):
            if y < 70:
                farbe = (150 + y, 190 + y // 2, 240)
            elif y < 78 + int(6 * math.sin(x / 17.0)):
                farbe = (40, 90 + (x * 7 % 23), 45)
            else:
                farbe = (110 + (x * y % 17), 170, 80)
            bild.pixel[y * 240 + x] = farbe
    for y in range(80, 160):
        breite = (y - 80) // 3 + 2
        for x in range(120 - breite, 120 + breite):
            bild.setzen(x + (160 - y) // 4, y, (185, 160, 120))
    return bild


def convert(*argumente):
    subprocess.run(["convert", *argumente], check=True)


def bilder_schreiben(ordner):
    bilder = os.path.join(GRUPPE, "bilder")
    os.makedirs(bilder, exist_ok=True)
    for alt in ("carabus_auratus.png", "cychrus_kopf.png", "carabus_kette.png"):
        if os.path.exists(os.path.join(bilder, alt)):
            os.remove(os.path.join(bilder, alt))

    def ppm(name, bild):
        pfad = os.path.join(ordner, name + ".ppm")
        bild.ppm(pfad)
        return pfad

    # Drawn small, written at the size of a photograph in a key: larger than
    # a page's figure column, so the page shows a thumbnail and the figure on
    # demand.
    gross = ("-resize", "300%")

    convert(ppm("habitus", kaefer((45, 35, 30), rippen_farbe=(20, 15, 10))), *gross, "-strip", "-quality", "85",
            os.path.join(bilder, "carabidae_habitus.jpg"))
    convert(ppm("auratus", kaefer((60, 170, 60))), *gross, "-strip", "-quality", "85",
            os.path.join(bilder, "carabus_auratus.jpg"))
    convert(ppm("auronitens", kaefer((120, 170, 40), rippen_farbe=(15, 15, 15))), *gross, "-strip", "-quality", "85",
            os.path.join(bilder, "auronitens.jpg"))
    convert(ppm("cychrus", kaefer((30, 30, 40), kopf_schmal=True)), *gross, "-colors", "32", "-strip",
            os.path.join(bilder, "cychrus_kopf.gif"))
    # Two pages: the beetle and a piece of its elytron.
    convert(ppm("kette1", kaefer((110, 70, 40), kette=True)), ppm("kette2", kettenstreifen()),
            *gross, "-strip", "-compress", "lzw", os.path.join(bilder, "carabus_kette.tif"))
    convert(ppm("fundort", fundort()), "-resize", "200%", "-strip", "-quality", "85",
            os.path.join(STAMM, "fundorte", "auratus_fundort.jpg"))


def scan_schreiben():
    """A scanned collection label, grey, as the scanner intake keeps it."""
    convert("-size", "560x240", "xc:#F4F0E2", "-fill", "none", "-stroke", "#333333", "-strokewidth", "2",
            "-draw", "rectangle 12,12 547,227", "-stroke", "none", "-fill", "#222222",
            "-font", "DejaVu-Sans", "-pointsize", "26",
            "-draw", "text 32,62 'Carabus auratus L.'",
            "-pointsize", "20",
            "-draw", "text 32,110 'Feldrain bei Wesenberg'",
            "-draw", "text 32,145 '12.05.2025   3 Ex.'",
            "-draw", "text 32,180 'leg. Lumora-Beispiel'",
            "-colorspace", "Gray", "-depth", "8", "-strip", "-compress", "lzw",
            os.path.join(GRUPPE, "scans", "etikett_auratus.tif"))


def beigaben_kopieren():
    """The files the pages link, where their links resolve."""
    for name in ("tools.js", "styles.css", "lupe.gif", "spalte.gif", "google_earth_link.gif", "pc_karte.htm"):
        schreiben(os.path.join(STAMM, "assets", name), open(os.path.join(BEIGABEN, name), "rb").read())
    for name in ("start.htm", "Fonthilfe.htm"):
        schreiben(os.path.join(GRUPPE, "html", name), open(os.path.join(BEIGABEN, name), "rb").read())
    schreiben(os.path.join(GRUPPE, "html", "body_start.htm"), STARTSEITE.replace("\n", "\r\n").encode("cp1252"))


def main():
    if "ImageMagick" not in subprocess.run(["convert", "-version"], capture_output=True, text=True).stdout:
        sys.exit("ImageMagick's convert is needed: apt-get install imagemagick")
    schluessel_schreiben("carabidae.txt", CARABIDAE)
    schluessel_schreiben("carabus.txt", CARABUS)
    schluessel_schreiben("carabus_auronitens.txt", AURONITENS)
    schluessel_schreiben("cychrus.txt", CYCHRUS)
    for ordner in ("texte", "scans", "html", "googl"):
        os.makedirs(os.path.join(GRUPPE, ordner), exist_ok=True)
    os.makedirs(os.path.join(STAMM, "fundorte"), exist_ok=True)
    with tempfile.TemporaryDirectory() as arbeit:
        bilder_schreiben(arbeit)
    scan_schreiben()
    schreiben(os.path.join(GRUPPE, "googl", "1021.kml"), KARTE.replace("\n", "\r\n").encode("utf-8"))
    beigaben_kopieren()
    # "texte" stays empty until the program writes the pages.
    schreiben(os.path.join(GRUPPE, "texte", ".gitkeep"), b"")
    for leer in ("scans", "html", "googl"):
        pfad = os.path.join(GRUPPE, leer, ".gitkeep")
        if os.path.exists(pfad):
            os.remove(pfad)
    schreiben(os.path.join(GRUPPE, "_inhalt.txt"), "Laufkäfer (Carabidae)\r\n".encode("cp1252"))


if __name__ == "__main__":
    main()
