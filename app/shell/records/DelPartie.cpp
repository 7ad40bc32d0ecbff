/*
 * Derives the scores of the thirds of a match from its goal list and turns match data into display
 * text. The thirds lie in one int array as home/away pairs, followed by pairs for overtime and
 * penalty; calculation, side swap and text output all rely on this layout. GetDrittelText only
 * reads the stored array, so BerechneDrittel must have run after a change to the goals if the text
 * is to follow them. Further functions order a match list by kick-off and look up a team by name
 * in the match days.
 */
#include "app/shell/records/DelPartie.h"

#include "app/shell/records/Kalender.h"
#include "app/shell/records/Teilnehmer.h"

#include <cwchar>
#include <utility>

void DelPartie::BerechneDrittel() {
    BerechneDrittel(Treffer, ToreHeim, ToreGast, Overtime, Penalty, Drittel);
}

// Each goal carries the running score, so a third is that score minus the thirds before it.
// Example: 1:0 in minute 10 and 2:1 in minute 35 give 1:0 for the first third and 2-1 : 1-0 = 1:1
// for the second. The goals must be in playing order, because earlier thirds have to be final
// before a later one is calculated.
void DelPartie::BerechneDrittel(const KvArray<Trefferliste>& tore, int toreHeim, int toreGast, bool overtime,
                                bool penalty, int* drittel) {
    for (int i = DwErstesHeim; i <= DwDrittesGast; ++i)
        drittel[i] = 0;
    // Without goals only the three thirds are zeroed; the overtime and penalty values keep what
    // the caller had in them.
    if (tore.GetAnzahlElemente() == 0) return;

    for (long long i = 0; i < tore.GetAnzahlElemente(); ++i) {
        const Trefferliste& tor = tore[i];
        // Ein Tor ohne bekannten Stand sagt über die Drittel nichts.
        if (tor.StandHeim < 0 || tor.StandGast < 0) continue;
        const wchar_t* text = tor.Minute.getData() ? tor.Minute.getData() : L"";
        // Reads only the leading number: "45+2" counts as 45, and text without a number as 0,
        // hence as the first third. Minute 20 still belongs to the first third, 21 to the second;
        // goals after minute 60 are skipped.
        const long minute = std::wcstol(text, nullptr, 10);
        int heim = tor.StandHeim;
        int gast = tor.StandGast;
        int abschnitt;
        if (minute <= 20)
            abschnitt = DwErstesHeim;
        else if (minute <= 40)
            abschnitt = DwZweitesHeim;
        else if (minute <= 60)
            abschnitt = DwDrittesHeim;
        else
            continue;
        // Stände aus einer Datei oder vom Dienst können jede Zahl sein: gerechnet wird mit Überlauf wie die
        // 32-Bit-Zahl der Datei, nie undefiniert.
        for (int vorher = DwErstesHeim; vorher < abschnitt; vorher += 2) {
            heim = static_cast<int>(static_cast<unsigned>(heim) - static_cast<unsigned>(drittel[vorher]));
            gast = static_cast<int>(static_cast<unsigned>(gast) - static_cast<unsigned>(drittel[vorher + 1]));
        }
        // Overwrites instead of adding, so the last goal of a third determines its score.
        drittel[abschnitt] = heim;
        drittel[abschnitt + 1] = gast;
    }

    SetzeEntscheidung(toreHeim, toreGast, overtime, penalty, drittel);
}

// Overtime and penalty hold only who won, taken from the final score: 3:4 with penalty gives 0:1
// there. A draw leaves 0:0, and if both flags are set only the overtime pair is filled.
void DelPartie::SetzeEntscheidung(int toreHeim, int toreGast, bool overtime, bool penalty, int* drittel) {
    for (int i = DwOvertimeHeim; i <= DwPenaltyGast; ++i)
        drittel[i] = 0;
    const int entscheidung = overtime ? DwOvertimeHeim : penalty ? DwPenaltyHeim : -1;
    if (entscheidung >= 0) {
        drittel[entscheidung] = toreHeim > toreGast ? 1 : 0;
        drittel[entscheidung + 1] = toreGast > toreHeim ? 1 : 0;
    }
}

// Works because every home value sits at an even index with its away value right after it.
void DelPartie::TauscheDrittel(int* drittel) {
    for (int i = 0; i < AnzahlDrittelwerte; i += 2)
        std::swap(drittel[i], drittel[i + 1]);
}

// Teams, score, thirds and goal list must turn together, otherwise a later BerechneDrittel would
// contradict the score.
void DelPartie::VertauscheSeiten() {
    std::swap(Heim, Gast);
    std::swap(ToreHeim, ToreGast);
    TauscheDrittel(Drittel);
    Trefferliste::TauscheSeiten(Treffer);
}

KvStringW DelPartie::GetErgebnisText() const {
    KvStringW text;
    text.Format(L"%d : %d", ToreHeim, ToreGast);
    text += GetDrittelText();
    return text;
}

// The bracket opened here is closed by each branch below. Complete example from GetErgebnisText:
// "3 : 2 (1:0 ; 1:1 ; 0:1 ; 1:0)" after overtime.
KvStringW DelPartie::GetDrittelText() const {
    KvStringW text;
    text.Format(L" (%d:%d ; %d:%d ; %d:%d", Drittel[DwErstesHeim],
                Drittel[DwErstesGast], Drittel[DwZweitesHeim], Drittel[DwZweitesGast], Drittel[DwDrittesHeim],
                Drittel[DwDrittesGast]);
    if (Overtime)
        text.Append(L" ; %d:%d)", Drittel[DwOvertimeHeim], Drittel[DwOvertimeGast]);
    else if (Penalty)
        text.Append(L" ; 0:0 ; %d:%d)", Drittel[DwPenaltyHeim], Drittel[DwPenaltyGast]);
    else
        text += L")";
    return text;
}

KvStringW DelPartie::GetStatusText() const {
    return StatusText(Fertig, Laeuft, Overtime, Penalty, AnstossBekannt, Anstoss);
}

// Finished takes precedence over running, and penalty over overtime. Month and year are printed as
// they are, so the tm must hold month 1 to 12 and the full year, unlike the C library's
// convention.
KvStringW DelPartie::StatusText(bool fertig, bool laeuft, bool overtime, bool penalty, bool anstossBekannt,
                                const tm& anstoss) {
    const wchar_t* wort = L"offen";
    if (fertig)
        wort = penalty ? L"Ende Penalty" : overtime ? L"Ende Overtime" : L"Ende";
    else if (laeuft)
        wort = L"läuft";
    KvStringW text;
    if (anstossBekannt)
        text.Format(L"%02d.%02d.%04d  %02d:%02d  %s", anstoss.tm_mday, anstoss.tm_mon, anstoss.tm_year,
                    anstoss.tm_hour, anstoss.tm_min, wort);
    else
        text = wort;
    return text;
}

// Returns indices into the list, which itself stays unchanged. A match without a known kick-off
// gets key 0 and so comes before any positive key.
std::vector<int> DelPartie::NachAnstoss(const KvArray<DelPartie>& liste) {
    const int n = static_cast<int>(liste.GetAnzahlElemente());
    std::vector<long long> schluessel(static_cast<size_t>(n));
    std::vector<int> folge(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        folge[i] = i;
        schluessel[i] = liste[i].AnstossBekannt ? kalender::Anstossschluessel(liste[i].Anstoss) : 0;
    }
    // Gleiche Anstöße tauschen nie direkt miteinander; ihre Folge ist die dieses Tauschens.
    for (int j = 0; j + 1 < n; ++j)
        for (int k = j + 1; k < n; ++k)
            if (schluessel[folge[k]] < schluessel[folge[j]]) std::swap(folge[j], folge[k]);
    // Equal keys need not keep their list order: keys 5, 5, 3 give 2, 1, 0, because the swap with
    // the 3 moves index 0 to the end. A stable sort would give 2, 0, 1.
    return folge;
}

namespace {

// An den Enden beschnitten verglichen.
bool GleichBeschnitten(const KvStringW& a, const KvStringW& b) {
    // Trim changes the string in place, hence the copies.
    KvStringW x(a), y(b);
    x.Trim(L" ");
    y.Trim(L" ");
    return teilnehmername::GleicherName(x, y);
}

} // namespace

// A side without a participant is skipped and matches no name, not even an empty one.
bool DELSpieltage::Spielt(const KvStringW& name) const {
    for (long long m = 0; m < Partien.GetAnzahlElemente(); ++m) {
        const DelPartie& p = Partien[m];
        if ((p.Heim && GleichBeschnitten(p.Heim->Name, name)) ||
            (p.Gast && GleichBeschnitten(p.Gast->Name, name)))
            return true;
    }
    return false;
}
