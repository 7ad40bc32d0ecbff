/*
 * Turns the lines of a playoff file into series games. Lies keeps a position of stage, series and
 * game; marks move it and game lines only read it, so a mark holds until another of its kind
 * replaces it. A game line is checked against the stored series and queued by index; Buche looks
 * the game up again and writes it.
 */
#include "app/modes/icehockeyleague/DELPlayoffImport.h"

#include "app/modes/icehockeyleague/DELDok.h"
#include "app/modes/icehockeyleague/DELSpieltagImport.h"
#include "app/shell/records/EingabeRegeln.h"

using namespace importtext;

bool DELPlayoffImport::LiesMarke(std::wstring_view zeile) {
    constexpr const wchar_t* Marken[] = {L"PrePlayoff", L"Viertelfinale", L"Halbfinale", L"Finale"};
    // The first match wins, so a line sets one part of the position at most. "Finale" is tested
    // last, after the longer names that end in it.
    for (int m = 0; m < DELDaten::AnzahlStufen; ++m)
        if (Enthaelt(zeile, Marken[m])) {
            m_Stufe = m;
            return true;
        }
    if (Enthaelt(zeile, L"Spiel Nr.")) {
        // The file counts from 1, the position from 0: "Spiel Nr. 3" gives 2.
        m_Spiel = Ziffern(zeile) - 1;
        return true;
    }
    if (Enthaelt(zeile, L"Partie Nr.")) {
        m_Serie = Ziffern(zeile) - 1;
        return true;
    }
    return false;
}

bool DELPlayoffImport::Lies(Leser& l, std::vector<Paar>& paare) {
    const std::wstring_view zeile = l.Text();
    if (LiesMarke(zeile)) return true;
    ::Satz* serie = nullptr;
    const SatzPartien* spiel = m_D.Serienspiel(m_Stufe, m_Serie, m_Spiel, serie);
    if (!spiel) return l.Falsch(L"diese Stufe, Serie oder dieses Spiel gibt es nicht.");
    Spielzeile s;
    if (!DELSpieltagImport::LeseKurzeSpielzeile(zeile, s))
        return l.Falsch(L"Datum, Zeit, Heim und Gast erwartet.");
    if (spiel->SatzFertig || spiel->SatzLaeuft) return true;
    // Spiel 0 besetzt eine leere Seite der Serie; auch die Serie darf danach keine Mannschaft gegen sich
    // selbst führen. Die Zeilen davor sind schon gebucht.
    const KvStringW team1 = m_Spiel == 0 && !serie->Team1.getCount() ? s.Heim : serie->Team1;
    const KvStringW team2 = m_Spiel == 0 && !serie->Team2.getCount() ? s.Gast : serie->Team2;
    // An empty text means no objection. The second check covers the series as it would be after
    // booking: with Team1 = A and Team2 empty, the line B against A passes the first check but
    // would make the series A against A.
    KvStringW seiten = eingaberegeln::SeitenNamen(s.Heim, s.Gast);
    if (!seiten.getCount()) seiten = eingaberegeln::SeitenNamen(team1, team2);
    if (seiten.getCount()) return l.Falsch(seiten.getData());
    paare.push_back({m_Stufe, m_Serie, m_Spiel, s});
    return true;
}

bool DELPlayoffImport::Buche(std::vector<Paar>& paare) {
    m_Dok.AendereZusammen(aenderung::Plan, [&] {
        for (const Paar& paar : paare) {
            ::Satz* serie = nullptr;
            SatzPartien* spiel = m_D.Serienspiel(paar.Stufe, paar.Serie, paar.Spiel, serie);
            if (!spiel) continue;
            const Spielzeile& s = paar.Zeile;
            spiel->Heim = s.Heim;
            spiel->Gast = s.Gast;
            spiel->AnstossBekannt = true;
            spiel->Anstoss = s.Anstoss();
            spiel->Aktiv = true;
            // A new pairing starts without score, decision or goals from the earlier entry.
            spiel->PunkteHeim = spiel->PunkteGast = 0;
            spiel->Overtime = spiel->Penalty = false;
            spiel->Treffer.DeleteAllElemente();
            if (paar.Spiel == 0 && serie->Team1.getCount() == 0) serie->Team1 = s.Heim;
            if (paar.Spiel == 0 && serie->Team2.getCount() == 0) serie->Team2 = s.Gast;
        }
        return !paare.empty();
    });
    return true;
}
