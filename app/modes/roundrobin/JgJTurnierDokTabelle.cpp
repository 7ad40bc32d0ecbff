// Tabelle von Jeder gegen Jeden: Ergebnisse buchen und zurücknehmen, Punkte neu rechnen, die Zeilen nach
// der Platzierungsfolge ordnen und nummerieren, die Torschützenliste.
//
// Die Schlüssel des direkten Vergleichs sind nicht transitiv; die Reihenfolge gleichauf liegender Teams
// ist deshalb die, die genau dieser Tausch (Zeile l gegen jede spätere Zeile m) hinterlässt. Schneller ist
// nur die Berechnung der Schlüssel: Auswärtstore, Auswärtssiege und die direkten Duelle jedes Paars werden
// vor dem Tausch einmal aus dem Plan geholt, jeder Vergleich kostet dann gleich viel.
#include "app/modes/roundrobin/JgJTurnierDok.h"

#include <initializer_list>
#include <iterator>
#include <utility>

namespace {

// Die Schlüssel der Platzierungsfolgen; größer heißt weiter vorn.
enum class Schluessel {
    Punkte,
    Differenz,
    ToreFuer,
    Siege,
    DirektDifferenz,   // "Erg. Vergleich"
    DirektAuswaerts,   // "X Auswärts Vergleich"
    DirektPunkte,      // "Punkte Vergleich", 3 und 1 Punkte unabhängig von den Einstellungen
    AuswaertsTore,     // "X Auswärts gesamt"
    AuswaertsSiege,    // "Siege Ausw."
};

struct Folge {
    const Schluessel* sortieren;
    int anzahlSortieren;
};

constexpr Schluessel Typ0Option0[] = {Schluessel::Punkte,          Schluessel::Differenz,
                                      Schluessel::ToreFuer,        Schluessel::DirektDifferenz,
                                      Schluessel::DirektAuswaerts, Schluessel::AuswaertsTore};
constexpr Schluessel Typ0Option1[] = {Schluessel::Punkte,   Schluessel::DirektDifferenz, Schluessel::Differenz,
                                      Schluessel::ToreFuer, Schluessel::AuswaertsTore,   Schluessel::Siege,
                                      Schluessel::AuswaertsSiege};
constexpr Schluessel Typ0Option2[] = {Schluessel::Punkte, Schluessel::Differenz, Schluessel::ToreFuer,
                                      Schluessel::DirektPunkte, Schluessel::DirektDifferenz};
constexpr Schluessel Typ1[] = {Schluessel::Punkte, Schluessel::ToreFuer, Schluessel::DirektDifferenz};

int Vorzeichen(long long wert) {
    return wert > 0 ? 1 : wert < 0 ? -1 : 0;
}

// Die Vergleichswerte eines Plans für einen Sortierlauf.
class Vergleich {
public:
    Vergleich(const Teilnehmer* tln, int n, const Partie* partien, int anzahlPartien, int punkteZaehler)
        : m_Tln(tln), m_N(n), m_Partien(partien), m_PunkteZaehler(punkteZaehler) {
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                m_Duelle[i][j][0] = m_Duelle[i][j][1] = -1;
        for (int k = 0; k < anzahlPartien; ++k) {
            const Partie& p = partien[k];
            const int h = Index(p.Heim);
            const int g = Index(p.Gast);
            if (g >= 0) {
                m_AuswaertsTore[g] += p.ToreGast;
                if (p.ToreGast > p.ToreHeim) ++m_AuswaertsSiege[g];
            }
            if (h < 0 || g < 0) continue;
            // Die ersten beiden Duelle des Paars in Planfolge, gleich wer daheim spielte.
            int* duell = m_Duelle[h < g ? h : g][h < g ? g : h];
            if (duell[0] < 0)
                duell[0] = k;
            else if (duell[1] < 0)
                duell[1] = k;
        }
    }

    // > 0: a steht vor b, < 0: b vor a, 0: gleich.
    int Vergleiche(Schluessel s, const Teilnehmer* a, const Teilnehmer* b) const {
        switch (s) {
        case Schluessel::Punkte:
            return Vorzeichen(a->Zaehler[m_PunkteZaehler] - b->Zaehler[m_PunkteZaehler]);
        case Schluessel::Differenz:
            return Vorzeichen(a->Zaehler[TzDifferenz] - b->Zaehler[TzDifferenz]);
        case Schluessel::ToreFuer:
            return Vorzeichen(a->Zaehler[TzToreFuer] - b->Zaehler[TzToreFuer]);
        case Schluessel::Siege:
            return Vorzeichen(a->Zaehler[TzSiege] - b->Zaehler[TzSiege]);
        case Schluessel::AuswaertsTore:
            return Vorzeichen(static_cast<long long>(Wert(m_AuswaertsTore, a)) - Wert(m_AuswaertsTore, b));
        case Schluessel::AuswaertsSiege:
            return Vorzeichen(static_cast<long long>(Wert(m_AuswaertsSiege, a)) - Wert(m_AuswaertsSiege, b));
        default:
            return Direkt(s, a, b);
        }
    }

    bool HabenDuell(const Teilnehmer* a, const Teilnehmer* b) const {
        const int* d = Duelle(a, b);
        return d && d[0] >= 0;
    }

private:
    int Index(const Teilnehmer* t) const {
        if (!t || !m_Tln || t < m_Tln || t >= m_Tln + m_N) return -1;
        return static_cast<int>(t - m_Tln);
    }
    int Wert(const int* feld, const Teilnehmer* t) const {
        const int i = Index(t);
        return i < 0 ? 0 : feld[i];
    }
    const int* Duelle(const Teilnehmer* a, const Teilnehmer* b) const {
        const int i = Index(a);
        const int j = Index(b);
        if (i < 0 || j < 0) return nullptr;
        return m_Duelle[i < j ? i : j][i < j ? j : i];
    }

    int Direkt(Schluessel s, const Teilnehmer* a, const Teilnehmer* b) const {
        const int* duelle = Duelle(a, b);
        long long wertA = 0;
        long long wertB = 0;
        for (int d = 0; duelle && d < 2 && duelle[d] >= 0; ++d) {
            const Partie& p = m_Partien[duelle[d]];
            const bool aDaheim = p.Heim == a;
            const int toreA = aDaheim ? p.ToreHeim : p.ToreGast;
            const int toreB = p.Heim == b ? p.ToreHeim : p.ToreGast;
            switch (s) {
            case Schluessel::DirektDifferenz:
                wertA += toreA - toreB;
                break;
            case Schluessel::DirektAuswaerts:
                if (p.Gast == a) wertA += toreA;
                if (p.Gast == b) wertB += toreB;
                break;
            default: // DirektPunkte
                wertA += toreA > toreB ? 3 : toreA == toreB ? 1 : 0;
                wertB += toreB > toreA ? 3 : toreA == toreB ? 1 : 0;
                break;
            }
        }
        return Vorzeichen(wertA - wertB);
    }

    const Teilnehmer* m_Tln;
    int m_N;
    const Partie* m_Partien;
    int m_PunkteZaehler;
    int m_AuswaertsTore[JgJTurnierDok::MaxTeilnehmer] = {};
    int m_AuswaertsSiege[JgJTurnierDok::MaxTeilnehmer] = {};
    int m_Duelle[JgJTurnierDok::MaxTeilnehmer][JgJTurnierDok::MaxTeilnehmer][2];
};

// Ob b einen eigenen Platz bekommt (sonst teilt es den von a). Die Nummerierung prüft nur einen Anfang der
// Folge, bis zum ersten Schlüssel des direkten Vergleichs.
bool NeuerPlatz(const Vergleich& v, int typ, int option, const Teilnehmer* a, const Teilnehmer* b) {
    auto entscheidet = [&](std::initializer_list<Schluessel> schluessel) {
        for (Schluessel s : schluessel) {
            const int c = v.Vergleiche(s, a, b);
            if (c != 0) return c > 0;
        }
        return false;
    };
    if (typ == 1) {
        const int c = v.Vergleiche(Schluessel::Punkte, a, b);
        const int t = c != 0 ? c : v.Vergleiche(Schluessel::ToreFuer, a, b);
        if (t != 0) return t > 0;
        return !v.HabenDuell(a, b);
    }
    switch (option) {
    case 0:
        return entscheidet({Schluessel::Punkte, Schluessel::Differenz, Schluessel::ToreFuer,
                            Schluessel::DirektDifferenz});
    case 1: {
        const int c = v.Vergleiche(Schluessel::Punkte, a, b);
        if (c != 0) return c > 0;
        // Ein verlorener direkter Vergleich entscheidet hier nicht, die Tordifferenz kommt noch dran.
        if (v.Vergleiche(Schluessel::DirektDifferenz, a, b) > 0) return true;
        return entscheidet({Schluessel::Differenz, Schluessel::ToreFuer});
    }
    default:
        return entscheidet({Schluessel::Punkte, Schluessel::Differenz, Schluessel::ToreFuer,
                            Schluessel::DirektPunkte});
    }
}

} // namespace

// ---------------------------------------------------------------- Ergebnisse

void JgJTurnierDok::Buche(const Daten& d, Teilnehmer& heim, Teilnehmer& gast, int toreHeim, int toreGast,
                          int richtung) {
    const int ps = d.PunkteSieg;
    const int pu = d.PunkteUnentschieden;
    if (d.TabellenTyp == 0) {
        heim.BucheErgebnis(toreHeim, toreGast, ps, pu, richtung);
        gast.BucheErgebnis(toreGast, toreHeim, ps, pu, richtung);
    } else if (d.TabellenTyp == 1) {
        heim.BucheErgebnisOhneGegentore(toreHeim, toreGast, ps, pu, richtung);
        gast.BucheErgebnisOhneGegentore(toreGast, toreHeim, ps, pu, richtung);
    }
}

bool JgJTurnierDok::Zaehlt(const Daten& d, const Partie& p) {
    return p.Fertig && p.Heim && p.Gast && (d.TabellenTyp == 0 || d.TabellenTyp == 1);
}

void JgJTurnierDok::ZaehleErgebnis(Partie* partie, int toreHeim, int toreGast) {
    if (!partie || !partie->Heim || !partie->Gast) return;
    Buche(m_D, *partie->Heim, *partie->Gast, toreHeim, toreGast);
}

void JgJTurnierDok::TrageErgebnisEin(Partie* partie, int toreHeim, int toreGast) {
    if (!partie || !partie->Heim || !partie->Gast || (m_D.TabellenTyp != 0 && m_D.TabellenTyp != 1)) return;
    ZaehleErgebnis(partie, toreHeim, toreGast);
    --m_D.OffenePartien;
}

void JgJTurnierDok::NimmErgebnisZurueck(Partie* partie) {
    if (!partie || !partie->Heim || !partie->Gast) return;
    partie->Fertig = false;
    partie->Laeuft = false;
    if (m_D.TabellenTyp != 0 && m_D.TabellenTyp != 1) return;
    Buche(m_D, *partie->Heim, *partie->Gast, partie->ToreHeim, partie->ToreGast, -1);
    ++m_D.OffenePartien;
}

void JgJTurnierDok::BerechnePunkteNeu() {
    const int zaehler = m_D.TabellenTyp == 0 ? TzPunkte : m_D.TabellenTyp == 1 ? TzToreGegen : -1;
    if (zaehler < 0) return;
    for (int i = 0; m_D.Reihen && i < m_D.AnzahlTeilnehmer; ++i) {
        Teilnehmer* t = m_D.Reihen[i].Tln;
        if (t)
            t->Zaehler[zaehler] =
                t->Zaehler[TzSiege] * m_D.PunkteSieg + t->Zaehler[TzUnentschieden] * m_D.PunkteUnentschieden;
    }
}

// ---------------------------------------------------------------- Sortieren

void JgJTurnierDok::SortiereTabelle(Tabellenreihe* reihen) {
    Tabellenreihe* r = reihen ? reihen : m_D.Reihen.get();
    const int n = m_D.AnzahlTeilnehmer;
    const int typ = m_D.TabellenTyp;
    const int option = m_D.TabellenOption;
    Folge folge{nullptr, 0};
    if (typ == 0 && option == 0)
        folge = {Typ0Option0, static_cast<int>(std::size(Typ0Option0))};
    else if (typ == 0 && option == 1)
        folge = {Typ0Option1, static_cast<int>(std::size(Typ0Option1))};
    else if (typ == 0 && option == 2)
        folge = {Typ0Option2, static_cast<int>(std::size(Typ0Option2))};
    else if (typ == 1)
        folge = {Typ1, static_cast<int>(std::size(Typ1))};

    if (r && folge.sortieren && n <= MaxTeilnehmer) {
        const Vergleich v(m_D.Tln.get(), n, m_D.Partien.get(), m_D.AnzahlPartien, typ == 0 ? TzPunkte : TzToreGegen);
        for (int l = 0; l + 1 < n; ++l)
            for (int m = l + 1; m < n; ++m) {
                if (!r[l].Tln || !r[m].Tln) continue;
                for (int k = 0; k < folge.anzahlSortieren; ++k) {
                    const int c = v.Vergleiche(folge.sortieren[k], r[l].Tln, r[m].Tln);
                    if (c < 0) std::swap(r[l].Tln, r[m].Tln);
                    if (c != 0) break;
                }
            }
        int platz = 1;
        for (int l = 0; l + 1 < n; ++l) {
            r[l].Platz = platz;
            if (r[l].Tln && r[l + 1].Tln && NeuerPlatz(v, typ, option, r[l].Tln, r[l + 1].Tln)) platz = l + 2;
        }
        if (n > 0) r[n - 1].Platz = platz;
    }
    SetAenderungsStatus(1);
}

void JgJTurnierDok::ErstelleTrefferliste(KvArray<TlnTore>& liste) const {
    liste.DeleteAllElemente();
    for (int i = 0; m_D.Partien && i < m_D.AnzahlPartien; ++i) {
        const Partie& p = m_D.Partien[i];
        TlnTore::ZaehleTore(liste, p.Treffer, p.Heim, p.Gast);
    }
    TlnTore::Sortiere(liste);
}
