// Was die Textimporte der Ligaphase gleich lesen: leere Zeilen, Namen und Paarungszeilen. Leer und Name
// lassen anders als importtext auch Anführungszeichen an den Enden weg.
#pragma once

#include "app/shell/kinds/ImportText.h"

#include "gantrel/base/KvStringW.h"

#include <functional>
#include <string_view>
#include <vector>

struct Teilnehmer;

namespace cl8import {

bool Leer(std::wstring_view zeile);
KvStringW Name(std::wstring_view feld);

// Eine Paarungszeile samt ihren Teams (null: kein Teilnehmer dieses Namens, die Zeile wird übergangen).
struct Paarung {
    importtext::Spielzeile Zeit;
    Teilnehmer* Heim = nullptr;
    Teilnehmer* Gast = nullptr;
};

// Paarungszeilen bis zur ersten leeren oder höchstens bis Zeilen; dieselbe Mannschaft auf beiden Seiten
// weist die Datei ab, ein unbekannter Name lässt die Zeile übergehen.
bool LiesPaarung(importtext::Leser& l, std::vector<Paarung>& paarungen, int bis,
                 const std::function<Teilnehmer*(const KvStringW&)>& finde);

} // namespace cl8import
