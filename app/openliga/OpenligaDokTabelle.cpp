// Tabellen des OpenligaDB-Plans: die Zähler der Teams aus den fertigen Spielen und die Rangfolge nach der
// Folge der Liga (platzierungsfolgen::Liga): Punkte, Tordifferenz, Tore, Auswärtstore, Siege,
// Auswärtssiege, die Punkte, Differenzen und Tore der Gegner und zuletzt der Name. Plätze teilen sich nur
// Teams, die in den ersten sechs Schlüsseln gleich sind. Jede Rechnung beginnt bei null und ordnet von der
// Teamliste aus: die Tabelle hängt nur an den Ergebnissen. Eine Tabelle für ein Fenster rechnet in eigenen
// Kopien der Teams; die Teams des Plans tragen immer die Zähler des ganzen Felds.
#include "app/openliga/OpenligaDok.h"

#include "app/shell/standings/Platzierungsfolgen.h"

#include <utility>
#include <vector>

// Zählt ein fertiges Spiel in die Zähler beider Teams (Sieg 3, Remis 1 Punkt). Steht ein Team auf beiden
// Seiten, zählt es für beide.
static void ZaehleSpiel(Teilnehmer& heim, Teilnehmer& gast, int toreHeim, int toreGast) {
    heim.BucheErgebnis(toreHeim, toreGast, 3, 1);
    gast.BucheErgebnis(toreGast, toreHeim, 3, 1);
}

void OpenligaDok::ZaehleSpiele(Teilnehmer* teams, int anzahlTeams, const OldbSpieltag* tage, int von, int bis) {
    for (int i = 0; i < anzahlTeams; ++i)
        for (int& z : teams[i].Zaehler) z = 0;
    const auto team = [&](int i) { return i >= 0 && i < anzahlTeams ? &teams[i] : nullptr; };
    for (int s = von; s < bis; ++s) {
        const KvArray<RndHRPartie>& partien = tage[s].Partien;
        for (long long k = 0; k < partien.GetAnzahlElemente(); ++k) {
            const RndHRPartie& p = partien[k];
            Teilnehmer* heim = team(p.Heim);
            Teilnehmer* gast = team(p.Gast);
            if (p.Fertig && heim && gast) ZaehleSpiel(*heim, *gast, p.ToreHeim, p.ToreGast);
        }
    }
}

void OpenligaDok::ZaehleNeu() {
    ZaehleSpiele(m_Teams.get(), m_AnzahlTeams, m_Spieltage.get(), 0, m_AnzahlSpieltage);
}

OpenligaTabelle OpenligaDok::BerechneTabelle(bool gruppe) const {
    OpenligaTabelle t(gruppe ? m_AktuellerSpieltag : -1);
    RechneTabelle(t);
    return t;
}

bool OpenligaDok::RechneTabelle(OpenligaTabelle& t) const {
    const int gruppe = t.Spieltag;
    t.Reihen.clear();
    t.Teams.assign(m_Teams.get(), m_Teams.get() + m_AnzahlTeams);
    if (m_AnzahlTeams == 0 || m_AnzahlSpieltage == 0 || gruppe < -1 || gruppe >= m_AnzahlSpieltage) return false;
    if (gruppe >= 0)
        ZaehleSpiele(t.Teams.data(), m_AnzahlTeams, m_Spieltage.get(), gruppe, gruppe + 1);
    else
        ZaehleSpiele(t.Teams.data(), m_AnzahlTeams, m_Spieltage.get(), 0, m_AnzahlSpieltage);

    std::vector<int> teams;
    if (gruppe >= 0) {
        const KvArray<RndHRPartie>& partien = m_Spieltage[gruppe].Partien;
        for (long long k = 0; k < partien.GetAnzahlElemente(); ++k) {
            for (int i : {partien[k].Heim, partien[k].Gast}) {
                if (!GetTeam(i)) continue;
                bool schonDa = false;
                for (int u : teams) schonDa = schonDa || u == i;
                if (!schonDa) teams.push_back(i);
            }
        }
    } else {
        for (int i = 0; i < m_AnzahlTeams; ++i) teams.push_back(i);
    }
    if (teams.empty()) return false;

    t.Reihen.resize(teams.size());
    for (size_t i = 0; i < teams.size(); ++i) {
        t.Reihen[i].Tln = &t.Teams[static_cast<size_t>(teams[i])];
        t.Reihen[i].Platz = static_cast<int>(i) + 1;
    }
    OrdneTabelle(t);
    return true;
}

// Ordnet die Zeilen nach der Folge der Liga, in der Gruppe eines Spieltags oder im ganzen Feld.
void OpenligaDok::OrdneTabelle(OpenligaTabelle& t) const {
    const int n = static_cast<int>(t.Reihen.size());
    const int gruppe = t.Spieltag;
    if (n <= 0) return;

    // Auswärtstore und Auswärtssiege zählen über alle fertigen Spiele des ganzen Plans.
    std::vector<rangfolge::Spiel> fertig;
    for (int tag = 0; tag < m_AnzahlSpieltage; ++tag) {
        const KvArray<RndHRPartie>& partien = m_Spieltage[tag].Partien;
        for (long long k = 0; k < partien.GetAnzahlElemente(); ++k) {
            const RndHRPartie& p = partien[k];
            if (p.Fertig && GetTeam(p.Heim) && GetTeam(p.Gast))
                fertig.push_back({p.Heim, p.Gast, p.ToreHeim, p.ToreGast});
        }
    }
    // Die Stärke der Gegner (ihre Zähler aus derselben Rechnung): in der Gruppe jedes Spiel des Spieltags,
    // im Feld je Spieltag das erste Spiel des Teams, fertig oder nicht.
    using platzierungsfolgen::LigaSpalten;
    std::vector<long long> werte(static_cast<size_t>(m_AnzahlTeams) * LigaSpalten, 0);
    auto zaehleGegner = [&](int i, const RndHRPartie& p) {
        if (!GetTeam(p.Heim) || !GetTeam(p.Gast)) return;
        const int* z = t.Teams[static_cast<size_t>(p.Heim == i ? p.Gast : p.Heim)].Zaehler;
        long long* w = &werte[static_cast<size_t>(i) * LigaSpalten];
        w[platzierungsfolgen::GegnerPunkte] += z[TzPunkte];
        w[platzierungsfolgen::GegnerDifferenz] += z[TzDifferenz];
        w[platzierungsfolgen::GegnerTore] += z[TzToreFuer];
    };
    for (const Tabellenreihe& r : t.Reihen) {
        const int i = static_cast<int>(r.Tln - t.Teams.data());
        for (int tag = gruppe >= 0 ? gruppe : 0; tag < (gruppe >= 0 ? gruppe + 1 : m_AnzahlSpieltage); ++tag) {
            const KvArray<RndHRPartie>& partien = m_Spieltage[tag].Partien;
            for (long long k = 0; k < partien.GetAnzahlElemente(); ++k) {
                if (partien[k].Heim != i && partien[k].Gast != i) continue;
                zaehleGegner(i, partien[k]);
                if (gruppe < 0) break;
            }
        }
    }

    rangfolge::Grundlage grundlage;
    grundlage.feld = t.Teams.data();
    grundlage.anzahl = m_AnzahlTeams;
    grundlage.spiele = fertig;
    grundlage.maxDuelle = 0;
    grundlage.werte = werte;
    grundlage.spalten = LigaSpalten;
    rangfolge::Ordne(t.Reihen.data(), n, platzierungsfolgen::Liga, grundlage);
}
