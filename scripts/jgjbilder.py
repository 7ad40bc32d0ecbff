#!/usr/bin/env python3
"""Zeichnet die Bilder der Jeder-gegen-Jeden-Ansichten.

113 weiter.ico und 114 zurueck.ico: Pfeile der Rundenknöpfe (32 x 32 und 16 x 16, wie spielsymbole.py);
108 platte_name.bmp (210 x 24), 109 platte_doppelpunkt.bmp (24 x 24), 110 platte_ergebnis.bmp (40 x 24):
helle Platten mit abgerundeten Ecken hinter Namen, Doppelpunkt und Ergebnis der Ergebnisliste; Weiß ist
durchsichtig. Aufruf: jgjbilder.py ZIELORDNER
"""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from spielsymbole import ico_datei, vieleck  # noqa: E402

BLAU = (30, 80, 170, 255)


def pfeil(rechts):
    punkte = [(0.12, 0.38), (0.55, 0.38), (0.55, 0.15), (0.9, 0.5), (0.55, 0.85), (0.55, 0.62), (0.12, 0.62)]
    if not rechts:
        punkte = [(1 - x, y) for x, y in punkte]
    return [(vieleck(punkte), BLAU)]


def platte(breite, hoehe):
    """Eine Platte: Verlauf von hell nach grau, Rand dunkler, Ecken weiß (durchsichtig)."""
    zeilen = []
    for y in range(hoehe):
        zeile = []
        for x in range(breite):
            ecke = (x < 2 or x >= breite - 2) and (y < 2 or y >= hoehe - 2)
            if ecke:
                zeile.append((255, 255, 255))
            elif x in (0, breite - 1) or y in (0, hoehe - 1):
                zeile.append((90, 100, 130))
            else:
                t = y / max(1, hoehe - 1)
                zeile.append(tuple(round(a + (b - a) * t) for a, b in zip((236, 240, 248), (196, 204, 220))))
        zeilen.append(zeile)
    return zeilen


def bmp_datei(zeilen):
    hoehe, breite = len(zeilen), len(zeilen[0])
    zeile_bytes = (breite * 3 + 3) // 4 * 4
    daten = bytearray()
    for zeile in reversed(zeilen):
        z = bytearray()
        for r, g, b in zeile:
            z += bytes((b, g, r))
        z += bytes(zeile_bytes - len(z))
        daten += z
    kopf = struct.pack("<IiiHHIIiiII", 40, breite, hoehe, 1, 24, 0, len(daten), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + len(kopf) + len(daten), 0, 0, 14 + len(kopf)) + kopf + bytes(daten)


def main():
    ziel = sys.argv[1]
    for name, rechts in (("weiter.ico", True), ("zurueck.ico", False)):
        with open(os.path.join(ziel, name), "wb") as f:
            f.write(ico_datei(pfeil(rechts)))
    for name, (b, h) in (("platte_name.bmp", (210, 24)), ("platte_doppelpunkt.bmp", (24, 24)),
                         ("platte_ergebnis.bmp", (40, 24))):
        with open(os.path.join(ziel, name), "wb") as f:
            f.write(bmp_datei(platte(b, h)))


if __name__ == "__main__":
    main()
