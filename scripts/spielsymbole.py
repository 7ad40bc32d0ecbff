#!/usr/bin/env python3
"""Zeichnet die drei Symbole der Torknöpfe als .ico-Dateien (32 x 32 und 16 x 16, 32 Bit mit Alpha).

149 elfmeter.ico: Ball über dem Elfmeterpunkt; 150 eigentor.ico: Tor mit Netz, Ball und rotem Pfeil hinein;
151 nachspielzeit.ico: Stoppuhr mit rotem Plus. Jede Figur ist eine Liste von Flächen in Koordinaten von 0 bis 1,
übereinander gemalt und je Pixel 4 x 4-fach abgetastet. Aufruf: spielsymbole.py ZIELORDNER
"""
import math
import os
import struct
import sys

SCHWARZ = (20, 20, 20, 255)
WEISS = (255, 255, 255, 255)
GRAU = (150, 150, 150, 255)
HELLGRAU = (205, 205, 205, 255)
ROT = (210, 30, 30, 255)
GRUEN = (40, 140, 60, 255)


def kreis(mx, my, r):
    return lambda x, y: (x - mx) ** 2 + (y - my) ** 2 <= r * r


def ring(mx, my, r, d):
    return lambda x, y: (r - d) ** 2 <= (x - mx) ** 2 + (y - my) ** 2 <= r * r


def ellipse(mx, my, rx, ry):
    return lambda x, y: ((x - mx) / rx) ** 2 + ((y - my) / ry) ** 2 <= 1


def rechteck(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def vieleck(punkte):
    def innen(x, y):
        drin = False
        n = len(punkte)
        for i in range(n):
            (ax, ay), (bx, by) = punkte[i], punkte[(i + 1) % n]
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                drin = not drin
        return drin
    return innen


def fuenfeck(mx, my, r, drehung=-90):
    return vieleck([(mx + r * math.cos(math.radians(drehung + 72 * i)),
                     my + r * math.sin(math.radians(drehung + 72 * i))) for i in range(5)])


def linie(ax, ay, bx, by, d):
    def nah(x, y):
        lx, ly = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * lx + (y - ay) * ly) / (lx * lx + ly * ly)))
        return (x - ax - t * lx) ** 2 + (y - ay - t * ly) ** 2 <= (d / 2) ** 2
    return nah


def ball(mx, my, r):
    """Weißer Ball mit schwarzem Fünfeck in der Mitte und angeschnittenen Fünfecken am Rand."""
    innen = kreis(mx, my, r)
    figur = [(innen, WEISS), (fuenfeck(mx, my, r * 0.34), SCHWARZ)]
    for i in range(5):
        w = math.radians(-54 + 72 * i)
        rand = fuenfeck(mx + r * 0.92 * math.cos(w), my + r * 0.92 * math.sin(w), r * 0.30, -54 + 72 * i)
        figur.append((lambda x, y, rand=rand: rand(x, y) and innen(x, y), SCHWARZ))
    figur.append((ring(mx, my, r, r * 0.12), SCHWARZ))
    return figur


def elfmeter():
    return [(ellipse(0.5, 0.86, 0.30, 0.09), GRUEN), (ellipse(0.5, 0.86, 0.14, 0.05), WEISS)] + ball(0.5, 0.42, 0.34)


def eigentor():
    figur = [(rechteck(0.08, 0.18, 0.92, 0.78), HELLGRAU)]
    for i in range(1, 6):
        figur.append((linie(0.08 + i * 0.14, 0.18, 0.08 + i * 0.14, 0.78, 0.03), GRAU))
    for i in range(1, 4):
        figur.append((linie(0.08, 0.18 + i * 0.15, 0.92, 0.18 + i * 0.15, 0.03), GRAU))
    figur += [(linie(0.08, 0.16, 0.08, 0.9, 0.09), WEISS), (linie(0.92, 0.16, 0.92, 0.9, 0.09), WEISS),
              (linie(0.06, 0.16, 0.94, 0.16, 0.09), WEISS),
              (linie(0.04, 0.12, 0.04, 0.92, 0.03), GRAU), (linie(0.96, 0.12, 0.96, 0.92, 0.03), GRAU),
              (linie(0.04, 0.12, 0.96, 0.12, 0.03), GRAU)]
    figur += ball(0.36, 0.56, 0.17)
    figur += [(linie(0.90, 0.90, 0.62, 0.62, 0.09), ROT),
              (vieleck([(0.52, 0.52), (0.76, 0.58), (0.58, 0.76)]), ROT)]
    return figur


def nachspielzeit():
    figur = [(rechteck(0.42, 0.02, 0.58, 0.12), SCHWARZ), (rechteck(0.47, 0.10, 0.53, 0.18), SCHWARZ),
             (kreis(0.46, 0.55, 0.38), WEISS), (ring(0.46, 0.55, 0.38, 0.07), SCHWARZ),
             (linie(0.46, 0.55, 0.46, 0.28, 0.07), SCHWARZ), (linie(0.46, 0.55, 0.66, 0.62, 0.06), SCHWARZ),
             (kreis(0.46, 0.55, 0.05), ROT)]
    figur += [(kreis(0.78, 0.80, 0.21), WEISS), (kreis(0.78, 0.80, 0.18), ROT),
              (rechteck(0.70, 0.775, 0.86, 0.825), WEISS), (rechteck(0.755, 0.72, 0.805, 0.88), WEISS)]
    return figur


def male(figur, groesse, stufen=4):
    pixel = []
    for py in range(groesse):
        zeile = []
        for px in range(groesse):
            r = g = b = a = 0.0
            for sy in range(stufen):
                for sx in range(stufen):
                    x = (px + (sx + 0.5) / stufen) / groesse
                    y = (py + (sy + 0.5) / stufen) / groesse
                    farbe = None
                    for flaeche, f in figur:
                        if flaeche(x, y):
                            farbe = f
                    if farbe:
                        r += farbe[0]
                        g += farbe[1]
                        b += farbe[2]
                        a += 255
            n = stufen * stufen
            deckung = a / n
            if deckung > 0:
                anteil = a / 255
                zeile.append((round(r / anteil), round(g / anteil), round(b / anteil), round(deckung)))
            else:
                zeile.append((0, 0, 0, 0))
        pixel.append(zeile)
    return pixel


def bild_daten(pixel):
    groesse = len(pixel)
    kopf = struct.pack("<IiiHHIIiiII", 40, groesse, groesse * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    farben = bytearray()
    for zeile in reversed(pixel):           # DIB: unterste Zeile zuerst
        for r, g, b, a in zeile:
            farben += bytes((b, g, r, a))
    masken_zeile = ((groesse + 31) // 32) * 4
    maske = bytearray()
    for zeile in reversed(pixel):
        bits = bytearray(masken_zeile)
        for x, (_, _, _, a) in enumerate(zeile):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        maske += bits
    return kopf + bytes(farben) + bytes(maske)


def ico_datei(figur):
    bilder = [bild_daten(male(figur, g)) for g in (32, 16)]
    daten = struct.pack("<HHH", 0, 1, len(bilder))
    versatz = 6 + 16 * len(bilder)
    for g, bild in zip((32, 16), bilder):
        daten += struct.pack("<BBBBHHII", g, g, 0, 0, 1, 32, len(bild), versatz)
        versatz += len(bild)
    return daten + b"".join(bilder)


def main():
    ziel = sys.argv[1] if len(sys.argv) > 1 else "."
    for name, figur in (("elfmeter.ico", elfmeter()), ("eigentor.ico", eigentor()),
                        ("nachspielzeit.ico", nachspielzeit())):
        with open(os.path.join(ziel, name), "wb") as f:
            f.write(ico_datei(figur))


if __name__ == "__main__":
    main()
