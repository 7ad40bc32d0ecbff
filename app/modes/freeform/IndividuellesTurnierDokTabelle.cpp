// Tabellen des individuellen Plans: die eine Rechnung aus den Ergebnissen (ZaehleNeu) und wie die Tabellen
// geordnet werden. Fußball (Modus 0) zählt wie Jeder gegen Jeden, Eishockey (Modus 1 und 2) wie die
// Eishockey-Liga; geordnet wird mit der einen Rangfolge, jedes Mal von der Folge der Teilnehmerliste aus. Die
// Zeilen nennen ihre Teilnehmer beim Namen: zum Ordnen bekommen sie Zeiger auf die Teilnehmer, danach wieder
// deren Namen.
#include "app/modes/freeform/IndividuellesTurnierDok.h"

#include "app/shell/standings/EishockeyTabelle.h"
#include "app/shell/standings/Platzierungsfolgen.h"
#include "app/shell/standings/Rangfolge.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Die Teilnehmer nach ihrem Namen, einmal je Rechnung gebaut (beide Vergleiche in Namen): die Spiele und Tabellenzeilen nennen ihre
// Teilnehmer beim Namen, und eine Suche je Spiel oder Zeile durch alle Teilnehmer kostete bei Tausenden
// Teilnehmern bei jeder Eingabe Millionen Vergleiche. Genau: wie HoleTeilnehmerIndex; sonst ohne jedes
// Leerzeichen wie teilnehmername::Suche. Gefunden wird der erste Teilnehmer des Namens; ein leerer Name ist
// niemand. Jede Suche zählt einen Vergleich.
class NamenIndex {
public:
    enum Vergleich { Genau, OhneLeerzeichen };
    NamenIndex(const std::vector<Teilnehmer>& tln, Vergleich v, unsigned long long& vergleiche)
        : m_Vergleich(v), m_Vergleiche(vergleiche) {
        for (size_t i = 0; i < tln.size(); ++i)
            m_Index.try_emplace(std::wstring(Form(tln[i].Name)), static_cast<int>(i));
    }
    int operator()(const KvStringW& name) const {
        ++m_Vergleiche;
        if (name.getCount() == 0) return -1;
        const auto stelle = m_Index.find(Form(name));
        return stelle == m_Index.end() ? -1 : stelle->second;
    }

private:
    // Gesucht wird ohne neuen Text je Suche: die Suchen eines Neuzählens (vier je Spiel) legten jede einen
    // KvStringW und einen std::wstring an.
    struct Streuung {
        using is_transparent = void;
        size_t operator()(std::wstring_view s) const noexcept { return std::hash<std::wstring_view>{}(s); }
    };
    std::wstring_view Form(const KvStringW& name) const {
        const wchar_t* roh = name.getData() ? name.getData() : L"";
        if (m_Vergleich == Genau) return roh;
        teilnehmername::OhneLeerzeichen(roh, m_Puffer);
        return m_Puffer;
    }
    Vergleich m_Vergleich;
    unsigned long long& m_Vergleiche;
    std::unordered_map<std::wstring, int, Streuung, std::equal_to<>> m_Index;
    mutable std::wstring m_Puffer;
};

DelPartie AlsDelPartie(const EHPartie& p, Teilnehmer* heim, Teilnehmer* gast) {
    DelPartie d;
    d.Heim = heim;
    d.Gast = gast;
    d.ToreHeim = p.ToreHeim;
    d.ToreGast = p.ToreGast;
    d.Fertig = p.Fertig;
    d.Overtime = p.Overtime;
    d.Penalty = p.Penalty;
    return d;
}

// Zeilen mit Zeigern auf die Teilnehmer ihres Namens (genau verglichen); eine Zeile ohne Teilnehmer bleibt
// beim Ordnen stehen.
std::vector<Tabellenreihe> Reihen(const IndividuelleTabelle& t, std::vector<Teilnehmer>& tln,
                                  const NamenIndex& genau) {
    std::vector<Tabellenreihe> reihen(t.Reihen.size());
    for (size_t i = 0; i < t.Reihen.size(); ++i) {
        reihen[i].Platz = t.Reihen[i].Platz;
        const int k = genau(t.Reihen[i].Name);
        if (k >= 0) reihen[i].Tln = &tln[static_cast<size_t>(k)];
    }
    return reihen;
}

// Eine Tabelle mit weniger als zwei Zeilen hat nichts zu ordnen: eine einzelne Zeile behält ihren Platz, wie
// er stand (auch den einer Tabelle, aus der die übrigen Zeilen gingen).
bool WirdGeordnet(const IndividuelleTabelle& t) {
    return t.Reihen.size() >= 2;
}

void Uebernimm(IndividuelleTabelle& t, const std::vector<Tabellenreihe>& reihen) {
    for (size_t i = 0; i < reihen.size(); ++i) {
        if (reihen[i].Tln) t.Reihen[i].Name = reihen[i].Tln->Name;
        t.Reihen[i].Platz = reihen[i].Platz;
    }
}

} // namespace

struct IndividuellesTurnierDok::Namen {
    NamenIndex genau;
    NamenIndex ohneLeerzeichen;
};

void IndividuellesTurnierDok::Rechne(std::vector<IndividuelleTabelle>& tabellen, std::vector<Teilnehmer>& tln,
                                     bool mitLaufenden) const {
    const Namen namen{NamenIndex(tln, NamenIndex::Genau, m_NamensVergleiche),
                      NamenIndex(tln, NamenIndex::OhneLeerzeichen, m_NamensVergleiche)};
    Zaehle(tln, mitLaufenden, namen);
    OrdneTabellen(tabellen, tln, namen);
}

void IndividuellesTurnierDok::Zaehle(std::vector<Teilnehmer>& tln, bool mitLaufenden, const Namen& namen) const {
    for (Teilnehmer& t : tln) std::fill(std::begin(t.Zaehler), std::end(t.Zaehler), 0);
    const NamenIndex& genau = namen.genau;
    // Ein Spiel zählt mit beiden Seiten, wenn es in den Tabellen zählt und fertig ist (vorläufig: oder läuft).
    const auto seiten = [&](const auto& p, Teilnehmer*& heim, Teilnehmer*& gast) {
        if (!p.InTabelle || !(p.Fertig || (mitLaufenden && p.Laeuft))) return false;
        const int h = genau(p.Heim), g = genau(p.Gast);
        if (h < 0 || g < 0) return false;
        heim = &tln[static_cast<size_t>(h)];
        gast = &tln[static_cast<size_t>(g)];
        return true;
    };
    Teilnehmer* heim = nullptr;
    Teilnehmer* gast = nullptr;
    if (m_D.TabellenModus == 0) {
        for (const IndividuelleRnd& r : m_D.Runden)
            for (const RndPartie& p : r.Partien) {
                if (!seiten(p, heim, gast)) continue;
                heim->BucheErgebnis(p.ToreHeim, p.ToreGast, m_D.PunkteSieg, m_D.PunkteRemis);
                gast->BucheErgebnis(p.ToreGast, p.ToreHeim, m_D.PunkteSieg, m_D.PunkteRemis);
            }
    } else if (m_D.TabellenModus == 1 || m_D.TabellenModus == 2) {
        for (const IndividuelleEHRnd& r : m_D.EHRunden)
            for (const EHPartie& p : r.Partien) {
                if (!seiten(p, heim, gast)) continue;
                // Ein laufendes Spiel zählt mit seinem Stand und seinen Marken wie ein fertiges.
                DelPartie d = AlsDelPartie(p, heim, gast);
                d.Fertig = true;
                eishockeytabelle::Buche(d, {m_D.Eis, m_D.PunkteRemis});
            }
    }
}

void IndividuellesTurnierDok::OrdneTabellen(std::vector<IndividuelleTabelle>& tabellen,
                                            std::vector<Teilnehmer>& tln, const Namen& namen) const {
    if (m_D.TabellenModus == 0)
        OrdneFussball(tabellen, tln, namen);
    else if (m_D.TabellenModus == 1 || m_D.TabellenModus == 2)
        OrdneEishockey(tabellen, tln, namen);
}

// Die eine Rechnung: alle Zähler und Punkte von null aus den zählenden fertigen Spielen in der Folge der
// Runden, dann jede Tabelle geordnet und nummeriert.
void IndividuellesTurnierDok::ZaehleNeu() {
    Rechne(m_D.Tabellen, m_D.Tln, false);
}

// Die Spiele und Duelle gelten für alle Tabellen gleich: einmal gesammelt, dann jede Tabelle geordnet.
void IndividuellesTurnierDok::OrdneFussball(std::vector<IndividuelleTabelle>& tabellen,
                                            std::vector<Teilnehmer>& tln, const Namen& namen) const {
    if (m_D.Folge < 0 || m_D.Folge > 2) return;
    // Jedes Spiel der Fußballrunden zählt mit seinem Stand, fertig oder nicht, ob es in den Tabellen zählt
    // oder nicht; jedes Treffen zweier ist ein Duell.
    const NamenIndex& index = namen.ohneLeerzeichen;
    const NamenIndex& genau = namen.genau;
    std::vector<rangfolge::Spiel> spiele;
    std::map<std::pair<int, int>, int> jePaar;
    int maxDuelle = 1;
    std::vector<long long> auswaertsSiege(tln.size(), 0);
    for (const IndividuelleRnd& r : m_D.Runden)
        for (const RndPartie& p : r.Partien) {
            const int h = index(p.Heim);
            const int g = index(p.Gast);
            spiele.push_back({h, g, p.ToreHeim, p.ToreGast, 0, 0, p.Fertig});
            if (h >= 0 && g >= 0) maxDuelle = std::max(maxDuelle, ++jePaar[std::minmax(h, g)]);
            // Auswärtssiege: fertige Spiele, die der Gast gewann.
            if (g >= 0 && p.Fertig && p.ToreGast > p.ToreHeim) ++auswaertsSiege[static_cast<size_t>(g)];
        }
    rangfolge::Grundlage grundlage;
    grundlage.feld = tln.data();
    grundlage.anzahl = static_cast<int>(tln.size());
    grundlage.spiele = spiele;
    grundlage.maxDuelle = maxDuelle;
    grundlage.werte = auswaertsSiege;
    grundlage.spalten = 1;
    for (IndividuelleTabelle& t : tabellen) {
        if (!WirdGeordnet(t)) continue;
        std::vector<Tabellenreihe> reihen = Reihen(t, tln, genau);
        rangfolge::Ordne(reihen.data(), static_cast<int>(reihen.size()),
                         platzierungsfolgen::IndividuellFussball[m_D.Folge], grundlage);
        Uebernimm(t, reihen);
    }
}

void IndividuellesTurnierDok::OrdneEishockey(std::vector<IndividuelleTabelle>& tabellen,
                                             std::vector<Teilnehmer>& tln, const Namen& namen) const {
    const int typ = m_D.TabellenModus == 1 ? 0 : 1;
    if ((typ == 0 && m_D.Folge != 0) || (typ == 1 && m_D.Folge != 0 && m_D.Folge != 1)) return;
    // Der direkte Vergleich: jedes fertige Treffen zweier, ein Remis nur nach Penaltyschießen.
    const eishockeytabelle::Wertung w{m_D.Eis, m_D.PunkteRemis};
    const NamenIndex& index = namen.ohneLeerzeichen;
    const NamenIndex& genau = namen.genau;
    std::vector<rangfolge::Spiel> duelle;
    for (const IndividuelleEHRnd& r : m_D.EHRunden)
        for (const EHPartie& p : r.Partien) {
            const int h = index(p.Heim);
            const int g = index(p.Gast);
            rangfolge::Spiel s;
            if (h >= 0 && g >= 0 && h != g &&
                eishockeytabelle::AlsDuell(AlsDelPartie(p, nullptr, nullptr), w, h, g, s))
                duelle.push_back(s);
        }
    for (IndividuelleTabelle& t : tabellen) {
        if (!WirdGeordnet(t)) continue;
        std::vector<Tabellenreihe> reihen = Reihen(t, tln, genau);
        eishockeytabelle::OrdneDuelle(reihen.data(), static_cast<int>(reihen.size()), tln.data(),
                                      static_cast<int>(tln.size()), duelle, typ, m_D.Folge);
        Uebernimm(t, reihen);
    }
}
