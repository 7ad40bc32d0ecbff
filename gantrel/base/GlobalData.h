// Der prozessweite Datensatz der Bibliothek: Instanz- und Modul-Handles, Systemdaten, Farben,
// Systemschriften und Standardfonts. KvApp füllt ihn beim Start; Zeichenhüllen, Fensterprozeduren
// und Fensterklassen lesen ihn. Exportiert als ProgrammData, im Code schlicht gD.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvListe.h"
#include "gantrel/base/KvXGdiObjekt.h"
#include "gantrel/base/KvXSI.h"

class KvApp;

struct gD {
    KvApp* pApp = nullptr;
    HINSTANCE hInstance = nullptr;
    HINSTANCE hDllModule = nullptr;
    HMODULE hMsftedit = nullptr;
    HMODULE hRiched20 = nullptr;
    DWORD dwThreadId = 0;
    ULONG_PTR gdiplusToken = 0;

    // Aus GetSystemInfo, Feld für Feld.
    unsigned long long wProcessorArchitecture = 0;
    unsigned long long dwPageSize = 0;
    unsigned long long lpMinimumApplicationAddress = 0;
    unsigned long long lpMaximumApplicationAddress = 0;
    unsigned long long dwActiveProcessorMask = 0;
    DWORD dwNumberOfProcessors = 0;
    DWORD dwProcessorType = 0;
    DWORD dwAllocationGranularity = 0;
    WORD wProcessorLevel = 0;
    WORD wProcessorRevision = 0;

    COLORREF crDockingBk = 0;
    COLORREF crBtnFace = 0;
    COLORREF crBarBk = 0;
    COLORREF crMenuBar = 0;
    COLORREF crBorder = 0;
    COLORREF crSplitterLight = 0;
    COLORREF crSplitterDark = 0;
    COLORREF crSplitterDrag = 0;
    COLORREF crSizeBarLight = 0;
    COLORREF crSizeBarDark = 0;
    COLORREF crSizeBarDrag = 0;

    long long nSystemFonts = 0;
    KvArray<KvXSI> SystemFonts{20};

    KvXFont fontTahoma;      // Tahoma, 12 logische Einheiten, unterstrichen
    KvXFont fontVerdana270;  // Verdana 12 pt, um 270 Grad gedreht
    KvXFont fontVerdana;     // Verdana 12 pt
    KvXFont fontTahomaPunkt; // Tahoma 12 pt

    bool bBufferedPaint = false;
    bool bComInitialized = false;
};

// Die einzige Instanz; "gD" ist ein Verweis darauf, damit der Code gD.hInstance schreiben kann.
// Den Typ erreicht man als struct gD.
GANTREL_API extern struct gD ProgrammData;
GANTREL_API extern struct gD& gD;
GANTREL_API struct gD* KvXGetGlobalData();

// Nummern der registrierten Common-Dialog-Meldungen, gültig ab dem Laden der Bibliothek.
GANTREL_API extern UINT e_IdColorOkString;
GANTREL_API extern UINT e_IdFileOkString;
GANTREL_API extern UINT e_IdFindMsgString;
GANTREL_API extern UINT e_IdLBSelChstring;
GANTREL_API extern UINT e_IdshareViString;

// Was ein Chevron-Fenster (die Liste der versteckten Knöpfe einer Werkzeugleiste) über sich weiß; ein
// Satz je lebendem Fenster, angelegt bei WM_CREATE, freigegeben bei WM_DESTROY.
struct Chevron_Speicher {
    HWND box = nullptr;               // das Chevron-Fenster
    HWND besitzer = nullptr;          // die Werkzeugleiste, der es gehört
    HWND leiste = nullptr;            // die Werkzeugleiste im Fenster
    unsigned long long besitzerId = 0; // Steuerelement-Kennung des Besitzers
    bool imDropDown = false;          // ein Knopf mit Klappliste wird gerade bedient
};

// Die Sätze aller Chevron-Fenster des Prozesses.
GANTREL_API KvListe<Chevron_Speicher*>& KvXGetChevronListe();

// Hüllen der Stock-Objekte (ZeichenDC::GetStockObject): je Handle genau eine.
GANTREL_API KvListe<KvXGdiObjekt*>& KvXGetStockObjektListe();
// Löscht alle Hüllen der Liste und gibt ihren Knotenspeicher frei (Ende der Anwendung).
GANTREL_API void KvXLoescheStockObjekte();

// Startschritte für KvApp: Systemdaten, Systemfarben und die vier Standardfonts in gD.
GANTREL_API void KvXLiesSystemInfo();
GANTREL_API void KvXLiesSystemFarben();
GANTREL_API bool KvXErzeugeStandardFonts();
