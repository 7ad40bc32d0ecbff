// Die Eishockey-Runden aus einer Textdatei (UTF-16LE, Felder mit Komma): das Feld samt Namen und die Anstöße
// der ersten Runde. Erst wird alles gelesen und geprüft, dann das Feld gebaut: eine falsche Datei lässt das
// Dokument, wie es war.
#include "app/modes/icehockey/EishockeyRundenDok.h"

#include "app/modes/icehockey/EishockeyImport.h"
#include "app/shell/kinds/ImportText.h"
#include "app/shell/kinds/TurnierUmgebung.h"
#include "app/shell/kinds/ModusEinstellungen.h"
#include "app/shell/records/EingabeRegeln.h"

#include <vector>

using namespace importtext;

namespace {

constexpr unsigned long MaxFeldDatei = 8388607;

KvStringW Name(std::wstring_view feld) {
    KvStringW name = OhneKommas(Trimme(feld, L" ,"));
    name.Trim(L" ");
    return name;
}

} // namespace

bool EishockeyRundenDok::ErstelleAusCsv(const KvStringW& pfad, const ModusEinstellungen& e) {
    return LeseUndDeute(pfad, MaxFeldDatei, [&](const KvStringW& text, int& zeile, KvStringW& grund) {
        KvArray<Zeile> zeilen(64);
        ZerlegeZeilen(text, zeilen);
        const long long anzahl = zeilen.GetAnzahlElemente();
        const std::wstring_view kopf = anzahl > 0 ? zeilen[0].Text : std::wstring_view();
        zeile = anzahl > 0 ? zeilen[0].Nummer : 1;
        const int n = Zahl(Trimme(Feld(kopf, 1), L" ,"));
        if (!(Text(Trimme(Feld(kopf, 0), L" ,")) == L"Rundenteilnehmer") || n < MinFeld || n > MaxFeld ||
            (n & (n - 1)) != 0) {
            grund = L"die erste Zeile nennt nicht \"Rundenteilnehmer\" und 4, 8, 16, 32, 64 oder 128.";
            return false;
        }
        std::vector<KvStringW> namen;
        for (long long z = 1; z <= n; ++z) {
            zeile = z < anzahl ? zeilen[z].Nummer : zeilen[anzahl - 1].Nummer + 1;
            if (z >= anzahl) {
                grund = L"es fehlen Namen von Teilnehmern.";
                return false;
            }
            if (zeilen[z].Nummer != zeilen[z - 1].Nummer + 1) {
                zeile = zeilen[z - 1].Nummer + 1;
                grund = L"eine leere Zeile zwischen den Namen.";
                return false;
            }
            namen.push_back(Name(zeilen[z].Text));
            for (size_t i = 0; i + 1 < namen.size(); ++i)
                if (teilnehmername::GleicherName(namen[i], namen.back())) {
                    grund = L"der Name steht zweimal in der Liste.";
                    return false;
                }
        }
        ModusEinstellungen feld = e;
        feld.FeldGroesse = n;
        if (!ErstelleNeu(feld)) {
            grund = L"das Feld lässt sich nicht anlegen.";
            return false;
        }
        for (int i = 0; i < n; ++i)
            BenenneTeilnehmer(i, namen[i]);
        // Anstöße, bis eine Zeile keine Partie der Teilnehmer nennt oder die erste Runde alle hat.
        const EishockeyRunde& erste = m_D.Runden[0];
        const long long spiele = erste.Hinspiele.GetAnzahlElemente() + erste.Zweite.GetAnzahlElemente();
        int gesetzt = 0;
        for (long long z = n + 1; z < anzahl && gesetzt < spiele; ++z) {
            Spielzeile s;
            if (zeilen[z].Text.size() >= 256 || !LeseSpielzeile(zeilen[z].Text, s)) break;
            if (!GibtTeilnehmer(s.Heim) || !GibtTeilnehmer(s.Gast)) break;
            int runde = -1;
            bool hinspiel = false;
            if (const DelPartie* p = FindePartieHeimGast(s.Heim, s.Gast, runde, hinspiel)) {
                DelPartie& ziel = const_cast<DelPartie&>(*p);
                ziel.AnstossBekannt = true;
                ziel.Anstoss = s.Anstoss();
                ++gesetzt;
            }
        }
        Geaendert(aenderung::Plan);
        return true;
    });
}

// ---------------------------------------------------------------------------------------------- Importe in den Plan

bool EishockeyRundenDok::ImportiereErgebnisse(const wchar_t* pfad) {
    importtext::Import<eishockeyimport::Ergebnis> imp = eishockeyimport::ErgebnisImport();
    imp.Buche = [this](std::vector<eishockeyimport::Ergebnis>& ergebnisse) {
        for (const eishockeyimport::Ergebnis& e : ergebnisse) {
            int r = -1;
            bool hinspiel = true;
            auto* p = const_cast<DelPartie*>(FindePartieHeimGast(e.Heim, e.Gast, r, hinspiel));
            if (!p || !p->Heim || !p->Gast) continue;
            if (!p->Fertig) --m_D.Runden[r].Offen;
            eishockeyimport::UebernimmDrittelUndTore(e, *p);
            if (e.MitToren && GetUmgebung())
                for (long long k = 0; k < p->Treffer.GetAnzahlElemente(); ++k)
                    GetUmgebung()->LegeTrefferAn(p->Treffer[k].Torschuetze);
            // Ein eingelesenes Ergebnis ist fertig, also nie laufend.
            p->ToreHeim = e.ToreHeim;
            p->ToreGast = e.ToreGast;
            p->Fertig = true;
            p->Laeuft = false;
            p->Overtime = e.Overtime;
            p->Penalty = e.Penalty;
            p->Status = e.ToreHeim > e.ToreGast ? 1 : 2;
        }
        Geaendert(aenderung::Plan);
        return true;
    };
    return Importiere(pfad, {eishockeyimport::MaxErgebnisse, false, true}, imp);
}

bool EishockeyRundenDok::ImportiereRunde(const wchar_t* pfad) {
    KvStringW text;
    if (!LeseImportDatei(pfad, false, eishockeyimport::MaxRunde, text, true)) return false;
    eishockeyimport::Runde gelesen;
    // Wie viele Zeilen die Runde höchstens hat, steht erst nach der Nummer fest: zuerst nur die Nummer.
    if (!eishockeyimport::LeseRunde(text, 0, 0, gelesen)) {
        MeldeImportFehler(1, L"erwartet wird \"Runde,N\".");
        return false;
    }
    const int n = gelesen.Nummer;
    if (n == 1) {
        Melde(L"Import der ersten Runde nicht möglich", L"Import Runde 1", MB_OK);
        return false;
    }
    if (n < 1 || n > GetAnzahlRunden()) {
        Melde(L"Die Runde darf nicht größer sein wie Anzahl der Gesamtrunden oder kleiner 1", L"Kein Import", MB_OK);
        return false;
    }
    const int r = n - 1;
    EishockeyRunde& runde = m_D.Runden[r];
    const int paare = static_cast<int>(runde.Hinspiele.GetAnzahlElemente());
    const bool letzte = r == GetAnzahlRunden() - 1;
    const bool platz3 = letzte && m_D.Platz3 && !m_D.Rueckspiele;
    const int rueck = m_D.Rueckspiele ? static_cast<int>(runde.Zweite.GetAnzahlElemente()) : 0;
    gelesen = {};
    eishockeyimport::LeseRunde(text, paare + (platz3 ? 1 : 0), rueck, gelesen);
    // Die Namen müssen Teilnehmer sein; die erste Zeile, die das nicht erfüllt, beendet die Paarungen.
    std::vector<std::pair<const Teilnehmer*, const Teilnehmer*>> teams;
    for (const importtext::Spielzeile& s : gelesen.Paare) {
        const Teilnehmer* heim = GibtTeilnehmer(s.Heim) ? FindeTeilnehmer(s.Heim) : nullptr;
        const Teilnehmer* gast = GibtTeilnehmer(s.Gast) ? FindeTeilnehmer(s.Gast) : nullptr;
        if (!heim || !gast) break;
        const KvStringW grund = eingaberegeln::Seiten(heim, gast);
        if (grund.getCount()) {
            KvStringW text;
            text.Format(L"Paarung %d: %s; die Paarungen davor wurden übernommen.",
                        static_cast<int>(teams.size()) + 1, grund.getData());
            Melde(text, L"Fehler Import", MB_OK | MB_ICONERROR);
            break;
        }
        teams.emplace_back(heim, gast);
    }
    auto leere = [](DelPartie& p) {
        p = DelPartie();
    };
    for (long long m = 0; m < runde.Hinspiele.GetAnzahlElemente(); ++m) leere(runde.Hinspiele[m]);
    if (m_D.Rueckspiele)
        for (long long m = 0; m < runde.Zweite.GetAnzahlElemente(); ++m) leere(runde.Zweite[m]);
    for (size_t i = 0; i < teams.size(); ++i) {
        const importtext::Spielzeile& s = gelesen.Paare[i];
        const bool dritter = platz3 && static_cast<int>(i) == paare;
        DelPartie* p = dritter ? Partie(r, true, 0) : Partie(r, false, static_cast<int>(i));
        if (!p) break;
        if (dritter) leere(*p);
        p->Heim = const_cast<Teilnehmer*>(teams[i].first);
        p->Gast = const_cast<Teilnehmer*>(teams[i].second);
        p->Anstoss = s.Anstoss();
        p->AnstossBekannt = true;
        if (DelPartie* q = m_D.Rueckspiele && !letzte ? Partie(r, true, static_cast<int>(i)) : nullptr) {
            q->Heim = p->Gast;
            q->Gast = p->Heim;
        }
    }
    if (teams.size() == gelesen.Paare.size())
        for (const importtext::Spielzeile& s : gelesen.Rueckspiele) {
            int rr = -1;
            bool hin = true;
            const DelPartie* q = FindePartieHeimGast(s.Heim, s.Gast, rr, hin);
            if (!q || hin) continue;
            auto* ziel = const_cast<DelPartie*>(q);
            ziel->Anstoss = s.Anstoss();
            ziel->AnstossBekannt = true;
        }
    runde.Offen = OffeneIn(runde);
    Geaendert(aenderung::Plan);
    return true;
}
