/*
 * Turns mouse, menu and search input on the round plan into changes of the document and keeps the
 * layout of the current round up to date. PositioniereRunde stores the boxes in the records; every
 * click is converted to the same content coordinates and looked up there. Edits go to the
 * document, whose notice comes back through DokumentGeaendert and triggers layout, scroll range
 * and repaint, in that order. The name list and the context menu work in two steps, so the match
 * is looked up again from a position when the choice arrives.
 */
#include "app/modes/roundrobin/SatzJgjPhasenAnsicht.h"

#include "app/dialogs/ErgebnisDialoge.h"
#include "app/dialogs/PlatzierungsWahl.h"
#include "app/modes/roundrobin/JgJZeitplan.h"
#include "app/modes/roundrobin/SatzJgJDok.h"
#include "app/resources/JgJAnsichtenIds.h"
#include "app/resources/SatzJgjAnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/kinds/ErgebnisWeg.h"
#include "app/shell/standings/Platzierungsfolgen.h"
#include "app/shell/store/TeilnehmerLogo.h"
#include "app/shell/views/PlanZeichnen.h"
#include "app/shell/views/SatzPartieBild.h"

#include <utility>
#include <vector>

namespace {

constexpr const rangfolge::Folge* SatzFolgen[] = {&platzierungsfolgen::Satzmodus};

} // namespace

SatzJgjPhasenAnsicht::SatzJgjPhasenAnsicht(SatzJgJDok& dok) : m_Dok(dok) {
    SetDokument(&dok);
}

SatzJgjPhasenAnsicht::~SatzJgjPhasenAnsicht() {
    GibRessourcenFrei();
}

// Runs from OnDestroy and again from the destructor, so the search dialog and the menu are
// destroyed only while they still exist.
void SatzJgjPhasenAnsicht::GibRessourcenFrei() {
    Beobachte(nullptr);
    if (m_Suche && ::IsWindow(m_Suche)) m_Suche.DestroyWindow();
    if (m_Kontextmenue.GetHandle()) m_Kontextmenue.DestroyMenu();
    m_Steuerung.GibFrei();
    m_Suchposition = 0;
}

// ---------------------------------------------------------------------------------------------
// Anlegen und Größe

long long SatzJgjPhasenAnsicht::OnCreate(CREATESTRUCTW* /*cs*/) {
    std::vector<KvStringW> namen;
    for (int i = 0; i < m_Dok.GetAnzahlRunden(); ++i)
        namen.push_back(m_Dok.GetRunde(i)->Name);
    RundenplanSteuerung::Art art;
    art.ZurueckBreite = 60;
    art.WahlSichtbar = 20;
    art.WahlSchrifthoehe = 18;
    m_Steuerung.Erzeuge(m_hWnd, art, namen, m_Dok.GetAktuelleRunde());
    m_Kontextmenue.LoadMenuW(MAKEINTRESOURCEW(IDR_JGJ_KONTEXT), ::GetModuleHandleW(nullptr));
    SetScrollFaktor(SB_VERT, 4, 48, 1);
    SetScrollFaktor(SB_HORZ, 10, 48, 1);
    // Before the first layout the document may hold no size yet; then the range is left alone
    // until OnSize or Aktualisiere sets it.
    if (m_Dok.GetPlanBreite() > 0) SetClientRange(m_Dok.GetPlanBreite(), m_Dok.GetPlanHoehe());
    Beobachte(&m_Dok);
    return 1;
}

// Was das Dokument geändert hat, zeigt der Plan neu; die Legende zeigt er nicht.
void SatzJgjPhasenAnsicht::DokumentGeaendert(unsigned was) {
    // The test is for equality: a notice that carries more than the legend still leads to a new
    // layout.
    if (!m_hWnd || !::IsWindow(m_hWnd) || was == aenderung::Legende) return;
    // The layout writes the plan size that AktualisiereBereich reads, so swapping the two would
    // scroll by the old size.
    PositioniereRunde();
    AktualisiereBereich();
    NeuZeichnen(false);
}

void SatzJgjPhasenAnsicht::OnDestroy() {
    GibRessourcenFrei();
    KvAnsicht::OnDestroy();
}

void SatzJgjPhasenAnsicht::PositioniereRunde() {
    SatzJgJRunden* runde = m_Dok.GetRunde(m_Dok.GetAktuelleRunde());
    if (!runde) return;
    const KvRect client = GetClientRect();
    // The layout never gets narrower than 800: a client 600 wide is laid out at 800, and the
    // stored width of 820 lets the user scroll to the rest.
    const float w = client.right > 800 ? static_cast<float>(client.right) : 800.0f;
    KvArray<int> folge;
    // folge holds the indexes of the matches in order of kick-off; the matches themselves keep
    // their place in the round, so pointers and indexes into it stay valid.
    m_Dok.SortiereRundeNachZeit(m_Dok.GetAktuelleRunde(), folge);
    const float y = satzpartiebild::LegeAus(*runde, folge, w, KopfHoehe, false);
    m_Dok.SetPlanGroesse(820, static_cast<int>(y) + 20);
}

void SatzJgjPhasenAnsicht::AktualisiereBereich() {
    SetClientRange(m_Dok.GetPlanBreite(), m_Dok.GetPlanHoehe());
}

void SatzJgjPhasenAnsicht::Aktualisiere() {
    PositioniereRunde();
    AktualisiereBereich();
    NeuZeichnen(false);
}

long long SatzJgjPhasenAnsicht::OnSize(unsigned long long art, SIZE* groesse) {
    // The base class goes first; the layout then depends on the new client width, and the controls
    // are moved to its right edge.
    const long long ergebnis = KvAnsicht::OnSize(art, groesse);
    PositioniereRunde();
    AktualisiereBereich();
    m_Steuerung.Verschiebe(GetClientRect().right);
    return ergebnis;
}

// Client to content coordinates: a click at y = 150 with the plan scrolled by 300 means y = 450,
// which is how the boxes are stored.
Gdiplus::PointF SatzJgjPhasenAnsicht::Zeichenpunkt(const POINT& client) {
    return Gdiplus::PointF(static_cast<float>(client.x + GetScrollPosx()),
                           static_cast<float>(client.y + GetScrollPosy()));
}

int SatzJgjPhasenAnsicht::Melde(const wchar_t* text, const wchar_t* titel, unsigned typ) {
    return ::MessageBoxW(m_hWnd, text, titel, typ);
}

// ---------------------------------------------------------------------------------------------
// Blättern

int SatzJgjPhasenAnsicht::AktuelleRunde() const {
    return m_Dok.GetAktuelleRunde();
}

// Only stores the round. Unlike ZeigeRunde it does not clamp the number, lay out or repaint.
void SatzJgjPhasenAnsicht::SetzeRunde(int runde) {
    m_Dok.SetAktuelleRunde(runde);
}

void SatzJgjPhasenAnsicht::ZeigeRunde(int runde) {
    // Paging past either end stays on the edge: with six rounds, -1 becomes 0 and 6 becomes 5. If
    // that is already the current round, the method returns without a repaint.
    if (runde < 0) runde = 0;
    if (runde >= m_Dok.GetAnzahlRunden()) runde = m_Dok.GetAnzahlRunden() - 1;
    if (runde == m_Dok.GetAktuelleRunde() || !m_Dok.SetAktuelleRunde(runde)) return;
    m_Steuerung.Rundenauswahl.SetCurSel(runde);
    Aktualisiere();
}

// ---------------------------------------------------------------------------------------------
// Maus

long long SatzJgjPhasenAnsicht::OnLButtonDown(unsigned long long, POINT* pt) {
    // Comes before every test, so a click anywhere, even in the header, closes an open name list.
    m_Steuerung.VersteckeWahl();
    // The header does not scroll with the plan, so this compares the raw client position. Matches
    // scrolled beneath the header must not react to clicks on it.
    if (!pt || pt->y <= KopfHoehe || !GetFrameParent()) return 0;
    const Gdiplus::PointF punkt = Zeichenpunkt(*pt);
    int art = SatzJgJDok::PunktNichts;
    SatzJgjSpiele* spiel = nullptr;
    SatzPartien* satz = nullptr;
    SatzJgJRundenPartie* p = satzbild::PartieAnPunkt(m_Dok.GetRunde(m_Dok.GetAktuelleRunde()), punkt.X,
                                                     punkt.Y, art, &spiel, &satz);
    if (!p) return 0;
    if (art == SatzJgJDok::PunktHeim || art == SatzJgJDok::PunktGast)
        KlickeNamensfeld(p, art);
    else if (art == SatzJgJDok::PunktSpiel && spiel && satz)
        TrageSatzEin(p, spiel, satz);
    return 0;
}

// Ein Klick auf einen Namen: ein leerer Platz bietet die Teilnehmer an, die in dieser Runde noch nicht
// spielen, ein besetzter nur "Feld löschen".
void SatzJgjPhasenAnsicht::KlickeNamensfeld(SatzJgJRundenPartie* p, int seite) {
    // A match counts as finished once the games won by both sides add up to the games per match:
    // with three games, 2:1 locks the names and 1:1 does not.
    if (p->SpieleHeim + p->SpieleGast == m_Dok.GetSpieleProPartie()) {
        Melde(L"Teilnehmer können nicht geändert werden, weil die Partie fertig ist", L"Partie fertig");
        return;
    }
    KvComboBox& wahl = m_Steuerung.Teilnehmerauswahl;
    const int mitte = static_cast<int>(p->Rechteck.Width) / 2;
    // The list is 250 wide and sits on either side of the middle. With a match 800 wide and no
    // scrolling, the home list covers x = 143 to 393 and the guest list starts at 406.
    const int x = seite == SatzJgJDok::PunktHeim ? mitte - GetScrollPosx() - 257 : mitte - GetScrollPosx() + 6;
    // The position also records which match and side the list belongs to: WaehleTeilnehmer finds
    // them again from its top left corner. Changing the offsets here means checking the ones
    // there.
    wahl.MoveWindow(x, static_cast<int>(p->Rechteck.Y) - GetScrollPosy() + 25, 250, 200, TRUE);
    const Teilnehmer* besetzt = seite == SatzJgJDok::PunktHeim ? p->Heim : p->Gast;
    if (besetzt) {
        wahl.AddString(RundenplanSteuerung::FeldLoeschen);
    } else {
        // Ohne Namen gibt es nichts zu wählen: neue Pläne haben noch keine.
        for (int t = 0; t < m_Dok.GetAnzahlTeilnehmer(); ++t) {
            const Teilnehmer* tln = m_Dok.GetTeilnehmer(t);
            // Only the name is passed on, so two participants with the same name get the same
            // answer.
            if (tln && teilnehmername::Beschnitten(tln->Name).getCount() &&
                !m_Dok.IstTeilnehmerInRunde(tln->Name, m_Dok.GetAktuelleRunde()))
                wahl.AddString(tln->Name);
        }
    }
    wahl.ShowWindow(SW_SHOW);
    wahl.SetFocus();
}

// Der Dialog zeigt den Satz, wie er steht; ein gleicher Stand als "Fertig" oder ein Satz, den das Dokument
// abweist, bringt ihn mit dem Getippten wieder. Nur ein neuer Satz oder "Offen" ändert ihn.
void SatzJgjPhasenAnsicht::TrageSatzEin(SatzJgJRundenPartie* p, SatzJgjSpiele* spiel, SatzPartien* satz) {
    using ergebnisweg::Ende;
    using Satzstand = SatzJgJDok::Satzstand;
    // satz has to point into the Saetze of this very spiel; the distance from the first element is
    // the set's index, so the third set gives 2.
    const int stelle = static_cast<int>(satz - &spiel->Saetze[0]);
    // Both sides must be filled, because the dialog below dereferences Heim and Gast.
    if (!m_Dok.KannSatzEintragen(*spiel, stelle) || !p->Heim || !p->Gast) return;
    SatzErgebnis e{SatzErgebnis::Keine, satz->PunkteHeim, satz->PunkteGast};
    // Reads e by reference, so each call reflects the latest dialog result. Keine would also map
    // to Offen, but the dialog loop returns on Keine before asking for it.
    const auto stand = [&e] {
        return e.Stand == SatzErgebnis::Fertig   ? Satzstand::Fertig
               : e.Stand == SatzErgebnis::Laeuft ? Satzstand::Laeuft
                                                 : Satzstand::Offen;
    };
    // The callbacks share e: the dialog fills it, and the last two write it to the document, the
    // second of them always as an open set.
    const bool geaendert = ergebnisweg::Trage(
        satz->SatzFertig,
        [&] {
            return Melde(L"Satz ist schon fertig, soll er geändert werden?", L"Satz fertig", MB_YESNO) ==
                   IDYES;
        },
        [&] {
            do {
                e = FrageSatzErgebnis(m_hWnd, *p->Heim, *p->Gast, e.PunkteHeim, e.PunkteGast);
                if (e.Stand == SatzErgebnis::Keine) return Ende::Nichts;
            } while (m_Dok.VerweigertSatz(p, spiel, satz, e.PunkteHeim, e.PunkteGast, stand()));
            return e.Stand == SatzErgebnis::Offen ? Ende::Offen : Ende::Ergebnis;
        },
        [&] { return m_Dok.SetzeSatz(p, spiel, satz, e.PunkteHeim, e.PunkteGast, stand()); },
        [&] { return m_Dok.SetzeSatz(p, spiel, satz, e.PunkteHeim, e.PunkteGast, Satzstand::Offen); });
    // A change is repainted through DokumentGeaendert; without one, only this call restores the
    // plan after the dialogs.
    if (!geaendert) NeuZeichnen(false);
}

// Die Wahl landet auf der Seite, deren Namen die Liste verdeckt.
void SatzJgjPhasenAnsicht::WaehleTeilnehmer() {
    // Text and rectangle describe the open list, so both are read before it is hidden.
    const KvStringW text = m_Steuerung.GewaehlterText();
    const RECT r = m_Steuerung.WahlRechteck();
    m_Steuerung.VersteckeWahl();
    int art = SatzJgJDok::PunktNichts;
    // Probes a point 30 to the right and 10 below the list's corner. For a home list at x = 143
    // that is x = 173 and, counted from the top of the match, y = 25 + 10 = 35; it has to fall
    // inside the name box.
    SatzJgJRundenPartie* p = satzbild::PartieAnPunkt(m_Dok.GetRunde(m_Dok.GetAktuelleRunde()),
                                                     static_cast<float>(r.left + GetScrollPosx() + 30),
                                                     static_cast<float>(r.top + GetScrollPosy() + 10), art);
    if (p && (art == SatzJgJDok::PunktHeim || art == SatzJgJDok::PunktGast)) {
        // SetzeTeilnehmer expects 1 for home and 2 for guest, not the code of the hit test.
        const int seite = art == SatzJgJDok::PunktHeim ? 1 : 2;
        // The delete entry is recognised by its text before any participant is looked up; nullptr
        // empties the place.
        if (teilnehmername::GleicherName(text, KvStringW(RundenplanSteuerung::FeldLoeschen)))
            m_Dok.SetzeTeilnehmer(p, seite, nullptr);
        else if (Teilnehmer* tln =
                     text.getCount() ? m_Dok.FindeFreienTeilnehmer(m_Dok.GetAktuelleRunde(), text) : nullptr)
            m_Dok.SetzeTeilnehmer(p, seite, tln);
    }
    NeuZeichnen(false);
}

long long SatzJgjPhasenAnsicht::OnRButtonDown(unsigned long long, POINT* pt) {
    if (!pt) return 0;
    const Gdiplus::PointF punkt = Zeichenpunkt(*pt);
    int art = SatzJgJDok::PunktNichts;
    SatzJgJRundenPartie* p =
        satzbild::PartieAnPunkt(m_Dok.GetRunde(m_Dok.GetAktuelleRunde()), punkt.X, punkt.Y, art);
    if (!p || (art != SatzJgJDok::PunktHeim && art != SatzJgJDok::PunktGast)) return 0;
    // Kept in content coordinates, because the menu command arrives later and KontextBefehl looks
    // up the match without adding the scroll position.
    m_Kontextpunkt = KvPoint(static_cast<int>(punkt.X), static_cast<int>(punkt.Y));
    ZeigeKontextmenue(m_Kontextmenue, *pt);
    return 0;
}

long long SatzJgjPhasenAnsicht::OnKeyDown(unsigned long long wParam, long long lParam) {
    if (wParam == VK_ESCAPE) m_Steuerung.VersteckeWahl();
    return KvAnsicht::OnKeyDown(wParam, lParam);
}

int SatzJgjPhasenAnsicht::ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion,
                                       RECT* rollen, RECT* clip) {
    // The name list is placed in client coordinates for one match, so after scrolling it would lie
    // over another and WaehleTeilnehmer would pick that one.
    if (m_Steuerung.IstWahlSichtbar()) m_Steuerung.VersteckeWahl();
    if (update) ::InvalidateRect(m_hWnd, update, FALSE);
    // Without SW_SCROLLCHILDREN the child controls stay where they are while the plan moves under
    // them.
    return KvAnsicht::ScrollWindow(dx, dy, merkmale & ~SW_SCROLLCHILDREN, update, updateRegion, rollen, clip);
}

// ---------------------------------------------------------------------------------------------
// Befehle

long long SatzJgjPhasenAnsicht::OnCommand(int id, int code, HWND steuerelement) {
    // The plan's own controls come first; they call back through the Plan interface, for example
    // to ZeigeRunde and WaehleTeilnehmer.
    if (m_Steuerung.Befehl(id, code, *this)) return 0;
    if (id == ID_JGJ_VERTAUSCHEN || id == ID_JGJ_LOGO_ZUWEISEN || id == ID_JGJ_LOGO_ENTFERNEN) {
        KontextBefehl(id);
        return 0;
    }
    switch (id) {
    case ID_SATZJGJ_ZEITPLAN:
    case ID_SATZJGJ_TABPLATZART:
    case ID_SATZJGJ_TABPL_FINDUNG:
    case ID_SATZJGJ_SUCHEN:
    case ID_SATZJGJ_IMPORT_ERG:
    case ID_SATZJGJ_IMPORT_TAGE:
        MenueBefehl(id);
        return 0;
    default:
        return KvAnsicht::OnCommand(id, code, steuerelement);
    }
}

void SatzJgjPhasenAnsicht::KontextBefehl(int id) {
    int art = SatzJgJDok::PunktNichts;
    SatzJgJRundenPartie* p = satzbild::PartieAnPunkt(m_Dok.GetRunde(m_Dok.GetAktuelleRunde()),
                                                     static_cast<float>(m_Kontextpunkt.x),
                                                     static_cast<float>(m_Kontextpunkt.y), art);
    if (!p) return;
    // The point is used up by one command. (0, 0) lies above the first match, as the layout starts
    // at KopfHoehe, so a command without a new right click finds nothing.
    m_Kontextpunkt = KvPoint(0, 0);
    if (id == ID_JGJ_VERTAUSCHEN) {
        if (m_Steuerung.IstWahlSichtbar()) m_Steuerung.VersteckeWahl();
        TauscheTeilnehmer(p);
        return;
    }
    // Swapping concerns the whole match, but a logo belongs to one side; an empty place gives
    // nullptr and the command ends without effect.
    Teilnehmer* tln = art == SatzJgJDok::PunktHeim ? p->Heim : art == SatzJgJDok::PunktGast ? p->Gast : nullptr;
    KvStringW liste;
    int icon = -1;
    if (tln && WaehleTeilnehmerLogo(tln->Name, id == ID_JGJ_LOGO_ZUWEISEN, liste, icon))
        m_Dok.SetzeLogo(tln, liste, icon);
}

void SatzJgjPhasenAnsicht::TauscheTeilnehmer(SatzJgJRundenPartie* p) {
    m_Dok.TauscheSeiten(p);
}

void SatzJgjPhasenAnsicht::MenueBefehl(int id) {
    switch (id) {
    case ID_SATZJGJ_ZEITPLAN: {
        DialogSatzJgJZeitplan dialog;
        dialog.SetDokument(&m_Dok);
        dialog.DoModal(m_hWnd);
        // Kick-off times decide the order in the plan, so it is laid out again however the dialog
        // was closed.
        Aktualisiere();
        break;
    }
    case ID_SATZJGJ_TABPLATZART:
        m_Dok.BearbeiteTabellenplatzart(this);
        break;
    case ID_SATZJGJ_TABPL_FINDUNG:
        // SatzFolgen has a single entry, so 0 is the only valid choice; any other result leaves
        // the ranking order as it is.
        if (platzierungswahl::Waehle(m_hWnd, SatzFolgen) == 0) m_Dok.WaehlePlatzierungsfolge(0);
        break;
    case ID_SATZJGJ_SUCHEN:
        // The names are collected afresh on each opening, so renamed participants appear. The
        // dialog sends its request back as a message to WndProc.
        m_Suche.Leere();
        for (int t = 0; t < m_Dok.GetAnzahlTeilnehmer(); ++t)
            if (Teilnehmer* tln = m_Dok.GetTeilnehmer(t)) m_Suche.Namen.AddElement(tln->Name);
        m_Suche.ZeigeUeber(m_hWnd, false);
        break;
    case ID_SATZJGJ_IMPORT_ERG:
    case ID_SATZJGJ_IMPORT_TAGE:
        ImportiereDatei(id == ID_SATZJGJ_IMPORT_TAGE);
        break;
    default:
        break;
    }
}

void SatzJgjPhasenAnsicht::ImportiereDatei(bool spieltage) {
    KvStringW pfad;
    if (!WaehleImportDatei(pfad)) return;
    if (spieltage)
        m_Dok.ImportiereSpieltage(pfad);
    else
        m_Dok.ImportiereErgebnisse(pfad);
}

// ---------------------------------------------------------------------------------------------
// Suche

long long SatzJgjPhasenAnsicht::WndProc(unsigned int message, unsigned long long wParam, long long lParam) {
    // WM_NULL is also 0. Without the first test, a SuchNachricht of 0 would match it and lParam
    // would be read as a pointer to a request.
    if (message != 0 && message == DialogOLDBSuchen::SuchNachricht()) {
        const auto* anfrage = reinterpret_cast<const SuchAnfrage*>(lParam);
        if (!anfrage) return 0;
        Suche(anfrage->Name1, anfrage->Name2, anfrage->VonAnfang);
        return 0;
    }
    return KvAnsicht::WndProc(message, wParam, lParam);
}

// Die Suche geht rundenweise: ein Treffer setzt sie in der Runde danach fort.
void SatzJgjPhasenAnsicht::Suche(const KvStringW& name1, const KvStringW& name2, bool vonAnfang) {
    if (vonAnfang) m_Suchposition = 0;
    int runde = -1;
    SatzJgJRundenPartie* p = m_Dok.SuchePartie(m_Suchposition, name1, name2, runde);
    if (!p) {
        // The next search starts over at the first round, and the dialog is switched to match.
        m_Suchposition = 0;
        m_Suche.SetSucheVonAnfang();
        Melde(L"Kein weiteres Suchergebnis", L"Suche");
        return;
    }
    m_Dok.SetAktuelleRunde(runde);
    m_Steuerung.Rundenauswahl.SetCurSel(runde);
    // Only the current round is laid out, so the round must be set and positioned before
    // p->Rechteck is read below. The scroll range has to follow before the plan can roll to the
    // match.
    PositioniereRunde();
    AktualisiereBereich();
    NeuZeichnen(true);
    // After a hit in the last of six rounds this is 6; the next search finds no such round,
    // reports that there are no more results and returns to 0.
    m_Suchposition = runde + 1;
    RolleNachOben(p->Rechteck.Y);
    UmrandeSuchtreffer(p->Rechteck);
}
