// CL8SpieltagImport: Paarungen und Anstoß eines Spieltags; Zeile i setzt Spiel i des Tages. Ein fertiges oder
// laufendes Spiel bleibt, die übrigen Spiele des Tages auch.
#pragma once

#include "app/modes/leaguephase/CL8PaarungsImport.h"

class CL8SpieltagImport : public CL8PaarungsImport {
public:
    CL8SpieltagImport(CL8SPTurnierDok& dok, int tag, std::function<void(unsigned)> geaendert);

    bool Buche(std::vector<Satz>& paarungen);
    // Wer nach dem Import zweimal am Tag steht, erfährt der Benutzer mit Namen: der Text dazu, leer ohne.
    KvStringW ZweimalText() const;

protected:
    bool Bucht(const Satz& pa) const override;

private:
    int m_Tag;
    bool m_Gebucht = false;
};
