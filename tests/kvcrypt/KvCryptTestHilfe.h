// Hilfe für die Tests rund um KvCrypt: der gekettete Schlüsseltext, nachgerechnet über die
// Einzelschritte, gegen den die Durchläufe und die Dateiklassen geprüft werden.
#pragma once

#include "kvcrypt/KvCrypt.h"

#include <cstring>
#include <vector>

namespace kvcrypttest {

// C(i) = E(P(i)) XOR C(i-1), C(-1) = Startblock des Passworts; der letzte Block mit Nullen
// aufgefüllt. Leer, wenn kein Passwort gesetzt ist.
inline std::vector<unsigned char> Gekettet(KvCrypt& c, std::vector<unsigned char> klar) {
    constexpr size_t B = KvCrypt::BlockGroesse;
    unsigned char kette[B];
    if (!c.ErstelleCryptBlock(kette)) return {};
    klar.resize((klar.size() + B - 1) / B * B, 0);
    for (size_t i = 0; i < klar.size(); i += B) {
        unsigned char* block = klar.data() + i;
        c.Verschluessel(block);
        for (size_t k = 0; k < B; ++k)
            block[k] ^= kette[k];
        memcpy(kette, block, B);
    }
    return klar;
}

} // namespace kvcrypttest
