#include "app/shell/store/TeilnehmerLogo.h"

#include "app/shell/records/Teilnehmer.h"

void AendereTeilnehmerLogo(Teilnehmer* tln, bool zuweisen) {
    TurnierApp* app = TurnierApp::Get();
    if (tln && app) AendereTeilnehmerLogo(*app, *tln, zuweisen);
}
