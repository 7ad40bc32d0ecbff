#include "app/dialogs/PlatzierungsWahl.h"

#include "app/dialogs/TabellenDialoge.h"

#include <cassert>

namespace platzierungswahl {

namespace {

// text(i) ist der Text der Folge i; jede steht als eigener Eintrag da, so dass Eintrag und Index gleich sind.
template <class Text> int Biete(HWND besitzer, size_t anzahl, Text&& text) {
    DialogTabPlFind dialog;
    for (size_t i = 0; i < anzahl; ++i) {
        assert(text(i));
        dialog.AddEintrag(text(i));
    }
    if (dialog.DoModal(besitzer) != IDOK) return -1;
    const int wahl = dialog.GetAuswahl();
    return wahl >= 0 && static_cast<size_t>(wahl) < anzahl ? wahl : -1;
}

} // namespace

int Waehle(HWND besitzer, std::span<const rangfolge::Folge* const> folgen) {
    return Biete(besitzer, folgen.size(), [&](size_t i) { return folgen[i] ? folgen[i]->text : nullptr; });
}

int Waehle(HWND besitzer, std::span<const rangfolge::Folge> folgen) {
    return Biete(besitzer, folgen.size(), [&](size_t i) { return folgen[i].text; });
}

} // namespace platzierungswahl
