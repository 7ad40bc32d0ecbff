// DELSeite: die Seite der Eishockey-Liga (Spieltage, Playoffs) über ihrem DELDok; alles Übrige teilt sie mit
// den Seiten der anderen Eishockeyarten (EishockeySeite).
#pragma once

#include "app/modes/icehockeyleague/DELDok.h"
#include "app/shell/views/EishockeySeite.h"

class DELSeite : public EishockeySeite {
public:
    DELDok* GetDEL() const;
    TurnierDokument* SeitenDokument() const override;
    bool LiveAktiv() const override;
};
