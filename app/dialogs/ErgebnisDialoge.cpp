/*
 * Lets a user enter the result of a match or a set, or pick one participant from a list. The
 * public fields of a dialog are both its input and its output: the caller fills them, OnInitDialog
 * copies them into the controls, and OnCommand writes the answer back before EndDialog closes the
 * window. OnDestroy then separates the control objects from their windows, so the fields stay
 * readable after DoModal. The free functions at the end wrap this cycle for one match or one set
 * and turn the code from DoModal into a small result struct. ErgebnisFelder holds the pair of
 * score fields that both result dialogs share.
 */
#include "app/dialogs/ErgebnisDialoge.h"

#include "app/shell/views/DialogFelder.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/records/Partie.h"
#include "app/shell/records/Teilnehmer.h"
#include "app/shell/store/TeilnehmerLogo.h"

using namespace dialogfelder;

namespace {

constexpr COLORREF Dunkelblau = RGB(0, 0, 160);
constexpr COLORREF Hellgrau = RGB(192, 192, 192);
// Die Namen im Ergebnisdialog: sichtbar höchstens so viele Zeichen, das Feld 9 x 16 Pixel je Zeichen.
constexpr size_t NamensZeichen = 32;
constexpr int PixelJeZeichen = 9;
constexpr int NamensHoehe = 16;

} // namespace

// =============================================================================================
// ErgebnisFelder

ErgebnisFelder::~ErgebnisFelder() {
    EntferneMarkierung();
}

// The call names its namespace because the member Binde hides the free function of the same name.
// The subclass goes on afterwards, since it needs the window handles that binding supplies.
void ErgebnisFelder::Binde(KvDialog& dialog, int heim, int gast) {
    dialogfelder::Binde(dialog, {{&Heim, heim}, {&Gast, gast}});
    for (KvEdit* feld : {&Heim, &Gast})
        CFenster::SetWindowSubclass(*feld, MarkiereAllesProc, MarkiereAllesKennung, 0);
}

// Both Loese and the destructor come here, so it can run twice for one object. The IsWindow test
// skips a field that has no live window at that moment.
void ErgebnisFelder::EntferneMarkierung() {
    for (KvEdit* feld : {&Heim, &Gast})
        if (::IsWindow(*feld)) CFenster::RemoveWindowSubclass(*feld, MarkiereAllesProc, MarkiereAllesKennung);
}

void ErgebnisFelder::Loese() {
    // The subclass has to go first, while the field objects still refer to their windows.
    EntferneMarkierung();
    dialogfelder::Loese({&Heim, &Gast});
}

void ErgebnisFelder::Schreibe(int tore1, int tore2) {
    SchreibeZahl(Heim, tore1);
    SchreibeZahl(Gast, tore2);
}

// Only the score on the side of the pressed button is written; the other reference keeps its
// value. On false neither is touched and the caller goes on to its own buttons.
bool ErgebnisFelder::PlusMinus(int id, int& tore1, int& tore2) {
    switch (id) {
    case IDC_ERG_PLUS1:
        tore1 = Erhoehe(Heim);
        return true;
    case IDC_ERG_MINUS1:
        tore1 = Verringere(Heim);
        return true;
    case IDC_ERG_PLUS2:
        tore2 = Erhoehe(Gast);
        return true;
    case IDC_ERG_MINUS2:
        tore2 = Verringere(Gast);
        return true;
    }
    return false;
}

// =============================================================================================
// DialogErgebnis

DialogErgebnis::DialogErgebnis(unsigned int vorlage) : KvDialog(vorlage) {}

DialogErgebnis::~DialogErgebnis() = default;

// Binding comes before every use of a control member, because these calls need the window behind
// each one.
long long DialogErgebnis::OnInitDialog(LPARAM /*lParam*/) {
    m_Hintergrund.CreateSolidBrush(Dunkelblau);
    m_Tore.Binde(*this, IDC_ERG_TORE1, IDC_ERG_TORE2);
    Binde(*this, {{&m_Name1, IDC_ERG_NAME1},
                  {&m_Name2, IDC_ERG_NAME2},
                  {&m_Bild1, IDC_SD_BILD1},
                  {&m_Bild2, IDC_SD_BILD2},
                  {&m_Aktiv, IDC_SD_AKTIV},
                  {&m_Offen, IDCANCEL}});
    m_Abbruch.Beginne(m_hWnd);

    // The limit applies to what the user types. A longer number set by the program, such as 1000,
    // is still shown in full.
    m_Tore.Heim.SetLimitText(3);
    m_Tore.Gast.SetLimitText(3);
    m_Bild1.SetBitmap(Bild1);
    m_Bild2.SetBitmap(Bild2);
    // Only the caption of the second button changes. It keeps the id IDCANCEL, so a click on
    // "Abbruch" runs the same branch as "Offen" and ends with the same code.
    if (OhneAktiv) {
        m_Aktiv.EnableWindow(FALSE);
        m_Aktiv.ShowWindow(SW_HIDE);
        m_Offen.SetWindowTextW(L"Abbruch");
    }
    SetDlgItemTextW(IDC_ERG_BEZ1, Roh(Bezeichnung));
    SetDlgItemTextW(IDC_ERG_BEZ2, Roh(Bezeichnung));
    // The scores are passed by value. Writing a field can raise EN_CHANGE, which sets Tore1 or
    // Tore2 again in OnCommand, and that cannot disturb the number still waiting to be written.
    m_Tore.Schreibe(Tore1, Tore2);

    const KvStringW* namen[2] = {&Name1, &Name2};
    KvStatic* felder[2] = {&m_Name1, &m_Name2};
    for (int i = 0; i < 2; ++i) {
        felder[i]->SetWindowTextW(Roh(namen[i]->left(NamensZeichen)));
        // The field is sized from the length of the name: 10 characters give 90 x 16 pixels.
        // SWP_NOMOVE makes the two zeros for the position irrelevant.
        const int breite = static_cast<int>(namen[i]->getCount()) * PixelJeZeichen;
        felder[i]->SetWindowPos(nullptr, 0, 0, breite, NamensHoehe,
                                SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ZentriereUeber(m_hWnd, m_hParent);
    return 1;
}

// Selecting the whole home score lets the first typed digit replace it.
long long DialogErgebnis::OnShowWindow(int zeigen, unsigned long /*status*/) {
    if (zeigen) {
        m_Tore.Heim.SetFocus();
        m_Tore.Heim.SetSel(0, -1);
    }
    return 0;
}

void DialogErgebnis::LiesFelder() {
    Tore1 = LiesZahl(m_Tore.Heim);
    Tore2 = LiesZahl(m_Tore.Gast);
}

// Without both edit windows there is nothing to read, so Tore1 and Tore2 keep their last values.
void DialogErgebnis::OnUpdateData() {
    if (::IsWindow(m_Tore.Heim) && ::IsWindow(m_Tore.Gast)) LiesFelder();
}

long long DialogErgebnis::OnCommand(int id, int code, HWND /*steuerelement*/) {
    // Every edit is copied at once, so the fields follow the typing even before a button is
    // pressed.
    if (code == EN_CHANGE) {
        if (id == IDC_ERG_TORE1) Tore1 = LiesZahl(m_Tore.Heim);
        if (id == IDC_ERG_TORE2) Tore2 = LiesZahl(m_Tore.Gast);
        return 0;
    }
    // PlusMinus is asked only for real clicks. If it handled the button, the score is already
    // stored and the switch below has nothing left to do.
    if (code != BN_CLICKED || m_Tore.PlusMinus(id, Tore1, Tore2)) return 0;
    switch (id) {
    case IDOK:
        LiesFelder();
        // A score such as -1:2 is refused here and the dialog stays open with the typed text.
        // Fertig is set only after this test, so a refused entry does not count as finished.
        if (Tore1 < 0 || Tore2 < 0) {
            MessageBoxW(L"Keine negativen Ergebnisse erlaubt !!", L"negatives Ergebnnis", m_hWnd,
                        MB_OK | MB_ICONEXCLAMATION, 0);
            return 0;
        }
        Fertig = true;
        EndDialog(IDOK);
        break;
    case IDCANCEL:
        // Escape and a click on "Offen" both arrive as IDCANCEL. The different end code lets
        // Beendet tell them apart: Abgebrochen means that nothing is to be entered, IDCANCEL that
        // the match stays open.
        if (m_Abbruch.DurchEscape()) {
            EndDialog(DialogAbbruch::Abgebrochen);
            break;
        }
        Fertig = false;
        // "Offen" also hands over the scores as they stand, without the test for negative numbers;
        // only Fertig says that the match is not over.
        LiesFelder();
        EndDialog(IDCANCEL);
        break;
    case IDC_SD_AKTIV:
        Aktiv = true;
        LiesFelder();
        EndDialog(ErgebnisAktiv);
        break;
    }
    return 0;
}

// Text background and brush have the same dark blue, so the letters show no differently coloured
// boxes. The brush belongs to the dialog object and must exist as long as its controls are
// painted.
HBRUSH DialogErgebnis::Farbe(HDC hdc) {
    ::SetTextColor(hdc, Hellgrau);
    ::SetBkColor(hdc, Dunkelblau);
    return m_Hintergrund;
}

HBRUSH DialogErgebnis::OnCtColorStatic(HDC hdc, HWND /*hwnd*/) {
    return Farbe(hdc);
}

HBRUSH DialogErgebnis::OnCtColorEdit(HDC hdc, HWND /*hwnd*/) {
    return Farbe(hdc);
}

HBRUSH DialogErgebnis::OnCtColorDlg(HDC /*hdc*/, HWND /*hwnd*/) {
    return m_Hintergrund;
}

INT_PTR DialogErgebnis::OnDialogProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // DialogAbbruch sees each message first; what it handles does not reach the base class.
    if (DialogAbbruch::Schliesse(*this, message)) return TRUE;
    return KvDialog::OnDialogProc(message, wParam, lParam);
}

void DialogErgebnis::OnDestroy() {
    // Counterpart of Beginne in OnInitDialog. The control objects are released here because their
    // windows are about to disappear.
    m_Abbruch.Beende();
    m_Tore.Loese();
    Loese({&m_Name1, &m_Name2, &m_Bild1, &m_Bild2, &m_Aktiv, &m_Offen});
}

// =============================================================================================
// DialogErghrr

DialogErghrr::DialogErghrr(unsigned int vorlage) : KvDialog(vorlage) {}

DialogErghrr::~DialogErghrr() {
    Sieger.Empty();
    Tore1 = Tore2 = 0;
    Entscheidung = Los = Fertig = Aktiv = false;
}

long long DialogErghrr::OnInitDialog(LPARAM /*lParam*/) {
    m_Tore.Binde(*this, IDC_HRR_TORE1, IDC_HRR_TORE2);
    Binde(*this, {{&m_Name1, IDC_HRR_NAME1},
                  {&m_Name2, IDC_HRR_NAME2},
                  {&m_Bild1, IDC_SD_BILD1},
                  {&m_Bild2, IDC_SD_BILD2},
                  {&m_Normal, IDC_HRR_NORMAL},
                  {&m_Entscheidung, IDC_HRR_ENTSCHEIDUNG},
                  {&m_Los, IDC_HRR_LOS},
                  {&m_Sieger1, IDC_HRR_SIEGER1},
                  {&m_Sieger2, IDC_HRR_SIEGER2}});
    m_Abbruch.Beginne(m_hWnd);

    // Without a bitmap the picture field stays as the template defines it.
    if (Bild1) m_Bild1.SetBitmap(Bild1);
    if (Bild2) m_Bild2.SetBitmap(Bild2);
    m_Name1.SetWindowTextW(Roh(Name1));
    m_Name2.SetWindowTextW(Roh(Name2));
    // The names appear a second time as captions of the two buttons that choose the winner of a
    // draw by lot.
    m_Sieger1.SetWindowTextW(Roh(Name1));
    m_Sieger2.SetWindowTextW(Roh(Name2));
    // This has to precede WaehleArt, which empties the score fields again when the lot is
    // preselected.
    m_Tore.Schreibe(Tore1, Tore2);
    if (OhneEntscheidung) {
        m_Entscheidung.EnableWindow(FALSE);
        m_Los.EnableWindow(FALSE);
    }
    // A preselection counts only if it is one of the two special kinds and these are allowed.
    // Everything else, including the default 0, falls back to the normal result.
    const bool vorwahl =
        !OhneEntscheidung && (VorwahlArt == IDC_HRR_ENTSCHEIDUNG || VorwahlArt == IDC_HRR_LOS);
    const int art = vorwahl ? VorwahlArt : IDC_HRR_NORMAL;
    // The ids from IDC_HRR_NORMAL to IDC_HRR_LOS must form one unbroken range, as the call clears
    // all others in it. It sends no click, so WaehleArt has to be called explicitly to enable the
    // matching controls.
    CheckRadioButton(IDC_HRR_NORMAL, IDC_HRR_LOS, art);
    WaehleArt(art);
    if (art == IDC_HRR_LOS && (VorwahlSieger == 1 || VorwahlSieger == 2))
        (VorwahlSieger == 1 ? m_Sieger1 : m_Sieger2).SetCheck(BST_CHECKED);
    return 0;
}

// Normales Ergebnis und Entscheidung brauchen die Ergebnisfelder, das Los den Sieger.
void DialogErghrr::WaehleArt(int art) {
    const bool los = art == IDC_HRR_LOS;
    // Leaving the lot also drops the chosen winner, so a later return to it requires a new choice.
    if (!los) {
        m_Sieger1.SetCheck(BST_UNCHECKED);
        m_Sieger2.SetCheck(BST_UNCHECKED);
    }
    m_Sieger1.EnableWindow(los);
    m_Sieger2.EnableWindow(los);
    m_Tore.Heim.EnableWindow(!los);
    m_Tore.Gast.EnableWindow(!los);
    // Only the display is emptied; Tore1 and Tore2 keep their values. After a switch back to
    // another kind the fields are still empty, and Fertigstellen refuses them until they are
    // filled.
    if (los) {
        m_Tore.Heim.SetWindowTextW(L"");
        m_Tore.Gast.SetWindowTextW(L"");
    }
}

void DialogErghrr::Melde(const wchar_t* text, const wchar_t* titel) {
    MessageBoxW(text, titel, m_hWnd, MB_OK, 0);
}

// Prüft die gewählte Art und übernimmt sie; false lässt den Dialog offen und die Felder, wie sie waren.
bool DialogErghrr::Fertigstellen() {
    static const wchar_t* const FelderLeer =
        L"Ein oder mehrere Ergebnisfelder sind leer, bitte Felder ausfüllen";
    // The lot is examined first because it needs no scores: its fields are empty, and the test for
    // empty fields below would reject it.
    if (m_Los.GetCheck() == BST_CHECKED) {
        const bool heim = m_Sieger1.GetCheck() == BST_CHECKED;
        if (!heim && m_Sieger2.GetCheck() != BST_CHECKED) {
            Melde(L"Bitte einen Teilnehmer wählen der gewonnen hat", L"Keine Wahl getroffen");
            return false;
        }
        Sieger = heim ? Name1 : Name2;
        Los = Fertig = true;
        Aktiv = false;
        // The lot is recorded as a score of one to nil for the winner: if the guest is drawn,
        // Tore1 is 0 and Tore2 is 1.
        Tore1 = heim ? 1 : 0;
        Tore2 = heim ? 0 : 1;
        EndDialog(ErgebnisLos);
        return true;
    }
    // Zusatzergebnis verlangt zwei weitere Ergebnistexte, die es im Dialog nicht gibt: sie sind immer leer.
    const bool leer = IstLeer(m_Tore.Heim) || IstLeer(m_Tore.Gast) || Zusatzergebnis;
    // A normal result may be a draw, and Sieger is not set here.
    if (m_Normal.GetCheck() == BST_CHECKED) {
        if (leer) {
            Melde(FelderLeer, L"Ergebnis falsch");
            return false;
        }
        Tore1 = LiesZahl(m_Tore.Heim);
        Tore2 = LiesZahl(m_Tore.Gast);
        Fertig = true;
        Aktiv = false;
        EndDialog(IDOK);
        return true;
    }
    if (m_Entscheidung.GetCheck() == BST_CHECKED) {
        if (leer) {
            Melde(FelderLeer, L"Ergebnis falsch");
            return false;
        }
        // The numbers go into locals first, so a refused draw leaves Tore1 and Tore2 unchanged.
        // 3:3 is refused; 2:4 is accepted and makes Name2 the winner.
        const int tore1 = LiesZahl(m_Tore.Heim), tore2 = LiesZahl(m_Tore.Gast);
        if (tore1 == tore2) {
            Melde(L"Kein Uentschieden möglich", L"Uentschieden");
            return false;
        }
        Tore1 = tore1;
        Tore2 = tore2;
        Sieger = tore1 > tore2 ? Name1 : Name2;
        Entscheidung = Fertig = true;
        Aktiv = false;
        EndDialog(IDOK);
        return true;
    }
    return false;
}

long long DialogErghrr::OnCommand(int id, int code, HWND /*steuerelement*/) {
    // Typing is not followed here as it is in DialogErgebnis: typed scores are read when the
    // result is finished or "Aktiv" is pressed.
    if (code != BN_CLICKED || m_Tore.PlusMinus(id, Tore1, Tore2)) return 0;
    switch (id) {
    case IDC_HRR_NORMAL:
    case IDC_HRR_ENTSCHEIDUNG:
    case IDC_HRR_LOS:
        WaehleArt(id);
        break;
    case IDOK:
        Fertigstellen();
        break;
    case IDCANCEL:
        if (m_Abbruch.DurchEscape()) {
            EndDialog(DialogAbbruch::Abgebrochen);
            break;
        }
        // All flags are cleared so that none set by the caller or an earlier run survives into
        // "Offen".
        Entscheidung = Los = Fertig = Aktiv = false;
        EndDialog(IDCANCEL);
        break;
    case IDC_SD_AKTIV:
        Entscheidung = Los = Fertig = false;
        Aktiv = true;
        Tore1 = LiesZahl(m_Tore.Heim);
        Tore2 = LiesZahl(m_Tore.Gast);
        EndDialog(ErgebnisAktiv);
        break;
    }
    return 0;
}

INT_PTR DialogErghrr::OnDialogProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (DialogAbbruch::Schliesse(*this, message)) return TRUE;
    return KvDialog::OnDialogProc(message, wParam, lParam);
}

void DialogErghrr::OnDestroy() {
    m_Abbruch.Beende();
    m_Tore.Loese();
    Loese(
        {&m_Name1, &m_Name2, &m_Bild1, &m_Bild2, &m_Normal, &m_Entscheidung, &m_Los, &m_Sieger1, &m_Sieger2});
}

// =============================================================================================
// DialogMannschaftErg

DialogMannschaftErg::DialogMannschaftErg() : KvDialog(static_cast<unsigned int>(IDD_MANNSCHAFTERG)) {}

DialogMannschaftErg::~DialogMannschaftErg() {
    Namen.DeleteAllElemente();
}

long long DialogMannschaftErg::OnInitDialog(LPARAM /*lParam*/) {
    Binde(*this, {{&m_Namen, IDC_MANN_NAMEN}});
    for (long long i = 0; i < Namen.GetAnzahlElemente(); ++i) {
        const int index = m_Namen.AddString(Roh(Namen[i]));
        // Each entry carries its index in Namen. The choice therefore stays correct even if the
        // list shows the names in another order.
        if (index >= 0) m_Namen.SetItemData(index, i);
    }
    if (Namen.GetAnzahlElemente() > 0) m_Namen.SetCurSel(0);
    return 1;
}

long long DialogMannschaftErg::OnShowWindow(int zeigen, unsigned long /*status*/) {
    if (zeigen) {
        m_Namen.SetFocus();
        if (m_Namen.GetCount() > 0) m_Namen.SetCurSel(0);
    }
    return 0;
}

long long DialogMannschaftErg::OnCommand(int id, int code, HWND /*steuerelement*/) {
    if (code != BN_CLICKED) return 0;
    if (id == IDOK) {
        // The stored index is returned, not the position in the list. "Abbrechen" leaves Auswahl
        // untouched, which is -1 unless the caller changed it.
        Auswahl = static_cast<int>(AuswahlDaten(m_Namen));
        EndDialog(IDOK);
    } else if (id == IDCANCEL) {
        EndDialog(IDCANCEL);
    }
    return 0;
}

void DialogMannschaftErg::OnDestroy() {
    m_Namen.DetachWnd();
}

SpielErgebnis FrageSpielErgebnis(HWND besitzer, const KvStringW& einheit, const Partie& p) {
    DialogErgebnis dialog(IDD_ERGEBNIS);
    dialog.Bezeichnung = einheit;
    // A side without a participant keeps an empty name.
    if (p.Heim) dialog.Name1 = p.Heim->Name;
    if (p.Gast) dialog.Name2 = p.Gast->Name;
    dialog.Tore1 = p.ToreHeim;
    dialog.Tore2 = p.ToreGast;
    // These objects own the bitmaps and the dialog receives bare handles, so they must live until
    // DoModal has returned.
    const LogoBild heim = ErzeugeLogoBild(p.Heim);
    const LogoBild gast = ErzeugeLogoBild(p.Gast);
    dialog.Bild1 = heim.get();
    dialog.Bild2 = gast.get();
    // An empty result has Beendet false, so the caller can tell "nothing happened" from a real
    // 0:0.
    if (!DialogErgebnis::Beendet(dialog.DoModal(besitzer))) return {};
    return {true, dialog.Tore1, dialog.Tore2, dialog.Fertig, dialog.Aktiv};
}

ergebnisweg::Ende
FrageSpielErgebnisBisAngenommen(HWND besitzer, const KvStringW& einheit, const Partie& p, SpielErgebnis& e,
                                const std::function<bool(const SpielErgebnis&)>& verweigert) {
    do {
        // Each round shows a copy of the match with the scores from e. If 2:2 was typed and
        // refused, the next dialog opens with 2:2, while p stays unchanged.
        Partie gezeigt = p;
        gezeigt.ToreHeim = e.ToreHeim;
        gezeigt.ToreGast = e.ToreGast;
        e = FrageSpielErgebnis(besitzer, einheit, gezeigt);
        // This must come before verweigert, which would otherwise judge an empty result. On this
        // path e has already been overwritten with that empty result.
        if (!e.Beendet) return ergebnisweg::Ende::Nichts;
    } while (verweigert(e));
    return e.Fertig || e.Aktiv ? ergebnisweg::Ende::Ergebnis : ergebnisweg::Ende::Offen;
}

bool FragePartieAendern(HWND besitzer) {
    return ::MessageBoxW(besitzer,
                         L"Die Partie ist schon fertig. Möchten Sie an der Partie Änderungen vornehmen ?",
                         L"Achtung", MB_YESNO) == IDYES;
}

SatzErgebnis FrageSatzErgebnis(HWND besitzer, const Teilnehmer& heim, const Teilnehmer& gast, int punkteHeim,
                               int punkteGast) {
    DialogErghrr dialog(IDD_ERGHRR);
    dialog.Name1 = heim.Name;
    dialog.Name2 = gast.Name;
    dialog.Tore1 = punkteHeim;
    dialog.Tore2 = punkteGast;
    // With decision and lot disabled, the dialog can finish only with a normal result, so
    // ErgebnisLos is not expected below.
    dialog.OhneEntscheidung = true;
    const LogoBild bildHeim = ErzeugeLogoBild(&heim);
    const LogoBild bildGast = ErzeugeLogoBild(&gast);
    dialog.Bild1 = bildHeim.get();
    dialog.Bild2 = bildGast.get();
    // The same dialog object is used for every round, so its scores carry over: after 11:11 the
    // message appears and the dialog opens again with 11:11.
    for (;;) {
        const INT_PTR ergebnis = dialog.DoModal(besitzer);
        if (ergebnis == IDCANCEL) return {SatzErgebnis::Offen, dialog.Tore1, dialog.Tore2};
        // Ein Dialog, der gar nicht erst aufging, fragte sonst ohne Ende von vorn.
        if (ergebnis != IDOK && ergebnis != DialogErghrr::ErgebnisAktiv) return {};
        if (dialog.Aktiv) return {SatzErgebnis::Laeuft, dialog.Tore1, dialog.Tore2};
        if (dialog.Fertig && dialog.Tore1 != dialog.Tore2) return {SatzErgebnis::Fertig, dialog.Tore1, dialog.Tore2};
        if (dialog.Fertig)
            ::MessageBoxW(besitzer, L"Das Ergebnis kann nicht unentschieden sein, bitte ändern", L"Ergebnisse gleich",
                          MB_OK);
        // The flags would otherwise survive into the next round and could be taken for its answer.
        dialog.Fertig = dialog.Aktiv = false;
    }
}
