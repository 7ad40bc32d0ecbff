// CL8PaarungsImport: was die Importe der Paarungen (eines Spieltags, der Duelle) gleich lesen. Zeile i ist
// für Spiel i; gelesen wird bis zur ersten leeren Zeile oder bis alle Plätze eine Zeile haben. Dieselbe
// Mannschaft auf beiden Seiten weist die Datei ab; eine Zeile, die ihr Spiel nicht besetzen kann (ein
// unbekannter Name, ein Spiel, das schon fertig ist), wird übergangen, und die Meldung am Ende nennt sie.
#pragma once

#include "app/modes/leaguephase/CL8ImportZeilen.h"

#include <functional>
#include <vector>

class CL8SPTurnierDok;

class CL8PaarungsImport {
public:
    using Satz = cl8import::Paarung;
    static constexpr importtext::Buchung Weise = importtext::Buchung::Zeilenweise;
    static constexpr bool LeereZeileEndet = true;

    bool Lies(importtext::Leser& l, std::vector<Satz>& paarungen);

protected:
    // Ob die Zeile ihr Spiel besetzt; gefragt, solange der Leser auf ihr steht, und beim Buchen.
    virtual bool Bucht(const Satz& pa) const = 0;
    ~CL8PaarungsImport() = default;

    // plaetze: Spiele, die eine Zeile besetzen kann; geaendert(was) markiert jede gebuchte Zeile am Dokument.
    CL8PaarungsImport(CL8SPTurnierDok& dok, int plaetze, std::function<void(unsigned)> geaendert)
        : m_Dok(dok), m_Geaendert(std::move(geaendert)), m_Plaetze(plaetze) {}

    CL8SPTurnierDok& m_Dok;
    std::function<void(unsigned)> m_Geaendert;
    const int m_Plaetze;
    int m_Zeilen = 0; // gelesene Zeilen: die nächste ist für dieses Spiel
};
