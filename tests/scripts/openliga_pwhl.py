"""Antworten in der Form von OpenligaDB, erzeugt aus einer Eishockey-Saison der Realdaten (hockey/pwhl_schedule_*.csv).

Eine Antwort des Szenarios mit "pwhl" (Pfad unter den Realdaten) und "art":
  "teams"     jedes Team einmal, in der Folge des ersten Auftretens.
  "spieltag"  Spieltag "nummer" (ab 1): die Hauptrunde in Spieltage zu drei Spielen geteilt, jedes Spiel in den
              ersten Tag, an dem noch Platz ist und keine der beiden Mannschaften spielt (Folge der Datei).
  "playoffs"  die Playoff-Spiele vom Tag "ab" bis vor den Tag "vor" (JJJJ-MM-TT).
Als Gruppe "name" mit "id". "offen": Liste von game_id, die ohne Ende geliefert werden (Stand bleibt), oder true
für alle. Der Ausgang steht in game_status: "Final" regulär, "Final OT…" in der Overtime, "Final SO" im Penalty;
das letzte Tor entscheidet dann und trägt die Marke, das Ergebnis heißt "nach Verlängerung" bzw. "nach Penalty".
Anstoß ist 19:00 am Spieltag der Datei (Jahr aus season); Spiel-IDs sind die game_id.
"""
import csv
import datetime
import json
import os

_MONATE = {m: i + 1 for i, m in enumerate(["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct",
                                           "Nov", "Dec"])}


def _lade(realdata, pfad):
    with open(os.path.join(realdata, pfad), encoding="utf-8") as f:
        return list(csv.DictReader(f))


def _datum(zeile):
    # "Mon, Jan 1" ohne Jahr; die Saison beginnt im Januar ihres Jahres.
    monat, tag = zeile["game_date"].split(", ")[1].split(" ")
    return datetime.date(int(zeile["season"]), _MONATE[monat], int(tag))


def spieltage(zeilen):
    tage = []
    for z in zeilen:
        if z["game_type"] != "regular":
            continue
        teams = {z["home_team"], z["away_team"]}
        for tag in tage:
            if len(tag) < 3 and not any(teams & {y["home_team"], y["away_team"]} for y in tag):
                tag.append(z)
                break
        else:
            tage.append([z])
    return tage


def _tore(z, heim, gast, art):
    # Reguläre Tore abwechselnd über die 60 Minuten verteilt; in Overtime und Penalty entscheidet das letzte.
    entscheidend = 0 if art == "" else (1 if heim > gast else 2)
    h = heim - (1 if entscheidend == 1 else 0)
    a = gast - (1 if entscheidend == 2 else 0)
    seiten = []
    while h or a:
        if h:
            seiten.append(1)
            h -= 1
        if a:
            seiten.append(2)
            a -= 1
    tore, sh, sa = [], 0, 0
    for n, s in enumerate(seiten):
        sh, sa = (sh + 1, sa) if s == 1 else (sh, sa + 1)
        tore.append({"goalID": int(z["game_id"]) * 100 + n, "scoreTeam1": sh, "scoreTeam2": sa,
                     "matchMinute": 2 + n * 57 // max(len(seiten), 1), "goalGetterID": 0,
                     "goalGetterName": "%s %d" % (z["home_team"] if s == 1 else z["away_team"], n + 1),
                     "isPenalty": False, "isOwnGoal": False, "isOvertime": False, "comment": None})
    if entscheidend:
        sh, sa = (sh + 1, sa) if entscheidend == 1 else (sh, sa + 1)
        tore.append({"goalID": int(z["game_id"]) * 100 + 99, "scoreTeam1": sh, "scoreTeam2": sa,
                     "matchMinute": 65, "goalGetterID": 0,
                     "goalGetterName": z["home_team"] if entscheidend == 1 else z["away_team"],
                     "isPenalty": art == "Penalty", "isOwnGoal": False, "isOvertime": art == "Overtime",
                     "comment": art})
    return tore


def _spiel(z, antwort):
    zeit = "%sT19:00:00" % _datum(z).isoformat()
    offen = antwort.get("offen")
    offen = offen is True or (isinstance(offen, list) and int(z["game_id"]) in offen)
    heim, gast = int(z["home_score"]), int(z["away_score"])
    status = z["game_status"]
    art = "Penalty" if status.startswith("Final SO") else "Overtime" if status.startswith("Final OT") else ""
    ergebnisse = [{"resultID": int(z["game_id"]) * 10 + 2, "resultName": "Endergebnis", "pointsTeam1": heim,
                   "pointsTeam2": gast, "resultOrderID": 2, "resultTypeID": 2, "resultDescription": ""}]
    if art:
        ergebnisse.append({"resultID": int(z["game_id"]) * 10 + 3,
                           "resultName": "nach Verlängerung" if art == "Overtime" else "nach Penalty",
                           "pointsTeam1": heim, "pointsTeam2": gast, "resultOrderID": 3, "resultTypeID": 3,
                           "resultDescription": ""})
    return {
        "matchID": int(z["game_id"]), "matchDateTime": zeit, "timeZoneID": "W. Europe Standard Time",
        "leagueId": 4712, "leagueName": "PWHL", "leagueSeason": int(z["season"]), "leagueShortcut": "pwhl",
        "matchDateTimeUTC": zeit + "Z",
        "group": {"groupName": antwort.get("name", ""), "groupOrderID": antwort.get("id", 0),
                  "groupID": antwort.get("id", 0)},
        "team1": {"teamId": int(z["home_team_id"]), "teamName": z["home_team"], "shortName": "", "teamIconUrl": "",
                  "teamGroupName": None},
        "team2": {"teamId": int(z["away_team_id"]), "teamName": z["away_team"], "shortName": "", "teamIconUrl": "",
                  "teamGroupName": None},
        "lastUpdateDateTime": zeit, "matchIsFinished": not offen,
        "matchResults": [] if offen else ergebnisse,
        # Ein offenes Spiel läuft noch: nur die Tore der ersten Hälfte.
        "goals": _tore(z, heim, gast, art)[: (heim + gast) // 2] if offen else _tore(z, heim, gast, art),
        "location": None, "numberOfViewers": None,
    }


def antwort(realdata, antwort):
    zeilen = _lade(realdata, antwort["pwhl"])
    art = antwort.get("art", "spieltag")
    if art == "teams":
        gesehen = []
        for z in zeilen:
            for name, tid in ((z["home_team"], z["home_team_id"]), (z["away_team"], z["away_team_id"])):
                if name not in [g["teamName"] for g in gesehen]:
                    gesehen.append({"teamId": int(tid), "teamName": name, "shortName": "", "teamIconUrl": "",
                                    "teamGroupName": None})
        inhalt = gesehen
    elif art == "playoffs":
        ab = antwort.get("ab", "0000")
        vor = antwort.get("vor", "9999")
        inhalt = [_spiel(z, antwort) for z in zeilen
                  if z["game_type"] == "playoffs" and ab <= _datum(z).isoformat() < vor]
    else:
        tage = spieltage(zeilen)
        n = int(antwort["nummer"])
        inhalt = [_spiel(z, antwort) for z in (tage[n - 1] if 0 < n <= len(tage) else [])]
    return json.dumps(inhalt, ensure_ascii=False, separators=(",", ":")).encode("utf-8")
