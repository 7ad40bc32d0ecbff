#include "app/dialogs/NeuesTurnierFrage.h"

// vorläufig
bool FrageNeuesTurnier(HWND /*eltern*/, ModusEinstellungen& /*einstellungen*/) { return false; }
