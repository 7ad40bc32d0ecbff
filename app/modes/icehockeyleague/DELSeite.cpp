#include "app/modes/icehockeyleague/DELSeite.h"

#include "app/resources/DELAnsichtenIds.h"

DELSeite::DELSeite(DELDok& dok, AnsichtsRahmen& rahmen) : EishockeySeite(rahmen), m_Dok(dok) {
    SetDokument(&dok);
}

DELDok* DELSeite::GetDEL() const {
    return &m_Dok;
}

TurnierDokument* DELSeite::SeitenDokument() const {
    return GetDEL();
}

bool DELSeite::LiveAktiv() const {
    const DELDok* dok = GetDEL();
    return dok && dok->GetLiveImport();
}

bool DELSeite::BefehlAlsAktive(int id) {
    DELDok* dok = GetDEL();
    if (id != ID_DEL_ZEITPLAN || !dok) return false;
    ZeigeZeitplan(*dok);
    // Das Turnier kann während des Dialogs gegangen sein.
    if (GetDEL() == dok) Aktualisiere();
    return true;
}
