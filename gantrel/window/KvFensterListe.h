// Die prozessweite Liste der Fensterobjekte und die Fensterprozeduren der Bibliothek. Das native
// Fenster trägt keinen Zeiger auf sein Objekt (keine Property, keine User-Daten, keine Extra-Bytes):
// jede Prozedur sucht das Objekt über sein Fensterhandle in dieser Liste.
#pragma once

#include "gantrel/base/KvBasis.h"

class CFenster;

// Objekt zu einem Fenster, oder null.
GANTREL_API CFenster* KvXFindeWinObjekt(HWND hwnd);
// Ob das Objekt eingetragen ist; fasst das Objekt nicht an (es darf längst gelöscht sein).
GANTREL_API bool KvXIstWinObjekt(const CFenster* objekt);
// Eintragen (höchstens einmal) und Austragen; null wird übergangen.
GANTREL_API void KvXAddWinObjekt(CFenster* objekt);
GANTREL_API void KvXEntferneWinObjekt(CFenster* objekt);
// Anzahl der Einträge; den Knotenspeicher gibt KvApp am Programmende frei.
GANTREL_API unsigned long long KvXGetAnzahlWinObjekte();
GANTREL_API void KvXGibWinObjektListeFrei();

// Steuerelemente behalten ihre Systemprozedur. Diese Unterklasse gibt ihrem Objekt beim Zerstören
// des Fensters WM_Destroy, wie es die Prozeduren der Bibliothek tun: das Objekt verlässt die Liste,
// statt mit einem toten Handle darin zu bleiben. false, wenn die Unterklasse nicht anzubringen ist.
GANTREL_API bool KvXMeldeSteuerelementAb(HWND hwnd);

// Fensterklassen mit den Prozeduren der Bibliothek; 1, wenn die Klasse schon da ist, sonst das Atom
// (0 bei Fehler). Ohne Prozedur gilt die Standardprozedur der jeweiligen Form.
GANTREL_API long long KvXRegisterKlasse(HICON kleinesIcon, HICON icon, unsigned int stil, const wchar_t* name,
                                        HBRUSH hintergrund, const wchar_t* menueName, HICON cursor,
                                        WNDPROC proc, int klassenBytes, int fensterBytes, HINSTANCE instanz);
GANTREL_API long long KvXMDIFrameRegisterKlasse(HICON kleinesIcon, HICON icon, unsigned int stil,
                                                const wchar_t* name, HBRUSH hintergrund,
                                                const wchar_t* menueName, HICON cursor, WNDPROC proc,
                                                int klassenBytes, int fensterBytes, HINSTANCE instanz);
GANTREL_API long long KvXMDIChildRegisterKlasse(HICON kleinesIcon, HICON icon, unsigned int stil,
                                                const wchar_t* name, HBRUSH hintergrund,
                                                const wchar_t* menueName, HICON cursor, WNDPROC proc,
                                                int klassenBytes, int fensterBytes, HINSTANCE instanz);

GANTREL_API LRESULT CALLBACK KvXStandardWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
GANTREL_API LRESULT CALLBACK KvXFrameWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
GANTREL_API LRESULT CALLBACK KvXMDIChildWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
GANTREL_API INT_PTR CALLBACK KvXDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
