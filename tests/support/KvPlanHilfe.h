// Klicks in rollende Planansichten und Wahlen in ihren Listen: die Kästen der Spiele liegen in
// Inhaltskoordinaten, die Maus klickt in Client-Koordinaten.
// Nur für Tests des Programms (bindet den Programmkern ein).
#pragma once

#include "tests/support/KvFensterHilfe.h"

#include "gantrel/window/KvAnsicht.h"
#include "gantrel/window/KvComboBox.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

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

// Wählt text in einer Auswahlliste des Plans und meldet die Wahl, wie die Liste selbst es tut (CBN_SELENDOK
// mit ihrer Kennung id).
inline void WaehleInListe(KvAnsicht& plan, KvComboBox& liste, unsigned id, const wchar_t* text) {
    const int i =
        static_cast<int>(::SendMessageW(liste, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(text)));
    ASSERT_GE(i, 0) << Utf8(text);
    liste.SetCurSel(i);
    ::SendMessageW(plan, WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK),
                   reinterpret_cast<LPARAM>(static_cast<HWND>(liste)));
}

} // namespace kvtest
