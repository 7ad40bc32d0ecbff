// KvMDIFrame: ein Rahmen mit mehreren Dokumentfenstern. Beim Anlegen setzt er das MDI-Client-Fenster
// des Systems (Kennung 64634) auf die Fläche, die ihm Panels, Panelleisten und Andockstreifen lassen;
// die Kinder im Client bekommen ihre Kennungen ab 64635. Die Standardverarbeitung läuft über die
// Rahmenprozedur des Systems, Befehle und Meldungen gehen an das aktive Kind weiter. Das Menü mit dem
// obersten Eintrag "Fenster" (ohne "&" gelesen) ist das Fenstermenü, in das der Client die Liste
// seiner Kinder schreibt.
//
// Die Fensterklasse des Rahmens muss mit KvXMDIFrameRegisterKlasse registriert sein, die der Kinder mit
// KvXMDIChildRegisterKlasse.
#pragma once

#include "gantrel/base/KvRect.h"
#include "gantrel/window/KvFrameFenster.h"

class KvMDIChild;

class GANTREL_API KvMDIFrame : public KvFrameFenster {
public:
    KvMDIFrame();
    KvMDIFrame(KvMDIFrame& anderer);
    KvMDIFrame& operator=(KvMDIFrame& anderer);

    // ---- überschriebene Fächer ----
    long long WM_Create(CREATESTRUCTW* cs, HWND hwnd) override;
    void WM_Destroy() override;
    ~KvMDIFrame() override;
    long long DefWindowProcW(unsigned int message, unsigned long long wParam, long long lParam) override;
    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    long long OnSizing(unsigned long long kante, RECT* rect) override;
    long long OnExitSizeMove() override;
    int SeitenAnsicht() override;
    int SeitenAnsichtEnde() override;

    // ---- eigene Fächer hinter denen von KvFrameFenster ----
    using CFenster::AdjustClient;
    virtual void AdjustClient(RECT* rect);
    // Wird gerufen, wenn ein Kind zerstört wird.
    virtual int OnDestroyChild(KvMDIChild* kind);

    HWND GetMDIClientHandle() const { return m_hMdiClient; }

    // ---- Kinder anlegen ----
    bool CreateMDIWindowW(const wchar_t* klasse, const wchar_t* titel, unsigned long stil, int x, int y,
                          int breite, int hoehe, HMENU kindMenue, KvMDIChild* kind);
    // Das Rechteck trägt x, y, Breite und Höhe.
    bool CreateMDIWindowW(const wchar_t* klasse, const wchar_t* titel, unsigned long stil, const KvRect& rect,
                          HMENU kindMenue, KvMDIChild* kind);
    bool MdiCreate(unsigned long stil, const wchar_t* klasse, const wchar_t* titel, int x, int y, int breite,
                   int hoehe, KvMDIChild* kind);

    // ---- Kinder ----
    // Das Objekt des aktiven Kindes, oder null.
    CFenster* GetAktiveAnsicht();
    CFenster* MdiGetActive(BOOL* maximiert);
    // Fenster mit Objekt unterhalb des Clients.
    int GetAnzahlChilds();

    // ---- Anforderungen an den Client; jede liefert seine Antwort ----
    long long MdiActivate(HWND kind);
    long long MdiCascade(unsigned int art);
    long long MdiDestroy(HWND kind);
    long long MdiIconArrange();
    long long MdiMaximize(HWND kind);
    long long MdiNext(HWND kind, BOOL rueckwaerts);
    long long MdiRestore(HWND kind);
    long long MdiTile(unsigned int art);
    // Diese beiden zeichnen danach die Menüleiste neu.
    long long MdiRefreshMenu();
    long long MdiSetMenu(HMENU rahmenMenue, HMENU fensterMenue);

    // Ruft ein Kind, das zerstört wird.
    void MdiChildDestroyed(KvMDIChild* kind);

protected:
    HWND m_hMdiClient = nullptr;

private:
    void LegeClientAufFlaeche();
};
