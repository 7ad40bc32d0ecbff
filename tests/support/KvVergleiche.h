// Prüft die sechs Vergleichsoperatoren eines Werts auf einmal gegen eine Zeile einer Falltabelle.
#pragma once

#include <gtest/gtest.h>

namespace kvtest {

// e trägt die erwarteten Ergebnisse in den Feldern gleich, ungleich, kleiner, kleinergleich,
// groesser und groessergleich; was nennt in der Meldung, welche Form verglichen wurde.
template <class L, class R, class E> void PruefeVergleiche(const char* was, L& l, const R& r, const E& e) {
    SCOPED_TRACE(was);
    EXPECT_EQ(l == r, e.gleich);
    EXPECT_EQ(l != r, e.ungleich);
    EXPECT_EQ(l < r, e.kleiner);
    EXPECT_EQ(l <= r, e.kleinergleich);
    EXPECT_EQ(l > r, e.groesser);
    EXPECT_EQ(l >= r, e.groessergleich);
}

} // namespace kvtest
