// SpielplanAnsicht: was die rollenden Spielpläne mit Spielkästen (Jeder gegen Jeden, Satzmodus, OpenligaDB)
// als Fenster teilen: kein Löschen des Hintergrunds (sie zeichnen gepuffert über alles), sofortiges
// Neuzeichnen und das Kontextmenü an der Maus.
#pragma once

#include "gantrel/window/KvAnsicht.h"
#include "gantrel/window/KvMenue.h"

class SpielplanAnsicht : public KvAnsicht {
public:
    long long OnEraseBkGnd(HDC hdc) override;

protected:
    void NeuZeichnen(bool loeschen);
    // Das erste Untermenü am Client-Punkt; seine Befehle gehen an dieses Fenster.
    void ZeigeKontextmenue(const KvMenue& menue, POINT client);
};
