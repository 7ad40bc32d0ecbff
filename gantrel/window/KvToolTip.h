// KvToolTip: Hülle um den Tooltip ("tooltips_class32"), ein Popup zuoberst. Werkzeuge sind Fenster
// (ihr Handle ist die Kennung) oder Nummern mit einem Rechteck im Fenster des Besitzers. Wo ein Fenster
// und eine Kennung ein Werkzeug nennen, sind sie Fenster und Kennung seines TOOLINFO-Satzes. Jede
// Methode schickt eine Nachricht an das Steuerelement und gibt seine Antwort zurück.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/CFenster.h"

class GANTREL_API KvToolTip : public CFenster {
public:
    KvToolTip() = default;
    explicit KvToolTip(HWND hwnd) : CFenster(hwnd) {}
    KvToolTip(KvToolTip& anderer) : CFenster(anderer) {}
    KvToolTip& operator=(HWND hwnd) {
        AttachWnd(hwnd);
        return *this;
    }
    ~KvToolTip() override = default;

    // false, wenn schon ein Fenster da ist oder keines entsteht. Das Rechteck trägt x, y, Breite, Höhe.
    bool Create(unsigned long stil, unsigned long exStil, HWND besitzer, int x, int y, int breite, int hoehe);
    bool Create(unsigned long stil, unsigned long exStil, HWND besitzer, const KvRect& rect);

    // ---- Werkzeuge ----
    // Mit mitte ein mittig gesetzter Tipp; sonst mit verfolgen ein verfolgter an fester Lage. Die vier
    // Zahlen sind links, oben, rechts, unten im Fenster des Besitzers (bei einem Fenster ohne Belang).
    int AddTool(HWND werkzeug, int links, int oben, int rechts, int unten, const wchar_t* text,
                bool verfolgen, bool mitte, HWND besitzer, long long wert);
    int AddTool(HWND werkzeug, const RECT& rect, const wchar_t* text, bool verfolgen, bool mitte,
                HWND besitzer, long long wert);
    int AddTool(unsigned long long id, int links, int oben, int rechts, int unten, const wchar_t* text,
                bool verfolgen, bool mitte, HWND besitzer, long long wert);
    int AddTool(unsigned long long id, const RECT& rect, const wchar_t* text, bool verfolgen, bool mitte,
                HWND besitzer, long long wert);
    void DelTool(unsigned long long id, HWND fenster);
    // Mehrere Werkzeuge dürfen dieselbe Kennung tragen; DelTool löscht nur eines, dies alle.
    void DelAlleTools(unsigned long long id, HWND fenster);
    void NewToolRect(unsigned long long id, const RECT& rect, HWND fenster);
    // Breite im unteren, Höhe im oberen Wort.
    unsigned long GetBubbelSize(unsigned long long id, HWND fenster);
    // Der Text darf eine String-Ressource des Programms nennen.
    void UpdateTipText(unsigned long long id, const wchar_t* text, HWND fenster);
    // text braucht Platz für den ganzen Text des Werkzeugs (bis 1024 Zeichen) oder ist null.
    TOOLINFOW GetToolInfo(unsigned long long id, wchar_t* text, HWND fenster);
    void SetToolInfo(TOOLINFOW* info);
    int EnumTools(unsigned int index, TOOLINFOW* info);
    int GetToolCount();
    // Höchstens 255 Zeichen.
    KvStringW GetText(unsigned long long id, HWND fenster);
    KvStringW GetTitle();
    int SetTitel(HICON icon, const wchar_t* titel);
    // Die Sätze nennen das Elternfenster des Tipps.
    TOOLINFOW GetCurrentTool();
    using CFenster::HitTest;
    TOOLINFOW HitTest(POINT pt);
    HWND WindowFromPoint(POINT pt);

    // ---- Anzeige ----
    void Activate(bool aktiv);
    // Für das Werkzeug mit dieser Kennung im Elternfenster des Tipps; ohne Elternfenster nichts.
    void TrackActivate(unsigned long long id, bool aktiv);
    void TrackPosition(int x, int y);
    void Pop();
    void PopUp();
    void Update();
    void RelayEvent(MSG* msg);
    int AdjustRect(bool groesser, RECT* rect);

    // ---- Zeiten, Ränder, Farben ----
    int GetDelayTime(unsigned int welche);
    void SetDelayTime(unsigned int welche, int zeit);
    void GetMargin(RECT* rand);
    void SetMargin(RECT* rand);
    int GetMaxTipWidth();
    int SetMaxTipWidth(int breite);
    COLORREF GetTipBkColor();
    void SetTipBkColor(COLORREF farbe);
    COLORREF GetTipTextColor();
    void SetTipTextColor(COLORREF farbe);
    void SetWindowTheme(const wchar_t* thema);

private:
    TOOLINFOW Satz(unsigned long long id, HWND fenster) const;
    int FuegeHinzu(bool istFenster, unsigned long long id, const RECT& rect, const wchar_t* text,
                   bool verfolgen, bool mitte, HWND besitzer, long long wert);
};
