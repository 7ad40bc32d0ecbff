// Fatale Meldungen der Container: ein falscher Index oder eine falsche Listenposition ist ein
// Programmierfehler. Die Meldung erscheint ohne Besitzerfenster, danach endet der Prozess sofort.
#pragma once

#include "gantrel/base/KvBasis.h"

// Zeigt die Fehlermeldung (MB_ICONERROR) und beendet den Prozess wie abort().
[[noreturn]] GANTREL_API void KvXFatalerFehler(const wchar_t* titel, const wchar_t* text);

// "Indexfehler" des Arrays.
[[noreturn]] GANTREL_API void KvXIndexFehler();

// "Liste nicht installiert", "Position ist Null" und der unzulässige Listenindex.
[[noreturn]] GANTREL_API void KvXListeNichtInstalliert();
[[noreturn]] GANTREL_API void KvXPositionIstNull();
[[noreturn]] GANTREL_API void KvXListenIndexFehler();
