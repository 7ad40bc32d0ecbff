/*
 * Keeps the one registered Vorrat in a plain pointer, not owned.
 */
#include "app/shell/views/Zeichenvorrat.h"

namespace {

Zeichenvorrat* s_pVorrat = nullptr;

} // namespace

Zeichenvorrat* Zeichenvorrat::Get() {
    return s_pVorrat;
}

void Zeichenvorrat::Setze(Zeichenvorrat* vorrat) {
    s_pVorrat = vorrat;
}
