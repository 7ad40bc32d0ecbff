#include "app/shell/standings/Rangfolge.h"

#include "app/shell/records/Teilnehmer.h"

#include <algorithm>
#include <cwchar>
#include <functional>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rangfolge {

namespace {

int Vorzeichen(long long wert) {
    return wert > 0 ? 1 : wert < 0 ? -1 : 0;
}

// Die Werte eines Ordnens: Auswärtswerte und die Duelle jedes Paars einmal aus den Spielen geholt, damit
// jeder Vergleich gleich wenig kostet.
class Rechner {
public:
    explicit Rechner(const Grundlage& g) : m_G(g) {
        const int n = g.anzahl > 0 ? g.anzahl : 0;
        m_AuswaertsTore.assign(n, 0);
        m_AuswaertsSiege.assign(n, 0);
        for (size_t k = 0; k < g.spiele.size(); ++k) {
            const Spiel& s = g.spiele[k];
            const bool gast = s.gast >= 0 && s.gast < n;
            if (gast) {
                m_AuswaertsTore[s.gast] += s.toreGast;
                if (s.toreGast > s.toreHeim) ++m_AuswaertsSiege[s.gast];
            }
            if (!gast || s.heim < 0 || s.heim >= n || g.maxDuelle <= 0) continue;
            std::vector<int>& duelle = m_Duelle[Paar(s.heim, s.gast)];
            if (duelle.size() < static_cast<size_t>(g.maxDuelle)) duelle.push_back(static_cast<int>(k));
        }
    }

    int Vergleiche(const Schluessel& s, const Teilnehmer* a, const Teilnehmer* b) const {
        switch (s.art) {
        case Art::Zaehler:
            if (s.index < 0 || s.index >= Teilnehmer::AnzahlZaehler) return 0;
            return Vorzeichen(static_cast<long long>(a->Zaehler[s.index]) - b->Zaehler[s.index]);
        case Art::Wert:
            return Vorzeichen(Wert(a, s.index) - Wert(b, s.index));
        case Art::Schnitt: {
            // Ohne Wert steht der Obere hinten, auch wenn dem Unteren der Wert ebenso fehlt.
            const long long wa = Wert(a, s.index);
            const long long wb = Wert(b, s.index);
            if (wa == Fehlt) return -1;
            if (wb == Fehlt) return 1;
            return Vorzeichen(wa - wb);
        }
        case Art::SchnittBleibt: {
            const long long wa = Wert(a, s.index);
            const long long wb = Wert(b, s.index);
            return wa == Fehlt || wb == Fehlt ? 0 : Vorzeichen(wa - wb);
        }
        case Art::SchnittNull: {
            const long long wa = Wert(a, s.index);
            const long long wb = Wert(b, s.index);
            return Vorzeichen((wa == Fehlt ? 0 : wa) - (wb == Fehlt ? 0 : wb));
        }
        case Art::AuswaertsTore:
            return Vorzeichen(Feld(m_AuswaertsTore, a) - Feld(m_AuswaertsTore, b));
        case Art::AuswaertsSiege:
            return Vorzeichen(Feld(m_AuswaertsSiege, a) - Feld(m_AuswaertsSiege, b));
        case Art::OhneDuell: {
            if (const std::vector<int>* d = DuelleVon(a, b))
                for (int k : *d)
                    if (m_G.spiele[k].fertig) return 0;
            return 1;
        }
        case Art::Name: {
            const wchar_t* na = a->Name.getData();
            const wchar_t* nb = b->Name.getData();
            return -Vorzeichen(std::wcscmp(na ? na : L"", nb ? nb : L""));
        }
        default:
            return Direkt(s.art, a, b);
        }
    }

    // Einem der beiden fehlt der Wert der Spalte des Schlüssels.
    bool FehltWert(const Schluessel& s, const Teilnehmer* a, const Teilnehmer* b) const {
        return Wert(a, s.index) == Fehlt || Wert(b, s.index) == Fehlt;
    }

    bool NeuerPlatz(const Folge& folge, const Teilnehmer* a, const Teilnehmer* b) const {
        for (const Schluessel& s : folge.nummerieren) {
            if ((s.art == Art::Schnitt || s.art == Art::SchnittBleibt) &&
                (Wert(a, s.index) == Fehlt || Wert(b, s.index) == Fehlt))
                return false;
            const int c = Vergleiche(s, a, b);
            if (s.nurVorn) {
                if (c > 0) return true;
                continue;
            }
            if (c != 0) return c > 0;
        }
        return false;
    }

private:
    int Index(const Teilnehmer* t) const {
        if (!t || !m_G.feld || t < m_G.feld || t >= m_G.feld + m_G.anzahl) return -1;
        return static_cast<int>(t - m_G.feld);
    }
    long long Feld(const std::vector<long long>& feld, const Teilnehmer* t) const {
        const int i = Index(t);
        return i < 0 ? 0 : feld[i];
    }
    long long Wert(const Teilnehmer* t, int spalte) const {
        const int i = Index(t);
        if (i < 0 || spalte < 0 || spalte >= m_G.spalten) return 0;
        const size_t stelle = static_cast<size_t>(i) * m_G.spalten + spalte;
        return stelle < m_G.werte.size() ? m_G.werte[stelle] : 0;
    }
    static unsigned long long Paar(int i, int j) {
        if (i > j) std::swap(i, j);
        return static_cast<unsigned long long>(i) << 32 | static_cast<unsigned>(j);
    }
    // Die Duelle der beiden; null, wenn sie sich nie trafen.
    const std::vector<int>* DuelleVon(const Teilnehmer* a, const Teilnehmer* b) const {
        const int i = Index(a);
        const int j = Index(b);
        if (i < 0 || j < 0) return nullptr;
        const auto paar = m_Duelle.find(Paar(i, j));
        return paar == m_Duelle.end() ? nullptr : &paar->second;
    }

    // Die Schlüssel des direkten Vergleichs über die Duelle, mit den Toren, die die Spiele gerade halten.
    int Direkt(Art art, const Teilnehmer* a, const Teilnehmer* b) const {
        const std::vector<int>* duelle = DuelleVon(a, b);
        if (!duelle) return 0;
        const int ia = Index(a);
        const int ib = Index(b);
        long long wertA = 0;
        long long wertB = 0;
        for (int d : *duelle) {
            const Spiel& s = m_G.spiele[d];
            const int toreA = s.heim == ia ? s.toreHeim : s.toreGast;
            const int toreB = s.heim == ib ? s.toreHeim : s.toreGast;
            switch (art) {
            case Art::DirektDifferenz:
                wertA += static_cast<long long>(toreA) - toreB;
                break;
            case Art::DirektAuswaerts:
                if (s.gast == ia) wertA += toreA;
                if (s.gast == ib) wertB += toreB;
                break;
            case Art::DirektPunkte:
                wertA += toreA > toreB ? 3 : toreA == toreB ? 1 : 0;
                wertB += toreB > toreA ? 3 : toreA == toreB ? 1 : 0;
                break;
            case Art::DirektWertung:
                wertA += s.heim == ia ? s.punkteHeim : s.punkteGast;
                wertB += s.heim == ib ? s.punkteHeim : s.punkteGast;
                break;
            case Art::DirektTore:
                wertA += toreA;
                wertB += toreB;
                break;
            default:
                break;
            }
        }
        return Vorzeichen(wertA - wertB);
    }

    const Grundlage& m_G;
    std::vector<long long> m_AuswaertsTore;
    std::vector<long long> m_AuswaertsSiege;
    // Nur die Paare, die sich trafen, mit den Stellen ihrer Duelle in den Spielen: ein Feld für jedes denkbare
    // Paar wüchse mit dem Quadrat der Teilnehmer, und eine Datei gibt deren Zahl vor.
    std::unordered_map<unsigned long long, std::vector<int>> m_Duelle;
};

} // namespace

namespace {

// Die Stufe eines Teilnehmers für den Kreisschutz: sein Wert im ersten Schlüssel (ein Zähler).
long long Stufe(const Folge& folge, const Teilnehmer* t) {
    const Schluessel& s = folge.sortieren.front();
    return s.art == Art::Zaehler && s.index >= 0 && s.index < Teilnehmer::AnzahlZaehler ? t->Zaehler[s.index] : 0;
}

// Die Stufen, deren Zeilen im Schlüssel s einen Kreis bilden (A vor B, B vor C, C vor A). Gefragt wird die
// ganze Stufe, nicht die Täusche unterwegs: sonst hinge die Tabelle an der Folge der Eingabe.
std::set<long long> KreisStufen(const Tabellenreihe* reihen, int n, const Folge& folge, const Schluessel& s,
                                const Rechner& r) {
    std::map<long long, std::vector<const Teilnehmer*>> stufen;
    for (int i = 0; i < n; ++i)
        if (reihen[i].Tln) stufen[Stufe(folge, reihen[i].Tln)].push_back(reihen[i].Tln);
    std::set<long long> kreise;
    for (const auto& [stufe, tln] : stufen) {
        // Tiefensuche: 1 auf dem Weg, 2 fertig; ein Schritt zurück auf den Weg schließt einen Kreis.
        std::vector<int> farbe(tln.size(), 0);
        const std::function<bool(size_t)> kreis = [&](size_t a) {
            farbe[a] = 1;
            for (size_t b = 0; b < tln.size(); ++b) {
                if (b == a || r.Vergleiche(s, tln[a], tln[b]) <= 0) continue;
                if (farbe[b] == 1 || (farbe[b] == 0 && kreis(b))) return true;
            }
            farbe[a] = 2;
            return false;
        };
        for (size_t a = 0; a < tln.size(); ++a)
            if (farbe[a] == 0 && kreis(a)) {
                kreise.insert(stufe);
                break;
            }
    }
    return kreise;
}

// Die Zeilen einer Tabelle zeigen auf Teilnehmer eines Felds (Kopien: eines eigenen). Vor jedem Sortieren
// stehen sie in der Folge dieses Felds, also der Teilnehmerliste; leere Zeilen bleiben, wo sie sind.
void StelleAnAnfang(Tabellenreihe* reihen, int n, const Grundlage& g) {
    std::vector<Teilnehmer*> tln;
    tln.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        if (reihen[i].Tln) tln.push_back(reihen[i].Tln);
    const auto imFeld = [&g](const Teilnehmer* t) { return g.feld && t >= g.feld && t < g.feld + g.anzahl; };
    // Zeilen aus dem Feld in dessen Folge, dann Kopien in der Folge ihres Speichers (ein Feld je Tabelle).
    std::stable_sort(tln.begin(), tln.end(), [&imFeld](const Teilnehmer* a, const Teilnehmer* b) {
        const bool fa = imFeld(a);
        const bool fb = imFeld(b);
        if (fa != fb) return fa;
        return std::less<const Teilnehmer*>()(a, b);
    });
    size_t k = 0;
    for (int i = 0; i < n; ++i)
        if (reihen[i].Tln) reihen[i].Tln = tln[k++];
}

} // namespace

void Ordne(Tabellenreihe* reihen, int n, const Folge& folge, const Grundlage& grundlage) {
    if (!reihen || n <= 0) return;
    StelleAnAnfang(reihen, n, grundlage);
    if (folge.sortieren.empty()) return;
    const Rechner r(grundlage);
    std::vector<std::set<long long>> kreise(folge.sortieren.size());
    for (size_t k = 0; k < folge.sortieren.size(); ++k)
        if (folge.sortieren[k].zyklusSchutz) kreise[k] = KreisStufen(reihen, n, folge, folge.sortieren[k], r);
    for (int l = 0; l + 1 < n; ++l)
        for (int m = l + 1; m < n; ++m) {
            if (!reihen[l].Tln || !reihen[m].Tln) continue;
            for (size_t k = 0; k < folge.sortieren.size(); ++k) {
                const Schluessel& s = folge.sortieren[k];
                if (s.zyklusSchutz && kreise[k].count(Stufe(folge, reihen[l].Tln))) continue;
                if (s.art == Art::SchnittBleibt && r.FehltWert(s, reihen[l].Tln, reihen[m].Tln)) break;
                const int c = r.Vergleiche(s, reihen[l].Tln, reihen[m].Tln);
                if (c < 0) std::swap(reihen[l].Tln, reihen[m].Tln);
                if (c != 0) break;
            }
        }
    int platz = 1;
    for (int l = 0; l + 1 < n; ++l) {
        reihen[l].Platz = platz;
        if (reihen[l].Tln && reihen[l + 1].Tln && r.NeuerPlatz(folge, reihen[l].Tln, reihen[l + 1].Tln))
            platz = l + 2;
    }
    reihen[n - 1].Platz = platz;
}

} // namespace rangfolge
