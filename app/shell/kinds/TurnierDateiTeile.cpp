/*
 * Writes and reads the building blocks that several tournament file formats share, from a single
 * participant up to the nested games, sets and goals of a match. The stream carries no field tags,
 * so each reader must take the fields in exactly the order its writer put them, and lists start
 * with their count as a long long. Writers report an oversized text by clearing ok and carry on,
 * so the caller has to check ok at the end. Readers that return bool use it for missing memory
 * only; a read error shows in the state of the DateiLeser, which the loops ask before each entry.
 */
#include "app/shell/kinds/TurnierDateiTeile.h"

#include "app/shell/kinds/TurnierDokument.h"

#include "gantrel/base/KvDateiStream.h"

#include <climits>
#include <vector>

namespace turnierdatei {

namespace {

// Upper bounds for the counts read from a file, handed to LeseAnzahl together with the smallest
// size of one entry.
constexpr long long MaxTore = 100000;
constexpr long long MaxLegende = 100000;

} // namespace

void SchreibeTeilnehmer(KvDateiStream& a, const Teilnehmer& t, bool& ok) {
    // The call stands left of && so that the text is still written when ok was already false; the
    // other way round, later fields would be skipped.
    ok = TurnierDokument::SchreibeText(a, t.Name) && ok;
    a << t.Flag << t.IndexIcon;
    ok = TurnierDokument::SchreibeText(a, t.ImageListName) && ok;
    // The counters go out as one raw block, so their number and their size in memory are part of
    // the file format.
    a.Write(t.Zaehler, 8 * sizeof(int));
}

void LeseTeilnehmer(DateiLeser& l, Teilnehmer& t) {
    l >> t.Name >> t.Flag >> t.IndexIcon >> t.ImageListName;
    l.LeseBlock(t.Zaehler, 8 * sizeof(int));
}

void SchreibeTore(KvDateiStream& a, const KvArray<Trefferliste>& tore, bool& ok) {
    a << static_cast<long long>(tore.GetAnzahlElemente());
    for (long long i = 0; i < tore.GetAnzahlElemente(); ++i) {
        const Trefferliste& t = tore[i];
        a << t.Eigentor << t.Elfmeter << t.Nachspielzeit << t.ZeilenBox << t.LoeschBox;
        // If Torschuetze is refused, Minute is not written either. With ok false the output has
        // lost its field order and must be discarded.
        ok = TurnierDokument::SchreibeText(a, t.Torschuetze) && TurnierDokument::SchreibeText(a, t.Minute) && ok;
        a << t.Seite << t.StandHeim << t.StandGast;
    }
}

void SchreibeLegende(KvDateiStream& a, const KvArray<TabPtzLegende>& legende, bool& ok) {
    a << static_cast<long long>(legende.GetAnzahlElemente());
    for (long long i = 0; i < legende.GetAnzahlElemente(); ++i) {
        const TabPtzLegende& e = legende[i];
        ok = TurnierDokument::SchreibeText(a, e.Bezeichnung) && ok;
        a << e.Platz << static_cast<unsigned long>(e.Farbe);
    }
}

void SchreibeDatum(KvDateiStream& a, const tm& z) {
    a << z.tm_year << z.tm_mon << z.tm_mday << z.tm_hour << z.tm_min;
}

void LeseDatum(DateiLeser& l, tm& z) {
    z = tm{};
    l >> z.tm_year >> z.tm_mon >> z.tm_mday >> z.tm_hour >> z.tm_min;
}

void SchreibeSatz(KvDateiStream& a, const SatzPartien& s, bool& ok, bool ganzeZeit) {
    a << s.SatzLaeuft << s.SatzFertig << s.TrefferOffen << s.TrefferAuswahl << s.Overtime << s.Penalty << s.Aktiv
      << s.AnstossBekannt << s.PunkteHeim << s.PunkteGast << s.TrefferKnopf << s.TrefferRechteck << s.SatzBox
      << s.BildRechteck1 << s.BildRechteck2;
    ok = TurnierDokument::SchreibeText(a, s.Heim) && TurnierDokument::SchreibeText(a, s.Gast) && ok;
    // The file holds no hint at this point which form was used: nine int or five. SchreibeSatz and
    // LeseSatz must be given the same ganzeZeit, or everything behind the time is read from the
    // wrong place.
    if (ganzeZeit)
        a << s.Anstoss;
    else
        SchreibeDatum(a, s.Anstoss);
    SchreibeTore(a, s.Treffer, ok);
}

bool LeseSatz(DateiLeser& l, SatzPartien& s, bool ganzeZeit) {
    l >> s.SatzLaeuft >> s.SatzFertig >> s.TrefferOffen >> s.TrefferAuswahl >> s.Overtime >> s.Penalty >>
        s.Aktiv >> s.AnstossBekannt >> s.PunkteHeim >> s.PunkteGast >> s.TrefferKnopf >> s.TrefferRechteck >>
        s.SatzBox >> s.BildRechteck1 >> s.BildRechteck2 >> s.Heim >> s.Gast;
    if (ganzeZeit)
        l >> s.Anstoss;
    else
        LeseDatum(l, s.Anstoss);
    return LeseTore(l, s.Treffer);
}

bool LeseTore(DateiLeser& l, KvArray<Trefferliste>& tore) {
    long long anzahl = 0;
    l.LeseAnzahl(anzahl, MaxTore, MinTor);
    // Room is made before the first AddElement; a count of 0 needs none and passes.
    if (!ReserviereFuer(tore, anzahl)) return false;
    for (long long i = 0; i < anzahl && l.Ok(); ++i) {
        Trefferliste t;
        l >> t.Eigentor >> t.Elfmeter >> t.Nachspielzeit >> t.ZeilenBox >> t.LoeschBox >> t.Torschuetze >>
            t.Minute >> t.Seite >> t.StandHeim >> t.StandGast;
        // Jeder Stand bleibt lesbar: Ergebnisimporte nehmen jede Zahl, der Tordialog fünf Ziffern, und das
        // Löschen eines Tors senkt die Stände dahinter. "+" hält an der Grenze der Eingabe an.
        if (l.Ok() && tore.AddElement(t) < 0) return false;
    }
    // Also reached after a read error, which ends the loop early without appending the half-read
    // goal. The caller must therefore ask l.Ok() besides this result.
    return true;
}

bool LeseLegende(DateiLeser& l, KvArray<TabPtzLegende>& legende) {
    long long anzahl = 0;
    l.LeseAnzahl(anzahl, MaxLegende, MinLegende);
    for (long long i = 0; i < anzahl && l.Ok(); ++i) {
        TabPtzLegende e;
        l >> e.Bezeichnung >> e.Platz;
        e.Farbe = LeseFarbe(l);
        // An entry is appended only if all its fields, including the colour, were read.
        if (l.Ok() && legende.AddElement(e) < 0) return false;
    }
    return true;
}

int LeseFarbe(DateiLeser& l) {
    // Must stay the type that SchreibeLegende writes; the conversion to int happens only after
    // reading.
    unsigned long farbe = 0;
    l >> farbe;
    return static_cast<int>(farbe);
}

void LeseVerweis(DateiLeser& l, Teilnehmer* feld, int n, Teilnehmer*& ziel) {
    int index = -1;
    // If LeseIndex fails, ziel keeps its old value. The access to feld relies on LeseIndex
    // accepting nothing from n upwards.
    if (l.LeseIndex(index, n)) ziel = index < 0 ? nullptr : &feld[index];
}

// Marks each participant that a row points to. With n rows, none pointing outside feld and none
// repeating a participant, every participant has exactly one row. For n = 3, rows pointing to 2,
// 0, 1 pass, while 2, 0, 2 fail at the third row. With n = 0 and both pointers set the result is
// true.
bool JedeZeileEinTeilnehmer(const Tabellenreihe* reihen, const Teilnehmer* feld, int n) {
    if (!reihen || !feld || n < 0) return false;
    std::vector<bool> gesehen(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const Teilnehmer* t = reihen[i].Tln;
        // The range test has to come before gesehen[t - feld], which would otherwise be indexed
        // outside its n entries.
        if (!t || t < feld || t >= feld + n || gesehen[t - feld]) return false;
        gesehen[t - feld] = true;
    }
    return true;
}

// Holds the same fields as SchreibeTeilnehmer in a different order, so only LeseSatzTeilnehmer can
// read it back.
void SchreibeSatzTeilnehmer(KvDateiStream& a, const Teilnehmer& t, bool& ok) {
    a << t.Flag << t.IndexIcon;
    ok = TurnierDokument::SchreibeText(a, t.Name) && TurnierDokument::SchreibeText(a, t.ImageListName) && ok;
    a.Write(t.Zaehler, sizeof(t.Zaehler));
}

void LeseSatzTeilnehmer(DateiLeser& l, Teilnehmer& t) {
    l >> t.Flag >> t.IndexIcon >> t.Name >> t.ImageListName;
    l.LeseBlock(t.Zaehler, sizeof(t.Zaehler));
}

void SchreibeSpiele(KvDateiStream& a, const KvArray<SatzJgjSpiele>& spiele, bool& ok, bool ganzeZeit) {
    a << static_cast<long long>(spiele.GetAnzahlElemente());
    for (long long g = 0; g < spiele.GetAnzahlElemente(); ++g) {
        const SatzJgjSpiele& spiel = spiele[g];
        a << spiel.Fertig << spiel.SaetzeHeim << spiel.SaetzeGast << spiel.Rechteck
          << static_cast<long long>(spiel.Saetze.GetAnzahlElemente());
        for (long long s = 0; s < spiel.Saetze.GetAnzahlElemente(); ++s)
            SchreibeSatz(a, spiel.Saetze[s], ok, ganzeZeit);
    }
}

bool LeseSpiele(DateiLeser& l, KvArray<SatzJgjSpiele>& spiele, int maxSpiele, int maxSaetze, bool ganzeZeit) {
    // Ein Satz mit ganzem tm hat neun int statt fünf.
    const size_t minSatz = ganzeZeit ? MinSatz - 5 * 4 + 36 : MinSatz;
    long long anzahl = 0;
    l.LeseAnzahl(anzahl, maxSpiele, MinSatzSpiel);
    if (!ReserviereFuer(spiele, anzahl)) return false;
    for (long long g = 0; g < anzahl && l.Ok(); ++g) {
        // The game is appended empty and then filled in place. The reference stays valid during
        // the pass because only spiel.Saetze grows in it, not spiele.
        const long long neu = spiele.AddElement(SatzJgjSpiele());
        if (neu < 0) return false;
        SatzJgjSpiele& spiel = spiele[neu];
        long long saetze = 0;
        l >> spiel.Fertig >> spiel.SaetzeHeim >> spiel.SaetzeGast >> spiel.Rechteck;
        // minSatz is 8 + 8 + 80 + 2 + 2 + 20 + 8 = 128 bytes with the short time, and 128 - 20 +
        // 36 = 144 with ganzeZeit.
        l.LeseAnzahl(saetze, maxSaetze, minSatz);
        if (!ReserviereFuer(spiel.Saetze, saetze)) return false;
        for (long long s = 0; s < saetze && l.Ok(); ++s) {
            // Index s is the set just added, because the list of a newly added game starts empty.
            if (spiel.Saetze.AddElement(SatzPartien()) < 0 || !LeseSatz(l, spiel.Saetze[s], ganzeZeit)) return false;
            // LeseSatz leaves both flags as stored, so this correction applies only to sets read
            // through LeseSpiele.
            if (spiel.Saetze[s].SatzFertig) spiel.Saetze[s].SatzLaeuft = false;
        }
    }
    return true;
}

} // namespace turnierdatei
