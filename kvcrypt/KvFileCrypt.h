// KvFileCrypt: eine Datei, deren Inhalt verschlüsselt auf der Platte liegt.
// Open prüft das Passwort am Kopf und entschlüsselt den ganzen Inhalt in den Speicher; alle
// Lese-, Schreib- und Positionsaufrufe arbeiten dann auf dieser Kopie. Close schreibt den Inhalt
// verschlüsselt in eine Nachbardatei und ersetzt das Original erst, wenn sie vollständig ist.
// Dateiformat: 32-Byte-Kopf (ein Block), dann der Inhalt in geketteten 32-Byte-Blöcken.
#pragma once

#include "kvcrypt/KvCrypt.h"
#include "gantrel/base/KvFile.h"
#include "gantrel/base/KvMemFile.h"

class KVCRYPT_API KvFileCrypt : public KvFile {
public:
    KvFileCrypt();
    ~KvFileCrypt() override;
    // Zwei Objekte auf derselben Datei würden sich beim Schließen gegenseitig überschreiben.
    KvFileCrypt(const KvFileCrypt&) = delete;
    KvFileCrypt& operator=(const KvFileCrypt&) = delete;

    void SetPasswort(const char* passwort);

    // modus: Zugriffsbits wie KvFile; genau eines von 0x200 (vorhandene Datei) und 0x100 (neu).
    int Open(const wchar_t* pfad, unsigned modus, unsigned attribute) override;
    int Open(const wchar_t* pfad, unsigned modus, unsigned attribute, KvTransaction* transaktion) override;
    // 1, wenn nichts zu schreiben war oder der neue Inhalt vollständig an Ort und Stelle ist;
    // 0, wenn er nicht geschrieben werden konnte (die alte Datei bleibt dann unverändert).
    int Close();

    unsigned long Read(void* puffer, unsigned long anzahl) override;
    unsigned long ReadString(KvStringA& text, unsigned long max) override;
    unsigned long ReadString(KvStringW& text, unsigned long max) override;
    unsigned long Write(const void* puffer, unsigned long anzahl) override;
    unsigned long long WriteString(const char* text, unsigned long long max) override;
    unsigned long long WriteString(const wchar_t* text, unsigned long long max) override;
    int SetEndOfFile() override;
    unsigned long long Seek(long long distanz, unsigned long methode) override;
    void SeektoBegin() override;
    void SeektoEnd() override;
    unsigned long long GetPosition() override;

    void SchreibeDateiGroesse(unsigned long long groesse);
    void Erstelle_CryptBlock();
    void EmB(unsigned char* block);
    void VmB(unsigned char* block);

    unsigned long long GetDateiGroesse() const { return DateiGroesse; }
    bool IstNurLesen() const { return NurLesen; }

private:
    bool LeseKoerper();
    bool SchreibeNeu();
    void Kette(unsigned char* block, bool abnehmen);

    KvCrypt Crypt;
    KvMemFile Inhalt;
    unsigned long long DateiGroesse;
    unsigned char CryptBlock[KvCrypt::BlockGroesse];
    bool PasswortGesetzt;
    bool NurLesen;
    bool Entkettet;
};
