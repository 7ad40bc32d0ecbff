/*
 * Strips separators and quotes from imported text, so that lines of commas count as empty and
 * names follow the input rules.
 */
#include "app/modes/leaguephase/CL8ImportZeilen.h"

#include "app/shell/records/EingabeRegeln.h"

using namespace importtext;

namespace cl8import {

bool Leer(std::wstring_view zeile) {
    return Trimme(zeile, L" ,\t\"").empty();
}

KvStringW Name(std::wstring_view feld) {
    KvStringW name = OhneKommas(Trimme(feld, L" ,\""));
    name.Trim(L" ");
    return eingaberegeln::Name(name);
}

} // namespace cl8import
