/*
 * Collects the names of a round-robin tournament in a list box and hands them over only after OK.
 * While the dialog is open the list box holds the names and Anzahl is counted along by Hinzu and
 * Loesche; OnUpdateData then copies the list into Namen. FrageJgjTeilnehmer reads Namen after
 * DoModal, so that copy has to happen while the window still exists.
 */
#include "app/dialogs/DialogJgjTeilnehmer.h"

#include "app/shell/views/DialogFelder.h"
#include "app/resources/NeuesTurnierIds.h"
#include "app/shell/records/Teilnehmer.h"

#include <cwchar>
#include <string>

using namespace dialogfelder;

DialogJgjTeilnehmer::DialogJgjTeilnehmer(unsigned int vorlage) : KvDialog(vorlage) {}

DialogJgjTeilnehmer::~DialogJgjTeilnehmer() {
    Namen.DeleteAllElemente();
}

long long DialogJgjTeilnehmer::OnInitDialog(LPARAM /*lParam*/) {
    Binde(*this, {{&m_Hinzu, IDC_JT_HINZU},
                  {&m_Loeschen, IDC_JT_LOESCHEN},
                  {&m_Name, IDC_JT_NAME},
                  {&m_Liste, IDC_JT_LISTE},
                  {&m_Anzahl, IDC_JT_ANZAHL}});
    m_Name.SetLimitText(Teilnehmer::MaxNamensLaenge);
    return 1;
}

void DialogJgjTeilnehmer::OnDestroy() {
    Loese({&m_Hinzu, &m_Loeschen, &m_Name, &m_Liste, &m_Anzahl});
}

// Sammelt die Einträge der Liste in Eingabefolge.
void DialogJgjTeilnehmer::OnUpdateData() {
    if (!HatFenster()) return;
    Namen.DeleteAllElemente();
    const int n = m_Liste.GetCount();
    for (int i = 0; i < n; ++i)
        Namen.AddElement(m_Liste.GetText(i));
    // Counted anew from the copied names, because FrageJgjTeilnehmer uses Anzahl as the bound when
    // it indexes Namen.
    Anzahl = static_cast<int>(Namen.GetAnzahlElemente());
}

long long DialogJgjTeilnehmer::OnCommand(int id, int code, HWND /*steuerelement*/) {
    switch (id) {
    case IDOK:
        if (code != BN_CLICKED) break;
        if (Anzahl > 1)
            EndDialog(IDOK);
        else
            Melde(L"Es müssen mindest 2 Teilnehmer sein", L"Teilnehmer zu gering");
        break;
    case IDCANCEL:
        if (code == BN_CLICKED) EndDialog(IDCANCEL);
        break;
    case IDC_JT_HINZU:
        if (code == BN_CLICKED) Hinzu();
        // Moving the focus to this button or to the name field drops the selection, so "delete" is
        // not left enabled without a chosen entry.
        if (code == BN_SETFOCUS) KeineWahl();
        break;
    case IDC_JT_NAME:
        if (code == EN_SETFOCUS) KeineWahl();
        break;
    case IDC_JT_LISTE:
        if (code == LBN_SELCHANGE) m_Loeschen.EnableWindow(TRUE);
        break;
    case IDC_JT_LOESCHEN:
        if (code == BN_CLICKED) Loesche();
        break;
    default:
        break;
    }
    return 0;
}

void DialogJgjTeilnehmer::Melde(const wchar_t* text, const wchar_t* titel) {
    MessageBoxW(text, titel, m_hWnd, MB_OK, 0);
}

void DialogJgjTeilnehmer::KeineWahl() {
    m_Loeschen.EnableWindow(FALSE);
    m_Liste.SetCurSel(-1);
}

void DialogJgjTeilnehmer::ZeigeAnzahl() {
    KvStringW text;
    text.Format(L"Anzahl %d/%d", Anzahl, MaxTeilnehmer);
    m_Anzahl.SetWindowTextW(Roh(text));
}

void DialogJgjTeilnehmer::Hinzu() {
    if (Anzahl >= MaxTeilnehmer) {
        Melde(L"Maximale Teilnehmerzahl erreicht.", L"40 Teilnehmer");
        return;
    }
    // Nur die erste Zeile zählt; ein eingefügter Zeilenumbruch bringt keinen zweiten Namen mit.
    KvStringW eingabe = Text(m_Name);
    const wchar_t* roh = Roh(eingabe);
    // A pasted "Anna", line break, "Bert" gives "Anna". Text starting with a line break gives an
    // empty name, which is not added.
    const std::wstring name(roh, std::wcscspn(roh, L"\r\n"));
    if (!name.empty()) {
        for (int i = 0; i < m_Liste.GetCount(); ++i) {
            // The temporary string from GetText lives until the comparison ends, so its pointer
            // may be used here but not kept.
            if (name == Roh(m_Liste.GetText(i))) {
                Melde(L"Es gibt schon einen Teilnehmer mit dem Namen", L"Name doppelt");
                m_Name.SetFocus();
                return;
            }
        }
        m_Liste.AddString(name.c_str());
        m_Name.SetWindowTextW(L"");
        ++Anzahl;
        ZeigeAnzahl();
    }
    m_Name.SetFocus();
    // Locks the button after the fortieth name; Loesche unlocks it again.
    if (Anzahl >= MaxTeilnehmer) m_Hinzu.EnableWindow(FALSE);
}

void DialogJgjTeilnehmer::Loesche() {
    const int wahl = m_Liste.GetCurSel();
    // Without a selection there is nothing to delete, and Anzahl must not drop.
    if (wahl < 0) return;
    m_Liste.DeleteString(wahl);
    m_Loeschen.EnableWindow(FALSE);
    m_Liste.SetCurSel(-1);
    --Anzahl;
    m_Hinzu.EnableWindow(TRUE);
    ZeigeAnzahl();
}

bool FrageJgjTeilnehmer(HWND eltern, KvArray<KvStringW>& namen) {
    DialogJgjTeilnehmer dialog(IDD_JGJTEILNEHMER);
    if (dialog.DoModal(eltern) != IDOK) return false;
    // Cleared only after OK, so a cancel leaves the caller's names alone.
    namen.DeleteAllElemente();
    for (int i = 0; i < dialog.Anzahl; ++i)
        namen.AddElement(dialog.Namen[i]);
    return true;
}
