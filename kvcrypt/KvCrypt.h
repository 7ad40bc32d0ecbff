// KvCrypt: passwortgebundene Blockchiffre auf 32-Byte-Blöcken.
// Aus dem Passwort entstehen ein 64-Bit-Hash, ein 512-Byte-Schlüssel und eine verschlüsselte
// S-Box; ein Block durchläuft 16 Runden aus Ersetzen, Schlüsselmischung, Rotieren und Tauschen.
// Dazu kommen Durchläufe über ganze Dateien, ungekettet oder gekettet (jeder verschlüsselte
// Block wird mit dem vorigen verschlüsselten Block verknüpft).
// Die Tabellen und der Zufallsgenerator des Schlüsselaufbaus sind Teil des Dateiformats:
// eine Änderung macht jede verschlüsselte Datei unlesbar.
#pragma once

#include "kvcrypt/KvCryptBasis.h"

class KvStringA;
class KvFile;

class KVCRYPT_API KvCrypt {
public:
    static constexpr int BlockGroesse = 32;
    static constexpr int SchluesselLaenge = 512;
    // Obergrenze der Durchläufe von einer Quelle in ein Ziel.
    static constexpr unsigned long MaxLaenge = 0xF00000;

    // Der Zufallsgenerator des Schlüsselaufbaus: derselbe lineare Kongruenzgenerator wie rand()
    // der Windows-Laufzeit, aber eigener Zustand, damit jeder Build dieselbe Folge zieht.
    class KVCRYPT_API Zufall {
    public:
        explicit Zufall(unsigned int saat) : m_Zustand(saat) {}
        ~Zufall() { SecureZeroMemory(&m_Zustand, sizeof(m_Zustand)); }
        int Naechste() {
            m_Zustand = m_Zustand * 214013u + 2531011u;
            return static_cast<int>((m_Zustand >> 16) & 0x7FFF);
        }

    private:
        unsigned int m_Zustand;
    };

    KvCrypt();
    KvCrypt(const KvCrypt& andere);
    KvCrypt& operator=(const KvCrypt& andere);
    ~KvCrypt();

    bool SetPasswort(const char* passwort);
    static bool TestePasswort(KvStringA& passwort);
    long long GetHash() const { return Hash; }
    bool IstPasswortGesetzt() const { return PasswortGesetzt; }
    bool ErstelleCryptBlock(unsigned char* block);

    // Ein Block an Ort und Stelle; ohne Passwort bleibt der Block unberührt (false).
    bool Verschluessel(unsigned char* block);
    bool Entschluessel(unsigned char* block);

    // An Ort und Stelle ab der Dateiposition bis zum Ende.
    bool Verschluessel(KvFile& datei);
    bool Entschluessel(KvFile& datei);
    bool VerschluesselCBC(KvFile& datei);
    bool EntschluesselCBC(KvFile& datei);

    // Von der Quelle ins Ziel; laenge 0 liest die Quelle bis zum Ende.
    bool Verschluessel(KvFile& quelle, KvFile& ziel, unsigned long laenge);
    bool Entschluessel(KvFile& quelle, KvFile& ziel, unsigned long laenge);
    bool VerschluesselCBC(KvFile& quelle, KvFile& ziel, unsigned long laenge);
    bool EntschluesselCBC(KvFile& quelle, KvFile& ziel, unsigned long laenge);

    // Einzelschritte.
    bool Bildehash(KvStringA& passwort);
    bool ExpandPasswort(KvStringA& passwort);
    void CopySBoxen(int n);
    void RolSBox(int n);
    void RorSBox();
    void TauschemitSBox(unsigned char* block);
    void TauschemitInvSBox(unsigned char* block);
    void LinksXOR(unsigned char* block, int runde);
    void RechtsXOR(unsigned char* block, int schritt);
    void RolPuffer(unsigned char* block);
    void RorPuffer(unsigned char* block);
    void TauscheEintraege(unsigned char* block, int runde);
    static unsigned char ROL(unsigned char wert, int n);
    static unsigned char ROR(unsigned char wert, int n);

    static const unsigned char SBOX[16][16];
    static const int Tauschindex1[16];
    static const int Tauschindex2[16];
    static const int Tauschindex3[16];
    static const int Tauschindex4[16];
    static const int Tauschindex5[16];
    static const int Tauschindex6[16];
    // Ersatz für ein Schlüsselbyte, das 0 ergäbe.
    static const unsigned char NullErsatz;

private:
    enum class Art { Ungekettet, Gekettet };
    bool HashRoh(const unsigned char* text, size_t laenge);
    bool ExpandRoh(const unsigned char* text, size_t laenge);
    void BaueInvSBox();
    void BlockSchritt(unsigned char* block, unsigned char* kette, bool verschluesseln, Art art);
    bool AnOrt(KvFile& datei, bool verschluesseln, Art art);
    bool Strom(KvFile& quelle, KvFile& ziel, bool verschluesseln, Art art);
    bool Kopie(KvFile& quelle, KvFile& ziel, unsigned long laenge, bool verschluesseln, Art art);
    bool ZweiDateien(KvFile& quelle, KvFile& ziel, unsigned long laenge, bool verschluesseln, Art art);
    void Wische();

    unsigned char Schluessel[SchluesselLaenge + 1];
    long long Hash;
    unsigned char SBoxSchluessel[256];
    unsigned char InvSBox[256];
    unsigned char SBoxRunde[256];
    bool PasswortGesetzt;
};
