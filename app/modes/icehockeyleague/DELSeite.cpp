#include "app/modes/icehockeyleague/DELSeite.h"

DELDok* DELSeite::GetDEL() const {
    return dynamic_cast<DELDok*>(GetDokument());
}

TurnierDokument* DELSeite::SeitenDokument() const {
    return GetDEL();
}

bool DELSeite::LiveAktiv() const {
    const DELDok* dok = GetDEL();
    return dok && dok->GetLiveImport();
}
