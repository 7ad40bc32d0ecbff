// Eine Transaktion des Kernel Transaction Managers und die transaktionsgebundenen Dateifunktionen.
// Die ...TransactedW-Funktionen und ktmw32 werden erst zur Laufzeit gesucht: nicht jedes System
// (Wine etwa) kennt sie, und ein fester Import würde das Laden der ganzen DLL verhindern. Fehlt eine
// Funktion, liefert der Aufruf seinen Fehlerwert mit ERROR_CALL_NOT_IMPLEMENTED als letztem Fehler.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvStringW.h"

class GANTREL_API KvTransaction {
public:
    KvTransaction();
    ~KvTransaction();
    // Ein Transaktions-Handle gehört genau einem Objekt.
    KvTransaction(const KvTransaction&) = delete;
    KvTransaction& operator=(const KvTransaction&) = delete;

    int Create();
    int Commit();
    int RollBack();
    void Close();
    int GetTransactionId(GUID* id);

    HANDLE GetHandle() const { return m_hTransaction; }
    BOOL* GetCancelFlag() { return &m_Abbruch; }
    int IsTransactionOpen() const { return m_hTransaction != INVALID_HANDLE_VALUE; }

    void* CreateFileW(const wchar_t* pfad, unsigned long zugriff, unsigned long freigabe,
                      SECURITY_ATTRIBUTES* sa, unsigned long anlage, unsigned long flags, void* vorlage);
    int CopyFileW(const wchar_t* quelle, const wchar_t* ziel, int failIfExists);
    int MoveFileExW(const wchar_t* quelle, const wchar_t* ziel, unsigned long flags);
    int DeleteFileW(const wchar_t* pfad);
    int CreateHardLinkW(const wchar_t* link, const wchar_t* vorhanden);
    int CreateSymbolicLinkW(const wchar_t* link, const wchar_t* ziel, unsigned long flags);
    int GetFileAttributesExW(const wchar_t* pfad, void* daten);
    int SetFileAttributesW(const wchar_t* pfad, unsigned long attribute);
    void* FindFirstFileW(const wchar_t* muster, WIN32_FIND_DATAW* daten);
    void* FindFirstFileNameW(const wchar_t* pfad, unsigned long* laenge, wchar_t* linkName);
    KvStringW GetFullPathNameW(const wchar_t* pfad);
    KvStringW GetFileName(const wchar_t* pfad);

private:
    HANDLE m_hTransaction;
    BOOL m_Abbruch; // Abbruch-Merker für CopyFileTransactedW; setzt nur der Aufrufer
};

// Zur Laufzeit aufgelöste Systemfunktionen, die es nicht überall gibt (nur innerhalb der Bibliothek).
namespace kvsys {
HANDLE FindFirstFileNameW(const wchar_t* pfad, DWORD flags, DWORD* laenge, wchar_t* linkName);
BOOL FindNextFileNameW(HANDLE suche, DWORD* laenge, wchar_t* linkName);
// 1, wenn die Funktion in kernel32 (bzw. ktmw32) vorhanden ist.
bool Vorhanden(const char* name);
} // namespace kvsys
