/*
 * Asks for the settings of a new tournament on a dialog page inside a frame and checks them before
 * finishing is allowed. FrageNeuesTurnier builds both windows, subclasses the owner window and
 * runs the frame modally. On the page, a chosen mode refills lists, values and locks from its
 * description, then the table type does the same for ranking orders and points; OnUpdateData
 * gathers the fields into Einstellungen. The frame's finish notice reaches PruefeFertig, which
 * judges Einstellungen with PruefeNeuesTurnier, so they must be current by then. On IDOK they are
 * copied to the caller.
 */
#include "app/shell/wizard/DialogModusAuswahl.h"

#include "app/resources/NeuesTurnierIds.h"
#include "app/shell/kinds/Tabellenarten.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/views/DialogFelder.h"
#include "app/shell/wizard/NeuesTurnierFrage.h"

#include "gantrel/window/KvEinstellung.h"
#include "gantrel/window/KvFensterListe.h"

#include <commctrl.h>

#include <cmath>
#include <cwchar>
#include <span>

using namespace dialogfelder;

namespace {

// Serves both as the brush colour and as the background behind text; if the two differed, labels
// would stand in visible boxes.
constexpr COLORREF Seitenfarbe = RGB(62, 132, 255);

using namespace tabellenarten;

// Die Seite vor der ersten Wahl eines Modus.
constexpr const wchar_t* TypenAnfang[] = {FussballVoll, FussballKurz, FussballKurz};

// Welche Steuerelemente zu welchem Teil gehören.
struct TeilFelder {
    // A single bit, tested against a mask of parts, so several parts can be released or locked in
    // one pass.
    AssistentTeil teil;
    // Unused places stay 0, and the loops over this table skip them.
    int ids[4];
};
// A control missing here, such as title, mode, half time or playing time, is never locked or
// released by a change of mode. A new control that depends on the mode needs an entry.
constexpr TeilFelder Teile[] = {
    {TeilAnzahl, {IDC_MA_ANZAHL}},
    {TeilGruppen, {IDC_MA_GRUPPEN}},
    {TeilFeld, {IDC_MA_FELD}},
    {TeilImport, {IDC_MA_IMPORT}},
    {TeilTabellenTyp, {IDC_MA_TABELLENTYP}},
    {TeilFolge, {IDC_MA_PLATZFOLGE}},
    {TeilPunkte, {IDC_MA_SIEG, IDC_MA_UNENTSCHIEDEN}},
    {TeilEisPunkte, {IDC_MA_OTS, IDC_MA_OTN, IDC_MA_PS, IDC_MA_PN}},
    {TeilPlayoff, {IDC_MA_PREPLAYOFF, IDC_MA_PLAYOFF}},
    {TeilEinheit, {IDC_MA_EINHEIT}},
    {TeilXWeiter, {IDC_MA_XWEITER, IDC_MA_ZWEI, IDC_MA_DREI}},
    {TeilBestOf, {IDC_MA_BESTE3, IDC_MA_BESTE5, IDC_MA_BESTE7}},
    {TeilBesteAus, {IDC_MA_BESTEAUS}},
    {TeilBesteAusZahl, {IDC_MA_BESTEAUSZAHL}},
    {TeilSpiele, {IDC_MA_SPIELE}},
    {TeilTiebreak, {IDC_MA_TIEBREAK}},
    {TeilRueckrunde, {IDC_MA_RUECKRUNDE}},
    {TeilRueckspiel, {IDC_MA_RUECKSPIEL}},
    {TeilPlatz3, {IDC_MA_PLATZ3}},
};

// Translates the field names used in mode descriptions into control ids, so descriptions need not
// know the dialog template. A value without a case gives 0.
int FeldId(AssistentFeld feld) {
    switch (feld) {
    case AssistentFeld::Anzahl: return IDC_MA_ANZAHL;
    case AssistentFeld::Gruppen: return IDC_MA_GRUPPEN;
    case AssistentFeld::Sieg: return IDC_MA_SIEG;
    case AssistentFeld::Unentschieden: return IDC_MA_UNENTSCHIEDEN;
    case AssistentFeld::Ots: return IDC_MA_OTS;
    case AssistentFeld::Otn: return IDC_MA_OTN;
    case AssistentFeld::Ps: return IDC_MA_PS;
    case AssistentFeld::Pn: return IDC_MA_PN;
    case AssistentFeld::Spiele: return IDC_MA_SPIELE;
    case AssistentFeld::BesteAusZahl: return IDC_MA_BESTEAUSZAHL;
    }
    return 0;
}

// Null if no kind knows the code, or if the kind has no description for it; callers must check
// before using the result.
const ModusBeschreibung* FindeModus(int code) {
    const TurnierArt* art = TurnierArten::NachModus(code);
    return art ? art->Modus(code) : nullptr;
}

// Was der Modus zum Tabellentyp anbietet; typ -1: ohne Tabellentypen.
const FolgenAngebot* Angebot(const ModusBeschreibung& modus, int typ) {
    // The first match wins. The result points into the description's list and is not a copy.
    for (const FolgenAngebot& f : modus.Seite.Folgen)
        if (f.TabellenTyp == typ) return &f;
    return nullptr;
}

// Replaces the entries and numbers them through their item data: with ersteDaten 3, three entries
// carry 3, 4 and 5. The number follows the order of eintraege, not the index the list assigns. The
// first position is selected without a CBN_SELCHANGE; an empty span leaves the list empty and
// unselected.
void Fuelle(KvComboBox& liste, std::span<const wchar_t* const> eintraege, int ersteDaten = 0) {
    liste.ResetContent();
    for (size_t i = 0; i < eintraege.size(); ++i) {
        const int index = liste.AddString(eintraege[i]);
        if (index >= 0) liste.SetItemData(index, ersteDaten + static_cast<long long>(i));
    }
    if (!eintraege.empty()) liste.SetCurSel(0);
}

struct Wert {
    int id;
    const wchar_t* text;
};

void Setze(HWND seite, int id, const wchar_t* text) {
    ::SetDlgItemTextW(seite, id, text);
}

// A button in the indeterminate state counts as off.
bool An(KvButton& knopf) {
    return knopf.GetCheck() == BST_CHECKED;
}

} // namespace

// =============================================================================================
// Seite

DialogModusAuswahl::DialogModusAuswahl(KvEinstellung& wirt)
    : KvDialogAnsicht(static_cast<unsigned int>(IDD_MODUSAUSWAHL)), m_pEinstellung(&wirt) {}

DialogModusAuswahl::~DialogModusAuswahl() = default;

// Binde comes first because the calls below reach the controls through the members. The page is
// then set up by hand for the time before the first choice of a mode.
long long DialogModusAuswahl::OnInitDialog(LPARAM /*lParam*/) {
    // clang-format off
    Binde(*this, {{&m_Titel, IDC_MA_TITEL},           {&m_Modus, IDC_MA_MODUS},
                  {&m_Anzahl, IDC_MA_ANZAHL},         {&m_Feld, IDC_MA_FELD},
                  {&m_Import, IDC_MA_IMPORT},         {&m_TabellenTyp, IDC_MA_TABELLENTYP},
                  {&m_Platzfolge, IDC_MA_PLATZFOLGE}, {&m_Halbzeit, IDC_MA_HALBZEIT},
                  {&m_Spielzeit, IDC_MA_SPIELZEIT},   {&m_Gruppen, IDC_MA_GRUPPEN},
                  {&m_ProGruppe, IDC_MA_PROGRUPPE},   {&m_Einheit, IDC_MA_EINHEIT},
                  {&m_XWeiter, IDC_MA_XWEITER},       {&m_Zwei, IDC_MA_ZWEI},
                  {&m_Drei, IDC_MA_DREI},             {&m_Beste3, IDC_MA_BESTE3},
                  {&m_Beste5, IDC_MA_BESTE5},         {&m_Beste7, IDC_MA_BESTE7},
                  {&m_BesteAus, IDC_MA_BESTEAUS},     {&m_BesteAusZahl, IDC_MA_BESTEAUSZAHL},
                  {&m_Rueckrunde, IDC_MA_RUECKRUNDE}, {&m_Tiebreak, IDC_MA_TIEBREAK},
                  {&m_Spiele, IDC_MA_SPIELE},         {&m_Sieg, IDC_MA_SIEG},
                  {&m_Unentschieden, IDC_MA_UNENTSCHIEDEN}, {&m_Ots, IDC_MA_OTS},
                  {&m_Otn, IDC_MA_OTN},               {&m_Ps, IDC_MA_PS},
                  {&m_Pn, IDC_MA_PN},                 {&m_PrePlayoff, IDC_MA_PREPLAYOFF},
                  {&m_Playoff, IDC_MA_PLAYOFF},       {&m_Rueckspiel, IDC_MA_RUECKSPIEL},
                  {&m_Platz3, IDC_MA_PLATZ3}});
    // clang-format on
    if (!m_Pinsel) m_Pinsel.Besitze(::CreateSolidBrush(Seitenfarbe));

    // Die Modi aller Arten in der Folge, die ihre Beschreibungen angeben; die Daten sind der Code.
    const ModusBeschreibung* modi[64];
    // The array has room for 64 descriptions, and that limit is passed along; a larger array needs
    // both numbers changed.
    const int anzahl = TurnierArten::ModiDesAssistenten(modi, 64);
    for (int i = 0; i < anzahl; ++i) {
        const int index = m_Modus.AddString(modi[i]->Name);
        if (index >= 0) m_Modus.SetItemData(index, modi[i]->Code);
    }
    // SetCurSel sends no CBN_SELCHANGE, so ModusGewechselt does not run here and the values and
    // locks below stand until the user chooses.
    m_Modus.SetCurSel(0);
    Fuelle(m_Feld, FeldKo);
    // Overrides the first entry that Fuelle has just selected.
    m_Feld.SetCurSel(1);
    Fuelle(m_TabellenTyp, TypenAnfang);
    Fuelle(m_Platzfolge, FolgenFussball);

    // These limits hold for typing, not for text set by the program. Three digits allow up to 999
    // participants, two digits up to 99 groups, and the two characters of the unit fit Einheit
    // with its terminator.
    m_Titel.LimitText(32);
    m_Anzahl.LimitText(3);
    m_Gruppen.LimitText(2);
    m_Einheit.LimitText(2);
    m_BesteAusZahl.LimitText(2);
    m_Sieg.LimitText(1);
    m_Unentschieden.LimitText(1);
    // clang-format off
    const Wert anfang[] = {{IDC_MA_TITEL, L"Turnier"},   {IDC_MA_GRUPPEN, L"2"},    {IDC_MA_ANZAHL, L"8"},
                           {IDC_MA_PROGRUPPE, L"4"},     {IDC_MA_EINHEIT, L"X"},    {IDC_MA_HALBZEIT, L"45"},
                           {IDC_MA_SPIELZEIT, L"90"},    {IDC_MA_BESTEAUSZAHL, L"9"}, {IDC_MA_SPIELE, L"6"},
                           {IDC_MA_SIEG, L"3"},          {IDC_MA_UNENTSCHIEDEN, L"1"}, {IDC_MA_OTS, L"2"},
                           {IDC_MA_OTN, L"1"},           {IDC_MA_PS, L"2"},         {IDC_MA_PN, L"1"},
                           {IDC_MA_PREPLAYOFF, L"3"},    {IDC_MA_PLAYOFF, L"7"}};
    // clang-format on
    for (const Wert& w : anfang)
        Setze(m_hWnd, w.id, w.text);
    m_Beste3.SetCheck(BST_CHECKED);
    // Gesperrt beginnt, was erst ein Modus freigibt; die Vorlage sagt dasselbe.
    const unsigned gesperrt = TeilFeld | TeilImport | TeilEisPunkte | TeilPlayoff | TeilXWeiter | TeilBestOf |
                              TeilBesteAus | TeilBesteAusZahl | TeilSpiele | TeilTiebreak | TeilRueckrunde |
                              TeilRueckspiel | TeilPlatz3;
    // Here the mask names what is locked; in ModusGewechselt the mask Frei names what is released,
    // so the two tests are reversed.
    for (const TeilFelder& t : Teile)
        for (int id : t.ids)
            if (id) ::EnableWindow(GetDlgItem(id), (gesperrt & t.teil) ? FALSE : TRUE);
    Einstellungen.ZweiSiege = true;
    return 1;
}

// The background colour covers the area behind the letters, the returned brush the rest of the
// control. The brush stays with the page, and the receiver must not delete it.
HBRUSH DialogModusAuswahl::Farbe(HDC hdc) {
    ::SetBkColor(hdc, Seitenfarbe);
    return m_Pinsel;
}

// Without a brush, before OnInitDialog or after OnDestroy, the base class chooses the colours. The
// same holds for the next two handlers.
HBRUSH DialogModusAuswahl::OnCtColorStatic(HDC hdc, HWND hwnd) {
    return m_Pinsel ? Farbe(hdc) : KvDialogAnsicht::OnCtColorStatic(hdc, hwnd);
}

HBRUSH DialogModusAuswahl::OnCtColorEdit(HDC hdc, HWND hwnd) {
    return m_Pinsel ? Farbe(hdc) : KvDialogAnsicht::OnCtColorEdit(hdc, hwnd);
}

HBRUSH DialogModusAuswahl::OnCtColorDlg(HDC hdc, HWND hwnd) {
    return m_Pinsel ? Farbe(hdc) : KvDialogAnsicht::OnCtColorDlg(hdc, hwnd);
}

// The page reacts first, then the base class gets each command as well, including those handled
// here.
long long DialogModusAuswahl::OnCommand(int id, int code, HWND steuerelement) {
    switch (id) {
    case IDC_MA_MODUS:
        if (code == CBN_SELCHANGE) ModusGewechselt();
        break;
    // A single-line edit field also reports EN_CHANGE when the program sets its text, so numbers
    // written by a mode update the group size too.
    case IDC_MA_ANZAHL:
    case IDC_MA_GRUPPEN:
        if (code == EN_CHANGE) RechneProGruppe();
        break;
    case IDC_MA_TABELLENTYP:
        if (code == CBN_SELCHANGE) TabellenTypGewechselt();
        break;
    case IDC_MA_IMPORT:
        if (code == BN_CLICKED) Importiere();
        break;
    // The free number can be edited while this choice stands; a fixed choice below locks it and
    // puts it back to 9.
    case IDC_MA_BESTEAUS:
        if (code == BN_CLICKED) m_BesteAusZahl.EnableWindow(TRUE);
        break;
    case IDC_MA_BESTE3:
    case IDC_MA_BESTE5:
    case IDC_MA_BESTE7:
        if (code == BN_CLICKED) {
            m_BesteAusZahl.EnableWindow(FALSE);
            m_BesteAusZahl.SetWindowTextW(L"9");
        }
        break;
    default:
        break;
    }
    return KvDialogAnsicht::OnCommand(id, code, steuerelement);
}

// The order matters: types, locks and values come first, the table type last, because its offer
// may change the point fields and the ranking list again.
void DialogModusAuswahl::ModusGewechselt() {
    Einstellungen.Modus = static_cast<int>(AuswahlDaten(m_Modus));
    const ModusBeschreibung* modus = FindeModus(Einstellungen.Modus);
    // An unknown code leaves the page as it was, though Modus already holds the new code.
    if (!modus) return;
    const AssistentSeite& seite = modus->Seite;

    // Selects the first type with data 0, which the message at the end then evaluates. A mode
    // without types leaves the list empty.
    Fuelle(m_TabellenTyp, seite.Typen);
    for (const TeilFelder& t : Teile)
        for (int id : t.ids)
            if (id) ::EnableWindow(GetDlgItem(id), (seite.Frei & t.teil) ? TRUE : FALSE);
    // An entry without text keeps what the field shows.
    for (const AssistentWert& w : seite.Werte)
        if (w.Text) Setze(m_hWnd, FeldId(w.Feld), w.Text);
    // A mode without field sizes keeps the previous entries.
    if (!seite.Feld.empty()) {
        Fuelle(m_Feld, seite.Feld);
        // Searches from the top for an entry that begins with FeldWahl, ignoring case. Without a
        // match the first entry, selected by Fuelle, remains.
        m_Feld.SelectString(-1, seite.FeldWahl);
    }
    m_Zwei.SetCheck(seite.Zwei ? BST_CHECKED : BST_UNCHECKED);
    m_Drei.SetCheck(BST_UNCHECKED);
    if (seite.Zwei) Einstellungen.ZweiSiege = true;
    // SetCheck changes just the one button and sends no click, so the other three must be cleared
    // by hand.
    if (seite.Beste3) {
        m_Beste3.SetCheck(BST_CHECKED);
        for (KvButton* knopf : {&m_Beste5, &m_Beste7, &m_BesteAus})
            knopf->SetCheck(BST_UNCHECKED);
    }
    m_BesteAus.SetWindowTextW(L"Beste aus");
    // Ohne Tabellentypen keine Platzierungsfolge, außer der Modus bietet dann eigene an.
    if (const FolgenAngebot* ohneTyp = Angebot(*modus, -1))
        Fuelle(m_Platzfolge, ohneTyp->Folgen, ohneTyp->ErsteDaten);
    else if (seite.Typen.empty()) {
        // A mode with neither types nor an offer of its own would otherwise keep showing the
        // ranking orders of the previous mode.
        m_Platzfolge.ResetContent();
        m_Platzfolge.EnableWindow(FALSE);
    }
    // Refilling the list sent no notice, so the change is reported here. SendMessageW returns
    // after OnCommand has run, so the points and ranking order match the new mode when this method
    // ends.
    SendMessageW(WM_COMMAND, MAKEWPARAM(IDC_MA_TABELLENTYP, CBN_SELCHANGE),
                 reinterpret_cast<long long>(static_cast<HWND>(m_TabellenTyp)));
}

// Sieg und Unentschieden; mit eishockey auch OTN 1, OTS 2, PS 2, PN 1, alle frei, sonst die Eishockey-
// Punkte gesperrt.
void DialogModusAuswahl::SetzePunkte(const wchar_t* sieg, const wchar_t* unentschieden, bool eishockey) {
    m_Sieg.SetWindowTextW(sieg);
    m_Unentschieden.SetWindowTextW(unentschieden);
    m_Sieg.EnableWindow(TRUE);
    m_Unentschieden.EnableWindow(TRUE);
    // Without eishockey the four fields keep their numbers and are merely locked; OnUpdateData
    // still reads them.
    if (eishockey) {
        const Wert werte[] = {{IDC_MA_OTN, L"1"}, {IDC_MA_OTS, L"2"}, {IDC_MA_PS, L"2"}, {IDC_MA_PN, L"1"}};
        for (const Wert& w : werte)
            Setze(m_hWnd, w.id, w.text);
    }
    for (KvEdit* feld : {&m_Ots, &m_Otn, &m_Ps, &m_Pn})
        feld->EnableWindow(eishockey ? TRUE : FALSE);
}

// Applies the offer of the chosen type: first the ranking orders, then the points. Football sets 3
// and 1 and locks the ice hockey fields; ice hockey sets 3 and 0 and releases them.
void DialogModusAuswahl::TabellenTypGewechselt() {
    Einstellungen.TabellenTyp = static_cast<int>(AuswahlDaten(m_TabellenTyp));
    const int typ = Einstellungen.TabellenTyp;
    const ModusBeschreibung* modus = FindeModus(Einstellungen.Modus);
    // The type -1 marks offers for modes without table types. ModusGewechselt handles those, so a
    // negative type is not looked up here.
    const FolgenAngebot* angebot = modus && typ >= 0 ? Angebot(*modus, typ) : nullptr;
    if (!angebot) return;
    Fuelle(m_Platzfolge, angebot->Folgen, angebot->ErsteDaten);
    // This can release the list but not lock it; without Freigeben the state set by
    // ModusGewechselt remains.
    if (angebot->Freigeben) m_Platzfolge.EnableWindow(TRUE);
    switch (angebot->Punkte) {
    case PunkteVorgabe::Bleiben:
        break;
    case PunkteVorgabe::Fussball:
        SetzePunkte(L"3", L"1", false);
        break;
    case PunkteVorgabe::Eishockey:
        SetzePunkte(L"3", L"0", true);
        break;
    // Locks all six point fields but leaves their numbers in place.
    case PunkteVorgabe::Gesperrt:
        for (KvEdit* feld : {&m_Sieg, &m_Unentschieden, &m_Ots, &m_Otn, &m_Ps, &m_Pn})
            feld->EnableWindow(FALSE);
        break;
    }
}

// Teilnehmer pro Gruppe, aufgerundet; ohne Gruppen bleibt der alte Wert stehen.
void DialogModusAuswahl::RechneProGruppe() {
    // Change notices can arrive while the target field has no window; there is nothing to write to
    // then.
    if (!::IsWindow(m_ProGruppe)) return;
    const int anzahl = LiesZahl(m_Anzahl);
    const int gruppen = LiesZahl(m_Gruppen);
    // Also keeps the division below from meeting zero groups, for example while the field is empty
    // during typing.
    if (anzahl <= 1 || gruppen < 1) return;
    wchar_t text[32] = {};
    // Ten participants in 4 groups give 2.5 and so 3 per group. Without the cast, integer division
    // would drop the remainder before ceil could round up.
    std::swprintf(text, 32, L"%.0f", std::ceil(static_cast<double>(anzahl) / gruppen));
    m_ProGruppe.SetWindowTextW(text);
}

// "Import" endet wie "Fertig". Lehnt der Besitzer ab, läuft der Assistent weiter, und ein späteres
// "Fertig" ist kein Import mehr.
void DialogModusAuswahl::Importiere() {
    // Must be set before EndDialog, because the check of the settings sees this mark too.
    Einstellungen.Import = true;
    m_pEinstellung->EndDialog();
    if (!m_pEinstellung->GetMeldung().bErlaubt) Einstellungen.Import = false;
}

// Carries the whole page into Einstellungen without judging it; ranges are left to
// PruefeNeuesTurnier. Locked fields are read like open ones, so their old numbers come along.
void DialogModusAuswahl::OnUpdateData() {
    // Without a window there are no fields to read, and the values gathered earlier must survive.
    if (!HatFenster()) return;
    ModusEinstellungen& e = Einstellungen;
    e.Modus = static_cast<int>(AuswahlDaten(m_Modus));
    e.TabellenTyp = static_cast<int>(AuswahlDaten(m_TabellenTyp));
    // This is the number Fuelle assigned, ErsteDaten plus the position, not the bare position in
    // the list.
    e.TabellenOption = static_cast<int>(AuswahlDaten(m_Platzfolge));
    e.AnzahlTeilnehmer = LiesZahl(m_Anzahl);
    e.PunkteSieg = LiesZahl(m_Sieg);
    e.PunkteUnentschieden = LiesZahl(m_Unentschieden);
    e.PunkteOvertimeSieg = LiesZahl(m_Ots);
    e.PunkteOvertimeNiederlage = LiesZahl(m_Otn);
    e.PunktePenaltySieg = LiesZahl(m_Ps);
    e.PunktePenaltyNiederlage = LiesZahl(m_Pn);
    e.AnzahlGruppen = LiesZahl(m_Gruppen);
    e.TeilnehmerProGruppe = LiesZahl(m_ProGruppe);
    // The size comes from the text of the entry, since its data is just the position. No selection
    // gives 0.
    const int feld = m_Feld.GetCurSel();
    e.FeldGroesse = feld < 0 ? 0 : Zahl(Roh(m_Feld.GetText(feld)));
    e.BestOf3 = An(m_Beste3);
    e.BestOf5 = An(m_Beste5);
    e.BestOf7 = An(m_Beste7);
    e.BestOfFrei = An(m_BesteAus);
    // The first checked button in this order decides; the free choice takes its number from the
    // field, and with none checked the result is 0.
    e.SatzBestOf = e.BestOf3      ? 3
                   : e.BestOf5    ? 5
                   : e.BestOf7    ? 7
                   : e.BestOfFrei ? LiesZahl(m_BesteAusZahl)
                                  : 0;
    e.SpieleProPartie = LiesZahl(m_Spiele);
    e.BestOfPrePlayoff = LiesZahl(m_PrePlayoff);
    e.BestOfPlayoff = LiesZahl(m_Playoff);
    e.Halbzeit = LiesZahl(m_Halbzeit);
    e.Spielzeit = LiesZahl(m_Spielzeit);
    e.ZweiSiege = An(m_Zwei);
    e.Rueckrunde = An(m_Rueckrunde);
    e.LetzterSatzTiebreak = An(m_Tiebreak);
    e.RueckspielGruppeRunde = An(m_Rueckspiel);
    e.Platz3Spiel = An(m_Platz3);
    // The copy must stay alive while roh points into its characters.
    const KvStringW einheit = Text(m_Einheit);
    const wchar_t* roh = Roh(einheit);
    e.Einheit[0] = roh[0];
    // The second character is read just when the first is not the terminator, so empty text is not
    // read past its end. "X" is stored as X followed by two zeros.
    e.Einheit[1] = roh[0] ? roh[1] : L'\0';
    e.Einheit[2] = L'\0';
    e.Titel = Text(m_Titel);
}

// The controls are released before the base class finishes. Once the brush is gone, later colour
// requests go to the base class.
void DialogModusAuswahl::OnDestroy() {
    // clang-format off
    Loese({&m_Titel,      &m_Modus,      &m_Anzahl,     &m_Feld,         &m_Import,     &m_TabellenTyp,
           &m_Platzfolge, &m_Halbzeit,   &m_Spielzeit,  &m_Gruppen,      &m_ProGruppe,  &m_Einheit,
           &m_XWeiter,    &m_Zwei,       &m_Drei,       &m_Beste3,       &m_Beste5,     &m_Beste7,
           &m_BesteAus,   &m_BesteAusZahl, &m_Rueckrunde, &m_Tiebreak,   &m_Spiele,     &m_Sieg,
           &m_Unentschieden, &m_Ots,     &m_Otn,        &m_Ps,           &m_Pn,         &m_PrePlayoff,
           &m_Playoff,    &m_Rueckspiel, &m_Platz3});
    // clang-format on
    m_Pinsel.Leere();
    KvDialogAnsicht::OnDestroy();
}

// =============================================================================================
// Regeln

bool PruefeNeuesTurnier(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel) {
    // Both texts start empty, so a refusal without text stays recognisable: PruefeFertig then
    // shows no message box.
    text = L"";
    titel = L"";
    const TurnierArt* art = TurnierArten::NachModus(e.Modus);
    const ModusBeschreibung* modus = art ? art->Modus(e.Modus) : nullptr;
    // Also covers a missing kind, so art can be used below without another test.
    if (!modus) return false;
    // With a minimum of 4, 3 participants are refused and 4 pass.
    if (e.AnzahlTeilnehmer < modus->MindestTeilnehmer) {
        text.Format(L"Für den gewählten Modus sind mindest %d Teilnehmer nötig.\nBitte ändern",
                    modus->MindestTeilnehmer);
        titel = L"Falsche Teilnehmeranzahl";
        return false;
    }
    // A mode without its own check passes. When there is one, it can rely on the minimum number of
    // participants.
    if (modus->Pruefe && !modus->Pruefe(e, text, titel)) return false;
    // Was das Dokument der Art danach ablehnen würde, lehnt schon der Assistent ab: so bleibt er für eine
    // Berichtigung offen, und das offene Turnier bleibt stehen.
    return !art->Anmeldung.PruefeNeu || art->Anmeldung.PruefeNeu(e, text, titel);
}

// =============================================================================================
// Der Assistent

namespace {

constexpr UINT_PTR PruefKennung = 0x4B764E54; // Unterklasse am Besitzer, solange der Assistent läuft

// What PruefeFertig needs to know about the running assistant. Both members are borrowed from
// FrageNeuesTurnier, whose stack holds this object while the subclass is installed.
struct Lauf {
    DialogModusAuswahl* seite;
    HWND rahmen;
};

// Beantwortet das "Fertig" des Rahmens nach den Regeln, bevor der Besitzer selbst die Meldung sähe.
LRESULT CALLBACK PruefeFertig(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam, UINT_PTR /*kennung*/,
                              DWORD_PTR daten) {
    const Lauf* lauf = reinterpret_cast<const Lauf*>(daten);
    if (nachricht == WM_NOTIFY && lParam) {
        auto* kopf = reinterpret_cast<NMHDR*>(lParam);
        // The owner may receive notices from other controls; just those from this frame with its
        // own id are answered here.
        if (kopf->hwndFrom == lauf->rahmen && kopf->idFrom == IDR_NEUESTURNIER) {
            auto* meldung = reinterpret_cast<NMEINSTELLUNG*>(lParam);
            // Refusal is the default, so any other code from the frame is answered with false.
            meldung->bErlaubt = false;
            if (meldung->code != KVEINSTELLUNG_FERTIG) return 0;
            KvStringW text, titel;
            // Judges Einstellungen as last stored, not the fields on the screen.
            meldung->bErlaubt = PruefeNeuesTurnier(lauf->seite->Einstellungen, text, titel);
            // Die Meldung gehört über den Assistenten, der den Besitzer gerade sperrt.
            if (!meldung->bErlaubt && Roh(text)[0])
                ::MessageBoxW(lauf->rahmen, Roh(text), Roh(titel), MB_OK | 0x70);
            // Ends the handling here, so the owner's own procedure does not see the notice and
            // cannot change the answer.
            return 0;
        }
    }
    // Everything else goes on to the owner unchanged.
    return ::DefSubclassProc(hwnd, nachricht, wParam, lParam);
}

} // namespace

// Returns true after a confirmed finish. In every other case einstellungen stays untouched; its
// previous content is not used to fill the page.
bool FrageNeuesTurnier(HWND eltern, ModusEinstellungen& einstellungen) {
    // Ohne Besitzer beantwortet niemand das "Fertig"; der Assistent könnte nur abbrechen.
    if (!eltern || !::IsWindow(eltern)) return false;
    RECT desktop{};
    ::GetClientRect(::GetDesktopWindow(), &desktop);
    // The upper left corner lies 250 pixels left of and above the middle: a desktop of 1920 by
    // 1080 gives x 710 and y 290.
    const int x = (desktop.right - desktop.left) / 2 - 250;
    const int y = (desktop.bottom - desktop.top) / 2 - 250;

    // The page keeps a pointer to the frame, so the frame is declared first and destroyed last.
    KvEinstellung rahmen;
    DialogModusAuswahl seite{rahmen};
    if (!rahmen.Create(WS_EX_TOOLWINDOW, L"Neues Turnier anlegen", WS_VISIBLE | WS_SYSMENU, x, y, 610, 650,
                       eltern, IDR_NEUESTURNIER))
        return false;
    if (!seite.Create(MAKEINTRESOURCEW(IDD_MODUSAUSWAHL), rahmen, 0)) return false;
    rahmen.SetDialogAnsicht(&seite, -1);

    // Must outlive the subclass, which receives its address as plain data.
    Lauf lauf{&seite, rahmen};
    // Installed before DoModal, so that the first finish notice already meets the rules, and
    // removed right after it, before lauf goes out of scope.
    if (!::SetWindowSubclass(eltern, PruefeFertig, PruefKennung, reinterpret_cast<DWORD_PTR>(&lauf)))
        return false;
    const INT_PTR ergebnis = rahmen.DoModal();
    ::RemoveWindowSubclass(eltern, PruefeFertig, PruefKennung);
    if (ergebnis != IDOK) return false;
    // Copied now because the page and its settings end with this function.
    einstellungen = seite.Einstellungen;
    return true;
}
