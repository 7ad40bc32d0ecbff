// JgJPlanImport: ein ganzer Plan von Jeder gegen Jeden aus einer Textdatei ("Mannschaften", Teams,
// "Spieltage", Spielzeilen). Der Kopf legt den neuen Plan an und liest die Mannschaften, jede Spielzeile
// besetzt ein Spiel und prüft den Spieltag; gebucht wird der ganze Plan erst am Ende, über das Dokument.
#pragma once

#include "app/modes/roundrobin/JgJDaten.h"
#include "app/modes/roundrobin/JgJPaarungen.h"
#include "app/shell/kinds/ImportText.h"

#include <vector>

class JgJTurnierDok;
struct ModusEinstellungen;

class JgJPlanImport {
public:
    using Satz = importtext::Spielzeile;

    JgJPlanImport(JgJTurnierDok& dok, const ModusEinstellungen& e) : m_Dok(dok), m_E(e) {}

    bool Kopf(importtext::Leser& l);
    bool Lies(importtext::Leser& l, std::vector<Satz>& spiele);
    bool Buche(const std::vector<Satz>& spiele);

private:
    bool LiesMannschaften(importtext::Leser& l, int n);

    JgJTurnierDok& m_Dok;
    const ModusEinstellungen& m_E;
    JgJDaten m_Neu;
    JgJPaarungen m_Plan;
};
