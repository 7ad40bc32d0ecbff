#include "app/modes/leaguephase/CL8DienstBuchung.h"

#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "app/openliga/OpenligaSpieltag.h"
#include "app/shell/records/EingabeRegeln.h"

#include <cstring>

namespace {

using openligaspieltag::ImportDienst;
using teilnehmername::Beschnitten;
using Ausgang = CL8SPTurnierDok::Ausgang;
using PlayoffAntwort = CL8SPTurnierDok::PlayoffAntwort;

// Ein Stand, den der Ergebnisdialog nicht annähme: gemeldet mit seiner Stelle im Plan, true.
bool StandAbgewiesen(const CL8SPTurnierDok& d, int heim, int gast, const Partie* p) {
    const KvStringW grund = eingaberegeln::Stand(heim, gast);
    if (!grund.getCount()) return false;
    int tag = 0, nr = 0;
    bool hinspiel = true;
    if (d.FindeStelle(p, tag, nr))
        openligaspieltag::MeldeLesefehler(eingaberegeln::Stelle(L"Spieltag", tag + 1, nr + 1, grund));
    else if (d.FindeDuell(p, nr, hinspiel))
        openligaspieltag::MeldeLesefehler(
            eingaberegeln::Stelle(L"Playoff-Duell", nr + 1, hinspiel ? 1 : 2, grund));
    return true;
}

// Was in der Datei steht: geändert ist nur, was sich davon unterscheidet.
bool GleichesSpiel(const Partie& a, const Partie& b) {
    return a.Heim == b.Heim && a.Gast == b.Gast && a.ToreHeim == b.ToreHeim && a.ToreGast == b.ToreGast &&
           a.Fertig == b.Fertig && a.Laeuft == b.Laeuft && a.AnstossBekannt == b.AnstossBekannt &&
           a.GruppenIndex == b.GruppenIndex && a.ZweiterIndex == b.ZweiterIndex &&
           std::memcmp(&a.Anstoss, &b.Anstoss, sizeof(tm)) == 0 &&
           Trefferliste::GleicheTore(a.Treffer, b.Treffer);
}

} // namespace

// Ein Spiel eines Spieltags: offen nimmt es Anstoß, Tore und Stand, fertig zählt es; hat der Dienst ein
// fertiges Spiel wieder geöffnet, zählt es nicht mehr. Fertig in beiden bleibt es, wie es ist.
bool CL8DienstBuchung::Spieltagsspiel(const matcholgdb& s, const SYSTEMTIME& jetzt) {
    Partie* p = m_Dok.FindePartieHeimGast(Beschnitten(s.team1.teamName), Beschnitten(s.team2.teamName));
    if (!p) p = m_Dok.FindePartieHeimGast(s.team1.teamName, s.team2.teamName);
    if (!p) return false;
    if (p->Fertig) {
        if (s.matchIsFinished) return true;
        p->Fertig = false;
        p->Laeuft = false;
        m_Geaendert = true;
        int index = -1;
        m_Dok.SetzeLaufmarken(jetzt, index, m_Geaendert);
        return true;
    }
    ImportDienst dienst(m_Dok.GetUmgebung());
    int heim = 0, gast = 0;
    bool elfmeter = false, verlaengerung = false;
    dienst.WerteOpenligaPartieAus(s, heim, gast, elfmeter, verlaengerung);
    // Was der Ergebnisdialog nicht annähme, nimmt auch der Abgleich nicht: das Spiel bleibt.
    if (StandAbgewiesen(m_Dok, heim, gast, p)) return true;
    const Partie vorher = *p;
    openligaspieltag::UebernimmAnstoss(s, p->Anstoss);
    openligaspieltag::UebernimmTore(s, p->Treffer);
    p->ToreHeim = heim;
    p->ToreGast = gast;
    if (s.matchIsFinished) {
        p->Fertig = true;
        p->Laeuft = false;
    }
    m_Geaendert = m_Geaendert || !GleichesSpiel(vorher, *p);
    return true;
}

// Ein Playoffspiel: Anstoß, Tore und Stand; fertig geht es durch die Regel des Duells. Steht die Summe nach
// beiden Spielen gleich, bleibt das Spiel mit seinem Stand offen für die Entscheidung in der Ansicht; ein
// Rückspiel, das der Dienst im Elfmeterschießen entschied, ist entschieden (für die Seite mit mehr Toren),
// sobald sein Hinspiel fertig ist; bis dahin ist es ein fertiges Ergebnis.
bool CL8DienstBuchung::Playoffspiel(Partie& p, const matcholgdb& s) {
    int duell = 0;
    bool hinspiel = true;
    if (!m_Dok.FindeDuell(&p, duell, hinspiel)) return false;
    if (p.Fertig && s.matchIsFinished) return true;
    const Partie vorher = p;
    if (p.Fertig) {
        // Der Dienst hat das Spiel wieder geöffnet.
        m_Dok.OeffneImDuell(p);
        m_Geaendert = true;
        return true;
    }
    ImportDienst dienst(m_Dok.GetUmgebung());
    int heim = 0, gast = 0;
    bool elfmeter = false, verlaengerung = false;
    dienst.WerteOpenligaPartieAus(s, heim, gast, elfmeter, verlaengerung);
    if (StandAbgewiesen(m_Dok, heim, gast, &p)) return true;
    openligaspieltag::UebernimmAnstoss(s, p.Anstoss);
    p.AnstossBekannt = true;
    openligaspieltag::UebernimmTore(s, p.Treffer);
    Partie& hin = *m_Dok.GetPlayoff(duell, true);
    Partie& rueck = *m_Dok.GetPlayoff(duell, false);
    if (!s.matchIsFinished) {
        p.ToreHeim = heim;
        p.ToreGast = gast;
    } else if (elfmeter && !hinspiel && heim != gast && hin.Fertig) {
        m_Dok.BucheDuell(&p, heim, gast, Ausgang::Entscheidung, heim > gast ? 1 : 2);
    } else if (m_Dok.BucheDuell(&p, heim, gast, Ausgang::Ergebnis, 0) == PlayoffAntwort::Gleichstand) {
        // Ein Hinspiel, das nach seinem Rückspiel fertig wird: das Rückspiel öffnet wieder, damit seine
        // Entscheidung des Dienstes im selben Abgleich gilt; sonst bleibt das Spiel offen zur Entscheidung.
        if (hinspiel && rueck.Fertig) {
            m_Dok.OeffneImDuell(rueck);
            m_Dok.BucheDuell(&p, heim, gast, Ausgang::Ergebnis, 0);
        } else {
            m_Dok.BucheDuell(&p, heim, gast, Ausgang::Offen, 0);
        }
    }
    m_Geaendert = m_Geaendert || !GleichesSpiel(vorher, p);
    return true;
}
