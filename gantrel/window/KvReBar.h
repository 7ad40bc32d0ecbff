// KvReBar: Hülle um die Rebar ("ReBarWindow32"). Auf einem Rahmen (KvFrameFenster) ist sie ein Panel:
// sie nimmt sich ihre Höhe oben von der freien Fläche und verlässt die Panelliste, wenn ihr Fenster
// oder ihr Objekt geht (KvPanel). Ein Fenster, das sie in ein Band nimmt, legt von da an sie aus, nicht mehr
// der Rahmen. Die übrigen Methoden schicken eine Nachricht an das Steuerelement und geben seine Antwort
// zurück; der Bandindex steht vorn.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvRect.h"
#include "gantrel/window/KvPanel.h"

#include <uxtheme.h>

class GANTREL_API KvReBar : public KvPanel {
public:
    KvReBar() { m_bRebar = true; }
    explicit KvReBar(HWND hwnd) : KvPanel(hwnd) { m_bRebar = true; }
    KvReBar(KvReBar& andere) : KvPanel(andere) { m_bRebar = true; }
    KvReBar& operator=(KvReBar& andere) {
        KvPanel::operator=(andere);
        return *this;
    }
    KvReBar& operator=(HWND hwnd) {
        AttachWnd(hwnd);
        return *this;
    }
    ~KvReBar() override = default;

    // ---- Layout im Rahmen (r: x, y, Breite, Höhe) ----
    void CalcSize(RECT* r) override;
    void* RecalcLayout(void* hdwp, RECT* r) override;

    // false, wenn schon ein Fenster da ist oder parent kein Fensterobjekt hat.
    bool Create(unsigned long stil, unsigned long exStil, HWND parent, unsigned long long id);

    // ---- Bänder ----
    int InsertBand(int index, REBARBANDINFOW* band);
    // 0 ohne Rebar-Fenster oder ohne Kind; text darf null sein.
    int InsertBand(int index, const wchar_t* text, HWND kind, unsigned int breite, unsigned int idealBreite,
                   unsigned int minKindBreite, unsigned int kindHoehe, unsigned int bandId,
                   unsigned int bandStil);
    int SetBandInfo(int index, REBARBANDINFOW* band);
    int SetBandInfo(int index, const wchar_t* text, HWND kind, unsigned int breite, unsigned int bandId,
                    unsigned int bandStil);
    int GetBandInfo(int index, REBARBANDINFOW* band);
    int DeleteBand(int index);
    void GetBandBorders(int index, RECT* rect);
    int GetBandCount();
    void GetBandMargins(MARGINS* raender);
    unsigned int GetBandStyle(int index);
    int SetBandStyle(int index, unsigned int stil);
    int SetBandWidth(int index, int breite);
    int ShowBand(int index, bool zeigen);
    int IDtoIndex(unsigned int bandId);
    void MaximizeBand(int index, bool ideal);
    void MinimizeBand(int index);
    int MoveBand(int von, int nach);
    void PushChevron(int index, long long wert);
    // Rechteck von Band 0.
    KvRect GetRect();

    // ---- Leiste ----
    unsigned int GetBarHeight();
    int GetBarInfo(REBARINFO* info);
    int SetBarInfo(HIMAGELIST bilder, unsigned int maske);
    int GetRowCount();
    int GetRowHeight(int zeile);
    int SizeToRect(RECT* rect);
    using CFenster::HitTest;
    int HitTest(RBHITTESTINFO* info);
    unsigned long GetExtendedStyle();
    unsigned long SetExtendedStyle(unsigned long maske, unsigned long stil);
    unsigned long GetStyle();
    void SetStyle(unsigned long stil);

    // ---- Farben, Palette, Begleiter ----
    COLORREF GetBkColor();
    COLORREF SetBkColor(COLORREF farbe);
    COLORREF GetTextColor();
    COLORREF SetTextColor(COLORREF farbe);
    int GetColorScheme(COLORSCHEME* schema);
    void SetColorScheme(COLORREF hell, COLORREF schatten);
    HPALETTE GetPalette();
    HPALETTE SetPalette(HPALETTE palette);
    HWND GetToolTips();
    void SetToolTips(HWND tipps);
    void GetDropTarget(IDropTarget** ziel);
    int GetUniCodeFormat();
    int SetUniCodeFormat(int unicode);
    void SetWindowTheme(const wchar_t* thema);
    // Empfänger der Meldungen (RB_SETPARENT); das Elternfenster selbst bleibt.
    HWND SetParent(HWND empfaenger);

    // ---- Ziehen von Bändern: -1 in x oder y nimmt die Cursorlage ----
    void BeginDrag(int index, int x, int y);
    void BeginDrag(int index, SIZE lage);
    void DragMove(int x, int y);
    void DragMove(SIZE lage);
    void EndDrag();
};
