/*
 * Shows a copied list of scorers in a scrolling top-level window, one striped row each below a
 * header that stays put vertically. Oeffne fills the object before creating the window, because
 * OnCreate turns down an empty list, and then leaves ownership to the window. WM_Paint draws
 * through a memory DC in content coordinates shifted by the scroll position: background and header
 * first, then the rows, with the header area cut out of the clipping.
 */
#include "app/shell/views/AnzeigeTrefferListe.h"

#include "app/shell/views/TextZeichnen.h"
#include "app/shell/views/Zeichenvorrat.h"

#include "gantrel/base/MemZeichenDC.h"

#include <algorithm>
#include <memory>
#include <new>

namespace {

// Geliehene Zeichenobjekte des Zeichenvorrats (Nummern ab 1).
enum Pinsel {
    PinselZeileUngerade = 1, // ffa0a0a0
    PinselZeileGerade = 2,   // ffbebebe
    PinselText = 4,          // ff00000a
    PinselGrund = 5,         // ff9999bb
    PinselTitelKasten = 13,  // ff00bfff
    PinselBand = 14,         // ff4682b4
};
enum Schrift { SchriftZeile = 1, SchriftTitel = 5 };

constexpr int LogoBreite = 32;
constexpr int LogoAbstandOben = 12;
constexpr int TextStart = 10;

using textbild::Schreibe;

void Fuelle(Gdiplus::Graphics& g, const Gdiplus::Brush* pinsel, float x, float y, float b, float h) {
    // A missing brush leaves the area unpainted; that happens when there is no Zeichenvorrat to
    // borrow from.
    if (pinsel) g.FillRectangle(pinsel, x, y, b, h);
}

} // namespace

AnzeigeTrefferListe::AnzeigeTrefferListe() = default;

AnzeigeTrefferListe::~AnzeigeTrefferListe() {
    m_Zeilen.DeleteAllElemente();
}

AnzeigeTrefferListe* AnzeigeTrefferListe::Oeffne(const KvArray<TlnTore>& liste) {
    if (liste.GetAnzahlElemente() == 0) return nullptr;
    // The unique_ptr deletes the object if Create fails; once released, nothing here may delete
    // it.
    std::unique_ptr<AnzeigeTrefferListe> neu(new (std::nothrow) AnzeigeTrefferListe());
    if (!neu) return nullptr;
    neu->SetTrefferListe(liste);
    if (!neu->Create(L"ZiDezedirAnsicht", WS_EX_TOPMOST, Titel, WS_VISIBLE | WS_OVERLAPPEDWINDOW, 400, 10, 820,
                     600, nullptr, nullptr))
        return nullptr;
    // Ab hier gehört das Objekt seinem Fenster.
    AnzeigeTrefferListe* ansicht = neu.release();
    ansicht->GehoertFenster();
    // Three rows give a height of 3 * 50 + 100 = 250. The last of them ends at 70 + 150 = 220,
    // which leaves 30 pixels free below it.
    ansicht->SetClientRange(BereichBreite,
                            ZeilenHoehe * static_cast<long>(ansicht->m_Zeilen.GetAnzahlElemente()) + 100);
    ansicht->InvalidateRect(nullptr, TRUE);
    ansicht->UpdateWindow();
    return ansicht;
}

void AnzeigeTrefferListe::SetTrefferListe(const KvArray<TlnTore>& liste) {
    // The old rows go before the new ones are read, so liste has to be a different array from
    // m_Zeilen.
    m_Zeilen.DeleteAllElemente();
    for (long long i = 0; i < liste.GetAnzahlElemente(); ++i)
        m_Zeilen.AddElement(liste[i]);
}

long long AnzeigeTrefferListe::OnCreate(CREATESTRUCTW* /*cs*/) {
    // Answering WM_CREATE with -1 makes Windows abandon the window, so Create fails for an empty
    // list.
    return m_Zeilen.GetAnzahlElemente() == 0 ? -1 : 0;
}

// Nonzero tells Windows that the background is done. WM_Paint fills the whole client area itself,
// and erasing first would only flicker.
long long AnzeigeTrefferListe::OnEraseBkGnd(HDC /*hdc*/) {
    return 1;
}

int AnzeigeTrefferListe::ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion,
                                      RECT* rollen, RECT* clip) {
    // Kopf und Band stehen fest: ein verschobenes Bild träfe sie, darum alles neu.
    InvalidateRect(nullptr, FALSE);
    return KvAnsicht::ScrollWindow(dx, dy, merkmale | SW_SCROLLCHILDREN, update, updateRegion, rollen, clip);
}

long long AnzeigeTrefferListe::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    const KvRect client = GetClientRect();
    const int cw = client.right, ch = client.bottom;
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    SIZE bereich{};
    GetClientRange(&bereich);
    // Rows span the wider of client area and scroll range: a client width of 600 with a range of
    // 800 gives w = 800 and rows from 10 to 790.
    const float w = static_cast<float>(std::max<long>(cw, bereich.cx));

    // Destruction runs backwards, g before mem and mem before dc, so these declarations have to
    // keep their order.
    MemZeichenDC mem(&dc, RECT{0, 0, cw, ch});
    Gdiplus::Graphics g(static_cast<HDC>(mem));
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    g.TranslateTransform(static_cast<float>(-sx), static_cast<float>(-sy));
    auto pinsel = [vorrat](int nr) -> const Gdiplus::Brush* {
        return vorrat ? vorrat->GetPinsel(nr) : nullptr;
    };
    auto schrift = [vorrat](int nr) -> const Gdiplus::Font* {
        return vorrat ? vorrat->GetSchrift(nr) : nullptr;
    };

    // Adding the scroll offset cancels the translation. Scrolled down by 100, the band is drawn at
    // 140 and lands at 40 on the screen.
    const float fx = static_cast<float>(sx), fy = static_cast<float>(sy);
    Fuelle(g, pinsel(PinselGrund), fx, fy, static_cast<float>(cw), static_cast<float>(ch));
    const Gdiplus::RectF kasten(cw / 2.0f - 31, fy + 15, 138, 20);
    Fuelle(g, pinsel(PinselTitelKasten), kasten.X, kasten.Y, kasten.Width, kasten.Height);
    // Der Titel steht mittig im Kasten, nicht mittig auf seiner linken Kante. Er ist breiter als der Kasten:
    // ein Rahmen nur so breit wie der Kasten bräche das letzte Zeichen ab.
    const float mitte = kasten.X + kasten.Width / 2;
    // With cw at 800 the box runs from 369 to 507, so mitte is 438 and the text frame runs from 38
    // to 838.
    Schreibe(g, KvStringW(L"Trefferliste"), schrift(SchriftTitel),
             Gdiplus::RectF(mitte - cw / 2.0f, fy + 10, static_cast<float>(cw), 0), Gdiplus::StringAlignmentCenter,
             Gdiplus::StringAlignmentNear, pinsel(PinselText));
    Fuelle(g, pinsel(PinselBand), 0, fy + 40, static_cast<float>(cw), 24);

    // Der Kopf steht fest; die Zeilen laufen darunter durch, auch ihre Logos (GDI auf demselben DC).
    g.ExcludeClip(Gdiplus::RectF(fx, fy, static_cast<float>(cw), static_cast<float>(KopfHoehe)));
    ::ExcludeClipRect(mem, 0, 0, cw, KopfHoehe);

    const long long n = m_Zeilen.GetAnzahlElemente();
    for (long long i = 0; i < n; ++i) {
        const float y = static_cast<float>(ErsteZeile + ZeilenHoehe * i);
        // Skips rows wholly under the header or below the window. With fy = 200 and ch = 500, row
        // 2 ends at 220, above 264, and row 13 starts at 720, past 700, so rows 3 to 12 are drawn.
        if (y + ZeilenHoehe < fy + KopfHoehe || y > fy + ch) continue;
        const TlnTore& zeile = m_Zeilen[i];
        Fuelle(g, pinsel(i % 2 ? PinselZeileUngerade : PinselZeileGerade), 10, y, w - 20, ZeilenHoehe);
        int x = TextStart;
        if (zeile.TeamIndexIcon != -1) {
            if (vorrat) {
                // GDI does not know the translation set on g, so sx and sy are subtracted by hand
                // here.
                HDC icon = g.GetHDC();
                vorrat->ZeichneIcon(vorrat->FindeImageListe(zeile.TeamImageListName.getData()),
                                    zeile.TeamIndexIcon, icon, x - sx,
                                    static_cast<int>(y) + LogoAbstandOben - sy);
                // Until the DC is released, g refuses further drawing, and the row text below
                // would be lost.
                g.ReleaseHDC(icon);
            }
            // The space is reserved even if no icon could be drawn, so names of rows with a logo
            // start at 42 and the others at 10.
            x += LogoBreite;
        }
        Schreibe(g, zeile.GetZeile(), schrift(SchriftZeile),
                 Gdiplus::RectF(static_cast<float>(x), y, w - 20, ZeilenHoehe), Gdiplus::StringAlignmentNear,
                 Gdiplus::StringAlignmentCenter, pinsel(PinselText));
    }
    return 0;
}
