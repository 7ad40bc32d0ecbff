// Was die Ansichten eines neuen Turniers zeichnen, je Modus mit den Vorgaben des Assistenten: die Tests der
// Familien geben eine Tabelle von Texten je Ansicht, dieser Ablauf legt jedes Turnier über den Rahmen an,
// zeichnet die Ansicht neu und prüft die Texte. Nur für Tests des Programms.
#pragma once

#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/shell/kinds/TurnierArten.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvZeichnung.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace kvtest {

// Welche Ansicht der Art: ihr Bereich am Rand, ihre Hauptansicht, oder die sichtbare Seite der Hauptansicht
// (bei Arten mit Reitern das Fenster, das zeichnet).
enum class ArtFenster { Bereich, Haupt, Seite };

struct ArtZeichnungFall {
    TurnierSlot slot;
    int modus; // Index in den Modi der Art
    ArtFenster fenster;
    std::vector<SollText> texte;
};

// Die sichtbare Seite in einem Reiterfenster: das größte sichtbare Kindfenster, das selbst zeichnet (keine
// Steuerelemente der Reiterleiste).
inline HWND SichtbareSeite(HWND haupt) {
    HWND beste = nullptr;
    long flaeche = 0;
    for (HWND kind = ::GetWindow(haupt, GW_CHILD); kind; kind = ::GetWindow(kind, GW_HWNDNEXT)) {
        RECT r{};
        if (!::IsWindowVisible(kind) || !::GetClientRect(kind, &r)) continue;
        wchar_t klasse[64] = {};
        ::GetClassNameW(kind, klasse, 64);
        if (std::wstring(klasse) == WC_TABCONTROLW) continue;
        const long f = (r.right - r.left) * (r.bottom - r.top);
        if (f > flaeche) beste = kind, flaeche = f;
    }
    return beste;
}

// Für jeden Fall: neues Turnier, die Ansicht neu zeichnen, ihre Texte prüfen (Soll-x mittig: von der halben
// Client-Breite der Ansicht aus), schließen.
inline void PruefeArtZeichnungen(const std::vector<ArtZeichnungFall>& faelle) {
    TempOrdner temp;
    PruefApp app;
    app.ohneSpeicherfrage = true;
    app.pruefe = [&](PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        rahmen.SetWindowPos(HWND_TOP, 0, 0, 1000, 760, SWP_SHOWWINDOW);
        for (const ArtZeichnungFall& f : faelle) {
            const TurnierArt& art = TurnierArten::Art(f.slot);
            ASSERT_LT(static_cast<size_t>(f.modus), art.Modi.size());
            const ModusBeschreibung* modus = &art.Modi[static_cast<size_t>(f.modus)];
            SCOPED_TRACE(Utf8(modus->Name));
            LeereDialoge();
            ASSERT_TRUE(rahmen.NeuesTurnier(Vorgaben(rahmen, modus->Code)));
            CFenster* haupt = rahmen.GetHauptAnsicht(f.slot);
            CFenster* bereich = rahmen.GetBereich(f.slot);
            HWND fenster = f.fenster == ArtFenster::Bereich ? (bereich ? static_cast<HWND>(*bereich) : nullptr)
                           : haupt                          ? static_cast<HWND>(*haupt)
                                                            : nullptr;
            if (fenster && f.fenster == ArtFenster::Seite) fenster = SichtbareSeite(fenster);
            EXPECT_NE(fenster, nullptr);
            if (fenster) {
                RECT client{};
                ::GetClientRect(fenster, &client);
                Zeichnung zeichnung;
                ZeichneNeu(fenster);
                PruefeTexte(zeichnung, f.texte, static_cast<float>(client.right) * 0.5f);
            }
            SchliesseOhneSpeichern(rahmen);
        }
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

} // namespace kvtest
