/*
 * Keeps the decrypted content of a file in memory between Open and Close. Open has the header
 * checked, then LeseKoerper loads the body into Inhalt, takes the chain off and decrypts it.
 * Reads, writes and seeks then touch only Inhalt, where position 0 is the first content byte. For
 * a writable file, Close has SchreibeNeu encrypt Inhalt into a second file that takes the
 * original's place. DateiGroesse includes the 32 header bytes, the size of Inhalt does not.
 */
#include "kvcrypt/KvFileCrypt.h"

#include "kvcrypt/KvCryptKopf.h"
#include "gantrel/base/KvStringA.h"
#include "gantrel/base/KvStringW.h"

#include <cstring>

using namespace KvCryptKopf;

namespace {

constexpr unsigned long KeinByte = 0xFFFFFFFFul;
constexpr unsigned long long AlleBits = ~0ull;
constexpr unsigned long Stueck = 512;

inline bool Gescheitert(unsigned long ergebnis) {
    return ergebnis == 0 || ergebnis == KeinByte;
}

} // namespace

KvFileCrypt::KvFileCrypt()
    : DateiGroesse(0), CryptBlock{}, PasswortGesetzt(false), NurLesen(true), Entkettet(false) {}

KvFileCrypt::~KvFileCrypt() {
    // The result of Close is lost here, so a caller who needs to know whether saving worked must
    // call Close itself.
    if (KvFile::IsFileOpen()) Close();
    LeereSicher(Inhalt);
    SecureZeroMemory(CryptBlock, sizeof(CryptBlock));
}

void KvFileCrypt::SetPasswort(const char* passwort) {
    // Also allowed while a file is open: SchreibeNeu takes hash and encryption from Crypt, so the
    // file is then saved under the new password.
    if (Crypt.SetPasswort(passwort)) PasswortGesetzt = true;
}

int KvFileCrypt::Open(const wchar_t* /*pfad*/, unsigned /*modus*/, unsigned /*attribute*/,
                      KvTransaction* /*transaktion*/) {
    return 0;
}

int KvFileCrypt::Open(const wchar_t* pfad, unsigned modus, unsigned attribute) {
    if (!PasswortGesetzt || !pfad || KvFile::IsFileOpen()) return 0;
    Kopf kopf;
    bool nurLesen = false, oeffnen = false;
    if (!OeffneMitKopf(*this, Crypt, pfad, modus, attribute, true, kopf, nurLesen, oeffnen)) return 0;
    DateiGroesse = kopf.groesse;
    NurLesen = nurLesen;
    // The chain pass inside LeseKoerper starts from CryptBlock, so the block must be created
    // first.
    Erstelle_CryptBlock();
    LeseKoerper();
    return 1;
}

bool KvFileCrypt::LeseKoerper() {
    LeereSicher(Inhalt);
    Entkettet = false;
    KvFile::Seek(KopfGroesse, FILE_BEGIN);
    unsigned char puffer[Stueck];
    for (;;) {
        unsigned long gelesen = KvFile::Read(puffer, Stueck);
        if (Gescheitert(gelesen)) break;
        if (Gescheitert(Inhalt.Write(puffer, gelesen))) break;
    }
    Inhalt.SeektoBegin();
    // The chain lies over the encrypted bytes, so it has to come off before the blocks can be
    // decrypted. Even for an empty body this sets Entkettet, without which Close would not save.
    EmB(CryptBlock);
    // 50 content bytes arrive as two blocks, 64 bytes, with DateiGroesse at 82; since 64 + 32
    // exceeds 82, the content is then cut to 50.
    Crypt.Entschluessel(Inhalt);
    // Hinter der logischen Größe liegt nur Auffüllung.
    if (Inhalt.GetFileSize() + KopfGroesse > DateiGroesse) KuerzeSicher(Inhalt, DateiGroesse - KopfGroesse);
    Inhalt.SeektoBegin();
    return true;
}

int KvFileCrypt::Close() {
    int ergebnis = 1;
    // SchreibeNeu must run before Inhalt is wiped. It closes the original itself before the swap,
    // hence the second IsFileOpen check below.
    if (KvFile::IsFileOpen() && Entkettet && !NurLesen && !SchreibeNeu()) ergebnis = 0;
    if (KvFile::IsFileOpen()) KvFile::Close();
    LeereSicher(Inhalt);
    DateiGroesse = 0;
    Entkettet = false;
    SecureZeroMemory(CryptBlock, sizeof(CryptBlock));
    return ergebnis;
}

// Der neue Inhalt entsteht vollständig in einer Nachbardatei und ersetzt das Original erst
// danach: bricht das Schreiben ab, bleibt die alte Datei heil.
bool KvFileCrypt::SchreibeNeu() {
    KvStringW pfad = GetPath();
    const wchar_t* voll = pfad.getData();
    if (!voll || !*voll) return false;
    // Neben dem Original, damit das Ersetzen auf demselben Laufwerk bleibt; ein Rest eines
    // abgebrochenen Schließens wird dabei einfach überschrieben.
    KvStringW temp = pfad;
    temp += L".kvneu";

    unsigned long long laenge = Inhalt.GetFileSize();
    Kopf kopf;
    kopf.hash = Crypt.GetHash();
    kopf.groesse = laenge + KopfGroesse;
    // 50 content bytes give a header size of 82 but 32 + 81 / 32 * 32 = 96 bytes on disk, because
    // the last block is filled up.
    unsigned long long erwartet =
        KopfGroesse + (laenge + KvCrypt::BlockGroesse - 1) / KvCrypt::BlockGroesse * KvCrypt::BlockGroesse;

    bool ok;
    {
        KvFile neu;
        ok = neu.Open(temp.getData(), ModusErstellen | 2, FILE_ATTRIBUTE_NORMAL) != 0;
        ok = ok && Schreibe(neu, Crypt, kopf);
        Inhalt.SeektoBegin();
        ok = ok && Crypt.VerschluesselCBC(Inhalt, neu, 0);
        // Comparing the size on disk catches a body that was written only in part.
        ok = ok && neu.Flush() && neu.GetFileSize() == erwartet;
        if (neu.IsFileOpen()) neu.Close();
    }
    if (!ok) {
        ::DeleteFileW(temp.getData());
        return false;
    }
    // The original must be closed before it can be swapped, as neu already is. MoveFileExW is
    // tried only when ReplaceFileW fails.
    KvFile::Close();
    // Lässt sich das Original nicht ersetzen, bleibt die vollständige neue Fassung daneben liegen.
    return ::ReplaceFileW(voll, temp.getData(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) ||
           ::MoveFileExW(temp.getData(), voll, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

unsigned long KvFileCrypt::Read(void* puffer, unsigned long anzahl) {
    return Inhalt.Read(puffer, anzahl);
}

unsigned long KvFileCrypt::ReadString(KvStringA& text, unsigned long max) {
    return Inhalt.ReadString(text, max);
}

unsigned long KvFileCrypt::ReadString(KvStringW& text, unsigned long max) {
    return Inhalt.ReadString(text, max);
}

unsigned long KvFileCrypt::Write(const void* puffer, unsigned long anzahl) {
    if (NurLesen) return KeinByte;
    return Inhalt.Write(puffer, anzahl);
}

unsigned long long KvFileCrypt::WriteString(const char* text, unsigned long long max) {
    if (NurLesen) return AlleBits;
    return Inhalt.WriteString(text, max);
}

unsigned long long KvFileCrypt::WriteString(const wchar_t* text, unsigned long long max) {
    if (NurLesen) return AlleBits;
    return Inhalt.WriteString(text, max);
}

int KvFileCrypt::SetEndOfFile() {
    // Wie Write: eine nur zum Lesen geöffnete Datei wird auch im Speicher nicht gekürzt.
    if (NurLesen) return 0;
    // Was abgeschnitten wird, war Klartext: erst überschreiben, dann freigeben.
    unsigned long long position = Inhalt.GetPosition();
    // KuerzeSicher does nothing at or past the end, so this call shortens the content but does not
    // lengthen it.
    KuerzeSicher(Inhalt, position);
    Inhalt.Seek(static_cast<long long>(position), FILE_BEGIN);
    return 1;
}

unsigned long long KvFileCrypt::Seek(long long distanz, unsigned long methode) {
    return Inhalt.Seek(distanz, methode);
}

void KvFileCrypt::SeektoBegin() {
    Inhalt.SeektoBegin();
}

void KvFileCrypt::SeektoEnd() {
    Inhalt.SeektoEnd();
}

unsigned long long KvFileCrypt::GetPosition() {
    return Inhalt.GetPosition();
}

void KvFileCrypt::SchreibeDateiGroesse(unsigned long long groesse) {
    DateiGroesse = groesse;
    if (!KvFile::IsFileOpen()) return;
    SchreibeGroesse(*this, Crypt, groesse);
}

void KvFileCrypt::Erstelle_CryptBlock() {
    Crypt.ErstelleCryptBlock(CryptBlock);
}

void KvFileCrypt::EmB(unsigned char* block) {
    // Entkettet guards against a second pass, which would XOR the content again and garble it.
    if (!Entkettet) Kette(block, true);
}

void KvFileCrypt::VmB(unsigned char* block) {
    if (Entkettet) Kette(block, false);
}

// Nimmt die Kette vom Inhalt ab (abnehmen) oder legt sie wieder an; block läuft dabei mit.
void KvFileCrypt::Kette(unsigned char* block, bool abnehmen) {
    if (!block) return;
    // The pass starts at the current position, not at 0, so the caller must first seek to the
    // start of the content.
    unsigned long long start = Inhalt.GetPosition();
    unsigned char daten[KvCrypt::BlockGroesse];
    unsigned char alt[KvCrypt::BlockGroesse];
    for (;;) {
        unsigned long long position = Inhalt.GetPosition();
        unsigned long gelesen = Inhalt.Read(daten, KvCrypt::BlockGroesse);
        if (Gescheitert(gelesen)) break;
        Inhalt.Seek(static_cast<long long>(position), FILE_BEGIN);
        memcpy(alt, daten, gelesen);
        for (unsigned long i = 0; i < gelesen; ++i)
            daten[i] ^= block[i];
        // In both directions block carries the chained bytes on to the next block. Shown with
        // single bytes, start 0x0F and chained 0x3C 0x55: taking off gives 0x33 0x69, and putting
        // on turns these back into 0x3C 0x55.
        memcpy(block, abnehmen ? alt : daten, gelesen);
        if (Gescheitert(Inhalt.Write(daten, gelesen))) break;
    }
    SecureZeroMemory(daten, sizeof(daten));
    SecureZeroMemory(alt, sizeof(alt));
    Inhalt.Seek(static_cast<long long>(start), FILE_BEGIN);
    Entkettet = abnehmen;
}
