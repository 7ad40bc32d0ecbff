/*
 * Provides three dialogs: a search for matches by participant, a list for jumping to a match, and
 * a choice of the number of sets for a round. The search dialog is modeless and can be opened
 * repeatedly with one object; it sends each request to its parent window as a registered message
 * and stays open. The other two end through EndDialog and leave their answer in public fields.
 * Lists such as Namen, and the Dokument pointer, must be set before the window is created, because
 * OnInitDialog reads them.
 */
#include "app/dialogs/SuchDialoge.h"

#include "app/shell/views/DialogFelder.h"
#include "app/resources/SpielDialogeIds.h"

using namespace dialogfelder;

// =============================================================================================
// DialogOLDBSuchen

DialogOLDBSuchen::DialogOLDBSuchen() : KvDialog(static_cast<unsigned int>(IDD_OLDBSUCHEN)) {}

// Lebt die Ansicht kürzer als ihr Rahmen, gehört das Fenster noch dem Rahmen: es geht mit dem Objekt.
DialogOLDBSuchen::~DialogOLDBSuchen() {
    if (HatFenster()) ::DestroyWindow(m_hWnd);
}

// Windows assigns the number at run time and returns the same one for the same text. A receiver
// therefore has to compare with this function and cannot use the number as a case label.
UINT DialogOLDBSuchen::SuchNachricht() {
    static const UINT nachricht = ::RegisterWindowMessageW(L"WM_WM_SUCHEN");
    return nachricht;
}

long long DialogOLDBSuchen::OnInitDialog(LPARAM /*lParam*/) {
    Binde(*this, {{&m_Name1, IDC_SU_NAME1}, {&m_Name2, IDC_SU_NAME2}});
    // With one participant the second list is disabled and also stays empty, as the loop below
    // skips it.
    if (NurEinTeilnehmer) m_Name2.EnableWindow(FALSE);
    m_Name1.ResetContent();
    m_Name2.ResetContent();
    // The object outlives its window, so the request of the previous opening must be discarded.
    Anfrage = SuchAnfrage();
    CheckRadioButton(IDC_SU_VON_ANFANG, IDC_SU_VON_LETZTER, IDC_SU_VON_ANFANG);
    for (long long i = 0; i < Namen.GetAnzahlElemente(); ++i) {
        m_Name1.AddString(Roh(Namen[i]));
        if (!NurEinTeilnehmer) m_Name2.AddString(Roh(Namen[i]));
    }
    return 1;
}

void DialogOLDBSuchen::SetSucheVonAnfang() {
    if (HatFenster()) CheckRadioButton(IDC_SU_VON_ANFANG, IDC_SU_VON_LETZTER, IDC_SU_VON_ANFANG);
}

void DialogOLDBSuchen::Leere() {
    // Destroying the window already empties Namen through OnDestroy. The call below covers the
    // case where names were filled but no window is open.
    if (m_hWnd && ::IsWindow(m_hWnd)) DestroyWindow();
    Namen.DeleteAllElemente();
}

void DialogOLDBSuchen::ZeigeUeber(HWND besitzer, bool nurEinTeilnehmer) {
    // This must be set before Create, which runs OnInitDialog before it returns.
    NurEinTeilnehmer = nurEinTeilnehmer;
    if (Create(MAKEINTRESOURCEW(IDD_OLDBSUCHEN), besitzer, 0)) ShowWindow(SW_SHOW);
}

namespace {

KvStringW GewaehlterName(KvComboBox& liste) {
    const int index = GewaehlterEintrag(liste);
    return index >= 0 ? liste.GetText(index) : KvStringW(L"");
}

} // namespace

void DialogOLDBSuchen::Suche() {
    Anfrage.Name1 = GewaehlterName(m_Name1);
    // For one participant Name2 keeps the value that OnInitDialog gave it.
    if (!NurEinTeilnehmer) Anfrage.Name2 = GewaehlterName(m_Name2);
    if (Gleich(Anfrage.Name1, Anfrage.Name2)) {
        MessageBoxW(L"Teilnehmer müssen unterschiedlich sein!", L"Teilnehmer gleich", m_hWnd,
                    MB_OK | MB_ICONINFORMATION, 0);
        return;
    }
    // Both buttons are read before the selection moves on, so the request still holds what the
    // user chose. SendMessageW returns only after the parent has handled it, and the pointer to
    // Anfrage stays valid because it is a member.
    Anfrage.VonLetzter = IsDlgButtonChecked(IDC_SU_VON_LETZTER) == BST_CHECKED;
    Anfrage.VonAnfang = IsDlgButtonChecked(IDC_SU_VON_ANFANG) == BST_CHECKED;
    // Das nächste "Suchen" geht ab dem gefundenen Spiel weiter.
    if (Anfrage.VonAnfang) CheckRadioButton(IDC_SU_VON_ANFANG, IDC_SU_VON_LETZTER, IDC_SU_VON_LETZTER);
    ::SendMessageW(m_hParent, SuchNachricht(), 0, reinterpret_cast<LPARAM>(&Anfrage));
}

long long DialogOLDBSuchen::OnCommand(int id, int code, HWND /*steuerelement*/) {
    if (code != BN_CLICKED) return 0;
    if (id == IDOK) Suche();
    // A modeless dialog must be closed with DestroyWindow; EndDialog is meant for modal ones.
    if (id == IDCANCEL) DestroyWindow();
    return 0;
}

// Nicht modal: der Schließknopf wird über den Dialogmanager zu "Abbrechen".
long long DialogOLDBSuchen::OnClose() {
    return 0;
}

// Das nächste Create beginnt von vorn; die Ansicht füllt Namen vorher wieder.
void DialogOLDBSuchen::OnDestroy() {
    m_Name1.ResetContent();
    m_Name2.ResetContent();
    Loese({&m_Name1, &m_Name2});
    Namen.DeleteAllElemente();
    Init();
    // Set after Init, so the flag is true for the next Create whatever Init leaves in it.
    m_bDialog = true;
}

// =============================================================================================
// DialogSpringeZuPartie

namespace {

constexpr const wchar_t* Unbesetzt = L"noch nicht besetzt";

struct Spalte {
    const wchar_t* titel;
    int breite;
};
// The order fixes the column numbers that FuelleListe uses: 1 for "Fertig", 2 and 3 for the
// participants. Column 0 is more than display, since OnUpdateData reads the number back from it.
constexpr Spalte Spalten[4] = {{L"Nr.", 32}, {L"Fertig", 40}, {L"Teilnehmer 1", 210}, {L"Teilnehmer 2", 210}};

// A count of 0 or 1 is treated as no name. The result can point into name, so the string must live
// until the text has been used.
const wchar_t* NameOderUnbesetzt(const KvStringW& name) {
    return name.getCount() < 2 ? Unbesetzt : Roh(name);
}

} // namespace

DialogSpringeZuPartie::DialogSpringeZuPartie(unsigned int vorlage) : KvDialog(vorlage) {}

DialogSpringeZuPartie::~DialogSpringeZuPartie() = default;

long long DialogSpringeZuPartie::OnInitDialog(LPARAM /*lParam*/) {
    Binde(*this, {{&m_Liste, IDC_SP_LISTE}, {&m_Springe, IDOK}});
    const DWORD stil = LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER;
    // The same value serves as mask and as style, so only these two bits change.
    m_Liste.SetExtendedListViewStyleEx(stil, stil);
    for (int i = 0; i < 4; ++i)
        m_Liste.InsertColumn(i, i, Spalten[i].titel, Spalten[i].breite, LVCFMT_LEFT);
    FuelleListe();
    // This comes after filling, because OnNotify enables the button on any item change and filling
    // the list may already report some.
    m_Springe.EnableWindow(FALSE);
    return 0;
}

void DialogSpringeZuPartie::FuelleListe() {
    if (!Dokument) return;
    const int anzahl = Dokument->GetAnzahlPartien();
    int zeile = 0;
    for (int i = 0; i < anzahl; ++i) {
        bool fertig = false;
        KvStringW name1, name2;
        // Skipped matches leave no row, so row and match index can differ. If index 1 of four
        // matches is skipped, the rows show 1, 3 and 4.
        if (!Dokument->GetSprungPartie(i, fertig, name1, name2)) continue;
        KvStringW nummer;
        nummer.Format(L"%d", i + 1);
        const int eintrag = m_Liste.InsertItem(zeile++, Roh(nummer));
        if (eintrag < 0) continue;
        m_Liste.SetItemText(eintrag, 1, fertig ? L"Ja" : L"Nein");
        m_Liste.SetItemText(eintrag, 2, NameOderUnbesetzt(name1));
        m_Liste.SetItemText(eintrag, 3, NameOderUnbesetzt(name2));
    }
}

long long DialogSpringeZuPartie::OnNotify(unsigned long long idFrom, unsigned int code, void* /*kopf*/,
                                          HWND /*hwndFrom*/) {
    if (idFrom == IDC_SP_LISTE && code == LVN_ITEMCHANGED) m_Springe.EnableWindow(TRUE);
    return 0;
}

void DialogSpringeZuPartie::OnUpdateData() {
    if (!::IsWindow(m_Liste)) return;
    Zeile = m_Liste.GetSelectionMark();
    // The index comes from the displayed number, not from the row: row 1 showing "3" gives
    // PartieIndex 2. Without a marked row both Zeile and PartieIndex are -1.
    PartieIndex = Zeile >= 0 ? Zahl(Roh(m_Liste.GetItemText(Zeile, 0))) - 1 : -1;
}

// Escape bleibt ohne Wirkung; nur "Springe zu" und der Schließknopf beenden.
long long DialogSpringeZuPartie::OnCommand(int id, int code, HWND /*steuerelement*/) {
    if (code == BN_CLICKED && id == IDOK) EndDialog(IDOK);
    return 0;
}

void DialogSpringeZuPartie::OnDestroy() {
    Loese({&m_Liste, &m_Springe});
}

// =============================================================================================
// DialogSaetzeproRunde

DialogSaetzeproRunde::DialogSaetzeproRunde(unsigned int vorlage) : KvDialog(vorlage) {}

DialogSaetzeproRunde::~DialogSaetzeproRunde() = default;

void DialogSaetzeproRunde::SetRunden(const KvArray<KvStringW>& runden) {
    Namen.DeleteAllElemente();
    Namen = runden;
}

long long DialogSaetzeproRunde::OnInitDialog(LPARAM /*lParam*/) {
    Binde(*this, {{&m_Runde, IDC_SR_RUNDE}, {&m_BestOf, IDC_SR_BESTOF}});
    // With no round to choose from, the dialog closes at once as if cancelled. Binding has already
    // happened, so OnDestroy finds the same state as usual.
    if (Namen.GetAnzahlElemente() == 0) {
        EndDialog(IDCANCEL);
        return 0;
    }
    for (long long i = 0; i < Namen.GetAnzahlElemente(); ++i) {
        const int index = m_Runde.AddString(Roh(Namen[i]));
        // The index in Namen travels with the entry, so Uebernimm does not depend on the display
        // order.
        if (index >= 0) m_Runde.SetItemData(index, i);
    }
    m_Runde.SetCurSel(0);
    return 0;
}

// Every refusal returns before BestOf and Auswahl are written, so the dialog stays open and both
// keep their old values.
void DialogSaetzeproRunde::Uebernimm() {
    const int bestOf = LiesZahl(m_BestOf);
    // Negative values need their own test: in C++ -3 % 2 is -1, so the test for even numbers below
    // would let -3 through.
    if (bestOf < 0) {
        MessageBoxW(L"Keine negativen Werte möglich", L"Negativ", m_hWnd, MB_OK, 0);
        return;
    }
    if (bestOf > MaxBestOf) {
        MessageBoxW(L"Maximal 41 Sätze möglich", L"BestOf", m_hWnd, MB_OK, 0);
        return;
    }
    // An odd number of sets rules out a tie. 0 counts as even and is refused too, which makes 1
    // the smallest accepted value.
    if (bestOf % 2 == 0) {
        MessageBoxW(L"Bitte nur ungerade Werte für BestOf", L"BestOf", m_hWnd, MB_OK, 0);
        return;
    }
    BestOf = bestOf;
    Auswahl = static_cast<int>(AuswahlDaten(m_Runde));
    EndDialog(IDOK);
}

long long DialogSaetzeproRunde::OnCommand(int id, int code, HWND /*steuerelement*/) {
    if (code != BN_CLICKED) return 0;
    if (id == IDOK) Uebernimm();
    if (id == IDCANCEL) EndDialog(IDCANCEL);
    return 0;
}

void DialogSaetzeproRunde::OnDestroy() {
    Loese({&m_Runde, &m_BestOf});
}
