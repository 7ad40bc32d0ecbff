// Die Textimporte des Satzmodus Jeder gegen Jeden: ein ganzer Plan, Satzergebnisse und die Paarungen ganzer
// Spieltage. Jeder Import liest erst die ganze Datei und prüft jede Zeile; eine fehlerhafte Zeile meldet
// er mit ihrer Nummer und ändert nichts.
#include "app/modes/roundrobin/SatzJgJDok.h"

#include "app/shell/kinds/ImportText.h"
#include "app/shell/kinds/SatzSpiele.h"
#include "app/shell/records/EingabeRegeln.h"

#include <map>
#include <string>
#include <vector>

namespace {

using namespace importtext;
using satzspiele::Satzzeile;
using teilnehmername::Beschnitten;

constexpr unsigned long MaxImportBytes = 8388606;

// Eine Zeile eines Spieltagsblocks.
struct Tageszeile {
    int Runde = 0;
    int Partie = 0;
    Spielzeile Spiel;
};

void Datiere(tm& ziel, const Spielzeile& s) {
    ziel = s.Anstoss();
}

} // namespace

// ---------------------------------------------------------------- Plan

bool SatzJgJDok::ErstelleAusCsv(const wchar_t* pfad) {
    TurnierUmgebung* u = GetUmgebung();
    if (!u) return false;
    Daten neu = Bleibendes();
    int n = 0;
    // Wie GetTeilnehmerIndex, aber im neuen Plan: nur an den Enden beschnitten verglichen.
    auto index = [&neu](const KvStringW& name, int bis) {
        const KvStringW gesucht = Beschnitten(name);
        for (int i = 0; i < bis; ++i)
            if (Beschnitten(neu.Tln[i].Name) == gesucht) return i;
        return -1;
    };
    Import<Spielzeile> imp;
    imp.Kopf = [&](Leser& l) {
        if (!LegePlanAn(neu, u->GetEinstellungen())) return l.Gemeldet();
        n = neu.AnzahlTeilnehmer;
        if (!l.Nimm() || !(Text(Trimme(Feld(l.Text(), 0), L" ,")) == L"Teilnehmer"))
            return l.Falsch(L"die erste Zeile muss \"Teilnehmer\" und die Zahl tragen");
        std::wstring_view zahl;
        RestNach(l.Text(), 1, zahl);
        const int laut = Zahl(Trimme(zahl, L" ,\r"));
        if (laut != n) {
            KvStringW meldung;
            meldung.Format(L"Teilnehmer eingestellt im Dialog %d, Teilnehmer laut Datei %d", n, laut);
            Melde(meldung, L"Teilnehmer stimmen nicht", MB_OK | MB_ICONERROR);
            return l.Gemeldet();
        }
        if (l.Anzahl() < n + 2)
            return l.Falsch(l.Folgende(l.Rest())->Nummer,
                            L"es fehlen Teilnehmer oder die Zeile \"Spieltage\"");
        for (int i = 0; i < n; ++i) {
            l.Nimm();
            KvStringW name = OhneKommas(Trimme(l.Text(), L" \t"));
            name.Trim(L" ");
            if (name.getCount() == 0) return l.Falsch(L"ein Teilnehmer ohne Namen");
            if (index(name, i) >= 0) {
                Melde(L"Keine doppelten Teilnehmer möglich", L"Teilnehmer doppelt", MB_OK | MB_ICONERROR);
                return l.Gemeldet();
            }
            neu.Tln[i].Name = name;
        }
        l.Nimm();
        if (!Enthaelt(l.Text(), L"Spieltage")) return l.Falsch(L"hier wird die Zeile \"Spieltage\" erwartet");
        return true;
    };
    imp.Lies = [&](Leser& l, std::vector<Spielzeile>& spiele) {
        if (static_cast<long long>(spiele.size()) >=
            static_cast<long long>(neu.AnzahlRunden) * neu.PartienProRunde)
            return l.Falsch(L"mehr Spielzeilen, als der Plan Partien hat");
        Spielzeile s;
        if (!LeseSpielzeile(l.Text(), s)) return l.Falsch(L"Datum, Zeit, Heim und Gast werden erwartet");
        spiele.push_back(s);
        return true;
    };
    imp.Buche = [&](std::vector<Spielzeile>& spiele) {
        const int m = neu.PartienProRunde;
        const int hin = neu.HinRunden();
        size_t z = 0;
        for (int k = 0; k < neu.AnzahlRunden; ++k) {
            SatzJgJRunden& runde = neu.Runden[k];
            if (k < hin)
                runde.Name.Format(L"Hinspiel %d", k + 1);
            else
                runde.Name.Format(L"Rückspiel %d(Spieltag %d)", k - hin + 1, k + 1);
            for (int c = 0; c < m; ++c) {
                SatzJgJRundenPartie partie;
                if (z < spiele.size()) {
                    const Spielzeile& s = spiele[z++];
                    Datiere(partie.Anstoss, s);
                    partie.AnstossBekannt = true;
                    // Wer in dieser Runde schon spielt, bekommt keinen zweiten Platz.
                    const int h = index(eingaberegeln::Name(s.Heim), n);
                    if (h >= 0 && !IstInRunde(neu, neu.Tln[h].Name, k)) partie.Heim = &neu.Tln[h];
                    const int g = index(eingaberegeln::Name(s.Gast), n);
                    if (g >= 0 && g != h && !IstInRunde(neu, neu.Tln[g].Name, k)) partie.Gast = &neu.Tln[g];
                }
                if (!FuelleSpiele(neu, partie) || runde.Partien.AddElement(partie) < 0) {
                    MeldeKeinSpeicher();
                    return false;
                }
            }
        }
        UebernehmePlan(neu);
        return true;
    };
    return Importiere(pfad, {MaxImportBytes}, imp);
}

// ---------------------------------------------------------------- Ergebnisse

bool SatzJgJDok::ImportiereErgebnisse(const wchar_t* pfad) {
    if (!GetUmgebung()) return false;
    Import<Satzzeile> imp;
    imp.Lies = [this](Leser& l, std::vector<Satzzeile>& saetze) {
        Satzzeile s;
        satzspiele::Satzfelder f;
        if (!satzspiele::LiesSatzzeile(l, m_D.Runden.get(), m_D.AnzahlRunden, s, f)) return false;
        const std::wstring_view spiel = f.Spiel, satz = f.Satz, punkte = f.Punkte;
        const size_t doppelpunkt = punkte.find(L':');
        if (!Enthaelt(spiel, L"Spiel") || s.Spiel < 1 || s.Spiel > s.Partie->Spiele.GetAnzahlElemente() ||
            !Enthaelt(satz, L"Satz") || s.Satz < 1 ||
            s.Satz > s.Partie->Spiele[s.Spiel - 1].Saetze.GetAnzahlElemente() ||
            doppelpunkt == std::wstring_view::npos || NurZiffern(punkte.substr(0, doppelpunkt)).empty() ||
            NurZiffern(punkte.substr(doppelpunkt + 1)).empty())
            return l.Falsch(L"erwartet werden Heim, Gast, \"Spiel n\", \"Satz n\" und Punkte \"h:a\"");
        s.Heim = Ziffern(punkte.substr(0, doppelpunkt));
        s.Gast = Ziffern(punkte.substr(doppelpunkt + 1));
        // Jede Zeile bucht einen fertigen Satz: wie im Satzdialog endet keiner unentschieden.
        const KvStringW grund = eingaberegeln::SatzUnentschieden(s.Heim, s.Gast);
        if (grund.getCount()) return l.Falsch(grund);
        return satzspiele::NimmSatzzeile(l, s, saetze);
    };
    // Ein Satz in ein schon entschiedenes Spiel zählte nicht: an Kopien der Partien in der Folge der Zeilen
    // gebucht, nennt die Meldung die erste solche Zeile, und nichts wird übernommen.
    imp.PruefeAlle = [this](Leser& l, const std::vector<Satzzeile>& saetze) {
        const SatzWertung w = GetWertung();
        std::map<const SatzJgJRundenPartie*, SatzJgJRundenPartie> kopien;
        for (const Satzzeile& s : saetze) {
            SatzJgJRundenPartie& p = kopien.try_emplace(s.Partie, *s.Partie).first->second;
            SatzJgjSpiele& spiel = p.Spiele[s.Spiel - 1];
            SatzPartien& satz = spiel.Saetze[s.Satz - 1];
            satz.SatzFertig = satz.SatzLaeuft = false;
            if (!satzspiele::SchreibeSatz(w, p, spiel, satz, s.Heim, s.Gast))
                return l.Falsch(s.Nummer, L"das Spiel ist ohne diesen Satz schon entschieden");
        }
        return true;
    };
    imp.Buche = [this](std::vector<Satzzeile>& saetze) {
        const SatzWertung w = GetWertung();
        for (const Satzzeile& s : saetze) {
            SatzJgjSpiele& spiel = s.Partie->Spiele[s.Spiel - 1];
            SatzPartien& satz = spiel.Saetze[s.Satz - 1];
            // Ein gebuchter Satz bekommt das neue Ergebnis: erst offen, dann neu, wenn er noch zählen kann.
            if (satz.SatzFertig) satz.SatzFertig = satz.SatzLaeuft = satz.Overtime = satz.Penalty = false;
            satz.PunkteHeim = s.Heim;
            satz.PunkteGast = s.Gast;
            satzspiele::SchreibeSatz(w, *s.Partie, spiel, satz, s.Heim, s.Gast);
        }
        Geaendert(aenderung::Plan | aenderung::Tabelle);
        return true;
    };
    return Importiere(pfad, {MaxImportBytes}, imp);
}

// ---------------------------------------------------------------- Spieltage

bool SatzJgJDok::ImportiereSpieltage(const wchar_t* pfad) {
    if (!GetUmgebung()) return false;
    std::vector<int> runden;
    int runde = -1, partie = 0;
    Import<Tageszeile> imp;
    imp.Kopf = [](Leser& l) {
        const Zeile* erste = l.Folgende();
        if (!erste || !Enthaelt(erste->Text, L"Spieltag"))
            return l.Falsch(erste ? erste->Nummer : 1, L"die erste Zeile muss \"Spieltag\" tragen");
        return true;
    };
    imp.Lies = [&](Leser& l, std::vector<Tageszeile>& plan) {
        if (Enthaelt(l.Text(), L"Spieltag")) {
            runde = Ziffern(l.Text()) - 1;
            partie = 0;
            if (runde < 0 || runde >= m_D.AnzahlRunden)
                return l.Falsch(L"diesen Spieltag gibt es im Plan nicht");
            runden.push_back(runde);
            return true;
        }
        Tageszeile t;
        t.Runde = runde;
        t.Partie = partie++;
        if (!LeseSpielzeile(l.Text(), t.Spiel))
            return l.Falsch(L"Datum, Zeit, Heim und Gast werden erwartet");
        if (t.Partie >= m_D.Runden[runde].Partien.GetAnzahlElemente())
            return l.Falsch(L"mehr Spielzeilen, als der Spieltag Partien hat");
        plan.push_back(t);
        return true;
    };
    imp.Buche = [&](std::vector<Tageszeile>& plan) {
        // Die genannten Spieltage werden ganz neu gepaart.
        for (int r : runden) {
            KvArray<SatzJgJRundenPartie>& partien = m_D.Runden[r].Partien;
            for (long long j = 0; j < partien.GetAnzahlElemente(); ++j) {
                LeerePlatz(partien[j], partien[j].Heim);
                partien[j].Gast = nullptr;
            }
        }
        for (const Tageszeile& t : plan) {
            SatzJgJRundenPartie& p = m_D.Runden[t.Runde].Partien[t.Partie];
            const KvStringW heim = eingaberegeln::Name(t.Spiel.Heim), gast = eingaberegeln::Name(t.Spiel.Gast);
            const int h = GetTeilnehmerIndex(heim), g = GetTeilnehmerIndex(gast);
            if (p.Spiele.GetAnzahlElemente() == 0 || HatLaufendenSatz(&p) || h < 0 || g < 0) continue;
            if (!IstInRunde(m_D, heim, t.Runde) && !IstInRunde(m_D, gast, t.Runde) && h != g) {
                p.Heim = &m_D.Tln[h];
                p.Gast = &m_D.Tln[g];
            }
            p.AnstossBekannt = true;
            Datiere(p.Anstoss, t.Spiel);
            for (long long k = 0; k < p.Spiele.GetAnzahlElemente(); ++k)
                for (long long s = 0; s < p.Spiele[k].Saetze.GetAnzahlElemente(); ++s) {
                    SatzPartien& satz = p.Spiele[k].Saetze[s];
                    satz.AnstossBekannt = true;
                    Datiere(satz.Anstoss, t.Spiel);
                    satz.Heim = heim;
                    satz.Gast = gast;
                }
        }
        Geaendert(aenderung::Plan);
        return true;
    };
    return Importiere(pfad, {MaxImportBytes}, imp);
}
