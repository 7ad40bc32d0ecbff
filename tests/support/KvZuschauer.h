// Ein Beobachter eines Turnierdokuments für Tests: schreibt jede Meldung mit, was sich geändert hat. Nur für
// Tests unter tests/app (bindet den Programmkern ein).
#pragma once

#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/kinds/TurnierDokument.h"

#include <vector>

namespace kvtest {

class Zuschauer : public DokumentBeobachter {
public:
    explicit Zuschauer(TurnierDokument* dok = nullptr) { Beobachte(dok); }
    void Schaue(TurnierDokument* dok) { Beobachte(dok); }
    void DokumentGeaendert(unsigned was) override { meldungen.push_back(was); }
    // Ob eine der Meldungen seit dem letzten Leeren dieses Bit trug.
    bool Sah(unsigned bit) const {
        for (unsigned m : meldungen)
            if (m & bit) return true;
        return false;
    }
    std::vector<unsigned> meldungen;
};

} // namespace kvtest
