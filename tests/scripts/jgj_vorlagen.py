#!/usr/bin/env python3
"""Schreibt die Vorlagen der vier Versionen einer .jgj-Datei für die Lesetests.

Die Bytes entstehen hier unabhängig vom Programm, Feld für Feld nach dem Dateiaufbau: ein Turnier mit vier
Teilnehmern (einfache Runde), vier gespielten Spielen und einer sortierten Tabelle. Ältere Versionen lassen
weg, was sie nicht kennen. Aufruf: jgj_vorlagen.py ZIELORDNER
"""
import struct
import sys
from pathlib import Path


def text(s):
    return s.encode("utf-16-le") + b"\0\0"


def i32(*werte):
    return b"".join(struct.pack("<i", w) for w in werte)


def u32(w):
    return struct.pack("<I", w & 0xFFFFFFFF)


def b8(w):
    return struct.pack("<B", 1 if w else 0)


def rect(x, y, b, h):
    return struct.pack("<4f", x, y, b, h)


TEILNEHMER = [
    # Name, Icon, Bildliste, Zähler 0 bis 7 (SP, G, U, V, X+, X-, XD, P)
    ("Fortuna Köln", 3, "Regionalliga", (2, 2, 0, 0, 5, 2, 3, 6)),
    ("Eintracht Süd", -1, "", (2, 0, 2, 0, 1, 1, 0, 2)),
    ("Borussia  Nord", 7, "Regionalliga", (2, 0, 1, 1, 1, 3, -2, 1)),
    ("Union Weiß", -1, "", (2, 0, 1, 1, 2, 3, -1, 1)),
]
# Zeilen in sortierter Folge: Teilnehmer, Platz, Farbe
ZEILEN = [(0, 1, 0x0000FF00), (1, 2, -1), (3, 3, -1), (2, 4, 0x000000FF)]
LEGENDE = [("Aufstieg", 1, 0x0000FF00), ("Abstieg", 4, 0x000000FF)]
# Spiele des Kreisplans für vier: fertig, läuft, Heim, Gast, Tore, Anstoß (Wochentag, Tag, Monat, Jahr, Std, Min), Tore
TOR_A = [("Müller", "12", 1, 1, 0, False, False, False), ("Schmidt", "50", 2, 1, 1, False, False, False),
         ("Müller", "88", 1, 2, 1, False, True, True)]
TOR_C = [("Özil", "3", 2, 0, 1, True, False, False)]
SPIELE = [
    (True, False, 0, 3, 2, 1, (6, 14, 8, 2021, 15, 30), TOR_A),
    (True, False, 1, 2, 0, 0, (6, 14, 8, 2021, 15, 30), []),
    (True, False, 2, 0, 1, 3, (0, 22, 8, 2021, 18, 0), TOR_C),
    (True, False, 3, 1, 1, 1, (0, 22, 8, 2021, 18, 0), []),
    (False, False, 0, 1, 0, 0, (6, 28, 8, 2021, 20, 30), []),
    (False, False, 2, 3, 0, 0, (0, 0, 0, 0, 0, 0), []),
]


def datei(version):
    v = {"4.0.0.1": 1, "4.0.0.2": 2, "4.0.0.3": 3, "4.0.0.4": 4}[version]
    d = text("Version " + version)
    # TabellenOption, n, Modus, PunkteSieg, PunkteUnentschieden, TabellenTyp, OffenePartien, AnzahlPartien,
    # AnzahlRunden, PartienProRunde, AktuelleRunde
    d += i32(0, 4, 2, 3, 1, 0, 2, 6, 3, 2, 1)
    # Reserviert1, AnsichtBreite, Reserviert2, AnsichtHoehe, ReserviertFlag, Reserviert3
    d += i32(11, 800, 12) + i32(600) + b8(True) + i32(13)
    d += text("T") + text("Y") + text("Vorlage/Test.jgj")
    if v >= 2:
        d += text("bl1/2021")
    if v >= 4:
        d += i32(40, 80)
    for name, icon, liste, zaehler in TEILNEHMER:
        d += text(name) + b8(False) + i32(icon) + text(liste) + i32(*zaehler)
    for k, (tln, platz, farbe) in enumerate(ZEILEN):
        d += b8(False) + i32(platz, tln) + rect(35, 30 * k, 210, 24) + rect(10, 30 * k, 24, 24)
        if v >= 3:
            d += u32(farbe)
        d += b"".join(rect(246 + 41 * s, 30 * k, 40, 24) for s in range(8))
    if v >= 3:
        d += struct.pack("<q", len(LEGENDE))
        for beschriftung, platz, farbe in LEGENDE:
            d += text(beschriftung) + i32(platz) + u32(farbe)
    for k, (fertig, laeuft, heim, gast, th, tg, anstoss, tore) in enumerate(SPIELE):
        d += b8(fertig) + b8(laeuft) + b8(anstoss[3] != 0) + i32(*anstoss)
        d += i32(0, k // 2) + rect(5, 100 * (k % 2), 500, 90) + i32(th, 0, tg, 0, heim, gast)
        if v >= 2:
            d += rect(1, 2, 3, 4) + rect(5, 6, 7, 8) + struct.pack("<q", len(tore))
            for schuetze, minute, seite, sh, sg, et, em, nsz in tore:
                d += b8(et) + b8(em) + b8(nsz) + rect(0, 30, 400, 30) + rect(400, 30, 24, 24)
                d += text(schuetze) + text(minute) + i32(seite, sh, sg)
    return d


if __name__ == "__main__":
    ziel = Path(sys.argv[1])
    for version in ("4.0.0.1", "4.0.0.2", "4.0.0.3", "4.0.0.4"):
        (ziel / f"vorlage-{version}.jgj").write_bytes(datei(version))
