/*
 * Runs the window of the knockout tree and turns mouse clicks, typed names and menu commands into
 * changes of the tournament document. Clicks arrive in client pixels, are converted by
 * Zeichenpunkt and then tested against the boxes stored in the document. Names go through one edit
 * field that moves from box to box, results through a dialog that repeats until the document
 * accepts them or the user gives up. OnCreate builds the drawing tools and Aufraeumen releases
 * them, from OnDestroy and again from the destructor. Result windows are independent, so the view
 * tracks their handles and delays deleting closed ones until the next command.
 */
#include "app/modes/knockout/KOAnsicht.h"

#include "app/dialogs/ErgebnisDialoge.h"
#include "app/dialogs/SuchDialoge.h"
#include "app/modes/knockout/KOErgebnisse.h"
#include "app/modes/knockout/KOSpielKasten.h"
#include "app/modes/knockout/KOTabelle.h"
#include "app/modes/knockout/KOTurnierDok.h"
#include "app/modes/knockout/KOZeitplan.h"
#include "app/resources/KOAnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/store/TeilnehmerLogo.h"
#include "app/shell/store/TeilnehmerSpeicher.h"
#include "app/shell/views/Zeichenvorrat.h"

#include "gantrel/base/MemZeichenDC.h"

#include <cmath>

namespace {

// Trims a copy; an empty string skips Trim.
KvStringW Getrimmt(const KvStringW& name) {
    KvStringW t(name);
    if (t.getCount()) t.Trim(L" ");
    return t;
}

// Lengths are compared first, and two empty strings count as equal without a look at their
// contents.
bool Gleich(const KvStringW& a, const KvStringW& b) {
    return a.getCount() == b.getCount() && (a.getCount() == 0 || a == b);
}

// Der Sprungdialog liest die Spiele des Baums über diese Schnittstelle.
class SprungQuelle : public SprungPartien {
public:
    // Holds a reference to the document and lives on the stack of the jump command while its
    // dialog is open.
    explicit SprungQuelle(KOTurnierDok& dok) : m_Dok(dok) {}
    int GetAnzahlPartien() const override { return m_Dok.GetAnzahlPartien(); }
    bool GetSprungPartie(int i, bool& fertig, KvStringW& name1, KvStringW& name2) const override {
        const KOPartie* p = m_Dok.GetPartie(i);
        // For a missing match the output values stay untouched.
        if (!p) return false;
        fertig = p->Fertig;
        name1 = m_Dok.GetTeilnehmerName(p->TeilnehmerA);
        name2 = m_Dok.GetTeilnehmerName(p->TeilnehmerB);
        return true;
    }

private:
    KOTurnierDok& m_Dok;
};

} // namespace

KOAnsicht::KOAnsicht(KOTurnierDok& dok) : m_Dok(dok) {
    SetDokument(&dok);
}

// Covers a view whose window was never created or is already gone.
KOAnsicht::~KOAnsicht() {
    Aufraeumen();
}

// An index past the end gives null, and so does an entry without an object.
KOErgebnisse* KOAnsicht::GetErgebnisFenster(size_t i) const {
    return i < m_Ergebnisse.size() ? m_Ergebnisse[i].Fenster.get() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Anlegen und Abbauen

namespace {

// Größe der Namensfelder (KOTeilnehmer::Box, wie KOTurnierDok sie auslegt).
constexpr int NamenBreite = 280;
constexpr int NamenHoehe = 32;

// Das Bild einmal in der Größe, in der es jedes Mal gezeichnet wird: sonst rechnet GDI+ es bei jedem Kasten
// neu um, und das kostet je Kasten mehr als alle Texte darin. Ein deckendes Bild bleibt ohne Alphakanal: mit
// ihm mischt GDI+ unter Wine jeden Punkt einzeln, und die Bilder kosteten mehr als der ganze Rest des Baums.
// Geht das nicht, bleibt das Bild, wie es war.
std::unique_ptr<Gdiplus::Bitmap> InGroesse(Gdiplus::Bitmap* geladen, int breite, int hoehe) {
    // Takes ownership of the loaded bitmap at once, so each way out either returns or frees it.
    std::unique_ptr<Gdiplus::Bitmap> bild(geladen);
    // A null or broken image goes back unchanged; the caller has to expect both.
    if (!bild || bild->GetLastStatus() != Gdiplus::Ok) return bild;
    const Gdiplus::PixelFormat format =
        Gdiplus::IsAlphaPixelFormat(bild->GetPixelFormat()) ? PixelFormat32bppPARGB : PixelFormat32bppRGB;
    auto fertig = std::make_unique<Gdiplus::Bitmap>(breite, hoehe, format);
    if (fertig->GetLastStatus() != Gdiplus::Ok) return bild;
    Gdiplus::Graphics g(fertig.get());
    if (g.DrawImage(bild.get(), Gdiplus::RectF(0, 0, static_cast<float>(breite), static_cast<float>(hoehe))) !=
        Gdiplus::Ok)
        return bild;
    return fertig;
}

} // namespace

// Returning -1 makes Windows abandon the creation of the window. That happens without a parent
// frame or without the name field.
long long KOAnsicht::OnCreate(CREATESTRUCTW* /*cs*/) {
    m_pRahmen = GetFrameParent();
    if (!GetFrameParent()) return -1;
    const HINSTANCE modul = ::GetModuleHandleW(nullptr);
    m_pHintergrund = std::make_unique<Gdiplus::SolidBrush>(Gdiplus::Color(0xFF112233));
    // The first byte is the alpha value: 0x96 is 150 of 255, so the box stays visible under the
    // hover colour, while the background brush with 0xFF is opaque.
    m_pHover = std::make_unique<Gdiplus::SolidBrush>(Gdiplus::Color(0x96B4B4B4));
    m_pSpielBild = InGroesse(Gdiplus::Bitmap::FromResource(modul, MAKEINTRESOURCEW(IDB_KO_PARTIE)),
                             static_cast<int>(kokasten::Breite), static_cast<int>(kokasten::Hoehe));
    m_pNamenBild = InGroesse(Gdiplus::Bitmap::FromResource(modul, MAKEINTRESOURCEW(IDB_KO_NAME)), NamenBreite,
                             NamenHoehe);
    if (!m_Namen.Anlegen(m_hWnd, NamensFeldId)) return -1;
    ZeigeStartZustand();
    m_Kontext.LoadMenuW(MAKEINTRESOURCEW(IDR_KO_KONTEXT), modul);
    // Die Rollschritte zuerst: der Inhaltsbereich rechnet in ihnen.
    SetScrollFaktor(SB_HORZ, 30, 60, 10);
    SetScrollFaktor(SB_VERT, 30, 60, 4);
    // The scroll range is in scaled pixels: a drawing 2000 wide at scale 0.5 gives a range of
    // 1000.
    SetClientRange(static_cast<long>(m_Dok.GetZeichenBreite() * m_Massstab),
                   static_cast<long>(m_Dok.GetZeichenHoehe() * m_Massstab));
    return 1;
}

void KOAnsicht::OnDestroy() {
    Aufraeumen();
    KvAnsicht::OnDestroy();
}

// Can run twice, which is why handles are tested before use and members are reset afterwards. The
// frame must drop this view while its window still exists.
void KOAnsicht::Aufraeumen() {
    if (m_pRahmen && m_hWnd && ::IsWindow(m_hWnd)) m_pRahmen->KvXClearCommandMessage(this);
    if (m_pTabelle && *m_pTabelle && ::IsWindow(*m_pTabelle)) m_pTabelle->DestroyWindow();
    m_pTabelle.reset();
    // Die Listen hören nicht mehr auf die Ansicht; zerstört ist jede, bevor ihr Objekt geht.
    std::vector<ErgebnisFenster> offen = std::move(m_Ergebnisse);
    // The lists are moved to a local vector first. If destroying one leads to OnParentNotify, it
    // finds m_Ergebnisse empty and cannot disturb the loop below.
    m_Ergebnisse.clear();
    for (ErgebnisFenster& f : offen) {
        // Cut off before DestroyWindow, so the list has no tree view left to notify.
        if (f.Fenster) f.Fenster->SetBaumAnsicht(nullptr);
        if (f.Hwnd && ::IsWindow(f.Hwnd)) ::DestroyWindow(f.Hwnd);
    }
    offen.clear();
    m_Abgelegt.clear();
    m_Namen.Abbauen();
    if (m_Kontext.GetHandle()) m_Kontext.DestroyMenu();
    m_pHintergrund.reset();
    m_pHover.reset();
    m_pSpielBild.reset();
    m_pNamenBild.reset();
    m_pRahmen = nullptr;
    m_HoverA = m_HoverB = false;
    m_Hover = -1;
    m_KontextPartie = m_KontextTeilnehmer = -1;
}

// Ohne Dokument und während der Seitenansicht bleibt die Ansicht stehen (0: nicht zerstören).
long long KOAnsicht::OnClose() {
    if (!GetDokument() || IsSeitenAnsicht()) return 0;
    return KvAnsicht::OnClose();
}

HBRUSH KOAnsicht::OnCtColorEdit(HDC hdc, HWND /*hwnd*/) {
    return m_Namen.Farbe(hdc);
}

// Reports the background as erased, which avoids flicker; painting has to cover the whole client
// area itself.
long long KOAnsicht::OnEraseBkGnd(HDC) {
    return 1;
}

int KOAnsicht::ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion,
                            RECT* rollen, RECT* clip) {
    // Invalidates the whole client area, not just the strip uncovered by scrolling.
    // SW_SCROLLCHILDREN below makes the name field move along with the tree.
    InvalidateRect(nullptr, TRUE);
    return KvAnsicht::ScrollWindow(dx, dy, merkmale | SW_SCROLLCHILDREN, update, updateRegion, rollen, clip);
}

long long KOAnsicht::OnParentNotify(unsigned int ereignis, int /*kindId*/, HWND kind) {
    if (ereignis != WM_DESTROY) return 0;
    for (auto it = m_Ergebnisse.begin(); it != m_Ergebnisse.end(); ++it) {
        if (it->Hwnd != kind) continue;
        // The object is parked, not deleted, because its window is still in the middle of being
        // destroyed and may return into its own code. OnCommand frees it later. The loop ends here
        // since erase invalidates the iterator.
        m_Abgelegt.push_back(std::move(it->Fenster));
        m_Ergebnisse.erase(it);
        break;
    }
    return 0;
}

int KOAnsicht::GetSpaltenZahl() const {
    int stufen = 0;
    // Counts the halvings of the field: for 16 participants 2, 4, 8 and 16 pass the test, giving 4
    // columns.
    while ((2 << stufen) <= m_Dok.GetAnzahlTeilnehmer())
        ++stufen;
    if (!m_Dok.IstDoppelKO()) return stufen;
    static const int doppelt[] = {3, 5, 7, 8, 10, 12};
    // The table covers 4 to 128 participants, stages 2 to 7. With 16 participants stage 4 reads
    // entry 2, which is 7; other sizes give 0.
    return stufen >= 2 && stufen <= 7 ? doppelt[stufen - 2] : 0;
}

// Ticks and greys the start command once the tournament has started. It does nothing while the
// frame has no menu, so it is called again after showing. StartAbgehakt later reads the tick.
void KOAnsicht::ZeigeStartZustand() {
    if (!m_Dok.IstGestartet() || !GetFrameParent()) return;
    HMENU menue = ::GetMenu(*GetFrameParent());
    if (!menue) return;
    ::CheckMenuItem(menue, ID_KO_START, MF_BYCOMMAND | MF_CHECKED);
    ::EnableMenuItem(menue, ID_KO_START, MF_BYCOMMAND | MF_GRAYED);
}

// ---------------------------------------------------------------------------------------------
// Hilfen

POINT KOAnsicht::Zeichenpunkt(POINT client) {
    // Client pixels to drawing units: x 100 with scroll position 50 at scale 0.5 gives 300.
    // LegeFeldAuf goes the opposite way, so a change to one must be made in the other.
    return POINT{static_cast<LONG>((client.x + GetScrollPosx()) / m_Massstab),
                 static_cast<LONG>((client.y + GetScrollPosy()) / m_Massstab)};
}

// UpdateWindow paints at once instead of waiting for the message queue.
void KOAnsicht::NeuZeichnen() {
    InvalidateRect(nullptr, FALSE);
    UpdateWindow();
}

void KOAnsicht::Melde(const wchar_t* text, const wchar_t* titel, unsigned typ) {
    ::MessageBoxW(m_hWnd, text, titel, typ);
}

int KOAnsicht::FindeTeilnehmerBeiPunkt(KOTurnierDok& dok, float x, float y) {
    for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i) {
        const KOTeilnehmer* t = dok.GetTeilnehmer(i);
        if (!t) break;
        const int l = static_cast<int>(t->Box.X), o = static_cast<int>(t->Box.Y);
        const int r = l + static_cast<int>(t->Box.Width), u = o + static_cast<int>(t->Box.Height);
        // Right and bottom edges are exclusive, so a point on the border of two touching boxes
        // belongs to one of them.
        if (x >= l && x < r && y >= o && y < u) return i;
    }
    return -1;
}

std::optional<KOAnsicht::PartieTreffer> KOAnsicht::FindePartieBeiPunkt(KOTurnierDok& dok, float x, float y) {
    for (int i = 0; i < dok.GetAnzahlPartien(); ++i) {
        KOPartie* p = dok.GetPartie(i);
        if (!p) break;
        // Tests a fixed area of 230 by 60 drawing units from the corner of the box. The pointer in
        // the result belongs to the document.
        if (x >= p->Box.X && x < p->Box.X + 230 && y >= p->Box.Y && y < p->Box.Y + 60)
            return PartieTreffer{i, p};
    }
    return std::nullopt;
}

// Blanks around the name are ignored. An empty name would match the first empty slot, so
// SpeichereName handles that case before asking.
int KOAnsicht::FindeTeilnehmer(const KOTurnierDok& dok, const KvStringW& name) {
    const KvStringW gesucht = Getrimmt(name);
    for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i)
        if (Gleich(Getrimmt(dok.GetTeilnehmerName(i)), gesucht)) return i;
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Namen

bool KOAnsicht::SpeichereName(int i, const KvStringW& name) {
    // A bye may occur several times and therefore skips the duplicate check.
    if (Gleich(name, KvStringW(KOTurnierDok::Freilos))) return m_Dok.SetTeilnehmerName(i, name);
    // The slot is cleared first, otherwise re-entering an unchanged name would find itself as a
    // duplicate. After a refusal the slot stays empty.
    m_Dok.SetTeilnehmerName(i, KvStringW(L""));
    // Ein leeres Feld bleibt leer; mit den anderen leeren Feldern ist es nicht "doppelt".
    if (Getrimmt(name).getCount() == 0) return true;
    if (FindeTeilnehmer(m_Dok, name) >= 0) {
        Melde(L"Es gibt schon ein Teilnehmer mit dem Namen", L"Name doppelt", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return m_Dok.SetTeilnehmerName(i, name);
}

// Handles Enter in the name field: stores the text, then moves the field to the next participant.
void KOAnsicht::NamensEingabe() {
    const KvStringW text = NamensFeld::NormalisiereFreilos(m_Namen.GetText());
    const POINT ecke = m_Namen.GetEcke();
    // The participant is not remembered but found from the position of the field, one pixel inside
    // its corner.
    const POINT punkt = Zeichenpunkt(POINT{ecke.x + 1, ecke.y + 1});
    const int i = FindeTeilnehmerBeiPunkt(m_Dok, static_cast<float>(punkt.x), static_cast<float>(punkt.y));
    if (i >= 0) SpeichereName(i, text);
    // After the last participant, or when no box lies under the field, there is nowhere to move on
    // to.
    if (i < 0 || i + 1 >= m_Dok.GetAnzahlTeilnehmer()) {
        m_Namen.Verstecke();
    } else {
        const KOTeilnehmer* naechster = m_Dok.GetTeilnehmer(i + 1);
        const int unten = GetClientRect().bottom;
        // Scrolls on when the next box starts within 100 pixels of the lower edge: with a client
        // height of 700, from 600 on.
        if (naechster->Box.Y * m_Massstab - GetScrollPosy() >= unten - 100) {
            SCROLLINFO si{};
            si.cbSize = sizeof(si);
            si.fMask = SIF_ALL;
            ::GetScrollInfo(m_hWnd, SB_VERT, &si);
            const int ziel = si.nPos + 20;
            const int alt = GetScrollPosy();
            SetScrollPos(ziel, SB_VERT, TRUE);
            // Uses the distance really scrolled, which is less than 20 near the end of the range.
            // Scrolling down gives a negative value, so the content moves up.
            const int dy = alt - GetScrollPosy();
            if (dy) ScrollWindow(0, dy, 0, nullptr, nullptr, nullptr, nullptr);
        }
        // Placed after scrolling, because the position depends on the current scroll offset.
        LegeFeldAuf(i + 1);
    }
    NeuZeichnen();
}

// Das Eingabefeld über dem Namensfeld von Teilnehmer i, mit dessen Namen.
void KOAnsicht::LegeFeldAuf(int i) {
    const KOTeilnehmer* t = m_Dok.GetTeilnehmer(i);
    if (!t) return;
    const int x = static_cast<int>((t->Box.X + 2) * m_Massstab) - GetScrollPosx();
    int y = static_cast<int>((t->Box.Y + 4) * m_Massstab) - GetScrollPosy();
    // Keeps the field below the header strip when the box is partly scrolled under it.
    if (y < KopfHoehe) y = KopfHoehe;
    m_Namen.Zeige(x, y, static_cast<int>(206 * m_Massstab), static_cast<int>(16 * m_Massstab), t->Name);
}

// ---------------------------------------------------------------------------------------------
// Maus

long long KOAnsicht::OnLButtonDown(unsigned long long /*tasten*/, POINT* pt) {
    if (!m_pRahmen || !pt) return 0;
    const POINT punkt = Zeichenpunkt(*pt);
    // Was im sichtbaren Feld steht, gilt, bevor das Feld wandert. Ein verstecktes Feld übernimmt nichts:
    // es wandert beim Rollen mit und läge sonst über einem fremden Namen.
    if (m_Namen.IstSichtbar()) {
        const POINT ecke = m_Namen.GetEcke();
        const POINT innen = Zeichenpunkt(POINT{ecke.x + 5, ecke.y + 5});
        const int i =
            FindeTeilnehmerBeiPunkt(m_Dok, static_cast<float>(innen.x), static_cast<float>(innen.y));
        if (i >= 0) SpeichereName(i, m_Namen.GetText());
    }
    // A click in the header strip still stores the open name above but selects nothing.
    if (pt->y <= KopfHoehe) return 0;
    const int t = FindeTeilnehmerBeiPunkt(m_Dok, static_cast<float>(punkt.x), static_cast<float>(punkt.y));
    if (t < 0) {
        m_Namen.Verstecke();
    } else {
        LegeFeldAuf(t);
    }
    const auto treffer = FindePartieBeiPunkt(m_Dok, static_cast<float>(punkt.x), static_cast<float>(punkt.y));
    // Before the start, a click on a match just repaints; results can be entered once the
    // tournament runs.
    if (treffer && m_Dok.IstGestartet())
        ErgebnisEingabe(*treffer);
    else
        NeuZeichnen();
    return 0;
}

long long KOAnsicht::OnRButtonDown(unsigned long long tasten, POINT* pt) {
    // Cleared first, so a click beside the matches leaves no target from an earlier menu.
    m_KontextPartie = m_KontextTeilnehmer = -1;
    if (pt) {
        const POINT punkt = Zeichenpunkt(*pt);
        if (const auto treffer =
                FindePartieBeiPunkt(m_Dok, static_cast<float>(punkt.x), static_cast<float>(punkt.y))) {
            const KOPartie* p = treffer->Partie;
            m_KontextPartie = treffer->Nummer;
            // The box splits at 129 units: with its left edge at 400, x 528 selects side A and 529
            // side B.
            const int seite = punkt.x < p->Box.X + 129 ? p->TeilnehmerA : p->TeilnehmerB;
            // A side whose index is outside the participants leaves the logo commands without a
            // target.
            if (seite >= 0 && seite < m_Dok.GetAnzahlTeilnehmer()) m_KontextTeilnehmer = seite;
            // The menu needs screen coordinates. The chosen command arrives in OnCommand, which
            // reads the two remembered numbers, so they must survive the closing of the menu.
            POINT schirm = *pt;
            ::ClientToScreen(m_hWnd, &schirm);
            if (HMENU popup = m_Kontext.GetSubMenu(0))
                ::TrackPopupMenu(popup, TPM_RIGHTBUTTON, schirm.x, schirm.y, 0, m_hWnd, nullptr);
        }
    }
    return KvAnsicht::OnRButtonDown(tasten, pt);
}

long long KOAnsicht::OnMouseMove(unsigned long long /*tasten*/, short x, short y) {
    const POINT punkt = Zeichenpunkt(POINT{x, y});
    if (const auto treffer =
            FindePartieBeiPunkt(m_Dok, static_cast<float>(punkt.x), static_cast<float>(punkt.y))) {
        const KOPartie* p = treffer->Partie;
        const bool zeile = punkt.y >= p->Box.Y && punkt.y < p->Box.Y + 60;
        // The name areas start 30 units into the box: with its left edge at 400, side A covers 430
        // to 529 and side B 530 to 629.
        if (!m_HoverA && zeile && punkt.x >= p->Box.X + 30 && punkt.x < p->Box.X + 130) {
            m_Hover = p->TeilnehmerA;
            m_HoverA = true;
            NeuZeichnen();
        }
        if (m_HoverB) return 0;
        if (zeile && punkt.x >= p->Box.X + 130 && punkt.x < p->Box.X + 230) {
            m_Hover = p->TeilnehmerB;
            m_HoverB = true;
            m_HoverA = false;
            NeuZeichnen();
        }
        return 0;
    }
    // Leaving the matches repaints once; further moves over empty ground find both flags cleared.
    if (m_HoverA || m_HoverB) {
        m_HoverA = m_HoverB = false;
        m_Hover = -1;
        NeuZeichnen();
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Start und Ergebnisse

bool KOAnsicht::StartAbgehakt() const {
    // GetFrameParent is not const, hence the cast; nothing is changed through it.
    CFenster* rahmen = const_cast<KOAnsicht*>(this)->GetFrameParent();
    HMENU menue = rahmen ? ::GetMenu(*rahmen) : nullptr;
    if (!menue) return false;
    const UINT zustand = ::GetMenuState(menue, ID_KO_START, MF_BYCOMMAND);
    // GetMenuState returns -1 for a missing item, which has all bits set and would otherwise pass
    // as ticked.
    return zustand != static_cast<UINT>(-1) && (zustand & MF_CHECKED);
}

void KOAnsicht::Starte() {
    // A ticked menu item counts as started. If the document refuses, neither picture nor menu
    // changes.
    if (StartAbgehakt() || !m_Dok.Starte()) return;
    NeuZeichnen();
    ZeigeStartZustand();
}

// Hands the steps to ergebnisweg::Trage: confirm and reopen a finished match, ask for the goals,
// enter them, or stop a running match. Nothing happens for a match that cannot take a result.
void KOAnsicht::ErgebnisEingabe(const PartieTreffer& treffer) {
    const int m = treffer.Nummer;
    if (!m_Dok.KannErgebnisEintragen(m)) return;
    bool geoeffnet = false;
    ErgebnisWahl wahl;
    const bool geaendert = ergebnisweg::Trage(
        treffer.Partie->Fertig,
        [&] {
            if (::MessageBoxW(m_hWnd, L"Möchten Sie das Ergebnis wirklich ändern?", L"Partie ist fertig",
                              MB_YESNO) != IDYES)
                return false;
            m_Dok.OeffneErgebnis(m);
            // Remembers that the document was reopened, so that leaving without a new result can
            // close it again.
            geoeffnet = true;
            return true;
        },
        [&] { return FrageErgebnis(m_Dok, m, wahl); },
        [&] {
            // An active result is stored as a running score, any other one as final, which counts
            // just when the document reports Eingetragen.
            if (wahl.Aktiv) return m_Dok.SetzeLaufend(m, wahl.Tore1, wahl.Tore2);
            return m_Dok.TrageErgebnisEin(m, wahl.Tore1, wahl.Tore2) == KOTurnierDok::Eingetragen;
        },
        // "Offen" hält nur ein laufendes Spiel an; an einem fertigen hängen die Folgespiele.
        [&] { return m_Dok.BeendeLaufend(m); });
    // Jeder Ausgang ohne neues Ergebnis gibt die Plätze zurück, die "Ja" auf 1 setzte.
    if (geoeffnet && !geaendert) m_Dok.SchliesseErgebnis(m);
    if (!geaendert) return;
    // The open result windows show the same matches and must follow the change as well.
    ZeichneErgebnisseNeu();
    NeuZeichnen();
}

ergebnisweg::Ende KOAnsicht::FrageErgebnis(KOTurnierDok& dok, int m, ErgebnisWahl& wahl) {
    const KOPartie* p = dok.GetPartie(m);
    // Negative goals mean no score yet; the dialog then starts at 0.
    wahl.Tore1 = p->ToreA < 0 ? 0 : p->ToreA;
    wahl.Tore2 = p->ToreB < 0 ? 0 : p->ToreB;
    for (;;) {
        // Each round builds a new dialog from wahl, so after a refusal the typed goals are there
        // again.
        DialogErgebnis dialog(IDD_ERGEBNIS);
        dialog.Name1 = dok.GetTeilnehmerName(p->TeilnehmerA);
        dialog.Name2 = dok.GetTeilnehmerName(p->TeilnehmerB);
        dialog.Tore1 = wahl.Tore1;
        dialog.Tore2 = wahl.Tore2;
        const INT_PTR ende = dialog.DoModal(m_hWnd);
        if (!DialogErgebnis::Beendet(ende)) return ergebnisweg::Ende::Nichts;
        // Cancel has a meaning of its own here: it sets the match to open, while endings not
        // recognised by Beendet change nothing.
        if (ende == IDCANCEL) return ergebnisweg::Ende::Offen;
        wahl.Tore1 = dialog.Tore1;
        wahl.Tore2 = dialog.Tore2;
        wahl.Aktiv = ende == DialogErgebnis::ErgebnisAktiv;
        // Ein fertiges Spiel läuft nicht wieder an; es behält sein Ergebnis.
        if (wahl.Aktiv && p->Fertig) return ergebnisweg::Ende::Nichts;
        // Eine Ablehnung meldet das Dokument selbst; danach steht das Getippte wieder im Dialog.
        if (dok.PruefeErgebnis(m, wahl.Tore1, wahl.Tore2, wahl.Aktiv) == KOTurnierDok::Eingetragen)
            return ergebnisweg::Ende::Ergebnis;
        // Ends the loop if the match stopped accepting results; otherwise the question would keep
        // coming back.
        if (!dok.KannErgebnisEintragen(m)) return ergebnisweg::Ende::Nichts;
    }
}

void KOAnsicht::ZeichneErgebnisseNeu() {
    for (ErgebnisFenster& f : m_Ergebnisse)
        if (f.Fenster && f.Hwnd && ::IsWindow(f.Hwnd)) f.Fenster->Aktualisiere();
}

// ---------------------------------------------------------------------------------------------
// Befehle

long long KOAnsicht::OnCommand(int id, int code, HWND /*steuerelement*/) {
    // Result windows closed since the last command are deleted here, outside their own
    // destruction.
    m_Abgelegt.clear();
    if (!m_pRahmen) return 0;
    switch (id) {
    case NamensFeldId:
        // Other notifications of the edit field arrive under the same id and are ignored.
        if (code == static_cast<int>(NamensFeld::EnterCode)) NamensEingabe();
        break;
    case ID_KO_START:
        Starte();
        break;
    case ID_KO_TABELLE:
        ZeigeTabelle();
        break;
    case ID_KO_SPRINGE: {
        SprungQuelle quelle(m_Dok);
        DialogSpringeZuPartie dialog(IDD_SPRINGEZUPARTIE);
        dialog.Dokument = &quelle;
        if (dialog.DoModal(m_hWnd) == IDOK) SpringeZuPartie(dialog.PartieIndex);
        break;
    }
    case ID_KO_ERGEBNISSE:
        OeffneErgebnisse();
        break;
    case ID_KO_VERTAUSCHEN:
        if (m_KontextPartie >= 0) m_Dok.TauscheSeiten(m_KontextPartie);
        // The target is used up, so a later command without a new right click swaps nothing.
        m_KontextPartie = -1;
        break;
    case ID_KO_ZEITPLAN: {
        DialogKOZeitplan dialog;
        dialog.SetDokument(&m_Dok);
        dialog.DoModal(m_hWnd);
        // Repaints whatever the dialog returns, since it works directly on the document.
        NeuZeichnen();
        break;
    }
    case ID_KO_LOGO_ZUWEISEN:
    case ID_KO_LOGO_ENTFERNEN:
        LogoBefehl(id);
        break;
    default:
        break;
    }
    return 0;
}

void KOAnsicht::LogoBefehl(int id) {
    const KOTeilnehmer* t = m_Dok.GetTeilnehmer(m_KontextTeilnehmer);
    KvStringW liste;
    int icon = -1;
    // Assigning and removing share this path, told apart by the flag. The document changes just
    // when the helper returns true.
    if (t && WaehleTeilnehmerLogo(t->Name, id == ID_KO_LOGO_ZUWEISEN, liste, icon))
        m_Dok.SetzeLogo(m_KontextTeilnehmer, liste, icon);
    m_KontextTeilnehmer = -1;
    NeuZeichnen();
}

void KOAnsicht::ZeigeTabelle() {
    // An open table is brought to the front; a closed one is replaced by a new object further
    // down.
    if (m_pTabelle && *m_pTabelle && ::IsWindow(*m_pTabelle)) {
        m_pTabelle->ShowWindow(SW_SHOW);
        m_pTabelle->InvalidateRect(nullptr, TRUE);
        ::SetWindowPos(*m_pTabelle, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        return;
    }
    m_pTabelle = std::make_unique<KOTabelle>(m_Dok);
    RECT r{};
    ::GetWindowRect(m_hWnd, &r);
    HMENU menue = ::LoadMenuW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_KO_DATEI_MENUE));
    if (!m_pTabelle->Create(L"ZiDezedirAnsicht", 0, L"Tabelle",
                            WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, r.left + 100,
                            r.top + 100, 540, 600, m_hWnd, menue)) {
        // A menu belongs to its window only after a successful Create; after a failure it has to
        // be destroyed here.
        if (menue) ::DestroyMenu(menue);
        m_pTabelle.reset();
    }
}

// Opens a further window on each call. It has no owner window, so Aufraeumen must close it
// explicitly.
void KOAnsicht::OeffneErgebnisse() {
    auto fenster = std::make_unique<KOErgebnisse>(m_Dok);
    HMENU menue = ::LoadMenuW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_KO_DATEI_MENUE));
    if (!fenster->Create(L"KOAnsicht", 0, L"Ergbnisse", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, nullptr, menue)) {
        if (menue) ::DestroyMenu(menue);
        return;
    }
    fenster->SetBaumAnsicht(m_hWnd);
    fenster->ShowWindow(SW_SHOW);
    // Read before the move, and kept beside the object so that OnParentNotify can match the window
    // by its handle.
    const HWND hwnd = *fenster;
    m_Ergebnisse.push_back({std::move(fenster), hwnd});
}

void KOAnsicht::SpringeZuPartie(int m) {
    const KOPartie* p = m_Dok.GetPartie(m);
    if (!p) return;
    // The first two matches jump to the start of the drawing without any calculation.
    if (m <= 1) {
        SetScrollPos(1, SB_HORZ, TRUE);
        SetScrollPos(1, SB_VERT, TRUE);
    } else {
        SIZE bereich{};
        GetClientRange(&bereich);
        int min = 0, maxH = 0, maxV = 0;
        ::GetScrollRange(m_hWnd, SB_HORZ, &min, &maxH);
        ::GetScrollRange(m_hWnd, SB_VERT, &min, &maxV);
        // Maps the box proportionally onto the scroll range: Box.X 600 in a range 3000 wide with
        // maxH 95 gives 600 * 100 / 3000 = 20. The test before it avoids dividing by zero.
        if (bereich.cx > 0) SetScrollPos(static_cast<int>(p->Box.X * (maxH + 5) / bereich.cx), SB_HORZ, TRUE);
        if (bereich.cy > 0) SetScrollPos(static_cast<int>(p->Box.Y * (maxV + 5) / bereich.cy), SB_VERT, TRUE);
    }
    m_Namen.Verstecke();
    InvalidateRect(nullptr, FALSE);
    // The pending paint must be finished before the frame is drawn, or it would paint over it.
    UpdateWindow();
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    Gdiplus::Pen* rot = vorrat ? vorrat->GetStift(4) : nullptr;
    if (!rot) return;
    // Drawn straight onto the window and stored nowhere, so the next repaint removes the red
    // frame.
    const ClientDC dc(m_hWnd);
    Gdiplus::Graphics g(dc);
    // Drawing units back to client pixels, using the scroll position just set.
    const float x = p->Box.X * m_Massstab - GetScrollPosx();
    const float y = p->Box.Y * m_Massstab - GetScrollPosy();
    kokasten::RundRahmen(g, rot, x, y, kokasten::Breite, kokasten::Hoehe, 10);
}
