// Satz-Gruppen mit OpenligaDB gegen den Ersatzserver: zwei Gruppen zu drei, ein Satz und ein Spiel. Der Start
// holt Anstoßzeiten, ein Takt bucht die Endstände als ersten Satz (ein beendeter Gleichstand bleibt offen), eine
// unveränderte Änderungszeit holt nichts, ein wieder geöffnetes Spiel verlässt die Tabelle. Dazu was der Start
// ablehnt: mehr als ein Satz oder Spiel, ein Teilnehmer, den die Liga nicht kennt. Im echten Programm über das
// Menü: "Import OpenligaDB" mit Haken, der Zeitgeber, "Check Zeiten" und die Sperre der Satzeingabe.
#include "app/modes/groups/GruppenAnmeldung.h"
#include "app/modes/groups/SatzGrpAnmeldung.h"
#include "app/modes/groups/SatzGrpDok.h"
#include "app/modes/groups/SatzGrpTab.h"
#include "app/resources/FolgeplanDialogeIds.h"
#include "app/resources/SatzGrpAnsichtenIds.h"
#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvPlanHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"

#include "tests/support/KvOpenligaServer.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using kvtest::Uhrzeit;

ModusEinstellungen Einstellungen(int bestOf = 1, int spiele = 1) {
    ModusEinstellungen e;
    e.Modus = SatzGrpDok::Modus;
    e.AnzahlGruppen = 2;
    e.TeilnehmerProGruppe = 3;
    e.AnzahlTeilnehmer = 6;
    e.SatzBestOf = bestOf;
    e.SpieleProPartie = spiele;
    e.PunkteSieg = 2;
    e.PunkteUnentschieden = 1;
    e.Titel = L"Satzliga";
    return e;
}

void Benenne(SatzGrpDok& dok) {
    const wchar_t* namen[] = {L"Aachen", L"Bremen", L"Celle", L"Dessau", L"Essen", L"Fulda"};
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(dok.BenenneTeilnehmer(dok.GetTeilnehmer(i), namen[i]));
}

class SatzGrpOpenliga : public kvtest::OpenligaServerTest {
protected:
    void Plan(int bestOf = 1, int spiele = 1) {
        ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(bestOf, spiele)));
        Benenne(dok);
        u.Meldungen.clear();
        u.Liga.LigaPfad = L"satzgrp/2025";
    }

    // Spiele, S/U/N, Satzpunkte, Punkte.
    std::string Zaehler(const wchar_t* name) {
        const Teilnehmer* t = dok.GetTeilnehmer(dok.FindeTeilnehmer(name));
        if (!t) return "?";
        const int* z = t->Zaehler;
        std::ostringstream o;
        o << z[TzSpiele] << " " << z[TzSiege] << "/" << z[TzUnentschieden] << "/" << z[TzNiederlagen] << " "
          << z[TzToreFuer] << ":" << z[TzToreGegen] << " " << z[TzPunkte];
        return o.str();
    }

    const SatzPartien& ErsterSatz(const wchar_t* heim, const wchar_t* gast) {
        return dok.FindePartie(KvStringW(heim), KvStringW(gast))->Spiele[0].Saetze[0];
    }

    kvtest::TestUmgebung u;
    SatzGrpDok dok{&u};
};

TEST_F(SatzGrpOpenliga, LiveAbgleichBuchtOeffnetUndUeberspringt) {
    Plan();
    const SYSTEMTIME abend = Uhrzeit(2025, 6, 1, 19, 0);
    ASSERT_TRUE(dok.StarteOpenligaSync(abend));
    EXPECT_TRUE(dok.IstOpenligaAktiv());
    EXPECT_TRUE(u.Meldungen.empty()) << (u.Meldungen.empty() ? "" : kvtest::Utf8(u.Meldungen[0].text.c_str()));
    // Der Start holte die Anstoßzeiten: die Spiele von 18:00 laufen, das von 20:00 und die von gestern nicht.
    EXPECT_TRUE(dok.FindePartie(L"Aachen", L"Bremen")->AnstossBekannt);
    EXPECT_TRUE(ErsterSatz(L"Aachen", L"Bremen").SatzLaeuft);
    EXPECT_FALSE(ErsterSatz(L"Bremen", L"Celle").SatzLaeuft);
    EXPECT_FALSE(ErsterSatz(L"Dessau", L"Essen").SatzLaeuft);
    EXPECT_EQ(Zaehler(L"Aachen"), "0 0/0/0 0:0 0");

    // Takt 1: beide Gruppen fällig (heute; gestern und offen), alles gebucht außer dem Gleichstand.
    ASSERT_TRUE(dok.OpenligaSyncTakt(abend));
    EXPECT_EQ(Anfragen("/getmatchdata/satzgrp/2025/1"), 2);
    EXPECT_EQ(Zaehler(L"Aachen"), "2 1/0/1 47:45 2");
    EXPECT_EQ(Zaehler(L"Celle"), "1 1/0/0 25:22 2");
    EXPECT_EQ(Zaehler(L"Dessau"), "2 2/0/0 50:33 4");
    EXPECT_EQ(Zaehler(L"Essen"), "2 0/0/2 34:50 0");
    const SatzPartien& remis = ErsterSatz(L"Bremen", L"Celle");
    EXPECT_FALSE(remis.SatzFertig);
    EXPECT_EQ(remis.PunkteHeim, 25);
    EXPECT_EQ(remis.PunkteGast, 25);
    EXPECT_EQ(dok.GetOffenePartien(), 1);
    EXPECT_EQ(dok.GetTabelle(1)[0].Tln->Name, KvStringW(L"Dessau"));
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);

    // Takt 2: dieselbe Änderungszeit, nichts geholt; Gruppe 2 ist fertig und von gestern, nicht fällig.
    dok.SetAenderungsStatus(0);
    ASSERT_TRUE(dok.OpenligaSyncTakt(abend));
    EXPECT_EQ(Anfragen("/getmatchdata/satzgrp/2025/1"), 2);
    EXPECT_EQ(Anfragen("/getmatchdata/satzgrp/2025/2"), 2);
    EXPECT_EQ(dok.GetAenderungsStatus(), 0);

    // Takt 3: der Dienst öffnet Gruppe 1 wieder; ihre Sätze verlassen Spiel, Partie und Tabelle.
    ASSERT_TRUE(dok.OpenligaSyncTakt(abend));
    EXPECT_EQ(Anfragen("/getmatchdata/satzgrp/2025/1"), 3);
    EXPECT_FALSE(ErsterSatz(L"Aachen", L"Bremen").SatzFertig);
    EXPECT_FALSE(dok.FindePartie(L"Aachen", L"Bremen")->Spiele[0].Fertig);
    EXPECT_EQ(Zaehler(L"Aachen"), "0 0/0/0 0:0 0");
    EXPECT_EQ(Zaehler(L"Dessau"), "2 2/0/0 50:33 4");
    EXPECT_EQ(dok.GetOffenePartien(), 3);
    EXPECT_TRUE(dok.IstStimmig());

    dok.BeendeOpenligaSync();
    EXPECT_FALSE(dok.IstOpenligaAktiv());
    EXPECT_FALSE(dok.OpenligaSyncTakt(abend));
    EXPECT_TRUE(u.Meldungen.empty());
}

// Der Dienst meldet 1000:1: der Abgleich nennt die Stelle, der Satz bleibt leer.
TEST_F(SatzGrpOpenliga, StandUeber999BleibtDraussen) {
    ModusEinstellungen e = Einstellungen();
    e.AnzahlGruppen = 1;
    e.TeilnehmerProGruppe = 4;
    e.AnzahlTeilnehmer = 4;
    ASSERT_TRUE(dok.ErstelleNeu(e));
    const wchar_t* namen[] = {L"TSG 1899 Hoffenheim", L"1. FSV Mainz 05", L"1. FC Heidenheim 1846", L"VfL Bochum"};
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(dok.BenenneTeilnehmer(dok.GetTeilnehmer(i), namen[i]));
    dok.SetLigaPfad(L"stand1000/2023");
    u.Meldungen.clear();
    u.Antworten = {IDYES};
    const SYSTEMTIME abend = Uhrzeit(2023, 11, 26, 20, 0);
    ASSERT_TRUE(dok.StarteOpenligaSync(abend));
    ASSERT_TRUE(dok.OpenligaSyncTakt(abend));
    const SatzPartien& gross = ErsterSatz(namen[0], namen[1]);
    EXPECT_FALSE(gross.SatzFertig);
    EXPECT_EQ(gross.PunkteHeim, 0);
    EXPECT_EQ(Zaehler(namen[0]), "0 0/0/0 0:0 0");
    int partie = 0;
    const KvArray<SatzJgJRundenPartie>& partien = dok.GetGruppenRunde(0)->Partien;
    for (long long i = 0; i < partien.GetAnzahlElemente(); ++i)
        if (&partien[i] == dok.FindePartie(KvStringW(namen[0]), KvStringW(namen[1]))) partie = static_cast<int>(i) + 1;
    const std::wstring grund =
        eingaberegeln::Stelle(L"Gruppe", 1, partie, eingaberegeln::Stand(1000, 1)).getData();
    int gesagt = 0;
    for (const auto& m : u.Meldungen) gesagt += m.text.find(grund) != std::wstring::npos;
    EXPECT_EQ(gesagt, 1) << kvtest::Utf8(u.Titel());
    dok.BeendeOpenligaSync();
}

// Mehr als ein Satz oder ein Spiel: nur die Meldung, kein Abruf. Ein Teilnehmer, den die Liga nicht kennt: die
// Abweichung mit Zahl und den Teams der Liga ohne Platz im Plan; der Abgleich bleibt aus.
TEST_F(SatzGrpOpenliga, StartLehntAb) {
    const struct {
        int bestOf, spiele;
    } faelle[] = {{3, 1}, {1, 2}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.bestOf * 10 + f.spiele);
        Plan(f.bestOf, f.spiele);
        EXPECT_FALSE(dok.StarteOpenligaSync(Uhrzeit(2025, 6, 1, 19, 0)));
        ASSERT_EQ(u.Meldungen.size(), 1u);
        EXPECT_EQ(u.Meldungen[0].text, SatzGrpDok::NurEinSatzText);
        EXPECT_EQ(u.Meldungen[0].titel, L"Satz Gruppe");
        dok.PruefeAnstosszeiten();
        EXPECT_EQ(u.Meldungen.size(), 2u);
    }
    EXPECT_EQ(Anfragen("/getavailableteams/satzgrp/2025"), 0);

    Plan();
    ASSERT_TRUE(dok.BenenneTeilnehmer(dok.GetTeilnehmer(5), L"Zwickau"));
    u.Meldungen.clear();
    EXPECT_FALSE(dok.StarteOpenligaSync(Uhrzeit(2025, 6, 1, 19, 0)));
    EXPECT_FALSE(dok.IstOpenligaAktiv());
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].titel, L"Spielplan");
    EXPECT_NE(u.Meldungen[0].text.find(L"Es gibt 1 Abweichungen bei den Teilnehmern"), std::wstring::npos);
    EXPECT_NE(u.Meldungen[0].text.find(L"Fulda"), std::wstring::npos);
    EXPECT_EQ(Anfragen("/getmatchdata/satzgrp/2025/1"), 0);

    // "Check Zeiten" ohne gespeicherte Liga: nach der Wahl passt der Plan nicht, derselbe Wortlaut wie beim
    // Gruppenturnier.
    Plan();
    ASSERT_TRUE(dok.BenenneTeilnehmer(dok.GetTeilnehmer(5), L"Zwickau"));
    dok.SetLigaPfad(L"");
    u.Meldungen.clear();
    dok.PruefeAnstosszeiten();
    ASSERT_FALSE(u.Meldungen.empty());
    EXPECT_EQ(u.Meldungen.back().titel, L"Falsche Plan");
    EXPECT_EQ(u.Meldungen.back().text, L"Teinehmer im Plan OpenligaDB stimmen nicht mit Teilnehmer im diesem "
                                       L"Turnierplan überein");
    EXPECT_EQ(Anfragen("/getmatchdata/satzgrp/2025/1"), 0);
}

// Über das Menü des echten Programms: Start mit der gespeicherten Liga ("Eintrag vorhanden": Ja) setzt den
// Haken, ein Takt des Zeitgebers bucht, während des Abgleichs sind Satzeingabe und Ergebnisimport gesperrt (die
// Meldung gehört dem Rahmen),
// "Check Zeiten" holt nur Gruppen mit offenen Spielen, ein zweites "Import OpenligaDB" schaltet ab.
TEST_F(SatzGrpOpenliga, MenueZeitgeberUndSperre) {
    kvtest::LiveUhr uhr(Uhrzeit(2025, 7, 1)); // nach allen Spielen der Daten
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.ohneSpeicherfrage = true;
    ASSERT_EQ(app.StarteMitRahmen(temp, [&](TurnierFrame& rahmen) {
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            kvtest::Druecke(d, IDC_FP_KEINER);
            kvtest::Druecke(d, IDOK);
        });
        auto* grp = kvtest::LegeAn<SatzGrpDok>(rahmen, Einstellungen(), SlotSatzGrp);
        ASSERT_NE(grp, nullptr);
        Benenne(*grp);
        grp->SetLigaPfad(L"satzgrp/2025");
        auto* tab = dynamic_cast<SatzGrpTab*>(rahmen.GetHauptAnsicht(SlotSatzGrp));
        ASSERT_NE(tab, nullptr);
        const HMENU menue = ::GetMenu(rahmen);
        EXPECT_FALSE(kvtest::MenueGrau(menue, ID_SATZGRP_IMPORT_OPENLIGA));
        EXPECT_FALSE(kvtest::MenueGrau(menue, ID_SATZGRP_CHECK_ZEITEN));

        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDYES);
        rahmen.SendMessageW(WM_COMMAND, ID_SATZGRP_IMPORT_OPENLIGA, 0);
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Eintrag vorhanden"});
        EXPECT_TRUE(grp->IstOpenligaAktiv());
        EXPECT_NE(::GetMenuState(menue, ID_SATZGRP_IMPORT_OPENLIGA, MF_BYCOMMAND) & MF_CHECKED, 0u);

        tab->SendMessageW(WM_TIMER, SatzGrpTab::TimerSync, 0);
        const Teilnehmer* dessau = grp->GetTeilnehmer(grp->FindeTeilnehmer(L"Dessau"));
        EXPECT_EQ(dessau->Zaehler[TzSiege], 2);
        EXPECT_EQ(Anfragen("/getmatchdata/satzgrp/2025/2"), 2);

        // Gesperrt: ein Klick auf einen Satz und der Ergebnisimport sagen es nur. Oben blinkt das Live-Bild.
        ASSERT_TRUE(tab->WaehleReiter(0));
        tab->UpdateWindow();
        const int liveX = tab->GetClientRect().right / 2 - 60;
        kvtest::PruefeLiveBild(*tab, liveX, 5, true);
        const SatzJgJRundenPartie* p = grp->FindePartie(KvStringW(L"Bremen"), KvStringW(L"Celle"));
        ASSERT_NE(p, nullptr);
        const Gdiplus::RectF& k = p->Spiele[0].Saetze[0].SatzBox;
        ASSERT_GT(k.Width, 0.0f);
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDOK);
        kvtest::Klicke(*tab, static_cast<int>(k.X + k.Width / 2) - tab->GetScrollPosx(),
                       static_cast<int>(k.Y + k.Height / 2) - tab->GetScrollPosy());
        kvtest::PumpeNachrichten();
        kvtest::AntworteMit(IDOK);
        rahmen.SendMessageW(WM_COMMAND, ID_SATZGRP_IMPORT_ERG, 0);
        ASSERT_EQ(kvtest::Dialoge().size(), 2u);
        for (const kvtest::DialogEintrag& d : kvtest::Dialoge()) {
            EXPECT_EQ(d.titel, L"Import aktiv");
            EXPECT_EQ(d.text, L"Solange Import aus OpenligaDB aktiv ist sind keine Änderungen möglich");
            EXPECT_EQ(d.besitzer, static_cast<HWND>(rahmen));
        }
        EXPECT_FALSE(p->Spiele[0].Saetze[0].SatzFertig);

        // "Check Zeiten": Gruppe 1 hat noch ein offenes Spiel, Gruppe 2 keines mehr.
        rahmen.SendMessageW(WM_COMMAND, ID_SATZGRP_CHECK_ZEITEN, 0);
        EXPECT_EQ(Anfragen("/getmatchdata/satzgrp/2025/1"), 3);
        EXPECT_EQ(Anfragen("/getmatchdata/satzgrp/2025/2"), 2);

        rahmen.SendMessageW(WM_COMMAND, ID_SATZGRP_IMPORT_OPENLIGA, 0);
        EXPECT_FALSE(grp->IstOpenligaAktiv());
        kvtest::PruefeLiveBild(*tab, liveX, 5, false);
        EXPECT_EQ(::GetMenuState(menue, ID_SATZGRP_IMPORT_OPENLIGA, MF_BYCOMMAND) & MF_CHECKED, 0u);
        kvtest::SchliesseOhneSpeichern(rahmen);
    }), 0);
}

} // namespace
