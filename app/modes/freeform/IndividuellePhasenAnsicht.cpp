/*
 * Lays out, hit-tests and draws the matches of the round the document currently shows, and turns
 * clicks into changes of the document. PositioniereRunde builds m_Kaesten from the document,
 * WM_Paint draws those boxes and writes the goal list rectangles back into them, and TriffBei
 * searches the same boxes for a point. Clicks on goals therefore depend on a layout followed by a
 * drawing. Edits go to the document by match index, and its change notice returns through
 * DokumentGeaendert, which lays everything out again. Pointers and references to boxes hold only
 * until the next layout.
 */
#include "app/modes/freeform/IndividuellePhasenAnsicht.h"

#include "app/dialogs/DialogDELErg.h"
#include "app/dialogs/ErgebnisDialoge.h"
#include "app/modes/freeform/IndividuellBild.h"
#include "app/modes/freeform/IndividuellPartieBefehle.h"
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/openliga/TorEingabe.h"
#include "app/resources/IndividuellAnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/kinds/AnsichtAnlegen.h"
#include "app/shell/kinds/ErgebnisWeg.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/kinds/ArtRahmen.h"
#include "app/shell/kinds/UeberClientBereich.h"
#include "app/shell/records/DelPartie.h"
#include "app/shell/records/Partie.h"
#include "app/shell/store/TeilnehmerLogo.h"
#include "app/shell/views/PlanZeichnen.h"
#include "app/shell/views/SpielZeichnen.h"
#include "app/shell/views/Zeichenvorrat.h"

#include "gantrel/window/KvFensterListe.h"

#include <commctrl.h>

#include <algorithm>
#include <iterator>

namespace {

constexpr unsigned NotifyAuswahlBestaetigt = 9; // CBN_SELENDOK

// Was das Zeichnen eines Spiels braucht, in den Zeichensatz übertragen; die Seiten (schon als Kopien) dazu.
template <class Bild, class Spiel>
void Uebertrage(Bild& bild, const Spiel& p, Teilnehmer* heim, Teilnehmer* gast, const Gdiplus::RectF& kasten,
                const Gdiplus::RectF& torliste, bool hover) {
    // One template serves football and ice hockey because both kinds of match and both drawing
    // records use the same field names; what only ice hockey has is added by WM_Paint afterwards.
    bild.Heim = heim;
    bild.Gast = gast;
    bild.ToreHeim = p.ToreHeim;
    bild.ToreGast = p.ToreGast;
    bild.Fertig = p.Fertig;
    bild.Laeuft = p.Laeuft;
    bild.AnstossBekannt = p.AnstossBekannt;
    bild.Anstoss = p.Anstoss;
    bild.Rechteck = kasten;
    // Must stay the same rectangle as TrefferKnopf in PositioniereRunde, otherwise the drawn
    // toggle and the clickable one drift apart. For a box at y 120 both cover x 5 to 37 and y 164
    // to 196.
    bild.TrefferKnopf = Gdiplus::RectF(5, kasten.Y + 44, 32, 32);
    bild.TrefferOffen = p.TrefferOffen;
    bild.TrefferAuswahl = hover;
    bild.TrefferRechteck = torliste;
    // The drawing writes its rectangles into this list of the drawing record, not into the
    // document; MerkeTorkaesten picks them up from there.
    bild.Treffer.Copy(p.Treffer);
}

using ErgebnisStand = IndividuellesTurnierDok::Stand;

// Der Fußballdialog über dem Stand: fertig mit Art (Entscheidung, Los mit Sieger) vorgewählt; stand bekommt,
// was er zurückgibt. "Offen" behält die Tore, die er zeigte.
ergebnisweg::Ende FrageFussball(HWND besitzer, const Teilnehmer& heim, const Teilnehmer& gast,
                                ErgebnisStand& stand) {
    DialogErghrr dialog(IDD_ERGHRR);
    dialog.Name1 = heim.Name;
    dialog.Name2 = gast.Name;
    dialog.Tore1 = stand.Heim;
    dialog.Tore2 = stand.Gast;
    if (stand.Fertig) {
        // Preselection applies only to a finished match. The draw is tested before the decision,
        // so if both flags are set the draw wins; with neither the value stays 0.
        dialog.VorwahlArt = stand.Los ? IDC_HRR_LOS : stand.Entscheidung ? IDC_HRR_ENTSCHEIDUNG : 0;
        // The winner comes from the goals alone: 5:4 gives 1, 4:5 gives 2, and a level score gives
        // 0, so no side is preselected.
        dialog.VorwahlSieger = stand.Heim > stand.Gast ? 1 : stand.Gast > stand.Heim ? 2 : 0;
    }
    // The dialog receives only the raw images from get(), so both owners have to live until
    // DoModal has returned.
    const LogoBild bild1 = ErzeugeLogoBild(&heim);
    const LogoBild bild2 = ErzeugeLogoBild(&gast);
    dialog.Bild1 = bild1.get();
    dialog.Bild2 = bild2.get();
    const INT_PTR ende = dialog.DoModal(besitzer);
    // An end that Beendet does not accept leaves stand exactly as the caller passed it in.
    if (!DialogErghrr::Beendet(ende)) return ergebnisweg::Ende::Nichts;
    stand.Heim = dialog.Tore1;
    stand.Gast = dialog.Tore2;
    stand.Laeuft = dialog.Aktiv;
    // Running beats finished: if the dialog reports both, the match is stored as running only, so
    // the two flags are never set together.
    stand.Fertig = dialog.Fertig && !dialog.Aktiv;
    stand.Entscheidung = dialog.Entscheidung;
    stand.Los = dialog.Los;
    // IDCANCEL arrives here only after Beendet has accepted it, and then it means "open", not
    // "abort". The goals have already been taken over at this point.
    return ende == IDCANCEL ? ergebnisweg::Ende::Offen : ergebnisweg::Ende::Ergebnis;
}

// Der Eishockeydialog mit allen zehn Werten und der Entscheidung des Stands; ein Spiel mit Tabelle braucht
// einen Sieger. neu behält, wo der Dialog stand: nach einer Ablehnung kommt er dort wieder.
ergebnisweg::Ende FrageEishockey(HWND besitzer, const Teilnehmer& heim, const Teilnehmer& gast,
                                 ErgebnisStand& stand, DelStand& neu) {
    // The document and the dialog each have their own enumeration for the kind of decision. This
    // maps one way and the end of the function maps back; anything that is neither penalty nor
    // overtime becomes regular.
    const DelEntscheidung art = stand.Art == EHEntscheidung::Penalty    ? DelEntscheidung::Penalty
                                : stand.Art == EHEntscheidung::Overtime ? DelEntscheidung::Overtime
                                                                        : DelEntscheidung::Regulaer;
    // The stored decision is passed on only for a finished match; an unfinished one starts as
    // regular, whatever stand.Art still holds.
    if (!FrageEishockeyStand(besitzer, &heim, &gast, stand.Drittel,
                             stand.Fertig ? art : DelEntscheidung::Regulaer, neu, true))
        return ergebnisweg::Ende::Nichts;
    // From here on the dialog was confirmed. Before this point only neu can have changed, so an
    // aborted dialog leaves stand untouched.
    stand.Heim = neu.Heim;
    stand.Gast = neu.Gast;
    std::copy(std::begin(neu.Drittel), std::end(neu.Drittel), stand.Drittel);
    stand.Laeuft = neu.Laeuft;
    stand.Fertig = neu.Fertig && !neu.Laeuft;
    stand.Art = neu.Art == DelEntscheidung::Penalty    ? EHEntscheidung::Penalty
                : neu.Art == DelEntscheidung::Overtime ? EHEntscheidung::Overtime
                                                       : EHEntscheidung::Regulaer;
    // "Offen" endet weder fertig noch laufend.
    return neu.Fertig || neu.Laeuft ? ergebnisweg::Ende::Ergebnis : ergebnisweg::Ende::Offen;
}

} // namespace

// Looks up the participant and fills the caller's ablage with name and logo. The returned pointer
// is ablage itself, so it is valid only as long as the caller keeps that object.
Teilnehmer* IndividuellePhasenAnsicht::Seite(const KvStringW& name, Teilnehmer& ablage) {
    const Teilnehmer* t = m_Dok.FindeTeilnehmer(name);
    if (!t) return nullptr;
    ablage.Name = t->Name;
    ablage.ImageListName = t->ImageListName;
    ablage.IndexIcon = t->IndexIcon;
    // A participant with an image list of its own needs neither the store nor the cache.
    if (ablage.ImageListName.getCount()) return &ablage;
    // Ändert der Speicher ein Logo, gilt keine gemerkte Antwort mehr.
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    const unsigned long long stand = vorrat ? vorrat->GetSpeicher().GetLogoStand() : 0;
    // The cache is valid for exactly one logo state of the store. When the number differs, all
    // names are dropped at once, because the number does not tell which logo changed.
    if (stand != m_LogoStand) {
        m_Logos.clear();
        m_LogoStand = stand;
    }
    // An empty string may hand out a null pointer here, and std::wstring must not be built from
    // null.
    const std::wstring schluessel = t->Name.getData() ? t->Name.getData() : L"";
    auto logo = m_Logos.find(schluessel);
    if (logo == m_Logos.end()) {
        KvStringW liste;
        int icon = -1;
        // Auch "nichts" wird gemerkt, sonst fragte das Zeichnen des Spiels den Speicher doch wieder.
        if (planbild::LogoListe(t->Name, liste, icon) < 0) {
            // The lookup may have left something in liste before it failed, so the list is emptied
            // and the icon gets the explicit marker for "no logo in the store".
            liste.Empty();
            icon = planbild::OhneSpeicherLogo;
        }
        logo = m_Logos.emplace(schluessel, std::make_pair(liste, icon)).first;
    }
    ablage.ImageListName = logo->second.first;
    ablage.IndexIcon = logo->second.second;
    return &ablage;
}

// Was das Zeichnen an Kästen schrieb ("Tor dazu", je Tor Löschen und Zeile), prüft die Maus.
template <class Bild> void IndividuellePhasenAnsicht::MerkeTorkaesten(Kasten& k, const Bild& bild) {
    // Call this only after ZeichneSpiel, which fills these rectangles. Loeschen and Zeilen get one
    // entry per goal each and so have equal length; TriffBei and TorZeileVon rely on that when
    // they use one index for both.
    k.BildRechteck1 = bild.BildRechteck1;
    k.BildRechteck2 = bild.BildRechteck2;
    k.Loeschen.clear();
    k.Zeilen.clear();
    for (long long i = 0; i < bild.Treffer.GetAnzahlElemente(); ++i) {
        k.Loeschen.push_back(bild.Treffer[i].LoeschBox);
        k.Zeilen.push_back(bild.Treffer[i].ZeilenBox);
    }
}

IndividuellePhasenAnsicht::~IndividuellePhasenAnsicht() {
    // Repeats the first steps of OnDestroy for a view that is destroyed without that message.
    // After OnDestroy the window list is already empty, so closing again does nothing.
    Beobachte(nullptr);
    SchliesseFenster();
}

IndividuellePhasenAnsicht::IndividuellePhasenAnsicht(IndividuellesTurnierDok& dok) : m_Dok(dok) {
    SetDokument(&dok);
}

int IndividuellePhasenAnsicht::Runde() const {
    return m_Dok.GetGezeigteRunde();
}

bool IndividuellePhasenAnsicht::SyncAktiv() const {
    return m_Dok.IstOpenligaSyncAktiv();
}

void IndividuellePhasenAnsicht::Melde(const wchar_t* text, const wchar_t* titel) {
    ::MessageBoxW(m_hWnd, text, titel, MB_OK);
}

bool LadeUmbenennKnopf(KvImageList& bilder, KvButton_ImageList& knopf) {
    if (!bilder.LoadBitmapW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_IND_KNOPF), 24, 32, RGB(255, 255, 255)))
        return false;
    // Attached only after the bitmap has loaded; on failure knopf stays as it was and the caller
    // gets false.
    knopf.Attach(bilder, RECT{-2, -2, -2, -2}, BUTTON_IMAGELIST_ALIGN_CENTER);
    return true;
}

bool ErzeugeUmbenennKnopf(KvButton& knopf, HWND eltern, long long id, int x, int y, KvButton_ImageList& liste) {
    if (!knopf.Create(L"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_BITMAP, 0, x, y, 32, 32, eltern,
                      static_cast<unsigned long long>(id)))
        return false;
    knopf.SetImageList(liste);
    return true;
}

long long IndividuellePhasenAnsicht::OnCreate(CREATESTRUCTW* /*cs*/) {
    // Neue Spiele beginnen beim Anstoß "jetzt" (UTC), solange keiner eingegeben wurde.
    individuellpartie::MerkeJetzt();
    // Stays empty on purpose: the participant choices depend on the clicked side and are added in
    // KlickeNamensfeld, the rounds in FuelleRunden.
    std::vector<KvStringW> namen;
    m_Steuerung.Erzeuge(m_hWnd, RundenplanSteuerung::Art(), namen, 0);
    FuelleRunden();
    m_Kontextmenue.LoadMenuW(MAKEINTRESOURCEW(IDR_IND_KONTEXT), ::GetModuleHandleW(nullptr));
    // Has to come before PositioniereRunde, which creates the round button with this image list.
    LadeUmbenennKnopf(m_Knopfbilder, m_KnopfListe);
    SetScrollFaktor(SB_VERT, 16, 48, 1);
    // Observation starts once the controls exist, because a change notice fills the round choice
    // and lays out the boxes.
    Beobachte(&m_Dok);
    PositioniereRunde();
    return 1;
}

void IndividuellePhasenAnsicht::OnDestroy() {
    // Observation ends first, so no document change can start a new layout while the windows and
    // controls are being taken down.
    Beobachte(nullptr);
    SchliesseFenster();
    if (m_Suche && ::IsWindow(m_Suche)) m_Suche.DestroyWindow();
    if (m_RundenKnopf && ::IsWindow(m_RundenKnopf)) m_RundenKnopf.DestroyWindow();
    m_Steuerung.GibFrei();
    // Boxes and indices describe a layout that no longer has a window; clearing them makes later
    // hit tests find nothing.
    m_Kaesten.clear();
    m_Kontextpartie = -1;
    m_Hover = false;
    KvAnsicht::OnDestroy();
}

void IndividuellePhasenAnsicht::MerkeFenster(HWND fenster) {
    if (fenster) m_Fenster.push_back(fenster);
}

std::vector<HWND> IndividuellePhasenAnsicht::OffeneFenster() const {
    // m_Fenster keeps the handles of windows the user has closed in the meantime. Windows can
    // reuse such a handle value, so IsWindow alone is not enough and the handle must also lead to
    // a known window object.
    std::vector<HWND> offen;
    for (HWND f : m_Fenster)
        if (::IsWindow(f) && KvXFindeWinObjekt(f)) offen.push_back(f);
    return offen;
}

// Die freien Fenster lesen Kopien, die vorläufige Tabelle aber die Legende des Dokuments: sie gehen mit.
void IndividuellePhasenAnsicht::SchliesseFenster() {
    // Runs over the copy that OffeneFenster returns, so the loop does not depend on m_Fenster
    // staying unchanged while windows are destroyed.
    for (HWND f : OffeneFenster()) ::DestroyWindow(f);
    m_Fenster.clear();
}

void IndividuellePhasenAnsicht::FuelleRunden() {
    KvComboBox& wahl = m_Steuerung.Rundenauswahl;
    if (!wahl) return;
    wahl.ResetContent();
    for (int r = 0; r < m_Dok.GetAnzahlAktuelleRunden(); ++r) {
        const KvStringW name = m_Dok.GetRundenArt() == RundenArt::Eishockey ? m_Dok.GetEHRunde(r)->Name
                                                                            : m_Dok.GetRunde(r)->Name;
        // The round index is attached to the position AddString reports, not to the loop counter.
        wahl.SetItemData(wahl.AddString(name), r);
    }
    // SetCurSel takes a list position, while Runde() is a round index; the two agree because the
    // rounds are added in index order.
    wahl.SetCurSel(Runde());
}

void IndividuellePhasenAnsicht::WaehleRunde(int runde) {
    m_Steuerung.VersteckeWahl();
    // Über das Ende hinaus bleibt es bei der letzten (ersten) Runde, ohne neu zu zeichnen.
    if (runde < 0 || runde >= m_Dok.GetAnzahlAktuelleRunden()) return;
    // The document must switch first, because the layout started by Aktualisiere asks it for the
    // current round.
    m_Dok.ZeigeRunde(runde);
    m_Steuerung.Rundenauswahl.SetCurSel(runde);
    Aktualisiere(false);
}

void IndividuellePhasenAnsicht::Aktualisiere(bool loeschen) {
    PositioniereRunde();
    NeuZeichnen(loeschen);
}

void IndividuellePhasenAnsicht::PositioniereRunde() {
    // Invalidates every reference and pointer to a box. The rectangles of the goal rows and of
    // "add goal" are gone as well until the next WM_Paint, so clicks on them hit nothing until
    // then.
    m_Kaesten.clear();
    if (!m_hWnd) return;
    const int runde = Runde();
    const bool gibtRunde = runde < m_Dok.GetAnzahlAktuelleRunden();
    if (gibtRunde) {
        // The button is created once, with the first layout that has a round; later layouts only
        // move, show or hide it.
        if (m_RundenKnopfId < 0 && !m_RundenKnopf) {
            m_RundenKnopfId = m_Kennungen.GetId();
            ErzeugeUmbenennKnopf(m_RundenKnopf, m_hWnd, m_RundenKnopfId, -GetScrollPosx(), 25 - GetScrollPosy(),
                                 m_KnopfListe);
        } else if (m_RundenKnopf) {
            // A child window sits in window coordinates, so the scroll position is subtracted from
            // the content position (0, 25). Scrolled down by 40, the button lies at y -15 and is
            // out of sight.
            m_RundenKnopf.MoveWindow(-GetScrollPosx(), 25 - GetScrollPosy(), 32, 32, TRUE);
            m_RundenKnopf.ShowWindow(SW_SHOW);
        }
    } else if (m_RundenKnopf) {
        m_RundenKnopf.ShowWindow(SW_HIDE);
    }
    const float w = planbild::KastenBreite(GetClientRect().right);
    float y = KopfHoehe;
    // The loop follows kick-off order, but p is the index within the round. Only p may be passed
    // to the document; the position in m_Kaesten means something else.
    for (const int p : m_Dok.RundeNachAnstoss(runde)) {
        Kasten k;
        k.Partie = p;
        k.Rechteck = Gdiplus::RectF(0, y, w, 80);
        k.TrefferKnopf = Gdiplus::RectF(5, y + 44, 32, 32);
        y += 80;
        const KvArray<Trefferliste>* tore = m_Dok.GetTore(runde, p);
        if (tore && m_Dok.IstTorlisteOffen(runde, p)) {
            // 50 for the head and foot area plus 30 per goal. With three goals and a first box at
            // y 120, the box ends at 200, the list takes 140 and the next match starts at 340.
            // Without an open list TrefferRechteck stays empty, and TriffBei skips the goal tests.
            const float hoehe = 50.0f + 30.0f * static_cast<float>(tore->GetAnzahlElemente());
            k.TrefferRechteck = Gdiplus::RectF(0, y, w, hoehe);
            y += hoehe;
        }
        m_Kaesten.push_back(k);
    }
    // The width is fixed and the height is the end of the last box plus 20. One match with its
    // list closed gives 120 + 80 + 20 = 220.
    const SIZE groesse{820, gibtRunde ? static_cast<long>(y) + 20 : 20};
    SetClientRange(groesse.cx, groesse.cy);
    m_Dok.MerkeRundenGroesse(groesse);
}

int IndividuellePhasenAnsicht::SpielBei(float x, float y) {
    const Treffer t = TriffBei(x, y);
    // Points in an open goal list count as no match here, so the context menu offers its match
    // commands only over the box itself.
    return t.Art == Zone::Spiel || t.Art == Zone::Umschalter ? t.Spiel->Partie : -1;
}

IndividuellePhasenAnsicht::Treffer IndividuellePhasenAnsicht::TriffBei(float x, float y) {
    Treffer t;
    for (Kasten& k : m_Kaesten) {
        // Set before anything is hit, and it points into m_Kaesten. That is why the end of the
        // function returns a fresh Treffer instead of t, and why a result must not be kept across
        // a new layout.
        t.Spiel = &k;
        if (k.Rechteck.Contains(x, y)) {
            // The toggle lies inside the box, so it has to be tested as a part of it.
            t.Art = k.TrefferKnopf.Contains(x, y) ? Zone::Umschalter : Zone::Spiel;
            // The name bands are measured from the middle. For a box of width 820 at y 120 the
            // home side spans x 160 to 410, the guest side x 420 to 670, both at y 145 to 170. The
            // gap of 10 between them and the rest of the box leave Seite at its default.
            const float mitte = k.Rechteck.X + k.Rechteck.Width / 2;
            const bool band = y >= k.Rechteck.Y + 25 && y <= k.Rechteck.Y + 50;
            if (band && x >= mitte - 250 && x <= mitte) t.Seite = 1;
            if (band && x >= mitte + 10 && x <= mitte + 260) t.Seite = 2;
            return t;
        }
        if (k.TrefferRechteck.IsEmptyArea()) continue;
        if (k.BildRechteck1.Contains(x, y)) {
            t.Art = Zone::TorHeim;
            return t;
        }
        if (k.BildRechteck2.Contains(x, y)) {
            t.Art = Zone::TorGast;
            return t;
        }
        for (size_t i = 0; i < k.Loeschen.size(); ++i) {
            t.Tor = static_cast<int>(i);
            // Delete is tested before the row, so a point lying in both rectangles deletes and
            // does not open the edit dialog.
            if (k.Loeschen[i].Contains(x, y)) {
                t.Art = Zone::TorLoeschen;
                return t;
            }
            if (k.Zeilen[i].Contains(x, y)) {
                t.Art = Zone::TorZeile;
                return t;
            }
        }
        // The loop above leaves the index of the last goal behind; without this reset a hit in a
        // later box would carry a goal number that does not belong to it.
        t.Tor = -1;
    }
    return Treffer{};
}

Gdiplus::RectF IndividuellePhasenAnsicht::KastenVon(int partie) const {
    for (const Kasten& k : m_Kaesten)
        if (k.Partie == partie) return k.Rechteck;
    return {};
}

Gdiplus::RectF IndividuellePhasenAnsicht::TorKnopfVon(int partie, int seite) const {
    // Any seite other than 1 yields the guest's rectangle.
    for (const Kasten& k : m_Kaesten)
        if (k.Partie == partie) return seite == 1 ? k.BildRechteck1 : k.BildRechteck2;
    return {};
}

Gdiplus::RectF IndividuellePhasenAnsicht::TorZeileVon(int partie, int tor, bool loeschen) const {
    // Zeilen is empty until the goal list has been drawn, so the range check also covers a match
    // that has been laid out but not yet painted.
    for (const Kasten& k : m_Kaesten)
        if (k.Partie == partie && tor >= 0 && static_cast<size_t>(tor) < k.Zeilen.size())
            return loeschen ? k.Loeschen[static_cast<size_t>(tor)] : k.Zeilen[static_cast<size_t>(tor)];
    return {};
}

void IndividuellePhasenAnsicht::DokumentGeaendert(unsigned was) {
    // Comes before the window test, so renamed participants lose their remembered logos even while
    // the view has no window.
    if (was & aenderung::Namen) m_Logos.clear();
    if (!m_hWnd || !::IsWindow(m_hWnd) || !(was & (aenderung::Plan | aenderung::Namen | aenderung::Live))) return;
    FuelleRunden();
    PositioniereRunde();
    NeuZeichnen(true);
}

long long IndividuellePhasenAnsicht::OnSize(unsigned long long art, SIZE* groesse) {
    // The open choice list lies over a name band, and that band moves with the new layout.
    m_Steuerung.VersteckeWahl();
    PositioniereRunde();
    const long long ergebnis = KvAnsicht::OnSize(art, groesse);
    // The width is read again at this point, because the scroll range set by the layout can add or
    // remove a scroll bar and so change the client area.
    m_Steuerung.Verschiebe(GetClientRect().right);
    return ergebnis;
}

void IndividuellePhasenAnsicht::NachAenderung() {
    // After a change the same index can stand for a different match.
    m_Kontextpartie = -1;
    FuelleRunden();
    Aktualisiere(true);
}

// ---------------------------------------------------------------------------------------------- Maus

IndividuellePhasenAnsicht::Treffer IndividuellePhasenAnsicht::Triff(const KvPoint& punkt) {
    // Adds no scroll offset: punkt must already be in content coordinates, like the boxes.
    return TriffBei(static_cast<float>(punkt.x), static_cast<float>(punkt.y));
}

void IndividuellePhasenAnsicht::FuerJedenKnopf(const std::function<void(Kasten&)>& f) {
    for (Kasten& k : m_Kaesten) f(k);
}

bool IndividuellePhasenAnsicht::Gesperrt() {
    // Asking has a side effect, because a locked view shows its message right away. Code that only
    // needs the state uses SyncAktiv.
    if (!SyncAktiv()) return false;
    Melde(NurOhneImport, L"Achtung");
    return true;
}

bool IndividuellePhasenAnsicht::NamenWaehlbar(Kasten& spiel) {
    IndividuellesTurnierDok::SpielSicht s;
    return m_Dok.GetSpiel(Runde(), spiel.Partie, s) && !s.Fertig;
}

// Unter dem Namen einer Seite eines offenen Spiels: alle Teilnehmer außer dem der anderen Seite, dazu
// "Feld löschen", wenn die Seite etwas zu leeren hat.
void IndividuellePhasenAnsicht::KlickeNamensfeld(Kasten& spiel, int seite) {
    IndividuellesTurnierDok::SpielSicht s;
    if (!m_Dok.GetSpiel(Runde(), spiel.Partie, s)) return;
    KvComboBox& wahl = m_Steuerung.Teilnehmerauswahl;
    // Both references point into the local s, which outlives their use here.
    const KvStringW& eigene = seite == 1 ? s.Heim : s.Gast;
    const KvStringW& andere = seite == 1 ? s.Gast : s.Heim;
    for (int i = 0; i < m_Dok.GetAnzahlTeilnehmer(); ++i) {
        const Teilnehmer* tln = m_Dok.GetTeilnehmer(i);
        // An empty opposite side excludes nobody. The side's own current name stays in the list.
        if (tln && !(andere.getCount() && tln->Name == andere)) wahl.AddString(tln->Name);
    }
    // Fußball: jeder nicht leere Name; Eishockey: nur der Name eines Teilnehmers.
    const bool leerbar = m_Dok.GetRundenArt() == RundenArt::Fussball
                             ? eigene.getCount() > 0
                             : m_Dok.FindeTeilnehmer(eigene) != nullptr;
    if (leerbar) wahl.AddString(RundenplanSteuerung::FeldLoeschen);
    ZeigeNamenWahl(wahl, spiel.Rechteck, seite, 27);
}

void IndividuellePhasenAnsicht::WaehleTeilnehmer() {
    // The rectangle is in window coordinates, so adding the scroll position turns it into content
    // coordinates. The extra 50 and 10 move the point from the corner into the band.
    const RECT r = m_Steuerung.WahlRechteck();
    const Treffer t = TriffBei(static_cast<float>(r.left + GetScrollPosx() + 50),
                               static_cast<float>(r.top + GetScrollPosy() + 10));
    // Die Wahl liegt über dem Namensband ihrer Seite: der Punkt trifft dieses Band.
    const int seite = t.Seite;
    const KvStringW text = m_Steuerung.GewaehlterText();
    // SetzeSeite can trigger a new layout through the change notice, which would leave t.Spiel
    // dangling. It is therefore read once, as an argument, and not used after the call.
    if (t.Art == Zone::Spiel && seite != 0 && text.getCount()) {
        if (text == KvStringW(RundenplanSteuerung::FeldLoeschen))
            m_Dok.SetzeSeite(Runde(), t.Spiel->Partie, seite, KvStringW(L""));
        else if (m_Dok.FindeTeilnehmer(text))
            m_Dok.SetzeSeite(Runde(), t.Spiel->Partie, seite, text);
    }
    // Comes last, because the position and the chosen text are both read from the list before it
    // is hidden.
    m_Steuerung.VersteckeWahl();
}

// Ein Ergebnis auf dem einen Weg: nach "Ja" zeigt der Dialog, was das Spiel hält, und erst ein neuer Stand
// ersetzt den alten; "Offen" öffnet. Lehnt das Dokument ab, kommt der Dialog mit dem Getippten wieder.
void IndividuellePhasenAnsicht::FrageErgebnis(Kasten& spiel) {
    // Copied before any dialog opens, because spiel may no longer exist once the boxes are laid
    // out again.
    const int runde = Runde(), partie = spiel.Partie;
    IndividuellesTurnierDok::Stand stand;
    IndividuellesTurnierDok::SpielSicht s;
    if (!m_Dok.GetSpiel(runde, partie, s) || !m_Dok.GetStand(runde, partie, stand)) return;
    const Teilnehmer* heim = m_Dok.FindeTeilnehmer(s.Heim);
    const Teilnehmer* gast = m_Dok.FindeTeilnehmer(s.Gast);
    // A result needs two known participants; an empty side or a name that is nobody's ends the
    // attempt silently.
    if (!heim || !gast) return;
    // A modal dialog keeps processing messages, so the tournament can be closed meanwhile. The
    // expired sign is the only thing that may be asked before touching m_Dok again.
    const auto leben = m_Dok.GetLebenszeichen();
    const bool fussball = m_Dok.GetRundenArt() == RundenArt::Fussball;
    ergebnisweg::Trage(
        s.Fertig, [&] { return FragePartieAendern(m_hWnd); },
        [&] {
            // Declared outside the loop so that the place in the ice hockey dialog survives a
            // rejection; stand keeps the typed values in the same way.
            DelStand ort;
            for (;;) {
                const ergebnisweg::Ende ende = fussball ? FrageFussball(m_hWnd, *heim, *gast, stand)
                                                        : FrageEishockey(m_hWnd, *heim, *gast, stand, ort);
                if (ende == ergebnisweg::Ende::Nichts || leben.expired()) return ergebnisweg::Ende::Nichts;
                // The loop ends only with an accepted score or an abort. For example, a score the
                // document rejects brings the dialog back, and "abort" then leaves the stored
                // result as it was.
                if (m_Dok.PruefeStand(stand)) return ende;
            }
        },
        [&] { return m_Dok.TrageStandEin(runde, partie, stand); },
        [&] { return m_Dok.TrageStandEin(runde, partie, stand); });
}

void IndividuellePhasenAnsicht::SchalteTorliste(Kasten& spiel) {
    // The document holds whether the list is open, so the state survives the new layout, which
    // replaces spiel and moves all boxes below it.
    m_Dok.SetzeTorlisteOffen(Runde(), spiel.Partie, !m_Dok.IstTorlisteOffen(Runde(), spiel.Partie));
    PositioniereRunde();
}

void IndividuellePhasenAnsicht::NeuesTor(Kasten& spiel, int seite) {
    const int partie = spiel.Partie;
    IndividuellesTurnierDok::SpielSicht s;
    const KvArray<Trefferliste>* tore = m_Dok.GetTore(Runde(), partie);
    if (!tore || !m_Dok.GetSpiel(Runde(), partie, s)) return;
    // Der Dialog arbeitet auf einer Kopie der Liste; das Dokument nimmt das Tor danach, wenn es das Spiel noch gibt.
    const KvArray<Trefferliste> kopie(*tore);
    const auto leben = m_Dok.GetLebenszeichen();
    toreingabe::NeuesTor(m_hWnd, kopie, s.ToreHeim, s.ToreGast, seite, [&](const Trefferliste& neu) {
        if (!leben.expired()) m_Dok.FuegeTorHinzu(Runde(), partie, neu);
    });
}

void IndividuellePhasenAnsicht::AendereTor(Kasten& spiel, int tor) {
    const int partie = spiel.Partie;
    const KvArray<Trefferliste>* tore = m_Dok.GetTore(Runde(), partie);
    if (!tore) return;
    // The callback gets the goal index from the dialog, and the document is touched only if its
    // sign of life still holds after the dialog.
    const KvArray<Trefferliste> kopie(*tore);
    const auto leben = m_Dok.GetLebenszeichen();
    toreingabe::AendereTor(m_hWnd, kopie, tor, [&](int i, const Trefferliste& neu) {
        if (!leben.expired()) m_Dok.AendereTor(Runde(), partie, i, neu);
    });
}

void IndividuellePhasenAnsicht::LoescheTor(Kasten& spiel, int tor) {
    const int partie = spiel.Partie;
    const KvArray<Trefferliste>* tore = m_Dok.GetTore(Runde(), partie);
    if (!tore) return;
    // Hands over the document's own list instead of a copy, and returns the document's answer to
    // the caller of the callback.
    toreingabe::LoescheTor(*tore, tor, [&](int i) { return m_Dok.LoescheTor(Runde(), partie, i); });
}

void IndividuellePhasenAnsicht::ZeigeKontext(const POINT& client) {
    // Kept in content coordinates, so a command run later still means the same place after
    // scrolling. The menu itself is opened at the window point.
    m_Kontextpunkt = POINT{client.x + GetScrollPosx(), client.y + GetScrollPosy()};
    m_Kontextpartie = SpielBei(static_cast<float>(m_Kontextpunkt.x), static_cast<float>(m_Kontextpunkt.y));
    const UINT spiel = m_Kontextpartie >= 0 ? MF_ENABLED : MF_GRAYED;
    const UINT nurOhneTabelle = m_Dok.GetTabellenModus() == 3 ? MF_ENABLED : MF_GRAYED;
    if (HMENU popup = m_Kontextmenue.GetSubMenu(0)) {
        for (const unsigned id : {ID_IND_PARTIE_BEARBEITEN, ID_IND_PARTIE_ENTFERNEN, ID_IND_VERTAUSCHEN})
            ::EnableMenuItem(popup, id, MF_BYCOMMAND | spiel);
        // The logo commands need both a match under the pointer and the table mode asked above;
        // the participants command below needs only the mode.
        for (const unsigned id : {ID_IND_LOGO, ID_IND_LOGO_WEG})
            ::EnableMenuItem(popup, id, MF_BYCOMMAND | (m_Kontextpartie >= 0 ? nurOhneTabelle : MF_GRAYED));
        ::EnableMenuItem(popup, ID_IND_TABELLEN, MF_BYCOMMAND | MF_GRAYED);
        ::EnableMenuItem(popup, ID_IND_TEILNEHMER, MF_BYCOMMAND | nurOhneTabelle);
        ::EnableMenuItem(popup, ID_IND_RUNDEN, MF_BYCOMMAND | MF_ENABLED);
        ::EnableMenuItem(popup, ID_IND_PARTIE_HINZU, MF_BYCOMMAND | MF_ENABLED);
    }
    ZeigeKontextmenue(m_Kontextmenue, client);
}

// ---------------------------------------------------------------------------------------------- Zeichnen

long long IndividuellePhasenAnsicht::WM_Paint(HWND hwnd) {
    // Opened before the early return, because a WM_PAINT that is never begun would be sent again
    // and again.
    PaintDC dc(hwnd);
    if (!Zeichenvorrat::Get() || m_Dok.GetRundenArt() == RundenArt::Keine) return 0;
    const KvRect client = GetClientRect();
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    planbild::Leinwand leinwand(dc, client, sx, sy);
    // The live picture sits at y 90, within the head of height 120, so it is drawn before the head
    // is excluded for the matches.
    if (m_Dok.IstOpenligaSyncAktiv())
        leinwand.LiveBild(m_Blinkphase, client.right / 2 - 60, 90, m_Blinkbereich);
    leinwand.SchliesseKopfAus(KopfHoehe);
    Gdiplus::Graphics& g = leinwand.G();
    const int runde = Runde();
    for (Kasten& k : m_Kaesten) {
        // Storage for the copies made by Seite. It lives for one pass of the loop, which covers
        // both the drawing and MerkeTorkaesten.
        Teilnehmer heim, gast;
        // The lookup itself tells the kinds apart: if there is no football match at this index,
        // the ice hockey match is tried, and if neither exists nothing is drawn for the box.
        if (const RndPartie* p = m_Dok.GetPartie(runde, k.Partie)) {
            Partie bild;
            Uebertrage(bild, *p, Seite(p->Heim, heim), Seite(p->Gast, gast), k.Rechteck, k.TrefferRechteck,
                       k.TrefferAuswahl);
            planbild::ZeichneSpiel(g, bild, sx, sy, m_Dok.GetHalbzeit(), m_Dok.GetSpielzeit(),
                                   individuellbild::Zustand(*p));
            MerkeTorkaesten(k, bild);
        } else if (const EHPartie* e = m_Dok.GetEHPartie(runde, k.Partie)) {
            DelPartie bild;
            Uebertrage(bild, *e, Seite(e->Heim, heim), Seite(e->Gast, gast), k.Rechteck, k.TrefferRechteck,
                       k.TrefferAuswahl);
            bild.Overtime = e->Overtime;
            bild.Penalty = e->Penalty;
            for (int i = 0; i < DelPartie::AnzahlDrittelwerte; ++i) bild.Drittel[i] = e->Drittel[i];
            planbild::ZeichneSpiel(g, bild, sx, sy);
            MerkeTorkaesten(k, bild);
        }
    }
    return 0;
}

IndividuellePhasenAnsicht* ErzeugeIndividuellePhasenAnsicht(ArtRahmen& rahmen, TurnierSlot slot,
                                                            IndividuellesTurnierDok& dok) {
    OffeneArt& art = rahmen.GetOffeneArt(slot);
    auto ansicht = LegeAnsichtAn<IndividuellePhasenAnsicht>(art, dok);
    if (!ansicht) return nullptr;
    if (!LegeUeberClientBereichAn(rahmen, *ansicht, L"ZiDezedirAnsicht",
                                  WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                                  IndividuellePhasenAnsicht::Id))
        return nullptr;
    // Taken before the move, because ansicht is empty afterwards. Ownership goes to art.Haupt and
    // the caller gets a pointer it must not delete; if the window could not be created, art.Haupt
    // stays unchanged and the view is released on return.
    IndividuellePhasenAnsicht* zeiger = ansicht.get();
    art.Haupt = std::move(ansicht);
    return zeiger;
}
