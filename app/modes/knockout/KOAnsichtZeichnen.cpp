// Zeichnen des Baums: Spaltenköpfe, Namensfelder, Spiele mit ihren Verbindungslinien und im Doppel-K.-o. die
// Verliererrunde. Gezeichnet wird mit GDI+ in einen Speicher-DC über dem sichtbaren Teil; die Logos gehen
// über GDI in denselben DC.
#include "app/modes/knockout/KOAnsicht.h"

#include "app/modes/knockout/KOSpielKasten.h"
#include "app/modes/knockout/KOTurnierDok.h"
#include "app/shell/store/TeilnehmerSpeicher.h"
#include "app/shell/views/Zeichenvorrat.h"

#include "gantrel/base/MemZeichenDC.h"

#include <algorithm>
#include <cmath>

namespace {

// The values go unchanged to GetPinsel, GetStift and GetSchrift as indices, so they must stay in
// step with what Zeichenvorrat holds at those places.
enum Pinsel { PinselHell = 9, PinselText = 4, PinselStreifen = 12 };
enum Stift { StiftFertig = 2, StiftLaeuft = 5, StiftLinie = 6 };
enum Schrift { SchriftText = 3, SchriftKopf = 5 };

using Gdiplus::RectF;

// Ordered from the right edge of the tree: the index is the distance from the last column, so the
// order must not change.
const wchar_t* const Einfach[] = {L"Finale", L"Halbfinale", L"Viertelfinale", L"Achtelfinale"};

// Das Rechteck zwischen zwei Punkten, auch wenn die Linie waagrecht oder senkrecht ist.
RectF Zwischen(float x1, float y1, float x2, float y2) {
    // The margin of 2 on each side gives a flat line an area and leaves room for the pen width:
    // (530,100) to (600,100) becomes X 528, Y 98, 74 wide and 4 high.
    return RectF(std::min(x1, x2) - 2, std::min(y1, y2) - 2, std::abs(x2 - x1) + 4, std::abs(y2 - y1) + 4);
}

} // namespace

KvStringW KOAnsicht::SpaltenKopf(bool doppelt, int spalten, int i) {
    // Counts from the last column back. With 5 columns, i = 4 gives 0 and "Finale", i = 1 gives 3
    // and "Achtelfinale", i = 0 gives 4 and falls through to "Runde 1".
    const int vonRechts = spalten - 1 - i;
    if (!doppelt && vonRechts >= 0 && vonRechts < 4) return KvStringW(Einfach[vonRechts]);
    KvStringW kopf;
    kopf.Format(L"Runde %d", i + 1);
    return kopf;
}

long long KOAnsicht::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    if (!Zeichenvorrat::Get()) return 0;
    const KvRect client = GetClientRect();
    RECT sichtbar{0, 0, client.right, client.bottom};
    MemZeichenDC mem(&dc, sichtbar);
    // g is declared after mem and is therefore destroyed first, so GDI+ has let go of the DC
    // before mem ends.
    Gdiplus::Graphics g(static_cast<HDC>(mem));
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    const float sx = static_cast<float>(GetScrollPosx()), sy = static_cast<float>(GetScrollPosy());
    // GDI+ puts each new transform in front of the earlier ones, so a point is scaled first and
    // then shifted by the scroll position in pixels. At scale 2 and sx = 100, x = 80 lands at
    // pixel 60. Swapping the two calls would scale the scroll position as well.
    g.TranslateTransform(-sx, -sy);
    g.ScaleTransform(m_Massstab, m_Massstab);
    // The visible part is the same mapping backwards: at scale 2, sx = 100 and a client width of
    // 800 it starts at x = 50 and is 400 wide.
    ZeichneBaum(g,
                RectF(sx / m_Massstab, sy / m_Massstab, client.right / m_Massstab, client.bottom / m_Massstab));
    return 0;
}

void KOAnsicht::ZeichneBaum(Gdiplus::Graphics& g, const RectF& sichtbar) {
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    if (!vorrat) return;
    const float sy = sichtbar.Y;
    if (m_pHintergrund) g.FillRectangle(m_pHintergrund.get(), sichtbar);

    // Die Köpfe stehen oben im sichtbaren Teil, wie weit auch gerollt ist.
    const int spalten = GetSpaltenZahl();
    // Columns are 230 wide and start every 300 units from x = 300, so column 1 covers 600 to 830.
    // The match boxes have to follow the same grid to stand under their heading.
    for (int i = 0; i < spalten; ++i) {
        if (!RectF(300.0f + 300 * i, sy, 230, sichtbar.Height).IntersectsWith(sichtbar)) continue;
        kokasten::Schreibe(g, SpaltenKopf(m_Dok.IstDoppelKO(), spalten, i), vorrat->GetSchrift(SchriftText),
                           RectF(380.0f + 300 * i, sy + 10, 100, 20), Gdiplus::StringAlignmentNear,
                           Gdiplus::StringAlignmentCenter, vorrat->GetPinsel(PinselHell), true);
        // The stripe starts below the heading and is as high as the whole visible part, so it
        // reaches past the lower edge at every scroll position.
        if (Gdiplus::Brush* streifen = vorrat->GetPinsel(PinselStreifen))
            g.FillRectangle(streifen, RectF(300.0f + 300 * i, sy + 30, 230, sichtbar.Height));
    }
    // Must come after the headings and before the tree: from here on, GDI+ drawing leaves the
    // heading strip alone, so boxes scrolled up cannot cover it. Dividing by the scale keeps the
    // strip 30 pixels high.
    g.ExcludeClip(RectF(sichtbar.X, sy, sichtbar.Width, KopfHoehe / m_Massstab));

    ZeichneTeilnehmer(g, sichtbar);
    const int n = m_Dok.GetAnzahlTeilnehmer();
    const bool doppelt = m_Dok.IstDoppelKO();
    // In a double tree the first n matches, n being the number of participants, form the upper
    // part, and those from index n on are the losers' round. A single tree draws all its matches
    // in this pass.
    const int ersteWelle = doppelt ? n : m_Dok.GetAnzahlPartien();
    for (int m = 0; m < ersteWelle && m < m_Dok.GetAnzahlPartien(); ++m)
        ZeichneSpiel(g, m, doppelt, sichtbar);
    if (!doppelt || m_Dok.GetAnzahlPartien() <= n) return;
    // The heading hangs 65 units above the first match of the losers' round and so scrolls with
    // the tree, unlike the column headings.
    if (const KOPartie* erstes = m_Dok.GetPartie(n))
        kokasten::Schreibe(g, KvStringW(L"Verliererrunde"), vorrat->GetSchrift(SchriftKopf),
                           RectF(300, erstes->Box.Y - 65, 200, 20), Gdiplus::StringAlignmentNear,
                           Gdiplus::StringAlignmentCenter, vorrat->GetPinsel(PinselHell), true);
    for (int m = n; m < m_Dok.GetAnzahlPartien(); ++m)
        ZeichneSpiel(g, m, doppelt, sichtbar);
}

// Ein großer Baum zeigt nur einen kleinen Teil: was außerhalb liegt, kostet sonst den größten Teil der Zeit.
void KOAnsicht::ZeichneTeilnehmer(Gdiplus::Graphics& g, const RectF& sichtbar) {
    // Used without a null check here and in ZeichneSpiel, because ZeichneBaum has already returned
    // if there is none. A new caller has to check this first.
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    Gdiplus::Pen* linie = vorrat->GetStift(StiftLinie);
    Gdiplus::SolidBrush schwarz(Gdiplus::Color(0xFF00000A));
    for (int i = 0; i < m_Dok.GetAnzahlTeilnehmer(); ++i) {
        const KOTeilnehmer* t = m_Dok.GetTeilnehmer(i);
        const float x = t->Box.X, y = t->Box.Y;
        // Namensfeld und die Linien zum ersten Spiel.
        if (!RectF(x, y, 300, 72).IntersectsWith(sichtbar)) continue;
        if (m_pNamenBild) g.DrawImage(m_pNamenBild.get(), t->Box);
        kokasten::Schreibe(g, t->Name, vorrat->GetSchrift(SchriftText), RectF(x + 4, y, 206, 24),
                           Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentCenter, &schwarz, true);
        if (!linie) continue;
        g.DrawLine(linie, x + 210, y + 12, x + 240, y + 12);
        // The participant with the even index draws the bracket for the pair. With y = 100 the bar
        // runs from 112 to 172, which meets the neighbour's line if that box lies 60 lower, and
        // the line to the match leaves halfway at 142.
        if (i % 2 == 0) {
            g.DrawLine(linie, x + 240, y + 12, x + 240, y + 72);
            g.DrawLine(linie, x + 240, y + 42, x + 300, y + 42);
        }
    }
}

void KOAnsicht::ZeichneSpiel(Gdiplus::Graphics& g, int m, bool doppelt, const RectF& sichtbar) {
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    const KOPartie* p = m_Dok.GetPartie(m);
    if (!p) return;
    const int n = m_Dok.GetAnzahlTeilnehmer();
    const float x = p->Box.X, y = p->Box.Y;
    Gdiplus::Pen* linie = vorrat->GetStift(StiftLinie);

    // Die Linie zum nächsten Spiel liegt unter den Kästen.
    if (const KOPartie* ziel = m_Dok.GetPartie(p->SiegerNach); ziel && linie) {
        // The corner lies 30 units right of the box, and with four participants one column
        // further: for x = 900 at 1160 or 1460. The 30 added to y is half the box height, so lines
        // meet the boxes in the middle.
        if (doppelt && m >= n && ziel->Finale) {
            // Aus der Verliererrunde ins Finale: rechts hinaus, senkrecht, dann von rechts in den Kasten.
            const float ecke = x + 260 + (n == 4 ? 300 : 0);
            const float zielY = ziel->Box.Y + 30;
            if (Zwischen(x + 230, y + 30, ecke, zielY).IntersectsWith(sichtbar)) {
                g.DrawLine(linie, x + 230, y + 30, ecke, y + 30);
                g.DrawLine(linie, ecke, y + 30, ecke, zielY);
                g.DrawLine(linie, ecke, zielY, ziel->Box.X + 230, zielY);
            }
        } else if (Zwischen(x + 230, y + 30, ziel->Box.X, ziel->Box.Y + 30).IntersectsWith(sichtbar)) {
            g.DrawLine(linie, x + 230, y + 30, ziel->Box.X, ziel->Box.Y + 30);
        }
    }
    // Der Kasten mit der Zustandszeile darüber und "Endpartie" links daneben oder darunter.
    if (!RectF(x - 60, y - 32, kokasten::Breite + 60, kokasten::Hoehe + 32 + 16).IntersectsWith(sichtbar)) return;

    kokasten::Mittel mittel;
    mittel.Bild = m_pSpielBild.get();
    mittel.Schrift = vorrat->GetSchrift(SchriftText);
    mittel.Text = vorrat->GetPinsel(PinselHell);
    mittel.Hover = m_pHover.get();
    mittel.Fertig = vorrat->GetStift(StiftFertig);
    mittel.Laeuft = vorrat->GetStift(StiftLaeuft);
    kokasten::Inhalt k;
    k.X = x;
    k.Y = y;
    k.Nummer = m + 1;
    k.NameA = m_Dok.GetTeilnehmerName(p->TeilnehmerA);
    k.NameB = m_Dok.GetTeilnehmerName(p->TeilnehmerB);
    k.ToreA = p->ToreA;
    k.ToreB = p->ToreB;
    k.Fertig = p->Fertig;
    k.Laeuft = p->Laeuft;
    k.DatumGesetzt = p->DatumGesetzt;
    k.Anstoss = p->Anstoss;
    // An empty place holds -1, just like m_Hover when nothing is hovered. Without the check for >=
    // 0, every empty place would be highlighted. 1 means the first participant, 2 the second, 0
    // neither.
    if (m_Hover >= 0) k.Hover = m_Hover == p->TeilnehmerA ? 1 : m_Hover == p->TeilnehmerB ? 2 : 0;
    if (doppelt) {
        k.StandAbstand = 45;
        // Targets are stored from 0 and shown from 1, like the match number: SiegerNach 4 and
        // VerliererNach 8 give "Gew 005 - Ver 009". A match that has only a winner's target gets a
        // reference only in the losers' round; in the upper part the text stays empty.
        if (p->VerliererNach >= 0 && p->SiegerNach >= 0)
            k.Verweis.Format(L"Gew %.3d - Ver %.3d", p->SiegerNach + 1, p->VerliererNach + 1);
        else if (p->VerliererNach >= 0)
            k.Verweis.Format(L"Ver %.3d", p->VerliererNach + 1);
        else if (m >= n && p->SiegerNach >= 0)
            k.Verweis.Format(L"Gew %.3d", p->SiegerNach + 1);
    }
    kokasten::Zeichne(g, k, mittel);
    // The logos come after the box, otherwise its picture would cover them.
    ZeichneLogo(g, p->TeilnehmerA, x + 33, y + 32);
    ZeichneLogo(g, p->TeilnehmerB, x + 200, y + 32);

    const Gdiplus::Font* schrift = vorrat->GetSchrift(SchriftText);
    const Gdiplus::Brush* hell = vorrat->GetPinsel(PinselHell);
    if (p->Finale)
        kokasten::Schreibe(g, KvStringW(L"Endpartie"), schrift,
                           doppelt ? RectF(x - 60, y + 50, 60, 14) : RectF(x, y + 60, 230, 14),
                           Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentNear, hell, true);
    if (p->SpielUmPlatz3)
        kokasten::Schreibe(g, KvStringW(L"Partie um Platz 3 und 4"), schrift, RectF(x, y + 60, 230, 14),
                           Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentNear, hell, true);
}

// Das Logo eines Teilnehmers aus seiner Bilderliste; kennt er keine geladene Liste, fragt der
// Teilnehmerspeicher nach seinem Namen und das gefundene Logo bleibt am Teilnehmer.
void KOAnsicht::ZeichneLogo(Gdiplus::Graphics& g, int teilnehmer, float x, float y) {
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    KOTeilnehmer* t = m_Dok.GetTeilnehmer(teilnehmer);
    if (!t || !vorrat || t->Name.getCount() == 0) return;
    int liste = t->ImageListName.getCount() ? vorrat->FindeImageListe(t->ImageListName) : -1;
    // The store is asked only if the participant's own list is not found. A hit is written to the
    // participant, so the next paint manages without the query; if the list found is not loaded,
    // nothing is kept and the next paint asks again.
    if (liste < 0 && vorrat->GetSpeicher().IstTeilnehmerDbOffen()) {
        KvStringW name;
        int icon = -1, gefunden = -1;
        if (vorrat->GetSpeicher().HoleTeilnehmerIcon(t->Name, name, icon, gefunden) && name.getCount()) {
            liste = vorrat->FindeImageListe(name);
            if (liste >= 0) {
                t->ImageListName = name;
                t->IndexIcon = icon;
            }
        }
    }
    // The index comes from stored data and may not fit the list, so it is checked against the
    // list's size before drawing.
    if (liste < 0 || t->IndexIcon < 0 || t->IndexIcon >= vorrat->GetAnzahlIcons(liste)) return;
    Gdiplus::PointF punkt(x, y);
    // GDI does not know the transform set in g, so the point is converted to pixels first: at
    // scale 1 and scrolled by (100, 50), (333, 132) becomes (233, 82). The icon itself is not
    // scaled with it.
    g.TransformPoints(Gdiplus::CoordinateSpaceDevice, Gdiplus::CoordinateSpaceWorld, &punkt, 1);
    // Between GetHDC and ReleaseHDC g is locked, so no GDI+ call on g may stand between them.
    HDC dc = g.GetHDC();
    vorrat->ZeichneIcon(liste, t->IndexIcon, dc, static_cast<int>(punkt.X), static_cast<int>(punkt.Y));
    g.ReleaseHDC(dc);
}
