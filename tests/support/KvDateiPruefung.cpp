/*
 * Replaces the global allocation operators of the test program so that the largest single request
 * is recorded, and runs a file reader against damaged copies of a good file. The allocation peak
 * is shared state that GroessteAnforderung reads and clears, so a measurement needs one call just
 * before the read and one just after. The good file is read first and its fingerprint becomes the
 * baseline. Shortened files, overwritten counters and flipped bytes then pass through one common
 * lambda that judges each read against that baseline.
 */
#include "tests/support/KvDateiPruefung.h"

#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <new>

// new und new[] des Testprogramms laufen hier durch, damit die Prüfung die größte Anforderung sieht.
namespace {

size_t g_Groesste = 0;

// The size is recorded before malloc runs, so a huge request counts even when it fails. Zero bytes
// become one because malloc(0) may return null, which callers would take for a failure.
void* Hole(size_t groesse) {
    if (groesse > g_Groesste) g_Groesste = groesse;
    return std::malloc(groesse ? groesse : 1);
}

} // namespace

// Ohne Speicher endet ein Testprogramm ohnehin; ein Nullzeiger darf hier nicht zurückkommen.
void* operator new(size_t groesse) {
    void* p = Hole(groesse);
    if (!p) std::abort();
    return p;
}
void* operator new[](size_t groesse) {
    void* p = Hole(groesse);
    if (!p) std::abort();
    return p;
}
void* operator new(size_t groesse, const std::nothrow_t&) noexcept {
    return Hole(groesse);
}
void* operator new[](size_t groesse, const std::nothrow_t&) noexcept {
    return Hole(groesse);
}
// All forms of delete end in free because all forms of new take their memory from malloc; the two
// sides can only be changed together.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace kvtest {

size_t GroessteAnforderung() {
    const size_t g = g_Groesste;
    g_Groesste = 0;
    return g;
}

namespace {

// Writes the lowest byte first: -2 with width 4 becomes FE FF FF FF.
void Setze(std::vector<unsigned char>& d, const ZaehlerStelle& s, long long wert) {
    for (int b = 0; b < s.Breite && s.Offset + b < d.size(); ++b)
        d[s.Offset + b] = static_cast<unsigned char>(static_cast<unsigned long long>(wert) >> (8 * b));
}

// Reads without a bounds check, so the caller must first compare offset plus width with the size.
// Width 4 goes through int to keep the sign: FF FF FF FF gives -1, not 4294967295.
long long Wert(const std::vector<unsigned char>& d, const ZaehlerStelle& s) {
    unsigned long long w = 0;
    for (int b = s.Breite - 1; b >= 0; --b) w = (w << 8) | d[s.Offset + b];
    return s.Breite == 4 ? static_cast<int>(w) : static_cast<long long>(w);
}

} // namespace

DateiBilanz PruefeBeschaedigteDateien(const std::vector<unsigned char>& gut, const DateiPruefung& p,
                                      const std::wstring& gutPfad, const std::wstring& versuchPfad) {
    DateiBilanz bilanz;
    // Without a readable good file there is no baseline, so the run ends with all counts at zero.
    if (!SchreibeDatei(gutPfad, gut.data(), gut.size()) || !p.Lese(gutPfad)) {
        ADD_FAILURE() << "die gute Datei wird nicht gelesen";
        return bilanz;
    }
    if (p.Stimmig && !p.Stimmig()) ADD_FAILURE() << "die gute Datei besteht die eigene Prüfung nicht";
    const std::string vorher = p.Abdruck();
    auto versuche = [&](const std::vector<unsigned char>& daten, const std::string& was, bool gekuerzt) {
        SCOPED_TRACE(was);
        ++bilanz.Versuche;
        if (!SchreibeDatei(versuchPfad, daten.data(), daten.size())) {
            ADD_FAILURE() << "Testdatei nicht geschrieben";
            return;
        }
        // Discards the peak left by building and writing the variant, so that the next call
        // measures the read alone.
        GroessteAnforderung();
        const bool angenommen = p.Lese(versuchPfad);
        EXPECT_LE(GroessteAnforderung(), p.MaxAnforderung);
        if (!angenommen) {
            ++bilanz.Abgelehnt;
            EXPECT_EQ(p.Abdruck(), vorher) << "das Ziel hat sich beim Ablehnen geändert";
            return;
        }
        ++bilanz.Angenommen;
        EXPECT_FALSE(gekuerzt && p.KuerzungenAblehnen) << "eine gekürzte Datei wurde angenommen";
        if (p.Stimmig) {
            if (p.Stimmig())
                ++bilanz.Stimmig;
            else
                ADD_FAILURE() << "angenommen, aber in sich nicht stimmig";
        }
        // Must run before the good file is read again, while the target still holds the altered
        // content.
        if (p.PruefeStimmig) p.PruefeStimmig();
        // Weiter mit einem Ziel im alten Stand: erneut die gute Datei lesen.
        if (!p.Lese(gutPfad) || p.Abdruck() != vorher)
            ADD_FAILURE() << "die gute Datei stellt das Ziel nicht wieder her";
    };

    // A step of zero would never advance the loop.
    const size_t kuerzung = p.KuerzungSchritt > 0 ? p.KuerzungSchritt : 1;
    for (size_t laenge = 0; laenge < gut.size(); laenge += kuerzung, ++bilanz.Kuerzungen)
        versuche(std::vector<unsigned char>(gut.begin(), gut.begin() + laenge),
                 "gekürzt auf " + std::to_string(laenge) + " Bytes", true);

    for (const ZaehlerStelle& s : p.Zaehler) {
        if (s.Offset + s.Breite > gut.size()) {
            ADD_FAILURE() << s.Name << " liegt hinter dem Dateiende";
            continue;
        }
        const long long echt = Wert(gut, s);
        // Dazu Werte, deren Produkt mit einer kleinen Zahl überläuft und wieder echt aussieht.
        const long long halb = s.Breite == 4 ? 1LL << 30 : 1LL << 62;
        // Flips the top bit; unsigned arithmetic avoids signed overflow. With width 4, 3 becomes
        // -2147483645, and doubled in 32 bits that is 6 again, just like 3 * 2.
        const long long umlauf =
            s.Breite == 4
                ? static_cast<int>(static_cast<unsigned>(echt) + 0x80000000u)
                : static_cast<long long>(static_cast<unsigned long long>(echt) + 0x8000000000000000ull);
        const long long riesig[] = {0x7FFFFFFFLL, -0x80000000LL, 0x7FFFFFFFFFFFFFFFLL, 0x100000000LL};
        const long long werte[] = {-1, -2, echt + 1, echt - 1, echt + halb, umlauf,
                                   riesig[0], riesig[1], riesig[2], riesig[3]};
        for (long long w : werte) {
            // Writing the real value would leave the file intact, and a value beyond 32 bits would
            // be cut down to a different number than the trace names.
            if (w == echt || (s.Breite == 4 && (w > 0x7FFFFFFFLL || w < -0x80000000LL))) continue;
            std::vector<unsigned char> d(gut);
            Setze(d, s, w);
            versuche(d, std::string(s.Name) + " = " + std::to_string(w), false);
        }
    }

    // Im Kopf jedes Byte ganz und im untersten Bit (eine Zahl eins daneben), dahinter in Schritten.
    const size_t schritt = p.KippSchritt ? p.KippSchritt : 1;
    for (size_t i = 0; i < gut.size(); ++i) {
        const bool kopf = i < p.KopfBytes;
        // With KopfBytes 16 and a step of 10, the bytes tried after the header are 16, 26, 36 and
        // so on.
        if (!kopf && (i - p.KopfBytes) % schritt != 0) continue;
        for (unsigned char maske : {0xFF, 0x01}) {
            if (maske == 0x01 && !kopf) break;
            std::vector<unsigned char> d(gut);
            d[i] ^= maske;
            versuche(d, "Byte " + std::to_string(i) + " mit " + std::to_string(maske) + " gekippt", false);
        }
    }
    std::printf("[ Bilanz  ] %s: %d Varianten, %d abgelehnt, %d angenommen, davon %d stimmig\n", p.Name,
                bilanz.Versuche, bilanz.Abgelehnt, bilanz.Angenommen, bilanz.Stimmig);
    std::fflush(stdout);
    return bilanz;
}

} // namespace kvtest
