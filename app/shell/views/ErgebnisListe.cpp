/*
 * Draws a result list with GDI+, on the screen or on paper. Zeichne works in unscrolled list
 * coordinates on whatever Graphics it is given; MaleSichtbar prepares a memory DC, puts the scroll
 * position into the transform and then calls it. Liste.Papier selects positions, backgrounds and
 * sizes. Pens and image attributes come from the shared Zeichenvorrat, and a missing pen, plate or
 * name is left out while the rest of the row is still drawn.
 */
#include "app/shell/views/ErgebnisListe.h"

#include "app/resources/JgJAnsichtenIds.h"
#include "app/shell/views/Zeichenvorrat.h"

#include "gantrel/base/MemZeichenDC.h"
#include "gantrel/window/KvAnsicht.h"

namespace ergebnisliste {

namespace {

constexpr Gdiplus::ARGB Hintergrund = 0xFF444466;
constexpr Gdiplus::ARGB TextFarbe = 0xFF00000A;

// Punkte wie auf dem Bildschirm bei 96 dpi, als Einheiten von 1/96 Zoll: auf Papier vergrößert die Umrechnung
// der Druckseite die Schrift wie alles andere. In Punkten wuchs sie dort doppelt, und jeder Text brach nach
// wenigen Zeichen aus seinem Feld.
std::unique_ptr<Gdiplus::Font> Schrift(float punkte) {
    // 12 points become 16 units, 20 points about 26.7.
    const float groesse = punkte * 96.0f / 72.0f;
    Gdiplus::FontFamily familie(L"MS Sans Serif");
    const Gdiplus::FontFamily* wahl = familie.IsAvailable() ? &familie : Gdiplus::FontFamily::GenericSansSerif();
    return std::make_unique<Gdiplus::Font>(wahl, groesse, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
}

void Schreibe(Gdiplus::Graphics& g, const KvStringW& text, const Gdiplus::Font& schrift, const Gdiplus::RectF& r,
              Gdiplus::StringAlignment waagrecht) {
    if (!text.getCount()) return;
    Gdiplus::SolidBrush pinsel{Gdiplus::Color(TextFarbe)};
    Gdiplus::StringFormat format;
    format.SetAlignment(waagrecht);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    g.DrawString(text, static_cast<int>(text.getCount()), &schrift, r, &format, &pinsel);
}

// AddArc takes the bounding box of the whole ellipse, hence the diameter d. The four arcs run
// clockwise from the top left; GDI+ joins consecutive arcs with straight lines, and CloseFigure
// adds the left edge. Without a pen nothing is drawn.
void Abgerundet(Gdiplus::Graphics& g, Gdiplus::Pen* stift, const Gdiplus::RectF& r, float radius) {
    if (!stift) return;
    Gdiplus::GraphicsPath pfad;
    const float d = radius * 2;
    pfad.AddArc(r.X, r.Y, d, d, 180, 90);
    pfad.AddArc(r.GetRight() - d, r.Y, d, d, 270, 90);
    pfad.AddArc(r.GetRight() - d, r.GetBottom() - d, d, d, 0, 90);
    pfad.AddArc(r.X, r.GetBottom() - d, d, d, 90, 90);
    pfad.CloseFigure();
    g.DrawPath(stift, &pfad);
}

} // namespace

void Platten::Lade() {
    const HINSTANCE modul = ::GetModuleHandleW(nullptr);
    // The order is a contract with Zeichne, which fetches the plates by index: 0 for the name, 1
    // for the colon, 2 for the result.
    const unsigned bilder[3] = {IDB_JGJ_PLATTE_NAME, IDB_JGJ_PLATTE_PUNKT, IDB_JGJ_PLATTE_ERG};
    for (int i = 0; i < 3; ++i) Bild[i].reset(Gdiplus::Bitmap::FromResource(modul, MAKEINTRESOURCEW(bilder[i])));
}

// Has to happen before GDI+ is shut down, because destroying a Bitmap still calls into it.
void Platten::GibFrei() {
    for (auto& bild : Bild) bild.reset();
}

// Die Lagen auf Schirm und Papier unterscheiden sich um den Rand.
void Zeichne(Gdiplus::Graphics& g, const Liste& liste, const std::vector<Zeile>& zeilen) {
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    Gdiplus::ImageAttributes* weiss = vorrat ? vorrat->GetBildAttribute() : nullptr;
    const bool papier = liste.Papier;
    const auto titel = Schrift(20), normal = Schrift(12);
    const float links = papier ? 10 : 10, versatz = papier ? 20 : 0; // Spalten auf Papier 20 weiter links
    // On paper everything starts 60 units higher than on the screen, the first row included (100
    // instead of 160).
    const float kopfY = papier ? 72 : 132, titelY = papier ? 25 : 85, listeY = papier ? 70 : 130;
    const float breite = papier ? 772 : 792;
    // Paper is as tall as the rows that exist, the screen area as tall as the places reserved: 5
    // rows or places give 200.
    const float hoehe = static_cast<float>(papier ? zeilen.size() : static_cast<size_t>(liste.Plaetze)) * 40;
    if (papier) {
        Gdiplus::SolidBrush hell{Gdiplus::Color(0xFF0094B4)}, dunkel{Gdiplus::Color(0xFF0046B4)};
        g.FillRectangle(&hell, links, listeY, breite, hoehe + 40);
        // Two units shorter than the light fill beneath it, so a thin light line remains along the
        // bottom edge.
        g.FillRectangle(&dunkel, links, listeY, breite, hoehe + 38);
        g.FillRectangle(&dunkel, links, titelY, breite, 28.0f);
    } else {
        Gdiplus::SolidBrush streifen{Gdiplus::Color(0xB40046B4)}, flaeche{Gdiplus::Color(liste.Flaeche)};
        // The band is translucent and lies under the area that follows, so with a translucent
        // Flaeche the header row stands out from the rest. Swapping the two fills would change the
        // blended colour.
        g.FillRectangle(&streifen, links, listeY, breite, 26.0f);
        g.FillRectangle(&flaeche, links, listeY, breite, hoehe + 68);
        g.FillRectangle(&flaeche, links, titelY, breite, 28.0f);
    }
    Schreibe(g, liste.Titel, *titel, Gdiplus::RectF(links, titelY, breite, 28), Gdiplus::StringAlignmentCenter);
    Schreibe(g, KvStringW(L"Datum"), *normal, Gdiplus::RectF(10, kopfY, 210, 24), Gdiplus::StringAlignmentNear);
    Schreibe(g, KvStringW(L"Mannschaft"), *normal, Gdiplus::RectF(120 - versatz, kopfY, 210, 24),
             Gdiplus::StringAlignmentNear);
    Schreibe(g, KvStringW(L"Mannschaft"), *normal, Gdiplus::RectF(374 - versatz, kopfY, 210, 24),
             Gdiplus::StringAlignmentNear);
    KvStringW einheit = liste.Einheit;
    einheit += L":";
    einheit += liste.Einheit;
    Schreibe(g, einheit, *normal, Gdiplus::RectF(604 - versatz, kopfY, 80, 24), Gdiplus::StringAlignmentCenter);

    auto bild = [&](int nr, float x, float y, float b, float h) {
        Gdiplus::Bitmap* platte = liste.Bilder ? liste.Bilder->Bild[nr].get() : nullptr;
        if (!platte) return;
        // The whole plate is scaled into the target rectangle, whatever its own size. A null weiss
        // draws it with its colours unchanged.
        g.DrawImage(platte, Gdiplus::RectF(x, y, b, h), 0, 0, static_cast<float>(platte->GetWidth()),
                    static_cast<float>(platte->GetHeight()), Gdiplus::UnitPixel, weiss);
    };
    float y = papier ? 100 : 160;
    for (const Zeile& z : zeilen) {
        if (z.AnstossBekannt) {
            KvStringW datum;
            // The date column ignores versatz: on paper its field from 10 to 100 ends exactly
            // where the first name plate begins.
            datum.Format(L"%02d.%02d.%04d", z.Anstoss.tm_mday, z.Anstoss.tm_mon, z.Anstoss.tm_year);
            Schreibe(g, datum, *normal, Gdiplus::RectF(10, y, 90, 24), Gdiplus::StringAlignmentNear);
        }
        for (int seite = 0; seite < 2; ++seite) {
            const KvStringW* name = seite == 0 ? z.Heim : z.Gast;
            const float x = (seite == 0 ? 120 : 374) - versatz;
            // The plate is drawn before the name is checked, so a side without a team still shows
            // its empty plate.
            bild(0, x, y, 210, 24);
            if (seite == 0 ? z.MarkeHeim : z.MarkeGast)
                Abgerundet(g, vorrat ? vorrat->GetStift(StiftSieg) : nullptr, Gdiplus::RectF(x, y, 210, 24),
                           2);
            if (name)
                Schreibe(g, *name, *normal, Gdiplus::RectF(x + 2, y, papier ? 208.0f : 210.0f, 24),
                         Gdiplus::StringAlignmentNear);
        }
        // The colon plate spans 340 to 364 and leaves 10 units to the name plates on either side,
        // which end at 330 and start at 374. versatz moves all three alike.
        bild(1, 340 - versatz, y, 24, 24);
        Schreibe(g, KvStringW(L":"), *normal, Gdiplus::RectF(340 - versatz, y, 24, 24), Gdiplus::StringAlignmentCenter);
        const Gdiplus::RectF erg(604 - versatz, y, 80, 24);
        bild(2, erg.X, erg.Y, erg.Width, erg.Height);
        // Rahmen counts for finished games; an open game gets the plain rectangle in the
        // StiftOffen pen, whatever Rahmen holds.
        if (z.Fertig) {
            Abgerundet(g, vorrat ? vorrat->GetStift(z.Rahmen) : nullptr, erg, papier ? 5.0f : 2.0f);
        } else if (Gdiplus::Pen* offen = vorrat ? vorrat->GetStift(StiftOffen) : nullptr) {
            g.DrawRectangle(offen, erg);
        }
        KvStringW stand;
        // The score is written for open games as well, so a row with untouched goals reads "0 :
        // 0".
        stand.Format(L"%d : %d", z.ToreHeim, z.ToreGast);
        Schreibe(g, stand, *normal, erg, Gdiplus::StringAlignmentCenter);
        y += 40;
    }
}

void MaleSichtbar(KvAnsicht& ansicht, HWND hwnd, const Liste& liste, const std::vector<Zeile>& zeilen) {
    PaintDC dc(hwnd);
    const KvRect client = ansicht.GetClientRect();
    RECT sichtbar{0, 0, client.right, client.bottom};
    MemZeichenDC mem(&dc, sichtbar);
    // Declared after mem and therefore destroyed before it, so the Graphics lets go of the HDC
    // while the memory DC still exists.
    Gdiplus::Graphics g(static_cast<HDC>(mem));
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    const int sx = ansicht.GetScrollPosx(), sy = ansicht.GetScrollPosy();
    g.TranslateTransform(static_cast<float>(-sx), static_cast<float>(-sy));
    Gdiplus::SolidBrush grund{Gdiplus::Color(Hintergrund)};
    // The transform is already active, so the fill starts at the scroll position to land on the
    // window's top left corner. With sy = 100, y 100 maps to 0 and the first row at 160 appears at
    // 60.
    g.FillRectangle(&grund, static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(client.right),
                    static_cast<float>(client.bottom));
    Zeichne(g, liste, zeilen);
}

int RolleMitKnoepfen(KvAnsicht& ansicht, int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion,
                     RECT* rollen, RECT* clip) {
    ansicht.InvalidateRect(nullptr, TRUE);
    // The qualified call bypasses virtual dispatch, so a view whose own ScrollWindow override
    // forwards here does not end up calling itself. SW_SCROLLCHILDREN is what moves the buttons
    // along.
    return ansicht.KvAnsicht::ScrollWindow(dx, dy, merkmale | SW_SCROLLCHILDREN, update, updateRegion, rollen, clip);
}

} // namespace ergebnisliste
