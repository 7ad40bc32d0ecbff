/*
 * Works on matches that hold games, which in turn hold sets: it fills new matches, finds them by
 * name, books or reopens sets and reads the set lines of an import. When a game or match is
 * decided is left to the SatzWertung passed in. Booking and reopening change only the sets, so
 * standings must be recounted afterwards. Both import readers share one routine and differ only in
 * how they find the match: by searching the rounds, or in an index filled beforehand by
 * Verzeichne.
 */
#include "app/shell/kinds/SatzSpiele.h"

#include "app/shell/kinds/ImportText.h"
#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/records/Teilnehmer.h"
#include "app/shell/standings/Platzierungsfolgen.h"
#include "app/shell/standings/Rangfolge.h"

#include <utility>

namespace satzspiele {

namespace {

const wchar_t* NameVon(const Teilnehmer* t) {
    // A missing participant and a missing name both become the empty string, so comparisons never
    // receive null.
    return t && t->Name.getData() ? t->Name.getData() : L"";
}

} // namespace

bool FuelleSpiele(SatzJgJRundenPartie& partie, int bestOf, int spiele) {
    // One game serves as the pattern: it gets bestOf sets once and is then appended spiele times.
    // With bestOf 5 and spiele 3 the match gains 3 games of 5 open sets each.
    SatzJgjSpiele spiel;
    SatzPartien satz;
    satz.Aktiv = true;
    for (int s = 0; s < bestOf; ++s)
        if (spiel.Saetze.AddElement(satz) < 0) return false;
    for (int g = 0; g < spiele; ++g)
        if (partie.Spiele.AddElement(spiel) < 0) return false;
    return true;
}

SatzWertung::Nachrechnung SchreibeStaende(const SatzWertung& w, SatzJgJRundenPartie& partie) {
    // ZaehleNeu zählt nur in eine Partie mit beiden Teilnehmern; ohne den Heimteilnehmer schreibt es allein
    // die Stände.
    Teilnehmer* heim = std::exchange(partie.Heim, nullptr);
    const SatzWertung::Nachrechnung n = w.ZaehleNeu(partie);
    partie.Heim = heim;
    return n;
}

SatzJgJRundenPartie* FindePartie(SatzJgJRunden* runden, int anzahl, const KvStringW& heim,
                                 const KvStringW& gast, int* runde) {
    using teilnehmername::GleicherName;
    using teilnehmername::OhneLeerzeichen;
    const KvStringW h = OhneLeerzeichen(heim);
    const KvStringW g = OhneLeerzeichen(gast);
    for (int r = 0; runden && r < anzahl; ++r) {
        KvArray<SatzJgJRundenPartie>& partien = runden[r].Partien;
        for (long long i = 0; i < partien.GetAnzahlElemente(); ++i)
            if (GleicherName(OhneLeerzeichen(NameVon(partien[i].Heim)), h) &&
                GleicherName(OhneLeerzeichen(NameVon(partien[i].Gast)), g)) {
                // Written only on a hit; without one the caller's value stays as it was.
                if (runde) *runde = r;
                return &partien[i];
            }
    }
    return nullptr;
}

void RechnePunkte(Teilnehmer& t, int sieg, int unentschieden) {
    // Overwrites the points instead of adding to them, so repeated calls do no harm. 3 wins and 1
    // draw at 2 and 1 points give 3 * 2 + 1 * 1 = 7.
    t.Zaehler[TzPunkte] = t.Zaehler[TzSiege] * sieg + t.Zaehler[TzUnentschieden] * unentschieden;
}

bool GehoertZu(const SatzJgJRundenPartie& partie, const SatzJgjSpiele& spiel, const SatzPartien& satz) {
    for (long long i = 0; i < partie.Spiele.GetAnzahlElemente(); ++i) {
        // Identity is the address, not the content: a copy of a game or set with the same values
        // does not belong.
        if (&partie.Spiele[i] != &spiel) continue;
        for (long long k = 0; k < spiel.Saetze.GetAnzahlElemente(); ++k)
            if (&spiel.Saetze[k] == &satz) return true;
        return false;
    }
    return false;
}

bool SchreibeSatz(const SatzWertung& w, SatzJgJRundenPartie& partie, SatzJgjSpiele& spiel, SatzPartien& satz,
                  int heim, int gast) {
    if (!partie.Heim || !partie.Gast || satz.SatzFertig || !GehoertZu(partie, spiel, satz)) return false;
    // GehoertZu has shown that spiel is an element of partie.Spiele, so the pointer difference is
    // its index. It is needed to find the same game in the copy, which has its own elements.
    const long long g = &spiel - &partie.Spiele[0];
    // Die Stände ohne diesen Satz an einer Kopie ohne Teilnehmer: so zählt die Wertung in keine Tabelle.
    SatzJgJRundenPartie ohne = partie;
    ohne.Heim = ohne.Gast = nullptr;
    // The set is not marked SatzFertig yet, so the recount leaves it out. Counting afresh also
    // keeps the test below from relying on old standings in the match.
    w.ZaehleNeu(ohne);
    // Ein entschiedenes Spiel nimmt keinen Satz mehr: er wäre einer zu viel.
    if (w.IstKomplett(ohne) || ohne.Spiele[g].Fertig) return false;
    satz.PunkteHeim = heim;
    satz.PunkteGast = gast;
    satz.SatzFertig = true;
    satz.SatzLaeuft = false;
    satz.Overtime = satz.Penalty = false;
    return true;
}

bool OeffneSaetzeNachEntscheidung(const SatzWertung& w, SatzJgjSpiele& spiel) {
    // Sets won so far by home and guest, in the order of the sets.
    int gewonnen[2] = {0, 0};
    bool geoeffnet = false;
    for (long long k = 0; k < spiel.Saetze.GetAnzahlElemente(); ++k) {
        SatzPartien& s = spiel.Saetze[k];
        if (!s.SatzFertig) continue;
        // Tested before the set is counted, so the deciding set itself stays booked. If two wins
        // decide, sets of 6:4, 6:3 and 2:6 reach 2:0 after the second, and the third is reopened.
        // Reopened sets add no win, so later booked ones are reopened too.
        if (w.IstSpielEntschieden(gewonnen[0], gewonnen[1])) {
            s.SatzFertig = s.SatzLaeuft = s.Overtime = s.Penalty = false;
            geoeffnet = true;
        } else if (s.PunkteHeim != s.PunkteGast) {
            ++gewonnen[s.PunkteHeim > s.PunkteGast ? 0 : 1];
        }
    }
    return geoeffnet;
}

void OrdneNachZaehlern(Tabellenreihe* reihen, Teilnehmer* feld, int n) {
    // Nur Zähler: die Grundlage braucht weder Spiele noch Werte.
    rangfolge::Grundlage grundlage;
    grundlage.feld = feld;
    grundlage.anzahl = n;
    rangfolge::Ordne(reihen, n, platzierungsfolgen::Satzmodus, grundlage);
}

namespace {

// Liest eine Satzzeile; finde(heim, gast) gibt ihre Partie.
template <class Finde>
bool LiesSatzzeileMit(importtext::Leser& l, Finde&& finde, Satzzeile& s, Satzfelder& f) {
    using namespace importtext;
    // Marken: Kommas hintereinander trennen wie eines, leere Felder gibt es nicht.
    const std::vector<std::wstring_view> z = FelderOhneLeere(l.Text());
    // A short line yields empty fields instead of reading past the end; the checks that follow
    // then deal with them.
    auto feld = [&z](size_t i) { return i < z.size() ? z[i] : std::wstring_view(); };
    s.Nummer = l.Nummer();
    s.Partie = finde(eingaberegeln::Name(Text(Trimme(feld(0), L" \""))),
                     eingaberegeln::Name(Text(Trimme(feld(1), L" \""))));
    // A match with an empty side is reported like a missing one; SchreibeSatz would take no set
    // for it either.
    if (!s.Partie || !s.Partie->Heim || !s.Partie->Gast) return l.Falsch(L"die Partie gibt es im Plan nicht");
    // These are views, not copies, usable only while the text of the line lives. The points are
    // passed on as text: s.Heim and s.Gast are not set here and must be filled in before
    // NimmSatzzeile.
    f = {feld(2), feld(3), Trimme(feld(4), L" \r")};
    s.Spiel = Ziffern(f.Spiel);
    s.Satz = Ziffern(f.Satz);
    return true;
}

} // namespace

bool LiesSatzzeile(importtext::Leser& l, SatzJgJRunden* runden, int anzahl, Satzzeile& s, Satzfelder& f) {
    return LiesSatzzeileMit(
        l,
        [&](const KvStringW& heim, const KvStringW& gast) { return FindePartie(runden, anzahl, heim, gast); },
        s, f);
}

void Verzeichne(SatzJgJRunden* runden, int anzahl, PartienVerzeichnis& v) {
    for (int r = 0; runden && r < anzahl; ++r) {
        KvArray<SatzJgJRundenPartie>& partien = runden[r].Partien;
        // The index holds pointers into the rounds' arrays, so it is valid only while those
        // matches stay in place.
        for (long long i = 0; i < partien.GetAnzahlElemente(); ++i)
            v.Trage(NameVon(partien[i].Heim), NameVon(partien[i].Gast), &partien[i]);
    }
}

bool LiesSatzzeile(importtext::Leser& l, const PartienVerzeichnis& v, Satzzeile& s, Satzfelder& f) {
    return LiesSatzzeileMit(
        l,
        [&](const KvStringW& heim, const KvStringW& gast) { return v.Finde(heim.getData(), gast.getData()); },
        s, f);
}

bool NimmSatzzeile(importtext::Leser& l, const Satzzeile& s, std::vector<Satzzeile>& saetze) {
    const KvStringW grund = eingaberegeln::Stand(s.Heim, s.Gast);
    // An empty reason means the score is acceptable. Otherwise the reason is reported for this
    // line and saetze stays unchanged.
    if (grund.getCount()) return l.Falsch(grund);
    // The line is only collected; the match it points to is not changed here.
    saetze.push_back(s);
    return true;
}

} // namespace satzspiele
