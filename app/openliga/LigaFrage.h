// Die Liga, mit der ein Plan abgleicht: "Check Runden", die Anstoßzeiten und der Start des Live-Abgleichs
// fragen sie bei jeder Art gleich (gespeicherte Liga oder Ligawahl).
#pragma once

#include "app/shell/kinds/TurnierUmgebung.h"
#include "app/shell/records/OpenligaDaten.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <windows.h>

namespace ligafrage {

// Steht schon ein Ligapfad, gilt er; mit frageNachLetzter erst nach Rückfrage (frage wie Melde: Text, Titel,
// Knöpfe). Sonst wählt der Anwender eine Liga. Eine bestätigte oder neue Liga leert die Gruppen, damit sie
// frisch geholt werden. false: keine Liga.
template <class Frage>
bool WaehleLiga(TurnierUmgebung* u, KvStringW& pfad, KvArray<GroupData>& gruppen, bool frageNachLetzter,
                Frage frage) {
    if (!u) return false;
    if (pfad.getCount() > 0) {
        if (!frageNachLetzter) return true;
        KvStringW text(L"Zuletzt wurde mit ");
        text += pfad;
        text += L" synchronisiert. Soll das wieder benutzt werden";
        if (frage(text, L"Eintrag vorhanden", MB_YESNO) == IDYES) {
            gruppen.DeleteAllElemente();
            return true;
        }
    }
    OpenligaLigaWahl wahl;
    if (!u->WaehleOpenligaLiga(wahl, nullptr) || wahl.LigaPfad.getCount() == 0) return false;
    pfad = wahl.LigaPfad;
    gruppen.DeleteAllElemente();
    return true;
}

} // namespace ligafrage
