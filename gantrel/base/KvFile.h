// KvFile: eine Datei auf einem System-Handle, geöffnet mit dem kompakten Öffnungswort (Zugriff, Freigabe,
// Anlage, Vererbung) und dem Attributwort, mit Byte- und Zeichenkettenzugriff, Position, Größe und den
// Pfadoperationen (kopieren, verschieben, löschen, Links, Attribute, Suche). Mit angehängter
// KvTransaction laufen Öffnen und Pfadoperationen in dieser Kernel-Transaktion.
// Alles, was auf der Datei arbeitet, geht über die virtuellen Funktionen: KvMemFile und die
// verschlüsselten Dateien setzen dort an.
//
// KvSicherDatei schreibt eine Datei erst neben das Ziel ("name.tmp") und ersetzt das Ziel erst nach
// erfolgreichem Schreiben: ein abgebrochenes Speichern lässt die alte Datei stehen.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvStringA.h"
#include "gantrel/base/KvStringW.h"

class KvTransaction;

class GANTREL_API KvFile {
public:
    KvFile();
    explicit KvFile(void* handle);
    KvFile(const wchar_t* pfad, unsigned modus, unsigned attribute);
    KvFile(const wchar_t* pfad, unsigned modus, unsigned attribute, KvTransaction* transaktion);
    // Kopien bekommen ein eigenes Duplikat des Datei-Handles (gleiche Datei, gleiche Position), so schließt
    // jedes Objekt nur sein eigenes. Ein Such-Handle lässt sich nicht duplizieren und bleibt beim Original.
    KvFile(const KvFile& andere);
    KvFile(KvFile&& andere) noexcept;
    KvFile& operator=(const KvFile& andere);
    KvFile& operator=(KvFile&& andere) noexcept;
    KvFile& operator=(void* handle);

    virtual ~KvFile();
    virtual unsigned long long GetFileSize();
    virtual int GetFileSize(LARGE_INTEGER* groesse);
    virtual int IsFileOpen();
    virtual int Flush();
    virtual unsigned long Read(void* puffer, unsigned long anzahl);
    virtual unsigned long ReadString(KvStringA& text, unsigned long max);
    virtual unsigned long ReadString(KvStringW& text, unsigned long max);
    virtual unsigned long Write(const void* puffer, unsigned long anzahl);
    virtual unsigned long long WriteString(const char* text, unsigned long long max);
    virtual unsigned long long WriteString(const wchar_t* text, unsigned long long max);
    virtual int SetEndOfFile();
    virtual unsigned long long Seek(long long distanz, unsigned long methode);
    virtual void SeektoBegin();
    virtual void SeektoEnd();
    virtual unsigned long long GetPosition();
    virtual int SetSize(long long groesse);
    virtual int Open(const wchar_t* pfad, unsigned modus, unsigned attribute, KvTransaction* transaktion);
    virtual int Open(const wchar_t* pfad, unsigned modus, unsigned attribute);

    int Close();
    HANDLE GetFileHandle() const { return m_hDatei; }
    operator void*() const { return m_hDatei; }
    KvFile ReOpen(unsigned long zugriff, unsigned long freigabe, unsigned long flags);

    KvStringW GetFileName() const;
    KvStringW GetPath() const;
    KvTransaction* GetTransaction() const { return m_pTransaction; }

    int GetFileInformation(BY_HANDLE_FILE_INFORMATION* info);
    int GetFileTime(FILETIME* erstellt, FILETIME* zugriff, FILETIME* geschrieben);
    int SetFileTime(const FILETIME* erstellt, const FILETIME* zugriff, const FILETIME* geschrieben);
    unsigned long GetFileType();
    int LockFile(unsigned long offsetLow, unsigned long offsetHigh, unsigned long anzahlLow,
                 unsigned long anzahlHigh);
    int UnlockFile(unsigned long offsetLow, unsigned long offsetHigh, unsigned long anzahlLow,
                   unsigned long anzahlHigh);
    int CancelIo();
    int CancelIoEx(OVERLAPPED* overlapped);

    // Pfadoperationen; mit Transaktion die transaktionsgebundene Form.
    int CopyFileW(const wchar_t* neu, int failIfExists);
    int MoveFileW(const wchar_t* vorhanden, const wchar_t* neu);
    int Rename(const wchar_t* vorhanden, const wchar_t* neu) { return MoveFileW(vorhanden, neu); }
    int MoveFileExW(const wchar_t* vorhanden, const wchar_t* neu, unsigned long flags);
    int DeleteFileW(const wchar_t* pfad);
    int CreateHardLinkW(const wchar_t* link, const wchar_t* vorhanden);
    int CreateSymbolicLinkW(const wchar_t* link, const wchar_t* ziel, unsigned long flags);
    int GetFileAttributesExW(const wchar_t* pfad, void* daten);
    int SetFileAttributesW(const wchar_t* pfad, unsigned long attribute);
    unsigned long GetFileAttributesW(const wchar_t* pfad);
    int ReplaceFileW(const wchar_t* ersetzt, const wchar_t* ersatz, const wchar_t* sicherung,
                     unsigned long flags);
    KvStringW SearchPathW(const wchar_t* pfad, const wchar_t* datei, const wchar_t* endung,
                          wchar_t** namensteil);
    KvStringA SearchPathA(const char* pfad, const char* datei, const char* endung, char** namensteil);

    // Suche: ein Such-Handle zur Zeit.
    int FindFirstFileW(const wchar_t* muster, WIN32_FIND_DATAW* daten);
    int FindFirstFileExW(const wchar_t* muster, void* daten, unsigned long zusatzFlags);
    int FindFirstFileNameW(const wchar_t* pfad, unsigned long* laenge, wchar_t* linkName);
    int FindNextFileW(WIN32_FIND_DATAW* daten);
    int FindNextFileNameW(unsigned long* laenge, wchar_t* linkName);
    int FindClose();

    // Übersetzung von Öffnungs- und Attributwort in die Werte für CreateFileW.
    struct Oeffnung {
        DWORD zugriff;
        DWORD freigabe;
        DWORD anlage;
        BOOL vererbbar;
        DWORD flags;
    };
    static Oeffnung UebersetzeModus(unsigned modus, unsigned attribute);

protected:
    KvStringW GetFullPathNameW(const wchar_t* pfad);
    KvStringW GetFileName(const wchar_t* pfad);

    // Gemeinsamer Ablauf der Textfunktionen über die virtuellen Read/Seek/Write, mit dem Fehlerwert der
    // jeweiligen Klasse (KvMemFile meldet anders als die Datei).
    unsigned long LeseZeichenkette(KvStringA& text, unsigned long max, unsigned long fehler);
    unsigned long LeseZeichenkette(KvStringW& text, unsigned long max, unsigned long fehler);
    unsigned long long SchreibeZeichenkette(const char* text, unsigned long long max,
                                            unsigned long long fehler);
    unsigned long long SchreibeZeichenkette(const wchar_t* text, unsigned long long max,
                                            unsigned long long fehler);

    HANDLE m_hSuche;
    HANDLE m_hDatei;
    KvTransaction* m_pTransaction;
    KvStringW m_Name;
    KvStringW m_Pfad;

private:
    bool IstOffenFuerText() const { return m_hDatei != INVALID_HANDLE_VALUE && m_hDatei != nullptr; }
    void SchliesseAlles();
    void BeendeSuche();
};

// Sicheres Speichern: schreibt in "ziel.tmp" im selben Ordner und ersetzt das Ziel erst in Ersetze(),
// nach dem Leeren der Puffer. Ohne Ersetze() (Fehler, Abbruch) bleibt das Ziel unberührt und die
// temporäre Datei wird entfernt.
class GANTREL_API KvSicherDatei : public KvFile {
public:
    KvSicherDatei();
    ~KvSicherDatei() override;
    KvSicherDatei(const KvSicherDatei&) = delete;
    KvSicherDatei& operator=(const KvSicherDatei&) = delete;

    // Öffnet die temporäre Datei neu (Anlegen ist immer gesetzt; 258 = lesen und schreiben).
    int Beginne(const wchar_t* ziel, unsigned modus = 258, unsigned attribute = 128);
    // Leert die Puffer, schließt und ersetzt das Ziel. 0, wenn etwas davon scheitert: dann ist die
    // temporäre Datei entfernt und das Ziel unverändert.
    int Ersetze();
    // Schließt und entfernt die temporäre Datei.
    void Verwerfe();
    KvStringW GetZiel() const { return m_Ziel; }
    KvStringW GetTempPfad() const { return m_Temp; }

private:
    KvStringW m_Ziel;
    KvStringW m_Temp;
};
