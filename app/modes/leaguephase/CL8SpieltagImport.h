// CL8SpieltagImport: Paarungen und Anstoß eines Spieltags; Zeile i setzt Spiel i des Tages. Ein fertiges oder
// laufendes Spiel bleibt, die übrigen Spiele des Tages auch.
#pragma once

#include "app/modes/leaguephase/CL8ImportZeilen.h"

#include <functional>
#include <vector>

class CL8SPTurnierDok;

class CL8SpieltagImport {
public:
    using Satz = cl8import::Paarung;
    static constexpr importtext::Buchung Weise = importtext::Buchung::Zeilenweise;
    static constexpr bool LeereZeileEndet = true;
    // geaendert(was) markiert jede gebuchte Zeile am Dokument.
    CL8SpieltagImport(CL8SPTurnierDok& dok, int tag, std::function<void(unsigned)> geaendert)
        : m_Dok(dok), m_Tag(tag), m_Geaendert(std::move(geaendert)) {}

    bool Lies(importtext::Leser& l, std::vector<Satz>& paarungen);
    bool Buche(std::vector<Satz>& paarungen);
    // Wer nach dem Import zweimal am Tag steht, erfährt der Benutzer mit Namen: der Text dazu, leer ohne.
    KvStringW ZweimalText() const;

private:
    CL8SPTurnierDok& m_Dok;
    int m_Tag;
    std::function<void(unsigned)> m_Geaendert;
    int m_Zeilen = 0; // gebuchte Zeilen: die nächste ist für dieses Spiel
    bool m_Gebucht = false;
};
