/*
 * Moves tournament settings between the dialog's inherited public fields and its edit controls.
 * OnInitDialog binds the controls and fills them, OnCommand has Uebernimm copy them back on OK,
 * and OnDestroy releases the bindings. ZahlenIds, werte and ziele share the index order of
 * m_Zahlen, so a number field must sit at the same position in all of them, or values land in the
 * wrong setting.
 */
#include "app/shell/program/DialogEinstellungen.h"

#include "app/shell/views/DialogFelder.h"

using namespace dialogfelder;

namespace {

// Die Zahlenfelder in der Reihenfolge von m_Zahlen.
constexpr int ZahlenIds[10] = {
    DialogEinstellungen::IdPunkteSieg, DialogEinstellungen::IdPunkteUnentschieden,
    DialogEinstellungen::IdPunkteOTS,  DialogEinstellungen::IdPunkteOTN,
    DialogEinstellungen::IdPunktePS,   DialogEinstellungen::IdPunktePN,
    DialogEinstellungen::IdBestOfPre,  DialogEinstellungen::IdBestOfPlayoff,
    DialogEinstellungen::IdHalbzeit,   DialogEinstellungen::IdSpielzeit,
};
// Im Namensmodus gesperrt: die beiden Bezeichnungen, sechs Punktefelder, Halb- und Spielzeit.
constexpr int NamensmodusGesperrt[] = {
    DialogEinstellungen::IdBezeichnung1, DialogEinstellungen::IdBezeichnung2, DialogEinstellungen::IdPunkteSieg,
    DialogEinstellungen::IdPunkteUnentschieden, DialogEinstellungen::IdPunkteOTS, DialogEinstellungen::IdPunkteOTN,
    DialogEinstellungen::IdPunktePS, DialogEinstellungen::IdPunktePN, DialogEinstellungen::IdHalbzeit,
    DialogEinstellungen::IdSpielzeit,
};

} // namespace

DialogEinstellungen::DialogEinstellungen() : KvDialog(Vorlage) {}

DialogEinstellungen::~DialogEinstellungen() = default;

KvStringW DialogEinstellungen::KurzeBezeichnung(const KvStringW& bezeichnung) {
    return bezeichnung.getCount() > BezeichnungZeichen ? bezeichnung.left(BezeichnungZeichen) : bezeichnung;
}

int DialogEinstellungen::PasseBestOfAn(int wert, int ersatz) {
    // The substitute is set before the parity test, so an even one would be raised as well. With
    // ersatz 7, -1 gives 7, 4 gives 5 and 0 gives 1. The increment cannot overflow, because the
    // largest int is odd.
    if (wert < 0) wert = ersatz;
    if (wert % 2 == 0) ++wert;
    return wert;
}

long long DialogEinstellungen::OnInitDialog(LPARAM /*lParam*/) {
    Binde(*this, {{&m_TitelText, IdTitelText},
                  {&m_Titel, IdTitel},
                  {&m_Bezeichnung1, IdBezeichnung1},
                  {&m_Bezeichnung2, IdBezeichnung2},
                  {&m_OpenligaImport, IdOpenligaImport}});
    for (int i = 0; i < 10; ++i) m_Zahlen[i].AttachWnd(GetDlgItem(ZahlenIds[i]));
    // Set only after every control is attached; OnDestroy relies on it to detach nothing that was
    // never bound.
    m_Gebunden = true;
    // Mehr als zwei Zeichen würden beim Übernehmen ohnehin abgeschnitten.
    m_Bezeichnung1.SetLimitText(static_cast<int>(BezeichnungZeichen));
    m_Bezeichnung2.SetLimitText(static_cast<int>(BezeichnungZeichen));
    // Punkte nur mit drei Ziffern: größere Werte ließen Punktsummen und Buchungen überlaufen.
    for (int i = 0; i < 6; ++i) m_Zahlen[i].SetLimitText(3);

    m_Titel.SetWindowTextW(Roh(Titel));
    // Name mode fills only the title. Uebernimm still reads every control on OK, so the other
    // fields then hold what the controls contain, not the values set before the dialog ran.
    if (NurName) {
        for (int id : NamensmodusGesperrt) ::EnableWindow(GetDlgItem(id), FALSE);
        SetWindowTextW(L"Name Imagelist");
        m_TitelText.SetWindowTextW(L"Name der Liste:");
    } else {
        m_Bezeichnung1.SetWindowTextW(Roh(Bezeichnung1));
        m_Bezeichnung2.SetWindowTextW(Roh(Bezeichnung2));
        m_OpenligaImport.SetWindowTextW(Roh(OpenligaImport));
        const int werte[10] = {PunkteSieg, PunkteUnentschieden, PunkteOTS, PunkteOTN, PunktePS,
                               PunktePN,   BestOfPre,           BestOfPlayoff, Halbzeit, Spielzeit};
        for (int i = 0; i < 10; ++i) SchreibeZahl(m_Zahlen[i], werte[i]);
    }
    // Comes last so that a caption given by the caller also replaces the one set for name mode.
    if (FensterTitel.getCount()) SetWindowTextW(FensterTitel);
    return TRUE;
}

void DialogEinstellungen::Uebernimm() {
    Titel = Text(m_Titel);
    Bezeichnung1 = Text(m_Bezeichnung1);
    Bezeichnung2 = Text(m_Bezeichnung2);
    OpenligaImport = Text(m_OpenligaImport);
    int* ziele[10] = {&PunkteSieg, &PunkteUnentschieden, &PunkteOTS, &PunkteOTN, &PunktePS,
                      &PunktePN,   &BestOfPre,           &BestOfPlayoff, &Halbzeit, &Spielzeit};
    for (int i = 0; i < 10; ++i) *ziele[i] = LiesZahl(m_Zahlen[i]);
    // The two fallbacks differ: a negative entry becomes 7 here and 3 for BestOfPre.
    BestOfPlayoff = PasseBestOfAn(BestOfPlayoff, 7);
    BestOfPre = PasseBestOfAn(BestOfPre, 3);
}

long long DialogEinstellungen::OnCommand(int id, int code, HWND /*steuerelement*/) {
    if (id == IDOK && code == BN_CLICKED) {
        // Copied while the controls are still bound; Cancel skips this and leaves the fields as
        // they were.
        Uebernimm();
        EndDialog(1);
    } else if (id == IDCANCEL && code == BN_CLICKED) {
        EndDialog(2);
    }
    return 0;
}

void DialogEinstellungen::OnDestroy() {
    // Clearing the flag makes a repeated call skip the detaching.
    if (m_Gebunden) {
        Loese({&m_TitelText, &m_Titel, &m_Bezeichnung1, &m_Bezeichnung2, &m_OpenligaImport});
        for (KvEdit& feld : m_Zahlen) feld.DetachWnd();
        m_Gebunden = false;
    }
    KvDialog::OnDestroy();
}
