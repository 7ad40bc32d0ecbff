// Tabellen des OpenligaDB-Plans: die Zähler der Teams aus den fertigen Spielen und die Rangfolge nach
// Punkten, Tordifferenz, Toren, Auswärtstoren, Siegen, Auswärtssiegen, den Punkten, Differenzen und Toren
// der Gegner und zuletzt dem Namen. Plätze teilen sich nur Teams, die in den ersten sechs Schlüsseln gleich
// sind; die Schlüssel danach ordnen, trennen aber keine Plätze.
#include "app/openliga/OpenligaDok.h"

#include <cwchar>
#include <new>
#include <utility>
#include <vector>

namespace {

constexpr int AnzahlSchluessel = 9;
constexpr int SchluesselFuerPlatz = 6;

struct Schluessel {
    long long Wert[AnzahlSchluessel] = {};
};

} // namespace

// Zählt ein fertiges Spiel in die Zähler beider Teams (Sieg 3, Remis 1 Punkt).
static void ZaehleSpiel(Teilnehmer& heim, Teilnehmer& gast, int toreHeim, int toreGast) {
    heim.BucheErgebnis(toreHeim, toreGast, 3, 1);
    gast.BucheErgebnis(toreGast, toreHeim, 3, 1);
}

void OpenligaDok::BerechneTabelle(bool gruppe) {
    m_Tabelle.reset();
    m_TabellenZeilen = 0;
    if (m_AnzahlTeams == 0 || m_AnzahlSpieltage == 0) return;
    if (gruppe && (m_AktuellerSpieltag < 0 || m_AktuellerSpieltag >= m_AnzahlSpieltage)) return;

    for (int i = 0; i < m_AnzahlTeams; ++i)
        for (int& z : m_Teams[i].Zaehler) z = 0;
    const int von = gruppe ? m_AktuellerSpieltag : 0;
    const int bis = gruppe ? m_AktuellerSpieltag + 1 : m_AnzahlSpieltage;
    for (int s = von; s < bis; ++s) {
        const KvArray<RndHRPartie>& partien = m_Spieltage[s].Partien;
        for (long long k = 0; k < partien.GetAnzahlElemente(); ++k) {
            const RndHRPartie& p = partien[k];
            Teilnehmer* heim = GetTeam(p.Heim);
            Teilnehmer* gast = GetTeam(p.Gast);
            if (p.Fertig && heim && gast) ZaehleSpiel(*heim, *gast, p.ToreHeim, p.ToreGast);
        }
    }

    std::vector<int> teams;
    if (gruppe) {
        const KvArray<RndHRPartie>& partien = m_Spieltage[m_AktuellerSpieltag].Partien;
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
    if (gruppe)
        SortiereGruppenTabelle(m_AktuellerSpieltag);
    else
        SortiereFeldTabelle();
    SetAenderungsStatus(1);
}

void OpenligaDok::SortiereFeldTabelle() { SortiereTabelle(-1); }

void OpenligaDok::SortiereGruppenTabelle(int spieltag) {
    if (spieltag < 0 || spieltag >= m_AnzahlSpieltage) return;
    SortiereTabelle(spieltag);
}

// Sortiert die Zeilen nach der Schlüsselkette; gruppe ist der Spieltag der Gruppe oder -1 für das Feld.
void OpenligaDok::SortiereTabelle(int gruppe) {
    const int n = m_TabellenZeilen;
    if (!m_Tabelle || n <= 0) return;

    // Schlüssel je Team einmal ausrechnen; Zeiger auf die Teams werden zu Indizes.
    std::vector<Schluessel> s(static_cast<size_t>(m_AnzahlTeams));
    for (int t = 0; t < m_AnzahlTeams; ++t) {
        const int* z = m_Teams[t].Zaehler;
        s[t].Wert[0] = z[TzPunkte];
        s[t].Wert[1] = z[TzDifferenz];
        s[t].Wert[2] = z[TzToreFuer];
        s[t].Wert[4] = z[TzSiege];
    }
    // Auswärtstore und Auswärtssiege über alle fertigen Spiele des ganzen Plans.
    for (int tag = 0; tag < m_AnzahlSpieltage; ++tag) {
        const KvArray<RndHRPartie>& partien = m_Spieltage[tag].Partien;
        for (long long k = 0; k < partien.GetAnzahlElemente(); ++k) {
            const RndHRPartie& p = partien[k];
            if (!p.Fertig || !GetTeam(p.Heim) || !GetTeam(p.Gast)) continue;
            s[p.Gast].Wert[3] += p.ToreGast;
            if (p.ToreGast > p.ToreHeim) ++s[p.Gast].Wert[5];
        }
    }
    // Die Stärke der Gegner: in der Gruppe jedes Spiel des Spieltags, im Feld je Spieltag das erste Spiel
    // des Teams, fertig oder nicht.
    auto zaehleGegner = [&](int t, const RndHRPartie& p) {
        if (!GetTeam(p.Heim) || !GetTeam(p.Gast)) return;
        const int gegner = p.Heim == t ? p.Gast : p.Heim;
        const int* z = m_Teams[gegner].Zaehler;
        s[t].Wert[6] += z[TzPunkte];
        s[t].Wert[7] += z[TzDifferenz];
        s[t].Wert[8] += z[TzToreFuer];
    };
    for (int r = 0; r < n; ++r) {
        const int t = static_cast<int>(m_Tabelle[r].Tln - m_Teams.get());
        if (gruppe >= 0) {
            const KvArray<RndHRPartie>& partien = m_Spieltage[gruppe].Partien;
            for (long long k = 0; k < partien.GetAnzahlElemente(); ++k)
                if (partien[k].Heim == t || partien[k].Gast == t) zaehleGegner(t, partien[k]);
        } else {
            for (int tag = 0; tag < m_AnzahlSpieltage; ++tag) {
                const KvArray<RndHRPartie>& partien = m_Spieltage[tag].Partien;
                for (long long k = 0; k < partien.GetAnzahlElemente(); ++k) {
                    if (partien[k].Heim != t && partien[k].Gast != t) continue;
                    zaehleGegner(t, partien[k]);
                    break;
                }
            }
        }
    }

    auto index = [&](int r) { return static_cast<int>(m_Tabelle[r].Tln - m_Teams.get()); };
    // Vergleicht die ersten anzahl Schlüssel: > 0, wenn a vor b gehört.
    auto vergleiche = [&](int a, int b, int anzahl) {
        for (int k = 0; k < anzahl; ++k)
            if (s[a].Wert[k] != s[b].Wert[k]) return s[a].Wert[k] > s[b].Wert[k] ? 1 : -1;
        return 0;
    };
    auto vor = [&](int a, int b) {
        const int v = vergleiche(a, b, AnzahlSchluessel);
        if (v != 0) return v > 0;
        const wchar_t* na = m_Teams[a].Name;
        const wchar_t* nb = m_Teams[b].Name;
        return std::wcscmp(na ? na : L"", nb ? nb : L"") < 0;
    };
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (vor(index(j), index(i))) std::swap(m_Tabelle[i].Tln, m_Tabelle[j].Tln);

    m_Tabelle[0].Platz = 1;
    for (int r = 1; r < n; ++r)
        m_Tabelle[r].Platz =
            vergleiche(index(r), index(r - 1), SchluesselFuerPlatz) == 0 ? m_Tabelle[r - 1].Platz : r + 1;
}

std::unique_ptr<Tabellenreihe[]> OpenligaDok::UebergibTabelle(int& zeilen) {
    zeilen = m_TabellenZeilen;
    m_TabellenZeilen = 0;
    return std::move(m_Tabelle);
}
