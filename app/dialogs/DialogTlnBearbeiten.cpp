/*
 * Shows the caller's rows in a list box and records one rename or one deletion as marks in those
 * rows. OnInitDialog carries each row's key into the list as item data; Annehmen and Loesche read
 * the key back from the selected entry and search the rows for it. Key, not position, links the
 * two sides. The caller reads the result from the row marks, because IDOK also comes back when
 * nothing was changed.
 */
#include "app/dialogs/DialogTlnBearbeiten.h"

#include "app/shell/views/DialogFelder.h"
#include "app/resources/ListenDialogeIds.h"
#include "app/shell/records/Teilnehmer.h"

#include <cwchar>
#include <string>

using namespace dialogfelder;

DialogTlnBearbeiten::DialogTlnBearbeiten() : KvDialog(IDD_TLNBEARBEITEN) {}

DialogTlnBearbeiten::~DialogTlnBearbeiten() {
    Zeilen.DeleteAllElemente();
}

long long DialogTlnBearbeiten::OnInitDialog(LPARAM /*lParam*/) {
    Binde(*this, {{&m_Liste, IDC_TB_LISTE}, {&m_Name, IDC_TB_NAME}});
    m_Name.SetLimitText(Teilnehmer::MaxNamensLaenge);
    for (long long i = 0; i < Zeilen.GetAnzahlElemente(); ++i) {
        const int eintrag = m_Liste.AddString(Roh(Zeilen[i].Name));
        // The key goes to the position AddString returned, not to i, since a sorting list box may
        // place the entry elsewhere. A negative return means nothing was added.
        if (eintrag >= 0) m_Liste.SetItemData(eintrag, Zeilen[i].Index);
        if (eintrag >= 0 && VorwahlSchluessel >= 0 && Zeilen[i].Index == VorwahlSchluessel)
            m_Liste.SetCurSel(eintrag);
    }
    // The typed name returns to the field even if no row carries the preselected key.
    if (VorwahlSchluessel >= 0) m_Name.SetWindowTextW(Roh(VorwahlName));
    return 1;
}

void DialogTlnBearbeiten::OnDestroy() {
    Loese({&m_Liste, &m_Name});
}

long long DialogTlnBearbeiten::OnCommand(int id, int /*code*/, HWND /*steuerelement*/) {
    switch (id) {
    case IDC_TB_AENDERN: {
        const int wahl = m_Liste.GetCurSel();
        // Only copies the selected name into the field for editing; the rows stay untouched until
        // Annehmen.
        if (wahl >= 0) m_Name.SetWindowTextW(Roh(m_Liste.GetText(wahl)));
        break;
    }
    case IDC_TB_ANNEHMEN:
        Annehmen();
        break;
    case IDC_TB_FERTIG:
        EndDialog(IDOK);
        break;
    case IDC_TB_LOESCHEN:
        Loesche();
        break;
    default:
        break;
    }
    return 0;
}

bool DialogTlnBearbeiten::GewaehlterSchluessel(int& position, long long& schluessel) {
    position = m_Liste.GetCurSel();
    if (position < 0) return false;
    schluessel = m_Liste.GetItemData(position);
    return true;
}

void DialogTlnBearbeiten::Annehmen() {
    KvStringW text = Text(m_Name);
    const wchar_t* roh = Roh(text);
    // Keeps the text before the first line break: "Anna\r\nB" becomes "Anna". Text that starts
    // with a break counts as empty and leaves the dialog open.
    const std::wstring neu(roh, std::wcscspn(roh, L"\r\n"));
    if (neu.empty()) return;
    int position = -1;
    long long schluessel = 0;
    if (GewaehlterSchluessel(position, schluessel)) {
        bool getroffen = false;
        for (long long i = 0; i < Zeilen.GetAnzahlElemente(); ++i) {
            TlnBearbeiten& zeile = Zeilen[i];
            if (zeile.Index != schluessel) continue;
            // A row carries at most one mark: renaming clears the deletion mark, and Loesche
            // clears the rename mark. The loop runs on after a hit, so rows sharing a key are all
            // marked.
            zeile.Entfernen = false;
            zeile.NameGeaendert = true;
            zeile.Name = neu.c_str();
            getroffen = true;
        }
        if (getroffen) {
            // A list box cannot change an entry's text in place, so the entry is removed and
            // inserted again at the same position. The new entry starts without item data and
            // needs its key again.
            m_Liste.DeleteString(position);
            const int eintrag = m_Liste.InsertString(position, neu.c_str());
            if (eintrag >= 0) m_Liste.SetItemData(eintrag, schluessel);
        }
    }
    m_Name.SetWindowTextW(L"");
    EndDialog(IDOK);
}

void DialogTlnBearbeiten::Loesche() {
    int position = -1;
    long long schluessel = 0;
    if (!GewaehlterSchluessel(position, schluessel)) return;
    bool getroffen = false;
    for (long long i = 0; i < Zeilen.GetAnzahlElemente(); ++i) {
        TlnBearbeiten& zeile = Zeilen[i];
        if (zeile.Index != schluessel) continue;
        zeile.Entfernen = true;
        zeile.NameGeaendert = false;
        getroffen = true;
    }
    if (getroffen) EndDialog(IDOK);
}
