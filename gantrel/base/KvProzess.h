// Dünne Hüllen um die Windows-Aufrufe für Module, Bibliotheken, aktuelles Verzeichnis sowie Prozess-
// und Thread-Kennung, damit das Programm sie nicht selbst aufrufen muss. Ergebnisse der Systemaufrufe
// werden durchgereicht.
#pragma once

#include "gantrel/base/KvBasis.h"

class KvStringW;

// Voller Pfad des Moduls (nullptr: das laufende Programm); Länge des Ergebnisses, 0 bei Fehler
// (out ist dann leer). Pfade über 260 Zeichen werden nicht abgeschnitten.
GANTREL_API DWORD KvXGetModuleFileName(KvStringW& out, HMODULE modul);
GANTREL_API DWORD KvXGetModuleFileName(wchar_t* puffer, DWORD groesse, HMODULE modul);

// Ohne Namen: das Instanz-Handle der Anwendung, nicht das der ausführbaren Datei des Prozesses.
GANTREL_API HMODULE KvXGetModuleHandle(const wchar_t* name);
GANTREL_API int KvXGetModuleHandleEx(DWORD flags, HMODULE* modul, const wchar_t* name);
GANTREL_API FARPROC KvXGetProcAddress(const char* name, HMODULE modul);

GANTREL_API HMODULE KvXLoadLibery(const wchar_t* datei);
GANTREL_API HMODULE KvXLoadLibraryEx(const wchar_t* datei, DWORD flags);
GANTREL_API int KvXFreeLibery(HMODULE modul);
GANTREL_API DWORD KvXGetDllDirectory(DWORD groesse, wchar_t* puffer);
GANTREL_API int KvXSetDllDirectory(const wchar_t* pfad);

// Aktuelles Verzeichnis; leer, wenn das System es nicht liefert.
GANTREL_API void KvXGetCurrentPath(KvStringW& out);
GANTREL_API void KvXGetCurrentPath(wchar_t* puffer, DWORD groesse);
// Pfade über 260 Zeichen werden übergangen.
GANTREL_API void KvXSetCurrentPath(const wchar_t* pfad);

GANTREL_API HANDLE KvXGetCurrentProcess();
GANTREL_API DWORD KvXGetCurrentProcessId();
GANTREL_API HANDLE KvXGetCurrentThread();
GANTREL_API DWORD KvXGetCurrentThreadId();
// nullptr steht für den eigenen Prozess bzw. Thread.
GANTREL_API DWORD KvXGetProcessId(HANDLE prozess);
GANTREL_API DWORD KvXGetThreadId(HANDLE thread);
