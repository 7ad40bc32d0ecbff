// CL8PlayoffImport: Paarungen und Anstoß der Duelle; Zeile i besetzt Duell i, wenn beide Kandidaten des
// Playoffs (Plätze 9 bis 24) und noch in keinem Duell sind. Wer eine Zeile davor schon ins Playoff kam, steht
// darin.
#pragma once

#include "app/modes/leaguephase/CL8ImportZeilen.h"

#include <functional>
#include <vector>

class CL8SPTurnierDok;

class CL8PlayoffImport {
public:
    using Satz = cl8import::Paarung;
    static constexpr importtext::Buchung Weise = importtext::Buchung::Zeilenweise;
    static constexpr bool LeereZeileEndet = true;
    // geaendert(was) markiert jede gebuchte Zeile am Dokument.
    CL8PlayoffImport(CL8SPTurnierDok& dok, std::function<void(unsigned)> geaendert)
        : m_Dok(dok), m_Geaendert(std::move(geaendert)) {}

    bool Lies(importtext::Leser& l, std::vector<Satz>& paarungen);
    bool Buche(std::vector<Satz>& paarungen);

private:
    CL8SPTurnierDok& m_Dok;
    std::function<void(unsigned)> m_Geaendert;
    int m_Zeilen = 0;
};
