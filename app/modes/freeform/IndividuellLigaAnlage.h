// Ein individueller Plan aus einer Liga (IndividuellLigaAnlage.cpp): die Teams der Liga als Teilnehmer, dann
// je Gruppe des Dienstes eine Runde der geltenden Art. Ein gescheiterter Abruf lässt die übrigen Runden leer;
// der Durchgang sagt es am Ende einmal.
#pragma once

#include "app/modes/freeform/IndividuellAbgleich.h"
#include "app/modes/freeform/IndividuellDaten.h"
#include "app/openliga/OpenligaDurchgang.h"

#include <memory>

class IndividuellesTurnierDok;

class IndividuellLigaAnlage {
public:
    // Über den Daten d des frischen Plans von dok.
    IndividuellLigaAnlage(IndividuellesTurnierDok& dok, IndividuellDaten& d, IndividuellLigaDaten& liga);

    void NimmTeilnehmer();
    // Die Runden der geltenden Art; false, wenn das Dokument währenddessen ging.
    bool BaueRunden();
    void Melde(const individuell::Meldung& melde) const;

private:
    template <class Runden> bool BaueRunden(Runden& runden);

    IndividuellDaten& m_D;
    IndividuellLigaDaten& m_Liga;
    IndividuellAbgleich m_Abgleich;
    const RundenArt m_Art;
    OpenligaDurchgang m_Durchgang;
    const std::weak_ptr<int> m_Lebt;
};
