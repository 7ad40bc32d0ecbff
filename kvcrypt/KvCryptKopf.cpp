/*
 * Reads, writes and checks the encrypted 32-byte block at the start of a file, and opens or
 * creates a file around it. OeffneMitKopf opens the plain file, then either decrypts and checks
 * the existing header or fills in a new one. A size change reads the block, alters one field and
 * writes it back. The two trimming functions overwrite memory content with zeros before letting it
 * go.
 */
#include "kvcrypt/KvCryptKopf.h"

#include "gantrel/base/KvFile.h"
#include "gantrel/base/KvMemFile.h"

#include <cstring>

namespace KvCryptKopf {

// Die Aufrufe gehen ausdrücklich an KvFile: die abgeleiteten Klassen lenken ihre eigenen
// Read/Write/Seek auf den entschlüsselten Inhalt um, der Kopf liegt aber auf der Platte.
bool Lese(KvFile& datei, KvCrypt& crypt, Kopf& kopf) {
    unsigned char roh[KopfGroesse] = {};
    datei.KvFile::Seek(0, FILE_BEGIN);
    unsigned long gelesen = datei.KvFile::Read(roh, KopfGroesse);
    bool ok = gelesen == KopfGroesse && crypt.Entschluessel(roh);
    if (ok) {
        // Layout of the decrypted block: hash in bytes 0 to 7, size in 8 to 15, marke in 16;
        // Schreibe leaves 17 to 31 zero. On failure kopf stays untouched.
        memcpy(&kopf.hash, roh, 8);
        memcpy(&kopf.groesse, roh + 8, 8);
        kopf.marke = roh[MarkeOffset];
    }
    SecureZeroMemory(roh, sizeof(roh));
    return ok;
}

bool Schreibe(KvFile& datei, KvCrypt& crypt, const Kopf& kopf) {
    unsigned char roh[KopfGroesse] = {};
    memcpy(roh, &kopf.hash, 8);
    memcpy(roh + 8, &kopf.groesse, 8);
    roh[MarkeOffset] = kopf.marke;
    // Encrypting comes before the seek, so a failure here leaves the header on disk as it was.
    bool ok = crypt.Verschluessel(roh);
    if (ok) {
        datei.KvFile::Seek(0, FILE_BEGIN);
        ok = datei.KvFile::Write(roh, KopfGroesse) == KopfGroesse;
    }
    SecureZeroMemory(roh, sizeof(roh));
    return ok;
}

bool IstGueltig(const Kopf& kopf, const KvCrypt& crypt) {
    // The size counts the header itself, so 32 means empty content, and subtracting KopfGroesse
    // from an accepted size cannot wrap.
    return kopf.hash == crypt.GetHash() && kopf.groesse >= KopfGroesse && !(kopf.marke & MarkeEntkettet);
}

void SchreibeGroesse(KvFile& datei, KvCrypt& crypt, unsigned long long groesse) {
    unsigned long long position = datei.KvFile::GetPosition();
    Kopf kopf;
    // The header is read first so that hash and marke survive; if that fails, nothing is written.
    if (Lese(datei, crypt, kopf)) {
        kopf.groesse = groesse;
        Schreibe(datei, crypt, kopf);
    }
    datei.KvFile::Seek(static_cast<long long>(position), FILE_BEGIN);
}

bool OeffneMitKopf(KvFile& datei, KvCrypt& crypt, const wchar_t* pfad, unsigned modus, unsigned attribute,
                   bool schreibeNeuenKopf, Kopf& kopf, bool& nurLesen, bool& oeffnen) {
    oeffnen = (modus & ModusOeffnen) != 0;
    bool erstellen = (modus & ModusErstellen) != 0;
    nurLesen = (modus & ModusZugriff) == 0;
    // Genau ein Modus; eine neue Datei ohne Schreibrecht bekäme nicht einmal ihren Kopf.
    if (oeffnen == erstellen || (erstellen && nurLesen)) return false;
    // Write-only access becomes mode 2, for example 0x201 becomes 0x202, because the header must
    // also be read.
    if (!nurLesen) modus = (modus & ~ModusZugriff) | 2;
    // Ausdrücklich die einfache Datei: Open ist virtuell und gehört hier der verschlüsselten.
    if (!datei.KvFile::Open(pfad, modus, attribute)) return false;

    bool ok;
    if (oeffnen) {
        ok = Lese(datei, crypt, kopf) && IstGueltig(kopf, crypt);
    } else {
        kopf.hash = crypt.GetHash();
        kopf.groesse = KopfGroesse;
        ok = !schreibeNeuenKopf || Schreibe(datei, crypt, kopf);
    }
    if (!ok) datei.KvFile::Close();
    return ok;
}

void KuerzeSicher(KvMemFile& inhalt, unsigned long long laenge) {
    unsigned long long groesse = inhalt.GetFileSize();
    if (laenge >= groesse) return;
    static const unsigned char nullen[4096] = {};
    inhalt.Seek(static_cast<long long>(laenge), FILE_BEGIN);
    unsigned long long rest = groesse - laenge;
    while (rest > 0) {
        // Cutting 10000 bytes down to 1000 writes pieces of 4096, 4096 and 808 zeros.
        unsigned long stueck = static_cast<unsigned long>(rest < sizeof(nullen) ? rest : sizeof(nullen));
        unsigned long geschrieben = inhalt.Write(nullen, stueck);
        // 0 would repeat the loop forever and 0xFFFFFFFF would make rest wrap, so both end it.
        if (geschrieben == 0 || geschrieben == 0xFFFFFFFFul) break;
        rest -= geschrieben;
    }
    inhalt.Seek(static_cast<long long>(laenge), FILE_BEGIN);
    inhalt.SetEndOfFile();
}

void LeereSicher(KvMemFile& inhalt) {
    KuerzeSicher(inhalt, 0);
    inhalt.Close();
}

} // namespace KvCryptKopf
