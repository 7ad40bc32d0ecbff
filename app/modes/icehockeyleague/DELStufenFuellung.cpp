#include "app/modes/icehockeyleague/DELStufenFuellung.h"

#include "app/modes/icehockeyleague/DELDok.h"
#include "app/openliga/OpenligaSpieltag.h"
#include "app/shell/records/EingabeRegeln.h"

#include <memory>

bool DELStufenFuellung::Fuelle(DELDok& dok, DELDaten& daten, int stufe, bool& geaendert) {
    const PlayoffRunde& runde = daten.Stufen[stufe];
    bool offen = false;
    for (long long k = 0; k < runde.Serien.GetAnzahlElemente() && !offen; ++k)
        for (long long g = 0; g < runde.Serien[k].Spiele.GetAnzahlElemente() && !offen; ++g)
            offen = runde.Serien[k].Spiele[g].Aktiv && !runde.Serien[k].Spiele[g].SatzFertig;
    // Eine Stufe, deren gebrauchte Spiele alle entschieden sind, bleibt, wie sie ist.
    if (!offen) return true;
    // Erst fragen und bewerten, dann leeren: ohne Gruppe, ohne Antwort oder ohne ein Spiel darin, das die
    // Stufe nähme, bleibt sie, wie sie von Hand eingetragen wurde.
    const int gruppe = dok.StufenGruppe(stufe);
    if (gruppe < 0) return true;
    const std::weak_ptr<int> lebt = dok.GetLebenszeichen();
    KvArray<matcholgdb> spiele;
    const bool geholt = openligaspieltag::HoleSpieltag(daten.LigaPfad, gruppe, spiele);
    if (lebt.expired() || !geholt) return false;
    DELStufenFuellung fuellung(dok, daten, stufe, spiele);
    if (!fuellung.Bewerte()) return true;
    fuellung.Leere();
    geaendert = true;
    fuellung.Setze();
    return true;
}

bool DELStufenFuellung::Bewerte() {
    openligaspieltag::ImportDienst dienst(m_Dok.GetUmgebung());
    for (long long i = 0; i < m_Spiele.GetAnzahlElemente(); ++i) {
        const matcholgdb& s = m_Spiele[i];
        Bewertet b{i,
                   eingaberegeln::Name(teilnehmername::Beschnitten(s.team1.teamName)),
                   eingaberegeln::Name(teilnehmername::Beschnitten(s.team2.teamName)),
                   0,
                   0,
                   false,
                   false};
        dienst.WerteOpenligaPartieAus(s, b.Heim, b.Gast, b.Elfmeter, b.Verlaengerung);
        // Ein Spiel, das der Dialog nicht annähme (eine Mannschaft gegen sich, ein Stand über 999), bleibt
        // draußen.
        KvStringW grund = eingaberegeln::SeitenNamen(b.Team1, b.Team2);
        if (!grund.getCount()) grund = eingaberegeln::Stand(b.Heim, b.Gast);
        if (grund.getCount()) {
            openligaspieltag::MeldeLesefehler(grund);
            continue;
        }
        if (BekommtPlatz(b)) m_Bewertet.push_back(std::move(b));
    }
    return !m_Bewertet.empty();
}

// Wie Setze nach dem Leeren: die Stufe hat dann nur die Serien, die dieser Durchgang schon besetzte, eine
// spätere Stufe bleibt, wie sie ist. Ein Spiel, dessen Serie kein Spiel ohne Namen mehr hätte, fiele weg;
// so steht vor dem Leeren fest, ob überhaupt eines seinen Platz findet.
bool DELStufenFuellung::BekommtPlatz(const Bewertet& b) {
    // Nimmt die Serie noch ein Spiel? spiele: wie viele sie nach dem Leeren ohne Namen hat.
    const auto frei = [&](const Satz& serie, long long spiele) {
        long long& belegt = m_Belegt[&serie];
        if (belegt >= spiele) return false;
        ++belegt;
        return true;
    };
    const auto neu = [&](long long k) -> const Satz& { return m_Runde.Serien[k]; };
    for (size_t i = 0; i < m_Neue.size(); ++i) {
        const auto& [team1, team2] = m_Neue[i];
        using teilnehmername::GleicherName;
        if ((GleicherName(team1, b.Team1) && GleicherName(team2, b.Team2)) ||
            (GleicherName(team1, b.Team2) && GleicherName(team2, b.Team1)))
            return frei(neu(static_cast<long long>(i)),
                        neu(static_cast<long long>(i)).Spiele.GetAnzahlElemente());
    }
    int stufe = -1;
    if (const Satz* spaeter = m_Dok.FindeSerie(m_Stufe + 1, b.Team1, b.Team2, stufe)) {
        long long ohneNamen = 0;
        for (long long g = 0; g < spaeter->Spiele.GetAnzahlElemente(); ++g)
            ohneNamen += !spaeter->Spiele[g].Heim.getCount() || !spaeter->Spiele[g].Gast.getCount();
        return frei(*spaeter, ohneNamen);
    }
    const long long k = static_cast<long long>(m_Neue.size());
    if (k >= m_Runde.Serien.GetAnzahlElemente()) return false;
    m_Neue.emplace_back(b.Team1, b.Team2);
    return frei(neu(k), neu(k).Spiele.GetAnzahlElemente());
}

// Die ganze Stufe kommt neu vom Dienst: erst leeren, über die Serie zurückgenommen; ihre Sieger kommen in
// der Folge des Dienstes wieder in die Liste.
void DELStufenFuellung::Leere() {
    m_Runde.Qualifiziert.DeleteAllElemente();
    for (long long k = 0; k < m_Runde.Serien.GetAnzahlElemente(); ++k) {
        Satz& serie = m_Runde.Serien[k];
        // "läuft" bleibt für das Spiel, das der Dienst gleich neu besetzt (das Zurücknehmen setzt spätere
        // Spiele zurück); was leer bleibt, läuft danach nicht.
        std::vector<bool> laeuft;
        for (long long g = 0; g < serie.Spiele.GetAnzahlElemente(); ++g)
            laeuft.push_back(serie.Spiele[g].SatzLaeuft);
        for (long long g = 0; g < serie.Spiele.GetAnzahlElemente(); ++g) {
            SatzPartien& spiel = serie.Spiele[g];
            if (spiel.SatzFertig) m_D.NimmSerienspielZurueck(m_Stufe, serie, spiel);
        }
        for (long long g = 0; g < serie.Spiele.GetAnzahlElemente(); ++g) {
            SatzPartien& spiel = serie.Spiele[g];
            const bool aktiv = spiel.Aktiv;
            spiel = SatzPartien();
            spiel.Aktiv = aktiv;
            spiel.SatzLaeuft = laeuft[static_cast<size_t>(g)];
        }
        serie.SiegeTeam1 = serie.SiegeTeam2 = 0;
        serie.Team1 = KvStringW();
        serie.Team2 = KvStringW();
        serie.SortiereNachAnstoss();
    }
}

void DELStufenFuellung::Setze() {
    for (const Bewertet& b : m_Bewertet)
        SetzeSpiel(b);
    // Ohne Mannschaften läuft nichts: was der Dienst nicht besetzte, läuft nicht weiter.
    for (long long k = 0; k < m_Runde.Serien.GetAnzahlElemente(); ++k)
        for (long long g = 0; g < m_Runde.Serien[k].Spiele.GetAnzahlElemente(); ++g) {
            SatzPartien& spiel = m_Runde.Serien[k].Spiele[g];
            if (!spiel.Heim.getCount() || !spiel.Gast.getCount()) spiel.SatzLaeuft = false;
        }
}

Satz* DELStufenFuellung::SerieFuer(const Bewertet& b, int& stufe) {
    Satz* serie = const_cast<Satz*>(m_Dok.FindeSerie(m_Stufe, b.Team1, b.Team2, stufe));
    if (serie) return serie;
    if (m_Naechste >= m_Runde.Serien.GetAnzahlElemente()) return nullptr;
    serie = &m_Runde.Serien[m_Naechste++];
    stufe = m_Stufe;
    if (!serie->Team1.getCount() || !serie->Team2.getCount()) {
        serie->Team1 = b.Team1;
        serie->Team2 = b.Team2;
    }
    return serie;
}

void DELStufenFuellung::SetzeSpiel(const Bewertet& b) {
    const matcholgdb& s = m_Spiele[b.Index];
    int st = -1;
    Satz* serie = SerieFuer(b, st);
    if (!serie) return;
    long long g = 0;
    while (g < serie->Spiele.GetAnzahlElemente() && serie->Spiele[g].Heim.getCount() &&
           serie->Spiele[g].Gast.getCount())
        ++g;
    if (g >= serie->Spiele.GetAnzahlElemente()) return;
    SatzPartien& spiel = serie->Spiele[g];
    spiel.Heim = b.Team1;
    spiel.Gast = b.Team2;
    openligaspieltag::UebernimmAnstoss(s, spiel.Anstoss);
    spiel.AnstossBekannt = spiel.Aktiv = true;
    spiel.SatzFertig = spiel.Overtime = spiel.Penalty = false;
    for (int& wert : spiel.Drittel)
        wert = 0;
    openligaspieltag::UebernimmTore(s, spiel.Treffer);
    spiel.PunkteHeim = b.Heim;
    spiel.PunkteGast = b.Gast;
    // Ein Endstand ohne Sieger läuft weiter, bis der Dienst den Sieger nennt.
    spiel.SatzLaeuft = spiel.SatzLaeuft || (s.matchIsFinished && b.Heim == b.Gast);
    if (s.matchIsFinished && b.Heim != b.Gast) {
        // Das nächste gebrauchte Spiel bleibt ohne Namen: der Dienst liefert es mit eigenem Anstoß.
        std::vector<bool> leer;
        for (long long j = 0; j < serie->Spiele.GetAnzahlElemente(); ++j)
            leer.push_back(!serie->Spiele[j].Heim.getCount() && !serie->Spiele[j].Gast.getCount());
        m_D.TrageSerienspielEin(st, *serie, spiel, b.Heim, b.Gast,
                                EntscheidungVon(true, b.Verlaengerung, b.Elfmeter));
        for (long long j = 0; j < serie->Spiele.GetAnzahlElemente(); ++j)
            if (leer[static_cast<size_t>(j)] && !serie->Spiele[j].SatzFertig) {
                serie->Spiele[j].Heim = KvStringW();
                serie->Spiele[j].Gast = KvStringW();
            }
    }
    spiel.BerechneDrittel();
    serie->SortiereNachAnstoss();
}
