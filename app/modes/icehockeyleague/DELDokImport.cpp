// Die Textdateien der Eishockey-Liga (UTF-16LE, Felder mit Komma getrennt): der Spielplan, aus dem eine
// ganze Liga entsteht, und die Importe der Spieltage, der Playoff-Spiele und der Ergebnisse. Ein erstes
// Zeichen wird nur überlesen, wenn es die Byte-Order-Mark ist; Zeilen enden mit CR, LF oder CR LF. Die drei
// Importe (DELSpieltagImport, DELPlayoffImport, DELErgebnisImport) buchen Zeile für Zeile, eine leere Zeile
// beendet sie; die erste Zeile, die nicht passt, hält an, die Meldung nennt sie, und was davor stand, bleibt
// gebucht und macht das Dokument geändert. Keine Prüfung liest, was gezählt wird (Tabelle, Siege): die Liga
// zählt einmal am Ende neu.
#include "app/modes/icehockeyleague/DELDok.h"
#include "app/modes/icehockeyleague/DELErgebnisImport.h"
#include "app/modes/icehockeyleague/DELPlayoffImport.h"
#include "app/modes/icehockeyleague/DELSpieltagImport.h"

#include "app/shell/kinds/ImportText.h"

using namespace importtext;

namespace {

// Ein Spielplan für 40 Mannschaften (3120 Spiele) braucht mehr als 64 KB.
constexpr unsigned long MaxSpielplan = 1u << 20;
constexpr unsigned long MaxImport = 512000;

} // namespace

bool DELDok::ErstelleAusCsv(const wchar_t* pfad, const ModusEinstellungen& e) {
    if (VerweigereBestOf(e.BestOfPrePlayoff, e.BestOfPlayoff)) return false;
    KvStringW text;
    if (!LeseImportDatei(pfad, true, MaxSpielplan, text, true)) return false;
    LigaPlan plan;
    const auto tage = [](int n) { return n / 2 ? (2 * n - 2) * n / (n / 2) : 0; };
    if (!LeseLigaPlan(text, 2, MaxTeams, tage, false, plan)) {
        if (plan.Partie > 0 && plan.Zeile == 0)
            MeldeUnbekanntesTeam(plan.Heim, plan.Gast, plan.Partie);
        else
            MeldeImportFehler(plan.Zeile, plan.Grund);
        return false;
    }
    const int n = static_cast<int>(plan.Teams.size());
    Daten neu;
    UebernimmEinstellungen(e, neu);
    LegeTeamsAn(neu, n);
    for (int i = 0; i < n; ++i)
        neu.Teams[i].Name = plan.Teams[i];
    for (size_t t = 0; t < plan.Tage.size() && t < neu.Spieltage.size(); ++t)
        for (const LigaSpiel& s : plan.Tage[t]) {
            DelPartie p;
            p.Heim = &neu.Teams[s.Heim];
            p.Gast = &neu.Teams[s.Gast];
            p.AnstossBekannt = true;
            p.Anstoss = s.Anstoss;
            p.Status = 0;
            if (neu.Spieltage[t].Partien.AddElement(p) < 0) {
                MeldeKeinSpeicher();
                return false;
            }
        }
    return UebernimmNeu(neu);
}

int DELDok::FindeIn(const Daten& d, const KvStringW& name) {
    if (teilnehmername::Beschnitten(name).getCount() == 0) return -1;
    return teilnehmername::Suche(d.Teams.data(), static_cast<int>(d.Teams.size()), name, false);
}

// ---------------------------------------------------------------------------------------------- Importe

bool DELDok::ImportiereSpieltag(const wchar_t* pfad) {
    DELSpieltagImport imp(*this, m_D);
    return Importiere(pfad, {MaxImport, false, true}, Schritte(imp));
}

bool DELDok::ImportierePlayoffPartien(const wchar_t* pfad) {
    DELPlayoffImport imp(*this, m_D);
    return !m_D.Stufen.empty() && Importiere(pfad, {MaxImport, false, true}, Schritte(imp));
}

bool DELDok::ImportiereErgebnisse(const wchar_t* pfad) {
    DELErgebnisImport imp(*this, m_D);
    const bool gut = Importiere(pfad, {MaxImport, false, true}, Schritte(imp));
    if (imp.ZeileOhneEnde()) MeldeImportFehler(imp.ZeileOhneEnde(), DELErgebnisImport::TextOhneEnde, true);
    return gut;
}
