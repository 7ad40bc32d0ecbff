#!/usr/bin/env python3
"""Zeichnet die acht Pfeile der Größenleisten als .ico-Dateien (32 Bit mit Alpha).

Waagrechte Leisten (32 x 5): 109 Pfeil nach unten, 110 nach oben, 114 und 113 dieselben hervorgehoben.
Senkrechte Leisten (5 x 32): 108 Pfeil nach links, 107 nach rechts, 111 und 112 dieselben hervorgehoben.
Die Leiste zeichnet sie ohne Maske (DI_IMAGE): der Grund gehört zum Bild. Aufruf: rahmenicons.py ZIELORDNER
"""
import struct
import sys

LANG, DICK = 32, 5
GRUND, PFEIL = (150, 150, 150), (40, 40, 40)
HELL_GRUND, HELL_PFEIL = (0, 120, 215), (255, 255, 255)


def pfeil(richtung):
    """Punkte eines Dreiecks in der Mitte eines 32 x 5 (oder 5 x 32) großen Bildes."""
    punkte = set()
    for d in range(DICK):
        # Zeile d von der Spitze aus: 2 d + 1 Punkte breit.
        for k in range(-d, d + 1):
            if richtung in ("unten", "oben"):
                y = DICK - 1 - d if richtung == "unten" else d
                punkte.add((LANG // 2 + k, y))
            else:
                x = d if richtung == "links" else DICK - 1 - d
                punkte.add((x, LANG // 2 + k))
    return punkte


def ico(breite, hoehe, punkte, grund, farbe):
    zeilen = []
    for y in range(hoehe - 1, -1, -1):  # DIB: unterste Zeile zuerst
        zeile = b""
        for x in range(breite):
            r, g, b = farbe if (x, y) in punkte else grund
            zeile += struct.pack("<BBBB", b, g, r, 255)
        zeilen.append(zeile)
    maske_zeile = ((breite + 31) // 32) * 4
    maske = b"\0" * maske_zeile * hoehe
    kopf = struct.pack("<IiiHHIIiiII", 40, breite, hoehe * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    bild = kopf + b"".join(zeilen) + maske
    verzeichnis = struct.pack("<HHH", 0, 1, 1)
    eintrag = struct.pack("<BBBBHHII", breite, hoehe, 0, 0, 1, 32, len(bild), 6 + 16)
    return verzeichnis + eintrag + bild


def main():
    ziel = sys.argv[1] if len(sys.argv) > 1 else "."
    bilder = {
        "rahmen_unten.ico": ("unten", False), "rahmen_oben.ico": ("oben", False),
        "rahmen_unten_hell.ico": ("unten", True), "rahmen_oben_hell.ico": ("oben", True),
        "rahmen_links.ico": ("links", False), "rahmen_rechts.ico": ("rechts", False),
        "rahmen_links_hell.ico": ("links", True), "rahmen_rechts_hell.ico": ("rechts", True),
    }
    for name, (richtung, hell) in bilder.items():
        breite, hoehe = (LANG, DICK) if richtung in ("unten", "oben") else (DICK, LANG)
        grund, farbe = (HELL_GRUND, HELL_PFEIL) if hell else (GRUND, PFEIL)
        with open(f"{ziel}/{name}", "wb") as datei:
            datei.write(ico(breite, hoehe, pfeil(richtung), grund, farbe))


if __name__ == "__main__":
    main()
