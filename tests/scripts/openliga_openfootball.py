"""Antworten in der Form von OpenligaDB, erzeugt aus einem Turnier von openfootball (Realdaten).

Eine Antwort des Szenarios mit "openfootball" (Pfad unter den Realdaten) und "art":
  "spiele"  die Spiele der Runden "runden" (Liste der round-Namen), wahlweise nur der Gruppe "gruppe"
            (group-Name) und nur vom Tag "ab" bis vor den Tag "vor" (JJJJ-MM-TT); als Gruppe "name" mit "id". "offen": true liefert sie ohne Ergebnis, ungespielt.
  "teams"   jedes Team der Runden "runden" einmal, in der Folge des ersten Auftretens.
Spiel-IDs folgen der Folge der Runden und darin der Datei, so dass die Dienstfolge (nach ID) dieser Folge
gleicht; "erste_id" verschiebt sie. Ein Elfmeterschießen zählt im Ergebnis "nach Elfmeterschießen" mit.
"""
import json
import os


def _lade(realdata, pfad):
    with open(os.path.join(realdata, pfad), encoding="utf-8") as f:
        return json.load(f)["matches"]


def _spiele(alle, antwort):
    runden = antwort.get("runden", [])
    gruppe = antwort.get("gruppe")
    # In der Folge der Runden, innerhalb einer Runde in der Folge der Datei.
    vor = antwort.get("vor", "9999")
    ab = antwort.get("ab", "0000")
    return [(i, m) for r in runden for i, m in enumerate(alle)
            if m["round"] == r and (gruppe is None or m.get("group") == gruppe) and ab <= m["date"] < vor]


def _tore(m):
    folge = [(g["minute"] + g.get("offset", 0) / 100.0, 1, g) for g in m.get("goals1", [])]
    folge += [(g["minute"] + g.get("offset", 0) / 100.0, 2, g) for g in m.get("goals2", [])]
    folge.sort(key=lambda t: t[0])
    h = a = 0
    tore = []
    for n, (_, seite, g) in enumerate(folge):
        # Ein Eigentor zählt für die Seite, in deren Liste es steht.
        if seite == 1:
            h += 1
        else:
            a += 1
        tore.append({"goalID": m["_id"] * 100 + n, "scoreTeam1": h, "scoreTeam2": a, "matchMinute": g["minute"],
                     "goalGetterID": 0, "goalGetterName": g["name"], "isPenalty": bool(g.get("penalty")),
                     "isOwnGoal": bool(g.get("owngoal")), "isOvertime": g["minute"] > 90, "comment": None})
    return tore


def _spiel(m, antwort, mid):
    m = dict(m, _id=mid)
    zeit = "%sT%s:00" % (m["date"], m.get("time", "18:00"))
    offen = bool(antwort.get("offen")) or "ft" not in m["score"]
    s = m["score"]
    ergebnisse = []
    if not offen and "ht" in s:
        ergebnisse.append({"resultID": mid * 10 + 1, "resultName": "Halbzeit", "pointsTeam1": s["ht"][0],
                           "pointsTeam2": s["ht"][1], "resultOrderID": 1, "resultTypeID": 1,
                           "resultDescription": ""})
    if not offen:
        ende = s.get("et", s["ft"])
        ergebnisse.append({"resultID": mid * 10 + 2, "resultName": "Endergebnis", "pointsTeam1": ende[0],
                           "pointsTeam2": ende[1], "resultOrderID": 2, "resultTypeID": 2, "resultDescription": ""})
        if "p" in s:
            ergebnisse.append({"resultID": mid * 10 + 3, "resultName": "nach Elfmeterschießen",
                               "pointsTeam1": ende[0] + s["p"][0], "pointsTeam2": ende[1] + s["p"][1],
                               "resultOrderID": 3, "resultTypeID": 3, "resultDescription": ""})
    return {
        "matchID": mid, "matchDateTime": zeit, "timeZoneID": "W. Europe Standard Time", "leagueId": 4711,
        "leagueName": antwort.get("liga", "Test"), "leagueSeason": 2022, "leagueShortcut": "test",
        "matchDateTimeUTC": zeit + "Z",
        "group": {"groupName": antwort.get("name", ""), "groupOrderID": antwort.get("id", 0),
                  "groupID": antwort.get("id", 0)},
        "team1": {"teamId": 0, "teamName": m["team1"], "shortName": "", "teamIconUrl": "", "teamGroupName": None},
        "team2": {"teamId": 0, "teamName": m["team2"], "shortName": "", "teamIconUrl": "", "teamGroupName": None},
        "lastUpdateDateTime": zeit, "matchIsFinished": not offen, "matchResults": ergebnisse,
        "goals": [] if offen else _tore(m), "location": None, "numberOfViewers": None,
    }


def antwort(realdata, antwort):
    alle = _lade(realdata, antwort["openfootball"])
    art = antwort.get("art", "spiele")
    if art == "teams":
        namen = []
        for _, m in _spiele(alle, antwort):
            for t in (m["team1"], m["team2"]):
                if t not in namen:
                    namen.append(t)
        inhalt = [{"teamId": n + 1, "teamName": t, "shortName": "", "teamIconUrl": "", "teamGroupName": None}
                  for n, t in enumerate(namen)]
    else:
        erste = antwort.get("erste_id", 1000)
        inhalt = [_spiel(m, antwort, erste + n) for n, (_, m) in enumerate(_spiele(alle, antwort))]
    return json.dumps(inhalt, ensure_ascii=False).encode("utf-8")
