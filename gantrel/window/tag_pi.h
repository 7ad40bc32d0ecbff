// tag_pi: was die Druckschleife einer Ansicht an ihre Haken weiterreicht. Der Druckdialog liefert
// Drucker und Seiten, das Seitenrechteck ist die bedruckbare Fläche in logischen Einheiten, die
// laufende Seite liest OnDrucken. Ohne Dialog antworten die Weiterleitungen mit ihren Vorgaben.
#pragma once

#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvStringW.h"

#include <commdlg.h>

class KvCommonPrint;

struct GANTREL_API tag_pi {
    KvCommonPrint* m_pDruckDialog = nullptr; // nicht besessen; OnInitDruckDialog setzt ihn
    KvRect m_SeitenRect;
    unsigned int m_nAktuelleSeite = 0;
    KvStringW m_DokumentName; // leer: "unbenannt"
    // Eine Datei statt des Druckers (leer: der Drucker); die Haken können sie bis OnStartDrucken setzen.
    KvStringW m_AusgabeDatei;

    tag_pi();
    tag_pi(const tag_pi& anderer);
    tag_pi& operator=(const tag_pi& anderer);

    INT_PTR DoModal();
    int GetAnzahlPageNums();
    int GetMaxAnzahlPageNums();
    int GetCopyCount();
    int GetvonSeite(int bereich);
    int GetbisSeite(int bereich);
    int GetminPage();
    int GetmaxPage();
    DWORD GetFlags();
    BOOL IsAllButton();
    BOOL IsPageNums();
    HDC GetPrintDC();
    PRINTPAGERANGE* GetPageRangeArray();
    KvStringW GetDeviceDriver();
    KvStringW GetDeviceName();
    KvStringW GetOutputPort();
    DEVMODEW* GetDevMode();
    void GetDefaultDrucker();
    void SetAnzahlPageNums(int anzahl);
    void SetCopyCount(int kopien);
    void SetFlags(DWORD merkmale);
    void SetDrucker(HGLOBAL devMode, HGLOBAL devNames);
    void SetPageRangeArray(PRINTPAGERANGE* bereiche, int anzahl);
    void SetminPage(int seite);
    void SetmaxPage(int seite);
    void SetvonSeite(int seite, int bereich);
    void SetvbisSeite(int seite, int bereich);

    unsigned int GetCurrentPage() const { return m_nAktuelleSeite; }
    void SetCurrentPage(unsigned int seite) { m_nAktuelleSeite = seite; }
    void SetDokumentName(const wchar_t* name) { m_DokumentName = name ? name : L""; }
    const KvStringW& GetDokumentName() const { return m_DokumentName; }
    void SetAusgabeDatei(const wchar_t* pfad) { m_AusgabeDatei = pfad ? pfad : L""; }
};
