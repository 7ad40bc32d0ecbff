/*
 * Fetches the leagues, narrows them by season and loads teams and matchdays for a chosen league.
 * LadeLigen fills the list that Saisons and LigenDerSaison read. WaehleLiga takes a Liga, builds
 * both addresses from its shortcut and season, and replaces the stored selection once both replies
 * are read. Both parsers run through LeseListe and supply only the code for one entry.
 */
#include "app/openliga/OpenligaLigaAuswahl.h"

#include "app/openliga/AntwortText.h"
#include "app/openliga/OpenligaDienst.h"
#include "app/openliga/OpenligaEinstellungen.h"
#include "app/openliga/OpenligaLeserHilfe.h"

#include <ctime>

namespace {

using openligaleser::Beschnitten;
using openligaleser::LeseListe;
using openligaleser::Melde;

// Removes each listed character wherever it occurs in the text, not just at the ends.
KvStringW OhneZeichen(KvStringW text, const wchar_t* zeichen) {
    text = Beschnitten(text, 0);
    for (const wchar_t* z = zeichen; *z; ++z)
        if (text.getCount() > 0) text.Remove(*z);
    return text;
}

} // namespace

bool OpenligaLigaAuswahl::ParseLigen(const KvStringA& antwort, KvArray<Liga>& ligen, KvStringW* meldung) {
    // Only the presence of the three fields is tested. A shortcut that is empty after cleaning
    // still enters the list; WaehleLiga refuses it later, because a path such as "/2024" has an
    // empty first part.
    return LeseListe(antwort, ligen, meldung, [](const AntwortText& t, const AntwortWert& o, Liga& liga) {
        AntwortWert name = t.Feld(o, "leagueName"), kuerzel = t.Feld(o, "leagueShortcut"),
                    saison = t.Feld(o, "leagueSeason");
        // Ohne Namen, Kürzel und Saison lässt sich eine Liga weder zeigen noch abrufen.
        if (!name.Vorhanden() || !kuerzel.Vorhanden() || !saison.Vorhanden()) return false;
        liga.Name = OhneZeichen(t.Text(name), L"\",:.");
        liga.Kuerzel = OhneZeichen(t.Text(kuerzel), L"\",:.");
        liga.Saison = OhneZeichen(t.Text(saison), L"\",:.");
        // "sport" war lange null; dann bleibt die Sportart leer.
        liga.Sportart = OhneZeichen(t.Text(t.Feld(t.Feld(o, "sport"), "sportName")), L"\"}:.");
        return true;
    });
}

bool OpenligaLigaAuswahl::ParseGruppen(const KvStringA& antwort, KvArray<GroupData>& gruppen, KvStringW* meldung) {
    return LeseListe(antwort, gruppen, meldung, [](const AntwortText& t, const AntwortWert& o, GroupData& gruppe) {
        gruppe.groupName = Beschnitten(t.Text(t.Feld(o, "groupName")), 0);
        // Kept as text, so an empty string can stand for a missing ID and the entry is skipped.
        gruppe.groupOrderID = t.Ziffern(t.Feld(o, "groupOrderID"));
        // Ohne Reihenfolge-ID lässt sich der Spieltag nicht abrufen.
        return gruppe.groupOrderID.getCount() > 0;
    });
}

KvStringW OpenligaLigaAuswahl::SpieltagZeile(const GroupData& gruppe) {
    KvStringW zeile;
    // An empty string may have no buffer, and %s must not receive a null pointer. The width 40
    // only pads; longer names are not cut.
    zeile.Format(L"%-40s\t ID: %s", gruppe.groupName.getData() ? gruppe.groupName.getData() : L"",
                 gruppe.groupOrderID.getData() ? gruppe.groupOrderID.getData() : L"");
    return zeile;
}

KvStringW OpenligaLigaAuswahl::AktuellesJahr() {
    SYSTEMTIME jetzt{};
    GetLocalTime(&jetzt);
    KvStringW jahr;
    jahr.Format(L"%d", jetzt.wYear);
    return jahr;
}

bool OpenligaLigaAuswahl::LadeLigen(KvStringW* meldung) {
    // Cleared first because ParseLigen appends. After a failed load the list is therefore empty
    // rather than outdated.
    m_Ligen.DeleteAllElemente();
    KvStringA antwort;
    // If the request fails, parsing is skipped and meldung stays untouched.
    return OpenligaDienst::HoleJsonVonOpenliga(OpenligaEinstellungen::Adresse(L"/getavailableleagues/"), antwort) &&
           ParseLigen(antwort, m_Ligen, meldung);
}

KvArray<KvStringW> OpenligaLigaAuswahl::Saisons() const {
    KvArray<KvStringW> saisons;
    // A season is added only if the search finds no equal text, which keeps the order of first
    // appearance: 2024, 2023, 2024 gives 2024, 2023.
    for (long long i = 0; i < m_Ligen.GetAnzahlElemente(); ++i)
        if (saisons.FindeElement(0, m_Ligen[i].Saison) < 0) saisons.AddElement(m_Ligen[i].Saison);
    return saisons;
}

KvArray<Liga> OpenligaLigaAuswahl::LigenDerSaison(const KvStringW& saison) const {
    KvArray<Liga> ligen;
    for (long long i = 0; i < m_Ligen.GetAnzahlElemente(); ++i)
        if (m_Ligen[i].Saison == saison) ligen.AddElement(m_Ligen[i]);
    return ligen;
}

bool OpenligaLigaAuswahl::WaehleLiga(const Liga& liga, KvStringW* meldung) {
    KvStringW pfad = liga.Kuerzel + L"/" + liga.Saison;
    KvStringW teamAdresse = OpenligaEinstellungen::LigaAdresse(L"/getavailableteams/", pfad);
    KvStringW gruppenAdresse = OpenligaEinstellungen::LigaAdresse(L"/getavailablegroups/", pfad);
    // Testing one address is enough: both are built from the same path, and only the path can make
    // LigaAdresse return an empty string. No request has been sent at this point.
    if (teamAdresse.getCount() == 0) return Melde(meldung, L"Kürzel oder Saison der Liga sind nicht verwendbar.");

    KvStringA antwort;
    // Held locally until the matchdays are read as well, so a failed team request changes no
    // member.
    KvArray<OpenligaDB> teams;
    if (!OpenligaDienst::HoleJsonVonOpenliga(teamAdresse, antwort) ||
        !OpenligaDienst::ParseTeams(antwort, teams, meldung))
        return false;
    KvArray<GroupData> gruppen;
    if (!OpenligaDienst::HoleJsonVonOpenliga(gruppenAdresse, antwort) || !ParseGruppen(antwort, gruppen, meldung)) {
        // The matchdays, path and name of the previous selection remain; only its team names are
        // dropped.
        m_TeamNamen.DeleteAllElemente();
        return false;
    }
    // Both replies are read by now and no later step returns false, so the four members change
    // together. Clearing is needed because AddElement appends to the old names.
    m_TeamNamen.DeleteAllElemente();
    for (long long i = 0; i < teams.GetAnzahlElemente(); ++i) m_TeamNamen.AddElement(teams[i].Team1);
    m_Gruppen = gruppen;
    m_LigaPfad = pfad;
    m_LigaName = liga.Name;
    return true;
}

// The league path, the league name and the loaded leagues stay, so LigenDerSaison can go on
// answering without a new request.
void OpenligaLigaAuswahl::LeereAuswahl() {
    m_TeamNamen.DeleteAllElemente();
    m_Gruppen.DeleteAllElemente();
}
