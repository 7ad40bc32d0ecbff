#!/usr/bin/env python3
"""Zeichnet das Bild eines Spielkastens im K.-o.-Baum.

117 ko_partie.bmp (230 x 60): dunkle Platte mit hellerem Nummernstreifen links und einer feinen Linie
zwischen den beiden Seiten; die Namen stehen hell darauf. Aufruf: kobilder.py ZIELORDNER
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from jgjbilder import bmp_datei  # noqa: E402


def mische(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def partie(breite=230, hoehe=60):
    zeilen = []
    for y in range(hoehe):
        t = y / (hoehe - 1)
        grund = mische((52, 70, 104), (28, 38, 62), t)
        streifen = mische((86, 108, 150), (58, 76, 112), t)
        zeile = []
        for x in range(breite):
            ecke = (x < 3 or x >= breite - 3) and (y < 3 or y >= hoehe - 3)
            if ecke:
                zeile.append((17, 34, 51))
            elif x in (0, breite - 1) or y in (0, hoehe - 1):
                zeile.append((120, 140, 180))
            elif x < 30:
                zeile.append(streifen)
            elif x == 129 and 6 <= y < 30:
                zeile.append((120, 140, 180))
            else:
                zeile.append(grund)
        zeilen.append(zeile)
    return zeilen


def main():
    with open(os.path.join(sys.argv[1], "ko_partie.bmp"), "wb") as f:
        f.write(bmp_datei(partie()))


if __name__ == "__main__":
    main()
