#include "app/modes/icehockeyleague/DELErgebnisImport.h"

#include "app/modes/icehockeyleague/DELDok.h"
#include "app/shell/records/EingabeRegeln.h"

#include <utility>

using namespace importtext;

namespace {

// "h:a" eines Ergebnisfelds.
void Paar(std::wstring_view feld, int& heim, int& gast) {
    feld = Trimme(feld, L" ,");
    const size_t doppelpunkt = feld.find(L':');
    heim = Zahl(feld.substr(0, doppelpunkt));
    gast = doppelpunkt == std::wstring_view::npos ? 0 : Zahl(feld.substr(doppelpunkt + 1));
}

bool Gesetzt(std::wstring_view feld) {
    return Trimme(feld, L" ,") == L"true";
}

// Fehlende Felder bleiben leer oder 0: eine Zeile ohne Namen trifft dann kein Spiel.
void LeseErgebnis(std::wstring_view zeile, bool liga, DELErgebnisImport::Ergebniszeile& e) {
    LeseSpielzeile(zeile, e.Spiel);
    // Der Gast ist bis zum vierten Komma: LeseSpielzeile nahm den Rest der Zeile.
    e.Spiel.Gast = TeamName(Feld(zeile, 3));
    e.Spiel.Heim = TeamName(Feld(zeile, 2));
    for (int i = 0; i < 3; ++i)
        Paar(Feld(zeile, 4 + i), e.Drittel[2 * i], e.Drittel[2 * i + 1]);
    Paar(Feld(zeile, 7), e.Heim, e.Gast);
    // Beide Marken gesetzt: das Penaltyschießen entschied.
    e.Penalty = liga && Gesetzt(Feld(zeile, 8));
    e.Overtime = !e.Penalty && Gesetzt(Feld(zeile, liga ? 9 : 8));
}

// Die Tore nach einem Ergebnis: "Treffer,g", g Zeilen Schütze, Stand Heim, Stand Gast, Minute, dann "End"
// (bei g = 0 darf es fehlen). Ohne "Treffer" dahinter gibt es keine; false nur ohne Speicher. ende sagt, ob
// der Block mit "End" schloss; die gelesenen Tore sind auch ohne es geordnet. Ein Tor, dessen Zwischenstand
// der Tordialog nicht annähme, ließe sich speichern, aber nicht wieder öffnen: falsch nennt die Zeile des
// ersten und grund, warum (sonst 0).
bool LeseTore(Leser& l, KvArray<Trefferliste>& tore, bool& ende, int& falsch, KvStringW& grund) {
    ende = true;
    falsch = 0;
    if (!l.Folgende() || !Enthaelt(l.Folgende()->Text, L"Treffer")) return true;
    l.Nimm();
    const int g = Ziffern(Feld(l.Text(), 1));
    for (int i = 0; i < g && l.Folgende(); ++i) {
        l.Nimm();
        // Die Torzeilen der Liga tragen keine Marken; was dort steht, zählt nicht.
        Trefferliste tor = LeseTorzeile(l.Text());
        tor.Eigentor = tor.Elfmeter = tor.Nachspielzeit = false;
        if (!falsch) {
            grund = eingaberegeln::Stand(tor.StandHeim, tor.StandGast);
            if (grund.getCount()) falsch = l.Nummer();
        }
        if (tore.AddElement(tor) < 0) return l.OhneSpeicher();
    }
    if (g > 0)
        ende = l.Nimm() && Enthaelt(l.Text(), L"End");
    else
        l.NimmFolgendeMit(L"End");
    // Einmal je Block geordnet.
    Trefferliste::SortiereNachStand(tore);
    Trefferliste::SetzeSeitenNachStand(tore);
    return true;
}

std::wstring AlsText(const KvStringW& n) {
    return std::wstring(n.getData() ? n.getData() : L"");
}

} // namespace

bool DELErgebnisImport::Kopf(Leser& l) {
    const std::wstring_view art = l.Nimm() ? Trimme(l.Text(), L"\r ,") : std::wstring_view();
    m_Liga = art == L"Liga";
    return m_Liga || art == L"Playoff" ? true
                                       : l.Falsch(1, L"die erste Zeile ist weder \"Liga\" noch \"Playoff\".");
}

DelPartie* DELErgebnisImport::FindeLigaspiel(const Spielzeile& s) {
    const auto schluessel = [](const tm& anstoss, const KvStringW& heim, const KvStringW& gast) {
        return Schluessel{anstoss.tm_year, anstoss.tm_mon, anstoss.tm_mday, anstoss.tm_hour,
                          anstoss.tm_min,  AlsText(heim),  AlsText(gast)};
    };
    if (!m_MitVerzeichnis) {
        m_MitVerzeichnis = true;
        // Das erste Spiel eines Schlüssels zählt, wie bei der Suche durch die Spieltage.
        for (DELSpieltage& tag : m_D.Spieltage)
            for (long long m = 0; m < tag.Partien.GetAnzahlElemente(); ++m) {
                DelPartie& p = tag.Partien[m];
                if (p.Heim && p.Gast)
                    m_Verzeichnis.emplace(schluessel(p.Anstoss, p.Heim->Name, p.Gast->Name), &p);
            }
    }
    const auto treffer = m_Verzeichnis.find(schluessel(s.Anstoss(), s.Heim, s.Gast));
    return treffer == m_Verzeichnis.end() ? nullptr : treffer->second;
}

bool DELErgebnisImport::Lies(Leser& l, std::vector<Ergebnis>& ergebnisse) {
    Ergebnis e;
    Ergebniszeile& z = e.Werte;
    const int zeile = l.Nummer();
    LeseErgebnis(l.Text(), m_Liga, z);
    if (z.Spiel.Heim.getCount() && z.Spiel.Gast.getCount()) {
        if (m_Liga)
            e.Partie = FindeLigaspiel(z.Spiel);
        else
            e.Spiel =
                m_Dok.FindePlayoffSpielZeit(z.Spiel.Anstoss(), z.Spiel.Heim, z.Spiel.Gast, e.Serie, e.Stufe);
    }
    if (!e.Partie && !e.Spiel) {
        l.Uebergehe();
        if (l.NimmFolgendeMit(L"Treffer")) l.Uebergehe();
        return true;
    }
    bool ende = true;
    int falsch = 0;
    KvStringW grund;
    if (!LeseTore(l, e.Tore, ende, falsch, grund)) return false;
    if (falsch) return l.Falsch(falsch, grund.getData());
    if (!ende) {
        m_OhneEnde = l.Nummer();
        e.OhneEnde = true;
        if (e.Tore.GetAnzahlElemente()) ergebnisse.push_back(std::move(e));
        return l.Beende();
    }
    if (!PruefeStand(l, zeile, e)) return false;
    ergebnisse.push_back(std::move(e));
    return true;
}

bool DELErgebnisImport::PruefeStand(Leser& l, int zeile, const Ergebnis& e) {
    const Ergebniszeile& z = e.Werte;
    const KvStringW stand = eingaberegeln::Stand(z.Heim, z.Gast);
    if (stand.getCount()) return l.Falsch(zeile, stand.getData());
    if (e.Spiel && z.Heim == z.Gast) return l.Falsch(zeile, L"ein Playoff-Spiel braucht einen Sieger.");
    if (e.Spiel && (!teilnehmername::Beschnitten(e.Spiel->Heim).getCount() ||
                    !teilnehmername::Beschnitten(e.Spiel->Gast).getCount()))
        return l.Falsch(zeile, L"ein Playoff-Spiel ohne Mannschaften nimmt kein Ergebnis.");
    return true;
}

// Eine Zeile für ein schon fertiges Spiel ersetzt dessen Ergebnis; gezählt wird danach alles neu.
void DELErgebnisImport::BucheEins(const Ergebnis& e) {
    const Ergebniszeile& z = e.Werte;
    if (e.Tore.GetAnzahlElemente() && m_Dok.GetUmgebung())
        for (long long i = 0; i < e.Tore.GetAnzahlElemente(); ++i)
            m_Dok.GetUmgebung()->LegeTrefferAn(e.Tore[i].Torschuetze);
    KvArray<Trefferliste>& tore = e.Partie ? e.Partie->Treffer : e.Spiel->Treffer;
    if (e.Tore.GetAnzahlElemente()) tore = e.Tore;
    // Ohne "End" bleibt das alte Ergebnis.
    if (e.OhneEnde) return;
    const DelEntscheidung art = EntscheidungVon(true, z.Overtime, z.Penalty);
    if (!e.Partie) {
        for (int i = 0; i < 6; ++i)
            e.Spiel->Drittel[i] = z.Drittel[i];
        m_D.TrageSerienspielEin(e.Stufe, *e.Serie, *e.Spiel, z.Heim, z.Gast, art);
        return;
    }
    DelPartie& p = *e.Partie;
    p.ToreHeim = z.Heim;
    p.ToreGast = z.Gast;
    p.Fertig = true;
    p.Laeuft = false;
    p.Overtime = art == DelEntscheidung::Overtime;
    p.Penalty = art == DelEntscheidung::Penalty;
    for (int i = 0; i < 6; ++i)
        p.Drittel[i] = z.Drittel[i];
    DelPartie::SetzeEntscheidung(z.Heim, z.Gast, p.Overtime, p.Penalty, p.Drittel);
}

bool DELErgebnisImport::Buche(std::vector<Ergebnis>& ergebnisse) {
    m_Dok.AendereZusammen(aenderung::Plan | aenderung::Tabelle, [&] {
        for (const Ergebnis& e : ergebnisse)
            BucheEins(e);
        return !ergebnisse.empty();
    });
    return true;
}
