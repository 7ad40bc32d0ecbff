// Die Datei des individuellen Plans: "Version 1.0.0.1" bleibt über Speichern und Öffnen Byte für Byte gleich
// (die vier Overtime- und Penaltypunkte in ihrer Dateifolge), "Version 1.0.0.0" liest sich mit diesen Werten
// 0, eine fremde Version heißt "Falsche Version", ein gescheitertes Speichern lässt die alte Datei und die
// Marke, und jede Kürzung und jede beschädigte Anzahl wird abgelehnt, ohne das Dokument zu ändern.
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/shell/kinds/ModusEinstellungen.h"
#include "tests/support/KvDateiPruefung.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <cwchar>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using kvtest::Text;

// Die Penaltypunkte 4/3 unterscheiden alle vier Eishockeywerte in der Datei.
ModusEinstellungen Plan(int modus) {
    ModusEinstellungen e = kvtest::FreierPlan(modus);
    e.Titel = L"T";
    e.PunktePenaltySieg = 4;
    e.PunktePenaltyNiederlage = 3;
    e.Einheit[0] = L'X';
    return e;
}

// Drei Teilnehmer in zwei Tabellen, eine Runde mit zwei Spielen, eines fertig mit zwei Toren.
void Fuelle(IndividuellesTurnierDok& dok, int modus, const kvtest::TempOrdner& ordner) {
    dok.ErstelleNeu(Plan(modus));
    ASSERT_TRUE(dok.FuegeTabelleHinzu(L"Nord"));
    ASSERT_TRUE(dok.FuegeTabelleHinzu(L"Süd"));
    const wchar_t* namen[] = {L"Adler", L"Bären", L"Cobras"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(dok.FuegeTeilnehmerHinzu(namen[i]));
        ASSERT_TRUE(dok.SetzeInTabelle(KvStringW(namen[i]), i == 2 ? 1 : 0));
    }
    ASSERT_TRUE(dok.FuegeRundeHinzu(L"Erste"));
    tm anstoss{};
    anstoss.tm_mday = 7;
    anstoss.tm_mon = 3;
    anstoss.tm_year = 2025;
    anstoss.tm_hour = 19;
    anstoss.tm_min = 30;
    ASSERT_TRUE(dok.FuegePartieHinzu(0, L"Adler", L"Bären", true, anstoss));
    ASSERT_TRUE(dok.FuegePartieHinzu(0, L"Cobras", L"Adler", false, tm{}));
    // Ergebnis und Tore kommen über den Import.
    const std::wstring import = ordner.Datei(L"ergebnis.csv");
    const std::wstring zeile = modus == 0 ? L"07.03.2025,19:30,Adler,Bären,2:1\n"
                                          : L"07.03.2025,19:30,Adler,Bären,1:0,0:1,0:0,2:1,false,true\n";
    const std::wstring tore = modus == 0 ? L"Treffer,2\nMüller,1,0,12,0,1,0\nSchmidt,1,1,45+2,0,0,1\nEnd\n"
                                         : L"Treffer,2\nMüller,1,0,12\nSchmidt,1,1,33\nEnd\n";
    ASSERT_TRUE(kvtest::SchreibeUtf16(import, L"\xFEFF" + zeile + tore));
    ASSERT_TRUE(dok.ImportiereErgebnisse(import.c_str()));
}

std::string Abdruck(const IndividuellesTurnierDok& dok) {
    std::wstring t = Text(dok.GetTitel()) + L"|" + std::to_wstring(dok.GetTabellenModus()) + L"|" +
                     std::to_wstring(dok.GetEisPunkte().PenaltySieg);
    for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i)
        t += L"|" + Text(dok.GetTeilnehmer(i)->Name) + std::to_wstring(dok.GetTeilnehmer(i)->Zaehler[7]);
    for (int i = 0; i < dok.GetAnzahlTabellen(); ++i)
        for (const InvidTabellenreihe& r : dok.GetTabelle(i)->Reihen)
            t += L"|" + Text(r.Name) + std::to_wstring(r.Platz);
    for (int r = 0; r < dok.GetAnzahlAktuelleRunden(); ++r)
        for (int m = 0; m < dok.GetAnzahlPartien(r); ++m) {
            IndividuellesTurnierDok::SpielSicht s;
            dok.GetSpiel(r, m, s);
            t += L"|" + Text(s.Heim) + std::to_wstring(s.ToreHeim) + std::to_wstring(s.Fertig);
        }
    return kvtest::Utf8(t);
}

} // namespace

TEST(IndividuellesTurnierDokDatei, SpeichernUndOeffnenGebenDieselbeDatei) {
    for (int modus : {0, 1}) {
        SCOPED_TRACE(modus);
        kvtest::TempOrdner ordner;
        kvtest::TestUmgebung u;
        const std::wstring erste = ordner.Datei(L"erste.kvt");
        const std::wstring zweite = ordner.Datei(L"zweite.kvt");
        std::string vorher;
        {
            IndividuellesTurnierDok dok(&u);
            Fuelle(dok, modus, ordner);
            vorher = Abdruck(dok);
            ASSERT_EQ(dok.OnSpeichernDokument(erste.c_str()), 1);
            EXPECT_FALSE(dok.GetAenderungsStatus());
        }
        // Kennung, Version, sieben Zahlen, dann Overtime-Niederlage, -Sieg, Penalty-Niederlage, -Sieg.
        const std::vector<unsigned char> bytes = kvtest::LeseDatei(erste);
        const std::vector<unsigned char> kopf = kvtest::DateiText(L"Individuell");
        const std::vector<unsigned char> version = kvtest::DateiText(L"Version 1.0.0.1");
        ASSERT_GT(bytes.size(), kopf.size() + version.size() + 44);
        EXPECT_TRUE(std::equal(kopf.begin(), kopf.end(), bytes.begin()));
        int punkte[4] = {};
        std::memcpy(punkte, bytes.data() + kopf.size() + version.size() + 28, sizeof(punkte));
        EXPECT_EQ(std::vector<int>(punkte, punkte + 4), (std::vector<int>{1, 2, 3, 4}));

        IndividuellesTurnierDok dok(&u);
        u.Meldungen.clear();
        ASSERT_EQ(dok.OnOpenDokument(erste.c_str()), 1) << kvtest::Utf8(u.Titel());
        EXPECT_EQ(Abdruck(dok), vorher);
        EXPECT_FALSE(dok.GetAenderungsStatus());
        const KvArray<Trefferliste>& tore =
            modus == 0 ? dok.GetPartie(0, 0)->Treffer : dok.GetEHPartie(0, 0)->Treffer;
        ASSERT_EQ(tore.GetAnzahlElemente(), 2);
        EXPECT_EQ(tore[1].Seite, 2);
        EXPECT_EQ(Text(tore[1].Minute), modus == 0 ? L"452" : L"33");
        if (modus == 1) {
            EXPECT_TRUE(dok.GetEHPartie(0, 0)->Overtime);
        }
        ASSERT_EQ(dok.OnSpeichernDokument(zweite.c_str()), 1);

        // Ein Speichern, das scheitert (der Ordner fehlt), lässt die alte Datei und die Änderungsmarke.
        ASSERT_TRUE(dok.OeffneErgebnis(0, 0));
        EXPECT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"fehlt\\dritte.kvt").c_str()), 0);
        EXPECT_TRUE(dok.GetAenderungsStatus());
        dok.OnCloseDokument();
        EXPECT_EQ(kvtest::LeseDatei(zweite), bytes);
    }
}

namespace {

// Version 1.0.0.0 von Hand: Modus 1, zwei Teilnehmer in einer Tabelle, eine Eishockeyrunde mit einem
// fertigen Spiel 2:1 nach Overtime.
std::vector<unsigned char> AlteDatei(const wchar_t* version) {
    kvtest::ArchivBytes a;
    a.S(L"Individuell").S(version);
    a.I(0).I(17).I(3).I(1).I(1).I(0).I(300);
    a.I(700).I(400).I(500).S(L"X").S(L"").S(L"Alt").S(L"bl1/2024").I(30).I(60);
    const wchar_t* namen[] = {L"Adler", L"Bären"};
    a.L(2);
    for (int t = 0; t < 2; ++t) {
        a.S(namen[t]).F(false).I(-1).S(L"");
        for (int z = 0; z < 16; ++z)
            a.I(0);
    }
    a.L(1).S(L"Nord").L(2);
    for (int r = 0; r < 2; ++r) {
        a.F(false).I(r + 1).S(namen[r]).R().R().Roh(static_cast<unsigned>(r == 0 ? 255 : 0xFFFFFFFFu));
        for (int k = 0; k < 8; ++k)
            a.R();
    }
    a.L(0);                // Legende
    a.L(0);                // Fußballrunden
    a.L(1).S(L"R1").I(0).L(1);
    a.F(true).F(false).F(true).F(true).F(true);
    a.I(5).I(7).I(3).I(2025).I(19).I(30).R().I(2).I(1).S(L"Adler").S(L"Bären");
    for (int d = 0; d < 10; ++d)
        a.I(d == 6 ? 1 : 0);
    a.R().R().L(0);
    return a.b;
}

} // namespace

// Eine Zeile, deren Name keinen Teilnehmer oder denselben wie eine andere Zeile nennt (umbenannt), ist ein
// Stand wie jeder andere: die Datei öffnet, zeigt die Zeilen, wie sie stehen, und öffnet nach dem Speichern
// wieder so. Zähler, die nicht zu den Ergebnissen passen, zählt das Öffnen neu.
TEST(IndividuellesTurnierDokDatei, UmbenannteZeilenUndFremdeZaehler) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring gut = ordner.Datei(L"gut.kvt");
    std::string soll;
    {
        IndividuellesTurnierDok dok(&u);
        Fuelle(dok, 0, ordner);
        soll = Abdruck(dok);
        ASSERT_EQ(dok.OnSpeichernDokument(gut.c_str()), 1);
    }
    const std::vector<unsigned char> g = kvtest::LeseDatei(gut);
    // Ersetzt das n-te Vorkommen (ab 0) eines Namens in der Datei durch einen gleich langen; die Teilnehmer
    // stehen vor den Tabellen, die Zeilen vor den Spielen.
    auto ersetze = [&g](const std::wstring& alt, const std::wstring& neu, int n) {
        std::vector<unsigned char> d = g;
        const std::vector<unsigned char> a = kvtest::DateiText(alt.c_str());
        const std::vector<unsigned char> b = kvtest::DateiText(neu.c_str());
        auto it = d.begin();
        for (int i = 0; i <= n; ++i) {
            it = std::search(i ? it + 1 : it, d.end(), a.begin(), a.end() - 2);
            EXPECT_NE(it, d.end());
            if (it == d.end()) return d;
        }
        std::copy(b.begin(), b.end() - 2, it);
        return d;
    };
    auto zeilen = [](const IndividuellesTurnierDok& dok) {
        std::wstring t;
        for (int i = 0; i < dok.GetAnzahlTabellen(); ++i)
            for (const InvidTabellenreihe& r : dok.GetTabelle(i)->Reihen) t += Text(r.Name) + L",";
        return t;
    };
    const struct Fall {
        const char* was;
        std::vector<unsigned char> bytes;
        const wchar_t* zeilen;
    } faelle[] = {
        {"Zeile ohne Teilnehmer", ersetze(L"Cobras", L"Cobrax", 1), L"Adler,Bären,Cobrax,"},
        {"zwei Zeilen eines Namens", ersetze(L"Bären", L"Adler", 1), L"Adler,Adler,Cobras,"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_NE(f.bytes, g);
        const std::wstring pfad = ordner.Datei(L"zeilen.kvt");
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, f.bytes.data(), f.bytes.size()));
        const std::wstring zweite = ordner.Datei(L"zweite.kvt");
        std::string gelesen;
        {
            IndividuellesTurnierDok dok(&u);
            u.Meldungen.clear();
            ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1);
            EXPECT_TRUE(u.Meldungen.empty());
            EXPECT_EQ(zeilen(dok), f.zeilen);
            EXPECT_TRUE(dok.IstStimmig());
            gelesen = Abdruck(dok);
            ASSERT_EQ(dok.OnSpeichernDokument(zweite.c_str()), 1);
        }
        IndividuellesTurnierDok wieder(&u);
        ASSERT_EQ(wieder.OnOpenDokument(zweite.c_str()), 1);
        EXPECT_EQ(Abdruck(wieder), gelesen);
    }

    // Zähler aus einer fremden Datei (vom Test ins Dokument geschrieben): nach dem Öffnen wieder gebucht.
    IndividuellesTurnierDok dok(&u);
    ASSERT_EQ(dok.OnOpenDokument(gut.c_str()), 1);
    const_cast<Teilnehmer*>(dok.GetTeilnehmer(0))->Zaehler[TzPunkte] += 4;
    const_cast<Teilnehmer*>(dok.GetTeilnehmer(1))->Zaehler[TzSiege] = 2;
    ASSERT_NE(Abdruck(dok), soll);
    const std::wstring fremd = ordner.Datei(L"fremd.kvt");
    ASSERT_EQ(dok.OnSpeichernDokument(fremd.c_str()), 1);
    dok.OnCloseDokument();
    IndividuellesTurnierDok wieder(&u);
    ASSERT_EQ(wieder.OnOpenDokument(fremd.c_str()), 1);
    EXPECT_EQ(Abdruck(wieder), soll);
    EXPECT_EQ(wieder.GetTeilnehmer(1)->Zaehler[TzSiege], 0);
}

namespace {

// Eine Datei "Version 1.0.0.1" von Hand, unabhängig vom Schreiber: Tabellenmodus 0, eine aktive Runde hinter
// den Runden, drei Teilnehmer mit den Zählern ihrer Ergebnisse, die Tabelle "Nord" mit einer Zeile ohne
// Teilnehmer und zwei Zeilen desselben Namens, eine Legende, eine Fußballrunde mit Toren und eine
// Eishockeyrunde mit einem Sieg nach Overtime und einem nach Penaltyschießen. Geordnet stehen die Zeilen, wie
// das Programm sie schreibt (Nord alle auf Platz 1, Süd Cobras vor Bären); sonst ungeordnet, wie sie kein
// Speichern schreibt (Nord auf den Plätzen 1 bis 3, Süd umgekehrt).
std::vector<unsigned char> GoldeneDatei(bool geordnet = true) {
    kvtest::ArchivBytes a;
    a.S(L"Individuell").S(L"Version 1.0.0.1");
    // Folge, Modus, Sieg, Remis, Tabellenmodus, aktive Runde, Breite der Tabellen, OT-N, OT-S, P-N, P-S,
    // Breite der Runde, Höhe der Tabellen, Höhe der Runde.
    for (int v : {0, 17, 3, 1, 0, 7, 630, 1, 2, 1, 2, 820, 515, 490}) a.I(v);
    a.S(L"T").S(L"").S(L"Gold").S(L"bl1/2024").I(45).I(90);
    // SP, G, U, V, Tore+, Tore-, Differenz, Punkte aus Adler 2:1 Bären und Cobras 0:0 Adler.
    const std::pair<const wchar_t*, std::vector<int>> tln[] = {{L"Adler", {2, 1, 1, 0, 2, 1, 1, 4}},
                                                             {L"Bären", {1, 0, 0, 1, 1, 2, -1, 0}},
                                                             {L"Cobras", {1, 0, 1, 0, 0, 0, 0, 1}}};
    a.L(3);
    for (const auto& [name, zaehler] : tln) {
        a.S(name).F(false).I(-1).S(L"");
        for (int z = 0; z < 16; ++z) a.I(z < 8 ? zaehler[static_cast<size_t>(z)] : 0);
    }
    struct Zeile {
        int platz;
        const wchar_t* name;
    };
    const std::pair<const wchar_t*, std::vector<Zeile>> tabellen[] = {
        {L"Nord", geordnet ? std::vector<Zeile>{{1, L"Adler"}, {1, L"Adler"}, {1, L"Geister"}}
                           : std::vector<Zeile>{{1, L"Adler"}, {2, L"Adler"}, {3, L"Geister"}}},
        {L"Süd", geordnet ? std::vector<Zeile>{{1, L"Cobras"}, {2, L"Bären"}}
                          : std::vector<Zeile>{{1, L"Bären"}, {2, L"Cobras"}}}};
    a.L(2);
    for (const auto& [name, reihen] : tabellen) {
        a.S(name).L(static_cast<long long>(reihen.size()));
        for (size_t r = 0; r < reihen.size(); ++r) {
            a.F(false).I(reihen[r].platz).S(reihen[r].name).R(5, 65 + 50.0f * r, 300, 50).R(0, 0, 0, 0);
            a.Roh(static_cast<unsigned>(r == 0 ? 255 : 0xFFFFFFFFu));
            for (int k = 0; k < 8; ++k) a.R(static_cast<float>(k), 1, 2, 3);
        }
    }
    a.L(1).S(L"Meister").I(1).Roh(255u);
    auto tor = [&a](const wchar_t* schuetze, const wchar_t* minute, int seite, int heim, int gast) {
        a.F(false).F(seite == 1).F(false).R().R().S(schuetze).S(minute).I(seite).I(heim).I(gast);
    };
    // Fußball: Fertig, Läuft, Anstoß bekannt, zählt, Los, Entscheidung, Platz 3; Anstoß; Kasten; Stand; Namen.
    a.L(1).S(L"R1").I(0).L(3);
    a.F(true).F(false).F(true).F(true).F(false).F(false).F(false);
    a.I(5).I(7).I(3).I(2025).I(15).I(30).R().I(2).I(1).S(L"Adler").S(L"Bären").R().R();
    a.L(3);
    tor(L"Müller", L"12", 1, 1, 0);
    tor(L"Meier", L"30", 2, 1, 1);
    tor(L"Schulz", L"452", 1, 2, 1);
    a.F(true).F(false).F(true).F(true).F(false).F(false).F(false);
    a.I(6).I(8).I(3).I(2025).I(18).I(0).R().I(0).I(0).S(L"Cobras").S(L"Adler").R().R().L(0);
    a.F(false).F(false).F(false).F(true).F(false).F(false).F(false);
    a.I(0).I(0).I(0).I(0).I(0).I(0).R().I(0).I(0).S(L"Bären").S(L"Cobras").R().R().L(0);
    // Eishockey: Fertig, Penalty, Anstoß bekannt, zählt, Overtime; Anstoß; Kasten; Stand; Namen; Drittel.
    a.L(1).S(L"E1").I(0).L(2);
    a.F(true).F(false).F(true).F(true).F(true);
    a.I(5).I(7).I(3).I(2025).I(19).I(30).R().I(3).I(2).S(L"Adler").S(L"Bären");
    for (int d : {1, 0, 1, 1, 0, 1, 1, 0, 0, 0}) a.I(d);
    a.R().R().L(1);
    tor(L"Kane", L"63", 1, 3, 2);
    a.F(true).F(true).F(true).F(true).F(false);
    a.I(6).I(8).I(3).I(2025).I(19).I(30).R().I(2).I(1).S(L"Cobras").S(L"Adler");
    for (int d : {0, 0, 1, 1, 0, 0, 0, 0, 1, 0}) a.I(d);
    a.R().R().L(0);
    return a.b;
}

} // namespace

// Die Datei von Hand öffnet und speichert sich Byte für Byte zurück: Zeilen ohne und mit doppeltem
// Teilnehmer, die aktive Runde hinter den Runden, Tore, Legende und die Entscheidungen im Eishockey bleiben.
// Stehen die Zeilen ungeordnet und mit falschen Plätzen in der Datei, ordnet das Öffnen jede Tabelle, und
// gespeichert wird wieder die geordnete Datei; Farbe und Kasten bleiben an ihrer Stelle.
TEST(IndividuellesTurnierDokDatei, GoldeneDateiBleibtByteFuerByte) {
    const std::vector<unsigned char> gold = GoldeneDatei();
    for (bool geordnet : {true, false}) {
        SCOPED_TRACE(geordnet ? "geordnet" : "ungeordnet");
        kvtest::TempOrdner ordner;
        kvtest::TestUmgebung u;
        const std::vector<unsigned char> datei = GoldeneDatei(geordnet);
        ASSERT_EQ(datei == gold, geordnet);
        const std::wstring pfad = ordner.Datei(L"gold.kvt");
        const std::wstring zurueck = ordner.Datei(L"zurueck.kvt");
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, datei.data(), datei.size()));
        {
            IndividuellesTurnierDok dok(&u);
            ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1) << kvtest::Utf8(u.Titel());
            EXPECT_TRUE(u.Meldungen.empty());
            EXPECT_EQ(dok.GetAktiveRunde(), 7);
            EXPECT_EQ(dok.GetTabellenGroesse().cy, 515);
            ASSERT_EQ(dok.GetTabelle(0)->Reihen.size(), 3u);
            EXPECT_EQ(Text(dok.GetTabelle(0)->Reihen[2].Name), L"Geister");
            EXPECT_EQ(Text(dok.GetTabelle(1)->Reihen[0].Name), L"Cobras");
            EXPECT_EQ(dok.GetTabelle(1)->Reihen[0].Farbe, 255);
            EXPECT_EQ(dok.GetTabelle(0)->Reihen[1].Platz, 1);
            EXPECT_EQ(dok.GetTabelle(1)->Reihen[1].Platz, 2);
            EXPECT_EQ(dok.GetAenderungsStatus(), 0);
            EXPECT_EQ(dok.GetPartie(0, 0)->Treffer.GetAnzahlElemente(), 3);
            EXPECT_EQ(dok.FindeTeilnehmer(L"Adler")->Zaehler[TzPunkte], 4);
            ASSERT_NE(dok.GetEHRunde(0), nullptr);
            EXPECT_TRUE(dok.GetEHRunde(0)->Partien[0].Overtime);
            EXPECT_TRUE(dok.GetEHRunde(0)->Partien[1].Penalty);
            ASSERT_EQ(dok.OnSpeichernDokument(zurueck.c_str()), 1);
            dok.OnCloseDokument();
        }
        const std::vector<unsigned char> neu = kvtest::LeseDatei(zurueck);
        ASSERT_EQ(neu.size(), gold.size());
        EXPECT_TRUE(neu == gold) << "erste Abweichung bei Byte "
                                 << std::mismatch(neu.begin(), neu.end(), gold.begin()).first - neu.begin();
    }
}

// Eine Datei mit der höchsten Zahl an Teilnehmern und ebenso vielen Spielen desselben Paars: das Ordnen
// nach einem Ergebnis merkt sich nur die Paare, die sich trafen, und fordert keinen großen Block an (ein Feld
// für jedes denkbare Paar wären Hunderte Gigabyte).
TEST(IndividuellesTurnierDokDatei, VieleTeilnehmerOhneRiesigenSpeicher) {
    kvtest::TempOrdner ordner;
    const int n = IndividuellesTurnierDok::MaxTeilnehmer;
    for (const int modus : {0, 2}) {
        SCOPED_TRACE(modus);
        kvtest::ArchivBytes a;
        a.S(L"Individuell").S(L"Version 1.0.0.1");
        for (int v : {0, 17, 3, 1, modus, 0, 0, 1, 2, 1, 2, 0, 0, 0}) a.I(v);
        a.S(L"").S(L"").S(L"Viele").S(L"").I(0).I(0);
        std::vector<std::wstring> namen;
        for (int i = 0; i < n; ++i) namen.push_back(L"T" + std::to_wstring(i));
        a.L(n);
        for (const std::wstring& name : namen) {
            a.S(name.c_str()).F(false).I(-1).S(L"");
            for (int z = 0; z < 16; ++z) a.I(0);
        }
        a.L(1).S(L"Alle").L(2);
        for (int r = 0; r < 2; ++r) {
            a.F(false).I(r + 1).S(namen[static_cast<size_t>(r)].c_str()).R().R().Roh(0xFFFFFFFFu);
            for (int k = 0; k < 8; ++k) a.R();
        }
        a.L(0);
        const int spiele = IndividuellesTurnierDok::MaxPartien;
        a.L(modus == 0 ? 1 : 0);
        if (modus == 0) {
            a.S(L"R").I(0).L(spiele);
            for (int m = 0; m < spiele; ++m) {
                a.F(true).F(false).F(false).F(true).F(false).F(false).F(false);
                a.I(0).I(0).I(0).I(0).I(0).I(0).R().I(1).I(0).S(L"T0").S(L"T1").R().R().L(0);
            }
        }
        a.L(modus == 0 ? 0 : 1);
        if (modus != 0) {
            a.S(L"E").I(0).L(spiele);
            for (int m = 0; m < spiele; ++m) {
                a.F(true).F(false).F(false).F(true).F(false);
                a.I(0).I(0).I(0).I(0).I(0).I(0).R().I(1).I(0).S(L"T0").S(L"T1");
                for (int d = 0; d < 10; ++d) a.I(0);
                a.R().R().L(0);
            }
        }
        const std::wstring pfad = ordner.Datei(L"viele.kvt");
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, a.b.data(), a.b.size()));
        IndividuellesTurnierDok dok;
        ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1);
        ASSERT_EQ(dok.GetAnzahlTeilnehmer(), n);
        kvtest::GroessteAnforderung();
        IndividuellesTurnierDok::Stand s;
        s.Heim = 0;
        s.Gast = 3;
        s.Fertig = true;
        ASSERT_TRUE(dok.TrageStandEin(0, 0, s));
        EXPECT_LE(kvtest::GroessteAnforderung(), size_t{1} << 20);
        EXPECT_EQ(Text(dok.GetTabelle(0)->Reihen[0].Name), L"T0");
        dok.OnCloseDokument();
    }
}

// Eine gebaute Datei mit der höchsten Zahl an Teilnehmern in 256 Tabellen zu zwei Zeilen und ebenso vielen
// Spielen: ein Ergebnis sucht jeden Namen einmal in einem Index, nicht jede Zeile und jedes Spiel durch alle
// Teilnehmer (das waren über eine Million Vergleiche je Eingabe).
TEST(IndividuellesTurnierDokDatei, EinErgebnisSuchtJedenNamenEinmal) {
    kvtest::TempOrdner ordner;
    const int n = IndividuellesTurnierDok::MaxTeilnehmer;
    const int tabellen = 256;
    const int spiele = IndividuellesTurnierDok::MaxPartien;
    auto name = [](int i) { return L"T" + std::to_wstring(i); };
    kvtest::ArchivBytes a;
    a.S(L"Individuell").S(L"Version 1.0.0.1");
    for (int v : {0, 17, 3, 1, 0, 0, 0, 1, 2, 1, 2, 0, 0, 0}) a.I(v);
    a.S(L"").S(L"").S(L"Viele").S(L"").I(0).I(0);
    a.L(n);
    for (int i = 0; i < n; ++i) {
        a.S(name(i).c_str()).F(false).I(-1).S(L"");
        for (int z = 0; z < 16; ++z) a.I(0);
    }
    a.L(tabellen);
    for (int t = 0; t < tabellen; ++t) {
        a.S((L"Tabelle " + std::to_wstring(t)).c_str()).L(2);
        for (int r = 0; r < 2; ++r) {
            a.F(false).I(r + 1).S(name(2 * t + r).c_str()).R().R().Roh(0xFFFFFFFFu);
            for (int k = 0; k < 8; ++k) a.R();
        }
    }
    a.L(0);
    a.L(1).S(L"R").I(0).L(spiele);
    for (int m = 0; m < spiele; ++m) {
        // Offen, in den Tabellen zählend: erst das eine Ergebnis entscheidet.
        const int t = m % tabellen;
        a.F(false).F(false).F(false).F(true).F(false).F(false).F(false);
        a.I(0).I(0).I(0).I(0).I(0).I(0).R().I(0).I(0).S(name(2 * t).c_str()).S(name(2 * t + 1).c_str());
        a.R().R().L(0);
    }
    a.L(0);
    const std::wstring pfad = ordner.Datei(L"tabellen.kvt");
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, a.b.data(), a.b.size()));
    IndividuellesTurnierDok dok;
    ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1);
    ASSERT_EQ(dok.GetAnzahlTabellen(), tabellen);

    const unsigned long long vorher = dok.GetNamensVergleiche();
    IndividuellesTurnierDok::Stand s;
    s.Heim = 0;
    s.Gast = 3;
    s.Fertig = true;
    ASSERT_TRUE(dok.TrageStandEin(0, 0, s));
    const unsigned long long vergleiche = dok.GetNamensVergleiche() - vorher;
    EXPECT_LE(vergleiche, 10ull * (n + spiele)) << vergleiche;
    EXPECT_EQ(Text(dok.GetTabelle(0)->Reihen[0].Name), L"T1");
    EXPECT_EQ(dok.FindeTeilnehmer(L"T1")->Zaehler[TzPunkte], 3);
    EXPECT_EQ(Text(dok.GetTabelle(255)->Reihen[0].Name), L"T510");
    dok.OnCloseDokument();
}

TEST(IndividuellesTurnierDokDatei, AlteVersionUndFremdeVersion) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::vector<unsigned char> alt = AlteDatei(L"Version 1.0.0.0");
    const std::wstring pfad = ordner.Datei(L"alt.kvt");
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, alt.data(), alt.size()));
    {
        IndividuellesTurnierDok dok(&u);
        ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1) << kvtest::Utf8(u.Titel());
        const EishockeyPunktwerte& p = dok.GetEisPunkte();
        EXPECT_EQ(p.OvertimeSieg + p.OvertimeNiederlage + p.PenaltySieg + p.PenaltyNiederlage, 0);
        EXPECT_EQ(Text(dok.GetTitel()), L"Alt");
        EXPECT_EQ(Text(dok.GetLigaPfad()), L"bl1/2024");
        EXPECT_EQ(dok.GetHalbzeit(), 30);
        EXPECT_EQ(dok.GetTabelle(0)->Reihen[0].Farbe, 255);
        EXPECT_EQ(dok.GetTabelle(0)->Reihen[1].Farbe, -1);
        ASSERT_NE(dok.GetEHPartie(0, 0), nullptr);
        EXPECT_TRUE(dok.GetEHPartie(0, 0)->Overtime);
        EXPECT_EQ(dok.GetEHPartie(0, 0)->Anstoss.tm_mon, 3);
        // Wieder gespeichert: die neue Version mit den Nullen.
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"neu.kvt").c_str()), 1);
    }
    const std::vector<unsigned char> neu = kvtest::LeseDatei(ordner.Datei(L"neu.kvt"));
    EXPECT_EQ(neu.size(), alt.size() + 16);
    const std::vector<unsigned char> v1 = kvtest::DateiText(L"Version 1.0.0.1");
    EXPECT_TRUE(std::equal(v1.begin(), v1.end(), neu.begin() + kvtest::DateiText(L"Individuell").size()));

    for (const wchar_t* version : {L"Version 1.0.0.2", L"Individuell"}) {
        const std::vector<unsigned char> fremd = AlteDatei(version);
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, fremd.data(), fremd.size()));
        IndividuellesTurnierDok dok(&u);
        u.Meldungen.clear();
        EXPECT_EQ(dok.OnOpenDokument(pfad.c_str()), 0);
        EXPECT_EQ(u.Titel(), L"Falsche Version");
        ASSERT_EQ(u.Meldungen.size(), 1u);
        EXPECT_EQ(u.Meldungen[0].text, L"Diese Dateiversion wird nicht unterstützt");
        EXPECT_EQ(dok.GetAnzahlTeilnehmer(), 0);
    }
}

TEST(IndividuellesTurnierDokDatei, BeschaedigteDateienWerdenAbgelehnt) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    {
        IndividuellesTurnierDok dok(&u);
        Fuelle(dok, 1, ordner);
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"gut.kvt").c_str()), 1);
    }
    const std::vector<unsigned char> gut = kvtest::LeseDatei(ordner.Datei(L"gut.kvt"));
    // Kopf: Kennung, Version, vierzehn Zahlen, Einheit "X", Reservetext, Titel "T", leerer Ligapfad, zwei Zahlen;
    // dann die Anzahl der Teilnehmer.
    const size_t zahlen = kvtest::DateiText(L"Individuell").size() + kvtest::DateiText(L"Version 1.0.0.1").size();
    const size_t teilnehmer = zahlen + 56 + 4 + 2 + 4 + 2 + 8;
    ASSERT_EQ(gut[zahlen + 4], 17);     // Modus
    ASSERT_EQ(gut[zahlen + 16], 1);     // Tabellenmodus
    ASSERT_EQ(gut[teilnehmer], 3);      // Teilnehmer
    // Ohne Umgebung: die Meldungen von tausenden Versuchen sammelten sich sonst im Test an.
    IndividuellesTurnierDok ziel;
    kvtest::DateiPruefung p = kvtest::DokumentPruefung(ziel, [&] { return Abdruck(ziel); }, "individueller Plan");
    p.KopfBytes = teilnehmer + 8;
    p.KippSchritt = 5;
    p.Zaehler = {{zahlen + 4, 4, "Modus"},
                 {zahlen + 16, 4, "Tabellenmodus"},
                 {zahlen + 20, 4, "aktive Runde"},
                 {teilnehmer, 8, "Teilnehmer"}};
    const kvtest::DateiBilanz bilanz =
        kvtest::PruefeBeschaedigteDateien(gut, p, ordner.Datei(L"ziel.kvt"), ordner.Datei(L"versuch.kvt"));
    EXPECT_EQ(bilanz.Kuerzungen, static_cast<int>(gut.size()));
    EXPECT_EQ(bilanz.Angenommen, bilanz.Stimmig);
}

namespace {

// Ersetzt jedes Vorkommen von alt in daten durch neu; wie oft.
int ErsetzeAlle(std::vector<unsigned char>& daten, const std::vector<unsigned char>& alt,
                const std::vector<unsigned char>& neu) {
    int n = 0;
    for (auto stelle = std::search(daten.begin(), daten.end(), alt.begin(), alt.end()); stelle != daten.end();
         stelle = std::search(stelle, daten.end(), alt.begin(), alt.end())) {
        const auto weiter = stelle - daten.begin() + static_cast<std::ptrdiff_t>(neu.size());
        daten.insert(daten.erase(stelle, stelle + static_cast<std::ptrdiff_t>(alt.size())), neu.begin(), neu.end());
        stelle = daten.begin() + weiter;
        ++n;
    }
    return n;
}

std::vector<unsigned char> Texte(std::initializer_list<const wchar_t*> texte) {
    kvtest::ArchivBytes a;
    for (const wchar_t* t : texte) a.S(t);
    return a.b;
}

} // namespace

// Was andere Wege als die Eingaben des Programms schreiben (jede Datei außerhalb des Schreibers gepatcht):
// sie öffnet ohne Meldung, zählt, wie die Tabellen es zählen, speichert, öffnet wieder gleich und speichert
// dieselben Bytes; wo nichts Abgeleitetes sich ändert, schon beim ersten Speichern die gepatchten. Ein Stand
// außerhalb 0 bis 999 liegt jenseits dessen, was eine Eingabe nähme.
TEST(IndividuellesTurnierDokDatei, WasAndereWegeSchreibenOeffnetSich) {
    using kvtest::ArchivBytes;
    const size_t zahlen = kvtest::DateiText(L"Individuell").size() + kvtest::DateiText(L"Version 1.0.0.1").size();
    const std::vector<unsigned char> gold = GoldeneDatei();
    struct Fall {
        const char* was;
        int modus; // Grundlage: Fuelle in diesem Modus; -1 die goldene Datei
        std::function<bool(std::vector<unsigned char>&)> patch;
        bool jenseitsDerEingaben; // Eingabebruch nennt den Stand
        bool gleicheBytes;        // das erste Speichern schreibt die gepatchte Datei zurück
        std::function<void(const IndividuellesTurnierDok&)> pruefe;
    };
    const auto stand = [](int heim, int gast) {
        return [heim, gast](std::vector<unsigned char>& d) {
            return kvtest::ErsetzeEinmal(d, ArchivBytes().I(2).I(1).S(L"Adler").S(L"Bären").b,
                                         ArchivBytes().I(heim).I(gast).S(L"Adler").S(L"Bären").b);
        };
    };
    const auto zaehler = [](const IndividuellesTurnierDok& dok, const wchar_t* name, int z) {
        const Teilnehmer* t = dok.FindeTeilnehmer(name);
        return t ? t->Zaehler[z] : -12345;
    };
    const Fall faelle[] = {
        {"Stand über drei Ziffern (\"+\" im Ergebnisdialog)", 0, stand(1000, 0), true, false,
         [&](const IndividuellesTurnierDok& d) {
             EXPECT_EQ(zaehler(d, L"Adler", TzToreFuer), 1000);
             EXPECT_EQ(zaehler(d, L"Adler", TzPunkte), 3);
             EXPECT_EQ(Text(d.GetTabelle(0)->Reihen[0].Name), L"Adler");
         }},
        {"negativer Stand (Ergebnisimport)", 0, stand(-5, 1), true, false,
         [&](const IndividuellesTurnierDok& d) {
             EXPECT_EQ(zaehler(d, L"Adler", TzToreFuer), -5);
             EXPECT_EQ(zaehler(d, L"Adler", TzDifferenz), -6);
             EXPECT_EQ(zaehler(d, L"Bären", TzPunkte), 3);
             EXPECT_EQ(Text(d.GetTabelle(0)->Reihen[0].Name), L"Bären");
         }},
        {"Stand über drei Ziffern im Eishockey (Drittel ohne Grenze)", 1, stand(1000, 1), true, false,
         [&](const IndividuellesTurnierDok& d) {
             EXPECT_EQ(zaehler(d, L"Adler", EzToreFuer), 1000);
             EXPECT_EQ(zaehler(d, L"Bären", EzToreGegen), 1000);
             EXPECT_EQ(zaehler(d, L"Adler", EzSpiele), 1);
         }},
        {"Zwischenstand über drei Ziffern (Tordialog)", 0,
         [](std::vector<unsigned char>& d) {
             return kvtest::ErsetzeEinmal(d, ArchivBytes().S(L"Müller").S(L"12").I(1).I(1).I(0).b,
                                          ArchivBytes().S(L"Müller").S(L"12").I(1).I(10000).I(0).b);
         },
         false, true,
         [](const IndividuellesTurnierDok& d) { EXPECT_EQ((*d.GetTore(0, 0))[0].StandHeim, 10000); }},
        {"aktive Runde -1 (\"weiter\" ohne Runde)", 0,
         [&](std::vector<unsigned char>& d) {
             kvtest::SetzeWert(d, zahlen + 20, -1);
             return true;
         },
         false, true,
         [](const IndividuellesTurnierDok& d) {
             EXPECT_EQ(d.GetAktiveRunde(), -1);
             EXPECT_EQ(d.GetGezeigteRunde(), 0);
         }},
        {"derselbe Name auf beiden Seiten", 0,
         [](std::vector<unsigned char>& d) {
             return kvtest::ErsetzeEinmal(d, Texte({L"Adler", L"Bären"}), Texte({L"Adler", L"Adler"}));
         },
         false, false,
         [&](const IndividuellesTurnierDok& d) {
             EXPECT_EQ(zaehler(d, L"Adler", TzSpiele), 2);
             EXPECT_EQ(zaehler(d, L"Adler", TzToreFuer), 3);
             EXPECT_EQ(zaehler(d, L"Adler", TzPunkte), 3);
             EXPECT_EQ(zaehler(d, L"Bären", TzSpiele), 0);
         }},
        {"zwei Teilnehmer eines Namens (umbenannt auf einen vergebenen)", 0,
         [](std::vector<unsigned char>& d) { return ErsetzeAlle(d, Texte({L"Bären"}), Texte({L"Adler"})) == 3; },
         false, false,
         [&](const IndividuellesTurnierDok& d) {
             ASSERT_EQ(d.GetAnzahlTeilnehmer(), 3);
             EXPECT_EQ(Text(d.GetTeilnehmer(1)->Name), L"Adler");
             EXPECT_EQ(d.GetTeilnehmer(0)->Zaehler[TzSpiele], 2) << "der erste zählt Heim und Gast";
             EXPECT_EQ(d.GetTeilnehmer(1)->Zaehler[TzSpiele], 0);
         }},
        {"zwei Teilnehmer, nur in Groß und Klein verschieden", 0,
         [](std::vector<unsigned char>& d) { return ErsetzeAlle(d, Texte({L"Bären"}), Texte({L"adler"})) == 3; },
         false, false,
         [&](const IndividuellesTurnierDok& d) {
             EXPECT_EQ(zaehler(d, L"Adler", TzPunkte), 3);
             EXPECT_EQ(zaehler(d, L"adler", TzSpiele), 1);
         }},
        {"Tabelle zweimal benannt, Runde ohne Namen (Umbenennen über den Knopf)", 0,
         [](std::vector<unsigned char>& d) {
             return kvtest::ErsetzeEinmal(d, Texte({L"Süd"}), Texte({L"Nord"})) &&
                    kvtest::ErsetzeEinmal(d, Texte({L"Erste"}), Texte({L""}));
         },
         false, true,
         [](const IndividuellesTurnierDok& d) {
             EXPECT_EQ(Text(d.GetTabelle(1)->Name), L"Nord");
             EXPECT_EQ(Text(d.GetRunde(0)->Name), L"");
         }},
        {"Name mit Leerzeichen an den Enden (\"Neu anlegen\")", 0,
         [](std::vector<unsigned char>& d) {
             return ErsetzeAlle(d, Texte({L"Cobras"}), Texte({L" Cobras "})) == 3;
         },
         false, true,
         [](const IndividuellesTurnierDok& d) {
             EXPECT_NE(d.FindeTeilnehmer(L" Cobras "), nullptr);
             EXPECT_EQ(Text(d.GetTabelle(1)->Reihen[0].Name), L" Cobras ");
         }},
        {"fertiges Spiel mit einem Namen, der kein Teilnehmer ist (Plan und Abgleich aus OpenligaDB)", 0,
         [](std::vector<unsigned char>& d) {
             return kvtest::ErsetzeEinmal(d, ArchivBytes().I(2).I(1).S(L"Adler").S(L"Bären").b,
                                          ArchivBytes().I(2).I(1).S(L"Adler").S(L"Wölfe").b);
         },
         false, false,
         [&](const IndividuellesTurnierDok& d) {
             EXPECT_TRUE(d.GetPartie(0, 0)->Fertig);
             EXPECT_EQ(zaehler(d, L"Adler", TzSpiele), 0) << "das Spiel zählt in keiner Tabelle";
             EXPECT_EQ(zaehler(d, L"Bären", TzSpiele), 0);
             EXPECT_EQ(d.FindeTeilnehmer(L"Wölfe"), nullptr);
         }},
        {"Spiele, die im Modus 3 zählen (Plan aus OpenligaDB)", -1,
         [&](std::vector<unsigned char>& d) {
             kvtest::SetzeWert(d, zahlen + 16, 3);
             return true;
         },
         false, false,
         [&](const IndividuellesTurnierDok& d) {
             EXPECT_TRUE(d.GetPartie(0, 0)->InTabelle);
             EXPECT_EQ(zaehler(d, L"Adler", TzPunkte), 0) << "im Modus 3 zählt nichts";
             EXPECT_EQ(d.GetTabelle(1)->Reihen[1].Platz, 2) << "Zeilen und Plätze, wie sie stehen";
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        kvtest::TempOrdner ordner;
        kvtest::TestUmgebung u;
        std::vector<unsigned char> daten = gold;
        if (f.modus >= 0) {
            IndividuellesTurnierDok dok(&u);
            Fuelle(dok, f.modus, ordner);
            ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"grund.kvt").c_str()), 1);
            dok.OnCloseDokument();
            daten = kvtest::LeseDatei(ordner.Datei(L"grund.kvt"));
        }
        ASSERT_TRUE(f.patch(daten));
        const std::wstring pfad = ordner.Datei(L"fremd.kvt"), erste = ordner.Datei(L"erste.kvt"),
                           zweite = ordner.Datei(L"zweite.kvt");
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, daten.data(), daten.size()));
        std::string abdruck;
        {
            IndividuellesTurnierDok dok(&u);
            u.Meldungen.clear();
            ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1) << kvtest::Utf8(u.Titel());
            EXPECT_TRUE(u.Meldungen.empty());
            EXPECT_TRUE(dok.IstStimmig());
            EXPECT_EQ(dok.GetEingabebruch().getCount() != 0, f.jenseitsDerEingaben);
            f.pruefe(dok);
            abdruck = Abdruck(dok);
            ASSERT_EQ(dok.OnSpeichernDokument(erste.c_str()), 1) << kvtest::Utf8(Text(dok.GetSpeicherGrund()));
            dok.OnCloseDokument();
        }
        if (f.gleicheBytes) {
            EXPECT_TRUE(kvtest::LeseDatei(erste) == daten);
        }
        IndividuellesTurnierDok wieder(&u);
        ASSERT_EQ(wieder.OnOpenDokument(erste.c_str()), 1);
        f.pruefe(wieder);
        EXPECT_EQ(Abdruck(wieder), abdruck);
        ASSERT_EQ(wieder.OnSpeichernDokument(zweite.c_str()), 1);
        wieder.OnCloseDokument();
        EXPECT_TRUE(kvtest::LeseDatei(zweite) == kvtest::LeseDatei(erste));

        // Jede Änderung anderswo bucht auf diesem Stand ohne Meldung: keine Regel der Eingaben urteilt über
        // das, was sie nicht schreibt. Das zweite Spiel der Runde ist offen und ohne Anstoß.
        const std::wstring import = ordner.Datei(L"import.csv");
        const auto fussball = [](const IndividuellesTurnierDok& d) { return d.GetRundenArt() == RundenArt::Fussball; };
        const std::vector<kvtest::AndereAenderung<IndividuellesTurnierDok>> aenderungen = {
            {"Ergebnis eines anderen Spiels",
             [&](IndividuellesTurnierDok& d) {
                 return fussball(d) ? d.SetzeErgebnis(0, 1, 1, 1, true)
                                    : d.SetzeEHErgebnis(0, 1, 2, 1, EHEntscheidung::Overtime);
             }},
            {"Umbenennen",
             [](IndividuellesTurnierDok& d) {
                 const KvStringW alt = d.GetTeilnehmer(2)->Name;
                 return d.BenenneTeilnehmerUm(alt, alt + L"x");
             }},
            {"Punkte", [](IndividuellesTurnierDok& d) { return d.SetzePunktwerte(2, 1, EishockeyPunktwerte{}); }},
            // Ohne Tabelle (Modus 3) gibt es keine Folge zu wählen.
            {"Platzierungsfolge",
             [](IndividuellesTurnierDok& d) { return d.GetTabellenModus() == 3 || d.WaehlePlatzierungsfolge(0); }},
            {"neues Spiel",
             [](IndividuellesTurnierDok& d) {
                 return d.FuegePartieHinzu(0, d.GetTeilnehmer(2)->Name, d.GetTeilnehmer(1)->Name, false, tm{});
             }},
            {"Import Ergebnisse",
             [&](IndividuellesTurnierDok& d) {
                 IndividuellesTurnierDok::SpielSicht s;
                 if (!d.GetSpiel(0, 1, s)) return false;
                 const tm a = fussball(d) ? d.GetPartie(0, 1)->Anstoss : d.GetEHPartie(0, 1)->Anstoss;
                 wchar_t anstoss[40];
                 swprintf(anstoss, 40, L"%02d.%02d.%04d,%02d:%02d,", a.tm_mday, a.tm_mon, a.tm_year, a.tm_hour,
                          a.tm_min);
                 const std::wstring text = L"\xFEFF" + std::wstring(anstoss) + Text(s.Heim) + L"," + Text(s.Gast) +
                                           (fussball(d) ? L",3:1\r\n" : L",1:0,1:0,1:1,3:1,false,false\r\n");
                 return kvtest::SchreibeDatei(import, text.data(), text.size() * sizeof(wchar_t)) &&
                        d.ImportiereErgebnisse(import.c_str()) && d.GetSpiel(0, 1, s) && s.Fertig;
             }},
        };
        kvtest::PruefeAndereAenderungen(u, pfad, ordner.Datei(L"anders.kvt"), aenderungen);
    }
}

// Was kein Weg schreibt, ist beschädigt: ein anderer Modus, ein Tabellenmodus außerhalb 0 bis 3, eine
// negative Platzierungsfolge, eine aktive Runde unter -1; nichts wird halb geöffnet.
TEST(IndividuellesTurnierDokDatei, WasKeinWegSchreibtIstBeschaedigt) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const size_t zahlen = kvtest::DateiText(L"Individuell").size() + kvtest::DateiText(L"Version 1.0.0.1").size();
    const std::vector<unsigned char> gold = GoldeneDatei();
    const struct {
        size_t stelle;
        int wert;
    } faelle[] = {{zahlen + 4, 18}, {zahlen + 16, 4}, {zahlen + 16, -1}, {zahlen, -1}, {zahlen + 20, -2}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.stelle - zahlen) + ": " + std::to_string(f.wert));
        std::vector<unsigned char> daten = gold;
        kvtest::SetzeWert(daten, f.stelle, f.wert);
        const std::wstring pfad = ordner.Datei(L"kaputt.kvt");
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, daten.data(), daten.size()));
        IndividuellesTurnierDok dok(&u);
        u.Meldungen.clear();
        EXPECT_EQ(dok.OnOpenDokument(pfad.c_str()), 0);
        EXPECT_EQ(u.Titel(), L"Datei beschädigt");
        EXPECT_EQ(dok.GetAnzahlTeilnehmer(), 0) << "nichts halb geöffnet";
    }
}
