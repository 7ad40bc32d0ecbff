// Tabellen des OpenligaDB-Plans: die Zähler der Teams aus den fertigen Spielen und die Rangfolge nach der
// Folge der Liga (platzierungsfolgen::Liga): Punkte, Tordifferenz, Tore, Auswärtstore, Siege,
// Auswärtssiege, die Punkte, Differenzen und Tore der Gegner und zuletzt der Name. Plätze teilen sich nur
// Teams, die in den ersten sechs Schlüsseln gleich sind. Jede Rechnung beginnt bei null und ordnet von der
// Teamliste aus: die Tabelle hängt nur an den Ergebnissen.
#include "app/openliga/OpenligaDok.h"

#include "app/shell/standings/Platzierungsfolgen.h"

#include <new>
#include <utility>
#include <vector>

// Zählt ein fertiges Spiel in die Zähler beider Teams (Sieg 3, Remis 1 Punkt).
static void ZaehleSpiel(Teilnehmer& heim, Teilnehmer& gast, int toreHeim, int toreGast) {
    heim.BucheErgebnis(toreHeim, toreGast, 3, 1);
    gast.BucheErgebnis(toreGast, toreHeim, 3, 1);
}

void OpenligaDok::ZaehleSpiele(int von, int bis) {
    ZaehleSpiele(m_Teams.get(), m_AnzahlTeams, m_Spieltage.get(), von, bis);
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
    // Hält der Plan noch Zeilen, rechnet er die Tabelle, zu der sie gehören; sonst die Zähler des Felds.
    if (m_Tabelle)
        RechneTabelle();
    else
        ZaehleSpiele(0, m_AnzahlSpieltage);
}

void OpenligaDok::BerechneTabelle(bool gruppe) {
    m_Tabelle.reset();
    m_TabellenZeilen = 0;
    m_TabellenSpieltag = gruppe ? m_AktuellerSpieltag : -1;
    if (m_AnzahlTeams == 0 || m_AnzahlSpieltage == 0) return;
    if (gruppe && (m_AktuellerSpieltag < 0 || m_AktuellerSpieltag >= m_AnzahlSpieltage)) return;
    RechneTabelle();
    SetAenderungsStatus(1);
}

void OpenligaDok::RechneTabelle() {
    const int gruppe = m_TabellenSpieltag;
    m_Tabelle.reset();
    m_TabellenZeilen = 0;
    if (gruppe >= m_AnzahlSpieltage) return;
    if (gruppe >= 0)
        ZaehleSpiele(gruppe, gruppe + 1);
    else
        ZaehleSpiele(0, m_AnzahlSpieltage);

    std::vector<int> teams;
    if (gruppe >= 0) {
        const KvArray<RndHRPartie>& partien = m_Spieltage[gruppe].Partien;
        for (long long k = 0; k < partien.GetAnzahlElemente(); ++k) {
            for (int t : {partien[k].Heim, partien[k].Gast}) {
                if (!GetTeam(t)) continue;
                bool schonDa = false;
                for (int u : teams) schonDa = schonDa || u == t;
                if (!schonDa) teams.push_back(t);
            }
        }
    } else {
        for (int i = 0; i < m_AnzahlTeams; ++i) teams.push_back(i);
    }
    if (teams.empty()) return;

    std::unique_ptr<Tabellenreihe[]> reihen(new (std::nothrow) Tabellenreihe[teams.size()]);
    if (!reihen) return;
    for (size_t i = 0; i < teams.size(); ++i) {
        reihen[i].Tln = &m_Teams[teams[i]];
        reihen[i].Platz = static_cast<int>(i) + 1;
        reihen[i].Flag = false;
        reihen[i].Farbe = -1;
    }
    m_Tabelle = std::move(reihen);
    m_TabellenZeilen = static_cast<int>(teams.size());
    OrdneTabelle(gruppe);
}

// Ordnet die Zeilen nach der Folge der Liga; gruppe ist der Spieltag der Gruppe oder -1 für das Feld.
void OpenligaDok::OrdneTabelle(int gruppe) {
    const int n = m_TabellenZeilen;
    if (!m_Tabelle || n <= 0) return;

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
    // Die Stärke der Gegner: in der Gruppe jedes Spiel des Spieltags, im Feld je Spieltag das erste Spiel
    // des Teams, fertig oder nicht.
    using platzierungsfolgen::LigaSpalten;
    std::vector<long long> werte(static_cast<size_t>(m_AnzahlTeams) * LigaSpalten, 0);
    auto zaehleGegner = [&](int t, const RndHRPartie& p) {
        if (!GetTeam(p.Heim) || !GetTeam(p.Gast)) return;
        const int* z = m_Teams[p.Heim == t ? p.Gast : p.Heim].Zaehler;
        long long* w = &werte[static_cast<size_t>(t) * LigaSpalten];
        w[platzierungsfolgen::GegnerPunkte] += z[TzPunkte];
        w[platzierungsfolgen::GegnerDifferenz] += z[TzDifferenz];
        w[platzierungsfolgen::GegnerTore] += z[TzToreFuer];
    };
    for (int r = 0; r < n; ++r) {
        const int t = static_cast<int>(m_Tabelle[r].Tln - m_Teams.get());
        for (int tag = gruppe >= 0 ? gruppe : 0; tag < (gruppe >= 0 ? gruppe + 1 : m_AnzahlSpieltage);
             ++tag) {
            const KvArray<RndHRPartie>& partien = m_Spieltage[tag].Partien;
            for (long long k = 0; k < partien.GetAnzahlElemente(); ++k) {
                if (partien[k].Heim != t && partien[k].Gast != t) continue;
                zaehleGegner(t, partien[k]);
                if (gruppe < 0) break;
            }
        }
    }

    rangfolge::Grundlage grundlage;
    grundlage.feld = m_Teams.get();
    grundlage.anzahl = m_AnzahlTeams;
    grundlage.spiele = fertig;
    grundlage.maxDuelle = 0;
    grundlage.werte = werte;
    grundlage.spalten = LigaSpalten;
    rangfolge::Ordne(m_Tabelle.get(), n, platzierungsfolgen::Liga, grundlage);
}

std::unique_ptr<Tabellenreihe[]> OpenligaDok::UebergibTabelle(int& zeilen) {
    zeilen = m_TabellenZeilen;
    m_TabellenZeilen = 0;
    return std::move(m_Tabelle);
}
