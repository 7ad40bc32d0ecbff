// KoAbgleich: die K.-o.-Phase eines Turniers im Live-Abgleich seines Wirts (Gruppen, Ligaphase). Der Wirt startet,
// taktet und beendet sie über diese Brücke; sie bekommt seinen Ligapfad und die Endrunden-Gruppen der Liga.
// Welche Art das als Phase kann, sagt ihre Anmeldung (TurnierArtAnmeldung::PhasenAbgleich); der Wirt fragt das
// offene Turnier (OffenesTurnier::PhasenAbgleich) und kennt die Art der Phase nicht.
#pragma once

#include "app/shell/records/OpenligaDaten.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <windows.h>

class KoAbgleich {
public:
    virtual ~KoAbgleich() = default;
    // false: die Phase folgt der Liga so nicht (Satzrunden nur mit einem Satz); der Wirt sagt es und startet
    // nichts.
    virtual bool KannAbgleichen() const = 0;
    virtual bool Starte(const KvStringW& ligaPfad, const KvArray<GroupData>& gruppen, const SYSTEMTIME& jetzt) = 0;
    virtual void Beende() = 0;
    virtual bool IstAktiv() const = 0;
    virtual bool Takt(const SYSTEMTIME& jetzt) = 0;
};
