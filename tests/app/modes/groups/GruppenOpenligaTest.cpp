// Gruppenturnier mit OpenligaDB gegen den Ersatzserver, dessen Antworten aus der WM 2022 von openfootball
// erzeugt werden: "Check Zeiten", dann der Live-Abgleich bis zum Ende, mit den Runden als K.-o.-Phase, die die
// Endrunden-Gruppen der Liga bekommt. Die Tabellen müssen den amtlichen gleichen, jede Runde ihre Sieger haben.
// Dazu die Teamprüfung (mehr Teams in der Liga als im Plan) und die Grenze der Anstoßprüfung je Takt, die
// Brücken der anderen Runden-Arten und im echten Programm Menü und Sperre der Ergebniseingabe.
#include "tests/app/modes/groups/GruppenTestHilfe.h"

#include "app/modes/groups/GruppenAnmeldung.h"
#include "app/modes/groups/SatzGrpAnmeldung.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/modes/rounds/RundenKoAbgleich.h"
#include "app/modes/groups/GruppenPhasenAnsicht.h"
#include "app/modes/groups/GruppenTab.h"
#include "app/modes/groups/SatzGrpDok.h"
#include "app/modes/groups/SatzGrpTab.h"
#include "app/resources/FolgeplanDialogeIds.h"
#include "app/resources/SatzGrpAnsichtenIds.h"
#include "app/resources/GruppenAnsichtenIds.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvPlanHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RndHRDok.h"
#include "app/modes/rounds/RundenLigaDok.h"
#include "app/modes/rounds/SatzTurnierDok.h"
#include "app/openliga/OpenligaSpieltag.h"
#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/views/TabellenBild.h"
#include "tests/support/KvDateiPruefung.h"
#include "tests/support/KvOpenligaServer.h"

#include <algorithm>

using namespace grptest;

namespace {

using kvtest::Uhrzeit;

class GruppenOpenliga : public kvtest::OpenligaServerTest {};

std::wstring TaktTeam(int i) { return L"T0" + std::to_wstring(i + 1); }

std::vector<std::wstring> Sieger(const RndDok& dok, int r) {
    std::vector<std::wstring> s;
    for (int m = 0; m < dok.GetAnzahlPartien(r); ++m) {
        const RndPartie& p = *dok.GetPartie(r, m);
        const int seite = RndDok::Sieger(p);
        s.push_back(seite == 1 ? Text(p.Heim) : seite == 2 ? Text(p.Gast) : L"-");
    }
    return s;
}

TEST_F(GruppenOpenliga, Wm2022BisZumEndspiel) {
    const std::string json = Echtdaten(L"openfootball/worldcup.2022.json");
    const std::string csv = Echtdaten(L"openfootball/worldcup.2022.group-standings.csv");
    if (json.empty() || csv.empty()) KV_FEHLT("Echtdaten fehlen (KV_REALDATA)");
    const std::vector<Zeile> tabelle = Tabellen(AusUtf8(csv));
    int g = 0;
    const std::vector<std::wstring> namen = GruppenTeams(tabelle, g);
    ASSERT_EQ(g, 8);
    kvtest::TestUmgebung u;
    GruppenTurnierDok dok(&u);
    ASSERT_TRUE(Erstelle(dok, Einstellungen(8, 4), namen));
    // Heim und Gast wie im echten Spiel: nur so findet der Abgleich die Spiele.
    for (const Echtspiel& s : WmSpiele(AusUtf8(json))) {
        int index = -1;
        if (dok.FindePartie(0, s.heim.c_str(), s.gast.c_str(), index)) continue;
        Partie* p = dok.FindePartie(0, s.gast.c_str(), s.heim.c_str(), index);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(dok.TauscheSeiten(p));
    }

    // "Check Zeiten" ohne Liga: erst die Liga wählen, dann alle acht Gruppen.
    u.Liga.LigaPfad = L"wm/2022";
    dok.PruefeAnstosszeiten(GruppenTurnierDok::ZeitenGruppenAlle);
    EXPECT_EQ(u.LigaFragen, 1);
    EXPECT_EQ(Text(dok.GetLigaPfad()), L"wm/2022");
    for (int i = 0; i < dok.GetAnzahlPartien(); ++i) EXPECT_TRUE(dok.GetPartie(i)->AnstossBekannt) << i;
    EXPECT_EQ(Anfragen("/getmatchdata/wm/2022/8"), 1);

    // Der Abgleich nach dem Turnier: die Liga wird wieder benutzt, alles ist fällig und wird beendet.
    kvtest::TestUmgebung ku;
    ku.Einstellungen.FeldGroesse = 16;
    RndDok ko(&ku);
    ASSERT_TRUE(ko.ErstelleNeu(ku.Einstellungen));
    ko.SetIstKoPhase(true);
    std::unique_ptr<GruppenTurnierDok::KoAbgleich> phase = KoAbgleichFuer(&ko);
    ASSERT_NE(phase, nullptr);
    u.Meldungen.clear();
    u.Antworten = {IDYES};
    const SYSTEMTIME danach = Uhrzeit(2022, 12, 20, 12, 0);
    ASSERT_TRUE(dok.StarteOpenligaSync(danach, phase.get()));
    EXPECT_EQ(u.Titel(), L"Eintrag vorhanden");
    EXPECT_TRUE(dok.IstOpenligaAktiv());
    EXPECT_TRUE(ko.IstOpenligaSyncAktiv());
    EXPECT_EQ(dok.GetOffenePartien(), 0);
    PruefeTabellen(dok, tabelle);

    // Die Phase bekam genau die vier Endrunden-Gruppen und hat jede Runde entschieden.
    ASSERT_EQ(ko.GetOpenligaGruppen().GetAnzahlElemente(), 4);
    EXPECT_EQ(Text(ko.GetOpenligaGruppen()[0].groupName), L"Achtelfinale");
    EXPECT_EQ(Text(ko.GetOpenligaGruppen()[3].groupName), L"Finale");
    EXPECT_EQ(Sieger(ko, 0), (std::vector<std::wstring>{L"Netherlands", L"Argentina", L"France", L"England",
                                                         L"Croatia", L"Brazil", L"Morocco", L"Portugal"}));
    EXPECT_EQ(Sieger(ko, 1), (std::vector<std::wstring>{L"Croatia", L"Argentina", L"Morocco", L"France"}));
    EXPECT_EQ(Sieger(ko, 2), (std::vector<std::wstring>{L"Argentina", L"France"}));
    EXPECT_EQ(Sieger(ko, 3), (std::vector<std::wstring>{L"Argentina", L"Croatia"}));
    EXPECT_EQ(Anfragen("/getmatchdata/wm/2022/9"), 1);

    // Ein Takt ohne Änderung holt nichts; der Stopp hält auch die Phase an.
    EXPECT_TRUE(dok.OpenligaSyncTakt(danach, phase.get()));
    EXPECT_EQ(Anfragen("/getmatchdata/wm/2022/1"), 2);
    dok.BeendeOpenligaSync(phase.get());
    EXPECT_FALSE(dok.IstOpenligaAktiv());
    EXPECT_FALSE(ko.IstOpenligaSyncAktiv());
}

// 18 Teilnehmer in sechs Gruppen, die Liga hat 20 Teams: die Prüfung besteht. Fehlt ein Teilnehmer in der
// Liga, nennt der Start die Abweichung. Ein Takt prüft die Anstoßzeiten von vier Gruppen, "Check Zeiten" alle.
TEST_F(GruppenOpenliga, TeamsUndAnstosszeiten) {
    std::vector<std::wstring> namen;
    for (int i = 1; i <= 18; ++i) namen.push_back((i < 10 ? L"T0" : L"T") + std::to_wstring(i));
    kvtest::TestUmgebung u;
    GruppenTurnierDok dok(&u);
    ASSERT_TRUE(Erstelle(dok, Einstellungen(6, 3), namen));
    int abweichungen = -1;
    EXPECT_TRUE(dok.PruefeOpenligaPlan(L"zwanzig/2022", &abweichungen));
    EXPECT_EQ(abweichungen, 0);
    EXPECT_EQ(dok.GetOpenligaFremdTeams().GetAnzahlElemente(), 2);

    dok.SetLigaPfad(L"zwanzig/2022");
    dok.PruefeAnstosszeiten(GruppenTurnierDok::ZeitenGruppenTakt);
    const char* pfade[] = {"/getmatchdata/zwanzig/2022/1", "/getmatchdata/zwanzig/2022/2",
                           "/getmatchdata/zwanzig/2022/3", "/getmatchdata/zwanzig/2022/4",
                           "/getmatchdata/zwanzig/2022/5", "/getmatchdata/zwanzig/2022/6"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Anfragen(pfade[i]), i < 4 ? 1 : 0) << i;
    dok.PruefeAnstosszeiten(GruppenTurnierDok::ZeitenGruppenAlle);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Anfragen(pfade[i]), i < 4 ? 2 : 1) << i;

    ASSERT_TRUE(dok.BenenneTeilnehmer(dok.GetTeilnehmer(17), L"Atlantis"));
    u.Antworten = {IDYES};
    u.Meldungen.clear();
    EXPECT_FALSE(dok.StarteOpenligaSync(Uhrzeit(2022, 12, 1, 12, 0)));
    EXPECT_FALSE(dok.IstOpenligaAktiv());
    ASSERT_EQ(u.Meldungen.size(), 2u);
    EXPECT_EQ(u.Meldungen[1].titel, L"Spielplan");
    EXPECT_EQ(u.Meldungen[1].text,
              L"Die Liga stimmt nicht mit dem Plan überein. Es gibt 1 Abweichungen bei den Teilnehmern\nT18\nT19\nT20\n");
}

// Der Dienst meldet 1000:1: der Abgleich nennt die Stelle, das Spiel bleibt offen, das andere wird gebucht.
TEST_F(GruppenOpenliga, StandUeber999BleibtDraussen) {
    kvtest::TestUmgebung u;
    GruppenTurnierDok dok(&u);
    ASSERT_TRUE(Erstelle(dok, Einstellungen(1, 4),
                         {L"TSG 1899 Hoffenheim", L"1. FSV Mainz 05", L"1. FC Heidenheim 1846", L"VfL Bochum"}));
    const auto spiel = [&](const wchar_t* heim, const wchar_t* gast) {
        int index = -1;
        if (Partie* p = dok.FindePartie(0, heim, gast, index)) return p;
        Partie* p = dok.FindePartie(0, gast, heim, index);
        return p && dok.TauscheSeiten(p) ? p : nullptr;
    };
    Partie* gross = spiel(L"TSG 1899 Hoffenheim", L"1. FSV Mainz 05");
    Partie* normal = spiel(L"1. FC Heidenheim 1846", L"VfL Bochum");
    ASSERT_NE(gross, nullptr);
    ASSERT_NE(normal, nullptr);
    dok.SetLigaPfad(L"stand1000/2023");
    dok.PruefeAnstosszeiten(GruppenTurnierDok::ZeitenGruppenAlle);
    ASSERT_TRUE(gross->AnstossBekannt);
    const std::string vorher = Abdruck(dok);

    u.Meldungen.clear();
    u.Antworten = {IDYES};
    ASSERT_TRUE(dok.StarteOpenligaSync(Uhrzeit(2023, 11, 26, 20, 0)));
    EXPECT_FALSE(gross->Fertig);
    EXPECT_EQ(gross->ToreHeim, 0);
    EXPECT_TRUE(normal->Fertig);
    EXPECT_EQ(dok.GetOffenePartien(), dok.GetAnzahlPartien() - 1);
    const std::wstring grund = Text(eingaberegeln::Stelle(
        L"Gruppe", 1, static_cast<int>(gross - dok.GetPartie(0)) + 1, eingaberegeln::Stand(1000, 1)));
    int gesagt = 0;
    for (const auto& m : u.Meldungen) gesagt += m.text.find(grund) != std::wstring::npos;
    EXPECT_EQ(gesagt, 1) << kvtest::Utf8(u.Titel());
    EXPECT_NE(Abdruck(dok), vorher);
    dok.BeendeOpenligaSync();
}

// Ohne Tabelle (Typ 2) beendet der Abgleich ein laufendes Spiel: fertig und nicht mehr laufend, im Dokument
// wie in der Datei (fertig und laufend zugleich wiese der Leser ab).
TEST_F(GruppenOpenliga, OhneTabelleBeendetDerAbgleichDasLaufendeSpiel) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    GruppenTurnierDok dok(&u);
    ASSERT_TRUE(Erstelle(dok, Einstellungen(1, 4, 0, 0, 2),
                         {L"TSG 1899 Hoffenheim", L"1. FSV Mainz 05", L"1. FC Heidenheim 1846", L"VfL Bochum"}));
    ASSERT_EQ(dok.GetTabellenArt(), 2);
    int index = -1;
    Partie* p = dok.FindePartie(0, L"1. FC Heidenheim 1846", L"VfL Bochum", index);
    if (!p) {
        p = dok.FindePartie(0, L"VfL Bochum", L"1. FC Heidenheim 1846", index);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(dok.TauscheSeiten(p));
    }
    dok.SetLigaPfad(L"stand1000/2023");
    dok.PruefeAnstosszeiten(GruppenTurnierDok::ZeitenGruppenAlle);
    ASSERT_TRUE(dok.SetzeErgebnis(p, 0, 0, false, true));
    ASSERT_TRUE(p->Laeuft);
    // Der Kasten als Merkzeichen: von ihm aus liegen fertig (11 Bytes davor) und läuft (10) in der Datei.
    const Gdiplus::RectF merk(1111.5f, 2222.5f, 3333.5f, 4444.5f);
    p->Rechteck = merk;

    u.Antworten = {IDYES};
    ASSERT_TRUE(dok.StarteOpenligaSync(Uhrzeit(2023, 11, 26, 20, 0)));
    EXPECT_TRUE(p->Fertig);
    EXPECT_FALSE(p->Laeuft);
    dok.BeendeOpenligaSync();

    const std::vector<unsigned char> b = Gespeichert(dok, ordner.Datei(L"ohne.grp"));
    const size_t stelle = kvtest::FindeEinmal(b, &merk, sizeof(merk));
    ASSERT_NE(stelle, std::string::npos);
    EXPECT_EQ(b.at(stelle - 11), 1);
    EXPECT_EQ(b.at(stelle - 10), 0);
}

// Hin- und Rückspiel und Satzrunden als K.-o.-Phase: die Brücke startet, taktet und beendet sie mit den
// Endrunden-Gruppen, die der Wirt aus der Liga filtert (die Ligaphase bleibt draußen).
TEST_F(GruppenOpenliga, PhasenMitHinUndRueckspielUndSaetzen) {
    KvArray<GroupData> alle;
    ASSERT_TRUE(openligaspieltag::HoleGruppen(L"clko/2024", alle));
    const KvArray<GroupData> endrunden = openligaspieltag::KoPhasenGruppen(alle);
    ASSERT_EQ(endrunden.GetAnzahlElemente(), 7);
    const SYSTEMTIME danach = Uhrzeit(2025, 6, 1, 12, 0);

    kvtest::TestUmgebung ku;
    RndHRDok hr(&ku);
    ModusEinstellungen e;
    e.Modus = RndHRDok::Modus;
    e.FeldGroesse = 16;
    ASSERT_TRUE(hr.ErstelleNeu(e));
    std::unique_ptr<GruppenTurnierDok::KoAbgleich> phase = KoAbgleichFuer(&hr);
    ASSERT_NE(phase, nullptr);
    ASSERT_TRUE(phase->Starte(L"clko/2024", endrunden, danach));
    EXPECT_TRUE(phase->IstAktiv());
    EXPECT_TRUE(ku.Meldungen.empty()) << (ku.Meldungen.empty() ? "" : kvtest::Utf8(ku.Meldungen[0].text.c_str()));
    const auto sieger = [&](int eintrag) {
        std::vector<std::wstring> s;
        for (int j = 0; j < static_cast<int>(hr.GetRunde(eintrag)->Partien.size()); ++j)
            s.push_back(Text(hr.GetTeilnehmerName(hr.PaarungsSieger(eintrag, j))));
        std::sort(s.begin(), s.end());
        return s;
    };
    EXPECT_EQ(sieger(3), (std::vector<std::wstring>{L"Arsenal FC (ENG)", L"FC Barcelona (ESP)",
                                                    L"FC Internazionale Milano (ITA)",
                                                    L"Paris Saint-Germain FC (FRA)"}));
    EXPECT_EQ(sieger(5),
              (std::vector<std::wstring>{L"FC Internazionale Milano (ITA)", L"Paris Saint-Germain FC (FRA)"}));
    EXPECT_EQ(Anfragen("/getmatchdata/clko/2024/1"), 0);
    // Nur das Endspiel ist noch offen (openfootball kennt sein Ergebnis nicht): der Takt fragt nur seine Gruppe.
    EXPECT_TRUE(phase->Takt(danach));
    EXPECT_EQ(Anfragen("/getlastchangedate/clko/2024/9"), 1);
    EXPECT_EQ(Anfragen("/getmatchdata/clko/2024/9"), 2);
    EXPECT_FALSE(hr.GetRunde(6)->Partien[0].Fertig);
    phase->Beende();
    EXPECT_FALSE(hr.IstOpenligaSyncAktiv());

    KvArray<GroupData> wm;
    ASSERT_TRUE(openligaspieltag::HoleGruppen(L"wm/2022", wm));
    SatzTurnierDok satz(&ku);
    ModusEinstellungen se;
    se.Modus = SatzTurnierDok::Modus;
    se.FeldGroesse = 16;
    se.SatzBestOf = 1;
    ASSERT_TRUE(satz.ErstelleNeu(se));
    phase = KoAbgleichFuer(&satz);
    ASSERT_NE(phase, nullptr);
    ASSERT_TRUE(phase->Starte(L"wm/2022", openligaspieltag::KoPhasenGruppen(wm), Uhrzeit(2022, 12, 20, 12, 0)));
    EXPECT_TRUE(satz.IstOpenligaSyncAktiv());
    std::vector<std::wstring> halbfinale;
    for (int m = 0; m < satz.GetAnzahlPartien(2); ++m) {
        const SatzRundenPartie& p = *satz.GetPartie(2, m);
        halbfinale.push_back(p.SaetzeHeim > p.SaetzeGast ? Text(p.Heim) : Text(p.Gast));
    }
    EXPECT_EQ(halbfinale, (std::vector<std::wstring>{L"Argentina", L"France"}));
    EXPECT_EQ(Anfragen("/getmatchdata/wm/2022/1"), 0);
    phase->Beende();
    EXPECT_FALSE(satz.IstOpenligaSyncAktiv());
}

// Im echten Programm: "Import OpenligaDB" über das Menü (gespeicherte Liga, "Eintrag vorhanden": Ja) setzt den
// Haken; solange der Abgleich läuft, sagt ein Klick auf ein Spiel nur "Achtung" und ändert nichts; "Check
// Zeiten" holt alle sechs Gruppen; ein zweites "Import OpenligaDB" schaltet ab.
TEST_F(GruppenOpenliga, MenueUndSperreImRahmen) {
    kvtest::LiveUhr uhr(Uhrzeit(2025, 7, 1)); // nach allen Spielen der Daten
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.ohneSpeicherfrage = true;
    ASSERT_EQ(app.StarteMitRahmen(temp, [&](TurnierFrame& rahmen) {
        const auto haken = [&]() {
            const UINT zustand = ::GetMenuState(::GetMenu(rahmen), ID_GRP_OPENLIGA, MF_BYCOMMAND);
            return zustand != static_cast<UINT>(-1) && (zustand & MF_CHECKED) != 0;
        };
        auto* dok = kvtest::LegeAn<GruppenTurnierDok>(rahmen, Einstellungen(6, 3), SlotGruppen);
        ASSERT_NE(dok, nullptr);
        for (int i = 0; i < 18; ++i)
            ASSERT_TRUE(dok->BenenneTeilnehmer(dok->GetTeilnehmer(i),
                                               KvStringW(((i < 9 ? L"T0" : L"T") + std::to_wstring(i + 1)).c_str())));
        dok->SetLigaPfad(L"zwanzig/2022");
        auto* tab = dynamic_cast<GruppenTab*>(rahmen.GetHauptAnsicht(SlotGruppen));
        ASSERT_NE(tab, nullptr);

        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDYES);
        rahmen.SendMessageW(WM_COMMAND, ID_GRP_OPENLIGA, 0);
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Eintrag vorhanden"});
        ASSERT_TRUE(dok->IstOpenligaAktiv());
        EXPECT_TRUE(haken());

        ASSERT_TRUE(tab->WaehleReiter(0));
        GruppenPhasenAnsicht* seite = tab->GetAktiveSeite();
        ASSERT_NE(seite, nullptr);
        seite->UpdateWindow();
        // Das Live-Bild oben in der Mitte der Seite blinkt.
        const int liveX = seite->GetClientRect().right / 2 - 60;
        kvtest::PruefeLiveBild(*seite, liveX, 5, true);
        const Partie& p = *dok->GetPartie(0);
        ASSERT_GT(p.Rechteck.Width, 0.0f);
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDOK);
        kvtest::Klicke(*seite, kvtest::Punkt(*seite, p.Rechteck, static_cast<int>(p.Rechteck.Width) / 2, 20));
        kvtest::PumpeNachrichten();
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Achtung"});
        EXPECT_FALSE(p.Fertig);

        // Die rechte Taste: die Meldung, kein Menü.
        const POINT mitte = kvtest::Punkt(*seite, p.Rechteck, static_cast<int>(p.Rechteck.Width) / 2, 20);
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDOK);
        seite->SendMessageW(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(mitte.x, mitte.y));
        ASSERT_EQ(kvtest::Dialoge().size(), 1u);
        EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Achtung");
        EXPECT_EQ(kvtest::Dialoge()[0].text, L"solange Import altiv ist können keine Änderungen gemacht werden");
        EXPECT_EQ(kvtest::Dialoge()[0].besitzer, static_cast<HWND>(rahmen));

        // Ebenso ein Klick auf einen Namen in der Tabelle am Rand: die Meldung, kein Feld, kein Name anders.
        CFenster* bereich = rahmen.GetBereich(SlotGruppen);
        ASSERT_NE(bereich, nullptr);
        const std::string abdruck = Abdruck(*dok);
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDOK);
        kvtest::Klicke(*bereich, 100, tabellenbild::GruppenZeileOben(0, 3) + 10);
        kvtest::PumpeNachrichten();
        ASSERT_EQ(kvtest::Dialoge().size(), 1u);
        EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Achtung");
        EXPECT_EQ(kvtest::Dialoge()[0].text, L"solange Import altiv ist können keine Änderungen gemacht werden");
        EXPECT_EQ(Abdruck(*dok), abdruck);

        const int vorher = Anfragen("/getmatchdata/zwanzig/2022/6");
        rahmen.SendMessageW(WM_COMMAND, ID_GRP_CHECK_ZEITEN, 0);
        EXPECT_EQ(Anfragen("/getmatchdata/zwanzig/2022/6"), vorher + 1);

        rahmen.SendMessageW(WM_COMMAND, ID_GRP_OPENLIGA, 0);
        EXPECT_FALSE(dok->IstOpenligaAktiv());
        EXPECT_FALSE(haken());
        kvtest::PruefeLiveBild(*seite, liveX, 5, false);
        kvtest::SchliesseOhneSpeichern(rahmen);
    }), 0);
}

// Im echten Programm, beide Gruppenarten mit ihrer Phase: scheitert im fünften Takt nur die Anstoßprüfung
// (Gruppe 1 antwortet 500), läuft der Abgleich weiter, der Haken bleibt, die Phase gleicht weiter mit ab.
TEST_F(GruppenOpenliga, FehlschlagDerAnstosspruefungImTaktLaesstAllesAn) {
    const struct Fall {
        const char* name;
        int knopf;
        TurnierSlot slot, phasenSlot;
        unsigned befehl;
    } faelle[] = {
        {"Gruppen", IDC_FP_RUNDEN, SlotGruppen, SlotRnd, ID_GRP_OPENLIGA},
        {"Satzgruppen", IDC_FP_PLAN1, SlotSatzGrp, SlotSatzTurnier, ID_SATZGRP_IMPORT_OPENLIGA},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Hole(L"/_zuruecksetzen");
        kvtest::LiveUhr uhr(Uhrzeit(2025, 7, 1));
        kvtest::TempOrdner temp;
        kvtest::PruefApp app;
        app.ohneSpeicherfrage = true;
        ASSERT_EQ(app.StarteMitRahmen(temp, [&](TurnierFrame& rahmen) {
            const auto haken = [&]() {
                const UINT zustand = ::GetMenuState(::GetMenu(rahmen), f.befehl, MF_BYCOMMAND);
                return zustand != static_cast<UINT>(-1) && (zustand & MF_CHECKED) != 0;
            };
            kvtest::LeereDialoge();
            kvtest::FuehreDialog([&f](HWND d) {
                kvtest::Druecke(d, f.knopf);
                ::SendDlgItemMessageW(d, IDC_FP_TEILNEHMER, CB_SETCURSEL, 0, 0);
                if (f.slot == SlotSatzGrp) {
                    // Satzrunden mit einem Satz: nur die gleichen ab.
                    kvtest::Druecke(d, IDC_FP_BESTOFFREI);
                    kvtest::Tippe(d, IDC_FP_BESTOFZAHL, L"1");
                }
                kvtest::Druecke(d, IDOK);
            });
            if (f.slot == SlotGruppen) kvtest::AntworteMit(IDNO); // kein Spiel um Platz 3
            ModusEinstellungen e = Einstellungen(2, 4);
            GruppenLiveDokument* dok = nullptr;
            CFenster* tab = nullptr;
            if (f.slot == SlotGruppen) {
                auto* g = kvtest::LegeAn<GruppenTurnierDok>(rahmen, e, f.slot);
                ASSERT_NE(g, nullptr);
                for (int i = 0; i < 8; ++i)
                    ASSERT_TRUE(g->BenenneTeilnehmer(g->GetTeilnehmer(i), KvStringW(TaktTeam(i).c_str())));
                g->SetLigaPfad(L"takt/2022");
                dok = g;
                tab = dynamic_cast<GruppenTab*>(rahmen.GetHauptAnsicht(f.slot));
            } else {
                e.Modus = SatzGrpDok::Modus;
                e.SatzBestOf = 1;
                e.SpieleProPartie = 1;
                auto* g = kvtest::LegeAn<SatzGrpDok>(rahmen, e, f.slot);
                ASSERT_NE(g, nullptr);
                for (int i = 0; i < 8; ++i)
                    ASSERT_TRUE(g->BenenneTeilnehmer(g->GetTeilnehmer(i), KvStringW(TaktTeam(i).c_str())));
                g->SetLigaPfad(L"takt/2022");
                dok = g;
                tab = dynamic_cast<SatzGrpTab*>(rahmen.GetHauptAnsicht(f.slot));
            }
            ASSERT_NE(tab, nullptr);
            auto* phase = dynamic_cast<RundenLigaDok*>(rahmen.GetApp().GetDokument(f.phasenSlot));
            ASSERT_NE(phase, nullptr);

            kvtest::AntworteMit(IDYES);
            rahmen.SendMessageW(WM_COMMAND, f.befehl, 0);
            ASSERT_TRUE(dok->IstOpenligaSyncAktiv()) << kvtest::Utf8(Meldungen());
            ASSERT_TRUE(haken());
            // Die Liga hat Viertel-, Halbfinale und Finale: die Phase mit acht gleicht mit ab.
            EXPECT_TRUE(phase->IstOpenligaSyncAktiv()) << kvtest::Utf8(Meldungen());
            EXPECT_EQ(Anfragen("/getmatchdata/takt/2022/1"), 1);

            kvtest::LeereDialoge();
            kvtest::AntworteMit(IDOK);
            for (int t = 0; t < 5; ++t) tab->SendMessageW(WM_TIMER, GruppenTab::TimerSync, 0);
            EXPECT_EQ(Anfragen("/getmatchdata/takt/2022/1"), 2);
            EXPECT_TRUE(dok->IstOpenligaSyncAktiv());
            EXPECT_TRUE(phase->IstOpenligaSyncAktiv());
            EXPECT_TRUE(haken());

            rahmen.SendMessageW(WM_COMMAND, f.befehl, 0);
            EXPECT_FALSE(dok->IstOpenligaSyncAktiv());
            EXPECT_FALSE(phase->IstOpenligaSyncAktiv());
            kvtest::SchliesseOhneSpeichern(rahmen);
        }), 0);
    }
}

// "Import OpenligaDB" der Satzgruppen prüft erst den eigenen Plan ("Satz Gruppe"), dann die Satzrunden der Phase
// ("Satz Runde"): nur eine Meldung, kein Abruf, nichts startet.
TEST_F(GruppenOpenliga, SatzGruppeVorSatzRunde) {
    const struct Fall {
        int gruppeBestOf;
        const wchar_t* titel;
    } faelle[] = {{3, L"Satz Gruppe"}, {1, L"Satz Runde"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.titel));
        kvtest::TempOrdner temp;
        kvtest::PruefApp app;
        app.ohneSpeicherfrage = true;
        ASSERT_EQ(app.StarteMitRahmen(temp, [&](TurnierFrame& rahmen) {
            kvtest::LeereDialoge();
            kvtest::FuehreDialog([](HWND d) {
                kvtest::Druecke(d, IDC_FP_PLAN1);
                ::SendDlgItemMessageW(d, IDC_FP_TEILNEHMER, CB_SETCURSEL, 0, 0);
                kvtest::Druecke(d, IDC_FP_BESTOF3);
                kvtest::Druecke(d, IDOK);
            });
            ModusEinstellungen e = Einstellungen(2, 4, SatzGrpDok::Modus);
            e.SatzBestOf = f.gruppeBestOf;
            e.SpieleProPartie = 1;
            auto* dok = kvtest::LegeAn<SatzGrpDok>(rahmen, e, SlotSatzGrp);
            ASSERT_NE(dok, nullptr);
            dok->SetLigaPfad(L"takt/2022");
            auto* phase = dynamic_cast<SatzTurnierDok*>(rahmen.GetApp().GetDokument(SlotSatzTurnier));
            ASSERT_NE(phase, nullptr);
            kvtest::LeereDialoge();
            kvtest::AntworteMit(IDOK);
            rahmen.SendMessageW(WM_COMMAND, ID_SATZGRP_IMPORT_OPENLIGA, 0);
            EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{f.titel});
            EXPECT_FALSE(dok->IstOpenligaAktiv());
            EXPECT_FALSE(phase->IstOpenligaSyncAktiv());
            EXPECT_EQ(Anfragen("/getavailableteams/takt/2022"), 0);
            kvtest::SchliesseOhneSpeichern(rahmen);
        }), 0);
    }
}

} // namespace
