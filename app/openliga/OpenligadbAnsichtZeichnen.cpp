// Zeichnen des OpenligaDB-Plans: das feste Kopfband mit dem Live-Bild, darunter ein Kasten je Spiel des
// Spieltags und, aufgeklappt, sein Torkasten mit einer Zeile je Tor. Gezeichnet wird mit GDI+ in einen
// Speicher-DC über dem sichtbaren Teil; die Symbole der Bilderlisten gehen über GDI in denselben DC. Beim
// Zeichnen entstehen die Kästen der Torknöpfe und Torzeilen, die die Trefferprüfung liest.
#include "app/openliga/OpenligadbAnsicht.h"

#include "app/openliga/OpenligaDok.h"
#include "app/shell/records/RndHRPartie.h"
#include "app/shell/store/TeilnehmerSpeicher.h"
#include "app/shell/views/PlanZeichnen.h"
#include "app/shell/views/Zeichenvorrat.h"

using namespace planbild;

namespace {

// Text in der Textfarbe, oben im Kasten.
void Schreibe(Gdiplus::Graphics& g, const KvStringW& text, const Gdiplus::Font* schrift, const Gdiplus::RectF& r,
              Gdiplus::StringAlignment waagrecht) {
    // The qualification is needed: this file's own Schreibe hides the one the using directive
    // brings in, so an unqualified call would find only this function.
    planbild::Schreibe(g, text, schrift, r, waagrecht, Gdiplus::StringAlignmentNear,
                       Zeichenvorrat::Get()->GetPinsel(PinselText));
}

float Breite(Gdiplus::Graphics& g, const KvStringW& text, const Gdiplus::Font* schrift) {
    return Messe(g, text, schrift).Width;
}

// Das Logo eines Teams, wenn seine Bilderliste es gibt und der Index in ihr liegt.
void ZeichneLogo(Gdiplus::Graphics& g, const Teilnehmer* tln, int x, int y) {
    // The team stores a list name and an index, not an image. Both are resolved at every paint: an
    // unknown list gives a negative number, and an index at or past the list's icon count draws
    // nothing.
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    if (!tln || tln->IndexIcon < 0) return;
    const int liste = vorrat->FindeImageListe(tln->ImageListName);
    if (liste < 0 || tln->IndexIcon >= vorrat->GetAnzahlIcons(liste)) return;
    Logo(g, liste, tln->IndexIcon, x, y);
}

} // namespace

// Paints the current Spieltag. Text, surfaces and boxes use content coordinates, while the symbol
// and logo calls get client coordinates, with sx and sy subtracted by the caller.
long long OpenligadbAnsicht::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    if (!vorrat) return 0;
    const KvRect client = GetClientRect();
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    const int w = client.right;
    // Declared after dc and therefore destroyed before it on each return path, so the canvas never
    // outlives the DC it was built on.
    Leinwand leinwand(dc, client, sx, sy);
    Gdiplus::Graphics& g = leinwand.G();
    OldbSpieltag* tag = m_Dok.GetSpieltag(m_Dok.GetAktuellerSpieltag());
    if (!tag) return 0;

    // The image sits at y 65, inside the 100-pixel head, so it has to be drawn before the next
    // call closes the head to the scrolled boxes.
    if (m_Dok.GetImportAktiv()) leinwand.LiveBild(m_Blinkphase, w / 2 - 60, 65, m_Blinkbereich);

    leinwand.SchliesseKopfAus(KopfHoehe);

    for (long long i = 0; i < tag->Partien.GetAnzahlElemente(); ++i)
        ZeichneSpiel(g, tag->Partien[i], sx, sy);
    return 0;
}

// Draws one box from p.Rechteck, which must already be laid out. Later steps paint over earlier
// ones, so the order of the blocks matters.
void OpenligadbAnsicht::ZeichneSpiel(Gdiplus::Graphics& g, RndHRPartie& p, int sx, int sy) {
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    const Gdiplus::Font* normal = vorrat->GetSchrift(SchriftNormal);
    const Gdiplus::Font* fett = vorrat->GetSchrift(SchriftFett);
    const Gdiplus::RectF& b = p.Rechteck;
    const float x = b.X, y = b.Y, w = b.Width, h = b.Height;
    if (Gdiplus::Brush* pinsel = vorrat->GetPinsel(PinselSpiel))
        g.FillRectangle(pinsel, x + 2, y + 2, w - 4, h - 4);

    const Teilnehmer* heim = m_Dok.GetTeam(p.Heim);
    const Teilnehmer* gast = m_Dok.GetTeam(p.Gast);
    KvStringW heimText = m_Dok.GetTeamName(p.Heim);
    heimText += L" : ";
    Schreibe(g, heimText, p.ToreHeim > p.ToreGast ? fett : normal, Gdiplus::RectF(x, y + 30, w / 2, h),
             Gdiplus::StringAlignmentFar);
    // The home name is right-aligned towards the middle, so its width decides where the logo goes.
    // With w = 800, a text width of 120 and no scrolling, the logo starts at 400 - 120 - 25 = 255.
    const int heimBreite = static_cast<int>(Breite(g, heimText, normal));
    ZeichneLogo(g, heim, static_cast<int>(w / 2) - heimBreite - 25 - sx, static_cast<int>(y) + 28 - sy);
    KvStringW stand;
    stand.Format(L"%d : ", p.ToreHeim);
    Schreibe(g, stand, normal, Gdiplus::RectF(x, y + 55, w / 2, h), Gdiplus::StringAlignmentFar);

    Schreibe(g, m_Dok.GetTeamName(p.Gast), p.ToreGast > p.ToreHeim ? fett : normal,
             Gdiplus::RectF(w / 2 + 28, y + 30, w / 2, h), Gdiplus::StringAlignmentNear);
    // The guest side needs no measuring: the logo starts 2 pixels right of the middle and the name
    // at 28, which leaves 26 pixels for the logo.
    ZeichneLogo(g, gast, static_cast<int>(w / 2) + 2 - sx, static_cast<int>(y) + 28 - sy);
    stand.Format(L"%d", p.ToreGast);
    Schreibe(g, stand, normal, Gdiplus::RectF(w / 2 + 2, y + 55, w / 2, h),
             Gdiplus::StringAlignmentNear);

    // Fertig wins over Laeuft, so a game with both flags set reads "Ende"; the frame below follows
    // the same precedence.
    const wchar_t* wort = p.Fertig ? L"Ende" : p.Laeuft ? L"läuft" : L"offen";
    KvStringW zustand;
    if (p.AnstossBekannt)
        zustand.Format(L"%02d.%02d.%04d  %02d:%02d  %s", p.Anstoss.tm_mday, p.Anstoss.tm_mon,
                       p.Anstoss.tm_year, p.Anstoss.tm_hour, p.Anstoss.tm_min, wort);
    else
        zustand = wort;
    if (p.Fertig && p.NachEntscheidung) zustand += L" n.E.";
    Schreibe(g, zustand, normal, Gdiplus::RectF(x, y + 2, w, h), Gdiplus::StringAlignmentCenter);
    // This fill covers the whole box after the texts and logos are drawn, so an opaque brush here
    // would hide them. The goal button follows later and stays on top.
    if (p.Fertig) {
        if (Gdiplus::Brush* pinsel = vorrat->GetPinsel(PinselFertig)) g.FillRectangle(pinsel, b);
        if (Gdiplus::Pen* stift = vorrat->GetStift(StiftFertig)) g.DrawRectangle(stift, b);
    } else if (p.Laeuft) {
        if (Gdiplus::Pen* stift = vorrat->GetStift(StiftLaeuft)) g.DrawRectangle(stift, b);
    }

    // Picks one of four button images: 0 closed, 1 closed and selected, 2 open, 3 open and
    // selected.
    const int knopf = (p.TrefferOffen ? 2 : 0) + (p.TrefferAuswahl ? 1 : 0);
    Symbol(g, vorrat->GetBilder32(), knopf, static_cast<int>(p.TrefferKnopf.X) - sx,
           static_cast<int>(p.TrefferKnopf.Y) - sy);
    // Only an opened game passes through here, so the button and row boxes of a closed game are
    // not renewed by painting.
    if (p.TrefferOffen) ZeichneTore(g, p, sx, sy);
}

// Draws the goal box and, in the same pass, stores the boxes for the hit test. Each symbol is
// drawn with the scroll position subtracted, but its box is stored without that, because the hit
// test works in content coordinates.
void OpenligadbAnsicht::ZeichneTore(Gdiplus::Graphics& g, RndHRPartie& p, int sx, int sy) {
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    const Gdiplus::Font* normal = vorrat->GetSchrift(SchriftNormal);
    const Gdiplus::RectF& t = p.TrefferRechteck;
    const float gx = t.X, gy = t.Y, gw = t.Width;
    if (Gdiplus::Brush* pinsel = vorrat->GetPinsel(PinselTorkasten)) g.FillRectangle(pinsel, t);
    if (m_Dok.GetTeam(p.Heim)) {
        KvStringW name = m_Dok.GetTeamName(p.Heim);
        name += L" : ";
        Schreibe(g, name, normal, Gdiplus::RectF(gx, gy + 8, gw / 2, 55),
                 Gdiplus::StringAlignmentFar);
        // The plus button stands left of the right-aligned name. With gx = 0, gw = 800 and a name
        // width of 100 it starts at 275 and is 24 wide, so it ends just before the text at 300.
        const float links = gw / 2 - Breite(g, name, normal) - 25;
        Symbol(g, vorrat->GetBilder24(), 0, static_cast<int>(links) - sx, static_cast<int>(gy + 5) - sy);
        p.BildRechteck1 = Gdiplus::RectF(links, gy + 5, 24, 24);
    }
    if (m_Dok.GetTeam(p.Gast)) {
        const KvStringW name = m_Dok.GetTeamName(p.Gast);
        Schreibe(g, name, normal, Gdiplus::RectF(gx + gw / 2, gy + 8, gw / 2, 55),
                 Gdiplus::StringAlignmentNear);
        // Mirrored for the guest: the button follows the end of the name. With the same numbers it
        // starts at 400 + 100 + 2 = 502.
        const float links = gx + gw / 2 + Breite(g, name, normal) + 2;
        Symbol(g, vorrat->GetBilder24(), 0, static_cast<int>(links) - sx, static_cast<int>(gy + 5) - sy);
        p.BildRechteck2 = Gdiplus::RectF(links, gy + 5, 24, 24);
    }
    for (long long i = 0; i < p.Treffer.GetAnzahlElemente(); ++i) {
        Trefferliste& tor = p.Treffer[i];
        // Rows are placed by the goal's index, so a goal without a valid side leaves its row empty
        // and the others keep their places.
        if (tor.Seite != 1 && tor.Seite != 2) continue;
        // Each goal takes 30 pixels. For i = 2 the text starts at gy + 100 and the button at gy +
        // 98; changing the step means changing both lines and the height of the row box.
        const float zeile = gy + 40 + 30.0f * static_cast<float>(i);
        const float knopf = gy + 38 + 30.0f * static_cast<float>(i);
        const unsigned treffer = static_cast<unsigned>(vorrat->GetSpeicher().HoleTreffer(tor.Torschuetze));
        const KvStringW text = tor.GetZeile(treffer, tor.Minute);
        const KvStringW loeschen(L"Tor Löschen");
        if (tor.Seite == 1) {
            Schreibe(g, text, normal, Gdiplus::RectF(gx, zeile, gw / 2 + 17, 30),
                     Gdiplus::StringAlignmentFar);
            Schreibe(g, loeschen, normal, Gdiplus::RectF(gw - 200, zeile, 150, 30),
                     Gdiplus::StringAlignmentFar);
        } else {
            Schreibe(g, text, normal, Gdiplus::RectF(gx + gw / 2 - 27, zeile, gw / 2, 30),
                     Gdiplus::StringAlignmentNear);
            Schreibe(g, loeschen, normal, Gdiplus::RectF(gw - 155, zeile, 150, 30),
                     Gdiplus::StringAlignmentNear);
        }
        Symbol(g, vorrat->GetBilder24(), 1, static_cast<int>(gw) - 40 - sx, static_cast<int>(knopf) - sy);
        tor.LoeschBox = Gdiplus::RectF(gw - 40, knopf, 24, 24);
        // The row box stops short of the delete button, so a point hits one or the other. With gx
        // = 0 and gw = 800 the row ends at 655 and the button starts at 760.
        tor.ZeilenBox = Gdiplus::RectF(gx, knopf, gw - 145, 30);
    }
}
