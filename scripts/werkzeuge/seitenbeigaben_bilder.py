#!/usr/bin/env python3
"""Draws the three small images of the key pages' assets.

lupe.gif (the magnifier of the menu bar's name search), spalte.gif (the
transparent spacer that holds a column at its width) and google_earth_link.gif
(the globe of a map link) are drawn here pixel by pixel and written as GIF by
ImageMagick's convert (Debian package imagemagick). The results are committed
as app/resources/seiten/*.gif, so a build needs neither this script nor
ImageMagick.
"""
import math
import os
import subprocess
import sys
import tempfile

ZIEL = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                    "..", "..", "app", "resources", "seiten")
DURCHSICHTIG = (255, 0, 255)   # the key colour that becomes transparent


class Bild:
    def __init__(self, breite, hoehe, grund=DURCHSICHTIG):
        self.breite, self.hoehe = breite, hoehe
        self.pixel = [grund] * (breite * hoehe)

    def setzen(self, x, y, farbe):
        if 0 <= x < self.breite and 0 <= y < self.hoehe:
            self.pixel[y * self.breite + x] = farbe

    def schreiben(self, name):
        with tempfile.TemporaryDirectory() as ordner:
            ppm = os.path.join(ordner, "bild.ppm")
            with open(ppm, "wb") as f:
                f.write(b"P6 %d %d 255\n" % (self.breite, self.hoehe))
                f.write(bytes(c for p in self.pixel for c in p))
            ziel = os.path.join(ZIEL, name)
            subprocess.run(["convert", ppm, "-transparent", "#FF00FF", "-strip", ziel], check=True)


def lupe():
    """A magnifier: a round glass in a dark rim, the handle to the lower right."""
    b = Bild(18, 18)
    mx, my, r = 7.0, 7.0, 5.5
    for y in range(18):
        for x in range(18):
            d = math.hypot(x - mx, y - my)
            if d <= r - 1.5:
                b.setzen(x, y, (205, 235, 250) if x + y < 12 else (170, 215, 240))
            elif d <= r + 0.5:
                b.setzen(x, y, (40, 60, 90))
    for t in range(7):
        for dicke in (-1, 0, 1):
            b.setzen(11 + t + dicke, 11 + t, (110, 70, 30))
            b.setzen(11 + t, 11 + t + dicke, (110, 70, 30))
    return b


def spalte():
    """A transparent line of one pixel: pages give it a width only."""
    return Bild(100, 1)


def globus():
    """A small globe: blue sea, green land, the outline and two meridians."""
    b = Bild(20, 20)
    mx, my, r = 9.5, 9.5, 9.0
    land = [(6, 6, 4.0), (12, 12, 3.5), (13, 5, 2.2), (5, 13, 1.8)]
    for y in range(20):
        for x in range(20):
            d = math.hypot(x - mx, y - my)
            if d > r:
                continue
            if d > r - 1.0:
                b.setzen(x, y, (20, 50, 110))
                continue
            farbe = (40, 110, 200)
            for lx, ly, lr in land:
                if math.hypot(x - lx, y - ly) <= lr:
                    farbe = (70, 160, 70)
            if abs(x - mx) < 0.6 or abs(math.hypot((x - mx) * 2.2, 0) - math.sqrt(max(0.0, r * r - (y - my) ** 2))) < 0.9:
                farbe = tuple(min(255, c + 90) for c in farbe)
            b.setzen(x, y, farbe)
    return b


def main():
    if subprocess.run(["convert", "-version"], capture_output=True, text=True).stdout.find("ImageMagick") < 0:
        sys.exit("ImageMagick's convert is needed: apt-get install imagemagick")
    lupe().schreiben("lupe.gif")
    spalte().schreiben("spalte.gif")
    globus().schreiben("google_earth_link.gif")


if __name__ == "__main__":
    main()
