#!/usr/bin/env python3
"""Zeichnet die Bilder der Werkzeug- und Panelleisten der Bibliothek.

vorschau_leiste.bmp  Bitmap 65501 der Seitenansicht: 400 x 18, 256 Farben, vier Bilder zu 100 x 18 mit den
                     Aufschriften "Drucken", "Seite vor", "Seite zurück", "beenden", schwarz auf Hellgrau
                     (192, 192, 192). Die Schrift setzt ImageMagick (DejaVu Sans), geglättet; jede Graustufe
                     bekommt ihren Platz in der Palette.
greifer_waagrecht.ico Icon 119 (4 x 32): der Greifer einer waagrechten Leiste, zwei geritzte Linien.
chevron.ico          Icon 120 (8 x 8, 16 Farben): die Marke der versteckten Knöpfe, ein schwarzes ».
greifer_senkrecht.ico Icon 122 (32 x 4): der Greifer einer senkrechten Leiste.

Aufruf: leistenbilder.py ZIELORDNER
"""
import struct
import subprocess
import sys

GRAU = 192
AUFSCHRIFTEN = ("Drucken", "Seite vor", "Seite zurück", "beenden")
BILD_B, BILD_H = 100, 18


def aufschrift(text):
    """Deckung je Pixel (0 Text, 255 frei) eines Bildes von 100 x 18 mit mittigem Text."""
    roh = subprocess.run(
        ["convert", "-size", f"{BILD_B}x{BILD_H}", "xc:white", "-font", "DejaVu-Sans", "-pointsize", "11",
         "-fill", "black", "-gravity", "center", "-annotate", "+0+0", text, "-depth", "8", "gray:-"],
        check=True, capture_output=True).stdout
    if len(roh) != BILD_B * BILD_H:
        sys.exit(f"ImageMagick lieferte {len(roh)} Bytes für {text!r}")
    return roh


def leiste_bmp():
    """BMP mit 8 Bit je Pixel: Palettenplatz k ist Schwarz zu k/255 auf Hellgrau gemischt."""
    breite, hoehe = BILD_B * len(AUFSCHRIFTEN), BILD_H
    bilder = [aufschrift(t) for t in AUFSCHRIFTEN]
    zeilen = []
    for y in range(hoehe - 1, -1, -1):  # DIB: unterste Zeile zuerst
        zeile = bytearray()
        for bild in bilder:
            zeile += bild[y * BILD_B:(y + 1) * BILD_B]
        zeile += b"\0" * ((4 - len(zeile) % 4) % 4)
        zeilen.append(bytes(zeile))
    palette = b"".join(struct.pack("<BBBB", v, v, v, 0) for v in (GRAU * k // 255 for k in range(256)))
    pixel = b"".join(zeilen)
    kopf = struct.pack("<IiiHHIIiiII", 40, breite, hoehe, 1, 8, 0, len(pixel), 2835, 2835, 256, 0)
    versatz = 14 + len(kopf) + len(palette)
    datei = struct.pack("<2sIHHI", b"BM", versatz + len(pixel), 0, 0, versatz)
    return datei + kopf + palette + pixel


# 16 Farben: 0 Schwarz, 7 Grau (128), 15 Weiß; der Rest bleibt schwarz.
PALETTE16 = [(0, 0, 0)] * 16
PALETTE16[7] = (128, 128, 128)
PALETTE16[15] = (255, 255, 255)


def ico_datei(breite, hoehe, farbe):
    """Icon mit 4 Bit je Pixel; farbe(x, y) gibt den Palettenplatz oder None für durchsichtig."""
    def gepackt(bits_zeile):
        return bits_zeile + b"\0" * ((4 - len(bits_zeile) % 4) % 4)

    xor_zeilen, and_zeilen = [], []
    for y in range(hoehe - 1, -1, -1):
        nibbles, maske = [], 0
        for x in range(breite):
            f = farbe(x, y)
            nibbles.append(0 if f is None else f)
            if f is None:
                maske |= 1 << (7 - x % 8) << (8 * (x // 8))
        if len(nibbles) % 2:
            nibbles.append(0)
        xor = bytes((nibbles[i] << 4) | nibbles[i + 1] for i in range(0, len(nibbles), 2))
        maske_bytes = bytes((maske >> (8 * i)) & 0xFF for i in range((breite + 7) // 8))
        xor_zeilen.append(gepackt(xor))
        and_zeilen.append(gepackt(maske_bytes))
    kopf = struct.pack("<IiiHHIIiiII", 40, breite, hoehe * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE16)
    bild = kopf + palette + b"".join(xor_zeilen) + b"".join(and_zeilen)
    verzeichnis = struct.pack("<HHH", 0, 1, 1)
    eintrag = struct.pack("<BBBBHHII", breite, hoehe, 16, 0, 1, 4, len(bild), 6 + 16)
    return verzeichnis + eintrag + bild


def greifer(x, y, laengs):
    """Zwei geritzte Linien quer zur Leiste: hell, dunkel, hell, dunkel."""
    quer = x if laengs == "y" else y
    return 15 if quer % 2 == 0 else 7


CHEVRON = ["#..#....",
           ".#..#...",
           "..#..#..",
           "...#..#.",
           "..#..#..",
           ".#..#...",
           "#..#....",
           "........"]


def main():
    ziel = sys.argv[1] if len(sys.argv) > 1 else "."
    dateien = {
        "vorschau_leiste.bmp": leiste_bmp(),
        "greifer_waagrecht.ico": ico_datei(4, 32, lambda x, y: greifer(x, y, "y")),
        "greifer_senkrecht.ico": ico_datei(32, 4, lambda x, y: greifer(x, y, "x")),
        "chevron.ico": ico_datei(8, 8, lambda x, y: 0 if CHEVRON[y][x] == "#" else None),
    }
    for name, inhalt in dateien.items():
        with open(f"{ziel}/{name}", "wb") as datei:
            datei.write(inhalt)


if __name__ == "__main__":
    main()
