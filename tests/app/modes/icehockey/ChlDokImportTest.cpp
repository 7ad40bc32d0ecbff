// Die Textimporte in den Plan der Eishockey-Ligaphase: Ergebnisse (Zeile mit Datum und Zeit, Drittel,
// Endstand, Entscheidung; "Spieltag n"; Torblock bis "End"), gebucht auf die Mannschaften der Zeile, auch wenn
// der Plan das Spiel andersherum führt; zweimal eingelesen wie einmal. Paarungen der Spieltage (fertige und
// laufende Spiele bleiben). Dateien, die nicht passen, ändern nichts; Byte-Order-Mark und Größengrenzen.
#include "app/modes/icehockey/ChlDok.h"
#include "app/modes/icehockey/EishockeyGruppeDok.h"
#include "app/modes/icehockey/EishockeyRundenDok.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"
#include "tests/support/KvZuschauer.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace {

using kvtest::Text;

// Sechs Mannschaften T1 bis T6. Tag 1: T1–T2, T3–T4, T5–T6; Tag 2: T2–T1, T4–T5, T6–T3; die übrigen Tage leer.
void Plan(ChlDok& dok) {
    ASSERT_TRUE(dok.ErstelleNeu(kvtest::Ligaphase(6), false));
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(dok.BenenneTeilnehmer(i, KvStringW((L"T" + std::to_wstring(i + 1)).c_str())));
    const std::array<int, 4> spiele[] = {{0, 0, 0, 1}, {0, 1, 2, 3}, {0, 2, 4, 5},
                                         {1, 0, 1, 0}, {1, 1, 3, 4}, {1, 2, 5, 2}};
    for (const auto& [d, m, heim, gast] : spiele) {
        ASSERT_TRUE(dok.SetzeTeilnehmer(d, m, 1, heim));
        ASSERT_TRUE(dok.SetzeTeilnehmer(d, m, 2, gast));
    }
    dok.SetAenderungsStatus(0);
}

// Ein frischer Plan über einer Umgebung, die Meldungen mitschreibt.
struct Frisch {
    kvtest::TestUmgebung u;
    ChlDok dok{&u};
    Frisch() { Plan(dok); }
};

std::string Name(const Teilnehmer* t) {
    return t ? kvtest::Utf8(Text(t->Name)) : "-";
}

// Je Spiel "Heim-Gast", fertig mit Ergebnistext und Marke (O, P), laufend mit "L", Anstoß als Tag.Monat.
std::string Spiele(const ChlDok& dok) {
    std::string t;
    for (int d = 0; d < dok.GetAnzahlSpieltage(); ++d)
        for (int m = 0; const DelPartie* p = dok.GetPartie(d, m); ++m) {
            t += "|" + Name(p->Heim) + "-" + Name(p->Gast);
            if (p->Fertig) t += " " + kvtest::Utf8(Text(p->GetErgebnisText())) + (p->Overtime ? "O" : p->Penalty ? "P" : "");
            if (p->Laeuft) t += " L";
            if (p->AnstossBekannt)
                t += " " + std::to_string(p->Anstoss.tm_mday) + "." + std::to_string(p->Anstoss.tm_mon);
        }
    return t;
}

// Alle Zähler aller Mannschaften, die Tabelle und die offenen Spiele.
std::string Stand(const ChlDok& dok) {
    std::string t = "offen " + std::to_string(dok.GetOffenePartien());
    for (int i = 0; i < dok.GetAnzahlTeams(); ++i) {
        t += " " + Name(dok.GetTeam(i)) + ":";
        for (int z : dok.GetTeam(i)->Zaehler) t += std::to_string(z) + ",";
    }
    for (int r = 0; r < dok.GetAnzahlTeams(); ++r) t += " " + Name(dok.GetReihe(r)->Tln);
    return t;
}

int Punkte(const ChlDok& dok, int team) {
    return dok.GetTeam(team)->Zaehler[EzPunkte];
}

constexpr const wchar_t* Bom = L"\xFEFF";

} // namespace

// Eine Ergebniszeile je Fall auf einem frischen Plan: wohin sie gebucht wird, mit welchem Text und welchen
// Punkten für T1. Die Zeile "T2,T1" findet das Spiel T1–T2 und bucht ihre Heimtore für T2.
TEST(ChlImport, ErgebnisZeilen) {
    struct Fall {
        const char* name;
        std::wstring datei;
        int d, m;
        const char* erwartet; // Heim-Gast und Ergebnistext des Spiels d, m
        int punkteT1;
        int offen;
        bool uebergangen = false; // die Zeile bucht nichts, und die Meldung am Ende nennt sie
    };
    const std::wstring z = L"01.10.2026,19:30,";
    const Fall faelle[] = {
        {"regulär", Bom + z + L"T1,T2,1:0,1:1,1:0,3:1,false,false\r\n", 0, 0, "T1-T2 3 : 1 (1:0 ; 1:1 ; 1:0)", 3, 17},
        {"andersherum", Bom + z + L"T2,T1,0:1,1:1,0:1,1:3,false,false\r\n", 0, 0, "T1-T2 3 : 1 (1:0 ; 1:1 ; 1:0)",
         3, 17},
        {"andersherum Overtime", Bom + z + L"T2,T1,0:1,1:0,1:1,2:3,false,true\r\n", 0, 0,
         "T1-T2 3 : 2 (1:0 ; 0:1 ; 1:1 ; 1:0)O", 2, 17},
        {"ohne Endstand", Bom + z + L"T1,T2,1:0,1:1,1:0,,false,false\r\n", 0, 0, "T1-T2", 0, 18, true},
        {"Endstand halb", Bom + z + L"T1,T2,1:0,1:1,1:0,3:,false,false\r\n", 0, 0, "T1-T2", 0, 18, true},
        {"Overtime", Bom + z + L"T1,T2,1:0,0:1,1:1,3:2,false,true\r\n", 0, 0, "T1-T2 3 : 2 (1:0 ; 0:1 ; 1:1 ; 1:0)O",
         2, 17},
        {"Penalty", Bom + z + L"T1,T2,1:0,0:1,1:1,2:3,true,false\r\n", 0, 0,
         "T1-T2 2 : 3 (1:0 ; 0:1 ; 1:1 ; 0:0 ; 0:1)P", 1, 17},
        {"beide Marken: Penalty", Bom + z + L"T1,T2,1:0,0:1,1:1,3:2, true , xtruex\r\n", 0, 0,
         "T1-T2 3 : 2 (1:0 ; 0:1 ; 1:1 ; 0:0 ; 1:0)P", 2, 17},
        // Ab Spieltag 2 gesucht: dort steht T2–T1; Tag 1 bleibt offen.
        {"Spieltag 2", Bom + std::wstring(L"2. Spieltag\r\n") + z + L"T1,T2,1:0,1:1,1:0,3:1,false,false\r\n", 1, 0,
         "T2-T1 1 : 3 (0:1 ; 1:1 ; 0:1)", 3, 17},
        // Ohne Byte-Order-Mark bleibt das erste Zeichen: das Datum ist vollständig, die Zeile wird gebucht.
        {"ohne Byte-Order-Mark", z + L"T1,T2,1:0,1:1,1:0,3:1,false,false\r\n", 0, 0,
         "T1-T2 3 : 1 (1:0 ; 1:1 ; 1:0)", 3, 17},
        {"Mannschaft unbekannt", Bom + z + L"T1,T9,1:0,1:1,1:0,3:1,false,false\r\n", 0, 0, "T1-T2", 0, 18, true},
    };
    kvtest::TempOrdner temp;
    const std::wstring pfad = temp.Datei(L"erg.csv");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Frisch frisch;
        auto& [u, dok] = frisch;
        kvtest::Zuschauer zuschauer(&dok);
        ASSERT_TRUE(kvtest::SchreibeUtf16(pfad, f.datei));
        ASSERT_TRUE(dok.ImportiereErgebnisse(pfad.c_str()));
        const DelPartie& p = *dok.GetPartie(f.d, f.m);
        std::string ist = Name(p.Heim) + "-" + Name(p.Gast);
        if (p.Fertig) ist += " " + kvtest::Utf8(Text(p.GetErgebnisText())) + (p.Overtime ? "O" : p.Penalty ? "P" : "");
        EXPECT_EQ(ist, f.erwartet);
        EXPECT_FALSE(p.Laeuft);
        EXPECT_EQ(Punkte(dok, 0), f.punkteT1);
        EXPECT_EQ(dok.GetOffenePartien(), f.offen);
        if (f.uebergangen) {
            ASSERT_EQ(u.Meldungen.size(), 1u);
            EXPECT_EQ(u.Meldungen[0].text, L"Zeile 1 der Importdatei wurde nicht übernommen.");
        } else {
            EXPECT_TRUE(u.Meldungen.empty());
        }
        // Ein Schritt: geändert markiert, einmal gemeldet, die Tabelle geordnet; ohne Buchung nichts davon.
        const bool gebucht = f.offen < 18;
        EXPECT_EQ(dok.GetAenderungsStatus(), gebucht ? 1 : 0);
        EXPECT_EQ(zuschauer.meldungen.size(), gebucht ? 1u : 0u);
        if (f.punkteT1 == 3) {
            EXPECT_EQ(dok.GetReihe(0)->Tln, dok.GetTeam(0));
        }
        EXPECT_TRUE(dok.IstStimmig());
    }
}

// Ein Torblock zur Zeile "T2,T1": Seiten aus dem Stand, dann auf die Seiten des gespeicherten Spiels T1–T2
// gedreht; Marken der Torzeilen zählen in der Ligaphase nicht. "Treffer,0" nimmt nur seine Zeile. Zweimal
// eingelesen gleicht einmal, auch über einem laufenden oder von Hand eingetragenen Stand.
TEST(ChlImport, ToreUndZweimalWieEinmal) {
    kvtest::TempOrdner temp;
    Frisch frisch;
    auto& [u, dok] = frisch;
    ASSERT_TRUE(dok.SetzeLaufend(0, 0, 1, 1));
    ASSERT_TRUE(dok.SetzeErgebnis(0, 1, 0, 5, false, false));
    const std::wstring z = L"01.10.2026,19:30,";
    const std::wstring pfad = temp.Datei(L"erg.csv");
    ASSERT_TRUE(kvtest::SchreibeUtf16(pfad, Bom + z + L"T2,T1,1:1,1:0,0:0,2:1,false,false\r\n"
                                                      L"Treffer,3\r\n"
                                                      L"Meier,1,1,25\r\n"
                                                      L"Kane,0,1,12,1,1,1\r\n"
                                                      L"Meier,2,1,45+2\r\n"
                                                      L"End\r\n" +
                                                      z + L"T3,T4,0:0,0:0,0:1,0:1,false,false\r\n"
                                                          L"Treffer,0\r\n" +
                                                      z + L"T5,T6,1:0,0:0,0:0,1:0,false,false\r\n"));
    std::string nachEinem;
    for (int mal = 0; mal < 2; ++mal) {
        SCOPED_TRACE(mal);
        ASSERT_TRUE(dok.ImportiereErgebnisse(pfad.c_str()));
        const DelPartie& p = *dok.GetPartie(0, 0);
        EXPECT_EQ(kvtest::Utf8(Text(p.GetErgebnisText())), "1 : 2 (1:1 ; 0:1 ; 0:0)");
        EXPECT_TRUE(p.Fertig && !p.Laeuft);
        EXPECT_EQ(Punkte(dok, 1), 3);
        EXPECT_EQ(Punkte(dok, 0), 0);
        ASSERT_EQ(p.Treffer.GetAnzahlElemente(), 3);
        // Im gespeicherten Spiel ist T1 Heim: 1:0 für T1, dann zweimal T2.
        const int seiten[] = {1, 2, 2}, heim[] = {1, 1, 1}, gast[] = {0, 1, 2};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(p.Treffer[i].Seite, seiten[i]) << i;
            EXPECT_EQ(p.Treffer[i].StandHeim, heim[i]) << i;
            EXPECT_EQ(p.Treffer[i].StandGast, gast[i]) << i;
        }
        EXPECT_EQ(Text(p.Treffer[0].Torschuetze), L"Kane");
        EXPECT_FALSE(p.Treffer[0].Eigentor || p.Treffer[0].Elfmeter || p.Treffer[0].Nachspielzeit);
        EXPECT_EQ(Text(p.Treffer[2].Minute), L"452");
        EXPECT_EQ(kvtest::Utf8(Text(dok.GetPartie(0, 1)->GetErgebnisText())), "0 : 1 (0:0 ; 0:0 ; 0:1)");
        EXPECT_TRUE(dok.GetPartie(0, 2)->Fertig);
        EXPECT_EQ(dok.GetOffenePartien(), 15);
        if (mal == 0) nachEinem = Stand(dok) + Spiele(dok);
        else EXPECT_EQ(Stand(dok) + Spiele(dok), nachEinem);
    }
    EXPECT_TRUE(u.Meldungen.empty());
    EXPECT_EQ(u.Torschuetzen.size(), 6u);
    EXPECT_TRUE(dok.IstStimmig());
}

// Was nicht passt, meldet sich und ändert nichts: ein Torblock ohne "End", ein Torstand über 999, ein Spieltag
// außerhalb; die Dateigrenzen (leer, nur die Byte-Order-Mark, 512000 Bytes gehen, 2 mehr nicht) und eine
// fehlende Datei.
TEST(ChlImport, ErgebnisdateienDieNichtPassen) {
    kvtest::TempOrdner temp;
    const std::wstring z = L"01.10.2026,19:30,T1,T2,1:0,1:1,1:0,3:1,false,false\r\n";
    // Was T1–T2 danach hält: nichts, nur die Tore des Blocks ohne "End" (das Ergebnis nicht) oder 3:1.
    enum Folge { Nichts, NurTore, Gebucht };
    struct Fall {
        const char* name;
        std::wstring datei; // leer: eine Datei von 0 Bytes
        Folge folge;
        const wchar_t* titel;
        const wchar_t* anfang;
    };
    const Fall faelle[] = {
        {"Torblock ohne End", Bom + z + L"Treffer,2\r\nKane,1,0,5\r\nKane,2,0,9\r\n" + z, NurTore,
         L"Fehler Import", L"Falsches Format der Importdatei in Zeile 5"},
        {"Torblock am Dateiende", Bom + z + L"Treffer,1\r\nKane,1,0,5\r\n", NurTore, L"Fehler Import",
         L"Falsches Format der Importdatei"},
        {"Torstand über jede Zahl", Bom + z + L"Treffer,1\r\nKane,99999999999,0,5\r\nEnd\r\n", Nichts,
         L"Fehler Import", L"Falsches Format der Importdatei in Zeile 3"},
        {"Spieltag 7", Bom + z + L"Spieltag 7\r\n" + z, Gebucht, L"Fehler Import",
         L"Falsches Format der Importdatei in Zeile 2"},
        {"Spieltag 0", Bom + std::wstring(L"Spieltag\r\n") + z, Nichts, L"Fehler Import",
         L"Falsches Format der Importdatei in Zeile 1"},
        {"leer", L"", Nichts, L"Fehler Import", L"Die Importdatei ist leer"},
        {"nur Byte-Order-Mark", Bom, Nichts, L"Fehler Import", L"Die Importdatei ist leer"},
        // Eine Zeile ohne Kommas nennt kein Spiel: übergangen, und die Meldung sagt es.
        {"512000 Bytes", Bom + std::wstring(255999, L'x'), Nichts, L"Import",
         L"Zeile 1 der Importdatei wurde nicht übernommen."},
        {"512002 Bytes", Bom + std::wstring(256000, L'x'), Nichts, L"Fehler Import", L"Die Importdatei ist leer"},
    };
    const std::wstring pfad = temp.Datei(L"erg.csv");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Frisch frisch;
        auto& [u, dok] = frisch;
        const std::string vorher = Stand(dok) + Spiele(dok);
        ASSERT_TRUE(f.datei.empty() ? kvtest::SchreibeDatei(pfad, "", 0) : kvtest::SchreibeUtf16(pfad, f.datei));
        // Gelesen ist die Datei, wenn sie etwas buchte oder nur Zeilen überging ("Import").
        const bool gelesen = f.folge != Nichts || !f.titel || std::wstring(f.titel) == L"Import";
        EXPECT_EQ(dok.ImportiereErgebnisse(pfad.c_str()), gelesen);
        if (f.titel) {
            ASSERT_EQ(u.Meldungen.size(), 1u);
            EXPECT_EQ(u.Meldungen[0].titel, f.titel);
            EXPECT_EQ(u.Meldungen[0].text.rfind(f.anfang, 0), 0u) << kvtest::Utf8(u.Meldungen[0].text);
            EXPECT_EQ(dok.GetAenderungsStatus(), f.folge == Nichts ? 0 : 1);
        } else {
            EXPECT_TRUE(u.Meldungen.empty());
        }
        const DelPartie& p = *dok.GetPartie(0, 0);
        if (f.folge == Gebucht) {
            EXPECT_EQ(Text(p.GetErgebnisText()), L"3 : 1 (1:0 ; 1:1 ; 1:0)");
        } else {
            EXPECT_EQ(Stand(dok) + Spiele(dok), vorher);
        }
        EXPECT_EQ(p.Treffer.GetAnzahlElemente(), f.folge == NurTore ? (f.datei.find(L"Treffer,2") != std::wstring::npos ? 2 : 1) : 0);
        EXPECT_TRUE(dok.IstStimmig());
    }
    Frisch frisch;
    auto& [u, dok] = frisch;
    for (bool spieltage : {false, true}) {
        const std::wstring fehlt = temp.Datei(L"fehlt.csv");
        EXPECT_FALSE(spieltage ? dok.ImportiereSpieltage(fehlt.c_str()) : dok.ImportiereErgebnisse(fehlt.c_str()));
    }
    ASSERT_EQ(u.Meldungen.size(), 2u);
    EXPECT_EQ(u.Meldungen[1].titel, L"Dateifehler");
}

// Paarungen und Anstöße der Spieltage: "Spieltag n" fängt beim ersten Spiel des Tages an; Namen ohne
// Leerzeichen verglichen; ein fertiges und ein laufendes Spiel bleiben und zählen doch als Zeile; eine neue
// Paarung fängt leer an.
TEST(ChlImport, Spieltage) {
    kvtest::TempOrdner temp;
    Frisch frisch;
    auto& [u, dok] = frisch;
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 2, 1, false, false));
    ASSERT_TRUE(dok.SetzeLaufend(0, 1, 1, 0));
    ASSERT_TRUE(dok.SetzeLaufend(1, 2, 0, 1));
    ASSERT_TRUE(dok.FuegeTorHinzu(1, 2, kvtest::Tor(L"Kane", 2, 0, 1)));
    // Das dritte Spiel von Tag 2 läuft nicht mehr, behält aber Stand und Tor, bis die Datei es neu besetzt.
    DelStand offen;
    offen.Heim = 0;
    offen.Gast = 1;
    ASSERT_TRUE(dok.TrageStandEin(1, 2, offen));
    const std::string stand = Stand(dok);
    const std::wstring pfad = temp.Datei(L"tage.csv");
    ASSERT_TRUE(kvtest::SchreibeUtf16(pfad, Bom + std::wstring(L"Spieltag 3\r\n"
                                                               L"02.11.2026,19:30,T 1,T2\r\n"
                                                               L" 02.11.2026 , 20:00 ,T3,T 4 \r\n"
                                                               L"Spieltag 1\r\n"
                                                               L"05.11.2026,18:00,T5,T6\r\n"
                                                               L"05.11.2026,18:00,T6,T5\r\n"
                                                               L"06.11.2026,18:00,T1,T3\r\n"
                                                               L"Spieltag 2\r\n"
                                                               L"07.11.2026,18:00,T1,T2\r\n"
                                                               L"07.11.2026,18:00,T3,T4\r\n"
                                                               L"07.11.2026,18:00,T5,T6\r\n"
                                                               L"\r\n"
                                                               L"Spieltag 4\r\n"
                                                               L"08.11.2026,18:00,T1,T2\r\n")));
    kvtest::Zuschauer zuschauer(&dok);
    ASSERT_TRUE(dok.ImportiereSpieltage(pfad.c_str()));
    EXPECT_EQ(Spiele(dok), "|T1-T2 2 : 1 (0:0 ; 0:0 ; 0:0)|T3-T4 L|T1-T3 6.11"
                           "|T1-T2 7.11|T3-T4 7.11|T5-T6 7.11"
                           "|T1-T2 2.11|T3-T4 2.11|---"
                           "|---|---|---|---|---|---|---|---|---");
    const DelPartie& neu = *dok.GetPartie(1, 2);
    EXPECT_EQ(neu.ToreHeim + neu.ToreGast, 0);
    EXPECT_EQ(neu.Treffer.GetAnzahlElemente(), 0);
    EXPECT_EQ(neu.Anstoss.tm_year, 2026);
    EXPECT_EQ(neu.Anstoss.tm_hour, 18);
    EXPECT_EQ(dok.GetPartie(2, 1)->Anstoss.tm_min, 0);
    EXPECT_EQ(dok.GetPartie(2, 1)->Anstoss.tm_hour, 20);
    EXPECT_EQ(Stand(dok), stand); // keine Buchung
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    EXPECT_EQ(zuschauer.meldungen.size(), 1u);
    // Die leere Zeile beendet die Datei; was danach steht, nennt die Meldung.
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].text, L"Die Zeilen 13, 14 der Importdatei wurden nicht übernommen.");
    EXPECT_TRUE(dok.IstStimmig());
}

// Ein Spielplan, der eine Mannschaft gegen sich selbst spielen lässt, legt keine Ligaphase an: die Zeile wird
// genannt, das Dokument bleibt leer.
TEST(ChlImport, PlanMitEinerMannschaftAufBeidenSeiten) {
    kvtest::TempOrdner temp;
    const std::wstring pfad = temp.Datei(L"plan.csv");
    ASSERT_TRUE(kvtest::SchreibeUtf16(pfad, Bom + std::wstring(L"Mannschaften,4\r\nAdler\r\nBären\r\nHaie\r\n"
                                                                L"Tiger\r\nDatum,Zeit,Heim,Gast\r\n"
                                                                L"01.10.2025,19:30,Adler,Adler\r\n")));
    kvtest::TestUmgebung u;
    ChlDok dok(&u);
    EXPECT_FALSE(dok.ErstelleAusCsv(pfad.c_str(), kvtest::Ligaphase(4)));
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].titel, L"Fehler Import");
    EXPECT_NE(u.Meldungen[0].text.find(L"Zeile 7: dieselbe Mannschaft auf beiden Seiten"), std::wstring::npos)
        << kvtest::Utf8(u.Meldungen[0].text);
    EXPECT_EQ(dok.GetAnzahlTeams(), 0);
    EXPECT_EQ(dok.GetAenderungsStatus(), 0);
}

// Ein Spielplan legt die Tabelle an wie der Assistent: die Mannschaften in der Folge der Datei auf den
// Plätzen 1 bis n, bis ein Spiel fertig ist.
TEST(ChlImport, SpielplanStehtAufDenPlaetzenEinsBisN) {
    kvtest::TempOrdner temp;
    const std::wstring pfad = temp.Datei(L"plan.csv");
    ASSERT_TRUE(kvtest::SchreibeUtf16(pfad, Bom + std::wstring(L"Mannschaften,4\r\nTiger\r\nAdler\r\nHaie\r\n"
                                                               L"Bären\r\nDatum,Zeit,Heim,Gast\r\n"
                                                               L"01.10.2025,19:30,Haie,Adler\r\n")));
    kvtest::TestUmgebung u;
    ChlDok dok(&u);
    ASSERT_TRUE(dok.ErstelleAusCsv(pfad.c_str(), kvtest::Ligaphase(4)));
    EXPECT_EQ(kvtest::EisTabelle(dok, 4), L"1 Tiger|2 Adler|3 Haie|4 Bären");
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 1, 0, false, false));
    EXPECT_EQ(kvtest::EisTabelle(dok, 4), L"1 Haie|2 Tiger|2 Bären|4 Adler");
}

// Eine Spieltagsdatei gilt Zeile für Zeile: die erste Zeile, die nicht passt, beendet den Import mit ihrer
// Nummer; die Paarungen davor bleiben (Spieltag 3 trägt sie), nach ihr wird nichts mehr gelesen.
TEST(ChlImport, SpieltageDieNichtPassen) {
    struct Fall {
        const char* name;
        const wchar_t* datei;
        int zeile;
        const char* tag3; // die Paarungen des Spieltags 3 danach
    };
    const Fall faelle[] = {
        {"erste Zeile ohne Spieltag", L"02.11.2026,19:30,T1,T2\r\n", 1, "|---|---|---"},
        {"leere erste Zeile", L"\r\nSpieltag 3\r\n02.11.2026,19:30,T1,T2\r\n", 1, "|---|---|---"},
        {"Spieltag 7", L"Spieltag 3\r\n02.11.2026,19:30,T1,T2\r\nSpieltag 7\r\n02.11.2026,19:30,T3,T4\r\n", 4,
         "|T1-T2 2.11|---|---"},
        {"vier Spiele an einem Tag", L"Spieltag 3\r\n1.1.2027,1:00,T1,T2\r\n1.1.2027,1:00,T3,T4\r\n"
                                     L"1.1.2027,1:00,T5,T6\r\n1.1.2027,1:00,T1,T3\r\n", 5,
         "|T1-T2 1.1|T3-T4 1.1|T5-T6 1.1"},
        {"unbekannte Mannschaft", L"Spieltag 3\r\n1.1.2027,1:00,T1,T2\r\n1.1.2027,1:00,T3,T9\r\n"
                                  L"1.1.2027,1:00,T5,T6\r\n", 3, "|T1-T2 1.1|---|---"},
        {"gegen sich selbst", L"Spieltag 3\r\n1.1.2027,1:00,T1,T 1\r\n", 2, "|---|---|---"},
        {"ohne Zeit", L"Spieltag 3\r\n1.1.2027,,T1,T2\r\n", 2, "|---|---|---"},
        {"ohne Gast", L"Spieltag 3\r\n1.1.2027,1:00,T1\r\n", 2, "|---|---|---"},
    };
    kvtest::TempOrdner temp;
    const std::wstring pfad = temp.Datei(L"tage.csv");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Frisch frisch;
        auto& [u, dok] = frisch;
        const std::string vorher = Spiele(dok);
        const bool gebucht = std::string(f.tag3) != "|---|---|---";
        ASSERT_TRUE(kvtest::SchreibeUtf16(pfad, Bom + std::wstring(f.datei)));
        EXPECT_EQ(dok.ImportiereSpieltage(pfad.c_str()), gebucht);
        ASSERT_EQ(u.Meldungen.size(), 1u);
        EXPECT_EQ(u.Meldungen[0].titel, L"Fehler Import");
        EXPECT_NE(u.Meldungen[0].text.find(L"Zeile " + std::to_wstring(f.zeile) + L":"), std::wstring::npos)
            << kvtest::Utf8(u.Meldungen[0].text);
        EXPECT_NE(u.Meldungen[0].text.find(gebucht ? L"Die Zeilen davor wurden übernommen."
                                                   : L"Es wurde nichts übernommen."),
                  std::wstring::npos);
        // Tag 1 und 2 bleiben, wie sie waren; der Rest ist leer.
        EXPECT_EQ(Spiele(dok), vorher.substr(0, vorher.size() - 48) + f.tag3 + "|---|---|---|---|---|---|---|---|---");
        EXPECT_EQ(dok.GetAenderungsStatus(), gebucht ? 1 : 0);
        EXPECT_TRUE(dok.IstStimmig());
    }
}

// Die Ergebnisimporte der drei Eishockeyarten, Zeile für Zeile: jede Zeilenform auf zwei Spielen A und B eines
// frischen Plans. Ein unbekannter Name (auch mit Torblock), eine Zeile ohne Endstand und eine Notiz dahinter
// übergehen nur, was nicht passt, und die Meldung am Ende nennt die übergangenen Zeilen; eine leere Zeile (LF
// oder CR LF) beendet die Datei, und die Meldung nennt, was danach nicht gelesen wurde. Eine Zeile aus Kommas
// oder mit Datum und Zeit ohne Namen übergeht die Ligaphase und liest weiter (eine aus Kommas ohne Meldung);
// Gruppen und Runden enden an einer Zeile ohne Heim oder Gast. Ein Torblock ohne "End" lässt A seine Tore,
// nicht das Ergebnis, und beendet mit Meldung; eine Zeile, die keine Eingabe nähme, beendet mit ihrer Nummer.
// Was davor gebucht wurde, bleibt, und das Dokument bleibt speicherbar.
TEST(EishockeyErgebnisImport, JedeZeilenform) {
    struct Probe {
        const char* art;
        std::wstring vor; // was vor Heim steht
        std::wstring a, b; // "Heim,Gast" der Spiele A und B
        std::function<const DelPartie&(int)> spiel;
        std::function<bool(const wchar_t*)> importiere;
        std::function<bool()> stimmig;
        std::function<int()> geaendert;
    };
    struct Fall {
        const char* name;
        const wchar_t* datei; // {A}, {B}, {X}: die Zeilenanfänge von A, B und einem Spiel, das es nicht gibt
        bool aFertig, bFertig;
        int aTore;
        int meldung; // die Zeile der Meldung, 0: keine
        const wchar_t* nicht = L""; // die Meldung der Zeilen, die nichts buchten; leer: keine
        // Gruppen und Runden, wo sie anders lesen: ob B gebucht ist (-1: wie die Ligaphase) und ihre Meldung.
        int bFertigGR = -1;
        const wchar_t* nichtGR = nullptr;
    };
    const wchar_t* const zeile1 = L"Zeile 1 der Importdatei wurde nicht übernommen.";
    const wchar_t* const zeile3 = L"Zeile 3 der Importdatei wurde nicht übernommen.";
    const Fall faelle[] = {
        {"gut", L"{A},1:0,0:0,0:0,1:0,false,false\r\n{B},0:0,0:2,0:0,0:2,false,false\r\n", true, true, 0, 0},
        {"unbekannter Name", L"{X},1:0,0:0,0:0,1:0,false,false\r\n{B},0:0,0:2,0:0,0:2,false,false\r\n", false,
         true, 0, 0, zeile1},
        {"unbekannter Name mit Torblock", L"{X},1:0,0:0,0:0,1:0,false,false\r\nTreffer,1\r\nKane,1,0,5\r\nEnd\r\n"
                                          L"{B},0:0,0:2,0:0,0:2,false,false\r\n", false, true, 0, 0,
         L"Die Zeilen 1–4 der Importdatei wurden nicht übernommen."},
        {"ohne Endstand", L"{A},1:0,0:0\r\n{B},0:0,0:2,0:0,0:2,false,false\r\n", false, true, 0, 0, zeile1},
        {"Kommazeile", L"{A},1:0,0:0,0:0,1:0,false,false\r\n,,,,,,,,,,\r\n{B},0:0,0:2,0:0,0:2,false,false\r\n", true,
         true, 0, 0, L"", 0, zeile3},
        {"Datum und Zeit ohne Namen", L"{V},,,1:0,0:0,0:0,1:0,false,false\r\n{B},0:0,0:2,0:0,0:2,false,false\r\n",
         false, true, 0, 0, zeile1, 0, L"Die Zeilen 1, 2 der Importdatei wurden nicht übernommen."},
        {"leere CR-LF-Zeile", L"{A},1:0,0:0,0:0,1:0,false,false\r\n\r\n{B},0:0,0:2,0:0,0:2,false,false\r\n", true,
         false, 0, 0, zeile3},
        {"Notiz dahinter", L"{A},1:0,0:0,0:0,1:0,false,false,Notiz\r\n", true, false, 0, 0},
        {"leere LF-Zeile", L"{A},1:0,0:0,0:0,1:0,false,false\n\n{B},0:0,0:2,0:0,0:2,false,false\n", true, false, 0,
         0, zeile3},
        {"Torblock mit End", L"{A},2:0,0:0,0:0,2:0,false,false\r\nTreffer,2\r\nKane,1,0,5\r\nKane,2,0,9\r\nEnd\r\n"
                             L"{B},0:0,0:2,0:0,0:2,false,false\r\n", true, true, 2, 0},
        {"Torblock ohne End", L"{B},0:0,0:2,0:0,0:2,false,false\r\n{A},1:0,0:0,0:0,1:0,false,false\r\nTreffer,1\r\n"
                              L"Kane,1,0,5\r\nNachtrag\r\n", false, true, 1, 5},
        {"falsche Zeile mitten drin", L"{A},1:0,0:0,0:0,1:0,false,false\r\n{B},0:0,0:0,0:0,1000:0,false,false\r\n"
                                      L"{B},0:0,0:2,0:0,0:2,false,false\r\n", true, false, 0, 2},
    };
    const auto ersetze = [](std::wstring t, const wchar_t* was, const std::wstring& durch) {
        for (size_t i = t.find(was); i != std::wstring::npos; i = t.find(was, i + durch.size()))
            t.replace(i, 3, durch);
        return t;
    };
    const auto paar = [](const DelPartie& p) { return Text(p.Heim->Name) + L"," + Text(p.Gast->Name); };
    kvtest::TempOrdner temp;
    const std::wstring pfad = temp.Datei(L"erg.csv");
    for (int art = 0; art < 3; ++art) {
        for (const Fall& f : faelle) {
            kvtest::TestUmgebung u;
            ChlDok chl(&u);
            EishockeyGruppeDok gruppen(&u);
            EishockeyRundenDok runden(&u);
            Probe probe;
            if (art == 0) {
                Plan(chl);
                probe = {"Ligaphase", L"01.10.2026,19:30,", L"", L"", [&](int i) -> const DelPartie& {
                             return *chl.GetPartie(0, i);
                         },
                         [&](const wchar_t* d) { return chl.ImportiereErgebnisse(d); },
                         [&] { return chl.IstStimmig(); }, [&] { return chl.GetAenderungsStatus(); }};
            } else if (art == 1) {
                ASSERT_TRUE(gruppen.ErstelleNeu(kvtest::EishockeyGruppen(2, 4)));
                for (int s = 0; s < 4; ++s)
                    ASSERT_TRUE(gruppen.SetTeilnehmerName(0, s, KvStringW((L"A" + std::to_wstring(s + 1)).c_str())));
                probe = {"Gruppen", L"", L"", L"", [&](int i) -> const DelPartie& { return *gruppen.GetPartie(0, i); },
                         [&](const wchar_t* d) { return gruppen.ImportiereErgebnisse(d); },
                         [&] { return gruppen.IstStimmig(); }, [&] { return gruppen.GetAenderungsStatus(); }};
            } else {
                ModusEinstellungen e;
                e.FeldGroesse = 8;
                ASSERT_TRUE(runden.ErstelleNeu(e));
                bool doppelt = false;
                for (int m = 0; m < 4; ++m)
                    for (int seite = 1; seite <= 2; ++seite)
                        ASSERT_TRUE(runden.BenenneInErsterRunde(
                            m, seite, KvStringW((L"R" + std::to_wstring(2 * m + seite)).c_str()), doppelt));
                probe = {"Runden", L"", L"", L"",
                         [&](int i) -> const DelPartie& { return *runden.GetPartie(0, false, i); },
                         [&](const wchar_t* d) { return runden.ImportiereErgebnisse(d); },
                         [&] { return runden.IstStimmig(); }, [&] { return runden.GetAenderungsStatus(); }};
            }
            SCOPED_TRACE(std::string(probe.art) + ": " + f.name);
            chl.SetAenderungsStatus(0);
            gruppen.SetAenderungsStatus(0);
            runden.SetAenderungsStatus(0);
            probe.a = probe.vor + paar(probe.spiel(0));
            probe.b = probe.vor + paar(probe.spiel(1));
            std::wstring datei = ersetze(f.datei, L"{A}", probe.a);
            datei = ersetze(datei, L"{B}", probe.b);
            datei = ersetze(datei, L"{X}", probe.vor + L"Niemand,Keiner");
            datei = ersetze(datei, L"{V}", probe.vor.empty() ? L"" : probe.vor.substr(0, probe.vor.size() - 1));
            const bool ligaphase = art == 0;
            const bool bFertig = ligaphase || f.bFertigGR < 0 ? f.bFertig : f.bFertigGR != 0;
            const wchar_t* nicht = ligaphase || !f.nichtGR ? f.nicht : f.nichtGR;
            ASSERT_TRUE(kvtest::SchreibeUtf16(pfad, Bom + datei));
            EXPECT_TRUE(probe.importiere(pfad.c_str()));
            EXPECT_EQ(probe.spiel(0).Fertig, f.aFertig);
            EXPECT_EQ(probe.spiel(1).Fertig, bFertig);
            EXPECT_EQ(probe.spiel(0).Treffer.GetAnzahlElemente(), f.aTore);
            EXPECT_EQ(probe.geaendert(), f.aFertig || bFertig || f.aTore ? 1 : 0);
            if (f.meldung) {
                ASSERT_EQ(u.Meldungen.size(), 1u);
                EXPECT_EQ(u.Meldungen[0].titel, L"Fehler Import");
                EXPECT_EQ(u.Meldungen[0].text.rfind(L"Falsches Format der Importdatei in Zeile " +
                                                        std::to_wstring(f.meldung) + L":", 0),
                          0u)
                    << kvtest::Utf8(u.Meldungen[0].text);
                EXPECT_NE(u.Meldungen[0].text.find(L"Die Zeilen davor wurden übernommen."), std::wstring::npos);
            } else if (*nicht) {
                ASSERT_EQ(u.Meldungen.size(), 1u) << kvtest::Utf8(u.Titel());
                EXPECT_EQ(u.Meldungen[0].titel, L"Import");
                EXPECT_EQ(u.Meldungen[0].text, nicht);
            } else {
                EXPECT_TRUE(u.Meldungen.empty()) << kvtest::Utf8(u.Titel());
            }
            EXPECT_TRUE(probe.stimmig());
        }
    }
}
