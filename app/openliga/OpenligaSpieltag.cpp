/*
 * Fetches match days, groups, team names and the current group of a league and turns the replies
 * into what a plan works with. The fetching functions share one path: build the address, load the
 * JSON, parse it. An empty address or a failed load ends with a failure result and no report from
 * here, while an unreadable reply also goes to the running pass through MeldeLesefehler. The other
 * functions convert goals and kick-off times, filter groups and compare a kick-off with the clock.
 * Nothing is kept here between calls.
 */
#include "app/openliga/OpenligaSpieltag.h"

#include "app/openliga/OpenligaDurchgang.h"
#include "app/openliga/OpenligaEinstellungen.h"
#include "app/openliga/OpenligaLigaAuswahl.h"

#include <cwchar>

namespace openligaspieltag {

bool HoleSpieltag(const KvStringW& ligaPfad, int orderId, KvArray<matcholgdb>& spiele) {
    const KvStringW url = OpenligaEinstellungen::LigaAdresse(L"/getmatchdata/", ligaPfad, orderId);
    KvStringA antwort;
    if (url.getCount() == 0 || !OpenligaDienst::HoleJsonVonOpenliga(url, antwort)) return false;
    KvStringW meldung;
    if (OpenligaDienst::ParseMatchDaten(antwort, spiele, &meldung)) return true;
    MeldeLesefehler(meldung);
    return false;
}

bool HoleAktuelleGruppe(const KvStringW& ligaPfad, KvStringW& name) {
    // Cleared first, so a failed call never leaves the caller with an older name.
    name = KvStringW();
    const KvStringW url = OpenligaEinstellungen::AktuelleGruppeAdresse(ligaPfad);
    KvStringA antwort;
    if (url.getCount() == 0 || !OpenligaDienst::HoleJsonVonOpenliga(url, antwort)) return false;
    // Die Antwort ist eine Gruppe: als Liste von einer liest sie der eine Gruppenleser.
    KvArray<GroupData> gruppen;
    KvStringW meldung;
    if (!OpenligaLigaAuswahl::ParseGruppen(KvStringA("[") + antwort + "]", gruppen, &meldung) ||
        gruppen.GetAnzahlElemente() != 1) {
        // The parser can succeed and still yield no group or several; its message may then be
        // empty, hence the fixed text.
        MeldeLesefehler(meldung.getCount() ? meldung : KvStringW(L"Die aktuelle Gruppe ist nicht lesbar."));
        return false;
    }
    name = gruppen[0].groupName;
    return name.getCount() > 0;
}

void MeldeLesefehler(const KvStringW& meldung) {
    if (OpenligaDurchgang* durchgang = OpenligaDurchgang::Aktuell())
        durchgang->Beanstande(OpenligaDienst::MeldungTitel, meldung.getData());
}

void UebernimmTore(const matcholgdb& spiel, KvArray<Trefferliste>& treffer, bool akzentMinute) {
    treffer.DeleteAllElemente();
    for (long long i = 0; i < spiel.goals.GetAnzahlElemente(); ++i) {
        const goalsoldb& g = spiel.goals[i];
        Trefferliste tor;
        tor.Torschuetze = g.goalGetterName.getCount() > MaxTorschuetzenLaenge
                              ? g.goalGetterName.left(MaxTorschuetzenLaenge)
                              : g.goalGetterName;
        tor.Minute.Format(akzentMinute ? L"\u00b4%d" : L"%d", g.matchMinute);
        // A placeholder: the side follows from the scores in SetzeSeitenNachStand, once the whole
        // list is sorted.
        tor.Seite = 0;
        tor.StandHeim = g.scoreTeam1;
        tor.StandGast = g.scoreTeam2;
        tor.Eigentor = g.isOwnGoal;
        tor.Elfmeter = g.isPenalty;
        tor.Nachspielzeit = g.isOvertime;
        treffer.AddElement(tor);
    }
    Trefferliste::SortiereNachStand(treffer);
    Trefferliste::SetzeSeitenNachStand(treffer);
}

void UebernimmAnstoss(const matcholgdb& spiel, tm& anstoss) {
    const tm& d = spiel.matchDateTime;
    // Copied without any shift: Minuten takes tm_year and tm_mon as they stand, so these fields
    // hold 2024 and 5 for May 2024, not the C library's 124 and 4.
    anstoss.tm_year = d.tm_year;
    anstoss.tm_mon = d.tm_mon;
    anstoss.tm_mday = d.tm_mday;
    anstoss.tm_hour = d.tm_hour;
    anstoss.tm_min = d.tm_min;
}

bool Minuten(int jahr, int monat, int tag, int stunde, int minute, long long& ergebnis) {
    // The range a SYSTEMTIME year can have. Testing before the cast also keeps an oversized year
    // from wrapping in the 16-bit WORD.
    if (jahr < 1601 || jahr > 30827) return false;
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(jahr);
    st.wMonth = static_cast<WORD>(monat);
    st.wDay = static_cast<WORD>(tag);
    st.wHour = static_cast<WORD>(stunde);
    st.wMinute = static_cast<WORD>(minute);
    FILETIME ft;
    if (!SystemTimeToFileTime(&st, &ft)) return false;
    // FILETIME counts steps of 100 ns, so 600000000 of them make a minute: 1601-01-01 00:01 yields
    // 1. The high half is widened before the shift, since shifting a 32-bit value by 32 is
    // undefined.
    ergebnis = static_cast<long long>((static_cast<unsigned long long>(ft.dwHighDateTime) << 32 | ft.dwLowDateTime) /
                                      600000000ull);
    return true;
}

bool LaeuftNachUhr(const tm& anstoss, const SYSTEMTIME& jetzt) {
    long long nun = 0, a = 0;
    // An invalid date on either side means not running. A kick-off at 22:00 still counts at 03:00
    // the next day (300 minutes), but not at 03:01. Both times must be in the same time zone, as
    // nothing is converted.
    return Minuten(jetzt, nun) && Minuten(anstoss, a) && nun >= a && nun <= a + LaufzeitMinuten;
}

bool IstFaellig(const tm& anstoss, bool offen, const SYSTEMTIME& jetzt) {
    const int tag = Tageszahl(anstoss);
    const int heute = Tageszahl(jetzt);
    // Only days are compared: a match at 20:00 is due from midnight on, open or not. Yesterday's
    // match is due only while open, tomorrow's not at all.
    return tag == heute || (tag < heute && offen);
}

bool HoleGruppen(const KvStringW& ligaPfad, KvArray<GroupData>& gruppen, bool nurKoPhase) {
    gruppen.DeleteAllElemente();
    const KvStringW url = OpenligaEinstellungen::LigaAdresse(L"/getavailablegroups/", ligaPfad);
    KvStringA antwort;
    if (url.getCount() == 0 || !OpenligaDienst::HoleJsonVonOpenliga(url, antwort)) return false;
    KvArray<GroupData> gelesen;
    KvStringW meldung;
    if (!OpenligaLigaAuswahl::ParseGruppen(antwort, gelesen, &meldung)) {
        MeldeLesefehler(meldung);
        return false;
    }
    gruppen = nurKoPhase ? KoPhasenGruppen(gelesen) : gelesen;
    // A league that was read correctly but has no knockout group also gives false, then without a
    // report.
    return gruppen.GetAnzahlElemente() > 0;
}

KvArray<GroupData> KoPhasenGruppen(const KvArray<GroupData>& gruppen) {
    // wcsstr is case-sensitive, hence both spellings: "Viertelfinale" matches "final", "Finale"
    // matches "Final", and "1. Spieltag" matches nothing.
    static constexpr const wchar_t* Woerter[] = {L"final", L"Final", L"Endspiel", L"Runde", L"runde"};
    KvArray<GroupData> behalten;
    for (long long i = 0; i < gruppen.GetAnzahlElemente(); ++i) {
        const wchar_t* name = gruppen[i].groupName.getData();
        if (!name) continue;
        for (const wchar_t* w : Woerter)
            if (std::wcsstr(name, w)) {
                behalten.AddElement(gruppen[i]);
                // One hit is enough; without the break "Finalrunde" would be added twice, for
                // "Final" and for "runde".
                break;
            }
    }
    return behalten;
}

int GruppenNummer(const GroupData& gruppe) {
    const wchar_t* id = gruppe.groupOrderID.getData();
    if (!id || !*id) return 0;
    wchar_t* ende = nullptr;
    const long n = std::wcstol(id, &ende, 10);
    // The whole text must be a number: "12" gives 12, "12a" and "-3" give 0. The upper bound also
    // catches the LONG_MAX that wcstol returns on overflow and keeps the cast to int lossless.
    return ende && *ende == 0 && n > 0 && n < 100000000 ? static_cast<int>(n) : 0;
}

bool HoleTeams(const KvStringW& ligaPfad, KvArray<KvStringW>& teams) {
    const KvStringW url = OpenligaEinstellungen::LigaAdresse(L"/getavailableteams/", ligaPfad);
    KvStringA antwort;
    if (url.getCount() == 0 || !OpenligaDienst::HoleJsonVonOpenliga(url, antwort)) return false;
    KvArray<OpenligaDB> gelesen;
    KvStringW meldung;
    if (!OpenligaDienst::ParseTeams(antwort, gelesen, &meldung)) {
        MeldeLesefehler(meldung);
        return false;
    }
    // Emptied only after a successful read, so a failed load or parse leaves the caller's list as
    // it was.
    teams.DeleteAllElemente();
    for (long long i = 0; i < gelesen.GetAnzahlElemente(); ++i) teams.AddElement(gelesen[i].Team1);
    return teams.GetAnzahlElemente() > 0;
}

Abruf HoleGeaendertenSpieltag(const KvStringW& ligaPfad, int nummer, const tm* gespeichert, tm& neu,
                              KvArray<matcholgdb>& spiele) {
    if (gespeichert) {
        // Eine Kopie: der gespeicherte Stand gehört einem Dokument, das während des Abrufs gehen kann.
        const tm alt = *gespeichert;
        bool abgerufen = false;
        KvStringW meldung;
        const KvStringW url = OpenligaEinstellungen::LigaAdresse(L"/getlastchangedate/", ligaPfad, nummer);
        const bool neuer =
            url.getCount() > 0 && OpenligaDienst::PruefeLetzteAenderung(url, neu, alt, abgerufen, &meldung);
        // abgerufen is tested before neuer, because neuer is false both after a failed query and
        // when nothing changed. A failure with a message means unreadable, one without means the
        // query did not get through.
        if (!abgerufen && meldung.getCount() > 0) {
            MeldeLesefehler(meldung);
            return Abruf::Unlesbar;
        }
        if (!abgerufen) return Abruf::Gescheitert;
        if (!neuer) return Abruf::Unveraendert;
    }
    // The change time in neu belongs with the data fetched here. If this step fails, the caller
    // must not adopt neu, or the next query would report Unveraendert and the missed match day
    // would not be loaded.
    const KvStringW url = OpenligaEinstellungen::LigaAdresse(L"/getmatchdata/", ligaPfad, nummer);
    KvStringA antwort;
    if (url.getCount() == 0 || !OpenligaDienst::HoleJsonVonOpenliga(url, antwort)) return Abruf::Gescheitert;
    KvStringW meldung;
    if (!OpenligaDienst::ParseMatchDaten(antwort, spiele, &meldung)) {
        MeldeLesefehler(meldung);
        return Abruf::Unlesbar;
    }
    return Abruf::Geholt;
}

KvStringW AbweichungsText(int fehlend, const KvArray<KvStringW>& fremde, const wchar_t* schluss) {
    KvStringW text;
    // schluss is passed as an argument and the names are appended with +=, so a percent sign in
    // any of them is not taken as a format.
    text.Format(L"Die Liga stimmt nicht mit dem Plan überein. Es gibt %d Abweichungen bei den Teilnehmern%s",
                fehlend, schluss);
    for (long long i = 0; i < fremde.GetAnzahlElemente(); ++i) {
        text += fremde[i];
        text += L"\n";
    }
    return text;
}

} // namespace openligaspieltag
