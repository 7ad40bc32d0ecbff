// PlanZeichnen: was die Spielpläne mit Spielkästen (Jeder gegen Jeden mit Toren und im Satzmodus, OpenligaDB)
// beim Auslegen und Zeichnen teilen: Spiel- und Torkästen, die gepufferte Leinwand über dem sichtbaren Teil,
// Text messen und schreiben, Symbole und Logos aus den Bilderlisten in Client-Koordinaten.
#pragma once

#include "app/shell/store/TeilnehmerSpeicher.h"
#include "app/shell/views/TextZeichnen.h"
#include "app/shell/views/Zeichenvorrat.h"

#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/base/MemZeichenDC.h"
#include "gantrel/window/KvImageList.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <objidl.h>
#include <gdiplus.h>

namespace planbild {

// Nummern der geliehenen Zeichenobjekte im Zeichenvorrat.
enum Pinsel { PinselSpiel = 1, PinselTorkasten = 2, PinselFertig = 3, PinselText = 4, PinselGrund = 5 };
enum Stift { StiftFertig = 2, StiftOffen = 3, StiftLaeuft = 5, StiftSuche = 9 };
enum Schrift { SchriftNormal = 1, SchriftFett = 4, SchriftTitel = 5 }; // 5: Verdana 18 Punkt
// Die Schrift eines Satzstands in den Satzarten: fertig dunkelgrün, laufend gelb.
inline const Gdiplus::Color SatzFertigFarbe(0xFF, 0x00, 0x78, 0x00);
inline const Gdiplus::Color SatzLaeuftFarbe(0xFF, 0xFF, 0xFF, 0x00);

// Die Breite der Spielkästen: das Fenster, mindestens 800.
inline float KastenBreite(int clientBreite) {
    return clientBreite > 800 ? static_cast<float>(clientBreite) : 800.0f;
}

// Legt ein Spiel mit Torliste ab y aus: sein Kasten (80 hoch, unten links der Torknopf), aufgeklappt darunter
// der Torkasten, 50 + 30 je Tor hoch. Gibt das y unter dem Spiel zurück.
template <class Spiel>
float LegeSpielAus(Spiel& p, float y, float breite) {
    p.Rechteck = Gdiplus::RectF(0, y, breite, 80);
    p.TrefferKnopf = Gdiplus::RectF(5, y + 44, 32, 32);
    y += 80;
    if (p.TrefferOffen) {
        const float hoehe = 50.0f + 30.0f * static_cast<float>(p.Treffer.GetAnzahlElemente());
        p.TrefferRechteck = Gdiplus::RectF(0, y, breite, hoehe);
        y += hoehe;
    }
    return y;
}

// Umrandet einen Kasten (Client-Koordinaten) sofort im Fenster, etwa das gefundene Spiel einer Suche.
inline void Umrande(HWND fenster, int stiftNummer, const Gdiplus::RectF& kasten) {
    const Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    Gdiplus::Pen* stift = vorrat ? vorrat->GetStift(stiftNummer) : nullptr;
    if (!stift) return;
    const ClientDC dc(fenster);
    Gdiplus::Graphics g(dc);
    g.DrawRectangle(stift, kasten);
}

// Die Kopfzeile eines Plans: wie viele Partien noch offen sind.
inline KvStringW Fortschritt(int offen, int alle) {
    KvStringW text;
    if (offen > 0)
        text.Format(L"noch %d offene Partien von %d", offen, alle);
    else
        text.Format(L"Alle %d Partien sind fertig", alle);
    return text;
}

// Der sichtbare Teil einer rollenden Planansicht: ein Speicher-DC über dem Fenster-DC, darauf GDI+ in
// Inhaltskoordinaten (um die Rollposition verschoben) und mit dem Grund gefüllt. Das Bild geht beim Abbau
// ins Fenster.
class Leinwand {
public:
    Leinwand(PaintDC& dc, const KvRect& client, int sx, int sy)
        : m_Mem(&dc, RECT{0, 0, client.right, client.bottom}), m_G(static_cast<HDC>(m_Mem)), m_Breite(client.right),
          m_Sx(sx), m_Sy(sy) {
        m_G.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
        m_G.TranslateTransform(static_cast<float>(-sx), static_cast<float>(-sy));
        if (Gdiplus::Brush* grund = Zeichenvorrat::Get()->GetPinsel(PinselGrund))
            m_G.FillRectangle(grund, static_cast<float>(sx), static_cast<float>(sy),
                              static_cast<float>(client.right), static_cast<float>(client.bottom));
    }
    Leinwand(const Leinwand&) = delete;
    Leinwand& operator=(const Leinwand&) = delete;

    Gdiplus::Graphics& G() { return m_G; }
    HDC Dc() { return static_cast<HDC>(m_Mem); }

    // Unter dem Kopfband liegen Knöpfe und Wahllisten: gerollte Spiele gehen darunter durch, für GDI+ wie GDI.
    void SchliesseKopfAus(int hoehe) {
        m_G.ExcludeClip(Gdiplus::RectF(static_cast<float>(m_Sx), static_cast<float>(m_Sy), static_cast<float>(m_Breite),
                                       static_cast<float>(hoehe)));
        ::ExcludeClipRect(Dc(), 0, 0, m_Breite, hoehe);
    }

    // Die Kopfzeile mit dem Stand des Turniers (Fortschritt): ab 130 links der Mitte, auf Höhe y (Client),
    // senkrecht so ausgerichtet.
    void Kopfzeile(int offen, int alle, float y, Gdiplus::StringAlignment senkrecht) {
        const Zeichenvorrat* vorrat = Zeichenvorrat::Get();
        textbild::Schreibe(m_G, Fortschritt(offen, alle), vorrat->GetSchrift(SchriftNormal),
                           Gdiplus::RectF(m_Sx + m_Breite * 0.5f - 130, m_Sy + y, 0, 0),
                           Gdiplus::StringAlignmentNear, senkrecht, vorrat->GetPinsel(PinselText));
    }

    // Das blinkende Live-Bild im Kopfband, x/y in Client-Koordinaten; bereich bekommt den Kasten des ersten
    // Bilds, den der Blinktakt neu zeichnet.
    void LiveBild(bool blinkphase, int x, int y, KvRect& bereich) {
        const Zeichenvorrat* vorrat = Zeichenvorrat::Get();
        if (Gdiplus::Image* bild = vorrat->GetBild(blinkphase ? 2 : 1))
            m_G.DrawImage(bild, x + m_Sx, m_Sy + y);
        if (Gdiplus::Image* erstes = vorrat->GetBild(1))
            bereich = KvRect(x, y, x + static_cast<int>(erstes->GetWidth()), y + static_cast<int>(erstes->GetHeight()));
    }

private:
    MemZeichenDC m_Mem;
    Gdiplus::Graphics m_G;
    int m_Breite, m_Sx, m_Sy;
};

// Das waagerechte Band, das ein Bild zeigt (Weltkoordinaten von g), einmal vor der Schleife über die Spiele
// gelesen. Ein Spiel ganz darüber oder darunter muss nicht gezeichnet werden: GDI+ rechnete sonst jeden Text
// und jede Fläche erst ganz durch, bevor der Ausschnitt sie verwirft, und ein Plan zeichnete alle Spiele.
class Sichtband {
public:
    explicit Sichtband(Gdiplus::Graphics& g) {
        Gdiplus::RectF sicht;
        // Ohne Auskunft gilt alles als sichtbar.
        if (g.GetVisibleClipBounds(&sicht) != Gdiplus::Ok || sicht.IsEmptyArea()) return;
        m_Oben = sicht.Y;
        m_Unten = sicht.GetBottom();
    }
    bool Zeigt(float oben, float unten) const { return oben < m_Unten && unten > m_Oben; }
    // Ein Spielkasten samt Stand (bis 76 hoch) und Torknopf (noch leer, wenn nie gezeichnet), mit etwas Rand für
    // Schrift, die übersteht.
    bool Zeigt(const Gdiplus::RectF& kasten, const Gdiplus::RectF& knopf) const {
        float oben = kasten.Y, unten = std::max(kasten.GetBottom(), kasten.Y + 76);
        if (!knopf.IsEmptyArea()) {
            oben = std::min(oben, knopf.Y);
            unten = std::max(unten, knopf.GetBottom());
        }
        return Zeigt(oben - 10, unten + 10);
    }

private:
    float m_Oben = -FLT_MAX, m_Unten = FLT_MAX;
};

// Der Kasten eines Spiels: Grund, darin ein Rahmen nach Zustand (fertig auch gefüllt).
inline void Spielkasten(Gdiplus::Graphics& g, const Gdiplus::RectF& b, bool fertig, bool laeuft) {
    const Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    if (Gdiplus::Brush* pinsel = vorrat->GetPinsel(PinselSpiel)) g.FillRectangle(pinsel, b);
    const Gdiplus::RectF innen(b.X + 2, b.Y + 2, b.Width - 4, b.Height - 4);
    if (fertig) {
        if (Gdiplus::Brush* pinsel = vorrat->GetPinsel(PinselFertig)) g.FillRectangle(pinsel, innen);
        if (Gdiplus::Pen* stift = vorrat->GetStift(StiftFertig)) g.DrawRectangle(stift, innen);
    } else if (Gdiplus::Pen* stift = vorrat->GetStift(laeuft ? StiftLaeuft : StiftOffen)) {
        g.DrawRectangle(stift, innen);
    }
}

inline Gdiplus::RectF Messe(Gdiplus::Graphics& g, const KvStringW& text, const Gdiplus::Font* schrift) {
    Gdiplus::RectF r;
    if (schrift && text.getCount())
        g.MeasureString(text, static_cast<int>(text.getCount()), schrift, Gdiplus::PointF(0, 0), &r);
    return r;
}

using textbild::Schreibe;

// Ein Symbol einer Bilderliste in Client-Koordinaten; GDI+ gibt den DC dafür kurz frei.
inline void Symbol(Gdiplus::Graphics& g, KvImageList& liste, int index, int x, int y) {
    HDC dc = g.GetHDC();
    liste.Draw(index, dc, x, y, ILD_TRANSPARENT);
    g.ReleaseHDC(dc);
}

// Ohne Liste mit diesem Icon: der Aufrufer weiß schon, dass der Teilnehmerspeicher zu dem Namen nichts
// Brauchbares hat, und LogoListe fragt ihn nicht noch einmal.
constexpr int OhneSpeicherLogo = INT_MIN;

// Die Bilderliste des Logos eines Teilnehmers (Name, Liste, Icon); -1 ohne brauchbares. Ohne eigene Liste
// fragt es den Teilnehmerspeicher und merkt sich, was es dort fand, in liste und icon (keine Änderung des
// Plans, nur der schnellere Weg beim nächsten Zeichnen).
inline int LogoListe(const KvStringW& name, KvStringW& liste, int& icon) {
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    if (!vorrat) return -1;
    const auto brauchbar = [vorrat](int n, int i) {
        return n >= 0 && i >= 0 && i < vorrat->GetAnzahlIcons(n);
    };
    const int eigene = liste.getCount() ? vorrat->FindeImageListe(liste) : -1;
    if (eigene >= 0) return brauchbar(eigene, icon) ? eigene : -1;
    if (!liste.getCount() && icon == OhneSpeicherLogo) return -1;
    if (!vorrat->GetSpeicher().IstTeilnehmerDbOffen()) return -1;
    KvStringW gespeichert;
    int gespeichertesIcon = -1;
    int gefunden = -1;
    if (!vorrat->GetSpeicher().HoleTeilnehmerIcon(name, gespeichert, gespeichertesIcon, gefunden)) return -1;
    gefunden = gespeichert.getCount() ? vorrat->FindeImageListe(gespeichert) : -1;
    if (!brauchbar(gefunden, gespeichertesIcon)) return -1;
    liste = gespeichert;
    icon = gespeichertesIcon;
    return gefunden;
}

// Ein Logo aus den Logo-Bilderlisten des Zeichenvorrats, ebenfalls in Client-Koordinaten.
inline void Logo(Gdiplus::Graphics& g, int liste, int icon, int x, int y) {
    HDC dc = g.GetHDC();
    Zeichenvorrat::Get()->ZeichneIcon(liste, icon, dc, x, y);
    g.ReleaseHDC(dc);
}

} // namespace planbild
