// KvTabControl: Anordnung der Reiter in einer Zeile, Zeichnen mit GDI+, Maus (Hervorheben, Schließen,
// Auswählen, Ziehen) und der Listenknopf.
#include "gantrel/window/KvTabControl.h"

#include "gantrel/base/MemZeichenDC.h"
#include "gantrel/window/KvFensterListe.h"

namespace {

constexpr int kKnopf = 20;       // Listenknopf und Schließfeld sind 20 Pixel breit
constexpr int kCloseMausHoehe = 18;
constexpr unsigned int kHalteZeit = 200;

// Ein Rechteck aus x, y, Breite, Höhe als GDI-Rechteck (links, oben, rechts, unten).
RECT Kanten(const KvRect& box) {
    return RECT{box.left, box.top, box.left + box.right, box.top + box.bottom};
}

Gdiplus::RectF Flaeche(const KvRect& box) {
    return Gdiplus::RectF(static_cast<float>(box.left), static_cast<float>(box.top),
                          static_cast<float>(box.right), static_cast<float>(box.bottom));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Anordnung und Treffer

void KvTabControl::RecalcLayout(RECT* bereich) {
    if (!bereich || GetTabCount() == 0) return;
    const long verfuegbar = bereich->right - kKnopf;
    for (bool vonVorn = true; vonVorn;) {
        vonVorn = false;
        long x = 0;
        for (long long i = 0; i < GetTabCount(); ++i) {
            TBF& tab = m_Tabs[i];
            KvRect box = tab.Mass;
            box.left = x;
            if (x + box.right < verfuegbar) {
                tab.Platz = box;
                tab.bSichtbar = true;
                x += box.right + 1;
                continue;
            }
            // Kein Platz; ein schmalerer Reiter dahinter darf die Lücke noch nutzen.
            tab.Platz = KvRect(-1, -1, -1, -1);
            tab.bSichtbar = false;
            if (!tab.bAktiv) continue;
            if (i > 0) {
                // Der aktive Reiter rückt eine Stelle nach vorn, bis er passt.
                m_Tabs.TauscheElemente(i, i - 1);
                ErmittelAktivTab();
                vonVorn = true;
                break;
            }
            tab.Platz = KvRect(bereich->left, tab.Mass.top, verfuegbar, tab.Mass.bottom);
            tab.bSichtbar = true;
            return;
        }
    }
}

long long KvTabControl::HitTest(POINT* pt, unsigned long& imClose) {
    imClose = 0;
    if (!pt) return -1;
    for (long long i = 0; i < GetTabCount(); ++i) {
        const TBF& tab = m_Tabs[i];
        const RECT r = Kanten(tab.Platz);
        if (!::PtInRect(&r, *pt)) continue;
        const RECT close{r.right - kKnopf, r.top, r.right, r.top + kCloseMausHoehe};
        if (tab.bClose && ::PtInRect(&close, *pt)) imClose = 1;
        return i;
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Zeichnen

void KvTabControl::ZeichneCloseBild(Gdiplus::Graphics& g, int bild, int x, int y) {
    HDC dc = g.GetHDC();
    if (!dc) return;
    m_CloseBilder.Draw(bild, dc, x, y, ILD_TRANSPARENT);
    g.ReleaseHDC(dc);
}

void KvTabControl::ZeichneReiter(Gdiplus::Graphics& g, const TBF& tab, Gdiplus::Brush* grund) {
    Gdiplus::RectF box = Flaeche(tab.Platz);
    if (grund) {
        Gdiplus::RectF fuellung = box;
        // Der aktive Reiter reicht bis an die Linie unter den Reitern.
        if (tab.bAktiv) fuellung.Height = static_cast<Gdiplus::REAL>(m_nTabHoehe);
        g.FillRectangle(grund, fuellung);
        if ((tab.bAktiv || tab.bHot) && tab.bClose)
            ZeichneCloseBild(g, 0, tab.Platz.left + tab.Platz.right - kKnopf, tab.Platz.top + 1);
    }
    if (!m_pFont || !tab.Name.getData()) return;
    if (tab.bClose) box.Width -= kKnopf;
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentNear);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    format.SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap);
    g.DrawString(tab.Name.getData(), -1, m_pFont.get(), box, &format, m_pText.get());
}

void KvTabControl::ZeichneCloseFeld(Gdiplus::Graphics& g, const TBF& tab, Gdiplus::Brush* grund, int bild,
                                    int dy, int hoehe) {
    const int x = tab.Platz.left + tab.Platz.right - kKnopf;
    g.FillRectangle(grund, x, tab.Platz.top, kKnopf, hoehe);
    ZeichneCloseBild(g, bild, x, tab.Platz.top + dy);
}

long long KvTabControl::WM_Paint(HWND /*hwnd*/) {
    PaintDC paint(m_hWnd);
    MemZeichenDC puffer(&paint, m_hWnd);
    Gdiplus::Graphics g(static_cast<HDC>(puffer));
    const KvRect client = GetClientRect();
    g.FillRectangle(m_pFlaeche.get(), 0, 0, client.right, client.bottom);
    g.DrawLine(m_pLinie.get(), 0, m_nTabHoehe - 1, client.right, m_nTabHoehe - 1);
    // Alle Tipps der Schließknöpfe, nicht nur einen: sonst kämen mit jedem Zeichnen neue hinzu.
    m_ToolTip.DelAlleTools(CloseTipId, m_hWnd);
    for (long long i = 0; i < GetTabCount(); ++i) {
        const TBF& tab = m_Tabs[i];
        if (!tab.bSichtbar) continue;
        Gdiplus::Brush* grund = tab.bAktiv    ? m_pAuswahl.get()
                                : tab.bNormal ? m_pFlaeche.get()
                                : tab.bHot    ? m_pHot.get()
                                              : nullptr;
        ZeichneReiter(g, tab, grund);
        if (!tab.bClose) continue;
        const KvRect& p = tab.Platz;
        const RECT tip{p.left + p.right - kKnopf, p.top + 2, p.left + p.right, 19};
        m_ToolTip.AddTool(CloseTipId, tip, L"Schließen", false, false, m_hWnd, 0);
    }
    return 0;
}

long long KvTabControl::OnEraseBkGnd(HDC /*hdc*/) {
    return 1;
}

// Der Knopf ist ein flaches Feld in der Farbe der Leiste mit dem Listenbild in der Mitte. Gemalt wird in
// der ersten Stufe, die kommt: der Knopf fragt vor dem Malen schon vor dem Löschen, und wer dort die
// Vorgabe überspringt, bekommt keine zweite Frage.
long long KvTabControl::OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND /*hwndFrom*/) {
    if (idFrom != static_cast<unsigned long long>(ListKnopfId) || code != static_cast<unsigned int>(NM_CUSTOMDRAW) ||
        !kopf)
        return 0;
    auto* zeichnen = static_cast<NMCUSTOMDRAW*>(kopf);
    if (zeichnen->dwDrawStage == CDDS_PREERASE || zeichnen->dwDrawStage == CDDS_PREPAINT) {
        const RECT& r = zeichnen->rc;
        {
            Gdiplus::Graphics g(zeichnen->hdc);
            g.FillRectangle(m_pFlaeche.get(), static_cast<INT>(r.left), static_cast<INT>(r.top),
                            static_cast<INT>(r.right - r.left), static_cast<INT>(r.bottom - r.top));
        }
        int cx = 0, cy = 0;
        m_ListBild.GetIconSize(&cx, &cy);
        m_ListBild.Draw(0, zeichnen->hdc, (r.left + r.right - cx) / 2, (r.top + r.bottom - cy) / 2,
                        ILD_TRANSPARENT);
    }
    return CDRF_SKIPDEFAULT;
}

// Die Antwort auf WM_NOTIFY muss den Knopf erreichen (CDRF_SKIPDEFAULT); die allgemeine Verteilung gäbe
// die der Standardprozedur zurück.
long long KvTabControl::WndProc(unsigned int message, unsigned long long wParam, long long lParam) {
    if (message != WM_NOTIFY) return CFenster::WndProc(message, wParam, lParam);
    long long ergebnis = 0;
    MessageProc(message, wParam, lParam, &ergebnis);
    return ergebnis;
}

// ---------------------------------------------------------------------------------------------
// Größe

long long KvTabControl::OnWindowPosChanging(WINDOWPOS* wp) {
    if (wp) wp->cy = m_nTabHoehe;
    return CFenster::OnWindowPosChanging(wp);
}

long long KvTabControl::OnSize(unsigned long long art, SIZE* groesse) {
    if (art == SIZE_MINIMIZED || !groesse || groesse->cx == 0 || groesse->cy == 0)
        return CFenster::OnSize(art, groesse);
    m_KnopfBox.left = groesse->cx - kKnopf;
    m_ListKnopf.SetWindowPos(nullptr, m_KnopfBox.left, m_KnopfBox.top, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT bereich{0, 0, groesse->cx, m_nTabHoehe};
    RecalcLayout(&bereich);
    InvalidateRect(nullptr, TRUE);
    OnUpdate();
    UpdateWindow();
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Maus

void CALLBACK KvTabControl::HalteZeitProc(HWND hwnd, UINT /*message*/, UINT_PTR id, DWORD /*zeit*/) {
    CFenster* objekt = KvXFindeWinObjekt(hwnd);
    if (!objekt || !objekt->IsTabControl()) return;
    auto* leiste = static_cast<KvTabControl*>(objekt);
    if (!leiste->m_bGehalten) return;
    ::KillTimer(hwnd, id);
    leiste->m_bZiehen = true;
}

long long KvTabControl::OnLButtonDown(unsigned long long /*tasten*/, POINT* pt) {
    unsigned long imClose = 0;
    const long long treffer = HitTest(pt, imClose);
    if (treffer < 0) return 1;
    if (!m_bGehalten && !imClose) {
        SetCapture();
        SetTimer(HalteTimer, kHalteZeit, HalteZeitProc);
        m_bGehalten = true;
        m_bZiehen = false;
        m_nGedrueckt = treffer;
    }
    TBF& tab = m_Tabs[treffer];
    if (imClose) {
        {
            ClientDC dc(m_hWnd);
            Gdiplus::Graphics g(static_cast<HDC>(dc));
            ZeichneCloseBild(g, 2, tab.Platz.left + tab.Platz.right - kKnopf, tab.Platz.top + 3);
        }
        EntferneTab(treffer);
        return 0;
    }
    if (tab.bAktiv) return 0;
    long long alt = -1;
    for (long long i = 0; i < GetTabCount(); ++i)
        if (m_Tabs[i].bAktiv) {
            m_Tabs[i].bAktiv = m_Tabs[i].bNormal = false;
            alt = i;
            break;
        }
    m_nAktiv = treffer;
    tab.bAktiv = true;
    tab.bNormal = tab.bHot = false;
    SendeMeldung(TabGewechselt, treffer, alt, tab.pFenster, GetFensterbyIndex(alt));
    ZeichneLeiste(false);
    return 0;
}

long long KvTabControl::OnLButtonUp(unsigned long long /*tasten*/, POINT* /*pt*/) {
    ReleaseCapture();
    m_bGehalten = m_bZiehen = false;
    m_nGedrueckt = -1;
    KillTimer(HalteTimer);
    return 0;
}

// Tauscht den gezogenen Reiter mit einem Nachbarn. Der Mauseinfang bleibt: nur so kommt das Loslassen auch
// außerhalb der Leiste hier an und beendet das Ziehen.
bool KvTabControl::TauscheMit(long long nachbar) {
    if (!m_Tabs.TauscheElemente(m_nGedrueckt, nachbar)) return false;
    m_nGedrueckt = nachbar;
    ErmittelAktivTab();
    ZeichneLeiste(true);
    return true;
}

void KvTabControl::Ziehe(short x, short y) {
    KillTimer(HalteTimer);
    if (m_nGedrueckt == -1) {
        ReleaseCapture();
        m_bGehalten = m_bZiehen = false;
        return;
    }
    const KvRect box = Gueltig(m_nGedrueckt) ? m_Tabs[m_nGedrueckt].Platz : KvRect();
    if (!Gueltig(m_nGedrueckt) || y < box.top || y > box.top + box.bottom) {
        // Aus der Leiste gezogen: das Ziehen endet.
        ReleaseCapture();
        m_nGedrueckt = -1;
        m_bGehalten = m_bZiehen = false;
        return;
    }
    long long nachbar = -1;
    bool nachLinks = false;
    if (x <= box.left) {
        nachLinks = true;
        for (long long i = m_nGedrueckt - 1; i >= 0 && nachbar < 0; --i)
            if (m_Tabs[i].bSichtbar) nachbar = i;
    } else if (x >= box.left + box.right) {
        for (long long i = m_nGedrueckt + 1; i < GetTabCount() && nachbar < 0; ++i)
            if (m_Tabs[i].bSichtbar) nachbar = i;
    }
    if (nachbar < 0 || !TauscheMit(nachbar)) return;
    // Den Zeiger in den verschobenen Reiter setzen, sonst tauschte die nächste Bewegung gleich zurück.
    const KvRect neu = m_Tabs[m_nGedrueckt].Platz;
    POINT zeiger{nachLinks ? neu.left + neu.right - 10 : neu.left + 10, m_nTabHoehe / 2};
    ClientToScreen(&zeiger);
    ::SetCursorPos(zeiger.x, zeiger.y);
}

void KvTabControl::Normalisiere(Gdiplus::Graphics& g, bool auchAktiv, bool verlassen) {
    for (long long i = 0; i < GetTabCount(); ++i) {
        TBF& tab = m_Tabs[i];
        if (tab.bHot) {
            tab.bNormal = true;
            tab.bHot = tab.bCloseHot = false;
            if (tab.bSichtbar) ZeichneReiter(g, tab, m_pFlaeche.get());
        }
        if (!auchAktiv || !tab.bAktiv || !tab.bCloseHot) continue;
        tab.bCloseHot = false;
        if (tab.bClose && tab.bSichtbar)
            ZeichneCloseFeld(g, tab, m_pAuswahl.get(), 0, verlassen ? 3 : 2,
                             verlassen ? tab.Platz.bottom - 1 : m_nTabHoehe + tab.Platz.top);
    }
}

long long KvTabControl::OnMouseMove(unsigned long long tasten, short x, short y) {
    // Ging die Taste anderswo hoch (etwa nachdem ein anderes Fenster den Einfang nahm), endet das Halten
    // hier.
    if (m_bGehalten && !(tasten & MK_LBUTTON)) OnLButtonUp(tasten, nullptr);
    if (m_bZiehen) Ziehe(x, y);
    ClientDC dc(m_hWnd);
    Gdiplus::Graphics g(static_cast<HDC>(dc));
    POINT pt{x, y};
    unsigned long imClose = 0;
    const long long treffer = HitTest(&pt, imClose);
    if (treffer < 0) {
        Normalisiere(g, true, false);
        return 1;
    }
    TrackMouseEvent(TME_LEAVE, HOVER_DEFAULT);
    if (treffer >= GetTabCount()) return 0;
    TBF& tab = m_Tabs[treffer];
    const int feldHoehe = m_nTabHoehe + tab.Platz.top;
    // Auch das Schließfeld des aktiven Reiters erlischt, wenn die Maus von dort auf einen anderen zieht.
    if (!tab.bHot) Normalisiere(g, !tab.bAktiv, false);
    if (!tab.bAktiv && !tab.bHot) {
        tab.bHot = true;
        tab.bNormal = tab.bCloseHot = false;
        ZeichneReiter(g, tab, m_pHot.get());
        if (tab.bClose) ZeichneCloseFeld(g, tab, m_pHot.get(), 0, 2, feldHoehe);
    }
    // Das Schließfeld leuchtet unter der Maus; verlassen kehrt es zum Grund des Reiters zurück.
    if (imClose && !tab.bCloseHot) {
        ZeichneCloseFeld(g, tab, m_pHot.get(), 1, 2, feldHoehe);
        tab.bCloseHot = true;
    } else if (!imClose && tab.bCloseHot) {
        ZeichneCloseFeld(g, tab, tab.bHot ? m_pHot.get() : m_pAuswahl.get(), 0, 2, feldHoehe);
        tab.bCloseHot = false;
    }
    return 0;
}

long long KvTabControl::OnMouseLeave() {
    ClientDC dc(m_hWnd);
    Gdiplus::Graphics g(static_cast<HDC>(dc));
    Normalisiere(g, true, true);
    return 0;
}
