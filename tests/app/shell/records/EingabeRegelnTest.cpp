// Die gemeinsamen Eingaberegeln, wie sie jede Eingabe der beiden Arten von Jeder gegen Jeden erreicht: der
// Schritt, den die Ansicht nach ihrem Dialog ruft, die Textimporte und der Live-Abgleich gegen den
// Ersatzserver. Jede verbotene Eingabe meldet ihren Grund und lässt das Dokument Byte für Byte, wie es war.
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/modes/roundrobin/SatzJgJDok.h"
#include "app/shell/records/EingabeRegeln.h"
#include "tests/app/modes/roundrobin/JgJTestHilfe.h"
#include "tests/support/KvOpenligaServer.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using kvtest::Text;

const std::wstring LangerName = L"Sportgemeinschaft Blau-Weiß Oberhausen-Rheinhausen"; // 50 Zeichen

// Beide Arten mit vier Teilnehmern; Spieltag 1 ist Rot-Gelb und Grün-Blau (Anna-Bert und Carl-Dora).
struct Welt {
    // The order of the members matters: both documents receive the address of u, so u must be
    // built before them and destroyed after them.
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    JgJTurnierDok jgj{&u};
    SatzJgJDok satz{&u};

    // Writes the text as raw wide characters behind a byte order mark and returns the full path.
    // The callers pass c_str() of the returned temporary, which lives until the end of the
    // importing call.
    std::wstring Datei(const wchar_t* name, const std::wstring& inhalt) {
        const std::wstring pfad = ordner.Datei(name);
        const std::wstring text = L"\xFEFF" + inhalt;
        EXPECT_TRUE(kvtest::SchreibeDatei(pfad, text.data(), text.size() * sizeof(wchar_t)));
        return pfad;
    }

    // An ASSERT leaves only this function and not the test that called it, so a caller that needs
    // the finished setup has to ask HasFatalFailure afterwards.
    void Baue() {
        u.Einstellungen = jgjtest::Einstellungen(JgJTurnierDok::ModusHinRueck, 4);
        ASSERT_TRUE(jgj.ErstelleAusCsv(Datei(L"jgj.csv", L"Mannschaften,4\r\nRot\r\nGrün\r\nBlau\r\nGelb\r\n"
                                                         L"Spieltage\r\n"
                                                         L"05.08.2022,20:30,Rot,Gelb\r\n"
                                                         L"06.08.2022,15:30,Grün,Blau\r\n")
                                         .c_str()))
            << kvtest::Utf8(u.Titel());
        ModusEinstellungen& e = u.Einstellungen;
        // Both documents share the one settings object in u. It is reset once the first document
        // is built, so that nothing of the home and away mode leaks into the creation of the
        // second.
        e = ModusEinstellungen();
        e.Modus = SatzJgJDok::Modus;
        e.AnzahlTeilnehmer = 4;
        e.SatzBestOf = 3;
        e.SpieleProPartie = 2;
        e.PunkteSieg = 2;
        e.Titel = L"Sätze";
        ASSERT_TRUE(satz.ErstelleAusCsv(Datei(L"satz.csv", L"Teilnehmer, 4\r\nAnna\r\nBert\r\nCarl\r\nDora\r\n"
                                                           L"Spieltage\r\n"
                                                           L"01.03.2024,10:00,Anna,Bert\r\n"
                                                           L"01.03.2024,11:00,Carl,Dora\r\n")
                                          .c_str()))
            << kvtest::Utf8(u.Titel());
        // Messages from the setup are dropped, which lets a test expect exactly one message for
        // the input it tries.
        u.Meldungen.clear();
    }
    Partie* Spiel(int i) { return jgj.GetPartie(i); }
    // Reaches into round 0 with an index from 0, so 0 is Anna against Bert and 1 is Carl against
    // Dora. The pointers lead into the document itself, and changes made through them are changes
    // to it.
    SatzJgJRundenPartie* SatzPartie(int i) { return &satz.GetRunde(0)->Partien[i]; }
    SatzJgjSpiele* ErstesSpiel(int i) { return &SatzPartie(i)->Spiele[0]; }
    SatzPartien* ErsterSatz(int i) { return &ErstesSpiel(i)->Saetze[0]; }

    // Der Zustand als Datei, wie das Speichern ihn schreibt; die Marke "geändert" vorn.
    std::vector<unsigned char> Stand(TurnierDokument& dok, const wchar_t* name) {
        // The flag is read before saving, so whatever saving does to it cannot affect the
        // comparison.
        const bool geaendert = dok.GetAenderungsStatus() != 0;
        const std::wstring pfad = ordner.Datei(name);
        EXPECT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        std::vector<unsigned char> bytes = kvtest::LeseDatei(pfad);
        // With the flag as byte 0, an input that is refused but still marks the document as
        // changed shows up as a difference, even if the saved content is the same.
        bytes.insert(bytes.begin(), geaendert ? 1 : 0);
        return bytes;
    }
};

// One forbidden input: regel and weg only label a failure, satzArt picks the document whose state
// is compared, and eingabe returns whether the input was accepted. The text in grund has to occur
// in the message but need not be all of it.
struct Fall {
    const char* regel;
    const char* weg;
    bool satzArt;
    std::function<bool(Welt&)> vorher; // was vor der Eingabe schon stand (false: kein Aufbau nötig)
    std::function<bool(Welt&)> eingabe;
    KvStringW grund;
};

// Jede Regel über jeden Weg, den die Art dafür hat; der Live-Abgleich steht im Test darunter.
TEST(EingabeRegeln, JedeEingabeVerweigertUndAendertNichts) {
    using namespace eingaberegeln;
    // Returning false tells the loop that nothing was prepared, so it skips the check for messages
    // after the preparation.
    auto nichts = [](Welt&) { return false; };
    const int eins = 1;
    // The rule takes untyped pointers, so the address of any object will do. Passing the same one
    // twice yields the text for a team that would play itself.
    const KvStringW beideSeiten = Seiten(&eins, &eins);
    const Fall faelle[] = {
        {"Seiten", "Ansicht", false, nichts,
         [](Welt& w) { return w.jgj.SetzeTeilnehmer(w.Spiel(0), 2, w.Spiel(0)->Heim); }, beideSeiten},
        {"Seiten", "Spieltage-Import", false, nichts,
         [](Welt& w) {
             return w.jgj.ImportiereSpieltage(w.Datei(L"tag.csv", L"Spieltag 1\r\n05.08.2022,20:30,Rot,Rot\r\n").c_str());
         },
         beideSeiten},
        {"Seiten", "Ansicht", true, nichts,
         [](Welt& w) { return w.satz.SetzeTeilnehmer(w.SatzPartie(0), 2, w.SatzPartie(0)->Heim); }, beideSeiten},
        {"Spieltag", "Ansicht", false, nichts,
         [](Welt& w) { return w.jgj.SetzeTeilnehmer(w.Spiel(1), 1, w.Spiel(0)->Heim); },
         SpieltSchon(KvStringW(L"Rot"), 1)},
        {"Spieltag", "Spieltage-Import", false, nichts,
         [](Welt& w) {
             // The first row is allowed and the second puts Rot into another match of the same
             // day. The whole file has to be refused, not just the row that breaks the rule.
             return w.jgj.ImportiereSpieltage(
                 w.Datei(L"tag.csv", L"Spieltag 1\r\n05.08.2022,20:30,Rot,Gelb\r\n06.08.2022,15:30,Rot,Blau\r\n")
                     .c_str());
         },
         SpieltSchon(KvStringW(L"Rot"), 1)},
        {"Spieltag", "Ansicht", true, nichts,
         [](Welt& w) { return w.satz.SetzeTeilnehmer(w.SatzPartie(1), 1, w.SatzPartie(0)->Heim); },
         SpieltSchon(KvStringW(L"Anna"), 1)},
        {"Platz mit Sätzen", "Ansicht", true,
         [](Welt& w) {
             // The finished set of 11:5 is what makes the place occupied; without it the change of
             // participant tested below would not run into this rule.
             return w.satz.SetzeSatz(w.SatzPartie(0), w.ErstesSpiel(0), w.ErsterSatz(0), 11, 5,
                                     SatzJgJDok::Satzstand::Fertig);
         },
         [](Welt& w) {
             // Erst das Feld löschen, dann neu besetzen, geht; nur das Überschreiben nicht.
             return w.satz.SetzeTeilnehmer(w.SatzPartie(0), 2, w.satz.GetTeilnehmer(2));
         },
         PlatzMitSaetzen()},
        {"Stand", "Ergebnisdialog", false, nichts,
         [](Welt& w) { return w.jgj.SetzeErgebnis(w.Spiel(0), MaxStand + 1, 0, true, false); },
         Stand(MaxStand + 1, 0)},
        {"Stand", "Ergebnis-Import", false, nichts,
         [](Welt& w) { return w.jgj.ImportiereErgebnisse(w.Datei(L"erg.csv", L"Rot, Gelb, 1000:2\r\n").c_str()); },
         Stand(1000, 2)},
        {"Stand", "Satzdialog", true, nichts,
         [](Welt& w) {
             // Here the away value is the one over the limit, with 3 on the home side, while the
             // result dialog case breaks the limit at home. Together they show that both sides are
             // checked.
             return w.satz.SetzeSatz(w.SatzPartie(0), w.ErstesSpiel(0), w.ErsterSatz(0), 3, MaxStand + 1,
                                     SatzJgJDok::Satzstand::Fertig);
         },
         Stand(3, MaxStand + 1)},
        {"Stand", "Satz-Import", true, nichts,
         [](Welt& w) {
             return w.satz.ImportiereErgebnisse(
                 w.Datei(L"saetze.csv", L"Anna, Bert, Spiel 1, Satz 1, 1000:3\r\n").c_str());
         },
         Stand(1000, 3)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.regel) + ", " + f.weg + (f.satzArt ? ", Sätze" : ""));
        // A fresh world per case keeps the preparation and files of one input away from the next.
        Welt w;
        w.Baue();
        if (HasFatalFailure()) return;
        // The cast gives both branches the base class as their common type. The result is a
        // reference to the document inside w, not a copy.
        TurnierDokument& dok = f.satzArt ? static_cast<TurnierDokument&>(w.satz) : w.jgj;
        if (f.vorher(w)) {
            ASSERT_TRUE(w.u.Meldungen.empty()) << kvtest::Utf8(w.u.Meldungen[0].text);
        }
        // The setup may have left the document marked as changed. Starting from 0 means that a
        // refused input which sets the mark turns byte 0 from 0 to 1.
        dok.SetAenderungsStatus(0);
        const std::vector<unsigned char> davor = w.Stand(dok, L"davor.bin");
        EXPECT_FALSE(f.eingabe(w));
        ASSERT_EQ(w.u.Meldungen.size(), 1u);
        // Searching for the reason as a part of the message leaves room for text around it, such
        // as the place where the input went wrong.
        EXPECT_NE(w.u.Meldungen[0].text.find(Text(f.grund)), std::wstring::npos)
            << kvtest::Utf8(w.u.Meldungen[0].text);
        EXPECT_EQ(w.Stand(dok, L"danach.bin"), davor) << "das Dokument bleibt, wie es war";
    }
}

// Ein Name, länger als ein Teilnehmer ihn hält, wird überall gleich gekürzt: Plan und Ergebnis finden
// einander, und dieselbe Datei liest sich wieder.
// Die Fragen ohne Text entscheiden wie die Texte: wer über viele Spiele erst fragt und nur beim Verstoß den Text
// holt, findet genau die Verstöße, die die Texte melden, auch an den Grenzen der Stände.
TEST(EingabeRegeln, FrageOhneTextEntscheidetWieDerText) {
    using namespace eingaberegeln;
    // Only the addresses of a and b count, as the rules take untyped pointers; the values 1 and 2
    // play no part.
    const int a = 1, b = 2;
    const struct {
        const void* heim;
        const void* gast;
    } seiten[] = {{&a, &b}, {&a, &a}, {nullptr, nullptr}, {&a, nullptr}, {nullptr, &b}};
    for (const auto& f : seiten) {
        // An empty text means that the rule is kept. The comparison shows that question and text
        // agree, but not which of the pairs is forbidden.
        EXPECT_EQ(BrichtSeiten(f.heim, f.gast), Seiten(f.heim, f.gast).getCount() > 0);
        EXPECT_EQ(BrichtErgebnisOhneSeite(f.heim, f.gast), ErgebnisOhneSeite(f.heim, f.gast).getCount() > 0);
    }
    // The pairs sit on both edges of the range, with 0 and MaxStand just inside and -1 and
    // MaxStand + 1 just outside, and they break it on either side in turn.
    const int staende[][2] = {{0, 0},  {MaxStand, MaxStand}, {-1, 0},
                              {0, -1}, {MaxStand + 1, 0},    {3, MaxStand + 1}};
    for (const auto& f : staende) {
        EXPECT_EQ(BrichtStand(f[0], f[1]), Stand(f[0], f[1]).getCount() > 0) << f[0] << ":" << f[1];
        EXPECT_EQ(BrichtSatzUnentschieden(f[0], f[1]), SatzUnentschieden(f[0], f[1]).getCount() > 0);
    }
    for (bool fertig : {false, true})
        for (bool laeuft : {false, true})
            EXPECT_EQ(BrichtFertigUndLaeuft(fertig, laeuft), FertigUndLaeuft(fertig, laeuft).getCount() > 0);
}

TEST(EingabeRegeln, LangerNameWirdUeberallGleichGekuerzt) {
    // If the limit ever grew to the length of this name, nothing would be cut and the rest of the
    // test would prove nothing.
    ASSERT_GT(LangerName.size(), static_cast<size_t>(eingaberegeln::MaxNamensLaenge));
    Welt w;
    w.u.Einstellungen = jgjtest::Einstellungen(JgJTurnierDok::ModusEinfach, 4);
    ASSERT_TRUE(w.jgj.ErstelleAusCsv(w.Datei(L"plan.csv", L"Mannschaften,4\r\n" + LangerName +
                                                              L"\r\nGrün\r\nBlau\r\nGelb\r\nSpieltage\r\n"
                                                              L"05.08.2022,20:30," +
                                                              LangerName + L",Gelb\r\n")
                                         .c_str()))
        << kvtest::Utf8(w.u.Titel());
    const std::wstring gekuerzt = LangerName.substr(0, eingaberegeln::MaxNamensLaenge);
    EXPECT_EQ(Text(w.jgj.GetTeilnehmer(0)->Name), gekuerzt);
    // The match row carries the full name while the participant holds the cut one. The lookup
    // succeeds only if the name from the row is cut in the same way first.
    ASSERT_NE(w.Spiel(0)->Heim, nullptr) << "die Spielzeile fand ihr Team";
    EXPECT_EQ(Text(w.Spiel(0)->Heim->Name), gekuerzt);

    // The result file goes through a different import than the plan, so its long name has to be
    // matched to the stored short one once more.
    ASSERT_TRUE(w.jgj.ImportiereErgebnisse(w.Datei(L"erg.csv", LangerName + L", Gelb, 2:1\r\n").c_str()));
    EXPECT_TRUE(w.Spiel(0)->Fertig) << "das Ergebnis mit dem langen Namen bucht";
    EXPECT_EQ(w.Spiel(0)->ToreHeim, 2);
    EXPECT_EQ(Text(eingaberegeln::Name(KvStringW(LangerName.c_str()))), gekuerzt);
    // A name within the limit must come back unchanged.
    EXPECT_EQ(Text(eingaberegeln::Name(KvStringW(L"Rot"))), L"Rot");
}

// Der Abgleich nimmt einen Stand über 999 nicht: das Spiel bleibt offen, der Grund mit Spieltag und Partie
// steht einmal in der Meldung des Durchgangs; das andere Spiel des Spieltags bucht.
class EingabeRegelnAbgleich : public kvtest::OpenligaServerTest {};

TEST_F(EingabeRegelnAbgleich, StandUeberDerGrenzeBleibtDraussen) {
    kvtest::TestUmgebung u;
    JgJTurnierDok dok{&u};
    KvArray<OpenligaDB> teams;
    ASSERT_TRUE(OpenligaDienst::ParseTeams(Hole(L"/getavailableteams/bl1/2023"), teams));
    KvArray<KvStringW> namen;
    for (long long i = 0; i < teams.GetAnzahlElemente(); ++i) namen.AddElement(teams[i].Team1);
    KvArray<GroupData> gruppen;
    // Eighteen teams meeting twice need 2 * 17 = 34 match days of nine matches; the position
    // worked out below relies on those nine.
    for (int i = 1; i <= 34; ++i) {
        GroupData g;
        g.groupName.Format(L"%d. Spieltag", i);
        g.groupOrderID.Format(L"%d", i);
        gruppen.AddElement(g);
    }
    u.Einstellungen = jgjtest::Einstellungen(JgJTurnierDok::ModusHinRueck, 0, 2, 0);
    dok.SetOpenligaTeilnehmer(namen);
    dok.SetOpenligaGruppen(gruppen);
    ASSERT_TRUE(dok.ErstelleVonOpenliga(L"1 Bundesliga", L"bl1/2023"));
    ASSERT_EQ(dok.GetOffenePartien(), 2);
    // Searches the whole schedule by both names and turns the index found into a pointer. The two
    // matches are fetched before the sync and read after it, so the sync has to update them in
    // place.
    auto spiel = [&](const wchar_t* heim, const wchar_t* gast) {
        return dok.GetPartie(dok.FindePartie(0, dok.GetAnzahlPartien() - 1, heim, gast));
    };
    Partie* hoffenheim = spiel(L"TSG 1899 Hoffenheim", L"1. FSV Mainz 05");
    Partie* heidenheim = spiel(L"1. FC Heidenheim 1846", L"VfL Bochum");
    ASSERT_NE(hoffenheim, nullptr);
    ASSERT_NE(heidenheim, nullptr);

    // The document was built from bl1/2023; the changed path makes the sync read other data, in
    // which Hoffenheim's match stands at 1000:1.
    dok.SetLigaPfad(L"gross/2023");
    u.Meldungen.clear();
    // The answer has to be queued before the sync starts, so that it is there when the sync asks
    // its question.
    u.Antworten.push_back(IDYES);
    ASSERT_TRUE(dok.StarteOpenligaSync(kvtest::Uhrzeit(2023, 11, 26, 18, 0)));
    EXPECT_TRUE(dok.IstOpenligaSyncAktiv());
    EXPECT_FALSE(hoffenheim->Fertig);
    EXPECT_EQ(hoffenheim->ToreHeim, 0);
    EXPECT_TRUE(heidenheim->Fertig);
    // Of the two open matches only the one with a permitted score was booked, which leaves one.
    EXPECT_EQ(dok.GetOffenePartien(), 1);
    // Eleven match days of nine matches lie before match day 12, so it begins at index 99. The
    // distance from there plus one is the number of the match within its day, as the message gives
    // it.
    const int partie = static_cast<int>(hoffenheim - dok.GetPartie(11 * 9)) + 1;
    const std::wstring grund =
        Text(eingaberegeln::Stelle(L"Spieltag", 12, partie, eingaberegeln::Stand(1000, 1)));
    int gesagt = 0;
    // Each comparison adds 0 or 1, so the sum counts the messages naming this place and reason. A
    // second one would mean that the refusal was reported twice.
    for (const auto& m : u.Meldungen) gesagt += m.text.find(grund) != std::wstring::npos;
    EXPECT_EQ(gesagt, 1) << kvtest::Utf8(u.Titel());
}

} // namespace
