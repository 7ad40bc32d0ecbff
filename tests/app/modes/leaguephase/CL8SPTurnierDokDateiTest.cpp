// Die Datei ".cl8" der Ligaphase: Version 04.00.01.29 kommt Byte für Byte zurück, die Versionen .25 bis .28
// (von Hand nach dem Aufbau der Datei gebaut) öffnen mit ihren Vorgaben, andere Versionen mit "Falsche
// Version", und jede Kürzung, jede falsche Anzahl und jeder falsche Index wird abgelehnt, ohne das Dokument zu
// ändern. Ein gescheitertes Speichern lässt die alte Datei und die Änderungsmarke.
#include "app/openliga/LiveSteuerung.h"
#include "tests/app/modes/leaguephase/CL8TestHilfe.h"
#include "tests/support/KvDateiPruefung.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace cl8test;

namespace {

// Eine Datei der Version 04.00.01.v nach dem Aufbau der Datei: "Team 01" bis "Team 36", am ersten Spieltag
// 01-02 2:1 mit einem Tor und Anstoß, sonst leere Spiele; die Zeilen stehen schon in der Ordnung, die das
// Öffnen ergibt (01, dann 03 bis 36 auf Platz 2, dann 02).
struct Vorlage {
    kvtest::ArchivBytes a;
    size_t teilnehmer = 0, reihen = 0, legende = 0, spiele = 0;
    size_t P = 0, M = 0, T = 0, D = 0, erstesHeim = 0, ersteTore = 0, koArt = 0;
};

Vorlage Baue(int v) {
    Vorlage f;
    kvtest::ArchivBytes& a = f.a;
    a.S((L"Version 04.00.01." + std::to_wstring(v)).c_str());
    f.koArt = a.b.size();
    a.I(3).S(L"Vorlage/2024.cl8").I(9).I(0).I(3).I(1).S(L"T").S(L"");
    f.P = a.b.size();
    a.I(36).I(0).I(16).I(143);
    f.M = a.b.size();
    a.I(18);
    f.T = a.b.size();
    a.I(8);
    f.D = a.b.size();
    a.I(9).I(820).I(2000).I(630).I(1880).F(false).I(800).I(900).F(false).I(195).I(50).I(0);
    if (v >= 26) a.S(L"ucl/2024");
    if (v >= 29) a.I(40).I(80);
    f.teilnehmer = a.b.size();
    for (int i = 1; i <= 36; ++i) {
        a.S((std::wstring(i < 10 ? L"Team 0" : L"Team ") + std::to_wstring(i)).c_str()).F(false).I(i == 5 ? 4 : -1);
        a.S(i == 5 ? L"Stadtliga" : L"");
        const int z1[] = {1, 1, 0, 0, 2, 1, 1, 3}, z2[] = {1, 0, 0, 1, 1, 2, -1, 0}, z0[8] = {};
        const int* z = i == 1 ? z1 : i == 2 ? z2 : z0;
        for (int k = 0; k < 8; ++k) a.I(z[k]);
    }
    f.reihen = a.b.size();
    for (int r = 0; r < 36; ++r) {
        const int tln = r == 0 ? 0 : r == 35 ? 1 : r + 1;
        a.I(r == 0 ? 1 : r == 35 ? 36 : 2).I(tln).F(false);
        for (int k = 0; k < 8; ++k) a.R(10.0f * k, 50.0f * r, 30, 20);
        a.R(5, 50.0f * r, 200, 20).R(0, 50.0f * r, 600, 50);
        if (v >= 28) a.Roh(static_cast<unsigned>(r == 0 ? 0x00FF00 : 0xFFFFFFFFu));
    }
    f.legende = a.b.size();
    if (v >= 28) a.L(1).S(L"Achtelfinale").I(1).Roh(0x00FF00u);
    f.spiele = a.b.size();
    auto spiel = [&](int heim, int gast, bool fertig, int toreHeim, int toreGast, bool tor) {
        a.F(false).F(fertig).F(fertig).I(0).I(0).I(heim).I(gast).R(0, 100, 820, 80);
        a.I(fertig ? 17 : 0).I(fertig ? 9 : 0).I(fertig ? 2024 : 0).I(fertig ? 21 : 0).I(0).I(fertig ? 2 : 0);
        a.I(toreHeim).I(0).I(toreGast).I(0);
        if (v < 27) return;
        a.R(0, 0, 0, 0).R(0, 0, 0, 0);
        if (!tor) {
            a.L(0);
            return;
        }
        f.ersteTore = a.b.size();
        a.L(1).F(false).F(true).F(false).R(0, 140, 675, 30).R(780, 138, 24, 24).S(L"Kane").S(L"23").I(1).I(1).I(0);
    };
    f.erstesHeim = f.spiele + 3 + 8;
    spiel(0, 1, true, 2, 1, true);
    for (int k = 1; k < 8 * 18; ++k) spiel(-1, -1, false, 0, 0, false);
    for (int k = 0; k < 16; ++k) spiel(-1, -1, false, 0, 0, false);
    const wchar_t* folge[] = {L"Team 01", L"Team 03", L"Team 04", L"Team 05",
                              L"Team 06", L"Team 07", L"Team 08", L"Team 09"};
    for (int i = 0; i < 16; ++i) a.S(i < 8 ? folge[i] : L"").R(0, 30.0f * i, 200, 30);
    return f;
}

std::wstring Schreibe(const kvtest::TempOrdner& ordner, const wchar_t* name, const std::vector<unsigned char>& d) {
    const std::wstring pfad = ordner.Datei(name);
    EXPECT_TRUE(kvtest::SchreibeDatei(pfad, d.data(), d.size()));
    return pfad;
}

} // namespace

TEST(CL8Datei, AktuelleVersionKommtByteFuerByteZurueck) {
    kvtest::TempOrdner ordner;
    const std::vector<unsigned char> gut = Baue(29).a.b;
    const std::wstring pfad = Schreibe(ordner, L"vorlage.cl8", gut);
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1);
    EXPECT_TRUE(u.Meldungen.empty());
    const std::wstring neu = ordner.Datei(L"neu.cl8");
    ASSERT_EQ(dok.OnSpeichernDokument(neu.c_str()), 1);
    dok.OnCloseDokument();
    EXPECT_EQ(kvtest::LeseDatei(neu), gut);

    // Ein gespieltes Turnier mit allem, was die Datei trägt, zweimal gespeichert: dieselben Bytes.
    CL8SPTurnierDok voll(&u);
    Erstelle(voll);
    voll.SetKoArt(4);
    SpielEin(voll, 0, 0, 1, 2);
    SpielEin(voll, 5, 7, 3, 3);
    Trefferliste tor;
    tor.Torschuetze = L"Müller";
    tor.Minute = L"47";
    tor.Nachspielzeit = true;
    tor.Seite = 1;
    tor.StandHeim = 1;
    tor.StandGast = 0;
    ASSERT_TRUE(voll.FuegeTorHinzu(voll.GetPartie(5, 7), tor));
    voll.GetPartie(2, 3)->AnstossBekannt = true;
    voll.GetPartie(2, 3)->Anstoss = tm{.tm_min = 45, .tm_hour = 20, .tm_mday = 1, .tm_mon = 3, .tm_year = 2025, .tm_wday = 6};
    ASSERT_TRUE(voll.SetzeLogo(Team(voll, 9), L"Liga", 3));
    KvArray<TabPtzLegende> plaetze;
    plaetze.AddElement({1, L"Achtelfinale", 0x00FF00});
    ASSERT_TRUE(voll.SetzeTabellenplaetze(plaetze));
    voll.GetPlayoff(1, false)->Heim = Team(voll, 20);
    const std::wstring erste = ordner.Datei(L"erste.cl8"), zweite = ordner.Datei(L"zweite.cl8");
    ASSERT_EQ(voll.OnSpeichernDokument(erste.c_str()), 1);
    voll.OnCloseDokument();
    CL8SPTurnierDok wieder(&u);
    ASSERT_EQ(wieder.OnOpenDokument(erste.c_str()), 1);
    EXPECT_EQ(Abdruck(wieder), Abdruck(voll));
    EXPECT_EQ(wieder.GetAenderungsStatus(), 0);
    ASSERT_EQ(wieder.OnSpeichernDokument(zweite.c_str()), 1);
    wieder.OnCloseDokument();
    EXPECT_EQ(kvtest::LeseDatei(zweite), kvtest::LeseDatei(erste));
}

TEST(CL8Datei, AeltereVersionenMitIhrenVorgaben) {
    struct Fall {
        int version;
        const wchar_t* liga;
        int halbzeit, spielzeit;
        long long legende;
        int farbeErste;
        long long tore;
    };
    const Fall faelle[] = {
        {25, L"", 45, 90, 0, -1, 0},
        {26, L"ucl/2024", 45, 90, 0, -1, 0},
        {27, L"ucl/2024", 45, 90, 0, -1, 1},
        {28, L"ucl/2024", 45, 90, 1, 0x00FF00, 1},
        {29, L"ucl/2024", 40, 80, 1, 0x00FF00, 1},
    };
    kvtest::TempOrdner ordner;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.version);
        const std::wstring pfad = Schreibe(ordner, L"alt.cl8", Baue(f.version).a.b);
        kvtest::TestUmgebung u;
        CL8SPTurnierDok dok(&u);
        ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1);
        EXPECT_EQ(Text(dok.GetTitel()), L"Vorlage/2024.cl8");
        EXPECT_EQ(dok.GetKoArt(), 3);
        EXPECT_EQ(Text(dok.GetLiga()), f.liga);
        EXPECT_EQ(dok.GetHalbzeit(), f.halbzeit);
        EXPECT_EQ(dok.GetSpielzeit(), f.spielzeit);
        EXPECT_EQ(dok.GetLegende().GetAnzahlElemente(), f.legende);
        EXPECT_EQ(dok.GetTabelle()[0].Farbe, f.farbeErste);
        EXPECT_EQ(dok.GetTabelle()[1].Farbe, -1);
        EXPECT_EQ(dok.GetPartie(0, 0)->Treffer.GetAnzahlElemente(), f.tore);
        EXPECT_EQ(dok.GetOffenePartien(), 143);
        EXPECT_EQ(Tabelle(dok.GetTabelle(), 0, 2), L"1 Team 01|2 Team 03");
        EXPECT_EQ(Tabelle(dok.GetTabelle(), 35, 36), L"36 Team 02");
        EXPECT_EQ(Text(dok.GetTeilnehmer(4)->ImageListName), L"Stadtliga");
        EXPECT_EQ(dok.GetPartie(0, 0)->Anstoss.tm_year, 2024);
        EXPECT_EQ(dok.GetPartie(0, 1)->Heim, nullptr);
        EXPECT_EQ(Text(dok.GetFolgeplatz(1)->Name), L"Team 03");
        EXPECT_EQ(dok.GetAenderungsStatus(), 0);
        // Gespeichert wird immer die neueste Version.
        const std::wstring neu = ordner.Datei(L"neu.cl8");
        ASSERT_EQ(dok.OnSpeichernDokument(neu.c_str()), 1);
        dok.OnCloseDokument();
        const std::vector<unsigned char> kopf = kvtest::DateiText(L"Version 04.00.01.29");
        const std::vector<unsigned char> geschrieben = kvtest::LeseDatei(neu);
        EXPECT_TRUE(std::equal(kopf.begin(), kopf.end(), geschrieben.begin()));
    }
}

// Ein Team, das nach dem Ergebnis ausgetauscht wurde, und ein Team zweimal an einem Spieltag: beides steht in
// Dateien, die Ergebnisse umbesetzen. Die Datei öffnet; Zähler und offene Spiele folgen aus den Spielen, nicht
// aus der Datei.
TEST(CL8Datei, UmbesetzteSpieleOeffnenNeuGezaehlt) {
    Vorlage f = Baue(29);
    std::vector<unsigned char>& b = f.a.b;
    auto lies = [&b](size_t o) { return b[o] | b[o + 1] << 8 | b[o + 2] << 16 | b[o + 3] << 24; };
    auto setze = [&b](size_t o, int w) {
        for (int k = 0; k < 4; ++k) b[o + k] = static_cast<unsigned char>(static_cast<unsigned>(w) >> (8 * k));
    };
    // Das erste Spiel mit seinem Tor ist 178 Bytes lang; dahinter liegt das zweite, leere.
    const size_t zweitesHeim = f.erstesHeim + 178;
    ASSERT_EQ(lies(f.erstesHeim + 4), 1);
    ASSERT_EQ(lies(zweitesHeim), -1);
    ASSERT_EQ(lies(zweitesHeim + 4), -1);
    setze(f.erstesHeim + 4, 2); // "Team 03" statt "Team 02" im fertigen 2:1
    setze(zweitesHeim, 0);      // "Team 01" spielt am ersten Spieltag ein zweites Mal
    setze(f.P + 12, 100);       // offene Spiele, wie sie keine Eingabe hinterlässt

    kvtest::TempOrdner ordner;
    const std::wstring pfad = Schreibe(ordner, L"umbesetzt.cl8", b);
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1);
    EXPECT_TRUE(u.Meldungen.empty());
    EXPECT_EQ(dok.GetPartie(0, 1)->Heim, Team(dok, 1));
    const int sieger[8] = {1, 1, 0, 0, 2, 1, 1, 3}, verlierer[8] = {1, 0, 0, 1, 1, 2, -1, 0}, ohne[8] = {};
    for (int z = 0; z < 8; ++z) {
        SCOPED_TRACE(z);
        EXPECT_EQ(Team(dok, 1)->Zaehler[z], sieger[z]);
        EXPECT_EQ(Team(dok, 2)->Zaehler[z], ohne[z]);
        EXPECT_EQ(Team(dok, 3)->Zaehler[z], verlierer[z]);
    }
    EXPECT_EQ(dok.GetOffenePartien(), CL8SPTurnierDok::AnzahlPartien - 1);
    EXPECT_TRUE(dok.IstStimmig());
}

// Eine Datei, deren Zeilen in umgekehrter Folge der Tabelle stehen (Verweise und Plätze von unten nach oben,
// wie sie kein Speichern schreibt): das Öffnen ordnet sie, und gespeichert stehen sie wieder wie im geordneten
// Original, Byte für Byte. Viele Zeilen teilen ihren Platz; in ihnen ordnen Gegner und Name.
TEST(CL8Datei, UmgekehrteZeilenOeffnenGeordnet) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    Erstelle(dok);
    for (const Ergebnis& e : DreiSpieltage()) SpielEin(dok, e.tag, e.nr, e.heim, e.gast);
    // Die Kästen machen jede Zeile in den Bytes auffindbar: der Namenskasten von Zeile i liegt bei 80 + 25 i.
    dok.LegeTabelleAus();
    const std::wstring tabelle = Tabelle(dok.GetTabelle());
    const std::wstring geordnet = ordner.Datei(L"geordnet.cl8");
    ASSERT_EQ(dok.OnSpeichernDokument(geordnet.c_str()), 1);
    dok.OnCloseDokument();
    const std::vector<unsigned char> gut = kvtest::LeseDatei(geordnet);

    // Eine Zeile: Platz, Index, Marke (ein Byte), acht Spaltenkästen, dann der Namenskasten.
    std::vector<size_t> zeile;
    for (int i = 0; i < CL8SPTurnierDok::AnzahlTeilnehmer; ++i) {
        const Gdiplus::RectF kasten(35, 80.0f + 25.0f * static_cast<float>(i), 210, 24);
        const auto* k = reinterpret_cast<const unsigned char*>(&kasten);
        const auto fund = std::search(gut.begin(), gut.end(), k, k + sizeof(kasten));
        ASSERT_NE(fund, gut.end()) << i;
        zeile.push_back(static_cast<size_t>(fund - gut.begin()) - sizeof(Tabellenreihe::SpaltenBoxen) - 1 - 8);
    }
    std::vector<unsigned char> umgekehrt = gut;
    for (int i = 0; i < CL8SPTurnierDok::AnzahlTeilnehmer; ++i)
        std::copy_n(gut.begin() + static_cast<long long>(zeile[35 - i]), 8,
                    umgekehrt.begin() + static_cast<long long>(zeile[i]));
    ASSERT_NE(umgekehrt, gut);

    const std::wstring pfad = Schreibe(ordner, L"umgekehrt.cl8", umgekehrt);
    CL8SPTurnierDok wieder(&u);
    ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1);
    EXPECT_TRUE(u.Meldungen.empty());
    EXPECT_EQ(Tabelle(wieder.GetTabelle()), tabelle);
    EXPECT_EQ(wieder.GetAenderungsStatus(), 0);
    EXPECT_TRUE(wieder.IstStimmig());
    const std::wstring neu = ordner.Datei(L"neu.cl8");
    ASSERT_EQ(wieder.OnSpeichernDokument(neu.c_str()), 1);
    wieder.OnCloseDokument();
    EXPECT_TRUE(kvtest::LeseDatei(neu) == gut);
}

namespace {

void SetzeInt(std::vector<unsigned char>& b, size_t o, int w) {
    for (int k = 0; k < 4; ++k) b[o + k] = static_cast<unsigned char>(static_cast<unsigned>(w) >> (8 * k));
}

// Ein Spiel in der Datei: drei Marken, Sieger und Entscheidung, Heim und Gast, Kasten, sechs Zahlen des Anstoßes,
// dann die Tore. Das erste Spiel mit seinem Tor ist 178 Bytes lang.
constexpr size_t SpielHeim = 11, SpielAnstoss = 35, SpielToreHeim = 59, SpielToreGast = 67;

} // namespace

namespace {

// Wo die Spiele der Vorlage beginnen: das erste (mit seinem Tor) ist 178 Bytes lang, jedes weitere 115; nach
// den 144 Spielen der Spieltage die 16 des Playoffs (Hin- und Rückspiel je Duell). Im Kopf der Tabellentyp
// hinter K.-o.-Art, Titel "Vorlage/2024.cl8" und Modus.
size_t SpielAnfang(const Vorlage& v, int k) {
    const size_t erstes = v.erstesHeim - SpielHeim;
    return k == 0 ? erstes : erstes + 178 + 115 * static_cast<size_t>(k - 1);
}
size_t PlayoffAnfang(const Vorlage& v, int i) {
    return SpielAnfang(v, 144 + i);
}
constexpr size_t SpielLaeuft = 0, SpielFertig = 1, SpielSieger = 3, SpielEntscheidung = 7, SpielGast = 15;

} // namespace

// Was kein Weg des Programms schreibt, öffnet nicht: "Datei beschädigt", das Dokument bleibt leer.
TEST(CL8Datei, WasKeinWegSchreibtIstBeschaedigt) {
    const Vorlage v = Baue(29);
    const size_t s0 = SpielAnfang(v, 0), po = PlayoffAnfang(v, 0);
    const size_t tabellenTyp = v.koArt + 4 + 34 + 4;
    const struct Fall {
        const char* name;
        size_t stelle;
        int wert, breite;
    } faelle[] = {
        {"K.-o.-Art 5", v.koArt, 5, 4},
        {"Tabellentyp 3", tabellenTyp, 3, 4},
        {"Punkte je Remis -1", tabellenTyp + 8, -1, 4},
        {"fertig und laufend", s0 + SpielLaeuft, 1, 1},
        {"Playoff: Entscheidung 3", po + SpielEntscheidung, 3, 4},
        {"Playoff: Entscheidung -2", po + SpielEntscheidung, -2, 4},
        {"Playoff: Sieger 3", po + SpielSieger, 3, 4},
    };
    kvtest::TempOrdner ordner;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<unsigned char> b = v.a.b;
        kvtest::SetzeWert(b, f.stelle, f.wert, f.breite);
        const std::wstring pfad = Schreibe(ordner, L"verbogen.cl8", b);
        kvtest::TestUmgebung u;
        CL8SPTurnierDok dok(&u);
        EXPECT_EQ(dok.OnOpenDokument(pfad.c_str()), 0);
        EXPECT_EQ(u.Titel(), L"Datei beschädigt");
        EXPECT_FALSE(dok.HatPlan());
    }
}

namespace {

// Eine Stelle der Vorlage und ihr neuer Wert (4 Bytes, oder 1 für eine Marke).
struct Setzung {
    size_t stelle;
    int wert;
    int breite = 4;
};

// Ein Spiel der Vorlage mit Teams (Index, -1 leer), Stand und Marken.
std::vector<Setzung> Spiel(size_t anfang, int heim, int gast, int toreHeim, int toreGast, bool fertig,
                           bool laeuft = false) {
    return {{anfang + SpielHeim, heim},         {anfang + SpielGast, gast},
            {anfang + SpielToreHeim, toreHeim}, {anfang + SpielToreGast, toreGast},
            {anfang + SpielFertig, fertig, 1},  {anfang + SpielLaeuft, laeuft, 1}};
}

std::vector<Setzung> operator+(std::vector<Setzung> a, const std::vector<Setzung>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const int* Z(CL8SPTurnierDok& dok, int team) {
    return Team(dok, team)->Zaehler;
}

} // namespace

// Was ein Weg des Programms in die Datei schreibt, obwohl eine Eingabe hier es abweist (je Zeile der Weg):
// die Datei öffnet ohne Meldung, die Tabelle zählt den Stand, wie er steht, gespeichert steht er wieder so in
// der Datei, und wieder geöffnet und gespeichert gibt es dieselben Bytes.
TEST(CL8Datei, ZustaendeAllerWegeOeffnenWieSieStehen) {
    const Vorlage v = Baue(29);
    const size_t s0 = SpielAnfang(v, 0), s1 = SpielAnfang(v, 1);
    const size_t hin = PlayoffAnfang(v, 0), rueck = PlayoffAnfang(v, 1);
    // Im Tor des ersten Spiels: drei Marken, zwei Kästen, "Kane", "23", Seite, dann der Stand nach dem Tor.
    const size_t torHeim = v.ersteTore + 8 + 3 + 32 + 10 + 6 + 4;
    // Im Kopf hinter K.-o.-Art, Titel und Modus: Tabellentyp, dann die Punkte je Sieg und je Remis.
    const size_t punkteSieg = v.koArt + 4 + 34 + 4 + 4;
    // Hinter der Zahl der Spieltage: vier Maße, eine Marke, zwei Maße, die Marke "von Hand", zwei Maße, der
    // Reiter.
    const size_t vonHand = v.D + 4 + 16 + 1 + 8, reiter = vonHand + 1 + 8;
    const struct Fall {
        const char* name;
        std::vector<Setzung> setzungen;
        std::function<void(CL8SPTurnierDok&)> pruefe;
    } faelle[] = {
        {"Stand 1000:0 fertig (Ergebnisdialog \"+\")", Spiel(s0, 0, 1, 1000, 0, true),
         [](CL8SPTurnierDok& d) {
             EXPECT_EQ(Z(d, 1)[TzToreFuer], 1000);
             EXPECT_EQ(Z(d, 1)[TzDifferenz], 1000);
             EXPECT_EQ(Z(d, 1)[TzPunkte], 3);
             EXPECT_EQ(Z(d, 2)[TzToreGegen], 1000);
             EXPECT_EQ(Tabelle(d.GetTabelle(), 0, 1), L"1 Team 01");
         }},
        {"Stand -5:1 fertig (Ergebnisimport)", Spiel(s0, 0, 1, -5, 1, true),
         [](CL8SPTurnierDok& d) {
             EXPECT_EQ(Z(d, 1)[TzToreFuer], -5);
             EXPECT_EQ(Z(d, 1)[TzDifferenz], -6);
             EXPECT_EQ(Z(d, 1)[TzNiederlagen], 1);
             EXPECT_EQ(Z(d, 2)[TzPunkte], 3);
             EXPECT_EQ(Tabelle(d.GetTabelle(), 0, 1), L"1 Team 02");
             EXPECT_EQ(Tabelle(d.GetTabelle(), 35, 36), L"36 Team 01");
         }},
        {"Stand 2147483647:0 fertig (Ergebnisimport)", Spiel(s0, 0, 1, 2147483647, 0, true),
         [](CL8SPTurnierDok& d) {
             EXPECT_EQ(Z(d, 1)[TzToreFuer], 2147483647);
             EXPECT_EQ(Z(d, 1)[TzDifferenz], 2147483647);
             EXPECT_EQ(Z(d, 2)[TzDifferenz], -2147483647);
         }},
        {"Stand 1000:999 offen (Ergebnisdialog \"+\", dann \"Offen\")", Spiel(s1, 2, 3, 1000, 999, false),
         [](CL8SPTurnierDok& d) {
             EXPECT_EQ(d.GetPartie(0, 1)->ToreHeim, 1000);
             EXPECT_EQ(Z(d, 3)[TzSpiele], 0);
             EXPECT_EQ(d.GetOffenePartien(), 143);
         }},
        {"ein Team zweimal am Spieltag, beide fertig (Spieltagsimport)", Spiel(s1, 0, 2, 1, 1, true),
         [](CL8SPTurnierDok& d) {
             EXPECT_EQ(Text(d.ZweimalAmTag(0)), L"Team 01");
             EXPECT_EQ(Z(d, 1)[TzSpiele], 2);
             EXPECT_EQ(Z(d, 1)[TzPunkte], 4);
             EXPECT_EQ(d.GetOffenePartien(), 142);
         }},
        {"dasselbe Team auf beiden Seiten, fertig 3:1 (Spieltagsimport)", Spiel(s1, 2, 2, 3, 1, true),
         [](CL8SPTurnierDok& d) {
             const int z[8] = {2, 1, 0, 1, 4, 4, 0, 3};
             EXPECT_TRUE(std::equal(z, z + 8, Z(d, 3)));
         }},
        {"fertig, Gast geleert (\"Feld löschen\")",
         {{s0 + SpielGast, -1}},
         [](CL8SPTurnierDok& d) {
             const Partie& p = *d.GetPartie(0, 0);
             EXPECT_TRUE(p.Fertig);
             EXPECT_EQ(p.Gast, nullptr);
             EXPECT_EQ(p.ToreHeim, 2);
             EXPECT_EQ(Z(d, 1)[TzSpiele], 0);
             EXPECT_EQ(Z(d, 2)[TzSpiele], 0);
             EXPECT_EQ(d.GetOffenePartien(), 144) << "ein Ergebnis ohne Gegner zählt nicht";
         }},
        {"läuft, Gast geleert (\"Feld löschen\")", Spiel(s1, 0, -1, 1, 0, false, true),
         [](CL8SPTurnierDok& d) {
             EXPECT_TRUE(d.GetPartie(0, 1)->Laeuft);
             EXPECT_EQ(Z(d, 1)[TzSpiele], 1);
             EXPECT_EQ(d.GetOffenePartien(), 143);
         }},
        {"Playoff: Hinspiel fertig, Gast kein Teilnehmer (\"Check Runden\")", Spiel(hin, 8, -1, 2, 0, true),
         [](CL8SPTurnierDok& d) {
             EXPECT_TRUE(d.GetPlayoff(0, true)->Fertig);
             EXPECT_EQ(d.GetPlayoff(0, true)->Heim, Team(d, 9));
             EXPECT_EQ(d.GetOffenePlayoffPartien(), 15);
             EXPECT_EQ(Text(d.GetFolgeplatz(8)->Name), L"");
         }},
        {"Playoff: Entscheidung am offenen Rückspiel (Playoffimport)",
         Spiel(hin, 8, 9, 0, 0, false) + Spiel(rueck, 9, 8, 0, 0, false) +
             std::vector<Setzung>{{rueck + SpielEntscheidung, 2}},
         [](CL8SPTurnierDok& d) {
             EXPECT_EQ(d.GetPlayoff(0, false)->GruppenIndex, 2);
             EXPECT_FALSE(d.GetPlayoff(0, false)->Fertig);
             EXPECT_EQ(d.GetOffenePlayoffPartien(), 16);
         }},
        {"Playoff: Hinspiel 1000:0 fertig (Ergebnisdialog \"+\")",
         Spiel(hin, 8, 9, 1000, 0, true) + Spiel(rueck, 9, 8, 0, 0, false),
         [](CL8SPTurnierDok& d) {
             EXPECT_EQ(d.GetPlayoff(0, true)->ToreHeim, 1000);
             EXPECT_EQ(d.GetOffenePlayoffPartien(), 15);
         }},
        {"Torstand 1000 (Tordialog)",
         {{torHeim, 1000}},
         [](CL8SPTurnierDok& d) {
             ASSERT_EQ(d.GetPartie(0, 0)->Treffer.GetAnzahlElemente(), 1);
             EXPECT_EQ(d.GetPartie(0, 0)->Treffer[0].StandHeim, 1000);
         }},
        {"Punkte je Sieg 1000 (Einstellungen, nur Ziffern)",
         {{punkteSieg, 1000}},
         [](CL8SPTurnierDok& d) {
             EXPECT_EQ(d.GetPunkteSieg(), 1000);
             EXPECT_EQ(Z(d, 1)[TzPunkte], 1000);
         }},
        {"Punkte je Sieg 2000000000, zwei Siege am Tag",
         std::vector<Setzung>{{punkteSieg, 2000000000}} + Spiel(s1, 0, 2, 1, 0, true),
         [](CL8SPTurnierDok& d) {
             EXPECT_EQ(Z(d, 1)[TzSiege], 2);
             EXPECT_EQ(Z(d, 1)[TzPunkte], static_cast<int>(4000000000u)) << "in 32 Bit, wie geschrieben";
         }},
        // Der Sieger eines Duells ist, was sein Schritt eintrug, auch wenn er nicht aus den Toren folgt.
        {"Sieger bei gleicher Summe (Ergebnisimport)",
         Spiel(hin, 8, 9, 1, 1, true) + Spiel(rueck, 9, 8, 1, 1, true) +
             std::vector<Setzung>{{hin + SpielSieger, 2}},
         [](CL8SPTurnierDok& d) {
             EXPECT_EQ(d.GetPlayoff(0, true)->ZweiterIndex, 2);
             EXPECT_EQ(Text(d.GetFolgeplatz(8)->Name), L"Team 10");
         }},
        {"Sieger bei offenem Rückspiel (Ergebnisimport)",
         Spiel(hin, 8, 9, 2, 0, true) + Spiel(rueck, 9, 8, 0, 0, false) +
             std::vector<Setzung>{{hin + SpielSieger, 1}},
         [](CL8SPTurnierDok& d) {
             EXPECT_EQ(d.GetPlayoff(0, true)->ZweiterIndex, 1);
             EXPECT_EQ(Text(d.GetFolgeplatz(8)->Name), L"Team 09");
             EXPECT_EQ(d.GetOffenePlayoffPartien(), 15);
         }},
        {"Sieger entgegen den Toren (Seitentausch eines entschiedenen Duells)",
         Spiel(hin, 8, 9, 3, 0, true) + Spiel(rueck, 9, 8, 1, 0, true) +
             std::vector<Setzung>{{hin + SpielSieger, 2}},
         [](CL8SPTurnierDok& d) { EXPECT_EQ(Text(d.GetFolgeplatz(8)->Name), L"Team 10"); }},
        {"Folgeplätze von Hand",
         {{vonHand, 1, 1}, {s0 + SpielToreGast, 3}},
         [](CL8SPTurnierDok& d) {
             EXPECT_TRUE(d.GetFolgeVonHand());
             EXPECT_EQ(Text(d.GetFolgeplatz(0)->Name), L"Team 01") << "nicht der neue Erste";
             EXPECT_EQ(Tabelle(d.GetTabelle(), 0, 1), L"1 Team 02");
         }},
        {"gespeicherter Reiter",
         {{reiter, 8}},
         [](CL8SPTurnierDok& d) { EXPECT_EQ(d.GetAktiverReiter(), 8); }},
    };
    kvtest::TempOrdner ordner;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<unsigned char> b = v.a.b;
        for (const Setzung& z : f.setzungen)
            kvtest::SetzeWert(b, z.stelle, z.wert, z.breite);
        const std::wstring pfad = Schreibe(ordner, L"weg.cl8", b);
        kvtest::TestUmgebung u;
        CL8SPTurnierDok dok(&u);
        ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1) << kvtest::Utf8(u.Titel());
        EXPECT_TRUE(u.Meldungen.empty());
        EXPECT_TRUE(dok.IstStimmig());
        f.pruefe(dok);
        const std::wstring erste = ordner.Datei(L"erste.cl8"), zweite = ordner.Datei(L"zweite.cl8");
        ASSERT_EQ(dok.OnSpeichernDokument(erste.c_str()), 1) << kvtest::Utf8(Text(dok.GetSpeicherGrund()));
        dok.OnCloseDokument();
        // Jeder Wert steht, wie er gelesen wurde, an seiner Stelle (nur die Namen der Folgeplätze am Ende
        // dürfen ihre Länge ändern).
        const std::vector<unsigned char> geschrieben = kvtest::LeseDatei(erste);
        for (const Setzung& z : f.setzungen) {
            ASSERT_LE(z.stelle + static_cast<size_t>(z.breite), geschrieben.size());
            EXPECT_TRUE(std::equal(b.begin() + static_cast<long long>(z.stelle),
                                   b.begin() + static_cast<long long>(z.stelle) + z.breite,
                                   geschrieben.begin() + static_cast<long long>(z.stelle)))
                << "Stelle " << z.stelle;
        }
        CL8SPTurnierDok wieder(&u);
        ASSERT_EQ(wieder.OnOpenDokument(erste.c_str()), 1);
        EXPECT_EQ(Abdruck(wieder), Abdruck(dok));
        f.pruefe(wieder);
        ASSERT_EQ(wieder.OnSpeichernDokument(zweite.c_str()), 1);
        wieder.OnCloseDokument();
        EXPECT_EQ(kvtest::LeseDatei(zweite), geschrieben);
    }
}

// Ein Folgeplatz, dessen Duell keinen Sieger nennt (-1, wie ein nie gespieltes oder eines aus "Check
// Runden"), behält den Namen der Datei; "kein Sieger" (0) leert ihn. Gespeichert steht er wieder so da.
TEST(CL8Datei, FolgeplatzOhneSiegerBehaeltSeinenNamen) {
    kvtest::TempOrdner ordner;
    for (int sieger : {-1, 0}) {
        SCOPED_TRACE(sieger);
        Vorlage v = Baue(29);
        kvtest::SetzeWert(v.a.b, PlayoffAnfang(v, 0) + SpielSieger, sieger);
        // Platz 9: leerer Name, dann sein Kasten (0, 240, 200, 30); davor kommt "Team 12".
        kvtest::ArchivBytes alt, neu;
        alt.S(L"").R(0, 240, 200, 30);
        neu.S(L"Team 12").R(0, 240, 200, 30);
        ASSERT_TRUE(kvtest::ErsetzeEinmal(v.a.b, alt.b, neu.b));
        kvtest::TestUmgebung u;
        CL8SPTurnierDok dok(&u);
        ASSERT_EQ(dok.OnOpenDokument(Schreibe(ordner, L"platz.cl8", v.a.b).c_str()), 1);
        EXPECT_EQ(Text(dok.GetFolgeplatz(8)->Name), sieger == -1 ? L"Team 12" : L"");
        const std::wstring erste = ordner.Datei(L"erste.cl8"), zweite = ordner.Datei(L"zweite.cl8");
        ASSERT_EQ(dok.OnSpeichernDokument(erste.c_str()), 1);
        dok.OnCloseDokument();
        if (sieger == -1) {
            EXPECT_EQ(kvtest::LeseDatei(erste), v.a.b);
        }
        CL8SPTurnierDok wieder(&u);
        ASSERT_EQ(wieder.OnOpenDokument(erste.c_str()), 1);
        ASSERT_EQ(wieder.OnSpeichernDokument(zweite.c_str()), 1);
        wieder.OnCloseDokument();
        EXPECT_EQ(kvtest::LeseDatei(zweite), kvtest::LeseDatei(erste));
    }
}

// Ein Spiel mit leerer Seite, das fertig aus der Datei kam, lässt sich wieder öffnen und dann besetzen; ein
// Stand über 999 bleibt, bis ein neues Ergebnis kommt.
TEST(CL8Datei, ZustaendeAusDateienLassenSichWeiterBearbeiten) {
    Vorlage v = Baue(29);
    kvtest::SetzeWert(v.a.b, SpielAnfang(v, 0) + SpielGast, -1);
    for (const Setzung& z : Spiel(SpielAnfang(v, 1), 2, 3, 1000, 0, true))
        kvtest::SetzeWert(v.a.b, z.stelle, z.wert, z.breite);
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    ASSERT_EQ(dok.OnOpenDokument(Schreibe(ordner, L"weiter.cl8", v.a.b).c_str()), 1);
    Partie& leer = *dok.GetPartie(0, 0);
    EXPECT_FALSE(dok.SetzeTeilnehmer(&leer, 2, Team(dok, 2))) << "fertig: erst öffnen";
    ASSERT_TRUE(dok.OeffneErgebnis(&leer));
    ASSERT_TRUE(dok.SetzeTeilnehmer(&leer, 2, Team(dok, 2)));
    ASSERT_TRUE(dok.SetzeErgebnis(&leer, 2, 1, true, false));
    EXPECT_EQ(Z(dok, 1)[TzPunkte], 3);
    // 1000:0: der Dialog zeigt es, "Fertig" ohne neue Eingabe ändert nichts; ein anderer Stand darüber wird
    // abgewiesen, und das Spiel zählt wie vorher.
    Partie& gross = *dok.GetPartie(0, 1);
    const std::string vorher = Abdruck(dok);
    EXPECT_FALSE(dok.VerweigertErgebnis(&gross, 1000, 0, true, false));
    EXPECT_FALSE(dok.SetzeErgebnis(&gross, 1000, 0, true, false)) << "dasselbe Ergebnis";
    EXPECT_FALSE(dok.SetzeErgebnis(&gross, 1001, 0, true, false)) << "keine Eingabe nimmt 1001";
    EXPECT_EQ(Abdruck(dok), vorher);
    EXPECT_EQ(Z(dok, 3)[TzToreFuer], 1000);
    ASSERT_TRUE(dok.SetzeErgebnis(&gross, 1000, 0, false, false)) << "Offen mit dem Stand, der steht";
    EXPECT_EQ(Z(dok, 3)[TzSpiele], 0);
    EXPECT_EQ(gross.ToreHeim, 1000);
    EXPECT_TRUE(dok.IstStimmig());
}

// Dieselbe Mannschaft auf beiden Seiten eines Spiels oder eines Duells (die Paarungsimporte schreiben sie)
// öffnet, wie sie steht, und kommt Byte für Byte zurück (von Hand setzen lässt sie sich weiter nicht, siehe
// die Eingaben).
TEST(CL8Datei, DieselbeMannschaftAufBeidenSeiten) {
    const Vorlage v = Baue(29);
    const struct Fall {
        const char* name;
        size_t spiel; // Anfang des Spiels in der Datei
        Partie* (*partie)(CL8SPTurnierDok&);
    } faelle[] = {
        {"Spieltag 1, Partie 2", SpielAnfang(v, 1), [](CL8SPTurnierDok& d) { return d.GetPartie(0, 1); }},
        {"Playoff, Duell 1, Hinspiel", PlayoffAnfang(v, 0),
         [](CL8SPTurnierDok& d) { return d.GetPlayoff(0, true); }},
    };
    kvtest::TempOrdner ordner;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<unsigned char> b = v.a.b;
        SetzeInt(b, f.spiel + SpielHeim, 2);
        SetzeInt(b, f.spiel + SpielGast, 2);
        const std::wstring pfad = Schreibe(ordner, L"selbst.cl8", b);
        kvtest::TestUmgebung u;
        CL8SPTurnierDok dok(&u);
        ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1) << kvtest::Utf8(u.Titel());
        EXPECT_TRUE(u.Meldungen.empty());
        const Partie& p = *f.partie(dok);
        EXPECT_EQ(p.Heim, Team(dok, 3));
        EXPECT_EQ(p.Gast, Team(dok, 3));
        EXPECT_TRUE(dok.IstStimmig());
        const std::wstring neu = ordner.Datei(L"wieder.cl8");
        ASSERT_EQ(dok.OnSpeichernDokument(neu.c_str()), 1);
        EXPECT_TRUE(u.Meldungen.empty());
        dok.OnCloseDokument();
        EXPECT_EQ(kvtest::LeseDatei(neu), b);
    }
}

// Einen Stand, den der Leser abwiese, schreibt der Schreiber nicht; er nennt die Stelle, die Datei bleibt.
// Was ein Weg des Programms schreibt, auch wenn keine Eingabe hier es anlegt, schreibt er (grund leer).
TEST(CL8Datei, SchreiberNenntDieStelle) {
    const struct Fall {
        const char* name;
        void (*verbiege)(CL8SPTurnierDok&);
        const wchar_t* grund;
    } faelle[] = {
        {"fertig und laufend", [](CL8SPTurnierDok& d) { d.GetPartie(0, 0)->Laeuft = true; },
         L"Spieltag 1, Partie 1: das Spiel ist fertig und läuft zugleich"},
        {"Sieger 3", [](CL8SPTurnierDok& d) { d.GetPlayoff(3, true)->ZweiterIndex = 3; },
         L"Playoff, Duell 4, Hinspiel: Entscheidung oder Sieger hat einen Wert, den keine Eingabe setzt"},
        {"fertig ohne Teams", [](CL8SPTurnierDok& d) { d.GetPartie(2, 4)->Fertig = true; }, L""},
        {"Stand 1000", [](CL8SPTurnierDok& d) { d.GetPartie(0, 0)->ToreGast = 1000; }, L""},
        {"Los im offenen Rückspiel", [](CL8SPTurnierDok& d) { d.GetPlayoff(3, false)->GruppenIndex = 1; },
         L""},
    };
    kvtest::TempOrdner ordner;
    const Vorlage v = Baue(29);
    const std::wstring quelle = Schreibe(ordner, L"quelle.cl8", v.a.b);
    const std::wstring pfad = Schreibe(ordner, L"ziel.cl8", v.a.b);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kvtest::TestUmgebung u;
        CL8SPTurnierDok dok(&u);
        ASSERT_EQ(dok.OnOpenDokument(quelle.c_str()), 1);
        dok.OnCloseDokument();
        f.verbiege(dok);
        const bool schreibt = *f.grund == 0;
        EXPECT_EQ(dok.OnSpeichernDokument(pfad.c_str()), schreibt ? 1 : 0);
        EXPECT_EQ(kvtest::Utf8(Text(dok.GetSpeicherGrund())), kvtest::Utf8(f.grund));
        dok.OnCloseDokument();
        if (!schreibt) {
            EXPECT_EQ(kvtest::LeseDatei(pfad), v.a.b);
        }
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, v.a.b.data(), v.a.b.size()));
    }
}

// Nach dem Öffnen läuft, was nach der Uhr läuft: bis 300 Minuten nach dem Anstoß, nicht vorher; die Datei gilt
// nicht als geändert. Die Uhr steht mitten am Tag: gezählt werden nur Spiele von heute.
namespace {
SYSTEMTIME Nachmittag() { return kvtest::Uhrzeit(2024, 10, 2, 17, 40); }
} // namespace

TEST(CL8Datei, LaufmarkenNachDerUhrBeimOeffnen) {
    LiveSteuerung::SetzeUhr(&Nachmittag);
    struct Zurueck {
        ~Zurueck() { LiveSteuerung::SetzeUhr(nullptr); }
    } zurueck;
    const struct {
        const char* name;
        int minuten; // Anstoß so viele Minuten vor jetzt
        bool laeuft;
    } faelle[] = {{"vor 10 Minuten", 10, true}, {"in 30 Minuten", -30, false}, {"vor 301 Minuten", 301, false}};
    kvtest::TempOrdner ordner;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const SYSTEMTIME jetzt = Nachmittag();
        FILETIME ft;
        ASSERT_TRUE(::SystemTimeToFileTime(&jetzt, &ft));
        ULARGE_INTEGER z{};
        z.LowPart = ft.dwLowDateTime;
        z.HighPart = ft.dwHighDateTime;
        z.QuadPart -= static_cast<long long>(f.minuten) * 600000000LL;
        ft.dwLowDateTime = z.LowPart;
        ft.dwHighDateTime = z.HighPart;
        SYSTEMTIME anstoss;
        ASSERT_TRUE(::FileTimeToSystemTime(&ft, &anstoss));
        Vorlage v = Baue(29);
        std::vector<unsigned char>& b = v.a.b;
        const size_t spiel = v.erstesHeim - SpielHeim + 178;
        b[spiel + 2] = 1; // Anstoß bekannt
        SetzeInt(b, spiel + SpielHeim, 2);
        SetzeInt(b, spiel + SpielHeim + 4, 3);
        const int zeit[] = {anstoss.wDay, anstoss.wMonth, anstoss.wYear, anstoss.wHour, anstoss.wMinute};
        for (int k = 0; k < 5; ++k) SetzeInt(b, spiel + SpielAnstoss + 4 * static_cast<size_t>(k), zeit[k]);
        const std::wstring pfad = Schreibe(ordner, L"uhr.cl8", b);
        kvtest::TestUmgebung u;
        CL8SPTurnierDok dok(&u);
        ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1);
        EXPECT_EQ(dok.GetPartie(0, 1)->Laeuft, f.laeuft);
        EXPECT_FALSE(dok.GetPartie(0, 0)->Laeuft);
        EXPECT_EQ(dok.GetAenderungsStatus(), 0);
        dok.OnCloseDokument();
    }
}

// Fehlt beim Öffnen der Speicher, sagt die Ligaphase ihren eigenen Wortlaut.
TEST(CL8Datei, OhneSpeicherBeimOeffnen) {
    struct Oeffner : CL8SPTurnierDok {
        using CL8SPTurnierDok::CL8SPTurnierDok;
        using CL8SPTurnierDok::BeendeOeffnen;
    };
    kvtest::TestUmgebung u;
    Oeffner dok(&u);
    EXPECT_FALSE(dok.BeendeOeffnen(L"x.cl8", DateiLeser::KeinSpeicher));
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].titel, L"Speicherfehler");
    EXPECT_EQ(u.Meldungen[0].text, L"Nicht genug Speicher frei für die Anwendung. Das Programm wird geschlossen");
}

TEST(CL8Datei, FremdeVersionenWerdenAbgelehnt) {
    std::vector<unsigned char> v24 = Baue(25).a.b;
    const std::vector<unsigned char> text24 = kvtest::DateiText(L"Version 04.00.01.24");
    std::copy(text24.begin(), text24.end(), v24.begin());
    std::vector<unsigned char> v30 = Baue(29).a.b;
    const std::vector<unsigned char> text30 = kvtest::DateiText(L"Version 04.00.01.30");
    std::copy(text30.begin(), text30.end(), v30.begin());
    const struct {
        const char* name;
        std::vector<unsigned char> daten;
        const wchar_t* titel;
    } faelle[] = {
        {".24", v24, L"Falsche Version"},
        {".30", v30, L"Falsche Version"},
        {"eine andere Art", kvtest::DateiText(L"Version 4.0.0.4"), L"Falsche Version"},
        {"nur die Kennung", kvtest::DateiText(L"Version 04.00.01.29"), L"Datei beschädigt"},
        {"leer", {}, L"Datei beschädigt"},
    };
    kvtest::TempOrdner ordner;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::wstring pfad = Schreibe(ordner, L"fremd.cl8", f.daten);
        kvtest::TestUmgebung u;
        CL8SPTurnierDok dok(&u);
        Erstelle(dok);
        const std::string vorher = Abdruck(dok);
        EXPECT_EQ(dok.OnOpenDokument(pfad.c_str()), 0);
        ASSERT_EQ(u.Meldungen.size(), 1u);
        EXPECT_EQ(u.Meldungen[0].titel, f.titel);
        if (f.titel == std::wstring(L"Falsche Version")) {
            EXPECT_EQ(u.Meldungen[0].text, L"Diese Dateiversion wird nicht mehr unterstützt");
        }
        EXPECT_EQ(Abdruck(dok), vorher);
        EXPECT_EQ(std::wstring(dok.GetDateiPfad()), L"unbenannt");
    }
}

namespace {

// Ein Dokument, das seine Datei aus dem Speicher liest, und eine Umgebung, die Meldungen nur zählt (tausende
// abgelehnte Dateien sammelten sonst eine lange Liste).
struct Leser : CL8SPTurnierDok {
    using CL8SPTurnierDok::CL8SPTurnierDok;
    using CL8SPTurnierDok::LeseTurnier;
};
struct ZaehlendeUmgebung : kvtest::TestUmgebung {
    int Meldung(const wchar_t*, const wchar_t* titel, unsigned) override {
        ++meldungen;
        letzterTitel = titel ? titel : L"";
        return IDOK;
    }
    int meldungen = 0;
    std::wstring letzterTitel;
};

} // namespace

// Jede Kürzung der Datei wird abgelehnt, das Dokument bleibt, wie es war.
TEST(CL8Datei, JedeKuerzungWirdAbgelehnt) {
    const std::vector<unsigned char> gut = Baue(29).a.b;
    kvtest::TestUmgebung u;
    Leser dok(&u);
    Erstelle(dok);
    const std::string vorher = Abdruck(dok);
    for (size_t n = 0; n < gut.size(); ++n) {
        DateiLeser l(gut.data(), n);
        ASSERT_NE(dok.LeseTurnier(l), DateiLeser::Gelesen) << n;
    }
    EXPECT_EQ(Abdruck(dok), vorher);
    DateiLeser ganz(gut.data(), gut.size());
    EXPECT_EQ(dok.LeseTurnier(ganz), DateiLeser::Gelesen);
}

// Jede falsche Anzahl (36, 18, 8, 9), jeder Index außerhalb, gekippte Bytes und Kürzungen als Datei: abgelehnt
// mit Meldung oder ein stimmiges Turnier, und ein abgelehntes lässt das Dokument, wie es war.
TEST(CL8Datei, BeschaedigteDateienAendernNichts) {
    kvtest::TempOrdner ordner;
    ZaehlendeUmgebung u;
    const Vorlage v = Baue(29);
    CL8SPTurnierDok ziel(&u);
    kvtest::DateiPruefung p = kvtest::DokumentPruefung(ziel, [&] { return Abdruck(ziel); }, "Ligaphase");
    p.Zaehler = {{v.koArt, 4, "K.-o.-Art"},
                 {v.P, 4, "Teilnehmer"},
                 {v.M, 4, "Spiele je Spieltag"},
                 {v.T, 4, "Duelle"},
                 {v.D, 4, "Spieltage"},
                 {v.P + 12, 4, "offene Spiele"},
                 {v.reihen + 4, 4, "Teilnehmer der ersten Zeile"},
                 {v.legende, 8, "Legende"},
                 {v.erstesHeim, 4, "Heim des ersten Spiels"},
                 {v.erstesHeim + 4, 4, "Gast des ersten Spiels"},
                 {v.ersteTore, 8, "Tore des ersten Spiels"}};
    p.KopfBytes = v.teilnehmer;
    p.KippSchritt = 211;
    p.KuerzungSchritt = 97;
    const kvtest::DateiBilanz bilanz =
        kvtest::PruefeBeschaedigteDateien(v.a.b, p, ordner.Datei(L"ziel.cl8"), ordner.Datei(L"versuch.cl8"));
    EXPECT_EQ(bilanz.Kuerzungen, static_cast<int>((v.a.b.size() + 96) / 97));
    EXPECT_GT(bilanz.Abgelehnt, bilanz.Kuerzungen + 80);
    EXPECT_EQ(u.meldungen, bilanz.Abgelehnt) << "jede Ablehnung sagt es dem Benutzer";
    // Ein Byte mehr am Ende ist auch keine Datei dieses Programms.
    std::vector<unsigned char> laenger = v.a.b;
    laenger.push_back(0);
    const std::string vorher = Abdruck(ziel);
    EXPECT_EQ(ziel.OnOpenDokument(Schreibe(ordner, L"laenger.cl8", laenger).c_str()), 0);
    EXPECT_EQ(u.letzterTitel, L"Datei beschädigt");
    EXPECT_EQ(Abdruck(ziel), vorher);
}

TEST(CL8Datei, GescheitertesSpeichernLaesstDieAlteDatei) {
    for (bool ordnerFehlt : {true, false}) {
        SCOPED_TRACE(ordnerFehlt ? "Ordner fehlt" : "Ziel anderswo offen");
        kvtest::TempOrdner ordner;
        kvtest::TestUmgebung u;
        CL8SPTurnierDok dok(&u);
        Erstelle(dok);
        const std::wstring pfad = ordner.Datei(L"liga.cl8");
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        dok.OnCloseDokument();
        const std::vector<unsigned char> alt = kvtest::LeseDatei(pfad);
        SpielEin(dok, 0, 0, 1, 0);
        ASSERT_EQ(dok.GetAenderungsStatus(), 1);
        std::wstring ziel = ordnerFehlt ? ordner.Datei(L"fehlt\\liga.cl8") : pfad;
        HANDLE sperre = ordnerFehlt ? INVALID_HANDLE_VALUE
                                    : CreateFileW(pfad.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        EXPECT_EQ(dok.OnSpeichernDokument(ziel.c_str()), 0);
        if (sperre != INVALID_HANDLE_VALUE) CloseHandle(sperre);
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
        EXPECT_EQ(std::wstring(dok.GetDateiPfad()), L"unbenannt");
        EXPECT_EQ(kvtest::LeseDatei(pfad), alt);
    }
}

TEST(CL8Datei, SpeichernFragtNachDemNamen) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    ModusEinstellungen e = Einstellungen();
    e.Titel = L"UCL 2024/25\\Liga.phase";
    Erstelle(dok, true, e);
    EXPECT_EQ(dok.OnSpeichernDokument(nullptr), 0) << "abgebrochen";
    ASSERT_EQ(u.SpeicherFragen.size(), 1u);
    EXPECT_EQ(u.SpeicherFragen[0].titel, L"Datei speichern");
    EXPECT_EQ(u.SpeicherFragen[0].vorschlag, L"UCL 2024-25-Liga_phase");
    u.SpeicherPfad = ordner.Datei(L"ucl.cl8");
    EXPECT_EQ(dok.OnSpeichernDokument(nullptr), 1);
    EXPECT_EQ(dok.OnSpeichernDokument(nullptr), 1);
    EXPECT_EQ(u.SpeicherFragen.size(), 2u) << "ein Name ist da";
    dok.SetSpeichernAls(true);
    EXPECT_EQ(dok.OnSpeichernDokument(nullptr), 1);
    ASSERT_EQ(u.SpeicherFragen.size(), 3u);
    EXPECT_EQ(u.SpeicherFragen[2].titel, L"Datei speichern als");
}

// Ein Stand, den ein Weg des Programms schreibt (siehe Dateibruch), geöffnet, hält keine Operation auf, die
// etwas anderes ändert: jede bucht ohne Meldung, das Dokument lässt sich speichern und öffnet wieder gleich.
TEST(CL8Datei, ZustaendeAllerWegeSperrenKeineAndereAenderung) {
    kvtest::TempOrdner ordner;
    // Die Zustände, wie ihr Weg sie hinterlässt; Punkte über 999 gibt es nur aus der Datei.
    const struct Zustand {
        const char* name;
        std::function<void(CL8SPTurnierDok&)> setze;
        int punkteSieg;
    } zustaende[] = {
        {"Stand 1000:0 fertig",
         [](CL8SPTurnierDok& d) {
             Partie* p = d.GetPartie(0, 0);
             p->ToreHeim = 1000;
             p->Fertig = true;
         },
         3},
        {"dasselbe Team auf beiden Seiten, fertig 3:1",
         [](CL8SPTurnierDok& d) {
             Partie* p = d.GetPartie(0, 1);
             p->Gast = p->Heim;
             p->ToreHeim = 3;
             p->ToreGast = 1;
             p->Fertig = true;
         },
         3},
        {"läuft ohne Gast",
         [](CL8SPTurnierDok& d) {
             Partie* p = d.GetPartie(0, 2);
             p->Gast = nullptr;
             p->Laeuft = true;
         },
         3},
        {"Punkte je Sieg 1000", [](CL8SPTurnierDok&) {}, 1000},
    };
    const auto datei = [&](const wchar_t* name, const std::wstring& text) {
        const std::wstring pfad = ordner.Datei(name);
        EXPECT_TRUE(kvtest::SchreibeUtf16(pfad, text));
        return pfad;
    };
    const auto paar = [](CL8SPTurnierDok& d, int tag, int nr) {
        const Partie* p = d.GetPartie(tag, nr);
        return Text(p->Heim->Name) + L"," + Text(p->Gast->Name);
    };
    const struct Operation {
        const char* name;
        std::function<bool(CL8SPTurnierDok&)> tue;
    } operationen[] = {
        {"Einstellungen: neuer Titel",
         [](CL8SPTurnierDok& d) {
             CL8Einstellungen e = d.GetEinstellungen();
             e.Titel = L"Neuer Titel";
             return d.SetzeEinstellungen(e);
         }},
        {"Ergebnis eines anderen Spiels",
         [](CL8SPTurnierDok& d) { return d.SetzeErgebnis(d.GetPartie(3, 5), 2, 0, true, false); }},
        {"Umbenennen",
         [](CL8SPTurnierDok& d) { return d.BenenneTeilnehmer(Team(d, 20), KvStringW(L"Neu 20")); }},
        {"Seitentausch eines anderen Spiels",
         [](CL8SPTurnierDok& d) { return d.TauscheSeiten(d.GetPartie(4, 3)); }},
        {"Import Ergebnisse eines anderen Spiels",
         [&](CL8SPTurnierDok& d) {
             return d.ImportiereErgebnisse(
                 datei(L"e.txt", L"\xFEFFSpieltag 5\r\n" + paar(d, 4, 2) + L",1:0\r\n").c_str());
         }},
        {"Import Spieltag eines anderen Tages",
         [&](CL8SPTurnierDok& d) {
             const Partie* p = d.GetPartie(6, 0);
             const std::wstring zeile =
                 L"01.10.2024,21:00," + Text(p->Gast->Name) + L"," + Text(p->Heim->Name);
             return d.ImportiereSpieltag(datei(L"t.csv", L"\xFEFF" + zeile + L"\r\n").c_str(), 6);
         }},
        {"Import Teilnehmer",
         [&](CL8SPTurnierDok& d) {
             std::wstring t = L"\xFEFFMannschaften,36\r\n";
             for (int i = 1; i <= 36; ++i)
                 t += L"Verein " + std::to_wstring(i) + L"\r\n";
             return d.ImportiereTeilnehmer(datei(L"n.csv", t).c_str(), false);
         }},
    };
    for (const Zustand& z : zustaende) {
        // Gespeichert, wie der Weg ihn hinterlässt.
        const std::wstring vorlage = ordner.Datei(L"weg.cl8");
        {
            kvtest::TestUmgebung u;
            CL8SPTurnierDok dok(&u);
            Erstelle(dok);
            SpielEin(dok, 1, 0, 2, 1);
            z.setze(dok);
            ASSERT_EQ(dok.OnSpeichernDokument(vorlage.c_str()), 1) << z.name;
            dok.OnCloseDokument();
        }
        if (z.punkteSieg != 3) {
            std::vector<unsigned char> b = kvtest::LeseDatei(vorlage);
            const auto kopf = [](int sieg) {
                return kvtest::ArchivBytes().S(L"Ligaphase").I(CL8SPTurnierDok::Modus).I(0).I(sieg).I(1).b;
            };
            ASSERT_TRUE(kvtest::ErsetzeEinmal(b, kopf(3), kopf(z.punkteSieg)));
            ASSERT_TRUE(kvtest::SchreibeDatei(vorlage, b.data(), b.size()));
        }
        for (const Operation& o : operationen) {
            SCOPED_TRACE(std::string(z.name) + ", " + o.name);
            kvtest::TestUmgebung u;
            CL8SPTurnierDok dok(&u);
            ASSERT_EQ(dok.OnOpenDokument(vorlage.c_str()), 1) << kvtest::Utf8(u.Titel());
            ASSERT_EQ(dok.GetPunkteSieg(), z.punkteSieg);
            const std::string vorher = Abdruck(dok);
            EXPECT_TRUE(o.tue(dok));
            EXPECT_TRUE(u.Meldungen.empty()) << kvtest::Utf8(u.Meldungen.empty() ? L"" : u.Meldungen[0].text);
            EXPECT_NE(Abdruck(dok), vorher);
            EXPECT_EQ(dok.GetPunkteSieg(), z.punkteSieg);
            EXPECT_TRUE(dok.IstStimmig());
            const std::wstring pfad = ordner.Datei(L"danach.cl8");
            ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1) << kvtest::Utf8(Text(dok.GetSpeicherGrund()));
            dok.OnCloseDokument();
            CL8SPTurnierDok wieder(&u);
            ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1);
            EXPECT_EQ(Abdruck(wieder), Abdruck(dok));
            wieder.OnCloseDokument();
        }
    }
}

// Ein Duell, dessen beide Spiele mit Ständen über 999 gleich stehen (Ergebnisdialog "+"), geöffnet: die
// Entscheidung mit dem Stand, der steht, trägt keinen neuen Stand ein und geht ohne Meldung; ein neuer Stand
// über 999 bleibt abgewiesen. Gespeichert öffnet es wieder gleich.
TEST(CL8Datei, DuellMitStandUeber999LaesstSichEntscheiden) {
    using A = CL8SPTurnierDok::Ausgang;
    kvtest::TempOrdner ordner;
    const std::wstring pfad = ordner.Datei(L"duell.cl8");
    {
        kvtest::TestUmgebung u;
        CL8SPTurnierDok dok(&u);
        Erstelle(dok);
        SpieleAlleSpieltage(dok);
        ASSERT_EQ(dok.SetzePlayoffTeam(0, 1, dok.GetTabelle()[8].Tln),
                  CL8SPTurnierDok::PlayoffAntwort::Gesetzt);
        ASSERT_EQ(dok.SetzePlayoffTeam(0, 2, dok.GetTabelle()[23].Tln),
                  CL8SPTurnierDok::PlayoffAntwort::Gesetzt);
        for (const bool hinspiel : {true, false}) {
            Partie* p = dok.GetPlayoff(0, hinspiel);
            p->ToreHeim = 1000;
            p->Fertig = true;
        }
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1) << kvtest::Utf8(Text(dok.GetSpeicherGrund()));
        dok.OnCloseDokument();
    }
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1);
    Partie* rueck = dok.GetPlayoff(0, false);
    ASSERT_EQ(rueck->ToreHeim, 1000);
    EXPECT_EQ(dok.SetzePlayoffErgebnis(rueck, 1001, 0, A::Entscheidung, 1),
              CL8SPTurnierDok::PlayoffAntwort::Verweigert);
    ASSERT_EQ(u.Meldungen.size(), 1u);
    u.Meldungen.clear();
    EXPECT_EQ(dok.SetzePlayoffErgebnis(rueck, 1000, 0, A::Entscheidung, 1),
              CL8SPTurnierDok::PlayoffAntwort::Gesetzt);
    EXPECT_TRUE(u.Meldungen.empty()) << kvtest::Utf8(u.Meldungen.empty() ? L"" : u.Meldungen[0].text);
    EXPECT_EQ(rueck->GruppenIndex, 2);
    EXPECT_EQ(rueck->ToreHeim, 1000);
    const std::string danach = Abdruck(dok);
    ASSERT_EQ(dok.OnSpeichernDokument(nullptr), 1);
    dok.OnCloseDokument();
    CL8SPTurnierDok wieder(&u);
    ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1);
    EXPECT_EQ(Abdruck(wieder), danach);
}
