// Das Logo eines Teilnehmers aus dem Kontextmenü der Turnierbäume: zuweisen über die Logo-Auswahl des
// Programms oder entfernen (dann auch aus dem Teilnehmerspeicher).
#pragma once

#include "app/shell/TeilnehmerSpeicher.h"
#include "app/shell/TurnierApp.h"

#include "gantrel/base/KvStringW.h"

// Teilnehmer: Name, ImageListName, IndexIcon. Ob sich am Teilnehmer etwas geändert hat (eine abgebrochene
// Auswahl ändert nichts).
template <class Teilnehmer> bool AendereTeilnehmerLogo(TurnierApp& app, Teilnehmer& t, bool zuweisen) {
    if (zuweisen) {
        KvStringW liste;
        int icon = -1;
        if (!app.WaehleTeilnehmerIcon(t.Name, liste, icon)) return false;
        t.ImageListName = liste;
        t.IndexIcon = icon;
        return true;
    }
    t.IndexIcon = -1;
    t.ImageListName = KvStringW(L"");
    if (app.GetSpeicher().IstTeilnehmerDbOffen()) app.GetSpeicher().LoescheTeilnehmerIcon(t.Name);
    return true;
}
