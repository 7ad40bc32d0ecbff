#!/usr/bin/env python3
"""Zeichnet die Bilder der Reiterleiste als 24-Bit-BMP; Weiß ist die Maskenfarbe (durchsichtig).

129 (tab_liste.bmp, 16 x 16): das Bild des Listenknopfs, ein Strich über einem Pfeil nach unten.
125 (tab_schliessen.bmp, 48 x 16): drei Schließkreuze zu 16 Pixeln: 0 normal (grau), 1 unter der Maus
(helles Kreuz auf rotem Kreis), 2 gedrückt (auf dunkelrotem Kreis). Das helle Kreuz ist nicht ganz weiß,
sonst fiele es der Maske zum Opfer. Aufruf: tabbilder.py ZIELORDNER
"""
import struct
import sys

WEISS = (255, 255, 255)
GRAU = (80, 80, 80)
HELL = (250, 250, 250)
ROT = (200, 40, 30)
DUNKELROT = (130, 20, 15)


def leer(breite, hoehe):
    return [[WEISS] * breite for _ in range(hoehe)]


def liste():
    bild = leer(16, 16)
    for x in range(3, 13):
        bild[4][x] = GRAU
        bild[5][x] = GRAU
    for d in range(5):              # Pfeil nach unten, Spitze bei (7/8, 12)
        for x in range(3 + d, 13 - d):
            bild[8 + d][x] = GRAU
    return bild


def kreuz(bild, x0, farbe):
    for i in range(4, 12):
        for dx in (0, 1):           # zwei Pixel breite Diagonalen
            bild[i][x0 + min(11, i + dx)] = farbe
            bild[i][x0 + max(4, 15 - i - dx)] = farbe


def kreis(bild, x0, farbe):
    for y in range(16):
        for x in range(16):
            if (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 7.2 ** 2:
                bild[y][x0 + x] = farbe


def schliessen():
    bild = leer(48, 16)
    kreuz(bild, 0, GRAU)
    kreis(bild, 16, ROT)
    kreuz(bild, 16, HELL)
    kreis(bild, 32, DUNKELROT)
    kreuz(bild, 32, HELL)
    return bild


def bmp(bild):
    hoehe, breite = len(bild), len(bild[0])
    zeile = (breite * 3 + 3) // 4 * 4
    daten = b""
    for y in range(hoehe - 1, -1, -1):  # unterste Zeile zuerst
        z = b"".join(struct.pack("BBB", b, g, r) for (r, g, b) in bild[y])
        daten += z + b"\0" * (zeile - len(z))
    kopf = struct.pack("<IiiHHIIiiII", 40, breite, hoehe, 1, 24, 0, len(daten), 2835, 2835, 0, 0)
    datei = struct.pack("<2sIHHI", b"BM", 14 + len(kopf) + len(daten), 0, 0, 14 + len(kopf))
    return datei + kopf + daten


def main():
    ziel = sys.argv[1] if len(sys.argv) > 1 else "."
    for name, form in (("tab_liste.bmp", liste), ("tab_schliessen.bmp", schliessen)):
        with open(f"{ziel}/{name}", "wb") as datei:
            datei.write(bmp(form()))


if __name__ == "__main__":
    main()
