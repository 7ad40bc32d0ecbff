// KvFensterliste: die Liste, die die Reiterleiste (KvTabControl) unter ihrem Listenknopf aufklappt. Eine
// Zeile je Reiter in der Reihenfolge der Leiste, auch für die Reiter ohne Platz in der Leiste; Zeilen
// leuchten unter der Maus, das Rad rollt ab 21 Reitern, ein Klick aktiviert einen Reiter oder schließt
// ihn im Schließfeld, und jeder Klick schließt die Liste. Nur die Bibliothek benutzt sie (nicht
// exportiert); der Dateiname weicht vom Klassennamen ab, weil KvFensterListe.h schon die Fensterliste
// der Bibliothek trägt und Windows Dateinamen ohne Groß- und Kleinschreibung vergleicht.
#pragma once

#include "gantrel/base/KvArray.h"
#include "gantrel/window/KvAnsicht.h"
#include "gantrel/window/KvImageList.h"
#include "gantrel/window/KvTabControl.h"
#include "gantrel/window/KvToolTip.h"

#include <memory>

class KvFensterliste : public KvAnsicht {
public:
    static constexpr int ZeilenHoehe = 16;
    static constexpr int MaxZeilen = 20;
    static constexpr int CloseBreite = 20;

    KvFensterliste() = default;
    KvFensterliste(const KvFensterliste&) = delete;
    KvFensterliste& operator=(const KvFensterliste&) = delete;
    ~KvFensterliste() override;

    long long OnCreate(CREATESTRUCTW* cs) override;
    void OnDestroy() override;
    long long OnEraseBkGnd(HDC hdc) override;
    long long OnKillFocus(HWND neu) override;
    long long OnLButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnMouseMove(unsigned long long tasten, short x, short y) override;
    long long OnMouseWheel(short delta, short tasten, POINTS pt) override;
    long long OnShowWindow(int zeigen, unsigned long status) override;
    long long WM_Paint(HWND hwnd) override;

    // Reiter der Zeile unter dem Punkt oder -1; imClose wird 1 im Schließfeld eines Reiters mit Schließknopf.
    using CFenster::HitTest;
    long long HitTest(POINT* pt, unsigned long& imClose);

private:
    friend class KvTabControl;

    void GibCaptureZurueck();
    void ZeichneZeile(long long tab, bool hot, int bild);
    // Bild des Schließfelds einer Zeile, die hot gezeichnet wird: 1 im Feld, 0 sonst, -1 ohne Knopf.
    int CloseBild(long long tab, bool imFeld) const;

    KvArray<TBF>* m_pTabs = nullptr;
    KvImageList m_Bilder;
    int m_nHotZeile = -1;
    int m_nErsteZeile = 0;
    bool m_bCloseHot = false;
    bool m_bCapture = false;
    bool m_bRollbar = false;
    KvTabControl* m_pBesitzer = nullptr;
    KvToolTip m_ToolTip;
    std::unique_ptr<Gdiplus::SolidBrush> m_pHot;
    HWND m_hVorherCapture = nullptr;
    std::unique_ptr<Gdiplus::SolidBrush> m_pFenster;
    std::unique_ptr<Gdiplus::Font> m_pFont;
};
