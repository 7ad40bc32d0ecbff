// Was die Eishockeyarten zeichnen: die Tabelle der Ligaphase mit Titel und Kopfband, Titel und Spiele der
// Spieltage und Runden, die Reiter der Gruppen, mit Schrift und Ort.
#include "app/modes/icehockey/EishockeyAnmeldung.h"

#include "tests/support/KvArtZeichnung.h"

#include <gtest/gtest.h>

namespace {

using kvtest::ArtFenster;

TEST(EishockeyZeichnung, TabellenUndSpiele) {
    kvtest::PruefeArtZeichnungen({
        {SlotChl, 0, ArtFenster::Bereich,
         {{L"Tabelle", 18, 0, -31, 10, true}, {L"Pl.", 11, 0, 10, 40}, {L"Name", 11, 0, 40, 40}}},
        {SlotChl, 0, ArtFenster::Haupt, {{L"Spieltag 1", 18, 0}, {L"0 : 0 (0:0 ; 0:0 ; 0:0)", 11, 0}, {L"offen", 11, 0}}},
        {SlotEishockeyGruppe, 0, ArtFenster::Haupt, {{L"Gruppe A", 8, 0}, {L"Gruppe B", 8, 0}}},
        {SlotEishockeyRunden, 0, ArtFenster::Haupt, {{L"0:0 (0:0 ; 0:0 ; 0:0)", 11, 0}, {L"offen", 11, 0, 0, 165}}},
    });
}

} // namespace
