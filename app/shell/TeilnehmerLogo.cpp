/*
 * Forwards to the reference-taking overload only when participant and application both exist.
 */
#include "app/shell/TeilnehmerLogo.h"

#include "app/shell/Teilnehmer.h"

void AendereTeilnehmerLogo(Teilnehmer* tln, bool zuweisen) {
    TurnierApp* app = TurnierApp::Get();
    if (tln && app) AendereTeilnehmerLogo(*app, *tln, zuweisen);
}
