/*
 * Turns the lines of a group import into team names and writes them into the team list.
 * MannschaftenImport supplies a header check and a line reader, while NamenZeilen reads a set
 * number of names and keeps its counters between Lies and Buche. Buche relies on UebernimmNamen to
 * learn whether anything changed.
 */
#include "app/shell/kinds/GruppenImport.h"

#include "app/shell/kinds/ImportText.h"
#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/records/Teilnehmer.h"

#include "gantrel/window/KvDateiWahl.h"

using namespace importtext;

importtext::Import<KvStringW> gruppenimport::MannschaftenImport(int maxAnzahl, int grenze) {
    Import<KvStringW> imp;
    // Captured by value, because both lambdas run after this function has returned.
    imp.Kopf = [maxAnzahl](Leser& l) {
        // Marken wie jede Zeile der Gruppenimporte: "Mannschaften,,8" nennt 8.
        const std::vector<std::wstring_view> f =
            l.Nimm() ? FelderOhneLeere(l.Text()) : std::vector<std::wstring_view>();
        if (f.size() < 2 || Trimme(f[0], L" ") != L"Mannschaften" || Trimme(f[1], L" ").empty())
            return l.Falsch(L"die erste Zeile muss \"Mannschaften,Anzahl\" lauten");
        const int anzahl = Zahl(f[1]);
        // A negative maxAnzahl switches the check off; with 8, a header naming 9 is refused.
        if (maxAnzahl >= 0 && (anzahl < 0 || anzahl > maxAnzahl)) {
            KvStringW grund;
            grund.Format(L"%d Teilnehmer, der Plan hat %d", anzahl, maxAnzahl);
            return l.Falsch(grund);
        }
        return true;
    };
    imp.Lies = [grenze](Leser& l, std::vector<KvStringW>& namen) {
        if (static_cast<int>(namen.size()) >= grenze) return l.Beende();
        KvStringW name = OhneKommas(Trimme(l.Text(), L" \t"));
        namen.push_back(eingaberegeln::Name(name.Trim(L" ")));
        return true;
    };
    return imp;
}

bool gruppenimport::UebernimmNamen(Teilnehmer* feld, const std::vector<KvStringW>& namen, bool mitMarke) {
    bool geaendert = false;
    for (size_t i = 0; feld && i < namen.size(); ++i) {
        Teilnehmer& t = feld[i];
        // The same name alone is not enough to skip: a team that still has a logo loses it and
        // counts as changed.
        if (t.Name == namen[i] && (!mitMarke || !t.Flag) && t.ImageListName.getCount() == 0 && t.IndexIcon == -1)
            continue;
        t.Name = namen[i];
        if (mitMarke) t.Flag = false;
        t.ImageListName = L"";
        t.IndexIcon = -1;
        geaendert = true;
    }
    return geaendert;
}

bool gruppenimport::NamenZeilen::Lies(Leser& l, std::vector<KvStringW>& namen) {
    if (m_Gelesen >= m_Anzahl) return l.Beende();
    if (LeereZeile(l.Text())) {
        // A blank line before the count is reached simply ends the list, unless all names are
        // required.
        if (!m_AlleNoetig) return l.Beende();
        m_Angehalten = true;
        KvStringW grund;
        grund.Format(L"%d Namen, der Plan hat %d Teilnehmer", m_Gelesen, m_Anzahl);
        return l.Falsch(grund);
    }
    m_Zeile = l.Nummer();
    ++m_Gelesen;
    KvStringW name = OhneKommas(Trimme(l.Text(), L" \t\r\n"));
    namen.push_back(eingaberegeln::Name(name.Trim(L" ")));
    return true;
}

bool gruppenimport::NamenZeilen::Buche(std::vector<KvStringW>& namen) {
    // The start is taken before the counter moves: after a batch of 4, the next begins at m_Feld +
    // 4. The counter advances even when nothing changed, so later names keep their places.
    Teilnehmer* t = m_Feld + m_Gebucht;
    m_Gebucht += static_cast<int>(namen.size());
    if (UebernimmNamen(t, namen, m_MitMarke)) {
        m_Geaendert = true;
        if (m_Meldung) m_Meldung();
    }
    return true;
}

bool WaehleGruppenImport(HWND besitzer, KvStringW& pfad) {
    const COMDLG_FILTERSPEC typen[] = {{L"Turnier als csv", L"*.csv"}};
    return KvXWaehleOeffnen(besitzer, typen, 1, L"csv", pfad);
}
