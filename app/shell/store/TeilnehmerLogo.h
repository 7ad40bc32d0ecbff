// TeilnehmerLogo: die Befehle "Logo zuweisen" und "Logo entfernen" der Kontextmenüs in den Plan- und
// Baumansichten.
#pragma once

#include "app/shell/store/TeilnehmerSpeicher.h"
#include "app/shell/program/TurnierApp.h"

#include "gantrel/base/KvStringW.h"

struct Teilnehmer;

// Für jeden Teilnehmersatz mit Name, ImageListName und IndexIcon. Zuweisen lässt ein Symbol wählen
// (Abbrechen ändert nichts); entfernen nimmt das Logo vom Teilnehmer und aus der Teilnehmerdatenbank.
// Ergebnis: ob sich am Teilnehmer etwas geändert hat.
template <class Satz> bool AendereTeilnehmerLogo(TurnierApp& app, Satz& t, bool zuweisen) {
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

// Ohne Teilnehmer oder Programm geschieht nichts.
void AendereTeilnehmerLogo(Teilnehmer* tln, bool zuweisen);
