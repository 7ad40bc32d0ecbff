// EishockeyEingabe: die Dialoge, die die Eishockeyseiten der Shell (eishockeyseite::Dialoge) fragen: der
// Ergebnisdialog des Eishockeys und die Torschritte über dem Tordialog und dem Torschützenspeicher
// (toreingabe). Das Programm reicht sie beim Start herein (MeldeTurnierArtenAn).
#pragma once

#include "app/shell/views/EishockeySeite.h"

eishockeyseite::Dialoge EishockeyEingabe();
