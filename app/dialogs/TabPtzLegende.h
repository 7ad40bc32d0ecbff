// Der Dialog "Besondere Tabellenplätze" bearbeitet denselben Legendensatz wie die Dokumente.
#pragma once

#include "app/shell/records/TabPtzLegende.h"
