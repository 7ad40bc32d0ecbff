/*
 * Allocates the arrays of a round robin and searches them by the counts in the struct, which
 * LegeAn leaves untouched, so the caller must keep them matching the array sizes.
 */
#include "app/modes/roundrobin/JgJDaten.h"

#include <new>

bool JgJDaten::LegeAn(int n, int m) {
    Tln.reset(new (std::nothrow) Teilnehmer[n]);
    Reihen.reset(new (std::nothrow) Tabellenreihe[n]);
    Partien.reset(m > 0 ? new (std::nothrow) Partie[m] : nullptr);
    // The previous arrays are already gone here, so false can leave the object partly filled.
    if (!Tln || !Reihen || (m > 0 && !Partien)) return false;
    StelleInFolge(Reihen.get(), Tln.get(), n);
    return true;
}

void JgJDaten::StelleInFolge(Tabellenreihe* reihen, Teilnehmer* feld, int n) {
    for (int i = 0; i < n; ++i) {
        reihen[i].Tln = &feld[i];
        reihen[i].Platz = i + 1;
    }
}

int JgJDaten::IndexVon(const Teilnehmer* t) const {
    if (!t || !Tln || t < Tln.get() || t >= Tln.get() + AnzahlTeilnehmer) return -1;
    return static_cast<int>(t - Tln.get());
}

int JgJDaten::FindeIndex(const KvStringW& name) const {
    return teilnehmername::Suche(Tln.get(), AnzahlTeilnehmer, name.getData() ? name.getData() : L"", true);
}

bool JgJDaten::SpieltInRunde(int runde, const Teilnehmer* t, int ausser) const {
    const int m = PartienProRunde;
    if (!t || !Partien || runde < 0 || m <= 0) return false;
    // Games lie round after round: with 5 per round, runde 2 covers indexes 10 to 14. ausser
    // counts across the whole array, not within the round.
    for (int i = runde * m; i < (runde + 1) * m && i < AnzahlPartien; ++i)
        if (i != ausser && (Partien[i].Heim == t || Partien[i].Gast == t)) return true;
    return false;
}
