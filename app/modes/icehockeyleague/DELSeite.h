// DELSeite: die Seite der Eishockey-Liga (Spieltage, Playoffs) über ihrem DELDok; alles Übrige teilt sie mit
// den Seiten der anderen Eishockeyarten (EishockeySeite). "Zeitplan Partien" bekommt die Seite, deren Reiter
// gewählt ist: die Spieltage zeigen den Zeitplan der Spieltage, die Playoffs den der Serien.
#pragma once

#include "app/modes/icehockeyleague/DELDok.h"
#include "app/shell/views/EishockeySeite.h"
#include "app/shell/views/ReiterWahl.h"

class DELSeite : public EishockeySeite, public AktiveAnsicht {
public:
    DELSeite(DELDok& dok, AnsichtsRahmen& rahmen);

    TurnierDokument& SeitenDokument() const override;
    bool LiveAktiv() const override;
    bool BefehlAlsAktive(int id) override;

protected:
    // Der Zeitplan-Dialog dieser Seite über dok, modal.
    virtual void ZeigeZeitplan(DELDok& dok) = 0;

    DELDok& m_Dok;
};
