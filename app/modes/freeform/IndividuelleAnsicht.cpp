/*
 * Keeps table rows, rename buttons and the name field in step with the document.
 * PositioniereTabellen is the hub: it lays out m_Zeilen, on which hit testing and field placement
 * rely, and runs at creation and whenever DokumentGeaendert reports a relevant change. Row boxes
 * are in content coordinates, while mouse points, buttons and the field are in window coordinates,
 * so the scroll position is added or subtracted at each crossing. m_Edit holds the row being
 * renamed and m_Rechts the row of the last right click; both are checked against the document
 * before a change is made.
 */
#include "app/modes/freeform/IndividuelleAnsicht.h"

#include "app/modes/freeform/IndividuellDialoge.h"
#include "app/modes/freeform/IndividuellTabelle.h"
#include "app/modes/freeform/IndividuellePhasenAnsicht.h"
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/resources/IndividuellAnsichtenIds.h"
#include "app/shell/kinds/AnsichtAnlegen.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/kinds/ArtRahmen.h"
#include "app/shell/store/TeilnehmerLogo.h"


#include <commctrl.h>

IndividuelleAnsicht::~IndividuelleAnsicht() {
    // Ends the observation even if the window was never created and OnDestroy therefore never ran.
    Beobachte(nullptr);
}

IndividuelleAnsicht::IndividuelleAnsicht(IndividuellesTurnierDok& dok) : m_Dok(dok) {
    SetDokument(&dok);
}

long long IndividuelleAnsicht::OnCreate(CREATESTRUCTW* /*cs*/) {
    Beobachte(&m_Dok);
    m_Kontextmenue.LoadMenuW(MAKEINTRESOURCEW(IDR_IND_KONTEXT), ::GetModuleHandleW(nullptr));
    // The button images must be loaded before PositioniereTabellen below, which creates the
    // buttons with m_KnopfListe.
    LadeUmbenennKnopf(m_Knopfbilder, m_KnopfListe);
    if (m_Feld.Anlegen(m_hWnd, NamensFeldId)) ::SetWindowSubclass(m_Feld.GetHwnd(), &FeldProzedur, Id, 0);
    PositioniereTabellen();
    return 1;
}

// Escape im Namensfeld schließt es ohne Umbenennen.
LRESULT CALLBACK IndividuelleAnsicht::FeldProzedur(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam,
                                                   UINT_PTR /*kennung*/, DWORD_PTR /*daten*/) {
    if (nachricht == WM_KEYDOWN && wParam == VK_ESCAPE) {
        ::SendMessageW(::GetParent(hwnd), WM_COMMAND, MAKEWPARAM(NamensFeldId, EscapeCode), reinterpret_cast<LPARAM>(hwnd));
        // The key is swallowed here; the edit control itself never sees it.
        return 0;
    }
    return ::DefSubclassProc(hwnd, nachricht, wParam, lParam);
}

void IndividuelleAnsicht::OnDestroy() {
    // Stops the observation first, so that no change in the document lays out buttons while they
    // are being destroyed.
    Beobachte(nullptr);
    // The subclass has to go while the field's window still exists, hence before Abbauen.
    if (m_Feld.GetHwnd() && ::IsWindow(m_Feld.GetHwnd())) ::RemoveWindowSubclass(m_Feld.GetHwnd(), &FeldProzedur, Id);
    m_Feld.Abbauen();
    for (auto& knopf : m_Knoepfe)
        if (knopf && ::IsWindow(*knopf)) knopf->DestroyWindow();
    m_Knoepfe.clear();
    m_KnopfIds.clear();
    m_Edit = m_Rechts = Gemerkt();
    KvAnsicht::OnDestroy();
}

bool IndividuelleAnsicht::Sperre() {
    // True tells the caller to stop; the user has then already seen the message.
    if (!m_Dok.IstOpenligaSyncAktiv()) return false;
    ::MessageBoxW(m_hWnd, IndividuellePhasenAnsicht::NurOhneImport, L"Achtung", MB_OK);
    return true;
}

bool IndividuelleAnsicht::GiltNoch(const Gemerkt& g) const {
    const IndividuelleTabelle* t = m_Dok.GetTabelle(g.Tabelle);
    // The index alone is not enough, since another participant may have moved into that row. An
    // empty Gemerkt fails at Reihe = -1.
    return t && g.Reihe >= 0 && static_cast<size_t>(g.Reihe) < t->Reihen.size() &&
           t->Reihen[static_cast<size_t>(g.Reihe)].Name == g.Name;
}

bool IndividuelleAnsicht::ZeileBei(float x, float y, int& tabelle, int& reihe) const {
    // x and y are content coordinates; callers add the scroll position to the mouse point first.
    for (const Zeile& z : m_Zeilen)
        if (z.Box.Contains(x, y)) {
            tabelle = z.Tabelle;
            reihe = z.Reihe;
            return true;
        }
    tabelle = reihe = -1;
    return false;
}

Gdiplus::RectF IndividuelleAnsicht::ZeilenKasten(int tabelle, int reihe) const {
    for (const Zeile& z : m_Zeilen)
        if (z.Tabelle == tabelle && z.Reihe == reihe) return z.Box;
    // An empty box stands for a row that is not laid out.
    return {};
}

HWND IndividuelleAnsicht::GetKnopf(int tabelle) const {
    return tabelle >= 0 && static_cast<size_t>(tabelle) < m_Knoepfe.size() ? static_cast<HWND>(*m_Knoepfe[tabelle])
                                                                          : nullptr;
}

void IndividuelleAnsicht::ZeigeFeld(int tabelle, int reihe) {
    const IndividuelleTabelle* t = m_Dok.GetTabelle(tabelle);
    const Gdiplus::RectF box = ZeilenKasten(tabelle, reihe);
    // An index outside the tables closes the field; NimmNamen relies on this when no row is left
    // to go to.
    if (!t || reihe < 0 || static_cast<size_t>(reihe) >= t->Reihen.size()) return SchliesseFeld();
    m_Edit = {tabelle, reihe, t->Reihen[static_cast<size_t>(reihe)].Name};
    // From content to window coordinates: a box at y = 165 with the view scrolled by 100 puts the
    // field at 65.
    m_Feld.Zeige(static_cast<int>(box.X) - GetScrollPosx(), static_cast<int>(box.Y) - GetScrollPosy(),
                 static_cast<int>(box.Width), static_cast<int>(box.Height), m_Edit.Name);
}

void IndividuelleAnsicht::SchliesseFeld() {
    m_Feld.Verstecke();
    if (m_Feld.GetHwnd()) ::SetWindowTextW(m_Feld.GetHwnd(), L"");
    // Tabelle = -1 is the sign, tested in OnLButtonDown and OnCommand, that no row is being
    // renamed.
    m_Edit = Gemerkt();
}

// Der getippte Name gilt, wenn er nicht leer ist und keinem anderen gehört; weiter: dann zur nächsten Zeile.
bool IndividuelleAnsicht::NimmNamen(bool weiter) {
    // True means the caller may carry on. False keeps a click from opening another row, either
    // because the text was refused or because the row is gone.
    KvStringW text = m_Feld.GetText();
    text.Trim(L" ");
    if (text.getCount() == 0) {
        ::MessageBoxW(m_hWnd, L"Der Name muss mindest 1 Zeichen enthalten", L"Falsche Eingabe", MB_OK);
        return false;
    }
    const bool veraendert = m_Feld.GetHwnd() && ::SendMessageW(m_Feld.GetHwnd(), EM_GETMODIFY, 0, 0) != 0;
    if (!GiltNoch(m_Edit)) {
        // Die Zeile ging, während das Feld offen war: nichts umbenennen.
        SchliesseFeld();
        return false;
    }
    // Die Regel des Dokuments: beschnitten und ohne Unterschied von Groß und Klein.
    if (!m_Dok.IstNameFrei(text, &m_Edit.Name)) {
        // Nothing was typed, so a clash is not the user's doing: no message and no renaming. With
        // weiter set, the field also stays on this row.
        if (!veraendert) return true;
        ::MessageBoxW(m_hWnd, L"Es gibt schon einen Teilnehmer mit dem Namen", L"Name doppelt", MB_OK);
        if (weiter) ::SetFocus(m_Feld.GetHwnd());
        return false;
    }
    // A copy, because m_Edit takes the new name below while the old name is still needed for the
    // renaming and the old position for the step onward.
    const Gemerkt alt = m_Edit;
    // m_Edit follows the new name, otherwise GiltNoch would reject the row at the next check.
    if (m_Dok.BenenneTeilnehmerUm(alt.Name, text)) m_Edit.Name = text;
    if (!weiter) return true;
    // Die nächste Zeile: in derselben Tabelle, sonst die erste der nächsten, nach der letzten die erste überhaupt.
    int t = alt.Tabelle, r = alt.Reihe + 1;
    // Skips empty tables and wraps around. With tables of 4 and 3 rows, the last row gives t = 1,
    // r = 3; that fails, so t = 0, r = 0 is tried and found. The bound ends the search when every
    // table is empty.
    for (int schritt = 0; schritt <= m_Dok.GetAnzahlTabellen(); ++schritt) {
        const IndividuelleTabelle* tab = m_Dok.GetTabelle(t);
        if (tab && static_cast<size_t>(r) < tab->Reihen.size()) break;
        t = t + 1 < m_Dok.GetAnzahlTabellen() ? t + 1 : 0;
        r = 0;
    }
    const Gdiplus::RectF box = ZeilenKasten(t, r);
    // 65 is where PositioniereTabellen starts its first row, so a wrap to the top also scrolls to
    // the top. This must happen before ZeigeFeld, which subtracts the scroll position.
    if (box.Y == 65.0f) SetScrollPos(0, SB_VERT, TRUE);
    ZeigeFeld(t, r);
    return true;
}

long long IndividuelleAnsicht::OnLButtonDown(unsigned long long /*tasten*/, POINT* pt) {
    if (!pt || Sperre()) return 0;
    // An open field is settled first, and a refused name uses up the click. The clicked row is
    // looked up only afterwards, because a renaming can rebuild m_Zeilen.
    if (m_Edit.Tabelle >= 0 && !NimmNamen(false)) return 0;
    int tabelle = -1, reihe = -1;
    if (ZeileBei(static_cast<float>(pt->x + GetScrollPosx()), static_cast<float>(pt->y + GetScrollPosy()), tabelle, reihe))
        ZeigeFeld(tabelle, reihe);
    else
        SchliesseFeld();
    return 0;
}

// Hier gelten Tabellen, Teilnehmer und Logos; die Befehle der Spiele gehören zum Spieltag.
long long IndividuelleAnsicht::OnRButtonDown(unsigned long long /*tasten*/, POINT* pt) {
    HMENU popup = m_Kontextmenue.GetSubMenu(0);
    if (!pt || !popup || Sperre()) return 0;
    for (const unsigned id : {ID_IND_RUNDEN, ID_IND_PARTIE_BEARBEITEN, ID_IND_VERTAUSCHEN})
        ::EnableMenuItem(popup, id, MF_BYCOMMAND | MF_GRAYED);
    // "Partie hinzufügen" und "entfernen" stehen frei, tun hier aber nichts.
    for (const unsigned id : {ID_IND_TABELLEN, ID_IND_TEILNEHMER, ID_IND_PARTIE_HINZU, ID_IND_PARTIE_ENTFERNEN})
        ::EnableMenuItem(popup, id, MF_BYCOMMAND | MF_ENABLED);
    int tabelle = -1, reihe = -1;
    const bool zeile =
        ZeileBei(static_cast<float>(pt->x + GetScrollPosx()), static_cast<float>(pt->y + GetScrollPosy()), tabelle, reihe);
    // Remembered before the menu opens, because the chosen command arrives separately in
    // OnCommand, without the mouse point. A click beside the rows clears the older memory.
    m_Rechts =
        zeile ? Gemerkt{tabelle, reihe, m_Dok.GetTabelle(tabelle)->Reihen[static_cast<size_t>(reihe)].Name}
              : Gemerkt();
    for (const unsigned id : {ID_IND_LOGO, ID_IND_LOGO_WEG})
        ::EnableMenuItem(popup, id, MF_BYCOMMAND | (zeile ? MF_ENABLED : MF_GRAYED));
    // The menu wants screen coordinates; the copy leaves the caller's point unchanged.
    POINT schirm = *pt;
    ::ClientToScreen(m_hWnd, &schirm);
    ::TrackPopupMenu(popup, TPM_BOTTOMALIGN | TPM_LEFTALIGN, schirm.x, schirm.y, 0, m_hWnd, nullptr);
    return 0;
}

long long IndividuelleAnsicht::OnCommand(int id, int code, HWND /*steuerelement*/) {
    if (id == static_cast<int>(NamensFeldId)) {
        // Enter takes the name and moves on to the next row, whereas a click elsewhere goes
        // through NimmNamen(false) and stays.
        if (code == static_cast<int>(NamensFeld::EnterCode) && m_Edit.Tabelle >= 0) {
            NimmNamen(true);
        } else if (code == static_cast<int>(EscapeCode)) {
            SchliesseFeld();
        } else if (code == EN_KILLFOCUS && m_Edit.Tabelle >= 0 &&
                   ::SendMessageW(m_Feld.GetHwnd(), EM_GETMODIFY, 0, 0) != 0) {
            // Verlässt der Fokus das Feld, gilt wieder der Name der Zeile.
            ::SetWindowTextW(m_Feld.GetHwnd(), m_Edit.Name.getCount() ? m_Edit.Name.getData() : L"");
            ::InvalidateRect(m_hWnd, nullptr, FALSE);
        }
        return 0;
    }
    // Button IDs are assigned at run time, so they are searched for here and not in the switch.
    // The position in m_KnopfIds is also the table's index.
    for (size_t t = 0; t < m_KnopfIds.size(); ++t)
        if (id == m_KnopfIds[t]) {
            if (code == BN_CLICKED) BenenneTabelleUm(static_cast<int>(t));
            return 0;
        }
    switch (id) {
    case ID_IND_TABELLEN: {
        DialogTabRunden dialog(&m_Dok, DialogTabRunden::Art::Tabellen);
        dialog.DoModal(m_hWnd);
        // The dialog may have changed the tables, so the row clicked before it is forgotten.
        m_Rechts = Gemerkt();
        break;
    }
    case ID_IND_TEILNEHMER:
        ZeigeTeilnehmerDialog(m_hWnd, m_Dok);
        m_Rechts = Gemerkt();
        break;
    case ID_IND_LOGO:
    case ID_IND_LOGO_WEG:
        Logo(id == ID_IND_LOGO);
        break;
    default:
        break;
    }
    return 0;
}

void IndividuelleAnsicht::BenenneTabelleUm(int tabelle) {
    const IndividuelleTabelle* t = m_Dok.GetTabelle(tabelle);
    HWND knopf = GetKnopf(tabelle);
    if (!t || !knopf) return;
    RECT r{};
    ::GetWindowRect(knopf, &r);
    // The dialog is 444 wide and ends at the button's left edge, but never starts left of 0: a
    // button at 1000 gives 556 to 1000, one at 300 gives 0 to 444.
    const int x = r.left - 444 > 0 ? r.left - 444 : 0;
    DialogIndivNameAendern dialog;
    dialog.Name = t->Name;
    dialog.Platz = RECT{x, r.top, x + 444, r.top + 52};
    // Cancelling or leaving the name unchanged ends here without a message.
    if (dialog.DoModal(m_hWnd) != 1 || dialog.Name == t->Name) return;
    if (m_Dok.BenenneTabelleUm(tabelle, dialog.Name)) return;
    // The document only answers false, so the reason is worked out here: nothing left after
    // trimming, otherwise a name already taken.
    if (teilnehmername::Beschnitten(dialog.Name).getCount() == 0)
        ::MessageBoxW(m_hWnd, L"Der Name muss mindest 1 Zeichen enthalten", L"Falsche Eingabe", MB_OK);
    else
        ::MessageBoxW(m_hWnd, L"Es gibt schon eine Tabelle mit dem Namen", L"Name doppelt", MB_OK);
}

void IndividuelleAnsicht::Logo(bool zuweisen) {
    // Taken over and cleared at once, so each right click serves at most one logo command.
    const Gemerkt zeile = m_Rechts;
    m_Rechts = Gemerkt();
    // The row must still carry the name and the participant must still exist; after that only the
    // name is used, no index.
    if (!GiltNoch(zeile) || !m_Dok.FindeTeilnehmer(zeile.Name)) return;
    KvStringW liste;
    int icon = -1;
    if (WaehleTeilnehmerLogo(zeile.Name, zuweisen, liste, icon)) m_Dok.SetzeLogo(zeile.Name, liste, icon);
}

int IndividuelleAnsicht::ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion,
                                      RECT* rollen, RECT* clip) {
    // The field was placed for the old scroll position. Closing it discards typed text without
    // renaming anyone.
    SchliesseFeld();
    InvalidateRect(nullptr, TRUE);
    // Die Knöpfe der Tabellen rollen mit.
    KvAnsicht::ScrollWindow(dx, dy, merkmale | SW_SCROLLCHILDREN, update, updateRegion, rollen, clip);
    return 2;
}

void IndividuelleAnsicht::DokumentGeaendert(unsigned was) {
    // was is a set of bits; changes that touch neither tables, names nor legend cost no new
    // layout.
    if (!(was & (aenderung::Tabelle | aenderung::Namen | aenderung::Legende))) return;
    PositioniereTabellen();
    if (m_hWnd) ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

individuellbild::TabellenInhalt IndividuelleAnsicht::Inhalt() const {
    individuellbild::TabellenInhalt inhalt;
    inhalt.Modus = m_Dok.GetTabellenModus();
    inhalt.Einheit = m_Dok.GetEinheit();
    // These pointers lead into the document, so the content is built anew for each use and not
    // kept.
    for (int t = 0; t < m_Dok.GetAnzahlTabellen(); ++t) inhalt.Tabellen.push_back(m_Dok.GetTabelle(t));
    // Nach dem Namen, nicht über einen gemerkten Zeiger: das Dokument darf seine Listen umbauen.
    inhalt.TeilnehmerVon = [&dok = m_Dok](const KvStringW& name) { return dok.FindeTeilnehmer(name); };
    inhalt.Legende = &m_Dok.GetLegende();
    return inhalt;
}

void IndividuelleAnsicht::PositioniereTabellen() {
    // Without a window there is no parent for the buttons and no range to set.
    if (!m_hWnd) return;
    m_Zeilen.clear();
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    // Worked example with 4 rows in the first table: they lie at 65, 115, 165 and 215, y ends at
    // 265, and the gap of 90 puts the next table's first row at 355.
    float y = 65;
    for (int t = 0; t < m_Dok.GetAnzahlTabellen(); ++t) {
        // The button sits 63 above its table's first row: at 2 for the first table when not
        // scrolled, at 292 for a table starting at 355.
        const int knopfY = static_cast<int>(y) - sy - 63;
        if (static_cast<size_t>(t) >= m_Knoepfe.size()) {
            // Die Kennung bleibt beim Knopf, bis seine Tabelle geht.
            const long long id = m_Kennungen.GetId();
            // Held by pointer so that the button object keeps its address when m_Knoepfe grows.
            auto knopf = std::make_unique<KvButton>();
            ErzeugeUmbenennKnopf(*knopf, m_hWnd, id, -sx, knopfY, m_KnopfListe);
            m_Knoepfe.push_back(std::move(knopf));
            m_KnopfIds.push_back(id);
        } else {
            m_Knoepfe[static_cast<size_t>(t)]->MoveWindow(-sx, knopfY, 32, 32, TRUE);
        }
        for (size_t r = 0; r < m_Dok.GetTabelle(t)->Reihen.size(); ++r) {
            m_Zeilen.push_back({t, static_cast<int>(r), Gdiplus::RectF(5, y, 300, 50)});
            y += 50;
        }
        y += 90;
    }
    // Surplus buttons go from the end, and their IDs are given back for reuse. m_Knoepfe and
    // m_KnopfIds must shrink together, as they share their index.
    while (m_Knoepfe.size() > static_cast<size_t>(m_Dok.GetAnzahlTabellen())) {
        if (::IsWindow(*m_Knoepfe.back())) m_Knoepfe.back()->DestroyWindow();
        m_Kennungen.LoescheId(static_cast<unsigned long long>(m_KnopfIds.back()));
        m_Knoepfe.pop_back();
        m_KnopfIds.pop_back();
    }
    SIZE groesse = individuellbild::TabellenGroesse(Inhalt());
    SetClientRange(&groesse);
    m_Dok.MerkeTabellenGroesse(groesse);
}

long long IndividuelleAnsicht::WM_Paint(HWND hwnd) {
    IndividuellTabelle::Male(*this, hwnd, Inhalt());
    return 0;
}

IndividuelleAnsicht* ErzeugeIndividuelleAnsicht(ArtRahmen& rahmen, TurnierSlot slot,
                                                IndividuellesTurnierDok& dok) {
    // Mode 3 shows no tables, so null here is not a failure.
    if (dok.GetTabellenModus() > 2) return nullptr;
    OffeneArt& art = rahmen.GetOffeneArt(slot);
    auto ansicht = LegeAnsichtAn<IndividuelleAnsicht>(art, dok);
    if (!ansicht) return nullptr;
    // Die Tabellen mit Wertungsspalten (Modus 1 und 2) beginnen breiter als die Beschreibung sagt.
    const ArtBereich& anfang = TurnierArten::Art(slot).Bereich;
    // Only a starting width; after docking it is replaced by the width of the laid-out content.
    const int breite = dok.GetTabellenModus() == 0 ? anfang.Breite : IndividuelleAnsicht::BreiteMitWertung;
    const unsigned long stil = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER;
    if (!ansicht->Create(L"ZiDezedirAnsicht", 0, L"", stil, 0, 0, breite, anfang.Hoehe, rahmen.Eltern(),
                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(anfang.Id))))
        return nullptr;
    if (!rahmen.DockeRechtsAn(*ansicht)) {
        // The window already exists at this point and is destroyed explicitly before the object is
        // dropped.
        ansicht->DestroyWindow();
        return nullptr;
    }
    // Lays out again after docking, so that the range read next gives the content width; the
    // docked area becomes 20 wider than that.
    ansicht->PositioniereTabellen();
    SIZE groesse{};
    ansicht->GetClientRange(&groesse);
    rahmen.SetzeAndockBreite(*ansicht, groesse.cx + 20);
    // Fetched before the move, which empties ansicht. From then on art.Bereich owns the view, and
    // the returned pointer must not be deleted.
    IndividuelleAnsicht* zeiger = ansicht.get();
    art.Bereich = std::move(ansicht);
    return zeiger;
}
