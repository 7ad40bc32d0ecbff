/*
 * Writes and reads the records that both ice hockey file kinds share, each writer paired with a
 * reader that takes the fields in the same order. Pointers to participants go into the file as
 * positions in one participant list, so the reader needs that list in place, with the same order,
 * before it reads games. Readers report bad data through the state of the DateiLeser, and callers
 * test it before they store a record. Writers instead gather text failures in ok, which they can
 * clear but never set back to true.
 */
#include "app/modes/icehockey/EishockeyDateiTeile.h"

#include "app/shell/kinds/TurnierDateiTeile.h"
#include "app/shell/kinds/TurnierDokument.h"

#include "gantrel/base/KvDateiStream.h"

namespace eishockeydatei {

// The half-open range feld to feld + n decides. With n = 8, a pointer to feld + 3 gives 3, while
// null or feld + 8 gives -1.
long long Index(const Teilnehmer* t, const Teilnehmer* feld, size_t n) {
    if (!t || !feld || t < feld || t >= feld + n) return -1;
    return static_cast<long long>(t - feld);
}

void LeseVerweis(DateiLeser& l, Teilnehmer* feld, size_t n, Teilnehmer*& ziel) {
    long long i = -1;
    l >> i;
    if (!l.Ok()) return;
    // Only -1 to n - 1 is accepted: with n = 8, an 8 marks the reader as failed and leaves ziel as
    // it was, while -1 sets it to null.
    if (i < -1 || i >= static_cast<long long>(n)) {
        l.SetFehler();
        return;
    }
    ziel = i < 0 ? nullptr : &feld[i];
}

// Die fünf Kästen: Torlistenknopf, Torliste, Spiel, Heimtor dazu, Gasttor dazu.
void SchreibePartie(KvDateiStream& a, const DelPartie& p, const Teilnehmer* feld, size_t n, bool& ok) {
    a << p.Laeuft << p.Fertig << p.TrefferOffen << p.TrefferAuswahl << p.Overtime << p.Penalty
      << p.AnstossBekannt;
    for (int w : p.Drittel)
        a << w;
    a << p.ToreHeim << p.ToreGast << p.Status << Index(p.Heim, feld, n) << Index(p.Gast, feld, n)
      << p.TrefferKnopf << p.TrefferRechteck << p.Rechteck << p.BildRechteck1 << p.BildRechteck2 << p.Anstoss;
    turnierdatei::SchreibeTore(a, p.Treffer, ok);
}

void LesePartie(DateiLeser& l, DelPartie& p, Teilnehmer* feld, size_t n) {
    l >> p.Laeuft >> p.Fertig >> p.TrefferOffen >> p.TrefferAuswahl >> p.Overtime >> p.Penalty >>
        p.AnstossBekannt;
    for (int& w : p.Drittel)
        l >> w;
    l >> p.ToreHeim >> p.ToreGast >> p.Status;
    LeseVerweis(l, feld, n, p.Heim);
    LeseVerweis(l, feld, n, p.Gast);
    l >> p.TrefferKnopf >> p.TrefferRechteck >> p.Rechteck >> p.BildRechteck1 >> p.BildRechteck2 >> p.Anstoss;
    // Goals are read only while the reader is still valid, as their position in the stream depends
    // on all the fields before them.
    if (l.Ok() && !turnierdatei::LeseTore(l, p.Treffer, true)) l.SetFehler();
}

void SchreibePartien(KvDateiStream& a, const KvArray<DelPartie>& liste, const Teilnehmer* feld, size_t n,
                     bool& ok) {
    a << static_cast<long long>(liste.GetAnzahlElemente());
    for (long long m = 0; m < liste.GetAnzahlElemente(); ++m)
        SchreibePartie(a, liste[m], feld, n, ok);
}

void LesePartien(DateiLeser& l, KvArray<DelPartie>& liste, long long max, Teilnehmer* feld, size_t n) {
    long long anzahl = 0;
    // The count is checked against max and the minimum size of a game before the loop trusts it.
    if (!l.LeseAnzahl(anzahl, max, MinPartie)) return;
    for (long long m = 0; m < anzahl && l.Ok(); ++m) {
        DelPartie p;
        LesePartie(l, p, feld, n);
        if (l.Ok() && liste.AddElement(p) < 0) l.SetFehler();
    }
}

void SchreibeTeilnehmer(KvDateiStream& a, const Teilnehmer& t, bool listeZuerst, bool& ok) {
    a << t.Flag << t.IndexIcon;
    const KvStringW& erster = listeZuerst ? t.ImageListName : t.Name;
    const KvStringW& zweiter = listeZuerst ? t.Name : t.ImageListName;
    ok = TurnierDokument::SchreibeText(a, erster) && TurnierDokument::SchreibeText(a, zweiter) && ok;
    a.Write(t.Zaehler, sizeof(t.Zaehler));
}

void LeseTeilnehmer(DateiLeser& l, Teilnehmer& t, bool listeZuerst) {
    l >> t.Flag >> t.IndexIcon;
    if (listeZuerst)
        l >> t.ImageListName >> t.Name;
    else
        l >> t.Name >> t.ImageListName;
    l.LeseBlock(t.Zaehler, sizeof(t.Zaehler));
}

void SchreibeLegende(KvDateiStream& a, const KvArray<TabPtzLegende>& legende, bool& ok) {
    a << static_cast<long long>(legende.GetAnzahlElemente());
    for (long long i = 0; i < legende.GetAnzahlElemente(); ++i) {
        const TabPtzLegende& e = legende[i];
        // The write stands left of ok, so an earlier failure does not short-circuit it and this
        // text is still attempted.
        ok = TurnierDokument::SchreibeText(a, e.Bezeichnung) && ok;
        a << static_cast<unsigned long>(e.Farbe) << e.Platz;
    }
}

bool LeseLegende(DateiLeser& l, KvArray<TabPtzLegende>& legende) {
    constexpr long long MaxLegende = 256;
    long long anzahl = 0;
    if (!l.LeseAnzahl(anzahl, MaxLegende, MinText + 4 + 4)) return true;
    for (long long i = 0; i < anzahl && l.Ok(); ++i) {
        TabPtzLegende e;
        unsigned long farbe = 0;
        l >> e.Bezeichnung >> farbe >> e.Platz;
        // The colour was written as unsigned long, so it is read through a variable of that type
        // to take the same bytes, and only then converted.
        e.Farbe = static_cast<int>(farbe);
        if (l.Ok() && legende.AddElement(e) < 0) return false;
    }
    return true;
}

} // namespace eishockeydatei
