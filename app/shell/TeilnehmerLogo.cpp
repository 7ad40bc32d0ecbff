#include "app/shell/TeilnehmerLogo.h"

#include "app/shell/Teilnehmer.h"
#include "app/shell/TeilnehmerSpeicher.h"
#include "app/shell/TurnierApp.h"

void AendereTeilnehmerLogo(Teilnehmer* tln, bool zuweisen) {
    TurnierApp* app = TurnierApp::Get();
    if (!tln || !app) return;
    if (zuweisen) {
        KvStringW liste;
        int icon = -1;
        if (app->WaehleTeilnehmerIcon(tln->Name, liste, icon)) {
            tln->ImageListName = liste;
            tln->IndexIcon = icon;
        }
        return;
    }
    tln->IndexIcon = -1;
    tln->ImageListName = L"";
    if (app->GetSpeicher().IstTeilnehmerDbOffen()) app->GetSpeicher().LoescheTeilnehmerIcon(tln->Name);
}
