#include "app/shell/views/SpieltagSeite.h"


#include <vector>

namespace {

// Ein Torknopf, wie ihn das Hervorheben sieht.
struct Knopf {
    bool& TrefferAuswahl;
    Gdiplus::RectF TrefferKnopf;
    int Spiel;
};

} // namespace

KvPoint SpieltagSeite::Zeichenpunkt(const POINT& client) {
    return KvPoint(client.x + GetScrollPosx(), client.y + GetScrollPosy());
}

bool SpieltagSeite::ZeigeNamenWahl(KvComboBox& wahl, const Gdiplus::RectF& kasten, int seite, int dy) {
    if (wahl.GetCount() <= 0) {
        VersteckeWahl();
        return false;
    }
    const int mitte = static_cast<int>(kasten.Width) / 2;
    const int x = static_cast<int>(kasten.X) + mitte + (seite == 1 ? -255 : 4);
    wahl.MoveWindow(x - GetScrollPosx(), static_cast<int>(kasten.Y) + dy - GetScrollPosy(), 250, 50, TRUE);
    wahl.ShowWindow(SW_SHOW);
    return true;
}

long long SpieltagSeite::OnLButtonDown(unsigned long long, POINT* pt) {
    if (!pt || !Bereit()) return 0;
    VersteckeWahl();
    if (Kopf() > 0 && pt->y <= Kopf()) return 0;
    const Treffer t = Triff(Zeichenpunkt(*pt));
    if (t.Art == Zone::Nichts || KlickGesperrt(t.Art)) return 0;
    switch (t.Art) {
    case Zone::Spiel:
        if (t.Seite != 0 && NamenWaehlbar(t.Spiel))
            KlickeNamensfeld(t.Spiel, t.Seite);
        else if (t.Ergebnis)
            FrageErgebnis(t.Spiel);
        return 0;
    case Zone::Umschalter: {
        SchalteTorliste(t.Spiel);
        // Liegt der Zeiger danach nicht mehr auf dem Knopf, endet das Hervorheben.
        POINT jetzt{};
        ::GetCursorPos(&jetzt);
        ::ScreenToClient(m_hWnd, &jetzt);
        const Treffer nun = Triff(Zeichenpunkt(jetzt));
        if (nun.Art != Zone::Umschalter || nun.Spiel != t.Spiel) m_Hover = false;
        FuerJedenKnopf([&](int k, bool& auswahl, const Gdiplus::RectF&) {
            auswahl = m_Hover && k == t.Spiel;
        });
        NeuZeichnen(false);
        return 0;
    }
    case Zone::TorHeim:
    case Zone::TorGast:
        NeuesTor(t.Spiel, t.Art == Zone::TorHeim ? 1 : 2);
        return 0;
    case Zone::TorLoeschen:
        LoescheTor(t.Spiel, t.Tor);
        return 0;
    case Zone::TorZeile:
        AendereTor(t.Spiel, t.Tor);
        return 0;
    default:
        return 0;
    }
}

long long SpieltagSeite::OnKeyDown(unsigned long long wParam, long long lParam) {
    if (wParam == VK_ESCAPE) VersteckeWahl();
    return KvAnsicht::OnKeyDown(wParam, lParam);
}

int SpieltagSeite::ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion,
                                RECT* rollen, RECT* clip) {
    VersteckeWahl();
    InvalidateRect(nullptr, TRUE);
    if (!KinderRollenMit()) merkmale &= ~SW_SCROLLCHILDREN;
    return KvAnsicht::ScrollWindow(dx, dy, merkmale, update, updateRegion, rollen, clip);
}

long long SpieltagSeite::OnTimer(unsigned long long id) {
    if (id == TimerBlinken && Bereit()) Blinke(LiveAktiv());
    return 0;
}

long long SpieltagSeite::OnRButtonDown(unsigned long long, POINT* pt) {
    if (!pt || !Bereit() || !NimmtRechtsklick(*pt) || Gesperrt()) return 0;
    ZeigeKontext(*pt);
    return 0;
}

long long SpieltagSeite::OnMouseMove(unsigned long long, short x, short y) {
    if (!Bereit()) return 0;
    const Treffer t = Triff(Zeichenpunkt(POINT{x, y}));
    std::vector<Knopf> knoepfe;
    FuerJedenKnopf([&](int k, bool& auswahl, const Gdiplus::RectF& r) { knoepfe.push_back({auswahl, r, k}); });
    Knopf* getroffen = nullptr;
    for (Knopf& k : knoepfe)
        if (t.Art != Zone::Nichts && k.Spiel == t.Spiel) getroffen = &k;
    const Maus maus = !getroffen                 ? Maus::Nichts
                      : t.Art == Zone::Umschalter ? Maus::Torknopf
                      : t.Art == Zone::Spiel      ? Maus::Spielkasten
                                                  : Maus::Anderes;
    SchwebeUeberTorknopf(getroffen, maus, [&](auto f) {
        for (Knopf& k : knoepfe) f(k);
    }, m_Hover);
    return 0;
}
