/*
 * Shows the stored participants and goal scorers in list boxes and passes the user's changes to
 * TeilnehmerSpeicher. The entry text is the link between the two: handlers read it back from the
 * box to name the row they mean, so a row is changed in the store before its entry leaves the box.
 * OnInitDialog binds the controls and fills the boxes, OnCommand leads clicks and selection
 * changes to the handlers, and OnDestroy releases the controls. Deleting removes just the chosen
 * entries, whereas renaming reads the box anew.
 */
#include "app/shell/store/ListenDialoge.h"

#include "app/shell/views/DialogFelder.h"
#include "app/resources/ListenDialogeIds.h"
#include "app/shell/store/TeilnehmerSpeicher.h"

#include <algorithm>
#include <cwchar>
#include <string>

using namespace dialogfelder;

namespace {

constexpr int MaxNameZeichen = 40;
// FuelleImport joins number and name with this text and TeileImportEintrag splits at it, so both
// must use the same constant.
constexpr wchar_t ImportTrenner[] = L" | ";

// Nur die erste Zeile zählt; ein eingefügter Zeilenumbruch bringt keinen zweiten Namen mit.
KvStringW ErsteZeile(HWND feld) {
    // The copy must stay alive because roh points into it. For "Anna\r\nBerta", wcscspn gives 4
    // and "Anna" remains; without a line break it gives the full length.
    KvStringW text = Text(feld);
    const wchar_t* roh = Roh(text);
    return KvStringW(std::wstring(roh, std::wcscspn(roh, L"\r\n")).c_str());
}

// Returns the numbers of the selected entries. A count of zero or an error value gives an empty
// vector, and the vector shrinks to what GetSelItems really delivered, so no unfilled zeros pass
// for entry 0.
std::vector<int> Auswahl(KvListBox& liste) {
    const int n = liste.GetSelCount();
    if (n <= 0) return {};
    std::vector<int> wahl(static_cast<size_t>(n));
    const int gelesen = liste.GetSelItems(n, wahl.data());
    wahl.resize(gelesen > 0 ? static_cast<size_t>(gelesen) : 0);
    return wahl;
}

// Entfernt die Einträge von hinten nach vorn, damit die vorderen Nummern gültig bleiben.
void EntferneEintraege(KvListBox& liste, const std::vector<int>& wahl) {
    // Relies on ascending numbers. For {1, 3}, entry 3 goes first; deleting 1 first would turn the
    // old 3 into 2.
    for (auto i = wahl.rbegin(); i != wahl.rend(); ++i)
        liste.DeleteString(*i);
}

// Counts the entries in the box, not the rows in the store, so it belongs after filling or
// removing.
void SchreibeAnzahl(KvEdit& feld, KvListBox& liste) {
    SchreibeZahl(feld, liste.GetCount());
}

// Leaves it to the store to say what counts as a name: whatever yields an empty key is refused.
bool HatSchluessel(const KvStringW& name) {
    return !TeilnehmerSpeicher::Schluessel(Roh(name)).empty();
}

} // namespace

// ================================================================ DialogGlobaleListe

DialogGlobaleListe::DialogGlobaleListe(TeilnehmerSpeicher& speicher)
    : KvDialog(IDD_GLOBALELISTE), m_Speicher(speicher) {}

DialogGlobaleListe::~DialogGlobaleListe() = default;

long long DialogGlobaleListe::OnInitDialog(LPARAM /*lParam*/) {
    // Binding comes first, because LimitText and FuelleListe already address these controls.
    Binde(*this, {{&m_Liste, IDC_GL_LISTE}, {&m_Name, IDC_GL_NAME}, {&m_Anzahl, IDC_GL_ANZAHL}});
    m_Name.LimitText(MaxNameZeichen);
    FuelleListe();
    return 1;
}

void DialogGlobaleListe::OnDestroy() {
    // The same fields that OnInitDialog binds; a new control has to be entered in both places.
    Loese({&m_Liste, &m_Name, &m_Anzahl});
}

void DialogGlobaleListe::FuelleListe() {
    // BenenneUm calls this on a filled box, so without the reset the names would appear twice.
    m_Liste.ResetContent();
    KvArray<KvStringW> namen(20);
    m_Speicher.HoleTeilnehmerNamen(namen);
    for (long long i = 0; i < namen.GetAnzahlElemente(); ++i)
        m_Liste.AddString(Roh(namen[i]));
    SchreibeAnzahl(m_Anzahl, m_Liste);
}

long long DialogGlobaleListe::OnCommand(int id, int code, HWND /*steuerelement*/) {
    switch (id) {
    case IDOK:
        // Only closes the dialog. The handlers have already passed their changes to the store, so
        // nothing is left to save here.
        EndDialog(IDOK);
        break;
    case IDC_GL_LOESCHEN:
        // A control reports other events under the same id, so the notification code decides
        // whether anything is done.
        if (code == BN_CLICKED) Loesche();
        break;
    case IDC_GL_OK:
        if (code == BN_CLICKED) BenenneUm();
        break;
    case IDC_GL_LISTE:
        if (code == LBN_SELCHANGE) Gewaehlt();
        break;
    default:
        break;
    }
    return 0;
}

void DialogGlobaleListe::Loesche() {
    // The numbers are taken once and stay valid through the loop, since GetText needs the entries
    // still in place. Only then are they removed.
    const std::vector<int> wahl = Auswahl(m_Liste);
    if (wahl.empty()) return;
    for (int i : wahl)
        m_Speicher.LoescheTeilnehmerIcon(m_Liste.GetText(i));
    EntferneEintraege(m_Liste, wahl);
    SchreibeAnzahl(m_Anzahl, m_Liste);
    m_Name.SetWindowTextW(L"");
}

void DialogGlobaleListe::BenenneUm() {
    const std::vector<int> wahl = Auswahl(m_Liste);
    // A new name can belong to just one participant, so none or several selected entries change
    // nothing.
    if (wahl.size() != 1) return;
    const KvStringW neu = ErsteZeile(m_Name);
    if (!HatSchluessel(neu)) {
        m_Name.SetFocus();
        return;
    }
    m_Speicher.BenenneTeilnehmerUm(m_Liste.GetText(wahl[0]), neu);
    // Reading everything again shows the names as the store now holds them. The selection is lost
    // with it, so the name field is emptied too.
    FuelleListe();
    m_Name.SetWindowTextW(L"");
}

void DialogGlobaleListe::Gewaehlt() {
    const std::vector<int> wahl = Auswahl(m_Liste);
    if (wahl.size() != 1) {
        // Locked because BenenneUm would ignore a name unless exactly one entry is selected.
        m_Name.EnableWindow(FALSE);
        return;
    }
    m_Name.EnableWindow(TRUE);
    // Emptied before the lookup, so that a row that is not found does not leave the previous name
    // standing.
    m_Name.SetWindowTextW(L"");
    const KvStringW name = m_Liste.GetText(wahl[0]);
    KvStringW liste;
    // Needed only as outputs of the call; just its success matters here.
    int icon = 0, listenIndex = 0;
    // Gefunden wird die Zeile über ihren Schlüssel; der gespeicherte Name ist eben dieser Schlüssel.
    if (m_Speicher.HoleTeilnehmerIcon(name, liste, icon, listenIndex))
        m_Name.SetWindowTextW(Roh(
            TextAusUtf8(TeilnehmerSpeicher::Schluessel(Roh(name)), TeilnehmerSpeicher::MaxSchluesselBytes)));
}

// ================================================================ DialogTrefferliste

DialogTrefferliste::DialogTrefferliste(TeilnehmerSpeicher& speicher)
    : KvDialog(IDD_TREFFERLISTE), m_Speicher(speicher) {}

DialogTrefferliste::~DialogTrefferliste() = default;

long long DialogTrefferliste::OnInitDialog(LPARAM /*lParam*/) {
    // IDC_GL_LISTE, IDC_GL_NAME and IDC_GL_ANZAHL also serve DialogGlobaleListe. Here they stand
    // for the local scorers, with the import controls beside them.
    Binde(*this, {{&m_Lokal, IDC_GL_LISTE},
                  {&m_Import, IDC_TL_IMPORT},
                  {&m_Name, IDC_GL_NAME},
                  {&m_Tore, IDC_TL_TORE},
                  {&m_AnzahlLokal, IDC_GL_ANZAHL},
                  {&m_AnzahlImport, IDC_TL_ANZAHLIMPORT}});
    m_Name.LimitText(MaxNameZeichen);
    FuelleLokal();
    FuelleImport();
    return 1;
}

void DialogTrefferliste::OnDestroy() {
    Loese({&m_Lokal, &m_Import, &m_Name, &m_Tore, &m_AnzahlLokal, &m_AnzahlImport});
}

// The box shows names without goals; LokalGewaehlt fetches the count from the store when an entry
// is selected.
void DialogTrefferliste::FuelleLokal() {
    m_Lokal.ResetContent();
    KvArray<Torschuetze> liste(20);
    m_Speicher.HoleTorschuetzen(liste);
    for (long long i = 0; i < liste.GetAnzahlElemente(); ++i)
        m_Lokal.AddString(Roh(liste[i].Name));
    SchreibeAnzahl(m_AnzahlLokal, m_Lokal);
}

void DialogTrefferliste::FuelleImport() {
    m_Import.ResetContent();
    KvArray<ImportTor> liste(20);
    m_Speicher.HoleImportTore(liste);
    for (long long i = 0; i < liste.GetAnzahlElemente(); ++i) {
        // The number goes into the visible text because LoescheImport has nothing but the entry
        // from which to recover number and name.
        const std::wstring eintrag = std::to_wstring(liste[i].IdTor) + ImportTrenner + Roh(liste[i].Name);
        m_Import.AddString(eintrag.c_str());
    }
    SchreibeAnzahl(m_AnzahlImport, m_Import);
}

// Splits at the first separator, so "12 | A | B" gives 12 and "A | B". The outputs are written
// only on success; otherwise they keep their values.
bool DialogTrefferliste::TeileImportEintrag(const wchar_t* eintrag, long long& idTor, KvStringW& name) {
    if (!eintrag) return false;
    const wchar_t* trenner = std::wcsstr(eintrag, ImportTrenner);
    if (!trenner || trenner == eintrag) return false;
    // Vor dem Trenner steht nur die Zahl; ein Eintrag, der anders aussieht, trifft keine Zeile.
    wchar_t* ende = nullptr;
    const long long id = std::wcstoll(eintrag, &ende, 10);
    // wcstoll stops at the first character that does not belong to the number. In "12x | A" that
    // is the x and not the separator, so the entry is refused, as is one without any digits.
    if (ende != trenner) return false;
    idTor = id;
    name = trenner + std::wcslen(ImportTrenner);
    return true;
}

long long DialogTrefferliste::OnCommand(int id, int code, HWND /*steuerelement*/) {
    switch (id) {
    case IDOK:
        EndDialog(IDOK);
        break;
    case IDC_GL_LOESCHEN:
        if (code == BN_CLICKED) Loesche();
        break;
    case IDC_TL_OK:
        if (code == BN_CLICKED) Uebernimm();
        break;
    case IDC_GL_LISTE:
        if (code == LBN_SELCHANGE) LokalGewaehlt();
        break;
    case IDC_TL_IMPORT:
        if (code == LBN_SELCHANGE) ImportGewaehlt();
        break;
    default:
        break;
    }
    return 0;
}

// One button serves both boxes, and a box without a selection is left alone. The selection
// handlers clear the opposite box, so usually only one of the two calls does anything.
void DialogTrefferliste::Loesche() {
    LoescheLokal(Auswahl(m_Lokal));
    LoescheImport(Auswahl(m_Import));
}

void DialogTrefferliste::LoescheLokal(const std::vector<int>& wahl) {
    if (wahl.empty()) return;
    for (int i : wahl)
        m_Speicher.LoescheTorschuetze(m_Lokal.GetText(i));
    EntferneEintraege(m_Lokal, wahl);
    SchreibeAnzahl(m_AnzahlLokal, m_Lokal);
    m_Name.SetWindowTextW(L"");
}

void DialogTrefferliste::LoescheImport(const std::vector<int>& wahl) {
    if (wahl.empty()) return;
    for (int i : wahl) {
        long long idTor = 0;
        KvStringW name;
        // Number and name are passed together, so the store is asked for exactly the pair shown in
        // the entry.
        if (TeileImportEintrag(Roh(m_Import.GetText(i)), idTor, name))
            m_Speicher.LoescheImportTor(idTor, name);
    }
    EntferneEintraege(m_Import, wahl);
    SchreibeAnzahl(m_AnzahlImport, m_Import);
    m_Name.SetWindowTextW(L"");
}

void DialogTrefferliste::Uebernimm() {
    const std::vector<int> wahl = Auswahl(m_Lokal);
    if (wahl.empty()) return;
    // Ein eingefügtes Minus macht keine negativen Tore: was nicht mit einer Ziffer beginnt, zählt 0.
    const int tore = std::max(0, Zahl(Roh(ErsteZeile(m_Tore))));
    // With several entries, all get the same goal count and keep their names. The box shows only
    // names, so it needs no refill.
    if (wahl.size() > 1) {
        for (int i : wahl)
            m_Speicher.SetzeTreffer(m_Lokal.GetText(i), tore);
        return;
    }
    const KvStringW neu = ErsteZeile(m_Name);
    // Without a usable name the method ends before storing, so the goal count is not changed
    // either.
    if (!HatSchluessel(neu)) {
        m_Name.SetFocus();
        return;
    }
    m_Speicher.AendereTorschuetze(m_Lokal.GetText(wahl[0]), neu, tore);
    FuelleLokal();
    m_Name.SetWindowTextW(L"");
}

void DialogTrefferliste::LokalGewaehlt() {
    // The -1 clears the selection of every entry in the other box. Windows sends no LBN_SELCHANGE
    // for such a change, so the two handlers do not trigger each other.
    m_Import.SetSel(FALSE, -1);
    const std::vector<int> wahl = Auswahl(m_Lokal);
    if (wahl.size() != 1) {
        m_Name.EnableWindow(FALSE);
        // The goal field stays usable for several entries. Uebernimm would give this 0 to all of
        // them unless another number is entered.
        m_Tore.SetWindowTextW(L"0");
        return;
    }
    m_Name.EnableWindow(TRUE);
    m_Name.SetWindowTextW(L"");
    KvStringW gespeichert;
    int treffer = 0;
    if (m_Speicher.FindeTorschuetze(m_Lokal.GetText(wahl[0]), gespeichert, treffer)) {
        m_Name.SetWindowTextW(Roh(gespeichert));
        SchreibeZahl(m_Tore, treffer);
    }
}

// Imported entries can only be deleted here. Clearing the local selection also makes Uebernimm
// return without a change, and locking the name field shows that there is nothing to rename.
void DialogTrefferliste::ImportGewaehlt() {
    m_Lokal.SetSel(FALSE, -1);
    m_Name.SetWindowTextW(L"");
    m_Name.EnableWindow(FALSE);
    m_Tore.SetWindowTextW(L"0");
}
