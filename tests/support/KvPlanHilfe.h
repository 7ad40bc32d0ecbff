// Klicks in rollende Planansichten und Wahlen in ihren Listen: die Kästen der Spiele liegen in
// Inhaltskoordinaten, die Maus klickt in Client-Koordinaten.
// Nur für Tests des Programms (bindet den Programmkern ein).
#pragma once

#include "app/shell/views/SpielplanAnsicht.h"
#include "app/shell/views/Zeichenvorrat.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvZeichnung.h"

#include "gantrel/window/KvAnsicht.h"
#include "gantrel/window/KvComboBox.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <objidl.h>
#include <gdiplus.h>

#include <cmath>
#include <vector>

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

// Das Live-Bild einer Planansicht über zwei Blinktakte: mit an steht genau ein Bild mit der linken oberen Ecke
// bei (x, y) (Client), es wechselt mit dem ersten Takt und kehrt mit dem zweiten zurück, und der Blinkbereich
// ist sein Kasten; ohne steht dort keines.
inline void PruefeLiveBild(SpielplanAnsicht& plan, int x, int y, bool an) {
    const Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    ASSERT_NE(vorrat, nullptr);
    ASSERT_NE(vorrat->GetBild(1), nullptr);
    const float bx = static_cast<float>(x + plan.GetScrollPosx());
    const float by = static_cast<float>(y + plan.GetScrollPosy());
    std::vector<const void*> gezeigt;
    for (int takt = 0; takt < 3; ++takt) {
        SCOPED_TRACE(testing::Message() << "Blinktakt " << takt);
        if (takt > 0) plan.SendMessageW(WM_TIMER, SpielplanAnsicht::TimerBlinken, 0);
        Zeichnung zeichnung;
        plan.InvalidateRect(nullptr, FALSE);
        plan.UpdateWindow();
        std::vector<Gezeichnet> live;
        for (const Gezeichnet& g : zeichnung.Von(Gezeichnet::Bild))
            if (std::abs(g.rahmen.X - bx) < 0.5f && std::abs(g.rahmen.Y - by) < 0.5f) live.push_back(g);
        if (!an) {
            EXPECT_TRUE(live.empty());
            continue;
        }
        ASSERT_EQ(live.size(), 1u);
        gezeigt.push_back(live[0].bild);
        const KvRect& b = plan.GetBlinkbereich();
        EXPECT_EQ(b.left, x);
        EXPECT_EQ(b.top, y);
        EXPECT_EQ(b.right - b.left, static_cast<int>(vorrat->GetBild(1)->GetWidth()));
    }
    if (!an) return;
    EXPECT_NE(gezeigt[0], gezeigt[1]);
    EXPECT_EQ(gezeigt[0], gezeigt[2]);
}

} // namespace kvtest
