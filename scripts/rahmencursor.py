#!/usr/bin/env python3
"""Zeichnet die beiden Cursor der Größenbalken (32 x 32, einfarbig, Hotspot 16, 9) als .cur-Dateien.

115: senkrechter Balken, Zug nach links und rechts; 116: waagrechter Balken, Zug nach oben und unten.
Schwarze Form mit weißem Rand, sonst durchsichtig. Aufruf: rahmencursor.py ZIELORDNER
"""
import struct
import sys

GROESSE = 32
HOT_X, HOT_Y = 16, 9


def senkrecht():
    """Zwei senkrechte Linien mit Pfeilen nach links und rechts."""
    schwarz = set()
    for y in range(1, 18):
        schwarz |= {(15, y), (17, y)}
    for x in range(9, 15):          # Schäfte
        schwarz.add((x, HOT_Y))
        schwarz.add((32 - x, HOT_Y))
    for d in range(5):              # Spitzen bei x = 4 und x = 28
        for y in range(HOT_Y - d, HOT_Y + d + 1):
            schwarz.add((4 + d, y))
            schwarz.add((28 - d, y))
    return schwarz


def waagrecht():
    """Zwei waagrechte Linien mit Pfeilen nach oben und unten."""
    schwarz = set()
    for x in range(8, 25):
        schwarz |= {(x, 8), (x, 10)}
    for y in (5, 6):                # Schäfte
        schwarz.add((HOT_X, y))
        schwarz.add((HOT_X, 18 - y))
    for d in range(4):              # Spitzen bei y = 1 und y = 17
        for x in range(HOT_X - d, HOT_X + d + 1):
            schwarz.add((x, 1 + d))
            schwarz.add((x, 17 - d))
    return schwarz


def cur_datei(schwarz):
    weiss = set()
    for (x, y) in schwarz:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                p = (x + dx, y + dy)
                if p not in schwarz and 0 <= p[0] < GROESSE and 0 <= p[1] < GROESSE:
                    weiss.add(p)
    xor_zeilen, and_zeilen = [], []
    for y in range(GROESSE - 1, -1, -1):   # DIB: unterste Zeile zuerst
        xor_bits = and_bits = 0
        for x in range(GROESSE):
            bit = 1 << (31 - x)
            if (x, y) in weiss:
                xor_bits |= bit
            elif (x, y) not in schwarz:
                and_bits |= bit
        xor_zeilen.append(struct.pack(">I", xor_bits))
        and_zeilen.append(struct.pack(">I", and_bits))
    kopf = struct.pack("<IiiHHIIiiII", 40, GROESSE, GROESSE * 2, 1, 1, 0, 0, 0, 0, 2, 0)
    farben = struct.pack("<II", 0x000000, 0xFFFFFF)
    bild = kopf + farben + b"".join(xor_zeilen) + b"".join(and_zeilen)
    verzeichnis = struct.pack("<HHH", 0, 2, 1)
    eintrag = struct.pack("<BBBBHHII", GROESSE, GROESSE, 0, 0, HOT_X, HOT_Y, len(bild), 6 + 16)
    return verzeichnis + eintrag + bild


def main():
    ziel = sys.argv[1] if len(sys.argv) > 1 else "."
    for name, form in (("rahmen_senkrecht.cur", senkrecht), ("rahmen_waagrecht.cur", waagrecht)):
        with open(f"{ziel}/{name}", "wb") as datei:
            datei.write(cur_datei(form()))


if __name__ == "__main__":
    main()
