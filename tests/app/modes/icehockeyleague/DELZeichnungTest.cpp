// Was die Eishockeyliga zeichnet: Titel und Kopfband der Tabelle, Stand und Status der Spiele eines
// Spieltags, mit Schrift und Ort.
#include "app/modes/icehockeyleague/DELAnmeldung.h"

#include "tests/support/KvArtZeichnung.h"

#include <gtest/gtest.h>

namespace {

using kvtest::ArtFenster;

TEST(DELZeichnung, TabelleUndSpieltag) {
    kvtest::PruefeArtZeichnungen({
        {SlotDEL, 0, ArtFenster::Bereich,
         {{L"Tabelle", 18, 0, -31, 10, true}, {L"Pl.", 11, 0, 10, 40}, {L"Name", 11, 0, 40, 40}}},
        {SlotDEL, 0, ArtFenster::Haupt, {{L"0 : 0 (0:0 ; 0:0 ; 0:0)", 11, 0}, {L"offen", 11, 0, 0, 125}}},
    });
}

} // namespace
