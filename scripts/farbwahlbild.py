#!/usr/bin/env python3
"""Zeichnet das Bild des Knopfes "weiter Farben" der Farbwahl (Bitmap 105) als 24-Bit-BMP.

20 x 20 Pixel: neun Farbfelder zu 5 x 5 in drei Reihen, je mit dunkelgrauem Rand, auf hellem Grund.
Aufruf: farbwahlbild.py ZIELDATEI
"""
import struct
import sys

GROESSE = 20
GRUND = (240, 240, 240)
RAND = (64, 64, 64)
FARBEN = [
    (255, 0, 0), (255, 165, 0), (255, 255, 0),
    (0, 128, 0), (0, 255, 255), (0, 0, 255),
    (128, 0, 128), (255, 255, 255), (0, 0, 0),
]


def pixel(x, y):
    """Farbe an (x, y), y von oben gezählt."""
    for i, farbe in enumerate(FARBEN):
        links = 1 + (i % 3) * 6
        oben = 1 + (i // 3) * 6
        if links <= x < links + 6 and oben <= y < oben + 6:
            innen = links < x < links + 5 and oben < y < oben + 5
            return farbe if innen else RAND
    return GRUND


def bmp():
    zeile = GROESSE * 3
    polster = (4 - zeile % 4) % 4
    daten = bytearray()
    for y in reversed(range(GROESSE)):  # BMP beginnt unten
        for x in range(GROESSE):
            r, g, b = pixel(x, y)
            daten += bytes((b, g, r))
        daten += bytes(polster)
    kopf = struct.pack("<IiiHHIIiiII", 40, GROESSE, GROESSE, 1, 24, 0, len(daten), 2835, 2835, 0, 0)
    datei = struct.pack("<2sIHHI", b"BM", 14 + len(kopf) + len(daten), 0, 0, 14 + len(kopf))
    return datei + kopf + bytes(daten)


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as f:
        f.write(bmp())
