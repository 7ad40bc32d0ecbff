/*
 * Lets the user choose a tournament mode on a page inside a KvEinstellung frame and returns the
 * settings only if they pass that mode's rules. ModusGewechselt applies the mode's row from
 * ModusZeilen, then triggers TabellenTypGewechselt, which fills the ranking orders. OnUpdateData
 * copies the controls into Einstellungen; when the frame reports "Fertig", PruefeFertig, hooked
 * into the owner window, runs PruefeNeuesTurnier on them. The mode code ties the tables, switches
 * and rules together, so a new mode has to be considered in each of these places.
 */
#include "app/dialogs/DialogModusAuswahl.h"

#include "app/dialogs/DialogFelder.h"
#include "app/dialogs/NeuesTurnierFrage.h"
#include "app/resources/NeuesTurnierIds.h"
#include "app/shell/standings/Platzierungsfolgen.h"

#include "gantrel/window/KvEinstellung.h"
#include "gantrel/window/KvFensterListe.h"

#include <commctrl.h>

#include <cmath>
#include <cwchar>
#include <span>

using namespace dialogfelder;

namespace {

// Used for the brush and for the text background alike, so labels blend into the page.
constexpr COLORREF Seitenfarbe = RGB(62, 132, 255);

// Die Modi in der Reihenfolge der Liste; die Daten sind der Moduscode, nicht die Position.
struct Modus {
    const wchar_t* name;
    int code;
};
// Position and code differ: the eighth entry carries code 8 and the ninth code 7. Hence selections
// are read through the item data.
constexpr Modus Modi[] = {{L"Gruppe", 0},
                          {L"Gruppe Hin/Rückrunde", 1},
                          {L"Jeder gegen Jeden", 2},
                          {L"Jeder gegen Jeden Hin/Rückrunde", 3},
                          {L"KO", 4},
                          {L"Doppel KO", 5},
                          {L"Runden", 6},
                          {L"Runden mit Hin/Rückspiel", 8},
                          {L"xWeiter / xRaus", 7},
                          {L"Champions League/ Europe League Format 36 TLN/Playoff", 9},
                          {L"Eishockey DEL", 10},
                          {L"Eishockey Grp", 14},
                          {L"Eishockey Runde", 15},
                          {L"Champions Hockey League", 16},
                          {L"Satzmodus rundenbasiert", 11},
                          {L"Satzmodus Jeder gegen Jeden", 12},
                          {L"Satzmodus Gruppe", 13},
                          {L"individueller Plan", 17}};

// ---- Tabellentypen (Daten 0, 1, 2 ... in Listenfolge)
constexpr const wchar_t* FussballVoll = L"SP | G | U | V | X+ | X- | XD | P";
constexpr const wchar_t* FussballKurz = L"SP | G | U | V | X | P";
constexpr const wchar_t* Eishockey = L"SP | S | OTS | PS | OTN | PN | N | Tore | Pkt.|";
constexpr const wchar_t* EishockeySchnitt = L"SP | S | OTS | PS | OTN | PN | N | Tore | Pkt.| Ø";

constexpr const wchar_t* TypenAnfang[] = {FussballVoll, FussballKurz, FussballKurz};
// The position in these lists becomes the type number, so a number has a meaning only together
// with the mode: type 0 is the long football table here but the ice hockey table in
// TypenEishockey.
constexpr const wchar_t* TypenFussball[] = {FussballVoll, FussballKurz};
constexpr const wchar_t* TypenErsterFussball[] = {FussballVoll};
constexpr const wchar_t* TypenEishockey[] = {Eishockey, EishockeySchnitt};
constexpr const wchar_t* TypenSatz[] = {L"SP | S | U | N | Spiele | Dif | Pkt.|"};
// The last entry is type 3, which TabellenTypGewechselt tests for in mode 17; inserting a type
// before it would shift that number.
constexpr const wchar_t* TypenFrei[] = {FussballVoll, Eishockey, EishockeySchnitt, L"Keine Tabelle"};

// ---- Platzierungsfolgen (ihre Texte stehen bei den Folgen selbst)
namespace pf = platzierungsfolgen;
constexpr const wchar_t* FolgeFussball1 = pf::Fussball[0].text;
constexpr const wchar_t* FolgeFussball2 = pf::Fussball[1].text;
constexpr const wchar_t* FolgeFussball3 = pf::Fussball[2].text;
constexpr const wchar_t* FolgeFussballKurz = pf::FussballKurz.text;
constexpr const wchar_t* FolgeCl = pf::Liga.text;
constexpr const wchar_t* FolgeEishockey = pf::Eishockey.text;
constexpr const wchar_t* FolgeSchnitt1 = pf::EishockeySchnitt.text;
constexpr const wchar_t* FolgeSchnittDel = pf::EishockeySchnittLiga.text;
constexpr const wchar_t* FolgeSchnittGrp = pf::EishockeySchnittGruppe.text;
constexpr const wchar_t* FolgeChl = pf::EishockeyLigaphase.text;
constexpr const wchar_t* FolgeChlSchnitt = pf::EishockeyLigaphaseSchnitt.text;
constexpr const wchar_t* FolgeSatz = pf::Satzmodus.text;

// ---- Größen des K.-o.-Felds
constexpr const wchar_t* FeldKo[] = {L"4", L"8", L"16", L"32", L"64", L"128"};
// OnUpdateData turns the chosen entry's text back into a number, so the entries must stay plain
// numbers.
constexpr const wchar_t* FeldRunden[] = {L"2", L"4", L"8", L"16", L"32", L"48", L"64", L"96", L"128"};
constexpr const wchar_t* FeldXWeiter[] = {L"16", L"32"};
constexpr const wchar_t* FeldSatz[] = {L"4", L"8", L"16", L"32", L"48", L"64", L"96", L"128"};

// Was ein Moduswechsel freigibt; alles andere dieser Gruppe wird gesperrt.
enum Teil : unsigned {
    // One bit per group of controls that is enabled or disabled together. A new bit also needs a
    // row in Teile, otherwise setting it has no effect.
    ANZAHL = 1u << 0,
    GRUPPEN = 1u << 1,
    FELD = 1u << 2,
    IMPORT = 1u << 3,
    TABTYP = 1u << 4,
    FOLGE = 1u << 5,
    PUNKTE = 1u << 6,    // Sieg und Unentschieden
    EISPUNKTE = 1u << 7, // OTS, OTN, PS, PN
    PLAYOFF = 1u << 8,
    EINHEIT = 1u << 9,
    XWEITER = 1u << 10,
    BESTOF = 1u << 11, // "Beste aus 3", "5", "7"
    BESTEAUS = 1u << 12,
    BESTEAUSZAHL = 1u << 13,
    SPIELE = 1u << 14,
    TIEBREAK = 1u << 15,
    RUECKRUNDE = 1u << 16,
    RUECKSPIEL = 1u << 17,
    PLATZ3 = 1u << 18,
};

struct Wert {
    int id;
    const wchar_t* text;
};

// One row describes what choosing a mode does to the page: which groups are free, which texts are
// preset and which lists are offered.
struct ModusZeile {
    int modus;
    unsigned frei;
    // Unused places have a null text and are skipped. An empty text is not null: it clears the
    // field, as mode 11 does with the participant count. Mode 10 fills all seven places.
    Wert werte[7];
    std::span<const wchar_t* const> feld; // leer: die Feldliste bleibt
    // Has to be an entry of feld, otherwise the selection in ModusGewechselt finds nothing.
    const wchar_t* feldWahl;
    std::span<const wchar_t* const> typen; // leer: keine Tabellentypen
    bool zwei;                             // "Zwei" wählen (xWeiter)
    bool beste3;                           // "Beste aus 3" wählen, die anderen nicht
};

constexpr std::span<const wchar_t* const> Keine{};

// clang-format off
const ModusZeile ModusZeilen[] = {
    {0, ANZAHL | GRUPPEN | TABTYP | PUNKTE | FOLGE | EINHEIT,
     {{IDC_MA_ANZAHL, L"8"}, {IDC_MA_GRUPPEN, L"2"}, {IDC_MA_SIEG, L"3"}, {IDC_MA_UNENTSCHIEDEN, L"1"}}, Keine,
     nullptr, TypenFussball, false, false},
    {1, ANZAHL | GRUPPEN | TABTYP | PUNKTE | FOLGE | EINHEIT,
     {{IDC_MA_ANZAHL, L"8"}, {IDC_MA_GRUPPEN, L"2"}, {IDC_MA_SIEG, L"3"}, {IDC_MA_UNENTSCHIEDEN, L"1"}}, Keine,
     nullptr, TypenFussball, false, false},
    {2, ANZAHL | TABTYP | PUNKTE | FOLGE | EINHEIT | IMPORT,
     {{IDC_MA_ANZAHL, L"10"}, {IDC_MA_SIEG, L"3"}, {IDC_MA_UNENTSCHIEDEN, L"1"}}, Keine, nullptr, TypenFussball,
     false, false},
    {3, ANZAHL | TABTYP | PUNKTE | FOLGE | EINHEIT | IMPORT,
     {{IDC_MA_ANZAHL, L"10"}, {IDC_MA_SIEG, L"3"}, {IDC_MA_UNENTSCHIEDEN, L"1"}}, Keine, nullptr, TypenFussball,
     false, false},
    {4, FELD | TABTYP | EINHEIT, {}, FeldKo, L"8", Keine, false, false},
    {5, FELD | TABTYP | EINHEIT, {}, FeldKo, L"8", Keine, false, false},
    {6, FELD | EINHEIT | IMPORT, {}, FeldRunden, L"4", Keine, false, false},
    {8, FELD | FOLGE | EINHEIT | IMPORT, {}, FeldKo, L"8", Keine, false, false},
    {7, FELD | TABTYP | EINHEIT | XWEITER, {}, FeldXWeiter, L"16", Keine, true, false},
    {9, TABTYP | PUNKTE | FOLGE | EINHEIT,
     {{IDC_MA_ANZAHL, L"36"}, {IDC_MA_SIEG, L"3"}, {IDC_MA_UNENTSCHIEDEN, L"1"}}, Keine, nullptr,
     TypenErsterFussball, false, false},
    {10, ANZAHL | TABTYP | PUNKTE | EISPUNKTE | PLAYOFF | FOLGE | EINHEIT | IMPORT,
     {{IDC_MA_ANZAHL, L"14"},
      {IDC_MA_SIEG, L"3"},
      {IDC_MA_UNENTSCHIEDEN, L"0"},
      {IDC_MA_OTN, L"1"},
      {IDC_MA_OTS, L"2"},
      {IDC_MA_PS, L"2"},
      {IDC_MA_PN, L"1"}},
     Keine, nullptr, TypenEishockey, false, false},
    {14, ANZAHL | GRUPPEN | TABTYP | PUNKTE | EISPUNKTE | RUECKSPIEL | PLATZ3 | FOLGE | EINHEIT,
     {{IDC_MA_ANZAHL, L"8"}, {IDC_MA_SIEG, L"3"}, {IDC_MA_UNENTSCHIEDEN, L"1"}}, Keine, nullptr, TypenEishockey,
     false, false},
    {15, FELD | RUECKSPIEL | PLATZ3 | EINHEIT | IMPORT,
     {{IDC_MA_ANZAHL, L"0"}, {IDC_MA_SIEG, L"3"}, {IDC_MA_UNENTSCHIEDEN, L"1"}}, FeldKo, L"8", Keine, false,
     false},
    {16, ANZAHL | GRUPPEN | TABTYP | PUNKTE | EISPUNKTE | PLATZ3 | FOLGE | EINHEIT | IMPORT,
     {{IDC_MA_ANZAHL, L"24"}, {IDC_MA_SIEG, L"3"}, {IDC_MA_UNENTSCHIEDEN, L"1"}}, Keine, nullptr,
     TypenEishockey, false, false},
    {11, FELD | BESTOF | BESTEAUS | RUECKRUNDE | IMPORT,
     {{IDC_MA_ANZAHL, L""}, {IDC_MA_BESTEAUSZAHL, L"9"}}, FeldSatz, L"4", Keine, false, true},
    {12, ANZAHL | TABTYP | PUNKTE | BESTOF | BESTEAUS | BESTEAUSZAHL | SPIELE | TIEBREAK | RUECKRUNDE | FOLGE | IMPORT,
     {{IDC_MA_ANZAHL, L"10"},
      {IDC_MA_SIEG, L"2"},
      {IDC_MA_UNENTSCHIEDEN, L"1"},
      {IDC_MA_SPIELE, L"6"},
      {IDC_MA_BESTEAUSZAHL, L"9"}},
     Keine, nullptr, TypenSatz, false, true},
    {13, ANZAHL | GRUPPEN | TABTYP | PUNKTE | BESTOF | BESTEAUS | BESTEAUSZAHL | SPIELE | TIEBREAK | RUECKRUNDE | FOLGE,
     {{IDC_MA_ANZAHL, L"8"},
      {IDC_MA_GRUPPEN, L"2"},
      {IDC_MA_SIEG, L"2"},
      {IDC_MA_UNENTSCHIEDEN, L"1"},
      {IDC_MA_SPIELE, L"1"},
      {IDC_MA_BESTEAUSZAHL, L"9"}},
     Keine, nullptr, TypenSatz, false, true},
    {17, TABTYP | PUNKTE | FOLGE | EINHEIT | IMPORT,
     {{IDC_MA_ANZAHL, L"0"},
      {IDC_MA_GRUPPEN, L"0"},
      {IDC_MA_SIEG, L"2"},
      {IDC_MA_UNENTSCHIEDEN, L"1"},
      {IDC_MA_SPIELE, L"1"},
      {IDC_MA_BESTEAUSZAHL, L"9"}},
     Keine, nullptr, TypenFrei, false, true},
};
// clang-format on

const ModusZeile* FindeZeile(int modus) {
    // Searches by code, so the order of the rows doesn't matter; a code without a row gives null
    // and the caller has to check for it.
    for (const ModusZeile& z : ModusZeilen)
        if (z.modus == modus) return &z;
    return nullptr;
}

// Welche Steuerelemente zu welchem Teil gehören.
struct TeilFelder {
    Teil teil;
    int ids[4];
};
// Places not filled are 0 and skipped by the loops over this table; the ice hockey points use all
// four.
constexpr TeilFelder Teile[] = {
    {ANZAHL, {IDC_MA_ANZAHL}},
    {GRUPPEN, {IDC_MA_GRUPPEN}},
    {FELD, {IDC_MA_FELD}},
    {IMPORT, {IDC_MA_IMPORT}},
    {TABTYP, {IDC_MA_TABELLENTYP}},
    {FOLGE, {IDC_MA_PLATZFOLGE}},
    {PUNKTE, {IDC_MA_SIEG, IDC_MA_UNENTSCHIEDEN}},
    {EISPUNKTE, {IDC_MA_OTS, IDC_MA_OTN, IDC_MA_PS, IDC_MA_PN}},
    {PLAYOFF, {IDC_MA_PREPLAYOFF, IDC_MA_PLAYOFF}},
    {EINHEIT, {IDC_MA_EINHEIT}},
    {XWEITER, {IDC_MA_XWEITER, IDC_MA_ZWEI, IDC_MA_DREI}},
    {BESTOF, {IDC_MA_BESTE3, IDC_MA_BESTE5, IDC_MA_BESTE7}},
    {BESTEAUS, {IDC_MA_BESTEAUS}},
    {BESTEAUSZAHL, {IDC_MA_BESTEAUSZAHL}},
    {SPIELE, {IDC_MA_SPIELE}},
    {TIEBREAK, {IDC_MA_TIEBREAK}},
    {RUECKRUNDE, {IDC_MA_RUECKRUNDE}},
    {RUECKSPIEL, {IDC_MA_RUECKSPIEL}},
    {PLATZ3, {IDC_MA_PLATZ3}},
};

// Replaces the list and numbers its entries from ersteDaten: with 10, two entries carry 10 and 11.
// The first entry is selected; an empty span leaves the list empty and without a selection.
void Fuelle(KvComboBox& liste, std::span<const wchar_t* const> eintraege, int ersteDaten = 0) {
    liste.ResetContent();
    for (size_t i = 0; i < eintraege.size(); ++i) {
        const int index = liste.AddString(eintraege[i]);
        if (index >= 0) liste.SetItemData(index, ersteDaten + static_cast<long long>(i));
    }
    if (!eintraege.empty()) liste.SetCurSel(0);
}

void Setze(HWND seite, int id, const wchar_t* text) {
    ::SetDlgItemTextW(seite, id, text);
}

bool An(KvButton& knopf) {
    return knopf.GetCheck() == BST_CHECKED;
}

} // namespace

// =============================================================================================
// Seite

DialogModusAuswahl::DialogModusAuswahl() : KvDialogAnsicht(static_cast<unsigned int>(IDD_MODUSAUSWAHL)) {}

DialogModusAuswahl::~DialogModusAuswahl() {
    // Covers a page that still holds its brush; after OnDestroy the handle is null and nothing is
    // freed twice.
    if (m_Pinsel) ::DeleteObject(m_Pinsel);
}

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
    m_pEinstellung = dynamic_cast<KvEinstellung*>(KvXFindeWinObjekt(::GetParent(m_hWnd)));
    // The colour handlers return this brush on every paint, so it lives as long as the window
    // instead of being made anew each time.
    if (!m_Pinsel) m_Pinsel = ::CreateSolidBrush(Seitenfarbe);

    for (const Modus& m : Modi) {
        const int index = m_Modus.AddString(m.name);
        if (index >= 0) m_Modus.SetItemData(index, m.code);
    }
    // Selecting by code sends no CBN_SELCHANGE, so ModusGewechselt doesn't run for the first mode.
    // Its lists, texts and enabled controls are therefore set up by hand below.
    m_Modus.SetCurSel(0);
    Fuelle(m_Feld, FeldKo);
    // Entry 1 is "8", the same size the K.-o. rows choose.
    m_Feld.SetCurSel(1);
    Fuelle(m_TabellenTyp, TypenAnfang);
    SetzePlatzfolge({FolgeFussball1, FolgeFussball2, FolgeFussball3});

    m_Titel.LimitText(32);
    // Three digits allow up to 999, well above what the rules accept; the real bounds are checked
    // in PruefeNeuesTurnier.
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
    const unsigned gesperrt = FELD | IMPORT | EISPUNKTE | PLAYOFF | XWEITER | BESTOF | BESTEAUS |
                              BESTEAUSZAHL | SPIELE | TIEBREAK | RUECKRUNDE | RUECKSPIEL | PLATZ3;
    // Visits the groups in Teile and enables whatever is not listed in gesperrt, so a control
    // outside that table keeps the state it has from the template.
    for (const TeilFelder& t : Teile)
        for (int id : t.ids)
            if (id) ::EnableWindow(GetDlgItem(id), (gesperrt & t.teil) ? FALSE : TRUE);
    Einstellungen.ZweiSiege = true;
    return 1;
}

HBRUSH DialogModusAuswahl::Farbe(HDC hdc) {
    ::SetBkColor(hdc, Seitenfarbe);
    return m_Pinsel;
}

HBRUSH DialogModusAuswahl::OnCtColorStatic(HDC hdc, HWND hwnd) {
    // Without a brush the base class decides the colours.
    return m_Pinsel ? Farbe(hdc) : KvDialogAnsicht::OnCtColorStatic(hdc, hwnd);
}

HBRUSH DialogModusAuswahl::OnCtColorEdit(HDC hdc, HWND hwnd) {
    return m_Pinsel ? Farbe(hdc) : KvDialogAnsicht::OnCtColorEdit(hdc, hwnd);
}

HBRUSH DialogModusAuswahl::OnCtColorDlg(HDC hdc, HWND hwnd) {
    return m_Pinsel ? Farbe(hdc) : KvDialogAnsicht::OnCtColorDlg(hdc, hwnd);
}

long long DialogModusAuswahl::OnCommand(int id, int code, HWND steuerelement) {
    switch (id) {
    case IDC_MA_MODUS:
        if (code == CBN_SELCHANGE) ModusGewechselt();
        break;
    case IDC_MA_ANZAHL:
    case IDC_MA_GRUPPEN:
        // Also fires when code sets these texts, so presets written by ModusGewechselt update the
        // group size without an extra call.
        if (code == EN_CHANGE) RechneProGruppe();
        break;
    case IDC_MA_TABELLENTYP:
        if (code == CBN_SELCHANGE) TabellenTypGewechselt();
        break;
    case IDC_MA_IMPORT:
        if (code == BN_CLICKED) Importiere();
        break;
    case IDC_MA_BESTEAUS:
        // The free number can only be edited while "Beste aus" is chosen; the fixed choices below
        // lock it again and put back 9.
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
    // The base class sees the command as well, after the page has reacted to it.
    return KvDialogAnsicht::OnCommand(id, code, steuerelement);
}

void DialogModusAuswahl::ModusGewechselt() {
    // Stored at once and not only in OnUpdateData, because TabellenTypGewechselt, triggered at the
    // end of this method, switches on it.
    Einstellungen.Modus = static_cast<int>(AuswahlDaten(m_Modus));
    const ModusZeile* zeile = FindeZeile(Einstellungen.Modus);
    // An unknown code leaves the page as it was.
    if (!zeile) return;

    // The refill also resets the type to the first entry, so a type number from the previous mode
    // can't linger.
    Fuelle(m_TabellenTyp, zeile->typen);
    for (const TeilFelder& t : Teile)
        for (int id : t.ids)
            if (id) ::EnableWindow(GetDlgItem(id), (zeile->frei & t.teil) ? TRUE : FALSE);
    // Fields the row doesn't name keep their text. In mode 0, writing 8 participants and 2 groups
    // also sets the group size to 4 through EN_CHANGE.
    for (const Wert& w : zeile->werte)
        if (w.text) Setze(m_hWnd, w.id, w.text);
    // Modes without a knockout field leave this list and its choice alone.
    if (!zeile->feld.empty()) {
        Fuelle(m_Feld, zeile->feld);
        // A combo box matches by the beginning of an entry, from the top: "4" finds "4" before
        // "48". A new list must keep the exact size ahead of longer ones that start with it.
        m_Feld.SelectString(-1, zeile->feldWahl);
    }
    m_Zwei.SetCheck(zeile->zwei ? BST_CHECKED : BST_UNCHECKED);
    m_Drei.SetCheck(BST_UNCHECKED);
    if (zeile->zwei) Einstellungen.ZweiSiege = true;
    // Checking a radio button by code doesn't clear its neighbours, so the other three are
    // unchecked here.
    if (zeile->beste3) {
        m_Beste3.SetCheck(BST_CHECKED);
        for (KvButton* knopf : {&m_Beste5, &m_Beste7, &m_BesteAus})
            knopf->SetCheck(BST_UNCHECKED);
    }
    m_BesteAus.SetWindowTextW(L"Beste aus");
    // Ohne Tabellentypen keine Platzierungsfolge; nur die Runden mit Rückspiel haben ihre eigene.
    if (zeile->modus == 8)
        SetzePlatzfolge({L"Auswärtstor zählt einfach", L"Auswärtstor zählt doppelt"}, 10);
    else if (zeile->typen.empty()) {
        // Otherwise the orders of the previous mode would stay in the list and be read by
        // OnUpdateData.
        m_Platzfolge.ResetContent();
        m_Platzfolge.EnableWindow(FALSE);
    }
    // Refilling the type list sent no notification, so it is sent here and handled before the call
    // returns. For mode 8 the handler takes its default branch, which keeps the two away-goal
    // entries just set.
    SendMessageW(WM_COMMAND, MAKEWPARAM(IDC_MA_TABELLENTYP, CBN_SELCHANGE),
                 reinterpret_cast<long long>(static_cast<HWND>(m_TabellenTyp)));
}

// The entry's data ends up in TabellenOption. The away-goal choices of mode 8 start at 10, so they
// give 10 and 11 and can't be confused with the ranking orders, which start at 0.
void DialogModusAuswahl::SetzePlatzfolge(std::initializer_list<const wchar_t*> eintraege, int ersteDaten) {
    Fuelle(m_Platzfolge, std::span<const wchar_t* const>(eintraege.begin(), eintraege.size()), ersteDaten);
}

// Sieg und Unentschieden; mit eishockey auch OTN 1, OTS 2, PS 2, PN 1, alle frei, sonst die Eishockey-
// Punkte gesperrt.
void DialogModusAuswahl::SetzePunkte(const wchar_t* sieg, const wchar_t* unentschieden, bool eishockey) {
    m_Sieg.SetWindowTextW(sieg);
    m_Unentschieden.SetWindowTextW(unentschieden);
    // Type 3 of mode 17 locks both fields, so a change to another type has to free them again.
    m_Sieg.EnableWindow(TRUE);
    m_Unentschieden.EnableWindow(TRUE);
    if (eishockey) {
        const Wert werte[] = {{IDC_MA_OTN, L"1"}, {IDC_MA_OTS, L"2"}, {IDC_MA_PS, L"2"}, {IDC_MA_PN, L"1"}};
        for (const Wert& w : werte)
            Setze(m_hWnd, w.id, w.text);
    }
    // The row of mode 17 leaves these four locked; this runs after the row was applied and so has
    // the last word.
    for (KvEdit* feld : {&m_Ots, &m_Otn, &m_Ps, &m_Pn})
        feld->EnableWindow(eishockey ? TRUE : FALSE);
}

void DialogModusAuswahl::TabellenTypGewechselt() {
    Einstellungen.TabellenTyp = static_cast<int>(AuswahlDaten(m_TabellenTyp));
    // Fills the ranking orders that suit mode and type. It relies on Einstellungen.Modus being
    // current, which ModusGewechselt ensures before it sends the notification.
    const int typ = Einstellungen.TabellenTyp;
    switch (Einstellungen.Modus) {
    case 0:
    case 1:
    case 2:
    case 3:
        // The three orders get the data 0, 1 and 2; the short table offers a single one with 0.
        if (typ == 0) SetzePlatzfolge({FolgeFussball1, FolgeFussball2, FolgeFussball3});
        if (typ == 1) SetzePlatzfolge({FolgeFussballKurz});
        if (typ == 0 || typ == 1) m_Platzfolge.EnableWindow(TRUE);
        break;
    case 9:
        if (typ == 0) SetzePlatzfolge({FolgeCl});
        break;
    case 10:
        if (typ == 0) SetzePlatzfolge({FolgeEishockey});
        // Option 1 means the DEL order here but the group order in mode 14. TabellenOption can
        // therefore only be read together with mode and table type.
        if (typ == 1) SetzePlatzfolge({FolgeSchnitt1, FolgeSchnittDel});
        break;
    case 14:
        if (typ == 0) SetzePlatzfolge({FolgeEishockey});
        if (typ == 1) SetzePlatzfolge({FolgeSchnitt1, FolgeSchnittGrp});
        break;
    case 16:
        if (typ == 0) SetzePlatzfolge({FolgeChl});
        if (typ == 1) SetzePlatzfolge({FolgeChlSchnitt});
        break;
    case 12:
    case 13:
        if (typ == 0) SetzePlatzfolge({FolgeSatz});
        break;
    case 17:
        if (typ == 0) {
            SetzePlatzfolge({FolgeFussball1, FolgeFussball2, FolgeFussball3});
            // Overrides the row's preset: choosing mode 17 first writes 2 points for a win, then
            // type 0 turns that into 3 and 1.
            SetzePunkte(L"3", L"1", false);
        } else if (typ == 1 || typ == 2) {
            if (typ == 1)
                SetzePlatzfolge({FolgeEishockey});
            else
                SetzePlatzfolge({FolgeSchnitt1, FolgeSchnittDel});
            SetzePunkte(L"3", L"0", true);
        } else if (typ == 3) {
            // Without a table the list offers a choice of format instead, again as 0 and 1, and
            // the six point fields are locked because there is nothing to award.
            SetzePlatzfolge({L"Standard", L"Eishockeyformat"});
            for (KvEdit* feld : {&m_Sieg, &m_Unentschieden, &m_Ots, &m_Otn, &m_Ps, &m_Pn})
                feld->EnableWindow(FALSE);
        }
        break;
    // The remaining modes keep the ranking list as ModusGewechselt left it.
    default:
        break;
    }
}

// Teilnehmer pro Gruppe, aufgerundet; ohne Gruppen bleibt der alte Wert stehen.
void DialogModusAuswahl::RechneProGruppe() {
    // EN_CHANGE also comes from texts set by code, so the target field's window is checked before
    // it is written to.
    if (!::IsWindow(m_ProGruppe)) return;
    const int anzahl = LiesZahl(m_Anzahl);
    const int gruppen = LiesZahl(m_Gruppen);
    // Guards the division and skips half-typed input, for example while the group count is empty.
    if (anzahl <= 1 || gruppen < 1) return;
    wchar_t text[32] = {};
    // 10 participants in 4 groups are 2.5 and show as 3. The value is already whole, so the format
    // only drops the decimals. PruefeGruppen doesn't use this figure; it works out the ratio
    // itself.
    std::swprintf(text, 32, L"%.0f", std::ceil(static_cast<double>(anzahl) / gruppen));
    m_ProGruppe.SetWindowTextW(text);
}

// "Import" endet wie "Fertig". Lehnt der Besitzer ab, läuft der Assistent weiter, und ein späteres
// "Fertig" ist kein Import mehr.
void DialogModusAuswahl::Importiere() {
    // Set before EndDialog, whose outcome is read from GetMeldung right afterwards. OnUpdateData
    // leaves Import alone, so collecting the fields doesn't lose the mark.
    Einstellungen.Import = true;
    if (m_pEinstellung) m_pEinstellung->EndDialog();
    if (!m_pEinstellung || !m_pEinstellung->GetMeldung().bErlaubt) Einstellungen.Import = false;
}

void DialogModusAuswahl::OnUpdateData() {
    // Without a window there are no fields to read, and the values collected earlier must survive.
    if (!HatFenster()) return;
    ModusEinstellungen& e = Einstellungen;
    e.Modus = static_cast<int>(AuswahlDaten(m_Modus));
    e.TabellenTyp = static_cast<int>(AuswahlDaten(m_TabellenTyp));
    e.TabellenOption = static_cast<int>(AuswahlDaten(m_Platzfolge));
    // Disabled fields are read too, so a K.-o. mode still carries a participant count from before.
    // Rules and callers have to go by the mode to know which values count.
    e.AnzahlTeilnehmer = LiesZahl(m_Anzahl);
    e.PunkteSieg = LiesZahl(m_Sieg);
    e.PunkteUnentschieden = LiesZahl(m_Unentschieden);
    e.PunkteOvertimeSieg = LiesZahl(m_Ots);
    e.PunkteOvertimeNiederlage = LiesZahl(m_Otn);
    e.PunktePenaltySieg = LiesZahl(m_Ps);
    e.PunktePenaltyNiederlage = LiesZahl(m_Pn);
    e.AnzahlGruppen = LiesZahl(m_Gruppen);
    e.TeilnehmerProGruppe = LiesZahl(m_ProGruppe);
    const int feld = m_Feld.GetCurSel();
    // The number comes from the entry's text, not its position: "16" gives 16. No selection gives
    // 0.
    e.FeldGroesse = feld < 0 ? 0 : Zahl(Roh(m_Feld.GetText(feld)));
    e.BestOf3 = An(m_Beste3);
    e.BestOf5 = An(m_Beste5);
    e.BestOf7 = An(m_Beste7);
    e.BestOfFrei = An(m_BesteAus);
    // The first marked choice wins, and only "Beste aus" takes the typed number: with 11 in the
    // field it gives 11. Nothing marked gives 0, which the rules of modes 12 and 13 refuse as
    // even.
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
    const KvStringW einheit = Text(m_Einheit);
    const wchar_t* roh = Roh(einheit);
    // Takes at most two characters and ends the text itself. The second is only read if the first
    // is not already the end, so an empty field gives an empty unit and "X" stays "X".
    e.Einheit[0] = roh[0];
    e.Einheit[1] = roh[0] ? roh[1] : L'\0';
    e.Einheit[2] = L'\0';
    e.Titel = Text(m_Titel);
}

void DialogModusAuswahl::OnDestroy() {
    // clang-format off
    Loese({&m_Titel,      &m_Modus,      &m_Anzahl,     &m_Feld,         &m_Import,     &m_TabellenTyp,
           &m_Platzfolge, &m_Halbzeit,   &m_Spielzeit,  &m_Gruppen,      &m_ProGruppe,  &m_Einheit,
           &m_XWeiter,    &m_Zwei,       &m_Drei,       &m_Beste3,       &m_Beste5,     &m_Beste7,
           &m_BesteAus,   &m_BesteAusZahl, &m_Rueckrunde, &m_Tiebreak,   &m_Spiele,     &m_Sieg,
           &m_Unentschieden, &m_Ots,     &m_Otn,        &m_Ps,           &m_Pn,         &m_PrePlayoff,
           &m_Playoff,    &m_Rueckspiel, &m_Platz3});
    // clang-format on
    if (m_Pinsel) ::DeleteObject(m_Pinsel);
    // A null brush makes the colour handlers fall back to the base class, keeps the destructor
    // from deleting it again and lets OnInitDialog create a new one.
    m_Pinsel = nullptr;
    m_pEinstellung = nullptr;
    KvDialogAnsicht::OnDestroy();
}

// =============================================================================================
// Regeln

namespace {

// Indexed by mode code: mode 10 needs at least 4 participants, mode 14 at least 2. A 0 means that
// this test passes for counts from zero up. The size must match the range check in
// PruefeNeuesTurnier.
constexpr int MindestTeilnehmer[18] = {2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 4, 4, 2, 0, 4, 0};

// Sets message and title and returns false, so a rule can refuse and leave in one statement.
bool Ablehnen(KvStringW& text, KvStringW& titel, const wchar_t* t, const wchar_t* ti) {
    text = t;
    titel = ti;
    return false;
}

// Gruppenregeln: höchstens 32 Gruppen, 2 bis proGruppe Teilnehmer je Gruppe, höchstens 256 insgesamt.
bool PruefeGruppen(const ModusEinstellungen& e, int proGruppe, KvStringW& text, KvStringW& titel) {
    const int n = e.AnzahlTeilnehmer, g = e.AnzahlGruppen;
    if (g > 32) return Ablehnen(text, titel, L"Es sind maximal 32 Gruppen zulässig", L"Zuviele Gruppen");
    // Ohne Gruppen wird das Verhältnis unendlich und scheitert am Höchstwert.
    const float r = static_cast<float>(n) / static_cast<float>(g);
    // Compared as a fraction, not rounded: with a limit of 16, 32 participants in 2 groups pass,
    // while 33 give 16.5 and are refused.
    if (r > static_cast<float>(proGruppe)) {
        text.Format(
            L"Es sind maximal %d Teilnehmer pro Gruppe zulässig\nBitte Gruppen erhöhen oder Teilnehmer "
            L"verringern",
            proGruppe);
        titel = L"Zu viele Teilnehmer pro Gruppe";
        return false;
    }
    // 8 participants in 4 groups are just enough; 7 give 1.75 and are refused.
    if (r < 2.0f)
        return Ablehnen(
            text, titel,
            L"Es müssen mindest 2 Teilnehmer pro Gruppe sein\nTeilnehmer erhöhen oder Gruppen verringern",
            L"Zu wenig Teilnehmer pro Gruppe");
    // The ratio alone would let 32 groups of 16 through, which is 512. With a limit of 8 per group
    // the earlier tests already stop at 256.
    if (n > 256)
        return Ablehnen(text, titel, L"Es dürfen maximal 256 Teilnehmer sein\nTeilnehmer verringern",
                        L"Zu viele Teilnehmer");
    return true;
}

} // namespace

// Checks the settings against the rules of their mode and changes nothing in them. On refusal text
// and titel hold the message, except for an unknown mode code, where both stay empty and
// PruefeFertig shows no box.
bool PruefeNeuesTurnier(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel) {
    text = L"";
    titel = L"";
    const int m = e.Modus, n = e.AnzahlTeilnehmer, b = e.SatzBestOf;
    // Has to come before the table access below, which uses the code as index.
    if (m < 0 || m > 17) return false;
    if (n < MindestTeilnehmer[m]) {
        text.Format(L"Für den gewählten Modus sind mindest %d Teilnehmer nötig.\nBitte ändern",
                    MindestTeilnehmer[m]);
        titel = L"Falsche Teilnehmeranzahl";
        return false;
    }
    switch (m) {
    case 2:
    case 3:
        if (n > 40)
            return Ablehnen(text, titel, L"Es sind maximal 40 Teilnehmer zulässig", L"Zuviele Teilnehmer");
        return true;
    case 10:
        if (n > 40)
            return Ablehnen(text, titel, L"Es sind nicht mehr als 40 Teilnehmer möglich", L"Eishockey");
        return true;
    case 11:
        // Only the free choice needs these two tests, as 3, 5 and 7 are odd and small. 41 passes,
        // 43 is too many and 10 is even.
        if (e.BestOfFrei && b > 41)
            return Ablehnen(text, titel, L"Bei Satzmodus nicht mehr als Bestof 41 möglich", L"Satzmodus");
        if (e.BestOfFrei && b % 2 == 0)
            return Ablehnen(text, titel, L"Bei Satzmodus nur ungerade Ziffern möglich", L"Satzmodus");
        // Applies only with a return round; without one the sizes 48 and 96 are accepted.
        if (e.Rueckrunde && (e.FeldGroesse == 48 || e.FeldGroesse == 96))
            return Ablehnen(text, titel, L"Bei Satzmodus mit Rückspiele keine 48 oder 96 Teilnehmer möglich",
                            L"Satzmodus");
        return true;
    case 12:
        if (n > 36)
            return Ablehnen(text, titel, L"Es sind maximal 36 Teilnehmer zulässig", L"Zuviele Teilnehmer");
        // The parity test is not tied to the free choice, so it also refuses 0, the value when no
        // "Beste aus" button is marked. A free 15 passes, 17 and 8 don't.
        if ((e.BestOfFrei && b > 15) || b % 2 == 0)
            return Ablehnen(
                text, titel,
                L"Bei Satzmodus JgJ sind nicht mehr als 15 Sätze möglich und Anzahl muss ungerade sein",
                L"Satzmodus JgJ");
        if (e.SpieleProPartie > 10)
            return Ablehnen(text, titel, L"Bei Satzmodus JgJ nicht mehr als 10 Spiele möglich",
                            L"Satzmodus JgJ");
        return true;
    case 13:
        if ((e.BestOfFrei && b > 15) || b % 2 == 0)
            return Ablehnen(
                text, titel,
                L"Bei Satzmodus Gruppe sind nicht mehr als 15 Sätze möglich und Anzahl muss ungerade sein",
                L"Satzmodus Gruppe");
        // Set groups hold at most 8 participants, the other group modes below 16.
        return PruefeGruppen(e, 8, text, titel);
    case 0:
    case 1:
    case 14:
        return PruefeGruppen(e, 16, text, titel);
    // The modes not named above have only the minimum from the table to meet.
    default:
        return true;
    }
}

// =============================================================================================
// Der Assistent

namespace {

constexpr UINT_PTR PruefKennung = 0x4B764E54; // Unterklasse am Besitzer, solange der Assistent läuft

// Handed to the window procedure as its data. It lives on the stack of FrageNeuesTurnier, so the
// subclass must be removed before that function returns.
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
        // Both sender and id must match, so notifications from the owner's other controls pass
        // through untouched.
        if (kopf->hwndFrom == lauf->rahmen && kopf->idFrom == IDR_NEUESTURNIER) {
            auto* meldung = reinterpret_cast<NMEINSTELLUNG*>(lParam);
            // Refusal is the default: a notification from the frame other than "Fertig" is
            // answered with false and not passed on to the owner.
            meldung->bErlaubt = false;
            if (meldung->code != KVEINSTELLUNG_FERTIG) return 0;
            KvStringW text, titel;
            // Checks the collected settings and not the controls, so OnUpdateData must have run
            // before the frame sends "Fertig".
            meldung->bErlaubt = PruefeNeuesTurnier(lauf->seite->Einstellungen, text, titel);
            // Die Meldung gehört über den Assistenten, der den Besitzer gerade sperrt.
            if (!meldung->bErlaubt && Roh(text)[0])
                ::MessageBoxW(lauf->rahmen, Roh(text), Roh(titel), MB_OK | 0x70);
            return 0;
        }
    }
    return ::DefSubclassProc(hwnd, nachricht, wParam, lParam);
}

} // namespace

bool FrageNeuesTurnier(HWND eltern, ModusEinstellungen& einstellungen) {
    // Ohne Besitzer beantwortet niemand das "Fertig"; der Assistent könnte nur abbrechen.
    if (!eltern || !::IsWindow(eltern)) return false;
    RECT desktop{};
    ::GetClientRect(::GetDesktopWindow(), &desktop);
    // Places the upper left corner 250 pixels left of and above the middle of the screen: at 1920
    // by 1080 that is 710, 290.
    const int x = (desktop.right - desktop.left) / 2 - 250;
    const int y = (desktop.bottom - desktop.top) / 2 - 250;

    KvEinstellung rahmen;
    DialogModusAuswahl seite;
    if (!rahmen.Create(WS_EX_TOOLWINDOW, L"Neues Turnier anlegen", WS_VISIBLE | WS_SYSMENU, x, y, 610, 650,
                       eltern, IDR_NEUESTURNIER))
        return false;
    // The frame must exist first: the page becomes its child and looks up the frame through its
    // parent window in OnInitDialog.
    if (!seite.Create(MAKEINTRESOURCEW(IDD_MODUSAUSWAHL), rahmen, 0)) return false;
    rahmen.SetDialogAnsicht(&seite, -1);

    Lauf lauf{&seite, rahmen};
    // Without the subclass the rules would not be applied to "Fertig", so a failure here ends the
    // call. Function and id together identify the subclass, and the removal below must name the
    // same pair.
    if (!::SetWindowSubclass(eltern, PruefeFertig, PruefKennung, reinterpret_cast<DWORD_PTR>(&lauf)))
        return false;
    const INT_PTR ergebnis = rahmen.DoModal();
    ::RemoveWindowSubclass(eltern, PruefeFertig, PruefKennung);
    // A cancelled wizard leaves the caller's settings as they were.
    if (ergebnis != IDOK) return false;
    einstellungen = seite.Einstellungen;
    return true;
}
