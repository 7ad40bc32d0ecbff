#include "app/openliga/OpenligaDokHilfe.h"

#include "app/openliga/OpenligaDok.h"
#include "app/openliga/OpenligaEinstellungen.h"

#include <cwchar>

namespace oldok {

KvStringW Links(const KvStringW& text, size_t n) {
    if (text.getCount() <= n) return text;
    KvStringW teil;
    for (size_t i = 0; i < n; ++i) teil += text[i];
    return teil;
}

int Zahl(const KvStringW& text) {
    const wchar_t* p = text;
    return p ? static_cast<int>(std::wcstol(p, nullptr, 10)) : 0;
}

bool HoleSpieltag(const KvStringW& ligaPfad, int orderId, KvArray<matcholgdb>& spiele) {
    const KvStringW url = OpenligaEinstellungen::LigaAdresse(L"/getmatchdata/", ligaPfad, orderId);
    KvStringA antwort;
    return url.getCount() > 0 && OpenligaDienst::HoleJsonVonOpenliga(url, antwort) &&
           OpenligaDienst::ParseMatchDaten(antwort, spiele);
}

bool HoleSpieltag(const KvStringW& ligaPfad, const KvStringW& orderId, KvArray<matcholgdb>& spiele) {
    return HoleSpieltag(ligaPfad, Zahl(orderId), spiele);
}

void UebernimmTore(const matcholgdb& spiel, RndHRPartie& partie, bool aufbau) {
    partie.Treffer.DeleteAllElemente();
    for (long long i = 0; i < spiel.goals.GetAnzahlElemente(); ++i) {
        const goalsoldb& g = spiel.goals[i];
        Trefferliste tor;
        tor.Torschuetze = Links(g.goalGetterName, OpenligaDok::MaxTorschuetzenLaenge);
        tor.Minute.Format(aufbau ? L"\u00b4%d" : L"%d", g.matchMinute);
        tor.Seite = 0;
        tor.StandHeim = g.scoreTeam1;
        tor.StandGast = g.scoreTeam2;
        tor.Eigentor = g.isOwnGoal;
        tor.Elfmeter = g.isPenalty;
        tor.Nachspielzeit = g.isOvertime;
        partie.Treffer.AddElement(tor);
    }
    OpenligaDok::SortiereTreffer(&partie);
    Trefferliste::SetzeSeitenNachStand(partie.Treffer);
}

} // namespace oldok
