// Die Eishockey-Runden aus einer Textdatei (UTF-16LE, Felder mit Komma): das Feld samt Namen und die Anstöße
// der ersten Runde. Erst wird alles gelesen und geprüft, dann das Feld gebaut: eine falsche Datei lässt das
// Dokument, wie es war. Dazu die Importe in einen bestehenden Plan: Ergebnisse und die Paarungen einer
// späteren Runde.
#include "app/modes/icehockey/EishockeyRundenDok.h"

#include "app/modes/icehockey/EishockeyImport.h"
#include "app/modes/icehockey/EishockeyRundeImport.h"
#include "app/modes/icehockey/EishockeyRundenErgebnisImport.h"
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
            grund = L"die erste Zeile nennt nicht \"Rundenteilnehmer\" und 2, 4, 8, 16, 32, 64 oder 128.";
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
        // Anstöße, bis eine leere Zeile kommt, eine Zeile keine Partie der Teilnehmer nennt oder die erste Runde
        // alle hat. Leere Zeilen fehlen in der Zerlegung: eine Lücke in den Nummern ist eine.
        const EishockeyRunde& erste = m_D.Runden[0];
        const long long spiele = erste.Hinspiele.GetAnzahlElemente() + erste.Zweite.GetAnzahlElemente();
        int gesetzt = 0;
        for (long long z = n + 1; z < anzahl && gesetzt < spiele; ++z) {
            if (zeilen[z].Nummer != zeilen[z - 1].Nummer + 1) break;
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
    EishockeyRundenErgebnisImport imp(*this);
    const bool gut = Importiere(pfad, eishockeyimport::ErgebnisDatei, Schritte(imp));
    if (imp.ZeileOhneEnde()) MeldeImportFehler(imp.ZeileOhneEnde(), imp.TextOhneEnde, true);
    return gut;
}

bool EishockeyRundenDok::ImportiereRunde(const wchar_t* pfad) {
    EishockeyRundeImport imp(*this, Frage());
    return Importiere(pfad, {eishockeyimport::MaxRunde, false, true}, Schritte(imp)) && imp.MeldeHalt();
}
