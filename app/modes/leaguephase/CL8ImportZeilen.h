// Was die Textimporte der Ligaphase gleich lesen: leere Zeilen, Namen und Paarungen. Leer und Name
// lassen anders als importtext auch Anführungszeichen an den Enden weg.
#pragma once

#include "app/shell/kinds/ImportText.h"

#include "gantrel/base/KvStringW.h"

#include <string_view>

struct Teilnehmer;

namespace cl8import {

bool Leer(std::wstring_view zeile);
KvStringW Name(std::wstring_view feld);

// Eine Paarungszeile samt ihren Teams (null: kein Teilnehmer dieses Namens, die Zeile wird übergangen) und
// dem Spiel, für das sie steht (die Zeilen zählen ab 0, auch die übergangenen).
struct Paarung {
    importtext::Spielzeile Zeit;
    Teilnehmer* Heim = nullptr;
    Teilnehmer* Gast = nullptr;
    int Nr = 0;
};

} // namespace cl8import
