// Was die Ligaphase zeichnet: Titel und Kopfband ihrer Tabelle ("Name" und die Spaltentitel 5 rechts der
// anderen Tabellen), Stand und Status der Spiele eines Spieltags in Verdana 12, mit Schrift und Ort.
#include "app/modes/leaguephase/CL8Anmeldung.h"

#include "tests/support/KvArtZeichnung.h"

#include <gtest/gtest.h>

namespace {

using kvtest::ArtFenster;

TEST(CL8Zeichnung, TabelleUndSpieltag) {
    kvtest::PruefeArtZeichnungen({
        {SlotCL8SP, 0, ArtFenster::Bereich, {{L"Tabelle", 18, 0, kvtest::SollText::Keine, 10}, {L"Pl.", 11, 0, 10, 40},
                                         {L"Name", 11, 0, 45, 40}, {L"SP", 11, 0, 345, 40}, {L"G", 11, 0, 380, 40}}},
        {SlotCL8SP, 0, ArtFenster::Haupt, {{L"0  :  0", 12, 0}, {L"offen", 12, 0}}},
    });
}

} // namespace
