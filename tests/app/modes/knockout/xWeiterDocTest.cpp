// xWeiter / xRaus: die vier Pläne, Namen, Felder, Ergebnisse, das Zurücknehmen und die Datei.
#include "app/modes/knockout/xWeiterDoc.h"
#include "app/modes/knockout/xWeiterPunkt.h"
#include "app/shell/records/EingabeRegeln.h"

#include "tests/support/KvDateiPruefung.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"
#include "tests/support/KvZuschauer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using kvtest::Text;

namespace {

// ErstelleNeu takes the plan from FeldGroesse and ZweiSiege alone here; the other values are there
// to be recognised in a saved file. Einheit holds one letter, so it takes four bytes there with
// its NUL, and the byte offsets used in the file tests count on that.
ModusEinstellungen Einstellungen(int teams, bool zweiSiege) {
    ModusEinstellungen e;
    e.Modus = 7;
    e.FeldGroesse = teams;
    e.ZweiSiege = zweiSiege;
    e.TabellenTyp = 2;
    e.Einheit[0] = L'X';
    e.Titel = L"Stadtpokal";
    return e;
}

// The index makes each name distinct. That matters because BenenneTeilnehmer refuses a name that
// is already taken, and because SetzeFeld finds its team by name: SpieleNach turns a stored index
// back into a name this way.
std::wstring Name(int i) {
    return L"Team " + std::to_wstring(i);
}

// Names are given in ascending index order, so group "0:0" then lists 0,1,2 and so on, an order
// that SpieleAlles and several expectations build on. A failed ASSERT leaves just this helper, and
// the calling test runs on.
void BenenneAlle(xWeiterDoc& dok) {
    for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i) ASSERT_TRUE(dok.BenenneTeilnehmer(i, Name(i).c_str()));
}

// Joins the member indices in their stored order, so a comparison checks the order as well as the
// content: "3,1" means team 3 arrived before team 1. An empty group gives an empty string.
std::wstring Mitglieder(xWeiterDoc& dok, int g) {
    std::wstring s;
    const XWeiterGruppe* gr = dok.GetGruppe(g);
    for (long long k = 0; k < gr->Mitglieder.GetAnzahlElemente(); ++k)
        s += (k ? L"," : L"") + std::to_wstring(gr->Mitglieder[k]);
    return s;
}

// Setzt in jeder Gruppe die wartenden Teams der Reihe nach in freie Felder und trägt Ergebnisse ein, bis
// nichts mehr geht; sieger(m) sagt, ob A gewinnt.
template <class F> void SpieleAlles(xWeiterDoc& dok, F siegtA) {
    // Repeats full passes until one enters no result. Filling a field does not ask for another
    // pass; a result does, because it can send teams into groups already visited. Each repetition
    // needs a newly finished match, so the loop ends once no match can be completed, even if some
    // fields stay empty.
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (int g = 0; g < dok.GetAnzahlGruppen(); ++g) {
            const XWeiterGruppe* gr = dok.GetGruppe(g);
            for (int m = gr->ErstePartie; m <= gr->LetztePartie; ++m) {
                XWeiterPartie* p = dok.GetPartie(m);
                for (int seite : {1, 2}) {
                    // Occupied fields are left alone. After OeffnePartie this lets the same helper
                    // fill just the gaps: an opponent who kept the field stays, and a waiting team
                    // joins it.
                    if ((seite == 1 ? p->TeamA : p->TeamB) >= 0) continue;
                    // Fetched anew for each field, because setting field 1 takes that team out of
                    // the waiting ones. With one list for both fields, frei[0] would name the same
                    // team twice and the second SetzeFeld would be refused.
                    KvArray<int> frei;
                    dok.FreieMitglieder(g, frei);
                    if (frei.GetAnzahlElemente() == 0) continue;
                    KvStringW name;
                    dok.GetTeilnehmerName(frei[0], name);
                    ASSERT_TRUE(dok.SetzeFeld(m, seite, name));
                }
                if (!p->Fertig && p->TeamA >= 0 && p->TeamB >= 0) {
                    // The callback runs exactly once per entered result, so callbacks that count
                    // their calls move on by one for each match, not for each pass or field.
                    const bool a = siegtA(m);
                    ASSERT_TRUE(dok.TrageErgebnisEin(m, a ? 2 : 0, a ? 0 : 2));
                    weiter = true;
                }
            }
        }
    }
}

// Für 16 und 32 Teams, je mit zwei und drei Siegen: ein benannter Plan, ganz gespielt (jedes dritte Spiel
// gewinnt B), dann pruefe(dok, teams, zwei, siegtA); siegtA zählt für weitere Spiele dieselbe Folge weiter.
template <class F> void FuerAlleGespieltenPlaene(F pruefe) {
    // Each of the four plans gets its own environment and document, so messages and state of one
    // plan cannot leak into the next.
    for (int teams : {16, 32})
        for (bool zwei : {true, false}) {
            SCOPED_TRACE(std::to_string(teams) + (zwei ? " zwei" : " drei"));
            kvtest::TestUmgebung u;
            xWeiterDoc dok(&u);
            ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(teams, zwei)));
            BenenneAlle(dok);
            int zug = 0;
            // SpieleAlles takes the callback by value, but the copies share zug through the
            // reference capture. A second SpieleAlles inside pruefe therefore continues the count
            // instead of starting at 1. With ++zug % 3 != 0, calls 1 and 2 let A win and call 3
            // lets B win.
            auto siegtA = [&zug](int) { return ++zug % 3 != 0; };
            SpieleAlles(dok, siegtA);
            pruefe(dok, teams, zwei, siegtA);
        }
}

// FindeElement gives a position, and position 0 is a valid hit, hence the comparison with >= 0
// rather than a test for non-zero.
bool IstMitglied(xWeiterDoc& dok, int g, int t) {
    return dok.GetGruppe(g)->Mitglieder.FindeElement(0, t) >= 0;
}

// Spielt weiter, so weit es geht, ohne etwas zu erwarten: für Stände aus veränderten Dateien.
void SpieleNachsichtig(xWeiterDoc& dok) {
    // A fixed number of rounds replaces the "until nothing changes" loop of SpieleAlles, because a
    // state read from altered bytes need not settle. Return values are dropped on purpose:
    // refusals are expected here, and the caller judges the state afterwards.
    for (int runde = 0; runde < 20; ++runde)
        for (int g = 0; g < dok.GetAnzahlGruppen(); ++g) {
            const XWeiterGruppe* gr = dok.GetGruppe(g);
            for (int m = gr->ErstePartie; m <= gr->LetztePartie; ++m) {
                // Both fields draw on one snapshot: field 1 takes frei[0], field 2 takes frei[1].
                // That is why the size is compared with seite, so a single waiting team is offered
                // for field 1 alone.
                KvArray<int> frei;
                dok.FreieMitglieder(g, frei);
                KvStringW name;
                for (int seite : {1, 2})
                    if (frei.GetAnzahlElemente() >= seite && dok.GetTeilnehmerName(frei[seite - 1], name))
                        dok.SetzeFeld(m, seite, name);
                dok.TrageErgebnisEin(m, 1, 0);
            }
        }
}

// Turns the state into text so that two documents, or one document before and after an operation,
// can be compared with a single string comparison. The change status, the file path and the
// weekday of the kick-off are left out, since they may differ between a document and its reread
// copy. Of the boxes, one coordinate each is taken as a sample.
std::string Abdruck(xWeiterDoc& dok) {
    std::wostringstream s;
    const int n = dok.GetAnzahlTeilnehmer();
    s << n << ' ' << dok.GetAnzahlPartien() << ' ' << dok.GetAnzahlGruppen() << ' ' << dok.GetAnzahlRahmen()
      << ' ' << dok.GetZweiSiege() << ' ' << dok.GetModus() << ' ' << dok.GetTabellenTyp() << ' '
      << Text(dok.GetEinheit()) << '|' << Text(dok.GetEinheit2()) << '|' << Text(dok.GetTitel()) << '\n';
    for (int i = 0; i < n; ++i) {
        const XWeiterTeilnehmer* t = dok.GetTeilnehmer(i);
        s << Text(t->Name) << ' ' << t->Siege << ':' << t->Niederlagen << ' ' << t->Weiter << t->Raus << ' '
          << Text(t->ImageListName) << ' ' << t->IndexIcon << ' ' << dok.GetTeamBoxen()[i].Y << '\n';
    }
    for (int g = 0; g < dok.GetAnzahlGruppen(); ++g) {
        const XWeiterGruppe* gr = dok.GetGruppe(g);
        // There are two frames per group, so index 2 * g picks the first frame of group g. The
        // members are written in stored order, which makes a different arrival order show up as a
        // difference.
        s << Text(gr->Name) << ' ' << gr->ErstePartie << '-' << gr->LetztePartie << ' '
          << gr->AnzahlTeams << ' '
          << Mitglieder(dok, g) << ' ' << dok.GetRahmen()[2 * g].X << '\n';
    }
    for (int i = 0; i < n / 2; ++i)
        s << dok.GetWeiterListe()[i] << ',' << dok.GetRausListe()[i] << ' ' << dok.GetWeiterBoxen()[i].Y << ','
          << dok.GetRausBoxen()[i].Y << ' ';
    s << '\n';
    for (int i = 0; i < dok.GetAnzahlPartien(); ++i) {
        const XWeiterPartie* p = dok.GetPartie(i);
        s << p->TeamA << '-' << p->TeamB << ' ' << p->ToreA << ':' << p->ToreB << ' ' << p->ReserviertA
          << p->ReserviertB << ' ' << p->Fertig << p->AnstossBekannt << ' ' << p->Anstoss.tm_mday << '.'
          << p->Anstoss.tm_mon << '.' << p->Anstoss.tm_year << ' ' << p->Anstoss.tm_hour << ':'
          << p->Anstoss.tm_min << ' ' << p->BoxA.X << ',' << p->BoxB.X << ',' << p->ErgebnisBox.X << '\n';
    }
    return kvtest::Utf8(s.str());
}

} // namespace

TEST(XWeiter, DieVierPlaene) {
    struct Fall {
        int teams;
        bool zwei;
        int gruppen, partien;
        const wchar_t* namen;
        const char* bereiche;
    };
    // The sizes follow from who arrives. With 16 teams and three wins, "0:0" has 16 teams, "1:0"
    // and "0:1" 8 each, "2:0" 4, "1:1" 8 and "0:2" 4. Then "2:1" gets 2 losers from "2:0" and 4
    // winners from "1:1", which is 6; "1:2" gets 6 likewise, and "2:2" gets 3 + 3. Halved, that is
    // 8+4+4+2+4+2+3+3+3 = 33 matches.
    const Fall faelle[] = {
        {16, true, 4, 20, L"0:0 1:0 0:1 1:1", "0-7 8-11 12-15 16-19"},
        {32, true, 4, 40, L"0:0 1:0 0:1 1:1", "0-15 16-23 24-31 32-39"},
        {16, false, 9, 33, L"0:0 1:0 0:1 2:0 1:1 0:2 2:1 1:2 2:2",
         "0-7 8-11 12-15 16-17 18-21 22-23 24-26 27-29 30-32"},
        {32, false, 9, 66, L"0:0 1:0 0:1 2:0 1:1 0:2 2:1 1:2 2:2",
         "0-15 16-23 24-31 32-35 36-43 44-47 48-53 54-59 60-65"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.teams) + (f.zwei ? " zwei" : " drei"));
        kvtest::TestUmgebung u;
        xWeiterDoc dok(&u);
        ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(f.teams, f.zwei)));
        EXPECT_EQ(dok.GetAnzahlTeilnehmer(), f.teams);
        EXPECT_EQ(dok.GetAnzahlGruppen(), f.gruppen);
        EXPECT_EQ(dok.GetAnzahlPartien(), f.partien);
        EXPECT_EQ(dok.GetAnzahlRahmen(), 2 * f.gruppen);
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
        std::wstring namen;
        std::string bereiche;
        for (int g = 0; g < f.gruppen; ++g) {
            const XWeiterGruppe* gr = dok.GetGruppe(g);
            namen += (g ? L" " : L"") + Text(gr->Name);
            bereiche += (g ? " " : "") + std::to_string(gr->ErstePartie) + "-" + std::to_string(gr->LetztePartie);
            // Each match takes two teams, so the team count must be twice the inclusive range:
            // matches 8 to 11 are 4 matches and 8 teams.
            EXPECT_EQ(gr->AnzahlTeams, 2 * (gr->LetztePartie - gr->ErstePartie + 1));
            // Pointer equality: FindeGruppe must hand out the very group held by the document, not
            // an equal one, so that changes made through it reach the document.
            EXPECT_EQ(dok.FindeGruppe(gr->Siege, gr->Niederlagen), gr);
        }
        EXPECT_EQ(namen, f.namen);
        EXPECT_EQ(bereiche, f.bereiche);
        // With two wins a team at 2:0 has already advanced, so no such group exists and the lookup
        // gives null. With three wins the group exists and still plays.
        EXPECT_EQ(dok.FindeGruppe(2, 0) != nullptr, !f.zwei);
        // -1 marks a free place in the list. Index 0 is a real team, so 0 could not serve as the
        // empty value; the icon and the reservation below use -1 in the same way.
        for (int i = 0; i < f.teams / 2; ++i) EXPECT_EQ(dok.GetWeiterListe()[i], -1);
        EXPECT_EQ(dok.GetTeilnehmer(0)->IndexIcon, -1);
        EXPECT_EQ(dok.GetPartie(0)->ReserviertB, -1);
    }
    kvtest::TestUmgebung u;
    xWeiterDoc dok(&u);
    EXPECT_TRUE(dok.ErstelleNeu(Einstellungen(24, true)));
    EXPECT_EQ(dok.GetAnzahlTeilnehmer(), 16) << "alles außer 32 ist der 16er-Plan";
}

TEST(XWeiter, ZugriffeNamenUndFelder) {
    kvtest::TestUmgebung u;
    xWeiterDoc dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(16, true)));
    // The 20 matches of this plan have the indices 0 to 19. An index on either side gives null
    // instead of a neighbouring element.
    EXPECT_EQ(dok.GetPartie(-1), nullptr);
    EXPECT_EQ(dok.GetPartie(20), nullptr);
    // The name is filled beforehand to show that a failed lookup returns false and also leaves the
    // output parameter as it was.
    KvStringW name(L"bleibt");
    EXPECT_FALSE(dok.GetTeilnehmerName(16, name));
    EXPECT_EQ(Text(name), L"bleibt");

    // Team 3 is named before team 1, so the group reads "3,1": a team joins "0:0" at the moment it
    // gets a name, and the order is that of naming, not of the index.
    ASSERT_TRUE(dok.BenenneTeilnehmer(3, L"Nord"));
    ASSERT_TRUE(dok.BenenneTeilnehmer(1, L"Süd"));
    EXPECT_EQ(Mitglieder(dok, 0), L"3,1");
    EXPECT_FALSE(dok.BenenneTeilnehmer(2, L"Nord"));
    EXPECT_EQ(u.Titel(), L"Name doppelt");
    EXPECT_EQ(Text(dok.GetTeilnehmer(2)->Name), L"");
    EXPECT_TRUE(dok.BenenneTeilnehmer(3, L"Nord")) << "der eigene Name ist nicht doppelt";
    // Fourteen of the sixteen teams are still nameless at this point. If the empty name counted as
    // taken, no further team could be left or made nameless.
    EXPECT_FALSE(dok.IstNameVergeben(L""));

    // Felder: nur wer in der Gruppe wartet und noch nicht gesetzt ist.
    EXPECT_TRUE(dok.SetzeFeld(0, 1, L"Nord"));
    EXPECT_FALSE(dok.SetzeFeld(1, 2, L"Nord")) << "schon in einem Spiel der Gruppe";
    // Match 8 is the first one of "1:0". Süd is named but has won nothing, so it belongs to "0:0"
    // alone and cannot be placed there.
    EXPECT_FALSE(dok.SetzeFeld(8, 1, L"Süd")) << "nicht Mitglied von 1:0";
    KvArray<int> frei;
    dok.FreieMitglieder(0, frei);
    ASSERT_EQ(frei.GetAnzahlElemente(), 1);
    EXPECT_EQ(frei[0], 1);
    EXPECT_TRUE(dok.SetzeFeld(0, 2, L"Süd"));
    EXPECT_EQ(dok.FindePartie(L"Nord", L"Süd"), dok.GetPartie(0));
    // The search respects the sides: the first name must stand in field A and the second in field
    // B, so the swapped pair finds nothing.
    EXPECT_EQ(dok.FindePartie(L"Süd", L"Nord"), nullptr);
    EXPECT_EQ(dok.FindePartie(L"Nord", L"West"), nullptr);

    // Ein geleerter Name verlässt "0:0", das Feld bleibt.
    ASSERT_TRUE(dok.BenenneTeilnehmer(1, L""));
    EXPECT_EQ(Mitglieder(dok, 0), L"3");
    EXPECT_EQ(dok.GetPartie(0)->TeamB, 1);
    EXPECT_FALSE(dok.TrageErgebnisEin(0, 1, 0)) << "ein Team ohne Namen spielt nicht";

    // Trefferprüfung: halboffene Kästchen, A vor B vor Ergebnis.
    XWeiterPartie* p = dok.GetPartie(5);
    // The boxes overlap on purpose. A covers x from 300 up to but not including 470, B from 465 to
    // 635, the result from 630 to 690. At x = 469 both A and B contain the point and A wins; at
    // 470 A has ended and B answers. The right and lower edges no longer belong to a box, so x =
    // 690 and y = 145 miss.
    p->BoxA = Gdiplus::RectF(300, 100, 170, 45);
    p->BoxB = Gdiplus::RectF(465, 100, 170, 45);
    p->ErgebnisBox = Gdiplus::RectF(630, 100, 60, 44);
    const struct {
        int x, y, teil, gruppe;
    } punkte[] = {{300, 100, 1, 0}, {469, 144, 1, 0}, {470, 120, 2, 0}, {689, 143, 3, 0}, {690, 120, 0, -1},
                  {400, 145, 0, -1}};
    for (const auto& q : punkte) {
        XWeiterPartie* getroffen = nullptr;
        // Starts with a value that is no valid answer, so a miss is recognised only if the
        // function itself writes 0 into it.
        int teil = -5;
        EXPECT_EQ(xweiterpunkt::PartieAnPunkt(dok, &getroffen, teil, POINT{q.x, q.y}), q.gruppe) << q.x << "," << q.y;
        EXPECT_EQ(teil, q.teil) << q.x << "," << q.y;
        EXPECT_EQ(getroffen, q.teil ? p : nullptr);
    }
    int teil = 9;
    // Without a place to put the match the point counts as missed, although (300, 100) lies in box
    // A. The part is still reset to 0, so a caller cannot go on with the old 9.
    EXPECT_EQ(xweiterpunkt::PartieAnPunkt(dok, nullptr, teil, POINT{300, 100}), -1);
    EXPECT_EQ(teil, 0);
}

// Ein Stand über drei Ziffern wird gemeldet und ändert nichts; ein zu langer Name wird gekürzt wie überall.
TEST(XWeiter, EingabenUeberDerGrenzeAendernNichts) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    xWeiterDoc dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(16, true)));
    BenenneAlle(dok);
    ASSERT_TRUE(dok.SetzeFeld(0, 1, L"Team 0"));
    ASSERT_TRUE(dok.SetzeFeld(0, 2, L"Team 1"));
    const std::wstring pfad = ordner.Datei(L"runde.kvt");
    // Saving first brings the change status to 0 and supplies the reference bytes. Without it the
    // status would still be 1 from setting up the round, and a refused entry that marked the
    // document as changed would go unnoticed.
    ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    const std::vector<unsigned char> davor = kvtest::LeseDatei(pfad);
    // Each side exceeds the limit once, because both numbers have to be checked. The second pair
    // would have a clear winner, so it is the limit and not the missing winner that stops it.
    for (const auto& [a, b] : {std::pair{1000, 0}, std::pair{2, 1000}}) {
        SCOPED_TRACE(a * 10000 + b);
        u.Meldungen.clear();
        EXPECT_FALSE(dok.TrageErgebnisEin(0, a, b));
        EXPECT_EQ(u.Titel(), L"Eingabe nicht möglich");
        EXPECT_EQ(dok.GetAenderungsStatus(), 0);
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        EXPECT_TRUE(kvtest::LeseDatei(pfad) == davor);
    }
    ASSERT_TRUE(dok.BenenneTeilnehmer(5, std::wstring(40, L'x').c_str()));
    EXPECT_EQ(Text(dok.GetTeilnehmer(5)->Name), std::wstring(eingaberegeln::MaxNamensLaenge, L'x'));
}

TEST(XWeiter, GanzeRundeMitZweiUndDreiSiegen) {
    // The callback is generic in its last parameter because the type of the counting lambda cannot
    // be named. This check plays nothing further and so ignores it.
    FuerAlleGespieltenPlaene([](xWeiterDoc& dok, int teams, bool zwei, auto&) {
        const int n = zwei ? 2 : 3;
        for (int i = 0; i < dok.GetAnzahlPartien(); ++i) EXPECT_TRUE(dok.GetPartie(i)->Fertig) << i;
        // The size of the sets alone is not enough: one free place would add -1 as an element and
        // the size would still fit. The count per team below closes that gap, because every team
        // must appear in exactly one of the two sets.
        std::set<int> weiter, raus;
        for (int i = 0; i < teams / 2; ++i) {
            weiter.insert(dok.GetWeiterListe()[i]);
            raus.insert(dok.GetRausListe()[i]);
        }
        EXPECT_EQ(weiter.size(), static_cast<size_t>(teams / 2));
        EXPECT_EQ(raus.size(), static_cast<size_t>(teams / 2));
        for (int t = 0; t < teams; ++t) {
            const XWeiterTeilnehmer* x = dok.GetTeilnehmer(t);
            EXPECT_NE(x->Weiter, x->Raus) << t;
            EXPECT_EQ(x->Weiter ? x->Siege : x->Niederlagen, n) << t;
            EXPECT_EQ(weiter.count(t) + raus.count(t), 1u) << t;
        }
    });
    // Mit zwei Siegen: wer in "0:0" und "1:0" gewinnt, ist weiter, auf dem ersten Platz der Liste, und nur
    // Mitglied von "0:0" und "1:0".
    kvtest::TestUmgebung u;
    xWeiterDoc dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(16, true)));
    BenenneAlle(dok);
    ASSERT_TRUE(dok.SetzeFeld(0, 1, L"Team 0"));
    ASSERT_TRUE(dok.SetzeFeld(0, 2, L"Team 1"));
    // A draw is refused with a message and leaves the match open. The same match can then take 3:1
    // without being opened or set again.
    EXPECT_FALSE(dok.TrageErgebnisEin(0, 1, 1));
    EXPECT_EQ(u.Meldungen.back().titel, L"Kein Sieger");
    EXPECT_FALSE(dok.GetPartie(0)->Fertig);
    ASSERT_TRUE(dok.TrageErgebnisEin(0, 3, 1));
    ASSERT_TRUE(dok.SetzeFeld(1, 1, L"Team 2"));
    ASSERT_TRUE(dok.SetzeFeld(1, 2, L"Team 3"));
    ASSERT_TRUE(dok.TrageErgebnisEin(1, 0, 1));
    ASSERT_TRUE(dok.SetzeFeld(8, 1, L"Team 3"));
    ASSERT_TRUE(dok.SetzeFeld(8, 2, L"Team 0"));
    // Team 0 stands in field B here, so 0:2 is its second win and sends it into the "weiter" list.
    // Team 3 now has one win and one loss and moves to "1:1", which is group 3.
    ASSERT_TRUE(dok.TrageErgebnisEin(8, 0, 2));
    EXPECT_TRUE(dok.GetTeilnehmer(0)->Weiter);
    EXPECT_EQ(dok.GetWeiterListe()[0], 0);
    for (int g = 0; g < 4; ++g) EXPECT_EQ(IstMitglied(dok, g, 0), g <= 1) << g;
    EXPECT_EQ(Mitglieder(dok, 3), L"3");
}

TEST(XWeiter, GeaendertesSpielNimmtAllesDanachZurueck) {
    kvtest::TestUmgebung u;
    xWeiterDoc dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(16, true)));
    BenenneAlle(dok);
    SpieleAlles(dok, [](int) { return true; });
    // Spiel 0 war Team 0 gegen Team 1; Team 0 spielte danach in "1:0", Team 1 in "0:1".
    const XWeiterPartie vorher8 = *dok.GetPartie(8);
    ASSERT_EQ(vorher8.TeamA, 0);
    const int gegner = vorher8.TeamB;
    ASSERT_TRUE(dok.OeffnePartie(0));
    const XWeiterPartie* p0 = dok.GetPartie(0);
    EXPECT_FALSE(p0->Fertig);
    EXPECT_EQ(p0->ToreA, 2) << "die alten Tore bleiben als Vorschlag";
    // Group 0 is left out, because both teams keep their membership in "0:0" and their fields in
    // match 0. Everything behind it must have lost them, both as members and in the fields.
    for (int g = 1; g < 4; ++g) {
        EXPECT_FALSE(IstMitglied(dok, g, 0) || IstMitglied(dok, g, 1)) << g;
        for (int m = dok.GetGruppe(g)->ErstePartie; m <= dok.GetGruppe(g)->LetztePartie; ++m) {
            const XWeiterPartie* p = dok.GetPartie(m);
            EXPECT_TRUE(p->TeamA != 0 && p->TeamB != 0 && p->TeamA != 1 && p->TeamB != 1) << m;
        }
    }
    for (int t : {0, 1}) {
        const XWeiterTeilnehmer* x = dok.GetTeilnehmer(t);
        EXPECT_EQ(x->Siege + x->Niederlagen, 0);
        EXPECT_FALSE(x->Weiter || x->Raus);
    }
    // Der Gegner aus "1:0" bleibt in seinem Feld, verliert aber, was danach kam.
    const XWeiterPartie* p8 = dok.GetPartie(8);
    EXPECT_EQ(p8->TeamA, -1);
    EXPECT_EQ(p8->TeamB, gegner);
    EXPECT_FALSE(p8->Fertig);
    // Unlike the reopened match 0, which keeps its goals, a match that lost one of its teams loses
    // its score too, since the old numbers belonged to another pairing.
    EXPECT_EQ(p8->ToreB, -1);
    EXPECT_FALSE(dok.GetTeilnehmer(gegner)->Weiter);
    // The opponent keeps the win from "0:0" that brought it into "1:0". What happened in match 8
    // and later is taken back, so its record is that of the group again, 1:0.
    EXPECT_EQ(dok.GetTeilnehmer(gegner)->Siege, 1);
    EXPECT_EQ(dok.GetTeilnehmer(gegner)->Niederlagen, 0);
    // Team 0 had advanced by winning match 8, so its place is among the freed ones. A freed place
    // becomes -1 and the others do not move up, so the free places can be counted directly.
    int freiWeiter = 0;
    for (int i = 0; i < 8; ++i) freiWeiter += dok.GetWeiterListe()[i] == -1;
    EXPECT_GE(freiWeiter, 2);

    // Dasselbe Ergebnis noch einmal, dann die Lücken wieder füllen: die Runde ist wieder vollständig.
    ASSERT_TRUE(dok.TrageErgebnisEin(0, 2, 0));
    SpieleAlles(dok, [](int) { return true; });
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(dok.GetPartie(i)->Fertig);
}

// Ein neues Ergebnis für ein fertiges Spiel ersetzt das alte in einer Operation: danach steht alles wie nach
// Öffnen und Eintragen. Dasselbe Ergebnis, ein Unentschieden oder ein Stand über der Grenze ändern nichts,
// auch nicht, was dem Spiel folgte.
TEST(XWeiter, NeuesErgebnisErsetztDasAlteInEinerOperation) {
    // Builds the same played round each time, so two documents start out equal. Match 0 ends 2:0,
    // because 0 % 3 is not 1. The status is set back to 0 so that a later 1 must come from the
    // operation under examination.
    const auto gespielt = [](xWeiterDoc& dok) {
        ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(16, true)));
        BenenneAlle(dok);
        SpieleAlles(dok, [](int m) { return m % 3 != 1; });
        dok.SetAenderungsStatus(0);
    };
    kvtest::TestUmgebung u;
    xWeiterDoc zwei(&u), eins(&u);
    gespielt(zwei);
    gespielt(eins);
    // This document takes the long way, opening and then entering, and serves as the reference for
    // the single step taken by the other one.
    ASSERT_TRUE(zwei.OeffnePartie(0));
    ASSERT_TRUE(zwei.TrageErgebnisEin(0, 0, 4));

    const std::string vorher = Abdruck(eins);
    // Attached only after the round has been played, so it records just the notifications caused
    // by the entries below. The three refused entries must not notify at all.
    kvtest::Zuschauer zuschauer(&eins);
    const struct {
        const char* name;
        int a, b;
    } nichts[] = {{"dasselbe", 2, 0}, {"Unentschieden", 1, 1}, {"über der Grenze", 1000, 0}};
    for (const auto& f : nichts) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(eins.TrageErgebnisEin(0, f.a, f.b));
        EXPECT_EQ(Abdruck(eins), vorher);
        EXPECT_EQ(eins.GetAenderungsStatus(), 0);
    }
    EXPECT_TRUE(zuschauer.meldungen.empty());
    ASSERT_TRUE(eins.TrageErgebnisEin(0, 0, 4));
    // The replaced result also takes back later matches, but observers hear about all of that
    // once. One notification per reopened match would show them half-finished states.
    EXPECT_EQ(zuschauer.meldungen.size(), 1u) << "eine Operation";
    EXPECT_EQ(eins.GetAenderungsStatus(), 1);
    EXPECT_EQ(Abdruck(eins), Abdruck(zwei));
    EXPECT_NE(Abdruck(eins), vorher);
}

namespace {

// Die Bilanzen folgen aus dem Stand: wer weiter ist, hat N Siege und steht in der Liste "weiter", wer raus
// ist, N Niederlagen und steht in "raus"; jeder andere hat die Bilanz der letzten Gruppe, in der er steht.
void PruefeBilanzen(xWeiterDoc& dok) {
    // Requires a round in which every team has a name: a nameless team is in no group, and the
    // search below would end in a fatal failure.
    const int n = dok.GetEntscheidung();
    const int plaetze = dok.GetAnzahlTeilnehmer() / 2;
    for (int t = 0; t < dok.GetAnzahlTeilnehmer(); ++t) {
        SCOPED_TRACE("Team " + std::to_string(t));
        const XWeiterTeilnehmer* x = dok.GetTeilnehmer(t);
        const int* weiter = dok.GetWeiterListe();
        const int* raus = dok.GetRausListe();
        // Counts instead of merely searching, so a team that stands twice in a list fails just
        // like one that is missing.
        EXPECT_EQ(std::count(weiter, weiter + plaetze, t), x->Weiter ? 1 : 0);
        EXPECT_EQ(std::count(raus, raus + plaetze, t), x->Raus ? 1 : 0);
        if (x->Weiter || x->Raus) {
            EXPECT_NE(x->Weiter, x->Raus);
            EXPECT_EQ(x->Weiter ? x->Siege : x->Niederlagen, n);
            EXPECT_LT(x->Weiter ? x->Niederlagen : x->Siege, n);
            continue;
        }
        // Teams stay members of the groups they have passed through, and the plan orders groups by
        // matches played. Searching from the back therefore finds the current group first: a team
        // in "0:0", "1:0" and "1:1" is found in "1:1" and must have the record 1:1.
        int g = dok.GetAnzahlGruppen() - 1;
        while (g >= 0 && !IstMitglied(dok, g, t))
            --g;
        ASSERT_GE(g, 0);
        EXPECT_EQ(x->Siege, dok.GetGruppe(g)->Siege);
        EXPECT_EQ(x->Niederlagen, dok.GetGruppe(g)->Niederlagen);
    }
}

} // namespace

// Jedes fertige Spiel einmal wieder geöffnet, neu entschieden und die Runde zu Ende gespielt: danach stimmen
// alle Bilanzen und Listen, auch die der Teams, die längst weiter oder raus waren.
TEST(XWeiter, WiederGeoeffneteSpieleLassenAndereBilanzenStehen) {
    FuerAlleGespieltenPlaene([](xWeiterDoc& dok, int teams, bool, auto& siegtA) {
        PruefeBilanzen(dok);
        // Goes through every third match from the back; with 20 matches these are 19, 16, 13, 10,
        // 7, 4 and 1. Each step leaves the round completely played again, which is what the next
        // OeffnePartie needs.
        for (int m = dok.GetAnzahlPartien() - 1; m >= 0; m -= 3) {
            SCOPED_TRACE("Spiel " + std::to_string(m));
            const XWeiterPartie* p = dok.GetPartie(m);
            // Full copies of the teams, since the pointers from GetTeilnehmer would show the
            // values after the change.
            std::vector<XWeiterTeilnehmer> vorher;
            for (int t = 0; t < teams; ++t)
                vorher.push_back(*dok.GetTeilnehmer(t));
            const int a = p->TeamA;
            const int b = p->TeamB;
            const int g = dok.GruppeVonPartie(m);
            ASSERT_TRUE(dok.OeffnePartie(m));
            PruefeBilanzen(dok);
            EXPECT_EQ(dok.GetTeilnehmer(a)->Siege, dok.GetGruppe(g)->Siege);
            EXPECT_EQ(dok.GetTeilnehmer(b)->Niederlagen, dok.GetGruppe(g)->Niederlagen);
            // Wer weder in diesem Spiel noch danach von ihm berührt wurde, behält seine Bilanz.
            for (int t = 0; t < teams; ++t) {
                const XWeiterTeilnehmer* x = dok.GetTeilnehmer(t);
                // Skips the two teams of the match and everyone whose final status changed. Of the
                // rest, just those already decided are compared below, because an undecided team
                // may rightly have lost results that depended on this match.
                if (t == a || t == b || x->Weiter != vorher[t].Weiter || x->Raus != vorher[t].Raus)
                    continue;
                if (x->Weiter || x->Raus) {
                    EXPECT_EQ(x->Siege, vorher[t].Siege) << t;
                    EXPECT_EQ(x->Niederlagen, vorher[t].Niederlagen) << t;
                }
            }
            // Dasselbe Ergebnis andersherum, dann die Lücken füllen.
            ASSERT_TRUE(dok.TrageErgebnisEin(m, p->ToreB, p->ToreA));
            SpieleAlles(dok, siegtA);
            PruefeBilanzen(dok);
            for (int i = 0; i < dok.GetAnzahlPartien(); ++i)
                EXPECT_TRUE(dok.GetPartie(i)->Fertig) << i;
        }
    });
}

namespace {

// Ein Spiel der gespielten Runde: wer wo stand und wie es ausging.
struct Gespielt {
    // The order of the members matters, because the recorded matches are built with a plain brace
    // list: match index, team A, team B, goals A, goals B.
    int m, a, b, toreA, toreB;
};

// Spielt die Runde nach, Spiel für Spiel, wie es in der Vorlage steht; waehle(moeglich) sagt, welches der
// Spiele, deren beide Teams in ihrer Gruppe warten, als nächstes kommt. Mit aendern geht jedes dritte erst
// andersherum aus und wird wieder geöffnet.
template <class Waehle>
void SpieleNach(xWeiterDoc& dok, const std::vector<Gespielt>& vorlage, Waehle waehle, bool aendern) {
    // Each turn collects the matches that could be played now and lets waehle pick one of them.
    // The returned value is an index into vorlage, not a position in moeglich. This way the order
    // of entry can vary while no match is played before both of its teams have arrived.
    std::vector<bool> erledigt(vorlage.size());
    for (int zug = 0;; ++zug) {
        std::vector<size_t> moeglich;
        for (size_t i = 0; i < vorlage.size(); ++i) {
            // A team counts as free only if it has reached the group and stands in none of its
            // fields yet. Both teams are needed before either is set, otherwise a half-filled
            // match could block the replay.
            KvArray<int> frei;
            dok.FreieMitglieder(dok.GruppeVonPartie(vorlage[i].m), frei);
            if (!erledigt[i] && frei.FindeElement(0, vorlage[i].a) >= 0 && frei.FindeElement(0, vorlage[i].b) >= 0)
                moeglich.push_back(i);
        }
        // Also ends the loop if the replay gets stuck. The final check over erledigt then names
        // each match that was left over.
        if (moeglich.empty()) break;
        const size_t i = waehle(moeglich);
        const Gespielt& g = vorlage[i];
        SCOPED_TRACE("Spiel " + std::to_string(g.m));
        ASSERT_TRUE(dok.SetzeFeld(g.m, 1, Name(g.a).c_str()));
        ASSERT_TRUE(dok.SetzeFeld(g.m, 2, Name(g.b).c_str()));
        // On moves 0, 3, 6 and so on the goals are first entered swapped, which sends both teams
        // into the wrong groups. Opening takes that back but leaves both in their fields, so the
        // right result can be entered at once without setting them again.
        if (aendern && zug % 3 == 0) {
            ASSERT_TRUE(dok.TrageErgebnisEin(g.m, g.toreB, g.toreA));
            ASSERT_TRUE(dok.OeffnePartie(g.m));
        }
        ASSERT_TRUE(dok.TrageErgebnisEin(g.m, g.toreA, g.toreB));
        erledigt[i] = true;
    }
    for (size_t i = 0; i < vorlage.size(); ++i) EXPECT_TRUE(erledigt[i]) << vorlage[i].m;
}

} // namespace

namespace {

// Die Mitglieder einer Gruppe oder die Plätze einer Liste als Menge: was nicht von der Folge abhängt.
std::multiset<int> Menge(const KvArray<int>& a) {
    // A multiset drops the order but keeps repetitions, so a team listed twice still differs from
    // one listed once; a plain set would hide that.
    std::multiset<int> m;
    for (long long k = 0; k < a.GetAnzahlElemente(); ++k) m.insert(a[k]);
    return m;
}
// Free places count as well: the -1 entries go into the multiset, so two lists are equal only if
// they have the same number of gaps.
std::multiset<int> Menge(const int* liste, int n) {
    return std::multiset<int>(liste, liste + n);
}

} // namespace

// Dieselbe Runde in Planfolge, rückwärts (so weit die Gruppen es zulassen) und gemischt, dabei mal ein Spiel
// erst andersherum: dieselben Bilanzen und dieselben Teams in jeder Gruppe und Liste; in welcher Folge sie
// dort stehen, sagt die Folge der Eingaben.
TEST(XWeiter, FolgeDerEingabenAendertKeineBilanz) {
    for (bool zwei : {true, false}) {
        SCOPED_TRACE(zwei ? "zwei Siege" : "drei Siege");
        std::vector<Gespielt> vorlage;
        kvtest::TestUmgebung vu;
        xWeiterDoc muster(&vu);
        ASSERT_TRUE(muster.ErstelleNeu(Einstellungen(16, zwei)));
        BenenneAlle(muster);
        SpieleAlles(muster, [](int m) { return m % 3 != 1; });
        for (int m = 0; m < muster.GetAnzahlPartien(); ++m) {
            const XWeiterPartie* p = muster.GetPartie(m);
            ASSERT_TRUE(p->Fertig);
            vorlage.push_back({m, p->TeamA, p->TeamB, p->ToreA, p->ToreB});
        }
        EXPECT_TRUE(muster.IstStimmig());
        // The fixed seed gives the same random sequence on each run, so a failing mixed order can
        // be repeated.
        std::mt19937 zufall(20261217);
        const std::vector<kvtest::Eingabefolge<size_t>> folgen = kvtest::Eingabefolgen<size_t>(zufall);
        for (const auto& f : folgen) {
            SCOPED_TRACE(f.name);
            kvtest::TestUmgebung u;
            xWeiterDoc dok(&u);
            ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(16, zwei)));
            BenenneAlle(dok);
            SpieleNach(dok, vorlage, f.waehle, f.aendern);
            // An ASSERT inside SpieleNach ends only that helper. Without this query the
            // comparisons below would run on a half-played round and bury the real cause under
            // further failures.
            if (HasFatalFailure()) return;
            EXPECT_TRUE(dok.IstStimmig());
            for (int t = 0; t < 16; ++t) {
                const XWeiterTeilnehmer* x = dok.GetTeilnehmer(t);
                const XWeiterTeilnehmer* y = muster.GetTeilnehmer(t);
                // Packs the record into one number, so 2:1 becomes 21. Wins and losses stay below
                // ten, so different records cannot give the same number.
                EXPECT_EQ(x->Siege * 10 + x->Niederlagen, y->Siege * 10 + y->Niederlagen) << t;
                EXPECT_EQ(x->Weiter * 2 + x->Raus, y->Weiter * 2 + y->Raus) << t;
            }
            for (int g = 0; g < dok.GetAnzahlGruppen(); ++g)
                EXPECT_EQ(Menge(dok.GetGruppe(g)->Mitglieder), Menge(muster.GetGruppe(g)->Mitglieder)) << g;
            EXPECT_EQ(Menge(dok.GetWeiterListe(), 8), Menge(muster.GetWeiterListe(), 8));
            EXPECT_EQ(Menge(dok.GetRausListe(), 8), Menge(muster.GetRausListe(), 8));
        }
    }
}

// Wer ankommt, weiterkommt oder ausscheidet, steht in der Folge, in der es geschah: benannt rückwärts, die
// Spiele von hinten nach vorn eingetragen, eines geändert. Die Datei hält diese Folge, und zweimal
// gespeichert gibt sie dieselben Bytes.
TEST(XWeiter, ListenUndGruppenInDerFolgeDerEingaben) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    xWeiterDoc dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(16, true)));
    for (int i = 15; i >= 0; --i) ASSERT_TRUE(dok.BenenneTeilnehmer(i, Name(i).c_str()));
    auto spiele = [&](int m, int a, int b, int toreA, int toreB) {
        ASSERT_TRUE(dok.SetzeFeld(m, 1, Name(a).c_str()));
        ASSERT_TRUE(dok.SetzeFeld(m, 2, Name(b).c_str()));
        ASSERT_TRUE(dok.TrageErgebnisEin(m, toreA, toreB));
    };
    // "0:0" rückwärts: Spiel 7 (14 gegen 15) zuerst, A gewinnt immer.
    for (int m = 7; m >= 0; --m) spiele(m, 2 * m, 2 * m + 1, 2, 0);
    spiele(11, 14, 12, 0, 1); // 12 ist weiter, 14 kommt nach "1:1"
    spiele(8, 0, 2, 3, 1);    // 0 ist weiter, 2 nach "1:1"
    spiele(15, 15, 13, 1, 0); // 13 ist raus, 15 nach "1:1"
    spiele(12, 1, 3, 4, 2);   // 3 ist raus, 1 nach "1:1"
    // Each list has 8 places for 16 teams. Two are taken at this point, so six entries of -1
    // follow.
    const std::vector<int> leer(6, -1);
    auto liste = [](const int* l) { return std::vector<int>(l, l + 8); };
    auto mit = [](std::vector<int> v, std::vector<int> rest) {
        v.insert(v.end(), rest.begin(), rest.end());
        return v;
    };
    EXPECT_EQ(Mitglieder(dok, 0), L"15,14,13,12,11,10,9,8,7,6,5,4,3,2,1,0");
    EXPECT_EQ(Mitglieder(dok, 1), L"14,12,10,8,6,4,2,0");
    EXPECT_EQ(Mitglieder(dok, 2), L"15,13,11,9,7,5,3,1");
    EXPECT_EQ(Mitglieder(dok, 3), L"14,2,15,1");
    EXPECT_EQ(liste(dok.GetWeiterListe()), mit({12, 0}, leer));
    EXPECT_EQ(liste(dok.GetRausListe()), mit({13, 3}, leer));

    // Spiel 11 geändert: 12 gibt seinen Platz frei, 14 verlässt "1:1"; mit dem neuen Sieger nimmt 14 die
    // Lücke, 12 kommt als Letzter nach "1:1".
    ASSERT_TRUE(dok.OeffnePartie(11));
    // The place of team 12 turns into a gap at the front while team 0 keeps the second place. The
    // next team to advance takes the first gap, which is why 14 then stands before 0 although it
    // came later. Groups behave differently: they close up and add at the end.
    EXPECT_EQ(liste(dok.GetWeiterListe()), mit({-1, 0}, leer));
    EXPECT_EQ(Mitglieder(dok, 3), L"2,15,1");
    ASSERT_TRUE(dok.TrageErgebnisEin(11, 3, 0));
    EXPECT_EQ(liste(dok.GetWeiterListe()), mit({14, 0}, leer));
    EXPECT_EQ(Mitglieder(dok, 3), L"2,15,1,12");
    EXPECT_TRUE(dok.IstStimmig());

    // Taken before saving and compared with the reread document. It contains the gap-filled list
    // and the groups in arrival order, so a reader that sorted or rebuilt them from the matches
    // would be noticed.
    const std::string abdruck = Abdruck(dok);
    const std::wstring erste = ordner.Datei(L"folge.kvt");
    const std::wstring zweite = ordner.Datei(L"folge2.kvt");
    ASSERT_EQ(dok.OnSpeichernDokument(erste.c_str()), 1);
    dok.OnCloseDokument();
    xWeiterDoc gelesen(&u);
    ASSERT_EQ(gelesen.OnOpenDokument(erste.c_str()), 1);
    EXPECT_EQ(Abdruck(gelesen), abdruck);
    ASSERT_EQ(gelesen.OnSpeichernDokument(zweite.c_str()), 1);
    gelesen.OnCloseDokument();
    EXPECT_TRUE(kvtest::LeseDatei(zweite) == kvtest::LeseDatei(erste));
}

// Eine neue Runde: leere Gruppen, freie Listen, jede Bilanz 0:0; "0:0" füllt sich in der Folge der Namen.
TEST(XWeiter, NeueRunde) {
    kvtest::TestUmgebung u;
    xWeiterDoc dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(32, false)));
    for (int g = 0; g < dok.GetAnzahlGruppen(); ++g) EXPECT_EQ(Mitglieder(dok, g), L"") << g;
    // No entry is below -1, so a sum of -2 means that both places are free. Team 0 in either list
    // would already give -1 or more.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(dok.GetWeiterListe()[i] + dok.GetRausListe()[i], -2) << i;
    for (int t = 0; t < 32; ++t) {
        const XWeiterTeilnehmer* x = dok.GetTeilnehmer(t);
        EXPECT_EQ(x->Siege + x->Niederlagen + x->Weiter + x->Raus, 0) << t;
    }
    ASSERT_TRUE(dok.BenenneTeilnehmer(7, L"Erste"));
    ASSERT_TRUE(dok.BenenneTeilnehmer(2, L"Zweite"));
    EXPECT_EQ(Mitglieder(dok, 0), L"7,2");
}

TEST(XWeiter, FeldLoeschen) {
    kvtest::TestUmgebung u;
    xWeiterDoc dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(16, false)));
    BenenneAlle(dok);
    ASSERT_TRUE(dok.SetzeFeld(3, 1, L"Team 5"));
    EXPECT_FALSE(dok.LoescheFeld(3, 2)) << "leeres Feld";
    ASSERT_TRUE(dok.LoescheFeld(3, 1));
    EXPECT_EQ(dok.GetPartie(3)->TeamA, -1);
    // The cleared team is back among those waiting but had been a member all along, so its
    // position in the group does not change.
    EXPECT_EQ(Mitglieder(dok, 0), L"0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15");

    // Ein Team mit Fortgang: geleert, verliert es alles nach diesem Spiel, der Gegner bleibt stehen.
    ASSERT_TRUE(dok.SetzeFeld(0, 1, L"Team 0"));
    ASSERT_TRUE(dok.SetzeFeld(0, 2, L"Team 1"));
    ASSERT_TRUE(dok.TrageErgebnisEin(0, 1, 0));
    ASSERT_TRUE(dok.SetzeFeld(8, 1, L"Team 0"));
    EXPECT_FALSE(dok.LoescheFeld(0, 1)) << "ein fertiges Spiel wird erst geöffnet";
    ASSERT_TRUE(dok.OeffnePartie(0));
    // Opening match 0 has already withdrawn team 0 from the first field of "1:0". Clearing a field
    // afterwards therefore meets a match on which nothing else depends.
    EXPECT_EQ(dok.GetPartie(8)->TeamA, -1);
    ASSERT_TRUE(dok.LoescheFeld(0, 2));
    EXPECT_EQ(dok.GetPartie(0)->TeamA, 0);
    EXPECT_EQ(dok.GetPartie(0)->TeamB, -1);
    // OeffnePartie leaves the old goals standing, but clearing a field drops them for both sides,
    // because the score no longer belongs to a complete pairing.
    EXPECT_EQ(dok.GetPartie(0)->ToreA, -1);
}

// ---------------------------------------------------------------- Datei

namespace {

// Produces a round with as many different values as possible, for the file tests to compare. Tests
// that alter bytes depend on the details here: the distinct boxes make records unique, and the
// nameless team leaves matches and list places open.
void Fuelle(xWeiterDoc& dok, bool zwei) {
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(16, zwei)));
    BenenneAlle(dok);
    // Without team 4, fifteen teams wait in "0:0" for eight matches, so match 7 gets a team in
    // field A and none in field B. The file thus holds finished, half-filled and untouched matches
    // together.
    dok.BenenneTeilnehmer(4, L"");
    dok.GetTeilnehmer(2)->ImageListName = L"Regionalliga";
    dok.GetTeilnehmer(2)->IndexIcon = 3;
    for (int i = 0; i < 16; ++i) dok.GetTeamBoxen()[i] = Gdiplus::RectF(10, 150.0f + 45 * i, 170, 45);
    for (int i = 0; i < 8; ++i) dok.GetWeiterBoxen()[i] = Gdiplus::RectF(1800, 75.0f + 45 * i, 170, 45);
    for (int g = 0; g < dok.GetAnzahlRahmen(); ++g) dok.GetRahmen()[g] = Gdiplus::RectF(295.5f + g, 1, 2, 3);
    // Jedes Spiel an seinem Ort: so ist jeder Spielsatz in der Datei eindeutig.
    for (int m = 0; m < dok.GetAnzahlPartien(); ++m) dok.GetPartie(m)->ErgebnisBox = Gdiplus::RectF(630, 45.0f * m, 60, 44);
    int zug = 0;
    // Match 5 goes to B without touching the counter, because the condition is decided before
    // ++zug is reached. Of the other results every fourth goes to B. Match 0 is the first call, so
    // team 0 beats team 1.
    SpieleAlles(dok, [&](int m) { return m == 5 ? false : ++zug % 4 != 0; });
    XWeiterPartie* p = dok.GetPartie(2);
    p->AnstossBekannt = true;
    p->Anstoss.tm_mday = 3;
    p->Anstoss.tm_mon = 10;
    p->Anstoss.tm_year = 2024;
    p->Anstoss.tm_hour = 20;
    p->Anstoss.tm_min = 15;
    // Set to something other than 0 so that the reread document can show that the weekday is not
    // stored.
    p->Anstoss.tm_wday = 4;
    p->BoxA = Gdiplus::RectF(300, 75, 170, 45);
}

// Der Kopf einer Datei aus Einstellungen(): Kennung 16, Version 32, vier int, bool, zwei int, drei Texte.
size_t KopfLaenge(kvtest::TestUmgebung& u) {
    // Computes the length from a real document instead of a constant. With "X", an empty second
    // unit and "Stadtpokal" that is 73 fixed bytes plus 4, 2 and 22, so 101. EXPECT is used
    // because ASSERT needs a function without a return value.
    xWeiterDoc dok(&u);
    EXPECT_TRUE(dok.ErstelleNeu(Einstellungen(16, true)));
    size_t laenge = 16 + 32 + 4 * 4 + 1 + 2 * 4;
    for (const KvStringW* t : {&dok.GetEinheit(), &dok.GetEinheit2(), &dok.GetTitel()})
        laenge += 2 * (t->getCount() + 1);
    return laenge;
}

} // namespace

TEST(XWeiterDatei, SpeichernLesenSpeichernGibtDieselbenBytes) {
    for (bool zwei : {true, false}) {
        SCOPED_TRACE(zwei ? "zwei" : "drei");
        kvtest::TempOrdner ordner;
        kvtest::TestUmgebung u;
        const std::wstring erste = ordner.Datei(L"runde.kvt");
        const std::wstring zweite = ordner.Datei(L"kopie.kvt");
        std::string abdruck;
        {
            xWeiterDoc dok(&u);
            Fuelle(dok, zwei);
            ASSERT_EQ(dok.OnSpeichernDokument(erste.c_str()), 1);
            EXPECT_EQ(dok.GetAenderungsStatus(), 0);
            abdruck = Abdruck(dok);
        }
        xWeiterDoc gelesen(&u);
        ASSERT_EQ(gelesen.OnOpenDokument(erste.c_str()), 1);
        EXPECT_EQ(Abdruck(gelesen), abdruck);
        EXPECT_EQ(gelesen.GetPartie(2)->Anstoss.tm_wday, 0) << "der Wochentag steht nicht in der Datei";
        EXPECT_EQ(gelesen.GetAenderungsStatus(), 0);
        ASSERT_EQ(gelesen.OnSpeichernDokument(zweite.c_str()), 1);
        gelesen.OnCloseDokument();
        const std::vector<unsigned char> a = kvtest::LeseDatei(erste);
        EXPECT_TRUE(kvtest::LeseDatei(zweite) == a);
        // Kennung, Version; leere Texte sind eine NUL allein.
        const std::string kopf(reinterpret_cast<const char*>(a.data()), 16);
        // The explicit length is needed: the identifier is stored as two-byte characters, and a
        // string built from the literal alone would end at the first zero byte after X. Seven
        // letters and the closing NUL make 16 bytes.
        EXPECT_EQ(kopf, std::string("X\0W\0e\0i\0t\0e\0r\0\0\0", 16));
        // Identifier 16, version 32, four int 16, bool 1, two int 8, then "X" with its NUL 4: the
        // second unit starts at byte 77. Being empty, it consists of one two-byte NUL.
        const size_t einheit2 = 16 + 32 + 16 + 1 + 8 + 4;
        EXPECT_EQ(a[einheit2] | a[einheit2 + 1], 0);
    }
}

TEST(XWeiterDatei, OhneKennungAlteEndungUndFremdeVersion) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    std::string abdruck;
    {
        xWeiterDoc dok(&u);
        Fuelle(dok, true);
        // Eine Runde mit altem Namen wird als ".kvt" gespeichert; Großbuchstaben bleiben, wie sie sind.
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"alt.v2.xwt").c_str()), 1);
        // Just the last extension is exchanged; ".v2" belongs to the name and stays. The old path
        // must not come into being either, which the attribute query further down confirms.
        EXPECT_EQ(std::wstring(dok.GetDateiPfad()), ordner.Datei(L"alt.v2.kvt"));
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"GROSS.XWT").c_str()), 1);
        EXPECT_EQ(std::wstring(dok.GetDateiPfad()), ordner.Datei(L"GROSS.XWT"));
        abdruck = Abdruck(dok);
    }
    EXPECT_EQ(GetFileAttributesW(ordner.Datei(L"alt.v2.xwt").c_str()), INVALID_FILE_ATTRIBUTES);
    const std::vector<unsigned char> gut = kvtest::LeseDatei(ordner.Datei(L"alt.v2.kvt"));
    // Cutting off the first 16 bytes leaves a file that begins directly with the version. The
    // reader must recognise this form and arrive at the same state.
    const std::vector<unsigned char> ohneKennung(gut.begin() + 16, gut.end());
    const std::wstring pfad = ordner.Datei(L"ohne.kvt");
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, ohneKennung.data(), ohneKennung.size()));
    {
        xWeiterDoc dok(&u);
        ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1);
        EXPECT_EQ(Abdruck(dok), abdruck);
    }

    std::vector<unsigned char> fremd = gut;
    // The version text starts at byte 16 with two bytes per character. Its character 14 is the
    // last digit, so it lies 28 bytes in, and changing that one byte yields another version of
    // equal length.
    fremd[16 + 28] = '1'; // "Version 1.0.0.1"
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, fremd.data(), fremd.size()));
    xWeiterDoc dok(&u);
    // The open document deliberately has another plan, 66 matches instead of 20. If the failed
    // opening had replaced or emptied it, the number would show it.
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(32, false)));
    u.Meldungen.clear();
    EXPECT_EQ(dok.OnOpenDokument(pfad.c_str()), 0);
    EXPECT_EQ(u.Titel(), L"Falsche Version");
    EXPECT_EQ(dok.GetAnzahlPartien(), 66) << "das offene Turnier bleibt";
    EXPECT_TRUE(kvtest::LeseDatei(pfad) == fremd);
}

TEST(XWeiterDatei, BeschaedigteDateienAendernNichts) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    {
        xWeiterDoc dok(&u);
        Fuelle(dok, true);
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"gut.kvt").c_str()), 1);
    }
    const std::vector<unsigned char> gut = kvtest::LeseDatei(ordner.Datei(L"gut.kvt"));
    // Kopf: Kennung 16, Version 32, dann Spiele, Gruppen, Teams, Rahmen.
    const std::vector<kvtest::ZaehlerStelle> stellen = {
        {48, 4, "Spiele"}, {52, 4, "Gruppen"}, {56, 4, "Teams"}, {60, 4, "Rahmen"}};
    // Checks the offsets above against known values: the counts are four-byte numbers with the low
    // byte first, so 20 matches and 16 teams can be read from one byte each. If the header
    // changes, this fails before the counters are altered in the wrong place.
    ASSERT_EQ(gut[48], 20);
    ASSERT_EQ(gut[56], 16);

    xWeiterDoc ziel(&u);
    kvtest::DateiPruefung p = kvtest::DokumentPruefung(
        ziel, [&] { return Abdruck(ziel); }, "xWeiter");
    // Angenommen wird, was ein Weg des Programms schreiben kann; das hält die Linie der Datei.
    p.Stimmig = [&] { return ziel.IstDateiStimmig(); };
    // Runs on states that were accepted. Playing on and then reopening finished matches exercises
    // both directions, and after each the state must still be one that can be stored in a file.
    p.PruefeStimmig = [&] {
        // Weiterspielen darf mit keinem angenommenen Stand entgleisen, und was es ergibt, bleibt lesbar.
        SpieleNachsichtig(ziel);
        EXPECT_TRUE(ziel.IstDateiStimmig());
        for (int i = 0; i < ziel.GetAnzahlPartien(); ++i)
            if (ziel.GetPartie(i)->Fertig) ziel.OeffnePartie(i);
        EXPECT_TRUE(ziel.IstDateiStimmig());
    };
    p.Zaehler = stellen;
    p.KopfBytes = KopfLaenge(u);
    p.KippSchritt = 2;
    const kvtest::DateiBilanz bilanz =
        kvtest::PruefeBeschaedigteDateien(gut, p, ordner.Datei(L"ziel.kvt"), ordner.Datei(L"versuch.kvt"));
    // One shortened file is expected for each byte of the original. The next line demands more
    // than 20 further rejections, so damage other than shortening must be caught as well, and some
    // altered files must still be accepted.
    EXPECT_EQ(bilanz.Kuerzungen, static_cast<int>(gut.size()));
    EXPECT_GT(bilanz.Abgelehnt, bilanz.Kuerzungen + 20);
    EXPECT_GT(bilanz.Angenommen, 0);
}

namespace {

// Die Sätze der Datei, wie der Schreiber sie schreibt; Namen, Kästen und Gruppennamen machen jeden eindeutig.
std::vector<unsigned char> TeamSatz(xWeiterDoc& d, int i) {
    // The order of the fields is that of the file, not of the struct. Verbiege looks for exactly
    // these bytes, so the two have to stay in step: if the writer changes its order, the
    // replacement no longer finds the record.
    const XWeiterTeilnehmer& t = *d.GetTeilnehmer(i);
    const Gdiplus::RectF& b = d.GetTeamBoxen()[i];
    return kvtest::ArchivBytes().F(t.Raus).F(t.Weiter).I(t.Siege).I(t.IndexIcon).I(t.Niederlagen)
        .S(Text(t.ImageListName).c_str()).S(Text(t.Name).c_str()).R(b.X, b.Y, b.Width, b.Height).b;
}
std::vector<unsigned char> GruppenSatz(xWeiterDoc& d, int g) {
    const XWeiterGruppe& gr = *d.GetGruppe(g);
    kvtest::ArchivBytes a;
    // The number of members stands before the members, so adding or deleting one changes the
    // length of the record. The replacement in Verbiege therefore has to cope with old and new
    // bytes of different length.
    a.I(gr.LetztePartie).I(gr.Siege).L(gr.Mitglieder.GetAnzahlElemente());
    for (long long k = 0; k < gr.Mitglieder.GetAnzahlElemente(); ++k) a.I(gr.Mitglieder[k]);
    return a.I(gr.AnzahlTeams).S(Text(gr.Name).c_str()).I(gr.ErstePartie).I(gr.Niederlagen).b;
}
// One record holds place i of both lists. Mind the order: the box of "raus" comes before that of
// "weiter", but the entry of "weiter" comes before that of "raus".
std::vector<unsigned char> ListenSatz(xWeiterDoc& d, int i) {
    const Gdiplus::RectF& r = d.GetRausBoxen()[i];
    const Gdiplus::RectF& w = d.GetWeiterBoxen()[i];
    return kvtest::ArchivBytes().R(r.X, r.Y, r.Width, r.Height).R(w.X, w.Y, w.Width, w.Height)
        .I(d.GetWeiterListe()[i]).I(d.GetRausListe()[i]).b;
}
// The weekday is missing here because the file does not hold it. The distinct result box from
// Fuelle keeps even two unplayed matches apart, which would otherwise have the same bytes.
std::vector<unsigned char> SpielSatz(xWeiterDoc& d, int m) {
    const XWeiterPartie& p = *d.GetPartie(m);
    const tm& z = p.Anstoss;
    kvtest::ArchivBytes a;
    a.F(p.Fertig).F(p.AnstossBekannt);
    for (const Gdiplus::RectF* r : {&p.BoxA, &p.BoxB, &p.ErgebnisBox}) a.R(r->X, r->Y, r->Width, r->Height);
    return a.I(z.tm_mday).I(z.tm_mon).I(z.tm_year).I(z.tm_hour).I(z.tm_min).I(p.TeamA).I(p.ToreA)
        .I(p.ReserviertA).I(p.TeamB).I(p.ToreB).I(p.ReserviertB).b;
}
// The sequence follows from the counts alone: 16 teams, 4 groups, 8 list places and 20 matches
// give 48 records. Two calls on one document therefore line up index by index as long as its size
// stays the same.
std::vector<std::vector<unsigned char>> Saetze(xWeiterDoc& d) {
    std::vector<std::vector<unsigned char>> s;
    for (int i = 0; i < d.GetAnzahlTeilnehmer(); ++i) s.push_back(TeamSatz(d, i));
    for (int g = 0; g < d.GetAnzahlGruppen(); ++g) s.push_back(GruppenSatz(d, g));
    for (int i = 0; i < d.GetAnzahlTeilnehmer() / 2; ++i) s.push_back(ListenSatz(d, i));
    for (int m = 0; m < d.GetAnzahlPartien(); ++m) s.push_back(SpielSatz(d, m));
    return s;
}

// Die gefüllte Runde mit zwei Siegen, neben dem Schreiber verbogen: gespeichert, dann verbiege auf das
// Dokument und jeden Satz, der sich dabei änderte, in den Bytes ersetzt.
struct Verbogen {
    std::vector<unsigned char> gut, bytes;
};
// Gets a file that the program's own saving does not produce: the document is saved in its proper
// state, changed in memory, and the difference is carried over into the bytes record by record.
// Saving the changed document instead would not do, because the writer may refuse it.
void Verbiege(Verbogen& v, const std::wstring& pfad, const std::function<void(xWeiterDoc&)>& verbiege) {
    kvtest::TestUmgebung u;
    xWeiterDoc dok(&u);
    Fuelle(dok, true);
    ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    // The contents stay readable after closing; the records below are taken from the same
    // document. Closing releases the round from its file while the change is made directly in
    // memory.
    dok.OnCloseDokument();
    v.gut = v.bytes = kvtest::LeseDatei(pfad);
    const auto vorher = Saetze(dok);
    verbiege(dok);
    const auto nachher = Saetze(dok);
    // One change may touch several records. Swapping the first two places of "raus", for example,
    // alters two list records, and each is replaced on its own.
    for (size_t i = 0; i < vorher.size(); ++i)
        if (nachher[i] != vorher[i]) {
            ASSERT_TRUE(kvtest::ErsetzeEinmal(v.bytes, vorher[i], nachher[i])) << i;
        }
    // Guards against a change without effect, such as swapping equal entries; the cases built on
    // it would otherwise pass without examining anything.
    ASSERT_TRUE(v.bytes != v.gut);
}

// Ein Team, das sein erstes Spiel verlor, und eines, das es gewann.
int Verlierer(xWeiterDoc& d) {
    // Must be asked while match 0 is finished. After Fuelle it ended 2:0, so this gives team 1 and
    // Sieger gives team 0.
    const XWeiterPartie* p = d.GetPartie(0);
    return p->ToreA > p->ToreB ? p->TeamB : p->TeamA;
}
int Sieger(xWeiterDoc& d) {
    const XWeiterPartie* p = d.GetPartie(0);
    return p->ToreA > p->ToreB ? p->TeamA : p->TeamB;
}

} // namespace

// Dateien neben dem Schreiber, je ein Satz verbogen. Was aus den Spielen folgt (Bilanzen, "weiter" und "raus"
// der Teams), zählt der Leser neu: die Datei öffnet wie die unverbogene und speichert deren Bytes. Was ein
// Weg des Programms schreibt (die Folge in Listen und Gruppen; "+" ohne Grenze; ein Name ohne Grenze; die
// Feldwahl eines Teams ohne Namen, die das erste namenlose Team setzt), öffnet, wie es steht, und speichert
// dieselben Bytes. Was kein Weg schreibt, ist beschädigt, und der Schreiber nennt es.
TEST(XWeiterDatei, GezaehltWieEsStehtOderAbgelehnt) {
    // Folge: wie es steht, und so legen es auch die Eingaben an (die Folge in Listen und Gruppen ist Daten).
    enum Ausgang { Gezaehlt, Folge, WieEsSteht, Abgelehnt };
    struct Fall {
        const char* name;
        Ausgang ausgang;
        std::function<void(xWeiterDoc&)> verbiege;
        const wchar_t* grund = nullptr; // Abgelehnt: was der Schreiber nennt (null: nur der Leser prüft es)
    };
    // The getters hand out the lists as read-only. The cast goes around the document's methods on
    // purpose, since they would not produce these states.
    auto weiter = [](xWeiterDoc& d) { return const_cast<int*>(d.GetWeiterListe()); };
    auto raus = [](xWeiterDoc& d) { return const_cast<int*>(d.GetRausListe()); };
    // The gap case needs a -1 in "raus", because std::find would otherwise point past the eight
    // places. The expected texts count matches from 1 while the code counts from 0, so match index
    // 19 appears as "Spiel 20".
    const Fall faelle[] = {
        {"ein Sieg zu viel", Gezaehlt, [](xWeiterDoc& d) { ++d.GetTeilnehmer(0)->Siege; }},
        {"weiter ohne zwei Siege", Gezaehlt, [](xWeiterDoc& d) { d.GetTeilnehmer(Verlierer(d))->Weiter = true; }},
        {"Liste in anderer Folge", Folge, [&](xWeiterDoc& d) { std::swap(raus(d)[0], raus(d)[1]); }},
        {"Liste mit Lücke vorn", Folge,
         [&](xWeiterDoc& d) { std::swap(raus(d)[0], *std::find(raus(d), raus(d) + 8, -1)); }},
        {"Mitglieder in anderer Folge", Folge,
         [](xWeiterDoc& d) { d.GetGruppe(1)->Mitglieder.TauscheElemente(0, 1); }},
        {"zweimal in der Liste", WieEsSteht, [&](xWeiterDoc& d) { weiter(d)[1] = weiter(d)[0]; }},
        {"in einer Gruppe, die es nicht erreichte", WieEsSteht,
         [](xWeiterDoc& d) { d.GetGruppe(1)->Mitglieder.AddElement(Verlierer(d)); }},
        {"zweimal Mitglied", WieEsSteht,
         [](xWeiterDoc& d) { d.GetGruppe(2)->Mitglieder.AddElement(d.GetGruppe(2)->Mitglieder[0]); }},
        {"Sieger nicht weitergezogen", WieEsSteht,
         [](xWeiterDoc& d) {
             // Match 0 stays finished while its winner disappears from "1:0", so the group no
             // longer agrees with the results. The file is still accepted and keeps the gap.
             KvArray<int>& m = d.GetGruppe(1)->Mitglieder;
             m.DeleteElement(m.FindeElement(0, Sieger(d)));
         }},
        {"zweimal in den Feldern einer Gruppe", WieEsSteht,
         [](xWeiterDoc& d) { d.GetPartie(7)->TeamB = d.GetPartie(0)->TeamA; }},
        {"im Feld einer Gruppe, die es nicht erreichte", WieEsSteht,
         [](xWeiterDoc& d) { d.GetPartie(d.GetGruppe(1)->LetztePartie)->TeamB = Verlierer(d); }},
        {"Stand über 999", WieEsSteht,
         [](xWeiterDoc& d) {
             // Raises the larger of the two goals, so the winner stays the same and nothing that
             // follows from the match has to change.
             XWeiterPartie* p = d.GetPartie(0);
             (p->ToreA > p->ToreB ? p->ToreA : p->ToreB) = 1000;
         }},
        {"Name über 32 Zeichen", WieEsSteht, [](xWeiterDoc& d) { d.GetTeilnehmer(3)->Name = std::wstring(40, L'n').c_str(); }},
        {"zweimal benannt", Abgelehnt,
         [](xWeiterDoc& d) { d.GetGruppe(0)->Mitglieder.AddElement(d.GetGruppe(0)->Mitglieder[0]); },
         L"Gruppe 0:0: ein Team zweimal benannt"},
        {"unentschieden und fertig", Abgelehnt,
         [](xWeiterDoc& d) { d.GetPartie(0)->ToreB = d.GetPartie(0)->ToreA; }, L"Spiel 1: fertig ohne Sieger"},
        {"fertig ohne Gegner", Abgelehnt, [](xWeiterDoc& d) { d.GetPartie(0)->TeamB = -1; },
         L"Spiel 1: fertig ohne beide Teams"},
        {"ein Stand unter -1", Abgelehnt, [](xWeiterDoc& d) { d.GetPartie(19)->ToreA = -2; },
         L"Spiel 20: ein Stand unter 0"},
        {"ein nie gesetzter Wert", Abgelehnt, [](xWeiterDoc& d) { d.GetPartie(3)->ReserviertA = 0; }},
    };
    kvtest::TempOrdner ordner;
    const std::wstring datei = ordner.Datei(L"verbogen.kvt");
    const std::wstring erste = ordner.Datei(L"erste.kvt");
    const std::wstring zweite = ordner.Datei(L"zweite.kvt");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Verbogen v;
        Verbiege(v, datei, f.verbiege);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(kvtest::SchreibeDatei(datei, v.bytes.data(), v.bytes.size()));
        kvtest::TestUmgebung u;
        xWeiterDoc gelesen(&u);
        if (f.ausgang == Abgelehnt) {
            EXPECT_EQ(gelesen.OnOpenDokument(datei.c_str()), 0);
            EXPECT_EQ(u.Titel(), L"Datei beschädigt");
            // The document was new before opening, so 0 teams shows that no part of the rejected
            // file was taken over.
            EXPECT_EQ(gelesen.GetAnzahlTeilnehmer(), 0) << "nichts halb geöffnet";
            if (!f.grund) continue;
            // The second half checks the other direction: the same change made in a document must
            // stop the writer, with the reason named, so that the program does not write a file it
            // would refuse to open.
            xWeiterDoc dok(&u);
            Fuelle(dok, true);
            f.verbiege(dok);
            EXPECT_FALSE(dok.IstDateiStimmig());
            kvtest::ErwarteSpeichernVerweigert(dok, ordner.Datei(L"nicht.kvt"), f.grund);
            continue;
        }
        ASSERT_EQ(gelesen.OnOpenDokument(datei.c_str()), 1) << kvtest::Utf8(u.Titel());
        EXPECT_TRUE(u.Meldungen.empty());
        EXPECT_TRUE(gelesen.IstDateiStimmig());
        // Two measures apply. IstDateiStimmig asks whether the file can be accepted, IstStimmig
        // whether entries would produce this state as well. The cases marked WieEsSteht meet the
        // first but not the second.
        EXPECT_EQ(gelesen.IstStimmig(), f.ausgang != WieEsSteht) << "legen die Eingaben das so an?";
        ASSERT_EQ(gelesen.OnSpeichernDokument(erste.c_str()), 1);
        gelesen.OnCloseDokument();
        // Recounted values are written back corrected, which restores the original bytes. In the
        // other accepted cases the altered bytes must survive unchanged, so the reader may not
        // tidy them up.
        EXPECT_TRUE(kvtest::LeseDatei(erste) == (f.ausgang == Gezaehlt ? v.gut : v.bytes));
        xWeiterDoc wieder(&u);
        ASSERT_EQ(wieder.OnOpenDokument(erste.c_str()), 1);
        ASSERT_EQ(wieder.OnSpeichernDokument(zweite.c_str()), 1);
        wieder.OnCloseDokument();
        EXPECT_TRUE(kvtest::LeseDatei(zweite) == kvtest::LeseDatei(erste));
    }

    // Eine Datei mit "raus" in anderer Folge: so zeigt sie das Dokument, und wer danach ausscheidet, nimmt
    // den ersten freien Platz hinter ihnen.
    Verbogen v;
    Verbiege(v, datei, [&](xWeiterDoc& d) { std::swap(raus(d)[0], raus(d)[1]); });
    ASSERT_TRUE(kvtest::SchreibeDatei(datei, v.bytes.data(), v.bytes.size()));
    kvtest::TestUmgebung u;
    xWeiterDoc vorlage(&u);
    Fuelle(vorlage, true);
    xWeiterDoc dok(&u);
    ASSERT_EQ(dok.OnOpenDokument(datei.c_str()), 1);
    // Makes sure that the second place is really taken. With a free place the comparison would be
    // about a gap, not about two teams in swapped order.
    ASSERT_GE(vorlage.GetRausListe()[1], 0);
    EXPECT_EQ(dok.GetRausListe()[0], vorlage.GetRausListe()[1]);
    EXPECT_EQ(dok.GetRausListe()[1], vorlage.GetRausListe()[0]);
}

// Ein Stand, den ein Weg des Programms schreibt, geöffnet, hält keine Operation auf, die etwas anderes ändert
// (ein Ergebnis, ein wieder geöffnetes Spiel, ein Name, ein Logo anderswo), und auch nicht das Bestätigen des
// Stands, der schon steht: jede bucht ohne Meldung, und gespeichert öffnet die Runde wieder gleich.
TEST(XWeiterDatei, ZustaendeAllerWegeSperrenKeineAndereAenderung) {
    const struct Zustand {
        const char* name;
        std::function<void(xWeiterDoc&)> verbiege;
    } zustaende[] = {
        {"Stand über 999",
         [](xWeiterDoc& d) {
             XWeiterPartie* p = d.GetPartie(0);
             (p->ToreA > p->ToreB ? p->ToreA : p->ToreB) = 1000;
         }},
        {"Name über 32 Zeichen",
         [](xWeiterDoc& d) { d.GetTeilnehmer(3)->Name = std::wstring(40, L'n').c_str(); }},
        {"zweimal in den Feldern einer Gruppe",
         [](xWeiterDoc& d) { d.GetPartie(7)->TeamB = d.GetPartie(0)->TeamA; }},
    };
    // Das letzte fertige Spiel: an ihm hängt nichts mehr, was ein Zustand verbog.
    const auto letztes = [](xWeiterDoc& d) {
        // Stops at index 0 even if that match is not finished. The caller therefore demands a
        // result above 0, which also keeps the operation away from match 0, where two of the
        // states are set up.
        int m = d.GetAnzahlPartien() - 1;
        while (m > 0 && !d.GetPartie(m)->Fertig)
            --m;
        return m;
    };
    const struct Operation {
        const char* name;
        std::function<bool(xWeiterDoc&)> tue;
    } operationen[] = {
        {"Ergebnis eines anderen Spiels umgedreht",
         [&](xWeiterDoc& d) {
             const XWeiterPartie& p = *d.GetPartie(letztes(d));
             // Swapping the goals turns the winner around, so this is a genuine change and not a
             // confirmation that TrageErgebnisEin would answer with false.
             return d.TrageErgebnisEin(letztes(d), p.ToreB, p.ToreA);
         }},
        {"ein anderes Spiel wieder offen", [&](xWeiterDoc& d) { return d.OeffnePartie(letztes(d)); }},
        {"Umbenennen", [](xWeiterDoc& d) { return d.BenenneTeilnehmer(9, L"Neuer Name"); }},
        {"Logo", [](xWeiterDoc& d) { return d.SetzeLogo(7, L"Liste", 2); }},
    };
    kvtest::TempOrdner ordner;
    const std::wstring datei = ordner.Datei(L"weg.kvt");
    const std::wstring erste = ordner.Datei(L"erste.kvt");
    const std::wstring zweite = ordner.Datei(L"zweite.kvt");
    for (const Zustand& z : zustaende) {
        Verbogen v;
        Verbiege(v, datei, z.verbiege);
        if (HasFatalFailure()) return;
        for (const Operation& o : operationen) {
            SCOPED_TRACE(std::string(z.name) + ", " + o.name);
            // Written again for each operation, so every one starts from the same altered round
            // and not from what the previous operation left behind.
            ASSERT_TRUE(kvtest::SchreibeDatei(datei, v.bytes.data(), v.bytes.size()));
            kvtest::TestUmgebung u;
            xWeiterDoc dok(&u);
            ASSERT_EQ(dok.OnOpenDokument(datei.c_str()), 1) << kvtest::Utf8(u.Titel());
            ASSERT_GT(letztes(dok), 0);
            const std::string vorher = Abdruck(dok);
            EXPECT_TRUE(o.tue(dok));
            // The operation must not only succeed but stay silent: a message about the unusual
            // value elsewhere in the round would already be a failure.
            EXPECT_TRUE(u.Meldungen.empty()) << kvtest::Utf8(u.Meldungen.empty() ? L"" : u.Meldungen[0].text);
            EXPECT_NE(Abdruck(dok), vorher);
            EXPECT_TRUE(dok.IstDateiStimmig());
            ASSERT_EQ(dok.OnSpeichernDokument(erste.c_str()), 1);
            dok.OnCloseDokument();
            xWeiterDoc wieder(&u);
            ASSERT_EQ(wieder.OnOpenDokument(erste.c_str()), 1);
            EXPECT_EQ(Abdruck(wieder), Abdruck(dok));
            ASSERT_EQ(wieder.OnSpeichernDokument(zweite.c_str()), 1);
            wieder.OnCloseDokument();
            EXPECT_TRUE(kvtest::LeseDatei(zweite) == kvtest::LeseDatei(erste));
        }
    }
    // Der Stand über 999, der schon steht, bestätigt: keine Meldung, nichts geändert; ein neuer bleibt
    // abgewiesen.
    Verbogen v;
    // Relies on the first entry of zustaende being the score above 999. If another state is put in
    // front, the checks below no longer concern the limit.
    Verbiege(v, datei, zustaende[0].verbiege);
    ASSERT_TRUE(kvtest::SchreibeDatei(datei, v.bytes.data(), v.bytes.size()));
    kvtest::TestUmgebung u;
    xWeiterDoc dok(&u);
    ASSERT_EQ(dok.OnOpenDokument(datei.c_str()), 1);
    const XWeiterPartie p = *dok.GetPartie(0);
    // Checking and entering answer differently. The standing score of 1000 is permitted, so the
    // check says true; entering it changes nothing, so that says false, without a message or a
    // changed status. With 1001 the value is new and the limit applies, with one message.
    EXPECT_TRUE(dok.PruefeErgebnis(0, p.ToreA, p.ToreB));
    EXPECT_FALSE(dok.TrageErgebnisEin(0, p.ToreA, p.ToreB));
    EXPECT_TRUE(u.Meldungen.empty());
    EXPECT_FALSE(dok.GetAenderungsStatus());
    EXPECT_FALSE(dok.PruefeErgebnis(0, p.ToreA + 1, p.ToreB));
    EXPECT_EQ(u.Meldungen.size(), 1u);
}

TEST(XWeiterDatei, SpeichernDialogUndSchliessen) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    xWeiterDoc dok(&u);
    ModusEinstellungen e = Einstellungen(16, true);
    // The title becomes the suggested file name. The dot turns into an underscore and the slash
    // into a hyphen, so neither can be taken for an extension or a folder.
    e.Titel = L"Cup 1.0/2";
    ASSERT_TRUE(dok.ErstelleNeu(e));
    // Without a path the document asks for one. No answer has been prepared yet, which acts like a
    // cancelled dialog: the result is 0, and both the path and the change status stay as they
    // were.
    EXPECT_EQ(dok.OnSpeichernDokument(nullptr), 0);
    ASSERT_EQ(u.SpeicherFragen.size(), 1u);
    EXPECT_EQ(u.SpeicherFragen[0].vorschlag, L"Cup 1_0-2");
    EXPECT_EQ(std::wstring(dok.GetDateiPfad()), L"unbenannt");
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    u.SpeicherPfad = ordner.Datei(L"cup.kvt");
    // Closing a changed document first asks whether to save. The prepared yes leads on to the save
    // dialog, which now supplies SpeicherPfad, and only after that does closing report 1.
    u.Antworten = {IDYES};
    EXPECT_EQ(dok.OnCloseDokument(), 1);
    EXPECT_EQ(u.Meldungen.back().titel, L"Änderung !");
    EXPECT_EQ(dok.GetAenderungsStatus(), 0);
    EXPECT_NE(GetFileAttributesW(u.SpeicherPfad.c_str()), INVALID_FILE_ATTRIBUTES);
}

// Mit drei Siegen hat die Datei neun Gruppen, und jede muss die des Plans sein.
TEST(XWeiterDatei, DreiSiegeBeschaedigt) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    {
        xWeiterDoc dok(&u);
        Fuelle(dok, false);
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"gut.kvt").c_str()), 1);
    }
    const std::vector<unsigned char> gut = kvtest::LeseDatei(ordner.Datei(L"gut.kvt"));
    // 33 matches and 9 groups confirm that this file has the larger plan and that the counters
    // stand at the same offsets as with two wins.
    ASSERT_EQ(gut[48], 33);
    ASSERT_EQ(gut[52], 9);
    xWeiterDoc ziel(&u);
    kvtest::DateiPruefung p = kvtest::DokumentPruefung(
        ziel, [&] { return Abdruck(ziel); }, "xWeiter, drei Siege");
    p.Stimmig = [&] { return ziel.IstDateiStimmig(); };
    // Accepted files are played on here as well, this time through nine groups, and the resulting
    // round must still be one that the file rules allow.
    p.PruefeStimmig = [&] {
        SpieleNachsichtig(ziel);
        EXPECT_TRUE(ziel.IstDateiStimmig());
    };
    p.KopfBytes = KopfLaenge(u);
    p.Zaehler = {{48, 4, "Spiele"}, {52, 4, "Gruppen"}, {56, 4, "Teams"}, {60, 4, "Rahmen"}};
    p.KippSchritt = 5;
    const kvtest::DateiBilanz bilanz =
        kvtest::PruefeBeschaedigteDateien(gut, p, ordner.Datei(L"ziel.kvt"), ordner.Datei(L"versuch.kvt"));
    EXPECT_EQ(bilanz.Kuerzungen, static_cast<int>(gut.size()));
    EXPECT_GT(bilanz.Abgelehnt, bilanz.Kuerzungen);
}
