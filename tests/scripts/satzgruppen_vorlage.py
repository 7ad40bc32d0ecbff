#!/usr/bin/env python3
"""Schreibt die Vorlage einer .sgr-Datei (Satzmodus Gruppe) für den Lesetest.

Die Bytes entstehen hier unabhängig vom Programm, Feld für Feld nach dem Dateiaufbau: eine Gruppe zu zwei,
Best of 1 mit einem Spiel je Partie, ein begonnener Satz 3:2; jeder Merker und jeder Kasten mit eigenem Wert,
damit ein vertauschtes Feld auffällt. Aufruf: satzgruppen_vorlage.py ZIELDATEI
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


def rect(x, y, b, h):
    return struct.pack("<4f", x, y, b, h)


def kasten(n):
    # Jeder Kasten anders: n zählt hoch.
    return rect(n + 0.25, n + 1.5, n + 2.75, n + 3.5)


def datei():
    d = text("Version 1.0.0.0")
    # Best of, Abgleich (nie gespeichert an), Reserve, Rückrunde, Tiebreak im letzten Satz, K.-o.-Phase
    d += i32(1) + b8(False) + b8(True) + b8(False) + b8(True) + i32(0)
    # Teilnehmer, Platzierung, Modus, Punkte Sieg/Unentschieden, Spiele je Partie, Tabellentyp, je Gruppe,
    # Gruppen, offene Partien (Partien weniger fertige Sätze), Partien je Gruppe, Maße Tabelle/Phase
    d += i32(2, 1, 13, 2, 1, 1, 1, 2, 1, 1, 1, 50, 820, 157, 300)
    d += text("bvl/2025") + text("") + text("Satzgruppe Süd") + text("Sätze") + text("Bälle")
    d += i64(2)
    for flag, icon, name, liste in [(True, -1, "Jena", ""), (False, 3, "Aue", "3. Liga")]:
        d += b8(flag) + i32(icon) + text(name) + text(liste) + i32(*([0] * 16))
    d += i64(2)
    for tln, flag, platz, n in [(0, False, 1, 10), (1, True, 2, 30)]:
        d += i32(tln) + b8(flag) + i32(platz) + kasten(n) + kasten(n + 1)
        for s in range(8):
            d += kasten(n + 100 + s)
    d += i64(1) + text("Gruppe A") + i32(0) + i64(1)
    # Partie: Best of, Anstoß bekannt, Spiele, Kasten, Anstoß (tm), Heim, Gast
    d += i32(1) + b8(True) + i32(0, 0) + kasten(200) + i32(0, 30, 19, 14, 5, 2025, 3, 0, 0) + i32(0, 1)
    # Ein Spiel: fertig, Sätze, Kasten, ein Satz
    d += i64(1) + b8(False) + i32(0, 0) + kasten(210) + i64(1)
    # Satz: läuft, fertig, Treffer offen, Trefferauswahl, Overtime, Penalty, aktiv, Anstoß bekannt; Punkte;
    # Trefferknopf, Trefferrechteck, Satzkasten, zwei Bildkästen; Namen, Anstoß, keine Tore
    d += b8(False) + b8(False) + b8(True) + b8(False) + b8(True) + b8(False) + b8(True) + b8(True)
    d += i32(3, 2) + kasten(220) + kasten(230) + kasten(240) + kasten(250) + kasten(260)
    d += text("Jena") + text("Aue") + i32(0, 15, 20, 14, 5, 2025, 3, 0, 0) + i64(0)
    return d


if __name__ == "__main__":
    Path(sys.argv[1]).write_bytes(datei())
