// Die Suche der Gruppenseiten (Gruppenturnier, Satzmodus Gruppe): der Dialog bietet die Namen aller Gruppen,
// die Suchnachricht geht an die Suche der Ansicht, das Ende meldet sie über dem offenen Dialog.
#pragma once

#include "app/dialogs/SuchDialoge.h"

#include "gantrel/base/KvStringW.h"

#include <windows.h>

namespace gruppensuche {

// Jeder Suchbefehl: die Namen aller Gruppen neu, der Dialog über dem Fenster.
template <class Dok> void Oeffne(DialogOLDBSuchen& dialog, const Dok& dok, HWND fenster) {
    if (!fenster) return;
    dialog.Leere();
    for (int g = 0; g < dok.GetAnzahlGruppen(); ++g)
        for (int z = 0; z < dok.GetTeilnehmerProGruppe(); ++z)
            if (const KvStringW* name = dok.GetTeilnehmerName(g, z); name && name->getCount())
                dialog.Namen.AddElement(*name);
    dialog.ZeigeUeber(fenster, true);
}

// Die Suchnachricht: mit Anfrage geht sie an suche(name, vonAnfang).
// false: keine Suchnachricht oder keine Anfrage, die Basis der Ansicht bearbeitet sie.
template <class Suche> bool NimmNachricht(unsigned int message, long long lParam, Suche&& suche) {
    if (message == 0 || message != DialogOLDBSuchen::SuchNachricht()) return false;
    const auto* anfrage = reinterpret_cast<const SuchAnfrage*>(lParam);
    if (!anfrage) return false;
    suche(anfrage->Name1, anfrage->VonAnfang);
    return true;
}

// Kein Treffer mehr: die nächste Suche beginnt vorn.
inline void MeldeEnde(DialogOLDBSuchen& dialog, HWND fenster) {
    dialog.SetSucheVonAnfang();
    const HWND besitzer = dialog && ::IsWindow(dialog) ? static_cast<HWND>(dialog) : fenster;
    ::MessageBoxW(besitzer, L"Kein weiteres Suchergebnis", L"Suche", MB_OK);
}

} // namespace gruppensuche
