// Der OpenligaDB-Plan gegen den Ersatzserver: Aufbau einer ganzen Saison, Datei hin und zurück, beschädigte
// Dateien, Live-Abgleich und Laufmarken, und die Tabellen mit ihrer Schlüsselkette, am Ende gegen die
// amtliche Tabelle 2023/24.
#include "app/openliga/OpenligaDok.h"
#include "app/openliga/OpenligaLigaAuswahl.h"
#include "app/shell/records/EingabeRegeln.h"
#include "tests/support/KvDateiPruefung.h"
#include "tests/support/KvOpenligaServer.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"
#include "tests/support/KvZuschauer.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using kvtest::OpenligaServerTest;
using kvtest::TempOrdner;
using kvtest::TestUmgebung;
using kvtest::Uhrzeit;

// Eine Liga des Ersatzservers so, wie sie "Liga wählen" nach "Übernehmen" weitergibt.
OpenligaLigaWahl Wahl(const wchar_t* kuerzel, const wchar_t* saison) {
    OpenligaLigaAuswahl auswahl;
    Liga liga;
    liga.Name = L"Testliga";
    liga.Kuerzel = kuerzel;
    liga.Saison = saison;
    EXPECT_TRUE(auswahl.WaehleLiga(liga));
    OpenligaLigaWahl w;
    w.LigaPfad = auswahl.GetLigaPfad();
    w.LigaName = L"1. Fußball-Bundesliga 2023/2024";
    w.TeamNamen = auswahl.GetTeamNamen();
    w.Gruppen = auswahl.GetGruppen();
    return w;
}

// Ein Plan in der Dateiform, von Hand geschrieben: so lassen sich Tabellenfälle ohne Server aufstellen.
struct PlanDatei {
    struct Spiel {
        int heim, gast, toreHeim, toreGast;
        bool fertig;
        bool elfmeter = false; // nach Elfmeterschießen, also nicht regulär entschieden
        bool laeuft = false;
    };
    std::vector<std::wstring> teams;
    std::vector<std::vector<int>> zaehler; // je Team die ersten acht Zähler; fehlt: alle 0
    std::vector<std::vector<Spiel>> tage;
    bool mitKennung = true;
    std::wstring version = L"Version 4.0.3.7";

    std::vector<unsigned char> b;
    void Int(int v) { Roh(&v, 4); }
    void Bool(bool v) { b.push_back(v ? 1 : 0); }
    void Text(const std::wstring& t) { Roh(t.c_str(), (t.size() + 1) * 2); }
    void Roh(const void* p, size_t n) {
        const unsigned char* c = static_cast<const unsigned char*>(p);
        b.insert(b.end(), c, c + n);
    }
    std::vector<unsigned char> Bytes() {
        b.clear();
        if (mitKennung) Text(L"OpenligaDB");
        Text(version);
        Int(0);
        Int(static_cast<int>(tage.size()));
        Int(static_cast<int>(teams.size()));
        Int(0);
        Int(0);
        Text(std::wstring());
        Text(L"Handplan");
        for (size_t k = 0; k < teams.size(); ++k) {
            Bool(false);
            Int(-1);
            Text(teams[k]);
            Text(std::wstring());
            for (int i = 0; i < 8; ++i)
                Int(k < zaehler.size() ? zaehler[k][i] : 0);
        }
        int nr = 0;
        for (const std::vector<Spiel>& tag : tage) {
            Int(++nr);
            Text(std::to_wstring(nr) + L". Spieltag");
            const long long n = static_cast<long long>(tag.size());
            Roh(&n, 8);
            for (const Spiel& s : tag) {
                Bool(s.laeuft), Bool(s.elfmeter), Bool(s.fertig), Bool(false), Bool(s.fertig && !s.elfmeter),
                    Bool(true);
                for (int v : {0, 0, s.toreHeim, s.toreGast, s.heim, s.gast}) Int(v);
                const float box[4] = {0, 0, 800, 50};
                Roh(box, sizeof(box));
                for (int v : {2020, 1, nr, 0, 15, 30, 0}) Int(v);
            }
        }
        return b;
    }
};

class OpenligaDokTest : public OpenligaServerTest {
protected:
    TestUmgebung umgebung;
    TempOrdner ordner;

    // Öffnet Bytes als Plan; nach der Saison 2023/24, damit kein Abgleich anläuft.
    bool Oeffne(OpenligaDok& dok, const std::vector<unsigned char>& bytes, const wchar_t* name = L"plan.kvt") {
        const std::wstring pfad = ordner.Datei(name);
        EXPECT_TRUE(kvtest::SchreibeDatei(pfad, bytes.data(), bytes.size()));
        const SYSTEMTIME spaeter = Uhrzeit(2030, 1, 1);
        dok.SetFesteZeit(&spaeter);
        return dok.OnOpenDokument(pfad.c_str()) != 0;
    }

    // Die Zeilen der Feld- oder Gruppentabelle als "Platz Name Punkte".
    static std::vector<std::wstring> Tabelle(const OpenligaDok& dok, bool gruppe) {
        return Zeilen(dok.BerechneTabelle(gruppe));
    }
    static std::vector<std::wstring> Zeilen(const OpenligaTabelle& t) {
        std::vector<std::wstring> zeilen;
        for (const Tabellenreihe& r : t.Reihen)
            zeilen.push_back(std::to_wstring(r.Platz) + L" " + kvtest::Text(r.Tln->Name) + L" " +
                             std::to_wstring(r.Tln->Zaehler[TzPunkte]));
        return zeilen;
    }
};

// ---------------------------------------------------------------- Aufbau und Datei

TEST_F(OpenligaDokTest, SaisonAufbauenSpeichernUndBytegleichWiederOeffnen) {
    OpenligaDok dok(&umgebung);
    ASSERT_EQ(1, dok.ErstelleVonOpenliga(Wahl(L"bl1", L"2023")));
    EXPECT_EQ(L"bl1/2023", kvtest::Text(dok.GetLigaPfad()));
    ASSERT_EQ(34, dok.GetAnzahlSpieltage());
    ASSERT_EQ(18, dok.GetAnzahlTeams());
    EXPECT_TRUE(dok.GetAenderungsStatus());
    int spiele = 0;
    for (int s = 0; s < 34; ++s) {
        const OldbSpieltag* tag = dok.GetSpieltag(s);
        EXPECT_EQ(s + 1, tag->GruppenOrderId);
        spiele += static_cast<int>(tag->Partien.GetAnzahlElemente());
        for (long long k = 0; k < tag->Partien.GetAnzahlElemente(); ++k) {
            const RndHRPartie& p = tag->Partien[k];
            EXPECT_TRUE(p.Heim >= 0 && p.Gast >= 0 && p.Fertig && p.AnstossBekannt) << s << "/" << k;
        }
    }
    EXPECT_EQ(306, spiele);
    EXPECT_EQ(L"1. Spieltag", kvtest::Text(dok.GetSpieltag(0)->Name));
    // Erstes Spiel der Saison: Bremen - Bayern 0:4 am 18.08.2023 um 20:30.
    const RndHRPartie* erstes = dok.GetPartie(0, 0);
    EXPECT_EQ(L"Werder Bremen", kvtest::Text(dok.GetTeamName(erstes->Heim)));
    EXPECT_EQ(L"FC Bayern München", kvtest::Text(dok.GetTeamName(erstes->Gast)));
    EXPECT_EQ(0, erstes->ToreHeim);
    EXPECT_EQ(4, erstes->ToreGast);
    EXPECT_EQ(2023, erstes->Anstoss.tm_year);
    EXPECT_EQ(8, erstes->Anstoss.tm_mon);
    EXPECT_EQ(20, erstes->Anstoss.tm_hour);
    // Spieltag 12 trägt die aufgezeichneten Tore, mit der Minute des Aufbaus.
    const RndHRPartie* dortmund = dok.FindePartieVonTeam(11, L"Borussia Dortmund");
    ASSERT_NE(nullptr, dortmund);
    ASSERT_EQ(6, dortmund->Treffer.GetAnzahlElemente());
    EXPECT_EQ(L'\u00b4', kvtest::Text(dortmund->Treffer[0].Minute)[0]);
    EXPECT_FALSE(umgebung.Torschuetzen.empty());

    dok.SetAnsichtGroesse(800, 2400);
    dok.SetAktuellerSpieltag(11);
    const std::wstring erste = ordner.Datei(L"saison.kvt");
    ASSERT_EQ(1, dok.OnSpeichernDokument(erste.c_str()));
    EXPECT_FALSE(dok.GetAenderungsStatus());
    EXPECT_TRUE(umgebung.SpeicherFragen.empty());
    EXPECT_EQ(1, dok.OnCloseDokument()); // gibt die Datei frei, ohne zu fragen
    EXPECT_TRUE(umgebung.Meldungen.empty());

    OpenligaDok wieder(&umgebung);
    const SYSTEMTIME spaeter = Uhrzeit(2024, 7, 1);
    wieder.SetFesteZeit(&spaeter);
    ASSERT_EQ(1, wieder.OnOpenDokument(erste.c_str()));
    // Nach der Saison holt das Öffnen nichts nach: der Plan ist unverändert und fragt beim Schließen nicht.
    EXPECT_FALSE(wieder.GetAenderungsStatus());
    EXPECT_TRUE(wieder.IstDateiOffen());
    EXPECT_EQ(L"1. Fußball-Bundesliga 2023/2024", kvtest::Text(wieder.GetTitel()));
    EXPECT_EQ(11, wieder.GetAktuellerSpieltag());
    EXPECT_EQ(2400, wieder.GetAnsichtHoehe());
    EXPECT_EQ(0, wieder.FindePartieVonTeam(11, L"Borussia Dortmund")->Treffer.GetAnzahlElemente());
    EXPECT_EQ(dok.GetTeam(0)->Zaehler[TzPunkte], wieder.GetTeam(0)->Zaehler[TzPunkte]);

    // Solange der Plan offen ist, hält er seine Datei: ein zweites Dokument kommt nicht heran.
    OpenligaDok zweites(&umgebung);
    umgebung.Meldungen.clear();
    EXPECT_EQ(0, zweites.OnOpenDokument(erste.c_str()));
    EXPECT_EQ(L"Datei kann nicht geöffnet werden", umgebung.Titel());

    const std::wstring zweite = ordner.Datei(L"nochmal.kvt");
    ASSERT_EQ(1, wieder.OnSpeichernDokument(zweite.c_str()));
    EXPECT_EQ(1, wieder.OnCloseDokument());
    const std::vector<unsigned char> a = kvtest::LeseDatei(erste), b = kvtest::LeseDatei(zweite);
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == b) << a.size() << " / " << b.size();
}

TEST_F(OpenligaDokTest, SpeichernSchlaegtDenTitelAlsDateinamenVorUndAbbruchSchreibtNichts) {
    OpenligaDok dok(&umgebung);
    OpenligaLigaWahl w;
    w.LigaPfad = L"leer/2024";
    w.LigaName = L"3. Liga 2024/2025";
    w.TeamNamen.AddElement(KvStringW(L"A"));
    ASSERT_EQ(1, dok.ErstelleVonOpenliga(w)); // eine Liga ohne Spieltage: nur Teams
    EXPECT_EQ(0, dok.GetAnzahlSpieltage());
    EXPECT_EQ(1, dok.GetAnzahlTeams());

    EXPECT_EQ(0, dok.OnSpeichernDokument(nullptr));
    ASSERT_EQ(1u, umgebung.SpeicherFragen.size());
    EXPECT_EQ(L"3_ Liga 2024-2025", umgebung.SpeicherFragen[0].vorschlag);
    EXPECT_EQ(L"Datei speichern", umgebung.SpeicherFragen[0].titel);
    EXPECT_EQ(L"unbenannt", std::wstring(dok.GetDateiPfad()));
    EXPECT_TRUE(dok.GetAenderungsStatus());

    umgebung.SpeicherPfad = ordner.Datei(L"liga.kvt");
    dok.SetSpeichernAls(true);
    ASSERT_EQ(1, dok.OnSpeichernDokument(nullptr));
    EXPECT_EQ(L"Datei speichern als", umgebung.SpeicherFragen[1].titel);
    EXPECT_EQ(umgebung.SpeicherPfad, std::wstring(dok.GetDateiPfad()));

    // Geändert geschlossen: die Frage, und Ja speichert unter dem Pfad.
    dok.OnCloseDokument();
    const size_t groesse = kvtest::LeseDatei(umgebung.SpeicherPfad).size();
    dok.SetAenderungsStatus(1);
    dok.SetAnsichtGroesse(800, 600);
    umgebung.Antworten.push_back(IDYES);
    EXPECT_EQ(1, dok.OnCloseDokument());
    ASSERT_EQ(1u, umgebung.Meldungen.size());
    EXPECT_EQ(L"Änderung !", umgebung.Meldungen[0].titel);
    EXPECT_FALSE(dok.GetAenderungsStatus());
    EXPECT_FALSE(dok.IstDateiOffen());
    EXPECT_EQ(groesse, kvtest::LeseDatei(umgebung.SpeicherPfad).size());
    OpenligaDok wieder(&umgebung);
    ASSERT_EQ(1, wieder.OnOpenDokument(umgebung.SpeicherPfad.c_str()));
    EXPECT_EQ(600, wieder.GetAnsichtHoehe());
}

TEST_F(OpenligaDokTest, BeschaedigteUndFremdeDateienWerdenAbgewiesenUndAendernNichts) {
    PlanDatei plan;
    plan.teams = {L"A", L"B"};
    plan.tage = {{{0, 1, 2, 1, true}}, {{1, 0, 0, 0, false}}};
    const std::vector<unsigned char> gut = plan.Bytes();

    // Ohne Kennung vorn liest sich die Datei genauso.
    {
        PlanDatei ohne = plan;
        ohne.mitKennung = false;
        OpenligaDok dok(&umgebung);
        ASSERT_TRUE(Oeffne(dok, ohne.Bytes()));
        EXPECT_EQ(2, dok.GetAnzahlSpieltage());
        EXPECT_EQ(2, dok.GetPartie(0, 0)->ToreHeim);
    }

    struct Fall {
        const char* name;
        std::vector<unsigned char> bytes;
        const wchar_t* titel;
    };
    std::vector<Fall> faelle;
    for (size_t laenge : {size_t(0), size_t(7), size_t(30), gut.size() / 2, gut.size() - 1})
        faelle.push_back({"abgeschnitten", std::vector<unsigned char>(gut.begin(), gut.begin() + laenge),
                          L"Datei beschädigt"});
    std::vector<unsigned char> lang = gut;
    lang.push_back(0);
    faelle.push_back({"angehängt", lang, L"Datei beschädigt"});
    // Heim des ersten Spiels zeigt auf Team 7 von 2.
    std::vector<unsigned char> index = gut;
    const size_t heimStelle = 22 + 32 + 5 * 4 + 2 + 18 + 2 * 43 + (4 + 24 + 8) + 6 + 4 * 4;
    index[heimStelle] = 7;
    faelle.push_back({"Teamindex", index, L"Datei beschädigt"});
    PlanDatei alt = plan;
    alt.version = L"Version 4.0.3.6";
    faelle.push_back({"Version", alt.Bytes(), L"Falsche Version"});

    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SCOPED_TRACE(f.bytes.size());
        OpenligaDok dok(&umgebung);
        ASSERT_TRUE(Oeffne(dok, gut, L"gut.kvt"));
        dok.SetAenderungsStatus(0);
        umgebung.Meldungen.clear();
        EXPECT_FALSE(Oeffne(dok, f.bytes, L"schlecht.kvt"));
        EXPECT_EQ(f.titel, umgebung.Titel());
        // Der Plan bleibt, wie er war.
        EXPECT_EQ(2, dok.GetAnzahlTeams());
        EXPECT_EQ(2, dok.GetAnzahlSpieltage());
        EXPECT_EQ(L"Handplan", kvtest::Text(dok.GetTitel()));
        EXPECT_FALSE(dok.GetAenderungsStatus());
    }
}

// Ein kleiner Plan mit Feldzählern, wie die Tabelle sie zuletzt rechnete: zwei Spieltage, ein Elfmeterspiel,
// ein offenes Spiel.
PlanDatei KleinerPlan() {
    PlanDatei plan;
    plan.teams = {L"A", L"B", L"C", L"D"};
    plan.tage = {{{0, 1, 2, 1, true}, {2, 3, 0, 0, true}}, {{1, 2, 1, 3, true, true}, {3, 0, 0, 0, false}}};
    //              SP S  U  N  +  -  D   P
    plan.zaehler = {{1, 1, 0, 0, 2, 1, 1, 3},
                    {2, 0, 0, 2, 2, 5, -3, 0},
                    {2, 1, 1, 0, 3, 1, 2, 4},
                    {1, 0, 1, 0, 0, 0, 0, 1}};
    return plan;
}

std::string Abdruck(OpenligaDok& dok) {
    std::wostringstream o;
    o << dok.GetAnzahlTeams() << ' ' << dok.GetAnzahlSpieltage() << ' ' << dok.GetAktuellerSpieltag() << ' '
      << dok.GetAnsichtBreite() << ' ' << dok.GetAnsichtHoehe() << ' ' << kvtest::Text(dok.GetLigaPfad())
      << '|' << kvtest::Text(dok.GetTitel()) << '\n';
    for (int t = 0; t < dok.GetAnzahlTeams(); ++t) {
        const Teilnehmer* team = dok.GetTeam(t);
        o << kvtest::Text(team->Name) << ' ' << team->Flag << team->IndexIcon
          << kvtest::Text(team->ImageListName);
        for (int z : team->Zaehler)
            o << ' ' << z;
        o << '\n';
    }
    for (int d = 0; d < dok.GetAnzahlSpieltage(); ++d) {
        const OldbSpieltag* tag = dok.GetSpieltag(d);
        o << tag->GruppenOrderId << kvtest::Text(tag->Name) << ':';
        for (long long k = 0; k < tag->Partien.GetAnzahlElemente(); ++k) {
            const RndHRPartie& p = tag->Partien[k];
            o << ' ' << p.Heim << '-' << p.Gast << ' ' << p.ToreHeim << ':' << p.ToreGast << ' ' << p.Fertig
              << p.Laeuft << p.NachEntscheidung << p.PaarungEntschieden << p.NachLos << p.AnstossBekannt
              << ' ' << p.ZusatzHeim << p.ZusatzGast << ' ' << p.Anstoss.tm_year << '.' << p.Anstoss.tm_mon
              << '.' << p.Anstoss.tm_mday << ' ' << p.Anstoss.tm_hour << ':' << p.Anstoss.tm_min << ' '
              << p.Rechteck.Width;
        }
        o << '\n';
    }
    return kvtest::Utf8(o.str());
}

// Jede Kürzung, überschriebene Anzahlen und gekippte Bytes eines Plans: abgelehnt oder stimmig angenommen.
// Die feste Uhr liegt vor allen Spielen, so fragt das Öffnen nichts beim Dienst an.
TEST_F(OpenligaDokTest, BeschaedigteDateienDerGanzenPruefung) {
    const std::vector<unsigned char> gut = KleinerPlan().Bytes();
    OpenligaDok ziel(&umgebung);
    const SYSTEMTIME frueher = Uhrzeit(2000, 1, 1);
    ziel.SetFesteZeit(&frueher);
    kvtest::DateiPruefung p = kvtest::DokumentPruefung(
        ziel, [&] { return Abdruck(ziel); }, "OpenligaDB-Plan");
    // Kopf: Kennung 22, Version 32, fünf int ab 54 (aktueller Spieltag, Spieltage, Teams, Breite, Höhe),
    // Ligapfad, Titel; je Team 43 Bytes; der erste Spieltag mit Nummer, Name und der Zahl seiner Spiele.
    const size_t teams = 22 + 32 + 5 * 4 + 2 + 18;
    const size_t tag = teams + 4 * 43;
    const size_t spiel = tag + 4 + 24 + 8;
    p.Zaehler = {{54, 4, "aktueller Spieltag"},
                 {58, 4, "Spieltage"},
                 {62, 4, "Teams"},
                 {tag + 28, 8, "Spiele des ersten Spieltags"},
                 {spiel + 22, 4, "Heim des ersten Spiels"},
                 {spiel + 26, 4, "Gast des ersten Spiels"}};
    p.KopfBytes = teams;
    p.KippSchritt = 2;
    const kvtest::DateiBilanz bilanz =
        kvtest::PruefeBeschaedigteDateien(gut, p, ordner.Datei(L"ziel.kvt"), ordner.Datei(L"versuch.kvt"));
    EXPECT_EQ(bilanz.Kuerzungen, static_cast<int>(gut.size()));
    EXPECT_GT(bilanz.Abgelehnt, bilanz.Kuerzungen + 30);
    EXPECT_GT(bilanz.Angenommen, 0);
    EXPECT_EQ(kvtest::Text(Hole(L"/_protokoll")).find("getmatchdata"), std::string::npos)
        << "Öffnen fragt nur nach offenen Spielen bis heute";
}

// Was kein Weg des Programms schreibt (ein fertiges Spiel, das läuft), öffnet es nicht; was aus den Spielen
// folgt, zählt es neu.
TEST_F(OpenligaDokTest, UnstimmigeDateienWerdenAbgelehnt) {
    struct Fall {
        const char* name;
        void (*verbiege)(PlanDatei& plan);
    };
    const Fall faelle[] = {
        {"fertig und laufend", [](PlanDatei& p) { p.tage[0][0].laeuft = true; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        PlanDatei plan = KleinerPlan();
        f.verbiege(plan);
        OpenligaDok dok(&umgebung);
        umgebung.Meldungen.clear();
        EXPECT_FALSE(Oeffne(dok, plan.Bytes()));
        EXPECT_EQ(L"Datei beschädigt", umgebung.Titel());
    }
    // Zähler, die nicht zu den Spielen passen, glaubt das Öffnen nicht: es zählt sie aus den fertigen
    // Spielen des ganzen Felds neu.
    auto zaehler = [](OpenligaDok& dok) {
        std::string s;
        for (int t = 0; dok.GetTeam(t); ++t)
            for (int z : dok.GetTeam(t)->Zaehler) s += std::to_string(z) + ' ';
        return s;
    };
    std::string soll;
    {
        OpenligaDok dok(&umgebung);
        ASSERT_TRUE(Oeffne(dok, KleinerPlan().Bytes()));
        soll = zaehler(dok);
    }
    const Fall neuGezaehlt[] = {
        {"Spiele nicht aus Siegen, Remis, Niederlagen", [](PlanDatei& p) { p.zaehler[0][TzSpiele] = 2; }},
        {"Differenz nicht aus den Toren", [](PlanDatei& p) { p.zaehler[1][TzDifferenz] = 3; }},
        {"Punkte nicht 3 und 1", [](PlanDatei& p) { p.zaehler[2][TzPunkte] = 5; }},
        {"mehr Spiele gezählt, als das Team hat",
         [](PlanDatei& p) { p.zaehler[3] = {3, 0, 3, 0, 0, 0, 0, 3}; }},
    };
    for (const Fall& f : neuGezaehlt) {
        SCOPED_TRACE(f.name);
        PlanDatei plan = KleinerPlan();
        f.verbiege(plan);
        OpenligaDok dok(&umgebung);
        umgebung.Meldungen.clear();
        ASSERT_TRUE(Oeffne(dok, plan.Bytes()));
        EXPECT_TRUE(umgebung.Meldungen.empty());
        EXPECT_EQ(zaehler(dok), soll);
        EXPECT_TRUE(dok.IstStimmig());
    }
    // Ein Zusatzwert, den kein Aufbau, kein Abgleich und kein Dialog setzt. Das Elfmeterspiel zugleich
    // regulär entschieden (Abgleich, dann "Entscheidung" im Dialog einer älteren Fassung) und der
    // Losentscheid (vierte Marke) setzt das Programm selbst: sie öffnen sich.
    const std::vector<unsigned char> gut = KleinerPlan().Bytes();
    const size_t elfmeterSpiel = 22 + 32 + 5 * 4 + 2 + 18 + 4 * 43 + (4 + 24 + 8 + 2 * 74) + (4 + 24 + 8);
    ASSERT_EQ(gut[elfmeterSpiel + 1], 1);
    for (size_t stelle : {elfmeterSpiel + 4, elfmeterSpiel + 3}) {
        SCOPED_TRACE(stelle - elfmeterSpiel);
        std::vector<unsigned char> b = gut;
        b[stelle] = 1;
        OpenligaDok dok(&umgebung);
        EXPECT_TRUE(Oeffne(dok, b));
    }
    for (size_t stelle : {elfmeterSpiel + 6}) {
        SCOPED_TRACE(stelle - elfmeterSpiel);
        std::vector<unsigned char> b = gut;
        b[stelle] = 1;
        OpenligaDok dok(&umgebung);
        umgebung.Meldungen.clear();
        EXPECT_FALSE(Oeffne(dok, b));
        EXPECT_EQ(L"Datei beschädigt", umgebung.Titel());
    }
    OpenligaDok dok(&umgebung);
    ASSERT_TRUE(Oeffne(dok, gut));
    EXPECT_TRUE(dok.IstStimmig());
}

// Der Schreiber schreibt nicht, was der Leser abwiese, und nennt Spieltag und Spiel.
TEST_F(OpenligaDokTest, SchreiberNenntDieStelle) {
    struct Fall {
        const char* name;
        void (*verbiege)(RndHRPartie& p);
        const wchar_t* grund;
    };
    const Fall faelle[] = {
        {"fertig und laufend",
         [](RndHRPartie& p) {
             p.Fertig = true;
             p.Laeuft = true;
         },
         L"Spieltag 2, Partie 2: ein Spiel ist zugleich fertig und läuft"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        OpenligaDok dok(&umgebung);
        ASSERT_TRUE(Oeffne(dok, KleinerPlan().Bytes()));
        f.verbiege(*dok.GetPartie(1, 1));
        EXPECT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"x.kvt").c_str()), 0);
        EXPECT_EQ(std::wstring(dok.GetSpeicherGrund().getData()).rfind(f.grund, 0), 0u)
            << kvtest::Utf8(dok.GetSpeicherGrund().getData());
    }
}

// ---------------------------------------------------------------- Abgleich und Laufmarken

TEST_F(OpenligaDokTest, LiveAbgleichHoltDieOffenenSpieleDesTagesUndSpaeterNichts) {
    OpenligaDok dok(&umgebung);
    ASSERT_EQ(1, dok.ErstelleVonOpenliga(Wahl(L"live", L"2023")));
    ASSERT_EQ(3, dok.GetAnzahlSpieltage()); // 11., 12. (live) und 13. Spieltag
    RndHRPartie* heidenheim = dok.FindePartieVonTeam(1, L"1. FC Heidenheim 1846");
    RndHRPartie* hoffenheim = dok.FindePartieVonTeam(1, L"TSG 1899 Hoffenheim");
    ASSERT_TRUE(heidenheim && hoffenheim);
    EXPECT_FALSE(heidenheim->Fertig);
    EXPECT_FALSE(hoffenheim->Fertig);

    // Sonntag, 26.11.2023, 16:00: Heidenheim läuft, Hoffenheim noch nicht.
    const SYSTEMTIME sonntag = Uhrzeit(2023, 11, 26, 16, 0);
    EXPECT_TRUE(dok.PruefeLaufendePartien(sonntag));
    EXPECT_TRUE(heidenheim->Laeuft);
    EXPECT_FALSE(hoffenheim->Laeuft);
    EXPECT_EQ(1, dok.GetAktuellerSpieltag());

    // Der Dienst liefert den Tag beendet: beide Spiele werden fertig; der 13. Spieltag liegt in der Zukunft.
    dok.SetAenderungsStatus(0);
    dok.SetAktuellerSpieltag(0);
    EXPECT_TRUE(dok.AktualisiereSpieltage(sonntag));
    EXPECT_TRUE(dok.GetAenderungsStatus());
    EXPECT_EQ(1, dok.GetAktuellerSpieltag());
    EXPECT_TRUE(heidenheim->Fertig);
    EXPECT_FALSE(heidenheim->Laeuft);
    EXPECT_TRUE(hoffenheim->Fertig);
    EXPECT_EQ(1, hoffenheim->ToreHeim);
    EXPECT_EQ(1, hoffenheim->ToreGast);
    EXPECT_TRUE(hoffenheim->PaarungEntschieden);

    // Alles fertig, heute kein Spiel mehr offen: der nächste Abgleich ändert nichts.
    dok.SetAenderungsStatus(0);
    EXPECT_FALSE(dok.AktualisiereSpieltage(sonntag));
    EXPECT_FALSE(dok.GetAenderungsStatus());
    // Nach der Saison gibt es keinen aktuellen Spieltag und keinen Abruf.
    EXPECT_FALSE(dok.AktualisiereSpieltage(Uhrzeit(2024, 7, 1)));
}

// Ein Abgleich, der die offenen Spiele so bringt, wie der Plan sie schon hat, ändert nichts: kein true, keine
// Marke, keine Meldung an die Ansichten.
TEST_F(OpenligaDokTest, AbgleichOhneNeuesMarkiertNicht) {
    OpenligaDok dok(&umgebung);
    ASSERT_EQ(1, dok.ErstelleVonOpenliga(Wahl(L"gleich", L"2023")));
    ASSERT_EQ(1, dok.GetAnzahlSpieltage());
    ASSERT_FALSE(dok.FindePartieVonTeam(0, L"TSG 1899 Hoffenheim")->Fertig);
    // Der erste Abgleich trägt ein, was der Aufbau nicht setzt (regulär entschieden); der zweite bringt
    // nichts.
    const SYSTEMTIME sonntag = Uhrzeit(2023, 11, 26, 16, 0);
    dok.AktualisiereSpieltage(sonntag);
    dok.SetAenderungsStatus(0);
    kvtest::Zuschauer zuschauer(&dok);
    EXPECT_FALSE(dok.AktualisiereSpieltage(sonntag));
    EXPECT_EQ(3, Anfragen("/getmatchdata/gleich/2023/12"));
    EXPECT_FALSE(dok.GetAenderungsStatus());
    EXPECT_TRUE(zuschauer.meldungen.empty());
}

TEST_F(OpenligaDokTest, AbgleichFolgtMinutenNichtStundenUndNimmtWiedereroeffneteSpieleZurueck) {
    OpenligaDok dok(&umgebung);
    const OpenligaLigaWahl wahl = Wahl(L"test", L"2024");
    // Scheitert der Abruf eines Spieltags, scheitert der Aufbau: eine Meldung, kein halber Plan.
    OpenligaLigaWahl nurZwei = wahl;
    nurZwei.Gruppen.DeleteAllElemente();
    nurZwei.Gruppen.AddElement(wahl.Gruppen[1]);
    umgebung.Meldungen.clear();
    EXPECT_EQ(0, dok.ErstelleVonOpenliga(nurZwei));
    ASSERT_EQ(1u, umgebung.Meldungen.size());
    EXPECT_EQ(L"OpenligaDB hat die Anfrage nicht beantwortet (Status 404).\n\nDer Plan wurde nicht angelegt.",
              umgebung.Meldungen[0].text);
    EXPECT_EQ(0, dok.GetAnzahlSpieltage());
    EXPECT_EQ(0, dok.GetAnzahlTeams());
    EXPECT_EQ(0, dok.GetAenderungsStatus());
    // Beim nächsten Mal kommt der zweite Spieltag, noch ohne Spiele.
    ASSERT_EQ(1, dok.ErstelleVonOpenliga(wahl));
    ASSERT_EQ(2, dok.GetAnzahlSpieltage());
    EXPECT_EQ(0, dok.GetSpieltag(1)->Partien.GetAnzahlElemente());
    EXPECT_EQ(kvtest::Text(wahl.Gruppen[1].groupName), kvtest::Text(dok.GetSpieltag(1)->Name));

    RndHRPartie* minute = dok.GetPartie(0, 0);   // A - B 15:30, wird 15:45
    RndHRPartie* stunde = dok.GetPartie(0, 1);   // C - D 15:30, wird 18:30
    RndHRPartie* lang = dok.GetPartie(0, 2);     // langer Name - A, fertig, wird wieder offen
    ASSERT_TRUE(minute && stunde && lang);
    EXPECT_NE(-1, lang->Heim); // der Name ist auf 32 Zeichen gekürzt ein Team
    // Tore 1:1 vor 0:1 geliefert: nach dem Stand geordnet, Seiten Gast, dann Heim, Minute des Aufbaus.
    ASSERT_EQ(2, minute->Treffer.GetAnzahlElemente());
    EXPECT_EQ(0, minute->Treffer[0].StandHeim);
    EXPECT_EQ(2, minute->Treffer[0].Seite);
    EXPECT_EQ(1, minute->Treffer[1].Seite);
    EXPECT_EQ(L"\u00b423", kvtest::Text(minute->Treffer[0].Minute));
    ASSERT_EQ(1, lang->Treffer.GetAnzahlElemente());

    // Suchen im Plan: Paarung in beliebiger Folge, Anstoß nach Tag und Stunde, Team auf einer Seite.
    tm anstoss = minute->Anstoss;
    anstoss.tm_min = 59;
    EXPECT_EQ(minute, dok.FindePartie(anstoss, 0, L"A", L"B"));
    EXPECT_EQ(nullptr, dok.FindePartie(anstoss, 0, L"B", L"A"));
    anstoss.tm_hour = 16;
    EXPECT_EQ(nullptr, dok.FindePartie(anstoss, 0, L"A", L"B"));
    EXPECT_EQ(minute, dok.SuchePartie(0, L"B", L"A"));
    EXPECT_EQ(nullptr, dok.SuchePartie(2, L"A", L"B"));
    EXPECT_EQ(stunde, dok.FindePartieVonTeam(0, L"D"));
    EXPECT_EQ(nullptr, dok.FindePartieVonTeam(0, L"Q"));
    int auswaerts = -1, daheim = -1;
    EXPECT_TRUE(dok.ZaehleFuehrungen(dok.GetTeamName(lang->Heim), auswaerts, daheim));
    EXPECT_EQ(0, auswaerts);
    EXPECT_EQ(1, daheim);
    EXPECT_FALSE(dok.ZaehleFuehrungen(L"", auswaerts, daheim));
    // Torschützen mit dem Team ihrer Seite.
    KvArray<TlnTore> schuetzen;
    dok.ErstelleTrefferListe(schuetzen);
    ASSERT_EQ(3, schuetzen.GetAnzahlElemente());
    EXPECT_EQ(L"B", kvtest::Text(schuetzen[0].Team));
    EXPECT_EQ(L"A", kvtest::Text(schuetzen[1].Team));
    EXPECT_EQ(kvtest::Text(dok.GetTeamName(lang->Heim)), kvtest::Text(schuetzen[2].Team));

    EXPECT_TRUE(dok.AktualisiereSpieltage(Uhrzeit(2024, 5, 4, 16, 0)));
    EXPECT_EQ(45, minute->Anstoss.tm_min);
    EXPECT_EQ(2, minute->ToreHeim);
    EXPECT_TRUE(minute->Fertig);
    ASSERT_EQ(3, minute->Treffer.GetAnzahlElemente());
    EXPECT_EQ(L"23", kvtest::Text(minute->Treffer[0].Minute)); // der Abgleich schreibt die Minute schlicht
    EXPECT_EQ(30, stunde->Anstoss.tm_min);            // um drei Stunden verlegt: nicht gefunden
    EXPECT_EQ(15, stunde->Anstoss.tm_hour);
    EXPECT_FALSE(stunde->Fertig);
    EXPECT_FALSE(lang->Fertig); // wieder eröffnet, mit dem Stand des Dienstes, Tore bleiben
    EXPECT_EQ(1, lang->ToreHeim);
    EXPECT_EQ(1, lang->ToreGast);
    EXPECT_EQ(1, lang->Treffer.GetAnzahlElemente());
}

TEST_F(OpenligaDokTest, LaufmarkeGiltDreihundertMinutenAbAnstoss) {
    PlanDatei plan;
    plan.teams = {L"A", L"B"};
    plan.tage = {{{0, 1, 0, 0, false}}}; // Anstoß 01.01.2020 15:30
    struct Fall {
        const char* name;
        SYSTEMTIME jetzt;
        bool fertig;
        bool laeuft;
    };
    const Fall faelle[] = {
        {"vor dem Anstoß", Uhrzeit(2020, 1, 1, 15, 29), false, false},
        {"Anstoß", Uhrzeit(2020, 1, 1, 15, 30), false, true},
        {"300 Minuten", Uhrzeit(2020, 1, 1, 20, 30), false, true},
        {"301 Minuten", Uhrzeit(2020, 1, 1, 20, 31), false, false},
        {"fertig im Fenster", Uhrzeit(2020, 1, 1, 16, 0), true, false},
        {"am Folgetag zur selben Zeit", Uhrzeit(2020, 1, 2, 16, 0), false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        plan.tage[0][0].fertig = f.fertig;
        OpenligaDok dok(&umgebung);
        ASSERT_TRUE(Oeffne(dok, plan.Bytes()));
        EXPECT_TRUE(dok.PruefeLaufendePartien(f.jetzt));
        EXPECT_EQ(f.laeuft, dok.GetPartie(0, 0)->Laeuft);
    }
    // Vor dem Tag des Anstoßes gibt es nichts zu prüfen, auch über den Jahreswechsel.
    OpenligaDok dok(&umgebung);
    ASSERT_TRUE(Oeffne(dok, plan.Bytes()));
    EXPECT_FALSE(dok.PruefeLaufendePartien(Uhrzeit(2019, 12, 31, 16, 0)));
}

// ---------------------------------------------------------------- Tabellen

TEST_F(OpenligaDokTest, SchluesselketteOrdnetGleichstaendeUndTeiltPlaetze) {
    struct Fall {
        const char* name;
        std::vector<std::wstring> teams;
        std::vector<PlanDatei::Spiel> spiele;
        std::vector<std::wstring> erwartet;
    };
    const Fall faelle[] = {
        // A gewinnt 2:1 auswärts, B 2:1 daheim: gleich bis auf die Auswärtstore; ebenso Y vor X.
        {"Auswärtstore", {L"B", L"A", L"X", L"Y"},
         {{2, 1, 1, 2, true}, {0, 3, 2, 1, true}},
         {L"1 A 3", L"2 B 3", L"3 Y 0", L"4 X 0"}},
        // A (1:0, 0:1) und B (1:1, 0:0, 0:0) gleich in Punkten, Toren und Auswärtstoren: A hat den Sieg.
        {"Siege", {L"A", L"B", L"X", L"Y", L"Z"},
         {{0, 2, 1, 0, true}, {0, 3, 0, 1, true}, {1, 2, 1, 1, true}, {1, 3, 0, 0, true}, {1, 4, 0, 0, true}},
         {L"1 Y 4", L"2 A 3", L"3 B 3", L"4 Z 1", L"5 X 1"}},
        // A (1:0 auswärts, 2:1, 0:2) und B (1:0, 1:0, 1:3 auswärts) gleich bis auf den Auswärtssieg.
        {"Auswärtssiege", {L"A", L"B", L"X1", L"X2", L"X3", L"Y1", L"Y2", L"Y3"},
         {{2, 0, 0, 1, true}, {0, 3, 2, 1, true}, {0, 4, 0, 2, true}, {1, 5, 1, 0, true}, {1, 6, 1, 0, true},
          {7, 1, 3, 1, true}},
         {L"1 A 6", L"2 B 6", L"3 Y3 3", L"4 X3 3", L"5 X2 0", L"6 X1 0", L"6 Y1 0", L"6 Y2 0"}},
        // Zeta spielte gegen den stärkeren Gegner: vor Alpha trotz des Namens, aber auf demselben Platz.
        {"Gegnerpunkte", {L"Alpha", L"Zeta", L"R", L"S", L"T"},
         {{1, 2, 0, 0, true}, {0, 3, 0, 0, true}, {2, 4, 1, 0, true}},
         {L"1 R 4", L"2 Zeta 1", L"2 Alpha 1", L"2 S 1", L"5 T 0"}},
        // Ganz gleich bis auf den Namen: geteilter Platz, Reihenfolge nach UTF-16-Einheiten (Z vor b).
        {"Namen", {L"b", L"W", L"Z", L"B"},
         {{0, 1, 0, 0, true}, {2, 3, 0, 0, true}},
         {L"1 B 1", L"1 W 1", L"1 Z 1", L"1 b 1"}},
        // Ein laufendes Spiel mit Stand zählt nirgends.
        {"offen zählt nicht", {L"A", L"B"},
         {{0, 1, 3, 0, false}, {1, 0, 1, 0, true}},
         {L"1 B 3", L"2 A 0"}},
        // Ein neuer Plan ohne fertiges Spiel: alle auf Platz 1, nach dem Namen.
        {"neuer Plan", {L"C", L"A", L"B"},
         {{0, 1, 0, 0, false}, {2, 0, 1, 0, false, false, true}},
         {L"1 A 0", L"1 B 0", L"1 C 0"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        PlanDatei plan;
        plan.teams = f.teams;
        plan.tage = {f.spiele};
        OpenligaDok dok(&umgebung);
        ASSERT_TRUE(Oeffne(dok, plan.Bytes()));
        dok.SetAenderungsStatus(0);
        EXPECT_EQ(f.erwartet, Tabelle(dok, false));
        EXPECT_FALSE(dok.GetAenderungsStatus()) << "die Tabelle rechnet in eigenen Kopien: der Plan bleibt";
    }
}

// Dieselben Ergebnisse in Planfolge, rückwärts und gemischt eingetragen geben dieselben Tabellen (Feld und
// Gruppe) und dieselbe Datei. Eine Tabelle, die vor dem ersten Ergebnis gerechnet wurde (wie ein offenes
// Fenster sie hält), steht nach dem Nachrechnen so da, wie eine frische Rechnung sie legt.
TEST_F(OpenligaDokTest, JedeFolgeDerEingabeGibtDieselbeTabelle) {
    struct Ergebnis {
        int tag, nr, toreHeim, toreGast;
    };
    PlanDatei plan;
    plan.teams = {L"E", L"D", L"C", L"B", L"A"};
    plan.tage = {{{0, 1, 0, 0, false}, {2, 3, 0, 0, false}},
                 {{1, 2, 0, 0, false}, {3, 4, 0, 0, false}},
                 {{4, 0, 0, 0, false}, {1, 3, 0, 0, false}}};
    // E und A stehen in Punkten und Toren gleich; die Auswärtstore trennen sie.
    const std::vector<Ergebnis> planfolge = {{0, 0, 1, 1}, {0, 1, 2, 0}, {1, 0, 0, 1},
                                             {1, 1, 1, 1}, {2, 0, 2, 2}, {2, 1, 3, 0}};
    const std::vector<Ergebnis> rueckwaerts(planfolge.rbegin(), planfolge.rend());
    std::vector<Ergebnis> gemischt = planfolge;
    std::shuffle(gemischt.begin(), gemischt.end(), std::mt19937(20250601));
    const std::vector<Ergebnis>* folgen[] = {&planfolge, &rueckwaerts, &gemischt};
    std::vector<std::vector<std::wstring>> feld, gruppe;
    std::vector<std::vector<unsigned char>> dateien;
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        OpenligaDok dok(&umgebung);
        ASSERT_TRUE(Oeffne(dok, plan.Bytes(), (L"plan" + std::to_wstring(f) + L".kvt").c_str()));
        OpenligaTabelle gehalten = dok.BerechneTabelle(false);
        for (const Ergebnis& e : *folgen[f])
            ASSERT_TRUE(dok.SetzeErgebnis(dok.GetPartie(e.tag, e.nr), e.toreHeim, e.toreGast,
                                          OpenligaDok::Ausgang::Fertig));
        ASSERT_TRUE(dok.RechneTabelle(gehalten));
        EXPECT_EQ(Zeilen(gehalten), Tabelle(dok, false)) << "die gehaltene Tabelle ist neu gerechnet";
        feld.push_back(Tabelle(dok, false));
        ASSERT_TRUE(dok.SetAktuellerSpieltag(2));
        gruppe.push_back(Tabelle(dok, true));
        const std::wstring pfad = ordner.Datei((L"folge" + std::to_wstring(f) + L".kvt").c_str());
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        dok.OnCloseDokument();
        dateien.push_back(kvtest::LeseDatei(pfad));
    }
    EXPECT_EQ(feld[0], (std::vector<std::wstring>{L"1 C 6", L"2 D 4", L"3 E 2", L"4 A 2", L"5 B 1"}));
    EXPECT_EQ(gruppe[0], (std::vector<std::wstring>{L"1 D 3", L"2 E 1", L"3 A 1", L"4 B 0"}));
    for (int f = 1; f < 3; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(feld[f], feld[0]);
        EXPECT_EQ(gruppe[f], gruppe[0]);
        EXPECT_TRUE(dateien[f] == dateien[0]);
    }
}

TEST_F(OpenligaDokTest, GruppeIstDerAktuelleSpieltagUndLeerOhneTeams) {
    PlanDatei plan;
    plan.teams = {L"A", L"B", L"C", L"D", L"E"};
    plan.tage = {{{0, 1, 1, 0, true}, {2, 3, 0, 2, true}},
                 {{4, 2, 5, 0, false}, {0, 4, 1, 1, true}, {-1, 3, 9, 0, true}}};
    OpenligaDok dok(&umgebung);
    ASSERT_TRUE(Oeffne(dok, plan.Bytes()));
    ASSERT_TRUE(dok.SetAktuellerSpieltag(1));
    // Nur E, C, A, D spielen am Spieltag; das unbekannte Team fehlt, das offene Spiel zählt nicht. E und A
    // trennen die Auswärtstore des ganzen Plans, ebenso D und C.
    EXPECT_EQ((std::vector<std::wstring>{L"1 E 1", L"2 A 1", L"3 D 0", L"4 C 0"}), Tabelle(dok, true));
    EXPECT_EQ((std::vector<std::wstring>{L"1 A 4", L"2 D 3", L"3 E 1", L"4 B 0", L"5 C 0"}), Tabelle(dok, false));

    // Eine Tabelle rechnet in eigenen Kopien: die Teams des Plans tragen weiter die Zähler des Felds.
    EXPECT_EQ(dok.GetTeam(0)->Zaehler[TzPunkte], 4);
    EXPECT_EQ(dok.GetTeam(4)->Zaehler[TzPunkte], 1);
    OpenligaTabelle hinterDemPlan(2);
    EXPECT_FALSE(dok.RechneTabelle(hinterDemPlan));
    EXPECT_TRUE(hinterDemPlan.Reihen.empty());

    OpenligaDok leer(&umgebung);
    EXPECT_TRUE(leer.BerechneTabelle(false).Reihen.empty());
    EXPECT_TRUE(leer.BerechneTabelle(true).Reihen.empty());
}

TEST_F(OpenligaDokTest, SaisonTabelleIstDieAmtliche) {
    OpenligaDok dok(&umgebung);
    ASSERT_EQ(1, dok.ErstelleVonOpenliga(Wahl(L"bl1", L"2023")));
    const OpenligaTabelle feld = dok.BerechneTabelle(false);
    ASSERT_EQ(18u, feld.Reihen.size());

    // Die Namen der amtlichen Tabelle, wo der Dienst seine Teams anders nennt.
    const std::map<std::wstring, std::wstring> dienstName = {{L"Bayer 04 Leverkusen", L"Bayer Leverkusen"},
                                                              {L"SV Werder Bremen", L"Werder Bremen"},
                                                              {L"VfL Bochum 1848", L"VfL Bochum"}};
    std::ifstream csv(kvtest::Utf8(kvtest::Realdaten(L"openfootball/de.1.2023-24.standings.csv")));
    ASSERT_TRUE(csv.good());
    std::string zeile;
    std::getline(csv, zeile); // Kopf
    int r = 0;
    while (std::getline(csv, zeile) && !zeile.empty()) {
        SCOPED_TRACE(zeile);
        std::vector<std::string> f;
        std::stringstream ss(zeile);
        for (std::string teil; std::getline(ss, teil, ',');) f.push_back(teil);
        ASSERT_EQ(10u, f.size());
        ASSERT_LT(r, 18);
        const Tabellenreihe& reihe = feld.Reihen[static_cast<size_t>(r++)];
        std::wstring name(f[1].size() * 2, L'\0');
        name.resize(MultiByteToWideChar(CP_UTF8, 0, f[1].c_str(), -1, name.data(), static_cast<int>(name.size())) - 1);
        const auto anders = dienstName.find(name);
        EXPECT_EQ(anders == dienstName.end() ? name : anders->second, kvtest::Text(reihe.Tln->Name));
        EXPECT_EQ(std::stoi(f[0]), reihe.Platz);
        const int* z = reihe.Tln->Zaehler;
        const int erwartet[] = {std::stoi(f[2]), std::stoi(f[3]), std::stoi(f[4]), std::stoi(f[5]),
                                std::stoi(f[6]), std::stoi(f[7]), std::stoi(f[8]), std::stoi(f[9])};
        for (int k = 0; k < 8; ++k) EXPECT_EQ(erwartet[k], z[k]) << "Zähler " << k;
    }
    EXPECT_EQ(18, r);

    // Der 12. Spieltag als Gruppe: Leverkusens 3:0 in Bremen oben, Bremen unten.
    ASSERT_TRUE(dok.SetAktuellerSpieltag(11));
    const std::vector<std::wstring> gruppe = Tabelle(dok, true);
    ASSERT_EQ(18u, gruppe.size());
    EXPECT_EQ(L"1 Bayer Leverkusen 3", gruppe[0]);
    EXPECT_EQ(L"2 Borussia Dortmund 3", gruppe[1]);
    EXPECT_EQ(L"18 Werder Bremen 0", gruppe[17]);
}

} // namespace

// Was die Planansicht und der Dienst in den Plan bringen, speichert sich und öffnet sich wieder, und ein
// zweites Speichern gibt dieselben Bytes: Losentscheid, Entscheidung über ein reguläres Ergebnis, ein Team
// zweimal an einem Spieltag (ein verlegtes Spiel), ein Ergebnis ohne neu gerechnete Tabelle.
TEST_F(OpenligaDokTest, WasDasProgrammSchreibtOeffnetSich) {
    PlanDatei plan = KleinerPlan();
    plan.tage[0].push_back({0, 3, 1, 1, false}); // A spielt am ersten Spieltag zweimal
    plan.zaehler.clear();
    OpenligaDok dok(&umgebung);
    ASSERT_TRUE(Oeffne(dok, plan.Bytes()));
    ASSERT_TRUE(dok.SetzeErgebnis(dok.GetPartie(0, 0), 2, 1, OpenligaDok::Ausgang::Entscheidung));
    EXPECT_FALSE(dok.GetPartie(0, 0)->PaarungEntschieden);
    ASSERT_TRUE(dok.SetzeErgebnis(dok.GetPartie(1, 1), 0, 0, OpenligaDok::Ausgang::Los, true));
    ASSERT_TRUE(dok.SetzeErgebnis(dok.GetPartie(0, 2), 3, 0, OpenligaDok::Ausgang::Fertig));
    dok.SetAktuellerSpieltag(0);
    EXPECT_FALSE(dok.BerechneTabelle(true).Reihen.empty()); // eine Gruppe ändert die Zähler des Plans nicht
    const std::wstring erste = ordner.Datei(L"erste.kvt"), zweite = ordner.Datei(L"zweite.kvt");
    ASSERT_EQ(dok.OnSpeichernDokument(erste.c_str()), 1);
    dok.OnCloseDokument();
    OpenligaDok wieder(&umgebung);
    umgebung.Meldungen.clear();
    ASSERT_EQ(wieder.OnOpenDokument(erste.c_str()), 1) << kvtest::Utf8(umgebung.Titel());
    EXPECT_TRUE(wieder.GetPartie(1, 1)->NachLos);
    EXPECT_TRUE(wieder.GetPartie(0, 0)->NachEntscheidung);
    // A: 2:1 gegen B, 3:0 gegen D am ersten Spieltag, dazu das Los gegen D am zweiten.
    EXPECT_EQ(wieder.GetTeam(0)->Zaehler[TzSpiele], 3);
    EXPECT_EQ(wieder.GetTeam(0)->Zaehler[TzPunkte], 6);
    EXPECT_EQ(Tabelle(wieder, true).front(), L"1 A 6");
    ASSERT_EQ(wieder.OnSpeichernDokument(zweite.c_str()), 1);
    wieder.OnCloseDokument();
    EXPECT_EQ(kvtest::LeseDatei(erste), kvtest::LeseDatei(zweite));
}

// Was andere Wege als die Eingaben des Programms schreiben, öffnet sich, zählt, wie die Tabellen es zählen,
// und speichert sich zweimal gleich: ein Stand über drei Ziffern ("+" des Ergebnisdialogs, Zahlen des
// Dienstes), ein negativer (ein eingefügtes Vorzeichen im Ergebnisdialog), ein Team auf beiden Seiten (ein
// Spiel X - X des Dienstes im Aufbau). Die Eingaben nähmen keinen davon.
TEST_F(OpenligaDokTest, WasAndereWegeSchreibenOeffnetSich) {
    struct Fall {
        const char* name;
        void (*verbiege)(PlanDatei& plan);
        std::vector<std::wstring> feld; // "Platz Name Punkte"
        int team, spiele, toreFuer, toreGegen;
    };
    // Der kleine Plan: A-B 2:1, C-D 0:0, B-C 1:3 (Elfmeter), D-A offen; der Fall ändert oder ergänzt und
    // lässt kein Spiel offen (so holt das Öffnen nichts beim Dienst).
    const Fall faelle[] = {
        {"Stand über drei Ziffern", [](PlanDatei& p) { p.tage[1][1] = {3, 0, 1000, 0, true}; },
         {L"1 D 4", L"2 C 4", L"3 A 3", L"4 B 0"}, 3, 2, 1000, 0},
        {"negativer Stand", [](PlanDatei& p) { p.tage[1][1] = {3, 0, -5, 1, true}; },
         {L"1 A 6", L"2 C 4", L"3 D 1", L"4 B 0"}, 3, 2, -5, 1},
        {"ein Team auf beiden Seiten",
         [](PlanDatei& p) {
             p.tage[0].push_back({2, 2, 1, 0, true});
             p.tage[1][1].fertig = true;
         },
         {L"1 C 7", L"2 A 4", L"3 D 2", L"4 B 0"}, 2, 4, 4, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        PlanDatei plan = KleinerPlan();
        f.verbiege(plan);
        const std::wstring erste = ordner.Datei(L"erste.kvt"), zweite = ordner.Datei(L"zweite.kvt");
        {
            OpenligaDok dok(&umgebung);
            umgebung.Meldungen.clear();
            ASSERT_TRUE(Oeffne(dok, plan.Bytes())) << kvtest::Utf8(umgebung.Titel());
            EXPECT_TRUE(umgebung.Meldungen.empty());
            EXPECT_TRUE(dok.IstStimmig());
            EXPECT_NE(dok.GetEingabebruch().getCount(), 0) << "keine Eingabe nähme den Stand";
            EXPECT_EQ(Tabelle(dok, false), f.feld);
            const int* z = dok.GetTeam(f.team)->Zaehler;
            EXPECT_EQ(z[TzSpiele], f.spiele);
            EXPECT_EQ(z[TzToreFuer], f.toreFuer);
            EXPECT_EQ(z[TzToreGegen], f.toreGegen);
            ASSERT_EQ(dok.OnSpeichernDokument(erste.c_str()), 1) << kvtest::Utf8(dok.GetSpeicherGrund().getData());
            dok.OnCloseDokument();
        }
        OpenligaDok wieder(&umgebung);
        ASSERT_EQ(wieder.OnOpenDokument(erste.c_str()), 1);
        EXPECT_EQ(Tabelle(wieder, false), f.feld);
        ASSERT_EQ(wieder.OnSpeichernDokument(zweite.c_str()), 1);
        wieder.OnCloseDokument();
        EXPECT_EQ(kvtest::LeseDatei(erste), kvtest::LeseDatei(zweite));
    }
}

// Ein Stand, den ein Weg des Programms schreibt, geöffnet, hält keine Eingabe auf, die etwas anderes ändert:
// ein Ergebnis anderswo, ein Logo, und das Spiel des Zustands mit seinem Stand anders entschieden (offen oder
// laufend nähme die Prüfung ihn auch). Jede bucht ohne Meldung, und gespeichert öffnet der Plan wieder
// gleich. Kein Spiel bleibt offen: so holt das Öffnen nichts beim Dienst.
TEST_F(OpenligaDokTest, ZustaendeAllerWegeSperrenKeineAndereAenderung) {
    using A = OpenligaDok::Ausgang;
    // Der kleine Plan: A-B 2:1, C-D 0:0, B-C 1:3 (Elfmeter), D-A offen; dazu der Zustand und sein Spiel.
    const struct Zustand {
        const char* name;
        void (*verbiege)(PlanDatei& plan);
        int tag, nr;
    } zustaende[] = {
        {"Stand über drei Ziffern",
         [](PlanDatei& p) {
             p.tage[1][1] = {3, 0, 1000, 0, true};
         },
         1, 1},
        {"negativer Stand",
         [](PlanDatei& p) {
             p.tage[1][1] = {3, 0, -5, 1, true};
         },
         1, 1},
        {"ein Team auf beiden Seiten",
         [](PlanDatei& p) {
             p.tage[0].push_back({2, 2, 1, 0, true});
             p.tage[1][1].fertig = true;
         },
         0, 2},
    };
    const struct Operation {
        const char* name;
        std::function<bool(OpenligaDok&, RndHRPartie&)> tue;
    } operationen[] = {
        {"Ergebnis eines anderen Spiels",
         [](OpenligaDok& d, RndHRPartie&) { return d.SetzeErgebnis(d.GetPartie(0, 1), 2, 0, A::Fertig); }},
        {"Logo", [](OpenligaDok& d, RndHRPartie&) { return d.SetzeLogo(d.GetTeam(1), L"Liste", 2); }},
        {"das Spiel des Zustands nach Entscheidung",
         [](OpenligaDok& d, RndHRPartie& p) {
             return d.SetzeErgebnis(&p, p.ToreHeim, p.ToreGast, A::Entscheidung);
         }},
    };
    for (const Zustand& z : zustaende)
        for (const Operation& o : operationen) {
            SCOPED_TRACE(std::string(z.name) + ", " + o.name);
            PlanDatei plan = KleinerPlan();
            plan.zaehler.clear();
            z.verbiege(plan);
            OpenligaDok dok(&umgebung);
            umgebung.Meldungen.clear();
            ASSERT_TRUE(Oeffne(dok, plan.Bytes())) << kvtest::Utf8(umgebung.Titel());
            const std::string vorher = Abdruck(dok);
            RndHRPartie& p = *dok.GetPartie(z.tag, z.nr);
            for (const A a : {A::Offen, A::Laeuft, A::Fertig})
                EXPECT_TRUE(dok.PruefeErgebnis(&p, p.ToreHeim, p.ToreGast, a));
            // Ein neuer Stand über der Grenze bleibt abgewiesen.
            EXPECT_FALSE(dok.PruefeErgebnis(&p, 1001, 0, A::Fertig));
            ASSERT_EQ(umgebung.Meldungen.size(), 1u);
            umgebung.Meldungen.clear();
            EXPECT_TRUE(o.tue(dok, p));
            EXPECT_TRUE(umgebung.Meldungen.empty()) << kvtest::Utf8(umgebung.Titel());
            EXPECT_NE(Abdruck(dok), vorher);
            EXPECT_TRUE(dok.IstStimmig());
            const std::wstring erste = ordner.Datei(L"erste.kvt");
            ASSERT_EQ(dok.OnSpeichernDokument(erste.c_str()), 1)
                << kvtest::Utf8(dok.GetSpeicherGrund().getData());
            dok.OnCloseDokument();
            OpenligaDok wieder(&umgebung);
            ASSERT_TRUE(Oeffne(wieder, kvtest::LeseDatei(erste), L"wieder.kvt"));
            EXPECT_EQ(Abdruck(wieder), Abdruck(dok));
            wieder.OnCloseDokument();
        }
}

// Der Ergebnisdialog nimmt drei Ziffern: ein Stand darüber wird gemeldet und ändert nichts; der Losentscheid
// setzt seinen Stand selbst.
TEST_F(OpenligaDokTest, StandUeberDreiZiffernWirdAbgewiesen) {
    OpenligaDok dok(&umgebung);
    ASSERT_TRUE(Oeffne(dok, KleinerPlan().Bytes()));
    dok.SetAenderungsStatus(0);
    RndHRPartie* p = dok.GetPartie(1, 1);
    const struct {
        int heim, gast;
        OpenligaDok::Ausgang ausgang;
    } faelle[] = {{1000, 0, OpenligaDok::Ausgang::Fertig},
                  {0, 1000, OpenligaDok::Ausgang::Laeuft},
                  {-1, 0, OpenligaDok::Ausgang::Entscheidung}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.heim * 10000 + f.gast);
        umgebung.Meldungen.clear();
        EXPECT_FALSE(dok.SetzeErgebnis(p, f.heim, f.gast, f.ausgang));
        EXPECT_EQ(umgebung.Titel(), L"Eingabe nicht möglich");
        EXPECT_EQ(p->ToreHeim, 0);
        EXPECT_FALSE(p->Fertig || p->Laeuft);
        EXPECT_FALSE(dok.GetAenderungsStatus());
    }
    umgebung.Meldungen.clear();
    EXPECT_TRUE(dok.SetzeErgebnis(p, 1000, 0, OpenligaDok::Ausgang::Los, false));
    EXPECT_TRUE(umgebung.Meldungen.empty());
    EXPECT_EQ(p->ToreGast, 1);
}

// Der Abgleich nimmt keinen Stand, den der Ergebnisdialog nicht nähme: das Spiel bleibt offen, der Grund mit
// Spieltag und Partie steht einmal in der Meldung; das andere Spiel des Tages bucht.
TEST_F(OpenligaDokTest, AbgleichNimmtKeinenStandUeberDreiZiffern) {
    OpenligaDok dok(&umgebung);
    ASSERT_EQ(1, dok.ErstelleVonOpenliga(Wahl(L"gross", L"2023")));
    RndHRPartie* heidenheim = dok.FindePartieVonTeam(0, L"1. FC Heidenheim 1846");
    RndHRPartie* hoffenheim = dok.FindePartieVonTeam(0, L"TSG 1899 Hoffenheim");
    ASSERT_TRUE(heidenheim && hoffenheim);
    ASSERT_FALSE(hoffenheim->Fertig);
    umgebung.Meldungen.clear();
    EXPECT_TRUE(dok.AktualisiereSpieltage(Uhrzeit(2023, 11, 26, 19, 30)));
    EXPECT_TRUE(heidenheim->Fertig);
    EXPECT_FALSE(hoffenheim->Fertig);
    EXPECT_EQ(hoffenheim->ToreHeim, 0);
    const int partie = static_cast<int>(hoffenheim - dok.GetPartie(0, 0)) + 1;
    const std::wstring grund =
        kvtest::Text(eingaberegeln::Stelle(L"Spieltag", 1, partie, eingaberegeln::Stand(1000, 1)));
    int gesagt = 0;
    for (const auto& m : umgebung.Meldungen) gesagt += m.text.find(grund) != std::wstring::npos;
    EXPECT_EQ(gesagt, 1) << kvtest::Utf8(umgebung.Titel());
}
