// Befehle aus dem Menü des Rahmens erreichen die Ansicht, die der Benutzer vor sich hat: je Art mit Reitern ein
// Befehl, über seinen Menüeintrag gewählt wie vom Benutzer, auf einem Reiter, der nicht der erste ist. Eine
// Seite, die für die Befehle angemeldet und zugleich gewählt ist, bekommt jeden Befehl genau einmal.
#include "app/modes/freeform/IndividuellAnmeldung.h"
#include "app/modes/freeform/IndividuellePhasenAnsicht.h"
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/modes/groups/GruppenAnmeldung.h"
#include "app/modes/groups/GruppenPhasenAnsicht.h"
#include "app/modes/groups/GruppenTab.h"
#include "app/modes/groups/SatzGrpAnmeldung.h"
#include "app/modes/groups/SatzGrpDok.h"
#include "app/modes/groups/SatzGrpTab.h"
#include "app/modes/icehockey/ChlDok.h"
#include "app/modes/icehockey/ChlTab.h"
#include "app/modes/icehockey/EishockeyAnmeldung.h"
#include "app/modes/icehockey/EishockeyGrpPhasenAnsicht.h"
#include "app/modes/icehockey/EishockeyGrpTab.h"
#include "app/modes/icehockey/EishockeyGruppeDok.h"
#include "app/modes/icehockey/EishockeyRundenAnsicht.h"
#include "app/modes/icehockey/EishockeyRundenDok.h"
#include "app/modes/icehockeyleague/DELAnmeldung.h"
#include "app/modes/icehockeyleague/DELDok.h"
#include "app/modes/icehockeyleague/DELTab.h"
#include "app/modes/leaguephase/CL8Anmeldung.h"
#include "app/modes/leaguephase/CL8SPPhasenAnsicht.h"
#include "app/modes/leaguephase/CL8SPReiter.h"
#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/resources/CL8AnsichtenIds.h"
#include "app/resources/DELAnsichtenIds.h"
#include "app/resources/EishockeyAnsichtenIds.h"
#include "app/resources/FolgeplanDialogeIds.h"
#include "app/resources/GruppenAnsichtenIds.h"
#include "app/resources/IndividuellAnsichtenIds.h"
#include "app/resources/RundenAnsichtenIds.h"
#include "app/resources/SatzGrpAnsichtenIds.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/views/RundenplanSteuerung.h"
#include "tests/app/modes/groups/GruppenTestHilfe.h"
#include "tests/app/modes/leaguephase/CL8TestHilfe.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvZeitplanHilfe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Liste = std::vector<std::wstring>;

using kvtest::MitProgramm;

// Was ein Befehl aus dem Menü öffnet: die Titel aller Dialoge und, ist der erste ein Zeitplan, seine Runden.
// Jeder Dialog schließt wie über "Fertig" oder "Abbrechen".
struct Geoeffnet {
    Liste titel;
    Liste runden;
};

Geoeffnet UeberMenue(TurnierFrame& rahmen, unsigned befehl) {
    SCOPED_TRACE(befehl);
    Geoeffnet g;
    kvtest::LeereDialoge();
    kvtest::FuehreDialog([&g](HWND d) {
        g.runden = kvtest::ZeitplanRunden(d);
        ::PostMessageW(d, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_TRUE(kvtest::WaehleMenueBefehl(rahmen, befehl)) << "nicht im Menü oder grau";
    g.titel = kvtest::DialogTitel();
    kvtest::LeereDialoge();
    return g;
}

bool BeginntMit(const std::wstring& text, const wchar_t* anfang) {
    return text.rfind(anfang, 0) == 0;
}

// Ein Gruppenturnier (2 x 4) mit der Phase, die knopf im Folgeplan wählt; knopfDazu ein weiterer Knopf.
template <class Dok>
Dok* LegeGruppenAn(TurnierFrame& rahmen, const ModusEinstellungen& e, TurnierSlot slot, int knopf, int knopfDazu = 0) {
    kvtest::LeereDialoge();
    kvtest::FuehreDialog([=](HWND d) {
        kvtest::Druecke(d, knopf);
        ::SendDlgItemMessageW(d, IDC_FP_TEILNEHMER, CB_SETCURSEL, 0, 0);
        if (knopfDazu) kvtest::Druecke(d, knopfDazu);
        kvtest::Druecke(d, IDOK);
    });
    Dok* dok = kvtest::LegeAn<Dok>(rahmen, e, slot);
    kvtest::PumpeNachrichten();
    kvtest::LeereDialoge();
    return dok;
}

} // namespace

// "Import Spieltag" unter "Spieltag 5" füllt Spieltag 5; der erste Spieltag, der das Menü trägt, bleibt, wie er
// war. Unter "Playoff" ist der Eintrag grau, und kommt der Befehl doch, sagt die Seite, dass kein Spieltag
// gewählt ist.
TEST(ReiterBefehle, LigaphaseImportiertInDenGewaehltenSpieltag) {
    MitProgramm([](TurnierFrame& rahmen, const kvtest::TempOrdner& temp) {
        kvtest::AntworteMit(IDOK);  // der Folgeplan ohne K.-o.-Phase
        kvtest::AntworteMit(IDYES); // "Partien"
        auto* dok = kvtest::LegeAn<CL8SPTurnierDok>(rahmen, cl8test::Einstellungen(), SlotCL8SP);
        ASSERT_NE(dok, nullptr);
        for (int i = 0; i < CL8SPTurnierDok::AnzahlTeilnehmer; ++i)
            ASSERT_TRUE(dok->BenenneTeilnehmer(dok->GetTeilnehmer(i), KvStringW((L"T" + std::to_wstring(i + 1)).c_str())));
        auto* reiter = dynamic_cast<CL8SPReiter*>(rahmen.GetHauptAnsicht(SlotCL8SP));
        ASSERT_NE(reiter, nullptr);
        const auto paarungen = [&](int tag) {
            std::vector<std::pair<const Teilnehmer*, const Teilnehmer*>> p;
            for (int k = 0; k < CL8SPTurnierDok::PartienProTag; ++k)
                p.emplace_back(dok->GetPartie(tag, k)->Heim, dok->GetPartie(tag, k)->Gast);
            return p;
        };
        const auto ersterTag = paarungen(0);
        // Spiel 1 des fünften Tages bekommt den Gast von Spiel 1 gegen den Heimverein von Spiel 2.
        Teilnehmer* heim = dok->GetPartie(4, 0)->Gast;
        Teilnehmer* gast = dok->GetPartie(4, 1)->Heim;
        ASSERT_TRUE(heim && gast);
        const std::wstring pfad = temp.Datei(L"spieltag5.csv");
        ASSERT_TRUE(kvtest::SchreibeUtf16(pfad, L"\xFEFF"
                                                L"01.10.2024,21:00," +
                                                    kvtest::Text(heim->Name) + L"," +
                                                    kvtest::Text(gast->Name) + L"\r\n"));

        reiter->SetAktivTab(4);
        kvtest::PumpeNachrichten();
        EXPECT_EQ(rahmen.GewaehlteAnsicht(), reiter->GetSpieltag(4));
        kvtest::DateiWahlVorgabe wahl;
        wahl.antworten.push_back(pfad);
        kvtest::LeereDialoge();
        ASSERT_TRUE(kvtest::WaehleMenueBefehl(rahmen, ID_CL8_IMPORT_TAG));
        EXPECT_EQ(wahl.anfragen.size(), 1u) << "eine Dateiwahl, nicht eine je Empfänger";
        EXPECT_EQ(dok->GetPartie(4, 0)->Heim, heim);
        EXPECT_EQ(dok->GetPartie(4, 0)->Gast, gast);
        EXPECT_EQ(dok->GetPartie(4, 0)->Anstoss.tm_mday, 1);
        EXPECT_EQ(paarungen(0), ersterTag);
        EXPECT_TRUE(dok->IstStimmig());

        reiter->SetAktivTab(8);
        kvtest::PumpeNachrichten();
        EXPECT_FALSE(kvtest::WaehleMenueBefehl(rahmen, ID_CL8_IMPORT_TAG));
        const auto fuenfterTag = paarungen(4);
        kvtest::LeereDialoge();
        rahmen.SendMessageW(WM_COMMAND, ID_CL8_IMPORT_TAG, 0);
        EXPECT_EQ(kvtest::DialogTitel(), Liste{L"Falsche Tab gewählt"});
        EXPECT_EQ(wahl.anfragen.size(), 1u);
        EXPECT_EQ(paarungen(4), fuenfterTag);
    });
}

// "Zeitplan Partien" zeigt unter "Playoffs" die Serien, unter "Ligaphase" die Spieltage und unter der
// Ergebnisliste einer Mannschaft nichts.
TEST(ReiterBefehle, EishockeyLigaZeitplanDesGewaehltenReiters) {
    MitProgramm([](TurnierFrame& rahmen, const kvtest::TempOrdner& /*temp*/) {
        kvtest::AntworteMit(IDYES); // "Partien besetzen"
        auto* dok = kvtest::LegeAn<DELDok>(rahmen, kvtest::EishockeyLiga(14, L"Eisliga"), SlotDEL);
        ASSERT_NE(dok, nullptr);
        auto* tab = dynamic_cast<DELTab*>(rahmen.GetHauptAnsicht(SlotDEL));
        ASSERT_NE(tab, nullptr);
        kvtest::LeereDialoge();

        tab->SetAktivTab(1);
        EXPECT_EQ(rahmen.GewaehlteAnsicht(), tab->GetPlayoffs());
        const Geoeffnet serien = UeberMenue(rahmen, ID_DEL_ZEITPLAN);
        EXPECT_EQ(serien.titel, Liste{L"Zeitplan"});
        ASSERT_FALSE(serien.runden.empty());
        EXPECT_TRUE(BeginntMit(serien.runden[0], L"Pre-Playoff Spiel")) << kvtest::Utf8(serien.runden[0]);

        tab->SetAktivTab(0);
        const Geoeffnet tage = UeberMenue(rahmen, ID_DEL_ZEITPLAN);
        EXPECT_EQ(tage.titel, Liste{L"Zeitplan"});
        ASSERT_FALSE(tage.runden.empty());
        EXPECT_EQ(tage.runden[0], L"Spieltag 1");

        DELErgebnis* liste = tab->NeuerErgebnisReiter(*dok, 0);
        ASSERT_NE(liste, nullptr);
        tab->SetAktivTab(liste);
        EXPECT_EQ(rahmen.GewaehlteAnsicht(), liste);
        EXPECT_EQ(UeberMenue(rahmen, ID_DEL_ZEITPLAN).titel, Liste{});
    });
}

// "Zeitplan Partien" der Eishockey-Ligaphase gilt nur unter einem Spieltag, unter "Runden" tut er nichts.
TEST(ReiterBefehle, EishockeyLigaphaseZeitplanNurUnterEinemSpieltag) {
    MitProgramm([](TurnierFrame& rahmen, const kvtest::TempOrdner& /*temp*/) {
        ChlDok* dok = kvtest::LegeLigaphaseAn(rahmen, true);
        ASSERT_NE(dok, nullptr);
        auto* tab = dynamic_cast<ChlTab*>(rahmen.GetHauptAnsicht(SlotChl));
        ASSERT_NE(tab, nullptr);
        ASSERT_GE(tab->GetAnzahlSpieltagSeiten(), 3);

        tab->SetAktivTab(2);
        EXPECT_EQ(rahmen.GewaehlteAnsicht(), tab->GetSpieltagSeite(2));
        const Geoeffnet tag3 = UeberMenue(rahmen, ID_CHL_ZEITPLAN);
        EXPECT_EQ(tag3.titel, Liste{L"Zeitplan"});
        EXPECT_EQ(tab->GetAktivenSpieltag(), tab->GetSpieltagSeite(2));

        const int runden = tab->FindIndexbyTabName(KvStringW(L"Runden"));
        ASSERT_GT(runden, 0);
        tab->SetAktivTab(runden);
        EXPECT_EQ(rahmen.GewaehlteAnsicht(), rahmen.GetHauptAnsicht(SlotEishockeyRunden));
        EXPECT_EQ(UeberMenue(rahmen, ID_CHL_ZEITPLAN).titel, Liste{});
    });
}

// "Zeitplan Partien" der Eishockey-Gruppen: unter "Gruppe B" der Zeitplan der Gruppen, unter "Runden" der der
// Runden.
TEST(ReiterBefehle, EishockeyGruppenZeitplanDesGewaehltenReiters) {
    MitProgramm([](TurnierFrame& rahmen, const kvtest::TempOrdner& /*temp*/) {
        auto* dok = LegeGruppenAn<EishockeyGruppeDok>(rahmen, kvtest::EishockeyGruppen(2, 4), SlotEishockeyGruppe,
                                                      IDC_FP_PLAN2);
        ASSERT_NE(dok, nullptr);
        auto* tab = dynamic_cast<EishockeyGrpTab*>(rahmen.GetHauptAnsicht(SlotEishockeyGruppe));
        auto* runden = dynamic_cast<EishockeyRundenAnsicht*>(rahmen.GetHauptAnsicht(SlotEishockeyRunden));
        ASSERT_NE(tab, nullptr);
        ASSERT_NE(runden, nullptr);

        ASSERT_TRUE(tab->WaehleReiter(1));
        EXPECT_EQ(rahmen.GewaehlteAnsicht(), tab->GetGruppenSeite(1));
        const Geoeffnet gruppen = UeberMenue(rahmen, ID_EISGRP_ZEITPLAN);
        EXPECT_EQ(gruppen.titel, Liste{L"Zeitplan"});
        EXPECT_EQ(gruppen.runden, (Liste{L"Gruppe A", L"Gruppe B"}));

        ASSERT_TRUE(tab->WaehleReiter(2));
        EXPECT_EQ(rahmen.GewaehlteAnsicht(), runden);
        Liste rundenNamen;
        const EishockeyRundenDok& rdok = runden->Runden();
        for (int r = 0; r < rdok.GetAnzahlRunden(); ++r) rundenNamen.push_back(kvtest::Text(rdok.GetRunde(r)->Name));
        const Geoeffnet rundenPlan = UeberMenue(rahmen, ID_EISGRP_ZEITPLAN);
        EXPECT_EQ(rundenPlan.titel, Liste{L"Zeitplan"});
        EXPECT_EQ(rundenPlan.runden, rundenNamen);
    });
}

// Die K.-o.-Seite eines Gruppenturniers ist angemeldet und gewählt: der Befehl ihres Menüs kommt einmal an,
// und "Zeitplan Partien" der Gruppen zeigt unter ihrem Reiter weiter die Gruppen.
TEST(ReiterBefehle, GruppenKoSeiteBekommtIhrenBefehlEinmal) {
    MitProgramm([](TurnierFrame& rahmen, const kvtest::TempOrdner& /*temp*/) {
        auto* dok = LegeGruppenAn<GruppenTurnierDok>(rahmen, grptest::Einstellungen(2, 4), SlotGruppen, IDC_FP_RUNDEN);
        ASSERT_NE(dok, nullptr);
        auto* tab = dynamic_cast<GruppenTab*>(rahmen.GetHauptAnsicht(SlotGruppen));
        ASSERT_NE(tab, nullptr);
        ASSERT_NE(rahmen.GetHauptAnsicht(SlotRnd), nullptr);

        ASSERT_TRUE(tab->WaehleReiter(1));
        EXPECT_EQ(rahmen.GewaehlteAnsicht(), tab->GetGruppenSeite(1));
        ASSERT_TRUE(tab->WaehleReiter(2));
        EXPECT_EQ(rahmen.GewaehlteAnsicht(), rahmen.GetHauptAnsicht(SlotRnd));
        const Geoeffnet phase = UeberMenue(rahmen, ID_RND_ZEITPLAN);
        EXPECT_EQ(phase.titel, Liste{L"Zeitplan"});
        ASSERT_FALSE(phase.runden.empty());
        EXPECT_NE(phase.runden[0], L"Gruppe A");
        EXPECT_EQ(UeberMenue(rahmen, ID_GRP_ZEITPLAN).runden, (Liste{L"Gruppe A", L"Gruppe B"}));
    });
}

// Bei den Satzgruppen zeichnet der Container die Gruppe selbst; unter "Satz" kommt der Befehl der Satzrunden
// einmal bei deren Seite an.
TEST(ReiterBefehle, SatzgruppenKoSeiteBekommtIhrenBefehlEinmal) {
    MitProgramm([](TurnierFrame& rahmen, const kvtest::TempOrdner& /*temp*/) {
        ModusEinstellungen e;
        e.Modus = SatzGrpDok::Modus;
        e.AnzahlGruppen = 2;
        e.TeilnehmerProGruppe = 4;
        e.AnzahlTeilnehmer = 8;
        e.SatzBestOf = 3;
        e.SpieleProPartie = 1;
        e.PunkteSieg = 2;
        e.PunkteUnentschieden = 1;
        e.Titel = L"Satzgruppen";
        auto* dok = LegeGruppenAn<SatzGrpDok>(rahmen, e, SlotSatzGrp, IDC_FP_PLAN1, IDC_FP_BESTOF3);
        ASSERT_NE(dok, nullptr);
        auto* tab = dynamic_cast<SatzGrpTab*>(rahmen.GetHauptAnsicht(SlotSatzGrp));
        CFenster* seite = rahmen.GetHauptAnsicht(SlotSatzTurnier);
        ASSERT_NE(tab, nullptr);
        ASSERT_NE(seite, nullptr);

        ASSERT_TRUE(tab->WaehleReiter(1));
        EXPECT_EQ(rahmen.GewaehlteAnsicht(), tab);
        ASSERT_TRUE(tab->WaehleReiter(2));
        EXPECT_EQ(rahmen.GewaehlteAnsicht(), seite);
        const Geoeffnet phase = UeberMenue(rahmen, ID_SATZ_ZEITPLAN);
        EXPECT_EQ(phase.titel, Liste{L"Zeitplan"});
        EXPECT_EQ(UeberMenue(rahmen, ID_SATZGRP_ZEITPLAN).titel, Liste{L"Zeitplan"});
    });
}

// Der individuelle Plan hat eine Rundenansicht mit der aktiven Runde statt Reitern: ihre Befehle kommen über den
// Rahmen genau einmal an, auch wenn eine spätere Runde gezeigt wird, und die Runde bleibt.
TEST(ReiterBefehle, IndividuellerPlanBefehlAnDieRundenansicht) {
    MitProgramm([](TurnierFrame& rahmen, const kvtest::TempOrdner& /*temp*/) {
        auto* dok = kvtest::LegeAn<IndividuellesTurnierDok>(rahmen, kvtest::FreierPlan(0), SlotIndividuell);
        ASSERT_NE(dok, nullptr);
        ASSERT_TRUE(dok->FuegeTabelleHinzu(L"Liga"));
        for (const wchar_t* n : {L"Adler", L"Bären"}) {
            ASSERT_TRUE(dok->FuegeTeilnehmerHinzu(n));
            ASSERT_TRUE(dok->SetzeInTabelle(KvStringW(n), 0));
        }
        ASSERT_TRUE(dok->FuegeRundeHinzu(L"1. Spieltag"));
        ASSERT_TRUE(dok->FuegeRundeHinzu(L"2. Spieltag"));
        auto* runde = dynamic_cast<IndividuellePhasenAnsicht*>(rahmen.GetHauptAnsicht(SlotIndividuell));
        ASSERT_NE(runde, nullptr);
        runde->SendMessageW(WM_COMMAND, MAKEWPARAM(RundenplanSteuerung::KnopfWeiter, BN_CLICKED), 0);
        ASSERT_EQ(runde->GetRunde(), 1);
        EXPECT_EQ(rahmen.GewaehlteAnsicht(), runde);

        const Geoeffnet wahl = UeberMenue(rahmen, ID_IND_TABPL_FINDUNG);
        EXPECT_EQ(wahl.titel.size(), 1u);
        EXPECT_EQ(runde->GetRunde(), 1);
    });
}
