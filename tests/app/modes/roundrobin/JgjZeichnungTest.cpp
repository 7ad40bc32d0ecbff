// Was die Jeder-gegen-Jeden-Arten zeichnen: Titel und Kopfband der Tabelle, Kopfzeile, Stand und Status der
// Spiele im Plan, mit Schrift und Ort.
#include "app/modes/roundrobin/JgJAnmeldung.h"
#include "app/modes/roundrobin/SatzJgJAnmeldung.h"

#include "tests/support/KvArtZeichnung.h"

#include <gtest/gtest.h>

namespace {

using kvtest::ArtFenster;

TEST(JgjZeichnung, TabelleUndPlan) {
    kvtest::PruefeArtZeichnungen({
        {SlotJgJ, 0, ArtFenster::Bereich,
         {{L"Tabelle", 18, 0, -31, 10, true}, {L"Pl.", 11, 0, 10, 40}, {L"Name", 11, 0, 40, 40}, {L"SP", 11, 0, 340, 40}}},
        {SlotJgJ, 0, ArtFenster::Haupt,
         {{L"noch 45 offene Partien von 45", 11, 0, -130, 70, true}, {L"offen", 11, 0, 0, 125}, {L"0  :  0", 11, 0}}},
        {SlotSatzJgJ, 0, ArtFenster::Bereich,
         {{L"Tabelle", 18, 0, -31, 10, true}, {L"Pl.", 11, 0, 10, 40}, {L"Name", 11, 0, 40, 40}}},
    });
}

} // namespace
