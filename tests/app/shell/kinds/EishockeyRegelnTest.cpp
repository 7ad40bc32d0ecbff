// Die Fragen ohne Text der Eishockeyregeln entscheiden wie die Texte: die Prüfung eines ganzen Plans fragt erst
// und holt den Text nur beim Verstoß, sie findet also genau die Spiele, die die Texte melden.
#include "app/shell/kinds/EishockeyRegeln.h"
#include "app/shell/records/Teilnehmer.h"

#include <gtest/gtest.h>

namespace {

TEST(EishockeyRegeln, FrageOhneTextEntscheidetWieDerText) {
    using namespace eishockeyregeln;
    // Jede Verbindung der fünf Marken.
    for (int m = 0; m < 32; ++m) {
        const bool fertig = m & 1, laeuft = m & 2, overtime = m & 4, penalty = m & 8, beide = m & 16;
        EXPECT_EQ(BrichtMarken(fertig, laeuft, overtime, penalty, beide),
                  Marken(fertig, laeuft, overtime, penalty, beide).getCount() > 0)
            << m;
    }
    // Seiten und Stände eines Spiels, mit und ohne Marken, an den Grenzen des Stands.
    Teilnehmer a, b;
    const struct {
        Teilnehmer* heim;
        Teilnehmer* gast;
        int toreHeim, toreGast;
        bool fertig, laeuft, overtime, penalty;
    } faelle[] = {
        {&a, &b, 3, 2, true, false, true, false},
        {&a, &a, 0, 0, false, false, false, false},
        {&a, nullptr, 0, 0, false, false, false, false},
        {&a, nullptr, 1, 0, true, false, false, false},
        {&a, &b, eingaberegeln::MaxStand, 0, true, false, false, false},
        {&a, &b, eingaberegeln::MaxStand + 1, 0, false, false, false, false},
        {&a, &b, 0, -1, false, true, false, false},
        {&a, &b, 2, 1, false, false, true, true},
        {nullptr, nullptr, 0, 0, false, false, false, false},
    };
    for (const auto& f : faelle) {
        DelPartie p;
        p.Heim = f.heim;
        p.Gast = f.gast;
        p.ToreHeim = f.toreHeim;
        p.ToreGast = f.toreGast;
        p.Fertig = f.fertig;
        p.Laeuft = f.laeuft;
        p.Overtime = f.overtime;
        p.Penalty = f.penalty;
        EXPECT_EQ(BrichtSpiel(p), Spiel(p).getCount() > 0) << f.toreHeim << ":" << f.toreGast << " " << f.fertig;
    }
}

} // namespace
