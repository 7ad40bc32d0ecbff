/*
 * Runs the league choice from the loaded list to the finished OpenligaLigaWahl. OnInitDialog loads
 * the leagues and shows the current season; a click reaches WaehleZeile through OnNotify, which
 * has m_Auswahl fetch teams and matchdays and then enables the button. The chosen league lives in
 * m_Auswahl, while the team names are read back from the list box into m_TeamNamen by
 * OnUpdateData. GetWahl puts both together and needs no window any more.
 */
#include "app/openliga/DialogTurnierOpenliga.h"

#include "app/openliga/OpenligaDienst.h"

#include <commctrl.h>

namespace {

// Longer names are cut when they enter the list box. As OnUpdateData reads them back from there,
// the cut names are also the ones GetWahl hands on.
constexpr int MaxTeamName = 40;

const wchar_t* Text(const KvStringW& s) {
    return s.getData() ? s.getData() : L"";
}

} // namespace

DialogTurnierOpenliga::DialogTurnierOpenliga(unsigned int vorlage) : KvDialog(vorlage) {}

DialogTurnierOpenliga::~DialogTurnierOpenliga() = default;

OpenligaLigaWahl DialogTurnierOpenliga::GetWahl() const {
    OpenligaLigaWahl wahl;
    wahl.LigaPfad = GetLigaPfad();
    wahl.LigaName = GetLigaName();
    wahl.TeamNamen = m_TeamNamen;
    wahl.Gruppen = GetGruppen();
    return wahl;
}

long long DialogTurnierOpenliga::OnInitDialog(LPARAM /*lParam*/) {
    m_Ligen.AttachWnd(GetDlgItem(IdLigen));
    m_Saison.AttachWnd(GetDlgItem(IdSaison));
    m_Teams.AttachWnd(GetDlgItem(IdTeams));
    m_Spieltage.AttachWnd(GetDlgItem(IdSpieltage));
    m_Uebernehmen.AttachWnd(GetDlgItem(IdUebernehmen));
    m_Anzahl.AttachWnd(GetDlgItem(IdAnzahl));
    m_Ligen.SetExtendedListViewStyle(LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    m_Ligen.FrameChanged();
    // Only a successful WaehleZeile enables the button, so IDOK always has a league behind it.
    m_Uebernehmen.EnableWindow(FALSE);

    KvStringW meldung;
    // Without leagues the setup ends here: no seasons, no columns, and the button stays disabled.
    if (!m_Auswahl.LadeLigen(&meldung)) {
        MeldeLesefehler(meldung);
        return 0;
    }
    const KvArray<KvStringW> saisons = m_Auswahl.Saisons();
    for (long long i = 0; i < saisons.GetAnzahlElemente(); ++i)
        m_Saison.AddString(Text(saisons[i]));
    m_Ligen.InsertColumn(0, 0, L"Liga", 300, LVCFMT_LEFT);
    m_Ligen.InsertColumn(1, 1, L"Kürzel", 100, LVCFMT_LEFT);
    m_Ligen.InsertColumn(2, 2, L"Saison", 100, LVCFMT_LEFT);
    const KvStringW jahr = OpenligaLigaAuswahl::AktuellesJahr();
    // The search starts at the top of the box. Selecting from code sends no CBN_SELCHANGE, so the
    // list has to be filled by the call that follows.
    m_Saison.SelectString(-1, Text(jahr));
    ZeigeSaison(jahr);
    return 1;
}

void DialogTurnierOpenliga::ZeigeSaison(const KvStringW& saison) {
    m_Ligen.DeleteAllItems();
    const KvArray<Liga> ligen = m_Auswahl.LigenDerSaison(saison);
    for (long long i = 0; i < ligen.GetAnzahlElemente(); ++i) {
        // Die Liste sortiert selbst nach der ersten Spalte: die Zeile steht dort, wo InsertItem sie hinlegte.
        const int zeile = m_Ligen.InsertItem(static_cast<int>(i), Text(ligen[i].Name));
        if (zeile < 0) continue;
        m_Ligen.SetItemText(zeile, 1, Text(ligen[i].Kuerzel));
        m_Ligen.SetItemText(zeile, 2, Text(ligen[i].Saison));
    }
}

long long DialogTurnierOpenliga::OnCommand(int id, int code, HWND /*steuerelement*/) {
    if (id == IDCANCEL) {
        EndDialog(IDCANCEL);
    } else if (id == IdUebernehmen) {
        EndDialog(IDOK);
    } else if (id == IdSaison && code == CBN_SELCHANGE) {
        // Teams, matchdays and the stored choice belong to a league of the previous season. They
        // go before the new list appears, and the button stays locked until another league is
        // clicked.
        m_Teams.ResetContent();
        m_Spieltage.ResetContent();
        m_TeamNamen.DeleteAllElemente();
        m_Auswahl.LeereAuswahl();
        m_Uebernehmen.EnableWindow(FALSE);
        const int i = m_Saison.GetCurSel();
        // Without a selection GetCurSel is negative and an empty season is shown.
        ZeigeSaison(i >= 0 ? m_Saison.GetText(i) : KvStringW());
    }
    return 0;
}

long long DialogTurnierOpenliga::OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) {
    if (idFrom == static_cast<unsigned long long>(IdLigen) && code == static_cast<unsigned int>(NM_CLICK) && kopf) {
        const auto* klick = static_cast<const NMITEMACTIVATE*>(kopf);
        // A click beside the rows arrives with iItem -1 and chooses nothing.
        if (klick->iItem >= 0) WaehleZeile(klick->iItem);
    }
    return KvDialog::OnNotify(idFrom, code, kopf, hwndFrom);
}

// Rebuilds the league from the cells of the row. The row number would not do as an index into the
// season's leagues, because the list sorts itself.
void DialogTurnierOpenliga::WaehleZeile(int zeile) {
    if (zeile < 0 || zeile >= m_Ligen.GetItemCount()) return;
    Liga liga;
    liga.Name = m_Ligen.GetItemText(zeile, 0);
    liga.Kuerzel = m_Ligen.GetItemText(zeile, 1);
    liga.Saison = m_Ligen.GetItemText(zeile, 2);
    KvStringW meldung;
    if (!m_Auswahl.WaehleLiga(liga, &meldung)) {
        // Kamen die Teams, aber nicht die Spieltage, gilt die Teamliste nicht mehr.
        if (m_Auswahl.GetTeamNamen().GetAnzahlElemente() == 0) m_Teams.ResetContent();
        MeldeLesefehler(meldung);
        return;
    }
    m_Teams.ResetContent();
    const KvArray<KvStringW>& teams = m_Auswahl.GetTeamNamen();
    for (long long i = 0; i < teams.GetAnzahlElemente(); ++i)
        m_Teams.AddString(Text(teams[i].getCount() > MaxTeamName ? teams[i].left(MaxTeamName) : teams[i]));
    KvStringW anzahl;
    // Counts the entries of the list box, which are the names that will be taken over.
    anzahl.Format(L"%d", m_Teams.GetCount());
    m_Anzahl.SetWindowTextW(Text(anzahl));
    m_Spieltage.ResetContent();
    const KvArray<GroupData>& gruppen = m_Auswahl.GetGruppen();
    for (long long i = 0; i < gruppen.GetAnzahlElemente(); ++i)
        m_Spieltage.AddString(Text(OpenligaLigaAuswahl::SpieltagZeile(gruppen[i])));
    m_Uebernehmen.EnableWindow(TRUE);
}

// Copies the names in the order of the list box. Once its window is gone, the result is an empty
// list.
void DialogTurnierOpenliga::OnUpdateData() {
    m_TeamNamen.DeleteAllElemente();
    if (!static_cast<HWND>(m_Teams)) return;
    for (int i = 0; i < m_Teams.GetCount(); ++i)
        m_TeamNamen.AddElement(m_Teams.GetText(i));
}

// Counterpart to the AttachWnd calls in OnInitDialog: a control attached there needs its line
// here, ahead of the base class.
void DialogTurnierOpenliga::OnDestroy() {
    m_Ligen.DetachWnd();
    m_Saison.DetachWnd();
    m_Teams.DetachWnd();
    m_Spieltage.DetachWnd();
    m_Uebernehmen.DetachWnd();
    m_Anzahl.DetachWnd();
    KvDialog::OnDestroy();
}

void DialogTurnierOpenliga::MeldeLesefehler(const KvStringW& meldung) {
    if (meldung.getCount() > 0) ::MessageBoxW(m_hWnd, Text(meldung), OpenligaDienst::MeldungTitel, MB_OK | MB_ICONERROR);
}

bool WaehleOpenligaLiga(OpenligaLigaWahl& wahl, HWND besitzer) {
    DialogTurnierOpenliga dialog;
    // 1 is the IDOK from OnCommand. wahl is written only after that, so a cancelled dialog leaves
    // it alone.
    if (dialog.DoModal(besitzer) != 1) return false;
    wahl = dialog.GetWahl();
    return true;
}
