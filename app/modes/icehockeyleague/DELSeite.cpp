/*
 * Binds a league page to its document, which also answers the live query. The schedule command
 * runs the derived page's dialog and then refreshes the view.
 */
#include "app/modes/icehockeyleague/DELSeite.h"

#include "app/resources/DELAnsichtenIds.h"

DELSeite::DELSeite(DELDok& dok, AnsichtsRahmen& rahmen) : EishockeySeite(rahmen), m_Dok(dok) {
    SetDokument(&dok);
}

TurnierDokument& DELSeite::SeitenDokument() const {
    return m_Dok;
}

bool DELSeite::LiveAktiv() const {
    return m_Dok.GetLiveImport();
}

bool DELSeite::BefehlAlsAktive(int id) {
    if (id != ID_DEL_ZEITPLAN) return false;
    // Taken before the dialog, while m_Dok surely still exists.
    const auto leben = m_Dok.GetLebenszeichen();
    ZeigeZeitplan(m_Dok);
    // Das Turnier kann während des Dialogs gegangen sein.
    if (!leben.expired()) Aktualisiere();
    return true;
}
