// Die Datei der Eishockey-Runden: mit und ohne Kennung Byte für Byte dieselbe nach Öffnen und Speichern, auch
// als Begleitdatei ohne Dialog; eine andere Version heißt "Falsche Version", jede Kürzung und jede
// beschädigte Anzahl wird abgelehnt, ohne das Dokument zu ändern.
#include "app/modes/icehockey/EishockeyRundenDok.h"
#include "tests/support/KvDateiPruefung.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using kvtest::Text;

// Vier Teilnehmer mit Rückspielen, zwei Ergebnissen und einem Tor.
void Fuelle(EishockeyRundenDok& dok) {
    ModusEinstellungen e;
    e.FeldGroesse = 4;
    e.RueckspielGruppeRunde = true;
    e.Titel = L"T";
    e.Einheit[0] = L'X';
    ASSERT_TRUE(dok.ErstelleNeu(e));
    for (int i = 0; i < 4; ++i)
        dok.BenenneTeilnehmer(i, KvStringW(std::wstring(1, static_cast<wchar_t>(L'A' + i)).c_str()));
    ASSERT_TRUE(dok.SetzeErgebnis(0, false, 0, 3, 2, true, false));
    ASSERT_TRUE(dok.SetzeErgebnis(0, false, 1, 0, 1, false, false));
    ASSERT_TRUE(dok.SetzeTeilnehmer(1, false, 0, 1, 0));
    ASSERT_TRUE(dok.SetzeTeilnehmer(1, false, 0, 2, 3));
}

std::string Abdruck(const EishockeyRundenDok& dok) {
    std::wstring t = Text(dok.GetTitel()) + L"|" + std::to_wstring(dok.GetFeld()) + L"|" +
                     std::to_wstring(dok.GetOffenePartien()) + L"|" + (dok.IstKoPhase() ? L"K" : L"-");
    for (int i = 0; i < dok.GetFeld(); ++i)
        t += L"|" + Text(dok.GetTeilnehmer(i)->Name);
    for (int r = 0; dok.GetRunde(r); ++r)
        for (int zweite = 0; zweite < 2; ++zweite)
            for (int m = 0; const DelPartie* p = dok.GetPartie(r, zweite, m); ++m)
                t += L"|" + std::to_wstring(p->ToreHeim) + (p->Fertig ? L"f" : L"") + (p->Overtime ? L"o" : L"") +
                     (p->Heim ? Text(p->Heim->Name) : L"?");
    return kvtest::Utf8(t);
}

} // namespace

TEST(EishockeyRundenDatei, MitUndOhneKennungByteFuerByte) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring erste = ordner.Datei(L"erste.kvt");
    std::string vorher;
    {
        EishockeyRundenDok dok(&u);
        Fuelle(dok);
        vorher = Abdruck(dok);
        ASSERT_EQ(dok.OnSpeichernDokument(erste.c_str()), 1);
        EXPECT_FALSE(dok.GetAenderungsStatus());
        EXPECT_TRUE(u.SpeicherFragen.empty());
    }
    const std::vector<unsigned char> mit = kvtest::LeseDatei(erste);
    const std::vector<unsigned char> kennung = kvtest::DateiText(L"Eishockey Runde");
    ASSERT_GT(mit.size(), kennung.size());
    ASSERT_TRUE(std::equal(kennung.begin(), kennung.end(), mit.begin()));
    // Dieselbe Datei ohne Kennung, als Begleitdatei ".gre" einer Gruppenphase.
    const std::vector<unsigned char> ohne(mit.begin() + static_cast<long>(kennung.size()), mit.end());
    const std::wstring begleit = ordner.Datei(L"turnier.gre");
    ASSERT_TRUE(kvtest::SchreibeDatei(begleit, ohne.data(), ohne.size()));

    for (const std::wstring& pfad : {erste, begleit}) {
        SCOPED_TRACE(kvtest::Utf8(pfad));
        const std::vector<unsigned char> bytes = kvtest::LeseDatei(pfad);
        EishockeyRundenDok dok(&u);
        u.Meldungen.clear();
        ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1);
        EXPECT_TRUE(u.Meldungen.empty());
        EXPECT_FALSE(dok.GetAenderungsStatus());
        EXPECT_EQ(Abdruck(dok), vorher);
        const std::wstring zweite = pfad + L".neu";
        ASSERT_EQ(dok.OnSpeichernDokument(zweite.c_str()), 1);
        dok.OnCloseDokument();
        EXPECT_EQ(kvtest::LeseDatei(zweite), bytes);
    }

    // Die Marke der K.-o.-Phase bleibt, mit der die Datei gespeichert wurde.
    {
        EishockeyRundenDok dok(&u);
        Fuelle(dok);
        dok.SetIstKoPhase(true);
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"phase.chr").c_str()), 1);
    }
    EishockeyRundenDok phase(&u);
    ASSERT_EQ(phase.OnOpenDokument(ordner.Datei(L"phase.chr").c_str()), 1);
    EXPECT_TRUE(phase.IstKoPhase());

    // Ein Speichern, das scheitert (der Ordner fehlt), lässt die alte Datei und die Änderungsmarke.
    ASSERT_TRUE(phase.SetzeTitel(L"neu", L"X"));
    EXPECT_EQ(phase.OnSpeichernDokument(ordner.Datei(L"fehlt\\dritte.kvt").c_str()), 0);
    EXPECT_TRUE(phase.GetAenderungsStatus());
}

TEST(EishockeyRundenDatei, FremdeVersionenUndBeschaedigteDateien) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    // Eine fremde Version (auch die der Ligaphase), mit und ohne Kennung: "Falsche Version", nichts geöffnet.
    for (const auto& [kennung, version] : {std::pair{L"Eishockey Runde", L"Version 01.00.00"},
                                           std::pair{L"", L"Version 01.00.00"},
                                           std::pair{L"Eishockey Runde", L"Version 01.00.00.01"},
                                           std::pair{L"", L"Eishockey Gruppe"}}) {
        kvtest::ArchivBytes a;
        if (*kennung) a.S(kennung);
        a.S(version).F(false).I(15);
        const std::wstring pfad = ordner.Datei(L"fremd.kvt");
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, a.b.data(), a.b.size()));
        EishockeyRundenDok dok(&u);
        u.Meldungen.clear();
        EXPECT_EQ(dok.OnOpenDokument(pfad.c_str()), 0);
        EXPECT_EQ(u.Titel(), L"Falsche Version") << kvtest::Utf8(version);
        EXPECT_EQ(dok.GetFeld(), 0);
    }

    std::vector<unsigned char> gut;
    {
        EishockeyRundenDok dok(&u);
        Fuelle(dok);
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"gut.kvt").c_str()), 1);
    }
    gut = kvtest::LeseDatei(ordner.Datei(L"gut.kvt"));
    // Kopf: Kennung, Version, Rückspiele, Modus, Phase, Platz 3, Feld, Runden, aktuelle Runde, Ausdehnung,
    // Kürzel "X", leerer Ligapfad, Titel "T", dann die Teilnehmerzahl.
    const size_t kopf = kvtest::DateiText(L"Eishockey Runde").size() + kvtest::DateiText(L"Version 01.00.00.00").size();
    const size_t feld = kopf + 1 + 4 + 1 + 1;
    const size_t teilnehmer = feld + 5 * 4 + 4 + 2 + 4;
    ASSERT_EQ(gut[feld], 4);
    ASSERT_EQ(gut[feld + 4], 2);
    ASSERT_EQ(gut[teilnehmer], 4);
    // Ein Teilnehmer: Marke, Symbol, leere Bilderliste, Name aus einem Zeichen, sechzehn Zähler.
    constexpr size_t TeilnehmerBytes = 1 + 4 + 2 + 4 + 64;
    ASSERT_EQ(gut[teilnehmer + 8 + 4 * TeilnehmerBytes], 2);
    // Ohne Umgebung: die Meldungen der vielen Versuche sammelten sich sonst im Test an.
    EishockeyRundenDok ziel;
    kvtest::DateiPruefung p = kvtest::DokumentPruefung(ziel, [&] { return Abdruck(ziel); }, "Eishockey-Runden");
    // Angenommen ist, was die Datei halten darf: auch ein Stand, den keine Eingabe nähme.
    p.Stimmig = [&ziel] { return ziel.IstDateiStimmig(); };
    p.KopfBytes = teilnehmer + 8;
    p.KippSchritt = 5;
    p.Zaehler = {{feld, 4, "Feld"},
                 {feld + 4, 4, "Runden"},
                 {feld + 8, 4, "aktuelle Runde"},
                 {teilnehmer, 8, "Teilnehmer"},
                 {teilnehmer + 8 + 4 * TeilnehmerBytes, 8, "Runden der Liste"}};
    const kvtest::DateiBilanz bilanz =
        kvtest::PruefeBeschaedigteDateien(gut, p, ordner.Datei(L"ziel.kvt"), ordner.Datei(L"versuch.kvt"));
    EXPECT_EQ(bilanz.Kuerzungen, static_cast<int>(gut.size()));
    EXPECT_EQ(bilanz.Angenommen, bilanz.Stimmig);
}

// Eine Datei, Byte für Byte nach dem Format gebaut: Kennung, Kopf, vier Teilnehmer (Logoliste vor dem Namen),
// Halbfinale A–B 2:1 mit einem Tor und C–D 1:0, das Finale der Sieger offen; die Namensliste einer Runde wird
// nur mitgetragen. Gelesen steht jedes Feld an seinem Platz; gespeichert gibt sie dieselben Bytes.
TEST(EishockeyRundenDatei, GoldeneDatei) {
    namespace gold = kvtest::eisgold;
    kvtest::ArchivBytes a;
    a.S(L"Eishockey Runde").S(L"Version 01.00.00.00");
    a.F(false).I(15).F(false).F(false).I(4).I(2).I(1).I(1200).I(900);
    a.S(L"Y").S(L"kvt/2025").S(L"Goldrunde");
    a.L(4);
    for (const gold::Team& t : gold::Teams) gold::SchreibeTeam(a, t, true, false);
    a.L(2);
    a.S(L"Halbfinale").I(0).L(2);
    gold::SchreibeSpiel(a, gold::AB);
    gold::SchreibeSpiel(a, gold::CD);
    a.L(0).L(1).S(L"Notiz");
    const gold::Spiel finale = gold::Offen(0, 2);
    a.S(L"Finale").I(1).L(1);
    gold::SchreibeSpiel(a, finale);
    a.L(0).L(0);

    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring pfad = ordner.Datei(L"gold.kvt"), wieder = ordner.Datei(L"wieder.kvt");
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, a.b.data(), a.b.size()));
    EishockeyRundenDok dok(&u);
    ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1) << kvtest::Utf8(u.Titel());
    EXPECT_FALSE(dok.GetRueckspiele());
    EXPECT_FALSE(dok.IstKoPhase());
    EXPECT_FALSE(dok.GetPlatz3());
    EXPECT_EQ(dok.GetFeld(), 4);
    EXPECT_EQ(dok.GetAktuelleRunde(), 1);
    EXPECT_EQ(Text(dok.GetKuerzel()), L"Y");
    EXPECT_EQ(Text(dok.GetLigaPfad()), L"kvt/2025");
    EXPECT_EQ(Text(dok.GetTitel()), L"Goldrunde");
    for (int i = 0; i < 4; ++i) gold::PruefeTeam(*dok.GetTeilnehmer(i), gold::Teams[i], false);
    ASSERT_EQ(dok.GetAnzahlRunden(), 2);
    const EishockeyRunde& halb = *dok.GetRunde(0);
    EXPECT_EQ(Text(halb.Name), L"Halbfinale");
    EXPECT_EQ(halb.Offen, 0);
    EXPECT_EQ(halb.Zweite.GetAnzahlElemente(), 0);
    ASSERT_EQ(halb.Namen.GetAnzahlElemente(), 1);
    EXPECT_EQ(Text(halb.Namen[0]), L"Notiz");
    gold::PruefeSpiel(*dok.GetPartie(0, false, 0), gold::AB, dok.GetTeilnehmer(0));
    gold::PruefeSpiel(*dok.GetPartie(0, false, 1), gold::CD, dok.GetTeilnehmer(0));
    EXPECT_EQ(Text(dok.GetRunde(1)->Name), L"Finale");
    EXPECT_EQ(dok.GetRunde(1)->Offen, 1);
    gold::PruefeSpiel(*dok.GetPartie(1, false, 0), finale, dok.GetTeilnehmer(0));
    ASSERT_EQ(dok.OnSpeichernDokument(wieder.c_str()), 1);
    dok.OnCloseDokument();
    EXPECT_EQ(kvtest::LeseDatei(wieder), a.b);
}

// Ein laufendes Spiel ohne beide Seiten schreibt kein Weg des Programms: von Hand in eine gespeicherte Datei
// gesetzt, macht es die Datei beschädigt. Der Schreiber schreibt nicht, was die Datei nicht halten darf, und
// sagt, wo es steht; eine Mannschaft gegen sich selbst mit 1000 Toren schreibt er (Rundenimport, "+").
TEST(EishockeyRundenDatei, RegelwidrigeZustaende) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring gutPfad = ordner.Datei(L"gut.kvt");
    {
        EishockeyRundenDok dok(&u);
        Fuelle(dok);
        // Das Rückspiel des Finales hat noch keine Seiten.
        DelPartie* leer = dok.GetPartieKaesten(1, true, 0);
        ASSERT_TRUE(leer && !leer->Heim && !leer->Gast);
        leer->ToreHeim = 777;
        leer->ToreGast = 554;
        ASSERT_EQ(dok.OnSpeichernDokument(gutPfad.c_str()), 1);
    }
    using S = kvtest::EishockeySpielBytes;
    std::vector<unsigned char> daten = kvtest::LeseDatei(gutPfad);
    ASSERT_TRUE(
        kvtest::ErsetzeEinmal(daten, S{.MitDritteln = true, .Heim = 777, .Gast = 554}.Bytes(),
                              S{.Laeuft = true, .MitDritteln = true, .Heim = 777, .Gast = 554}.Bytes()));
    EXPECT_FALSE(kvtest::OeffneBytes<EishockeyRundenDok>(u, ordner.Datei(L"fall.kvt"), daten,
                                                         [](const EishockeyRundenDok&) {}));

    EishockeyRundenDok dok(&u);
    ASSERT_NO_FATAL_FAILURE(Fuelle(dok));
    dok.GetPartieKaesten(0, true, 1)->Heim = dok.GetPartieKaesten(0, true, 1)->Gast =
        dok.GetPartieKaesten(0, false, 1)->Heim;
    dok.GetPartieKaesten(0, true, 1)->ToreHeim = 1000;
    EXPECT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"ja.kvt").c_str()), 1) << Text(dok.GetSpeicherGrund());
    dok.GetPartieKaesten(0, false, 0)->Laeuft = true;
    EXPECT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"nein.kvt").c_str()), 0);
    EXPECT_EQ(Text(dok.GetSpeicherGrund()), L"Runde 1, Partie 1: das Spiel ist zugleich beendet und läuft");
    dok.GetPartieKaesten(0, false, 0)->Laeuft = false;
    dok.GetPartieKaesten(1, false, 0)->Gast = nullptr;
    dok.GetPartieKaesten(1, false, 0)->Laeuft = true;
    EXPECT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"nein.kvt").c_str()), 0);
    EXPECT_EQ(Text(dok.GetSpeicherGrund()),
              L"Runde 2, Partie 1: ein beendetes oder laufendes Spiel braucht beide Mannschaften");
}

namespace {

void SetzeVerweis(std::vector<unsigned char>& daten, size_t stelle, long long wert) {
    ASSERT_LE(stelle + 8, daten.size());
    std::memcpy(&daten[stelle], &wert, 8);
}

} // namespace

// Was Wege des Programms schreiben, obwohl eine Eingabe hier es ablehnt (die Liste bei
// EishockeyRundenDok::Dateibruch), am Schreiber vorbei in eine gespeicherte Datei gesetzt: jede öffnet, wie
// sie steht oder bereinigt, offen zählt jedes Spiel, das nicht fertig ist, und gespeichert und wieder
// geöffnet gibt jede dieselben Bytes.
TEST(EishockeyRundenDatei, ZustaendeAndererWege) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring gutPfad = ordner.Datei(L"gut.kvt");
    std::vector<unsigned char> tiger; // der Block des vierten Teilnehmers, auf den kein Spiel zeigt
    {
        EishockeyRundenDok dok(&u);
        ModusEinstellungen e;
        e.FeldGroesse = 4;
        e.RueckspielGruppeRunde = true;
        e.Titel = L"T";
        ASSERT_TRUE(dok.ErstelleNeu(e));
        const wchar_t* namen[] = {L"Adler", L"Bären", L"Haie", L"Tiger"};
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(dok.BenenneTeilnehmer(i, KvStringW(namen[i])));
        ASSERT_TRUE(dok.SetzeErgebnis(0, false, 0, 3, 2, true, false));
        ASSERT_TRUE(dok.SetzeTeilnehmer(0, false, 1, 2, -1));
        // Merkzeichen: das Finale Adler–Haie offen 777:555, ein Tor mit dem Stand 333:222 im Halbfinale.
        ASSERT_TRUE(dok.SetzeTeilnehmer(1, false, 0, 1, 0));
        ASSERT_TRUE(dok.SetzeTeilnehmer(1, false, 0, 2, 2));
        dok.GetPartieKaesten(1, false, 0)->ToreHeim = 777;
        dok.GetPartieKaesten(1, false, 0)->ToreGast = 555;
        dok.GetPartieKaesten(0, false, 0)->Treffer.AddElement(kvtest::Tor(L"Kane", 1, 333, 222));
        ASSERT_EQ(dok.GetRunde(1)->Offen, 2);
        ASSERT_EQ(dok.OnSpeichernDokument(gutPfad.c_str()), 1);
        kvtest::ArchivBytes t;
        t.F(false).I(-1).S(L"").S(L"Tiger");
        for (int z = 0; z < 16; ++z)
            t.I(0);
        tiger = t.b;
    }
    const std::vector<unsigned char> gut = kvtest::LeseDatei(gutPfad);
    using S = kvtest::EishockeySpielBytes;
    const S merk{.MitDritteln = true, .Heim = 777, .Gast = 555};
    // Hinter Marken, Dritteln und Merkstand: der Sieger, dann die Verweise auf Heim und Gast (int64).
    constexpr size_t Sieger = 7 + 10 * 4 + 2 * 4, Heim = Sieger + 4, Gast = Heim + 8;
    const struct {
        const char* fall;
        S neu;
        int sieger;        // -1: bleibt
        long long neuGast; // -2: bleibt
        std::function<void(std::vector<unsigned char>&)> patch;
        std::function<void(const DelPartie& finale, const EishockeyRundenDok&)> pruefe;
        int offen; // im Finale (Hin- und Rückspiel)
    } faelle[] = {
        {"Endstand über 999 (Ergebnisdialog \"+\")",
         {.Fertig = true, .MitDritteln = true, .Heim = 1000},
         1,
         -2,
         {},
         [](const DelPartie& p, const EishockeyRundenDok&) { EXPECT_TRUE(p.Fertig && p.ToreHeim == 1000); },
         1},
        {"negativer Endstand (Ergebnisimport)",
         {.Fertig = true, .MitDritteln = true, .Heim = -5, .Gast = 1},
         2,
         -2,
         {},
         [](const DelPartie& p, const EishockeyRundenDok&) { EXPECT_TRUE(p.Fertig && p.Status == 2); },
         1},
        {"Gleichstand fertig, Sieger Gast (Ergebnisimport, Abgleich)",
         {.Fertig = true, .MitDritteln = true, .Heim = 2, .Gast = 2},
         2,
         -2,
         {},
         [](const DelPartie& p, const EishockeyRundenDok&) { EXPECT_TRUE(p.Fertig && p.Status == 2); },
         1},
        {"gegen sich selbst (Rundenimport, Spiel um Platz 3)",
         {.Fertig = true, .MitDritteln = true, .Heim = 3, .Gast = 1},
         1,
         0,
         {},
         [](const DelPartie& p, const EishockeyRundenDok& d) {
             EXPECT_TRUE(p.Fertig && p.Heim == d.GetTeilnehmer(0) && p.Gast == p.Heim);
         },
         1},
        {"offenes Spiel mit Sieger (\"Feld leeren\")",
         merk,
         1,
         -2,
         {},
         [](const DelPartie& p, const EishockeyRundenDok&) { EXPECT_TRUE(!p.Fertig && p.Status == 1); },
         2},
        {"offen mit Penalty und leerer Seite (\"Check Runden\")",
         {.Penalty = true, .MitDritteln = true, .Heim = 777, .Gast = 555},
         -1,
         -1,
         {},
         [](const DelPartie& p, const EishockeyRundenDok&) {
             EXPECT_TRUE(!p.Fertig && p.Penalty && !p.Gast);
         },
         2},
        {"Name länger als 32 Zeichen (Feld aus CSV, \"Check Runden\")", merk, -1, -2,
         [](std::vector<unsigned char>& b) {
             ASSERT_TRUE(
                 kvtest::ErsetzeEinmal(b, kvtest::DateiText(L"Bären"),
                                       kvtest::DateiText(L"Bären aus dem ganz langen Namen des Vereins")));
         },
         [](const DelPartie&, const EishockeyRundenDok& d) {
             EXPECT_EQ(Text(d.GetTeilnehmer(1)->Name), L"Bären aus dem ganz langen Namen des Vereins");
         },
         2},
        {"Torstand über 999 (Torzeilen des Ergebnisimports)", merk, -1, -2,
         [](std::vector<unsigned char>& b) {
             kvtest::ArchivBytes alt, neu;
             alt.I(1).I(333).I(222);
             neu.I(1).I(1333).I(222);
             ASSERT_TRUE(kvtest::ErsetzeEinmal(b, alt.b, neu.b));
         },
         [](const DelPartie&, const EishockeyRundenDok& d) {
             EXPECT_EQ(d.GetPartie(0, false, 0)->Treffer[0].StandHeim, 1333);
         },
         2},
        {"weniger Teilnehmer als das Feld (\"Check Runden\"): bereinigt", merk, -1, -2,
         [&](std::vector<unsigned char>& b) {
             const size_t stelle = kvtest::FindeEinmal(b, tiger.data(), tiger.size());
             ASSERT_NE(stelle, std::string::npos);
             b.erase(b.begin() + static_cast<long>(stelle),
                     b.begin() + static_cast<long>(stelle + tiger.size()));
             // Die Anzahl steht vor dem ersten Teilnehmer: Marke, Symbol, leere Logoliste, "Adler".
             kvtest::ArchivBytes adler;
             adler.F(false).I(-1).S(L"").S(L"Adler");
             const size_t erster = kvtest::FindeEinmal(b, adler.b.data(), adler.b.size());
             ASSERT_NE(erster, std::string::npos);
             SetzeVerweis(b, erster - 8, 3);
         },
         [](const DelPartie&, const EishockeyRundenDok& d) {
             ASSERT_EQ(d.GetFeld(), 4);
             EXPECT_EQ(Text(d.GetTeilnehmer(2)->Name), L"Haie");
             EXPECT_EQ(Text(d.GetTeilnehmer(3)->Name), L"");
         },
         2},
        {"fertig und läuft (Ergebnisimport): bereinigt",
         {.Laeuft = true, .Fertig = true, .MitDritteln = true, .Heim = 3, .Gast = 1},
         1,
         -2,
         {},
         [](const DelPartie& p, const EishockeyRundenDok&) { EXPECT_TRUE(p.Fertig && !p.Laeuft); },
         1},
        {"Overtime und Penalty (Ergebnisimport, Abgleich): bereinigt",
         {.Fertig = true, .Overtime = true, .Penalty = true, .MitDritteln = true, .Heim = 3, .Gast = 2},
         1,
         -2,
         {},
         [](const DelPartie& p, const EishockeyRundenDok&) {
             EXPECT_TRUE(p.Fertig && p.Penalty && !p.Overtime);
         },
         1},
        {"fertig ohne beide Seiten (ältere Programmstände): bereinigt",
         {.Fertig = true, .Overtime = true, .MitDritteln = true, .Heim = 3, .Gast = 2},
         1,
         -1,
         {},
         [](const DelPartie& p, const EishockeyRundenDok&) {
             EXPECT_TRUE(!p.Fertig && !p.Overtime && p.Status == 0 && p.ToreHeim == 3);
         },
         2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        std::vector<unsigned char> daten = gut;
        const size_t stelle = kvtest::FindeEinmal(daten, merk.Bytes().data(), merk.Bytes().size());
        ASSERT_NE(stelle, std::string::npos);
        if (f.sieger >= 0) kvtest::SetzeWert(daten, stelle + Sieger, f.sieger);
        if (f.neuGast != -2) {
            ASSERT_NO_FATAL_FAILURE(SetzeVerweis(daten, stelle + Gast, f.neuGast));
        }
        ASSERT_TRUE(kvtest::ErsetzeEinmal(daten, merk.Bytes(), f.neu.Bytes()));
        if (f.patch) {
            ASSERT_NO_FATAL_FAILURE(f.patch(daten));
        }
        EXPECT_TRUE(kvtest::OeffneUndSpeichereGleich<EishockeyRundenDok>(
            u, ordner, daten, [&](const EishockeyRundenDok& d) {
                f.pruefe(*d.GetPartie(1, false, 0), d);
                EXPECT_EQ(d.GetRunde(1)->Offen, f.offen);
                EXPECT_TRUE(d.IstDateiStimmig());
            }));
        // Jede Änderung im Halbfinale bucht auf diesem Stand des Finales ohne Meldung: keine Regel der Eingaben
        // urteilt über das, was sie nicht schreibt. Das zweite Halbfinale bekommt dazu erst seinen Gast.
        const std::wstring importPfad = ordner.Datei(L"erg.csv");
        const auto gast = [](EishockeyRundenDok& d) {
            return d.BenenneTeilnehmer(3, KvStringW(L"Luchse")) && d.SetzeTeilnehmer(0, false, 1, 2, 3);
        };
        const std::vector<kvtest::AndereAenderung<EishockeyRundenDok>> aenderungen = {
            {"Halbfinale wieder offen", [](EishockeyRundenDok& d) { return d.OeffneErgebnis(0, false, 0); }},
            {"Gast im zweiten Halbfinale", gast},
            {"Ergebnis im zweiten Halbfinale",
             [&](EishockeyRundenDok& d) { return gast(d) && d.SetzeErgebnis(0, false, 1, 2, 1, false, false); }},
            {"Import Ergebnis im zweiten Halbfinale",
             [&](EishockeyRundenDok& d) {
                 const std::wstring text = L"\xFEFFHaie,Luchse,1:0,0:0,0:0,1:0,false,false\r\n";
                 return gast(d) &&
                        kvtest::SchreibeDatei(importPfad, text.data(), text.size() * sizeof(wchar_t)) &&
                        d.ImportiereErgebnisse(importPfad.c_str()) && d.GetPartie(0, false, 1)->Fertig;
             }},
        };
        kvtest::PruefeAndereAenderungen(u, ordner.Datei(L"fremd.dat"), ordner.Datei(L"anders.dat"), aenderungen);
    }
}
