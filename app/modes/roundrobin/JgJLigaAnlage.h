// JgJLigaAnlage: der Plan von Jeder gegen Jeden aus einer Liga von OpenligaDB, als eigene Schritte: prüfen,
// Spieltage holen, anlegen. Erst alle Spieltage holen, dann anlegen; ein Spieltag, der nicht kam, bleibt ohne
// Paarungen, und die Meldung nach dem Anlegen nennt ihn. Nur Spieltage des Plans, jeder einmal (m_Tag[k],
// sonst 0): ein zweites Mal zählte seine Ergebnisse doppelt.
#pragma once

#include "app/modes/roundrobin/JgJDaten.h"
#include "app/shell/records/OpenligaDaten.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <memory>
#include <vector>

class JgJTurnierDok;
class TurnierUmgebung;
namespace openligaspieltag {
class ImportDienst;
}

class JgJLigaAnlage {
public:
    // plan ist der des Dokuments: LegeAn füllt ihn, nachdem das Dokument den neuen Plan übernahm; das
    // Dokument markiert danach die Änderung.
    JgJLigaAnlage(JgJTurnierDok& dok, TurnierUmgebung& u, JgJDaten& plan);

    // Modus, Teamzahl und Zahl der Spieltage passen zum Plan; sonst gemeldet.
    bool PruefeForm();
    bool HoleSpieltage(const KvStringW& ligaPfad);
    bool LegeAn(const KvStringW& titel, const KvStringW& ligaPfad);
    // Was beim Holen fehlte (der Fehlschlag und die leeren Spieltage), einmal nach dem Anlegen.
    void MeldeLuecken();

private:
    void UebernimmSpiel(openligaspieltag::ImportDienst& dienst, const matcholgdb& s, int d, int j);

    JgJTurnierDok& m_Dok;
    TurnierUmgebung& m_U;
    JgJDaten& m_D;
    const int m_N;
    const int m_Gruppen;
    std::unique_ptr<KvArray<matcholgdb>[]> m_Geholt;
    std::vector<int> m_Tag;
    std::vector<int> m_Leer; // Spieltage, die nicht kamen
    KvStringW m_Meldung, m_Titel;
};
