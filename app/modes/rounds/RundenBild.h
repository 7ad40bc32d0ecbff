// RundenBild: was die Zeichnungen beider Runden-Arten gleich malen: das Logo eines Teilnehmers (aus seiner
// Bilderliste oder, einmal gefunden, aus dem Teilnehmerspeicher, dann am Teilnehmer gemerkt) und den
// aufgeklappten Torkasten eines Spiels mit Kopf, einer Zeile je Tor und den Kästen, die die Trefferprüfung
// danach liest. Gezeichnet wird in Inhaltskoordinaten der Leinwand; Symbole brauchen die Rollposition.
#pragma once

#include "app/modes/rounds/RndDok.h"
#include "app/shell/views/PlanZeichnen.h"

#include <objidl.h>
#include <gdiplus.h>

namespace rundenbild {

// Die Bilderliste des Logos von t, -1 ohne brauchbares Logo.
int LogoListe(RndTln& t);
// "Logo zuweisen" (wählen lassen) und "Logo entfernen" für t: true mit dem neuen Logo in liste und icon,
// das der Aufrufer über sein Dokument setzt.
bool AendereLogo(const RndTln& t, bool zuweisen, KvStringW& liste, int& icon);
// Das Logo (24 x 24) an (x, y) in Inhaltskoordinaten.
void Logo(Gdiplus::Graphics& g, RndTln* t, float x, float y, int sx, int sy);

// Der Torkasten: Kopf mit den Namen und den Plus-Symbolen, dann die Tore mit ihrem Lösch-Symbol.
template <class Spiel>
void ZeichneTorkasten(Gdiplus::Graphics& g, Spiel& p, const RndTln* heim, const RndTln* gast, int halbzeit,
                      int spielzeit, int sx, int sy) {
    using namespace planbild;
    Zeichenvorrat* app = Zeichenvorrat::Get();
    const Gdiplus::Brush* text = app->GetPinsel(PinselText);
    const Gdiplus::Font* normal = app->GetSchrift(SchriftNormal);
    const Gdiplus::RectF& t = p.TrefferRechteck;
    const float gx = t.X, gy = t.Y, gw = t.Width;
    if (Gdiplus::Brush* pinsel = app->GetPinsel(PinselTorkasten)) g.FillRectangle(pinsel, t);
    if (heim) {
        KvStringW name = heim->Name;
        name += L" : ";
        Schreibe(g, name, normal, Gdiplus::RectF(gx, gy + 8, gw * 0.5f, 55), Gdiplus::StringAlignmentFar,
                 Gdiplus::StringAlignmentNear, text);
        const float breite = Messe(g, name, normal).Width;
        p.BildRechteck1 = Gdiplus::RectF(gx + gw * 0.5f - breite - 25, gy + 5, 24, 24);
        Symbol(g, app->GetBilder24(), 0, static_cast<int>(p.BildRechteck1.X) - sx, static_cast<int>(gy) + 5 - sy);
    }
    if (gast) {
        Schreibe(g, gast->Name, normal, Gdiplus::RectF(gx + gw * 0.5f, gy + 8, gw * 0.5f, 55),
                 Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentNear, text);
        const float breite = Messe(g, gast->Name, normal).Width;
        p.BildRechteck2 = Gdiplus::RectF(gx + gw * 0.5f + breite + 2, gy + 5, 24, 24);
        Symbol(g, app->GetBilder24(), 0, static_cast<int>(p.BildRechteck2.X) - sx, static_cast<int>(gy) + 5 - sy);
    }
    for (long long i = 0; i < p.Treffer.GetAnzahlElemente(); ++i) {
        Trefferliste& tor = p.Treffer[i];
        if (tor.Seite != 1 && tor.Seite != 2) continue;
        const float oben = gy + 40 + 30.0f * static_cast<float>(i);
        const KvStringW minute = tor.GetMinutenText(halbzeit, spielzeit);
        const unsigned treffer = static_cast<unsigned>(app->GetSpeicher().HoleTreffer(tor.Torschuetze));
        const KvStringW zeile = tor.GetZeile(treffer, minute);
        const bool heimTor = tor.Seite == 1;
        Schreibe(g, zeile, normal,
                 heimTor ? Gdiplus::RectF(gx, oben, gw * 0.5f + 17, 30)
                         : Gdiplus::RectF(gx + gw * 0.5f - 27, oben, gw * 0.5f, 30),
                 heimTor ? Gdiplus::StringAlignmentFar : Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentNear,
                 text);
        Schreibe(g, KvStringW(L"Tor Löschen"), normal,
                 Gdiplus::RectF(gx + gw - (heimTor ? 200 : 155), oben, 150, 30),
                 heimTor ? Gdiplus::StringAlignmentFar : Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentNear,
                 text);
        tor.LoeschBox = Gdiplus::RectF(gx + gw - 40, oben - 2, 24, 24);
        tor.ZeilenBox = Gdiplus::RectF(gx, oben - 2, gw - 145, 30);
        Symbol(g, app->GetBilder24(), 1, static_cast<int>(tor.LoeschBox.X) - sx, static_cast<int>(tor.LoeschBox.Y) - sy);
    }
}

// Die Trefferprüfung im aufgeklappten Torkasten: Plus-Symbole, dann je Tor Löschen und Zeile (30 hoch).
template <class Spiel>
bool FindeTorFeld(const Spiel& p, float x, float y, int& art, int& tor) {
    const auto in = [x, y](const Gdiplus::RectF& r, float hoehe) {
        return x >= r.X && x < r.X + r.Width && y >= r.Y && y < r.Y + hoehe;
    };
    if (in(p.BildRechteck1, p.BildRechteck1.Height)) {
        art = 0;
        return true;
    }
    if (in(p.BildRechteck2, p.BildRechteck2.Height)) {
        art = 1;
        return true;
    }
    for (long long i = 0; i < p.Treffer.GetAnzahlElemente(); ++i) {
        if (in(p.Treffer[i].LoeschBox, p.Treffer[i].LoeschBox.Height)) {
            art = 2;
            tor = static_cast<int>(i);
            return true;
        }
        if (in(p.Treffer[i].ZeilenBox, 30)) {
            art = 3;
            tor = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

} // namespace rundenbild
