// Was die Gruppenarten zeichnen: die Tabellen der Gruppen mit Titelkasten und Kopfband, die Reiter der
// Gruppen, mit Schrift und Ort.
#include "tests/support/KvArtZeichnung.h"

#include <gtest/gtest.h>

namespace {

using kvtest::ArtFenster;

TEST(GruppenZeichnung, TabellenUndReiter) {
    kvtest::PruefeArtZeichnungen({
        {SlotGruppen, 0, ArtFenster::Bereich,
         {{L"Gruppe A", 11, 0, 256, 6}, {L"Pl", 11, 0, 5, 35}, {L"Name", 11, 0, 40, 35}, {L"SP", 11, 0, 340, 35}}},
        {SlotGruppen, 0, ArtFenster::Haupt, {{L"Gruppe A", 8, 0}, {L"Gruppe B", 8, 0}}},
        {SlotSatzGrp, 0, ArtFenster::Bereich,
         {{L"Gruppe A", 11, 0, 256, 6}, {L"Pl", 11, 0, 5, 35}, {L"Name", 11, 0, 40, 35}, {L"SP", 11, 0, 340, 35}}},
    });
}

} // namespace
