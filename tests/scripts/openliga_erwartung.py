#!/usr/bin/env python3
"""Was in einer Spieldaten-Antwort von OpenligaDB steht, gelesen mit Pythons json als unabhängiger Leser.

Eine Zeile je Spiel (nach Spiel-ID geordnet), Ergebnis und Tor, Felder durch Tabs getrennt; Texte als
Hex ihrer UTF-8-Bytes, damit die Zeilen reines ASCII bleiben:
  S  ID  Jahr Monat Tag Stunde Minute  Team1  Team2  beendet  Anzahl-Ergebnisse  Anzahl-Tore
  R  ID  Ergebnis-ID  Name  Punkte1  Punkte2
  T  ID  Tor-ID  Stand1  Stand2  Minute  Torschütze  Elfmeter  Eigentor  Nachspielzeit  Kommentar
null wird zum leeren Text und zur Zahl 0.

Aufruf auch von Hand: openliga_erwartung.py DATEI
"""
import datetime
import json
import sys


def _text(wert):
    return ("" if wert is None else str(wert)).encode("utf-8").hex().upper()


def _zahl(wert):
    return str(wert if isinstance(wert, int) and not isinstance(wert, bool) else 0)


def _wahr(wert):
    return "1" if wert is True else "0"


def erwartung(pfad):
    with open(pfad, encoding="utf-8") as f:
        daten = json.load(f)
    spiele = daten if isinstance(daten, list) else [daten]
    spiele = sorted(spiele, key=lambda s: s["matchID"] & 0xFFFFFFFF)
    zeilen = []
    for s in spiele:
        anstoss = datetime.datetime.fromisoformat(s["matchDateTime"][:19])
        zeilen.append("\t".join([
            "S", str(s["matchID"]), str(anstoss.year), str(anstoss.month), str(anstoss.day), str(anstoss.hour),
            str(anstoss.minute), _text(s["team1"]["teamName"]), _text(s["team2"]["teamName"]),
            _wahr(s["matchIsFinished"]), str(len(s["matchResults"] or [])), str(len(s["goals"] or []))]))
        for r in s["matchResults"] or []:
            zeilen.append("\t".join(["R", str(s["matchID"]), _zahl(r["resultID"]), _text(r["resultName"]),
                                     _zahl(r["pointsTeam1"]), _zahl(r["pointsTeam2"])]))
        for g in s["goals"] or []:
            zeilen.append("\t".join(["T", str(s["matchID"]), _zahl(g["goalID"]), _zahl(g["scoreTeam1"]),
                                     _zahl(g["scoreTeam2"]), _zahl(g["matchMinute"]), _text(g["goalGetterName"]),
                                     _wahr(g["isPenalty"]), _wahr(g["isOwnGoal"]), _wahr(g["isOvertime"]),
                                     _text(g["comment"])]))
    return "\n".join(zeilen) + "\n"


if __name__ == "__main__":
    sys.stdout.write(erwartung(sys.argv[1]))
