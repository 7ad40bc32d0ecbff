// Die Ligaphase aus einem Spielplan (UTF-16LE, Felder mit Komma), gelesen wie der Spielplan der Liga: erst
// alles lesen und prüfen, dann das Feld übernehmen.
#include "app/modes/icehockey/ChlDok.h"

#include "app/shell/kinds/ImportText.h"
#include "app/shell/kinds/ModusEinstellungen.h"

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
    for (int i = 0; i < n; ++i) {
        d.Teams[i].Name = plan.Teams[i];
        d.Reihen[i].Platz = i + 1;
    }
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
    Ordne();
    Geaendert(aenderung::Plan | aenderung::Tabelle | aenderung::Namen);
    return true;
}
