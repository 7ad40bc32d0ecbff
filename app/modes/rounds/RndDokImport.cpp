// Runden aus Text: ein neuer Plan aus dem allgemeinen Rundenplan (RundenText). Gelesen und geprüft wird die
// ganze Datei; der Plan entsteht in einem frischen Dokument und wird nur übernommen, wenn alles stimmte.
#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RundenHilfe.h"
#include "app/modes/rounds/RundenText.h"

#include <utility>

bool RndDok::ErstelleAusCsv(const KvStringW& pfad) {
    TurnierUmgebung* u = GetUmgebung();
    if (!u) return false;
    KvStringW text;
    if (!LeseImportDatei(pfad, true, rundentext::MaxBytes, text, true)) return false;
    rundentext::Rundenplan plan;
    int zeile = 0;
    KvStringW grund;
    if (!rundentext::LeseRundenplan(text, plan, zeile, grund)) {
        MeldeImportFehler(zeile, grund);
        return false;
    }
    if (plan.Runden.empty()) {
        MeldeImportFehler(1, L"der Plan nennt keine Runde");
        return false;
    }
    const int n = plan.AnzahlTeilnehmer;
    if (!rundentext::IstZweierpotenz(n)) {
        Melde(L"Anzahl Spieler passt nicht zum Rundensystem: 2,4,8,16,32,64,128 möglich", L"Falsche Anzahl Spieler",
              MB_OK);
        return false;
    }
    const rundentext::Runde& erste = plan.Runden.front();
    if (erste.AnzahlPartien != n / 2 || static_cast<int>(erste.Partien.size()) != n / 2) {
        KvStringW meldung;
        meldung.Format(L"die erste Runde braucht %d Spielzeilen für %d Teilnehmer", n / 2, n);
        MeldeImportFehler(1, meldung);
        return false;
    }
    // Ein Name darf nur einmal spielen; nur das Freilos gibt es beliebig oft.
    for (size_t i = 0; i < 2 * erste.Partien.size(); ++i)
        for (size_t j = i + 1; j < 2 * erste.Partien.size(); ++j) {
            const KvStringW& a = i % 2 ? erste.Partien[i / 2].Gast : erste.Partien[i / 2].Heim;
            const KvStringW& b = j % 2 ? erste.Partien[j / 2].Gast : erste.Partien[j / 2].Heim;
            if (!rundenname::IstFreilos(a) && rundenname::GleichBeschnitten(a, b)) {
                KvStringW meldung;
                meldung.Format(L"\"%s\" steht zweimal in der ersten Runde", a.getData());
                MeldeImportFehler(1, meldung);
                return false;
            }
        }
    const bool platz3 = Melde(L"Findet ein Spiel um Platz 3 statt?", L"Spiel um Platz 3", MB_YESNO) == IDYES;

    const ModusEinstellungen& e = u->GetEinstellungen();
    RndDok neu;
    Daten& d = neu.m_D;
    d.Modus = Modus;
    d.AnzahlTeilnehmer = n;
    d.Titel = e.Titel;
    d.TabellenTyp = e.TabellenTyp;
    d.Kuerzel = e.Einheit;
    d.Kuerzel2 = e.Einheit2;
    d.AnzahlSpiele = n - 1;
    d.AktuelleRunde = 0;
    RndRunden runde1;
    runde1.RundenNummer = 1;
    for (const rundentext::Paarung& p : erste.Partien) {
        neu.AddTeilnehmer(p.Heim);
        neu.AddTeilnehmer(p.Gast);
        RndPartie spiel;
        spiel.Heim = p.Heim;
        spiel.Gast = p.Gast;
        spiel.Anstoss = p.Anstoss;
        spiel.AnstossBekannt = true;
        runde1.Partien.push_back(std::move(spiel));
    }
    d.Runden.push_back(std::move(runde1));
    // Jede weitere Runde hat halb so viele Plätze, die letzte zwei: Endspiel und Spiel um Platz 3.
    int plaetze = n / 2;
    for (int r = 2; (1 << r) <= n; ++r) {
        plaetze = plaetze / 2 < 2 ? 2 : plaetze / 2;
        RndRunden runde;
        runde.RundenNummer = r;
        runde.Partien.resize(static_cast<size_t>(plaetze));
        d.Runden.push_back(std::move(runde));
    }
    // Bei zwei Teilnehmern ist das einzige Spiel das Endspiel: ein Spiel um Platz 3 gibt es dann nicht.
    if (platz3 && d.Runden.back().Partien.size() >= 2) d.Runden.back().Partien[1].Platz3Spiel = true;
    m_D = std::move(d);
    Markiere(aenderung::Plan | aenderung::Namen);
    return true;
}
