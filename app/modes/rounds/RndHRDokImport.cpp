// Runden mit Hin- und Rückspiel aus Text: ein neuer Plan aus "Rundenteilnehmer,n" und einer Spielzeile je
// Paarung der ersten Runde. Gelesen und geprüft wird die ganze Datei; der Plan entsteht in einem frischen
// Objekt und wird nur übernommen, wenn alles stimmte.
#include "app/modes/rounds/RndHRDok.h"
#include "app/modes/rounds/RundenHilfe.h"
#include "app/modes/rounds/RundenText.h"

#include "gantrel/base/KvArray.h"

#include <utility>

using namespace importtext;

bool RndHRDok::ErstelleAusCsv(const KvStringW& pfad) {
    TurnierUmgebung* u = GetUmgebung();
    if (!u) return false;
    KvStringW text;
    if (!LeseImportDatei(pfad, true, rundentext::MaxBytes, text, true)) return false;
    KvArray<Zeile> zeilen(64);
    ZerlegeZeilen(text, zeilen);
    int n = 0;
    if (zeilen.GetAnzahlElemente() == 0 || !rundentext::LeseKopf(zeilen[0].Text, L"Rundenteilnehmer", n)) {
        MeldeImportFehler(1, L"die erste Zeile muss \"Rundenteilnehmer,<Anzahl>\" lauten");
        return false;
    }
    // Zwei Teilnehmer ergäben nur ein leeres Endspiel, das keinen von beiden aufnimmt.
    if (!FeldGilt(n)) {
        Melde(L"Anzahl Spieler passt nicht zum Rundensystem: 4,8,16,32,64,128 möglich", L"Falsche Anzahl Spieler",
              MB_OK);
        return false;
    }
    const ModusEinstellungen& e = u->GetEinstellungen();
    Daten neu;
    neu.Modus = Modus;
    neu.Titel = e.Titel;
    neu.TabellenTyp = e.TabellenTyp;
    neu.Kuerzel = e.Einheit;
    neu.Kuerzel2 = e.Einheit2;
    BaueEintraege(neu, n);
    for (int k = 0; k < n / 2; ++k) {
        if (k + 1 >= zeilen.GetAnzahlElemente()) {
            MeldeImportFehler(zeilen[zeilen.GetAnzahlElemente() - 1].Nummer + 1, L"es fehlen Spielzeilen der ersten Runde");
            return false;
        }
        rundentext::Paarung p;
        if (!rundentext::LesePaarung(zeilen[k + 1].Text, p)) {
            MeldeImportFehler(zeilen[k + 1].Nummer, L"die Spielzeile braucht Datum, Uhrzeit, Heim und Gast");
            return false;
        }
        if (rundenname::GleichBeschnitten(p.Heim, p.Gast)) {
            MeldeImportFehler(zeilen[k + 1].Nummer, L"Heim und Gast sind derselbe Name");
            return false;
        }
        for (int t = 0; t < 2 * k; ++t)
            if (rundenname::GleichBeschnitten(neu.Teilnehmer[static_cast<size_t>(t)].Name, p.Heim) ||
                rundenname::GleichBeschnitten(neu.Teilnehmer[static_cast<size_t>(t)].Name, p.Gast)) {
                MeldeImportFehler(zeilen[k + 1].Nummer, L"ein Name steht schon in einer früheren Spielzeile");
                return false;
            }
        neu.Teilnehmer[static_cast<size_t>(2 * k)].Name = p.Heim;
        neu.Teilnehmer[static_cast<size_t>(2 * k + 1)].Name = p.Gast;
        RndHRPartie& hin = neu.Eintraege[0].Partien[static_cast<size_t>(k)];
        hin.Anstoss = p.Anstoss;
        hin.AnstossBekannt = true;
    }
    m_D = std::move(neu);
    Markiere(aenderung::Plan | aenderung::Namen);
    return true;
}
