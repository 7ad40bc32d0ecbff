#!/usr/bin/env python3
"""Schreibt die Vorlage einer .stz-Datei (Satzrunden) für den Lesetest.

Die Bytes entstehen hier unabhängig vom Programm, Feld für Feld nach dem Dateiaufbau: vier Teilnehmer, Best of
3, Halbfinale mit einer fertigen Paarung (2:1 Sätze, ein Tor im ersten Satz) und einer laufenden nach einem
beendeten Gleichstand, ein Finale mit einem Namen und wechselnden Merkern 4 bis 8.
Aufruf: satzrunden_vorlage.py ZIELDATEI
"""
import struct
import sys
from pathlib import Path


def text(s):
    return s.encode("utf-16-le") + b"\0\0"


def i32(*werte):
    return b"".join(struct.pack("<i", w) for w in werte)


def i64(w):
    return struct.pack("<q", w)


def b8(w):
    return struct.pack("<B", 1 if w else 0)


def rect(x=0.0, y=0.0, b=0.0, h=0.0):
    return struct.pack("<4f", x, y, b, h)


LEER = (0, 0, 0, 0, 0)


def tor(schuetze, minute, seite, heim, gast, eigentor=False, elfmeter=False, nachspiel=False):
    return (b8(eigentor) + b8(elfmeter) + b8(nachspiel) + rect() + rect() + text(schuetze) + text(minute)
            + i32(seite, heim, gast))


def satz(aktiv, fertig=False, laeuft=False, heim=0, gast=0, box=(0.0, 0.0, 0.0, 0.0), tore=(), kaesten=None,
         merker=(False,) * 5):
    # Merker in Dateifolge: läuft, fertig, 7, 8, 4, 5, aktiv, 6; dann Punkte und die fünf Kästen.
    # merker: 4 bis 8 (Overtime, Penalty, Anstoß bekannt, Torkasten offen, Torauswahl).
    m4, m5, m6, m7, m8 = merker
    d = b8(laeuft) + b8(fertig) + b8(m7) + b8(m8) + b8(m4) + b8(m5) + b8(aktiv) + b8(m6)
    # kaesten: die Kästen 2, 4 und 5 (sonst leer), damit ein vertauschter auffällt.
    k2, k4, k5 = kaesten or ((0.0,) * 4,) * 3
    d += i32(heim, gast) + rect() + rect(*k2) + rect(*box) + rect(*k4) + rect(*k5)
    d += text("") + text("") + i32(*LEER) + i64(len(tore))
    for t in tore:
        d += t
    return d


def paarung(heim, gast, saetze, sheim=0, sgast=0, anstoss=None, kasten=(0.0, 0.0, 0.0, 0.0)):
    d = i32(3) + b8(anstoss is not None) + i32(sheim, sgast) + rect(*kasten) + text(heim) + text(gast)
    d += i32(*(anstoss or LEER)) + i64(len(saetze))
    for s in saetze:
        d += s
    return d


def datei():
    d = text("Version 1.0.0")
    # Modus, Runden, aktuelle Runde, Zeichenbreite und -höhe, Best of, Teilnehmerzahl
    d += i32(11, 2, 1, 1200, 900, 3, 4)
    d += text("bl1/2024") + text("Pokal Süd") + text("Sätze") + text("Punkte")
    teilnehmer = [(-1, "", "Jena"), (3, "3. Liga", "Aue"), (-1, "", "Ulm"), (-1, "", "Kiel")]
    d += i64(len(teilnehmer))
    for icon, liste, name in teilnehmer:
        d += i32(icon) + text(liste) + text(name)
    fertig = paarung("Jena", "Aue", [
        satz(True, fertig=True, heim=11, gast=5, box=(20.0, 140.5, 60.0, 20.0),
             tore=[tor("Meyer", "12", 1, 1, 0, elfmeter=True)]),
        satz(True, fertig=True, heim=9, gast=11),
        satz(True, fertig=True, heim=11, gast=7),
    ], 2, 1, (2025, 3, 21, 20, 30), (10.5, 120.0, 500.0, 80.0))
    # Ein beendeter Gleichstand (2:2), wie ihn das alte Programm schrieb: er zählte für den Gast (0:1).
    gleich = satz(True, fertig=True, heim=2, gast=2,
                  kaesten=((1.0, 2.0, 3.0, 4.0), (5.0, 6.0, 7.0, 8.0), (9.0, 10.0, 11.0, 12.0)))
    laufend = paarung("Ulm", "Kiel", [gleich, satz(True, laeuft=True, heim=4, gast=3), satz(True)], 0, 1)
    d += i32(2, 0) + text("Halbfinale") + i64(2) + fertig + laufend
    # Die Merker 4 bis 8 im Wechsel, einmal so und einmal umgekehrt: ein vertauschter fällt auf.
    finale = paarung("Jena", "", [satz(True, merker=(True, False, True, False, True)),
                                  satz(True, merker=(False, True, False, True, False)), satz(False)])
    d += i32(1, 1) + text("Finale") + i64(1) + finale
    return d


if __name__ == "__main__":
    Path(sys.argv[1]).write_bytes(datei())
