// Die Datei ".del": Version 01.00.05 bleibt über Speichern und Öffnen Byte für Byte gleich, die Versionen
// 01.00.00 bis 01.00.04 lesen sich mit ihren Vorgaben, eine fremde Version heißt "Falsche Version", und jede
// Kürzung und jede beschädigte Anzahl wird abgelehnt, ohne das Dokument zu ändern.
#include "app/modes/icehockeyleague/DELDok.h"
#include "tests/support/KvDateiPruefung.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvtest::Text;

// Ein kurzer Titel und Best of 3 überall halten die Datei klein.
ModusEinstellungen Liga(int n) {
    ModusEinstellungen e = kvtest::EishockeyLiga(n, L"T");
    e.BestOfPlayoff = 3;
    e.Einheit[0] = L'X';
    return e;
}

// Eine kleine Liga mit Ergebnissen, Toren, einer Serie und Anstößen.
void Fuelle(DELDok& dok, kvtest::TestUmgebung& u) {
    u.Antworten = {IDYES};
    ASSERT_TRUE(dok.ErstelleNeu(Liga(4)));
    for (int i = 0; i < 4; ++i)
        dok.BenenneTeilnehmer(i, KvStringW(std::wstring(1, static_cast<wchar_t>(L'A' + i)).c_str()));
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 4, 1, DelEntscheidung::Regulaer));
    ASSERT_TRUE(dok.SetzeErgebnis(0, 1, 2, 3, DelEntscheidung::Overtime));
    ASSERT_TRUE(dok.SetzeSerie(0, 0, L"A", L"B"));
    ASSERT_TRUE(dok.SetzeSerienspiel(0, 0, 0, 2, 1, DelEntscheidung::Regulaer));
}

// Was ein gelesenes Dokument ausmacht, als Text.
std::string Abdruck(const DELDok& dok) {
    std::wstring t = Text(dok.GetTitel()) + L"|" + std::to_wstring(dok.GetAnzahlTeams()) + L"|" +
                     std::to_wstring(dok.GetOffenePartien()) + L"|" + std::to_wstring(dok.GetBestOfPre());
    for (int i = 0; i < dok.GetAnzahlTeams(); ++i)
        t += L"|" + Text(dok.GetReihe(i)->Tln->Name) + std::to_wstring(dok.GetTeam(i)->Zaehler[EzPunkte]);
    for (int d = 0; d < dok.GetAnzahlSpieltage(); ++d)
        for (int m = 0; dok.GetPartie(d, m); ++m)
            t += L"|" + std::to_wstring(dok.GetPartie(d, m)->ToreHeim);
    for (int s = 0; dok.GetStufe(s); ++s)
        t += L"|" + std::to_wstring(dok.GetStufe(s)->Serien.GetAnzahlElemente());
    return kvtest::Utf8(t);
}

} // namespace

TEST(DELDokDatei, SpeichernUndOeffnenGebenDieselbeDatei) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring erste = ordner.Datei(L"erste.del");
    const std::wstring zweite = ordner.Datei(L"zweite.del");
    std::string vorher;
    {
        DELDok dok(&u);
        Fuelle(dok, u);
        vorher = Abdruck(dok);
        ASSERT_EQ(dok.OnSpeichernDokument(erste.c_str()), 1);
        EXPECT_FALSE(dok.GetAenderungsStatus());
    }
    DELDok dok(&u);
    u.Meldungen.clear();
    ASSERT_EQ(dok.OnOpenDokument(erste.c_str()), 1);
    EXPECT_EQ(u.Meldungen.size(), 0u);
    EXPECT_EQ(Abdruck(dok), vorher);
    EXPECT_TRUE(dok.GetPartie(0, 1)->Overtime);
    EXPECT_EQ(Text(dok.GetSerie(0, 0)->Spiele[0].Heim), L"A");
    EXPECT_EQ(dok.GetSerie(0, 0)->SiegeTeam1, 1);
    ASSERT_EQ(dok.OnSpeichernDokument(zweite.c_str()), 1);

    // Ein Speichern, das scheitert (der Ordner fehlt), lässt die alte Datei und die Änderungsmarke.
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 1, 0, DelEntscheidung::Regulaer));
    EXPECT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"fehlt\\dritte.del").c_str()), 0);
    EXPECT_TRUE(dok.GetAenderungsStatus());
    dok.OnCloseDokument();
    const std::vector<unsigned char> bytes = kvtest::LeseDatei(zweite);
    EXPECT_FALSE(bytes.empty());
    EXPECT_EQ(bytes, kvtest::LeseDatei(erste));
}

// Ältere Versionen, von Hand geschrieben: zwei Mannschaften, vier Spieltage zu einem Spiel, eine Serie.
namespace {

std::vector<unsigned char> AlteDatei(int v) {
    kvtest::ArchivBytes a;
    a.S((L"Version 01.00.0" + std::to_wstring(v)).c_str());
    a.I(2).I(0).I(10).I(1).I(2).I(1).I(2).I(0).I(0).I(3).S(L"Alt").S(L"").S(L"X");
    a.I(0).I(0).I(3).I(4).I(1).I(4);
    if (v >= 2) a.I(7).I(3);
    a.I(795).I(600).I(10).I(20);
    const wchar_t* namen[] = {L"Adler", L"Bären"};
    for (int t = 0; t < 2; ++t) {
        a.F(false).I(-1).S(namen[t]).S(L"");
        // Adler gewann 2:1, Bären verloren.
        const int zaehler[16] = {
            1, t == 0, 0, 0, t == 1, 0, 0, t == 0 ? 2 : 1, t == 0 ? 1 : 2, t == 0 ? 3 : 0};
        for (int z : zaehler)
            a.I(z);
    }
    const int drittel = v >= 5 ? 10 : v == 4 ? 6 : 0;
    const wchar_t* stufen[] = {L"Pre-Playoff", L"Viertelfinale", L"Halbfinale", L"Finale"};
    for (int s = 0; s < 4; ++s) {
        a.S(stufen[s]).L(0).L(s == 0 ? 1 : 0);
        if (s != 0) continue;
        a.I(3).I(0).I(0).S(L"Adler").S(L"Bären").L(1);
        for (int f = 0; f < 8; ++f)
            a.F(f == 6);
        a.I(0).I(0).R().R().R().R().R().S(L"Adler").S(L"Bären").I(2025).I(3).I(7).I(19).I(30);
        for (int i = 0; i < drittel; ++i)
            a.I(1);
        a.L(0);
    }
    for (int d = 0; d < 4; ++d) {
        a.I(d + 1).L(1);
        for (int f = 0; f < 7; ++f)
            a.F(d == 0 && f == 1);
        a.I(d == 0 ? 2 : 0).I(d == 0 ? 1 : 0).I(0).R().R().R().R().R().I(2025).I(1).I(d + 1).I(19).I(30);
        if (v == 0)
            a.S(d == 3 ? L"Niemand" : L"Adler").S(L"B ären"); // Leerzeichen zählen beim Namen nicht
        else
            a.I(0).I(1);
        for (int i = 0; i < drittel; ++i)
            a.I(1);
        a.L(0);
    }
    for (int r = 0; r < 2; ++r) {
        a.F(false).I(r + 1).R().R();
        if (v >= 3) a.I(r == 0 ? 255 : -1);
        if (v == 0)
            a.S(r == 0 ? L"Adler" : L"Bären");
        else
            a.I(r);
        for (int k = 0; k < 8; ++k)
            a.R();
    }
    if (v >= 3) a.L(0);
    return a.b;
}

} // namespace

// Was aus den Ergebnissen folgt (die Zähler der Tabelle, die Siege einer Serie), glaubt das Öffnen der
// Datei nicht, es zählt neu. Eine Serie über Best of 21 (eine Datei, die eine ältere Eingabe zuließ) speichert
// und öffnet sich mit allen Spielen.
TEST(DELDokDatei, AbgeleitetesZaehltDasOeffnenNeu) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    auto stand = [](const DELDok& d) {
        std::string s = Abdruck(d);
        for (int i = 0; i < d.GetAnzahlTeams(); ++i)
            for (int z : d.GetTeam(i)->Zaehler) s += ' ' + std::to_string(z);
        const Satz* serie = d.GetSerie(0, 0);
        return s + ' ' + std::to_string(serie->SiegeTeam1) + ':' + std::to_string(serie->SiegeTeam2) + '/' +
               std::to_string(serie->BestOf) + '/' + std::to_string(serie->Spiele.GetAnzahlElemente());
    };
    DELDok dok(&u);
    ASSERT_NO_FATAL_FAILURE(Fuelle(dok, u));
    Satz* serie = dok.GetSerieKaesten(0, 0);
    serie->BestOf = 21;
    ASSERT_TRUE(serie->PasseBestOfAn());
    const std::string soll = stand(dok);
    ASSERT_NE(soll.find(" 1:0/21/21"), std::string::npos);

    dok.GetTeamZumZeichnen(1)->Zaehler[EzPunkte] += 7;
    dok.GetTeamZumZeichnen(2)->Zaehler[EzSpiele] = 0;
    serie->SiegeTeam2 = 3;
    // Die Liste der Sieger einer Stufe folgt auch aus den Serien.
    const_cast<PlayoffRunde*>(dok.GetStufe(1))->Qualifiziert.AddElement(KvStringW(L"C"));
    ASSERT_NE(stand(dok), soll);
    const std::wstring pfad = ordner.Datei(L"anders.del");
    ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    dok.OnCloseDokument();
    std::vector<unsigned char> bytes = kvtest::LeseDatei(pfad);
    const size_t offene = kvtest::DateiText(L"Version 01.00.05").size() + 40 + 4 + 2 + 4 + 8;
    ASSERT_EQ(bytes[offene], 22); // 24 Spiele, zwei fertig
    bytes[offene] = 2;
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, bytes.data(), bytes.size()));

    DELDok wieder(&u);
    u.Meldungen.clear();
    ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1);
    EXPECT_TRUE(u.Meldungen.empty());
    EXPECT_EQ(stand(wieder), soll);
    EXPECT_EQ(wieder.GetStufe(1)->Qualifiziert.GetAnzahlElemente(), 0);
    EXPECT_TRUE(wieder.IstStimmig());
    // Ein zweites Speichern gibt dieselben Bytes wie das erste nach dem Öffnen.
    const std::wstring zweite = ordner.Datei(L"zweite.del"), dritte = ordner.Datei(L"dritte.del");
    ASSERT_EQ(wieder.OnSpeichernDokument(zweite.c_str()), 1);
    wieder.OnCloseDokument();
    DELDok noch(&u);
    ASSERT_EQ(noch.OnOpenDokument(zweite.c_str()), 1);
    ASSERT_EQ(noch.OnSpeichernDokument(dritte.c_str()), 1);
    noch.OnCloseDokument();
    EXPECT_EQ(kvtest::LeseDatei(dritte), kvtest::LeseDatei(zweite));
}

TEST(DELDokDatei, AeltereVersionenMitIhrenVorgaben) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    for (int v = 0; v <= 5; ++v) {
        SCOPED_TRACE(v);
        const std::vector<unsigned char> bytes = AlteDatei(v);
        const std::wstring pfad = ordner.Datei((L"alt" + std::to_wstring(v) + L".del").c_str());
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, bytes.data(), bytes.size()));
        DELDok dok(&u);
        u.Meldungen.clear();
        ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1) << kvtest::Utf8(u.Titel());
        EXPECT_EQ(Text(dok.GetTitel()), L"Alt");
        EXPECT_EQ(dok.GetBestOfPlayoff(), v >= 2 ? 7 : 0);
        EXPECT_EQ(dok.GetReihe(0)->Farbe, v >= 3 ? 255 : -1);
        const DelPartie* p = dok.GetPartie(0, 0);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->Fertig);
        EXPECT_EQ(p->Heim, dok.GetTeam(0));
        EXPECT_EQ(p->Gast, dok.GetTeam(1));
        EXPECT_EQ(p->Drittel[0], v >= 4 ? 1 : 0);
        EXPECT_EQ(p->Drittel[9], v >= 5 ? 1 : 0);
        // Version 00: ein Name, den es nicht gibt, lässt die Seite leer.
        EXPECT_EQ(dok.GetPartie(3, 0)->Heim, v == 0 ? nullptr : dok.GetTeam(0));
        EXPECT_EQ(dok.GetSerie(0, 0)->Spiele[0].Drittel[6], v >= 5 ? 1 : 0);
        EXPECT_EQ(dok.GetTeam(0)->Zaehler[EzPunkte], 3);
        dok.OnCloseDokument();
    }

    // Eine fremde Version: "Falsche Version", nichts geöffnet.
    for (const wchar_t* version : {L"Version 01.00.06", L"Liga"}) {
        kvtest::ArchivBytes a;
        a.S(version).I(2);
        const std::wstring pfad = ordner.Datei(L"fremd.del");
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, a.b.data(), a.b.size()));
        DELDok dok(&u);
        u.Meldungen.clear();
        EXPECT_EQ(dok.OnOpenDokument(pfad.c_str()), 0);
        EXPECT_EQ(u.Titel(), L"Falsche Version");
        EXPECT_EQ(dok.GetAnzahlTeams(), 0);
    }
}

TEST(DELDokDatei, BeschaedigteDateienWerdenAbgelehnt) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    {
        DELDok dok(&u);
        Fuelle(dok, u);
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"gut.del").c_str()), 1);
    }
    const std::vector<unsigned char> gut = kvtest::LeseDatei(ordner.Datei(L"gut.del"));
    // Kopf: Version, zehn Zahlen, Titel "T", leerer Ligapfad, Kürzel "X", dann Stufe, Spieltag, offene,
    // alle Spiele, Spiele je Spieltag, Spieltage.
    const size_t texte = kvtest::DateiText(L"Version 01.00.05").size() + 40;
    const size_t zahlen = texte + 4 + 2 + 4;
    ASSERT_EQ(gut[texte - 40], 4);   // Mannschaften
    ASSERT_EQ(gut[zahlen + 20], 12); // Spieltage
    // Ohne Umgebung: die Meldungen von zehntausend Versuchen sammelten sich sonst im Test an.
    DELDok ziel;
    kvtest::DateiPruefung p = kvtest::DokumentPruefung(
        ziel, [&] { return Abdruck(ziel); }, "Eishockey-Liga");
    p.KopfBytes = zahlen + 40;
    p.KippSchritt = 7;
    p.Zaehler = {{texte - 40, 4, "Mannschaften"},
                 {zahlen, 4, "Playoff-Stufe"},
                 {zahlen + 4, 4, "Spieltag"},
                 {zahlen + 8, 4, "offene Spiele"},
                 {zahlen + 16, 4, "Spiele je Spieltag"},
                 {zahlen + 20, 4, "Spieltage"}};
    const kvtest::DateiBilanz bilanz =
        kvtest::PruefeBeschaedigteDateien(gut, p, ordner.Datei(L"ziel.del"), ordner.Datei(L"versuch.del"));
    EXPECT_EQ(bilanz.Kuerzungen, static_cast<int>(gut.size()));
    EXPECT_EQ(bilanz.Angenommen, bilanz.Stimmig);
}
