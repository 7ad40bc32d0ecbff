// Gemeinsames der verschlüsselten Dateien KvFileCrypt und KvFileCrypt2: der 32-Byte-Kopf
// (Hash des Passworts, logische Größe, Zustandsbyte) und das sichere Leeren eines Speicherinhalts.
// Nur innerhalb der Bibliothek benutzt.
#pragma once

#include "kvcrypt/KvCrypt.h"

class KvFile;
class KvMemFile;

namespace KvCryptKopf {

constexpr unsigned long KopfGroesse = 32;
// Zustandsbyte im Kopf: gesetzt, solange der Körper auf der Platte ohne Kette liegt.
// Eine Datei mit diesem Zeichen wurde nicht sauber geschlossen und wird nicht geöffnet.
constexpr int MarkeOffset = 16;
constexpr unsigned char MarkeEntkettet = 0x01;

struct Kopf {
    long long hash = 0;
    unsigned long long groesse = 0;
    unsigned char marke = 0;
};

// Liest die 32 Bytes ab Offset 0 und entschlüsselt sie; false, wenn keine 32 Bytes da sind.
// Die Dateiposition steht danach hinter dem Kopf.
bool Lese(KvFile& datei, KvCrypt& crypt, Kopf& kopf);
// Schreibt den Kopf verschlüsselt an Offset 0; die Position steht danach hinter dem Kopf.
bool Schreibe(KvFile& datei, KvCrypt& crypt, const Kopf& kopf);
// Trägt die logische Größe in den Kopf auf der Platte ein; die Dateiposition bleibt, wo sie war.
void SchreibeGroesse(KvFile& datei, KvCrypt& crypt, unsigned long long groesse);
// Der Kopf passt zu diesem Passwort und beschreibt eine sauber geschlossene Datei.
bool IstGueltig(const Kopf& kopf, const KvCrypt& crypt);

// Überschreibt den Inhalt ab laenge mit Nullen und schneidet ihn dort ab.
void KuerzeSicher(KvMemFile& inhalt, unsigned long long laenge);
// Überschreibt den ganzen Inhalt mit Nullen und gibt ihn frei.
void LeereSicher(KvMemFile& inhalt);

// Modusbits des Öffnens.
constexpr unsigned ModusZugriff = 0x3;
constexpr unsigned ModusErstellen = 0x100;
constexpr unsigned ModusOeffnen = 0x200;

// Öffnet die Datei als einfache Datei nach dem Öffnungswort der verschlüsselten Dateien: genau ein
// Modus, eine neue Datei nur mit Schreibrecht, wer schreibt, liest auch (der Kopf wird neu geschrieben).
// Eine bestehende Datei muss einen gültigen Kopf tragen; eine neue bekommt einen frischen Kopf im
// Speicher (schreibeNeuenKopf: auch gleich auf die Platte). Bei false ist die Datei wieder zu.
bool OeffneMitKopf(KvFile& datei, KvCrypt& crypt, const wchar_t* pfad, unsigned modus, unsigned attribute,
                   bool schreibeNeuenKopf, Kopf& kopf, bool& nurLesen, bool& oeffnen);

} // namespace KvCryptKopf
