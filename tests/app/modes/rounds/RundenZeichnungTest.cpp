// Was die Rundenarten zeichnen: Zustandszeile und Stand der Spiele einer Runde, mit Schrift und Ort.
#include "app/modes/rounds/RundenAnmeldung.h"

#include "tests/support/KvArtZeichnung.h"

#include <gtest/gtest.h>

namespace {

using kvtest::ArtFenster;

TEST(RundenZeichnung, SpieleEinerRunde) {
    kvtest::PruefeArtZeichnungen({
        {SlotRnd, 0, ArtFenster::Haupt, {{L"Partie unvollständig Zeit:", 11, 0, 0, 100}, {L"0  :  0", 11, 0, 0, 100}}},
        {SlotRndHR, 0, ArtFenster::Haupt, {{L"0 : 0", 11, 0}}},
        {SlotSatzTurnier, 0, ArtFenster::Haupt, {{L"Start am ", 11, 0}, {L"gesamt 0:0", 11, 0}}},
    });
}

} // namespace
