// Beschädigte Dateien über jede Dateiart, die das Programm liest: je Art eine gut gefüllte Datei (Namen,
// Ergebnisse, laufende Spiele, wo billig Playoffs und Sätze), gebaut über die Operationen des Dokuments, dann
// die Varianten des Schadenslaufs (tests/support/KvSchadenLauf.h). Jede Variante wird abgelehnt und lässt das
// Dokument, wie es war, oder sie öffnet, und zweimal gespeichert gibt sie dieselben Bytes. Feste Saat und
// wenige Varianten im CI; von Hand KV_SCHADEN_SAAT, KV_SCHADEN_ANZAHL (KV_SCHADEN_ART und KV_SCHADEN_NUMMER
// für eine Art und eine Variante); KV_SCHADEN_BILANZ=1 schreibt je Art die Bilanz, =2 dazu jede angenommene
// Variante mit ihrem Befund.
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/freeform/IndividuellAnmeldung.h"
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/modes/groups/GruppenAnmeldung.h"
#include "app/modes/groups/GruppenTurnierDok.h"
#include "app/modes/groups/SatzGrpAnmeldung.h"
#include "app/modes/groups/SatzGrpDok.h"
#include "app/modes/icehockey/ChlDok.h"
#include "app/modes/icehockey/EishockeyGruppeDok.h"
#include "app/modes/icehockey/EishockeyRundenDok.h"
#include "app/modes/icehockeyleague/DELAnmeldung.h"
#include "app/modes/icehockeyleague/DELDok.h"
#include "app/modes/knockout/KOAnmeldung.h"
#include "app/modes/knockout/KOTurnierDok.h"
#include "app/modes/knockout/xWeiterAnmeldung.h"
#include "app/modes/knockout/xWeiterDoc.h"
#include "app/modes/leaguephase/CL8Anmeldung.h"
#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "app/modes/roundrobin/JgJAnmeldung.h"
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/modes/roundrobin/SatzJgJAnmeldung.h"
#include "app/modes/roundrobin/SatzJgJDok.h"
#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RndHRDok.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/modes/rounds/SatzTurnierDok.h"
#include "app/openliga/OpenligaAnmeldung.h"
#include "app/openliga/OpenligaDok.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/kinds/TurnierDokument.h"
#include "tests/app/modes/groups/GruppenTestHilfe.h"
#include "tests/app/modes/leaguephase/CL8TestHilfe.h"
#include "tests/support/KvArtRundweg.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvSchadenLauf.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include "gantrel/base/KvDateiStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using kvtest::TempOrdner;
using kvtest::TestUmgebung;

// Tore, die nach einer Partie aussehen: nie gleich, damit auch K.-o.-Spiele entschieden sind.
int Heim(int i) {
    // For i from 0 up, (i * 5) % 4 is the same as i % 4, so the home score runs 1, 2, 3, 4 and
    // starts again.
    return 1 + (i * 5) % 4;
}
// Together with Heim this gives a cycle of four results: 1:3, 2:0, 3:0, 4:1 for i = 0 to 3, then
// the same again. The 3 added when Heim is 1 and the fixed 0 when Heim is 2 are what keep the two
// sides apart. Whoever changes one of the two functions must check the four pairs again, since the
// knockout fillers derive the winner from Heim(m) > Gast(m).
int Gast(int i) {
    return Heim(i) == 2 ? 0 : (i * 3) % 2 + (Heim(i) > 2 ? 0 : 3);
}
// Counts from 1 for the reader: L"G" with i = 0 gives G1. Within one prefix the names are unique,
// which matters to the fillers that place participants by name.
KvStringW Name(const wchar_t* vor, int i) {
    return KvStringW((vor + std::to_wstring(i + 1)).c_str());
}

// ---------------------------------------------------------------------------------------------- Füllen

bool FuelleJgJ(TurnierDokument& dok, TestUmgebung&, const TempOrdner&) {
    // The cast by reference throws std::bad_cast if the slot of the table entry creates another
    // document type, so a wrong pairing of slot and filler in Arten fails loudly instead of
    // filling nothing.
    auto& d = dynamic_cast<JgJTurnierDok&>(dok);
    ModusEinstellungen e;
    e.Modus = JgJTurnierDok::ModusHinRueck;
    e.AnzahlTeilnehmer = 6;
    e.PunkteSieg = 3;
    e.PunkteUnentschieden = 1;
    e.Titel = L"Schaden";
    KvArray<KvStringW> namen;
    for (int i = 0; i < e.AnzahlTeilnehmer; ++i)
        namen.AddElement(KvStringW(kvtest::WegNamen[i]));
    if (!d.ErstelleNeu(e, &namen)) return false;
    // The first two thirds get a result and the rest stays open; of 30 matches that is 0 to 19.
    // For i = 6, 13, ... the two closing flags are swapped, so the file holds both kinds of
    // entered match.
    for (int i = 0; i < d.GetAnzahlPartien() * 2 / 3; ++i)
        d.SetzeErgebnis(d.GetPartie(i), Heim(i), Gast(i), i % 7 != 6, i % 7 == 6);
    return true;
}

bool FuelleSatzJgJ(TurnierDokument& dok, TestUmgebung& u, const TempOrdner&) {
    auto& d = dynamic_cast<SatzJgJDok&>(dok);
    // This filler works on the settings inside the environment itself, by reference, where the
    // others fill a local object. GuteDatei creates a new environment per call, so the changes do
    // not reach the next kind.
    ModusEinstellungen& e = u.Einstellungen;
    e.Modus = SatzJgJDok::Modus;
    e.AnzahlTeilnehmer = 5;
    e.SatzBestOf = 3;
    e.SpieleProPartie = 2;
    e.PunkteSieg = 2;
    e.Titel = L"Schaden";
    if (!d.ErstelleNeu(e)) return false;
    for (int i = 0; i < e.AnzahlTeilnehmer; ++i)
        d.BenenneTeilnehmer(d.GetTeilnehmer(i), kvtest::WegNamen[i]);
    // The last round stays without sets, so that the file also holds untouched matches.
    for (int r = 0; r + 1 < d.GetAnzahlRunden(); ++r)
        for (long long j = 0; j < d.GetRunde(r)->Partien.GetAnzahlElemente(); ++j) {
            // The pointers lead straight into the arrays of the document and are handed back to
            // SetzeSatz, which is told by them which set is meant.
            SatzJgJRundenPartie* p = &d.GetRunde(r)->Partien[j];
            for (long long k = 0; k < p->Spiele.GetAnzahlElemente(); ++k)
                for (int t = 0; t < 2; ++t) {
                    // Exactly one set per match of the second round is left running: the second
                    // set of its second game. All the others entered here are finished.
                    const bool laeuft = r == 1 && k == 1 && t == 1;
                    // The first side wins both sets, from 11:4 for k = 0, t = 0 up to 11:6 for k =
                    // 1, t = 1. Two sets decide a best of three, so the third is not touched.
                    d.SetzeSatz(p, &p->Spiele[k], &p->Spiele[k].Saetze[t], 11, 4 + t + static_cast<int>(k),
                                laeuft ? SatzJgJDok::Satzstand::Laeuft : SatzJgJDok::Satzstand::Fertig);
                }
        }
    return true;
}

bool FuelleGruppen(TurnierDokument& dok, TestUmgebung&, const TempOrdner&) {
    auto& d = dynamic_cast<GruppenTurnierDok&>(dok);
    if (!d.ErstelleNeu(grptest::Einstellungen(2, 4))) return false;
    for (int i = 0; i < d.GetAnzahlTeilnehmer(); ++i)
        d.BenenneTeilnehmer(d.GetTeilnehmer(i), Name(L"G", i));
    // The last two matches stay open, and i = 4, 9, ... are entered with the two flags swapped.
    for (int i = 0; i < d.GetAnzahlPartien() - 2; ++i)
        d.SetzeErgebnis(d.GetPartie(i), Heim(i), Gast(i), i % 5 != 4, i % 5 == 4);
    return true;
}

// Ein Wirt hält den Code seiner K.-o.-Phase in seiner Datei (4: Hin- und Rückrunden).
bool FuelleGruppenMitPhase(TurnierDokument& dok, TestUmgebung& u, const TempOrdner& o) {
    if (!FuelleGruppen(dok, u, o)) return false;
    // The code is set after filling, so the groups, names and results are the same as in the plain
    // group file and the two kinds differ by this one value.
    dok.SetKoArt(4);
    return true;
}

bool FuelleSatzGrp(TurnierDokument& dok, TestUmgebung&, const TempOrdner&) {
    auto& d = dynamic_cast<SatzGrpDok&>(dok);
    ModusEinstellungen e;
    e.Modus = SatzGrpDok::Modus;
    e.AnzahlGruppen = 2;
    e.TeilnehmerProGruppe = 3;
    e.AnzahlTeilnehmer = 6;
    e.SatzBestOf = 3;
    e.SpieleProPartie = 2;
    e.PunkteSieg = 2;
    e.PunkteUnentschieden = 1;
    e.Titel = L"Schaden";
    if (!d.ErstelleNeu(e)) return false;
    for (int i = 0; i < d.GetAnzahlTeilnehmer(); ++i)
        d.BenenneTeilnehmer(d.GetTeilnehmer(i), Name(L"S", i));
    for (int g = 0; g < d.GetAnzahlGruppen(); ++g) {
        KvArray<SatzJgJRundenPartie>& partien = d.GetGruppenRunde(g)->Partien;
        // With j + 1 in the condition the last match of each group stays empty; a group without
        // matches is skipped without the index going below zero.
        for (long long j = 0; j + 1 < partien.GetAnzahlElemente(); ++j)
            for (int k = 0; k < d.GetAnzahlSpiele(); ++k)
                for (int t = 0; t < 2; ++t) {
                    // Fetched anew for each set, so no pointer from before a SetzeSatz call is
                    // used after it.
                    SatzJgjSpiele* sp = &partien[j].Spiele[k];
                    // The condition does not look at g, so each of the two groups gets one running
                    // set of its own, in the second game of its second match.
                    const bool laeuft = j == 1 && k == 1 && t == 1;
                    d.SetzeSatz(&partien[j], sp, &sp->Saetze[t], 11, 3 + t + g,
                                laeuft ? SatzGrpDok::Satzstand::Laeuft : SatzGrpDok::Satzstand::Fertig);
                }
    }
    return true;
}

bool FuelleLigaphase(TurnierDokument& dok, TestUmgebung&, const TempOrdner&) {
    auto& d = dynamic_cast<CL8SPTurnierDok&>(dok);
    if (!d.ErstelleNeu(cl8test::Einstellungen(), true)) return false;
    for (int i = 0; i < CL8SPTurnierDok::AnzahlTeilnehmer; ++i)
        d.BenenneTeilnehmer(d.GetTeilnehmer(i), Name(L"T", i));
    // The last two matchdays stay open, and on the earlier ones just the matches with an even
    // number are played, so played and open matches stand side by side within a day.
    for (int tag = 0; tag < CL8SPTurnierDok::AnzahlSpieltage - 2; ++tag)
        for (int nr = 0; nr < CL8SPTurnierDok::PartienProTag; nr += 2) {
            // A running number across the matchdays, so the scores go on from day to day instead
            // of starting again with each day.
            const int i = tag * CL8SPTurnierDok::PartienProTag + nr;
            // Match 2 of each filled day is entered with the flags the other way round from the
            // rest.
            d.SetzeErgebnis(d.GetPartie(tag, nr), Heim(i), Gast(i), nr != 2, nr == 2);
        }
    return true;
}

bool FuelleRnd(TurnierDokument& dok, TestUmgebung& u, const TempOrdner&) {
    auto& d = dynamic_cast<RndDok&>(dok);
    ModusEinstellungen e;
    e.Modus = RndDok::Modus;
    e.FeldGroesse = 8;
    e.Titel = L"Schaden";
    // One prepared yes is at hand while ErstelleNeu runs. The list is emptied right after it, so
    // no leftover answer can slip into a later question of this filler.
    u.Antworten.assign(1, IDYES);
    if (!d.ErstelleNeu(e)) return false;
    u.Antworten.clear();
    for (int i = 0; i < 8; ++i) {
        d.AddTeilnehmer(Name(L"R", i));
        // Two neighbours in the list meet in the first round: i / 2 is the pairing and 1 + i % 2
        // the side. For i = 5 that is pairing 2, side 2. The name must be the one just added.
        d.SetzePlatz(0, i / 2, 1 + i % 2, Name(L"R", i));
    }
    // Viertelfinale ganz, im Halbfinale eins nach Entscheidung, eins per Los.
    for (int m = 0; m < d.GetAnzahlPartien(0); ++m)
        d.TrageErgebnisEin(0, m, Heim(m), Gast(m), RndEntscheidung::Normal, Heim(m) > Gast(m));
    if (d.GetAnzahlRunden() > 1) {
        // A draw needs the kind of decision, and the last argument names who goes through, as in
        // the loop above where it is Heim(m) > Gast(m). Here 1:1 goes to the home side and, in the
        // next line, 2:2 to the away side, so both values of the flag get into the file together
        // with both special decisions.
        d.TrageErgebnisEin(1, 0, 1, 1, RndEntscheidung::Entscheidung, true);
        d.TrageErgebnisEin(1, 1, 2, 2, RndEntscheidung::Los, false);
    }
    return true;
}

bool FuelleRndHR(TurnierDokument& dok, TestUmgebung&, const TempOrdner&) {
    auto& d = dynamic_cast<RndHRDok&>(dok);
    ModusEinstellungen e;
    e.Modus = RndHRDok::Modus;
    e.FeldGroesse = 8;
    e.TabellenOption = RndHRDok::AuswaertsDoppelt;
    e.Titel = L"Schaden";
    if (!d.ErstelleNeu(e)) return false;
    for (int n = 0; n < d.GetAnzahlTeilnehmer(); ++n)
        d.BenenneTeilnehmer(n, Name(L"H", n));
    // The score index m + r shifts by one between the two entries, so the same match number does
    // not repeat its score: match 0 has 1:3 in entry 0 and 2:0 in entry 1. The bound on
    // GetAnzahlRunden keeps the loop valid if fewer entries exist.
    for (int r = 0; r < 2 && r < d.GetAnzahlRunden(); ++r)
        for (int m = 0; m < static_cast<int>(d.GetRunde(r)->Partien.size()); ++m)
            d.TrageErgebnisEin(r, m, Heim(m + r), Gast(m + r), RndEntscheidung::Normal,
                               Heim(m + r) > Gast(m + r));
    // The third entry gets a single draw that is settled by a decision, with the flag against the
    // home side. It comes after the loop, once the first two entries are complete.
    if (d.GetAnzahlRunden() > 2) d.TrageErgebnisEin(2, 0, 1, 1, RndEntscheidung::Entscheidung, false);
    return true;
}

bool FuelleSatzTurnier(TurnierDokument& dok, TestUmgebung&, const TempOrdner&) {
    auto& d = dynamic_cast<SatzTurnierDok&>(dok);
    ModusEinstellungen e;
    e.Modus = SatzTurnierDok::Modus;
    e.FeldGroesse = 8;
    e.SatzBestOf = 3;
    e.Titel = L"Schaden";
    if (!d.ErstelleNeu(e)) return false;
    for (int i = 0; i < 8; ++i) {
        d.AddTeilnehmer(Name(L"S", i));
        d.SetzePlatz(0, i / 2, 1 + i % 2, Name(L"S", i));
    }
    // Even pairings end after two sets, for example 11:5 and 11:9 for m = 0. Odd ones lose the
    // second set 4:9 and need a third, 11:7. So the file holds both lengths a best of three can
    // have.
    for (int m = 0; m < d.GetAnzahlPartien(0); ++m) {
        d.TrageSatzEin(0, m, 0, 11, 5 + m);
        d.TrageSatzEin(0, m, 1, m % 2 ? 4 : 11, 9);
        if (m % 2) d.TrageSatzEin(0, m, 2, 11, 7);
    }
    // A running set in the next round, entered after the first round is complete so that the
    // pairing can have its players by then.
    if (d.GetAnzahlRunden() > 1) d.SetzeSatzLaufend(1, 0, 0, 6, 4);
    return true;
}

// Ein doppelter Baum mit Freilos, gestartet und zum Teil gespielt; als K.-o.-Phase derselbe Baum mit Marke.
bool FuelleKO(TurnierDokument& dok, TestUmgebung& u, const TempOrdner&) {
    auto& d = dynamic_cast<KOTurnierDok&>(dok);
    ModusEinstellungen e;
    e.Modus = KOTurnierDok::ModusDoppelt;
    e.FeldGroesse = 8;
    e.TabellenTyp = 3;
    e.Titel = L"Schaden";
    u.Antworten.assign(1, IDYES);
    if (!d.ErstelleNeu(e)) return false;
    u.Antworten.clear();
    // The names are set before Starte. Index 5 gets the marker for a bye instead of K6, so the
    // tree contains a pairing that is not played out by two named participants.
    for (int i = 0; i < d.GetAnzahlTeilnehmer(); ++i)
        d.SetTeilnehmerName(i, i == 5 ? KvStringW(KOTurnierDok::Freilos) : Name(L"K", i));
    if (!d.Starte()) return false;
    int gespielt = 0;
    // Several passes are made because a match may become enterable through a result entered
    // earlier. Finished matches are skipped, so none is overwritten or counted twice, and counting
    // stops at nine, which leaves part of the tree unplayed.
    for (int runde = 0; runde < 3; ++runde)
        for (int m = 0; m < d.GetAnzahlPartien() && gespielt < 9; ++m)
            if (d.KannErgebnisEintragen(m) && !d.GetPartie(m)->Fertig &&
                d.TrageErgebnisEin(m, Heim(m), Gast(m)) == KOTurnierDok::Eingetragen)
                ++gespielt;
    // A started tree without a single result counts as a failed filling, so the run does not go on
    // with a poor file unnoticed.
    return gespielt > 0;
}

bool FuelleKOPhase(TurnierDokument& dok, TestUmgebung& u, const TempOrdner& o) {
    // The mark must be set before FuelleKO creates the tree. It is the one of KOTurnierDok, not
    // the one AlsPhase sets through the base class.
    dynamic_cast<KOTurnierDok&>(dok).SetKOPhase(true);
    return FuelleKO(dok, u, o);
}

bool FuelleXWeiter(TurnierDokument& dok, TestUmgebung&, const TempOrdner&) {
    auto& d = dynamic_cast<xWeiterDoc&>(dok);
    ModusEinstellungen e;
    e.Modus = xWeiterDoc::Modus;
    e.FeldGroesse = 16;
    e.ZweiSiege = true;
    e.Titel = L"Schaden";
    if (!d.ErstelleNeu(e)) return false;
    for (int i = 0; i < d.GetAnzahlTeilnehmer(); ++i)
        d.BenenneTeilnehmer(i, Name(L"X", i));
    for (int m = 0; m < d.GetAnzahlPartien(); ++m) {
        for (int seite = 1; seite <= 2; ++seite) {
            // The free members are asked for again for each side, because the name placed on side
            // 1 must not be offered for side 2. If nobody is free or the name is not found, the
            // field stays as it is and the filler goes on.
            KvArray<int> frei;
            d.FreieMitglieder(d.GruppeVonPartie(m), frei);
            KvStringW name;
            if (frei.GetAnzahlElemente() > 0 && d.GetTeilnehmerName(frei[0], name))
                d.SetzeFeld(m, seite, name);
        }
        // Matches 2, 5, 8, ... stay without a result, though their fields are filled.
        if (m % 3 != 2) d.TrageErgebnisEin(m, Heim(m), Gast(m));
    }
    return true;
}

bool FuelleOpenliga(TurnierDokument& dok, TestUmgebung&, const TempOrdner& o) {
    auto& d = dynamic_cast<OpenligaDok&>(dok);
    // This kind is not created by ErstelleNeu: a prepared plan is written to disk and opened
    // through the document's own reader, then results are added on top. The good file is therefore
    // what the document saves, not the plan itself.
    const std::vector<unsigned char> b = kvtest::OpenligaStartplan();
    const std::wstring pfad = o.Datei(L"start.kvt");
    if (!kvtest::SchreibeDatei(pfad, b.data(), b.size()) || d.OnOpenDokument(pfad.c_str()) != 1) return false;
    for (int tag = 0; tag < d.GetAnzahlSpieltage(); ++tag)
        for (int nr = 0; nr < 3; ++nr) {
            // The outcome is a cast from 0 to 4, and the sum of day and match number makes it
            // wander: day 0 has 0, 1, 2 and day 1 has 1, 2, 3. The enumeration must keep values
            // for this range if it is changed.
            const auto ausgang = static_cast<OpenligaDok::Ausgang>((tag + nr) % 5);
            d.SetzeErgebnis(d.GetPartie(tag, nr), Heim(nr + tag), Gast(nr + tag), ausgang, nr % 2 == 0);
        }
    return true;
}

// Score for the ice hockey fillers. Fertig and Laeuft are always opposites here, so an entry made
// with it is either finished or running. The function of the same name further down takes a text
// first and builds findings.
DelStand Stand(int i, bool fertig = true) {
    DelStand st;
    st.Heim = Heim(i);
    st.Gast = Gast(i);
    st.Fertig = fertig;
    st.Laeuft = !fertig;
    return st;
}

bool FuelleDEL(TurnierDokument& dok, TestUmgebung& u, const TempOrdner&) {
    auto& d = dynamic_cast<DELDok&>(dok);
    u.Antworten = {IDYES};
    ModusEinstellungen e = kvtest::EishockeyLiga(4, L"Schaden");
    e.BestOfPlayoff = 5;
    if (!d.ErstelleNeu(e)) return false;
    for (int i = 0; i < d.GetAnzahlTeams(); ++i)
        d.BenenneMitPlayoffs(i, KvStringW(kvtest::WegNamen[i]));
    // The last two matchdays stay open and all of matchday 3 is entered as running.
    for (int tag = 0; tag + 2 < d.GetAnzahlSpieltage(); ++tag)
        for (int m = 0; m < d.GetSpieleProSpieltag(); ++m)
            d.TrageStandEin(tag, m, Stand(tag + m, tag != 3));
    // Eine Serie der ersten Playoff-Runde mit einem fertigen und einem laufenden Spiel.
    const Teilnehmer* a = d.GetTeam(0);
    // Both teams are read after the renaming above, because SetzeSerie finds its pair by name.
    const Teilnehmer* b = d.GetTeam(1);
    int stufe = 1;
    // Looks for the first stage from 1 on that has any series at all. The bound is tested first,
    // so GetStufe is not called past the end; the return below tests it again for the case that no
    // stage had one.
    while (stufe < DELDok::AnzahlStufen && d.GetStufe(stufe)->Serien.GetAnzahlElemente() == 0)
        ++stufe;
    // The order of the chain counts: the series gets its two teams before its games get scores.
    // Game 0 is finished with 1:3, game 1 is running at 2:0. If any step fails, the filling as a
    // whole has failed.
    return stufe < DELDok::AnzahlStufen && d.SetzeSerie(stufe, 0, a->Name, b->Name) &&
           d.TrageSerienStandEin(stufe, 0, 0, Stand(0)) &&
           d.TrageSerienStandEin(stufe, 0, 1, Stand(1, false));
}

bool FuelleChl(TurnierDokument& dok, TestUmgebung& u, const TempOrdner&) {
    auto& d = dynamic_cast<ChlDok&>(dok);
    u.Antworten = {IDYES};
    if (!d.ErstelleNeu(kvtest::Ligaphase(6), true)) return false;
    for (int i = 0; i < d.GetAnzahlTeams(); ++i)
        d.BenenneTeilnehmer(i, KvStringW(kvtest::WegNamen[i]));
    // The last matchday stays open. Half the number of teams is the number of matches per day, so
    // six teams give m = 0 to 2.
    for (int tag = 0; tag + 1 < d.GetAnzahlSpieltage(); ++tag)
        for (int m = 0; m < d.GetAnzahlTeams() / 2; ++m)
            d.SetzeErgebnis(tag, m, Heim(tag + m), Gast(tag + m), m == 1, m == 2 && Heim(tag) == Gast(tag));
    return true;
}

bool FuelleEishockeyGruppe(TurnierDokument& dok, TestUmgebung&, const TempOrdner&) {
    auto& d = dynamic_cast<EishockeyGruppeDok&>(dok);
    if (!d.ErstelleNeu(kvtest::EishockeyGruppen(2, 4))) return false;
    // Eight names over two groups of four: i = 6 is group 1, place 2. The numbers must fit the 2
    // and 4 passed to ErstelleNeu.
    for (int i = 0; i < 8; ++i)
        d.SetTeilnehmerName(i / 4, i % 4, Name(L"G", i));
    // In each group the last match stays open and match 2 is running.
    for (int g = 0; g < d.GetAnzahlGruppen(); ++g)
        for (int m = 0; m + 1 < d.GetSpieleProGruppe(); ++m)
            d.TrageStandEin(g, m, Stand(g + m, m != 2));
    return true;
}

bool FuelleEishockeyGruppeMitPhase(TurnierDokument& dok, TestUmgebung& u, const TempOrdner& o) {
    if (!FuelleEishockeyGruppe(dok, u, o)) return false;
    dok.SetKoArt(2);
    return true;
}

bool FuelleEishockeyRunden(TurnierDokument& dok, TestUmgebung&, const TempOrdner&) {
    auto& d = dynamic_cast<EishockeyRundenDok&>(dok);
    ModusEinstellungen e;
    e.Modus = EishockeyRundenDok::Modus;
    e.FeldGroesse = 8;
    e.RueckspielGruppeRunde = true;
    e.Titel = L"Cup";
    if (!d.ErstelleNeu(e)) return false;
    for (int i = 0; i < d.GetFeld(); ++i)
        d.BenenneTeilnehmer(i, Name(L"E", i));
    // The first round ends up with all states of a two-legged tie: both legs finished for m = 0
    // and 3, no return leg for m = 1, and a running return leg for m = 2.
    for (int m = 0; m < static_cast<int>(d.GetRunde(0)->Hinspiele.GetAnzahlElemente()); ++m) {
        d.TrageStandEin(0, false, m, Stand(m));
        // The return leg takes the next score of the cycle, so tie 0 has 1:3 and then 2:0.
        if (m != 1) d.TrageStandEin(0, true, m, Stand(m + 1, m != 2));
    }
    return true;
}

// Als K.-o.-Phase eines Wirts: die Marke setzt der Rahmen vor dem Anlegen und vor dem Öffnen.
template <bool (*Fuelle)(TurnierDokument&, TestUmgebung&, const TempOrdner&)>
bool AlsPhase(TurnierDokument& dok, TestUmgebung& u, const TempOrdner& o) {
    // As a template over the filler this keeps the plain function signature and fits into
    // Art::Fuelle. An entry using it must also set KoPhase, because the damage run opens its
    // variants in documents of its own and learns of the mark from there.
    dok.SetIstKoPhase(true);
    return Fuelle(dok, u, o);
}

bool FuelleIndividuell(TurnierDokument& dok, TestUmgebung&, const TempOrdner&) {
    auto& d = dynamic_cast<IndividuellesTurnierDok&>(dok);
    d.ErstelleNeu(kvtest::FreierPlan(0, 0));
    d.FuegeTabelleHinzu(KvStringW(L"Liga"));
    for (int i = 0; i < 5; ++i) {
        d.FuegeTeilnehmerHinzu(KvStringW(kvtest::WegNamen[i]));
        // The participant has to exist before it can be put into table 0, which was added above.
        d.SetzeInTabelle(KvStringW(kvtest::WegNamen[i]), 0);
    }
    d.FuegeRundeHinzu(KvStringW(L"1. Runde"));
    d.FuegeRundeHinzu(KvStringW(L"2. Runde"));
    tm anstoss{};
    anstoss.tm_mday = 4;
    anstoss.tm_mon = 3;
    anstoss.tm_year = 2026;
    anstoss.tm_hour = 15;
    int n = 0;
    for (int runde = 0; runde < 2; ++runde)
        for (int i = 0; i < 4; ++i) {
            // Home and away are always two places apart in the five names, so nobody meets
            // himself. In round 1 with i = 3 it is name 4 against name 1.
            const KvStringW heim(kvtest::WegNamen[(i + runde) % 5]),
                gast(kvtest::WegNamen[(i + runde + 2) % 5]);
            // A refused match is skipped and does not use up a score, so n counts the matches that
            // were really added.
            if (!d.FuegePartieHinzu(runde, heim, gast, true, anstoss)) continue;
            // The match just added is the last of its round, hence the count minus one. The fourth
            // match gets no result and the third is entered with the closing flag false.
            if (i != 3) d.SetzeErgebnis(runde, d.GetAnzahlPartien(runde) - 1, Heim(n), Gast(n), i != 2);
            ++n;
        }
    return n > 0;
}

// ---------------------------------------------------------------------------------------------- Arten

template <class Dok> bool Stimmig(TurnierDokument& dok) {
    // A document of another type gives false rather than an exception, so a wrong entry in Arten
    // shows up as a failed check.
    auto* d = dynamic_cast<Dok*>(&dok);
    return d && d->IstStimmig();
}

// Für Arten, deren Dateien mehr halten dürfen, als ihre Eingaben anlegen: die Linie der Datei.
template <class Dok> bool DateiStimmig(TurnierDokument& dok) {
    auto* d = dynamic_cast<Dok*>(&dok);
    return d && d->IstDateiStimmig();
}

// ---------------------------------------------------------------------------------------------- Befunde

// Nur berichtet (KV_SCHADEN_BILANZ): ein angenommener Stand außerhalb dessen, was eine Eingabe anlegt
// (0 bis 999; im K.-o.-Baum -1:-1 für kein Ergebnis). Ein Leser nach den Regeln seiner Art lehnt ihn ab.
std::string Stand(const std::string& wo, int heim, int gast, bool ohneErgebnis = false) {
    // Only the exact pair -1:-1 passes as no result. A half-set score such as -1:0 is still
    // reported.
    if (ohneErgebnis && heim == -1 && gast == -1) return "";
    if (heim >= 0 && heim <= 999 && gast >= 0 && gast <= 999) return "";
    // An empty text means nothing to report; otherwise it reads like "Partie 3 steht 1200:0".
    return wo + " steht " + std::to_string(heim) + ":" + std::to_string(gast);
}

// Der erste auffällige Stand über alle Spiele, die spiel(i, j, befund) prüft (false: Reihe i ist zu Ende).
template <class Spiel> std::string ErsterStand(int reihen, Spiel&& spiel) {
    // The inner loop has no upper bound of its own. It ends when spiel returns false, so a
    // callback must test j before it accesses anything. A row that is empty from the start returns
    // false at j = 0 and the next row follows.
    for (int i = 0; i < reihen; ++i)
        for (int j = 0;; ++j) {
            std::string befund;
            if (!spiel(i, j, befund)) break;
            if (!befund.empty()) return befund;
        }
    return "";
}

template <class P>
bool Prueft(const P* p, const std::string& wo, std::string& befund, bool ohneErgebnis = false) {
    // The return value says whether there was a match to look at, not whether its score is fine;
    // that is in befund. A null pointer thus ends the row in ErsterStand.
    if (!p) return false;
    // The field names of the match type choose the branch at compile time, and the other branches
    // are not instantiated for it. That is why one function serves types that name their scores
    // ToreA, PunkteHeim or ToreHeim. A new match type with other names stops the build in the last
    // branch. The points branch does not pass on ohneErgebnis, so -1:-1 is reported there.
    if constexpr (requires { p->ToreA; })
        befund = Stand(wo, p->ToreA, p->ToreB, ohneErgebnis);
    else if constexpr (requires { p->PunkteHeim; })
        befund = Stand(wo, p->PunkteHeim, p->PunkteGast);
    else
        befund = Stand(wo, p->ToreHeim, p->ToreGast, ohneErgebnis);
    return true;
}

std::string Ort(int i, int j) {
    return std::to_string(i) + "/" + std::to_string(j);
}

// Die Sätze der Partien einer Runde (Satz-Jeder-gegen-Jeden, Satzgruppen).
std::string SatzStaende(const KvArray<SatzJgJRundenPartie>& partien, const std::string& wo) {
    for (long long j = 0; j < partien.GetAnzahlElemente(); ++j)
        for (long long k = 0; k < partien[j].Spiele.GetAnzahlElemente(); ++k)
            for (long long t = 0; t < partien[j].Spiele[k].Saetze.GetAnzahlElemente(); ++t) {
                std::string befund;
                // The return value can be ignored, as the address of an existing element is not
                // null.
                Prueft(&partien[j].Spiele[k].Saetze[t],
                       wo + " Partie " + std::to_string(j) + " Spiel " +
                           Ort(static_cast<int>(k), static_cast<int>(t)),
                       befund);
                if (!befund.empty()) return befund;
            }
    return "";
}

// Handles the three kinds that keep scores in sets and returns an empty text for all others. The
// loops stop at the first finding because befund is part of their condition.
std::string SatzStaendeDerArt(TurnierDokument& dok) {
    std::string befund;
    if (auto* d = dynamic_cast<SatzJgJDok*>(&dok))
        for (int r = 0; r < d->GetAnzahlRunden() && befund.empty(); ++r)
            befund = SatzStaende(d->GetRunde(r)->Partien, "Runde " + std::to_string(r));
    if (auto* d = dynamic_cast<SatzGrpDok*>(&dok))
        for (int g = 0; g < d->GetAnzahlGruppen() && befund.empty(); ++g)
            befund = SatzStaende(d->GetGruppenRunde(g)->Partien, "Gruppe " + std::to_string(g));
    if (auto* d = dynamic_cast<SatzTurnierDok*>(&dok))
        befund = ErsterStand(d->GetAnzahlRunden(), [d](int i, int j, std::string& b) {
            // Pairing and set share the one running index, with 20 slots per pairing: j = 43 is
            // pairing 2, set 3. This holds as long as a pairing has at most 20 sets.
            const int m = j / 20, t = j % 20; // Paarung und Satz
            if (m >= d->GetAnzahlPartien(i)) return false;
            // A slot beyond the existing sets still returns true with no finding. Returning false
            // here would end the round after the first pairing.
            if (t < d->GetPartie(i, m)->Saetze.GetAnzahlElemente())
                Prueft(&d->GetPartie(i, m)->Saetze[t],
                       "Runde/Paarung " + Ort(i, m) + " Satz " + std::to_string(t), b);
            return true;
        });
    return befund;
}

// Given to the damage run as its finding for each kind. It tries the document types in turn and
// the first that fits answers. In each callback the bound stands before the access, joined by &&,
// so GetPartie is not reached with an index past the end.
std::string StaendeDerArt(TurnierDokument& dok) {
    if (std::string satz = SatzStaendeDerArt(dok); !satz.empty()) return satz;
    if (auto* d = dynamic_cast<JgJTurnierDok*>(&dok))
        return ErsterStand(1, [d](int, int j, std::string& b) {
            return j < d->GetAnzahlPartien() && Prueft(d->GetPartie(j), "Partie " + std::to_string(j), b);
        });
    if (auto* d = dynamic_cast<GruppenTurnierDok*>(&dok))
        return ErsterStand(1, [d](int, int j, std::string& b) {
            return j < d->GetAnzahlPartien() && Prueft(d->GetPartie(j), "Partie " + std::to_string(j), b);
        });
    if (auto* d = dynamic_cast<CL8SPTurnierDok*>(&dok))
        return ErsterStand(CL8SPTurnierDok::AnzahlSpieltage, [d](int i, int j, std::string& b) {
            return j < CL8SPTurnierDok::PartienProTag &&
                   Prueft(d->GetPartie(i, j), "Spieltag/Partie " + Ort(i, j), b);
        });
    // For the two knockout trees, here and below, the last argument true lets -1:-1 pass as a
    // match without a result.
    if (auto* d = dynamic_cast<KOTurnierDok*>(&dok))
        return ErsterStand(1, [d](int, int j, std::string& b) {
            return j < d->GetAnzahlPartien() &&
                   Prueft(d->GetPartie(j), "Partie " + std::to_string(j), b, true);
        });
    if (auto* d = dynamic_cast<xWeiterDoc*>(&dok))
        return ErsterStand(1, [d](int, int j, std::string& b) {
            return j < d->GetAnzahlPartien() &&
                   Prueft(d->GetPartie(j), "Partie " + std::to_string(j), b, true);
        });
    if (auto* d = dynamic_cast<RndDok*>(&dok))
        return ErsterStand(d->GetAnzahlRunden(), [d](int i, int j, std::string& b) {
            return j < d->GetAnzahlPartien(i) && Prueft(d->GetPartie(i, j), "Runde/Spiel " + Ort(i, j), b);
        });
    if (auto* d = dynamic_cast<OpenligaDok*>(&dok))
        return ErsterStand(d->GetAnzahlSpieltage(), [d](int i, int j, std::string& b) {
            return j < d->GetSpieltag(i)->Partien.GetAnzahlElemente() &&
                   Prueft(d->GetPartie(i, j), "Spieltag/Spiel " + Ort(i, j), b);
        });
    if (auto* d = dynamic_cast<DELDok*>(&dok))
        return ErsterStand(d->GetAnzahlSpieltage(), [d](int i, int j, std::string& b) {
            return j < d->GetSpieleProSpieltag() &&
                   Prueft(d->GetPartie(i, j), "Spieltag/Spiel " + Ort(i, j), b);
        });
    if (auto* d = dynamic_cast<ChlDok*>(&dok))
        return ErsterStand(d->GetAnzahlSpieltage(), [d](int i, int j, std::string& b) {
            return j < d->GetAnzahlTeams() / 2 &&
                   Prueft(d->GetPartie(i, j), "Spieltag/Spiel " + Ort(i, j), b);
        });
    if (auto* d = dynamic_cast<EishockeyGruppeDok*>(&dok))
        return ErsterStand(d->GetAnzahlGruppen(), [d](int i, int j, std::string& b) {
            return j < d->GetSpieleProGruppe() && Prueft(d->GetPartie(i, j), "Gruppe/Spiel " + Ort(i, j), b);
        });
    if (auto* d = dynamic_cast<RndHRDok*>(&dok))
        return ErsterStand(d->GetAnzahlRunden(), [d](int i, int j, std::string& b) {
            return j < static_cast<int>(d->GetRunde(i)->Partien.size()) &&
                   Prueft(&d->GetRunde(i)->Partien[j], "Eintrag/Spiel " + Ort(i, j), b);
        });
    if (auto* d = dynamic_cast<IndividuellesTurnierDok*>(&dok))
        return ErsterStand(d->GetAnzahlRunden(), [d](int i, int j, std::string& b) {
            return j < d->GetAnzahlPartien(i) && Prueft(d->GetPartie(i, j), "Runde/Spiel " + Ort(i, j), b);
        });
    // Each round takes two rows, the first legs and the return legs: row 5 is round 2, return leg.
    // There is no count to compare j with, so the row ends when GetPartie gives null.
    if (auto* d = dynamic_cast<EishockeyRundenDok*>(&dok))
        return ErsterStand(2 * d->GetAnzahlRunden(), [d](int i, int j, std::string& b) {
            return Prueft(d->GetPartie(i / 2, i % 2 == 1, j),
                          "Runde/Spiel " + Ort(i / 2, j) + (i % 2 ? " zurück" : ""), b);
        });
    // Reached by types without a branch here and by the set kinds without a finding; both count as
    // nothing to report.
    return "";
}

// Eine Dateiart des Laufs: ihre gute Datei gefüllt über die Operationen oder eine Vorlage (Ressource).
struct Art {
    // Shown in the trace and in the balance, and compared literally with KV_SCHADEN_ART.
    const char* Name;
    TurnierSlot Slot;
    // May be null only if Vorlage is set, since GuteDatei calls it unchecked otherwise.
    bool (*Fuelle)(TurnierDokument& dok, TestUmgebung& u, const TempOrdner& o);
    // With null the check that SchadenArt brings along by itself stays in force.
    bool (*Stimmig)(TurnierDokument& dok) = nullptr;
    bool KoPhase = false;
    // Number of the resource holding the good file; 0 means the file is built with Fuelle.
    int Vorlage = 0;
    bool AlteVersion = false;
};

// The entries are filled by position, so a new field in Art belongs at its end, where the default
// values cover the existing lines. A slot may appear several times, for example as a plain file
// and as a knockout phase. Names should stay unique, because KV_SCHADEN_ART and BekannteFehler
// select by them.
const Art Arten[] = {
    {"Gruppen", SlotGruppen, &FuelleGruppen},
    {"GruppenMitPhase", SlotGruppen, &FuelleGruppenMitPhase},
    {"SatzGruppen", SlotSatzGrp, &FuelleSatzGrp},
    {"JederGegenJeden", SlotJgJ, &FuelleJgJ, &Stimmig<JgJTurnierDok>},
    {"JederGegenJeden 4.0.0.1", SlotJgJ, nullptr, &Stimmig<JgJTurnierDok>, false, 401, true},
    {"JederGegenJeden 4.0.0.2", SlotJgJ, nullptr, &Stimmig<JgJTurnierDok>, false, 402, true},
    {"JederGegenJeden 4.0.0.3", SlotJgJ, nullptr, &Stimmig<JgJTurnierDok>, false, 403, true},
    {"JederGegenJeden 4.0.0.4", SlotJgJ, nullptr, &Stimmig<JgJTurnierDok>, false, 404},
    {"KO", SlotKO, &FuelleKO, &DateiStimmig<KOTurnierDok>},
    {"KOPhase", SlotKO, &FuelleKOPhase, &DateiStimmig<KOTurnierDok>}, // die Marke steht in der Datei
    {"Runden", SlotRnd, &FuelleRnd, &Stimmig<RndDok>},
    {"RundenPhase", SlotRnd, &AlsPhase<&FuelleRnd>, &Stimmig<RndDok>, true},
    {"XWeiter", SlotXWeiter, &FuelleXWeiter, &DateiStimmig<xWeiterDoc>},
    {"HinRueckRunden", SlotRndHR, &FuelleRndHR, &Stimmig<RndHRDok>},
    {"HinRueckRundenPhase", SlotRndHR, &AlsPhase<&FuelleRndHR>, &Stimmig<RndHRDok>, true},
    {"Openliga", SlotOpenliga, &FuelleOpenliga},
    {"DEL", SlotDEL, &FuelleDEL, &DateiStimmig<DELDok>},
    {"SatzTurnier", SlotSatzTurnier, &FuelleSatzTurnier, &Stimmig<SatzTurnierDok>},
    {"SatzTurnierPhase", SlotSatzTurnier, &AlsPhase<&FuelleSatzTurnier>, &Stimmig<SatzTurnierDok>, true},
    {"Ligaphase", SlotCL8SP, &FuelleLigaphase},
    {"SatzJederGegenJeden", SlotSatzJgJ, &FuelleSatzJgJ, &Stimmig<SatzJgJDok>},
    {"EishockeyGruppe", SlotEishockeyGruppe, &FuelleEishockeyGruppe},
    {"EishockeyGruppeMitPhase", SlotEishockeyGruppe, &FuelleEishockeyGruppeMitPhase},
    {"EishockeyRunden", SlotEishockeyRunden, &FuelleEishockeyRunden, &DateiStimmig<EishockeyRundenDok>},
    {"EishockeyRundenPhase", SlotEishockeyRunden, &AlsPhase<&FuelleEishockeyRunden>,
     &DateiStimmig<EishockeyRundenDok>, true},
    {"EishockeyLigaphase", SlotChl, &FuelleChl, &DateiStimmig<ChlDok>},
    {"Individuell", SlotIndividuell, &FuelleIndividuell, &Stimmig<IndividuellesTurnierDok>},
};

// Arten, deren Leser heute Varianten der CI-Saat nicht besteht; der Test prüft sie trotzdem und erwartet
// dann Fehler. Wer einen Leser repariert, nimmt seine Art hier heraus (der Test sagt, wenn sie besteht).
const std::set<std::string> BekannteFehler = {};

class Schaden : public ::testing::Test {
protected:
    // Runs before each test, so each one starts with the real kinds registered, whatever it
    // replaces later.
    void SetUp() override { MeldeTurnierArtenAn(); }
};

// Die gute Datei der Art: angelegt, gefüllt, gespeichert (oder ihre Vorlage); leer mit dem Grund, wenn das
// nicht gelang.
std::vector<unsigned char> GuteDatei(const Art& art, const TempOrdner& ordner, std::string& grund) {
    if (art.Vorlage) {
        // Set in advance, so the caller has a reason at hand if the resource turns out empty.
        grund = "keine Vorlage";
        return kvtest::Ressource(art.Vorlage);
    }
    // Declared before the document, which gets a pointer to it: locals are destroyed in reverse
    // order, so the document goes first and never outlives its environment.
    TestUmgebung u;
    // The factory returns a bare pointer; the unique_ptr takes it over and frees it on each of the
    // returns below.
    std::unique_ptr<KvDokument> roh(TurnierArten::Art(art.Slot).Anmeldung.ErzeugeDokument());
    auto* dok = dynamic_cast<TurnierDokument*>(roh.get());
    if (!dok) return {};
    dok->SetUmgebung(&u);
    std::string meldungen;
    const bool gefuellt = art.Fuelle(*dok, u, ordner);
    const std::wstring pfad = ordner.Datei(L"gefuellt.dat");
    // Nothing is saved if the filling failed, so a half-filled document cannot become the good
    // file.
    const bool gespeichert = gefuellt && dok->OnSpeichernDokument(pfad.c_str()) == 1;
    // Whatever the document reported during filling and saving goes into the reason, since that
    // usually tells why a step refused.
    for (const auto& m : u.Meldungen)
        meldungen += " [" + kvtest::Utf8(m.titel) + ": " + kvtest::Utf8(m.text) + "]";
    if (!gespeichert) {
        grund = (gefuellt ? "nicht gespeichert" : "nicht gefüllt") + meldungen;
        return {};
    }
    dok->OnCloseDokument();
    return kvtest::LeseDatei(pfad);
}

TEST_F(Schaden, JedeDateiart) {
    const unsigned saat = kvtest::SchadenSaat();
    const int anzahl = kvtest::SchadenAnzahl();
    std::set<TurnierSlot> gedeckt;
    const std::string nur = kvtest::Utf8(kvtest::Umgebung(L"KV_SCHADEN_ART"));
    for (const Art& art : Arten) {
        // Recorded before the filter by name, so the check at the end also holds when
        // KV_SCHADEN_ART picks a single kind.
        gedeckt.insert(art.Slot);
        if (!nur.empty() && nur != art.Name) continue;
        SCOPED_TRACE(art.Name);
        const auto start = std::chrono::steady_clock::now();
        TempOrdner ordner;
        std::string grund;
        const std::vector<unsigned char> gut = GuteDatei(art, ordner, grund);
        // Without a good file there is nothing to damage. ASSERT ends the whole test here, so the
        // kinds after it are not run.
        ASSERT_FALSE(gut.empty()) << "keine gute Datei: " << grund;
        kvtest::SchadenArt schaden{art.Slot, art.KoPhase, {}, art.AlteVersion};
        schaden.Befund = &StaendeDerArt;
        // Assigned only if present, because a null pointer would replace the default of
        // SchadenArt.
        if (art.Stimmig) schaden.Stimmig = art.Stimmig;
        const kvtest::SchadenBilanz b = kvtest::PruefeSchaden(schaden, gut, ordner, saat, anzahl);
        std::string fehler;
        for (const std::string& f : b.Fehler)
            fehler += f + '\n';
        // The expectation is turned round for a listed kind: it must still fail. Once it passes,
        // the test fails and asks for the entry to be removed, so the list cannot go stale.
        if (BekannteFehler.count(art.Name)) {
            EXPECT_FALSE(b.Fehler.empty()) << art.Name << " besteht jetzt: aus BekannteFehler nehmen";
            std::printf("Bekannte Fehler %s:\n%s", art.Name, fehler.c_str());
        } else
            EXPECT_TRUE(b.Fehler.empty()) << fehler;
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                .count();
        // The value 2 is also non-empty, so the balance line below follows the list of accepted
        // variants.
        if (kvtest::Umgebung(L"KV_SCHADEN_BILANZ") == L"2")
            for (const std::string& a : b.Angenommene)
                std::printf("%s angenommen: %s\n", art.Name, a.c_str());
        if (!kvtest::Umgebung(L"KV_SCHADEN_BILANZ").empty())
            std::printf("%s: %zu Bytes, %d abgelehnt, %d angenommen (%d mit Befund), %zu Fehler, %lld ms\n%s",
                        art.Name, gut.size(), b.Abgelehnt, b.Angenommen, b.MitBefund, b.Fehler.size(),
                        static_cast<long long>(ms), fehler.c_str());
    }
    // Jede angemeldete Art mit Dateityp steht in der Liste.
    for (int slot = 0; slot < AnzahlSlots; ++slot) {
        // Guards against a new kind being registered without an entry in Arten. Slots that are not
        // available or have no file extension are left out.
        const TurnierArt& art = TurnierArten::Art(static_cast<TurnierSlot>(slot));
        if (art.IstVerfuegbar() && art.DateiTyp.Endung) {
            EXPECT_TRUE(gedeckt.count(static_cast<TurnierSlot>(slot))) << "Fach " << slot << " fehlt";
        }
    }
}

// ---------------------------------------------------------------------------------------------- Der Lauf
// selbst

// Ein Dokument zur Probe mit einer Liste kleiner Zahlen; Fehler schaltet einen Fehler seines Lesers ein, den
// der Lauf finden muss.
enum class ProbeFehler {
    // Unstimmig has no branch in ProbeDok: the reader stays as it is, and the test supplies a
    // stricter check that rejects values the reader accepts.
    Keiner,
    HalbiertGrosse,
    AendertVorDemAblehnen,
    LehntStillAb,
    FordertVielAn,
    Unstimmig
};
// Global because the damage run creates its documents through a plain factory function, which has
// no way to pass the chosen error on. It must be set before a run and set back afterwards.
ProbeFehler g_ProbeFehler = ProbeFehler::Keiner;
size_t g_ProbeGroesse = 0; // die Größe der guten Datei: LehntStillAb lehnt jede andere ab

// The smallest document that can go through the damage run: a version text, a count and that many
// numbers. With ProbeFehler::Keiner it keeps the rule for readers, namely to read into a local
// list and change the document at the very end.
class ProbeDok : public TurnierDokument {
public:
    static constexpr const wchar_t* Version = L"Schadenprobe 1";
    std::vector<int> Werte{3, 1, 4, 1, 5, 9, 2, 6};

    void ZaehleNeu() override {}
    int OnSpeichernDokument(const wchar_t* pfad) override {
        return SpeichereTurnier(pfad, TurnierArten::Art(SlotGruppen).DateiTyp, KvStringW(L"Probe"),
                                [this](KvDateiStream& a) {
                                    if (!SchreibeText(a, Version)) return false;
                                    // The count stands before the values, and LeseTurnier relies
                                    // on exactly this order.
                                    a << static_cast<int>(Werte.size());
                                    for (int w : Werte)
                                        a << w;
                                    return true;
                                })
                   ? 1
                   : 0;
    }
    int OnOpenDokument(const wchar_t* pfad) override {
        // Returns 0 before the base class is involved, so nothing is reported. Variants of
        // unchanged size go on to the normal reader.
        if (g_ProbeFehler == ProbeFehler::LehntStillAb && kvtest::LeseDatei(pfad).size() != g_ProbeGroesse)
            return 0;
        return TurnierDokument::OnOpenDokument(pfad);
    }

protected:
    DateiLeser::Ergebnis LeseTurnier(DateiLeser& l) override {
        const wchar_t* const versionen[] = {Version};
        const int v = l.LeseVersion(versionen, 1);
        if (!l.Ok()) return DateiLeser::Beschaedigt;
        if (v < 0) return DateiLeser::FalscheVersion;
        int n = 0;
        l >> n;
        // The limit is tested before the vector is created, so a damaged count cannot ask for a
        // huge amount of memory. A negative one would become enormous in the cast to size_t below.
        if (!l.Ok() || n < 0 || n > 100) return DateiLeser::Beschaedigt;
        std::vector<int> neu(static_cast<size_t>(n));
        for (int& w : neu)
            l >> w;
        // Breaks the order on purpose: Werte is emptied before the last check, so a variant
        // refused in the next line leaves a changed document behind.
        if (g_ProbeFehler == ProbeFehler::AendertVorDemAblehnen) Werte.clear(); // liest ins Dokument selbst
        // Leftover bytes also count as damage. If they were accepted they would be lost on saving
        // without notice.
        if (!l.Ok() || l.Rest() != 0) return DateiLeser::Beschaedigt;
        // Ein Leser, der einer gelesenen Zahl glaubt, wie viel er anfordert (bis zu seiner zu hohen Grenze).
        for (int w : neu)
            if (g_ProbeFehler == ProbeFehler::FordertVielAn && w > 0)
                std::unique_ptr<char[]>(new char[static_cast<size_t>(std::min(w, 32 << 20))]);
        // Halving repeats with each reading: 4000 becomes 2000 in the document, and the file saved
        // from that reads back as 1000. Values from -1000 to 1000 stay, so undamaged numbers do
        // not show the error.
        for (int& w : neu)
            if (g_ProbeFehler == ProbeFehler::HalbiertGrosse && (w > 1000 || w < -1000)) w /= 2;
        // The one place where an accepted file reaches the document. All refusals of the
        // fault-free reader lie before it.
        Werte = std::move(neu);
        return DateiLeser::Gelesen;
    }
};

// Has the form the registration expects. The caller takes over the new object.
TurnierDokument* ErzeugeProbe() {
    return new ProbeDok;
}

// Der Lauf findet jeden eingeschalteten Fehler des Probelesers und meldet ihn mit Art, Saat und Nummer; der
// fehlerfreie Leser besteht. Dieselbe Saat und Nummer geben dieselbe Variante.
TEST_F(Schaden, FindetFehlerDesLesers) {
    struct Fall {
        ProbeFehler fehler;
        const char* befund; // leer: kein Fehler erwartet
    };
    const Fall faelle[] = {{ProbeFehler::Keiner, ""},
                           {ProbeFehler::HalbiertGrosse, "zweites Speichern gibt andere Bytes"},
                           {ProbeFehler::AendertVorDemAblehnen, "abgelehnt, aber das Dokument hält anderes"},
                           {ProbeFehler::LehntStillAb, "abgelehnt ohne Meldung"},
                           {ProbeFehler::FordertVielAn, "Anforderung von "},
                           {ProbeFehler::Unstimmig, "die eigene Prüfung der Art hält nicht"}};
    // A copy of the real registration with just the factory exchanged, so the probe runs under the
    // slot and file type of the groups, which ProbeDok also uses for saving.
    TurnierArtAnmeldung anmeldung = TurnierArten::Art(SlotGruppen).Anmeldung;
    anmeldung.ErzeugeDokument = &ErzeugeProbe;
    TurnierArten::Melde(SlotGruppen, anmeldung);
    TempOrdner ordner;
    TestUmgebung u;
    ProbeDok gut;
    gut.SetUmgebung(&u);
    const std::wstring pfad = ordner.Datei(L"probe.grp");
    ASSERT_EQ(gut.OnSpeichernDokument(pfad.c_str()), 1);
    gut.OnCloseDokument();
    const std::vector<unsigned char> bytes = kvtest::LeseDatei(pfad);
    // Must be known before the first run, as LehntStillAb compares each file with it.
    g_ProbeGroesse = bytes.size();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.befund);
        // Set before PruefeSchaden, since the documents created in there read the switch.
        g_ProbeFehler = f.fehler;
        kvtest::SchadenArt art{SlotGruppen};
        // Die eigene Prüfung der Probe: keine negativen Werte (ihr Leser nimmt sie an).
        if (f.fehler == ProbeFehler::Unstimmig)
            art.Stimmig = [](TurnierDokument& d) {
                const std::vector<int>& w = dynamic_cast<ProbeDok&>(d).Werte;
                // The good file has no negative number, so it passes; a variant in which damage
                // turned one of them negative is accepted by the reader and caught here.
                return std::all_of(w.begin(), w.end(), [](int x) { return x >= 0; });
            };
        const kvtest::SchadenBilanz b = kvtest::PruefeSchaden(art, bytes, ordner, 5, 100);
        std::string alle;
        for (const std::string& z : b.Fehler)
            alle += z + '\n';
        if (!*f.befund) {
            // The fault-free reader must pass, but with variants on both sides: if all 100 were
            // refused, or all accepted, the run would have tested just half of its rules.
            EXPECT_TRUE(b.Fehler.empty()) << alle;
            EXPECT_GT(b.Abgelehnt, 0);
            EXPECT_GT(b.Angenommen, 0);
            continue;
        }
        // ASSERT rather than EXPECT, because Fehler[0] is read below and must exist.
        ASSERT_FALSE(b.Fehler.empty());
        // The expected text may stand in any of the messages, as one error can cause several kinds
        // of findings. The form with seed and number is checked on the first one.
        EXPECT_NE(alle.find(f.befund), std::string::npos) << alle;
        EXPECT_NE(b.Fehler[0].find(" Saat 5 Nr. "), std::string::npos) << b.Fehler[0];
    }
    g_ProbeFehler = ProbeFehler::Keiner;
    // Takes the probe out of the group slot and registers the real kinds again, so later tests in
    // the same process do not get a ProbeDok there.
    TurnierArten::VergissAnmeldungen();
    MeldeTurnierArtenAn();

    // Builds the variant twice from the same input. Equal bytes and equal description are what
    // make a reported seed and number enough to repeat a failure by hand, and the last check makes
    // sure that something was damaged at all.
    for (int nummer : {0, 1, 17}) {
        const kvtest::SchadenVariante a = kvtest::BaueSchadenVariante(bytes, 5, nummer);
        const kvtest::SchadenVariante b = kvtest::BaueSchadenVariante(bytes, 5, nummer);
        EXPECT_EQ(a.Bytes, b.Bytes);
        EXPECT_EQ(a.Was, b.Was);
        EXPECT_NE(a.Bytes, bytes) << a.Was;
    }
}

} // namespace
