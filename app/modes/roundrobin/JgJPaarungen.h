// JgJPaarungen: Spiel für Spiel die Seiten eines Plans, wie ihn Plan- und Spieltagimport neu paaren, zum
// Prüfen jedes Spieltags, bevor etwas gebucht wird.
#pragma once

#include "app/shell/kinds/ImportText.h"
#include "app/shell/records/Partie.h"
#include "app/shell/records/Teilnehmer.h"

#include "gantrel/base/KvStringW.h"

#include <vector>

struct JgJPaarungen {
    std::vector<const Teilnehmer*> Heim;
    std::vector<const Teilnehmer*> Gast;
    int JeSpieltag = 1;

    // Ob t am Spieltag von partie in einem anderen Spiel steht.
    bool SpieltSonst(int partie, const Teilnehmer* t) const;
    // Niemand spielt gegen sich selbst oder zweimal an einem Spieltag; sonst der Grund.
    bool Stimmt(int partie, KvStringW& grund) const;

    // Ein neu gepaartes Spiel: diese Seiten und der Anstoß der Zeile, kein Ergebnis, keine Tore, keine Lage
    // in den Ansichten.
    static void Besetze(Partie& p, Teilnehmer* heim, Teilnehmer* gast, const importtext::Spielzeile& s);
};
