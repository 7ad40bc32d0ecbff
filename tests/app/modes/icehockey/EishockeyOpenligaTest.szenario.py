# Erzeugt EishockeyOpenligaTest.server.json: Antworten in der Form von OpenligaDB für die Eishockey-Tests.
# Aufruf aus dem Projektordner: python3 tests/app/modes/icehockey/EishockeyOpenligaTest.szenario.py
import json
ids = [1000]
def team(n): return {"teamId": 0, "teamName": n, "shortName": "", "teamIconUrl": "", "teamGroupName": None}
def spiel(liga, grp, h, g, zeit, fertig, tore=(), ergebnis=None):
    ids[0] += 1
    goals = []
    for i, (s1, s2, minute, name, *kom) in enumerate(tore):
        goals.append({"goalID": ids[0]*10+i, "scoreTeam1": s1, "scoreTeam2": s2, "matchMinute": minute,
                      "goalGetterID": 0, "goalGetterName": name, "isPenalty": False, "isOwnGoal": False,
                      "isOvertime": False, "comment": kom[0] if kom else None})
    res = []
    if ergebnis: res.append({"resultID": 1, "resultName": ergebnis[0], "pointsTeam1": ergebnis[1], "pointsTeam2": ergebnis[2],
                             "resultOrderID": 2, "resultTypeID": 2, "resultDescription": ""})
    return {"matchID": ids[0], "matchDateTime": zeit, "timeZoneID": "W. Europe Standard Time", "leagueId": 99,
            "leagueName": "Eishockey Test", "leagueSeason": 2026, "leagueShortcut": liga.split("/")[0],
            "matchDateTimeUTC": zeit + "Z", "group": {"groupName": grp[0], "groupOrderID": grp[1], "groupID": grp[1]},
            "team1": team(h), "team2": team(g), "lastUpdateDateTime": zeit, "matchIsFinished": fertig,
            "matchResults": res, "goals": goals, "location": None, "numberOfViewers": None}
def gruppen(namen): return {"json": [{"groupName": n, "groupOrderID": i+1, "groupID": 50+i} for i, n in enumerate(namen)]}
def teams(namen): return {"json": [dict(team(n), teamId=i+1) for i, n in enumerate(namen)]}
a = {}
# Ligaphase chl/2026: Spieltag 1 gestern, 2 heute, 3 künftig, 4 vorbei und fertig.
L = "chl/2026"
a["/getavailableteams/" + L] = teams(["Adler", "Falken", "Haie", "Tiger"])
a["/getavailablegroups/" + L] = gruppen(["%d. Spieltag" % i for i in range(1, 7)])
t1 = ("1. Spieltag", 1)
adler_falken = [(0, 1, 5, "Falkner"), (1, 1, 25, "Adam"), (2, 1, 45, "Adam"), (2, 2, 50, "Falkner"), (3, 2, 63, "Arndt", "Overtime")]
haie_tiger = [(1, 0, 10, "Hai"), (1, 1, 30, "Tiegs", "Overtime")]
a["/getmatchdata/%s/1" % L] = {"json": [
    spiel(L, t1, "Adler", "Falken", "2026-12-14T19:30:00", True, adler_falken, ("Endergebnis nach Overtime", 3, 2)),
    spiel(L, t1, "Haie", "Tiger", "2026-12-14T19:30:00", True, haie_tiger, ("Endergebnis nach Penaltyschießen", 2, 1))]}
a["/getlastchangedate/%s/1" % L] = {"json": "2026-12-14T22:00:00"}
t2 = ("2. Spieltag", 2)
# Heute: Falken-Tiger erst fertig, beim dritten Abruf wieder offen (der Dienst hat es zurückgenommen).
ah = spiel(L, t2, "Adler", "Haie", "2026-12-15T19:30:00", False, [(1, 0, 12, "Adam")])
ft_tore = [(1, 0, 3, "Falkner"), (2, 0, 9, "Falkner"), (3, 0, 30, "Fink"), (4, 0, 55, "Fink")]
ft = spiel(L, t2, "Falken", "Tiger", "2026-12-15T19:30:00", True, ft_tore, ("Endergebnis", 4, 0))
ft_offen = spiel(L, t2, "Falken", "Tiger", "2026-12-15T19:30:00", False, ft_tore)
a["/getmatchdata/%s/2" % L] = [{"json": [ah, ft]}, {"json": [ah, ft]}, {"json": [ah, ft_offen]}]
a["/getlastchangedate/%s/2" % L] = [{"json": "2026-12-15T19:45:00"}, {"json": "2026-12-15T19:45:00"},
                                   {"json": "2026-12-15T20:10:00"}]
t3 = ("3. Spieltag", 3)
a["/getmatchdata/%s/3" % L] = {"json": [spiel(L, t3, "Adler", "Tiger", "2026-12-20T20:15:00", False),
                                        spiel(L, t3, "Falken", "Haie", "2026-12-20T20:15:00", False)]}
a["/getlastchangedate/%s/3" % L] = {"json": "2026-12-15T08:00:00"}
a["/getlastchangedate/%s/4" % L] = {"json": "2026-12-15T08:00:00"}
# K.-o.-Runden ehko/2026 (8 Teams, drei Runden): ein Viertelfinale verschoben, Halbfinale fertig, Finale heute.
K = "ehko/2026"
a["/getavailablegroups/" + K] = gruppen(["Viertelfinale", "Halbfinale", "Finale"])
a["/getavailableteams/" + K] = teams(["Adler", "Biber", "Crocs", "Dachse", "Elche", "Füchse", "Geier", "Hirsche"])
v = ("Viertelfinale", 1); h = ("Halbfinale", 2); f = ("Finale", 3)
a["/getmatchdata/%s/1" % K] = {"json": [
    spiel(K, v, "Adler", "Biber", "2026-12-10T19:30:00", True, [], ("Endergebnis", 3, 1)),
    spiel(K, v, "Crocs", "Dachse", "2026-12-10T19:30:00", True, [], ("Endergebnis nach Overtime", 2, 3)),
    spiel(K, v, "Elche", "Füchse", "2026-12-10T19:30:00", True, [], ("Endergebnis", 1, 0)),
    spiel(K, v, "Geier", "Hirsche", "2026-12-14T19:30:00", False)]}
a["/getmatchdata/%s/2" % K] = {"json": [
    spiel(K, h, "Adler", "Dachse", "2026-12-12T19:30:00", True, [], ("Endergebnis", 2, 1)),
    spiel(K, h, "Elche", "Geier", "2026-12-12T19:30:00", True, [], ("Endergebnis nach Penaltyschießen", 4, 3))]}
a["/getmatchdata/%s/3" % K] = {"json": [spiel(K, f, "Adler", "Elche", "2026-12-15T19:30:00", False, [(0, 1, 4, "Elk")])]}
for g in (1, 2, 3): a["/getlastchangedate/%s/%d" % (K, g)] = {"json": "2026-12-15T19:40:00"}
# Dieselben Runden, im Halbfinale mit einer Mannschaft, die im vollen Feld keinen Platz findet.
F = "ehfremd/2026"
a["/getavailablegroups/" + F] = gruppen(["Viertelfinale", "Halbfinale", "Finale"])
a["/getmatchdata/%s/1" % F] = {"json": [
    spiel(F, v, "Adler", "Biber", "2026-12-10T19:30:00", True, [], ("Endergebnis", 3, 1)),
    spiel(F, v, "Crocs", "Dachse", "2026-12-10T19:30:00", True, [], ("Endergebnis", 2, 3)),
    spiel(F, v, "Elche", "Füchse", "2026-12-10T19:30:00", True, [], ("Endergebnis", 1, 0)),
    spiel(F, v, "Geier", "Hirsche", "2026-12-10T19:30:00", True, [], ("Endergebnis", 4, 0))]}
a["/getmatchdata/%s/2" % F] = {"json": [
    spiel(F, h, "Adler", "Dachse", "2026-12-20T19:30:00", False),
    spiel(F, h, "Elche", "Zander", "2026-12-12T19:30:00", True, [], ("Endergebnis", 2, 1))]}
a["/getmatchdata/%s/3" % F] = {"json": []}
json.dump({"antworten": a}, open(__file__.replace(".szenario.py", ".server.json"), "w", encoding="utf-8"),
          ensure_ascii=False, indent=1)
