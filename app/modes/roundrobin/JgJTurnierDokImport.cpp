// Die drei Textimporte von Jeder gegen Jeden: ein ganzer Plan (JgJPlanImport), Ergebnisse mit Torblöcken
// (JgJErgebnisImport) und die Paarungen einzelner Spieltage (JgJSpieltagImport).
//
// Die Dateien sind UTF-16LE mit Byte-Order-Mark; Zeilen enden mit "\r\n", "\r" oder "\n", leere Zeilen
// zählen nicht. Plan und Spieltage lesen und prüfen erst die ganze Datei; erst wenn alles stimmt, ändern sie
// das Dokument, eine fehlerhafte Zeile melden sie mit ihrer Nummer und ändern nichts. Die Ergebnisse buchen
// Zeile für Zeile; was vor einer fehlerhaften Zeile stand, bleibt.
#include "app/modes/roundrobin/JgJTurnierDok.h"

#include "app/modes/roundrobin/JgJErgebnisImport.h"
#include "app/modes/roundrobin/JgJPlanImport.h"
#include "app/modes/roundrobin/JgJSpieltagImport.h"

#include <vector>

namespace {

constexpr unsigned long MaxImportBytes = 512000;

} // namespace

bool JgJTurnierDok::ErstelleAusCsv(const wchar_t* pfad) {
    TurnierUmgebung* u = GetUmgebung();
    if (!u) return false;
    JgJPlanImport plan(*this, u->GetEinstellungen());
    return Importiere(pfad, {MaxImportBytes}, importtext::Schritte(plan));
}

bool JgJTurnierDok::ImportiereErgebnisse(const wchar_t* pfad) {
    JgJErgebnisImport ergebnisse(*this, m_D);
    importtext::Import<JgJErgebnisImport::Satz> imp = importtext::Schritte(ergebnisse);
    // Jede gebuchte Zeile ändert Plan und Tabelle, auch die, deren Torblock ohne "End" anhält.
    imp.Buche = [&](std::vector<JgJErgebnisImport::Satz>& saetze) {
        const bool ok = ergebnisse.Buche(saetze);
        Geaendert(aenderung::Plan | aenderung::Tabelle);
        return ok;
    };
    return Importiere(pfad, {MaxImportBytes, false}, imp);
}

bool JgJTurnierDok::ImportiereSpieltage(const wchar_t* pfad) {
    if (!GetUmgebung()) return false;
    JgJSpieltagImport spieltage(*this, m_D);
    importtext::Import<JgJSpieltagImport::Satz> imp = importtext::Schritte(spieltage);
    // Nur ein Spieltag, der gebucht wurde, ändert den Plan.
    imp.Buche = [&](std::vector<JgJSpieltagImport::Satz>& paarungen) {
        if (paarungen.empty()) return true;
        spieltage.Buche(paarungen);
        Geaendert(aenderung::Plan);
        return true;
    };
    return Importiere(pfad, {MaxImportBytes}, imp) && !spieltage.Angehalten();
}
