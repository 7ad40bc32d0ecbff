#!/usr/bin/env python3
"""Zeichnet die eigenen Bilder des Programms.

- app/resources/KvBrisolt.ico: Programmsymbol (Ressource 100), 32 x 32 und 16 x 16, 32 Bit mit Alpha.
- app/resources/Bilder146.bmp: Streifen aus vier Bildern 32 x 32 (Ball, Pokal, Stern, Pfeife).
- app/resources/Bilder147.bmp: Streifen aus zwei Bildern 24 x 24 (Haken, Kreuz).
  Weiß ist in beiden Streifen die Maskenfarbe.
- Bilder/Online.gif, Bilder/Online2.gif: Live-Marke der Ansichten in zwei Blinkstufen (24 x 24, Weiß wird
  beim Zeichnen durchsichtig).
Aufruf: programmbilder.py WURZELORDNER
"""
import math
import struct
import sys

WEISS = (255, 255, 255)


def kreis(x, y, mx, my, r):
    return (x + 0.5 - mx) ** 2 + (y + 0.5 - my) ** 2 <= r * r


def im_dreieck(x, y, a, b, c):
    def seite(p, q):
        return (q[0] - p[0]) * (y + 0.5 - p[1]) - (q[1] - p[1]) * (x + 0.5 - p[0])
    s1, s2, s3 = seite(a, b), seite(b, c), seite(c, a)
    return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)


def symbol(n):
    """Programmsymbol: blaue Scheibe mit hellem Pokal, auf n x n skaliert."""
    f = n / 32.0
    bild = []
    for y in range(n):
        zeile = []
        for x in range(n):
            X, Y = (x + 0.5) / f - 0.5, (y + 0.5) / f - 0.5
            if not kreis(X, Y, 16, 16, 15.5):
                zeile.append((0, 0, 0, 0))
            elif kreis(X, Y, 16, 16, 14):
                pokal = (kreis(X, Y, 16, 12, 7) and Y < 14) or (14 <= X <= 17 and 12 <= Y <= 22) or \
                        (11 <= X <= 20 and 22 <= Y <= 25)
                zeile.append((255, 215, 60, 255) if pokal else (30, 70, 170, 255))
            else:
                zeile.append((230, 230, 240, 255))
        bild.append(zeile)
    return bild


def ico(bilder):
    verzeichnis = struct.pack("<HHH", 0, 1, len(bilder))
    daten, eintraege = b"", b""
    versatz = 6 + 16 * len(bilder)
    for bild in bilder:
        n = len(bild)
        pixel = b"".join(struct.pack("<BBBB", p[2], p[1], p[0], p[3])
                         for zeile in reversed(bild) for p in zeile)
        maske = b"\0" * (((n + 31) // 32) * 4) * n
        teil = struct.pack("<IiiHHIIiiII", 40, n, n * 2, 1, 32, 0, 0, 0, 0, 0, 0) + pixel + maske
        eintraege += struct.pack("<BBBBHHII", n, n, 0, 0, 1, 32, len(teil), versatz + len(daten))
        daten += teil
    return verzeichnis + eintraege + daten


def bmp(breite, hoehe, farbe_an):
    zeile_bytes = (breite * 3 + 3) // 4 * 4
    pixel = b""
    for y in range(hoehe - 1, -1, -1):
        zeile = b"".join(struct.pack("<BBB", *reversed(farbe_an(x, y))) for x in range(breite))
        pixel += zeile + b"\0" * (zeile_bytes - breite * 3)
    kopf = struct.pack("<IiiHHIIiiII", 40, breite, hoehe, 1, 24, 0, len(pixel), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + len(kopf) + len(pixel), 0, 0, 14 + len(kopf)) + kopf + pixel


def streifen146(x, y):
    teil, x = divmod(x, 32)
    if teil == 0:  # Ball
        if not kreis(x, y, 16, 16, 13):
            return WEISS
        if kreis(x, y, 16, 16, 5) or kreis(x, y, 7, 10, 3) or kreis(x, y, 25, 10, 3) or \
                kreis(x, y, 10, 25, 3) or kreis(x, y, 22, 25, 3):
            return (20, 20, 20)
        return (250, 250, 245) if kreis(x, y, 16, 16, 12) else (20, 20, 20)
    if teil == 1:  # Pokal
        if (kreis(x, y, 16, 10, 9) and y < 13) or (14 <= x <= 17 and 13 <= y <= 23) or \
                (9 <= x <= 22 and 23 <= y <= 27):
            return (230, 180, 30)
        return WEISS
    if teil == 2:  # Stern
        spitzen = []
        for k in range(10):
            w = math.pi / 2 + k * math.pi / 5
            r = 14 if k % 2 == 0 else 6
            spitzen.append((16 + r * math.cos(w), 17 - r * math.sin(w)))
        for k in range(10):
            if im_dreieck(x, y, (16, 17), spitzen[k], spitzen[(k + 1) % 10]):
                return (240, 140, 20)
        return WEISS
    # Pfeife
    if kreis(x, y, 11, 19, 8) or (11 <= y <= 16 and 11 <= x <= 28):
        return (90, 90, 110)
    return WEISS


def streifen147(x, y):
    teil, x = divmod(x, 24)
    if teil == 0:  # Haken
        auf_haken = abs((y - 14) - (x - 8)) <= 1.5 and 4 <= x <= 10 or abs((y - 16) + (x - 10)) <= 1.5 and 9 <= x <= 20
        return (20, 150, 40) if auf_haken else WEISS
    auf_kreuz = (abs(x - y) <= 1.5 or abs(x + y - 23) <= 1.5) and 4 <= x <= 19 and 4 <= y <= 19
    return (200, 30, 30) if auf_kreuz else WEISS


def gif(breite, hoehe, farben, index_an):
    """GIF87a mit einer Palette aus bis zu 4 Farben; LZW mit 3-Bit-Anfangscodes, jede vierte Stelle neu."""
    palette = farben + [(0, 0, 0)] * (4 - len(farben))
    kopf = b"GIF87a" + struct.pack("<HHBBB", breite, hoehe, 0x81, 0, 0)
    kopf += b"".join(bytes(f) for f in palette)
    bild = b"," + struct.pack("<HHHHB", 0, 0, breite, hoehe, 0)
    # Jeder Code steht für ein Pixel; ein Löschcode vor jedem vierten hält die Codebreite bei 3 Bit.
    clear, ende = 4, 5
    codes = []
    pixel = [index_an(x, y) for y in range(hoehe) for x in range(breite)]
    for i, p in enumerate(pixel):
        if i % 2 == 0:
            codes.append(clear)
        codes.append(p)
    codes.append(ende)
    bits, anzahl, daten = 0, 0, bytearray()
    for c in codes:
        bits |= c << anzahl
        anzahl += 3
        while anzahl >= 8:
            daten.append(bits & 0xFF)
            bits >>= 8
            anzahl -= 8
    if anzahl:
        daten.append(bits & 0xFF)
    bloecke = b"".join(bytes([len(daten[i:i + 255])]) + bytes(daten[i:i + 255]) for i in range(0, len(daten), 255))
    return kopf + bild + bytes([2]) + bloecke + b"\0;"


def live_marke(kern):
    def index_an(x, y):
        if kreis(x, y, 12, 12, 6):
            return 1
        if kreis(x, y, 12, 12, 10) and not kreis(x, y, 12, 12, 8):
            return 2
        return 0
    return gif(24, 24, [WEISS, kern, (40, 40, 40)], index_an)


def main():
    wurzel = sys.argv[1] if len(sys.argv) > 1 else "."
    with open(f"{wurzel}/app/resources/KvBrisolt.ico", "wb") as d:
        d.write(ico([symbol(32), symbol(16)]))
    with open(f"{wurzel}/app/resources/Bilder146.bmp", "wb") as d:
        d.write(bmp(128, 32, streifen146))
    with open(f"{wurzel}/app/resources/Bilder147.bmp", "wb") as d:
        d.write(bmp(48, 24, streifen147))
    with open(f"{wurzel}/Bilder/Online.gif", "wb") as d:
        d.write(live_marke((220, 30, 30)))
    with open(f"{wurzel}/Bilder/Online2.gif", "wb") as d:
        d.write(live_marke((255, 170, 170)))


if __name__ == "__main__":
    main()
