/*
 * Runs the dialogs that ask which knockout phase follows a group phase and with how many
 * participants. The shared base binds the plan buttons and the participant list, turns a button's
 * position into the plan code and, on OK, collects the answer before it ends the dialog. The
 * derived dialogs hook in through PlanGeklickt, which reacts to a plan click, and
 * UebernimmWeiteres, which reads their extra controls. FrageFolgeplanDialog picks the dialog the
 * host names, runs it modally and copies its public fields into the caller's record only after OK.
 */
#include "app/shell/wizard/FolgeplanDialoge.h"

#include "app/shell/views/DialogFelder.h"
#include "app/resources/FolgeplanDialogeIds.h"

using namespace dialogfelder;

namespace {

const std::initializer_list<const wchar_t*> AlleZahlen = {L"4", L"8", L"16", L"32", L"48", L"64", L"96", L"128"};
// Nach dem ersten Klick gibt es "4" nicht mehr; eine Phase nur mit Zweierpotenzen kennt 48 und 96 nicht.
const std::initializer_list<const wchar_t*> RundenZahlen = {L"8", L"16", L"32", L"48", L"64", L"96", L"128"};
const std::initializer_list<const wchar_t*> BaumZahlen = {L"8", L"16", L"32", L"64", L"128"};
// Die Eishockey-Runden kennen nur Zweierpotenzen.
const std::initializer_list<const wchar_t*> EishockeyZahlen = {L"4", L"8", L"16", L"32", L"64", L"128"};

} // namespace

// ---------------------------------------------------------------------------------------------- Basis

FolgeplanBasis::FolgeplanBasis(unsigned int vorlage, std::initializer_list<int> planIds) : KvDialog(vorlage) {
    // The order of the ids fixes the plan codes: in DialogFolgeplan, IDC_FP_DOPPELKO stands third
    // and so gets code 2. Ids beyond MaxPlaene are ignored.
    for (int id : planIds)
        if (m_AnzahlPlaene < MaxPlaene) m_PlanIds[m_AnzahlPlaene++] = id;
}

FolgeplanBasis::~FolgeplanBasis() = default;

// Returns -1 for controls that are not plan buttons, because 0 is already the code of "Keiner".
int FolgeplanBasis::PlanCode(int id) const {
    for (int i = 0; i < m_AnzahlPlaene; ++i)
        if (m_PlanIds[i] == id) return i;
    return -1;
}

// Each refill drops the user's choice and selects the first entry again: after picking 32, a click
// on a plan in DialogFolgeplan puts the list back to 8.
void FolgeplanBasis::FuelleTeilnehmer(std::initializer_list<const wchar_t*> zahlen) {
    m_Teilnehmer.ResetContent();
    for (const wchar_t* zahl : zahlen) m_Teilnehmer.AddString(zahl);
    m_Teilnehmer.SetCurSel(0);
}

long long FolgeplanBasis::OnInitDialog(LPARAM /*lParam*/) {
    for (int i = 0; i < m_AnzahlPlaene; ++i) Binde(*this, {{&m_Plan[i], m_PlanIds[i]}});
    Binde(*this, {{&m_Teilnehmer, IDC_FP_TEILNEHMER}});
    FuelleTeilnehmer(AlleZahlen);
    m_Plan[0].SetCheck(BST_CHECKED);
    return 1;
}

long long FolgeplanBasis::OnCommand(int id, int code, HWND /*steuerelement*/) {
    if (code != BN_CLICKED) return 0;
    if (id == IDOK) {
        // Stays 0 if no plan button is checked. A refused OK has already written Code and the
        // extra fields; the next OK overwrites them.
        Code = 0;
        for (int i = 0; i < m_AnzahlPlaene; ++i)
            if (m_Plan[i].GetCheck() == BST_CHECKED) Code = i;
        UebernimmWeiteres();
        // Eine Phase braucht eine Zahl aus der Liste. Erst beim Anlegen geprüft, schlüge sie fehl, nachdem das
        // offene Turnier schon geschlossen war, und alles Eingestellte wäre fort: der Dialog bleibt offen.
        const int eintrag = GewaehlterEintrag(m_Teilnehmer);
        if (Code != 0 && eintrag < 0) {
            ::MessageBoxW(m_hWnd, L"Bitte eine Anzahl der Teilnehmer aus der Liste wählen.",
                          L"Anzahl der Teilnehmer", MB_OK | MB_ICONEXCLAMATION);
            m_Teilnehmer.SetFocus();
            return 1;
        }
        // A missing entry gets this far only with code 0. The reverse also occurs: "Keiner" with 4
        // still selected yields Code 0 and Teilnehmer 4, so Code alone tells whether a phase
        // follows.
        Teilnehmer = eintrag < 0 ? 0 : Zahl(Roh(m_Teilnehmer.GetText(eintrag)));
        EndDialog(IDOK);
        return 1;
    }
    const int plan = PlanCode(id);
    if (plan >= 0) PlanGeklickt(plan);
    return 0;
}

// Derived classes release their own controls first and then call this.
void FolgeplanBasis::OnDestroy() {
    for (int i = 0; i < m_AnzahlPlaene; ++i) Loese({&m_Plan[i]});
    Loese({&m_Teilnehmer});
}

// ---------------------------------------------------------------------------------------------- DialogFolgeplan

DialogFolgeplan::DialogFolgeplan()
    : FolgeplanBasis(IDD_FOLGEPLAN,
                     {IDC_FP_KEINER, IDC_FP_KO, IDC_FP_DOPPELKO, IDC_FP_RUNDEN, IDC_FP_RUNDENHR, IDC_FP_SATZRUNDE}) {}

DialogFolgeplan::~DialogFolgeplan() = default;

long long DialogFolgeplan::OnInitDialog(LPARAM lParam) {
    FolgeplanBasis::OnInitDialog(lParam);
    Binde(*this, {{&m_Auswaerts, IDC_FP_AUSWAERTS}});
    // "Keiner" is preselected without a call to PlanGeklickt, so the starting state has to be set
    // here.
    m_Auswaerts.EnableWindow(FALSE);
    // Index 5 is the position of IDC_FP_SATZRUNDE in the constructor's list; reordering that list
    // would disable the wrong plan.
    if (!SatzRundeErlaubt) m_Plan[5].EnableWindow(FALSE);
    return 1;
}

void DialogFolgeplan::PlanGeklickt(int code) {
    // Die Auswärtstorregel gibt es nur bei Phasen, die sie kennen; "Keiner" hat keine Phase.
    const KoPhase* phase = nullptr;
    for (const KoPhase& p : Phasen)
        if (p.Code == code) phase = &p;
    const bool auswaerts = phase && phase->AuswaertsRegel;
    FuelleTeilnehmer(phase && phase->NurZweierpotenzen ? BaumZahlen : RundenZahlen);
    // UebernimmWeiteres reads the check mark even when the box is disabled, so a tick left from an
    // earlier plan would otherwise end up in the answer.
    if (!auswaerts) m_Auswaerts.SetCheck(BST_UNCHECKED);
    m_Auswaerts.EnableWindow(auswaerts ? TRUE : FALSE);
}

void DialogFolgeplan::UebernimmWeiteres() {
    AuswaertsDoppelt = m_Auswaerts.GetCheck() == BST_CHECKED;
}

void DialogFolgeplan::OnDestroy() {
    Loese({&m_Auswaerts});
    FolgeplanBasis::OnDestroy();
}

// ---------------------------------------------------------------------------------------------- Satz

DialogFolgeplanSatz::DialogFolgeplanSatz()
    : FolgeplanBasis(IDD_FOLGEPLANSATZ, {IDC_FP_KEINER, IDC_FP_PLAN1, IDC_FP_PLAN2}) {}

DialogFolgeplanSatz::~DialogFolgeplanSatz() = default;

long long DialogFolgeplanSatz::OnInitDialog(LPARAM lParam) {
    FolgeplanBasis::OnInitDialog(lParam);
    Binde(*this, {{&m_BestOf3, IDC_FP_BESTOF3},
                  {&m_BestOf5, IDC_FP_BESTOF5},
                  {&m_BestOf7, IDC_FP_BESTOF7},
                  {&m_BestOfFrei, IDC_FP_BESTOFFREI},
                  {&m_BestOfZahl, IDC_FP_BESTOFZAHL}});
    // This preset counts only if the free choice is checked; otherwise UebernimmWeiteres never
    // reads the field.
    m_BestOfZahl.SetWindowTextW(L"9");
    m_BestOf3.SetCheck(BST_CHECKED);
    return 1;
}

void DialogFolgeplanSatz::UebernimmWeiteres() {
    if (m_BestOf3.GetCheck() == BST_CHECKED)
        SatzBestOf = 3;
    else if (m_BestOf5.GetCheck() == BST_CHECKED)
        SatzBestOf = 5;
    else if (m_BestOf7.GetCheck() == BST_CHECKED)
        SatzBestOf = 7;
    else if (m_BestOfFrei.GetCheck() == BST_CHECKED)
        SatzBestOf = LiesZahl(m_BestOfZahl);
}

void DialogFolgeplanSatz::OnDestroy() {
    Loese({&m_BestOf3, &m_BestOf5, &m_BestOf7, &m_BestOfFrei, &m_BestOfZahl});
    FolgeplanBasis::OnDestroy();
}

// ---------------------------------------------------------------------------------------------- Eishockey

DialogFolgeplanEishockey::DialogFolgeplanEishockey()
    : FolgeplanBasis(IDD_FOLGEPLANEISHOCKEY, {IDC_FP_KEINER, IDC_FP_PLAN1, IDC_FP_PLAN2}) {}

DialogFolgeplanEishockey::~DialogFolgeplanEishockey() = default;

long long DialogFolgeplanEishockey::OnInitDialog(LPARAM lParam) {
    FolgeplanBasis::OnInitDialog(lParam);
    // Must follow the base call, which binds the list and fills it with AlleZahlen. As this class
    // does not override PlanGeklickt, the list then stays as it is, including the 4.
    FuelleTeilnehmer(EishockeyZahlen);
    return 1;
}

bool FrageFolgeplanDialog(HWND besitzer, const KoWirt& wirt, FolgeplanWahl& wahl) {
    switch (wirt.Dialog) {
    case FolgeplanDialog::Fussball: {
        DialogFolgeplan dialog;
        // Both fields must be set before DoModal: OnInitDialog reads the permission, and plan
        // clicks search the phases.
        dialog.SatzRundeErlaubt = wirt.SatzRundeErlaubt;
        dialog.Phasen = wirt.Phasen;
        if (dialog.DoModal(besitzer) != IDOK) return false;
        wahl = {dialog.Code, dialog.Teilnehmer, dialog.AuswaertsDoppelt, 1};
        return true;
    }
    case FolgeplanDialog::Satz: {
        DialogFolgeplanSatz dialog;
        if (dialog.DoModal(besitzer) != IDOK) return false;
        wahl = {dialog.Code, dialog.Teilnehmer, false, dialog.SatzBestOf};
        return true;
    }
    case FolgeplanDialog::Eishockey: {
        DialogFolgeplanEishockey dialog;
        if (dialog.DoModal(besitzer) != IDOK) return false;
        wahl = {dialog.Code, dialog.Teilnehmer, false, 1};
        return true;
    }
    }
    // Reached only if the host names none of the three dialogs; to the caller this looks like a
    // cancelled dialog, with wahl unchanged.
    return false;
}
