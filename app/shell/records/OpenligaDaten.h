// Die Antworten von OpenligaDB im Speicher: ein Spiel der Spieldaten (matcholgdb) mit seinen
// Ergebnissen und Toren, eine Gruppe (ein Spieltag) der Saison, eine eingelesene Paarung oder ein
// Teamname und die Runde eines Text-Rundenplans. Die Feldnamen sind die Schlüssel des Dienstes; die
// Leser in app/openliga füllen sie, jede Turnierart liest daraus für Import und Live-Abgleich.
// Alle Listen wachsen in Schritten von 20; Zeiten sind tm-Records mit einfachen Werten (Monat 1 bis
// 12, volles Jahr).
#pragma once

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <ctime>

// Ein Eintrag von "matchResults".
struct matchResultsoldb {
    int resultID = 0;
    KvStringW resultName;
    int pointsTeam1 = 0;
    int pointsTeam2 = 0;
    int resultOrderID = 0;
    int resultTypeID = 0;
    KvStringW resultDescription;
};

// Ein Eintrag von "goals": der Spielstand nach dem Tor und wer es schoss.
struct goalsoldb {
    int goalID = 0;
    int scoreTeam1 = 0;
    int scoreTeam2 = 0;
    int matchMinute = 0;
    int goalGetterID = 0;
    KvStringW goalGetterName;
    bool isPenalty = false;
    bool isOwnGoal = false;
    bool isOvertime = false;   // im Ligafußball: Nachspielzeit
    KvStringW comment;
};

// Ein Spiel einer "/getmatchdata/"-Antwort.
struct matcholgdb {
    // "team1" und "team2".
    struct Team {
        int teamId = 0;
        KvStringW teamName;
        KvStringW shortName;
        KvStringW teamIconUrl;
        KvStringW teamGroupName;
    };

    int matchID = 0;
    tm matchDateTime{};          // Ortszeit des Anstoßes
    KvStringW timeZoneID;
    int leagueId = 0;
    KvStringW leagueName;
    int leagueSeason = 0;
    KvStringW leagueShortcut;
    tm matchDateTimeUTC{};
    KvStringW groupName;         // der Spieltag oder die Runde, wie der Dienst sie nennt
    int groupOrderID = 0;
    int groupID = 0;
    Team team1;                  // Heim
    Team team2;                  // Gast
    tm lastUpdateDateTime{};
    bool matchIsFinished = false;
    KvArray<matchResultsoldb> matchResults;
    KvArray<goalsoldb> goals;
    KvStringW location;
    int numberOfViewers = 0;
};

// Eine eingelesene Paarung oder ein Teamname (die Teamliste füllt nur Team1).
struct OpenligaDB {
    KvStringW Team1;
    KvStringW Team2;
    bool Merker[4] = {};
    int Ergebnis1 = -1;          // -1: nicht bekannt
    int Ergebnis2 = -1;
    tm Anstoss{};                // Datum und Zeit einer Paarung aus einem Text-Rundenplan
    bool WeitereMerker[2] = {};
};

// Eine Runde eines Text-Rundenplans mit ihren Paarungen.
struct RundenImport {
    int RundenNr = 0;
    int AnzahlPartien = 0;
    int AnzahlTeilnehmer = 0;
    KvArray<OpenligaDB> Paarungen;
};

// Eine Gruppe der Saison, wie der Dienst sie auflistet; die Reihenfolge-ID bleibt Text aus Ziffern.
struct GroupData {
    KvStringW groupName;
    KvStringW groupOrderID;
};

// Was der Dialog "Liga wählen" nach "Übernehmen" weitergibt: die gewählte Liga mit ihren Teams (Namen in
// der Folge der Teilnehmerliste) und Spieltagen (in der Folge des Dienstes).
struct OpenligaLigaWahl {
    KvStringW LigaPfad; // Kürzel "/" Saison
    KvStringW LigaName;
    KvArray<KvStringW> TeamNamen;
    KvArray<GroupData> Gruppen;
};
