// Was Aufbau und Abgleich des OpenligaDB-Plans über den gemeinsamen Spieltagsabruf hinaus brauchen: Namen
// kürzen und die Spieltagsnummer aus dem Text des Dienstes. Nur für OpenligaDok*.cpp.
#pragma once

#include "app/openliga/OpenligaSpieltag.h"

#include "gantrel/base/KvStringW.h"

namespace oldok {

// Höchstens die ersten n Zeichen.
KvStringW Links(const KvStringW& text, size_t n);
// Eine Dezimalzahl am Anfang des Texts, 0 ohne.
int Zahl(const KvStringW& text);
// Den Spieltag, dessen Nummer der Dienst als Text liefert, holen und lesen.
bool HoleSpieltag(const KvStringW& ligaPfad, const KvStringW& orderId, KvArray<matcholgdb>& spiele);

} // namespace oldok
