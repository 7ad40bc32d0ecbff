// Was die K.-o.-Arten zeichnen: die Köpfe der Spalten im Baum, Überschriften der Siege-Niederlagen-Stufe,
// mit Schrift und Ort.
#include "app/modes/knockout/KOAnmeldung.h"
#include "app/modes/knockout/xWeiterAnmeldung.h"

#include "tests/support/KvArtZeichnung.h"

#include <gtest/gtest.h>

namespace {

using kvtest::ArtFenster;

TEST(KOZeichnung, KoepfeUndUeberschriften) {
    kvtest::PruefeArtZeichnungen({
        {SlotKO, 0, ArtFenster::Haupt,
         {{L"Viertelfinale", kvtest::SollText::Keine, 0, 380, 10},
          {L"Halbfinale", kvtest::SollText::Keine, 0, 680, 10},
          {L"Finale", kvtest::SollText::Keine, 0, 980, 10}}},
        {SlotKO, 1, ArtFenster::Haupt, {{L"Runde 1", kvtest::SollText::Keine, 0, 380, 10}}},
        {SlotXWeiter, 0, ArtFenster::Haupt, {{L"2 Siege weiter - 2 Niederlagen raus", 18, 0, 0, 20}, {L"Teilnehmer", 18, 0}}},
    });
}

} // namespace
