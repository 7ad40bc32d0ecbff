// KvFileCrypt2: dasselbe Dateiformat wie KvFileCrypt, aber ohne den ganzen Inhalt im Speicher.
// Beim Öffnen zum Schreiben wird die Kette vom Körper auf der Platte genommen, so dass sich jeder
// 32-Byte-Block einzeln entschlüsseln lässt; gelesen und geschrieben wird über ein Fenster von
// 4096 Bytes, das beim Verlassen verschlüsselt zurückgeschrieben wird. Close legt die Kette
// wieder an. Solange die Kette fehlt, trägt der Kopf ein Zeichen dafür: eine Datei, deren
// Prozess vor Close endete, wird deshalb abgewiesen statt Unsinn zu liefern.
// Zum Lesen allein bleibt die Platte unberührt; die Kette wird dann im Fenster aufgelöst.
// Positionen sind Dateioffsets: 32 ist das erste Inhaltsbyte, GetDateiGroesse() das Ende.
#pragma once

#include "kvcrypt/KvCrypt.h"
#include "gantrel/base/KvFile.h"
#include "gantrel/base/KvMemFile.h"

class KVCRYPT_API KvFileCrypt2 : public KvFile {
public:
    static constexpr unsigned long Fenster = 4096;

    KvFileCrypt2();
    ~KvFileCrypt2() override;
    KvFileCrypt2(const KvFileCrypt2&) = delete;
    KvFileCrypt2& operator=(const KvFileCrypt2&) = delete;

    // Wird bei offener Datei übergangen: das Fenster und der Körper hängen am alten Schlüssel.
    void SetPasswort(const char* passwort);

    int Open(const wchar_t* pfad, unsigned modus, unsigned attribute) override;
    int Open(const wchar_t* pfad, unsigned modus, unsigned attribute, KvTransaction* transaktion) override;
    // 1, wenn alles zurückgeschrieben und die Kette wieder angelegt ist, sonst 0.
    int Close();

    unsigned long Read(void* puffer, unsigned long anzahl) override;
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

    unsigned long long GetDateiGroesse() const { return DateiGroesse; }
    bool IstNurLesen() const { return NurLesen; }

private:
    unsigned long PufferFuellen();
    bool PufferLeeren();
    bool EmB(unsigned char* block);
    bool VmB(unsigned char* block);
    bool Kette(unsigned char* block, bool abnehmen);
    unsigned long long Begrenzt(unsigned long long position) const;

    KvCrypt Crypt;
    KvMemFile Inhalt;
    unsigned long long DateiGroesse;
    unsigned long long FensterStart;
    unsigned long FensterLaenge;
    unsigned char CryptBlock[KvCrypt::BlockGroesse];
    bool PasswortGesetzt;
    bool NurLesen;
    bool Entkettet;
    // So viele Bytes kamen beim Laden von der Platte (vor dem Kürzen auf die Dateigröße).
    unsigned long FensterRoh;
};
