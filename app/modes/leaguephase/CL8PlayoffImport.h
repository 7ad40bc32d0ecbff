// CL8PlayoffImport: Paarungen und Anstoß der Duelle; Zeile i besetzt Duell i, wenn beide Kandidaten des
// Playoffs (Plätze 9 bis 24) und noch in keinem Duell sind. Wer eine Zeile davor schon ins Playoff kam, steht
// darin.
#pragma once

#include "app/modes/leaguephase/CL8PaarungsImport.h"

class CL8PlayoffImport : public CL8PaarungsImport {
public:
    CL8PlayoffImport(CL8SPTurnierDok& dok, std::function<void(unsigned)> geaendert);

    bool Buche(std::vector<Satz>& paarungen);

protected:
    bool Bucht(const Satz& pa) const override;
};
