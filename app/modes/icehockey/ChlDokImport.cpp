// Die Ligaphase aus einem Spielplan (UTF-16LE, Felder mit Komma), gelesen wie der Spielplan der Liga: erst
// alles lesen und prüfen, dann das Feld übernehmen. Dazu die Importe in einen bestehenden Plan: Ergebnisse
// (gelesen wie die der Gruppen und Runden, eishockeyimport) und Paarungen der Spieltage.
#include "app/modes/icehockey/ChlDok.h"

#include "app/modes/icehockey/EishockeyImport.h"
#include "app/shell/kinds/ImportText.h"
#include "app/shell/kinds/ModusEinstellungen.h"
#include "app/shell/records/EingabeRegeln.h"

#include <utility>

using namespace importtext;

bool ChlDok::ErstelleAusCsv(const KvStringW& pfad, const ModusEinstellungen& e) {
    KvStringW text;
    if (!LeseImportDatei(pfad, true, 65535, text, true)) return false;
    LigaPlan plan;
    if (!LeseLigaPlan(
            text, MinTeams, MaxTeams, [](int) { return static_cast<int>(AnzahlSpieltage); }, true, plan)) {
        if (plan.Partie > 0 && plan.Zeile == 0)
            MeldeUnbekanntesTeam(plan.Heim, plan.Gast, plan.Partie);
        else
            MeldeImportFehler(plan.Zeile, plan.Grund);
        return false;
    }
    const int n = static_cast<int>(plan.Teams.size());
    Daten d;
    if (!NeueDaten(e, n, d)) {
        MeldeKeinSpeicher();
        return false;
    }
    for (int i = 0; i < n; ++i)
        d.Teams[i].Name = plan.Teams[i];
    // Ein Spieltag mit weniger Zeilen behält leere Spiele, die sich später besetzen lassen.
    for (size_t t = 0; t < plan.Tage.size(); ++t)
        for (size_t k = 0; k < plan.Tage[t].size(); ++k) {
            DelPartie& p = d.Spieltage[t].Partien[static_cast<long long>(k)];
            p.Heim = &d.Teams[plan.Tage[t][k].Heim];
            p.Gast = &d.Teams[plan.Tage[t][k].Gast];
            p.AnstossBekannt = true;
            p.Anstoss = plan.Tage[t][k].Anstoss;
        }
    m_D = std::move(d);
    Geaendert(aenderung::Plan | aenderung::Tabelle | aenderung::Namen);
    return true;
}

// ---------------------------------------------------------------------------------------------- Importe in den Plan

// Gelesen mit "Datum,Zeit," vorn und den Spieltagen der Ligaphase; ein Spiel wird ab dem Spieltag seiner Zeile
// gesucht, Heim und Gast in beliebiger Folge.
class ChlDok::ErgebnisImport : public eishockeyimport::ErgebnisLeser {
public:
    // Keine Prüfung liest die Tabellen: gezählt wird einmal am Ende, nicht je Zeile über den ganzen Plan.
    static constexpr bool ZaehltJeZeile = false;
    // So schreibt eine Tabellenkalkulation eine leere Zeile: sie nennt kein Spiel, gelesen wird weiter.
    static constexpr importtext::Kommazeilen KommaZeile = importtext::Kommazeilen::Uebersprungen;
    explicit ErgebnisImport(ChlDok& dok) : ErgebnisLeser(dok.GetAnzahlSpieltage()), m_Dok(dok) {}

    bool Lies(Leser& l, std::vector<eishockeyimport::Ergebnis>& ergebnisse);
    bool Buche(std::vector<eishockeyimport::Ergebnis>& ergebnisse);

protected:
    bool GibtSpiel(const eishockeyimport::Ergebnis& e) const override { return Spiel(e) != nullptr; }

private:
    // Das Spiel ab dem Spieltag der Zeile, Heim und Gast in beliebiger Folge; null ohne beide Mannschaften.
    DelPartie* Spiel(const eishockeyimport::Ergebnis& e) const {
        int tag = -1;
        auto* p = const_cast<DelPartie*>(m_Dok.FindePartie(e.Spieltag - 1, e.Heim, e.Gast, tag));
        return p && p->Heim && p->Gast ? p : nullptr;
    }

    ChlDok& m_Dok;
};

// Ohne Spieltage gibt es nichts zu lesen.
bool ChlDok::ErgebnisImport::Lies(Leser& l, std::vector<eishockeyimport::Ergebnis>& ergebnisse) {
    return m_Dok.GetAnzahlSpieltage() < 1 ? l.Beende() : ErgebnisLeser::Lies(l, ergebnisse);
}

bool ChlDok::ErgebnisImport::Buche(std::vector<eishockeyimport::Ergebnis>& ergebnisse) {
    bool gebucht = false;
    for (const eishockeyimport::Ergebnis& e : ergebnisse) {
        DelPartie* p = Spiel(e);
        if (!p) continue;
        gebucht = true;
        // Die Zeile zählt aus Sicht ihrer Heimmannschaft, auch wenn der Plan das Spiel andersherum führt.
        const bool umgekehrt =
            !(teilnehmername::Traegt(p->Heim, e.Heim) && teilnehmername::Traegt(p->Gast, e.Gast));
        // Ein Torblock ohne "End" gibt dem Spiel nur seine Tore; sein altes Ergebnis bleibt.
        if (e.OhneEnde)
            eishockeyimport::UebernimmTore(e, *p, umgekehrt, m_Dok.GetUmgebung());
        else
            eishockeyimport::TrageEin(e, *p, umgekehrt, m_Dok.GetUmgebung());
    }
    if (gebucht) m_Dok.Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool ChlDok::ImportiereErgebnisse(const wchar_t* pfad) {
    ErgebnisImport imp(*this);
    const bool gut = Importiere(pfad, eishockeyimport::ErgebnisDatei, Schritte(imp));
    if (imp.ZeileOhneEnde()) MeldeImportFehler(imp.ZeileOhneEnde(), imp.TextOhneEnde, true);
    return gut;
}

// Paarungen der Spieltage, Zeile für Zeile: ein Spiel, das es nicht gibt, oder eine fremde Mannschaft beendet
// den Import; die Paarungen davor bleiben.
class ChlDok::SpieltagImport {
public:
    using Satz = eishockeyimport::SpieltagsSpiel;
    static constexpr importtext::Buchung Weise = importtext::Buchung::Zeilenweise;
    explicit SpieltagImport(ChlDok& dok) : m_Dok(dok) {}

    bool Pruefe(Leser& l, const eishockeyimport::SpieltagsSpiel& s);
    bool Buche(std::vector<eishockeyimport::SpieltagsSpiel>& spiele);

private:
    ChlDok& m_Dok;
};

bool ChlDok::SpieltagImport::Pruefe(Leser& l, const eishockeyimport::SpieltagsSpiel& s) {
    const int heim = m_Dok.FindeTeilnehmerIndex(s.Paar.Heim);
    const int gast = m_Dok.FindeTeilnehmerIndex(s.Paar.Gast);
    if (!m_Dok.Partie(s.Tag - 1, s.Nummer))
        return l.Falsch(s.Zeile, L"diesen Spieltag oder dieses Spiel gibt es nicht.");
    if (heim < 0 || gast < 0)
        return l.Falsch(s.Zeile, L"Heim und Gast müssen zwei Mannschaften der Ligaphase sein.");
    const KvStringW seiten = eingaberegeln::Seiten(&m_Dok.m_D.Teams[heim], &m_Dok.m_D.Teams[gast]);
    return !seiten.getCount() || l.Falsch(s.Zeile, seiten.getData());
}

bool ChlDok::SpieltagImport::Buche(std::vector<eishockeyimport::SpieltagsSpiel>& spiele) {
    for (const eishockeyimport::SpieltagsSpiel& s : spiele) {
        DelPartie& p = *m_Dok.Partie(s.Tag - 1, s.Nummer);
        // Ein fertiges oder laufendes Spiel bleibt; die Zeile zählt trotzdem als seine.
        if (p.Fertig || p.Laeuft) continue;
        p.Heim = &m_Dok.m_D.Teams[static_cast<size_t>(m_Dok.FindeTeilnehmerIndex(s.Paar.Heim))];
        p.Gast = &m_Dok.m_D.Teams[static_cast<size_t>(m_Dok.FindeTeilnehmerIndex(s.Paar.Gast))];
        p.AnstossBekannt = true;
        p.Anstoss = s.Paar.Anstoss();
        // Eine neue Paarung fängt leer an: nichts von der alten gilt noch.
        p.ToreHeim = p.ToreGast = 0;
        p.Overtime = p.Penalty = false;
        p.TrefferOffen = p.TrefferAuswahl = false;
        p.Treffer.DeleteAllElemente();
        for (int& wert : p.Drittel)
            wert = 0;
    }
    m_Dok.Geaendert(aenderung::Plan);
    return true;
}

bool ChlDok::ImportiereSpieltage(const wchar_t* pfad) {
    SpieltagImport imp(*this);
    return Importiere(pfad, {eishockeyimport::MaxErgebnisse, false, true},
                      Schritte(imp, eishockeyimport::SpieltagsImport()));
}
