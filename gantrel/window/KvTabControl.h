// KvTabControl: die selbst gezeichnete Reiterleiste der Bibliothek. Eine Zeile Reiter (GDI+), jeder an
// ein Fenster des Aufrufers gebunden, wahlweise mit Schließknopf; was nicht passt, wird versteckt und
// ist über die Liste am Knopf rechts erreichbar; ein 200 ms gehaltener Reiter lässt sich verschieben.
// Die Leiste zeigt und versteckt die Fenster nicht selbst: jeden Wechsel des aktiven Reiters (1024) und
// jedes Entfernen (1025) meldet sie ihrem Elternfenster mit WM_NOTIFY, und das ordnet die Fenster.
// Modell und Listenoperationen hier und in KvTabControl.cpp, Anordnung, Zeichnen und Maus in
// KvTabControlZeichnen.cpp.
#pragma once

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/CFenster.h"
#include "gantrel/window/KvButton.h"
#include "gantrel/window/KvImageList.h"
#include "gantrel/window/KvToolTip.h"

#include <memory>

class KvFensterliste;

// Ein Reiter. Beide Rechtecke tragen x, y, Breite, Höhe.
struct GANTREL_API TBF {
    CFenster* pFenster = nullptr; // gehört dem Aufrufer
    KvRect Mass;                  // Größe aus dem Text: Breite = Textbreite + Rand, Höhe = Reiterhöhe - 1
    KvRect Platz;                 // Lage in der Leiste; (-1, -1, -1, -1), solange der Reiter keinen Platz hat
    KvStringW Name;
    int Reserviert = -1;
    bool bAktiv = false;    // der aktive Reiter
    bool bNormal = false;   // im Grundzustand gezeichnet
    bool bHot = false;      // die Maus steht darüber
    bool bSichtbar = false; // hat einen Platz in der Leiste
    bool bCloseHot = false; // die Maus steht über dem Schließknopf
    bool bClose = false;    // hat einen Schließknopf
    unsigned long long Daten = 0;
};

// Meldung an das Elternfenster. 1024: NeuIndex/FensterA der neue, AltIndex/FensterB der bisherige aktive
// Reiter. 1025: AltIndex/FensterA der entfernte Reiter, NeuIndex/FensterB der jetzt aktive (-1/null:
// keiner mehr).
struct TabNotify {
    NMHDR hdr;
    long long NeuIndex;
    long long AltIndex;
    CFenster* FensterA;
    CFenster* FensterB;
};

class GANTREL_API KvTabControl : public CFenster {
public:
    static constexpr unsigned int TabGewechselt = 1024;
    static constexpr unsigned int TabEntfernt = 1025;
    static constexpr int ListKnopfId = 5002;
    static constexpr unsigned long long CloseTipId = 5004;
    static constexpr unsigned long long HalteTimer = 5005;

    KvTabControl();
    // Kopien teilten Pinsel, Stift, Font, Bildlisten und Liste und gäben sie doppelt frei.
    KvTabControl(const KvTabControl&) = delete;
    KvTabControl& operator=(const KvTabControl&) = delete;

    // ---- überschriebene Fächer von CFenster ----
    long long WM_Create(CREATESTRUCTW* cs, HWND hwnd) override;
    ~KvTabControl() override;
    long long OnCommand(int id, int code, HWND steuerelement) override;
    void OnDestroy() override;
    long long OnEraseBkGnd(HDC hdc) override;
    long long OnLButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnLButtonUp(unsigned long long tasten, POINT* pt) override;
    long long OnMouseLeave() override;
    long long OnMouseMove(unsigned long long tasten, short x, short y) override;
    long long OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    long long OnWindowPosChanging(WINDOWPOS* wp) override;
    long long WndProc(unsigned int message, unsigned long long wParam, long long lParam) override;
    long long WM_Paint(HWND hwnd) override;

    // ---- eigene Fächer hinter denen von CFenster ----
    // Die Höhe ist immer die Reiterhöhe; das Elternfenster braucht ein Fensterobjekt.
    using CFenster::Create;
    virtual bool Create(unsigned long exStil, unsigned long stil, KvRect rect, HWND parent,
                        unsigned long long id);
    virtual bool Create(unsigned long exStil, unsigned long stil, int x, int y, int breite, int hoehe,
                        HWND parent, unsigned long long id);

    // ---- Reiter ----
    long long AddTab(CFenster* fenster, const wchar_t* name, bool close, unsigned long long daten);
    long long InsertTab(CFenster* fenster, long long index, const wchar_t* name, bool close,
                        unsigned long long daten);
    void SetTabName(long long index, const wchar_t* name);
    void SetTabName(CFenster* fenster, const wchar_t* name);
    bool EntferneTab(long long index);
    bool EntferneTab(CFenster* fenster);
    // Zerstört die Fenster aller Reiter und meldet jeden einzeln.
    void EntferneAlleTabs();
    // Das Fenster eines Reiters wird gerade zerstört, weil sein Besitzer es freigibt: der Reiter geht still
    // (ohne Meldung, niemand zerstört das Fenster ein zweites Mal), ein Nachbar wird aktiv. false, wenn kein
    // Reiter dieses Fenster trägt.
    bool VergissFenster(HWND fenster);
    void SetAktivTab(long long index);
    void SetAktivTab(CFenster* fenster);
    void SetAktivTab(KvStringW name);

    long long GetAktivTabIndex() const { return m_nAktiv; }
    CFenster* GetAktivFenster();
    CFenster* GetFensterbyIndex(long long index);
    TBF* GetFensterTabEintrag(long long index);
    long long GetTabCount() const { return m_Tabs.GetAnzahlElemente(); }
    long long FindIndexbyTabFenster(CFenster* fenster);
    long long FindIndexbyTabName(KvStringW name);
    const wchar_t* GetTabName(long long index);
    const wchar_t* GetTabName(CFenster* fenster);
    bool GetTabData(long long index, unsigned long long& daten);
    bool GetTabData(CFenster* fenster, unsigned long long& daten);
    bool GetTabData(KvStringW name, unsigned long long& daten);
    bool SetTabData(long long index, unsigned long long daten);
    bool SetTabData(CFenster* fenster, unsigned long long daten);
    bool SetTabData(KvStringW name, unsigned long long daten);

    // ---- Aussehen ----
    int GetTabHoehe() const { return m_nTabHoehe; }
    // Mindestens 20; zeichnet neu, ordnet aber nicht neu an.
    void SetTabHoehe(long hoehe);
    void SetBkGrColor(unsigned long farbe);
    // Oben und unten um die Reiterhöhe kürzer.
    void AdjustRect(RECT* rect) const;

    // ---- Halten und Ziehen ----
    bool GetTrack() const { return m_bGehalten; }
    void SetTrack(bool gehalten) { m_bGehalten = gehalten; }
    void StartTracking() { m_bZiehen = true; }

    // Reiter unter dem Punkt oder -1; imClose wird 1 im Schließfeld eines Reiters mit Schließknopf.
    using CFenster::HitTest;
    long long HitTest(POINT* pt, unsigned long& imClose);
    using CFenster::RecalcLayout;

protected:
    // Setzt den aktiven Index auf den ersten ausgewählten Reiter (-1: keiner).
    long long ErmittelAktivTab();
    // Ordnet die Reiter im Bereich (links, oben, rechts, unten) an; der aktive rückt nach vorn, bis er passt.
    void RecalcLayout(RECT* bereich);

    bool m_bGehalten = false; // linke Taste auf einem Reiter gedrückt
    bool m_bZiehen = false;   // der gehaltene Reiter wird gezogen
    long long m_nGedrueckt = -1;

private:
    friend class KvFensterliste;

    long long FindTabdavor(long long index) const;
    bool Gueltig(long long index) const { return index >= 0 && index < m_Tabs.GetAnzahlElemente(); }
    // Maß eines Namens; die Textbreite höchstens begrenzung (0: unbegrenzt).
    KvRect Vermesse(const wchar_t* name, bool close, float begrenzung) const;
    void MerkeBreitesten(const KvRect& mass);
    void SendeMeldung(unsigned int code, long long neu, long long alt, CFenster* a, CFenster* b);
    // Nimmt Reiter index aus der Liste; melden: TabEntfernt an das Elternfenster.
    bool Nimm(long long index, bool melden);
    // Nach jeder Änderung der Liste: neu anordnen, Leiste neu zeichnen.
    void Aktualisiere();
    void ZeichneLeiste(bool anordnen);
    void ZeigeListe();
    KvRect Leiste();

    // Zeichnen (KvTabControlZeichnen.cpp).
    void ZeichneReiter(Gdiplus::Graphics& g, const TBF& tab, Gdiplus::Brush* grund);
    void ZeichneCloseFeld(Gdiplus::Graphics& g, const TBF& tab, Gdiplus::Brush* grund, int bild, int dy,
                          int hoehe);
    void ZeichneCloseBild(Gdiplus::Graphics& g, int bild, int x, int y);
    // Hervorgehobene Reiter zurück in den Grundzustand; mit auchAktiv auch das Schließfeld des aktiven.
    void Normalisiere(Gdiplus::Graphics& g, bool auchAktiv, bool verlassen);
    void Ziehe(short x, short y);
    bool TauscheMit(long long nachbar);
    static void CALLBACK HalteZeitProc(HWND hwnd, UINT message, UINT_PTR id, DWORD zeit);

    KvArray<TBF> m_Tabs{20};
    HWND m_hParent = nullptr;
    CFenster* m_pParent = nullptr;
    KvButton m_ListKnopf;
    KvImageList m_ListBild;
    KvImageList m_CloseBilder;
    KvButton_ImageList m_KnopfBilder;
    KvRect m_KnopfBox;
    KvRect m_BreitesteBox;
    std::unique_ptr<KvFensterliste> m_pListe;
    KvToolTip m_ToolTip;
    std::unique_ptr<Gdiplus::SolidBrush> m_pFlaeche;
    std::unique_ptr<Gdiplus::SolidBrush> m_pText;
    std::unique_ptr<Gdiplus::SolidBrush> m_pAuswahl;
    std::unique_ptr<Gdiplus::SolidBrush> m_pHot;
    std::unique_ptr<Gdiplus::Pen> m_pLinie;
    std::unique_ptr<Gdiplus::Font> m_pFont;
    int m_nTabHoehe = 20;
    long long m_nAktiv = 0;
    bool m_bLeert = false; // EntferneAlleTabs läuft: die Fenster gehen dort, die Liste bleibt bis zum Ende
};
