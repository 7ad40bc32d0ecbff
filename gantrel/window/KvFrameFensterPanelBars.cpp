// Panelleisten eines Rahmens: die Sätze an den vier Kanten, ihr Layout in Zeilen (oben, unten) und
// Spalten (links, rechts) und was beim Ziehen einer angedockten Leiste mit ihrer Zeile geschieht.
#include "gantrel/window/KvFrameFenster.h"

#include "gantrel/window/KvBar.h"
#include "gantrel/window/KvToolBar.h"

#include <commctrl.h>

#include <algorithm>
#include <new>
#include <vector>

namespace {

// Kanten in der Reihenfolge der Felder: oben, unten, links, rechts.
constexpr unsigned int KANTEN[4] = {7, 8, 5, 6};
// Schmaler wird keine Leiste, wenn eine Zeile überläuft.
constexpr long MINDEST = 20;
// So weit muss die Maus eine Leiste über ihre Zeile hinaus ziehen, bis sie die Zeile wechselt.
constexpr long WECHSEL = 15;
// Zwei Nachbarn tauschen erst, wenn sie sich um mehr als das überlappen.
constexpr long UEBERLAPP = 2;
// Was der Rahmen einer schwebenden Leiste an Breite und Höhe zugibt; Abstand zum Cursor.
constexpr long SCHWEBE_PLUS_BREITE = 20;
constexpr long SCHWEBE_PLUS_HOEHE = 50;
constexpr long SCHWEBE_ABSTAND = 10;
// Eine senkrechte Werkzeugleiste sitzt unter dem Greifer ihrer Panelleiste.
constexpr long GREIFER = 10;

// Codes other than 7 and 8 count as columns. SortierePanelBarLine and OrdnePanelLineNeu pass the
// code on unchecked, so their callers must hand over a valid edge code.
bool IstZeile(unsigned int code) {
    return code == 7 || code == 8;
}

// Laenge, Lage and SetzeLage hide the direction, so that sorting, stacking and swapping are
// written once for rows and columns.
long Laenge(const PB& satz, bool zeile) {
    return zeile ? satz.rect.Breite() : satz.rect.Hoehe();
}

long Lage(const PB& satz, bool zeile) {
    return zeile ? satz.rect.left : satz.rect.top;
}

// Stellt die Lage entlang der Zeile neu, die Länge bleibt.
void SetzeLage(PB& satz, bool zeile, long lage) {
    // The length is derived from both ends, so it has to be read before either end moves: 50 to
    // 130 moved to 0 becomes 0 to 80.
    const long laenge = Laenge(satz, zeile);
    if (zeile) {
        satz.rect.left = lage;
        satz.rect.right = lage + laenge;
    } else {
        satz.rect.top = lage;
        satz.rect.bottom = lage + laenge;
    }
}

// Eine Werkzeugleiste für eine Spalte (senkrecht) oder zurück für eine Zeile; jeder Knopf ist danach
// nur noch aktiv.
void StelleLeisteUm(HWND leiste, bool senkrecht) {
    LONG_PTR stil = ::GetWindowLongPtrW(leiste, GWL_STYLE);
    // Only the CCS_VERT bit changes; the rest of the style stays as it was read.
    stil = senkrecht ? (stil | CCS_VERT) : (stil & ~static_cast<LONG_PTR>(CCS_VERT));
    ::SetWindowLongPtrW(leiste, GWL_STYLE, stil);
    const int anzahl = static_cast<int>(::SendMessageW(leiste, TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < anzahl; ++i) {
        // With TBIF_STATE the whole state is replaced, so checked, hidden or wrap flags are
        // dropped as well, and a disabled button becomes enabled. TBIF_BYINDEX makes the message
        // take i as a position instead of a command id.
        TBBUTTONINFOW info{};
        info.cbSize = sizeof(info);
        info.dwMask = TBIF_STATE | TBIF_BYINDEX;
        info.fsState = TBSTATE_ENABLED;
        ::SendMessageW(leiste, TB_SETBUTTONINFOW, i, reinterpret_cast<LPARAM>(&info));
    }
}

// Was von einer Leiste in einer übervollen Zeile zu sehen ist: sie trägt vom Überschuss, so viel sie
// kann, ohne unter MINDEST zu fallen; zuviel nimmt um das Getragene ab.
long Gekuerzt(long laenge, long& zuviel) {
    // With length 200 and an excess of 190 only 10 would remain, so the bar shows 20 and 10 of the
    // excess passes to the next bar. A bar that is itself shorter than MINDEST is shown at 20, and
    // the difference is added to the excess.
    if (laenge - zuviel >= MINDEST) {
        const long gezeigt = laenge - zuviel;
        zuviel = 0;
        return gezeigt;
    }
    zuviel -= laenge - MINDEST;
    return MINDEST;
}

// Hängt den Satz an die Zeile; gelingt das nicht, wird er freigegeben.
bool HaengeAn(PBL& zeile, PB* satz) {
    // The record belongs to this function from the call on: after false it is already freed and
    // the caller must not touch it.
    if (zeile.bars.AddElement(satz) >= 0) return true;
    delete satz;
    return false;
}

// Eine neue Zeile außen an der Kante mit dem Satz darin; ohne Speicher wird auch der Satz freigegeben.
bool NeueZeile(PBF& kante, PB* satz, long dicke) {
    PBL* zeile = new (std::nothrow) PBL;
    // If the row could not be allocated, HaengeAn has not run and the record is freed here;
    // otherwise HaengeAn has already freed it. Deleting it in both cases would free it twice.
    if (!zeile || !HaengeAn(*zeile, satz)) {
        if (!zeile) delete satz;
        delete zeile;
        return false;
    }
    if (kante.lines.AddElement(zeile) < 0) {
        // The row holds plain pointers, so its record is freed by hand before the row goes.
        delete zeile->bars[0];
        delete zeile;
        return false;
    }
    zeile->thickness = static_cast<int>(dicke);
    return true;
}

// Moves the window at once, unlike the layout pass, which collects its moves in the hdwp.
// HWND_BOTTOM puts the bar beneath its sibling windows.
void SetzeLeiste(KvBar* bar, const KvRect& r) {
    ::SetWindowPos(*bar, HWND_BOTTOM, r.left, r.top, r.Breite(), r.Hoehe(), SWP_NOACTIVATE);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Kanten und Suche

PBF* KvFrameFenster::GetPanelBars() {
    return m_PanelBars;
}

// Also serves as the check of a code: null means it names no edge. The index found here is the
// same one that KANTEN maps back to a code.
PBF* KvFrameFenster::GetPanelBarFeld(unsigned int code) {
    for (int k = 0; k < 4; ++k)
        if (KANTEN[k] == code) return &m_PanelBars[k];
    return nullptr;
}

// Searches all four edges and compares pointers only, so the bar itself is not accessed. The place
// in ort is written on a hit only and holds until rows or records are added, removed or reordered.
bool KvFrameFenster::FindePanelBar(KvBar* bar, PanelBarOrt& ort) {
    if (!bar) return false;
    for (int k = 0; k < 4; ++k) {
        const PBF& kante = m_PanelBars[k];
        for (long long z = 0; z < kante.lines.GetAnzahlElemente(); ++z) {
            const PBL* zeile = kante.lines[z];
            for (long long i = 0; zeile && i < zeile->bars.GetAnzahlElemente(); ++i) {
                if (zeile->bars[i] && zeile->bars[i]->bar == bar) {
                    ort = PanelBarOrt{k, z, i};
                    return true;
                }
            }
        }
    }
    return false;
}

PB* KvFrameFenster::GetPanelBar(KvBar* bar) {
    PanelBarOrt ort;
    return FindePanelBar(bar, ort) ? m_PanelBars[ort.kante].lines[ort.zeile]->bars[ort.platz] : nullptr;
}

PBL* KvFrameFenster::GetPanelBarLine(KvBar* bar) {
    PanelBarOrt ort;
    return FindePanelBar(bar, ort) ? m_PanelBars[ort.kante].lines[ort.zeile] : nullptr;
}

// "Not docked" is 0xFFFFFFFF here but 0 in LoesePanelBarSatz; the two results must not be tested
// alike.
unsigned int KvFrameFenster::GetPanelBarAusrichtung(KvBar* bar) {
    PanelBarOrt ort;
    return FindePanelBar(bar, ort) ? KANTEN[ort.kante] : 0xFFFFFFFF;
}

bool KvFrameFenster::HatPanelBarZeilen() const {
    for (const PBF& kante : m_PanelBars)
        if (kante.lines.GetAnzahlElemente() > 0) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Maße einer Zeile

long KvFrameFenster::FindeFreieXPosPanelBar(PBL* zeile) {
    // The right end of the bar that reaches furthest. Gaps between bars do not count as free, and
    // an empty or null row gives 0.
    long x = 0;
    for (long long i = 0; zeile && i < zeile->bars.GetAnzahlElemente(); ++i)
        x = std::max(x, static_cast<long>(zeile->bars[i]->rect.right));
    return x;
}

long KvFrameFenster::FindeFreieYPosPanelBar(PBL* zeile) {
    // An empty column gives 0, not the top of the remaining area; a filled one starts its search
    // at that top, so the result is not above it.
    if (!zeile || zeile->bars.GetAnzahlElemente() == 0) return 0;
    long y = GetClientRect().top;
    for (long long i = 0; i < zeile->bars.GetAnzahlElemente(); ++i)
        y = std::max(y, static_cast<long>(zeile->bars[i]->rect.bottom));
    return y;
}

// Adds the widths in the records, not the widths shown. The sum therefore stays the same while the
// bars are displayed shortened, and the layout can tell when they fit again.
long KvFrameFenster::GetLineBreite(PBL* zeile) {
    long summe = 0;
    for (long long i = 0; zeile && i < zeile->bars.GetAnzahlElemente(); ++i)
        summe += zeile->bars[i]->rect.Breite();
    return summe;
}

long KvFrameFenster::GetLineHoehe(PBL* zeile) {
    long summe = 0;
    for (long long i = 0; zeile && i < zeile->bars.GetAnzahlElemente(); ++i)
        summe += zeile->bars[i]->rect.Hoehe();
    return summe;
}

// Despite the name this is the greatest width in the column: the least thickness that holds each
// of its bars. GetMinLineHoehe does the same for rows.
long KvFrameFenster::GetMinLineBreite(PBL* zeile) {
    long groesste = 0;
    for (long long i = 0; zeile && i < zeile->bars.GetAnzahlElemente(); ++i)
        groesste = std::max(groesste, static_cast<long>(zeile->bars[i]->rect.Breite()));
    return groesste;
}

long KvFrameFenster::GetMinLineHoehe(PBL* zeile) {
    long groesste = 0;
    for (long long i = 0; zeile && i < zeile->bars.GetAnzahlElemente(); ++i)
        groesste = std::max(groesste, static_cast<long>(zeile->bars[i]->rect.Hoehe()));
    return groesste;
}

// ---------------------------------------------------------------------------------------------
// Zeilen anlegen, anpassen, ordnen

PBL* KvFrameFenster::AddPanelBarLine(long long index, unsigned int code) {
    PBF* kante = GetPanelBarFeld(code);
    if (!kante || index < 0) return nullptr;
    PBL* neu = new (std::nothrow) PBL;
    if (!neu) return nullptr;
    // An index at or past the end appends the row. The new row is empty and has thickness 0 until
    // AdjustPanelBar measures it.
    if (index < kante->lines.GetAnzahlElemente())
        kante->lines.EinfuegenElementVor(index, neu);
    else if (kante->lines.AddElement(neu) < 0) {
        delete neu;
        return nullptr;
    }
    return neu;
}

// Recomputes the thickness of each row from its records, then the extent of the edge. Rows of 28
// and 40 pixels give an edge 68 high. It has to run after each change to the records and before
// the layout, because RecalcPanelBars reads only this extent and sets the position of the edge
// itself.
void KvFrameFenster::AdjustPanelBar(unsigned int code) {
    PBF* kante = GetPanelBarFeld(code);
    if (!kante) return;
    if (kante->lines.GetAnzahlElemente() == 0) {
        // An edge without rows must have no extent, or the layout would go on reserving its old
        // area.
        kante->rect = KvRect(0, 0, 0, 0);
        return;
    }
    long summe = 0;
    for (long long z = 0; z < kante->lines.GetAnzahlElemente(); ++z) {
        PBL* zeile = kante->lines[z];
        zeile->thickness = IstZeile(code) ? GetMinLineHoehe(zeile) : GetMinLineBreite(zeile);
        summe += zeile->thickness;
    }
    if (IstZeile(code))
        kante->rect.bottom = kante->rect.top + summe;
    else
        kante->rect.right = kante->rect.left + summe;
}

void KvFrameFenster::SortierePanelBarLine(PBL* zeile, unsigned int code) {
    if (!zeile || zeile->bars.GetAnzahlElemente() == 0) return;
    const bool waagrecht = IstZeile(code);
    std::vector<PB*> saetze;
    for (long long i = 0; i < zeile->bars.GetAnzahlElemente(); ++i)
        saetze.push_back(zeile->bars[i]);
    // The last element is taken to be the one just appended, so call this directly after
    // AddElement. It is kept out of the sort and inserted before the first record that does not
    // lie further along: 200, 100 and a new 100 become 200, new, 100.
    PB* neu = saetze.back();
    saetze.pop_back();
    auto groesser = [waagrecht](const PB* a, const PB* b) { return Lage(*a, waagrecht) > Lage(*b, waagrecht); };
    std::stable_sort(saetze.begin(), saetze.end(), groesser);
    auto stelle = std::find_if(saetze.begin(), saetze.end(),
                               [&](const PB* s) { return Lage(*s, waagrecht) <= Lage(*neu, waagrecht); });
    saetze.insert(stelle, neu);
    // Only the pointers change slots; no record is created, copied or freed.
    for (size_t i = 0; i < saetze.size(); ++i)
        zeile->bars[static_cast<long long>(i)] = saetze[i];
}

void KvFrameFenster::OrdnePanelLineNeu(PBL* zeile, unsigned int code) {
    if (!zeile) return;
    const bool waagrecht = IstZeile(code);
    // Columns begin at the top of the remaining area, below the upper edge, while rows begin at
    // the left border.
    long lage = waagrecht ? 0 : GetClientRect().top;
    // The order is descending, so the last record is the leftmost or topmost and gets the first
    // place. The line must already be sorted, otherwise bars would change places here.
    for (long long i = zeile->bars.GetAnzahlElemente() - 1; i >= 0; --i) {
        PB& satz = *zeile->bars[i];
        SetzeLage(satz, waagrecht, lage);
        lage += Laenge(satz, waagrecht);
    }
}

// ---------------------------------------------------------------------------------------------
// Andocken und Lösen

bool KvFrameFenster::AddPanelBar(KvBar* bar, KvSize groesse, unsigned int code) {
    PBF* kante = GetPanelBarFeld(code);
    if (!bar || !kante) return false;
    // Called before the record exists, so also for an attempt that then fails. DeletePanelBar
    // makes the matching call with 0.
    OnPanelBar(code);
    const bool ok = IstZeile(code) ? AddPanelBarZeile(bar, groesse, code, *kante)
                                   : AddPanelBarSpalte(bar, groesse, code, *kante);
    if (!ok) return false;
    // Must be set before the layout: CalcPanelBars takes nothing away for the edges while it is
    // false.
    m_bBarDocking = true;
    AdjustPanelBar(code);
    RecalcLayoutSize(nullptr);
    return true;
}

// Die erste Zeile, in der die Leiste rechts noch Platz hat, nimmt sie; sonst eine neue Zeile außen.
bool KvFrameFenster::AddPanelBarZeile(KvBar* bar, KvSize groesse, unsigned int code, PBF& kante) {
    const long cx = groesse.cx, cy = groesse.cy;
    // The qualified call asks for the whole client area; the frame's own GetClientRect would leave
    // out the panels and edges.
    const long W = CFenster::GetClientRect().Breite();
    PB* satz = new (std::nothrow) PB;
    if (!satz) return false;
    satz->bar = bar;
    // This y counts from the start of the edge, not from the top of the client. It is provisional:
    // RecalcPanelBarHorizontal later writes the real y into the record.
    long y = 0;
    for (long long z = 0; z < kante.lines.GetAnzahlElemente(); ++z) {
        PBL* zeile = kante.lines[z];
        const long x = FindeFreieXPosPanelBar(zeile);
        // With a client width of 800 and a row filled up to 500, a bar of 200 fits and lands at
        // 500; one of 400 goes on to the next row.
        if (x + cx <= W) {
            zeile->thickness = std::max(zeile->thickness, static_cast<int>(cy));
            satz->rect = satz->rect2 = KvRect(x, y, x + cx, y + cy);
            SetzeLeiste(bar, satz->rect);
            if (!HaengeAn(*zeile, satz)) return false;
            SortierePanelBarLine(zeile, code);
            return true;
        }
        y += zeile->thickness;
    }
    // On false the record is already freed, so its rectangle is filled in only afterwards.
    if (!NeueZeile(kante, satz, cy)) return false;
    satz->rect = satz->rect2 = KvRect(0, y, cx, y + cy);
    SetzeLeiste(bar, satz->rect);
    return true;
}

// In eine Spalte kommt nur eine Werkzeugleiste; sie wird dafür senkrecht und so groß, wie sie es dann
// sein will, unter dem Greifer.
bool KvFrameFenster::AddPanelBarSpalte(KvBar* bar, KvSize /*groesse*/, unsigned int code, PBF& kante) {
    CFenster* kind = bar->GetChild();
    // These checks come before the allocation and before the toolbar is changed, so a refusal
    // leaves nothing to undo.
    if (!kind || !KvXIstWinObjekt(kind) || !kind->IsToolBar()) return false;
    KvRect Q = CFenster::GetClientRect();
    CalcSize(&Q);
    PB* satz = new (std::nothrow) PB;
    if (!satz) return false;
    satz->bar = bar;
    // Must come before SetSize below: RestoreSize in WechsleZeile is its counterpart when the bar
    // leaves the column.
    bar->SafeSize();
    StelleLeisteUm(*kind, true);
    SIZE ideal{};
    ::SendMessageW(*kind, TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&ideal));
    // A toolbar that wants 30 by 200 gives a bar of 30 by 210, with the toolbar starting at y 10.
    const long cx = ideal.cx, cy = ideal.cy + GREIFER;
    bar->SetSize(KvSize(cx, cy));
    // Fills the record and moves both windows. It uses satz, so it may run only once the record
    // has been attached successfully.
    auto setze = [&](const KvRect& r) {
        satz->rect = satz->rect2 = r;
        SetzeLeiste(bar, r);
        ::SetWindowPos(*kind, nullptr, 0, GREIFER, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    };
    if (kante.lines.GetAnzahlElemente() == 0) {
        if (!NeueZeile(kante, satz, cx)) return false;
        setze(KvRect(0, Q.top, cx, Q.top + cy));
        return true;
    }
    long x = 0;
    for (long long z = 0; z < kante.lines.GetAnzahlElemente(); ++z) {
        PBL* zeile = kante.lines[z];
        const long y = FindeFreieYPosPanelBar(zeile);
        if (y + cy <= Q.bottom) {
            zeile->thickness = std::max(zeile->thickness, static_cast<int>(cx));
            if (!HaengeAn(*zeile, satz)) return false;
            setze(KvRect(x, y, x + cx, y + cy));
            SortierePanelBarLine(zeile, code);
            return true;
        }
        x += zeile->thickness;
    }
    if (!NeueZeile(kante, satz, cx)) return false;
    // The column starts at 0 here; if that lies above the remaining area, RecalcPanelBarVertikal
    // restacks it from the top of that area.
    setze(KvRect(x, 0, x + cx, cy));
    return true;
}

// Frees the record but not the bar, which the rows do not own. An empty row is removed too, so
// rows behind it move up one index. 0 can mean "not docked" because the edge codes are 5 to 8.
unsigned int KvFrameFenster::LoesePanelBarSatz(KvBar* bar) {
    PanelBarOrt ort;
    if (!FindePanelBar(bar, ort)) return 0;
    PBF& kante = m_PanelBars[ort.kante];
    PBL* zeile = kante.lines[ort.zeile];
    // The record is freed while its slot still holds the pointer; after DeleteElement the slot no
    // longer leads to it.
    delete zeile->bars[ort.platz];
    zeile->bars.DeleteElement(ort.platz);
    if (zeile->bars.GetAnzahlElemente() == 0) {
        kante.lines.DeleteElement(ort.zeile);
        delete zeile;
    }
    return KANTEN[ort.kante];
}

// Uses the bar only as a search key and sends nothing to its window, unlike DeletePanelBar, which
// restyles and moves it.
void KvFrameFenster::VergissPanelBar(KvBar* bar) {
    const unsigned int code = LoesePanelBarSatz(bar);
    if (!code) return;
    AdjustPanelBar(code);
    if (!HatPanelBarZeilen()) m_bBarDocking = false;
    // Without a frame window there is nothing to lay out; the records are already in order by
    // then.
    if (m_hWnd) RecalcLayoutSize(nullptr);
}

bool KvFrameFenster::DeletePanelBar(KvBar* bar) {
    // The record goes first, so the layout that follows gives the space back and no longer
    // positions this bar.
    const unsigned int code = LoesePanelBarSatz(bar);
    if (!code) return false;
    AdjustPanelBar(code);
    RecalcLayoutSize(nullptr);

    // Die Leiste schwebt als eigenes Fenster mit Titelleiste neben dem Cursor.
    ::SetWindowLongPtrW(*bar, GWL_STYLE, WS_CAPTION);
    ::SetParent(*bar, nullptr);
    // A bar of 200 by 30 becomes 220 by 80. The size is read from the bar itself, which is why
    // WechsleZeile restores the horizontal size before it calls this method.
    const KvSize groesse(bar->GetSize().cx + SCHWEBE_PLUS_BREITE, bar->GetSize().cy + SCHWEBE_PLUS_HOEHE);
    bar->SetSize(groesse);
    bar->EnableDocking(false);
    CFenster* kind = bar->GetChild();
    const bool werkzeugleiste = kind && KvXIstWinObjekt(kind) && kind->IsToolBar();
    // The cast to KvToolBar is valid only behind the IsToolBar test; another child keeps its size
    // and gives no title.
    if (werkzeugleiste) {
        bar->SetWindowTextW(static_cast<KvToolBar*>(kind)->GetTitle().getData());
        ::SetWindowPos(*kind, nullptr, 0, 0, groesse.cx, groesse.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        ::SendMessageW(*kind, TB_AUTOSIZE, 0, 0);
    }
    bar->ShowWindow(SW_SHOWNORMAL);
    POINT cursor{};
    ::GetCursorPos(&cursor);
    bar->MoveWindow(cursor.x - SCHWEBE_ABSTAND, cursor.y - SCHWEBE_ABSTAND, groesse.cx,
                    groesse.cy + SCHWEBE_PLUS_BREITE, FALSE);

    // RDW_UPDATENOW paints before the call returns, so the vacated area is redrawn before
    // OnPanelBar(0) is reported.
    RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME, nullptr, nullptr);
    OnPanelBar(0);
    if (!HatPanelBarZeilen()) m_bBarDocking = false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Layout

void KvFrameFenster::CalcPanelBars(RECT* r) {
    // Only computes the remaining rectangle and moves no window. In print preview, or with nothing
    // docked, r stays whole.
    if (!r || !m_bBarDocking || m_bSeitenAnsicht) return;
    const KvRect& oben = m_PanelBars[0].rect;
    const KvRect& unten = m_PanelBars[1].rect;
    const KvRect& links = m_PanelBars[2].rect;
    const KvRect& rechts = m_PanelBars[3].rect;
    r->top += oben.Hoehe();
    // bottom is a height, so it must lose the upper edge as well, because top has moved down. With
    // 800 by 600, 30 above, 20 below and 40 on the left, the rest is x 40, y 30, 760 wide, 550
    // high.
    r->bottom -= oben.Hoehe() + unten.Hoehe();
    r->left += links.Breite();
    r->right -= links.Breite() + rechts.Breite();
}

// Oben und unten reichen über die ganze Breite, links und rechts passen dazwischen.
void* KvFrameFenster::RecalcPanelBars(void* hdwp, RECT* r) {
    if (!r) return hdwp;
    PBF& oben = m_PanelBars[0];
    const long hOben = oben.rect.Hoehe();
    // Only the height of the old rectangle still counts; AdjustPanelBar has set it and the
    // position is new on each pass.
    oben.rect = KvRect(oben.rect.left, r->top, r->right, r->top + hOben);
    hdwp = RecalcPanelBarHorizontal(hdwp, r, &oben, r->top);
    r->top += hOben;
    r->bottom -= hOben;

    PBF& unten = m_PanelBars[1];
    const long hUnten = unten.rect.Hoehe();
    unten.rect = KvRect(unten.rect.left, r->top + r->bottom - hUnten, r->right, r->top + r->bottom);
    hdwp = RecalcPanelBarHorizontal(hdwp, r, &unten, unten.rect.top);
    r->bottom -= hUnten;

    PBF& links = m_PanelBars[2];
    const long bLinks = links.rect.Breite();
    links.rect = KvRect(r->left, r->top, r->left + bLinks, r->top + r->bottom);
    hdwp = RecalcPanelBarVertikal(hdwp, r, &links, r->left);
    r->left += bLinks;
    r->right -= bLinks;

    PBF& rechts = m_PanelBars[3];
    const long bRechts = rechts.rect.Breite();
    rechts.rect = KvRect(r->left + r->right - bRechts, r->top, r->left + r->right, r->top + r->bottom);
    hdwp = RecalcPanelBarVertikal(hdwp, r, &rechts, rechts.rect.left);
    r->right -= bRechts;
    return hdwp;
}

// Passt die Zeile, bleibt jede Leiste an ihrem Platz; nur eine, die über den Rand reichte, rückt bündig
// an ihn. Läuft sie über, werden die Leisten von links an schmaler gezeigt, keine unter 20 Pixel; die
// Sätze behalten ihre Lage.
void* KvFrameFenster::RecalcPanelBarHorizontal(void* hdwp, RECT* r, PBF* kante, long y) {
    if (!r || !kante) return hdwp;
    for (long long z = 0; z < kante->lines.GetAnzahlElemente(); ++z) {
        PBL* zeile = kante->lines[z];
        long frei = r->right;
        const long summe = GetLineBreite(zeile);
        const long long n = zeile->bars.GetAnzahlElemente();
        auto setze = [&](PB& satz, long x, long breite) {
            const long hoehe = satz.rect.Hoehe();
            satz.rect.top = y;
            satz.rect.bottom = y + hoehe;
            // Each deferred call returns the handle for the next one, which may differ from the
            // one passed in. It therefore has to be carried through all rows and back to the
            // caller.
            hdwp = satz.bar->DeferWindowPos(static_cast<HDWP>(hdwp), HWND_BOTTOM, x, y, breite, hoehe,
                                            SWP_NOACTIVATE);
        };
        // Compares the recorded widths. A row that fills the width exactly takes the other branch
        // with an excess of 0 and is packed from the left without gaps.
        if (summe < frei) {
            for (long long i = 0; i < n; ++i) {
                PB& satz = *zeile->bars[i];
                const long breite = satz.rect.Breite();
                long x = satz.rect.left;
                // Goes from right to left, and each bar moved lowers the limit for the next. With
                // 600 free, a bar at 550 to 650 is shown at 500, and its neighbour at 420 to 520
                // then at 400. The records keep their left, so the bars return when the frame
                // grows.
                if (satz.rect.right > frei) {
                    x = std::max(frei - breite, 0L);
                    frei -= breite;
                }
                setze(satz, x, breite);
            }
        } else {
            // Bars of 200 and 200 in a width of 210 have an excess of 190: the left one shows 20
            // and the right one 190.
            long zuviel = summe - frei;
            long x = 0;
            for (long long i = n - 1; i >= 0; --i) {
                PB& satz = *zeile->bars[i];
                const long gezeigt = Gekuerzt(satz.rect.Breite(), zuviel);
                setze(satz, x, gezeigt);
                x += gezeigt;
            }
        }
        y += zeile->thickness;
    }
    return hdwp;
}

// Wie die Zeilen, quer: passt die Spalte nicht mehr unter die obere Kante, wird sie neu gestapelt.
void* KvFrameFenster::RecalcPanelBarVertikal(void* hdwp, RECT* r, PBF* kante, long x) {
    if (!r || !kante) return hdwp;
    for (long long z = 0; z < kante->lines.GetAnzahlElemente(); ++z) {
        PBL* zeile = kante->lines[z];
        const long summe = GetLineHoehe(zeile);
        const long long n = zeile->bars.GetAnzahlElemente();
        const long unten = r->top + r->bottom;
        auto setze = [&](PB& satz, long y, long hoehe) {
            const long breite = satz.rect.Breite();
            satz.rect.left = x;
            satz.rect.right = x + breite;
            hdwp = satz.bar->DeferWindowPos(static_cast<HDWP>(hdwp), HWND_BOTTOM, x, y, breite, hoehe,
                                            SWP_NOACTIVATE);
        };
        if (summe < r->bottom) {
            long grenze = unten;
            for (long long i = 0; i < n; ++i) {
                PB& satz = *zeile->bars[i];
                const long hoehe = satz.rect.Hoehe();
                // One bar above the area is enough to restack the whole column from r->top,
                // topmost bar first. Here the records do take the new places, unlike when a bar is
                // only pushed up from the lower border. The break is needed because the inner loop
                // has already placed each bar.
                if (satz.rect.top < r->top) {
                    long y = r->top;
                    for (long long j = n - 1; j >= 0; --j) {
                        PB& neu = *zeile->bars[j];
                        const long h = neu.rect.Hoehe();
                        neu.rect.top = y;
                        neu.rect.bottom = y + h;
                        setze(neu, y, h);
                        y += h;
                    }
                    break;
                }
                long y = satz.rect.top;
                // A bar that reaches below the area is shown flush with the lower border, but not
                // above r->top. Only the window moves; the record keeps its top.
                if (satz.rect.bottom > grenze) {
                    grenze -= hoehe;
                    y = std::max(grenze, static_cast<long>(r->top));
                    grenze += 1;
                }
                setze(satz, y, hoehe);
            }
        } else {
            long zuviel = summe - r->bottom;
            long y = r->top;
            for (long long i = n - 1; i >= 0; --i) {
                PB& satz = *zeile->bars[i];
                // Columns are also cut off at the lower border. Three bars of 100 in a height of
                // 50 show 20, 20 and 10.
                const long gezeigt = std::min(Gekuerzt(satz.rect.Hoehe(), zuviel), unten - y);
                setze(satz, y, gezeigt);
                y = std::min(y + gezeigt, unten);
            }
        }
        x += zeile->thickness;
    }
    return hdwp;
}

// ---------------------------------------------------------------------------------------------
// Ziehen einer angedockten Leiste

bool KvFrameFenster::RecalcPanelBarLine(KvBar* bar, int a, int b, unsigned int code) {
    PBL* zeile = GetPanelBarLine(bar);
    if (!zeile || !GetPanelBarFeld(code)) return false;
    const bool waagrecht = IstZeile(code);
    if (!waagrecht) {
        CFenster* kind = bar->GetChild();
        // Columns hold toolbars only. WechsleZeile relies on this check when it dereferences the
        // child.
        if (!kind || !KvXIstWinObjekt(kind) || !kind->IsToolBar()) return false;
    }
    // The offset across the line decides: b for rows, a for columns. With a thickness of 30 the
    // bar stays in its line from -15 to 45; -16 takes it to the line before, 46 to the one behind.
    const long t = waagrecht ? b : a;
    if (t < -WECHSEL) return WechsleZeile(bar, code, false);
    if (t > zeile->thickness + WECHSEL) return WechsleZeile(bar, code, true);
    return TauscheNachbarn(*zeile, code);
}

// Die Leiste geht in die Nachbarzeile (nach außen: die Zeile dahinter). Am Ende der Kante bekommt eine
// Leiste, die ihre Zeile teilt, eine neue Zeile; allein dort schwebt sie los (dann false).
bool KvFrameFenster::WechsleZeile(KvBar* bar, unsigned int code, bool nachAussen) {
    PanelBarOrt ort;
    if (!FindePanelBar(bar, ort)) return false;
    // ort.zeile is used as an index into this edge, so code must be the edge the bar is docked to.
    // RecalcPanelBarLine has already ruled out an unknown code.
    PBF& kante = *GetPanelBarFeld(code);
    const bool waagrecht = IstZeile(code);
    PBL* zeile = kante.lines[ort.zeile];
    const bool allein = zeile->bars.GetAnzahlElemente() == 1;
    const bool amEnde = nachAussen ? ort.zeile == kante.lines.GetAnzahlElemente() - 1 : ort.zeile == 0;
    if (allein && amEnde) {
        if (!waagrecht) {
            // Zurück zur waagrechten Leiste, bevor sie schwebt.
            StelleLeisteUm(*bar->GetChild(), false);
            bar->RestoreSize();
        }
        // This frees the record and the row, so zeile and ort must not be used afterwards.
        DeletePanelBar(bar);
        return false;
    }
    PBL* ziel = nullptr;
    if (amEnde) {
        ziel = AddPanelBarLine(nachAussen ? ort.zeile + 1 : 0, code);
        if (!ziel) return false;
        // The row inserted at 0 has pushed the bar's own row back by one, and the index has to
        // follow.
        if (!nachAussen) ++ort.zeile;
    } else {
        ziel = kante.lines[nachAussen ? ort.zeile + 1 : ort.zeile - 1];
    }
    // The record itself changes rows instead of being created anew. It first gets a place behind
    // the last bar of the target, so that sorting puts it at that end.
    PB* satz = zeile->bars[ort.platz];
    if (waagrecht)
        SetzeLage(*satz, true, FindeFreieXPosPanelBar(ziel));
    else
        SetzeLage(*satz, false, FindeFreieYPosPanelBar(ziel));
    zeile->bars.DeleteElement(ort.platz);
    if (ziel->bars.AddElement(satz) < 0) {
        delete satz;
        satz = nullptr;
    }
    // Happens when the bar was alone in a row that is not the last in its direction. ziel stays
    // valid, because the edge stores pointers to rows and only their indexes shift.
    if (zeile->bars.GetAnzahlElemente() == 0) {
        kante.lines.DeleteElement(ort.zeile);
        delete zeile;
    }
    SortierePanelBarLine(ziel, code);
    AdjustPanelBar(code);
    // The target must be sorted before it is packed, since packing follows the order of the
    // records.
    OrdnePanelLineNeu(ziel, code);
    RecalcLayoutSize(nullptr);
    if (satz) {
        // Puts the cursor four pixels inside the corner of the moved bar, so that it lies on the
        // bar again after the jump to the other row.
        KvPoint cursor(satz->rect.left + 4, satz->rect.top + 4);
        ClientToScreen(&cursor);
        ::SetCursorPos(cursor.x, cursor.y);
    }
    return true;
}

// Überlappt eine Leiste ihren Nachbarn um mehr als zwei Pixel, tauschen beide die Plätze.
bool KvFrameFenster::TauscheNachbarn(PBL& zeile, unsigned int code) {
    const bool waagrecht = IstZeile(code);
    // Starts with the leftmost or topmost pair and swaps at most one pair per call. A line with a
    // single bar has no pair and gives false.
    for (long long i = zeile.bars.GetAnzahlElemente() - 1; i >= 1; --i) {
        PB& A = *zeile.bars[i];     // links bzw. oben
        PB& B = *zeile.bars[i - 1]; // sein Nachbar rechts bzw. unten
        const long endeA = waagrecht ? A.rect.right : A.rect.bottom;
        if (endeA <= Lage(B, waagrecht) + UEBERLAPP) continue;
        const long laengeA = Laenge(A, waagrecht), laengeB = Laenge(B, waagrecht);
        const bool aGezogen = A.bar->IsTracking();
        // If A is dragged, its own position is no longer its old place, so B's new place is worked
        // out from B. With A 100 wide at 30 and B 80 wide at 101, B goes to 101 - 100 - 1 = 0.
        // Otherwise A still stands in its place and B simply takes it over.
        if (aGezogen)
            SetzeLage(B, waagrecht, Lage(B, waagrecht) - laengeA - 1);
        else
            SetzeLage(B, waagrecht, Lage(A, waagrecht));
        // Computed from B's new place, so B must be moved first: in the example A lands at 0 + 80
        // + 1 = 81, one pixel behind B.
        SetzeLage(A, waagrecht, Lage(B, waagrecht) + laengeB + 1);
        // Keeps the order descending. A and B refer to the records, not to the slots, so both stay
        // valid after the swap.
        zeile.bars.TauscheElemente(i, i - 1);
        for (PB* satz : {&A, &B})
            ::SetWindowPos(*satz->bar, HWND_BOTTOM, satz->rect.left, satz->rect.top, 0, 0,
                           SWP_NOSIZE | SWP_NOACTIVATE);
        if (!waagrecht) {
            ValidateRect(&A.rect);
            ValidateRect(&B.rect);
        }
        const PB& gezogen = aGezogen ? A : B;
        POINT cursor{};
        ::GetCursorPos(&cursor);
        // The cursor follows the dragged bar in x only; its y is taken over unchanged from
        // GetCursorPos.
        KvPoint neu(gezogen.rect.left + 4, 0);
        ClientToScreen(&neu);
        ::SetCursorPos(neu.x, cursor.y);
        RecalcLayoutSize(nullptr);
        return true;
    }
    return false;
}
