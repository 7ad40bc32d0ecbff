// Die Datei ".egr": nach Öffnen und Speichern Byte für Byte dieselbe, die Legende bleibt so lang, wie sie war,
// Verweise zählen je Gruppe ab 0; eine andere Version (auch die der Ligaphase und eine Rundendatei) heißt
// "Falsche Version", jede Kürzung und jede beschädigte Anzahl wird abgelehnt, ohne das Dokument zu ändern.
#include "app/modes/icehockey/EishockeyGruppeDok.h"
#include "tests/support/KvDateiPruefung.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using kvtest::Text;

// Zwei Gruppen zu drei mit Ergebnissen, einem Remis und drei Einträgen der Legende.
void Fuelle(EishockeyGruppeDok& dok) {
    ModusEinstellungen e;
    e.AnzahlGruppen = 2;
    e.TeilnehmerProGruppe = 3;
    e.AnzahlTeilnehmer = 6;
    e.PunkteSieg = 3;
    e.PunkteOvertimeSieg = 2;
    e.PunkteOvertimeNiederlage = 1;
    e.PunktePenaltySieg = 2;
    e.PunktePenaltyNiederlage = 1;
    e.PunkteUnentschieden = 1;
    e.Titel = L"T";
    e.Einheit[0] = L'X';
    ASSERT_TRUE(dok.ErstelleNeu(e));
    for (int g = 0; g < 2; ++g)
        for (int s = 0; s < 3; ++s)
            dok.SetTeilnehmerName(g, s, KvStringW(std::wstring(1, static_cast<wchar_t>(L'A' + 3 * g + s)).c_str()));
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 3, 2, true, false));
    ASSERT_TRUE(dok.SetzeErgebnis(1, 2, 2, 2, false, false));
    dok.SetKoArt(2);
    KvArray<TabPtzLegende> liste(4);
    for (int p = 1; p <= 3; ++p) {
        TabPtzLegende l;
        l.Platz = p;
        l.Farbe = 0x102030 * p;
        l.Bezeichnung = std::wstring(1, static_cast<wchar_t>(L'0' + p)).c_str();
        liste.AddElement(l);
    }
    ASSERT_TRUE(dok.SetzeTabellenplaetze(liste));
}

std::string Abdruck(const EishockeyGruppeDok& dok) {
    std::wstring t = Text(dok.GetTitel()) + L"|" + std::to_wstring(dok.GetAnzahlGruppen()) + L"|" +
                     std::to_wstring(dok.GetOffenePartien()) + L"|" + std::to_wstring(dok.GetKoArt()) + L"|" +
                     std::to_wstring(dok.GetLegende().GetAnzahlElemente());
    for (int g = 0; g < dok.GetAnzahlGruppen(); ++g) {
        for (int r = 0; const Tabellenreihe* z = dok.GetReihe(g, r); ++r)
            t += L"|" + (z->Tln ? Text(z->Tln->Name) : L"?") + std::to_wstring(z->Platz) + L"," +
                 std::to_wstring(z->Farbe) + L"," + std::to_wstring(z->Tln ? z->Tln->Zaehler[EzPunkte] : -1);
        for (int m = 0; const DelPartie* p = dok.GetPartie(g, m); ++m)
            t += L"|" + std::to_wstring(p->ToreHeim) + (p->Fertig ? L"f" : L"") + (p->Heim ? Text(p->Heim->Name) : L"?");
    }
    return kvtest::Utf8(t);
}

} // namespace

TEST(EishockeyGruppenDatei, SpeichernUndOeffnenGebenDieselbeDatei) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    std::wstring pfad = ordner.Datei(L"erste.egr");
    std::string vorher;
    {
        EishockeyGruppeDok dok(&u);
        Fuelle(dok);
        vorher = Abdruck(dok);
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        EXPECT_FALSE(dok.GetAenderungsStatus());
    }
    const std::vector<unsigned char> erste = kvtest::LeseDatei(pfad);
    // Dreimal geöffnet und gespeichert: dieselbe Datei, dieselben drei Einträge der Legende.
    for (int runde = 0; runde < 3; ++runde) {
        EishockeyGruppeDok dok(&u);
        u.Meldungen.clear();
        ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1);
        EXPECT_TRUE(u.Meldungen.empty());
        EXPECT_EQ(Abdruck(dok), vorher);
        EXPECT_EQ(dok.GetLegende().GetAnzahlElemente(), 3);
        // Der erste Teilnehmer jeder Gruppe ist dort Index 0.
        EXPECT_EQ(dok.GetPartie(1, 0)->Heim, dok.GetTeilnehmer(1, 0));
        pfad = ordner.Datei((L"runde" + std::to_wstring(runde) + L".egr").c_str());
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        dok.OnCloseDokument();
        EXPECT_EQ(kvtest::LeseDatei(pfad), erste);
    }

    // Ein Speichern, das scheitert (der Ordner fehlt), lässt die alte Datei und die Änderungsmarke.
    EishockeyGruppeDok dok(&u);
    ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1);
    ASSERT_TRUE(dok.SetzeErgebnis(0, 1, 1, 0, false, false));
    EXPECT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"fehlt\\zweite.egr").c_str()), 0);
    EXPECT_TRUE(dok.GetAenderungsStatus());
    dok.OnCloseDokument();
    EXPECT_EQ(kvtest::LeseDatei(pfad), erste);
}

TEST(EishockeyGruppenDatei, FremdeVersionenUndBeschaedigteDateien) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    for (const wchar_t* erster : {L"Version 01.00.00", L"Eishockey Runde", L"Version 01.00.00.01"}) {
        kvtest::ArchivBytes a;
        a.S(erster).S(L"Version 01.00.00.00").F(false).I(14);
        const std::wstring pfad = ordner.Datei(L"fremd.egr");
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, a.b.data(), a.b.size()));
        EishockeyGruppeDok dok(&u);
        u.Meldungen.clear();
        EXPECT_EQ(dok.OnOpenDokument(pfad.c_str()), 0);
        EXPECT_EQ(u.Titel(), L"Falsche Version") << kvtest::Utf8(erster);
        EXPECT_EQ(dok.GetAnzahlGruppen(), 0);
    }

    {
        EishockeyGruppeDok dok(&u);
        Fuelle(dok);
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"gut.egr").c_str()), 1);
    }
    const std::vector<unsigned char> gut = kvtest::LeseDatei(ordner.Datei(L"gut.egr"));
    // Kopf: Version, Rückspiele, dann 19 Zahlen (Gruppen an Stelle 12, Spiele je Gruppe 13, je Gruppe 14,
    // Reiter 15), Kürzel "X", leerer Ligapfad, Titel "T", dann die Legende.
    const size_t zahlen = kvtest::DateiText(L"Version 01.00.00.00").size() + 1;
    const size_t legende = zahlen + 19 * 4 + 4 + 2 + 4;
    ASSERT_EQ(gut[zahlen + 11 * 4], 2);
    ASSERT_EQ(gut[zahlen + 12 * 4], 3);
    ASSERT_EQ(gut[legende], 3);
    EishockeyGruppeDok ziel;
    kvtest::DateiPruefung p = kvtest::DokumentPruefung(ziel, [&] { return Abdruck(ziel); }, "Eishockey-Gruppen");
    // Angenommen ist, was die Datei halten darf: auch ein Stand, den keine Eingabe nähme.
    p.Stimmig = [&ziel] { return ziel.IstDateiStimmig(); };
    p.KopfBytes = legende + 8;
    p.KippSchritt = 5;
    p.Zaehler = {{zahlen + 1 * 4, 4, "Tabellentyp"},
                 {zahlen + 11 * 4, 4, "Gruppen"},
                 {zahlen + 12 * 4, 4, "Spiele je Gruppe"},
                 {zahlen + 13 * 4, 4, "je Gruppe"},
                 {zahlen + 14 * 4, 4, "Reiter"},
                 {legende, 8, "Legende"}};
    const kvtest::DateiBilanz bilanz =
        kvtest::PruefeBeschaedigteDateien(gut, p, ordner.Datei(L"ziel.egr"), ordner.Datei(L"versuch.egr"));
    EXPECT_EQ(bilanz.Kuerzungen, static_cast<int>(gut.size()));
    EXPECT_EQ(bilanz.Angenommen, bilanz.Stimmig);
}

// Zähler der Tabelle und offene Spiele einer Gruppe, die nicht zu den Ergebnissen passen, zählt das Öffnen
// neu: das Geöffnete gleicht dem Dokument vor der Änderung, und Speichern gibt dessen Bytes.
TEST(EishockeyGruppenDatei, AbgeleitetesZaehltDasOeffnenNeu) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring gut = ordner.Datei(L"gut.egr"), anders = ordner.Datei(L"anders.egr");
    const std::wstring wieder = ordner.Datei(L"wieder.egr");
    EishockeyGruppeDok dok(&u);
    ASSERT_NO_FATAL_FAILURE(Fuelle(dok));
    const std::string soll = Abdruck(dok);
    ASSERT_EQ(dok.OnSpeichernDokument(gut.c_str()), 1);
    dok.GetTeilnehmerZumZeichnen(0, 1)->Zaehler[EzPunkte] += 7;
    dok.GetTeilnehmerZumZeichnen(1, 2)->Zaehler[EzSpiele] = 9;
    const_cast<EishockeyGrp*>(dok.GetGruppe(1))->Offen = 0;
    ASSERT_EQ(dok.OnSpeichernDokument(anders.c_str()), 1);
    dok.OnCloseDokument();
    ASSERT_NE(kvtest::LeseDatei(anders), kvtest::LeseDatei(gut));

    EishockeyGruppeDok neu(&u);
    u.Meldungen.clear();
    ASSERT_EQ(neu.OnOpenDokument(anders.c_str()), 1);
    EXPECT_TRUE(u.Meldungen.empty());
    EXPECT_EQ(Abdruck(neu), soll);
    ASSERT_EQ(neu.OnSpeichernDokument(wieder.c_str()), 1);
    neu.OnCloseDokument();
    EXPECT_EQ(kvtest::LeseDatei(wieder), kvtest::LeseDatei(gut));
}

// Eine Datei, deren Tabellenzeilen in jeder Gruppe rückwärts stehen (in den Bytes umgestellt, nicht vom
// Schreiber): das Öffnen ordnet jede Gruppe, das Speichern schreibt die geordneten Zeilen, Byte für Byte wie
// die Datei davor. Beide Gruppen spielen den Kreis A, B, C und das Duell D gegen E, die zweite nach Overtime.
TEST(EishockeyGruppenDatei, RueckwaertsGespeicherteZeilenOeffnenGeordnet) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring geordnet = ordner.Datei(L"geordnet.egr"), rueck = ordner.Datei(L"rueck.egr"),
                       wieder = ordner.Datei(L"wieder.egr");
    const auto tabelle = [](const EishockeyGruppeDok& d, int g) {
        std::wstring t;
        for (int r = 0; const Tabellenreihe* z = d.GetReihe(g, r); ++r)
            t += (r ? L"|" : L"") + std::to_wstring(z->Platz) + L" " + Text(z->Tln->Name).substr(0, 1);
        return t;
    };
    const std::vector<long long> folge{2, 0, 1, 3, 4, 5};
    {
        EishockeyGruppeDok dok(&u);
        ModusEinstellungen e = kvtest::EishockeyGruppen(2, 6);
        e.PunkteSieg = 3;
        e.PunkteOvertimeSieg = 2;
        e.PunkteOvertimeNiederlage = 1;
        ASSERT_TRUE(dok.ErstelleNeu(e));
        for (int g = 0; g < 2; ++g) {
            for (int s = 0; s < 6; ++s)
                ASSERT_TRUE(dok.SetTeilnehmerName(g, s, kvtest::EisName(s, g ? L"b" : L"a")));
            for (const kvtest::EisErgebnis& x : kvtest::KreisUndDuell(g == 1)) {
                const kvtest::EisOrt o = kvtest::FindeSpiel(
                    1, [&](int, int m) { return dok.GetPartie(g, m); },
                    [&](int i) { return dok.GetTeilnehmer(g, i); }, x);
                ASSERT_GE(o.liste, 0);
                ASSERT_TRUE(dok.SetzeErgebnis(g, o.spiel, o.umgekehrt ? x.toreGast : x.toreHeim,
                                              o.umgekehrt ? x.toreHeim : x.toreGast, x.overtime, false));
            }
            ASSERT_EQ(tabelle(dok, g), kvtest::KreisUndDuellTabelle);
        }
        ASSERT_EQ(dok.OnSpeichernDokument(geordnet.c_str()), 1);
        dok.OnCloseDokument();
    }
    const std::vector<unsigned char> bytes = kvtest::LeseDatei(geordnet);
    std::vector<unsigned char> rueckwaerts = bytes;
    ASSERT_EQ(kvtest::KehreZeilenUm(rueckwaerts, folge, kvtest::ZeilenGruppe), 2);
    ASSERT_TRUE(kvtest::SchreibeDatei(rueck, rueckwaerts.data(), rueckwaerts.size()));

    EishockeyGruppeDok dok(&u);
    u.Meldungen.clear();
    ASSERT_EQ(dok.OnOpenDokument(rueck.c_str()), 1);
    EXPECT_TRUE(u.Meldungen.empty());
    EXPECT_EQ(tabelle(dok, 0), kvtest::KreisUndDuellTabelle);
    EXPECT_EQ(tabelle(dok, 1), kvtest::KreisUndDuellTabelle);
    ASSERT_EQ(dok.OnSpeichernDokument(wieder.c_str()), 1);
    dok.OnCloseDokument();
    EXPECT_EQ(kvtest::LeseDatei(wieder), bytes);
}

// Eine Datei, Byte für Byte nach dem Format gebaut: Kopf, Legende, eine Gruppe zu vier mit Logolisten, ihre
// Tabelle (Index als int64 vor den Kästen) und sechs Spiele (Drittel vor dem Stand; A–B 2:1 mit einem Tor,
// C–D 1:0). Gelesen steht jedes Feld an seinem Platz; gespeichert gibt sie dieselben Bytes.
TEST(EishockeyGruppeDatei, GoldeneDatei) {
    namespace gold = kvtest::eisgold;
    kvtest::ArchivBytes a;
    a.S(L"Version 01.00.00.00").F(false);
    // Modus, Tabellentyp, Teilnehmer, Sieg, OTS, OTN, PS, PN, Remis.
    for (int v : {14, 0, 4, 3, 2, 1, 2, 0, 1}) a.I(v);
    a.Roh(1u);
    // Platzierung, Gruppen, Spiele je Gruppe, Größe, Reiter, vier Maße.
    for (int v : {0, 1, 6, 4, 0, 795, 420, 1200, 900}) a.I(v);
    a.S(L"Y").S(L"egr/2025").S(L"Goldgruppe");
    a.L(1).S(L"Playoffs").Roh(255u).I(1);
    a.L(1).S(L"Gruppe A").I(4).L(4);
    for (const gold::Team& t : gold::Teams) gold::SchreibeTeam(a, t, false);
    a.L(4);
    for (int r = 0; r < 4; ++r) {
        a.F(false).Roh(r == 0 ? 255u : 0xFFFFFFFFu).I(r + 1).L(gold::Rangfolge[r]);
        for (int k : {8, 9, 0, 1, 2, 3, 4, 5, 6, 7}) a.R(static_cast<float>(r * 100 + k));
    }
    const gold::Spiel spiele[6] = {gold::AB,           gold::CD,           gold::Offen(0, 2),
                                   gold::Offen(1, 3), gold::Offen(0, 3), gold::Offen(1, 2)};
    a.L(6);
    for (const gold::Spiel& s : spiele) gold::SchreibeSpiel(a, s);

    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring pfad = ordner.Datei(L"gold.egr"), wieder = ordner.Datei(L"wieder.egr");
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, a.b.data(), a.b.size()));
    EishockeyGruppeDok dok(&u);
    ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1) << kvtest::Utf8(u.Titel());
    EXPECT_FALSE(dok.GetRueckspiele());
    EXPECT_EQ(dok.GetTabellenTyp(), 0);
    EXPECT_EQ(dok.GetPunktwerte().Sieg, 3);
    EXPECT_EQ(dok.GetPunktwerte().OvertimeNiederlage, 1);
    EXPECT_EQ(dok.GetPunktwerte().PenaltySieg, 2);
    EXPECT_EQ(dok.GetPunktwerte().PenaltyNiederlage, 0);
    EXPECT_EQ(dok.GetPunkteUnentschieden(), 1);
    EXPECT_EQ(dok.GetKoArt(), 1);
    EXPECT_EQ(dok.GetAnzahlGruppen(), 1);
    EXPECT_EQ(dok.GetSpieleProGruppe(), 6);
    EXPECT_EQ(dok.GetProGruppe(), 4);
    EXPECT_EQ(Text(dok.GetKuerzel()), L"Y");
    EXPECT_EQ(Text(dok.GetTitel()), L"Goldgruppe");
    ASSERT_EQ(dok.GetLegende().GetAnzahlElemente(), 1);
    EXPECT_EQ(Text(dok.GetLegende()[0].Bezeichnung), L"Playoffs");
    EXPECT_EQ(dok.GetLegende()[0].Farbe, 255);
    const EishockeyGrp& g = *dok.GetGruppe(0);
    EXPECT_EQ(Text(g.Name), L"Gruppe A");
    EXPECT_EQ(g.Offen, 4);
    for (int i = 0; i < 4; ++i) gold::PruefeTeam(*dok.GetTeilnehmer(0, i), gold::Teams[i]);
    for (int r = 0; r < 4; ++r) {
        const Tabellenreihe& z = *dok.GetReihe(0, r);
        EXPECT_EQ(z.Tln, dok.GetTeilnehmer(0, gold::Rangfolge[r])) << r;
        EXPECT_EQ(z.Platz, r + 1);
        EXPECT_EQ(z.Farbe, r == 0 ? 255 : -1);
        EXPECT_EQ(z.SpaltenBoxen[0].X, r * 100.0f);
        EXPECT_EQ(z.SpaltenBoxen[7].X, r * 100.0f + 7);
        EXPECT_EQ(z.NameBox.X, r * 100.0f + 8);
        EXPECT_EQ(z.LogoBox.X, r * 100.0f + 9);
    }
    for (int m = 0; m < 6; ++m) gold::PruefeSpiel(*dok.GetPartie(0, m), spiele[m], dok.GetTeilnehmer(0, 0));
    ASSERT_EQ(dok.OnSpeichernDokument(wieder.c_str()), 1);
    dok.OnCloseDokument();
    EXPECT_EQ(kvtest::LeseDatei(wieder), a.b);
}

// Zustände, die kein Weg des Programms schreibt, von Hand in eine gespeicherte Datei gesetzt: jeder macht die
// Datei beschädigt; Tabellentyp -1 (Einstellungen mit leerer Liste) ist keiner.
TEST(EishockeyGruppenDatei, RegelwidrigeZustaende) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring gutPfad = ordner.Datei(L"gut.egr");
    {
        EishockeyGruppeDok dok(&u);
        Fuelle(dok);
        DelPartie& p = *dok.GetPartieKaesten(0, 1);
        p.Laeuft = true;
        p.ToreHeim = 777;
        p.ToreGast = 555;
        ASSERT_EQ(dok.OnSpeichernDokument(gutPfad.c_str()), 1);
    }
    const std::vector<unsigned char> gut = kvtest::LeseDatei(gutPfad);
    using S = kvtest::EishockeySpielBytes;
    const S laeuft{.Laeuft = true, .MitDritteln = true, .Heim = 777, .Gast = 555};
    // Hinter der Version: Rückspiele (ein Byte), Modus, Tabellentyp.
    const size_t tabellenTyp = kvtest::DateiText(L"Version 01.00.00.00").size() + 1 + 4;
    ASSERT_EQ(gut[tabellenTyp], 0);
    const struct {
        const char* fall;
        S neu;
        std::optional<int> typ;
        bool geoeffnet;
    } faelle[] = {
        {"fertig und läuft",
         {.Laeuft = true, .Fertig = true, .MitDritteln = true, .Heim = 777, .Gast = 555},
         {},
         false},
        {"Overtime und Penalty",
         {.Fertig = true, .Overtime = true, .Penalty = true, .MitDritteln = true, .Heim = 777, .Gast = 555},
         {},
         false},
        {"Tabellentyp 2", laeuft, 2, false},
        {"Tabellentyp -1", laeuft, -1, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        std::vector<unsigned char> daten = gut;
        ASSERT_TRUE(kvtest::ErsetzeEinmal(daten, laeuft.Bytes(), f.neu.Bytes()));
        if (f.typ) std::memcpy(&daten[tabellenTyp], &*f.typ, 4);
        const bool offen = kvtest::OeffneBytes<EishockeyGruppeDok>(
            u, ordner.Datei(L"fall.egr"), daten, [](const EishockeyGruppeDok& dok) {
                EXPECT_TRUE(dok.GetPartie(0, 1)->Laeuft);
                EXPECT_TRUE(dok.IstStimmig());
            });
        EXPECT_EQ(offen, f.geoeffnet);
    }

    // Was die Regeln bricht, schreibt der Schreiber nicht, und er sagt, wo es steht.
    EishockeyGruppeDok dok(&u);
    ASSERT_NO_FATAL_FAILURE(Fuelle(dok));
    dok.GetPartieKaesten(1, 2)->Penalty = dok.GetPartieKaesten(1, 2)->Overtime = true;
    EXPECT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"nein.egr").c_str()), 0);
    EXPECT_EQ(
        Text(dok.GetSpeicherGrund()),
        L"Gruppe 2, Partie 3: das Spiel ist zugleich nach Verlängerung und nach Penaltyschießen entschieden");
}

// Was Wege des Programms schreiben, obwohl eine Eingabe hier es ablehnt (die Liste bei
// EishockeyGruppeDok::Dateibruch), am Schreiber vorbei in eine gespeicherte Datei gesetzt: jede öffnet, die
// Tabelle zählt den Stand als die Zahl, die er ist (-1:-1 ist ein Remis), und gespeichert und wieder geöffnet
// gibt jede dieselben Bytes.
TEST(EishockeyGruppenDatei, ZustaendeAndererWege) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring gutPfad = ordner.Datei(L"gut.egr");
    int heim = -1, gast = -1, offen = 0;
    int vorher[3][16] = {};
    {
        EishockeyGruppeDok dok(&u);
        Fuelle(dok);
        // Merkzeichen: ein offenes Spiel 777:555 in Gruppe A, ein Tor mit dem Stand 333:222.
        DelPartie& p = *dok.GetPartieKaesten(0, 1);
        p.ToreHeim = 777;
        p.ToreGast = 555;
        dok.GetPartieKaesten(0, 0)->Treffer.AddElement(kvtest::Tor(L"Kane", 1, 333, 222));
        heim = static_cast<int>(p.Heim - dok.GetTeilnehmer(0, 0));
        gast = static_cast<int>(p.Gast - dok.GetTeilnehmer(0, 0));
        offen = dok.GetGruppe(0)->Offen;
        for (int s = 0; s < 3; ++s)
            std::copy(std::begin(dok.GetTeilnehmer(0, s)->Zaehler),
                      std::end(dok.GetTeilnehmer(0, s)->Zaehler), vorher[s]);
        ASSERT_EQ(dok.OnSpeichernDokument(gutPfad.c_str()), 1);
    }
    const std::vector<unsigned char> gut = kvtest::LeseDatei(gutPfad);
    using S = kvtest::EishockeySpielBytes;
    const S merk{.MitDritteln = true, .Heim = 777, .Gast = 555};
    const auto mehr = [&](const EishockeyGruppeDok& d, int s, int z) {
        return d.GetTeilnehmer(0, s)->Zaehler[z] - vorher[s][z];
    };
    const struct {
        const char* fall;
        S neu;
        std::function<void(std::vector<unsigned char>&)> patch;
        std::function<void(const EishockeyGruppeDok&)> pruefe;
    } faelle[] = {
        {"Endstand über 999 (Ergebnisdialog \"+\")",
         {.Fertig = true, .MitDritteln = true, .Heim = 1000},
         {},
         [&](const EishockeyGruppeDok& d) {
             EXPECT_EQ(mehr(d, heim, EzToreFuer), 1000);
             EXPECT_EQ(mehr(d, gast, EzToreGegen), 1000);
             EXPECT_EQ(mehr(d, heim, EzPunkte), 3);
             EXPECT_EQ(d.GetGruppe(0)->Offen, offen - 1);
         }},
        {"Endstand -1:-1, dem die Zahlen fehlten (Ergebnisimport)",
         {.Fertig = true, .MitDritteln = true, .Heim = -1, .Gast = -1},
         {},
         [&](const EishockeyGruppeDok& d) {
             for (int s : {heim, gast}) {
                 EXPECT_EQ(mehr(d, s, EzSpiele), 1);
                 EXPECT_EQ(mehr(d, s, EzToreFuer), -1);
                 EXPECT_EQ(mehr(d, s, EzPunkte), 1); // die Remispunkte
             }
         }},
        {"negativer Endstand (Ergebnisimport)",
         {.Fertig = true, .MitDritteln = true, .Heim = -5, .Gast = 1},
         {},
         [&](const EishockeyGruppeDok& d) {
             EXPECT_EQ(mehr(d, gast, EzSiegeRegulaer), 1);
             EXPECT_EQ(mehr(d, heim, EzToreFuer), -5);
         }},
        {"Torstand über 999 (Torzeilen des Ergebnisimports)", merk,
         [](std::vector<unsigned char>& b) {
             kvtest::ArchivBytes alt, neu;
             alt.I(1).I(333).I(222);
             neu.I(1).I(1333).I(222);
             ASSERT_TRUE(kvtest::ErsetzeEinmal(b, alt.b, neu.b));
         },
         [](const EishockeyGruppeDok& d) { EXPECT_EQ(d.GetPartie(0, 0)->Treffer[0].StandHeim, 1333); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        std::vector<unsigned char> daten = gut;
        ASSERT_TRUE(kvtest::ErsetzeEinmal(daten, merk.Bytes(), f.neu.Bytes()));
        if (f.patch) {
            ASSERT_NO_FATAL_FAILURE(f.patch(daten));
        }
        EXPECT_TRUE(kvtest::OeffneUndSpeichereGleich<EishockeyGruppeDok>(u, ordner, daten,
                                                                         [&](const EishockeyGruppeDok& d) {
                                                                             f.pruefe(d);
                                                                             EXPECT_TRUE(d.IstDateiStimmig());
                                                                         }));
        // Jede Änderung anderswo bucht auf diesem Stand ohne Meldung: keine Regel der Eingaben urteilt über
        // das, was sie nicht schreibt.
        const std::wstring importPfad = ordner.Datei(L"import.csv");
        const std::vector<kvtest::AndereAenderung<EishockeyGruppeDok>> aenderungen = {
            {"Ergebnis in der anderen Gruppe",
             [](EishockeyGruppeDok& d) { return d.SetzeErgebnis(1, 0, 2, 1, false, false); }},
            {"Umbenennen", [](EishockeyGruppeDok& d) { return d.SetTeilnehmerName(1, 0, KvStringW(L"Dx")); }},
            {"Punkte", [](EishockeyGruppeDok& d) { return d.SetzePunktwerte({3, 2, 0, 2, 0}, 0); }},
            {"Platzierung", [](EishockeyGruppeDok& d) { return d.WaehlePlatzierung(1); }},
            {"Import Ergebnisse",
             [&](EishockeyGruppeDok& d) {
                 const DelPartie& p = *d.GetPartie(1, 0);
                 const std::wstring text = L"\xFEFF" + Text(p.Heim->Name) + L"," + Text(p.Gast->Name) +
                                           L",1:0,0:1,0:0,1:2,false,true\r\n";
                 return kvtest::SchreibeDatei(importPfad, text.data(), text.size() * sizeof(wchar_t)) &&
                        d.ImportiereErgebnisse(importPfad.c_str()) && d.GetPartie(1, 0)->Fertig;
             }},
        };
        kvtest::PruefeAndereAenderungen(u, ordner.Datei(L"fremd.dat"), ordner.Datei(L"anders.dat"), aenderungen);
    }
}
