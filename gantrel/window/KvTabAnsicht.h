// KvTabAnsicht: ein Kindfenster, das mehrere Kindfenster (Seiten) unter den Reitern eines System-Reiters
// ("SysTabControl32", KvTabCtrl) zeigt, immer eine zur Zeit. Reiter i gehört zu Seite i; die Seite des
// gewählten Reiters füllt die Anzeigefläche des Reiters, alle anderen sind versteckt. Die Turnierarten
// leiten ihre Hauptansicht davon ab (eine Seite je Ansicht einer Phase, die Rolle einer Seite steht in
// ihren Reiterdaten) und passen in OnTabFensterGeaendert ihre Menüs an.
//
// Besitz: eine mit LoescheTab oder loescheAlleTabs entfernte Seite geht an OnTabDelete (zerstört und
// löscht sie). Das Ende des Behälters (Fenster oder Objekt) leert nur die Seitenliste; die Seiten löscht
// dann, wer sie angelegt hat.
#pragma once

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/CFenster.h"
#include "gantrel/window/KvHeader.h"

class GANTREL_API KvTabAnsicht : public CFenster {
public:
    KvTabAnsicht();
    // Eine Kopie ist ein angehängter Alias desselben Fensters mit denselben Seitenzeigern; sie räumt
    // am Ende den gemeinsamen Reiter nicht ab.
    KvTabAnsicht(KvTabAnsicht& andere);
    KvTabAnsicht& operator=(KvTabAnsicht& andere);

    // ---- überschriebene Fächer von CFenster ----
    long long WM_Create(CREATESTRUCTW* cs, HWND hwnd) override;
    void WM_Destroy() override;
    ~KvTabAnsicht() override;
    long long OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;

    // ---- eigene Fächer hinter denen von CFenster ----
    // Nach einem Wechsel der gewählten Seite; Vorgabe: nichts.
    virtual void OnTabFensterGeaendert(int index);
    // Eine entfernte Seite; Vorgabe: zerstören und löschen.
    virtual void OnTabDelete(CFenster* seite);

    using CFenster::Create;
    // Der Behälter bekommt WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, der Reiter den gegebenen Stil dazu.
    bool Create(unsigned long exStil, unsigned long tabStil, int x, int y, int breite, int hoehe, HWND parent,
                unsigned long long id);
    // Wie oben, der Behälter zusätzlich mit WS_CLIPCHILDREN; das Rechteck trägt x, y, Breite, Höhe.
    bool Create(unsigned long exStil, unsigned long tabStil, KvRect rect, HWND parent, unsigned long long id);

    bool AddFenster(int index, CFenster* seite, KvStringW& text, unsigned long long daten);
    bool LoescheTab(int index);
    bool loescheAlleTabs();
    bool SetAktiveTab(int index);

    CFenster* GetAktiveTabAnsicht();
    HWND GetActiveWindow();
    int GetAktivTabIndex();
    int GetAnzahlTabs();
    CFenster* GetTabAnsicht(int index);
    int FindeTab(CFenster* seite);
    unsigned long long GetItemData(int index);
    int SetItemData(int index, unsigned long long daten);
    // Höchstens 255 Zeichen; leer, wenn es den Reiter nicht gibt.
    KvStringW GetTabText(int index);
    void SetTabText(int index, KvStringW& text);
    KvTabCtrl* GetTabControl() { return &m_TabCtrl; }

private:
    bool Erzeuge(unsigned long exStil, unsigned long tabStil, unsigned long stil, int x, int y, int breite,
                 int hoehe, HWND parent, unsigned long long id);
    // Die Anzeigefläche des Reiters als x, y, Breite, Höhe.
    KvRect Anzeige();
    void VersteckeSeite(CFenster* seite);
    // Legt die Seite über die Anzeigefläche, zeigt sie und gibt ihr Fokus und Mausaktivierung.
    void ZeigeSeite(CFenster* seite);
    void LeereSeiten();

    KvArray<CFenster*> m_Seiten{20};
    KvTabCtrl m_TabCtrl;
    unsigned long m_TabStil = 0;
    unsigned long m_ExStil = 0;
    unsigned long long m_Id = 0;
};
