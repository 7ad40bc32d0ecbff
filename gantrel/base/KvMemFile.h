// KvMemFile: ein KvFile, dessen Inhalt in Blöcken zu 4096 Bytes im Speicher liegt und nie ein Handle
// berührt. Es beantwortet die ganze virtuelle Schnittstelle von KvFile, so dass Archiv und alle, die über
// KvFile arbeiten, es statt einer Datei nehmen können. Der Inhalt ist auf 0xFFFFF000 Bytes begrenzt.
#pragma once

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvFile.h"

class GANTREL_API KvMemFile : public KvFile {
public:
    KvMemFile();
    KvMemFile(KvMemFile& andere);
    KvMemFile& operator=(KvMemFile& andere);
    // Für konstante Quellen (etwa Kopien der Klassen, die eine Speicherdatei enthalten): gleicher Inhalt
    // und gleiche Position, ohne die Quelle zu bewegen.
    KvMemFile(const KvMemFile& andere);
    KvMemFile& operator=(const KvMemFile& andere);
    ~KvMemFile() override;

    unsigned long long GetFileSize() override;
    int GetFileSize(LARGE_INTEGER* groesse) override;
    int IsFileOpen() override { return 1; }
    int Flush() override { return 1; }
    unsigned long Read(void* ziel, unsigned long anzahl) override;
    unsigned long ReadString(KvStringA& text, unsigned long max) override;
    unsigned long ReadString(KvStringW& text, unsigned long max) override;
    unsigned long Write(const void* quelle, unsigned long anzahl) override;
    unsigned long long WriteString(const char* text, unsigned long long max) override;
    unsigned long long WriteString(const wchar_t* text, unsigned long long max) override;
    int SetEndOfFile() override;
    unsigned long long Seek(long long distanz, unsigned long methode) override;
    void SeektoBegin() override;
    void SeektoEnd() override;
    unsigned long long GetPosition() override { return m_Position; }
    using KvFile::SetSize;
    int Open(const wchar_t* pfad, unsigned modus, unsigned attribute, KvTransaction* transaktion) override;
    int Open(const wchar_t* pfad, unsigned modus, unsigned attribute) override;

    int Close();

    // Kopieren: 1 bei Erfolg; 0, wenn das Ziel/die Quelle nicht offen ist oder ein Stück nicht ganz
    // geschrieben werden konnte.
    int CopyFileFrom(KvFile& quelle);
    int CopyFileW(KvFile& ziel);
    int CopyFileW(KvMemFile& ziel);
    // Legt die Datei schreibgeschützt an; scheitert ein Stück, wird die halbe Datei wieder entfernt.
    int CopyFileW(const wchar_t* pfad);

    unsigned long GetBlockAnzahl() const { return static_cast<unsigned long>(m_Bloecke.GetAnzahlElemente()); }

protected:
    virtual int SetSize(unsigned long groesse);
    unsigned char* AddPuffer();

    unsigned char* m_pAktuell;
    unsigned long m_BlockGroesse;
    KvArray<unsigned char*> m_Bloecke;
    unsigned long m_Offset;
    unsigned long m_Position;
    unsigned long m_Groesse;
    unsigned long m_Belegt;
    bool m_bFremdeBloecke; // gesetzt: Close und Destruktor geben die Blöcke nicht frei

private:
    void GibBloeckeFrei();
    void Positioniere();
    // Wechselt am Blockende in den nächsten Block; liefert, wie viel von rest dort noch Platz hat.
    unsigned long TeilImBlock(unsigned long rest);
    void KopiereVon(KvMemFile& andere);
    void KopiereBloeckeVon(const KvMemFile& andere);
    template <typename Ziel> int KopiereRestNach(Ziel& ziel);
};
