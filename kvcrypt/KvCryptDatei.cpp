// Durchläufe von KvCrypt über Dateien: an Ort und Stelle oder von einer Quelle in ein Ziel,
// ungekettet oder gekettet.
#include "kvcrypt/KvCrypt.h"

#include "gantrel/base/KvFile.h"

#include <cstring>

// Zurück geht es immer absolut: nicht jede KvFile-Art nimmt negative Abstände an.
namespace {

constexpr unsigned long KeinByte = 0xFFFFFFFFul;

// Ein Arbeitspuffer, der beim Verlassen überschrieben wird.
template <size_t N> struct GeheimPuffer {
    unsigned char daten[N] = {};
    ~GeheimPuffer() { SecureZeroMemory(daten, N); }
    // Wipes between blocks too: a short last block is then padded with zeros instead of leftovers
    // from the block before.
    void Leeren() { SecureZeroMemory(daten, N); }
};

// 0 bytes and KeinByte are treated alike: both end the loops, whether reading or writing.
inline bool Gescheitert(unsigned long ergebnis) {
    return ergebnis == 0 || ergebnis == KeinByte;
}

inline void Verknuepfe(unsigned char* ziel, const unsigned char* mit) {
    for (int i = 0; i < KvCrypt::BlockGroesse; ++i)
        ziel[i] ^= mit[i];
}

} // namespace

// The eight file overloads only fix direction and chaining. Data must be decrypted with the same
// Art it was encrypted with, since the chain changes the stored bytes.
bool KvCrypt::Verschluessel(KvFile& datei) {
    return AnOrt(datei, true, Art::Ungekettet);
}
bool KvCrypt::Entschluessel(KvFile& datei) {
    return AnOrt(datei, false, Art::Ungekettet);
}
bool KvCrypt::VerschluesselCBC(KvFile& datei) {
    return AnOrt(datei, true, Art::Gekettet);
}
bool KvCrypt::EntschluesselCBC(KvFile& datei) {
    return AnOrt(datei, false, Art::Gekettet);
}

bool KvCrypt::Verschluessel(KvFile& quelle, KvFile& ziel, unsigned long laenge) {
    return ZweiDateien(quelle, ziel, laenge, true, Art::Ungekettet);
}
bool KvCrypt::Entschluessel(KvFile& quelle, KvFile& ziel, unsigned long laenge) {
    return ZweiDateien(quelle, ziel, laenge, false, Art::Ungekettet);
}
bool KvCrypt::VerschluesselCBC(KvFile& quelle, KvFile& ziel, unsigned long laenge) {
    return ZweiDateien(quelle, ziel, laenge, true, Art::Gekettet);
}
bool KvCrypt::EntschluesselCBC(KvFile& quelle, KvFile& ziel, unsigned long laenge) {
    return ZweiDateien(quelle, ziel, laenge, false, Art::Gekettet);
}

// Ein Block mit seiner Kette: verschlüsselt wird vor dem Verketten, entschlüsselt nach dem Entketten.
void KvCrypt::BlockSchritt(unsigned char* block, unsigned char* kette, bool verschluesseln, Art art) {
    if (verschluesseln) {
        // The result can be ignored: AnOrt and ZweiDateien turn back before this point if no
        // password is set.
        Verschluessel(block);
        if (art == Art::Gekettet) {
            Verknuepfe(block, kette);
            memcpy(kette, block, BlockGroesse);
        }
        return;
    }
    if (art == Art::Gekettet) {
        // The ciphertext is needed as the next chain value, but unchaining overwrites it in the
        // block, so it is set aside first.
        GeheimPuffer<BlockGroesse> naechste;
        memcpy(naechste.daten, block, BlockGroesse);
        Verknuepfe(block, kette);
        memcpy(kette, naechste.daten, BlockGroesse);
    }
    Entschluessel(block);
}

// Ohne Passwort würde die leere S-Box die Daten unwiederbringlich zerstören: dann lieber nichts tun.
// Verschlüsselt wird ein angefangener Block ganz geschrieben, entschlüsselt nur, was gelesen wurde.
bool KvCrypt::AnOrt(KvFile& datei, bool verschluesseln, Art art) {
    if (!PasswortGesetzt || !datei.IsFileOpen()) return false;
    GeheimPuffer<BlockGroesse> block;
    GeheimPuffer<BlockGroesse> kette;
    if (art == Art::Gekettet) ErstelleCryptBlock(kette.daten);
    for (;;) {
        block.Leeren();
        // Reading moves the file position, so it is noted beforehand; the converted block must
        // overwrite the bytes it came from.
        unsigned long long position = datei.GetPosition();
        unsigned long gelesen = datei.Read(block.daten, BlockGroesse);
        if (Gescheitert(gelesen)) break;
        datei.Seek(static_cast<long long>(position), 0);
        BlockSchritt(block.daten, kette.daten, verschluesseln, art);
        // A 40-byte file grows to 64 bytes when encrypted: the second block holds 8 bytes, padded
        // with zeros. Decrypting leaves those 64 bytes, 24 zeros included; the true length is not
        // recorded here.
        if (Gescheitert(datei.Write(block.daten, verschluesseln ? BlockGroesse : gelesen))) break;
    }
    return true;
}

bool KvCrypt::ZweiDateien(KvFile& quelle, KvFile& ziel, unsigned long laenge, bool verschluesseln, Art art) {
    if (laenge > MaxLaenge) return false;
    if (!PasswortGesetzt || !quelle.IsFileOpen() || !ziel.IsFileOpen()) return false;
    if (laenge == 0) return Strom(quelle, ziel, verschluesseln, art);
    return Kopie(quelle, ziel, laenge, verschluesseln, art);
}

// Writes whole blocks in both directions, unlike AnOrt: 40 bytes read become 64 written. Both
// files run on from their current positions.
bool KvCrypt::Strom(KvFile& quelle, KvFile& ziel, bool verschluesseln, Art art) {
    GeheimPuffer<BlockGroesse> block;
    GeheimPuffer<BlockGroesse> kette;
    if (art == Art::Gekettet) ErstelleCryptBlock(kette.daten);
    for (;;) {
        block.Leeren();
        if (Gescheitert(quelle.Read(block.daten, BlockGroesse))) break;
        BlockSchritt(block.daten, kette.daten, verschluesseln, art);
        if (Gescheitert(ziel.Write(block.daten, BlockGroesse))) break;
    }
    return true;
}

// Copies the bytes unchanged first, then converts them in the target itself. The target must
// therefore be readable and seekable as well, and nothing else may follow the copied part, because
// AnOrt runs to the end of the file.
bool KvCrypt::Kopie(KvFile& quelle, KvFile& ziel, unsigned long laenge, bool verschluesseln, Art art) {
    unsigned long long start = ziel.GetPosition();
    // Beim Entschlüsseln gehören immer ganze Blöcke dazu.
    unsigned long long menge = laenge;
    // 40 becomes (40 + 31) / 32 * 32 = 64, while a multiple of 32 stays as it is.
    if (!verschluesseln) menge = (menge + BlockGroesse - 1) / BlockGroesse * BlockGroesse;
    GeheimPuffer<256> stueck;
    unsigned long long kopiert = 0;
    while (kopiert < menge) {
        unsigned long wunsch = static_cast<unsigned long>(menge - kopiert < 256 ? menge - kopiert : 256);
        // A source that ends early just ends the copy; what has arrived so far is still converted.
        unsigned long gelesen = quelle.Read(stueck.daten, wunsch);
        if (Gescheitert(gelesen)) break;
        unsigned long geschrieben = ziel.Write(stueck.daten, gelesen);
        if (Gescheitert(geschrieben)) break;
        kopiert += gelesen;
    }
    stueck.Leeren();
    ziel.Seek(static_cast<long long>(start), 0);
    return AnOrt(ziel, verschluesseln, art);
}
