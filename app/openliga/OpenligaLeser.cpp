// Die Leser der Spieldaten und der Teamliste. Gelesen wird erst in eine eigene Liste; an das Ziel kommt
// nur eine ganz gelesene Antwort.
#include "app/openliga/OpenligaDienst.h"

#include "app/openliga/AntwortText.h"
#include "app/openliga/OpenligaLeserHilfe.h"

namespace {

using openligaleser::Beschnitten;
using openligaleser::Melde;

// Returns nothing, so incomplete group data does not reject a match. The name is cut to 40
// characters but not trimmed.
void LeseGruppe(const AntwortText& t, const AntwortWert& gruppe, matcholgdb& spiel) {
    spiel.groupName = t.Text(t.Feld(gruppe, "groupName")).left(40);
    spiel.groupOrderID = t.Zahl(t.Feld(gruppe, "groupOrderID"));
    spiel.groupID = t.Zahl(t.Feld(gruppe, "groupID"));
}

// Checks the team before writing to ziel. The name must be a text but may be empty here, unlike in
// ParseTeams. A grenzeIcon of 0 leaves the icon address uncut, as Beschnitten defines it.
bool LeseTeam(const AntwortText& t, const AntwortWert& team, matcholgdb::Team& ziel, size_t grenzeIcon) {
    AntwortWert name = t.Feld(team, "teamName");
    if (team.art != AntwortWert::Objekt || name.art != AntwortWert::Text) return false;
    ziel.teamId = t.Zahl(t.Feld(team, "teamId"));
    ziel.teamName = Beschnitten(t.Text(name), 40);
    ziel.shortName = Beschnitten(t.Text(t.Feld(team, "shortName")), 40);
    ziel.teamIconUrl = Beschnitten(t.Text(t.Feld(team, "teamIconUrl")), grenzeIcon);
    ziel.teamGroupName = t.Text(t.Feld(team, "teamGroupName")).left(40);
    return true;
}

// Has no failure result: LeseEintraege has already checked that e is an object, and single fields
// are taken as AntwortText delivers them. The limit 0 keeps the description at full length.
matchResultsoldb LeseErgebnis(const AntwortText& t, const AntwortWert& e) {
    matchResultsoldb r;
    r.resultID = t.Zahl(t.Feld(e, "resultID"));
    r.resultName = Beschnitten(t.Text(t.Feld(e, "resultName")), 40);
    r.pointsTeam1 = t.Zahl(t.Feld(e, "pointsTeam1"));
    r.pointsTeam2 = t.Zahl(t.Feld(e, "pointsTeam2"));
    r.resultOrderID = t.Zahl(t.Feld(e, "resultOrderID"));
    r.resultTypeID = t.Zahl(t.Feld(e, "resultTypeID"));
    r.resultDescription = Beschnitten(t.Text(t.Feld(e, "resultDescription")), 0);
    return r;
}

// Works like LeseErgebnis: the scorer's name is cut to 40 characters, the comment is only trimmed.
goalsoldb LeseTor(const AntwortText& t, const AntwortWert& e) {
    goalsoldb g;
    g.goalID = t.Zahl(t.Feld(e, "goalID"));
    g.scoreTeam1 = t.Zahl(t.Feld(e, "scoreTeam1"));
    g.scoreTeam2 = t.Zahl(t.Feld(e, "scoreTeam2"));
    g.matchMinute = t.Zahl(t.Feld(e, "matchMinute"));
    g.goalGetterID = t.Zahl(t.Feld(e, "goalGetterID"));
    g.goalGetterName = Beschnitten(t.Text(t.Feld(e, "goalGetterName")), 40);
    g.isPenalty = t.Wahr(t.Feld(e, "isPenalty"));
    g.isOwnGoal = t.Wahr(t.Feld(e, "isOwnGoal"));
    g.isOvertime = t.Wahr(t.Feld(e, "isOvertime"));
    g.comment = Beschnitten(t.Text(t.Feld(e, "comment")), 0);
    return g;
}

// Eine Liste von Objekten ("matchResults", "goals"); null oder fehlend ist leer.
template <class T, class Leser>
bool LeseEintraege(const AntwortText& t, const AntwortWert& liste, KvArray<T>& ziel, Leser lies) {
    if (!liste.Vorhanden() || liste.art == AntwortWert::Null) return true;
    // A value of another kind, such as a text or a single object, fails the whole match instead of
    // counting as empty.
    if (liste.art != AntwortWert::Liste) return false;
    size_t zeiger = 0;
    AntwortWert e;
    while (t.NaechstesElement(liste, zeiger, e)) {
        // One entry that is not an object, or one failed append, ends the reading. Entries already
        // added stay in ziel, which does no harm because ParseMatchDaten then drops the whole
        // match.
        if (e.art != AntwortWert::Objekt || ziel.AddElement(lies(t, e)) < 0) return false;
    }
    return true;
}

// Der Ort ist ein Objekt mit Stadt und Stadion, früher auch ein Text.
KvStringW LeseOrt(const AntwortText& t, const AntwortWert& ort) {
    // Of a location object only the city is kept; the stadium is not read.
    if (ort.art == AntwortWert::Objekt) return Beschnitten(t.Text(t.Feld(ort, "locationCity")), 0);
    return Beschnitten(t.Text(ort), 0);
}

// Liest ein Spielobjekt; fehler nennt, was fehlt.
bool LeseSpiel(const AntwortText& t, const AntwortWert& objekt, matcholgdb& spiel, const wchar_t*& fehler) {
    // Set ahead of each group of checks, so on false it already names the step that failed. It
    // completes the sentence "Spiel %lld der Antwort von OpenligaDB %s." in ParseMatchDaten. After
    // success it still holds the last text and has no meaning.
    fehler = L"ist kein Spiel";
    if (objekt.art != AntwortWert::Objekt || !t.Feld(objekt, "matchID").Vorhanden()) return false;
    spiel.matchID = t.Zahl(t.Feld(objekt, "matchID"));
    fehler = L"hat keine gültige Anstoßzeit";
    // Local time and UTC are both required; if either cannot be read, the match is refused.
    if (!t.Datum(t.Feld(objekt, "matchDateTime"), spiel.matchDateTime) ||
        !t.Datum(t.Feld(objekt, "matchDateTimeUTC"), spiel.matchDateTimeUTC))
        return false;
    spiel.timeZoneID = t.Text(t.Feld(objekt, "timeZoneID")).left(256);
    spiel.leagueId = t.Zahl(t.Feld(objekt, "leagueId"));
    spiel.leagueName = t.Text(t.Feld(objekt, "leagueName")).left(40);
    spiel.leagueSeason = t.Zahl(t.Feld(objekt, "leagueSeason"));
    spiel.leagueShortcut = Beschnitten(t.Text(t.Feld(objekt, "leagueShortcut")), 40);
    LeseGruppe(t, t.Feld(objekt, "group"), spiel);
    fehler = L"hat keine zwei Mannschaften";
    // Nur die Adresse des Gastwappens ist begrenzt, die des Heimwappens nicht.
    if (!LeseTeam(t, t.Feld(objekt, "team1"), spiel.team1, 0) ||
        !LeseTeam(t, t.Feld(objekt, "team2"), spiel.team2, 512))
        return false;
    // The result is ignored on purpose of the flow: a match without a readable update time is
    // still accepted.
    t.Datum(t.Feld(objekt, "lastUpdateDateTime"), spiel.lastUpdateDateTime);
    spiel.matchIsFinished = t.Wahr(t.Feld(objekt, "matchIsFinished"));
    fehler = L"hat unlesbare Ergebnisse oder Tore";
    if (!LeseEintraege(t, t.Feld(objekt, "matchResults"), spiel.matchResults, LeseErgebnis) ||
        !LeseEintraege(t, t.Feld(objekt, "goals"), spiel.goals, LeseTor))
        return false;
    spiel.location = LeseOrt(t, t.Feld(objekt, "location"));
    spiel.numberOfViewers = t.Zahl(t.Feld(objekt, "numberOfViewers"));
    return true;
}

// Die Spiel-ID zählt ohne Vorzeichen; getauscht wird, wie die Reihenfolge es verlangt.
void SortiereNachSpielId(KvArray<matcholgdb>& spiele) {
    // Compares each position with all later ones and swaps at once: 5, 3, 4 becomes 3, 5, 4 and
    // then 3, 4, 5. The cast makes an ID of -1 count as 4294967295, so it sorts to the end. The
    // signed count lets an empty list skip the loops.
    long long n = spiele.GetAnzahlElemente();
    for (long long i = 0; i + 1 < n; ++i)
        for (long long j = i + 1; j < n; ++j)
            if (static_cast<unsigned int>(spiele[j].matchID) < static_cast<unsigned int>(spiele[i].matchID))
                spiele.TauscheElemente(i, j);
}

} // namespace

// Matches collect in neu, and spiele is touched only after the last one has been read, so each
// failure before that leaves the target as it was. An empty list is a success that adds nothing.
bool OpenligaDienst::ParseMatchDaten(const KvStringA& antwort, KvArray<matcholgdb>& spiele, KvStringW* meldung) {
    AntwortText t(antwort);
    AntwortWert wurzel;
    if (!openligaleser::PruefeWurzel(t, wurzel, meldung)) return false;

    KvArray<matcholgdb> neu;
    // Counts from 1 for the error message and also ends the loop after a single match.
    long long nr = 0;
    size_t zeiger = 0;
    // Starting with the root lets a single match pass through the same loop as a list.
    AntwortWert element = wurzel;
    // Ein einzelnes Spiel kommt als Objekt, ein Spieltag als Liste.
    bool einzeln = wurzel.art == AntwortWert::Objekt;
    // An object without matchID is treated as an error reply, and its text goes into meldung.
    if (einzeln && !t.Feld(wurzel, "matchID").Vorhanden()) return openligaleser::MeldeFehlerobjekt(t, wurzel, meldung);
    if (!einzeln && wurzel.art != AntwortWert::Liste)
        return Melde(meldung, L"Die Antwort von OpenligaDB enthält keine Spiele.");
    // A single object gets exactly one pass, while nr is still 0. A list runs until
    // NaechstesElement finds no further element, with zeiger holding the position between calls.
    while (einzeln ? nr == 0 : t.NaechstesElement(wurzel, zeiger, element)) {
        ++nr;
        matcholgdb spiel;
        const wchar_t* fehler = L"";
        // One unreadable match discards the whole reply, including the matches read before it.
        if (!LeseSpiel(t, element, spiel, fehler)) {
            KvStringW text;
            text.Format(L"Spiel %lld der Antwort von OpenligaDB %s. Es wurde nichts übernommen.", nr, fehler);
            return Melde(meldung, text);
        }
        if (neu.AddElement(spiel) < 0) return Melde(meldung, openligaleser::KeinSpeicher);
    }

    if (!openligaleser::HaengeAlleAn(spiele, neu)) return Melde(meldung, openligaleser::KeinSpeicher);
    // Sorts the whole target, so matches that were in it before the call may change their
    // positions too.
    SortiereNachSpielId(spiele);
    return true;
}

// A false from the lambda only skips that team, whereas LeseListe refuses the whole reply for an
// element that is not an object. A list of nameless teams therefore succeeds and adds nothing.
bool OpenligaDienst::ParseTeams(const KvStringA& antwort, KvArray<OpenligaDB>& teams, KvStringW* meldung) {
    return openligaleser::LeseListe(antwort, teams, meldung,
                                    [](const AntwortText& t, const AntwortWert& team, OpenligaDB& eintrag) {
                                        AntwortWert name = t.Feld(team, "teamName");
                                        // Trimming comes before the length test below, so a name
                                        // made only of blanks counts as missing.
                                        eintrag.Team1 = Beschnitten(t.Text(name), 40);
                                        // Ein Team ohne Namen kann niemand zuordnen.
                                        return name.art == AntwortWert::Text && eintrag.Team1.getCount() > 0;
                                    });
}
