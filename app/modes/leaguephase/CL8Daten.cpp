/*
 * Holds the league phase's data work: it creates the arrays, pairs the matchdays and recounts the
 * standings from the matches. LegeAn must succeed first, because ErstellePlan stores pointers into
 * Tln and Zaehle turns those pointers back into indices through IndexVon. Counting starts from
 * zero each time, so a corrected or reopened match leaves no trace in the counters.
 */
#include "app/modes/leaguephase/CL8Daten.h"

#include <algorithm>
#include <iterator>
#include <new>

namespace {

void Buche(const CL8Daten& d, Teilnehmer& heim, Teilnehmer& gast, int toreHeim, int toreGast) {
    heim.BucheErgebnis(toreHeim, toreGast, 0, 0);
    gast.BucheErgebnis(toreGast, toreHeim, 0, 0);
    // Die Punkte folgen aus Siegen und Remis. Die Einstellungen nehmen Punkte jeder Größe; gerechnet wird in
    // 32 Bit, ein Überlauf läuft um.
    const auto mal = [](int anzahl, int punkte) {
        // Multiplied unsigned because signed overflow would be undefined behaviour; unsigned
        // arithmetic wraps.
        return static_cast<unsigned>(anzahl) * static_cast<unsigned>(punkte);
    };
    for (Teilnehmer* t : {&heim, &gast})
        t->Zaehler[TzPunkte] = static_cast<int>(mal(t->Zaehler[TzSiege], d.PunkteSieg) +
                                                mal(t->Zaehler[TzUnentschieden], d.PunkteUnentschieden));
}

} // namespace

int CL8Daten::IndexVon(const Teilnehmer* t) const {
    // Null, a missing array and a pointer outside Tln all give -1, which Zaehle takes as an
    // unfilled side.
    if (!t || !Tln || t < Tln.get() || t >= Tln.get() + AnzahlTeilnehmer) return -1;
    return static_cast<int>(t - Tln.get());
}

bool CL8Daten::LegeAn() {
    // Each reset frees the old array, so earlier pointers into Tln become invalid. After false
    // some arrays may exist and others not.
    Tln.reset(new (std::nothrow) Teilnehmer[AnzahlTeilnehmer]);
    Reihen.reset(new (std::nothrow) Tabellenreihe[AnzahlTeilnehmer]);
    Spieltage.reset(new (std::nothrow) CL8Spieltag[SpieltagsZahl]);
    Playoff.reset(new (std::nothrow) Partie[2 * AnzahlDuelle]);
    Folgeplaetze.reset(new (std::nothrow) CL8Folgeplatz[AnzahlFolgeplaetze]);
    return Tln && Reihen && Spieltage && Playoff && Folgeplaetze;
}

// Kreismethode: p hält die Indizes 0..17, dann 35..18; Runde r paart p[u] mit p[u + 18], der Fixpunkt
// p[0] wechselt jede Runde das Heimrecht, ungerade Plätze sind oben Heim, gerade unten. Danach dreht sich
// die Liste um p[0].
void CL8Daten::ErstellePlan() {
    constexpr int m = AnzahlTeilnehmer / 2;
    int p[AnzahlTeilnehmer];
    for (int i = 0; i < m; ++i) p[i] = i;
    for (int i = 0; i < m; ++i) p[m + i] = AnzahlTeilnehmer - 1 - i;
    for (int r = 0; r < AnzahlSpieltage; ++r) {
        for (int u = 0; u < m; ++u) {
            int heim = p[u + m], gast = p[u];
            if (u == 0) {
                // Round 0 plays 0 against 35 and 1 against 34; round 1 plays 34 against 0 and 35
                // against 33.
                heim = r % 2 == 0 ? p[0] : p[m];
                gast = r % 2 == 0 ? p[m] : p[0];
            } else if (u % 2 == 1) {
                heim = p[u];
                gast = p[u + m];
            }
            Partie& s = Spieltage[r].Partien[u];
            s.Heim = &Tln[heim];
            s.Gast = &Tln[gast];
        }
        // The turn needs a second array, since writing into p directly would overwrite entries
        // still to be moved.
        int neu[AnzahlTeilnehmer];
        neu[0] = p[0];
        neu[1] = p[m];
        for (int i = 1; i <= m - 2; ++i) neu[i + 1] = p[i];
        neu[2 * m - 1] = p[m - 1];
        for (int i = m + 1; i <= 2 * m - 1; ++i) neu[i - 1] = p[i];
        for (int i = 0; i < AnzahlTeilnehmer; ++i) p[i] = neu[i];
    }
}

int CL8Daten::Zaehle(Teilnehmer* feld, bool mitLaufenden) const {
    for (int i = 0; i < AnzahlTeilnehmer; ++i)
        std::fill(std::begin(feld[i].Zaehler), std::end(feld[i].Zaehler), 0);
    int fertig = 0;
    for (int t = 0; t < AnzahlSpieltage; ++t)
        for (const Partie& p : Spieltage[t].Partien) {
            const int h = IndexVon(p.Heim), g = IndexVon(p.Gast);
            // Running matches enter the counters on request but never the returned number.
            if (h < 0 || g < 0 || !(p.Fertig || (mitLaufenden && p.Laeuft))) continue;
            Buche(*this, feld[h], feld[g], p.ToreHeim, p.ToreGast);
            if (p.Fertig) ++fertig;
        }
    return fertig;
}
