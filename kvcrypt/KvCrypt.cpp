/*
 * Derives key tables from a password and uses them to turn 32-byte blocks into ciphertext and
 * back, in place. SetPasswort fills the hash first, then the key bytes and the password's S-box;
 * block calls return false until that has succeeded. Each block call copies the S-box into a
 * working table, which the rounds rotate together with its inverse. Decryption runs the steps of a
 * round backwards, so a change on one side needs its exact inverse on the other. The working
 * tables are members, so one object must not process two blocks at the same time.
 */
#include "kvcrypt/KvCrypt.h"

#include "gantrel/base/KvStringA.h"

#include <cstring>

// Die folgenden Tabellen und das Ersatzbyte sind einmal festgelegt und dürfen sich nie ändern:
// sie bestimmen den Schlüsseltext jeder vorhandenen Datei.
const unsigned char KvCrypt::SBOX[16][16] = {
    {0x26, 0x0C, 0x61, 0x95, 0x54, 0x6F, 0xE0, 0xFA, 0x7E, 0xDC, 0xFC, 0x27, 0x99, 0xCE, 0x39, 0x1A},
    {0xAB, 0x3B, 0x7A, 0xE4, 0x31, 0x48, 0xBA, 0xAA, 0x40, 0x38, 0x5E, 0x77, 0x86, 0xEB, 0x4A, 0x16},
    {0x00, 0x3F, 0x05, 0xDA, 0xE3, 0x4F, 0xF1, 0xED, 0xFD, 0x87, 0x22, 0x0A, 0xA7, 0x6C, 0x7C, 0xC3},
    {0xB2, 0xB4, 0x6A, 0x51, 0x64, 0x58, 0x8F, 0x5B, 0x8E, 0x32, 0xD8, 0x3C, 0xD9, 0x25, 0xFE, 0x13},
    {0xA1, 0x2D, 0x83, 0x11, 0xE5, 0x7B, 0xD5, 0xAD, 0xC5, 0xC2, 0x02, 0x49, 0x3E, 0x7F, 0x04, 0x55},
    {0x9B, 0x63, 0x7D, 0x93, 0x52, 0xF2, 0x6B, 0x23, 0xF8, 0x5F, 0x72, 0x81, 0x19, 0xEE, 0xEC, 0x8B},
    {0xDE, 0xF6, 0x47, 0xE6, 0x65, 0x6E, 0xAE, 0xD1, 0xBD, 0xD3, 0x03, 0x44, 0xC0, 0x18, 0xB5, 0x15},
    {0x80, 0xF4, 0x36, 0x21, 0x90, 0xDF, 0xD6, 0x70, 0x75, 0xC9, 0x30, 0xF3, 0xA4, 0x20, 0x78, 0x88},
    {0x45, 0x71, 0xB6, 0x74, 0x46, 0x29, 0x28, 0x62, 0x9A, 0xC6, 0x0B, 0x98, 0x6D, 0x76, 0xCF, 0x79},
    {0xA8, 0x69, 0xF7, 0x94, 0x41, 0x42, 0x5A, 0xFB, 0xF9, 0x96, 0xC4, 0x3A, 0x66, 0x9F, 0x97, 0xB8},
    {0x5D, 0x53, 0xB7, 0x01, 0x2E, 0x17, 0xEF, 0xCC, 0xBB, 0xBE, 0x89, 0x34, 0xA3, 0x0E, 0xD7, 0xBF},
    {0x59, 0x5C, 0x24, 0x43, 0x8A, 0x1F, 0x67, 0x82, 0xB3, 0xE7, 0xD2, 0xCA, 0x2C, 0x9E, 0x56, 0xCB},
    {0xB0, 0xDB, 0x35, 0x60, 0x4D, 0x0D, 0x4B, 0xA5, 0xDD, 0xD4, 0xBC, 0x9C, 0xB1, 0x73, 0x50, 0x1C},
    {0xA2, 0x91, 0x33, 0xA9, 0x37, 0xC1, 0xF0, 0xA0, 0xCD, 0x85, 0xC8, 0xAC, 0x07, 0xE2, 0x1B, 0x2B},
    {0x10, 0xC7, 0xFF, 0x68, 0x84, 0x08, 0x92, 0xB9, 0xE9, 0x9D, 0x1D, 0x1E, 0xEA, 0x06, 0x8C, 0xA6},
    {0x0F, 0x8D, 0xD0, 0x4C, 0x14, 0xAF, 0xE8, 0xF5, 0x2A, 0x3D, 0x09, 0xE1, 0x12, 0x57, 0x4E, 0x2F},
};

// Je Auswahl bilden die 16 Paare eine Zerlegung der 32 Blockpositionen: ein Tauschschritt hebt
// sich selbst auf.
const int KvCrypt::Tauschindex1[16] = {15, 29, 10, 7, 19, 22, 0, 6, 12, 30, 16, 1, 3, 24, 5, 23};
const int KvCrypt::Tauschindex2[16] = {27, 21, 25, 2, 8, 14, 31, 4, 9, 20, 11, 17, 26, 18, 28, 13};
const int KvCrypt::Tauschindex3[16] = {13, 8, 17, 18, 26, 25, 11, 21, 31, 2, 27, 28, 9, 20, 14, 4};
const int KvCrypt::Tauschindex4[16] = {16, 15, 10, 12, 29, 13, 31, 24, 14, 4, 23, 7, 5, 3, 17, 25};
const int KvCrypt::Tauschindex5[16] = {20, 27, 9, 28, 6, 19, 8, 22, 30, 18, 0, 21, 26, 2, 1, 11};
const int KvCrypt::Tauschindex6[16] = {21, 30, 19, 6, 27, 26, 1, 20, 2, 0, 28, 11, 8, 22, 18, 9};

const unsigned char KvCrypt::NullErsatz = 0xA5;

namespace {

// Schlüsselposition weiterzählen; hinter Position 512 (dem Nullbyte) geht es bei 1 weiter.
inline int NaechstePosition(int p) {
    return p < KvCrypt::SchluesselLaenge ? p + 1 : 1;
}

} // namespace

KvCrypt::KvCrypt()
    : Schluessel{}, Hash(0), SBoxSchluessel{}, InvSBox{}, SBoxRunde{}, PasswortGesetzt(false) {}

KvCrypt::KvCrypt(const KvCrypt& andere) : KvCrypt() {
    *this = andere;
}

KvCrypt& KvCrypt::operator=(const KvCrypt& andere) {
    if (this == &andere) return *this;
    memcpy(Schluessel, andere.Schluessel, sizeof(Schluessel));
    Hash = andere.Hash;
    memcpy(SBoxSchluessel, andere.SBoxSchluessel, sizeof(SBoxSchluessel));
    memcpy(InvSBox, andere.InvSBox, sizeof(InvSBox));
    memcpy(SBoxRunde, andere.SBoxRunde, sizeof(SBoxRunde));
    PasswortGesetzt = andere.PasswortGesetzt;
    return *this;
}

KvCrypt::~KvCrypt() {
    Wische();
}

void KvCrypt::Wische() {
    SecureZeroMemory(Schluessel, sizeof(Schluessel));
    SecureZeroMemory(&Hash, sizeof(Hash));
    SecureZeroMemory(SBoxSchluessel, sizeof(SBoxSchluessel));
    SecureZeroMemory(InvSBox, sizeof(InvSBox));
    SecureZeroMemory(SBoxRunde, sizeof(SBoxRunde));
}

bool KvCrypt::SetPasswort(const char* passwort) {
    if (!passwort || !*passwort) return false;
    size_t laenge = strlen(passwort);
    // Erst in einer Kopie rechnen: bei einem Fehler bleibt das Objekt, wie es war.
    KvCrypt neu;
    const unsigned char* text = reinterpret_cast<const unsigned char*>(passwort);
    // HashRoh has to run first: ExpandRoh seeds its random generator with Hash.
    if (!neu.HashRoh(text, laenge) || !neu.ExpandRoh(text, laenge)) return false;
    neu.PasswortGesetzt = true;
    *this = neu;
    return true;
}

// Demands at least one ASCII capital, one small letter and one digit, in any order: "Ab1" passes,
// "abc1" fails. Length is not checked, and SetPasswort does not call this test.
bool KvCrypt::TestePasswort(KvStringA& passwort) {
    const char* text = passwort.getData();
    if (!text) return false;
    bool gross = false, klein = false, ziffer = false;
    for (; *text; ++text) {
        char c = *text;
        if (c >= 'A' && c <= 'Z')
            gross = true;
        else if (c >= 'a' && c <= 'z')
            klein = true;
        else if (c >= '0' && c <= '9')
            ziffer = true;
    }
    return gross && klein && ziffer;
}

// Start value of the chain: key bytes 480 to 511, each XORed with the lowest hash byte. It depends
// on the password alone, so decryption rebuilds it without reading it from the file.
bool KvCrypt::ErstelleCryptBlock(unsigned char* block) {
    if (!block || !PasswortGesetzt) return false;
    unsigned char niedrig = static_cast<unsigned char>(Hash & 0xFF);
    for (int i = 0; i < BlockGroesse; ++i)
        block[i] = Schluessel[480 + i] ^ niedrig;
    return true;
}

bool KvCrypt::Bildehash(KvStringA& passwort) {
    const char* text = passwort.getData();
    if (!text) return false;
    return HashRoh(reinterpret_cast<const unsigned char*>(text), passwort.getCount());
}

// Needs the Hash of the same password, so Bildehash comes first. Neither of the two sets
// PasswortGesetzt.
bool KvCrypt::ExpandPasswort(KvStringA& passwort) {
    const char* text = passwort.getData();
    if (!text) return false;
    return ExpandRoh(reinterpret_cast<const unsigned char*>(text), passwort.getCount());
}

// Folds neighbouring bytes into a number that wraps modulo 2^64; unsigned arithmetic keeps that
// overflow defined. "AB" gives 65 * (0 + 66) = 4290, "ABC" goes on with 4290 + 66 * (4290 + 67) =
// 291852. A single character has no neighbour and gives 0.
bool KvCrypt::HashRoh(const unsigned char* s, size_t laenge) {
    if (!s || laenge == 0) return false;
    unsigned long long h = 0;
    for (size_t i = 0; i + 1 < laenge; ++i)
        h = h + s[i] * (h + s[i + 1]);
    Hash = static_cast<long long>(h);
    return true;
}

bool KvCrypt::ExpandRoh(const unsigned char* passwort, size_t laenge) {
    if (!passwort || laenge == 0) return false;
    memset(Schluessel, 0, sizeof(Schluessel));
    // Arbeitstext: erst das Passwort, nach jedem Durchlauf die bisher erzeugten Schlüsselbytes.
    unsigned char kopie[SchluesselLaenge];
    const unsigned char* w = passwort;
    size_t n = laenge, i = 0;
    int a = 1;
    for (int j = 0; j < SchluesselLaenge; ++j) {
        // The test i < n also covers a one-character password: its first refill happens at j = 0
        // and holds no bytes, so 0 is taken instead of an unset byte.
        unsigned char b = i < n ? w[i] : 0;
        ++i;
        if (i >= n) {
            i = 0;
            memcpy(kopie, Schluessel, j);
            w = kopie;
            n = j;
        }
        unsigned char c = i < n ? w[i] : 0;
        // For "AB" at j = 0: ROL(0x41, 1) is 0x82, shifted 0x104; XOR with 0x41 + 0x42 = 0x83
        // gives 0x187, and the cast keeps 0x87. The replacement for 0 below keeps all 512 key
        // bytes nonzero.
        unsigned char t = static_cast<unsigned char>((ROL(b, a) << 1) ^ (b + c));
        Schluessel[j] = t ? t : NullErsatz;
        a = a == 4 ? 1 : a + 1;
    }
    SecureZeroMemory(kopie, sizeof(kopie));

    // The low four bits of key byte 2 pick one of the first 16 key bytes, whose low two bits give
    // a rotation of 0 to 3. Complement and rotation are one-to-one, so distinct table values stay
    // distinct.
    int s = Schluessel[Schluessel[2] & 15] & 3;
    const unsigned char* basis = &SBOX[0][0];
    for (int k = 0; k < 256; ++k)
        SBoxSchluessel[k] = ROL(static_cast<unsigned char>(~basis[k]), s);

    // 256 verschiedene Werte ziehen; die Bits 16 bis 23 des Generators durchlaufen binnen 2^24
    // Schritten jeden Wert, die Schleife endet also sicher.
    Zufall zufall(static_cast<unsigned int>(Hash & 0xFFFFFFFF));
    unsigned char folge[256];
    bool gezogen[256] = {};
    for (int k = 0; k < 256; ++k) {
        int v;
        do {
            v = zufall.Naechste() % 256;
        } while (gezogen[v]);
        gezogen[v] = true;
        folge[k] = static_cast<unsigned char>(v);
    }
    // Swaps only move entries, so no value is lost or doubled. Each swap sees the result of those
    // before it, so the ascending order of k is part of the outcome.
    for (int k = 0; k < 256; ++k) {
        unsigned char tmp = SBoxSchluessel[k];
        SBoxSchluessel[k] = SBoxSchluessel[folge[k]];
        SBoxSchluessel[folge[k]] = tmp;
    }
    SecureZeroMemory(folge, sizeof(folge));
    for (int k = 0; k < 256; ++k)
        InvSBox[SBoxSchluessel[k]] = static_cast<unsigned char>(k);
    return true;
}

// Must follow each change of SBoxRunde, otherwise TauschemitInvSBox undoes a different table. If
// SBoxRunde[3] is 200, InvSBox[200] becomes 3.
void KvCrypt::BaueInvSBox() {
    for (int k = 0; k < 256; ++k)
        InvSBox[SBoxRunde[k]] = static_cast<unsigned char>(k);
}

// Starts every block from the password's S-box again, so the result does not depend on blocks
// handled before. Encryption passes 0, decryption 16, the rotation at which encryption stops.
void KvCrypt::CopySBoxen(int n) {
    memcpy(SBoxRunde, SBoxSchluessel, sizeof(SBoxRunde));
    RolSBox(n);
}

// Entry k takes the old entry k + n: with n = 1 entry 0 moves to the end. For n = 0 the table
// stays, but the inverse is still rebuilt to fit it.
void KvCrypt::RolSBox(int n) {
    // n Schritte nach links sind eine Drehung um n mod 256.
    if (n > 0) {
        int schritte = n % 256;
        unsigned char tmp[256];
        for (int k = 0; k < 256; ++k)
            tmp[k] = SBoxRunde[(k + schritte) % 256];
        memcpy(SBoxRunde, tmp, sizeof(tmp));
        SecureZeroMemory(tmp, sizeof(tmp));
    }
    BaueInvSBox();
}

void KvCrypt::RorSBox() {
    unsigned char letzter = SBoxRunde[255];
    memmove(SBoxRunde + 1, SBoxRunde, 255);
    SBoxRunde[0] = letzter;
    BaueInvSBox();
}

void KvCrypt::TauschemitSBox(unsigned char* block) {
    if (!block) return;
    for (int i = 0; i < BlockGroesse; ++i)
        block[i] = SBoxRunde[block[i]];
}

void KvCrypt::TauschemitInvSBox(unsigned char* block) {
    if (!block) return;
    for (int i = 0; i < BlockGroesse; ++i)
        block[i] = InvSBox[block[i]];
}

// Uses 32 key bytes from 32 * runde on, so round 15 reads 480 to 511; rounds outside 0 to 15 fall
// back to the start. A byte 0x81 with key byte 0x05 is rotated left by 0x05 & 3 = 1 to 0x03 and
// XORed to 0x06.
void KvCrypt::LinksXOR(unsigned char* block, int runde) {
    if (!block) return;
    int p = (runde < 0 || 32 * runde > 480) ? 0 : 32 * runde;
    for (int i = 0; i < BlockGroesse; ++i) {
        unsigned char k = Schluessel[p];
        block[i] = ROL(block[i], k & 3) ^ k;
        p = NaechstePosition(p);
    }
}

// The order inside the byte is reversed as well: XOR first, then rotate right, so 0x06 with key
// byte 0x05 becomes 0x03 and then 0x81. Step 0 walks from key byte 511 down to 480.
void KvCrypt::RechtsXOR(unsigned char* block, int schritt) {
    if (!block) return;
    // Gegenstück zu LinksXOR(15 - schritt): dieselben 32 Schlüsselbytes rückwärts.
    int q = (schritt < 0 || schritt > 15) ? 31 : 511 - 32 * schritt;
    for (int x = BlockGroesse - 1; x >= 0; --x) {
        unsigned char k = Schluessel[q];
        block[x] = ROR(block[x] ^ k, k & 3);
        --q;
    }
}

void KvCrypt::RolPuffer(unsigned char* block) {
    if (!block) return;
    unsigned char erster = block[0];
    memmove(block, block + 1, BlockGroesse - 1);
    block[BlockGroesse - 1] = erster;
}

void KvCrypt::RorPuffer(unsigned char* block) {
    if (!block) return;
    unsigned char letzter = block[BlockGroesse - 1];
    memmove(block + 1, block, BlockGroesse - 1);
    block[0] = letzter;
}

// Swaps 16 pairs picked by runde % 4: round 6 takes tables 4 and 5, and its first pair is
// positions 16 and 20. Decryption must pass the same round number. A negative remainder falls back
// to selection 0.
void KvCrypt::TauscheEintraege(unsigned char* block, int runde) {
    if (!block) return;
    static const int* const links[4] = {Tauschindex1, Tauschindex1, Tauschindex4, Tauschindex4};
    static const int* const rechts[4] = {Tauschindex2, Tauschindex3, Tauschindex5, Tauschindex6};
    int auswahl = runde % 4;
    if (auswahl < 0) auswahl = 0;
    for (int k = 0; k < 16; ++k) {
        unsigned char& a = block[links[auswahl][k]];
        unsigned char& b = block[rechts[auswahl][k]];
        unsigned char tmp = a;
        a = b;
        b = tmp;
    }
}

// A count of 8 is masked to 0, and the opposite shift of 8 as well, so the byte comes back
// unchanged. 0x81 rotated by 1 gives 0x03.
unsigned char KvCrypt::ROL(unsigned char wert, int n) {
    if (n <= 0) return wert;
    n &= 7;
    return static_cast<unsigned char>((wert << n) | (wert >> ((8 - n) & 7)));
}

unsigned char KvCrypt::ROR(unsigned char wert, int n) {
    if (n <= 0) return wert;
    n &= 7;
    return static_cast<unsigned char>((wert >> n) | (wert << ((8 - n) & 7)));
}

bool KvCrypt::Verschluessel(unsigned char* block) {
    if (!block || !PasswortGesetzt) return false;
    CopySBoxen(0);
    for (int r = 0; r < 16; ++r) {
        TauschemitSBox(block);
        RolSBox(1);
        LinksXOR(block, r);
        RolPuffer(block);
        LinksXOR(block, r);
        TauscheEintraege(block, r);
        LinksXOR(block, r);
        RolPuffer(block);
        LinksXOR(block, r);
        TauschemitSBox(block);
        LinksXOR(block, r);
        RolPuffer(block);
        LinksXOR(block, r);
        TauscheEintraege(block, r);
        LinksXOR(block, r);
    }
    return true;
}

bool KvCrypt::Entschluessel(unsigned char* block) {
    if (!block || !PasswortGesetzt) return false;
    CopySBoxen(16);
    for (int i = 0; i < 16; ++i) {
        int r = 15 - i;
        RechtsXOR(block, i);
        TauscheEintraege(block, r);
        RechtsXOR(block, i);
        RorPuffer(block);
        RechtsXOR(block, i);
        TauschemitInvSBox(block);
        RechtsXOR(block, i);
        RorPuffer(block);
        RechtsXOR(block, i);
        TauscheEintraege(block, r);
        RechtsXOR(block, i);
        RorPuffer(block);
        RechtsXOR(block, i);
        // Has to stand between the two inverse substitutions: encryption made the second one of
        // round r with rotation r + 1, the first with r.
        RorSBox();
        TauschemitInvSBox(block);
    }
    return true;
}
