// Die Datei ".del": Version 01.00.05 bleibt über Speichern und Öffnen Byte für Byte gleich, die Versionen
// 01.00.00 bis 01.00.04 lesen sich mit ihren Vorgaben, eine fremde Version heißt "Falsche Version", und jede
// Kürzung und jede beschädigte Anzahl wird abgelehnt, ohne das Dokument zu ändern.
#include "app/modes/icehockeyleague/DELDok.h"
#include "tests/support/KvDateiPruefung.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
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
// Datei nicht, es zählt neu. Eine Serie mit Best of 15 speichert und öffnet sich mit allen Spielen.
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
    serie->BestOf = 15;
    ASSERT_TRUE(serie->PasseBestOfAn());
    const std::string soll = stand(dok);
    ASSERT_NE(soll.find(" 1:0/15/15"), std::string::npos);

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

// Eine Datei, deren Tabellenzeilen rückwärts stehen (in den Bytes umgestellt, nicht vom Schreiber): das
// Öffnen ordnet sie, das Speichern schreibt die geordneten Zeilen, Byte für Byte wie die Datei davor.
TEST(DELDokDatei, RueckwaertsGespeicherteZeilenOeffnenGeordnet) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring geordnet = ordner.Datei(L"geordnet.del"), rueck = ordner.Datei(L"rueck.del"),
                       wieder = ordner.Datei(L"wieder.del");
    const auto tabelle = [](const DELDok& d) { return kvtest::EisTabelle(d, d.GetAnzahlTeams()); };
    std::vector<long long> folge;
    {
        DELDok dok(&u);
        u.Antworten = {IDYES};
        ASSERT_TRUE(dok.ErstelleNeu(Liga(6)));
        for (int i = 0; i < 6; ++i)
            ASSERT_TRUE(dok.BenenneTeilnehmer(i, kvtest::EisName(i)));
        for (const kvtest::EisErgebnis& e : kvtest::KreisUndDuell(false)) {
            const kvtest::EisOrt o = kvtest::FindeSpiel(
                dok.GetAnzahlSpieltage(), [&](int d, int m) { return dok.GetPartie(d, m); },
                [&](int i) { return dok.GetTeam(i); }, e);
            ASSERT_GE(o.liste, 0);
            ASSERT_TRUE(dok.SetzeErgebnis(o.liste, o.spiel, o.umgekehrt ? e.toreGast : e.toreHeim,
                                          o.umgekehrt ? e.toreHeim : e.toreGast, DelEntscheidung::Regulaer));
        }
        ASSERT_EQ(tabelle(dok), kvtest::KreisUndDuellTabelle);
        for (int i = 0; i < 6; ++i)
            folge.push_back(dok.GetReihe(i)->Tln - dok.GetTeam(0));
        ASSERT_EQ(dok.OnSpeichernDokument(geordnet.c_str()), 1);
        dok.OnCloseDokument();
    }
    const std::vector<unsigned char> bytes = kvtest::LeseDatei(geordnet);
    std::vector<unsigned char> rueckwaerts = bytes;
    ASSERT_EQ(kvtest::KehreZeilenUm(rueckwaerts, folge, kvtest::ZeilenLiga), 1);
    ASSERT_TRUE(kvtest::SchreibeDatei(rueck, rueckwaerts.data(), rueckwaerts.size()));

    DELDok dok(&u);
    u.Meldungen.clear();
    ASSERT_EQ(dok.OnOpenDokument(rueck.c_str()), 1);
    EXPECT_TRUE(u.Meldungen.empty());
    EXPECT_EQ(tabelle(dok), kvtest::KreisUndDuellTabelle);
    ASSERT_EQ(dok.OnSpeichernDokument(wieder.c_str()), 1);
    dok.OnCloseDokument();
    EXPECT_EQ(kvtest::LeseDatei(wieder), bytes);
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

// Eine Datei Version 01.00.05, Feld für Feld von Hand gelegt (nicht vom Schreiber): vier Mannschaften, ein
// Spiel des Spieltags und ein Serienspiel mit fünf verschiedenen Kästen, ein Tor mit Marken, ein Sieger der
// Pre-Playoffs und ein Eintrag der Legende. Die Kästen stehen in der Folge Logo, Torliste, Spiel, Heimtor
// dazu, Gasttor dazu.
namespace {

// Fünf Kästen, jeder mit eigenen Zahlen ab basis.
void Kaesten(kvtest::ArchivBytes& a, float basis) {
    for (int k = 0; k < 5; ++k) {
        const float b = basis + 4.0f * static_cast<float>(k);
        a.R(b + 1, b + 2, b + 3, b + 4);
    }
}

std::vector<unsigned char> GoldeneDatei() {
    kvtest::ArchivBytes a;
    a.S(L"Version 01.00.05");
    a.I(4).I(0).I(10).I(1).I(2).I(1).I(2).I(0).I(0).I(3).S(L"Gold").S(L"").S(L"T");
    a.I(0).I(0).I(24).I(24).I(2).I(12).I(7).I(3).I(795).I(600).I(10).I(20);
    const wchar_t* namen[] = {L"Adler", L"Bären", L"Cobras", L"Drachen"};
    for (const wchar_t* name : namen) {
        a.F(false).I(-1).S(name).S(L"");
        for (int z = 0; z < 16; ++z)
            a.I(0);
    }
    const wchar_t* stufen[] = {L"Pre-Playoff", L"Viertelfinale", L"Halbfinale", L"Finale"};
    for (int s = 0; s < 4; ++s) {
        a.S(stufen[s]);
        if (s != 0) {
            a.L(0).L(0);
            continue;
        }
        // Best of 3: Adler gewinnt beide Spiele und steht in der Liste.
        a.L(1).S(L"Adler").L(1).I(3).I(2).I(0).S(L"Adler").S(L"Bären").L(3);
        const struct {
            bool fertig, aktiv;
            int heim, gast;
            const wchar_t *h, *g;
        } spiele[] = {{true, true, 2, 1, L"Adler", L"Bären"},
                      {true, true, 0, 3, L"Bären", L"Adler"},
                      {false, false, 0, 0, L"", L""}};
        for (int g = 0; g < 3; ++g) {
            const auto& sp = spiele[g];
            a.F(false).F(sp.fertig).F(g == 0).F(false).F(false).F(false).F(sp.aktiv).F(sp.fertig);
            a.I(sp.heim).I(sp.gast);
            if (g == 0)
                Kaesten(a, 100);
            else
                a.R(0, 0, 0, 0).R(0, 0, 0, 0).R(0, 0, 0, 0).R(0, 0, 0, 0).R(0, 0, 0, 0);
            a.S(sp.h).S(sp.g).I(2025).I(3).I(7 + g).I(19).I(30);
            for (int i = 0; i < 10; ++i)
                a.I(g == 0 && i < 2 ? 1 - i : 0);
            if (g != 0) {
                a.L(0);
                continue;
            }
            a.L(1).F(true).F(false).F(true).R(31, 32, 33, 34).R(35, 36, 37, 38).S(L"Schütze").S(L"12");
            a.I(1).I(1).I(0);
        }
    }
    for (int d = 0; d < 12; ++d) {
        a.I(d + 1).L(d == 0 ? 2 : 0);
        if (d != 0) continue;
        for (int m = 0; m < 2; ++m) {
            for (int f = 0; f < 7; ++f)
                a.F(f == 6);
            a.I(0).I(0).I(0);
            if (m == 0)
                Kaesten(a, 0);
            else
                a.R(0, 0, 0, 0).R(0, 0, 0, 0).R(0, 0, 0, 0).R(0, 0, 0, 0).R(0, 0, 0, 0);
            a.I(2025).I(1).I(5).I(19).I(30).I(2 * m).I(2 * m + 1);
            for (int i = 0; i < 10; ++i)
                a.I(0);
            a.L(0);
        }
    }
    // Ohne fertiges Spiel teilen sich alle den ersten Platz, in der Folge der Mannschaften.
    for (int r = 0; r < 4; ++r) {
        a.F(false).I(1).R().R().I(r == 0 ? 0x00FF00 : -1).I(r);
        for (int k = 0; k < 8; ++k)
            a.R();
    }
    a.L(1).S(L"Playoffs").I(1).I(0x00FF00);
    return a.b;
}

std::string Kasten(const Gdiplus::RectF& r) {
    return std::to_string(static_cast<int>(r.X)) + "," + std::to_string(static_cast<int>(r.Y)) + "," +
           std::to_string(static_cast<int>(r.Width)) + "," + std::to_string(static_cast<int>(r.Height));
}

} // namespace

TEST(DELDokDatei, GoldeneDateiFeldFuerFeld) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::vector<unsigned char> gold = GoldeneDatei();
    const std::wstring pfad = ordner.Datei(L"gold.del"), wieder = ordner.Datei(L"wieder.del");
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, gold.data(), gold.size()));
    DELDok dok(&u);
    ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1) << kvtest::Utf8(u.Titel());
    const DelPartie& p = *dok.GetPartie(0, 0);
    EXPECT_EQ(Kasten(p.TrefferKnopf), "1,2,3,4");
    EXPECT_EQ(Kasten(p.TrefferRechteck), "5,6,7,8");
    EXPECT_EQ(Kasten(p.Rechteck), "9,10,11,12");
    EXPECT_EQ(Kasten(p.BildRechteck1), "13,14,15,16");
    EXPECT_EQ(Kasten(p.BildRechteck2), "17,18,19,20");
    const SatzPartien& s = dok.GetSerie(0, 0)->Spiele[0];
    EXPECT_EQ(Kasten(s.TrefferKnopf), "101,102,103,104");
    EXPECT_EQ(Kasten(s.TrefferRechteck), "105,106,107,108");
    EXPECT_EQ(Kasten(s.SatzBox), "109,110,111,112");
    EXPECT_EQ(Kasten(s.BildRechteck1), "113,114,115,116");
    EXPECT_EQ(Kasten(s.BildRechteck2), "117,118,119,120");
    ASSERT_EQ(s.Treffer.GetAnzahlElemente(), 1);
    EXPECT_TRUE(s.Treffer[0].Eigentor && s.Treffer[0].Nachspielzeit && !s.Treffer[0].Elfmeter);
    EXPECT_EQ(Kasten(s.Treffer[0].ZeilenBox), "31,32,33,34");
    ASSERT_EQ(dok.GetStufe(0)->Qualifiziert.GetAnzahlElemente(), 1);
    EXPECT_EQ(Text(dok.GetStufe(0)->Qualifiziert[0]), L"Adler");
    ASSERT_EQ(dok.GetLegende().GetAnzahlElemente(), 1);
    EXPECT_EQ(dok.GetPartie(0, 1)->Heim, dok.GetTeam(2));
    ASSERT_EQ(dok.OnSpeichernDokument(wieder.c_str()), 1);
    dok.OnCloseDokument();
    EXPECT_EQ(kvtest::LeseDatei(wieder), gold);
}

// Eine Serie hat höchstens 15 Spiele: mehr schreibt der Schreiber nicht, denn kein Leser nähme sie.
TEST(DELDokDatei, SerienlaengeBeimSpeichern) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const struct {
        int bestOf, spiele;
        bool gespeichert;
    } faelle[] = {{15, 15, true}, {7, 16, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.bestOf << "/" << f.spiele);
        DELDok dok(&u);
        ASSERT_NO_FATAL_FAILURE(Fuelle(dok, u));
        Satz* serie = dok.GetSerieKaesten(1, 0);
        serie->BestOf = f.bestOf;
        while (serie->Spiele.GetAnzahlElemente() < f.spiele)
            serie->Spiele.AddElement(SatzPartien());
        EXPECT_EQ(dok.IstStimmig(), f.gespeichert);
        const std::wstring pfad = ordner.Datei(L"serie.del");
        EXPECT_EQ(dok.OnSpeichernDokument(pfad.c_str()), f.gespeichert ? 1 : 0);
        dok.OnCloseDokument();
        if (!f.gespeichert) continue;
        DELDok wieder(&u);
        ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1);
        EXPECT_EQ(wieder.GetSerie(1, 0)->Spiele.GetAnzahlElemente(), f.spiele);
    }
}

// Zustände, die keine Eingabe zulässt, von Hand in eine gespeicherte Datei gesetzt: jeder macht die Datei
// beschädigt, außer den zwei, die ältere Programmstände schrieben; die öffnen in ihrer einen Lesart.
TEST(DELDokDatei, RegelwidrigeZustaende) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring gutPfad = ordner.Datei(L"gut.del");
    {
        DELDok dok(&u);
        Fuelle(dok, u);
        // Stände, die sonst nirgends stehen: ein laufendes Spiel am Spieltag 2, ein nach Penaltyschießen
        // entschiedenes Serienspiel und ein offenes Finalspiel ohne Namen.
        DelPartie& p = *dok.GetPartieKaesten(1, 0);
        p.Laeuft = true;
        p.ToreHeim = 777;
        p.ToreGast = 555;
        ASSERT_TRUE(dok.SetzeSerie(1, 0, L"C", L"D"));
        ASSERT_TRUE(dok.SetzeSerienspiel(1, 0, 0, 666, 555, DelEntscheidung::Penalty));
        SatzPartien& leer = dok.GetSerieKaesten(3, 0)->Spiele[0];
        leer.PunkteHeim = 777;
        leer.PunkteGast = 554;
        ASSERT_EQ(dok.OnSpeichernDokument(gutPfad.c_str()), 1);
    }
    const std::vector<unsigned char> gut = kvtest::LeseDatei(gutPfad);
    using S = kvtest::EishockeySpielBytes;
    const S laeuft{.Laeuft = true, .Heim = 777, .Gast = 555};
    const S penalty{
        .Fertig = true, .Penalty = true, .Serienspiel = true, .Gebraucht = true, .Heim = 666, .Gast = 555};
    const S ohneNamen{.Serienspiel = true, .Gebraucht = true, .Heim = 777, .Gast = 554};
    const size_t tabellenTyp = kvtest::DateiText(L"Version 01.00.05").size() + 8 * 4;
    ASSERT_EQ(gut[tabellenTyp], 0);
    const struct {
        const char* fall;
        S alt, neu;
        std::optional<int> typ;
        bool geoeffnet;
    } faelle[] = {
        {"Stand über 999", laeuft, {.Laeuft = true, .Heim = 1000, .Gast = 555}, {}, false},
        {"Stand unter 0", laeuft, {.Laeuft = true, .Heim = 777, .Gast = -1}, {}, false},
        {"fertig und läuft", laeuft, {.Laeuft = true, .Fertig = true, .Heim = 777, .Gast = 555}, {}, false},
        {"Overtime und Penalty",
         laeuft,
         {.Fertig = true, .Overtime = true, .Penalty = true, .Heim = 777, .Gast = 555},
         {},
         false},
        {"Serienspiel über 999",
         penalty,
         {.Fertig = true, .Penalty = true, .Serienspiel = true, .Gebraucht = true, .Heim = 1666, .Gast = 555},
         {},
         false},
        {"Serienspiel fertig und läuft",
         penalty,
         {.Laeuft = true,
          .Fertig = true,
          .Penalty = true,
          .Serienspiel = true,
          .Gebraucht = true,
          .Heim = 666,
          .Gast = 555},
         {},
         false},
        {"Serienspiel ohne Namen fertig",
         ohneNamen,
         {.Fertig = true, .Serienspiel = true, .Gebraucht = true, .Heim = 777, .Gast = 554},
         {},
         false},
        {"Tabellentyp 2", laeuft, laeuft, 2, false},
        {"Tabellentyp -1", laeuft, laeuft, -1, false},
        // Ältere Programmstände: Overtime zum Penalty gesetzt, "läuft" an einer geleerten Stufe.
        {"Serienspiel mit Overtime und Penalty",
         penalty,
         {.Fertig = true,
          .Overtime = true,
          .Penalty = true,
          .Serienspiel = true,
          .Gebraucht = true,
          .Heim = 666,
          .Gast = 555},
         {},
         true},
        {"Serienspiel ohne Namen läuft",
         ohneNamen,
         {.Laeuft = true, .Serienspiel = true, .Gebraucht = true, .Heim = 777, .Gast = 554},
         {},
         true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        std::vector<unsigned char> daten = gut;
        ASSERT_TRUE(kvtest::ErsetzeEinmal(daten, f.alt.Bytes(), f.neu.Bytes()));
        if (f.typ) std::memcpy(&daten[tabellenTyp], &*f.typ, 4);
        const bool offen =
            kvtest::OeffneBytes<DELDok>(u, ordner.Datei(L"fall.del"), daten, [&](const DELDok& dok) {
                const SatzPartien& penaltySpiel = dok.GetSerie(1, 0)->Spiele[0];
                EXPECT_TRUE(penaltySpiel.SatzFertig && penaltySpiel.Penalty && !penaltySpiel.Overtime);
                EXPECT_EQ(dok.GetSerie(1, 0)->SiegeTeam1, 1);
                const SatzPartien& leer = dok.GetSerie(3, 0)->Spiele[0];
                EXPECT_FALSE(leer.SatzLaeuft || leer.SatzFertig);
                EXPECT_EQ(leer.PunkteHeim, 777);
                EXPECT_TRUE(dok.IstStimmig());
            });
        EXPECT_EQ(offen, f.geoeffnet);
    }
}

// Was die Regeln bricht, schreibt der Schreiber nicht, und er sagt, wo es steht.
TEST(DELDokDatei, SchreiberNenntDieStelle) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const struct {
        const char* fall;
        std::function<void(DELDok&)> setze;
        const wchar_t* grund;
    } faelle[] = {
        {"Spiel fertig und läuft",
         [](DELDok& d) { d.GetPartieKaesten(2, 1)->Laeuft = d.GetPartieKaesten(2, 1)->Fertig = true; },
         L"Spieltag 3, Partie 2: das Spiel ist zugleich beendet und läuft"},
        {"Stand", [](DELDok& d) { d.GetPartieKaesten(0, 0)->ToreGast = 1000; },
         L"Spieltag 1, Partie 1: der Stand 4:1000 liegt außerhalb von 0 bis 999"},
        {"Serie X gegen X",
         [](DELDok& d) { d.GetSerieKaesten(0, 1)->Team2 = d.GetSerieKaesten(0, 1)->Team1 = L"C"; },
         L"Pre-Playoff, Serie 2: C steht auf beiden Seiten"},
        {"Serienspiel ohne Namen läuft",
         [](DELDok& d) { d.GetSerieKaesten(2, 1)->Spiele[1].SatzLaeuft = true; },
         L"Halbfinale, Serie 2, Spiel 2: ein beendetes oder laufendes Spiel braucht beide Mannschaften"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        DELDok dok(&u);
        ASSERT_NO_FATAL_FAILURE(Fuelle(dok, u));
        f.setze(dok);
        kvtest::ErwarteSpeichernVerweigert(dok, ordner.Datei(L"nein.del"), f.grund);
    }
}
