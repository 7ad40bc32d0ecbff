/*
 * Edits the ten period values of an ice hockey game and turns them into a score plus a verdict:
 * finished, running or open. FrageEishockeyStand fills the dialog's public members, runs DoModal
 * and copies the results out again. While the dialog is open the edit fields hold the truth: a
 * click may change a field, then BildeSumme reads the fields back into Drittel and adds them up,
 * and ZeigeSumme shows the totals. Sums and markers must be settled before EndDialog, because
 * OnDestroy detaches the fields.
 */
#include "app/dialogs/DialogDELErg.h"

#include "app/resources/SpielDialogeIds.h"
#include "app/shell/records/Teilnehmer.h"
#include "app/shell/store/TeilnehmerLogo.h"
#include "app/shell/views/DialogFelder.h"

#include <algorithm>
#include <cstdlib>

using namespace dialogfelder;

namespace {

// Je Drittelwert (Reihenfolge von DelPartie) sein Feld und sein "+"/"-"-Paar.
struct Wertfeld {
    int feld;
    int plus;
    int minus;
};
// The row number is also the index into Drittel and m_Felder. Home values sit on even rows and
// guest values on odd ones; BildeSumme steps in pairs and Zusatz finds the partner from that, so
// rows can't be reordered alone.
constexpr Wertfeld Wertfelder[DelPartie::AnzahlDrittelwerte] = {
    {IDC_DEL_D1_HEIM, IDC_DEL_D1_HEIM_PLUS, IDC_DEL_D1_HEIM_MINUS},
    {IDC_DEL_D1_GAST, IDC_DEL_D1_GAST_PLUS, IDC_DEL_D1_GAST_MINUS},
    {IDC_DEL_D2_HEIM, IDC_DEL_D2_HEIM_PLUS, IDC_DEL_D2_HEIM_MINUS},
    {IDC_DEL_D2_GAST, IDC_DEL_D2_GAST_PLUS, IDC_DEL_D2_GAST_MINUS},
    {IDC_DEL_D3_HEIM, IDC_DEL_D3_HEIM_PLUS, IDC_DEL_D3_HEIM_MINUS},
    {IDC_DEL_D3_GAST, IDC_DEL_D3_GAST_PLUS, IDC_DEL_D3_GAST_MINUS},
    {IDC_DEL_OT_HEIM, IDC_DEL_OT_HEIM_PLUS, IDC_DEL_OT_HEIM_MINUS},
    {IDC_DEL_OT_GAST, IDC_DEL_OT_GAST_PLUS, IDC_DEL_OT_GAST_MINUS},
    {IDC_DEL_PE_HEIM, IDC_DEL_PE_HEIM_PLUS, IDC_DEL_PE_HEIM_MINUS},
    {IDC_DEL_PE_GAST, IDC_DEL_PE_GAST_PLUS, IDC_DEL_PE_GAST_MINUS},
};

// Der Drittelwert, den ein "+" oder "-" bedient; -1, wenn id keiner ist.
int WertVonKnopf(int id, bool& plus) {
    // The "-" of the guest's second period gives 3 with plus false. Without a match plus keeps the
    // caller's value.
    for (int i = 0; i < DelPartie::AnzahlDrittelwerte; ++i) {
        if (id == Wertfelder[i].plus || id == Wertfelder[i].minus) {
            plus = id == Wertfelder[i].plus;
            return i;
        }
    }
    return -1;
}

// A name "Berlin" with 3 goals becomes "Berlin (3)".
KvStringW NameMitSumme(const KvStringW& name, int summe) {
    KvStringW text;
    text.Format(L"%s (%d)", Roh(name), summe);
    return text;
}

} // namespace

DialogDELErg::DialogDELErg(unsigned int vorlage) : KvDialog(vorlage) {}

DialogDELErg::~DialogDELErg() {
    Gesamt1 = Gesamt2 = 0;
    for (int& wert : Drittel)
        wert = 0;
    Normal = Overtime = Penalty = Fertig = Aktiv = false;
}

long long DialogDELErg::OnInitDialog(LPARAM /*lParam*/) {
    for (int i = 0; i < DelPartie::AnzahlDrittelwerte; ++i)
        m_Felder[i].AttachWnd(GetDlgItem(Wertfelder[i].feld));
    Binde(*this, {{&m_Name1, IDC_DEL_NAME1},
                  {&m_Name2, IDC_DEL_NAME2},
                  {&m_Gesamt, IDC_DEL_GESAMT},
                  {&m_Bild1, IDC_SD_BILD1},
                  {&m_Bild2, IDC_SD_BILD2},
                  {&m_Overtime, IDC_DEL_OVERTIME},
                  {&m_Penalty, IDC_DEL_PENALTY}});
    // Installs the message hook for this window; OnDestroy has to take it down again.
    m_Abbruch.Beginne(m_hWnd);
    if (MitOrt) SetWindowPos(nullptr, Ort.x, Ort.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    if (Bild1) m_Bild1.SetBitmap(Bild1);
    if (Bild2) m_Bild2.SetBitmap(Bild2);
    m_Name1.SetWindowTextW(Roh(Name1));
    m_Name2.SetWindowTextW(Roh(Name2));
    // Clears the other buttons in the id range, so the three ids must be consecutive. It has to
    // come before BildeSumme, which asks the Overtime and Penalty buttons which extra values
    // count.
    CheckRadioButton(IDC_DEL_NORMAL, IDC_DEL_PENALTY,
                     Vorwahl == DelEntscheidung::Penalty    ? IDC_DEL_PENALTY
                     : Vorwahl == DelEntscheidung::Overtime ? IDC_DEL_OVERTIME
                                                            : IDC_DEL_NORMAL);
    for (int i = 0; i < AnzahlDrittelFelder; ++i)
        SchreibeZahl(m_Felder[i], Drittel[i]);
    for (int i = AnzahlDrittelFelder; i < DelPartie::AnzahlDrittelwerte; ++i) {
        // The limit holds only for typing, not for text set by code, so a larger stored value is
        // cut to 1 separately.
        m_Felder[i].SetLimitText(1);
        if (Drittel[i] > 1) Drittel[i] = 1;
        SchreibeZahl(m_Felder[i], Drittel[i]);
    }
    // Reads the fields back, so they must have been written by now; ZeigeSumme then replaces the
    // plain names with names and totals.
    BildeSumme();
    ZeigeSumme();
    // Getippte Ziffern landen gleich im ersten Drittel; 0 zurück, sonst nähme der Dialog den Fokus wieder.
    m_Felder[0].SetFocus();
    m_Felder[0].SetSel(0, -1);
    return 0;
}

// Jeder Wert, wie er im Feld steht; Overtime und Penalty höchstens 1, wie die Knöpfe sie setzen.
void DialogDELErg::LiesDrittel() {
    // A typed 7 counts as 7 in a period field but as 1 in an overtime or penalty field.
    for (int i = 0; i < DelPartie::AnzahlDrittelwerte; ++i)
        Drittel[i] = i < AnzahlDrittelFelder ? LiesZahl(m_Felder[i]) : std::min(LiesZahl(m_Felder[i]), 1);
}

void DialogDELErg::BildeSumme() {
    LiesDrittel();
    Gesamt1 = Gesamt2 = 0;
    // Periods 1:0, 2:2 and 0:1 give 3:3. With "Overtime" marked and 1:0 there, it becomes 4:3;
    // with "Penalty" marked, the penalty pair is added instead and the overtime pair is left out.
    for (int i = 0; i < AnzahlDrittelFelder; i += 2) {
        Gesamt1 += Drittel[i];
        Gesamt2 += Drittel[i + 1];
    }
    if (m_Penalty.GetCheck() == BST_CHECKED) {
        Gesamt1 += Drittel[DwPenaltyHeim];
        Gesamt2 += Drittel[DwPenaltyGast];
    } else if (m_Overtime.GetCheck() == BST_CHECKED) {
        Gesamt1 += Drittel[DwOvertimeHeim];
        Gesamt2 += Drittel[DwOvertimeGast];
    }
}

void DialogDELErg::ZeigeSumme() {
    m_Name1.SetWindowTextW(Roh(NameMitSumme(Name1, Gesamt1)));
    m_Name2.SetWindowTextW(Roh(NameMitSumme(Name2, Gesamt2)));
    KvStringW gesamt;
    gesamt.Format(L"gesamt %d : %d", Gesamt1, Gesamt2);
    m_Gesamt.SetWindowTextW(Roh(gesamt));
}

void DialogDELErg::Zusatz(int wert, bool plus) {
    // Flipping the lowest bit swaps home and guest within a pair: 6 and 7, or 8 and 9.
    const int partner = wert ^ 1;
    Drittel[wert] = LiesZahl(m_Felder[wert]);
    // Plus on a side already set and minus on an empty one change nothing, and the partner keeps
    // its value. Otherwise, from 0:1, plus for home gives 1:0.
    if (plus ? Drittel[wert] > 0 : Drittel[wert] < 1) return;
    Drittel[wert] += plus ? 1 : -1;
    SchreibeZahl(m_Felder[wert], Drittel[wert]);
    Drittel[partner] = 0;
    SchreibeZahl(m_Felder[partner], 0);
}

void DialogDELErg::SetzeMarken(bool normal, bool overtime, bool penalty, bool fertig, bool aktiv) {
    Normal = normal;
    Overtime = overtime;
    Penalty = penalty;
    Fertig = fertig;
    Aktiv = aktiv;
}

// "Offen" und "Aktiv": die Summen nur aus den Dritteln, keine Entscheidung.
void DialogDELErg::Beende(int ergebnis, bool aktiv) {
    // Also stores the overtime and penalty values, so they go back to the caller in Drittel
    // although the sums leave them out.
    LiesDrittel();
    Gesamt1 = Drittel[DwErstesHeim] + Drittel[DwZweitesHeim] + Drittel[DwDrittesHeim];
    Gesamt2 = Drittel[DwErstesGast] + Drittel[DwZweitesGast] + Drittel[DwDrittesGast];
    SetzeMarken(false, false, false, false, aktiv);
    EndDialog(ergebnis);
}

bool DialogDELErg::VerweigereEndstand() {
    if (!SiegerNoetig) return false;
    const bool penalty = m_Penalty.GetCheck() == BST_CHECKED;
    const bool zusatz = penalty || m_Overtime.GetCheck() == BST_CHECKED;
    // Compares Gesamt1 and Gesamt2 as they stand, so BildeSumme must have run just before.
    if (Gesamt1 == Gesamt2) {
        ::MessageBoxW(m_hWnd, GleichstandText, L"Gleichstand", MB_OK | MB_ICONEXCLAMATION);
        return true;
    }
    // Periods 2:2 with overtime 1:0 give 3:2 and pass; 3:1 with overtime 1:0 gives 4:1 and is
    // refused. With "Normal" a win by more goals is fine.
    if (zusatz && std::abs(Gesamt1 - Gesamt2) != 1) {
        ::MessageBoxW(m_hWnd, EinTorText, penalty ? L"Penalty" : L"Overtime", MB_OK | MB_ICONEXCLAMATION);
        return true;
    }
    return false;
}

long long DialogDELErg::OnCommand(int id, int code, HWND /*steuerelement*/) {
    // Drops the edit fields' notifications, so typed digits enter the totals with the next click
    // that recalculates.
    if (code != BN_CLICKED) return 0;
    switch (id) {
    case IDOK:
        BildeSumme();
        if (VerweigereEndstand()) {
            // The refused totals may include freshly typed digits, so they are shown before the
            // user corrects them.
            ZeigeSumme();
            return 0;
        }
        if (m_Penalty.GetCheck() == BST_CHECKED)
            SetzeMarken(false, false, true, true, false);
        else if (m_Overtime.GetCheck() == BST_CHECKED)
            SetzeMarken(false, true, false, true, false);
        else
            SetzeMarken(true, false, false, true, false);
        EndDialog(IDOK);
        return 0;
    case IDCANCEL:
        // Escape and the "Offen" button both arrive here as IDCANCEL; only the hook's mark tells
        // them apart.
        if (m_Abbruch.DurchEscape())
            EndDialog(DialogAbbruch::Abgebrochen);
        else
            Beende(IDCANCEL, false);
        return 0;
    case IDC_SD_AKTIV:
        Beende(ErgebnisAktiv, true);
        return 0;
    }
    bool plus = false;
    const int wert = WertVonKnopf(id, plus);
    // The extra values are tested first because their indices are also at least 0. The three
    // decision buttons change no field but fall through to the recalculation, since they decide
    // which pair counts.
    if (wert >= AnzahlDrittelFelder) {
        Zusatz(wert, plus);
    } else if (wert >= 0) {
        Drittel[wert] = plus ? Erhoehe(m_Felder[wert]) : Verringere(m_Felder[wert]);
    } else if (id != IDC_DEL_NORMAL && id != IDC_DEL_OVERTIME && id != IDC_DEL_PENALTY) {
        return 0;
    }
    BildeSumme();
    ZeigeSumme();
    return 0;
}

INT_PTR DialogDELErg::OnDialogProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Must come before the base class: otherwise the close button would turn into IDCANCEL and,
    // not coming from Escape, count as "Offen".
    if (DialogAbbruch::Schliesse(*this, message)) return TRUE;
    return KvDialog::OnDialogProc(message, wParam, lParam);
}

void DialogDELErg::OnDestroy() {
    m_Abbruch.Beende();
    RECT r{};
    // The position can only be read while the window still exists; FrageEishockeyStand picks it up
    // after DoModal.
    if (::GetWindowRect(m_hWnd, &r)) {
        MitOrt = true;
        Ort = POINT{r.left, r.top};
    }
    for (KvEdit& feld : m_Felder)
        feld.DetachWnd();
    Loese({&m_Name1, &m_Name2, &m_Gesamt, &m_Bild1, &m_Bild2, &m_Overtime, &m_Penalty});
}

bool FrageEishockeyStand(HWND besitzer, const Teilnehmer* heim, const Teilnehmer* gast, const int* werte,
                         DelEntscheidung art, DelStand& stand, bool siegerNoetig) {
    DialogDELErg dialog(IDD_DELERG);
    dialog.SiegerNoetig = siegerNoetig;
    dialog.Name1 = heim ? heim->Name : KvStringW(L"");
    dialog.Name2 = gast ? gast->Name : KvStringW(L"");
    for (int i = 0; i < DelPartie::AnzahlDrittelwerte; ++i)
        dialog.Drittel[i] = werte[i];
    dialog.Vorwahl = art;
    dialog.MitOrt = stand.MitOrt;
    dialog.Ort = POINT{stand.OrtX, stand.OrtY};
    // These two own the bitmaps and must outlive DoModal, as the dialog holds bare handles.
    const LogoBild bild1 = ErzeugeLogoBild(heim);
    const LogoBild bild2 = ErzeugeLogoBild(gast);
    dialog.Bild1 = bild1.get();
    dialog.Bild2 = bild2.get();
    const INT_PTR ende = dialog.DoModal(besitzer);
    // The position is kept even after a cancel, hence before the check; score and values are not.
    stand.MitOrt = dialog.MitOrt;
    stand.OrtX = dialog.Ort.x;
    stand.OrtY = dialog.Ort.y;
    if (!DialogDELErg::Beendet(ende)) return false;
    stand.Heim = dialog.Gesamt1;
    stand.Gast = dialog.Gesamt2;
    for (int i = 0; i < DelPartie::AnzahlDrittelwerte; ++i)
        stand.Drittel[i] = dialog.Drittel[i];
    stand.Fertig = dialog.Fertig;
    stand.Laeuft = dialog.Aktiv;
    // "Offen" and "Aktiv" clear the three markers, so both report Regulaer.
    stand.Art = dialog.Penalty    ? DelEntscheidung::Penalty
                : dialog.Overtime ? DelEntscheidung::Overtime
                                  : DelEntscheidung::Regulaer;
    return true;
}

bool FrageEishockeyStand(HWND besitzer, const DelPartie& p, DelStand& stand, bool siegerNoetig) {
    return FrageEishockeyStand(besitzer, p.Heim, p.Gast, p.Drittel,
                               EntscheidungVon(p.Fertig, p.Overtime, p.Penalty), stand, siegerNoetig);
}
