/*
 * Fills the schedule dialog from a ZeitplanQuelle and sends the user's changes back through it.
 * The path runs from the chosen round through Zeilen and ZeilenText into the list box, then from
 * the marked rows or an import text into a vector of ZeitplanSetzung that goes to SetzeAnstoesse
 * in one call. The import first cuts the text into lines and fields, looks up the match, then
 * checks the date. The helpers work with views into that text, so it must outlive them. After each
 * change the list is filled again from the source, since the dialog keeps no copy of the rows.
 */
#include "app/dialogs/DialogZeitplan.h"

#include "app/shell/views/DialogFelder.h"
#include "app/resources/ZeitplanIds.h"

#include "gantrel/base/KvFile.h"
#include "gantrel/base/KvTime.h"
#include "gantrel/window/KvDateiWahl.h"

#include <cwctype>
#include <string_view>

using namespace dialogfelder;

namespace {

// Starts with Sunday because ZeilenText indexes it with tm_wday, where 0 is Sunday.
constexpr const wchar_t* Wochentage[7] = {L"So", L"Mo", L"Di", L"Mi", L"Do", L"Fr", L"Sa"};

const wchar_t* N(const KvStringW& s) {
    return Roh(s);
}

// Ein Zerleger wie KvStringW::GetToken: überspringt Trenner an der Stelle, gibt den Text bis zum nächsten
// Trenner und steht danach hinter ihm; am Ende nur noch leere Stücke.
class Zerleger {
public:
    // Keeps a view and copies nothing, so the text must live as long as the Zerleger and the
    // pieces it returns.
    explicit Zerleger(std::wstring_view text) : m_Text(text) {}
    // Each character of trenner separates by itself, and a run of separators counts as one: "A,,B"
    // gives "A" and then "B", with no empty piece between them. The set may change from call to
    // call, which Felder uses for the last field of a line.
    std::wstring_view Stueck(const wchar_t* trenner) {
        if (m_Pos >= m_Text.size()) return {};
        const size_t anfang = m_Text.find_first_not_of(trenner, m_Pos);
        if (anfang == std::wstring_view::npos) {
            m_Pos = m_Text.size();
            return {};
        }
        const size_t ende = m_Text.find_first_of(trenner, anfang);
        if (ende == std::wstring_view::npos) {
            m_Pos = m_Text.size();
            return m_Text.substr(anfang);
        }
        m_Pos = ende + 1;
        return m_Text.substr(anfang, ende - anfang);
    }
    // Looks at the position alone. If nothing but separators is left, this is still false and the
    // next Stueck returns an empty piece, so loops over Fertig must cope with one.
    bool Fertig() const { return m_Pos >= m_Text.size(); }

private:
    std::wstring_view m_Text;
    size_t m_Pos = 0;
};

// Returns a view into s, not a copy. A text made up entirely of characters from menge gives an
// empty view; the early return keeps npos out of substr.
std::wstring_view Trimme(std::wstring_view s, const wchar_t* menge) {
    const size_t anfang = s.find_first_not_of(menge);
    if (anfang == std::wstring_view::npos) return {};
    return s.substr(anfang, s.find_last_not_of(menge) - anfang + 1);
}

std::wstring Ohne(std::wstring_view s, wchar_t zeichen) {
    std::wstring w;
    for (wchar_t z : s)
        if (z != zeichen) w += z;
    return w;
}

// Die führende Ganzzahl (Leerraum und Zeilenumbrüche davor zählen nicht); false ohne Ziffer.
bool LiesZahl(std::wstring_view s, int& wert) {
    size_t i = 0;
    while (i < s.size() && std::iswspace(s[i]))
        ++i;
    bool negativ = false;
    if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) negativ = s[i++] == L'-';
    long long zahl = 0;
    bool ziffer = false;
    for (; i < s.size() && s[i] >= L'0' && s[i] <= L'9'; ++i) {
        ziffer = true;
        // Further digits are dropped once the number has nine, so the largest result is 999999999
        // and the cast to int cannot overflow. Text after the digits is ignored: "15 Uhr" reads as
        // 15.
        if (zahl < 100000000) zahl = zahl * 10 + (s[i] - L'0');
    }
    // Written even when no digit was found; wert is then 0 and the return value is false.
    wert = static_cast<int>(negativ ? -zahl : zahl);
    return ziffer;
}

struct Datum {
    int Tag = 0, Monat = 0, Jahr = 0, Stunde = 0, Minute = 0;
};

// Die Tage des Monats 1 bis 12: der Wochentag allein nimmt jeden Tag bis 31 an, auch den 31.02.
int TageImMonat(int monat, int jahr) {
    static const int tage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // With 0 days for an unknown month, any day from 1 upwards fails the comparison in LiesDatum.
    // The check also keeps the array index within 0 to 11.
    if (monat < 1 || monat > 12) return 0;
    return monat == 2 && KvXistEinSchaltjahr(static_cast<unsigned>(jahr)) ? 29 : tage[monat - 1];
}

// Datum "T.M.J" und Zeit "h:m"; das Jahr bleibt, wie es dasteht (zweistellig bleibt zweistellig). false
// für fehlende Zahlen und Werte, die kein Kalender kennt.
bool LiesDatum(std::wstring_view datum, std::wstring_view zeit, Datum& d) {
    Zerleger tage(datum), uhr(zeit);
    // The && chain runs from left to right, so each Stueck call takes the next part: "24.12.2025"
    // gives 24, 12, 2025. It stops at the first missing number, and the later fields of d keep
    // their 0.
    const bool zahlen = LiesZahl(tage.Stueck(L"."), d.Tag) && LiesZahl(tage.Stueck(L"."), d.Monat) &&
                        LiesZahl(tage.Stueck(L"."), d.Jahr) && LiesZahl(uhr.Stueck(L":"), d.Stunde) &&
                        LiesZahl(uhr.Stueck(L":"), d.Minute);
    return zahlen && d.Stunde >= 0 && d.Stunde <= 23 && d.Minute >= 0 && d.Minute <= 59 && d.Jahr > 0 &&
           d.Tag <= TageImMonat(d.Monat, d.Jahr) &&
           KvXGetWochentag(static_cast<unsigned>(d.Tag), static_cast<unsigned>(d.Monat),
                           static_cast<unsigned>(d.Jahr)) >= 0;
}

KvStringW BereinigterName(std::wstring_view feld, const ZeitplanImportRegeln& regeln) {
    // Commas matter mainly for the fourth field, which runs to the end of the line: "Nord,,"
    // becomes "Nord" here.
    std::wstring name = regeln.OhneKommas ? Ohne(feld, L',') : std::wstring(feld);
    // The trimmed view points into name itself, so it is copied into a new string before name is
    // overwritten. Trimming comes before the cut so that leading blanks do not use up the 32
    // characters.
    name = std::wstring(Trimme(name, L" \t\r\n"));
    if (regeln.Kuerze32 && name.size() > 32) name.resize(32);
    return KvStringW(name.c_str());
}

// The four fields are views into the import text; Nummer is the line number shown to the user if
// the date cannot be read.
struct ImportZeile {
    int Nummer;
    std::wstring_view Datum, Zeit, Heim, Gast;
};

// Die vier Felder einer Zeile: drei bis zum Komma, das vierte bis zum Zeilenende des Schemas.
ImportZeile Felder(std::wstring_view zeile, int nummer, const wchar_t* rest, bool trimmeDatum) {
    Zerleger z(zeile);
    // Braced initialisation evaluates its entries from left to right, which gives the four Stueck
    // calls their order. With parentheses the order would not be guaranteed and fields could be
    // swapped.
    ImportZeile f{nummer, z.Stueck(L","), z.Stueck(L","), z.Stueck(L","), z.Stueck(rest)};
    if (trimmeDatum) {
        f.Datum = Trimme(f.Datum, L" ");
        f.Zeit = Trimme(f.Zeit, L" ");
    }
    return f;
}

// Nummer der Zeile im Editor: Zeilenumbrüche vor dem Stück zählen.
int ZeilenNummer(std::wstring_view text, std::wstring_view stueck) {
    // Pointer subtraction: stueck must be a view into text, never a copy or a default-constructed
    // empty view. For "A\r\nB" split at CR the second piece is "\nB": the CR before it is not
    // counted because LF follows, then the leading LF raises the number to 2.
    const size_t bis = static_cast<size_t>(stueck.data() - text.data());
    int nummer = 1;
    for (size_t i = 0; i < bis && i < text.size(); ++i)
        if (text[i] == L'\n' || (text[i] == L'\r' && (i + 1 >= text.size() || text[i + 1] != L'\n')))
            ++nummer;
    // Das Stück einer CR-Zeile beginnt mit dem Zeilenvorschub des Paars.
    for (size_t i = 0; i < stueck.size() && (stueck[i] == L'\n' || stueck[i] == L'\r'); ++i)
        ++nummer;
    return nummer;
}

bool IstLeer(std::wstring_view s) {
    // The comma belongs to the set, so a row such as ",,," also counts as empty.
    return Trimme(s, L" \t\r\n,").empty();
}

} // namespace

DialogZeitplan::DialogZeitplan() : KvDialog(static_cast<unsigned int>(IDD_ZEITPLAN)) {}

DialogZeitplan::~DialogZeitplan() = default;

KvStringW DialogZeitplan::ZeilenText(const ZeitplanZeile& z) {
    KvStringW text;
    const tm* t = z.Anstoss ? z.Anstoss.Zeit : nullptr;
    const bool bekannt = z.Anstoss && *z.Anstoss.Bekannt;
    // The cast turns a negative weekday into a huge number, so one comparison covers both ends of
    // the range before Wochentage is indexed.
    const bool mitTag = t && static_cast<unsigned>(t->tm_wday) <= 6;
    // Month and year are printed without adding 1 or 1900, so the source has to hold month 1 to 12
    // and the full year in the tm, unlike the C library's convention. The import and "Anwenden"
    // pass their values on in the same form.
    switch (z.Stil) {
    case ZeitplanStil::Wochentag:
    case ZeitplanStil::Serie: {
        const wchar_t* wort = z.Stil == ZeitplanStil::Serie ? L"Spiel" : (z.Wort ? z.Wort : L"Partie");
        // These two styles print the weekday, so a kickoff without a valid tm_wday appears without
        // any date.
        if (bekannt && mitTag)
            text.Format(L"%s %d  -  %s  gegen  %s  %s %02d.%02d.%04d  %02d:%02d", wort, z.Nummer, N(z.Heim),
                        N(z.Gast), Wochentage[t->tm_wday], t->tm_mday, t->tm_mon, t->tm_year, t->tm_hour,
                        t->tm_min);
        else
            text.Format(L"%s %d  -  %s  gegen  %s", wort, z.Nummer, N(z.Heim), N(z.Gast));
        break;
    }
    case ZeitplanStil::Zeit:
        if (bekannt)
            text.Format(L"Partie Nr.%02d -- %s gegen %s  -- Zeit:%02d.%02d.%04d - %02d:%02d", z.Nummer,
                        N(z.Heim), N(z.Gast), t->tm_mday, t->tm_mon, t->tm_year, t->tm_hour, t->tm_min);
        else
            text.Format(L"Partie Nr.%02d -- %s gegen %s", z.Nummer, N(z.Heim), N(z.Gast));
        break;
    case ZeitplanStil::Baum:
        if (bekannt)
            text.Format(L"Partie %03d - %s gegen %s Zeit:%02d.%02d.%04d - %02d:%02d", z.Nummer, N(z.Heim),
                        N(z.Gast), t->tm_mday, t->tm_mon, t->tm_year, t->tm_hour, t->tm_min);
        else
            text.Format(L"Partie %03d - %s gegen %s", z.Nummer, N(z.Heim), N(z.Gast));
        break;
    case ZeitplanStil::Maskiert:
        if (bekannt)
            text.Format(L"Runde:%2d Partie:%2d - %s gegen %s --- %02d.%02d.%04d - %02d:%02d - Maskiert: %d",
                        z.Runde, z.Nummer, N(z.Heim), N(z.Gast), t->tm_mday, t->tm_mon, t->tm_year,
                        t->tm_hour, t->tm_min, z.Maskiert);
        else
            text.Format(L"Runde:%2d Partie:%2d - %s gegen %s - Maskiert: %d", z.Runde, z.Nummer, N(z.Heim),
                        N(z.Gast), z.Maskiert);
        break;
    }
    if (z.Zusatz.getCount() > 0) text += z.Zusatz;
    return text;
}

long long DialogZeitplan::OnInitDialog(LPARAM /*lParam*/) {
    // Leaves before Binde, so the controls stay unbound; OnCommand recognises this state by
    // m_Partien having no window.
    if (!m_pQuelle || !m_pQuelle->HatRunden()) return -1;
    Binde(*this, {{&m_Runde, IDC_ZP_RUNDE},
                  {&m_Kalender, IDC_ZP_KALENDER},
                  {&m_Anwenden, IDC_ZP_ANWENDEN},
                  {&m_Partien, IDC_ZP_PARTIEN},
                  {&m_Zeit, IDC_ZP_ZEIT}});
    const std::vector<ZeitplanRunde> runden = m_pQuelle->Runden();
    for (const ZeitplanRunde& r : runden) {
        const int eintrag = m_Runde.AddString(N(r.Name));
        // The data goes to the index AddString reported, not to a running counter, so it stays
        // with its text wherever the box places the entry.
        if (eintrag >= 0) m_Runde.SetItemData(eintrag, r.Daten);
    }
    // Arten ohne Runden zeigen den ganzen Plan; die Auswahl bleibt dann grau.
    if (runden.empty())
        m_Runde.EnableWindow(FALSE);
    else
        m_Runde.SetCurSel(0);
    // Comes after the selection is set, because FuelleListe and GibImportFrei both read it.
    // SetCurSel sends no CBN_SELCHANGE, so OnCommand would not do this work.
    FuelleListe(true);
    GibImportFrei();
    if (m_pQuelle->KannMaskieren())
        for (int id : {IDC_ZP_AUSMASKIEREN, IDC_ZP_HR_TEXT, IDC_ZP_EINMASKIEREN}) {
            HWND knopf = ::GetDlgItem(m_hWnd, id);
            ::EnableWindow(knopf, TRUE);
            ::ShowWindow(knopf, SW_SHOW);
        }
    // The source decides the answer to the dialog's initialisation, except for the early -1 above.
    return m_pQuelle->InitAntwort();
}

void DialogZeitplan::OnDestroy() {
    // Must name the same controls as Binde in OnInitDialog; a control added there belongs here
    // too.
    Loese({&m_Runde, &m_Anwenden, &m_Partien, &m_Zeit, &m_Kalender});
}

void DialogZeitplan::GibImportFrei() {
    const int eintrag = m_Runde.GetCurSel();
    // Without a selected round, -1 stands in for its data; FuelleListe and WendeAn follow the same
    // convention.
    const long long daten = eintrag >= 0 ? m_Runde.GetItemData(eintrag) : -1;
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_ZP_IMPORT), m_pQuelle->KannImportieren(daten));
}

void DialogZeitplan::FuelleListe(bool beimOeffnen) {
    if (!m_pQuelle || !::IsWindow(m_Partien)) return;
    const int eintrag = m_Runde.GetCurSel();
    const long long daten = eintrag >= 0 ? m_Runde.GetItemData(eintrag) : -1;
    // Also drops the marking, so callers that refill the list have to bring the state of
    // "Anwenden" into line themselves.
    m_Partien.ResetContent();
    for (const ZeitplanZeile& z : m_pQuelle->Zeilen(eintrag, daten, beimOeffnen)) {
        // The temporary string from ZeilenText lives until AddString returns, so the pointer from
        // N stays valid for the call.
        const int zeile = m_Partien.AddString(N(ZeilenText(z)));
        if (zeile >= 0 && z.HatDaten) m_Partien.SetItemData(zeile, z.Daten);
    }
}

void DialogZeitplan::WendeAn() {
    SYSTEMTIME datum{}, zeit{};
    m_Kalender.GetCurSel(&datum);
    m_Zeit.GetSystemTime(&zeit);
    const int eintrag = m_Runde.GetCurSel();
    const long long daten = eintrag >= 0 ? m_Runde.GetItemData(eintrag) : -1;
    // Fetches the rows again for the same round, because the list box does not hold the Anstoss.
    // Row l of the list is taken to be zeilen[l], which relies on the source returning the rows in
    // the displayed order and on the list box not sorting them.
    const std::vector<ZeitplanZeile> zeilen = m_pQuelle->Zeilen(eintrag, daten, false);
    std::vector<ZeitplanSetzung> setzungen;
    const int anzahl = m_Partien.GetSelCount();
    // GetSelCount is negative on an error; the test also keeps such a value out of the vector's
    // size.
    if (anzahl > 0) {
        std::vector<int> markiert(static_cast<size_t>(anzahl));
        const int n = m_Partien.GetSelItems(anzahl, markiert.data());
        for (int i = 0; i < n; ++i) {
            const int l = markiert[static_cast<size_t>(i)];
            // Skips a marked row that has no counterpart in the freshly fetched rows.
            if (l < 0 || l >= static_cast<int>(zeilen.size())) continue;
            setzungen.push_back({zeilen[static_cast<size_t>(l)].Anstoss, datum.wDay, datum.wMonth, datum.wYear,
                                 zeit.wHour, zeit.wMinute});
        }
    }
    m_pQuelle->SetzeAnstoesse(setzungen, m_pQuelle->MitWochentag());
    // Index -1 addresses all rows. Changing the selection by code sends no LBN_SELCHANGE, so the
    // button has to be disabled explicitly.
    m_Partien.SetSel(FALSE, -1);
    m_Anwenden.EnableWindow(FALSE);
    FuelleListe(false);
}

void DialogZeitplan::Maskiere(bool maskieren) {
    const int eintrag = m_Runde.GetCurSel();
    const int anzahl = m_Partien.GetSelCount();
    std::vector<long long> daten;
    if (eintrag >= 0 && anzahl > 0) {
        std::vector<int> markiert(static_cast<size_t>(anzahl));
        const int n = m_Partien.GetSelItems(anzahl, markiert.data());
        // Unlike WendeAn, this identifies the matches by their item data, not by their position,
        // so a source that can mask has to supply Daten for its rows.
        for (int i = 0; i < n; ++i) daten.push_back(m_Partien.GetItemData(markiert[static_cast<size_t>(i)]));
        m_pQuelle->SetzeMasken(m_Runde.GetItemData(eintrag), daten, maskieren);
    }
    m_Partien.SetSel(FALSE, -1);
    FuelleListe(false);
}

long long DialogZeitplan::OnCommand(int id, int code, HWND /*steuerelement*/) {
    // Ohne Quelle (oder ohne Runden) sind die Hüllen nie angebunden worden: nur "Fertig" wirkt.
    if (!m_pQuelle || !::IsWindow(m_Partien)) {
        if (id == IDCANCEL) EndDialog(IDCANCEL);
        return 0;
    }
    switch (id) {
    case IDC_ZP_RUNDE:
        if (code == CBN_SELCHANGE) {
            FuelleListe(false);
            // The refilled list has no marked row, so there is nothing to apply until the next
            // LBN_SELCHANGE.
            m_Anwenden.EnableWindow(FALSE);
            GibImportFrei();
        }
        break;
    case IDC_ZP_PARTIEN:
        if (code == LBN_SELCHANGE) m_Anwenden.EnableWindow(m_Partien.GetSelCount() > 0);
        break;
    case IDC_ZP_ANWENDEN:
        if (code == BN_CLICKED) WendeAn();
        break;
    case IDC_ZP_IMPORT:
        // GibImportFrei keeps its decision in the button's enabled state, so that state is asked
        // again before the import starts.
        if (code == BN_CLICKED && ::IsWindowEnabled(::GetDlgItem(m_hWnd, IDC_ZP_IMPORT))) Importiere();
        break;
    case IDC_ZP_AUSMASKIEREN:
    case IDC_ZP_EINMASKIEREN:
        // "Ausmaskieren" passes true and "Einmaskieren" false.
        if (code == BN_CLICKED && m_pQuelle->KannMaskieren()) Maskiere(id == IDC_ZP_AUSMASKIEREN);
        break;
    case IDCANCEL:
        EndDialog(IDCANCEL);
        break;
    default:
        break;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Import

namespace {

// Liest den ganzen Text nach den Regeln der Quelle; was gesetzt werden soll, sammelt sich in setzungen.
void LeseZeilen(ZeitplanQuelle& quelle, const std::wstring& alles, DialogZeitplan::ImportErgebnis& ergebnis,
                std::vector<ZeitplanSetzung>& setzungen) {
    const ZeitplanImportRegeln regeln = quelle.ImportRegeln();
    // Der Text endet an der ersten NUL.
    const std::wstring_view text(alles.c_str());
    // The Abschnitte schema is also split at CR; its pieces after the first therefore begin with
    // the LF of a CR LF pair, which LiesZahl and the name trimming skip.
    const bool cr = regeln.Schema != ZeitplanSchema::ZeilenLF;
    Zerleger zeilen(text);

    auto behandle = [&](const ImportZeile& f, int abschnitt) {
        const KvStringW heim = BereinigterName(f.Heim, regeln);
        const KvStringW gast = BereinigterName(f.Gast, regeln);
        // Ohne beide Namen gibt es kein Spiel: ein leerer Name fände sonst einen Platz ohne Namen.
        if (heim.getCount() == 0 || gast.getCount() == 0) return;
        // The match is looked up before the date is read. A line whose names fit no match, such as
        // a row of column titles, is thus passed over silently and not reported as a bad date.
        const ZeitplanAnstoss ziel = quelle.FindeImport(heim, gast, abschnitt);
        if (!ziel) return;
        Datum d;
        if (!LiesDatum(f.Datum, f.Zeit, d)) {
            ergebnis.FehlerZeilen.push_back(f.Nummer);
            return;
        }
        // Merely collects; nothing is written yet. Two lines for the same match are both added, in
        // file order, and both counted.
        setzungen.push_back({ziel, d.Tag, d.Monat, d.Jahr, d.Stunde, d.Minute});
        ++ergebnis.Geschrieben;
    };

    if (regeln.Schema != ZeitplanSchema::Abschnitte) {
        while (!zeilen.Fertig()) {
            const std::wstring_view zeile = zeilen.Stueck(cr ? L"\r" : L"\n");
            // Must come before ZeilenNummer: the last piece can be an empty view without a
            // position in text.
            if (IstLeer(zeile)) continue;
            behandle(Felder(zeile, ZeilenNummer(text, zeile), cr ? L"\n" : L"\r", !cr), 0);
        }
        return;
    }

    // Abschnitte: Kopfzeile, dann Abschnitts- und Spielzeilen; Spiele vor dem ersten Abschnitt gehören zum
    // ersten.
    const std::wstring kopf =
        Ohne(Trimme(Ohne(Zerleger(zeilen.Stueck(L"\r")).Stueck(L","), L'\n'), L" ,"), L',');
    // The comparison uses the first comma field of the first line, without line feeds and outer
    // blanks, so trailing commas do no harm. If the source names no header, the import ends here
    // as well.
    if (!regeln.Kopf || kopf != regeln.Kopf) {
        ergebnis.Abbruch = std::wstring(L"Die erste Zeile der Datei muss \"") +
                           (regeln.Kopf ? regeln.Kopf : L"") + L"\" lauten.";
        return;
    }
    int abschnitt = 0;
    while (!zeilen.Fertig()) {
        const std::wstring_view zeile = zeilen.Stueck(L"\r");
        if (IstLeer(zeile)) continue;
        const int nummer = ZeilenNummer(text, zeile);
        if (regeln.Abschnitt && zeile.find(regeln.Abschnitt) != std::wstring_view::npos) {
            Zerleger z(zeile);
            z.Stueck(L",");
            std::wstring ziffern;
            for (wchar_t c : z.Stueck(L","))
                if (c >= L'0' && c <= L'9') ziffern += c;
            // Stays 0 when the field has no digit, which makes abschnitt -1 and ends the import
            // below.
            int n = 0;
            LiesZahl(ziffern, n);
            abschnitt = n - 1;
            // Sections are numbered from 1 in the file and from 0 in the source. With
            // AnzahlAbschnitte 4, number 4 gives index 3 and is accepted, while 5 gives index 4
            // and ends the import. A negative AnzahlAbschnitte means no upper limit.
            if (abschnitt < 0 || (regeln.AnzahlAbschnitte >= 0 && abschnitt >= regeln.AnzahlAbschnitte)) {
                ergebnis.Abbruch = L"Zeile " + std::to_wstring(nummer) + L": \"" + regeln.Abschnitt + L" " +
                                   std::to_wstring(n) + L"\" gibt es in diesem Turnier nicht.";
                return;
            }
            continue;
        }
        ImportZeile f = Felder(zeile, nummer, L"\n", false);
        behandle(f, abschnitt);
    }
}

} // namespace

DialogZeitplan::ImportErgebnis DialogZeitplan::ImportiereText(ZeitplanQuelle& quelle,
                                                              const std::wstring& alles) {
    ImportErgebnis ergebnis;
    std::vector<ZeitplanSetzung> setzungen;
    // Needs no window and no member of the dialog; the result and the collected settings come back
    // through the two reference parameters.
    LeseZeilen(quelle, alles, ergebnis, setzungen);
    // Was vor einem Abbruch gelesen wurde, gilt; alles zusammen ist eine Änderung.
    quelle.SetzeAnstoesse(setzungen, quelle.ImportRegeln().MitWochentag);
    return ergebnis;
}

bool DialogZeitplan::LeseImportDatei(const KvStringW& pfad, unsigned long maxBytes, std::wstring& text) {
    KvFile datei;
    if (!datei.Open(N(pfad), 0x200, 128)) {
        MessageBoxW(L"Datei konnte nicht geöffnet werden. Schließen Sie alle anderen Anwendungen die auf die "
                    L"Datei zugreifen",
                    L"Dateifehler", m_hWnd, MB_OK | MB_ICONERROR, 0);
        return false;
    }
    return LeseImportDatei(datei, maxBytes, text);
}

bool DialogZeitplan::LeseImportDatei(KvFile& datei, unsigned long maxBytes, std::wstring& text) {
    const unsigned long long groesse = datei.GetFileSize();
    // A maxBytes of 0 switches the upper limit off; an empty file is refused in either case.
    if (groesse < 1 || (maxBytes > 0 && groesse > maxBytes)) {
        KvStringW meldung;
        meldung.Format(L"Die Importdatei ist leer oder größer als %lu Bytes. Es wurde nichts übernommen.",
                       maxBytes);
        MessageBoxW(N(meldung), L"Fehler Import", m_hWnd, MB_OK | MB_ICONERROR, 0);
        return false;
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(groesse));
    const unsigned long gelesen = datei.Read(bytes.data(), static_cast<unsigned long>(groesse));
    datei.Close();
    // Ein gescheitertes Lesen meldet 0xFFFFFFFF: das ist keine Zahl gelesener Bytes.
    if (gelesen > bytes.size()) {
        MessageBoxW(L"Die Importdatei konnte nicht gelesen werden. Es wurde nichts übernommen.",
                    L"Fehler Import", m_hWnd, MB_OK | MB_ICONERROR, 0);
        return false;
    }
    // Die ersten zwei Bytes sind die Byte-Order-Mark.
    text.clear();
    // Puts each character together from two bytes, low byte first: AC 20 becomes 0x20AC, the euro
    // sign. An odd last byte is ignored. A file of just two bytes gives an empty text and still
    // counts as read.
    for (size_t i = 2; i + 1 < gelesen; i += 2) {
        const wchar_t z = static_cast<wchar_t>(bytes[i] | (bytes[i + 1] << 8));
        if (z == L'\0') break;
        text += z;
    }
    return true;
}

void DialogZeitplan::Importiere() {
    static const COMDLG_FILTERSPEC typen[] = {{L"FileImport", L"*.csv"}};
    KvStringW pfad;
    // Without a chosen path the dialog stays as it is, including the marked rows.
    if (!KvXWaehleOeffnen(m_hWnd, typen, 1, L"csv", pfad)) return;
    std::wstring text;
    if (!LeseImportDatei(pfad, m_pQuelle->ImportRegeln().MaxBytes, text)) return;

    const ImportErgebnis ergebnis = ImportiereText(*m_pQuelle, text);
    // Die neuen Zeiten zeigen; eine Markierung würde sonst die eingelesenen Zeiten überschreiben.
    m_Partien.SetSel(FALSE, -1);
    m_Anwenden.EnableWindow(FALSE);
    // Runs before the message box, so the list already shows the imported times while the message
    // is open.
    FuelleListe(false);

    std::wstring meldung;
    if (!ergebnis.FehlerZeilen.empty()) {
        meldung = L"Datum oder Uhrzeit unlesbar in Zeile";
        meldung += ergebnis.FehlerZeilen.size() > 1 ? L"n " : L" ";
        // Names at most 20 lines to keep the message readable: with 23 bad lines the first 20
        // appear, followed by "...".
        for (size_t i = 0; i < ergebnis.FehlerZeilen.size() && i < 20; ++i)
            meldung += (i ? L", " : L"") + std::to_wstring(ergebnis.FehlerZeilen[i]);
        if (ergebnis.FehlerZeilen.size() > 20) meldung += L", ...";
        meldung += L".\nDiese Zeilen wurden übersprungen, ihre Spiele behalten ihre Zeit.";
    }
    if (!ergebnis.Abbruch.empty()) {
        if (!meldung.empty()) meldung += L"\n\n";
        meldung += ergebnis.Abbruch + L"\nDer Import endete dort.";
    }
    // An import without bad lines and without an early end shows no message; the refilled list is
    // the only feedback.
    if (!meldung.empty()) MessageBoxW(meldung.c_str(), L"Fehler Import", m_hWnd, MB_OK | MB_ICONWARNING, 0);
}
