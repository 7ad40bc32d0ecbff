// Die Seite der K.-o.-Phase im Reitercontainer ihres Wirts: jede Art, die eine Seite mitbringt
// (TurnierArtAnmeldung::ErzeugeSeite), legt sie im Fenster eltern an; der Teil der Phase besitzt sie, der
// Container zeigt sie nur. nimm bekommt Teil und Phase (null, wenn der Wirt die Art nicht als Phase führt).
#pragma once

#include "app/shell/kinds/OffenesTurnier.h"

#include <windows.h>

#include <functional>

class ArtRahmen;
struct KoPhase;

using PhasenSeitenHaken = std::function<bool(OffeneArt& teil, const KoPhase* phase)>;
// false, wenn eine Seite nicht entstand oder nimm sie nicht annahm.
bool LegePhasenSeitenAn(ArtRahmen& rahmen, OffeneArt& wirt, HWND eltern, const PhasenSeitenHaken& nimm);
