// Zeichnen und Drucken der Runden mit einem Spiel je Paarung.
#include "app/modes/rounds/RndAnsicht.h"

#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RundenBild.h"
#include "app/shell/views/PlanZeichnen.h"

#include "gantrel/base/MemZeichenDC.h"
#include "gantrel/window/KvDruckDialog.h"
#include "gantrel/window/tag_pi.h"

#include <memory>

namespace {

// Die Zustandszeile eines Spiels: was es ist, wie es steht, dann der Anstoß.
KvStringW Zustand(const RndPartie& p, bool endspiel, bool platz3) {
    // A missing name outranks every other state, so such a match reads "unvollständig" even if it
    // is marked finished. "Endspiel" likewise goes before "Spiel um Platz 3".
    const bool unvollstaendig = p.Heim.getCount() == 0 || p.Gast.getCount() == 0;
    const wchar_t* wort = endspiel ? L"Endspiel" : platz3 ? L"Spiel um Platz 3" : L"Partie";
    KvStringW text(wort);
    if (unvollstaendig)
        text += endspiel || platz3 ? L" ist unvollständig " : L" unvollständig ";
    else if (p.Fertig)
        text += L" ist fertig ";
    else if (p.Laeuft)
        text += L" läuft ";
    else
        text += L" ist offen ";
    // The way the winner was found is added only to a finished match with both names, for example
    // "Endspiel ist fertig nach Los Zeit:" when no kick-off is known.
    if (p.Fertig && !unvollstaendig) {
        if (p.NachEntscheidung) text += L"nach Entscheidung ";
        if (p.NachLos) text += L"nach Los ";
    }
    KvStringW zeit;
    if (p.AnstossBekannt)
        zeit.Format(L"Zeit: %02d.%02d.%04d - %02d:%02d", p.Anstoss.tm_mday, p.Anstoss.tm_mon, p.Anstoss.tm_year,
                    p.Anstoss.tm_hour, p.Anstoss.tm_min);
    else
        zeit = L"Zeit:";
    return text + zeit;
}

} // namespace

long long RndAnsicht::WM_Paint(HWND hwnd) {
    // Stands before every early return: Windows keeps sending WM_PAINT until the update region has
    // been validated, even if nothing is drawn.
    PaintDC dc(hwnd);
    const int r = m_Dok.GetAktuelleRunde();
    // The current round can lie outside the plan, for instance after Leeren, which keeps its
    // number but not the rounds.
    if (r < 0 || r >= m_Dok.GetAnzahlRunden()) return 0;
    using namespace planbild;
    Zeichenvorrat* app = Zeichenvorrat::Get();
    if (!app) return 0;
    const KvRect client = GetClientRect();
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    Leinwand leinwand(dc, client, sx, sy);
    Gdiplus::Graphics& g = leinwand.G();
    if (m_Dok.IstOpenligaSyncAktiv())
        leinwand.LiveBild(m_Blinkphase, client.right / 2 - 60, 65, m_Blinkbereich);
    // The live picture is drawn before the head is excluded and the matches after it, so boxes
    // scrolled upward do not cover the head.
    leinwand.SchliesseKopfAus(KopfHoehe);
    const Gdiplus::Brush* text = app->GetPinsel(PinselText);
    const Gdiplus::Font* normal = app->GetSchrift(SchriftNormal);
    const Gdiplus::Font* fett = app->GetSchrift(SchriftFett);
    const int letzte = m_Dok.GetAnzahlRunden() - 1;
    const Sichtband sicht(g);
    for (int m = 0; m < m_Dok.GetAnzahlPartien(r); ++m) {
        if (!m_Dok.WirdGespielt(r, m)) continue;
        RndPartie& p = *m_Dok.GetPartie(r, m);
        // Eine offene Torliste reicht weiter hinab: ihr Spiel wird immer gezeichnet.
        if (!p.TrefferOffen && !sicht.Zeigt(p.Rechteck, p.TrefferKnopf)) continue;
        const float x = p.Rechteck.X, y = p.Rechteck.Y, w = p.Rechteck.Width;
        // Läuft geht vor fertig: ein laufendes Spiel ist gelb gerahmt.
        Spielkasten(g, p.Rechteck, p.Fertig && !p.Laeuft, p.Laeuft);
        Schreibe(g, Zustand(p, r == letzte && m == 0, m_Dok.IstPlatz3Partie(r, m)), normal, p.Rechteck,
                 Gdiplus::StringAlignmentCenter, Gdiplus::StringAlignmentNear, text);

        // Works on copies, so the names in the document keep their addition while the lookup below
        // uses the bare name. A name that matches no participant is not drawn, and its half stays
        // empty.
        KvStringW namen[2] = {p.Heim, p.Gast};
        for (KvStringW& n : namen)
            if (n.getCount()) n.Remove(L" um Platz 3");
        if (RndTln* heim = m_Dok.FindeTeilnehmer(namen[0])) {
            const KvStringW zeile = namen[0] + L" : ";
            // Bold marks whoever has more goals at the moment, finished or not; at a tie both
            // names are normal.
            const Gdiplus::Font* schrift = p.ToreHeim > p.ToreGast ? fett : normal;
            Schreibe(g, zeile, schrift, Gdiplus::RectF(x, y, w / 2, 50), Gdiplus::StringAlignmentFar,
                     Gdiplus::StringAlignmentFar, text);
            // The home name is set flush right against the middle, so its logo has to be placed
            // from the measured width. With x = 0, w = 800 and a text 120 wide it starts at 400 -
            // 120 - 26 = 254. Measuring must use the same font as drawing, as bold runs wider.
            const float t = Messe(g, zeile, schrift).Width;
            rundenbild::Logo(g, heim, x + w / 2 - t - 26, y + 26, sx, sy);
        }
        if (RndTln* gast = m_Dok.FindeTeilnehmer(namen[1])) {
            Gdiplus::RectF rahmen(x + w / 2, y, w / 2, 50);
            // The guest's logo stands before his name, so the text moves right by 26 and its frame
            // shrinks by the same amount, keeping the right edge. Without a logo the name starts
            // directly at the middle.
            if (rundenbild::LogoListe(*gast) >= 0) {
                rundenbild::Logo(g, gast, x + w / 2 + 2, y + 26, sx, sy);
                rahmen.X += 26;
                rahmen.Width -= 26;
            }
            Schreibe(g, namen[1], p.ToreGast > p.ToreHeim ? fett : normal, rahmen, Gdiplus::StringAlignmentNear,
                     Gdiplus::StringAlignmentFar, text);
        }
        KvStringW stand;
        stand.Format(L"%d  :  %d", p.ToreHeim, p.ToreGast);
        Schreibe(g, stand, normal, Gdiplus::RectF(x, y, w - 10, 76), Gdiplus::StringAlignmentCenter,
                 Gdiplus::StringAlignmentFar, text);
        // The image index is made of two flags: 0 closed, 1 closed with TrefferAuswahl, 2 open, 3
        // open with TrefferAuswahl. Symbol gets window coordinates, so the scroll position is
        // subtracted here, while text goes to g in plan coordinates.
        Symbol(g, app->GetBilder32(), (p.TrefferOffen ? 2 : 0) + (p.TrefferAuswahl ? 1 : 0),
               static_cast<int>(p.TrefferKnopf.X) - sx, static_cast<int>(p.TrefferKnopf.Y) - sy);
        if (p.TrefferOffen)
            rundenbild::ZeichneTorkasten(g, p, m_Dok.FindeTeilnehmer(p.Heim), m_Dok.FindeTeilnehmer(p.Gast),
                                         m_Dok.GetHalbzeit(), m_Dok.GetSpielzeit(), sx, sy);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------- Drucken

std::vector<RndAnsicht::DruckZeile> RndAnsicht::DruckLayout(const RndDok& dok, float h) {
    std::vector<DruckZeile> zeilen;
    int seite = 1;
    float y = 10;
    // Moves down and starts a new page as soon as y reaches h. With h = 100 the heading stands at
    // 10 and five matches at 25 to 85; the sixth would land on 100 and goes to page 2 at 10. The
    // page number only grows, which OnStartDrucken relies on.
    const auto weiter = [&](float schritt) {
        y += schritt;
        if (y < h) return;
        ++seite;
        y = 10;
    };
    for (int r = 0; r < dok.GetAnzahlRunden(); ++r) {
        KvStringW kopf;
        kopf.Format(L"Runde %d", r + 1);
        zeilen.push_back({seite, y, kopf});
        for (int m = 0; m < dok.GetAnzahlPartien(r); ++m) {
            const RndPartie& p = *dok.GetPartie(r, m);
            weiter(15);
            KvStringW zeile;
            // An empty name is passed as L"", so %s does not depend on what getData returns for an
            // empty text.
            zeile.Format(L"Partie %02d  %s gegen %s - %d:%d", m + 1, p.Heim.getCount() ? p.Heim.getData() : L"",
                         p.Gast.getCount() ? p.Gast.getData() : L"", p.ToreHeim, p.ToreGast);
            zeilen.push_back({seite, y, zeile});
        }
        weiter(40);
    }
    return zeilen;
}

float RndAnsicht::DruckHoehe(ZeichenDC* dc) {
    RECT bereich{};
    GetDruckBereich(dc, &bereich);
    // Falls back to 96 when the device reports no resolution, which also keeps the division valid.
    // A bottom edge of 7000 pixels at 600 dpi becomes 7000 * 96 / 600 = 1120.
    const int dpi = dc->GetDeviceCaps(LOGPIXELSY) > 0 ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
    return static_cast<float>(bereich.bottom) * 96.0f / static_cast<float>(dpi);
}

int RndAnsicht::OnInitDruckDialog(tag_pi* pi) {
    return KvAnsicht::OnInitDruckDialog(pi) ? 1 : 0;
}

int RndAnsicht::OnStartDrucken(ZeichenDC* dc, tag_pi* pi) {
    if (!dc || !pi) return 0;
    const std::vector<DruckZeile> zeilen = DruckLayout(m_Dok, DruckHoehe(dc));
    // The last line carries the highest page number, so it is also the page count. A plan without
    // rounds still counts as one page.
    const int seiten = zeilen.empty() ? 1 : zeilen.back().Seite;
    m_DruckSeiten = seiten;
    if (KvCommonPrint* dialog = pi->m_pDruckDialog) {
        dialog->SetMaxPage(seiten);
        dialog->SetFromPage(1, 0);
        dialog->SetToPage(seiten, 0);
    }
    pi->SetDokumentName(L"Rundenspiel");
    return 1;
}

int RndAnsicht::OnDrucken(ZeichenDC* dc, tag_pi* pi) {
    if (!dc || !pi) return 0;
    // Pages count from 1, just as DruckLayout numbers them.
    const int seite = static_cast<int>(pi->GetCurrentPage());
    Gdiplus::Graphics g(static_cast<HDC>(*dc));
    g.SetPageUnit(Gdiplus::UnitPixel);
    const int dpiX = dc->GetDeviceCaps(LOGPIXELSX) > 0 ? dc->GetDeviceCaps(LOGPIXELSX) : 96;
    const int dpiY = dc->GetDeviceCaps(LOGPIXELSY) > 0 ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
    // Gezeichnet wird in 1/96 Zoll; in der Seitenansicht sind das schon Bildschirmpixel.
    if (!IsSeitenAnsicht()) g.ScaleTransform(dpiX / 96.0f, dpiY / 96.0f);
    Gdiplus::FontFamily times(L"Times New Roman");
    std::unique_ptr<Gdiplus::FontFamily> ersatz;
    const Gdiplus::FontFamily* familie = &times;
    if (!times.IsAvailable()) {
        // GenericSansSerif returns an object shared by GDI+, so a clone is taken that ersatz may
        // delete. It has to live as long as familie is used.
        ersatz.reset(Gdiplus::FontFamily::GenericSansSerif()->Clone());
        familie = ersatz.get();
    }
    // 10 points converted to 1/96 inch, about 13.3 units; the scaling above then turns them into
    // device pixels.
    Gdiplus::Font schrift(familie, 10.0f * 96.0f / 72.0f, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    Gdiplus::SolidBrush schwarz(Gdiplus::Color(0xFF000000));
    // The layout is computed anew for each page with the same height as in OnStartDrucken. Both
    // must keep using DruckHoehe, or the lines would no longer fit the announced page count.
    for (const DruckZeile& z : DruckLayout(m_Dok, DruckHoehe(dc)))
        if (z.Seite == seite)
            g.DrawString(z.Text, static_cast<int>(z.Text.getCount()), &schrift, Gdiplus::PointF(10, z.Y), &schwarz);
    return 1;
}
