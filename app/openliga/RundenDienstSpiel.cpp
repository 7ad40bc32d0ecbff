/*
 * Has the import service evaluate one match, then checks the trimmed team names and the score, and
 * reports the first objection found.
 */
#include "app/openliga/RundenDienstSpiel.h"

#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/records/RundenHilfe.h"

namespace rundendienst {

bool WerteAus(openligaspieltag::ImportDienst& dienst, const matcholgdb& s, const wchar_t* abschnitt, int nummer,
              int partie, Stand& stand) {
    dienst.WerteOpenligaPartieAus(s, stand.Heim, stand.Gast, stand.Elfmeter, stand.Verlaengerung);
    KvStringW grund =
        eingaberegeln::SeitenNamen(rundenname::Beschnitten(s.team1.teamName), rundenname::Beschnitten(s.team2.teamName));
    // An empty text means no objection, so the score is tested only once the names have passed and
    // cannot replace their reason.
    if (grund.getCount() == 0) grund = eingaberegeln::Stand(stand.Heim, stand.Gast);
    if (grund.getCount() == 0) return true;
    openligaspieltag::MeldeLesefehler(eingaberegeln::Stelle(abschnitt, nummer, partie, grund));
    return false;
}

} // namespace rundendienst
