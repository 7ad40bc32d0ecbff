/*
 * Gives access to an encrypted file through one decrypted window of up to 4096 bytes in Inhalt.
 * PufferFuellen loads the window around the current position, and PufferLeeren writes it back and
 * wipes it; reading, writing, seeking and truncating are built on these two. While Inhalt is
 * empty, KvFile's own file position counts; while it is filled, the position is FensterStart plus
 * the position in Inhalt. For a writable file Open takes the chain off the body on disk and Close
 * puts it back, with the mark in the header set in between.
 */
#include "kvcrypt/KvFileCrypt2.h"

#include "kvcrypt/KvCryptKopf.h"

#include <cstring>

using namespace KvCryptKopf;

namespace {

constexpr unsigned long KeinByte = 0xFFFFFFFFul;
constexpr unsigned long long AlleBits = ~0ull;
constexpr unsigned long Block = KvCrypt::BlockGroesse;

inline bool Gescheitert(unsigned long ergebnis) {
    return ergebnis == 0 || ergebnis == KeinByte;
}

// 0 stays 0, 1 becomes 32 and 50 becomes 64.
inline unsigned long long AufBlock(unsigned long long n) {
    return (n + Block - 1) / Block * Block;
}

// Puffer für Klartext und Schlüsselmaterial, beim Verlassen überschrieben.
struct FensterPuffer {
    unsigned char daten[KvFileCrypt2::Fenster] = {};
    ~FensterPuffer() { SecureZeroMemory(daten, sizeof(daten)); }
};

} // namespace

KvFileCrypt2::KvFileCrypt2()
    : DateiGroesse(0), FensterStart(0), FensterLaenge(Fenster), CryptBlock{}, PasswortGesetzt(false),
      NurLesen(false), Entkettet(false), FensterRoh(0) {}

KvFileCrypt2::~KvFileCrypt2() {
    if (KvFile::IsFileOpen()) Close();
    LeereSicher(Inhalt);
    SecureZeroMemory(CryptBlock, sizeof(CryptBlock));
}

void KvFileCrypt2::SetPasswort(const char* passwort) {
    if (KvFile::IsFileOpen()) return;
    if (Crypt.SetPasswort(passwort)) PasswortGesetzt = true;
}

int KvFileCrypt2::Open(const wchar_t* /*pfad*/, unsigned /*modus*/, unsigned /*attribute*/,
                       KvTransaction* /*transaktion*/) {
    return 0;
}

int KvFileCrypt2::Open(const wchar_t* pfad, unsigned modus, unsigned attribute) {
    if (!PasswortGesetzt || !pfad || KvFile::IsFileOpen()) return 0;
    Kopf kopf;
    bool nurLesen = false, oeffnen = false;
    // With false, a new file's header is not written yet; it reaches the disk below with the mark
    // already set. A new file requires write access, so that step is not skipped.
    if (!OeffneMitKopf(*this, Crypt, pfad, modus, attribute, false, kopf, nurLesen, oeffnen)) return 0;
    // Ein Kopf, der mehr verspricht, als auf der Platte liegt: nur das Vorhandene gilt.
    unsigned long long platte = KvFile::GetFileSize();
    if (oeffnen && platte != AlleBits && kopf.groesse > platte) kopf.groesse = platte;
    DateiGroesse = kopf.groesse;
    NurLesen = nurLesen;
    Erstelle_CryptBlock();

    if (!NurLesen) {
        // Erst das Zeichen dauerhaft in den Kopf, dann die Kette abnehmen.
        kopf.marke |= MarkeEntkettet;
        // The order matters: if the body changed before the mark was flushed, an interruption
        // could leave a half-unchained file whose header looks valid.
        if (!Schreibe(*this, Crypt, kopf) || !KvFile::Flush() || !EmB(CryptBlock)) {
            KvFile::Close();
            DateiGroesse = 0;
            return 0;
        }
        KvFile::Flush();
    }
    LeereSicher(Inhalt);
    FensterRoh = 0;
    FensterStart = KopfGroesse;
    KvFile::Seek(KopfGroesse, FILE_BEGIN);
    return 1;
}

int KvFileCrypt2::Close() {
    int ergebnis = 1;
    if (KvFile::IsFileOpen()) {
        if (!NurLesen) {
            // The window goes back first, because its blocks are written without a chain and VmB
            // then lays the chain over the whole body.
            if (!PufferLeeren()) ergebnis = 0;
            // Kette altered CryptBlock during Open, so the start value has to be created afresh.
            Erstelle_CryptBlock();
            bool kette = VmB(CryptBlock);
            // The chained body is flushed before the mark is cleared, so that the header does not
            // run ahead of it.
            KvFile::Flush();
            // Das Zeichen fällt nur, wenn die Kette vollständig wieder anliegt.
            Kopf kopf;
            // Rereading the header keeps its hash. If the chain is not fully back on, the mark
            // stays and IstGueltig rejects the file at the next Open.
            if (kette && Lese(*this, Crypt, kopf)) {
                kopf.marke &= static_cast<unsigned char>(~MarkeEntkettet);
                kopf.groesse = DateiGroesse;
                kette = Schreibe(*this, Crypt, kopf) && KvFile::Flush();
            } else {
                kette = false;
            }
            if (!kette) ergebnis = 0;
        }
        KvFile::Close();
    }
    LeereSicher(Inhalt);
    DateiGroesse = 0;
    FensterStart = 0;
    FensterRoh = 0;
    Entkettet = false;
    SecureZeroMemory(CryptBlock, sizeof(CryptBlock));
    return ergebnis;
}

// With DateiGroesse at 82, position 10 becomes 32 and position 100 becomes 82.
unsigned long long KvFileCrypt2::Begrenzt(unsigned long long position) const {
    if (position < KopfGroesse) position = KopfGroesse;
    if (position > DateiGroesse) position = DateiGroesse;
    return position;
}

// Callers compare the result only with KeinByte, which also stands for the normal end of the file.
// Other values count the bytes read from disk, padding included.
unsigned long KvFileCrypt2::PufferFuellen() {
    if (!PufferLeeren()) return KeinByte;
    if (!KvFile::IsFileOpen()) return KeinByte;
    unsigned long long p = Begrenzt(KvFile::GetPosition());
    // Windows lie on a fixed grid that starts at 32. p = 5000 gives 32 + 4968 / 4096 * 4096 =
    // 4128, and the position inside the window becomes 872.
    FensterStart = KopfGroesse + (p - KopfGroesse) / FensterLaenge * FensterLaenge;

    // Nur zum Lesen liegt die Kette noch auf der Platte: der Block vor dem Fenster gehört dazu.
    unsigned char vorher[Block];
    memcpy(vorher, CryptBlock, Block);
    // The first window is unchained with the start block, which CryptBlock still holds because
    // Kette does not run for read-only files. A window at 4128 needs the chained bytes 4096 to
    // 4127 instead.
    if (NurLesen && FensterStart > KopfGroesse) {
        KvFile::Seek(static_cast<long long>(FensterStart - Block), FILE_BEGIN);
        if (KvFile::Read(vorher, Block) != Block) memset(vorher, 0, Block);
    }
    KvFile::Seek(static_cast<long long>(FensterStart), FILE_BEGIN);

    FensterPuffer roh;
    unsigned long gelesen = KvFile::Read(roh.daten, FensterLaenge);
    if (Gescheitert(gelesen)) {
        SecureZeroMemory(vorher, sizeof(vorher));
        KvFile::Seek(static_cast<long long>(p), FILE_BEGIN);
        return KeinByte;
    }
    FensterRoh = gelesen;
    unsigned char naechste[Block];
    for (unsigned long off = 0; off < gelesen; off += Block) {
        unsigned char* b = roh.daten + off;
        if (NurLesen) {
            // The bytes as stored are kept before the XOR, since they, not the result, are needed
            // to unchain the next block.
            memcpy(naechste, b, Block);
            for (unsigned long i = 0; i < Block; ++i)
                b[i] ^= vorher[i];
            memcpy(vorher, naechste, Block);
        }
        Crypt.Entschluessel(b);
    }
    SecureZeroMemory(vorher, sizeof(vorher));
    SecureZeroMemory(naechste, sizeof(naechste));

    unsigned long long laenge = gelesen;
    // p lies between FensterStart and DateiGroesse, so the subtraction cannot wrap. With
    // FensterStart 32, 64 bytes read and DateiGroesse 82, 50 bytes remain.
    if (FensterStart + laenge > DateiGroesse) laenge = DateiGroesse - FensterStart;
    if (laenge == 0) {
        KvFile::Seek(static_cast<long long>(p), FILE_BEGIN);
        return KeinByte;
    }
    if (Inhalt.Write(roh.daten, static_cast<unsigned long>(laenge)) != laenge) {
        LeereSicher(Inhalt);
        KvFile::Seek(static_cast<long long>(p), FILE_BEGIN);
        return KeinByte;
    }
    Inhalt.Seek(static_cast<long long>(p - FensterStart), FILE_BEGIN);
    return gelesen;
}

// A loaded window of a writable file is written back even if nothing in it changed. On false the
// window and the position in it are kept, which is how Write recognises a full window that could
// not be saved.
bool KvFileCrypt2::PufferLeeren() {
    unsigned long long laenge = Inhalt.GetFileSize();
    if (laenge == 0) return true;
    if (KvFile::IsFileOpen() && !NurLesen) {
        // In einem eigenen Puffer verschlüsseln: scheitert das Schreiben, bleibt das Fenster Klartext.
        FensterPuffer roh;
        unsigned long long position = Inhalt.GetPosition();
        Inhalt.SeektoBegin();
        unsigned long gelesen = Inhalt.Read(roh.daten, FensterLaenge);
        Inhalt.Seek(static_cast<long long>(position), FILE_BEGIN);
        if (gelesen != laenge) return false;
        // roh starts out as zeros, so the last block is padded with zeros: 50 bytes are written as
        // 64.
        unsigned long voll = static_cast<unsigned long>(AufBlock(laenge));
        for (unsigned long off = 0; off < voll; off += Block)
            Crypt.Verschluessel(roh.daten + off);
        KvFile::Seek(static_cast<long long>(FensterStart), FILE_BEGIN);
        if (KvFile::Write(roh.daten, voll) != voll) return false;
        // KvFile now stands behind the window, which is how the next PufferFuellen moves on to the
        // following one.
        FensterStart = KvFile::GetPosition();
    } else if (KvFile::IsFileOpen()) {
        // Nothing is written for a read-only file; the raw count steps over the window as it lay
        // on disk.
        FensterStart += FensterRoh;
        KvFile::Seek(static_cast<long long>(FensterStart), FILE_BEGIN);
    }
    LeereSicher(Inhalt);
    FensterRoh = 0;
    return true;
}

unsigned long KvFileCrypt2::Read(void* puffer, unsigned long anzahl) {
    if (!puffer || anzahl == 0 || !KvFile::IsFileOpen()) return KeinByte;
    if (Inhalt.GetFileSize() == 0 && PufferFuellen() == KeinByte) return KeinByte;
    unsigned char* ziel = static_cast<unsigned char*>(puffer);
    unsigned long gelesen = 0;
    for (;;) {
        unsigned long long rest = Inhalt.GetFileSize() - Inhalt.GetPosition();
        if (rest > 0) {
            // Reading 100 bytes from position 4100 takes the last 28 bytes of the window at 32,
            // then 72 from the window at 4128.
            unsigned long stueck =
                static_cast<unsigned long>(rest < anzahl - gelesen ? rest : anzahl - gelesen);
            unsigned long r = Inhalt.Read(ziel + gelesen, stueck);
            if (Gescheitert(r)) break;
            gelesen += r;
        }
        if (gelesen == anzahl) break;
        if (PufferFuellen() == KeinByte) break;
        // After a partly filled last window, PufferFuellen loads the same window again with the
        // position at its end. Without this check the loop would not finish.
        if (Inhalt.GetFileSize() == Inhalt.GetPosition()) break;
    }
    return gelesen ? gelesen : KeinByte;
}

unsigned long KvFileCrypt2::Write(const void* puffer, unsigned long anzahl) {
    if (NurLesen || !KvFile::IsFileOpen()) return KeinByte;
    if (!puffer || anzahl == 0) return 0;
    const unsigned char* quelle = static_cast<const unsigned char*>(puffer);
    // When appending at a window border, say with DateiGroesse 4128, PufferFuellen returns
    // KeinByte but has already set FensterStart to 4128, so writing starts in an empty window at
    // the right place.
    if (Inhalt.GetFileSize() == 0 || Inhalt.GetPosition() >= FensterLaenge) PufferFuellen();
    // Ein Fenster, das sich nicht zurückschreiben ließ, ist noch voll: dann geht nichts mehr.
    if (Inhalt.GetPosition() >= FensterLaenge) return 0;

    unsigned long geschrieben = 0;
    auto GroesseNachfuehren = [this]() {
        unsigned long long ende = FensterStart + Inhalt.GetPosition();
        if (ende > DateiGroesse) SchreibeDateiGroesse(ende);
    };
    // 5000 bytes written at the start of a window put 4096 in here and 904 after the loop. An
    // exact fit skips the loop, and the full window waits for the next call.
    while (anzahl - geschrieben > FensterLaenge - Inhalt.GetPosition()) {
        unsigned long raum = static_cast<unsigned long>(FensterLaenge - Inhalt.GetPosition());
        if (Inhalt.Write(quelle + geschrieben, raum) != raum) return geschrieben;
        geschrieben += raum;
        // The size must grow before PufferFuellen runs, or Begrenzt would pull the position back
        // to the old end.
        GroesseNachfuehren();
        PufferFuellen();
        if (Inhalt.GetPosition() >= FensterLaenge) return geschrieben;
    }
    unsigned long rest = anzahl - geschrieben;
    if (Inhalt.Write(quelle + geschrieben, rest) != rest) return geschrieben;
    GroesseNachfuehren();
    return anzahl;
}

unsigned long long KvFileCrypt2::WriteString(const char* text, unsigned long long max) {
    if (NurLesen) return AlleBits;
    return KvFile::WriteString(text, max);
}

unsigned long long KvFileCrypt2::WriteString(const wchar_t* text, unsigned long long max) {
    if (NurLesen) return AlleBits;
    return KvFile::WriteString(text, max);
}

int KvFileCrypt2::SetEndOfFile() {
    if (NurLesen || !KvFile::IsFileOpen()) return 0;
    unsigned long long p = GetPosition();
    // Das Fenster mit dem neuen Ende laden und hinter p leeren: so bleibt im letzten Block
    // kein alter Inhalt als Auffüllung stehen.
    if (!PufferLeeren()) return 0;
    // PufferLeeren left KvFile behind the window, and PufferFuellen picks its window by that
    // position, so it has to be set to p again.
    KvFile::Seek(static_cast<long long>(p), FILE_BEGIN);
    PufferFuellen();
    if (Inhalt.GetFileSize() > 0) KuerzeSicher(Inhalt, p - FensterStart);
    SchreibeDateiGroesse(p);
    if (!PufferLeeren()) return 0;
    // The disk keeps whole blocks: p = 82 ends the file at 32 + 64 = 96, while DateiGroesse is 82.
    KvFile::Seek(static_cast<long long>(KopfGroesse + AufBlock(p - KopfGroesse)), FILE_BEGIN);
    int ok = KvFile::SetEndOfFile();
    KvFile::Seek(static_cast<long long>(p), FILE_BEGIN);
    return ok;
}

// Ziele relativ zur aktuellen Stelle oder zum Ende rechnen mit der logischen Position und der
// logischen Größe, nicht mit der Stelle, an der das Zurückschreiben die Platte verlassen hat.
unsigned long long KvFileCrypt2::Seek(long long distanz, unsigned long methode) {
    if (!KvFile::IsFileOpen()) return 0;
    long long ziel;
    switch (methode) {
    case FILE_BEGIN:
        ziel = distanz;
        break;
    case FILE_CURRENT:
        ziel = static_cast<long long>(GetPosition()) + distanz;
        break;
    case FILE_END:
        ziel = static_cast<long long>(DateiGroesse) + distanz;
        break;
    default:
        ziel = static_cast<long long>(GetPosition());
        break;
    }
    // The target is worked out before this call, because GetPosition relies on the window that is
    // emptied here.
    PufferLeeren();
    // Only the lower bound is applied here; a target past the end is pulled back by Begrenzt in
    // GetPosition or PufferFuellen.
    if (ziel < static_cast<long long>(KopfGroesse)) ziel = KopfGroesse;
    return KvFile::Seek(ziel, FILE_BEGIN);
}

void KvFileCrypt2::SeektoBegin() {
    Seek(KopfGroesse, FILE_BEGIN);
}

void KvFileCrypt2::SeektoEnd() {
    Seek(0, FILE_END);
}

unsigned long long KvFileCrypt2::GetPosition() {
    if (!KvFile::IsFileOpen()) return 0;
    if (Inhalt.GetFileSize() > 0) return FensterStart + Inhalt.GetPosition();
    return Begrenzt(KvFile::GetPosition());
}

void KvFileCrypt2::SchreibeDateiGroesse(unsigned long long groesse) {
    DateiGroesse = groesse;
    if (!KvFile::IsFileOpen() || NurLesen) return;
    // SchreibeGroesse carries the mark along, so the file still counts as unchained while it
    // grows.
    SchreibeGroesse(*this, Crypt, groesse);
}

void KvFileCrypt2::Erstelle_CryptBlock() {
    Crypt.ErstelleCryptBlock(CryptBlock);
}

bool KvFileCrypt2::EmB(unsigned char* block) {
    // A chain that is already off counts as success; a second pass would XOR the body again and
    // garble it.
    return Entkettet || Kette(block, true);
}

bool KvFileCrypt2::VmB(unsigned char* block) {
    return !Entkettet || Kette(block, false);
}

// Läuft über den Körper auf der Platte; je Schritt ein ganzes Fenster, Block für Block verknüpft.
bool KvFileCrypt2::Kette(unsigned char* block, bool abnehmen) {
    if (!block) return false;
    FensterPuffer daten;
    unsigned char alt[Block];
    bool ok = true;
    KvFile::Seek(KopfGroesse, FILE_BEGIN);
    for (;;) {
        unsigned long long position = KvFile::GetPosition();
        unsigned long gelesen = KvFile::Read(daten.daten, FensterLaenge);
        if (Gescheitert(gelesen)) break;
        for (unsigned long off = 0; off < gelesen; off += Block) {
            unsigned long n = gelesen - off < Block ? gelesen - off : Block;
            unsigned char* b = daten.daten + off;
            memcpy(alt, b, n);
            for (unsigned long i = 0; i < n; ++i)
                b[i] ^= block[i];
            memcpy(block, abnehmen ? alt : b, n);
        }
        // Reading moved the position, so it goes back to overwrite the same bytes; after the write
        // the file stands at the next window.
        KvFile::Seek(static_cast<long long>(position), FILE_BEGIN);
        if (KvFile::Write(daten.daten, gelesen) != gelesen) {
            ok = false;
            break;
        }
    }
    SecureZeroMemory(alt, sizeof(alt));
    if (ok) Entkettet = abnehmen;
    return ok;
}
