/*
 * Runs the modal dialogs of the individual plan: participants and their table rows, the lists of
 * tables and rounds, the choice of matches that count, and the fields of a single match. The
 * dialogs for participants, tables, rounds and counting matches write each step to the document at
 * once and then bring their lists up to date, so closing them undoes nothing. The two name dialogs
 * and the match dialog only hand values over in fields that the caller sets before DoModal and
 * reads afterwards. Entries for tables, rounds and matches carry their document index as item
 * data, because a position in a list need not be the document's position.
 */
#include "app/modes/freeform/IndividuellDialoge.h"

#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/resources/IndividuellAnsichtenIds.h"
#include "app/resources/ListenDialogeIds.h"
#include "app/shell/store/TeilnehmerSpeicher.h"
#include "app/shell/views/DialogFelder.h"
#include "app/shell/views/Zeichenvorrat.h"

#include "gantrel/base/KvTime.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

using namespace dialogfelder;

namespace {

constexpr const wchar_t* TitelBelegt = L"Teilnehmer belegt";
// Shown once after a whole batch by both Loeschen and Entfernen, whichever document call refused;
// the names that were not refused are already processed by then.
constexpr const wchar_t* TextInPartie =
    L"Eine oder mehrere Teilnehmer sind schon in einer Partie und konnten nicht gelöscht werden. Bitte Teilnehmer "
    L"erst aus allen Partien entfernen";

// LR_SHARED leaves the icon with the system, so callers must not destroy the handle. If loading
// fails the result is null.
HICON Symbol(int id) {
    return static_cast<HICON>(
        ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, 16, 16, LR_SHARED));
}

KvStringW Eingabe(KvEdit& edit) {
    return edit.GetWindowTextW();
}

} // namespace

// ---------------------------------------------------------------------------------------------- Name ändern

DialogIndivNameAendern::DialogIndivNameAendern() : KvDialog(IDD_IND_NAMEAENDERN) {}

// Name and Platz must be set before DoModal. Platz is in screen coordinates with right and bottom
// edges, while MoveWindow wants width and height, hence the differences.
long long DialogIndivNameAendern::OnInitDialog(LPARAM /*lParam*/) {
    Binde(*this, {{&m_Name, IDC_IND_NAME}});
    m_Name.SetWindowTextW(Name);
    MoveWindow(Platz.left, Platz.top, Platz.right - Platz.left, Platz.bottom - Platz.top, TRUE);
    return 1;
}

// Only the IDC_IND_ANLEGEN button takes the text over. Cancelling leaves Name as the caller set
// it, which is how DialogIndivTeilnehmer::Aendern recognises an unchanged name without looking at
// the result of DoModal.
long long DialogIndivNameAendern::OnCommand(int id, int /*code*/, HWND /*steuerelement*/) {
    if (id == IDC_IND_ANLEGEN) {
        Name = Eingabe(m_Name);
        EndDialog(1);
    } else if (id == IDCANCEL) {
        EndDialog(IDCANCEL);
    }
    return 0;
}

// Names the same controls as Binde in OnInitDialog; a control added there belongs here too.
void DialogIndivNameAendern::OnDestroy() {
    Loese({&m_Name});
}

// ---------------------------------------------------------------------------------------------- Name wählen

DialogTeilnehmerhinzu::DialogTeilnehmerhinzu() : KvDialog(IDD_IND_TLNHINZU) {}

long long DialogTeilnehmerhinzu::OnInitDialog(LPARAM /*lParam*/) {
    // Without an offer the dialog ends with -1. The caller Neu accepts only 1, so this counts as a
    // cancel.
    if (!Angebot) {
        EndDialog(-1);
        return 1;
    }
    Binde(*this, {{&m_Name, IDC_IND_NAME}, {&m_Liste, IDC_IND_LISTE}});
    for (const KvStringW& name : *Angebot)
        m_Liste.AddString(name);
    return 1;
}

long long DialogTeilnehmerhinzu::OnCommand(int id, int code, HWND /*steuerelement*/) {
    switch (id) {
    case IDOK:
        // The text of the edit field is the result, not the list selection, so a name that is not
        // on offer can be entered as well.
        Gewaehlt = Eingabe(m_Name);
        EndDialog(1);
        break;
    case IDCANCEL:
        Gewaehlt = L"";
        EndDialog(2);
        break;
    case IDC_IND_NAME:
        if (code == EN_CHANGE) {
            // Looks from the start of the list for the first entry beginning with the typed text
            // and scrolls to it without selecting it; without a match the list stays where it is.
            const int i = m_Liste.FindString(-1, Eingabe(m_Name));
            if (i >= 0) m_Liste.SetTopindex(i);
        }
        break;
    case IDC_IND_LISTE:
        if (code == LBN_SELCHANGE && m_Liste.GetCurSel() >= 0) {
            // A click copies the entry into the edit field, since only that field is read on IDOK.
            // The text is then fully selected, so the next key replaces it.
            m_Name.SetWindowTextW(m_Liste.GetText(m_Liste.GetCurSel()));
            ::SendMessageW(m_Name, EM_SETSEL, 0, -1);
        }
        break;
    default:
        break;
    }
    return 0;
}

void DialogTeilnehmerhinzu::OnDestroy() {
    Loese({&m_Name, &m_Liste});
}

// ---------------------------------------------------------------------------------------------- Teilnehmer

DialogIndivTeilnehmer::DialogIndivTeilnehmer(IndividuellesTurnierDok* dok, std::vector<KvStringW> namen)
    : m_pDok(dok), m_Namen(std::move(namen)) {}

// The base class runs first, because the controls used from here on are not bound in this method.
// Without a document the lists stay empty and the four action buttons stay locked.
long long DialogIndivTeilnehmer::OnInitDialog(LPARAM lParam) {
    DialogTeilnehmer::OnInitDialog(lParam);
    m_ZuTabelle.SetIcon(Symbol(IDI_IND_HERAUS));
    for (KvButton* k : {&m_ZuTabelle, &m_Entfernen, &m_Loeschen, &m_Aendern})
        k->EnableWindow(FALSE);
    if (!m_pDok) return 1;
    for (int i = 0; i < m_pDok->GetAnzahlTeilnehmer(); ++i)
        m_Teilnehmer.AddString(m_pDok->GetTeilnehmer(i)->Name);
    // The item data keeps the table's index in the document. The loop after it looks for the entry
    // with index 0 and selects it wherever it landed in the combo box; without tables nothing is
    // selected and FuelleReihen leaves the rows empty.
    for (int t = 0; t < m_pDok->GetAnzahlTabellen(); ++t)
        m_Tabelle.SetItemData(m_Tabelle.AddString(m_pDok->GetTabelle(t)->Name), t);
    for (int i = 0; i < m_Tabelle.GetCount(); ++i)
        if (m_Tabelle.GetItemData(i) == 0) m_Tabelle.SetCurSel(i);
    FuelleReihen();
    ZeigeAnzahl();
    return 1;
}

// The participant list and the row list exclude each other: a selection in one clears the other
// and frees only the buttons that work on it. Ids not handled here go to the base class.
long long DialogIndivTeilnehmer::OnCommand(int id, int code, HWND steuerelement) {
    switch (id) {
    case IDC_TN_NEU:
        if (code == BN_CLICKED) Neu();
        break;
    case IDC_TN_AENDERN:
        Aendern();
        break;
    case IDC_TN_LOESCHEN:
        Loeschen();
        break;
    case IDC_TN_ZUTABELLE:
        if (code == BN_CLICKED) ZuTabelle();
        break;
    case IDC_TN_ENTFERNEN:
        if (code == BN_CLICKED) Entfernen();
        break;
    case IDC_TN_TABELLE:
        if (code == CBN_SELCHANGE) {
            FuelleReihen();
            m_Suche.SetWindowTextW(L"");
            m_Suche.SetFocus();
        }
        break;
    case IDC_TN_SUCHE:
        // Text in the search field scrolls to the first participant beginning with it, or clears
        // the selection if there is none. Either way the action buttons lock until an entry is
        // clicked again.
        if (code == EN_CHANGE && Eingabe(m_Suche).getCount()) {
            const int i = m_Teilnehmer.FindString(-1, Eingabe(m_Suche));
            if (i >= 0)
                m_Teilnehmer.SetTopindex(i);
            else
                m_Teilnehmer.SetSel(FALSE, -1);
            m_Reihen.SetSel(FALSE, -1);
            for (KvButton* k : {&m_ZuTabelle, &m_Entfernen, &m_Loeschen, &m_Aendern})
                k->EnableWindow(FALSE);
        } else if (code == EN_CHANGE || code == EN_SETFOCUS) {
            Zuruecksetzen(true);
            m_Reihen.SetSel(FALSE, -1);
        }
        break;
    case IDC_TN_TEILNEHMER:
        if (code == LBN_SELCHANGE) {
            for (KvButton* k : {&m_ZuTabelle, &m_Loeschen, &m_Aendern})
                k->EnableWindow(TRUE);
            m_Entfernen.EnableWindow(FALSE);
            m_Reihen.SetSel(FALSE, -1);
        }
        break;
    case IDC_TN_REIHEN:
        if (code == LBN_SELCHANGE) {
            // The same condition as in Entfernen: in table mode 3 no row can be taken out.
            m_Entfernen.EnableWindow(m_pDok && m_pDok->GetTabellenModus() != 3);
            for (KvButton* k : {&m_ZuTabelle, &m_Loeschen, &m_Aendern})
                k->EnableWindow(FALSE);
            m_Teilnehmer.SetSel(FALSE, -1);
        }
        break;
    default:
        return DialogTeilnehmer::OnCommand(id, code, steuerelement);
    }
    return 0;
}

// Returns names instead of list indices, because the callers delete entries while they go through
// the result. With entries 1 and 3 selected, deleting 1 would move the other to 2, while its name
// still finds it. Nothing selected, or an error value below zero, gives an empty vector.
std::vector<KvStringW> DialogIndivTeilnehmer::Gewaehlte(KvListBox& liste) {
    std::vector<KvStringW> namen;
    const int n = liste.GetSelCount();
    if (n <= 0) return namen;
    std::vector<int> indizes(static_cast<size_t>(n));
    liste.GetSelItems(n, indizes.data());
    for (int i : indizes)
        namen.push_back(liste.GetText(i));
    return namen;
}

void DialogIndivTeilnehmer::Zuruecksetzen(bool entfernenAuch) {
    for (KvButton* k : {&m_ZuTabelle, &m_Loeschen, &m_Aendern})
        k->EnableWindow(FALSE);
    if (entfernenAuch) m_Entfernen.EnableWindow(FALSE);
    // With index -1 the call applies to all entries of a multiple-selection list, so this
    // deselects everything.
    m_Teilnehmer.SetSel(FALSE, -1);
}

// Nach jeder Aktion: Reihen und Anzahl neu, Knöpfe gesperrt, Auswahl und Suche leer.
void DialogIndivTeilnehmer::Abschluss(bool entfernenAuch) {
    FuelleReihen();
    ZeigeAnzahl();
    Zuruecksetzen(entfernenAuch);
    m_Suche.SetWindowTextW(L"");
    m_Suche.SetFocus();
}

void DialogIndivTeilnehmer::ZeigeAnzahl() {
    KvStringW text;
    text.Format(L"%d", m_pDok ? m_pDok->GetAnzahlTeilnehmer() : 0);
    m_Anzahl.SetWindowTextW(text);
}

// Shows the rows of the selected table. The selected position is first turned into the document
// index through the item data; with no selection or no such table the list stays empty.
void DialogIndivTeilnehmer::FuelleReihen() {
    m_Reihen.ResetContent();
    if (!m_pDok || m_Tabelle.GetCurSel() < 0) return;
    const IndividuelleTabelle* t = m_pDok->GetTabelle(static_cast<int>(m_Tabelle.GetItemData(m_Tabelle.GetCurSel())));
    if (!t) return;
    for (size_t r = 0; r < t->Reihen.size(); ++r)
        m_Reihen.SetItemData(m_Reihen.AddString(t->Reihen[r].Name), static_cast<long long>(r));
}

void DialogIndivTeilnehmer::Neu() {
    m_Suche.SetWindowTextW(L"");
    Zuruecksetzen(false);
    DialogTeilnehmerhinzu wahl;
    wahl.Angebot = &m_Namen;
    // Both a cancel and an empty name end here, before the document is touched.
    if (wahl.DoModal(m_hWnd) != 1 || wahl.Gewaehlt.getCount() == 0) return;
    // FindStringExact ignores case, so "anna" is not added when "Anna" is already listed. After a
    // successful add the last participant is read back from the document, which relies on new ones
    // being appended at the end.
    if (m_pDok && m_Teilnehmer.FindStringExact(-1, wahl.Gewaehlt) < 0 &&
        m_pDok->FuegeTeilnehmerHinzu(wahl.Gewaehlt))
        m_Teilnehmer.AddString(m_pDok->GetTeilnehmer(m_pDok->GetAnzahlTeilnehmer() - 1)->Name);
    ZeigeAnzahl();
    m_Suche.SetFocus();
}

void DialogIndivTeilnehmer::Aendern() {
    if (!m_pDok) return;
    const std::vector<KvStringW> namen = Gewaehlte(m_Teilnehmer);
    if (namen.empty()) return;
    // The rename dialog takes a single name, so a multiple selection is turned down before it
    // opens.
    if (namen.size() > 1) {
        ::MessageBoxW(m_hWnd, L"Name ändern nur mit einfacher Auswahl möglich", L"zuviel Teilnehmer gewählt",
                      MB_OK);
        return;
    }
    RECT knopf{};
    ::GetWindowRect(m_Aendern, &knopf);
    DialogIndivNameAendern dialog;
    dialog.Name = namen[0];
    // Places the rename dialog over the button: its top left corner is the button's, and it is 445
    // wide and 52 high.
    dialog.Platz = {knopf.left, knopf.top, knopf.left + 445, knopf.top + 52};
    dialog.DoModal(m_hWnd);
    const KvStringW neu = teilnehmername::Beschnitten(dialog.Name);
    // An empty or unchanged name renames nothing. This also covers a cancelled dialog, where Name
    // still holds the old one.
    if (neu.getCount() && !(neu == namen[0])) {
        // Ein Name, den schon ein anderer trägt, bliebe doppelt: die Tabellenzeilen und Spiele fänden nur
        // noch den ersten.
        if (!m_pDok->BenenneTeilnehmerUm(namen[0], neu)) {
            ::MessageBoxW(m_hWnd, L"Es gibt schon einen Teilnehmer mit dem Namen", L"Name doppelt",
                          MB_OK | MB_ICONINFORMATION);
        } else {
            // The old entry goes before the new one comes. FindStringExact ignores case, so after
            // a change from "anna" to "Anna" the reverse order could delete the new entry.
            m_Teilnehmer.DeleteString(m_Teilnehmer.FindStringExact(-1, namen[0]));
            m_Teilnehmer.AddString(neu);
        }
    }
    Abschluss(false);
}

void DialogIndivTeilnehmer::Loeschen() {
    if (!m_pDok) return;
    bool abgelehnt = false;
    for (const KvStringW& name : Gewaehlte(m_Teilnehmer)) {
        // LoescheTeilnehmer is tried only when the participant is in no match. A refusal from
        // either call skips this name alone; the loop goes on and one message follows at the end.
        if (m_pDok->IstTeilnehmerInPartie(name) || !m_pDok->LoescheTeilnehmer(name)) {
            abgelehnt = true;
            continue;
        }
        m_Teilnehmer.DeleteString(m_Teilnehmer.FindStringExact(-1, name));
    }
    if (abgelehnt) ::MessageBoxW(m_hWnd, TextInPartie, TitelBelegt, MB_OK);
    Abschluss(true);
}

void DialogIndivTeilnehmer::ZuTabelle() {
    if (!m_pDok) return;
    // With no table selected, -1 is passed to the document in place of an index.
    const int tabelle = m_Tabelle.GetCurSel() < 0 ? -1 : static_cast<int>(m_Tabelle.GetItemData(m_Tabelle.GetCurSel()));
    bool abgelehnt = false;
    for (const KvStringW& name : Gewaehlte(m_Teilnehmer)) {
        // Asks without naming a table: whoever already has a row somewhere is refused, so a move
        // to another table needs Entfernen first.
        if (m_pDok->IstTeilnehmerInTabelle(name)) {
            abgelehnt = true;
            continue;
        }
        if (m_Reihen.FindStringExact(-1, name) < 0) m_pDok->SetzeInTabelle(name, tabelle);
    }
    if (abgelehnt)
        ::MessageBoxW(m_hWnd, L"Eine oder mehrere Teilnehmer waren schon einer Tabelle zugeordnet", TitelBelegt,
                      MB_OK);
    Abschluss(true);
}

void DialogIndivTeilnehmer::Entfernen() {
    if (!m_pDok || m_pDok->GetTabellenModus() == 3) return;
    bool abgelehnt = false;
    for (const KvStringW& name : Gewaehlte(m_Reihen))
        if (!m_pDok->EntferneAusTabelle(name)) abgelehnt = true;
    if (abgelehnt) ::MessageBoxW(m_hWnd, TextInPartie, TitelBelegt, MB_OK);
    Abschluss(true);
}

// Copies the stored names into a vector owned by the dialog, where Neu offers them for choosing.
// Without a Zeichenvorrat the offer is empty, but names can still be typed. The result of DoModal
// is not needed, because the dialog changes the document directly.
void ZeigeTeilnehmerDialog(HWND besitzer, IndividuellesTurnierDok& dok) {
    KvArray<KvStringW> gespeichert(20);
    if (Zeichenvorrat* vorrat = Zeichenvorrat::Get()) vorrat->GetSpeicher().HoleTeilnehmerNamen(gespeichert);
    std::vector<KvStringW> namen;
    for (long long i = 0; i < gespeichert.GetAnzahlElemente(); ++i) namen.push_back(gespeichert[i]);
    DialogIndivTeilnehmer dialog(&dok, std::move(namen));
    dialog.DoModal(besitzer);
}

// ---------------------------------------------------------------------------------------------- Tabellen, Runden

DialogTabRunden::DialogTabRunden(IndividuellesTurnierDok* dok, Art art)
    : KvDialog(IDD_IND_TABRUNDEN), m_pDok(dok), m_Art(art) {}

long long DialogTabRunden::OnInitDialog(LPARAM /*lParam*/) {
    Binde(*this, {{&m_Name, IDC_IND_NAME},
                  {&m_Liste, IDC_IND_LISTE},
                  {&m_Loeschen, IDC_IND_LOESCHEN},
                  {&m_Anlegen, IDC_IND_ANLEGEN},
                  {&m_Aendern, IDC_IND_AENDERN},
                  {&m_Insert, IDC_IND_INSERT}});
    Sperre(false, false, false);
    Fuelle();
    return 1;
}

void DialogTabRunden::OnDestroy() {
    Loese({&m_Name, &m_Liste, &m_Loeschen, &m_Anlegen, &m_Aendern, &m_Insert});
}

// Returns 0 without a document. Fuelle depends on this, since NameVon uses the document without
// checking it.
int DialogTabRunden::Anzahl() const {
    if (!m_pDok) return 0;
    return m_Art == Art::Tabellen ? m_pDok->GetAnzahlTabellen() : m_pDok->GetAnzahlAktuelleRunden();
}

// Needs a document and an index below Anzahl(). For rounds, each kind other than Fussball reads
// the ice hockey rounds.
KvStringW DialogTabRunden::NameVon(int i) const {
    if (m_Art == Art::Tabellen) return m_pDok->GetTabelle(i)->Name;
    if (m_pDok->GetRundenArt() == RundenArt::Fussball) return m_pDok->GetRunde(i)->Name;
    return m_pDok->GetEHRunde(i)->Name;
}

void DialogTabRunden::Fuelle() {
    m_Liste.ResetContent();
    // The item data is the index in the document; Anlegen, Aendern and Loeschen pass it on, so the
    // list has to be refilled whenever indices shift.
    for (int i = 0; i < Anzahl(); ++i)
        m_Liste.SetItemData(m_Liste.AddString(NameVon(i)), i);
}

// Loeschen shares the flag of Aendern, as both need a selected entry. Insert stays locked for
// tables whatever is passed.
void DialogTabRunden::Sperre(bool anlegen, bool aendern, bool insert) {
    m_Anlegen.EnableWindow(anlegen);
    m_Aendern.EnableWindow(aendern);
    m_Loeschen.EnableWindow(aendern);
    m_Insert.EnableWindow(insert && m_Art == Art::Runden);
}

// Serves both buttons. With einfuegen it inserts a round at the selected one; otherwise it
// finishes a rename if m_Umbenennen holds an index, and if not it adds a new table or round.
void DialogTabRunden::Anlegen(bool einfuegen) {
    // The selection must be read before the next line clears it, because inserting needs it as the
    // position.
    const int gewaehlt = m_Liste.GetCurSel() < 0 ? -1 : static_cast<int>(m_Liste.GetItemData(m_Liste.GetCurSel()));
    m_Liste.SetCurSel(-1);
    Sperre(false, false, false);
    if (!m_pDok) return;
    const KvStringW text = teilnehmername::Beschnitten(Eingabe(m_Name));
    // Wie die Liste: ein Name, der sich nur in Groß und Klein unterscheidet, ist derselbe.
    const int gleich = m_Liste.FindStringExact(-1, text);
    // The order of the conditions protects NameVon: it is reached only when an existing entry's
    // index equals m_Umbenennen, which therefore cannot be -1.
    const bool eigenerName = gleich >= 0 && static_cast<int>(m_Liste.GetItemData(gleich)) == m_Umbenennen &&
                             m_Art == Art::Runden && NameVon(m_Umbenennen) == text;
    // "Insert" beendet ein offenes Umbenennen immer, auch mit leerem oder doppeltem Text.
    if (einfuegen) m_Umbenennen = -1;
    // A duplicate leaves the document untouched. With the Anlegen button m_Umbenennen is kept, so
    // the next attempt with another name still renames the same entry.
    if (gleich >= 0 && !eigenerName) {
        ::MessageBoxW(m_hWnd,
                      m_Art == Art::Tabellen ? L"Es gibt schon eine Tabelle mit dem Namen"
                                             : L"Es gibt schon eine Runde mit dem Namen",
                      L"Name doppelt", MB_OK);
        return;
    }
    if (einfuegen) {
        if (text.getCount() && gewaehlt >= 0) m_pDok->FuegeRundeEin(gewaehlt, text);
    } else if (m_Umbenennen >= 0) {
        if (!eigenerName)
            m_Art == Art::Tabellen ? m_pDok->BenenneTabelleUm(m_Umbenennen, text)
                                   : m_pDok->BenenneRundeUm(m_Umbenennen, text);
        m_Umbenennen = -1;
    } else if (text.getCount()) {
        if (m_Art == Art::Tabellen)
            m_pDok->FuegeTabelleHinzu(text);
        else
            m_pDok->FuegeRundeHinzu(text);
    }
    // Refilling assigns the indices anew after an insertion and brings back a round that Aendern
    // took out of the list.
    Fuelle();
    if (m_Art == Art::Tabellen) {
        m_Name.SetWindowTextW(L"");
        m_Name.SetFocus();
    }
}

// Only prepares the rename: it remembers the document index and puts the name into the edit field.
// The document changes later, in Anlegen.
void DialogTabRunden::Aendern() {
    const int sel = m_Liste.GetCurSel();
    if (sel < 0) return;
    m_Umbenennen = static_cast<int>(m_Liste.GetItemData(sel));
    const KvStringW name = m_Liste.GetText(sel);
    // Without its own entry in the list, a round can change from "finale" to "Finale" and not be
    // taken for a duplicate. The name had to be read before this. The other entries keep their
    // document index in the item data.
    if (m_Art == Art::Runden) m_Liste.DeleteString(sel);
    m_Liste.SetCurSel(-1);
    m_Anlegen.EnableWindow(TRUE);
    m_Aendern.EnableWindow(FALSE);
    m_Loeschen.EnableWindow(FALSE);
    m_Insert.EnableWindow(m_Art == Art::Runden);
    m_Name.SetWindowTextW(name);
    m_Name.SetFocus();
}

void DialogTabRunden::Loeschen() {
    const int sel = m_Liste.GetCurSel();
    Sperre(false, false, false);
    // Deleting can shift the indices, so a remembered rename could hit a different entry; it is
    // dropped even if the deletion is refused.
    m_Umbenennen = -1;
    if (!m_pDok || sel < 0) return;
    const int index = static_cast<int>(m_Liste.GetItemData(sel));
    if (m_Art == Art::Tabellen) {
        if (!m_pDok->LoescheTabelle(index))
            ::MessageBoxW(m_hWnd,
                          L"Das Löschen der Tabelle ist nicht möglich da mindest ein Teilnehmer noch in einer Partie ist",
                          L"Tabelle löschen", MB_OK);
    } else if (!m_pDok->LoescheRunde(index)) {
        ::MessageBoxW(m_hWnd,
                      L"Das Löschen der Runde ist nicht möglich, da es noch mindest eine Partie gibt die als fertig "
                      L"markiert ist. Bitte erst alle Partien auf offen stellen",
                      L"Runde löschen", MB_OK);
    }
    Fuelle();
}

long long DialogTabRunden::OnCommand(int id, int code, HWND /*steuerelement*/) {
    switch (id) {
    case IDOK:
    case IDCANCEL:
        // Both buttons end with the same result, because every change is already in the document.
        EndDialog(1);
        break;
    case IDC_IND_ANLEGEN:
        Anlegen(false);
        break;
    case IDC_IND_INSERT:
        Anlegen(true);
        break;
    case IDC_IND_AENDERN:
        Aendern();
        break;
    case IDC_IND_LOESCHEN:
        Loeschen();
        break;
    case IDC_IND_NAME:
        // Das Feld bekommt den Fokus: erst ein Text gibt die Knöpfe wieder frei.
        if (code == EN_SETFOCUS) {
            if (m_Art == Art::Tabellen) m_Liste.SetCurSel(-1);
            Sperre(false, false, false);
        }
        if (code == EN_CHANGE && Eingabe(m_Name).getCount()) {
            if (m_Art == Art::Tabellen) m_Liste.SetCurSel(-1);
            m_Anlegen.EnableWindow(TRUE);
            m_Aendern.EnableWindow(FALSE);
            m_Loeschen.EnableWindow(FALSE);
            // Insert needs a selected round and a text. For rounds the selection therefore
            // survives the move into the name field, while for tables it is cleared above.
            m_Insert.EnableWindow(m_Art == Art::Runden && m_Liste.GetCurSel() >= 0);
        }
        break;
    case IDC_IND_LISTE:
        if (code == LBN_SELCHANGE) {
            const int sel = m_Liste.GetCurSel();
            m_Name.SetWindowTextW(L"");
            m_Liste.SetCurSel(sel);
            Sperre(false, true, false);
        }
        break;
    default:
        break;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------- Partien zu Tabelle

DialogPartie2Tabelle::DialogPartie2Tabelle(IndividuellesTurnierDok* dok)
    : KvDialog(IDD_IND_PARTIE2TABELLE), m_pDok(dok) {}

long long DialogPartie2Tabelle::OnInitDialog(LPARAM /*lParam*/) {
    Binde(*this, {{&m_Relevant, IDC_IND_LISTE},
                  {&m_NichtRelevant, IDC_IND_NICHTRELEVANT},
                  {&m_Runde, IDC_IND_RUNDE},
                  {&m_Heraus, IDC_IND_HERAUS},
                  {&m_Hinein, IDC_IND_HINEIN}});
    m_Heraus.SetIcon(Symbol(IDI_IND_HERAUS));
    m_Hinein.SetIcon(Symbol(IDI_IND_HINEIN));
    // Only table modes 0 to 2 are handled; in others the round list and both match lists stay
    // empty.
    if (!m_pDok || m_pDok->GetTabellenModus() > 2) return 1;
    for (int r = 0; r < m_pDok->GetAnzahlAktuelleRunden(); ++r) {
        const KvStringW name = m_pDok->GetRundenArt() == RundenArt::Fussball ? m_pDok->GetRunde(r)->Name
                                                                             : m_pDok->GetEHRunde(r)->Name;
        m_Runde.SetItemData(m_Runde.AddString(name), r);
    }
    m_Runde.SetCurSel(0);
    Fuelle(true);
    return 1;
}

void DialogPartie2Tabelle::OnDestroy() {
    Loese({&m_Relevant, &m_NichtRelevant, &m_Runde, &m_Heraus, &m_Hinein});
}

// Sorts the matches of the selected round into the two lists by whether they count. The number is
// the document index and starts at 0, so the first match reads "Partie 0: A gegen B". It appears
// only in the first filling; after a change of round or a move the text has no number.
void DialogPartie2Tabelle::Fuelle(bool mitNummer) {
    m_Relevant.ResetContent();
    m_NichtRelevant.ResetContent();
    if (!m_pDok || m_pDok->GetTabellenModus() > 2 || m_Runde.GetCurSel() < 0) return;
    const int runde = static_cast<int>(m_Runde.GetItemData(m_Runde.GetCurSel()));
    for (int m = 0; m < std::max(0, m_pDok->GetAnzahlPartien(runde)); ++m) {
        IndividuellesTurnierDok::SpielSicht s;
        if (!m_pDok->GetSpiel(runde, m, s)) continue;
        KvStringW text;
        // Format takes a variable argument list, so the strings have to be passed explicitly as
        // character pointers.
        if (mitNummer)
            text.Format(L"Partie %d: %s gegen %s", m, static_cast<const wchar_t*>(s.Heim),
                        static_cast<const wchar_t*>(s.Gast));
        else
            text.Format(L"%s gegen %s", static_cast<const wchar_t*>(s.Heim), static_cast<const wchar_t*>(s.Gast));
        KvListBox& liste = s.InTabelle ? m_Relevant : m_NichtRelevant;
        liste.SetItemData(liste.AddString(text), m);
    }
}

// Marks the selected matches of one list as counting or not. The loop changes only the document,
// so list positions and item data stay valid until Fuelle rebuilds both lists.
void DialogPartie2Tabelle::Verschiebe(KvListBox& von, bool zaehlt) {
    if (!m_pDok || m_Runde.GetCurSel() < 0) return;
    const int runde = static_cast<int>(m_Runde.GetItemData(m_Runde.GetCurSel()));
    const int n = von.GetSelCount();
    if (n > 0) {
        std::vector<int> indizes(static_cast<size_t>(n));
        von.GetSelItems(n, indizes.data());
        // Der Stand und die Marken bleiben; nur ob das Spiel in den Tabellen zählt, ändert sich.
        for (int i : indizes)
            m_pDok->SetzeInTabelle(runde, static_cast<int>(von.GetItemData(i)), zaehlt);
    }
    Fuelle(false);
}

long long DialogPartie2Tabelle::OnCommand(int id, int code, HWND /*steuerelement*/) {
    switch (id) {
    case IDOK:
    case IDCANCEL:
        EndDialog(1);
        break;
    case IDC_IND_HERAUS:
        if (code == BN_CLICKED) Verschiebe(m_Relevant, false);
        break;
    case IDC_IND_HINEIN:
        if (code == BN_CLICKED) Verschiebe(m_NichtRelevant, true);
        break;
    case IDC_IND_RUNDE:
        if (code == CBN_SELCHANGE) Fuelle(false);
        break;
    default:
        break;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------- Ein Spiel

DialogPartiebearbeiten::DialogPartiebearbeiten() : KvDialog(IDD_IND_PARTIE) {}

// The caller sets m_pDok, the names, Zaehlt, Anstoss and NeuePartie beforehand. Without a document
// the dialog ends with -1 before any control is bound.
long long DialogPartiebearbeiten::OnInitDialog(LPARAM /*lParam*/) {
    if (!m_pDok) {
        EndDialog(-1);
        return 0;
    }
    Binde(*this, {{&m_Heim, IDC_IND_HEIM},
                  {&m_Gast, IDC_IND_GAST},
                  {&m_Zaehlt, IDC_IND_ZAEHLT},
                  {&m_Zeit, IDC_IND_ZEIT},
                  {&m_Kalender, IDC_IND_KALENDER}});
    for (int i = 0; i < m_pDok->GetAnzahlTeilnehmer(); ++i) {
        m_Heim.AddString(m_pDok->GetTeilnehmer(i)->Name);
        m_Gast.AddString(m_pDok->GetTeilnehmer(i)->Name);
    }
    // A name that is not among the participants gives -1 here, which leaves the box without a
    // selection.
    m_Heim.SetCurSel(m_Heim.FindStringExact(-1, Heim));
    m_Gast.SetCurSel(m_Gast.FindStringExact(-1, Gast));
    if (Zaehlt && m_pDok->GetTabellenModus() == 3) {
        // Ohne Tabellen zählt kein Spiel.
        Zaehlt = false;
        m_Zaehlt.EnableWindow(FALSE);
    }
    m_Zaehlt.SetCheck(Zaehlt ? BST_CHECKED : BST_UNCHECKED);
    if (NeuePartie) {
        ::SetDlgItemTextW(m_hWnd, IDOK, L"Hinzu");
        ::SetDlgItemTextW(m_hWnd, IDCANCEL, L"Fertig");
    }
    SYSTEMTIME t = Anstoss;
    t.wSecond = 0;
    t.wMilliseconds = 0;
    // The lower limit of 0 catches a negative weekday: -1 converted to WORD would be 65535.
    t.wDayOfWeek = static_cast<WORD>(
        std::max<short>(0, KvXGetWochentag(t.wDay, t.wMonth, t.wYear)));
    m_Zeit.SetSystemTime(GDT_VALID, &t);
    ::SendMessageW(m_Kalender, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&t));
    return 1;
}

void DialogPartiebearbeiten::OnDestroy() {
    Loese({&m_Heim, &m_Gast, &m_Zaehlt, &m_Zeit, &m_Kalender});
}

KvStringW DialogPartiebearbeiten::Gewaehlt(KvComboBox& liste) {
    const int i = liste.GetCurSel();
    return i >= 0 ? liste.GetText(i) : KvStringW(L"");
}

// Refills one box without the team chosen in the other and restores its earlier choice. With A, B
// and C and B chosen as home, the guest box offers A and C; if it held B before, it ends up with
// no selection. SetCurSel from code sends no CBN_SELCHANGE, so the boxes do not trigger each other
// in turn.
void DialogPartiebearbeiten::FuelleOhne(KvComboBox& liste, const KvStringW& ohne) {
    const KvStringW vorher = Gewaehlt(liste);
    liste.ResetContent();
    for (int i = 0; i < m_pDok->GetAnzahlTeilnehmer(); ++i)
        if (m_pDok->GetTeilnehmer(i)->Name != ohne) liste.AddString(m_pDok->GetTeilnehmer(i)->Name);
    liste.SetCurSel(liste.FindStringExact(-1, vorher));
}

long long DialogPartiebearbeiten::OnCommand(int id, int code, HWND /*steuerelement*/) {
    switch (id) {
    case IDC_IND_HEIM:
        if (code == CBN_SELCHANGE) FuelleOhne(m_Gast, Gewaehlt(m_Heim));
        return 0;
    case IDC_IND_GAST:
        if (code == CBN_SELCHANGE) FuelleOhne(m_Heim, Gewaehlt(m_Gast));
        return 0;
    case IDOK: {
        Zaehlt = m_Zaehlt.GetCheck() == BST_CHECKED;
        Heim = Gewaehlt(m_Heim);
        Gast = Gewaehlt(m_Gast);
        // The date comes from the calendar and the time from the time field; the date held by the
        // time field is ignored. Seconds and weekday stay 0 in the result. Heim or Gast is empty
        // if nothing was selected.
        SYSTEMTIME datum{}, zeit{};
        m_Kalender.GetCurSel(&datum);
        m_Zeit.GetSystemTime(&zeit);
        Anstoss = SYSTEMTIME{};
        Anstoss.wYear = datum.wYear;
        Anstoss.wMonth = datum.wMonth;
        Anstoss.wDay = datum.wDay;
        Anstoss.wHour = zeit.wHour;
        Anstoss.wMinute = zeit.wMinute;
        EndDialog(1);
        return 0;
    }
    case IDCANCEL:
        // Cancelling empties the names and Zaehlt, so the values passed in are gone afterwards;
        // Anstoss keeps its value.
        Zaehlt = false;
        Heim = L"";
        Gast = L"";
        EndDialog(2);
        return 0;
    default:
        return 0;
    }
}
