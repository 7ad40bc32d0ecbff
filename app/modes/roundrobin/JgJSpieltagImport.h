// JgJSpieltagImport: die Paarungen einzelner Spieltage für den Plan, den das Dokument übergibt. Eine Zeile
// "Spieltag r" wählt den Spieltag, jede Spielzeile danach den nächsten Platz in ihm. Gespielte und laufende
// Spiele behalten Paarung, Anstoß und Ergebnis; der neue Stand jedes Spieltags muss auch mit ihnen stimmen,
// sonst bleibt alles, wie es war.
#pragma once

#include "app/modes/roundrobin/JgJDaten.h"
#include "app/shell/kinds/ImportText.h"

#include <vector>

class JgJTurnierDok;

class JgJSpieltagImport {
public:
    struct Satz {
        int Partie;
        int Heim;
        int Gast;
        importtext::Spielzeile Zeit;
        int Zeile;
    };

    // plan ist der des Dokuments; dok sucht die Teams und meldet, was fehlt.
    JgJSpieltagImport(JgJTurnierDok& dok, JgJDaten& plan)
        : m_Dok(dok), m_D(plan), m_M(plan.PartienProRunde) {}

    static bool Kopf(importtext::Leser& l);
    // Ein Spieltag außerhalb des Plans oder eine Spielzeile über seine Partien hinaus beendet die Datei ohne
    // Fehler; ein unbekanntes Team meldet sich und beendet sie auch: was davor stand, wird gebucht.
    bool Lies(importtext::Leser& l, std::vector<Satz>& paarungen);
    bool PruefeAlle(importtext::Leser& l, const std::vector<Satz>& paarungen) const;
    // Das Dokument markiert die Änderung, wenn etwas gebucht wurde.
    bool Buche(const std::vector<Satz>& paarungen);
    bool Bleibt(int i) const { return m_D.Partien[i].Fertig || m_D.Partien[i].Laeuft; }
    // Ein unbekanntes Team hielt die Datei an.
    bool Angehalten() const { return m_Angehalten; }

private:
    JgJTurnierDok& m_Dok;
    JgJDaten& m_D;
    const int m_M;
    int m_Runde = -1;
    int m_Platz = 0;
    bool m_Angehalten = false;
};
