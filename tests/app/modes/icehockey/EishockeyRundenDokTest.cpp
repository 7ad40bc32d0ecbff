// Die Eishockey-Runden: das Feld aus den Einstellungen (Namen der Runden, Spiele, Rückspiele, Spiel um
// Platz 3, abgelehnte Größen) und die Operationen, die je einmal melden und die offenen Spiele zählen.
#include "app/modes/icehockey/EishockeyRundenDok.h"
#include "app/modes/icehockey/EishockeyZeitplan.h"
#include "app/modes/icehockeyleague/DELDok.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"
#include "tests/support/KvZuschauer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using kvtest::Text;

ModusEinstellungen Feld(int n, bool rueck = false, bool platz3 = false) {
    ModusEinstellungen e;
    e.Modus = EishockeyRundenDok::Modus;
    e.FeldGroesse = n;
    e.RueckspielGruppeRunde = rueck;
    e.Platz3Spiel = platz3;
    e.Titel = L"Cup";
    e.Einheit[0] = L'X';
    return e;
}

// "Name:Hinspiele/Zweite" je Runde.
std::string Plan(const EishockeyRundenDok& dok) {
    std::wstring t;
    for (int r = 0; const EishockeyRunde* runde = dok.GetRunde(r); ++r)
        t += (r ? L" " : L"") + Text(runde->Name) + L":" + std::to_wstring(runde->Hinspiele.GetAnzahlElemente()) +
             L"/" + std::to_wstring(runde->Zweite.GetAnzahlElemente());
    return kvtest::Utf8(t);
}

} // namespace

TEST(EishockeyRundenPlan, FelderUndRunden) {
    struct Fall {
        int n;
        bool rueck, platz3;
        const char* plan;
    };
    // clang-format off
    const Fall faelle[] = {
        {4, false, false, "Halbfinale:2/0 Finale:1/0"},
        {4, true, false,  "Halbfinale:2/2 Finale:1/1"},
        {16, false, true, "Achtelfinale:8/0 Viertelfinale:4/0 Halbfinale:2/0 Finale:1/1"},
        {128, false, false,
         "Runde 1:64/0 Runde 2:32/0 Runde 3:16/0 Achtelfinale:8/0 Viertelfinale:4/0 Halbfinale:2/0 Finale:1/0"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.n);
        EishockeyRundenDok dok;
        ASSERT_TRUE(dok.ErstelleNeu(Feld(f.n, f.rueck, f.platz3)));
        EXPECT_EQ(Plan(dok), f.plan);
        EXPECT_EQ(dok.GetFeld(), f.n);
        EXPECT_TRUE(dok.IstStimmig());
        // Runde 1: 2j gegen 2j+1; spätere Runden und zweite Listen ohne Teilnehmer.
        for (int m = 0; m < f.n / 2; ++m) {
            EXPECT_EQ(dok.GetPartie(0, false, m)->Heim, dok.GetTeilnehmer(2 * m));
            EXPECT_EQ(dok.GetPartie(0, false, m)->Gast, dok.GetTeilnehmer(2 * m + 1));
        }
        EXPECT_EQ(dok.GetPartie(1, false, 0)->Heim, nullptr);
        int offen = 0;
        for (int r = 0; const EishockeyRunde* runde = dok.GetRunde(r); ++r)
            offen += static_cast<int>(runde->Hinspiele.GetAnzahlElemente() + runde->Zweite.GetAnzahlElemente());
        EXPECT_EQ(dok.GetOffenePartien(), offen);
        EXPECT_TRUE(dok.GetAenderungsStatus());
    }
    // Felder, die keine Zweierpotenz von 2 bis 128 sind, legen nichts an; das alte Feld bleibt.
    EishockeyRundenDok dok;
    ASSERT_TRUE(dok.ErstelleNeu(Feld(8)));
    for (int n : {0, 1, 6, 12, 256}) {
        EXPECT_FALSE(dok.ErstelleNeu(Feld(n))) << n;
        EXPECT_EQ(dok.GetFeld(), 8);
    }
}

TEST(EishockeyRundenPlan, OnNeuesDokumentBrauchtDieEinstellungen) {
    EishockeyRundenDok ohne;
    EXPECT_EQ(ohne.OnNeuesDokument(), 0);
    EXPECT_EQ(ohne.GetFeld(), 0);
    kvtest::TestUmgebung u;
    u.Einstellungen = Feld(8, true);
    EishockeyRundenDok dok(&u);
    ASSERT_EQ(dok.OnNeuesDokument(), 1);
    EXPECT_EQ(Plan(dok), "Viertelfinale:4/4 Halbfinale:2/2 Finale:1/1");
    EXPECT_EQ(Text(dok.GetTitel()), L"Cup");
    EXPECT_EQ(Text(dok.GetKuerzel()), L"X");
}

TEST(EishockeyRundenEingabe, ErgebnisseTeilnehmerUndSeiten) {
    EishockeyRundenDok dok;
    ASSERT_TRUE(dok.ErstelleNeu(Feld(4, false, true)));
    ASSERT_TRUE(dok.BenenneTeilnehmer(0, L"Adler"));
    ASSERT_TRUE(dok.BenenneTeilnehmer(1, L"Bären"));
    kvtest::Zuschauer z(&dok);
    dok.SetAenderungsStatus(0);

    // 3:2 nach Overtime: fertig, Sieger Heim, Entscheidungspaar gesetzt, ein offenes Spiel weniger.
    const int offen = dok.GetOffenePartien();
    ASSERT_TRUE(dok.SetzeErgebnis(0, false, 0, 3, 2, true, false));
    const DelPartie* p = dok.GetPartie(0, false, 0);
    EXPECT_TRUE(p->Fertig && p->Overtime && !p->Penalty);
    EXPECT_EQ(p->Status, 1);
    EXPECT_EQ(p->Drittel[DwOvertimeHeim], 1);
    EXPECT_EQ(dok.GetOffenePartien(), offen - 1);
    EXPECT_EQ(z.meldungen.size(), 1u);
    EXPECT_TRUE(dok.GetAenderungsStatus());
    // Ein neues Ergebnis ersetzt es, ohne noch einmal zu zählen.
    ASSERT_TRUE(dok.SetzeErgebnis(0, false, 0, 1, 4, false, true));
    EXPECT_EQ(p->Status, 2);
    EXPECT_TRUE(p->Penalty && !p->Overtime);
    EXPECT_EQ(dok.GetOffenePartien(), offen - 1);
    // Seitentausch: Sieger und Endstand wandern mit.
    ASSERT_TRUE(dok.TauscheSeiten(0, false, 0));
    EXPECT_EQ(Text(p->Heim->Name), L"Bären");
    EXPECT_EQ(p->ToreHeim, 4);
    EXPECT_EQ(p->Status, 1);
    // Ein fertiges Spiel nimmt keinen anderen Teilnehmer; zurückgenommen schon.
    EXPECT_FALSE(dok.SetzeTeilnehmer(0, false, 0, 1, 2));
    ASSERT_TRUE(dok.OeffneErgebnis(0, false, 0));
    EXPECT_FALSE(p->Fertig || p->Overtime || p->Penalty);
    EXPECT_EQ(p->Status, 0);
    EXPECT_EQ(dok.GetOffenePartien(), offen);
    EXPECT_FALSE(dok.OeffneErgebnis(0, false, 0));

    // Das Finale bekommt seine Teilnehmer von Hand; das Spiel um Platz 3 ebenso.
    ASSERT_TRUE(dok.SetzeTeilnehmer(1, false, 0, 1, 0));
    ASSERT_TRUE(dok.SetzeTeilnehmer(1, false, 0, 2, 3));
    EXPECT_FALSE(dok.SetzeTeilnehmer(1, false, 0, 2, 3)); // unverändert
    EXPECT_FALSE(dok.SetzeTeilnehmer(1, false, 0, 3, 1)); // keine Seite
    EXPECT_FALSE(dok.SetzeTeilnehmer(1, false, 0, 1, 4)); // außerhalb des Felds
    ASSERT_TRUE(dok.SetzeTeilnehmer(1, true, 0, 1, 1));
    EXPECT_FALSE(dok.SetzeErgebnis(1, true, 0, 2, 1, false, false)); // Gast fehlt
    EXPECT_FALSE(dok.SetzeErgebnis(2, false, 0, 2, 1, false, false));
    EXPECT_FALSE(dok.SetzeErgebnis(1, true, 1, 2, 1, false, false));

    // Suchen: Heim und Gast genau, die Runde; SpieltInRunde nie mit leerem Namen.
    int runde = -2;
    bool hin = false;
    ASSERT_TRUE(dok.SetzeErgebnis(1, false, 0, 2, 1, false, false));
    EXPECT_EQ(dok.FindePartieHeimGast(L" Adler ", L"", runde, hin), dok.GetPartie(1, false, 0));
    EXPECT_EQ(runde, 1);
    EXPECT_TRUE(hin);
    EXPECT_EQ(dok.FindePartieHeimGast(L"Bären", L"Adler", runde, hin), dok.GetPartie(0, false, 0));
    EXPECT_EQ(dok.FindePartieHeimGast(L"Adler", L"Bären", runde, hin), nullptr);
    EXPECT_EQ(runde, -1);
    EXPECT_TRUE(dok.SpieltInRunde(0, L"Adler"));
    EXPECT_FALSE(dok.SpieltInRunde(0, L""));
    EXPECT_FALSE(dok.SpieltInRunde(5, L"Adler"));
    EXPECT_NE(dok.FindeTeilnehmer(L" Bä ren"), nullptr);
    EXPECT_FALSE(dok.GibtTeilnehmer(L"Bä ren"));
    EXPECT_TRUE(dok.GibtTeilnehmer(L" Bären "));
}

namespace {

DelStand Stand(int heim, int gast, bool fertig, std::initializer_list<int> drittel = {}) {
    DelStand s;
    s.Heim = heim;
    s.Gast = gast;
    s.Fertig = fertig;
    s.Laeuft = !fertig;
    int i = 0;
    for (int d : drittel) s.Drittel[i++] = d;
    return s;
}

} // namespace

// Gesamtergebnis der Rückspiele: Text, fett nach dem Gesamtstand, kein Gleichstand, wenn beide fertig sind.
TEST(EishockeyRundenEingabe, RueckspielGesamtUndGleichstand) {
    EishockeyRundenDok dok;
    ASSERT_TRUE(dok.ErstelleNeu(Feld(4, true)));
    bool doppelt = false;
    ASSERT_TRUE(dok.BenenneInErsterRunde(0, 1, L" Adler ", doppelt));
    ASSERT_TRUE(dok.BenenneInErsterRunde(0, 2, L"Bären", doppelt));
    // Das Rückspiel trägt dieselben Teilnehmer gespiegelt; ein vergebener Name wird abgelehnt, der eigene nicht.
    EXPECT_EQ(Text(dok.GetPartie(0, true, 0)->Heim->Name), L"Bären");
    EXPECT_EQ(Text(dok.GetPartie(0, true, 0)->Gast->Name), L"Adler");
    EXPECT_FALSE(dok.BenenneInErsterRunde(0, 2, L"Adler", doppelt));
    EXPECT_TRUE(doppelt);
    EXPECT_TRUE(dok.BenenneInErsterRunde(0, 2, L"Bären", doppelt));
    EXPECT_FALSE(doppelt);

    ASSERT_TRUE(dok.TrageStandEin(0, false, 0, Stand(2, 1, true, {1, 0, 1, 1})));
    struct Fall {
        DelStand stand;
        const wchar_t* text;
        int fett; // 0 keiner, 1 Heim, 2 Gast
        bool gleich;
    };
    const Fall faelle[] = {
        {Stand(1, 0, false, {1, 0}), L"1:0(gesamt 2:2) (1:0 ; 0:0 ; 0:0)", 0, false},
        {Stand(1, 0, true, {1, 0}), nullptr, 0, true},
        {Stand(2, 0, true, {1, 0, 1, 0}), L"2:0(gesamt 3:2) (1:0 ; 1:0 ; 0:0)", 1, false},
        {Stand(0, 1, true, {0, 1}), L"0:1(gesamt 1:3) (0:1 ; 0:0 ; 0:0)", 2, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.stand.Heim * 10 + f.stand.Gast);
        EXPECT_EQ(dok.Gleichstand(0, true, 0, f.stand), f.gleich);
        EXPECT_EQ(dok.TrageStandEin(0, true, 0, f.stand), !f.gleich);
        if (!f.text) continue;
        int heim = 0, gast = 0;
        EXPECT_EQ(Text(dok.StandText(0, true, 0, heim, gast)), f.text);
        EXPECT_EQ(heim > gast ? 1 : gast > heim ? 2 : 0, f.fett);
    }
    EXPECT_EQ(dok.GetRunde(0)->Offen, 2);

    // Ein Hinspiel darf remis enden, solange das Rückspiel offen ist, und hat dann keinen Sieger; danach nicht
    // mehr.
    ASSERT_TRUE(dok.BenenneInErsterRunde(1, 1, L"Haie", doppelt));
    ASSERT_TRUE(dok.BenenneInErsterRunde(1, 2, L"Eisbären", doppelt));
    EXPECT_FALSE(dok.Gleichstand(0, false, 1, Stand(1, 1, true)));
    ASSERT_TRUE(dok.TrageStandEin(0, false, 1, Stand(1, 1, true)));
    EXPECT_EQ(dok.GetPartie(0, false, 1)->Status, 0);
    ASSERT_TRUE(dok.TrageStandEin(0, true, 1, Stand(3, 0, true)));
    EXPECT_FALSE(dok.TrageStandEin(0, false, 1, Stand(4, 1, true))); // gesamt 4:4

    // Ohne Rückspiele: ein fertiges Remis nie, ein offenes schon; kein "gesamt" im Spiel um Platz 3.
    EishockeyRundenDok einfach;
    ASSERT_TRUE(einfach.ErstelleNeu(Feld(4, false, true)));
    EXPECT_TRUE(einfach.Gleichstand(0, false, 0, Stand(2, 2, true)));
    EXPECT_FALSE(einfach.Gleichstand(0, false, 0, Stand(2, 2, false)));
    ASSERT_TRUE(einfach.WaehleTeilnehmer(1, true, 0, 1, 0));
    ASSERT_TRUE(einfach.WaehleTeilnehmer(1, true, 0, 2, 3));
    ASSERT_TRUE(einfach.TrageStandEin(1, true, 0, Stand(3, 2, true, {1, 0, 1, 1, 0, 1})));
    int heim = 0, gast = 0;
    EXPECT_EQ(Text(einfach.StandText(1, true, 0, heim, gast)), L"3:2 (1:0 ; 1:1 ; 0:1)");
    EXPECT_EQ(einfach.GetPartie(1, false, 0)->Heim, nullptr); // das Finale bleibt, wie es war
}

// Die Wahl eines Teilnehmers spiegelt ins Rückspiel; "Feld leeren" leert dort Seite, Stand und Tore mit.
TEST(EishockeyRundenEingabe, WahlUndLeerenImRueckspiel) {
    EishockeyRundenDok dok;
    ASSERT_TRUE(dok.ErstelleNeu(Feld(8, true)));
    ASSERT_TRUE(dok.WaehleTeilnehmer(1, false, 0, 2, 5));
    const DelPartie& rueck = *dok.GetPartie(1, true, 0);
    EXPECT_EQ(rueck.Heim, dok.GetTeilnehmer(5));
    ASSERT_TRUE(dok.WaehleTeilnehmer(1, false, 0, 1, 2));
    ASSERT_TRUE(dok.FuegeTorHinzu(1, true, 0, kvtest::Tor(L"Kane", 1, 1, 0)));
    const int offen = dok.GetOffenePartien();
    ASSERT_TRUE(dok.TrageStandEin(1, true, 0, Stand(1, 0, true, {1, 0})));
    ASSERT_TRUE(dok.WaehleTeilnehmer(1, false, 0, 2, -1));
    EXPECT_EQ(dok.GetPartie(1, false, 0)->Gast, nullptr);
    EXPECT_EQ(rueck.Heim, nullptr);
    EXPECT_EQ(rueck.Gast, dok.GetTeilnehmer(2));
    EXPECT_FALSE(rueck.Fertig);
    EXPECT_EQ(rueck.ToreHeim, 0);
    EXPECT_EQ(rueck.Treffer.GetAnzahlElemente(), 0);
    EXPECT_EQ(dok.GetOffenePartien(), offen);
    EXPECT_FALSE(dok.WaehleTeilnehmer(1, false, 0, 3, 1));
    EXPECT_TRUE(dok.IstStimmig());
}

TEST(EishockeyRundenEingabe, NeuesFeldLaesstKeineVerweiseAufAlteTeilnehmer) {
    // Ein neues Feld ersetzt das alte ganz: kein Spiel zeigt danach auf einen Teilnehmer des alten.
    EishockeyRundenDok dok;
    ASSERT_TRUE(dok.ErstelleNeu(Feld(128, true, true)));
    const Teilnehmer* alt = dok.GetTeilnehmer(0);
    ASSERT_TRUE(dok.ErstelleNeu(Feld(4)));
    EXPECT_TRUE(dok.IstStimmig());
    for (int r = 0; const EishockeyRunde* runde = dok.GetRunde(r); ++r)
        for (long long m = 0; m < runde->Hinspiele.GetAnzahlElemente(); ++m)
            EXPECT_NE(runde->Hinspiele[m].Heim, alt);
    EXPECT_EQ(dok.GetPartie(0, false, 1)->Heim, dok.GetTeilnehmer(2));
}

// Suchen in einer Runde: erst die Hinspiele ab der Stelle, dann die Rückspiele weiter; die Anstoßfolge hat
// eine zweite Liste mit Rückspielen oder im Finale mit Spiel um Platz 3; Torschützen zählen jedes Spiel.
TEST(EishockeyRundenAuswertung, SuchenAnstossUndTorschuetzen) {
    EishockeyRundenDok dok;
    ASSERT_TRUE(dok.ErstelleNeu(Feld(4, true)));
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(
            dok.BenenneTeilnehmer(i, KvStringW(std::wstring(1, static_cast<wchar_t>(L'A' + i)).c_str())));
    // Das Rückspiel B–A; das zweite bleibt leer.
    ASSERT_TRUE(dok.SetzeTeilnehmer(0, true, 0, 1, 1));
    ASSERT_TRUE(dok.SetzeTeilnehmer(0, true, 0, 2, 0));
    bool hinspiel = false;
    int index = -1;
    EXPECT_EQ(dok.SuchePartieAb(0, 0, L" B", hinspiel, index), dok.GetPartie(0, false, 0));
    EXPECT_TRUE(hinspiel);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(dok.SuchePartieAb(0, 1, L"B", hinspiel, index), dok.GetPartie(0, true, 0));
    EXPECT_FALSE(hinspiel);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(dok.SuchePartieAb(0, 1, L"D", hinspiel, index), dok.GetPartie(0, false, 1));
    EXPECT_EQ(dok.SuchePartieAb(0, 3, L"B", hinspiel, index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(dok.SuchePartieAb(0, 0, L"", hinspiel, index), nullptr);
    EXPECT_EQ(dok.SuchePartieAb(1, 0, L"A", hinspiel, index), nullptr); // das Finale ist noch leer
    EXPECT_EQ(dok.SuchePartieAb(2, 0, L"A", hinspiel, index), nullptr);

    std::vector<int> erste, zweite{9};
    ASSERT_TRUE(dok.SetzeAnstoss(0, false, 0, true, kvtest::Anstoss(2025, 4, 2, 20, 0)));
    ASSERT_TRUE(dok.SetzeAnstoss(0, false, 1, true, kvtest::Anstoss(2025, 4, 1, 20, 0)));
    ASSERT_TRUE(dok.SortiereNachAnstoss(0, erste, zweite));
    EXPECT_EQ(erste, (std::vector<int>{1, 0}));
    EXPECT_EQ(zweite, (std::vector<int>{0, 1}));
    EXPECT_FALSE(dok.SortiereNachAnstoss(2, erste, zweite));

    using kvtest::Tor;
    ASSERT_TRUE(dok.FuegeTorHinzu(0, false, 0, Tor(L"Meier", 1, 1, 0)));
    ASSERT_TRUE(dok.FuegeTorHinzu(0, true, 0, Tor(L"Meier", 2, 0, 1)));
    ASSERT_TRUE(dok.FuegeTorHinzu(0, true, 0, Tor(L"Huber", 1, 1, 1)));
    KvArray<TlnTore> liste(20);
    dok.ErstelleTrefferListe(liste);
    EXPECT_EQ(kvtest::Schuetzen(liste), "Meier(A)2 Huber(B)1");

    EishockeyRundenDok platz3;
    ASSERT_TRUE(platz3.ErstelleNeu(Feld(4, false, true)));
    ASSERT_TRUE(platz3.SortiereNachAnstoss(0, erste, zweite));
    EXPECT_TRUE(zweite.empty());
    ASSERT_TRUE(platz3.SortiereNachAnstoss(1, erste, zweite));
    EXPECT_EQ(zweite, (std::vector<int>{0}));
}

// Das Feld aus einer CSV-Datei: Namen beschnitten und ohne Kommas, Anstöße bis zur ersten Zeile, die leer ist
// oder keine Partie der Teilnehmer nennt. Eine Datei, die nicht passt, lässt das alte Feld stehen.
TEST(EishockeyRundenImport, FeldAusCsv) {
    kvtest::TempOrdner temp;
    const std::wstring kopf = L"\xFEFFRundenteilnehmer,4\r\n";
    struct Fall {
        const char* name;
        std::wstring text;
        bool ok;
    };
    const Fall faelle[] = {
        {"gut",
         kopf + L"A,\r\n B "
                L"\r\nC\r\nD\r\n01.02.2026,19:00,C,D\r\n02.02.2026,19:00,X,A\r\n03.02.2026,19:00,A,B\r\n",
         true},
        // Die leere Zeile beendet die Anstöße, auch wenn danach noch welche stehen.
        {"leere Zeile vor Anstoß",
         kopf + L"A\r\nB\r\nC\r\nD\r\n01.02.2026,19:00,C,D\r\n\r\n03.02.2026,19:00,A,B\r\n", true},
        {"falsche Zahl", L"\xFEFFRundenteilnehmer,6\r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\n", false},
        {"zu wenige Namen", kopf + L"A\r\nB\r\nC\r\n", false},
        {"leere Zeile", kopf + L"A\r\nB\r\n\r\nC\r\nD\r\n", false},
        {"doppelt", kopf + L"A\r\nB\r\n A\r\nD\r\n", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EishockeyRundenDok dok;
        ASSERT_TRUE(dok.ErstelleNeu(Feld(8)));
        const std::wstring pfad = temp.Datei(L"feld.csv");
        ASSERT_TRUE(kvtest::SchreibeUtf16(pfad, f.text));
        EXPECT_EQ(dok.ErstelleAusCsv(pfad.c_str(), Feld(0)), f.ok);
        EXPECT_EQ(dok.GetFeld(), f.ok ? 4 : 8);
        if (!f.ok) continue;
        EXPECT_EQ(Text(dok.GetTeilnehmer(0)->Name), L"A");
        EXPECT_EQ(Text(dok.GetTeilnehmer(1)->Name), L"B");
        EXPECT_TRUE(dok.GetPartie(0, false, 1)->AnstossBekannt);
        // "X" ist kein Teilnehmer, die Zeile davor leer: die Anstöße enden dort.
        EXPECT_FALSE(dok.GetPartie(0, false, 0)->AnstossBekannt);
    }

    // Zwei Teilnehmer spielen nur das Finale; das Feld speichert sich und liest sich wieder.
    kvtest::TestUmgebung u;
    EishockeyRundenDok zwei(&u);
    const std::wstring pfad = temp.Datei(L"zwei.csv");
    ASSERT_TRUE(kvtest::SchreibeUtf16(pfad, L"\xFEFFRundenteilnehmer,2\r\nA\r\nB\r\n01.02.2026,19:00,A,B\r\n"));
    ASSERT_TRUE(zwei.ErstelleAusCsv(pfad.c_str(), Feld(0))) << kvtest::Utf8(u.Titel());
    ASSERT_EQ(zwei.GetAnzahlRunden(), 1);
    EXPECT_EQ(Text(zwei.GetRunde(0)->Name), L"Finale");
    EXPECT_TRUE(zwei.GetPartie(0, false, 0)->AnstossBekannt);
    const std::wstring datei = temp.Datei(L"zwei.kvt");
    ASSERT_EQ(zwei.OnSpeichernDokument(datei.c_str()), 1) << kvtest::Utf8(u.Titel());
    zwei.OnCloseDokument();
    EishockeyRundenDok wieder(&u);
    ASSERT_EQ(wieder.OnOpenDokument(datei.c_str()), 1) << kvtest::Utf8(u.Titel());
    EXPECT_EQ(wieder.GetFeld(), 2);
}

// Ergebnisse und eine spätere Runde aus Textdateien: Torseiten aus dem Stand, fertig und nie laufend, zweimal
// eingelesen wie einmal, eine Zeile ohne Endstand übergangen und am Ende genannt; Runde 1 und eine Runde
// außerhalb gemeldet.
TEST(EishockeyRundenImport, ErgebnisseUndRunde) {
    kvtest::TempOrdner temp;
    kvtest::TestUmgebung u;
    EishockeyRundenDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Feld(4, true)));
    bool doppelt = false;
    const wchar_t* namen[] = {L"Adler", L"Bären", L"Haie", L"Tiger"};
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(dok.BenenneInErsterRunde(i / 2, 1 + i % 2, namen[i], doppelt));
    const std::wstring erg = temp.Datei(L"erg.csv");
    ASSERT_TRUE(kvtest::SchreibeUtf16(
        erg, L"\xFEFF"
             L"Adler,Bären,0:1,1:0,1:0,2:1,false,false\r\n"
             L"Treffer,3\r\nKane,0,1,12,0,0,0\r\nMeier,1,1,25,0,0,0\r\nKane,2,1,51,0,1,0\r\nEnd\r\n"
             L"Haie,Tiger,1:0,0:0,0:0,,false,false\r\n"
             L"Tiger,Haie,0:0,0:1,0:0,0:2,true,false\r\n"));
    const int offen = dok.GetOffenePartien();
    for (int mal = 0; mal < 2; ++mal) {
        SCOPED_TRACE(mal);
        u.Meldungen.clear();
        ASSERT_TRUE(dok.ImportiereErgebnisse(erg.c_str()));
        ASSERT_EQ(u.Meldungen.size(), 1u);
        EXPECT_EQ(u.Meldungen[0].text, L"Zeile 7 der Importdatei wurde nicht übernommen.");
        const DelPartie& a = *dok.GetPartie(0, false, 0);
        EXPECT_TRUE(a.Fertig);
        EXPECT_FALSE(a.Laeuft);
        EXPECT_EQ(a.Status, 1);
        ASSERT_EQ(a.Treffer.GetAnzahlElemente(), 3);
        EXPECT_EQ(a.Treffer[0].Seite, 2); // 0:1
        EXPECT_EQ(a.Treffer[1].Seite, 1); // 1:1
        EXPECT_EQ(a.Treffer[2].Seite, 1); // 2:1
        EXPECT_FALSE(dok.GetPartie(0, false, 1)->Fertig); // ohne Endstand übergangen
        const DelPartie& r = *dok.GetPartie(0, true, 1);
        EXPECT_TRUE(r.Fertig && r.Penalty && !r.Laeuft);
        EXPECT_EQ(r.Status, 2);
        EXPECT_EQ(dok.GetOffenePartien(), offen - 2);
    }

    // Nur eine Byte-Order-Mark: leer, gemeldet, nichts geändert; ein Torblock ohne "End" lässt dem Spiel nur
    // seine Tore.
    ASSERT_TRUE(kvtest::SchreibeUtf16(erg, L"\xFEFF"));
    EXPECT_FALSE(dok.ImportiereErgebnisse(erg.c_str()));
    ASSERT_TRUE(kvtest::SchreibeUtf16(erg, L"\xFEFFHaie,Tiger,1:0,0:0,0:0,1:0,false,false\r\nTreffer,1\r\nX,1,0,3,0,0,0\r\n"));
    EXPECT_TRUE(dok.ImportiereErgebnisse(erg.c_str()));
    EXPECT_FALSE(dok.GetPartie(0, false, 1)->Fertig);
    EXPECT_EQ(dok.GetPartie(0, false, 1)->Treffer.GetAnzahlElemente(), 1);

    // Runden: 1 und außerhalb gemeldet; Runde 2 bekommt ihre Paarung, ihr Rückspiel gespiegelt, offen neu gezählt.
    struct Fall {
        const wchar_t* text;
        bool ok;
        const wchar_t* titel;
    };
    const Fall faelle[] = {
        {L"\xFEFFRunde,1\r\n", false, L"Import Runde 1"},
        {L"\xFEFFRunde,3\r\n", false, L"Kein Import"},
        {L"\xFEFFRunde,0\r\n", false, L"Kein Import"},
        {L"\xFEFFRunde,2\r\n01.03.2026,19:30,Adler,Tiger\r\n", true, nullptr},
    };
    const std::wstring rnd = temp.Datei(L"runde.csv");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.text));
        u.Meldungen.clear();
        ASSERT_TRUE(kvtest::SchreibeUtf16(rnd, f.text));
        EXPECT_EQ(dok.ImportiereRunde(rnd.c_str()), f.ok);
        if (f.titel) {
            ASSERT_EQ(u.Meldungen.size(), 1u);
            EXPECT_EQ(u.Meldungen[0].titel, f.titel);
        }
    }
    const DelPartie& finale = *dok.GetPartie(1, false, 0);
    EXPECT_EQ(Text(finale.Heim->Name), L"Adler");
    EXPECT_TRUE(finale.AnstossBekannt);
    EXPECT_EQ(finale.Anstoss.tm_mday, 1);
    EXPECT_EQ(dok.GetRunde(1)->Offen, 2);
    EXPECT_TRUE(dok.IstStimmig());
}

// Der Zeitplan der Runden: je Runde erst die Hinspiele, dann die Rückpartien; der Import findet ein Paar zuerst
// in den Hinspielen, ein gespiegeltes im Rückspiel.
TEST(EishockeyRundenZeitplan, ZeilenUndImport) {
    EishockeyRundenDok dok;
    ASSERT_TRUE(dok.ErstelleNeu(Feld(4, true)));
    bool doppelt = false;
    ASSERT_TRUE(dok.BenenneInErsterRunde(0, 1, L"Adler", doppelt));
    ASSERT_TRUE(dok.BenenneInErsterRunde(0, 2, L"Bären", doppelt));
    EishockeyRndZeitplanQuelle q;
    q.SetDokument(&dok);
    ASSERT_EQ(q.Runden().size(), 2u);
    EXPECT_EQ(Text(q.Runden()[1].Name), L"Finale");
    const std::vector<ZeitplanZeile> zeilen = q.Zeilen(0, 0, false);
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(std::wstring(zeilen[2].Wort), L"Rückpartie");
    EXPECT_EQ(zeilen[2].Nummer, 1);
    EXPECT_EQ(Text(zeilen[2].Heim), L"Bären");
    EXPECT_EQ(Text(DialogZeitplan::ZeilenText(zeilen[2])), L"Rückpartie 1  -  Bären  gegen  Adler");
    EXPECT_EQ(q.FindeImport(L" Adler ", L"Bären", 0).Bekannt, &dok.GetPartieKaesten(0, false, 0)->AnstossBekannt);
    EXPECT_EQ(q.FindeImport(L"Bären", L"Adler", 0).Zeit, &dok.GetPartieKaesten(0, true, 0)->Anstoss);
    EXPECT_FALSE(q.FindeImport(L"Adler", L"Haie", 0));
}

// Ein Stand über 999 und eine Mannschaft auf beiden Seiten weist jeder Schritt mit einer Meldung ab.
TEST(EishockeyRundenDok, EingabenPruefenJedeRegel) {
    kvtest::TestUmgebung u;
    EishockeyRundenDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Feld(8, true)));
    DelStand tausend;
    tausend.Heim = 1000;
    tausend.Fertig = true;
    const DelPartie& p = *dok.GetPartie(0, false, 0);
    ASSERT_TRUE(p.Heim && p.Gast);
    const int heim = static_cast<int>(p.Heim - dok.GetTeilnehmer(0));
    const int offen = dok.GetOffenePartien();
    struct Fall {
        const char* regel;
        std::function<bool()> eingabe;
    };
    const Fall faelle[] = {
        {"Stand Ergebnis", [&] { return dok.SetzeErgebnis(0, false, 0, 1000, 0, false, false); }},
        {"Stand Dialog", [&] { return dok.TrageStandEin(0, false, 0, tausend); }},
        {"Seiten", [&] { return dok.WaehleTeilnehmer(0, false, 0, 2, heim); }},
        {"Seiten Platz", [&] { return dok.SetzeTeilnehmer(0, false, 0, 2, heim); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.regel);
        u.Meldungen.clear();
        EXPECT_FALSE(f.eingabe());
        EXPECT_EQ(u.Titel(), L"Eingabe nicht möglich");
        EXPECT_FALSE(p.Fertig);
        EXPECT_NE(p.Heim, p.Gast);
        EXPECT_EQ(dok.GetOffenePartien(), offen);
    }

    // Eine Seite des noch leeren Rückspiels setzt die andere des Hinspiels mit: auch dort darf niemand gegen
    // sich selbst spielen, sonst ließe sich die Runde nicht mehr speichern.
    const DelPartie& hin = *dok.GetPartie(0, false, 1);
    const DelPartie& rueck = *dok.GetPartie(0, true, 1);
    ASSERT_TRUE(hin.Heim && hin.Gast && !rueck.Heim && !rueck.Gast);
    u.Meldungen.clear();
    EXPECT_FALSE(dok.WaehleTeilnehmer(0, true, 1, 1, static_cast<int>(hin.Heim - dok.GetTeilnehmer(0))));
    EXPECT_EQ(u.Titel(), L"Eingabe nicht möglich");
    EXPECT_NE(hin.Heim, hin.Gast);
    EXPECT_FALSE(rueck.Heim);
    // Wer die Seite eines laufenden Spiels leert, beendet das Laufen: ohne beide Mannschaften läuft nichts.
    DelStand laufend;
    laufend.Heim = 1;
    laufend.Laeuft = true;
    ASSERT_TRUE(dok.TrageStandEin(0, false, 2, laufend));
    ASSERT_TRUE(dok.SetzeTeilnehmer(0, false, 2, 2, -1));
    EXPECT_FALSE(dok.GetPartie(0, false, 2)->Laeuft);
    kvtest::TempOrdner temp;
    EXPECT_EQ(dok.OnSpeichernDokument(temp.Datei(L"r.kvt").c_str()), 1);
}

// Die Paarungen einer späteren Runde enden an der ersten Zeile, die keine ist: die Runde fängt leer an, was
// davor stand, ist gebucht; die Meldung am Ende nennt die Zeilen, die nicht mehr gelesen wurden, und eine
// Mannschaft gegen sich selbst sagt dazu, warum. Anstöße der Rückspiele gelten erst, wenn alle Paarungen
// stehen, und finden die eben gesetzten Rückspiele.
TEST(EishockeyRundenDok, RundenimportBuchtBisZurErstenFalschenZeile) {
    kvtest::TempOrdner temp;
    kvtest::TestUmgebung u;
    EishockeyRundenDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Feld(8, true)));
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(dok.BenenneTeilnehmer(i, KvStringW(std::wstring(1, static_cast<wchar_t>(L'A' + i)).c_str())));
    struct Fall {
        const char* was;
        const wchar_t* zeilen;
        const wchar_t* paare; // "Heim-Gast" der beiden Hinspiele, "-" für leer
        int rueckTag;         // Anstoßtag des ersten Rückspiels, 0 für keinen
        const wchar_t* meldung;
        const wchar_t* nicht = nullptr; // die Meldung der Zeilen, die nichts buchten (vor der Meldung oben)
    };
    const Fall faelle[] = {
        {"alles", L"01.03.2026,19:30,A,C\r\n02.03.2026,19:30,E,G\r\n08.03.2026,18:00,C,A\r\n", L"A-C E-G", 8,
         nullptr},
        {"gegen sich selbst", L"01.03.2026,19:30,A,C\r\n02.03.2026,19:30,E, E \r\n08.03.2026,18:00,C,A\r\n",
         L"A-C -", 0, L"Paarung 2", L"Die Zeilen 3, 4 der Importdatei wurden nicht übernommen."},
        {"kein Teilnehmer", L"01.03.2026,19:30,B,D\r\n02.03.2026,19:30,X,G\r\n", L"B-D -", 0, nullptr,
         L"Zeile 3 der Importdatei wurde nicht übernommen."},
        {"leere Zeile", L"01.03.2026,19:30,B,D\r\n\r\n02.03.2026,19:30,E,G\r\n", L"B-D -", 0, nullptr,
         L"Zeile 4 der Importdatei wurde nicht übernommen."},
    };
    const std::wstring rnd = temp.Datei(L"runde.csv");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        u.Meldungen.clear();
        ASSERT_TRUE(kvtest::SchreibeUtf16(rnd, std::wstring(L"\xFEFFRunde,2\r\n") + f.zeilen));
        ASSERT_TRUE(dok.ImportiereRunde(rnd.c_str()));
        std::wstring paare;
        for (int m = 0; m < 2; ++m) {
            const DelPartie& p = *dok.GetPartie(1, false, m);
            paare += (m ? L" " : L"") + (p.Heim ? Text(p.Heim->Name) + L"-" + Text(p.Gast->Name) : L"-");
            const DelPartie& q = *dok.GetPartie(1, true, m);
            EXPECT_EQ(q.Heim, p.Gast) << "Rückspiel gespiegelt";
        }
        EXPECT_EQ(paare, f.paare);
        const DelPartie& rueck = *dok.GetPartie(1, true, 0);
        EXPECT_EQ(rueck.AnstossBekannt ? rueck.Anstoss.tm_mday : 0, f.rueckTag);
        EXPECT_EQ(u.Meldungen.size(), (f.meldung ? 1u : 0u) + (f.nicht ? 1u : 0u)) << kvtest::Utf8(u.Titel());
        size_t m = 0;
        if (f.nicht && m < u.Meldungen.size()) {
            EXPECT_EQ(u.Meldungen[m++].text, f.nicht);
        }
        if (f.meldung && m < u.Meldungen.size()) {
            EXPECT_NE(u.Meldungen[m].text.find(f.meldung), std::wstring::npos);
        }
        EXPECT_EQ(dok.GetRunde(1)->Offen, 4);
        EXPECT_TRUE(dok.IstStimmig());
    }
}
