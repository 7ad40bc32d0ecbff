/*
 * Lets the user pick a table order, edit the specially marked table places, or choose between two
 * table views, each in its own modal dialog. The caller fills the public fields, and the handlers
 * read the controls back into them, so the result outlives the window. The place editor works
 * straight on Legende and mirrors it in two list boxes side by side, one for texts and one for
 * colour fields. Both carry the entry's index as item data, so a change to Legende has to be
 * followed by matching rows in both lists.
 */
#include "app/dialogs/TabellenDialoge.h"

#include "app/shell/views/DialogFelder.h"
#include "app/resources/SpielDialogeIds.h"

#include "gantrel/base/KvXGdiObjekt.h"
#include "gantrel/window/KvFarbwahl.h"

#include <initializer_list>

using namespace dialogfelder;

// =============================================================================================
// DialogTabPlFind

DialogTabPlFind::DialogTabPlFind() : KvDialog(static_cast<unsigned int>(IDD_TABPLFIND)) {}

DialogTabPlFind::~DialogTabPlFind() = default;

void DialogTabPlFind::AddEintrag(const wchar_t* text) {
    if (text) Namen.AddElement(KvStringW(text));
}

long long DialogTabPlFind::OnInitDialog(LPARAM /*lParam*/) {
    Binde(*this, {{&m_Liste, IDC_TPF_LISTE}});
    // The index in Namen travels as item data, so the answer does not depend on the row at which
    // the combo box places a text. A negative result from AddString means that no row was made, so
    // there is nothing to tag.
    for (long long i = 0; i < Namen.GetAnzahlElemente(); ++i) {
        const int index = m_Liste.AddString(Roh(Namen[i]));
        if (index >= 0) m_Liste.SetItemData(index, i);
    }
    // Eine Auswahl von außen ist die Folge, die gerade gilt.
    for (int i = 0; Auswahl >= 0 && i < m_Liste.GetCount(); ++i)
        if (m_Liste.GetItemData(i) == Auswahl) m_Liste.SetCurSel(i);
    return 1;
}

// Jedes Ende liest die Wahl, auch "Abbrechen"; der Aufrufer wertet sie nur nach "OK" aus.
void DialogTabPlFind::OnUpdateData() {
    // Without a live control the value set earlier stays. Otherwise the item data of the selected
    // row, an index in Namen, replaces it.
    if (::IsWindow(m_Liste)) Auswahl = static_cast<int>(AuswahlDaten(m_Liste));
}

long long DialogTabPlFind::OnCommand(int id, int code, HWND /*steuerelement*/) {
    // Escape arrives as IDCANCEL with code 0, which equals BN_CLICKED, so it passes this test like
    // a real click.
    if (code != BN_CLICKED) return 0;
    if (id == IDOK) EndDialog(IDOK);
    if (id == IDCANCEL) EndDialog(IDCANCEL);
    return 0;
}

void DialogTabPlFind::OnDestroy() {
    // The names go with the window and must be added again before another DoModal. Auswahl stays,
    // because the caller reads it after the dialog has closed.
    m_Liste.DetachWnd();
    Namen.DeleteAllElemente();
}

// =============================================================================================
// DialogTabellenplatz

namespace {

// Place 3 with the name "Abstieg" gives "Platz 3 Abstieg". The list box holds this text as a
// snapshot, so a renamed entry needs its row rebuilt.
KvStringW Zeile(const TabPtzLegende& eintrag) {
    KvStringW text;
    text.Format(L"Platz %d %s", eintrag.Platz, Roh(eintrag.Bezeichnung));
    return text;
}

// Der erste Eintrag von oben mit dieser Eigenschaft; -1, wenn keiner.
template <class Bedingung> long long Finde(const KvArray<TabPtzLegende>& legende, Bedingung bedingung) {
    for (long long i = 0; i < legende.GetAnzahlElemente(); ++i)
        if (bedingung(legende[i])) return i;
    return -1;
}

constexpr int FarbfeldRand = 2;

} // namespace

DialogTabellenplatz::DialogTabellenplatz(unsigned int vorlage) : KvDialog(vorlage) {}

DialogTabellenplatz::~DialogTabellenplatz() {
    Legende.DeleteAllElemente();
}

long long DialogTabellenplatz::OnInitDialog(LPARAM /*lParam*/) {
    Binde(*this, {{&m_Platz, IDC_TP_PLATZ},
                  {&m_Name, IDC_TP_NAME},
                  {&m_Farbe, IDC_TP_FARBE},
                  {&m_Liste, IDC_TP_LISTE},
                  {&m_Farben, IDC_TP_FARBLISTE}});
    // Comes after Binde, because filling talks to both list boxes.
    FuelleListen();
    return 1;
}

// Zeile i beider Listen trägt i als Daten, und i ist der Index des Eintrags in Legende.
void DialogTabellenplatz::FuegeZeilenAn(long long index) {
    const int zeile = m_Liste.AddString(Roh(Zeile(Legende[index])));
    if (zeile >= 0) m_Liste.SetItemData(zeile, index);
    // The text is never painted: OnDrawItem fills the row with the entry's colour instead.
    const int farbe = m_Farben.AddString(L"1");
    if (farbe >= 0) {
        m_Farben.SetItemData(farbe, index);
        // Equal row heights keep each colour field level with its text row.
        m_Farben.SetItemHeight(farbe, m_Liste.GetItemHeight(zeile));
    }
}

void DialogTabellenplatz::FuelleListen() {
    m_Liste.ResetContent();
    m_Farben.ResetContent();
    for (long long i = 0; i < Legende.GetAnzahlElemente(); ++i)
        FuegeZeilenAn(i);
}

// RDW_UPDATENOW paints before the call returns, so Farbe or Legende must already hold the new
// value.
void DialogTabellenplatz::Zeichne(HWND steuerelement) {
    ::RedrawWindow(steuerelement, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
}

void DialogTabellenplatz::Melde(const wchar_t* text, const wchar_t* titel) {
    MessageBoxW(text, titel, m_hWnd, MB_OK, 0);
}

void DialogTabellenplatz::Gewaehlt() {
    // The row number serves directly as index in Legende, which relies on rows standing in the
    // order of the entries. No selection gives -1 and leaves the fields alone.
    const int zeile = m_Liste.GetCurSel();
    if (zeile < 0 || zeile >= Legende.GetAnzahlElemente()) return;
    const TabPtzLegende& eintrag = Legende[zeile];
    m_Name.SetWindowTextW(Roh(eintrag.Bezeichnung));
    SchreibeZahl(m_Platz, eintrag.Platz);
    // Takes over the entry's colour, so a following add or recolour starts from it.
    Farbe = eintrag.Farbe;
    Zeichne(m_Farbe);
}

// Die Farbwahl öffnet an der linken oberen Ecke des Farbknopfs; abgebrochen bleibt die bisherige Farbe.
void DialogTabellenplatz::WaehleFarbe() {
    RECT knopf{};
    ::GetWindowRect(m_Farbe, &knopf);
    KvFarbwahl farbwahl;
    if (farbwahl.DoModal(m_hWnd, POINT{knopf.left, knopf.top}) == 1) Farbe = farbwahl.GetColor();
    Zeichne(m_Farbe);
}

// The place number is the key: a place already listed is overwritten, a new one is appended. Both
// ways keep one colour per name, since the legend later stores each name once with a single
// colour.
void DialogTabellenplatz::Hinzufuegen() {
    const KvStringW name = Text(m_Name);
    if (name.getCount() == 0) {
        Melde(L"Kein Namen vergeben, bitte einen eintragen", L"Leeres Feld");
        return;
    }
    if (IstLeer(m_Platz)) {
        Melde(L"Kein Platz vergeben, bitte einen eintragen", L"Leeres Feld");
        return;
    }
    const int platz = LiesZahl(m_Platz);
    const auto gleicheArt = [&](const TabPtzLegende& e) { return Gleich(e.Bezeichnung, name); };
    const long long vorhanden = Finde(Legende, [&](const TabPtzLegende& e) { return e.Platz == platz; });
    if (vorhanden >= 0) {
        // Eine Art hat eine Farbe: der Platz nimmt die Farbe, die seine neue Art schon hat.
        const long long art = Finde(Legende, gleicheArt);
        // Looked up before the entry gets its new name. If place 1 is a blue "Meister" and place 3
        // a red "Abstieg", entering 3 with "Meister" turns place 3 blue, whatever Farbe holds.
        // Entering 3 with "Abstieg" again keeps it red; a new colour for a name goes through
        // FaerbeArt.
        const COLORREF farbe = art >= 0 ? Legende[art].Farbe : Farbe;
        Legende[vorhanden].Bezeichnung = name;
        Legende[vorhanden].Farbe = farbe;
        // Row texts are fixed once added, so the changed name only shows after a rebuild. This
        // also clears the selection.
        FuelleListen();
        return;
    }
    const auto andereFarbe = [&](const TabPtzLegende& e) {
        return gleicheArt(e) && static_cast<COLORREF>(e.Farbe) != Farbe;
    };
    // A single entry of this name in another colour is enough to refuse, and nothing has been
    // changed by then.
    if (Finde(Legende, andereFarbe) >= 0) {
        Melde(L"Gleiche Artnamen aber unterschiedliche Farben nicht möglich", L"Farbe flasch");
        return;
    }
    TabPtzLegende neu;
    neu.Platz = platz;
    neu.Bezeichnung = name;
    neu.Farbe = Farbe;
    const long long index = Legende.AddElement(neu);
    if (index >= 0) FuegeZeilenAn(index);
}

// Gives Farbe to every entry with the name in the edit field, not just to the selected row. An
// empty name changes no entry. Only the colour list is repainted, as the row texts do not mention
// colours.
void DialogTabellenplatz::FaerbeArt() {
    const KvStringW name = Text(m_Name);
    if (name.getCount() > 0) {
        for (long long i = 0; i < Legende.GetAnzahlElemente(); ++i)
            if (Gleich(Legende[i].Bezeichnung, name)) Legende[i].Farbe = Farbe;
    }
    Zeichne(m_Farben);
}

void DialogTabellenplatz::Loesche() {
    const int zeile = m_Liste.GetCurSel();
    if (zeile < 0) return;
    // The index is read while the row still exists, because deleting the row discards its item
    // data.
    Legende.DeleteElement(m_Liste.GetItemData(zeile));
    m_Liste.DeleteString(zeile);
    m_Farben.DeleteString(zeile);
    // Entries behind the deleted one have moved up by one. With four entries and index 1 deleted,
    // the rows still carry 0, 2, 3 and are renumbered 0, 1, 2; otherwise the last row would point
    // past the end of Legende.
    for (KvListBox* liste : {&m_Liste, &m_Farben})
        for (int i = 0; i < liste->GetCount(); ++i)
            liste->SetItemData(i, i);
}

long long DialogTabellenplatz::OnCommand(int id, int code, HWND /*steuerelement*/) {
    // Handled before the click filter, because a list box reports a selection change with a
    // different code than BN_CLICKED.
    if (id == IDC_TP_LISTE) {
        if (code == LBN_SELCHANGE) Gewaehlt();
        return 0;
    }
    if (code != BN_CLICKED) return 0;
    switch (id) {
    case IDC_TP_FARBE:
        WaehleFarbe();
        break;
    case IDC_TP_ADD:
        Hinzufuegen();
        break;
    case IDC_TP_FARBE_AENDERN:
        FaerbeArt();
        break;
    case IDC_TP_LOESCHEN:
        Loesche();
        break;
    case IDOK:
        // Nothing is collected here: the buttons have already written their changes into Legende.
        EndDialog(IDOK);
        break;
    }
    return 0;
}

long long DialogTabellenplatz::OnDrawItem(unsigned long long id, DRAWITEMSTRUCT* dis) {
    // Only requests to draw the whole item are handled here; pure focus or selection changes go to
    // the base class.
    if (!dis || !(dis->itemAction & ODA_DRAWENTIRE)) return KvDialog::OnDrawItem(id, dis);
    if (id == IDC_TP_FARBE) {
        KvXBrush pinsel(Farbe);
        ::FillRect(dis->hDC, &dis->rcItem, pinsel);
        return 1;
    }
    if (id != IDC_TP_FARBLISTE) return KvDialog::OnDrawItem(id, dis);
    const int zeile = static_cast<int>(dis->itemID);
    // Windows sends itemID -1 for an empty list box, which the cast turns into a negative row.
    // Returning 1 reports the item as drawn.
    if (zeile < 0 || zeile >= m_Farben.GetCount()) return 1;
    const long long index = static_cast<long long>(dis->itemData);
    // While Loesche is at work, a row may briefly carry an index that Legende no longer has.
    if (index < 0 || index >= Legende.GetAnzahlElemente()) return 1;
    RECT feld = dis->rcItem;
    // The margin separates neighbouring fields: a row from 0 to 20 is filled from 2 to 18.
    feld.top += FarbfeldRand;
    feld.bottom -= FarbfeldRand;
    KvXBrush pinsel(Legende[index].Farbe);
    ::FillRect(dis->hDC, &feld, pinsel);
    return 1;
}

// Die Farbfelder rollen mit den Zeilen: jede Farbanfrage der Listen gleicht die oberste Zeile an.
HBRUSH DialogTabellenplatz::OnCtColorListBox(HDC hdc, HWND hwnd) {
    // Windows asks for the colours before it draws a list box, so scrolling the text list leads
    // here too. The window test covers requests that arrive while the two lists are not both
    // attached.
    if (::IsWindow(m_Farben) && ::IsWindow(m_Liste)) m_Farben.SetTopindex(m_Liste.GetTopIndex());
    return KvDialog::OnCtColorListBox(hdc, hwnd);
}

void DialogTabellenplatz::OnDestroy() {
    // Legende is left as it is, because the caller reads it after DoModal.
    Loese({&m_Platz, &m_Name, &m_Farbe, &m_Liste, &m_Farben});
}

// =============================================================================================
// DialogGrpFld

DialogGrpFld::DialogGrpFld() : KvDialog(static_cast<unsigned int>(IDD_GRPFLD)) {}

DialogGrpFld::~DialogGrpFld() = default;

long long DialogGrpFld::OnInitDialog(LPARAM /*lParam*/) {
    return 1;
}

long long DialogGrpFld::OnCommand(int id, int code, HWND /*steuerelement*/) {
    // The button id is itself the answer, so DoModal's return value carries the whole choice and
    // no field is needed.
    if (code == BN_CLICKED && (id == IDOK || id == IDCANCEL)) EndDialog(id);
    return 0;
}
