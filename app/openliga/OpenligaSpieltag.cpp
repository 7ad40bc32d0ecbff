#include "app/openliga/OpenligaSpieltag.h"

#include "app/openliga/OpenligaDurchgang.h"
#include "app/openliga/OpenligaEinstellungen.h"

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
    anstoss.tm_year = d.tm_year;
    anstoss.tm_mon = d.tm_mon;
    anstoss.tm_mday = d.tm_mday;
    anstoss.tm_hour = d.tm_hour;
    anstoss.tm_min = d.tm_min;
}

bool Minuten(int jahr, int monat, int tag, int stunde, int minute, long long& ergebnis) {
    if (jahr < 1601 || jahr > 30827) return false;
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(jahr);
    st.wMonth = static_cast<WORD>(monat);
    st.wDay = static_cast<WORD>(tag);
    st.wHour = static_cast<WORD>(stunde);
    st.wMinute = static_cast<WORD>(minute);
    FILETIME ft;
    if (!SystemTimeToFileTime(&st, &ft)) return false;
    ergebnis = static_cast<long long>((static_cast<unsigned long long>(ft.dwHighDateTime) << 32 | ft.dwLowDateTime) /
                                      600000000ull);
    return true;
}

} // namespace openligaspieltag
