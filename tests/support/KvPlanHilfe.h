// Klicks in rollende Planansichten: die Kästen der Spiele liegen in Inhaltskoordinaten, die Maus klickt in
// Client-Koordinaten.
#pragma once

#include "tests/support/KvFensterHilfe.h"

#include "gantrel/window/KvAnsicht.h"

#include <objidl.h>
#include <gdiplus.h>

namespace kvtest {

// Ein Punkt eines Kastens in Client-Koordinaten, dx vom linken Rand, dy vom oberen.
inline POINT Punkt(KvAnsicht& ansicht, const Gdiplus::RectF& kasten, int dx, int dy) {
    return POINT{static_cast<int>(kasten.X) + dx - ansicht.GetScrollPosx(),
                 static_cast<int>(kasten.Y) + dy - ansicht.GetScrollPosy()};
}

inline void Klicke(KvAnsicht& ansicht, POINT pt) {
    Klicke(ansicht, pt.x, pt.y);
}

} // namespace kvtest
