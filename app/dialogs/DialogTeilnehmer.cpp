/*
 * Attaches ten control wrappers to the dialog's child windows on initialisation, answers the
 * colour request of the list boxes with one shared brush, and detaches the wrappers when the
 * window goes. The same ten members are listed for binding, releasing and counting, so a control
 * added to one list belongs in the other two as well.
 */
#include "app/dialogs/DialogTeilnehmer.h"

#include "app/shell/views/DialogFelder.h"
#include "app/resources/ListenDialogeIds.h"

#include "gantrel/base/ZeichenDC.h"

using namespace dialogfelder;

DialogTeilnehmer::DialogTeilnehmer() : KvDialog(IDD_TEILNEHMER) {}

DialogTeilnehmer::~DialogTeilnehmer() = default;

long long DialogTeilnehmer::OnInitDialog(LPARAM /*lParam*/) {
    Binde(*this, {{&m_Suche, IDC_TN_SUCHE},
                  {&m_Anzahl, IDC_TN_ANZAHL},
                  {&m_Neu, IDC_TN_NEU},
                  {&m_Entfernen, IDC_TN_ENTFERNEN},
                  {&m_ZuTabelle, IDC_TN_ZUTABELLE},
                  {&m_Loeschen, IDC_TN_LOESCHEN},
                  {&m_Aendern, IDC_TN_AENDERN},
                  {&m_Teilnehmer, IDC_TN_TEILNEHMER},
                  {&m_Reihen, IDC_TN_REIHEN},
                  {&m_Tabelle, IDC_TN_TABELLE}});
    // Needed before the lists first paint, since OnCtColorListBox hands out this brush.
    m_Pinsel.CreateSolidBrush(ListenFarbe);
    return 1;
}

long long DialogTeilnehmer::OnCommand(int id, int /*code*/, HWND /*steuerelement*/) {
    if (id == IDCANCEL) EndDialog(IDCANCEL);
    return 0;
}

// Beide Listen gleich; der DC gehört dem System und bleibt, wie er kam, nur sein Texthintergrund wechselt.
HBRUSH DialogTeilnehmer::OnCtColorListBox(HDC hdc, HWND /*hwnd*/) {
    ZeichenDC dc(hdc);
    // The text background has to match the brush, or each entry would show a differently coloured
    // box behind its letters.
    dc.SetBkColor(ListenFarbe);
    return m_Pinsel;
}

void DialogTeilnehmer::OnDestroy() {
    Loese({&m_Suche, &m_Anzahl, &m_Neu, &m_Entfernen, &m_ZuTabelle, &m_Loeschen, &m_Aendern, &m_Teilnehmer,
           &m_Reihen, &m_Tabelle});
}

int DialogTeilnehmer::GebundeneHuellen() const {
    const CFenster* huellen[] = {&m_Suche,    &m_Anzahl,  &m_Neu,        &m_Entfernen, &m_ZuTabelle,
                                 &m_Loeschen, &m_Aendern, &m_Teilnehmer, &m_Reihen,    &m_Tabelle};
    int n = 0;
    // A wrapper counts when its window handle is not null, so the result lies between 0 and 10.
    for (const CFenster* huelle : huellen)
        if (static_cast<HWND>(*huelle)) ++n;
    return n;
}
