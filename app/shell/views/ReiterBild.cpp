/*
 * Creates an owner-drawn tab control and paints its tabs and background with GDI. The container
 * passes its WM_DRAWITEM to Zeichne, which reads the caption back from the control that FuegeEin
 * filled. Nothing is kept between calls: brushes and font are made anew for each paint.
 */
#include "app/shell/views/ReiterBild.h"

#include "app/shell/views/PlanZeichnen.h"

#include "gantrel/base/KvHandleHalter.h"

#include <commctrl.h>

namespace reiterbild {

namespace {

// Takes the colour from the GDI+ background brush so that GDI and GDI+ areas match, and falls back
// to Gewaehlt if store, brush or colour is not available.
COLORREF Grundfarbe() {
    if (const Zeichenvorrat* vorrat = Zeichenvorrat::Get())
        if (const Gdiplus::SolidBrush* grund = vorrat->GetPinsel(planbild::PinselGrund)) {
            Gdiplus::Color farbe;
            if (grund->GetColor(&farbe) == Gdiplus::Ok) return farbe.ToCOLORREF();
        }
    return Gewaehlt;
}

} // namespace

void FuelleGrund(HWND hwnd, HDC dc) {
    RECT r{};
    ::GetClientRect(hwnd, &r);
    KvPinselHalter grund;
    grund.Besitze(::CreateSolidBrush(Grundfarbe()));
    if (grund) ::FillRect(dc, &r, grund.Get());
}

HWND ErzeugeFeld(HWND container, unsigned id, int breite) {
    return ::CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TCS_OWNERDRAWFIXED, 0,
                             0, breite, 30, container, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr,
                             nullptr);
}

void FuegeEin(HWND feld, int position, const wchar_t* text) {
    if (!feld) return;
    // Inserting at the index equal to the count appends: with three tabs, -1 becomes 3.
    if (position < 0) position = static_cast<int>(::SendMessageW(feld, TCM_GETITEMCOUNT, 0, 0));
    TCITEMW eintrag{};
    eintrag.mask = TCIF_TEXT;
    // The cast only satisfies the structure; on insertion the control copies the text and does not
    // write to it.
    eintrag.pszText = const_cast<wchar_t*>(text ? text : L"");
    ::SendMessageW(feld, TCM_INSERTITEMW, position, reinterpret_cast<LPARAM>(&eintrag));
}

bool Zeichne(unsigned id, const DRAWITEMSTRUCT* d, bool mitFokus) {
    if (!d || d->CtlID != id) return false;
    // A selected tab with focus reports 0x0001 | 0x0010 = 0x0011, so the exact comparison fails
    // and it is drawn dark unless mitFokus is set.
    const bool gewaehlt = mitFokus ? (d->itemState & ODS_SELECTED) != 0 : d->itemState == ODS_SELECTED;
    KvPinselHalter grund;
    grund.Besitze(::CreateSolidBrush(gewaehlt ? Gewaehlt : Andere));
    if (grund) ::FillRect(d->hDC, &d->rcItem, grund.Get());

    wchar_t text[128] = {};
    TCITEMW eintrag{};
    eintrag.mask = TCIF_TEXT;
    eintrag.pszText = text;
    // Captions beyond 127 characters are cut, as the terminator takes the last place.
    eintrag.cchTextMax = static_cast<int>(sizeof(text) / sizeof(text[0]));
    ::SendMessageW(d->hwndItem, TCM_GETITEMW, d->itemID, reinterpret_cast<LPARAM>(&eintrag));

    // Converts 8 points to pixels: at 96 dpi 8 * 96 / 72 rounds to 11, and the minus sign asks for
    // character height rather than cell height.
    const int hoehe = -::MulDiv(8, ::GetDeviceCaps(d->hDC, LOGPIXELSY), 72);
    KvFontHalter schrift;
    schrift.Besitze(::CreateFontW(hoehe, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, CLEARTYPE_QUALITY, 0,
                                  L"Verdana"));
    const HGDIOBJ alt = schrift ? ::SelectObject(d->hDC, schrift.Get()) : nullptr;
    const int modus = ::SetBkMode(d->hDC, TRANSPARENT);
    const COLORREF farbe = ::SetTextColor(d->hDC, RGB(255, 255, 255));
    RECT r = d->rcItem;
    ::DrawTextW(d->hDC, text, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    ::SetTextColor(d->hDC, farbe);
    ::SetBkMode(d->hDC, modus);
    // The font must leave the DC before its holder goes out of scope, as a selected font must not
    // be deleted.
    if (alt) ::SelectObject(d->hDC, alt);
    return true;
}

} // namespace reiterbild
