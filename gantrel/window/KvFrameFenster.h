// KvFrameFenster: das Hauptfenster einer Anwendung. Um seine Ansichten legt es Panels (Statusleiste,
// Rebar, lose Werkzeugleisten), die Kanten für Panelleisten und die Andockstreifen; alles in einem
// verzögerten Layoutdurchgang (RecalcLayout) in der Reihenfolge Panels, Panelleisten, Andockstreifen.
// Die Ansichten selbst setzt, wer sie besitzt, in das Rechteck, das übrig bleibt; nur während einer
// Seitenansicht legt der Rahmen die aktive Ansicht selbst hin. Befehle reicht er in der Seitenansicht
// an die aktive Ansicht weiter, sonst an die Ansichten, die sich in seine Zuhörerlisten eingetragen haben.
//
// Rechtecke des Layouts tragen x, y, Breite, Höhe in left, top, right, bottom.
#pragma once

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvListe.h"
#include "gantrel/base/KvRect.h"
#include "gantrel/window/CFenster.h"

class KvBar;
class KvStatusBar;

// Kantencodes der Panelleisten: 7 oben, 8 unten (Zeilen), 5 links, 6 rechts (Spalten).
// Trefferzonen von HitTest: 0 keine, 1 oben, 2 unten, 3 links, 4 rechts.

// Eine angedockte Panelleiste.
struct GANTREL_API PB {
    KvRect rect;          // Platz im Client des Rahmens (left, top, right, bottom)
    KvRect rect2;         // beim Anlegen gleich rect
    KvBar* bar = nullptr; // nicht besessen
};

// Eine Zeile (oben, unten) oder Spalte (links, rechts) von Panelleisten.
struct GANTREL_API PBL {
    int thickness = 0;     // Höhe einer Zeile, Breite einer Spalte
    KvArray<PB*> bars{20}; // besessen; absteigend nach Lage entlang der Zeile
};

// Eine Kante mit ihren Zeilen.
struct GANTREL_API PBF {
    KvRect rect;             // Fläche der Kante im Client des Rahmens
    KvArray<PBL*> lines{20}; // besessen; Zeile 0 liegt am Rand
};

class GANTREL_API KvFrameFenster : public CFenster {
public:
    KvFrameFenster();
    // Kopien bekommen eigene Zeilen- und Leistensätze (die Leisten selbst bleiben geteilt): geteilte
    // Sätze gäben beide Rahmen frei.
    KvFrameFenster(KvFrameFenster& anderer);
    KvFrameFenster& operator=(KvFrameFenster& anderer);

    // ---- überschriebene Fächer von CFenster ----
    void WM_Destroy() override;
    ~KvFrameFenster() override;
    void CalcSize(RECT* rect) override;
    bool Create(const wchar_t* klasse, unsigned long exStil, const wchar_t* titel, unsigned long stil,
                const KvRect& rect, HWND parent, HMENU menue) override;
    bool Create(const wchar_t* klasse, unsigned long exStil, const wchar_t* titel, unsigned long stil, int x,
                int y, int breite, int hoehe, HWND parent, HMENU menue) override;
    unsigned long HitTest(KvPoint pt) override;
    long long OnActivate(int zustand, int minimiert, HWND anderes) override;
    long long OnClose() override;
    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnEraseBkGnd(HDC hdc) override;
    long long OnNCActivate(int aktiv) override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    long long OnExitSizeMove() override;
    int RedrawWindow(unsigned int merkmale, const RECT* rect, HRGN region) override;
    void* RecalcLayout(void* daten, RECT* rest) override;
    int SetMenu(HMENU menue) override;

    // ---- eigene Fächer hinter denen von CFenster ----
    virtual void RecalcLayoutSize(RECT* rect);
    virtual void* RecalcDockBereich(void* hdwp, RECT* r);
    virtual void CalcDockBereich(RECT* r);
    virtual KvListe<CFenster*>* GetPanelListe();
    virtual PBF* GetPanelBars();
    // Das Client-Rechteck ohne alles, was der Rahmen um die Ansicht legt (minimiert: das ganze).
    using CFenster::GetClientRect;
    virtual KvRect GetClientRect();
    virtual void OnPanelBar(unsigned int ausrichtung);

    // ---- Menüs ----
    HMENU GetStandardMenu() const { return m_hStandardMenu; }
    int GetFensterMenuPos() const { return m_nFensterMenuPos; }
    void SetFensterMenuPos(int pos);

    // ---- Layout ----
    bool IsRecalcing() const { return m_bRecalcing; }
    void EnableBarDocking(bool docking) { m_bBarDocking = docking; }
    unsigned long GetBkColorDocking() const;
    void SetBkColorDocking(unsigned long farbe);

    // ---- Panels ----
    bool AddPanel(CFenster* panel);
    bool AddPanelFirst(CFenster* panel);
    bool DeletePanel(CFenster* panel);
    // Das erste Panel mit dem Statusleisten-Merkmal, oder null.
    KvStatusBar* GetStatusBar();

    // ---- Panelleisten: Flächen der Kanten und Zeilen (KvFrameFensterPanelBars.cpp) ----
    // Nimmt die vier Kantenflächen von r weg (x, y, Breite, Höhe).
    void CalcPanelBars(RECT* r);
    // Setzt die Kantenflächen an den Rand von r, legt ihre Leisten hinein und nimmt sie weg.
    void* RecalcPanelBars(void* hdwp, RECT* r);
    void* RecalcPanelBarHorizontal(void* hdwp, RECT* r, PBF* kante, long y);
    void* RecalcPanelBarVertikal(void* hdwp, RECT* r, PBF* kante, long x);
    // Absteigend nach Lage entlang der Zeile; der eben angehängte Satz kommt vor Gleichstehende.
    void SortierePanelBarLine(PBL* zeile, unsigned int code);
    // Schiebt die Sätze lückenlos zusammen, vom letzten (linken, oberen) an.
    void OrdnePanelLineNeu(PBL* zeile, unsigned int code);
    // Ein Zugschritt einer angedockten Leiste; true, wenn sie Zeile oder Platz gewechselt hat.
    bool RecalcPanelBarLine(KvBar* bar, int a, int b, unsigned int code);
    PBF* GetPanelBarFeld(unsigned int code);

    // ---- angedockte Fenster ----
    // seite: 1 links, 2 rechts, 3 oben, 4 unten. Jedes Fenster bekommt einen eigenen Streifen mit
    // einer Größenleiste zur Mitte hin; das zuerst angedockte liegt außen.
    bool DockeFensterAn(CFenster* fenster, unsigned long seite);
    bool DockeFensterAb(CFenster* fenster);
    bool EntferneDockFenster(CFenster* fenster);
    bool DestroyDockFenster(CFenster* fenster);
    bool SetAndockGroesse(CFenster* fenster, long groesse);
    bool GetAndockInfo(CFenster* fenster, AndockFenster* info);
    int GetAnzahlDockFenster();

    // ---- Ansichten ----
    // Die aktive Ansicht; ist sie nicht mehr eingetragen, die Ansicht zuoberst unter den Kindern.
    CFenster* GetAktiveAnsicht();
    // Fokus auf ansicht; liefert die bisher aktive Ansicht.
    CFenster* SetAktiveAnsicht(CFenster* ansicht);
    CFenster* GetLetzteAnsicht() const { return m_pLetzteAnsicht; }

    // ---- Kindfenster ----
    static BOOL CALLBACK EnumChildProc(HWND hwnd, LPARAM liste);
    void GetChildListe(KvListe<CFenster*>& liste);
    int GetAnzahlChilds();
    long long SendMessagestoAnsichten(unsigned int message, unsigned long long wParam, long long lParam);
    long long SendMessagestoChilds(unsigned int message, unsigned long long wParam, long long lParam);
    void UpdateAllChilds();

protected:
    // Panelleisten und Werkzeugleisten docken über diese Sätze an.
    friend class KvBar;
    friend class KvToolBar;

    void* RecalcPanels(void* hdwp, RECT* r);
    void CalcPanels(RECT* r);

    // ---- Sätze der Panelleisten ----
    bool AddPanelBar(KvBar* bar, KvSize groesse, unsigned int code);
    // Nimmt die Leiste von ihrer Kante und lässt sie schweben; false, wenn sie nicht angedockt ist.
    bool DeletePanelBar(KvBar* bar);
    PBL* AddPanelBarLine(long long index, unsigned int code);
    void AdjustPanelBar(unsigned int code);
    PB* GetPanelBar(KvBar* bar);
    PBL* GetPanelBarLine(KvBar* bar);
    // 5 bis 8, oder 0xFFFFFFFF, wenn die Leiste nicht angedockt ist.
    unsigned int GetPanelBarAusrichtung(KvBar* bar);
    long FindeFreieXPosPanelBar(PBL* zeile);
    long FindeFreieYPosPanelBar(PBL* zeile);
    long GetLineBreite(PBL* zeile);
    long GetLineHoehe(PBL* zeile);
    long GetMinLineBreite(PBL* zeile);
    long GetMinLineHoehe(PBL* zeile);
    // Nimmt den Satz einer Leiste still heraus (ihr Fenster geht gerade): kein Schweben.
    void VergissPanelBar(KvBar* bar);

    HMENU m_hStandardMenu = nullptr;
    int m_nFensterMenuPos = 0;
    bool m_bRecalcing = false;
    KvListe<CFenster*> m_PanelListe{20};
    PBF m_PanelBars[4]; // oben, unten, links, rechts
    bool m_bBarDocking = false;
    bool m_bInSize = false;
    CFenster* m_pAktiveAnsicht = nullptr;
    CFenster* m_pLetzteAnsicht = nullptr;

private:
    // Wo der Satz einer Leiste steht: Kante 0 bis 3, Zeile, Platz in der Zeile.
    struct PanelBarOrt {
        int kante = -1;
        long long zeile = -1;
        long long platz = -1;
    };
    bool FindePanelBar(KvBar* bar, PanelBarOrt& ort);
    // Nimmt den Satz aus seiner Zeile (eine leere Zeile geht mit); Kantencode oder 0.
    unsigned int LoesePanelBarSatz(KvBar* bar);
    bool HatPanelBarZeilen() const;
    bool AddPanelBarZeile(KvBar* bar, KvSize groesse, unsigned int code, PBF& kante);
    bool AddPanelBarSpalte(KvBar* bar, KvSize groesse, unsigned int code, PBF& kante);
    bool WechsleZeile(KvBar* bar, unsigned int code, bool nachAussen);
    bool TauscheNachbarn(PBL& zeile, unsigned int code);

    enum class Loesen { Ab, Entferne, Zerstoere };
    bool LoeseDockFenster(CFenster* fenster, Loesen art);
    void GibAndockSaetzeFrei();
    void SeitenAnsichtLayout();
    void GibPanelBarsFrei();
    void KopiereVon(KvFrameFenster& anderer);
    // Sendet an jeden Nachfahren mit Objekt (oder nur an die Ansichten); Ergebnis des letzten Sendens
    // oder -1, wenn keiner da war.
    long long SendeAnKinder(unsigned int message, unsigned long long wParam, long long lParam,
                            bool nurAnsichten);
};
