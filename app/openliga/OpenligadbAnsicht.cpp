/*
 * Shows the current match day of a plan in a scrolling window and turns clicks, menu commands,
 * search requests and timer ticks into calls on the document. The document owns the matches; the
 * view writes their rectangles during layout and reads the same rectangles for hit tests, so a
 * layout must come before any hit test. Changes come back through DokumentGeaendert, which lays
 * out and draws again. While the import is active, clicks on matches bring a notice instead of an
 * edit. m_pRahmen is set in OnCreate and cleared in RaeumeAuf, and mouse buttons, commands and
 * timers are handled here only in between.
 */
#include "app/openliga/OpenligadbAnsicht.h"

#include "app/dialogs/ErgebnisDialoge.h"
#include "app/dialogs/TabellenDialoge.h"
#include "app/openliga/OpenligaDok.h"
#include "app/openliga/OpenligadbTabelle.h"
#include "app/openliga/TorEingabe.h"
#include "app/resources/OpenligaAnsichtIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/kinds/ErgebnisWeg.h"
#include "app/shell/views/AnzeigeTrefferListe.h"
#include "app/shell/views/PlanZeichnen.h"
#include "app/shell/records/RndHRPartie.h"
#include "app/shell/store/TeilnehmerLogo.h"

#include <cwchar>
#include <new>

namespace {

constexpr unsigned NotifyAuswahlGeaendert = 1; // CBN_SELCHANGE

// Kästen außer dem Spielkasten gelten als ganze Pixel, rechter und unterer Rand nicht mehr dabei.
bool InPixeln(const Gdiplus::RectF& r, const Gdiplus::PointF& p, float hoehe = -1) {
    const int links = static_cast<int>(r.X), oben = static_cast<int>(r.Y);
    const int rechts = links + static_cast<int>(r.Width);
    const int unten = oben + static_cast<int>(hoehe >= 0 ? hoehe : r.Height);
    const int x = static_cast<int>(p.X), y = static_cast<int>(p.Y);
    return x >= links && x < rechts && y >= oben && y < unten;
}

// Compares the float values directly and counts all four edges as inside, unlike InPixeln.
bool ImKasten(const Gdiplus::RectF& r, const Gdiplus::PointF& p) {
    return p.X >= r.X && p.X <= r.X + r.Width && p.Y >= r.Y && p.Y <= r.Y + r.Height;
}

} // namespace

OpenligadbAnsicht::OpenligadbAnsicht(OpenligaDok& dok) : m_Dok(dok) {
    SetDokument(&dok);
}

OpenligadbAnsicht::~OpenligadbAnsicht() {
    StoppeLiveTakt();
    RaeumeAuf();
}

// Runs from OnDestroy and again from the destructor, so each step must bear a second call: handles
// are tested before use and pointers are set to null afterwards.
void OpenligadbAnsicht::RaeumeAuf() {
    // Detached first, so that no document change reaches a view whose controls are already going.
    Beobachte(nullptr);
    if (m_pRahmen) m_pRahmen->KvXClearCommandMessage(this);
    if (m_Suche && ::IsWindow(m_Suche)) m_Suche.DestroyWindow();
    if (m_Kontextmenue.GetHandle()) m_Kontextmenue.DestroyMenu();
    for (CFenster* kind : {static_cast<CFenster*>(&m_Weiter), static_cast<CFenster*>(&m_Zurueck),
                           static_cast<CFenster*>(&m_SpieltagWahl)})
        if (*kind && ::IsWindow(*kind)) kind->DestroyWindow();
    // Released only after the match day box is destroyed: WM_SETFONT makes no copy, so the font
    // has to outlive the control that uses it.
    m_Schrift.Leere();
    m_pRahmen = nullptr;
    m_pKontextpartie = nullptr;
    m_Suchposition = 0;
    m_Hover = false;
    // Jedes Tabellenfenster trägt sich beim Zerstören selbst aus der Liste aus; eines, das das nicht tut,
    // darf die Schleife nicht festhalten.
    while (m_TabellenFenster.GetAnzahlElemente() > 0) {
        const long long vorher = m_TabellenFenster.GetAnzahlElemente();
        HWND fenster = m_TabellenFenster[vorher - 1];
        if (fenster && ::IsWindow(fenster)) ::DestroyWindow(fenster);
        // With three windows, index 2 is destroyed first. If OnParentNotify has taken its entry
        // out, the count is already 2 and index 2 is past the end; only an unchanged count means
        // the entry must be removed here.
        if (m_TabellenFenster.GetAnzahlElemente() == vorher) m_TabellenFenster.DeleteElement(vorher - 1);
    }
    m_TabellenFenster.DeleteAllElemente();
}

// ---------------------------------------------------------------------------------------------
// Anlegen, Größe, Auslegen

long long OpenligadbAnsicht::OnCreate(CREATESTRUCTW* /*cs*/) {
    m_pRahmen = nullptr;
    CFenster* rahmen = GetFrameParent();
    // Without a frame the view cannot work; -1 is the answer to WM_CREATE that stops the window
    // from being created.
    if (!rahmen) return -1;
    m_pRahmen = rahmen;
    const HINSTANCE modul = ::GetModuleHandleW(nullptr);

    const unsigned long knopfStil =
        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER | BS_PUSHBUTTON | BS_ICON;
    // The x position 0 is provisional for both buttons and the match day box; OnSize places them
    // around the middle of the window.
    m_Weiter.Create(L"weiter", knopfStil, 0, 0, 25, 80, 36, m_hWnd, KnopfWeiter);
    m_Zurueck.Create(L"zurück", knopfStil, 0, 0, 25, 80, 36, m_hWnd, KnopfZurueck);
    // LR_SHARED leaves the icons in the care of the system, so RaeumeAuf must not destroy them.
    m_Weiter.SetIcon(static_cast<HICON>(
        ::LoadImageW(modul, MAKEINTRESOURCEW(IDI_OLG_WEITER), IMAGE_ICON, 32, 32, LR_SHARED)));
    m_Zurueck.SetIcon(static_cast<HICON>(
        ::LoadImageW(modul, MAKEINTRESOURCEW(IDI_OLG_ZURUECK), IMAGE_ICON, 32, 32, LR_SHARED)));

    m_SpieltagWahl.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0,
                          0, 25, 310, 300, m_hWnd, SpieltagWahlId);
    m_Schrift.Besitze(::CreateFontW(20, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Verdana"));
    if (m_Schrift) ::SendMessageW(m_SpieltagWahl, WM_SETFONT, reinterpret_cast<WPARAM>(m_Schrift.Get()), TRUE);
    m_SpieltagWahl.SetMinVisible(20);
    m_SpieltagWahl.SetExtendedUI(TRUE);
    for (int i = 0; i < m_Dok.GetAnzahlSpieltage(); ++i) {
        const OldbSpieltag* tag = m_Dok.GetSpieltag(i);
        // A missing match day still gets an empty entry, and the box has no CBS_SORT. Both keep
        // the position in the list equal to the match day index, on which the SetCurSel calls
        // rely.
        const int index = m_SpieltagWahl.AddString(tag && tag->Name.getData() ? tag->Name.getData() : L"");
        // The index is also stored with the entry; OnCommand reads the choice back from here.
        // AddString returns a negative value on failure, which is no valid position.
        if (index >= 0) m_SpieltagWahl.SetItemData(index, i);
    }
    m_SpieltagWahl.SetCurSel(m_Dok.GetAktuellerSpieltag());

    if (m_Kontextmenue.LoadMenuW(MAKEINTRESOURCEW(IDR_OLG_KONTEXT), modul))
        m_Kontextmenue.EnableMenuItem(ID_OLG_VERTAUSCHEN, MF_BYCOMMAND | MF_GRAYED);
    StarteLiveTakt();
    SetScrollFaktor(SB_VERT, 12, 24, 10);
    // Comes last, so that a reported change finds the controls filled and the timer started.
    Beobachte(&m_Dok);
    return 1;
}

// Das Dokument meldet eine Änderung: den aktuellen Spieltag neu auslegen und zeigen. Die offenen
// Tabellenfenster beobachten den Plan selbst.
void OpenligadbAnsicht::DokumentGeaendert(unsigned was) {
    // The document can report while the view has no window; there is nothing to lay out then.
    if (!m_hWnd || !::IsWindow(m_hWnd)) return;
    // The document may have switched the match day by itself. CB_SETCURSEL sends no CBN_SELCHANGE,
    // so this does not lead back into ZeigeSpieltag.
    if (m_SpieltagWahl && m_SpieltagWahl.GetCurSel() != m_Dok.GetAktuellerSpieltag())
        m_SpieltagWahl.SetCurSel(m_Dok.GetAktuellerSpieltag());
    // was is a set of bits; the Live bit alone decides whether the redraw is asked for with
    // loeschen, whatever other bits are set.
    Aktualisiere((was & aenderung::Live) != 0);
}

void OpenligadbAnsicht::OnDestroy() {
    // The timer is stopped while the window handle is still valid, and the base class gets its
    // turn only after the view's own windows are gone.
    StoppeLiveTakt();
    RaeumeAuf();
    KvAnsicht::OnDestroy();
}

// Gives each match of the current match day its rectangles, in content coordinates without the
// scroll offset. The width depends on the client area, so this has to run after each change of
// size, match day or unfolded goals.
void OpenligadbAnsicht::PositionierePartien() {
    OldbSpieltag* tag = m_Dok.GetSpieltag(m_Dok.GetAktuellerSpieltag());
    if (!tag) return;
    const float breite = planbild::KastenBreite(GetClientRect().right);
    float y = KopfHoehe;
    // LegeSpielAus returns the y at which the next match starts, so a match that takes more room
    // pushes the later ones down.
    for (long long i = 0; i < tag->Partien.GetAnzahlElemente(); ++i) y = planbild::LegeSpielAus(tag->Partien[i], y, breite);
    // The size goes into the document, from where AktualisiereBereich takes it as the scroll
    // range; the 60 leaves room below the last match.
    m_Dok.SetAnsichtGroesse(820, static_cast<int>(y) + 60);
}

void OpenligadbAnsicht::AktualisiereBereich() {
    SetClientRange(m_Dok.GetAnsichtBreite(), m_Dok.GetAnsichtHoehe());
}

// The order matters: the layout sets the content size, the scroll range is taken from it, and only
// then is the window drawn.
void OpenligadbAnsicht::Aktualisiere(bool loeschen) {
    PositionierePartien();
    AktualisiereBereich();
    NeuZeichnen(loeschen);
}

long long OpenligadbAnsicht::OnSize(unsigned long long art, SIZE* groesse) {
    const long long ergebnis = KvAnsicht::OnSize(art, groesse);
    PositionierePartien();
    AktualisiereBereich();
    const int w = GetClientRect().right;
    // For a client width of 1000 the back button covers 300 to 380, the match day box 385 to 695
    // and the forward button 700 to 780, which leaves gaps of 5 pixels.
    if (m_Zurueck) m_Zurueck.MoveWindow(w / 2 - 200, 25, 80, 36, TRUE);
    if (m_Weiter) m_Weiter.MoveWindow(w / 2 + 200, 25, 80, 36, TRUE);
    if (m_SpieltagWahl) m_SpieltagWahl.MoveWindow(w / 2 - 115, 25, 310, 30, TRUE);
    return ergebnis;
}

void OpenligadbAnsicht::ZeigeSpieltag(int spieltag, bool loeschen) {
    // If the document refuses the index, box and drawing stay on the old match day.
    if (!m_Dok.SetAktuellerSpieltag(spieltag)) return;
    if (m_SpieltagWahl) m_SpieltagWahl.SetCurSel(spieltag);
    Aktualisiere(loeschen);
}

// Turns a window point into content coordinates, the system the match rectangles use: y 50 at a
// scroll offset of 300 becomes 350.
Gdiplus::PointF OpenligadbAnsicht::Inhaltspunkt(int x, int y) {
    return Gdiplus::PointF(static_cast<float>(x + GetScrollPosx()), static_cast<float>(y + GetScrollPosy()));
}

// Finds what lies under a content point. art and tor are set on each path: a null result goes with
// KeinTreffer, and tor is 0 or more only for a goal row or its delete box. The result points into
// the match day's own list and is valid only as long as that list keeps its elements in place.
RndHRPartie* OpenligadbAnsicht::PartieAnPunkt(OpenligaDok& dok, int spieltag, const Gdiplus::PointF& punkt,
                                              int& art, int& tor) {
    art = KeinTreffer;
    tor = -1;
    OldbSpieltag* tag = dok.GetSpieltag(spieltag);
    if (!tag) return nullptr;
    for (long long i = 0; i < tag->Partien.GetAnzahlElemente(); ++i) {
        RndHRPartie& p = tag->Partien[i];
        // The match box is tested before its goal area, and within it the toggle button before the
        // rest, so a click on the button does not open the result dialog.
        if (ImKasten(p.Rechteck, punkt)) {
            art = InPixeln(p.TrefferKnopf, punkt) ? PunktUmschalter : PunktSpiel;
            return &p;
        }
        // Folded goals are not on display, so rectangles left from an earlier unfolding must not
        // be hit.
        if (!p.TrefferOffen) continue;
        if (InPixeln(p.BildRechteck1, punkt))
            art = PunktTorHeim;
        else if (InPixeln(p.BildRechteck2, punkt))
            art = PunktTorGast;
        // The test of art in the loop condition does two jobs: it skips the rows if one of the two
        // pictures was hit, and it ends the search at the first row that matches.
        for (long long t = 0; art == KeinTreffer && t < p.Treffer.GetAnzahlElemente(); ++t) {
            // Asked before the row, so a point that lies in both boxes counts as delete, not as
            // edit.
            if (InPixeln(p.Treffer[t].LoeschBox, punkt))
                art = PunktTorLoeschen;
            else if (InPixeln(p.Treffer[t].ZeilenBox, punkt, 30))
                art = PunktTorZeile;
            if (art != KeinTreffer) tor = static_cast<int>(t);
        }
        if (art != KeinTreffer) return &p;
    }
    return nullptr;
}

void OpenligadbAnsicht::Melde(const wchar_t* text, const wchar_t* titel) {
    ::MessageBoxW(m_hWnd, text, titel, MB_OK);
}

// ---------------------------------------------------------------------------------------------
// Maus

long long OpenligadbAnsicht::OnLButtonDown(unsigned long long tasten, POINT* pt) {
    // Im Kopfband liegen Knöpfe und Spieltagswahl über verdeckten Spielen: dort trifft ein Klick nichts.
    if (!m_pRahmen || !pt || pt->y < KopfHoehe) return KvAnsicht::OnLButtonDown(tasten, pt);
    int art = 0, tor = -1;
    RndHRPartie* p = PartieAnPunkt(m_Dok, m_Dok.GetAktuellerSpieltag(), Inhaltspunkt(pt->x, pt->y), art, tor);
    // The notice comes only for a click that hits a match; a click beside the matches stays silent
    // even during the import.
    if (p && m_Dok.GetImportAktiv()) {
        Melde(NurOhneImport, L"Achtung");
    } else if (p) {
        switch (art) {
        case PunktSpiel:
            FrageErgebnis(*p);
            break;
        case PunktUmschalter:
            SchalteUmschalter(*p);
            break;
        case PunktTorHeim:
            NeuesTor(*p, 1);
            break;
        case PunktTorGast:
            NeuesTor(*p, 2);
            break;
        case PunktTorLoeschen:
            LoescheTor(*p, tor);
            break;
        case PunktTorZeile:
            AendereTor(*p, tor);
            break;
        default:
            break;
        }
        NeuZeichnen(false);
    }
    return KvAnsicht::OnLButtonDown(tasten, pt);
}

// Der Dialog zeigt, was das Spiel hält (Tore, Entscheidung, Los mit Sieger); nur ein neuer Stand oder "Offen"
// ändert es. Lehnt der Plan den Stand ab, kommt der Dialog mit dem Getippten wieder.
void OpenligadbAnsicht::FrageErgebnis(RndHRPartie& p) {
    using Ausgang = OpenligaDok::Ausgang;
    // DoModal goes on handling messages, so the document can be closed while the dialog is open.
    // After it returns, neither p nor m_Dok may be touched until this has been checked.
    const auto leben = m_Dok.GetLebenszeichen();
    int tore1 = p.ToreHeim, tore2 = p.ToreGast;
    // A preselection is made only for a finished match, and a drawn lot goes before a decision if
    // both are set.
    int art = p.Fertig && p.NachLos ? IDC_HRR_LOS : p.Fertig && p.NachEntscheidung ? IDC_HRR_ENTSCHEIDUNG : 0;
    // Preselects the winner from the score: 2:1 gives 1, 0:3 gives 2, a draw gives 0 for nobody.
    int sieger = tore1 > tore2 ? 1 : tore2 > tore1 ? 2 : 0;
    Ausgang ausgang = Ausgang::Offen;
    bool heimSiegt = false;
    const auto frage = [&] {
        // Runs until the document accepts the input or the dialog ends without one. The typed
        // values live outside the loop, so the next dialog starts with them.
        for (;;) {
            DialogErghrr dialog(IDD_ERGHRR);
            dialog.Name1 = m_Dok.GetTeamName(p.Heim);
            dialog.Name2 = m_Dok.GetTeamName(p.Gast);
            // Held in locals because the dialog receives only the raw pointers; the pictures must
            // exist until DoModal has returned.
            const LogoBild heim = ErzeugeLogoBild(m_Dok.GetTeam(p.Heim));
            const LogoBild gast = ErzeugeLogoBild(m_Dok.GetTeam(p.Gast));
            dialog.Bild1 = heim.get();
            dialog.Bild2 = gast.get();
            dialog.Tore1 = tore1;
            dialog.Tore2 = tore2;
            dialog.VorwahlArt = art;
            dialog.VorwahlSieger = sieger;
            const INT_PTR ende = dialog.DoModal(m_hWnd);
            // Ein Dialog, der nicht aufging oder verlassen wurde, bucht nichts, auch nicht "Offen".
            if (!DialogErghrr::Beendet(ende) || leben.expired()) return ergebnisweg::Ende::Nichts;
            // IDCANCEL stands here for the choice "Offen", since Beendet has already sorted out a
            // dialog that was merely left. Of the flags, Aktiv counts before Entscheidung and
            // Entscheidung before Los.
            ausgang = ende == IDCANCEL      ? Ausgang::Offen
                      : dialog.Aktiv        ? Ausgang::Laeuft
                      : dialog.Entscheidung ? Ausgang::Entscheidung
                      : dialog.Los          ? Ausgang::Los
                                            : Ausgang::Fertig;
            heimSiegt = dialog.Sieger.getCount() && dialog.Sieger == dialog.Name1;
            tore1 = dialog.Tore1;
            tore2 = dialog.Tore2;
            if (m_Dok.PruefeErgebnis(&p, tore1, tore2, ausgang))
                return ausgang == Ausgang::Offen ? ergebnisweg::Ende::Offen : ergebnisweg::Ende::Ergebnis;
            // After a refusal only the scores and a chosen decision are offered again; a lot and
            // its winner have to be picked anew.
            art = ausgang == Ausgang::Entscheidung ? IDC_HRR_ENTSCHEIDUNG : 0;
            sieger = 0;
        }
    };
    // Captures by reference, so it books what frage wrote last and must not run before it.
    const auto trage = [&] { return m_Dok.SetzeErgebnis(&p, tore1, tore2, ausgang, heimSiegt); };
    // Die Ansicht fragt nicht, ob ein fertiges Spiel geändert werden soll: der Dialog geht gleich auf.
    const auto ohneFrage = [] { return true; };
    // The same trage is passed for both bookings, because ausgang already tells SetzeErgebnis
    // whether the match is open or has a result.
    ergebnisweg::Trage(false, ohneFrage, frage, trage, trage);
}

void OpenligadbAnsicht::SchalteUmschalter(RndHRPartie& p) {
    m_Dok.KlappeTore(&p);
    // Folding moves the boxes, so the layout has to be renewed before the hit test below asks what
    // is now under the mouse.
    PositionierePartien();
    AktualisiereBereich();
    POINT jetzt{};
    ::GetCursorPos(&jetzt);
    ::ScreenToClient(m_hWnd, &jetzt);
    int art = 0, tor = -1;
    RndHRPartie* q =
        PartieAnPunkt(m_Dok, m_Dok.GetAktuellerSpieltag(), Inhaltspunkt(jetzt.x, jetzt.y), art, tor);
    // The button may have moved away although the mouse did not, so no mouse move would end the
    // highlight; it is taken back here.
    if (q != &p || art != PunktUmschalter) {
        p.TrefferAuswahl = false;
        m_Hover = false;
    }
}

void OpenligadbAnsicht::NeuesTor(RndHRPartie& p, int seite) {
    // Suggests the score after the new goal: if the last one was 1:1, side 2 gets 1:2. The
    // document receives the goal only if the dialog is confirmed.
    int heim = 0, gast = 0;
    toreingabe::LetzterStand(p.Treffer, heim, gast);
    (seite == 1 ? heim : gast) += 1;
    Trefferliste t;
    if (toreingabe::FrageNeuesTor(m_hWnd, seite, heim, gast, t)) m_Dok.FuegeTorHinzu(&p, t);
}

void OpenligadbAnsicht::LoescheTor(RndHRPartie& p, int tor) {
    toreingabe::LoescheTor(p.Treffer, tor, [&](int i) { return m_Dok.LoescheTor(&p, i); });
}

// Der Dialog bearbeitet eine Kopie; das Dokument übernimmt sie.
void OpenligadbAnsicht::AendereTor(RndHRPartie& p, int tor) {
    toreingabe::AendereTor(m_hWnd, p.Treffer, tor,
                           [&](int i, const Trefferliste& kopie) { m_Dok.AendereTor(&p, i, kopie); });
}

long long OpenligadbAnsicht::OnRButtonDown(unsigned long long tasten, POINT* pt) {
    if (m_pRahmen && pt) {
        // Asked before any hit test, so during the import a right click brings the notice anywhere
        // in the view, also beside the matches.
        if (m_Dok.GetImportAktiv()) {
            Melde(NurOhneImport, L"Achtung");
        } else {
            // Forgets the match of an earlier menu, so that a click into empty space cannot leave
            // it behind for Logo.
            m_pKontextpartie = nullptr;
            int art = 0, tor = -1;
            const Gdiplus::PointF punkt = Inhaltspunkt(pt->x, pt->y);
            RndHRPartie* p = pt->y < KopfHoehe
                                 ? nullptr
                                 : PartieAnPunkt(m_Dok, m_Dok.GetAktuellerSpieltag(), punkt, art, tor);
            if (p && m_Kontextmenue.GetSubMenu(0)) {
                m_pKontextpartie = p;
                // Kept in content coordinates, like the match rectangle with which Logo compares
                // it later.
                m_Kontextpunkt = punkt;
                ZeigeKontextmenue(m_Kontextmenue, *pt);
            }
        }
    }
    return KvAnsicht::OnRButtonDown(tasten, pt);
}

long long OpenligadbAnsicht::OnMouseMove(unsigned long long tasten, short x, short y) {
    OldbSpieltag* tag = m_Dok.GetSpieltag(m_Dok.GetAktuellerSpieltag());
    if (!tag) return KvAnsicht::OnMouseMove(tasten, x, y);
    int art = 0, tor = -1;
    RndHRPartie* p = PartieAnPunkt(m_Dok, m_Dok.GetAktuellerSpieltag(), Inhaltspunkt(x, y), art, tor);
    // The pictures and goal rows of an unfolded match fall under Anderes: the mouse is then on a
    // match, but neither on its button nor in its box.
    const Maus maus = !p                       ? Maus::Nichts
                      : art == PunktUmschalter ? Maus::Torknopf
                      : art == PunktSpiel      ? Maus::Spielkasten
                                               : Maus::Anderes;
    // The function passed along applies f to the matches of the current match day, so the hover
    // logic needs no knowledge of how this plan stores them.
    SchwebeUeberTorknopf(p, maus, [&](auto f) {
        for (long long i = 0; i < tag->Partien.GetAnzahlElemente(); ++i) f(tag->Partien[i]);
    }, m_Hover);
    return KvAnsicht::OnMouseMove(tasten, x, y);
}

// ---------------------------------------------------------------------------------------------
// Befehle

long long OpenligadbAnsicht::OnCommand(int id, int code, HWND steuerelement) {
    if (!m_pRahmen) return KvAnsicht::OnCommand(id, code, steuerelement);
    switch (id) {
    case KnopfWeiter:
        // At the last match day the click does nothing, yet the command still counts as handled.
        if (code == BN_CLICKED && m_Dok.GetAktuellerSpieltag() + 1 < m_Dok.GetAnzahlSpieltage())
            ZeigeSpieltag(m_Dok.GetAktuellerSpieltag() + 1);
        return 0;
    case KnopfZurueck:
        if (code == BN_CLICKED && m_Dok.GetAktuellerSpieltag() > 0)
            ZeigeSpieltag(m_Dok.GetAktuellerSpieltag() - 1);
        return 0;
    case SpieltagWahlId:
        if (code == static_cast<int>(NotifyAuswahlGeaendert)) {
            const int wahl = m_SpieltagWahl.GetCurSel();
            // CBS_DROPDOWN has an edit field, so the box can be without a selection; GetCurSel
            // then returns -1.
            if (wahl >= 0) ZeigeSpieltag(static_cast<int>(m_SpieltagWahl.GetItemData(wahl)));
            ::SetFocus(m_hWnd);
        }
        return 0;
    case ID_OLG_SUCHEN:
        // The search window is modeless and stays open beside the view; a second command must not
        // create it again.
        if (m_Suche && ::IsWindow(m_Suche)) return 0;
        // Filled anew at each opening, so the dialog offers the team names the document has at
        // that moment.
        m_Suche.Namen.DeleteAllElemente();
        for (int t = 0; t < m_Dok.GetAnzahlTeams(); ++t)
            m_Suche.Namen.AddElement(m_Dok.GetTeamName(t));
        if (m_Suche.Create(MAKEINTRESOURCEW(IDD_OLDBSUCHEN), m_hWnd, 0)) m_Suche.ShowWindow(SW_SHOW);
        return 0;
    case ID_OLG_IMPORT:
        SchalteImport();
        return 0;
    case ID_OLG_TABELLE:
        ZeigeTabelle();
        return 0;
    case ID_OLG_TREFFER:
        ZeigeTrefferListe();
        return 0;
    case ID_OLG_LOGO_ZUWEISEN:
    case ID_OLG_LOGO_ENTFERNEN:
        Logo(id);
        return 0;
    default:
        return KvAnsicht::OnCommand(id, code, steuerelement);
    }
}

void OpenligadbAnsicht::Logo(int befehl) {
    RndHRPartie* p = m_pKontextpartie;
    // Used up at once: a later logo command without a new right click finds no match and does
    // nothing.
    m_pKontextpartie = nullptr;
    if (!p) return;
    // The left half, middle included, means the home team: for a box at X 100 with width 600,
    // clicks up to X 400 count as home.
    const bool heim = m_Kontextpunkt.X <= p->Rechteck.X + p->Rechteck.Width / 2;
    Teilnehmer* tln = m_Dok.GetTeam(heim ? p->Heim : p->Gast);
    KvStringW liste;
    int icon = -1;
    if (tln && WaehleTeilnehmerLogo(tln->Name, befehl == ID_OLG_LOGO_ZUWEISEN, liste, icon))
        m_Dok.SetzeLogo(tln, liste, icon);
}

// Der Haken entscheidet, wie bisher: ein geöffneter Plan, dessen Abgleich noch läuft, zeigt ihn nicht.
void OpenligadbAnsicht::SchalteImport() {
    m_Live.Schalte(
        m_hWnd, m_Dok, m_Live.HatHaken(m_hWnd),
        [this](const SYSTEMTIME&) {
            m_Dok.StarteLiveImport();
            return true;
        },
        [this] { m_Dok.BeendeLiveImport(); });
}

void OpenligadbAnsicht::ZeigeTrefferListe() {
    KvArray<TlnTore> liste(20);
    m_Dok.ErstelleTrefferListe(liste);
    // Das Fenster gehört sich selbst; eine leere Liste öffnet keines.
    AnzeigeTrefferListe::Oeffne(liste);
}

void OpenligadbAnsicht::ZeigeTabelle() {
    DialogGrpFld frage;
    // Only the return value 1 selects the group table; any other ending of the dialog leads to the
    // table of the whole field.
    const bool gruppe = frage.DoModal(m_hWnd) == 1;
    // Das Fenster hält seine Tabelle selbst und rechnet sie nach jeder Änderung für ihren Bereich neu.
    OpenligaTabelle tabelle = m_Dok.BerechneTabelle(gruppe);
    if (tabelle.Reihen.empty()) return;
    KvStringW ueberschrift(L"Tabelle Feld");
    // Has to happen before the table is moved into the window below. Spieltag counts from 0, so
    // index 2 becomes "Tabelle Gruppe 3".
    if (gruppe) ueberschrift.Format(L"Tabelle Gruppe %d", tabelle.Spieltag + 1);
    // The view remembers the window handle, not the object; RaeumeAuf uses it to close the tables
    // still open.
    if (OpenligadbTabelle* fenster =
            OpenligadbTabelle::Oeffne(m_Dok, std::move(tabelle), ueberschrift, m_hWnd))
        m_TabellenFenster.AddElement(static_cast<HWND>(*fenster));
}

long long OpenligadbAnsicht::OnParentNotify(unsigned int ereignis, int kindId, HWND kind) {
    // A table window that is destroyed leaves the list here, so RaeumeAuf does not come across a
    // handle the system may have given to another window.
    if (ereignis == WM_DESTROY) {
        for (long long i = 0; i < m_TabellenFenster.GetAnzahlElemente(); ++i) {
            if (m_TabellenFenster[i] != kind) continue;
            m_TabellenFenster.DeleteElement(i);
            break;
        }
    }
    return KvAnsicht::OnParentNotify(ereignis, kindId, kind);
}

// ---------------------------------------------------------------------------------------------
// Suche und Zeitgeber

long long OpenligadbAnsicht::WndProc(unsigned int message, unsigned long long wParam, long long lParam) {
    // 0 is WM_NULL, an ordinary message; without the first test it would be taken for a search if
    // SuchNachricht were 0.
    if (message != 0 && message == DialogOLDBSuchen::SuchNachricht()) {
        const auto* anfrage = reinterpret_cast<const SuchAnfrage*>(lParam);
        if (anfrage) {
            Suche(*anfrage);
            return 0;
        }
    }
    return KvAnsicht::WndProc(message, wParam, lParam);
}

void OpenligadbAnsicht::Suche(const SuchAnfrage& anfrage) {
    if (anfrage.VonAnfang) m_Suchposition = 0;
    RndHRPartie* p = nullptr;
    int tag = m_Suchposition;
    // Starts at m_Suchposition and takes one hit per match day. The increment also runs after a
    // hit: found on index 2, tag leaves the loop as 3, which the --tag below corrects. The next
    // search then starts at 3.
    for (; tag < m_Dok.GetAnzahlSpieltage() && !p; ++tag)
        p = m_Dok.SuchePartie(tag, anfrage.Name1, anfrage.Name2);
    if (!p) {
        // After the last hit both the view and the dialog go back to the start, so searching again
        // begins with the first match day.
        m_Suchposition = 0;
        m_Suche.SetSucheVonAnfang();
        Melde(L"Kein weiteres Suchergebnis", L"Suche");
        return;
    }
    --tag;
    // Must come before p->Rechteck is read, because the layout of this match day is made only
    // here.
    ZeigeSpieltag(tag, true);
    m_Suchposition = tag + 1;
    if (::GetWindowLongW(m_hWnd, GWL_STYLE) & WS_VSCROLL) {
        // Brings the match to about 200 below the upper edge, clear of the header: for Y 700 the
        // scroll position becomes 50.
        SetScrollPos(static_cast<int>((p->Rechteck.Y - 200) / 10), SB_VERT, TRUE);
        NeuZeichnen(true);
    }
    // Turns content back into window coordinates, the reverse of Inhaltspunkt. The scroll offset
    // is read after SetScrollPos, so the frame fits the new position.
    planbild::Umrande(m_hWnd, 4,
                      Gdiplus::RectF(p->Rechteck.X, p->Rechteck.Y - static_cast<float>(GetScrollPosy()),
                                     p->Rechteck.Width, p->Rechteck.Height));
}

int OpenligadbAnsicht::ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion,
                                    RECT* rollen, RECT* clip) {
    // Kopfband und Live-Bild stehen fest, Knöpfe und Spieltagswahl rollen nicht mit: alles neu zeichnen.
    InvalidateRect(nullptr, FALSE);
    // Clears only the flag that makes Windows move child windows along; the other flags pass
    // through. With it the buttons would slide away from the place OnSize gave them.
    return KvAnsicht::ScrollWindow(dx, dy, merkmale & ~SW_SCROLLCHILDREN, update, updateRegion, rollen, clip);
}

long long OpenligadbAnsicht::OnTimer(unsigned long long id) {
    if (!m_pRahmen) return 0;
    if (id == TimerBlinken) {
        Blinke(m_Dok.GetImportAktiv());
        return 0;
    }
    if (id != TimerSync) return 0;
    // Was der Takt ändert, meldet das Dokument; gezeigt wird es über DokumentGeaendert.
    m_Live.Takt(m_hWnd, m_Dok, m_Dok.GetImportAktiv(), [this](const SYSTEMTIME&) {
        // The tick comes first, because it can end the import; the value returned to m_Live is the
        // state after it, not before.
        m_Dok.LiveTakt();
        return m_Dok.GetImportAktiv();
    });
    return 0;
}
