/*
 * Edits a single goal: minute, scorer, score and three flags. OnInitDialog copies the public
 * members into the controls, and only Uebernimm, run on OK, writes them back, so cancelling leaves
 * them as they were. The scorer comes from a list filled out of the store; typing in the name
 * field moves the selection in that list, and Hinzufuegen extends it. Hit counts are shifted from
 * the old scorer to the new one on OK, whereas a newly added scorer goes into the store at once
 * and stays there after a cancel.
 */
#include "app/dialogs/DialogTore.h"

#include "app/shell/views/DialogFelder.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/store/TeilnehmerSpeicher.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvProzess.h"
#include "gantrel/window/KvSteuerelement.h"

#include <string>

using namespace dialogfelder;

namespace {

constexpr COLORREF Hellblau = RGB(62, 131, 255);
constexpr int MaxZahlFeld = 5;
constexpr short HoechsterWert = 9999;
// Der Stand nimmt so viel wie jeder Ergebnisdialog: mehr ließe die Zähler der Tabelle überlaufen.
constexpr int StandZiffern = 3;
constexpr int SichtbareEintraege = 15;
constexpr int VorratEintraege = 3000;
constexpr int VorratBytes = 64;

// Ties a button to its icon and tooltip. The order of the table must match the button array in
// OnInitDialog, which pairs both by index.
struct Marke {
    int id;
    int symbol;
    const wchar_t* tipp;
};
constexpr Marke Marken[3] = {{IDC_TOR_ELFMETER, IDI_ELFMETER, L"Elfmeter/Entscheidung"},
                             {IDC_TOR_EIGENTOR, IDI_EIGENTOR, L"Eigentor"},
                             {IDC_TOR_NACHSPIEL, IDI_NACHSPIELZEIT, L"Nachspielzeit"}};

// Wie die Laufzeitbibliothek ohne gesetztes Gebietsschema: nur a bis z werden groß.
std::wstring GrossAZ(const wchar_t* text) {
    std::wstring gross(text ? text : L"");
    // Umlauts keep their case: "Müller" becomes "MüLLER", so typing "MÜL" does not find it, while
    // "mül" does.
    for (wchar_t& z : gross)
        if (z >= L'a' && z <= L'z') z = static_cast<wchar_t>(z - L'a' + L'A');
    return gross;
}

// Returns text that is short enough unchanged, otherwise its first characters up to the given
// count.
KvStringW Anfang(const KvStringW& text, size_t zeichen) {
    return text.getCount() > zeichen ? text.left(zeichen) : text;
}

} // namespace

DialogTore::DialogTore(TeilnehmerSpeicher& speicher)
    : KvDialog(static_cast<unsigned int>(IDD_TORE)), m_Speicher(speicher) {}

DialogTore::~DialogTore() = default;

long long DialogTore::OnInitDialog(LPARAM /*lParam*/) {
    // Created anew for each window, as OnDestroy deletes it.
    m_Hintergrund.CreateSolidBrush(Hellblau);
    Binde(*this, {{&m_Liste, IDC_TOR_LISTE},
                  {&m_Neu, IDC_TOR_NEU},
                  {&m_Minute, IDC_TOR_MINUTE},
                  {&m_Stand1, IDC_TOR_STAND1},
                  {&m_Stand2, IDC_TOR_STAND2},
                  {&m_MinuteAuf, IDC_TOR_MINUTE_AUF},
                  {&m_Stand1Auf, IDC_TOR_STAND1_AUF},
                  {&m_Stand2Auf, IDC_TOR_STAND2_AUF},
                  {&m_Elfmeter, IDC_TOR_ELFMETER},
                  {&m_Eigentor, IDC_TOR_EIGENTOR},
                  {&m_Nachspiel, IDC_TOR_NACHSPIEL}});

    KvButton* knoepfe[3] = {&m_Elfmeter, &m_Eigentor, &m_Nachspiel};
    for (int i = 0; i < 3; ++i) {
        // The icons are held in members because a button only refers to its icon; they have to
        // outlast their use by the buttons.
        m_Symbole[i].LoadImageW(MAKEINTRESOURCEW(Marken[i].symbol), 32, 32, KvXGetModuleHandle(nullptr), 0);
        knoepfe[i]->SetIcon(m_Symbole[i]);
    }

    // Blocks the search in Getippt while the fields are filled. Without it, putting an unlisted
    // scorer "Mei" into the name field could select "Meier", and OK would then store the wrong
    // name.
    m_bFuellt = true;
    m_Neu.SetLimitText(MaxName);
    KvEdit* zahlen[3] = {&m_Minute, &m_Stand1, &m_Stand2};
    KvUpDown* auf[3] = {&m_MinuteAuf, &m_Stand1Auf, &m_Stand2Auf};
    // Index 0 is the minute, with up to five characters and a spin range of 0 to 9999; the two
    // score fields take three digits and spin up to eingaberegeln::MaxStand.
    for (int i = 0; i < 3; ++i) {
        zahlen[i]->SetLimitText(i == 0 ? MaxZahlFeld : StandZiffern);
        auf[i]->SetRange(i == 0 ? HoechsterWert : static_cast<short>(eingaberegeln::MaxStand), 0);
        auf[i]->SetBuddy(*zahlen[i]);
    }
    m_Minute.SetWindowTextW(Roh(Minute));
    m_Stand1.SetWindowTextW(Roh(Stand1));
    m_Stand2.SetWindowTextW(Roh(Stand2));
    m_Eigentor.SetCheck(Eigentor ? BST_CHECKED : BST_UNCHECKED);
    m_Elfmeter.SetCheck(Elfmeter ? BST_CHECKED : BST_UNCHECKED);
    m_Nachspiel.SetCheck(Nachspielzeit ? BST_CHECKED : BST_UNCHECKED);
    LegeTippsAn();
    // Has to run before WaehleGenau, which looks through the filled list.
    FuelleListe();
    // Ein geändertes Tor behält seinen Schützen: nur ein Eintrag gleichen Namens wird gewählt, nie einer,
    // der bloß so beginnt; sonst steht der Name im Feld.
    if (Torschuetze.getCount() > 0 && WaehleGenau(Torschuetze) < 0) m_Neu.SetWindowTextW(Roh(Torschuetze));
    m_bFuellt = false;
    return 1;
}

void DialogTore::LegeTippsAn() {
    // If the tooltip window cannot be created, the dialog simply works without hints.
    if (!KvXErzeugeSteuerelement(m_Tipps, TOOLTIPS_CLASSW, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                 WS_EX_TOPMOST, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                 m_hWnd, 0))
        return;
    for (const Marke& m : Marken) {
        TOOLINFOW tipp{};
        tipp.cbSize = sizeof(tipp);
        // With TTF_IDISHWND, uId holds the button's window handle instead of a number;
        // TTF_SUBCLASS lets the tooltip watch the mouse itself, so no messages need relaying.
        tipp.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tipp.hwnd = m_hWnd;
        tipp.uId = reinterpret_cast<UINT_PTR>(GetDlgItem(m.id));
        tipp.lpszText = const_cast<wchar_t*>(m.tipp);
        m_Tipps.SendMessageW(TTM_ADDTOOLW, 0, KvXParam(&tipp));
    }
}

// Die Schützen des Rechners; ohne offene Datenbank bleibt die Liste leer. Die Eintragsdaten halten die
// Stelle, an der ein Name eingefügt wurde.
void DialogTore::FuelleListe() {
    m_Liste.ResetContent();
    m_Liste.SetMinVisible(SichtbareEintraege);
    // Reserves memory up front so that many additions stay quick; it is no limit on the number of
    // entries.
    m_Liste.InitStorage(VorratEintraege, VorratBytes);
    KvArray<::Torschuetze> schuetzen;
    m_Speicher.HoleTorschuetzen(schuetzen);
    for (long long i = 0; i < schuetzen.GetAnzahlElemente(); ++i) {
        const int index = m_Liste.AddString(Roh(schuetzen[i].Name));
        if (index >= 0) m_Liste.SetItemData(index, index);
    }
}

// Selects the first entry that equals the name and returns its index. Without a match it returns
// -1 and leaves the selection alone.
int DialogTore::WaehleGenau(const KvStringW& name) {
    for (int i = 0; i < m_Liste.GetCount(); ++i) {
        if (Gleich(m_Liste.GetText(i), name)) {
            m_Liste.SetCurSel(i);
            return i;
        }
    }
    return -1;
}

int DialogTore::WaehleAnfang(const KvStringW& text) {
    if (text.getCount() == 0) return -1;
    // Starting at -1 searches the whole list from the top, and an entry matches if it begins with
    // the text, regardless of case.
    const int index = m_Liste.FindString(-1, Roh(text));
    if (index >= 0) m_Liste.SetCurSel(index);
    return index;
}

// Ab zwei Zeichen sucht der getippte Text in den Namen, ohne Rücksicht auf Groß und Klein bei a bis z.
void DialogTore::Getippt() {
    const KvStringW text = Anfang(Text(m_Neu), MaxName);
    // Dropped before searching, so that a text without a match leaves nothing selected and
    // Uebernimm falls back to the typed name.
    m_Liste.SetCurSel(-1);
    if (m_Liste.GetCount() <= 0) return;
    // A single character such as "M" selects the first name beginning with it, whereas "el" also
    // finds "Michel", first hit in list order.
    if (text.getCount() < 2) {
        WaehleAnfang(text);
        return;
    }
    const std::wstring gesucht = GrossAZ(Roh(text));
    for (int i = 0; i < m_Liste.GetCount(); ++i) {
        if (GrossAZ(Roh(m_Liste.GetText(i))).find(gesucht) != std::wstring::npos) {
            m_Liste.SetCurSel(i);
            return;
        }
    }
}

// Ein neuer Schütze beginnt mit 0 Treffern: das Tor, für das er aufgenommen wird, zählt erst "OK".
void DialogTore::Hinzufuegen() {
    const KvStringW ganz = Text(m_Neu);
    if (ganz.getCount() < 2) return;
    const KvStringW name = Anfang(ganz, MaxName);
    if (m_Speicher.IstTeilnehmerDbOffen()) {
        KvStringW gespeichert;
        int treffer = 0;
        // A scorer the store already knows is not created again; his stored spelling is selected,
        // or failing that the first entry beginning with the typed name.
        if (m_Speicher.FindeTorschuetze(name, gespeichert, treffer)) {
            if (WaehleGenau(gespeichert) < 0) WaehleAnfang(name);
            return;
        }
        m_Speicher.LegeTrefferAn(ganz, 0);
    }
    // Reached with a closed database too; the name then exists in this list only.
    const int index = m_Liste.AddString(Roh(ganz));
    if (index >= 0) {
        m_Liste.SetCurSel(index);
        m_Liste.SetItemData(index, index);
    }
}

void DialogTore::Uebernimm() {
    Minute = Text(m_Minute);
    const int gewaehlt = m_Liste.GetCurSel();
    const KvStringW eintrag = gewaehlt >= 0 ? m_Liste.GetText(gewaehlt) : KvStringW(L"");
    // Must come while Torschuetze still holds the previous scorer, because the next line
    // overwrites it.
    m_Speicher.VerringereTreffer(Torschuetze);
    // A selected entry wins over the name field, whose text counts only when nothing, or an empty
    // entry, is selected.
    Torschuetze = eintrag.getCount() > 0 ? eintrag : Text(m_Neu);
    m_Speicher.ErhoeheTreffer(Torschuetze);
    Elfmeter = m_Elfmeter.GetCheck() == BST_CHECKED;
    Eigentor = m_Eigentor.GetCheck() == BST_CHECKED;
    Nachspielzeit = m_Nachspiel.GetCheck() == BST_CHECKED;
    Stand1 = Text(m_Stand1);
    Stand2 = Text(m_Stand2);
    EndDialog(IDOK);
}

long long DialogTore::OnCommand(int id, int code, HWND /*steuerelement*/) {
    if (id == IDC_TOR_NEU) {
        if (code == EN_CHANGE && !m_bFuellt) Getippt();
        return 0;
    }
    // Enter and Esc also arrive with BN_CLICKED, as IDOK and IDCANCEL, and so pass this check;
    // other notifications, such as changes in the number fields, stop here.
    if (code != BN_CLICKED) return 0;
    switch (id) {
    case IDC_TOR_ADD:
        Hinzufuegen();
        break;
    case IDOK:
        Uebernimm();
        break;
    case IDCANCEL:
        EndDialog(IDCANCEL);
        break;
    }
    return 0;
}

// Shared by the dialog surface and its static controls, so labels blend into the background
// instead of standing in boxes of their own.
HBRUSH DialogTore::Farbe(HDC hdc) {
    ::SetBkColor(hdc, Hellblau);
    return m_Hintergrund;
}

HBRUSH DialogTore::OnCtColorStatic(HDC hdc, HWND /*hwnd*/) {
    return Farbe(hdc);
}

HBRUSH DialogTore::OnCtColorDlg(HDC hdc, HWND /*hwnd*/) {
    return Farbe(hdc);
}

void DialogTore::OnDestroy() {
    Loese({&m_Liste, &m_Neu, &m_Minute, &m_Stand1, &m_Stand2, &m_MinuteAuf, &m_Stand1Auf, &m_Stand2Auf,
           &m_Elfmeter, &m_Eigentor, &m_Nachspiel});
    // The tooltip window was created in code, apart from the dialog template, and is destroyed
    // here by hand. Init then resets the wrapper; the check skips a tooltip that never came into
    // being.
    if (static_cast<HWND>(m_Tipps)) {
        m_Tipps.DestroyWindow();
        m_Tipps.Init();
    }
    m_Hintergrund.DeleteObject();
}
